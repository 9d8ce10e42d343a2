@ Two calls of 0x08002854, each guarded by three branches to its own return
@ address; that routine runs on into the next function and returns here only
@ through the dispatcher. Saves r4-r7, lr, r8 and r9 (r10 is not touched).
@ It mixes its one argument (r0, the pass of 0x0800bbd4's loop: the loop's
@ calls set nothing else) and the words of its record (the pool's word) into
@ the record; the first call's guards test the level (the word at +72 plus
@ the halfword at +12, less 175), the second call's the values kept in
@ r4-r6, which the first call leaves as they were.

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
    asrs r5, r0, #1                 @ r5: half the pass (r0, the one argument)
    at      0x0800c85a
    ldr_lit r7, 0x0800c938          @ r7: the record
    ldr r1, [r7, #68]               @ r0: the level, the pass plus the word at +68
    adds r0, r0, r1
    ldr_lit r3, 0x0800c93c          @ r3: the pool's weight plus half the pass
    adds r3, r3, r5
    ldr r2, [r7, #72]               @ r2: the word at +72 times 45
    movs r1, #45
    muls r2, r1
    ldr_lit r6, 0x0800c940          @ r6: the pool's byte mask
    adds r4, r3, r2                 @ r4: the sum of the two
    ldr_lit r1, 0x0800c944          @ r8: the pool's bias, kept over the first call
    asrs r5, r4, #2                 @ r5: a quarter of the sum
    mov r8, r1
    ldr_lit r2, 0x0800c948          @ r2: the record's second half
    adds r1, r5, #0                 @ r1: the quarter, under the masked sum
    ands r6, r4                     @ (r6: the sum under the mask)
    ands r1, r6
    at      0x0800c87c
    cmp r0, #1                      @ or, for a level from 1 on, the second half's
    at      0x0800c87e
    blt 0x0800c882                  @ word at +108
    ldr r1, [r2, #108]
    adds r6, #31                    @ the masked sum plus 31 at +28, 138 at +12
    str r6, [r7, #28]
    movs r5, #138
    str r5, [r7, #12]
    ldr_lit r0, 0x0800c94c          @ r4: the key, the signed halfword at the pool's offset
    movs r5, #3                     @ r5: three
    ldrsh r4, [r7, r0]
    adds r1, r1, r5                 @ r1: three more
    mov r12, r1
    ldr r6, [r7, #104]              @ r6: the word at +104
    lsls r3, r3, #23                @ the weight's low nine bits, at the top, at +84
    str r3, [r7, #84]
    mov r1, r12
    ldr r5, [r7, #84]
    ldr r0, [r7, #124]              @ r0: the word at +124
    movs r2, #48                    @ the halfword at +18 is the signed one at +48
    ldrsh r2, [r7, r2]
    strh r2, [r7, #18]
    str r5, [r7, #52]               @ the weight's bits again at +52
    ldr_lit r5, 0x0800c950          @ r5: the record through the pool again,
    adds r2, r5, #0
    ldr r5, [r2, #88]               @ its word at +88
    movs r2, #12                    @ r2: the signed halfword at +12 (138)
    ldrsh r2, [r7, r2]
    ldr r3, [r7, #4]                @ r3: the word at +4
    movs r1, #26                    @ r1: the signed halfword at +26
    ldrsh r1, [r7, r1]
    at      0x0800c8b8
    cmp r1, r4                      @ below the key: r6 takes the words at +4 and +88,
    at      0x0800c8ba
    bge 0x0800c8c0
    adds r6, r5, r3
    movs r4, #106                   @ and r4 106 (else r4 keeps the key)
    mov r9, r12                     @ r9: r1 plus three
    ldrh r5, [r7, #14]              @ r3: the word at +24 plus the halfword at +14
    ldr r3, [r7, #24]
    ldr r1, [r7, #100]              @ r1: the word at +100
    strh r0, [r7, #8]               @ the word at +124's low half at +8
    adds r3, r3, r5
    add r3, r8                      @ plus the bias
    ldr r5, [r7, #92]               @ r5: the word at +92
    ldr r0, [r7, #72]               @ r0: the word at +72 plus the halfword at +12
    adds r0, r0, r2
    movs r2, #18
    str r4, [r7, #84]               @ +84: 106, or the key when not below it
    subs r0, #175                   @ r0: 175 less: the level of the guards
    ldr r4, [r7, #40]
    adds r4, r4, r2                 @ r4: the word at +40 plus 18
    adds r2, r5, r1
    mov r1, r8
    adds r6, r6, r1                 @ r6: plus the bias
    adds r2, r2, r3
    str r2, [r7, #60]               @ the words at +100, +92 and +24, the halfword at +14 and the bias, at +60
    at      0x0800c8e8
    cmp r0, #3                      @ three guards of the first call: a level above 3,
    at      0x0800c8ea
    ble 0x0800c918
    movs r2, #128                   @ (r2: 128, r4: the level added)
    adds r4, r4, r0
    at      0x0800c8f0
    cmp r0, #6                      @ of exactly 6,
    at      0x0800c8f2
    bne 0x0800c918
    at      0x0800c8f4
    ldr_lit r1, 0x0800c954          @ r1: the pool's step
    adds r0, r5, r0                 @ and the word at +92 plus 6 equal to 2
    adds r3, r1, r5
    at      0x0800c8fa
    cmp r0, #2
    at      0x0800c8fc
    bne 0x0800c918
    at      0x0800c8fe
    ldr_lit r1, 0x0800c958          @ then the record's third quarter takes a mix
    lsls r3, r3, #28
    adds r4, r4, r1
    ldr_lit r6, 0x0800c95c
    muls r6, r3
    ands r6, r4
    adds r3, r4, r3
    adds r2, r4, r2                 @ r9: the mix plus 128, kept over the call
    mov r9, r2
    adds r5, r5, r3
    at      0x0800c912
    movs r0, #1
    at      0x0800c914
    bl 0x08002854

    @ return address of the first call, and where its three guards lead
    at      0x0800c918
    cmp r5, #6
    at      0x0800c91a
    bge 0x0800c996
    at      0x0800c91c
    ldr_lit r0, 0x0800c960
    at      0x0800c91e
    cmp r6, #1
    at      0x0800c920
    bne 0x0800c97c
    at      0x0800c922
    ldr_lit r1, 0x0800c954          @ r6: the pool's weight plus 180 and the step
    adds r0, #180
    adds r6, r0, r1
    at      0x0800c928
    cmp r4, #4
    at      0x0800c92a
    bne 0x0800c97c
    at      0x0800c92c
    cmp r5, #1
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
    .word   0x02018380              @ the record's second half
    at      0x0800c94c
    .word   0x00000040              @ the key's offset in the record
    at      0x0800c950
    .word   0x02018300              @ the record, through the pool again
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
    ldr_lit r1, 0x0800c9b0          @ r1: the pool's word, r2: the bias plus it
    mov r2, r8
    adds r2, r2, r1
    at      0x0800c96a
    mov r9, r2                      @ r9: the arm's r2, for the end
    subs r5, #59                    @ r5: 59 less
    mov r12, r1
    muls r0, r6                     @ r0: the weight times r6
    muls r6, r6                     @ r6: a sixteenth of its square
    asrs r6, r6, #4
    at      0x0800c976
    ldr_lit r1, 0x0800c9b4          @ r4: the pool's word
    movs r1, #0
    adds r4, r1, #0
    at      0x0800c97c
    adds r4, r0, r4                 @ the guards of the second call: r0 equal to r6,
    adds r5, r4, r5                 @ and r5 (r4 and r5 plus r0) equal to the pool's word
    at      0x0800c980
    cmp r0, r6
    at      0x0800c982
    bne 0x0800c996
    at      0x0800c984
    ldr_lit r1, 0x0800c9b8
    muls r4, r0
    mov r2, r9                      @ r2 of the second call: the value kept in r9
    at      0x0800c98a
    cmp r5, r1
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
    ldr_lit r2, 0x0800c9c0
    lsls r3, r2, #14                @ the pool's word at the top, times the value
    mov r1, r9                      @ kept in r9, plus 17 and r4: the word at +120
    muls r3, r1
    adds r3, #17
    adds r0, r3, r4
    str r0, [r7, #120]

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
