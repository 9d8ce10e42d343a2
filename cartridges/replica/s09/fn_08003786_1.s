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
@ at 0x08002854 left there). Each call gets its destination triple in r1, a
@ record or the control block, and most get a record as the source in r0;
@ the set-10 routines leave r1 as they found it, so a block of calls may pass
@ the same destination again.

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
    ldr_lit r1, 0x08003a44
    str     r5, [r7, #52]
    add     r9, r0
    str     r2, [r7, #68]
    adds    r5, r6, #0
    movs    r2, #0
    ldr     r3, [sp, #76]

    @ Control word 0x40 zero: the first block of calls.
    at      0x0800379c
    ldr     r0, [r6, #0x40]
    cmp     r0, #0
    bls     0x080037a4
    b       0x08003974
    @ Takes 1 record address from the pool, updates the record at r7, parks values in high registers, mixes the values.
    str     r7, [r7, #120]
    str     r4, [r7, #76]
    ldr_lit r0, 0x08003a44
    lsls    r4, r4, #10
    str     r6, [r7, #48]
    movs    r2, #65
    mov     r10, r5
    str     r7, [r7, #16]
    bl      0x08005dd4
    @ Updates the record at r7, uses its stack slots, mixes the values.
    adds    r4, #18
    movs    r0, #194
    movs    r5, #101
    movs    r4, #26
    str     r5, [r7, #72]
    adds    r0, #113
    adds    r4, #181
    lsls    r5, r0, #23
    adds    r4, #176
    ldr     r0, [sp, #220]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r0
    movs    r2, #54
    movs    r0, #22
    ldr     r3, [sp, #136]
    adds    r0, #226
    str     r2, [r7, #60]
    str     r2, [sp, #0]
    bl      0x08005f48
    @ Takes 3 record addresses from the pool, updates the record at r7, uses its stack slots, mixes the values.
    strh    r5, [r7, #10]
    adds    r1, r4, #0
    str     r1, [r7, #120]
    lsls    r4, r6, #23
    ldr_lit r2, 0x08003a44
    str     r4, [r7, #12]
    movs    r3, #138
    ldr     r0, [sp, #184]
    adds    r4, r3, r2
    adds    r3, r0, #0
    ldr_lit r0, 0x08003a44
    strh    r6, [r7, #42]
    ldr_lit r1, 0x08003a44
    movs    r2, #40
    str     r3, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, parks values in high registers, mixes the values.
    strh    r4, [r7, #56]
    movs    r4, #155
    strh    r6, [r7, #40]
    add     r8, r4
    strh    r6, [r7, #52]
    str     r1, [r7, #84]
    str     r6, [r7, #88]
    str     r7, [r7, #108]
    str     r6, [r7, #36]
    lsls    r0, r6, #14
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [sp, #76]
    lsls    r3, r2, #28
    adds    r5, r0, #0
    movs    r2, #26
    ldr_lit r4, 0x08003a4c
    str     r3, [r7, #68]
    add     r9, r4
    add     r10, r5
    lsls    r5, r7, #15
    str     r2, [r7, #92]
    @ Updates the record at r4, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #180
    movs    r3, #16
    adds    r3, #232
    add     r10, r3
    ldr     r0, [sp, #84]
    movs    r0, #31
    ldr     r5, [sp, #248]
    movs    r2, #48
    str     r7, [r4, #92]
    movs    r3, #60
    movs    r4, #0
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r8, r0
    add     r8, r5
    str     r2, [r7, #16]
    adds    r3, #86
    adds    r3, #159
    ldr     r2, [sp, #216]
    add     r8, r2
    add     r10, r8
    ldr     r0, [sp, #72]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r7, #88]
    add     r10, r10
    movs    r3, #52
    add     r10, r1
    movs    r0, #25
    add     r8, r0
    movs    r4, #40
    ldr     r0, [sp, #4]
    adds    r0, #161
    strh    r4, [r7, #14]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #218
    str     r1, [r7, #32]
    ldr     r4, [sp, #8]
    str     r4, [r7, #4]
    add     r9, r0
    str     r2, [r7, #92]
    movs    r2, #94
    add     r8, r2
    str     r3, [r7, #20]
    ldr     r4, [r7, #100]
    ldr     r2, [r7, #72]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r7, #0
    str     r4, [r7, #0]
    str     r2, [r7, #92]
    add     r9, r0
    movs    r4, #23
    adds    r4, #194
    ldr     r5, [sp, #84]
    add     r8, r5
    movs    r2, #249
    movs    r3, #0
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r10, r4
    ldr     r0, [sp, #104]
    lsls    r4, r6, #16
    ldr     r5, [sp, #208]
    strh    r4, [r7, #36]
    str     r2, [r7, #32]
    ldr     r2, [sp, #212]
    add     r5, r8
    strh    r3, [r7, #18]
    strh    r2, [r7, #0]
    str     r2, [r7, #36]
    movs    r4, #114
    ldr     r3, [sp, #188]
    str     r2, [r7, #36]
    adds    r2, #210
    str     r2, [r7, #16]
    adds    r4, #179
    adds    r3, #109
    add     r9, r4
    ldr     r2, [sp, #144]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, parks values in high registers, mixes the values.
    adds    r0, r7, #0
    add     r9, r0
    adds    r2, r7, r5
    movs    r4, #143
    str     r4, [r7, #120]
    lsls    r2, r2, #17
    str     r2, [r7, #32]
    movs    r1, #0
    add     r9, r1
    movs    r1, #137
    lsls    r5, r1, #4
    movs    r4, #44
    movs    r4, #8
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r5, [r7, #32]
    strh    r5, [r7, #10]
    str     r7, [r7, #8]
    add     r9, r4
    ldr     r5, [sp, #164]
    adds    r2, r5, #0
    lsls    r2, r2, #23
    movs    r4, #187
    add     r10, r2
    add     r9, r4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #4
    lsls    r2, r4, #20
    ldrb    r4, [r7, #6]
    lsls    r5, r4, #2
    movs    r1, #249
    add     r9, r5
    adds    r1, #108
    lsrs    r4, r1, #30
    adds    r0, r6, #0
    movs    r2, #60
    str     r7, [r7, #72]
    ldr     r5, [sp, #28]
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    strh    r5, [r7, #38]
    movs    r5, #52
    adds    r1, r7, #0
    ldr     r3, [r7, #32]
    str     r6, [r7, #76]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    str     r6, [r7, #16]
    str     r4, [r7, #40]
    add     r10, r10
    ldr     r2, [r7, #56]
    movs    r1, #36
    adds    r1, r7, #0
    movs    r5, #38
    movs    r2, #2
    str     r7, [r7, #56]
    ldr     r0, [r7, #56]
    movs    r3, #0
    str     r6, [r7, #96]
    @ Updates the record at r7, mixes the values.
    movs    r4, #48
    str     r0, [r7, #36]
    str     r2, [r7, #108]
    subs    r2, #26
    str     r5, [r7, #56]
    movs    r0, #47
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r1
    adds    r2, r4, #0
    str     r2, [r7, #0]
    movs    r2, #32
    str     r4, [r7, #104]
    add     r10, r2
    add     r10, r1
    str     r7, [r7, #76]
    ldr     r5, [sp, #84]
    ldr     r2, [r7, #8]
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r5, #213
    movs    r1, #103
    str     r7, [r7, #0]
    lsls    r4, r5, #30
    add     r10, r10
    str     r1, [r7, #96]
    str     r6, [r7, #52]
    movs    r0, #48
    ldr     r1, [r7, #64]
    str     r2, [r7, #64]
    movs    r5, #34
    @ Updates the record at r7, parks values in high registers, mixes the values.
    add     r8, r5
    add     r10, r0
    str     r1, [r7, #92]
    adds    r4, r4, r4
    adds    r5, r6, #0
    @ Takes 2 record addresses from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r8, r2
    adds    r2, r6, #0
    str     r6, [r7, #12]
    str     r5, [r7, #64]
    str     r2, [r7, #48]
    ldr     r5, [sp, #56]
    ldr_lit r1, 0x08003a44
    ldr_lit r2, 0x08003a4c

    @ Control word 0x44 zero or 2: the second block of calls.
    at      0x08003984
    ldr     r0, [r6, #0x44]
    cmp     r0, #0
    beq     0x0800398e
    cmp     r0, #2
    bne     0x08003a76
    @ Takes 1 record address from the pool, updates the record at r7, mixes the values.
    ldr_lit r0, 0x08003a48
    str     r0, [r7, #0]
    movs    r3, #254
    str     r7, [r7, #124]
    adds    r2, r7, r5
    movs    r5, #207
    str     r4, [r7, #0]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r5
    str     r7, [r7, #60]
    ldr_lit r1, 0x08003a44
    ldr     r2, [sp, #260]
    strh    r6, [r7, #40]
    ldr     r4, [sp, #168]
    ldr     r3, [sp, #28]
    ldr_lit r0, 0x08003a4c
    str     r2, [r7, #120]
    ldr     r2, [sp, #204]
    adds    r5, r3, #0
    mov     r9, r4
    strh    r4, [r7, #54]
    @ Reads the record at r7, parks values in high registers.
    add     r10, r1
    ldr     r3, [r7, #36]
    bl      0x08005dd4
    @ Takes 1 record address from the pool, updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #82
    ldr     r4, [sp, #176]
    add     r10, r5
    str     r6, [r7, #32]
    str     r1, [r7, #20]
    adds    r4, #43
    ldr_lit r0, 0x08003a4c
    str     r1, [r1, #108]
    add     r9, r9
    ldr     r5, [sp, #200]
    @ Takes 1 record address from the pool, updates the record at r1, uses its stack slots, parks values in high registers, mixes the values.
    add     r9, r5
    movs    r3, #21
    str     r3, [r1, #4]
    ldr_lit r2, 0x08003a48
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [r7, #116]
    ldr     r3, [sp, #232]
    movs    r0, #42
    str     r6, [r7, #52]
    add     r9, r8
    str     r7, [r7, #100]
    movs    r2, #42
    add     r10, r2
    str     r3, [r7, #112]
    str     r3, [r7, #96]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    adds    r2, r0, #0
    adds    r0, r7, #0
    movs    r3, #204
    str     r7, [r7, #116]
    str     r3, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r4, r4, r7
    adds    r1, r4, #0
    str     r1, [r7, #36]
    ldrb    r1, [r7, #8]
    add     r10, r8
    str     r7, [r7, #60]
    str     r1, [r7, #4]
    ldr     r5, [r7, #88]
    movs    r0, #48
    ldr_lit r2, 0x08003a44
    ldr_lit r4, 0x08003a4c
    @ Mixes the values.
    adds    r5, r6, r0
    movs    r1, #30

    @ Control word 0x48 non-zero: into the next run at its start.
    at      0x08003a20
    ldr     r0, [r6, #0x48]
    cmp     r0, #0
    bne     0x08003a50
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r2, [r7, #48]
    adds    r2, r1, r4
    movs    r1, #167
    movs    r3, #131
    str     r1, [sp, #160]
    str     r3, [r7, #52]
    mov     r10, r2
    adds    r5, #97
    ldr     r0, [sp, #68]
    movs    r1, #162
    adds    r1, #116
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
    movs    r2, #4
    str     r7, [r7, #68]
    movs    r3, #60
    movs    r4, #49
    ldr     r1, [r7, #52]
    ldr     r0, [sp, #100]
    ldr_lit r4, 0x08003b48
    add     r9, r4
    adds    r0, #229
    movs    r1, #52
    movs    r5, #22
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #91
    mov     r8, r5
    str     r6, [r7, #28]
    ldr     r3, [sp, #132]
    adds    r2, r1, r3
    str     r0, [r7, #120]
    ldr     r0, [r7, #24]
    ldr_lit r5, 0x08003b48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r5, [r7, #58]
    add     r8, r0
    adds    r1, r7, #0
    ldr     r5, [sp, #156]
    adds    r3, r2, #0
    ldr     r4, [sp, #188]
    movs    r0, #4
    str     r7, [r7, #56]
    strh    r0, [r7, #60]
    movs    r2, #241

    @ Control word 0x4c zero or 2: the third block of calls.
    at      0x08003a8a
    ldr     r0, [r6, #0x4c]
    cmp     r0, #0
    beq     0x08003a94
    cmp     r0, #2
    bne     0x08003b7a
    @ Takes 1 constant, updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    add     r10, r10
    add     r10, r10
    ldr_lit r2, 0x08003b4c
    str     r6, [r7, #124]
    movs    r5, #172
    str     r7, [r7, #20]
    add     r3, r10
    str     r6, [r7, #100]
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [sp, #152]
    str     r6, [r7, #72]
    add     r10, r10
    str     r6, [r7, #16]
    ldrb    r4, [r7, #30]
    adds    r3, #189
    adds    r3, #51
    str     r4, [r7, #76]
    adds    r3, #64
    movs    r2, #38
    adds    r0, r7, #0
    movs    r4, #0
    str     r7, [r7, #40]
    str     r5, [r7, #16]
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r2, r7, #0
    str     r2, [r7, #112]
    adds    r4, #24
    adds    r4, r7, r4
    lsls    r4, r7, #22
    ldr     r5, [sp, #84]
    str     r6, [r7, #80]
    adds    r2, r4, #0
    ldrb    r3, [r7, #3]
    ldr     r4, [r7, #4]
    str     r3, [r7, #84]
    ldr     r0, [r7, #116]
    movs    r3, #52
    str     r5, [r7, #52]
    str     r7, [sp, #148]
    @ Uses its stack slots, mixes the values.
    movs    r5, #14
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r3/r7, uses its stack slots, mixes the values.
    subs    r3, r6, #3
    ldr     r0, [sp, #232]
    adds    r4, r0, #0
    adds    r4, #31
    str     r7, [r7, #96]
    str     r4, [r7, #36]
    ldr_lit r4, 0x08003b50
    movs    r2, #235
    ldr_lit r0, 0x08003b48
    ldr     r3, [r3, #44]
    @ Uses its stack slots, parks values in high registers, mixes the values.
    mov     r9, r3
    movs    r3, #10
    adds    r3, #65
    adds    r3, #45
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #80]
    movs    r2, #30
    movs    r4, #208
    str     r1, [r7, #84]
    lsls    r0, r2, #11
    str     r0, [r7, #4]
    movs    r5, #77
    lsls    r0, r5, #8
    str     r6, [r7, #116]
    adds    r2, r0, #0
    ldr     r3, [sp, #116]
    @ Reads the record at r7.
    ldr     r5, [r7, #92]

    @ Control word 0x50 non-zero: into the next run at its start.
    at      0x08003b28
    ldr     r0, [r6, #0x50]
    cmp     r0, #0
    bne     0x08003b54
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r9, r5
    ldr     r0, [sp, #0]
    strh    r0, [r7, #52]
    str     r4, [r7, #20]
    strh    r6, [r7, #20]
    subs    r3, #241
    lsls    r4, r6, #26
    add     r9, r3
    ldr     r3, [sp, #96]
    add     r9, r2
    @ Mixes the values.
    movs    r0, #40
    lsls    r4, r4, #23
    b       0x08003b6a
    at      0x08003b48
    .word   0x0200cb80              @ a record
    at      0x08003b4c
    .word   0x00012345
    at      0x08003b50
    .word   0x0000ff00

    at      0x08003b54
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r6, [r7, #52]
    adds    r1, r6, #0
    add     r9, r2
    ldr     r5, [r7, #28]
    ldr     r0, [sp, #152]
    ldr     r2, [sp, #20]
    ldr     r3, [sp, #56]
    adds    r0, #218
    add     r10, r2
    ldr     r2, [sp, #84]
    lsls    r4, r5, #21
    @ Updates the record at r7, parks values in high registers, mixes the values.
    lsls    r5, r2, #14
    movs    r2, #142
    str     r4, [r7, #76]
    str     r0, [r7, #60]
    lsls    r4, r7, #11
    add     r9, r5
    movs    r5, #14
    add     r10, r1
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r5, [r7, #56]
    add     r10, r4
    add     r8, r2
    ldr     r5, [sp, #0]
    adds    r2, r7, #0
    str     r3, [r7, #72]
    movs    r4, #214
    add     r10, r5
    movs    r5, #48
    add     r4, r10

    @ Control word 0x54 zero: the fourth block of calls.
    at      0x08003b8e
    ldr     r0, [r6, #0x54]
    cmp     r0, #0
    beq     0x08003b96
    b       0x08003cec
    @ Takes 1 record address from the pool, updates the records at r0/r7, uses its stack slots, mixes the values.
    str     r7, [r7, #76]
    ldr_lit r0, 0x08003f60
    ldr     r3, [sp, #172]
    strh    r5, [r0, #6]
    adds    r1, r0, #0
    bl      0x08005dd4
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r4, [r7, #54]
    ldr     r1, [sp, #12]
    ldr     r5, [sp, #220]
    lsls    r1, r1, #15
    str     r6, [r7, #40]
    adds    r4, r6, r5
    adds    r1, #88
    add     r10, r1
    adds    r3, r6, #0
    movs    r2, #202
    adds    r0, r7, #0
    movs    r1, #6
    str     r1, [r7, #124]
    ldr_lit r1, 0x08003f60
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    str     r4, [r7, #4]
    ldrb    r5, [r7, #17]
    lsls    r0, r7, #28
    adds    r5, #93
    ldr     r3, [sp, #72]
    movs    r2, #20
    str     r2, [r7, #76]
    str     r0, [r7, #72]
    add     r3, r10
    str     r6, [r7, #40]
    adds    r0, r7, #0
    strh    r3, [r7, #62]
    str     r6, [r7, #52]
    str     r5, [r7, #100]
    lsls    r3, r3, #25
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the record at r7, parks values in high registers, mixes the values.
    add     r10, r1
    adds    r2, r7, r1
    movs    r4, #56
    subs    r4, #60
    movs    r2, #28
    adds    r1, r6, r7
    movs    r3, #155
    str     r4, [r7, #0]
    ldr_lit r0, 0x08003f60
    ldr_lit r5, 0x08003f60
    str     r1, [r7, #120]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    adds    r1, r7, #0
    movs    r4, #46
    str     r4, [r7, #8]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the record at r0, parks values in high registers, takes values back from high registers, mixes the values.
    movs    r1, #22
    mov     r9, r4
    add     r1, r10
    mov     r10, r9
    ldr_lit r4, 0x08003f60
    mov     r8, r4
    movs    r2, #102
    ldr_lit r0, 0x08003f60
    movs    r3, #36
    adds    r1, #223
    str     r3, [r0, #40]
    @ Updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r2, [r7, #60]
    add     r10, r4
    str     r1, [r0, #88]
    movs    r5, #101
    str     r1, [r0, #4]
    str     r7, [r0, #100]
    ldr     r2, [sp, #164]
    adds    r3, r6, r5
    lsls    r1, r7, #31
    adds    r1, #119
    str     r1, [r0, #44]
    str     r3, [r0, #24]
    add     r10, r10
    @ Takes 1 record address from the pool, updates the records at r0/r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [r0, #56]
    adds    r2, #242
    str     r6, [r7, #84]
    ldr     r3, [sp, #260]
    movs    r5, #30
    ldr_lit r1, 0x08003f60
    add     r10, r5
    str     r4, [r7, #80]
    str     r6, [r1, #16]
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    add     r10, r10
    ldr     r5, [r7, #84]
    str     r7, [r7, #12]
    ldr     r2, [r7, #12]
    str     r7, [r7, #60]
    strh    r1, [r7, #26]
    add     r2, r8
    str     r7, [r7, #116]
    str     r2, [r7, #28]
    movs    r2, #151
    @ Uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    adds    r3, r2, r7
    movs    r2, #18
    add     r10, r5
    ldr     r0, [sp, #140]
    add     r2, r10
    str     r3, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    ldr     r2, [sp, #96]
    mov     r8, r1
    adds    r5, r7, #0
    lsls    r2, r2, #20
    movs    r0, #253
    add     r0, r10
    strh    r0, [r7, #46]
    add     r2, r10
    mov     r9, r10
    subs    r0, r6, #4
    str     r5, [r7, #4]
    movs    r5, #48
    adds    r3, r7, r7
    str     r2, [r7, #124]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #105
    ldr     r2, [sp, #232]
    strh    r2, [r7, #20]
    add     r10, r5
    subs    r0, r6, #6
    ldr     r3, [sp, #32]
    movs    r2, #13
    ldr     r4, [sp, #172]
    add     r8, r3
    ldr     r5, [r7, #16]
    add     r10, r2
    movs    r3, #56
    @ Updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #116]
    ldr     r2, [sp, #148]
    lsls    r5, r6, #3
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the records at r5/r7, parks values in high registers, takes values back from high registers, mixes the values.
    movs    r0, #6
    ldr_lit r5, 0x08003f60
    adds    r2, r4, #0
    str     r2, [r5, #84]
    str     r0, [r5, #8]
    adds    r5, #205
    ldrb    r3, [r7, #27]
    add     r5, r9
    add     r10, r5
    adds    r3, #181
    adds    r3, #179
    ldr_lit r0, 0x08003f60
    @ Takes 2 record addresses from the pool, reads and updates the records at r0/r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, r7, #0
    ldrb    r4, [r7, #29]
    str     r6, [r7, #52]
    adds    r2, r6, #0
    str     r3, [r1, #60]
    str     r6, [r0, #56]
    str     r4, [r0, #8]
    mov     r9, r2
    ldr     r4, [sp, #192]
    subs    r2, r4, #3
    ldr_lit r4, 0x08003f60
    ldr_lit r5, 0x08003f60
    @ Takes 2 record addresses from the pool, reads the record at r7, uses its stack slots, mixes the values.
    movs    r0, #36
    ldr     r5, [r7, #60]
    ldr     r0, [sp, #196]
    movs    r4, #184
    ldr     r0, [r7, #52]
    ldr_lit r3, 0x08003f60
    ldr_lit r5, 0x08003f68
    adds    r1, r7, #0
    lsls    r2, r0, #3

    @ Control word 0x58 zero: the fifth block of calls.
    at      0x08003cfe
    ldr     r0, [r6, #0x58]
    cmp     r0, #0
    beq     0x08003d06
    b       0x08003e5c
    @ Takes 1 record address from the pool, updates the record at r7, takes values back from high registers, mixes the values.
    movs    r4, #0
    movs    r0, #14
    movs    r5, #48
    strh    r4, [r7, #24]
    adds    r3, #124
    movs    r4, #36
    ldr_lit r1, 0x08003f68
    add     r2, r10
    lsls    r2, r2, #20
    bl      0x08005dd4
    @ Takes 1 record address from the pool, takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r7, [r7, #26]
    str     r4, [r7, #92]
    ldr     r2, [sp, #248]
    adds    r5, #40
    str     r7, [r7, #44]
    str     r5, [r7, #76]
    str     r6, [r7, #28]
    ldr     r4, [sp, #204]
    strh    r6, [r7, #10]
    movs    r3, #16
    str     r6, [r7, #40]
    add     r10, r3
    ldr_lit r3, 0x08003f6c
    ldr_lit r0, 0x08003f60
    bl      0x08005dd4
    @ Takes 1 record address from the pool, takes 2 constants, reads and updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    ldr     r5, [r7, #16]
    str     r4, [r7, #0]
    add     r5, r8
    strh    r6, [r7, #56]
    str     r5, [r7, #104]
    str     r7, [sp, #236]
    movs    r2, #26
    ldr_lit r0, 0x08003f6c
    movs    r4, #63
    ldr_lit r3, 0x08003f74
    adds    r5, r0, #0
    ldr_lit r0, 0x08003f60
    @ Takes 1 record address from the pool, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r4
    ldr_lit r4, 0x08003f68
    adds    r2, r2, r0
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r3, #8
    ldr     r0, [sp, #68]
    str     r3, [r7, #40]
    str     r6, [sp, #148]
    mov     r8, r0
    lsls    r0, r4, #25
    str     r6, [r7, #80]
    str     r0, [r7, #0]
    adds    r0, r7, #0
    adds    r5, r1, #0
    ldr     r4, [sp, #96]
    lsls    r5, r5, #6
    ldr     r2, [sp, #16]
    ldr     r3, [sp, #88]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, parks values in high registers, mixes the values.
    str     r1, [r7, #16]
    movs    r0, #179
    str     r7, [r7, #8]
    add     r8, r4
    mov     r9, r1
    str     r7, [r7, #104]
    movs    r5, #0
    str     r0, [r7, #56]
    adds    r0, #44
    str     r0, [r7, #100]
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    str     r7, [r7, #124]
    adds    r0, r6, #0
    adds    r4, r7, r0
    str     r4, [r7, #0]
    adds    r3, r7, #0
    ldr     r4, [sp, #244]
    str     r3, [r7, #76]
    str     r5, [r7, #48]
    lsls    r4, r4, #28
    lsls    r5, r4, #13
    movs    r2, #186
    add     r5, r9
    str     r7, [r7, #92]
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #76]
    movs    r3, #2
    ldr     r5, [sp, #144]
    add     r8, r2
    movs    r4, #134
    movs    r2, #110
    adds    r0, r7, #0
    add     r8, r0
    add     r8, r4
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, mixes the values.
    lsls    r0, r7, #1
    str     r0, [r7, #12]
    adds    r5, #175
    str     r5, [r7, #112]
    str     r7, [r7, #76]
    ldr     r4, [sp, #140]
    str     r6, [r7, #36]
    str     r5, [r7, #88]
    str     r6, [r7, #48]
    adds    r0, r7, #0
    @ Updates the record at r7, uses its stack slots, takes values back from high registers.
    mov     r5, r10
    ldr     r2, [sp, #192]
    ldr     r3, [sp, #244]
    str     r5, [r7, #88]
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    ldr     r5, [r7, #108]
    adds    r3, r6, r5
    adds    r0, r7, #0
    strh    r7, [r7, #20]
    add     r8, r3
    movs    r3, #148
    movs    r2, #22
    add     r8, r4
    movs    r5, #96
    adds    r3, #149
    str     r5, [r7, #12]
    @ Updates the record at r7, uses its stack slots.
    str     r6, [r7, #44]
    str     r3, [r7, #108]
    str     r6, [r7, #16]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    ldr     r2, [sp, #200]
    add     r2, r10
    adds    r0, r6, r2
    movs    r2, #38
    str     r4, [r7, #92]
    add     r8, r2
    ldr     r2, [sp, #128]
    movs    r3, #5
    mov     r9, r0
    ldr_lit r0, 0x08003f60
    movs    r4, #150
    adds    r2, #129
    str     r1, [r7, #76]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    ldr     r0, [sp, #136]
    ldr     r3, [r7, #76]
    lsls    r2, r0, #9
    ldr_lit r4, 0x08003f64
    movs    r5, #26
    str     r2, [r7, #76]
    strh    r6, [r7, #52]
    adds    r2, r3, r4
    movs    r0, #22
    adds    r4, r6, #0
    add     r9, r5
    lsls    r3, r4, #8
    str     r2, [r7, #28]
    str     r6, [r7, #0]
    add     r0, r10
    str     r7, [r7, #24]
    strh    r0, [r7, #44]
    @ Takes 1 constant, updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    ldr_lit r5, 0x08003f74
    ldr     r4, [sp, #200]
    add     r5, r9
    strh    r2, [r7, #48]
    lsls    r0, r3, #8
    str     r0, [r7, #60]
    str     r7, [r7, #56]
    @ Takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r5
    str     r4, [r7, #104]
    ldr_lit r0, 0x08003f6c
    ldr     r3, [sp, #192]
    str     r3, [r7, #12]
    ldr     r2, [sp, #48]
    ldr     r4, [r7, #56]
    movs    r5, #6
    str     r2, [r7, #72]
    movs    r3, #54
    ldr     r2, [sp, #16]

    @ Control word 0x5c zero: the last blocks of calls.
    at      0x08003e72
    ldr     r0, [r6, #0x5c]
    cmp     r0, #0
    bls     0x08003e7a
    b       0x08004160
    @ Updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    movs    r5, #60
    mov     r10, r1
    str     r6, [r7, #44]
    add     r8, r5
    add     r3, r10
    bl      0x08005dd4
    @ Updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    movs    r2, #22
    movs    r5, #23
    movs    r0, #50
    str     r7, [r7, #84]
    movs    r4, #2
    adds    r4, r0, r4
    movs    r3, #183
    mov     r0, r10
    add     r8, r5
    str     r4, [r7, #124]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    str     r2, [r7, #20]
    ldr     r5, [sp, #232]
    adds    r2, r6, r6
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r1, r8
    adds    r5, #111
    str     r6, [r7, #84]
    str     r1, [r7, #36]
    str     r5, [r7, #44]
    ldr     r3, [sp, #204]
    movs    r2, #160
    str     r3, [r7, #60]
    ldr     r4, [r7, #72]
    subs    r2, #139
    ldr_lit r0, 0x08003f60
    ldr     r5, [sp, #44]
    movs    r3, #180
    add     r8, r5
    adds    r1, r7, #0
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    str     r7, [r7, #112]
    movs    r2, #32
    movs    r5, #4
    str     r5, [r7, #100]
    str     r2, [r7, #112]
    ldr     r2, [sp, #80]
    add     r2, r8
    ldr     r5, [sp, #88]
    adds    r2, #131
    movs    r3, #32
    str     r5, [r7, #0]
    @ Uses its stack slots, takes values back from high registers, mixes the values.
    mov     r0, r10
    adds    r3, #15
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r1, r10
    str     r1, [r7, #60]
    adds    r0, r6, #0
    ldr     r4, [sp, #36]
    ldr     r5, [r7, #108]
    str     r0, [r7, #48]
    ldr     r1, [r7, #56]
    add     r9, r5
    lsls    r0, r4, #9
    str     r0, [r7, #80]
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, #133
    ldr     r2, [sp, #24]
    ldr     r2, [sp, #172]
    ldr     r3, [sp, #244]
    adds    r1, r7, #0
    ldrb    r4, [r7, #15]
    adds    r4, #99
    strh    r3, [r7, #60]
    movs    r3, #38
    add     r9, r3
    ldr     r0, [r7, #16]
    add     r9, r0
    str     r4, [r7, #96]
    ldr     r3, [sp, #0]
    str     r3, [r7, #96]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    str     r6, [r7, #124]
    str     r6, [r7, #52]
    ldr     r5, [sp, #140]
    movs    r2, #122
    ldr     r3, [sp, #56]
    ldr     r0, [sp, #204]
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    ldr     r1, [r7, #4]
    strh    r1, [r7, #42]
    movs    r5, #238
    ldr     r3, [r7, #68]
    add     r9, r3
    str     r7, [r7, #64]
    lsrs    r3, r6, #24
    ldr_lit r0, 0x08003f70
    str     r3, [r7, #108]
    movs    r3, #6
    @ Takes 1 record address from the pool, updates the record at r7, mixes the values.
    str     r6, [r7, #4]
    movs    r2, #205
    ldr_lit r1, 0x08003f68
    subs    r3, #234
    bl      0x08005dd4
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r5, #4
    movs    r3, #28
    str     r5, [r7, #8]
    ldr     r2, [r7, #116]
    mov     r8, r3
    movs    r4, #42
    adds    r1, r7, #0
    str     r2, [r7, #4]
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
    adds    r0, r7, #0
    movs    r5, #154
    str     r6, [r7, #44]
    ldr_lit r3, 0x08004180
    ldr     r2, [sp, #96]
    lsls    r4, r4, #10
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, parks values in high registers, mixes the values.
    add     r9, r8
    movs    r0, #33
    movs    r4, #154
    adds    r1, r6, #0
    lsls    r3, r4, #7
    add     r9, r0
    ldr_lit r0, 0x08004180
    str     r5, [r7, #88]
    str     r6, [r7, #16]
    str     r3, [r7, #12]
    movs    r2, #4
    @ Updates the record at r7, uses its stack slots, mixes the values.
    adds    r3, #228
    str     r7, [r7, #104]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, #136
    subs    r1, #41
    movs    r3, #6
    lsls    r3, r3, #9
    lsls    r2, r1, #1
    movs    r4, #52
    add     r9, r4
    ldr     r1, [sp, #72]
    str     r1, [r7, #60]
    add     r9, r3
    ldr     r1, [sp, #228]
    add     r9, r1
    lsls    r2, r2, #11
    str     r2, [r7, #68]
    @ Takes 1 record address from the pool, updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [sp, #64]
    lsls    r1, r6, #3
    lsls    r1, r1, #22
    ldr     r4, [sp, #60]
    adds    r4, #92
    ldr_lit r0, 0x08004180
    movs    r5, #88
    adds    r2, r4, #0
    add     r9, r5
    strh    r6, [r7, #2]
    strh    r1, [r0, #12]
    @ Updates the records at r0/r1/r4/r7, uses its stack slots, mixes the values.
    str     r2, [r0, #108]
    ldr     r1, [sp, #120]
    adds    r4, r1, #0
    adds    r1, r6, #0
    str     r4, [r1, #52]
    adds    r3, #38
    movs    r5, #212
    adds    r4, r6, #0
    str     r7, [r4, #100]
    str     r7, [r7, #0]
    @ Takes 1 constant, updates the record at r1, uses its stack slots, takes values back from high registers, mixes the values.
    movs    r2, #14
    str     r2, [r1, #116]
    add     r5, r9
    ldr_lit r4, 0x08004184
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the records at r1/r7, uses its stack slots, mixes the values.
    adds    r3, r1, r5
    ldr_lit r4, 0x08004180
    ldr     r5, [sp, #140]
    ldr_lit r0, 0x08004180
    ldr     r2, [r1, #88]
    str     r4, [r7, #116]
    adds    r3, #203
    lsls    r4, r5, #17
    adds    r3, #142
    str     r4, [r7, #112]
    @ Updates the record at r1, uses its stack slots, mixes the values.
    strh    r2, [r1, #26]
    adds    r2, r3, r6
    movs    r5, #194
    movs    r3, #15
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    movs    r2, #218
    str     r2, [r7, #4]
    movs    r5, #103
    add     r5, r9
    ldr     r3, [sp, #72]
    add     r5, r10
    mov     r0, r10
    str     r5, [r7, #48]
    adds    r2, r3, r0
    ldr     r4, [sp, #264]
    str     r4, [r7, #84]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    ldr     r3, [sp, #236]
    movs    r5, #20
    str     r5, [r7, #36]
    adds    r2, #192
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [sp, #148]
    movs    r3, #252
    movs    r1, #14
    str     r2, [r7, #124]
    adds    r0, r3, r6
    strh    r0, [r7, #60]
    adds    r5, r2, #0
    mov     r8, r0
    str     r0, [r7, #116]
    ldr_lit r3, 0x08004188
    @ Updates the records at r2/r3/r7, takes values back from high registers, mixes the values.
    add     r2, r10
    movs    r0, #223
    str     r2, [r3, #20]
    strh    r1, [r7, #4]
    adds    r1, r5, r6
    adds    r5, r3, #0
    str     r0, [r7, #64]
    adds    r2, r5, #0
    str     r1, [r2, #84]
    movs    r2, #28
    @ Takes 1 constant, reads the records at r3/r5, parks values in high registers, mixes the values.
    ldr     r0, [r3, #16]
    movs    r0, #32
    movs    r4, #52
    adds    r4, #244
    ldr_lit r2, 0x08004184
    add     r8, r4
    ldr     r4, [r5, #120]
    movs    r1, #34
    movs    r5, #22
    mov     r9, r1
    @ Reads the record at r7, uses its stack slots, mixes the values.
    adds    r4, #94
    ldr     r0, [r7, #48]
    adds    r3, r4, #0
    adds    r1, r7, #0
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    movs    r1, #60
    movs    r0, #139
    str     r6, [sp, #64]
    ldr     r3, [sp, #44]
    lsls    r4, r3, #12
    movs    r5, #57
    movs    r2, #169
    ldr     r3, [r7, #72]
    str     r4, [r7, #88]
    movs    r1, #50
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r9, r0
    add     r8, r3
    movs    r0, #3
    strh    r1, [r7, #58]
    adds    r3, r2, #0
    ldr     r2, [sp, #168]
    ldr_lit r1, 0x08004180
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the records at r1/r7, mixes the values.
    lsls    r5, r7, #4
    adds    r1, r7, #0
    movs    r0, #0
    str     r6, [r7, #80]
    movs    r3, #3
    movs    r2, #2
    adds    r5, #69
    str     r0, [r7, #52]
    ldr_lit r0, 0x08004188
    movs    r4, #63
    str     r4, [r1, #112]
    adds    r4, r5, r2
    @ Uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, #197
    movs    r5, #20
    ldr     r5, [sp, #20]
    adds    r4, #25
    ldr     r2, [sp, #164]
    adds    r2, #237
    add     r8, r2
    movs    r3, #195
    ldr     r2, [sp, #176]
    adds    r3, #168
    adds    r2, #227
    @ Takes 1 record address from the pool, updates the records at r0/r1/r7, uses its stack slots, mixes the values.
    strh    r7, [r0, #32]
    ldr_lit r1, 0x08004180
    movs    r4, #63
    ldr     r5, [sp, #188]
    movs    r0, #28
    str     r0, [r7, #88]
    strh    r5, [r1, #12]
    movs    r5, #201
    str     r4, [r1, #88]
    str     r5, [r1, #28]
    @ Uses its stack slots, mixes the values.
    movs    r4, #8
    movs    r0, #44
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #35
    movs    r0, #231
    strh    r0, [r7, #0]
    ldr_lit r2, 0x08004184
    ldr_lit r1, 0x08004188
    ldr     r4, [sp, #248]
    ldr     r2, [sp, #40]
    adds    r4, #191
    ldr     r5, [sp, #20]
    ldr_lit r0, 0x08004188
    add     r8, r4
    str     r7, [r7, #0]
    @ Updates the record at r7, uses its stack slots, mixes the values.
    ldr     r3, [sp, #256]
    str     r5, [r7, #36]
    ldr     r4, [sp, #220]
    movs    r5, #2
    str     r4, [r7, #28]
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Takes 1 constant, updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r5, r8
    add     r5, r8
    adds    r4, r5, r7
    strh    r4, [r7, #46]
    add     r9, r9
    add     r8, r9
    str     r7, [r7, #92]
    movs    r1, #40
    ldr     r0, [sp, #84]
    str     r0, [r7, #16]
    adds    r2, r1, #0
    str     r2, [r7, #60]
    ldr     r3, [sp, #208]
    ldr     r0, [sp, #212]
    ldr_lit r4, 0x08004184
    str     r0, [r7, #108]
    adds    r4, #208
    adds    r4, #130
    @ Takes 1 record address from the pool, reads and updates the record at r7, mixes the values.
    movs    r2, #211
    ldr     r0, [r7, #120]
    adds    r0, #230
    str     r2, [r7, #60]
    ldr     r3, [r7, #12]
    adds    r4, r4, r7
    adds    r2, r0, #0
    str     r3, [r7, #60]
    ldr_lit r5, 0x08004180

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
