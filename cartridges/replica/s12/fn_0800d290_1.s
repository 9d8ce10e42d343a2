@ Four guarded calls of 0x08016078 behind four EQ exits: each NE skips its
@ MOV and BL pair to the pair's return address, where the next test begins.

    .include "replica.inc"
    routine fn_0800d290_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d290
    push {r4, r5, lr}
    at      0x0800d292
    ldr_lit r4, 0x0800d2ec
    ldr r1, [r4, #112]
    movs r3, #92
    at      0x0800d298
    cmp r0, #2
    at      0x0800d29a
    beq 0x0800d2e4
    at      0x0800d29c
    cmp r0, #2
    at      0x0800d29e
    beq 0x0800d2e4
    at      0x0800d2a0
    cmp r0, #0
    at      0x0800d2a2
    beq 0x0800d2e4
    at      0x0800d2a4
    cmp r0, #6
    at      0x0800d2a6
    beq 0x0800d2e4
    at      0x0800d2a8
    ldr_lit r5, 0x0800d2f0
    movs r1, #44
    ldrsh r0, [r4, r1]
    movs r3, #144
    at      0x0800d2b0
    cmp r0, r3
    at      0x0800d2b2
    bne 0x0800d2ba
    at      0x0800d2b4
    movs r0, #1
    at      0x0800d2b6
    bl 0x08016078
    str r1, [r4, #80]
    adds r1, #87
    at      0x0800d2be
    cmp r0, r3
    at      0x0800d2c0
    bne 0x0800d2c8
    at      0x0800d2c2
    movs r0, #2
    at      0x0800d2c4
    bl 0x08016078
    str r1, [r4, #8]
    movs r2, #249
    at      0x0800d2cc
    cmp r0, r1
    at      0x0800d2ce
    bne 0x0800d2d6
    at      0x0800d2d0
    movs r0, #3
    at      0x0800d2d2
    bl 0x08016078
    movs r3, #98
    ldr r2, [r4, #16]
    at      0x0800d2da
    cmp r0, r3
    at      0x0800d2dc
    bne 0x0800d2e4
    at      0x0800d2de
    movs r0, #4
    at      0x0800d2e0
    bl 0x08016078

    @ exit: target of the four EQ branches and of the last NE
    at      0x0800d2e4
    pop {r4, r5}
    at      0x0800d2e6
    pop {r0}
    at      0x0800d2e8
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d2ec
    .word   0x02018b00
    at      0x0800d2f0
    .word   0x00000005

    ends_at 0x0800d2f4
