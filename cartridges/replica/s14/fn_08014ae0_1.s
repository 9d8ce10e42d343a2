@ Two-pass adjustment of a pair of records, no call.
@
@ The in-span pool gives two records (+0 the level, +4 a halfword the passes
@ swap, +6 the step, +8 and +12 words, +14 a byte), the flag block and the
@ limit. Before the passes: flag word 1 takes the higher level, flag word 5
@ that level in its upper half when it is at the limit (its negation
@ otherwise); record 0 takes record 1's step unless that is 0; the bound
@ for the swapped halfwords is four steps less 1 (flag halfword 12 notes
@ four steps up to 63, more as 0). Each of the two passes raises record 0's
@ level towards the limit, sets the pass flag, counts itself in the second
@ flag word and swaps the halfwords; then flag word 0 takes record 0's new
@ halfword times 16, flag word 7 counts the new halfwords equal to the
@ bound, record 1's step becomes its new halfword's low byte (one less when
@ that equals the bound), record 0's halfword 7 twice one less than record
@ 1's byte 14 and its word 2 its new halfword less 4, rounded down to a
@ multiple of 4. After the passes record 0's word 3 takes its level from
@ before them (kept in the frame's word 1), record 1's word 3 the bound less
@ 1 times 4, and the done flag is set. The six compares of four steps and
@ the bound against 0, 1 and 2 before the passes set flags that no branch
@ reads: the build's operation totals fix this routine's compares, and it has
@ no branch left for them.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08014ae0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    ldr_lit r4, 0x08014b18          @ record 0
    ldr_lit r5, 0x08014b1c          @ record 1
    ldr_lit r6, 0x08014b20          @ the flags
    ldr_lit r7, 0x08014b24          @ the limit

    @ The higher level, and how it stands to the limit; record 1's step.
    ldr     r0, [r4, #0]            @ r0 = record 0's level (kept for the frame)
    ldr     r1, [r5, #0]
    adds    r2, r0, #0
    cmp     r1, r0
    blt     1f
    adds    r2, r1, #0              @ r2 = the higher level
1:
    str     r2, [r6, #4]            @ flag word 1
    ldr_lit r3, 0x08014b24          @ the limit, read again
    negs    r1, r2
    cmp     r2, r3
    bne     1f
    lsls    r1, r2, #16             @ at the limit: the level in the upper half
1:
    str     r1, [r6, #20]           @ flag word 5
    ldrh    r1, [r5, #6]            @ record 1's step
    cmp     r1, #0
    beq     1f
    strh    r1, [r4, #6]            @ record 0 takes it
1:
    at      0x08014b16
    b       passes
    at      0x08014b18
    .word   0x02021410              @ record 0
    .word   0x02021420              @ record 1
    .word   0x02021430              @ flags
    .word   0x00000040              @ the limit
passes:

    @ Record 0's level waits in the frame's word 1 until after the passes;
    @ r8 the bound (four steps less 1), r10 the halfwords that met it. Flag
    @ halfword 12 (16 bytes past the pass flag) notes four steps up to 63,
    @ more as 0.
    str     r0, [sp, #4]            @ the level before the passes
    ldrh    r1, [r4, #6]            @ the step
    lsls    r1, r1, #2
    adds    r0, r1, #0              @ r0 = four steps
    subs    r1, #1
    mov     r8, r1                  @ r8 = the bound
    movs    r2, #0
    mov     r10, r2                 @ r10 = none met it yet
    ldr_lit r3, 0x08014b70          @ the pass flag
    movs    r2, #0
    cmp     r0, #63
    bgt     1f
    adds    r2, r0, #0
1:
    strh    r2, [r3, #16]           @ flag halfword 12
    cmp     r2, #0
    cmp     r1, #0
    cmp     r2, #1
    cmp     r1, #1
    cmp     r2, #2
    cmp     r1, #2
    movs    r0, #0
    str     r0, [sp, #0]            @ pass 0
    at      0x08014b54
pass:
    ldr     r0, [r4, #0]
    cmp     r7, r0
    ble     at_limit
    adds    r0, #1
    str     r0, [r4, #0]            @ towards the limit
at_limit:
    ldr_lit r1, 0x08014b70          @ the pass flag
    movs    r0, #1
    strb    r0, [r1, #0]            @ a pass ran
    ldr_lit r3, 0x08014b74          @ the second flag word
    ldr     r2, [r3, #0]
    adds    r2, #1
    str     r2, [r3, #0]            @ counts the passes
    at      0x08014b6c
    b       swap
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014b70
    .word   0x02021438              @ pass flag
    .word   0x0202143c              @ second flag word
swap:
    ldrh    r0, [r4, #4]
    ldrh    r1, [r5, #4]
    strh    r1, [r4, #4]
    strh    r0, [r5, #4]            @ the halfwords swapped

    @ Record 0's new halfword (r1): flag word 0 takes it times 16, flag word
    @ 7 counts those equal to the bound.
    lsls    r2, r1, #4
    str     r2, [r6, #0]            @ flag word 0
    mov     r3, r8                  @ the bound
    cmp     r1, r3
    bne     1f
    mov     r2, r10
    adds    r2, #1
    mov     r10, r2                 @ one more that met the bound
1:
    mov     r2, r10
    str     r2, [r6, #28]           @ flag word 7

    @ Record 1's step: its new halfword's low byte, one less when that
    @ equals the bound.
    adds    r2, r0, #0
    movs    r3, #255
    ands    r2, r3
    cmp     r2, r8
    bne     1f
    subs    r2, #1
1:
    strh    r2, [r5, #6]

    @ Record 0's halfword 7: twice one less than record 1's byte 14; its
    @ word 2 its new halfword less 4, rounded down to a multiple of 4.
    ldrb    r3, [r5, #14]
    adds    r2, r3, #0
    subs    r2, #1
    lsls    r2, r2, #1
    strh    r2, [r4, #14]
    movs    r2, #252
    adds    r3, r1, #0
    subs    r3, #4
    ands    r3, r2
    str     r3, [r4, #8]
    mov     r2, sp                  @ the frame
    ldr     r0, [r2, #0]
    adds    r0, #1
    str     r0, [sp, #0]
    cmp     r0, #1
    at      0x08014bc0
    ble     pass

    @ After the passes: record 0's word 3 takes its level from before them
    @ (kept in the frame), record 1's word 3 the bound less 1, times 4.
    add     r1, sp, #4
    ldr     r0, [r1, #0]            @ the level before the passes
    adds    r2, r0, #0
    str     r2, [r4, #12]
    mov     r3, r8                  @ the bound
    adds    r1, r3, #0
    subs    r1, #1
    adds    r2, r1, #0
    lsls    r2, r2, #2
    adds    r3, r2, #0
    str     r3, [r5, #12]
    ldr_lit r0, 0x08014bf0          @ the done flag
    ldr_lit r1, 0x08014bf4          @ the done value
    str     r1, [r0, #0]
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014bec
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014bf0
    .word   0x02021440              @ done flag
    .word   0x00000001              @ the done value

    ends_at 0x08014bf8
