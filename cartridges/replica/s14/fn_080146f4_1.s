@ Fills the pool's 8 x 8 byte grid (two nested loops: 8 x the row into each
@ byte) and its 8-byte row (one loop: the index), both from their last byte
@ down, then clears the save area through 0x080147d0, passing it r1 the
@ row's last byte less 7, r2 the note (the word at the pool's note
@ address) when the caller's r3 is 123 and that address otherwise, r0
@ their difference and r3 3. Out: r4-r6 kept.

    .include "replica.inc"
    routine fn_080146f4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    ldr_lit r4, 0x08014740          @ the grid
    movs    r5, #0                  @ row
row:
    movs    r6, #0                  @ column
column:
    lsls    r0, r5, #3              @ 8 x the row
    subs    r1, r4, r0
    subs    r1, r1, r6              @ from the grid's last byte down
    strb    r0, [r1, #0]
    adds    r6, #1
    cmp     r6, #7
    ble     column
    adds    r5, #1
    cmp     r5, #7
    ble     row
    ldr_lit r4, 0x08014744          @ the row
    movs    r5, #0
fill:
    subs    r1, r4, r5              @ from the row's last byte down
    strb    r5, [r1, #0]
    adds    r5, #1
    cmp     r5, #7
    bls     fill

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #123                @ the caller's r3
    ldr_lit r3, 0x08014748
    bne     1f
    ldr     r2, [r3, #0]            @ the note itself
    b       2f
1:
    adds    r2, r3, #0
2:
    movs    r3, #3
    subs    r0, r1, r2
    at      0x0801472e
    bl      0x080147d0              @ clear the save area
    mov     r0, sp

    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #123
    ldr     r3, [r0, #0]            @ the frame's first word (r4 as saved)
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x0801473c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014740
    .word   0x0202187f              @ the grid's last byte
    .word   0x02021887              @ the row's last byte
    .word   0x02021888              @ (note)

    ends_at 0x0801474c
