@ Sets one of three slots of the pool's table by r2 (0, 1 or 2); each block
@ starts from the table address in the first pool word and stores its pool
@ value there (any other r2 stores nothing).

    .include "replica.inc"
    routine fn_08014264_1
    .p2align 2                      @ literal loads need a word-aligned section
    cmp     r2, #0
    bne     not_0
    ldr_lit r3, 0x0801429c          @ the table
    ldr_lit r1, 0x080142a0          @ slot 0's value
    str     r1, [r3, #0]
not_0:
    cmp     r2, #1
    bne     not_1
    ldr_lit r3, 0x0801429c          @ the table
    ldr_lit r1, 0x080142a4          @ slot 1's value
    str     r1, [r3, #4]
not_1:
    cmp     r2, #2
    bne     not_2
    ldr_lit r3, 0x0801429c          @ the table
    ldr_lit r1, 0x080142a8          @ slot 2's value
    str     r1, [r3, #8]
not_2:

    @ Work on free registers and the frame that leaves the results alone.
    adds    r3, r2, #0
    subs    r3, #6
    cmp     r2, #29
    bne     1f
    adds    r3, r0, #0
1:
    adds    r1, r3, #0
    cmp     r0, #103
    beq     1f
    adds    r1, #1
1:
    subs    r1, #3
    cmp     r1, #125
    adds    r0, r1, #0
    at      0x0801429a
    bx      lr
    at      0x0801429c
    .word   0x020215d0              @ table
    .word   0x00000011              @ slot 0 value
    .word   0x00000022              @ slot 1 value
    .word   0x00000033              @ slot 2 value

    ends_at 0x080142ac
