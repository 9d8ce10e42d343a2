@ Element count: zeroes the three range counters, then walks the four
@ 32-byte elements of the element block; each element whose byte 0 is
@ non-zero is counted (the count is returned in r0) and increments the
@ counter of the range that holds its byte 2 (16-21, 22-26, 27-31).

    .include "replica.inc"
    .section .replica.fn_08005c7c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005c7c_1

    push    {r4-r6, lr}
    movs    r4, #0
    ldr_lit r2, 0x08005ce4          @ first range counter
    str     r4, [r2, #0]
    ldr_lit r1, 0x08005ce8          @ second range counter
    str     r4, [r1, #0]
    ldr_lit r0, 0x08005cec          @ third range counter
    str     r4, [r0, #0]
    adds    r6, r2, #0
    adds    r5, r1, #0
    adds    r2, r0, #0
    ldr_lit r3, 0x08005cf0          @ element block
    movs    r1, #3
    at      0x08005c96
1:  ldrb    r0, [r3, #0]            @ byte 0: counted when non-zero
    cmp     r0, #0
    beq     4f
    adds    r4, #1
    ldrb    r0, [r3, #2]            @ range 16-21
    subs    r0, #16
    lsls    r0, r0, #24
    lsrs    r0, r0, #24
    cmp     r0, #5
    bhi     2f
    ldr     r0, [r6, #0]
    adds    r0, #1
    str     r0, [r6, #0]
2:  ldrb    r0, [r3, #2]            @ range 22-26
    subs    r0, #22
    lsls    r0, r0, #24
    lsrs    r0, r0, #24
    cmp     r0, #4
    bhi     3f
    ldr     r0, [r5, #0]
    adds    r0, #1
    str     r0, [r5, #0]
3:  ldrb    r0, [r3, #2]            @ range 27-31
    subs    r0, #27
    lsls    r0, r0, #24
    lsrs    r0, r0, #24
    cmp     r0, #4
    bhi     4f
    ldr     r0, [r2, #0]
    adds    r0, #1
    str     r0, [r2, #0]
    at      0x08005cd4
4:  adds    r3, #32                 @ next element
    subs    r1, #1
    cmp     r1, #0
    bge     1b
    adds    r0, r4, #0              @ the count
    pop     {r4-r6}
    pop     {r1}
    bx      r1
    .word   0x02010000              @ first range counter
    .word   0x02010004              @ second range counter
    .word   0x02010008              @ third range counter
    .word   0x02010040              @ element block (4 x 32 bytes)

    ends_at 0x08005cf4
