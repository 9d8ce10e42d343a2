@ The mirror of the routine at 0x08014420: r1 is the source and r0 the
@ destination.

    .include "replica.inc"
    routine fn_0801443c_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x08014454          @ the request words
    str     r1, [r3, #0]
    str     r0, [r3, #4]
    lsrs    r2, r2, #2              @ words
    movs    r0, #132
    lsls    r0, r0, #24
    orrs    r0, r2
    str     r0, [r3, #8]
    movs    r2, #0
    adds    r1, r0, #0              @ the control word as stored
    ldr     r0, [r3, #8]            @ and as read back
    bx      lr
    at      0x08014454
    .word   0x02022800              @ the request words

    ends_at 0x08014458
