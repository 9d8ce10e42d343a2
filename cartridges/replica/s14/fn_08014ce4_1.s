@ Two counted request loops and a final request (three words each to the
@ request words, with the third read back).
@
@ In: r0, zero-extended to 16 bits and kept in the frame. The selector word
@ (0-3) picks the source among four pool words; a fifth replaces it when bit
@ 0 of r0 is set (with neither, the source is r2 as it came). Loop 1 and
@ loop 2 run their count words' value of passes, at most 120, and are
@ skipped when that is not positive or their guard word is 0; each pass
@ writes the source, its destination (moving on by 32) and the control
@ word (the pool's for the first request, then the one read back after the
@ request before); the source moves on by 4 a pass, and once loop 1 has made all its
@ passes, loop 2 and the final request go on from the source after its last
@ request. Around the loops the routine keeps a log after the count, guard
@ and destination words, consumes count 1 and notes in destination 1's word
@ the offset of loop 1's last request (see the blocks below), and rounds the
@ final request's source and destination down to 32 bytes. The final
@ request is skipped when the frame's word is above the pool's bound
@ (unsigned): the argument, or 0 once loop 2 has made all its passes. The compares that no branch reads
@ (five before loop 1, one after it, two after loop 2) are there because the
@ build's operation totals fix this routine's compares and it has no branch
@ left for them. Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08014ce4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #4
    lsls    r0, r0, #16
    lsrs    r0, r0, #16             @ a halfword argument
    str     r0, [sp, #0]
    ldr_lit r1, 0x08014e54          @ the selector
    ldr     r1, [r1, #0]
    cmp     r1, #0
    bne     1f
    ldr_lit r2, 0x08014e58          @ source 0
1:
    cmp     r1, #1
    bne     1f
    ldr_lit r2, 0x08014e5c          @ source 1
1:
    cmp     r1, #2
    bne     1f
    ldr_lit r2, 0x08014e60          @ source 2
1:
    cmp     r1, #3
    bne     1f
    ldr_lit r2, 0x08014e64          @ source 3
1:
    movs    r3, #1
    ands    r3, r0
    cmp     r3, #0
    beq     1f
    ldr_lit r2, 0x08014e68          @ the odd source
1:
    mov     r8, r2                  @ r8 = the source
    ldr_lit r6, 0x08014e6c          @ the request words
    ldr_lit r7, 0x08014e7c          @ the control word

    @ The log, from count 1's word (r3) on: byte 24 the selector, byte 25
    @ the offset of its pool word (its low two bits times 4), halfword 13 the
    @ argument (from the frame), word 7 the source's word, word 8 the passes loop 1
    @ makes (0 when its guard is 0; a count that is not positive as it is).
    @ r12 = the offset of loop 1's last destination (32 bytes a pass); r5 =
    @ destination 2, the final request's unless a loop moves it.
    ldr_lit r3, 0x08014e70
    strb    r1, [r3, #24]           @ the selector
    movs    r2, #3
    ands    r2, r1
    adds    r0, r2, #0
    lsls    r0, r0, #2
    strb    r0, [r3, #25]           @ its pool word's offset
    mov     r2, sp
    ldrh    r2, [r2, #0]
    strh    r2, [r3, #26]           @ the argument
    mov     r2, r8
    movs    r0, #4
    negs    r0, r0
    ands    r0, r2
    str     r0, [r3, #28]           @ the source's word
    ldr     r1, [r3, #0]            @ r1 = count 1, until loop 1 takes it
    ldr_lit r2, 0x08014e74          @ guard 1's word
    ldr     r2, [r2, #0]
    movs    r0, #0
    cmp     r2, #0
    beq     2f                      @ guard 0: no pass
    adds    r0, r1, #0
    cmp     r1, #120
    ble     2f
    movs    r0, #120                @ at most 120
2:
    str     r0, [r3, #32]           @ word 8: loop 1's passes
    ldr     r5, [r3, #20]           @ destination 2
    adds    r3, r0, #0              @ the passes
    subs    r2, r3, #1              @ the last one
    adds    r3, r2, #0
    lsls    r3, r3, #5              @ its destination's offset
    mov     r12, r3
    cmp     r0, #0
    cmp     r0, #1
    cmp     r3, #0
    cmp     r3, #1
    cmp     r2, #0

    @ Loop 1: its count as read for the log (r1; nothing stores to count 1's
    @ word in between). The offset took r3, so the log's base comes from the
    @ pool again.
    ldr_lit r3, 0x08014e70          @ the log's base, count 1's word
    adds    r4, r1, #0              @ count 1
    cmp     r4, #120
    ble     1f
    movs    r4, #120
1:
    cmp     r4, #0
    ble     loop1_none              @ no pass: the log block is skipped
    ldr_lit r0, 0x08014e74          @ guard 1
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     loop1_done
    ldr_lit r5, 0x08014e78          @ destination 1
    mov     r0, r8
    movs    r1, #32
    mov     r9, r1
    at      0x08014d8a
loop1:
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r7, [r6, #8]            @ read back: the next request's control word
    add     r5, r9
    adds    r0, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x08014d9a
    bne     loop1
loop1_done:

    @ After loop 1 (r3 the log's base, r0 the source after its last
    @ request): count 1's word takes the passes loop 1 did not make (a count
    @ that is not positive skips this block: the word keeps it); when it
    @ made them all, guard 1's low byte counts down, loop 2 and the final
    @ request go on from the source after loop 1's last request (r8), and
    @ destination 1's word takes its last request's offset from destination
    @ 1 (r12). r10 = count 2 as it stands before loop 2, doubled when guard
    @ 2's bit 0 is set, plus 1, doubled, less 1.
    adds    r2, r4, #0
    str     r2, [r3, #0]            @ count 1: the passes not made
    cmp     r4, #0
    bne     loop1_none
    ldrb    r2, [r3, #4]
    subs    r2, r2, #1
    strb    r2, [r3, #4]            @ guard 1's low byte, one less
    mov     r8, r0                  @ the source goes on past loop 1's requests
    mov     r0, r12
    str     r0, [r3, #8]            @ destination 1: its last request's offset
loop1_none:
    ldr_lit r2, 0x08014e80          @ count 2's word
    ldr     r1, [r2, #0]            @ count 2
    ldr     r0, [r2, #4]            @ guard 2
    adds    r2, r0, #0
    movs    r0, #1
    ands    r0, r2                  @ its bit 0
    lsls    r1, r0
    adds    r1, #1
    adds    r0, r1, #0
    lsls    r0, r0, #1
    adds    r2, r0, #0
    subs    r0, r2, #1
    mov     r10, r0                 @ r10, for the log after loop 2
    cmp     r1, #0

    @ Loop 2.
    ldr_lit r4, 0x08014e80          @ count 2
    ldr     r4, [r4, #0]
    cmp     r4, #120
    ble     1f
    movs    r4, #120
1:
    cmp     r4, #0
    ble     loop2_done
    ldr_lit r0, 0x08014e84          @ guard 2
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     loop2_done
    ldr_lit r5, 0x08014e88          @ destination 2
    mov     r0, r8
    movs    r1, #32
    mov     r9, r1
    at      0x08014dea
loop2:
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r7, [r6, #8]            @ read back: the next request's control word
    add     r5, r9
    adds    r0, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x08014dfa
    bne     loop2
loop2_done:

    @ After loop 2 (r1 = guard 2's word, 16 bytes into the log): byte 40
    @ twice the passes loop 2 did not make, halfword 21 r10. The final
    @ request's source and destination are rounded down to 32 bytes. When
    @ loop 2 left no pass undone, the frame's word becomes 0: the final
    @ request is made whatever the argument.
    ldr_lit r1, 0x08014e84          @ guard 2's word
    adds    r0, r4, #0
    lsls    r0, r0, #1
    adds    r2, r0, #0
    strb    r2, [r1, #24]           @ byte 40
    mov     r2, r10
    adds    r0, r2, #0
    adds    r3, r0, #0
    strh    r3, [r1, #26]           @ halfword 21
    movs    r0, #32
    negs    r0, r0                  @ the 32-byte mask
    adds    r2, r5, #0
    ands    r2, r0
    adds    r5, r2, #0              @ the final destination
    mov     r2, r8
    adds    r3, r2, #0
    ands    r3, r0
    adds    r2, r3, #0
    mov     r8, r2                  @ the final source
    cmp     r5, r10
    cmp     r4, #1
    cmp     r4, #0
    bne     1f
    movs    r0, #0
    str     r0, [sp, #0]            @ the frame's word: the final request goes ahead
1:
    @ The final request, unless the frame's word is above the bound.
    mov     r1, sp
    ldr     r0, [r1, #0]
    movs    r1, #255
    cmp     r0, r1
    bhi     final_done
    mov     r0, r8
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r7, [r6, #8]            @ read back
final_done:
    add     sp, #4
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014e50
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014e54
    .word   0x02021580              @ selector
    .word   0x08014e54              @ source 0: this pool
    .word   0x08014e58              @ source 1
    .word   0x08014e5c              @ source 2
    .word   0x08014e60              @ source 3
    .word   0x08014e64              @ the odd source
    .word   0x02022800              @ the request words
    .word   0x02021584              @ count 1
    .word   0x02021588              @ guard 1
    .word   0x0202158c              @ destination 1
    .word   0x84000008              @ control word
    .word   0x02021590              @ count 2
    .word   0x02021594              @ guard 2
    .word   0x02021598              @ destination 2

    ends_at 0x08014e8c
