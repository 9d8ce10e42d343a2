@ Per-frame bookkeeping of four channels, while the control halfword is set
@ and the lock is clear. Mode 2 or less first sets up the channel fields
@ (unless already done). Then two blocks of 56 words are copied into the
@ work buffers at 0x02015c00 and 0x02015d00 (the first from the channel table
@ at 0x02016200, or from the channels just set up), four passes (r9) run the
@ channel's four inner loops (their counts from the channel's bytes: three
@ signed low bits, so at most 3 passes, and a byte, at most 255) on the table
@ and the first buffer, and the first buffer and the table are copied into
@ each other. Then a chain of tests on the state words, a draw through
@ fn_08016078_1 and, while the far flag is clear, a distance (from
@ fn_0800d490_1 unless the skip halfword is set) checked five ways (each
@ check two tests and two stores: a check halfword set, then the check's
@ code in the results word) and a tally; then a last test and a final draw
@ of the record through fn_08016078_1. Each word copy is 56 passes of five
@ instructions.

    .include "replica.inc"
    routine fn_0800a17c_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}

@ the control halfword must be set
    ldr_lit r4, 0x0800a244          @ the control record
    ldrh    r0, [r4, #0]
    mov     r12, r4                 @ the record's address, through r12 and r3
    mov     r3, r12
    cmp     r0, #0
    bne     .Lon
    b       .Ldone
    at      0x0800a194
.Lon:

@ the lock must be clear
    ldr_lit r5, 0x0800a248          @ the lock
    ldrh    r0, [r5, #0]
    mov     r12, r3
    cmp     r0, #0
    beq     .Lfree
    b       .Ldone
    at      0x0800a1a0
.Lfree:

@ mode above 2: straight to the copies; a set "ready" halfword: the first
@ copy has nothing to bring in and runs over the control block in place
@ (r0 and r1 both its address), then the second block is copied
    ldrh    r3, [r4, #2]            @ the mode
    ldrsh   r1, [r4, r0]            @ (r0 is 0 here: the control halfword again)
    mov     r0, r12
    cmp     r3, #2
    bhi     .Lcopies
    ldr_lit r6, 0x0800a24c          @ the ready halfword
    ldrh    r3, [r6, #0]
    mov     r1, r12
    cmp     r3, #0
    bne     .Lcopy1

@ set the four channels up: their fields from the defaults (the first
@ buffer's words, as the last copies left them) and the steps; a field is
@ only written where the value passes its test; the first copy then takes
@ the channels (r0) into the first buffer (r1)
    ldr_lit r0, 0x0800a250          @ the channels
    ldr_lit r1, 0x0800a254          @ the defaults
    movs    r2, #0
    ldrsh   r3, [r1, r2]            @ the first default
    strh    r3, [r0, #0]
    movs    r3, #4
    ldrsh   r5, [r1, r3]            @ the second default
    ldr_lit r2, 0x0800a258          @ a step
    strh    r2, [r0, #2]
    movs    r3, #6
    ldrsh   r3, [r1, r3]            @ the fourth default
    strh    r3, [r0, #4]
    ldr_lit r2, 0x0800a25c          @ a mark
    strh    r2, [r0, #6]
    movs    r3, #8
    ldrsh   r3, [r1, r3]            @ the fifth default
    ldr_lit r2, 0x0800a258          @ a step
    strh    r2, [r0, #10]
    movs    r2, #14
    cmp     r3, #0                  @ a fifth default of 0: 14 in the field at 12
    bne     .Lnz1
    strh    r2, [r0, #12]
.Lnz1:
    movs    r3, #10
    ldrsh   r3, [r1, r3]            @ the sixth default
    ldr_lit r2, 0x0800a258          @ a step
    strh    r2, [r0, #18]
    cmp     r5, #8                  @ a second default above 8: the field at 20
    ble     .Lle1
    strh    r3, [r0, #20]
.Lle1:
    movs    r5, #125                @ (r5 is free until 199 less the mode)
    movs    r3, #12
    ldrsh   r3, [r1, r3]            @ the seventh default
    ldr_lit r2, 0x0800a258          @ a step
    strh    r2, [r0, #26]
    strh    r3, [r0, #28]
    movs    r7, #162                @ (r7 is free until the copies)
    ldr_lit r2, 0x0800a258          @ a step
    strh    r2, [r0, #34]

@ the mode at 36 and the count at 38; a mode below 1 puts 125 at 40, a
@ mode above 1 puts 162 at 44 (mode 1 puts neither)
    ldr_lit r3, 0x0800a260          @ the first count
    ldr_lit r4, 0x0800a244          @ the control record
    ldrh    r2, [r4, #2]
    strh    r2, [r0, #36]
    strh    r3, [r0, #38]
    cmp     r2, #1
    bge     .Lge1
    strh    r5, [r0, #40]
.Lge1:
    cmp     r2, #1
    ble     .Lle2
    strh    r7, [r0, #44]
.Lle2:
    movs    r4, #233                @ for the third step below
    movs    r3, #199
    subs    r3, r3, r2              @ 199 less the mode
    adds    r5, r3, #0
    ldr_lit r2, 0x0800a25c          @ a mark
    strh    r2, [r0, #42]
    movs    r2, #1
    strh    r2, [r6, #0]

@ a value from it (three times, less one; five times, less one; nine
@ times, less 233), noted when above 5
    lsls    r3, r3, #1
    adds    r3, r3, r5
    subs    r3, r3, r2
    adds    r5, r3, #0
    lsls    r3, r3, #2
    adds    r3, r3, r5
    subs    r3, r3, r2
    adds    r5, r3, #0
    lsls    r3, r3, #3
    adds    r3, r3, r5
    subs    r3, r3, r4
    cmp     r3, #5
    ble     .Lle3
    strh    r3, [r0, #46]
.Lle3:
    b       .Lcopy1
    at      0x0800a244
    .word   0x02015000              @ the control record
    .word   0x02015004              @ the lock
    .word   0x02015006              @ the ready halfword
    .word   0x02015040              @ the channels
    .word   0x02015c00              @ the defaults: the first buffer
    .word   0x00000003              @ a step
    .word   0x0000005a              @ a mark
    .word   0x00000004              @ the first count
    at      0x0800a264
.Lcopies:

@ the first copy: 56 words into the first buffer
    ldr_lit r0, 0x0800a2f4          @ the channel table
    movs    r3, #11                 @ r12: 11 here, the control record otherwise
    ldr_lit r1, 0x0800a2f8          @ the first buffer
    mov     r12, r3
    at      0x0800a26c
.Lcopy1:
    ldr_lit r2, 0x0800a2fc          @ the counts
    ldr_lit r3, 0x0800a300          @ the second source
    ldr_lit r7, 0x0800a304          @ the second buffer

@ (r0 and r1: the channel table and the first buffer, or the channels and
@ the first buffer after the set-up, or the control block twice when the
@ set-up was done before); the copies are counted
    ldr     r5, [r2, #0]
    adds    r5, #1
    str     r5, [r2, #0]
    ldr_lit r6, 0x0800a308          @ the channel bytes
    movs    r2, #55
    mov     r5, r12                 @ the note: r12 masked by the copy count
    ands    r5, r2                  @ (55), kept in r12 over the copy
    mov     r12, r5
    at      0x0800a282
.Lcopy1_pass:
    ldmia   r0!, {r4}
    stmia   r1!, {r4}
    subs    r2, #1
    cmp     r2, #0
    bge     .Lcopy1_pass

@ the second copy: 56 words into the second buffer
    adds    r0, r3, #0
    adds    r1, r7, #0
    movs    r2, #55
    mov     r5, r12                 @ the note back into r5 (r12 keeps it too)
    mov     r12, r5
    mov     r5, r12
    ldrsh   r3, [r6, r5]            @ the channel byte at the note
    at      0x0800a29a
.Lcopy2_pass:
    ldmia   r0!, {r4}
    stmia   r1!, {r4}
    subs    r2, #1
    cmp     r2, #0
    bge     .Lcopy2_pass

@ four passes (r9) over the channels (r4 the channel table, r7 the first
@ buffer)
    movs    r0, #0
    mov     r9, r0
    ands    r5, r3                  @ the note masked by that byte, by the
    ldrsh   r2, [r6, r0]            @ bytes' first halfword and by the table's
    ands    r5, r2
    ldr_lit r4, 0x0800a2f4          @ the channel table
    ldrsh   r3, [r4, r0]
    ldr_lit r7, 0x0800a2f8          @ the first buffer
    ands    r5, r3
    at      0x0800a2b6
.Louter:

@ inner loop 1: the channel's first count (at most 3) halfwords, each plus the
@ first buffer's (through r12)
    str     r5, [r4, #64]           @ the note, then the last pass's counts
    mov     r0, r9
    lsls    r1, r0, #4
    adds    r5, r6, r1              @ the channel's counts
    ldr     r3, [r5, #0]
    lsls    r3, r3, #29
    asrs    r3, r3, #29             @ the first count
    movs    r2, #0
    ldr     r1, [r4, #64]
    str     r1, [r4, #84]
    ldr     r1, [r4, #84]
    str     r1, [r4, #72]
    cmp     r2, r3
    bge     .Lin1_done
    at      0x0800a2d2
.Lin1:
    lsls    r1, r2, #1
    ldrsh   r0, [r7, r1]
    mov     r12, r0
    adds    r1, r1, r4
    ldrh    r0, [r1, #0]
    add     r0, r12
    strh    r0, [r1, #0]
    adds    r2, #1
    cmp     r2, r3
    blt     .Lin1
    at      0x0800a2e6
.Lin1_done:

@ inner loop 2: while below the second byte (at most 255), the first buffer's
@ signed halfwords, halved and plus the value carried in r12, go into the
@ third buffer
    movs    r2, #0
    ldrsh   r1, [r4, r2]
    ldrsh   r1, [r4, r2]
    ldrsh   r1, [r4, r2]            @ the table's first halfword, carried
    mov     r12, r1                 @ in r12
    b       .Lin2_test
    .hword  0x0000                  @ alignment
    at      0x0800a2f4
    .word   0x02016200              @ the channel table
    .word   0x02015c00              @ the first buffer
    .word   0x02015080              @ the counts
    .word   0x08002000              @ the second source (cartridge data)
    .word   0x02015d00              @ the second buffer
    .word   0x02015090              @ the channel bytes
    at      0x0800a30c
.Lin2:
    ldr_lit r0, 0x0800a580          @ the third buffer
    lsls    r1, r2, #1
    ldrsh   r3, [r7, r1]
    asrs    r3, r3, #1
    add     r3, r12                 @ plus the value carried in r12
    adds    r1, r1, r0
    strh    r3, [r1, #0]
    adds    r2, #1
    at      0x0800a31c
.Lin2_test:
    ldrb    r0, [r5, #4]            @ the second count
    cmp     r2, r0
    blt     .Lin2

@ inner loop 3: the third count (at most 3) halfwords of the third buffer, as a
@ running total (r12), into the table's halfwords 16 on
    ldr     r3, [r5, #8]
    lsls    r3, r3, #29
    asrs    r3, r3, #29
    movs    r2, #0
    movs    r1, #4                  @ the running total starts at the table's
    ldrsh   r1, [r4, r1]            @ halfword 2, masked by its halfword 24
    movs    r0, #48
    ldrsh   r0, [r4, r0]
    ands    r1, r0
    ldrsh   r0, [r4, r2]            @ and by its halfword 0
    ands    r1, r0
    ldrsh   r0, [r4, r2]
    ldrsh   r0, [r4, r2]
    ldrsh   r0, [r4, r2]
    cmp     r2, r3
    bge     .Lin3_done
    mov     r12, r1
    at      0x0800a344
.Lin3:
    ldr_lit r0, 0x0800a580          @ the third buffer
    lsls    r1, r2, #1
    ldrsh   r0, [r0, r1]
    add     r0, r12                 @ a running total (r12)
    mov     r12, r0
    adds    r1, r1, r4
    strh    r0, [r1, #32]
    ldrsh   r0, [r4, r2]
    adds    r2, #1
    cmp     r2, r3
    blt     .Lin3
    at      0x0800a35a
.Lin3_done:

@ inner loop 4: the fourth count (at most 3) signed halfwords doubled
    ldr     r3, [r5, #12]
    lsls    r3, r3, #29
    asrs    r3, r3, #29
    movs    r2, #0
    cmp     r2, r3
    bge     .Lin4_done
    at      0x0800a366
.Lin4:
    lsls    r1, r2, #1
    ldrsh   r0, [r7, r1]
    lsls    r0, r0, #1
    adds    r1, r1, r7
    strh    r0, [r1, #0]
    ldrsh   r0, [r4, r2]
    adds    r2, #1
    cmp     r2, r3
    blt     .Lin4
    at      0x0800a378
.Lin4_done:

@ the next pass, four in all
    movs    r0, #1
    add     r9, r0
    mov     r0, r9
    movs    r1, #12                 @ the table's halfwords 6 and 8 for the mask
    movs    r2, #16
    ldrsh   r1, [r4, r1]
    ldrsh   r2, [r4, r2]
    cmp     r0, #3
    ble     .Louter

@ the first buffer copied back into the channel table, and the table into
@ the buffer, 56 words each
    ands    r3, r1                  @ the mask: the last count, the two halfwords
    ands    r3, r2
    adds    r0, r4, #0
    adds    r1, r7, #0
    movs    r2, #55
    at      0x0800a394
.Lcopy3_pass:
    ldmia   r1!, {r5}
    stmia   r0!, {r5}
    subs    r2, #1
    cmp     r2, #0
    bge     .Lcopy3_pass
    adds    r0, r7, #0
    adds    r1, r4, #0
    movs    r2, #55
    ands    r3, r5                  @ and the last word copied, and the
    ands    r3, r2                  @ copy count (55)
    at      0x0800a3a8
.Lcopy4_pass:
    ldmia   r1!, {r5}
    stmia   r0!, {r5}
    subs    r2, #1
    cmp     r2, #0
    bge     .Lcopy4_pass

@ the state: the frame count at most 200, the pause and the hold clear; the
@ mask takes the table's halfword 100 (at the bound 200 as offset), and its
@ low four bits are kept
    ldr_lit r0, 0x0800a584          @ the frame count
    ldr     r0, [r0, #0]
    movs    r1, #200
    ldrsh   r2, [r4, r1]
    ands    r3, r2
    cmp     r0, r1
    at      0x0800a3be
    bls     .Lst1
    b       .Ldone
    at      0x0800a3c2
.Lst1:
    ldr_lit r0, 0x0800a588          @ the pause
    ldrh    r0, [r0, #0]
    movs    r2, #15                 @ the low four bits
    cmp     r0, #0
    beq     .Lst2
    b       .Ldone
    at      0x0800a3ce
.Lst2:
    ldr_lit r0, 0x0800a58c          @ the hold
    ldrh    r0, [r0, #0]
    ands    r3, r2
    cmp     r0, #0
    beq     .Lst3
    b       .Ldone
    at      0x0800a3da
.Lst3:

@ a clear "drawn" halfword: the channel record is drawn through fn_08016078_1
    ldr_lit r0, 0x0800a590          @ the drawn halfword
    ldrh    r1, [r0, #0]
    cmp     r1, #0
    beq     .Ldraw
    b       .Llast
    at      0x0800a3e4
.Ldraw:
    ldr_lit r1, 0x0800a594          @ the draw value
    strh    r1, [r0, #0]
    ldr_lit r2, 0x0800a598          @ the record
    strh    r3, [r2, #32]           @ the last mask of the state tests
    movs    r3, #54                 @ the draw's defaults: size, layer
    strh    r3, [r2, #42]
    movs    r3, #16
    ldr_lit r0, 0x0800a59c          @ the record to draw
    strh    r3, [r2, #36]
    movs    r3, #3
    strh    r3, [r2, #46]
    movs    r3, #96                 @ and 96 in the record's halfword 1
    strh    r3, [r2, #2]
    at      0x0800a3fe
    bl      0x08016078

@ after the draw: r4, r5 and r6 are as before. The far mark plus the far
@ flag is noted beside the flag; a set flag skips the distance
    ldr_lit r1, 0x0800a5a0          @ the far flag
    ldrh    r0, [r1, #0]
    ldr_lit r2, 0x0800a5a4          @ the far mark
    adds    r2, r2, r0
    strh    r2, [r1, #2]
    cmp     r0, #0
    beq     .Lnear
    b       .Llast
    at      0x0800a412
.Lnear:

@ the distance from fn_0800d490_1, unless the skip halfword is set; when
@ skipped it is the base word plus r4, r5, 91 and 128
    ldr_lit r0, 0x0800a5a8          @ the skip halfword
    ldrh    r3, [r0, #0]
    ldr_lit r1, 0x0800a584          @ the base word
    ldr     r1, [r1, #0]
    adds    r1, r1, r4
    adds    r1, r1, r5
    adds    r1, #91
    adds    r1, #128
    adds    r0, r1, #0              @ the distance when skipped
    movs    r2, #165
    movs    r2, #166
    movs    r2, #202
    movs    r2, #210
    movs    r2, #239
    cmp     r3, #0
    at      0x0800a430
    bne     .Lnodist
    bl      0x0800d490
    at      0x0800a436
.Lnodist:
    cmp     r0, #0
    bne     .Ldist
    ldr_lit r1, 0x0800a5ac          @ the no-distance value, masked by the
    ands    r1, r6                  @ channel bytes' address (r6), plus that
    adds    r1, r1, r6              @ address, masked again: 0x90, the
    ands    r1, r6                  @ distance
    adds    r0, r1, #0
    at      0x0800a444
.Ldist:

@ five checks of the distance (r0), each two tests and two stores: a
@ check halfword set, then the check's code in the results word. The
@ first takes its compare value, offset and stored value from r6 (the first
@ offset word), r4 (36) and r1 (the third offset word); the other four load
@ them as immediates
    ldr_lit r4, 0x0800a5a8          @ the skip halfword
    ldr_lit r5, 0x0800a598          @ the record
    ldr_lit r2, 0x0800a584          @ the offsets
    ldrh    r6, [r2, #0]
    ldrh    r7, [r2, #2]
    ldrh    r1, [r2, #4]
    movs    r4, #20                 @ check 1's offset, 36
    adds    r4, #16
    cmp     r0, #3
    bne     .Lne1
    adds    r0, #1
.Lne1:
    cmp     r0, #60
    bge     .Lge2
    adds    r0, #2
.Lge2:
    cmp     r0, #200
    ble     .Lle4
    movs    r0, #200
.Lle4:
    at      0x0800a466
.Lb1:

@ check 1: the distance equal to the first offset word, the halfword 36 past
@ the first check's base clear: the third offset word into check halfword 0,
@ the code 16
    ldr_lit r3, 0x0800a5b0          @ the first check's base
    cmp     r0, r6
    bne     .Lb2
    adds    r3, r3, r4
    ldrh    r2, [r3, #0]
    cmp     r2, #0
    bne     .Lb2
    ldr_lit r2, 0x0800a584          @ the check halfwords
    strh    r1, [r2, #0]
    movs    r1, #186
    movs    r2, #0                  @ the check's code, 16, built up
    adds    r2, #1
    adds    r2, #1
    adds    r2, #2
    adds    r2, #4
    movs    r1, #131
    adds    r2, #8
    ldr_lit r3, 0x0800a594          @ the results word
    str     r2, [r3, #0]
    at      0x0800a48c
.Lb2:

@ check 2: the distance 10 with check halfword 1 clear
    movs    r3, #10
    cmp     r0, r3
    bne     .Lb3
    movs    r4, #2                  @ the check halfword's offset
    movs    r3, #75
    ldr_lit r6, 0x0800a584          @ the check halfwords
    adds    r3, r6, r4
    ldrh    r2, [r3, #0]
    cmp     r2, #0
    bne     .Lb3
    movs    r2, #186                @ the mark into the check halfword
    strh    r2, [r3, #0]
    movs    r3, #112
    movs    r3, #223
    movs    r3, #4
    movs    r3, #75
    movs    r2, #32                 @ the code of checks 2 to 5
    ldr_lit r3, 0x0800a594          @ the results word
    str     r2, [r3, #0]
    at      0x0800a4b2
.Lb3:

@ check 3: the distance 20 with check halfword 2 clear
    movs    r3, #20
    cmp     r0, r3
    bne     .Lb4
    movs    r7, #4                  @ the check halfword's offset
    movs    r3, #75
    ldr_lit r1, 0x0800a584          @ the check halfwords
    adds    r3, r1, r7
    ldrh    r2, [r3, #0]
    cmp     r2, #0
    bne     .Lb4
    movs    r2, #186                @ the mark into the check halfword
    strh    r2, [r3, #0]
    movs    r3, #112
    movs    r3, #223
    movs    r3, #4
    movs    r3, #75
    movs    r2, #32                 @ the code of checks 2 to 5
    ldr_lit r3, 0x0800a594          @ the results word
    str     r2, [r3, #0]
    at      0x0800a4d8
.Lb4:

@ check 4: the distance 30 with check halfword 3 clear
    movs    r3, #30
    cmp     r0, r3
    bne     .Lb5
    movs    r4, #6                  @ the check halfword's offset
    movs    r3, #75
    ldr_lit r6, 0x0800a584          @ the check halfwords
    adds    r3, r6, r4
    ldrh    r2, [r3, #0]
    cmp     r2, #0
    bne     .Lb5
    movs    r2, #186                @ the mark into the check halfword
    strh    r2, [r3, #0]
    movs    r3, #112
    movs    r3, #223
    movs    r3, #4
    movs    r3, #75
    movs    r2, #32                 @ the code of checks 2 to 5
    ldr_lit r3, 0x0800a594          @ the results word
    str     r2, [r3, #0]
    at      0x0800a4fe
.Lb5:

@ check 5: the distance 40 with check halfword 4 clear
    movs    r3, #40
    cmp     r0, r3
    bne     .Lafter
    movs    r7, #8                  @ the check halfword's offset
    movs    r3, #75
    ldr_lit r1, 0x0800a584          @ the check halfwords
    adds    r3, r1, r7
    ldrh    r2, [r3, #0]
    cmp     r2, #0
    bne     .Lafter
    movs    r2, #186                @ the mark into the check halfword
    strh    r2, [r3, #0]
    movs    r3, #112
    movs    r3, #223
    movs    r3, #4
    movs    r3, #75
    movs    r2, #32                 @ the code of checks 2 to 5
    ldr_lit r3, 0x0800a594          @ the results word
    str     r2, [r3, #0]
    at      0x0800a524
.Lafter:

@ the tally: a step and 500 added to the tally word; marks (217, and the
@ mark word into the record's halfword 20) noted
    ldr_lit r1, 0x0800a5b4          @ the tally
    ldr_lit r2, 0x0800a5b8          @ a step
    ldr     r3, [r1, #0]
    adds    r3, r3, r2
    movs    r2, #180
    adds    r2, #50
    adds    r2, #57
    adds    r2, #64
    adds    r2, #71
    adds    r2, #78
    adds    r3, r3, r2
    str     r3, [r1, #0]
    movs    r3, #217
    ldr_lit r1, 0x0800a5a0          @ the far flag
    strh    r3, [r1, #4]
    ldr_lit r2, 0x0800a5bc          @ a mark
    strh    r2, [r5, #40]
    movs    r3, #35
    movs    r3, #72
    at      0x0800a54a
.Llast:

@ a last test: a clear "done" halfword is marked (491), and so is the
@ record's halfword 0; the halfword 6 past the far flag gets 99 and the one
@ 8 past the hold 1; then the record is drawn
    ldr_lit r0, 0x0800a5c0          @ the done halfword
    ldrh    r1, [r0, #0]
    cmp     r1, #0
    bne     .Ldone
    movs    r1, #109
    ldr_lit r2, 0x0800a5a0          @ the far flag
    adds    r1, #85
    ldr_lit r3, 0x0800a598          @ the record
    adds    r1, #92
    adds    r1, #205
    strh    r1, [r0, #0]
    ldr_lit r0, 0x0800a59c          @ the record to draw
    strh    r1, [r3, #0]
    movs    r1, #99
    ldr_lit r3, 0x0800a58c          @ the hold
    strh    r1, [r2, #6]
    movs    r1, #1
    strh    r1, [r3, #8]
    bl      0x08016078

@ restore r8-r10 and r4-r7 and return
    at      0x0800a572
.Ldone:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x0800a580
    .word   0x02015e00              @ the third buffer
    .word   0x020150a0              @ the frame count, offsets, check halfwords
    .word   0x02015010              @ the pause
    .word   0x02015014              @ the hold
    .word   0x02015016              @ the drawn halfword
    .word   0x02015018              @ the results word (and the draw value)
    .word   0x020150b0              @ the record
    .word   0x020150d0              @ the record to draw
    .word   0x02015020              @ the far flag
    .word   0x00005a5a              @ the far mark
    .word   0x02015028              @ the skip halfword
    .word   0x0201502c              @ the no-distance value
    .word   0x020150e0              @ the first check's base
    .word   0x02015030              @ the tally
    .word   0x00000007              @ a step
    .word   0x0000006b              @ a mark
    .word   0x02015034              @ the done halfword
    ends_at 0x0800a5c4
