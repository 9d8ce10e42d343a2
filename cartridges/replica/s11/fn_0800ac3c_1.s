@ The twin of fn_0800a940_1 on other rows: twelve halfwords get (x * m + y') /
@ d added ((x + y') * m / d in blocks 12 and 13), thirteen times in all
@ (blocks 1 and 12 both update the halfword at 0x02015620; blocks 2 to 10 step
@ through the rows of 16 halfwords at 0x02015640 by 2, 4, ..., 18 bytes, block
@ 11 updates the second row's fifth halfword and block 13 the first row's
@ fourteenth), rounded toward zero and divided by a power of two, with the
@ twin's x and y (except block 12's, 8 and 16 bytes in), divisors and shifts,
@ where y' is y with the last quotient (block 1: y alone; blocks 3 to 5, 8 and
@ 9: times the last quotient again; blocks 10 and 11: times the argument; block
@ 12: the third multiplier instead of a quotient) worked in.
@ The divisions run in the ARM division routine through the interworking stub
@ (so the routine is left and entered again at each of its 14 calls). The
@ multipliers come from one signed halfword h of the source row: h / 4 and h /
@ 8 toward zero times the scale (twice the first halfword of the row whose
@ index is the argument halved), the first plus a bias from the argument and
@ the scale and the argument itself, doubled; h / 3 as a signed halfword (a
@ fourteenth division, the extra block before block 12) and h / 2. The
@ argument (r0) is kept in r10; the frame word holds the first row. Registers:
@ r6 the source row, r8 and r9 the first two multipliers (r8 then the halfword
@ of block 1, for block 12), r4 the scale up to the second multiplier (then
@ the third), r3 the last quotient (r4 in block 11), r5 the rows and, from
@ block 10, the halfword of block 1 (then the fourth multiplier).

    .include "replica.inc"
    routine fn_0800ac3c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; one word of frame
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #4

@ the argument in r10; the row index is the argument halved toward zero
    mov     r10, r0                 @ the argument
    cmp     r0, #0
    bge     .Lrow
    adds    r0, #1
.Lrow:
    asrs    r0, r0, #1

@ the rows of halfwords: the first in the frame and in r5; the first
@ halfword of the row index's row (16 halfwords a row) is the scale
    ldr_lit r5, 0x0800af40          @ the rows of halfwords
    str     r5, [sp, #0]
    movs    r1, #16                 @ halfwords a row
    muls    r0, r1
    lsls    r0, r0, #1              @ bytes
    adds    r3, r5, #0
    at      0x0800ac5e
    ldrsh   r2, [r3, r0]            @ the scale

@ the bias (r3), for the first multiplier: (4 * argument * scale + 7) * 12 + 9 plus five
@ times the argument
    lsls    r2, r2, #1              @ the scale, doubled
    mov     r3, r10                 @ the argument
    lsls    r3, r3, #2
    muls    r3, r2
    movs    r1, #7
    adds    r3, r3, r1
    lsls    r3, r3, #1
    strh    r2, [r5, #0]            @ the doubled scale, in the first row
    movs    r1, #3
    muls    r3, r1
    lsls    r3, r3, #1
    movs    r1, #9
    adds    r3, r3, r1
    movs    r1, #5
    mov     r0, r10                 @ the argument
    muls    r0, r1
    adds    r3, r3, r0              @ plus five times the argument
    at      0x0800ac82

@ the source row; its last halfword h gives the multipliers
    ldr_lit r6, 0x0800af44          @ the source row

@ the first multiplier (r8): h / 4 toward zero times the scale, plus the
@ bias and the argument, doubled
    movs    r1, #14
    ldrsh   r0, [r6, r1]            @ h
    cmp     r0, #0
    bge     .Lh4
    adds    r0, #3
.Lh4:
    asrs    r0, r0, #2
    muls    r0, r2                  @ times the scale
    adds    r4, r2, #0              @ the scale, kept for the second multiplier
    add     r3, r10                 @ the bias plus the argument
    adds    r0, r0, r3
    lsls    r0, r0, #1
    mov     r8, r0

@ block 1: the halfword at 0x02015620; x and y from the source row, x times
@ the first multiplier plus y, divided by 3 (the division routine, in ARM
@ code)
    at      0x0800ac9c
    ldr_lit r7, 0x0800af48          @ the halfword of block 1
    movs    r1, #0
    movs    r2, #2
    ldrsh   r0, [r6, r1]
    ldrsh   r2, [r6, r2]
    mov     r3, r8
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800acb0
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
@ last quotient, divided by 3 (the division routine, in ARM code); blocks 2
@ to 10 step through the rows, block k by 2 * (k - 1) bytes
    adds    r7, r5, #0              @ the first row
    adds    r7, #2
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #2
    ldrsh   r0, [r6, r1]
    movs    r2, #4
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    mov     r3, r8
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800acde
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

@ block 3: x and y from the source row, x times the multiplier plus
@ twice (y and the last quotient) times the last quotient, divided by 4 (the
@ division routine, in ARM code)
    adds    r7, #4
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #4
    ldrsh   r0, [r6, r1]
    movs    r2, #6
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r2, r3                  @ times the last quotient
    mov     r3, r8
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #4                  @ divisor
    at      0x0800ad0e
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

@ block 4: x and y from the source row, x times the multiplier plus
@ twice (y and the last quotient) times the last quotient, divided by 5 (the
@ division routine, in ARM code)
    adds    r7, #6
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #6
    ldrsh   r0, [r6, r1]
    movs    r2, #8
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r2, r3                  @ times the last quotient
    mov     r3, r8
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #5                  @ divisor
    at      0x0800ad3e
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

@ block 5: x and y from the source row, x times the multiplier plus
@ twice (y and the last quotient) times the last quotient, divided by 6 (the
@ division routine, in ARM code)
    adds    r7, #8
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #8
    ldrsh   r0, [r6, r1]
    movs    r2, #10
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r2, r3                  @ times the last quotient
    mov     r3, r8
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #6                  @ divisor
    at      0x0800ad6e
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

@ the second multiplier (r9): h / 8 toward zero, times the scale
    movs    r1, #14
    ldrsh   r1, [r6, r1]            @ h
    cmp     r1, #0
    bge     .Lh8
    adds    r1, #7
.Lh8:
    asrs    r1, r1, #3
    muls    r1, r4                  @ times the scale
    mov     r9, r1

@ block 6: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 3 (the division routine, in ARM code)
    adds    r7, #10
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #12
    ldrsh   r0, [r6, r1]
    movs    r2, #14
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #3                  @ divisor
    at      0x0800adac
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
    adds    r7, #12
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #14
    ldrsh   r0, [r6, r1]
    movs    r2, #0
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #4                  @ divisor
    at      0x0800adda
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

@ block 8: x and y from the source row, x times the multiplier plus
@ twice (y and the last quotient) times the last quotient, divided by 5 (the
@ division routine, in ARM code)
    adds    r7, #14
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #0
    ldrsh   r0, [r6, r1]
    movs    r2, #2
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r2, r3                  @ times the last quotient
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #5                  @ divisor
    at      0x0800ae0a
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

@ block 9: x and y from the source row, x times the multiplier plus
@ twice (y and the last quotient) times the last quotient, divided by 6 (the
@ division routine, in ARM code)
    adds    r7, #16
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #2
    ldrsh   r0, [r6, r1]
    movs    r2, #4
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    lsls    r2, r2, #1              @ doubled
    muls    r2, r3                  @ times the last quotient
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #6                  @ divisor
    at      0x0800ae3a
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

@ block 10: the address stepped on by 18 bytes; x and y from the source row,
@ x times the multiplier plus twice (y and the last quotient) times the
@ argument, divided by 7 (the division routine, in ARM code); the halfword
@ of block 1 is fetched here for block 12
    adds    r7, #18
    adds    r3, r0, #0              @ the last quotient, kept
    movs    r1, #4
    ldrsh   r0, [r6, r1]
    movs    r2, #6
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the last quotient
    at      0x0800ae5c
    ldr_lit r5, 0x0800af48          @ the halfword of block 1, for block 12
    lsls    r2, r2, #1              @ doubled
    mov     r3, r10                 @ the argument
    muls    r3, r2
    adds    r2, r3, #0
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #7                  @ divisor
    at      0x0800ae70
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

@ the rows formed again: the offset of the second row's fifth halfword; the
@ last quotient kept in r4
    movs    r3, #19                 @ 16 halfwords a row, and 3
    lsls    r3, r3, #1              @ bytes
    adds    r3, #2                  @ the second row's fifth halfword
    adds    r4, r0, #0              @ the last quotient, kept
    at      0x0800ae8c
    ldr_lit r7, 0x0800af40          @ the rows of halfwords

@ block 11: x and y from the source row, x times the multiplier plus y and the
@ last quotient times the argument, divided by 7 (the division routine, in
@ ARM code)
    adds    r7, r7, r3
    movs    r1, #2
    ldrsh   r0, [r6, r1]
    movs    r2, #4
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r4              @ y plus the last quotient
    mov     r3, r10                 @ the argument
    muls    r3, r2
    adds    r2, r3, #0
    mov     r3, r9
    muls    r3, r0
    adds    r0, r3, #0
    adds    r0, r0, r2
    movs    r1, #7                  @ divisor
    at      0x0800aeaa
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

@ block 12's address: the halfword of block 1 (fetched in block 10), into r8
    mov     r8, r5

@ the extra block: h divided by 3 gives the third multiplier
    movs    r1, #7
    lsls    r1, r1, #1              @ h's offset, 14 bytes
    ldrsh   r0, [r6, r1]            @ h
    movs    r1, #3                  @ divisor
    at      0x0800aec8
    bl      0x08018e7c

@ the quotient as a signed halfword: the third multiplier (r4)
    lsls    r4, r0, #16
    asrs    r4, r4, #16

@ block 12: the halfword of block 1; x and y from the source row, x plus y
@ and the multiplier, all times the multiplier, divided by 9 (the division
@ routine, in ARM code)
    mov     r7, r8
    adds    r3, r4, #0              @ the third multiplier
    movs    r1, #8
    ldrsh   r0, [r6, r1]
    lsls    r2, r1, #1              @ y at twice x's offset
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r3              @ y plus the multiplier
    muls    r2, r4
    muls    r0, r4
    adds    r0, r0, r2
    movs    r1, #9                  @ divisor
    at      0x0800aee6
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

@ the fourth multiplier (r5): h / 2 toward zero; the last quotient stays in r0
    movs    r1, #14
    ldrsh   r5, [r6, r1]            @ h
    cmp     r5, #0
    bge     .Lh2
    adds    r5, #1
.Lh2:
    asrs    r5, r5, #1

@ block 13: x and y from the source row, x times the multiplier plus y and the
@ last quotient, divided by 11 (the division routine, in ARM code); the
@ first row's fourteenth halfword, from the first row in the frame
    ldr     r7, [sp, #0]            @ the first row
    adds    r7, #26
    movs    r1, #10
    ldrsh   r1, [r6, r1]            @ x
    movs    r2, #12
    ldrsh   r2, [r6, r2]
    adds    r2, r2, r0              @ y plus the last quotient
    muls    r2, r5                  @ times the multiplier
    muls    r1, r5
    adds    r0, r1, r2
    movs    r1, #11                  @ divisor
    at      0x0800af1c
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
    at      0x0800af30
    add     sp, #4
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x0800af40
    .word   0x02015640              @ the rows of halfwords
    .word   0x02015780              @ the source row (filled by fn_0800af4c_1)
    .word   0x02015620              @ the halfword of block 1
    ends_at 0x0800af4c
