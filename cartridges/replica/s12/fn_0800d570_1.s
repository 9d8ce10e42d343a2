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
    adds r2, r1, r1
    movs r2, #153
    adds r2, r3, r0
    adds r0, r2, r2
    movs r2, #21
    movs r0, #4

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
    adds r0, r6, #0
    at      0x0800d5a4
    ldr_lit r2, 0x0800d6e4
    at      0x0800d5a6
    str r2, [r6, #20]
    at      0x0800d5a8
    movs r1, #5
    at      0x0800d5aa
    str r1, [sp, #4]
    at      0x0800d5ac
    bl 0x08015e20
    movs r0, #83
    at      0x0800d5b2
    bl 0x080141ec
    adds r3, r2, r0
    movs r1, #36
    at      0x0800d5ba
    bl 0x08015e34
    str r3, [r7, #96]
    adds r2, r7, r1
    str r1, [r7, #48]
    str r3, [r7, #72]
    movs r0, #238
    str r1, [r7, #108]
    str r3, [r7, #44]
    str r0, [r7, #24]
    adds r1, r2, r2
    str r1, [r7, #48]
    str r0, [r7, #68]
    str r0, [r7, #36]
    adds r1, r0, r0
    str r1, [r7, #8]
    movs r1, #38
    at      0x0800d5dc
    bl 0x08015200
    ldrb r1, [r7, #2]
    str r1, [r7, #120]
    str r0, [r7, #24]
    ldr_lit r2, 0x0800d720
    ldr_lit r3, 0x0800d718
    ldr_lit r2, 0x0800d710
    ldr_lit r1, 0x0800d704
    ldr_lit r1, 0x0800d708
    ldrb r1, [r7, #10]
    str r7, [r7, #68]
    str r1, [r7, #120]
    ldr_lit r1, 0x0800d70c
    str r2, [r7, #36]
    str r7, [r7, #104]
    adds r0, r3, r1
    ldr_lit r0, 0x0800d724
    movs r3, #198
    str r1, [r7, #28]
    str r0, [r7, #64]
    str r2, [r7, #108]
    str r3, [r7, #112]
    ldrh r2, [r7, #56]
    ldr_lit r1, 0x0800d71c
    str r2, [r7, #124]
    str r1, [r7, #88]
    movs r0, #229
    ldrb r2, [r7, #6]
    ldr_lit r3, 0x0800d728
    str r3, [r7, #36]
    ldrh r0, [r7, #4]
    str r2, [r7, #72]
    ldr_lit r1, 0x0800d730
    ldr_lit r3, 0x0800d700
    str r1, [r7, #40]
    ldr_lit r1, 0x0800d72c
    ldr_lit r1, 0x0800d714
    ldr_lit r1, 0x0800d734
    adds r3, r0, r1
    movs r0, #201

    @ the last instruction: a word store; the guest runs on into 0x0800d630
    at      0x0800d62e
    str r0, [r7, #60]

    ends_at 0x0800d630
