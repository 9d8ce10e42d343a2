@ Three guest switches, each through a jump table of block addresses, on
@ halfwords of the state: the first (index 0-11) when the state's enable
@ halfword is set, the second (its halfword 1-11) when its guard bit is set,
@ and after up to two block copies by the BIOS (CpuFastSet) the third
@ (1-11). Each block works on its own records (read through its literal
@ words), draws through fn_0801604c_1, fn_080154ac_1 and the other routines
@ it calls, and may set the result (r7): a result ends the routine at the next
@ join. The second switch's block 0 tests r5 as the first switch left it: the
@ state's address, a record address that a longer block loaded there, or the
@ value a short block worked out there.
@ The routine's own BX r1 returns the result in r0: 0, or 3 from the first
@ switch's index 0 when the state's request halfword (at 4) is 3, or 4 from
@ the second switch's halfword 10 (the results that end the main loop of its
@ caller at 0x08007b28).

    .include "replica.inc"
    routine fn_08008a88_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7, r8 and r9; the result (r7) is 0
    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    movs    r7, #0

@ the state (r8): the first switch only while its enable halfword is set
    ldr_lit r0, 0x08008abc          @ the state
    mov     r8, r0                  @ the state, for fn_080154ac_1
    ldrh    r3, [r0, #0]            @ r3: the enable halfword, for the blocks and the joins
    mov     r5, r8                  @ the state, the first blocks' store base
    mov     r12, r3                 @ the enable halfword
    cmp     r3, #0
    at      0x08008a9e
    bne     .Lsw1
    b       .Ljoin1
    at      0x08008aa2
.Lsw1:

@ the first switch: a signed halfword, 0 to 11
    ldr_lit r0, 0x08008ac0          @ the first index
    movs    r1, #0
    ldrsh   r0, [r0, r1]
    mov     r2, r12                 @ the enable halfword again, for the blocks
    cmp     r0, #11
    bls     .Lsw1_table
    b       .Ljoin1
    at      0x08008ab0
.Lsw1_table:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08008ac4          @ table 1
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    mov     pc, r0
    .hword  0x0000                  @ alignment
    at      0x08008abc
    .word   0x02014900              @ the state
    .word   0x02014902              @ the first index
    .word   0x08008ac8              @ table 1
    .word   0x08008af8              @ first switch, 0
    .word   0x08008b3c              @ first switch, 1
    .word   0x08008b6c              @ first switch, 2
    .word   0x08008b7c              @ first switch, 3
    .word   0x08008bc8              @ first switch, 4
    .word   0x08008bdc              @ first switch, 5
    .word   0x08008c00              @ first switch, 6
    .word   0x08008c4c              @ first switch, 7
    .word   0x08008c54              @ first switch, 8
    .word   0x08008c64              @ first switch, 9
    .word   0x08008b6c              @ first switch, 10
    .word   0x08008bc8              @ first switch, 11

@ first switch, block 0: the state's request halfword (at 4) at 3 ends the
@ routine with result 3 (the long branch to the epilogue)
    at      0x08008af8
.Lblk8008af8:
    mov     r4, r8                  @ the state's record first
    strh    r4, [r4, #32]
    ldrh    r3, [r4, #32]
    strh    r3, [r4, #42]
    ldrh    r2, [r4, #4]            @ the request
    cmp     r2, #3
    bne     .La1_on
    movs    r7, #3                  @ the result
    at      0x08008b08
    bl      0x080095c4
    at      0x08008b0c
.La1_on:
    ldrh    r3, [r4, #42]
    strh    r3, [r4, #52]
    ldr_lit r1, 0x08008b30
    ldr_lit r5, 0x08008b34
    strh    r2, [r5, #4]
    ldrh    r0, [r5, #52]
    ldr_lit r6, 0x08008b38
    ldr     r2, [r6, #8]
    cmp     r2, #3
    bne     .Lsk8008b1c
    strh    r2, [r6, #38]
.Lsk8008b1c:
    bl      0x0801604c
    movs    r0, #4
    movs    r1, #4
    bl      0x0801604c
    b       .Ljoin1
    at      0x08008b30
    .word   0x02016d00              @ record
    .word   0x02016d40              @ record
    .word   0x02016d80              @ record

@ first switch, block 1
    at      0x08008b3c
.Lblk8008b3c:
    ldr_lit r6, 0x08008b60
    ldr_lit r5, 0x08008b64
    ldr     r4, [r5, #16]
    strh    r4, [r5, #62]
    movs    r0, #0
    bl      0x0800bbd4
    ldr_lit r0, 0x08008b68
    str     r0, [r6, #20]
    cmp     r4, #6
    beq     .Lsk8008b4e
    strh    r5, [r6, #44]
.Lsk8008b4e:
    movs    r1, #7
    bl      0x0801604c
    bl      0x0800d37c
    at      0x08008b5e
    b       .Ljoin1
    at      0x08008b60
    .word   0x02016dc0              @ record
    .word   0x02016e00              @ record
    .word   0x02016e40              @ record

@ first switch, block 2
    at      0x08008b6c
.Lblk8008b6c:
    movs    r3, #14
    ldrh    r2, [r5, #62]           @ the state's halfword at 62
    ldr_lit r4, 0x08008b78          @ the block's record
    strh    r2, [r4, #40]           @ copied to the record's halfword at 40
    ldrsh   r5, [r4, r3]            @ r5: its halfword at 14 (second switch, block 0)
    at      0x08008b76
    b       .La_tail
    at      0x08008b78
    .word   0x02016e80              @ record

@ first switch, block 3
    at      0x08008b7c
.Lblk8008b7c:
    ldrh    r1, [r5, #40]           @ the state's halfword at 40 and word at
    ldr     r0, [r5, #32]           @ 32, for the draw
    ldr_lit r5, 0x08008bb8          @ the block's record
    strh    r1, [r5, #8]
    ldrh    r2, [r5, #18]
    cmp     r2, #9
    bne     .Lsk8008b84
    movs    r1, #9
.Lsk8008b84:
    bl      0x0801604c
    ldr_lit r6, 0x08008bbc
    mov     r12, r6                 @ the second record's address, through
    ldrh    r2, [r6, #22]           @ r12, r3 and r1, squared into its word
    cmp     r2, #0                  @ at 16 below
    beq     .Lsk8008b94
    movs    r2, #11
.Lsk8008b94:
    ldr_lit r4, 0x08008bc0
    str     r2, [r4, #0]
    mov     r3, r12
    mov     r12, r3
    mov     r3, r12
    ldr_lit r5, 0x08008bc4
    ldr     r2, [r5, #4]
    mov     r1, r12
    mov     r12, r3
    mov     r3, r12
    muls    r3, r1
    str     r3, [r6, #16]
    at      0x08008bb4
    b       .Ljoin1
    at      0x08008bb6
    .hword  0x0000                  @ alignment
    at      0x08008bb8
    .word   0x02016ec0              @ record
    .word   0x02016f00              @ record
    .word   0x02016f40              @ record
    .word   0x02016f80              @ record

@ first switch, block 4
    at      0x08008bc8
.Lblk8008bc8:
    ands    r3, r2                  @ the enable halfword (r2, r3), squared
    muls    r3, r3
    ldr_lit r6, 0x08008bd8
    movs    r5, #12
    ldrsh   r5, [r6, r5]            @ r5: the record's halfword at 12, masked
    ands    r5, r3                  @ by it (for the second switch's block 0)
    at      0x08008bd4
    b       .La_tail
    at      0x08008bd6
    .hword  0x0000                  @ alignment
    at      0x08008bd8
    .word   0x02016fc0              @ record

@ first switch, block 5
    at      0x08008bdc
.Lblk8008bdc:
    movs    r0, #16                 @ the value drawn: 16 while bit 4 of the
    ands    r2, r0                  @ enable halfword (r2) is set, else 0
    ldr_lit r4, 0x08008bf8
    strh    r2, [r4, #12]           @ the bit, noted in the record
    ldrh    r1, [r4, #0]            @ the record's slot
    cmp     r2, #5
    bhi     .Lsk8008be4
    muls    r0, r2
.Lsk8008be4:
    bl      0x0801604c
    ldr_lit r3, 0x08008bfc
    muls    r4, r3                  @ the two records' addresses multiplied,
    str     r4, [r3, #20]           @ into the second one's word at 20
    at      0x08008bf6
    b       .Ljoin1
    at      0x08008bf8
    .word   0x02017000              @ record
    .word   0x02017040              @ record

@ first switch, block 6
    at      0x08008c00
.Lblk8008c00:
    cmp     r2, #7
    bne     .Lsk8008c00
    strh    r2, [r5, #36]
.Lsk8008c00:
    movs    r0, #5
    movs    r1, #5
    bl      0x0801604c
    ldr_lit r2, 0x08008c3c
    ldr     r3, [r2, #4]            @ the record's second word (r3 is not kept by the call)
    cmp     r3, #9
    beq     .Lsk8008c12
    strh    r2, [r2, #40]
.Lsk8008c12:
    bl      0x0800a5c4
    ldr_lit r4, 0x08008c40
    movs    r3, #10
    ldrsh   r4, [r4, r3]
    movs    r0, #1
    bl      0x0800d290
    bl      0x0800d37c
    ldr_lit r3, 0x08008c44          @ the third record's word at 20,
    ldr     r2, [r3, #20]           @ masked by the halfword (r4) and mixed
    ands    r2, r4                  @ with the record's address, into the
    ldr_lit r6, 0x08008c48          @ fourth record's halfword at 16
    orrs    r2, r3
    strh    r2, [r6, #16]
    at      0x08008c38
    b       .Ljoin1
    at      0x08008c3a
    .hword  0x0000                  @ alignment
    at      0x08008c3c
    .word   0x02017080              @ record
    .word   0x020170c0              @ record
    .word   0x02017100              @ record
    .word   0x02017140              @ record

@ first switch, block 7
    at      0x08008c4c
.Lblk8008c4c:
    mov     r5, r8                  @ r5: the state's address masked by the
    muls    r3, r2                  @ enable halfword squared (for the second
    ands    r5, r3                  @ switch's block 0)
    at      0x08008c52
    b       .La_tail

@ first switch, block 8, then the tail that blocks 2, 4 and 7 share
    at      0x08008c54
.Lblk8008c54:
    mov     r5, r8                  @ r5: the state's address times the
    orrs    r3, r2                  @ enable halfword (for the second switch's
    muls    r5, r3                  @ block 0)
    at      0x08008c5a
.La_tail:
    movs    r0, #3
    movs    r1, #3
    bl      0x0801604c
    b       .Ljoin1

@ first switch, block 9
    at      0x08008c64
.Lblk8008c64:
    mov     r5, r8                  @ r5: the state's address masked by the
    ands    r3, r2                  @ enable halfword (for the second switch's
    ands    r5, r3                  @ block 0)
    movs    r0, #3
    movs    r1, #3
    bl      0x0801604c

@ first join: a result ends the routine (the long branch to the epilogue)
    at      0x08008c72
.Ljoin1:
    cmp     r7, #0
    beq     .Lsw2
    at      0x08008c76
    bl      0x080095c4
    at      0x08008c7a
.Lsw2:

@ the second switch: its halfword (1 to 11) must be set, and the guard bit
    ldr_lit r0, 0x08008cb0          @ the second index
    ldrh    r4, [r0, #0]
    mov     r12, r4                 @ the second index, through r12 and r3
    mov     r3, r12
    mov     r12, r3
    cmp     r4, #0
    at      0x08008c86
    bne     .Lsw2_g
    b       .Ljoin2
    at      0x08008c8a
.Lsw2_g:
    ldr_lit r1, 0x08008cb4          @ the guard
    ldrh    r1, [r1, #0]
    movs    r2, #1
    ands    r2, r1
    mov     r3, r12
    at      0x08008c94
    bne     .Lsw2_i
    b       .Ljoin2
    at      0x08008c98
.Lsw2_i:
    subs    r0, r4, #1
    lsls    r0, r0, #16
    asrs    r0, r0, #16
    cmp     r0, #10
    bls     .Lsw2_table
    b       .Ljoin2
    at      0x08008ca4
.Lsw2_table:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08008cb8          @ table 2
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    mov     pc, r0
    at      0x08008cae
    .hword  0x0000                  @ alignment
    at      0x08008cb0
    .word   0x02017180              @ record
    .word   0x020171c0              @ record
    .word   0x08008cbc              @ table 2
    .word   0x08008ce8              @ table 2, word 0
    .word   0x08008d38              @ table 2, word 1
    .word   0x08008dd0              @ table 2, word 2
    .word   0x08008e20              @ table 2, word 3
    .word   0x08008e34              @ table 2, word 4
    .word   0x08008e58              @ table 2, word 5
    .word   0x08008eac              @ table 2, word 6
    .word   0x08008eb4              @ table 2, word 7
    .word   0x08008ec0              @ table 2, word 8
    .word   0x08008ef8              @ table 2, word 9
    .word   0x08008e20              @ table 2, word 10

@ second switch, block 0
    at      0x08008ce8
.Lblk8008ce8:
    ldr_lit r4, 0x08008d28
    str     r4, [r4, #0]
    cmp     r5, #3
    bne     .Lsk8008cec
    strh    r4, [r4, #34]
.Lsk8008cec:
    ldr_lit r2, 0x08008d2c
    ldr_lit r6, 0x08008d30
    str     r2, [r6, #8]
    muls    r6, r2
    movs    r0, #0
    bl      0x0800bbd4
    ldr_lit r1, 0x08008d34          @ the fourth record
    ldr     r5, [r1, #12]           @ r5: its word at 12, kept over the call
    movs    r0, #7
    bl      0x0800d37c
    cmp     r5, #6
    bne     .Lsk8008d0a
    strh    r5, [r4, #40]
.Lsk8008d0a:
    ldr_lit r2, 0x08008d34
    ands    r6, r2                  @ the product above, mixed with the
    orrs    r6, r2                  @ fourth record's address
    muls    r6, r2
    ands    r6, r2
    eors    r2, r6
    negs    r3, r2
    orrs    r3, r2
    muls    r3, r2
    strh    r3, [r4, #20]           @ the mix's low half into the record
    at      0x08008d24
    b       .Ljoin2
    at      0x08008d26
    .hword  0x0000                  @ alignment
    at      0x08008d28
    .word   0x02017240              @ record
    .word   0x02017280              @ record
    .word   0x020172c0              @ record
    .word   0x02017300              @ record

@ second switch, block 1
    at      0x08008d38
.Lblk8008d38:
    ldr_lit r6, 0x08008dbc
    ldr     r2, [r6, #0]
    cmp     r2, #9
    beq     .Lsk8008d3c
    strh    r2, [r6, #46]
.Lsk8008d3c:
    ldr_lit r4, 0x08008dc0
    ldr     r2, [r4, #8]
    cmp     r2, #6
    bne     .Lie8008d46
    str     r2, [r4, #36]
    b       .Lij8008d46
.Lie8008d46:
    movs    r2, #4
.Lij8008d46:
    movs    r3, #11
    movs    r1, #1
    ldr_lit r5, 0x08008dc4
    ldr     r4, [r5, #16]
    movs    r5, #48
    movs    r3, #85
    ldr_lit r6, 0x08008dc8
    movs    r3, #6
    ldrsh   r0, [r6, r3]            @ the first value drawn: the record's
    adds    r0, #1                  @ halfword at 6, 9 on
    adds    r0, #8
    bl      0x08016078
    ldrh    r0, [r6, #8]
    cmp     r0, #3
    beq     .Lsk8008d6a
    movs    r5, #36
.Lsk8008d6a:
    bl      0x08016078
    ldrh    r0, [r6, #10]
    cmp     r4, #4
    bhi     .Lsk8008d76
    movs    r5, #37
.Lsk8008d76:
    bl      0x08016078
    cmp     r4, #5
    bne     .Lsk8008d82
    strh    r5, [r6, #44]
.Lsk8008d82:
    movs    r0, #4
    bl      0x08016078
    movs    r3, #15
    movs    r3, #122
    movs    r3, #22
    movs    r0, #4
    bl      0x08016078
    movs    r3, #159
    movs    r3, #29
    movs    r3, #196
    movs    r0, #4
    bl      0x08016078
    ldr_lit r4, 0x08008dbc
    ldr     r2, [r4, #12]
    movs    r3, #36
    movs    r3, #233
    movs    r3, #43
    ldr_lit r5, 0x08008dcc
    str     r2, [r5, #16]
    movs    r3, #14
    movs    r2, #50
    movs    r3, #51
    at      0x08008dba
    b       .Ljoin2
    at      0x08008dbc
    .word   0x02017340              @ record
    .word   0x02017380              @ record
    .word   0x020173c0              @ record
    .word   0x02016c44              @ record
    .word   0x02016c84              @ record

@ second switch, block 2
    at      0x08008dd0
.Lblk8008dd0:
    movs    r0, #57
    movs    r5, #88                 @ r5: the step noted below, kept over the call
    ldr_lit r6, 0x08008e10
    ldr     r2, [r6, #20]
    cmp     r2, #9
    beq     .Lsk8008dd8
    strh    r2, [r6, #36]
.Lsk8008dd8:
    movs    r1, #1
    bl      0x0801604c
    ldr_lit r4, 0x08008e14
    adds    r5, #85
    adds    r5, #92
    strh    r5, [r4, #4]            @ 88 + 85 + 92
    ldrh    r2, [r4, #24]
    cmp     r2, #0
    ldr_lit r5, 0x08008e18
    bne     .Lsk8008de8
    movs    r2, #44
.Lsk8008de8:
    str     r2, [r5, #12]
    movs    r3, #64
    movs    r3, #125
    ldr_lit r6, 0x08008e1c
    ldr     r2, [r6, #16]
    movs    r3, #71
    movs    r3, #162
    movs    r3, #78
    movs    r3, #199
    movs    r3, #236
    movs    r3, #17
    at      0x08008e0c
    b       .Ljoin2
    at      0x08008e0e
    .hword  0x0000                  @ alignment
    at      0x08008e10
    .word   0x02016cc4              @ record
    .word   0x02016d04              @ record
    .word   0x02016d44              @ record
    .word   0x02016d84              @ record

@ second switch, block 3
    at      0x08008e20
.Lblk8008e20:
    movs    r3, #99
    movs    r2, #54
    ldr_lit r4, 0x08008e30
    str     r2, [r4, #20]
    adds    r3, #106
    movs    r2, #91
    adds    r3, #113
    at      0x08008e2e
    b       .Ljoin2
    at      0x08008e30
    .word   0x02016dc4              @ record

@ second switch, block 4
    at      0x08008e34
.Lblk8008e34:
    movs    r0, #128
    adds    r0, #120
    ldr_lit r5, 0x08008e50
    ldr     r1, [r5, #0]
    ldrh    r2, [r5, #2]
    cmp     r2, #5
    bne     .Lsk8008e3c
    movs    r1, #49
.Lsk8008e3c:
    bl      0x0801604c
    ldr_lit r6, 0x08008e54
    strh    r5, [r6, #8]
    movs    r3, #165
    at      0x08008e4e
    b       .Ljoin2
    at      0x08008e50
    .word   0x02016e04              @ record
    .word   0x02016e44              @ record

@ second switch, block 5
    at      0x08008e58
.Lblk8008e58:
    ldr_lit r4, 0x08008e98
    ldr     r2, [r4, #12]
    cmp     r2, #8
    beq     .Lsk8008e5c
    strh    r2, [r4, #40]
.Lsk8008e5c:
    ldr_lit r5, 0x08008e9c
    ldr     r2, [r5, #20]
    cmp     r2, #10
    bne     .Lsk8008e66
    strh    r2, [r5, #44]
.Lsk8008e66:
    ldr_lit r6, 0x08008ea0
    str     r2, [r6, #4]            @ the compared word, into the second record
    movs    r0, #7
    bl      0x0800d290
    bl      0x0800d37c
    ldr_lit r4, 0x08008ea4
    movs    r3, #0
    ldrsh   r2, [r4, r3]
    ldr_lit r5, 0x08008ea8
    adds    r2, #134
    adds    r2, #141
    strh    r2, [r5, #12]           @ the first halfword, 275 on
    movs    r3, #127
    bl      0x0800a5c4
    ldr_lit r6, 0x08008e98
    ldr     r2, [r6, #16]
    movs    r3, #202
    movs    r3, #239
    at      0x08008e96
    b       .Ljoin2
    at      0x08008e98
    .word   0x02016e84              @ record
    .word   0x02016ec4              @ record
    .word   0x02016f04              @ record
    .word   0x02016f44              @ record
    .word   0x02016f84              @ record

@ second switch, block 6
    at      0x08008eac
.Lblk8008eac:
    mov     r4, r8                  @ the state's address, noted by the tail
    movs    r0, #20                 @ the value drawn by the tail: 20 + 148,
    adds    r0, #148                @ and 169 on
    at      0x08008eb2
    b       .Ltail2

@ second switch, block 7
    at      0x08008eb4
.Lblk8008eb4:
    ldr_lit r4, 0x08008ebc          @ the record, noted by the tail
    str     r4, [r4, #20]
    movs    r0, #57                 @ the value drawn by the tail: 57, 169 on
    at      0x08008eba
    b       .Ltail2
    at      0x08008ebc
    .word   0x02016fc4              @ record

@ second switch, block 8, then the tail that blocks 6 and 7 share: it notes
@ r4 at 8 in its record and draws the block's value
    at      0x08008ec0
.Lblk8008ec0:
    ldr_lit r5, 0x08008ef0
    ldr     r2, [r5, #0]
    ldrh    r4, [r5, #26]
    cmp     r2, #6
    beq     .Lsk8008ec4
    movs    r4, #11
.Lsk8008ec4:
    movs    r0, #6
    bl      0x0800d4b0
    bl      0x0800d37c
    movs    r3, #155
    movs    r0, #94                 @ the value drawn by the tail: 94, 169 on
    adds    r4, #162                @ noted by the tail: the record's halfword
                                    @ at 26 (11 unless its word reads 6), 162 on
    at      0x08008edc
.Ltail2:
    ldr_lit r6, 0x08008ef4
    str     r4, [r6, #8]            @ r4 as the block left it, noted in the record
    movs    r3, #131
    adds    r0, #169                @ r0: the block's value
    movs    r3, #7
    movs    r1, #7
    bl      0x0801604c
    b       .Ljoin2
    at      0x08008eee
    .hword  0x0000                  @ alignment
    at      0x08008ef0
    .word   0x02017004              @ record
    .word   0x02017044              @ record

@ second switch, block 9: result 4, which ends the routine at the second join
    at      0x08008ef8
.Lblk8008ef8:
    mov     r4, r8                  @ the state's record first
    movs    r7, #4                  @ the result
    movs    r1, #3
    movs    r0, #7                  @ drawn: 7, slot 3 + 4
    adds    r1, #4
    bl      0x0801604c

@ second join: a result ends the routine
    at      0x08008f06
.Ljoin2:
    cmp     r7, #0
    beq     .Lcopies
    b       .Lepilogue
    at      0x08008f0c
.Lcopies:

@ unless the third switch's halfword is 0: one or two block copies by the BIOS
@ (CpuFastSet, 8 words each) into the routine's buffers
    ldr_lit r0, 0x08008f58          @ the third index
    ldrh    r0, [r0, #0]
    mov     r12, r0                 @ the third index
    cmp     r0, #0
    at      0x08008f14
    beq     .Lsw3
    ldr_lit r1, 0x08008f5c          @ the copy mode
    ldrh    r1, [r1, #0]
    cmp     r1, #1
    bne     .Lcopy2
    ldr_lit r0, 0x08008f60          @ the copy source
    ldr_lit r1, 0x08008f64          @ the first buffer
    movs    r2, #8                  @ 8 words
    ldr     r4, [r0, #0]            @ the source's first word, kept across the copy
    at      0x08008f26
    bl      0x08018a54
    mov     r3, r8                  @ the state
    cmp     r4, #0
    at      0x08008f2e
    beq     .Lsw3
    at      0x08008f30
.Lcopy2:
    ldr_lit r0, 0x08008f60          @ the copy source
    ldr_lit r1, 0x08008f68          @ the second buffer
    movs    r2, #8                  @ 8 words
    mov     r12, r0                 @ the copy source
    at      0x08008f38
    bl      0x08018a54
    at      0x08008f3c
.Lsw3:

@ the third switch: its halfword, 1 to 11
    ldr_lit r0, 0x08008f58          @ the third index
    ldrh    r0, [r0, #0]
    subs    r0, #1
    lsls    r0, r0, #16
    asrs    r0, r0, #16
    cmp     r0, #10
    bls     .Lsw3_table
    b       .Lepilogue
    at      0x08008f4c
.Lsw3_table:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08008f6c          @ table 3
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    mov     pc, r0
    at      0x08008f56
    .hword  0x0000                  @ alignment
    at      0x08008f58
    .word   0x02017084              @ record
    .word   0x020170c4              @ record
    .word   0x02017104              @ record
    .word   0x02017144              @ record
    .word   0x02017184              @ record
    .word   0x08008f70              @ table 3
    .word   0x08008f9c              @ table 3, word 0
    .word   0x08009090              @ table 3, word 1
    .word   0x0800920c              @ table 3, word 2
    .word   0x08009270              @ table 3, word 3
    .word   0x080092f0              @ table 3, word 4
    .word   0x0800931c              @ table 3, word 5
    .word   0x080093c4              @ table 3, word 6
    .word   0x080093f4              @ table 3, word 7
    .word   0x08009430              @ table 3, word 8
    .word   0x080094d4              @ table 3, word 9
    .word   0x080095ac              @ table 3, word 10

@ third switch, block 0
    at      0x08008f9c
.Lblk8008f9c:
    ldr_lit r4, 0x0800906c
    movs    r1, #14
    ldrsh   r2, [r4, r1]
    cmp     r2, #9
    bhi     .Lsk8008fa2
    strh    r2, [r4, #32]
.Lsk8008fa2:
    ldr_lit r5, 0x08009070
    ldr     r0, [r5, #20]
    cmp     r2, #3
    bne     .Lie8008fac
    str     r2, [r5, #40]
    b       .Lij8008fac
.Lie8008fac:
    adds    r2, #2
.Lij8008fac:
    cmp     r2, #1
    beq     .Lsk8008fb6
    strh    r2, [r5, #38]
.Lsk8008fb6:
    bl      0x0801604c
    ldr_lit r6, 0x0800906c
    str     r6, [r6, #8]
    ldrh    r2, [r6, #10]
    cmp     r2, #3
    bne     .Lsk8008fc4
    movs    r2, #19
.Lsk8008fc4:
    ldr_lit r1, 0x08009070
    movs    r3, #12
    ldrsh   r0, [r4, r3]
    cmp     r2, #8
    beq     .Lie8008fd2
    str     r2, [r4, #60]
    b       .Lij8008fd2
.Lie8008fd2:
    adds    r0, #2
.Lij8008fd2:
    bl      0x0801604c
    ldr_lit r5, 0x08009074          @ r5: the record the flags go to, kept over the call
    ldr     r3, [r5, #0]
    movs    r2, #205
    adds    r3, #183                @ its first word, 183 on
    ldr_lit r6, 0x08009078
    str     r3, [r6, #4]
    movs    r6, #242
    ldr_lit r4, 0x0800907c
    ldr     r4, [r4, #8]
    adds    r4, #190
    ldr_lit r0, 0x08009080          @ the text record drawn
    bl      0x080154ac
    movs    r3, #6
    ldrsh   r2, [r5, r3]
    cmp     r2, #9
    beq     .Lsk8008ffa
    str     r6, [r5, #44]
.Lsk8008ffa:
    movs    r5, #23                 @ r5: the code noted after the call, 23
    ldr_lit r6, 0x08009070
    ldr     r2, [r6, #16]
    cmp     r4, #0
    bne     .Lsk800900a
    strh    r2, [r6, #42]
.Lsk800900a:
    ldr_lit r4, 0x08009084
    strh    r2, [r4, #0]
    ldrh    r2, [r4, #30]
    cmp     r2, #2
    beq     .Lsk8009014
    movs    r5, #29                 @ or 29 unless the halfword reads 2
.Lsk8009014:
    ldr_lit r0, 0x08009088          @ the text drawn
    bl      0x080154ac
    ldr_lit r6, 0x08009074
    str     r5, [r6, #8]
    movs    r0, #197
    ldr_lit r4, 0x08009078
    ldr     r2, [r4, #12]
    adds    r2, #204
    ldr_lit r5, 0x0800907c
    str     r2, [r5, #16]           @ the word at 12, 204 on
    movs    r3, #60
    ldr_lit r6, 0x08009070
    ldr     r1, [r6, #20]
    movs    r3, #97
    movs    r3, #211
    ldr_lit r4, 0x08009084
    movs    r3, #8
    ldrsh   r2, [r4, r3]
    cmp     r1, #8
    bls     .Lsk8009042
    strh    r2, [r4, #42]
.Lsk8009042:
    ldr_lit r0, 0x0800908c          @ the text record drawn
    bl      0x080154ac
    ldr_lit r6, 0x08009074
    ldr     r2, [r6, #8]
    movs    r3, #134
    ldr_lit r4, 0x08009078
    str     r2, [r4, #12]
    adds    r3, #218
    ldr_lit r1, 0x0800907c
    ldr     r2, [r1, #16]           @ the field that picks the store below
    movs    r5, #171
    ldr_lit r6, 0x08009070
    str     r5, [r6, #20]
    cmp     r2, #2
    bne     .Lsk8009064
    strh    r3, [r1, #36]
.Lsk8009064:
    at      0x0800906a
    b       .Lepilogue
    at      0x0800906c
    .word   0x02017204              @ record
    .word   0x02017244              @ record
    .word   0x02017284              @ record
    .word   0x020172c4              @ record
    .word   0x02017304              @ record
    .word   0x02017344              @ record
    .word   0x02017384              @ record
    .word   0x020173c4              @ record
    .word   0x02016c48              @ record

@ third switch, block 1 (four stretches around its literal pools)
    at      0x08009090
.Lblk8009090:
    ldr_lit r2, 0x08009120
    movs    r5, #6
    ldrsh   r0, [r2, r5]
    cmp     r0, #4
    beq     .Lsk8009096
    strh    r5, [r2, #40]
.Lsk8009096:
    ldr_lit r6, 0x08009124
    ldr     r1, [r2, #12]
    cmp     r0, #4
    bne     .Lie80090a0
    str     r6, [r6, #56]
    b       .Lij80090a0
.Lie80090a0:
    adds    r5, #5
.Lij80090a0:
    cmp     r0, #7
    beq     .Lsk80090aa
    strh    r2, [r6, #46]
.Lsk80090aa:
    bl      0x0801604c
    ldr_lit r0, 0x08009120
    str     r5, [r0, #0]
    ldrh    r5, [r0, #2]
    cmp     r5, #9
    bhi     .Lsk80090b8
    movs    r5, #47
.Lsk80090b8:
    ldr_lit r1, 0x08009124
    movs    r4, #4
    ldrsh   r4, [r0, r4]
    movs    r0, #6
    ldrsh   r0, [r6, r0]
    cmp     r5, #0
    bne     .Lsk80090c6
    str     r4, [r6, #44]
.Lsk80090c6:
    bl      0x0801604c
    ldr_lit r4, 0x08009128          @ the list
    ldr     r2, [r4, #16]           @ its width
    adds    r2, #232                @ the box is 232 wider
    movs    r1, #225
    ldr_lit r4, 0x0800912c          @ the box
    str     r2, [r4, #20]
    movs    r5, #208
    ldr_lit r4, 0x08009130          @ r4: the entry, kept over the call
    ldr     r5, [r4, #0]            @ r5: its kind, kept
    movs    r6, #42                 @ r6: the offset of its halfword, kept
    ldr_lit r0, 0x08009134          @ the heading text
    bl      0x080154ac
    movs    r3, #14
    adds    r3, #4                  @ 18 into its last word unless its kind is 4
    ldrsh   r1, [r4, r6]            @ r1: its halfword, 496 on, noted below
    cmp     r5, #4
    beq     .Lsk80090ee
    str     r3, [r4, #60]
.Lsk80090ee:
    ldr_lit r3, 0x08009124
    adds    r1, #239
    str     r1, [r3, #8]            @ the halfword, 239 on, noted
    movs    r0, #26
    adds    r1, #246
    ldr_lit r6, 0x08009138
    movs    r5, #2
    ldrsh   r5, [r6, r5]            @ r5: this record's halfword at 2, kept over
    movs    r6, #253                @ the draws (stored by the closing stretch)
    movs    r4, #63
    adds    r1, #11
    ldr_lit r4, 0x0800913c
    strh    r1, [r4, #16]
    movs    r2, #100
    movs    r0, #137
    ldr_lit r0, 0x08009140          @ the entry's text
    bl      0x080154ac
    at      0x0800911e
    b       .Lc2b
    at      0x08009120
    .word   0x02016c88              @ record
    .word   0x02016cc8              @ record
    .word   0x02016d08              @ record
    .word   0x02016d48              @ record
    .word   0x02016d88              @ record
    .word   0x02016dc8              @ record
    .word   0x02016e08              @ record
    .word   0x02016e48              @ record
    .word   0x02016e88              @ record
    at      0x08009144
.Lc2b:
    ldr_lit r0, 0x08009180          @ the entry's second text
    bl      0x080154ac
    ldr_lit r0, 0x08009184          @ the tally
    ldr     r2, [r0, #20]           @ its total
    movs    r4, #174
    ldr_lit r1, 0x08009188          @ the copy, from its field at 18
    adds    r1, #18
    str     r2, [r1, #0]            @ the total copied
    ldr_lit r2, 0x0800918c          @ the bonus record
    ldr     r1, [r2, #4]
    adds    r1, #25                 @ its word plus 25
    ldr_lit r3, 0x08009190          @ into the note record
    str     r1, [r3, #8]
    movs    r1, #1
    movs    r1, #248
    ldr_lit r3, 0x08009194          @ the flag record
    ldr     r0, [r3, #12]
    ldrh    r2, [r3, #0]
    cmp     r0, #2
    bne     .Lsk8009168
    movs    r6, #12                 @ r6: 12 when its word reads 2 (kept)
.Lsk8009168:
    ldr_lit r1, 0x08009198          @ the flag's copy, from its field at 32
    adds    r1, #32
    strh    r2, [r1, #20]
    movs    r2, #29
    ldr_lit r0, 0x0800919c          @ the note text
    bl      0x080154ac
    b       .Lc2c
    at      0x08009180
    .word   0x02016ec8              @ record
    .word   0x02016f08              @ record
    .word   0x02016f48              @ record
    .word   0x02016f88              @ record
    .word   0x02016fc8              @ record
    .word   0x02017008              @ record
    .word   0x02017048              @ record
    .word   0x02017088              @ record
    at      0x080091a0
.Lc2c:
    ldr_lit r0, 0x080091e0
    bl      0x080154ac
    ldr_lit r0, 0x080091e4
    ldr     r0, [r0, #0]
    movs    r1, #39
    ldr_lit r1, 0x080091e8
    str     r6, [r1, #4]
    movs    r4, #66
    ldr_lit r2, 0x080091ec
    ldr     r3, [r2, #8]
    adds    r5, #46
    ldr_lit r2, 0x080091f0
    str     r5, [r2, #12]           @ the halfword kept in r5, 46 on
    adds    r3, #60
    adds    r3, #53
    ldr_lit r6, 0x080091f4
    ldr     r2, [r2, #16]
    cmp     r2, #2
    bne     .Lie80091c4
    str     r0, [r6, #60]
    b       .Lij80091c4
.Lie80091c4:
    adds    r3, #5
.Lij80091c4:
    ldr_lit r2, 0x080091f8
    strh    r3, [r2, #0]            @ the word at 8 above, 113 on (118 unless
    movs    r0, #140                @ the word at 16 reads 2)
    movs    r1, #103
    ldr_lit r0, 0x080091fc          @ the closing text
    bl      0x080154ac
    b       .Lc2d
    at      0x080091de
    .hword  0x0000                  @ alignment
    at      0x080091e0
    .word   0x020170c8              @ record
    .word   0x02017108              @ record
    .word   0x02017148              @ record
    .word   0x02017188              @ record
    .word   0x020171c8              @ record
    .word   0x02017208              @ record
    .word   0x02017248              @ record
    .word   0x02017288              @ record
    at      0x08009200
.Lc2d:
    ldr_lit r0, 0x08009208
    bl      0x080154ac
    b       .Lepilogue
    at      0x08009208
    .word   0x020172c8              @ record

@ third switch, block 2: two texts placed from the panel record, then the
@ prize shown beside the score in mode 2; the score's flags are noted in the
@ panel's second record
    at      0x0800920c
.Lblk800920c:
    ldr_lit r6, 0x08009258          @ the panel (+4 its step, +8 its mode halfword)
    ldr     r2, [r6, #4]
    movs    r3, #8
    adds    r2, #67                 @ the first text's row: the step plus 67
    ldr_lit r0, 0x0800925c          @ r0: the first text, drawn now
    str     r2, [r0, #8]
    ldrsh   r4, [r6, r3]            @ r4: the mode, kept over the calls
    ldr_lit r5, 0x08009260          @ r5: the score record, kept
    movs    r2, #74
    str     r2, [r5, #12]           @ the score's column
    ldr_lit r6, 0x08009264          @ r6: the panel's second record, kept
    bl      0x080154ac
    movs    r3, #6
    ldrsh   r2, [r5, r3]            @ the score's kind
    cmp     r2, #3
    beq     .Lsk8009226
    strh    r4, [r6, #40]           @ the mode, unless the kind is 3
.Lsk8009226:
    movs    r2, #1
    strh    r2, [r6, #42]           @ the second text is drawn
    ldr_lit r0, 0x08009268          @ the second text
    bl      0x080154ac
    ldr_lit r0, 0x0800926c          @ the prize
    ldr     r2, [r5, #8]            @ at the score's row
    cmp     r4, #2
    bne     .Lsk8009244             @ shown in mode 2 only
    movs    r1, #184                @ column 184
    bl      0x08010910
.Lsk8009244:
    movs    r3, #16
    ldrsh   r2, [r5, r3]            @ the score's flags
    cmp     r2, #6
    beq     .Lsk8009248
    movs    r2, #0                  @ noted only when they read 6
.Lsk8009248:
    strh    r2, [r6, #44]
    at      0x08009254
    b       .Lepilogue
    at      0x08009256
    .hword  0x0000                  @ alignment
    at      0x08009258
    .word   0x02017308              @ the panel
    .word   0x02017348              @ the first text
    .word   0x02017388              @ the score record
    .word   0x020173c8              @ the panel's second record
    .word   0x02016c4c              @ the second text
    .word   5000                    @ the prize

@ third switch, block 3: two markers placed from the state record, its two
@ counters stepped, then the mode picks which values are shown (1 and 5) and
@ which words are noted (not 2, 3)
    at      0x08009270
.Lblk8009270:
    ldr_lit r6, 0x080092d0          @ r6: the state (+4 step, +8 mode, +12 count, +16 mark), kept
    ldr     r4, [r6, #8]            @ r4: the mode, kept over the calls
    ldr     r2, [r6, #4]
    adds    r2, #69                 @ the first marker's row: the step plus 69
    ldr_lit r1, 0x080092d4          @ the first marker
    str     r2, [r1, #12]
    adds    r2, #95                 @ the second one 95 rows further down
    ldr_lit r5, 0x080092d8          @ the second marker
    strh    r2, [r5, #12]
    ldr     r5, [r6, #16]           @ r5: the mark, kept
    ldr_lit r0, 0x080092dc          @ the text
    bl      0x080154ac
    ldr     r2, [r6, #12]
    adds    r2, #1
    cmp     r2, #10
    bhi     .Lsk800928a             @ the count stops at 10
    str     r2, [r6, #12]
.Lsk800928a:
    adds    r5, #1
    str     r5, [r6, #16]           @ the mark counts every pass
    ldr_lit r0, 0x080092e0          @ the second text
    bl      0x080154ac
    ldr_lit r0, 0x080092e4          @ the first value
    movs    r2, #120                @ row 120
    cmp     r4, #1
    bne     .Lsk80092a2             @ shown in mode 1 only
    movs    r1, #200                @ column 200
    bl      0x08010910
.Lsk80092a2:
    cmp     r4, #2
    beq     .Lsk80092ac
    strh    r5, [r6, #44]           @ the mark, except in mode 2
.Lsk80092ac:
    cmp     r4, #3
    bne     .Lsk80092b2
    strh    r4, [r6, #46]           @ mode 3 noted
.Lsk80092b2:
    ldr_lit r0, 0x080092e8          @ the third text
    bl      0x080154ac
    ldr_lit r0, 0x080092ec          @ the second value
    movs    r2, #136                @ row 136
    cmp     r4, #5
    bne     .Lsk80092c2             @ shown in mode 5 only
    movs    r1, #216                @ column 216
    bl      0x08010910
.Lsk80092c2:
    at      0x080092cc
    b       .Lepilogue
    at      0x080092ce
    .hword  0x0000                  @ alignment
    at      0x080092d0
    .word   0x02016ccc              @ the state
    .word   0x02016d0c              @ the first marker
    .word   0x02016d4c              @ the second marker
    .word   0x02016d8c              @ the text
    .word   0x02016dcc              @ the second text
    .word   250                     @ the first value
    .word   0x02016e4c              @ the third text
    .word   1000                    @ the second value

@ third switch, block 4
    at      0x080092f0
.Lblk80092f0:
    ldr_lit r5, 0x0800930c
    movs    r3, #109
    adds    r3, #71
    ldr_lit r6, 0x08009310
    str     r3, [r6, #4]            @ 109 + 71 = 180 into the second record's word 1
    movs    r3, #8
    ldr_lit r4, 0x08009314
    ldrsh   r2, [r4, r3]            @ the third record's halfword at 8
    str     r2, [r5, #0]            @ into the first record
    ldr_lit r0, 0x08009318
    bl      0x080154ac
    at      0x08009308
    b       .Lepilogue
    at      0x0800930a
    .hword  0x0000                  @ alignment
    at      0x0800930c
    .word   0x02016ecc              @ record
    .word   0x02016f0c              @ record
    .word   0x02016f4c              @ record
    .word   0x02016f8c              @ record

@ third switch, block 5
    at      0x0800931c
.Lblk800931c:
    ldr_lit r0, 0x080093a4          @ the record
    ldrh    r2, [r0, #6]            @ its halfword 3: 10 keeps halfword 22
    cmp     r2, #10
    beq     .Lsk8009320
    strh    r0, [r0, #44]
.Lsk8009320:
    adds    r0, #116                @ the address of its field at +116
    ldr_lit r1, 0x080093a8
    str     r0, [r1, #20]
    cmp     r2, #0                  @ halfword 3 again: 0 stores the address
    bne     .Lie800932c
    str     r0, [r1, #32]
    b       .Lij800932c
.Lie800932c:
    adds    r0, #5
.Lij800932c:
    cmp     r2, #2
    beq     .Lsk8009336
    strh    r0, [r1, #34]
.Lsk8009336:
    bl      0x0801604c
    ldr_lit r5, 0x080093a4          @ the record
    ldr     r3, [r5, #8]            @ its word 2, noted in halfword 6
    strh    r3, [r5, #12]
    cmp     r3, #4
    bhi     .Lsk8009344             @ 4 or less is taken as 47
    movs    r3, #47
.Lsk8009344:
    ldr_lit r6, 0x080093a8
    strh    r3, [r6, #16]
    ldrh    r2, [r6, #10]
    cmp     r2, #6
    bne     .Lsk8009350
    movs    r6, #49
.Lsk8009350:
    movs    r0, #3
    movs    r1, #3
    bl      0x0801604c
    ldr_lit r4, 0x080093ac
    str     r6, [r4, #0]
    movs    r0, #217
    movs    r5, #254
    ldr_lit r5, 0x080093b0
    ldr     r2, [r5, #4]
    adds    r2, #123
    ldr_lit r6, 0x080093b4
    adds    r2, #130
    str     r2, [r6, #8]            @ its word, 253 on
    ldr_lit r0, 0x080093b8          @ the text record drawn
    bl      0x080154ac
    movs    r3, #4                  @ r3: the offset of the second record's
    ldrh    r2, [r6, #18]           @ halfword, 4 when the halfword at 18 of
    cmp     r2, #10                 @ r6 (kept over the call: the record
    beq     .Lsk800937a             @ stored to above) reads 10, else 2
    movs    r3, #2
.Lsk800937a:
    movs    r1, #35
    ldr_lit r5, 0x080093a8
    movs    r1, #72
    ldrsh   r2, [r5, r3]            @ that halfword, 588 on
    adds    r2, #137
    adds    r2, #144
    ldr_lit r6, 0x080093bc
    adds    r2, #151
    subs    r2, #2
    adds    r2, #158
    strh    r2, [r6, #20]
    movs    r3, #109
    movs    r3, #146
    ldr_lit r4, 0x080093c0
    at      0x080093a0
    b       .Lepilogue
    at      0x080093a2
    .hword  0x0000                  @ alignment
    at      0x080093a4
    .word   0x02016fcc              @ record
    .word   0x0201700c              @ record
    .word   0x0201704c              @ record
    .word   0x0201708c              @ record
    .word   0x020170cc              @ record
    .word   0x0201710c              @ record
    .word   0x0201714c              @ record
    .word   0x0201718c              @ record

@ third switch, block 6
    at      0x080093c4
.Lblk80093c4:
    ldr_lit r5, 0x080093e4
    ldr     r2, [r5, #0]
    adds    r2, #165
    subs    r2, #12
    ldr_lit r6, 0x080093e8
    adds    r2, #172
    str     r2, [r6, #4]            @ the first word, 325 on
    ldr_lit r4, 0x080093ec
    str     r2, [r4, #8]            @ and into the third record's word 2
    movs    r0, #7
    ldr_lit r0, 0x080093f0          @ the text drawn
    bl      0x080154ac
    movs    r3, #183
    movs    r3, #220
    at      0x080093e2
    b       .Lepilogue
    at      0x080093e4
    .word   0x020171cc              @ record
    .word   0x0201720c              @ record
    .word   0x0201724c              @ record
    .word   0x0201728c              @ record

@ third switch, block 7
    at      0x080093f4
.Lblk80093f4:
    ldr_lit r6, 0x08009420
    movs    r3, #1
    str     r3, [r6, #12]           @ 1 into its word at 12
    subs    r6, #16                 @ r6: 16 below the record, kept over the call
    ldr_lit r4, 0x08009424
    ldr     r4, [r4, #16]
    cmp     r3, #3
    ldr_lit r5, 0x08009428
    ldrh    r5, [r5, #20]
    movs    r0, #179
    ldr_lit r0, 0x0800942c          @ the text drawn
    bl      0x080154ac
    subs    r4, #22                 @ the second record's word, 22 off,
    cmp     r5, #8
    bne     .Lsk800940e
    strh    r4, [r6, #36]           @ into the record's halfword at 20
.Lsk800940e:
    movs    r3, #38
    bl      0x08009d38
    at      0x0800941c
    b       .Lepilogue
    at      0x0800941e
    .hword  0x0000                  @ alignment
    at      0x08009420
    .word   0x020172cc              @ record
    .word   0x0201730c              @ record
    .word   0x0201734c              @ record
    .word   0x0201738c              @ record

@ third switch, block 8
    at      0x08009430
.Lblk8009430:
    ldr_lit r4, 0x080094b4
    ldr     r1, [r4, #4]
    ldrh    r2, [r4, #8]
    cmp     r2, #10
    beq     .Lsk8009434
    movs    r1, #14
.Lsk8009434:
    ldr_lit r5, 0x080094b8
    ldr     r0, [r5, #12]
    cmp     r2, #1
    beq     .Lsk8009440
    strh    r2, [r5, #44]
.Lsk8009440:
    movs    r3, #14
    ldrsh   r2, [r5, r3]
    cmp     r2, #2
    bne     .Lsk8009446
    str     r2, [r5, #60]
.Lsk8009446:
    bl      0x0801604c
    ldr_lit r6, 0x080094b4
    ldrh    r2, [r6, #0]
    ldrh    r6, [r6, #18]           @ r6: its halfword at 18 when its first
    cmp     r2, #4                  @ reads 4, else 19; kept over the calls
    beq     .Lsk8009458
    movs    r6, #19
.Lsk8009458:
    ldr_lit r4, 0x080094b8
    ldr     r2, [r4, #8]
    movs    r3, #6
    ldrsh   r0, [r4, r3]
    cmp     r2, #6
    bls     .Lsk8009464
    str     r2, [r4, #44]
.Lsk8009464:
    movs    r1, #4
    bl      0x0801604c
    ldr_lit r4, 0x080094bc
    ldr     r2, [r4, #16]
    cmp     r6, #16
    adds    r2, #186
    ldr_lit r5, 0x080094c0
    str     r2, [r5, #20]
    subs    r6, #27
    ldr_lit r4, 0x080094c4          @ r4: a record kept over the call
    ldr     r5, [r4, #0]            @ r5: its first word, kept too
    movs    r0, #75
    ldr_lit r0, 0x080094c8          @ the text record drawn
    bl      0x080154ac
    movs    r3, #14
    ldrsh   r2, [r4, r3]
    cmp     r5, #10
    bne     .Lsk800948e
    str     r6, [r4, #60]           @ the halfword kept in r6, 27 off
.Lsk800948e:
    adds    r2, #193
    ldr_lit r6, 0x080094b8
    subs    r2, #32
    adds    r2, #200
    subs    r2, #37
    strh    r2, [r6, #8]            @ its halfword at 14, 324 on
    ldr_lit r4, 0x080094cc
    str     r2, [r4, #12]           @ and the whole word into another record
    cmp     r2, #42
    movs    r3, #112
    cmp     r6, #29
    movs    r3, #149
    ldr_lit r5, 0x080094d0
    at      0x080094b2
    b       .Lepilogue
    at      0x080094b4
    .word   0x020173cc              @ record
    .word   0x02016c50              @ record
    .word   0x02016c90              @ record
    .word   0x02016cd0              @ record
    .word   0x02016d10              @ record
    .word   0x02016d50              @ record
    .word   0x02016d90              @ record
    .word   0x02016dd0              @ record

@ third switch, block 9
    at      0x080094d4
.Lblk80094d4:
    ldr_lit r1, 0x08009588
    str     r1, [r1, #16]
    ldrh    r2, [r1, #6]
    cmp     r2, #3
    beq     .Lsk80094d8
    movs    r2, #29
.Lsk80094d8:
    ldr_lit r0, 0x0800958c
    str     r2, [r1, #0]
    cmp     r2, #3                  @ 3 or 29 here
    bne     .Lie80094e4
    str     r2, [r1, #52]
    b       .Lij80094e4
.Lie80094e4:
    adds    r2, #2
.Lij80094e4:
    cmp     r2, #31                 @ 3, or 29 + 2: a 31 is not noted
    beq     .Lsk80094ee
    strh    r2, [r1, #44]
.Lsk80094ee:
    bl      0x0801604c
    ldr_lit r0, 0x08009588
    strh    r0, [r0, #12]
    ldrh    r2, [r0, #16]
    cmp     r2, #8
    beq     .Lsk80094fc
    movs    r0, #34
.Lsk80094fc:
    ldr_lit r1, 0x0800958c
    str     r2, [r1, #20]
    cmp     r2, #10
    bne     .Lsk8009508
    strh    r2, [r1, #36]
.Lsk8009508:
    cmp     r2, #0
    beq     .Lsk800950e
    strh    r2, [r1, #38]
.Lsk800950e:
    bl      0x0801604c
    ldr_lit r4, 0x08009590
    ldr     r3, [r4, #8]
    cmp     r3, #55
    adds    r3, #207
    ldr_lit r5, 0x08009594
    ldrh    r5, [r5, #12]
    subs    r3, #42
    ldr_lit r6, 0x08009598
    strh    r3, [r6, #16]
    movs    r4, #186                @ r4: 186 + 214 - 47, kept over the call
    ldr_lit r0, 0x0800959c          @ the text record drawn
    bl      0x080154ac
    cmp     r5, #68
    adds    r4, #214
    subs    r4, #47
    movs    r3, #223
    cmp     r4, #81
    adds    r3, #221
    ldr_lit r5, 0x0800958c
    ldr     r2, [r5, #20]
    subs    r3, #52
    movs    r0, #4
    cmp     r3, #94
    ldr_lit r6, 0x080095a0
    str     r2, [r6, #0]
    adds    r3, #228
    subs    r3, #57
    asrs    r3, r3, #1
    lsls    r6, r3, #1
    ldr_lit r0, 0x080095a4          @ the text record drawn
    bl      0x080154ac
    ldr_lit r5, 0x08009590
    ldr     r2, [r5, #4]
    subs    r3, r4, r6
    ldr_lit r6, 0x08009594
    str     r3, [r6, #8]
    adds    r3, r2, #0
    ldr_lit r4, 0x08009598
    ldr     r2, [r4, #12]
    subs    r1, r2, #1
    ldr_lit r5, 0x0800958c
    ldrh    r2, [r5, #16]
    lsls    r3, r3, #1
    lsrs    r3, r3, #1
    ldr_lit r6, 0x080095a0
    strh    r1, [r6, #20]
    asrs    r3, r3, #2
    adds    r3, r3, r2
    cmp     r3, #5
    at      0x0800957e
    bhi     .Lepilogue
    ldr_lit r0, 0x080095a8
    bl      0x080154ac
    b       .Lepilogue
    at      0x08009588
    .word   0x02016e10              @ record
    .word   0x02016e50              @ record
    .word   0x02016e90              @ record
    .word   0x02016ed0              @ record
    .word   0x02016f10              @ record
    .word   0x02016f50              @ record
    .word   0x02016f90              @ record
    .word   0x02016fd0              @ record
    .word   0x02017010              @ record

@ third switch, block 10
    at      0x080095ac
.Lblk80095ac:
    ldr_lit r5, 0x080095d4          @ the first record
    ldr     r2, [r5, #0]            @ its word
    adds    r1, r2, #0              @ r1: the word, for the third record
    ldr_lit r6, 0x080095d8
    str     r2, [r6, #4]            @ the word, into the second record
    subs    r3, r1, #2              @ the word less 2 and less the first
    ldr_lit r4, 0x080095dc          @ record's address: the third record's
    subs    r3, r3, r5              @ word 2
    str     r3, [r4, #8]
    ldr_lit r0, 0x080095e0          @ the text drawn
    bl      0x080154ac

@ the result in r0; restore r8, r9 and r4-r7; return through r1
    at      0x080095c4
.Lepilogue:
    adds    r0, r7, #0
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r1}
    bx      r1
    at      0x080095d2
    .hword  0x0000                  @ alignment
    at      0x080095d4
    .word   0x02017050              @ record
    .word   0x02017090              @ record
    .word   0x020170d0              @ record
    .word   0x02017110              @ record
    ends_at 0x080095e4
