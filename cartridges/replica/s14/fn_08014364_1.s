@ Finds the first byte of the pool's 32-byte list that is above r0 (signed;
@ at most 32 looked at, the search entered at its test), then marks the whole
@ list free (0xff) with a loop of 32 passes. r0 = the index found (32 when none).

    .include "replica.inc"
    routine fn_08014364_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r2, 0x0801436c          @ the list
    movs    r3, #0
    at      0x08014368
    b       test
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801436c
    .word   0x02021670              @ list
    at      0x08014370
search:
    adds    r1, r2, r3
    ldrb    r1, [r1, #0]
    cmp     r1, r0
    bgt     found
    adds    r3, #1
test:
    cmp     r3, #32
    bne     search
found:
    adds    r0, r3, #0              @ the index
    movs    r3, #0
    movs    r1, #0
    subs    r1, #1                  @ 0xff: a free byte
clear:
    strb    r1, [r2, #0]
    adds    r2, #1
    adds    r3, #1
    cmp     r3, #31
    bls     clear
    at      0x08014390
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08014394
