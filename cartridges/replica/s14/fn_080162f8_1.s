@ Fixed-point transform of one point in two stages, no branch before the
@ return.
@
@ In: r0 the row of the point table (0-7), r1 the record number (0-3; records
@ are 100 bytes). Stage 1 turns the point by the record's 3 x 3 matrix (1.12
@ fixed point) and moves it by the record's translation; the result goes to
@ four single words (x, y, z and the record number) and to the frame. Stage 2
@ turns that by the camera matrix (its rows and translation from the pool) and
@ writes the output row (screen x = (x >> 15) + 120, screen y = (y >> 15) + 80,
@ depth); the lookup table is read at the depth. Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_080162f8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #60
    lsls    r0, r0, #29             @ row 0-7
    lsrs    r0, r0, #29
    lsls    r1, r1, #30             @ record 0-3
    lsrs    r1, r1, #30
    str     r1, [sp, #48]
    movs    r2, #100
    muls    r1, r2                  @ record offset
    ldr_lit r2, 0x08016490          @ the records
    adds    r2, r2, r1
    mov     r10, r2                 @ r10 = the record
    lsls    r1, r0, #3
    lsls    r0, r0, #2
    adds    r1, r1, r0              @ row offset: 12 x row
    mov     r9, r1                  @ r9 = row offset

    @ Register work without effect on the results.
    asrs    r2, r6, #26
    mov     r6, sp
    lsls    r7, r0, #5
    add     r0, r9
    ldr_lit r2, 0x08016494          @ the point table
    adds    r2, r2, r1
    ldr     r3, [r2, #0]            @ x
    ldr     r4, [r2, #4]            @ y
    ldr     r5, [r2, #8]            @ z
    str     r3, [sp, #0]
    str     r4, [sp, #4]
    str     r5, [sp, #8]

    @ Stage 1, result 0: record matrix row 0 times the point, plus the\nrecord's translation.
    mov     r0, r10
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    adds    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    adds    r1, r1, r6
    asrs    r1, r1, #12
    ldr     r6, [r0, #36]           @ translation (x and y only)
    adds    r1, r1, r6
    str     r1, [sp, #12]
    at      0x08016352
    ldr_lit r7, 0x080164a0          @ the single words
    str     r1, [r7, #0]

    @ Register work without effect on the results.
    lsrs    r1, r2, #15
    mov     r12, r2
    adds    r6, r0, r1

    @ Stage 1, result 1: record matrix row 1 times the point, plus the\nrecord's translation.
    mov     r0, r10
    adds    r0, #12
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    adds    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    adds    r1, r1, r6
    asrs    r1, r1, #12
    ldr     r6, [r0, #40]           @ translation (x and y only)
    adds    r1, r1, r6
    str     r1, [sp, #16]
    at      0x08016378
    ldr_lit r7, 0x080164a0          @ the single words
    str     r1, [r7, #4]

    @ Stage 1, result 2: record matrix row 2 times the point, plus the\nrecord's translation.
    mov     r0, r10
    adds    r0, #24
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    adds    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    adds    r1, r1, r6
    asrs    r1, r1, #12
    str     r1, [sp, #20]
    str     r1, [r7, #8]
    ldr     r1, [sp, #48]
    str     r1, [r7, #12]           @ the record number

    @ Stage 2, result 0: camera row 0 times the stage 1 result (the row's
    @ first factor is a pool word of its own).
    ldr_lit r1, 0x080164bc          @ camera row 0, first factor
    ldr     r2, [sp, #12]
    muls    r1, r2
    ldr_lit r0, 0x08016498          @ camera row 0
    ldr     r4, [r0, #4]
    ldr     r2, [sp, #16]
    muls    r4, r2
    adds    r1, r1, r4
    ldr     r4, [r0, #8]
    ldr     r2, [sp, #20]
    muls    r4, r2
    adds    r4, r1, r4
    asrs    r4, r4, #12
    str     r4, [sp, #24]

    @ Stage 2, result 1: camera row 1 times the stage 1 result (the row's
    @ first factor is a pool word of its own).
    ldr_lit r1, 0x080164c0          @ camera row 1, first factor
    ldr     r2, [sp, #12]
    muls    r1, r2
    ldr_lit r0, 0x0801649c          @ camera row 1
    ldr     r5, [r0, #4]
    ldr     r2, [sp, #16]
    muls    r5, r2
    adds    r1, r1, r5
    ldr     r5, [r0, #8]
    ldr     r2, [sp, #20]
    muls    r5, r2
    adds    r5, r1, r5
    asrs    r5, r5, #12
    str     r5, [sp, #28]

    @ Stage 2, result 2: camera row 2 times the stage 1 result (the row's
    @ first factor is a pool word of its own).
    ldr_lit r1, 0x080164c4          @ camera row 2, first factor
    ldr     r2, [sp, #12]
    muls    r1, r2
    ldr_lit r0, 0x080164a4          @ camera row 2
    ldr     r6, [r0, #4]
    ldr     r2, [sp, #16]
    muls    r6, r2
    adds    r1, r1, r6
    ldr     r6, [r0, #8]
    ldr     r2, [sp, #20]
    muls    r6, r2
    adds    r6, r1, r6
    asrs    r6, r6, #12
    str     r6, [sp, #32]

    @ Camera translation (pool values; z in 20.12 fixed point).
    ldr_lit r0, 0x080164a8          @ camera translation x
    adds    r4, r4, r0
    ldr_lit r0, 0x080164ac          @ camera translation y
    adds    r5, r5, r0
    ldr_lit r0, 0x080164b0          @ camera translation z
    asrs    r0, r0, #12
    adds    r6, r6, r0
    asrs    r1, r6, #12             @ the whole part of the depth (not used)
    ldr_lit r0, 0x080164c8          @ one, 1.12 fixed point
    mov     r8, r0

    @ Register work without effect on the results.
    lsls    r1, r2, #13
    cmp     r2, #17
    mov     r3, r11
    subs    r7, r0, r1
    adds    r0, #5
    add     r1, r9
    subs    r2, r3, #7
    movs    r3, #39
    mov     r7, r11
    lsrs    r0, r1, #27
    subs    r1, #4
    add     r2, r9
    asrs    r3, r7, #11
    cmp     r7, #61
    mov     r0, r11
    adds    r1, r2, #2
    mov     r2, r8
    subs    r3, r7, r0
    cmp     r7, r10
    asrs    r0, r1, #15
    mov     r1, r11
    lsls    r2, r3, #25
    mov     r3, r8
    lsrs    r7, r0, #4
    cmp     r0, r10
    adds    r1, r2, r3
    mov     r2, r11
    subs    r3, r7, #7
    lsls    r7, r0, #29
    adds    r0, r1, #2
    lsrs    r1, r2, #8
    subs    r2, r3, r7
    adds    r3, r7, r0
    asrs    r7, r0, #23
    subs    r0, r1, #7
    lsls    r1, r2, #2
    adds    r2, r3, #2
    lsrs    r3, r7, #12
    subs    r7, r0, r1
    adds    r0, r1, r2
    asrs    r1, r2, #27
    subs    r2, r3, #7
    ldr     r4, [sp, #24]
    ldr     r6, [sp, #32]
    ldr_lit r3, 0x080164b4          @ the output rows
    mov     r2, r9
    ldr_lit r7, 0x080164b8          @ the depth table
    ldr_lit r0, 0x080164cc          @ the depth mask
    mov     r12, r0
    adds    r1, r5, #0

    @ The output row (12 bytes per row) and the lookup-table read.
    asrs    r0, r4, #15             @ screen x
    adds    r0, #120
    asrs    r1, r1, #15             @ screen y
    adds    r1, #80
    adds    r3, r3, r2
    str     r0, [r3, #0]
    str     r1, [r3, #4]
    str     r6, [r3, #8]            @ depth
    lsls    r2, r6, #26             @ (depth AND 63) x 4
    lsrs    r2, r2, #24
    adds    r2, r7, r2
    ldr     r0, [r2, #0]            @ the table entry for that depth
    add     sp, #60
    pop     {r5, r6, r7}
    mov     r8, r5
    mov     r9, r6
    mov     r10, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x0801648c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08016490
    .word   0x02020210              @ records
    .word   0x020203a0              @ point table
    .word   0x02020400              @ camera row 0
    .word   0x0202040c              @ camera row 1
    .word   0x02020430              @ the single words
    .word   0x02020418              @ camera row 2
    .word   0x00000010              @ camera translation x
    .word   0xfffffff0              @ camera translation y
    .word   0x00040000              @ camera translation z
    .word   0x02020440              @ output rows
    .word   0x020204a0              @ depth table
    .word   0x00000e00              @ camera row 0, first factor
    .word   0x00000100              @ camera row 1, first factor
    .word   0xffffff00              @ camera row 2, first factor
    .word   0x00001000              @ one, 1.12 fixed point
    .word   0x0000003f              @ depth mask

    ends_at 0x080164d0
