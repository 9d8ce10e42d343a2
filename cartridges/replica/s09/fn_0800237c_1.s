@ Combines two operands, r0 and r1, in a work area of ten words on its own
@ stack: no literal pool, no memory but the stack. A zero operand returns at
@ once. The code between the tests folds the operands and the stack words
@ together, with values parked in r8-r10 and r12 along the way. Two counted
@ loops call the set-10 routine at 0x08005d9c with r0-r3 set from the work
@ area: (r0 & 3) + 1 passes, then two more unless the second operand is above
@ 0xc0 or the first is below the second. Returns with pop {r0}; bx r0 and
@ keeps r4-r10 and sp.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_0800237c_1

    @ Save r4-r7, r8-r10 and the return address; ten stack slots.
    @ A zero first operand: nothing to do.
    at      0x0800237c
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #40
    adds    r4, r0, #0              @ r4: the first operand
    adds    r5, r1, #0              @ r5: the second operand
    str     r4, [sp, #0]
    str     r5, [sp, #4]
    cmp     r4, #0
    bne     0x08002396
    b       0x080024ee
    @ Parks values in high registers, mixes the values, 1 short forward branch.
    bls     0x0800239a
    cmp     r0, #7
    mov     r3, r9

    @ A zero second operand: nothing to do either.
    at      0x0800239c
    cmp     r5, #0
    bne     0x080023a2
    b       0x080024ee
    @ Reads and updates the record at , uses its stack slots, parks values in high registers, mixes the values, 2 short forward branches.
    str     r6, [sp, #36]
    bls     0x080023ae
    mov     r12, r6
    cmp     r6, #169
    str     r7, [sp, #28]
    b       0x080023b4
    muls    r0, r3, r0
    subs    r6, #239
    ldr     r7, [sp, #4]
    mov     r6, r12
    mov     r3, r9
    mov     r9, r0
    @ Parks values in high registers, mixes the values, 3 short forward branches.
    ble     0x080023c6
    add     r10, r3
    adds    r1, r6, r4
    mov     r1, r10
    mov     r10, r4
    b       0x080023c8
    negs    r7, r1
    mov     r10, r2
    movs    r7, #2
    blt     0x080023d4
    lsls    r6, r3, #19
    @ Reads and updates the record at , uses its stack slots, parks values in high registers, mixes the values, 3 short forward branches.
    lsls    r2, r3, #30
    negs    r1, r4
    subs    r3, r2, r0
    bls     0x080023e0
    str     r3, [sp, #32]
    ldr     r1, [sp, #12]
    cmp     r6, #93
    mov     r7, r10
    adds    r0, r1, r2
    movs    r1, #60
    blt     0x080023e8
    orrs    r2, r7
    mov     r8, r5
    cmp     r4, #13
    bne     0x080023f2
    mov     r1, r12
    movs    r2, #60
    cmp     r0, #255
    movs    r0, #22
    movs    r0, #49
    @ Reads the record at , uses its stack slots, parks values in high registers, mixes the values.
    cmp     r0, #200
    cmp     r3, #112
    negs    r0, r5
    movs    r3, #194
    mov     r1, r12
    mov     r1, r8
    movs    r6, #10
    ldr     r7, [sp, #12]
    cmp     r4, #120
    movs    r1, #96
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    str     r2, [sp, #12]
    str     r3, [sp, #32]
    movs    r2, #113
    mov     r12, r2
    subs    r2, #108
    movs    r1, #51
    negs    r1, r0
    str     r5, [sp, #12]
    mov     r3, r9
    negs    r1, r4
    cmp     r5, #200
    movs    r7, #2
    @ Reads and updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    movs    r7, #26
    str     r0, [sp, #20]
    ldr     r0, [sp, #16]
    negs    r1, r5
    negs    r7, r4
    mov     r9, r5
    mov     r10, r5
    movs    r0, #42
    str     r5, [sp, #12]
    mov     r8, r3
    @ Parks values in high registers, mixes the values.
    cmp     r6, #223
    mov     r3, r10
    movs    r0, #44
    mov     r7, r12
    movs    r2, #3
    cmp     r3, #172
    movs    r2, #117
    negs    r3, r4
    movs    r7, #37
    cmp     r3, #108
    negs    r1, r0
    cmp     r0, r4
    @ Updates the record at , uses its stack slots, parks values in high registers, mixes the values.
    str     r6, [sp, #8]
    negs    r3, r6
    movs    r1, #101
    mov     r9, r0
    lsls    r6, r1, #10
    mov     r12, r7
    str     r3, [sp, #36]
    mov     r8, r6
    str     r7, [sp, #20]
    mov     r1, r9
    muls    r3, r6, r3
    str     r4, [sp, #36]
    @ Reads the record at , uses its stack slots, mixes the values.
    subs    r0, r5, r6
    ldr     r3, [sp, #16]
    movs    r7, #42
    adds    r3, r6, #0
    movs    r7, #20

    @ First loop: (r4 & 3) + 1 passes, counted in r6, each calling 0x08005d9c.
    at      0x08002472
    movs    r6, #3
    ands    r6, r4
    adds    r6, #1
    @ Mixes the values, 2 short forward branches.
    bge     0x0800247e
    movs    r1, #254
    b       0x08002480
    movs    r3, #26
    lsls    r1, r0, #1
    bl      0x08005d9c
    @ Reads the record at , uses its stack slots, parks values in high registers, mixes the values, 4 short forward branches.
    bge     0x0800248c
    add     r3, r8
    b       0x0800248e
    negs    r2, r7
    bne     0x08002492
    mov     r12, r2
    bne     0x08002496
    adds    r7, r0, #0
    ldr     r0, [sp, #24]
    subs    r6, #1
    bne     0x08002478
    @ Mixes the values.
    movs    r6, #41

    @ A second operand above 0xc0 ends here.
    at      0x0800249e
    cmp     r5, #0xc0
    bhi     0x080024ee
    @ Reads and updates the record at , uses its stack slots, parks values in high registers, mixes the values, 6 short forward branches.
    bge     0x080024a6
    cmp     r3, #132
    negs    r1, r1
    blt     0x080024ac
    str     r3, [sp, #8]
    blt     0x080024b0
    movs    r7, #132
    blt     0x080024b4
    str     r5, [sp, #8]
    ble     0x080024b8
    ldr     r6, [sp, #4]
    bls     0x080024bc
    mov     r6, r12
    mov     r2, r10

    @ A first operand below the second ends here.
    at      0x080024be
    cmp     r4, r5
    blt     0x080024ee
    @ Parks values in high registers, mixes the values, 1 short forward branch.
    blt     0x080024c6
    movs    r7, #14
    add     r8, r4

    @ Second loop: two passes, counted in r7, each calling 0x08005d9c.
    at      0x080024c8
    movs    r7, #1
    @ Reads and updates the record at , uses its stack slots, mixes the values, 2 short forward branches.
    bhi     0x080024ce
    ldr     r6, [sp, #24]
    bge     0x080024d2
    cmp     r2, r1
    str     r4, [sp, #28]
    bl      0x08005d9c
    @ Updates the record at , uses its stack slots, mixes the values, 4 short forward branches.
    bne     0x080024dc
    cmp     r1, #231
    bge     0x080024e0
    movs    r6, #18
    bne     0x080024e4
    str     r7, [sp, #20]
    blt     0x080024e8
    negs    r3, r4
    cmp     r4, #87
    subs    r7, #1
    bge     0x080024ca

    @ Restore the registers and return.
    at      0x080024ee
    add     sp, #40
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    bx      r0
    at      0x080024fe
    .hword  0x46c0              @ alignment, never executed

    ends_at 0x08002500
