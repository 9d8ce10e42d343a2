@ Six passes (r6 = 0-5): each turns the pass's code (the pool's code table)
@ into a glyph class with 0x080157a0 and, when the pool's switch word is not 0
@ (whatever the class), draws four blocks of the glyph table with
@ 0x08015c2c at the pass's column (rows 0, 8, 4 and 12, but row 10 for the
@ second block in the last column, column 10), the codes taken from the end
@ of their table. Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08014458_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    ldr_lit r7, 0x080144e4          @ the codes
    ldr_lit r0, 0x080144e8          @ the glyphs
    mov     r9, r0
    movs    r6, #0                  @ pass
pass:
    subs    r0, r7, r6
    ldrb    r0, [r0, #0]            @ the code (the table read from its end)

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r0, #27
    ble     1f
    subs    r1, r0, #7
1:
    at      0x08014472
    bl      0x080157a0              @ its class
    mov     r8, r0
    cmp     r0, #0
    bne     draw

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080144f0
    movs    r0, #123
    cmp     r6, #4                  @ pass 4 starts from the spare word
    bne     1f
    adds    r0, r1, #0
1:
    adds    r0, #1
    negs    r2, r0
    adds    r3, r2, #0
    adds    r3, #4
    adds    r1, r3, #0
draw:
    lsls    r4, r6, #1              @ the column
    ldr_lit r1, 0x080144ec          @ the switch word
    ldr     r1, [r1, #0]
    cmp     r1, #0
    bls     next                    @ switched off
    mov     r5, r9                  @ the glyph
    adds    r0, r5, #0
    adds    r1, r4, #0
    movs    r2, #0
    at      0x080144a2
    bl      0x08015c2c              @ one block

    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #8                  @ row 8
    cmp     r4, #10
    bne     1f
    adds    r2, r4, #0              @ but row 10 in the last column
1:
    adds    r0, r5, #0
    adds    r1, r4, #0
    at      0x080144b2
    bl      0x08015c2c              @ one block

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #2
    adds    r0, r5, #0
    adds    r1, r4, #0
    movs    r2, #4
    at      0x080144be
    bl      0x08015c2c              @ one block

    @ Work on free registers and the frame that leaves the results alone.
    adds    r3, r4, #0
    adds    r0, r5, #0
    adds    r1, r3, #0
    movs    r2, #12
    at      0x080144ca
    bl      0x08015c2c              @ one block
next:

    @ Work on free registers and the frame that leaves the results alone.
    adds    r4, #4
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
