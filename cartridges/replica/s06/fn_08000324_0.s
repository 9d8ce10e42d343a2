@ Flat triangle routine, called twice by the flat quad routine at 0x080002cc
@ (and copied with it into internal work RAM at 0x03005008 and 0x03001b88).
@
@ Fills one triangle in one colour into the bitmap whose base the word
@ `draw_buffer` holds: 160 rows of 240 bytes, written as halfwords (pixel
@ pairs), positions 0-119 of rows 0-159.
@
@   in:  r6, r7 = x, y of vertex a; r8, r9 = vertex b; r10, r11 = vertex c
@        r3 = colour (its low 16 bits are stored); sp: the word below is free
@   out: r3, sp and lr unchanged; r0-r2, r4-r12 and the flags changed
@
@ x is doubled on entry. Edge positions are x * 65536 (16 fraction bits, in
@ halfwords); an edge step is 2 * dx * entry(dy) of `reciprocal_table`, whose
@ entry n stands for 1/n with 15 fraction bits. The row number lives in the
@ one stack word below sp: each row pops it and pushes the next one.
@
@ Registers in the row loops: r0 row address, r1 left position, r2 right
@ position, r3 colour, r4 left step, r5 right step, r11 rows left, r6-r8
@ scratch. In the first run of the middle-vertex case r12 counts the rows,
@ r11 holds the rows of the second run, r9 the upper and r10 the lower short
@ step.

    .include "replica.inc"
    routine fn_08000324_0

    @ Double the three x values.
    mov     r6, r6, lsl #1
    mov     r8, r8, lsl #1
    mov     r10, r10, lsl #1

    @ Sort by y: V0, V1, V2 with y0 <= y1 <= y2; vertices of equal y keep
    @ their order. (i) a and b exchange when ya > yb.
    cmp     r7, r9
    ble     .Lsort_ii
    eor     r6, r6, r8
    eor     r8, r8, r6
    eor     r6, r6, r8
    eor     r7, r7, r9
    eor     r9, r9, r7
    eor     r7, r7, r9
.Lsort_ii:
    @ (ii) When now ya > yc the order becomes c, a, b: a and c exchange, and
    @ then b and c.
    cmp     r7, r11
    ble     .Lsort_iii
    eor     r6, r6, r10
    eor     r10, r10, r6
    eor     r6, r6, r10
    eor     r7, r7, r11
    eor     r11, r11, r7
    eor     r7, r7, r11
    b       .Lswap_bc
.Lsort_iii:
    @ (iii) Otherwise b and c exchange when yb > yc.
    cmp     r9, r11
    ble     .Lsorted
.Lswap_bc:
    eor     r8, r8, r10
    eor     r10, r10, r8
    eor     r8, r8, r10
    eor     r9, r9, r11
    eor     r11, r11, r9
    eor     r9, r9, r11
