@ Three block calls: for record r0 of the pair table and selector r1 (0:
@ nothing to do), calls 0x08008914 three times with constant r0-r3 and five
@ stacked words: a halfword pair of the record, a flag, and the column and
@ row offsets that r1 selects.

    .include "replica.inc"
    .section .replica.fn_080086c0_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_080086c0_1

    push    {r4-r6, lr}
    mov     r6, r10
    mov     r5, r9
    mov     r4, r8
    push    {r4-r6}
    sub     sp, #20
    adds    r5, r0, #0              @ record number
    cmp     r1, #0
    beq     9f
    movs    r2, #1
    mov     r10, r2
    subs    r2, r1, #1
    movs    r3, #1
    ands    r2, r3
    lsls    r3, r2, #1
    adds    r2, r3, r2
    lsls    r2, r2, #5              @ column offset: 96 or 0
    mov     r8, r2
    asrs    r2, r1, #1
    movs    r3, #1
    ands    r2, r3
    lsls    r3, r2, #3
    subs    r3, r3, r2
    lsls    r6, r3, #3              @ row offset: 56 or 0
    adds    r3, r6, #0
    at      0x080086f2
    ldr_lit r4, 0x0800877c          @ pair table
    lsls    r5, r5, #6
    adds    r0, r4, r5              @ first call
    ldrh    r1, [r0, #0]
    str     r1, [sp, #0]
    ldrh    r1, [r0, #2]
    str     r1, [sp, #4]
    subs    r1, r1, r1
    mov     r9, r1
    mov     r1, r9
    str     r1, [sp, #8]
    mov     r1, r8
    str     r1, [sp, #12]
    str     r3, [sp, #16]           @ the row offset, copied above
    movs    r0, #0
    add     r8, r0                  @ adds 0
    movs    r1, #128
    movs    r2, #74
    movs    r3, #18
    bl      0x08008914
    adds    r0, r4, r5              @ second call
    ldrh    r1, [r0, #4]
    str     r1, [sp, #0]
    adds    r3, r4, r5
    ldrh    r1, [r3, #6]
    str     r1, [sp, #4]
    mov     r1, r9
    str     r1, [sp, #8]
    mov     r1, r8
    str     r1, [sp, #12]
    adds    r1, r6, #0
    str     r1, [sp, #16]
    mov     r2, r10
    movs    r0, #80
    movs    r1, #152
    movs    r2, #16
    movs    r3, #16
    bl      0x08008914
    adds    r0, r4, r5              @ third call
    ldrh    r1, [r0, #8]
    str     r1, [sp, #0]
    adds    r4, #10
    adds    r5, r5, r4
    ldrh    r1, [r5, #0]
    str     r1, [sp, #4]
    mov     r1, r10
    str     r1, [sp, #8]
    mov     r1, r8
    str     r1, [sp, #12]
    adds    r1, r6, #0
    str     r1, [sp, #16]
    mov     r2, r9
    movs    r0, #80
    movs    r1, #152
    movs    r2, #16
    movs    r3, #16
    bl      0x08008914
    at      0x0800876a
9:  add     sp, #20
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r6}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02013df0              @ pair table, records of 64 bytes

    ends_at 0x08008780
