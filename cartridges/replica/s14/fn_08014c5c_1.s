@ A 128 x 128 pass over a halfword plane: the word at the pool's selector (0-3)
@ picks the plane's base among four pool words (any other value keeps r0 as
@ the caller left it: the plane is only read). For each of 128 rows and 128
@ columns the plane's halfword (row AND 7, column AND 63) is folded into a
@ checksum (twice the checksum, less its bits that the halfword shares, less
@ 16 times the column), whose low half is stored at the head of every row
@ into the pool's result halfword. One call runs about 280,000 instructions.
@ Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08014c5c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    ldr_lit r1, 0x08014ccc          @ the selector
    ldr     r1, [r1, #0]
    cmp     r1, #0
    bne     1f
    ldr_lit r0, 0x08014cd0          @ plane 0
1:
    cmp     r1, #1
    bne     1f
    ldr_lit r0, 0x08014cd4          @ plane 1
1:
    cmp     r1, #2
    bne     1f
    ldr_lit r0, 0x08014cd8          @ plane 2
1:
    cmp     r1, #3
    bne     1f
    ldr_lit r0, 0x08014cdc          @ plane 3
1:
    mov     r8, r0                  @ r8 = the plane
    ldr_lit r7, 0x08014ce0          @ the result table
    movs    r4, #0                  @ row
    movs    r6, #0                  @ checksum

    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, #3
    at      0x08014c8a
row:
    movs    r5, #0                  @ column
    lsls    r0, r4, #29
    lsrs    r0, r0, #22             @ (row AND 7) x 128
    mov     r9, r0                  @ r9 = the row's weight
    adds    r2, r7, #0
    strh    r6, [r2, #0]            @ the checksum so far

    @ Work on free registers and the frame that leaves the results alone.
    mov     r3, r8
    at      0x08014c98
column:
    lsls    r1, r5, #26
    lsrs    r1, r1, #25             @ (column AND 63) x 2: bits 1-6
    mov     r0, r9                  @ the row's weight: bits 7-9
    orrs    r1, r0                  @ the halfword's offset in the plane
    add     r1, r8
    ldrh    r2, [r1, #0]
    adds    r3, r6, #0              @ the checksum so far
    ands    r3, r2                  @ its bits that the halfword shares
    lsls    r6, r6, #1
    subs    r6, r6, r3              @ twice the checksum, less them
    lsls    r3, r5, #4
    subs    r6, r6, r3              @ less 16 times the column
    adds    r5, #1
    movs    r0, #127
    cmp     r5, r0
    mov     r12, r5                 @ (flags kept)
    at      0x08014cb8
    ble     column
    adds    r4, #1
    cmp     r4, #127
    at      0x08014cbe
    ble     row
    pop     {r6, r7}
    mov     r8, r6
    mov     r9, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014cca
    bx      r0
    at      0x08014ccc
    .word   0x02021490              @ selector
    .word   0x020214e0              @ plane 0
    .word   0x02021500              @ plane 1
    .word   0x02021520              @ plane 2
    .word   0x02021540              @ plane 3
    .word   0x02021494              @ result table

    ends_at 0x08014ce4
