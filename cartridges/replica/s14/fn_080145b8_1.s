@ The same outline with r4 only: when the switch word is 0, the group of
@ four values after it from the in-span pool (the fourth in quarters,
@ rounded up); otherwise one block converted with 0x0800a8a0 (16 bytes to
@ 32 bytes on, the stack word written from r0, which holds 32 for it),
@ after which the group's fourth word gets the conversion mark. Both ways
@ end in that store. The routine's one conditional branch is the switch
@ test; the other two compares leave flags that nothing reads.
@ Out: r4 kept.

    .include "replica.inc"
    routine fn_080145b8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    sub     sp, #4
    ldr_lit r4, 0x080145d8          @ the switch word
    ldr     r0, [r4, #0]
    cmp     r0, #0
    bne     convert

    @ The group of values.
    ldr_lit r1, 0x080145dc          @ group value 1
    str     r1, [r4, #4]
    ldr_lit r2, 0x080145e0          @ group value 2
    str     r2, [r4, #8]
    ldr_lit r3, 0x080145e4          @ group value 3
    str     r3, [r4, #12]
    ldr_lit r1, 0x080145e8          @ group value 4
    adds    r1, #3                  @ rounded up
    asrs    r1, r1, #2              @ in quarters
    at      0x080145d6
    b       fourth
    at      0x080145d8
    .word   0x020217a0              @ switch word
    .word   0x020217a4              @ group value 1
    .word   0x020217a8              @ group value 2
    .word   0x020217ac              @ group value 3
    .word   0x00000400              @ group value 4
convert:
    ldr_lit r1, 0x0801460c          @ the block
    adds    r2, r1, #0
    adds    r2, #32
    movs    r3, #16
    movs    r0, #32
    str     r0, [sp, #0]            @ the stack word, from r0
    cmp     r2, #25                 @ flags the call does not read
    at      0x080145fa
    bl      0x0800a8a0
    ldr_lit r1, 0x08014610          @ the conversion mark
    cmp     r1, #49                 @ flags left for no one: the store goes on regardless
fourth:
    str     r1, [r4, #16]           @ the group's fourth word
    add     sp, #4
    pop     {r4}
    pop     {r0}
    at      0x0801460a
    bx      r0
    at      0x0801460c
    .word   0x020217c0              @ block
    .word   0x00000001              @ conversion mark

    ends_at 0x08014614
