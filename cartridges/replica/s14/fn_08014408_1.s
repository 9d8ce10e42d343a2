@ Stores r0 at the pool's address, or 0 when r0 is negative (signed); r0
@ comes back as stored.

    .include "replica.inc"
    routine fn_08014408_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x0801441c          @ the value
    cmp     r0, #0
    bge     keep
    movs    r0, #0
keep:
    str     r0, [r1, #0]

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r2, #177
    bne     1f
    asrs    r3, r2, #20
1:
    movs    r2, #51
    at      0x0801441a
    bx      lr
    at      0x0801441c
    .word   0x020216a0              @ value

    ends_at 0x08014420
