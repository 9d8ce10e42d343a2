@ Four calls in a row (0x080086c0, 0x08008780, 0x0800d2f4, 0x08008838),
@ each given r1 = a selector byte of the second record minus 1 and r0 = a
@ copy of the row: the signed halfword at +2 of the first record, less 16.

    .include "replica.inc"
    routine fn_0800d3b4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d3b4
    push {r4, r5, lr}
    at      0x0800d3b6
    ldr_lit r4, 0x0800d3f0
    at      0x0800d3b8
    movs r0, #2
    at      0x0800d3ba
    ldrsh r4, [r4, r0]
    at      0x0800d3bc
    subs r4, #16
    at      0x0800d3be
    ldr_lit r5, 0x0800d3f4
    at      0x0800d3c0
    ldrb r1, [r5, #21]
    at      0x0800d3c2
    subs r1, #1
    at      0x0800d3c4
    adds r0, r4, #0
    at      0x0800d3c6
    bl 0x080086c0
    at      0x0800d3ca
    ldrb r1, [r5, #22]
    at      0x0800d3cc
    subs r1, #1
    at      0x0800d3ce
    adds r0, r4, #0
    at      0x0800d3d0
    bl 0x08008780
    at      0x0800d3d4
    ldrb r1, [r5, #23]
    at      0x0800d3d6
    subs r1, #1
    at      0x0800d3d8
    adds r0, r4, #0
    at      0x0800d3da
    bl 0x0800d2f4
    at      0x0800d3de
    ldrb r1, [r5, #24]
    at      0x0800d3e0
    subs r1, #1
    at      0x0800d3e2
    adds r0, r4, #0
    at      0x0800d3e4
    bl 0x08008838
    at      0x0800d3e8
    pop {r4, r5}
    at      0x0800d3ea
    pop {r0}
    at      0x0800d3ec
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d3f0
    .word   0x02018e00
    at      0x0800d3f4
    .word   0x02018e40

    ends_at 0x0800d3f8
