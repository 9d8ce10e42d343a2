@ Save-block step chosen by a state byte (through the first pool word).
@
@ In: r0, r1 two buffer addresses (kept in r8 and r6). State 1 calls
@ 0x080149fc with r0 = the incoming r1, then 0x08014988 with r0 = the incoming
@ r0; state 0 first runs a sequence of tests and stores on the state block and
@ then makes the same calls, unless one of its tests sends it to the tail; any
@ other state goes to the tail at once. The tail builds r0 from two bytes of
@ the state block (low | high << 8) and returns it. Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_080148b0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    mov     r8, r0                  @ r8 = the incoming r0
    adds    r6, r1, #0              @ r6 = the incoming r1
    ldr_lit r4, 0x080148c8          @ the state block
    ldrb    r0, [r4, #0]            @ the state
    cmp     r0, #0
    beq     state_0
    cmp     r0, #1
    beq     calls
    at      0x080148c6
    b       tail
    at      0x080148c8
    .word   0x02021350              @ state block
state_0:

    @ State 0: tests and stores on the state block.

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08014960
    ldr     r1, [r0, #0]
    ldr_lit r1, 0x08014964
    ldr     r2, [r1, #0]
    ldr_lit r2, 0x08014968
    ldr     r3, [r2, #0]
    ldr_lit r3, 0x0801496c
    ldr     r0, [r3, #0]
    ldr_lit r0, 0x08014970
    ldr     r1, [r0, #0]
    ldr_lit r1, 0x08014974
    ldr     r2, [r1, #0]
    cmp     r2, #45
    bne     1f
    adds    r3, r0, #0
1:
    cmp     r0, #119
    beq     1f
    adds    r1, r2, #0
1:
    strb    r2, [r4, #12]
    strh    r3, [r4, #16]
    mov     r0, r9
    lsls    r1, r2
    cmp     r2, #141
    adds    r3, r0, #0
    str     r0, [r4, #4]
    strh    r1, [r4, #8]
    mov     r2, r9
    ands    r3, r0
    movs    r0, #163
    adds    r1, r2, #0
    strb    r2, [r4, #12]
    mov     r3, r8
    negs    r0, r1
    adds    r1, #6
    adds    r2, r3, #0
    mov     r3, r11
    ands    r0, r1
    adds    r1, #3
    adds    r2, r3, #0
    subs    r3, #5
    lsls    r0, r1, #4
    subs    r1, r2, #7
    ldrb    r0, [r4, #1]
    cmp     r0, #7
    bgt     tail                    @ a bad count: no calls
    movs    r0, #1
    strb    r0, [r4, #0]            @ state 1 from now on
calls:
    ldr_lit r5, 0x0801495c          @ the call counter
    ldr     r0, [r5, #0]
    adds    r0, #1
    str     r0, [r5, #0]
    adds    r0, r6, #0              @ the incoming r1
    at      0x08014934
    bl      0x080149fc
    mov     r0, r8                  @ the incoming r0
    at      0x0801493a
    bl      0x08014988

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #134
    bne     1f
    adds    r0, r1, #0
1:
    ldr     r1, [r4, #8]
    ldrh    r2, [r4, #12]
    mov     r1, sl
    movs    r0, #119
    adds    r1, r2, #0
    strb    r2, [r4, #12]
    mov     r3, r8
    movs    r0, #67
    ldr     r1, [r4, #8]
    ldrb    r0, [r4, #0]            @ the state
    at      0x08014958
    b       tail
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801495c
    .word   0x02021364              @ call counter
    .word   0x02021368              @ (state word)
    .word   0x0202136c              @ (state word)
    .word   0x02021358              @ (state word)
    .word   0x0202135c              @ (state word)
    .word   0x02021360              @ (state word)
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
