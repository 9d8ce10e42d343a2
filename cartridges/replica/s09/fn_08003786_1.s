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
@ block right before it: the destination triple in r1 and the source triple
@ in r0, each always a record or the control block (the source taken from
@ the pool or from r6/r7, directly or through a register holding a copy, or
@ read back from a record word or frame word that holds one: a word stored
@ earlier on the same straight stretch of calls, or the fifth value of the
@ call before).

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
    str     r5, [r7, #52]
    ldr_lit r5, 0x08003a44
    add     r10, r0
    movs    r1, #0
    str     r1, [r7, #68]
    ldr     r3, [sp, #76]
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
    lsls    r3, r5, #10
    str     r6, [r7, #48]
    movs    r2, #65
    mov     r5, r10
    adds    r3, #18
    bl      0x08005dd4
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #16]
    movs    r5, #194
    str     r5, [r7, #72]
    movs    r5, #101
    adds    r5, #113
    movs    r3, #26
    adds    r3, #181
    ldr     r4, [sp, #220]
    lsls    r3, r3, #23
    adds    r5, #176
    adds    r1, r6, #0
    add     r10, r4
    adds    r0, r1, #0
    adds    r5, #226
    ldr     r2, [sp, #136]
    str     r5, [r7, #60]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Takes 3 record addresses from the pool, updates the record at r7, uses its stack slots, mixes the values.
    strh    r6, [r7, #10]
    ldr_lit r0, 0x08003a44
    movs    r1, #22
    movs    r3, #138
    str     r3, [r7, #120]
    ldr     r5, [sp, #184]
    lsls    r2, r6, #23
    str     r1, [r7, #12]
    ldr_lit r1, 0x08003a44
    adds    r2, r5, r2
    ldr_lit r4, 0x08003a44
    movs    r3, #54
    movs    r5, #40
    strh    r6, [r7, #42]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the records at r1/r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r6, [r7, #56]
    movs    r5, #155
    strh    r4, [r7, #40]
    add     r10, r8
    ldr     r0, [sp, #76]
    strh    r5, [r7, #52]
    str     r0, [r7, #84]
    movs    r3, #26
    str     r4, [r7, #88]
    str     r3, [r7, #108]
    ldr_lit r0, 0x08003a4c
    str     r4, [r7, #36]
    lsls    r3, r6, #14
    movs    r5, #16
    lsls    r2, r3, #28
    adds    r1, r6, #0
    ldr     r3, [sp, #84]
    str     r2, [r7, #68]
    add     r9, r5
    movs    r2, #31
    add     r9, r2
    lsls    r2, r7, #15
    ldr     r5, [sp, #248]
    str     r5, [r7, #92]
    adds    r3, #180
    movs    r5, #48
    adds    r2, #232
    add     r8, r3
    movs    r3, #60
    str     r7, [r1, #92]
    add     r8, r2
    movs    r2, #0
    add     r9, r3
    str     r5, [r7, #16]
    ldr     r5, [sp, #216]
    adds    r2, #86
    adds    r2, #159
    ldr     r3, [sp, #72]
    add     r10, r5
    add     r8, r3
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [r7, #88]
    movs    r2, #52
    add     r8, r10
    add     r8, r2
    movs    r2, #25
    add     r10, r2
    movs    r1, #40
    adds    r1, #161
    strh    r4, [r7, #14]
    ldr     r2, [sp, #4]
    str     r2, [r7, #32]
    str     r6, [r7, #4]
    movs    r0, #218
    add     r10, r10
    ldr     r3, [sp, #8]
    str     r3, [r7, #92]
    add     r10, r1
    movs    r1, #94
    str     r1, [r7, #20]
    adds    r1, r7, #0
    ldr     r5, [r7, #100]
    str     r5, [r7, #0]
    ldr     r5, [r7, #72]
    str     r0, [r7, #92]
    add     r9, r8
    movs    r2, #23
    adds    r5, #194
    add     r9, r5
    ldr     r3, [sp, #84]
    add     r8, r2
    movs    r2, #249
    lsls    r5, r6, #16
    strh    r3, [r7, #36]
    movs    r0, #0
    str     r5, [r7, #32]
    add     r10, r2
    ldr     r2, [sp, #104]
    strh    r2, [r7, #18]
    ldr     r5, [sp, #208]
    strh    r5, [r7, #0]
    str     r0, [r7, #36]
    ldr     r0, [sp, #212]
    lsls    r3, r0, #4
    adds    r3, #210
    adds    r0, r4, #0
    lsls    r2, r0, #20
    ldr     r4, [sp, #188]
    adds    r2, #179
    adds    r3, #109
    ldr     r5, [sp, #144]
    add     r9, r5
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #114
    movs    r1, #143
    add     r9, r1
    adds    r0, r7, r4
    movs    r1, #0
    str     r1, [r7, #120]
    movs    r3, #137
    lsls    r2, r3, #17
    str     r0, [r7, #32]
    movs    r1, #44
    add     r10, r1
    str     r2, [r7, #36]
    movs    r0, #8
    strh    r0, [r7, #10]
    ldr     r1, [r7, #32]
    str     r7, [r7, #8]
    add     r8, r1
    ldr     r3, [sp, #164]
    adds    r5, r3, #0
    movs    r0, #187
    lsls    r0, r0, #23
    add     r8, r5
    movs    r1, #4
    add     r9, r0
    str     r1, [r7, #16]
    ldrb    r3, [r7, #6]
    lsls    r5, r3, #2
    movs    r3, #249
    add     r9, r3
    adds    r5, #108
    movs    r2, #60
    lsrs    r3, r5, #2                  @ r3: the byte at +6 plus 27, the callee's table index
    adds    r1, r6, #0
    ldr     r4, [sp, #28]
    str     r7, [r7, #72]
    movs    r0, #52
    strh    r0, [r7, #38]
    adds    r0, r7, #0
    ldr     r5, [r7, #32]
    str     r6, [r7, #76]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    str     r6, [r7, #16]
    ldr     r1, [r7, #56]
    str     r1, [r7, #40]
    movs    r1, #36
    add     r9, r1
    movs    r3, #38
    adds    r0, r6, #0
    movs    r4, #2
    str     r7, [r7, #56]
    str     r6, [r7, #96]
    ldr     r2, [r7, #56]
    str     r3, [r7, #36]
    movs    r1, #0
    str     r1, [r7, #108]
    movs    r3, #48
    subs    r2, #26
    adds    r1, r0, #0
    str     r4, [r7, #56]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r8, r10
    movs    r1, #47
    movs    r4, #32
    str     r1, [r7, #0]
    str     r6, [r7, #104]
    ldr     r3, [sp, #84]
    add     r9, r5
    add     r10, r3
    ldr     r1, [r7, #8]
    str     r4, [r7, #76]
    adds    r1, #213
    str     r7, [r7, #0]
    movs    r3, #103
    lsls    r5, r1, #30
    add     r9, r9
    movs    r4, #48
    str     r3, [r7, #96]
    str     r6, [r7, #52]
    ldr     r2, [r7, #64]
    str     r4, [r7, #64]
    add     r10, r3
    movs    r4, #34
    add     r9, r4
    str     r5, [r7, #92]
    adds    r1, r7, r7
    ldr     r3, [sp, #56]
    adds    r5, r3, #0
    add     r8, r2
    ldr_lit r0, 0x08003a44
    adds    r2, r1, #0
    str     r6, [r7, #12]
    ldr_lit r1, 0x08003a4c
    str     r2, [r7, #64]
    str     r0, [r7, #48]

    @ Control word 0x44 zero or 2: the second block of calls.
    at      0x08003984
    ldr     r0, [r6, #0x44]
    cmp     r0, #0
    beq     0x0800398e
    cmp     r0, #2
    bne     0x08003a76
    @ Takes the control block's address from the pool as the source, updates the record at r7, mixes the values.
    str     r7, [r7, #0]
    ldr_lit r0, 0x08003a44          @ the control block as the source
    str     r7, [r7, #124]
    movs    r3, #254
    adds    r2, r7, r3
    movs    r3, #207
    str     r5, [r7, #0]
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r9
    ldr_lit r4, 0x08003a44
    str     r7, [r7, #60]
    ldr     r5, [sp, #260]
    strh    r6, [r7, #40]
    ldr     r2, [sp, #168]
    str     r5, [r7, #120]
    ldr     r3, [sp, #28]
    adds    r1, r4, #0
    ldr_lit r0, 0x08003a4c
    mov     r8, r2
    ldr     r2, [sp, #204]
    strh    r3, [r7, #54]
    ldr     r5, [r7, #36]
    add     r2, r8
    bl      0x08005dd4
    @ Takes 1 record address and the control block's from the pool, updates the record at r0, the control block and the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #82
    ldr     r2, [sp, #176]
    add     r10, r2
    str     r2, [r7, #32]
    ldr_lit r0, 0x08003a4c
    str     r0, [r7, #20]
    ldr     r3, [sp, #200]
    adds    r5, #43
    str     r3, [r0, #108]
    movs    r4, #21
    add     r8, r8
    add     r9, r2
    ldr_lit r1, 0x08003a44          @ the control block as the destination
    str     r2, [r1, #4]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r6, [r7, #116]
    str     r6, [r7, #52]
    ldr     r3, [sp, #232]
    add     r3, r8
    str     r5, [r7, #100]
    movs    r5, #42
    add     r9, r5
    adds    r3, #116
    movs    r2, #42
    adds    r1, r7, #0
    adds    r4, r3, #0
    movs    r5, #204
    adds    r0, r7, #0
    adds    r3, r2, r4
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    str     r7, [r7, #116]
    ldrb    r0, [r7, #8]
    str     r0, [r7, #96]
    ldr     r0, [r7, #88]
    str     r0, [r7, #112]
    movs    r1, #48
    add     r8, r1
    ldr_lit r4, 0x08003a44
    movs    r2, #162
    ldr_lit r3, 0x08003a4c
    adds    r2, #97
    movs    r5, #30
    adds    r1, r6, r4

    @ Control word 0x48 non-zero: into the next run at its start.
    at      0x08003a20
    ldr     r0, [r6, #0x48]
    cmp     r0, #0
    bne     0x08003a50
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r2, [r7, #48]
    movs    r0, #167
    adds    r2, r1, r0
    str     r3, [sp, #160]
    movs    r0, #131
    str     r5, [r7, #52]
    ldr     r4, [sp, #68]
    mov     r8, r0
    str     r2, [r7, #4]
    str     r7, [r7, #60]
    str     r4, [r7, #36]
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
    movs    r0, #4
    str     r7, [r7, #68]
    movs    r1, #60
    add     r8, r0
    movs    r2, #49
    str     r2, [r7, #20]
    str     r6, [r7, #100]
    str     r1, [r7, #72]
    ldr     r5, [sp, #100]
    mov     r10, r5
    str     r6, [r7, #16]
    str     r6, [r7, #28]
    movs    r4, #52
    str     r4, [r7, #124]
    movs    r0, #22
    str     r0, [r7, #120]
    ldr     r3, [sp, #132]
    strh    r3, [r7, #58]
    ldr     r0, [r7, #24]
    add     r10, r0
    ldr_lit r5, 0x08003b48
    adds    r4, r7, #0
    ldr     r2, [sp, #156]
    adds    r1, r4, #0
    ldr     r4, [sp, #188]
    str     r7, [r7, #56]
    movs    r3, #4
    strh    r4, [r7, #60]
    movs    r4, #241

    @ Control word 0x4c zero or 2: the third block of calls.
    at      0x08003a8a
    ldr     r0, [r6, #0x4c]
    cmp     r0, #0
    beq     0x08003a94
    cmp     r0, #2
    bne     0x08003b7a
    @ Takes 1 constant, reads the record at r7, parks values in high registers, mixes the values.
    add     r10, r2
    add     r8, r1
    ldr_lit r4, 0x08003b4c
    adds    r3, r3, r5
    adds    r5, #229
    adds    r0, r7, #0
    add     r8, r5
    ldr     r2, [r7, #52]
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #91
    add     r8, r4
    ldr     r3, [sp, #152]
    ldr_lit r1, 0x08003b48
    adds    r3, #189
    ldrb    r2, [r7, #30]
    adds    r2, #51
    str     r2, [r7, #76]
    adds    r3, #64
    movs    r5, #172
    movs    r2, #0
    str     r7, [r7, #40]
    ldr     r0, [r7, #40]          @ the record, as just noted at +40, as the source
    adds    r3, #24
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    adds    r1, r7, #0
    ldr     r4, [sp, #84]
    str     r5, [r7, #112]
    str     r4, [r7, #16]
    ldrb    r4, [r7, #3]
    adds    r2, r7, r4
    movs    r3, #38
    lsls    r0, r7, #22
    str     r6, [r7, #80]
    ldr     r4, [r7, #116]
    adds    r5, r4, #0
    movs    r4, #52
    str     r5, [r7, #84]
    str     r0, [r7, #52]
    adds    r0, r7, #0
    str     r7, [sp, #148]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    subs    r4, r6, #3
    ldr     r3, [sp, #232]
    movs    r5, #14
    ldr_lit r1, 0x08003b50
    adds    r4, #31
    movs    r2, #235
    str     r7, [r7, #96]
    str     r1, [r7, #36]
    ldr_lit r1, 0x08003b48
    mov     r9, r3
    ldr     r0, [r7, #96]          @ the record, as just noted at +96, as the source
    adds    r5, #65
    movs    r3, #10
    adds    r3, #45
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, mixes the values.
    str     r5, [r7, #80]
    movs    r1, #30
    str     r1, [r7, #84]
    movs    r1, #208
    lsls    r0, r1, #11
    movs    r4, #77
    str     r0, [r7, #4]
    lsls    r2, r6, #8
    ldr     r3, [sp, #116]
    str     r6, [r7, #116]
    ldr     r5, [r7, #92]
    adds    r1, r7, #0

    @ Control word 0x50 non-zero: into the next run at its start.
    at      0x08003b28
    ldr     r0, [r6, #0x50]
    cmp     r0, #0
    bne     0x08003b54
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r10, r2
    ldr     r4, [sp, #0]
    strh    r5, [r7, #52]
    str     r0, [r7, #20]
    ldr     r0, [sp, #96]
    strh    r0, [r7, #20]
    subs    r4, #241
    lsls    r3, r6, #26
    movs    r5, #40
    add     r3, r8
    add     r1, r8
    lsls    r2, r5, #23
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
    ldr     r1, [r7, #28]
    adds    r0, r4, #0
    add     r9, r1
    ldr     r1, [sp, #152]
    adds    r0, #218
    add     r10, r0
    ldr     r4, [sp, #20]
    lsls    r1, r1, #21
    lsls    r3, r3, #14
    ldr     r2, [sp, #56]
    str     r3, [r7, #76]
    str     r1, [r7, #60]
    ldr     r5, [sp, #84]
    lsls    r1, r7, #11
    add     r10, r5
    movs    r3, #142
    add     r10, r2
    str     r1, [r7, #56]
    movs    r2, #14
    add     r10, r2
    add     r10, r3
    ldr     r3, [sp, #0]
    adds    r1, r7, #0
    movs    r5, #214
    str     r4, [r7, #72]
    add     r3, r9
    movs    r2, #48
    add     r10, r3

    @ Control word 0x54 zero: the fourth block of calls.
    at      0x08003b8e
    ldr     r0, [r6, #0x54]
    cmp     r0, #0
    beq     0x08003b96
    b       0x08003cec
    @ Takes 1 record address from the pool, updates the records at r1/r7, uses its stack slots, mixes the values.
    str     r1, [r7, #76]
    ldr_lit r4, 0x08003f60
    strh    r6, [r1, #6]
    ldr     r3, [sp, #172]
    adds    r0, r4, #0
    bl      0x08005dd4
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    strh    r6, [r7, #54]
    ldr     r4, [sp, #12]
    lsls    r2, r5, #15
    str     r6, [r7, #40]
    ldr     r1, [sp, #220]
    adds    r5, r2, r1
    movs    r1, #202
    adds    r1, #88
    add     r10, r1
    movs    r3, #6
    adds    r1, r6, #0
    adds    r2, r5, #0
    ldr_lit r0, 0x08003f60
    str     r4, [r7, #124]
    bl      0x08005dd4
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [r7, #4]
    lsls    r3, r6, #28
    adds    r3, #93
    ldrb    r5, [r7, #17]
    str     r3, [r7, #76]
    str     r6, [r7, #72]
    add     r10, r10
    ldr     r4, [sp, #72]
    str     r6, [r7, #40]
    adds    r1, r7, #0
    strh    r3, [r7, #62]
    adds    r0, r7, #0
    str     r6, [r7, #52]
    str     r7, [r7, #100]
    lsls    r2, r1, #25
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    add     r8, r10
    movs    r2, #56
    adds    r1, r2, r4
    movs    r5, #28
    subs    r1, #60
    movs    r4, #155
    adds    r2, r6, r7
    str     r4, [r7, #0]
    ldr_lit r0, 0x08003f60
    str     r1, [r7, #120]
    ldr_lit r1, 0x08003f60
    movs    r3, #20
    movs    r4, #46
    str     r5, [r7, #8]
    str     r2, [sp, #0]
    bl      0x08005f48
    @ Takes 3 record addresses from the pool, updates the records at r0/r1/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r1, r8
    add     r10, r1
    movs    r0, #22
    mov     r1, r10
    mov     r10, r1
    ldr_lit r1, 0x08003f60
    adds    r4, #223
    str     r7, [r1, #40]
    movs    r2, #102
    str     r0, [r7, #60]
    add     r9, r4
    ldr_lit r0, 0x08003f60
    str     r2, [r1, #88]
    str     r2, [r1, #4]
    movs    r3, #36
    str     r7, [r0, #100]
    adds    r3, r6, r3
    lsls    r5, r3, #31
    movs    r2, #101
    adds    r2, #119
    str     r5, [r1, #44]
    ldr     r3, [sp, #164]
    str     r3, [r0, #24]
    add     r10, r2
    ldr     r4, [sp, #260]
    str     r7, [r1, #56]
    adds    r2, #242
    movs    r3, #30
    str     r6, [r7, #84]
    add     r9, r4
    ldr_lit r4, 0x08003f60
    str     r4, [r7, #80]
    str     r6, [r0, #16]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r9
    ldr     r3, [r7, #84]
    str     r7, [r7, #12]
    str     r7, [r7, #60]
    ldr     r1, [r7, #12]
    strh    r1, [r7, #26]
    add     r9, r1
    adds    r1, r6, #0
    str     r7, [r7, #116]
    str     r1, [r7, #28]
    adds    r0, r7, #0
    adds    r2, r0, r0
    add     r9, r0
    ldr     r5, [sp, #140]
    add     r3, r9
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r9, r4
    movs    r1, #18
    ldr     r4, [sp, #96]
    lsls    r2, r5, #20
    add     r10, r4
    strh    r1, [r7, #46]
    movs    r4, #253
    add     r2, r10
    mov     r1, r9
    subs    r5, r4, #4
    movs    r3, #48
    adds    r3, #179
    adds    r4, r7, r5
    ldr     r0, [sp, #0]           @ the control block, the last call's fifth value, as the source
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, #105
    str     r4, [r7, #124]
    movs    r4, #13
    ldr     r0, [sp, #32]
    add     r9, r4
    adds    r5, r6, #0
    subs    r3, r0, #6
    ldr     r4, [sp, #172]
    add     r10, r3
    ldr     r0, [r7, #16]
    add     r10, r0
    adds    r1, r6, #0
    ldr     r2, [sp, #192]
    ldr     r0, [sp, #0]           @ the record passed as the last call's fifth value, as the source
    lsls    r3, r6, #3
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 5 record addresses and 1 constant from the pool, reads and updates the records at r1/r3/r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r2, #56
    movs    r0, #6
    str     r2, [r5, #84]
    ldr_lit r3, 0x08003f60
    str     r4, [r3, #8]
    ldrb    r1, [r7, #27]
    adds    r1, #205
    ldr_lit r5, 0x08003f60
    add     r9, r0
    ldrb    r0, [r7, #29]
    add     r9, r0
    adds    r1, #181
    str     r5, [r7, #116]
    strh    r1, [r7, #20]
    ldr_lit r5, 0x08003f64
    str     r3, [r7, #4]
    ldr_lit r1, 0x08003f60
    str     r6, [r7, #52]
    strh    r5, [r7, #24]
    movs    r0, #151
    ldr     r3, [r7, #60]
    str     r0, [r1, #60]
    str     r6, [r1, #56]
    ldr     r2, [sp, #196]
    str     r2, [r1, #8]
    movs    r4, #184
    mov     r8, r3
    ldr     r0, [r7, #52]
    subs    r3, r4, #3
    ldr_lit r1, 0x08003f60
    adds    r5, r7, #0
    ldr_lit r4, 0x08003f68
    lsls    r2, r0, #3

    @ Control word 0x58 zero: the fifth block of calls.
    at      0x08003cfe
    ldr     r0, [r6, #0x58]
    cmp     r0, #0
    beq     0x08003d06
    b       0x08003e5c
    @ Takes 1 record address from the pool, parks values in high registers, mixes the values.
    movs    r3, #0
    movs    r5, #36
    movs    r4, #14
    adds    r4, #124
    movs    r0, #48
    add     r10, r4
    movs    r2, #36
    lsls    r4, r0, #20
    ldr_lit r0, 0x08003f68
    bl      0x08005dd4
    @ Takes 1 record address from the pool, takes 1 constant, updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    strh    r4, [r7, #26]
    ldr     r2, [sp, #248]
    str     r5, [r7, #92]
    adds    r2, #40
    ldr     r3, [sp, #204]
    str     r7, [r7, #44]
    adds    r0, r6, #0
    str     r3, [r7, #76]
    str     r6, [r7, #28]
    ldr_lit r3, 0x08003f6c
    strh    r6, [r7, #10]
    str     r6, [r7, #40]
    ldr_lit r1, 0x08003f60
    add     r3, r10
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, takes 2 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r7, #0]
    ldr     r2, [r7, #16]
    add     r9, r2
    movs    r1, #26
    strh    r6, [r7, #56]
    ldr_lit r4, 0x08003f6c
    str     r1, [r7, #104]
    movs    r5, #63
    str     r7, [sp, #236]
    ldr_lit r2, 0x08003f74
    movs    r3, #16
    ldr_lit r1, 0x08003f60
    add     r9, r5
    ldr_lit r0, 0x08003f68
    adds    r2, r2, r2
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r7, #40]
    movs    r0, #8
    str     r6, [sp, #148]
    mov     r10, r0
    ldr     r0, [sp, #148]         @ the control block, as just noted, as the source
    lsls    r2, r0, #25
    ldr     r1, [sp, #96]
    str     r6, [r7, #80]
    str     r1, [r7, #0]
    ldr     r5, [sp, #16]
    adds    r4, r7, #0
    adds    r1, r4, #0
    ldr     r3, [sp, #88]
    lsls    r5, r5, #6
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r7, [r7, #16]
    str     r7, [r7, #8]
    movs    r1, #179
    add     r5, r10
    mov     r10, r4
    str     r7, [r7, #104]
    movs    r3, #0
    str     r4, [r7, #56]
    adds    r1, #44
    str     r1, [r7, #100]
    ldr     r2, [sp, #244]
    str     r7, [r7, #124]
    adds    r1, r7, #0
    adds    r5, r3, r5
    movs    r3, #186
    str     r3, [r7, #0]
    adds    r0, r7, #0
    movs    r3, #2
    str     r3, [r7, #76]
    str     r2, [r7, #48]
    lsls    r3, r5, #28
    ldr     r4, [sp, #144]
    lsls    r5, r0, #13
    add     r8, r3
    str     r7, [r7, #92]
    movs    r2, #134
    str     r4, [r7, #76]
    add     r2, r8
    adds    r0, r7, #0
    movs    r3, #110
    add     r2, r10
    add     r4, r10
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Updates the record at r7, uses its stack slots, takes values back from high registers, mixes the values.
    lsls    r3, r7, #1
    str     r5, [r7, #12]
    ldr     r4, [sp, #140]
    adds    r3, #175
    str     r7, [r7, #112]
    str     r3, [r7, #76]
    ldr     r3, [sp, #192]
    str     r6, [r7, #36]
    str     r6, [r7, #88]
    str     r3, [r7, #48]
    ldr     r0, [sp, #148]         @ the control block noted two calls ago, as the source
    movs    r2, #96
    mov     r1, r10
    str     r4, [r7, #88]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    adds    r2, r6, r7
    adds    r0, r7, #0
    ldr     r1, [r7, #108]
    strh    r7, [r7, #20]
    add     r9, r2
    movs    r2, #148
    add     r2, r9
    adds    r2, #149
    movs    r3, #22
    str     r0, [r7, #12]
    str     r1, [r7, #44]
    adds    r1, r7, #0
    str     r0, [r7, #108]
    str     r6, [r7, #16]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r10
    ldr     r1, [sp, #200]
    adds    r1, r6, r1
    movs    r3, #38
    str     r1, [r7, #92]
    ldr     r5, [sp, #128]
    add     r9, r3
    movs    r2, #5
    mov     r0, r10
    ldr_lit r1, 0x08003f60
    adds    r5, #129
    movs    r3, #150
    str     r5, [r7, #76]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Takes 3 constants, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    lsls    r1, r7, #9
    ldr     r5, [sp, #136]
    str     r5, [r7, #76]
    ldr     r0, [r7, #76]
    strh    r6, [r7, #52]
    adds    r0, r1, r0
    ldr_lit r3, 0x08003f64
    adds    r1, r6, #0
    movs    r5, #26
    add     r10, r0
    lsls    r0, r3, #8
    movs    r2, #22
    str     r2, [r7, #28]
    ldr_lit r3, 0x08003f74
    str     r0, [r7, #0]
    add     r9, r3
    ldr     r2, [sp, #200]
    str     r7, [r7, #24]
    ldr_lit r0, 0x08003f6c
    strh    r0, [r7, #44]
    add     r2, r9
    ldr     r3, [sp, #192]
    strh    r2, [r7, #48]
    ldr     r2, [sp, #48]
    lsls    r5, r5, #8
    str     r3, [r7, #60]
    ldr     r3, [r7, #56]
    str     r7, [r7, #56]
    movs    r0, #6
    add     r10, r2
    str     r3, [r7, #104]
    movs    r3, #54
    str     r7, [r7, #12]
    ldr     r2, [sp, #16]
    str     r0, [r7, #72]

    @ Control word 0x5c zero: the last blocks of calls.
    at      0x08003e72
    ldr     r0, [r6, #0x5c]
    cmp     r0, #0
    bls     0x08003e7a
    b       0x08004160
    @ Updates the record at r7, parks values in high registers, takes values back from high registers, mixes the values.
    mov     r8, r1
    str     r6, [r7, #44]
    adds    r0, r1, #0
    add     r3, r8
    add     r2, r9
    bl      0x08005dd4
    @ Updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    str     r7, [r7, #84]
    movs    r3, #22
    adds    r4, r6, r3
    movs    r2, #23
    mov     r1, r8
    movs    r5, #50
    add     r10, r4
    movs    r0, #2
    str     r0, [r7, #124]
    adds    r0, r6, #0
    str     r5, [r7, #20]
    ldr     r5, [sp, #232]
    adds    r3, r6, r6
    bl      0x08005dd4
    @ Takes 1 record address from the pool, reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r5, r8
    ldr     r3, [sp, #204]
    adds    r3, #111
    movs    r0, #160
    str     r6, [r7, #84]
    str     r5, [r7, #36]
    movs    r5, #180
    str     r0, [r7, #44]
    ldr_lit r1, 0x08003f60
    str     r5, [r7, #60]
    subs    r4, #139
    ldr     r5, [sp, #44]
    add     r10, r4
    ldr     r0, [r7, #84]          @ the control block, as noted at +84, as the source
    movs    r2, #60
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [r7, #112]
    ldr     r0, [r7, #112]         @ the record, as just noted at +112: the source and the fifth value
    ldr     r5, [sp, #0]
    adds    r1, r7, #0
    movs    r2, #32
    add     r10, r2
    ldr     r2, [sp, #80]
    adds    r5, #131
    ldr     r4, [sp, #88]
    adds    r2, #133
    mov     r9, r4
    movs    r3, #183
    adds    r3, #15
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r5, r10
    ldr     r4, [sp, #36]
    str     r7, [r7, #60]
    str     r5, [r7, #112]
    movs    r3, #32
    str     r3, [r7, #48]
    ldr     r5, [r7, #56]
    add     r9, r5
    ldr     r0, [sp, #24]
    lsls    r1, r4, #9
    str     r0, [r7, #80]
    ldr     r5, [sp, #172]
    str     r5, [r7, #0]
    ldr     r5, [sp, #244]
    movs    r3, #4
    adds    r3, #99
    ldrb    r0, [r7, #15]
    strh    r1, [r7, #60]
    movs    r1, #38
    add     r9, r3
    add     r9, r1
    ldr     r1, [r7, #16]
    str     r0, [r7, #96]
    str     r5, [r7, #100]
    ldr     r3, [sp, #140]
    str     r1, [r7, #96]
    adds    r1, r7, #0
    str     r6, [r7, #124]
    ldr     r2, [sp, #56]
    str     r6, [r7, #52]
    ldr     r0, [sp, #0]           @ the record, the last call's fifth value, as the source
    bl      0x08005dd4
    @ Takes 2 record addresses from the pool, reads and updates the record at r7, parks values in high registers, mixes the values.
    ldr     r2, [r7, #4]
    strh    r2, [r7, #42]
    movs    r3, #238
    add     r9, r3
    ldr     r5, [r7, #68]
    str     r7, [r7, #64]
    ldr_lit r1, 0x08003f70
    lsrs    r3, r6, #24
    movs    r0, #6
    str     r0, [r7, #108]
    movs    r2, #205
    str     r6, [r7, #4]
    ldr_lit r0, 0x08003f68
    subs    r2, #234
    bl      0x08005dd4
    @ Reads and updates the record at r7, parks values in high registers, mixes the values.
    adds    r5, #4
    movs    r0, #28
    str     r0, [r7, #8]
    ldr     r4, [r7, #116]
    mov     r10, r5
    movs    r3, #122
    movs    r5, #42
    str     r5, [r7, #4]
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
    movs    r2, #154
    adds    r0, r7, #0
    ldr_lit r1, 0x08004180
    str     r6, [r7, #44]
    ldr     r5, [sp, #96]
    lsls    r5, r5, #10
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 constant, updates the record at r7 (source and destination of the call), uses its stack slots, parks values in high registers, mixes the values.
    add     r10, r9
    movs    r3, #33
    adds    r1, r7, #0
    adds    r0, r1, #0
    movs    r5, #154
    add     r10, r5
    str     r4, [r7, #88]
    ldr_lit r5, 0x08004184
    str     r6, [r7, #16]
    str     r5, [r7, #12]
    movs    r2, #4
    adds    r3, #228
    str     r7, [r7, #104]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 constants, updates the records at r1/r5/r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    adds    r4, #136
    subs    r4, #41
    movs    r0, #6
    lsls    r3, r0, #9
    lsls    r2, r3, #1
    movs    r0, #52
    add     r10, r4
    str     r2, [r7, #60]
    ldr     r3, [sp, #72]
    add     r10, r0
    add     r10, r3
    ldr     r4, [sp, #228]
    lsls    r3, r4, #11
    str     r3, [r7, #68]
    ldr     r5, [sp, #64]
    lsls    r3, r6, #3
    lsls    r1, r5, #22
    ldr     r0, [sp, #60]
    adds    r3, #92
    adds    r5, r6, #0
    add     r10, r3
    ldr_lit r3, 0x08004184
    strh    r6, [r7, #2]
    strh    r1, [r5, #12]
    movs    r2, #88
    str     r2, [r5, #108]
    lsls    r2, r0, #4
    ldr     r5, [sp, #120]
    adds    r1, r6, #0
    str     r2, [r1, #52]
    movs    r4, #212
    adds    r4, #38
    adds    r0, r6, #0
    movs    r2, #14
    str     r3, [r7, #100]
    str     r7, [r7, #0]
    ldr_lit r3, 0x08004184
    str     r5, [r1, #116]
    add     r3, r8
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the records at r1/r7, uses its stack slots, mixes the values.
    adds    r5, r6, r7
    ldr_lit r0, 0x08004180
    str     r4, [r7, #116]
    ldr     r4, [sp, #140]
    adds    r5, #203
    ldr_lit r1, 0x08004180
    lsls    r3, r5, #17
    adds    r4, #142
    ldr     r5, [sp, #88]
    str     r3, [r7, #112]
    movs    r3, #194
    strh    r4, [r1, #26]
    movs    r4, #15
    adds    r2, r3, r5
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads the record at r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #52
    movs    r0, #218
    add     r10, r0
    movs    r2, #0
    add     r10, r4
    mov     r9, r10
    ldr     r1, [sp, #72]
    movs    r5, #60
    ldr     r3, [r7, #104]
    adds    r0, r2, r3             @ the record, as noted at +104, as the source
    movs    r3, #32
    ldr     r2, [sp, #236]
    adds    r4, r1, #0
    adds    r1, r7, #0
    adds    r3, #192
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates the records at r0/r7, uses its stack slots, parks values in high registers, mixes the values.
    str     r5, [r7, #124]
    ldr     r3, [sp, #148]
    adds    r1, r3, r7
    movs    r5, #252
    strh    r1, [r7, #60]
    movs    r1, #20
    movs    r2, #14
    mov     r10, r5
    ldr_lit r0, 0x08004188
    str     r2, [r7, #116]
    movs    r3, #223
    add     r10, r3
    lsls    r3, r1, #12
    movs    r5, #28
    adds    r5, #197
    ldr     r2, [r0, #16]
    adds    r4, r5, r6
    str     r3, [r7, #36]
    str     r4, [r7, #84]
    str     r2, [r7, #48]
    ldr     r3, [sp, #44]
    adds    r1, r3, #0
    ldr_lit r2, 0x08004184
    lsls    r5, r7, #4
    adds    r2, #244
    ldr     r0, [r7, #104]         @ the record, as noted at +104, as the source
    add     r9, r1
    movs    r4, #34
    mov     r8, r5
    adds    r4, #94
    adds    r3, r2, #0
    adds    r5, r7, #0
    ldr     r2, [r7, #48]
    adds    r1, r7, #0
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 record address from the pool, reads and updates the records at r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [sp, #164]
    strh    r3, [r7, #2]
    movs    r2, #139
    str     r5, [r5, #84]
    str     r2, [r7, #4]
    movs    r3, #57
    ldr     r5, [sp, #20]
    movs    r0, #169
    add     r8, r0
    ldr     r1, [r7, #72]
    add     r9, r3
    movs    r2, #50
    adds    r0, r7, #0
    adds    r4, r5, r1
    ldr     r3, [sp, #168]
    movs    r5, #22
    ldr_lit r1, 0x08004180
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, updates the records at r3/r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #168
    movs    r1, #0
    movs    r2, #3
    movs    r4, #3
    str     r6, [r7, #80]
    movs    r0, #2
    adds    r0, #69
    ldr_lit r3, 0x08004188
    str     r0, [r7, #52]
    movs    r0, #63
    str     r0, [r3, #112]
    movs    r0, #20
    strh    r4, [r7, #58]
    str     r2, [r7, #88]
    str     r6, [sp, #64]
    str     r0, [r7, #64]
    strh    r5, [r7, #0]
    movs    r0, #195
    adds    r1, #237
    movs    r2, #44
    add     r8, r0
    ldr_lit r5, 0x08004180
    str     r2, [r5, #20]
    movs    r4, #63
    adds    r1, #227
    ldr     r2, [sp, #188]
    strh    r7, [r3, #32]
    movs    r0, #28
    str     r4, [r7, #88]
    movs    r3, #201
    strh    r0, [r5, #12]
    movs    r4, #8
    str     r1, [r5, #88]
    ldr     r0, [sp, #64]          @ the control block, as just noted at sp + 64, as the source
    adds    r1, r5, #0
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 record addresses from the pool, takes 1 constant, updates the records at r5/r7, uses its stack slots, parks values in high registers, mixes the values.
    movs    r0, #35
    adds    r0, #25
    str     r0, [r5, #28]
    ldr_lit r3, 0x08004184
    adds    r3, #191
    ldr_lit r0, 0x08004188
    ldr     r4, [sp, #248]
    add     r9, r3
    ldr     r3, [sp, #40]
    str     r7, [r7, #0]
    ldr     r2, [sp, #20]
    ldr_lit r1, 0x08004188
    str     r2, [r7, #36]
    ldr     r2, [sp, #256]
    ldr     r5, [sp, #220]
    str     r4, [r7, #28]
    movs    r4, #2
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 constants (the second left in r4 for the next pass), reads and updates the record at r7, uses its stack slots, parks values in high registers, takes values back from high registers, mixes the values.
    add     r9, r8
    movs    r1, #40
    add     r9, r1
    adds    r3, r4, r7
    ldr     r2, [sp, #84]
    strh    r3, [r7, #46]
    add     r8, r2
    ldr     r4, [sp, #208]
    add     r4, r9
    str     r7, [r7, #92]
    ldr     r3, [sp, #212]
    str     r4, [r7, #16]
    movs    r4, #231
    ldr_lit r1, 0x08004184
    str     r4, [r7, #60]
    str     r3, [r7, #108]
    movs    r0, #211
    adds    r1, #208
    adds    r1, #130
    ldr     r4, [r7, #120]
    adds    r0, #230
    str     r0, [r7, #60]
    ldr     r2, [r7, #12]
    adds    r5, r4, r7
    adds    r3, r1, #0
    ldr_lit r4, 0x08004184
    str     r3, [r7, #60]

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
