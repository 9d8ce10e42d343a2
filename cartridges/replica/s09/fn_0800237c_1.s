@ Combines two operands, r0 and r1, in a work area of ten words on its own
@ stack: no literal pool, no memory but the stack. A zero operand returns at
@ once. From the operands it works out two plot positions (column, row), a
@ colour and a row/column step, keeping them in the work area and in r8-r10
@ and r12 along the way, each clamped to the grid of 120 columns and 160
@ rows. Two counted loops call the grid store at 0x08005d9c with r0-r3 set
@ from the work area: (r0 & 3) + 1 passes down the rows of the grid at the
@ grid store's literal word (r3 = 0), then two more along the columns (the
@ grid at 0x06000000, then the other) unless the second operand is above
@ 0xc0 or the first is below the second. Returns with pop {r0}; bx r0 and keeps r4-r10 and sp.
@
@ Work area: [sp, #0] first operand, [sp, #4] second operand, [sp, #8] and
@ [sp, #12] the first loop's column and row, [sp, #16] and [sp, #20] the
@ second loop's column and row, [sp, #24] the operands' product, [sp, #28]
@ their spread (negated), [sp, #32] the second colour; [sp, #36] is spare.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_0800237c_1

    @ Save r4-r7, r8-r10 and the return address; ten stack slots.
    @ A zero first operand: nothing to do.
    at      0x0800237c
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #40
    adds    r4, r0, #0              @ r4: the first operand
    adds    r5, r1, #0              @ r5: the second operand
    str     r4, [sp, #0]
    str     r5, [sp, #4]
    cmp     r4, #0
    bne     0x08002396
    b       0x080024ee
    @ The colour starts as the first operand in the green field.
    lsls    r2, r4, #5
    mov     r9, r2
    mov     r12, r5                 @ r12: the second operand, for the step

    @ A zero second operand: nothing to do either.
    at      0x0800239c
    cmp     r5, #0
    bne     0x080023a2
    b       0x080024ee

    @ First column: the operands' sum, at most 119.
    adds    r0, r4, r5
    blt     0f                      @ a negative sum skips the nudge (119 below)
    lsls    r1, r4, #31             @ an even first operand: one column left
    bne     0f
    subs    r0, #1
0:  str     r0, [sp, #8]
    cmp     r0, #119
    bls     1f
    movs    r0, #119
    str     r0, [sp, #8]
1:
    @ First row: the operands' distance, at most 159.
    subs    r1, r4, r5
    mov     r10, r1                 @ r10: the spread, signed
    bge     2f
    negs    r1, r1
    @ Equal operands start on the bottom row: -1 saturates to 159 below.
2:  negs    r0, r1
    bne     46f
    movs    r0, #1
46: negs    r1, r0
    str     r1, [sp, #12]
    cmp     r1, #159
    bls     3f
    movs    r1, #159
    str     r1, [sp, #12]
3:
    @ The colour takes the second operand in its low bits.
    mov     r0, r9
    orrs    r0, r5
    mov     r9, r0
    @ Row step: the second operand clamped to 1..15, kept in r8.
    mov     r0, r12
    cmp     r0, #15
    ble     4f
    movs    r0, #15
4:  negs    r0, r0
    blt     5f                      @ a positive step stays
    movs    r0, #0
    subs    r0, #1                  @ any other becomes 1 (-1 negated)
5:  negs    r0, r0
    mov     r8, r0
    @ A second operand above 200 steps by eight rows.
    cmp     r5, #200
    ble     41f
    movs    r0, #8
    mov     r8, r0
41:
    @ The first colour is drawn negated unless the first operand is the
    @ larger (unsigned).
    cmp     r4, r5
    bhi     42f
    mov     r0, r9
    negs    r0, r0
    mov     r9, r0
42:
    @ Product of the operands, saturated at 119, for the second column.
    adds    r0, r4, #0
    muls    r0, r5
    str     r0, [sp, #24]
    cmp     r0, #119
    bls     6f
    movs    r0, #119
    str     r0, [sp, #24]
6:
    @ Spread: the first operand less the second, signed, clamped to -40..40
    @ (stored negated: the second loop's rows run against the first's);
    @ equal operands go twenty rows down.
    mov     r1, r10
    negs    r1, r1
    bne     43f
    movs    r1, #20
43: str     r1, [sp, #28]
    cmp     r1, #40
    blt     7f
    movs    r1, #40
    str     r1, [sp, #28]
7:  negs    r2, r1
    cmp     r2, #40
    blt     8f
    movs    r2, #40
    negs    r1, r2
    str     r1, [sp, #28]
8:
    @ Second colour, at [sp, #32]: the first operand's lead over the second
    @ (r1 negated back) picks one of five bands, each a level times the
    @ band's multiplier: 4 (red only) below zero, 12 * 0x81 below 8,
    @ 20 * 0x21 below 24, 26 * 0x21 below 32, 31 * 0xff from 32 on.
    @ Equal operands take the first colour instead.
    negs    r1, r1
    cmp     r1, #0
    bge     31f
    movs    r3, #4
    movs    r2, #1
    b       36f
31: cmp     r1, #8
    bge     32f
    movs    r3, #12
    movs    r2, #0x81
    b       36f
32: cmp     r1, #24
    bge     33f
    movs    r3, #20
    b       35f
33: cmp     r1, #32
    blt     34f
    movs    r3, #31
    movs    r2, #0xff
    b       36f
34: movs    r3, #26
35: movs    r2, #0x21
36: muls    r3, r2
    str     r3, [sp, #32]
    cmp     r4, r5
    bne     9f
    mov     r0, r9
    str     r0, [sp, #32]
9:
    @ A negative spread mirrors the first column (119 - column).
    mov     r1, r10
    cmp     r1, #0
    bge     44f
    ldr     r0, [sp, #8]
    negs    r0, r0
    movs    r2, #119
    mov     r12, r2
    add     r0, r12
    str     r0, [sp, #8]
44:

    @ First loop: (r4 & 3) + 1 passes, counted in r6, each storing the colour
    @ at the column and row of the work area and stepping the row by r8.
    at      0x08002472
    movs    r6, #3
    ands    r6, r4
    adds    r6, #1
10: ldr     r0, [sp, #8]
    ldr     r1, [sp, #12]
    mov     r10, r1                 @ the row survives the call in r10
    mov     r2, r9
    movs    r3, #0                  @ the grid at the store's literal word
    bl      0x08005d9c
    mov     r1, r10
    add     r1, r8
    cmp     r1, #160
    blt     11f
    movs    r1, #0                  @ past the last row: back to the top
11: str     r1, [sp, #12]
    mov     r0, r9                  @ the next pass draws the negated colour
    negs    r0, r0
    mov     r9, r0
    subs    r6, #1
    bne     10b
    movs    r1, #119                @ the last column

    @ A second operand above 0xc0 ends here.
    at      0x0800249e
    cmp     r5, #0xc0
    bhi     0x080024ee
    @ Second loop's start: the column mirrors the product (119 - product),
    @ the row is row 60 (row 80 for a second operand above 100) plus the
    @ stored spread; it steps along the columns four times as far.
    mov     r0, r8
    lsls    r0, r0, #2
    mov     r8, r0
    ldr     r0, [sp, #24]
    subs    r0, r1, r0
    str     r0, [sp, #16]
    ldr     r1, [sp, #28]
    movs    r2, #60
    cmp     r5, #100
    bls     40f
    movs    r2, #80
40: adds    r1, r1, r2
    str     r1, [sp, #20]
    ldr     r0, [sp, #32]           @ the second colour

    @ A first operand below the second ends here.
    at      0x080024be
    cmp     r4, r5
    blt     0x080024ee
    @ The second colour, negated for equal operands.
    bne     45f
    negs    r0, r0
45: mov     r9, r0

    @ Second loop: two passes, counted in r7 (the grid at 0x06000000, then
    @ the other), stepping the column by r8.
    at      0x080024c8
    movs    r7, #1
20: ldr     r0, [sp, #16]
    ldr     r1, [sp, #20]
    mov     r10, r0                 @ the column survives the call in r10
    mov     r2, r9
    adds    r3, r7, #0              @ grid: 0x06000000 while r7 is 1
    bl      0x08005d9c
    mov     r0, r10
    add     r0, r8
    cmp     r0, #120
    blt     21f
    movs    r0, #0                  @ past the last column: back to the left
21: str     r0, [sp, #16]
    mov     r1, r9                  @ the next pass draws the colour doubled
    lsls    r1, r1, #1
    mov     r9, r1
    subs    r7, #1
    bge     20b

    @ Restore the registers and return.
    at      0x080024ee
    add     sp, #40
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    bx      r0
    at      0x080024fe
    .hword  0x46c0              @ alignment, never executed

    ends_at 0x08002500
