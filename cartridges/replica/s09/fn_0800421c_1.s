@ Works through the records of set 9's scratch area at 0x0200d400-0x0200dbff
@ (r7 and the record addresses in its literal pools) and its nine stack
@ words, with calls into sets 10 and 14 and divisions through the
@ Thumb-to-ARM stub at 0x08018e7c.
@
@ r0 is the mode: any value but 0 leaves at once, by the BL at 0x08004232
@ into the routine's own epilogue (a branch, not a call). r1 is kept at
@ sp + 32 and chooses an early way out: 1 leaves at 0x08004cb8, 2 at
@ 0x08004e46, 3 at 0x08005002; anything else runs to the end.
@ Eleven counted loops (two passes each, three for the one without calls)
@ call 0x0801533c, 0x08005cf4 and 0x080162f8 from their bodies; the last
@ one, closed by the BLE at 0x080051fc, falls into the epilogue. The five
@ divisions lie outside the loops; each one's quotient is worked into the
@ records after the ARM routine has returned through the stub's caller.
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
    adds    r4, r0, #0              @ the mode
    str     r1, [sp, #32]           @ the way out
    cmp     r4, #0
    beq     0x08004236
    bl      0x080051fe
    ldr_lit r6, 0x08004270
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r6, r5, #0
    str     r1, [r7, #56]
    str     r5, [sp, #20]
    asrs    r0, r4, #15
    adds    r3, r2, #1
    ldr     r3, [r7, #96]
    ldr     r1, [r7, #124]
    mov     r3, r9
    ldr     r6, [r7, #48]
    adds    r1, r0, #6
    @ Updates the record at , uses its stack slots, mixes the values.
    str     r3, [sp, #16]
    lsls    r4, r2, #6
    bl      0x0801604c
    @ Reads signed table entries, mixes the values, 1 short forward branch.
    movs    r1, #12
    bge     0x0800425e
    movs    r5, #58
    lsls    r0, r5, #8
    movs    r6, #120
    movs    r2, #48
    ldrsh   r4, [r7, r2]
    ands    r3, r4
    cmp     r0, #0x40
    ble     0x08004274
    movs    r3, #1
    b       0x0800427e
    at      0x0800426c
    .word   0x0200d400              @ a record at 0x0200d400
    at      0x08004270
    .word   0x00c0ffee

    at      0x08004274
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    cmp     r1, #118
    str     r1, [sp, #20]
    ldr     r6, [r7, #60]
    str     r2, [sp, #0]
    mov     r10, r7
    muls    r1, r7, r1
    ldr_lit r0, 0x08004438
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ble     0x0800428c
    adds    r1, r3, r6
    ldr_lit r4, 0x0800446c
    str     r5, [sp, #0]
    str     r1, [sp, #16]
    adds    r0, r7, #2
    add     r12, r1
    mov     r1, r9
    str     r6, [r7, #108]
    ldr_lit r1, 0x08004468
    ldr     r5, [r7, #120]
    ldrh    r6, [r7, #12]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    cmp     r5, #138
    ble     0x080042aa
    orrs    r0, r6
    adds    r6, r3, #1
    ldr     r6, [r7, #76]
    ldr     r2, [r7, #44]
    mov     r1, r12
    str     r5, [sp, #8]
    beq     0x080042b8
    movs    r2, #173
    str     r7, [sp, #20]
    ldr_lit r4, 0x08004464
    ldr     r3, [r7, #108]
    adds    r0, r4, #4
    movs    r6, #151
    @ Takes 2 constants, reads and updates the record at r7, parks values in high registers, mixes the values.
    strh    r1, [r7, #24]
    ldr_lit r3, 0x08004460
    add     r3, r12
    ldr     r0, [r7, #8]
    negs    r4, r5
    ldr_lit r4, 0x0800445c
    subs    r1, #4
    mov     r12, r0
    movs    r3, #97
    movs    r0, #48
    @ Mixes the values.
    adds    r2, #107
    movs    r4, #14
    subs    r0, #131
    lsls    r6, r7, #26
    bl      0x0801533c
    @ Takes 1 record address from the pool, reads and updates the record at r3, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x080042e6
    mov     r10, r5
    ands    r6, r2
    movs    r2, #0
    cmp     r1, #210
    mov     r0, r10
    str     r3, [sp, #16]
    orrs    r3, r5
    ldr_lit r3, 0x08004458
    negs    r5, r1
    ldr     r0, [r3, #12]
    movs    r1, #28
    @ Takes 2 constants, updates the records at r3/r7, reads signed table entries, mixes the values.
    ldrsh   r1, [r7, r1]
    adds    r5, r6, #0
    str     r0, [r3, #92]
    cmp     r5, #178
    movs    r6, #38
    adds    r5, r0, #0
    ldr_lit r5, 0x08004454
    adds    r4, #123
    ldr_lit r3, 0x08004450
    adds    r1, r0, #0
    lsls    r2, r6, #26
    movs    r4, #166
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the record at r4, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #204
    ldr_lit r6, 0x0800444c
    mov     r12, r3
    adds    r0, r1, #5
    ldr_lit r4, 0x08004448
    str     r5, [sp, #0]
    movs    r6, #122
    adds    r5, r2, #2
    movs    r2, #15
    ldr     r1, [sp, #32]
    ldr     r0, [r4, #112]
    movs    r6, #8
    ldrsh   r6, [r4, r6]
    ldr_lit r2, 0x08004448
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    lsls    r0, r1, #29
    adds    r0, r6, #0
    lsls    r3, r1, #11
    adds    r3, r6, #0
    add     r1, r9
    adds    r1, r7, #1
    movs    r5, #59
    str     r5, [sp, #20]

    @ Two passes, counted in r5, with a call each.
    at      0x0800433e
    movs    r5, #2
    @ Takes 1 constant, updates the record at r7, parks values in high registers, mixes the values, 2 short forward branches.
    add     r8, r4
    str     r2, [r7, #88]
    beq     0x0800434a
    movs    r1, #30
    lsls    r1, r2, #3
    add     r10, r5
    ble     0x08004354
    adds    r4, #31
    movs    r2, #244
    ldr_lit r3, 0x08004444
    adds    r6, r5, #3
    movs    r4, #159
    @ Parks values in high registers, mixes the values.
    cmp     r4, #37
    mov     r9, r2
    bl      0x0801533c
    @ Takes 3 constants, reads and updates the record at r7, mixes the values.
    lsls    r6, r3, #1
    ldr     r1, [r7, #80]
    movs    r4, #56
    str     r5, [r7, #44]
    ldr_lit r4, 0x08004444
    ldr_lit r0, 0x08004444
    ldr_lit r1, 0x08004440
    subs    r5, #1
    bne     0x08004340
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the record at r0, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #8]
    ldr_lit r0, 0x08004440
    ldr_lit r3, 0x08004440
    movs    r2, #53
    movs    r2, #75
    cmp     r7, #82
    movs    r1, #209
    ldr     r4, [r0, #68]
    cmp     r0, #115
    movs    r5, #36
    lsls    r4, r2, #12
    orrs    r2, r4
    ldr_lit r4, 0x0800443c
    movs    r3, #1
    orrs    r2, r4
    lsls    r4, r6, #1
    mov     r1, r8
    bl      0x0801533c
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    str     r7, [sp, #0]
    mov     r12, r3
    beq     0x080043a8
    ldr     r6, [r7, #116]
    movs    r2, #212
    movs    r4, #40
    str     r1, [sp, #24]
    b       0x080043aa
    mov     r4, r8
    movs    r5, #12
    str     r0, [sp, #28]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r1, [sp, #8]
    adds    r6, r3, #5
    ldr     r0, [r7, #64]
    adds    r5, #59
    adds    r3, r7, #0
    str     r0, [sp, #8]
    str     r6, [r7, #60]
    movs    r1, #12
    lsls    r1, r7, #19
    lsls    r0, r3, #14
    lsls    r2, r1, #11
    str     r0, [r7, #64]
    ldrh    r0, [r7, #46]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [r7, #28]
    str     r5, [sp, #4]
    cmp     r2, #174
    movs    r5, #20
    ldr     r2, [r7, #4]
    ldr     r3, [r7, #84]
    adds    r1, #88
    ldr_lit r1, 0x0800443c
    str     r6, [sp, #12]
    adds    r5, r1, #1
    mov     r8, r7

    @ Two passes, counted in r5, with a call each.
    at      0x080043de
    movs    r5, #1
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r2, 0x0800443c
    bge     0x080043e6
    adds    r6, #248
    lsls    r4, r6, #8
    movs    r6, #85
    movs    r1, #173
    str     r6, [sp, #20]
    ldr     r3, [r7, #24]
    movs    r4, #2
    mov     r3, r12
    movs    r0, #228
    bl      0x0801533c
    @ Mixes the values.
    subs    r2, r4, r6
    movs    r6, #57
    subs    r5, #1
    bge     0x080043e0
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r1, [sp, #20]
    str     r0, [r7, #92]
    ble     0x0800440c
    add     r8, r0
    add     r4, r12
    orrs    r2, r0
    subs    r2, r1, r3
    lsls    r3, r2, #13
    movs    r6, #28
    movs    r5, #30
    movs    r0, #40
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r7, [sp, #8]
    lsls    r0, r4, #23
    adds    r0, #23
    cmp     r2, #23
    ldr     r5, [sp, #16]
    movs    r0, #38
    str     r7, [r7, #112]
    cmp     r1, #0x80
    bgt     0x08004474
    @ Takes 1 constant, updates the record at r7.
    str     r2, [r7, #28]
    ldr_lit r1, 0x08004438
    bl      0x08018e7c
    @ Takes 1 constant.
    ldr_lit r5, 0x08004438
    ldr_lit r1, 0x08004470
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
    @ Reads the record at r7, mixes the values, 1 short forward branch.
    bne     0x08004478
    ands    r1, r7
    ldr     r4, [r7, #52]
    ldr_lit r0, 0x08004810
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [r7, #44]
    adds    r0, r7, #1
    mov     r4, r10
    cmp     r5, #10
    mov     r8, r7
    adds    r2, r7, #0
    ldr_lit r5, 0x08004850
    movs    r2, #50
    ldr_lit r2, 0x08004854
    adds    r0, r3, #2
    movs    r2, #136
    ldr_lit r0, 0x08004858
    str     r6, [sp, #16]
    lsls    r2, r7, #4
    adds    r1, r4, #7
    bl      0x0801533c
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, r4, #3
    lsls    r3, r0, #21
    mov     r10, r4
    adds    r4, #51
    adds    r4, r5, #2
    str     r6, [sp, #4]
    ldr     r6, [r7, #56]
    str     r2, [sp, #0]
    ldr     r1, [r7, #52]
    cmp     r6, #80
    movs    r5, #16
    ldrsh   r3, [r7, r5]
    str     r7, [r7, #116]
    movs    r5, #59
    cmp     r2, #212
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r0, #5
    str     r5, [r7, #104]
    mov     r6, r8
    str     r6, [sp, #28]
    adds    r1, r5, #2
    ldr_lit r1, 0x08004878
    movs    r4, #52
    ldr     r4, [r7, #0]
    subs    r4, #216
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r3, r2, #2
    ldr     r5, [r7, #88]
    lsls    r0, r6, #28
    ldr_lit r5, 0x08004874
    lsls    r5, r6, #5
    str     r1, [sp, #28]
    ldr     r4, [r7, #60]
    str     r7, [r7, #76]
    str     r3, [sp, #0]
    str     r4, [sp, #20]
    @ Reads the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    ldr     r6, [r7, #120]
    ldr     r4, [r7, #52]
    movs    r1, #46
    ldrsb   r6, [r7, r1]
    ldr     r3, [r7, #124]
    adds    r5, r6, #4
    ldr     r2, [r7, #24]
    mov     r4, r12
    subs    r2, r2, r4
    movs    r2, #26
    movs    r6, #145
    lsls    r3, r7, #2

    @ Two passes, counted in r5, with a call each.
    at      0x080044fe
    movs    r5, #2
    @ Takes 4 constants, reads the record at r7, reads signed table entries, mixes the values, 1 short forward branch.
    bne     0x08004504
    ldr_lit r0, 0x08004870
    movs    r2, #28
    ldrsh   r6, [r7, r2]
    ldr     r2, [r7, #48]
    ldr_lit r0, 0x0800486c
    ldr_lit r1, 0x08004868
    ldr_lit r2, 0x08004864
    bl      0x0801533c
    @ Takes 3 constants, parks values in high registers, mixes the values.
    mov     r10, r7
    ldr_lit r1, 0x08004860
    ldr_lit r3, 0x0800485c
    movs    r0, #184
    ldr_lit r0, 0x0800484c
    subs    r5, #1
    bne     0x08004500
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r5/r7, mixes the values.
    asrs    r1, r3, #13
    lsrs    r5, r5, #20
    movs    r1, #235
    ldr     r1, [r7, #24]
    lsls    r4, r7, #2
    movs    r0, #32
    str     r7, [r7, #100]
    ldr_lit r5, 0x08004848
    ldr_lit r6, 0x08004844
    ldr     r6, [r5, #56]
    cmp     r1, #2
    @ Takes 1 constant, updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #0]
    mov     r9, r3
    movs    r2, #56
    movs    r1, #12
    ldrsh   r0, [r7, r1]
    str     r3, [sp, #24]
    cmp     r1, #8
    ldr_lit r4, 0x08004840
    mov     r3, r12
    movs    r6, #164
    @ Takes 1 constant, reads and updates the records at r4/r5, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #0]
    cmp     r7, #144
    movs    r1, #42
    movs    r3, #40
    adds    r2, #45
    ldr     r1, [r4, #84]
    lsls    r0, r7, #17
    ldr     r2, [r5, #68]
    ldr_lit r2, 0x0800483c
    mov     r8, r1
    adds    r3, r2, #0
    @ Updates the record at r4, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #8]
    movs    r6, #137
    adds    r1, r6, #0
    mov     r1, r12
    ands    r3, r6
    orrs    r1, r2
    movs    r6, #24
    ldrsh   r1, [r4, r6]
    mov     r2, r9
    movs    r1, #42
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r3, [sp, #24]
    ldrb    r6, [r7, #13]
    ands    r1, r4
    ldr_lit r3, 0x0800483c

    @ Two passes, counted in r5, with a call each.
    at      0x0800457e
    movs    r5, #2
    @ Takes 1 record address from the pool, takes 2 constants, reads the records at r4/r7, mixes the values, 2 short forward branches.
    ldr     r3, [r7, #124]
    bne     0x0800458e
    ldr_lit r6, 0x0800483c
    ldr     r3, [r7, #32]
    movs    r6, #6
    ldr_lit r6, 0x08004838
    b       0x08004592
    ldr_lit r4, 0x08004838
    ldr     r3, [r4, #80]
    adds    r6, #56
    bl      0x0801533c
    @ Takes 3 constants, mixes the values.
    ldr_lit r1, 0x08004838
    ldr_lit r3, 0x08004834
    cmp     r6, #209
    adds    r0, r2, #3
    ldr_lit r3, 0x08004834
    subs    r5, #1
    bgt     0x08004580
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r3, [r7, #20]
    lsls    r1, r5, #21
    add     r3, r9
    mov     r1, r8
    movs    r2, #8
    movs    r3, #54
    adds    r1, r0, #3
    mov     r5, r10
    ldr     r5, [r7, #76]
    subs    r5, #34
    str     r3, [sp, #20]
    ands    r4, r3
    ldr     r3, [r7, #88]
    @ Takes 2 constants, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [sp, #20]
    ldr_lit r3, 0x08004834
    movs    r4, #48
    ldr_lit r2, 0x08004830
    adds    r1, r3, #0
    str     r0, [sp, #28]
    adds    r4, #225
    asrs    r3, r2, #11
    cmp     r6, #72
    adds    r6, r7, #6
    mov     r10, r3
    str     r4, [sp, #12]
    movs    r3, #229
    @ Reads and updates the record at r2, uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [sp, #28]
    orrs    r6, r1
    lsls    r1, r6, #6
    str     r1, [sp, #24]
    orrs    r0, r5
    ldr     r0, [sp, #4]
    mov     r8, r3
    str     r2, [r2, #8]
    orrs    r1, r6
    movs    r0, #44
    lsls    r6, r2, #7
    @ Reads and updates the records at r2/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    ands    r6, r3
    str     r3, [sp, #28]
    ldr     r4, [r7, #60]
    movs    r3, #56
    ldrsh   r0, [r2, r3]
    mov     r0, r10
    ldr     r3, [r7, #32]

    @ Two passes, counted in r5, with a call each.
    at      0x080045fe
    movs    r5, #2
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r3, r1, #6
    ldr_lit r2, 0x08004830
    adds    r1, r3, #2
    ldr_lit r6, 0x08004830
    str     r3, [r7, #0]
    str     r7, [sp, #8]
    ldr     r4, [sp, #16]
    movs    r0, #122
    lsls    r0, r6, #4
    ldr_lit r1, 0x0800482c
    @ Takes 1 constant, updates the record at , uses its stack slots.
    str     r0, [sp, #20]
    ldr_lit r1, 0x0800482c
    bl      0x0801533c
    @ Takes 3 constants, reads the record at r7, mixes the values.
    ldr_lit r0, 0x0800482c
    lsls    r1, r5, #1
    ldr     r2, [r7, #56]
    ldr_lit r3, 0x08004828
    ldr_lit r6, 0x08004828
    subs    r5, #1
    bne     0x08004600
    @ Takes 1 record address from the pool, reads and updates the record at r3, uses its stack slots, parks values in high registers, mixes the values.
    orrs    r1, r5
    lsls    r6, r3, #27
    str     r1, [sp, #12]
    mov     r9, r2
    mov     r6, r12
    ldr_lit r3, 0x08004828
    muls    r2, r1, r2
    adds    r5, #196
    cmp     r4, #169
    adds    r0, r2, #0
    orrs    r0, r4
    str     r5, [sp, #28]
    lsls    r4, r6, #20
    cmp     r5, #55
    ldr     r1, [r3, #76]
    movs    r1, #72
    str     r3, [sp, #12]
    @ Takes 1 constant, reads and updates the records at r3/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r3, #6
    add     r10, r3
    adds    r5, #119
    adds    r5, r1, #2
    ldr     r4, [r7, #28]
    movs    r2, #30
    ldrsh   r2, [r3, r2]
    str     r2, [sp, #28]
    ldr_lit r1, 0x08004824
    bl      0x0801533c
    @ Updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r0, [r7, #72]
    beq     0x0800466a
    str     r0, [sp, #8]
    mov     r1, r9
    str     r4, [sp, #24]
    movs    r0, #16
    cmp     r0, #33
    movs    r2, #38
    ldrsh   r6, [r7, r2]
    lsls    r4, r4, #2
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #232
    lsls    r3, r0, #28
    adds    r3, r7, #0
    movs    r3, #113
    str     r2, [sp, #20]
    movs    r6, #56
    adds    r4, r6, #6
    mov     r3, r8
    negs    r2, r4
    movs    r6, #2
    @ Takes 2 constants, reads and updates the record at r7, mixes the values.
    movs    r4, #205
    ldr_lit r2, 0x08004824
    str     r5, [r7, #36]
    ldr     r0, [r7, #116]
    movs    r4, #34
    ldr_lit r2, 0x08004824
    str     r1, [r7, #120]
    cmp     r7, #206
    movs    r3, #151
    movs    r3, #177
    adds    r1, #250
    movs    r2, #202
    bl      0x0801533c
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r3, [r7, #92]
    ble     0x080046b2
    adds    r4, r5, #7
    mov     r4, r12
    movs    r3, #26
    movs    r5, #78
    subs    r2, r4, r4
    str     r2, [sp, #8]
    movs    r6, #38
    ldr     r0, [r7, #20]
    adds    r2, #168
    ldr     r4, [r7, #28]
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ands    r6, r0
    orrs    r6, r0
    movs    r3, #0
    str     r0, [r7, #120]
    movs    r4, #93
    ldr     r5, [r7, #40]
    str     r3, [r7, #104]
    ldr_lit r1, 0x08004820
    lsls    r2, r2, #23
    ldr_lit r6, 0x08004820
    mov     r12, r7
    mov     r10, r7
    adds    r2, r6, #5
    movs    r4, #32
    ldr_lit r4, 0x08004820
    str     r4, [sp, #20]
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    lsls    r3, r6, #8
    cmp     r4, #29
    asrs    r3, r7, #17
    mov     r10, r3
    adds    r3, #3
    ldr_lit r2, 0x0800481c
    movs    r2, #194
    lsls    r0, r6, #25
    subs    r5, r2, r1
    str     r5, [sp, #28]
    @ Reads and updates the records at r1/r4/r7, uses its stack slots, mixes the values.
    str     r3, [sp, #24]
    ldrh    r5, [r4, #36]
    ldr     r0, [r1, #116]
    ldrh    r4, [r7, #26]
    movs    r6, #16
    ldr     r4, [sp, #28]
    bl      0x0801533c
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r1, r5, #14
    str     r4, [r7, #124]
    str     r4, [r7, #92]
    mov     r4, r12
    str     r3, [sp, #8]
    str     r1, [sp, #28]
    mov     r9, r7
    adds    r4, #10
    movs    r1, #214
    movs    r0, #135
    str     r5, [r7, #40]
    mov     r0, r9
    mov     r12, r3
    movs    r3, #183
    movs    r1, #5
    mov     r5, r8
    movs    r5, #58
    @ Takes 3 constants, reads the record at r7, reads signed table entries, mixes the values.
    ldrsh   r5, [r7, r5]
    ands    r0, r2
    lsls    r5, r6, #19
    adds    r2, r6, #1
    ldr_lit r5, 0x0800481c
    adds    r1, r7, r2
    ldr     r2, [r7, #0]
    adds    r3, r6, #1
    adds    r1, #93
    muls    r6, r0, r6
    ands    r4, r5
    ldr     r4, [r7, #8]
    cmp     r4, #100
    ands    r1, r1
    ldr_lit r0, 0x0800481c
    adds    r6, #68
    cmp     r5, #135
    adds    r3, #112
    ldr_lit r6, 0x08004818
    @ Reads and updates the records at r6/r7, uses its stack slots, mixes the values.
    adds    r5, r0, #0
    str     r1, [r7, #60]
    ands    r3, r7
    ldrb    r3, [r7, #15]
    adds    r2, r3, #0
    ldr     r0, [r6, #88]
    orrs    r0, r0
    ands    r4, r3
    str     r7, [sp, #20]
    negs    r3, r0
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r6/r7, uses its stack slots, mixes the values.
    str     r4, [sp, #16]
    ldr     r5, [r7, #124]
    ldr_lit r6, 0x08004818
    movs    r2, #14
    ldr     r4, [r6, #40]
    ldr_lit r0, 0x08004818
    adds    r5, r3, #4
    movs    r4, #172
    orrs    r4, r5
    movs    r5, #129
    negs    r2, r2
    @ Takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    negs    r2, r3
    movs    r3, #238
    muls    r1, r4, r1
    str     r6, [sp, #24]
    lsls    r2, r1, #15
    ldr_lit r6, 0x08004814
    str     r3, [r7, #64]
    orrs    r5, r2
    adds    r5, r7, #4
    add     r12, r1
    @ Takes 1 constant, updates the records at r0/r7, reads signed table entries, parks values in high registers, mixes the values.
    adds    r3, r5, #7
    movs    r1, #0
    ldr_lit r3, 0x08004814
    adds    r2, #173
    cmp     r0, #27
    mov     r5, r10
    str     r3, [r0, #36]
    movs    r0, #48
    ldrsh   r2, [r7, r0]
    mov     r8, r5
    @ Reads and updates the record at r7, mixes the values.
    str     r2, [r7, #92]
    adds    r2, r0, #5
    adds    r4, r2, #6
    str     r0, [r7, #0]
    movs    r2, #62
    cmp     r6, #254
    ldr     r4, [r7, #60]
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r1, r0, #6
    ldrh    r6, [r7, #4]
    mov     r8, r0
    ldr_lit r5, 0x08004814
    str     r3, [r7, #48]
    movs    r5, #60
    movs    r5, #40
    cmp     r7, #228
    adds    r3, #68
    adds    r4, #185
    movs    r4, #19
    movs    r0, #83
    mov     r8, r7
    movs    r1, #0
    subs    r4, r7, r1
    subs    r5, r3, r1
    lsls    r5, r6, #15
    str     r0, [r7, #8]
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r8, r7
    movs    r0, #16
    str     r0, [sp, #8]
    lsls    r0, r0, #19
    negs    r4, r5
    subs    r6, #251
    cmp     r3, #126
    ldr     r6, [r7, #40]
    lsls    r2, r7, #7
    orrs    r0, r5
    ldr_lit r5, 0x08004810
    ldr_lit r3, 0x08004810
    cmp     r0, #103
    adds    r0, r1, #3
    cmp     r0, #60
    @ Parks values in high registers.
    mov     r9, r7
    ldr_lit r1, 0x0800487c
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    bge     0x080047fc
    movs    r6, #247
    str     r5, [sp, #24]
    ldr     r1, [r7, #80]
    cmp     r2, #0x20
    ble     0x08004880
    @ Updates the record at r7, mixes the values, 1 short forward branch.
    bne     0x08004808
    str     r3, [r7, #60]
    orrs    r3, r0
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
    @ Updates the record at r7, parks values in high registers, mixes the values, 2 short forward branches.
    bls     0x08004886
    str     r2, [r7, #100]
    b       0x08004888
    adds    r1, r3, #6
    adds    r5, r6, r2
    mov     r9, r4
    ldr_lit r0, 0x08004a24
    @ Takes 2 constants, updates the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    lsls    r1, r1, #16
    ldr_lit r3, 0x08004a44
    ble     0x08004896
    mov     r9, r0
    ands    r6, r4
    adds    r3, #132
    adds    r2, r7, #3
    ldr_lit r6, 0x08004a40
    movs    r3, #151
    str     r3, [r7, #84]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r3, [sp, #24]
    str     r7, [sp, #24]
    lsls    r0, r4, #12
    str     r2, [r7, #92]
    lsls    r6, r2, #11
    ldr     r3, [r7, #80]
    ldr     r3, [sp, #20]
    lsls    r4, r1, #23
    str     r6, [r7, #108]
    ldr     r6, [r7, #8]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    cmp     r2, #237
    orrs    r1, r7
    add     r2, r9
    lsls    r6, r4, #24
    mov     r8, r0
    mov     r10, r5
    str     r4, [sp, #12]
    mov     r8, r6
    ldr     r2, [r7, #24]
    lsls    r5, r5, #31
    ldr     r6, [r7, #92]
    @ Updates the record at r7, mixes the values.
    adds    r6, #235
    movs    r2, #54
    str     r3, [r7, #68]
    movs    r3, #28
    movs    r3, #54
    lsls    r6, r0, #10
    orrs    r0, r5
    lsls    r1, r3, #2
    movs    r0, #219

    @ Two passes, counted in r5, with a call each.
    at      0x080048de
    movs    r5, #1
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #12]
    mov     r1, r8
    ldr     r2, [sp, #12]
    lsls    r2, r7, #18
    ldr_lit r1, 0x08004a3c
    str     r4, [r7, #76]
    movs    r3, #178
    lsls    r1, r5, #15
    adds    r0, #10
    str     r6, [sp, #8]
    bl      0x0801533c
    @ Mixes the values, 1 short forward branch.
    ble     0x080048fc
    movs    r6, #33
    adds    r3, #26
    subs    r5, #1
    bge     0x080048e0
    @ Takes 1 constant, reads and updates the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r2, [r7, #84]
    asrs    r5, r1, #14
    lsls    r2, r4, #26
    beq     0x08004910
    movs    r1, #151
    mov     r6, r10
    str     r7, [r7, #64]
    ands    r5, r5
    ldr_lit r5, 0x08004a38
    lsls    r2, r1, #24
    cmp     r0, #106
    @ Mixes the values.
    movs    r4, #28
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    str     r7, [sp, #16]
    mov     r8, r2
    ble     0x0800492c
    str     r3, [sp, #4]
    ldr     r2, [r7, #84]
    ldr_lit r0, 0x08004a34
    lsls    r6, r4, #13
    movs    r5, #40
    lsls    r1, r5, #13
    bgt     0x08004938
    ldr     r6, [r7, #56]
    str     r5, [sp, #20]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    lsls    r0, r1, #20
    ldr     r6, [r7, #116]
    adds    r6, r5, #0
    str     r6, [sp, #20]
    ldr_lit r5, 0x08004a30
    bl      0x0801533c
    @ Updates the record at r7, reads signed table entries, uses its stack slots, mixes the values, 1 short forward branch.
    beq     0x08004950
    adds    r1, #161
    str     r1, [sp, #12]
    lsls    r5, r1, #9
    str     r3, [sp, #8]
    movs    r4, #96
    adds    r1, r5, #7
    lsls    r6, r2, #11
    movs    r5, #44
    ldrsh   r5, [r7, r5]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ands    r0, r3
    str     r4, [r7, #64]
    adds    r2, r0, #0
    movs    r5, #146
    mov     r4, r8
    str     r6, [sp, #4]
    mov     r9, r4
    adds    r1, r6, #0
    lsls    r3, r5, #19
    movs    r0, #179
    @ Updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #40
    ldrsb   r4, [r7, r0]
    movs    r1, #38
    adds    r2, #60
    str     r1, [r7, #28]
    lsls    r1, r2, #13
    str     r6, [sp, #8]
    mov     r1, r9
    cmp     r2, #144
    movs    r6, #62
    bl      0x08018e7c
    @ Takes 1 constant, mixes the values.
    cmp     r0, #156
    ldr_lit r6, 0x08004a2c
    cmp     r0, r7
    bl      0x08018e7c
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    ldr     r4, [r7, #24]
    ands    r0, r5
    lsls    r5, r7, #24
    str     r7, [sp, #20]
    ldr_lit r5, 0x08004a28
    ldr_lit r6, 0x08004a28
    bl      0x08018e7c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    lsls    r0, r1, #24
    strh    r7, [r7, #40]
    ldr_lit r1, 0x08004a24
    beq     0x080049aa
    adds    r3, r0, #0
    movs    r1, #84
    orrs    r6, r7
    str     r0, [sp, #0]
    movs    r3, #36
    movs    r1, #4
    ldr_lit r1, 0x08004a48
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    adds    r4, #24
    lsls    r1, r4, #21
    movs    r6, #135
    ldr     r3, [r7, #80]
    adds    r6, r7, #0
    str     r0, [sp, #12]
    lsls    r0, r7, #20
    movs    r5, #40
    adds    r3, #19
    ldr     r6, [r7, #4]
    lsls    r5, r4, #22
    ldr     r3, [r7, #8]
    str     r6, [r7, #16]
    str     r3, [sp, #8]
    movs    r5, #26
    ldrsb   r0, [r7, r5]
    str     r3, [r7, #92]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r3, r10
    cmp     r0, #51
    str     r6, [sp, #4]
    str     r6, [r7, #20]
    mov     r9, r6
    movs    r4, #241
    lsls    r6, r3, #13
    cmp     r0, #32
    subs    r0, #144
    movs    r6, #36
    ldr     r2, [r7, #52]
    cmp     r2, #240
    movs    r5, #207
    @ Reads the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    mov     r0, r12
    mov     r10, r3
    ldr     r5, [r7, #32]
    lsls    r3, r0, #20
    ldr     r6, [r7, #24]
    adds    r1, r4, #0
    mov     r12, r2
    ands    r2, r4
    adds    r0, #20
    movs    r3, #28
    ldrsh   r6, [r7, r3]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    cmp     r0, #74
    subs    r6, r3, r7
    str     r2, [r7, #64]
    str     r1, [sp, #24]
    mov     r10, r7
    cmp     r0, #0x10
    blt     0x08004a4c
    @ Reads the record at r7, mixes the values, 1 short forward branch.
    ldr     r0, [r7, #28]
    bne     0x08004a1e
    movs    r6, #158
    cmp     r5, #17
    movs    r2, #161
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
    @ Updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [sp, #12]
    str     r6, [r7, #108]
    str     r5, [r7, #4]
    negs    r4, r4
    ldr_lit r0, 0x08004b64
    @ Takes 4 constants, updates the record at r7, parks values in high registers, mixes the values, 2 short forward branches.
    ldr_lit r6, 0x08004b8c
    mov     r4, r12
    bne     0x08004a62
    ldr_lit r1, 0x08004b88
    ldr_lit r3, 0x08004b84
    mov     r4, r12
    str     r4, [r7, #64]
    ldr_lit r6, 0x08004b80
    adds    r1, r2, #3
    bhi     0x08004a6c
    movs    r6, #101
    movs    r1, #26
    bl      0x0801533c
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    movs    r6, #96
    str     r4, [sp, #4]
    beq     0x08004a7a
    adds    r5, r1, #5
    str     r4, [sp, #24]
    ldr_lit r5, 0x08004b7c
    adds    r6, #31
    str     r7, [sp, #8]
    str     r1, [sp, #4]
    subs    r0, #123
    mov     r10, r6
    cmp     r0, #61
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr_lit r6, 0x08004b78
    lsls    r6, r6, #15
    lsls    r6, r1, #17
    lsls    r5, r6, #17
    subs    r6, #110
    negs    r6, r5
    str     r0, [sp, #4]
    lsls    r6, r1, #5
    str     r2, [sp, #0]
    lsls    r6, r5, #24
    adds    r3, r4, #4
    add     r3, r10
    adds    r6, #11
    ldrh    r3, [r7, #38]
    str     r3, [sp, #0]
    mov     r9, r0
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, r3, #6
    adds    r2, r0, #5
    lsls    r5, r3, #26
    ldr     r4, [r7, #36]
    str     r4, [sp, #28]
    movs    r6, #205
    adds    r2, #168
    lsls    r3, r4, #12
    ldr     r6, [r7, #112]
    str     r2, [sp, #12]
    add     r6, r9
    @ Parks values in high registers, mixes the values.
    mov     r4, r9
    movs    r4, #54
    cmp     r2, #4
    adds    r1, r3, #5
    movs    r3, #30
    adds    r3, r1, #7
    lsls    r3, r7, #7
    cmp     r6, #144
    adds    r0, #117
    mov     r4, r10
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r3, [sp, #12]
    lsls    r6, r3, #11
    ldr     r4, [r7, #108]
    ldr_lit r4, 0x08004b74
    lsls    r0, r7, #7
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    beq     0x08004ae6
    mov     r6, r9
    mov     r1, r9
    movs    r5, #155
    bne     0x08004af0
    str     r7, [sp, #24]
    cmp     r5, #12
    ldr_lit r5, 0x08004b70
    adds    r2, #245
    ldr_lit r2, 0x08004b6c
    mov     r2, r9
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r6, [sp, #24]
    negs    r5, r2
    movs    r1, #141
    str     r0, [sp, #24]
    lsls    r3, r6, #16
    movs    r6, #30
    ldr     r6, [r7, #36]
    ldr     r3, [sp, #12]
    str     r4, [sp, #0]
    lsls    r6, r2, #21
    movs    r1, #244
    ldr_lit r5, 0x08004b6c
    @ Takes 1 constant, reads the record at r5, uses its stack slots, parks values in high registers, mixes the values.
    subs    r3, #171
    lsls    r1, r0, #4
    ldr_lit r2, 0x08004b68
    movs    r4, #0
    adds    r1, r7, #0
    orrs    r1, r0
    ldr     r1, [sp, #20]
    ldr     r1, [r5, #68]
    mov     r3, r9
    mov     r4, r12
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, #212
    adds    r3, r2, #1
    ldr     r4, [r7, #88]
    mov     r3, r8
    mov     r3, r9
    adds    r3, r5, #0
    adds    r6, r2, #6
    ldr_lit r6, 0x08004b68
    movs    r2, #93
    str     r6, [sp, #16]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    asrs    r3, r4, #25
    str     r2, [sp, #0]
    ldr_lit r1, 0x08004b64
    lsls    r4, r7, #17
    movs    r6, #190
    ands    r0, r0
    add     r6, r9
    ldr     r3, [r7, #60]
    str     r7, [sp, #8]
    subs    r2, r5, r5
    @ Takes 1 constant, reads and updates the record at r1, uses its stack slots, parks values in high registers, mixes the values.
    subs    r3, r4, r1
    ldr     r6, [r1, #16]
    mov     r6, r8
    str     r1, [sp, #4]
    ldr_lit r6, 0x08004b64
    ldr_lit r1, 0x08004b90
    @ Reads the record at r7.
    ldr     r3, [r7, #20]
    cmp     r1, #0
    bne     0x08004b94
    @ Updates the record at , uses its stack slots.
    str     r2, [sp, #24]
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
    ldr_lit r0, 0x08004f58
    @ Takes 1 record address from the pool, updates the record at r3, parks values in high registers, mixes the values.
    mov     r10, r4
    movs    r4, #160
    ldr_lit r3, 0x08004f60
    adds    r4, r3, #0
    str     r1, [r3, #32]
    mov     r1, r12
    adds    r2, r1, #1
    add     r9, r3
    lsls    r1, r7, #15
    movs    r0, #56
    mov     r0, r9
    orrs    r6, r3
    adds    r5, #101
    subs    r5, #165
    @ Parks values in high registers, mixes the values.
    mov     r12, r3
    lsls    r0, r6, #28
    negs    r4, r2

    @ Two passes, counted in r5: the test at the top, the B at the bottom.
    at      0x08004bb8
    movs    r5, #2
    cmp     r5, #0
    ble     0x08004bf4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #28
    ldr     r3, [r7, #52]
    mov     r6, r8
    mov     r4, r8
    mov     r12, r0
    str     r3, [sp, #24]
    movs    r1, #48
    ldrh    r4, [r7, #58]
    lsls    r6, r4, #3
    movs    r0, #210
    @ Updates the record at , uses its stack slots, mixes the values.
    adds    r6, #6
    movs    r1, #224
    str     r0, [sp, #16]
    str     r6, [sp, #28]
    adds    r1, r3, #3
    orrs    r3, r6
    bl      0x0801533c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values, 2 short forward branches.
    ldr_lit r0, 0x08004f80
    bne     0x08004bec
    lsls    r3, r3, #30
    ands    r1, r3
    b       0x08004bee
    str     r3, [sp, #28]
    str     r0, [r7, #64]
    subs    r5, #1
    b       0x08004bba
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r6, [sp, #8]
    cmp     r0, #81
    adds    r1, r0, #2
    str     r0, [r7, #76]
    adds    r6, r0, #0
    ldr     r5, [r7, #32]
    movs    r4, #50
    ldr_lit r6, 0x08004f7c
    ldr     r0, [r7, #68]
    movs    r2, #7
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r1, r0, #24
    lsrs    r0, r6, #23
    movs    r6, #18
    str     r3, [sp, #12]
    str     r0, [r7, #96]
    str     r7, [sp, #28]
    adds    r0, r3, #0
    mov     r2, r9
    movs    r2, #48
    mov     r10, r6
    ldr     r1, [r7, #76]

    @ Two passes, counted in r5, with a call each.
    at      0x08004c1e
    movs    r5, #2
    @ Updates the record at r7, mixes the values, 1 short forward branch.
    ands    r3, r7
    adds    r1, r4, #0
    movs    r4, #6
    beq     0x08004c2a
    lsls    r1, r4, #3
    str     r1, [r7, #56]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 3 constants, updates the record at r7, mixes the values.
    ldr_lit r1, 0x08004f78
    ldr_lit r3, 0x08004f74
    str     r3, [r7, #12]
    asrs    r6, r3, #2
    cmp     r2, #25
    ldr_lit r6, 0x08004f74
    subs    r5, #1
    bne     0x08004c20
    @ Takes 2 constants, reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    ble     0x08004c46
    lsls    r6, r4, #31
    bne     0x08004c4a
    str     r4, [sp, #16]
    ldr_lit r0, 0x08004f74
    adds    r1, #39
    str     r0, [r7, #44]
    ldr     r0, [sp, #20]
    movs    r4, #40
    ldrsh   r1, [r7, r4]
    ldr_lit r6, 0x08004f70
    mov     r9, r7
    @ Updates the record at , uses its stack slots, mixes the values.
    adds    r6, r5, #0
    str     r6, [sp, #8]

    @ Two passes, counted in r5, with a call each.
    at      0x08004c5e
    movs    r5, #2
    @ Takes 3 constants, reads the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    adds    r4, r5, #0
    ldr_lit r1, 0x08004f70
    bge     0x08004c6c
    mov     r10, r7
    ldr_lit r6, 0x08004f70
    cmp     r3, #186
    ldr     r6, [r7, #84]
    lsls    r1, r7, #8
    ldr_lit r3, 0x08004f6c
    mov     r6, r9
    mov     r2, r12
    @ Takes 2 constants, reads the record at r7.
    ldr_lit r2, 0x08004f6c
    ldr     r2, [r7, #12]
    ldr_lit r0, 0x08004f6c
    bl      0x0801533c
    @ Takes 1 constant, mixes the values.
    ldr_lit r1, 0x08004f6c
    lsls    r1, r7, #21
    ands    r4, r0
    adds    r1, r2, #0
    adds    r2, #111
    subs    r3, #116
    movs    r6, #51
    subs    r5, #1
    bgt     0x08004c60
    @ Reads and updates the record at r7, reads signed table entries, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r0, [r7, #108]
    str     r1, [r7, #112]
    bge     0x08004ca2
    movs    r3, #58
    ldrsh   r4, [r7, r3]
    adds    r4, r5, #0
    mov     r8, r6
    lsls    r4, r2, #11
    ldr     r3, [r7, #44]
    movs    r6, #26
    ldrsb   r4, [r7, r6]
    @ Updates the record at , uses its stack slots, mixes the values.
    movs    r2, #8
    movs    r0, #59
    str     r5, [sp, #8]
    movs    r2, #30
    str     r0, [sp, #28]

    @ The way out 1: straight to the epilogue.
    at      0x08004cb2
    ldr     r0, [sp, #32]
    cmp     r0, #1
    bne     0x08004cba
    b       0x080051fe
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    muls    r0, r2, r0
    beq     0x08004cc4
    adds    r3, r0, #7
    movs    r0, #8
    movs    r2, #122
    lsls    r2, r0, #27
    movs    r1, #253
    str     r3, [sp, #4]
    lsls    r6, r7, #14
    ldr     r0, [r7, #44]
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r3, [sp, #20]
    lsls    r5, r4, #30
    adds    r1, #127
    str     r0, [r7, #64]
    movs    r2, #123
    str     r1, [sp, #20]
    adds    r2, r0, #0
    movs    r6, #36
    adds    r1, r4, #3
    mov     r12, r0
    movs    r3, #58
    ldrsb   r3, [r7, r3]
    ldr     r3, [r7, #100]
    lsls    r0, r2, #9
    ldr     r4, [r7, #24]
    cmp     r4, #218
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #88
    adds    r0, #243
    mov     r12, r2
    str     r6, [sp, #4]
    mov     r2, r9
    str     r0, [sp, #12]
    adds    r3, #173
    movs    r0, #28
    add     r9, r6
    mov     r12, r4
    str     r0, [sp, #24]
    ldr_lit r4, 0x08004f68
    @ Reads and updates the record at r4, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #48
    adds    r5, r1, #6
    adds    r5, #230
    str     r5, [sp, #28]
    mov     r3, r9
    movs    r1, #107
    movs    r3, #4
    mov     r2, r9
    ldr     r0, [sp, #28]
    ldrh    r1, [r4, #10]
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r5, #0
    str     r7, [sp, #16]
    mov     r9, r7
    mov     r5, r12
    negs    r2, r6
    bl      0x080162f8
    @ Takes 2 constants.
    ldr_lit r2, 0x08004f68
    ldr_lit r0, 0x08004f68
    bl      0x080162f8
    @ Reads the record at r7.
    ldr     r6, [r7, #96]
    ldr     r6, [r7, #116]
    bl      0x080162f8
    @ Takes 1 constant, updates the record at r7.
    str     r2, [r7, #0]
    ldr_lit r6, 0x08004f68
    bl      0x080162f8
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    adds    r5, r1, #6
    ldr     r1, [r7, #104]
    bgt     0x08004d4e
    str     r0, [sp, #0]
    str     r0, [sp, #24]
    movs    r5, #10
    str     r0, [r7, #104]
    ldr     r5, [r7, #36]
    adds    r5, #186
    orrs    r0, r0
    mov     r9, r0
    @ Reads the record at r7, mixes the values.
    adds    r1, r3, #1
    adds    r4, r5, #0
    orrs    r4, r2
    ldr     r0, [r7, #104]
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 3 short forward branches.
    ble     0x08004d6e
    ldr     r1, [r7, #80]
    ldr_lit r5, 0x08004f64
    mov     r4, r12
    movs    r3, #155
    b       0x08004d72
    adds    r1, r6, #7
    mov     r4, r10
    bhi     0x08004d76
    str     r6, [sp, #0]
    @ Updates the record at r7, uses its stack slots, mixes the values, 2 short forward branches.
    bhi     0x08004d7a
    str     r1, [r7, #4]
    beq     0x08004d7e
    str     r7, [sp, #0]
    movs    r3, #2
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values, 2 short forward branches.
    ldr     r4, [r7, #108]
    str     r6, [sp, #8]
    str     r6, [sp, #20]
    bge     0x08004d90
    movs    r3, #30
    ldr_lit r4, 0x08004f64
    ands    r2, r7
    ble     0x08004d98
    cmp     r1, #38
    str     r2, [r7, #40]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    asrs    r3, r7, #15
    ldr     r6, [r7, #116]
    adds    r4, #42
    cmp     r7, #214
    adds    r6, r1, #0
    movs    r4, #24
    lsls    r0, r5, #19
    adds    r3, r6, #5
    lsls    r0, r5, #10
    ldr     r0, [r7, #80]
    movs    r5, #2
    lsls    r6, r1, #27
    ldr     r6, [sp, #8]
    str     r6, [r7, #104]
    movs    r5, #60
    @ Updates the record at r7, uses its stack slots, mixes the values.
    lsls    r5, r1, #13
    subs    r1, #247
    movs    r5, #34
    str     r5, [r7, #28]
    str     r7, [r7, #48]
    str     r7, [sp, #28]
    movs    r4, #67
    str     r5, [sp, #28]
    cmp     r6, #227
    str     r6, [sp, #28]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #64]
    lsls    r0, r7, #19
    adds    r0, r7, #3
    movs    r6, #0
    adds    r0, r4, #0
    movs    r2, #40
    lsls    r1, r5, #30
    mov     r8, r7
    movs    r5, #48
    str     r4, [sp, #0]
    mov     r3, r12
    mov     r1, r9
    @ Reads the record at r7, mixes the values.
    adds    r6, r5, #3
    negs    r3, r1
    ldr     r3, [r7, #56]
    ldr     r6, [r7, #108]
    movs    r0, #21
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, mixes the values.
    ldr     r1, [r7, #92]
    ands    r6, r6
    movs    r2, #24
    lsls    r4, r4, #31
    ldr_lit r6, 0x08004f64
    adds    r5, #8
    adds    r5, #163
    adds    r2, #3
    str     r5, [r7, #36]
    movs    r3, #4
    ldrsh   r2, [r7, r3]
    movs    r2, #20
    @ Parks values in high registers.
    add     r8, r7
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    muls    r0, r7, r0
    lsls    r5, r7, #6
    lsls    r2, r5, #23
    ldr_lit r0, 0x08004f64
    subs    r1, r7, r1
    mov     r9, r0
    ldr     r2, [r7, #120]
    str     r6, [sp, #8]
    adds    r0, r1, #0
    lsls    r5, r0, #7
    movs    r3, #68
    lsls    r3, r4, #2
    lsls    r2, r2, #18
    adds    r5, r6, #5
    ldr     r1, [r7, #68]
    lsls    r2, r3, #12
    @ Takes 1 constant, updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #253
    ldr_lit r0, 0x08004f60
    mov     r9, r0
    str     r2, [sp, #12]
    movs    r2, #8
    ldrsh   r3, [r7, r2]
    str     r6, [r7, #44]

    @ The way out 2: straight to the epilogue.
    at      0x08004e40
    ldr     r0, [sp, #32]
    cmp     r0, #2
    bne     0x08004e48
    b       0x080051fe
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x08004e52
    cmp     r2, #154
    str     r4, [sp, #16]
    ldr_lit r5, 0x08004f60
    adds    r1, r7, #0
    str     r7, [sp, #24]
    lsls    r5, r2, #31
    adds    r5, #32
    lsls    r4, r0, #7
    ldr     r5, [r7, #84]
    mov     r9, r4
    cmp     r4, #65
    movs    r6, #32
    ldrsh   r6, [r7, r6]
    adds    r0, r2, #2
    mov     r1, r9
    movs    r0, #18
    @ Reads the record at r7, mixes the values.
    ldr     r6, [r7, #4]
    adds    r1, r6, #1
    bl      0x0801533c
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    adds    r3, r0, #4
    subs    r3, #9
    ble     0x08004e80
    movs    r6, #121
    ldr     r2, [r7, #108]
    str     r6, [sp, #8]
    lsls    r4, r2, #23
    str     r4, [sp, #24]
    negs    r3, r4
    ldr     r2, [r7, #112]
    str     r7, [r7, #92]
    ldr     r0, [r7, #88]
    @ Takes 1 record address from the pool, reads and updates the record at r0, uses its stack slots, parks values in high registers, mixes the values.
    mov     r3, r8
    ldr_lit r0, 0x08004f60
    movs    r1, #204
    ldr     r5, [sp, #4]
    str     r1, [r0, #32]
    ldr     r2, [r0, #28]
    movs    r2, #40
    movs    r3, #36
    movs    r5, #80
    mov     r4, r9
    orrs    r5, r0
    @ Takes 1 constant, reads and updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r4, r8
    str     r4, [sp, #24]
    adds    r6, r7, #3
    mov     r10, r4
    ldr     r5, [sp, #16]
    mov     r6, r8
    ldr     r4, [r0, #72]
    str     r6, [r7, #112]
    lsls    r1, r3, #1
    adds    r1, #205
    mov     r12, r3
    ldr_lit r1, 0x08004f5c
    lsls    r1, r0, #10
    str     r3, [r0, #40]
    bl      0x080162f8
    @ Reads signed table entries, mixes the values.
    movs    r6, #50
    ldrsh   r5, [r7, r6]
    bl      0x080162f8
    @ Mixes the values.
    movs    r0, #40
    adds    r0, r4, #0
    bl      0x080162f8
    @ Takes 1 constant, mixes the values.
    lsls    r6, r6, #2
    ldr_lit r5, 0x08004f5c
    bl      0x080162f8
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [sp, #24]
    cmp     r5, r6
    str     r5, [sp, #28]
    movs    r3, #24
    movs    r3, #106
    str     r3, [r7, #80]
    adds    r3, #40
    lsls    r5, r4, #5
    mov     r3, r12
    str     r2, [sp, #24]
    @ Takes 1 constant, reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r3, r6, #5
    ldr_lit r1, 0x08004f5c
    adds    r1, r0, #0
    mov     r2, r12
    adds    r0, #177
    ldr     r4, [r7, #0]
    str     r5, [r7, #40]
    ldr     r1, [r7, #112]
    mov     r5, r10
    movs    r2, #146
    movs    r3, #132
    adds    r2, r5, #2
    ldr     r1, [r7, #124]
    @ Mixes the values.
    lsls    r4, r5, #4
    movs    r2, #52
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    movs    r2, #248
    movs    r1, #10
    str     r4, [r7, #12]
    str     r0, [sp, #0]
    ldr_lit r1, 0x08004f5c
    ldr     r1, [r7, #84]
    adds    r5, #231
    ldr     r6, [r7, #92]
    ldr_lit r2, 0x08004f58
    adds    r1, r4, #0
    adds    r0, r4, #6
    str     r7, [sp, #12]
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, mixes the values, 1 short forward branch.
    ldr_lit r0, 0x08004f58
    ldr_lit r4, 0x08004f58
    bgt     0x08004f34
    str     r6, [sp, #0]
    movs    r4, #58
    ldr_lit r1, 0x08004f84
    @ Updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    adds    r5, #167
    movs    r4, #217
    str     r5, [sp, #24]
    str     r3, [sp, #28]
    movs    r3, #151
    adds    r6, r3, #1
    movs    r0, #42
    ldrsh   r0, [r7, r0]
    adds    r3, r2, #4
    orrs    r2, r6
    adds    r1, #3
    adds    r4, r7, #0
    lsls    r2, r6, #5
    lsls    r0, r7, #8
    @ Reads the record at r7.
    ldr     r3, [r7, #56]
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
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #123
    adds    r5, #210
    mov     r6, r9
    str     r4, [sp, #0]
    movs    r2, #21
    ldr     r1, [r7, #48]
    orrs    r2, r1
    movs    r4, #32
    str     r4, [r7, #40]
    ldr     r6, [r7, #8]
    ldr_lit r0, 0x0800507c
    @ Takes 2 constants, mixes the values, 1 short forward branch.
    lsls    r4, r5, #4
    bne     0x08004fa4
    lsls    r4, r2, #16
    ldr_lit r3, 0x0800509c
    ldr_lit r6, 0x08005098
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x08004fb6
    cmp     r4, #177
    ldr     r2, [r7, #28]
    adds    r5, #13
    lsls    r4, r4, #7
    movs    r5, #14
    str     r4, [sp, #20]
    mov     r6, r10

    @ Three passes, counted in r3.
    at      0x08004fbe
    movs    r3, #3
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    ble     0x08004fc8
    str     r5, [sp, #28]
    adds    r0, #217
    ldr     r5, [r7, #108]
    movs    r5, #54
    movs    r6, #6
    adds    r5, #204
    subs    r3, #1
    bne     0x08004fc0
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    lsls    r6, r3, #9
    movs    r4, #20
    ldrsh   r3, [r7, r4]
    str     r2, [r7, #96]
    movs    r6, #0
    ldr     r2, [r7, #24]
    ldrh    r0, [r7, #42]
    movs    r6, #38
    movs    r6, #0
    str     r6, [sp, #16]
    @ Takes 1 record address from the pool, reads and updates the records at r2/r7, parks values in high registers, mixes the values.
    movs    r0, #2
    ldr_lit r2, 0x08005094
    movs    r3, #228
    ldr     r5, [r2, #104]
    mov     r12, r2
    orrs    r6, r1
    ldr     r5, [r2, #60]
    add     r12, r2
    str     r0, [r7, #24]
    movs    r6, #38
    lsls    r4, r5, #29

    @ The way out 3: straight to the epilogue.
    at      0x08004ffc
    ldr     r0, [sp, #32]
    cmp     r0, #3
    bne     0x08005004
    b       0x080051fe
    @ Takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r9, r4
    ands    r1, r1
    str     r4, [sp, #28]
    mov     r1, r10
    str     r2, [r7, #108]
    lsls    r5, r6, #27
    str     r1, [r7, #120]
    adds    r4, r5, #1
    adds    r3, r0, #6
    adds    r4, r6, #3
    ldr_lit r4, 0x08005090
    adds    r0, r6, #0
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    str     r2, [sp, #12]
    lsls    r4, r7, #17
    cmp     r4, #173
    movs    r6, #14
    movs    r1, #46
    ldrsh   r1, [r7, r1]
    lsls    r5, r7, #23
    movs    r2, #14
    adds    r2, #63
    lsls    r5, r2, #7
    ldr     r3, [r7, #12]
    movs    r3, #13
    @ Reads the record at r7, mixes the values.
    movs    r6, #156
    ldr     r0, [r7, #84]
    ldr     r2, [r7, #28]
    lsls    r2, r1, #5
    movs    r6, #32
    adds    r2, r1, #4
    cmp     r0, #0
    beq     0x080050a4
    @ Takes 1 constant, mixes the values.
    ldr_lit r3, 0x0800508c
    movs    r4, #48
    cmp     r2, #0x60
    bgt     0x080050a4
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r6, [r7, #44]
    ldr_lit r5, 0x08005088
    ldr_lit r0, 0x08005084
    add     r5, r10
    ldr     r1, [sp, #0]
    str     r5, [sp, #24]
    adds    r6, #11
    ldr     r1, [r0, #24]
    ldr     r2, [r7, #64]
    bl      0x0801533c
    @ Takes 2 constants, reads the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    movs    r4, #30
    ldrsh   r0, [r7, r4]
    ldr     r4, [r7, #116]
    ldrh    r1, [r7, #50]
    ldr_lit r1, 0x08005080
    mov     r8, r1
    ldr_lit r4, 0x0800507c
    lsls    r2, r2, #24
    ldr_lit r1, 0x080050a0
    @ Mixes the values, 1 short forward branch.
    bge     0x08005078
    subs    r0, #226
    lsls    r4, r5, #23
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
    @ Reads the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    bhi     0x080050a8
    movs    r3, #101
    movs    r0, #95
    mov     r8, r5
    ldr     r0, [r7, #84]
    ands    r0, r3
    movs    r2, #32
    movs    r6, #52
    adds    r2, r6, #6
    ldr     r3, [sp, #8]
    adds    r1, r5, #7
    mov     r2, r10
    mov     r3, r12
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ands    r2, r0
    str     r2, [r7, #116]
    lsls    r6, r6, #17
    str     r2, [sp, #0]
    mov     r2, r10
    str     r2, [sp, #28]
    movs    r6, #227
    movs    r5, #36
    str     r1, [sp, #4]
    mov     r10, r3
    str     r3, [sp, #24]
    str     r2, [r7, #112]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r7, #4
    adds    r3, r0, #0
    adds    r6, #244
    movs    r1, #174
    lsls    r2, r6, #26
    mov     r12, r3
    movs    r6, #231
    ldr     r1, [r7, #120]
    ldr     r3, [r7, #20]
    orrs    r0, r1
    str     r0, [sp, #24]
    @ Updates the record at r7, parks values in high registers, mixes the values.
    adds    r2, r4, #2
    mov     r0, r12
    str     r5, [r7, #40]
    orrs    r4, r2
    ldr_lit r0, 0x08005210
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r0, 0x08005230
    adds    r0, r2, #2
    beq     0x08005100
    mov     r5, r9
    ldr     r1, [r7, #92]
    adds    r2, #231
    str     r6, [r7, #108]
    str     r6, [sp, #0]
    mov     r12, r4
    ands    r6, r4
    lsls    r0, r4, #26
    @ Reads and updates the record at r7, mixes the values.
    adds    r0, r5, #0
    movs    r6, #58
    ldr     r3, [r7, #68]
    cmp     r1, #10
    ands    r2, r6
    str     r2, [r7, #0]

    @ Two passes, counted up in r5; the epilogue follows.
    at      0x08005118
    movs    r5, #0
    @ Takes 3 constants, reads and updates the record at r7, parks values in high registers, mixes the values.
    movs    r4, #42
    add     r3, r9
    adds    r3, r1, #0
    cmp     r7, #212
    adds    r1, #246
    mov     r1, r10
    str     r1, [r7, #68]
    adds    r2, r3, #0
    cmp     r0, #52
    ldr     r1, [r7, #120]
    add     r6, r8
    movs    r6, #22
    mov     r2, r8
    ldr_lit r4, 0x0800522c
    ldr_lit r2, 0x08005228
    ldr_lit r3, 0x08005224
    movs    r6, #143
    @ Updates the record at r2, mixes the values.
    cmp     r0, #115
    movs    r3, #168
    lsls    r0, r4, #24
    str     r4, [r2, #84]
    adds    r6, #24
    bl      0x080162f8
    @ Takes 1 constant, reads the record at r7, mixes the values.
    ldr     r4, [r7, #48]
    cmp     r5, #19
    ldr     r0, [r7, #32]
    adds    r6, r0, #0
    lsls    r1, r2, #2
    movs    r1, #19
    ands    r4, r3
    ldr     r4, [r7, #36]
    ldr_lit r3, 0x08005220
    ldr     r1, [r7, #8]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    ands    r1, r5
    adds    r0, r7, #0
    str     r4, [sp, #24]
    movs    r0, #38
    lsls    r3, r6, #21
    str     r3, [r7, #68]
    orrs    r4, r5
    movs    r2, #133
    movs    r0, #16
    movs    r0, #12
    ldr     r4, [r7, #64]
    cmp     r6, #21
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r0, r0, #24
    orrs    r4, r6
    movs    r3, #10
    str     r3, [sp, #16]
    add     r8, r1
    str     r0, [sp, #4]
    adds    r6, r4, #5
    movs    r6, #20
    adds    r3, #249
    str     r1, [sp, #8]
    ldr     r3, [r7, #92]
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #48
    mov     r6, r10
    movs    r3, #38
    ldrsh   r1, [r7, r3]
    movs    r1, #24
    ldr     r1, [r7, #64]
    movs    r1, #50
    str     r7, [sp, #12]
    mov     r6, r10
    movs    r2, #106
    str     r0, [sp, #8]
    orrs    r4, r5
    mov     r6, r12
    ands    r2, r1
    ldrh    r1, [r7, #48]
    cmp     r4, #59
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    ldr_lit r1, 0x0800521c
    adds    r4, r5, #3
    lsls    r0, r2, #24
    str     r1, [sp, #8]
    movs    r3, #196
    ldr_lit r0, 0x08005218
    ldr     r6, [r7, #88]
    str     r5, [sp, #4]
    movs    r1, #36
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, mixes the values, 1 short forward branch.
    lsls    r1, r4, #17
    movs    r6, #0
    cmp     r7, #236
    bgt     0x080051d4
    adds    r3, r5, #7
    str     r6, [sp, #24]
    ldr_lit r4, 0x08005214
    ldr_lit r1, 0x08005210
    lsls    r2, r1, #3
    ldr_lit r1, 0x08005234
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r1, r0, #5
    movs    r2, #118
    lsls    r6, r4, #23
    lsls    r2, r4, #13
    mov     r8, r4
    ldr     r6, [r7, #48]
    movs    r3, #217
    ands    r0, r2
    str     r4, [sp, #12]
    subs    r1, #113
    adds    r0, #44
    movs    r6, #14
    ldr     r4, [r7, #48]
    movs    r1, #3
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
