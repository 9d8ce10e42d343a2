@ Compare and clear over two entries: for i = 0 and 1, the word at D + 4i
@ becomes 0 when the word at S + 4i equals r0.

    .include "replica.inc"
    .section .replica.fn_08007510_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08007510_1

    push    {r4, r5, lr}
    adds    r4, r0, #0              @ the value compared
    movs    r5, #0
    ldr_lit r3, 0x08007534          @ D
    ldr_lit r2, 0x08007538          @ S
    movs    r1, #1                  @ pass counter
    at      0x0800751c
1:  ldr     r0, [r2, #0]
    cmp     r0, r4
    bne     2f
    str     r5, [r3, #0]
2:  adds    r3, #4
    adds    r2, #4
    subs    r1, #1
    cmp     r1, #0
    bge     1b
    pop     {r4, r5}
    pop     {r0}
    bx      r0
    .word   0x02013040              @ D (two words)
    .word   0x02013048              @ S (two words)

    ends_at 0x0800753c
