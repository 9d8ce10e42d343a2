@ Two fill requests on either path (r0 = 0: the in-span pool; otherwise the
@ trailing pool); the zero path joins the other one for the last three
@ instructions of its second request. Out: r0 the last filled word (its
@ destination).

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
    ldr_lit r3, 0x08015fc8          @ destination 2
    lsls    r2, r2, #2
    adds    r2, #1
    at      0x08015fba
    b       shared
    at      0x08015fbc
    .word   0x02022800              @ the request words
    .word   0x02020d20              @ destination 1
    .word   0x85000001              @ control word
    .word   0x02020d28              @ destination 2
other:
    ldr_lit r1, 0x08015ff8          @ request words
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015ffc          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r0, 0x08016000          @ control word
    str     r0, [r1, #8]
    ldr     r2, [r1, #8]
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08016004          @ destination 2
    lsls    r2, r2, #2
    adds    r2, #1
    lsls    r2, r2, #1
    mov     r12, r2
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
    .word   0x85000001              @ control word
    .word   0x02020d38              @ destination 2

    ends_at 0x08016008
