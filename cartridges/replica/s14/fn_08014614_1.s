@ Places r0 against the range r1-r2 (signed, r1 < r2) and returns a code in
@ r0 with a distance in r1:
@   below r1:      the pool's code for below (0), plus 16 unless r0 = r1 - 1;
@                  r1 = r1 - r0
@   above r2:      the pool's code for above (1); r1 = r0 - r2
@   at r1:         2; r1 = 0, r2 = r2 - r0 (the values of the range above r0)
@   at r2:         the pool's code for the high end (3); r1 = 0, r2 = 0
@   inside:        4, or 6 in the exact middle; r1 = the distance to the
@                  nearer end (at most 255), r2 = r2 - r0
@ The four signed compares pick the path; r3 is used.

    .include "replica.inc"
    routine fn_08014614_1
    .p2align 2                      @ literal loads need a word-aligned section
    cmp     r0, r1
    blt     below
    cmp     r0, r2
    bgt     above
    cmp     r1, r0
    bge     at_low
    cmp     r2, r0
    ble     at_high

    @ Inside the range: the distances to both ends.
    subs    r3, r0, r1              @ to the low end
    subs    r2, r2, r0              @ to the high end
    movs    r0, #4
    cmp     r3, r2
    bne     1f
    adds    r0, #2                  @ the middle
1:
    blt     2f                      @ the low end is nearer
    adds    r3, r2, #0              @ the high end is nearer (or as near)
2:
    movs    r1, #255
    cmp     r3, r1
    bgt     3f                      @ farther: 255
    adds    r1, r3, #0
3:
    b       out
at_low:
    subs    r2, r2, r0
    movs    r0, #2
    movs    r1, #0
    b       out
above:
    subs    r1, r0, r2
    ldr_lit r0, 0x0801464c          @ code above
    at      0x0801464a
    b       out
    at      0x0801464c
    .word   0x00000001              @ code above
below:
    subs    r1, r1, r0
    ldr_lit r0, 0x0801465c          @ code below
    cmp     r1, #1
    beq     1f                      @ right below the range
    adds    r0, #16                 @ farther below
1:
    at      0x0801465a
    b       out
    at      0x0801465c
    .word   0x00000000              @ code below
at_high:
    ldr_lit r0, 0x08014668          @ code at the high end
    movs    r1, #0
    movs    r2, #0
out:
    at      0x08014666
    bx      lr
    at      0x08014668
    .word   0x00000003              @ code at the high end

    ends_at 0x0801466c
