@ Straight line: returns r0 plus the word at the pool's address.
@ Entered only through `entries`.

    .include "replica.inc"
    routine fn_080147c0_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x080147cc          @ the word
    ldr     r1, [r1, #0]
    adds    r0, r0, r1
    movs    r2, #0
    mov     r12, r2
    at      0x080147ca
    bx      lr
    at      0x080147cc
    .word   0x020218b0              @ word

    ends_at 0x080147d0