.Lsorted:
    @ V0 = (r6, r7), V1 = (r8, r9), V2 = (r10, r11).
    str     r7, [sp, #-4]           @ the top row, below sp
    ldr_lit r0, 0x080005cc          @ address of draw_buffer
    ldr     r0, [r0]
    rsb     r12, r7, r7, lsl #4     @ 15 * y0
    add     r0, r0, r12, lsl #4     @ row address: base + 240 * y0
    ldr_lit r12, 0x080005d0         @ address of reciprocal_table
    sub     r4, r11, r7             @ H = y2 - y0
    add     r11, r4, #1             @ rows y0 ... y2
    mov     r4, r4, lsl #1          @ 2 H
    ldrh    r2, [r12, r4]           @ e = entry H
    subs    r5, r9, r7              @ h1 = y1 - y0
    bne     .Lnot_flat_top
    cmp     r4, #0
    beq     .Lreturn                @ all three y equal: nothing to fill

    @ Flat top (y0 = y1 < y2): the smaller x of V0, V1 is the left edge.
    cmp     r6, r8
    eorgt   r6, r6, r8
    eorgt   r8, r8, r6
    eorgt   r6, r6, r8
    sub     r9, r10, r6
    mul     r4, r9, r2              @ left step = 2 (x2 - x0) e
    sub     r9, r10, r8
    mul     r5, r9, r2              @ right step = 2 (x2 - x1) e
    mov     r1, r6, lsl #15
    mov     r2, r8, lsl #15
    b       .Lflat_run

    @ Middle vertex (y0 < y1 < y2): a long edge V0-V2 on one side, the
    @ upper short edge V0-V1 and then the lower one V1-V2 on the other.
.Lmiddle:
    sub     r9, r4, r5, lsl #1      @ 2 h2 (h2 = y2 - y1)
    sub     r4, r10, r6
    mul     r4, r2, r4              @ long step, entry H
    ldrh    r9, [r12, r9]           @ entry h2
    mov     r2, r5, lsl #1
    ldrh    r2, [r12, r2]           @ entry h1
    mov     r12, r5                 @ first run: rows y0 ... y1 - 1
    sub     r11, r11, r5            @ second run: rows y1 ... y2
    sub     r10, r10, r8
    mul     r10, r9, r10            @ lower short step
    sub     r8, r8, r6
    mul     r9, r8, r2              @ upper short step
    mov     r2, r1
    @ The short edge is the left one when its step is the smaller (signed:
    @ C takes the sign of upper - long); otherwise the long one is.
    mov     r5, r9
    sub     r8, r9, r4
    cmp     r8, #0x80000000         @ C = sign of upper - long
    movcs   r5, r4
    movcs   r4, r9

    @ Row loop of the first run: as above, then on to the edge switch.
    str     r7, [sp, #-4]!
.Lrow_b:
    ldr     r7, [sp], #4
    cmp     r7, #160
    bge     .Lswitch
    add     r6, r7, #1
    str     r6, [sp, #-4]!
    bcs     .Ladvance_b
    mov     r6, r1, asr #16
    movs    r8, r2, asr #16
    addcs   r8, r8, #1
    cmp     r6, #120
    bge     .Ladvance_b
    cmp     r6, #0
    movlt   r6, #0
    cmp     r8, #120
    movgt   r8, #120
    subs    r7, r8, r6
    ble     .Ladvance_b
    add     r6, r0, r6, lsl #1
.Lspan_b:
    strhne  r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_b
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_b
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_b
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    bgt     .Lspan_b
.Ladvance_b:
    add     r0, r0, #240
    add     r1, r1, r4
    add     r2, r2, r5
    subs    r12, r12, #1
    bgt     .Lrow_b
    ldr     r7, [sp], #4            @ the next row number (y1, or 160 or more)

    @ Edge switch at V1: the short edge goes on along V1-V2 from where it
    @ stopped. With equal upper steps it is the left (long) edge.
.Lswitch:
    cmp     r9, r4
    movle   r4, r10
    movgt   r5, r10
    b       .Lflat_run

.Lnot_flat_top:
    mov     r1, r6, lsl #15         @ both edges start at x0
    cmp     r4, r5, lsl #1
    bne     .Lmiddle

    @ Flat bottom (y0 < y1 = y2): the smaller x of V1, V2 takes the left
    @ edge.
    cmp     r8, r10
    eorgt   r8, r8, r10
    eorgt   r10, r10, r8
    eorgt   r8, r8, r10
    sub     r9, r8, r6
    mul     r4, r9, r2              @ left step = 2 (x1 - x0) e
    sub     r9, r10, r6
    mul     r5, r9, r2              @ right step = 2 (x2 - x0) e
    mov     r2, r1

    @ Row loop: r11 rows from the row number in r7, then return.
.Lflat_run:
    str     r7, [sp, #-4]!          @ push the row number
.Lrow_a:
    ldr     r7, [sp], #4            @ pop it: n
    cmp     r7, #160
    bge     .Lreturn                @ row 160 or more: stop
    add     r6, r7, #1
    str     r6, [sp, #-4]!          @ push n + 1
    bcs     .Ladvance_a             @ n negative (unsigned 160 or more): skip
    mov     r6, r1, asr #16         @ L = floor(left)
    movs    r8, r2, asr #16         @ R = floor(right), bit 15 in C
    addcs   r8, r8, #1              @ halves round up
    cmp     r6, #120
    bge     .Ladvance_a
    cmp     r6, #0
    movlt   r6, #0
    cmp     r8, #120
    movgt   r8, #120
    subs    r7, r8, r6              @ w = R - L
    ble     .Ladvance_a
    add     r6, r0, r6, lsl #1      @ first halfword of the run
.Lspan_a:
    @ Four groups of at most two stores; w counts down by 2 per group.
    strhne  r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_a
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_a
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    ble     .Ladvance_a
    strh    r3, [r6], #2
    subs    r7, r7, #2
    strhge  r3, [r6], #2
    bgt     .Lspan_a
.Ladvance_a:
    add     r0, r0, #240
    add     r1, r1, r4
    add     r2, r2, r5
    subs    r11, r11, #1
    bgt     .Lrow_a
    ldr     r7, [sp], #4            @ the word keeps y2 + 1
.Lreturn:
    at      0x080005c8
    bx      lr

    @ Literal pool. The third word belongs to the flat quad routine at
    @ 0x080002cc, which reads it twice.
    .word   s07_draw_buffer         @ address of draw_buffer
    .word   0x02004000              @ address of reciprocal_table
    .word   0x02004800              @ address of current_quad (flat quad routine)
    ends_at 0x080005d8
