@ Band fill, byte routine: called by the textured quad setup at 0x08001218
@ (and by its IWRAM copy at 0x03002e60) once per band of rows.
@
@ Fills each row of the band pixel by pixel: edges are in pixels (7 fraction
@ bits), the span runs from the left to the right edge, both included, and
@ the pixels at an odd left end and an odd right end are written by reading
@ their halfword and storing it back with the other pixel kept.
@
@   in:  r0 = left texture coordinate (u in bits 0-15, v in bits 16-31, each
@        8.8), r1 = its step per row; r2, r3 = the right ones; r4 = address
@        of the first row; r5 = its row number (signed); r6 = the edge pair
@        (left in bits 0-15, right in bits 16-31, signed 8.8); r7, r8 = the
@        left and right edge steps per row; r11 = rows in the band; r12 =
@        the texture's address
@   out: r0, r2, r4, r5, r6 advanced once per processed row (a row of 160 or
@        more ends the band before it is processed); r7 = the packed edge
@        step; r9 = rows not processed; r1, r3, r12, sp, lr as at entry
@
@ Frame (six words, from sp up): r1, r3, the packed edge step, the current
@ row number, the `reciprocal_table` address, the return address.

    .include "replica.inc"
    routine fn_080016e0_0

    stmdb   sp!, {lr}
    ldr_lit lr, 0x080018a8          @ address of reciprocal_table
    stmdb   sp!, {r5, lr}
    mov     r9, r11                 @ rows to go
    add     r7, r7, r8, lsl #16     @ packed edge step
    stmdb   sp!, {r1, r3, r7}

    @ Row start: a row of 160 or more ends the band; a negative row (160 or
    @ more unsigned) is passed over.
.Lrow:
    ldr     r5, [sp, #12]
    cmp     r5, #160
    bge     .Lexit
    add     r8, r5, #1
    str     r8, [sp, #12]
    bcs     .Ladvance

    @ Edges in pixels, both rounded down; below -136 they wrap by 512.
    mov     r8, r6, lsl #16
    mov     r8, r8, asr #23         @ left
    mov     r10, r6, asr #23        @ right
    cmn     r8, #136
    addlt   r8, r8, #512
    cmn     r10, #136
    addlt   r10, r10, #512

    @ R = reciprocal_table entry for the width in pixels, right - left.
    ldr     lr, [sp, #16]
    sub     r11, r10, r8
    mov     r11, r11, lsl #1
    ldrh    r11, [lr, r11]

    @ Texture step per pixel: S = su + (sv << 16), su = (du R + 0x40) >> 7
    @ and sv = (dv R + 0x40) >> 7 from the integer u and v differences.
    mov     r5, r2, lsl #16
    mov     r5, r5, lsr #24
    mov     lr, r0, lsl #16
    sub     r5, r5, lr, lsr #24     @ du
    mov     r3, r2, lsr #24
    sub     r3, r3, r0, lsr #24     @ dv
    mul     r1, r5, r11
    add     r1, r1, #0x40
    mov     r1, r1, asr #7          @ su
    mul     lr, r3, r11
    add     lr, lr, #0x40
    mov     lr, lr, asr #7          @ sv
    add     r1, r1, lr, lsl #16     @ S

    @ Left clip: nothing from pixel 240 on; a negative left edge moves the
    @ coordinate on by the clipped part.
    mov     r5, r0                  @ t
    cmp     r8, #240
    bge     .Ladvance
    bcc     .Lclipped               @ 0 <= left
    mul     r3, r1, r8
    sub     r5, r5, r3
    mov     r8, #0
.Lclipped:
    @ The span includes the right edge's pixel; right clip at 240; n =
    @ pixels to fill.
    add     r10, r10, #1
    cmp     r10, #240
    movgt   r10, #240
    subs    r10, r10, r8
    ble     .Ladvance
    add     r8, r4, r8              @ destination

    @ Odd left end: the texel at t goes into the high byte of the halfword
    @ below, whose low byte (the pixel left of the span) is kept.
    tst     r8, #1
    beq     .Leven
    ldrh    r11, [r8, #-1]!
    mov     r3, r5, lsr #24
    mov     lr, r5, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r3, [lr, r3, lsl #8]
    and     r11, r11, #0xff
    orr     r11, r11, r3, lsl #8
    strh    r11, [r8], #2
    sub     r10, r10, #1
    add     r5, r5, r1
.Leven:
    @ Odd right end: the last pixel is the low byte of the halfword at
    @ destination + 2 p (p = n / 2); it takes the right edge's texel (at r2),
    @ the high byte is kept.
    movs    r7, r10, lsr #1         @ p, odd n in C
    bcc     .Lpairs
    add     r3, r8, r7, lsl #1
    ldrh    r11, [r3]
    mov     r10, r2, lsr #24
    mov     lr, r2, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r10, [lr, r10, lsl #8]
    mov     r11, r11, lsr #8
    orr     r11, r10, r11, lsl #8   @ texel under the kept high byte
    strh    r11, [r3]
.Lpairs:
    @ Pairs: two texels per halfword, two halfwords per pass.
    cmp     r7, #0
    ble     .Ladvance
.Lspan:
    mov     r3, r5, lsr #24
    mov     lr, r5, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r3, [lr, r3, lsl #8]
    add     r5, r5, r1
    mov     r11, r5, lsr #24
    mov     lr, r5, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r11, [lr, r11, lsl #8]
    add     r5, r5, r1
    orr     r3, r3, r11, lsl #8
    strhne  r3, [r8], #2
    subs    r7, r7, #1
    ble     .Ladvance
    mov     r3, r5, lsr #24
    mov     lr, r5, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r3, [lr, r3, lsl #8]
    add     r5, r5, r1
    mov     r11, r5, lsr #24
    mov     lr, r5, lsl #16
    add     lr, r12, lr, lsr #24
    ldrb    r11, [lr, r11, lsl #8]
    add     r5, r5, r1
    orr     r3, r3, r11, lsl #8
    strh    r3, [r8], #2
    subs    r7, r7, #1
    bgt     .Lspan

    @ Row advance: the span used r1, r3 and r7; reload them from the frame.
.Ladvance:
    ldmia   sp, {r1, r3, r7}
    add     r4, r4, #240
    add     r6, r6, r7
    add     r0, r0, r1
    add     r2, r2, r3
    subs    r9, r9, #1
    bgt     .Lrow
.Lexit:
    ldmia   sp!, {r1, r3, r7}
    ldmia   sp!, {r5, lr}           @ the current row, the table address
    ldmia   sp!, {lr}
    at      0x080018a0
    bx      lr

    @ Literal pool of the textured quad setup at 0x08001218; this routine reads
    @ the second word as well.
    .word   s07_draw_buffer         @ address of draw_buffer
    .word   0x02004000              @ address of reciprocal_table
    .word   0x02004800              @ address of current_quad
    .word   0x02004700              @ address of texture_table
    ends_at 0x080018b4
