@ The game's frame driver, entered only through the dispatcher (here: by the
@ replica's driver through a register veneer). r0 is the mode, r1 & 3 the
@ number of passes of its main loop; r7 points at its state record in set
@ 9's scratch area (0x0200c000-0x0200c3ff), whose fields the code between
@ the calls reads and updates, and its literal pools hold further record
@ addresses and constants.
@
@ It resets two tables and copies a work block (sets 10 and 14), runs its
@ counted loops over the record, then, unless the mode is 0 or below, loads
@ the code overlay (set 12), starts the frame (set 14) and runs the main loop
@ at 0x08002222: channel updates (set 14), the sound step (set 12), the game
@ step (set 10) and, depending on its result and the mode, the overlay
@ passes (set 14). The loop ends after its passes; the end test at
@ 0x08002360 runs the second overlay pass once more in mode 3, then the
@ closing sequence returns with pop {r0}; bx r0.
@ Keeps r4-r9 and sp; the passes made are stored at r7 + 0x7c.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_080020b8_1

    @ Save r4-r7, r8, r9 and the return address; two stack slots.
    @ r0 is the mode, r1 & 3 the number of passes of the main loop.
    at      0x080020b8
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #8
    adds    r4, r0, #0              @ r4: the mode
    movs    r6, #3
    ands    r6, r1                  @ r6: passes of the main loop, 0-3
    movs    r5, #0                  @ r5: passes made
    ldr_lit r7, 0x08002254          @ r7: the state record
    str     r4, [sp, #0]            @ the mode, for the closing updates
    @ The first record's fixed fields; the passes less its bias and its
    @ frame count beside the passes, for the record at 0x0200c180 (r2).
    movs    r3, #99
    strb    r3, [r7, #19]           @ the seed of the table passes
    movs    r3, #4
    lsls    r3, r3, #2
    strh    r3, [r7, #0]
    movs    r3, #200
    strh    r3, [r7, #60]
    ldrb    r1, [r7, #6]            @ the pass bias
    subs    r1, r6, r1
    movs    r3, #50
    ldrh    r0, [r7, #10]           @ the frame count
    lsls    r0, r0, #8
    orrs    r0, r3                  @ count:50
    ldr_lit r2, 0x08002274          @ the record at 0x0200c180
    strb    r1, [r2, #6]
    str     r0, [r2, #24]
    movs    r3, #46
    strb    r3, [r2, #11]
    ldr     r1, [r2, #112]          @ the step
    adds    r1, #5
    strh    r1, [r7, #36]
    cmp     r4, #67
    @ The step sum with its flag bits; the base word plus the step sum,
    @ parked in r8; the passes.
    ldr_lit r1, 0x08002280          @ the flag bits
    ldr     r0, [r2, #76]
    adds    r3, r1, r0
    str     r3, [r2, #68]
    cmp     r3, #248
    cmp     r0, #243
    ldr     r1, [r2, #16]
    mov     r8, r1
    add     r8, r0
    mov     r0, r8
    strb    r0, [r7, #18]
    cmp     r0, #39
    adds    r3, r6, #0              @ the passes
    strb    r3, [r2, #28]
    mov     r3, r8
    strh    r3, [r2, #36]
    cmp     r2, #67

    @ Reset the two tables (set 10).
    at      0x0800211c
    bl      0x08007398
    @ Park the seed in r9 for the table passes; the first record's
    @ counter and the scaled constant in the record at 0x0200c200.
    ldrb    r1, [r7, #19]           @ the seed
    mov     r9, r1
    movs    r3, #163
    lsls    r3, r3, #2
    str     r3, [r7, #100]
    movs    r3, #38
    ldr_lit r2, 0x080022bc          @ the record at 0x0200c200
    ldr_lit r1, 0x080022bc
    ldr_lit r0, 0x080022c0
    str     r0, [r2, #28]
    bl      0x08007398
    @ Mode 2 marks the record at 0x0200c300.
    ldr_lit r3, 0x080022c8          @ the mark
    cmp     r4, #2
    bne     1f
    ldr_lit r0, 0x080022cc          @ the record at 0x0200c300
    strb    r3, [r0, #31]
1:

    @ Copy the work block (set 14).
    at      0x08002142
    bl      0x080146f4

    @ The record at 0x0200c380 waits (state 140); then three passes over the
    @ record at 0x0200c200: its running byte, stepped, into its halfword, the
    @ pass into its byte 22, and each stepped byte into the waiting record's
    @ state on the next pass.
    ldr_lit r1, 0x080022d4          @ the record at 0x0200c380
    movs    r2, #140
    movs    r3, #3
    at      0x0800214c
1:  strb    r2, [r1, #3]            @ its state
    ldr_lit r0, 0x080022d8          @ the record at 0x0200c200
    ldrb    r2, [r0, #20]
    adds    r2, #147
    strh    r2, [r0, #20]
    ldr_lit r0, 0x080022d0          @ the record at 0x0200c200
    strb    r3, [r0, #22]           @ the pass
    subs    r3, #1
    bne     1b

    @ The record at 0x0200c280: the state record's link, its fixed fields and the
    @ seed stepped.
    ldr_lit r1, 0x080022c4          @ the record at 0x0200c280
    ldr     r0, [r7, #4]
    str     r0, [r1, #4]
    movs    r0, #38
    strb    r0, [r1, #1]
    movs    r0, #39
    strh    r0, [r1, #52]
    mov     r0, r9                  @ the seed
    adds    r0, #247
    strb    r0, [r1, #2]

    @ The record at 0x0200c180: its pattern word and limits; r8 keeps its address
    @ for the closing updates.
    ldr_lit r2, 0x080022b4          @ the record at 0x0200c180
    mov     r8, r2
    ldr_lit r0, 0x080022b8          @ the pattern
    str     r0, [r2, #48]
    ldr_lit r0, 0x080022b0          @ the limit
    subs    r0, #221
    strh    r0, [r2, #60]
    movs    r3, #52
    subs    r3, #128
    strb    r3, [r2, #30]

    @ The record at 0x0200c100: the first record's halfword (through r12)
    @ and last word, its limit and its mark (older in mode 1).
    ldr_lit r1, 0x080022ac          @ the record at 0x0200c100
    ldrh    r0, [r7, #20]
    mov     r12, r0
    mov     r3, r12
    strh    r3, [r1, #54]
    ldr     r0, [r7, #124]
    str     r0, [r1, #72]
    movs    r0, #12
    strb    r0, [r1, #20]
    movs    r3, #211
    strb    r3, [r1, #3]
    movs    r3, #223
    cmp     r4, #1
    bne     2f
    movs    r3, #36
2:  strb    r3, [r1, #18]

    @ Back from the records at 0x0200c180, 0x0200c100 and 0x0200c200: the
    @ pattern, the word that has just been noted and the running byte.
    mov     r2, r8
    ldr     r3, [r2, #48]
    ldr_lit r2, 0x080022ac
    ldr     r3, [r2, #72]
    ldr_lit r2, 0x0800227c
    ldrb    r3, [r2, #7]
    ldr_lit r2, 0x08002288

    @ Two outer passes (r3), noted in the record at 0x0200c080, each with two
    @ inner ones (r2) summing the inner count into its word.
    movs    r3, #2
    at      0x080021b6
3:  movs    r2, #2
    ldr_lit r0, 0x080022a0          @ the record at 0x0200c080
    strh    r3, [r0, #4]
    movs    r1, #56
    movs    r1, #28
    at      0x080021c0
4:  ldr_lit r1, 0x080022a4          @ the record at 0x0200c080
    ldr     r0, [r1, #40]
    adds    r0, r0, r2
    str     r0, [r1, #40]
    subs    r2, #1
    cmp     r2, #0
    bne     4b
    subs    r3, #1
    cmp     r3, #0
    bne     3b

    @ The overlay's selector: byte 17 of the record at 0x0200c280, four times
    @ doubled (set 12 takes it in r0).
    ldr_lit r1, 0x08002284          @ the record at 0x0200c280
    ldrb    r0, [r1, #17]
    movs    r3, #4
    movs    r1, #178
    at      0x080021dc
5:  lsls    r0, r0, #1
    subs    r3, #1
    cmp     r3, #0
    bne     5b

    @ The fixed fields of the records at 0x0200c000, 0x0200c380 and 0x0200c300;
    @ r3 and r1 are left holding the word at +76 of the record at 0x0200c280 and
    @ the word at +40 of the last (the overlay below takes only r0).
    ldr_lit r2, 0x0800229c          @ the record at 0x0200c000
    ldr_lit r3, 0x08002298          @ the mark
    strh    r3, [r2, #26]
    ldr_lit r2, 0x08002294          @ the record at 0x0200c380
    ldr_lit r3, 0x08002290          @ the rate
    strb    r3, [r2, #8]
    ldr_lit r2, 0x080022a8          @ the record at 0x0200c300
    movs    r3, #42
    strb    r3, [r2, #7]
    ldr_lit r2, 0x08002284
    ldr     r3, [r2, #76]
    movs    r1, #69
    ldr_lit r2, 0x0800228c          @ the record at 0x0200c300
    ldr     r1, [r2, #40]

    @ Mode 0 or below skips the set-up calls and the main loop.
    @ Load the code overlay (set 12; it leaves through an interworking stub).
    at      0x08002200
    cmp     r4, #0
    ble     0x08002244
    bl      0x0800f008
    @ The frame's step, mark and kind; set 14 takes the kind in r0.
    ldr_lit r2, 0x08002278          @ the frame's step
    adds    r3, r2, #2
    strh    r3, [r7, #38]
    movs    r1, #39
    str     r1, [r7, #64]
    ldr     r3, [r7, #52]
    strb    r3, [r7, #13]
    movs    r2, #86
    strb    r2, [r7, #9]
    ldr     r0, [r7, #120]          @ the frame's kind
    cmp     r0, #172

    @ Start the frame (set 14); it returns to the main loop.
    at      0x0800221e
    bl      0x08018a5c

    @ The main loop: one more pass; after the last one, straight to the end test.
    at      0x08002222
    adds    r5, #1
    cmp     r5, r6
    bge     0x08002244
    @ Twice: the mode under the channel mask into the record at 0x0200c300
    @ (its byte 22: the mode's bits 2, 5 and 7).
    ldr_lit r1, 0x08002270          @ the channel mask
    movs    r3, #2
    ldr_lit r0, 0x0800226c          @ the record at 0x0200c100
    ldr_lit r2, 0x08002268          @ the record at 0x0200c300
    at      0x08002230
6:  ands    r1, r4
    strb    r1, [r2, #22]
    subs    r3, #1
    bne     6b
    ldr_lit r0, 0x08002264          @ the first channel

    @ Two channel updates (set 14) around the sound step (set 12).
    at      0x0800223a
    bl      0x08016078
    ldr_lit r0, 0x08002260          @ the selection counter
    bl      0x0800d51c

    @ All passes made: the four channel updates and the end test.
    at      0x08002244
    cmp     r5, r6
    ldr_lit r1, 0x0800225c          @ the record at 0x0200c000
    ldr_lit r2, 0x08002258          @ the record at 0x0200c080
    bge     0x080022dc
    ldr_lit r0, 0x08002254          @ the channel at 0x0200c000
    bl      0x08016078
    b       0x08002318
    at      0x08002254
    .word   0x0200c000              @ a record at 0x0200c000
    at      0x08002258
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x0800225c
    .word   0x0200c000              @ a record at 0x0200c000
    at      0x08002260
    .word   0x00005cca
    at      0x08002264
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x08002268
    .word   0x0200c300              @ a record at 0x0200c300
    at      0x0800226c
    .word   0x0200c100              @ a record at 0x0200c100
    at      0x08002270
    .word   0x000091a4
    at      0x08002274
    .word   0x0200c180              @ a record at 0x0200c180
    at      0x08002278
    .word   0x00009ebf
    at      0x0800227c
    .word   0x0200c200              @ a record at 0x0200c200
    at      0x08002280
    .word   0x0040c100
    at      0x08002284
    .word   0x0200c280              @ a record at 0x0200c280
    at      0x08002288
    .word   0x000026d8
    at      0x0800228c
    .word   0x0200c300              @ a record at 0x0200c300
    at      0x08002290
    .word   0x00a44a00
    at      0x08002294
    .word   0x0200c380              @ a record at 0x0200c380
    at      0x08002298
    .word   0x15df15df
    at      0x0800229c
    .word   0x0200c000              @ a record at 0x0200c000
    at      0x080022a0
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x080022a4
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x080022a8
    .word   0x0200c300              @ a record at 0x0200c300
    at      0x080022ac
    .word   0x0200c100              @ a record at 0x0200c100
    at      0x080022b0
    .word   0xa935a935
    at      0x080022b4
    .word   0x0200c180              @ a record at 0x0200c180
    at      0x080022b8
    .word   0x004d0e00
    at      0x080022bc
    .word   0x0200c200              @ a record at 0x0200c200
    at      0x080022c0
    .word   0x00006ab1
    at      0x080022c4
    .word   0x0200c280              @ a record at 0x0200c280
    at      0x080022c8
    .word   0x0078ba00
    at      0x080022cc
    .word   0x0200c300              @ a record at 0x0200c300
    at      0x080022d0
    .word   0x0200c200              @ a record at 0x0200c200
    at      0x080022d4
    .word   0x0200c380              @ a record at 0x0200c380
    at      0x080022d8
    .word   0x0200c200              @ a record at 0x0200c200

    @ Mode 0 leaves without the four updates and the game step.
    at      0x080022dc
    cmp     r4, #0
    beq     0x08002360
    @ The mode into the state record; the pattern at 0x0200c180, the state
    @ record's step, word 92 and halfword 20 go to the four updates.
    ldr     r3, [sp, #0]            @ the mode
    strh    r3, [r1, #10]
    ldr_lit r3, 0x08002348
    mov     r3, r8                  @ the record at 0x0200c180
    ldr     r0, [r3, #48]
    bl      0x08016078
    ldrh    r0, [r7, #20]
    lsls    r0, r0, #4
    ldrb    r1, [r7, #1]
    movs    r3, #40
    strh    r3, [r7, #6]
    bl      0x08016078
    ldr     r1, [r7, #84]
    strh    r1, [r7, #54]
    ldr     r0, [r7, #92]
    cmp     r0, #182
    cmp     r1, #236
    bl      0x08016078
    adds    r2, r7, #0
    ldr     r3, [r2, #116]
    strb    r3, [r7, #15]
    movs    r1, #20
    ldrsh   r0, [r2, r1]
    bl      0x08016078

    @ The game step (set 10); its result 3 stays here, anything else goes on below.
    @ After the last pass: the end test; mode 2 stays here, others run the overlay pass.
    at      0x08002318
    bl      0x08007b28
    cmp     r0, #3
    bne     0x0800234c
    cmp     r5, r6
    bge     0x08002360
    cmp     r4, #2
    bne     0x08002354
    @ Mode 2: note the passes in the record at 0x0200c100 (the ones asked
    @ for only after the first) and the step's mark; the result's mark goes
    @ to the first record unless this was the second pass.
    ldr_lit r1, 0x08002344          @ the record at 0x0200c100
    cmp     r5, #1
    bne     1f
    str     r6, [r1, #40]
1:  str     r5, [r1, #108]
    subs    r0, #194
    strh    r0, [r1, #42]
    strb    r5, [r1, #22]
    cmp     r5, #2
    bne     0x0800233e
    b       0x08002222
    strb    r0, [r7, #14]
    b       0x08002222
    at      0x08002342
    .hword  0x46c0              @ alignment, never executed
    at      0x08002344
    .word   0x0200c100              @ a record at 0x0200c100
    at      0x08002348
    .word   0x003fc800

    @ Any other result: the end test after the last pass, else the next pass.
    at      0x0800234c
    cmp     r5, r6
    bge     0x08002360
    cmp     r5, #82
    b       0x08002222
    mov     r3, r9                  @ the seed
    strh    r3, [r7, #44]

    @ The overlay pass (set 14; it leaves through an interworking stub).
    at      0x08002358
    bl      0x08012cc8
    cmp     r5, #39
    b       0x08002222

    @ The end: mode 3 runs the second overlay pass (set 14) once more first.
    at      0x08002360
    cmp     r4, #3
    bne     0x0800236c
    bl      0x08012eb8
    movs    r4, #0                  @ once only
    b       0x08002222

    @ Note the passes made, restore the registers and return.
    at      0x0800236c
    str     r5, [r7, #0x7c]         @ the passes made
    add     sp, #8
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    bx      r0

    ends_at 0x0800237c
