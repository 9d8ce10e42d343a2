@ Copies a 16-byte header into its frame, has fn_08018e1c_1 copy its first
@ word (the mark) to the cells' first word (which the loop never reads),
@ and goes on only when five conditions hold (the header's first word is
@ not the mark, a clear busy halfword, three clear flag words). Then up to two passes (the frame word
@ sp+0x50): a pass whose "done" halfword is set, or one of whose three cells
@ (the inner loop, r3 from 1 to 3) misses, moves to the next pass; the
@ first pass whose cells all hit updates the record (the cells' sum, seven
@ words of its pass table scaled by their factors under a mask word, a pass
@ value built from the header's first word, the cells' address and eight
@ times each pass's score), runs the guest switch fn_0800af4c_1
@ with the header's index and, in two guarded blocks, the scores, and ends
@ the routine. Frame: sp+0 the header, sp+64 the cells' sum, sp+0x50 the
@ pass.

    .include "replica.inc"
    routine fn_0800b908_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; 88 bytes of frame
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #0x58

@ the header (16 bytes) into the frame
    add     r3, sp, #0
    ldr_lit r2, 0x0800bb80          @ the header
    ldmia   r2!, {r0, r1, r4}
    stmia   r3!, {r0, r1, r4}
    ldr     r0, [r2, #0]
    str     r0, [r3, #0]

@ fn_08018e1c_1 copies 4 bytes (r2) from the frame's header (r1) to the
@ cells (r0)
    movs    r2, #4
    ldr_lit r0, 0x0800bb84          @ the cells
    mov     r8, r0                  @ the cells, kept in r8 (the callee keeps it)
    mov     r1, sp
    at      0x0800b928
    bl      0x08018e1c

@ five conditions, each skipping a way out
    ldr_lit r0, 0x0800bb88          @ the mark
    ldr     r1, [sp, #0]            @ the header's first word
    mov     r12, r1                 @ which seeds the pass value (r12)
    cmp     r0, r1
    at      0x0800b934
    bne     .Lc2                    @ the header does not carry the mark
    b       .Ldone
    at      0x0800b938
.Lc2:
    ldr_lit r4, 0x0800bb8c          @ the state
    ldrh    r0, [r4, #0]
    cmp     r0, #0
    at      0x0800b93e
    beq     .Lc3                    @ not busy
    b       .Ldone
    at      0x0800b942
.Lc3:
    ldr     r0, [r4, #16]
    cmp     r0, #0
    at      0x0800b946
    beq     .Lc4
    b       .Ldone
    at      0x0800b94a
.Lc4:
    ldr     r0, [r4, #20]
    cmp     r0, #0
    at      0x0800b94e
    beq     .Lc5
    b       .Ldone
    at      0x0800b952
.Lc5:
    ldr     r0, [r4, #24]
    cmp     r0, #0
    at      0x0800b956
    beq     .Lgo
    b       .Ldone
    at      0x0800b95a
.Lgo:

@ the pass counter (frame word sp+0x50) starts at 1
    movs    r0, #1
    str     r0, [sp, #0x50]
    ldr_lit r5, 0x0800bb90          @ the cells
    add     r12, r5                 @ the seed plus the cells' address
    movs    r7, #0
    at      0x0800b964
.Lpass:

@ a pass: its "done" halfword must be clear
    ldr     r0, [sp, #0x50]
    lsls    r1, r0, #1
    adds    r1, r1, r4
    ldrh    r1, [r1, #6]
    adds    r3, r0, #0
    lsls    r3, r3, #1              @ twice the pass
    cmp     r1, #0
    at      0x0800b972
    beq     .Lcells
    at      0x0800b974
    b       .Llatch
    at      0x0800b976
.Lcells:

@ the pass's first score (r2, made positive), its threshold (r5, at most 100)
@ and the scores (r6); r7 counts the cells without a hit
    movs    r1, #20
    ldrsh   r2, [r4, r1]            @ the first score (the state's word +20
                                    @ is the scores' first word)
    adds    r3, r3, r0
    adds    r1, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r1
    subs    r3, r3, r0              @ fourteen times the pass
    at      0x0800b984
    ldr_lit r5, 0x0800bb94          @ the thresholds
    ldrh    r5, [r5, #0]
    cmp     r2, #0
    bge     .Lpos
    negs    r2, r2
    at      0x0800b98e
.Lpos:
    subs    r5, r5, r3              @ fourteen times the pass comes off the
    cmp     r5, #100                @ threshold
    at      0x0800b992
    ldr_lit r6, 0x0800bb98          @ the scores
    bgt     .Lthr
    movs    r5, #100
.Lthr:
    strh    r2, [r6, #0]
    adds    r3, r2, #0
    lsls    r3, r3, #3
    add     r12, r3                 @ plus eight times the score, for the cells
    movs    r7, #0

@ the three cells (r3 from 1 to 3): a zero cell is a miss; a cell below the
@ threshold scores, one at or above it is clamped
    movs    r3, #1
    ldr_lit r2, 0x0800bb90          @ the cells
    at      0x0800b9a6
.Lcell:
    lsls    r0, r3, #2
    adds    r0, r0, r2
    ldr     r1, [r0, #0]            @ the cell
    cmp     r1, #0
    beq     .Lmiss
    cmp     r1, r5
    blt     .Lbelow
    str     r5, [r0, #0]
    cmp     r3, #2
    bge     .Lcell_next
    ldr     r0, [r6, #4]            @ the clamp count (next to the scores)
    at      0x0800b9bc
    ldr_lit r1, 0x0800bb9c          @ the clamp count
    adds    r0, #1
    str     r0, [r1, #0]
.Lbelow:
    lsls    r0, r3, #1
    ldrsh   r1, [r6, r0]
    adds    r1, #1
    cmp     r1, #50
    ble     .Lcell_next
.Lmiss:
    adds    r7, #1
.Lcell_next:
    add     r0, r12                 @ plus the pass value
    strh    r0, [r6, #16]
    strh    r0, [r6, #26]
    lsls    r0, r3, #1              @ the cell's halfword offset (even)
    ldrsh   r1, [r6, r0]
    strh    r1, [r6, #20]           @ this cell's score
    ldrsh   r1, [r4, r0]            @ halfwords of the record and the cells
    ldrsh   r1, [r2, r0]            @ that nothing reads (the loop's forms
                                    @ hold more signed loads than it uses);
    ldrsh   r1, [r6, r0]            @ the last cell's pair (its score and the
    ldrsh   r0, [r4, r0]            @ record's halfword) reaches the summary
    adds    r3, #1
    cmp     r3, #3
    at      0x0800b9e6
    ble     .Lcell

@ the pass's summary: the last cell's pair less the misses (r0), the misses
@ at a score above the first cell and the count
    adds    r0, r0, r1
    subs    r0, r0, r7
    ldr_lit r3, 0x0800bb98          @ the scores
    ldrh    r1, [r3, #0]
    cmp     r1, #0
    ldr_lit r2, 0x0800bb9c          @ the clamp count
    beq     .Lnosc
    strh    r7, [r3, #2]
.Lnosc:
    ldr     r3, [r2, #0]
    cmp     r3, #4
    bgt     .Lmany
    adds    r3, #1
.Lmany:
    cmp     r7, #2
    bge     .Lmostly
    str     r3, [r2, #0]
.Lmostly:

@ a value of the score less the misses and the pair's value, kept for a
@ score above 9
    adds    r3, r1, #0
    lsls    r3, r3, #1
    adds    r3, r3, r1
    subs    r3, r3, r0
    adds    r0, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r0
    subs    r3, r3, r7
    adds    r0, r3, #0
    lsls    r3, r3, #3
    adds    r3, r3, r0
    subs    r3, r3, r1
    cmp     r1, #9
    ble     .Llow
    str     r3, [r2, #4]
    at      0x0800ba24
.Llow:
    cmp     r7, #0
    mov     r9, r4                  @ the record, kept in r9 (read only once
                                    @ every cell hit)
    at      0x0800ba28
    beq     .Lcomplete              @ every cell hit
    at      0x0800ba2a
    b       .Llatch
    at      0x0800ba2c
.Lcomplete:

@ every cell hit: the record (r4, kept in r9) takes the misses (none) and
@ the cells' sum (kept in the frame as well); the hit count goes up (its
@ address kept in r10)
    str     r7, [r4, #8]
    mov     r2, r8
    ldr     r1, [r2, #4]
    ldr     r3, [r2, #8]
    adds    r1, r1, r3
    ldr     r3, [r2, #12]
    adds    r1, r1, r3
    adds    r0, r1, #0
    str     r1, [r4, #12]
    str     r0, [sp, #64]           @ the cells' sum, for the second guarded block
    ldr     r0, [r4, #64]           @ the mask word after the cells
    at      0x0800ba42
    ldr_lit r2, 0x0800bba0          @ the hit count
    ldr     r3, [r2, #0]
    adds    r3, #1
    str     r3, [r2, #0]
    mov     r10, r2

@ the seven words of the pass table after the cells (+68 to +76, +88 to
@ +100), each times its factor, kept under the mask word
    ldr     r3, [r4, #68]
    movs    r1, #3
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #68]
    ldr     r3, [r4, #72]
    movs    r1, #5
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #72]
    ldr     r3, [r4, #76]
    movs    r1, #6
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #76]
    ldr     r3, [r4, #88]
    movs    r1, #7
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #88]
    ldr     r3, [r4, #92]
    movs    r1, #9
    at      0x0800ba78
    ldr_lit r2, 0x0800bba4          @ the copy of the header
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #92]

@ the copy of the header notes the record and the hit count's address
    mov     r1, r9
    str     r1, [r2, #0]
    mov     r1, r10
    str     r1, [r2, #4]
    ldr     r3, [r4, #96]
    movs    r1, #10
    muls    r3, r1
    ands    r3, r0
    str     r3, [r4, #96]
    ldr     r3, [r4, #100]
    movs    r1, #12
    muls    r3, r1
    at      0x0800ba98
    ldr_lit r1, 0x0800bba8          @ the score table
    ands    r3, r0
    str     r3, [r4, #100]

@ the score table's second signed halfword into the record
    movs    r0, #2
    ldrsh   r0, [r1, r0]
    mov     r2, r9
    strh    r0, [r2, #10]

@ the pass value (r12: the header's first word, the cells' address and eight
@ times each pass's score) takes its word (+104), the
@ first cell and seven steps, kept under the mask word and the index mask;
@ stamped at +4 and +108 and kept in its word
    ldr     r3, [r4, #104]          @ the pass value's word
    add     r3, r12
    adds    r3, #1
    mov     r12, r3
    mov     r2, r8
    ldr     r3, [r2, #4]
    add     r3, r12
    at      0x0800bab4
    ldr_lit r1, 0x0800bb9c          @ the clamp count
    adds    r3, #2
    ldr     r1, [r1, #0]
    mov     r2, r10
    str     r1, [r2, #4]            @ next to the hit count
    ands    r3, r0
    mov     r12, r3
    add     r3, r12
    adds    r3, #3
    add     r3, r12
    adds    r3, #4
    at      0x0800baca
    ldr_lit r1, 0x0800bbac          @ the index mask
    ldr     r0, [sp, #4]            @ the header's index
    ands    r0, r1
    ands    r3, r1
    add     r3, r12
    adds    r3, #5
    mov     r2, r9
    str     r3, [r2, #4]
    add     r3, r12
    adds    r3, #6
    mov     r2, r9
    str     r3, [r2, #108]
    add     r3, r12
    adds    r3, #7
    mov     r2, r9
    str     r3, [r2, #104]          @ the pass value's word takes it
    mov     r8, r3                  @ and r8, which the switch keeps
    bl      0x0800af4c

@ the first guarded block: while the hit count (r0) is at most 5, the two
@ scores (their offsets in r3 and r2), eight times the hit count and the
@ block's bias steps are summed, kept to thirty bits, into the record
    mov     r2, r10
    ldr     r0, [r2, #0]
    cmp     r0, #5
    at      0x0800baf6
    bgt     .Lg2
    movs    r3, #0
    movs    r2, #2
    ldr_lit r1, 0x0800bba0          @ the hit count's address (unused: r0 holds the count)
    lsls    r1, r0, #3
    adds    r1, #50
    movs    r0, #9
    subs    r1, r1, r0
    adds    r1, #7                  @ eight times the count, plus 48
    ldr_lit r0, 0x0800bbb0          @ the scores
    ldrsh   r3, [r0, r3]
    ldrsh   r2, [r0, r2]
    adds    r3, r3, r2
    adds    r3, r3, r1
    movs    r2, #5
    subs    r3, r3, r2
    adds    r3, #64
    movs    r2, #12
    adds    r3, r3, r2
    lsls    r3, r3, #2
    lsrs    r3, r3, #2              @ the sum, thirty bits
    ldr_lit r1, 0x0800bbb4          @ the record
    adds    r3, #71
    adds    r2, r3, #0
    adds    r2, #78
@ the block's stir constants for the second block (r5, r6 and r0; that
@ block's way in from the hit count's test finds the threshold, the scores'
@ address and the hit count there instead)
    movs    r5, #162
    movs    r6, #199
    movs    r0, #88
    strh    r2, [r1, #14]
    at      0x0800bb30
.Lg2:

@ the second guarded block: unless the cells' sum (kept in the frame) is at
@ most 1, the pass value is stirred into the record
    ldr     r1, [sp, #64]
    mov     r3, r8
    cmp     r1, #1
    at      0x0800bb36
    ble     .Lfinish

@ the pass value (r8) stirred with r0, the hit count's address, r5 and r6,
@ then the mark
    subs    r3, r3, r0
    adds    r0, r3, #0
    ldr_lit r1, 0x0800bba0          @ the hit count
    lsls    r3, r3, #3
    lsrs    r3, r3, #2
    adds    r3, r3, r0
    adds    r0, r3, #0
    subs    r3, r3, r1
    lsls    r3, r3, #1
    lsrs    r3, r3, #3
    adds    r3, r3, r0
    adds    r0, r3, #0
    ldr_lit r2, 0x0800bbb0          @ the scores
    lsls    r3, r3, #2
    lsrs    r3, r3, #4
    adds    r3, r3, r0
    subs    r3, r3, r5
    adds    r0, r3, #0
    subs    r3, r0, #1
    lsls    r3, r3, #3
    lsrs    r3, r3, #1
    adds    r3, r3, r2
    subs    r3, r3, r6
    ldr_lit r1, 0x0800bbb4          @ the record
    mov     r0, r10
    lsls    r0, r0, #2
    str     r0, [r1, #16]
    adds    r0, r3, #0
    subs    r3, r0, #2
    lsls    r3, r3, #1
    lsrs    r3, r3, #2
    at      0x0800bb76
.Lfinish:

@ done: the record is marked
    mov     r1, r9
    movs    r0, #1
    adds    r3, r3, r0
    strh    r3, [r1, #18]           @ the value plus one
    at      0x0800bb7e
    b       .Ldone
    at      0x0800bb80
    .word   0x02015b00              @ the header
    .word   0x02015b40              @ the cells
    .word   0x00004d52              @ the mark
    .word   0x02015b10              @ the state
    .word   0x02015b40              @ the cells
    .word   0x02015b20              @ the thresholds
    .word   0x02015b24              @ the scores
    .word   0x02015b28              @ the clamp count
    .word   0x02015b2c              @ the hit count
    .word   0x02015b60              @ the copy of the header
    .word   0x08000800              @ the score table (cartridge data)
    .word   0x00000007              @ the index mask
    .word   0x02015b30              @ the scores
    .word   0x02015b80              @ the record
    at      0x0800bbb8
.Llatch:

@ the next pass, two at most
    ldr     r0, [sp, #0x50]
    adds    r0, #1
    str     r0, [sp, #0x50]
    cmp     r0, #2
    bgt     .Ldone
    b       .Lpass

@ restore r8-r10 and r4-r7 and return
    at      0x0800bbc4
.Ldone:
    add     sp, #0x58
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    ends_at 0x0800bbd4
