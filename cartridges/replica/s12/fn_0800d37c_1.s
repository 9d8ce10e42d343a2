@ Keeps r0 + r1 + its step word (+68), in 128ths, in its position word
@ (+52), then makes one of two calls of 0x0801604c with fixed arguments, the
@ first when its selector halfword (+64) is 1. Frame push {lr}, return by
@ pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d37c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d37c
    push {lr}
    at      0x0800d37e
    ldr_lit r3, 0x0800d3a0          @ the routine's words
    ldr r2, [r3, #68]               @ the step
    adds r2, r2, r1
    adds r0, r2, r0                 @ the position: r0 + r1 + the step
    lsls r0, r0, #7                 @ in 128ths
    ldr_lit r2, 0x0800d3a4          @ the position word
    str r0, [r2, #0]
    adds r1, r3, #0
    movs r2, #64
    ldrsh r0, [r1, r2]              @ the selector halfword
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
    .word   0x02018d34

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
