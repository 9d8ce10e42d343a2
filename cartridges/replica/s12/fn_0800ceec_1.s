@ Tracks two noisy readings of one of eight slots (r0, masked to 0-7) and
@ reports their running means.
@
@ Every run stirs the sum of the slot's previous readings, its sample count
@ (counted up first) and the slot number with the x sum (nine times over,
@ plus one, ten bits), adds the seed and multiplies by 214013: x is bits
@ 16-25 of that (signed) around the x centre, y bits 5-13 of it plus
@ 2531011 (signed) around the y centre; each centre is the range's offset
@ plus its reach. The readings go into the slot's record and sums. A slot
@ with fewer than two samples goes straight to the epilogue. Then two
@ blocks of one shape, x and y (the x block is skipped when the x centre
@ lies at 2048 or beyond, the y block below the third sample): place the
@ reading, read a little high, in the range from 16 (x) or 8 (y) over the
@ reach (ten bits, y's counted double) with 0x08014614 (a code and a
@ distance); a distance above 95 counts as 96 and marks the code far
@ (+16); inside the range the distance weighs more; keep the code; divide
@ the sum by the samples through the interworking stub 0x08018e7c into the
@ ARM division routine (the dispatcher enters this member again after it);
@ fold the mean into the energy (and for x into the x score and the
@ smoothed x mean); report the mean through 0x0801604c (x at index slot +
@ 8, y at slot + 16) when the code is 4 (near, inside, off the middle) and
@ the mean fits in nine bits. The final stretch steps the seed on, stirred
@ with the record, x, the next slot's sums, the energy and the x score.
@
@ Window 0x02018600: slot s's record at +16 s: halfwords +0 x, +2 y, +4 the
@ smoothed x mean; words +8 the x sum, +12 the y sum. Control area at
@ +0x80: words +0 the seed, +4/+8 the x offset and reach, +12/+16 the y
@ offset and reach, +96 the energy, +100 the x score; halfwords +32 + 2 s
@ the slot's sample count, +48 + 2 s its x code; +64 + 4 s its y code.
@ Saves r4-r7, lr and r8-r10; seven local words: +0 the slot, +4 its
@ samples, +8 x, +12 y, +16 twice the slot, +20 the seed at the start, +24
@ the y code's address. r8-r10 carry values across the calls.

    .include "replica.inc"
    routine fn_0800ceec_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800ceec
    push {r4-r7, lr}
    at      0x0800ceee
    mov r7, r10
    at      0x0800cef0
    mov r6, r9
    at      0x0800cef2
    mov r5, r8
    at      0x0800cef4
    push {r5-r7}
    at      0x0800cef6
    sub sp, #28

    @ the slot, its samples and its new readings
    movs    r4, #7
    at      0x0800cefa
    ldr_lit r7, 0x0800d158            @ the window
    ands    r4, r0                    @ the slot
    str     r4, [sp, #0]
    lsls    r6, r4, #4
    adds    r6, r6, r7                @ its record
    lsls    r3, r4, #1
    str     r3, [sp, #16]             @ twice the slot: its halfword tables
    movs    r2, #0
    ldrsh   r0, [r6, r2]              @ the previous x
    movs    r2, #2
    ldrsh   r1, [r6, r2]              @ the previous y
    adds    r0, r0, r1
    at      0x0800cf12
    ldr_lit r5, 0x0800d15c            @ the control area
    adds    r2, r5, r3
    ldrh    r1, [r2, #32]             @ the slot's samples
    adds    r1, #1
    strh    r1, [r2, #32]
    str     r1, [sp, #4]
    adds    r0, r0, r1
    adds    r0, r0, r4                @ the stir: previous readings, samples, slot
    ldr     r1, [r5, #4]              @ the x offset
    ldr     r2, [r5, #8]              @ and reach
    adds    r1, r1, r2
    mov     r12, r1                   @ the x centre
    ldr     r1, [r5, #12]             @ the y offset
    ldr     r2, [r5, #16]             @ and reach
    adds    r1, r1, r2
    mov     r10, r1                   @ the y centre
    ldr     r1, [r5, #0]              @ the seed
    str     r1, [sp, #20]
    ldr     r3, [r6, #8]              @ the x sum
    ldr     r4, [r6, #12]             @ the y sum
    adds    r0, r0, r3                @ and the x sum
    movs    r2, #9
    muls    r0, r2
    adds    r0, #1                    @ nine times over, and one
    at      0x0800cf42
    ldr_lit r2, 0x0800d160            @ ten bits
    ands    r0, r2
    adds    r0, r0, r1                @ plus the seed
    at      0x0800cf48
    ldr_lit r1, 0x0800d164            @ the multiplier
    muls    r0, r1
    lsls    r1, r0, #6
    asrs    r1, r1, #22               @ bits 16-25, signed
    add     r1, r12                   @ x
    strh    r1, [r6, #0]
    at      0x0800cf54
    ldr_lit r2, 0x0800d168            @ the increment
    adds    r0, r0, r2
    lsls    r2, r0, #18
    asrs    r2, r2, #23               @ bits 5-13, signed
    add     r2, r10                   @ y
    strh    r2, [r6, #2]
    str     r1, [sp, #8]
    str     r2, [sp, #12]
    adds    r3, r3, r1
    str     r3, [r6, #8]
    adds    r4, r4, r2
    str     r4, [r6, #12]
    mov     r8, r3
    mov     r9, r4
    ldr     r3, [sp, #16]
    at      0x0800cf72
    ldr_lit r0, 0x0800d16c            @ the sample counts
    ldrsh   r0, [r0, r3]              @ the slot's
    at      0x0800cf76
    ldr_lit r4, 0x0800d170            @ the x codes

    @ the early exit: a single sample
    at      0x0800cf78
    cmp     r0, #1
    at      0x0800cf7a
    bhi     0x0800cf7e
    at      0x0800cf7c
    b       0x0800d148
    at      0x0800cf7e
    ldr_lit r1, 0x0800d174            @ 2048
    at      0x0800cf80
    cmp     r12, r1
    at      0x0800cf82
    bge     0x0800d020                @ the x centre lies off the board

    @ first block: x
    at      0x0800cf84
    ldr_lit r2, 0x0800d178            @ the x score
    adds    r4, r4, r3                @ the slot's x code
    mov     r10, r2
    ldr     r0, [sp, #8]              @ x
    movs    r1, #4
    at      0x0800cf8e
    ldr_lit r2, 0x0800d160            @ ten bits
    adds    r0, r0, r1                @ read four high
    movs    r1, #16                   @ the x range: from 16
    ldr     r3, [r5, #8]
    ands    r3, r2                    @ over its reach, ten bits
    adds    r2, r1, r3
    at      0x0800cf9a
    bl      0x08014614                @ r0 code, r1 distance
    movs    r3, #6
    at      0x0800cfa0
    ldr_lit r2, 0x0800d160
    ands    r1, r2
    at      0x0800cfa4
    ldr_lit r2, 0x0800d17c            @ 95
    at      0x0800cfa6
    cmp     r1, r2
    at      0x0800cfa8
    ble     0x0800cfae
    at      0x0800cfaa
    ldr_lit r1, 0x0800d180            @ far: 96
    adds    r0, #16                   @ and marked so
    at      0x0800cfae
    cmp     r0, #3
    at      0x0800cfb0
    ble     0x0800cfb8
    muls    r1, r3                    @ inside: six times the distance
    movs    r3, #24
    adds    r1, r1, r3                @ counted from 24
    at      0x0800cfb8
    strh    r0, [r4, #0]              @ the code
    adds    r1, r1, r0
    mov     r0, r8                    @ the x sum
    mov     r8, r1                    @ code and distance, for the energy
    ldr     r1, [sp, #4]              @ by the samples
    at      0x0800cfc2
    bl      0x08018e7c                @ r0 the x mean

    @ back from the ARM routine
    at      0x0800cfc6
    mov     r1, r8
    muls    r1, r0
    movs    r2, #3
    muls    r2, r0
    adds    r1, r1, r2                @ and three means
    add     r1, r8                    @ and the code and distance once more
    at      0x0800cfd2
    ldr_lit r3, 0x0800d15c            @ the control area
    ldr     r2, [r3, #96]
    adds    r2, r2, r1
    str     r2, [r3, #96]             @ the energy
    at      0x0800cfda
    ldr_lit r1, 0x0800d160            @ ten bits
    ldrh    r4, [r4, #0]              @ the code
    adds    r2, r0, #0
    ands    r2, r1                    @ the mean's ten bits
    ldr     r3, [sp, #4]
    ldr     r1, [sp, #0]
    adds    r2, r2, r1                @ plus the slot
    lsls    r2, r2, #1
    at      0x0800cfea
    ldr_lit r1, 0x0800d160
    ands    r3, r1                    @ the samples' ten bits
    muls    r2, r3
    mov     r1, r10
    ldr     r3, [r1, #0]              @ the x score, halved
    asrs    r3, r3, #1
    adds    r2, r2, r3
    str     r2, [r1, #0]
    ldr     r2, [r6, #4]
    lsls    r2, r2, #16
    asrs    r2, r2, #16               @ the smoothed x mean so far
    lsls    r3, r2, #1
    adds    r3, r3, r2
    adds    r3, r3, r0
    asrs    r3, r3, #2                @ three parts old, one part new
    strh    r3, [r6, #4]
    at      0x0800d00a
    cmp     r4, #4
    at      0x0800d00c
    bne     0x0800d020                @ not near and inside
    at      0x0800d00e
    ldr_lit r1, 0x0800d184            @ nine bits
    adds    r2, r0, #0
    ands    r2, r1
    at      0x0800d014
    cmp     r2, r0
    at      0x0800d016
    bne     0x0800d020                @ not in nine bits
    ldr     r1, [sp, #0]
    adds    r1, #8                    @ x means at slot + 8
    at      0x0800d01c
    bl      0x0801604c

    @ second block: y, from the third sample on
    at      0x0800d020
    ldr_lit r2, 0x0800d16c            @ the sample counts
    ldr     r3, [sp, #16]
    adds    r2, r2, r3
    ldrh    r2, [r2, #0]
    at      0x0800d028
    cmp     r2, #2
    at      0x0800d02a
    ble     0x0800d0e4
    ldr     r0, [sp, #12]             @ y
    movs    r4, #2
    adds    r0, r0, r4                @ read two high
    at      0x0800d032
    ldr_lit r1, 0x0800d15c            @ the control area
    ldr     r2, [r1, #16]             @ the y range's reach
    adds    r4, r0, #0
    muls    r4, r0                    @ squared
    asrs    r4, r4, #4
    mov     r10, r4
    lsls    r2, r2, #1                @ the y reach counts double
    at      0x0800d040
    ldr_lit r4, 0x0800d160            @ ten bits
    ands    r2, r4
    lsls    r3, r3, #1                @ the y codes are words apart
    movs    r1, #8                    @ from 8
    at      0x0800d048
    ldr_lit r4, 0x0800d158            @ the window
    adds    r2, r1, r2                @ its high end
    adds    r4, r4, r3
    adds    r4, #192                  @ the slot's y code
    movs    r3, #3
    mov     r8, r3
    str     r4, [sp, #24]
    mov     r3, r10
    lsls    r3, r3, #1
    adds    r3, r3, r0
    mov     r10, r3                   @ y squared / 8 + y, for the energy
    at      0x0800d05e
    bl      0x08014614                @ r0 code, r1 distance
    ldr     r3, [sp, #0]
    adds    r3, #1
    at      0x0800d066
    ldr_lit r2, 0x0800d17c            @ 95
    at      0x0800d068
    cmp     r1, r2
    at      0x0800d06a
    ble     0x0800d070
    at      0x0800d06c
    ldr_lit r1, 0x0800d180            @ far: 96
    adds    r0, #16
    at      0x0800d070
    strh    r0, [r4, #0]              @ the code
    ldr     r4, [sp, #4]              @ the samples
    at      0x0800d074
    cmp     r0, r8
    at      0x0800d076
    ble     0x0800d07c
    lsls    r3, r3, #1                @ inside: by twice (slot + 1)
    muls    r1, r3
    at      0x0800d07c
    adds    r1, r1, r0
    mov     r0, r9                    @ the y sum
    mov     r9, r1                    @ code and distance, for the energy
    adds    r1, r4, #0                @ by the samples
    mov     r8, r4
    movs    r4, #64                   @ the term's floor
    at      0x0800d088
    bl      0x08018e7c                @ r0 the y mean

    @ back from the ARM routine
    at      0x0800d08c
    mov     r1, r9
    muls    r1, r0
    mov     r2, r10
    adds    r1, r1, r2
    adds    r1, r1, r4
    at      0x0800d096
    ldr_lit r3, 0x0800d15c            @ the control area
    ldr     r2, [sp, #24]
    ldrh    r4, [r2, #0]              @ the code
    movs    r2, #4
    mov     r12, r2
    movs    r2, #5
    muls    r2, r4
    adds    r1, r1, r2                @ five times the code
    movs    r2, #3
    muls    r2, r0
    adds    r1, r1, r2                @ three means
    adds    r2, r0, #0
    asrs    r2, r2, #2
    adds    r1, r1, r2                @ a quarter mean
    mov     r2, r8
    asrs    r2, r2, #1
    adds    r1, r1, r2                @ half the samples
    movs    r2, #96
    adds    r2, r2, r4
    adds    r1, r1, r2                @ the code counted from 96
    movs    r2, #200
    adds    r2, r2, r0
    adds    r1, r1, r2                @ the mean plus 200
    mov     r2, r9
    adds    r1, r1, r2                @ the code and distance once more
    ldr     r2, [r3, #96]
    adds    r2, r2, r1
    str     r2, [r3, #96]             @ the energy
    at      0x0800d0ce
    cmp     r4, r12
    at      0x0800d0d0
    bne     0x0800d0e4                @ not near and inside
    at      0x0800d0d2
    ldr_lit r1, 0x0800d184            @ nine bits
    adds    r2, r0, #0
    ands    r2, r1
    at      0x0800d0d8
    cmp     r2, r0
    at      0x0800d0da
    bne     0x0800d0e4                @ not in nine bits
    ldr     r1, [sp, #0]
    adds    r1, #16                   @ y means at slot + 16
    at      0x0800d0e0
    bl      0x0801604c

    @ the final stretch: the next seed
    at      0x0800d0e4
    ldr_lit r2, 0x0800d164            @ the multiplier
    ldr     r0, [sp, #20]             @ the seed this run began with
    muls    r0, r2
    ldr     r1, [r6, #0]              @ the slot's readings
    ldr     r3, [r6, #4]              @ and means
    at      0x0800d0ee
    ldr_lit r2, 0x0800d160            @ ten bits
    adds    r1, r1, r3
    ldr     r3, [r6, #8]
    adds    r1, r1, r3
    ldr     r3, [r6, #12]
    adds    r1, r1, r3                @ the record's checksum
    muls    r1, r2                    @ spread over ten bits
    at      0x0800d0fc
    ldr_lit r2, 0x0800d168            @ the increment
    adds    r0, r0, r2                @ the seed, one step on
    adds    r2, r1, #0
    lsls    r2, r2, #3
    adds    r0, r0, r2                @ + checksum x 8
    movs    r2, #1
    lsls    r2, r2, #12
    adds    r4, r0, r2                @ + 4096
    ldr     r1, [sp, #8]
    adds    r2, r1, #0
    lsls    r2, r2, #5
    adds    r0, r4, r2                @ + x x 32
    mov     r12, r0
    movs    r2, #16
    at      0x0800d118
    ldr_lit r1, 0x0800d158            @ the window
    adds    r3, r6, r2                @ the record after this one
    movs    r2, #127
    ands    r3, r2                    @ (the last slot's is the first)
    adds    r3, r3, r1
    ldr     r1, [r3, #8]              @ its sums
    ldr     r2, [r3, #12]
    adds    r0, r1, #0
    at      0x0800d128
    ldr_lit r3, 0x0800d15c            @ the control area
    lsls    r0, r0, #4
    adds    r4, r2, #0
    adds    r0, r0, r4                @ x sum x 16 + y sum
    ldr     r1, [r5, #96]             @ the energy
    adds    r2, r1, #0
    adds    r0, r0, r2
    ldr     r1, [r5, #100]            @ the x score
    adds    r2, r1, #0
    adds    r0, r0, r2
    movs    r2, #200
    adds    r4, r0, r2
    mov     r1, r12
    adds    r0, r1, #0
    adds    r0, r0, r4
    str     r0, [r3, #0]              @ the seed for the next run

    @ epilogue
    at      0x0800d148
    add sp, #28
    at      0x0800d14a
    pop {r3-r5}
    at      0x0800d14c
    mov r8, r3
    at      0x0800d14e
    mov r9, r4
    at      0x0800d150
    mov r10, r5
    at      0x0800d152
    pop {r4-r7}
    at      0x0800d154
    pop {r0}
    at      0x0800d156
    bx r0
    at      0x0800d158
    .word   0x02018600                @ the window
    .word   0x02018680                @ the control area
    .word   0x000003ff                @ ten bits
    .word   214013                    @ the seed's multiplier
    .word   2531011                   @ and increment
    .word   0x020186a0                @ the sample counts
    .word   0x020186b0                @ the x codes
    .word   2048                      @ an x range's middle off the board
    .word   0x020186e4                @ the x score
    .word   95                        @ the farthest distance kept
    .word   96                        @ and what farther ones count as
    .word   0x000001ff                @ nine bits: a mean that can be reported

    ends_at 0x0800d188
