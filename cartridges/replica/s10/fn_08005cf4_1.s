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
    lsls    r6, r4, #4              @ 16 n, the group's first halfword
    ldr_lit r4, 0x08005d88          @ halfword array
    mov     r9, r4
    lsls    r5, r6, #1              @ 32 n
    adds    r5, #6
    add     r5, r9                  @ halfword 3 of group n
    ldr_lit r7, 0x08005d8c          @ first factor table
    lsls    r0, r0, #2              @ 4 i
    adds    r7, r7, r0
    mov     r8, r7                  @ entry i of the first table
    ldr     r4, [r7, #0]            @ c
    muls    r4, r1
    asrs    r4, r4, #8              @ (c x x) asr 8
    strh    r4, [r5, #0]            @ halfword 3
    adds    r7, r3, #0              @ p
    muls    r7, r4                  @ ((c x x) asr 8) x p
    mov     r12, r7
    adds    r7, r5, #0              @ halfword 3, kept: r5 takes the sum word
    at      0x08005d24
    ldr_lit r4, 0x08005d90          @ second factor table
    adds    r0, r4, r0              @ entry i of the second table
    ldr     r4, [r0, #0]            @ s
    muls    r4, r1
    asrs    r4, r4, #8              @ (s x x) asr 8
    strh    r4, [r7, #8]            @ halfword 7
    ldr_lit r5, 0x08005d94          @ first sum word
    ldr     r1, [sp, #0x1c]         @ q
    muls    r4, r1                  @ ((s x x) asr 8) x q
    mov     r1, r12
    subs    r1, r1, r4
    str     r1, [r5, #0]            @ first sum
    ldr     r4, [r0, #0]            @ s
    negs    r1, r2                  @ -y
    muls    r4, r1
    asrs    r4, r4, #8              @ (s x -y) asr 8
    subs    r7, #6                  @ group n
    strh    r4, [r7, #22]           @ halfword 11
    mov     r7, r8
    ldr     r1, [r7, #0]            @ c
    adds    r5, r2, #0              @ y
    muls    r5, r1
    asrs    r5, r5, #8              @ (c x y) asr 8
    lsls    r7, r6, #1
    mov     r1, r9
    adds    r7, r7, r1              @ group n again
    strh    r5, [r7, #30]           @ halfword 15
    ldr     r1, [r0, #0]            @ s
    adds    r4, r2, #0              @ y
    muls    r4, r1
    asrs    r4, r4, #8              @ (s x y) asr 8
    mov     r12, r4
    ldr     r6, [sp, #0x1c]         @ q
    at      0x08005d66
    ldr_lit r2, 0x08005d98          @ second sum word
    adds    r1, r5, #0              @ (c x y) asr 8
    muls    r1, r6                  @ ... x q
    adds    r6, r3, #0              @ p
    mov     r4, r12
    muls    r4, r6                  @ ((s x y) asr 8) x p
    adds    r4, r4, r1
    str     r4, [r2, #0]            @ second sum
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
