@ Two fill requests on either path: r0 goes to the 4-byte stack slot, and each
@ request writes the slot's address (the fill source), a destination and a
@ control word to the request words, then reads
@ the control word back. r0 = 0 uses the in-span pool, anything else the
@ trailing one. On the second path the slot's address is kept in r12 for the
@ second request, the second destination is the pool's word index times 4,
@ and r0 comes back as the control word read back less the one written (0
@ when the request words keep it).
@ The same code as the routine at 0x08015e50, 0x84 bytes further on, with its
@ own pool words.

    .include "replica.inc"
    routine fn_08015ed4_1
    .p2align 2                      @ literal loads need a word-aligned section
    sub     sp, #4
    str     r0, [sp, #0]            @ the fill value
    cmp     r0, #0
    bne     other
    ldr_lit r1, 0x08015f04          @ request words
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015f08          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r3, 0x08015f0c          @ control word 1
    str     r3, [r1, #8]
    ldr     r3, [r1, #8]
    mov     r2, sp
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015f10          @ destination 2
    str     r3, [r1, #4]
    ldr_lit r3, 0x08015f14          @ control word 2
    str     r3, [r1, #8]
    ldr     r3, [r1, #8]
    ldr_lit r2, 0x08015f18          @ where the request count goes
    movs    r0, #2
    str     r0, [r2, #0]            @ two requests
    at      0x08015f00
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015f04
    .word   0x02022800              @ the request words
    .word   0x02020cf0              @ destination 1
    .word   0x85000002              @ control word 1
    .word   0x02020cf8              @ destination 2
    .word   0x85000002              @ control word 2
    .word   0x02020d0c              @ request count
other:
    ldr_lit r1, 0x08015f48          @ request words
    mov     r2, sp
    mov     r12, r2                 @ kept for the second request
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015f4c          @ destination 1
    str     r3, [r1, #4]
    ldr_lit r0, 0x08015f54          @ control word
    str     r0, [r1, #8]
    ldr     r3, [r1, #8]
    mov     r2, r12
    str     r2, [r1, #0]
    ldr_lit r3, 0x08015f50          @ destination 2, in words
    lsls    r3, r3, #2
    str     r3, [r1, #4]
    str     r0, [r1, #8]
    ldr     r3, [r1, #8]
    subs    r2, r3, r0              @ read back less written
    cmp     r2, #125
    adds    r0, r2, #0
    at      0x08015f42
done:
    add     sp, #4
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015f48
    .word   0x02022800              @ the request words
    .word   0x02020d00              @ destination 1
    .word   0x00808342              @ destination 2 (0x02020d08), in words
    .word   0x85000002              @ control word

    ends_at 0x08015f58
