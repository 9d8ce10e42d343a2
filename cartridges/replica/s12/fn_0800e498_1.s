@ Dispatches through a guest jump table of 94 words on its argument minus 36
@ (arguments 36 to 129; any other value, or the two tests before, lead to the
@ epilogue). Each of the nine target blocks has two arms: calls of
@ 0x08014250, 0x08012600 and the near twins 0x0800ec70 / 0x0800eccc, and two
@ stores to addresses from its pool. Frame push {r4-r7, lr}, return by
@ pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800e498_1
    .balign 4                       @ PC-relative loads need a word-aligned section


    @ entry part: two tests, then the guest jump table
    at      0x0800e498
    push {r4-r7, lr}
    at      0x0800e49a
    adds r6, r0, #0
    at      0x0800e49c
    ldr_lit r7, 0x0800e4d8
    at      0x0800e49e
    ldr_lit r4, 0x0800e4dc
    subs r2, #16
    lsls r3, r2, #19
    adds r3, r2, r0

    @ an argument of 0 or 1 goes straight to the epilogue
    at      0x0800e4a6
    cmp r6, #0
    at      0x0800e4a8
    bne 0x0800e4ac
    at      0x0800e4aa
    b 0x0800ec48
    ldr r5, [r7, #4]
    strh r7, [r7, #26]
    subs r1, #22
    adds r3, r7, r3
    strh r2, [r7, #46]
    strh r5, [r7, #4]
    asrs r0, r1, #16
    subs r3, #116
    adds r3, r2, r3
    ldr r0, [r7, #8]
    adds r0, r5, r0
    ldr r1, [r7, #124]
    subs r0, #52
    ble 0x0800e4ca
    adds r0, r1, r3
    asrs r1, r2, #25
    ldr r1, [r7, #36]
    asrs r3, r1, #24
    at      0x0800e4d0
    cmp r0, #7
    at      0x0800e4d2
    bne 0x0800e4e0
    at      0x0800e4d4
    b 0x0800e4f0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e4d8
    .word   0x02019600
    at      0x0800e4dc
    .word   0x02019680

    @ reached only by the NE branch above
    at      0x0800e4e0
    adds r1, #168
    adds r3, r5, r1
    adds r1, r5, r1
    subs r5, #63
    lsls r2, r0, #31
    adds r0, r3, r0
    adds r2, #98
    adds r3, r2, r3
    lsls r1, r5, #21
    asrs r5, r0, #28
    at      0x0800e4f4
    cmp r6, #1
    at      0x0800e4f6
    bne 0x0800e4fa
    at      0x0800e4f8
    b 0x0800ec48

    @ guest jump table: index r6 - 36, 94 entries
    at      0x0800e4fa
    adds r0, r6, #0
    at      0x0800e4fc
    subs r0, #36
    at      0x0800e4fe
    cmp r0, #93
    at      0x0800e500
    bls 0x0800e504
    at      0x0800e502
    b 0x0800ec48
    at      0x0800e504
    lsls r0, r0, #2
    at      0x0800e506
    ldr_lit r1, 0x0800e510
    at      0x0800e508
    adds r0, r0, r1
    at      0x0800e50a
    ldr r0, [r0, #0]
    at      0x0800e50c
    mov r15, r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e510
    .word   0x0800e514
    at      0x0800e514
    .word   0x0800e68c
    at      0x0800e518
    .word   0x0800e749
    at      0x0800e51c
    .word   0x0800e804
    at      0x0800e520
    .word   0x0800e8c1
    at      0x0800e524
    .word   0x0800e960
    at      0x0800e528
    .word   0x0800ea01
    at      0x0800e52c
    .word   0x0800eaa0
    at      0x0800e530
    .word   0x0800eb25
    at      0x0800e534
    .word   0x0800eba4
    at      0x0800e538
    .word   0x0800e68d
    at      0x0800e53c
    .word   0x0800e748
    at      0x0800e540
    .word   0x0800e805
    at      0x0800e544
    .word   0x0800e8c0
    at      0x0800e548
    .word   0x0800e961
    at      0x0800e54c
    .word   0x0800ea00
    at      0x0800e550
    .word   0x0800eaa1
    at      0x0800e554
    .word   0x0800eb24
    at      0x0800e558
    .word   0x0800eba5
    at      0x0800e55c
    .word   0x0800e68c
    at      0x0800e560
    .word   0x0800e749
    at      0x0800e564
    .word   0x0800e804
    at      0x0800e568
    .word   0x0800e8c1
    at      0x0800e56c
    .word   0x0800e960
    at      0x0800e570
    .word   0x0800ea01
    at      0x0800e574
    .word   0x0800eaa0
    at      0x0800e578
    .word   0x0800eb25
    at      0x0800e57c
    .word   0x0800eba4
    at      0x0800e580
    .word   0x0800e68d
    at      0x0800e584
    .word   0x0800e748
    at      0x0800e588
    .word   0x0800e805
    at      0x0800e58c
    .word   0x0800e8c0
    at      0x0800e590
    .word   0x0800e961
    at      0x0800e594
    .word   0x0800ea00
    at      0x0800e598
    .word   0x0800eaa1
    at      0x0800e59c
    .word   0x0800eb24
    at      0x0800e5a0
    .word   0x0800eba5
    at      0x0800e5a4
    .word   0x0800e68c
    at      0x0800e5a8
    .word   0x0800e749
    at      0x0800e5ac
    .word   0x0800e804
    at      0x0800e5b0
    .word   0x0800e8c1
    at      0x0800e5b4
    .word   0x0800e960
    at      0x0800e5b8
    .word   0x0800ea01
    at      0x0800e5bc
    .word   0x0800eaa0
    at      0x0800e5c0
    .word   0x0800eb25
    at      0x0800e5c4
    .word   0x0800eba4
    at      0x0800e5c8
    .word   0x0800e68d
    at      0x0800e5cc
    .word   0x0800e748
    at      0x0800e5d0
    .word   0x0800e805
    at      0x0800e5d4
    .word   0x0800e8c0
    at      0x0800e5d8
    .word   0x0800e961
    at      0x0800e5dc
    .word   0x0800ea00
    at      0x0800e5e0
    .word   0x0800eaa1
    at      0x0800e5e4
    .word   0x0800eb24
    at      0x0800e5e8
    .word   0x0800eba5
    at      0x0800e5ec
    .word   0x0800e68c
    at      0x0800e5f0
    .word   0x0800e749
    at      0x0800e5f4
    .word   0x0800e804
    at      0x0800e5f8
    .word   0x0800e8c1
    at      0x0800e5fc
    .word   0x0800e960
    at      0x0800e600
    .word   0x0800ea01
    at      0x0800e604
    .word   0x0800eaa0
    at      0x0800e608
    .word   0x0800eb25
    at      0x0800e60c
    .word   0x0800eba4
    at      0x0800e610
    .word   0x0800e68d
    at      0x0800e614
    .word   0x0800e748
    at      0x0800e618
    .word   0x0800e805
    at      0x0800e61c
    .word   0x0800e8c0
    at      0x0800e620
    .word   0x0800e961
    at      0x0800e624
    .word   0x0800ea00
    at      0x0800e628
    .word   0x0800eaa1
    at      0x0800e62c
    .word   0x0800eb24
    at      0x0800e630
    .word   0x0800eba5
    at      0x0800e634
    .word   0x0800e68c
    at      0x0800e638
    .word   0x0800e749
    at      0x0800e63c
    .word   0x0800e804
    at      0x0800e640
    .word   0x0800e8c1
    at      0x0800e644
    .word   0x0800e960
    at      0x0800e648
    .word   0x0800ea01
    at      0x0800e64c
    .word   0x0800eaa0
    at      0x0800e650
    .word   0x0800eb25
    at      0x0800e654
    .word   0x0800eba4
    at      0x0800e658
    .word   0x0800e68d
    at      0x0800e65c
    .word   0x0800e748
    at      0x0800e660
    .word   0x0800e805
    at      0x0800e664
    .word   0x0800e8c0
    at      0x0800e668
    .word   0x0800e961
    at      0x0800e66c
    .word   0x0800ea00
    at      0x0800e670
    .word   0x0800eaa1
    at      0x0800e674
    .word   0x0800eb24
    at      0x0800e678
    .word   0x0800eba5
    at      0x0800e67c
    .word   0x0800e68c
    at      0x0800e680
    .word   0x0800e749
    at      0x0800e684
    .word   0x0800e804
    at      0x0800e688
    .word   0x0800e8c1

    @ target block 1: first arm, second test, second arm
    at      0x0800e68c
    adds r3, #235
    at      0x0800e68e
    cmp r0, #5
    at      0x0800e690
    bgt 0x0800e6dc
    ldr_lit r0, 0x0800e72c
    ldr_lit r5, 0x0800e730
    ldrh r0, [r7, #60]
    movs r5, #30
    ldrsh r3, [r7, r5]
    movs r3, #102
    ldrsh r2, [r7, r3]
    ldr_lit r2, 0x0800e734
    movs r3, #60
    ldrsh r2, [r7, r3]
    lsls r2, r3, #14
    ldr_lit r5, 0x0800e738
    ldr_lit r0, 0x0800e73c
    subs r2, #41
    strh r2, [r7, #62]
    ldr_lit r5, 0x0800e740
    adds r5, r0, r0
    adds r0, r2, r1
    str r0, [r7, #52]
    cmp r2, #2
    ble 0x0800e6be
    subs r3, #211
    adds r5, r2, r2
    adds r3, r3, r1
    movs r2, #58
    ldrsh r5, [r7, r2]
    subs r5, #159
    adds r5, r2, r3
    ldr_lit r3, 0x0800e744
    strh r0, [r7, #58]
    ldr r1, [r7, #40]
    at      0x0800e6d0
    bl 0x08014250
    at      0x0800e6d4
    ldr_lit r0, 0x0800e72c
    at      0x0800e6d6
    str r6, [r0, #0]
    at      0x0800e6d8
    ldr_lit r0, 0x0800e730
    at      0x0800e6da
    str r4, [r0, #0]
    at      0x0800e6dc
    cmp r1, #4
    at      0x0800e6de
    bne 0x0800e6e2
    at      0x0800e6e0
    b 0x0800ec48
    ldr_lit r0, 0x0800e734
    adds r3, #137
    ldr_lit r0, 0x0800e738
    movs r0, #78
    ldrsh r5, [r7, r0]
    subs r1, #209
    subs r0, #240
    ldr r5, [r7, #88]
    cmp r0, #4
    lsls r1, r5, #15
    ldr_lit r0, 0x0800e73c
    movs r2, #44
    ldrsh r5, [r7, r2]
    ldr r3, [r7, #32]
    ldr_lit r3, 0x0800e740
    asrs r1, r1, #24
    ldrb r0, [r7, #27]
    movs r1, #219
    movs r1, #102
    ldrsh r3, [r7, r1]
    ldr r5, [r7, #104]
    adds r3, #178
    strh r3, [r7, #26]
    adds r1, r7, r2
    ldr r1, [r7, #88]
    strh r0, [r7, #54]
    adds r0, r5, r5
    movs r5, #182
    adds r2, r1, r1
    adds r1, r5, r1
    ldr_lit r0, 0x0800e744
    adds r5, r5, r0
    ldr_lit r0, 0x0800e72c
    at      0x0800e724
    bl 0x08014250
    at      0x0800e728
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e72c
    .word   0x02019680
    at      0x0800e730
    .word   0x02019684
    at      0x0800e734
    .word   0x02019688
    at      0x0800e738
    .word   0x0201968c
    at      0x0800e73c
    .word   0x02019690
    at      0x0800e740
    .word   0x02019694
    at      0x0800e744
    .word   0x02019698

    @ target block 2: first arm, second test, second arm
    at      0x0800e748
    lsls r0, r2, #8
    at      0x0800e74a
    cmp r0, #4
    at      0x0800e74c
    ble 0x0800e798
    lsls r3, r7, #11
    ldr_lit r5, 0x0800e7e8
    ldrh r3, [r7, #18]
    asrs r5, r3, #11
    asrs r3, r7, #18
    ldr r0, [r7, #16]
    ldr_lit r2, 0x0800e7ec
    ldr_lit r0, 0x0800e7f0
    lsls r3, r5, #3
    movs r0, #106
    ldrsh r1, [r7, r0]
    lsls r5, r3, #16
    ldrb r5, [r7, #26]
    movs r2, #112
    ldrsh r1, [r7, r2]
    lsls r0, r5, #19
    ldr_lit r5, 0x0800e7f4
    ldr r0, [r7, #96]
    movs r3, #26
    ldrsh r5, [r7, r3]
    ldrb r3, [r7, #7]
    strh r5, [r7, #18]
    movs r1, #114
    ldrsh r3, [r7, r1]
    ldr_lit r2, 0x0800e7f8
    ldr_lit r0, 0x0800e7fc
    adds r0, r3, r5
    adds r1, r7, r5
    adds r0, r3, r0
    lsls r1, r0, #8
    ldr_lit r5, 0x0800e800
    at      0x0800e78c
    bl 0x08014250
    at      0x0800e790
    ldr_lit r0, 0x0800e7e8
    at      0x0800e792
    str r6, [r0, #0]
    at      0x0800e794
    ldr_lit r0, 0x0800e7ec
    at      0x0800e796
    str r4, [r0, #0]
    at      0x0800e798
    cmp r3, #2
    at      0x0800e79a
    bne 0x0800e79e
    at      0x0800e79c
    b 0x0800ec48
    cmp r5, #5
    beq 0x0800e7a4
    ldr_lit r3, 0x0800e7f0
    ldrh r1, [r7, #46]
    adds r0, r2, r3
    movs r5, #58
    ldrsh r3, [r7, r5]
    ldr_lit r2, 0x0800e7f4
    lsls r5, r0, #16
    movs r1, #239
    ldr_lit r0, 0x0800e7f8
    movs r0, #78
    ldrsh r2, [r7, r0]
    ldr r5, [r7, #68]
    ldr_lit r0, 0x0800e7fc
    ldr r0, [r7, #72]
    ldr r0, [r7, #108]
    adds r3, r3, r0
    adds r2, r3, r5
    strh r7, [r7, #18]
    movs r0, #105
    ldr_lit r0, 0x0800e800
    lsls r0, r0, #15
    strh r2, [r7, #42]
    adds r2, #80
    ldr_lit r2, 0x0800e7e8
    adds r2, r3, r0
    lsls r1, r0, #10
    adds r2, r7, r3
    subs r2, #248
    movs r5, #12
    ldrsh r0, [r7, r5]
    ldrb r0, [r7, #15]
    at      0x0800e7e0
    bl 0x08014250
    at      0x0800e7e4
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e7e8
    .word   0x020196a0
    at      0x0800e7ec
    .word   0x020196a4
    at      0x0800e7f0
    .word   0x020196a8
    at      0x0800e7f4
    .word   0x020196ac
    at      0x0800e7f8
    .word   0x020196b0
    at      0x0800e7fc
    .word   0x020196b4
    at      0x0800e800
    .word   0x020196b8

    @ target block 3: first arm, second test, second arm
    at      0x0800e804
    subs r2, #211
    at      0x0800e806
    cmp r0, #2
    at      0x0800e808
    bgt 0x0800e854
    lsls r0, r3, #29
    adds r2, r2, r2
    ldr_lit r5, 0x0800e8a4
    ldr_lit r0, 0x0800e8a8
    strh r3, [r7, #54]
    adds r5, r1, r5
    ldr r3, [r7, #76]
    ldr_lit r5, 0x0800e8ac
    adds r5, r3, r2
    movs r5, #92
    ldrsh r0, [r7, r5]
    ldr_lit r0, 0x0800e8b0
    ldr_lit r1, 0x0800e8b4
    movs r1, #90
    ldrsh r5, [r7, r1]
    movs r1, #96
    ldrsh r0, [r7, r1]
    adds r0, #201
    ldr_lit r0, 0x0800e8b8
    movs r5, #96
    ldrsh r2, [r7, r5]
    lsls r3, r2, #12
    adds r2, r5, r1
    ldrb r5, [r7, #20]
    movs r3, #106
    cmp r5, #6
    beq 0x0800e842
    ldrh r3, [r7, #32]
    ldr r5, [r7, #92]
    ldr_lit r0, 0x0800e8bc
    adds r1, r1, r5
    at      0x0800e848
    bl 0x08014250
    at      0x0800e84c
    ldr_lit r0, 0x0800e8a4
    at      0x0800e84e
    str r6, [r0, #0]
    at      0x0800e850
    ldr_lit r0, 0x0800e8a8
    at      0x0800e852
    str r4, [r0, #0]
    at      0x0800e854
    cmp r5, #6
    at      0x0800e856
    bne 0x0800e85a
    at      0x0800e858
    b 0x0800ec48
    movs r1, #60
    ldrsh r5, [r7, r1]
    ldrh r2, [r7, #18]
    ldr_lit r1, 0x0800e8ac
    subs r2, #219
    lsls r2, r7, #10
    movs r5, #126
    ldrsh r0, [r7, r5]
    ldr_lit r5, 0x0800e8b0
    ldr r1, [r7, #12]
    cmp r1, #5
    bgt 0x0800e874
    adds r2, r3, r1
    adds r3, #35
    movs r2, #4
    ldrsh r5, [r7, r2]
    ldr_lit r2, 0x0800e8b4
    ldr_lit r3, 0x0800e8b8
    ldr_lit r5, 0x0800e8bc
    adds r1, r3, r3
    movs r2, #45
    movs r1, #40
    ldrsh r0, [r7, r1]
    ldrb r0, [r7, #3]
    adds r3, r1, r0
    ldrb r3, [r7, #18]
    asrs r5, r3, #27
    lsls r1, r0, #25
    adds r3, r7, r3
    lsls r2, r7, #17
    ldr_lit r0, 0x0800e8a4
    asrs r5, r2, #27
    ldrb r3, [r7, #14]
    at      0x0800e89c
    bl 0x08014250
    at      0x0800e8a0
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e8a4
    .word   0x020196c0
    at      0x0800e8a8
    .word   0x020196c4
    at      0x0800e8ac
    .word   0x020196c8
    at      0x0800e8b0
    .word   0x020196cc
    at      0x0800e8b4
    .word   0x020196d0
    at      0x0800e8b8
    .word   0x020196d4
    at      0x0800e8bc
    .word   0x020196d8

    @ target block 4: first arm, second test, second arm
    at      0x0800e8c0
    adds r1, r1, r5
    at      0x0800e8c2
    cmp r0, #5
    at      0x0800e8c4
    ble 0x0800e904
    adds r5, r1, r3
    adds r0, r0, r1
    ldrb r1, [r7, #21]
    ldr r3, [r7, #112]
    adds r3, r7, r3
    strh r5, [r7, #54]
    ldrh r5, [r7, #56]
    str r5, [r7, #40]
    lsls r3, r3, #21
    movs r0, #98
    ldrsh r3, [r7, r0]
    subs r1, #26
    adds r5, r1, r0
    movs r5, #118
    ldrsh r0, [r7, r5]
    lsls r5, r1, #7
    ldr_lit r5, 0x0800e948
    strh r2, [r7, #44]
    lsls r5, r1, #26
    cmp r3, #2
    bgt 0x0800e8f2
    adds r0, r5, r1
    strh r5, [r7, #58]
    movs r5, #60
    ldrsh r2, [r7, r5]
    at      0x0800e8f8
    bl 0x08014250
    at      0x0800e8fc
    ldr_lit r0, 0x0800e94c
    at      0x0800e8fe
    str r6, [r0, #0]
    at      0x0800e900
    ldr_lit r0, 0x0800e950
    at      0x0800e902
    str r4, [r0, #0]
    at      0x0800e904
    cmp r2, #5
    at      0x0800e906
    bne 0x0800e90a
    at      0x0800e908
    b 0x0800ec48
    movs r2, #38
    ldrsh r1, [r7, r2]
    ldrb r3, [r7, #17]
    ldr_lit r1, 0x0800e954
    ldr_lit r3, 0x0800e958
    adds r0, r1, r1
    adds r3, r1, r0
    ldrb r1, [r7, #29]
    adds r0, r2, r1
    strh r3, [r7, #42]
    lsls r3, r2, #24
    ldr_lit r3, 0x0800e95c
    adds r5, r1, r5
    strh r3, [r7, #2]
    movs r1, #60
    ldrsh r2, [r7, r1]
    cmp r0, #4
    beq 0x0800e930
    ldrb r1, [r7, #16]
    ldrb r1, [r7, #31]
    movs r2, #84
    ldrsh r0, [r7, r2]
    adds r3, r0, r3
    movs r3, #255
    adds r1, #175
    subs r5, #193
    ldr_lit r5, 0x0800e948
    at      0x0800e940
    bl 0x08014250
    at      0x0800e944
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e948
    .word   0x020196e0
    at      0x0800e94c
    .word   0x020196e4
    at      0x0800e950
    .word   0x020196e8
    at      0x0800e954
    .word   0x020196ec
    at      0x0800e958
    .word   0x020196f0
    at      0x0800e95c
    .word   0x020196f4

    @ target block 5: first arm, second test, second arm
    at      0x0800e960
    movs r2, #49
    at      0x0800e962
    cmp r0, #5
    at      0x0800e964
    bgt 0x0800e9a4
    movs r1, #28
    ldrsh r0, [r7, r1]
    adds r3, #122
    subs r0, #37
    ldr r3, [r7, #112]
    movs r2, #124
    ldrsh r3, [r7, r2]
    lsls r3, r3, #1
    adds r5, #140
    str r5, [r7, #80]
    adds r1, r0, r3
    lsls r3, r0, #8
    lsls r2, r5, #12
    lsls r1, r0, #25
    movs r1, #104
    ldrsh r5, [r7, r1]
    ldrh r0, [r7, #60]
    movs r3, #56
    ldrsh r1, [r7, r3]
    adds r2, r7, r2
    ldrh r3, [r7, #38]
    strh r0, [r7, #8]
    asrs r0, r3, #19
    adds r5, r3, r2
    ldr_lit r2, 0x0800e9e8
    at      0x0800e998
    bl 0x08014250
    at      0x0800e99c
    ldr_lit r0, 0x0800e9ec
    at      0x0800e99e
    str r6, [r0, #0]
    at      0x0800e9a0
    ldr_lit r0, 0x0800e9f0
    at      0x0800e9a2
    str r4, [r0, #0]
    at      0x0800e9a4
    cmp r3, #7
    at      0x0800e9a6
    bne 0x0800e9aa
    at      0x0800e9a8
    b 0x0800ec48
    lsls r3, r5, #27
    movs r2, #88
    ldrsh r0, [r7, r2]
    movs r1, #10
    ldrsh r0, [r7, r1]
    ldr_lit r0, 0x0800e9f4
    ldr_lit r0, 0x0800e9f8
    subs r1, #215
    ldrh r5, [r7, #62]
    strh r7, [r7, #0]
    lsls r1, r7, #1
    movs r3, #16
    ldrsh r0, [r7, r3]
    adds r0, r1, r0
    strh r3, [r7, #12]
    adds r1, r7, r5
    adds r5, r3, r5
    strh r5, [r7, #44]
    ldrb r3, [r7, #6]
    ldr_lit r2, 0x0800e9fc
    cmp r3, #4
    beq 0x0800e9d8
    ldrb r0, [r7, #25]
    ldr_lit r5, 0x0800e9e8
    movs r3, #80
    lsls r2, r2, #12
    adds r2, r1, r2
    at      0x0800e9e0
    bl 0x08014250
    at      0x0800e9e4
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e9e8
    .word   0x02019680
    at      0x0800e9ec
    .word   0x02019684
    at      0x0800e9f0
    .word   0x02019688
    at      0x0800e9f4
    .word   0x0201968c
    at      0x0800e9f8
    .word   0x02019690
    at      0x0800e9fc
    .word   0x02019694

    @ target block 6: first arm, second test, second arm
    at      0x0800ea00
    lsls r1, r1, #16
    at      0x0800ea02
    cmp r0, #4
    at      0x0800ea04
    ble 0x0800ea44
    movs r5, #36
    ldrsh r1, [r7, r5]
    movs r1, #42
    ldrsh r5, [r7, r1]
    subs r3, #227
    lsls r5, r7, #8
    strh r1, [r7, #22]
    movs r0, #10
    ldrsh r5, [r7, r0]
    lsls r5, r0, #4
    adds r0, r5, r1
    str r5, [r7, #56]
    str r7, [r7, #32]
    ldrh r0, [r7, #54]
    adds r1, r5, r5
    adds r1, r1, r1
    adds r3, r2, r5
    movs r0, #36
    lsls r5, r5, #15
    movs r5, #110
    ldrsh r0, [r7, r5]
    adds r5, r1, r5
    strh r2, [r7, #40]
    ldr_lit r2, 0x0800ea88
    movs r2, #169
    at      0x0800ea38
    bl 0x08014250
    at      0x0800ea3c
    ldr_lit r0, 0x0800ea8c
    at      0x0800ea3e
    str r6, [r0, #0]
    at      0x0800ea40
    ldr_lit r0, 0x0800ea90
    at      0x0800ea42
    str r4, [r0, #0]
    at      0x0800ea44
    cmp r1, #0
    at      0x0800ea46
    bne 0x0800ea4a
    at      0x0800ea48
    b 0x0800ec48
    strh r2, [r7, #58]
    ldr_lit r3, 0x0800ea94
    asrs r1, r5, #3
    ldr r5, [r7, #44]
    movs r1, #58
    ldr_lit r3, 0x0800ea98
    adds r1, r7, r0
    movs r2, #48
    ldrsh r1, [r7, r2]
    ldr_lit r3, 0x0800ea9c
    strh r7, [r7, #40]
    cmp r0, #4
    bgt 0x0800ea66
    strh r0, [r7, #52]
    ldr_lit r3, 0x0800ea88
    strh r1, [r7, #28]
    lsls r3, r0, #3
    lsls r2, r1, #13
    adds r0, r7, r5
    movs r5, #118
    ldrsh r2, [r7, r5]
    strh r7, [r7, #34]
    movs r2, #172
    lsls r5, r0, #9
    adds r2, r1, r3
    movs r1, #34
    ldrsh r5, [r7, r1]
    at      0x0800ea80
    bl 0x08014250
    at      0x0800ea84
    b 0x0800ec40
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800ea88
    .word   0x020196a0
    at      0x0800ea8c
    .word   0x020196a4
    at      0x0800ea90
    .word   0x020196a8
    at      0x0800ea94
    .word   0x020196ac
    at      0x0800ea98
    .word   0x020196b0
    at      0x0800ea9c
    .word   0x020196b4

    @ target block 7: the twin, 0x08014250 and 0x08012600, then the shared tail
    at      0x0800eaa0
    adds r1, #85
    at      0x0800eaa2
    cmp r0, #1
    at      0x0800eaa4
    beq 0x0800eaf4
    ldr_lit r2, 0x0800eb04
    movs r2, #192
    lsls r2, r2, #5
    at      0x0800eaac
    movs r0, #1
    at      0x0800eaae
    bl 0x0800ec70
    lsls r5, r7, #13
    ldrb r0, [r7, #26]
    adds r1, #24
    adds r2, r0, r2
    ldr_lit r1, 0x0800eb08
    ldrh r0, [r7, #40]
    subs r1, #34
    str r1, [r7, #32]
    ldrh r3, [r7, #24]
    ldr r0, [r7, #80]
    adds r0, r3, r5
    lsls r5, r2, #1
    lsls r5, r3, #19
    ldr_lit r5, 0x0800eb0c
    movs r3, #94
    adds r1, r2, r1
    cmp r0, #4
    ble 0x0800ead8
    ldr r2, [r7, #0]
    movs r1, #96
    ldrsh r5, [r7, r1]
    ldrh r2, [r7, #24]
    at      0x0800eade
    movs r0, #2
    at      0x0800eae0
    bl 0x08014250
    at      0x0800eae4
    movs r0, #0
    at      0x0800eae6
    bl 0x08012600
    at      0x0800eaea
    ldr_lit r0, 0x0800eb10
    at      0x0800eaec
    str r6, [r0, #0]
    at      0x0800eaee
    ldr_lit r0, 0x0800eb14
    at      0x0800eaf0
    str r4, [r0, #0]
    ldr_lit r5, 0x0800eb18
    at      0x0800eaf4
    cmp r2, #5
    at      0x0800eaf6
    beq 0x0800eafa
    at      0x0800eaf8
    b 0x0800ec48
    ldr_lit r0, 0x0800eb1c
    ldr_lit r5, 0x0800eb20
    ldr_lit r2, 0x0800eb04
    at      0x0800eb00
    b 0x0800ec02
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800eb04
    .word   0x020196f0
    at      0x0800eb08
    .word   0x020196f4
    at      0x0800eb0c
    .word   0x020196f8
    at      0x0800eb10
    .word   0x020196fc
    at      0x0800eb14
    .word   0x02019680
    at      0x0800eb18
    .word   0x02019684
    at      0x0800eb1c
    .word   0x02019688
    at      0x0800eb20
    .word   0x0201968c

    @ target block 8
    at      0x0800eb24
    movs r2, #98
    at      0x0800eb26
    cmp r0, #7
    at      0x0800eb28
    beq 0x0800eb78
    ldr_lit r5, 0x0800eb84
    adds r1, #114
    lsls r0, r5, #26
    at      0x0800eb30
    movs r0, #1
    at      0x0800eb32
    bl 0x0800ec70
    ldr_lit r0, 0x0800eb88
    adds r0, r1, r5
    adds r2, r1, r5
    adds r2, #255
    adds r0, r2, r3
    subs r5, #132
    ldrh r1, [r7, #30]
    movs r3, #30
    ldrsh r0, [r7, r3]
    strh r0, [r7, #46]
    lsls r5, r2, #20
    ldrh r3, [r7, #44]
    adds r5, r0, r3
    subs r3, #11
    cmp r0, #2
    bgt 0x0800eb58
    ldrb r1, [r7, #16]
    strh r7, [r7, #2]
    strh r1, [r7, #18]
    ldr_lit r3, 0x0800eb8c
    ldrh r0, [r7, #60]
    adds r5, r2, r2
    at      0x0800eb62
    movs r0, #3
    at      0x0800eb64
    bl 0x08014250
    at      0x0800eb68
    movs r0, #1
    at      0x0800eb6a
    bl 0x08012600
    at      0x0800eb6e
    ldr_lit r0, 0x0800eb90
    at      0x0800eb70
    str r6, [r0, #0]
    at      0x0800eb72
    ldr_lit r0, 0x0800eb94
    at      0x0800eb74
    str r4, [r0, #0]
    ldr_lit r3, 0x0800eb98
    at      0x0800eb78
    cmp r1, #1
    at      0x0800eb7a
    bne 0x0800ec48
    ldr_lit r5, 0x0800eb9c
    ldr_lit r2, 0x0800eba0
    ldr_lit r1, 0x0800eb84
    at      0x0800eb82
    b 0x0800ec02
    at      0x0800eb84
    .word   0x02019698
    at      0x0800eb88
    .word   0x0201969c
    at      0x0800eb8c
    .word   0x020196a0
    at      0x0800eb90
    .word   0x020196a4
    at      0x0800eb94
    .word   0x020196a8
    at      0x0800eb98
    .word   0x020196ac
    at      0x0800eb9c
    .word   0x020196b0
    at      0x0800eba0
    .word   0x020196b4

    @ target block 9: its second arm runs on into the shared tail
    at      0x0800eba4
    lsls r0, r2, #27
    at      0x0800eba6
    cmp r0, #1
    at      0x0800eba8
    beq 0x0800ebf8
    ldr_lit r1, 0x0800ec50
    ldr_lit r1, 0x0800ec54
    ldr_lit r5, 0x0800ec58
    at      0x0800ebb0
    movs r0, #2
    at      0x0800ebb2
    bl 0x0800ec70
    strh r2, [r7, #48]
    ldrh r0, [r7, #60]
    movs r1, #30
    ldrsh r2, [r7, r1]
    ldr_lit r2, 0x0800ec5c
    ldr_lit r1, 0x0800ec60
    strh r0, [r7, #16]
    ldr_lit r2, 0x0800ec64
    ldrh r1, [r7, #20]
    ldrh r0, [r7, #4]
    ldrb r3, [r7, #3]
    ldr_lit r1, 0x0800ec68
    cmp r3, #0
    bne 0x0800ebd6
    movs r2, #42
    ldrsh r5, [r7, r2]
    asrs r0, r7, #12
    adds r3, #34
    adds r1, r5, r1
    movs r2, #146
    asrs r5, r2, #10
    ldrh r3, [r7, #16]
    at      0x0800ebe2
    movs r0, #4
    at      0x0800ebe4
    bl 0x08014250
    at      0x0800ebe8
    movs r0, #2
    at      0x0800ebea
    bl 0x08012600
    at      0x0800ebee
    ldr_lit r0, 0x0800ec6c
    at      0x0800ebf0
    str r6, [r0, #0]
    at      0x0800ebf2
    ldr_lit r0, 0x0800ec50
    at      0x0800ebf4
    str r4, [r0, #0]
    adds r5, r2, r1
    at      0x0800ebf8
    cmp r3, #4
    at      0x0800ebfa
    bne 0x0800ec48
    adds r5, r3, r3
    lsls r5, r1, #18
    subs r2, #238

    @ shared tail: the other twin, 0x08014250, 0x08012600, then the store step
    at      0x0800ec02
    bl 0x0800eccc
    lsls r1, r1, #8
    strh r2, [r7, #6]
    ldr r0, [r7, #12]
    ldr_lit r1, 0x0800ec54
    adds r3, r2, r2
    movs r2, #192
    lsls r0, r7, #13
    adds r3, r2, r5
    movs r1, #18
    ldrsh r5, [r7, r1]
    ldr_lit r1, 0x0800ec58
    ldr_lit r2, 0x0800ec5c
    ldr r3, [r7, #120]
    adds r0, r0, r5
    adds r0, r0, r0
    strh r5, [r7, #22]
    lsls r1, r3, #14
    strh r0, [r7, #58]
    ldr_lit r5, 0x0800ec60
    cmp r0, #4
    ble 0x0800ec32
    strh r3, [r7, #16]
    movs r3, #221
    at      0x0800ec34
    movs r0, #5
    at      0x0800ec36
    bl 0x08014250
    at      0x0800ec3a
    movs r0, #3
    at      0x0800ec3c
    bl 0x08012600

    @ store step, also the end of the first six blocks
    at      0x0800ec40
    ldr_lit r0, 0x0800ec64
    at      0x0800ec42
    str r6, [r0, #4]
    at      0x0800ec44
    ldr_lit r0, 0x0800ec68
    at      0x0800ec46
    str r4, [r0, #4]

    @ epilogue
    at      0x0800ec48
    pop {r4-r7}
    at      0x0800ec4a
    pop {r0}
    at      0x0800ec4c
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800ec50
    .word   0x020196c0
    at      0x0800ec54
    .word   0x020196c4
    at      0x0800ec58
    .word   0x020196c8
    at      0x0800ec5c
    .word   0x020196cc
    at      0x0800ec60
    .word   0x020196d0
    at      0x0800ec64
    .word   0x020196d4
    at      0x0800ec68
    .word   0x020196d8
    at      0x0800ec6c
    .word   0x020196dc

    ends_at 0x0800ec70
