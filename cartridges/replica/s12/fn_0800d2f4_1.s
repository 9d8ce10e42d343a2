@ Two calls of 0x08008914, each with five stack words prepared, skipped
@ together by the one EQ branch; frame saves r4-r7, lr and r8 and reserves
@ 20 bytes.

    .include "replica.inc"
    routine fn_0800d2f4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d2f4
    push {r4-r7, lr}
    at      0x0800d2f6
    mov r7, r8
    at      0x0800d2f8
    push {r7}
    at      0x0800d2fa
    sub sp, #20
    subs r1, r3, r3
    at      0x0800d2fe
    cmp r0, #1
    at      0x0800d300
    beq 0x0800d36c
    movs r5, #226
    adds r0, r6, #0
    movs r3, #201
    movs r2, #65
    movs r2, #10
    lsls r2, r2, #12
    mov r12, r0
    asrs r0, r3, #31
    movs r3, #17
    lsrs r1, r3, #2
    adds r2, r3, r0
    movs r0, #135
    at      0x0800d31a
    ldr_lit r6, 0x0800d378
    strh r6, [r6, #26]
    subs r3, r3, r1
    strh r1, [r6, #8]
    adds r1, r2, #0
    lsls r1, r1, #2
    ands r3, r0
    movs r0, #254
    negs r2, r5
    mov r3, r9
    adds r0, r0, r1
    lsls r1, r5, #30
    movs r2, #70
    movs r5, #165
    at      0x0800d336
    str r0, [sp, #0]
    at      0x0800d338
    str r1, [sp, #4]
    at      0x0800d33a
    str r2, [sp, #8]
    at      0x0800d33c
    str r3, [sp, #12]
    at      0x0800d33e
    str r6, [sp, #16]
    at      0x0800d340
    bl 0x08008914
    movs r5, #6
    ldrh r5, [r6, #4]
    adds r3, r1, r2
    adds r3, #249
    adds r5, #64
    ldrh r2, [r6, #10]
    adds r3, r2, r5
    lsrs r2, r3, #12
    adds r0, r6, r1
    adds r5, r0, #0
    adds r2, r6, r3
    adds r3, #172
    adds r1, r5, #0
    at      0x0800d35e
    str r0, [sp, #0]
    at      0x0800d360
    str r1, [sp, #4]
    at      0x0800d362
    str r2, [sp, #8]
    at      0x0800d364
    str r3, [sp, #12]
    at      0x0800d366
    str r6, [sp, #16]
    at      0x0800d368
    bl 0x08008914

    @ epilogue: target of the EQ branch and return address of the second call
    at      0x0800d36c
    add sp, #20
    at      0x0800d36e
    pop {r7}
    at      0x0800d370
    mov r8, r7
    at      0x0800d372
    pop {r4-r7}
    at      0x0800d374
    pop {r0}
    at      0x0800d376
    bx r0
    at      0x0800d378
    .word   0x02018c00

    ends_at 0x0800d37c
