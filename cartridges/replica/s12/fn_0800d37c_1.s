@ One of two calls of 0x0801604c, chosen by one NE branch; each call is
@ preceded by two immediate MOVs. Frame push {lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d37c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d37c
    push {lr}
    at      0x0800d37e
    ldr_lit r3, 0x0800d3a0
    adds r2, r1, r1
    adds r0, r2, r0
    at      0x0800d384
    ldr_lit r2, 0x0800d3a4
    ldr r0, [r3, #68]
    lsls r0, r1, #7
    movs r2, #64
    ldrsh r0, [r3, r2]
    adds r2, r3, #0
    str r0, [r3, #52]
    at      0x0800d392
    cmp r0, #1
    at      0x0800d394
    bne 0x0800d3a8
    at      0x0800d396
    movs r0, #1
    at      0x0800d398
    movs r1, #2
    at      0x0800d39a
    bl 0x0801604c
    at      0x0800d39e
    b 0x0800d3b0
    at      0x0800d3a0
    .word   0x02018d00
    at      0x0800d3a4
    .word   0x00000040

    @ the other call, reached only by the NE branch
    at      0x0800d3a8
    movs r0, #3
    at      0x0800d3aa
    movs r1, #4
    at      0x0800d3ac
    bl 0x0801604c
    at      0x0800d3b0
    pop {r0}
    at      0x0800d3b2
    bx r0

    ends_at 0x0800d3b4
