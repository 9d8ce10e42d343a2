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
    adds    r3, r2, r1
    ldr     r3, [r7, #96]
    ldr     r1, [r7, #124]
    mov     r3, r9
    ldr     r6, [r7, #48]
    adds    r1, r0, r4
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
    ldr_lit r4, 0x08004440
    str     r5, [sp, #0]
    str     r1, [sp, #16]
    adds    r0, r7, r5
    add     r12, r1
    mov     r1, r9
    str     r6, [r7, #108]
    ldr_lit r6, 0x0800443c
    ldr     r4, [r7, #120]
    ldrh    r5, [r7, #12]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    cmp     r5, #138
    ble     0x080042aa
    orrs    r0, r6
    adds    r6, r3, r1
    ldr     r6, [r7, #76]
    ldr     r2, [r7, #44]
    mov     r1, r12
    str     r5, [sp, #8]
    beq     0x080042b8
    movs    r2, #173
    str     r7, [sp, #20]
    ldr_lit r4, 0x08004444
    ldr     r3, [r7, #108]
    adds    r0, r4, r1
    movs    r6, #151
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r4/r7, parks values in high registers, mixes the values.
    strh    r1, [r7, #24]
    ldr_lit r4, 0x08004448
    add     r12, r6
    ldr     r3, [r4, #96]
    negs    r5, r4
    ldr_lit r0, 0x08004440
    subs    r1, #148
    mov     r9, r5
    movs    r3, #55
    movs    r2, #188
    adds    r6, #120
    movs    r3, #32
    subs    r6, #207
    lsls    r2, r4, #4
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    movs    r4, #32
    cmp     r6, #9
    beq     0x080042ea
    str     r6, [sp, #4]
    movs    r5, #54
    movs    r0, #16
    mov     r3, r12
    ands    r4, r1
    ldr_lit r6, 0x08004438
    ldr_lit r1, 0x0800443c
    negs    r1, r1
    @ Takes 1 constant, reads and updates the records at r6/r7, reads signed table entries, parks values in high registers, mixes the values.
    ldr     r4, [r7, #120]
    cmp     r3, #29
    orrs    r2, r5
    movs    r0, #46
    ldrsh   r4, [r7, r0]
    adds    r4, r0, #0
    str     r7, [r6, #88]
    adds    r2, r4, #0
    ldr_lit r0, 0x08004444
    mov     r2, r12
    @ Mixes the values.
    lsls    r0, r7, #29
    adds    r0, #106
    adds    r1, r2, #0
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #20]
    movs    r0, #60
    ldrsh   r4, [r7, r0]
    lsls    r6, r0, #22
    adds    r1, r2, #6
    add     r10, r4
    lsls    r5, r5, #1
    adds    r4, r7, #0
    adds    r4, r2, r1
    ldr     r0, [r7, #112]
    adds    r5, r2, r2
    ldr_lit r0, 0x0800444c
    str     r4, [sp, #0]
    adds    r0, r4, #0
    @ Takes 2 constants, reads the record at , uses its stack slots, parks values in high registers, mixes the values.
    mov     r8, r3
    movs    r2, #0
    ldr_lit r1, 0x08004468
    ldr     r1, [sp, #0]
    movs    r6, #120
    ldr_lit r4, 0x08004450
    movs    r5, #20
    movs    r1, #4

    @ Two passes, counted in r5, with a call each.
    at      0x0800433e
    movs    r5, #2
    @ Takes 1 constant, parks values in high registers, mixes the values, 2 short forward branches.
    mov     r2, r12
    lsls    r2, r0, #20
    add     r8, r7
    beq     0x08004350
    add     r8, r3
    movs    r3, #42
    adds    r4, #31
    ldr_lit r3, 0x08004440
    ble     0x08004358
    movs    r2, #10
    adds    r2, r1, #7
    cmp     r4, #118
    @ Updates the record at r7, mixes the values.
    movs    r4, #38
    str     r3, [r7, #40]
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the records at r1/r7, mixes the values.
    ldr_lit r0, 0x08004444
    ldr_lit r1, 0x08004438
    movs    r6, #56
    str     r5, [r7, #44]
    lsls    r2, r2, #22
    ldr     r2, [r1, #88]
    ldr_lit r6, 0x08004460
    subs    r5, #1
    bne     0x08004340
    @ Takes 1 constant, reads the record at r7, mixes the values.
    cmp     r2, #53
    ldr     r6, [r7, #16]
    lsls    r1, r7, #7
    lsls    r0, r6, #4
    ldr_lit r0, 0x08004454
    movs    r4, #186
    movs    r0, #20
    movs    r6, #36
    movs    r6, #22
    orrs    r5, r1
    orrs    r3, r5
    cmp     r0, #100
    @ Takes 2 constants, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    mov     r3, r9
    ldr_lit r0, 0x08004448
    movs    r6, #241
    ldr_lit r0, 0x0800446c
    str     r5, [sp, #16]
    bl      0x0801533c
    @ Takes 1 constant, reads the record at r7, parks values in high registers, mixes the values, 2 short forward branches.
    beq     0x080043a4
    adds    r4, r3, #7
    ldr     r2, [r7, #48]
    movs    r3, #22
    adds    r4, r0, r6
    b       0x080043a6
    mov     r12, r1
    mov     r4, r8
    mov     r0, r8
    ldr_lit r1, 0x08004464
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r5, #208
    str     r7, [sp, #16]
    ldr     r5, [r7, #88]
    str     r3, [sp, #20]
    str     r6, [sp, #0]
    lsls    r3, r2, #8
    movs    r2, #30
    str     r2, [sp, #8]
    ldr     r4, [r7, #88]
    str     r3, [sp, #4]
    str     r6, [r7, #20]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    movs    r5, #2
    str     r7, [sp, #4]
    lsls    r3, r2, #21
    lsls    r0, r5, #4
    movs    r6, #44
    ldrh    r6, [r7, #44]
    adds    r2, r6, #0
    movs    r5, #20
    cmp     r1, #9
    adds    r6, #249
    ldr     r6, [r7, #68]
    ldr     r2, [r7, #80]
    str     r5, [r7, #8]
    str     r6, [sp, #12]

    @ Two passes, counted in r5, with a call each.
    at      0x080043de
    movs    r5, #1
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r3, [sp, #8]
    bge     0x080043ea
    movs    r2, #46
    mov     r9, r2
    movs    r6, #58
    movs    r4, #26
    adds    r4, #90
    lsls    r3, r1, #29
    ldr_lit r2, 0x0800445c
    movs    r4, #2
    ldr     r3, [r7, #112]
    bl      0x0801533c
    @ Mixes the values.
    movs    r3, #133
    subs    r0, r4, r3
    subs    r5, #1
    bge     0x080043e0
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ble     0x08004406
    add     r8, r5
    orrs    r5, r2
    str     r5, [r7, #116]
    str     r5, [sp, #24]
    movs    r0, #44
    add     r4, r12
    movs    r6, #147
    str     r5, [r7, #92]
    movs    r3, #55
    cmp     r7, #138
    @ Reads and updates the record at , uses its stack slots, mixes the values.
    lsls    r6, r6, #15
    movs    r5, #138
    subs    r6, r5, r5
    str     r4, [sp, #0]
    lsls    r2, r5, #12
    ldr     r1, [sp, #0]
    adds    r5, #174
    cmp     r1, #0x80
    bgt     0x08004474
    @ Takes 1 constant, updates the record at r7.
    str     r0, [r7, #104]
    ldr_lit r5, 0x08004458
    bl      0x08018e7c
    @ Takes 1 constant.
    ldr_lit r1, 0x0800443c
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
    ands    r1, r3
    ldr     r1, [r7, #24]
    ldr_lit r0, 0x08004810
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    ldr_lit r6, 0x08004828
    movs    r1, #180
    mov     r5, r8
    mov     r9, r7
    cmp     r5, #35
    str     r0, [sp, #20]
    lsls    r2, r7, #1
    adds    r2, r6, r0
    adds    r2, r6, #0
    movs    r2, #50
    @ Takes 2 constants, reads the record at r7, mixes the values.
    ldr_lit r1, 0x08004818
    ldr     r3, [r7, #56]
    adds    r1, r4, r3
    ldr_lit r3, 0x08004830
    adds    r1, r4, r7
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    str     r2, [sp, #16]
    ldr_lit r5, 0x0800482c
    movs    r4, #4
    ldrsh   r5, [r7, r4]
    adds    r0, r6, #4
    adds    r6, r6, r6
    ldr     r2, [r7, #108]
    cmp     r3, #82
    adds    r0, #251
    str     r2, [sp, #0]
    lsls    r1, r6, #10
    movs    r1, #212
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    mov     r3, r12
    str     r7, [r7, #116]
    cmp     r0, #59
    str     r2, [r7, #104]
    movs    r2, #22
    ldr     r6, [r7, #20]
    ldr     r1, [r7, #124]
    subs    r1, #215
    mov     r1, r12
    adds    r3, r4, r6
    @ Updates the record at , uses its stack slots, mixes the values.
    adds    r3, r3, r6
    str     r6, [sp, #20]
    bl      0x0801533c
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r3, r2, r3
    ldr     r5, [r7, #88]
    lsls    r0, r6, #28
    ldr     r5, [r7, #32]
    lsls    r4, r1, #27
    str     r5, [sp, #12]
    ldr     r5, [r7, #36]
    ldr     r4, [r7, #96]
    str     r4, [sp, #20]
    str     r4, [sp, #28]
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    ldr     r4, [r7, #68]
    str     r3, [r7, #60]
    movs    r3, #42
    ldrsb   r0, [r7, r3]
    adds    r2, r6, r7
    ldr     r4, [r7, #48]
    mov     r12, r2
    subs    r4, r4, r6
    movs    r2, #145
    movs    r1, #18
    ldr_lit r3, 0x0800483c
    lsls    r6, r2, #15

    @ Two passes, counted in r5, with a call each.
    at      0x080044fe
    movs    r5, #2
    @ Takes 4 constants, reads the record at r7, reads signed table entries, mixes the values, 1 short forward branch.
    bne     0x08004504
    ldr_lit r3, 0x08004838
    ldr_lit r2, 0x08004814
    ldr     r3, [r7, #8]
    ldr_lit r2, 0x0800481c
    ldr_lit r0, 0x08004834
    movs    r3, #14
    ldrsh   r4, [r7, r3]
    bl      0x0801533c
    @ Takes 3 constants, parks values in high registers, mixes the values.
    ldr_lit r1, 0x08004824
    ldr_lit r3, 0x08004820
    movs    r6, #184
    ldr_lit r0, 0x08004820
    mov     r4, r10
    subs    r5, #1
    bne     0x08004500
    @ Takes 4 constants, reads and updates the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    mov     r1, r9
    ands    r2, r6
    ldr     r0, [r7, #20]
    ldr_lit r0, 0x08004834
    lsls    r1, r6, #5
    str     r5, [r7, #12]
    mov     r10, r4
    ldr_lit r4, 0x08004830
    ldr_lit r6, 0x0800482c
    ldr     r3, [r7, #120]
    ldr_lit r6, 0x08004810
    mov     r8, r5
    movs    r0, #67
    movs    r2, #0
    ldrsh   r2, [r7, r2]
    mov     r2, r9
    cmp     r0, #118
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r6, [sp, #4]
    cmp     r0, #164
    ldr     r3, [r7, #68]
    movs    r5, #164
    str     r5, [sp, #0]
    adds    r2, #117
    adds    r3, r6, #0
    asrs    r3, r7, #20
    movs    r5, #2
    lsrs    r2, r2, #31
    str     r5, [sp, #20]
    cmp     r6, #126
    movs    r1, #36
    lsls    r0, r4, #28
    @ Takes 1 constant, reads and updates the record at r6, uses its stack slots, mixes the values.
    str     r4, [sp, #16]
    movs    r0, #14
    ldr     r2, [r6, #24]
    ldrb    r1, [r6, #15]
    movs    r1, #0
    str     r2, [sp, #20]
    movs    r1, #20
    adds    r5, r1, #0
    ldr_lit r2, 0x08004818
    ands    r3, r3
    @ Reads signed table entries, parks values in high registers, mixes the values.
    orrs    r6, r5
    movs    r5, #36
    ldrsh   r6, [r4, r5]
    mov     r6, r8
    movs    r5, #14

    @ Two passes, counted in r5, with a call each.
    at      0x0800457e
    movs    r5, #2
    @ Takes 1 record address from the pool, takes 2 constants, reads the records at r3/r7, mixes the values, 2 short forward branches.
    ldr     r1, [r7, #116]
    movs    r4, #46
    bne     0x08004590
    ldr_lit r0, 0x0800481c
    ldr_lit r3, 0x08004838
    ldr_lit r1, 0x0800483c
    ldr     r1, [r3, #16]
    b       0x08004592
    adds    r4, #159
    ldr     r1, [r7, #104]
    bl      0x0801533c
    @ Takes 3 constants, mixes the values.
    adds    r0, r1, #2
    ldr_lit r3, 0x08004824
    ldr_lit r3, 0x08004814
    ldr_lit r6, 0x08004828
    cmp     r2, #125
    subs    r5, #1
    bgt     0x08004580
    @ Takes 1 record address from the pool, reads and updates the records at r0/r7, uses its stack slots, mixes the values.
    movs    r1, #12
    ldr     r6, [r7, #0]
    str     r5, [sp, #28]
    movs    r0, #44
    ldr_lit r0, 0x08004830
    str     r1, [sp, #8]
    lsls    r6, r5, #2
    movs    r6, #56
    orrs    r3, r0
    ldr     r5, [r0, #60]
    @ Takes 1 constant, reads the record at r7, parks values in high registers, mixes the values.
    mov     r10, r7
    cmp     r4, #199
    mov     r10, r0
    ldr_lit r5, 0x0800484c
    mov     r12, r2
    add     r1, r9
    adds    r2, r7, r2
    subs    r3, #81
    lsls    r6, r6, #15
    ldr     r2, [r7, #44]
    ands    r5, r4
    movs    r6, #229
    movs    r5, #32
    @ Updates the records at r0/r7, reads signed table entries, uses its stack slots, mixes the values.
    ldrsh   r5, [r7, r5]
    str     r1, [sp, #24]
    ands    r2, r6
    lsls    r5, r2, #21
    str     r6, [sp, #20]
    movs    r1, #171
    str     r1, [r0, #96]
    str     r2, [sp, #8]
    asrs    r4, r0, #13
    adds    r4, r5, #0
    str     r6, [sp, #12]
    @ Reads and updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, #75
    ldr     r2, [r7, #36]
    adds    r2, r3, r7
    str     r0, [sp, #12]
    orrs    r3, r7
    ldr     r1, [sp, #8]
    mov     r4, r12
    mov     r10, r2
    str     r3, [r0, #4]
    orrs    r2, r3

    @ Two passes, counted in r5, with a call each.
    at      0x080045fe
    movs    r5, #2
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r6, r4, #3
    ldr     r6, [sp, #32]
    ldr_lit r1, 0x08004828
    adds    r6, r2, r6
    ldr_lit r6, 0x0800485c
    str     r0, [sp, #24]
    str     r7, [r7, #36]
    ldr_lit r6, 0x08004810
    str     r3, [sp, #8]
    movs    r4, #53
    @ Takes 1 constant, mixes the values.
    ldr_lit r2, 0x08004820
    lsls    r3, r0, #22
    bl      0x0801533c
    @ Takes 3 constants, reads the record at r7, mixes the values.
    lsls    r0, r2, #26
    ldr_lit r1, 0x08004848
    ldr_lit r1, 0x08004814
    ldr_lit r0, 0x08004870
    ldr     r3, [r7, #52]
    subs    r5, #1
    bne     0x08004600
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r1, r9
    cmp     r1, #126
    str     r4, [sp, #0]
    str     r3, [sp, #8]
    lsls    r6, r6, #22
    cmp     r1, #217
    adds    r5, #93
    orrs    r6, r3
    adds    r2, r6, #0
    str     r5, [sp, #28]
    ldr_lit r1, 0x0800486c
    ldr     r5, [r7, #20]
    mov     r3, r12
    lsls    r4, r5, #10
    muls    r3, r6, r3
    @ Takes 1 record address from the pool, reads and updates the records at r0/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r6, #14
    ldrsh   r0, [r7, r6]
    ldr_lit r0, 0x08004840
    orrs    r1, r3
    ldr     r5, [r0, #0]
    adds    r6, r7, r1
    movs    r5, #52
    str     r1, [sp, #24]
    adds    r4, r3, r5
    add     r3, r12
    adds    r4, #53
    bl      0x0801533c
    @ Takes 2 constants, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r0, [r7, #72]
    beq     0x0800466a
    str     r0, [sp, #8]
    mov     r1, r9
    str     r4, [sp, #24]
    movs    r0, #16
    mov     r2, r8
    movs    r1, #60
    lsls    r0, r2, #20
    lsls    r3, r2, #19
    movs    r1, #24
    adds    r5, r3, #0
    ldr_lit r0, 0x08004844
    movs    r6, #56
    ldr_lit r3, 0x08004854
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    movs    r4, #50
    ldrsh   r3, [r7, r4]
    negs    r2, r4
    movs    r6, #2
    movs    r4, #205
    cmp     r5, #63
    str     r2, [r7, #56]
    ldr     r6, [r7, #48]
    movs    r0, #0
    str     r5, [sp, #4]
    str     r7, [r7, #0]
    @ Mixes the values.
    cmp     r6, #192
    movs    r0, #28
    movs    r1, #8
    adds    r6, #248
    movs    r6, #55
    adds    r3, r2, r0
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    orrs    r2, r5
    movs    r3, #56
    str     r1, [sp, #4]
    ble     0x080046b0
    str     r6, [sp, #8]
    mov     r12, r4
    ldr_lit r1, 0x08004850
    ldr     r0, [r1, #64]
    ldr     r4, [r7, #84]
    ands    r0, r5
    mov     r10, r1
    ldr_lit r2, 0x0800481c
    movs    r0, #187
    ldr_lit r6, 0x08004874
    @ Takes 1 record address from the pool, reads and updates the records at r1/r3/r7, mixes the values.
    cmp     r0, #205
    adds    r6, #71
    movs    r0, #30
    subs    r4, r7, r6
    movs    r6, #46
    lsls    r3, r2, #21
    ldr     r4, [r7, #48]
    str     r2, [r1, #40]
    asrs    r2, r5, #16
    ldr_lit r3, 0x08004860
    ldr     r6, [r3, #48]
    adds    r4, #91
    ldr     r5, [r3, #0]
    lsls    r6, r6, #15
    movs    r2, #145
    @ Reads and updates the records at r1/r3, uses its stack slots, parks values in high registers, mixes the values.
    mov     r2, r9
    mov     r8, r6
    adds    r0, r7, #5
    str     r7, [r1, #80]
    movs    r6, #32
    movs    r5, #18
    ldr     r0, [sp, #28]
    adds    r0, r7, #1
    ldrh    r4, [r3, #26]
    ldrh    r5, [r3, #54]
    @ Updates the record at , uses its stack slots, mixes the values.
    movs    r2, #38
    lsls    r4, r5, #19
    subs    r6, r1, #5
    str     r4, [sp, #12]
    str     r5, [sp, #20]
    bl      0x0801533c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values.
    movs    r6, #40
    adds    r0, r7, #6
    adds    r5, #135
    str     r2, [r7, #24]
    adds    r4, r2, r7
    lsls    r1, r0, #25
    ldr_lit r1, 0x08004858
    muls    r3, r1, r3
    str     r3, [sp, #20]
    cmp     r5, #84
    @ Takes 1 constant, reads the records at r1/r7, reads signed table entries, parks values in high registers, mixes the values.
    ldrb    r0, [r1, #6]
    mov     r12, r3
    orrs    r2, r3
    movs    r0, #60
    ldrsh   r0, [r7, r0]
    ldr_lit r2, 0x08004824
    cmp     r1, #163
    adds    r0, #169
    ands    r6, r5
    adds    r4, #15
    @ Reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #12]
    str     r5, [sp, #28]
    mov     r9, r1
    ands    r2, r0
    movs    r5, #8
    ldr     r4, [r7, #96]
    adds    r3, #155
    ands    r0, r4
    negs    r5, r0
    ldr     r5, [r1, #16]
    movs    r3, #123
    @ Takes 1 constant, reads and updates the record at r7, parks values in high registers, mixes the values.
    ands    r6, r4
    ands    r6, r5
    str     r3, [r7, #116]
    adds    r6, r2, #0
    mov     r0, r8
    lsls    r3, r0, #11
    str     r6, [r7, #112]
    mov     r3, r12
    adds    r4, r5, r0
    mov     r0, r10
    ldr_lit r0, 0x08004868
    ldr     r5, [r7, #52]
    adds    r3, r0, #0
    @ Updates the record at , uses its stack slots, mixes the values.
    movs    r4, #0
    str     r7, [sp, #8]
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at r7, parks values in high registers, mixes the values.
    movs    r3, #126
    cmp     r7, #37
    ldr_lit r6, 0x0800482c
    ldr     r4, [r7, #4]
    add     r0, r9
    orrs    r2, r4
    adds    r1, r2, r2
    movs    r1, #20
    str     r0, [r7, #68]
    ldr     r6, [r7, #20]
    @ Takes 1 record address from the pool, takes 1 constant, updates the records at r1/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, #136
    ldr_lit r1, 0x08004838
    str     r4, [r7, #24]
    ldr_lit r6, 0x08004864
    mov     r12, r4
    adds    r3, r2, r6
    negs    r2, r5
    movs    r6, #2
    ldrsh   r5, [r7, r6]
    str     r3, [r1, #36]
    adds    r5, r1, r1
    str     r4, [sp, #4]
    movs    r0, #167
    movs    r6, #157
    negs    r3, r7
    movs    r5, #199
    muls    r3, r5, r3
    lsls    r5, r1, #31
    orrs    r2, r2
    @ Takes 1 constant, reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r7
    cmp     r1, #151
    adds    r5, r3, r4
    movs    r5, #128
    str     r0, [r1, #92]
    ldr     r0, [r7, #16]
    str     r5, [sp, #16]
    adds    r6, r6, r0
    ldr_lit r3, 0x08004834
    bl      0x0801533c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [r7, #112]
    movs    r3, #24
    orrs    r4, r0
    movs    r1, #0
    str     r4, [sp, #4]
    movs    r5, #34
    cmp     r5, #234
    negs    r0, r7
    mov     r9, r0
    lsls    r0, r7, #5
    ldr_lit r4, 0x0800483c
    lsls    r3, r2, #5
    @ Takes 1 constant, reads the record at r7, parks values in high registers, mixes the values.
    ldrh    r1, [r7, #14]
    cmp     r3, #183
    adds    r1, #221
    adds    r6, r0, r2
    mov     r2, r12
    cmp     r3, #175
    subs    r0, r5, #6
    movs    r5, #244
    adds    r0, r1, r2
    cmp     r0, #60
    movs    r4, #28
    adds    r5, #252
    subs    r5, #233
    ldr_lit r2, 0x08004878
    @ Takes 1 constant, reads and updates the records at r2/r7, parks values in high registers, mixes the values.
    subs    r4, r7, #3
    movs    r3, #67
    ldr_lit r1, 0x08004818
    lsls    r0, r3, #30
    str     r6, [r7, #116]
    ldr     r5, [r2, #16]
    mov     r8, r3
    mov     r9, r2
    ldr_lit r1, 0x0800487c
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    bge     0x080047fe
    str     r0, [sp, #12]
    movs    r5, #209
    ldr     r2, [r7, #124]
    cmp     r2, #0x20
    ble     0x08004880
    @ Updates the record at r7, mixes the values, 1 short forward branch.
    bne     0x08004808
    str     r2, [r7, #8]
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
    bls     0x08004888
    adds    r3, r7, r1
    adds    r0, r0, r7
    b       0x0800488a
    mov     r9, r7
    str     r1, [r7, #20]
    ldr_lit r0, 0x08004a24
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r2, [sp, #8]
    ble     0x08004896
    lsls    r1, r0, #30
    add     r5, r10
    cmp     r7, #129
    lsls    r2, r7, #18
    adds    r2, r0, r6
    orrs    r4, r5
    str     r4, [sp, #16]
    lsls    r1, r2, #18
    lsls    r4, r7, #5
    mov     r2, r9
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r5, r8
    ldr_lit r0, 0x08004a28
    movs    r2, #36
    movs    r4, #12
    ldr     r0, [r7, #100]
    mov     r5, r10
    movs    r4, #56
    ldr     r6, [sp, #0]
    lsls    r6, r5, #1
    movs    r3, #22
    movs    r3, #16
    str     r1, [r7, #112]
    adds    r0, #247
    ldr     r6, [r7, #120]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #68]
    str     r1, [r7, #104]
    ldr     r4, [r7, #0]
    ldr_lit r5, 0x08004a34
    lsls    r1, r6, #8
    lsls    r6, r0, #29
    str     r1, [sp, #12]
    orrs    r1, r0
    ldr     r1, [r7, #84]
    adds    r4, #130
    @ Updates the record at r7, parks values in high registers, mixes the values.
    str     r4, [r7, #76]
    lsls    r2, r6, #12
    ands    r3, r2
    mov     r9, r0

    @ Two passes, counted in r5, with a call each.
    at      0x080048de
    movs    r5, #1
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r3, r4, #4
    str     r7, [r7, #68]
    str     r2, [sp, #4]
    lsls    r2, r6, #18
    ldr_lit r2, 0x08004a30
    adds    r3, #237
    str     r3, [sp, #16]
    mov     r12, r6
    movs    r0, #158
    ldr     r2, [sp, #28]
    bl      0x0801533c
    @ Mixes the values, 1 short forward branch.
    ble     0x080048fc
    adds    r6, #222
    movs    r6, #28
    subs    r5, #1
    bge     0x080048e0
    @ Takes 1 constant, updates the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x08004908
    movs    r4, #28
    mov     r0, r8
    asrs    r5, r1, #5
    ldr_lit r4, 0x08004a38
    cmp     r5, #170
    lsls    r1, r6, #27
    movs    r2, #216
    str     r3, [r7, #20]
    lsls    r2, r6, #23
    ands    r3, r1
    @ Reads the record at r7.
    ldr     r2, [r7, #76]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    lsls    r5, r7, #19
    adds    r1, r4, #0
    ble     0x08004928
    lsls    r6, r6, #21
    bgt     0x08004932
    ldr_lit r2, 0x08004a40
    ldr     r0, [r7, #28]
    mov     r10, r4
    str     r0, [sp, #16]
    lsls    r1, r1, #18
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r4, [sp, #16]
    str     r4, [sp, #20]
    ldr     r1, [r7, #96]
    ldr     r2, [r7, #52]
    movs    r1, #105
    ldr_lit r6, 0x08004a24
    str     r5, [sp, #24]
    bl      0x0801533c
    @ Updates the record at r7, reads signed table entries, uses its stack slots, mixes the values, 1 short forward branch.
    str     r4, [sp, #8]
    beq     0x08004952
    str     r1, [sp, #0]
    lsls    r3, r3, #23
    cmp     r1, #131
    str     r0, [sp, #12]
    movs    r6, #12
    ldrsb   r3, [r7, r6]
    lsls    r1, r1, #3
    movs    r0, #40
    @ Reads signed table entries, parks values in high registers, mixes the values.
    ldrsh   r4, [r7, r0]
    movs    r1, #38
    adds    r2, #60
    adds    r0, r1, #0
    lsls    r2, r1, #5
    adds    r1, #100
    movs    r5, #14
    ands    r3, r3
    adds    r0, r2, #0
    mov     r12, r4
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r7, #4]
    str     r3, [sp, #24]
    lsls    r3, r5, #15
    str     r5, [r7, #4]
    adds    r5, r5, r4
    movs    r2, #72
    movs    r2, #60
    mov     r12, r0
    mov     r8, r7
    movs    r4, #166
    bl      0x08018e7c
    @ Takes 1 constant, mixes the values.
    ldr_lit r2, 0x08004a28
    cmp     r7, r2
    cmp     r2, #10
    bl      0x08018e7c
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r0, [sp, #24]
    ldr_lit r4, 0x08004a3c
    ldr     r3, [r7, #100]
    ldr_lit r3, 0x08004a2c
    ands    r5, r7
    lsls    r6, r4, #13
    bl      0x08018e7c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    lsls    r4, r3, #8
    adds    r3, r7, #0
    strh    r1, [r7, #22]
    beq     0x080049ae
    movs    r3, #38
    ldr_lit r0, 0x08004a44
    movs    r1, #22
    movs    r2, #200
    str     r4, [sp, #4]
    orrs    r3, r5
    ldr_lit r1, 0x08004a48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r5, [r7, #120]
    cmp     r1, #184
    subs    r0, r4, r3
    subs    r3, #48
    str     r5, [sp, #4]
    add     r9, r5
    mov     r12, r5
    ands    r0, r6
    str     r6, [sp, #4]
    movs    r2, #197
    mov     r12, r7
    ldr     r0, [r7, #96]
    @ Reads and updates the record at r7, reads signed table entries, mixes the values.
    ldr     r0, [r7, #100]
    lsls    r6, r1, #1
    str     r4, [r7, #52]
    movs    r2, #46
    ldrsh   r4, [r7, r2]
    movs    r0, #40
    ldrsb   r6, [r7, r0]
    cmp     r6, #37
    adds    r4, #66
    movs    r1, #9
    adds    r4, #195
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    lsls    r5, r2, #30
    mov     r3, r8
    lsls    r1, r3, #19
    movs    r0, #8
    mov     r12, r2
    ldr     r0, [r7, #96]
    cmp     r1, #245
    cmp     r7, #59
    lsls    r0, r0, #20
    movs    r4, #74
    adds    r5, #84
    mov     r0, r12
    str     r1, [r7, #100]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r2, [r7, #52]
    movs    r0, #122
    lsls    r5, r4, #10
    adds    r4, r2, #0
    ldr     r6, [r7, #108]
    str     r4, [r7, #32]
    str     r7, [sp, #24]
    ldr     r6, [r7, #104]
    adds    r3, r7, #0
    str     r0, [sp, #16]
    cmp     r0, #0x10
    blt     0x08004a4c
    @ Reads the record at r7, mixes the values, 1 short forward branch.
    bne     0x08004a1a
    movs    r4, #141
    movs    r4, #253
    cmp     r6, #156
    ldr     r6, [r7, #20]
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
    str     r4, [sp, #16]
    negs    r3, r5
    str     r1, [r7, #72]
    str     r2, [r7, #36]
    ldr_lit r0, 0x08004b64
    @ Takes 3 constants, updates the record at r7, parks values in high registers, mixes the values, 2 short forward branches.
    ldr_lit r0, 0x08004b68
    str     r3, [r7, #48]
    bne     0x08004a62
    mov     r12, r4
    ldr_lit r2, 0x08004b6c
    movs    r1, #87
    bhi     0x08004a68
    mov     r3, r12
    movs    r5, #142
    ldr_lit r0, 0x08004b64
    @ Takes 1 constant, mixes the values.
    ldr_lit r1, 0x08004b6c
    adds    r6, r0, r3
    bl      0x0801533c
    @ Updates the record at , uses its stack slots, mixes the values, 1 short forward branch.
    adds    r5, #220
    beq     0x08004a7c
    cmp     r4, #168
    str     r6, [sp, #20]
    lsls    r6, r7, #12
    adds    r3, r2, r7
    str     r0, [sp, #8]
    lsls    r2, r6, #13
    lsls    r0, r6, #8
    adds    r6, #34
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #60
    subs    r4, #5
    mov     r5, r12
    cmp     r3, #22
    ldr_lit r2, 0x08004b80
    cmp     r2, #34
    adds    r6, r7, r4
    lsls    r3, r3, #14
    lsls    r2, r1, #21
    str     r4, [sp, #20]
    adds    r2, #58
    adds    r1, r7, r4
    adds    r1, r6, #2
    movs    r6, #35
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r1, r8
    ldr     r3, [r7, #48]
    movs    r3, #245
    str     r7, [sp, #12]
    lsls    r3, r7, #7
    str     r6, [sp, #16]
    lsls    r6, r0, #25
    subs    r6, #113
    str     r3, [sp, #12]
    str     r3, [sp, #0]
    mov     r5, r9
    lsls    r3, r6, #6
    add     r10, r7
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #12]
    mov     r4, r12
    movs    r1, #247
    adds    r2, #80
    ldr_lit r0, 0x08004b88
    negs    r0, r7
    ldr     r5, [r7, #84]
    ldr     r1, [r7, #44]
    ldrh    r2, [r7, #4]
    adds    r5, r0, r6
    @ Takes 1 constant, updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #0]
    add     r6, r9
    adds    r5, r0, r0
    ldr_lit r6, 0x08004b68
    lsls    r5, r5, #30
    lsls    r6, r2, #6
    str     r4, [sp, #12]
    bl      0x0801533c
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    mov     r4, r8
    movs    r5, #204
    str     r7, [sp, #0]
    beq     0x08004af2
    ldr_lit r3, 0x08004b74
    lsls    r1, r0, #4
    ldr_lit r2, 0x08004b8c
    ldr     r6, [sp, #0]
    cmp     r0, #245
    lsls    r1, r2, #27
    mov     r9, r3
    bne     0x08004afe
    mov     r10, r5
    movs    r2, #141
    ldr     r4, [r7, #104]
    ands    r2, r6
    @ Takes 1 record address from the pool, takes 3 constants, reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr_lit r4, 0x08004b84
    ldr     r4, [r7, #88]
    asrs    r3, r1, #31
    movs    r1, #28
    mov     r5, r9
    ldr_lit r2, 0x08004b70
    adds    r1, r3, #0
    mov     r2, r9
    adds    r1, r4, r6
    ldr_lit r1, 0x08004b64
    str     r7, [sp, #24]
    negs    r4, r6
    ldr_lit r0, 0x08004b7c
    ldr     r6, [r1, #12]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [r7, #60]
    adds    r3, #187
    add     r10, r3
    adds    r0, r5, #0
    str     r4, [sp, #24]
    ldr_lit r4, 0x08004b78
    str     r5, [sp, #20]
    movs    r6, #53
    str     r3, [sp, #12]
    lsls    r5, r0, #28
    mov     r12, r2
    str     r6, [sp, #4]
    movs    r3, #0
    str     r1, [sp, #24]
    @ Reads and updates the record at r1, uses its stack slots, parks values in high registers, mixes the values.
    subs    r2, r0, r7
    mov     r10, r4
    lsls    r5, r2, #19
    movs    r0, #40
    ldr     r6, [r1, #112]
    orrs    r2, r1
    subs    r2, r7, r6
    mov     r10, r4
    adds    r2, #243
    str     r3, [sp, #28]
    movs    r2, #225
    adds    r6, r2, r6
    ldr     r6, [sp, #0]
    subs    r3, #224
    ldr_lit r1, 0x08004b90
    @ Reads the record at r7.
    ldr     r0, [r7, #100]
    cmp     r1, #0
    bne     0x08004b94
    @ Updates the record at , uses its stack slots.
    str     r6, [sp, #12]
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
    @ Parks values in high registers, mixes the values.
    mov     r4, r8
    mov     r6, r10
    mov     r12, r7
    orrs    r3, r7
    adds    r0, #207
    adds    r4, r7, r0
    movs    r4, #224
    movs    r6, #117
    subs    r2, #66
    adds    r4, r3, #0
    mov     r4, r12
    lsls    r5, r4, #3
    negs    r2, r2
    lsls    r6, r0, #28
    @ Takes 1 constant, updates the record at r7, parks values in high registers.
    add     r6, r9
    ldr_lit r0, 0x08004f60
    str     r6, [r7, #116]

    @ Two passes, counted in r5: the test at the top, the B at the bottom.
    at      0x08004bb8
    movs    r5, #2
    cmp     r5, #0
    ble     0x08004bf4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r3
    mov     r8, r3
    movs    r6, #168
    ldr     r3, [r7, #20]
    str     r0, [sp, #12]
    orrs    r4, r4
    lsls    r6, r5, #9
    str     r6, [sp, #8]
    mov     r12, r3
    ldrh    r6, [r7, #22]
    @ Updates the record at , uses its stack slots, mixes the values.
    adds    r4, r1, #1
    movs    r0, #52
    movs    r0, #155
    adds    r6, #213
    movs    r3, #6
    str     r2, [sp, #28]
    bl      0x0801533c
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values, 2 short forward branches.
    bne     0x08004be8
    ldr_lit r2, 0x08004f5c
    b       0x08004bee
    ands    r1, r2
    str     r0, [r7, #92]
    str     r0, [sp, #20]
    lsls    r0, r3, #5
    subs    r5, #1
    b       0x08004bba
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, r0, r4
    ldr     r1, [r7, #48]
    movs    r5, #198
    str     r6, [r7, #44]
    mov     r9, r4
    movs    r3, #206
    mov     r8, r3
    adds    r5, r4, #0
    ldr     r1, [r7, #24]
    str     r1, [sp, #28]
    ldr_lit r6, 0x08004f64
    lsls    r3, r3, #22
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    lsrs    r1, r4, #27
    movs    r5, #26
    str     r7, [sp, #12]
    cmp     r0, #124
    ldr     r5, [r7, #52]
    str     r0, [sp, #24]
    movs    r4, #38
    adds    r3, r6, #0
    str     r0, [r7, #4]

    @ Two passes, counted in r5, with a call each.
    at      0x08004c1e
    movs    r5, #2
    @ Updates the record at r7, mixes the values, 1 short forward branch.
    beq     0x08004c24
    ands    r0, r2
    str     r1, [r7, #80]
    movs    r0, #32
    lsls    r1, r1, #27
    adds    r4, r5, #0
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 record address from the pool, takes 2 constants, updates the record at r2, mixes the values.
    cmp     r2, #103
    ldr_lit r2, 0x08004f68
    str     r3, [r2, #56]
    ldr_lit r6, 0x08004f6c
    asrs    r3, r5, #12
    ldr_lit r6, 0x08004f60
    subs    r5, #1
    bne     0x08004c20
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    movs    r1, #22
    ldrsh   r3, [r7, r1]
    str     r2, [sp, #4]
    ble     0x08004c52
    ldr_lit r6, 0x08004f64
    str     r7, [sp, #12]
    adds    r2, r6, #0
    ldr     r0, [sp, #4]
    lsls    r6, r0, #11
    mov     r8, r6
    @ Takes 1 constant, updates the record at r7, mixes the values, 1 short forward branch.
    str     r1, [r7, #96]
    bne     0x08004c5c
    adds    r6, #231
    ldr_lit r0, 0x08004f5c

    @ Two passes, counted in r5, with a call each.
    at      0x08004c5e
    movs    r5, #2
    @ Takes 3 constants, reads the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r0, 0x08004f6c
    ldr     r4, [r7, #120]
    mov     r4, r9
    bge     0x08004c70
    cmp     r5, #202
    mov     r6, r8
    lsls    r0, r4, #4
    ldr_lit r3, 0x08004f58
    ldr_lit r4, 0x08004f70
    ldr     r4, [r7, #112]
    @ Takes 2 constants, parks values in high registers, mixes the values.
    mov     r8, r6
    adds    r1, r6, #0
    ldr_lit r3, 0x08004f74
    ldr_lit r4, 0x08004f68
    bl      0x0801533c
    @ Takes 1 constant, mixes the values.
    ands    r1, r6
    adds    r3, #148
    lsls    r2, r4, #17
    ldr_lit r4, 0x08004f5c
    movs    r0, #173
    adds    r2, r4, #0
    subs    r0, #251
    subs    r5, #1
    bgt     0x08004c60
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    movs    r6, #242
    movs    r6, #38
    ldrsb   r4, [r7, r6]
    bge     0x08004c9e
    ldr     r5, [r7, #108]
    mov     r8, r0
    str     r6, [r7, #12]
    movs    r4, #54
    movs    r5, #20
    ldrsh   r1, [r7, r5]
    str     r5, [sp, #8]
    adds    r0, r5, #0
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    movs    r2, #22
    lsls    r6, r0, #15
    ldr     r4, [r7, #76]
    str     r2, [sp, #0]

    @ The way out 1: straight to the epilogue.
    at      0x08004cb2
    ldr     r0, [sp, #32]
    cmp     r0, #1
    bne     0x08004cba
    b       0x080051fe
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r4, [sp, #28]
    adds    r4, r0, #0
    str     r4, [sp, #28]
    beq     0x08004cc6
    str     r6, [sp, #16]
    movs    r3, #50
    lsls    r6, r7, #24
    mov     r10, r6
    str     r2, [sp, #20]
    adds    r2, #175
    @ Takes 1 constant, updates the record at r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #44
    mov     r1, r12
    movs    r4, #60
    ldrsb   r0, [r7, r4]
    movs    r0, #32
    str     r2, [sp, #24]
    mov     r9, r3
    lsls    r0, r5, #8
    ldr_lit r5, 0x08004f58
    mov     r6, r8
    @ Reads and updates the records at r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r4, #0
    adds    r4, r7, #3
    adds    r4, r7, r7
    mov     r4, r12
    mov     r4, r12
    mov     r12, r7
    mov     r8, r6
    str     r5, [sp, #4]
    movs    r1, #60
    adds    r3, #133
    add     r12, r4
    adds    r1, #54
    ldr     r2, [r7, #56]
    lsls    r1, r1, #31
    negs    r2, r3
    ldr     r4, [r5, #112]
    movs    r1, #20
    str     r4, [sp, #20]
    ldr     r4, [sp, #28]
    str     r6, [sp, #24]
    @ Reads the records at r5/r7, mixes the values.
    muls    r2, r6, r2
    movs    r1, #12
    movs    r0, #133
    ldrh    r1, [r7, #4]
    movs    r6, #30
    movs    r6, #152
    movs    r6, #135
    ldr     r0, [r5, #60]
    adds    r0, r7, r2
    cmp     r5, #231
    @ Updates the record at r5, mixes the values.
    str     r5, [r5, #8]
    lsls    r6, r2, #8
    adds    r0, #227
    bl      0x080162f8
    @ Takes 2 constants.
    ldr_lit r1, 0x08004f60
    ldr_lit r6, 0x08004f70
    bl      0x080162f8
    @ Reads the record at r7.
    ldr     r1, [r7, #104]
    ldr     r5, [r7, #76]
    bl      0x080162f8
    @ Takes 1 constant, updates the record at r7.
    ldr_lit r0, 0x08004f68
    str     r1, [r7, #40]
    bl      0x080162f8
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    bgt     0x08004d48
    ldr     r0, [r7, #84]
    orrs    r4, r6
    movs    r4, #93
    str     r6, [sp, #20]
    str     r0, [r7, #4]
    mov     r12, r1
    adds    r2, r2, r0
    ldr     r6, [r7, #0]
    adds    r3, r0, #0
    str     r7, [sp, #4]
    ldr     r4, [r7, #8]
    orrs    r5, r7
    @ Mixes the values.
    adds    r4, #69
    adds    r2, r3, #3
    bl      0x0801533c
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 3 short forward branches.
    mov     r10, r6
    movs    r1, #84
    ldr     r4, [r7, #16]
    ble     0x08004d6e
    str     r3, [sp, #24]
    b       0x08004d72
    adds    r3, r1, #1
    mov     r10, r7
    bhi     0x08004d76
    movs    r3, #212
    @ Takes 1 constant, updates the record at r7, uses its stack slots, 2 short forward branches.
    bhi     0x08004d7a
    str     r1, [r7, #0]
    beq     0x08004d7e
    str     r5, [sp, #24]
    ldr_lit r4, 0x08004f74
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Updates the record at r7, uses its stack slots, mixes the values, 2 short forward branches.
    movs    r3, #225
    movs    r2, #4
    bge     0x08004d8e
    movs    r3, #163
    ble     0x08004d92
    cmp     r5, #43
    ands    r5, r1
    str     r0, [sp, #28]
    adds    r0, #212
    str     r2, [r7, #28]
    movs    r6, #38
    subs    r5, #242
    lsls    r0, r3, #27
    movs    r3, #172
    lsls    r1, r3, #18
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r0, r9
    lsls    r1, r4, #30
    asrs    r6, r7, #5
    str     r7, [r7, #124]
    ldr     r3, [r7, #88]
    adds    r2, r6, r7
    adds    r6, r3, r3
    movs    r0, #60
    str     r0, [sp, #4]
    mov     r3, r12
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r0, r4, #0
    movs    r2, #40
    movs    r2, #8
    negs    r1, r3
    ldr_lit r4, 0x08004f64
    lsls    r2, r0, #2
    movs    r3, #141
    movs    r1, #18
    lsls    r3, r1, #10
    str     r3, [sp, #4]
    ldr     r5, [r7, #8]
    str     r4, [sp, #20]
    ldr     r4, [r7, #120]
    ldr     r2, [sp, #28]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [sp, #12]
    adds    r2, r0, #0
    ldr     r5, [r7, #20]
    cmp     r2, #150
    str     r3, [sp, #24]
    str     r5, [r7, #8]
    ldr     r5, [r7, #112]
    cmp     r0, #140
    mov     r8, r5
    str     r0, [r7, #76]
    lsls    r2, r1, #20
    adds    r3, r2, #6
    @ Updates the record at r7.
    str     r4, [r7, #104]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates the record at r7, reads signed table entries, mixes the values.
    movs    r4, #26
    lsls    r5, r0, #14
    movs    r6, #75
    adds    r3, #232
    movs    r2, #14
    ldrsh   r0, [r7, r2]
    ands    r4, r7
    str     r5, [r7, #36]
    adds    r4, #62
    ldr     r1, [r7, #32]
    @ Takes 1 constant, parks values in high registers, mixes the values.
    adds    r2, #103
    add     r0, r9
    ldr_lit r5, 0x08004f6c
    bl      0x0801533c
    @ Takes 1 constant, updates the record at r7, reads signed table entries, mixes the values.
    lsls    r5, r4, #6
    lsls    r1, r1, #17
    muls    r2, r3, r2
    subs    r3, r5, r3
    ldr_lit r2, 0x08004f5c
    movs    r2, #38
    ldrsh   r5, [r7, r2]
    str     r3, [r7, #116]
    movs    r2, #34
    adds    r4, r6, r2
    @ Takes 1 record address from the pool, reads and updates the records at r3/r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r12, r4
    str     r4, [sp, #0]
    ldr_lit r3, 0x08004f70
    mov     r6, r10
    ldr     r6, [r3, #104]
    adds    r6, r5, #0
    ldr     r4, [r7, #64]
    movs    r5, #95
    lsls    r0, r7, #19
    lsls    r5, r0, #7
    lsls    r0, r5, #4
    lsls    r2, r7, #5
    @ Updates the record at , uses its stack slots.
    str     r4, [sp, #16]

    @ The way out 2: straight to the epilogue.
    at      0x08004e40
    ldr     r0, [sp, #32]
    cmp     r0, #2
    bne     0x08004e48
    b       0x080051fe
    @ Takes 1 record address from the pool, reads and updates the records at r5/r7, reads signed table entries, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    ldr_lit r5, 0x08004f68
    cmp     r4, #148
    movs    r3, #0
    ldrsh   r2, [r5, r3]
    beq     0x08004e56
    lsls    r3, r3, #10
    adds    r1, r7, #4
    str     r3, [sp, #28]
    ldr     r4, [r7, #72]
    adds    r5, #107
    mov     r6, r10
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r2
    adds    r5, r4, #0
    ldr     r5, [r7, #16]
    str     r1, [sp, #20]
    adds    r6, r7, r0
    lsls    r3, r6, #2
    cmp     r0, #178
    movs    r3, #56
    bl      0x0801533c
    @ Takes 1 constant, reads and updates the record at , uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    str     r6, [sp, #20]
    ldr     r0, [sp, #32]
    ble     0x08004e7c
    mov     r4, r10
    negs    r1, r1
    lsls    r4, r1, #4
    mov     r9, r5
    movs    r4, #55
    adds    r1, r0, r2
    ldr_lit r1, 0x08004f78
    @ Reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r3, r12
    str     r3, [r1, #32]
    ldr     r1, [sp, #12]
    movs    r3, #22
    str     r7, [sp, #4]
    ldr     r5, [r7, #108]
    ldr     r4, [r7, #76]
    lsls    r0, r4, #17
    str     r1, [sp, #16]
    lsls    r4, r1, #16
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    movs    r3, #56
    ldr     r2, [r7, #40]
    orrs    r3, r1
    str     r3, [r7, #104]
    mov     r2, r9
    movs    r1, #28
    mov     r10, r2
    mov     r3, r10
    ldr     r4, [r7, #60]
    adds    r4, #204
    @ Takes 1 constant, reads and updates the record at r7, mixes the values.
    str     r5, [r7, #12]
    subs    r6, #226
    movs    r3, #50
    str     r5, [r7, #16]
    ldr_lit r1, 0x08004f7c
    ldr     r4, [r7, #76]
    adds    r2, r6, r5
    bl      0x080162f8
    @ Reads signed table entries, mixes the values.
    movs    r0, #26
    ldrsh   r1, [r7, r0]
    bl      0x080162f8
    @ Mixes the values.
    adds    r1, r4, #0
    movs    r1, #213
    bl      0x080162f8
    @ Takes 1 constant, mixes the values.
    lsls    r6, r2, #2
    ldr_lit r2, 0x08004f6c
    bl      0x080162f8
    @ Takes 1 constant, updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #0]
    ldr_lit r4, 0x08004f58
    str     r0, [sp, #20]
    adds    r0, #148
    str     r7, [r7, #44]
    adds    r5, r0, r4
    movs    r2, #146
    movs    r3, #132
    cmp     r5, r3
    str     r6, [sp, #0]
    @ Reads the record at r4, parks values in high registers, mixes the values.
    mov     r3, r9
    mov     r9, r5
    ldr     r3, [r4, #88]
    ldr     r2, [r4, #80]
    movs    r6, #47
    adds    r6, r5, r7
    ldr     r5, [r4, #116]
    adds    r6, r0, #0
    lsls    r0, r3, #28
    movs    r0, #87
    movs    r3, #178
    mov     r2, r10
    @ Updates the record at , uses its stack slots, mixes the values.
    str     r6, [sp, #12]
    lsls    r1, r4, #29
    adds    r2, #119
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 2 constants, reads and updates the record at r7, uses its stack slots, mixes the values.
    movs    r1, #58
    ldr_lit r2, 0x08004f64
    ldr_lit r0, 0x08004f60
    ldr     r1, [r7, #124]
    adds    r5, r4, #0
    ldr     r4, [r7, #96]
    str     r4, [sp, #24]
    adds    r2, #12
    str     r2, [sp, #8]
    movs    r0, #4
    adds    r2, r4, r2
    str     r6, [r7, #124]
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, mixes the values, 1 short forward branch.
    ldr_lit r2, 0x08004f80
    ldr_lit r3, 0x08004f74
    bgt     0x08004f34
    str     r1, [sp, #12]
    movs    r4, #6
    ldr_lit r1, 0x08004f84
    @ Reads and updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    adds    r4, r1, #0
    orrs    r2, r4
    lsls    r3, r5, #26
    ldr     r4, [r7, #8]
    str     r1, [sp, #8]
    str     r3, [sp, #4]
    adds    r0, r4, r6
    adds    r2, #36
    movs    r6, #34
    ldrsh   r0, [r7, r6]
    @ Mixes the values.
    adds    r1, #165
    lsls    r6, r0, #2
    movs    r3, #54
    movs    r4, #221
    adds    r0, r5, r5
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
    movs    r2, #22
    orrs    r5, r5
    str     r6, [r7, #64]
    ldr     r5, [r7, #72]
    adds    r1, #75
    movs    r6, #54
    movs    r6, #6
    ldr     r3, [r7, #28]
    str     r4, [sp, #0]
    mov     r3, r9
    ldr_lit r0, 0x0800507c
    @ Takes 2 constants, mixes the values, 1 short forward branch.
    ldr_lit r3, 0x0800509c
    bne     0x08004fa4
    lsls    r6, r4, #17
    lsls    r2, r0, #23
    ldr_lit r5, 0x08005088
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    cmp     r1, #143
    adds    r6, #152
    lsls    r5, r6, #18
    beq     0x08004fbc
    str     r0, [sp, #12]
    ldr     r3, [r7, #64]
    movs    r1, #46
    mov     r9, r5

    @ Three passes, counted in r3.
    at      0x08004fbe
    movs    r3, #3
    @ Reads and updates the record at r7, uses its stack slots, mixes the values, 1 short forward branch.
    adds    r2, #173
    adds    r1, #134
    movs    r2, #24
    ble     0x08004fca
    ldr     r0, [r7, #8]
    str     r6, [sp, #16]
    movs    r0, #2
    subs    r3, #1
    bne     0x08004fc0
    @ Reads and updates the record at r7, reads signed table entries, parks values in high registers, mixes the values.
    lsls    r5, r2, #21
    ldrh    r4, [r7, #34]
    orrs    r3, r2
    str     r7, [r7, #0]
    movs    r0, #14
    movs    r6, #24
    ldrsh   r3, [r7, r6]
    ldr     r1, [r7, #28]
    add     r8, r0
    lsls    r4, r7, #13
    movs    r6, #6
    movs    r6, #44
    mov     r12, r4
    movs    r1, #149
    movs    r1, #50
    ldr     r6, [r7, #68]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    ldr_lit r0, 0x08005098
    str     r6, [r7, #84]
    ldr     r2, [r7, #120]
    movs    r4, #152
    str     r6, [sp, #4]

    @ The way out 3: straight to the epilogue.
    at      0x08004ffc
    ldr     r0, [sp, #32]
    cmp     r0, #3
    bne     0x08005004
    b       0x080051fe
    @ Takes 1 constant, reads and updates the record at r7, reads signed table entries, mixes the values.
    ldr     r3, [r7, #60]
    movs    r5, #54
    movs    r1, #46
    lsls    r6, r3, #5
    movs    r5, #106
    str     r6, [r7, #4]
    movs    r3, #0
    ldrsh   r6, [r7, r3]
    adds    r2, r3, #0
    ldr_lit r0, 0x08005090
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    mov     r5, r9
    cmp     r6, #43
    str     r4, [sp, #4]
    mov     r9, r6
    lsls    r0, r2, #31
    movs    r1, #140
    ldr     r6, [r7, #16]
    str     r0, [sp, #24]
    ands    r3, r7
    adds    r5, r4, r5
    ldr     r5, [r7, #124]
    @ Updates the record at r7, mixes the values.
    lsls    r5, r6, #28
    adds    r2, r1, r6
    adds    r6, r4, r6
    adds    r6, #57
    movs    r4, #237
    str     r5, [r7, #104]
    lsls    r5, r0, #26
    adds    r5, r1, #7
    lsls    r2, r0, #23
    cmp     r0, #0
    beq     0x080050a4
    @ Takes 1 constant, mixes the values.
    ldr_lit r1, 0x08005080
    movs    r4, #221
    cmp     r2, #0x60
    bgt     0x080050a4
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [r7, #116]
    add     r3, r9
    ldr_lit r1, 0x08005084
    ldr     r6, [sp, #4]
    ldr_lit r5, 0x08005094
    adds    r0, #68
    str     r2, [sp, #8]
    strh    r5, [r1, #20]
    ldr     r0, [r1, #80]
    bl      0x0801533c
    @ Takes 1 record address from the pool, takes 1 constant, reads the records at r0/r7, reads signed table entries, parks values in high registers, mixes the values.
    ldr_lit r0, 0x0800508c
    ldr     r1, [r7, #72]
    ldrh    r3, [r0, #12]
    movs    r2, #20
    ldrsh   r2, [r7, r2]
    mov     r12, r0
    ldr_lit r5, 0x0800507c
    lsls    r2, r1, #16
    ldr_lit r1, 0x080050a0
    @ Mixes the values, 1 short forward branch.
    bge     0x08005078
    lsls    r0, r3, #6
    subs    r2, #155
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
    @ Reads the record at r7, parks values in high registers, mixes the values, 1 short forward branch.
    ldr     r3, [r7, #56]
    mov     r9, r6
    ldr     r2, [r7, #20]
    bhi     0x080050b4
    adds    r2, r1, #0
    mov     r10, r7
    movs    r5, #36
    movs    r2, #145
    orrs    r1, r6
    mov     r9, r4
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #248
    ands    r3, r5
    adds    r4, r1, r5
    str     r3, [sp, #20]
    mov     r6, r8
    str     r5, [sp, #8]
    adds    r6, r7, r3
    movs    r1, #0
    adds    r1, r2, r4
    movs    r2, #90
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [r7, #56]
    orrs    r2, r6
    str     r6, [r7, #104]
    lsls    r0, r7, #27
    ldr     r6, [sp, #20]
    adds    r1, r6, #1
    mov     r2, r8
    movs    r0, #26
    lsls    r6, r1, #23
    mov     r9, r3
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #38
    str     r1, [sp, #8]
    ldr     r5, [r7, #28]
    str     r7, [sp, #20]
    str     r7, [sp, #8]
    ands    r2, r2
    movs    r3, #220
    str     r6, [r7, #0]
    adds    r5, #204
    mov     r10, r5
    ldr_lit r0, 0x08005210
    @ Takes 1 record address from the pool, reads and updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values, 1 short forward branch.
    beq     0x08005100
    movs    r3, #0
    cmp     r3, #14
    str     r4, [r7, #32]
    mov     r0, r12
    adds    r3, r7, #0
    mov     r4, r10
    str     r3, [sp, #0]
    str     r7, [r7, #48]
    ldr_lit r0, 0x08005230
    ldr     r2, [r0, #36]
    @ Reads the record at r7, mixes the values.
    ands    r6, r5
    lsls    r4, r7, #23
    ldr     r2, [r7, #32]
    adds    r6, #211
    adds    r3, r4, r3
    ands    r1, r4

    @ Two passes, counted up in r5; the epilogue follows.
    at      0x08005118
    movs    r5, #0
    @ Takes 1 constant, updates the record at r7, parks values in high registers, mixes the values.
    movs    r4, #50
    add     r10, r1
    adds    r4, r7, #0
    ldr_lit r1, 0x08005220
    adds    r2, #93
    str     r5, [r7, #84]
    movs    r0, #16
    lsls    r6, r7, #3
    adds    r6, r2, #0
    movs    r0, #18
    @ Takes 2 constants, parks values in high registers, mixes the values.
    mov     r6, r12
    adds    r6, #118
    add     r3, r9
    ldr_lit r2, 0x08005224
    ldr_lit r6, 0x08005210
    cmp     r2, #127
    cmp     r3, #213
    mov     r12, r6
    movs    r2, #60
    cmp     r0, #58
    @ Reads and updates the records at r1/r7.
    str     r0, [r1, #0]
    ldr     r3, [r7, #68]
    bl      0x080162f8
    @ Reads and updates the record at r7, mixes the values.
    movs    r4, #44
    cmp     r6, #197
    str     r3, [r7, #68]
    ldr     r4, [r7, #0]
    ands    r0, r3
    movs    r4, #224
    adds    r3, r1, #0
    ldr     r1, [r7, #16]
    adds    r4, r3, #0
    lsls    r4, r0, #18
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, mixes the values.
    ldr     r6, [r7, #64]
    movs    r1, #130
    str     r2, [sp, #16]
    movs    r0, #152
    lsls    r4, r7, #21
    ands    r6, r3
    ldr     r4, [r7, #28]
    ldr_lit r1, 0x0800522c
    orrs    r6, r2
    cmp     r6, #99
    movs    r0, #84
    ldr     r3, [r7, #0]
    str     r3, [sp, #0]
    bl      0x08005cf4
    @ Takes 1 constant, updates the record at r7, reads signed table entries, uses its stack slots, mixes the values.
    str     r1, [sp, #8]
    movs    r1, #24
    str     r7, [sp, #16]
    str     r0, [sp, #16]
    movs    r1, #38
    ldrsh   r2, [r7, r1]
    movs    r1, #2
    movs    r3, #108
    lsls    r4, r5, #23
    str     r7, [sp, #28]
    ldr_lit r0, 0x08005214
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldrh    r1, [r7, #30]
    ands    r1, r6
    lsls    r6, r4, #4
    add     r10, r0
    ldr     r1, [r7, #32]
    str     r7, [sp, #28]
    str     r6, [sp, #0]
    mov     r8, r7
    adds    r3, r5, r0
    mov     r6, r8
    @ Takes 1 constant, reads the record at r7, mixes the values.
    movs    r0, #4
    orrs    r4, r2
    ldr     r1, [r7, #64]
    movs    r1, #0
    movs    r1, #182
    ldr_lit r3, 0x0800521c
    movs    r4, #108
    adds    r4, #229
    movs    r1, #70
    cmp     r7, #94
    ldr     r6, [r7, #20]
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r2
    adds    r6, r2, r5
    orrs    r6, r3
    str     r0, [sp, #16]
    bl      0x0801533c
    @ Takes 2 constants, updates the record at , uses its stack slots, mixes the values, 1 short forward branch.
    movs    r6, #151
    bgt     0x080051ce
    ldr_lit r4, 0x08005218
    cmp     r6, #222
    str     r7, [sp, #24]
    lsls    r1, r2, #11
    ldr_lit r1, 0x08005228
    adds    r2, r2, r7
    lsls    r2, r0, #27
    ldr_lit r1, 0x08005234
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #224
    subs    r4, #43
    movs    r6, #26
    ldr     r4, [r7, #48]
    str     r1, [sp, #4]
    mov     r2, r9
    lsls    r3, r2, #13
    movs    r3, #235
    lsls    r1, r6, #22
    lsls    r6, r3, #1
    @ Reads the record at r7, mixes the values.
    adds    r1, #115
    ands    r2, r7
    ldr     r1, [r7, #52]
    movs    r2, #58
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
