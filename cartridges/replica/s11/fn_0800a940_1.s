@ Twelve halfwords get (x * m + y') / d added, thirteen times in all, rounded
@ toward zero and divided by a power of two: ten of the first of two rows of
@ 16 halfwords at 0x02015540 (blocks 2 to 10 and 13), one of the second (block
@ 11) and the halfword at 0x02015520 (blocks 1 and 12). x and y are signed
@ halfwords of a source row and y' is y (block 1) or y with the last quotient
@ (blocks 2 to 12) and the argument r0 (blocks 11 and 13) worked in. The
@ divisions run in the ARM division routine through the interworking stub at
@ 0x08018e7c (so the routine is left and entered again at every one of its 13
@ calls). The four multipliers come from bytes of a parameter block: the first
@ three are products of two bytes, the first also times the scale (twice the
@ first halfword of the row after the argument's, 16 halfwords a row) and 3,
@ plus six times a bias formed from the argument and the scale, all doubled;
@ the fourth is one byte; a flag byte there decides whether the first row's
@ last halfword is first set.
@ Registers: r5 the source row, r8 the rows, r9 the second multiplier (for
@ block 12 the last quotient), r10 the parameter block (in r4 too from the
@ second multiplier to the third), r6 the last quotient (from block 11 to
@ block 12 the halfword of block 1).
@ Frame: sp+0 the argument, sp+4 the rows (for block 13).

    .include "replica.inc"
    routine fn_0800a940_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; two words of frame
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #8

@ the argument in the frame; the rows in r8 and in the frame; the row index
@ is the argument plus one
    str     r0, [sp, #0]            @ the argument
    ldr_lit r1, 0x0800ac2c          @ the rows of halfwords
    mov     r8, r1                  @ the rows, for blocks 2 to 10
    adds    r0, #1                  @ the row index
    str     r1, [sp, #4]            @ and for block 13

@ the scale (r4): the first halfword of the row index's row, doubled
    movs    r2, #16                 @ halfwords a row
    muls    r2, r0
    lsls    r2, r2, #1              @ bytes
    ldrsh   r4, [r1, r2]
    lsls    r4, r4, #1              @ the scale

@ the parameter block (kept in r10); a set flag byte sets the last halfword
@ of the first row to (value * 32 * flag - 1) * 2
    ldr_lit r3, 0x0800ac30          @ the parameter block
    ldrb    r0, [r3, #0]            @ flag
    mov     r10, r3
    cmp     r0, #0
    at      0x0800a968
    beq     .Lnoflag
    ldrb    r2, [r3, #1]            @ the value
    lsls    r2, r2, #4
    muls    r2, r0
    lsls    r2, r2, #1
    subs    r2, #1
    lsls    r2, r2, #1
    strh    r2, [r1, #30]
    at      0x0800a978
.Lnoflag:

@ the bias (r6), for the first multiplier: ((4 * argument * scale - 7) * 12 + 3) * 2
    ldr     r3, [sp, #0]            @ the argument
    lsls    r6, r3, #2
    muls    r6, r4
    subs    r6, #7
    lsls    r6, r6, #1
    movs    r0, #3
    mov     r3, r10                 @ the parameter block again
    muls    r6, r0
    at      0x0800a988
    ldr_lit r5, 0x0800ac34          @ the source row
    lsls    r6, r6, #1

@ the first multiplier (r4): the scale times bytes 2 and 3, times 3, plus
@ six times the bias, all doubled; the bias finished in between
    ldrb    r0, [r3, #2]
    ldrb    r2, [r3, #3]
    muls    r0, r2
    muls    r4, r0
    movs    r2, #3
    adds    r6, #3
    lsls    r6, r6, #1
    muls    r4, r2
    movs    r3, #6
    muls    r6, r3                  @ the bias, times 6
    adds    r4, r4, r6
    lsls    r4, r4, #1              @ the first multiplier

@ block 1: the halfword at 0x02015520; x and y from the source row, x times
@ the multiplier plus y, divided by 3 (the division routine, in ARM code)
    at      0x0800a9a4
    ldr_lit r7, 0x0800ac38          @ the halfword of block 1
    movs    r1, #0
    movs    r2, #2
    ldrsh   r0, [r5, r1]
    ldrsh   r2, [r5, r2]
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800a9b4
    bl      0x08018e7c

@ the quotient (r0), divided by 2 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos1
    adds    r1, #1
.Lpos1:
    asrs    r1, r1, #1
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 2: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 3 (the division routine, in ARM code); block k of
@ 2 to 10 updates the first row's halfword k - 1, 2 * (k - 1) bytes in
    mov     r7, r8                  @ the rows
    adds    r7, #2
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #2
    ldrsh   r0, [r5, r1]
    movs    r2, #4
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800a9e0
    bl      0x08018e7c

@ the quotient (r0), divided by 8 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos2
    adds    r1, #7
.Lpos2:
    asrs    r1, r1, #3
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 3: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 4 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #4
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #4
    ldrsh   r0, [r5, r1]
    movs    r2, #6
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #4                  @ divisor
    at      0x0800aa0c
    bl      0x08018e7c

@ the quotient (r0), divided by 2 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos3
    adds    r1, #1
.Lpos3:
    asrs    r1, r1, #1
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 4: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 5 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #6
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #6
    ldrsh   r0, [r5, r1]
    movs    r2, #8
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #5                  @ divisor
    at      0x0800aa38
    bl      0x08018e7c

@ the quotient (r0), divided by 4 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos4
    adds    r1, #3
.Lpos4:
    asrs    r1, r1, #2
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 5: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 6 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #8
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #8
    ldrsh   r0, [r5, r1]
    movs    r2, #10
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #6                  @ divisor
    at      0x0800aa64
    bl      0x08018e7c

@ the quotient (r0), divided by 8 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos5
    adds    r1, #7
.Lpos5:
    asrs    r1, r1, #3
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ the second multiplier (r9): bytes 4 and 5; the parameter block stays in r4
@ up to the third
    mov     r4, r10                 @ the parameter block
    ldrb    r1, [r4, #4]
    ldrb    r2, [r4, #5]
    muls    r1, r2
    mov     r9, r1

@ block 6: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 3 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #10
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #12
    ldrsh   r0, [r5, r1]
    movs    r2, #14
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800aa9c
    bl      0x08018e7c

@ the quotient (r0), divided by 2 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos6
    adds    r1, #1
.Lpos6:
    asrs    r1, r1, #1
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 7: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 4 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #12
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #14
    ldrsh   r0, [r5, r1]
    movs    r2, #0
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r1, r9
    muls    r1, r0
    adds    r0, r1, #0
    adds    r0, r0, r2
    movs    r1, #4                  @ divisor
    at      0x0800aacc
    bl      0x08018e7c

@ the quotient (r0), divided by 4 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos7
    adds    r1, #3
.Lpos7:
    asrs    r1, r1, #2
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 8: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 5 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #14
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #0
    ldrsh   r0, [r5, r1]
    movs    r2, #2
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r1, r9
    muls    r1, r0
    adds    r0, r1, #0
    adds    r0, r0, r2
    movs    r1, #5                  @ divisor
    at      0x0800aafc
    bl      0x08018e7c

@ the quotient (r0), divided by 8 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos8
    adds    r1, #7
.Lpos8:
    asrs    r1, r1, #3
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 9: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 6 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #16
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #2
    ldrsh   r0, [r5, r1]
    movs    r2, #4
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r1, r9
    muls    r1, r0
    adds    r0, r1, #0
    adds    r0, r0, r2
    movs    r1, #6                  @ divisor
    at      0x0800ab2c
    bl      0x08018e7c

@ the quotient (r0), divided by 2 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos9
    adds    r1, #1
.Lpos9:
    asrs    r1, r1, #1
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ block 10: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 7 (the division routine, in ARM code)
    mov     r7, r8                  @ the rows
    adds    r7, #18
    adds    r6, r0, #0              @ the last quotient, kept
    movs    r1, #4
    ldrsh   r0, [r5, r1]
    movs    r2, #6
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #7                  @ divisor
    at      0x0800ab5c
    bl      0x08018e7c

@ the quotient (r0), divided by 4 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos10
    adds    r1, #3
.Lpos10:
    asrs    r1, r1, #2
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ the rows formed again: the offset of the second row's fourth halfword; the
@ last quotient kept in r6
    movs    r3, #19                 @ 16 halfwords a row, and 3
    lsls    r3, r3, #1              @ bytes
    adds    r6, r0, #0              @ the last quotient, kept
    at      0x0800ab76
    ldr_lit r7, 0x0800ac2c          @ the rows of halfwords

@ block 11: x and y from the source row, x times the multiplier plus y, the
@ last quotient and the argument times the multiplier, divided by 7 (the
@ division routine, in ARM code); the halfword of block 1 is fetched here for
@ block 12
    adds    r7, r7, r3
    movs    r1, #2
    ldrsh   r0, [r5, r1]
    movs    r2, #4
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r6              @ y plus the last quotient
    ldr     r3, [sp, #0]            @ the argument
    at      0x0800ab86
    ldr_lit r6, 0x0800ac38          @ the halfword of block 1, for block 12
    adds    r2, r2, r3
    mov     r1, r9                  @ the second multiplier
    muls    r1, r2
    adds    r2, r1, #0
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #7                  @ divisor
    at      0x0800ab9a
    bl      0x08018e7c

@ the quotient (r0), divided by 4 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos11
    adds    r1, #3
.Lpos11:
    asrs    r1, r1, #2
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ the third multiplier (r4): bytes 6 and 7; block 12 updates block 1's
@ halfword
    ldrb    r2, [r4, #6]
    ldrb    r4, [r4, #7]
    muls    r4, r2

@ block 12: x and y from the source row, x times the multiplier plus
@ ((y - 5) * 2 * q * (q + 9) - 1) times the multiplier, q the last quotient
@ (kept in r9 and r6), divided by 9 (the division routine, in ARM code)
    adds    r7, r6, #0
    mov     r9, r0                  @ the last quotient, kept
    mov     r3, r9                  @ the last quotient
    adds    r6, r0, #0              @ and again
    adds    r6, #9                  @ plus 9
    muls    r3, r6                  @ times it plus 9
    movs    r1, #8
    ldrsh   r2, [r5, r1]            @ y
    subs    r1, #2
    ldrsh   r0, [r5, r1]            @ x, the halfword before
    subs    r2, #5
    lsls    r2, r2, #1
    muls    r2, r3
    subs    r2, #1
    muls    r2, r4
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #9                  @ divisor
    at      0x0800abd8
    bl      0x08018e7c

@ the quotient (r0), divided by 8 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos12
    adds    r1, #7
.Lpos12:
    asrs    r1, r1, #3
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ the fourth multiplier (r4): byte 8 on its own; block 13 updates the first
@ row's fourteenth halfword
    mov     r3, r10                 @ the parameter block
    ldrb    r4, [r3, #8]

@ block 13: x and y from the source row, x plus y and the argument, all
@ times the multiplier, divided by 11 (the division routine, in ARM code)
    ldr     r7, [sp, #4]            @ the rows
    ldr     r3, [sp, #0]            @ the argument
    adds    r7, #26
    movs    r1, #10
    ldrsh   r1, [r5, r1]            @ x
    movs    r2, #12
    ldrsh   r2, [r5, r2]
    adds    r2, r2, r3
    muls    r2, r4                  @ y times the multiplier
    muls    r1, r4
    adds    r0, r1, r2
    movs    r1, #11                 @ divisor
    at      0x0800ac08
    bl      0x08018e7c

@ the quotient (r0), divided by 2 toward zero, added to the halfword at r7
    adds    r1, r0, #0
    cmp     r1, #0
    bge     .Lpos13
    adds    r1, #1
.Lpos13:
    asrs    r1, r1, #1
    ldrh    r2, [r7, #0]
    adds    r2, r2, r1
    strh    r2, [r7, #0]

@ restore r8-r10 and r4-r7 and return
    at      0x0800ac1c
    add     sp, #8
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x0800ac2c
    .word   0x02015540              @ the rows of halfwords
    .word   0x02015500              @ the parameter block
    .word   0x02015740              @ the source rows (filled by fn_0800af4c_1)
    .word   0x02015520              @ the halfword of block 1
    ends_at 0x0800ac3c
