@ Classifies r0 against the range r1-r2 (signed) and returns a code in r0:
@ 4 inside (the case that no compare picks), 0 below r1, 1 above r2, 2 at r1
@ or above it, 3 at r2 or below it; three of the codes come from pool words.

    .include "replica.inc"
    routine fn_08014614_1
    .p2align 2                      @ literal loads need a word-aligned section
    cmp     r0, r1
    blt     below
    cmp     r0, r2
    bgt     above
    cmp     r1, r0
    bge     at_low
    cmp     r0, r2
    ble     at_high

    @ Inside the range.

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r2, #12
    bgt     1f
    adds    r3, r1, r2
1:
    cmp     r1, #86
    blt     1f
    subs    r2, r3, #7
1:
    cmp     r3, #160
    bne     1f
    adds    r1, r2, #2
1:
    lsrs    r2, r3, #10
    movs    r3, #71
    muls    r1, r2
    asrs    r2, r3, #25
    subs    r3, #7
    movs    r0, #4
    b       out
below:
    movs    r0, #0
    b       out
above:
    ldr_lit r0, 0x0801464c          @ code above
    at      0x0801464a
    b       out
    at      0x0801464c
    .word   0x00000001              @ code above
at_low:

    @ Work on free registers and the frame that leaves the results alone.
    adds    r3, r1, r2
    subs    r1, #6
    mvns    r2, r3
    adds    r3, #1
    ldr_lit r0, 0x0801465c          @ code at the low end
    at      0x0801465a
    b       out
    at      0x0801465c
    .word   0x00000002              @ code at the low end
at_high:
    ldr_lit r0, 0x08014668          @ code at the high end

    @ Work on free registers and the frame that leaves the results alone.
    asrs    r1, r2, #21
    movs    r2, #123
out:
    at      0x08014666
    bx      lr
    at      0x08014668
    .word   0x00000003              @ code at the high end

    ends_at 0x0801466c
