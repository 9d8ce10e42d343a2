@ Buffer scaling: copies a 9-word table to the stack, takes the word at
@ sp + 4x as the factor f (x is the word at the x literal's address), and
@ scales the 176 signed bytes of one of two buffers (the other one than the
@ lowest bit of c selects) by f / 256.

    .include "replica.inc"
    .section .replica.fn_08007698_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08007698_1

    push    {r4, lr}
    sub     sp, #36
    mov     r1, sp
    ldr_lit r0, 0x080076e4          @ the 9-word table
    ldmia   r0!, {r2-r4}
    stmia   r1!, {r2-r4}
    ldmia   r0!, {r2-r4}
    stmia   r1!, {r2-r4}
    ldmia   r0!, {r2-r4}
    stmia   r1!, {r2-r4}
    ldr_lit r0, 0x080076e8
    ldr     r0, [r0, #0]            @ x
    lsls    r0, r0, #2
    add     r0, sp
    ldr     r3, [r0, #0]            @ f
    ldr_lit r0, 0x080076ec
    ldr     r0, [r0, #0]            @ c
    adds    r0, #1
    movs    r1, #1
    ands    r0, r1
    ldr_lit r2, 0x080076f0          @ B
    movs    r1, #0xb0
    muls    r0, r1
    adds    r1, r0, r2              @ the buffer
    movs    r2, #175
    at      0x080076ca
1:  movs    r0, #0
    ldrsb   r0, [r1, r0]
    muls    r0, r3
    asrs    r0, r0, #8
    strb    r0, [r1, #0]
    adds    r1, #1
    subs    r2, #1
    cmp     r2, #0
    bge     1b
    add     sp, #36
    pop     {r4}
    pop     {r0}
    bx      r0
    .word   0x02013560              @ the 9-word table
    .word   0x02013584              @ x
    .word   0x02013588              @ c
    .word   0x02013590              @ B: two buffers of 176 bytes

    ends_at 0x080076f4
