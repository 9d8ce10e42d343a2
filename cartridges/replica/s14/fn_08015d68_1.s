@ Keeps only the low byte of the halfword at the pool's address.

    .include "replica.inc"
    routine fn_08015d68_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08015d74          @ the halfword
    ldrh    r0, [r1, #0]
    movs    r2, #255
    ands    r0, r2
    strh    r0, [r1, #0]
    at      0x08015d72
    bx      lr
    at      0x08015d74
    .word   0x02020810              @ the halfword

    ends_at 0x08015d78
