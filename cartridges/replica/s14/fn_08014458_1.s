@ Six passes (r6 = 0-5) over the pool's code table, read from its end: each
@ pass turns its code (stored inverted, so an erased 0xff byte is code 0)
@ into a glyph class with 0x080157a0. A class other than 0 draws four blocks
@ with 0x08015c2c at the pass's column (r7: twice the pass, 0-10): at row 0
@ the glyph table for a looked-up class (1-45), the spare block at the pool's
@ spare word for a class above 45 (those computed for the codes 0x80-0x9f and
@ 0xe0-0xff); then the glyph table at row 8, the table + 64 at the third
@ block's row R and the table + 128 at row 2R (R 6, but 5 in the last
@ column). Class 0 draws nothing while the pool's switch word is 0; with the
@ switch word set it draws the same four blocks, the first from the spare
@ block. Loop values: r6 the pass, r7 the column, r9 the glyph table; r5
@ carries R and then the next block's source, r8 R for the last two blocks,
@ r4 the last block's column. Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08014458_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    ldr_lit r0, 0x080144e8          @ the glyphs
    mov     r9, r0
    movs    r6, #0                  @ pass
    movs    r7, #0                  @ column
pass:
    ldr_lit r0, 0x080144e4          @ the codes' last byte
    subs    r0, r0, r6
    ldrb    r0, [r0, #0]
    negs    r1, r0
    subs    r0, r1, #1              @ the code: 255 - the byte, in the low byte
    at      0x08014472
    bl      0x080157a0              @ its class
    cmp     r0, #0
    bne     draw                    @ a class: its four blocks
    ldr_lit r1, 0x080144ec          @ class 0: the switch word
    ldr     r1, [r1, #0]
    cmp     r1, #0
    bls     next                    @ switched off: none
draw:
    ldr_lit r1, 0x080144f0          @ the spare block
    mov     r3, r9                  @ the glyph
    cmp     r0, #0
    bne     1f
    adds    r3, r1, #0              @ class 0: the first block is the spare
1:
    cmp     r0, #45
    ble     2f
    adds    r3, r1, #0              @ and for a computed class (above 45)
2:
    adds    r0, r3, #0
    movs    r2, #0                  @ row 0
    adds    r1, r7, #0              @ the column
    adds    r4, r1, #0              @ kept for the last block
    movs    r5, #6                  @ the third block's row: 6,
    cmp     r7, #10
    bne     3f
    movs    r5, #5                  @ but 5 in the last column
3:
    at      0x080144a2
    bl      0x08015c2c              @ first block
    movs    r2, #8                  @ the second block's row
    mov     r8, r5                  @ R, kept for the last two blocks
    mov     r5, r9                  @ the glyph
    adds    r0, r5, #0
    adds    r5, #64                 @ from here on r5 is the next block
    adds    r1, r7, #0
    at      0x080144b2
    bl      0x08015c2c              @ second block
    adds    r0, r5, #0              @ the glyph + 64
    adds    r5, #64
    adds    r1, r7, #0
    mov     r2, r8                  @ at row R
    at      0x080144be
    bl      0x08015c2c              @ third block
    adds    r0, r5, #0              @ the glyph + 128
    adds    r1, r4, #0
    mov     r2, r8
    lsls    r2, r2, #1              @ at row 2R
    at      0x080144ca
    bl      0x08015c2c              @ fourth block
next:
    adds    r7, #2
    adds    r6, #1
    cmp     r6, #5
    ble     pass
    pop     {r6, r7}
    mov     r8, r6
    mov     r9, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x080144e0
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080144e4
    .word   0x020216b5              @ the codes' last byte
    .word   0x020216d0              @ glyphs
    .word   0x020216b8              @ switch word
    .word   0x020216bc              @ (spare)

    ends_at 0x080144f4
