@ Copy in chunks through DMA-style request words.
@
@ In: r1 source, r2 destination, r3 byte count (r0 and the caller's stack are
@ not read). While done < count (unsigned): chunk = count - done, or 0x800 when
@ that exceeds the pool's limit; the request words at the pool's address get
@ the source, the destination and 0x84000000 | chunk / 4 (rounded toward zero),
@ and the control word is read back twice; done, source and destination move
@ on by the chunk; while the second read-back has bit 31 set, it is read again.
@ The pool word points at an unmapped address, not at the request words in
@ RAM that the other request routines write: stores there are dropped and
@ loads give 0, so no memory is copied and the wait ends at once. In RAM the
@ control word reads back as stored, with bit 31 set (the 0x84 high byte),
@ and with nothing there to clear that bit the wait would never end.
@ The limit word is all ones: callers hand over whatever r3 holds (a stack
@ address, a previous control word), and with 0x800-byte chunks such a count
@ would take up to two million passes; with no count above the limit every
@ call is a single pass and the 0x800 chunk is never chosen.
@ Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_080160c4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    adds    r4, r1, #0              @ r4 = source
    adds    r5, r2, #0              @ r5 = destination
    mov     r12, r3                 @ r12 = count
    movs    r6, #0                  @ r6 = done
    cmp     r6, r3
    at      0x080160d4
    bcs     exit
    ldr_lit r0, 0x0801612c          @ largest chunk
    mov     r8, r0
    at      0x080160da
chunk:
    mov     r3, r12
    subs    r2, r3, r6
    cmp     r2, r8
    bls     request
    movs    r2, #128
    lsls    r2, r2, #4              @ 0x800
request:
    ldr_lit r1, 0x08016130          @ the request words
    str     r4, [r1, #0]
    str     r5, [r1, #4]
    adds    r0, r2, #0
    cmp     r0, #0
    at      0x080160f0
    bge     quarter
    adds    r0, #3
quarter:
    asrs    r0, r0, #2              @ words, rounded toward zero
    movs    r3, #132
    lsls    r3, r3, #24             @ enable, 32-bit units
    orrs    r0, r3
    str     r0, [r1, #8]
    ldr     r0, [r1, #8]
    ldr     r0, [r1, #8]
    adds    r6, r6, r2
    adds    r4, r4, r2
    adds    r5, r5, r2
    mov     r3, r8                  @ the limit, for the record
    adds    r2, r3, #0
    adds    r3, r2, #0
    cmp     r0, #0
    at      0x08016110
    bge     next
busy:
    ldr     r0, [r1, #8]
    lsrs    r0, r0, #31
    cmp     r0, #0
    at      0x08016118
    bne     busy
next:
    mov     r3, r12
    cmp     r6, r3
    mov     r3, r8                  @ (flags kept for the loop test)
    at      0x08016120
    bcc     chunk
exit:
    pop     {r7}
    mov     r8, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x0801612a
    bx      r0
    at      0x0801612c
    .word   0xffffffff              @ limit: no count exceeds it, so one pass
    .word   0x010000d4              @ request words (disconnected DMA stand-in)

    ends_at 0x08016134
