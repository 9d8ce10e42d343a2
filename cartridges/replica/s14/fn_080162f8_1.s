@ Places one point of an object in view, in two stages, straight line (no
@ branch before the return).
@
@ In: r0 the row of the point table (0-7; rows of three words x, y, z in 1/16
@ units), r1 the record number (0-3; records of 100 bytes: a 3 x 3 matrix in
@ 1.12 fixed point whose second and third columns are kept negated, then the
@ object's position x, y, z in whole units, each kept as 128 minus the
@ coordinate).
@ Stage 1 turns the point by the record's matrix (each row: the first product
@ less the other two) and moves it to the object's position, plus the camera
@ word on y (whole units: how far the camera sits below the origin); the
@ results go to the frame and, in 1/16 units, to four single words (x, y, z,
@ then the record number plus one), and z times minus the yaw sine (stage 2's
@ cross term for x', formed while z is at hand) to the frame too. Stage 2 turns
@ that around the vertical axis by the camera's yaw and then around the
@ horizontal axis by its pitch (sine and cosine words through the pool, 2.10,
@ moved up to 1.12), and takes off the view position (pool constants, whole
@ units). Every product sum is rounded. The screen is wide: x is scaled by 13
@ and y by 3, and y moves up by the horizon (a pool constant, whole units). The
@ output row (12 bytes per row, at the row's offset) gets screen x = (x >> 15)
@ + 120, screen y = (y >> 15) + 80 and the depth in whole units from the near
@ plane (a pool constant); last it reads the word of the depth table at (depth
@ AND 63) into r0, which the return's pop {r0} replaces. Out: r4-r10 kept.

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
    mov     r10, r2
    add     r10, r1                 @ r10 = the record
    movs    r1, #12
    muls    r0, r1                  @ row offset
    mov     r9, r0                  @ r9 = row offset
    ldr_lit r2, 0x08016494          @ the point table
    add     r2, r9
    ldr     r3, [r2, #0]            @ x
    ldr     r4, [r2, #4]            @ y
    ldr     r5, [r2, #8]            @ z
    lsls    r3, r3, #8              @ 1/16 units to 1.12
    lsls    r4, r4, #8
    lsls    r5, r5, #8
    ldr_lit r0, 0x080164c0          @ one half, for rounding
    mov     r8, r0

    @ Stage 1, x: matrix row 0 times the point, plus the position (128 less the
    @ kept word).
    mov     r0, r10
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    subs    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    subs    r1, r1, r6
    add     r1, r8
    asrs    r1, r1, #12
    ldr     r6, [r0, #36]           @ position x
    subs    r6, #128
    lsls    r6, r6, #12
    subs    r1, r1, r6
    str     r1, [sp, #12]
    at      0x08016352
    ldr_lit r7, 0x080164a0          @ the single words
    asrs    r6, r1, #8
    str     r6, [r7, #0]            @ x, 1/16 units

    @ Stage 1, y: row 1, plus the position and the camera word (both come
    @ from the kept word less the camera word).
    mov     r0, r10
    adds    r0, #12
    ldr     r2, [r0, #0]
    muls    r2, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    subs    r2, r2, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    subs    r2, r2, r6
    mov     r1, r8
    adds    r2, r2, r1
    asrs    r2, r2, #12
    ldr     r6, [r0, #28]           @ position y
    subs    r6, #128
    ldr_lit r1, 0x080164a4          @ the camera word
    at      0x08016378
    ldr_lit r7, 0x080164a0          @ the single words
    ldr     r1, [r1, #0]
    subs    r6, r6, r1
    lsls    r6, r6, #12
    subs    r2, r2, r6
    asrs    r6, r2, #8
    str     r6, [r7, #4]            @ y, 1/16 units
    mov     r12, r7                 @ the single words, kept high

    @ Stage 1, z: row 2, plus the position; the yaw sine on the way.
    mov     r0, r10
    adds    r0, #24
    ldr     r1, [r0, #0]
    muls    r1, r3
    ldr     r6, [r0, #4]
    muls    r6, r4
    subs    r1, r1, r6
    ldr     r6, [r0, #8]
    muls    r6, r5
    subs    r1, r1, r6
    ldr     r6, [r0, #20]           @ position z
    ldr_lit r0, 0x08016498          @ the yaw sine
    ldr     r0, [r0, #0]
    at      0x080163a2
    negs    r7, r0                  @ - sine
    str     r2, [sp, #16]           @ y
    lsls    r0, r0, #2              @ 2.10 to 1.12
    lsls    r7, r7, #2
    subs    r6, #128
    lsls    r6, r6, #12
    mov     r2, r8
    adds    r1, r1, r2
    asrs    r1, r1, #12
    subs    r1, r1, r6
    str     r1, [sp, #20]
    adds    r4, r1, #0
    muls    r4, r7                  @ z times - sine, the yaw's cross term for x'
    str     r4, [sp, #52]           @ (the frame keeps it for stage 2)
    asrs    r6, r1, #8
    mov     r2, r12
    str     r6, [r2, #8]            @ z, 1/16 units
    ldr     r6, [sp, #48]
    adds    r6, #1
    str     r6, [r2, #12]           @ the record number plus one

    @ Stage 2, yaw: x' = x cos - z sin, z' = x sin + z cos. Each product
    @ keeps x and z in r3 and r5 and uses up the other factor; the cosine
    @ comes back from the frame.
    mov     r12, r0                 @ the sine, kept high
    ldr_lit r6, 0x0801649c          @ the yaw cosine
    ldr     r6, [r6, #0]
    lsls    r6, r6, #2
    str     r6, [sp, #40]
    ldr     r3, [sp, #12]           @ x
    ldr     r5, [sp, #20]           @ z
    ldr     r2, [sp, #52]           @ z times - sine, from stage 1
    muls    r6, r3                  @ x cos
    adds    r2, r2, r6
    mov     r0, r8
    adds    r2, r2, r0
    asrs    r2, r2, #12
    str     r2, [sp, #24]           @ x'
    mov     r0, r12
    ldr     r6, [sp, #40]           @ the cosine again
    muls    r3, r0
    muls    r5, r6
    adds    r5, r3, r5
    mov     r0, r8
    adds    r5, r5, r0
    asrs    r5, r5, #12
    str     r5, [sp, #28]           @ z'

    @ Stage 2, pitch: y'' = y cos - z' sin, z'' = y sin + z' cos, the same
    @ way: y stays in r3 and z' (from the frame) in r4.
    ldr_lit r0, 0x080164a8          @ the pitch sine
    ldr     r0, [r0, #0]
    lsls    r0, r0, #2
    ldr_lit r5, 0x080164ac          @ the pitch cosine
    ldr     r5, [r5, #0]
    lsls    r5, r5, #2
    mov     r12, r0
    str     r5, [sp, #44]
    ldr     r3, [sp, #16]           @ y
    muls    r5, r3                  @ y cos
    ldr     r4, [sp, #28]           @ z'
    muls    r0, r4                  @ z' sin
    subs    r2, r5, r0
    mov     r0, r8
    adds    r2, r2, r0
    asrs    r2, r2, #12
    str     r2, [sp, #32]           @ y''
    mov     r0, r12
    ldr     r6, [sp, #44]           @ the cosine again
    muls    r3, r0
    muls    r4, r6
    adds    r5, r3, r4
    mov     r0, r8
    adds    r5, r5, r0
    asrs    r5, r5, #12
    str     r5, [sp, #36]           @ z''

    @ The view position, the screen's scale and the depth in whole units.
    ldr     r4, [sp, #24]
    ldr_lit r0, 0x080164b0          @ view position x
    lsls    r0, r0, #12
    subs    r4, r4, r0
    lsls    r0, r4, #4
    lsls    r1, r4, #1
    subs    r0, r0, r1
    subs    r4, r0, r4              @ x times 13
    ldr     r5, [sp, #32]
    ldr_lit r0, 0x080164b4          @ view position y
    lsls    r0, r0, #12
    subs    r5, r5, r0
    lsls    r0, r5, #2
    subs    r5, r0, r5              @ y times 3
    ldr_lit r0, 0x080164cc          @ the horizon
    lsls    r0, r0, #12
    subs    r5, r5, r0
    ldr     r6, [sp, #36]
    ldr_lit r0, 0x080164b8          @ view position z
    lsls    r0, r0, #12
    subs    r6, r6, r0
    ldr_lit r0, 0x080164bc          @ the near plane
    lsls    r0, r0, #12
    subs    r6, r6, r0
    mov     r0, r8
    adds    r6, r6, r0
    asrs    r6, r6, #12             @ whole units
    ldr_lit r3, 0x080164c4          @ the output rows
    add     r3, r9
    ldr_lit r7, 0x080164c8          @ the depth table

    @ The output row and the lookup-table read.
    asrs    r0, r4, #15             @ screen x
    adds    r0, #120
    asrs    r1, r5, #15             @ screen y
    adds    r1, #80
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
    .word   0x02020210              @ records (4 of 100 bytes)
    .word   0x020203a0              @ point table
    .word   0x02020400              @ yaw sine
    .word   0x02020404              @ yaw cosine
    .word   0x02020430              @ the single words
    .word   0x02020410              @ camera word (depth below the origin)
    .word   0x02020408              @ pitch sine
    .word   0x0202040c              @ pitch cosine
    .word   0xfffffff0              @ view position x
    .word   0x00000008              @ view position y
    .word   0xffffffc0              @ view position z
    .word   0x00000008              @ near plane
    .word   0x00000800              @ one half, 1.12
    .word   0x02020440              @ output rows
    .word   0x020204a0              @ depth table
    .word   0x00000004              @ horizon

    ends_at 0x080164d0
