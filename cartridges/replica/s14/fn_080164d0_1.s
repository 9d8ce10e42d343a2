@ Fixed-point transform of one point: row r0 (0-7) of the point table is
@ turned by the 3 x 3 matrix (1.12 fixed point, one pool word per matrix row),
@ moved by the translation words, and written as an output row (screen x =
@ (x >> 16) + 60, screen y = (y >> 15) + 80, depth); the lookup table is read
@ at the depth. No branch before the return. Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_080164d0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    lsls    r0, r0, #29             @ row 0-7
    lsrs    r0, r0, #29
    movs    r1, #12
    muls    r1, r0                  @ row offset
    mov     r8, r1
    ldr_lit r2, 0x08016598          @ the point table
    adds    r2, r2, r1
    ldr     r3, [r2, #0]            @ x
    ldr     r4, [r2, #4]            @ y
    ldr     r5, [r2, #8]            @ z

    @ Result 0: the matrix row times (x, y, z).
    ldr_lit r0, 0x0801659c          @ matrix row 0
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    adds    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    adds    r6, r1, r6
    asrs    r6, r6, #12

    @ Result 1: the matrix row times (x, y, z).
    ldr_lit r0, 0x080165a0          @ matrix row 1
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r7, [r0, #4]
    muls    r7, r4
    adds    r1, r1, r7
    ldr     r7, [r0, #8]
    muls    r7, r5
    adds    r7, r1, r7
    asrs    r7, r7, #12

    @ Result 2: the matrix row times (x, y, z).
    ldr_lit r0, 0x080165a4          @ matrix row 2
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r2, [r0, #4]
    muls    r2, r4
    adds    r1, r1, r2
    ldr     r2, [r0, #8]
    muls    r2, r5
    adds    r2, r1, r2
    asrs    r2, r2, #12

    @ Translation (the z term in 20.12 fixed point).
    ldr_lit r0, 0x080165a8          @ translation x
    ldr     r0, [r0, #0]
    adds    r6, r6, r0
    ldr_lit r0, 0x080165ac          @ translation y
    ldr     r0, [r0, #0]
    adds    r7, r7, r0
    ldr_lit r0, 0x080165b0          @ translation z
    ldr     r0, [r0, #0]
    asrs    r0, r0, #12
    adds    r2, r2, r0
    adds    r5, r2, #0              @ r5 = depth

    @ Register work without effect on the outputs: the low and high halves of
    @ the point's coordinates, combined and dropped.
    adds    r4, r0, r1
    movs    r0, #47
    mov     r1, r8
    lsls    r3, r4, #9
    subs    r4, #2
    mov     r12, r0
    subs    r1, r3, r4
    cmp     r3, #69
    mov     r4, r8
    subs    r0, r1, #7
    cmp     r1, r10
    adds    r3, r4, #2
    mov     r4, r11
    subs    r0, r1, r3
    adds    r1, r3, r4
    asrs    r3, r4, #7
    subs    r4, r0, #7
    lsls    r0, r1, #17
    adds    r1, r3, #2
    lsrs    r3, r4, #27
    subs    r4, r0, r1
    adds    r0, r1, r3
    ldr_lit r4, 0x080165b4          @ the output rows
    mov     r3, r8
    ldr_lit r2, 0x080165b8          @ the depth table
    mov     r12, r2
    adds    r2, r7, #0
    mov     r7, r12

    @ The output row (12 bytes per row) and the lookup-table read.
    asrs    r0, r6, #16             @ screen x
    adds    r0, #60
    asrs    r1, r2, #15             @ screen y
    adds    r1, #80
    adds    r4, r4, r3
    str     r0, [r4, #0]
    str     r1, [r4, #4]
    str     r5, [r4, #8]            @ depth
    lsls    r2, r5, #26             @ (depth AND 63) x 4
    lsrs    r2, r2, #24
    adds    r2, r7, r2
    ldr     r0, [r2, #0]            @ the table entry for that depth
    pop     {r7}
    mov     r8, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08016594
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08016598
    .word   0x020205a0              @ point table
    .word   0x02020600              @ matrix row 0
    .word   0x0202060c              @ matrix row 1
    .word   0x02020618              @ matrix row 2
    .word   0x02020624              @ translation x
    .word   0x02020628              @ translation y
    .word   0x0202062c              @ translation z
    .word   0x02020630              @ output rows
    .word   0x02020690              @ depth table

    ends_at 0x080165bc
