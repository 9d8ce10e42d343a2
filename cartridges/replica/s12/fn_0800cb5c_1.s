@ Forward branches to 22 targets around two literal-pool holes; the main join
@ is 0x0800cd4a. One call of 0x08014614, which an EQ test can pass over.
@ Saves r4-r7, lr and r8-r10 and keeps two local words.

    .include "replica.inc"
    routine fn_0800cb5c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800cb5c
    push {r4-r7, lr}
    at      0x0800cb5e
    mov r7, r10
    at      0x0800cb60
    mov r6, r9
    at      0x0800cb62
    mov r5, r8
    at      0x0800cb64
    push {r5-r7}
    at      0x0800cb66
    sub sp, #8
    adds r2, r3, r3
    at      0x0800cb6a
    ldr_lit r7, 0x0800cc84
    movs r3, #104
    mov r6, r12
    ldrh r6, [r7, #60]
    lsls r2, r7, #7
    movs r0, #30
    str r6, [r7, #8]
    mov r12, r0
    ldrh r5, [r7, #16]
    movs r6, #91
    add r2, r12
    adds r1, r3, r4
    ldrh r6, [r7, #22]
    add r6, r12
    adds r3, r7, r6
    add r1, r12
    cmp r3, r6
    bne 0x0800cb92
    cmp r2, r4
    beq 0x0800cb94
    asrs r3, r3, #3
    adds r3, r3, r2
    ldr r0, [r7, #0]
    adds r2, #100
    strh r1, [r7, #26]
    at      0x0800cb9c
    ldr_lit r1, 0x0800cc88
    mov r12, r3
    cmp r1, r2
    bgt 0x0800cba6
    str r5, [r7, #64]
    ldrh r2, [r7, #16]
    cmp r4, r6
    beq 0x0800cbae
    adds r6, r6, r3
    lsls r1, r1, #10
    ldr r3, [r7, #124]
    ands r0, r4
    strh r0, [r7, #34]
    muls r2, r2
    str r6, [r7, #116]
    adds r2, r1, r2
    adds r1, #54
    adds r5, r2, r2
    strh r1, [r7, #50]
    str r0, [r7, #16]
    adds r5, r1, r5
    str r5, [r7, #56]
    adds r6, r2, r2
    adds r2, #167
    ldr r0, [r7, #104]
    ldr r4, [r7, #8]
    mov r5, r9
    add r4, r12
    adds r6, r0, r5
    ldrh r5, [r7, #4]
    ldrh r1, [r7, #52]
    ldr r2, [r7, #36]
    at      0x0800cbdc
    ldr_lit r1, 0x0800cc8c
    adds r1, r6, r1
    mov r12, r2
    movs r6, #89
    negs r5, r6
    adds r2, r4, r3
    movs r1, #211
    adds r0, #117
    asrs r4, r2, #16
    cmp r1, r2
    beq 0x0800cbf4
    ands r5, r6
    adds r4, r3, r6
    mov r6, r9
    lsls r3, r1, #28
    adds r2, r4, r5
    subs r0, #89
    muls r3, r2
    adds r4, r2, r1
    ldr r3, [r7, #24]
    at      0x0800cc04
    ldr_lit r1, 0x0800cc90
    adds r5, #190
    at      0x0800cc08
    cmp r0, #5
    at      0x0800cc0a
    ble 0x0800cc24
    movs r4, #207
    at      0x0800cc0e
    ldr_lit r1, 0x0800cc94
    adds r6, r1, r5
    at      0x0800cc12
    cmp r0, #7
    at      0x0800cc14
    ble 0x0800cc24
    adds r2, #173
    at      0x0800cc18
    ldr_lit r1, 0x0800cc98
    muls r2, r3
    at      0x0800cc1c
    cmp r0, #7
    at      0x0800cc1e
    ble 0x0800cc24
    str r1, [r7, #64]
    asrs r2, r4, #16
    movs r1, #64
    ldrsh r2, [r7, r1]
    ldr r2, [r7, #80]
    adds r3, #49
    ldr r1, [r7, #44]
    ands r2, r2
    strh r5, [r7, #18]
    add r6, r9
    str r2, [r7, #12]
    adds r5, r6, #0
    lsls r2, r1, #14
    mov r0, r12
    cmp r1, r5
    bne 0x0800cc42
    adds r1, r4, r3
    ldr r0, [r7, #52]
    ldrh r1, [r7, #22]
    adds r5, r0, r6
    str r5, [r7, #16]
    str r5, [r7, #32]
    lsls r2, r0, #10
    mov r4, r9
    subs r5, #111
    str r5, [r7, #72]
    adds r2, #135
    strh r3, [r7, #58]
    muls r4, r6
    movs r5, #228
    movs r4, #95
    at      0x0800cc5e
    cmp r0, #6
    at      0x0800cc60
    bgt 0x0800cd4a
    ands r0, r5
    lsls r5, r2, #11
    mov r4, r10
    mov r5, r10
    adds r6, r4, #0
    adds r6, r2, #0
    muls r2, r6
    adds r1, r1, r5
    mov r6, r12
    at      0x0800cc74
    cmp r0, #2
    at      0x0800cc76
    ble 0x0800cc9c
    movs r2, #17
    add r0, r8
    at      0x0800cc7c
    cmp r0, #0
    at      0x0800cc7e
    beq 0x0800cca8
    at      0x0800cc80
    b 0x0800cd4a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800cc84
    .word   0x02018500
    at      0x0800cc88
    .word   0xcc880000
    at      0x0800cc8c
    .word   0xcc880004
    at      0x0800cc90
    .word   0xcc880008
    at      0x0800cc94
    .word   0xcc88000c
    at      0x0800cc98
    .word   0xcc880010

    @ reached only by the LE branch at 0x0800cc76
    at      0x0800cc9c
    adds r4, r6, r1
    movs r5, #113
    adds r3, r0, r6
    lsls r2, r6, #8
    adds r6, r5, r4
    at      0x0800cca6
    b 0x0800cd4a
    movs r2, #9
    adds r0, #201
    adds r2, r6, r3
    at      0x0800ccae
    cmp r0, #7
    at      0x0800ccb0
    ble 0x0800cd4a
    ands r3, r3
    muls r4, r2
    at      0x0800ccb6
    cmp r0, #1
    at      0x0800ccb8
    bge 0x0800ccca
    asrs r0, r7, #14
    muls r3, r4
    ands r3, r3
    at      0x0800ccc0
    cmp r0, #5
    at      0x0800ccc2
    ble 0x0800cd4a
    adds r3, r0, r2
    mov r12, r5
    at      0x0800ccc8
    b 0x0800cd4a
    str r2, [r7, #112]
    ldr r1, [r7, #92]
    ldr r1, [r7, #88]
    movs r5, #94
    ldrsh r1, [r7, r5]
    movs r4, #34
    ldrsh r2, [r7, r4]
    adds r1, #158
    strh r1, [r7, #24]
    ldrh r5, [r7, #2]
    movs r4, #108
    ldrsh r1, [r7, r4]
    ldr r3, [r7, #28]
    cmp r2, r5
    beq 0x0800ccea
    mov r12, r1
    movs r2, #120
    ldrsh r0, [r7, r2]
    adds r0, r4, r4
    adds r0, r5, r5
    adds r6, r2, r6
    movs r5, #30
    ldrsh r1, [r7, r5]
    ldr_lit r6, 0x0800cea0
    muls r1, r3
    strh r0, [r7, #20]
    movs r1, #20
    movs r2, #2
    ldrsh r3, [r7, r2]
    movs r2, #118
    ldrsh r5, [r7, r2]
    mov r12, r4
    ldrh r0, [r7, #62]
    ldr_lit r2, 0x0800cea4
    asrs r0, r7, #20
    muls r6, r6
    adds r6, r2, r2
    movs r0, #108
    ldrsh r5, [r7, r0]
    subs r6, #203
    ldr r5, [r7, #4]
    cmp r3, r2
    bne 0x0800cd22
    ldr r4, [r7, #60]
    movs r2, #85
    ands r1, r6
    movs r2, #106
    ldrsh r5, [r7, r2]
    at      0x0800cd2a
    cmp r0, #1
    at      0x0800cd2c
    bge 0x0800cd4a
    adds r1, r1, r2
    mov r12, r2
    adds r3, r2, r2
    mov r12, r6
    adds r5, r1, #0
    adds r0, r7, r2
    adds r1, r5, r6
    movs r4, #74
    adds r4, #250
    adds r4, r2, r2
    at      0x0800cd42
    cmp r0, #2
    at      0x0800cd44
    ble 0x0800cd4a
    adds r3, #150
    adds r3, #87

    @ the main join
    at      0x0800cd4a
    movs r2, #63
    movs r4, #31
    adds r1, r7, r0
    mov r5, r12
    muls r1, r2
    mov r12, r7
    adds r5, r2, r0
    movs r3, #203
    at      0x0800cd5a
    cmp r0, #5
    at      0x0800cd5c
    bge 0x0800cd60
    adds r5, r5, r0
    lsls r3, r4, #1
    mov r12, r6
    adds r1, r1, r0
    adds r5, r5, r5
    ands r5, r2
    adds r0, r3, r3
    asrs r5, r3, #27
    at      0x0800cd6e
    cmp r0, #5
    at      0x0800cd70
    ble 0x0800cd74
    adds r6, #176
    movs r3, #7
    adds r5, r2, #0
    mov r1, r10
    adds r4, r5, r3
    mov r3, r9
    mov r5, r9
    lsls r1, r3, #11
    adds r2, r1, r6
    asrs r0, r0, #15
    mov r1, r9
    adds r4, r1, r1
    at      0x0800cd8a
    ldr_lit r1, 0x0800cea8
    ldr r2, [sp, #0]
    ldr_lit r6, 0x0800ceac
    movs r1, #116
    ldrsh r2, [r7, r1]
    mov r12, r1
    muls r6, r4
    movs r4, #106
    ldrsh r3, [r7, r4]
    adds r3, #208
    ldr r6, [r7, #84]
    movs r2, #122
    ldrsh r0, [r7, r2]
    movs r2, #86
    ldrsh r3, [r7, r2]
    movs r1, #0
    ldrsh r3, [r7, r1]
    movs r2, #8
    ldrsh r6, [r7, r2]
    str r1, [sp, #0]
    movs r0, #110
    ldrsh r2, [r7, r0]
    ldr r4, [sp, #0]
    movs r6, #44
    ldrsh r3, [r7, r6]
    str r2, [r7, #40]
    adds r4, r5, #0
    str r4, [r7, #8]
    movs r5, #44
    ldrsh r3, [r7, r5]
    ldrh r2, [r7, #56]
    adds r6, r3, #0
    strh r6, [r7, #8]
    movs r1, #70
    ldrsh r0, [r7, r1]
    ldr r4, [r7, #116]
    ldr_lit r5, 0x0800ceb0
    movs r0, #4
    ldrsh r6, [r7, r0]
    adds r6, r5, r5
    ldr r6, [r7, #48]
    mov r12, r0
    cmp r0, r4
    bgt 0x0800cde4
    lsls r5, r6, #27
    ldrh r3, [r7, #26]
    mov r12, r5
    movs r4, #30
    ldrsh r1, [r7, r4]
    ldrh r1, [r7, #46]
    str r3, [r7, #96]
    movs r0, #26
    ldrsh r3, [r7, r0]
    strh r1, [r7, #10]
    mov r12, r7
    ldr r1, [r7, #76]
    mov r1, r10
    ldr_lit r2, 0x0800ceb4
    muls r3, r0
    str r4, [sp, #4]
    adds r4, r0, r6
    movs r1, #96
    ldrsh r6, [r7, r1]
    at      0x0800ce08
    cmp r6, #1
    at      0x0800ce0a
    bge 0x0800ce26
    adds r5, r6, r5
    muls r4, r5
    lsls r2, r4, #31
    at      0x0800ce12
    cmp r6, #5
    at      0x0800ce14
    bge 0x0800ce26
    adds r1, r6, r1
    lsls r1, r3, #14
    adds r6, r1, r5
    at      0x0800ce1c
    cmp r6, #0
    at      0x0800ce1e
    bge 0x0800ce26
    lsls r0, r7, #11
    adds r5, r2, r3
    adds r4, #229
    mov r12, r1
    ldr_lit r3, 0x0800ceb8
    adds r6, #65
    movs r3, #244
    mov r12, r7
    lsls r3, r3, #6
    movs r3, #227
    at      0x0800ce34
    cmp r0, #1
    at      0x0800ce36
    beq 0x0800ce60
    asrs r5, r7, #14
    movs r0, #77
    add r1, r8
    add r6, r8
    mov r12, r7
    adds r1, r3, r2
    at      0x0800ce44
    bl 0x08014614
    adds r0, r1, r3
    ldr_lit r5, 0x0800cebc
    adds r2, r1, r6
    adds r1, #142
    mov r6, r9
    adds r0, r0, r4
    adds r6, r7, r3
    movs r2, #99
    asrs r1, r0, #3
    at      0x0800ce5a
    ldr_lit r2, 0x0800cea8
    mov r1, r9
    adds r6, r6, r3
    adds r2, r0, r6
    lsls r2, r5, #9
    lsls r6, r7, #11
    ldrh r2, [r7, #18]
    ldr r0, [r7, #48]
    movs r0, #119
    adds r6, r2, r1
    adds r3, #233
    strh r0, [r7, #42]
    adds r3, r5, #0
    adds r3, r6, r3
    adds r0, r3, r3
    adds r0, r0, r4
    adds r3, #33
    cmp r0, #4
    ble 0x0800ce82
    adds r6, r6, r2
    mov r1, r8
    cmp r1, #0
    ble 0x0800ce8a
    lsls r1, r0, #11
    adds r0, #78
    adds r0, r2, r0
    adds r3, #140
    str r0, [r7, #116]
    adds r1, r4, r4
    ldr r0, [r7, #80]
    at      0x0800ce96
    cmp r0, #6
    at      0x0800ce98
    ble 0x0800cec0
    ldr r3, [r7, #8]
    at      0x0800ce9c
    b 0x0800ceda
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800cea0
    .word   0xcea00000
    at      0x0800cea4
    .word   0xcea00004
    at      0x0800cea8
    .word   0xcea00008
    at      0x0800ceac
    .word   0xcea0000c
    at      0x0800ceb0
    .word   0xcea00010
    at      0x0800ceb4
    .word   0xcea00014
    at      0x0800ceb8
    .word   0xcea00018
    at      0x0800cebc
    .word   0xcea0001c

    @ reached only by the LE branch at 0x0800ce98
    at      0x0800cec0
    mov r12, r7
    at      0x0800cec2
    cmp r0, #5
    at      0x0800cec4
    ble 0x0800cec8
    at      0x0800cec6
    b 0x0800ceda
    ands r6, r1
    movs r0, #47
    at      0x0800cecc
    cmp r1, #2
    at      0x0800cece
    ble 0x0800ced4
    muls r6, r2
    at      0x0800ced2
    b 0x0800ceda
    at      0x0800ced4
    cmp r0, #0
    at      0x0800ced6
    beq 0x0800cedc
    adds r0, #223
    mov r1, r12

    @ epilogue
    at      0x0800cedc
    add sp, #8
    at      0x0800cede
    pop {r3-r5}
    at      0x0800cee0
    mov r8, r3
    at      0x0800cee2
    mov r9, r4
    at      0x0800cee4
    mov r10, r5
    at      0x0800cee6
    pop {r4-r7}
    at      0x0800cee8
    pop {r0}
    at      0x0800ceea
    bx r0

    ends_at 0x0800ceec
