@ Two word stores: 1 to the first literal word's address, then 0 to the
@ second's.

    .include "replica.inc"
    .section .replica.fn_0800753c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_0800753c_1

    ldr_lit r1, 0x0800754c
    movs    r0, #1
    str     r0, [r1, #0]
    ldr_lit r1, 0x08007550
    movs    r0, #0
    str     r0, [r1, #0]
    bx      lr
    .hword  0                       @ alignment halfword
    .word   0x02013000              @ the word set to 1
    .word   0x02013004              @ the word set to 0

    ends_at 0x08007554
