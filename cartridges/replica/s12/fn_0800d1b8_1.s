@ A bounded search over its area: up to eight passes of a loop that the hole
@ (three literal words) splits in two; leaves 0 or 1 in r0 (the sign of r5).

    .include "replica.inc"
    routine fn_0800d1b8_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d1b8
    push {r4-r6, lr}
    at      0x0800d1ba
    movs r4, #0
    at      0x0800d1bc
    ldr_lit r6, 0x0800d1ec
    ands r0, r3
    adds r1, #212
    at      0x0800d1c2
    ldr_lit r5, 0x0800d1f0
    at      0x0800d1c4
    ldr_lit r3, 0x0800d1f4
    adds r1, r3, r0
    lsls r0, r3, #18
    ldr r3, [r6, #84]
    lsls r3, r1, #23
    movs r2, #70
    ldrsh r1, [r6, r2]
    at      0x0800d1d2
    cmp r0, #2
    at      0x0800d1d4
    bgt 0x0800d20a
    movs r0, #16
    ldrsh r1, [r6, r0]
    ldr r1, [r6, #124]

    @ loop: r4 counts the passes, 0 to 7
    at      0x0800d1dc
    asrs r1, r3, #27
    ldr r1, [r6, #0]
    adds r1, r3, r0
    at      0x0800d1e2
    cmp r1, #4
    at      0x0800d1e4
    bge 0x0800d1f8
    muls r1, r3
    at      0x0800d1e8
    b 0x0800d20a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d1ec
    .word   0x02018900
    at      0x0800d1f0
    .word   0x7ffffff0
    at      0x0800d1f4
    .word   0x00000111

    @ the rest of the pass, reached only by the GE above
    at      0x0800d1f8
    adds r2, r5, r3
    ldrsh r2, [r6, r4]
    at      0x0800d1fc
    cmp r0, r1
    at      0x0800d1fe
    bgt 0x0800d20a
    ands r3, r3
    ldrsh r3, [r6, r4]
    at      0x0800d204
    adds r4, #1
    at      0x0800d206
    cmp r4, #7
    at      0x0800d208
    ble 0x0800d1dc

    @ result: the sign bit of r5
    at      0x0800d20a
    lsrs r0, r5, #31
    at      0x0800d20c
    pop {r4-r6}
    at      0x0800d20e
    pop {r1}
    at      0x0800d210
    bx r1
    .hword  0x0000                     @ reached by nothing, read by nothing

    ends_at 0x0800d214
