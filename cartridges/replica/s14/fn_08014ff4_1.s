@ Two fixed-point loops over halfword tables, without word memory accesses.
@
@ In: r0 a position (kept in the first stack word). Loop 1 (8 passes) runs
@ when r0 is at most 127 (signed) and a multiple of 4; loop 2 (8 passes) when
@ r0 - 160 is at most 31 (unsigned), with that offset kept in the second stack
@ word. Each limit below is a forward BGE over one instruction, and every
@ value a pass makes ends in the pass's halfwords: loop 1 writes
@ entry k (k = 0..7) of the table at the pool word, 4 bytes an entry,
@ loop 2 entry p of the table 64 bytes on and a third halfword 32 bytes past
@ that entry. Out: r4-r10 kept.
@
@ Loop 1, with P the position, k = 0..7 the entry and n = 7 - k:
@   a = max(P - 4n + 2, 0); s = the sum of a so far; b = max(P - 8k + 4, 0);
@   c = max(16 s - b, 0);
@   entry k = { k << 8 | (a AND 255), ((s AND 255) << 8) + (c AND 255) }.
@ Loop 2, with o the offset, p = 0..7 the entry and h its first halfword as
@ read (t, a running sum, and the floor start at 0):
@   d = max(4p - h, floor); t += d; e = max(t - 7, h);
@   f = max(d, (e AND 63) << 8), the next pass's floor;
@   u = max(e + 16, h + 32); v = max(u AND 63, (2o AND 63) + 1);
@   entry p = { v, f }; 32 bytes on: ((d + 5) AND h AND u) + t + 10.

    .include "replica.inc"
    routine fn_08014ff4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    str     r0, [sp, #0]            @ the position
    cmp     r0, #127
    at      0x08015004
    bgt     loop1_done
    movs    r1, #3
    ands    r1, r0
    mov     r8, r0                  @ r8 = the position
    cmp     r1, #0
    at      0x0801500e
    bne     loop1_done
    ldr_lit r5, 0x08015124          @ the tables
    movs    r4, #7                  @ passes left
    mov     r9, r4                  @ r9 = 7, the last pass number
    movs    r6, #0                  @ r6 = the floor
    mov     r10, r6                 @ r10 = the running sum s
    movs    r7, #255                @ r7 = the byte mask
    at      0x0801501c
loop1:
    ldr     r2, [sp, #0]            @ P
    lsls    r3, r4, #2
    subs    r1, r2, r3
    adds    r1, #2                  @ a = P - 4n + 2
    cmp     r1, r6
    bge     1f
    adds    r1, r6, #0
1:
    adds    r3, r1, #0
    add     r3, r10
    mov     r10, r3                 @ s += a
    mov     r0, r9
    subs    r0, r0, r4              @ k = 7 - n
    mov     r12, r0                 @ k aside
    lsls    r2, r0, #3
    negs    r2, r2
    add     r2, r8
    adds    r2, #4                  @ b = P - 8k + 4
    cmp     r2, r6
    bge     1f
    adds    r2, r6, #0
1:
    lsls    r0, r3, #4
    subs    r0, r0, r2              @ c = 16 s - b
    cmp     r0, r6
    bge     1f
    adds    r0, r6, #0
1:
    mov     r2, r12
    lsls    r2, r2, #8              @ k in the high byte
    adds    r3, r1, #0
    ands    r3, r7                  @ a AND 255
    orrs    r3, r2
    strh    r3, [r5, #0]            @ entry k, first halfword
    adds    r2, r0, #0
    ands    r2, r7                  @ the low byte of c
    mov     r3, r10
    ands    r3, r7
    lsls    r3, r3, #8              @ (s AND 255) << 8
    mov     r12, r3
    add     r2, r12
    strh    r2, [r5, #2]            @ entry k, second halfword
    adds    r5, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x08015070
    bge     loop1
loop1_done:
    ldr     r0, [sp, #0]
    subs    r0, #160
    cmp     r0, #31
    at      0x08015078
    bhi     loop2_done
    ldr_lit r5, 0x08015124          @ the tables again
    adds    r5, #64
    movs    r4, #0                  @ p
    movs    r6, #0                  @ the floor
    str     r0, [sp, #4]            @ o
    mov     r8, r6                  @ r8 = the running sum t
    at      0x08015086
loop2:
    ldr     r0, [sp, #4]            @ o
    lsls    r0, r0, #1
    mov     r9, r0                  @ r9 = 2o
    ldrh    r1, [r5, #0]            @ h, the entry's first halfword
    lsls    r2, r4, #2              @ 4p
    adds    r3, r2, #0
    subs    r3, r3, r1
    cmp     r3, r6
    bge     1f
    adds    r3, r6, #0              @ d = max(4p - h, floor)
1:
    mov     r12, r3                 @ d aside
    negs    r0, r3
    mov     r2, r8
    subs    r2, r2, r0
    mov     r8, r2                  @ t += d
    subs    r0, r2, #7
    cmp     r0, r1
    bge     1f
    adds    r0, r1, #0              @ e = max(t - 7, h)
1:
    movs    r7, #63
    adds    r2, r0, #0
    ands    r2, r7
    lsls    r2, r2, #8
    mov     r3, r12
    cmp     r3, r2
    bge     1f
    adds    r3, r2, #0              @ f = max(d, (e AND 63) << 8)
1:
    strh    r3, [r5, #2]            @ entry p, second halfword: f
    adds    r6, r3, #0              @ f is the floor of the next pass's d
    adds    r2, r0, #0
    adds    r2, #16
    adds    r3, r1, #0
    adds    r3, #32
    cmp     r2, r3
    bge     1f
    adds    r2, r3, #0              @ u = max(e + 16, h + 32)
1:
    mov     r10, r2                 @ u aside
    adds    r3, r2, #0
    ands    r3, r7
    adds    r0, r3, #0              @ v = u AND 63
    mov     r3, r9
    adds    r2, r3, #0
    ands    r2, r7
    adds    r2, #1                  @ w = (2o AND 63) + 1
    cmp     r0, r2
    bge     1f
    adds    r0, r2, #0              @ v = max(v, w)
1:
    strh    r0, [r5, #0]            @ entry p, first halfword: v
    adds    r7, r1, #0              @ h
    mov     r2, r10
    adds    r3, r2, #0
    ands    r3, r7                  @ h AND u
    mov     r2, r12
    adds    r0, r2, #0
    adds    r0, #5
    ands    r0, r3                  @ (d + 5) AND h AND u
    mov     r2, r8
    adds    r1, r2, #0
    adds    r1, #3
    mov     r12, r1                 @ t + 3
    adds    r2, r0, #0
    adds    r2, #7
    add     r2, r12
    adds    r1, r2, #0
    adds    r3, r1, #0
    strh    r3, [r5, #32]           @ the third halfword: that + 7 + t + 3
    adds    r5, #4
    adds    r4, #1
    cmp     r4, #7
    at      0x08015110
    ble     loop2
loop2_done:
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015120
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015124
    .word   0x02020ff0              @ tables

    ends_at 0x08015128
