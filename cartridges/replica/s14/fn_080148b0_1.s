@ Save-block step chosen by a state byte (through the first pool word).
@
@ In: r0, r1 the source and destination buffers (kept in r8 and r6); the
@ source starts with a header of words (check, limit bit, busy). State 1 calls
@ 0x080149fc with r0 = the incoming r1, then 0x08014988 with r0 = the incoming
@ r0; state 0 first runs a sequence of tests and stores on the state block
@ (byte size, source, check halfword, flags, the new state) and then makes
@ the same calls, unless the source is still busy: that test sends it to the
@ tail; any other state goes to the tail at once. After the calls the result
@ byte is the step counter's low byte and the entry count goes up. The tail
@ returns r0 OR the result byte (the entry count in the high byte after the
@ calls, 2 when busy, the state otherwise). Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_080148b0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    mov     r8, r0                  @ r8 = the source buffer (the incoming r0)
    adds    r6, r1, #0              @ r6 = the destination buffer (the incoming r1)
    ldr_lit r4, 0x080148c8          @ the state block
    ldrb    r0, [r4, #0]            @ the state
    ldr_lit r5, 0x0801495c          @ the step counter
    cmp     r0, #0
    beq     state_0
    cmp     r0, #1
    at      0x080148c6
    b       calls                   @ there state 1 makes the calls, any other the tail
    at      0x080148c8
    .word   0x02021350              @ state block
state_0:

    @ State 0: the tests and stores that open a save. The block's byte size
    @ is its size word's low half (units) shifted by its unit shift (0-7).
    ldr_lit r0, 0x08014960          @ &the size word
    ldrh    r1, [r0, #0]
    ldr_lit r2, 0x08014964          @ &the unit shift
    ldr     r3, [r2, #0]
    movs    r0, #7
    ands    r3, r0
    lsls    r1, r3                  @ units << shift
    ldr_lit r0, 0x08014968          @ &the byte size
    strh    r1, [r0, #0]

    @ With a source: it is noted, its header (r7; without a source the
    @ block stands in for it) gives the limit bit and the busy word below,
    @ and the check halfword becomes the complement of the header's first word.
    adds    r7, r4, #0
    mov     r1, r8
    cmp     r1, #0
    beq     1f
    mov     r7, r8
    mov     r0, r8
    str     r0, [r4, #4]
    ldr_lit r0, 0x08014970          @ &the check halfword
    mov     r1, r8
    ldr     r2, [r1, #0]
    adds    r3, r2, #0
    negs    r1, r3
    subs    r1, #1
    strh    r1, [r0, #0]
1:
    @ A full block (eight entries with this one) keeps its flags; otherwise
    @ the pending flags are limited to those below the header's limit bit
    @ (its second word: a single bit; the bits below it are that word less 1).
    ldrb    r3, [r4, #1]            @ the entry count
    adds    r2, r3, #0
    adds    r2, #1
    cmp     r2, #8
    bgt     2f
    ldr_lit r3, 0x0801496c          @ &the flags
    ldr     r2, [r3, #0]
    adds    r0, r2, #0
    ldr     r2, [r7, #4]            @ the limit bit
    subs    r1, r2, #1
    ands    r0, r1                  @ the flags below it
    cmp     r0, #0
    beq     2f
    strb    r0, [r3, #0]
2:
    @ State 1 from now on, unless there is no destination.
    movs    r1, #1
    adds    r0, r6, #0
    cmp     r0, #0
    bne     3f
    movs    r1, #0
3:
    strb    r1, [r4, #0]

    @ The source still busy with an earlier copy (the third word of its
    @ header, or of the block without a source): no calls now (the next
    @ step tries again), and the tail returns 2.
    movs    r0, #2
    ldr     r2, [r7, #8]
    adds    r1, r2, #0
    cmp     r1, #0
calls:
    bne     tail                    @ flags: the state test, or the busy test
    ldr     r0, [r5, #0]
    adds    r0, #1
    str     r0, [r5, #0]            @ one more step with calls
    adds    r0, r6, #0              @ the destination
    at      0x08014934
    bl      0x080149fc
    mov     r0, r8                  @ the source
    at      0x0801493a
    bl      0x08014988

    @ After the calls: the result byte is the low byte of the step counter,
    @ and the entry count goes up by one; it goes back in the high byte.
    ldr_lit r3, 0x08014974          @ the state block, as the copy code names it
    ldr     r1, [r5, #0]
    strb    r1, [r3, #2]
    ldrb    r2, [r3, #1]
    adds    r0, r2, #0
    adds    r0, #1
    strb    r0, [r3, #1]
    lsls    r0, r0, #8
    mov     r1, r8
    ldr     r2, [r1, #8]            @ the header's busy word and the word after it,
    str     r2, [r4, #36]           @ as the copy left them, into the block
    ldr     r3, [r1, #12]
    str     r3, [r4, #40]
    at      0x08014958
    b       tail
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801495c
    .word   0x02021364              @ the step counter
    .word   0x02021368              @ the size word (block + 24)
    .word   0x0202136c              @ the unit shift (block + 28)
    .word   0x02021358              @ the byte size (block + 8)
    .word   0x0202135c              @ the flags (block + 12)
    .word   0x02021360              @ the check halfword (block + 16)
    .word   0x02021350              @ the state block
    at      0x08014978
tail:
    ldrb    r1, [r4, #2]
    orrs    r0, r1                  @ the result: the byte in r0 OR the state block's byte 2
    pop     {r7}
    mov     r8, r7
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08014984
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08014988
