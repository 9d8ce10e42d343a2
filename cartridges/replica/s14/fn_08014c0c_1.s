@ Straight-line set-up of a state block: one halfword read-modify-write and a
@ run of halfword, word and byte stores through the seven pool words; then the
@ step byte (+24) becomes the flags word's (+20) bits that the step halfword
@ (+24) less 5 shares, less 2.

    .include "replica.inc"
    routine fn_08014c0c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r4, 0x08014c40          @ the state block
    ldrh    r0, [r4, #0]
    ldr_lit r1, 0x08014c44          @ the mask
    ands    r0, r1
    ldr_lit r1, 0x08014c48          @ the bits set
    orrs    r0, r1
    strh    r0, [r4, #0]
    ldr_lit r0, 0x08014c4c          @ a word
    str     r0, [r4, #4]
    ldr_lit r0, 0x08014c50          @ a second word
    str     r0, [r4, #8]
    ldr_lit r1, 0x08014c54          @ a halfword
    strh    r1, [r4, #12]
    ldr_lit r2, 0x08014c58          @ a byte
    strb    r2, [r4, #14]

    @ The step byte: the flags still set five steps on, less 2.
    ldr     r1, [r4, #20]           @ the flags word
    ldrh    r2, [r4, #24]           @ the step halfword
    subs    r2, #5                  @ five steps on
    adds    r0, r2, #0
    ands    r0, r1                  @ the flags still set then
    subs    r0, #2
    strb    r0, [r4, #24]
    pop     {r4}
    pop     {r0}
    at      0x08014c3e
    bx      r0
    at      0x08014c40
    .word   0x02021460              @ state block
    .word   0x0000ff0f              @ mask
    .word   0x00000030              @ bits set
    .word   0x12345678              @ a word
    .word   0x00000200              @ a second word
    .word   0x00000a0b              @ a halfword
    .word   0x00000005              @ a byte

    ends_at 0x08014c5c
