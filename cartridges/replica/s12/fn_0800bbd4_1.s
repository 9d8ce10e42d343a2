@ After a chain of tests, eight passes (r4 = 7 down to 0) of a loop that
@ calls the six routines 0x0800bdc0, 0x0800c3c4, 0x0800cb5c, 0x0800c850,
@ 0x0800c9c4 and 0x0800ceec with r0 = r4, in the passes whose halfword in
@ the flag table at 0x02018090 (indexed by r4) is not zero; then a call through r0 by
@ the call veneer 0x08018de0 to the routine whose address the word at
@ 0x0800bc2c holds (0x0800d189: fn_0800d188_1, which returns here through the
@ dispatcher). Saves r4-r7, lr and r8-r10.

    .include "replica.inc"
    routine fn_0800bbd4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800bbd4
    push {r4-r7, lr}
    at      0x0800bbd6
    mov r7, r10
    at      0x0800bbd8
    mov r6, r9
    at      0x0800bbda
    mov r5, r8
    at      0x0800bbdc
    push {r5-r7}

    @ the chain of tests
    at      0x0800bbde
    ldr_lit r7, 0x0800bc20
    adds r5, #13
    at      0x0800bbe2
    cmp r0, #4
    at      0x0800bbe4
    bne 0x0800bbe8
    mov r2, r12
    at      0x0800bbe8
    ldr_lit r0, 0x0800bc24
    adds r1, #214
    movs r2, #178
    lsls r3, r3, #11
    at      0x0800bbf0
    cmp r1, #7
    at      0x0800bbf2
    bne 0x0800bbf6
    movs r1, #12
    at      0x0800bbf6
    cmp r0, #5
    at      0x0800bbf8
    bne 0x0800bc32
    at      0x0800bbfa
    ldr_lit r1, 0x0800bc24
    adds r5, #130
    adds r2, r1, #0
    adds r2, r0, #0
    at      0x0800bc02
    cmp r2, #1
    at      0x0800bc04
    beq 0x0800bc32
    at      0x0800bc06
    ldr_lit r2, 0x0800bc28
    adds r5, r3, r3
    adds r0, r3, r1
    at      0x0800bc0c
    cmp r0, #2
    at      0x0800bc0e
    bne 0x0800bc32
    at      0x0800bc10
    ldr_lit r1, 0x0800bc2c
    at      0x0800bc12
    str r1, [r2, #0]
    at      0x0800bc14
    cmp r0, #1
    at      0x0800bc16
    bne 0x0800bc30
    mov r2, r8
    ands r5, r6
    at      0x0800bc1c
    b 0x0800bc32
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800bc20
    .word   0x02018000
    at      0x0800bc24
    .word   0x00000bc2
    at      0x0800bc28
    .word   0x02018080
    at      0x0800bc2c
    .word   0x0800d189
    ands r5, r0

    @ the loop: eight passes, r4 = 7 down to 0
    at      0x0800bc32
    movs r4, #7
    at      0x0800bc34
    ldr_lit r0, 0x0800bd90
    adds r2, r0, #0
    asrs r0, r2, #13
    movs r2, #151
    at      0x0800bc3c
    ldr_lit r1, 0x0800bd94
    at      0x0800bc3e
    lsls r2, r4, #1
    at      0x0800bc40
    ldr_lit r3, 0x0800bd98
    at      0x0800bc42
    ldrsh r1, [r3, r2]
    asrs r5, r0, #25
    lsls r0, r0, #3
    mov r2, r12
    at      0x0800bc4a
    cmp r1, #0
    at      0x0800bc4c
    beq 0x0800bcc0
    ldr r0, [r7, #20]
    muls r1, r3
    ldr r6, [r7, #116]
    adds r2, #51
    str r5, [r7, #112]
    ldr r2, [r7, #104]
    movs r2, #38
    ldrsh r5, [r7, r2]
    movs r6, #90
    ldrsh r1, [r7, r6]
    str r0, [r7, #76]
    movs r3, #74
    ldrsh r2, [r7, r3]
    movs r5, #38
    ldrsh r2, [r7, r5]
    ldr r6, [r7, #28]
    asrs r3, r1, #6
    ldrh r0, [r7, #8]
    ldr r2, [r7, #80]
    ldr r3, [r7, #68]
    str r6, [r7, #116]
    str r2, [r7, #96]
    str r3, [r7, #44]
    movs r2, #60
    ldrsh r6, [r7, r2]
    at      0x0800bc80
    cmp r0, #2
    at      0x0800bc82
    beq 0x0800bc8c
    adds r5, r6, r1
    movs r6, #235
    ands r6, r5
    str r6, [r7, #0]

    @ six calls, each with r0 = r4
    at      0x0800bc8c
    adds r0, r4, #0
    at      0x0800bc8e
    bl 0x0800bdc0
    at      0x0800bc92
    adds r0, r4, #0
    at      0x0800bc94
    bl 0x0800c3c4
    at      0x0800bc98
    adds r0, r4, #0
    at      0x0800bc9a
    bl 0x0800cb5c
    at      0x0800bc9e
    adds r0, r4, #0
    at      0x0800bca0
    bl 0x0800c850
    at      0x0800bca4
    adds r0, r4, #0
    at      0x0800bca6
    bl 0x0800c9c4
    at      0x0800bcaa
    adds r0, r4, #0
    at      0x0800bcac
    bl 0x0800ceec
    adds r2, #157
    adds r6, r7, r0
    at      0x0800bcb4
    cmp r0, #6
    at      0x0800bcb6
    beq 0x0800bcc0
    str r2, [r7, #12]
    mov r5, r8
    adds r3, r3, r0
    lsls r6, r7, #21
    at      0x0800bcc0
    subs r4, #1
    at      0x0800bcc2
    cmp r4, #0
    at      0x0800bcc4
    bge 0x0800bc3e

    @ the call through r0, by the call veneer
    at      0x0800bcc6
    ldr_lit r0, 0x0800bd9c
    at      0x0800bcc8
    ldr r0, [r0, #0]
    at      0x0800bcca
    bl 0x08018de0
    at      0x0800bcce
    cmp r0, #0
    at      0x0800bcd0
    bne 0x0800bcda
    asrs r6, r6, #24
    adds r3, r7, r1
    at      0x0800bcd6
    bl 0x0801604c

    @ two conditional blocks
    at      0x0800bcda
    ldr_lit r0, 0x0800bda0
    at      0x0800bcdc
    ldr_lit r1, 0x0800bda4
    at      0x0800bcde
    cmp r2, #6
    at      0x0800bce0
    bne 0x0800bd26
    movs r3, #136
    at      0x0800bce4
    ldr_lit r0, 0x0800bd90
    ldrh r3, [r7, #26]
    ldr r6, [r7, #108]
    muls r1, r6
    ands r1, r6
    adds r3, r0, r5
    at      0x0800bcf0
    ldr_lit r1, 0x0800bda8
    movs r6, #193
    at      0x0800bcf4
    ldr_lit r2, 0x0800bdac
    adds r0, r3, r2
    adds r3, r2, #0
    muls r2, r3
    str r1, [r7, #84]
    ldr r1, [r7, #84]
    at      0x0800bd00
    ldr_lit r3, 0x0800bdb0
    movs r2, #224
    muls r1, r0
    movs r3, #252
    movs r0, #66
    at      0x0800bd0a
    ldr_lit r0, 0x0800bdb4
    adds r5, r5, r5
    movs r5, #175
    ldr r1, [r7, #120]
    adds r1, #117
    str r3, [r7, #16]
    ldr r5, [r7, #28]
    str r1, [r7, #16]
    str r6, [r7, #64]
    ldr r1, [r7, #32]
    at      0x0800bd1e
    ldr_lit r1, 0x0800bdb8
    mov r12, r2
    at      0x0800bd22
    ldr_lit r2, 0x0800bdbc
    adds r0, r2, r0
    lsls r6, r7, #23
    at      0x0800bd28
    cmp r0, #7
    at      0x0800bd2a
    bne 0x0800bd82
    at      0x0800bd2c
    ldr_lit r3, 0x0800bd90
    adds r1, r6, r2
    mov r12, r2
    at      0x0800bd32
    cmp r0, r6
    at      0x0800bd34
    ble 0x0800bd38
    muls r1, r2
    at      0x0800bd38
    ldr_lit r0, 0x0800bda8
    at      0x0800bd3a
    ldr_lit r1, 0x0800bd94
    adds r3, r5, r1
    asrs r5, r7, #30
    ldr r2, [r7, #48]
    adds r0, r6, r6
    ldr r3, [r7, #76]
    at      0x0800bd46
    ldr_lit r2, 0x0800bdac
    adds r5, r3, r0
    adds r5, r2, r5
    ldr r5, [r7, #112]
    ldr r5, [r7, #96]
    adds r3, r2, r6
    at      0x0800bd52
    ldr_lit r3, 0x0800bdb0
    ldr r2, [r7, #96]
    str r2, [r7, #0]
    str r6, [r7, #112]
    adds r0, r3, r5
    movs r3, #143
    lsls r2, r1, #25
    adds r1, r0, #0
    at      0x0800bd62
    cmp r1, r5
    at      0x0800bd64
    bne 0x0800bd7a
    at      0x0800bd66
    ldr_lit r0, 0x0800bdb4
    ldr r0, [r7, #12]
    ldr r0, [r7, #52]
    ldr r1, [r7, #76]
    str r1, [r7, #120]
    movs r2, #120
    asrs r3, r5, #12
    ldr r2, [r7, #124]
    ldr r5, [r7, #52]
    adds r5, r2, r5
    at      0x0800bd7a
    ldr_lit r1, 0x0800bdb8
    adds r2, r7, r5
    lsls r5, r1, #2
    movs r0, #84

    @ epilogue
    at      0x0800bd82
    pop {r3-r5}
    at      0x0800bd84
    mov r8, r3
    at      0x0800bd86
    mov r9, r4
    at      0x0800bd88
    mov r10, r5
    at      0x0800bd8a
    pop {r4-r7}
    at      0x0800bd8c
    pop {r0}
    at      0x0800bd8e
    bx r0
    at      0x0800bd90
    .word   0x00000d90
    at      0x0800bd94
    .word   0x00000d94
    at      0x0800bd98
    .word   0x02018090
    at      0x0800bd9c
    .word   0x0800bc2c
    at      0x0800bda0
    .word   0x0bd00000
    at      0x0800bda4
    .word   0x0bd00004
    at      0x0800bda8
    .word   0x0bd00008
    at      0x0800bdac
    .word   0x0bd0000c
    at      0x0800bdb0
    .word   0x0bd00010
    at      0x0800bdb4
    .word   0x0bd00014
    at      0x0800bdb8
    .word   0x0bd00018
    at      0x0800bdbc
    .word   0x0bd0001c

    ends_at 0x0800bdc0
