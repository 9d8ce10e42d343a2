@ Table lookups with two masked indices.
@
@ With R = the pool's record and the pool's mask: i = W(R + 4) AND mask and
@ j = W(R + 8) AND mask; T1[i] and T2[i] (word tables from the pool, no bounds
@ test) go to the pool's first two target words, T1[j] and T2[j] to the other
@ two; then three consecutive words are copied from the pool's source to its
@ destination, and last T1[i] and T2[i] are read and written once more.

    .include "replica.inc"
    routine fn_08016264_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6}
    ldr_lit r0, 0x080162d0          @ the record
    ldr_lit r1, 0x080162d4          @ the index mask
    ldr     r2, [r0, #4]
    ands    r2, r1                  @ i
    ldr     r3, [r0, #8]
    ands    r3, r1                  @ j
    lsls    r2, r2, #2
    lsls    r3, r3, #2
    mov     r8, r2                  @ r8 = 4 i
    mov     r9, r3                  @ r9 = 4 j
    ldr_lit r4, 0x080162dc          @ T1
    ldr_lit r5, 0x080162e4          @ T2
    ldr_lit r6, 0x080162d8          @ target of T1[i]
    adds    r0, r4, r2
    ldr     r0, [r0, #0]
    str     r0, [r6, #0]
    ldr_lit r1, 0x080162e0          @ target of T2[i] (the word after T1[i]'s)
    adds    r0, r5, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]
    ldr_lit r1, 0x080162e8          @ target of T1[j]
    mov     r3, r9
    adds    r0, r4, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]
    ldr_lit r1, 0x080162ec          @ target of T2[j]
    adds    r0, r5, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]

    @ Three words from the source to the destination.
    ldr_lit r1, 0x080162f4          @ source
    ldr_lit r2, 0x080162f0          @ destination
    ldr     r0, [r1, #0]
    str     r0, [r2, #0]
    ldr     r0, [r1, #4]
    str     r0, [r2, #4]
    ldr     r0, [r1, #8]
    str     r0, [r2, #8]

    @ T1[i] and T2[i] once more.
    mov     r2, r8
    adds    r0, r4, r2
    ldr     r0, [r0, #0]
    str     r0, [r6, #0]
    adds    r0, r5, r2
    ldr     r0, [r0, #0]
    str     r0, [r6, #4]
    pop     {r2, r3}
    mov     r8, r2
    mov     r9, r3
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x080162ce
    bx      r0
    at      0x080162d0
    .word   0x02020150              @ record: indices at +4 and +8
    .word   0x0000000f              @ index mask: 16 entries
    .word   0x02020160              @ target of T1[i]
    .word   0x02020190              @ T1
    .word   0x02020164              @ target of T2[i]
    .word   0x020201d0              @ T2
    .word   0x02020168              @ target of T1[j]
    .word   0x0202016c              @ target of T2[j]
    .word   0x02020170              @ copy destination (3 words)
    .word   0x02020204              @ copy source (3 words)

    ends_at 0x080162f8
