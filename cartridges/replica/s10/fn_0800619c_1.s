@ Copy routine, near twin of the one at 0x08006070: clears a word, copies
@ words between fixed areas for i = 0 and 1, then makes two more copies.

    .include "replica.inc"
    .section .replica.fn_0800619c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_0800619c_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    ldr_lit r1, 0x0800622c
    movs    r0, #0
    str     r0, [r1, #0]
    movs    r3, #0                  @ i
    ldr_lit r0, 0x08006230
    mov     r10, r0
    ldr_lit r0, 0x08006234
    mov     r9, r0
    ldr_lit r0, 0x08006238
    mov     r8, r0
    ldr_lit r0, 0x0800623c
    mov     r12, r0
    ldr_lit r6, 0x08006240
    ldr_lit r5, 0x08006244
    ldr_lit r4, 0x08006248          @ destination pointer
    at      0x080061c4
1:  lsls    r2, r3, #2              @ o
    ldr_lit r0, 0x0800624c
    adds    r0, r0, r2
    ldr     r0, [r0, #0]
    stmia   r4!, {r0}               @ 1
    ldr_lit r1, 0x08006250
    adds    r1, r1, r2
    ldr_lit r0, 0x08006254
    adds    r0, r0, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 2
    ldr_lit r1, 0x08006258
    adds    r1, r1, r2
    mov     r0, r10
    adds    r0, r0, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 3
    mov     r1, r9
    adds    r1, r1, r2
    mov     r0, r8
    adds    r0, r0, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 4
    mov     r1, r12
    adds    r1, r1, r2
    ldr_lit r0, 0x0800625c
    adds    r0, r0, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 5
    adds    r1, r6, r2
    adds    r0, r5, r2
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 6
    adds    r3, #1
    cmp     r3, #1
    ble     1b
    at      0x0800620c
    ldr_lit r0, 0x08006260
    ldr     r0, [r0, #0]
    ldr_lit r1, 0x08006264
    str     r0, [r1, #0]
    ldr_lit r0, 0x08006268
    ldr     r0, [r0, #0]
    ldr_lit r1, 0x0800626c
    str     r0, [r1, #0]
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02011000
    .word   0x02011008
    .word   0x02011010
    .word   0x02011018
    .word   0x02011020
    .word   0x02011028
    .word   0x02011030
    .word   0x02011038
    .word   0x02011040
    .word   0x02011048
    .word   0x02011050
    .word   0x02011058
    .word   0x02011060
    .word   0x02011068
    .word   0x0201106c
    .word   0x02011070
    .word   0x02011074

    ends_at 0x08006270
