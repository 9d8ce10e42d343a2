@ Two counted loops over its area, loads only, leaving a signed result in r0;
@ keeps r7 and r8-r12 untouched (its caller relies on r4, r7 and r10).

    .include "replica.inc"
    routine fn_0800d3f8_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d3f8
    push {r4-r6, lr}
    adds r3, r2, #0
    subs r0, r6, r1
    asrs r1, r0, #18
    lsls r3, r3, #17
    at      0x0800d402
    cmp r0, #2
    at      0x0800d404
    bgt 0x0800d442
    at      0x0800d406
    ldr_lit r6, 0x0800d41c
    asrs r0, r2, #24
    adds r2, r1, r1
    at      0x0800d40c
    movs r4, #6
    subs r0, r6, r1
    at      0x0800d410
    cmp r0, r1
    at      0x0800d412
    bne 0x0800d420
    adds r3, r0, r3
    adds r0, r6, r3
    at      0x0800d418
    b 0x0800d434
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d41c
    .word   0x02018f00

    @ first loop: r4 = 6 down to 0, entered here or in its middle
    at      0x0800d420
    subs r4, #1
    at      0x0800d422
    cmp r0, r2
    at      0x0800d424
    bgt 0x0800d442
    adds r3, r0, r0
    ldrb r0, [r6, #22]
    adds r1, r1, r1
    at      0x0800d42c
    cmp r4, #0
    at      0x0800d42e
    bne 0x0800d420
    adds r3, r1, r3
    ldr r2, [r6, #36]
    ldrb r0, [r6, #12]
    at      0x0800d436
    ldr_lit r1, 0x0800d488
    movs r0, #203
    adds r0, r6, r2
    at      0x0800d43c
    cmp r4, #0
    at      0x0800d43e
    bne 0x0800d420
    ldr r3, [r6, #124]
    adds r3, r0, r2
    movs r1, #129
    at      0x0800d446
    cmp r0, r3
    at      0x0800d448
    bne 0x0800d47e
    lsls r3, r1, #4
    at      0x0800d44c
    cmp r0, r1
    at      0x0800d44e
    bgt 0x0800d47e
    at      0x0800d450
    ldr_lit r2, 0x0800d48c
    movs r1, #74
    ldrsh r2, [r6, r1]
    lsls r0, r1, #5
    ldr r0, [r6, #48]
    at      0x0800d45a
    ldr_lit r3, 0x0800d488
    adds r1, r3, #0
    lsrs r2, r1, #1
    at      0x0800d460
    movs r5, #4
    at      0x0800d462
    cmp r0, r2
    at      0x0800d464
    beq 0x0800d47c

    @ second loop: r5 = 4 down to 0
    at      0x0800d466
    subs r5, #1
    at      0x0800d468
    cmp r0, r2
    at      0x0800d46a
    bgt 0x0800d47e
    lsls r2, r3, #23
    movs r1, #106
    ldrsh r3, [r6, r1]
    adds r0, r6, #0
    movs r2, #4
    ldrsh r0, [r0, r2]
    at      0x0800d478
    cmp r5, #0
    at      0x0800d47a
    bne 0x0800d466
    adds r3, r2, r3

    @ result: a signed difference
    at      0x0800d47e
    subs r0, r2, r3
    at      0x0800d480
    pop {r4-r6}
    at      0x0800d482
    pop {r1}
    at      0x0800d484
    bx r1
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d488
    .word   0x00000033
    at      0x0800d48c
    .word   0xfffffff0

    ends_at 0x0800d490
