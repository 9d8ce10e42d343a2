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
    str     r4, [sp, #0]
    @ Takes 1 record address from the pool, reads and updates the records at r2/r7, parks values in high registers, mixes the values.
    adds    r3, #5
    cmp     r1, #45
    ldrb    r1, [r7, #6]
    ldrh    r0, [r7, #10]
    subs    r1, r6, r1
    cmp     r4, #67
    movs    r3, #99
    strh    r4, [r7, #0]
    strb    r4, [r7, #19]
    cmp     r5, #74
    lsls    r1, r0, #8
    ldr_lit r2, 0x08002274
    ldr     r1, [r2, #112]
    mov     r8, r4
    @ Takes 1 constant, reads and updates the records at r2/r7, mixes the values.
    cmp     r2, #67
    strh    r3, [r7, #36]
    cmp     r0, #243
    ldr_lit r1, 0x08002280
    ldr     r0, [r2, #76]
    str     r2, [r2, #24]
    movs    r3, #4
    cmp     r2, #248
    movs    r3, #46
    orrs    r1, r6
    @ Reads and updates the records at r2/r7, parks values in high registers, mixes the values.
    add     r9, r0
    str     r3, [r2, #68]
    strb    r4, [r2, #6]
    movs    r3, #200
    adds    r0, r6, #0
    strh    r3, [r7, #60]
    strb    r3, [r2, #11]
    strb    r0, [r7, #18]
    mov     r0, r8
    ldr     r1, [r2, #16]
    mov     r12, r2
    adds    r3, r1, r3
    @ Updates the records at r2/r7, mixes the values.
    cmp     r0, #39
    strh    r6, [r7, #36]
    strb    r4, [r2, #28]

    @ Reset the two tables (set 10).
    at      0x0800211c
    bl      0x08007398
    @ Takes 3 constants, reads and updates the record at r7, parks values in high registers, mixes the values.
    movs    r3, #163
    str     r2, [r7, #100]
    ldrb    r3, [r7, #19]
    cmp     r1, #206
    mov     r9, r3
    str     r3, [r7, #28]
    ldr_lit r1, 0x080022bc
    ldr_lit r2, 0x080022bc
    ldr_lit r0, 0x080022c0
    lsls    r3, r2, #31
    bl      0x08007398
    @ Takes 2 constants, updates the record at r7, mixes the values, 1 short forward branch.
    ldr_lit r2, 0x080022c8
    strb    r2, [r7, #31]
    bne     0x08002140
    ldr_lit r0, 0x080022cc
    movs    r0, #38

    @ Copy the work block (set 14).
    at      0x08002142
    bl      0x080146f4
    @ Takes 1 constant, updates the record at r7.
    ldr_lit r3, 0x080022d4
    strb    r7, [r7, #3]

    @ Three passes over the record, counted in r3.
    at      0x0800214a
    movs    r3, #3
    @ Takes 4 constants, reads and updates the record at r7, mixes the values.
    ldr_lit r0, 0x080022d8
    adds    r0, #147
    ldr_lit r1, 0x080022d0
    ldrb    r2, [r7, #20]
    strh    r7, [r7, #6]
    ldr_lit r1, 0x080022c4
    ldr_lit r2, 0x080022b8
    subs    r3, #1
    bne     0x0800214c
    @ Takes 1 record address from the pool, reads and updates the records at r1/r7, parks values in high registers, mixes the values.
    movs    r3, #38
    movs    r2, #39
    mov     r2, r10
    adds    r1, #247
    ldr     r1, [r7, #4]
    movs    r3, #12
    lsls    r0, r6, #6
    ldr_lit r1, 0x080022b4
    strh    r2, [r1, #52]
    str     r7, [r1, #52]
    @ Takes 2 constants, reads and updates the records at r1/r7, parks values in high registers, mixes the values.
    movs    r3, #52
    subs    r3, #221
    str     r0, [r7, #112]
    ldr_lit r0, 0x080022b0
    ldr     r1, [r1, #48]
    strh    r0, [r7, #60]
    ldr_lit r1, 0x080022ac
    movs    r0, #211
    movs    r0, #223
    strb    r2, [r7, #1]
    mov     r9, r3
    subs    r1, #128
    @ Takes 1 record address from the pool, reads and updates the records at r0/r7, parks values in high registers, mixes the values.
    mov     r12, r0
    strh    r0, [r7, #54]
    strb    r3, [r7, #2]
    str     r2, [r7, #4]
    strb    r3, [r7, #12]
    movs    r3, #36
    ldr_lit r0, 0x080022ac
    mov     r3, r12
    movs    r1, #50
    ldr     r0, [r0, #72]
    movs    r0, #42
    strb    r4, [r7, #20]
    cmp     r5, #40
    lsls    r2, r5, #4
    @ Reads and updates the record at r7, mixes the values.
    strb    r7, [r7, #3]
    strb    r5, [r7, #30]
    movs    r0, #140
    str     r5, [r7, #56]
    ldr     r0, [r7, #124]
    strh    r4, [r7, #26]
    ldrb    r2, [r7, #17]

    @ Two outer passes (r3), each with two inner ones (r2).
    at      0x080021b4
    movs    r3, #2
    @ Takes 1 constant, parks values in high registers, mixes the values, 1 short forward branch.
    bne     0x080021ba
    adds    r0, r5, r5
    mov     r1, r12
    ldr_lit r2, 0x080022a8
    movs    r2, #2
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the record at r1.
    ldr_lit r1, 0x080022a4
    ldr_lit r0, 0x080022a0
    ldr     r0, [r1, #40]
    ldr_lit r0, 0x0800229c
    strh    r6, [r1, #4]
    subs    r2, #1
    bne     0x080021c0
    @ Takes 1 constant.
    ldr_lit r1, 0x08002298
    subs    r3, #1
    bne     0x080021b6
    @ Takes 1 record address from the pool, takes 1 constant, updates the record at r0.
    ldr_lit r0, 0x08002294
    ldr_lit r1, 0x08002290
    strb    r5, [r0, #8]

    @ Four short passes.
    at      0x080021da
    movs    r3, #4
    @ Takes 2 constants.
    ldr_lit r1, 0x0800228c
    ldr_lit r2, 0x08002288
    subs    r3, #1
    bne     0x080021dc
    @ Takes 3 constants, reads and updates the record at r7, mixes the values.
    strb    r5, [r7, #18]
    movs    r3, #56
    movs    r3, #28
    movs    r1, #178
    ldr     r2, [r7, #52]
    movs    r2, #69
    ldr_lit r0, 0x08002284
    strb    r0, [r7, #6]
    ldr_lit r1, 0x08002284
    ldr_lit r2, 0x0800227c
    @ Reads the records at r1/r2/r7, mixes the values.
    cmp     r3, #116
    ldr     r3, [r1, #76]
    ldrh    r3, [r7, #20]
    ldrb    r3, [r2, #7]

    @ Mode 0 or below skips the set-up calls and the main loop.
    @ Load the code overlay (set 12; it leaves through an interworking stub).
    at      0x08002200
    cmp     r4, #0
    ble     0x08002244
    bl      0x0800f008
    @ Takes 1 constant, reads and updates the record at r7, mixes the values.
    ldr_lit r2, 0x08002278
    adds    r3, r2, #2
    str     r5, [r7, #64]
    ldr     r0, [r7, #120]
    cmp     r3, #159
    cmp     r2, #172
    strb    r1, [r7, #13]
    ldr     r3, [r7, #52]
    movs    r2, #86
    strb    r2, [r7, #9]
    @ Updates the record at r7.
    strh    r0, [r7, #38]

    @ Start the frame (set 14); it returns to the main loop.
    at      0x0800221e
    bl      0x08018a5c

    @ The main loop: one more pass; after the last one, straight to the end test.
    at      0x08002222
    adds    r5, #1
    cmp     r5, r6
    bge     0x08002244
    @ Takes 1 constant, updates the record at r7, mixes the values.
    ands    r2, r1
    strb    r4, [r7, #22]
    ldr_lit r3, 0x08002270
    movs    r3, #2
    @ Takes 2 constants.
    ldr_lit r0, 0x0800226c
    ldr_lit r0, 0x08002268
    subs    r3, #1
    bne     0x08002230
    @ Takes 1 constant.
    ldr_lit r0, 0x08002264

    @ Two channel updates (set 14) around the sound step (set 12).
    at      0x0800223a
    bl      0x08016078
    @ Takes 1 constant.
    ldr_lit r0, 0x08002260
    bl      0x0800d51c

    @ All passes made: the four channel updates and the end test.
    at      0x08002244
    cmp     r5, r6
    @ Takes 2 constants.
    ldr_lit r1, 0x0800225c
    ldr_lit r2, 0x08002258
    bge     0x080022dc
    @ Takes 1 constant.
    ldr_lit r2, 0x08002254
    bl      0x08016078
    b       0x08002318
    at      0x08002254
    .word   0x0200c000              @ a record at 0x0200c000
    at      0x08002258
    .word   0x00009621
    at      0x0800225c
    .word   0x0200c000              @ a record at 0x0200c000
    at      0x08002260
    .word   0x00005cca
    at      0x08002264
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x08002268
    .word   0x00001635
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
    .word   0x0000edc9
    at      0x080022a4
    .word   0x0200c080              @ a record at 0x0200c080
    at      0x080022a8
    .word   0x006f8d00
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
    .word   0x00004115
    at      0x080022d4
    .word   0x0200c380              @ a record at 0x0200c380
    at      0x080022d8
    .word   0x00762800

    @ Mode 0 leaves without the four updates and the game step.
    at      0x080022dc
    cmp     r4, #0
    beq     0x08002360
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers.
    ldr     r1, [sp, #0]
    strh    r5, [r7, #10]
    ldr_lit r2, 0x08002348
    mov     r0, r10
    ldr     r0, [r7, #92]
    bl      0x08016078
    @ Reads and updates the record at r7, mixes the values.
    ldrh    r3, [r7, #20]
    movs    r3, #40
    ldrb    r1, [r7, #1]
    strh    r3, [r7, #6]
    lsls    r0, r0, #13
    bl      0x08016078
    @ Reads and updates the record at r7, mixes the values.
    ldr     r1, [r7, #84]
    cmp     r7, #182
    ldr     r3, [r7, #92]
    strh    r1, [r7, #54]
    cmp     r7, #236
    bl      0x08016078
    @ Reads and updates the record at r7, reads signed table entries, mixes the values.
    ldr     r3, [r7, #116]
    adds    r2, r7, #0
    strb    r1, [r7, #15]
    movs    r1, #20
    ldrsh   r1, [r7, r1]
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
    @ Takes 1 constant, updates the record at r7, mixes the values, 1 short forward branch.
    ldr_lit r0, 0x08002344
    bne     0x0800232e
    cmp     r7, #93
    str     r2, [r7, #40]
    str     r7, [r7, #108]
    strh    r0, [r7, #42]
    subs    r0, #194
    strb    r7, [r7, #22]
    cmp     r4, #3
    bne     0x0800233e
    b       0x08002222
    @ Updates the record at r7.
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
    @ Mixes the values.
    cmp     r2, #82
    b       0x08002222
    @ Updates the record at r7, parks values in high registers.
    strh    r2, [r7, #44]
    mov     r3, r10

    @ The overlay pass (set 14; it leaves through an interworking stub).
    at      0x08002358
    bl      0x08012cc8
    @ Mixes the values.
    movs    r1, #39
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
