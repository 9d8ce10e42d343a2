@ The start of one guest routine that runs on through fn_0800d570_1 into
@ fn_0800d630_1: saves r4-r7, lr and r8-r10 and reserves 16 bytes of locals
@ (fn_0800d630_1 takes this frame down), records its one argument (r0, the
@ selection counter) and calls 0x08015e20. The mode and arm halfwords (+4, +6)
@ and the index halfword (+12) of the chain's state words are the caller's to
@ set before the call; the routine leaves them as they are. The state words and the routine's own record
@ point at each other: +16 of the state words holds the record's address,
@ +4 of the record the state words'; +0 of the record keeps the counter's
@ start, while +0 of the state words moves on with the main loop.
@ Its literal pool lies in the first hole of fn_0800d630_1.

    .include "replica.inc"
    routine fn_0800d51c_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d51c
    push {r4-r7, lr}
    at      0x0800d51e
    mov r7, r10
    at      0x0800d520
    mov r6, r9
    at      0x0800d522
    mov r5, r8
    at      0x0800d524
    push {r5-r7}
    at      0x0800d526
    sub sp, #16

    @ the counter into the state words; the two records linked
    at      0x0800d528
    adds r4, r0, #0                 @ r4: the selection counter
    at      0x0800d52a
    ldr_lit r3, 0x0800d6cc          @ r3: the chain's state words
    at      0x0800d52c
    ldr_lit r6, 0x0800d6d0          @ r6: this routine's record
    at      0x0800d52e
    str r4, [r3, #0]                @ the counter, which the main loop raises
    at      0x0800d530
    str r6, [r3, #16]               @ where the record lies
    at      0x0800d532
    str r4, [r6, #0]                @ the counter's start, kept (read back last)
    at      0x0800d534
    str r3, [r6, #4]                @ where the state words lie

    @ the stretch that fn_0800d570_1 repeats at 0x0800d588
    at      0x0800d536
    ldr_lit r0, 0x0800d6d4
    at      0x0800d538
    str r0, [r6, #8]
    at      0x0800d53a
    ldr_lit r1, 0x0800d6d8
    at      0x0800d53c
    str r1, [r6, #12]
    at      0x0800d53e
    add r1, sp, #4
    at      0x0800d540
    ldr_lit r2, 0x0800d6dc
    at      0x0800d542
    str r2, [sp, #4]
    at      0x0800d544
    str r2, [r1, #4]
    at      0x0800d546
    ldr_lit r3, 0x0800d6e0
    at      0x0800d548
    str r3, [r1, #8]
    at      0x0800d54a
    ldr r0, [r6, #12]
    at      0x0800d54c
    movs r2, #1
    at      0x0800d54e
    str r2, [r6, #16]
    at      0x0800d550
    add r0, sp, #0
    at      0x0800d552
    ldr_lit r2, 0x0800d6e4
    at      0x0800d554
    str r2, [r6, #20]
    at      0x0800d556
    movs r1, #4
    at      0x0800d558
    str r1, [sp, #4]
    at      0x0800d55a
    bl 0x08015e20

    @ the rest of the pool, then the last store; the guest runs on into 0x0800d570
    at      0x0800d55e
    ldr_lit r0, 0x0800d6e8
    at      0x0800d560
    str r0, [r6, #24]
    at      0x0800d562
    ldr_lit r1, 0x0800d6ec
    at      0x0800d564
    str r1, [r6, #28]
    at      0x0800d566
    ldr_lit r2, 0x0800d6f0
    at      0x0800d568
    ldr r3, [r6, #0]                @ the counter's start again
    at      0x0800d56a
    ldr_lit r0, 0x0800d6f4
    at      0x0800d56c
    movs r1, #0
    at      0x0800d56e
    strh r1, [r6, #32]

    ends_at 0x0800d570
