@ The sibling of the routine at 0x08014ff4 without stack words: r0 is kept in
@ r9. Loop 1 (8 passes, three forward BGE skips) has the same two skip tests;
@ loop 2 (8 passes, three forward BLE skips) is skipped when r9 plus the
@ pool's offset exceeds 127 (unsigned). Each pass stores halfwords into the
@ pool's table (loop 1 at +0, loop 2 at +64). Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08015128_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    mov     r9, r0                  @ r9 = the position
    cmp     r0, #127
    at      0x08015136
    bgt     loop1_done
    movs    r1, #3
    ands    r1, r0
    mov     r8, r0
    cmp     r1, #0
    at      0x08015140
    bne     loop1_done
    ldr_lit r5, 0x080151f8          @ the tables
    movs    r4, #7                  @ passes left
    movs    r6, #0
    mov     r10, r6
    mov     r12, r4
    movs    r7, #0
    at      0x0801514e
loop1:

    @ One pass: values from the pass number, the position and the high
    @ registers, each limited by a forward skip, stored as halfwords.
    cmp     r2, #49
    adds    r3, r0, #0
    mov     r0, r10
    ands    r3, r2
    cmp     r2, #197
    adds    r3, r0, #0
    cmp     r1, r6
    bge     1f
    adds    r1, r6, #0
1:
    mov     r0, r9
    ands    r1, r2
    cmp     r2, #145
    adds    r3, r0, #0
    mov     r0, sp
    negs    r1, r3
    cmp     r2, r6
    bge     1f
    adds    r2, r6, #0
1:
    cmp     r2, #93
    subs    r3, r0, r1
    mov     r0, r10
    ands    r1, r3
    cmp     r2, #41
    lsls    r3, r0, #8
    cmp     r3, r6
    bge     1f
    adds    r3, r6, #0
1:
    mov     r0, r9
    ands    r1, r2
    cmp     r2, #189
    adds    r3, r0, #0
    mov     r0, sp
    adds    r1, #7
    lsls    r2, r3, #12
    subs    r3, #2
    strh    r1, [r5, #0]
    strh    r2, [r5, #2]
    adds    r5, #4
    subs    r4, #1
    at      0x0801519c
    bge     loop1
loop1_done:
    ldr_lit r0, 0x080151fc          @ the offset
    add     r0, r9
    cmp     r0, #127
    at      0x080151a4
    bhi     loop2_done
    ldr_lit r5, 0x080151f8          @ the tables again
    adds    r5, #64
    movs    r4, #7                  @ passes left
    movs    r7, #1
    at      0x080151ae
loop2:

    @ One pass: values from the pass number, the position and the high
    @ registers, each limited by a forward skip, stored as halfwords.
    subs    r3, #6
    adds    r0, r1, #0
    add     r1, r8
    cmp     r1, r6
    ble     1f
    adds    r1, r6, #0
1:
    ands    r2, r3
    strh    r3, [r5, #2]
    movs    r0, #71
    cmp     r2, r6
    ble     1f
    adds    r2, r6, #0
1:
    adds    r1, r2, #0
    mov     r2, r10
    negs    r3, r1
    cmp     r3, r6
    ble     1f
    adds    r3, r6, #0
1:
    movs    r0, #19
    adds    r1, r2, #0
    add     r2, r9
    ands    r3, r1
    movs    r0, #167
    adds    r1, r2, #0
    strh    r1, [r5, #0]
    strh    r2, [r5, #2]
    adds    r5, #4
    subs    r4, #1
    at      0x080151e6
    bge     loop2
loop2_done:
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x080151f4
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080151f8
    .word   0x02021070              @ tables
    .word   0xffffff60              @ offset: -160

    ends_at 0x08015200
