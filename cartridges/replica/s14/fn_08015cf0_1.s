@ Calls the routine at 0x08014ae0 unless the word that the pool word points
@ to is greater than 1 (signed).

    .include "replica.inc"
    routine fn_08015cf0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    ldr_lit r0, 0x08015d04          @ the guard word
    ldr     r0, [r0, #0]
    cmp     r0, #1
    at      0x08015cf8
    bgt     done
    at      0x08015cfa
    bl      0x08014ae0
done:
    pop     {r0}
    at      0x08015d00
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015d04
    .word   0x02020830              @ guard word

    ends_at 0x08015d08
