@ Places its row at the position word (+52): the row word (+68) moved by the
@ signed step halfword (+64), plus the origin (the pool's second word), all
@ in whole units, kept in 128ths. Then makes one of two calls of
@ 0x0801604c with fixed arguments, the first when the moved row is row 1.
@ Reads no argument register: all it needs is in its own words. Frame push
@ {lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d37c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d37c
    push {lr}
    at      0x0800d37e
    ldr_lit r3, 0x0800d3a0          @ the routine's words
    ldr r2, [r3, #68]               @ the row
    movs r1, #64
    at      0x0800d384
    ldr_lit r0, 0x0800d3a4          @ the origin, in whole units
    ldrsh r1, [r3, r1]              @ the step, signed
    adds r1, r2, r1                 @ the moved row
    adds r0, r0, r1
    lsls r0, r0, #7                 @ in 128ths
    str r0, [r3, #52]               @ the position word
    adds r0, r1, #0                 @ the moved row again
    at      0x0800d392
    cmp r0, #1                      @ row 1 takes the first call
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
    .word   0x00000006              @ the origin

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
