@ Places a marker against a range in its record (0x02019900) and steps the
@ record's two counters by what it finds. r0 is the mode (0-3), its one
@ argument.
@
@ Record words: +0 the marker, +4 the range's low end, +8 and +12 the two
@ counters, +20 the marker's distance to the range, +72 the value in steps
@ of 16, +92 the limit; bytes +24 (the base count), +25 (the span), +26 and
@ +27 (the offsets of modes 0 and 3).
@
@ Set-up: the limit (base count + 3), the value ((the span + 256) >> 4,
@ as a halfword), the high end (the span). Four blocks, one per mode, set the
@ marker, the low end, the high end or counter +12; mode 0 goes on with
@ mode 2's block. Then two like stretches: 0x08014614 places a marker
@ (first the record's, then the pool's) against a range (the record's,
@ then counter +12 up to counter +8), the code it returns is doubled and,
@ above the threshold, raised by 32; the counter drops by the code times 4
@ (first) or 8 (second), kept as a halfword. Push {r4-r7, lr}, return by
@ pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800ed28_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800ed28
    push {r4-r7, lr}
    at      0x0800ed2a
    adds r3, r0, #0                 @ the mode
    at      0x0800ed2c
    ldr_lit r4, 0x0800edd0          @ the record
    at      0x0800ed2e
    ldr_lit r5, 0x0800edd4          @ the step
    at      0x0800ed30
    ldr_lit r6, 0x0800edd8          @ the halfword mask
    at      0x0800ed32
    ldr_lit r7, 0x0800eddc          @ the limit's extra
    ldrb r0, [r4, #24]              @ the base count
    ldrb r2, [r4, #25]              @ the span: the high end unless a block sets it
    adds r0, r0, r7
    str r0, [r4, #92]               @ the limit
    at      0x0800ed3c
    ldr_lit r0, 0x0800ede0
    adds r1, r2, r0                 @ the value: the span, 256 up
    asrs r1, r1, #4                 @ in steps of 16
    ands r1, r6
    at      0x0800ed44
    str r1, [r4, #72]

    @ four blocks, one for each mode 0 to 3; mode 0 goes on with mode 2's
    at      0x0800ed46
    cmp r3, #0
    at      0x0800ed48
    bne 0x0800ed56
    ldrb r0, [r4, #26]
    adds r0, r0, r1
    str r0, [r4, #0]                @ the marker: mode 0's offset and the value
    movs r0, #100
    str r0, [r4, #4]                @ the low end
    movs r3, #2
    at      0x0800ed56
    cmp r3, #1
    at      0x0800ed58
    bne 0x0800ed66
    movs r0, #127
    str r0, [r4, #4]                @ the low end
    movs r0, #64
    adds r0, r0, r1
    str r0, [r4, #0]                @ the marker: the value and 64
    movs r2, #255                   @ the high end
    at      0x0800ed66
    cmp r3, #2
    at      0x0800ed68
    bne 0x0800ed74
    ldr_lit r0, 0x0800ede4
    adds r2, r2, r0                 @ the high end 0x200 up
    movs r0, #141
    adds r0, r0, r5
    str r0, [r4, #12]               @ counter +12 starts at 141 and the step
    at      0x0800ed74
    cmp r3, #3
    at      0x0800ed76
    bne 0x0800ed84
    ldrb r0, [r4, #27]
    movs r2, #237
    adds r2, r2, r0                 @ the high end: 237 and mode 3's offset
    movs r0, #106
    adds r0, r0, r1
    str r0, [r4, #12]               @ counter +12 starts at the value and 106

    @ first stretch: the marker against the record's range
    at      0x0800ed84
    ldr_lit r7, 0x0800edec          @ the threshold, kept for the second stretch
    at      0x0800ed86
    ldr r0, [r4, #0]
    at      0x0800ed88
    ldr r1, [r4, #4]
    at      0x0800ed8a
    ands r0, r6
    at      0x0800ed8c
    ands r1, r6
    at      0x0800ed8e
    bl 0x08014614
    at      0x0800ed92
    lsls r0, r0, #1                 @ the code, doubled
    at      0x0800ed94
    str r1, [r4, #20]               @ the distance
    at      0x0800ed96
    cmp r0, r7
    at      0x0800ed98
    ble 0x0800ed9e
    at      0x0800ed9a
    ldr_lit r1, 0x0800edf0
    at      0x0800ed9c
    adds r0, r0, r1
    at      0x0800ed9e
    lsls r1, r0, #2
    at      0x0800eda0
    ldr r2, [r4, #8]
    at      0x0800eda2
    subs r2, r2, r1
    at      0x0800eda4
    ands r2, r6
    at      0x0800eda6
    str r2, [r4, #8]                @ counter +8, and the second range's high end

    @ second stretch, like the first: the pool's marker against counter +12 up to counter +8
    at      0x0800eda8
    ldr_lit r0, 0x0800ede8
    at      0x0800edaa
    ldr r1, [r4, #12]
    at      0x0800edac
    ands r0, r6
    at      0x0800edae
    ands r1, r6
    at      0x0800edb0
    bl 0x08014614
    at      0x0800edb4
    adds r0, r0, r0                 @ the code, doubled
    at      0x0800edb6
    cmp r0, r7
    at      0x0800edb8
    ble 0x0800edbe
    at      0x0800edba
    ldr_lit r1, 0x0800edf0
    at      0x0800edbc
    adds r0, r0, r1
    at      0x0800edbe
    lsls r1, r0, #3
    at      0x0800edc0
    ldr r2, [r4, #12]
    at      0x0800edc2
    subs r2, r2, r1
    at      0x0800edc4
    ands r2, r6
    at      0x0800edc6
    str r2, [r4, #12]
    at      0x0800edc8
    pop {r4-r7}
    at      0x0800edca
    pop {r0}
    at      0x0800edcc
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800edd0
    .word   0x02019900
    at      0x0800edd4
    .word   0x00000010
    at      0x0800edd8
    .word   0x0000ffff
    at      0x0800eddc
    .word   0x00000003
    at      0x0800ede0
    .word   0x00000100
    at      0x0800ede4
    .word   0x00000200
    at      0x0800ede8
    .word   0x00010040              @ the second marker, 64 as a halfword
    at      0x0800edec
    .word   0x00000008              @ the threshold of the doubled code
    at      0x0800edf0
    .word   0x00000020

    ends_at 0x0800edf4
