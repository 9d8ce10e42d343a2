@ Triple update: destination word 0 := source word 0 + ((r2 x A[k]) asr 12),
@ word 1 := source word 1, word 2 := source word 2 + ((r2 x B[k]) asr 12),
@ with k = r3 AND the index mask. r0 and r1 are the source and destination
@ addresses as the caller passes them.

    .include "replica.inc"
    .section .replica.fn_08005dd4_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005dd4_1

    push    {r4, r5, lr}
    ldr_lit r4, 0x08005e08          @ coefficient table A
    ldr_lit r5, 0x08005e0c          @ index mask
    ands    r5, r3
    lsls    r5, r5, #2
    adds    r4, r4, r5
    ldr     r3, [r4, #0]            @ A[k]
    adds    r4, r2, #0
    muls    r4, r3
    asrs    r4, r4, #12
    ldr     r3, [r0, #0]
    adds    r3, r3, r4
    str     r3, [r1, #0]            @ destination word 0
    ldr     r3, [r0, #4]
    str     r3, [r1, #4]            @ destination word 1
    at      0x08005df2
    ldr_lit r3, 0x08005e10          @ coefficient table B
    adds    r5, r5, r3
    ldr     r3, [r5, #0]            @ B[k]
    muls    r2, r3
    asrs    r2, r2, #12
    ldr     r4, [r0, #8]
    adds    r4, r4, r2
    str     r4, [r1, #8]            @ destination word 2
    pop     {r4, r5}
    pop     {r0}
    bx      r0
    .word   0x02010280              @ table A (16 words)
    .word   0x0000000f              @ index mask
    .word   0x020102c0              @ table B (16 words)

    ends_at 0x08005e14
