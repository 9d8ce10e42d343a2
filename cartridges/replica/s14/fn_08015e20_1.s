@ Clears a word and waits until it reads non-zero (the game's wait for its
@ frame handler). Here the word is this routine's own pool word in ROM: the
@ store is dropped and the first load already reads non-zero, so the wait ends
@ at once instead of spinning.

    .include "replica.inc"
    routine fn_08015e20_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08015e30          @ the word waited on
    movs    r0, #0
    str     r0, [r1, #0]
wait:
    ldr     r0, [r1, #0]
    cmp     r0, #0
    beq     wait
    at      0x08015e2c
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015e30
    .word   0x08015e30              @ the word waited on: this pool word

    ends_at 0x08015e34
