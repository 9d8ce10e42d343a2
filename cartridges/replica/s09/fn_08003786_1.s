@ The tail of the routine that begins at 0x08002854, which runs on into it:
@ no prologue of its own, it works in that routine's frame (268 bytes at sp,
@ the saved registers above them) and releases it at the end. r6 and r7 are
@ set again from its first literal words: the control block (0x0200c880)
@ and the record (0x0200c800). It works through the record, the frame and
@ the records its literal pools name, calling the set-10 routines at
@ 0x08005f48 (32 sites, the fifth argument at sp + 0) and 0x08005dd4 (14).
@
@ Its blocks of calls are taken or passed over as the control block's words
@ say: 0x40 (BLS: taken when zero), 0x44 and 0x4c (BEQ when zero, else BNE
@ away unless the word is 2), 0x48 and 0x50 (BNE into the next run when
@ non-zero), 0x54, 0x58 (BEQ when zero) and 0x5c (BLS when zero). With all of
@ them 1 a pass from 0x08003786 runs 92 instructions to its BL at 0x0800416c.
@
@ The frame word at sp + 0x108 counts the passes: the first one (0 before it)
@ calls 0x08003786 again by that BL, the second skips the BL (BGT) and
@ releases the frame: add sp; pop r3-r5 into r8-r10; pop r4-r7; pop {r0};
@ bx r0 to the routine's caller.
@
@ Every value it makes is used: stored into a record or the frame, passed to
@ a call, folded into another value, or (at the end of the first pass) read
@ by the second pass, which starts with the values of r0, r2, r4, r5 and
@ r8-r10 that the first one left (the first pass starts with what the routine
@ at 0x08002854 left there). Every call gets all four of r0-r3 from the
@ block right before it: the destination triple in r1, always a record or
@ the control block, and in most calls a record as the source in r0 too.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_08003786_1

    @ The control block and the record again: the tail may be entered on its own.
    at      0x08003786
    ldr_lit r1, 0x08003a44
    adds    r6, r1, #0              @ r6: the control block
    ldr_lit r3, 0x08003a40
    adds    r7, r3, #0  @ r7: the record
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r2, [r7, #52]
    ldr_lit r3, 0x08003a44
    add     r8, r5
    movs    r2, #0
    str     r0, [r7, #68]
    ldr     r5, [sp, #76]
    adds    r1, r6, #0

    @ Control word 0x40 zero: the first block of calls.
    at      0x0800379c
    ldr     r0, [r6, #0x40]
    cmp     r0, #0
    bls     0x080037a4
    b       0x08003974
    @ Takes 1 record address from the pool, updates the record at r7, takes values back from high registers, mixes the values.
    str     r7, [r7, #120]
    str     r4, [r7, #76]
    ldr_lit r0, 0x08003a44
    lsls    r5, r2, #10
    str     r6, [r7, #48]
    movs    r3, #65
    mov     r2, r8
    adds    r2, #18
    bl      0x08005dd4
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #16]
    movs    r2, #194
    str     r2, [r7, #72]
    movs    r1, #101
    adds    r1, #113
    movs    r2, #26
    adds    r2, #181
    ldr     r5, [sp, #220]
    lsls    r3, r2, #23
    adds    r3, #176
    movs    r2, #54
    add     r9, r1
    adds    r1, r6, #0
    adds    r3, #226
    ldr     r0, [sp, #136]
    str     r5, [r7, #60]
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Takes 3 record addresses from the pool, updates the record at r7, uses its stack slots, mixes the values.
    strh    r6, [r7, #10]
    ldr_lit r4, 0x08003a44
    movs    r3, #22
    movs    r2, #138
    str     r2, [r7, #120]
    ldr     r1, [sp, #184]
    lsls    r2, r6, #23
    str     r1, [r7, #12]
    ldr_lit r1, 0x08003a44
    adds    r3, r2, r3
    ldr_lit r0, 0x08003a44
    adds    r5, r1, #0
    movs    r2, #40
    strh    r6, [r7, #42]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r7, [r7, #56]
    movs    r1, #155
    strh    r1, [r7, #40]
    add     r8, r10
    ldr     r3, [sp, #76]
    strh    r3, [r7, #52]
    str     r6, [r7, #84]
    movs    r3, #26
    str     r3, [r7, #88]
    str     r6, [r7, #108]
    ldr_lit r1, 0x08003a4c
    str     r1, [r7, #36]
    lsls    r2, r6, #14
    movs    r3, #16
    lsls    r3, r3, #28
    adds    r0, r5, #0
    ldr     r4, [sp, #84]
    str     r3, [r7, #68]
    add     r8, r2
    movs    r5, #31
    add     r8, r4
    lsls    r3, r7, #15
    ldr     r4, [sp, #248]
    str     r5, [r7, #92]
    adds    r3, #180
    movs    r2, #48
    adds    r3, #232
    add     r8, r2
    movs    r2, #60
    str     r7, [r1, #92]
    add     r9, r3
    movs    r5, #0
    add     r8, r5
    str     r2, [r7, #16]
    ldr     r2, [sp, #216]
    adds    r2, #86
    adds    r2, #159
    ldr     r3, [sp, #72]
    add     r8, r4
    add     r8, r10
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [r7, #88]
    movs    r5, #52
    add     r8, r8
    add     r8, r10
    movs    r0, #25
    add     r8, r5
    movs    r2, #40
    adds    r0, #161
    strh    r6, [r7, #14]
    ldr     r4, [sp, #4]
    str     r0, [r7, #32]
    str     r2, [r7, #4]
    movs    r5, #218
    add     r8, r10
    ldr     r2, [sp, #8]
    str     r5, [r7, #92]
    add     r10, r4
    movs    r1, #94
    str     r1, [r7, #20]
    adds    r1, r7, #0
    ldr     r3, [r7, #100]
    str     r3, [r7, #0]
    ldr     r0, [r7, #72]
    str     r2, [r7, #92]
    add     r8, r0
    movs    r2, #23
    adds    r2, #194
    add     r8, r2
    ldr     r0, [sp, #84]
    add     r8, r0
    movs    r0, #249
    lsls    r2, r6, #16
    strh    r0, [r7, #36]
    movs    r0, #0
    str     r1, [r7, #32]
    add     r8, r0
    ldr     r0, [sp, #104]
    strh    r0, [r7, #18]
    ldr     r5, [sp, #208]
    strh    r2, [r7, #0]
    str     r6, [r7, #36]
    ldr     r3, [sp, #212]
    lsls    r0, r3, #4
    adds    r0, #210
    movs    r3, #114
    lsls    r2, r0, #20
    ldr     r4, [sp, #188]
    adds    r2, #179
    adds    r2, #109
    ldr     r0, [sp, #144]
    add     r8, r5
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r6, #0
    movs    r2, #143
    add     r8, r0
    adds    r2, r7, r2
    movs    r3, #0
    str     r2, [r7, #120]
    movs    r2, #137
    lsls    r2, r2, #17
    str     r3, [r7, #32]
    movs    r5, #44
    add     r8, r5
    str     r2, [r7, #36]
    movs    r2, #8
    strh    r2, [r7, #10]
    ldr     r0, [r7, #32]
    str     r7, [r7, #8]
    add     r8, r0
    ldr     r2, [sp, #164]
    adds    r1, r2, #0
    movs    r5, #187
    lsls    r1, r1, #23
    add     r8, r5
    movs    r3, #4
    add     r10, r3
    str     r1, [r7, #16]
    ldrb    r2, [r7, #6]
    lsls    r4, r2, #2
    movs    r0, #249
    add     r9, r4
    adds    r0, #108
    movs    r5, #60
    lsrs    r4, r0, #30
    adds    r0, r6, #0
    ldr     r2, [sp, #28]
    str     r7, [r7, #72]
    movs    r3, #52
    strh    r3, [r7, #38]
    adds    r1, r7, #0
    ldr     r3, [r7, #32]
    str     r6, [r7, #76]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    str     r6, [r7, #16]
    ldr     r5, [r7, #56]
    str     r4, [r7, #40]
    movs    r3, #36
    add     r8, r3
    movs    r3, #38
    adds    r1, r6, #0
    movs    r0, #2
    str     r7, [r7, #56]
    str     r6, [r7, #96]
    ldr     r2, [r7, #56]
    str     r2, [r7, #36]
    movs    r4, #0
    str     r3, [r7, #108]
    movs    r2, #48
    subs    r2, #26
    movs    r3, #47
    str     r0, [r7, #56]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r8, r5
    adds    r3, r7, #0
    movs    r2, #32
    str     r2, [r7, #0]
    str     r7, [r7, #104]
    ldr     r0, [sp, #84]
    add     r8, r8
    add     r8, r5
    ldr     r1, [r7, #8]
    str     r4, [r7, #76]
    adds    r0, #213
    str     r7, [r7, #0]
    movs    r4, #103
    lsls    r5, r0, #30
    add     r8, r1
    movs    r1, #48
    str     r4, [r7, #96]
    str     r6, [r7, #52]
    ldr     r0, [r7, #64]
    str     r1, [r7, #64]
    add     r0, r8
    movs    r4, #34
    add     r8, r3
    str     r0, [r7, #92]
    adds    r1, r5, r4
    ldr     r5, [sp, #56]
    adds    r0, r1, #0
    add     r9, r5
    ldr_lit r1, 0x08003a44
    adds    r2, r7, #0
    str     r6, [r7, #12]
    ldr_lit r4, 0x08003a4c
    str     r2, [r7, #64]
    str     r0, [r7, #48]

    @ Control word 0x44 zero or 2: the second block of calls.
    at      0x08003984
    ldr     r0, [r6, #0x44]
    cmp     r0, #0
    beq     0x0800398e
    cmp     r0, #2
    bne     0x08003a76
    @ Takes 1 record address from the pool, updates the record at r7, mixes the values.
    str     r3, [r7, #0]
    ldr_lit r0, 0x08003a48
    str     r7, [r7, #124]
    movs    r3, #254
    adds    r3, r7, r3
    movs    r2, #207
    str     r6, [r7, #0]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r8, r8
    ldr_lit r3, 0x08003a44
    str     r3, [r7, #60]
    ldr     r3, [sp, #260]
    strh    r6, [r7, #40]
    ldr     r1, [sp, #168]
    str     r1, [r7, #120]
    ldr     r2, [sp, #28]
    adds    r1, r6, #0
    ldr_lit r0, 0x08003a4c
    mov     r9, r2
    ldr     r2, [sp, #204]
    strh    r4, [r7, #54]
    ldr     r5, [r7, #36]
    add     r5, r8
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, updates the records at r1/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    adds    r5, #82
    ldr     r2, [sp, #176]
    add     r2, r8
    str     r2, [r7, #32]
    ldr_lit r1, 0x08003a4c
    str     r7, [r7, #20]
    ldr     r0, [sp, #200]
    adds    r5, #43
    str     r5, [r1, #108]
    movs    r3, #21
    add     r3, r9
    add     r8, r0
    ldr_lit r0, 0x08003a48
    str     r2, [r1, #4]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [r7, #116]
    str     r7, [r7, #52]
    ldr     r0, [sp, #232]
    add     r8, r5
    str     r0, [r7, #100]
    movs    r1, #42
    add     r8, r1
    adds    r0, #116
    movs    r2, #42
    adds    r3, r0, #0
    adds    r1, r6, #0
    movs    r5, #204
    adds    r0, r7, #0
    adds    r2, r5, r2
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    str     r7, [r7, #116]
    ldrb    r0, [r7, #8]
    str     r0, [r7, #96]
    ldr     r5, [r7, #88]
    str     r5, [r7, #112]
    movs    r0, #48
    add     r8, r0
    ldr_lit r2, 0x08003a44
    movs    r0, #162
    ldr_lit r3, 0x08003a4c
    adds    r0, #97
    movs    r5, #30
    adds    r1, r6, r0

    @ Control word 0x48 non-zero: into the next run at its start.
    at      0x08003a20
    ldr     r0, [r6, #0x48]
    cmp     r0, #0
    bne     0x08003a50
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r1, [r7, #48]
    movs    r1, #167
    adds    r0, r5, r3
    str     r1, [sp, #160]
    movs    r1, #131
    str     r2, [r7, #52]
    ldr     r5, [sp, #68]
    mov     r9, r5
    str     r1, [r7, #4]
    str     r7, [r7, #60]
    str     r0, [r7, #36]
    b       0x08003a66
    at      0x08003a3e
    .hword  0x46c0              @ alignment, never executed
    at      0x08003a40
    .word   0x0200c800              @ the record; also read by fn_08002854_1 at 0x08003706
    at      0x08003a44
    .word   0x0200c880              @ the control block; also read by fn_08002854_1 at 0x08003720, 0x0800373c
    at      0x08003a48
    .word   0x0200ca00              @ read by fn_08002854_1 at 0x08003774 only
    at      0x08003a4c
    .word   0x0200cb00              @ a record

    at      0x08003a50
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r3, #4
    str     r7, [r7, #68]
    movs    r5, #60
    add     r8, r5
    movs    r0, #49
    str     r3, [r7, #20]
    str     r6, [r7, #100]
    str     r0, [r7, #72]
    ldr     r1, [sp, #100]
    mov     r9, r1
    str     r6, [r7, #16]
    str     r6, [r7, #28]
    movs    r5, #52
    str     r5, [r7, #124]
    movs    r0, #22
    str     r0, [r7, #120]
    ldr     r4, [sp, #132]
    strh    r4, [r7, #58]
    ldr     r0, [r7, #24]
    add     r8, r0
    ldr_lit r2, 0x08003b48
    adds    r5, r7, #0
    ldr     r3, [sp, #156]
    adds    r1, r2, #0
    ldr     r4, [sp, #188]
    str     r7, [r7, #56]
    movs    r0, #4
    strh    r0, [r7, #60]
    movs    r2, #241

    @ Control word 0x4c zero or 2: the third block of calls.
    at      0x08003a8a
    ldr     r0, [r6, #0x4c]
    cmp     r0, #0
    beq     0x08003a94
    cmp     r0, #2
    bne     0x08003b7a
    @ Takes 1 constant, reads the record at r7, parks values in high registers, mixes the values.
    add     r8, r2
    add     r9, r8
    ldr_lit r4, 0x08003b4c
    adds    r0, r4, r2
    adds    r5, #229
    movs    r4, #172
    add     r9, r5
    ldr     r2, [r7, #52]
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #91
    add     r9, r4
    ldr     r2, [sp, #152]
    ldr_lit r0, 0x08003b48
    adds    r2, #189
    ldrb    r1, [r7, #30]
    adds    r1, #51
    str     r1, [r7, #76]
    movs    r3, #38
    adds    r2, #64
    adds    r1, r7, #0
    movs    r5, #0
    str     r7, [r7, #40]
    adds    r3, #24
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r4, r7, #0
    ldr     r0, [sp, #84]
    str     r5, [r7, #112]
    str     r0, [r7, #16]
    ldrb    r0, [r7, #3]
    adds    r3, r7, r0
    ldr     r5, [r7, #4]
    lsls    r2, r7, #22
    str     r6, [r7, #80]
    ldr     r0, [r7, #116]
    adds    r1, r4, #0
    movs    r4, #52
    str     r3, [r7, #84]
    str     r4, [r7, #52]
    movs    r3, #14
    str     r7, [sp, #148]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    subs    r2, r6, #3
    ldr     r4, [sp, #232]
    adds    r0, r6, #0
    ldr_lit r5, 0x08003b50
    adds    r5, #31
    movs    r3, #235
    str     r7, [r7, #96]
    str     r5, [r7, #36]
    ldr_lit r1, 0x08003b48
    mov     r8, r2
    ldr     r5, [r1, #44]
    adds    r3, #65
    movs    r2, #10
    adds    r3, #45
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #80]
    movs    r3, #30
    str     r3, [r7, #84]
    movs    r5, #208
    lsls    r1, r5, #11
    movs    r3, #77
    str     r1, [r7, #4]
    lsls    r2, r3, #8
    ldr     r5, [sp, #116]
    str     r6, [r7, #116]
    ldr     r3, [r7, #92]
    adds    r1, r3, #0

    @ Control word 0x50 non-zero: into the next run at its start.
    at      0x08003b28
    ldr     r0, [r6, #0x50]
    cmp     r0, #0
    bne     0x08003b54
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r8, r2
    ldr     r3, [sp, #0]
    strh    r7, [r7, #52]
    str     r5, [r7, #20]
    ldr     r0, [sp, #96]
    strh    r0, [r7, #20]
    subs    r3, #241
    lsls    r0, r6, #26
    movs    r2, #40
    add     r9, r9
    add     r8, r0
    lsls    r5, r2, #23
    b       0x08003b6a
    at      0x08003b48
    .word   0x0200cb80              @ a record
    at      0x08003b4c
    .word   0x00012345
    at      0x08003b50
    .word   0x0000ff00

    at      0x08003b54
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    strh    r6, [r7, #52]
    ldr     r5, [r7, #28]
    adds    r4, r1, #0
    add     r9, r5
    ldr     r5, [sp, #152]
    adds    r5, #218
    add     r9, r5
    ldr     r1, [sp, #20]
    lsls    r3, r4, #21
    lsls    r5, r1, #14
    ldr     r4, [sp, #56]
    str     r6, [r7, #76]
    str     r5, [r7, #60]
    ldr     r2, [sp, #84]
    lsls    r0, r7, #11
    add     r8, r0
    movs    r0, #142
    add     r8, r0
    str     r6, [r7, #56]
    movs    r1, #14
    add     r9, r2
    add     r10, r1
    ldr     r5, [sp, #0]
    adds    r2, r7, #0
    movs    r0, #214
    str     r1, [r7, #72]
    add     r8, r0
    movs    r1, #48
    add     r3, r9

    @ Control word 0x54 zero: the fourth block of calls.
    at      0x08003b8e
    ldr     r0, [r6, #0x54]
    cmp     r0, #0
    beq     0x08003b96
    b       0x08003cec
    @ Takes 1 record address from the pool, updates the records at r0/r7, uses its stack slots, mixes the values.
    str     r5, [r7, #76]
    ldr_lit r0, 0x08003f60
    strh    r1, [r0, #6]
    ldr     r5, [sp, #172]
    adds    r1, r0, #0
    bl      0x08005dd4
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r5, [r7, #54]
    ldr     r0, [sp, #12]
    lsls    r4, r6, #15
    str     r6, [r7, #40]
    ldr     r1, [sp, #220]
    adds    r2, r1, r4
    movs    r5, #202
    adds    r5, #88
    add     r9, r0
    movs    r3, #6
    adds    r1, r6, #0
    adds    r4, r5, #0
    ldr_lit r0, 0x08003f60
    str     r2, [r7, #124]
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    str     r6, [r7, #4]
    lsls    r5, r7, #28
    adds    r4, #93
    ldrb    r0, [r7, #17]
    str     r7, [r7, #76]
    str     r6, [r7, #72]
    add     r4, r9
    ldr     r3, [sp, #72]
    str     r6, [r7, #40]
    adds    r1, r7, #0
    strh    r4, [r7, #62]
    movs    r4, #20
    str     r5, [r7, #52]
    str     r4, [r7, #100]
    lsls    r2, r1, #25
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r9, r10
    movs    r5, #56
    adds    r1, r5, r6
    movs    r0, #28
    subs    r0, #60
    movs    r3, #155
    adds    r2, r6, r7
    str     r0, [r7, #0]
    ldr_lit r0, 0x08003f60
    str     r1, [r7, #120]
    ldr_lit r5, 0x08003f60
    adds    r1, r7, #0
    movs    r4, #46
    str     r5, [r7, #8]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Takes 3 record addresses from the pool, updates the records at r1/r3/r5/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r10, r5
    add     r5, r9
    movs    r0, #22
    mov     r2, r8
    mov     r1, r10
    ldr_lit r3, 0x08003f60
    adds    r4, #223
    str     r2, [r3, #40]
    movs    r3, #102
    str     r0, [r7, #60]
    add     r9, r5
    ldr_lit r5, 0x08003f60
    str     r3, [r1, #88]
    str     r4, [r1, #4]
    movs    r3, #36
    str     r7, [r1, #100]
    adds    r2, r6, r3
    lsls    r3, r2, #31
    movs    r4, #101
    adds    r3, #119
    str     r0, [r1, #44]
    ldr     r0, [sp, #164]
    str     r0, [r1, #24]
    add     r8, r3
    ldr     r2, [sp, #260]
    str     r7, [r5, #56]
    adds    r2, #242
    movs    r3, #30
    str     r6, [r7, #84]
    add     r8, r4
    ldr_lit r0, 0x08003f60
    str     r5, [r7, #80]
    str     r6, [r1, #16]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r8, r10
    ldr     r1, [r7, #84]
    str     r7, [r7, #12]
    str     r7, [r7, #60]
    ldr     r2, [r7, #12]
    strh    r1, [r7, #26]
    add     r9, r8
    movs    r0, #151
    str     r7, [r7, #116]
    str     r2, [r7, #28]
    adds    r1, r7, #0
    adds    r3, r1, r5
    add     r9, r8
    ldr     r2, [sp, #140]
    add     r3, r8
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r1, r10
    movs    r2, #18
    ldr     r3, [sp, #96]
    lsls    r2, r2, #20
    add     r8, r3
    strh    r2, [r7, #46]
    movs    r3, #253
    add     r3, r8
    mov     r0, r10
    subs    r2, r3, #4
    movs    r4, #48
    adds    r4, #179
    adds    r4, r7, r4
    ldr     r3, [sp, #232]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #105
    str     r4, [r7, #124]
    str     r6, [r7, #4]
    ldr     r0, [sp, #32]
    add     r9, r0
    movs    r1, #13
    subs    r0, r1, #6
    ldr     r1, [sp, #172]
    add     r9, r1
    ldr     r2, [r7, #16]
    add     r9, r0
    adds    r1, r7, #0
    ldr     r4, [sp, #192]
    ldr     r0, [sp, #148]
    lsls    r3, r6, #3
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 6 record addresses from the pool, reads and updates the records at r2/r3/r4/r5/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    movs    r1, #56
    movs    r0, #6
    str     r1, [r5, #84]
    ldr_lit r3, 0x08003f60
    str     r0, [r3, #8]
    ldrb    r5, [r7, #27]
    adds    r5, #205
    ldr_lit r2, 0x08003f60
    add     r9, r5
    ldrb    r3, [r7, #29]
    add     r3, r9
    adds    r2, #181
    str     r3, [r7, #116]
    strh    r2, [r7, #20]
    ldr_lit r4, 0x08003f60
    adds    r5, r4, #0
    ldr_lit r4, 0x08003f60
    str     r6, [r7, #52]
    movs    r1, #36
    adds    r2, r6, #0
    ldr     r0, [r7, #60]
    str     r0, [r5, #60]
    str     r6, [r4, #56]
    ldr     r4, [sp, #196]
    str     r1, [r2, #8]
    movs    r3, #184
    mov     r9, r3
    ldr     r5, [r7, #52]
    subs    r3, r5, #3
    ldr_lit r0, 0x08003f60
    adds    r1, r7, #0
    ldr_lit r2, 0x08003f68
    lsls    r5, r0, #3

    @ Control word 0x58 zero: the fifth block of calls.
    at      0x08003cfe
    ldr     r0, [r6, #0x58]
    cmp     r0, #0
    beq     0x08003d06
    b       0x08003e5c
    @ Takes 1 record address from the pool, updates the record at r7, parks values in high registers, mixes the values.
    movs    r5, #0
    strh    r1, [r7, #24]
    movs    r3, #14
    adds    r5, #124
    movs    r4, #48
    add     r9, r5
    movs    r5, #36
    lsls    r2, r4, #20
    ldr_lit r0, 0x08003f68
    bl      0x08005dd4
    @ Takes 1 record address from the pool, takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r6, [r7, #26]
    ldr     r4, [sp, #248]
    str     r5, [r7, #92]
    adds    r5, #40
    ldr     r0, [sp, #204]
    str     r7, [r7, #44]
    movs    r3, #16
    str     r5, [r7, #76]
    str     r6, [r7, #28]
    ldr_lit r2, 0x08003f6c
    strh    r4, [r7, #10]
    str     r6, [r7, #40]
    ldr_lit r1, 0x08003f60
    add     r10, r9
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, takes 2 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [r7, #0]
    ldr     r2, [r7, #16]
    add     r10, r8
    movs    r5, #26
    strh    r6, [r7, #56]
    ldr_lit r0, 0x08003f6c
    str     r0, [r7, #104]
    movs    r3, #63
    str     r7, [sp, #236]
    ldr_lit r4, 0x08003f74
    adds    r0, r7, #0
    ldr_lit r1, 0x08003f60
    add     r10, r5
    ldr_lit r5, 0x08003f68
    adds    r3, r5, r3
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [r7, #40]
    movs    r4, #8
    str     r6, [sp, #148]
    mov     r9, r4
    ldr     r2, [sp, #68]
    lsls    r3, r2, #25
    ldr     r4, [sp, #96]
    str     r6, [r7, #80]
    str     r3, [r7, #0]
    ldr     r3, [sp, #16]
    adds    r0, r6, #0
    adds    r1, r5, #0
    ldr     r2, [sp, #88]
    lsls    r2, r2, #6
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r5, [r7, #16]
    str     r7, [r7, #8]
    movs    r2, #179
    add     r9, r9
    mov     r8, r5
    str     r7, [r7, #104]
    movs    r0, #0
    str     r0, [r7, #56]
    adds    r0, #44
    str     r0, [r7, #100]
    ldr     r5, [sp, #244]
    str     r7, [r7, #124]
    adds    r1, r6, #0
    adds    r4, r0, r2
    movs    r3, #186
    str     r5, [r7, #0]
    adds    r5, r7, #0
    movs    r2, #2
    str     r2, [r7, #76]
    str     r1, [r7, #48]
    lsls    r2, r3, #28
    ldr     r0, [sp, #144]
    lsls    r3, r0, #13
    add     r3, r9
    str     r7, [r7, #92]
    movs    r0, #134
    str     r2, [r7, #76]
    add     r10, r0
    adds    r0, r7, #0
    movs    r2, #110
    add     r3, r8
    add     r3, r9
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    lsls    r1, r7, #1
    str     r7, [r7, #12]
    ldr     r0, [sp, #140]
    adds    r1, #175
    str     r5, [r7, #112]
    str     r7, [r7, #76]
    ldr     r3, [sp, #192]
    str     r6, [r7, #36]
    str     r1, [r7, #88]
    str     r0, [r7, #48]
    ldr     r2, [sp, #244]
    adds    r1, r7, #0
    mov     r0, r8
    str     r5, [r7, #88]
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    adds    r0, r6, r6
    adds    r1, r7, #0
    ldr     r4, [r7, #108]
    strh    r4, [r7, #20]
    add     r0, r10
    movs    r4, #148
    add     r0, r8
    adds    r0, #149
    movs    r2, #22
    str     r4, [r7, #12]
    str     r0, [r7, #44]
    movs    r3, #96
    str     r7, [r7, #108]
    str     r6, [r7, #16]
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r10, r10
    ldr     r1, [sp, #200]
    adds    r4, r6, r6
    movs    r2, #38
    str     r1, [r7, #92]
    ldr     r1, [sp, #128]
    add     r9, r1
    movs    r3, #5
    mov     r0, r8
    ldr_lit r1, 0x08003f60
    adds    r2, #129
    movs    r5, #150
    str     r4, [r7, #76]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r4, r7, #9
    ldr     r2, [sp, #136]
    str     r2, [r7, #76]
    ldr     r3, [r7, #76]
    strh    r6, [r7, #52]
    adds    r0, r3, r5
    ldr_lit r2, 0x08003f64
    adds    r1, r6, #0
    movs    r5, #26
    add     r10, r4
    lsls    r4, r5, #8
    movs    r5, #22
    str     r5, [r7, #28]
    ldr_lit r5, 0x08003f74
    str     r0, [r7, #0]
    add     r8, r2
    ldr     r0, [sp, #200]
    str     r7, [r7, #24]
    ldr_lit r2, 0x08003f6c
    strh    r5, [r7, #44]
    add     r10, r4
    ldr     r3, [sp, #192]
    strh    r0, [r7, #48]
    ldr     r5, [sp, #48]
    lsls    r3, r3, #8
    str     r3, [r7, #60]
    ldr     r0, [r7, #56]
    str     r7, [r7, #56]
    movs    r3, #6
    add     r10, r0
    str     r3, [r7, #104]
    movs    r0, #54
    str     r2, [r7, #12]
    ldr     r3, [sp, #16]
    str     r0, [r7, #72]

    @ Control word 0x5c zero: the last blocks of calls.
    at      0x08003e72
    ldr     r0, [r6, #0x5c]
    cmp     r0, #0
    bls     0x08003e7a
    b       0x08004160
    @ Updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r10, r1
    str     r6, [r7, #44]
    movs    r2, #60
    add     r3, r9
    add     r3, r9
    bl      0x08005dd4
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    str     r7, [r7, #84]
    movs    r4, #22
    adds    r2, r7, r4
    movs    r3, #23
    mov     r1, r10
    movs    r0, #50
    add     r0, r8
    movs    r4, #2
    str     r0, [r7, #124]
    movs    r0, #183
    str     r0, [r7, #20]
    ldr     r5, [sp, #232]
    adds    r0, r6, r6
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r5
    ldr     r2, [sp, #204]
    adds    r4, #111
    movs    r0, #160
    str     r6, [r7, #84]
    str     r0, [r7, #36]
    ldr     r1, [r7, #72]
    str     r5, [r7, #44]
    ldr_lit r0, 0x08003f60
    str     r4, [r7, #60]
    subs    r1, #139
    ldr     r4, [sp, #44]
    add     r10, r1
    movs    r3, #180
    adds    r1, r7, #0
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [r7, #112]
    movs    r2, #32
    ldr     r0, [sp, #0]
    movs    r4, #4
    ldr     r3, [r7, #108]
    add     r9, r2
    ldr     r1, [sp, #80]
    adds    r0, #131
    ldr     r2, [sp, #88]
    adds    r3, #133
    mov     r8, r1
    adds    r1, r6, #0
    adds    r4, #15
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r9
    ldr     r2, [sp, #36]
    str     r6, [r7, #60]
    str     r2, [r7, #112]
    movs    r1, #32
    str     r1, [r7, #48]
    ldr     r0, [r7, #56]
    add     r9, r0
    ldr     r2, [sp, #24]
    lsls    r5, r2, #9
    str     r5, [r7, #80]
    ldr     r2, [sp, #172]
    str     r2, [r7, #0]
    ldr     r0, [sp, #244]
    adds    r1, r7, #0
    adds    r0, #99
    ldrb    r4, [r7, #15]
    strh    r4, [r7, #60]
    movs    r2, #38
    add     r2, r10
    add     r8, r2
    ldr     r5, [r7, #16]
    str     r5, [r7, #96]
    str     r0, [r7, #100]
    ldr     r4, [sp, #140]
    str     r4, [r7, #96]
    movs    r2, #122
    str     r6, [r7, #124]
    ldr     r0, [sp, #56]
    str     r6, [r7, #52]
    ldr     r3, [sp, #204]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    ldr     r2, [r7, #4]
    strh    r2, [r7, #42]
    movs    r0, #238
    add     r9, r0
    ldr     r5, [r7, #68]
    str     r7, [r7, #64]
    ldr_lit r0, 0x08003f70
    lsrs    r2, r6, #24
    movs    r4, #6
    str     r4, [r7, #108]
    movs    r3, #205
    str     r6, [r7, #4]
    ldr_lit r1, 0x08003f68
    subs    r3, #234
    bl      0x08005dd4
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r5, #4
    movs    r4, #28
    str     r4, [r7, #8]
    ldr     r2, [r7, #116]
    mov     r10, r5
    adds    r1, r7, #0
    movs    r0, #42
    str     r0, [r7, #4]
    b       0x08003f78
    at      0x08003f5e
    .hword  0x46c0              @ alignment, never executed
    at      0x08003f60
    .word   0x0200cc00              @ a record
    at      0x08003f64
    .word   0x00000321
    at      0x08003f68
    .word   0x0200cc80              @ a record
    at      0x08003f6c
    .word   0x7fff0001
    at      0x08003f70
    .word   0x0200cd00              @ a record
    at      0x08003f74
    .word   0x00000080

    at      0x08003f78
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, mixes the values.
    movs    r4, #154
    adds    r5, r7, #0
    ldr_lit r0, 0x08004180
    str     r6, [r7, #44]
    ldr     r3, [sp, #96]
    lsls    r3, r3, #10
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r9, r5
    movs    r2, #33
    adds    r0, r6, #0
    lsls    r4, r5, #7
    movs    r5, #154
    add     r9, r5
    str     r0, [r7, #88]
    ldr_lit r1, 0x08004180
    str     r6, [r7, #16]
    str     r0, [r7, #12]
    movs    r3, #4
    adds    r2, #228
    str     r7, [r7, #104]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, updates the records at r0/r1/r2/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #136
    subs    r4, #41
    movs    r3, #6
    lsls    r2, r3, #9
    lsls    r0, r4, #1
    movs    r3, #52
    add     r10, r0
    str     r2, [r7, #60]
    ldr     r1, [sp, #72]
    add     r10, r1
    add     r9, r3
    ldr     r3, [sp, #228]
    lsls    r2, r3, #11
    str     r2, [r7, #68]
    ldr     r3, [sp, #64]
    lsls    r2, r6, #3
    lsls    r5, r2, #22
    ldr     r4, [sp, #60]
    adds    r5, #92
    adds    r0, r6, #0
    add     r8, r4
    ldr_lit r2, 0x08004180
    strh    r6, [r7, #2]
    strh    r3, [r2, #12]
    movs    r3, #88
    str     r5, [r2, #108]
    adds    r1, r3, #0
    ldr     r3, [sp, #120]
    adds    r4, r3, #0
    str     r1, [r2, #52]
    movs    r2, #212
    adds    r2, #38
    adds    r1, r6, #0
    movs    r5, #14
    str     r7, [r0, #100]
    str     r7, [r7, #0]
    ldr_lit r3, 0x08004184
    str     r5, [r1, #116]
    add     r8, r10
    str     r2, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the records at r1/r7, uses its stack slots, mixes the values.
    adds    r2, r4, r6
    ldr_lit r1, 0x08004180
    str     r2, [r7, #116]
    ldr     r5, [sp, #140]
    adds    r5, #203
    ldr_lit r0, 0x08004180
    lsls    r3, r5, #17
    adds    r4, #142
    ldr     r2, [r1, #88]
    str     r3, [r7, #112]
    movs    r3, #194
    strh    r2, [r1, #26]
    movs    r2, #15
    adds    r2, r4, r2
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Uses its stack slots, parks values in high registers, mixes the values.
    movs    r5, #52
    movs    r4, #218
    add     r9, r5
    movs    r5, #103
    add     r9, r4
    mov     r10, r5
    ldr     r3, [sp, #72]
    movs    r4, #60
    ldr     r1, [sp, #264]
    adds    r4, r4, r1
    movs    r0, #32
    ldr     r5, [sp, #236]
    adds    r1, r7, #0
    movs    r2, #20
    adds    r3, #192
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r3/r4/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r5, [r7, #124]
    ldr     r5, [sp, #148]
    adds    r2, r5, r4
    movs    r1, #252
    strh    r1, [r7, #60]
    adds    r0, r2, #0
    movs    r1, #14
    mov     r5, r10
    ldr_lit r3, 0x08004188
    str     r1, [r7, #116]
    movs    r2, #223
    add     r9, r5
    lsls    r2, r2, #12
    movs    r1, #28
    adds    r1, #197
    ldr     r4, [r3, #16]
    adds    r0, r0, r6
    str     r4, [r7, #36]
    str     r0, [r7, #84]
    str     r1, [r7, #48]
    str     r2, [r7, #4]
    adds    r4, r3, #0
    ldr_lit r0, 0x08004184
    lsls    r2, r7, #4
    adds    r0, #244
    ldr     r3, [r4, #120]
    add     r9, r3
    movs    r3, #34
    mov     r10, r2
    adds    r3, #94
    movs    r1, #22
    adds    r2, r1, #0
    ldr     r5, [r7, #48]
    adds    r1, r7, #0
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, reads and updates the records at r4/r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r1, [sp, #164]
    strh    r1, [r7, #4]
    movs    r3, #139
    str     r3, [r4, #84]
    ldr     r2, [sp, #44]
    movs    r0, #57
    ldr     r1, [sp, #20]
    movs    r5, #169
    add     r9, r5
    ldr     r3, [r7, #72]
    add     r9, r0
    movs    r4, #50
    movs    r5, #3
    adds    r3, r3, r1
    ldr     r1, [sp, #168]
    adds    r0, r1, #0
    ldr_lit r1, 0x08004180
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the records at r1/r3/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #168
    movs    r0, #0
    adds    r1, r7, #0
    movs    r5, #3
    str     r6, [r7, #80]
    movs    r2, #2
    adds    r2, #69
    ldr_lit r3, 0x08004188
    str     r4, [r7, #52]
    movs    r4, #63
    str     r2, [r1, #112]
    movs    r2, #20
    strh    r5, [r7, #58]
    str     r4, [r7, #88]
    str     r6, [sp, #64]
    str     r0, [r7, #64]
    strh    r2, [r7, #0]
    movs    r4, #195
    adds    r4, #237
    ldr     r0, [sp, #176]
    add     r8, r0
    ldr_lit r5, 0x08004180
    str     r4, [r3, #20]
    movs    r4, #63
    adds    r4, #227
    ldr     r3, [sp, #188]
    strh    r7, [r1, #32]
    movs    r2, #28
    str     r2, [r7, #88]
    movs    r0, #201
    strh    r3, [r1, #12]
    movs    r3, #8
    str     r3, [r1, #88]
    movs    r2, #44
    movs    r3, #231
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, takes 1 constant, updates the records at r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #35
    adds    r2, #25
    str     r2, [r5, #28]
    ldr_lit r3, 0x08004184
    adds    r3, #191
    ldr_lit r1, 0x08004188
    ldr     r5, [sp, #248]
    add     r9, r3
    ldr     r2, [sp, #40]
    str     r7, [r7, #0]
    ldr     r4, [sp, #20]
    ldr_lit r0, 0x08004188
    str     r5, [r7, #36]
    ldr     r5, [sp, #256]
    ldr     r3, [sp, #220]
    str     r4, [r7, #28]
    movs    r4, #2
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r5
    movs    r3, #40
    add     r3, r8
    adds    r4, r3, r7
    ldr     r2, [sp, #84]
    strh    r4, [r7, #46]
    add     r2, r8
    ldr     r0, [sp, #208]
    add     r0, r8
    str     r7, [r7, #92]
    ldr     r3, [sp, #212]
    str     r0, [r7, #16]
    adds    r4, r3, #0
    ldr_lit r0, 0x08004184
    str     r2, [r7, #60]
    str     r4, [r7, #108]
    movs    r3, #211
    adds    r0, #208
    adds    r0, #130
    ldr     r5, [r7, #120]
    adds    r5, #230
    str     r3, [r7, #60]
    ldr     r3, [r7, #12]
    adds    r1, r3, r7
    adds    r4, r0, #0
    ldr_lit r2, 0x08004180
    str     r1, [r7, #60]

    @ The first pass starts the tail again; the second goes on to the end.
    at      0x08004160
    ldr     r0, [sp, #0x108]
    adds    r0, #1
    str     r0, [sp, #0x108]
    cmp     r0, #1
    bgt     0x0800416e
    bl      0x08003786

    @ Release the frame, restore r4-r10 and return to the routine's caller.
    at      0x0800416e
    add     sp, #0x10c
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    bx      r0
    at      0x0800417e
    .hword  0x46c0              @ alignment, never executed
    at      0x08004180
    .word   0x0200cd80              @ a record
    at      0x08004184
    .word   0x00010001
    at      0x08004188
    .word   0x0200ce00              @ a record

    ends_at 0x0800418c
