@ Runs the handler over a list: r0 & 7 entries of the list block in set 9's
@ scratch area (0x0200c600), each a signed halfword. For every entry that is
@ not zero and, plus four times its number, not above 0x40 (a clamped entry:
@ not above 0x40 itself) it calls the handler pointer (the word at
@ 0x0800284c, named by the literal at 0x08002848) through the register veneer
@ bx r2, with r0 the entry less a bias and r1 its number: the handler is the
@ ARM division routine. Entries at or above the block's limit, and any after
@ the fourth call, are clamped first. Afterwards it calls the handler once
@ more when the last quotient has its low bits set and the list was long.
@ Entry counts of 0 run nothing (the caller in set 10 passes 0); the list's
@ tag then stands for the last quotient, and it never has those low bits.
@ The pass count (the list block's halfword at +8, plus one, as a word at +20)
@ is read through the pass record, a second literal naming the block.
@ Returns with pop {r4, r5, r6}; pop {r0}; bx r0; r4-r6 and sp kept; r1 is 4
@ when the last quotient is 3 but the list too short for the extra call.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_08002778_1

    push    {r4, r5, r6, lr}
    ldr_lit r4, 0x080027c4          @ r4: the list block
    lsls    r6, r0, #29
    lsrs    r6, r6, #29             @ r6: entries to run, 0-7
    movs    r5, #1                  @ r5: the entry number, from 1
    strb    r6, [r4, #0]
    ldr_lit r2, 0x080027c8          @ r2: the list's tag, the last quotient until a call
    movs    r3, #0                  @ r3: no call made yet
    adds    r1, r6, #0
    cmp     r1, #0
    at      0x0800278c
    ble     0x08002822              @ nothing to run
    ldr_lit r1, 0x080027cc          @ the limit
    ldr_lit r0, 0x080027d0          @ the pass record
    ldrh    r2, [r0, #8]
    adds    r2, #1
    str     r2, [r4, #20]           @ the pass count
    strb    r3, [r4, #1]
    movs    r3, #2                  @ the first pass starts at entry 1: index 2
    b       0x080027a2

    @ one entry per pass: r3 = 2 x its number indexes the list
    at      0x0800279e
    adds    r5, #1
    lsls    r3, r5, #1
    ldrsh   r0, [r4, r3]
    str     r0, [r4, #16]           @ the entry as a word
    cmp     r0, #0
    at      0x080027a8
    beq     0x08002816              @ an empty entry: no call
    ldr_lit r1, 0x080027cc          @ the limit again
    cmp     r0, r1
    bge     0x080027d8              @ at or above the limit: clamp it
    lsls    r1, r5, #2
    ldrb    r2, [r4, #1]
    adds    r2, #1
    strb    r2, [r4, #1]            @ one more call
    cmp     r2, #4
    bhi     0x080027d8              @ past the fourth call: clamp
    adds    r1, r1, r0              @ the entry weighted by its number
    ldr_lit r2, 0x080027d4
    cmp     r1, #0x40
    at      0x080027c2
    b       0x080027e0

    at      0x080027c4
    .word   0x0200c600              @ the list block
    .word   0x0000c0de              @ the list's tag
    .word   0x00000030              @ the limit
    .word   0x0200c600              @ the pass record: the list block
    .word   0x00000007              @ the divisor's floor

    @ clamp: the entry becomes the limit less one, halved
    at      0x080027d8
    subs    r0, r1, #1
    lsrs    r0, r0, #1
    movs    r2, #0
    cmp     r0, #0x40

    @ above 0x40 (a clamped entry, or an entry plus four times its number)
    @ nothing is called (on to the next entry); otherwise bias the
    @ entry by the block's halfwords and call the handler with r0 = biased
    @ entry, r1 = divisor
    at      0x080027e0
    bgt     0x0800281e
    adds    r1, r5, #0
    movs    r3, #6
    ldrsh   r2, [r4, r3]
    orrs    r2, r1
    strh    r2, [r4, #10]
    movs    r3, #8
    ldrsh   r3, [r4, r3]
    adds    r1, r1, r3
    ldr_lit r2, 0x08002850
    subs    r0, r0, r2
    movs    r3, #10
    ldrsh   r3, [r4, r3]
    cmp     r3, #0
    bne     0x08002802
    movs    r1, #1                  @ no divisor in the block: divide by 1
    b       0x08002804
    adds    r1, #1
    at      0x08002804
    cmp     r1, #0x1f
    at      0x08002806
    bgt     0x08002816              @ a divisor too large: no call
    movs    r3, #12
    ldrsh   r3, [r4, r3]
    adds    r0, r0, r3
    ldr_lit r2, 0x08002848          @ the handler pointer's address
    ldr     r2, [r2]
    at      0x08002812
    bl      0x08018de8              @ bx r2: the handler

    @ after the call, or instead of it: keep a small quotient, next entry
    at      0x08002816
    adds    r2, r0, #0
    cmp     r2, #3
    bls     0x0800281e
    strh    r2, [r4, #12]
    at      0x0800281e
    cmp     r5, r6
    ble     0x0800279e

    @ a long list whose last quotient has its low bits set calls once more
    at      0x08002822
    movs    r0, #2
    movs    r3, #5
    cmp     r2, #3
    at      0x08002828
    bne     0x08002840
    movs    r1, #3
    adds    r1, #1                  @ r1 out: 4 when the list is too short
    subs    r0, r0, r6
    at      0x08002830
    bgt     0x08002840              @ fewer than three entries
    ldr_lit r0, 0x0800284c
    movs    r1, #7
    adds    r0, #7
    ldr_lit r2, 0x08002848
    ldr     r2, [r2]
    at      0x0800283c
    bl      0x08018de8              @ bx r2: the handler
    at      0x08002840
    pop     {r4, r5, r6}
    pop     {r0}
    bx      r0

    at      0x08002846
    .hword  0x46c0                  @ alignment, never executed
    .word   0x0800284c              @ where the handler pointer is
    .word   0x08000218              @ the handler: the ARM division routine
    .word   0x00000100              @ the bias

    ends_at 0x08002854
