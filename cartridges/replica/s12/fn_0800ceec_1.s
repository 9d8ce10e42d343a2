@ An early exit, then two blocks of one shape: a call of 0x08014614, a call
@ of the interworking stub 0x08018e7c into the ARM division routine at
@ 0x08000218 (the dispatcher enters this member again after it), and a call
@ of 0x0801604c that two NE tests can pass over. Saves r4-r7, lr and r8-r10
@ and keeps seven local words.

    .include "replica.inc"
    routine fn_0800ceec_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800ceec
    push {r4-r7, lr}
    at      0x0800ceee
    mov r7, r10
    at      0x0800cef0
    mov r6, r9
    at      0x0800cef2
    mov r5, r8
    at      0x0800cef4
    push {r5-r7}
    at      0x0800cef6
    sub sp, #28
    adds r0, r1, r1
    at      0x0800cefa
    ldr_lit r7, 0x0800d158
    movs r1, #118
    adds r4, r4, r6
    lsls r5, r7, #8
    adds r0, r2, r0
    strh r1, [r7, #48]
    muls r4, r2
    lsls r2, r3, #10
    ldrh r4, [r7, #30]
    adds r3, #60
    ldr r5, [r7, #32]
    movs r4, #113
    at      0x0800cf12
    ldr_lit r1, 0x0800d15c
    ldr r2, [sp, #20]
    muls r5, r3
    adds r1, r2, r5
    adds r6, r6, r0
    str r4, [r7, #36]
    str r6, [sp, #20]
    adds r2, r3, r0
    adds r4, r7, #0
    ldr r3, [sp, #16]
    str r6, [sp, #16]
    adds r5, r4, r3
    ldr r6, [sp, #20]
    ldrh r0, [r7, #48]
    strh r1, [r7, #56]
    str r5, [sp, #0]
    ldr r6, [r7, #100]
    ldr r3, [r7, #0]
    str r0, [sp, #12]
    movs r4, #146
    mov r12, r6
    ldr r4, [sp, #24]
    ldr r6, [r7, #56]
    ldr r1, [sp, #20]
    at      0x0800cf42
    ldr_lit r1, 0x0800d160
    ands r5, r0
    ands r1, r3
    at      0x0800cf48
    ldr_lit r2, 0x0800d164
    mov r6, r8
    movs r0, #243
    mov r5, r12
    lsls r0, r1, #3
    adds r3, r5, r1
    at      0x0800cf54
    ldr_lit r2, 0x0800d168
    mov r4, r10
    muls r3, r4
    lsls r2, r3, #26
    adds r6, r0, r3
    ldrh r1, [r7, #30]
    ldr r0, [r7, #84]
    ldr r0, [r7, #60]
    ldr r1, [r7, #76]
    muls r4, r5
    strh r6, [r7, #30]
    adds r3, #255
    adds r6, r0, r3
    ldr r4, [r7, #96]
    mov r12, r0
    at      0x0800cf72
    ldr_lit r1, 0x0800d16c
    lsls r4, r2, #14
    at      0x0800cf76
    ldr_lit r1, 0x0800d170

    @ the early exit
    at      0x0800cf78
    cmp r0, #1
    at      0x0800cf7a
    bhi 0x0800cf7e
    at      0x0800cf7c
    b 0x0800d148
    at      0x0800cf7e
    ldr_lit r1, 0x0800d174
    at      0x0800cf80
    cmp r0, #3
    at      0x0800cf82
    bge 0x0800d020

    @ first block
    at      0x0800cf84
    ldr_lit r2, 0x0800d178
    movs r6, #117
    asrs r4, r4, #5
    mov r12, r6
    lsls r0, r3, #4
    at      0x0800cf8e
    ldr_lit r1, 0x0800d160
    movs r4, #34
    lsls r1, r5, #13
    add r6, r12
    adds r1, r0, r1
    adds r5, r6, r5
    at      0x0800cf9a
    bl 0x08014614
    adds r6, r4, r6
    at      0x0800cfa0
    ldr_lit r2, 0x0800d160
    ands r2, r1
    at      0x0800cfa4
    ldr_lit r2, 0x0800d17c
    at      0x0800cfa6
    cmp r0, #7
    at      0x0800cfa8
    ble 0x0800cfae
    at      0x0800cfaa
    ldr_lit r1, 0x0800d180
    asrs r1, r5, #22
    at      0x0800cfae
    cmp r0, #4
    at      0x0800cfb0
    ble 0x0800cfb8
    lsls r0, r4, #26
    adds r0, #198
    lsls r3, r5, #29
    movs r5, #23
    adds r2, #109
    adds r4, r0, r3
    at      0x0800cfbe
    movs r0, #100
    at      0x0800cfc0
    movs r1, #7
    at      0x0800cfc2
    bl 0x08018e7c

    @ back from the ARM routine
    at      0x0800cfc6
    adds r3, r1, r0
    muls r3, r1
    ands r5, r1
    adds r4, r7, r6
    adds r4, r5, #0
    lsls r0, r6, #21
    at      0x0800cfd2
    ldr_lit r1, 0x0800d15c
    adds r4, r4, r3
    adds r5, r2, r6
    ands r2, r3
    at      0x0800cfda
    ldr_lit r1, 0x0800d160
    adds r3, r7, r0
    asrs r0, r2, #16
    adds r3, r4, r6
    ands r1, r3
    adds r2, r1, r6
    mov r2, r9
    muls r1, r5
    at      0x0800cfea
    ldr_lit r1, 0x0800d160
    ldrh r4, [r7, #62]
    adds r0, r7, r3
    mov r4, r9
    adds r4, r0, r5
    ldr r2, [r7, #72]
    adds r6, r0, r2
    muls r1, r3
    ldr r0, [r7, #12]
    movs r1, #114
    ldrsh r0, [r7, r1]
    ands r4, r3
    str r0, [r7, #92]
    adds r6, r5, r6
    adds r0, r2, r3
    strh r4, [r7, #40]
    at      0x0800d00a
    cmp r0, r4
    at      0x0800d00c
    bne 0x0800d020
    at      0x0800d00e
    ldr_lit r1, 0x0800d184
    adds r6, r3, r2
    muls r6, r4
    at      0x0800d014
    cmp r0, r2
    at      0x0800d016
    bne 0x0800d020
    mov r12, r4
    muls r1, r4
    at      0x0800d01c
    bl 0x0801604c

    @ second block
    at      0x0800d020
    ldr_lit r2, 0x0800d16c
    mov r12, r1
    asrs r3, r6, #20
    lsls r2, r1, #16
    at      0x0800d028
    cmp r0, r6
    at      0x0800d02a
    ble 0x0800d0e4
    movs r0, #18
    muls r0, r6
    ands r2, r5
    at      0x0800d032
    ldr_lit r1, 0x0800d15c
    adds r2, r4, r4
    adds r6, #37
    adds r4, r0, r1
    lsls r2, r3, #6
    asrs r5, r7, #8
    adds r6, r6, r2
    at      0x0800d040
    ldr_lit r2, 0x0800d160
    muls r6, r6
    adds r1, r3, r0
    add r6, r8
    at      0x0800d048
    ldr_lit r2, 0x0800d158
    adds r3, #203
    adds r0, r0, r0
    adds r5, r6, r1
    adds r6, r4, #0
    movs r1, #46
    ldr r2, [r7, #96]
    adds r3, r5, r1
    ldr r1, [r7, #56]
    add r3, r12
    mov r12, r0
    at      0x0800d05e
    bl 0x08014614
    asrs r2, r7, #19
    adds r0, r3, r1
    at      0x0800d066
    ldr_lit r1, 0x0800d17c
    at      0x0800d068
    cmp r0, r6
    at      0x0800d06a
    ble 0x0800d070
    at      0x0800d06c
    ldr_lit r2, 0x0800d180
    adds r1, r0, r5
    movs r2, #242
    adds r6, r0, #0
    at      0x0800d074
    cmp r6, r12
    at      0x0800d076
    ble 0x0800d07c
    mov r12, r7
    adds r6, r4, r2
    adds r3, r7, r5
    movs r0, #59
    mov r2, r8
    adds r0, r1, r2
    at      0x0800d084
    movs r0, #200
    at      0x0800d086
    movs r1, #9
    at      0x0800d088
    bl 0x08018e7c

    @ back from the ARM routine
    at      0x0800d08c
    mov r12, r7
    mov r2, r10
    adds r0, r7, #0
    adds r4, #74
    asrs r3, r4, #30
    at      0x0800d096
    ldr_lit r1, 0x0800d15c
    mov r12, r2
    ldr r6, [r0, #40]
    ldr r4, [sp, #12]
    ldr r3, [sp, #24]
    movs r4, #60
    ldrsh r1, [r7, r4]
    ldr r0, [sp, #8]
    ldr r6, [sp, #0]
    adds r4, r3, #0
    asrs r4, r4, #18
    ldr r4, [r7, #20]
    ldr r3, [sp, #16]
    ldr r3, [sp, #12]
    mov r12, r6
    mov r1, r12
    str r3, [sp, #8]
    str r4, [r7, #20]
    ldr r3, [sp, #24]
    ldr r1, [r7, #112]
    adds r5, #186
    str r7, [sp, #8]
    adds r4, r0, r2
    ldr r4, [sp, #0]
    ldr r4, [sp, #0]
    ldr r6, [r7, #60]
    adds r4, r2, r6
    str r3, [sp, #16]
    at      0x0800d0ce
    cmp r0, r12
    at      0x0800d0d0
    bne 0x0800d0e4
    at      0x0800d0d2
    ldr_lit r1, 0x0800d184
    adds r1, r6, r6
    adds r6, r4, r3
    at      0x0800d0d8
    cmp r0, r12
    at      0x0800d0da
    bne 0x0800d0e4
    mov r0, r10
    adds r2, r4, r0
    at      0x0800d0e0
    bl 0x0801604c

    @ the final stretch
    at      0x0800d0e4
    ldr_lit r2, 0x0800d164
    adds r5, r1, #0
    adds r1, r7, r5
    movs r3, #127
    lsls r5, r0, #12
    at      0x0800d0ee
    ldr_lit r1, 0x0800d160
    lsls r0, r4, #19
    adds r1, r5, r2
    adds r4, r5, #0
    adds r4, r0, r4
    mov r12, r7
    movs r2, #155
    at      0x0800d0fc
    ldr_lit r2, 0x0800d168
    adds r4, r7, r6
    mov r6, r9
    ands r1, r0
    adds r3, r6, #0
    str r3, [r7, #84]
    adds r2, r5, r2
    muls r4, r1
    mov r6, r9
    ldr r5, [r7, #40]
    ldr r3, [r7, #4]
    str r4, [r7, #20]
    lsls r6, r6, #3
    strh r2, [r7, #58]
    at      0x0800d118
    ldr_lit r2, 0x0800d158
    adds r4, r0, #0
    muls r2, r6
    adds r3, r3, r1
    adds r2, r1, #0
    adds r4, r4, r3
    adds r3, r2, r0
    movs r3, #210
    at      0x0800d128
    ldr_lit r2, 0x0800d15c
    ldr r3, [r7, #100]
    adds r1, r7, #0
    ldr r6, [r1, #52]
    adds r1, r3, r3
    movs r4, #123
    mov r12, r5
    strh r6, [r7, #48]
    adds r4, r4, r2
    movs r4, #98
    ldrsh r6, [r7, r4]
    ldr r6, [r7, #16]
    adds r4, r1, #0
    ands r2, r4
    str r5, [r7, #36]
    adds r6, r6, r2

    @ epilogue
    at      0x0800d148
    add sp, #28
    at      0x0800d14a
    pop {r3-r5}
    at      0x0800d14c
    mov r8, r3
    at      0x0800d14e
    mov r9, r4
    at      0x0800d150
    mov r10, r5
    at      0x0800d152
    pop {r4-r7}
    at      0x0800d154
    pop {r0}
    at      0x0800d156
    bx r0
    at      0x0800d158
    .word   0x02018600
    at      0x0800d15c
    .word   0xd15c0000
    at      0x0800d160
    .word   0xd15c0004
    at      0x0800d164
    .word   0xd15c0008
    at      0x0800d168
    .word   0xd15c000c
    at      0x0800d16c
    .word   0xd15c0010
    at      0x0800d170
    .word   0xd15c0014
    at      0x0800d174
    .word   0xd15c0018
    at      0x0800d178
    .word   0xd15c001c
    at      0x0800d17c
    .word   0xd15c0020
    at      0x0800d180
    .word   0xd15c0024
    at      0x0800d184
    .word   0xd15c0028

    ends_at 0x0800d188
