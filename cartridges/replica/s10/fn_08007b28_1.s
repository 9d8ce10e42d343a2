@ Call hub of the main loop: builds its frame, prepares memory and calls
@ through a long fixed sequence (a computed jump through a six-entry guest
@ jump table picks one of six store groups, a halfword selects up to four
@ record-filling blocks), then runs its main loop of 25 call sites until the
@ call of 0x08008a88 returns 3, 4, 5 or 6, which it returns in r0; 99
@ restarts it at 0x08007b40 by a long branch inside the routine.
@
@ Every address it stores to is one of its literal words (this set's scratch
@ area) or its own frame, apart from the display control register.

    .include "replica.inc"
    .section .replica.fn_08007b28_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08007b28_1

    push    {r4-r7, lr}             @ region 1: the frame
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #8
    ldr_lit r1, 0x08007c50          @ region 2: once per call
    movs    r0, #0
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08007c54
    movs    r1, #60
    str     r1, [r0, #0]
    at      0x08007b40
restart:                            @ region 3
    bl      0x08015cbc
    movs    r0, #32
    str     r0, [sp, #0]
    movs    r0, #3
    movs    r1, #0
    movs    r2, #0x80
    lsls    r2, r2, #18
    movs    r3, #0x80
    lsls    r3, r3, #11
    bl      0x08016210
    movs    r4, #16
    str     r4, [sp, #0]
    ldr_lit r5, 0x08007c58
    ldr     r1, [r5, #0]
    lsls    r0, r1, #8
    adds    r1, r1, r0
    movs    r2, #0xc0
    lsls    r2, r2, #19
    movs    r6, #0x96
    lsls    r6, r6, #8
    adds    r3, r6, #0
    movs    r0, #3
    at      0x08007b70
    bl      0x08016210
    str     r4, [sp, #0]
    ldr     r1, [r5, #0]
    lsls    r0, r1, #8
    adds    r1, r1, r0
    ldr_lit r2, 0x08007c5c
    adds    r3, r6, #0
    movs    r0, #3
    at      0x08007b82
    bl      0x08016210
    ldr_lit r0, 0x08007c60
    movs    r1, #0
    str     r1, [r0, #0]
    str     r1, [sp, #4]
    ldr_lit r2, 0x08007c64          @ G
    add     r0, sp, #4
    str     r0, [r2, #0]
    ldr_lit r0, 0x08007c68
    str     r0, [r2, #4]
    ldr_lit r3, 0x08007c6c
    str     r3, [r2, #8]
    ldr     r0, [r2, #8]
    str     r1, [sp, #4]
    add     r0, sp, #4
    str     r0, [r2, #0]
    ldr_lit r0, 0x08007c70
    str     r0, [r2, #4]
    str     r3, [r2, #8]
    ldr     r0, [r2, #8]
    ldr_lit r1, 0x08007c74          @ the halfwords cleared
    movs    r0, #0x9f
    lsls    r0, r0, #1
    adds    r0, r1, r0
    movs    r2, #0
    at      0x08007bb6
1:  strh    r2, [r0, #0]
    subs    r0, #2
    cmp     r0, r1
    bge     1b
    at      0x08007bbe
    bl      0x08015e20              @ region 4
    bl      0x08015e20
    ldr_lit r1, 0x08007c78          @ H
    ldr_lit r0, 0x08007c7c
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08007c80
    adds    r3, r0, #0
    adds    r1, #0x40
    adds    r1, #4
    strh    r3, [r1, #0]            @ H + 0x44
    ldr_lit r0, 0x08007c84
    adds    r2, r0, #0
    adds    r1, #2
    strh    r2, [r1, #0]            @ H + 0x46
    adds    r1, #2
    movs    r0, #1
    strh    r0, [r1, #0]            @ H + 0x48
    at      0x08007be4
    bl      0x08018e84              @ the DMA code loader, in ARM state
    ldr_lit r0, 0x08007c60
    movs    r6, #0
    str     r6, [r0, #0]
    str     r6, [sp, #4]
    ldr_lit r2, 0x08007c64
    add     r0, sp, #4
    str     r0, [r2, #0]
    ldr_lit r3, 0x08007c68
    str     r3, [r2, #4]
    ldr_lit r3, 0x08007c6c
    str     r3, [r2, #8]
    ldr     r4, [r2, #8]
    str     r6, [sp, #4]
    str     r0, [r2, #0]
    ldr_lit r4, 0x08007c70
    str     r4, [r2, #4]
    str     r3, [r2, #8]
    ldr     r4, [r2, #8]
    at      0x08007c0c
    bl      0x08015e20
    bl      0x08015e34
    ldr_lit r0, 0x08007c88
    str     r6, [r0, #0]
    movs    r2, #0x40
    ldr_lit r0, 0x08007c8c
    str     r2, [r0, #0]
    ldr_lit r0, 0x08007c90
    str     r6, [r0, #0]
    ldr_lit r0, 0x08007c94
    str     r6, [r0, #0]
    ldr_lit r0, 0x08007c98
    str     r6, [r0, #0]
    ldr_lit r0, 0x08007c9c
    str     r6, [r0, #0]
    ldr_lit r0, 0x08007ca0
    str     r6, [r0, #0]
    ldr_lit r0, 0x08007ca4
    str     r6, [r0, #0]
    at      0x08007c36
    bl      0x08015200
    ldr_lit r0, 0x08007ca8          @ region 5: the arm index
    movs    r1, #0
    ldrsh   r0, [r0, r1]
    cmp     r0, #5
    bls     2f
    b       join
2:  lsls    r0, r0, #2
    ldr_lit r1, 0x08007cac          @ the jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    mov     pc, r0
    at      0x08007c50
    .word   0x02011c00              @ halfword set to 0
    .word   0x02011c04              @ word set to 60
    .word   0x02011c08              @ w
    .word   0x0600a000              @ r2 of the third call
    .word   0x02011c0c              @ word set to 0
    .word   0x02011c10              @ G: three-word group
    .word   0x5a5a0101
    .word   0x5a5a0102
    .word   0x5a5a0103
    .word   0x02011c20              @ 160 halfwords
    .word   0x02011d60              @ H (to H + 0x49)
    .word   0x00001111
    .word   0x00002222
    .word   0x00003333
    .word   0x02011db0
    .word   0x02011db4
    .word   0x02011db8
    .word   0x02011dbc
    .word   0x02011dc0
    .word   0x02011dc4
    .word   0x02011dc8
    .word   0x02011dcc
    .word   0x02011dd0              @ the arm index (signed halfword)
    .word   0x08007cb0              @ the jump table
    .word   0x08007cc9              @ arm
    .word   0x08007cf1              @ arm
    .word   0x08007d19              @ arm
    .word   0x08007d41              @ arm
    .word   0x08007d69              @ arm
    .word   0x08007d85              @ arm
    at      0x08007cc8
    ldr_lit r0, 0x08007cdc
    ldr_lit r1, 0x08007ce0
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007ce4
    ldr_lit r1, 0x08007ce8
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007cec
    movs    r1, #1
    b       lastst
    .hword  0                       @ alignment halfword
    .word   0x02011de0
    .word   0x5a5a0200
    .word   0x02011de4
    .word   0x5a5a0201
    .word   0x02011de8
    at      0x08007cf0
    ldr_lit r0, 0x08007d04
    ldr_lit r1, 0x08007d08
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d0c
    ldr_lit r1, 0x08007d10
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d14
    movs    r1, #1
    b       lastst
    .hword  0                       @ alignment halfword
    .word   0x02011e00
    .word   0x5a5a0202
    .word   0x02011e04
    .word   0x5a5a0203
    .word   0x02011e08
    at      0x08007d18
    ldr_lit r0, 0x08007d2c
    ldr_lit r1, 0x08007d30
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d34
    ldr_lit r1, 0x08007d38
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d3c
    movs    r1, #3
    b       lastst
    .hword  0                       @ alignment halfword
    .word   0x02011e20
    .word   0x5a5a0204
    .word   0x02011e24
    .word   0x5a5a0205
    .word   0x02011e28
    at      0x08007d40
    ldr_lit r0, 0x08007d54
    ldr_lit r1, 0x08007d58
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d5c
    ldr_lit r1, 0x08007d60
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d64
    movs    r1, #3
    b       lastst
    .hword  0                       @ alignment halfword
    .word   0x02011e40
    .word   0x5a5a0206
    .word   0x02011e44
    .word   0x5a5a0207
    .word   0x02011e48
    at      0x08007d68
    ldr_lit r0, 0x08007d74
    ldr_lit r1, 0x08007d78
    str     r1, [r0, #0]
    ldr_lit r0, 0x08007d7c
    ldr_lit r1, 0x08007d80
    b       arm4
    .word   0x02011e60
    .word   0x5a5a0300
    .word   0x02011e64
    .word   0x5a5a0301
    at      0x08007d84
    ldr_lit r0, 0x08008158
    ldr_lit r1, 0x0800815c
    str     r1, [r0, #0]
    ldr_lit r0, 0x08008160
    ldr_lit r1, 0x08008164
arm4:
    str     r1, [r0, #0]
    ldr_lit r0, 0x08008168
    movs    r1, #2
lastst:
    str     r1, [r0, #0]
    at      0x08007d96
join:                               @ region 7
    bl      0x08014c5c
    ldr_lit r0, 0x0800816c          @ counter A
    adds    r5, r0, #0
    movs    r0, #0
    str     r0, [r5, #0]
    ldr_lit r0, 0x08008160
    ldr     r0, [r0, #0]
    subs    r0, #32
    ldr_lit r1, 0x08008170          @ counter B
    adds    r4, r1, #0
    str     r0, [r4, #0]
    ldr_lit r7, 0x08008174
    movs    r0, #31
    mov     r10, r0
    movs    r6, #0
    at      0x08007db6
3:  str     r6, [r7, #0]            @ the 32-pass loop
    ldr     r0, [r4, #0]
    adds    r0, #1
    str     r0, [r4, #0]            @ counter B + 1
    ldr_lit r1, 0x08008160
    ldr     r1, [r1, #0]
    cmp     r0, r1
    bcc     4f
    str     r6, [r4, #0]            @ at the limit: 0 again
4:  ldr     r0, [r5, #0]
    adds    r0, #1
    movs    r1, #31
    ands    r0, r1
    str     r0, [r5, #0]
    at      0x08007dd2
    bl      0x08002854
    movs    r0, #1
    negs    r0, r0
    add     r10, r0                 @ the pass counter - 1
    mov     r0, r10
    cmp     r0, #0
    bge     3b
    at      0x08007de2
    movs    r0, #32                 @ region 8
    mov     r10, r0
    movs    r0, #0
    mov     r8, r0
    ldr_lit r1, 0x08008178
    strh    r0, [r1, #0]
    movs    r1, #204
    negs    r1, r1
    ldr_lit r2, 0x0800817c
    str     r1, [r2, #0]
    ldr_lit r1, 0x08008180
    strh    r0, [r1, #0]
    ldr_lit r1, 0x08008184
    strh    r0, [r1, #0]
    movs    r7, #0
    ldr_lit r1, 0x08008170
    str     r0, [r1, #0]
    at      0x08007e04
    bl      0x0800d1a0
    bl      0x08005ee0
    ldr_lit r1, 0x08008188
    strh    r7, [r1, #0]
    ldr_lit r1, 0x0800818c
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08008190
    strh    r7, [r1, #0]
    mov     r9, r10
    mov     r0, r9
    str     r0, [sp, #0]
    ldr_lit r1, 0x08008194
    ldr_lit r2, 0x08008198
    movs    r3, #0x80
    lsls    r3, r3, #5
    movs    r0, #3
    at      0x08007e28
    bl      0x080160c4
    mov     r0, r9
    str     r0, [sp, #0]
    ldr_lit r1, 0x0800819c
    ldr_lit r2, 0x080081a0
    movs    r3, #0x80
    lsls    r3, r3, #5
    movs    r0, #3
    at      0x08007e3a
    bl      0x080160c4
    mov     r0, r9
    str     r0, [sp, #0]
    ldr_lit r1, 0x080081a4
    ldr_lit r2, 0x080081a8
    movs    r3, #0xa0
    lsls    r3, r3, #3
    movs    r0, #3
    at      0x08007e4c
    bl      0x080160c4
    mov     r0, r9
    str     r0, [sp, #0]
    ldr_lit r1, 0x080081ac
    ldr_lit r2, 0x080081b0
    movs    r4, #0x80
    lsls    r4, r4, #3
    adds    r3, r4, #0
    movs    r0, #3
    at      0x08007e60
    bl      0x080160c4
    mov     r0, r9
    str     r0, [sp, #0]
    ldr_lit r1, 0x080081b4
    ldr_lit r2, 0x080081b8
    adds    r3, r4, #0
    movs    r0, #3
    at      0x08007e70
    bl      0x080160c4
    at      0x08007e74
    ldr_lit r0, 0x080081bc          @ region 9: four tests
    ldrh    r0, [r0, #0]
    at      0x08007e78
    cmp     r0, #2
    bne     t0
    movs    r0, #0x97
    ldr_lit r1, 0x08008180
    strh    r0, [r1, #0]
    ldr_lit r1, 0x08008184
    mov     r0, r8                  @ 0
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08008158
    ldr     r0, [r0, #0]
    adds    r5, r0, #0              @ P = B
    ldr_lit r0, 0x08008170
    ldr     r0, [r0, #0]            @ i
    lsls    r1, r0, #3
    subs    r1, r1, r0
    lsls    r1, r1, #2
    adds    r5, r5, r1              @ P = B + 28 i
    ldr_lit r6, 0x080081c0          @ R
    movs    r0, #1
    strh    r0, [r6, #0]
    ldr_lit r4, 0x080081c4
    ldr     r4, [r4, #0]            @ f
    ldr     r0, [r5, #0]
    ldr     r1, [r5, #28]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #4]
    ldr     r0, [r5, #4]
    ldr     r1, [r5, #32]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    negs    r0, r0
    str     r0, [r6, #8]
    ldr     r0, [r5, #8]
    ldr     r1, [r5, #36]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #12]
    adds    r1, r5, #0              @ P
    adds    r1, #0x60               @ P + 0x60
    ldrh    r0, [r1, #0]
    movs    r1, #0x80
    lsls    r1, r1, #5
    adds    r0, r0, r1
    ldr_lit r1, 0x080081c8
    ands    r0, r1
    lsls    r0, r0, #3
    str     r0, [r6, #0x34]
    asrs    r0, r0, #3
    str     r0, [r6, #0x20]
    str     r7, [r6, #0x24]
    strh    r7, [r6, #0x38]
    adds    r1, r6, #0              @ R
    adds    r1, #0x40               @ R + 0x40, the pointer of the stores below
    adds    r1, #8
    strh    r7, [r1, #4]         @ R + 0x4c
    movs    r2, #0x30
    strh    r2, [r1, #0]         @ R + 0x48
    str     r7, [r6, #0x28]
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x52
    subs    r1, #14
    strh    r7, [r1, #0]         @ R + 0x44
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x4e
    subs    r1, #12
    strh    r2, [r1, #0]         @ R + 0x42
    adds    r1, #26
    strh    r7, [r1, #0]         @ R + 0x5c
    strh    r7, [r6, #0x3c]
    subs    r1, #28
    strh    r7, [r1, #0]            @ R + 0x40
    at      0x08007f14
    movs    r0, #0
    at      0x08007f16
    bl      0x0800af4c
    ldr_lit r0, 0x080081cc
    strb    r7, [r0, #0]
    strb    r7, [r0, #1]
    adds    r0, #2
    strb    r7, [r0, #0]
    strb    r7, [r0, #1]
    strb    r7, [r0, #2]
    ldr_lit r0, 0x08008190
    strh    r7, [r0, #0]
    at      0x08007f2c
t0:
    ldr_lit r0, 0x080081bc
    movs    r1, #0
    ldrsh   r0, [r0, r1]
    at      0x08007f32
    cmp     r0, #0
    bne     t1
    ldr_lit r1, 0x08008180
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08008184
    mov     r0, r9
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08008170
    str     r7, [r0, #0]
    ldr_lit r0, 0x08008158
    ldr     r5, [r0, #0]               @ P = B
    ldr_lit r6, 0x080081c0          @ R
    movs    r0, #1
    strh    r0, [r6, #0]
    ldr_lit r4, 0x080081c4
    ldr     r4, [r4, #0]            @ f
    ldr     r0, [r5, #0]
    ldr     r1, [r5, #28]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #4]
    adds    r2, r5, #4              @ the second field of both entries
    ldr     r0, [r2, #0]            @ P[4]
    ldr     r1, [r2, #28]           @ P[32]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    negs    r0, r0
    str     r0, [r6, #8]
    adds    r2, #4                  @ the third field
    ldr     r0, [r2, #0]            @ P[8]
    ldr     r1, [r2, #28]           @ P[36]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #12]
    adds    r1, r5, #0              @ P
    adds    r1, #0x60               @ P + 0x60
    ldrh    r0, [r1, #0]
    movs    r1, #0x80
    lsls    r1, r1, #5
    adds    r0, r0, r1
    ldr_lit r1, 0x080081c8
    ands    r0, r1
    lsls    r0, r0, #3
    str     r0, [r6, #0x34]
    asrs    r0, r0, #3
    str     r0, [r6, #0x20]
    str     r7, [r6, #0x24]
    strh    r7, [r6, #0x38]
    adds    r1, r6, #0              @ R
    adds    r1, #0x40               @ R + 0x40, the pointer of the stores below
    adds    r1, #12
    strh    r7, [r1, #0]         @ R + 0x4c
    movs    r2, #0x30
    subs    r1, #4
    strh    r2, [r1, #0]         @ R + 0x48
    movs    r0, #240
    lsls    r0, r0, #3
    str     r0, [r6, #0x28]
    movs    r0, #3
    adds    r1, #10
    strh    r0, [r1, #0]         @ R + 0x52
    subs    r1, #14
    strh    r7, [r1, #0]         @ R + 0x44
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x4e
    movs    r2, #0x30
    subs    r1, #12
    strh    r2, [r1, #0]         @ R + 0x42
    adds    r1, #26
    strh    r7, [r1, #0]         @ R + 0x5c
    strh    r7, [r6, #0x3c]
    subs    r1, #28
    strh    r7, [r1, #0]            @ R + 0x40
    at      0x08007fd0
    adds    r0, r7, #0
    at      0x08007fd2
    bl      0x0800af4c
    bl      0x0800a00c
    at      0x08007fda
t1:
    ldr_lit r0, 0x080081bc
    movs    r1, #0
    ldrsh   r0, [r0, r1]
    at      0x08007fe0
    cmp     r0, #1
    bne     t3
    movs    r0, #0x97
    ldr_lit r1, 0x08008180
    strh    r0, [r1, #0]
    ldr_lit r1, 0x08008184
    strh    r7, [r1, #0]
    movs    r0, #0x24
    ldr_lit r1, 0x08008178
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08008170
    str     r7, [r0, #0]
    ldr_lit r0, 0x08008158
    ldr     r0, [r0, #0]
    adds    r5, r0, #0              @ P = B
    ldr_lit r6, 0x080081c0          @ R
    movs    r0, #1
    strh    r0, [r6, #0]
    ldr_lit r4, 0x080081c4
    ldr     r4, [r4, #0]            @ f
    ldr     r0, [r5, #0]
    ldr     r1, [r5, #28]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #4]
    ldr     r0, [r5, #4]
    ldr     r1, [r5, #32]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    negs    r0, r0
    str     r0, [r6, #8]
    ldr     r0, [r5, #8]
    ldr     r1, [r5, #36]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #12]
    movs    r1, #0x60
    adds    r1, r5, r1
    ldrh    r0, [r1, #0]
    movs    r1, #0x80
    lsls    r1, r1, #5
    adds    r0, r0, r1
    ldr_lit r1, 0x080081c8
    ands    r0, r1
    lsls    r0, r0, #3
    str     r0, [r6, #0x34]
    asrs    r0, r0, #3
    str     r0, [r6, #0x20]
    str     r7, [r6, #0x24]
    strh    r7, [r6, #0x38]
    adds    r1, r6, #0              @ R
    adds    r1, #0x40               @ R + 0x40, the pointer of the stores below
    adds    r1, #12
    strh    r7, [r1, #0]         @ R + 0x4c
    movs    r2, #0x30
    subs    r1, #4
    strh    r2, [r1, #0]         @ R + 0x48
    movs    r0, #200
    lsls    r0, r0, #3
    str     r0, [r6, #0x28]
    movs    r0, #3
    adds    r1, #10
    strh    r0, [r1, #0]         @ R + 0x52
    subs    r1, #14
    strh    r7, [r1, #0]         @ R + 0x44
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x4e
    movs    r2, #0x30
    subs    r1, #12
    strh    r2, [r1, #0]         @ R + 0x42
    strh    r7, [r6, #0x3c]
    subs    r1, #2
    strh    r7, [r1, #0]         @ R + 0x40
    at      0x0800807e
    bl      0x0800b254
    ldr_lit r1, 0x080081d0
    ldrh    r0, [r6, #0x38]
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08008178
    ldrh    r0, [r0, #0]
    movs    r2, #7
    ands    r0, r2
    movs    r2, #100
    muls    r0, r2
    adds    r0, r6, r0
    ldrh    r0, [r0, #0x38]
    strh    r0, [r1, #4]
    ldr_lit r1, 0x080081d4
    movs    r0, #4
    strh    r0, [r1, #0]
    movs    r0, #0
    at      0x080080a2
    bl      0x0800af4c
    at      0x080080a6
t3:
    ldr_lit r0, 0x080081bc
    ldrh    r0, [r0, #0]
    at      0x080080aa
    cmp     r0, #3
    bne     r10
    ldr_lit r1, 0x08008180
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08008184
    mov     r0, r10
    strh    r0, [r1, #0]
    ldr_lit r0, 0x08008170
    str     r7, [r0, #0]
    ldr_lit r0, 0x08008158
    ldr     r0, [r0, #0]
    adds    r5, r0, #0              @ P = B
    ldr_lit r6, 0x080081c0          @ R
    movs    r0, #1
    strh    r0, [r6, #0]
    ldr_lit r4, 0x080081c4
    ldr     r4, [r4, #0]            @ f
    ldr     r0, [r5, #0]
    ldr     r1, [r5, #28]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #4]
    ldr     r0, [r5, #4]
    ldr     r1, [r5, #32]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    negs    r0, r0
    str     r0, [r6, #8]
    ldr     r0, [r5, #8]
    ldr     r1, [r5, #36]
    subs    r1, r1, r0
    muls    r1, r4
    lsrs    r1, r1, #4
    adds    r0, r0, r1
    str     r0, [r6, #12]
    movs    r1, #0x60
    adds    r1, r5, r1
    ldrh    r0, [r1, #0]
    movs    r1, #0x80
    lsls    r1, r1, #5
    adds    r0, r0, r1
    ldr_lit r1, 0x080081c8
    ands    r0, r1
    lsls    r0, r0, #3
    str     r0, [r6, #0x34]
    asrs    r0, r0, #3
    str     r0, [r6, #0x20]
    str     r7, [r6, #0x24]
    strh    r7, [r6, #0x38]
    adds    r1, r6, #0              @ R
    adds    r1, #0x40               @ R + 0x40, the pointer of the stores below
    adds    r1, #8
    strh    r7, [r1, #4]         @ R + 0x4c
    movs    r2, #0x30
    strh    r2, [r1, #0]         @ R + 0x48
    str     r7, [r6, #0x28]
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x52
    subs    r1, #14
    strh    r7, [r1, #0]         @ R + 0x44
    adds    r1, #10
    strh    r7, [r1, #0]         @ R + 0x4e
    movs    r2, #0x30
    subs    r1, #12
    strh    r2, [r1, #0]         @ R + 0x42
    adds    r1, #26
    strh    r7, [r1, #0]         @ R + 0x5c
    strh    r7, [r6, #0x3c]
    subs    r1, #28
    strh    r7, [r1, #0]            @ R + 0x40
    at      0x0800813e
    movs    r0, #0
    at      0x08008140
    bl      0x0800af4c
    at      0x08008144
r10:
    ldr_lit r0, 0x080081d8          @ region 10: D
    str     r7, [r0, #0]
    movs    r1, #8
    negs    r1, r1
    str     r1, [r0, #4]
    ldr_lit r1, 0x080081dc
    str     r1, [r0, #8]
    ldr_lit r3, 0x080081e0          @ E
    at      0x08008154
    b       1f
    .hword  0                       @ alignment halfword
    .word   0x02011e70              @ B: the word that holds the entry table
    .word   0x02012000              @ the entry table (28-byte entries)
    .word   0x02011e74              @ the limit word
    .word   0x00000020              @ the limit
    .word   0x02011e78
    .word   0x02011e7c              @ counter A
    .word   0x02011e80              @ counter B
    .word   0x02011e84
    .word   0x02011e88
    .word   0x02011e8c
    .word   0x02011e90
    .word   0x02011e94
    .word   0x02011e98
    .word   0x02011e9c
    .word   0x02011ea0
    .word   0x00000003
    .word   0x02011ea4
    .word   0x00000003
    .word   0x02011ea8
    .word   0x00000003
    .word   0x02011eac
    .word   0x00000003
    .word   0x02011eb0
    .word   0x00000003
    .word   0x02011eb4
    .word   0x02011eb8              @ the block selector (halfword)
    .word   0x02011f00              @ R: the record
    .word   0x02011ebc              @ f
    .word   0x0000fff0              @ mask
    .word   0x02011ec0              @ five bytes
    .word   0x02011ec8
    .word   0x02011ed0
    .word   0x02011ed4              @ D
    .word   0x5a5a0400
    .word   0x02011ee0              @ E
    at      0x080081e4
1:  str     r7, [r3, #0]
    str     r7, [r3, #4]
    str     r7, [r3, #8]
    ldr_lit r0, 0x080082b8          @ F
    ldr_lit r1, 0x080082bc
    str     r1, [r0, #8]
    ldr_lit r4, 0x080082c0
    ldr     r1, [r4, #0x20]
    movs    r2, #0x80
    lsls    r2, r2, #6
    subs    r1, r2, r1
    ldr_lit r2, 0x080082c4
    ands    r1, r2
    str     r1, [r0, #4]
    at      0x08008200
    bl      0x080085e0
    bl      0x0800d3b4
    bl      0x0800a62c
    movs    r0, #31
    movs    r1, #0
    bl      0x0801604c
    movs    r0, #2
    ldrsh   r0, [r4, r0]            @ s
    subs    r0, #16
    lsls    r0, r0, #5
    ldr_lit r1, 0x080082c8
    adds    r3, r1, r0              @ the row
    ldr_lit r2, 0x080082cc
    adds    r2, #0x19
    ldrb    r2, [r2, #0]            @ b
    adds    r2, #2
    lsls    r2, r2, #1
    adds    r1, r3, #0
    movs    r0, #0
    ldrsh   r1, [r1, r0]            @ the row's first halfword
    adds    r0, r3, #0
    ldrsh   r0, [r0, r2]
    at      0x08008234
    bl      0x0800edf4
    bl      0x08014c5c
    ldr_lit r0, 0x080082d0
    movs    r1, #31
    strh    r1, [r0, #0]
    ldr_lit r4, 0x080082d4
    movs    r1, #60
    negs    r1, r1
    str     r1, [r4, #0]
    movs    r6, #0
    ldr_lit r0, 0x080082d8
    mov     r8, r0
    ldr_lit r7, 0x080082dc          @ K
    at      0x08008252
main:                               @ region 11: the main loop
    bl      0x08015d78
5:
    bl      0x08015e20              @ the wait loop
    ldr_lit r4, 0x080082d4
    ldr     r0, [r4, #0]
    cmp     r0, #3
    bls     5b
    str     r6, [r4, #0]
    bl      0x0800a68c
    bl      0x08015e34
    ldr_lit r0, 0x080082e0
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082e4
    movs    r1, #0xa4
    lsls    r1, r1, #1
    str     r1, [r0, #0]
    ldr_lit r0, 0x080082e8
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082ec
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082f0
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082f4
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082f8
    str     r6, [r0, #0]
    ldr_lit r0, 0x080082fc
    str     r6, [r0, #0]
    at      0x08008290
    bl      0x08016264
    bl      0x0800421c
    bl      0x08015200
    ldr     r0, [r4, #0]
    ldr_lit r1, 0x080082d8
    str     r0, [r1, #0]
    bl      0x08009f84
    ldr     r0, [r7, #0]
    movs    r2, #0x80
    ldr_lit r1, 0x08008300
    cmp     r0, #0
    bne     6f
    lsls    r2, r2, #19             @ the display control register
    adds    r0, r1, #0
    at      0x080082b4
    b       7f
    .hword  0                       @ alignment halfword
    .word   0x02011ef0              @ F
    .word   0x5a5a0500
    .word   0x02011f00              @ the word at +0x20 and the signed halfword at +2
    .word   0x00001ff8
    .word   0x02012380              @ T: rows of 32 bytes
    .word   0x02011ef8              @ the byte at +0x19
    .word   0x02011f20
    .word   0x02011f24              @ the wait word
    .word   0x02011f28
    .word   0x02011f30              @ K
    .word   0x02011f40
    .word   0x02011f44
    .word   0x02011f48
    .word   0x02011f4c
    .word   0x02011f50
    .word   0x02011f54
    .word   0x02011f58
    .word   0x02011f5c
    .word   0x00000404              @ display control when K is 0: mode 4, background 2
    at      0x08008304
6:
    ldr_lit r0, 0x080083e8
    movs    r2, #0x80
    lsls    r2, r2, #19
7:  strh    r0, [r2, #0]
    adds    r3, r7, #0
    ldrh    r0, [r3, #0]            @ K, zero-extended
    at      0x08008310
    bl      0x08014ce4
    ldr_lit r4, 0x080083f0          @ U
    ldr_lit r5, 0x080083ec          @ Q
    ldr     r0, [r4, #0]
    str     r0, [r5, #4]
    ldr_lit r0, 0x080083f4
    ldr_lit r1, 0x080083f8
    str     r1, [r0, #0]
    bl      0x08005f20
    ldr     r0, [r4, #0]
    str     r0, [r5, #8]
    bl      0x08005f34
    ldr     r0, [r4, #0]
    str     r0, [r5, #12]
    adds    r0, r6, #0
    bl      0x08002778
    ldr     r0, [r4, #0]
    str     r0, [r5, #16]
    bl      0x080095e4
    bl      0x08009d94
    ldr     r0, [r4, #0]
    str     r0, [r5, #20]
    ldr     r0, [r7, #0]
    movs    r1, #0xc0
    lsls    r1, r1, #19
    cmp     r0, #0
    bne     8f
    ldr_lit r1, 0x08008400
8:
    ldr_lit r0, 0x080083fc
    str     r1, [r0, #0]
    at      0x08008358
    bl      0x08005ef8
    ldr     r0, [r4, #0]
    str     r0, [r5, #24]
    bl      0x0800a17c
    bl      0x0800d214
    ldr     r0, [r4, #0]
    str     r0, [r5, #28]
    ldr_lit r4, 0x08008404          @ the guard halfword
    movs    r0, #0
    ldrsh   r0, [r4, r0]
    cmp     r0, #0
    bne     9f
    adds    r0, r6, #0
    at      0x08008378
    bl      0x0800bbd4
    movs    r0, #0
    ldrsh   r0, [r4, r0]
    cmp     r0, #0
    bne     9f
    bl      0x0800d4bc
    movs    r0, #0
    ldrsh   r0, [r4, r0]
    cmp     r0, #0
    bne     9f
    bl      0x0800b908
    at      0x08008394
9:  adds    r0, r6, #0
    bl      0x0800841c
    bl      0x080098dc
    bl      0x0800a62c
    bl      0x08008a88
    at      0x080083a6
    cmp     r0, #3                  @ the exit chain
    beq     done
    cmp     r0, #4
    beq     done
    cmp     r0, #5
    beq     done
    cmp     r0, #6
    beq     done
    cmp     r0, #99
    bne     10f
    at      0x080083ba
    bl      0x08007b40              @ restart: a long branch inside the routine
10: movs    r0, #0
    ldrsh   r0, [r4, r0]
    cmp     r0, #0
    bne     11f
    adds    r0, r6, #0
    at      0x080083c8
    bl      0x08005f0c
11: ldr     r0, [r7, #0]
    adds    r0, #1
    movs    r1, #1
    ands    r0, r1
    str     r0, [r7, #0]
    ldr_lit r0, 0x080083f0
    ldr     r0, [r0, #0]
    mov     r1, r8
    str     r0, [r1, #0]
    ldr_lit r0, 0x08008408
    ldrh    r0, [r0, #0]
    str     r0, [r1, #4]
    at      0x080083e4
    b       main
    .hword  0                       @ alignment halfword
    .word   0x00000404              @ display control when K is not 0
    .word   0x02011f60              @ Q
    .word   0x02011f64              @ U
    .word   0x02011f68
    .word   0x5a5a0600
    .word   0x02011f6c
    .word   0x0600a000
    .word   0x02011f70              @ the guard halfword
    .word   0x02011f74
    at      0x0800840c
done:                               @ region 12
    add     sp, #8
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r1}
    bx      r1

    ends_at 0x0800841c
