@ The second large routine: a prologue, 27 sections and a tail, loop-free.
@
@ In: r0 the selector (kept in r7; the first section tests the copy in r6).
@ Every call runs through all 27 selectors in address order; a section whose
@ selector matches runs its body and then goes on with the next selector.
@ A call that matches no selector runs 179 instructions and calls nothing.
@ As only one body runs in a call, r8 is still 0 when a body begins. Inside
@ a body, a section that takes four selectors tests the selector against
@ one of them or a bound between them; three tests always go the same way
@ (section 1 against 79, section 18 against 1, section 27 against 219);
@ the other tests look at fields of the records (some against the
@ selector, as in sections 8, 9, 13 and 21), at r8, or at values worked
@ out from those and the selector. Sections 17, 22 and 25, which take a
@ single selector, do not test it again: sections 17 and 22 test their
@ record's signed halfword 48 (and then the value that test left in r3)
@ and signed halfword 28, section 25 byte 20 of a second record.
@ Out: r0 = r6 (the selector, unless one of sections 14-16 set a result
@ in r6); r1-r3, r12 scratch; r4-r9 and sp kept. The tail calls the
@ routine at 0x0801604c when a section has left r8 non-zero, with r0 a
@ record and r1 = (r2 | r3) + r1 as the section that ran left them. The
@ first section ends in its second call of 0x0800edf4, so after it r3 is
@ the r8 that routine restores and r1, r2 are whatever it leaves.
@
@ Sections 2-12 share one shape: a selector of four values, a header, and
@ two or four stages; a stage's main path ends in a B over its literal pool
@ and its alternate path, which lies right after the pool. The stage's BGT
@ leaves the main path for the alternate one with at least ten instructions
@ and the B still to come, except in section 2's second stage (four
@ instructions and the B follow it) and section 11's fourth (eight and the
@ B), so the longest way through the routine's branches, every body taken,
@ runs 2,501 instructions: 8 + 67 (section 1) + 106 (section 2) + 100 for
@ each other section of two stages + 176 for each of four, but 178 for
@ section 11 + 922 (sections 13-27) + 16 (the tail). The bodies read and
@ update records in this set's scratch area (0x0201e000-0x0201efff: 32
@ records of 128 bytes, each literal word the address of one). Every base
@ register holds a record address loaded from a literal pool (or a copy of
@ one); the fields read are combined, compared, used as offsets and call
@ arguments, and stored back into the records. r0-r3 carry values and record
@ addresses, r8 and r9 keep them across calls, r12 between calls; r6 and r7
@ (the selector) are read too. The three sections that divide load a record
@ into r4 before the division and read the quotient at the return address:
@ sections 21 and 22 store it into that record, section 20 keeps it in r9
@ and stores into the record after its further calls.
@
@ The sections after them: a single one, three sibling sections that set
@ a result in r6, three that call the routines at 0x08014364, 0x0801238c
@ and 0x08014408, three that also divide through the interworking stub at
@ 0x08018e7c, three that call the routine at 0x080142ac, a single one with
@ the only BGE, and the last one, which calls 0x08016078 twice.
@
@ Some stages in detail. Section 2's header stores 5 into byte 21 and the
@ selector into halfword 26 of its record (unless the selector is 38); its
@ first stage leaves for the alternate path when byte 31 is above 100, and
@ otherwise hands on r1 = 123 (or word 64, when the shifted value is not 128
@ or word 104 is 254) to the second. Section 6's first stage hands on its
@ record's signed halfword 14 in r1, which the second stage tests against
@ 16. Section 7's third alternate path stores word 104 of one record, with
@ the bits of 120 set, into word 104 of the next; its fourth stage stores 17
@ into word 108 when word 48 (or the masked value) equals word 104. Section
@ 10's third stage starts from byte 8 of the second stage's record less 3,
@ which it tests against 77 (less 160 more unless the selector is 198). Section
@ 11's third stage stores what it worked out in r3 into byte 17. Section
@ 12's first stage hands on word 4 of its record in r0, or the signed
@ halfword 50 when the value it worked out is 40 or above. Section 17 stores
@ 92 into byte 21. After its second call section 27 stores 179 into word 76
@ of the record it loads then.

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
    ldr_lit r2, 0x08010b64
    strh    r2, [r2, #36]
    cmp     r7, #79
    blt     .L1
    adds    r0, r6, #0
    subs    r3, r0, #7
    adds    r0, r3, r2
.L1:
    lsls    r1, r0, #5
    adds    r0, r6, #0
    str     r1, [r2, #68]
    strb    r0, [r2, #0]
    movs    r3, #77
    ldrb    r0, [r2, #14]
    ldr_lit r1, 0x08010b68
    strb    r0, [r1, #2]
    ldrb    r1, [r2, #7]
    str     r3, [r2, #124]
    movs    r3, #166
    strb    r3, [r2, #19]
    mov     r8, r1
    adds    r0, r2, #0
    movs    r2, #64
    strb    r7, [r0, #28]
    orrs    r1, r7
    cmp     r1, #249
    ble     .L2
    adds    r3, r1, r2
    mov     r0, r8
.L2:
    ldr_lit r1, 0x08010b6c
    at      0x08010a9e
    cmp     r3, r2
    blt     s1_store_done
    strb    r0, [r1, #3]
s1_store_done:
    ldr_lit r1, 0x08010b70
    strb    r1, [r1, #13]
    ldr_lit r1, 0x08010b74
    mov     r9, r1
    ldr_lit r1, 0x08010b78
    ldr_lit r4, 0x08010b78          @ a record
    movs    r2, #0
    movs    r5, #2
    at      0x08010ab4
    ldrsh   r0, [r4, r2]
    ldrsh   r1, [r1, r5]
    at      0x08010ab8
    bl      0x0800edf4              @ with r0, r1 = its first two halfwords
    ldr_lit r0, 0x08010b78
    ldr     r0, [r0, #52]
    cmp     r0, #89
    ble     .L3
    mov     r0, r9
    ldrb    r0, [r0, #30]
.L3:
    lsls    r0, r0, #2
    subs    r1, r0, #1
    ands    r0, r1
    subs    r0, #192
    ldr_lit r2, 0x08010b78
    mov     r12, r2
    ldr_lit r2, 0x08010b78
    mov     r8, r0
    mov     r0, r12
    str     r0, [r2, #0]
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
    ldr_lit r3, 0x08010b78          @ a record
    movs    r5, #5
    cmp     r6, #38
    beq     .L4
    strb    r5, [r3, #21]
    strh    r7, [r3, #26]
.L4:
    lsls    r1, r6, #2
    mov     r9, r1
    movs    r0, #141
    ldrb    r1, [r3, #25]
    ldr_lit r2, 0x08010b78
    strb    r1, [r2, #26]
    ldr_lit r2, 0x08010b78
    strb    r0, [r2, #18]
    ldrb    r2, [r2, #3]
    @ stage 1: main path
    ldr_lit r1, 0x08010b78
    ldr     r1, [r1, #72]
    movs    r0, #115
    cmp     r2, #62
    bne     .L5
    mov     r2, r8
    ldrb    r0, [r3, #19]
.L5:
    cmp     r0, #218
    bne     .L6
    mov     r2, r8
    movs    r1, #86
.L6:
    cmp     r1, #55
    beq     .L7
    ldr_lit r2, 0x08010b78
    str     r2, [r3, #32]
    movs    r2, #50
.L7:
    movs    r5, #123
    subs    r2, #188
    subs    r2, #5
    subs    r2, #1
    ldrb    r4, [r3, #31]
    movs    r0, #147
    ldr     r1, [r3, #104]
    cmp     r4, #100
    bgt     s2_alt1                 @ the alternate path when byte 31 is above 100
    cmp     r1, #236
    bne     .L8
    lsls    r0, r0, #5
    mov     r9, r0
.L8:
    lsls    r0, r2, #7
    cmp     r0, #128                @ r2 was 195
    bne     .L9
    cmp     r1, #254
    bne     .L10
.L9:
    ldrb    r2, [r3, #13]
    ldr     r5, [r3, #64]
.L10:
    adds    r0, r2, #0
    adds    r1, r5, #0
    b       s2_main2
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
s2_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08010be0
    movs    r3, #204
    movs    r2, #195
    lsls    r0, r2, #5
    strh    r0, [r1, #32]
    ldr_lit r3, 0x08010be4
    ldr_lit r3, 0x08010be8
    movs    r1, #126
    movs    r2, #20
    ldrsh   r0, [r3, r2]
    ldr_lit r3, 0x08010bec
s2_main2:
    @ stage 2: main path
    ldr_lit r2, 0x08010bec
    adds    r1, r1, r0
    strh    r1, [r2, #54]
    movs    r1, #96
    strb    r1, [r2, #28]
    ldr     r0, [r2, #68]
    adds    r2, r3, #0
    ldr     r1, [r2, #40]
    movs    r3, #198
    cmp     r6, r0
    beq     .L11
    subs    r3, r2, #4
    ldr_lit r2, 0x08010bec
    movs    r1, #143
.L11:
    adds    r0, r2, #0
    cmp     r1, #105
    blt     .L12
    strh    r0, [r2, #62]
    movs    r3, #137
.L12:
    ldr     r0, [r2, #44]
    cmp     r1, #217
    blt     .L13
    mov     r0, r9
    movs    r3, #82
.L13:
    ldr     r1, [r2, #96]
    ands    r3, r2
    cmp     r0, #99
    beq     .L14
    ldr     r2, [r2, #120]
    ands    r3, r2
    movs    r0, #19                 @ at or below 32: only a field of 99 takes the alternate path
.L14:
    cmp     r0, #32
    bgt     s2_alt2                 @ the alternate path
    cmp     r3, #89
    ble     .L15
    ldr_lit r3, 0x08010bec
    ldr     r3, [r3, #8]
.L15:
    b       section3
    .hword  0x46c0
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s2_alt2:
    @ stage 2: alternate path
    ldr_lit r3, 0x08010c84          @ a record
    movs    r2, #34
    ldrsh   r0, [r3, r2]
    strb    r0, [r3, #18]
    ldr_lit r0, 0x08010c88
    ldr_lit r1, 0x08010c8c
    str     r1, [r0, #36]
    movs    r3, #137
    ldr_lit r2, 0x08010c90
    lsls    r1, r3, #2
    movs    r3, #32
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
    ldr_lit r1, 0x08010c94
    mov     r0, r8
    mov     r9, r1
    orrs    r0, r7
    ldrb    r3, [r1, #7]
    cmp     r3, #222
    beq     .L16
    ldr_lit r1, 0x08010c94
    movs    r0, #227
.L16:
    mov     r3, r8
    strb    r0, [r1, #10]
    ldr_lit r0, 0x08010c94
    movs    r1, #79
    lsls    r1, r1, #5
    @ stage 1: main path
    ldr_lit r2, 0x08010c94
    adds    r2, r2, r1
    str     r7, [r0, #76]
    cmp     r3, #0
    bne     .L17
    strb    r1, [r0, #13]
    adds    r2, r6, r6
.L17:
    mov     r3, r9
    cmp     r2, #220
    blt     .L18
    ldr     r2, [r0, #96]
    ldr     r1, [r0, #92]
.L18:
    cmp     r2, r7
    beq     .L19
    adds    r2, #100
    movs    r1, #73
.L19:
    cmp     r1, #28
    ble     .L20
    str     r3, [r0, #0]
    strb    r6, [r0, #12]
    movs    r2, #63
.L20:
    ldr     r1, [r0, #92]
    cmp     r1, #243
    bne     .L21
    mov     r0, r9
    movs    r2, #152
    mov     r3, r9
.L21:
    cmp     r1, #16
    bgt     s3_alt1                 @ the alternate path
    movs    r1, #45
    ldr     r0, [r0, #20]
    cmp     r2, #187
    ble     .L22
    ldr_lit r3, 0x08010c94
    ldr     r1, [r3, #80]
.L22:
    mov     r9, r1
    ldr_lit r2, 0x08010c94
    mov     r12, r2
    movs    r3, #224
    b       s3_main2
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
s3_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08010cfc
    ldr_lit r0, 0x08010d00
    ldr_lit r2, 0x08010d04
    lsls    r0, r0, #6
    adds    r0, #55
    mov     r9, r3
    str     r0, [r2, #96]
    movs    r2, #66
    strb    r2, [r1, #25]
    ldr_lit r1, 0x08010d08
    mov     r12, r1
s3_main2:
    @ stage 2: main path
    ldr_lit r1, 0x08010d08
    movs    r2, #77
    ldr_lit r0, 0x08010d08
    movs    r3, #126
    ldr     r0, [r0, #8]
    adds    r0, r0, r2
    cmp     r0, #132
    bne     .L23
    cmp     r7, r3
    blt     .L24
.L23:
    str     r7, [r1, #8]
    ldr     r2, [r1, #0]
.L24:
    ldr     r0, [r1, #116]
    ldr     r3, [r1, #32]
    mov     r8, r0
    movs    r0, #159
    cmp     r2, #209
    ble     .L25
    adds    r0, r3, r0
    cmp     r7, r2
    beq     .L26
.L25:
    orrs    r2, r0
    ldrb    r3, [r1, #17]
    movs    r0, #111
.L26:
    str     r0, [r1, #20]
    cmp     r3, #32
    bgt     s3_alt2                 @ the alternate path
    lsls    r0, r3, #3
    lsls    r3, r2, #4
    mov     r2, r12
    movs    r1, #233
    cmp     r0, #112
    bne     .L27
    ldrb    r1, [r2, #4]
    adds    r2, r3, #0
.L27:
    ldr_lit r3, 0x08010d08
    ldr     r3, [r3, #28]
    b       section4
    .hword  0x46c0
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
s3_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x08010da0
    ldr_lit r3, 0x08010da4
    subs    r2, r1, r1
    ldr_lit r0, 0x08010da8
    mov     r1, r9
    lsls    r1, r1, #6
    str     r2, [r0, #60]
    movs    r2, #252
    movs    r0, #45
    strb    r0, [r3, #27]
    ldr_lit r3, 0x08010dac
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
    ldr     r0, [r1, #88]
    adds    r0, #16
    movs    r3, #84
    strb    r0, [r1, #9]
    ldr     r1, [r1, #68]
    ldr_lit r0, 0x08010db0
    cmp     r6, #111
    blt     .L28
    mov     r0, r8
    ands    r0, r1
.L28:
    orrs    r3, r0
    mov     r1, r8
    ldr_lit r2, 0x08010db0
    @ stage 1: main path
    ldr_lit r0, 0x08010db0
    ands    r1, r3
    cmp     r3, #84                 @ the selector is 111 or above
    bne     .L29
    movs    r1, #30
    ldrsh   r1, [r0, r1]
    mov     r3, r8
.L29:
    cmp     r3, #195
    beq     .L30
    movs    r1, #236
    adds    r2, r0, #0
.L30:
    mov     r3, r8
    lsls    r1, r1, #2
    movs    r0, #62
    ldrsh   r0, [r2, r0]
    ands    r1, r0
    cmp     r1, #176                @ 236 << 2 masked by the halfword
    bne     .L31
    subs    r3, #108
    cmp     r0, #240                @ the halfword itself (its bits 4, 5, 7 are set here)
    bne     .L32
.L31:
    subs    r0, #109
    ands    r3, r0
.L32:
    movs    r1, #58
    ldrsh   r0, [r2, r1]
    ldr_lit r1, 0x08010db0
    ldrb    r2, [r2, #1]
    cmp     r2, #16
    bgt     s4_alt1                 @ the alternate path
    cmp     r0, #237
    bne     .L33
    ldr_lit r0, 0x08010db0
    ldrb    r2, [r0, #23]
    strh    r2, [r1, #60]
.L33:
    cmp     r6, #193
    bne     .L34
    movs    r2, #141
    adds    r3, r1, #0
.L34:
    ldr     r0, [r1, #36]
    b       s4_main2
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
    .word   0x0201eb80              @ a record
s4_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08010e18
    adds    r3, r0, #0
    str     r3, [r1, #20]
    movs    r0, #149
    ldr_lit r1, 0x08010e1c
    ldr_lit r2, 0x08010e20
    movs    r3, #61
    subs    r3, #177
    ands    r3, r0
    strb    r1, [r2, #7]
    ldr_lit r1, 0x08010e24
s4_main2:
    @ stage 2: main path
    ldr_lit r4, 0x08010e24
    cmp     r2, #36
    bne     .L35
    strb    r3, [r1, #2]
    cmp     r3, #40
    beq     .L36
.L35:
    str     r1, [r1, #72]
    ldr     r2, [r4, #68]
.L36:
    ands    r0, r1
    cmp     r2, #216
    bne     .L37
    adds    r2, r0, #0
    ldr_lit r3, 0x08010e24
.L37:
    mov     r0, r8
    cmp     r0, #248
    beq     .L38
    cmp     r2, #59
    bne     .L39
.L38:
    ldr_lit r1, 0x08010e24
    mov     r8, r3
.L39:
    movs    r0, #63
    movs    r3, #62
    ldrsh   r3, [r1, r3]
    ldr     r2, [r1, #120]
    ldr     r0, [r1, #32]
    cmp     r3, #32
    bgt     s4_alt2                 @ the alternate path
    ands    r2, r0
    ldr     r0, [r1, #112]
    ldr     r3, [r1, #12]
    adds    r1, r2, #0
    movs    r2, #104
    adds    r2, r2, r3
    subs    r3, r1, #4
    movs    r1, #243
    mov     r12, r3
    mov     r3, r12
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
    ldr_lit r0, 0x08010ec0
    ands    r3, r0
    ldr_lit r2, 0x08010ec4
    movs    r0, #193
    adds    r3, #56
    adds    r3, r7, r3
    str     r0, [r2, #84]
    ldr_lit r1, 0x08010ec8
    movs    r2, #37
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
    ldr_lit r0, 0x08010ecc
    mov     r2, r8
    ldr_lit r3, 0x08010ecc
    str     r0, [r0, #84]
    movs    r0, #81
    strh    r0, [r3, #54]
    strb    r2, [r3, #3]
    movs    r0, #34
    ldr_lit r3, 0x08010ecc
    mov     r1, r8
    cmp     r1, #0
    bne     .L40
    mov     r8, r0
    adds    r2, #7
.L40:
    @ stage 1: main path
    ldr_lit r1, 0x08010ecc
    cmp     r2, #179
    beq     .L41
    str     r0, [r3, #64]
    movs    r0, #98
    ldr     r1, [r1, #60]
.L41:
    adds    r1, r1, r0
    strh    r1, [r3, #34]
    mov     r9, r3
    cmp     r6, #121
    beq     .L42
    cmp     r1, #31
    beq     .L43
.L42:
    cmp     r3, r1
    blt     .L44
.L43:
    mov     r1, r9
    lsls    r3, r1, #4
    lsls    r3, r3, #7
.L44:
    mov     r1, r9
    ldr_lit r2, 0x08010ecc
    ldr     r1, [r1, #48]
    cmp     r7, #191
    bne     .L45
    adds    r3, #111
    ldr_lit r1, 0x08010ecc
    movs    r0, #6
    ldrsh   r0, [r2, r0]
.L45:
    cmp     r7, #150
    bgt     s5_alt1                 @ the alternate path
    str     r0, [r2, #8]
    ands    r3, r1
    movs    r0, #190
    strb    r0, [r2, #6]
    movs    r0, #2
    ands    r0, r6
    cmp     r6, #218
    bne     .L46
    subs    r0, #252
    strb    r3, [r2, #1]
.L46:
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
    ldrh    r2, [r2, #44]
    ands    r2, r3
    ands    r3, r0
    adds    r0, r2, r3
    ldr_lit r3, 0x08010f38
    mov     r8, r1
    ldr_lit r2, 0x08010f3c
    strh    r1, [r3, #36]
    ldr_lit r3, 0x08010f40
s5_main2:
    @ stage 2: main path
    ldr_lit r1, 0x08010f40
    mov     r12, r2
    cmp     r0, #2
    beq     .L47
    movs    r3, #34
    ldrsh   r1, [r2, r3]
.L47:
    subs    r3, #189
    strh    r3, [r2, #4]
    mov     r0, r12
    mov     r12, r0
    mov     r3, r12
    strh    r0, [r3, #54]
    mov     r12, r0
    cmp     r6, #26
    bne     .L48
    str     r6, [r0, #96]
    movs    r2, #12
    ldrsh   r1, [r0, r2]
.L48:
    cmp     r1, #32
    bgt     s5_alt2                 @ the alternate path
    cmp     r7, #74
    blt     .L49
    cmp     r7, #191
    bne     .L50
.L49:
    mov     r0, r12
    cmp     r7, #26
    bne     .L51
.L50:
    mov     r0, r12
    mov     r1, r9
.L51:
    eors    r3, r1
    lsls    r2, r3, #4
    strb    r1, [r0, #25]
    lsls    r3, r2, #5
    movs    r2, #45
    ldr_lit r1, 0x08010f40
    ldr_lit r0, 0x08010f40
    ldr     r1, [r1, #36]
    b       section6
    .hword  0x46c0
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
s5_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x08010fd8
    strb    r6, [r1, #14]
    ldr_lit r1, 0x08010fdc
    ldr     r0, [r0, #92]
    str     r0, [r1, #12]
    movs    r0, #77
    strb    r7, [r1, #8]
    ldr_lit r3, 0x08010fe0
    ldr_lit r1, 0x08010fe4
    movs    r2, #252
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
    ldr_lit r2, 0x08010fe8
    movs    r1, #226
    subs    r1, #103
    movs    r3, #138
    cmp     r1, r6
    bne     .L52
    mov     r3, r8
    ands    r3, r2
.L52:
    strb    r3, [r2, #29]
    ldr_lit r1, 0x08010fe8
    ldr_lit r3, 0x08010fe8
    ldr     r2, [r1, #28]
    strh    r2, [r3, #12]
    movs    r2, #243
    @ stage 1: main path
    ldr_lit r0, 0x08010fe8
    lsls    r2, r2, #6
    ldr     r3, [r3, #8]
    movs    r1, #163
    mov     r8, r2
    ldr     r2, [r0, #92]
    mov     r12, r1
    adds    r1, r0, #0
    ldrb    r0, [r0, #9]
    cmp     r3, #23
    beq     .L53
    movs    r0, #227
    ldr     r3, [r1, #64]
    adds    r2, r3, #0
.L53:
    subs    r0, #222
    mov     r9, r0
    ldr_lit r0, 0x08010fe8
    cmp     r3, #16
    bgt     s6_alt1                 @ the alternate path
    mov     r3, r9
    lsls    r2, r2, #3
    cmp     r3, #17                 @ byte 9 is 239
    bne     .L54
    cmp     r2, #58
    blt     .L55
.L54:
    cmp     r6, r2
    beq     .L56
.L55:
    cmp     r2, #104                @ the word is 13
    bne     .L57
    ldrb    r2, [r0, #31]
.L56:
    cmp     r2, #177
    blt     .L58
.L57:
    adds    r1, r0, #0
    movs    r2, #213
.L58:
    adds    r2, #136
    movs    r0, #14
    ldrsh   r1, [r1, r0]
    mov     r3, r12
    ldr_lit r0, 0x08010fe8
    b       s6_main2
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s6_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x08011050
    ldr_lit r1, 0x08011054
    ldr_lit r2, 0x08011058
    subs    r1, #191
    ands    r3, r2
    ldr     r0, [r0, #24]
    adds    r1, r3, r1
    ldr_lit r2, 0x0801105c
    eors    r1, r0
    lsls    r1, r1, #4
    ldr     r2, [r2, #100]
s6_main2:
    @ stage 2: main path
    ldr_lit r3, 0x0801105c          @ a record
    movs    r0, #14
    cmp     r1, #16
    bne     .L59
    ldr_lit r0, 0x0801105c
    ldr_lit r2, 0x0801105c
.L59:
    mov     r12, r0
    ands    r0, r2
    movs    r2, #15
    movs    r1, #240
    strb    r1, [r3, #15]
    cmp     r0, #14
    beq     .L60
    cmp     r7, #123
    bne     .L61
.L60:
    subs    r2, #197
    strh    r2, [r3, #54]
    mov     r2, r12
.L61:
    str     r0, [r3, #100]
    ldr     r1, [r3, #124]
    ldr     r0, [r3, #124]
    orrs    r0, r2
    lsls    r0, r0, #1
    adds    r2, r1, #0
    cmp     r2, #32
    bgt     s6_alt2                 @ the alternate path
    cmp     r0, #30                 @ word 124 | r2 is 15
    bne     .L62
    movs    r1, #119
    adds    r0, r1, r1
.L62:
    cmp     r0, r7
    ble     .L63
    str     r2, [r3, #48]
    ldr     r0, [r3, #64]
.L63:
    ldr     r1, [r3, #116]
    strb    r0, [r3, #22]
    subs    r3, r1, r3
    b       section7
    .hword  0x46c0
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
s6_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x080110f4
    movs    r2, #175
    ldr_lit r0, 0x080110f8
    ldrb    r0, [r0, #13]
    ands    r0, r2
    ldr_lit r3, 0x080110fc
    mov     r2, r12
    ands    r3, r2
    ands    r0, r2
    strb    r0, [r1, #8]
    ldr_lit r2, 0x08011100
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
    ldr_lit r0, 0x08011104
    ldr_lit r3, 0x08011104
    mov     r12, r3
    movs    r3, #18
    ldrsh   r2, [r0, r3]
    mov     r0, r12
    cmp     r2, #58
    bne     .L64
    movs    r2, #167
    mov     r0, r12
.L64:
    ldrb    r0, [r0, #31]
    ldr_lit r3, 0x08011104
    mov     r8, r3
    movs    r1, #236
    @ stage 1: main path
    ldr_lit r3, 0x08011104          @ a record
    cmp     r7, #134
    bne     .L65
    subs    r3, r6, r0
    ands    r2, r1
.L65:
    lsls    r0, r6, #5
    ldr_lit r1, 0x08011104
    cmp     r6, #65
    beq     .L66
    mov     r1, r8
    ldr     r0, [r1, #32]
.L66:
    cmp     r6, #131
    bne     .L67
    ldrb    r2, [r1, #24]
    mov     r0, r8
    subs    r0, #117
.L67:
    mov     r9, r1
    orrs    r0, r1
    orrs    r0, r3
    mov     r8, r0
    ldr_lit r3, 0x08011104
    ldrb    r0, [r3, #29]
    cmp     r0, #128
    bne     .L68
    movs    r0, #142
    strb    r0, [r3, #7]
.L68:
    movs    r0, #100
    cmp     r2, #16
    bgt     s7_alt1                 @ the alternate path
    cmp     r6, #131
    bne     .L69
    ldr     r0, [r3, #32]
    str     r2, [r3, #4]
.L69:
    movs    r1, #203
    cmp     r0, #27
    blt     .L70
    ldrb    r1, [r3, #12]
    movs    r0, #0
    ldrsh   r0, [r3, r0]
.L70:
    b       s7_main2
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
s7_alt1:
    @ stage 1: alternate path
    ldr_lit r2, 0x0801116c
    ldrb    r2, [r2, #24]
    mov     r1, r9
    subs    r2, #104
    subs    r2, #57
    strh    r2, [r1, #32]
    ldr_lit r1, 0x08011170
    ldr_lit r3, 0x08011174
    ldr_lit r2, 0x08011178
    ldr     r0, [r2, #60]
    ands    r1, r0
s7_main2:
    @ stage 2: main path
    ldr_lit r0, 0x08011178
    ldr     r2, [r0, #12]
    lsls    r0, r2, #6
    movs    r2, #194
    cmp     r0, #211
    ble     .L71
    movs    r2, #46
    ldrsh   r2, [r3, r2]
.L71:
    subs    r0, r6, #6
    subs    r1, r3, r1
    ands    r0, r1
    mov     r9, r0
    mov     r1, r12
    lsls    r0, r2, #3
    movs    r3, #199
    adds    r2, r3, #0
    ldr     r3, [r1, #68]
    cmp     r3, #142
    bne     .L72
    strh    r0, [r1, #24]
    ldr     r2, [r1, #100]
    movs    r0, #248
.L72:
    cmp     r2, #32
    bgt     s7_alt2                 @ the alternate path
    cmp     r2, #44
    beq     .L73
    cmp     r7, #140
    blt     .L74
.L73:
    cmp     r0, #24
    bne     .L75
.L74:
    ldr_lit r1, 0x08011178
    subs    r2, r1, #1
.L75:
    lsls    r0, r2, #1
    ldr     r2, [r1, #48]
    ldr     r1, [r1, #120]
    ldr_lit r3, 0x08011178
    mov     r12, r3
    b       s7_main3
    .hword  0x46c0
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
s7_alt2:
    @ stage 2: alternate path
    ldr_lit r0, 0x080111e0
    mov     r12, r1
    mov     r3, r12
    ands    r0, r3
    ldr_lit r3, 0x080111e4
    ldr_lit r2, 0x080111e8
    ldr_lit r1, 0x080111ec
    mov     r12, r3
    orrs    r2, r0
    movs    r0, #12
    ldrsh   r3, [r1, r0]
s7_main3:
    @ stage 3: main path
    ldr_lit r0, 0x080111ec
    adds    r1, r0, #0
    cmp     r3, #102
    bne     .L76
    adds    r1, r6, #0
    ldrb    r2, [r0, #9]
    adds    r2, r0, r2
.L76:
    str     r1, [r0, #112]
    lsls    r1, r0, #4
    adds    r3, r3, r1
    orrs    r1, r3
    ldr     r3, [r0, #60]
    cmp     r3, r1
    beq     .L77
    strb    r6, [r0, #6]
    movs    r2, #178
.L77:
    strb    r2, [r0, #26]
    movs    r2, #255
    movs    r1, #93
    ldr     r3, [r0, #40]
    cmp     r3, #112
    blt     .L78
    mov     r8, r1
    ldr_lit r0, 0x080111ec
.L78:
    subs    r2, #150
    cmp     r3, #48
    bgt     s7_alt3                 @ the alternate path
    ldrh    r3, [r0, #6]
    mov     r1, r9
    cmp     r1, #41
    bne     .L79
    ldr_lit r1, 0x080111ec
    cmp     r7, #140
    blt     .L80
.L79:
    mov     r1, r12
    movs    r0, #4
    ldrsh   r3, [r1, r0]
.L80:
    b       s7_main4
    .hword  0x46c0
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
s7_alt3:
    @ stage 3: alternate path
    ldr_lit r2, 0x08011254
    ldr     r3, [r2, #104]
    movs    r2, #120
    orrs    r3, r2
    ldr_lit r1, 0x08011258
    str     r3, [r1, #104]
    ldr_lit r1, 0x0801125c
    ldr     r2, [r1, #56]
    movs    r0, #48
    movs    r1, #108
    ldr_lit r3, 0x08011260
s7_main4:
    @ stage 4: main path
    ldr_lit r1, 0x08011260
    ands    r2, r0
    cmp     r6, #163
    bne     .L81
    cmp     r2, r3
    beq     .L82
    ldrb    r0, [r1, #23]
.L81:
    ldr     r2, [r1, #48]
.L82:
    movs    r3, #234
    movs    r5, #17
    ldr     r3, [r1, #104]
    movs    r0, #77
    ldr_lit r1, 0x08011260
    cmp     r2, r3
    bne     .L83
    str     r5, [r1, #108]
    mov     r2, r9
    ldr_lit r3, 0x08011260
.L83:
    cmp     r3, #54
    bne     .L84
    mov     r2, r8
    ldrb    r0, [r1, #22]
.L84:
    ands    r2, r0
    cmp     r0, #64
    bgt     s7_alt4                 @ the alternate path
    movs    r0, #73
    cmp     r2, #87
    blt     .L85
    movs    r3, #107
    ldr     r0, [r1, #52]
.L85:
    movs    r2, #197
    movs    r0, #10
    ldrsh   r0, [r1, r0]
    movs    r1, #96
    subs    r3, r1, #5
    movs    r1, #245
    movs    r2, #213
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
    adds    r1, r0, r1
    ldr_lit r0, 0x080112fc
    lsls    r3, r1, #5
    ldr_lit r1, 0x08011300
    ldr     r2, [r0, #100]
    ldr_lit r0, 0x08011304
    adds    r1, r0, r1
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
    ldr_lit r3, 0x08011308          @ a record
    ldr_lit r0, 0x08011308
    ldr_lit r1, 0x08011308
    cmp     r6, #77
    blt     .L86
    adds    r3, r1, r3
    adds    r3, r1, r3
    mov     r8, r3
.L86:
    movs    r3, #13
    ldr     r0, [r0, #96]
    subs    r2, r0, #7
    ldrb    r0, [r1, #28]
    mov     r12, r1
    lsls    r1, r3, #7
    @ stage 1: main path
    ldr_lit r3, 0x08011308          @ a record
    ands    r0, r1
    lsls    r1, r0, #7
    ldr     r0, [r3, #24]
    mov     r9, r0
    movs    r0, #143
    strh    r2, [r3, #34]
    ands    r1, r0
    ldr_lit r3, 0x08011308
    mov     r2, r8
    ldr_lit r0, 0x08011308
    eors    r3, r1
    mov     r1, r12
    cmp     r2, #0
    bne     .L87
    ldr     r3, [r0, #80]
    cmp     r3, #193
    beq     .L88
.L87:
    str     r3, [r1, #40]
    movs    r3, #159
    cmp     r6, #45
    beq     .L89
.L88:
    movs    r3, #222
    ands    r3, r6
.L89:
    ldrb    r2, [r1, #15]
    cmp     r2, #16
    bgt     s8_alt1                 @ the alternate path
    cmp     r2, #145
    bne     .L90
    movs    r3, #32
    ldrsh   r1, [r1, r3]
.L90:
    cmp     r6, #67
    bne     .L91
    ldrb    r2, [r0, #2]
    cmp     r2, #43
    blt     .L92
.L91:
    movs    r3, #190
    strh    r0, [r0, #32]
    subs    r1, #123
.L92:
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
    ldr_lit r0, 0x08011378
    subs    r1, #147
    ldr     r2, [r2, #16]
    movs    r3, #74
    ldrb    r0, [r0, #12]
    ldr_lit r3, 0x0801137c
    mov     r9, r0
    adds    r3, r2, r3
s8_main2:
    @ stage 2: main path
    ldr_lit r2, 0x0801137c
    cmp     r6, #101
    bne     .L93
    ldr     r3, [r2, #60]
    ldr_lit r2, 0x0801137c
    cmp     r3, #43
    bne     .L94
.L93:
    orrs    r3, r1
    cmp     r1, #51
    bne     .L95
.L94:
    ldrb    r1, [r2, #6]
    adds    r1, #120
    ldr     r3, [r2, #96]
.L95:
    subs    r3, #102
    cmp     r1, #66
    bne     .L96
    strb    r3, [r2, #3]
    ldr     r0, [r2, #36]
.L96:
    ldr     r1, [r2, #104]
    movs    r3, #185
    ldrb    r2, [r2, #2]
    movs    r0, #170
    movs    r3, #122
    mov     r12, r3
    ldr_lit r1, 0x0801137c
    cmp     r2, #32
    bgt     s8_alt2                 @ the alternate path
    ldrh    r3, [r1, #2]
    subs    r0, #192
    movs    r2, #29
    cmp     r7, #29
    bne     .L97
    ldr     r2, [r1, #120]
    movs    r0, #175
    mov     r3, r9
.L97:
    mov     r1, r9
    orrs    r3, r2
    b       s8_main3
    .hword  0x46c0
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
s8_alt2:
    @ stage 2: alternate path
    ldr_lit r2, 0x080113e4
    ldr_lit r1, 0x080113e8
    movs    r3, #196
    lsls    r0, r2, #6
    ldr_lit r2, 0x080113ec
    ands    r3, r0
    strh    r3, [r1, #40]
    ldr     r1, [r2, #12]
    ldr_lit r3, 0x080113f0
    mov     r12, r1
    mov     r0, r12
s8_main3:
    @ stage 3: main path
    ldr_lit r2, 0x080113f0
    ldr_lit r1, 0x080113f0
    strh    r3, [r2, #58]
    movs    r2, #182
    adds    r0, r6, r0
    ldrb    r3, [r1, #14]
    strb    r2, [r1, #31]
    mov     r8, r0
    ldr     r0, [r1, #72]
    movs    r2, #155
    str     r3, [r1, #8]            @ byte 14 into word 8
    lsls    r3, r2, #5
    lsls    r0, r0, #1
    adds    r2, r1, #0
    ldr     r1, [r1, #84]
    cmp     r0, r3
    bne     .L98
    cmp     r1, r7                  @ word 84 against the selector
    bne     .L99
.L98:
    ldr     r3, [r2, #32]
    lsls    r3, r3, #1
.L99:
    cmp     r7, #48
    bgt     s8_alt3                 @ the alternate path
    cmp     r3, #232
    bne     .L100
    adds    r3, r3, r3
    str     r0, [r2, #20]
    cmp     r1, #243
    blt     .L101
.L100:
    mov     r0, r8
    cmp     r0, #111
    bne     .L102
.L101:
    movs    r3, #68
    strb    r3, [r2, #28]
    ldr_lit r3, 0x080113f0
.L102:
    movs    r2, #95
    mov     r0, r8
    b       s8_main4
    .hword  0x46c0
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
s8_alt3:
    @ stage 3: alternate path
    ldr_lit r0, 0x08011458
    str     r2, [r0, #112]
    ldr_lit r2, 0x0801145c
    mov     r12, r2
    mov     r1, r12
    lsls    r3, r1, #6
    ldr_lit r1, 0x08011460
    mov     r12, r3
    ldrb    r3, [r1, #30]
    adds    r3, #86
    ldr_lit r0, 0x08011464
s8_main4:
    @ stage 4: main path
    ldr_lit r1, 0x08011464
    movs    r2, #78
    cmp     r0, #14
    bne     .L103
    cmp     r6, #45
    bne     .L104
    str     r2, [r1, #116]
.L103:
    lsls    r2, r3, #4
.L104:
    lsls    r2, r2, #1
    str     r3, [r1, #120]
    cmp     r0, #87
    bne     .L105
    ldr     r2, [r1, #8]
    movs    r3, #231
.L105:
    mov     r9, r2
    ldr_lit r0, 0x08011464
    ldr_lit r2, 0x08011464
    mov     r8, r2
    movs    r2, #22
    strb    r3, [r0, #11]
    lsls    r2, r2, #1
    movs    r3, #239
    ldr     r1, [r0, #72]
    cmp     r1, #64
    bgt     s8_alt4                 @ the alternate path
    cmp     r2, r1
    bne     .L106
    mov     r3, r12
    mov     r0, r8
.L106:
    mov     r2, r8
    movs    r1, #10
    ldrsh   r1, [r2, r1]
    ldr     r0, [r0, #80]
    cmp     r1, #143
    ble     .L107
    ldrb    r2, [r2, #24]
    movs    r3, #72
.L107:
    b       section9
    .hword  0x46c0
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
s8_alt4:
    @ stage 4: alternate path
    ldr_lit r0, 0x080114fc
    strb    r7, [r0, #0]
    ldr_lit r0, 0x08011500
    ldr_lit r1, 0x08011504
    movs    r3, #198
    mov     r2, r9
    strb    r2, [r1, #6]
    strb    r3, [r0, #10]
    ldr     r1, [r0, #16]
    ldr_lit r2, 0x08011508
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
    ldr_lit r0, 0x0801150c
    mov     r3, r8
    mov     r1, r8
    ldrb    r0, [r0, #11]
    ldr_lit r2, 0x0801150c
    ldr     r2, [r2, #76]
    mov     r8, r0
    subs    r1, r3, r1
    cmp     r2, #138
    blt     .L108
    mov     r1, r8
    movs    r3, #114
    adds    r1, r3, r1
.L108:
    ldr_lit r0, 0x0801150c
    @ stage 1: main path
    ldr_lit r2, 0x0801150c
    movs    r3, #94
    adds    r3, r3, r1
    ldr_lit r1, 0x0801150c
    cmp     r3, #152
    ble     .L109
    mov     r8, r1
    movs    r2, #89
.L109:
    movs    r1, #110
    movs    r3, #0xf0               @ the selector's high nibble
    ldrsh   r1, [r0, r1]
    cmp     r1, #208
    bne     .L110
    ands    r3, r7                  @ 208 only for selector 210
    cmp     r1, r3
    ble     .L111
.L110:
    strh    r6, [r0, #0]
    ands    r1, r2
.L111:
    cmp     r1, #16
    bgt     s9_alt1                 @ the alternate path
    movs    r2, #200
    cmp     r7, #100
    blt     .L112
    cmp     r2, r6
    blt     .L113
    adds    r1, r2, r2
.L112:
    ands    r1, r7
    adds    r1, r1, r2
.L113:
    mov     r9, r0
    ldr     r2, [r0, #68]
    ldr     r3, [r0, #88]
    strb    r1, [r0, #15]
    lsls    r0, r2, #3
    ldr_lit r1, 0x0801150c
    strh    r3, [r1, #40]
    cmp     r0, #96                 @ word 68 is 12
    bne     .L114
    movs    r2, #14
    strb    r3, [r1, #25]
.L114:
    b       s9_main2
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
    .word   0x0201e900              @ a record
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
s9_alt1:
    @ stage 1: alternate path
    ldr_lit r2, 0x08011574
    lsls    r3, r6, #5
    ldrb    r1, [r2, #12]
    ands    r1, r3
    adds    r0, r2, #0
    ldr     r0, [r0, #36]
    ldr_lit r2, 0x08011578
    adds    r3, r0, r2
    ldr_lit r0, 0x0801157c
    ldr_lit r2, 0x08011580
    mov     r8, r0
s9_main2:
    @ stage 2: main path
    ldr_lit r0, 0x08011580
    cmp     r1, #96                 @ byte 12 & (187 << 5)
    bne     .L115
    cmp     r6, r1
    bne     .L116
.L115:
    mov     r1, r8
    movs    r2, #141
    cmp     r2, r3
    bne     .L117
.L116:
    lsls    r1, r1, #6
    cmp     r1, #63
    blt     .L118
.L117:
    strb    r2, [r0, #28]
    movs    r3, #231
    subs    r3, #22
.L118:
    movs    r2, #251
    mov     r1, r8
    str     r3, [r0, #96]
    ldr_lit r3, 0x08011580
    cmp     r1, r2
    bne     .L119
    lsls    r0, r1, #4
    mov     r9, r0
    movs    r1, #7
.L119:
    ldrb    r0, [r3, #21]
    cmp     r0, #32
    bgt     s9_alt2                 @ the alternate path
    movs    r2, #68
    strb    r0, [r3, #2]
    strh    r2, [r3, #42]
    orrs    r3, r1
    ldr_lit r1, 0x08011580
    ldr     r2, [r1, #44]
    strh    r3, [r1, #48]
    strb    r6, [r1, #8]
    mov     r12, r1
    ldr     r1, [r1, #28]
    b       s9_main3
    .hword  0x46c0
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
s9_alt2:
    @ stage 2: alternate path
    ldr_lit r1, 0x080115e8
    ldr_lit r3, 0x080115ec
    str     r1, [r3, #44]
    ldr_lit r3, 0x080115f0
    movs    r1, #54
    ldrsh   r1, [r3, r1]
    ldr_lit r3, 0x080115f4
    mov     r9, r1
    movs    r2, #29
    mov     r12, r3
    movs    r1, #96
s9_main3:
    @ stage 3: main path
    ldr_lit r3, 0x080115f4          @ a record
    adds    r0, r1, #0
    mov     r1, r9
    cmp     r6, #128
    blt     .L120
    strb    r1, [r3, #24]
    lsls    r1, r2, #3
.L120:
    cmp     r1, #120
    beq     .L121
    ldrb    r1, [r3, #22]
    cmp     r1, #50
    bne     .L122
.L121:
    movs    r2, #42
    ldrsh   r0, [r3, r2]
.L122:
    mov     r1, r12
    strb    r0, [r1, #27]
    movs    r2, #210
    ldr_lit r3, 0x080115f4
    movs    r0, #72
    adds    r2, #54
    movs    r1, #8
    ldrsh   r3, [r3, r0]
    ldr_lit r0, 0x080115f4
    mov     r8, r1
    adds    r1, r2, #0
    cmp     r3, #48
    bgt     s9_alt3                 @ the alternate path
    movs    r2, #68
    mov     r12, r2
    adds    r2, r0, #0
    cmp     r1, r3
    bne     .L123
    cmp     r3, #147
    blt     .L124
    subs    r2, #243
.L123:
    strh    r7, [r0, #24]
.L124:
    orrs    r3, r1
    b       s9_main4
    .hword  0x46c0
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
s9_alt3:
    @ stage 3: alternate path
    ldr_lit r2, 0x0801165c
    ldrb    r1, [r2, #3]
    lsls    r3, r0, #1
    orrs    r2, r1
    ldr_lit r1, 0x08011660
    strb    r2, [r1, #3]
    adds    r1, r0, #0
    mov     r12, r1
    adds    r2, r3, #0
    ldr_lit r3, 0x08011664
    ldr_lit r0, 0x08011668
s9_main4:
    @ stage 4: main path
    ldr_lit r1, 0x08011668
    ldrb    r0, [r0, #3]
    strh    r2, [r1, #56]
    lsls    r2, r0, #5
    lsls    r0, r3, #5
    ldr     r3, [r1, #104]
    mov     r9, r3
    ands    r2, r0
    eors    r2, r3
    movs    r3, #115
    cmp     r7, #165
    blt     .L125
    mov     r2, r9
    mov     r3, r9
.L125:
    mov     r0, r12
    strb    r0, [r1, #7]
    ldr     r1, [r1, #28]
    cmp     r3, #177
    bne     .L126
    ldr_lit r0, 0x08011668
    adds    r3, r0, #0
    cmp     r7, r1                  @ word 28 against the selector
    bne     .L127
.L126:
    ldr_lit r3, 0x08011668
    ldr     r0, [r3, #12]
.L127:
    cmp     r6, #64
    bgt     s9_alt4                 @ the alternate path
    cmp     r0, #61
    bne     .L128
    ldr     r2, [r3, #60]
    ands    r2, r1
.L128:
    cmp     r7, #187
    bne     .L129
    ldrb    r0, [r3, #10]
    strb    r0, [r3, #14]
.L129:
    mov     r1, r9
    lsls    r0, r1, #6
    b       section10
    .hword  0x46c0
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
s9_alt4:
    @ stage 4: alternate path
    ldr_lit r1, 0x08011700
    strh    r0, [r1, #4]
    movs    r2, #163
    strh    r2, [r1, #58]
    movs    r2, #6
    ldr     r3, [r1, #92]
    ldr_lit r0, 0x08011704
    ldr_lit r1, 0x08011708
    adds    r0, r1, r0
    ands    r3, r0
    ldr_lit r1, 0x0801170c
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
    movs    r0, #238
    subs    r3, #218
    ldr_lit r1, 0x08011710
    subs    r2, r0, r7
    strb    r3, [r1, #25]
    movs    r0, #142
    movs    r3, #193
    ldr_lit r1, 0x08011710
    cmp     r2, r6
    blt     .L130
    mov     r2, r8
    adds    r0, r6, #0
.L130:
    strb    r0, [r1, #10]
    @ stage 1: main path
    ldr_lit r0, 0x08011710
    ldr     r1, [r1, #56]
    str     r1, [r0, #64]
    mov     r8, r0
    movs    r1, #126
    ands    r3, r2
    cmp     r3, #64
    bne     .L131
    movs    r3, #36
    ldrsh   r2, [r0, r1]
.L131:
    ldrb    r1, [r0, #31]
    cmp     r2, #135
    bne     .L132
    ldr     r1, [r0, #8]
    ldrb    r3, [r0, #29]
    ldr_lit r0, 0x08011710
.L132:
    ldr     r2, [r0, #36]
    mov     r12, r3
    ands    r2, r1
    movs    r1, #181
    str     r1, [r0, #124]
    adds    r2, #204
    ldr     r1, [r0, #8]
    cmp     r2, #162
    bne     .L133
    mov     r1, r12
    mov     r8, r0
.L133:
    cmp     r3, #16
    bgt     s10_alt1                @ the alternate path
    movs    r2, #43
    movs    r3, #116
    cmp     r1, #116
    ble     .L134
    cmp     r6, #160
    beq     .L135
.L134:
    movs    r3, #5
    ldr_lit r0, 0x08011710
.L135:
    ldr     r0, [r0, #0]
    subs    r0, #144
    b       s10_main2
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
s10_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x08011778
    ldr_lit r3, 0x0801177c
    strb    r3, [r0, #23]
    orrs    r0, r2
    strb    r0, [r3, #7]
    adds    r2, #207
    ldr_lit r0, 0x08011780
    orrs    r0, r2
    ldr_lit r3, 0x08011784
    ldrb    r2, [r3, #3]
    movs    r3, #37
s10_main2:
    @ stage 2: main path
    ldr_lit r1, 0x08011784
    mov     r12, r2
    mov     r9, r0
    subs    r3, #171
    strb    r3, [r1, #1]
    movs    r1, #204
    ldr_lit r0, 0x08011784
    movs    r3, #50
    ldr     r2, [r0, #4]
    cmp     r2, #169
    beq     .L136
    ldr_lit r0, 0x08011784
    ands    r1, r7
.L136:
    cmp     r1, #196
    bne     .L137
    mov     r0, r8
    cmp     r0, r2
    bne     .L138
.L137:
    ldr     r2, [r0, #116]
    strh    r2, [r0, #24]
    ldr     r3, [r0, #60]
.L138:
    adds    r3, #119
    ldrb    r1, [r0, #13]
    ldr     r2, [r0, #60]
    cmp     r2, #32
    bgt     s10_alt2                @ the alternate path
    cmp     r3, r2
    blt     .L139
    ldrb    r3, [r0, #9]
    adds    r1, r3, #0
    movs    r2, #142
.L139:
    adds    r3, r0, #0
    ands    r1, r2
    ldr     r2, [r3, #20]
    subs    r3, r1, #6
    adds    r1, r0, #0
    ldrb    r1, [r1, #8]
    b       s10_main3
    .hword  0x46c0
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
s10_alt2:
    @ stage 2: alternate path
    ldr_lit r3, 0x080117ec          @ a record
    movs    r0, #50
    ldrsh   r2, [r3, r0]
    ldr_lit r3, 0x080117f0
    strb    r2, [r3, #20]
    movs    r3, #149
    lsls    r3, r3, #2
    mov     r0, r12
    mov     r9, r0
    ldr_lit r0, 0x080117f4
    ldr_lit r2, 0x080117f8
s10_main3:
    @ stage 3: main path
    ldr_lit r0, 0x080117f8
    .inst.n 0x1ec9                  @ subs r1, r1, #3 in its three-operand form: byte 8 less 3
    cmp     r3, #14
    bne     .L140
    str     r2, [r0, #40]
    movs    r1, #8
.L140:
    adds    r3, r3, r0
    adds    r2, r0, #0
    adds    r0, r6, #0
    cmp     r0, #198
    beq     .L141
    subs    r1, #160
    adds    r3, r7, #0
    ldr_lit r2, 0x080117f8
.L141:
    cmp     r3, #240
    bne     .L142
    cmp     r1, #77
    bne     .L143
    strb    r2, [r2, #18]
.L142:
    adds    r1, #233
.L143:
    mov     r12, r1
    ldrb    r3, [r2, #26]
    strh    r3, [r2, #54]
    ldr_lit r0, 0x080117f8
    ldr     r1, [r0, #20]
    cmp     r1, #48
    bgt     s10_alt3                @ the alternate path
    ldrh    r0, [r2, #54]
    adds    r1, r1, r0
    str     r1, [r2, #64]
    movs    r1, #47
    ldr     r3, [r2, #116]
    movs    r1, #184
    ldr     r3, [r2, #108]
    movs    r0, #22
    ldr     r2, [r2, #48]
    adds    r2, #240
    b       s10_main4
    .hword  0x46c0
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
    .word   0x0201e600              @ a record
    .word   0x0201e680              @ a record
s10_alt3:
    @ stage 3: alternate path
    ldr_lit r3, 0x08011860          @ a record
    strb    r1, [r3, #26]
    ldr_lit r1, 0x08011864
    movs    r3, #24
    movs    r2, #197
    mov     r12, r3
    movs    r0, #249
    ldr_lit r3, 0x08011868
    str     r2, [r1, #28]
    lsls    r0, r0, #6
    ldr_lit r2, 0x0801186c
s10_main4:
    @ stage 4: main path
    ldr_lit r1, 0x0801186c
    mov     r8, r1
    str     r0, [r1, #124]
    strb    r3, [r1, #6]
    cmp     r2, #227
    bne     .L144
    mov     r0, r12
    strb    r0, [r1, #0]
.L144:
    mov     r2, r8
    subs    r0, r7, r2
    ldr     r2, [r1, #64]
    ldr_lit r1, 0x0801186c
    strb    r2, [r1, #11]
    cmp     r6, #97
    bne     .L145
    ldrb    r2, [r1, #20]
    movs    r0, #123
.L145:
    movs    r3, #72
    mov     r12, r3
    str     r2, [r1, #88]
    ldrb    r3, [r1, #23]
    subs    r2, r7, #6
    orrs    r2, r0
    movs    r0, #2
    ldrsh   r1, [r1, r0]
    cmp     r1, #64
    bgt     s10_alt4                @ the alternate path
    lsls    r0, r7, #4
    cmp     r0, r1
    bne     .L146
    cmp     r3, #24
    bne     .L147
.L146:
    adds    r0, r2, r7
    adds    r1, r7, r0
.L147:
    mov     r2, r8
    ldr     r3, [r2, #16]
    ldr_lit r2, 0x0801186c
    b       section11
    .hword  0x46c0
    .word   0x0201e700              @ a record
    .word   0x0201e780              @ a record
    .word   0x0201e800              @ a record
    .word   0x0201e880              @ a record
s10_alt4:
    @ stage 4: alternate path
    ldr_lit r0, 0x08011904
    ldr_lit r3, 0x08011908
    mov     r1, r12
    adds    r2, r3, r1
    lsls    r3, r2, #5
    mov     r1, r9
    strb    r1, [r0, #9]
    ldr_lit r2, 0x0801190c
    movs    r1, #124
    ldr_lit r0, 0x08011910
    strb    r0, [r0, #0]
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
    ldr_lit r1, 0x08011914
    movs    r2, #186
    cmp     r6, #42
    bne     .L148
    ldr_lit r1, 0x08011914
    movs    r2, #231
.L148:
    mov     r12, r1
    strb    r2, [r1, #31]
    ldr     r2, [r1, #124]
    str     r6, [r1, #116]
    mov     r9, r2
    ldr_lit r1, 0x08011914
    movs    r2, #152
    mov     r3, r12
    @ stage 1: main path
    ldr_lit r0, 0x08011914
    cmp     r7, #166
    bne     .L149
    mov     r9, r0
    ldr_lit r1, 0x08011914
    ldr     r2, [r3, #92]
.L149:
    movs    r0, #33
    ldr     r3, [r1, #64]
    cmp     r3, r0
    bne     .L150
    ands    r0, r6
    lsls    r3, r6, #4
.L150:
    cmp     r3, #16
    bne     .L151
    mov     r9, r1
    adds    r2, #188
.L151:
    cmp     r2, #40
    bne     .L152
    str     r3, [r1, #116]
    movs    r0, #89
    ldr     r3, [r1, #52]
.L152:
    movs    r2, #200
    mov     r8, r0
    cmp     r3, #102
    bne     .L153
    strb    r3, [r1, #31]
    ands    r2, r3
.L153:
    cmp     r3, #16
    bgt     s11_alt1                @ the alternate path
    ldr_lit r0, 0x08011914
    lsls    r2, r2, #3
    strb    r2, [r0, #24]
    ldrb    r2, [r1, #22]
    mov     r3, r12
    str     r2, [r3, #28]
    movs    r3, #26
    ldr     r0, [r1, #44]
    movs    r2, #0
    ldrsh   r1, [r1, r3]
    b       s11_main2
    .word   0x0201e900              @ a record
    .word   0x0201e980              @ a record
    .word   0x0201ea00              @ a record
    .word   0x0201ea80              @ a record
    .word   0x0201eb00              @ a record
s11_alt1:
    @ stage 1: alternate path
    ldr_lit r0, 0x0801197c
    ldr_lit r2, 0x08011980
    mov     r3, r9
    str     r3, [r0, #16]
    ldrb    r2, [r2, #18]
    movs    r3, #82
    mov     r8, r3
    mov     r12, r2
    ldr_lit r3, 0x08011984
    movs    r0, #134
    ldr_lit r2, 0x08011988
s11_main2:
    @ stage 2: main path
    ldr_lit r1, 0x08011988
    movs    r3, #10
    ldrsh   r3, [r1, r3]
    mov     r9, r2
    movs    r2, #105
    cmp     r6, #190
    beq     .L154
    cmp     r6, #198
    blt     .L155
.L154:
    cmp     r0, #254
    beq     .L156
.L155:
    movs    r2, #113
    movs    r3, #53
.L156:
    ldr     r0, [r1, #80]
    subs    r2, r0, r2
    str     r3, [r1, #80]
    movs    r3, #65
    strb    r3, [r1, #13]
    mov     r0, r9
    strh    r2, [r1, #36]
    ldr_lit r2, 0x08011988
    subs    r0, #206
    strh    r0, [r2, #0]
    movs    r0, #236
    ldrb    r1, [r2, #21]
    cmp     r1, #32
    bgt     s11_alt2                @ the alternate path
    mov     r9, r1
    cmp     r7, r1
    bne     .L157
    movs    r0, #28
    ldr_lit r2, 0x08011988
.L157:
    ldr     r3, [r2, #16]
    ands    r3, r0
    mov     r0, r12
    ldr     r1, [r2, #80]
    ldrb    r2, [r2, #18]
    b       s11_main3
    .hword  0x46c0
    .word   0x0201eb80              @ a record
    .word   0x0201ec00              @ a record
    .word   0x0201ec80              @ a record
    .word   0x0201ed00              @ a record
s11_alt2:
    @ stage 2: alternate path
    ldr_lit r0, 0x080119f0
    mov     r12, r2
    ldr_lit r2, 0x080119f4
    lsls    r3, r0, #6
    ldr_lit r1, 0x080119f8
    subs    r0, r3, #4
    ldr     r3, [r1, #100]
    strb    r0, [r2, #26]
    ldr_lit r2, 0x080119fc
    mov     r0, r12
    orrs    r0, r2
s11_main3:
    @ stage 3: main path
    ldr_lit r1, 0x080119fc
    ldr     r2, [r1, #80]
    cmp     r6, r2
    bne     .L158
    ldr_lit r2, 0x080119fc
    strb    r0, [r2, #12]
.L158:
    cmp     r7, #245
    bne     .L159
    ldrb    r0, [r1, #16]
    ldrb    r3, [r1, #13]
    adds    r2, r0, #0
.L159:
    mov     r0, r9
    lsls    r3, r3, #1
    orrs    r0, r3
    strb    r7, [r1, #20]
    subs    r0, r2, r0
    movs    r2, #120
    strb    r0, [r1, #25]
    movs    r0, #58
    ldrsh   r3, [r1, r2]
    cmp     r3, #139
    bne     .L160
    mov     r3, r8
    mov     r0, r9
    ldrb    r2, [r1, #23]
.L160:
    cmp     r2, #48
    bgt     s11_alt3                @ the alternate path
    subs    r3, #185
    lsls    r0, r0, #1
    mov     r8, r2
    mov     r2, r9
    cmp     r7, r2
    bne     .L161
    mov     r3, r9
    ldr_lit r0, 0x080119fc
.L161:
    strb    r3, [r1, #17]
    strh    r0, [r1, #18]
    b       s11_main4
    .hword  0x46c0
    .word   0x0201ed80              @ a record
    .word   0x0201ee00              @ a record
    .word   0x0201ee80              @ a record
    .word   0x0201ef00              @ a record
s11_alt3:
    @ stage 3: alternate path
    ldr_lit r3, 0x08011a64          @ a record
    ldr_lit r2, 0x08011a68
    ldr_lit r1, 0x08011a6c
    movs    r0, #87
    mov     r12, r2
    mov     r2, r12
    strb    r0, [r3, #30]
    orrs    r1, r7
    strb    r1, [r2, #24]
    movs    r0, #225
    ldr_lit r2, 0x08011a70
s11_main4:
    @ stage 4: main path
    ldr_lit r3, 0x08011a70          @ a record
    movs    r1, #131
    str     r0, [r3, #48]
    subs    r0, r1, #5
    strh    r2, [r3, #18]
    movs    r2, #137
    mov     r1, r8
    cmp     r6, #209
    blt     .L162
    ldr     r0, [r3, #104]
    cmp     r1, r2
    blt     .L163
.L162:
    strb    r7, [r3, #26]
    strh    r0, [r3, #52]
.L163:
    adds    r1, r3, r3
    str     r1, [r3, #48]
    ldr_lit r2, 0x08011a70
    ldr     r3, [r2, #8]
    movs    r0, #108
    ldr     r1, [r2, #72]
    cmp     r3, #119
    beq     .L164
    cmp     r0, r1
    blt     .L165
.L164:
    str     r3, [r2, #92]
    movs    r3, #183
.L165:
    lsls    r0, r3, #6
    cmp     r7, #64
    bgt     s11_alt4                @ the alternate path
    mov     r3, r8
    strh    r0, [r2, #24]
    adds    r3, #137
    lsls    r1, r3, #5
    ldr_lit r0, 0x08011a70
    orrs    r1, r0
    movs    r3, #48
    ldr     r2, [r0, #84]
    b       section12
    .hword  0x46c0
    .word   0x0201ef80              @ a record
    .word   0x0201e000              @ a record
    .word   0x0201e080              @ a record
    .word   0x0201e100              @ a record
s11_alt4:
    @ stage 4: alternate path
    ldr_lit r1, 0x08011b08
    str     r0, [r1, #120]
    movs    r0, #193
    lsls    r3, r0, #7
    ldr_lit r1, 0x08011b0c
    strb    r3, [r1, #10]
    movs    r0, #210
    ldr_lit r1, 0x08011b10
    lsls    r2, r0, #2
    ldr_lit r3, 0x08011b14
    adds    r1, #177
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
    ldr_lit r3, 0x08011b18          @ a record
    ldr     r2, [r3, #32]
    cmp     r2, #71
    bne     .L166
    ldrh    r2, [r3, #6]
    lsls    r2, r2, #2
.L166:
    ldr     r0, [r3, #64]
    mov     r8, r2
    movs    r3, #166
    ldr_lit r1, 0x08011b18
    mov     r12, r1
    ldr_lit r1, 0x08011b18
    ands    r3, r1
    adds    r1, r3, #0
    @ stage 1: main path
    ldr_lit r2, 0x08011b18
    adds    r1, #26
    adds    r3, r0, #0
    cmp     r7, r1
    bne     .L167
    strb    r3, [r2, #1]
    ldrb    r1, [r2, #3]
.L167:
    lsls    r0, r1, #7
    ldr_lit r1, 0x08011b18
    movs    r3, #129
    cmp     r0, #54
    blt     .L168
    strh    r3, [r1, #50]
    ldr     r1, [r1, #100]
    ldr_lit r1, 0x08011b18
.L168:
    movs    r3, #154
    movs    r3, #4
    lsls    r0, r3, #1
    ldr     r3, [r1, #76]
    movs    r1, #22
    movs    r1, #234
    mov     r9, r1
    cmp     r3, #16
    bgt     s12_alt1                @ the alternate path
    cmp     r3, #10
    bne     .L169
    cmp     r7, #100
    beq     .L170
.L169:
    strb    r0, [r2, #29]
    movs    r0, #48
    ldrsh   r1, [r2, r0]
.L170:
    movs    r3, #50
    ldr     r0, [r2, #4]
    cmp     r1, #40
    blt     .L171
    ldr     r1, [r2, #16]
    ldrsh   r0, [r2, r3]
    movs    r3, #8
.L171:
    movs    r2, #65
    b       s12_main2
    .word   0x0201e180              @ a record
    .word   0x0201e200              @ a record
    .word   0x0201e280              @ a record
    .word   0x0201e300              @ a record
    .word   0x0201e380              @ a record
s12_alt1:
    @ stage 1: alternate path
    ldr_lit r1, 0x08011b80
    adds    r3, r7, #0
    ldr_lit r0, 0x08011b84
    adds    r1, r2, r1
    strb    r1, [r0, #13]
    ldr_lit r1, 0x08011b88
    mov     r0, r8
    movs    r2, #100
    adds    r0, r3, r0
    strh    r2, [r1, #6]
    ldr_lit r1, 0x08011b8c
s12_main2:
    @ stage 2: main path
    ldr_lit r3, 0x08011b8c          @ a record
    mov     r2, r9
    strb    r2, [r3, #9]
    cmp     r1, #220
    bne     .L172
    movs    r1, #6
    ldrsh   r3, [r3, r1]
.L172:
    subs    r2, r3, #2
    ands    r0, r2
    mov     r3, r12
    str     r0, [r3, #80]
    movs    r0, #26
    ldrsh   r2, [r3, r0]
    ldrb    r1, [r3, #14]
    ldr     r0, [r3, #36]
    cmp     r0, #201
    bne     .L173
    asrs    r2, r3, #3
    ldr_lit r3, 0x08011b8c
.L173:
    ldr     r0, [r3, #48]
    lsls    r0, r0, #3
    ands    r0, r1
    strb    r6, [r3, #12]
    cmp     r1, #32
    bgt     s12_alt2                @ the alternate path
    cmp     r2, r0
    blt     .L174
    adds    r0, r7, r6
    ldr_lit r3, 0x08011b8c
    ldr     r2, [r3, #48]
.L174:
    lsls    r1, r2, #4
    adds    r1, r1, r1
    movs    r2, #204
    cmp     r1, #191
    blt     .L175
    ands    r0, r1
    strb    r7, [r3, #30]
.L175:
    b       section13
    .hword  0x46c0
    .word   0x0201e400              @ a record
    .word   0x0201e480              @ a record
    .word   0x0201e500              @ a record
    .word   0x0201e580              @ a record
s12_alt2:
    mov     r1, r8
    @ stage 2: alternate path
    ldr_lit r0, 0x08011ee4
    ldr_lit r3, 0x08011ee4
    ldr     r2, [r3, #52]
    adds    r3, r0, #0
    subs    r2, #199
    mov     r9, r2
    mov     r0, r9
    ldrb    r3, [r3, #20]
    ldr_lit r2, 0x08011ee8
    mov     r8, r0
    at      0x08011ba6

    @ Section 13: word 24 of its record takes the selector for 146, and
    @ for the others when the record's word 0 is the selector and its byte
    @ 15 is not; word 8 is loaded unless both are the selector.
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
    ldr_lit r3, 0x08011eec          @ a record
    ldr     r2, [r3, #0]            @ word 0
    ldrb    r1, [r3, #15]           @ byte 15
    cmp     r6, #120
    ble     .L176
    ldr_lit r0, 0x08011ef0
    cmp     r7, #174
    bne     .L177
.L176:
    strh    r7, [r3, #46]
    movs    r0, #233
.L177:
    cmp     r7, #68
    beq     .L178
    movs    r0, #206
    cmp     r6, #146
    beq     .L179
.L178:
    cmp     r2, r7                  @ word 0 against the selector
    bne     .L180
    cmp     r1, r6                  @ byte 15 against the selector
    beq     .L181
.L179:
    str     r7, [r3, #24]
.L180:
    ldr     r0, [r3, #8]
.L181:
    ldrh    r1, [r3, #26]
    cmp     r1, #164
    bne     .L182
    strb    r0, [r3, #0]
    movs    r1, #238
.L182:
    mov     r9, r3
    movs    r1, #221
    strb    r1, [r3, #9]
    mov     r2, r9
    ldr     r1, [r2, #20]
    movs    r0, #179
    lsls    r0, r0, #5
    mov     r8, r0
    ldr     r2, [r2, #100]
    ldr_lit r0, 0x08011ef4
    lsls    r1, r1, #2
    ldr     r0, [r0, #92]
    strb    r1, [r3, #21]
    lsls    r1, r0, #4
    at      0x08011c06

    @ Section 14: sets a result in r6 from fields of four records.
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
    mov     r9, r3
    ldr     r0, [r0, #16]
    cmp     r0, #1
    bne     s14_r0                  @ over one result
    movs    r6, #17
s14_r0:
    ldr_lit r3, 0x08011f04          @ a record
    ldrb    r3, [r3, #9]
    subs    r2, r3, r0
    cmp     r2, #2
    bne     s14_r1                  @ over one result
    movs    r6, #18
s14_r1:
    ldr_lit r0, 0x08011f0c
    ldrb    r0, [r0, #7]
    lsls    r3, r0, #6
    cmp     r3, #192
    bne     s14_r2                  @ over one result
    movs    r6, #19
s14_r2:
    ldr_lit r3, 0x08011f10          @ a record
    ldr     r3, [r3, #84]
    mov     r8, r0
    cmp     r3, #4
    bne     s14_r3                  @ over one result
    movs    r6, #20
s14_r3:
    ldr_lit r1, 0x08011f10
    movs    r2, #232
    ldr_lit r3, 0x08011f10
    ldr_lit r0, 0x08011f10
    strb    r2, [r1, #12]
    mov     r1, r9
    ands    r0, r6
    movs    r2, #88
    ldr     r3, [r3, #48]
    subs    r0, r3, r0
    movs    r3, #88
    cmp     r0, #101
    bne     .L183
    ldrb    r2, [r1, #3]
    movs    r3, #85
.L183:
    movs    r1, #87
    adds    r3, #160
    at      0x08011c6a

    @ Section 15: sets a result in r6 from bit 7 of the selector and two
    @ fields of its record (word 84, tested twice, and word 76).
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
    ldr_lit r2, 0x08011f10
    ands    r3, r6
    ldr     r0, [r2, #84]
    cmp     r3, #128
    bne     s15_r0                  @ over one result
    movs    r6, #21
s15_r0:
    ldr_lit r2, 0x08011f10
    ldr_lit r1, 0x08011f10
    ldr_lit r3, 0x08011f10
    cmp     r0, #2
    bne     s15_r1                  @ over one result
    movs    r6, #22
s15_r1:
    ldr_lit r0, 0x08011f10
    mov     r9, r0
    ldr     r3, [r3, #76]
    cmp     r3, #3
    bne     s15_r2                  @ over one result
    movs    r6, #23
s15_r2:
    ldr_lit r3, 0x08011f10          @ a record
    strh    r3, [r1, #0]
    ldr     r3, [r2, #84]
    cmp     r3, #4
    bne     s15_r3                  @ over one result
    movs    r6, #24
s15_r3:
    ldr_lit r2, 0x08011f10
    adds    r0, r2, #0
    subs    r3, r0, r3
    lsls    r3, r3, #6
    mov     r2, r9
    ldr_lit r0, 0x08011f10
    ldr_lit r1, 0x08011f10
    cmp     r3, #192
    bne     .L184
    strb    r1, [r0, #17]
    movs    r0, #81
    strb    r0, [r2, #0]
.L184:
    movs    r3, #255
    ldr_lit r1, 0x08011f10
    ldr_lit r0, 0x08011f10
    subs    r2, r0, #5
    lsls    r3, r3, #5
    at      0x08011cce

    @ Section 16: sets a result in r6 from three fields of its record
    @ (byte 8, tested twice, word 56 and word 100).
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
    cmp     r6, #84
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
    @ Its record's signed halfword 48 decides the first two stores and,
    @ masked by the record's address, is the argument of 0x08014364.
section17:
    cmp     r7, #136
    bne     section18
    ldr_lit r1, 0x08011f10
    movs    r0, #48
    ldrsh   r3, [r1, r0]            @ halfword 48
    cmp     r3, #136
    bne     .L186
    mov     r8, r1
    movs    r3, #107                @ 136 goes on as 107
    mov     r1, r8
.L186:
    movs    r0, #118
    subs    r2, r0, #7
    cmp     r3, #107                @ what the first test left: halfword 48 or 107
    bne     .L187
    strh    r2, [r1, #6]            @ 111 into halfword 6
    ldr_lit r2, 0x08011f10
.L187:
    movs    r0, #92
    strb    r0, [r1, #21]
    strb    r2, [r1, #28]           @ 111, or the record's low byte after the store
    movs    r2, #95
    movs    r2, #64
    movs    r2, #150
    movs    r2, #165
    mov     r0, r8                  @ the record (halfword 48 was 136), or 0
    adds    r0, #165
    mov     r8, r0                  @ not 0: the tail's call runs
    ldr_lit r2, 0x08011f10
    ldr_lit r2, 0x08011f10
    ldr_lit r0, 0x08011f10
    ands    r0, r3                  @ the record's address masked by what the tests left
    at      0x08011d70
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r0, 0x08011f10
    ldr_lit r1, 0x08011f10
    ldr     r0, [r1, #92]
    adds    r0, #32
    ldr_lit r3, 0x08011f10
    ldr_lit r3, 0x08011f10
    movs    r1, #36
    at      0x08011d86
    bl      0x08014408
    ldr_lit r2, 0x08011f10
    ldrb    r0, [r2, #30]
    ldr_lit r2, 0x08011f10
    movs    r1, #4
    subs    r0, r0, r1
    ldr_lit r3, 0x08011f10
    movs    r2, #50
    movs    r1, #143
    cmp     r0, #104
    bne     .L188
    ldr     r2, [r3, #112]
    ldr_lit r3, 0x08011f10
    lsls    r1, r0, #6
.L188:
    at      0x08011da4

    @ Section 18: the routines at 0x08014364, 0x0801238c and 0x08014408.
section18:
    cmp     r7, #86
    bne     section19
    ldr_lit r2, 0x08011f10
    ldr_lit r1, 0x08011f00
    cmp     r6, #1
    blt     .L189
    str     r7, [r2, #16]
    movs    r1, #85
.L189:
    ldr_lit r0, 0x08011f10
    ldrb    r0, [r0, #2]            @ the record's byte 2
    cmp     r0, #86
    bne     .L190
    ldr_lit r1, 0x08011f10
    ldr_lit r2, 0x08011f08
.L190:
    lsls    r1, r1, #7
    subs    r1, #123                @ low byte 0x85 from the record (its bits 0-6 clear), 0x05 from 85
    movs    r3, #98
    ands    r1, r0                  @ byte 2's bits 0, 2 and 7 (or 0 and 2), into word 24
    str     r1, [r2, #24]
    movs    r1, #6
    movs    r1, #187
    ldr_lit r2, 0x08011f10
    movs    r3, #171
    mov     r12, r2
    mov     r2, r12
    str     r3, [r2, #20]
    mov     r3, r12
    strb    r1, [r3, #12]
    adds    r0, #123                @ byte 2 + 51 for the call
    subs    r0, #72
    at      0x08011de0
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r0, 0x08011f10
    movs    r0, #103
    movs    r2, #225
    ldr_lit r0, 0x08011f10
    mov     r9, r0
    movs    r1, #39
    movs    r0, #24
    at      0x08011df6
    bl      0x08014408
    ldr_lit r2, 0x08011f10
    ldr_lit r1, 0x08011f10
    mov     r0, r9
    ldrb    r2, [r2, #30]           @ byte 30, left in r2 for the tail
    cmp     r2, #86
    bne     .L191
    str     r1, [r0, #36]
    ldr     r1, [r1, #28]
.L191:
    mov     r8, r1
    movs    r3, #89
    ldr_lit r1, 0x08011f10
    subs    r3, #47
    ldr     r1, [r1, #24]
    at      0x08011e14

    @ Section 19: the routines at 0x08014364, 0x0801238c and 0x08014408.
section19:
    cmp     r7, #176
    bne     section20
    ldr_lit r0, 0x08011f10
    ldr     r1, [r0, #44]
    adds    r2, r1, r0
    movs    r1, #25
    ands    r1, r6
    movs    r3, #255
    cmp     r2, #24
    bne     .L192
    strb    r3, [r0, #1]
    ldr_lit r0, 0x08011f10
.L192:
    mov     r8, r0
    orrs    r1, r6
    ldrb    r3, [r0, #23]
    mov     r2, r8
    lsls    r3, r3, #3
    mov     r12, r1
    cmp     r3, #40
    beq     .L193
    mov     r12, r2
    movs    r3, #0
    ldrsh   r1, [r0, r3]
.L193:
    movs    r0, #145
    movs    r2, #59
    ldr_lit r3, 0x08011f10
    lsls    r2, r1, #7
    mov     r0, r12
    adds    r1, r0, r2
    subs    r0, r1, #4              @ r12 + (r1 << 7) - 4
    at      0x08011e50
    bl      0x08014364
    bl      0x0801238c              @ the record reset
    ldr_lit r0, 0x08011f10
    ldrb    r1, [r0, #28]
    strb    r1, [r0, #5]
    ldr_lit r0, 0x08011f10
    ldr     r1, [r0, #4]
    strb    r1, [r0, #13]
    ldr_lit r0, 0x08011f10
    at      0x08011e66
    bl      0x08014408
    ldr_lit r1, 0x08011f10
    movs    r2, #39
    ldr     r1, [r1, #124]
    mov     r8, r2
    movs    r2, #145
    lsls    r0, r6, #2
    ands    r0, r1
    movs    r1, #162
    ldr_lit r3, 0x08011f10
    cmp     r0, #192                @ 176 << 2 masked by the word: bits 6 and 7 set, bit 9 clear
    beq     .L194
    ldr_lit r0, 0x08011f10
    ldr     r1, [r0, #72]
.L194:
    at      0x08011e84

    @ Section 20: the routine at 0x08005c7c, a division through the
    @ interworking stub, 0x08014264 and 0x08014300 with r0 = 0, 0x08014408
    @ and 0x08005c7c again. The quotient, kept in r9, joins r8 in the
    @ halfword stored after the second call of 0x08005c7c.
section20:
    cmp     r7, #217
    bne     section21
    at      0x08011e88
    bl      0x08005c7c
    @ r2 = ((word 124 - (word 4 << 7)) & 247) + (word 84 & 227)
    ldr_lit r0, 0x08011f10
    ldr_lit r1, 0x08011f10
    ldr_lit r2, 0x08011f10
    ldr     r3, [r1, #124]
    ldr     r1, [r2, #84]
    ldr     r2, [r0, #4]
    lsls    r2, r2, #7
    subs    r2, r3, r2
    adds    r3, r0, #0
    movs    r0, #247
    ands    r2, r0
    movs    r0, #227
    ands    r1, r0
    adds    r2, r2, r1
    ldr_lit r4, 0x08011f10          @ the record stored into after the calls
    movs    r0, #71
    ldr_lit r1, 0x08011f10
    ldr_lit r0, 0x08011f10
    ldrb    r1, [r1, #2]
    ldrh    r0, [r0, #56]
    cmp     r1, #18
    beq     .L195
    ldr     r1, [r3, #124]
    subs    r2, r1, r2
    cmp     r0, #101
    bne     .L196
.L195:
    movs    r2, #210
    mov     r8, r2
    mov     r2, r8
.L196:
    movs    r3, #3
    adds    r0, r2, #0
    lsls    r1, r3, #4
    adds    r0, #3
    at      0x08011ece
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    mov     r9, r0                  @ the quotient, kept across the calls
    movs    r2, #0                  @ the slot: 0x08014264 chooses by r2
    movs    r1, #96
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
    ldr_lit r1, 0x08012234
    adds    r2, r6, #0
    mov     r12, r2
    ldrb    r2, [r1, #13]
    str     r2, [r1, #56]
    ldr_lit r3, 0x08012238
    mov     r1, r12
    lsls    r0, r1, #6
    strb    r0, [r3, #7]
    ldr_lit r3, 0x0801223c
    movs    r0, #17
    at      0x08011f2a
    bl      0x08014408
    ldr_lit r1, 0x08012240
    ldr_lit r1, 0x08012244
    ldr_lit r0, 0x08012248
    str     r0, [r1, #20]
    at      0x08011f36
    bl      0x08005c7c
    ldr_lit r0, 0x08012250
    ldr_lit r3, 0x0801224c
    mov     r1, r8
    mov     r2, r9                  @ the quotient
    adds    r2, r1, r2
    ands    r3, r2
    strh    r3, [r0, #6]
    ldrb    r0, [r0, #27]
    str     r0, [r4, #88]
    ldr     r3, [r4, #68]
    ldr_lit r1, 0x08012254
    subs    r3, #97
    ldr_lit r2, 0x08012258
    at      0x08011f54

    @ Section 21: the routine at 0x08005c7c, a division through the
    @ interworking stub (the quotient goes to byte 13 of the record in r4),
    @ 0x08014264 and 0x08014300 with r0 = 1, 0x08014408 and 0x08005c7c again.
section21:
    cmp     r7, #203
    bne     section22
    at      0x08011f58
    bl      0x08005c7c
    ldr_lit r0, 0x0801225c
    ldr_lit r1, 0x08012260
    ldr_lit r2, 0x08012264
    adds    r3, r1, #0
    ldr     r1, [r2, #96]
    mov     r8, r3
    ands    r3, r0
    cmp     r7, r1                  @ word 96 against the selector
    bne     .L197
    strb    r2, [r2, #4]
    movs    r2, #206
    movs    r3, #23
.L197:
    ldr_lit r1, 0x08012268
    adds    r2, r3, r2
    movs    r3, #20
    ldrb    r0, [r1, #14]
    cmp     r3, r0
    bne     .L198
    ldr     r2, [r1, #80]
    mov     r1, r8
.L198:
    ldr     r0, [r1, #0]
    lsls    r3, r2, #6
    adds    r0, #175
    adds    r0, #41
    ldr_lit r4, 0x0801226c          @ the record that takes the quotient
    ldr     r1, [r1, #108]
    mov     r9, r3
    subs    r0, #146
    mov     r2, r8
    strh    r1, [r2, #58]
    adds    r1, r3, #0
    lsls    r0, r0, #4
    adds    r1, #3
    at      0x08011f9e
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    strb    r0, [r4, #13]           @ the quotient
    movs    r2, #1                  @ the slot: 0x08014264 chooses by r2
    movs    r1, #203
    movs    r0, #1
    at      0x08011faa
    bl      0x08014264
    bl      0x08014300
    ldr_lit r0, 0x0801226c
    ldr     r2, [r0, #88]
    subs    r2, #54
    ands    r0, r2
    ldr_lit r1, 0x0801226c
    ldr_lit r2, 0x0801226c
    mov     r3, r9
    ands    r3, r2
    lsls    r3, r3, #7
    strb    r3, [r1, #2]
    adds    r0, r7, r0
    at      0x08011fc8
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c
    strb    r0, [r3, #9]
    ldr_lit r2, 0x0801226c
    at      0x08011fd4
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c          @ a record
    ldr     r3, [r3, #24]
    str     r3, [r0, #0]
    ldr_lit r2, 0x0801226c
    ldr     r2, [r2, #104]
    adds    r2, #171
    subs    r2, #165
    movs    r1, #59
    adds    r1, #43
    ldr_lit r0, 0x0801226c
    mov     r8, r0
    movs    r3, #18
    at      0x08011ff2

    @ Section 22: the routine at 0x08005c7c, a division through the
    @ interworking stub (the quotient goes to byte 0 of the record in r4),
    @ 0x08014264 and 0x08014300 with r0 = 2, 0x08014408 and 0x08005c7c again.
    @ After the first call, the record's signed halfword 28 (8 when it is
    @ 9), ORed with 212, is tested against 254.
section22:
    cmp     r7, #9
    bne     section23
    at      0x08011ff6
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c
    movs    r2, #28
    ldrsh   r2, [r3, r2]            @ halfword 28
    cmp     r2, #9
    bne     .L199
    ldr_lit r3, 0x0801226c
    .inst.n 0x1e52                  @ subs r2, r2, #1 in its three-operand form: 9 goes on as 8
.L199:
    mov     r12, r0                 @ the record, for halfword 12
    movs    r1, #211
    movs    r0, #212
    mov     r8, r0
    lsls    r1, r1, #7
    mov     r0, r8
    orrs    r0, r2
    cmp     r0, #254
    bne     .L200
    str     r1, [r3, #44]
    mov     r0, r12
    movs    r2, #12
    ldrsh   r2, [r0, r2]
.L200:
    ldr_lit r0, 0x0801226c
    movs    r1, #50
    ldrsh   r1, [r0, r1]
    subs    r2, r1, r2
    ldr_lit r3, 0x0801226c
    movs    r1, #82
    ldr_lit r0, 0x0801226c
    ldr     r3, [r3, #52]
    ldr_lit r4, 0x0801226c          @ the record that takes the quotient
    adds    r1, r3, #0
    lsls    r0, r2, #4
    adds    r0, #3
    at      0x0801203c
    bl      0x08018e7c              @ r0 / r1 (the native frames end here)
    strb    r0, [r4, #0]            @ the quotient
    movs    r1, #37
    movs    r2, #2                  @ the slot the table routine tests
    movs    r0, #2
    at      0x08012048
    bl      0x08014264
    bl      0x08014300
    ldr_lit r1, 0x0801226c
    movs    r2, #217
    str     r2, [r1, #36]
    ldr_lit r1, 0x0801226c
    ldrb    r0, [r1, #14]
    strb    r0, [r1, #21]
    ldr_lit r2, 0x0801226c
    ldr     r0, [r1, #92]
    str     r0, [r2, #4]
    ldr_lit r3, 0x0801226c
    adds    r0, r3, #0
    at      0x08012066
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    movs    r3, #123
    movs    r2, #89
    ldr_lit r2, 0x0801226c
    at      0x08012072
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c          @ a record
    ldrb    r1, [r0, #7]
    movs    r2, #134
    cmp     r1, #9                  @ byte 7
    bne     .L201
    strh    r2, [r0, #52]
    ands    r1, r0
.L201:
    movs    r2, #42
    str     r1, [r3, #16]
    ldr     r3, [r3, #44]
    ldr_lit r1, 0x0801226c
    movs    r0, #63
    mov     r8, r3
    mov     r3, r8
    mov     r8, r0
    ldr     r1, [r1, #120]
    movs    r0, #92
    adds    r2, r0, #0
    at      0x0801209c

    @ Section 23: the routines at 0x08005c7c, 0x080142ac (r0 = 0),
    @ 0x08014408 and 0x08005c7c again.
section23:
    cmp     r7, #197
    bne     section24
    at      0x080120a0
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r1, 0x0801226c
    movs    r3, #154
    mov     r8, r0
    movs    r0, #141
    mov     r9, r0
    ldr     r2, [r1, #56]           @ the field the halfword below depends on
    movs    r0, #115
    movs    r0, #135
    movs    r3, #206
    cmp     r2, #115
    bne     .L202
    ldr_lit r0, 0x0801226c
    orrs    r0, r3
.L202:
    strh    r0, [r1, #26]
    movs    r0, #0
    at      0x080120c4
    bl      0x080142ac
    ldr_lit r0, 0x0801226c
    ldr_lit r2, 0x0801226c
    ldrh    r2, [r2, #16]           @ halfword 16
    movs    r3, #177
    cmp     r2, #76
    bne     .L203
    adds    r3, r7, #0              @ the selector, 197
    adds    r3, #25                 @ 222: halfword 56 keeps its value
.L203:
    cmp     r3, #222
    beq     .L204
    strh    r2, [r0, #56]           @ halfword 16 into halfword 56
    lsls    r2, r6, #5
.L204:
    ldr_lit r0, 0x0801226c
    mov     r3, r8
    ldrb    r1, [r3, #15]
    ldrb    r3, [r3, #19]
    ands    r2, r3
    strb    r1, [r0, #22]
    ldrb    r1, [r0, #27]
    orrs    r1, r2
    movs    r2, #54
    strb    r1, [r0, #5]
    ldr     r0, [r0, #12]
    subs    r0, #204
    movs    r1, #180
    movs    r2, #90
    subs    r0, r2, r0
    orrs    r0, r1
    at      0x08012100
    bl      0x08014408
    ldr_lit r3, 0x0801226c          @ a record
    movs    r1, #230
    strh    r1, [r3, #62]
    movs    r0, #33
    at      0x0801210c
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c          @ a record
    mov     r8, r0
    adds    r1, r3, #0
    movs    r2, #182
    movs    r3, #183
    movs    r0, #218
    adds    r0, r0, r6
    cmp     r0, #70
    blt     .L205
    ldr_lit r1, 0x0801226c
    mov     r9, r2
.L205:
    subs    r3, #4
    lsls    r3, r3, #3
    strb    r3, [r1, #4]
    ldrb    r0, [r1, #4]
    ldr     r3, [r1, #88]
    adds    r1, r0, #0
    mov     r2, r9
    at      0x08012136

    @ Section 24: the routines at 0x08005c7c, 0x080142ac (r0 = 1),
    @ 0x08014408 and 0x08005c7c again.
section24:
    cmp     r7, #8
    bne     section25
    at      0x0801213a
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r1, 0x0801226c
    movs    r2, #30
    ldrsh   r2, [r1, r2]
    cmp     r2, #8                  @ halfword 30
    bne     .L206
    movs    r3, #140
    adds    r3, r3, r6
    strb    r3, [r0, #15]
.L206:
    adds    r0, r0, r2
    movs    r3, #183
    str     r0, [r1, #104]
    ldr_lit r0, 0x0801226c
    mov     r9, r0
    movs    r0, #1
    at      0x0801215c
    bl      0x080142ac
    ldr_lit r1, 0x0801226c
    ldr     r3, [r1, #44]
    subs    r3, #100
    movs    r2, #196
    cmp     r3, #72
    beq     .L207
    ldr     r2, [r1, #84]
    ldr_lit r1, 0x0801226c
.L207:
    movs    r0, #61
    str     r0, [r1, #80]
    movs    r0, #188
    ldr     r3, [r1, #64]
    subs    r0, r2, r0
    mov     r12, r1
    mov     r1, r9
    subs    r0, #254
    subs    r2, r3, #1
    subs    r0, #170
    movs    r2, #134
    lsls    r3, r0, #2
    strb    r3, [r1, #5]
    ldrb    r0, [r1, #5]
    ldr     r3, [r1, #16]
    mov     r1, r12
    cmp     r3, #60
    beq     .L208
    ldr     r3, [r1, #88]
    adds    r0, r3, #0
.L208:
    at      0x08012198
    bl      0x08014408
    ldr_lit r0, 0x0801226c
    ldr_lit r0, 0x0801226c
    movs    r0, #49
    movs    r0, #83
    at      0x080121a4
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r3, 0x0801226c
    movs    r2, #22
    strb    r2, [r0, #25]
    ldr     r2, [r3, #96]
    mov     r12, r2
    adds    r0, r2, #0
    movs    r2, #238
    movs    r2, #19
    movs    r1, #208
    cmp     r0, #252
    beq     .L209
    ldr     r2, [r3, #0]
    ands    r2, r1
.L209:
    ldr     r0, [r3, #108]
    ldr_lit r3, 0x0801226c
    mov     r1, r12
    lsls    r2, r2, #1
    mov     r8, r0
    at      0x080121ce

    @ Section 25: the routines at 0x08005c7c, 0x080142ac (r0 = 2),
    @ 0x08014408 and 0x08005c7c again. Before the second call, word 28 of
    @ the record takes 254 when its word 92 has none of the record address's
    @ bits set; byte 2 takes the selector less byte 5 in that case, less 80
    @ otherwise. After the last call, byte 6 of a second record takes 231
    @ when that record's byte 20 is 129, else the low byte of a record
    @ address; that byte 20, or 231 for 129, plus 49 is left in r3.
section25:
    cmp     r7, #129
    bne     section26
    at      0x080121d2
    bl      0x08005c7c
    ldr_lit r0, 0x0801226c
    ldr_lit r1, 0x0801226c
    ldr     r0, [r0, #92]
    ands    r1, r0                  @ the record's address bits set in word 92
    ldr_lit r2, 0x0801226c
    movs    r0, #254
    movs    r3, #80
    orrs    r1, r6
    cmp     r1, #129                @ none: word 92 shares no bit with it
    bne     .L210
    str     r0, [r2, #28]
    ldrb    r3, [r2, #5]
.L210:
    subs    r3, r7, r3
    strb    r3, [r2, #2]
    movs    r0, #42
    movs    r0, #2
    at      0x080121f6
    bl      0x080142ac
    ldr_lit r0, 0x0801226c
    mov     r12, r0
    movs    r3, #17
    adds    r3, #212
    adds    r1, r3, #0
    mov     r8, r1
    ldrb    r2, [r0, #13]
    mov     r3, r12
    movs    r1, #34
    ldrsh   r3, [r3, r1]
    movs    r1, #194
    cmp     r3, #111
    bne     .L211
    ldr     r1, [r0, #80]
    movs    r3, #52
    ldrsh   r2, [r0, r3]
.L211:
    ldr_lit r3, 0x0801226c
    lsls    r2, r2, #7
    movs    r0, #81
    cmp     r2, #128                @ the halfword or byte is 1
    bne     .L212
    mov     r1, r8
    movs    r0, #96
.L212:
    adds    r0, #56
    orrs    r0, r1
    subs    r0, #252
    at      0x0801222e
    ldr_lit r2, 0x0801226c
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
    str     r2, [r3, #8]
    at      0x08012272
    bl      0x08014408
    ldr_lit r3, 0x08012308          @ a record
    ldr_lit r2, 0x0801230c
    mov     r8, r2
    strb    r7, [r3, #27]
    at      0x0801227e
    bl      0x08005c7c
    ldr_lit r0, 0x08012310
    ldr_lit r1, 0x08012314
    ldrb    r3, [r1, #20]           @ byte 20
    cmp     r3, #129
    bne     .L213
    movs    r3, #231                @ 129 goes on as 231
    adds    r0, r3, #0
.L213:
    strb    r0, [r1, #6]
    adds    r0, r3, #0
    movs    r3, #49
    ldr     r1, [r1, #120]
    ldr_lit r2, 0x08012318
    adds    r3, r3, r0
    movs    r0, #130
    orrs    r2, r0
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
    lsls    r3, r7, #6
    lsls    r1, r7, #24
    adds    r0, r1, r2
    mov     r2, r8
    lsls    r2, r2, #4
    cmp     r0, r3
    bge     s26_ge                  @ over two instructions
    adds    r2, #1
    lsls    r1, r2, #1
s26_ge:
    ldr_lit r2, 0x08012318
    mov     r0, r8
    movs    r3, #0
    ldrsh   r3, [r2, r3]
    cmp     r1, #197
    blt     .L214
    ldr     r3, [r2, #28]
    ldr     r2, [r2, #72]
    subs    r0, r2, #3
.L214:
    mov     r8, r3
    movs    r3, #122
    subs    r2, r0, #2
    adds    r2, r6, r2
    movs    r1, #51
    at      0x080122e0

    @ Section 27: the routine at 0x08016078 with r0 = 2, then with r0 = 0.
section27:
    cmp     r7, #181
    bne     tail
    ldr_lit r1, 0x08012318
    mov     r9, r1
    movs    r2, #221
    adds    r3, r2, #0
    ldr     r0, [r1, #32]
    cmp     r0, #227
    bne     .L215
    ldr     r3, [r1, #84]
    adds    r3, #33
.L215:
    subs    r0, r3, #2
    mov     r3, r9
    str     r0, [r3, #56]
    movs    r1, #166
    strb    r1, [r3, #4]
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
    ldr_lit r1, 0x0801237c
    movs    r0, #179
    cmp     r6, #219
    beq     .L216
    str     r6, [r1, #68]
    adds    r3, r1, r6
.L216:
    str     r0, [r1, #76]
    adds    r3, r3, r6
    movs    r2, #32
    ldrsh   r2, [r1, r2]
    movs    r0, #231
    cmp     r2, #126
    bne     .L217
    ldr     r2, [r1, #0]
    adds    r3, r2, #0
    movs    r0, #244
.L217:
    mov     r1, r9
    adds    r2, r0, #0
    mov     r8, r2
    strb    r3, [r1, #14]
    movs    r0, #80
    adds    r0, #9
    ldr     r2, [r1, #84]
    str     r0, [r1, #84]
    movs    r2, #51
    ldr_lit r1, 0x08012380
    subs    r2, #177
    movs    r3, #35
    ldr     r1, [r1, #80]
    at      0x0801235c
tail:

    @ Tail: the routine at 0x0801604c when r8 is set, with r0 = a record
    @ and r1 = (r2 | r3) + r1 from the section that ran; return the result.
    mov     r0, r8
    cmp     r0, #0
    beq     epilogue
    ldr_lit r0, 0x08012384
    orrs    r2, r3
    ldr_lit r0, 0x08012388          @ a record
    adds    r1, r2, r1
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
