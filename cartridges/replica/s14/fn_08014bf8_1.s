@ Stores the low byte of r0 at the pool's address when that byte is not 0;
@ r0 comes back as its low byte.

    .include "replica.inc"
    routine fn_08014bf8_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08014c08          @ the byte
    lsls    r0, r0, #24
    lsrs    r0, r0, #24
    cmp     r0, #0
    beq     done
    strb    r0, [r1, #0]
done:
    at      0x08014c04
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014c08
    .word   0x02021450              @ the byte

    ends_at 0x08014c0c
