@ Four passes: each asks fn_0800d3f8_1 for a score (r0, signed); a score of
@ at least the threshold (0, in r10) is added to the frame's total, counted
@ (r4, copied to r9 across the switch call) and kept in the record (its
@ address in r7) with a weighted score, a limit sum, a history halfword and
@ three stepped words; the flags byte counts it, the second record gets
@ marks and two derived words, and the guest switch fn_0800af4c_1 runs with
@ the index loaded from the frame, whose word moves on by the score's low bit
@ before the call and by one after it (masked to 0-7).
@ Frame: sp+0 the scores added up, sp+4 the switch index, sp+8 the passes
@ left.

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

@ the locals, the record (r7), the good-score count (r4) and the threshold (r10)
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
    movs    r2, #0                  @ third argument 0: the first search runs too
    ldr     r3, [r7, #0]
    at      0x0800a032
    bl      0x0800d3f8
    movs    r3, #12                 @ the bias of the second weight, for a good score
    cmp     r0, r10
    at      0x0800a03a
    bge     .Lgood
    b       .Lnext
    at      0x0800a03e
.Lgood:

@ a good score: added to the scores in the frame, counted, kept in the record
    ldr     r1, [sp, #0]            @ the scores so far
    adds    r1, r1, r0              @ plus this one
    str     r1, [sp, #0]
    adds    r4, #1                  @ one good score more
    str     r0, [r7, #4]            @ the score
    strh    r4, [r7, #8]            @ and the count
    mov     r9, r4                  @ the count again, kept through the switch

@ the score's low byte, kept in r8 for the history halfword
    movs    r1, #0xff
    ands    r1, r0
    mov     r8, r1
    at      0x0800a052
    ldr_lit r2, 0x0800a168          @ the table of weights

@ the weighted score; the second weight times four plus 12, kept in r12
    ldrh    r1, [r2, #0]
    muls    r1, r0
    str     r1, [r7, #12]           @ the weighted score
    ldrh    r1, [r2, #2]
    lsls    r1, r1, #2
    adds    r1, r1, r3
    mov     r12, r1

@ the limit sum: the record's signed halfword at +2 plus 40, the scaled
@ second weight, the first limit and the second limit's low six bits
    movs    r3, #2
    ldrsh   r1, [r7, r3]
    movs    r3, #40
    adds    r1, r1, r3
    mov     r3, r12
    at      0x0800a06c
    ldr_lit r2, 0x0800a16c          @ the limits
    adds    r1, r1, r3
    ldrh    r3, [r2, #0]
    adds    r1, r1, r3
    ldrh    r3, [r2, #2]
    movs    r2, #0x3f
    ands    r3, r2
    adds    r1, r1, r3
    strh    r1, [r7, #16]           @ the limit sum

@ the history halfword: sixteen times the old one plus the score's low byte
    ldrh    r3, [r7, #20]
    lsls    r3, r3, #4
    mov     r2, r8
    adds    r3, r3, r2
    strh    r3, [r7, #20]

@ three words of the record stepped, each step kept in r12 while its word
@ is read: +24 by 3 << 2, +28 by 25 << 3, +32 by 1 << 7
    movs    r3, #3
    lsls    r3, r3, #2
    mov     r12, r3
    ldr     r1, [r7, #24]
    mov     r3, r12
    adds    r1, r1, r3
    str     r1, [r7, #24]
    movs    r3, #25
    lsls    r3, r3, #3
    mov     r12, r3
    ldr     r1, [r7, #28]
    mov     r3, r12
    adds    r1, r1, r3
    str     r1, [r7, #28]
    movs    r3, #1
    lsls    r3, r3, #7
    mov     r12, r3
    ldr     r1, [r7, #32]
    mov     r3, r12
    adds    r1, r1, r3
    str     r1, [r7, #32]

@ the word at +36 keeps its low four bits; the flags byte counts the good
@ scores
    movs    r3, #0x0f
    ldr     r1, [r7, #36]
    ands    r1, r3
    at      0x0800a0b8
    ldr_lit r2, 0x0800a170          @ the flags
    ldrb    r3, [r2, #0]
    adds    r3, #1
    strb    r3, [r2, #0]
    str     r1, [r7, #36]

@ the switch index from the frame goes to the switch in r0 (kept there up to
@ the call); the frame's index moves on by the score's low bit, the moved
@ index kept in r8 as well
    movs    r3, #1
    ands    r3, r0
    ldr     r0, [sp, #4]            @ the switch index, for the call
    adds    r1, r0, r3
    str     r1, [sp, #4]
    mov     r8, r1

@ for the second record: the weighted score times eight (kept in r12), the
@ record's word at +40 plus 100, doubled (in r5)
    ldr     r1, [r7, #12]
    adds    r5, r1, #0
    lsls    r5, r5, #3
    mov     r12, r5
    ldr     r1, [r7, #40]
    movs    r5, #100
    adds    r1, r1, r5
    adds    r5, r1, #0
    lsls    r5, r5, #1

@ constants of this stretch that nothing reads (its forms hold more constant
@ moves than its work can use)
    movs    r3, #17
    movs    r3, #54
    movs    r3, #91
    movs    r3, #128
    movs    r3, #165
    movs    r3, #202
    at      0x0800a0ec
    ldr_lit r2, 0x0800a174          @ the second record
    movs    r3, #239
    movs    r3, #20

@ the second record: the doubled word at +6, the weighted score times eight
@ at +8, its marks 0x5a, 15 << 2 and 3 << 6 at +0, +2 and +4, the step 9 << 2
@ at +10
    adds    r1, r5, #0
    strh    r1, [r2, #6]
    mov     r3, r12
    adds    r1, r3, #0
    str     r1, [r2, #8]
    movs    r1, #0x5a
    adds    r3, r1, #0
    strh    r3, [r2, #0]
    movs    r1, #15
    lsls    r1, r1, #2
    adds    r3, r1, #0
    strh    r3, [r2, #2]
    movs    r1, #3
    lsls    r1, r1, #6
    adds    r3, r1, #0
    strh    r3, [r2, #4]
    movs    r1, #9
    mov     r12, r1
    mov     r3, r12
    lsls    r3, r3, #2
    adds    r1, r3, #0
    strh    r1, [r2, #10]

@ the moved index, from r8 through r12 and r5, written to the frame's index
@ word again just before the call (read back after it); r0 still holds the
@ index loaded from the frame
    mov     r12, r8
    mov     r3, r12
    adds    r5, r3, #0
    adds    r1, r5, #0
    str     r1, [sp, #4]
    at      0x0800a128
    bl      0x0800af4c

@ back from the switch, which keeps r7, r9 and r10: the count comes back
@ from r9, the frame's index moves on by one
    mov     r4, r9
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
