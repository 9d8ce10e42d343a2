@ Flushes the request queue: up to 97 records of three words (source,
@ destination, control), each written to the request words (the disconnected
@ DMA stand-in) with the control word read back, stopping early at a record
@ whose first word is 0. Then the first record's first word and the queue
@ word are cleared. Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08015da8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    ldr_lit r4, 0x08015dd4          @ the first record
    ldr_lit r5, 0x08015ddc          @ the request words
    ldr_lit r0, 0x08015dd8          @ the queue word
    mov     r9, r0
    mov     r8, r4
    movs    r7, #0                  @ records done

    @ Work on free registers that leaves the results alone.
    adds    r2, r3, #0
    add     r3, r9
    movs    r0, #175
    lsls    r1, r2, #19
    add     r2, r9
    at      0x08015dc6
record:
    ldr     r0, [r4, #0]            @ source
    cmp     r0, #0
    beq     flushed
    ldr     r1, [r4, #4]            @ destination

    @ Work on free registers that leaves the results alone.
    adds    r3, r2, #0
    at      0x08015dd0
    b       send
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015dd4
    .word   0x02020860              @ first record
    .word   0x0202085c              @ queue word
    .word   0x010000d4              @ request words (disconnected DMA stand-in)
send:
    str     r0, [r5, #0]
    str     r1, [r5, #4]
    ldr     r2, [r4, #8]            @ control
    str     r2, [r5, #8]
    ldr     r3, [r5, #8]

    @ Work on free registers that leaves the results alone.
    ldr     r0, [r4, #8]
    lsls    r1, r2, #19
    cmp     r2, #49
    ldr     r3, [r4, #8]
    adds    r0, r1, #0
    mov     r1, sp
    cmp     r2, #197
    adds    r3, r0, #0
    ldr     r0, [r4, #4]
    adds    r1, r2, #0
    cmp     r2, #145
    adds    r4, #12
    adds    r7, #1
    cmp     r7, #96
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
