@ Number to decimal digits. Splits a value into six digit bytes with the
@ division routine at 0x08000218 (reached through the interworking stub at
@ 0x08018e7c), leading zeros left blank, then hands the end of the digits to the
@ routine at 0x080154ac.
@
@ In: r0 the value (only its low 20 bits are shown), r1 a column, r2 a row.
@ The call record is the text record of the digits: +0 the digits' address
@ (the string), +4 the column, +8 the row. The digits for 100000, 10000, 1000, 100 and 10 each
@ take one block: the block runs when the remaining value is above the
@ digit's threshold or a digit has been written already; it divides, stores
@ the quotient as the digit and subtracts quotient x divisor (MUL). The last
@ digit is the remainder. Column 234 shows the leading zeros too. The byte
@ after the digits holds their count (the buffer starts on a 256-byte
@ boundary, so the low byte of the end address is the count), and the call
@ record goes on to 0x080154ac.
@ Out: r0 the caller's return address (popped), r1-r3 scratch; r4-r8 kept.
@ Buffers: this set's scratch at 0x0201c700 (literal pools below).

    .include "replica.inc"
    routine fn_08010910_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}

    @ Record the call, clamp the value, blank the six digits.
    adds    r5, r0, #0              @ r5: the value left to show
    movs    r7, #0                  @ r7: 1 once a digit is written
    ldr_lit r6, 0x0801095c          @ r6: the next digit byte
    mov     r8, r6                  @ r8: the first, for the record at the end
    ldr_lit r3, 0x08010960          @ call record: the digits' text record
    str     r6, [r3, #0]            @ its string: the digits
    str     r1, [r3, #4]            @ r1 (the column) is kept for the test below
    str     r2, [r3, #8]
    ldr_lit r3, 0x08010964          @ value mask
    ands    r5, r3
    movs    r4, #6
    ldr_lit r2, 0x08010968          @ the blank digit code
    movs    r3, #6
    lsls    r4, r2, #8
    ldr_lit r0, 0x0801096c          @ digit count and flags
    str     r3, [r0, #0]
    orrs    r4, r2
    lsls    r3, r4, #16
    orrs    r4, r3                  @ four blanks
    str     r4, [r6, #0]
    strb    r2, [r6, #4]
    strb    r2, [r6, #5]
    str     r4, [r0, #4]            @ blanks, for the caller's display
    adds    r3, r5, #0              @ the value shown
    cmp     r5, #0
    beq     zero
    adds    r3, #1
    str     r3, [r0, #8]            @ the value shown plus one, when not zero
    movs    r3, #0
zero:
    adds    r3, r1, #0              @ the column
    adds    r3, #21
    cmp     r3, #255                @ column above 234: show every digit
    bne     blank_leading
    movs    r7, #1
    b       started

    at      0x0801095c
    .word   0x0201c700              @ digit bytes (6)
    .word   0x0201c710              @ call record (3 words)
    .word   0x000fffff              @ value mask
    .word   10                      @ blank digit code
    .word   0x0201c720              @ digit count and flags (4 words)

    at      0x08010970
blank_leading:
    movs    r7, #0
started:
    str     r7, [r0, #12]
    movs    r3, #0                  @ r3: set to 1 by each division block

    @ 100000s
    ldr_lit r0, 0x08010a3c          @ 99999
    cmp     r5, r0
    bgt     digit5
    cmp     r7, #1
    bne     digit4_test
digit5:
    ldr_lit r4, 0x08010a40          @ 100000
    adds    r0, r5, #0
    adds    r1, r4, #0
    bl      0x08018e7c              @ r0 = r5 / 100000
    strb    r0, [r6, #0]
    muls    r0, r4
    subs    r5, r5, r0
    adds    r6, #1
    movs    r7, #1
    movs    r3, #1
    cmp     r0, #10                 @ (the top digit may exceed 9)

    @ 10000s
    at      0x08010998
digit4_test:
    ldr_lit r0, 0x08010a44          @ 9999
    cmp     r5, r0
    bgt     digit4
    cmp     r7, #1
    bne     digit3_test
digit4:
    ldr_lit r4, 0x08010a48          @ 10000
    adds    r0, r5, #0
    adds    r1, r4, #0
    bl      0x08018e7c              @ r0 = r5 / 10000
    strb    r0, [r6, #0]
    muls    r0, r4
    subs    r5, r5, r0
    adds    r6, #1
    movs    r7, #1
    movs    r3, #1
    strb    r3, [r6, #7]            @ a division ran, noted past the digits

    @ 1000s
    at      0x080109ba
digit3_test:
    ldr_lit r0, 0x08010a4c          @ 999
    cmp     r5, r0
    bgt     digit3
    cmp     r7, #1
    bne     digit2_test
digit3:
    movs    r1, #250
    lsls    r1, r1, #2              @ 1000
    adds    r0, r5, #0
    bl      0x08018e7c              @ r0 = r5 / 1000
    strb    r0, [r6, #0]
    lsls    r1, r0, #10             @ quotient x 1000 = x 1024 - x 16 - x 8
    lsls    r2, r0, #4
    subs    r1, r1, r2
    lsls    r2, r0, #3
    subs    r1, r1, r2
    subs    r5, r5, r1
    adds    r6, #1
    movs    r7, #1
    movs    r3, #1

    @ 100s
    at      0x080109e2
digit2_test:
    cmp     r5, #99
    bgt     digit2
    cmp     r7, #1
    bne     digit1_test
digit2:
    movs    r1, #100
    adds    r0, r5, #0
    movs    r4, #100
    bl      0x08018e7c              @ r0 = r5 / 100
    lsls    r1, r0, #0              @ the quotient, kept in r0 for its store
    muls    r1, r4
    subs    r5, r5, r1
    strb    r0, [r6, #0]
    adds    r6, #1
    movs    r7, #1
    movs    r3, #1

    @ 10s
    at      0x08010a02
digit1_test:
    cmp     r5, #9
    bgt     digit1
    cmp     r7, #1
    bne     units
digit1:
    movs    r1, #10
    adds    r0, r5, #0
    bl      0x08018e7c              @ r0 = r5 / 10
    strb    r0, [r6, #0]
    lsls    r1, r0, #2
    adds    r1, r1, r0
    lsls    r1, r1, #1              @ quotient x 10
    subs    r5, r5, r1
    adds    r6, #1
    movs    r7, #1

    @ The units, then their end goes on to the display routine.
    at      0x08010a20
units:
    strb    r5, [r6, #0]
    adds    r6, #1
    adds    r1, r6, #0              @ the end of the digits: its low byte counts them
    strb    r1, [r6, #0]            @ closes the digits with their count
    mov     r0, r8                  @ the first digit byte ...
    adds    r0, #16                 @ ... and 16 on, the call record, goes on
    at      0x08010a2c
    bl      0x080154ac

    pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r0}
    bx      r0

    at      0x08010a3a
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   99999
    .word   100000
    .word   9999
    .word   10000
    .word   999
    ends_at 0x08010a50
