@ Buffer routine for index i (r0): updates the pointer slot of i (count
@ down, clear, or reload from a row), selects half h of three buffer pairs
@ from the parity word, and then resamples the source p into a half (i = 0),
@ averages a half with p (i not 0, p not 0) or halves a half (p = 0); the
@ output slot of i gets the final p.

    .include "replica.inc"
    .section .replica.fn_08006270_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08006270_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    adds    r7, r0, #0              @ i
    lsls    r6, r7, #2              @ o
    ldr_lit r1, 0x080062a4
    adds    r1, r1, r6              @ pointer slot
    ldr     r4, [r1, #0]            @ p
    cmp     r4, #0
    beq     6f
    ldr_lit r2, 0x080062a8
    adds    r2, r2, r6              @ countdown word
    ldr     r0, [r2, #0]
    cmp     r0, #0
    bne     5f
    ldr_lit r3, 0x080062ac
    adds    r3, r3, r6
    ldr     r3, [r3, #0]            @ reload flag
    cmp     r3, #0
    bne     4f
    movs    r4, #0
    str     r4, [r1, #0]            @ the slot is cleared
    b       6f
    .hword  0                       @ alignment halfword
    .word   0x02011180              @ pointer slots
    .word   0x02011190              @ countdown words
    .word   0x020111a0              @ reload flags
    at      0x080062b0
4:  ldr_lit r0, 0x080062e0
    adds    r0, r0, r6              @ row number of i
    ldr     r5, [r0, #0]
    lsls    r4, r5, #2
    adds    r5, r4, r5
    lsls    r5, r5, #2              @ 20 k
    ldr_lit r3, 0x080062dc
    adds    r5, r5, r3
    ldr     r4, [r5, #0]
    str     r4, [r1, #0]            @ row word 0 to the slot
    ldr     r5, [r0, #0]            @ k again
    lsls    r4, r5, #2
    adds    r5, r4, r5
    lsls    r5, r5, #2
    adds    r5, r5, r3
    ldr     r4, [r5, #4]
    subs    r4, #1
    str     r4, [r2, #0]            @ row word 1 minus 1 to the countdown
    ldr     r4, [r1, #0]            @ p
    movs    r5, #0                  @ the row address is not needed any more
    b       6f
    .hword  0                       @ alignment halfword
    .word   0x020111d0              @ rows of 20 bytes
    .word   0x020111b0              @ row numbers
    at      0x080062e4
5:  subs    r0, #1
    str     r0, [r2, #0]            @ counted down
6:  ldr_lit r0, 0x08006350          @ half selection
    ldr     r0, [r0, #0]
    adds    r0, #1
    movs    r1, #1
    ands    r0, r1                  @ h
    cmp     r7, #0
    bne     7f
    cmp     r4, #0
    beq     exit                    @ index 0 and no pointer: nothing more
    movs    r1, #0xb0               @ resampling
    muls    r1, r0
    ldr_lit r3, 0x0800635c
    adds    r3, r3, r1              @ destination half
    ldr_lit r0, 0x08006354          @ the position word's address passes
    mov     r12, r0                 @ through r12 into r7, where it stays
    mov     r7, r12                 @ for the store after the loop
    ldr     r5, [r7, #0]            @ position
    movs    r2, #175
    ldr_lit r0, 0x08006368          @ the step word's address, through r8
    mov     r8, r0                  @ into r6
    mov     r6, r8
    ldr_lit r0, 0x08006360
    mov     r9, r0                  @ the limit row word
    ldr_lit r0, 0x08006364
    mov     r10, r0                 @ the limit table
    at      0x0800631a
1:  asrs    r0, r5, #4
    adds    r0, r4, r0
    ldrb    r0, [r0, #0]
    strb    r0, [r3, #0]
    ldr     r0, [r6, #0]
    adds    r5, r5, r0              @ position + step
    mov     r0, r9
    ldr     r0, [r0, #0]
    lsls    r1, r0, #2
    adds    r1, r1, r0
    lsls    r1, r1, #2
    add     r1, r10
    ldr     r1, [r1, #0]            @ limit
    cmp     r5, r1
    bcc     2f
    movs    r5, #0
2:  adds    r3, #1
    subs    r2, #1
    cmp     r2, #0
    bge     1b
    str     r5, [r7, #0]            @ the position back
    ldr_lit r0, 0x08006358
    movs    r1, #2
    adds    r1, r1, r1              @ 4
    str     r1, [r0, #0]
    movs    r6, #0                  @ output slot of index 0
    b       9f
    .word   0x02011220              @ parity word
    .word   0x02011224              @ position
    .word   0x02011228              @ set to 4
    .word   0x02011290              @ resampling halves
    .word   0x0201122c              @ limit row number
    .word   0x02011230              @ limit table, rows of 20 bytes
    .word   0x02011280              @ step
    at      0x0800636c
7:  cmp     r4, #0
    beq     10f
    ldr_lit r1, 0x08006398          @ averaging
    movs    r2, #0xb0
    muls    r2, r0
    adds    r1, r1, r2
    movs    r3, #175
    lsls    r6, r7, #2
    at      0x0800637c
3:  adds    r0, r1, #0              @ this byte of the half
    movs    r2, #0
    ldrsb   r5, [r0, r2]
    ldrsb   r2, [r4, r2]
    adds    r5, r5, r2
    asrs    r5, r5, #1
    strb    r5, [r0, #0]
    adds    r4, #1
    adds    r1, #1
    subs    r3, #1
    cmp     r3, #0
    bge     3b
    b       9f
    .hword  0                       @ alignment halfword
    .word   0x020113f0              @ averaging halves
    at      0x0800639c
10: ldr_lit r1, 0x080063cc          @ halving
    movs    r2, #0xb0
    muls    r2, r0
    adds    r1, r1, r2
    movs    r3, #175
    lsls    r6, r7, #2
8:  movs    r2, #0
    ldrsb   r5, [r1, r2]
    asrs    r5, r5, #1
    strb    r5, [r1, #0]
    adds    r1, #1
    subs    r3, #1
    cmp     r3, #0
    bge     8b
    at      0x080063b8
9:  ldr_lit r0, 0x080063d0          @ common end: the output slot
    adds    r0, r0, r6
    str     r4, [r0, #0]
    at      0x080063be
exit:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x02011550              @ halving halves
    .word   0x020111c0              @ output slots

    ends_at 0x080063d4
