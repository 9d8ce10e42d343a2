@ Runs the save-block step at 0x080148b0 on the pool's two buffers, then, for
@ two passes, copies its result byte and a pool value into the buffers' first
@ bytes; returns the step's result in r0. Entered only through `entries`.
@ Out: r4-r7 kept.

    .include "replica.inc"
    routine fn_0801466c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    ldr_lit r4, 0x0801467c          @ buffer 0

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080146c4
    ldrh    r2, [r4, #40]
    ldr     r3, [r4, #32]
    movs    r0, #123
    at      0x08014678
    b       call
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801467c
    .word   0x02021800              @ buffer 0
call:
    adds    r0, r4, #0
    adds    r1, r4, #0
    adds    r1, #16                 @ buffer 1

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x080146c8
    asrs    r3, r2, #21
    movs    r2, #123
    ands    r3, r2
    at      0x0801468e
    bl      0x080148b0              @ one save-block step
    adds    r5, r4, #0
    adds    r6, r0, #0              @ the result
    movs    r3, #0                  @ pass
pass:
    strb    r6, [r5, #0]
    ldr_lit r2, 0x080146d0          @ a pass value
    strb    r2, [r5, #1]
    adds    r5, #16
    adds    r3, #1

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x080146cc
    ldr_lit r1, 0x080146d4
    ldr_lit r2, 0x080146d0
    cmp     r0, #197
    bne     1f
    adds    r1, r2, #0
1:
    ldrh    r2, [r4, #40]
    ldr     r0, [r4, #32]
    cmp     r1, #145
    adds    r2, r0, #0
    ldrh    r0, [r4, #32]
    ldr     r1, [r4, #36]
    cmp     r2, #93
    cmp     r3, #1
    bls     pass
    at      0x080146c0
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080146c4
    .word   0x02021830              @ (buffer 2)
    .word   0x02021834              @ (buffer 3)
    .word   0x02021838              @ (buffer 4)
    .word   0x000000a5              @ a pass value
    .word   0x0202183c              @ (note)
done:

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r2, #123
    beq     1f
    lsls    r3, r1, #31
1:
    cmp     r1, #197
    bne     1f
    adds    r2, r3, #0
1:
    adds    r3, r1, #0
    adds    r1, #5
    cmp     r2, #145
    negs    r3, r1
    adds    r0, r6, #0              @ the result
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x080146f2
    bx      r1

    ends_at 0x080146f4
