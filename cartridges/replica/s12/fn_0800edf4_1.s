@ Two lookups in a table of its area pick pool words by compare chains; then
@ a loop of 48 passes (r6 = 192 to 239) that, while r6 is below the second
@ argument (r12) and the first argument (r8) is 1 to 17, branches through a
@ 17-word guest jump table to one of 13 small blocks; every pass ends in the
@ join, which stores two halfwords. Saves r4-r7, lr and r8. The loop carries
@ a sum (r2) and a mix (r3) that every pass's head and join update from the
@ area's words; the join notes the pass's value (r0) at +4 and r1 with the
@ mix at +6.

    .include "replica.inc"
    routine fn_0800edf4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800edf4
    push {r4-r7, lr}
    at      0x0800edf6
    mov r7, r8
    at      0x0800edf8
    push {r7}
    at      0x0800edfa
    mov r8, r0
    at      0x0800edfc
    adds r5, r1, #0

    @ the first lookup and its chain of nine tests
    at      0x0800edfe
    ldr_lit r7, 0x0800eecc
    at      0x0800ee00
    ldr_lit r1, 0x0800eed0
    at      0x0800ee02
    ldr_lit r2, 0x0800eed4
    at      0x0800ee04
    ands r1, r0
    at      0x0800ee06
    lsls r1, r1, #1
    at      0x0800ee08
    ldrsh r3, [r7, r1]
    at      0x0800ee0a
    muls r3, r2
    adds r0, #125
    ands r1, r0
    adds r0, r3, #0
    at      0x0800ee12
    cmp r0, #0
    at      0x0800ee14
    bne 0x0800ee1c
    asrs r0, r1, #1
    adds r0, r0, r0
    ands r2, r0
    at      0x0800ee1c
    cmp r3, #1
    at      0x0800ee1e
    bne 0x0800ee22
    at      0x0800ee20
    ldr_lit r2, 0x0800eed8
    at      0x0800ee22
    cmp r3, #2
    at      0x0800ee24
    bne 0x0800ee28
    at      0x0800ee26
    ldr_lit r2, 0x0800eedc
    at      0x0800ee28
    cmp r3, #3
    at      0x0800ee2a
    bne 0x0800ee2e
    at      0x0800ee2c
    ldr_lit r2, 0x0800eee0
    at      0x0800ee2e
    cmp r3, #4
    at      0x0800ee30
    bne 0x0800ee34
    at      0x0800ee32
    ldr_lit r2, 0x0800eee4
    at      0x0800ee34
    cmp r3, #5
    at      0x0800ee36
    bne 0x0800ee3a
    at      0x0800ee38
    ldr_lit r2, 0x0800eee8
    at      0x0800ee3a
    cmp r3, #6
    at      0x0800ee3c
    bne 0x0800ee40
    at      0x0800ee3e
    ldr_lit r2, 0x0800eeec
    at      0x0800ee40
    cmp r3, #7
    at      0x0800ee42
    bne 0x0800ee46
    at      0x0800ee44
    ldr_lit r2, 0x0800eef0
    at      0x0800ee46
    cmp r3, #8
    at      0x0800ee48
    bne 0x0800ee4c
    at      0x0800ee4a
    ldr_lit r2, 0x0800eef4
    at      0x0800ee4c
    cmp r3, #9
    at      0x0800ee4e
    bne 0x0800ee52
    at      0x0800ee50
    ldr_lit r2, 0x0800eef8

    @ the second lookup and its chain of six tests
    at      0x0800ee52
    movs r1, #6
    at      0x0800ee54
    ands r1, r5
    at      0x0800ee56
    lsls r1, r1, #1
    at      0x0800ee58
    ldrsh r3, [r7, r1]
    adds r0, r3, #0
    adds r2, #117
    adds r2, #211
    at      0x0800ee60
    cmp r0, #1
    at      0x0800ee62
    bne 0x0800ee66
    at      0x0800ee64
    ldr_lit r2, 0x0800eefc
    at      0x0800ee66
    cmp r3, #2
    at      0x0800ee68
    bne 0x0800ee6c
    at      0x0800ee6a
    ldr_lit r2, 0x0800ef00
    at      0x0800ee6c
    cmp r3, #3
    at      0x0800ee6e
    bne 0x0800ee72
    at      0x0800ee70
    ldr_lit r2, 0x0800ef04
    at      0x0800ee72
    cmp r3, #4
    at      0x0800ee74
    bne 0x0800ee78
    at      0x0800ee76
    ldr_lit r2, 0x0800ef08
    at      0x0800ee78
    cmp r3, #5
    at      0x0800ee7a
    bne 0x0800ee7e
    at      0x0800ee7c
    ldr_lit r2, 0x0800ef0c
    at      0x0800ee7e
    cmp r3, #6
    at      0x0800ee80
    bne 0x0800ee84
    at      0x0800ee82
    ldr_lit r2, 0x0800ef10

    @ set-up: r12 = the second argument, r6 = 192
    at      0x0800ee84
    ldr_lit r0, 0x0800ef14
    at      0x0800ee86
    ldr_lit r1, 0x0800ef18
    at      0x0800ee88
    ldr_lit r3, 0x0800ef1c
    at      0x0800ee8a
    ldr_lit r4, 0x0800ef20
    at      0x0800ee8c
    str r2, [r7, #0]
    at      0x0800ee8e
    str r0, [r7, #4]
    at      0x0800ee90
    mov r12, r5
    at      0x0800ee92
    movs r6, #192
    ands r1, r0
    adds r1, #136
    adds r2, r1, r0
    lsrs r3, r3, #4

    @ loop: 48 passes
    at      0x0800ee9c
    ldrh r0, [r7, #2]               @ the sum (r2) takes the halfword at +2
    adds r2, r2, r0
    lsls r3, r3, #3                 @ the mix (r3) times 8
    ldrb r1, [r7, #21]              @ r1: a quarter of the byte at +21 plus an
    asrs r0, r2, #3                 @ eighth of the sum
    lsrs r1, r1, #2
    adds r2, #12                    @ the sum 12 more
    adds r1, r1, r0
    ldr r0, [r7, #104]              @ r0: the word at +104, 162 more, plus the mix
    adds r0, #162
    adds r0, r0, r3
    at      0x0800eeb2
    cmp r6, r12
    at      0x0800eeb4
    blt 0x0800eeb8
    at      0x0800eeb6
    b 0x0800efd6
    at      0x0800eeb8
    mov r0, r8
    at      0x0800eeba
    subs r0, #1
    at      0x0800eebc
    cmp r0, #16
    at      0x0800eebe
    bls 0x0800eec2
    at      0x0800eec0
    b 0x0800efd6
    at      0x0800eec2
    lsls r0, r0, #2
    at      0x0800eec4
    ldr_lit r1, 0x0800ef24
    at      0x0800eec6
    adds r0, r0, r1
    at      0x0800eec8
    ldr r0, [r0, #0]
    at      0x0800eeca
    mov r15, r0
    at      0x0800eecc
    .word   0x02019a00
    at      0x0800eed0
    .word   0x00000030
    at      0x0800eed4
    .word   0x00000031
    at      0x0800eed8
    .word   0x00010000
    at      0x0800eedc
    .word   0x00020000
    at      0x0800eee0
    .word   0x00030000
    at      0x0800eee4
    .word   0x00040000
    at      0x0800eee8
    .word   0x00050000
    at      0x0800eeec
    .word   0x00060000
    at      0x0800eef0
    .word   0x00070000
    at      0x0800eef4
    .word   0x00080000
    at      0x0800eef8
    .word   0x00090000
    at      0x0800eefc
    .word   0x000a0000
    at      0x0800ef00
    .word   0x000b0000
    at      0x0800ef04
    .word   0x000c0000
    at      0x0800ef08
    .word   0x000d0000
    at      0x0800ef0c
    .word   0x000e0000
    at      0x0800ef10
    .word   0x000f0000
    at      0x0800ef14
    .word   0x02019a80
    at      0x0800ef18
    .word   0x0000000f
    at      0x0800ef1c
    .word   0x000000f0
    at      0x0800ef20
    .word   0x00000f00
    at      0x0800ef24
    .word   0x0800ef28
    at      0x0800ef28
    .word   0x0800ef6c
    at      0x0800ef2c
    .word   0x0800ef77
    at      0x0800ef30
    .word   0x0800ef80
    at      0x0800ef34
    .word   0x0800ef85
    at      0x0800ef38
    .word   0x0800ef88
    at      0x0800ef3c
    .word   0x0800ef8f
    at      0x0800ef40
    .word   0x0800ef94
    at      0x0800ef44
    .word   0x0800ef99
    at      0x0800ef48
    .word   0x0800efa2
    at      0x0800ef4c
    .word   0x0800efab
    at      0x0800ef50
    .word   0x0800efb4
    at      0x0800ef54
    .word   0x0800efc1
    at      0x0800ef58
    .word   0x0800efcc
    at      0x0800ef5c
    .word   0x0800ef6d
    at      0x0800ef60
    .word   0x0800ef76
    at      0x0800ef64
    .word   0x0800ef81
    at      0x0800ef68
    .word   0x0800ef84

    @ the thirteen targets of the guest jump table
    at      0x0800ef6c
    adds r0, r2, r0
    adds r2, r7, #0
    adds r2, r2, r1
    adds r0, r0, r3
    at      0x0800ef74
    b 0x0800efd6
    adds r3, r1, r2
    adds r0, r3, r1
    adds r2, r7, r1
    adds r1, r3, r1
    at      0x0800ef7e
    b 0x0800efd6
    lsls r0, r2, #27
    at      0x0800ef82
    b 0x0800efd6
    lsls r0, r3, #10
    at      0x0800ef86
    b 0x0800efd6
    adds r1, r3, r1
    lsls r0, r0, #24
    at      0x0800ef8c
    b 0x0800efd6
    adds r1, r0, r1
    negs r2, r2
    at      0x0800ef92
    b 0x0800efd6
    lsls r3, r3, #6
    at      0x0800ef96
    b 0x0800ef8a
    adds r0, r1, r3
    adds r3, #184
    adds r1, r1, r3
    cmp r1, r0
    at      0x0800efa0
    b 0x0800efd6
    adds r0, r1, r3
    adds r3, r3, r0
    adds r0, r1, r0
    at      0x0800efa8
    b 0x0800ef8a
    adds r2, r2, r0
    lsls r0, r2, #9
    adds r2, r7, r1
    adds r0, #201
    at      0x0800efb2
    b 0x0800efd6
    adds r1, r3, r1
    at      0x0800efb6
    cmp r0, #7
    at      0x0800efb8
    bge 0x0800efbc
    adds r1, r0, r0
    adds r3, r0, r3
    at      0x0800efbe
    b 0x0800efd6
    adds r2, r3, r1
    at      0x0800efc2
    cmp r0, #7
    at      0x0800efc4
    bge 0x0800efc8
    lsls r1, r1, #12
    lsls r0, r2, #9
    at      0x0800efca
    b 0x0800efd6
    lsls r3, r0, #11
    at      0x0800efce
    cmp r0, #7
    at      0x0800efd0
    bge 0x0800efd4
    adds r2, r3, r2
    lsls r2, r2, #19

    @ join: the end of every pass
    at      0x0800efd6
    strh r0, [r7, #4]               @ the pass's value at +4; the mix takes r1
    adds r0, r1, #0                 @ and then counts 512 times
    adds r3, r3, r0
    lsls r3, r3, #9
    movs r0, #114                   @ the sum takes 8192 times the signed halfword
    ldrsh r0, [r7, r0]              @ at +114, and 61
    lsls r0, r0, #13
    lsls r1, r1, #13                @ r1: 8192 times itself
    adds r2, r2, r0
    adds r2, #61
    movs r0, #118                   @ the mix takes the signed halfword at +118
    ldrsh r0, [r7, r0]
    adds r3, r3, r0
    adds r1, r1, r3                 @ r1 plus the mix at +6
    at      0x0800eff2
    strh r1, [r7, #6]
    at      0x0800eff4
    adds r6, #1
    at      0x0800eff6
    cmp r6, #239
    at      0x0800eff8
    bgt 0x0800effc
    at      0x0800effa
    b 0x0800ee9c
    at      0x0800effc
    pop {r3}
    at      0x0800effe
    mov r8, r3
    at      0x0800f000
    pop {r4-r7}
    at      0x0800f002
    pop {r0}
    at      0x0800f004
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing

    ends_at 0x0800f008
