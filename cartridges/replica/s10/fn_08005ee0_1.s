@ Word clear: stores 0 into the 256 words from base + 0x3fc down to base,
@ the base being the literal word (our block in this set's scratch area).

    .include "replica.inc"
    .section .replica.fn_08005ee0_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005ee0_1

    ldr_lit r1, 0x08005ef4          @ base of the block
    movs    r2, #0
    movs    r3, #0xff
    lsls    r3, r3, #2
    adds    r0, r1, r3              @ highest word first
    at      0x08005eea
1:  str     r2, [r0, #0]
    subs    r0, #4
    cmp     r0, r1
    bge     1b
    bx      lr
    .word   0x02010800              @ 1 KiB block

    ends_at 0x08005ef8
