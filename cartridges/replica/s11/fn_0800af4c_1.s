@ A guest switch on the index in r0 (0 to 7; anything else returns at once):
@ its eight-word jump table names three blocks. Block A counts its use, copies
@ a row of eight halfwords, each scaled by a power of two and biased, into
@ the source row of fn_0800a940_1 with three trailer halfwords (from the
@ offset in r4 and, twice, r0: there the use counts' address; in block C the
@ quotient) and calls it with the
@ index; block B updates a record of halfwords from a second one and copies
@ some of them, scaled, into three more; block C divides a value (ARM
@ division routine, through the interworking stub), lets the quotient (1 to
@ 5) pick the offset in r4 (2 to 10; otherwise the value is the offset), copies
@ another row the same way into the source row of fn_0800ac3c_1 and calls it
@ with the index. Only halfword and signed-halfword accesses besides the
@ table read.

    .include "replica.inc"
    routine fn_0800af4c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ the index in r7; 0 to 7 go through the table
    push    {r4-r7, lr}
    adds    r7, r0, #0
    cmp     r7, #7
    bls     .Lswitch
    b       .Ldone
    at      0x0800af56
.Lswitch:
    lsls    r0, r7, #2
    ldr_lit r1, 0x0800af64          @ the jump table
    adds    r1, r1, r0
    ldr     r1, [r1, #0]            @ the block for this index
    adds    r4, r0, #0              @ index * 4, kept in r4
    mov     pc, r1
    .hword  0x0000                  @ alignment
    at      0x0800af64
    .word   0x0800af68              @ the jump table
    .word   0x0800af88              @ index 0: block A
    .word   0x0800b080              @ index 1: block B
    .word   0x0800b130              @ index 2: block C
    .word   0x0800b242              @ index 3: nothing
    .word   0x0800af88              @ index 4: block A
    .word   0x0800b080              @ index 5: block B
    .word   0x0800b130              @ index 6: block C
    .word   0x0800b080              @ index 7: block B
    at      0x0800af88
.Lblock_a:

@ block A: count its use
    ldr_lit r0, 0x0800b074          @ the use counts
    ldrh    r1, [r0, #0]
    adds    r1, #1
    strh    r1, [r0, #0]
    strh    r7, [r0, #8]            @ and the index in four more
    strh    r7, [r0, #18]
    strh    r7, [r0, #28]
    strh    r7, [r0, #38]

@ copy a row of eight halfwords, scaled and biased, into fn_0800a940_1's source row
    at      0x0800af98
    ldr_lit r5, 0x0800b078          @ the row to copy
    adds    r1, r4, #0              @ the offset in r4 starts the first trailer word
    mov     r12, r0                 @ r0 as the copy finds it, for the second
    mov     r4, r12                 @ and the third
    movs    r3, #16                  @ the bias of the first halfword
    at      0x0800afa2
    ldr_lit r6, 0x0800b07c          @ the destination row

@ constants of this stretch that nothing reads (the stretch's forms hold more
@ constant moves than its work can use)
    movs    r0, #199
    movs    r0, #17
    movs    r0, #91
    movs    r0, #165
    movs    r0, #239
    movs    r0, #220
    movs    r0, #38
    movs    r0, #112
    movs    r0, #186
    movs    r0, #4
    movs    r0, #1
    movs    r0, #75
    movs    r0, #149
    movs    r0, #223
    movs    r0, #41
    movs    r0, #78
    movs    r0, #115
    movs    r0, #186

@ each halfword, scaled by its power of two and plus its bias, into the
@ destination row
    ldrh    r0, [r5, #0]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #0]
    ldrh    r0, [r5, #2]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #24                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #2]
    ldrh    r0, [r5, #4]
    adds    r2, r0, #0
    lsls    r2, r2, #3              @ scaled
    movs    r3, #8                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #4]
    ldrh    r0, [r5, #6]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    movs    r3, #40                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #6]
    ldrh    r0, [r5, #8]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #16                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #8]
    ldrh    r0, [r5, #10]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #24                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #10]
    ldrh    r0, [r5, #12]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    movs    r3, #8                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #12]
    ldrh    r0, [r5, #14]
    adds    r2, r0, #0
    lsls    r2, r2, #3              @ scaled
    movs    r3, #40                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #14]

@ three trailer halfwords: (((offset << 3) + 5) * 2 + 3) * 2; (r0 as the copy
@ found it) * 2 + 6, times 4; ((that r0) * 4 + 7) * 2 + 1
    lsls    r1, r1, #3
    movs    r3, #5
    adds    r1, r1, r3
    adds    r2, r1, #0
    lsls    r2, r2, #1
    movs    r3, #3
    adds    r1, r2, r3
    adds    r2, r1, #0
    lsls    r2, r2, #1
    strh    r2, [r6, #16]
    mov     r2, r12
    lsls    r2, r2, #1
    movs    r3, #6
    adds    r1, r2, r3
    adds    r2, r1, #0
    lsls    r2, r2, #2
    strh    r2, [r6, #24]
    lsls    r1, r4, #2
    movs    r3, #7
    adds    r2, r1, r3
    adds    r1, r2, #0
    lsls    r1, r1, #1
    movs    r3, #1
    adds    r2, r1, r3
    adds    r1, r2, #0
    strh    r1, [r6, #26]
    adds    r0, r7, #0              @ the index
    bl      0x0800a940
    at      0x0800b070
    b       .Ldone
    .hword  0x0000                  @ alignment
    at      0x0800b074
    .word   0x02015700              @ the use counts
    .word   0x02015720              @ the row for fn_0800a940_1
    .word   0x02015740              @ the source row of fn_0800a940_1
    at      0x0800b080
.Lblock_b:

@ block B: the record's use count; the step for this index and two masks
@ from the second record move the record's fields 2 and 3; eleven signed
@ halfwords of the two records, scaled, go to three further records. The
@ second record lies 32 bytes past the record, so its fixed fields are read
@ through the record's base; its address is fetched for the step and the
@ copies. The record's copies for the third record wait in r12, r7, r3 and r5
@ until that record's address is fetched.
    ldr_lit r0, 0x0800b11c          @ the record
    ldrh    r1, [r0, #2]
    adds    r1, #1
    strh    r1, [r0, #2]            @ its use count
    movs    r2, #38
    ldrsh   r7, [r0, r2]            @ the second step (second record + 6)
    ldrh    r2, [r0, #6]
    adds    r2, r2, r7
    movs    r3, #40
    ldrsh   r6, [r0, r3]            @ the third mask (second record + 8)
    ands    r2, r6
    lsls    r2, r2, #2
    strh    r2, [r0, #6]            @ field 3: stepped, masked, four times
    movs    r2, #34
    ldrsh   r6, [r0, r2]            @ second record + 2
    movs    r2, #36
    ldrsh   r7, [r0, r2]            @ second record + 4
    ands    r6, r7                  @ the mask: both masks
    movs    r2, #8
    ldrsh   r7, [r0, r2]
    lsls    r7, r7, #1
    mov     r12, r7                 @ the third record's halfword 0
    movs    r2, #10
    ldrsh   r7, [r0, r2]
    lsls    r7, r7, #2              @ its halfword 1
    movs    r2, #12
    ldrsh   r3, [r0, r2]
    lsls    r3, r3, #3              @ its halfword 2
    ldrh    r2, [r0, #4]
    movs    r5, #14
    ldr_lit r1, 0x0800b120          @ the second record
    ldrsh   r4, [r1, r4]            @ the step for this index
    adds    r2, r2, r4
    ands    r2, r6
    lsls    r2, r2, #1
    strh    r2, [r0, #4]            @ field 2: stepped, masked, doubled
    ldrsh   r5, [r0, r5]
    lsls    r5, r5, #1              @ the third record's halfword 3

@ the copies: three into the fourth record, five into the third and three
@ into the fifth (the last two bases pass through r12 into r7 and r4)
    movs    r2, #12
    ldrsh   r6, [r1, r2]
    ldr_lit r4, 0x0800b124          @ the fourth record
    lsls    r6, r6, #3
    strh    r6, [r4, #0]
    movs    r2, #14
    ldrsh   r6, [r1, r2]
    lsls    r6, r6, #1
    strh    r6, [r4, #2]
    movs    r2, #16
    ldrsh   r6, [r1, r2]
    lsls    r6, r6, #2
    ldr_lit r2, 0x0800b128          @ the third record
    strh    r6, [r4, #4]
    ldr_lit r6, 0x0800b12c          @ the fifth record
    mov     r4, r12
    strh    r4, [r2, #0]
    strh    r7, [r2, #2]
    strh    r3, [r2, #4]
    strh    r5, [r2, #6]
    mov     r12, r6
    mov     r7, r12                 @ the fifth record
    mov     r12, r2
    mov     r4, r12                 @ the third record
    movs    r3, #10
    ldrsh   r3, [r1, r3]
    lsls    r3, r3, #2
    strh    r3, [r4, #8]
    movs    r3, #16
    ldrsh   r3, [r0, r3]
    lsls    r3, r3, #3
    strh    r3, [r7, #0]
    ldrh    r3, [r0, #18]
    lsls    r3, r3, #1
    strh    r3, [r7, #2]
    ldrh    r3, [r1, #18]
    lsls    r3, r3, #2
    lsls    r3, r3, #1
    strh    r3, [r7, #4]
    b       .Ldone
    at      0x0800b11c
    .word   0x020157a0              @ the record
    .word   0x020157c0              @ the second record
    .word   0x020157ec              @ the fourth record
    .word   0x020157e0              @ the third record
    .word   0x020157f4              @ the fifth record
    at      0x0800b130
.Lblock_c:

@ block C: the value plus 50 over 40 (the division routine, in ARM code);
@ the value, through r12, is the dividend's base and the offset (r4) unless
@ the quotient picks one; the divisor goes through r12 as well
    ldr_lit r0, 0x0800b248          @ the value
    ldrh    r2, [r0, #0]
    mov     r12, r2
    mov     r0, r12
    mov     r4, r12                 @ the offset unless the quotient picks one
    adds    r0, #50
    movs    r2, #40
    mov     r12, r2
    mov     r1, r12                 @ the divisor
    bl      0x08018e7c

@ the quotient (kept in r12, compared in r2, back in r0 for the copy), 1 to
@ 5, sets the offset (r4) that starts the first trailer word
    mov     r12, r0
    mov     r2, r12
    mov     r0, r12
    cmp     r2, #1
    bne     .Lq1
    movs    r4, #2
.Lq1:
    cmp     r2, #2
    bne     .Lq2
    movs    r4, #4
.Lq2:
    cmp     r2, #3
    bne     .Lq3
    movs    r4, #6
.Lq3:
    cmp     r2, #4
    bne     .Lq4
    movs    r4, #8
.Lq4:
    cmp     r2, #5
    bne     .Lq5
    movs    r4, #10
.Lq5:

@ copy a row of eight halfwords, scaled and biased, into fn_0800ac3c_1's source row
    at      0x0800b16a
    ldr_lit r5, 0x0800b24c          @ the row to copy
    adds    r1, r4, #0              @ the offset in r4 starts the first trailer word
    mov     r12, r0                 @ r0 as the copy finds it, for the second
    mov     r4, r12                 @ and the third
    movs    r3, #16                  @ the bias of the first halfword
    at      0x0800b174
    ldr_lit r6, 0x0800b250          @ the destination row

@ constants of this stretch that nothing reads (the stretch's forms hold more
@ constant moves than its work can use)
    movs    r0, #199
    movs    r0, #17
    movs    r0, #91
    movs    r0, #165
    movs    r0, #239
    movs    r0, #220
    movs    r0, #38
    movs    r0, #112
    movs    r0, #186
    movs    r0, #4
    movs    r0, #1
    movs    r0, #75
    movs    r0, #149
    movs    r0, #223
    movs    r0, #41
    movs    r0, #78
    movs    r0, #115
    movs    r0, #186

@ each halfword, scaled by its power of two and plus its bias, into the
@ destination row
    ldrh    r0, [r5, #0]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #0]
    ldrh    r0, [r5, #2]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #24                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #2]
    ldrh    r0, [r5, #4]
    adds    r2, r0, #0
    lsls    r2, r2, #3              @ scaled
    movs    r3, #8                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #4]
    ldrh    r0, [r5, #6]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    movs    r3, #40                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #6]
    ldrh    r0, [r5, #8]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #16                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #8]
    ldrh    r0, [r5, #10]
    adds    r2, r0, #0
    lsls    r2, r2, #2              @ scaled
    movs    r3, #24                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #10]
    ldrh    r0, [r5, #12]
    adds    r2, r0, #0
    lsls    r2, r2, #1              @ scaled
    movs    r3, #8                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #12]
    ldrh    r0, [r5, #14]
    adds    r2, r0, #0
    lsls    r2, r2, #3              @ scaled
    movs    r3, #40                  @ its bias
    adds    r0, r2, r3
    adds    r2, r0, #0
    strh    r2, [r6, #14]

@ three trailer halfwords: (((offset << 3) + 5) * 2 + 3) * 2; (r0 as the copy
@ found it) * 2 + 6, times 4; ((that r0) * 4 + 7) * 2 + 1
    lsls    r1, r1, #3
    movs    r3, #5
    adds    r1, r1, r3
    adds    r2, r1, #0
    lsls    r2, r2, #1
    movs    r3, #3
    adds    r1, r2, r3
    adds    r2, r1, #0
    lsls    r2, r2, #1
    strh    r2, [r6, #16]
    mov     r2, r12
    lsls    r2, r2, #1
    movs    r3, #6
    adds    r1, r2, r3
    adds    r2, r1, #0
    lsls    r2, r2, #2
    strh    r2, [r6, #24]
    lsls    r1, r4, #2
    movs    r3, #7
    adds    r2, r1, r3
    adds    r1, r2, #0
    lsls    r1, r1, #1
    movs    r3, #1
    adds    r2, r1, r3
    adds    r1, r2, #0
    strh    r1, [r6, #26]
    adds    r0, r7, #0              @ the index
    bl      0x0800ac3c

@ restore r4-r7 and return
    at      0x0800b242
.Ldone:
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x0800b248
    .word   0x02015710              @ the value
    .word   0x02015730              @ the row for fn_0800ac3c_1
    .word   0x02015780              @ the source row of fn_0800ac3c_1
    ends_at 0x0800b254
