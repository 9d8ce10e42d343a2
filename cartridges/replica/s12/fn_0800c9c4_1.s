@ Straight code with short forward branches around one call of 0x08014614,
@ which every run makes. Saves r4-r7, lr and r8-r10, one local word.

    .include "replica.inc"
    routine fn_0800c9c4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800c9c4
    push {r4-r7, lr}
    at      0x0800c9c6
    mov r7, r10
    at      0x0800c9c8
    mov r6, r9
    at      0x0800c9ca
    mov r5, r8
    at      0x0800c9cc
    push {r5-r7}
    at      0x0800c9ce
    sub sp, #4
    lsls r3, r7, #5
    at      0x0800c9d2
    ldr_lit r7, 0x0800cb1c
    mov r12, r0
    movs r2, #4
    adds r6, r3, r1
    movs r0, #245
    adds r3, r1, r4
    adds r2, r4, r3
    ldr_lit r2, 0x0800cb20
    ldr_lit r5, 0x0800cb24
    muls r3, r6
    mov r12, r1
    mov r12, r7
    adds r3, r5, r2
    mov r5, r10
    at      0x0800c9ee
    cmp r1, #3
    at      0x0800c9f0
    blt 0x0800c9f4
    movs r1, #208
    add r1, r12
    at      0x0800c9f6
    cmp r0, #6
    at      0x0800c9f8
    blt 0x0800c9fc
    add r6, r8
    asrs r5, r5, #12
    ldr r6, [r7, #92]
    lsls r3, r5, #22
    adds r1, r3, r1
    adds r5, r2, r5
    movs r5, #214
    mov r12, r6
    muls r5, r4
    adds r4, r5, r1
    ldr_lit r2, 0x0800cb28
    ldr r2, [r7, #104]
    add r5, r8
    mov r6, r8
    adds r5, r3, r0
    ldr r1, [r7, #80]
    add r4, r12
    adds r1, r0, r1
    ldr_lit r4, 0x0800cb2c
    str r6, [r7, #32]
    ldr r4, [r7, #4]
    adds r6, r4, r1
    adds r3, r3, r5
    asrs r0, r1, #5
    adds r1, #240
    adds r6, r6, r4
    lsls r3, r6, #21
    ands r2, r4
    adds r3, r6, r3
    adds r3, r4, r1
    adds r1, r1, r4
    at      0x0800ca38
    ldr_lit r1, 0x0800cb30
    adds r0, #144
    ldr r2, [r7, #0]
    adds r2, r6, #0
    ldr r4, [r7, #20]
    adds r0, r1, r2
    ldr r1, [sp, #0]
    ldr r1, [r7, #124]
    add r1, r12
    ldr_lit r2, 0x0800cb34
    asrs r2, r4, #13
    ldr r2, [r7, #52]
    ldr r5, [r7, #116]
    add r6, r9
    str r1, [r7, #100]
    str r5, [r7, #32]
    ldr r5, [r7, #76]
    adds r6, r3, r6
    ldr r1, [r7, #16]
    add r2, r9
    ldrh r4, [r7, #36]
    mov r1, r8
    add r3, r12
    ldr_lit r1, 0x0800cb38
    adds r1, r2, r5
    mov r5, r12
    adds r6, r4, r2
    adds r0, #113
    ldr r2, [r7, #100]
    muls r1, r5
    movs r1, #110
    ldrsh r4, [r7, r1]
    ldr r1, [r7, #76]
    ldr r0, [r7, #24]
    negs r6, r3
    mov r5, r9
    ldrh r3, [r7, #26]
    movs r3, #94
    ldrsh r4, [r7, r3]
    adds r3, r1, r3
    ldr_lit r1, 0x0800cb3c
    ldr r1, [sp, #0]
    ldr r3, [r7, #72]
    ldr r0, [r7, #68]
    ldr r4, [r7, #28]
    movs r4, #29
    str r4, [sp, #0]
    str r6, [r7, #40]
    ldr r6, [r7, #28]
    adds r1, r5, r0
    adds r0, r1, r3
    add r2, r8
    at      0x0800caa0
    bl 0x08014614
    adds r6, r5, r3
    adds r4, r0, r1
    ldr_lit r0, 0x0800cb40
    adds r1, #125
    muls r0, r2
    ands r2, r1
    at      0x0800cab0
    ldr_lit r1, 0x0800cb30
    mov r6, r8
    lsls r5, r0, #29
    adds r1, r5, r2
    adds r5, r4, r4
    at      0x0800caba
    cmp r0, #6
    at      0x0800cabc
    bge 0x0800cac0
    adds r1, r1, r3
    adds r2, r3, r1
    muls r5, r5
    adds r6, #84
    asrs r6, r5, #9
    mov r12, r5
    lsls r3, r3, #6
    muls r2, r2
    mov r5, r10
    movs r0, #106
    adds r2, r6, r2
    at      0x0800cad4
    ldr_lit r1, 0x0800cb44
    at      0x0800cad6
    cmp r2, #3
    at      0x0800cad8
    ble 0x0800cade
    muls r3, r1
    ldr_lit r0, 0x0800cb48
    at      0x0800cade
    ldr_lit r2, 0x0800cb4c
    at      0x0800cae0
    cmp r0, r5
    at      0x0800cae2
    bne 0x0800cae6
    lsls r4, r4, #16
    ldr_lit r4, 0x0800cb50
    at      0x0800cae8
    cmp r0, r4
    at      0x0800caea
    bne 0x0800cb0c
    at      0x0800caec
    ldr_lit r1, 0x0800cb1c
    ldr_lit r2, 0x0800cb54
    ands r3, r1
    adds r0, #202
    lsls r2, r5, #26
    lsls r3, r0, #12
    asrs r1, r1, #15
    at      0x0800cafa
    ldr_lit r1, 0x0800cb44
    lsls r4, r7, #14
    adds r2, r0, #0
    lsls r4, r6, #29
    at      0x0800cb02
    cmp r2, r6
    at      0x0800cb04
    bne 0x0800cb0c
    at      0x0800cb06
    ldr_lit r1, 0x0800cb4c
    ldr_lit r2, 0x0800cb58
    lsls r5, r5, #14

    @ epilogue
    at      0x0800cb0c
    add sp, #4
    at      0x0800cb0e
    pop {r3-r5}
    at      0x0800cb10
    mov r8, r3
    at      0x0800cb12
    mov r9, r4
    at      0x0800cb14
    mov r10, r5
    at      0x0800cb16
    pop {r4-r7}
    at      0x0800cb18
    pop {r0}
    at      0x0800cb1a
    bx r0
    at      0x0800cb1c
    .word   0x02018400
    at      0x0800cb20
    .word   0xcb200000
    at      0x0800cb24
    .word   0xcb200004
    at      0x0800cb28
    .word   0xcb200008
    at      0x0800cb2c
    .word   0xcb20000c
    at      0x0800cb30
    .word   0xcb200010
    at      0x0800cb34
    .word   0xcb200014
    at      0x0800cb38
    .word   0xcb200018
    at      0x0800cb3c
    .word   0xcb20001c
    at      0x0800cb40
    .word   0xcb200020
    at      0x0800cb44
    .word   0xcb200024
    at      0x0800cb48
    .word   0xcb200028
    at      0x0800cb4c
    .word   0xcb20002c
    at      0x0800cb50
    .word   0xcb200030
    at      0x0800cb54
    .word   0xcb200034
    at      0x0800cb58
    .word   0xcb200038

    ends_at 0x0800cb5c
