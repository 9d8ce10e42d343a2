@ A walk over the eight signed halfwords of its table (this routine's area).
@ A pick made of the first argument may skip it, leaving the pool's sum.
@ Otherwise the sum starts at the word at +124 and each pass adds the entry
@ at r4 and takes it as the next limit; the walk ends when an entry rises
@ above its limit, when the sum's top bits plus the level fall below 4 (the
@ sum is then scaled by the last entry, or by the halfword at +16 on the first
@ pass) or after eight entries. Leaves 0 or 1 in r0: the sign of the sum.

    .include "replica.inc"
    routine fn_0800d1b8_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d1b8
    push {r4-r6, lr}
    at      0x0800d1ba
    movs r4, #0                     @ r4: the entry's offset, 0 to 14 by twos
    at      0x0800d1bc
    ldr_lit r6, 0x0800d1ec          @ r6: the table
    movs r1, #212                   @ r0: the first argument plus 212
    adds r0, r0, r1
    at      0x0800d1c2
    ldr_lit r5, 0x0800d1f0          @ r5: the sum when the walk is skipped
    at      0x0800d1c4
    ldr_lit r3, 0x0800d1f4          @ the pick: bits 0, 4 and 8 of that,
    ands r0, r3
    lsls r0, r0, #23                @ bit 8 as the sign
    ldr r2, [r6, #84]               @ r2: the level, twice the word at +84
    lsls r2, r2, #1
    movs r1, #70                    @ r1: the first limit, the halfword at +70
    ldrsh r1, [r6, r1]
    at      0x0800d1d2
    cmp r0, #2                      @ a pick with bit 0 or 4 set skips the walk
    at      0x0800d1d4
    bgt 0x0800d20a
    movs r0, #16                    @ r0: the first scale, the halfword at +16
    ldrsh r0, [r6, r0]
    ldr r5, [r6, #124]              @ r5: the sum, from the word at +124

    @ loop: r4 steps through the entries
    at      0x0800d1dc
    asrs r3, r5, #27                @ the sum's top five bits, signed,
    adds r3, r3, r2                 @ plus the level;
    ldr r2, [r6, #0]                @ the next level: the word at +0
    at      0x0800d1e2
    cmp r3, #4
    at      0x0800d1e4
    bge 0x0800d1f8
    muls r5, r0                     @ below 4: the sum is scaled, and the walk ends
    at      0x0800d1e8
    b 0x0800d20a
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d1ec
    .word   0x02018900
    at      0x0800d1f0
    .word   0x7ffffff0
    at      0x0800d1f4
    .word   0x00000111

    @ the rest of the pass, reached only by the GE above
    at      0x0800d1f8
    ldrsh r0, [r6, r4]              @ r0: this entry, added to the sum
    adds r5, r5, r0
    at      0x0800d1fc
    cmp r0, r1                      @ an entry above its limit ends the walk
    at      0x0800d1fe
    bgt 0x0800d20a
    ands r2, r0                     @ the level keeps the entry's bits
    ldrsh r1, [r6, r4]              @ the entry is the next limit
    at      0x0800d204
    adds r4, #2
    at      0x0800d206
    cmp r4, #14
    at      0x0800d208
    ble 0x0800d1dc

    @ result: the sign bit of the sum
    at      0x0800d20a
    lsrs r0, r5, #31
    at      0x0800d20c
    pop {r4-r6}
    at      0x0800d20e
    pop {r1}
    at      0x0800d210
    bx r1
    .hword  0x0000                     @ reached by nothing, read by nothing

    ends_at 0x0800d214
