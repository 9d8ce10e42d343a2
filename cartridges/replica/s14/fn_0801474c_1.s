@ Stores the pool's byte through 0x08014bf8 and notes the call in the pool's
@ word. Entered only through `entries`. Out: r4 kept.

    .include "replica.inc"
    routine fn_0801474c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r4, 0x08014770          @ the note

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08014778
    cmp     r1, #160
    ble     1f
    adds    r2, r3, #0
1:
    cmp     r3, #34
    bne     1f
    adds    r0, r1, #0
1:
    ldr     r1, [r4, #8]
    strb    r2, [r4, #4]
    strh    r3, [r4, #8]
    movs    r0, #19
    adds    r1, #2
    ldr_lit r0, 0x08014774          @ the byte
    at      0x0801476a
    bl      0x08014bf8              @ store the byte
    at      0x0801476e
    b       noted
    at      0x08014770
    .word   0x02021890              @ note
    .word   0x0000005a              @ the byte
    .word   0x02021894              @ (count)
noted:
    mov     r1, sp
    str     r0, [r4, #0]

    @ Work on free registers and the frame that leaves the results alone.
    ldr     r1, [r4, #8]
    ldrh    r2, [r4, #4]
    subs    r3, #3
    adds    r0, r1, #0
    pop     {r4}
    pop     {r0}
    at      0x0801478c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08014790
