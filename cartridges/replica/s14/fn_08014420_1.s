@ Block transfer request: r0 the source, r1 the destination, r2 the length in
@ bytes; the request words get the source, the destination and 0x84000000 |
@ r2 / 4. r0 = the control word read back, r1 = the one stored (they are the
@ same word); r2 = 0.

    .include "replica.inc"
    routine fn_08014420_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x08014438          @ the request words
    str     r0, [r3, #0]
    str     r1, [r3, #4]
    lsrs    r2, r2, #2              @ words
    movs    r0, #132
    lsls    r0, r0, #24
    orrs    r0, r2
    str     r0, [r3, #8]
    movs    r2, #0
    adds    r1, r0, #0              @ the control word as stored
    ldr     r0, [r3, #8]            @ and as read back
    bx      lr
    at      0x08014438
    .word   0x02022800              @ the request words

    ends_at 0x0801443c
