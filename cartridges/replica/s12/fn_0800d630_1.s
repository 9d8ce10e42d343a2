@ The end of the routine that fn_0800d51c_1 begins (it runs on through
@ fn_0800d570_1 into here). Uses the frame that fn_0800d51c_1 opened (16
@ bytes of locals) and takes it down at its end.
@
@ State words at 0x02019580 (fn_0800d51c_1 writes +0, from its argument r0,
@ and +16; the halfwords at +4, +6 and +12 are its caller's to set before the
@ call, and nothing in the routine writes them):
@   +0 the selection counter: raised by one (mod 8) at every pass of the main
@      loop; the selection chain reads it: 1 calls this routine again from its
@      start, 2 calls fn_0800d570_1 (which runs on into here again), 3 leaves
@      through the exit sequence, 4 and 5 make calls and start again (4 hands
@      0x08013594 index 0, whose answer 4 goes back to the start by the long
@      BL to 0x0800d960; 5 hands it index 2), any other value goes back to the
@      main loop. Every road reaches 3 within eight passes.
@   +4 the mode halfword: which call sequence the join section makes, whether
@      the long third step of the main loop runs; +6 which arm of the main loop
@      runs (0, 1, 2, none).
@   +8 the jump-table seed: lowered by one at every start; its low seven bits, plus 3,
@      are the index register r6 (4 values below the table, one above it). A
@      start that reads a zero seed runs the third expansion of the entry part.
@   +12 the halfword that picks the target of 0x0800e498's guest jump table
@      (6 to 99; the routine passes it plus 30).
@   +16 the address of fn_0800d51c_1's record, whose +4 points back here.

    .include "replica.inc"
    routine fn_0800d630_1
    .balign 4                       @ PC-relative loads need a word-aligned section


    @ entry part: the seed, the start record, four calls, then the guest jump table.
    @ The words of the start record are reached through their pool pointers.
    at      0x0800d630
    ldr_lit r0, 0x0800d6cc          @ r0: the state words
    ldr r6, [r0, #8]                @ r6: the seed
    subs r1, r6, #1
    ldr_lit r3, 0x0800d754          @ its word (+8 of the state words, through
    str r1, [r3, #0]                @ its pool pointer) lowered at every start
    movs r0, #132                   @ r0: the weight of a start with seed 6
    mov r12, r6                     @ r12, r2: the start's mark, the seed itself,
    mov r2, r12
    at      0x0800d640
    cmp r6, #6
    at      0x0800d642
    bne 0x0800d64a
    add r0, r12                     @ or for seed 6 the weight plus twice the seed
    adds r2, r0, r2
    mov r12, r2
    at      0x0800d64a
    movs r3, #81                    @ r3: the bias of the mark
    movs r5, #3                     @ r5: the pass count of the first expansion
    adds r2, r2, r3                 @ r2: the biased mark
    ldr_lit r0, 0x0800d760          @ halfword +8 (through its pool pointer): the
    strh r2, [r0, #0]               @ biased mark
    mov r8, r12                     @ r8: the mark, kept over the calls
    ldr_lit r3, 0x0800d73c          @ +68 (through its pool pointer): the number
    ldr r0, [r3, #0]                @ of starts, one more
    movs r1, #1
    adds r0, r0, r1
    str r0, [r3, #0]
    ldr_lit r0, 0x0800d76c          @ r4: the checksum seed of the expansions,
    ldrh r4, [r0, #0]               @ the halfword +16 (through its pool pointer),
    lsls r4, r4, #1                 @ doubled
    at      0x0800d666
    bl 0x08005ee0                   @ clear the 1 KiB block
    ldr_lit r3, 0x0800d748          @ r0: the source offset, the byte at +26
    ldrb r0, [r3, #2]               @ (its pool pointer names +24)
    ldr_lit r1, 0x0800d74c          @ r1: the word at +76 plus the checksum seed
    ldr r1, [r1, #0]
    adds r1, r1, r4
    adds r2, r5, #0                 @ r2: the pass count
    ldr_lit r3, 0x0800d750          @ r5: the biased mark, read back through its
    ldrh r5, [r3, #0]               @ pool pointer, less 35: part of the second
    subs r5, #35                    @ checksum seed
    at      0x0800d67c
    bl 0x0801251c                   @ the first expansion
    ldr_lit r0, 0x0800d6ec          @ the second: its source offset is the low six
    ldr_lit r1, 0x0800d764          @ bits of the pool's word (44); its seed the
    adds r1, r1, r5                 @ pool's seed plus the biased mark less 35
    ldr_lit r5, 0x0800d768          @ r5: the default of the third parameter (C)
    mov r2, r8                      @ the mark as its pass count
    at      0x0800d68a
    bl 0x0801251c
    ldr_lit r3, 0x0800d744          @ +64 (through its pool pointer): the start
    ldr r1, [r3, #0]                @ budget, 231 less at every start
    subs r1, #231
    str r1, [r3, #0]
    at      0x0800d696
    cmp r6, #0                      @ a start whose seed has run down to zero
    at      0x0800d698
    bne 0x0800d6a4                  @ expands a third stream: source offset, seed
    ldr_lit r0, 0x0800d6f0          @ and pass count from the pool (offset 48,
    ldr_lit r1, 0x0800d6f4          @ two passes)
    ldr_lit r2, 0x0800d75c
    at      0x0800d6a0
    bl 0x0801251c
    @ the table's index from the seed, and the defaults of the parameters that
    @ the table's blocks and the join section choose (A in r1, B in r2)
    ldr_lit r0, 0x0800d6e8          @ r0: the index mask
    ands r6, r0
    ldr_lit r3, 0x0800d758          @ r4: the word at +124 (the table's fourth
    ldr r4, [r3, #0]                @ parameter), through its pool pointer
    ldr_lit r3, 0x0800d740          @ B: the word at +120, through its pool pointer
    ldr r2, [r3, #0]
    movs r1, #127                   @ A: 127
    ldr_lit r7, 0x0800d738          @ r7: the working words
    movs r3, #213                   @ r3: 213
    at      0x0800d6b6
    adds r6, #3                     @ r6: the index register, seven bits plus 3

    @ guest jump table: index r6 - 7, 123 entries
    at      0x0800d6b8
    subs r0, r6, #7
    at      0x0800d6ba
    cmp r0, #122
    at      0x0800d6bc
    bls 0x0800d6c0
    at      0x0800d6be
    b 0x0800daea
    at      0x0800d6c0
    lsls r0, r0, #2
    at      0x0800d6c2
    ldr_lit r1, 0x0800d770
    at      0x0800d6c4
    adds r0, r0, r1
    at      0x0800d6c6
    ldr r0, [r0, #0]
    at      0x0800d6c8
    mov r15, r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d6cc
    .word   0x02019580
    at      0x0800d6d0
    .word   0x02019300
    at      0x0800d6d4
    .word   0x5a0006d4
    at      0x0800d6d8
    .word   0x5a0006d8
    at      0x0800d6dc
    .word   0x5a0006dc
    at      0x0800d6e0
    .word   0x5a0006e0
    at      0x0800d6e4
    .word   0x5a0006e4
    at      0x0800d6e8
    .word   0x0000007f              @ the index mask: the seed's low seven bits
    at      0x0800d6ec
    .word   0x5a0006ec
    at      0x0800d6f0
    .word   0x5a0006f0
    at      0x0800d6f4
    .word   0x5a0006f4
    at      0x0800d6f8
    .word   0x02019400
    at      0x0800d6fc
    .word   0x02019480
    at      0x0800d700
    .word   0x5a000700
    at      0x0800d704
    .word   0x5a000704
    at      0x0800d708
    .word   0x5a000708
    at      0x0800d70c
    .word   0x5a00070c
    at      0x0800d710
    .word   0x5a000710
    at      0x0800d714
    .word   0x5a000714
    at      0x0800d718
    .word   0x5a000718
    at      0x0800d71c
    .word   0x5a00071c
    at      0x0800d720
    .word   0x5a000720
    at      0x0800d724
    .word   0x5a000724
    at      0x0800d728
    .word   0x02019400                      @ read by fn_0800d570_1: its record
    at      0x0800d72c
    .word   0x02019400                      @ read by fn_0800d570_1: its record
    at      0x0800d730
    .word   0x02019400                      @ read by fn_0800d570_1: its record
    at      0x0800d734
    .word   0x02019400                      @ read by fn_0800d570_1: its record
    at      0x0800d738
    .word   0x02019500
    at      0x0800d73c
    .word   0x02019544              @ pointer: the number of starts, +68
    at      0x0800d740
    .word   0x02019578              @ pointer: B's default, +120
    at      0x0800d744
    .word   0x02019540              @ pointer: the start budget, +64
    at      0x0800d748
    .word   0x02019518              @ pointer: +24, the source offset's word
    at      0x0800d74c
    .word   0x0201954c              @ pointer: +76
    at      0x0800d750
    .word   0x02019508              @ pointer: the biased mark, +8
    at      0x0800d754
    .word   0x02019588              @ pointer: the seed, +8 of the state words
    at      0x0800d758
    .word   0x0201957c              @ pointer: the third source offset, +124
    at      0x0800d75c
    .word   0x00000002              @ the third expansion's pass count
    at      0x0800d760
    .word   0x02019508              @ pointer: the biased mark, +8 (stored)
    at      0x0800d764
    .word   0x5a000764
    at      0x0800d768
    .word   0x5a000768
    at      0x0800d76c
    .word   0x02019510              @ pointer: the checksum seed, +16
    at      0x0800d770
    .word   0x0800d774
    at      0x0800d774
    .word   0x0800d96d
    at      0x0800d778
    .word   0x0800d984
    at      0x0800d77c
    .word   0x0800d99d
    at      0x0800d780
    .word   0x0800d9b4
    at      0x0800d784
    .word   0x0800d9c9
    at      0x0800d788
    .word   0x0800d9fc
    at      0x0800d78c
    .word   0x0800da31
    at      0x0800d790
    .word   0x0800da40
    at      0x0800d794
    .word   0x0800da51
    at      0x0800d798
    .word   0x0800da60
    at      0x0800d79c
    .word   0x0800da71
    at      0x0800d7a0
    .word   0x0800da80
    at      0x0800d7a4
    .word   0x0800da91
    at      0x0800d7a8
    .word   0x0800daa0
    at      0x0800d7ac
    .word   0x0800dab1
    at      0x0800d7b0
    .word   0x0800dac0
    at      0x0800d7b4
    .word   0x0800dad1
    at      0x0800d7b8
    .word   0x0800dae4
    at      0x0800d7bc
    .word   0x0800d96d
    at      0x0800d7c0
    .word   0x0800d984
    at      0x0800d7c4
    .word   0x0800d99d
    at      0x0800d7c8
    .word   0x0800d9b4
    at      0x0800d7cc
    .word   0x0800d9c9
    at      0x0800d7d0
    .word   0x0800d9fc
    at      0x0800d7d4
    .word   0x0800da31
    at      0x0800d7d8
    .word   0x0800da40
    at      0x0800d7dc
    .word   0x0800da51
    at      0x0800d7e0
    .word   0x0800da60
    at      0x0800d7e4
    .word   0x0800da71
    at      0x0800d7e8
    .word   0x0800da80
    at      0x0800d7ec
    .word   0x0800da91
    at      0x0800d7f0
    .word   0x0800daa0
    at      0x0800d7f4
    .word   0x0800dab1
    at      0x0800d7f8
    .word   0x0800dac0
    at      0x0800d7fc
    .word   0x0800dad1
    at      0x0800d800
    .word   0x0800dae4
    at      0x0800d804
    .word   0x0800d96d
    at      0x0800d808
    .word   0x0800d984
    at      0x0800d80c
    .word   0x0800d99d
    at      0x0800d810
    .word   0x0800d9b4
    at      0x0800d814
    .word   0x0800d9c9
    at      0x0800d818
    .word   0x0800d9fc
    at      0x0800d81c
    .word   0x0800da31
    at      0x0800d820
    .word   0x0800da40
    at      0x0800d824
    .word   0x0800da51
    at      0x0800d828
    .word   0x0800da60
    at      0x0800d82c
    .word   0x0800da71
    at      0x0800d830
    .word   0x0800da80
    at      0x0800d834
    .word   0x0800da91
    at      0x0800d838
    .word   0x0800daa0
    at      0x0800d83c
    .word   0x0800dab1
    at      0x0800d840
    .word   0x0800dac0
    at      0x0800d844
    .word   0x0800dad1
    at      0x0800d848
    .word   0x0800dae4
    at      0x0800d84c
    .word   0x0800d96d
    at      0x0800d850
    .word   0x0800d984
    at      0x0800d854
    .word   0x0800d99d
    at      0x0800d858
    .word   0x0800d9b4
    at      0x0800d85c
    .word   0x0800d9c9
    at      0x0800d860
    .word   0x0800d9fc
    at      0x0800d864
    .word   0x0800da31
    at      0x0800d868
    .word   0x0800da40
    at      0x0800d86c
    .word   0x0800da51
    at      0x0800d870
    .word   0x0800da60
    at      0x0800d874
    .word   0x0800da71
    at      0x0800d878
    .word   0x0800da80
    at      0x0800d87c
    .word   0x0800da91
    at      0x0800d880
    .word   0x0800daa0
    at      0x0800d884
    .word   0x0800dab1
    at      0x0800d888
    .word   0x0800dac0
    at      0x0800d88c
    .word   0x0800dad1
    at      0x0800d890
    .word   0x0800dae4
    at      0x0800d894
    .word   0x0800d96d
    at      0x0800d898
    .word   0x0800d984
    at      0x0800d89c
    .word   0x0800d99d
    at      0x0800d8a0
    .word   0x0800d9b4
    at      0x0800d8a4
    .word   0x0800d9c9
    at      0x0800d8a8
    .word   0x0800d9fc
    at      0x0800d8ac
    .word   0x0800da31
    at      0x0800d8b0
    .word   0x0800da40
    at      0x0800d8b4
    .word   0x0800da51
    at      0x0800d8b8
    .word   0x0800da60
    at      0x0800d8bc
    .word   0x0800da71
    at      0x0800d8c0
    .word   0x0800da80
    at      0x0800d8c4
    .word   0x0800da91
    at      0x0800d8c8
    .word   0x0800daa0
    at      0x0800d8cc
    .word   0x0800dab1
    at      0x0800d8d0
    .word   0x0800dac0
    at      0x0800d8d4
    .word   0x0800dad1
    at      0x0800d8d8
    .word   0x0800dae4
    at      0x0800d8dc
    .word   0x0800d96d
    at      0x0800d8e0
    .word   0x0800d984
    at      0x0800d8e4
    .word   0x0800d99d
    at      0x0800d8e8
    .word   0x0800d9b4
    at      0x0800d8ec
    .word   0x0800d9c9
    at      0x0800d8f0
    .word   0x0800d9fc
    at      0x0800d8f4
    .word   0x0800da31
    at      0x0800d8f8
    .word   0x0800da40
    at      0x0800d8fc
    .word   0x0800da51
    at      0x0800d900
    .word   0x0800da60
    at      0x0800d904
    .word   0x0800da71
    at      0x0800d908
    .word   0x0800da80
    at      0x0800d90c
    .word   0x0800da91
    at      0x0800d910
    .word   0x0800daa0
    at      0x0800d914
    .word   0x0800dab1
    at      0x0800d918
    .word   0x0800dac0
    at      0x0800d91c
    .word   0x0800dad1
    at      0x0800d920
    .word   0x0800dae4
    at      0x0800d924
    .word   0x0800d96d
    at      0x0800d928
    .word   0x0800d984
    at      0x0800d92c
    .word   0x0800d99d
    at      0x0800d930
    .word   0x0800d9b4
    at      0x0800d934
    .word   0x0800d9c9
    at      0x0800d938
    .word   0x0800d9fc
    at      0x0800d93c
    .word   0x0800da31
    at      0x0800d940
    .word   0x0800da40
    at      0x0800d944
    .word   0x0800da51
    at      0x0800d948
    .word   0x0800da60
    at      0x0800d94c
    .word   0x0800da71
    at      0x0800d950
    .word   0x0800da80
    at      0x0800d954
    .word   0x0800da91
    at      0x0800d958
    .word   0x0800daa0
    at      0x0800d95c
    .word   0x0800dab1

    @ the target of the local long BL at 0x0800e3dc: back to the start
    at      0x0800d960
    ldr_lit r0, 0x0800d968          @ r0: the restart's flag plus 240, r3: 240;
    adds r0, #240                   @ the start sets up every register it reads
    movs r3, #240                   @ afresh
    at      0x0800d966
    b 0x0800d630
    at      0x0800d968
    .word   0x00000001

    @ target blocks of the guest jump table; all end at the join section, 0x0800daea.
    @ They choose the three parameters of the run: r1 (A), r2 (B) and r5 (C),
    @ from the defaults the entry part leaves in r1, r2, r5 and the word at +124
    @ in r4; each block that needs r3 sets it itself.
    @ three blocks of one shape: B = A's default plus the first word and the
    @ block's step, C = the second word plus the block's number, A = the block's offset
    at      0x0800d96c
    ldr_lit r0, 0x0800d97c
    ldr_lit r3, 0x0800d980
    adds r2, r1, r0
    movs r5, #1
    adds r5, r3, r5
    adds r2, #4
    movs r1, #17
    at      0x0800d97a
    b 0x0800daea
    at      0x0800d97c
    .word   0x0000016c
    at      0x0800d980
    .word   0x0000026c
    at      0x0800d984
    ldr_lit r0, 0x0800d994
    ldr_lit r3, 0x0800d998
    adds r2, r1, r0
    movs r5, #2
    adds r5, r3, r5
    adds r2, #8
    movs r1, #18
    at      0x0800d992
    b 0x0800daea
    at      0x0800d994
    .word   0x00000184
    at      0x0800d998
    .word   0x00000284
    at      0x0800d99c
    ldr_lit r0, 0x0800d9ac
    ldr_lit r3, 0x0800d9b0
    adds r2, r1, r0
    movs r5, #3
    adds r5, r3, r5
    adds r2, #12
    movs r1, #19
    at      0x0800d9aa
    b 0x0800daea
    at      0x0800d9ac
    .word   0x0000019c
    at      0x0800d9b0
    .word   0x0000029c
    @ three blocks that search the four-entry table (argument 1, 2, 0) from
    @ an index made of A and B; B's default waits in r8 over the search
    mov r8, r2
    movs r0, #1
    ldr_lit r4, 0x0800d9c4          @ r4: the step of the common tail (C keeps
    add r1, r8                      @ its default); from A plus B
    at      0x0800d9bc
    bl 0x0801418c
    cmp r0, #2                      @ the index found, as the third block tests it
    at      0x0800d9c2
    b 0x0800da0a
    at      0x0800d9c4
    .word   0x00000044
    movs r0, #2
    negs r1, r1                     @ from minus A
    mov r4, r8                      @ r4: the mark
    movs r5, #16
    at      0x0800d9d0
    bl 0x0801418c
    ldr_lit r1, 0x0800d9f0          @ A: the pool's offset plus the index found
    adds r1, r1, r0
    ldr_lit r3, 0x0800d9ec          @ r3: a six-bit mask
    adds r5, r5, r4                 @ C: 16 plus the mark
    ldr_lit r4, 0x0800d9f8          @ D (r4): the pool's word
    movs r2, #6                     @ B: 6 for an A of 0 up;
    cmp r1, #0
    bge 0x0800d9e8
    ands r1, r3                     @ a negative A is cut to six bits
    ldr_lit r2, 0x0800d9f4          @ and B is the pool's word
    at      0x0800d9e8
    b 0x0800daea
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d9ec
    .word   0x0000003f
    at      0x0800d9f0
    .word   0x00000020
    at      0x0800d9f4
    .word   0x00000030
    at      0x0800d9f8
    .word   0x00000040
    movs r4, #8                     @ r4: the step of the common tail (kept over the call)
    adds r5, r1, r5                 @ C: the default plus A
    movs r0, #0
    adds r1, r1, r2                 @ from A plus B
    at      0x0800da04
    bl 0x0801418c
    cmp r0, #2

    @ also reached from the block at 0x0800d9b4
    at      0x0800da0a
    ble 0x0800da0e
    subs r0, #3                     @ index 3 counts as minus one
    ldr_lit r1, 0x0800da28          @ A: the pool's offset plus the index
    ldr_lit r2, 0x0800da2c          @ B: the pool's base plus the step
    adds r1, r1, r0
    adds r2, r2, r4
    ldr_lit r4, 0x0800da24          @ D: the pool's word less 101
    subs r4, #101
    ldr_lit r0, 0x0800da20
    at      0x0800da1c
    b 0x0800daea
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800da20
    .word   0x00000050
    at      0x0800da24
    .word   0x00000060
    at      0x0800da28
    .word   0x00000070
    at      0x0800da2c
    .word   0x00000080

    @ ten blocks of three instructions that meet in the shared tail at
    @ 0x0800dad6: A in r1, C in r5, and in r3 the offset the tail adds to B
    at      0x0800da30
    ldr_lit r1, 0x0800da3c
    movs r5, #85
    ldr_lit r3, 0x0800da38
    at      0x0800da36
    b 0x0800dad6
    at      0x0800da38
    .word   0x00000010
    at      0x0800da3c
    .word   0x00000004
    movs r5, #39
    ldr_lit r1, 0x0800da4c
    ldr_lit r3, 0x0800da48
    at      0x0800da46
    b 0x0800dad6
    at      0x0800da48
    .word   0x00000020
    at      0x0800da4c
    .word   0x00000008
    movs r5, #61
    ldr_lit r1, 0x0800da58
    ldr_lit r3, 0x0800da5c
    at      0x0800da56
    b 0x0800dad6
    at      0x0800da58
    .word   0x0000000c
    at      0x0800da5c
    .word   0x00000030
    ldr_lit r1, 0x0800da6c
    mov r5, r8                      @ C: the mark
    ldr_lit r3, 0x0800da68
    at      0x0800da66
    b 0x0800dad6
    at      0x0800da68
    .word   0x00000040
    at      0x0800da6c
    .word   0x00000010
    ldr_lit r3, 0x0800da7c
    ldr_lit r0, 0x0800da78
    muls r1, r0                     @ A: the default times three
    at      0x0800da76
    b 0x0800dad6
    at      0x0800da78
    .word   0x00000003
    at      0x0800da7c
    .word   0x00000050
    ldr_lit r0, 0x0800da8c
    ands r1, r0                     @ A: the default's low four bits
    ldr_lit r3, 0x0800da88
    at      0x0800da86
    b 0x0800dad6
    at      0x0800da88
    .word   0x00000060
    at      0x0800da8c
    .word   0x0000000f
    ldr_lit r1, 0x0800da9c
    ldr_lit r3, 0x0800da98
    mov r5, r8                      @ C: the mark
    at      0x0800da96
    b 0x0800dad6
    at      0x0800da98
    .word   0x00000070
    at      0x0800da9c
    .word   0x00000014
    ldr_lit r0, 0x0800daac
    ands r1, r0                     @ A: the default's low five bits
    ldr_lit r3, 0x0800daa8
    at      0x0800daa6
    b 0x0800dad6
    at      0x0800daa8
    .word   0x00000080
    at      0x0800daac
    .word   0x0000001f
    ldr_lit r3, 0x0800dab8
    movs r5, #127
    ldr_lit r1, 0x0800dabc
    at      0x0800dab6
    b 0x0800dad6
    at      0x0800dab8
    .word   0x00000090
    at      0x0800dabc
    .word   0x00000018
    ldr_lit r3, 0x0800dac8
    ldr_lit r1, 0x0800dacc
    movs r5, #19
    at      0x0800dac6
    b 0x0800dad6
    at      0x0800dac8
    .word   0x000000a0
    at      0x0800dacc
    .word   0x0000001c
    subs r1, #1                     @ A: one below the default, C: ten below
    subs r5, #10
    ldr_lit r3, 0x0800dae0

    @ the shared tail: B is the pool's base plus the block's offset
    at      0x0800dad6
    ldr_lit r2, 0x0800dadc
    adds r2, r2, r3
    at      0x0800dada
    b 0x0800daea
    at      0x0800dadc
    .word   0x00000100
    at      0x0800dae0
    .word   0x000000b0
    adds r1, r1, r4                 @ A: the default plus D; B: the mark; C: 84
    mov r2, r8
    movs r5, #84

    @ join section: three chains of five equality tests, each guarding one load
    at      0x0800daea
    ldr_lit r0, 0x0800db78
    at      0x0800daec
    ldrh r3, [r0, #4]
    at      0x0800daee
    cmp r3, #0
    at      0x0800daf0
    bne 0x0800daf4
    at      0x0800daf2
    ldr_lit r2, 0x0800db7c
    at      0x0800daf4
    cmp r3, #1
    at      0x0800daf6
    bne 0x0800dafa
    at      0x0800daf8
    ldr_lit r2, 0x0800db80
    at      0x0800dafa
    cmp r3, #2
    at      0x0800dafc
    bne 0x0800db00
    at      0x0800dafe
    ldr_lit r2, 0x0800db84
    at      0x0800db00
    cmp r3, #3
    at      0x0800db02
    bne 0x0800db06
    at      0x0800db04
    ldr_lit r2, 0x0800db88
    at      0x0800db06
    cmp r3, #4
    at      0x0800db08
    bne 0x0800db0c
    at      0x0800db0a
    ldr_lit r2, 0x0800db8c
    at      0x0800db0c
    cmp r3, #5
    at      0x0800db0e
    bne 0x0800db12
    at      0x0800db10
    ldr_lit r1, 0x0800dc40
    at      0x0800db12
    cmp r3, #6
    at      0x0800db14
    bne 0x0800db18
    at      0x0800db16
    ldr_lit r1, 0x0800dc44
    at      0x0800db18
    cmp r3, #7
    at      0x0800db1a
    bne 0x0800db1e
    at      0x0800db1c
    ldr_lit r1, 0x0800db88
    at      0x0800db1e
    cmp r3, #8
    at      0x0800db20
    bne 0x0800db24
    at      0x0800db22
    ldr_lit r1, 0x0800db8c
    at      0x0800db24
    cmp r3, #9
    at      0x0800db26
    bne 0x0800db2a
    at      0x0800db28
    ldr_lit r1, 0x0800db90
    at      0x0800db2a
    cmp r3, #10
    at      0x0800db2c
    bne 0x0800db30
    at      0x0800db2e
    ldr_lit r5, 0x0800db84
    at      0x0800db30
    cmp r3, #11
    at      0x0800db32
    bne 0x0800db36
    at      0x0800db34
    ldr_lit r5, 0x0800db88
    at      0x0800db36
    cmp r3, #12
    at      0x0800db38
    bne 0x0800db3c
    at      0x0800db3a
    ldr_lit r5, 0x0800db8c
    at      0x0800db3c
    cmp r3, #13
    at      0x0800db3e
    bne 0x0800db42
    at      0x0800db40
    ldr_lit r5, 0x0800db90
    at      0x0800db42
    cmp r3, #14
    at      0x0800db44
    bne 0x0800db48
    at      0x0800db46
    ldr_lit r5, 0x0800dc4c

    @ then one of three call sequences by the mode's low bits; each leaves A
    @ in r9 (for the main loop), folds B into C (r5) and adjusts D (r4)
    at      0x0800db48
    movs r0, #3
    at      0x0800db4a
    ands r0, r3
    at      0x0800db4c
    cmp r0, #2
    at      0x0800db4e
    bhi 0x0800db52
    mov r9, r1
    at      0x0800db52
    cmp r0, #1
    at      0x0800db54
    beq 0x0800db94
    at      0x0800db56
    cmp r0, #2
    at      0x0800db58
    beq 0x0800dbd4
    adds r5, r5, r2                 @ C takes B,
    movs r3, #127
    ands r4, r3                     @ D keeps seven bits,
    subs r5, #28                    @ C is 28 less,
    movs r2, #7                     @ A (r9) is 7
    mov r9, r2
    at      0x0800db66
    movs r0, #1
    at      0x0800db68
    movs r1, #7
    at      0x0800db6a
    bl 0x0800edf4
    at      0x0800db6e
    bl 0x080085e0
    at      0x0800db72
    bl 0x08014394
    at      0x0800db76
    b 0x0800dc08
    at      0x0800db78
    .word   0x02019580
    at      0x0800db7c
    .word   0x7f000000
    at      0x0800db80
    .word   0x7f000001
    at      0x0800db84
    .word   0x7f000002
    at      0x0800db88
    .word   0x7f000003
    at      0x0800db8c
    .word   0x7f000004
    at      0x0800db90
    .word   0x7f000005

    @ the second call sequence
    at      0x0800db94
    adds r5, #17                    @ C: 17 more
    cmp r1, #7                      @ D: 96 unless A is 7
    beq 0x0800db9c
    movs r4, #96
    cmp r2, #5                      @ C takes B, a B above 5 as 3
    ble 0x0800dba2
    movs r2, #3
    adds r5, r5, r2
    subs r4, #3                     @ D: three less
    cmp r5, #3                      @ C above 3: D is the pool's word
    ble 0x0800dbac
    ldr_lit r4, 0x0800dbcc
    cmp r3, #5                      @ mode 5: C is the pool's word
    bne 0x0800dbb2
    ldr_lit r5, 0x0800dbd0
    at      0x0800dbb2
    movs r0, #2
    at      0x0800dbb4
    movs r1, #9
    at      0x0800dbb6
    bl 0x0800edf4
    at      0x0800dbba
    bl 0x080085e0
    at      0x0800dbbe
    bl 0x08014394
    at      0x0800dbc2
    adds r0, r6, #0                 @ the object kind: the table's index
    at      0x0800dbc4
    bl 0x08012600
    at      0x0800dbc8
    b 0x0800dc08
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800dbcc
    .word   0x00000aaa
    at      0x0800dbd0
    .word   0x00000bbb

    @ the third call sequence
    at      0x0800dbd4
    adds r5, r5, r2                 @ C takes B
    cmp r3, #6                      @ mode 6, an A of 3 or a D of 2 keep D;
    beq 0x0800dbde
    cmp r1, #3
    beq 0x0800dbe2
    cmp r4, #2
    beq 0x0800dbe4
    movs r4, #144                   @ otherwise D is 144
    mov r8, r4                      @ r8: D, the mark from here on
    cmp r5, #7                      @ a C up to 7 makes D 7,
    bgt 0x0800dbec
    movs r4, #7
    cmp r2, #1                      @ and a B other than 1 makes D 176
    beq 0x0800dbf2
    movs r4, #176
    at      0x0800dbf2
    movs r0, #3
    at      0x0800dbf4
    movs r1, #11
    at      0x0800dbf6
    bl 0x0800edf4
    at      0x0800dbfa
    bl 0x080085e0
    at      0x0800dbfe
    bl 0x08014394
    at      0x0800dc02
    adds r0, r6, #0                 @ the object kind: the table's index
    at      0x0800dc04
    bl 0x08012600

    @ where the three sequences meet: the bound F of C (r6), the bias E of
    @ the first pass (r3) and the mark of arm 1 (r10, A plus the pool's
    @ weight); runs on into the main loop
    at      0x0800dc08
    ldr_lit r6, 0x0800dc48          @ F: the pool's bound,
    movs r3, #84                    @ E: 84 for a D of 3,
    cmp r4, #3
    beq 0x0800dc12
    ldr_lit r3, 0x0800dc50          @ the pool's bias for any other D
    at      0x0800dc12
    mov r0, r9                      @ A plus the pool's weight,
    ldr_lit r1, 0x0800dc3c
    adds r0, r0, r1
    mov r10, r0                     @ kept for arm 1
    ands r5, r6                     @ C under the bound, E 71 more
    adds r3, #71
    cmp r5, #6                      @ a C up to 6 narrows the bound to 192
    bgt 0x0800dc24
    movs r6, #192

    @ main loop: the selection counter goes up by one, modulo 8
    at      0x0800dc24
    ldr_lit r0, 0x0800dc34
    at      0x0800dc26
    ldr r1, [r0, #0]
    at      0x0800dc28
    adds r1, #1
    at      0x0800dc2a
    movs r2, #7
    at      0x0800dc2c
    ands r1, r2
    at      0x0800dc2e
    str r1, [r0, #0]
    ldr_lit r2, 0x0800dc38          @ r2: the pass factor
    at      0x0800dc32
    b 0x0800dc54
    at      0x0800dc34
    .word   0x02019580
    at      0x0800dc38
    .word   0x00000005              @ the pass factor
    at      0x0800dc3c
    .word   0x00000010              @ the weight of A in arm 1's mark
    at      0x0800dc40
    .word   0x7f000001              @ the same values as 0x0800db80-0x0800db84,
    at      0x0800dc44
    .word   0x7f000002              @ for the loads that come after those words
    at      0x0800dc48
    .word   0x000003ff              @ the bound of C
    at      0x0800dc4c
    .word   0x7f000000              @ and 0x0800db7c's value
    at      0x0800dc50
    .word   0x0000002c              @ the bias of a D other than 3
    @ step 1: C = C * the pass factor + E + 157; a C below -1 restarts at 173
    muls r5, r2
    adds r3, #157
    adds r5, r5, r3
    negs r1, r5
    cmp r1, #1
    ble 0x0800dc62
    movs r5, #173
    at      0x0800dc62
    bl 0x08015d78                   @ the keys
    cmp r4, #8                      @ a D of 8 or more takes the pool's D,
    blt 0x0800dc6c
    ldr_lit r4, 0x0800dd18
    at      0x0800dc6c
    cmp r5, #5                      @ a C below 5 restarts at 38
    bge 0x0800dc72
    movs r5, #38
    at      0x0800dc72
    adds r0, r5, r4                 @ r0: C plus D (the area is cleared at 7)
    cmp r6, #192                    @ F: the pool's, or 255 after the narrow one
    ldr_lit r6, 0x0800dd1c
    bne 0x0800dc7c
    movs r6, #255
    at      0x0800dc7c
    cmp r5, #100                    @ D: 1 for a C above 100, else twice D
    ble 0x0800dc84
    movs r4, #1
    b 0x0800dc86
    at      0x0800dc84
    lsls r4, r4, #1
    at      0x0800dc86
    cmp r0, #7
    at      0x0800dc88
    bne 0x0800dc90
    at      0x0800dc8a
    movs r0, #0
    at      0x0800dc8c
    bl 0x080141ec
    at      0x0800dc90
    bl 0x08015e20
    ldr_lit r0, 0x0800dd20          @ C takes the pool's step, F keeps its low
    adds r5, r5, r0                 @ four bits, at the top (the pool's bound
    lsls r6, r6, #28                @ runs out there, 255 does not)
    at      0x0800dc9a
    bl 0x08015e34
    cmp r4, #4                      @ D: the pool's D up to 4, else 3
    ldr_lit r4, 0x0800dcf8
    ble 0x0800dca6
    movs r4, #3
    at      0x0800dca6
    cmp r6, #0                      @ F: the pool's when it ran out, else 64
    ldr_lit r6, 0x0800dd10          @ (a record number of 0x08005238, which
    beq 0x0800dcae                  @ takes F as its argument)
    movs r6, #64
    at      0x0800dcae
    cmp r5, #100                    @ C: the pool's step below 100, else 90
    ldr_lit r5, 0x0800dd20
    blt 0x0800dcb6
    movs r5, #90
    at      0x0800dcb6
    cmp r4, #3                      @ a D of 3 makes C 17
    bne 0x0800dcbc
    movs r5, #17
    at      0x0800dcbc
    adds r0, r6, #0                 @ r0: F, the argument of 0x08005238
    at      0x0800dcbe
    bl 0x08005238
    at      0x0800dcc2
    bl 0x08015200

    @ step 2 or, by the mode, the long step 3. The test leaves the arms their
    @ inputs for a step 3 that leaves at once: r2 the state words, r3 the mode
    @ and r1 its low three bits at the top
    at      0x0800dcc6
    ldr_lit r2, 0x0800dcf0
    at      0x0800dcc8
    ldrh r3, [r2, #4]
    at      0x0800dcca
    lsls r1, r3, #29
    at      0x0800dccc
    cmp r1, #0
    at      0x0800dcce
    bne 0x0800dd24
    at      0x0800dcd0
    bl 0x080145b8
    at      0x0800dcd4
    bl 0x080161e8
    ldr_lit r0, 0x0800dd14
    at      0x0800dcda
    bl 0x08016134
    ldr_lit r6, 0x0800dd0c          @ F and D of the next pass: the pool's
    ldr_lit r4, 0x0800dd08
    ldr_lit r2, 0x0800dcfc          @ r1, r2, r3: the arms' inputs; a C of 17
    ldr_lit r3, 0x0800dcf4          @ takes the other r1
    ldr_lit r1, 0x0800dd00
    cmp r5, #17
    bne 0x0800dcee
    ldr_lit r1, 0x0800dd04
    at      0x0800dcee
    b 0x0800de80
    at      0x0800dcf0
    .word   0x02019580
    at      0x0800dcf4
    .word   0x23000000
    at      0x0800dcf8
    .word   0x00000002              @ the pool's D of the first step's end
    at      0x0800dcfc
    .word   0x23000002
    at      0x0800dd00
    .word   0x23000003
    at      0x0800dd04
    .word   0x23000004
    at      0x0800dd08
    .word   0x00000003              @ D of the next pass
    at      0x0800dd0c
    .word   0x00000180              @ F of the next pass
    at      0x0800dd10
    .word   0x0000003c              @ the pool's F of the first step's end
    at      0x0800dd14
    .word   0x23000008
    at      0x0800dd18
    .word   0x00000002              @ the pool's D
    at      0x0800dd1c
    .word   0x000000f0              @ the pool's bound
    at      0x0800dd20
    .word   0x00000011              @ the step of C

    @ step 3: a mark of 0 leaves at once, and so does any mark but 7
    at      0x0800dd24
    mov r0, r8
    at      0x0800dd26
    cmp r0, #0
    at      0x0800dd28
    bne 0x0800dd2c
    at      0x0800dd2a
    b 0x0800de80
    at      0x0800dd2c
    cmp r0, #7
    at      0x0800dd2e
    beq 0x0800dd32
    at      0x0800dd30
    b 0x0800de80
    at      0x0800dd32
    bl 0x08013fac
    at      0x0800dd36
    bl 0x080161e8
    adds r5, #61                    @ C: 61 more; F: C plus 137
    movs r3, #137
    adds r6, r5, r3
    at      0x0800dd40
    bl 0x08016174
    at      0x0800dd44
    cmp r0, #0
    at      0x0800dd46
    bne 0x0800dd86
    movs r6, #160                   @ the walk runs for a D of 2 (else F is
    movs r0, #9                     @ 160 and C 9 plus D)
    at      0x0800dd4c
    cmp r4, #2
    at      0x0800dd4e
    bne 0x0800dd86
    movs r6, #38                    @ and a C of 78 (else F is 38 and C 12
    movs r0, #12                    @ plus D)
    at      0x0800dd54
    cmp r5, #78
    at      0x0800dd56
    bne 0x0800dd86
    ldr_lit r1, 0x0800de9c          @ r1: the walker's start, r2: the pool's step
    ldr_lit r2, 0x0800deac
    mov r0, r9                      @ r0: A less 19
    subs r0, #19
    movs r3, #252                   @ r3: 252, or for an A of 21 or 22 the
    cmp r0, #3                      @ pool's step plus A less 19
    beq 0x0800dd6a
    cmp r0, #2
    bne 0x0800dd6c
    at      0x0800dd6a
    adds r3, r2, r0
    at      0x0800dd6c
    adds r3, r1, r3                 @ the walker: the start plus that
    movs r6, #172                   @ F: 172 after the walk
    at      0x0800dd70
    movs r4, #71

    @ inner loop: 72 passes, r4 = 71 down to 0; the sum (r0) takes the
    @ walker, which then takes the sum (2 when it is up to 3)
    at      0x0800dd72
    movs r0, #0
    adds r0, r0, r3
    adds r3, r0, #0
    cmp r3, #3
    bgt 0x0800dd7e
    movs r3, #2
    at      0x0800dd7e
    mov r10, r0                     @ arm 1's mark: the sum
    at      0x0800dd80
    subs r4, #1
    at      0x0800dd82
    cmp r4, #0
    at      0x0800dd84
    bge 0x0800dd74
    @ C: the sum after the walk, the value a failed test left, the copy's
    @ result when it stopped, plus r4 (D, or -1 after the walk); the mark
    @ takes C (step 3 runs again for a C of 7), A takes F
    adds r5, r0, r4
    mov r8, r5
    mov r9, r6
    at      0x0800dd8c
    bl 0x08016264
    movs r3, #36                    @ the command of 0x08002500: C plus F plus 213
    adds r0, r5, r3
    adds r0, #177
    adds r0, r0, r6
    at      0x0800dd98
    bl 0x08002500
    mov r0, r8                      @ a mark of 7 adds C to F; F 125 more
    cmp r0, #7
    bne 0x0800dda4
    adds r6, r6, r5
    at      0x0800dda4
    adds r6, #125
    movs r4, #83                    @ D: 83 for a positive C, else 166
    cmp r5, #0
    bgt 0x0800ddae
    movs r4, #166
    at      0x0800ddae
    bl 0x08005ef8
    adds r1, r7, r4                 @ r1: the first copy's source, D bytes into
    adds r0, r4, r6                 @ the working words; r0: the source, D plus F
    at      0x0800ddb6
    bl 0x08015250
    cmp r5, #0                      @ a negative C becomes 106
    bge 0x0800ddc0
    movs r5, #106
    at      0x0800ddc0
    cmp r4, #83                     @ D: 248 unless 83
    beq 0x0800ddc6
    movs r4, #248
    at      0x0800ddc6
    cmp r6, #200                    @ F: 165 above 200
    ble 0x0800ddcc
    movs r6, #165
    at      0x0800ddcc
    cmp r4, #248                    @ F takes C unless D is 248
    beq 0x0800ddd2
    adds r6, r6, r5
    at      0x0800ddd2
    ldr_lit r0, 0x0800dea0
    at      0x0800ddd4
    ldrh r0, [r0, #4]
    at      0x0800ddd6
    movs r1, #8
    at      0x0800ddd8
    ands r0, r1
    adds r5, #8                     @ C: 8 more, plus A
    add r5, r9
    at      0x0800ddde
    cmp r0, #0
    at      0x0800dde0
    beq 0x0800dde6
    at      0x0800dde2
    bl 0x080154ac
    @ the long step's record: C waits in frame word 2 while r5 indexes the
    @ halfwords, D in frame word 3; the count at +116 goes up by one and the
    @ record's words move along
    at      0x0800dde6
    str r5, [sp, #8]
    ldr r1, [r7, #116]
    ldr r3, [r7, #36]               @ +36 moves to +16, D goes to +60
    str r3, [r7, #16]
    str r4, [r7, #60]
    ldr_lit r0, 0x0800dea0          @ r2: the mode
    ldrh r2, [r0, #4]
    movs r3, #1
    adds r1, r1, r3
    str r1, [r7, #116]
    cmp r2, #4                      @ a mode above 4 is noted at +52
    ble 0x0800de00
    str r2, [r7, #52]
    at      0x0800de00
    str r7, [r7, #32]               @ +32: the working words' address
    ldr r3, [r7, #20]               @ a word above 2 at +20 puts F at +104;
    cmp r3, #2
    ble 0x0800de0a
    str r6, [r7, #104]
    at      0x0800de0a
    movs r3, #0                     @ +20 is cleared once read
    str r3, [r7, #20]
    strh r7, [r7, #2]               @ +2: the low half of the address
    movs r2, #112                   @ the halfwords at +112, +66 and +90 go
    ldrsh r1, [r7, r2]              @ to +88, +36 and +48
    movs r0, #66
    ldrsh r2, [r7, r0]
    movs r5, #90
    ldrsh r3, [r7, r5]
    str r1, [r7, #88]
    str r2, [r7, #36]
    strh r3, [r7, #48]
    ldr r1, [r7, #112]              @ the word at +112 goes to +4
    str r1, [r7, #4]
    add r2, sp, #12
    str r4, [r2, #0]
    ldr r5, [sp, #8]                @ C back; within the bound at +48 it
    ldr r1, [r7, #48]               @ doubles F
    cmp r5, r1
    bhi 0x0800de34
    lsls r6, r6, #1
    at      0x0800de34
    ldr r4, [sp, #12]               @ D back; above 6 it is the pool's
    cmp r4, #6
    ble 0x0800de3c
    ldr_lit r4, 0x0800ded4
    at      0x0800de3c
    movs r3, #106                   @ r0: the text record (the halfword at
    ldrsh r0, [r7, r3]              @ +106); F: 159 unless it is 2
    cmp r0, #2
    beq 0x0800de46
    movs r6, #159
    at      0x0800de46
    cmp r0, #6
    at      0x0800de48
    beq 0x0800de4e
    at      0x0800de4a
    bl 0x080154ac
    ldr_lit r0, 0x0800ded8          @ the mark: C plus the pool's step; then
    adds r5, r5, r0                 @ C for the arms is the pool's
    mov r8, r5
    ldr_lit r5, 0x0800dee4
    ldr_lit r3, 0x0800ded4
    movs r2, #247
    ldr_lit r3, 0x0800dedc
    ldr_lit r0, 0x0800dee0          @ r0: the argument of 0x0800f2d0, from the pool
    at      0x0800de5e
    ldr_lit r1, 0x0800dea4          @ which it gets when bit 4 of the mode is set
    at      0x0800de60
    ldrh r1, [r1, #4]
    at      0x0800de62
    movs r2, #16
    at      0x0800de64
    ands r1, r2
    at      0x0800de66
    cmp r1, #0
    at      0x0800de68
    beq 0x0800de6e
    at      0x0800de6a
    bl 0x0800f2d0
    at      0x0800de6e
    movs r0, #3
    at      0x0800de70
    bl 0x0800ed28
    ldr_lit r3, 0x0800decc
    ldr_lit r1, 0x0800dec4
    ldr_lit r2, 0x0800dec0
    ldr_lit r0, 0x0800ded0
    ldr_lit r1, 0x0800debc
    ldr_lit r0, 0x0800dec8

    @ step 4: one of three arms by the halfword at +6 of the state words
    at      0x0800de80
    ldr_lit r0, 0x0800dea8
    at      0x0800de82
    ldrh r0, [r0, #6]
    at      0x0800de84
    cmp r0, #0
    at      0x0800de86
    beq 0x0800def0
    at      0x0800de88
    cmp r0, #1
    at      0x0800de8a
    bne 0x0800de8e
    at      0x0800de8c
    b 0x0800df40
    ldr_lit r2, 0x0800deac          @ arm 2 and no arm: its inputs r1, r2,
    ldr_lit r1, 0x0800de9c          @ r3 and the next pass's C and F from the
    ldr_lit r3, 0x0800deb0          @ pool (D stays)
    ldr_lit r5, 0x0800deb8
    ldr_lit r6, 0x0800deb4
    at      0x0800de98
    b 0x0800dee8
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800de9c
    .word   0x000000e1
    at      0x0800dea0
    .word   0x02019580
    at      0x0800dea4
    .word   0x02019580
    at      0x0800dea8
    .word   0x02019580
    at      0x0800deac
    .word   0x00000009              @ the walk's step
    at      0x0800deb0
    .word   0x00000004              @ arm 2's r3
    at      0x0800deb4
    .word   0x000000a0              @ F after arm 2
    at      0x0800deb8
    .word   0x00000003              @ C after no arm
    at      0x0800debc
    .word   0x24000004
    at      0x0800dec0
    .word   0x24000005
    at      0x0800dec4
    .word   0x24000006
    at      0x0800dec8
    .word   0x24000007
    at      0x0800decc
    .word   0x24000008
    at      0x0800ded0
    .word   0x24000009
    at      0x0800ded4
    .word   0x00000004              @ the pool's D of the long step
    at      0x0800ded8
    .word   0x00000003              @ the step of the mark
    at      0x0800dedc
    .word   0x2400000c
    at      0x0800dee0
    .word   0x00000010              @ the argument of 0x0800f2d0 (its section 16)
    at      0x0800dee4
    .word   0x2400000e
    at      0x0800dee8
    cmp r0, #2
    at      0x0800deea
    bne 0x0800deee
    at      0x0800deec
    b 0x0800e028
    at      0x0800deee
    b 0x0800e3a0

    @ arm 0: the word at +112 plus C goes to +84, C's low half to +6; the
    @ call's index (r1) is the byte at +20, below 2 plus r3, its value (r0)
    @ the halfword at +44 doubled, or C's low half when that is 0
    at      0x0800def0
    ldr r0, [r7, #112]
    adds r0, r0, r5
    str r0, [r7, #84]
    strh r5, [r7, #6]
    ldrb r1, [r7, #20]
    cmp r1, #2
    bge 0x0800df00
    adds r1, r3, r1
    at      0x0800df00
    ldr r5, [r7, #56]               @ C: the word at +56, the pool's for a 6
    cmp r5, #6
    bne 0x0800df08
    ldr_lit r5, 0x0800df38
    at      0x0800df08
    ldrh r2, [r7, #44]
    cmp r2, #0
    bne 0x0800df12
    lsls r0, r5, #16
    b 0x0800df14
    at      0x0800df12
    lsls r0, r2, #1
    at      0x0800df14
    ldr_lit r6, 0x0800df34          @ F: the pool's, 224 for a halfword of 200 up
    cmp r2, #200
    blt 0x0800df1c
    movs r6, #224
    at      0x0800df1c
    ldr_lit r4, 0x0800df30          @ D and the mark: the pool's
    ldr_lit r3, 0x0800df3c
    mov r8, r3
    mov r10, r0                     @ arm 1's mark: the call's value
    at      0x0800df24
    cmp r1, #5
    at      0x0800df26
    beq 0x0800df2c
    at      0x0800df28
    bl 0x0801604c
    at      0x0800df2c
    b 0x0800e3a0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800df30
    .word   0x00000002              @ arm 0's D
    at      0x0800df34
    .word   0x000000c0              @ arm 0's F
    at      0x0800df38
    .word   0x00000011              @ arm 0's C for a 6
    at      0x0800df3c
    .word   0x00000005              @ arm 0's mark

    @ arm 1: the working words take the two inputs and the pass's state;
    @ three posts through 0x0801604c (r0 the value, r1 a slot byte), the
    @ last followed by the call of 0x080143cc; C, D, F and arm 1's mark
    @ (r10) change by the bytes and halfwords it tests
    at      0x0800df40
    str r1, [r7, #112]              @ +112: the first input
    str r2, [r7, #36]               @ +36: the second
    ldrb r0, [r7, #17]              @ r0: the step byte
    cmp r0, #2
    bgt 1f
    str r5, [r7, #56]               @ a step up to 2 notes C at +56
    str r4, [r7, #44]               @ and D at +44
1:  movs r3, #24
    ldrsh r3, [r7, r3]              @ the signed offset at +24
    add r3, r9                      @ moved by A
    str r3, [r7, #76]               @ +76: the offset of the next pass
    ldr r2, [r7, #60]               @ r2: the word at +60
    cmp r2, #0
    beq 2f
    str r2, [r7, #104]              @ a non-zero word moves to +104,
    str r0, [r7, #32]               @ the step byte to +32
2:  ldrh r1, [r7, #46]              @ r1: the halfword at +46
    cmp r1, #7
    blt 3f
    adds r2, r1, r0
    str r2, [r7, #116]              @ from 7 up: it plus the step, at +116
3:  ldr r3, [r7, #20]               @ r3: the flags word at +20
    movs r0, #15
    ands r0, r3                     @ its low four bits
    cmp r0, #4
    bne 4f
    str r3, [r7, #120]              @ a 4 there: the word goes to +120
    str r6, [r7, #84]               @ and F to +84
4:  movs r2, #74
    ldrsh r2, [r7, r2]              @ r2: the signed level at +74
    ldrb r1, [r7, #19]              @ r1: the first slot (at most 255)
    ldr r0, [r7, #104]              @ r0: the word at +104, posted
    ldrh r3, [r7, #38]              @ r3: the limit halfword at +38
    cmp r3, #0
    beq 0x0800df8c
    ldrb r1, [r7, #27]              @ a limit: the second slot byte,
    str r3, [r7, #16]               @ the limit at +16,
    adds r0, r2, r3                 @ and the level plus it is posted instead
    at      0x0800df8c
    bl 0x0801604c
    ldrb r1, [r7, #3]               @ r1: the slot of the second post
    adds r0, r5, r4                 @ r0: C plus D
    add r0, r9                      @ plus A: the value posted
    ldrb r2, [r7, #23]              @ r2: the kind byte
    cmp r2, #1                      @ kinds 1, 2 and 5 keep C and F;
    beq 5f
    cmp r2, #2
    beq 5f
    cmp r2, #5
    beq 5f
    movs r5, #72                    @ any other restarts C at 72
    movs r6, #96                    @ and F at 96
5:  cmp r1, #200                    @ a slot up to 200 with a non-zero
    bgt 0x0800dfb2                  @ value narrows F to 200
    cmp r0, #0
    beq 0x0800dfb2
    movs r6, #200
    at      0x0800dfb2
    bl 0x0801604c
    ldr_lit r2, 0x0800e00c          @ r2: the weight of the third value
    ldrb r1, [r7, #6]               @ r1: the third slot byte
    ldrh r0, [r7, #30]              @ the halfword at +30,
    lsls r3, r0, #2
    adds r0, r3, r2                 @ r0: four times it plus the weight
    cmp r1, #3
    bgt 6f
    str r0, [r7, #100]              @ slots up to 3 note it at +100
    ldr_lit r3, 0x0800e010
    str r3, [r7, #96]               @ and the pool's first limit at +96
6:  ldrh r2, [r7, #20]              @ r2: the halfword at +20
    cmp r2, #6
    bne 7f
    ldr_lit r3, 0x0800e014          @ a 6: the pool's second limit
    str r3, [r7, #124]              @ goes to +124,
    b 8f
7:  lsls r3, r2, #29                @ other values their low three bits,
    str r3, [r7, #124]              @ at the top
8:  mov r3, r10
    str r3, [r7, #52]               @ arm 1's mark noted at +52
    ldrh r2, [r7, #44]              @ r2: the halfword at +44
    cmp r2, #100
    bgt 9f
    ldr_lit r3, 0x0800e018          @ up to 100: the pool's mark is
    mov r10, r3                     @ arm 1's next one
9:  ldr r3, [r7, #104]              @ r3: the word at +104 (posted first)
    cmp r3, #9
    bgt 1f
    ldr_lit r2, 0x0800e01c          @ up to 9: the pool's third limit
    str r2, [r7, #20]               @ at +20
1:  ldrh r3, [r7, #38]
    str r3, [r7, #24]               @ the limit halfword to +24
    ldr_lit r3, 0x0800e020
    str r3, [r7, #48]               @ the pool's C note to +48
    ldr_lit r0, 0x0800e024          @ r0: the pool's closing value,
    movs r1, #9                     @ posted into slot 9
    movs r4, #2                     @ D: 2 for the next pass
    at      0x0800e000
    bl 0x0801604c
    at      0x0800e004
    bl 0x080143cc
    at      0x0800e008
    b 0x0800e3a0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e00c
    .word   0x00000003              @ arm 1's weight of the third value
    at      0x0800e010
    .word   0x00000040              @ arm 1's first limit
    at      0x0800e014
    .word   0x00000080              @ arm 1's second limit
    at      0x0800e018
    .word   0x00000011              @ arm 1's mark
    at      0x0800e01c
    .word   0x00000200              @ arm 1's third limit
    at      0x0800e020
    .word   0x00000030              @ arm 1's note of C
    at      0x0800e024
    .word   0x00000055              @ arm 1's closing value

    @ arm 2: C is the word at +48 times r2; the inputs' sum goes to +30, one
    @ of two shifts to +16, C to +32 for a C of 5 up (signed), D to +44 for a
    @ D of 4 and a C above 2; F is 180 for a C up to 3
    at      0x0800e028
    ldr r5, [r7, #48]
    muls r5, r2
    adds r2, r3, r1
    strh r2, [r7, #30]
    cmp r5, #5
    bne 0x0800e038
    lsls r1, r5, #22
    b 0x0800e03a
    at      0x0800e038
    lsls r1, r2, #17
    at      0x0800e03a
    strh r1, [r7, #16]
    cmp r5, #3
    bgt 0x0800e042
    movs r6, #180
    at      0x0800e042
    cmp r5, #5
    blt 0x0800e048
    str r5, [r7, #32]
    at      0x0800e048
    cmp r4, #4
    bne 0x0800e052
    cmp r5, #2
    ble 0x0800e052
    strh r4, [r7, #44]
    at      0x0800e052
    ldr_lit r0, 0x0800e0a0
    at      0x0800e054
    ldrh r1, [r0, #12]              @ the table index plus 6
    at      0x0800e056
    adds r0, r1, #0
    at      0x0800e058
    adds r0, #30                    @ 0x0800e498 takes 36 to 129
    at      0x0800e05a
    bl 0x0800e498
    @ then: r0 is the word at +76, r2 C shifted by 5 (for an r0 of 1) or by
    @ 27, noted at +68 for a non-zero r0; r0 takes D and a step (the pool's for a D of
    @ 2, else 56), a non-zero sum goes to +72; r1, the pool's word plus C (but
    @ for a C of 5), becomes A above the pool's bound; F is the pool's for a
    @ non-zero C; D is 2
    ldr r0, [r7, #76]
    cmp r0, #1
    bne 0x0800e068
    lsls r2, r5, #5
    b 0x0800e06a
    at      0x0800e068
    lsls r2, r5, #27
    at      0x0800e06a
    cmp r0, #0
    bls 0x0800e070
    str r2, [r7, #68]
    at      0x0800e070
    ldr_lit r3, 0x0800e0a4
    cmp r4, #2
    beq 0x0800e078
    movs r3, #56
    at      0x0800e078
    adds r0, r0, r4                 @ (and D)
    adds r0, r0, r3
    beq 0x0800e080
    str r0, [r7, #72]
    at      0x0800e080
    ldr_lit r1, 0x0800e09c
    cmp r5, #5
    beq 0x0800e088
    adds r1, r1, r5
    at      0x0800e088
    ldr_lit r2, 0x0800e0a8
    cmp r1, r2
    bls 0x0800e090
    mov r9, r1
    at      0x0800e090
    cmp r5, #0
    beq 0x0800e096
    ldr_lit r6, 0x0800e0ac
    at      0x0800e096
    movs r4, #2
    at      0x0800e098
    b 0x0800e0b0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e09c
    .word   0x00000040              @ arm 2's base of r1
    at      0x0800e0a0
    .word   0x02019580
    at      0x0800e0a4
    .word   0x00000007              @ arm 2's step
    at      0x0800e0a8
    .word   0x00000080              @ arm 2's bound of r1
    at      0x0800e0ac
    .word   0x000000e0              @ arm 2's F
    @ arm 2 after its pool: the step sum (r0), D (r4) and F (r6) steer a
    @ post of the word at +104 into a slot byte of the working words; then the
    @ working words get their biased word and count, D and F come from the
    @ pool by the words at +124, +48 and +30
    ldr r3, [r7, #84]               @ r3: the word at +84
    cmp r0, #1
    blt 1f
    str r0, [r7, #112]              @ a positive step sum goes to +112,
    str r3, [r7, #56]               @ the word at +84 to +56
1:  ldrb r1, [r7, #25]              @ r1: the slot (at most 255)
    cmp r1, #7
    bgt 2f
    ldrh r3, [r7, #6]               @ slots up to 7 copy the halfword at +6
    strh r3, [r7, #44]              @ to +44
2:  ldr r2, [r7, #104]              @ r2: the word at +104
    cmp r2, #0
    beq 3f
    ldr r3, [r7, #116]              @ a non-zero one adds the word at +116
    adds r0, r0, r3                 @ to the value
3:  ldrh r3, [r7, #38]              @ r3: the limit halfword at +38
    cmp r3, #6
    bne 4f
    mov r8, r4                      @ a limit of 6 makes D the mark
    str r6, [r7, #96]               @ and notes F at +96
4:  ldr r2, [r7, #124]              @ r2: the word at +124
    cmp r2, #4
    beq 5f
    movs r1, #3                     @ other than 4: the post goes to slot 3
5:  ldr r3, [r7, #16]               @ r3: the word at +16
    cmp r3, #0
    bne 0x0800e0e8
    str r3, [r7, #124]              @ a zero there clears +124
    at      0x0800e0e8
    bl 0x0801604c
    ldr r0, [r7, #32]               @ r0: the word at +32
    ldrb r1, [r7, #1]               @ r1: the mode byte
    cmp r1, #4
    beq 1f
    ldr r0, [r7, #16]               @ other modes take the word at +16
1:  ldr_lit r2, 0x0800e12c          @ the pool's bias
    adds r0, r0, r2
    str r0, [r7, #120]              @ the word, biased, at +120
    ldrb r2, [r7, #9]               @ r2: the count byte
    cmp r2, #6
    beq 2f
    subs r2, #1                     @ a count other than 6 goes down by one
    strh r2, [r7, #16]              @ into +16
2:  movs r4, #5                     @ D: 5,
    ldr r3, [r7, #124]
    cmp r3, #2
    bne 3f
    ldr_lit r4, 0x0800e130          @ or for a 2 at +124 the pool's
    adds r4, #16                    @ plus 16
3:  ldr_lit r6, 0x0800e134          @ F: the pool's,
    ldr r2, [r7, #48]               @ r2: the word at +48
    cmp r2, #0
    bge 4f
    adds r6, #32                    @ 32 more for a negative word,
    ldr_lit r3, 0x0800e138
    str r3, [r7, #48]               @ which also puts the pool's mark at +48
4:  ldrh r3, [r7, #30]              @ r3: the halfword at +30
    cmp r3, #1
    beq 0x0800e128
    ldr_lit r6, 0x0800e13c          @ other than 1: F is the pool's second
    at      0x0800e128
    b 0x0800e140
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e12c
    .word   0x00000021              @ arm 2's bias of the word
    at      0x0800e130
    .word   0x00000006              @ arm 2's D for a 2
    at      0x0800e134
    .word   0x000000b0              @ arm 2's F
    at      0x0800e138
    .word   0x00000013              @ arm 2's mark
    at      0x0800e13c
    .word   0x000000d0              @ arm 2's second F
    @ arm 2 goes on: D, F and the words at +120 and +60 choose the value
    @ and the slot (else the mode byte, r1) of the second post and which
    @ working words are copied
    ldr r0, [r7, #36]               @ r0: the word at +36
    cmp r4, #5
    bne 1f
    lsls r0, r0, #1                 @ a D of 5 doubles it,
    b 2f
1:  subs r0, #5                     @ any other takes 5 from it
2:  cmp r6, #200
    bgt 3f
    strh r6, [r7, #44]              @ an F up to 200 is noted at +44
    movs r1, #12                    @ and posts into slot 12
3:  ldr r3, [r7, #120]              @ r3: the word at +120
    cmp r3, #4
    beq 4f
    ldr r0, [r7, #100]              @ other than 4: the word at +100 is posted
4:  ldr r2, [r7, #60]               @ r2: the word at +60
    cmp r2, #0
    beq 5f
    mov r3, r9
    strh r3, [r7, #36]              @ a non-zero one notes A's low half at +36
5:  ldr r3, [r7, #104]              @ r3: the word at +104
    cmp r3, #1
    bne 6f
    ldr r2, [r7, #96]
    str r2, [r7, #24]               @ a 1 there moves +96 to +24
6:  ldr r2, [r7, #112]              @ r2: the word at +112
    cmp r2, #7
    beq 7f
    ldr r3, [r7, #16]
    str r3, [r7, #96]               @ other than 7: +16 is copied to +96
    movs r1, #7                     @ and the post goes to slot 7
7:  strh r2, [r7, #16]              @ the low half of +112 to +16
    at      0x0800e17e
    bl 0x0801604c
    @ after the second post: the state words (through the pool's pointers)
    @ give the frame word by the index, the counter and the mode, D and
    @ the working words' copies of the state
    ldr_lit r3, 0x0800e350          @ r3: the state words
    ldr r0, [r3, #8]                @ the seed
    str r0, [sp, #0]                @ is the frame word,
    ldr_lit r2, 0x0800e2e8
    ldrh r1, [r2, #12]              @ r1: the index halfword
    ldr_lit r3, 0x0800e2e8
    movs r0, #14
    ldrsh r0, [r3, r0]              @ r0: the halfword above it
    cmp r1, #40
    bne 1f
    str r0, [sp, #0]                @ for an index of 40 that halfword,
1:  ldr_lit r2, 0x0800e2ec
    ldr r0, [r2, #0]                @ r0: the selection counter
    ldr_lit r3, 0x0800e2e8
    movs r1, #2
    ldrsh r1, [r3, r1]              @ r1: the counter's upper half
    cmp r0, #3
    bne 2f
    str r1, [sp, #0]                @ for a counter of 3 that half,
2:  ldr_lit r2, 0x0800e2e8
    ldrh r0, [r2, #4]               @ r0: the mode halfword
    ldr_lit r3, 0x0800e2f0
    movs r1, #6
    ldrsh r1, [r3, r1]              @ r1: the arm halfword
    cmp r0, #8
    bne 3f
    str r1, [sp, #0]                @ for mode 8 the arm
3:  ldr r0, [sp, #0]                @ r0: the frame word
    ldr_lit r1, 0x0800e3f0          @ the pool's scale
    muls r1, r0
    str r1, [r7, #104]              @ scales it into +104
    ldr_lit r3, 0x0800e2f4
    ldr r0, [r3, #4]                @ the mode and arm halfwords:
    lsls r0, r0, #16                @ the mode alone, at the top,
    str r0, [r7, #112]              @ at +112
    ldr_lit r3, 0x0800e2e8
    ldr r1, [r3, #0]                @ the counter,
    lsls r1, r1, #2                 @ four times,
    ldr_lit r2, 0x0800e3f8          @ plus the pool's base,
    adds r1, r1, r2
    str r1, [r7, #120]              @ at +120
    ldr_lit r3, 0x0800e350
    ldr r0, [r3, #12]               @ r0: the index word
    cmp r0, #100
    beq 4f
    ldr_lit r2, 0x0800e2e8
    ldr r1, [r2, #8]                @ other indexes copy the seed,
    b 5f
4:  ldr_lit r2, 0x0800e300
    ldr r1, [r2, #0]                @ an index of 100 the counter,
5:  str r1, [r7, #96]               @ to +96
    adds r4, r0, #0                 @ D: the index word
    movs r2, #10
    ldr_lit r3, 0x0800e350
    ldrsh r2, [r3, r2]              @ the seed's upper half
    strh r2, [r7, #44]              @ to +44
    ldr_lit r1, 0x0800e308          @ the pool's default of +76
    str r1, [r7, #76]
    ldr_lit r3, 0x0800e304
    ldr r0, [r3, #8]                @ the seed, sixteen times,
    lsls r0, r0, #4
    str r0, [r7, #48]               @ to +48
    movs r1, #1
    str r1, [r7, #36]               @ and +36 is set
    at      0x0800e202
    bl 0x08005c7c
    at      0x0800e206
    adds r5, r0, #0
    movs r3, #20                    @ the first call's answer plus 20
    adds r3, r5, r3
    adds r3, r3, r4                 @ and D
    mov r9, r3                      @ is A from here on
    movs r6, #140                   @ F: 140 after the first call
    at      0x0800e212
    bl 0x08005c7c
    at      0x0800e216
    adds r5, r0, #0
    ldrb r0, [r7, #23]              @ r0: the kind byte
    cmp r0, #3
    beq 1f
    adds r1, r5, r0                 @ other kinds: the second answer plus
    str r1, [r7, #76]               @ the kind, at +76
1:  ldrb r1, [r7, #16]              @ r1: the byte at +16
    cmp r1, #6
    bne 2f
    lsls r2, r5, #13                @ a 6: the answer, shifted up,
    b 3f
2:  lsls r2, r1, #11                @ else the byte
3:  str r2, [r7, #60]               @ goes to +60
    movs r3, #52
    ldrsh r3, [r7, r3]              @ r3: the signed level at +52
    cmp r3, #1
    bne 4f
    ldr r2, [r7, #120]
    str r2, [r7, #112]              @ a level of 1 moves +120 to +112
4:  ldrb r2, [r7, #31]
    ldrb r1, [r7, #29]
    adds r0, r2, r1                 @ the bytes at +31 and +29, summed,
    strh r0, [r7, #52]              @ are the next level
    movs r0, #6
    ldrsh r0, [r7, r0]              @ r0: the signed halfword at +6
    cmp r0, #0
    beq 5f
    str r0, [r7, #120]              @ a non-zero one goes to +120
    ldr r3, [r7, #68]               @ and the count of starts at +68
    mov r8, r3                      @ is the mark
5:  movs r1, #100
    ldrsh r1, [r7, r1]
    str r1, [r7, #24]               @ the halfword at +100 to +24
    ldr r2, [r7, #56]
    str r2, [r7, #100]              @ the word at +56 to +100
    ldr r3, [r7, #84]
    strh r3, [r7, #20]              @ +84's low half to +20
    ldrh r2, [r7, #46]
    strh r2, [r7, #26]              @ +46 to +26
    movs r4, #4                     @ D: 4 after the second call
    movs r3, #0
    str r3, [r7, #56]               @ +56 is cleared
    at      0x0800e26a
    bl 0x08005c7c
    at      0x0800e26e
    adds r5, r0, #0
    str r5, [sp, #4]                @ the third answer, kept in the frame
    ldr r0, [r7, #104]              @ r0: the scaled frame word at +104
    cmp r0, #0
    bge 1f
    ldr_lit r3, 0x0800e2e0          @ a negative one takes the pool's
    str r3, [r7, #104]              @ first default
1:  ldr r1, [r7, #96]               @ r1: the copy at +96
    cmp r1, #100
    bgt 2f
    ldr_lit r3, 0x0800e2e4          @ up to 100: the pool's second default
    str r3, [r7, #96]
2:  ldr_lit r2, 0x0800e2e8          @ r2: the state words
    movs r3, #12
    ldrsh r0, [r2, r3]              @ r0: the index halfword
    cmp r0, #64
    bgt 3f
    ldr_lit r3, 0x0800e2ec          @ up to 64: the pool's third default
    str r3, [r7, #76]               @ at +76
3:  ldr_lit r1, 0x0800e350          @ r1: the state words
    ldrh r0, [r1, #4]               @ r0: the mode halfword
    cmp r0, #4
    bne 4f
    ldr_lit r3, 0x0800e2f0          @ mode 4: four times the pool's fourth
    lsls r3, r3, #2
    str r3, [r7, #116]              @ at +116,
    b 5f
4:  ldr_lit r3, 0x0800e2f4          @ other modes its fifth
    str r3, [r7, #116]
5:  ldr_lit r0, 0x0800e2f8
    str r0, [r7, #124]              @ the sixth default at +124
    ldr_lit r0, 0x0800e2fc
    str r0, [r7, #16]               @ the seventh at +16
    movs r1, #26
    ldrsh r0, [r7, r1]              @ the halfword at +26
    str r0, [r7, #32]               @ to +32
    movs r2, #44
    ldrsh r1, [r7, r2]              @ the halfword at +44
    mov r2, r9
    adds r1, r1, r2                 @ plus A
    str r1, [r7, #84]               @ to +84
    ldr r0, [sp, #4]                @ the third answer again,
    adds r0, #3
    lsls r0, r0, #4                 @ plus 3, sixteen times,
    mov r10, r0                     @ is arm 1's mark
    ldr_lit r0, 0x0800e300
    str r0, [r7, #24]               @ the eighth default at +24
    ldr_lit r0, 0x0800e304
    str r0, [r7, #44]               @ the ninth at +44
    ldr r1, [r7, #120]
    str r1, [r7, #8]                @ the word at +120 moves to +8
    ldrh r2, [r7, #38]
    strh r2, [r7, #26]              @ the halfword at +38 to +26
    movs r3, #1
    str r3, [r7, #120]              @ and +120 starts again at 1
    at      0x0800e2dc
    b 0x0800e30c
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e2e0
    .word   0x00000040              @ arm 2: the first default
    at      0x0800e2e4
    .word   0x00000064              @ the second default
    at      0x0800e2e8
    .word   0x02019580
    at      0x0800e2ec
    .word   0x02019580              @ the state words (also a default)
    at      0x0800e2f0
    .word   0x02019580              @ the state words (also a default)
    at      0x0800e2f4
    .word   0x02019580              @ the state words (also a default)
    at      0x0800e2f8
    .word   0x00000010              @ the sixth default
    at      0x0800e2fc
    .word   0x00000020              @ the seventh default
    at      0x0800e300
    .word   0x02019580              @ the state words (also a default)
    at      0x0800e304
    .word   0x02019580              @ the state words (also a default)
    at      0x0800e308
    .word   0x00000003              @ the default of +76

    @ the end of arm 2: the word at +8 and the byte at +15 pick the pool's
    @ word for +68; that word, plus the pool's second (and one for a word
    @ other than 2 at +112), decides whether arm 1's mark becomes 7
    ldrb r2, [r7, #15]              @ r2: the byte at +15
    ldr r1, [r7, #8]                @ r1: the word at +8
    cmp r1, #0
    bge 1f
    cmp r2, #4
    beq 1f
    ldr_lit r3, 0x0800e354          @ a negative word and a byte other than
    str r3, [r7, #68]               @ 4: +68 takes the pool's first word
1:  ldr r0, [r7, #68]               @ r0: the word at +68
    ldr_lit r3, 0x0800e358
    adds r0, r0, r3                 @ plus the pool's second
    ldr r1, [r7, #112]              @ r1: the word at +112
    cmp r1, #2
    beq 2f
    adds r0, #1                     @ one more for a word other than 2
2:  mov r3, r10                     @ arm 1's mark:
    cmp r0, #0
    beq 0x0800e338                  @ a zero sum keeps it,
    cmp r3, #48
    beq 0x0800e338                  @ so does a mark of 48 (a third answer of 0);
    movs r3, #7                     @ any other becomes 7
    mov r10, r3

    @ by the mode, either two calls or the long call at 0x0800e35e
    at      0x0800e338
    ldr_lit r0, 0x0800e350
    at      0x0800e33a
    ldrh r0, [r0, #4]
    at      0x0800e33c
    movs r1, #32                    @ r1: its bit 5 (0 for the two calls, so
    at      0x0800e33e
    ands r1, r0                     @ they post slot 0 with the mode as the
    at      0x0800e340
    cmp r1, #0                      @ record; the long call takes the mode)
    at      0x0800e342
    bne 0x0800e35c
    at      0x0800e344
    bl 0x0801604c
    at      0x0800e348
    bl 0x080143cc
    at      0x0800e34c
    b 0x0800e362
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e350
    .word   0x02019580
    at      0x0800e354
    .word   0x00000001              @ arm 2: the value for +68
    at      0x0800e358
    .word   0xffffffff              @ arm 2: minus one, added to it
    @ the long call's count (r4) is the word at +112; after the two calls it
    @ is D. The level handed to 0x08014408 and the sum for +20 and +24:
    ldr r4, [r7, #112]
    at      0x0800e35e
    bl 0x08010a50
    ldr r0, [r7, #16]               @ r0: the word at +16 for a count of 7 up,
    cmp r4, #7
    bge 1f
    ldr r0, [r7, #68]               @ the number of starts below it;
1:  ldr r3, [r7, #56]               @ plus the word at +56 unless that is 6
    cmp r3, #6
    beq 2f
    adds r0, r0, r3
2:  ldr r5, [r7, #124]              @ r1: the sum with the word at +124,
    adds r1, r0, r5
    str r5, [r7, #20]               @ which +20 keeps (arm 0's index byte)
    mov r12, r1                     @ ip: the sum, over the byte test
    ldr r0, [r7, #100]              @ the level: the word at +100 for a byte
    ldrb r2, [r7, #17]              @ above 2 at +17, 90 for a byte of 1,
    cmp r2, #2                      @ the sum for a byte of 0 or 2
    bgt 4f
    movs r0, #45
    cmp r2, #1
    bne 3f
    lsls r0, r0, #1
    b 4f
3:  mov r0, r12
4:  lsls r3, r0, #2                 @ +24: four times the level
    str r3, [r7, #24]
    movs r5, #21                    @ C of the next pass: 21
    at      0x0800e394
    bl 0x08014408
    ldr_lit r1, 0x0800e3f8          @ slot 4 of 0x0801604c's table, record 2
    ldr_lit r0, 0x0800e3f0
    at      0x0800e39c
    bl 0x0801604c

    @ the loop test: to the selection chain when the counter is above the
    @ pool's bound (0), else back to the loop head
    at      0x0800e3a0
    ldr_lit r0, 0x0800e3f4
    at      0x0800e3a2
    ldr r0, [r0, #0]
    ldr_lit r3, 0x0800e3ec          @ r3: E of the next pass
    ldr_lit r1, 0x0800e3e8          @ r1: the loop's bound; a counter above it
    at      0x0800e3a8
    cmp r0, r1                      @ goes to the selection chain
    at      0x0800e3aa
    bgt 0x0800e3ae
    at      0x0800e3ac
    b 0x0800dc24

    @ selection chain on the counter: 1, 2, 3, 4, 5, any other value
    at      0x0800e3ae
    ldr_lit r0, 0x0800e3f4
    at      0x0800e3b0
    ldr r0, [r0, #0]
    at      0x0800e3b2
    cmp r0, #1
    at      0x0800e3b4
    bne 0x0800e3ba
    at      0x0800e3b6
    bl 0x0800d630
    at      0x0800e3ba
    cmp r0, #2
    at      0x0800e3bc
    bne 0x0800e3c2
    at      0x0800e3be
    bl 0x0800d570
    at      0x0800e3c2
    cmp r0, #3
    at      0x0800e3c4
    beq 0x0800e40c
    at      0x0800e3c6
    cmp r0, #4
    at      0x0800e3c8
    bne 0x0800e3fc
    at      0x0800e3ca
    bl 0x08014208
    at      0x0800e3ce
    cmp r0, #0
    at      0x0800e3d0
    beq 0x0800e3e0
    at      0x0800e3d2
    movs r0, #0                     @ 0x08013594 on index 0
    at      0x0800e3d4
    bl 0x08013594
    at      0x0800e3d8
    cmp r0, #4
    at      0x0800e3da
    bne 0x0800e3e0
    at      0x0800e3dc
    bl 0x0800d960
    at      0x0800e3e0
    bl 0x080130bc
    at      0x0800e3e4
    bl 0x0800d630
    at      0x0800e3e8
    .word   0x00000000              @ the main loop's bound
    at      0x0800e3ec
    .word   0x00000030              @ E of the passes after the first
    at      0x0800e3f0
    .word   0x00000002              @ the record of the call at 0x0800e39c
    at      0x0800e3f4
    .word   0x02019580
    at      0x0800e3f8
    .word   0x00000004              @ its slot (the table has 16)
    at      0x0800e3fc
    cmp r0, #5
    at      0x0800e3fe
    beq 0x0800e402
    at      0x0800e400
    b 0x0800dc24
    at      0x0800e402
    movs r0, #2                     @ 0x08013594 on index 2
    at      0x0800e404
    bl 0x08013594
    at      0x0800e408
    bl 0x0800d630

    @ exit sequence: two passes of a loop with three calls, then the frame comes
    @ down. Each pass waits for the frame and asks 0x08016210 for two fills of
    @ the fill area (r1 value, r2 destination, r3 byte count): from the first
    @ block with the first fill value (88 bytes on the first pass, then the 16
    @ that it notes at +112), and 16 bytes (none on the second pass) of the
    @ block right behind those 88 with the second value plus one; it notes a
    @ mark at +4.
    at      0x0800e40c
    ldr_lit r0, 0x0800e480          @ r0: the first block's offset in the fill area
    at      0x0800e40e
    ldr_lit r1, 0x0800e484          @ r8, r9: the two fill values
    at      0x0800e410
    ldr_lit r2, 0x0800e488
    mov r8, r1
    mov r9, r2
    ldr_lit r3, 0x0800e490          @ r5: the first block, the fill area plus
    adds r5, r3, r0                 @ its offset
    ldr_lit r6, 0x0800e48c          @ r6: the distance of the second block, the
    subs r6, #16                    @ pool's word less 16
    movs r4, #1                     @ r4: two passes
    at      0x0800e420
    bl 0x08015e20
    ldr r0, [r7, #16]               @ r0: the mark: the word at +16 under the
    ands r0, r6                     @ distance, plus both fill values
    ldr r3, [r7, #112]              @ r3: the first block's bytes: the word at
    cmp r4, #0                      @ +112 that the first pass set, 88 on the
    ble 0x0800e430                  @ first pass
    movs r3, #88
    ldr r2, [r7, #100]              @ r2, r1: the words at +100 and +96
    add r0, r9
    add r0, r8
    ldr r1, [r7, #96]
    cmp r2, #0                      @ a zero at +100 with 1 at +96 keeps the
    bne 0x0800e440                  @ mark;
    cmp r1, #1
    beq 0x0800e442
    ldr r0, [r7, #24]               @ otherwise it is the word at +24
    strh r0, [r7, #4]
    cmp r2, #6                      @ a word at +100 of 6, or below 4, moves the
    beq 0x0800e44c                  @ first block down 4 bytes
    cmp r2, #4
    bge 0x0800e44e
    subs r5, #4
    mov r1, r8
    adds r2, r5, #0
    at      0x0800e452
    bl 0x08016210
    mov r1, r9                      @ the second value plus one, the block r6
    adds r2, r5, r6                 @ behind the first, 16 bytes on the first pass
    movs r3, #16
    adds r1, #1
    str r3, [r7, #112]
    muls r3, r4
    at      0x0800e462
    bl 0x08016210
    at      0x0800e466
    subs r4, #1
    at      0x0800e468
    cmp r4, #0
    at      0x0800e46a
    bge 0x0800e420
    at      0x0800e46c
    ldr_lit r0, 0x0800e494          @ r0: 3, the selection that ends the routine
    at      0x0800e46e
    add sp, #16
    at      0x0800e470
    pop {r3-r5}
    at      0x0800e472
    mov r8, r3
    at      0x0800e474
    mov r9, r4
    at      0x0800e476
    mov r10, r5
    at      0x0800e478
    pop {r4-r7}
    at      0x0800e47a
    pop {r1}
    at      0x0800e47c
    bx r1
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800e480
    .word   0x00000008              @ the first block's offset: 8, room for two moves down
    at      0x0800e484
    .word   0x00000000              @ the first fill value
    at      0x0800e488
    .word   0x11111110              @ the second fill value, less one
    at      0x0800e48c
    .word   0x00000068              @ 88 + 16: the second block starts 88 bytes on
    at      0x0800e490
    .word   0x02019c00              @ the fill area, behind set 12's routine areas
    at      0x0800e494
    .word   0x00000003              @ the value returned

    ends_at 0x0800e498
