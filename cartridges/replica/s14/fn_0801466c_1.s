@ Runs the save-block step at 0x080148b0 on buffer 0 (its source) and, by bit
@ 4 of buffer 0's flags halfword, buffer 2 or buffer 0 + 16 (its destination);
@ then writes a trailer (the result, the step's note, the result shifted up
@ by 8 plus 1) after the pool's row table and, for two passes, a row of it:
@ the result's next byte, the pass value, the pass number and the pass
@ note. It returns the step's result: 0 when that is 2 (the source busy),
@ negated when it has bits above its count byte. Entered only through
@ `entries`. Out: r4-r7 kept.

    .include "replica.inc"
    routine fn_0801466c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    ldr_lit r4, 0x0801467c          @ buffer 0
    ldrh    r2, [r4, #40]           @ its flags halfword
    movs    r3, #16
    ands    r3, r2                  @ bit 4
    adds    r0, r4, #0              @ the step's source: buffer 0
    at      0x08014678
    b       call
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801467c
    .word   0x02021800              @ buffer 0
call:
    ldr_lit r5, 0x080146c4          @ the rows, kept across the step
    ldr_lit r2, 0x080146c8          @ buffer 2
    cmp     r3, #0
    bne     1f
    adds    r2, r4, #0
    adds    r2, #16                 @ no bit 4: buffer 0 + 16
1:
    adds    r1, r2, #0              @ the step's destination
    at      0x0801468e
    bl      0x080148b0              @ one save-block step
    adds    r7, r0, #0              @ the result, kept
    adds    r6, r7, #0              @ and a byte of it per pass

    @ The trailer after the two rows: the result, the step's note, the
    @ result shifted up by 8 with 1 added; the pass value goes into buffer
    @ 0's halfword 22.
    str     r7, [r5, #32]
    ldr_lit r2, 0x080146d4          @ the step's note
    str     r2, [r5, #36]
    adds    r1, r7, #0
    lsls    r1, r1, #8
    adds    r1, #1
    str     r1, [r5, #40]
    ldr_lit r2, 0x080146d0          @ the pass value
    strh    r2, [r4, #44]
    movs    r3, #0                  @ pass
pass:
    @ A row: the result's next byte, the pass value, the pass number and
    @ the pass note's address.
    strb    r6, [r5, #0]
    ldr_lit r2, 0x080146d0          @ the pass value
    strb    r2, [r5, #1]
    strh    r3, [r5, #2]
    ldr_lit r1, 0x080146cc          @ the pass note
    str     r1, [r5, #4]
    asrs    r6, r6, #8
    adds    r5, #16
    adds    r3, #1
    cmp     r3, #1
    at      0x080146be
    bls     pass
    at      0x080146c0
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080146c4
    .word   0x02022f00              @ the row table (two rows and a trailer)
    .word   0x02022f40              @ buffer 2 (32 bytes; these two are this routine's alone)
    .word   0x02022f3c              @ the pass note
    .word   0x000000a5              @ the pass value
    .word   0x02022f70              @ the step's note
done:
    @ The result returned: 0 when it is 2 (the source was busy), negated
    @ when it has bits above its count byte.
    adds    r1, r7, #0
    adds    r0, r1, #0
    cmp     r0, #2
    bne     1f
    movs    r0, #0
1:
    cmp     r6, #0                  @ the result's bits 16-31
    beq     2f
    negs    r0, r0
2:
    cmp     r7, #0
    cmp     r2, #165
    cmp     r3, #2
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x080146f2
    bx      r1

    ends_at 0x080146f4
