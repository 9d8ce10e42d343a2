@ Three nested loops (2 x 2 x 32) over the 64-byte grid around the pool's
@ address (32 bytes below it, 32 from it): each inner pass doubles one grid
@ byte (from the top down) and adds the outer pass to it; then three words
@ above the top from what is there. r8 and r12 keep the outer counts (r8
@ the one that the inner pass adds).
@ Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_08014300_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    ldr_lit r4, 0x08014360          @ the grid
    movs    r5, #0
    mov     r8, r5                  @ r8 = outer pass
outer:
    movs    r6, #0
    mov     r12, r6                 @ r12 = middle pass
middle:
    movs    r3, #0                  @ inner pass
inner:
    subs    r2, r4, r3              @ the grid's bytes from the top down
    ldrb    r0, [r2, #0]
    lsls    r0, r0, #1
    add     r0, r8
    strb    r0, [r2, #0]
    adds    r3, #1
    cmp     r3, #31
    bls     inner
    mov     r6, r12
    adds    r6, #1
    mov     r12, r6
    cmp     r6, #1
    bls     middle
    adds    r5, #1                  @ (r5 holds the outer pass that r8 keeps)
    mov     r8, r5
    cmp     r5, #1
    bls     outer

    @ Above the grid's top byte: at 16 the word there with the low five
    @ bits of the halfword 12 above the top ORed into its top five bits, at
    @ 12 the halfword of that word's top eleven bits (signed), at 20 7 less
    @ the word there; the word at 16 and the new one at 20 are compared back.
    ldr     r0, [r4, #16]           @ the word at 16 as it stands
    movs    r3, #12
    ldrsh   r2, [r4, r3]
    lsls    r2, r2, #27
    orrs    r2, r0
    str     r2, [r4, #16]
    asrs    r3, r2, #21
    strh    r3, [r4, #12]
    ldr     r1, [r4, #20]
    negs    r1, r1
    adds    r1, #7
    str     r1, [r4, #20]
    ldrh    r0, [r4, #16]
    cmp     r0, #49
    ldr     r1, [r4, #20]
    cmp     r1, #197
    pop     {r3}
    mov     r8, r3
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x0801435c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014360
    .word   0x02021650              @ the grid's top: 32 bytes below it, its byte 32 and above

    ends_at 0x08014364
