@ One fill request on either path (r0 = 0: the in-span pool; otherwise the
@ trailing pool and a control word built from immediates); the zero path joins
@ the other one for the last two stores (destination and control word) and the
@ read-back. Out: r0 the filled word (the destination).

    .include "replica.inc"
    routine fn_08015f58_1
    .p2align 2                      @ literal loads need a word-aligned section
    sub     sp, #4
    str     r0, [sp, #0]            @ the fill value
    cmp     r0, #0
    bne     other
    ldr_lit r1, 0x08015f6c          @ request words
    ldr_lit r3, 0x08015f70          @ destination
    ldr_lit r0, 0x08015f74          @ control word
    mov     r2, sp
    str     r2, [r1, #0]
    at      0x08015f6a
    b       shared
    at      0x08015f6c
    .word   0x02022800              @ the request words
    .word   0x02020d10              @ destination
    .word   0x85000001              @ control word
other:
    ldr_lit r1, 0x08015f90          @ request words
    ldr_lit r3, 0x08015f94          @ destination
    movs    r0, #133
    lsls    r0, r0, #24             @ fixed source, 32-bit units
    mov     r2, sp
    str     r2, [r1, #0]
    at      0x08015f84
shared:
    str     r3, [r1, #4]
    str     r0, [r1, #8]
    ldr     r2, [r1, #8]
    add     sp, #4
    adds    r0, r3, #0              @ the filled word
    at      0x08015f8e
    bx      lr
    at      0x08015f90
    .word   0x02022800              @ the request words
    .word   0x02020d18              @ destination

    ends_at 0x08015f98
