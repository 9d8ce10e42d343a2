@ A countdown halfword that is not zero counts down by one; reaching zero now
@ lets the mode halfword (0, 1 or 2) pick one of three arms: 0 and 1 compare
@ two words by their low seven bits and draw a value (the low seven bits of
@ the signed halfword at its address; the shared tail draws the whole
@ halfword and notes those bits in the draw record) through fn_0801604c_1, 2
@ asks fn_0800d1b8_1 and, after its answer, draws through fn_08016078_1 and
@ fn_0801604c_1 and, on a yes, copies five bytes (masked) in reverse order.
@ Otherwise, for mode 0, four guard tests (bits 0-7 of the first guard word,
@ bits 0-6 of the lock and of the second word) and a pass over four entries
@ (each value with its bias, its limit and distance, checked against the
@ positions record and drawn through fn_08016078_1); then the stage halfword
@ (0, 1, 2) runs two twin blocks (the y into the first entry, the marker one
@ on, a draw at the y limit) and a set of tests and stores; five blocks store
@ halfwords by range and bit tests; and while the pause halfword is 0 five
@ byte fields count down (any of them reaching 0 ends the routine). Uses
@ r0-r7 only.

    .include "replica.inc"
    routine fn_080098dc_1
    .balign 4                       @ the section is word aligned (literal loads)
    push    {r4-r7, lr}

