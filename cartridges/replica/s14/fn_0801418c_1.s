@ Searches a four-entry table (4-byte entries, through the pool word) from
@ index (r1 + 1) & 3 for at most four passes; an entry whose first byte is
@ nonzero stops the search when the argument (r0, kept in r5) is 0, 1 or 2 and
@ the entry's byte 1, 2 or 3 respectively lies within that argument's bounds
@ (an LS pair). Returns the index where the search stopped, or the starting
@ index after four passes. Out: r4-r7 kept.

    .include "replica.inc"
    routine fn_0801418c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    adds    r5, r0, #0              @ the argument
    ldr_lit r6, 0x080141e8          @ the table
    movs    r0, #3
    subs    r3, r1, r0              @ r1 - 3, which is r1 + 1 modulo 4
    ands    r3, r0                  @ the first index
    movs    r7, #0
pass:
    lsls    r2, r3, #2
    adds    r2, r6, r2              @ the entry
    ldrb    r0, [r2, #0]
    cmp     r0, #0
    beq     next                    @ an empty entry
    cmp     r5, #0
    bne     not_0
    adds    r1, r2, #0              @ the entry
    ldrb    r1, [r1, #1]            @ its byte for argument 0
    cmp     r1, #4
    bls     not_0                   @ below the bounds
    cmp     r1, #20
    at      0x080141b2
    bls     found
not_0:
    cmp     r5, #1
    bne     not_1
    adds    r1, r2, #0              @ the entry
    ldrb    r1, [r1, #2]            @ its byte for argument 1
    cmp     r1, #9
    bls     not_1                   @ below the bounds
    cmp     r1, #40
    at      0x080141c2
    bls     found
not_1:
    cmp     r5, #2
    bne     not_2
    adds    r1, r2, #0              @ the entry
    ldrb    r1, [r1, #3]            @ its byte for argument 2
    cmp     r1, #1
    bls     not_2                   @ below the bounds
    cmp     r1, #99
    at      0x080141d2
    bls     found
not_2:
next:
    adds    r3, #1
    movs    r0, #3
    ands    r3, r0
    adds    r7, #1
    cmp     r7, #3
    at      0x080141de
    ble     pass
found:
    adds    r0, r3, #0              @ the index
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x080141e6
    bx      r1
    at      0x080141e8
    .word   0x020220a0              @ the table

    ends_at 0x080141ec
