@ Fills eight halfwords of its area with (r0 & 0xff) << 1, from the last one
@ down: a four-instruction loop closed by BGE, no frame, returns by bx lr.

    .include "replica.inc"
    routine fn_0800d1a0_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d1a0
    ldr_lit r3, 0x0800d1b4
    at      0x0800d1a2
    movs r1, #14
    at      0x0800d1a4
    movs r2, #255
    at      0x0800d1a6
    ands r0, r2
    at      0x0800d1a8
    lsls r0, r0, #1

    @ loop: r1 = 14, 12, ... 0
    at      0x0800d1aa
    adds r2, r3, r1
    at      0x0800d1ac
    strh r0, [r2, #0]
    at      0x0800d1ae
    subs r1, #2
    at      0x0800d1b0
    bge 0x0800d1aa
    at      0x0800d1b2
    bx lr
    at      0x0800d1b4
    .word   0x02018800

    ends_at 0x0800d1b8
