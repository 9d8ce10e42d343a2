@ Two fill requests on either path: r0 goes to the 4-byte stack slot, and each
@ request writes the slot's address (the fill source), a destination and a
@ control word to the request words, then reads
@ the control word back. r0 = 0 uses the in-span pool, anything else the
@ trailing one. On the second path the slot's address is kept in r12 for the
@ second request, the second destination is the pool's word index times 4,
@ and r0 comes back as the control word read back less the one written (0
@ when the request words keep it).

    .include "replica.inc"
    routine fn_08015e50_1
    .p2align 2                      @ literal loads need a word-aligned section
    sub     sp, #4
    str     r0, [sp, #0]            @ the fill value
    cmp     r0, #0
    bne     other
    ldr_lit r1, 0x08015e80          @ request words
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015e84          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r3, 0x08015e88          @ control word 1
    str     r3, [r1, #8]
    ldr     r3, [r1, #8]
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015e8c          @ destination 2
    str     r3, [r1, #4]
    ldr_lit r3, 0x08015e90          @ control word 2
    str     r3, [r1, #8]
    ldr     r3, [r1, #8]
    ldr_lit r2, 0x08015e94          @ where the request count goes
    movs    r0, #2
    str     r0, [r2, #0]            @ two requests
    at      0x08015e7c
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015e80
    .word   0x02022800              @ the request words
    .word   0x02020cd0              @ destination 1
    .word   0x85000002              @ control word 1
    .word   0x02020cd8              @ destination 2
    .word   0x85000002              @ control word 2
    .word   0x02020cec              @ request count
other:
    ldr_lit r1, 0x08015ec4          @ request words
    mov     r2, sp
    mov     r12, r2                 @ kept for the second request
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015ec8          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r0, 0x08015ed0          @ control word
    str     r0, [r1, #8]
    ldr     r3, [r1, #8]
    mov     r2, r12
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015ecc          @ destination 2, in words
    lsls    r3, r3, #2
    str     r3, [r1, #4]
    str     r0, [r1, #8]
    ldr     r3, [r1, #8]
    subs    r2, r3, r0              @ read back less written
    cmp     r2, #125
    adds    r0, r2, #0
    at      0x08015ebe
done:
    add     sp, #4
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015ec4
    .word   0x02022800              @ the request words
    .word   0x02020ce0              @ destination 1
    .word   0x0080833a              @ destination 2 (0x02020ce8), in words
    .word   0x85000002              @ control word

    ends_at 0x08015ed4
