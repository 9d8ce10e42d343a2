@ Projects one point of the point table, straight line (no branch before the
@ return).
@
@ In: r0 the row of the point table (0-7; rows of three words x, y, z in
@ 1/16 units). The point is taken relative to the camera (three words in
@ 1/16 units, through the pool), both moved to 1.12 fixed point, turned by
@ the 3 x 3 camera matrix (1.12, one pool word per matrix row, the second
@ and third columns kept negated: each row is its first product less the
@ other two; each result rounded), then drawn obliquely: the depth moves it
@ left by 12 times itself and up by half that, rounded. The output row (12
@ bytes per row, at the row's offset) gets screen x = (x >> 16) + 60, screen
@ y = (y >> 15) + 80 and the depth in steps of two whole units from the near
@ plane 8 units out; last it reads the word of the depth table at (depth AND
@ 63) into r0, which the return's pop {r0} replaces. Out: r4-r8 kept.

    .include "replica.inc"
    routine fn_080164d0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r8
    push    {r7}
    lsls    r0, r0, #29             @ row 0-7
    lsrs    r0, r0, #29
    movs    r1, #12
    muls    r0, r1                  @ row offset
    mov     r8, r0
    ldr_lit r1, 0x08016598          @ the point table
    add     r1, r8
    ldr     r3, [r1, #0]            @ x
    ldr     r6, [r1, #4]            @ y
    ldr     r7, [r1, #8]            @ z
    lsls    r3, r3, #8              @ 1/16 units to 1.12
    lsls    r6, r6, #8
    lsls    r7, r7, #8
    ldr_lit r0, 0x0801659c          @ camera x
    ldr     r0, [r0, #0]
    lsls    r0, r0, #8
    subs    r3, r3, r0
    ldr_lit r0, 0x080165a0          @ camera y
    ldr     r0, [r0, #0]
    lsls    r0, r0, #8
    subs    r6, r6, r0

    @ Matrix row 0 (x); the camera's z is taken off on the way.
    ldr_lit r0, 0x080165a8          @ matrix row 0
    ldr     r5, [r0, #0]
    at      0x08016504
    muls    r5, r3
    movs    r2, #128
    lsls    r2, r2, #4              @ one half, for rounding
    mov     r12, r2                 @ kept high
    ldr_lit r2, 0x080165a4          @ camera z
    ldr     r2, [r2, #0]
    lsls    r2, r2, #8
    subs    r7, r7, r2
    ldr     r1, [r0, #4]
    muls    r1, r6
    subs    r5, r5, r1
    ldr     r1, [r0, #8]
    muls    r1, r7
    subs    r5, r5, r1
    mov     r1, r12
    adds    r5, r5, r1
    asrs    r4, r5, #12             @ x

    @ Matrix row 1 (y).
    ldr_lit r0, 0x080165ac          @ matrix row 1
    ldr     r5, [r0, #0]
    muls    r5, r3
    ldr     r1, [r0, #4]
    muls    r1, r6
    subs    r5, r5, r1
    ldr     r1, [r0, #8]
    muls    r1, r7
    subs    r5, r5, r1
    mov     r1, r12
    adds    r5, r5, r1
    asrs    r5, r5, #12             @ y

    @ Matrix row 2 (depth).
    ldr_lit r0, 0x080165b0          @ matrix row 2
    ldr     r2, [r0, #0]
    muls    r2, r3
    ldr     r1, [r0, #4]
    muls    r1, r6
    subs    r2, r2, r1
    ldr     r1, [r0, #8]
    muls    r1, r7
    subs    r2, r2, r1
    mov     r1, r12
    adds    r2, r2, r1
    asrs    r6, r2, #12             @ depth, 1.12

    @ Oblique drawing and the depth in whole units.
    lsls    r0, r6, #4
    lsls    r1, r6, #2
    subs    r0, r0, r1              @ 12 times the depth
    subs    r4, r4, r0              @ left
    adds    r0, #1
    asrs    r0, r0, #1              @ half that, rounded
    subs    r5, r5, r0              @ up
    mov     r1, r12
    adds    r6, r6, r1
    asrs    r6, r6, #12             @ whole units
    subs    r6, #8                  @ from the near plane
    asrs    r6, r6, #1              @ in steps of two
    ldr_lit r3, 0x080165b4          @ the output rows
    mov     r0, r8
    adds    r3, r3, r0
    ldr_lit r7, 0x080165b8          @ the depth table

    @ The output row and the lookup-table read.
    asrs    r0, r4, #16             @ screen x
    adds    r0, #60
    asrs    r1, r5, #15             @ screen y
    adds    r1, #80
    str     r0, [r3, #0]
    str     r1, [r3, #4]
    str     r6, [r3, #8]            @ depth
    lsls    r2, r6, #26             @ (depth AND 63) x 4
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
    .word   0x02020624              @ camera x
    .word   0x02020628              @ camera y
    .word   0x0202062c              @ camera z
    .word   0x02020600              @ matrix row 0
    .word   0x0202060c              @ matrix row 1
    .word   0x02020618              @ matrix row 2
    .word   0x02020630              @ output rows
    .word   0x02020690              @ depth table

    ends_at 0x080165bc
