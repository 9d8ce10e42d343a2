@ Resets a small record: fills its eight-byte table with 0xa5, stores the
@ sum of its first two halfwords as the third, copies the sum's low byte
@ into a run of 23 flag bytes, and clears the record's busy byte last.
@
@ In: nothing (the caller's registers are ignored). Out: r0 the caller's
@ return address (popped), r1-r3 scratch; r4 kept on the stack.
@ Every address comes from this routine's literal pool (this set's scratch).

    .include "replica.inc"
    routine fn_0801238c_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4, lr}
    ldr_lit r0, 0x080123e4          @ byte table
    movs    r2, #0                  @ index
    movs    r3, #1                  @ its step
    ldr_lit r4, 0x080123e8          @ halfword record
    movs    r1, #0xa5               @ the table's fill value
    at      0x08012398
clear_table:                        @ eight bytes, r2 = 0 ... 7
    strb    r1, [r0, #0]
    adds    r0, #1
    adds    r2, r2, r3
    cmp     r2, #7
    bls     clear_table

    @ The record's third halfword becomes the sum of the first two.
    ldrh    r3, [r4, #0]
    ldrh    r2, [r4, #2]
    ldr_lit r1, 0x080123ec          @ flag run
    adds    r3, r3, r2
    strh    r3, [r4, #4]
    at      0x080123ac
    strb    r3, [r1, #0]            @ 23 flag bytes take the sum's low byte
    strb    r3, [r1, #1]
    strb    r3, [r1, #2]
    strb    r3, [r1, #3]
    strb    r3, [r1, #4]
    strb    r3, [r1, #5]
    strb    r3, [r1, #6]
    strb    r3, [r1, #7]
    strb    r3, [r1, #8]
    strb    r3, [r1, #9]
    strb    r3, [r1, #10]
    strb    r3, [r1, #11]
    strb    r3, [r1, #12]
    strb    r3, [r1, #13]
    strb    r3, [r1, #14]
    strb    r3, [r1, #15]
    strb    r3, [r1, #16]
    strb    r3, [r1, #17]
    strb    r3, [r1, #18]
    strb    r3, [r1, #19]
    strb    r3, [r1, #20]
    strb    r3, [r1, #21]
    at      0x080123d8
    strb    r3, [r1, #22]
    movs    r3, #0                  @ the busy byte is cleared last
    strb    r3, [r4, #6]

    at      0x080123de
    pop     {r4}
    pop     {r0}
    bx      r0

    at      0x080123e4
    .word   0x0201c000              @ byte table (8 bytes)
    .word   0x0201c010              @ halfword record (4 halfwords)
    .word   0x0201c020              @ flag run (23 bytes)
    ends_at 0x080123f0
