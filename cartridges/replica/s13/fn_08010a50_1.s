@ The second large routine: a prologue, 27 sections and a tail, loop-free.
@
@ In: r0 the selector (kept in r7; the first section tests the copy in r6).
@ Every call runs through all 27 selectors in address order; a section whose
@ selector matches runs its body and then goes on with the next selector.
@ A call that matches no selector runs 179 instructions and calls nothing.
@ Out: r0 = r6 (the selector, unless a section of the fourth group set a
@ result in r6); r1-r3, r12 scratch; r4-r9 and sp kept. The tail calls the
@ routine at 0x0801604c when a section has left r8 non-zero.
@
@ Sections 2-12 share one shape: a selector of four values, a header, and
@ two or four stages; a stage's main path ends in a B over its literal pool
@ and its alternate path (taken by the stage's BGT), which lies right after
@ the pool. The bodies read and update records in this set's scratch area
@ (0x0201e000-0x0201efff: 32 records of 128 bytes, each literal word the
@ address of one). Every base register holds a record address loaded from
@ a literal pool (or a copy of one); the fields read are combined,
@ compared, used as offsets and call arguments, and stored back into the
@ records. r0-r3 carry values and record addresses, r8 and r9 keep them
@ across calls, r12 between calls; r6 and r7 (the selector) are read too.
@
@ The sections after them: a single one, three sibling sections that set
@ a result in r6, three that call the routines at 0x08014364, 0x0801238c
@ and 0x08014408, three that also divide through the interworking stub at
@ 0x08018e7c, three that call the routine at 0x080142ac, a single one with
@ the only BGE, and the last one, which calls 0x08016078 twice.

    .include "replica.inc"
    routine fn_08010a50_1
    .p2align 2


    @ Prologue: save r4-r9, r7 = r6 = the selector, r8 = 0.
    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    adds    r7, r0, #0
    adds    r6, r0, #0
    movs    r0, #0
    mov     r8, r0

    @ Section 1: two calls of the routine at 0x0800edf4 with halfwords of
    @ its record, and a guarded byte store.
    at      0x08010a60
    cmp     r6, #106
    bne     section2
    @ the section's record
    ldr_lit r3, 0x08010b64          @ a record
    strh    r7, [r3, #36]
    cmp     r7, #79
    blt     .L1
    adds    r0, r3, #0
    subs    r1, r0, #7
    adds    r0, r6, r1
.L1:
    lsls    r1, r0, #5
    adds    r2, r3, #0
    str     r2, [r3, #68]
    strb    r1, [r3, #0]
    movs    r3, #77
    ldrb    r2, [r2, #14]
    ldr_lit r1, 0x08010b68
    strb    r3, [r1, #2]
    ldrb    r0, [r1, #7]
    str     r2, [r1, #124]
    movs    r2, #166
    strb    r2, [r1, #19]
    mov     r8, r1
    adds    r2, r0, #0
    movs    r0, #64
    strb    r6, [r1, #28]
    orrs    r0, r7
    cmp     r0, #249
    ble     .L2
    adds    r2, r1, r7
    mov     r1, r8
.L2:
    ldr_lit r0, 0x08010b6c
    at      0x08010a9e
    cmp     r6, r0
    blt     s1_store_done
    strb    r2, [r1, #3]
s1_store_done:
    ldr_lit r2, 0x08010b70
    strb    r6, [r2, #13]
    ldr_lit r2, 0x08010b74
    ldr_lit r0, 0x08010b78
    ldr_lit r4, 0x08010b78          @ a record
    movs    r2, #0
    movs    r5, #2
    mov     r9, r0
    at      0x08010ab4
    ldrsh   r0, [r4, r2]
    ldrsh   r1, [r4, r5]
    at      0x08010ab8
    bl      0x0800edf4              @ with r0, r1 = its first two halfwords
    ldr_lit r2, 0x08010b78
    ldr     r1, [r2, #52]
    cmp     r6, #89
    ble     .L3
    mov     r0, r9
    ldrb    r1, [r0, #30]
.L3:
    lsls    r0, r6, #2
    subs    r2, r0, #1
    ands    r2, r1
    subs    r2, #192
    ldr_lit r1, 0x08010b78
    mov     r8, r1
    ldr_lit r0, 0x08010b78
    mov     r3, r8
    mov     r8, r2
    str     r3, [r0, #0]
    movs    r2, #4
    at      0x08010ade
    ldrsh   r0, [r4, r2]
    ldrsh   r1, [r4, r5]
    at      0x08010ae2
    bl      0x0800edf4              @ with its third and second halfwords
    at      0x08010ae6
section2:

    @ Section 2: 2 stages.
    cmp     r7, #178
    beq     s2_body
    cmp     r7, #231
    beq     s2_body
    cmp     r7, #38
    beq     s2_body
    cmp     r7, #33
    beq     s2_body
    b       section3
s2_body:
    @ header: the section's record
    ldr_lit r2, 0x08010b78
    cmp     r6, #17
    beq     .L4
    strb    r6, [r2, #21]
    strh    r6, [r2, #26]
.L4:
    lsls    r0, r7, #2
    mov     r9, r0
    str     r0, [r2, #32]
    ldrb    r1, [r2, #25]
    ldr_lit r0, 0x08010b78
    subs    r1, #188
    ldr_lit r2, 0x08010b78
    movs    r3, #5
    strb    r3, [r0, #18]
    @ stage 1: main path
    ldr_lit r0, 0x08010b78
    ldr     r0, [r0, #72]
    movs    r3, #115
    cmp     r0, #62
    bne     .L5
    mov     r8, r1
    ldrb    r3, [r2, #19]
.L5:
    cmp     r3, #218
    bne     .L6
    mov     r8, r3
    movs    r3, #86
.L6:
    cmp     r3, #55
    beq     .L7
    ldr_lit r3, 0x08010b78
    strb    r6, [r3, #26]
    movs    r3, #50
.L7:
    movs    r0, #123
    movs    r0, #141
    subs    r3, #5
    subs    r3, #229
    ldrb    r3, [r2, #3]
    ldrb    r0, [r2, #31]
    movs    r1, #147
    ldr     r3, [r2, #104]
    cmp     r7, #236
    bne     .L8
    lsls    r1, r0, #5
    mov     r3, r9
.L8:
    lsls    r3, r3, #7
    cmp     r1, #166
    bne     .L9
    cmp     r3, #254
    bne     .L10
.L9:
    ldrb    r3, [r2, #13]
    ldr     r1, [r2, #64]
.L10:
    adds    r0, r2, #0
    adds    r2, r7, #0
    cmp     r1, #16
    bgt     s2_alt1                 @ the alternate path
    b       s2_main2
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
s2_alt1:
    @ stage 1: alternate path
    ldr_lit r3, 0x08010be0          @ a record
    movs    r1, #204
    movs    r0, #195
    lsls    r2, r0, #5
    strh    r2, [r3, #32]
    ldr_lit r2, 0x08010be4
    ldr_lit r1, 0x08010be8
    movs    r3, #126
    movs    r2, #20
    ldrsh   r2, [r1, r2]
    ldr_lit r0, 0x08010bec
s2_main2:
    @ stage 2: main path
    ldr_lit r1, 0x08010bec
    adds    r2, r2, r3
    strh    r2, [r0, #54]
    movs    r0, #96
    strb    r0, [r1, #28]
    ldr     r2, [r1, #68]
    adds    r3, r2, #0
    ldr     r0, [r1, #40]
    movs    r2, #198
    cmp     r3, r0
    beq     .L11
    subs    r2, r1, #4
    ldr_lit r1, 0x08010bec
    movs    r0, #143
.L11:
    adds    r3, r1, #0
    cmp     r0, #105
    blt     .L12
    strh    r3, [r3, #62]
    movs    r1, #137
.L12:
    ldr     r0, [r3, #44]
    cmp     r0, #217
    blt     .L13
    mov     r8, r0
    movs    r1, #82
.L13:
    ldr     r0, [r3, #96]
    ands    r1, r3
    cmp     r7, #99
    beq     .L14
    ldr     r1, [r3, #120]
    ands    r3, r2
    movs    r2, #192
.L14:
    cmp     r7, #89
    ble     .L15
    ldr_lit r3, 0x08010bec
    ldr     r2, [r3, #8]
.L15:
    cmp     r0, #32
    bgt     s2_alt2                 @ the alternate path
    b       section3
    .hword  0x46c0
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s2_alt2:
    @ stage 2: alternate path
    ldr_lit r3, 0x08010c84          @ a record
    movs    r0, #34
    ldrsh   r0, [r3, r0]
    strb    r0, [r3, #18]
    ldr_lit r3, 0x08010c88
    ldr_lit r0, 0x08010c8c
    str     r3, [r0, #36]
    movs    r0, #137
    ldr_lit r3, 0x08010c90
    lsls    r2, r0, #2
    movs    r1, #32
    at      0x08010c06
section3:

    @ Section 3: 2 stages.
    cmp     r7, #3
    beq     s3_body
    cmp     r7, #113
    beq     s3_body
    cmp     r7, #232
    beq     s3_body
    cmp     r7, #104
    beq     s3_body
    b       section4
s3_body:
    @ header: the section's record
    ldr_lit r3, 0x08010c94          @ a record
    mov     r2, r8
    mov     r1, r8
    orrs    r1, r2
    ldrb    r0, [r3, #7]
    cmp     r1, #222
    beq     .L16
    ldr_lit r3, 0x08010c94
    movs    r0, #227
.L16:
    mov     r1, r8
    strb    r1, [r3, #10]
    ldr_lit r1, 0x08010c94
    movs    r3, #79
    lsls    r3, r3, #5
    @ stage 1: main path
    ldr_lit r2, 0x08010c94
    adds    r0, r1, r0
    str     r0, [r1, #76]
    cmp     r7, #233
    bne     .L17
    strb    r6, [r1, #13]
    adds    r0, r0, r2
.L17:
    mov     r9, r1
    cmp     r7, #220
    blt     .L18
    ldr     r3, [r2, #96]
    ldr     r0, [r2, #92]
.L18:
    cmp     r0, r1
    beq     .L19
    adds    r0, #100
    movs    r3, #73
.L19:
    cmp     r0, #28
    ble     .L20
    str     r1, [r1, #0]
    strb    r3, [r1, #12]
    movs    r3, #63
.L20:
    ldr     r0, [r1, #92]
    cmp     r3, #243
    bne     .L21
    mov     r2, r9
    movs    r0, #152
    mov     r1, r9
.L21:
    movs    r3, #45
    ldr     r1, [r1, #20]
    cmp     r1, #187
    ble     .L22
    ldr_lit r0, 0x08010c94
    ldr     r3, [r2, #80]
.L22:
    mov     r8, r0
    ldr_lit r0, 0x08010c94
    mov     r9, r0
    movs    r0, #224
    cmp     r3, #16
    bgt     s3_alt1                 @ the alternate path
    b       s3_main2
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
s3_alt1:
    @ stage 1: alternate path
    ldr_lit r3, 0x08010cfc          @ a record
    ldr_lit r2, 0x08010d00
    ldr_lit r1, 0x08010d04
    lsls    r0, r0, #6
    adds    r1, #55
    mov     r8, r0
    str     r1, [r2, #96]
    movs    r2, #66
    strb    r2, [r3, #25]
    ldr_lit r0, 0x08010d08
    mov     r9, r0
s3_main2:
    @ stage 2: main path
    ldr_lit r2, 0x08010d08
    movs    r1, #77
    ldr_lit r3, 0x08010d08
    movs    r0, #126
    ldr     r3, [r3, #8]
    adds    r0, r0, r6
    cmp     r3, #132
    bne     .L23
    cmp     r0, r2
    blt     .L24
.L23:
    str     r1, [r2, #8]
    ldr     r3, [r2, #0]
.L24:
    ldr     r0, [r2, #116]
    ldr     r1, [r2, #32]
    mov     r12, r1
    movs    r1, #159
    cmp     r0, #209
    ble     .L25
    adds    r1, r1, r7
    cmp     r1, r0
    beq     .L26
.L25:
    orrs    r1, r3
    ldrb    r0, [r2, #17]
    movs    r3, #111
.L26:
    str     r0, [r2, #20]
    lsls    r3, r3, #3
    lsls    r2, r1, #4
    mov     r1, r9
    movs    r0, #233
    cmp     r2, #112
    bne     .L27
    ldrb    r0, [r1, #4]
    adds    r1, r3, #0
.L27:
    ldr_lit r3, 0x08010d08
    ldr     r2, [r3, #28]
    cmp     r6, #32
    bgt     s3_alt2                 @ the alternate path
    b       section4
    .hword  0x46c0
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
s3_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x08010da0
    ldr_lit r2, 0x08010da4
    subs    r3, r1, r0
    ldr_lit r0, 0x08010da8
    mov     r1, r12
    lsls    r1, r1, #6
    str     r3, [r2, #60]
    movs    r2, #252
    movs    r3, #45
    strb    r2, [r0, #27]
    ldr_lit r2, 0x08010dac
    at      0x08010d22
section4:

    @ Section 4: 2 stages.
    cmp     r7, #254
    beq     s4_body
    cmp     r7, #255
    beq     s4_body
    cmp     r7, #28
    beq     s4_body
    cmp     r7, #193
    beq     s4_body
    b       section5
s4_body:
    @ header: the section's record
    ldr_lit r1, 0x08010db0
    ldr     r3, [r1, #88]
    adds    r3, #16
    movs    r0, #84
    strb    r0, [r1, #9]
    ldr     r2, [r1, #68]
    ldr_lit r0, 0x08010db0
    cmp     r2, #111
    blt     .L28
    mov     r1, r8
    ands    r3, r2
.L28:
    orrs    r3, r1
    mov     r8, r0
    ldr_lit r2, 0x08010db0
    @ stage 1: main path
    ldr_lit r1, 0x08010db0
    ands    r2, r3
    cmp     r3, #82
    bne     .L29
    movs    r2, #30
    ldrsh   r1, [r1, r2]
    mov     r8, r0
.L29:
    cmp     r3, #195
    beq     .L30
    movs    r1, #236
    adds    r2, r0, #0
.L30:
    mov     r3, r8
    lsls    r0, r1, #2
    movs    r1, #62
    ldrsh   r1, [r3, r1]
    ands    r1, r2
    cmp     r1, #118
    bne     .L31
    subs    r0, #108
    cmp     r0, #204
    bne     .L32
.L31:
    subs    r1, #109
    ands    r1, r3
.L32:
    movs    r2, #58
    ldrsh   r3, [r3, r2]
    ldr_lit r0, 0x08010db0
    ldrb    r2, [r0, #1]
    cmp     r6, #237
    bne     .L33
    ldr_lit r3, 0x08010db0
    ldrb    r3, [r3, #23]
    strh    r2, [r0, #60]
.L33:
    cmp     r1, #146
    bne     .L34
    movs    r2, #141
    adds    r3, r0, #0
.L34:
    ldr     r1, [r0, #36]
    cmp     r3, #16
    bgt     s4_alt1                 @ the alternate path
    b       s4_main2
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
    .word   0x0201eb80              @ a record
s4_alt1:
    @ stage 1: alternate path
    ldr_lit r2, 0x08010e18
    adds    r0, r3, #0
    str     r0, [r2, #20]
    movs    r1, #149
    ldr_lit r0, 0x08010e1c
    ldr_lit r2, 0x08010e20
    movs    r3, #61
    subs    r3, #177
    ands    r0, r6
    strb    r0, [r2, #7]
    ldr_lit r2, 0x08010e24
s4_main2:
    @ stage 2: main path
    ldr_lit r0, 0x08010e24
    cmp     r6, #36
    bne     .L35
    strb    r0, [r0, #2]
    cmp     r2, #40
    beq     .L36
.L35:
    str     r2, [r0, #72]
    ldr     r2, [r0, #68]
.L36:
    ands    r1, r2
    cmp     r3, #216
    bne     .L37
    adds    r3, r0, #0
    ldr_lit r1, 0x08010e24
.L37:
    mov     r2, r8
    cmp     r1, #248
    beq     .L38
    cmp     r3, #59
    bne     .L39
.L38:
    ldr_lit r0, 0x08010e24
    mov     r8, r1
.L39:
    movs    r1, #63
    movs    r1, #62
    ldrsh   r1, [r0, r1]
    ldr     r1, [r0, #120]
    ldr     r2, [r2, #32]
    ands    r2, r1
    ldr     r1, [r0, #112]
    ldr     r0, [r0, #12]
    adds    r3, r0, #0
    movs    r0, #104
    adds    r1, r2, r1
    subs    r2, r3, #4
    movs    r3, #243
    mov     r9, r1
    mov     r1, r9
    cmp     r1, #32
    bgt     s4_alt2                 @ the alternate path
    b       section5
    .hword  0x46c0
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
    .word   0x0201ed80              @ a record
s4_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x08010ebc
    strb    r0, [r1, #24]
    ldr_lit r1, 0x08010ec0
    ands    r1, r2
    ldr_lit r0, 0x08010ec4
    movs    r2, #193
    adds    r2, #56
    adds    r2, r2, r6
    str     r2, [r0, #84]
    ldr_lit r2, 0x08010ec8
    movs    r3, #37
    at      0x08010e3e
section5:

    @ Section 5: 2 stages.
    cmp     r7, #26
    beq     s5_body
    cmp     r7, #218
    beq     s5_body
    cmp     r7, #121
    beq     s5_body
    cmp     r7, #191
    beq     s5_body
    b       section6
s5_body:
    @ header: the section's record
    ldr_lit r2, 0x08010ecc
    mov     r8, r2
    ldr_lit r3, 0x08010ecc
    str     r3, [r3, #84]
    movs    r0, #81
    strh    r0, [r3, #54]
    strb    r7, [r3, #3]
    movs    r3, #34
    ldr_lit r2, 0x08010ecc
    mov     r1, r8
    cmp     r6, #236
    bne     .L40
    mov     r3, r8
    adds    r3, #7
.L40:
    @ stage 1: main path
    ldr_lit r0, 0x08010ecc
    cmp     r6, #179
    beq     .L41
    str     r1, [r2, #64]
    movs    r3, #98
    ldr     r2, [r2, #60]
.L41:
    adds    r1, r6, r2
    strh    r3, [r0, #34]
    mov     r3, r8
    cmp     r7, #106
    beq     .L42
    cmp     r6, #31
    beq     .L43
.L42:
    cmp     r6, r7
    blt     .L44
.L43:
    mov     r1, r8
    lsls    r0, r3, #4
    lsls    r1, r1, #7
.L44:
    mov     r9, r3
    ldr_lit r3, 0x08010ecc
    ldr     r2, [r3, #48]
    cmp     r2, #52
    bne     .L45
    adds    r2, #111
    ldr_lit r1, 0x08010ecc
    movs    r0, #6
    ldrsh   r0, [r1, r0]
.L45:
    str     r3, [r3, #8]
    ands    r2, r1
    movs    r1, #190
    strb    r1, [r3, #6]
    movs    r1, #2
    ands    r2, r6
    cmp     r0, #62
    bne     .L46
    subs    r2, #252
    strb    r1, [r3, #1]
.L46:
    cmp     r2, #16
    bgt     s5_alt1                 @ the alternate path
    b       s5_main2
    .word   0x0201ee00              @ a record
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
s5_alt1:
    @ stage 1: alternate path
    ldr_lit r3, 0x08010f34          @ a record
    movs    r1, #92
    ldrh    r3, [r3, #44]
    ands    r2, r1
    ands    r3, r0
    adds    r0, r2, r3
    ldr_lit r3, 0x08010f38
    mov     r8, r1
    ldr_lit r2, 0x08010f3c
    strh    r0, [r2, #36]
    ldr_lit r0, 0x08010f40
s5_main2:
    @ stage 2: main path
    ldr_lit r2, 0x08010f40
    mov     r1, r8
    cmp     r7, #31
    beq     .L47
    movs    r0, #34
    ldrsh   r0, [r3, r0]
.L47:
    subs    r1, #189
    strh    r1, [r2, #4]
    mov     r2, r8
    mov     r1, r9
    mov     r3, r9
    strh    r2, [r3, #54]
    mov     r2, r9
    cmp     r0, #58
    bne     .L48
    str     r6, [r3, #96]
    movs    r2, #12
    ldrsh   r2, [r3, r2]
.L48:
    cmp     r7, #74
    blt     .L49
    cmp     r6, #4
    bne     .L50
.L49:
    mov     r8, r2
    cmp     r7, #100
    bne     .L51
.L50:
    mov     r8, r3
    mov     r3, r9
.L51:
    eors    r2, r3
    lsls    r3, r6, #4
    strb    r2, [r1, #25]
    lsls    r3, r3, #5
    movs    r2, #45
    ldr_lit r1, 0x08010f40
    ldr_lit r0, 0x08010f40
    ldr     r1, [r1, #36]
    cmp     r3, #32
    bgt     s5_alt2                 @ the alternate path
    b       section6
    .hword  0x46c0
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
s5_alt2:
    @ stage 2: alternate path
    ldr_lit r2, 0x08010fd8
    strb    r0, [r2, #14]
    ldr_lit r1, 0x08010fdc
    ldr     r3, [r1, #92]
    str     r3, [r1, #12]
    movs    r3, #77
    strb    r1, [r1, #8]
    ldr_lit r1, 0x08010fe0
    ldr_lit r2, 0x08010fe4
    movs    r0, #252
    ands    r1, r0
    at      0x08010f5a
section6:

    @ Section 6: 2 stages.
    cmp     r7, #216
    beq     s6_body
    cmp     r7, #186
    beq     s6_body
    cmp     r7, #87
    beq     s6_body
    cmp     r7, #123
    beq     s6_body
    b       section7
s6_body:
    @ header: the section's record
    ldr_lit r0, 0x08010fe8
    movs    r1, #23
    subs    r1, #203
    movs    r2, #138
    cmp     r1, r7
    bne     .L52
    mov     r2, r8
    ands    r2, r0
.L52:
    strb    r2, [r0, #29]
    ldr_lit r2, 0x08010fe8
    ldr_lit r1, 0x08010fe8
    ldr     r1, [r1, #28]
    strh    r1, [r2, #12]
    movs    r1, #243
    @ stage 1: main path
    ldr_lit r2, 0x08010fe8
    lsls    r1, r1, #6
    ldr     r3, [r0, #8]
    movs    r0, #163
    mov     r8, r1
    ldr     r1, [r2, #92]
    mov     r12, r0
    adds    r0, r2, #0
    ldrb    r0, [r0, #9]
    cmp     r1, #23
    beq     .L53
    movs    r0, #227
    ldr     r1, [r2, #64]
    adds    r3, r1, #0
.L53:
    subs    r0, #222
    mov     r9, r3
    ldr_lit r3, 0x08010fe8
    mov     r1, r9
    lsls    r0, r0, #3
    cmp     r1, #72
    bne     .L54
    cmp     r7, #58
    blt     .L55
.L54:
    cmp     r7, r3
    beq     .L56
.L55:
    cmp     r6, #106
    bne     .L57
    ldrb    r0, [r3, #31]
.L56:
    cmp     r0, #177
    blt     .L58
.L57:
    adds    r3, r2, #0
    movs    r2, #213
.L58:
    adds    r2, #136
    movs    r0, #14
    ldrsh   r3, [r3, r0]
    mov     r1, r9
    ldr_lit r0, 0x08010fe8
    cmp     r3, #16
    bgt     s6_alt1                 @ the alternate path
    b       s6_main2
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s6_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08011050
    ldr_lit r2, 0x08011054
    ldr_lit r3, 0x08011058
    subs    r2, #191
    ands    r2, r3
    ldr     r3, [r1, #24]
    adds    r2, r3, r2
    ldr_lit r3, 0x0801105c
    eors    r3, r2
    lsls    r2, r3, #4
    ldr     r1, [r0, #100]
s6_main2:
    @ stage 2: main path
    ldr_lit r3, 0x0801105c          @ a record
    movs    r0, #14
    cmp     r6, #24
    bne     .L59
    ldr_lit r0, 0x0801105c
    ldr_lit r2, 0x0801105c
.L59:
    mov     r9, r1
    ands    r2, r0
    movs    r1, #15
    movs    r0, #240
    strb    r1, [r3, #15]
    cmp     r7, #241
    beq     .L60
    cmp     r2, #41
    bne     .L61
.L60:
    subs    r0, #197
    strh    r0, [r3, #54]
    mov     r2, r9
.L61:
    str     r2, [r3, #100]
    ldr     r2, [r3, #124]
    ldr     r0, [r3, #124]
    orrs    r0, r7
    lsls    r1, r2, #1
    adds    r2, r3, #0
    cmp     r1, #23
    bne     .L62
    movs    r1, #119
    adds    r1, r1, r0
.L62:
    cmp     r7, r2
    ble     .L63
    str     r2, [r2, #48]
    ldr     r1, [r2, #64]
.L63:
    ldr     r3, [r2, #116]
    strb    r1, [r2, #22]
    subs    r1, r2, r6
    cmp     r3, #32
    bgt     s6_alt2                 @ the alternate path
    b       section7
    .hword  0x46c0
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
s6_alt2:
    @ stage 2: alternate path
    ldr_lit r0, 0x080110f4
    movs    r3, #175
    ldr_lit r1, 0x080110f8
    ldrb    r0, [r0, #13]
    ands    r1, r0
    ldr_lit r2, 0x080110fc
    mov     r0, r12
    ands    r1, r7
    ands    r1, r0
    strb    r1, [r2, #8]
    ldr_lit r1, 0x08011100
    at      0x08011076
section7:

    @ Section 7: 4 stages.
    cmp     r7, #134
    beq     s7_body
    cmp     r7, #65
    beq     s7_body
    cmp     r7, #163
    beq     s7_body
    cmp     r7, #131
    beq     s7_body
    b       section8
s7_body:
    @ header: the section's record
    ldr_lit r1, 0x08011104
    ldr_lit r2, 0x08011104
    mov     r8, r2
    movs    r2, #18
    ldrsh   r2, [r1, r2]
    mov     r1, r8
    cmp     r7, #58
    bne     .L64
    movs    r2, #167
    mov     r1, r8
.L64:
    ldrb    r1, [r1, #31]
    ldr_lit r3, 0x08011104
    mov     r12, r1
    movs    r1, #236
    @ stage 1: main path
    ldr_lit r0, 0x08011104
    cmp     r7, #8
    bne     .L65
    subs    r2, r3, r1
    ands    r0, r6
.L65:
    lsls    r1, r6, #5
    ldr_lit r3, 0x08011104
    cmp     r6, #0
    beq     .L66
    mov     r8, r0
    ldr     r1, [r3, #32]
.L66:
    cmp     r2, #131
    bne     .L67
    ldrb    r1, [r3, #24]
    mov     r3, r8
    subs    r1, #117
.L67:
    mov     r0, r12
    orrs    r3, r1
    orrs    r1, r0
    mov     r9, r2
    ldr_lit r0, 0x08011104
    ldrb    r2, [r0, #29]
    cmp     r1, #128
    bne     .L68
    movs    r2, #142
    strb    r3, [r0, #7]
.L68:
    movs    r1, #100
    cmp     r6, #82
    bne     .L69
    ldr     r1, [r0, #32]
    str     r7, [r0, #4]
.L69:
    movs    r3, #203
    cmp     r1, #27
    blt     .L70
    ldrb    r3, [r0, #12]
    movs    r1, #0
    ldrsh   r2, [r0, r1]
.L70:
    cmp     r3, #16
    bgt     s7_alt1                 @ the alternate path
    b       s7_main2
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
s7_alt1:
    @ stage 1: alternate path
    ldr_lit r2, 0x0801116c
    ldrb    r0, [r0, #24]
    mov     r9, r2
    subs    r0, #104
    subs    r0, #57
    strh    r0, [r2, #32]
    ldr_lit r3, 0x08011170
    ldr_lit r2, 0x08011174
    ldr_lit r0, 0x08011178
    ldr     r2, [r2, #60]
    ands    r2, r3
s7_main2:
    @ stage 2: main path
    ldr_lit r3, 0x08011178          @ a record
    ldr     r0, [r0, #12]
    lsls    r1, r0, #6
    movs    r0, #194
    cmp     r1, #211
    ble     .L71
    movs    r1, #46
    ldrsh   r2, [r3, r1]
.L71:
    subs    r1, r0, #6
    subs    r2, r1, r2
    ands    r2, r3
    mov     r0, r8
    mov     r12, r0
    lsls    r2, r2, #3
    movs    r0, #199
    adds    r1, r2, #0
    ldr     r2, [r3, #68]
    cmp     r2, #142
    bne     .L72
    strh    r0, [r3, #24]
    ldr     r1, [r3, #100]
    movs    r2, #248
.L72:
    cmp     r2, #44
    beq     .L73
    cmp     r1, #50
    blt     .L74
.L73:
    cmp     r7, #26
    bne     .L75
.L74:
    ldr_lit r3, 0x08011178
    subs    r1, r6, #1
.L75:
    lsls    r1, r1, #1
    ldr     r2, [r3, #48]
    ldr     r0, [r3, #120]
    ldr_lit r3, 0x08011178
    mov     r8, r1
    cmp     r0, #32
    bgt     s7_alt2                 @ the alternate path
    b       s7_main3
    .hword  0x46c0
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
s7_alt2:
    @ stage 2: alternate path
    ldr_lit r3, 0x080111e0          @ a record
    mov     r2, r12
    mov     r9, r2
    ands    r2, r3
    ldr_lit r0, 0x080111e4
    ldr_lit r3, 0x080111e8
    ldr_lit r1, 0x080111ec
    mov     r8, r2
    orrs    r3, r0
    movs    r2, #12
    ldrsh   r2, [r1, r2]
s7_main3:
    @ stage 3: main path
    ldr_lit r1, 0x080111ec
    adds    r0, r2, #0
    cmp     r0, #102
    bne     .L76
    adds    r2, r1, #0
    ldrb    r3, [r1, #9]
    adds    r0, r7, r1
.L76:
    str     r0, [r1, #112]
    lsls    r2, r2, #4
    adds    r2, r2, r2
    orrs    r2, r3
    ldr     r0, [r1, #60]
    cmp     r2, r1
    beq     .L77
    strb    r0, [r1, #6]
    movs    r0, #178
.L77:
    strb    r0, [r1, #26]
    movs    r2, #255
    movs    r3, #93
    ldr     r0, [r1, #40]
    cmp     r0, #112
    blt     .L78
    mov     r8, r3
    ldr_lit r3, 0x080111ec
.L78:
    subs    r2, #150
    ldrh    r0, [r1, #6]
    mov     r12, r1
    cmp     r0, #41
    bne     .L79
    ldr_lit r1, 0x080111ec
    cmp     r0, #36
    blt     .L80
.L79:
    mov     r8, r1
    movs    r3, #4
    ldrsh   r3, [r1, r3]
.L80:
    cmp     r0, #48
    bgt     s7_alt3                 @ the alternate path
    b       s7_main4
    .hword  0x46c0
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
s7_alt3:
    @ stage 3: alternate path
    ldr_lit r0, 0x08011254
    orrs    r2, r3
    movs    r1, #120
    ldr     r3, [r0, #56]
    ldr     r3, [r0, #104]
    ldr_lit r2, 0x08011258
    ldr_lit r1, 0x0801125c
    str     r3, [r1, #104]
    movs    r2, #48
    movs    r0, #108
    ldr_lit r1, 0x08011260
s7_main4:
    @ stage 4: main path
    ldr_lit r3, 0x08011260          @ a record
    ands    r1, r0
    cmp     r1, #139
    bne     .L81
    cmp     r1, r2
    beq     .L82
    ldrb    r1, [r3, #23]
.L81:
    ldr     r2, [r3, #48]
.L82:
    movs    r0, #234
    movs    r1, #17
    ldr     r0, [r3, #104]
    movs    r3, #77
    ldr_lit r2, 0x08011260
    cmp     r3, r7
    bne     .L83
    str     r0, [r2, #108]
    mov     r2, r12
    ldr_lit r1, 0x08011260
.L83:
    cmp     r6, #54
    bne     .L84
    mov     r1, r9
    ldrb    r0, [r2, #22]
.L84:
    ands    r0, r1
    movs    r3, #73
    cmp     r0, #87
    blt     .L85
    movs    r0, #107
    ldr     r3, [r2, #52]
.L85:
    movs    r1, #197
    movs    r3, #10
    ldrsh   r3, [r2, r3]
    movs    r2, #96
    subs    r0, r3, #5
    movs    r3, #245
    movs    r1, #213
    cmp     r0, #64
    bgt     s7_alt4                 @ the alternate path
    b       section8
    .hword  0x46c0
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
s7_alt4:
    @ stage 4: alternate path
    ldr_lit r3, 0x080112f8          @ a record
    str     r0, [r3, #60]
    movs    r1, #12
    ldrb    r0, [r3, #8]
    adds    r1, r1, r0
    ldr_lit r3, 0x080112fc
    lsls    r0, r3, #5
    ldr_lit r2, 0x08011300
    ldr     r3, [r2, #100]
    ldr_lit r2, 0x08011304
    adds    r2, r0, r2
    at      0x0801127a
section8:

    @ Section 8: 4 stages.
    cmp     r7, #67
    beq     s8_body
    cmp     r7, #29
    beq     s8_body
    cmp     r7, #101
    beq     s8_body
    cmp     r7, #45
    beq     s8_body
    b       section9
s8_body:
    @ header: the section's record
    ldr_lit r2, 0x08011308
    ldr_lit r1, 0x08011308
    ldr_lit r0, 0x08011308
    cmp     r7, #77
    blt     .L86
    adds    r3, r1, r6
    adds    r1, r3, r2
    mov     r8, r1
.L86:
    movs    r1, #13
    ldr     r3, [r0, #96]
    subs    r2, r1, #7
    ldrb    r1, [r0, #28]
    mov     r12, r0
    lsls    r0, r3, #7
    @ stage 1: main path
    ldr_lit r3, 0x08011308          @ a record
    ands    r0, r1
    lsls    r0, r0, #7
    ldr     r1, [r3, #24]
    mov     r9, r2
    movs    r2, #143
    strh    r0, [r3, #34]
    ands    r1, r2
    ldr_lit r2, 0x08011308
    mov     r3, r9
    ldr_lit r0, 0x08011308
    eors    r2, r1
    mov     r1, r12
    cmp     r2, #6
    bne     .L87
    ldr     r3, [r1, #80]
    cmp     r3, #193
    beq     .L88
.L87:
    str     r2, [r1, #40]
    movs    r2, #159
    cmp     r7, #243
    beq     .L89
.L88:
    movs    r3, #222
    ands    r3, r2
.L89:
    ldrb    r2, [r1, #15]
    cmp     r3, #145
    bne     .L90
    movs    r2, #32
    ldrsh   r3, [r1, r2]
.L90:
    cmp     r7, #6
    bne     .L91
    ldrb    r0, [r0, #2]
    cmp     r0, #43
    blt     .L92
.L91:
    movs    r2, #190
    strh    r0, [r1, #32]
    subs    r3, #123
.L92:
    cmp     r2, #16
    bgt     s8_alt1                 @ the alternate path
    b       s8_main2
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
s8_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x08011370
    orrs    r1, r0
    ldr_lit r2, 0x08011374
    ldr_lit r3, 0x08011378
    subs    r1, #147
    ldr     r0, [r3, #16]
    movs    r1, #74
    ldrb    r2, [r2, #12]
    ldr_lit r3, 0x0801137c
    mov     r12, r3
    adds    r0, r0, r1
s8_main2:
    @ stage 2: main path
    ldr_lit r1, 0x0801137c
    cmp     r0, #102
    bne     .L93
    ldr     r0, [r1, #60]
    ldr_lit r3, 0x0801137c
    cmp     r2, #43
    bne     .L94
.L93:
    orrs    r0, r7
    cmp     r3, #51
    bne     .L95
.L94:
    ldrb    r0, [r1, #6]
    adds    r0, #120
    ldr     r3, [r1, #96]
.L95:
    subs    r3, #102
    cmp     r3, #66
    bne     .L96
    strb    r0, [r1, #3]
    ldr     r3, [r1, #36]
.L96:
    ldr     r3, [r1, #104]
    movs    r0, #185
    ldrb    r0, [r1, #2]
    movs    r3, #170
    movs    r0, #122
    mov     r9, r3
    ldr_lit r2, 0x0801137c
    ldrh    r2, [r2, #2]
    subs    r0, #192
    movs    r3, #29
    cmp     r2, #69
    bne     .L97
    ldr     r0, [r1, #120]
    movs    r3, #175
    mov     r8, r3
.L97:
    mov     r1, r12
    orrs    r1, r3
    cmp     r7, #32
    bgt     s8_alt2                 @ the alternate path
    b       s8_main3
    .hword  0x46c0
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
s8_alt2:
    @ stage 2: alternate path
    ldr_lit r0, 0x080113e4
    ldr_lit r3, 0x080113e8
    movs    r2, #196
    lsls    r1, r2, #6
    ldr_lit r2, 0x080113ec
    ands    r0, r1
    strh    r0, [r2, #40]
    ldr     r1, [r3, #12]
    ldr_lit r3, 0x080113f0
    mov     r0, r9
    mov     r12, r3
s8_main3:
    @ stage 3: main path
    ldr_lit r3, 0x080113f0          @ a record
    ldr_lit r2, 0x080113f0
    strh    r0, [r2, #58]
    movs    r0, #182
    adds    r1, r0, r1
    ldrb    r2, [r2, #14]
    strb    r1, [r3, #31]
    mov     r1, r12
    lsls    r0, r2, #5
    ldr     r2, [r3, #72]
    movs    r3, #155
    str     r2, [r1, #8]
    lsls    r2, r0, #5
    lsls    r0, r3, #1
    adds    r3, r0, #0
    cmp     r2, r6
    bne     .L98
    cmp     r2, r1
    bne     .L99
.L98:
    ldr     r0, [r1, #32]
    ldr     r3, [r1, #84]
.L99:
    cmp     r0, #232
    bne     .L100
    adds    r3, r3, r0
    str     r0, [r1, #20]
    cmp     r3, #243
    blt     .L101
.L100:
    mov     r0, r8
    cmp     r0, #111
    bne     .L102
.L101:
    movs    r0, #68
    strb    r0, [r1, #28]
    ldr_lit r0, 0x080113f0
.L102:
    movs    r1, #95
    mov     r3, r8
    cmp     r0, #48
    bgt     s8_alt3                 @ the alternate path
    b       s8_main4
    .hword  0x46c0
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
s8_alt3:
    @ stage 3: alternate path
    ldr_lit r0, 0x08011458
    str     r1, [r0, #112]
    ldr_lit r3, 0x0801145c
    mov     r9, r3
    mov     r2, r9
    lsls    r2, r2, #6
    ldr_lit r1, 0x08011460
    mov     r12, r2
    ldrb    r3, [r1, #30]
    adds    r3, #86
    ldr_lit r0, 0x08011464
s8_main4:
    @ stage 4: main path
    ldr_lit r1, 0x08011464
    movs    r2, #78
    cmp     r3, #14
    bne     .L103
    cmp     r6, #247
    bne     .L104
    str     r0, [r1, #120]
.L103:
    lsls    r2, r6, #4
.L104:
    lsls    r0, r7, #1
    str     r2, [r1, #120]
    cmp     r0, #87
    bne     .L105
    ldr     r1, [r1, #8]
    movs    r0, #231
.L105:
    mov     r8, r1
    ldr_lit r3, 0x08011464
    ldr_lit r2, 0x08011464
    mov     r9, r2
    movs    r2, #22
    strb    r7, [r3, #11]
    lsls    r0, r0, #1
    movs    r1, #239
    ldr     r3, [r3, #72]
    cmp     r0, r2
    bne     .L106
    mov     r3, r9
    mov     r8, r1
.L106:
    mov     r1, r9
    movs    r0, #10
    ldrsh   r0, [r1, r0]
    ldr     r2, [r1, #80]
    cmp     r2, #143
    ble     .L107
    ldrb    r0, [r1, #24]
    movs    r3, #72
.L107:
    cmp     r0, #64
    bgt     s8_alt4                 @ the alternate path
    b       section9
    .hword  0x46c0
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
s8_alt4:
    @ stage 4: alternate path
    ldr_lit r3, 0x080114fc          @ a record
    strb    r2, [r3, #0]
    ldr_lit r0, 0x08011500
    ldr_lit r2, 0x08011504
    movs    r3, #198
    mov     r1, r12
    strb    r1, [r2, #6]
    strb    r3, [r0, #10]
    ldr     r2, [r0, #16]
    ldr_lit r1, 0x08011508
    movs    r3, #134
    at      0x0801147e
section9:

    @ Section 9: 4 stages.
    cmp     r7, #60
    beq     s9_body
    cmp     r7, #50
    beq     s9_body
    cmp     r7, #187
    beq     s9_body
    cmp     r7, #210
    beq     s9_body
    b       section10
s9_body:
    @ header: the section's record
    ldr_lit r2, 0x0801150c
    mov     r1, r8
    mov     r9, r2
    ldrb    r0, [r2, #11]
    ldr_lit r2, 0x0801150c
    ldr     r2, [r2, #76]
    mov     r8, r1
    subs    r1, r0, r2
    cmp     r1, #138
    blt     .L108
    mov     r0, r8
    movs    r3, #114
    adds    r0, r0, r3
.L108:
    ldr_lit r3, 0x0801150c
    @ stage 1: main path
    ldr_lit r1, 0x0801150c
    movs    r2, #94
    adds    r2, r2, r3
    ldr_lit r3, 0x0801150c
    cmp     r0, #152
    ble     .L109
    mov     r8, r2
    movs    r1, #89
.L109:
    movs    r0, #110
    movs    r2, #38
    ldrsh   r2, [r3, r2]
    cmp     r2, #208
    bne     .L110
    ands    r1, r7
    cmp     r2, r1
    ble     .L111
.L110:
    strh    r7, [r3, #0]
    ands    r3, r0
.L111:
    movs    r0, #119
    cmp     r7, #199
    blt     .L112
    cmp     r7, r0
    blt     .L113
    adds    r3, r0, r0
.L112:
    ands    r0, r3
    adds    r0, r0, r0
.L113:
    mov     r1, r9
    ldr     r2, [r1, #68]
    ldr     r3, [r1, #88]
    strb    r0, [r1, #15]
    lsls    r2, r2, #3
    ldr_lit r0, 0x0801150c
    strh    r0, [r1, #40]
    cmp     r7, #97
    bne     .L114
    movs    r1, #14
    strb    r0, [r0, #25]
.L114:
    cmp     r3, #16
    bgt     s9_alt1                 @ the alternate path
    b       s9_main2
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
s9_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08011574
    lsls    r1, r1, #5
    ldrb    r2, [r0, #12]
    ands    r2, r1
    adds    r3, r0, #0
    ldr     r1, [r3, #36]
    ldr_lit r3, 0x08011578
    adds    r0, r1, r3
    ldr_lit r1, 0x0801157c
    ldr_lit r3, 0x08011580
    mov     r8, r3
s9_main2:
    @ stage 2: main path
    ldr_lit r3, 0x08011580          @ a record
    cmp     r6, #165
    bne     .L115
    cmp     r1, r7
    bne     .L116
.L115:
    mov     r1, r8
    movs    r0, #141
    cmp     r0, r7
    bne     .L117
.L116:
    lsls    r2, r7, #6
    cmp     r0, #63
    blt     .L118
.L117:
    strb    r2, [r3, #28]
    movs    r2, #231
    subs    r2, #22
.L118:
    movs    r0, #251
    mov     r12, r0
    str     r0, [r3, #96]
    ldr_lit r0, 0x08011580
    cmp     r1, r2
    bne     .L119
    lsls    r3, r2, #4
    mov     r12, r3
    movs    r1, #7
.L119:
    movs    r3, #68
    ldrb    r2, [r0, #21]
    strb    r1, [r0, #2]
    strh    r3, [r0, #42]
    orrs    r0, r3
    ldr_lit r3, 0x08011580
    ldr     r1, [r3, #44]
    strh    r0, [r3, #48]
    strb    r1, [r3, #8]
    mov     r9, r3
    ldr     r0, [r3, #28]
    cmp     r0, #32
    bgt     s9_alt2                 @ the alternate path
    b       s9_main3
    .hword  0x46c0
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
s9_alt2:
    @ stage 2: alternate path
    ldr_lit r2, 0x080115e8
    ldr_lit r0, 0x080115ec
    str     r0, [r2, #44]
    ldr_lit r2, 0x080115f0
    movs    r0, #54
    ldrsh   r0, [r2, r0]
    ldr_lit r2, 0x080115f4
    mov     r9, r2
    movs    r3, #29
    mov     r12, r0
    movs    r2, #96
s9_main3:
    @ stage 3: main path
    ldr_lit r1, 0x080115f4
    adds    r0, r2, #0
    mov     r2, r12
    cmp     r2, #128
    blt     .L120
    strb    r0, [r1, #24]
    lsls    r3, r6, #3
.L120:
    cmp     r3, #121
    beq     .L121
    ldrb    r2, [r1, #22]
    cmp     r2, #50
    bne     .L122
.L121:
    movs    r2, #42
    ldrsh   r1, [r1, r2]
.L122:
    mov     r2, r9
    strb    r1, [r2, #27]
    movs    r2, #210
    ldr_lit r1, 0x080115f4
    movs    r3, #72
    adds    r3, #54
    movs    r0, #8
    ldrsh   r0, [r1, r0]
    ldr_lit r1, 0x080115f4
    mov     r8, r2
    adds    r2, r1, #0
    movs    r1, #68
    mov     r12, r3
    adds    r3, r2, #0
    cmp     r6, r2
    bne     .L123
    cmp     r0, #147
    blt     .L124
    subs    r1, #243
.L123:
    strh    r7, [r2, #24]
.L124:
    orrs    r1, r3
    cmp     r0, #48
    bgt     s9_alt3                 @ the alternate path
    b       s9_main4
    .hword  0x46c0
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
s9_alt3:
    @ stage 3: alternate path
    ldr_lit r1, 0x0801165c
    ldrb    r0, [r1, #3]
    lsls    r3, r0, #1
    orrs    r2, r3
    ldr_lit r3, 0x08011660
    strb    r0, [r3, #3]
    adds    r3, r1, #0
    mov     r12, r2
    adds    r2, r3, #0
    ldr_lit r3, 0x08011664
    ldr_lit r1, 0x08011668
s9_main4:
    @ stage 4: main path
    ldr_lit r0, 0x08011668
    ldrb    r3, [r3, #3]
    strh    r3, [r2, #56]
    lsls    r3, r1, #5
    lsls    r1, r3, #5
    ldr     r3, [r0, #104]
    mov     r2, r12
    ands    r1, r0
    eors    r3, r1
    movs    r1, #115
    cmp     r3, #165
    blt     .L125
    mov     r1, r12
    mov     r2, r8
.L125:
    mov     r8, r0
    strb    r2, [r0, #7]
    ldr_lit r0, 0x08011668
    cmp     r6, #177
    bne     .L126
    adds    r3, r0, #0
    cmp     r2, r7
    bne     .L127
.L126:
    ldr     r2, [r0, #28]
    ldr_lit r3, 0x08011668
    ldr     r1, [r3, #12]
.L127:
    cmp     r7, #61
    bne     .L128
    ldr     r1, [r0, #60]
    ands    r0, r2
.L128:
    cmp     r0, #164
    bne     .L129
    ldrb    r0, [r3, #10]
    strb    r0, [r3, #14]
.L129:
    mov     r0, r8
    lsls    r2, r6, #6
    cmp     r1, #64
    bgt     s9_alt4                 @ the alternate path
    b       section10
    .hword  0x46c0
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
s9_alt4:
    @ stage 4: alternate path
    ldr_lit r2, 0x08011700
    strh    r0, [r3, #4]
    movs    r3, #163
    strh    r3, [r2, #58]
    movs    r1, #6
    ldr     r2, [r2, #92]
    ldr_lit r0, 0x08011704
    ldr_lit r3, 0x08011708
    adds    r1, r1, r2
    ands    r3, r0
    ldr_lit r2, 0x0801170c
    at      0x08011682
section10:

    @ Section 10: 4 stages.
    cmp     r7, #240
    beq     s10_body
    cmp     r7, #97
    beq     s10_body
    cmp     r7, #198
    beq     s10_body
    cmp     r7, #160
    beq     s10_body
    b       section11
s10_body:
    @ header: the section's record
    ldr_lit r3, 0x08011710          @ a record
    movs    r1, #238
    subs    r3, #218
    ldr_lit r2, 0x08011710
    subs    r0, r3, r1
    strb    r0, [r2, #25]
    movs    r1, #142
    movs    r3, #193
    ldr_lit r2, 0x08011710
    cmp     r1, r6
    blt     .L130
    mov     r0, r8
    adds    r3, r0, #0
.L130:
    strb    r3, [r2, #10]
    @ stage 1: main path
    ldr_lit r3, 0x08011710          @ a record
    ldr     r1, [r2, #56]
    str     r7, [r3, #64]
    mov     r12, r3
    movs    r0, #63
    ands    r2, r1
    cmp     r2, #41
    bne     .L131
    movs    r2, #36
    ldrsh   r0, [r3, r2]
.L131:
    ldrb    r2, [r3, #31]
    cmp     r2, #135
    bne     .L132
    ldr     r2, [r3, #8]
    ldrb    r0, [r3, #29]
    ldr_lit r3, 0x08011710
.L132:
    ldr     r3, [r3, #36]
    mov     r1, r12
    ands    r0, r2
    movs    r2, #181
    str     r0, [r1, #124]
    adds    r2, #204
    ldr     r0, [r1, #8]
    cmp     r3, #162
    bne     .L133
    mov     r8, r2
    mov     r0, r12
.L133:
    movs    r2, #43
    movs    r3, #116
    cmp     r7, #116
    ble     .L134
    cmp     r0, #55
    beq     .L135
.L134:
    movs    r3, #5
    ldr_lit r1, 0x08011710
.L135:
    ldr     r0, [r1, #0]
    subs    r3, #144
    cmp     r7, #16
    bgt     s10_alt1                @ the alternate path
    b       s10_main2
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
s10_alt1:
    @ stage 1: alternate path
    ldr_lit r2, 0x08011778
    ldr_lit r1, 0x0801177c
    strb    r2, [r2, #23]
    orrs    r1, r6
    strb    r1, [r2, #7]
    adds    r0, #207
    ldr_lit r2, 0x08011780
    orrs    r2, r0
    ldr_lit r3, 0x08011784
    ldrb    r1, [r3, #3]
    movs    r3, #37
s10_main2:
    @ stage 2: main path
    ldr_lit r0, 0x08011784
    mov     r9, r2
    mov     r12, r1
    subs    r3, #171
    strb    r3, [r0, #1]
    movs    r0, #204
    ldr_lit r1, 0x08011784
    movs    r2, #50
    ldr     r3, [r1, #4]
    cmp     r7, #169
    beq     .L136
    ldr_lit r1, 0x08011784
    ands    r0, r7
.L136:
    cmp     r0, #245
    bne     .L137
    mov     r0, r9
    cmp     r3, r0
    bne     .L138
.L137:
    ldr     r2, [r1, #116]
    strh    r2, [r1, #24]
    ldr     r2, [r1, #60]
.L138:
    adds    r2, #119
    ldrb    r3, [r1, #13]
    ldr     r0, [r1, #60]
    cmp     r2, r0
    blt     .L139
    ldrb    r3, [r1, #9]
    adds    r0, r3, #0
    movs    r3, #142
.L139:
    adds    r2, r1, #0
    ands    r3, r0
    ldr     r2, [r2, #20]
    subs    r0, r3, #6
    adds    r3, r0, #0
    ldrb    r1, [r1, #8]
    cmp     r2, #32
    bgt     s10_alt2                @ the alternate path
    b       s10_main3
    .hword  0x46c0
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s10_alt2:
    @ stage 2: alternate path
    ldr_lit r2, 0x080117ec
    movs    r0, #50
    ldrsh   r1, [r2, r0]
    ldr_lit r0, 0x080117f0
    strb    r1, [r2, #20]
    movs    r2, #149
    str     r2, [r0, #64]
    mov     r1, r8
    mov     r12, r1
    ldr_lit r1, 0x080117f4
    ldr_lit r3, 0x080117f8
s10_main3:
    @ stage 3: main path
    ldr_lit r0, 0x080117f8
    subs    r2, r3, #3
    cmp     r6, #14
    bne     .L140
    str     r2, [r0, #40]
    movs    r1, #8
.L140:
    adds    r3, r0, r7
    adds    r2, r1, #0
    adds    r1, r7, #0
    cmp     r1, #169
    beq     .L141
    subs    r1, #160
    adds    r2, r1, #0
    ldr_lit r1, 0x080117f8
.L141:
    cmp     r3, #231
    bne     .L142
    cmp     r1, #54
    bne     .L143
    strb    r3, [r0, #18]
.L142:
    adds    r2, #233
.L143:
    mov     r8, r2
    ldrb    r2, [r0, #26]
    strh    r2, [r0, #54]
    ldr_lit r2, 0x080117f8
    ldr     r1, [r2, #20]
    ldrh    r3, [r0, #54]
    adds    r1, r1, r3
    lsls    r1, r1, #2
    movs    r1, #47
    ldr     r3, [r0, #116]
    movs    r1, #184
    ldr     r0, [r0, #108]
    movs    r3, #22
    ldr     r2, [r2, #48]
    adds    r2, #240
    cmp     r0, #48
    bgt     s10_alt3                @ the alternate path
    b       s10_main4
    .hword  0x46c0
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
s10_alt3:
    @ stage 3: alternate path
    ldr_lit r3, 0x08011860          @ a record
    strb    r2, [r3, #26]
    ldr_lit r1, 0x08011864
    movs    r2, #24
    movs    r0, #197
    mov     r12, r2
    movs    r3, #249
    ldr_lit r2, 0x08011868
    str     r0, [r2, #28]
    lsls    r0, r3, #6
    ldr_lit r3, 0x0801186c
s10_main4:
    @ stage 4: main path
    ldr_lit r2, 0x0801186c
    mov     r9, r1
    str     r0, [r2, #124]
    strb    r3, [r2, #6]
    cmp     r7, #227
    bne     .L144
    mov     r1, r12
    strb    r1, [r2, #0]
.L144:
    mov     r0, r9
    subs    r0, r2, r0
    ldr     r1, [r2, #64]
    ldr_lit r3, 0x0801186c
    strb    r1, [r3, #11]
    cmp     r1, #2
    bne     .L145
    ldrb    r0, [r3, #20]
    movs    r1, #123
.L145:
    movs    r2, #72
    mov     r12, r0
    str     r2, [r3, #88]
    ldrb    r0, [r3, #23]
    subs    r2, r1, #6
    orrs    r2, r6
    movs    r1, #2
    ldrsh   r1, [r3, r1]
    lsls    r2, r2, #4
    cmp     r1, r2
    bne     .L146
    cmp     r7, #24
    bne     .L147
.L146:
    adds    r1, r1, r1
    adds    r1, r1, r0
.L147:
    mov     r2, r12
    ldr     r3, [r3, #16]
    ldr_lit r0, 0x0801186c
    cmp     r1, #64
    bgt     s10_alt4                @ the alternate path
    b       section11
    .hword  0x46c0
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
s10_alt4:
    @ stage 4: alternate path
    ldr_lit r1, 0x08011904
    ldr_lit r3, 0x08011908
    mov     r9, r2
    adds    r3, r3, r0
    lsls    r3, r3, #5
    mov     r0, r9
    strb    r3, [r1, #9]
    ldr_lit r3, 0x0801190c
    movs    r1, #124
    ldr_lit r2, 0x08011910
    strb    r0, [r2, #0]
    at      0x08011886
section11:

    @ Section 11: 4 stages.
    cmp     r7, #42
    beq     s11_body
    cmp     r7, #245
    beq     s11_body
    cmp     r7, #166
    beq     s11_body
    cmp     r7, #190
    beq     s11_body
    b       section12
s11_body:
    @ header: the section's record
    ldr_lit r0, 0x08011914
    movs    r3, #186
    cmp     r7, #35
    bne     .L148
    ldr_lit r0, 0x08011914
    movs    r3, #231
.L148:
    mov     r8, r0
    strb    r3, [r0, #31]
    ldr     r3, [r0, #124]
    str     r6, [r0, #116]
    mov     r9, r3
    ldr_lit r0, 0x08011914
    movs    r2, #152
    mov     r12, r2
    @ stage 1: main path
    ldr_lit r2, 0x08011914
    cmp     r6, #214
    bne     .L149
    mov     r2, r8
    ldr_lit r0, 0x08011914
    ldr     r0, [r0, #92]
.L149:
    movs    r3, #33
    ldr     r1, [r2, #64]
    cmp     r1, r7
    bne     .L150
    ands    r3, r7
    lsls    r1, r6, #4
.L150:
    cmp     r3, #15
    bne     .L151
    mov     r1, r9
    adds    r1, #188
.L151:
    cmp     r7, #40
    bne     .L152
    str     r0, [r2, #116]
    movs    r0, #89
    ldr     r1, [r2, #52]
.L152:
    movs    r3, #200
    mov     r8, r0
    cmp     r0, #102
    bne     .L153
    strb    r1, [r2, #31]
    ands    r3, r2
.L153:
    ldr_lit r0, 0x08011914
    lsls    r1, r3, #3
    strb    r1, [r0, #24]
    ldrb    r1, [r0, #22]
    mov     r9, r0
    str     r1, [r2, #28]
    movs    r2, #26
    ldr     r3, [r0, #44]
    movs    r1, #0
    ldrsh   r0, [r0, r2]
    cmp     r3, #16
    bgt     s11_alt1                @ the alternate path
    b       s11_main2
    .word   0x0201e900              @ a record
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
s11_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x0801197c
    ldr_lit r1, 0x08011980
    mov     r2, r12
    str     r2, [r0, #16]
    ldrb    r2, [r1, #18]
    movs    r0, #82
    mov     r8, r0
    mov     r9, r2
    ldr_lit r0, 0x08011984
    movs    r1, #12
    ldr_lit r0, 0x08011988
s11_main2:
    @ stage 2: main path
    ldr_lit r3, 0x08011988          @ a record
    movs    r2, #10
    ldrsh   r1, [r3, r1]
    mov     r12, r1
    movs    r1, #105
    cmp     r6, #65
    beq     .L154
    cmp     r0, #198
    blt     .L155
.L154:
    cmp     r6, #254
    beq     .L156
.L155:
    movs    r2, #113
    movs    r1, #53
.L156:
    ldr     r0, [r3, #80]
    subs    r0, r1, r0
    str     r2, [r3, #80]
    movs    r1, #65
    strb    r1, [r3, #13]
    mov     r2, r12
    strh    r2, [r3, #36]
    ldr_lit r1, 0x08011988
    subs    r0, #206
    strh    r0, [r1, #0]
    movs    r2, #236
    ldrb    r0, [r1, #21]
    mov     r12, r0
    cmp     r3, r0
    bne     .L157
    movs    r2, #28
    ldr_lit r1, 0x08011988
.L157:
    ldr     r3, [r1, #16]
    ands    r3, r2
    mov     r2, r12
    ldr     r0, [r1, #80]
    ldrb    r1, [r1, #18]
    cmp     r1, #32
    bgt     s11_alt2                @ the alternate path
    b       s11_main3
    .hword  0x46c0
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
s11_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x080119f0
    mov     r12, r1
    ldr_lit r2, 0x080119f4
    lsls    r3, r0, #6
    ldr_lit r0, 0x080119f8
    subs    r1, r2, #4
    ldr     r2, [r2, #100]
    strb    r1, [r0, #26]
    ldr_lit r1, 0x080119fc
    mov     r9, r2
    orrs    r2, r1
s11_main3:
    @ stage 3: main path
    ldr_lit r1, 0x080119fc
    ldr     r0, [r1, #80]
    cmp     r7, r2
    bne     .L158
    ldr_lit r0, 0x080119fc
    strb    r3, [r1, #12]
.L158:
    cmp     r0, #14
    bne     .L159
    ldrb    r3, [r1, #16]
    ldrb    r0, [r1, #13]
    adds    r2, r0, #0
.L159:
    mov     r0, r8
    lsls    r3, r3, #1
    orrs    r0, r2
    strb    r0, [r1, #20]
    subs    r0, r3, r3
    movs    r2, #120
    strb    r2, [r1, #25]
    movs    r3, #58
    ldrsh   r3, [r1, r3]
    cmp     r7, #139
    bne     .L160
    mov     r3, r12
    mov     r8, r3
    ldrb    r0, [r1, #23]
.L160:
    subs    r0, #185
    lsls    r0, r0, #1
    mov     r12, r1
    mov     r2, r12
    cmp     r1, r3
    bne     .L161
    mov     r0, r9
    ldr_lit r2, 0x080119fc
.L161:
    strb    r2, [r1, #19]
    strh    r3, [r2, #18]
    cmp     r0, #48
    bgt     s11_alt3                @ the alternate path
    b       s11_main4
    .hword  0x46c0
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
s11_alt3:
    @ stage 3: alternate path
    ldr_lit r2, 0x08011a64
    ldr_lit r3, 0x08011a68
    ldr_lit r0, 0x08011a6c
    movs    r1, #87
    mov     r9, r1
    mov     r1, r9
    strb    r1, [r0, #30]
    orrs    r2, r7
    strb    r2, [r3, #24]
    movs    r0, #225
    ldr_lit r2, 0x08011a70
s11_main4:
    @ stage 4: main path
    ldr_lit r1, 0x08011a70
    movs    r3, #131
    str     r3, [r2, #48]
    subs    r3, r7, #5
    strh    r3, [r2, #18]
    movs    r3, #137
    mov     r12, r0
    cmp     r0, #209
    blt     .L162
    ldr     r0, [r2, #104]
    cmp     r0, r3
    blt     .L163
.L162:
    strb    r0, [r2, #26]
    strh    r1, [r2, #50]
.L163:
    adds    r2, r2, r1
    str     r2, [r1, #48]
    ldr_lit r0, 0x08011a70
    ldr     r2, [r1, #8]
    movs    r1, #108
    ldr     r3, [r0, #72]
    cmp     r3, #119
    beq     .L164
    cmp     r7, r1
    blt     .L165
.L164:
    str     r2, [r0, #92]
    movs    r3, #183
.L165:
    lsls    r3, r3, #6
    mov     r2, r12
    strh    r3, [r0, #24]
    adds    r2, #137
    lsls    r3, r2, #5
    ldr_lit r1, 0x08011a70
    orrs    r1, r2
    movs    r2, #48
    ldr     r0, [r0, #84]
    cmp     r0, #64
    bgt     s11_alt4                @ the alternate path
    b       section12
    .hword  0x46c0
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
s11_alt4:
    @ stage 4: alternate path
    ldr_lit r3, 0x08011b08          @ a record
    ldr     r1, [r3, #100]
    movs    r2, #193
    strb    r2, [r3, #10]
    ldr_lit r3, 0x08011b0c
    str     r1, [r3, #120]
    movs    r3, #210
    ldr_lit r1, 0x08011b10
    lsls    r2, r1, #2
    ldr_lit r1, 0x08011b14
    adds    r3, #177
    at      0x08011a8a
section12:

    @ Section 12: 2 stages.
    cmp     r7, #61
    beq     s12_body
    cmp     r7, #100
    beq     s12_body
    cmp     r7, #154
    beq     s12_body
    cmp     r7, #82
    beq     s12_body
    b       section13
s12_body:
    @ header: the section's record
    ldr_lit r1, 0x08011b18
    ldr     r3, [r1, #32]
    cmp     r6, #71
    bne     .L166
    ldrh    r3, [r1, #6]
    lsls    r3, r3, #2
.L166:
    ldr     r1, [r1, #64]
    mov     r12, r1
    movs    r2, #166
    ldr_lit r1, 0x08011b18
    mov     r9, r1
    ldr_lit r1, 0x08011b18
    ands    r3, r1
    adds    r0, r3, #0
    @ stage 1: main path
    ldr_lit r1, 0x08011b18
    adds    r0, #48
    adds    r3, r7, #0
    cmp     r3, r0
    bne     .L167
    strb    r2, [r1, #1]
    ldrb    r2, [r1, #3]
.L167:
    lsls    r3, r2, #7
    ldr_lit r0, 0x08011b18
    movs    r1, #129
    cmp     r3, #54
    blt     .L168
    strh    r1, [r0, #50]
    movs    r3, #234
    ldr_lit r0, 0x08011b18
.L168:
    movs    r1, #154
    movs    r3, #4
    lsls    r3, r3, #1
    ldr     r2, [r0, #76]
    movs    r0, #22
    lsls    r3, r3, #7
    mov     r3, r9
    cmp     r6, #10
    bne     .L169
    cmp     r2, #138
    beq     .L170
.L169:
    strb    r1, [r3, #29]
    movs    r1, #48
    ldrsh   r0, [r3, r1]
.L170:
    movs    r2, #50
    ldr     r1, [r3, #4]
    cmp     r0, #40
    blt     .L171
    ldr     r1, [r3, #16]
    movs    r0, #8
    ldrsh   r3, [r3, r2]
.L171:
    movs    r2, #65
    cmp     r3, #16
    bgt     s12_alt1                @ the alternate path
    b       s12_main2
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
s12_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x08011b80
    adds    r3, r2, #0
    ldr_lit r1, 0x08011b84
    adds    r3, r6, r3
    strb    r2, [r1, #13]
    ldr_lit r2, 0x08011b88
    mov     r12, r2
    movs    r1, #100
    adds    r2, r1, r3
    strh    r2, [r0, #6]
    ldr_lit r0, 0x08011b8c
s12_main2:
    @ stage 2: main path
    ldr_lit r3, 0x08011b8c          @ a record
    mov     r2, r8
    strb    r6, [r3, #9]
    cmp     r2, #220
    bne     .L172
    movs    r1, #6
    ldrsh   r0, [r3, r1]
.L172:
    subs    r2, r1, #2
    ands    r2, r0
    mov     r1, r9
    str     r2, [r3, #80]
    movs    r0, #26
    ldrsh   r0, [r3, r0]
    ldrb    r2, [r1, #14]
    ldr     r1, [r1, #36]
    cmp     r0, #201
    bne     .L173
    asrs    r2, r1, #3
    ldr_lit r3, 0x08011b8c
.L173:
    ldr     r1, [r3, #48]
    lsls    r1, r1, #3
    ands    r1, r0
    strb    r7, [r3, #12]
    cmp     r6, r2
    blt     .L174
    adds    r0, r6, r0
    ldr_lit r3, 0x08011b8c
    ldr     r1, [r3, #48]
.L174:
    lsls    r2, r1, #4
    adds    r1, r2, r1
    movs    r2, #204
    cmp     r0, #191
    blt     .L175
    ands    r1, r7
    strb    r2, [r3, #30]
.L175:
    cmp     r1, #32
    bgt     s12_alt2                @ the alternate path
    b       section13
    .hword  0x46c0
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
s12_alt2:
    mov     r3, r12
    @ stage 2: alternate path
    ldr_lit r0, 0x08011ee4
    ldr_lit r1, 0x08011ee4
    ldr     r1, [r1, #52]
    adds    r2, r1, #0
    subs    r3, #199
    mov     r8, r2
    mov     r1, r8
    ldrb    r0, [r0, #20]
    ldr_lit r2, 0x08011ee8
    mov     r8, r0
    at      0x08011ba6

    @ Section 13.
section13:
    cmp     r7, #111
    beq     s13_body
    cmp     r7, #68
    beq     s13_body
    cmp     r7, #146
    beq     s13_body
    cmp     r7, #174
    bne     section14
s13_body:
    ldr_lit r0, 0x08011eec
    cmp     r6, #82
    bne     .L176
    ldr_lit r1, 0x08011ef0
    cmp     r6, #216
    ble     .L177
.L176:
    strh    r6, [r0, #46]
    movs    r1, #233
.L177:
    cmp     r7, #35
    beq     .L178
    movs    r1, #206
    cmp     r6, #203
    beq     .L179
.L178:
    cmp     r7, r6
    bne     .L180
    cmp     r6, r7
    beq     .L181
.L179:
    str     r6, [r0, #24]
.L180:
    ldr     r1, [r0, #8]
.L181:
    ldrh    r2, [r0, #26]
    cmp     r1, #164
    bne     .L182
    strb    r0, [r0, #0]
    ldr     r2, [r0, #20]
    movs    r2, #238
.L182:
    strb    r2, [r0, #5]
    mov     r12, r0
    ldr     r1, [r0, #84]
    ldr     r1, [r0, #92]
    mov     r0, r12
    strb    r1, [r0, #13]
    movs    r2, #179
    lsls    r2, r2, #5
    mov     r8, r2
    ldr     r1, [r0, #100]
    ldr_lit r3, 0x08011ef4
    lsls    r2, r1, #2
    ldr     r1, [r0, #92]
    ldrb    r0, [r3, #30]
    lsls    r3, r0, #4
    at      0x08011c06

    @ Section 14: sets a result in r6 from four fields of its record.
section14:
    cmp     r7, #5
    beq     s14_body
    cmp     r7, #165
    beq     s14_body
    cmp     r7, #40
    beq     s14_body
    cmp     r7, #92
    bne     section15
s14_body:
    @ the record
    ldr_lit r0, 0x08011ef8
    ldr_lit r3, 0x08011efc
    mov     r2, r8
    ldr     r1, [r0, #16]
    cmp     r1, #1
    bne     s14_r0                  @ over one result
    movs    r6, #17
s14_r0:
    ldr_lit r0, 0x08011f04
    ldrb    r1, [r0, #9]
    subs    r2, r3, r2
    cmp     r1, #2
    bne     s14_r1                  @ over one result
    movs    r6, #18
s14_r1:
    ldr_lit r0, 0x08011f0c
    lsls    r1, r2, #6
    ldrb    r3, [r0, #7]
    cmp     r1, #3
    bne     s14_r2                  @ over one result
    movs    r6, #19
s14_r2:
    ldr_lit r2, 0x08011f10
    strb    r3, [r2, #12]
    mov     r3, r8
    cmp     r3, #4
    bne     s14_r3                  @ over one result
    movs    r6, #20
s14_r3:
    ldr_lit r0, 0x08011f10
    movs    r1, #232
    ldr_lit r3, 0x08011f10
    ldr_lit r0, 0x08011f10
    movs    r2, #6
    mov     r8, r2
    ands    r1, r3
    movs    r3, #88
    ldr     r2, [r0, #48]
    subs    r2, r3, r2
    movs    r3, #88
    cmp     r2, #101
    bne     .L183
    ldrb    r3, [r0, #3]
    movs    r1, #85
.L183:
    movs    r2, #87
    adds    r1, #160
    at      0x08011c6a

    @ Section 15: sets a result in r6 from four fields of its record.
section15:
    cmp     r7, #78
    beq     s15_body
    cmp     r7, #214
    beq     s15_body
    cmp     r7, #239
    beq     s15_body
    cmp     r7, #152
    bne     section16
s15_body:
    @ the record
    ldr_lit r3, 0x08011f10          @ a record
    ldr_lit r1, 0x08011f10
    ands    r3, r6
    ldr     r0, [r1, #84]
    cmp     r3, #1
    bne     s15_r0                  @ over one result
    movs    r6, #21
s15_r0:
    ldr_lit r1, 0x08011f10
    ldr_lit r3, 0x08011f10
    ldr_lit r2, 0x08011f10
    cmp     r0, #2
    bne     s15_r1                  @ over one result
    movs    r6, #22
s15_r1:
    ldr_lit r0, 0x08011f10
    mov     r8, r0
    ldr     r1, [r1, #76]
    cmp     r1, #3
    bne     s15_r2                  @ over one result
    movs    r6, #23
s15_r2:
    ldr_lit r1, 0x08011f10
    movs    r0, #171
    ldr     r1, [r2, #84]
    cmp     r3, #4
    bne     s15_r3                  @ over one result
    movs    r6, #24
s15_r3:
    ldr_lit r2, 0x08011f10
    adds    r2, r1, #0
    subs    r3, r0, r2
    lsls    r0, r3, #6
    mov     r2, r8
    ldr_lit r1, 0x08011f10
    ldr_lit r3, 0x08011f10
    cmp     r0, #192
    bne     .L184
    strb    r1, [r3, #17]
    movs    r3, #81
    str     r3, [r2, #20]
.L184:
    movs    r0, #255
    ldr_lit r3, 0x08011f10
    ldr_lit r1, 0x08011f10
    subs    r2, r1, #5
    lsls    r1, r0, #5
    at      0x08011cce

    @ Section 16: sets a result in r6 from four fields of its record.
section16:
    cmp     r7, #247
    beq     s16_body
    cmp     r7, #84
    beq     s16_body
    cmp     r7, #4
    beq     s16_body
    cmp     r7, #224
    bne     section17
s16_body:
    @ the record
    ldr_lit r1, 0x08011f10
    ldr_lit r3, 0x08011f10
    ldrb    r2, [r1, #8]
    mov     r8, r2
    cmp     r2, #1
    bne     s16_r0                  @ over one result
    movs    r6, #25
s16_r0:
    ldr_lit r0, 0x08011f10
    ldr     r1, [r3, #112]
    mov     r3, r8
    cmp     r3, #2
    bne     s16_r1                  @ over one result
    movs    r6, #26
s16_r1:
    ldr_lit r3, 0x08011f10          @ a record
    strb    r1, [r0, #14]
    ldr     r2, [r3, #56]
    cmp     r2, #3
    bne     s16_r2                  @ over one result
    movs    r6, #27
s16_r2:
    ldr_lit r0, 0x08011f10
    movs    r1, #42
    ldr     r0, [r0, #100]
    cmp     r0, #4
    bne     s16_r3                  @ over one result
    movs    r6, #28
s16_r3:
    ldr_lit r0, 0x08011f10
    movs    r3, #28
    adds    r2, r1, #0
    mov     r1, r8
    cmp     r6, #76
    beq     .L185
    movs    r1, #42
    ldrsh   r3, [r0, r3]
.L185:
    lsls    r0, r2, #6
    adds    r1, r1, r3
    ldr_lit r2, 0x08011f10
    mov     r8, r0
    str     r1, [r2, #108]
    movs    r0, #84
    ldr_lit r1, 0x08011f10
    ldr_lit r2, 0x08011f10
    ldr_lit r0, 0x08011f10
    adds    r3, r0, #0
    at      0x08011d34

    @ Section 17: the routines at 0x08014364, 0x0801238c and 0x08014408.
section17:
    cmp     r7, #136
    bne     section18
    ldr_lit r0, 0x08011f10
    mov     r1, r8
    adds    r1, #60
    cmp     r1, #77
    bne     .L186
    mov     r9, r0
    movs    r1, #107
    mov     r0, r9
.L186:
    movs    r2, #118
    subs    r3, r1, #7
    cmp     r7, #174
    bne     .L187
    strh    r2, [r0, #6]
    ldr_lit r3, 0x08011f10
.L187:
    lsls    r3, r3, #7
    str     r3, [r0, #24]
    movs    r3, #95
    movs    r3, #64
    movs    r0, #150
    movs    r2, #92
    movs    r3, #165
    mov     r8, r3
    ldr_lit r1, 0x08011f10
    ldr_lit r2, 0x08011f10
    movs    r3, #48
    ldrsh   r1, [r2, r3]
    ldr_lit r0, 0x08011f10
    ands    r0, r1
    at      0x08011d70
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r1, 0x08011f10
    ldr_lit r1, 0x08011f10
    adds    r1, #32
    subs    r1, #123
    ldr_lit r1, 0x08011f10
    ldr_lit r1, 0x08011f10
    movs    r0, #36
    at      0x08011d86
    bl      0x08014408
    ldr_lit r1, 0x08011f10
    ands    r1, r6
    ldr_lit r0, 0x08011f10
    movs    r3, #4
    subs    r3, r0, r3
    ldr_lit r0, 0x08011f10
    movs    r2, #50
    movs    r1, #143
    cmp     r7, #104
    bne     .L188
    ldr     r2, [r0, #112]
    ldr_lit r1, 0x08011f10
    lsls    r3, r0, #6
.L188:
    at      0x08011da4

    @ Section 18: the routines at 0x08014364, 0x0801238c and 0x08014408.
section18:
    cmp     r7, #86
    bne     section19
    ldr_lit r3, 0x08011f10          @ a record
    ldr_lit r0, 0x08011f00
    cmp     r6, #1
    blt     .L189
    str     r0, [r3, #16]
    movs    r0, #85
.L189:
    cmp     r7, #147
    bne     .L190
    ldr_lit r3, 0x08011f10
    ldr_lit r0, 0x08011f08
.L190:
    lsls    r0, r0, #7
    strb    r0, [r3, #9]
    movs    r2, #98
    ands    r2, r6
    ldr     r2, [r3, #0]
    movs    r2, #187
    strb    r2, [r3, #21]
    movs    r0, #39
    ldrb    r1, [r3, #15]
    mov     r12, r3
    mov     r1, r12
    ldr     r2, [r1, #84]
    ldr_lit r1, 0x08011f10
    mov     r3, r12
    strb    r2, [r1, #28]
    ldrb    r0, [r3, #2]
    adds    r0, #123
    subs    r0, #72
    at      0x08011de0
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r3, 0x08011f10          @ a record
    movs    r3, #103
    movs    r3, #104
    ldr_lit r2, 0x08011f10
    mov     r9, r2
    ldr_lit r0, 0x08011f10
    movs    r0, #24
    at      0x08011df6
    bl      0x08014408
    ldr_lit r2, 0x08011f10
    ldr_lit r0, 0x08011f10
    mov     r3, r9
    cmp     r6, #110
    bne     .L191
    str     r6, [r2, #36]
    ldr     r3, [r0, #28]
.L191:
    mov     r8, r3
    movs    r3, #89
    ldr_lit r0, 0x08011f10
    subs    r3, #47
    ldrb    r1, [r0, #30]
    ldr     r2, [r0, #24]
    at      0x08011e14

    @ Section 19: the routines at 0x08014364, 0x0801238c and 0x08014408.
section19:
    cmp     r7, #176
    bne     section20
    ldr_lit r2, 0x08011f10
    ldr     r1, [r2, #44]
    adds    r1, r6, r1
    movs    r3, #25
    ands    r3, r1
    movs    r1, #255
    cmp     r6, #24
    bne     .L192
    strb    r3, [r2, #1]
    ldr_lit r1, 0x08011f10
.L192:
    mov     r3, r8
    orrs    r1, r3
    ldrb    r3, [r2, #23]
    mov     r9, r2
    lsls    r3, r3, #3
    mov     r12, r1
    cmp     r3, #37
    beq     .L193
    mov     r1, r9
    movs    r3, #0
    ldrsh   r2, [r1, r3]
.L193:
    movs    r3, #145
    movs    r0, #59
    adds    r2, r2, r3
    subs    r1, r0, #4
    subs    r0, r2, r1
    ldr_lit r3, 0x08011f10
    mov     r0, r12
    at      0x08011e50
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r0, 0x08011f10
    ldrb    r3, [r0, #28]
    strb    r3, [r0, #12]
    ldr_lit r3, 0x08011f10
    ldr     r3, [r3, #4]
    strh    r3, [r0, #0]
    ldr_lit r0, 0x08011f10
    at      0x08011e66
    bl      0x08014408
    ldr_lit r1, 0x08011f10
    movs    r0, #39
    ldr     r1, [r1, #124]
    mov     r8, r0
    movs    r0, #145
    lsls    r1, r1, #2
    ands    r0, r1
    movs    r3, #162
    ldr_lit r1, 0x08011f10
    cmp     r0, #94
    beq     .L194
    ldr_lit r2, 0x08011f10
    ldr     r1, [r2, #72]
.L194:
    at      0x08011e84

    @ Section 20: the routine at 0x08005c7c, a division through the
    @ interworking stub, 0x08014264 and 0x08014300 with r0 = 0, 0x08014408
    @ and 0x08005c7c again.
section20:
    cmp     r7, #217
    bne     section21
    at      0x08011e88
    bl      0x08005c7c
    ldr_lit r2, 0x08011f10
    ldr_lit r0, 0x08011f10
    ldr_lit r3, 0x08011f10
    ldr_lit r1, 0x08011f10
    lsls    r1, r1, #7
    adds    r1, r0, r1
    strb    r1, [r0, #0]
    movs    r0, #221
    ldr     r1, [r3, #124]
    strb    r1, [r3, #21]
    adds    r0, r2, #0
    movs    r1, #96
    movs    r1, #227
    ldr     r1, [r0, #4]
    movs    r1, #225
    movs    r0, #71
    movs    r1, #247
    ands    r0, r1
    ldrb    r1, [r3, #2]
    ldrh    r3, [r3, #56]
    cmp     r3, #18
    beq     .L195
    ldr     r3, [r2, #124]
    subs    r2, r0, r1
    cmp     r3, #101
    bne     .L196
.L195:
    movs    r3, #210
    mov     r2, r8
    mov     r8, r3
.L196:
    movs    r0, #3
    adds    r1, r2, #0
    lsls    r1, r1, #4
    adds    r1, #3
    at      0x08011ece
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    ldr_lit r3, 0x08011f10          @ a record
    ldr_lit r3, 0x08011f10
    mov     r9, r3
    movs    r0, #0
    at      0x08011eda
    bl      0x08014264
    bl      0x08014300
    b       s20_after_pool          @ over the pool
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
    .word   0x0201eb80              @ a record
s20_after_pool:
    ldr_lit r3, 0x08012234          @ a record
    adds    r2, r3, #0
    mov     r0, r8
    ldrb    r2, [r2, #13]
    str     r0, [r3, #56]
    ldr_lit r1, 0x08012238
    mov     r8, r1
    lsls    r0, r2, #6
    strb    r0, [r1, #7]
    ldr_lit r3, 0x0801223c
    movs    r0, #17
    at      0x08011f2a
    bl      0x08014408
    ldr_lit r2, 0x08012240
    ldr_lit r2, 0x08012244
    ldr_lit r0, 0x08012248
    str     r2, [r0, #20]
    at      0x08011f36
    bl      0x08005c7c
    ldr_lit r2, 0x0801224c
    ldr_lit r3, 0x08012250          @ a record
    mov     r0, r8
    adds    r1, r3, r0
    ands    r3, r1
    mov     r1, r9
    strh    r3, [r2, #6]
    ldrb    r3, [r2, #27]
    str     r3, [r2, #88]
    ldr     r2, [r1, #68]
    ldr_lit r1, 0x08012254
    subs    r2, #97
    ldr_lit r3, 0x08012258
    at      0x08011f54

    @ Section 21: the routine at 0x08005c7c, a division through the
    @ interworking stub, 0x08014264 and 0x08014300 with r0 = 1, 0x08014408
    @ and 0x08005c7c again.
section21:
    cmp     r7, #203
    bne     section22
    at      0x08011f58
    bl      0x08005c7c
    ldr_lit r2, 0x0801225c
    ldr_lit r1, 0x08012260
    ldr_lit r0, 0x08012264
    adds    r3, r0, #0
    movs    r0, #130
    mov     r8, r2
    ands    r3, r6
    cmp     r0, r3
    bne     .L197
    strb    r3, [r2, #4]
    movs    r1, #206
    movs    r0, #23
.L197:
    ldr_lit r2, 0x08012268
    adds    r0, r1, r0
    movs    r1, #20
    ldrb    r3, [r2, #14]
    cmp     r0, r3
    bne     .L198
    ldr     r1, [r2, #80]
    mov     r8, r2
.L198:
    ldr     r0, [r2, #0]
    lsls    r1, r1, #6
    adds    r1, #175
    adds    r1, #41
    ldr     r3, [r2, #96]
    ldr     r2, [r2, #108]
    mov     r9, r3
    subs    r1, #146
    mov     r3, r8
    strh    r2, [r3, #58]
    adds    r3, r0, #0
    lsls    r0, r3, #4
    adds    r1, #3
    at      0x08011f9e
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    ldr_lit r1, 0x0801226c
    ldr_lit r2, 0x0801226c
    strb    r1, [r2, #13]
    movs    r0, #1
    at      0x08011faa
    bl      0x08014264
    bl      0x08014300
    ldr_lit r2, 0x0801226c
    ldr     r0, [r2, #88]
    subs    r2, #54
    ands    r0, r2
    ldr_lit r3, 0x0801226c
    ldr_lit r2, 0x0801226c
    mov     r1, r9
    ands    r3, r1
    lsls    r1, r2, #7
    strb    r3, [r2, #2]
    adds    r0, r1, r0
    at      0x08011fc8
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    ldr_lit r0, 0x0801226c
    movs    r0, #37
    ldr_lit r0, 0x0801226c
    at      0x08011fd4
    bl      0x08005c7c
    ldr_lit r1, 0x0801226c
    ldr_lit r0, 0x0801226c
    ldr     r2, [r0, #24]
    movs    r0, #217
    ldr     r1, [r1, #104]
    adds    r1, #171
    subs    r1, #165
    ldr_lit r0, 0x0801226c
    movs    r3, #59
    movs    r2, #157
    ldr_lit r2, 0x0801226c
    mov     r8, r0
    movs    r2, #18
    at      0x08011ff2

    @ Section 22: the routine at 0x08005c7c, a division through the
    @ interworking stub, 0x08014264 and 0x08014300 with r0 = 2, 0x08014408
    @ and 0x08005c7c again.
section22:
    cmp     r7, #9
    bne     section23
    at      0x08011ff6
    bl      0x08005c7c
    ldr_lit r2, 0x0801226c
    ldr_lit r0, 0x0801226c
    subs    r3, r2, #1
    cmp     r6, #2
    bne     .L199
    movs    r1, #196
    movs    r3, #28
    ldrsh   r3, [r0, r3]
.L199:
    movs    r1, #211
    movs    r2, #212
    mov     r9, r0
    lsls    r0, r1, #7
    mov     r1, r9
    mov     r12, r2
    orrs    r2, r3
    cmp     r2, #224
    bne     .L200
    str     r0, [r1, #44]
    mov     r2, r12
    movs    r0, #12
    ldrsh   r1, [r1, r0]
.L200:
    ldr_lit r0, 0x0801226c
    movs    r3, #50
    ldrsh   r3, [r0, r3]
    subs    r3, r1, r3
    ands    r2, r3
    movs    r2, #82
    strb    r2, [r0, #9]
    ldr     r3, [r0, #52]
    ldr_lit r1, 0x0801226c
    adds    r2, r3, #0
    lsls    r0, r2, #4
    adds    r0, #3
    at      0x0801203c
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    ldr_lit r0, 0x0801226c
    movs    r3, #154
    ldr_lit r3, 0x0801226c
    movs    r0, #2
    at      0x08012048
    bl      0x08014264
    bl      0x08014300
    ldr_lit r3, 0x0801226c          @ a record
    str     r6, [r3, #0]
    ldrb    r1, [r3, #7]
    strb    r1, [r3, #2]
    ldrb    r1, [r3, #14]
    strb    r1, [r3, #25]
    ldr_lit r1, 0x0801226c          @ a record
    ldr     r0, [r1, #92]
    strb    r0, [r1, #0]
    ldr_lit r1, 0x0801226c
    adds    r0, r1, #0
    at      0x08012066
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    str     r7, [r0, #36]
    ldr_lit r0, 0x0801226c
    ldr_lit r0, 0x0801226c
    at      0x08012072
    bl      0x08005c7c
    ldr_lit r2, 0x0801226c
    ldr_lit r0, 0x0801226c
    movs    r1, #123
    movs    r3, #134
    cmp     r6, #169
    bne     .L201
    strh    r1, [r2, #52]
    lsls    r2, r3, #5
.L201:
    movs    r1, #42
    str     r1, [r0, #104]
    ldr     r3, [r0, #44]
    ldr_lit r0, 0x0801226c
    movs    r1, #63
    mov     r12, r1
    mov     r2, r12
    mov     r8, r2
    ldr     r0, [r0, #120]
    movs    r2, #92
    adds    r1, r0, #0
    at      0x0801209c

    @ Section 23: the routines at 0x08005c7c, 0x080142ac (r0 = 0),
    @ 0x08014408 and 0x08005c7c again.
section23:
    cmp     r7, #197
    bne     section24
    at      0x080120a0
    bl      0x08005c7c
    ldr_lit r1, 0x0801226c
    ldr_lit r0, 0x0801226c
    adds    r2, r0, r6
    mov     r8, r1
    movs    r2, #141
    mov     r1, r8
    subs    r2, #170
    movs    r0, #115
    movs    r2, #135
    movs    r3, #49
    cmp     r6, #115
    bne     .L202
    ldr_lit r1, 0x0801226c
    orrs    r2, r0
.L202:
    strb    r2, [r1, #21]
    movs    r0, #0
    at      0x080120c4
    bl      0x080142ac
    ldr_lit r0, 0x0801226c
    movs    r3, #177
    ldr_lit r1, 0x0801226c
    adds    r0, #121
    cmp     r7, #22
    bne     .L203
    adds    r2, r1, #0
    ldrh    r0, [r2, #16]
.L203:
    cmp     r6, #222
    beq     .L204
    strh    r3, [r1, #56]
    lsls    r1, r0, #3
.L204:
    movs    r2, #230
    mov     r3, r8
    ldrb    r1, [r3, #15]
    ldrb    r0, [r3, #19]
    ands    r1, r0
    str     r2, [r3, #4]
    ldrb    r0, [r3, #27]
    ands    r1, r0
    movs    r1, #54
    str     r1, [r3, #16]
    ldr     r0, [r3, #12]
    subs    r0, #204
    movs    r1, #180
    movs    r3, #90
    subs    r1, r3, r1
    orrs    r0, r1
    at      0x08012100
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    strb    r6, [r0, #5]
    ldr_lit r0, 0x0801226c
    movs    r0, #33
    at      0x0801210c
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c          @ a record
    mov     r8, r0
    adds    r1, r3, #0
    movs    r3, #182
    movs    r0, #183
    movs    r2, #218
    adds    r2, r2, r0
    cmp     r3, #70
    blt     .L205
    ldr_lit r1, 0x0801226c
    mov     r2, r8
.L205:
    subs    r2, #4
    strh    r2, [r1, #26]
    ldr     r2, [r1, #96]
    ldrb    r0, [r1, #4]
    ldr     r3, [r1, #88]
    adds    r1, r0, #0
    mov     r8, r2
    at      0x08012136

    @ Section 24: the routines at 0x08005c7c, 0x080142ac (r0 = 1),
    @ 0x08014408 and 0x08005c7c again.
section24:
    cmp     r7, #8
    bne     section25
    at      0x0801213a
    bl      0x08005c7c
    ldr_lit r3, 0x0801226c
    ldr_lit r2, 0x0801226c
    cmp     r7, #206
    bne     .L206
    movs    r1, #140
    adds    r0, r1, r2
    str     r0, [r3, #80]
.L206:
    movs    r2, #30
    ldrsh   r0, [r3, r2]
    subs    r0, #254
    movs    r2, #183
    strb    r2, [r3, #15]
    ldr_lit r2, 0x0801226c
    mov     r8, r2
    movs    r0, #1
    at      0x0801215c
    bl      0x080142ac
    ldr_lit r0, 0x0801226c
    ldr     r3, [r0, #44]
    subs    r3, #100
    movs    r2, #196
    cmp     r3, #72
    beq     .L207
    ldr     r2, [r0, #84]
    ldr_lit r0, 0x0801226c
.L207:
    movs    r3, #61
    orrs    r3, r2
    movs    r2, #188
    ldr     r1, [r0, #64]
    subs    r1, r3, r1
    mov     r3, r8
    mov     r8, r3
    strb    r1, [r3, #22]
    subs    r1, r2, #1
    ldr     r1, [r3, #16]
    movs    r2, #134
    lsls    r2, r2, #2
    movs    r0, #206
    ldrb    r1, [r3, #5]
    strb    r2, [r3, #5]
    mov     r2, r8
    cmp     r1, #60
    beq     .L208
    ldr     r3, [r2, #88]
    adds    r0, r3, #0
.L208:
    at      0x08012198
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    ldr_lit r1, 0x0801226c
    movs    r1, #89
    movs    r0, #83
    at      0x080121a4
    bl      0x08005c7c
    ldr_lit r3, 0x0801226c
    ldr_lit r2, 0x0801226c
    strh    r7, [r2, #62]
    movs    r2, #22
    adds    r2, #43
    movs    r0, #238
    mov     r8, r0
    movs    r0, #19
    movs    r2, #208
    adds    r1, r3, #0
    cmp     r0, #252
    beq     .L209
    ldr     r2, [r1, #0]
    movs    r0, #42
.L209:
    ldr     r0, [r3, #108]
    ldr_lit r3, 0x0801226c
    mov     r9, r0
    lsls    r1, r2, #1
    mov     r2, r9
    at      0x080121ce

    @ Section 25: the routines at 0x08005c7c, 0x080142ac (r0 = 2),
    @ 0x08014408 and 0x08005c7c again.
section25:
    cmp     r7, #129
    bne     section26
    at      0x080121d2
    bl      0x08005c7c
    ldr_lit r1, 0x0801226c
    ldr_lit r0, 0x0801226c
    ands    r1, r0
    ldr_lit r2, 0x0801226c
    movs    r0, #254
    movs    r3, #80
    orrs    r0, r6
    cmp     r0, #161
    bne     .L210
    str     r3, [r2, #28]
    ldrb    r1, [r2, #5]
.L210:
    subs    r1, r6, r1
    strb    r1, [r2, #4]
    ldr     r0, [r2, #92]
    ldr     r2, [r2, #56]
    movs    r0, #2
    at      0x080121f6
    bl      0x080142ac
    ldr_lit r3, 0x0801226c          @ a record
    mov     r9, r3
    movs    r2, #17
    adds    r2, #212
    adds    r1, r2, #0
    mov     r0, r9
    ldrb    r2, [r3, #13]
    mov     r12, r2
    movs    r2, #34
    ldrsh   r2, [r0, r2]
    movs    r3, #194
    cmp     r2, #111
    bne     .L211
    ldr     r3, [r0, #80]
    movs    r2, #52
    ldrsh   r1, [r0, r2]
.L211:
    ldr_lit r2, 0x0801226c
    lsls    r0, r1, #7
    movs    r1, #81
    cmp     r3, #214
    bne     .L212
    mov     r1, r12
    movs    r0, #96
.L212:
    adds    r1, #56
    orrs    r0, r1
    subs    r0, #252
    at      0x0801222e
    ldr_lit r3, 0x0801226c
    b       s25_after_pool          @ over the pool
    .hword  0x46c0
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
s25_after_pool:
    str     r3, [r2, #8]
    at      0x08012272
    bl      0x08014408
    ldr_lit r1, 0x08012308
    ldr_lit r3, 0x0801230c
    mov     r8, r1
    strb    r3, [r1, #27]
    at      0x0801227e
    bl      0x08005c7c
    ldr_lit r0, 0x08012310
    ldr_lit r1, 0x08012314
    adds    r2, r1, #0
    cmp     r6, #209
    bne     .L213
    movs    r0, #231
    adds    r2, r1, #0
.L213:
    strb    r0, [r2, #6]
    ldrb    r0, [r1, #20]
    movs    r3, #49
    ldr     r2, [r1, #120]
    ldr_lit r1, 0x08012318
    adds    r3, r0, r3
    movs    r0, #130
    orrs    r3, r0
    at      0x080122a0

    @ Section 26: a signed range test.
section26:
    cmp     r7, #234
    beq     s26_body
    cmp     r7, #14
    beq     s26_body
    cmp     r7, #213
    beq     s26_body
    cmp     r7, #195
    bne     section27
s26_body:
    ldr_lit r2, 0x08012318
    lsls    r0, r7, #6
    lsls    r0, r0, #7
    adds    r0, r2, r0
    mov     r8, r2
    lsls    r3, r6, #4
    cmp     r0, r3
    bge     s26_ge                  @ over two instructions
    adds    r2, #1
    lsls    r3, r2, #1
s26_ge:
    ldr_lit r1, 0x08012318
    mov     r2, r8
    movs    r0, #0
    ldrsh   r1, [r1, r0]
    cmp     r3, #197
    blt     .L214
    ldr     r0, [r2, #28]
    ldr     r1, [r2, #72]
    subs    r2, r0, #3
.L214:
    mov     r8, r2
    movs    r2, #122
    subs    r3, r2, #2
    adds    r2, r6, r1
    movs    r1, #51
    at      0x080122e0

    @ Section 27: the routine at 0x08016078 with r0 = 2, then with r0 = 0.
section27:
    cmp     r7, #181
    bne     tail
    ldr_lit r2, 0x08012318
    mov     r9, r2
    movs    r1, #221
    adds    r3, r2, #0
    ldr     r0, [r2, #32]
    cmp     r0, #227
    bne     .L215
    ldr     r1, [r3, #84]
    adds    r1, #33
.L215:
    subs    r0, r1, #2
    mov     r1, r9
    str     r0, [r1, #56]
    movs    r0, #166
    strb    r0, [r1, #4]
    movs    r0, #2
    at      0x08012302
    bl      0x08016078
    b       s27_after_pool          @ over the pool
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
s27_after_pool:
    movs    r0, #0
    at      0x0801231e
    bl      0x08016078
    ldr_lit r0, 0x0801237c
    cmp     r6, #219
    beq     .L216
    str     r6, [r0, #68]
    movs    r3, #179
.L216:
    str     r0, [r0, #76]
    adds    r1, r6, r0
    adds    r3, r1, r0
    movs    r1, #32
    ldrsh   r2, [r0, r1]
    movs    r1, #231
    cmp     r2, #126
    bne     .L217
    ldr     r3, [r0, #0]
    adds    r1, r3, #0
    movs    r3, #244
.L217:
    mov     r8, r1
    adds    r1, r3, #0
    mov     r3, r9
    adds    r1, #9
    movs    r2, #80
    str     r2, [r3, #84]
    ldr     r3, [r0, #84]
    strb    r3, [r0, #14]
    movs    r1, #51
    ldr_lit r3, 0x08012380
    subs    r1, #177
    movs    r2, #35
    ldr     r3, [r3, #80]
    at      0x0801235c
tail:

    @ Tail: the routine at 0x0801604c when r8 is set; return the result.
    mov     r0, r8
    cmp     r0, #0
    beq     epilogue
    ldr_lit r0, 0x08012384
    orrs    r3, r1
    ldr_lit r0, 0x08012388
    adds    r1, r2, r3
    at      0x0801236a
    bl      0x0801604c
epilogue:
    adds    r0, r6, #0
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r1}
    bx      r1
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    ends_at 0x0801238c
