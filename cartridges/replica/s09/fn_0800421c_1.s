@ Works through the records of set 9's scratch area at 0x0200d400-0x0200dbff
@ (the record addresses in its literal pools) and its nine stack
@ words, with calls into sets 10 and 14 and divisions through the
@ Thumb-to-ARM stub at 0x08018e7c.
@
@ r0 is the mode: any value but 0 leaves at once, by the BL at 0x08004232
@ into the routine's own epilogue (a branch, not a call). r1 is kept at
@ sp + 32 and chooses an early way out: 1 leaves at 0x08004cb8, 2 at
@ 0x08004e46, 3 at 0x08005002; anything else runs to the end. r1 + 1,
@ raised to 120 below 118, also picks what follows the first call: up to
@ 240 the stretch at 0x08004274 runs (r4 12, r7 word +124 of the record at
@ 0x0200d400), and above 210 the one at 0x08004284 after it (r5 grows by
@ 12 and goes to sp + 16); above 240 neither runs and r5 becomes 1.
@ Eleven counted loops (two passes each, three for the one without calls)
@ call 0x0801533c, 0x08005cf4 and 0x080162f8 from their bodies; the last
@ one, closed by the BLE at 0x080051fc, falls into the epilogue. The five
@ signed divisions (r0 over r1, each divisor a non-zero constant) lie
@ outside the loops; each goes on at its return address once the ARM routine
@ behind the stub has returned there: 0x14000000 / 53 goes to a record word;
@ the pool word ORed with r4, over 304, is worked into a record word; a
@ record's signed byte times 8192, over 98, goes to a record halfword; a
@ record word over the pool word 0x005ddc00 gives a quotient that, times
@ 65536, is divided by 179, and bits 1-5 of that last quotient choose the
@ record that r1 takes next.
@ Word +92 of the record in r4 takes its word +52 when the BGT at
@ 0x08004428 is taken with r7 200, and sp + 16 otherwise. Before the
@ second division, word +60 of the record at 0x0200d480 takes
@ -267 when its word +80 is 64; before that, word +92 of the record at
@ 0x0200d500 takes its word +88. Of the three passes at 0x08004fc0 the last
@ skips the stores. Each pass of the last loop copies word +92
@ of the record in r7 to its word +40.
@ Returns with pop {r0}; bx r0 and keeps r4-r10 and sp.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_0800421c_1

    @ Save r4-r7, r8-r10 and the return address; nine stack words.
    @ A mode other than 0 goes straight to the epilogue by a BL (no call: the
    @ target lies inside this routine).
    at      0x0800421c
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #36
    ldr_lit r7, 0x0800426c          @ r7: the record
    adds    r6, r1, #0              @ the way out, kept in r6 as well
    str     r1, [sp, #32]           @ the way out
    cmp     r0, #0                  @ the mode
    beq     0x08004236
    bl      0x080051fe
    ldr_lit r3, 0x08004270
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, r7, #0
    str     r4, [r7, #56]
    str     r3, [sp, #20]
    asrs    r3, r7, #15
    adds    r5, r6, #1              @ the way out + 1 chooses the stretches below
    ldr     r0, [r4, #96]
    ldr     r1, [r4, #124]
    mov     r9, r1
    ldr     r1, [r7, #48]
    adds    r6, r0, #6
    @ Updates a record, uses its stack slots, mixes the values.
    str     r6, [sp, #16]
    lsls    r6, r3, #6
    bl      0x0801604c
    @ Reads signed table entries, mixes the values, 1 short forward branch.
    cmp     r5, #118
    bge     0x0800425e
    movs    r1, #58
    lsls    r6, r1, #8
    movs    r5, #120
    movs    r0, #48
    ldrsh   r2, [r7, r0]
    ands    r2, r6
    cmp     r5, #240
    ble     0x08004274
    movs    r5, #1
    b       0x0800427e
    at      0x0800426c
    .word   0x0200d400              @ a record at 0x0200d400
    at      0x08004270
    .word   0x00c0ffee

    at      0x08004274
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #12
    str     r2, [sp, #20]
    ldr     r6, [r7, #60]
    str     r6, [sp, #0]
    mov     r7, r9
    cmp     r5, #210
    ldr_lit r6, 0x08004438
    @ Takes 2 constants, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ble     0x0800428c
    adds    r5, r4, r5
    ldr_lit r4, 0x0800446c
    str     r2, [sp, #0]
    str     r5, [sp, #16]
    adds    r5, r4, #2
    add     r9, r0
    mov     r10, r6
    str     r2, [r6, #108]
    ldr_lit r1, 0x08004468
    ldr     r3, [r1, #120]
    ldrh    r0, [r6, #12]
    str     r0, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    cmp     r7, #138
    ble     0x080042aa
    orrs    r4, r5
    adds    r5, r4, #1
    ldr     r4, [r6, #76]
    ldr     r0, [r6, #44]
    mov     r2, r10
    cmp     r0, #178
    beq     0x080042b8
    movs    r0, #173
    str     r5, [sp, #20]
    ldr_lit r4, 0x08004464
    ldr     r1, [r6, #108]
    adds    r6, r4, #4
    movs    r4, #151
    @ Takes 2 constants, reads and updates a record, parks values in high registers, mixes the values.
    strh    r0, [r2, #24]
    ldr_lit r0, 0x08004460
    add     r6, r9
    ldr     r3, [r0, #8]
    negs    r2, r6
    ldr_lit r5, 0x0800445c
    subs    r2, #4
    mov     r9, r5
    movs    r5, #97
    movs    r6, #48
    @ Mixes the values.
    adds    r1, #107
    movs    r0, #14
    subs    r4, #131
    lsls    r5, r5, #26
    bl      0x0801533c
    @ Takes 1 record address from the pool, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ands    r4, r7                  @ 20 masked with r7 (word +124 of the record, the record itself above 240) decides the next step
    beq     0x080042e6
    mov     r9, r5
    movs    r6, #0
    muls    r4, r5
    mov     r5, r9
    str     r4, [sp, #16]
    orrs    r6, r5
    ldr_lit r5, 0x08004458
    negs    r3, r6
    ldr     r1, [r5, #12]
    movs    r6, #28
    @ Takes 2 constants, updates the records/r7, reads signed table entries, mixes the values.
    ldrsh   r0, [r5, r6]
    adds    r6, r5, #0
    str     r1, [r6, #92]
    str     r3, [sp, #8]
    movs    r6, #38
    adds    r3, r6, #0
    ldr_lit r1, 0x08004454
    adds    r0, #123
    ldr_lit r2, 0x08004450
    adds    r6, r0, #0
    lsls    r4, r6, #26
    movs    r0, #166
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #204
    ldr_lit r6, 0x0800444c
    mov     r9, r4
    adds    r2, r6, #5
    movs    r6, #8
    ldr_lit r6, 0x08004448
    str     r0, [sp, #0]
    movs    r4, #122
    adds    r0, r2, #2
    movs    r2, #30
    ldr     r3, [sp, #32]
    ldr     r6, [r6, #112]
    ldrsh   r2, [r5, r2]
    ldr_lit r1, 0x08004448
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r0, r0, #29
    adds    r5, r1, #0
    lsls    r1, r6, #11
    adds    r6, r5, #0
    add     r1, r10
    adds    r5, r2, #1
    movs    r2, #59
    str     r5, [sp, #20]

    @ Two passes, counted in r5, with a call each.
    at      0x0800433e
    movs    r5, #2
    @ Takes 1 constant, updates a record, parks values in high registers, mixes the values, 2 short forward branches.
    add     r9, r0
    cmp     r4, #82
    beq     0x0800434a
    movs    r0, #30
    lsls    r3, r1, #3
    cmp     r7, #115
    ble     0x08004354
    adds    r4, #31
    movs    r0, #244
    ldr_lit r3, 0x08004444
    adds    r1, r3, #3
    movs    r3, #159
    @ Parks values in high registers, mixes the values.
    subs    r5, #1
    mov     r8, r6
    bl      0x0801533c
    @ Takes 3 constants, reads and updates a record, mixes the values.
    lsls    r0, r6, #1
    ldr     r1, [r6, #80]
    movs    r2, #56
    str     r1, [r6, #44]
    ldr_lit r3, 0x08004444
    ldr_lit r1, 0x08004444
    ldr_lit r6, 0x08004440
    cmp     r5, #0
    bne     0x08004340
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #8]
    ldr_lit r5, 0x08004440
    ldr_lit r4, 0x08004440
    movs    r2, #53
    movs    r0, #14             @ word +68 | 14 is 174 for 0xa0, 0xa2 ... 0xae
    str     r4, [r6, #88]
    movs    r3, #209
    ldr     r6, [r4, #68]
    add     r9, r2
    movs    r1, #36
    lsls    r3, r3, #12
    orrs    r6, r0
    ldr_lit r0, 0x0800443c
    movs    r2, #1
    orrs    r3, r4
    lsls    r0, r0, #1
    mov     r7, r8
    bl      0x0801533c
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    str     r4, [sp, #0]
    cmp     r6, #174
    beq     0x080043a8
    ldr     r1, [r5, #116]
    movs    r3, #212
    movs    r6, #40
    str     r1, [sp, #24]
    b       0x080043aa
    mov     r3, r9
    movs    r2, #12
    str     r3, [sp, #28]
    @ Reads and updates a record, uses its stack slots, mixes the values.
    str     r6, [sp, #8]
    adds    r6, r2, #5
    ldr     r0, [r5, #64]
    adds    r6, #59
    adds    r1, r7, #0
    str     r6, [sp, #8]
    str     r0, [r7, #60]
    movs    r0, #12
    lsls    r2, r0, #19
    lsls    r0, r2, #14
    lsls    r6, r0, #11
    str     r6, [r5, #64]
    ldrh    r5, [r7, #46]
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [r1, #28]
    str     r5, [sp, #4]
    mov     r8, r2
    movs    r0, #20
    ldr     r5, [r4, #4]
    adds    r6, r0, #1
    mov     r9, r5
    movs    r5, #1                  @ two passes, counted in r5
    ldr_lit r2, 0x0800443c
    ldr     r3, [r1, #84]
    cmp     r3, #88                 @ word +84 below 88 (signed): r6 grows by 248, sp + 20 gets 173
    str     r3, [sp, #12]

    @ Two passes, with a call each; the first decides on the word above,
    @ the second always skips.
    at      0x080043e0
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r3, 0x0800443c
    bge     0x080043e8
    adds    r6, #248
    movs    r2, #173
    lsls    r0, r6, #8
    movs    r6, #85
    str     r2, [sp, #20]
    ldr     r1, [r4, #24]
    movs    r1, #2
    mov     r7, r9
    movs    r2, #228
    bl      0x0801533c
    @ Mixes the values.
    subs    r2, r4, r5
    subs    r5, #1
    cmp     r5, #0
    bge     0x080043e0
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r6, [sp, #20]
    cmp     r7, #10
    ble     0x0800440c
    add     r8, r4
    add     r6, r8
    orrs    r6, r7
    subs    r5, r6, r7
    lsls    r5, r5, #13
    movs    r2, #28
    movs    r1, #30
    movs    r3, #40
    @ Reads and updates a record, uses its stack slots, mixes the values.
    str     r2, [sp, #8]
    lsls    r0, r3, #23
    adds    r1, #23
    movs    r2, #57
    ldr     r6, [sp, #16]
    movs    r3, #38
    str     r5, [r4, #112]
    cmp     r7, #0x80
    bgt     0x08004474
    @ 0x14000000 / 53 (r0 over r1, through the stub); the quotient goes to
    @ word +28 of the record at 0x0200d480.
    ldr_lit r5, 0x08004438
    ldr_lit r4, 0x08004438
    bl      0x08018e7c
    str     r0, [r4, #28]
    ldr_lit r3, 0x08004470
    b       0x0800447c
    at      0x08004438
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x0800443c
    .word   0xa78aa78a
    at      0x08004440
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x08004444
    .word   0x00dda500
    at      0x08004448
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x0800444c
    .word   0x00aa5800
    at      0x08004450
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x08004454
    .word   0x47994799
    at      0x08004458
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x0800445c
    .word   0x00870c00
    at      0x08004460
    .word   0x0200d700              @ a record at 0x0200d700
    at      0x08004464
    .word   0x00006865
    at      0x08004468
    .word   0x0200d780              @ a record at 0x0200d780
    at      0x0800446c
    .word   0x00006089
    at      0x08004470
    .word   0x0200d800              @ a record at 0x0200d800

    at      0x08004474
    @ Reads a record, mixes the values, 1 short forward branch.
    @ r7 is above 128 here; at 200 r6 takes word +52 of the record in r4,
    @ otherwise it keeps sp + 16. Either goes to word +92 of that record.
    cmp     r7, #200
    bne     0x0800447a
    ldr     r6, [r4, #52]
    ldr_lit r5, 0x08004810
    @ Takes 3 constants, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r0, [r5, #44]
    adds    r5, r0, #1
    mov     r7, r10
    str     r6, [r4, #92]
    mov     r9, r5
    adds    r4, r7, #0
    ldr_lit r6, 0x08004850
    movs    r5, #50
    ldr_lit r0, 0x08004854
    adds    r1, r3, #2
    movs    r2, #136
    ldr_lit r3, 0x08004858
    str     r3, [sp, #16]
    lsls    r3, r1, #4
    adds    r1, r5, #7
    bl      0x0801533c
    @ Reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, r6, #3
    lsls    r1, r5, #21
    mov     r6, r9
    adds    r6, #51
    adds    r2, r5, #2
    str     r2, [sp, #4]
    ldr     r5, [r4, #56]
    str     r5, [sp, #0]
    ldr     r5, [r4, #52]
    adds    r5, #80                 @ word +52 + 80 goes to +116
    movs    r0, #16
    ldrsh   r3, [r7, r0]
    str     r5, [r7, #116]
    movs    r5, #59
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r6, #5
    str     r5, [r7, #104]
    mov     r5, r10
    str     r1, [sp, #28]
    adds    r1, r5, #2
    ldr_lit r6, 0x08004878
    movs    r5, #52
    ldr     r0, [r7, #0]
    subs    r5, #216
    bl      0x0801533c
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    adds    r1, r5, #2
    ldr     r5, [r6, #88]
    lsls    r5, r5, #28
    ldr_lit r2, 0x08004874
    lsls    r4, r5, #2              @ bits 0 and 1 of word +88 at the top
    str     r4, [sp, #28]
    ldr     r4, [r7, #60]
    str     r4, [r6, #76]
    str     r2, [sp, #0]
    str     r1, [sp, #20]
    @ Reads a record, reads signed table entries, parks values in high registers, mixes the values.
    movs    r3, #26
    ldr     r3, [r7, #120]
    ldr     r4, [r6, #52]
    movs    r0, #46
    ldrsb   r0, [r6, r0]
    ldr     r5, [r6, #124]
    adds    r2, r5, #4
    ldr     r5, [r6, #24]
    mov     r9, r5
    subs    r3, r2, r3
    movs    r2, #145
    lsls    r1, r4, #2

    @ Two passes, counted in r5, with a call each; the first one takes its
    @ mode from the pool when word 124 of the record at 0x0200db00 lies 208
    @ above word 120 of the record in r7 (their difference plus 4 is 212).
    at      0x080044fc
    movs    r5, #2
    cmp     r3, #212
    @ Takes 4 constants, reads a record, reads signed table entries, mixes the values, 1 short forward branch.
    bne     0x08004504
    ldr_lit r0, 0x08004870
    movs    r3, #28
    ldrsh   r2, [r7, r3]
    ldr     r4, [r6, #48]
    ldr_lit r4, 0x0800486c
    ldr_lit r6, 0x08004868
    ldr_lit r3, 0x08004864
    bl      0x0801533c
    @ Takes 3 constants, parks values in high registers, mixes the values.
    mov     r12, r6
    ldr_lit r6, 0x08004860
    ldr_lit r1, 0x0800485c
    subs    r5, #1
    ldr_lit r0, 0x0800484c
    cmp     r5, #0
    bne     0x08004500
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records/r7, mixes the values.
    asrs    r2, r4, #13
    lsrs    r4, r2, #20
    movs    r0, #235
    ldr     r5, [r7, #24]
    lsls    r5, r5, #2
    movs    r3, #32
    str     r5, [r7, #100]
    ldr_lit r1, 0x08004848
    ldr_lit r5, 0x08004844
    ldr     r6, [r6, #56]
    movs    r2, #184
    @ Takes 1 constant, updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [sp, #0]
    mov     r10, r5
    movs    r2, #56
    movs    r5, #12
    movs    r5, #164
    ldrsh   r5, [r1, r3]
    str     r0, [sp, #24]
    ands    r5, r2                  @ the table entry's bits 3-5 go to sp + 0
    ldr_lit r6, 0x08004840
    mov     r8, r4
    @ Takes 1 constant, reads and updates the records/r5, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #0]
    ldr     r0, [r7, #124]
    movs    r5, #42
    movs    r4, #40
    adds    r4, #45
    ldr     r6, [r6, #84]
    lsls    r0, r0, #17
    ldr     r1, [r1, #68]
    ldr_lit r3, 0x0800483c
    mov     r7, r9
    adds    r3, r4, #0
    @ Updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #8]
    movs    r4, #137
    adds    r1, r4, #0
    mov     r4, r12
    ands    r5, r3
    orrs    r5, r6
    movs    r3, #24
    ldrsh   r3, [r4, r3]
    mov     r9, r5
    movs    r5, #186            @ byte +13 & 0xba is 144 for 0x90, 0x91, 0xd4 and the like
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    str     r3, [sp, #24]
    ldrb    r6, [r4, #13]
    ands    r6, r5
    ldr_lit r3, 0x0800483c

    @ Two passes, counted in r5, with a call each.
    at      0x0800457e
    movs    r5, #2
    @ Takes 1 record address from the pool, takes 2 constants, reads the records/r7, mixes the values, 2 short forward branches.
    cmp     r6, #144
    bne     0x0800458e
    ldr_lit r1, 0x0800483c
    ldr     r2, [r4, #32]
    movs    r3, #6
    ldr_lit r6, 0x08004838
    b       0x08004592
    ldr_lit r6, 0x08004838
    ldr     r0, [r6, #80]
    adds    r0, #56
    bl      0x0801533c
    @ Takes 3 constants, mixes the values.
    ldr_lit r2, 0x08004838
    ldr_lit r3, 0x08004834
    subs    r5, #1
    adds    r0, r7, #3
    ldr_lit r1, 0x08004834
    cmp     r5, #0
    bgt     0x08004580
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r2, #20]
    lsls    r3, r7, #21
    add     r3, r9
    mov     r9, r2
    movs    r4, #8
    movs    r5, #54
    adds    r0, r4, #3
    mov     r12, r2
    ldr     r1, [r6, #76]
    subs    r1, #34
    str     r1, [sp, #20]
    ands    r3, r0
    ldr     r6, [r2, #88]
    @ Takes 2 constants, updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r3, [sp, #20]
    ldr_lit r2, 0x08004834
    movs    r3, #48
    ldr_lit r0, 0x08004830
    adds    r1, r0, #0
    str     r3, [sp, #4]            @ read back into record word +8; the sixth argument of the next calls of 0x0801533c
    adds    r5, #225
    asrs    r3, r7, #11
    adds    r4, r6, #4
    adds    r4, #2
    mov     r6, r8
    str     r4, [sp, #12]
    movs    r4, #229
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #28]
    orrs    r4, r5
    lsls    r5, r4, #6
    str     r5, [sp, #24]
    orrs    r4, r2
    ldr     r5, [sp, #4]
    mov     r7, r8
    str     r5, [r1, #8]
    orrs    r6, r3
    movs    r5, #44
    lsls    r3, r6, #7
    @ Reads and updates the records/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    ands    r4, r3
    str     r4, [sp, #28]
    ldr     r6, [r1, #60]
    movs    r3, #56
    ldrsh   r0, [r0, r5]
    mov     r1, r12
    ldr     r1, [r1, #32]

    @ Two passes, counted in r5, with a call each.
    at      0x080045fe
    movs    r5, #2
    @ Takes 3 constants, reads and updates a record, uses its stack slots, mixes the values.
    adds    r4, r6, #6
    ldr_lit r2, 0x08004830
    adds    r6, r2, #2
    ldr_lit r2, 0x08004830
    str     r1, [r2, #0]
    str     r6, [sp, #8]
    ldr     r2, [sp, #16]
    movs    r6, #122
    lsls    r0, r0, #4
    ldr_lit r1, 0x0800482c
    @ Takes 1 constant, updates a record, uses its stack slots.
    str     r3, [sp, #20]
    ldr_lit r3, 0x0800482c
    bl      0x0801533c
    @ Takes 3 constants, reads a record, mixes the values.
    ldr_lit r0, 0x0800482c
    lsls    r2, r6, #1
    subs    r5, #1
    ldr_lit r1, 0x08004828
    ldr_lit r3, 0x08004828
    cmp     r5, #0
    bne     0x08004600
    @ Takes 1 record address from the pool, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    orrs    r3, r4
    lsls    r4, r7, #27
    str     r4, [sp, #12]
    mov     r8, r2
    mov     r1, r9
    ldr_lit r5, 0x08004828
    muls    r2, r3
    adds    r2, #196
    ldr     r0, [r5, #56]
    adds    r4, r1, #0
    orrs    r2, r5
    str     r0, [sp, #28]
    lsls    r6, r5, #20
    cmp     r2, #55
    movs    r3, #72
    str     r6, [sp, #12]
    @ Takes 1 constant, reads and updates the records/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r2, #6
    add     r8, r1
    adds    r3, #119
    ldr     r2, [r1, #76]
    adds    r6, r2, #2
    ldr     r1, [r5, #28]
    movs    r2, #30
    ldrsh   r2, [r5, r2]
    str     r3, [sp, #28]
    ldr_lit r3, 0x08004824
    bl      0x0801533c
    @ Updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r6, #33
    beq     0x0800466a
    str     r5, [sp, #8]
    mov     r6, r8
    str     r6, [sp, #24]
    movs    r2, #16
    str     r2, [r4, #72]
    movs    r2, #38
    ldrsh   r3, [r4, r2]
    lsls    r0, r3, #2
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #232
    lsls    r0, r0, #28
    adds    r3, r4, #0
    movs    r5, #113
    str     r0, [sp, #20]
    movs    r1, #56
    adds    r0, r5, #6
    mov     r7, r9
    negs    r2, r6
    movs    r5, #2
    @ Takes 2 constants, reads and updates a record, mixes the values.
    movs    r6, #205
    ldr_lit r6, 0x08004824
    str     r5, [r3, #36]
    movs    r6, #177
    movs    r5, #34
    ldr_lit r4, 0x08004824
    str     r5, [r7, #120]
    ldr     r3, [r3, #92]
    movs    r5, #151
    ldr     r6, [r7, #116]
    adds    r6, #250                @ word +116 + 250, kept across the call
    movs    r3, #202
    bl      0x0801533c
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r6, #206                @ 206 or below (signed) keeps the sum
    ble     0x080046b2
    adds    r6, r5, #7
    mov     r10, r6
    movs    r4, #26
    movs    r6, #78
    subs    r3, r6, r4
    str     r3, [sp, #8]
    movs    r2, #38
    ldr     r0, [r7, #20]
    adds    r0, #168
    ldr     r5, [r7, #28]
    @ Takes 3 constants, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ands    r2, r5
    orrs    r0, r2
    movs    r3, #0
    str     r3, [r7, #120]
    movs    r3, #93
    ldr     r6, [r7, #40]
    str     r3, [r7, #104]
    ldr_lit r4, 0x08004820
    lsls    r0, r0, #23
    ldr_lit r2, 0x08004820
    mov     r7, r10
    mov     r10, r2
    adds    r2, r6, #5
    movs    r3, #32
    ldr_lit r6, 0x08004820
    str     r0, [sp, #20]
    @ Takes 1 constant, updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r5, r2, #8
    cmp     r3, #29
    asrs    r3, r3, #17
    mov     r1, r9
    adds    r5, #3
    ldr_lit r0, 0x0800481c
    movs    r2, #194
    lsls    r3, r3, #25
    subs    r0, r2, r0
    str     r3, [sp, #28]
    @ Reads and updates the records/r4/r7, uses its stack slots, mixes the values.
    str     r5, [sp, #24]
    ldrh    r1, [r1, #36]
    ldr     r3, [r6, #116]
    ldrh    r2, [r4, #26]
    movs    r5, #16
    ldr     r6, [sp, #28]
    bl      0x0801533c
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r3, r6, #14
    str     r5, [r4, #124]
    str     r3, [r4, #92]
    mov     r0, r10
    str     r7, [sp, #8]
    str     r0, [sp, #28]
    mov     r1, r10
    adds    r3, #10
    movs    r6, #214
    movs    r2, #14
    str     r6, [r1, #40]
    mov     r8, r3
    mov     r7, r8
    movs    r6, #183
    movs    r3, #5
    mov     r8, r3
    movs    r5, #58
    @ Takes 3 constants, reads a record, reads signed table entries, mixes the values.
    ldrsh   r2, [r4, r2]
    ands    r6, r2
    lsls    r2, r5, #19
    adds    r3, r2, #1
    ldr_lit r5, 0x0800481c
    adds    r6, r3, r6
    ldr     r0, [r1, #0]
    adds    r3, r5, #1
    adds    r0, #93
    muls    r0, r3
    ands    r0, r6
    ldr     r2, [r1, #8]
    cmp     r0, #100
    ands    r2, r1
    ldr_lit r3, 0x0800481c
    adds    r0, #68
    cmp     r3, #135
    adds    r0, #112
    ldr_lit r6, 0x08004818
    @ Reads and updates the records/r7, uses its stack slots, mixes the values.
    adds    r5, r1, #0
    str     r0, [r6, #60]
    ands    r1, r3
    ldrb    r0, [r4, #15]
    adds    r6, r4, #0
    ldr     r3, [r4, #88]
    orrs    r0, r2
    ands    r1, r4
    str     r0, [sp, #20]
    negs    r2, r0
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records/r7, uses its stack slots, mixes the values.
    str     r5, [sp, #16]
    ldr     r0, [r4, #124]
    ldr_lit r5, 0x08004818
    movs    r4, #14
    ldr     r2, [r5, #40]
    ldr_lit r5, 0x08004818
    adds    r1, r0, #4
    movs    r3, #172
    orrs    r3, r2
    movs    r2, #129
    negs    r0, r2
    @ Takes 1 constant, updates a record, uses its stack slots, parks values in high registers, mixes the values.
    negs    r2, r6
    movs    r6, #238
    muls    r1, r2
    str     r6, [sp, #24]
    lsls    r2, r0, #15
    ldr_lit r6, 0x08004814
    str     r6, [r5, #64]
    orrs    r2, r4
    adds    r0, r2, #4
    add     r8, r3
    @ Takes 1 constant, updates the records/r7, reads signed table entries, parks values in high registers, mixes the values.
    adds    r2, r0, #7
    movs    r4, #0
    ldr_lit r6, 0x08004814
    adds    r1, #173
    ldr     r3, [r5, #88]           @ word +88 of the record at 0x0200d500 goes to its word +92
    mov     r0, r9
    str     r6, [r5, #36]
    movs    r4, #48
    ldrsh   r0, [r0, r4]
    mov     r6, r10
    @ Reads and updates a record, mixes the values.
    str     r3, [r5, #92]
    adds    r4, r6, #5
    adds    r6, r4, #6
    str     r6, [r5, #0]
    movs    r4, #62
    cmp     r4, #254
    ldr     r3, [r5, #60]
    bl      0x0801533c
    @ Takes 1 constant, reads and updates a record, parks values in high registers, mixes the values.
    adds    r0, r7, #6
    ldrh    r1, [r5, #4]
    mov     r7, r10
    ldr_lit r6, 0x08004814
    str     r6, [r5, #48]
    movs    r4, #60
    movs    r2, #40
    cmp     r1, #228
    adds    r0, #68
    adds    r4, #185
    movs    r1, #19
    movs    r6, #83
    mov     r5, r10
    movs    r3, #0
    subs    r4, r2, r4
    subs    r4, r0, r4
    lsls    r0, r1, #15
    str     r3, [r5, #8]
    @ Takes 2 constants, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r9, r0
    movs    r2, #16
    str     r6, [sp, #8]
    lsls    r1, r1, #4              @ 304: the divisor below
    negs    r3, r2
    subs    r3, #251
    cmp     r0, #126
    ldr     r0, [r7, #40]
    lsls    r0, r0, #7
    orrs    r0, r4
    ldr_lit r5, 0x08004810
    ldr_lit r2, 0x08004810
    adds    r4, r0, #3
    cmp     r0, #60
    @ Parks values in high registers.
    mov     r7, r8
    ldr     r6, [r5, #80]
    ldr_lit r0, 0x0800487c
    @ Reads and updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    bge     0x080047fc
    movs    r2, #247
    @ (the pool word ORed with r4) / 304 through the stub below; the quotient
    @ is worked into the record at 0x0200d480 at 0x0800488a.
    orrs    r0, r4
    str     r2, [sp, #24]
    cmp     r6, #0x20
    ble     0x08004880
    @ Word +80 of the record at 0x0200d480 is above 32 here; at 64 its word
    @ +60 takes r3 (-16 - 251).
    cmp     r6, #64
    bne     0x0800480a
    str     r3, [r5, #60]
    bl      0x08018e7c
    b       0x0800488a
    at      0x08004810
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08004814
    .word   0x00004879
    at      0x08004818
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x0800481c
    .word   0x00517900
    at      0x08004820
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08004824
    .word   0x0000a0a0
    at      0x08004828
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x0800482c
    .word   0x00cb4d00
    at      0x08004830
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x08004834
    .word   0x0086ce00
    at      0x08004838
    .word   0x0200d700              @ a record at 0x0200d700
    at      0x0800483c
    .word   0x71d871d8
    at      0x08004840
    .word   0x0200d780              @ a record at 0x0200d780
    at      0x08004844
    .word   0x00004c9b
    at      0x08004848
    .word   0x0200d800              @ a record at 0x0200d800
    at      0x0800484c
    .word   0x03520352
    at      0x08004850
    .word   0x0200d880              @ a record at 0x0200d880
    at      0x08004854
    .word   0x00006f31
    at      0x08004858
    .word   0x0200d900              @ a record at 0x0200d900
    at      0x0800485c
    .word   0x00003194
    at      0x08004860
    .word   0x0200d980              @ a record at 0x0200d980
    at      0x08004864
    .word   0x00008190
    at      0x08004868
    .word   0x0200da00              @ a record at 0x0200da00
    at      0x0800486c
    .word   0x0000e29e
    at      0x08004870
    .word   0x0200da80              @ a record at 0x0200da80
    at      0x08004874
    .word   0x00008b60
    at      0x08004878
    .word   0x0200db00              @ a record at 0x0200db00
    at      0x0800487c
    .word   0xe467e467

    at      0x08004880
    @ Updates a record, parks values in high registers, mixes the values, 2 short forward branches.
    bls     0x08004886
    str     r3, [r5, #100]
    b       0x08004888
    adds    r4, r1, #6
    adds    r0, r4, r7
    mov     r12, r0
    ldr_lit r4, 0x08004a24
    @ Takes 2 constants, updates a record, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r0, #237
    ldr_lit r1, 0x08004a44
    ble     0x08004896
    mov     r0, r12
    ands    r0, r4
    adds    r0, #132
    adds    r5, r1, #3
    ldr_lit r2, 0x08004a40
    movs    r3, #151
    str     r3, [r1, #84]
    @ Reads and updates a record, uses its stack slots, mixes the values.
    str     r2, [sp, #16]           @ the ninth argument of the call below
    str     r4, [sp, #24]
    lsls    r0, r0, #12
    str     r0, [r4, #92]
    lsls    r0, r5, #11
    ldr     r4, [r1, #80]
    ldr     r6, [sp, #20]
    lsls    r3, r0, #23
    str     r6, [r1, #108]
    ldr     r5, [r1, #8]
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r4, r4, #16
    orrs    r5, r4
    add     r5, r9
    lsls    r3, r3, #24
    mov     r9, r1
    mov     r8, r3
    str     r5, [sp, #12]
    mov     r7, r9
    ldr     r6, [r1, #24]
    lsls    r6, r6, #31
    ldr     r4, [r7, #92]
    @ Updates a record, mixes the values.
    adds    r4, #235
    movs    r2, #54
    movs    r3, #28
    movs    r1, #54
    lsls    r3, r3, #10
    orrs    r1, r3
    lsls    r0, r1, #2
    str     r0, [r7, #68]
    movs    r2, #219

    @ Two passes, counted in r5, with a call each.
    at      0x080048de
    movs    r5, #1
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #12]
    mov     r4, r10
    ldr     r1, [sp, #12]
    lsls    r3, r4, #18
    ldr_lit r0, 0x08004a3c
    str     r6, [r0, #76]
    movs    r6, #178
    lsls    r2, r3, #15
    adds    r1, #10
    str     r6, [sp, #8]
    bl      0x0801533c
    @ Mixes the values, 1 short forward branch.
    cmp     r5, #0                  @ the last pass keeps r6
    ble     0x080048fe
    movs    r6, #33
    subs    r5, #1                  @ count the pass
    cmp     r5, #0
    bge     0x080048e0
    @ Takes 1 constant, reads and updates a record, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r1, [r7, #84]
    cmp     r1, #144
    beq     0x08004910
    movs    r6, #151
    mov     r10, r4
    str     r6, [r4, #64]
    ands    r1, r6                  @ word +84 masked by 178 (word +84 is 144) or 151
    ldr_lit r5, 0x08004a38
    lsls    r2, r1, #24
    adds    r4, #26
    @ Mixes the values.
    movs    r0, #28
    str     r5, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    str     r4, [sp, #16]
    cmp     r6, #156                @ 151 (word +84 not 144) skips, 178 runs on
    ble     0x0800492c
    str     r7, [sp, #4]
    ldr     r4, [r7, #84]
    ldr_lit r5, 0x08004a34
    lsls    r2, r7, #13
    movs    r0, #40
    cmp     r7, r4
    bgt     0x08004938
    ldr     r4, [r7, #56]
    str     r4, [sp, #20]
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    lsls    r1, r7, #20
    ldr     r4, [r7, #116]
    adds    r6, r4, #0
    str     r4, [sp, #20]
    ldr_lit r3, 0x08004a30
    bl      0x0801533c
    @ Updates a record, reads signed table entries, uses its stack slots, mixes the values, 1 short forward branch.
    cmp     r6, #161                @ the word 161: nothing to store
    beq     0x08004950
    str     r4, [sp, #12]
    lsls    r5, r7, #9
    str     r6, [sp, #8]
    movs    r6, #96
    adds    r0, r6, #7
    lsls    r3, r0, #11
    movs    r4, #44
    ldrsh   r4, [r7, r4]
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ands    r3, r4
    str     r5, [r7, #64]
    adds    r5, r3, #0
    movs    r4, #146
    mov     r3, r10
    str     r4, [sp, #4]
    mov     r1, r10
    adds    r4, r1, #0
    lsls    r5, r5, #19
    @ Three divisions through the stub. First the signed byte at +40 of the
    @ record in r10, times 8192, over 98; the byte itself goes to +28.
    movs    r1, #5
    lsls    r1, r1, #3              @ 40
    ldrsb   r6, [r3, r1]
    mov     r7, r10
    str     r6, [r7, #28]
    lsls    r0, r6, #13
    movs    r1, #38
    str     r5, [sp, #8]
    adds    r1, #60                 @ 98
    ldr_lit r6, 0x08004a2c          @ the record at 0x0200d500
    mov     r5, r9                  @ the record in r9
    bl      0x08018e7c
    @ That quotient goes to halfword +40 of the record in r9. Then word +24 of
    @ the record at 0x0200d500 over the pool word 0x005ddc00.
    strh    r0, [r5, #40]
    ldr     r0, [r6, #24]
    ldr_lit r1, 0x08004a28
    bl      0x08018e7c
    @ That quotient times 65536, over 179; the pool word goes to the stack
    @ word at +20.
    lsls    r0, r0, #16
    movs    r1, #179
    ldr_lit r2, 0x08004a28
    str     r2, [sp, #20]
    movs    r6, #31
    lsls    r6, r6, #1              @ 62
    bl      0x08018e7c
    @ Bits 1-5 of the last quotient choose the record for r1: 32 keeps the
    @ pool's, anything else takes the one in r4.
    ands    r6, r0
    cmp     r6, #32
    ldr_lit r1, 0x08004a24
    beq     0x080049aa
    adds    r1, r4, #0
    movs    r2, #84
    orrs    r4, r2
    str     r4, [sp, #0]
    movs    r2, #36
    movs    r3, #4
    ldr_lit r0, 0x08004a48
    @ Reads and updates a record, reads signed table entries, uses its stack slots, mixes the values.
    adds    r0, #24
    lsls    r5, r3, #21
    movs    r4, #135
    ldr     r3, [r1, #80]
    adds    r6, r1, #0
    str     r3, [sp, #12]
    lsls    r1, r4, #20
    movs    r3, #40
    adds    r1, #19
    ldr     r4, [r6, #8]
    str     r5, [r6, #16]
    str     r4, [sp, #8]
    ldr     r4, [r6, #4]
    lsls    r4, r4, #22
    movs    r5, #26
    ldrsb   r5, [r6, r5]
    str     r0, [r6, #92]
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    add     r5, r8
    lsls    r0, r2, #24
    str     r4, [sp, #4]
    str     r3, [r6, #20]
    mov     r12, r1
    movs    r1, #241
    lsls    r4, r1, #13
    asrs    r4, r4, #12             @ 482, shifted on to 0x1e200000
    subs    r1, #144
    movs    r3, #36
    ldr     r2, [r6, #52]
    cmp     r1, #240
    movs    r1, #30
    @ Reads a record, reads signed table entries, parks values in high registers, mixes the values.
    mov     r8, r3
    mov     r9, r5
    ldr     r3, [r6, #32]
    lsls    r4, r4, #20
    ldr     r6, [r6, #24]
    adds    r5, r2, #0
    mov     r7, r10
    ands    r0, r3
    adds    r5, #20
    movs    r2, #28
    ldrsh   r1, [r7, r1]
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    negs    r3, r5
    subs    r2, r5, r2
    str     r2, [r7, #64]
    str     r5, [sp, #24]
    mov     r2, r12
    cmp     r5, #0x10
    blt     0x08004a4c
    @ Reads a record, mixes the values, 1 short forward branch.
    cmp     r3, #17
    bne     0x08004a1e
    movs    r0, #158
    ldr     r6, [r7, #28]
    movs    r4, #161
    b       0x08004a4e
    at      0x08004a22
    .hword  0x46c0              @ alignment, never executed
    at      0x08004a24
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08004a28
    .word   0x005ddc00
    at      0x08004a2c
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x08004a30
    .word   0x00215c00
    at      0x08004a34
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08004a38
    .word   0x000057cd
    at      0x08004a3c
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x08004a40
    .word   0x00ff9500
    at      0x08004a44
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x08004a48
    .word   0xfbb0fbb0

    at      0x08004a4c
    @ Updates a record, uses its stack slots, mixes the values.
    str     r2, [sp, #12]
    str     r1, [r7, #108]
    str     r0, [r7, #4]
    cmp     r1, #74
    ldr_lit r3, 0x08004b64
    @ Takes 4 constants, updates a record, parks values in high registers, mixes the values, 2 short forward branches.
    ldr_lit r5, 0x08004b8c
    mov     r12, r3
    bne     0x08004a62
    ldr_lit r5, 0x08004b88
    ldr_lit r2, 0x08004b84
    mov     r4, r12
    str     r5, [r3, #64]
    ldr_lit r3, 0x08004b80
    cmp     r6, #61
    bhi     0x08004a6c
    movs    r5, #101
    movs    r0, #26
    bl      0x0801533c
    @ Takes 1 constant, updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r6, #4
    str     r6, [sp, #4]
    beq     0x08004a7a
    adds    r5, r6, #5
    str     r5, [sp, #24]
    ldr_lit r2, 0x08004b7c
    adds    r4, #31
    str     r4, [sp, #8]
    str     r2, [sp, #4]
    subs    r6, #123
    mov     r4, r10
    adds    r0, r6, #3
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ldr_lit r1, 0x08004b78
    lsls    r6, r4, #15
    lsls    r5, r0, #17
    lsls    r0, r1, #17
    subs    r5, #110
    negs    r1, r5
    str     r1, [sp, #4]
    lsls    r1, r6, #5
    str     r1, [sp, #0]
    lsls    r6, r0, #24
    adds    r5, r6, #4
    add     r5, r9
    adds    r5, #11
    ldrh    r0, [r2, #38]
    str     r5, [sp, #0]
    mov     r7, r9
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r0, #6
    adds    r1, r2, #5
    lsls    r3, r1, #26
    ldr     r2, [r4, #36]
    str     r2, [sp, #28]
    movs    r5, #205
    adds    r3, #168
    lsls    r1, r5, #12
    ldr     r2, [r4, #112]
    str     r1, [sp, #16]           @ the ninth argument of the call below
    add     r2, r8
    @ Parks values in high registers, mixes the values.
    mov     r9, r4
    movs    r5, #54
    movs    r4, #96
    adds    r6, r5, #5
    movs    r1, #30
    adds    r0, r6, #7
    lsls    r6, r7, #7
    str     r0, [sp, #20]
    adds    r4, #117
    mov     r7, r9
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    str     r4, [sp, #12]
    ldr     r0, [r7, #108]
    lsls    r5, r0, #2              @ word +108 << 2, kept across the call
    ldr_lit r4, 0x08004b74
    lsls    r6, r6, #7
    bl      0x0801533c
    @ Takes 2 constants, updates a record, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    cmp     r5, #12                 @ one test for both branches: word +108 of 3 (mod 2^30)
    beq     0x08004ae8
    mov     r9, r6
    mov     r3, r10
    bne     0x08004af0
    str     r4, [sp, #24]
    movs    r6, #155
    ldr_lit r5, 0x08004b70
    adds    r6, #245
    ldr_lit r2, 0x08004b6c
    mov     r12, r6
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    str     r2, [sp, #24]
    negs    r2, r5
    movs    r4, #141
    str     r2, [sp, #24]
    lsls    r1, r4, #16
    movs    r4, #30
    ldr     r3, [r3, #36]
    ldr     r5, [sp, #28]           @ word +36 of the record, kept there before the call
    str     r1, [sp, #0]
    lsls    r0, r3, #21
    movs    r6, #244
    ldr_lit r1, 0x08004b6c
    @ Takes 1 constant, reads a record, uses its stack slots, parks values in high registers, mixes the values.
    subs    r6, #171
    lsls    r3, r6, #4
    ldr_lit r2, 0x08004b68
    movs    r6, #0
    adds    r2, r3, #0
    orrs    r6, r2
    ldr     r3, [sp, #20]
    ldr     r1, [r1, #68]
    mov     r8, r7
    mov     r7, r8
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, #212
    adds    r2, r4, #1
    ldr     r4, [r7, #88]
    mov     r10, r0
    mov     r8, r4
    adds    r0, r1, #0
    adds    r1, r6, #6
    ldr_lit r4, 0x08004b68
    movs    r6, #93
    str     r2, [sp, #16]
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    asrs    r4, r4, #25
    str     r3, [sp, #0]
    ldr_lit r3, 0x08004b64
    lsls    r1, r1, #17
    movs    r2, #190
    ands    r5, r2
    add     r4, r10
    ldr     r3, [r3, #60]
    str     r6, [sp, #8]
    subs    r6, r0, r3
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    subs    r0, r4, r4
    ldr     r2, [r7, #16]
    mov     r3, r12
    str     r2, [sp, #4]
    ldr_lit r2, 0x08004b64
    ldr_lit r4, 0x08004b90
    @ Reads a record.
    ldr     r2, [r2, #20]
    cmp     r5, #0                  @ word +36 AND 190: any of bits 1-5 and 7
    bne     0x08004b94
    @ Updates a record, uses its stack slots.
    str     r4, [sp, #24]
    b       0x08004baa
    at      0x08004b62
    .hword  0x46c0              @ alignment, never executed
    at      0x08004b64
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08004b68
    .word   0x0000a804
    at      0x08004b6c
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x08004b70
    .word   0x0000966f
    at      0x08004b74
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08004b78
    .word   0x544d544d
    at      0x08004b7c
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x08004b80
    .word   0x00004d93
    at      0x08004b84
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x08004b88
    .word   0x0000d611
    at      0x08004b8c
    .word   0x0200d700              @ a record at 0x0200d700
    at      0x08004b90
    .word   0x00002dce

    at      0x08004b94
    ldr_lit r3, 0x08004f58
    @ Takes 1 record address from the pool, updates a record, parks values in high registers, mixes the values.
    mov     r8, r2
    movs    r4, #160
    ldr_lit r6, 0x08004f60
    str     r4, [r3, #32]
    mov     r5, r9
    adds    r3, r0, #1
    add     r8, r6
    lsls    r0, r5, #15
    adds    r1, r0, #0
    movs    r6, #56
    mov     r2, r8
    orrs    r1, r6
    adds    r1, #101
    subs    r1, #165
    @ Parks values in high registers, mixes the values.
    mov     r9, r7
    lsls    r5, r1, #28
    negs    r4, r5

    @ Two passes, counted in r5: the test at the top, the B at the bottom.
    at      0x08004bb8
    movs    r5, #2
    cmp     r5, #0
    ble     0x08004bf4
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #28
    ldr     r6, [r7, #52]
    mov     r0, r9
    mov     r9, r7
    str     r6, [sp, #24]
    movs    r2, #48
    ldrh    r0, [r0, #58]
    lsls    r3, r1, #3
    movs    r6, #210
    @ Updates a record, uses its stack slots, mixes the values.
    adds    r2, #6
    movs    r1, #224
    str     r5, [sp, #16]
    str     r6, [sp, #28]
    adds    r6, r1, #3
    orrs    r6, r4
    mov     r4, r8
    bl      0x0801533c
    @ Takes 1 constant, updates a record, uses its stack slots, mixes the values, 2 short forward branches.
    @ The pass bit (twice the count) tested in the mask: p for the call
    @ after the passes unless that sets its own; a clear bit rewrites the
    @ frame word, a set one the table's word 64.
    ldr_lit r0, 0x08004f80
    lsls    r3, r5, #1
    ands    r3, r6
    bne     0x08004bee
    str     r7, [sp, #28]
    b       0x08004bf0
    str     r5, [r0, #64]
    subs    r5, #1
    b       0x08004bba
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values.
    str     r4, [sp, #8]
    movs    r6, #6
    adds    r0, r6, #2
    str     r0, [r7, #76]
    adds    r4, r7, #0
    ldr     r6, [r4, #32]
    movs    r5, #50
    ldr_lit r0, 0x08004f7c
    ldr     r2, [r4, #68]           @ y for the first factor call
    movs    r4, #7
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r5, r5, #24
    lsrs    r1, r6, #23             @ x for the first factor call
    movs    r6, #18
    str     r0, [sp, #12]
    str     r5, [r7, #96]
    str     r4, [sp, #28]
    adds    r0, r7, #0
    mov     r10, r0
    movs    r0, #48
    mov     r9, r0
    ldr     r4, [r7, #76]

    @ Two passes, counted in r5, with a call each.
    at      0x08004c1e
    movs    r5, #2
    @ Updates a record, mixes the values, 1 short forward branch.
    ands    r4, r1                  @ the masked word against x
    adds    r0, r5, #0              @ the pass picks the factor entry
    cmp     r4, #81
    beq     0x08004c2a
    lsls    r3, r0, #3
    str     r6, [r7, #56]
    str     r7, [sp, #0]
    bl      0x08005cf4
    @ Takes 3 constants, updates a record, mixes the values.
    ldr_lit r6, 0x08004f78
    ldr_lit r3, 0x08004f74
    str     r7, [r7, #12]
    asrs    r1, r3, #2              @ x for the second call (y below)
    ldr_lit r2, 0x08004f74
    subs    r5, #1
    bne     0x08004c20
    @ Takes 2 constants, reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    @ The masked word left in r4 (word +76 & word +32 >> 23 & 0x1dbc) puts
    @ 0x76f0 at sp + 16 when it is 60 or 188, and leaves it alone otherwise.
    cmp     r4, #60
    ble     0x08004c46
    cmp     r4, #188
    bne     0x08004c4a
    str     r3, [sp, #16]
    ldr_lit r4, 0x08004f74
    adds    r4, #39
    str     r4, [r6, #44]
    ldr     r3, [sp, #20]
    movs    r1, #40
    ldrsh   r0, [r7, r1]            @ the first pass tests halfword +40
    ldr_lit r4, 0x08004f70
    mov     r1, r9
    @ Updates a record, uses its stack slots, mixes the values.
    adds    r6, r7, #0
    str     r3, [sp, #8]

    @ Two passes, counted in r5, with a call each.
    at      0x08004c5e
    movs    r5, #2
    @ Takes 3 constants, reads a record, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r0, #38
    ldr_lit r2, 0x08004f70
    bge     0x08004c6c
    mov     r3, r10
    ldr_lit r4, 0x08004f70
    lsls    r1, r3, #31
    ldr     r3, [r6, #84]
    lsls    r0, r1, #8
    ldr_lit r1, 0x08004f6c
    mov     r10, r3
    mov     r8, r0
    @ Takes 2 constants, reads a record.
    ldr_lit r3, 0x08004f6c
    ldr     r2, [r2, #12]
    ldr_lit r0, 0x08004f6c
    bl      0x0801533c
    @ Takes 1 constant, mixes the values.
    ldr_lit r0, 0x08004f6c
    lsls    r3, r4, #21
    ands    r0, r4
    adds    r1, r4, #0
    adds    r0, #111
    subs    r0, #116
    subs    r5, #1
    cmp     r5, #0
    bgt     0x08004c60
    @ Reads and updates a record, reads signed table entries, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r2, [r6, #108]
    cmp     r2, #214                @ word +108 of the record, signed
    bge     0x08004ca2
    movs    r5, #58
    ldrsh   r2, [r7, r5]
    adds    r1, r4, #0
    mov     r8, r6
    lsls    r3, r2, #11
    ldr     r0, [r1, #44]
    movs    r2, #26
    ldrsb   r1, [r1, r2]
    @ Updates a record, uses its stack slots, mixes the values.
    movs    r5, #8
    movs    r4, #59
    str     r3, [sp, #8]
    movs    r2, #30
    str     r0, [sp, #28]

    @ The way out 1: straight to the epilogue.
    at      0x08004cb2
    ldr     r0, [sp, #32]
    cmp     r0, #1
    bne     0x08004cba
    b       0x080051fe
    @ Reads and updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    cmp     r1, #27                 @ signed byte +26 of the record at 0x0200d600
    beq     0x08004cc4
    adds    r2, r4, #7
    movs    r0, #8
    movs    r5, #122
    lsls    r3, r5, #4              @ r5: 8 when the byte is 27, else 122
    movs    r5, #253
    str     r0, [sp, #4]
    lsls    r1, r3, #14
    ldr     r0, [r6, #44]
    @ Reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #0]            @ fifth argument at 0x08004d5e unless 0x08004d46 runs
    lsls    r6, r0, #30
    adds    r2, #127
    str     r6, [r7, #64]
    movs    r3, #123
    str     r1, [sp, #20]
    adds    r4, r7, #0
    movs    r0, #36
    adds    r1, r2, #3
    mov     r10, r1
    movs    r5, #58
    movs    r2, #51
    ldrsb   r2, [r4, r0]
    ldr     r4, [r7, #100]
    lsls    r4, r4, #9
    ldr     r0, [r7, #24]
    @ Takes 1 constant, updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #88
    adds    r2, #243
    mov     r12, r6
    str     r3, [sp, #4]
    mov     r9, r0
    str     r5, [sp, #12]
    adds    r4, #173
    movs    r0, #28
    add     r12, r2
    mov     r7, r9
    str     r0, [sp, #24]
    ldr_lit r3, 0x08004f68
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #48
    adds    r2, r7, #6
    adds    r2, #230
    str     r2, [sp, #28]
    mov     r9, r3
    movs    r5, #107
    movs    r1, #4
    mov     r7, r12
    ldr     r2, [sp, #28]
    str     r6, [r3, #0]            @ 48 into the table's first word
    ldrh    r3, [r3, #10]
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [sp, #16]
    mov     r7, r9
    mov     r9, r3
    negs    r0, r2
    bl      0x080162f8
    @ Takes 2 constants.
    ldr_lit r0, 0x08004f68
    ldr_lit r1, 0x08004f68
    bl      0x080162f8
    @ Reads a record.
    ldr     r0, [r7, #96]
    ldr     r1, [r7, #116]
    bl      0x080162f8
    @ The fourth point: its row is the count kept in r5 (the calls keep
    @ r4-r10), its record the table word's.
    adds    r0, r5, #0
    ldr_lit r1, 0x08004f68
    bl      0x080162f8
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r4, #154
    ldr     r3, [r7, #104]
    bgt     0x08004d4e
    str     r7, [sp, #0]
    str     r7, [sp, #24]
    movs    r4, #10
    str     r4, [r7, #104]
    ldr     r1, [r7, #36]
    adds    r1, #186
    orrs    r5, r7
    adds    r4, r7, #0              @ the table
    mov     r7, r10
    @ Reads a record, mixes the values.
    adds    r0, r5, #1
    orrs    r6, r3
    ldr     r2, [r4, #104]
    bl      0x0801533c
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 3 short forward branches.
    cmp     r6, #65                 @ the mix decides which x
    ble     0x08004d6c
    ldr_lit r5, 0x08004f64
    mov     r1, r9                  @ x: the table's halfword 10
    b       0x08004d6e
    mov     r1, r8                  @ x: the value parked in r8
    bhi     0x08004d72
    cmp     r6, r4
    @ The call's arguments on both ways: x from above, q is r5 (the pool
    @ word, or the mix kept across the call), or the table when the last test
    @ finds the mix at 58; p is the table's field 80 and y 155.
    str     r4, [sp, #0]
    bhi     0x08004d78
    cmp     r6, #58                 @ reached only with the mix in 48-63
    ldr     r3, [r4, #80]
    beq     0x08004d7e
    str     r5, [sp, #0]
    movs    r2, #155
    movs    r0, #2
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates a record, uses its stack slots, mixes the values, 2 short forward branches.
    ldr     r2, [r4, #108]
    str     r2, [sp, #8]
    cmp     r6, #144                @ the mix with word +104: below 144, r2 becomes 30
    bge     0x08004d90
    movs    r2, #30
    ldr_lit r1, 0x08004f64
    cmp     r2, #10
    ble     0x08004d98
    adds    r1, r4, #0
    str     r2, [r4, #40]
    @ Reads and updates a record, uses its stack slots, mixes the values.
    asrs    r6, r1, #15
    ldr     r0, [r4, #116]
    adds    r6, #42
    str     r6, [r4, #112]
    adds    r6, r4, #0
    movs    r5, #24
    lsls    r3, r5, #19
    adds    r1, r3, #5
    lsls    r1, r1, #10
    ldr     r3, [r4, #80]
    movs    r2, #2
    lsls    r4, r3, #27
    ldr     r5, [sp, #8]
    str     r2, [r6, #104]
    movs    r2, #60
    @ Updates a record, uses its stack slots, mixes the values.
    lsls    r3, r4, #3              @ bits 0 and 1 of word +80 at the top
    subs    r3, #247
    movs    r4, #34
    str     r0, [r6, #28]
    str     r7, [r6, #48]
    str     r3, [sp, #4]            @ sixth argument of the call at 0x08004e0e
    movs    r3, #67
    str     r1, [sp, #8]            @ its seventh
    muls    r3, r2
    str     r3, [sp, #28]
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r6, #64]
    lsls    r4, r5, #19
    adds    r0, r4, #3
    movs    r1, #0
    adds    r3, r6, #0
    movs    r4, #40
    lsls    r2, r0, #12             @ bit 0 of sp + 8 at the top, over 0x3000
    mov     r9, r3
    movs    r5, #48
    str     r1, [sp, #0]
    mov     r7, r9
    mov     r10, r6
    @ Reads a record, mixes the values.
    adds    r0, r4, #3
    negs    r4, r7
    ldr     r1, [r6, #56]
    ldr     r3, [r6, #108]
    movs    r6, #21
    str     r4, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates a record, reads signed table entries, mixes the values.
    ldr     r2, [r7, #92]
    ands    r2, r6
    movs    r0, #24
    lsls    r3, r5, #31
    ldr_lit r5, 0x08004f64
    adds    r2, #8
    adds    r2, #163
    adds    r3, #3
    str     r3, [r7, #36]
    movs    r6, #4
    ldrsh   r1, [r7, r6]
    movs    r3, #20
    @ Parks values in high registers.
    add     r8, r5
    bl      0x0801533c
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    muls    r5, r4
    lsls    r5, r5, #6
    lsls    r4, r5, #23
    ldr_lit r2, 0x08004f64
    subs    r5, r4, r2
    mov     r2, r8
    ldr     r1, [r7, #120]
    str     r2, [sp, #8]
    adds    r6, r5, #0
    lsls    r0, r3, #7
    movs    r2, #68
    lsls    r4, r0, #2
    lsls    r3, r6, #18
    adds    r6, r1, #5
    ldr     r1, [r7, #68]
    lsls    r5, r6, #12
    @ Takes 1 constant, updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #122
    ldr_lit r6, 0x08004f60
    mov     r8, r6
    str     r3, [sp, #12]
    movs    r6, #8
    ldrsh   r3, [r7, r0]
    str     r1, [r7, #44]

    @ The way out 2: straight to the epilogue.
    at      0x08004e40
    ldr     r0, [sp, #32]
    cmp     r0, #2
    bne     0x08004e48
    b       0x080051fe
    @ Takes 1 constant, reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x08004e52
    adds    r1, r6, #6
    str     r1, [sp, #16]
    ldr_lit r4, 0x08004f60
    adds    r3, r5, #0
    str     r4, [sp, #24]
    lsls    r5, r3, #1              @ (word +120 of r7, + 5) << 13
    adds    r5, #32
    lsls    r1, r5, #7
    ldr     r0, [r7, #84]
    mov     r3, r8
    adds    r4, r1, #7
    movs    r1, #32
    ldrsh   r5, [r3, r2]
    adds    r6, r5, #2
    mov     r3, r10
    movs    r5, #18
    @ Reads a record, mixes the values.
    ldr     r2, [r3, #4]
    adds    r3, r4, #1
    bl      0x0801533c
    @ Reads and updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    adds    r4, r5, #4
    cmp     r6, #212
    ble     0x08004e80
    movs    r0, #121
    ldr     r5, [r7, #108]
    str     r0, [sp, #8]
    lsls    r4, r7, #23
    str     r5, [sp, #24]
    negs    r0, r4
    ldr     r2, [r7, #112]
    str     r2, [r7, #92]
    ldr     r5, [r7, #88]
    @ Takes 1 record address from the pool, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r1, r9
    ldr_lit r6, 0x08004f60
    movs    r4, #204
    ldr     r3, [sp, #4]
    str     r4, [r1, #32]
    ldr     r1, [r6, #28]
    movs    r2, #40
    movs    r6, #36
    movs    r4, #80
    mov     r9, r0
    orrs    r6, r1
    @ Takes 1 constant, reads and updates the records/r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r5
    str     r3, [sp, #24]
    adds    r3, r4, #3
    mov     r1, r9
    ldr     r0, [sp, #16]
    mov     r9, r7
    ldr     r4, [r7, #72]
    str     r6, [r7, #112]
    lsls    r2, r2, #1
    adds    r1, #205
    mov     r5, r9
    ldr_lit r6, 0x08004f5c
    lsls    r6, r6, #10
    str     r2, [r5, #40]
    bl      0x080162f8
    @ Reads signed table entries, mixes the values.
    movs    r0, #50
    ldrsh   r1, [r7, r0]
    bl      0x080162f8
    @ Mixes the values.
    movs    r1, #40
    adds    r0, r7, #0
    bl      0x080162f8
    @ Takes 1 constant, mixes the values.
    lsls    r1, r5, #2
    ldr_lit r0, 0x08004f5c
    bl      0x080162f8
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [sp, #16]           @ the ninth argument of the next call of 0x0801533c
    str     r4, [sp, #0]
    str     r6, [sp, #28]
    movs    r0, #24
    movs    r1, #106
    str     r1, [r5, #80]
    adds    r0, #40
    lsls    r4, r0, #5
    mov     r5, r9
    str     r4, [sp, #24]
    @ Takes 1 constant, reads and updates a record, parks values in high registers, mixes the values.
    adds    r1, r0, #5
    ldr_lit r2, 0x08004f5c
    adds    r6, r5, #0
    mov     r12, r7
    adds    r2, #177
    ldr     r5, [r6, #0]
    str     r1, [r6, #40]
    ldr     r6, [r7, #112]
    mov     r1, r12
    movs    r4, #146
    movs    r3, #132
    adds    r0, r3, #2
    ldr     r1, [r1, #124]
    @ Mixes the values.
    lsls    r3, r6, #4
    movs    r6, #52
    str     r4, [sp, #0]
    bl      0x08005cf4
    @ Takes 2 constants, reads and updates a record, uses its stack slots, mixes the values.
    movs    r1, #248
    movs    r3, #10
    str     r6, [r7, #12]
    str     r5, [sp, #0]
    ldr_lit r4, 0x08004f5c
    ldr     r0, [r7, #84]
    adds    r0, #231
    ldr     r2, [r7, #92]
    ldr_lit r6, 0x08004f58
    adds    r5, r2, #0
    adds    r2, r5, #6
    str     r4, [sp, #12]
    bl      0x0801533c
    @ Takes 2 constants, updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    @ Word +92 of the record in r7 (in r5, which the call keeps) above 0x80
    @ leaves sp + 0 as the call left it; otherwise it gets the record at
    @ 0x0200d480.
    ldr_lit r2, 0x08004f58
    ldr_lit r1, 0x08004f58
    cmp     r5, #0x80
    bgt     0x08004f36
    str     r2, [sp, #0]
    ldr_lit r3, 0x08004f84
    @ Updates a record, reads signed table entries, uses its stack slots, mixes the values.
    movs    r5, #58
    adds    r3, #167
    movs    r4, #217
    str     r4, [sp, #24]
    str     r5, [sp, #28]
    movs    r4, #151
    adds    r5, r4, #4
    movs    r0, #42
    ldrsh   r0, [r6, r0]
    adds    r6, r3, #4
    orrs    r0, r6
    adds    r4, r1, #0
    lsls    r3, r5, #5
    lsls    r2, r0, #8
    @ Reads a record.
    ldr     r6, [r1, #56]
    b       0x08004f88
    at      0x08004f58
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08004f5c
    .word   0x0000da53
    at      0x08004f60
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x08004f64
    .word   0x0000496b
    at      0x08004f68
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08004f6c
    .word   0x000097c6
    at      0x08004f70
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x08004f74
    .word   0x000076f0
    at      0x08004f78
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x08004f7c
    .word   0x8b508b50
    at      0x08004f80
    .word   0x0200d700              @ a record at 0x0200d700
    at      0x08004f84
    .word   0x00005ac0

    at      0x08004f88
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #12             @ the factor entry the call at 0x08004fac reads
    adds    r3, #210
    mov     r9, r3
    str     r2, [sp, #0]
    movs    r2, #21
    ldr     r3, [r1, #48]
    orrs    r6, r2
    movs    r2, #32
    str     r2, [r1, #40]
    ldr     r5, [r4, #8]            @ r5: word +8 of the record in r4
    ldr_lit r1, 0x0800507c
    @ Takes 2 constants, mixes the values, 1 short forward branch.
    cmp     r6, #53             @ word +56 | 21 is 53: r0 := 32 << 16
    bne     0x08004fa4
    lsls    r0, r2, #16
    ldr_lit r6, 0x0800509c
    ldr_lit r4, 0x08005098
    str     r5, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    lsls    r1, r5, #7              @ none of its low 25 bits set: skip
    beq     0x08004fb8
    adds    r5, #204
    ldr     r4, [r6, #28]
    adds    r4, #13
    movs    r0, #14
    str     r5, [sp, #20]
    mov     r12, r6

    @ Three passes, counted in r3; the last (r3 = 1) skips the stores.
    at      0x08004fbe
    movs    r3, #3
    @ Reads and updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    cmp     r3, #1
    ble     0x08004fca
    str     r1, [sp, #28]
    adds    r0, #217
    ldr     r4, [r7, #108]
    movs    r2, #54
    movs    r1, #6
    subs    r3, #1
    cmp     r3, #0
    bne     0x08004fc0
    @ Reads and updates a record, reads signed table entries, uses its stack slots, mixes the values.
    lsls    r2, r2, #9
    movs    r1, #20
    ldrsh   r5, [r6, r1]
    str     r2, [r6, #96]
    movs    r0, #0
    ldr     r6, [r6, #24]
    ldrh    r1, [r7, #42]
    movs    r3, #38
    movs    r2, #0
    str     r2, [sp, #16]
    @ Takes 1 record address from the pool, reads and updates the records/r7, parks values in high registers, mixes the values.
    movs    r2, #2
    ldr_lit r2, 0x08005094
    movs    r2, #228
    mov     r2, r12
    orrs    r4, r3
    ldr     r3, [r7, #60]
    add     r9, r0
    str     r1, [r7, #24]
    movs    r1, #38
    lsls    r6, r6, #29

    @ The way out 3: straight to the epilogue.
    at      0x08004ffc
    ldr     r0, [sp, #32]
    cmp     r0, #3
    bne     0x08005004
    b       0x080051fe
    @ Takes 1 constant, updates a record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r3, r12
    ands    r0, r4
    str     r0, [sp, #28]
    mov     r0, r12
    str     r6, [r2, #108]
    lsls    r4, r5, #3              @ halfword +20 times 8
    str     r5, [r3, #120]
    adds    r1, r4, #1
    adds    r5, r1, #6
    adds    r6, r5, #3
    ldr_lit r1, 0x08005090
    adds    r5, r0, #0
    @ Reads and updates a record, reads signed table entries, uses its stack slots, mixes the values.
    str     r1, [sp, #12]
    lsls    r1, r6, #17
    str     r1, [r3, #4]
    movs    r1, #14
    movs    r4, #46
    ldrsh   r6, [r5, r4]
    lsls    r3, r1, #23
    movs    r5, #14
    adds    r5, #63
    lsls    r3, r3, #7
    ldr     r4, [r7, #12]
    movs    r1, #13
    @ Reads a record, mixes the values.
    movs    r0, #156
    ldr     r2, [r2, #84]
    ldr     r2, [r7, #28]
    lsls    r5, r5, #5
    movs    r0, #32
    adds    r0, r5, #4
    cmp     r4, #0
    beq     0x080050a4
    @ Takes 1 constant, mixes the values.
    ldr_lit r4, 0x0800508c
    movs    r0, #48
    cmp     r6, #0x60
    bgt     0x080050a4
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records/r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r1, [r7, #44]
    ldr_lit r0, 0x08005088
    ldr_lit r5, 0x08005084
    add     r2, r9
    ldr     r1, [sp, #0]
    str     r0, [sp, #24]
    adds    r2, #11
    ldr     r6, [r7, #24]
    ldr     r0, [r7, #64]
    bl      0x0801533c
    @ Takes 2 constants, reads a record, reads signed table entries, parks values in high registers, mixes the values.
    movs    r3, #30
    ldrsh   r2, [r4, r3]
    ldr     r4, [r7, #116]
    ldrh    r0, [r7, #50]
    ldr_lit r1, 0x08005080
    mov     r12, r5
    ldr_lit r5, 0x0800507c
    cmp     r6, #115
    ldr_lit r6, 0x080050a0
    @ Mixes the values, 1 short forward branch.
    bge     0x08005078
    subs    r4, #226
    lsls    r3, r6, #23
    b       0x080050f2
    at      0x0800507c
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08005080
    .word   0x0082d200
    at      0x08005084
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x08005088
    .word   0x04090409
    at      0x0800508c
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08005090
    .word   0x00e2bf00
    at      0x08005094
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x08005098
    .word   0x00002c56
    at      0x0800509c
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x080050a0
    .word   0x00001a98

    at      0x080050a4
    @ Reads a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    @ r4 is 0 when the BEQ at 0x08005042 led here and the record 0x0200d580 after the BGT at 0x0800504a:
    @ only the first way sets r0 to 101.
    cmp     r4, #0
    bhi     0x080050aa
    movs    r0, #101
    movs    r1, #95
    mov     r10, r1
    ldr     r2, [r7, #84]
    ands    r0, r2
    movs    r6, #32
    movs    r3, #52
    adds    r5, r1, #6
    ldr     r1, [sp, #8]
    adds    r2, r3, #7
    mov     r9, r6
    mov     r3, r9
    @ Updates a record, uses its stack slots, parks values in high registers, mixes the values.
    ands    r0, r1
    str     r5, [r7, #116]
    lsls    r6, r3, #17
    str     r1, [sp, #0]
    mov     r3, r10
    str     r3, [sp, #28]
    movs    r1, #227
    movs    r5, #36
    str     r1, [sp, #4]
    mov     r8, r7
    str     r6, [sp, #24]
    str     r5, [r7, #112]
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r6, r0, #4
    adds    r5, r7, #0
    adds    r6, #244
    movs    r4, #174
    lsls    r3, r4, #26
    mov     r10, r3
    movs    r3, #231
    ldr     r0, [r7, #120]
    ldr     r4, [r7, #20]
    orrs    r4, r6
    str     r0, [sp, #24]
    @ Updates a record, parks values in high registers, mixes the values.
    adds    r0, r1, #2
    mov     r12, r0
    orrs    r2, r3
    ldr_lit r3, 0x08005210
    @ Takes 1 constant, reads and updates a record, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r6, 0x08005230
    cmp     r4, #19
    beq     0x08005100
    mov     r2, r12
    ldr     r3, [r6, #92]
    adds    r3, #231
    str     r1, [r6, #108]
    str     r3, [sp, #0]
    mov     r9, r2
    ands    r0, r3                  @ 229 AND the word stored at sp + 0
    lsls    r4, r0, #1
    @ Reads and updates a record, mixes the values.
    adds    r2, r7, #0
    movs    r0, #58
    ldr     r3, [r5, #68]
    ands    r0, r4
    ands    r3, r0
    str     r3, [r2, #0]

    @ Two passes, counted up in r5; the epilogue follows.
    at      0x08005118
    movs    r5, #0
    @ Takes 3 constants, reads and updates a record, parks values in high registers, mixes the values.
    movs    r4, #42
    add     r4, r12
    adds    r0, r7, #0
    subs    r4, #9
    adds    r4, #246
    mov     r3, r9
    str     r3, [r7, #68]
    adds    r3, r0, #0
    lsls    r1, r4, #4
    ldr     r0, [r3, #120]
    add     r0, r10
    movs    r4, #22
    mov     r9, r1
    ldr_lit r6, 0x0800522c
    ldr_lit r3, 0x08005228
    ldr_lit r1, 0x08005224
    movs    r2, #143
    @ Updates a record, mixes the values.
    lsls    r2, r2, #24
    lsls    r0, r0, #24
    str     r0, [r3, #84]
    movs    r0, #168
    adds    r0, #24
    bl      0x080162f8
    @ Takes 1 constant, reads a record, mixes the values.
    ldr     r3, [r7, #48]
    adds    r0, r4, #2
    ldr     r1, [r7, #32]
    adds    r4, r7, #0
    lsls    r3, r3, #2
    movs    r2, #19
    ands    r2, r6
    ldr     r4, [r4, #36]
    ldr_lit r6, 0x08005220
    ldr     r6, [r6, #8]
    @ Reads and updates a record, uses its stack slots, mixes the values.
    ands    r2, r6
    adds    r6, r4, #0
    str     r6, [sp, #24]
    movs    r6, #38
    lsls    r4, r1, #21
    str     r3, [r7, #68]
    orrs    r6, r0
    movs    r3, #133
    movs    r1, #16
    movs    r0, #12
    ldr     r0, [r7, #64]
    adds    r6, #21                 @ (38 | r0) + 21 goes on to sp + 16 and its shifts
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r1, r6, #24
    orrs    r4, r1
    movs    r1, #10
    str     r6, [sp, #16]
    add     r8, r1
    str     r4, [sp, #4]
    adds    r3, r6, #5
    movs    r6, #20
    adds    r6, #249
    str     r3, [sp, #8]
    ldr     r0, [r7, #92]
    @ Reads and updates a record, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #48
    mov     r12, r0
    movs    r4, #38
    ldrsh   r0, [r7, r4]
    movs    r3, #24
    ldr     r4, [r7, #64]
    movs    r1, #50
    str     r0, [sp, #12]
    movs    r3, #3
    ldr_lit r0, 0x0800521c
    movs    r0, #106
    str     r6, [sp, #8]
    orrs    r0, r2
    mov     r3, r12
    ands    r1, r4
    ldrh    r4, [r7, #48]
    str     r3, [r7, #40]           @ word +92, kept in r12, goes to word +40 on each pass
    @ Takes 2 constants, reads and updates a record, uses its stack slots, mixes the values.
    adds    r2, r0, #3
    lsls    r0, r1, #24
    str     r3, [sp, #8]
    movs    r1, #196
    ldr_lit r6, 0x08005218
    ldr     r3, [r6, #88]
    str     r3, [sp, #4]
    movs    r3, #36
    at      0x080051c4
    bl      0x0801533c
    @ Takes 2 constants, updates a record, uses its stack slots, mixes the values, 1 short forward branch.
    lsls    r4, r4, #17
    movs    r2, #0
    cmp     r4, #236
    bgt     0x080051d4
    adds    r4, r2, #7
    str     r4, [sp, #24]
    ldr_lit r2, 0x08005214
    ldr_lit r1, 0x08005210
    lsls    r4, r2, #3
    at      0x080051da
    ldr_lit r3, 0x08005234
    @ Reads and updates a record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r2, r4, #5
    movs    r4, #118
    lsls    r4, r3, #23
    lsls    r3, r4, #13
    ldr     r6, [r1, #48]
    mov     r10, r6
    movs    r1, #217
    ands    r1, r3
    str     r2, [sp, #12]
    subs    r1, #113
    adds    r1, #44
    mov     r12, r1
    movs    r0, #14
    ldr     r3, [r7, #48]
    adds    r5, #1
    cmp     r5, #1
    ble     0x0800511a

    @ The epilogue: release the stack words, restore r4-r10 and return.
    at      0x080051fe
    add     sp, #36
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    bx      r0
    at      0x0800520e
    .hword  0x46c0              @ alignment, never executed
    at      0x08005210
    .word   0x0200d480              @ a record at 0x0200d480
    at      0x08005214
    .word   0x00005028
    at      0x08005218
    .word   0x0200d500              @ a record at 0x0200d500
    at      0x0800521c
    .word   0x00a47900
    at      0x08005220
    .word   0x0200d580              @ a record at 0x0200d580
    at      0x08005224
    .word   0x000028a1
    at      0x08005228
    .word   0x0200d600              @ a record at 0x0200d600
    at      0x0800522c
    .word   0x0000e883
    at      0x08005230
    .word   0x0200d680              @ a record at 0x0200d680
    at      0x08005234
    .word   0x30bf30bf

    ends_at 0x08005238
