@ Event recorder: counts an event id in one of eight slots, keeps a short
@ history, and hands the id on to the routine at 0x080154ac.
@
@ In: r0 the event id. The slot is id & 7: its counter is incremented and
@ the id stored in the slot's table word. While the counter stays within
@ the limit word (and its second byte is below 4), the four history bytes
@ each go up by the new count + 1; past the limit the counter is set to the
@ limit and the latch byte set once. For ids up to 0x40 the trace bytes are
@ moved up one place by a byte-by-byte scan, doubling as they go. The
@ slot's summary word (two words on) gets 8 x id + count; a slot with fewer
@ than 256 events marks the summary's top byte 1 and hands its id on plus
@ 0x80. Finally the routine at 0x080154ac is called with the id in r0 (it
@ returns with r4-r10 kept).
@ Out: r0 the caller's return address (popped), r1-r3, r12 scratch; r4-r9 kept.
@ Tables: this set's scratch at 0x0201c600 (literal pools below).

    .include "replica.inc"
    routine fn_0801084c_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}

    @ The slot's table word and counter.
    ldr_lit r2, 0x0801089c          @ slot table (8 words)
    adds    r4, r0, #0              @ r4: the id, kept to the end
    movs    r5, #7
    ands    r5, r4
    lsls    r5, r5, #2
    ldr_lit r3, 0x080108a0          @ slot counters (8 words)
    adds    r7, r2, r5
    adds    r6, r3, r5
    ldr     r1, [r6, #0]
    adds    r1, #1
    str     r1, [r6, #0]
    ldr_lit r0, 0x080108a4          @ limit word
    mov     r8, r7                  @ the slot, for the summary
    mov     r9, r6                  @ the counter, for the summary
    str     r4, [r7, #0]            @ the slot remembers the id
    ldr     r0, [r0, #0]
    mov     r12, r0                 @ the limit, for the clamp
    ldrb    r6, [r6, #1]            @ the counter's second byte
    cmp     r1, r0
    at      0x0801087a
    bgt     over_limit

    @ Within the limit: unless the counter's second byte has reached 4,
    @ each of the four history bytes goes up by the new count + 1.
    movs    r5, #0                  @ trace index
    cmp     r6, #4
    ldr_lit r1, 0x080108a8          @ history bytes
    mov     r6, r9
    ldr     r7, [r6, #0]            @ the new count
    bge     join
    movs    r3, #0                  @ byte index
    adds    r7, #1
    at      0x0801088c
history:
    ldrb    r2, [r1, #0]
    adds    r2, r2, r7
    strb    r2, [r1, #0]
    adds    r1, #1
    adds    r3, #1
    cmp     r3, #4
    blt     history
    b       join

    at      0x0801089c
    .word   0x0201c600              @ slot table
    .word   0x0201c620              @ slot counters
    .word   0x0201c640              @ limit word
    .word   0x0201c644              @ history bytes

    at      0x080108ac
over_limit:                         @ the count stops at the limit; latch once
    mov     r1, r12
    mov     r6, r9
    str     r1, [r6, #0]
    movs    r5, #0                  @ trace index
    ldr_lit r1, 0x08010908          @ latch byte
    ldrb    r3, [r1, #0]
    cmp     r3, #0
    bne     join
    strb    r4, [r1, #0]
join:
    cmp     r4, #0x40               @ ids above 0x40 skip the trace scan
    bgt     trace_done
    ldr_lit r6, 0x0801090c          @ trace bytes
    at      0x080108c4
trace:                              @ r5 = 0 ... 7
    ldrb    r2, [r6, #0]
    lsls    r2, r2, #1
    strb    r2, [r6, #1]
    adds    r6, #1
    adds    r5, #1
    cmp     r5, #7
    ble     trace
    at      0x080108d2
trace_done:
    mov     r7, r8
    ldr     r1, [r7, #0]
    lsls    r1, r1, #3              @ the id, eight times
    mov     r6, r9
    ldr     r2, [r6, #0]
    adds    r1, r1, r2
    str     r1, [r7, #8]            @ the slot's summary word: 8 x id + count
    ldr     r3, [r7, #4]            @ the next word is replaced by the count
    cmp     r3, #1                  @ unless it is 1 or less
    ble     low_count
    str     r2, [r7, #4]
low_count:                          @ a slot with fewer than 256 events:
    ldrb    r3, [r6, #1]            @ (the count's second byte)
    movs    r1, #1
    cmp     r3, #0
    bne     call_on
    adds    r7, #8                  @ its summary's top byte is marked 1
    adds    r4, #0x80               @ and its id is handed on plus 0x80
    strb    r1, [r7, #3]
call_on:
    adds    r0, r4, #0              @ the id
    at      0x080108f8
    bl      0x080154ac

    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0

    at      0x08010908
    .word   0x0201c650              @ latch byte
    .word   0x0201c658              @ trace bytes (9)
    ends_at 0x08010910
