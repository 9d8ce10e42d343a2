@ Band fill, transparent halfword routine: called by the textured quad setup
@ at 0x08000bf0 (and by its IWRAM copy at 0x030014d0) once per band of rows.
@
@ The halfword routine's fill, except that a texel pair whose two bytes are
@ both zero is not stored: the destination keeps what it held. A pair with
@ one zero byte is stored whole.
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
    routine fn_080010b8_0

    stmdb   sp!, {lr}
    ldr_lit lr, 0x0800120c          @ address of reciprocal_table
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

    @ Edges in halfwords: the left one rounded down, the right one to the
    @ nearest (bit 7 of the high half rounds up); below -68 they wrap by 256.
    mov     r8, r6, lsl #16
    mov     r8, r8, asr #24         @ left
    movs    r10, r6, asr #24        @ right, bit 23 in C
    addcs   r10, r10, #1
    cmn     r8, #68
    addlt   r8, r8, #256
    cmn     r10, #68
    addlt   r10, r10, #256

    @ R = reciprocal_table entry for the width in pixels, 2 (right - left).
    ldr     lr, [sp, #16]
    sub     r11, r10, r8
    mov     r11, r11, lsl #2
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

    @ Left clip: nothing from halfword 120 on; a negative left edge moves the
    @ coordinate on by the clipped part (two pixels per halfword).
    mov     r5, r0                  @ t
    cmp     r8, #120
    bge     .Ladvance
    bcc     .Lclipped               @ 0 <= left
    mul     r3, r1, r8
    sub     r5, r5, r3, lsl #1
    mov     r8, #0
.Lclipped:
    @ Right clip at halfword 120; n = halfwords to fill.
    cmp     r10, #120
    movgt   r10, #120
    subs    r10, r10, r8
    ble     .Ladvance
    add     r8, r4, r8, lsl #1      @ destination

    @ Span: two halfwords per pass, a count test after each store (the
    @ first store's condition holds, the count being above zero). Each texel
    @ pair is read at offset 0 from one register holding its whole address;
    @ the row and half-column bits do not overlap, so the EOR that joins them
    @ is their sum.
.Lspan:
    mov     r3, r5, lsr #24         @ texel row v
    mov     r7, r5, lsl #16
    mov     r7, r7, lsr #25         @ half the texel column: bits 9-15 of t
    eor     r7, r7, r3, lsl #7      @ v above it in bits 7-14
    add     r7, r12, r7, lsl #1     @ texture + 256 v + even texel column
    ldrh    r3, [r7]                @ texel pair
    add     r5, r5, r1, lsl #1      @ t += 2 S
    orrs    r3, r3, r3
    strhne  r3, [r8]                @ only a pair that is not all zero
    add     r8, r8, #2
    subs    r10, r10, #1
    ble     .Ladvance
    mov     r3, r5, lsr #24         @ texel row v
    mov     r7, r5, lsl #16
    mov     r7, r7, lsr #25         @ half the texel column: bits 9-15 of t
    eor     r7, r7, r3, lsl #7      @ v above it in bits 7-14
    add     r7, r12, r7, lsl #1     @ texture + 256 v + even texel column
    ldrh    r3, [r7]                @ texel pair
    add     r5, r5, r1, lsl #1      @ t += 2 S
    orrs    r3, r3, r3
    strhne  r3, [r8]                @ only a pair that is not all zero
    add     r8, r8, #2
    subs    r10, r10, #1
    bgt     .Lspan

    @ Row advance: the span used r1, r3 and r7 as scratch; reload them from the frame.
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
    at      0x08001204
    bx      lr

    @ Literal pool of the textured quad setup at 0x08000bf0; this routine reads
    @ the second word as well.
    .word   s07_draw_buffer         @ address of draw_buffer
    .word   0x02004000              @ address of reciprocal_table
    .word   0x02004800              @ address of current_quad
    .word   0x02004700              @ address of texture_table
    ends_at 0x08001218
