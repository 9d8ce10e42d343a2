@ Opens a transfer session, straight line: clears the control word of the
@ request words (nothing pending) and writes the session word: the start
@ marker in bit 0, the open bit 7 and the slot (r0 AND 3) in bits 8-9.
@ Out: r0 the slot, r1 0 (no buffer chosen yet); r2, r3 used.

    .include "replica.inc"
    routine fn_080144f4_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x08014510          @ the request words
    movs    r2, #0
    str     r2, [r3, #8]            @ control word: nothing pending
    movs    r2, #3
    ands    r2, r0                  @ the slot, 0-3
    adds    r0, r2, #0              @ r0 = the slot
    lsls    r2, r2, #8              @ in bits 8-9
    adds    r2, #128                @ bit 7: a session is open
    adds    r2, #1                  @ bit 0: the start marker
    ldr_lit r1, 0x08014514          @ the session word
    str     r2, [r1, #0]
    movs    r1, #0                  @ no buffer chosen yet
    at      0x0801450c
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014510
    .word   0x02022800              @ the request words
    .word   0x02021710              @ session word

    ends_at 0x08014518
