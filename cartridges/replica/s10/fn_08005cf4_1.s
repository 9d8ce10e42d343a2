@ Factor scaling: with c and s entry r0 of the two factor tables, x = r1,
@ y = r2, p = r3 and q the caller's stacked fifth argument, stores
@ (c x x) asr 8, (s x x) asr 8, (s x -y) asr 8 and (c x y) asr 8 as
@ halfwords 3, 7, 11 and 15 of group n of the halfword array (n is the group
@ number word), the first sum word ((c x x) asr 8) x p - ((s x x) asr 8) x q
@ and the second ((s x y) asr 8) x p + ((c x y) asr 8) x q.

    .include "replica.inc"
    .section .replica.fn_08005cf4_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005cf4_1

    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    at      0x08005cfc
    ldr_lit r4, 0x08005d84          @ group number word
    ldr     r4, [r4, #0]            @ n
    lsls    r6, r4, #4              @ 16 n
    ldr_lit r4, 0x08005d88          @ halfword array
    mov     r9, r4
    adds    r5, r6, #3
    lsls    r5, r5, #1
    adds    r5, r4, r5              @ halfword 3 of group n
    ldr_lit r7, 0x08005d8c          @ first factor table
    lsls    r0, r0, #2
    adds    r7, r7, r0
    mov     r8, r7
    ldr     r4, [r7, #0]            @ c
    muls    r4, r1
    asrs    r4, r4, #8              @ (c x x) asr 8
    strh    r4, [r5, #0]            @ halfword 3
    adds    r7, r4, #0
    muls    r7, r3                  @ ... x p
    mov     r12, r7
    lsls    r6, r6, #0
    at      0x08005d24
    ldr_lit r4, 0x08005d90          @ second factor table
    adds    r0, r4, r0
    ldr     r4, [r0, #0]            @ s
    muls    r4, r1
    asrs    r4, r4, #8              @ (s x x) asr 8
    strh    r4, [r5, #8]            @ halfword 7
    ldr_lit r5, 0x08005d94          @ first sum word
    ldr     r7, [sp, #0x1c]         @ q
    muls    r4, r7
    mov     r7, r12
    subs    r7, r7, r4
    str     r7, [r5, #0]            @ first sum
    ldr     r4, [r0, #0]            @ s
    negs    r7, r2
    muls    r4, r7
    asrs    r4, r4, #8              @ (s x -y) asr 8
    lsls    r5, r6, #1
    add     r5, r9                  @ group n
    strh    r4, [r5, #22]           @ halfword 11
    mov     r7, r8
    ldr     r7, [r7, #0]            @ c
    muls    r7, r2
    asrs    r7, r7, #8              @ (c x y) asr 8
    strh    r7, [r5, #30]           @ halfword 15
    ldr     r4, [r0, #0]            @ s
    muls    r4, r2
    asrs    r4, r4, #8              @ (s x y) asr 8
    muls    r4, r3                  @ ... x p
    ldr     r6, [sp, #0x1c]         @ q
    muls    r7, r6
    adds    r4, r4, r7
    adds    r4, #0
    subs    r7, #0
    at      0x08005d66
    ldr_lit r2, 0x08005d98          @ second sum word
    str     r4, [r2, #0]            @ second sum
    mov     r12, r4
    mov     r1, r12
    mov     r2, r12
    lsls    r0, r0, #0
    lsls    r0, r0, #0
    lsls    r0, r0, #0
    at      0x08005d76
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x020100c0              @ group number word
    .word   0x02010180              @ halfword array (8 groups of 32 bytes)
    .word   0x02010100              @ first factor table (16 words)
    .word   0x02010140              @ second factor table (16 words)
    .word   0x020100c4              @ first sum word
    .word   0x020100c8              @ second sum word

    ends_at 0x08005d9c
