@ The sibling of the routine at 0x08014ff4 without stack words: r0 (the
@ position P) is kept in r9 and r8. Loop 1 (8 passes, three forward BGE
@ skips, each a limit below) has the same two skip tests; loop 2 (8 passes,
@ three forward BLE skips, each a limit above) is skipped when P plus the
@ pool's offset (-160) exceeds 127 (unsigned). Compares are signed.
@
@ Loop 1, entry k = 0..7 at the pool's table + 4k, n = 7 - k; m starts at 7,
@ the previous c at 0:
@   a = max(P - 4n, 3); b = max((a AND m) + 4, 6); c = max((P AND b) - 1, 2);
@   q = the previous c + 1, the next pass's m;
@   entry k = { a AND 255, c }, and q 32 bytes on.
@ Loop 2, o = P - 160, entry k at the table + 64 + 4k, n = 7 - k:
@   g = min(16n - o, 127); h = min((P AND g) - 3, 48);
@   entry k = { g, min((h + (o AND 31)) AND 63, h) }.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08015128_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    mov     r9, r0                  @ r9 = the position
    cmp     r0, #127
    at      0x08015136
    bgt     loop1_done
    movs    r1, #3
    ands    r1, r0
    mov     r8, r0
    cmp     r1, #0
    at      0x08015140
    bne     loop1_done
    ldr_lit r5, 0x080151f8          @ the tables
    movs    r4, #7                  @ n, the passes left
    movs    r6, #0                  @ r6 = the floor
    mov     r10, r6                 @ r10 = the previous pass's c
    mov     r12, r4                 @ r12 = m, a mask: 7 for the first pass
    movs    r7, #2                  @ r7 = the least c
    at      0x0801514e
loop1:
    lsls    r1, r4, #2
    negs    r1, r1
    add     r1, r8
    movs    r2, #3
    cmp     r1, r2
    bge     1f
    adds    r1, r2, #0              @ a = max(P - 4n, 3)
1:
    movs    r0, #255
    adds    r2, r1, #0
    ands    r2, r0
    strh    r2, [r5, #0]            @ entry, first halfword: a AND 255
    adds    r3, r1, #0
    mov     r2, r12
    ands    r3, r2
    adds    r3, #4
    movs    r2, #6
    cmp     r3, r2
    bge     1f
    adds    r3, r2, #0              @ b = max((a AND m) + 4, 6)
1:
    mov     r2, r8                  @ P
    adds    r0, r2, #0
    ands    r0, r3
    subs    r0, #1
    cmp     r0, r7
    bge     1f
    adds    r0, r7, #0              @ c = max((P AND b) - 1, 2)
1:
    strh    r0, [r5, #2]            @ entry, second halfword: c
    adds    r3, r0, #0
    mov     r2, r10                 @ the previous pass's c
    mov     r10, r3                 @ c for the next pass
    adds    r1, r2, #0
    adds    r1, #1                  @ q = the previous pass's c + 1
    adds    r3, r1, #0
    mov     r12, r3                 @ q is the next pass's mask m
    adds    r2, r1, #0
    strh    r2, [r5, #32]           @ 32 bytes on: q
    adds    r5, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x0801519c
    bge     loop1
loop1_done:
    ldr_lit r0, 0x080151fc          @ the offset: -160
    add     r0, r9                  @ o = P - 160
    cmp     r0, #127
    at      0x080151a4
    bhi     loop2_done
    ldr_lit r5, 0x080151f8          @ the tables again
    adds    r5, #64
    movs    r4, #7                  @ n, the passes left
    movs    r7, #48                 @ r7 = the ceiling of h
    at      0x080151ae
loop2:
    lsls    r1, r4, #4
    subs    r1, r0, r1
    negs    r2, r1
    movs    r3, #127
    cmp     r2, r3
    ble     1f
    adds    r2, r3, #0              @ g = min(16n - o, 127)
1:
    strh    r2, [r5, #0]            @ entry, first halfword: g
    mov     r3, r9
    ands    r3, r2
    subs    r3, #3
    cmp     r3, r7
    ble     1f
    adds    r3, r7, #0              @ h = min((P AND g) - 3, 48)
1:
    movs    r1, #31
    ands    r1, r0
    mov     r12, r1
    adds    r1, r3, #0
    add     r1, r12
    movs    r2, #63
    ands    r2, r1
    cmp     r2, r3
    ble     1f
    adds    r2, r3, #0              @ k = min((h + (o AND 31)) AND 63, h)
1:
    strh    r2, [r5, #2]            @ entry, second halfword: k
    adds    r5, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x080151e6
    bge     loop2
loop2_done:
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x080151f4
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080151f8
    .word   0x02021070              @ tables
    .word   0xffffff60              @ offset: -160

    ends_at 0x08015200
