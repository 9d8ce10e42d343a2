@ Adds a constant from the pool to a word of its area and keeps both: reached
@ only through entries (no BL targets it), a straight line with no frame.

    .include "replica.inc"
    routine fn_0800d188_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d188
    ldr_lit r0, 0x0800d198
    at      0x0800d18a
    ldr r2, [r0, #4]
    at      0x0800d18c
    ldr_lit r1, 0x0800d19c
    at      0x0800d18e
    adds r2, r2, r1
    at      0x0800d190
    str r2, [r0, #4]
    at      0x0800d192
    str r1, [r0, #0]
    at      0x0800d194
    bx lr
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d198
    .word   0x02018700
    at      0x0800d19c
    .word   0x00010203

    ends_at 0x0800d1a0
