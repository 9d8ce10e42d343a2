@ Grid store: the low halfword of r2 goes to column r0, row r1 of a grid of
@ 160 rows of 240 bytes, when the column is 0-119 and the row 0-159. The grid
@ is the bitmap at 0x06000000, or the one at the literal word when r3 is 0
@ (ours: the second mode 4 frame, 0x0600a000).

    .include "replica.inc"
    .section .replica.fn_08005d9c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005d9c_1

    push    {r4, r5, lr}
    adds    r4, r0, #0              @ column
    lsls    r2, r2, #16
    lsrs    r2, r2, #16
    movs    r5, #0xc0
    lsls    r5, r5, #19             @ 0x06000000
    cmp     r3, #0
    bne     1f
    ldr_lit r5, 0x08005dd0          @ the other grid
1:  cmp     r4, #0x77
    bhi     2f
    cmp     r1, #0
    blt     2f
    cmp     r1, #0x9f
    bgt     2f
    lsls    r0, r1, #4
    subs    r0, r0, r1
    lsls    r0, r0, #4              @ 240 x row
    lsls    r1, r4, #1
    adds    r1, r1, r5
    adds    r0, r0, r1
    strh    r2, [r0, #0]
    at      0x08005dc8
2:  pop     {r4, r5}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x0600a000              @ grid base used when r3 is 0

    ends_at 0x08005dd4
