@ Straight line: clears the pool's request words' control (the disconnected
@ DMA stand-in) and notes a start marker in the pool's flag word.

    .include "replica.inc"
    routine fn_080144f4_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x08014510          @ the request words
    movs    r2, #0
    str     r2, [r3, #8]
    ldr_lit r1, 0x08014514          @ the flag word
    movs    r2, #1
    str     r2, [r1, #0]

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #88
    beq     1f
    adds    r2, r3, #2
1:
    lsrs    r3, r2, #9
    movs    r2, #199
    orrs    r3, r2
    at      0x0801450c
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014510
    .word   0x010000d4              @ request words (disconnected DMA stand-in)
    .word   0x02021710              @ flag word

    ends_at 0x08014518
