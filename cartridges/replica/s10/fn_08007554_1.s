@ Indexed record writes: stores its argument n (r0) at the argument word,
@ then for each of the four bytes k of row n of the byte table T1 that is
@ not 0xff: p := word k of the pointer table T2, j := the halfword at p;
@ the 12-byte record j at R gets p + 2, -5 and 0, and the first word of the
@ 72-byte record j at S is cleared.

    .include "replica.inc"
    .section .replica.fn_08007554_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08007554_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    adds    r5, r0, #0              @ n
    ldr_lit r0, 0x080075c8
    str     r5, [r0, #0]            @ the argument word
    movs    r4, #0                  @ i
    ldr_lit r0, 0x080075cc
    mov     r10, r0                 @ T1
    ldr_lit r0, 0x080075d0
    mov     r9, r0                  @ T2
    ldr_lit r6, 0x080075d4          @ R
    adds    r0, r6, #0
    adds    r0, #8
    mov     r8, r0                  @ R + 8
    movs    r7, #0
    ldr_lit r0, 0x080075d8
    mov     r12, r0                 @ S
    at      0x0800757c
1:  lsls    r0, r5, #2
    add     r0, r10
    adds    r0, r0, r4
    ldrb    r0, [r0, #0]            @ k
    cmp     r0, #0xff
    beq     2f
    lsls    r0, r0, #2
    add     r0, r9
    ldr     r1, [r0, #0]            @ p
    ldrh    r2, [r1, #0]            @ j
    lsls    r0, r2, #1
    adds    r0, r0, r2
    lsls    r0, r0, #2              @ 12 j
    adds    r3, r0, r6
    adds    r1, #2
    str     r1, [r3, #0]            @ p + 2
    movs    r1, #5
    negs    r1, r1
    str     r1, [r3, #4]            @ -5
    mov     r1, r8
    adds    r1, r1, r0
    str     r7, [r1, #0]            @ 0
    adds    r0, r2, #0
    lsls    r0, r0, #3
    adds    r0, r0, r2
    lsls    r0, r0, #3              @ 72 j
    add     r0, r12
    str     r7, [r0, #0]            @ first word of record j at S
    at      0x080075b4
2:  adds    r4, #1
    cmp     r4, #3
    ble     1b
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x02013240              @ the argument word
    .word   0x02013244              @ T1: rows of 4 bytes
    .word   0x02013270              @ T2: 8 pointers
    .word   0x020132a0              @ R: records of 12 bytes
    .word   0x02013300              @ S: records of 72 bytes

    ends_at 0x080075dc
