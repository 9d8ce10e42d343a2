@ Mode word update: the signed halfword at the base + 0x20 is the mode; mode 1 or
@ less, and each of modes 2 to 5, set the output word to the base's first word
@ times 4 plus a constant of its own. The later tests compare the mode read
@ again into r2, which the blocks leave alone (they work in r0 and r1), so
@ only the mode's own block applies. Mode 6 or more leaves the output alone.
@ Writes r0-r3 only.

    .include "replica.inc"
    routine fn_0800a62c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ the base and the mode halfword (its offset 0x20 formed as 16 << 1); the
@ 0 put in r2 is not read (the set-up's forms hold one constant more than the
@ load needs; the later tests read the mode into r2 again)
    ldr_lit r3, 0x0800a684          @ the base
    movs    r2, #16
    lsls    r1, r2, #1
    ldrsh   r0, [r3, r1]            @ the mode
    movs    r2, #0
    at      0x0800a636
    cmp     r0, #1
    bgt     .Lmode2

@ mode 1 or less
    ldr_lit r1, 0x0800a688          @ the output word
    ldr     r0, [r3, #0]            @ the base's first word
    lsls    r0, r0, #2
    adds    r0, #17
    str     r0, [r1, #0]
    at      0x0800a644
.Lmode2:

@ the mode again, for the other tests
    movs    r1, #0x20
    ldrsh   r2, [r3, r1]
    cmp     r2, #2
    bne     .Lmode3

@ mode 2
    ldr_lit r1, 0x0800a688          @ the output word
    ldr     r0, [r3, #0]            @ the base's first word
    lsls    r0, r0, #2
    adds    r0, #34
    str     r0, [r1, #0]
.Lmode3:
    cmp     r2, #3
    bne     .Lmode4

@ mode 3
    ldr_lit r1, 0x0800a688          @ the output word
    ldr     r0, [r3, #0]            @ the base's first word
    lsls    r0, r0, #2
    adds    r0, #51
    str     r0, [r1, #0]
.Lmode4:
    cmp     r2, #4
    bne     .Lmode5

@ mode 4
    ldr_lit r1, 0x0800a688          @ the output word
    ldr     r0, [r3, #0]            @ the base's first word
    lsls    r0, r0, #2
    adds    r0, #68
    str     r0, [r1, #0]
.Lmode5:
    cmp     r2, #5
    bne     .Ldone

@ mode 5
    ldr_lit r1, 0x0800a688          @ the output word
    ldr     r0, [r3, #0]            @ the base's first word
    lsls    r0, r0, #2
    adds    r0, #85
    str     r0, [r1, #0]
    at      0x0800a680
.Ldone:
    bx      lr
    .hword  0x0000                  @ alignment
    .word   0x02015200              @ the base
    .word   0x02015240              @ the output word
    ends_at 0x0800a68c
