@ The first part of a long routine: it builds a frame, works through a
@ record (r7, 0x0200c800) and the frame's 67 words with values from its
@ literal pools (more record addresses in 0x0200c900-0x0200cfff and
@ constants), calls the set-10 routines at 0x08005f48 (22 sites, the fifth
@ argument at sp + 0) and 0x08005dd4 (4 sites), and runs on at 0x08003784 into
@ the routine's tail at 0x08003786, which releases the frame and returns.
@
@ The way through is chosen by the control block at r6 (0x0200c880): each of
@ its bytes 0-31 decides one of the first 32 controlled branches, in an order
@ of their own (bytes 7, 0, 29, 1, ... in address order; taken when the byte
@ is non-zero for BNE and BGE, zero for BEQ and BLT; the GE and LT tests
@ compare with 1; the 33rd branch reads the word at 0x48 instead), and the
@ words at 0x40 and 0x44 start the counters of the two loops (& 7), which
@ count down to a floor: for the first loop the control byte it was entered
@ on (zero), for the second the record's byte 2 (read on every pass); each
@ loop makes one pass at least. With the bytes
@ set to 1: 0, 2, 3, 4, 6, 9, 13, 14, 18, 20, 23, 25, 27, 28, 29, 30
@ (all others zero) it takes its shortest way: 894 instructions of its own
@ and six calls (the four of 0x08005dd4 and those at 0x08003348 and
@ 0x08003376). Every way through is forward but for the two loops.
@ The frame word at sp + 0x108 is set to 0 for the tail's pass count.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_08002854_1

    @ Save r4-r7, r8-r10 and the return address and reserve 268 bytes: the frame
    @ that the tail at 0x08003786 works in and releases. r7 is the record,
    @ r6 the control block whose bytes choose the branches; the last frame
    @ word counts the passes of the tail.
    at      0x08002854
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #0x10c
    ldr_lit r7, 0x080028bc          @ r7: the record
    ldr_lit r6, 0x080028c0          @ r6: the control block
    lsls    r1, r0, #20             @ the caller's counter, high up
    movs    r0, #0
    str     r0, [sp, #0x108]        @ no pass of the tail yet
    @ Reads the record, uses its stack slots, mixes the values.
    ldr     r5, [sp, #0]

    @ Skip the next stretch when the control block says so.
    at      0x0800286c
    ldrb    r0, [r6, #7]
    cmp     r0, #0
    beq     0x08002898
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r4, r5, #19
    adds    r2, r4, r1
    ldr     r1, [r6, #28]
    str     r1, [r7, #4]
    str     r2, [sp, #256]
    movs    r4, #209
    str     r1, [sp, #12]
    adds    r4, #25
    str     r4, [r7, #8]
    movs    r4, #26
    @ Takes 1 constant, reads and updates the record, uses its stack slots, mixes the values.
    adds    r3, r4, #0
    lsls    r1, r3, #24
    adds    r5, r6, r1
    str     r4, [sp, #96]
    str     r7, [r7, #48]
    ldr     r4, [sp, #80]
    ldr_lit r2, 0x080028c4
    str     r5, [r7, #36]
    subs    r5, r2, r4
    movs    r4, #102
    lsls    r4, r4, #24

    @ Into the next run at its start, or by the B at its end into its middle.
    at      0x0800289c
    ldrb    r0, [r6, #0]
    cmp     r0, #0
    beq     0x080028cc
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r0, r4, #9
    adds    r1, #132
    str     r1, [r7, #108]
    ldr     r1, [sp, #264]
    str     r4, [r7, #64]           @ the top bits, on both ways
    adds    r1, #238
    subs    r3, r0, r1
    lsls    r2, r5, #29
    ldr     r4, [r6, #4]
    lsls    r0, r1, #30
    ldr_lit r5, 0x080028c8
    @ Updates the record.
    str     r2, [r7, #16]
    b       0x08002928
    at      0x080028bc
    .word   0x0200c800              @ a record at 0x0200c800
    at      0x080028c0
    .word   0x0200c880
    at      0x080028c4
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x080028c8
    .word   0x0016f700

    at      0x080028cc
    ldr_lit r1, 0x080029a8
    @ Reads and updates the record, uses its stack slots, mixes the values.
    movs    r3, #171
    adds    r5, r4, r3              @ the top bits and a constant
    adds    r5, #64
    ldr     r4, [r6, #0]
    str     r5, [r7, #16]
    ldr     r0, [r7, #56]
    ldr     r3, [sp, #236]
    adds    r2, r4, #0
    str     r3, [sp, #116]
    ldr     r4, [sp, #192]
    ldr     r3, [sp, #220]
    adds    r5, r6, #0
    @ Reads and updates the record, parks values in high registers, mixes the values.
    lsls    r0, r0, #24
    adds    r1, #134
    strh    r2, [r7, #10]
    str     r5, [r7, #20]
    str     r3, [r7, #0]
    lsls    r0, r0, #18
    ldr     r3, [r6, #80]
    mov     r9, r3                  @ control word 0x50, summed into r9 at 0x08002982
    adds    r0, r4, r0
    adds    r0, r0, r1
    @ Reads the record, uses its stack slots, mixes the values.
    adds    r1, r0, #0
    ldr     r4, [sp, #8]
    ldrb    r2, [r7, #15]
    adds    r1, r1, r4
    adds    r1, #7
    ldr     r0, [r5, #52]
    ldrb    r3, [r7, #29]
    adds    r0, #196
    adds    r2, r0, r2
    lsls    r5, r1, #6
    ldr     r0, [sp, #60]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r0, #88
    strh    r2, [r7, #24]
    adds    r1, r5, r0
    movs    r0, #22
    adds    r4, r0, r1
    ldr     r2, [sp, #56]
    ldrb    r5, [r7, #18]
    ldr     r0, [r6, #104]
    ldrb    r1, [r6, #14]
    subs    r3, r2, r3
    str     r2, [r7, #52]
    lsls    r4, r4, #30
    lsls    r0, r0, #21
    adds    r5, #235

    @ One of two stretches, as the control block says.
    at      0x0800292c
    ldrb    r2, [r6, #29]
    cmp     r2, #1
    blt     0x08002946
    @ Takes 1 record address from the pool, updates a record from the pool, uses its stack slots, mixes the values.
    lsls    r2, r0, #2
    str     r3, [sp, #184]
    str     r2, [r7, #24]
    movs    r2, #174
    lsls    r5, r5, #8
    movs    r0, #231
    ldr_lit r3, 0x080029b0
    adds    r0, #157
    str     r2, [r3, #88]
    b       0x08002960
    @ Takes 1 constant, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r0, [r6, #88]
    ldr_lit r3, 0x080029ac
    str     r3, [sp, #20]
    ldr     r1, [r6, #120]
    ldr     r5, [sp, #8]
    ldr     r2, [r6, #8]
    ldr     r4, [sp, #224]
    adds    r3, r7, #0
    mov     r10, r4
    lsls    r4, r3, #11
    @ Takes 1 constant, updates the record, parks values in high registers, mixes the values.
    adds    r2, r2, r0
    add     r2, r10
    ldr_lit r0, 0x080029b4
    strh    r5, [r7, #6]
    adds    r5, r0, r4
    adds    r1, r2, r1
    ldr_lit r2, 0x080029b8
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r3, [r7, #26]
    lsls    r0, r1, #19
    lsls    r4, r0, #8
    adds    r4, r5, r4
    ldrb    r5, [r2, #23]
    lsls    r1, r5, #12
    lsls    r5, r1, #10
    ldr     r0, [r2, #64]
    lsls    r1, r4, #3
    ldr     r4, [r7, #40]
    str     r5, [sp, #92]
    str     r0, [r7, #56]
    adds    r3, #185
    add     r9, r4                  @ r9: control word 0x50 plus record word 40

    @ Into the next run at its start (with the second loop), or through the first loop.
    at      0x08002984
    ldrb    r0, [r6, #1]
    cmp     r0, #0
    bne     0x080029bc
    @ Mixes the values.
    adds    r3, r4, r3

    @ Loop: counted down in r5 from word 0x40 of the control block & 7 to the
    @ control byte in r0 (zero on this way): that count plus one passes.
    at      0x0800298c
    ldr     r5, [r6, #0x40]
    movs    r4, #7
    ands    r5, r4
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r4, r1, #6
    adds    r1, r1, r4
    ldr     r2, [sp, #172]
    strh    r1, [r7, #12]
    ldr     r1, [sp, #192]
    adds    r4, r2, r1
    subs    r5, #1
    cmp     r5, r0
    bge     0x08002992
    b       0x080029f0
    at      0x080029a6
    .hword  0x46c0              @ alignment, never executed
    at      0x080029a8
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x080029ac
    .word   0x00e7d800
    at      0x080029b0
    .word   0x0200c980              @ a record at 0x0200c980
    at      0x080029b4
    .word   0x000086d4
    at      0x080029b8
    .word   0x0200ca00              @ a record at 0x0200ca00

    at      0x080029bc
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r1, [r6, #16]
    ldrb    r4, [r6, #30]
    ldr     r2, [sp, #256]
    lsls    r0, r1, #8
    adds    r0, #170
    lsls    r2, r2, #17
    adds    r0, r0, r2
    lsls    r4, r0, #2
    str     r4, [r7, #92]
    ldr     r4, [sp, #172]
    ldr     r3, [sp, #188]
    mov     r1, sp
    @ Reads the record, mixes the values.
    movs    r0, #8
    ldr     r2, [r1, #92]

    @ Loop: counted down in r5 from word 0x44 of the control block & 7 to the
    @ record's byte 2 (read into r1 on every pass); one pass at least.
    at      0x080029d8
    ldr     r5, [r6, #0x44]
    movs    r4, #7
    ands    r5, r4
    @ Reads the record, uses its stack slots, mixes the values.
    ldrb    r1, [r7, #2]
    ldr     r4, [sp, #108]
    subs    r0, r4, r0
    lsls    r4, r2, #8
    adds    r2, r3, #0
    ldr     r3, [r6, #84]
    subs    r5, #1
    cmp     r5, r1
    bge     0x080029de
    ldr_lit r5, 0x08002c14          @ r0 keeps what the loop left in it
    @ Takes 1 constant, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r2, r3
    str     r1, [r5, #52]
    adds    r3, r7, #0
    ldrb    r5, [r3, #7]
    adds    r1, r3, #0
    adds    r2, #193
    adds    r2, #129
    adds    r0, r0, r4              @ the loop's difference (0 from the first loop) into r9
    adds    r2, #14
    ldr_lit r4, 0x08002c1c
    add     r9, r5
    add     r9, r0
    lsls    r0, r2, #26
    str     r0, [sp, #112]
    movs    r5, #218
    movs    r2, #85
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r3, [r7, #4]
    adds    r3, #188
    str     r5, [r7, #68]
    strh    r3, [r1, #12]
    ldr     r3, [r7, #100]
    ldr     r0, [sp, #68]
    adds    r5, r2, r0
    mov     r8, r4
    lsls    r5, r5, #24
    ldr     r0, [r6, #48]
    str     r1, [r1, #28]
    @ Updates the record, uses its stack slots, mixes the values.
    str     r5, [sp, #112]
    adds    r5, r0, r3

    @ Skip the next stretch when the control block says so.
    at      0x08002a2c
    ldrb    r0, [r6, #8]
    cmp     r0, #0
    beq     0x08002a80
    @ Takes 2 constants, reads and updates the record, uses its stack slots, mixes the values.
    ldr_lit r3, 0x08002c18
    ldr     r0, [sp, #104]
    ldr     r5, [r7, #120]
    lsls    r2, r0, #21
    ldr_lit r0, 0x08002c1c
    str     r2, [sp, #168]
    str     r0, [sp, #220]
    str     r1, [r7, #108]
    str     r3, [sp, #180]
    adds    r3, r5, r3
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r3, [r7, #1]
    ldr     r4, [sp, #232]
    subs    r0, r4, #4
    lsls    r0, r0, #12
    movs    r4, #181
    ldr     r5, [r7, #96]
    lsls    r5, r5, #29
    adds    r2, r4, #7
    str     r2, [sp, #0]
    ldr     r1, [r7, #28]           @ the record again: the word at +28 points to it
    strh    r5, [r7, #30]
    ldr     r4, [r7, #72]
    adds    r2, r0, r4
    add     r9, r3
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r3, r2, #12
    movs    r2, #34
    lsls    r4, r2, #15
    ldr     r0, [sp, #220]          @ the source: the record that the frame keeps at +220
    str     r4, [r1, #48]
    subs    r3, #214                @ the index, from the mixed values
    ldr     r4, [sp, #232]
    movs    r2, #66
    movs    r5, #16
    bl      0x08005f48
    @ Takes 1 constant, updates the record, parks values in high registers, mixes the values.
    add     r5, r8
    ldr_lit r1, 0x08002c18
    str     r1, [r7, #72]
    adds    r5, #158
    str     r7, [r7, #40]
    lsls    r2, r4, #26

    @ Skip the next stretch when the control block says so.
    at      0x08002a8a
    ldrb    r0, [r6, #10]
    movs    r1, #0
    cmp     r0, r1
    beq     0x08002b30
    @ Reads and updates the record, parks values in high registers, mixes the values.
    adds    r4, #20
    adds    r2, r0, r2
    mov     r3, r8
    subs    r1, r2, r4
    ldr     r2, [r6, #0]
    add     r1, r8
    str     r2, [r7, #56]
    lsls    r1, r1, #10
    ldr     r4, [r7, #52]
    add     r9, r2
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [sp, #64]
    adds    r5, r4, #0
    movs    r0, #60
    adds    r2, #197
    ldr     r3, [r3, #116]
    ldr     r4, [sp, #24]
    str     r5, [r7, #40]
    ldr     r5, [sp, #28]
    adds    r1, r1, r4
    str     r5, [sp, #244]
    mov     r4, r9
    str     r0, [sp, #252]
    str     r2, [r7, #108]
    adds    r0, r7, #7
    ldr     r5, [sp, #152]
    adds    r1, #122
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r2, [r7, #72]
    lsls    r1, r1, #15
    str     r5, [r7, #80]
    ldr     r5, [sp, #140]
    adds    r3, #100
    lsls    r1, r1, #16
    str     r5, [sp, #204]
    ldr     r5, [sp, #156]
    adds    r0, r0, r1
    adds    r3, r3, r5
    str     r3, [r7, #92]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r1, r7, #26
    str     r2, [r7, #80]
    movs    r2, #12
    str     r0, [r7, #100]
    subs    r5, r2, r1
    ldr     r1, [sp, #252]
    ldr     r3, [r7, #88]
    ldr     r0, [sp, #4]
    ldr     r2, [r6, #32]
    str     r0, [sp, #128]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r4, r2
    lsls    r2, r0, #7
    adds    r0, r2, r2
    adds    r1, r1, r2
    lsls    r2, r0, #12
    subs    r4, r0, r5
    lsls    r5, r3, #8
    mov     r9, r2
    ldr     r3, [sp, #124]
    movs    r2, #46
    str     r2, [r7, #20]
    str     r1, [r7, #48]
    str     r5, [r7, #20]
    ldr     r5, [sp, #92]
    str     r0, [sp, #92]
    adds    r2, r6, r3
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r3, r4, #21
    lsls    r0, r2, #20
    adds    r0, #112
    adds    r4, r3, r6
    adds    r3, r0, r4
    movs    r1, #183
    str     r1, [sp, #88]
    ldr     r1, [sp, #52]
    subs    r2, r4, r3
    strh    r2, [r7, #58]
    adds    r1, #164
    adds    r1, #191
    ldr     r2, [sp, #0]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [r6, #60]
    str     r6, [r7, #36]
    str     r1, [r7, #0]
    ldr     r3, [sp, #140]
    str     r5, [r7, #72]
    adds    r2, #125
    adds    r3, r2, r3
    add     r9, r3
    ldr     r2, [sp, #264]

    @ Skip the next stretch when the control block says so.
    at      0x08002b3c
    ldrb    r0, [r6, #9]
    cmp     r0, #0
    bne     0x08002b74
    @ Takes 1 constant, updates the record, mixes the values.
    str     r0, [r7, #76]
    lsls    r0, r7, #0              @ the source: the record
    ldr_lit r1, 0x08002c14
    lsls    r5, r4, #8
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r3, r7, r5
    movs    r0, #0
    strh    r3, [r1, #22]
    ldrb    r5, [r7, #12]
    movs    r4, #125
    strh    r3, [r1, #6]
    str     r3, [r1, #124]
    ldr     r3, [sp, #52]
    adds    r4, r4, r5
    adds    r0, r0, r7              @ r0: the record, the source
    movs    r2, #2
    @ Reads and updates the record, uses its stack slots, mixes the values.
    str     r2, [sp, #72]
    ldrb    r5, [r7, #22]
    lsls    r2, r2, #4
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads the record, mixes the values.
    adds    r4, r5, r4
    adds    r5, r6, #0
    ldr     r2, [r5, #12]

    @ One of two stretches, as the control block says.
    at      0x08002b78
    ldrb    r0, [r6, #25]
    cmp     r0, #0
    beq     0x08002b90
    @ Takes 2 constants, reads the record, mixes the values.
    adds    r2, #152
    lsls    r4, r2, #2
    ldr_lit r0, 0x08002c18
    adds    r4, #89
    ldrb    r3, [r7, #6]
    ldrb    r2, [r5, #2]
    ldr_lit r1, 0x08002c1c
    adds    r2, r2, r0
    b       0x08002ba8
    @ Takes 1 constant, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    subs    r1, r0, r2
    str     r1, [r7, #60]
    ldr     r3, [sp, #84]
    adds    r0, r5, r0
    ldr     r2, [sp, #12]
    str     r4, [sp, #260]
    adds    r2, #172
    ldr_lit r1, 0x08002c14
    ldr     r4, [sp, #260]
    add     r9, r5
    adds    r2, #197
    str     r0, [r7, #60]
    @ Mixes the values.
    subs    r3, r4, r3
    ldr_lit r4, 0x08002c20
    @ Reads the record, mixes the values.
    ldrh    r5, [r5, #42]
    adds    r5, #55

    @ Skip the next stretch when the control block says so.
    at      0x08002bb0
    ldrb    r0, [r6, #11]
    cmp     r0, #1
    blt     0x08002c00
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldrb    r2, [r1, #28]
    ands    r2, r4
    ldr     r5, [sp, #76]
    strh    r2, [r1, #48]
    ldr     r3, [sp, #44]
    adds    r5, #102
    ldr     r0, [sp, #124]
    adds    r4, r7, #0
    ldr     r2, [sp, #216]
    str     r0, [sp, #236]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, #66
    adds    r0, r2, r6
    str     r0, [sp, #164]
    str     r3, [r4, #56]
    add     r9, r5
    ldr     r0, [sp, #80]
    ldrb    r5, [r4, #21]
    adds    r5, #8
    add     r9, r5
    adds    r2, r5, r5
    adds    r2, r2, r3
    str     r5, [r7, #76]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r2, r0
    strh    r3, [r7, #4]
    ldrb    r5, [r7, #26]
    str     r2, [r7, #64]
    lsls    r3, r4, #5
    adds    r0, r5, r6
    mov     r1, r8
    mov     r5, r8
    adds    r2, r3, r1
    str     r0, [sp, #12]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r2, r6
    lsls    r2, r0, #8
    adds    r3, r0, r2
    ldr     r0, [sp, #48]
    str     r3, [r1, #52]
    ldr     r4, [sp, #44]
    add     r4, r8
    str     r7, [r7, #12]
    adds    r5, #55
    mov     r10, r0

    @ Into the next run at its start, or by the B at its end.
    at      0x08002c0a
    ldrb    r0, [r6, #2]
    cmp     r0, #0
    beq     0x08002c24
    @ Mixes the values.
    adds    r5, #24
    b       0x08002c96
    at      0x08002c14
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x08002c18
    .word   0x001dd900
    at      0x08002c1c
    .word   0x0200c980              @ a record at 0x0200c980
    at      0x08002c20
    .word   0x0000ba34

    at      0x08002c24
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r3, r5, #9
    str     r3, [r7, #36]
    lsls    r4, r5, #2
    adds    r4, #176
    lsls    r0, r4, #1
    adds    r0, #196
    lsls    r3, r0, #1
    lsls    r5, r3, #2              @ r5 x 64 + 4384 (176 x 16 + 196 x 8)
    movs    r2, #253
    str     r5, [sp, #232]
    str     r2, [sp, #24]
    ldr     r3, [r1, #120]
    ldr     r2, [sp, #104]
    adds    r0, r1, #0
    lsls    r4, r2, #12
    adds    r4, r3, r4
    @ Reads the record, uses its stack slots, mixes the values.
    adds    r4, #23
    movs    r2, #55
    ldr     r5, [sp, #108]
    ldr     r3, [sp, #24]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Updates the record, mixes the values.
    str     r7, [r7, #88]
    ands    r4, r7
    lsls    r4, r4, #16
    ldr_lit r5, 0x08002ea4
    @ Reads the record, mixes the values.
    adds    r0, r4, r6
    adds    r0, r0, r7
    ldr     r4, [r7, #8]
    lsls    r3, r4, #10
    lsls    r2, r3, #24
    adds    r0, r2, r0
    ldr     r4, [r7, #112]
    movs    r3, #171
    adds    r2, r0, r3
    adds    r4, r4, r2
    adds    r0, r5, #4              @ source: the second record's words 1-3
    @ Reads the record, uses its stack slots, mixes the values.
    ldr     r3, [sp, #240]
    adds    r4, r4, r5
    adds    r1, r5, #0              @ destination: the second record
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r2, [sp, #28]
    ldr     r0, [sp, #128]
    str     r4, [r7, #28]
    adds    r0, r0, r2
    ldr     r3, [r5, #24]
    ldr     r4, [sp, #152]
    ldr     r2, [sp, #252]
    lsls    r4, r0, #31
    ldr     r5, [r5, #0]
    ldr     r0, [r7, #108]
    adds    r4, #92
    ldr     r2, [sp, #196]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    str     r0, [r7, #104]          @ record word 108, copied to word 104
    lsls    r4, r4, #7
    ldrb    r0, [r7, #7]
    lsls    r0, r0, #18
    adds    r1, r5, r0
    lsls    r5, r3, #15
    movs    r0, #237
    ldr     r3, [sp, #132]
    str     r0, [r7, #120]
    ldr     r0, [r7, #72]
    @ Mixes the values.
    adds    r4, r0, r4
    adds    r4, r4, r3

    @ Skip the next stretch when the control block says so.
    at      0x08002cac
    ldrb    r0, [r6, #12]
    cmp     r0, #0
    beq     0x08002d1c
    @ Takes 2 constants, reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [sp, #124]
    ldr     r4, [sp, #176]
    str     r4, [r7, #84]
    adds    r5, r2, r1
    adds    r1, r7, #0
    ldr_lit r4, 0x08002ea4
    lsls    r2, r0, #21
    movs    r3, #234
    subs    r5, #185
    ldr_lit r0, 0x08002ea4
    str     r7, [sp, #0]
    bl      0x08005f48
    @ Updates the record, uses its stack slots, mixes the values.
    lsls    r3, r5, #2
    movs    r5, #154
    adds    r0, r4, #0
    str     r5, [sp, #212]
    adds    r1, r7, #0              @ the record is the next destination
    adds    r3, r3, r1
    adds    r5, r3, r6
    adds    r3, r5, r1
    movs    r4, #131
    strh    r6, [r0, #50]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r2, r3, #2
    mov     r5, r8
    str     r4, [r1, #108]
    strh    r2, [r1, #14]
    ldr     r3, [r0, #100]
    adds    r3, #135
    adds    r4, r5, r3
    movs    r3, #107
    str     r3, [sp, #252]
    strh    r2, [r1, #46]
    add     r4, r8
    subs    r4, r0, r4
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, r3, r4
    adds    r4, r6, r3
    lsls    r3, r2, #17
    ldrb    r5, [r5, #19]
    lsls    r3, r3, #15
    ldr     r2, [sp, #156]
    adds    r4, r3, r4
    adds    r5, #99
    ldrb    r3, [r0, #25]
    str     r5, [sp, #232]
    add     r10, r3
    adds    r3, #111
    lsls    r2, r2, #5
    ldr     r5, [r0, #108]
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 1 constant, reads and updates the record, uses its stack slots, mixes the values.
    ldr_lit r4, 0x08002ea4
    lsls    r3, r5, #21
    ldr     r5, [sp, #84]
    lsls    r0, r4, #25
    adds    r0, #219
    str     r0, [sp, #12]
    ldr     r2, [sp, #16]
    ldr     r1, [sp, #172]
    adds    r4, r3, r3

    @ Skip the next stretch when the control block says so.
    at      0x08002d2c
    ldrb    r0, [r6, #14]
    cmp     r0, #1
    bge     0x08002d74
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #248]
    ldr     r2, [sp, #4]
    add     r2, r8
    adds    r5, r2, r0
    ldr     r0, [r6, #56]
    mov     r4, r8
    add     r10, r5
    adds    r3, r4, #0
    str     r7, [r7, #124]
    subs    r5, r1, r0
    movs    r1, #182
    adds    r1, #23
    adds    r1, r5, r1
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r1, r1, r1
    lsls    r5, r1, #27
    str     r5, [r4, #100]
    ldr     r1, [sp, #248]
    ldrb    r2, [r3, #20]
    ldr     r3, [r3, #52]
    lsls    r2, r2, #5
    mov     r8, r2
    adds    r0, r1, #0
    lsls    r1, r2, #10
    movs    r2, #194
    str     r3, [r7, #32]
    adds    r5, r0, r1
    ldr     r1, [sp, #72]
    mov     r9, r1
    ldr     r0, [sp, #148]
    lsls    r5, r5, #23
    strh    r5, [r4, #12]
    adds    r5, r0, r2
    ldr     r2, [sp, #28]
    @ Takes 1 constant, reads the record, uses its stack slots, mixes the values.
    subs    r2, r5, r2
    adds    r4, r6, #0
    adds    r2, #32
    adds    r5, r7, #0
    ldr     r0, [r4, #24]
    lsls    r3, r0, #26
    lsls    r0, r3, #7
    lsls    r3, r2, #12
    ldr     r1, [sp, #8]
    lsls    r2, r3, #14
    ldr_lit r3, 0x08002ea4
    adds    r0, r1, r0
    @ Reads and updates a record from the pool, uses its stack slots, mixes the values.
    str     r2, [sp, #168]
    ldr     r1, [sp, #84]
    str     r0, [r5, #108]
    ldr     r0, [sp, #4]
    str     r1, [r3, #20]
    lsls    r1, r0, #18
    lsls    r2, r1, #31
    ldr     r5, [sp, #188]
    ldr     r3, [sp, #28]
    ldr     r1, [sp, #240]
    ldrb    r0, [r6, #3]
    ldr     r4, [r4, #80]
    movs    r0, #36
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r1, r3, #21
    ldr     r0, [r6, #100]
    ldr     r3, [sp, #128]
    add     r9, r3
    lsls    r0, r0, #2
    str     r0, [sp, #76]
    str     r1, [r7, #16]
    movs    r0, #20
    adds    r1, r4, r0
    add     r9, r1

    @ Skip the next stretch when the control block says so.
    at      0x08002dba
    ldrb    r0, [r6, #13]
    movs    r1, #0
    cmp     r0, r1
    bne     0x08002e02
    @ Takes 4 constants, reads and updates the record, uses its stack slots.
    ldr     r4, [sp, #180]
    ldr     r3, [sp, #152]
    str     r3, [sp, #240]
    ldrb    r5, [r7, #23]
    str     r5, [sp, #0]
    ldr     r5, [r7, #12]
    ldr_lit r5, 0x08002ea8
    ldr_lit r1, 0x08002ea4
    ldr_lit r0, 0x08002eac
    ldr_lit r2, 0x08002ea8
    ldr     r3, [sp, #12]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [sp, #36]
    subs    r2, r5, r1
    mov     r10, r2
    lsls    r3, r4, #1
    ldr     r2, [sp, #216]
    adds    r0, r1, #0
    ldr     r5, [r7, #28]
    adds    r4, r5, r2
    adds    r4, #136
    str     r4, [r1, #48]
    lsls    r5, r3, #1
    adds    r5, #4
    @ Reads the record, uses its stack slots, mixes the values.
    ldr     r4, [sp, #36]
    lsls    r3, r5, #1              @ the index: 8 for an even frame word 180, 0 for an odd one
    ldr     r2, [sp, #148]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r2, r4, #15
    ldr     r3, [sp, #152]
    add     r8, r5
    ldr     r4, [sp, #120]
    str     r2, [sp, #228]
    adds    r3, r3, r4

    @ One of two stretches, as the control block says.
    at      0x08002e0c
    ldrb    r0, [r6, #26]
    cmp     r0, #0
    bne     0x08002e22
    @ Takes 2 constants, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [r6, #92]
    adds    r3, #37
    str     r6, [sp, #256]
    ldr_lit r0, 0x08002eb0
    ldr_lit r4, 0x08002eac
    ldr     r2, [sp, #96]
    mov     r9, r0
    b       0x08002e34
    @ Takes 1 record address from the pool, takes 1 constant, reads a record from the pool, uses its stack slots, mixes the values.
    ldr     r2, [sp, #72]
    adds    r5, r2, r3
    ldr_lit r1, 0x08002ea4
    lsls    r2, r5, #24
    ldr     r3, [sp, #260]
    lsls    r4, r2, #28
    adds    r4, #52
    lsls    r2, r4, #2
    ldr     r4, [r1, #28]
    ldr_lit r0, 0x08002ea8
    ldrb    r1, [r6, #29]
    ldr_lit r5, 0x08002eb4
    @ Updates the record, mixes the values.
    subs    r1, r3, r1
    str     r0, [r7, #92]
    lsls    r3, r5, #22

    @ Skip the next stretch when the control block says so.
    at      0x08002e40
    ldrb    r0, [r6, #15]
    cmp     r0, #0
    beq     0x08002e90
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r1, [sp, #136]
    str     r1, [r5, #72]
    str     r4, [r5, #28]
    ldr     r1, [sp, #264]
    adds    r1, #175
    lsls    r4, r5, #5
    adds    r3, r1, r4
    adds    r1, r0, r2
    movs    r0, #2
    lsls    r4, r0, #13
    adds    r3, #146
    lsls    r0, r4, #4
    ldr     r2, [r5, #36]
    @ Updates the record, uses its stack slots, mixes the values.
    str     r3, [sp, #12]
    movs    r3, #58
    lsls    r0, r0, #3
    adds    r4, r3, #4
    adds    r3, r7, r1
    str     r6, [r7, #100]
    strh    r2, [r5, #26]
    adds    r1, r4, r2
    movs    r4, #4
    str     r0, [sp, #96]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r0, r4, r6
    adds    r4, r1, r0
    str     r3, [sp, #168]
    subs    r0, r4, r2
    ldr     r3, [sp, #84]
    adds    r2, r0, r3
    ldr     r4, [sp, #148]
    adds    r4, #130
    ldr     r3, [sp, #232]
    adds    r1, r4, r2
    ldr     r0, [r5, #4]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r2, [r6, #0]
    mov     r8, r2
    mov     r10, r0
    ldr     r0, [sp, #68]
    str     r3, [sp, #56]
    ldrb    r2, [r7, #16]
    str     r0, [sp, #40]
    movs    r4, #178

    @ Into the next run at its start, or by the B at its end.
    at      0x08002e9a
    ldrb    r0, [r6, #3]
    cmp     r0, #1
    blt     0x08002eb8
    @ Reads the record.
    ldr     r5, [r5, #64]
    b       0x08002f2c
    at      0x08002ea4
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x08002ea8
    .word   0x0000d33d
    at      0x08002eac
    .word   0x0200c980              @ a record at 0x0200c980
    at      0x08002eb0
    .word   0x321c321c
    at      0x08002eb4
    .word   0x0200ca00              @ a record at 0x0200ca00

    at      0x08002eb8
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, r4, r2
    adds    r3, #191
    str     r3, [r7, #20]
    adds    r0, r1, r2
    add     r8, r0
    ldr     r5, [sp, #124]
    ldr     r2, [sp, #220]
    movs    r4, #119
    ldrb    r3, [r7, #20]
    ldr_lit r1, 0x08002f64
    @ Takes 1 record address from the pool, reads and updates a record from the pool, parks values in high registers, mixes the values.
    ldr_lit r0, 0x08002f64
    mov     r10, r1                 @ kept across the call
    str     r4, [r0, #64]
    str     r2, [r7, #68]
    movs    r2, #38
    lsls    r3, r3, #10
    ldr     r4, [r7, #88]
    str     r1, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r7, [sp, #44]
    lsls    r2, r7, #18
    adds    r4, #99
    ldr     r0, [r6, #24]
    adds    r5, r2, r5
    add     r8, r2
    str     r0, [r7, #68]
    lsls    r5, r5, #18
    lsls    r0, r0, #25
    adds    r3, r5, r7
    ldrb    r2, [r7, #4]
    adds    r4, r4, r0
    lsls    r2, r2, #19
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, #132
    mov     r0, r10
    str     r3, [sp, #112]
    ldr     r3, [r0, #68]           @ the record kept in r10
    adds    r2, r2, r5
    movs    r5, #207
    str     r6, [r7, #64]
    str     r5, [sp, #56]
    str     r0, [sp, #104]
    add     r8, r4
    str     r0, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [r7, #36]
    subs    r1, #17
    adds    r5, r1, r6
    adds    r3, r5, #0
    ldrb    r4, [r6, #21]
    adds    r2, r4, r1
    ldr     r4, [r6, #68]
    lsls    r0, r0, #15
    str     r3, [sp, #216]
    adds    r3, r2, r0
    @ Takes 1 constant, reads and updates the record, uses its stack slots, mixes the values.
    strh    r0, [r7, #44]
    adds    r1, r3, r1
    ldr     r3, [sp, #16]
    lsls    r1, r1, #29
    ldr_lit r0, 0x08002f68
    adds    r0, r3, r0
    str     r2, [sp, #172]
    ldr_lit r2, 0x08002f6c
    @ Reads and updates the record, uses its stack slots.
    ldrb    r3, [r7, #14]
    str     r0, [sp, #56]

    @ One of two stretches, as the control block says.
    at      0x08002f3c
    ldrb    r0, [r6, #30]
    cmp     r0, #0
    beq     0x08002f4a
    @ Reads and updates the record, uses its stack slots.
    str     r6, [sp, #76]
    strh    r1, [r2, #56]
    ldr     r1, [sp, #172]
    b       0x08002f54
    @ Reads the record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r10, r5
    ldr     r1, [sp, #176]
    adds    r5, r1, r3
    ldrb    r1, [r6, #11]
    adds    r3, r0, r5
    adds    r3, r3, r1
    lsls    r5, r4, #24

    @ Into the next run at its start, or by the B at its end.
    at      0x08002f58
    ldrb    r0, [r6, #4]
    cmp     r0, #0
    beq     0x08002f70
    @ Mixes the values.
    adds    r4, r3, r2
    b       0x08002f8e
    at      0x08002f62
    .hword  0x46c0              @ alignment, never executed
    at      0x08002f64
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x08002f68
    .word   0x00006bee
    at      0x08002f6c
    .word   0x0200c980              @ a record at 0x0200c980

    at      0x08002f70
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #2
    str     r1, [r2, #92]
    mov     r9, r2
    lsls    r3, r1, #14
    adds    r0, r0, r3
    ldr     r4, [sp, #220]
    ldr     r3, [r2, #72]
    ldrb    r5, [r2, #29]
    adds    r4, r3, r4
    ldr     r3, [r2, #120]
    adds    r5, r0, r5
    ldr     r1, [sp, #44]
    mov     r10, r1
    ldr     r0, [sp, #104]
    @ Updates the record, uses its stack slots.
    str     r0, [sp, #0]
    ldr_lit r0, 0x08002fbc
    @ Updates the record.
    str     r4, [r0, #44]

    @ One of two stretches, as the control block says.
    at      0x08002f92
    ldrb    r0, [r6, #31]
    cmp     r0, #0
    bne     0x08002fa0
    @ Reads the record, uses its stack slots, parks values in high registers.
    add     r3, r8
    ldrb    r4, [r2, #23]
    ldr     r5, [sp, #256]
    b       0x08002fac
    @ Reads the record, uses its stack slots, mixes the values.
    movs    r1, #16
    adds    r2, r2, r1
    ldr     r0, [sp, #72]
    adds    r2, r1, r2
    ldr     r4, [r6, #8]
    adds    r3, r0, r2
    movs    r2, #42

    @ Into the next run at its start, or by the B at its end.
    at      0x08002fae
    ldrb    r0, [r6, #5]
    movs    r1, #1
    cmp     r0, r1
    bge     0x08002fc0
    @ Mixes the values.
    lsls    r3, r2, #29
    b       0x08002fde
    at      0x08002fba
    .hword  0x46c0              @ alignment, never executed
    at      0x08002fbc
    .word   0x0200c900              @ a record at 0x0200c900

    at      0x08002fc0
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r5, r3, #18
    str     r2, [r7, #76]
    mov     r0, r9
    adds    r2, r6, #0
    ldr     r4, [sp, #148]
    ands    r3, r4
    str     r2, [r7, #8]
    str     r3, [r7, #96]
    lsls    r4, r0, #24
    adds    r5, r5, r4
    movs    r3, #30
    @ Reads and updates the record, uses its stack slots, mixes the values.
    str     r3, [sp, #52]
    adds    r5, #179
    ldr     r3, [sp, #156]
    ldr     r4, [r6, #64]
    lsls    r4, r4, #21
    adds    r4, r3, r4
    ldrb    r3, [r7, #27]
    ldr     r1, [r6, #104]
    ldr     r2, [sp, #236]
    ldr_lit r1, 0x080033d0
    @ Takes 1 record address from the pool, reads records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr_lit r0, 0x080033d0
    adds    r5, r5, r4
    lsls    r5, r5, #1
    adds    r3, r5, r3
    ldrb    r5, [r1, #22]
    ldrb    r5, [r6, #24]
    ldr     r4, [r0, #64]
    lsls    r5, r5, #20
    mov     r9, r3
    ldr     r3, [r0, #56]
    adds    r5, #123
    mov     r8, r1
    bl      0x08005dd4
    @ Mixes the values.
    lsls    r3, r5, #6
    ldr     r5, [sp, #116]
    lsls    r0, r7, #0              @ the source of the next call: the record, on both ways in

    @ Skip the next stretch when the control block says so.
    at      0x0800300c
    ldrb    r2, [r6, #16]
    cmp     r2, #0
    beq     0x0800304c
    @ Reads and updates the record, parks values in high registers, mixes the values.
    adds    r2, r7, r3
    ldrb    r5, [r1, #14]
    adds    r5, #177
    adds    r5, r5, r2
    subs    r2, r1, r5
    lsls    r2, r2, #8
    strh    r6, [r1, #4]
    lsls    r5, r3, #18
    adds    r5, r5, r2
    add     r9, r5
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r5, [sp, #40]
    adds    r4, #237
    adds    r2, r2, r7
    add     r9, r5
    ldr     r5, [r7, #36]
    adds    r5, #38
    str     r1, [r1, #76]
    adds    r5, #201
    adds    r2, r2, r1
    str     r2, [r1, #84]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    add     r5, r10
    ldrb    r2, [r1, #23]
    str     r2, [r1, #16]
    str     r3, [sp, #112]
    ldr     r2, [r1, #108]
    adds    r4, r4, r5
    add     r4, r10
    ldrb    r3, [r1, #22]
    lsls    r5, r2, #28
    lsls    r2, r4, #26
    bl      0x08005dd4
    @ Reads and updates the record, uses its stack slots, mixes the values.
    strh    r7, [r1, #56]
    lsls    r2, r7, #20
    subs    r4, #111
    ldr     r3, [sp, #104]

    @ Skip the next stretch when the control block says so.
    at      0x0800305a
    ldrb    r0, [r6, #17]
    movs    r1, #1
    cmp     r0, r1
    blt     0x08003090
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [r6, #72]
    movs    r2, #16
    str     r2, [r7, #28]
    lsls    r3, r4, #13
    ldr     r5, [sp, #76]
    lsls    r4, r3, #31
    ldr     r1, [sp, #240]
    add     r4, r9
    ldr     r0, [sp, #4]
    lsls    r3, r5, #25
    @ Reads and updates the record, uses its stack slots, mixes the values.
    movs    r5, #18
    str     r5, [r7, #0]
    ldrb    r2, [r6, #26]
    lsls    r5, r1, #28
    adds    r1, r0, r5
    ldr     r5, [r7, #76]
    strh    r4, [r7, #42]
    ldr     r4, [r7, #88]
    ldr     r0, [sp, #224]
    adds    r3, r3, r0
    ldrb    r0, [r7, #1]
    adds    r0, #211
    str     r1, [sp, #212]
    adds    r1, r2, #0
    @ Reads and updates the record, uses its stack slots, mixes the values.
    movs    r2, #28
    str     r0, [sp, #132]
    adds    r0, r4, r5
    lsls    r1, r1, #12
    adds    r3, r3, r1
    strh    r3, [r7, #0]
    movs    r4, #40
    str     r2, [r7, #16]
    ldrb    r2, [r6, #23]
    ldr     r3, [sp, #52]
    @ Takes 1 constant, reads the record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r1, #138
    mov     r10, r0
    ldr     r5, [sp, #88]
    adds    r0, r3, r1
    adds    r0, r0, r2
    ldr_lit r1, 0x080033d0
    subs    r3, r5, r4
    adds    r3, #69
    mov     r4, r8
    adds    r2, r0, r3
    @ Reads and updates records from the pool and the record, uses its stack slots, mixes the values.
    ldrb    r5, [r4, #27]
    str     r5, [r7, #52]
    lsls    r5, r2, #9
    ldr     r3, [sp, #232]
    lsls    r2, r3, #8
    adds    r5, r2, r5
    adds    r5, #242
    str     r5, [r4, #104]
    ldr     r5, [sp, #232]
    lsls    r3, r5, #18
    str     r3, [sp, #260]
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates records from the pool and the record, uses its stack slots, mixes the values.
    ldr     r2, [sp, #188]
    movs    r4, #32
    ldr_lit r0, 0x080033d0
    ldr     r5, [sp, #140]
    ldr     r3, [sp, #4]
    adds    r3, #242
    lsls    r3, r3, #30
    adds    r3, r5, r3
    adds    r3, r4, r3
    lsls    r2, r2, #2
    str     r3, [r1, #52]
    lsls    r4, r2, #21
    str     r4, [r0, #72]
    ldr     r3, [r6, #40]
    ldr     r0, [r0, #112]
    ldr_lit r1, 0x080033d0
    @ Takes 1 constant, reads and updates the record, uses its stack slots, mixes the values.
    ldr     r2, [r7, #112]
    ldr_lit r5, 0x080033d4
    adds    r3, #22
    str     r5, [r7, #12]
    lsls    r4, r0, #26
    movs    r5, #188
    lsls    r5, r5, #31
    str     r5, [sp, #144]
    lsls    r5, r4, #24
    ldr     r1, [r1, #80]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r4, [r6, #2]
    lsls    r5, r5, #13
    str     r4, [r7, #100]
    lsls    r1, r1, #23
    movs    r0, #216
    str     r0, [sp, #196]
    adds    r0, r5, r3
    lsls    r2, r2, #7
    lsls    r5, r1, #2
    adds    r2, r5, r2
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r1, [sp, #88]
    subs    r4, r1, r3
    str     r0, [sp, #36]
    str     r2, [r7, #12]
    lsls    r2, r4, #16
    lsls    r0, r2, #30             @ 0: the low bits of a halfword-shifted value
    adds    r0, r0, r7              @ r0: the record, the source of the next call
    ldr     r5, [sp, #180]
    adds    r5, #107
    adds    r1, r7, #0
    movs    r3, #12
    str     r5, [sp, #184]
    ldrb    r4, [r7, #2]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r3, #72
    ldrb    r5, [r1, #10]
    ldr     r2, [sp, #244]
    str     r4, [r1, #44]
    lsls    r5, r2, #22
    ldr     r2, [r6, #40]
    ldr     r4, [r7, #44]
    bl      0x08005dd4
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [sp, #20]
    subs    r2, r7, r5
    movs    r3, #10
    str     r0, [r7, #40]

    @ Skip the next stretch when the control block says so.
    at      0x0800314c
    ldrb    r0, [r6, #18]
    cmp     r0, #0
    bne     0x08003180
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [sp, #156]
    adds    r5, r3, r4
    str     r2, [sp, #96]
    ldr     r2, [r7, #32]
    adds    r3, r3, r7
    str     r3, [r7, #76]
    adds    r4, r2, r5
    subs    r5, r4, r3
    str     r5, [r7, #104]
    lsls    r2, r0, #17
    movs    r3, #104
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r0, [sp, #128]
    adds    r5, r0, r3
    adds    r0, r3, r5
    str     r3, [r7, #80]
    adds    r5, r0, r2
    adds    r5, #150
    ldr     r2, [r7, #108]
    add     r10, r2
    str     r5, [r7, #80]
    lsls    r4, r2, #22
    ldr     r2, [r7, #12]
    str     r4, [r7, #44]
    ldr     r5, [sp, #84]
    movs    r4, #174
    adds    r1, r6, #0
    @ Updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [sp, #216]
    movs    r3, #4
    str     r5, [r7, #48]
    str     r2, [r7, #44]
    mov     r5, r8
    movs    r4, #58
    movs    r2, #227
    subs    r2, #246
    adds    r2, #128
    str     r3, [r7, #64]
    movs    r0, #23
    adds    r3, r2, r0
    str     r4, [r7, #8]
    @ Takes 1 record address from the pool, reads and updates records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r4, #44
    str     r4, [sp, #252]
    ldr     r0, [r1, #112]
    mov     r4, r8
    adds    r0, r3, r0
    ldrb    r3, [r6, #17]
    ldr     r1, [sp, #208]
    lsls    r2, r1, #26
    add     r10, r2
    adds    r3, #93
    ldr_lit r1, 0x080033d0
    str     r3, [r4, #84]
    ldr     r4, [sp, #220]
    adds    r4, r0, r4
    ldr     r3, [r1, #68]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r0, r4, #1
    lsls    r2, r4, #27
    ldr     r5, [r5, #112]
    str     r2, [r7, #88]
    ldr     r4, [sp, #180]
    lsls    r5, r5, #14
    ldr     r2, [sp, #216]
    ldr     r1, [r1, #104]
    str     r1, [r7, #56]
    str     r0, [sp, #236]
    @ Reads and updates records from the pool and the record, uses its stack slots, mixes the values.
    str     r3, [r7, #84]
    ldr     r3, [r6, #84]
    lsls    r5, r5, #31
    str     r2, [sp, #88]
    adds    r2, r5, r4
    adds    r4, r3, r2
    str     r4, [sp, #20]
    ldr     r5, [sp, #180]
    lsls    r5, r5, #28
    ldr     r1, [r7, #32]
    adds    r0, r1, #0
    ldr     r2, [sp, #88]
    @ Takes 1 record address from the pool, reads and updates records from the pool and the record, uses its stack slots, mixes the values.
    ldr     r3, [r6, #112]
    ldr     r1, [sp, #84]
    str     r0, [sp, #232]
    str     r1, [r7, #72]
    ldr     r0, [sp, #188]
    ldrb    r4, [r6, #9]
    str     r2, [sp, #156]
    ldr_lit r1, 0x080033d0
    subs    r2, r4, #6
    adds    r4, r5, #0
    str     r1, [sp, #24]
    strh    r4, [r7, #34]
    lsls    r5, r4, #22
    adds    r2, #156
    @ Reads and updates records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r5, r5, r2
    adds    r5, #140
    str     r3, [sp, #104]
    ldr     r3, [r6, #64]
    adds    r5, #49
    str     r5, [r1, #116]
    strh    r2, [r1, #0]
    mov     r2, r8                  @ r2: the record at 0x0200c900 parked in r8, into the entry selector
    adds    r5, r0, r3
    ldr     r3, [sp, #116]
    adds    r4, r2, r3
    lsls    r3, r4, #1              @ r3: the entry selector, (r8 + frame word 116) x 2
    ldr     r2, [sp, #128]
    @ Mixes the values.
    movs    r4, #54
    adds    r0, r6, #0
    bl      0x08005dd4
    @ Reads the record, uses its stack slots, mixes the values.
    lsls    r2, r4, #21
    adds    r4, r2, r5
    subs    r4, #84
    ldr     r5, [sp, #32]
    adds    r3, r4, r5
    ldrb    r0, [r7, #1]
    lsls    r1, r0, #10
    ldrb    r2, [r6, #21]
    ldr     r5, [r6, #24]
    ldr     r4, [sp, #4]

    @ Skip the next stretch when the control block says so.
    at      0x0800323c
    ldrb    r0, [r6, #19]
    cmp     r0, #0
    beq     0x08003268
    @ Updates the record, uses its stack slots, mixes the values.
    str     r2, [sp, #116]
    str     r6, [r7, #100]
    adds    r2, r3, r1
    lsls    r0, r3, #24
    adds    r5, r5, r0
    movs    r3, #116
    adds    r1, r7, r7
    str     r7, [r7, #72]
    str     r5, [r7, #36]
    str     r2, [r7, #60]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r7, r1
    adds    r2, r2, r1
    str     r0, [r7, #92]
    str     r7, [r7, #40]
    str     r2, [r7, #48]
    lsls    r2, r3, #5
    ands    r0, r2
    adds    r0, #144
    adds    r3, r2, r4
    str     r3, [r7, #100]
    str     r0, [r7, #76]
    add     r4, r9
    ldr     r5, [sp, #20]
    str     r5, [r7, #12]
    ldrb    r5, [r6, #18]
    str     r5, [r7, #40]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r0, r8
    adds    r4, #209
    add     r4, r10
    adds    r5, r6, #0
    ldr     r1, [sp, #104]
    ldr     r3, [sp, #192]
    adds    r3, r3, r1
    str     r3, [r0, #24]
    ldr     r1, [r0, #104]
    ldrb    r2, [r0, #20]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r1, [sp, #4]
    mov     r1, r8
    ldrb    r3, [r7, #16]
    str     r5, [r7, #64]
    ldr     r5, [sp, #188]
    adds    r0, r3, #0
    adds    r5, #244
    adds    r3, r5, r4
    adds    r0, #37
    ldr     r4, [sp, #52]
    mov     r8, r1
    ldr     r5, [sp, #132]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    lsls    r3, r3, #23
    str     r5, [r7, #28]
    str     r3, [sp, #28]
    adds    r0, #195
    lsls    r3, r4, #30
    adds    r2, r0, r2
    adds    r3, #112
    adds    r3, r2, r3
    adds    r3, #67
    ldrb    r2, [r6, #30]
    str     r3, [sp, #24]
    subs    r2, #96
    @ Reads the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [sp, #12]
    adds    r0, r4, #0
    lsls    r4, r2, #28
    ldr     r3, [r6, #84]
    adds    r0, #253
    lsls    r2, r3, #15
    adds    r0, #18
    movs    r1, #228
    adds    r0, #134
    adds    r4, #41
    adds    r0, r0, r2
    ldr     r2, [r7, #124]
    ldr     r3, [sp, #80]
    mov     r10, r4
    @ Reads and updates the record, parks values in high registers, mixes the values.
    ldr     r4, [r6, #116]
    lsls    r3, r3, #22
    adds    r4, #110
    adds    r5, r1, #0
    lsls    r1, r5, #2
    lsls    r2, r2, #28
    adds    r1, r0, r1
    strh    r2, [r7, #42]
    adds    r4, #168
    mov     r9, r3
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [sp, #56]
    lsls    r3, r3, #1
    ldr     r0, [sp, #164]
    adds    r2, r1, r4
    mov     r1, r8
    adds    r0, r0, r1
    str     r6, [r7, #68]
    ldr     r5, [sp, #28]
    str     r2, [r1, #40]
    ldr     r2, [r7, #88]
    adds    r5, #212
    str     r5, [sp, #100]
    ldrb    r5, [r1, #18]
    adds    r5, r2, r5
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r2, [r6, #40]
    adds    r5, r5, r0
    ldr     r4, [r1, #120]
    adds    r4, r4, r4
    adds    r0, r1, #0
    mov     r12, r0
    str     r5, [sp, #96]
    str     r2, [r7, #88]
    lsls    r3, r3, #20
    add     r9, r3
    ldr     r2, [r1, #68]
    adds    r3, r2, r4
    ldr     r2, [sp, #128]
    adds    r4, r2, r3
    lsls    r3, r4, #25
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r5, [sp, #96]
    adds    r2, r5, r3
    ldr     r5, [sp, #240]
    movs    r3, #209
    adds    r5, #183
    ldr     r4, [sp, #128]
    str     r4, [r7, #24]
    mov     r4, r8
    lsls    r3, r3, #27
    str     r5, [r0, #12]
    lsls    r5, r7, #8
    add     r3, r12
    adds    r3, r3, r5
    @ Updates the record, mixes the values.
    str     r4, [r7, #32]
    subs    r5, r2, r3
    ldr     r2, [r0, #52]           @ the multiplier: word 52 of the source record
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [r7, #0]
    ldr     r2, [r7, #0]
    lsls    r5, r3, #15
    adds    r0, r4, #0
    ldr     r3, [r7, #60]
    add     r3, r10
    lsls    r4, r3, #3
    str     r4, [r7, #68]
    str     r2, [sp, #100]
    ldr     r3, [sp, #56]
    adds    r5, r5, r3
    mov     r10, r0
    lsls    r3, r5, #30
    ldr     r2, [sp, #156]
    adds    r3, r3, r2
    lsls    r2, r3, #9
    ldr     r5, [sp, #20]
    @ Takes 1 constant, reads the record, mixes the values.
    ldrb    r3, [r7, #28]
    ldr_lit r4, 0x080033e0
    adds    r4, r4, r5
    str     r4, [sp, #0]
    bl      0x08005f48
    @ Takes 2 constants.
    ldr_lit r4, 0x080033e4
    ldr_lit r3, 0x080033d4

    @ One of two stretches, as the control block says.
    at      0x0800337c
    ldrb    r0, [r6, #27]
    cmp     r0, #1
    bge     0x08003392
    @ Takes 1 constant, reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [r1, #124]
    movs    r2, #153
    str     r0, [sp, #212]
    ldr_lit r5, 0x080033dc
    adds    r1, r2, r5
    ldr     r3, [r6, #68]
    ldr     r0, [r6, #40]
    b       0x0800339e
    @ Takes 2 constants, reads and updates the record, uses its stack slots, mixes the values.
    movs    r2, #34
    ldr     r1, [sp, #4]
    str     r2, [sp, #100]
    ldr_lit r4, 0x080033e8
    adds    r4, #236
    movs    r0, #6
    ldr_lit r2, 0x080033d8
    ldr_lit r5, 0x080033ec
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r8, r0
    adds    r0, r3, r4
    ldr     r2, [r2, #120]
    adds    r2, #118
    adds    r5, r2, r0
    adds    r1, #216
    ldr     r2, [r6, #40]
    ldr     r3, [sp, #4]
    ldrb    r0, [r7, #4]
    str     r1, [r7, #52]
    lsls    r5, r5, #5
    ldr     r1, [sp, #28]
    lsls    r5, r5, #25
    str     r5, [sp, #216]
    @ Reads the record, mixes the values.
    lsls    r2, r3, #22
    movs    r5, #2
    ldr     r3, [r6, #84]
    adds    r4, r2, #7
    lsls    r0, r3, #15
    ldrb    r2, [r6, #12]
    ldr     r3, [r6, #120]
    b       0x080033f0
    at      0x080033ce
    .hword  0x46c0              @ alignment, never executed
    at      0x080033d0
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x080033d4
    .word   0x0000412f
    at      0x080033d8
    .word   0x0200c980              @ a record at 0x0200c980
    at      0x080033dc
    .word   0x0000f95d
    at      0x080033e0
    .word   0x0200ca00              @ a record at 0x0200ca00
    at      0x080033e4
    .word   0x00001438
    at      0x080033e8
    .word   0x0200ca80              @ a record at 0x0200ca80
    at      0x080033ec
    .word   0x0000fdb0

    at      0x080033f0
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, r2, r3
    str     r4, [r7, #112]
    add     r8, r0
    lsls    r2, r3, #9
    adds    r3, r6, #0
    mov     r12, r3                 @ the control block, for the call at 0x080034b0 on both ways

    @ Skip the next stretch when the control block says so.
    at      0x080033fc
    ldrb    r0, [r6, #23]
    cmp     r0, #0
    bne     0x08003490
    @ Reads and updates the record, uses its stack slots, mixes the values.
    ldr     r0, [sp, #100]
    ldr     r4, [sp, #152]
    str     r5, [r7, #16]           @ byte 23 of r6's record 0: word +16 gets 2
    ldr     r5, [r7, #108]
    lsls    r1, r5, #2
    str     r4, [r7, #64]
    subs    r2, r0, r1
    ldrb    r5, [r6, #28]
    str     r5, [r7, #72]
    str     r2, [sp, #36]
    @ Reads the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r2, r7, #0
    ldr     r5, [sp, #64]
    lsls    r5, r5, #2
    lsls    r5, r5, #3
    ldr     r0, [r7, #4]
    adds    r0, r0, r5
    subs    r0, #38
    ldr     r4, [sp, #228]
    ldr     r5, [sp, #104]
    ldr     r1, [r6, #56]
    ldr     r3, [sp, #172]
    lsls    r3, r0, #13
    ldr     r0, [r2, #100]
    mov     r8, r0
    @ Reads and updates the record, uses its stack slots, mixes the values.
    subs    r5, r4, r5
    ldr     r2, [sp, #144]
    ldr     r4, [sp, #232]
    movs    r0, #9
    ldr     r2, [sp, #192]
    adds    r0, #126
    ldr     r2, [sp, #92]
    subs    r2, r4, r2
    adds    r1, r1, r2
    ldr     r4, [r7, #12]
    adds    r0, r0, r1
    adds    r4, r4, r3
    ldr     r3, [r7, #60]
    str     r5, [r7, #112]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [r7, #104]
    ldrb    r5, [r6, #22]
    adds    r5, #70
    movs    r2, #203
    ldr     r1, [sp, #260]
    lsls    r5, r5, #29
    lsls    r0, r2, #6
    adds    r5, r4, r5
    add     r3, r8
    adds    r1, #43
    ldr     r2, [r6, #0]
    lsls    r2, r2, #2
    adds    r4, r2, r0
    lsls    r4, r4, #19
    str     r4, [r7, #28]
    str     r3, [sp, #96]
    subs    r3, r5, r1
    adds    r3, #120
    lsls    r3, r3, #4
    ldrb    r0, [r6, #14]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldrb    r1, [r7, #22]
    adds    r5, r1, r3
    ldr     r3, [r6, #0]
    mov     r8, r5
    ldrb    r1, [r6, #22]
    str     r1, [r7, #108]          @ control byte 22, added to the multiplier of the call at 0x080034dc
    str     r3, [r7, #88]
    strh    r0, [r7, #6]
    movs    r0, #42
    ldr     r1, [sp, #60]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r1, #193
    ldr     r2, [sp, #120]
    strh    r0, [r7, #14]
    str     r1, [r7, #96]
    ldrb    r5, [r6, #19]
    ldr     r3, [r6, #100]
    lsls    r2, r2, #20
    str     r3, [r7, #60]
    movs    r4, #12
    ldrb    r3, [r6, #19]
    ldr_lit r1, 0x080036e8

    @ Skip the next stretch when the control block says so.
    at      0x080034a0
    ldrb    r0, [r6, #20]
    cmp     r0, #1
    bge     0x080034e2
    @ Updates the record, mixes the values.
    adds    r3, r3, r2
    mov     r0, r12                 @ the source: the control block, parked in r12
    adds    r2, #28
    strh    r1, [r7, #50]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 2 constants, reads and updates the record, uses its stack slots, mixes the values.
    ldr     r4, [r7, #108]
    ldr_lit r2, 0x080036ec
    adds    r2, r2, r4
    ldr_lit r3, 0x080036ec
    ldr     r4, [r1, #68]
    adds    r0, r6, #0
    lsls    r4, r4, #22
    str     r4, [sp, #256]
    ldr     r5, [sp, #4]
    ldr     r4, [sp, #252]
    adds    r5, r5, r3
    @ Reads and updates the record, uses its stack slots, mixes the values.
    adds    r3, r4, r5
    str     r3, [sp, #248]
    ldrb    r3, [r6, #10]
    str     r3, [r1, #92]
    ldr     r3, [sp, #156]
    ldr     r4, [sp, #188]
    str     r4, [sp, #0]
    ldr     r4, [r7, #120]
    ldr     r5, [sp, #188]
    bl      0x08005f48
    @ Reads the record, mixes the values.
    lsls    r0, r4, #3
    adds    r3, r6, #0
    adds    r4, r4, r0
    ldr     r2, [r3, #68]
    subs    r4, #214

    @ Skip the next stretch when the control block says so.
    at      0x080034ea
    ldrb    r0, [r6, #24]
    movs    r1, #0
    cmp     r0, r1
    beq     0x08003524
    @ Reads the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r3, [sp, #232]
    adds    r4, r2, r3
    ldr     r3, [r7, #64]
    adds    r0, r5, r4
    add     r3, r8
    add     r3, r9
    lsls    r0, r0, #21
    ldr     r2, [sp, #36]
    adds    r5, r0, r3
    ldr     r3, [sp, #76]
    adds    r3, r5, r3
    @ Takes 1 record address from the pool, reads and updates records from the pool and the record, uses its stack slots, mixes the values.
    adds    r1, r3, r2
    ldr     r5, [r7, #48]
    ldr     r3, [r7, #32]
    ldr     r0, [sp, #16]
    str     r3, [sp, #52]
    ldr_lit r3, 0x080036f0
    ldrb    r4, [r6, #15]
    ldr     r2, [sp, #240]
    lsls    r1, r1, #5
    str     r6, [r7, #84]
    str     r5, [r3, #4]
    subs    r2, r1, r2
    @ Reads and updates records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r2, [r7, #36]
    str     r7, [r7, #28]
    str     r0, [r7, #72]
    adds    r0, r7, #0
    ldr     r5, [sp, #172]
    ldr     r2, [r0, #112]
    adds    r5, r5, r2
    ldr     r2, [r6, #88]
    mov     r9, r2
    lsls    r2, r4, #18
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, r5, #0
    ldr     r5, [sp, #96]
    lsls    r1, r5, #18
    ldr     r4, [sp, #180]
    adds    r5, r7, #0
    lsls    r3, r3, #4
    str     r2, [r5, #52]
    strh    r1, [r0, #34]
    add     r9, r4
    ldr     r5, [sp, #108]
    lsls    r4, r3, #19
    ldr     r1, [sp, #36]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r3, r10             @ a record again: the one parked in r10 at 0x08003360
    str     r5, [sp, #176]
    adds    r1, #61
    adds    r5, r4, r0
    ldr     r2, [sp, #80]
    add     r9, r2
    str     r1, [sp, #156]
    str     r5, [r7, #24]
    movs    r2, #30
    ldr     r4, [sp, #228]
    mov     r1, sp
    @ Reads the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r4, r4, #31
    ldr     r0, [r0, #92]
    ldrb    r5, [r3, #30]
    adds    r2, r2, r0
    ldr     r0, [sp, #236]
    adds    r0, #158
    adds    r0, r5, r0
    ldr     r5, [sp, #48]
    ldrb    r1, [r1, #22]
    mov     r8, r0
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r0, [sp, #100]
    adds    r5, #77
    ldr     r3, [r3, #44]
    adds    r2, r2, r4
    lsls    r1, r1, #20
    ldr     r4, [sp, #116]
    strh    r4, [r7, #52]
    mov     r4, r10
    lsls    r5, r5, #18
    subs    r2, r1, r2
    str     r2, [sp, #164]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r3, #131
    add     r9, r5
    ldrb    r5, [r4, #20]
    ldrb    r2, [r6, #22]
    ldr     r1, [sp, #0]
    strh    r0, [r7, #14]
    adds    r1, #179
    lsls    r2, r2, #23
    ldrb    r0, [r4, #1]
    adds    r2, r2, r3
    adds    r5, r5, r2
    @ Takes 1 constant, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    lsls    r0, r0, #1
    adds    r5, r0, r5
    adds    r2, r1, #0
    add     r2, r9
    lsls    r5, r5, #7
    str     r4, [r7, #76]
    adds    r2, r5, r2
    lsls    r2, r2, #19
    ldr     r0, [sp, #60]
    lsls    r5, r2, #1
    ldr_lit r2, 0x080036f4
    @ Mixes the values.
    lsls    r3, r0, #11

    @ Skip the next stretch when the control block says so.
    at      0x080035ba
    ldrb    r0, [r6, #21]
    movs    r1, #0
    cmp     r0, r1
    beq     0x08003628
    @ Takes 1 record address from the pool, takes 1 constant, reads and updates records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r0, [r7, #20]
    lsls    r0, r3, #4
    lsls    r3, r2, #23
    mov     r9, r4
    add     r0, r8
    ldr_lit r1, 0x080036e8
    str     r3, [sp, #260]
    str     r1, [r1, #64]
    adds    r2, r0, #3
    ldrb    r3, [r4, #22]
    ldr_lit r0, 0x080036e8
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r0, r7, r4
    lsls    r2, r0, #24
    str     r2, [sp, #252]
    ldr     r4, [r7, #76]
    ldrh    r3, [r6, #54]
    adds    r0, r6, #0
    adds    r5, r2, r3
    str     r4, [sp, #72]
    ldrb    r3, [r1, #20]
    subs    r2, #175
    movs    r4, #131
    mov     r8, r0
    str     r5, [sp, #24]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    str     r4, [r1, #16]
    str     r2, [sp, #116]
    lsls    r2, r3, #20
    ldr     r3, [sp, #56]
    lsls    r4, r0, #15
    ldr     r5, [sp, #168]
    adds    r3, r3, r5
    add     r4, r9
    str     r4, [sp, #52]
    ldr     r5, [sp, #172]
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    adds    r4, r2, r0
    add     r3, r8
    str     r5, [r1, #84]
    lsls    r5, r4, #4
    str     r5, [r1, #104]
    adds    r3, #76
    ldr     r5, [sp, #52]
    ldr     r2, [sp, #164]
    str     r5, [r1, #104]
    ldr     r5, [r6, #104]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads the record, uses its stack slots, mixes the values.
    movs    r5, #2
    ldr     r2, [sp, #12]
    lsls    r2, r2, #3
    movs    r5, #34
    ldr     r4, [sp, #136]
    ldrh    r3, [r6, #50]

    @ One of two stretches, as the control block says.
    at      0x08003632
    ldrb    r0, [r6, #28]
    movs    r1, #0
    cmp     r0, r1
    beq     0x08003652
    @ Takes 1 constant, reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r3, #14
    str     r4, [r7, #104]
    ldr_lit r4, 0x080036ec
    mov     r0, r10             @ the record parked in r10 at 0x08003360
    adds    r5, #126
    ldr     r2, [sp, #128]
    mov     r1, r10
    ldr     r0, [r0, #4]
    str     r4, [r7, #68]
    movs    r4, #8
    adds    r4, #144
    b       0x08003680
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    ldr     r4, [sp, #228]
    strh    r2, [r7, #22]
    mov     r10, r4
    str     r3, [sp, #216]
    ldr     r0, [sp, #212]
    ldr     r5, [sp, #148]
    adds    r0, #61
    movs    r4, #27
    ldr     r1, [sp, #40]
    ldr     r3, [sp, #184]
    @ Reads and updates the record, uses its stack slots, mixes the values.
    str     r4, [sp, #192]
    subs    r0, #4
    lsls    r2, r0, #18
    movs    r0, #68
    str     r3, [sp, #236]
    ldr     r0, [sp, #184]
    ldr     r3, [sp, #152]
    movs    r5, #155
    ldr     r0, [sp, #232]
    ldr     r0, [sp, #196]
    adds    r5, r5, r1
    ldrb    r4, [r7, #12]
    adds    r1, r7, #0
    @ Updates the record, parks values in high registers, mixes the values.
    subs    r2, r3, r2
    lsls    r3, r2, #17
    strh    r3, [r7, #62]
    mov     r2, r10
    lsls    r5, r5, #3
    lsls    r3, r0, #1

    @ Skip the next stretch when the control block says so.
    at      0x0800368c
    ldrb    r0, [r6, #22]
    cmp     r0, #1
    blt     0x080036a0
    @ Takes 1 constant, mixes the values.
    ldr_lit r0, 0x080036f0
    adds    r5, #88
    lsls    r3, r3, #1              @ the index: four times the low two bits of r0 at 0x0800368a
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Takes 1 constant, reads the record, uses its stack slots, mixes the values.
    ldrb    r4, [r7, #4]
    ldrb    r5, [r7, #9]
    adds    r4, r4, r5
    ldr     r0, [sp, #124]
    lsls    r3, r0, #22
    ldr     r5, [r7, #28]
    adds    r4, r3, r4
    ldr     r2, [sp, #148]
    ldr_lit r0, 0x080036f8
    adds    r2, r2, r4
    lsls    r3, r5, #12
    @ Reads and updates records from the pool and the record, uses its stack slots, parks values in high registers, mixes the values.
    movs    r5, #55
    adds    r5, r2, r5
    mov     r8, r0
    adds    r3, #78
    str     r5, [r7, #88]
    ldr     r4, [sp, #24]
    lsls    r5, r4, #4
    strh    r5, [r7, #36]
    ldr     r0, [sp, #196]
    adds    r0, r3, r0
    ldr     r2, [r6, #116]
    lsls    r3, r0, #16
    @ Takes 1 constant, updates a record from the pool.
    ldr_lit r0, 0x080036f4
    str     r3, [r1, #92]
    ldr_lit r1, 0x080036f8
    @ Reads and updates the record, uses its stack slots.
    ldr     r4, [sp, #8]
    ldr     r5, [r1, #92]
    ldr     r3, [sp, #208]
    str     r1, [sp, #112]
    str     r0, [r7, #68]

    @ Into the last run at its start (three more calls), or by the B at its end.
    at      0x080036dc
    ldrb    r0, [r6, #6]
    cmp     r0, #0
    beq     0x080036fc
    @ Mixes the values.
    movs    r2, #51
    b       0x0800375a
    at      0x080036e6
    .hword  0x46c0              @ alignment, never executed
    at      0x080036e8
    .word   0x0200c900              @ a record at 0x0200c900
    at      0x080036ec
    .word   0x006b0000
    at      0x080036f0
    .word   0x0200c980              @ a record at 0x0200c980
    at      0x080036f4
    .word   0x4a1b4a1b
    at      0x080036f8
    .word   0x0200ca00              @ a record at 0x0200ca00

    at      0x080036fc
    @ Reads the record, uses its stack slots, mixes the values.
    adds    r5, r2, r6
    ldr     r2, [sp, #232]
    ldr     r3, [sp, #104]
    lsls    r4, r5, #8
    lsls    r2, r2, #10
    ldr_lit r5, 0x08003a40
    @ Reads and updates the record, parks values in high registers, mixes the values.
    mov     r0, r8              @ the source: the record parked in r8
    ldr     r5, [r5, #120]
    str     r2, [r1, #0]
    lsls    r5, r5, #23
    ldr     r2, [r1, #0]
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, uses its stack slots, mixes the values.
    subs    r4, #7
    str     r4, [r1, #116]
    ldr     r5, [sp, #104]
    adds    r4, #155
    ldr_lit r1, 0x08003a44
    @ Reads the record, parks values in high registers, mixes the values.
    subs    r5, #156
    lsls    r2, r5, #14
    ldrb    r5, [r1, #25]           @ the fifth value: a control byte
    lsls    r0, r1, #0              @ the source: the control block
    mov     r1, r8
    adds    r3, r2, r1
    str     r5, [sp, #0]
    bl      0x08005f48
    @ Mixes the values.
    adds    r0, r1, r4
    adds    r0, #251
    lsls    r2, r0, #4
    adds    r3, r7, r2
    ldr_lit r4, 0x08003a44
    @ Reads and updates the record, uses its stack slots, parks values in high registers, mixes the values.
    mov     r0, r8
    ldr     r5, [sp, #156]
    movs    r2, #60
    ldrb    r4, [r4, #7]
    strh    r3, [r7, #18]
    movs    r3, #12
    str     r2, [sp, #80]
    str     r6, [sp, #0]
    bl      0x08005f48
    @ Reads and updates the record, mixes the values.
    movs    r2, #0
    ldrb    r3, [r1, #26]
    str     r2, [r1, #24]
    adds    r2, r7, r5
    str     r2, [r1, #0]

    @ One of two stretches, as the control block says.
    at      0x0800375c
    ldr     r0, [r6, #0x48]
    cmp     r0, #1
    bge     0x08003768
    @ Mixes the values.
    adds    r2, r3, #0
    lsls    r5, r4, #4
    b       0x08003770
    @ Reads the record, uses its stack slots, mixes the values.
    lsls    r0, r0, #17
    adds    r4, r0, r5
    movs    r2, #46
    adds    r5, r4, r7
    ldr     r0, [sp, #72]
    lsls    r5, r5, #26
    ldr_lit r3, 0x08003a48
    @ Reads and updates the record, mixes the values.
    subs    r2, r0, r2
    movs    r4, #182
    lsls    r0, r5, #14
    ldrb    r5, [r3, #25]
    lsls    r2, r2, #6
    adds    r3, r2, r0
    str     r3, [r1, #124]
    adds    r0, r5, r3              @ runs on into 0x08003786, which adds it to r10

    ends_at 0x08003786
