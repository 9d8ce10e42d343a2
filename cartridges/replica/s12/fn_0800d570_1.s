@ The middle of the routine that fn_0800d51c_1 begins: straight-line code in
@ its frame (no stack operation of its own), six calls, among them the
@ interworking stub 0x08018e84 into the ARM routine at 0x08018854, after
@ which the dispatcher enters it again at 0x0800d588. Its last instruction, a
@ word store, runs on into fn_0800d630_1. Pool words: 0x0800d6d4-0x0800d6e4
@ (shared with fn_0800d51c_1) and 0x0800d6f8-0x0800d734, in fn_0800d630_1.

    .include "replica.inc"
    routine fn_0800d570_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d570
    bl 0x08015e20
    at      0x0800d574
    ldr_lit r7, 0x0800d6f8
    at      0x0800d576
    ldr_lit r6, 0x0800d6fc
    movs r5, #153                   @ r4, r5: the selection counter's start (r4, from
    adds r5, r5, r4                 @ fn_0800d51c_1) plus 174 and plus 178, kept
    movs r4, #21                    @ over the ARM routine
    adds r4, r4, r5
    movs r5, #4
    adds r5, r5, r4

    @ into ARM code: the stub leaves Thumb state, the member returns
    at      0x0800d584
    bl 0x08018e84

    @ back from the ARM routine: the stretch of fn_0800d51c_1 again
    at      0x0800d588
    ldr_lit r0, 0x0800d6d4
    at      0x0800d58a
    str r0, [r6, #8]
    at      0x0800d58c
    ldr_lit r1, 0x0800d6d8
    at      0x0800d58e
    str r1, [r6, #12]
    at      0x0800d590
    add r1, sp, #4
    at      0x0800d592
    ldr_lit r2, 0x0800d6dc
    at      0x0800d594
    str r2, [sp, #4]
    at      0x0800d596
    str r2, [r1, #4]
    at      0x0800d598
    ldr_lit r3, 0x0800d6e0
    at      0x0800d59a
    str r3, [r1, #8]
    at      0x0800d59c
    ldr r0, [r6, #12]
    at      0x0800d59e
    movs r2, #1
    at      0x0800d5a0
    str r2, [r6, #16]
    at      0x0800d5a2
    adds r0, r6, #0                 @ r0: a copy of r6, the base of the store at +20
    at      0x0800d5a4
    ldr_lit r2, 0x0800d6e4
    at      0x0800d5a6
    str r2, [r0, #20]
    at      0x0800d5a8
    movs r1, #5
    at      0x0800d5aa
    str r1, [sp, #4]
    at      0x0800d5ac
    bl 0x08015e20
    movs r0, #83                    @ not zero: the clear is not wanted
    at      0x0800d5b2
    bl 0x080141ec
    adds r5, r5, r4                 @ r5: the two sums added; r4: 36
    movs r4, #36
    at      0x0800d5ba
    bl 0x08015e34
    @ the record (+0 to +11, +56) that the loads below read back
    str r5, [r7, #0]
    adds r2, r4, r5
    str r4, [r7, #4]
    str r2, [r7, #8]
    movs r0, #238
    str r0, [r7, #56]
    str r5, [r7, #96]               @ the sums, kept at +96 and +100
    str r2, [r7, #100]
    adds r1, r2, r2
    str r1, [r7, #104]              @ twice the second at +104
    str r4, [r7, #108]
    adds r1, r0, r0
    str r1, [r7, #116]              @ twice 238 at +116
    movs r1, #38
    str r1, [r7, #112]              @ and 38 at +112
    at      0x0800d5dc
    bl 0x08015200
    ldrb r1, [r7, #2]               @ the first sum's byte 2, at +120
    str r1, [r7, #120]
    ldr_lit r2, 0x0800d720          @ the pool's words at +24 to +48
    ldr_lit r3, 0x0800d718
    str r2, [r7, #24]
    str r3, [r7, #28]
    ldr_lit r2, 0x0800d710
    ldr_lit r1, 0x0800d704
    ldr_lit r0, 0x0800d708
    ldrb r3, [r7, #10]              @ r3: the second sum's byte 2
    str r2, [r7, #32]
    str r1, [r7, #36]
    ldr_lit r1, 0x0800d70c
    str r0, [r7, #40]
    adds r0, r3, r1                 @ plus the pool's word, at +64
    ldr_lit r1, 0x0800d724
    movs r3, #198
    str r0, [r7, #64]
    str r1, [r7, #44]
    str r3, [r7, #52]               @ 198 at +52
    ldrh r2, [r7, #56]              @ 238, read back, at +124
    str r2, [r7, #124]
    ldr_lit r1, 0x0800d71c
    str r1, [r7, #48]
    movs r0, #229
    ldrb r2, [r7, #6]               @ the third byte of 36 (0), at +72
    ldr_lit r3, 0x0800d728          @ r3, then r1: the record again, through the pool
    str r0, [r3, #68]               @ 229 at +68
    str r2, [r7, #72]
    ldrh r2, [r7, #4]               @ r2: 36, read back
    ldr_lit r1, 0x0800d730
    ldr_lit r3, 0x0800d700
    str r3, [r1, #80]               @ the pool's word at +80
    ldr_lit r1, 0x0800d72c
    movs r0, #0                     @ +84 cleared
    str r0, [r1, #84]
    ldr_lit r1, 0x0800d734
    ldr_lit r3, 0x0800d714
    adds r0, r2, r3                 @ r0: 36 plus the pool's word, at +60

    @ the last instruction: a word store; the guest runs on into 0x0800d630
    at      0x0800d62e
    str r0, [r1, #60]

    ends_at 0x0800d630
