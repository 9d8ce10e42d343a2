@ Builds the record that fn_080154ac_1 reads (its address in r0) and a second
@ block, from a flag byte, a row of four bytes and a word, then calls it.

    .include "replica.inc"
    routine fn_08009d38_1
    .balign 4                       @ the section is word aligned (literal loads)
    push    {r4, r5, lr}

@ the record: a one, the flag byte, an eight and its size
    ldr_lit r0, 0x08009d84          @ the record
    movs    r1, #1
    strb    r1, [r0, #0]
    movs    r1, #8
    ldr_lit r2, 0x08009d88          @ the flag byte
    ldrb    r3, [r2, #0]
    strb    r3, [r0, #1]
    ldr_lit r4, 0x08009d8c          @ the second block
    strb    r1, [r0, #2]
    movs    r1, #12
    strb    r1, [r0, #3]            @ the record's size
    movs    r1, #11                 @ the second block's mark
    ldr_lit r5, 0x08009d90          @ the row of four bytes

@ the four bytes into the record; the second block gets its mark, two fixed
@ words (48 and 85), the row's last byte raised by 122 and the row's fifth
@ word raised by 300
    ldrb    r3, [r5, #0]
    strb    r3, [r0, #8]
    strb    r1, [r4, #1]
    ldrb    r3, [r5, #1]
    strb    r3, [r0, #9]
    movs    r1, #48
    str     r1, [r4, #12]
    ldrb    r3, [r5, #2]
    strb    r3, [r0, #10]
    movs    r1, #85
    str     r1, [r4, #16]
    ldrb    r3, [r5, #3]
    strb    r3, [r0, #11]
    adds    r3, #122
    str     r3, [r4, #20]
    ldr     r3, [r5, #4]
    adds    r3, #150
    adds    r3, #150
    str     r3, [r4, #8]
    at      0x08009d7a
    bl      0x080154ac              @ r0: the record
    pop     {r4, r5}
    pop     {r0}
    bx      r0
    at      0x08009d84
    .word   0x02014c00              @ the record
    .word   0x02014c20              @ the flag byte
    .word   0x02014c40              @ the second block
    .word   0x02014c60              @ the row of four bytes
    ends_at 0x08009d94
