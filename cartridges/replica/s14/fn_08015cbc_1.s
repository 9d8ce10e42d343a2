@ Counts the non-zero halfwords of a list (the in-span pool word gives its
@ address; the step is a pool value, kept negated), at most 192. On a zero
@ halfword the count is stored at the pool's result address; at the bound
@ nothing is stored.

    .include "replica.inc"
    routine fn_08015cbc_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08015cc4          @ the halfword list
    ldrh    r2, [r1, #0]
    movs    r0, #0                  @ count
    at      0x08015cc2
    b       test
    at      0x08015cc4
    .word   0x02020890              @ halfword list
next:
    adds    r0, #1
    ldr_lit r3, 0x08015ce8          @ the bound (not used)
    lsls    r3, r3, #1
    cmp     r3, #1
    cmp     r0, #191
    at      0x08015cd2
    bgt     done                    @ the bound: no store
    ldr_lit r3, 0x08015ce4          @ the step, negated
    subs    r1, r1, r3
    ldrh    r2, [r1, #0]
    at      0x08015cda
test:
    cmp     r2, #0
    bne     next
    ldr_lit r3, 0x08015cec          @ the result address
    str     r0, [r3, #0]
done:
    at      0x08015ce2
    bx      lr
    at      0x08015ce4
    .word   0xfffffffe              @ step: one halfword up, negated
    .word   0x000000bf              @ the bound, for the record
    .word   0x020208cc              @ result address

    ends_at 0x08015cf0
