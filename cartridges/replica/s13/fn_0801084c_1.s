@ Event recorder: counts an event id in one of eight slots, keeps a short
@ history, and hands the id on to the routine at 0x080154ac.
@
@ In: r0 the event id. The slot is id & 7: its counter is incremented and
@ the id stored in the slot's table word. While the counter stays within
@ the limit word, the four history bytes are each incremented; past it the
@ counter is reset, the latch byte set once, and the trace bytes are moved
@ up one place by a byte-by-byte scan, doubling as they go. Finally the routine at 0x080154ac is called
@ with the id in r0 (it returns with r4-r10 kept).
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
    mov     r8, r7
    mov     r9, r6
    str     r4, [r7, #0]            @ the slot remembers the id
    ldr     r0, [r0, #0]
    mov     r12, r0
    ldrb    r3, [r6, #1]            @ the counter's high byte, for the trace
    cmp     r1, r0
    at      0x0801087a
    bgt     over_limit

    @ Within the limit: increment the four history bytes, unless the
    @ counter's second byte has reached 4.
    movs    r5, #0                  @ byte index
    mov     r7, r12
    ldr_lit r1, 0x080108a8          @ history bytes
    cmp     r3, #4
    ldr     r6, [r1, #4]
    bge     join
    movs    r3, #4
    adds    r6, #1
    at      0x0801088c
history:
    ldrb    r2, [r1, #0]
    adds    r2, #1
    strb    r2, [r1, #0]
    adds    r1, #1
    adds    r5, #1
    cmp     r5, #4
    blt     history
    b       join

    at      0x0801089c
    .word   0x0201c600              @ slot table
    .word   0x0201c620              @ slot counters
    .word   0x0201c640              @ limit word
    .word   0x0201c644              @ history bytes

    at      0x080108ac
over_limit:                         @ reset the counter, latch once
    movs    r1, #0
    mov     r6, r9
    str     r1, [r6, #0]
    mov     r12, r1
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
trace:                              @ r5 = 0 ... 7 (or once, from 4 on)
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
low_count:
    ldrb    r3, [r6, #2]
    adds    r3, #1
    cmp     r3, #0
    bne     call_on
    strb    r3, [r6, #3]
    movs    r1, #1
    adds    r3, r3, r1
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
