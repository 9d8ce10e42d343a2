@ BIOS services and the two memory routines that the compiler may call.
@
@ The runtime offers the services 0x02-0x08, 0x0B and 0x0C; a SWI costs one
@ instruction whatever it does, so the divisions and block fills here are far
@ cheaper than any loop.

    .text
    .thumb
    .align  1

@ Halt until an enabled interrupt is requested.
    .global bios_halt
    .thumb_func
bios_halt:
    swi     0x02
    bx      lr

@ r0 = r0 / r1, truncated toward zero (r1 and r3 are clobbered).
    .global bios_div
    .thumb_func
bios_div:
    swi     0x06
    bx      lr

@ r0 = integer square root of r0.
    .global bios_sqrt
    .thumb_func
bios_sqrt:
    swi     0x08
    bx      lr

@ Copies r2 words (rounded up to a multiple of 8) from r0 to r1.
    .global bios_fast_copy
    .thumb_func
bios_fast_copy:
    swi     0x0c
    bx      lr

@ Fills r2 words (rounded up to a multiple of 8) at r1 with the word at r0.
    .global bios_fast_fill
    .thumb_func
bios_fast_fill:
    mov     r3, #1
    lsl     r3, r3, #24
    orr     r2, r2, r3
    swi     0x0c
    bx      lr

@ memcpy(dst, src, n): byte by byte; only start-up code reaches it.
    .global memcpy
    .thumb_func
memcpy:
    mov     r12, r0
    cmp     r2, #0
    beq     2f
1:  ldrb    r3, [r1]
    strb    r3, [r0]
    add     r0, r0, #1
    add     r1, r1, #1
    sub     r2, r2, #1
    bne     1b
2:  mov     r0, r12
    bx      lr

@ memset(dst, value, n).
    .global memset
    .thumb_func
memset:
    mov     r12, r0
    cmp     r2, #0
    beq     2f
1:  strb    r1, [r0]
    add     r0, r0, #1
    sub     r2, r2, #1
    bne     1b
2:  mov     r0, r12
    bx      lr

@ One row of the plasma: 240 pixels as 60 words, each the byte-wise sum of a
@ column term, two diagonal terms and the row term. No byte ever carries into
@ its neighbour because every sum stays below 128.
@ r0 = destination row, r1 = column words, r2 = first diagonal words,
@ r3 = second diagonal words, [sp] = row term repeated in all four bytes.
    .section .iwram, "ax", %progbits
    .arm
    .align  2
    .global plasma_row
plasma_row:
    push    {r4-r11, lr}
    ldr     lr, [sp, #36]
    mov     r12, #15
1:  ldmia   r1!, {r4-r7}
    ldmia   r2!, {r8-r11}
    add     r4, r4, r8
    add     r5, r5, r9
    add     r6, r6, r10
    add     r7, r7, r11
    ldmia   r3!, {r8-r11}
    add     r4, r4, r8
    add     r5, r5, r9
    add     r6, r6, r10
    add     r7, r7, r11
    add     r4, r4, lr
    add     r5, r5, lr
    add     r6, r6, lr
    add     r7, r7, lr
    stmia   r0!, {r4-r7}
    subs    r12, r12, #1
    bne     1b
    pop     {r4-r11, lr}
    bx      lr

@ One column of the scroller: a glyph column of 8 rows doubled to 16 lines,
@ one halfword (two pixels) wide, with its drop shadow. For each set bit of
@ bits (bit 0 = top row) the shadow's two lines are written first and the
@ text's after them, so a lower text row covers the shadow of the row above.
@ r0 = text halfword, r1 = shadow halfword, r2 = bits,
@ r3 = text colour pair (low half) and shadow colour pair (high half).
    .global scroller_column
scroller_column:
    mov     r12, r3, lsr #16
    .irp    bit, 1, 2, 4, 8, 16, 32, 64, 128
    tst     r2, #\bit
    strneh  r12, [r1]
    strneh  r12, [r1, #240]
    strneh  r3, [r0]
    strneh  r3, [r0, #240]
    add     r0, r0, #480
    add     r1, r1, #480
    .endr
    bx      lr

@ Fills count rows of a polygon, 240 bytes apart from row on: row i takes
@ the pixels whose centres lie in [left[i], right[i]) (16.16 x), clipped to
@ the screen. The odd pixels at either end are merged into their halfwords;
@ the rest goes by halfwords, words and blocks of 16 bytes.
@ r0 = first row, r1 = left, r2 = right, r3 = count, [sp] = colour index.
    .global fill_rows
fill_rows:
    push    {r4-r11, lr}
    ldr     r4, [sp, #36]
    orr     r4, r4, r4, lsl #8
    orr     r4, r4, r4, lsl #16
    mov     r5, r4
    mov     r6, r4
    mov     r7, r4
    mov     lr, #0x7f00
    orr     lr, lr, #0xff
.Lrow:
    subs    r3, r3, #1
    bmi     .Ldone
    ldr     r8, [r1], #4
    ldr     r9, [r2], #4
    add     r8, r8, lr
    add     r9, r9, lr
    movs    r8, r8, asr #16
    movmi   r8, #0
    mov     r9, r9, asr #16
    cmp     r9, #240
    movgt   r9, #240
    cmp     r8, r9
    bge     .Lnext
    add     r10, r0, r8
    add     r11, r0, r9
    tst     r10, #1
    beq     1f
    ldrh    r12, [r10, #-1]
    and     r12, r12, #0xff
    orr     r12, r12, r4, lsl #8
    strh    r12, [r10, #-1]
    add     r10, r10, #1
1:  tst     r11, #1
    beq     2f
    ldrh    r12, [r11, #-1]
    and     r12, r12, #0xff00
    orr     r12, r12, r4, lsr #24
    strh    r12, [r11, #-1]
    sub     r11, r11, #1
2:  cmp     r10, r11
    bge     .Lnext
    tst     r10, #2
    strneh  r4, [r10], #2
    cmp     r10, r11
    bge     .Lnext
    tst     r11, #2
    strneh  r4, [r11, #-2]!
    sub     r12, r11, r10
    subs    r12, r12, #16
    blt     4f
3:  stmia   r10!, {r4-r7}
    subs    r12, r12, #16
    bge     3b
4:  adds    r12, r12, #16
    beq     .Lnext
5:  str     r4, [r10], #4
    subs    r12, r12, #4
    bne     5b
.Lnext:
    add     r0, r0, #240
    b       .Lrow
.Ldone:
    pop     {r4-r11, lr}
    bx      lr
