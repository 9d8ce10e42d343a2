@ Set-up of its record (0x02019900: the limit, the step, the value r1 + 256),
@ four blocks guarded by the mode (r0 = 0, 1, 2 or 3, kept in r3) that fill
@ record words from its bytes, then two like stretches around calls of
@ 0x08014614 whose result is compared with a pool word. Frame push {r4-r7, lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800ed28_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800ed28
    push {r4-r7, lr}
    at      0x0800ed2a
    adds r3, r0, #0                 @ the mode
    at      0x0800ed2c
    ldr_lit r4, 0x0800edd0          @ the record
    at      0x0800ed2e
    ldr_lit r5, 0x0800edd4          @ the step
    at      0x0800ed30
    ldr_lit r6, 0x0800edd8          @ the halfword mask
    at      0x0800ed32
    ldr_lit r7, 0x0800eddc          @ the step's extra
    movs r0, #31
    str r0, [r4, #92]               @ the limit
    adds r2, r5, r7
    str r2, [r4, #88]               @ the step and its extra
    at      0x0800ed3c
    ldr_lit r0, 0x0800ede0
    adds r1, r1, r0                 @ the value (r1), 256 up
    movs r2, #72
    adds r2, r4, r2
    str r1, [r2, #0]                @ kept at +72

    @ four blocks, one for each mode 0 to 3; mode 0 goes on with block 2
    at      0x0800ed46
    cmp r3, #0
    at      0x0800ed48
    bne 0x0800ed56
    ldrb r0, [r4, #6]
    adds r0, r0, r1
    str r0, [r4, #12]               @ byte 6 and the value, for the second stretch
    movs r2, #100
    str r2, [r4, #124]
    movs r3, #2
    at      0x0800ed56
    cmp r3, #1
    at      0x0800ed58
    bne 0x0800ed62
    ldrb r0, [r4, #20]
    movs r2, #127
    adds r0, r0, r2
    str r0, [r4, #60]               @ byte 20 and 127
    at      0x0800ed62
    cmp r3, #2
    at      0x0800ed64
    bne 0x0800ed70
    ldr_lit r1, 0x0800ede4
    movs r5, #141
    adds r5, r5, r0
    adds r1, r1, r5
    str r1, [r4, #84]               @ 0x200 + 141 + r0 (256, or what block 0 kept)
    at      0x0800ed70
    cmp r3, #3
    at      0x0800ed72
    bne 0x0800ed84
    ldrb r5, [r4, #2]
    movs r0, #237
    adds r0, r0, r5
    str r0, [r4, #120]              @ byte 2 and 237
    ldrb r1, [r4, #13]
    movs r2, #106
    adds r1, r1, r2
    str r1, [r4, #12]               @ byte 13 and 106, for the second stretch

    @ first stretch: a call, the result against the word at 0x0800edec
    at      0x0800ed84
    ldr_lit r7, 0x0800edec
    at      0x0800ed86
    ldr r0, [r4, #0]
    at      0x0800ed88
    ldr r1, [r4, #4]
    at      0x0800ed8a
    ands r0, r6
    at      0x0800ed8c
    ands r1, r6
    at      0x0800ed8e
    bl 0x08014614
    at      0x0800ed92
    ands r0, r6
    at      0x0800ed94
    lsls r0, r0, #1
    at      0x0800ed96
    cmp r0, r7
    at      0x0800ed98
    ble 0x0800ed9e
    at      0x0800ed9a
    ldr_lit r1, 0x0800edf0
    at      0x0800ed9c
    adds r0, r0, r1
    at      0x0800ed9e
    lsls r1, r0, #2
    at      0x0800eda0
    ldr r2, [r4, #8]
    at      0x0800eda2
    subs r2, r2, r1
    at      0x0800eda4
    ands r2, r6
    at      0x0800eda6
    str r2, [r4, #8]

    @ second stretch, like the first
    at      0x0800eda8
    ldr_lit r0, 0x0800ede8
    at      0x0800edaa
    ldr r1, [r4, #12]
    at      0x0800edac
    ands r0, r6
    at      0x0800edae
    ands r1, r6
    at      0x0800edb0
    bl 0x08014614
    at      0x0800edb4
    asrs r0, r0, #1
    at      0x0800edb6
    cmp r0, r7
    at      0x0800edb8
    ble 0x0800edbe
    at      0x0800edba
    ldr_lit r1, 0x0800edf0
    at      0x0800edbc
    adds r0, r0, r1
    at      0x0800edbe
    lsls r1, r0, #3
    at      0x0800edc0
    ldr r2, [r4, #12]
    at      0x0800edc2
    subs r2, r2, r1
    at      0x0800edc4
    ands r2, r6
    at      0x0800edc6
    str r2, [r4, #12]
    at      0x0800edc8
    pop {r4-r7}
    at      0x0800edca
    pop {r0}
    at      0x0800edcc
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800edd0
    .word   0x02019900
    at      0x0800edd4
    .word   0x00000010
    at      0x0800edd8
    .word   0x0000ffff
    at      0x0800eddc
    .word   0x00000003
    at      0x0800ede0
    .word   0x00000100
    at      0x0800ede4
    .word   0x00000200
    at      0x0800ede8
    .word   0x00000004
    at      0x0800edec
    .word   0x00001000
    at      0x0800edf0
    .word   0x00000020

    ends_at 0x0800edf4