@ the countdown halfword (r4): not zero, it counts down, and reaching zero now
@ the mode halfword (r3) picks an arm; at zero the arms are skipped
    ldr_lit r4, 0x08009910          @ the countdown
    ldrh    r0, [r4, #0]
    movs    r7, #0x7f               @ r7: the mask of the arms' values, the lock, a guard
    movs    r6, #0xff               @ r6: the mask of the first guard word
    movs    r1, #0xff               @ r1: the mask of the count's low byte
    ldr_lit r3, 0x08009914          @ the mode
    cmp     r0, #0
    bne     .Lcount
    b       .Lsection2
    at      0x080098f0
.Lcount:
    subs    r0, #1
    strh    r0, [r4, #0]
    ands    r1, r0                  @ r1: the new count's low seven bits, 0 when
    ands    r1, r7                  @ the arms run: the mode's offset
    cmp     r0, #0
    beq     .Larms
    b       .Lsection2
    at      0x080098fe
.Larms:
    movs    r0, #0
    ldrsh   r0, [r3, r1]            @ the mode
    cmp     r0, #1
    beq     .Larm1
    strh    r0, [r4, #2]            @ noted
    bgt     .Labove1
    cmp     r0, #0
    beq     .Larm0
    b       .Lsection2
    at      0x08009910
    .word   0x02014b00              @ the countdown halfword
    .word   0x02014b04              @ the mode halfword
    at      0x08009918
.Labove1:
    cmp     r0, #2
    beq     .Larm2
    b       .Lsection2
    at      0x0800991e
.Larm0:

@ mode 0: the larger of two words picks the value for fn_0801604c_1
    ldr_lit r0, 0x08009934          @ first word
    ldr_lit r1, 0x08009938          @ second word
    ldrh    r0, [r0, #0]
    ldrh    r1, [r1, #0]
    ands    r0, r7                  @ compared by their low seven bits
    ands    r1, r7
    cmp     r0, r1
    ble     .Larm0b
    ldr_lit r0, 0x0800993c          @ value A
    movs    r1, #1
    b       .Ldraw
    at      0x08009934
    .word   0x02014b08              @ mode 0: first word
    .word   0x02014b0c              @ mode 0: second word
    .word   0x02014b80              @ value A
    at      0x08009940
.Larm0b:
    ldr_lit r0, 0x08009948          @ value B
    movs    r1, #2
    b       .Ldraw
    .hword  0x0000                  @ alignment
    at      0x08009948
    .word   0x02014b84              @ value B
    at      0x0800994c
.Larm1:

@ mode 1: two words and a flag byte pick the value
    ldr_lit r5, 0x0800996c          @ first word
    ldr_lit r6, 0x08009970          @ second word
    ldr     r0, [r5, #0]
    ldr     r1, [r6, #0]
    ands    r0, r7                  @ compared by their low seven bits
    ands    r1, r7
    cmp     r0, r1
    ble     .Larm1c
    ldr_lit r5, 0x08009974          @ the flag byte
    ldr     r5, [r5, #0]            @ r5: the flag, kept for the record
    cmp     r5, #0
    bne     .Larm1b
    ldr_lit r0, 0x08009978          @ value C
    movs    r1, #3
    b       .Larm1draw
    .hword  0x0000                  @ alignment
    at      0x0800996c
    .word   0x02014b10              @ mode 1: first word
    .word   0x02014b14              @ mode 1: second word
    .word   0x02014b18              @ mode 1: flag byte
    .word   0x02014b88              @ value C
    at      0x0800997c
.Larm1b:
    ldr_lit r0, 0x08009998          @ value D
    movs    r1, #4
    at      0x08009980
.Larm1draw:
    movs    r3, #0
    ldrsh   r0, [r0, r3]            @ the value at its address, low seven bits
    ands    r0, r7
    bl      0x0801604c

@ and the record of the draw
    ldr_lit r1, 0x0800999c          @ the draw record
    ldrh    r0, [r1, #0]
    adds    r0, #1
    strh    r0, [r1, #0]
    strh    r5, [r1, #2]            @ and the flag
    b       .Ldone
    .hword  0x0000                  @ alignment
    at      0x08009998
    .word   0x02014b8c              @ value D
    .word   0x02014b20              @ the draw record
    at      0x080099a0
.Larm1c:
    ldr_lit r0, 0x080099b4          @ value E
    movs    r1, #5
    at      0x080099a4
.Ldraw:

@ draw the value at the value's address; its low seven bits (r7, which the
@ call keeps) go into the draw record
    movs    r3, #0
    ldrsh   r0, [r0, r3]
    ands    r7, r0
    bl      0x0801604c
    ldr_lit r1, 0x080099b8          @ the draw record
    strh    r7, [r1, #2]
    b       .Ldone
    at      0x080099b4
    .word   0x02014b90              @ value E
    .word   0x02014b20              @ the draw record
    at      0x080099bc
.Larm2:

@ mode 2: ask fn_0800d1b8_1
    bl      0x0800d1b8
    cmp     r0, #0
    bne     .Lyes
    ldr_lit r0, 0x080099dc          @ value F
    movs    r3, #0
    ldrsh   r0, [r0, r3]            @ the value at its address, low seven bits
    ands    r0, r7
    bl      0x08016078
    movs    r0, #6
    movs    r1, #6
    bl      0x0801604c
    b       .Ldone
    .hword  0x0000                  @ alignment
    at      0x080099dc
    .word   0x02014b94              @ value F
    at      0x080099e0
.Lyes:

@ a yes: draw, then copy five bytes (masked) from the source to the target
    ldr_lit r0, 0x08009a18          @ value G
    movs    r3, #0
    ldrsh   r0, [r0, r3]            @ the value at its address, low seven bits
    ands    r0, r7
    bl      0x08016078
    movs    r0, #7
    movs    r1, #7
    bl      0x0801604c
    movs    r4, #0
    ldr_lit r5, 0x08009a1c          @ the source bytes
    ldr_lit r6, 0x08009a20          @ the target bytes
    ldr_lit r7, 0x08009a24          @ the mask
    at      0x080099fc
.Lcopy:
    adds    r0, r5, r4
    ldrb    r0, [r0, #0]
    ands    r0, r7
    movs    r2, #4
    subs    r2, r2, r4              @ into byte 4 - i: the five bytes reversed
    adds    r1, r6, r2
    adds    r3, r0, #0
    strb    r3, [r1, #0]
    movs    r2, #0
    adds    r4, #1
    cmp     r4, #4
    ble     .Lcopy
    b       .Ldone
    .hword  0x0000                  @ alignment
    at      0x08009a18
    .word   0x02014b98              @ value G
    .word   0x02014b28              @ the source bytes
    .word   0x02014b30              @ the target bytes
    .word   0x0000007f              @ the mask
    at      0x08009a28
.Lsection2:

@ no arm: mode 0 goes through the guards and the entries, the others to the stages
    movs    r0, #0
    ldrsh   r0, [r3, r0]
    cmp     r0, #0
    beq     .Lguards
    b       .Lstage2
    at      0x08009a32
.Lguards:

@ four guards: bits 0-7 of the first word, 0-6 of the lock and of the second
@ word clear, the position at most 100
    ldr_lit r5, 0x08009be4          @ the guard bytes
    ldr     r0, [r5, #0]
    ands    r0, r6                  @ guard bits 0-7 count
    cmp     r0, #0
    bne     .Lstage1
    ldr_lit r6, 0x08009be8          @ the positions
    movs    r1, #0
    ldrsh   r1, [r6, r1]
    cmp     r1, #100
    bgt     .Lstage1
    ldr_lit r2, 0x08009bec          @ the lock
    ldrh    r2, [r2, #0]
    ands    r2, r7                  @ lock bits 0-6
    cmp     r2, #0
    bne     .Lstage1
    ldr     r0, [r5, #4]
    ands    r0, r7
    cmp     r0, #0
    bne     .Lstage1

@ entries 4 to 7 of the table (r7): value and limit, signed halfwords, and
@ beside them, 32 bytes on (r5), the value's bias and the entry's distance
    movs    r4, #4
    movs    r5, #0x20
    ldr_lit r7, 0x08009bf0          @ the entries
    adds    r5, r5, r7              @ r5: the biases and distances
    movs    r3, #0
    at      0x08009a62
.Lentry:
    lsls    r0, r4, #2
    ldrsh   r1, [r7, r0]            @ the value
    ldrsh   r3, [r5, r0]            @ its bias
    adds    r1, r1, r3
    movs    r3, #0x3f
    cmp     r1, #0
    beq     .Lcont                  @ empty
    adds    r0, #2
    ldrsh   r2, [r7, r0]            @ the limit, six bits
    ands    r2, r3
    ldrsh   r0, [r5, r0]            @ the distance
    cmp     r1, r2
    blt     .Lcont                  @ below its limit
    movs    r3, #200
    cmp     r0, r3
    bgt     .Lcont                  @ too far

@ against the positions: below x less the scroll (+6); and the depth (+0x3c)
@ more than 8
    movs    r3, #2
    ldrsh   r3, [r6, r3]            @ x
    movs    r0, #6
    ldrsh   r0, [r6, r0]            @ the scroll
    subs    r3, r3, r0
    movs    r0, #0x3c
    ldrsh   r0, [r6, r0]            @ the depth
    movs    r2, #0
    cmp     r1, r3
    bge     .Lcont
    movs    r2, #0
    cmp     r0, #8
    ble     .Lcont

@ y, its limit and the flag bits the entry's index names (bit 2, and bits 0
@ and 1 by the index) decide whether it is drawn
    ldr_lit r2, 0x08009be8          @ the positions
    movs    r3, #4
    ldrsh   r3, [r2, r3]            @ y
    ldr_lit r2, 0x08009bf4          @ the y limit
    movs    r0, #0
    ldr_lit r0, 0x08009bf8          @ the flags
    ldrh    r0, [r0, #0]
    ldrh    r2, [r2, #0]
    ands    r0, r4
    cmp     r0, #0
    bne     .Lfar
    ldr_lit r0, 0x08009bfc          @ the near limit
    ldrh    r0, [r0, #0]
    movs    r2, #10
    ldrsh   r2, [r6, r2]            @ the y limit and y again, from the positions
    movs    r3, #4
    ldrsh   r3, [r6, r3]
    cmp     r0, r3
    bne     .Lnear
    at      0x08009ac2
.Lfar:
    cmp     r2, r3
    bne     .Lcont
    ldr_lit r0, 0x08009bfc          @ the near limit
    ldrh    r0, [r0, #0]
    lsls    r1, r1, #1
    adds    r1, r1, r0              @ the value doubled plus the near limit
    cmp     r0, #0
    beq     .Lcont
    at      0x08009ad2
.Lnear:

@ draw the entry at four times the y plus eight times the value, from H
    lsls    r3, r3, #2
    lsls    r1, r1, #3
    adds    r1, r1, r3
    movs    r2, #0
    ldr_lit r0, 0x08009c00          @ value H
    adds    r0, r0, r1
    movs    r2, #0
    movs    r2, #0
    bl      0x08016078
    at      0x08009ae6
.Lcont:
    adds    r4, #1
    cmp     r4, #7
    ble     .Lentry
    at      0x08009aec
.Lstage1:

@ stage 0
    ldr_lit r6, 0x08009c04          @ the stage
    movs    r1, #0
    ldrsh   r0, [r6, r1]
    cmp     r0, #0
    bne     .Lstage2

@ the stage's block: position, lock, level byte 3 and a clear value H, then
@ the y into the first entry, the marker one on and a draw at the y limit
    at      0x08009af6
    ldr_lit r5, 0x08009be8          @ the positions
    movs    r1, #2
    ldrsh   r1, [r5, r1]            @ x
    movs    r3, #4
    cmp     r1, #0
    beq     .Lstage2
    ldr_lit r2, 0x08009bec          @ the lock
    ldrh    r2, [r2, #0]
    ldrsh   r3, [r5, r3]            @ y
    cmp     r2, #0
    bne     .Lstage2
    ldr_lit r2, 0x08009c08          @ the level byte
    ldr     r2, [r2, #0]
    movs    r4, #8
    cmp     r2, #3
    bne     .Lstage2
    ldr_lit r0, 0x08009c00          @ value H
    ldrh    r2, [r0, #0]
    cmp     r2, #0
    bne     .Lstage2
    movs    r2, #10
    ldrsh   r2, [r5, r2]            @ the y limit,
    adds    r6, r2, #0              @ kept in r6 for the draw
    ldr_lit r1, 0x08009c0c          @ the marker
    ldr_lit r2, 0x08009bf0          @ the entries
    ldrh    r4, [r1, #0]
    strh    r3, [r2, #0]            @ the y into the first entry
    adds    r4, #1
    strh    r4, [r1, #0]            @ the marker one on
    movs    r2, #12
    ldrsh   r2, [r5, r2]
    movs    r1, #14
    ldrsh   r1, [r5, r1]
    movs    r4, #16
    adds    r0, r6, #0              @ drawn at the y limit
    bl      0x08016078
    at      0x08009b40
.Lstage2:

@ stage 1
    ldr_lit r6, 0x08009c04          @ the stage
    ldrh    r0, [r6, #0]
    cmp     r0, #1
    bne     .Lstage3

@ the stage's block: position, lock, level byte 3 and a clear value H, then
@ the y into the first entry, the marker one on and a draw at the y limit
    at      0x08009b48
    ldr_lit r5, 0x08009be8          @ the positions
    movs    r1, #2
    ldrsh   r1, [r5, r1]            @ x
    movs    r3, #4
    cmp     r1, #0
    beq     .Lstage3
    ldr_lit r2, 0x08009bec          @ the lock
    ldrh    r2, [r2, #0]
    ldrsh   r3, [r5, r3]            @ y
    cmp     r2, #0
    bne     .Lstage3
    ldr_lit r2, 0x08009c08          @ the level byte
    ldr     r2, [r2, #0]
    movs    r4, #8
    cmp     r2, #3
    bne     .Lstage3
    ldr_lit r0, 0x08009c00          @ value H
    ldrh    r2, [r0, #0]
    cmp     r2, #0
    bne     .Lstage3
    movs    r2, #10
    ldrsh   r2, [r5, r2]            @ the y limit,
    adds    r6, r2, #0              @ kept in r6 for the draw
    ldr_lit r1, 0x08009c0c          @ the marker
    ldr_lit r2, 0x08009bf0          @ the entries
    ldrh    r4, [r1, #0]
    strh    r3, [r2, #0]            @ the y into the first entry
    adds    r4, #1
    strh    r4, [r1, #0]            @ the marker one on
    movs    r2, #12
    ldrsh   r2, [r5, r2]
    movs    r1, #14
    ldrsh   r1, [r5, r1]
    movs    r4, #16
    adds    r0, r6, #0              @ drawn at the y limit
    bl      0x08016078
    at      0x08009b92
.Lstage3:

@ stage 2 with the lock clear and level 3: a value and a second one, unless
@ either is out of range, go to the entries and the third block
    ldr_lit r6, 0x08009c04          @ the stage
    ldrh    r0, [r6, #0]
    movs    r3, #211
    cmp     r0, #2
    beq     .Ls3a
    b       .Ldone
    at      0x08009b9e
.Ls3a:
    ldr_lit r2, 0x08009bec          @ the lock
    ldrh    r2, [r2, #0]
    movs    r3, #248
    cmp     r2, #0
    beq     .Ls3b
    b       .Ldone
    at      0x08009baa
.Ls3b:
    ldr_lit r2, 0x08009c08          @ the level byte
    ldr     r2, [r2, #0]
    movs    r3, #29
    cmp     r2, #3
    beq     .Ls3c
    b       .Ldone
    at      0x08009bb6
.Ls3c:
    ldr_lit r0, 0x08009c10          @ the first value
    ldrh    r0, [r0, #0]
    movs    r3, #66
    movs    r3, #103
    movs    r7, #0                  @ r7: offset 0 until a block stores
    ldr_lit r1, 0x08009c14          @ the second value
    cmp     r0, #0
    bne     .Lblocks
    ldrh    r1, [r1, #0]
    cmp     r1, #0
    beq     .Lblocks
    cmp     r1, #0x80
    bhi     .Lblocks
    lsls    r0, r0, #1              @ the first value doubled
    movs    r6, #177                @ the third block's mark
    ldr_lit r2, 0x08009bf0          @ the entries
    strh    r1, [r2, #0]
    strh    r0, [r2, #2]
    ldr_lit r3, 0x08009c18          @ the third block
    strh    r6, [r3, #0]
    movs    r3, #214
    b       .Ldone
    .hword  0x0000                  @ alignment
    at      0x08009be4
    .word   0x02014b38              @ the guard bytes
    .word   0x02014b40              @ the positions
    .word   0x02014b48              @ the lock
    .word   0x02014ba0              @ the entries
    .word   0x02014b4a              @ the y limit
    .word   0x02014b4c              @ the flags
    .word   0x02014b4e              @ the near limit
    .word   0x02014b50              @ value H
    .word   0x02014b52              @ the stage
    .word   0x02014b54              @ the level byte
    .word   0x02014b56              @ the marker
    .word   0x02014b58              @ the first value
    .word   0x02014b5a              @ the second value
    .word   0x02014be0              @ the third block
    at      0x08009c1c
.Lblocks:

@ five halfwords of the results (r2), by the stage's range and bits; a block
@ that stores leaves its number in r4, its halfword's offset in r7 and a
@ weight in r3 for the countdown's check value (r4 otherwise holds what
@ the pass left there, r7 the 0 set above)
    ldrh    r0, [r6, #0]
    ldr_lit r2, 0x08009d1c          @ the results
    lsls    r3, r0, #2
    cmp     r0, #9
    bhi     .Lb2
    adds    r3, #1
    strh    r3, [r2, #0]
    movs    r3, #251
    movs    r3, #32                 @ block 1: weight 32, offset 0
    movs    r4, #1
    movs    r7, #0
    at      0x08009c32
.Lb2:
    ldrh    r0, [r6, #0]
    ldr_lit r1, 0x08009d20          @ limit 2
    ldrh    r1, [r1, #0]
    cmp     r0, r1
    at      0x08009c3a
    bhi     .Lb3
    movs    r3, #1
    ands    r3, r0
    movs    r1, #143
    cmp     r3, #0
    at      0x08009c44
    beq     .Lb3
    adds    r3, r0, r1
    strh    r3, [r2, #2]
    movs    r3, #180                @ block 2: weight 180, offset 2
    movs    r4, #2
    movs    r7, #2
    at      0x08009c50
.Lb3:
    ldrh    r0, [r6, #0]
    ldr_lit r1, 0x08009d24          @ limit 3
    ldrh    r1, [r1, #0]
    cmp     r0, r1
    at      0x08009c58
    bhi     .Lb4
    movs    r3, #2
    ands    r3, r0
    movs    r1, #35
    cmp     r3, #0
    at      0x08009c62
    beq     .Lb4
    adds    r3, r0, r1
    adds    r1, r3, #0
    lsls    r1, r1, #2
    adds    r3, r3, r1              @ five times the stage plus 35
    strh    r3, [r2, #4]
    at      0x08009c6e
.Lb4:
    ldrh    r0, [r6, #0]
    ldr_lit r1, 0x08009d28          @ limit 4
    ldrh    r1, [r1, #0]
    cmp     r0, r1
    at      0x08009c76
    bhi     .Lb5
    movs    r3, #4
    ands    r3, r0
    lsls    r1, r1, #3
    cmp     r3, #0
    at      0x08009c80
    beq     .Lb5
    adds    r3, r0, r1
    strh    r3, [r2, #6]
    movs    r3, #64                 @ block 4: weight 64, offset 6
    movs    r4, #4
    movs    r7, #6
    at      0x08009c8c
.Lb5:
    ldr_lit r1, 0x08009d2c          @ the last limit
    ldrh    r0, [r6, #0]
    ldr_lit r2, 0x08009d1c          @ the results
    ldrh    r1, [r1, #0]
    cmp     r0, r1
    cmp     r0, r1
    at      0x08009c98
    bcc     .Lpause                 @ below the last limit
    movs    r3, #8
    ands    r3, r0
    lsls    r1, r1, #1
    cmp     r3, #0
    at      0x08009ca2
    beq     .Lpause
    subs    r3, r0, r1
    strh    r3, [r2, #8]
    movs    r3, #80                 @ block 5: weight 80, offset 8
    movs    r4, #5
    movs    r7, #8
    at      0x08009cae
.Lpause:

@ unless paused, five byte fields count down; one reaching 0 ends the routine
    ldr_lit r0, 0x08009d30          @ the pause halfword
    movs    r1, #0
    ldrsh   r0, [r0, r1]
    cmp     r0, #0
    bne     .Ldone
    ldr_lit r1, 0x08009d34          @ the byte fields
    ldrb    r0, [r1, #0]
    subs    r0, #1
    strb    r0, [r1, #0]
    lsls    r2, r4, #2              @ the check value: four times the block
    adds    r2, r2, r0              @ number plus the first count,
    cmp     r0, #0
    at      0x08009cc6
    ble     .Ldone
    movs    r0, #10
    strb    r0, [r1, #0]
    ldrb    r0, [r1, #1]
    subs    r0, #1
    strb    r0, [r1, #1]
    subs    r2, r2, r3              @ less the weight,
    cmp     r0, #0
    at      0x08009cd6
    ble     .Ldone
    movs    r0, #20
    strb    r0, [r1, #1]
    ldrb    r0, [r1, #2]
    subs    r0, #1
    strb    r0, [r1, #2]
    adds    r3, r7, #0              @ (the offset)
    cmp     r0, #0
    at      0x08009ce6
    ble     .Ldone
    movs    r0, #30
    strb    r0, [r1, #2]
    ldrb    r0, [r1, #3]
    subs    r0, #1
    strb    r0, [r1, #3]
    lsls    r2, r2, #3              @ times eight,
    cmp     r0, #0
    at      0x08009cf6
    ble     .Ldone
    movs    r0, #40
    strb    r0, [r1, #3]
    ldrb    r0, [r1, #4]
    subs    r0, #1
    strb    r0, [r1, #4]
    adds    r2, r2, r3              @ plus the offset
    cmp     r0, #0
    at      0x08009d06
    ble     .Ldone

@ all five fields reset
    movs    r0, #50
    strb    r0, [r1, #0]
    strb    r0, [r1, #1]
    strb    r0, [r1, #2]
    strb    r0, [r1, #3]
    strb    r2, [r1, #4]            @ the last one takes the countdown's check value
    at      0x08009d14
.Ldone:
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    at      0x08009d1c
    .word   0x02014bc0              @ the results
    .word   0x02014b5c              @ limit 2
    .word   0x02014b5e              @ limit 3
    .word   0x02014b60              @ limit 4
    .word   0x02014b62              @ the last limit
    .word   0x02014b64              @ the pause halfword
    .word   0x02014b68              @ the byte fields
    ends_at 0x08009d38
