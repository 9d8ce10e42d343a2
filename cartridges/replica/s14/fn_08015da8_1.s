@ Flushes the request queue: up to 97 records of three words (a source offset
@ from the first record, a destination offset in halfwords from the queue
@ word, the count and mode), each written to the request words as addresses
@ with the control word read back, stopping early at a record whose first
@ word is 0; each pass also looks at the next record's words. Then the first
@ record's first word and the queue word are cleared. Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08015da8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    ldr_lit r4, 0x08015dd4          @ the first record
    ldr_lit r3, 0x08015ddc          @ the request words
    adds    r5, r3, #0
    ldr_lit r0, 0x08015dd8          @ the queue word
    adds    r2, r0, #0
    mov     r9, r2                  @ r9 = the queue word: destinations are offsets from it
    adds    r3, r4, #0
    mov     r8, r3                  @ r8 = the first record: sources are offsets from it
    mov     r6, r8                  @ r6 walks the records, from the first
    movs    r0, #0
    adds    r7, r0, #0              @ records done
    at      0x08015dc6
record:
    ldr     r0, [r6, #0]            @ source offset (0: the end of the queue)
    cmp     r0, #0
    beq     flushed
    ldr     r1, [r6, #4]            @ destination offset, in halfwords
    add     r0, r8
    at      0x08015dd0
    b       send
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015dd4
    .word   0x02020860              @ first record
    .word   0x0202085c              @ queue word
    .word   0x02022800              @ the request words
send:
    lsls    r1, r1, #1
    add     r1, r9
    str     r0, [r5, #0]
    str     r1, [r5, #4]
    ldr     r3, [r6, #8]            @ the count and mode
    adds    r2, r3, #0
    str     r2, [r5, #8]
    ldr     r3, [r5, #8]            @ read back
    ldr     r0, [r6, #12]           @ the next record's three words
    cmp     r0, #0
    ldr     r1, [r6, #16]
    adds    r2, r1, #0
    cmp     r2, #0
    ldr     r3, [r6, #20]
    cmp     r3, #0
    adds    r6, #12
    adds    r7, #1
    adds    r3, r7, #0
    cmp     r3, #96
    at      0x08015e06
    bls     record
flushed:
    movs    r0, #0
    mov     r1, r8
    str     r0, [r1, #0]            @ the queue is empty
    mov     r1, r9
    str     r0, [r1, #0]
    pop     {r6, r7}
    mov     r8, r6
    mov     r9, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015e1c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08015e20
