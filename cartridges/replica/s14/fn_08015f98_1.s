@ Two fill requests on either path (r0 = 0: the in-span pool; otherwise the
@ trailing pool); the zero path joins the other one for the last three
@ instructions of its second request. Each request writes the slot's address
@ (the fill source), a destination and a control word to the request words
@ and reads the control word back. The second destination is the pool's
@ word index times 4. Zero path: control words 0x85000001, then that plus 1.
@ Other path: both control words are the pool's mode byte shifted to the top
@ byte, plus 1; the slot's address is kept in r12 for the second request.
@ Out: r0 the second destination.

    .include "replica.inc"
    routine fn_08015f98_1
    .p2align 2                      @ literal loads need a word-aligned section
    sub     sp, #4
    str     r0, [sp, #0]            @ the fill value
    cmp     r0, #0
    bne     other
    ldr_lit r1, 0x08015fbc          @ request words
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015fc0          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r0, 0x08015fc4          @ control word
    str     r0, [r1, #8]
    ldr     r2, [r1, #8]
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015fc8          @ destination 2, in words
    lsls    r3, r3, #2
    adds    r0, #1                  @ one word more
    at      0x08015fba
    b       shared
    at      0x08015fbc
    .word   0x02022800              @ the request words
    .word   0x02020d20              @ destination 1
    .word   0x85000001              @ control word
    .word   0x0080834a              @ destination 2 (0x02020d28), in words
other:
    ldr_lit r1, 0x08015ff8          @ request words
    mov     r2, sp
    mov     r12, r2                 @ kept for the second request
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015ffc          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r0, 0x08016000          @ the mode byte
    lsls    r0, r0, #24
    adds    r0, #1                  @ control word: the mode byte, one word
    str     r0, [r1, #8]
    ldr     r2, [r1, #8]
    mov     r2, r12
    str     r2, [r1, #0]
    ldr_lit r3, 0x08016004          @ destination 2, in words
    lsls    r3, r3, #2
    at      0x08015fea
shared:
    str     r3, [r1, #4]
    str     r0, [r1, #8]
    ldr     r2, [r1, #8]
    add     sp, #4
    adds    r0, r3, #0              @ the last filled word
    at      0x08015ff4
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015ff8
    .word   0x02022800              @ the request words
    .word   0x02020d30              @ destination 1
    .word   0x00000085              @ the mode byte
    .word   0x0080834e              @ destination 2 (0x02020d38), in words

    ends_at 0x08016008
