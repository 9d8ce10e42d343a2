@ Two calls of 0x08002854, each guarded by three branches to its own return
@ address; that routine runs on into the next function and returns here only
@ through the dispatcher. Saves r4-r7, lr, r8 and r9 (r10 is not touched).

    .include "replica.inc"
    routine fn_0800c850_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800c850
    push {r4-r7, lr}
    at      0x0800c852
    mov r6, r8
    at      0x0800c854
    mov r7, r9
    at      0x0800c856
    push {r6, r7}
    asrs r1, r7, #24
    at      0x0800c85a
    ldr_lit r7, 0x0800c938
    adds r0, r4, r2
    ldr_lit r3, 0x0800c93c
    adds r3, r2, r6
    movs r1, #45
    muls r2, r1
    ldr_lit r5, 0x0800c940
    adds r3, r0, r2
    ldr_lit r1, 0x0800c944
    asrs r1, r6, #2
    lsls r3, r7, #23
    mov r12, r1
    ldr_lit r2, 0x0800c948
    adds r2, r7, #0
    movs r5, #138
    ands r6, r6
    ands r1, r6
    at      0x0800c87c
    cmp r0, #1
    at      0x0800c87e
    blt 0x0800c882
    ldr r1, [r2, #108]
    str r0, [r7, #120]
    str r6, [r7, #28]
    str r5, [r7, #12]
    ldr_lit r0, 0x0800c94c
    movs r5, #72
    ldrsh r4, [r7, r5]
    adds r1, r7, r6
    mov r12, r1
    ldr r1, [r7, #104]
    str r3, [r7, #84]
    mov r1, r8
    ldr r6, [r7, #84]
    ldr r1, [r7, #124]
    movs r4, #48
    movs r4, #18
    ldrsh r5, [r7, r4]
    strh r5, [r7, #18]
    mov r3, r9
    str r1, [r7, #52]
    ldr_lit r0, 0x0800c950
    adds r5, r7, #0
    ldr r5, [r5, #88]
    movs r2, #12
    ldrsh r5, [r7, r2]
    ldr r1, [r7, #4]
    movs r2, #26
    ldrsh r4, [r7, r2]
    cmp r3, r4
    bge 0x0800c8be
    adds r6, r0, r1
    movs r4, #106
    ldrh r5, [r7, #14]
    ldr r0, [r7, #24]
    ldr r1, [r7, #100]
    strh r7, [r7, #8]
    adds r3, r0, r5
    add r3, r8
    ldr r6, [r7, #92]
    ldr r0, [r7, #72]
    adds r6, r0, r2
    ldr r5, [r7, #68]
    ldr r5, [r7, #72]
    str r4, [r7, #84]
    subs r0, #175
    ldr r2, [r7, #40]
    adds r3, r2, r6
    adds r2, r5, r1
    mov r1, r8
    adds r4, r6, r6
    adds r2, r3, r1
    str r4, [r7, #60]
    at      0x0800c8e8
    cmp r0, #3
    at      0x0800c8ea
    ble 0x0800c918
    mov r12, r7
    adds r4, r6, r0
    at      0x0800c8f0
    cmp r0, #6
    at      0x0800c8f2
    bne 0x0800c918
    at      0x0800c8f4
    ldr_lit r1, 0x0800c954
    adds r0, r5, r0
    adds r3, r1, r5
    at      0x0800c8fa
    cmp r0, #2
    at      0x0800c8fc
    bne 0x0800c918
    at      0x0800c8fe
    ldr_lit r2, 0x0800c958
    lsls r3, r4, #28
    adds r4, r7, r4
    ldr_lit r6, 0x0800c95c
    movs r2, #128
    muls r6, r3
    ands r6, r4
    adds r3, r4, r3
    adds r2, r4, r2
    adds r5, r5, r3
    at      0x0800c912
    movs r0, #1
    at      0x0800c914
    bl 0x08002854

    @ return address of the first call, and where its three guards lead
    at      0x0800c918
    cmp r0, #6
    at      0x0800c91a
    bge 0x0800c996
    ldr_lit r0, 0x0800c960
    at      0x0800c91e
    cmp r1, #1
    at      0x0800c920
    bne 0x0800c97c
    at      0x0800c922
    ldr_lit r1, 0x0800c954
    adds r3, #180
    adds r6, r0, r3
    at      0x0800c928
    cmp r2, #4
    at      0x0800c92a
    bne 0x0800c97c
    at      0x0800c92c
    cmp r2, #1
    at      0x0800c92e
    bne 0x0800c964
    at      0x0800c930
    ldr_lit r2, 0x0800c958
    lsls r2, r2, #24
    lsls r1, r6, #14
    at      0x0800c936
    b 0x0800c96a
    at      0x0800c938
    .word   0x02018300
    at      0x0800c93c
    .word   0xc93c0000
    at      0x0800c940
    .word   0xc93c0004
    at      0x0800c944
    .word   0xc93c0008
    at      0x0800c948
    .word   0xc93c000c
    at      0x0800c94c
    .word   0xc93c0010
    at      0x0800c950
    .word   0xc93c0014
    at      0x0800c954
    .word   0xc93c0018
    at      0x0800c958
    .word   0xc93c001c
    at      0x0800c95c
    .word   0xc93c0020
    at      0x0800c960
    .word   0xc93c0024

    @ the other arm, reached only by the NE branch at 0x0800c92e
    at      0x0800c964
    ldr_lit r1, 0x0800c9b0
    mov r4, r10
    adds r4, r7, r3
    mov r12, r2
    subs r5, #59
    mov r12, r6
    muls r0, r6
    muls r6, r6
    asrs r3, r6, #4
    at      0x0800c976
    ldr_lit r1, 0x0800c9b4
    movs r1, #0
    adds r4, r7, #0
    adds r3, r0, r1
    adds r5, r4, r5
    at      0x0800c980
    cmp r0, r6
    at      0x0800c982
    bne 0x0800c996
    at      0x0800c984
    ldr_lit r1, 0x0800c9b8
    muls r4, r0
    mov r12, r3
    at      0x0800c98a
    cmp r0, r1
    at      0x0800c98c
    bne 0x0800c996
    at      0x0800c98e
    ldr_lit r1, 0x0800c9bc
    at      0x0800c990
    movs r0, #2
    at      0x0800c992
    bl 0x08002854

    @ return address of the second call
    at      0x0800c996
    ldr_lit r1, 0x0800c9c0
    adds r6, #31
    lsls r3, r5, #14
    mov r1, r9
    muls r3, r1
    adds r3, #17
    adds r0, r5, r6

    @ epilogue
    at      0x0800c9a4
    pop {r3, r4}
    at      0x0800c9a6
    mov r8, r3
    at      0x0800c9a8
    mov r9, r4
    at      0x0800c9aa
    pop {r4-r7}
    at      0x0800c9ac
    pop {r0}
    at      0x0800c9ae
    bx r0
    at      0x0800c9b0
    .word   0xc9b00000
    at      0x0800c9b4
    .word   0xc9b00004
    at      0x0800c9b8
    .word   0xc9b00008
    at      0x0800c9bc
    .word   0xc9b0000c
    at      0x0800c9c0
    .word   0xc9b00010

    ends_at 0x0800c9c4
