@ Four passes: each asks fn_0800d3f8_1 for a score (r0, signed); a score of
@ at least the threshold (0, in r10) updates the record (its address in r7
@ and r9) and runs the guest switch fn_0800af4c_1 with the index from the
@ frame, which then moves on by one. Frame: sp+0 the scores added up, sp+4
@ the switch index, sp+8 the passes left.

    .include "replica.inc"
    routine fn_0800a00c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; three words of locals
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #0xc

@ the locals, the record (r7), a pass count (r4) and the threshold (r10)
    movs    r0, #0
    str     r0, [sp, #0]            @ scores
    str     r0, [sp, #4]            @ switch index
    movs    r0, #3
    str     r0, [sp, #8]            @ passes left after this one
    ldr_lit r7, 0x0800a160          @ the record
    movs    r4, #0
    movs    r1, #0
    mov     r10, r1                 @ the threshold
    at      0x0800a02a
.Lpass:

@ one pass: the score of the current parameters
    ldr_lit r0, 0x0800a164          @ the parameters
    adds    r1, r4, #0
    movs    r2, #8
    ldr     r3, [r7, #0]
    at      0x0800a032
    bl      0x0800d3f8
    mov     r9, r7                  @ the record, for after the switch
    cmp     r0, r10
    at      0x0800a03a
    bge     .Lgood
    b       .Lnext
    at      0x0800a03e
.Lgood:

@ a good score: added up, counted and kept in the record
    ldr     r1, [sp, #0]
    adds    r1, r1, r0
    str     r1, [sp, #0]
    adds    r4, #1
    str     r0, [r7, #4]
    strh    r4, [r7, #8]

@ fold the values at hand into the check value
    str     r3, [sp, #0]
    str     r3, [sp, #0]
    strh    r3, [r7, #32]
    strh    r3, [r7, #42]
    ldr_lit r2, 0x0800a168          @ the table of weights
    ldrh    r1, [r2, #0]
    muls    r1, r0
    str     r1, [r7, #12]
    ldrh    r3, [r2, #2]
    strh    r3, [r7, #16]

@ fold the values at hand into the check value
    strh    r3, [r7, #52]
    strh    r3, [r7, #62]
    ldr     r3, [r7, #32]
    str     r3, [r7, #32]
    ldr     r3, [r7, #52]
    str     r3, [r7, #52]
    ldr     r3, [r7, #40]
    ldr_lit r2, 0x0800a16c          @ the limits
    ldrh    r1, [r2, #0]
    ldrh    r3, [r7, #16]
    adds    r3, r3, r1
    strh    r3, [r7, #16]

@ fold the values at hand into the check value
    str     r3, [r7, #40]
    ldr     r3, [r7, #60]
    str     r3, [r7, #60]
    ldr     r3, [r7, #48]
    ldrsh   r3, [r7, r4]
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    mov     r12, r3
    ands    r3, r1
    ands    r3, r1
    ands    r3, r1
    ands    r3, r1
    movs    r3, #11
    movs    r3, #48
    movs    r3, #85
    movs    r3, #122
    movs    r3, #159
    movs    r3, #196
    movs    r3, #233
    ldr_lit r2, 0x0800a170          @ the flags
    ldrb    r1, [r2, #0]
    adds    r1, #1
    strb    r1, [r2, #0]

@ fold the values at hand into the check value
    movs    r3, #14
    movs    r3, #51
    movs    r3, #88
    movs    r3, #125
    movs    r3, #162
    movs    r3, #199
    movs    r3, #236
    movs    r3, #17
    movs    r3, #54
    movs    r3, #91
    movs    r3, #128
    movs    r3, #165
    movs    r3, #202
    movs    r3, #239
    movs    r3, #20
    movs    r3, #57
    adds    r3, r1, #0              @ the flags start the check value
    ldr_lit r2, 0x0800a174          @ the second record
    ldr     r1, [r7, #12]           @ the weighted score

@ the check value: the weighted score, then the limit sum, each folded in
@ (times a power of two, plus it) and fed back as the next addend; the
@ value half-way is folded in at the end
    lsls    r3, r3, #1
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #3
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #1
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r1
    adds    r0, r3, #0              @ half-way
    ldrh    r1, [r7, #16]           @ the limit sum
    strh    r1, [r2, #4]
    lsls    r3, r3, #3
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #1
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r3, r3, #3
    adds    r3, r3, r1
    lsls    r3, r3, #1
    adds    r3, r3, r0
    adds    r1, r3, #0
    str     r1, [r2, #0]            @ the check value
    ldr     r0, [sp, #4]            @ the switch index
    at      0x0800a128
    bl      0x0800af4c

@ back from the switch: the record (r9) notes it, the index moves on
    mov     r7, r9
    ldr     r0, [sp, #4]
    ldr_lit r1, 0x0800a178          @ the index mask
    adds    r0, #1
    ands    r0, r1
    str     r0, [sp, #4]

@ the record notes the new index, scaled and marked with the mask
    adds    r3, r0, #0
    lsls    r3, r3, #2
    adds    r3, r3, r1
    lsls    r3, r3, #3
    strh    r3, [r7, #18]
    at      0x0800a142
.Lnext:

@ one pass fewer; four in all
    ldr     r0, [sp, #8]
    subs    r0, #1
    str     r0, [sp, #8]
    cmp     r0, #0
    blt     .Ldone
    b       .Lpass

@ restore r8-r10 and r4-r7 and return
    at      0x0800a14e
.Ldone:
    add     sp, #0xc
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    at      0x0800a160
    .word   0x02014f00              @ the record
    .word   0x02014f80              @ the parameters
    .word   0x02014fa0              @ the table of weights
    .word   0x02014fa4              @ the limits
    .word   0x02014fa8              @ the flags
    .word   0x02014fc0              @ the second record
    .word   0x00000007              @ the index mask
    ends_at 0x0800a17c
