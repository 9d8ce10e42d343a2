@ Limits r0 to the pool's bound (signed) and stores the value, its copy in the
@ level slot and the mixer level after them: ((((value + 128) >> 8) x 5 / 8
@ + 16) AND 255, halved rounding up (the value taken unsigned). Out: r0 the value.

    .include "replica.inc"
    routine fn_080143cc_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x080143fc          @ the bound
    cmp     r0, r1
    ble     limited
    adds    r0, r1, #0              @ at most the bound
limited:
    ldr_lit r2, 0x08014400          @ where the value goes
    str     r0, [r2, #0]
    adds    r3, r0, #0
    ands    r3, r0                  @ the value as the level's base
    ldr_lit r2, 0x08014404          @ where the base and the level go
    str     r3, [r2, #0]

    @ The mixer level from the base.
    movs    r1, #128
    adds    r3, r3, r1              @ a half
    lsrs    r3, r3, #8              @ in 1/256
    lsls    r1, r3, #2
    adds    r3, r3, r1              @ five times it
    lsrs    r3, r3, #3              @ five eighths of it
    adds    r3, #16
    movs    r1, #255
    ands    r3, r1                  @ cut to 8 bits
    adds    r3, #1
    lsrs    r3, r3, #1              @ halved, rounding up
    str     r3, [r2, #4]
    at      0x080143f8
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080143fc
    .word   0x00000064              @ the bound
    .word   0x02021690              @ value
    .word   0x02021694              @ level base

    ends_at 0x08014408
