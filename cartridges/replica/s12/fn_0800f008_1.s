@ An outer loop with three heads (0x0800f076, 0x0800f08e, 0x0800f102) around
@ eighteen calls, one of them the interworking stub 0x08018e84 into the ARM
@ routine at 0x08018854 (the dispatcher enters this member again at
@ 0x0800f08e). r7 = the argument & 3 steers two selections and goes down by
@ one on every road that goes round again; r8 (3 = leave) picks the head.
@ Saves r4-r7, lr, r8 and r9 and reserves 8 bytes. r5: 1, r6: its area
@ (0x02019b00), r4: the set-up's frame pointer, then the inner-loop counter,
@ then the arms' choice; r9: the arms' second choice, or 1 once arm 1 ran.
@ The set-up makes three fills (0x08016210) whose value and destination it
@ reads back from the frame; the second head copies the pool's settings into
@ the area and the frame.

    .include "replica.inc"
    routine fn_0800f008_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800f008
    push {r4-r7, lr}
    at      0x0800f00a
    mov r7, r9
    at      0x0800f00c
    mov r6, r8
    at      0x0800f00e
    push {r6, r7}
    at      0x0800f010
    sub sp, #8
    at      0x0800f012
    adds r7, r0, #0

    @ set-up: r7 = r0 & 3 (the selector, also kept in r9 for the arms),
    @ r5 = 1, r6 = the area; the frame holds the fill value (word 0) and
    @ the fill destination (word 1) for three fills, each fill moving the
    @ value up a byte and the destination 64 bytes on
    at      0x0800f014
    ldr_lit r6, 0x0800f118          @ the area
    at      0x0800f016
    movs r0, #3
    at      0x0800f018
    ands r7, r0
    at      0x0800f01a
    movs r2, #48                    @ the fill mark
    at      0x0800f01c
    movs r5, #1
    ldr     r0, [r6, #36]           @ the fill value the last round left
    adds    r3, r6, #0              @ the first destination: the area
    str     r0, [sp, #0]
    str     r3, [sp, #4]
    ldr_lit r1, 0x0800f11c          @ the halfword mask
    str     r1, [r6, #40]
    ldr_lit r1, 0x0800f120          @ the fill count
    str     r1, [r6, #44]
    movs    r1, #87
    str     r1, [r6, #116]          @ the rounds mark
    ldr_lit r0, 0x0800f124
    add     r4, sp, #0              @ the frame, kept across the calls
    str     r0, [r6, #124]
    strh    r2, [r6, #50]
    at      0x0800f03a
    bl 0x08015e20
    ldr     r1, [r4, #0]            @ the fill value
    ldr     r2, [r4, #4]            @ the destination
    ldr_lit r3, 0x0800f120          @ the count
    lsls    r0, r1, #8
    str     r0, [sp, #0]            @ the next fill value
    str     r2, [r6, #104]          @ the first destination kept
    adds    r2, #64
    str     r2, [sp, #4]            @ the next destination
    movs    r0, #64
    str     r0, [r6, #92]           @ the later fills' count
    str     r3, [r6, #108]
    at      0x0800f054
    bl 0x08016210
    str     r0, [r6, #88]           @ the first fill's answer
    ldr     r1, [r4, #0]
    ldr     r2, [r4, #4]
    movs    r3, #64
    movs    r0, #90
    str     r0, [sp, #0]            @ the third fill value
    at      0x0800f064
    bl 0x08016210
    str     r0, [r6, #8]            @ the second fill's answer
    ldr     r1, [r4, #0]
    ldr_lit r2, 0x0800f118          @ the third destination: the area again
    movs    r3, #32
    str     r2, [r6, #56]
    at      0x0800f072
    bl 0x08016210

    @ first loop head: r7 goes down, then the call into ARM code
    at      0x0800f076
    bl 0x08015e20
    at      0x0800f07a
    subs r7, r7, r5
    ldr_lit r0, 0x0800f12c
    str     r0, [r6, #96]           @ read by arm 0
    str     r7, [r6, #80]           @ the selector of this round
    movs    r1, #206
    str     r1, [r6, #72]           @ read by arm 2
    add     r2, sp, #0
    str     r7, [r2, #4]
    at      0x0800f08a
    bl 0x08018e84

    @ second loop head, where the ARM routine returns: r8 = 3, the pool's
    @ settings into the area and the frame
    at      0x0800f08e
    movs r0, #3
    at      0x0800f090
    mov r8, r0
    ldr_lit r1, 0x0800f11c          @ the mask
    ldr_lit r0, 0x0800f130
    ands    r0, r1
    add     r2, sp, #0
    str     r0, [r2, #4]
    ldr_lit r3, 0x0800f124
    str     r3, [r6, #68]
    ldr_lit r0, 0x0800f134
    str     r0, [sp, #0]
    movs    r1, #25
    str     r1, [r6, #32]
    ldr_lit r3, 0x0800f11c
    lsls    r3, r3, #4
    str     r3, [r6, #36]           @ the next round's fill value
    add     r0, sp, #4
    ldr_lit r1, 0x0800f120
    str     r1, [r0, #0]
    at      0x0800f0b4
    bl 0x08015e20
    ldr_lit r0, 0x0800f138
    str     r0, [r6, #112]
    ldr_lit r1, 0x0800f13c
    str     r1, [r6, #64]
    at      0x0800f0c0
    movs r4, #3

    @ inner loop: four passes, each leaving its count in the area
    at      0x0800f0c2
    subs r4, r4, r5
    str     r4, [r6, #16]
    at      0x0800f0c6
    cmp r4, #0
    at      0x0800f0c8
    bge 0x0800f0c2
    at      0x0800f0ca
    bl 0x08015e34
    add     r2, sp, #0
    ldr_lit r0, 0x0800f140
    str     r0, [r2, #4]
    ldr_lit r1, 0x0800f144
    adds    r1, #100
    str     r1, [sp, #0]
    add     r3, sp, #4
    ldr_lit r2, 0x0800f148
    str     r2, [r3, #0]
    ldr_lit r0, 0x0800f128
    mov     r9, r0                  @ the arms' second choice
    ldr_lit r1, 0x0800f14c
    str     r1, [sp, #4]
    movs    r0, #173
    str     r0, [sp, #0]
    movs    r4, #5                  @ the arms' choice
    movs    r3, #10
    add     r1, sp, #0
    at      0x0800f0f2
    bl 0x08015200
    ldr_lit r0, 0x0800f150
    str     r0, [r6, #28]           @ read by arm 2
    ldr_lit r1, 0x0800f154
    str     r1, [r6, #60]
    ldr_lit r2, 0x0800f128
    str     r2, [sp, #0]

    @ third loop head, then the first selection on r7
    at      0x0800f102
    bl 0x08015d78
    at      0x0800f106
    bl 0x08015e20
    at      0x0800f10a
    cmp r7, #1
    at      0x0800f10c
    beq 0x0800f19c
    at      0x0800f10e
    cmp r7, #1
    at      0x0800f110
    bgt 0x0800f158
    at      0x0800f112
    cmp r7, #0
    at      0x0800f114
    beq 0x0800f15e
    at      0x0800f116
    b 0x0800f260
    at      0x0800f118
    .word   0x02019b00
    at      0x0800f11c
    .word   0x0000ffff              @ the halfword mask
    at      0x0800f120
    .word   0x00000100              @ the fill count
    at      0x0800f124
    .word   0x0f000008
    at      0x0800f128
    .word   0x00000005              @ the arms' second choice (r9)
    at      0x0800f12c
    .word   0x0f000010
    at      0x0800f130
    .word   0x0f000014
    at      0x0800f134
    .word   0x0f000018
    at      0x0800f138
    .word   0x0f00001c
    at      0x0800f13c
    .word   0x0f000020
    at      0x0800f140
    .word   0x0f000024
    at      0x0800f144
    .word   0x0f000028
    at      0x0800f148
    .word   0x0f00002c
    at      0x0800f14c
    .word   0x0f000030
    at      0x0800f150
    .word   0x0f000034
    at      0x0800f154
    .word   0x0f000038
    at      0x0800f158
    cmp r7, #2
    at      0x0800f15a
    beq 0x0800f1f8
    at      0x0800f15c
    b 0x0800f260

    @ arm 0
    at      0x0800f15e
    cmp     r4, #4
    at      0x0800f160
    bne 0x0800f174
    ldr     r3, [r6, #96]           @ what the first head left
    lsls    r1, r3, #25
    strh    r1, [r6, #38]
    lsls    r2, r4, #3
    str     r2, [r6, #100]          @ the choice, times 8
    at      0x0800f16c
    ldr_lit r4, 0x0800f170
    at      0x0800f16e
    b 0x0800f17e
    at      0x0800f170
    .word   0x00000170
    at      0x0800f174
    ldr_lit r2, 0x0800f190
    strh    r2, [r6, #52]
    mov     r0, r9
    adds    r0, #193
    at      0x0800f17c
    ldr_lit r4, 0x0800f194
    str     r4, [r6, #124]
    movs    r4, #103
    at      0x0800f182
    bl 0x080161e8
    at      0x0800f186
    cmp r0, #5
    at      0x0800f188
    bne 0x0800f1d8
    at      0x0800f18a
    ldr_lit r1, 0x0800f198
    at      0x0800f18c
    b 0x0800f1cc
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800f190
    .word   0x00000190
    at      0x0800f194
    .word   0x00000194
    at      0x0800f198
    .word   0x00000198

    @ arm 1
    at      0x0800f19c
    cmp     r4, #5
    at      0x0800f19e
    bne 0x0800f1b4
    subs r0, #168
    lsls    r4, r6, #12
    str r6, [r6, #112]
    str     r4, [r6, #100]
    str r0, [r6, #16]
    at      0x0800f1aa
    ldr_lit r1, 0x0800f1b0
    at      0x0800f1ac
    b 0x0800f1be
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800f1b0
    .word   0x000001b0
    at      0x0800f1b4
    ldr_lit r0, 0x0800f1ec
    movs    r1, #165
    adds    r1, #142
    ldrh    r4, [r6, #52]
    at      0x0800f1bc
    ldr_lit r1, 0x0800f1f0
    movs    r4, #252
    adds    r4, r4, r1              @ 252 and the alternative's word
    at      0x0800f1c2
    bl 0x080161e8
    at      0x0800f1c6
    cmp r0, #5
    at      0x0800f1c8
    bne 0x0800f1d8
    at      0x0800f1ca
    ldr_lit r1, 0x0800f1f4
    str r0, [r6, #24]
    movs    r3, #172
    lsls    r2, r1, #13
    str     r3, [r6, #12]
    at      0x0800f1d4
    bl 0x0801251c
    lsls    r0, r4, #24
    str r6, [r6, #20]
    at      0x0800f1dc
    bl 0x08016134
    at      0x0800f1e0
    movs r0, #3
    at      0x0800f1e2
    mov r8, r0
    at      0x0800f1e4
    subs r7, r7, r5
    movs r3, #1
    mov r9, r3                      @ the mark of the arm that ran last: 1
    at      0x0800f1ea
    b 0x0800f260
    at      0x0800f1ec
    .word   0x000001ec
    at      0x0800f1f0
    .word   0x000001f0
    at      0x0800f1f4
    .word   0x000001f4

    @ arm 2
    at      0x0800f1f8
    cmp     r4, #4
    at      0x0800f1fa
    bne 0x0800f210
    ands    r0, r4
    str     r4, [r6, #48]
    lsls    r0, r0, #24
    str r0, [r6, #68]
    str r6, [r6, #12]
    at      0x0800f206
    ldr_lit r4, 0x0800f20c
    at      0x0800f208
    b 0x0800f21a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800f20c
    .word   0x0000020c
    at      0x0800f210
    ldr_lit r3, 0x0800f268
    lsls    r2, r4, #2
    adds    r3, r3, r2
    str     r3, [r6, #120]          @ the pool's word and the choice, times 4
    at      0x0800f218
    ldr_lit r4, 0x0800f26c
    movs r2, #17
    lsls    r0, r2, #17
    at      0x0800f21e
    bl 0x080161e8
    at      0x0800f222
    cmp r0, #7
    at      0x0800f224
    bne 0x0800f234
    at      0x0800f226
    ldr_lit r3, 0x0800f270
    lsls r2, r3, #1                 @ the passes: the pool's word, doubled
    ldr r0, [r6, #28]
    movs    r1, #150
    ldr     r4, [r6, #72]
    at      0x0800f230
    bl 0x0801251c
    movs r3, #59
    mov r0, r9                      @ the frame copy's source: the arms' second choice
    at      0x0800f238
    bl 0x08016134
    at      0x0800f23c
    movs r0, #3
    at      0x0800f23e
    mov r8, r0
    at      0x0800f240
    subs r7, r7, r5
    movs    r2, #234
    lsls    r0, r4, #21
    at      0x0800f246
    ldr_lit r3, 0x0800f274
    str r3, [r6, #100]
    movs r3, #231
    ands    r3, r2
    at      0x0800f24e
    cmp     r4, #3
    at      0x0800f250
    bne 0x0800f25a
    movs    r4, #221
    mov     r1, r9
    at      0x0800f256
    cmp     r1, #1                  @ arm 1 ran last
    at      0x0800f258
    beq 0x0800f260
    at      0x0800f25a
    cmp     r3, r0
    at      0x0800f25c
    ble 0x0800f260
    movs    r4, #61

    @ join of the selection
    at      0x0800f260
    cmp r7, #0
    at      0x0800f262
    bgt 0x0800f278
    movs    r4, #103
    at      0x0800f266
    b 0x0800f2ac
    at      0x0800f268
    .word   0x00000268
    at      0x0800f26c
    .word   0x0000026c
    at      0x0800f270
    .word   0x00000270
    at      0x0800f274
    .word   0x00000274

    @ second selection on r7: each arm sets r8
    at      0x0800f278
    cmp r7, #1
    at      0x0800f27a
    beq 0x0800f298
    at      0x0800f27c
    cmp r7, #1
    at      0x0800f27e
    bgt 0x0800f286
    at      0x0800f280
    cmp r7, #0
    at      0x0800f282
    beq 0x0800f290
    at      0x0800f284
    b 0x0800f2ac
    at      0x0800f286
    cmp r7, #2
    at      0x0800f288
    beq 0x0800f2a8
    at      0x0800f28a
    cmp r7, #3
    at      0x0800f28c
    beq 0x0800f2a0
    at      0x0800f28e
    b 0x0800f2ac
    at      0x0800f290
    movs r0, #3
    at      0x0800f292
    mov r8, r0
    movs r0, #3
    at      0x0800f296
    b 0x0800f2ac
    at      0x0800f298
    movs r0, #2
    at      0x0800f29a
    mov r8, r0
    at      0x0800f29c
    subs r7, r7, r5
    at      0x0800f29e
    b 0x0800f2ac
    at      0x0800f2a0
    movs r0, #0
    at      0x0800f2a2
    mov r8, r0
    at      0x0800f2a4
    subs r7, r7, r5
    at      0x0800f2a6
    b 0x0800f2ac
    at      0x0800f2a8
    movs r0, #1
    at      0x0800f2aa
    mov r8, r0

    @ the loop dispatch on r8
    at      0x0800f2ac
    mov r3, r8
    at      0x0800f2ae
    cmp r3, #1
    at      0x0800f2b0
    bne 0x0800f2b4
    at      0x0800f2b2
    b 0x0800f076
    at      0x0800f2b4
    cmp r3, #2
    at      0x0800f2b6
    bne 0x0800f2ba
    at      0x0800f2b8
    b 0x0800f08e
    at      0x0800f2ba
    cmp r3, #3
    at      0x0800f2bc
    beq 0x0800f2c0
    at      0x0800f2be
    b 0x0800f102

    @ epilogue
    at      0x0800f2c0
    adds r0, r7, #0
    at      0x0800f2c2
    add sp, #8
    at      0x0800f2c4
    pop {r3, r4}
    at      0x0800f2c6
    mov r8, r3
    at      0x0800f2c8
    mov r9, r4
    at      0x0800f2ca
    pop {r4-r7}
    at      0x0800f2cc
    pop {r1}
    at      0x0800f2ce
    bx r1

    ends_at 0x0800f2d0
