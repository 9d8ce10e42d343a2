@ Straight line: notes the end marker in the flag word of the routine at
@ 0x080144f4 (through this routine's own pool word).

    .include "replica.inc"
    routine fn_08014518_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08014520          @ the flag word
    movs    r2, #2
    str     r2, [r1, #0]
    at      0x0801451e
    bx      lr
    at      0x08014520
    .word   0x02021710              @ flag word (of the routine at 0x080144f4)

    ends_at 0x08014524
