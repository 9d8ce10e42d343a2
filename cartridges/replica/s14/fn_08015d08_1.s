@ Two DMA-style requests (three words to the request words, each group
@ followed by a read-back of the control word), then the request queue is
@ flushed by 0x08015da8 when the pool's queue word is non-zero (the word is
@ cleared afterwards), and 0x080064a4 is called when the pool's second switch
@ word is zero.

    .include "replica.inc"
    routine fn_08015d08_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r4, 0x08015d4c          @ the request words
    ldr_lit r0, 0x08015d50          @ source
    str     r0, [r4, #0]
    ldr_lit r1, 0x08015d54          @ first destination
    str     r1, [r4, #4]
    ldr_lit r2, 0x08015d58          @ control word
    str     r2, [r4, #8]
    ldr     r3, [r4, #8]
    str     r0, [r4, #0]
    ldr_lit r1, 0x08015d5c          @ second destination
    str     r1, [r4, #4]
    str     r2, [r4, #8]
    ldr     r3, [r4, #8]
    ldr_lit r4, 0x08015d60          @ the queue word
    ldr     r0, [r4, #0]
    cmp     r0, #0
    beq     queue_done

    @ Work on free registers that leaves the results alone.
    adds    r1, r2, #0
    cmp     r2, #125
    at      0x08015d30
    bl      0x08015da8              @ flush the queue
    movs    r0, #0
    str     r0, [r4, #0]
queue_done:
    ldr_lit r0, 0x08015d64          @ the second switch word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     done
    at      0x08015d40
    bl      0x080064a4
done:
    pop     {r4}
    pop     {r0}
    at      0x08015d48
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015d4c
    .word   0x02022800              @ the request words
    .word   0x08015d4c              @ source: this pool
    .word   0x02020840              @ first destination
    .word   0x84000004              @ control word
    .word   0x02020850              @ second destination
    .word   0x0202085c              @ queue word (of the queue at 0x08015da8)
    .word   0x02020858              @ second switch word

    ends_at 0x08015d68
