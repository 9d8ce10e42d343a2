@ Entry tests (one leads straight to the tail), a long forward-branching main
@ part with a call of 0x08014614 on every road (its window tests end early at
@ joins shared by five or six branches), two loops of eight passes
@ (r5 = 0 to 7) and a tail that calls 0x0801604c at most once. Twelve holes,
@ each a literal pool behind an unconditional branch. Saves r4-r7, lr and
@ r8-r10 and keeps one local word.

    .include "replica.inc"
    routine fn_0800bdc0_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800bdc0
    push {r4-r7, lr}
    at      0x0800bdc2
    mov r7, r10
    at      0x0800bdc4
    mov r6, r9
    at      0x0800bdc6
    mov r5, r8
    at      0x0800bdc8
    push {r5-r7}
    at      0x0800bdca
    sub sp, #4

    @ entry tests
    at      0x0800bdcc
    lsls    r1, r4, #24
    at      0x0800bdce
    ldr_lit r7, 0x0800be30
    movs    r3, #206
    movs r2, #17
    adds    r6, r0, r2
    adds    r3, r3, r2
    at      0x0800bdd8
    ldr_lit r0, 0x0800be34
    at      0x0800bdda
    cmp     r4, #2
    at      0x0800bddc
    beq 0x0800bdfa
    mov     r8, r3
    adds    r1, r3, r3
    muls    r3, r6
    at      0x0800bde4
    ldr_lit r0, 0x0800be38
    adds r2, #86
    at      0x0800bde8
    cmp     r3, #2
    at      0x0800bdea
    bne 0x0800bdfa
    adds    r3, #83
    adds    r2, r1, r1
    adds    r4, r7, r6
    adds    r4, #29
    at      0x0800bdf4
    cmp     r4, #4
    at      0x0800bdf6
    bne 0x0800bdfa
    at      0x0800bdf8
    b 0x0800c314

    @ main part: forward branches only
    at      0x0800bdfa
    muls    r0, r2
    at      0x0800bdfc
    str     r3, [sp, #0]
    adds    r3, r0, r4
    movs    r6, #225
    muls    r2, r6
    adds    r4, #149
    at      0x0800be06
    ldr_lit r0, 0x0800be30
    mov     r10, r3
    @ a sum of 3 or less needs none of the set-up below
    cmp     r3, #3
    ble 0x0800be64
    adds    r4, #238
    orrs    r4, r0
    at      0x0800be12
    ldr_lit r0, 0x0800be3c
    ands    r6, r1
    ands    r2, r6
    adds    r6, r7, r1
    adds    r1, r6, r3
    add     r3, r8
    adds    r6, r0, r2
    cmp     r1, #5
    bgt 0x0800be64
    adds    r1, #159
    at      0x0800be26
    cmp     r3, #2
    at      0x0800be28
    bgt 0x0800be40
    movs    r3, #164
    adds    r3, #197
    at      0x0800be2e
    b 0x0800be64
    at      0x0800be30
    .word   0x02018100
    at      0x0800be34
    .word   0x0000be34
    at      0x0800be38
    .word   0x0000be38
    at      0x0800be3c
    .word   0x0000be3c

    @ reached only by the GT branch at 0x0800be28
    at      0x0800be40
    movs    r0, #77
    movs    r6, #196
    movs    r3, #97
    at      0x0800be46
    ldr_lit r4, 0x0800be58
    at      0x0800be48
    cmp     r1, #4
    at      0x0800be4a
    bgt 0x0800be60
    adds    r3, #233
    at      0x0800be4e
    cmp     r1, #2
    at      0x0800be50
    beq 0x0800be5c
    adds    r0, #172
    at      0x0800be54
    b 0x0800be62
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800be58
    .word   0x0000be58
    ands    r0, r1
    at      0x0800be5e
    b 0x0800be62
    b 0x0800be64
    subs    r3, #237
    subs    r6, #71
    mov r12, r7
    ldr_lit r2, 0x0800bf20
    adds    r2, r2, r0
    adds    r4, r4, r3
    asrs    r0, r2, #19
    movs r2, #82
    adds    r2, r2, r4
    at      0x0800be74
    ldr_lit r4, 0x0800bf24
    adds    r3, r2, r3
    movs    r1, #42
    ands    r1, r6
    movs    r6, #221
    adds    r6, #86
    at      0x0800be80
    ldr_lit r2, 0x0800bf28
    at      0x0800be82
    @ the tests before the call, most on window fields (r5 is free until the first loop);
    @ the tests go by pairs: a failing one skips the rest of its pair (the fields at
    @ +20 and +24, then the field at +16 and the sum); the last three fail straight
    @ to the call's set-up, past the r2 that only the road passing them all gives
    cmp     r3, r2
    beq 0x0800be88
    ldr_lit r4, 0x0800bf28
    movs    r2, #87
    ldr_lit r3, 0x0800bf2c
    movs    r5, #20
    ldrsh   r5, [r7, r5]
    cmp     r5, #5
    bne 0x0800bea6
    subs    r0, #233
    ldr_lit r1, 0x0800bf30
    movs    r5, #24
    ldrsh   r5, [r7, r5]
    cmp     r5, r3
    bne 0x0800bea6
    muls    r4, r0
    ldr     r5, [r7, #16]
    adds    r5, #3
    cmp     r5, #8
    ble 0x0800beb8
    adds    r1, r1, r5              @ r1: 42 only from the +20 test (its masked bits plus
                                    @ that field); on the roads past that test r1 holds a
                                    @ pool word, and with r5 above 8 the sum misses 42
    cmp     r1, #42
    bne 0x0800beb8
    adds    r6, r1, r0
    ldr_lit r2, 0x0800bf34
    movs    r5, #28
    ldrsh   r5, [r7, r5]
    cmp     r5, r2
    bgt 0x0800bed4
    mov     r4, r12
    ldr     r5, [r7, #44]
    adds    r5, #1
    movs    r3, #16
    cmp     r5, r3
    bne 0x0800bed4
    movs    r1, #75
    adds    r5, r6, #0
    movs    r3, #7
    cmp     r5, r3
    ble 0x0800bed4
    movs    r2, #200
    ldr_lit r0, 0x0800bf38
    movs    r6, #11
    mov     r8, r7
    at      0x0800beda
    bl 0x08014614                   @ r0: the class
    muls    r4, r6
    adds    r4, #55
    muls    r4, r6
    lsls    r1, r0, #2              @ r1: the class in fours, plus 68 and the 11
    movs    r0, #82
    movs    r3, #173
    adds    r1, #68
    adds    r4, r5, r4              @ plus r5, the value the last test before the call compared
    adds    r4, #113
    adds    r1, r1, r6
    at      0x0800bef2
    cmp     r4, #6
    at      0x0800bef4
    bne 0x0800bf74
    mov     r1, r10
    mov     r3, r9                  @ r3: the caller's r9, the stamp's low six bits
    adds    r1, #252
    at      0x0800befc
    cmp     r1, #1
    at      0x0800befe
    bne 0x0800bf44
    at      0x0800bf00
    ldr_lit r4, 0x0800bf24
    adds    r4, #121
    negs    r2, r3                  @ r2: those bits negated: 0 when none is set
    at      0x0800bf06
    cmp     r2, #0
    at      0x0800bf08
    beq 0x0800bf44
    cmp     r2, r10
    blt 0x0800bfc4
    ldr_lit r3, 0x0800bf3c
    ldr_lit r2, 0x0800bf40
    at      0x0800bf12
    ldr_lit r1, 0x0800bf28          @ the pool's last load
    adds    r1, r1, r4              @ r1: the words at 0x0800bf28 and 0x0800bf24, plus 121
    movs    r4, #246
    adds    r4, r4, r3
    adds    r2, r2, r1
    lsls    r3, r4, #1
    at      0x0800bf1e
    b 0x0800bfc4
    at      0x0800bf20
    .word   0x0000bf20
    at      0x0800bf24
    .word   0x0000bf24
    at      0x0800bf28
    .word   0x0000bf28
    at      0x0800bf2c
    .word   0x0000bf2c
    at      0x0800bf30
    .word   0x0000bf30
    at      0x0800bf34
    .word   0x0000bf34
    at      0x0800bf38
    .word   0x0000bf38
    at      0x0800bf3c
    .word   0x0000bf3c
    at      0x0800bf40
    .word   0x0000bf40
    at      0x0800bf44
    ldr_lit r2, 0x0800bf6c
    movs    r1, #70
    adds    r2, #85
    adds    r1, #210
    ands    r2, r1
    adds    r2, #44
    movs    r6, #34
    ands    r6, r2
    at      0x0800bf54
    ldr_lit r3, 0x0800bf70
    movs    r2, #2
    adds    r2, #217
    adds r3, #237
    movs    r1, #236
    muls    r1, r2
    movs    r2, #134
    movs    r0, #61
    muls r2, r0                     @ r2: 134 x 61, plus the bits of r6: the join's test value
    adds    r2, r2, r6
    at      0x0800bf68
    b 0x0800bfc4
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800bf6c
    .word   0x0000bf6c
    at      0x0800bf70
    .word   0x0000bf70

    @ reached only by the NE branch at 0x0800bef4
    at      0x0800bf74
    cmp     r4, #2
    at      0x0800bf76
    bgt 0x0800bf88
    adds    r3, #166                @ r3: 173 + 166
    adds    r2, r4, r3              @ plus the sum tested at 0x0800bef2
    adds    r4, r1, r2              @ plus the class term
    adds    r1, r1, r4              @ r1: that with the class term twice (stored at +24 on the road to 0x0800c01c)
    at      0x0800bf80
    ldr_lit r4, 0x0800bf84
    at      0x0800bf82
    b 0x0800bfbc
    at      0x0800bf84
    .word   0x0000bf84
    at      0x0800bf88
    ldr_lit r0, 0x0800bfa0
    movs    r1, #180
    adds    r2, r1, r3
    at      0x0800bf8e
    cmp     r4, #3                  @ above 2 here: only 3 runs on
    at      0x0800bf90
    bne 0x0800bfa8
    adds    r1, r7, r2
    muls    r1, r0
    adds    r1, r3, r1              @ r1: the product plus r3 (stored at +24 on the road to 0x0800c01c)
    movs    r0, #50
    at      0x0800bf9a
    ldr_lit r4, 0x0800bfa4
    at      0x0800bf9c
    b 0x0800bfbc
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800bfa0
    .word   0x0000bfa0
    at      0x0800bfa4
    .word   0x0000bfa4
    at      0x0800bfa8
    ldr_lit r0, 0x0800c170
    ldr_lit r1, 0x0800c174
    ldrh    r4, [r7, #14]
    cmp     r4, #200
    bhi 0x0800bfc4
    movs    r3, #50
    ldrsh   r2, [r7, r3]
    cmp     r2, r0
    bgt 0x0800bfc4
    movs    r0, #112
    at      0x0800bfbc
    ldrsh   r2, [r7, r0]
    ldr     r3, [r7, #100]
    cmp     r4, #5
    bne 0x0800bfc8

    @ a join: three conditional and two unconditional branches arrive here
    at      0x0800bfc4
    cmp     r2, #7
    ble 0x0800c01c
    strh    r3, [r7, #42]
    ldr_lit r3, 0x0800c178
    movs    r6, #168
    movs    r2, #48
    ldrsh   r2, [r7, r2]
    ldr_lit r1, 0x0800c17c
    movs    r6, #76
    ldrsh   r6, [r7, r6]
    ldrh r4, [r7, #28]
    strh    r3, [r7, #36]
    cmp     r2, #0
    ble 0x0800c01c
    ldr_lit r4, 0x0800c180
    movs    r2, #90
    ldrsh   r0, [r7, r2]
    adds    r4, r4, r6
    ldrh    r6, [r7, #34]
    cmp     r0, r6
    beq 0x0800c01c
    ldr     r3, [r7, #8]
    ldrh    r2, [r7, #62]
    movs    r0, #36
    ldrsh   r6, [r7, r0]
    movs    r0, #100
    ldrsh   r0, [r7, r0]
    strh    r3, [r7, #10]
    ldrh    r4, [r7, #56]
    strh    r2, [r7, #30]
    ldr r3, [r7, #96]
    ldr     r2, [r7, #28]
    ldr     r1, [r7, #88]
    strh    r0, [r7, #36]
    ldr_lit r0, 0x0800c184
    cmp     r2, #100
    bgt 0x0800c01c
    strh    r6, [r7, #24]
    cmp     r0, r3
    bgt 0x0800c01c
    strh    r4, [r7, #20]
    movs    r2, #114
    ldrsh   r1, [r7, r2]
    ldr     r2, [r7, #96]
    @ five tests; a failing one ends this stretch at the join 0x0800c066
    strh    r1, [r7, #24]
    movs    r1, #76
    ldrh    r0, [r7, #40]
    ldr_lit r6, 0x0800c170
    cmp     r0, r6
    bne 0x0800c066
    movs    r2, #54
    movs    r0, #98
    ldrsh   r3, [r7, r0]
    ldrsh   r2, [r7, r2]
    cmp     r3, r2
    beq 0x0800c066
    movs    r0, #68
    ldrsh   r3, [r7, r0]
    ldrh    r0, [r7, #54]
    strh    r3, [r7, #32]
    ldr_lit r3, 0x0800c170
    strh    r3, [r7, #60]
    ldr r6, [r7, #68]
    cmp     r6, r0
    bge 0x0800c066
    ldr     r2, [r7, #20]
    ldr     r3, [r7, #84]
    cmp     r3, r2
    bne 0x0800c066
    movs    r2, #32
    ldrsh   r4, [r7, r2]
    ldrh    r2, [r7, #14]
    movs r3, #112
    ldrsh   r6, [r7, r3]
    ldrh    r3, [r7, #18]
    strh    r4, [r7, #18]
    movs    r4, #92
    ldrsh   r4, [r7, r4]
    cmp     r6, #0
    ble 0x0800c066
    ldrh    r0, [r7, #46]           @ the next test's value: +46 when +112 is above 0, else +54
    @ six tests; a failing one ends this stretch at the join 0x0800c0c2
    ldrh    r3, [r7, #28]
    cmp     r3, r0
    beq 0x0800c070
    movs    r4, #64
    ldrsh   r2, [r7, r1]
    strh    r2, [r7, #4]
    ldr_lit r1, 0x0800c178
    movs r0, #116
    ldrsh   r3, [r7, r0]
    cmp     r4, #7
    bne 0x0800c0c2
    cmp     r3, r1
    beq 0x0800c0c2
    movs    r4, #80
    ldrsh   r1, [r7, r4]
    ldrh    r6, [r7, #60]
    strh    r6, [r7, #14]
    movs    r2, #134
    strh    r1, [r7, #26]
    ldr     r3, [r7, #16]
    cmp     r3, r2
    beq 0x0800c0c2
    movs    r1, #40                 @ r1: 40, the first loop's start value, on the way out
    ldr     r4, [r7, #32]
    movs r3, #96
    ldrsh r2, [r7, r3]
    cmp     r4, #3
    bne 0x0800c0c2
    ldrh    r6, [r7, #40]
    add     r2, r8
    add     r2, r10
    ldrh    r1, [r7, #8]
    cmp     r1, r2
    beq 0x0800c0c2
    movs    r1, #40                 @ r1: 40, the first loop's start value, on the way out
    movs    r6, #75
    movs    r3, #52
    ldrsh   r0, [r7, r3]
    cmp     r0, #0
    bne 0x0800c0c2
    movs    r1, #40
    ldrsh   r6, [r7, r1]
    ldr_lit r3, 0x0800c178
    movs r0, #54
    ldrsh   r1, [r7, r0]
    strh    r6, [r7, #28]
    ldr     r4, [r7, #64]
    movs    r6, #78
    strh    r4, [r7, #60]
    movs r2, #12
    ldrsh   r4, [r7, r6]
    ldr_lit r0, 0x0800c178
    strh r4, [r7, #46]
    ldr     r4, [r7, #80]
    strh    r0, [r7, #6]
    cmp     r4, #2
    bne 0x0800c120
    movs    r3, #8
    ldrsh   r0, [r7, r2]
    ldrh    r2, [r7, #52]
    adds    r1, r0, r3
    movs r6, #116
    ldrsh r4, [r7, r6]
    ldrh    r0, [r7, #58]
    cmp r4, r0
    bge 0x0800c120
    movs r1, #10
    ldrsh   r3, [r7, r1]
    ldrh    r2, [r7, #20]
    movs    r1, #88
    ldrsh   r3, [r7, r1]
    cmp     r3, r10
    bhi 0x0800c120
    movs    r2, #102
    ldrsh   r2, [r7, r2]
    movs    r3, #114
    ldrsh   r3, [r7, r3]
    movs    r1, #0
    ldrsh   r0, [r7, r1]
    ldr     r2, [r7, #88]
    ldr_lit r6, 0x0800c17c
    ldrh    r4, [r7, #42]
    ldrh    r1, [r7, #36]
    cmp     r4, #31
    beq 0x0800c120
    cmp     r3, r1
    beq 0x0800c120
    ldrh    r6, [r7, #34]
    cmp     r6, #3
    bne 0x0800c120
    lsls    r1, r0, #25
    movs    r3, #15
    lsls    r2, r2, #25
    @ four tests; a failing one goes past the pools to the first loop
    movs    r3, #12
    ldrsh   r0, [r7, r3]
    movs r4, #40
    ldrsh   r3, [r7, r4]
    ldr_lit r6, 0x0800c17c
    cmp     r0, r6
    ble 0x0800c1da
    movs    r0, #116
    ldrsh   r6, [r7, r0]
    ldr_lit r1, 0x0800c17c
    cmp     r6, r1
    bne 0x0800c1da
    movs    r0, #4
    ldrsh   r2, [r7, r0]
    cmp     r3, r10
    bge 0x0800c1da
    ldr_lit r4, 0x0800c17c
    ldr_lit r6, 0x0800c17c
    ldr_lit r0, 0x0800c17c
    movs    r3, #100
    ldrsh   r3, [r7, r3]
    cmp     r3, r4
    beq 0x0800c1da
    at      0x0800c14e
    ldr     r3, [sp, #0]
    at      0x0800c150
    cmp     r2, #5
    at      0x0800c152
    bhi 0x0800c188
    at      0x0800c154
    ldr_lit r4, 0x0800c17c
    adds    r2, r4, r4
    adds    r2, #219
    strh    r0, [r7, #50]
    adds    r6, r6, r4
    ldrh    r4, [r7, #36]
    strh r2, [r7, #36]
    movs r2, #41
    adds r3, #237
    orrs    r6, r2
    ands    r6, r3
    ands    r3, r4
    adds    r3, r6, r3
    at      0x0800c16e
    b 0x0800c192
    at      0x0800c170
    .word   0x0000c170
    at      0x0800c174
    .word   0x0000c174
    at      0x0800c178
    .word   0x0000c178
    at      0x0800c17c
    .word   0x0000c17c
    at      0x0800c180
    .word   0x0000c180
    at      0x0800c184
    .word   0x0000c184
    movs    r6, #83
    movs r1, #205
    movs r4, #133
    adds    r1, #142
    adds r2, #85
    orrs    r2, r4
    adds    r1, r1, r4
    mov     r9, r1
    mov     r8, r3
    at      0x0800c19a
    ldr     r3, [sp, #0]
    at      0x0800c19c
    cmp     r6, #1
    at      0x0800c19e
    bhi 0x0800c1c8
    adds    r0, r4, #0
    orrs    r0, r2
    ands    r0, r2
    at      0x0800c1a6
    ldr_lit r6, 0x0800c1c4
    mov     r8, r0
    muls    r4, r0
    adds    r3, #196
    adds    r2, r4, r3
    movs    r3, #188
    adds    r6, #90
    adds    r3, r2, r3
    at      0x0800c1b6
    ldr_lit r1, 0x0800c1c4
    movs r0, #227
    movs    r4, #148
    adds    r4, #18
    muls    r6, r4
    adds    r4, r4, r4
    at      0x0800c1c2
    b 0x0800c1d8
    at      0x0800c1c4
    .word   0x0000c1c4
    orrs    r2, r3
    adds    r2, #220
    at      0x0800c1cc
    ldr_lit r0, 0x0800c260
    muls    r0, r4
    adds    r1, r2, r4
    movs    r4, #97
    add     r1, r9
    lsls    r6, r1, #2
    ands    r0, r4

    @ first loop: eight passes, r5 = 0 to 7
    at      0x0800c1da
    movs r5, #0
    at      0x0800c1dc
    ldr_lit r4, 0x0800c260
    mov     r10, r3
    @ fields folded into the first loop's start values
    adds    r1, r1, r6
    movs    r6, #6
    ldrsh   r6, [r7, r6]
    adds    r1, r1, r6
    movs    r6, #70
    ldrsh   r6, [r7, r6]
    adds    r2, r2, r6
    adds    r2, #17
    movs    r6, #104
    ldrsh   r6, [r7, r6]
    cmp     r3, r6
    bgt 0x0800c1fa
    adds    r6, r0, r4
    lsls    r0, r2, #1              @ r0: r2 doubled, 2 (for the test at 0x0800c21e) when r2 is 1
    cmp     r6, #2
    ble 0x0800c202
    movs r2, #77
    cmp     r3, r1
    beq 0x0800c208
    muls    r1, r2
    adds    r4, r0, r0
    cmp     r3, #2
    bne 0x0800c210
    add     r2, r10
    cmp     r4, r8
    bge 0x0800c216
    movs r2, #119
    cmp     r2, #3
    ble 0x0800c28c
    orrs    r1, r2
    adds    r4, #133
    cmp     r0, #2
    bne 0x0800c28c
    adds    r2, r3, r2              @ r2: r3 plus the r2 chosen above: 77, 119, or r10 plus 1 or 77 when r3 is 2
    adds    r1, #3
    cmp     r2, r1
    bgt 0x0800c28c
    @ r1 is 80 only when r1 | r2 was 77 at 0x0800c21a, as when r2 took 77 and r1
    @ was 0 or 1 before the multiply
    cmp     r1, #80
    bne 0x0800c28c
    cmp     r2, r9
    blt 0x0800c28c
    cmp     r1, r2
    beq 0x0800c28c
    at      0x0800c236
    ldr_lit r6, 0x0800c264
    adds    r2, #232
    ands    r6, r2
    adds    r2, r4, r4
    muls    r4, r6
    movs    r3, #79
    adds    r4, #84
    adds r6, r4, r4                 @ r6: 274 x (the pool word's bits of r2 + 232) + 168
    add     r3, r9
    adds    r1, r2, #0
    adds    r2, r1, r3              @ r2: 274 + 79 + r9 + 58
    adds    r2, #58
    movs    r1, #145
    movs    r4, #18
    cmp     r2, r6
    bge 0x0800c28c
    at      0x0800c256
    cmp     r2, #1
    at      0x0800c258
    bgt 0x0800c268
    adds r1, #214
    at      0x0800c25c
    b 0x0800c28a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800c260
    .word   0x0000c260
    at      0x0800c264
    .word   0x0000c264
    movs    r1, #75
    add r4, r9
    at      0x0800c26c
    cmp     r4, #2
    at      0x0800c26e
    bne 0x0800c272
    at      0x0800c270
    b 0x0800c28c
    at      0x0800c272
    ldr_lit r1, 0x0800c284
    movs    r4, #199
    adds    r1, r1, r2
    ands    r4, r1
    at      0x0800c27a
    cmp     r1, #2
    at      0x0800c27c
    beq 0x0800c288
    movs    r1, #13
    at      0x0800c280
    b 0x0800c28a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800c284
    .word   0xffffff93              @ -109: r1 is 2 at 0x0800c27a when r9 is -300
    adds    r3, r3, r2
    adds    r1, #120

    @ the closing steps of a pass
    at      0x0800c28c
    orrs    r1, r2
    adds    r6, r2, r1
    ands    r6, r4
    at      0x0800c292
    adds r5, #1
    at      0x0800c294
    cmp r5, #7
    at      0x0800c296
    ble 0x0800c1f6
    at      0x0800c298
    ldr r0, [sp, #0]
    at      0x0800c29a
    cmp r0, #2
    at      0x0800c29c
    bhi 0x0800c314

    @ second loop: eight passes, r5 = 0 to 7
    at      0x0800c29e
    movs r5, #0
    adds    r1, r4, r0
    adds    r3, r1, r3
    movs    r4, #212
    adds    r3, #98
    mov     r10, r4
    at      0x0800c2aa
    ldr_lit r0, 0x0800c304
    adds    r4, r3, r0
    movs    r3, #111
    movs r0, #32
    movs    r2, #108
    lsls    r1, r7, #29
    orrs    r0, r4
    ands    r3, r0
    negs    r2, r2
    adds    r0, r2, r1
    adds    r6, r3, r0
    adds    r1, r6, #0
    mov     r0, r10
    at      0x0800c2c4
    ldr_lit r2, 0x0800c304
    mov     r3, r9
    lsls    r4, r7, #22
    ands    r4, r2
    cmp     r3, #0
    beq 0x0800c30e
    cmp r1, r4
    beq 0x0800c30e
    adds    r6, r3, r0
    cmp     r6, #5
    ble 0x0800c30e
    adds    r0, r0, r6
    cmp     r1, #2
    ble 0x0800c30e
    adds    r0, r7, r6
    movs    r2, #185
    cmp     r6, r0
    bgt 0x0800c30e
    cmp     r1, #5
    bne 0x0800c30e
    add     r2, r9
    movs    r3, #198
    mov     r1, r9
    at      0x0800c2f2
    ldr_lit r4, 0x0800c304
    adds    r0, #147
    subs    r4, #112
    add     r4, r9
    at      0x0800c2fa
    cmp     r1, #3
    at      0x0800c2fc
    ble 0x0800c308
    adds    r6, r3, r3
    orrs    r2, r6
    at      0x0800c302
    b 0x0800c30c
    at      0x0800c304
    .word   0x0000c304
    movs    r2, #245
    muls    r2, r0
    adds    r0, r2, r6
    at      0x0800c30e
    adds r5, #1
    at      0x0800c310
    cmp r5, #7
    at      0x0800c312
    ble 0x0800c2a0

    @ the tail: at most one call of 0x0801604c. X is r4 + 155, r4 as the road
    @ here left it; the pool's words make the tests X > 5, X > 18, the halfword
    @ at +48 above 2, X > 48, bit 7 of -(X + 156) set; the call at 0x0800c386 is
    @ the one made when the halfword at +40 has 101 in its low byte
    at      0x0800c314
    adds    r4, #155
    lsls    r2, r4, #7
    ldr_lit r1, 0x0800c38c          @ r1: the pool's first word, 38
    adds    r2, #238
    at      0x0800c31c
    cmp     r2, #4
    at      0x0800c31e
    ble 0x0800c3b4
    ldr_lit r5, 0x0800c390
    adds    r3, r5, r4              @ r3: X plus the second word (-231), plus 231: X
    ldr_lit r5, 0x0800c394          @ r5: the third word, -30 (added at 0x0800c34a)
    adds    r3, #231
    at      0x0800c328
    cmp     r3, #5
    at      0x0800c32a
    ble 0x0800c3b4
    ldr_lit r6, 0x0800c398          @ r6: the fourth word, -1
    adds    r3, r3, r1              @ r3: X + 38 - 56, X - 18
    subs    r3, #56
    ldrh    r1, [r7, #48]
    at      0x0800c334
    cmp     r3, #0
    at      0x0800c336
    ble 0x0800c3b4
    ldr_lit r2, 0x0800c39c          @ r2: the fifth word, 0xffffff00
    movs    r0, #40
    ldrsh   r4, [r7, r0]            @ r4: the halfword at +40
    adds    r6, r6, r1              @ r6: the halfword at +48, less 1
    at      0x0800c340
    cmp     r6, #1
    at      0x0800c342
    ble 0x0800c3b4
    ldr_lit r7, 0x0800c3a0          @ the record's address is not needed past here
    adds    r6, r7, #0              @ r6: that word (-471), 220 added below
    adds    r0, r3, #0
    adds    r3, r3, r5              @ r3: X - 18 - 30
    at      0x0800c34c
    cmp     r3, #0
    at      0x0800c34e
    ble 0x0800c3b4
    movs    r3, #174
    orrs    r2, r4                  @ r2: the low byte of +40 over 0xffffff00, plus 56
    adds    r1, r3, r0              @ r1: 174 + X - 18
    movs r3, #220
    adds    r4, r6, r3              @ r4: -471 + 220, -251
    at      0x0800c35a
    ldr_lit r0, 0x0800c3a4          @ r0: the seventh word, 0x80: bit 7 of -(X + 156)
    adds    r2, #56
    negs    r3, r1
    ands    r0, r3
    lsls    r6, r2, #2
    orrs    r0, r4
    adds r0, #116
    adds    r0, #204
    adds    r0, #131                @ r0: 200, or 328 with the bit
    at      0x0800c36c
    ldr_lit r4, 0x0800c3a4
    orrs    r4, r0                  @ r4: 200 or 456, less 244
    adds    r6, #177
    subs    r4, #244
    at      0x0800c374
    cmp     r4, #1
    at      0x0800c376
    ble 0x0800c3b4
    ldr_lit r3, 0x0800c3a8
    movs    r2, #216
    adds    r6, #220                @ r6: 4 x (low byte - 200) + 397: 1 for a low byte of 101
    at      0x0800c37e
    cmp     r6, #1
    at      0x0800c380
    bne 0x0800c3ac
    at      0x0800c382
    movs    r1, #1
    at      0x0800c384
    movs    r0, #2
    at      0x0800c386
    bl 0x0801604c
    at      0x0800c38a
    b 0x0800c3b4
    at      0x0800c38c
    .word   0x00000026
    at      0x0800c390
    .word   0xffffff19
    at      0x0800c394
    .word   0xffffffe2
    at      0x0800c398
    .word   0xffffffff
    at      0x0800c39c
    .word   0xffffff00
    at      0x0800c3a0
    .word   0xfffffe29
    at      0x0800c3a4
    .word   0x00000080
    at      0x0800c3a8
    .word   0x0000c3a8

    @ reached only by the NE branch at 0x0800c380
    at      0x0800c3ac
    movs    r1, #1
    at      0x0800c3ae
    movs    r0, #2
    at      0x0800c3b0
    bl 0x0801604c

    @ epilogue
    at      0x0800c3b4
    add sp, #4
    at      0x0800c3b6
    pop {r3-r5}
    at      0x0800c3b8
    mov r8, r3
    at      0x0800c3ba
    mov r9, r4
    at      0x0800c3bc
    mov r10, r5
    at      0x0800c3be
    pop {r4-r7}
    at      0x0800c3c0
    pop {r0}
    at      0x0800c3c2
    bx r0

    ends_at 0x0800c3c4
