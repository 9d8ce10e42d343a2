@ Record-block fill: from entry n (r0) of a table of 36-byte entries, fills
@ ten words of each of eight 72-byte records (word i of the entry goes to
@ record i's word +0x20, the others are constants), then sets five single
@ words: word 8 of the entry, 0, n, 7 and 0.

    .include "replica.inc"
    .section .replica.fn_08005f8c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005f8c_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #4
    str     r0, [sp, #0]            @ n
    ldr_lit r1, 0x08006054          @ L1: the entry table
    mov     r10, r1
    ldr_lit r2, 0x08006058          @ L2: the record block
    adds    r4, r2, #0
    ldr     r0, [sp, #0]
    lsls    r1, r0, #3              @ 8 n
    adds    r0, r1, r0
    lsls    r0, r0, #2              @ 36 n
    add     r0, r10
    mov     r8, r0                  @ source pointer
    movs    r5, #0
    movs    r3, #0                  @ record offset
    movs    r0, #1
    mov     r12, r0
    mov     r9, r1
    movs    r6, #7                  @ pass counter
    at      0x08005fba
1:  mov     r7, r8                  @ record pass: the source word's address
    movs    r0, #4
    adds    r0, r0, r7
    mov     r8, r0                  @ the next one
    ldmia   r7!, {r1}               @ the source word
    adds    r0, r2, r3              @ record i
    adds    r0, #0x20
    str     r1, [r0, #0]            @ +0x20 := the source word
    adds    r0, r3, #0
    adds    r0, #0x08
    adds    r0, r0, r2
    str     r5, [r0, #0]            @ +0x08 := 0
    adds    r0, r2, r3
    adds    r0, #0x24
    str     r5, [r0, #0]            @ +0x24 := 0
    adds    r0, r3, #0
    adds    r0, #0x0c
    adds    r0, r0, r2
    str     r5, [r0, #0]            @ +0x0c := 0
    movs    r1, #0x60
    adds    r0, r3, #0
    adds    r0, #0x14
    adds    r0, r0, r2
    str     r1, [r0, #0]            @ +0x14 := 0x60
    adds    r0, r2, r3
    adds    r0, #0x10
    str     r5, [r0, #0]            @ +0x10 := 0
    mov     r1, r12
    adds    r0, r4, #0
    str     r1, [r0, #0]            @ +0x00 := 1
    adds    r1, r3, #0
    adds    r1, #4
    adds    r1, r1, r2
    mov     r0, r12
    str     r0, [r1, #0]            @ +0x04 := 1
    negs    r0, r0
    adds    r1, r3, #0
    adds    r1, #0x38
    adds    r1, r1, r2
    str     r0, [r1, #0]            @ +0x38 := -1
    adds    r0, r4, #0
    adds    r0, #0x30
    str     r5, [r0, #0]            @ +0x30 := 0
    adds    r4, #72
    adds    r3, #72
    subs    r6, #1
    cmp     r6, #0
    bge     1b
    at      0x0800601a
    ldr     r0, [sp, #0]            @ n
    mov     r1, r9
    adds    r0, r0, r1
    lsls    r0, r0, #2              @ 36 n again
    add     r0, r10
    ldr     r0, [r0, #32]           @ word 8 of the entry
    ldr_lit r1, 0x0800605c          @ L3
    str     r0, [r1, #0]
    ldr_lit r1, 0x08006060          @ L4
    movs    r0, #0
    str     r0, [r1, #0]
    ldr_lit r1, 0x08006064          @ L5
    ldr     r0, [sp, #0]
    str     r0, [r1, #0]
    ldr_lit r1, 0x08006068          @ L6
    movs    r0, #7
    str     r0, [r1, #0]
    ldr_lit r1, 0x0800606c          @ L7
    movs    r0, #0
    str     r0, [r1, #0]
    add     sp, #4
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02010e60              @ L1: entries of 36 bytes
    .word   0x02010c00              @ L2: eight records of 72 bytes
    .word   0x02010e40              @ L3
    .word   0x02010e44              @ L4
    .word   0x02010e48              @ L5
    .word   0x02010e4c              @ L6
    .word   0x02010e50              @ L7

    ends_at 0x08006070
