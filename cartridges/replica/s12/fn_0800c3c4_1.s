@ Forward branches only: two stretches of like shape, each with a call of
@ 0x0801604c that five of its six branches pass over, then two calls of
@ 0x08014614 on every road and two more that two EQ tests can cut off.
@ Saves r4-r7, lr and r8-r10 and keeps one local word. Its one argument is
@ r0, the pass of 0x0800bbd4's loop (the loop's calls set nothing else).

    .include "replica.inc"
    routine fn_0800c3c4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800c3c4
    push {r4-r7, lr}
    at      0x0800c3c6
    mov r7, r10
    at      0x0800c3c8
    mov r6, r9
    at      0x0800c3ca
    mov r5, r8
    at      0x0800c3cc
    push {r5-r7}
    at      0x0800c3ce
    sub sp, #4
    adds r5, r0, r0                 @ r5: the step, twice the pass (r0, the one argument)
    at      0x0800c3d2
    ldr_lit r7, 0x0800c720          @ r7: the record, for the whole routine
    adds r3, r7, #0                 @ r3: the record again, for the halfword fields
    lsls r6, r0, #21                @ r6: low eleven bits of the pass, at the top
    lsls r4, r5, #9                 @ r4: the step in 1/512 units
    ldr r2, [r7, #0]                @ the record's limit
    cmp r5, r2
    ble 0x0800c3e4
    str r5, [r7, #40]               @ a step above the limit is kept
    adds r0, #90                    @ and the position biased
    ldrh r1, [r3, #54]
    ldrh r2, [r7, #38]
    muls r1, r2                     @ width times height
    ldr r2, [r7, #104]
    cmp r2, r1
    ble 0x0800c3f4
    strh r1, [r7, #62]              @ the area, when the capacity exceeds it
    adds r1, r0, #0                 @ r1: the position then, else the area
    ldr r2, [r3, #52]
    str r4, [r7, #52]               @ the scaled step replaces the old one
    ldrh r3, [r7, #36]
    adds r0, r2, r3                 @ old step plus the base offset
    mov r8, r6                      @ r8: the low bits of the pass, kept for the third part
    ldr r5, [r7, #8]                @ r5: the flags word
    adds r0, r0, r1
    at      0x0800c402
    cmp r0, #4
    at      0x0800c404
    beq 0x0800c48a
    ands r5, r4                     @ flags that the scaled step has
    adds r4, r4, r5
    movs r3, #75                    @ r3: the scale factor
    movs r1, #6                     @ r1: the lower bound of the sum
    lsls r2, r5, #18
    adds r4, r4, r2                 @ the step takes the flags it shares
    adds r6, #108
    movs r2, #70                    @ r2: the mask of the size bits
    at      0x0800c416
    cmp r5, #4
    at      0x0800c418
    ble 0x0800c41c
    adds r4, #24
    cmp r0, r1
    ble 0x0800c424
    adds r0, r4, r0
    movs r5, #26
    adds r5, r5, r6
    asrs r4, r4, #8
    adds r1, r0, #0                 @ r1: the sum, kept while r0 is tested
    ands r2, r5
    adds r4, r4, r2
    at      0x0800c42e
    cmp r0, #6
    at      0x0800c430
    bge 0x0800c48a
    lsls r2, r1, #5
    adds r2, r2, r1                 @ 33 times the sum
    asrs r2, r2, #3
    lsls r5, r5, #2
    adds r2, #25
    adds r5, r5, r2
    at      0x0800c43e
    cmp r2, #3
    at      0x0800c440
    ble 0x0800c48a
    adds r4, r4, r5
    adds r6, r6, r2
    subs r6, #64
    muls r6, r3                     @ scaled by the factor
    adds r6, #174
    adds r5, #179
    negs r1, r1
    at      0x0800c450
    cmp r4, #7
    at      0x0800c452
    bne 0x0800c48a
    adds r5, r5, r1
    adds r0, r4, r6                 @ r0: the value to post
    adds r1, r1, r0
    adds r6, #147
    at      0x0800c45c
    cmp r5, #4
    at      0x0800c45e
    bne 0x0800c48a
    adds r4, #180
    ands r1, r3                     @ the slot index, at most 75
    at      0x0800c464
    bl 0x0801604c
    adds r6, #92
    lsls r1, r6, #31                @ bit 0 of the sum in r6, clear for an odd r2 (r5 is 4 here)
    movs r0, #104                   @ r0: the bound of the folded sum
    adds r7, r4, r6                 @ r7 is free until the record is loaded again
    at      0x0800c470
    cmp r1, #0
    at      0x0800c472
    bne 0x0800c48a
    ands r7, r0
    lsls r2, r7, #1
    cmp r2, r0
    ble 0x0800c480
    movs r2, #100                   @ clamped
    adds r4, r4, r2
    adds r5, r5, r7
    adds r6, r6, r4
    asrs r4, r4, #6
    adds r5, #106
    adds r6, r6, r5

    @ second stretch: the same walk again, on the folded values
    at      0x0800c48a
    ldr_lit r7, 0x0800c720          @ the record (r7 may have been a temporary)
    cmp r5, r6
    ble 0x0800c494
    lsls r5, r5, #1
    movs r1, #113
    adds r4, #202
    adds r0, r5, r5
    adds r0, r0, r1
    adds r2, r4, r6
    adds r3, r2, r0
    lsls r6, r3, #16
    mov r9, r6                      @ r9: the sum's low half, at the top
    at      0x0800c4a2
    cmp r2, #7
    at      0x0800c4a4
    beq 0x0800c52a
    movs r1, #65                    @ r1: the mask of the odd bits kept
    ands r1, r3
    adds r5, r5, r1
    adds r3, r3, r5
    adds r0, r0, r3
    adds r6, r6, r0
    str r6, [r7, #116]              @ the folded value
    adds r2, r2, r4
    adds r1, r1, r2
    at      0x0800c4b8
    cmp r1, #2
    at      0x0800c4ba
    bge 0x0800c4be
    movs r4, #64
    adds r2, r1, r1
    asrs r7, r2, #28                @ r7: the top nibble, signed
    adds r4, r5, r4
    mov r0, r9                      @ r0: the low half again
    adds r1, r6, r3
    mov r12, r1
    ands r1, r3
    adds r6, r6, r7
    adds r6, r6, r2
    at      0x0800c4d0
    cmp r1, #0
    at      0x0800c4d2
    ble 0x0800c52a
    adds r5, r6, r2
    adds r3, r3, r5
    adds r0, r0, r5
    adds r7, r7, r4
    adds r2, r7, r4
    adds r5, r3, r0
    at      0x0800c4e0
    cmp r2, #3
    at      0x0800c4e2
    ble 0x0800c52a
    adds r6, r6, r1
    adds r0, r2, r0                 @ r0: the value to post
    adds r0, #13
    mov r1, r12
    movs r3, #109                   @ r3: the mask of the slot index
    asrs r2, r5, #27
    at      0x0800c4f0
    cmp r2, #6
    at      0x0800c4f2
    bne 0x0800c52a
    adds r6, r6, r1
    lsls r5, r5, #20
    movs r7, #82                    @ r7: the mask applied after the call
    movs r4, #10                    @ r4: the least count
    at      0x0800c4fc
    cmp r0, #5
    at      0x0800c4fe
    bne 0x0800c52a
    mov r1, r12                     @ the sum kept at 0x0800c4c6
    ands r1, r3                     @ the slot index, at most 109
    at      0x0800c504
    bl 0x0801604c
    movs r0, #144
    adds r3, r5, r6
    ands r3, r7
    adds r6, r6, r0
    at      0x0800c510
    cmp r3, #2
    at      0x0800c512
    bne 0x0800c52a
    lsls r0, r6, #2
    cmp r5, r4
    bge 0x0800c51e
    adds r5, r5, r4
    adds r6, r6, r0
    adds r1, r5, r3
    ands r1, r7
    adds r4, r4, r1
    adds r5, r5, r6
    ands r6, r7
    adds r4, r4, r6

    @ third part: the classifications by 0x08014614 (r0 the value, r1 and
    @ r2 the low and high bounds; it answers a class in r0 and distances)
    at      0x0800c52a
    ldr_lit r7, 0x0800c720          @ the record (r7 may have been a temporary)
    mov r12, r4                     @ kept until the fields are read back
    adds r2, r5, r6
    lsls r3, r2, #27                @ r3: low five bits of the sum, at the top
    adds r5, #127
    ands r2, r5
    movs r1, #3
    ands r1, r2                     @ r1: the selector, two bits
    negs r0, r4
    lsls r2, r2, #7
    ands r6, r3
    at      0x0800c540
    cmp r1, #1
    at      0x0800c542
    bne 0x0800c56a
    movs r6, #200                   @ r6: the mask of selector one
    negs r3, r3
    at      0x0800c548
    cmp r0, #4
    at      0x0800c54a
    bne 0x0800c56a
    ands r2, r6
    adds r0, r2, r6
    adds r6, r3, r0
    adds r3, r0, #0                 @ r3: the masked sum, kept
    lsls r4, r2, #1                 @ r4: 256 when the mask left bit 7 of r2 set, else 0
    at      0x0800c556
    cmp r2, #3
    at      0x0800c558
    bge 0x0800c55c
    movs r3, #166                   @ the least sum
    at      0x0800c55c
    cmp r6, #5
    at      0x0800c55e
    ble 0x0800c562
    adds r2, #68
    subs r4, #255                   @ 1 exactly when that bit is set
    at      0x0800c564
    cmp r4, #1
    at      0x0800c566
    beq 0x0800c56a
    movs r4, #234
    cmp r5, r0
    bge 0x0800c572
    mov r6, r8                      @ the value the first stretch kept
    ldr r1, [r7, #92]
    str r6, [r7, #28]
    muls r2, r1
    movs r0, #35
    ldrh r5, [r7, #44]
    subs r4, #252
    asrs r6, r4, #2
    lsls r3, r3, #24
    cmp r3, r2
    ble 0x0800c588
    adds r0, r0, r2
    muls r0, r3
    str r2, [r7, #48]
    at      0x0800c58a
    cmp r0, #5
    at      0x0800c58c
    bge 0x0800c590
    mov r5, r12
    at      0x0800c590
    cmp r6, #4
    at      0x0800c592
    ble 0x0800c596
    strh r5, [r7, #12]

    @ fourth part: the record's fields are read, scaled and combined with
    @ the values above, handed to 0x08014614 as value and bounds (r0, r1,
    @ r2), and the results are stored back into the record; the class that
    @ call answers in r0 is folded in after its first, second and last calls.
    @ r7 and the reloaded local word address the record, and the pool words
    @ name places in its upper part (0x02018240, 0x02018260, 0x02018280) or
    @ hold the bounds, masks and addends. Stores keep off the words the first
    @ block leaves (+40, +52, +62). The loads of the pool in the hole all lie
    @ at or before 0x0800c704; past the LS test, the stretch that jumps over
    @ the pool reads the record through the local word and posts the larger
    @ of the word it reads and r5.
    at      0x0800c596
    str r7, [sp, #0]                @ the local word: the record, for the reloads below
    mov r0, r12
    asrs r5, r0, #5
    at      0x0800c59c
    ldr_lit r0, 0x0800c724
    ldr r6, [r7, #16]
    ldr r1, [r7, #64]
    subs r5, #31
    movs r2, #64
    adds r4, r1, r2
    at      0x0800c5a8
    ldr_lit r2, 0x0800c728
    movs r3, #98
    ldr r1, [r0, #112]
    ldr r0, [r0, #120]
    adds r6, r2, r6
    muls r6, r3
    movs r3, #84
    at      0x0800c5b6
    ldr_lit r2, 0x0800c72c
    lsls r5, r5, #13
    adds r1, r1, r5
    ldrsh r3, [r2, r3]
    adds r0, r0, r6
    negs r3, r3
    adds r2, r4, #0
    adds r4, r0, r3
    ldr r0, [sp, #0]
    movs r5, #102
    adds r3, r0, #0
    ldrh r0, [r3, #26]
    ands r5, r1
    ldr r6, [r7, #24]
    adds r1, r2, r6
    lsls r5, r5, #16
    at      0x0800c5d6
    ldr_lit r2, 0x0800c730
    movs r6, #4
    adds r3, r0, r5
    at      0x0800c5dc
    cmp r1, r0
    at      0x0800c5de
    ble 0x0800c5e4
    ldr r6, [r7, #96]
    ldr r3, [r7, #108]
    strh r0, [r2, #38]
    ldrh r0, [r7, #0]
    muls r3, r5
    at      0x0800c5ea
    cmp r1, r6
    at      0x0800c5ec
    bge 0x0800c5f2
    ldr r2, [r7, #112]
    adds r4, r2, r3
    movs r1, #36
    at      0x0800c5f4
    bl 0x08014614
    asrs r2, r0, #24
    at      0x0800c5fa
    ldr_lit r1, 0x0800c734
    at      0x0800c5fc
    ldr_lit r0, 0x0800c738
    adds r2, r2, r4
    at      0x0800c600
    ldr_lit r5, 0x0800c73c
    ldr r3, [r0, #56]
    adds r2, #152
    lsls r0, r3, #4
    adds r2, r1, r2
    movs r4, #116
    adds r1, r0, r2
    movs r0, #42
    ldr r6, [r7, #4]
    adds r1, #6
    mov r9, r1
    ands r0, r6
    ldr_lit r3, 0x0800c72c
    movs r1, #4
    movs r6, #84
    adds r2, r1, r2
    at      0x0800c620
    cmp r5, r0
    at      0x0800c622
    bge 0x0800c628
    mov r8, r2
    adds r1, r0, r6
    str r1, [r3, #80]
    ldr r3, [r3, #0]
    mov r0, r8
    at      0x0800c62e
    ldr_lit r2, 0x0800c740
    ldr r1, [r7, #96]
    asrs r5, r0, #22
    adds r2, r2, r3
    strh r5, [r7, #12]
    adds r5, r1, r2
    adds r5, #249
    adds r5, #109
    adds r0, r1, #0
    movs r3, #94
    at      0x0800c642
    cmp r3, r5
    at      0x0800c644
    ble 0x0800c64a
    mov r4, r9
    ldr r0, [r7, #4]
    ldr_lit r3, 0x0800c72c
    ldr r5, [r3, #56]
    lsls r6, r5, #25
    adds r4, r4, r6
    ldr_lit r2, 0x0800c72c
    ldrh r2, [r2, #56]
    at      0x0800c656
    bl 0x08014614
    movs r3, #122
    at      0x0800c65c
    ldr_lit r2, 0x0800c734
    ldrsh r5, [r7, r3]
    lsls r6, r0, #16
    at      0x0800c662
    ldr_lit r0, 0x0800c744
    ldr r3, [r0, #56]
    ands r3, r2
    at      0x0800c668
    ldr_lit r1, 0x0800c748
    adds r6, #89
    adds r1, r1, r3
    lsls r5, r5, #8
    lsls r0, r1, #22
    lsls r3, r5, #8
    adds r5, r0, r3
    movs r3, #98
    at      0x0800c678
    cmn r3, r5
    at      0x0800c67a
    bge 0x0800c680
    at      0x0800c67c
    ldr_lit r3, 0x0800c74c
    ldr r4, [r3, #116]
    adds r4, #244
    strh r4, [r7, #18]
    ldr_lit r2, 0x0800c72c
    movs r4, #120
    ldrsh r1, [r2, r4]
    at      0x0800c68a
    ldr_lit r4, 0x0800c74c
    adds r6, #6
    adds r6, r1, r6
    ldr r0, [sp, #0]
    movs r2, #54
    movs r1, #108
    ldr_lit r5, 0x0800c72c
    ldrsh r2, [r0, r2]
    movs r0, #118
    at      0x0800c69c
    cmp r1, r2
    at      0x0800c69e
    ble 0x0800c6a4
    adds r2, r6, #0
    negs r1, r2
    at      0x0800c6a4
    ldr_lit r2, 0x0800c750
    ldrh r6, [r5, #12]
    muls r6, r2
    ands r6, r0
    ldr r2, [r4, #44]
    at      0x0800c6ae
    ldr_lit r0, 0x0800c754
    ands r6, r0
    ldrh r4, [r7, #36]
    asrs r5, r4, #4
    lsls r4, r6, #24
    ldr r6, [r7, #84]
    adds r1, #230
    movs r0, #94
    ldrsh r0, [r7, r0]
    adds r1, r1, r4
    str r5, [r7, #100]
    at      0x0800c6c4
    cmp r1, r0
    at      0x0800c6c6
    ble 0x0800c6cc
    movs r4, #66
    movs r1, #120
    ldr_lit r5, 0x0800c72c
    at      0x0800c6ce
    cmp r1, #3
    at      0x0800c6d0
    beq 0x0800c6d4
    at      0x0800c6d2
    b 0x0800c7fe
    str r1, [r7, #64]
    movs r1, #66
    ldrsh r1, [r5, r1]
    at      0x0800c6da
    cmp r4, #0                      @ the masked product's bit 5, moved to bit 29, clear?
    at      0x0800c6dc
    beq 0x0800c6e0
    at      0x0800c6de
    b 0x0800c7fe
    ldr r1, [r5, #48]
    ldr r0, [sp, #0]
    at      0x0800c6e4
    ldr_lit r4, 0x0800c758
    movs r3, #40
    subs r6, #73
    adds r2, #151
    strh r3, [r0, #30]
    asrs r6, r6, #17
    ldr r0, [r5, #100]
    ldrh r5, [r7, #4]
    at      0x0800c6f4
    bl 0x08014614
    ldr r1, [sp, #0]
    movs r2, #62
    ldrsh r2, [r1, r2]
    at      0x0800c6fe
    ldr_lit r3, 0x0800c734
    adds r3, r3, r2                 @ the bound: 240 past the area halfword
    at      0x0800c702
    ldr_lit r1, 0x0800c72c          @ r1: the upper part, where the word to post lies
    at      0x0800c704
    ldr_lit r2, 0x0800c744
    lsls r0, r0, #8                 @ the class just answered, in 256ths
    adds r5, r4, r5
    at      0x0800c70a
    cmp r0, r3
    at      0x0800c70c
    bls 0x0800c766
    ldr r0, [r1, #100]              @ r0: the word to post, at least r5
    ldr r3, [sp, #0]                @ r1 and r3: the record, for the loads past the hole
    ldr r1, [sp, #0]
    at      0x0800c714
    cmp r0, r5
    at      0x0800c716
    bge 0x0800c71a
    adds r0, r5, #0                 @ raised to r5
    at      0x0800c71a
    cmp r6, r5
    at      0x0800c71c
    b 0x0800c75c
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800c720
    .word   0x02018200
    at      0x0800c724
    .word   0x02018260
    at      0x0800c728
    .word   0x0000012c
    at      0x0800c72c
    .word   0x02018240
    at      0x0800c730
    .word   0x02018260
    at      0x0800c734
    .word   0x000000f0
    at      0x0800c738
    .word   0x02018280
    at      0x0800c73c
    .word   0x00000020                 @ the bound the masked word at +4 is held to
    at      0x0800c740
    .word   0x0000012c
    at      0x0800c744
    .word   0x02018280
    at      0x0800c748
    .word   0x000007ff
    at      0x0800c74c
    .word   0x02018240
    at      0x0800c750
    .word   0x000000a0
    at      0x0800c754
    .word   0x0000012c
    at      0x0800c758
    .word   0x000000f0

    @ reached only by the branch at 0x0800c71c
    at      0x0800c75c
    ble 0x0800c760
    at      0x0800c75e
    ldr r5, [r1, #24]
    ldr r6, [r3, #40]
    str r6, [r7, #76]
    at      0x0800c764
    b 0x0800c778
    at      0x0800c766
    movs r1, #108
    ldrsh r5, [r2, r1]
    lsls r2, r5, #13
    ldr r1, [sp, #0]
    movs r5, #48
    ldrh r0, [r1, #62]
    at      0x0800c772
    cmp r6, r2
    at      0x0800c774
    ble 0x0800c77a
    adds r0, #188
    at      0x0800c778
    ldr r1, [sp, #0]
    at      0x0800c77a
    ldr_lit r6, 0x0800c830
    ldr r2, [r1, #4]
    ldr r4, [r6, #120]
    ldrh r1, [r6, #4]
    str r2, [r7, #36]
    at      0x0800c784
    ldr_lit r6, 0x0800c834
    str r1, [r7, #100]
    at      0x0800c788
    ldr_lit r2, 0x0800c838
    str r5, [r2, #120]
    at      0x0800c78c
    cmp r6, r4
    at      0x0800c78e
    ble 0x0800c794
    movs r5, #126
    ldrsh r6, [r2, r5]
    at      0x0800c794
    ldr_lit r1, 0x0800c83c
    str r6, [r1, #88]
    movs r6, #76
    ldr r2, [r7, #100]
    ldrsh r4, [r1, r6]
    adds r2, r2, r4
    adds r4, r2, r6
    strh r4, [r7, #44]
    ldrsh r1, [r7, r6]
    movs r6, #22
    at      0x0800c7a8
    bl 0x08014614
    movs r3, #22
    ldrsh r5, [r7, r3]
    ldrsh r2, [r7, r3]
    ldrsh r1, [r7, r6]
    at      0x0800c7b4
    ldr_lit r6, 0x0800c840
    lsls r4, r0, #17
    movs r0, #30
    adds r2, #252
    ldrsh r0, [r6, r0]
    strh r2, [r6, #0]
    movs r2, #100
    ldr r6, [sp, #0]
    ldrsh r2, [r7, r2]
    str r1, [r7, #24]
    strh r3, [r6, #34]
    movs r3, #118
    adds r5, r4, r5
    ldrsh r3, [r7, r3]
    adds r4, r3, r5
    movs r3, #112
    ldrsh r5, [r6, r3]
    movs r3, #72
    ldrsh r6, [r7, r3]
    movs r3, #30
    adds r0, r0, r2
    asrs r2, r5, #13
    movs r5, #66
    ldrsh r5, [r7, r5]
    ldrsh r3, [r7, r3]
    movs r1, #46
    ldrsh r1, [r7, r1]
    at      0x0800c7ea
    cmn r6, r1
    at      0x0800c7ec
    bge 0x0800c7f2
    adds r1, r5, #0
    movs r6, #122
    movs r5, #110
    str r3, [r7, #84]
    ldrsh r5, [r7, r5]
    muls r5, r6
    at      0x0800c7fa
    cmp r5, r4
    at      0x0800c7fc
    bge 0x0800c802
    at      0x0800c7fe
    movs r4, #46
    at      0x0800c800
    cmp r2, r0
    at      0x0800c802
    bne 0x0800c820
    at      0x0800c804
    ldr_lit r0, 0x0800c830
    at      0x0800c806
    ldr_lit r5, 0x0800c838
    movs r2, #60
    ldrsh r2, [r0, r2]
    adds r1, #233
    at      0x0800c80e
    ldr_lit r0, 0x0800c844
    strh r4, [r5, #16]
    at      0x0800c812
    ldr_lit r5, 0x0800c848
    muls r2, r5
    ldr_lit r4, 0x0800c84c
    adds r5, r2, r4
    at      0x0800c81a
    ldr_lit r6, 0x0800c834
    adds r2, r5, r6
    strh r2, [r0, #46]              @ the product, plus 0x1e0 and 0x5a

    @ epilogue
    at      0x0800c820
    add sp, #4
    at      0x0800c822
    pop {r3-r5}
    at      0x0800c824
    mov r8, r3
    at      0x0800c826
    mov r9, r4
    at      0x0800c828
    mov r10, r5
    at      0x0800c82a
    pop {r4-r7}
    at      0x0800c82c
    pop {r0}
    at      0x0800c82e
    bx r0
    at      0x0800c830
    .word   0x02018280
    at      0x0800c834
    .word   0x0000005a
    at      0x0800c838
    .word   0x02018280
    at      0x0800c83c
    .word   0x02018240
    at      0x0800c840
    .word   0x02018260
    at      0x0800c844
    .word   0x02018280
    at      0x0800c848
    .word   0x000000f0
    at      0x0800c84c
    .word   0x000001e0

    ends_at 0x0800c850
