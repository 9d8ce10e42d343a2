@ Stores r0, a negative value as 0, and in the word after it the number of
@ steps from it up to 100, both ends counted (101 - value). Out: r0 the value.

    .include "replica.inc"
    routine fn_08014408_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x0801441c          @ the value
    cmp     r0, #0
    bge     keep
    movs    r0, #0
keep:
    str     r0, [r1, #0]
    movs    r2, #100
    subs    r2, r2, r0
    adds    r2, #1                  @ the steps from it to 100, both counted
    str     r2, [r1, #4]
    at      0x0801441a
    bx      lr
    at      0x0801441c
    .word   0x020216a0              @ value

    ends_at 0x08014420
