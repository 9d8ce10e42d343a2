@ Clears 160 halfwords (the pool word's area, from +318 down to +0) when r0 is
@ 0; returns at once otherwise. No frame.

    .include "replica.inc"
    routine fn_080141ec_1
    .p2align 2                      @ literal loads need a word-aligned section
    cmp     r0, #0
    at      0x080141ee
    bne     out
    ldr_lit r1, 0x08014204          @ the area
    movs    r2, #159
    lsls    r2, r2, #1              @ 318
    movs    r0, #0
fill:
    adds    r3, r1, r2
    strh    r0, [r3, #0]
    subs    r2, #2
    cmp     r2, #0
    at      0x08014200
    bge     fill
out:
    bx      lr
    at      0x08014204
    .word   0x020220b0              @ the area

    ends_at 0x08014208
