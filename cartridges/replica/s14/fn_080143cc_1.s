@ Limits r0 to the pool's bound (signed: a larger r0 is replaced) and stores it
@ and its square at the pool's two addresses; r0 is the limited value.

    .include "replica.inc"
    routine fn_080143cc_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x080143fc          @ the bound
    cmp     r0, r1
    ble     limited
    adds    r0, r1, #0
limited:
    ldr_lit r2, 0x08014400          @ where the value goes
    str     r0, [r2, #0]
    adds    r3, r0, #0
    muls    r3, r0
    ldr_lit r2, 0x08014404          @ where the square goes
    str     r3, [r2, #0]

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #140
    bgt     1f
    adds    r1, r2, r3
1:
    cmp     r2, #14
    bne     1f
    subs    r3, r1, #7
1:
    lsls    r1, r2, #30
    cmp     r2, #125
    cmn     r3, r1
    subs    r1, r2, r3
    adds    r2, #5
    asrs    r3, r1, #24
    at      0x080143f8
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080143fc
    .word   0x00000064              @ the bound
    .word   0x02021690              @ value
    .word   0x02021694              @ square

    ends_at 0x08014408
