@ Draws an 8 x 8 block of byte pixels into a halfword-addressed bitmap.
@
@ In: r0 the 64 source bytes (row by row), r1 the column and r2 the row of the
@ block's corner (each 0-15). The bitmap is one of two halves of this routine's
@ window: bit 0 of the pool's frame word picks the half at +0x40 (the pool's
@ offset) or at +0x240 (a constant). A zero source byte is skipped; any other
@ byte replaces one byte of the bitmap through a halfword read-modify-write,
@ the low or the high byte as bit 0 of its address says.

    .include "replica.inc"
    routine fn_08015c2c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    movs    r4, #15
    lsls    r1, r1, #28
    lsrs    r1, r1, #28             @ column 0-15
    ands    r2, r4
    lsls    r2, r2, #4              @ row 0-15, times 16
    adds    r7, r1, r2              @ r7 = the corner's offset
    ldr_lit r6, 0x08015c4c          @ the frame word
    ldr     r3, [r6, #0]
    lsls    r3, r3, #31             @ its bit 0
    cmp     r3, #0
    bne     second
    ldr_lit r5, 0x08015c50          @ offset of the first bitmap
    adds    r5, r6, r5
    at      0x08015c48
    b       base_done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015c4c
    .word   0x020208d0              @ frame word (the window)
    .word   0x00000040              @ offset of the first bitmap
second:
    movs    r5, #144
    lsls    r5, r5, #2              @ 0x240
    adds    r5, r6, r5
base_done:
    adds    r5, r5, r7              @ r5 = the corner
    subs    r5, #16                 @ (one row up: the row loop steps first)
    adds    r1, r0, #0
    adds    r6, r1, #0              @ r6 = the source, by r1
    movs    r4, #0                  @ row

    @ Work on free registers that leaves the results alone.
    lsls    r2, r3, #15
    add     r3, sp
    adds    r1, r2, #0
    mov     r2, sp
    at      0x08015c6c
row:
    adds    r5, #16                 @ r5 = the row's first byte
    movs    r7, #7                  @ columns left
column:
    at      0x08015c70
    ldrb    r0, [r6, #0]
    adds    r6, #1
    cmp     r0, #0
    beq     skip
    movs    r2, #7
    subs    r2, r2, r7
    adds    r1, r5, r2              @ the pixel's byte address
    lsls    r3, r1, #31             @ bit 0 of the address
    cmp     r3, #0
    bne     high_byte
    ldrh    r2, [r1, #0]
    ldr_lit r3, 0x08015c90          @ keeps the high byte
    ands    r2, r3
    orrs    r2, r0
    strh    r2, [r1, #0]
    at      0x08015c8e
    b       skip
    at      0x08015c90
    .word   0x0000ff00              @ keeps the high byte
high_byte:
    subs    r1, #1
    ldrh    r2, [r1, #0]
    movs    r3, #255
    ands    r2, r3                  @ keeps the low byte
    lsls    r0, r0, #8
    orrs    r2, r0
    adds    r0, r2, #0
    adds    r3, r0, #0
    strh    r3, [r1, #0]            @ the halfword, by r0 and r3
    cmp     r0, sp
skip:
    subs    r7, #1
    cmp     r7, #0
    at      0x08015cac
    bge     column
    adds    r4, #1
    cmp     r4, #7
    mov     r12, r4                 @ (the last row drawn)
    at      0x08015cb4
    ble     row
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015cba
    bx      r0

    ends_at 0x08015cbc
