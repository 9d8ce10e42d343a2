@ Calls the routine at 0x08005f8c with r0, or with 0 when r0 is 0 or the word
@ that the in-span pool word points to is 0; then stores the low halfword of
@ the original r0 at the address in the trailing pool word.

    .include "replica.inc"
    routine fn_08016078_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    adds    r4, r0, #0              @ r4 = the argument
    ldr_lit r1, 0x0801608c          @ the switch word
    ldr     r1, [r1, #0]
    cmp     r1, #0
    beq     zero
    cmp     r4, #0
    beq     zero
    adds    r0, r4, #0
    b       call
    at      0x0801608c
    .word   0x02020090              @ switch word
zero:
    movs    r0, #0
call:
    at      0x08016092
    bl      0x08005f8c
    ldr_lit r1, 0x080160a0          @ where the argument is noted
    strh    r4, [r1, #0]
    pop     {r4}
    pop     {r0}
    at      0x0801609e
    bx      r0
    at      0x080160a0
    .word   0x02020094              @ the noted argument

    ends_at 0x080160a4
