@ Store sequence: clears and sets words and halfwords whose addresses all
@ come from the literal pool, with five counted loops; 199 steps, no
@ condition but the loop tests.

    .include "replica.inc"
    .section .replica.fn_08007398_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08007398_1

    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    at      0x080073a0
    ldr_lit r2, 0x080074b0          @ A: eight words 72 bytes apart
    movs    r1, #0
    str     r1, [r2, #0]            @ A + 0x000
    str     r1, [r2, #0x48]         @ A + 0x048
    movs    r3, #0x48               @ the stride
    adds    r0, r2, #0
    adds    r0, #0x90
    str     r1, [r0, #0]            @ A + 0x090
    adds    r0, r0, r3
    str     r1, [r0, #0]            @ A + 0x0d8
    adds    r0, r0, r3
    str     r1, [r0, #0]            @ A + 0x120
    movs    r0, #0x2d
    lsls    r0, r0, #3
    adds    r0, r2, r0
    str     r1, [r0, #0]            @ A + 0x168
    adds    r0, r0, r3
    str     r1, [r0, #0]            @ A + 0x1b0
    movs    r0, #0x3f
    lsls    r0, r0, #3
    adds    r0, r2, r0
    str     r1, [r0, #0]            @ A + 0x1f8
    at      0x080073cc
    ldr_lit r2, 0x080074b4
    movs    r0, #0x80
    lsls    r0, r0, #1
    str     r0, [r2, #0]            @ 0x100
    ldr_lit r0, 0x080074b8
    str     r1, [r0, #0]            @ 0
    ldr_lit r2, 0x080074bc
    movs    r0, #7
    str     r0, [r2, #0]            @ 7
    ldr_lit r0, 0x080074c0
    str     r1, [r0, #0]            @ 0
    at      0x080073e2
    ldr_lit r1, 0x080074c4          @ H
    ldr_lit r3, 0x080074c8          @ W
    ldr_lit r5, 0x080074cc
    ldr_lit r6, 0x080074d0
    ldr_lit r7, 0x080074d4
    ldr_lit r0, 0x080074d8
    mov     r12, r0
    ldr_lit r2, 0x080074dc
    mov     r8, r2
    ldr_lit r0, 0x080074e0
    mov     r9, r0
    ldr_lit r2, 0x080074e4          @ V
    adds    r0, r1, #0
    adds    r0, #6                  @ H + 6
    at      0x080073fe
1:  strh    r2, [r0, #0]            @ loop 1: H + 6 down to H
    subs    r0, #2
    cmp     r0, r1
    bge     1b
    movs    r2, #0
    adds    r0, r1, #0
    adds    r0, #8                  @ H + 8
    movs    r1, #3
    at      0x0800740e
2:  strh    r2, [r0, #0]            @ loop 2: H + 8 up to H + 14
    adds    r0, #2
    subs    r1, #1
    cmp     r1, #0
    bge     2b
    at      0x08007418
    ldr_lit r1, 0x080074e8          @ G
    ldr_lit r2, 0x080074ec
    strh    r2, [r1, #0]            @ G
    movs    r2, #0x8f
    adds    r0, r1, #0
    adds    r0, #4
    strh    r2, [r0, #0]            @ G + 4
    adds    r4, r1, #0
    ldr_lit r2, 0x080074f0
    adds    r4, #2
    strh    r2, [r4, #0]            @ G + 2
    movs    r2, #0xc0
    subs    r4, #18
    strh    r2, [r4, #0]            @ G - 16
    adds    r1, #16                 @ G + 16
    at      0x08007436
    ldr_lit r2, 0x080074e4          @ V again
    adds    r0, r1, #0
    adds    r0, #6
3:  strh    r2, [r0, #0]            @ loop 3: G + 0x16 down to G + 0x10
    subs    r0, #2
    cmp     r0, r1
    bge     3b
    at      0x08007444
    movs    r2, #0
    adds    r0, r1, #0
    adds    r0, #8                  @ G + 0x18
    movs    r1, #3
4:  strh    r2, [r0, #0]            @ loop 4: G + 0x18 up to G + 0x1e
    adds    r0, #2
    subs    r1, #1
    cmp     r1, #0
    bge     4b
    at      0x08007456
    movs    r1, #8
    ldr_lit r0, 0x080074f4
    strh    r1, [r0, #0]            @ 8
    movs    r0, #0
    str     r0, [r3, #0x00]         @ W: six words 12 bytes apart
    str     r0, [r3, #0x0c]
    str     r0, [r3, #0x18]
    str     r0, [r3, #0x24]
    str     r0, [r3, #0x30]
    str     r0, [r3, #0x3c]
    at      0x0800746a
    ldr_lit r4, 0x080074f8
    ldr_lit r3, 0x080074fc
    ldr_lit r2, 0x08007500
    movs    r1, #1
5:  stmia   r2!, {r0}               @ loop 5: two words at each base
    stmia   r3!, {r0}
    stmia   r4!, {r0}
    subs    r1, #1
    cmp     r1, #0
    bge     5b
    at      0x0800747e
    ldr_lit r0, 0x08007504          @ T
    str     r5, [r0, #0]
    str     r6, [r0, #4]
    ldr_lit r1, 0x08007508
    str     r1, [r0, #8]
    ldr     r1, [r0, #8]            @ read back, not used
    str     r7, [r0, #0]
    mov     r1, r12
    str     r1, [r0, #4]
    ldr_lit r1, 0x0800750c
    str     r1, [r0, #8]
    ldr     r0, [r0, #8]            @ read back, not used
    movs    r0, #7
    mov     r1, r8
    str     r0, [r1, #0]
    movs    r0, #0
    mov     r1, r9
    str     r0, [r1, #0]
    at      0x080074a2
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02013700              @ A (to 0x020138fc)
    .word   0x02013900              @ set to 0x100
    .word   0x02013904              @ set to 0
    .word   0x02013908              @ set to 7
    .word   0x0201390c              @ set to 0
    .word   0x02013910              @ H (8 halfwords)
    .word   0x02013920              @ W (to 0x0201395f)
    .word   0x5a5a0001              @ first value at T
    .word   0x5a5a0002              @ first value at T + 4
    .word   0x5a5a0003              @ second value at T
    .word   0x5a5a0004              @ second value at T + 4
    .word   0x02013960              @ set to 7 at the end
    .word   0x02013964              @ set to 0 at the end
    .word   0x00001234              @ V
    .word   0x02013980              @ G (G - 16 to G + 0x1f)
    .word   0x0000abcd              @ halfword at G
    .word   0x0000beef              @ halfword at G + 2
    .word   0x020139a0              @ set to 8 (halfword)
    .word   0x020139b0              @ loop 5, third base
    .word   0x020139b8              @ loop 5, second base
    .word   0x020139c0              @ loop 5, first base
    .word   0x020139d0              @ T (three words)
    .word   0x5a5a0005              @ first value at T + 8
    .word   0x5a5a0006              @ second value at T + 8

    ends_at 0x08007510
