@ Pass builder: for the argument r0 (kept in r9), reads its 44-byte record
@ from two record tables and calls 0x0801533c with nine arguments built from
@ literal words, tables and three counter words: for the first record
@ (once or twice), once per pass of its pass loop, once after the loop and,
@ for some arguments, once more. In the loop a selection chain of fourteen
@ argument groups can replace each pass's value; three groups call
@ 0x08005c7c for a count. For the argument 0x0b it may divide by 6 through
@ the interworking stub at 0x08018e7c.
@
@ It writes only its frame and the three counter words.

    .include "replica.inc"
    .section .replica.fn_08005238_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005238_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #0x20
    mov     r9, r0                  @ the argument
    ldr_lit r1, 0x08005304          @ record table 1
    movs    r0, #0x2c
    mov     r2, r9
    muls    r0, r2
    adds    r0, r0, r1
    ldrh    r1, [r0, #0]            @ M
    adds    r7, r1, #0
    subs    r0, r1, #1
    cmp     r0, #1
    at      0x08005258
    bhi     setup
    ldr_lit r3, 0x08005308
    mov     r12, r3
    ldr_lit r1, 0x0800530c          @ flag word
    ldr     r1, [r1, #0]
    movs    r2, #0x80
    ands    r2, r1
    cmp     r2, #0
    beq     1f
    movs    r2, #0x80
    lsls    r2, r2, #1
    add     r12, r2                 @ + 0x100
1:
    at      0x08005270
    ldr_lit r6, 0x08005310          @ counter word 1
    ldr     r5, [r6, #0]            @ K
    lsls    r1, r5, #5
    ldr_lit r3, 0x08005314
    adds    r1, r1, r3
    movs    r0, #0x80
    lsls    r0, r0, #3
    mov     r8, r0                  @ 0x400
    movs    r4, #2
    at      0x08005282
    ldr_lit r0, 0x08005318
    mov     r10, r0
    str     r0, [sp, #4]
    ldr_lit r0, 0x0800531c
    str     r0, [sp, #8]
    str     r4, [sp, #0]
    movs    r0, #0x80
    lsls    r0, r0, #2
    adds    r0, r5, r0
    mov     r2, r8
    orrs    r0, r2
    str     r0, [sp, #0xc]
    movs    r0, #0
    str     r0, [sp, #0x10]
    movs    r2, #0x80
    lsls    r2, r2, #1
    movs    r3, #0x60
    mov     r0, r12
    at      0x080052a6
    bl      0x0801533c
    ldr     r5, [r6, #0]
    adds    r5, #0x10
    str     r5, [r6, #0]
    movs    r2, #0x80
    at      0x080052b2
    cmp     r7, #2
    bne     setup
    ldr_lit r3, 0x08005320
    mov     r12, r3
    ldr_lit r3, 0x0800530c
    ldr     r3, [r3, #0]
    lsls    r2, r2, #1              @ 0x100, also the call's r2
    ands    r3, r2
    cmp     r3, #0
    beq     1f
    add     r12, r2
1:
    at      0x080052c8
    ldr_lit r0, 0x08005314
    lsls    r1, r5, #5
    adds    r1, r1, r0
    movs    r3, #0
    str     r3, [sp, #0x10]         @ the ninth argument, written again for this call
    at      0x080052d2
    ldr_lit r0, 0x08005324
    str     r0, [sp, #8]
    movs    r4, #2                  @ the fifth argument
    str     r4, [sp, #0]
    movs    r0, #0x80
    lsls    r0, r0, #2
    adds    r0, r5, r0
    mov     r3, r8
    orrs    r0, r3
    str     r0, [sp, #0xc]
    movs    r3, #0x60
    mov     r0, r12
    at      0x080052ea
    bl      0x0801533c
    ldr     r5, [r6, #0]
    adds    r5, #0x10
    str     r5, [r6, #0]
    at      0x080052f4
setup:
    ldr_lit r0, 0x0800530c
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     1f
    movs    r1, #0x3f
    ands    r0, r1
    str     r0, [sp, #0x14]         @ the offset value
    at      0x08005302
    b       2f
    .word   s10_records              @ record table 1
    .word   0x06000000              @ r0 base of the first call
    .word   0x02011a00              @ flag word
    .word   0x02011a04              @ counter word 1
    .word   0x06004000              @ r1 base
    .word   0x00000100              @ sixth argument
    .word   0x00000200              @ seventh, first call
    .word   0x06000800              @ r0 base of the second call
    .word   0x00000300              @ seventh, second call
    at      0x08005328
1:
    ldr_lit r0, 0x080055e0
    ldr     r0, [r0, #0]
    str     r0, [sp, #0x14]         @ the offset value
2:  movs    r2, #0
    mov     r10, r2                 @ pass index
    at      0x08005332
    ldr_lit r1, 0x080055e4          @ record table 2
    ldr     r3, [sp, #0x14]
    adds    r3, #0x78
    str     r3, [sp, #0x18]         @ the offset value + 0x78, for the call after the loop
    movs    r3, #0x2c
    mov     r2, r9
    muls    r3, r2
    adds    r3, r3, r1
    ldrh    r3, [r3, #2]            @ the pass count
    cmp     r10, r3
    str     r0, [sp, #0x14]         @ the offset value (r0 still holds it), the word the pass tails read
    blt     4f
    at      0x0800534a
    b       post
4:  movs    r0, #0
    str     r0, [sp, #0x1c]
    at      0x08005350
head:
    movs    r2, #0x2c
    mov     r0, r9
    muls    r2, r0
    adds    r1, #4                  @ the record table's base + 4, kept
    adds    r3, r1, r2
    ldr     r0, [sp, #0x1c]
    adds    r3, r3, r0
    ldrh    r0, [r3, #0]
    adds    r4, r0, #0              @ the pass value, kept through the chain
    at      0x08005362
g1:                                 @ group 1
    mov     r0, r9
    cmp     r0, #0x1a
    beq     b1
    cmp     r0, #0x41
    beq     b1
    cmp     r0, #0x5b
    beq     b1
    cmp     r0, #0x75
    bne     g2
b1:
    mov     r0, r10
    cmp     r0, #0
    bne     g1s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #3]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #14]
    cmp     r0, #1
    bne     g1s0
    movs    r4, #0x14
g1s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g1s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #3]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #14]
    cmp     r0, #2
    bne     g1s1
    movs    r4, #0x15
g1s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g1s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #3]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #14]
    cmp     r0, #3
    bne     g1s2
    movs    r4, #0x16
g1s2:
g2:                                 @ group 2
    mov     r0, r9
    cmp     r0, #0x1b
    beq     b2
    cmp     r0, #0x42
    beq     b2
    cmp     r0, #0x5c
    beq     b2
    cmp     r0, #0x76
    bne     g3
b2:
    mov     r0, r10
    cmp     r0, #0
    bne     g2s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #4]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #15]
    cmp     r0, #1
    bne     g2s0
    movs    r4, #0x14
g2s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g2s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #4]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #15]
    cmp     r0, #2
    bne     g2s1
    movs    r4, #0x15
g2s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g2s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #4]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #15]
    cmp     r0, #3
    bne     g2s2
    movs    r4, #0x16
g2s2:
g3:                                 @ group 3
    mov     r0, r9
    cmp     r0, #0x16
    beq     b3
    cmp     r0, #0x3d
    beq     b3
    cmp     r0, #0x57
    beq     b3
    cmp     r0, #0x71
    bne     g4
b3:
    mov     r0, r10
    cmp     r0, #0
    bne     g3s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #5]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #16]
    cmp     r0, #1
    bne     g3s0
    movs    r4, #0x14
g3s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g3s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #5]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #16]
    cmp     r0, #2
    bne     g3s1
    movs    r4, #0x15
g3s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g3s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #5]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #16]
    cmp     r0, #3
    bne     g3s2
    movs    r4, #0x16
g3s2:
g4:                                 @ group 4
    mov     r0, r9
    cmp     r0, #0x17
    beq     b4
    cmp     r0, #0x3e
    beq     b4
    cmp     r0, #0x58
    beq     b4
    cmp     r0, #0x72
    bne     g5
b4:
    mov     r0, r10
    cmp     r0, #0
    bne     g4s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #6]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #17]
    cmp     r0, #1
    bne     g4s0
    movs    r4, #0x14
g4s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g4s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #6]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #17]
    cmp     r0, #2
    bne     g4s1
    movs    r4, #0x15
g4s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g4s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #6]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #17]
    cmp     r0, #3
    bne     g4s2
    movs    r4, #0x16
g4s2:
g5:                                 @ group 5
    mov     r0, r9
    cmp     r0, #0x18
    beq     b5
    cmp     r0, #0x3f
    beq     b5
    cmp     r0, #0x59
    beq     b5
    cmp     r0, #0x73
    bne     g6
b5:
    mov     r0, r10
    cmp     r0, #0
    bne     g5s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #7]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #18]
    cmp     r0, #1
    bne     g5s0
    movs    r4, #0x14
g5s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g5s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #7]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #18]
    cmp     r0, #2
    bne     g5s1
    movs    r4, #0x15
g5s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g5s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #7]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #18]
    cmp     r0, #3
    bne     g5s2
    movs    r4, #0x16
g5s2:
g6:                                 @ group 6
    mov     r0, r9
    cmp     r0, #0x19
    beq     b6
    cmp     r0, #0x40
    beq     b6
    cmp     r0, #0x5a
    beq     b6
    cmp     r0, #0x74
    bne     g7
b6:
    mov     r0, r10
    cmp     r0, #0
    bne     g6s0
    movs    r4, #0x32
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #8]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #19]
    cmp     r0, #1
    bne     g6s0
    movs    r4, #0x14
g6s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g6s1
    movs    r4, #0x35
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #8]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #19]
    cmp     r0, #2
    bne     g6s1
    movs    r4, #0x15
g6s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g6s2
    movs    r4, #0x36
    ldr_lit r1, 0x080055e8
    ldrb    r0, [r1, #8]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    at      0x080055de
    b       1f
    .word   0x02011a08              @ the word taken as the offset value
    .word   s10_records             @ record table 2
    .word   0x02011a20              @ flag table
    at      0x080055ec
1:
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #19]
    cmp     r0, #3
    bne     g6s2
    movs    r4, #0x16
g6s2:
    mov     r0, r10
    cmp     r0, #3
    bne     g6s3
    movs    r4, #0x37
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #8]
    movs    r2, #0x08
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x49
1:  ldrb    r0, [r1, #19]
    cmp     r0, #4
    bne     g6s3
    movs    r4, #0x17
g6s3:
    mov     r0, r10
    cmp     r0, #4
    bne     g6s4
    movs    r4, #0x20
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #8]
    movs    r2, #0x10
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x4a
1:  ldrb    r0, [r1, #19]
    cmp     r0, #5
    bne     g6s4
    movs    r4, #0x18
g6s4:
g7:                                 @ group 7
    mov     r0, r9
    cmp     r0, #0x1e
    beq     b7
    cmp     r0, #0x45
    beq     b7
    cmp     r0, #0x5f
    beq     b7
    cmp     r0, #0x79
    bne     g8
b7:
    mov     r0, r10
    cmp     r0, #0
    bne     g7s0
    movs    r4, #0x32
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #10]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #21]
    cmp     r0, #1
    bne     g7s0
    movs    r4, #0x14
g7s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g7s1
    movs    r4, #0x35
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #10]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #21]
    cmp     r0, #2
    bne     g7s1
    movs    r4, #0x15
g7s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g7s2
    movs    r4, #0x36
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #10]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #21]
    cmp     r0, #3
    bne     g7s2
    movs    r4, #0x16
g7s2:
    mov     r0, r10
    cmp     r0, #3
    bne     g7s3
    movs    r4, #0x37
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #10]
    movs    r2, #0x08
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x49
1:  ldrb    r0, [r1, #21]
    cmp     r0, #4
    bne     g7s3
    movs    r4, #0x17
g7s3:
    mov     r0, r10
    cmp     r0, #4
    bne     g7s4
    movs    r4, #0x20
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #10]
    movs    r2, #0x10
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x4a
1:  ldrb    r0, [r1, #21]
    cmp     r0, #5
    bne     g7s4
    movs    r4, #0x18
g7s4:
g8:                                 @ group 8
    mov     r0, r9
    cmp     r0, #0x1f
    beq     b8
    cmp     r0, #0x46
    beq     b8
    cmp     r0, #0x60
    beq     b8
    cmp     r0, #0x7a
    bne     g9
b8:
    mov     r0, r10
    cmp     r0, #0
    bne     g8s0
    movs    r4, #0x32
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #11]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #22]
    cmp     r0, #1
    bne     g8s0
    movs    r4, #0x14
g8s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g8s1
    movs    r4, #0x35
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #11]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #22]
    cmp     r0, #2
    bne     g8s1
    movs    r4, #0x15
g8s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g8s2
    movs    r4, #0x36
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #11]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #22]
    cmp     r0, #3
    bne     g8s2
    movs    r4, #0x16
g8s2:
    mov     r0, r10
    cmp     r0, #3
    bne     g8s3
    movs    r4, #0x37
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #11]
    movs    r2, #0x08
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x49
1:  ldrb    r0, [r1, #22]
    cmp     r0, #4
    bne     g8s3
    movs    r4, #0x17
g8s3:
    mov     r0, r10
    cmp     r0, #4
    bne     g8s4
    movs    r4, #0x20
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #11]
    movs    r2, #0x10
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x4a
1:  ldrb    r0, [r1, #22]
    cmp     r0, #5
    bne     g8s4
    movs    r4, #0x18
g8s4:
g9:                                 @ group 9
    mov     r0, r9
    cmp     r0, #0x20
    beq     b9
    cmp     r0, #0x47
    beq     b9
    cmp     r0, #0x61
    beq     b9
    cmp     r0, #0x7b
    bne     g10
b9:
    mov     r0, r10
    cmp     r0, #0
    bne     g9s0
    movs    r4, #0x32
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #12]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #23]
    cmp     r0, #1
    bne     g9s0
    movs    r4, #0x14
g9s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g9s1
    movs    r4, #0x35
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #12]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #23]
    cmp     r0, #2
    bne     g9s1
    movs    r4, #0x15
g9s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g9s2
    movs    r4, #0x36
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #12]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #23]
    cmp     r0, #3
    bne     g9s2
    movs    r4, #0x16
g9s2:
    mov     r0, r10
    cmp     r0, #3
    bne     g9s3
    movs    r4, #0x37
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #12]
    movs    r2, #0x08
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x49
1:  ldrb    r0, [r1, #23]
    cmp     r0, #4
    bne     g9s3
    movs    r4, #0x17
g9s3:
    mov     r0, r10
    cmp     r0, #4
    bne     g9s4
    movs    r4, #0x20
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #12]
    movs    r2, #0x10
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x4a
1:  ldrb    r0, [r1, #23]
    cmp     r0, #5
    bne     g9s4
    movs    r4, #0x18
g9s4:
g10:                                 @ group 10
    mov     r0, r9
    cmp     r0, #0x21
    beq     b10
    cmp     r0, #0x48
    beq     b10
    cmp     r0, #0x62
    beq     b10
    cmp     r0, #0x7c
    bne     g11
b10:
    mov     r0, r10
    cmp     r0, #0
    bne     g10s0
    movs    r4, #0x32
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #13]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #24]
    cmp     r0, #1
    bne     g10s0
    movs    r4, #0x14
g10s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g10s1
    movs    r4, #0x35
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #13]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #24]
    cmp     r0, #2
    bne     g10s1
    movs    r4, #0x15
g10s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g10s2
    movs    r4, #0x36
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #13]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #24]
    cmp     r0, #3
    bne     g10s2
    movs    r4, #0x16
g10s2:
    mov     r0, r10
    cmp     r0, #3
    bne     g10s3
    movs    r4, #0x37
    ldr_lit r1, 0x080058b4
    ldrb    r0, [r1, #13]
    movs    r2, #0x08
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x49
1:  ldrb    r0, [r1, #24]
    cmp     r0, #4
    at      0x080058b2
    b       1f
    .word   0x02011a20              @ flag table
    at      0x080058b8
1:
    bne     g10s3
    movs    r4, #0x17
g10s3:
    mov     r0, r10
    cmp     r0, #4
    bne     g10s4
    movs    r4, #0x20
    ldr_lit r1, 0x08005b34
    ldrb    r0, [r1, #13]
    movs    r2, #0x10
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x4a
1:  ldrb    r0, [r1, #24]
    cmp     r0, #5
    bne     g10s4
    movs    r4, #0x18
g10s4:
g11:                                 @ group 11
    mov     r3, r9
    cmp     r3, #0x0e
    beq     b11
    cmp     r3, #0x39
    beq     b11
    cmp     r3, #0x53
    beq     b11
    cmp     r3, #0x6d
    bne     g12
b11:
    mov     r0, r10
    cmp     r0, #0
    bne     g11s0
    movs    r4, #0x32
    ldr_lit r1, 0x08005b34
    ldrb    r0, [r1, #9]
    movs    r2, #0x01
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x45
1:  ldrb    r0, [r1, #20]
    cmp     r0, #1
    bne     g11s0
    movs    r4, #0x14
g11s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g11s1
    movs    r4, #0x35
    ldr_lit r1, 0x08005b34
    ldrb    r0, [r1, #9]
    movs    r2, #0x02
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x47
1:  ldrb    r0, [r1, #20]
    cmp     r0, #2
    bne     g11s1
    movs    r4, #0x15
g11s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g11s2
    movs    r4, #0x36
    ldr_lit r1, 0x08005b34
    ldrb    r0, [r1, #9]
    movs    r2, #0x04
    ands    r0, r2
    cmp     r0, #0
    beq     1f
    movs    r4, #0x48
1:  ldrb    r0, [r1, #20]
    cmp     r0, #3
    bne     g11s2
    movs    r4, #0x16
g11s2:
    at      0x08005946
g12:                                @ group 12
    mov     r0, r9
    cmp     r0, #0x11
    bne     g13
b12:
    at      0x0800594c
    bl      0x08005c7c              @ the element count
    adds    r1, r0, #0
    mov     r0, r10
    cmp     r0, #0
    bne     g12s0
    movs    r4, #0x26
    cmp     r1, #3
    ble     g12s0
    movs    r4, #0x4c
g12s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g12s1
    movs    r4, #0x27
    cmp     r1, #3
    ble     g12s1
    movs    r4, #0x4d
g12s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g12s2
    movs    r4, #0x28
    cmp     r1, #3
    ble     g12s2
    movs    r4, #0x4e
g12s2:
    at      0x0800597c
g13:                                @ group 13
    mov     r0, r9
    cmp     r0, #0x12
    bne     g14
b13:
    at      0x08005982
    bl      0x08005c7c              @ the element count
    adds    r1, r0, #0
    mov     r0, r10
    cmp     r0, #0
    bne     g13s0
    movs    r4, #0x26
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b38
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g13s0
1:
    movs    r4, #0x4c
g13s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g13s1
    movs    r4, #0x27
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b3c
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g13s1
1:
    movs    r4, #0x4d
g13s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g13s2
    movs    r4, #0x28
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b40
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g13s2
1:
    movs    r4, #0x4e
g13s2:
    at      0x080059ca
g14:                                @ group 14
    mov     r1, r9
    cmp     r1, #0x13
    beq     b14
    cmp     r1, #0x3c
    beq     b14
    cmp     r1, #0x56
    beq     b14
    cmp     r1, #0x70
    bne     g15
b14:
    at      0x080059dc
    bl      0x08005c7c              @ the element count
    adds    r1, r0, #0
    mov     r0, r10
    cmp     r0, #0
    bne     g14s0
    movs    r4, #0x26
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b38
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g14s0
1:
    movs    r4, #0x4c
g14s0:
    mov     r0, r10
    cmp     r0, #1
    bne     g14s1
    movs    r4, #0x27
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b3c
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g14s1
1:
    movs    r4, #0x4d
g14s1:
    mov     r0, r10
    cmp     r0, #2
    bne     g14s2
    movs    r4, #0x28
    cmp     r1, #1
    ble     1f
    ldr_lit r0, 0x08005b40
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bgt     g14s2
1:
    movs    r4, #0x4e
g14s2:
    at      0x08005a24
g15:                                @ the pass tail
    ldr_lit r1, 0x08005b44          @ halfword table
    ldr_lit r2, 0x08005b48          @ record table 2
    mov     r8, r2
    movs    r0, #0x2c
    mov     r3, r9
    muls    r0, r3
    adds    r6, r2, r0              @ the record
    ldrh    r0, [r6, #2]            @ N
    lsls    r3, r0, #2
    adds    r3, r3, r0
    lsls    r3, r3, #1
    adds    r1, r1, r3
    ldr     r0, [sp, #0x1c]
    adds    r1, r1, r0
    ldrh    r7, [r1, #0]            @ Y
    at      0x08005a42
    lsls    r1, r4, #10             @ pass value << 10
    ldr_lit r0, 0x08005b4c
    mov     r12, r0
    add     r12, r1
    ldr_lit r5, 0x08005b50          @ counter word 2
    ldr     r0, [r5, #0]            @ K
    lsls    r1, r0, #5
    ldr_lit r3, 0x08005b54
    adds    r1, r1, r3
    ldr     r4, [sp, #0x14]         @ the offset value; r4 is free once the pass value is used
    movs    r2, #0x80
    lsls    r2, r2, #3              @ 0x400, the call's r2
    movs    r3, #0x80
    lsls    r3, r3, #2
    adds    r0, r0, r3              @ K + 0x200
    orrs    r0, r2
    str     r0, [sp, #0xc]
    movs    r0, #2
    str     r0, [sp, #0]
    movs    r0, #0
    str     r0, [sp, #0x10]
    at      0x08005a6c
    ldr_lit r0, 0x08005b58          @ mask
    adds    r4, #0x6e               @ the offset value + 0x6e
    movs    r3, #0xff
    ands    r4, r3
    movs    r3, #0x80
    lsls    r3, r3, #6
    orrs    r4, r3
    str     r4, [sp, #4]            @ sixth
    ands    r7, r0                  @ Y AND the mask
    movs    r3, #0x80
    lsls    r3, r3, #8
    orrs    r7, r3
    str     r7, [sp, #8]            @ seventh
    movs    r3, #0x60
    mov     r0, r12
    at      0x08005a8a
    bl      0x0801533c
    ldr     r0, [r5, #0]
    adds    r0, #0x20
    str     r0, [r5, #0]
    ldr     r0, [sp, #0x1c]
    adds    r0, #2
    str     r0, [sp, #0x1c]
    movs    r0, #1
    add     r10, r0
    mov     r1, r8
    ldrh    r0, [r6, #2]            @ the pass count again
    cmp     r10, r0
    at      0x08005aa4
    bge     post
    b       head
    at      0x08005aa8
post:                               @ the call after the loop
    ldr_lit r4, 0x08005b44
    ldr_lit r0, 0x08005b5c
    ldr     r0, [r0, #0]
    ldr_lit r2, 0x08005b48
    movs    r1, #0x2c
    mov     r3, r9
    muls    r1, r3
    adds    r1, r2, r1
    ldrh    r1, [r1, #2]            @ N
    lsls    r3, r1, #2
    adds    r3, r3, r1
    adds    r3, r3, r0
    lsls    r3, r3, #1
    adds    r3, r4, r3
    ldrh    r7, [r3, #0]            @ Y
    at      0x08005ac6
    ldr_lit r3, 0x08005b60
    mov     r12, r3
    ldr_lit r5, 0x08005b50
    ldr     r6, [r5, #0]            @ K
    lsls    r1, r6, #5
    at      0x08005ad0
    ldr_lit r0, 0x08005b54
    adds    r1, r1, r0
    movs    r3, #0x80
    lsls    r3, r3, #2
    adds    r0, r6, r3
    lsls    r3, r3, #1
    orrs    r0, r3
    str     r0, [sp, #0xc]
    adds    r2, r3, #0
    movs    r0, #2
    str     r0, [sp, #0]
    movs    r0, #0
    str     r0, [sp, #0x10]
    ldr     r4, [sp, #0x18]
    at      0x08005aec
    ldr_lit r3, 0x08005b58
    adds    r7, #1                  @ Y + 1
    ands    r3, r7
    movs    r0, #0xff
    ands    r4, r0
    movs    r0, #0x80
    lsls    r0, r0, #6
    orrs    r4, r0
    str     r4, [sp, #4]
    lsls    r0, r0, #2
    orrs    r3, r0
    str     r3, [sp, #8]
    adds    r4, r5, #0              @ counter word 2, kept across the call
    movs    r3, #0x60
    mov     r0, r12
    at      0x08005b0a
    bl      0x0801533c
    ldr     r0, [r4, #0]
    adds    r0, #0x20
    str     r0, [r4, #0]
    at      0x08005b14
    mov     r0, r9                  @ the block for the argument 0x0b
    cmp     r0, #0x0b
    bne     four
    ldr_lit r1, 0x08005b64          @ S
    movs    r0, #0
    ldrsh   r0, [r1, r0]
    cmp     r0, #0x5f
    at      0x08005b22
    bgt     5f
    movs    r1, #6
    bl      0x08018e7c              @ S / 6 in ARM state
    lsls    r0, r0, #16
    asrs    r0, r0, #6
    ldr_lit r1, 0x08005b68
    b       6f
    .hword  0                       @ alignment halfword
    .word   0x02011a20              @ flag table
    .word   0x02011a40              @ test word 0
    .word   0x02011a44              @ test word 1
    .word   0x02011a48              @ test word 2
    .word   0x02011a80              @ halfword table
    .word   s10_records              @ record table 2
    .word   0x06008000
    .word   0x02011a0c              @ counter word 2
    .word   0x06005000
    .word   0x00000fff              @ mask
    .word   0x02011a10              @ the element word
    .word   0x06009000
    .word   0x02011a14              @ S
    .word   0x06002000
    at      0x08005b6c
5:  movs    r0, #0
    ldrsh   r0, [r1, r0]            @ S again
    subs    r0, #0x60
    lsls    r0, r0, #10
    ldr_lit r1, 0x08005c4c
6:  adds    r0, r0, r1
    mov     r12, r0
    ldr_lit r0, 0x08005c50          @ first guard word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     four
    ldr_lit r0, 0x08005c54          @ second guard word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     four
    ldr_lit r4, 0x08005c58          @ counter word 3
    str     r0, [sp, #0x10]
    ldr     r5, [r4, #0]
    ldr_lit r0, 0x08005c5c
    lsls    r1, r5, #5
    adds    r1, r1, r0
    movs    r3, #0x80
    lsls    r3, r3, #2
    adds    r2, r5, r3
    at      0x08005b9c
    ldr_lit r0, 0x08005c60
    str     r0, [sp, #4]
    ldr_lit r0, 0x08005c64
    str     r0, [sp, #8]
    lsls    r3, r3, #1
    orrs    r2, r3
    str     r2, [sp, #0xc]
    adds    r2, r3, #0
    movs    r0, #2
    str     r0, [sp, #0]
    movs    r3, #0x60
    mov     r0, r12
    at      0x08005bb4
    bl      0x0801533c
    ldr     r0, [r4, #0]
    adds    r0, #0x20
    str     r0, [r4, #0]
    at      0x08005bbe
four:                               @ the four-value block
    mov     r0, r9
    cmp     r0, #0x07
    beq     7f
    cmp     r0, #0x34
    beq     7f
    cmp     r0, #0x4e
    beq     7f
    cmp     r0, #0x68
    bne     done
7:
    ldr_lit r0, 0x08005c68          @ T
    movs    r1, #0
    ldrsh   r3, [r0, r1]
    lsls    r0, r3, #12
    ldr_lit r2, 0x08005c6c
    adds    r0, r0, r2
    mov     r12, r0
    ldr_lit r1, 0x08005c70
    adds    r0, r3, r3              @ 2T
    movs    r6, #0x80               @ for the 0x400 of the eighth argument
    adds    r7, r6, #0              @ the counter step 0x80, kept across the call
    ldrsh   r0, [r1, r0]
    cmp     r0, #0
    bne     8f
    movs    r0, #0xe0
    lsls    r0, r0, #7
    adds    r0, r0, r2
    mov     r12, r0
    at      0x08005bf4
8:
    ldr_lit r0, 0x08005c50
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     done
    ldr_lit r0, 0x08005c54
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     done
    at      0x08005c04
    ldr_lit r4, 0x08005c58          @ counter word 3
    movs    r0, #0
    str     r0, [sp, #0x10]         @ the ninth argument
    at      0x08005c0a
    ldr_lit r2, 0x08005c5c
    ldr     r5, [r4, #0]            @ K
    lsls    r1, r5, #5
    adds    r1, r1, r2
    movs    r3, #0x80
    lsls    r3, r3, #2
    at      0x08005c16
    ldr_lit r0, 0x08005c74
    str     r0, [sp, #4]
    at      0x08005c1a
    ldr_lit r0, 0x08005c78
    str     r0, [sp, #8]
    adds    r2, r5, r3              @ K + 0x200
    lsls    r6, r6, #3
    orrs    r2, r6
    str     r2, [sp, #0xc]
    movs    r0, #2
    str     r0, [sp, #0]
    movs    r2, #0x80
    lsls    r2, r2, #5
    movs    r3, #0x60
    mov     r0, r12
    at      0x08005c32
    bl      0x0801533c
    ldr     r0, [r4, #0]
    adds    r0, r0, r7
    str     r0, [r4, #0]
    at      0x08005c3c
done:
    add     sp, #0x20
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x06003000              @ r0 base on the shift path
    .word   0x02011a18              @ first guard word
    .word   0x02011a1c              @ second guard word
    .word   0x02011a50              @ counter word 3
    .word   0x06006000
    .word   0x00000400
    .word   0x00000500
    .word   0x02011a54              @ T
    .word   0x06007000
    .word   0x02011b00              @ signed halfwords indexed by T
    .word   0x00000600
    .word   0x00000700

    ends_at 0x08005c7c
