@ Buffer switch: flips the parity word, writes a fixed sequence of words
@ that point at the selected halves of two 352-byte areas, and clears the
@ other half of each area.

    .include "replica.inc"
    .section .replica.fn_080063d4_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_080063d4_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    ldr_lit r3, 0x08006474          @ parity word
    ldr     r7, [r3, #0]
    adds    r7, #1
    movs    r1, #1
    ands    r7, r1                  @ h
    str     r7, [r3, #0]
    mov     r12, r1
    ldr_lit r0, 0x08006478          @ X
    movs    r1, #0
    str     r1, [r0, #0]            @ 1
    ldr_lit r2, 0x0800647c          @ Y
    str     r1, [r2, #0]            @ 2
    ldr_lit r3, 0x08006480          @ Z
    ldr_lit r1, 0x08006484
    str     r1, [r3, #0]            @ 3
    ldr_lit r4, 0x08006488          @ first area
    movs    r6, #0xb0
    muls    r6, r7                  @ 176 h
    adds    r1, r4, r6
    subs    r3, #4
    str     r1, [r3, #0]            @ 4
    ldr_lit r1, 0x0800648c
    str     r1, [r0, #0]            @ 5
    ldr_lit r1, 0x08006490
    mov     r8, r1
    str     r1, [r2, #0]            @ 6
    ldr     r1, [r2, #0]
    adds    r0, #4                  @ X + 4
    adds    r2, #12                 @ Y + 12
    movs    r1, #0
    str     r1, [r0, #0]            @ 7
    str     r1, [r2, #0]            @ 8
    ldr_lit r3, 0x08006494
    ldr_lit r5, 0x08006498
    str     r5, [r3, #0]            @ 9
    ldr_lit r3, 0x0800649c          @ second area
    mov     r9, r3
    adds    r1, r3, r6
    str     r1, [r5, #36]           @ 10
    ldr_lit r1, 0x080064a0
    str     r1, [r0, #0]            @ 11
    mov     r1, r8
    str     r1, [r2, #0]            @ 12
    ldr     r1, [r2, #0]
    mov     r0, r12                 @ 1
    adds    r7, #1
    ands    r7, r0                  @ the other half
    movs    r6, #0xb0
    muls    r6, r7
    adds    r4, r4, r6              @ its start in the first area
    movs    r3, #0xb0
    muls    r3, r7                  @ its offset again, for the second area
    movs    r2, #0                  @ the word both loops store
    movs    r1, #43
    at      0x0800644a
1:  stmia   r4!, {r2}
    subs    r1, #1
    cmp     r1, #0
    bge     1b
    at      0x08006452
    mov     r10, r3
    mov     r4, r9
    add     r4, r10                 @ its start in the second area
    mov     r1, r12
    adds    r1, #42                 @ 1 + 42: the count 43 again
2:  stmia   r4!, {r2}
    subs    r1, #1
    cmp     r1, #0
    bge     2b
    at      0x08006464
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x020116c0
    .word   0x020116c4
    .word   0x020116d0
    .word   0x020116e4
    .word   0x5a5a0010
    .word   0x020116f0
    .word   0x5a5a0011
    .word   0x5a5a0012
    .word   0x02011850
    .word   0x02011860
    .word   0x020118a0
    .word   0x5a5a0013

    ends_at 0x080064a4
