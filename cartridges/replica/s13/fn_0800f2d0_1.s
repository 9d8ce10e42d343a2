@ The first large routine: loop-free, forward branches only.
@
@ In: r0 the argument, copied into r6 (every section compares it with its
@ own 8-bit values). r4 and r5 point at the routine's two persistent
@ records, r7 holds the call-mask byte of the first, r10 is a flag that
@ several sections set (to 1, or to their own selector, never 0) and the
@ end tests to choose between the two closing stretches.
@ Sections run in address order, and every call passes every section's
@ test until one sends it to the end (the section for 7 does, and so do
@ arguments 8 to 13 at the test before the closing stretches): one whose
@ selector does not match is skipped by its BNE (or, when it is too long
@ for that, by a B) to the next section's test, and no section lies
@ inside another's body. Where a body goes on after its own work (the
@ five object sections, the sections for 34 and for 0-2, the range
@ section, the section for 2), the stretches there are picked by the
@ call-mask byte (0 or 200), and an object section ends early for a mask
@ above 200 (above 100 for the third). The calls:
@ links "cmp rN, #n; bne/bhi over; ldr r0, =id; bl" to the event recorder
@ at 0x0801084c (79 calls in all) and to 0x080154ac (86), the digit
@ routine at 0x08010910 with r0-r2 set by MOVS (40), the object
@ dispatcher at 0x08012600 with r0 = r6 (4) and one division through the
@ interworking stub at 0x08018e7c (100 / 100). A link records its event
@ when the value just worked out (or the call mask, or, in two stretches
@ where the mask is already known to be 0, the argument) passes its test.
@ The first section's own call of the event recorder passes its id word plus
@ halfword 16 of its record.
@ The bodies between read fields of the records in this set's scratch area
@ (0x0201d000-0x0201dfff), through r3, which a stretch loads from its
@ literal pool, or through r4 and r5; they shift, mask and combine the
@ fields in r0-r2, store some of them back, and hand the results to the
@ tests of the links and of the bodies. r8 and r9 keep a value across a
@ call for the stretch after it; several stretches right after a link
@ (whose call may have changed r0-r3) start from the call-mask byte.
@ Constants go into a mask, a sum, an index or a field, never straight
@ into a test.
@ Out: r0 the caller's return address (popped); r1-r3 scratch; r4-r10 kept.

    .include "replica.inc"
    routine fn_0800f2d0_1
    .p2align 2                      @ literal loads need a word-aligned section


    @ Prologue: save r4-r10, r6 = the argument, r10 = 0.
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    adds    r6, r0, #0
    movs    r0, #0
    mov     r10, r0

    @ The persistent records and the call-mask byte.
    at      0x0800f2e0
    ldr_lit r4, 0x0800f62c          @ the first record
    ldrb    r7, [r4, #0]            @ the call mask
    mov     r9, r7
    at      0x0800f2e6
    ldr_lit r5, 0x0800f630          @ the second record
    ldr_lit r3, 0x0800f62c          @ the record
    movs    r1, #58
    ldrsh   r2, [r3, r1]
    movs    r1, #34
    ldrsh   r0, [r3, r1]

    @ Section 1: an event, the digits and a display list.
    cmp     r6, #1
    at      0x0800f2f4
    bne     sec_f396                @ not this section
    ldr_lit r3, 0x0800f634          @ the record
    movs    r1, #16
    ldrsh   r1, [r3, r1]
    ldr_lit r0, 0x0800f638          @ an event id,
    at      0x0800f2fe
    adds    r0, r0, r1              @ offset by the record's halfword 16
    at      0x0800f300
    bl      0x0801084c              @ event recorder
    @ What goes to word 28 of the first record. The value in r2 starts as
    @ the default, r0 as word 96 of the first record. A mask of 225 takes
    @ word 20 of the second record for the value. A value equal to the
    @ mask is replaced by halfword 86 of the first record (for a mask of
    @ 225 only when word 96 equals the mask too). Then the value picks:
    @ 114 stores word 96 when that is 94; 183 reads word 108 of the second
    @ record and stores it unless it is 93; 19 stores word 96 unless it is
    @ 93, 180 unless it is 209; a value equal to the mask that got none of
    @ those stores 61. Any other value leaves word 28 alone.
    ldr_lit r2, 0x0800f63c          @ the default: 200, a call mask the tests below look for
    ldr     r0, [r4, #96]           @ word 96 of the first record
    cmp     r7, #225                @ a mask of 225
    bne     .L135
    ldr     r2, [r5, #20]           @ takes word 20 of the second record
    cmp     r0, r7                  @ word 96 other than the mask: straight to the value tests
    bne     .L137
.L135:
    cmp     r2, r7                  @ the value against the mask
    bne     .L137
    movs    r1, #86
    ldrsh   r2, [r4, r1]            @ equal: halfword 86 instead
    cmp     r2, #139
    bne     .L138
.L137:
    cmp     r2, #114
    bne     .L138
    cmp     r0, #94                 @ 114 with word 96 of 94
    beq     .L144
.L138:
    cmp     r2, #183
    bne     .L140
    ldr     r0, [r5, #108]          @ 183: word 108 of the second record
    cmp     r0, #93
    bne     .L144
.L140:
    cmp     r2, #19
    bne     .L141
    cmp     r0, #93                 @ 19: word 96
    bne     .L144
.L141:
    cmp     r2, #180
    bne     .L143
    cmp     r0, #209                @ 180: word 96
    bne     .L144
.L143:
    cmp     r2, r7
    bne     .L145
    movs    r0, #61
.L144:
    str     r0, [r4, #28]
.L145:
    movs    r0, #7
    movs    r1, #20
    movs    r2, #8
    at      0x0800f34e
    bl      0x08010910              @ digits
    ldr_lit r0, 0x0800f640          @ a display list
    at      0x0800f354
    bl      0x080154ac
    ldr     r1, [r4, #96]           @ word 96 of the first record
    cmp     r7, #125
    bne     .L146
    cmp     r1, #47                 @ a mask of 125: word 96 up to 47 may stay
    ble     .L147
.L146:
    cmp     r7, #200
    bne     .L148
.L147:
    cmp     r1, #40                 @ word 96 stays only above 40
    bgt     .L149
.L148:
    ldr_lit r1, 0x0800f644          @ the default: 211, which the tests below look for
    cmp     r7, #0
    bne     .L150
.L149:
    cmp     r1, #211                @ word 96 or the default
    bne     .L150
    cmp     r7, #200
    bne     .L151
.L150:
    cmp     r1, #211
    bne     .L151
    cmp     r7, #183
    bne     .L152
.L151:
    cmp     r1, r7
    bne     .L153
.L152:
    movs    r1, #228
    str     r1, [r4, #72]
.L153:
    cmp     r1, #41
    bne     .L154
    ldr     r3, [r4, #104]
    cmp     r3, #125
    bne     .L155
.L154:
    movs    r1, #98
    ldrsh   r3, [r5, r1]
.L155:
sec_f396:
    at      0x0800f396

    @ A section.
    cmp     r6, #2
    bne     .L1                     @ not this section
    lsls    r1, r0, #4              @ the field read before the sections
    lsls    r2, r1, #2
    cmp     r2, #64
    bne     .L2                     @ the link
    ldr_lit r0, 0x0800f648          @ an event id
    bl      0x0801084c              @ event recorder
.L2:
    ldr_lit r2, 0x0800f64c          @ the record
    ldr     r2, [r2, #0]
    lsls    r2, r2, #1
    cmp     r2, #32
    bne     .L3                     @ the link
    ldr_lit r0, 0x0800f650          @ an event id
    bl      0x080154ac
.L3:
    movs    r2, #16
    ldrsh   r1, [r4, r2]
    movs    r0, #42
    movs    r1, #214
    movs    r2, #53
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f654          @ the record
    ldr     r1, [r3, #60]
    lsls    r2, r1, #7
    cmp     r2, #128
    bne     .L4                     @ the link
    ldr_lit r0, 0x0800f658          @ an event id
    bl      0x0801084c              @ event recorder
.L4:
    ldr_lit r3, 0x0800f65c          @ the record
    ldr     r1, [r3, #0]
    lsls    r2, r1, #5
    cmp     r2, #47
    bhi     .L5                     @ the link
    ldr_lit r0, 0x0800f660          @ an event id
    bl      0x0801084c              @ event recorder
.L5:
    movs    r1, #42
    ldrsh   r2, [r4, r1]
    cmp     r2, #37
    bne     .L6                     @ the link
    ldr_lit r0, 0x0800f664          @ an event id
    bl      0x0801084c              @ event recorder
.L6:
    ldr_lit r3, 0x0800f668          @ the record
    ldr     r2, [r3, #20]
    str     r2, [r3, #32]
    movs    r0, #16
    movs    r1, #161
    movs    r2, #105
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f66c          @ the record
    ldr     r1, [r3, #4]
    lsls    r1, r1, #5
    cmp     r1, #32
    bne     .L7                     @ the link
    ldr_lit r0, 0x0800f670          @ an event id
    bl      0x080154ac
.L7:
    movs    r1, #52
    ldrsh   r2, [r4, r1]
    cmp     r2, #11
    bne     .L8                     @ the link
    ldr_lit r0, 0x0800f674          @ an event id
    bl      0x080154ac
.L8:
    ldr_lit r3, 0x0800f678          @ the record
    ldr     r1, [r3, #100]
    lsls    r2, r1, #7
    cmp     r2, #128
    bne     .L9                     @ the link
    ldr_lit r0, 0x0800f67c          @ an event id
    bl      0x0801084c              @ event recorder
.L9:
    ldr_lit r3, 0x0800f680          @ the record
    ldr     r1, [r3, #36]
    lsls    r1, r1, #5
.L1:
    at      0x0800f438
    at      0x0800f438

    @ A section.
    cmp     r6, #3
    bne     .L10                    @ not this section
    ldr_lit r3, 0x0800f684          @ the record
    str     r1, [r3, #8]
    ldr     r1, [r3, #36]
    cmp     r1, #24
    bne     .L11                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L11:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #68]
    lsls    r1, r1, #5
    cmp     r1, #10
    bhi     .L12                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L12:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #28]
    str     r1, [r3, #100]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #60]
    lsls    r2, r1, #5
    cmp     r2, #4
    bhi     .L13                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L13:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r2, [r3, #92]
    str     r2, [r3, #20]
    movs    r0, #53
    movs    r1, #75
    movs    r2, #36
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #88]
    movs    r2, #226
    adds    r1, r1, r2
    cmp     r1, #30
    bne     .L14                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L14:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #92]
    str     r1, [r3, #112]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #52]
    lsls    r1, r1, #5
    cmp     r1, #60
    bhi     .L15                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L15:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #96]
    str     r1, [r3, #84]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #0]
    lsls    r2, r1, #2
    cmp     r2, #40
    bne     .L16                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L16:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #68]
    movs    r2, #10
    ldrsh   r2, [r3, r2]
.L10:
    at      0x0800f4da
    at      0x0800f4da

    @ A section.
    cmp     r6, #4
    bne     .L17                    @ not this section
    ldr_lit r0, 0x0800f684          @ the record
    ldrb    r1, [r0, #12]           @ its byte 12 goes to word 72
    str     r1, [r0, #72]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r2, [r3, #24]
    str     r2, [r3, #12]
    movs    r0, #21
    movs    r1, #133
    movs    r2, #116
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r0, [r3, #4]
    movs    r2, #70
    ldrsh   r0, [r3, r2]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #108]
    lsls    r1, r1, #6
    cmp     r1, #64
    bne     .L18                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L18:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #16]
    str     r1, [r3, #108]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    movs    r1, #195
    movs    r0, #88
    movs    r1, #186
    movs    r2, #81
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #100]
    lsls    r1, r1, #7
    ldr_lit r2, 0x0800f684          @ the record
    ldr     r2, [r2, #56]
    adds    r1, r1, r2              @ word 100 x 128 + word 56
    cmp     r1, #31
    bhi     .L19                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L19:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #32]
    lsls    r1, r1, #2
    cmp     r1, #16
    bne     .L20                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L20:
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #64]
    movs    r2, #241
    adds    r1, r1, r2
    cmp     r1, #19
    bne     .L21                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L21:
    movs    r1, #22
    ldrsh   r2, [r5, r1]
    str     r2, [r4, #28]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    movs    r1, #4
    str     r1, [r4, #12]
    ldr     r1, [r5, #72]
    lsls    r1, r1, #7
.L17:
    at      0x0800f57c
    at      0x0800f57c

    @ A section.
    cmp     r6, #5
    bne     .L22                    @ not this section
    movs    r2, #144
    adds    r1, r1, r2
    lsls    r1, r1, #1
    cmp     r1, #31
    bhi     .L23                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L23:
    movs    r2, #31
    str     r2, [r4, #104]
    movs    r2, #181
    str     r2, [r5, #40]
    movs    r0, #51
    movs    r1, #230
    movs    r2, #37
    bl      0x08010910              @ digits
    movs    r1, #71
    str     r1, [r5, #88]
    ldr     r1, [r4, #68]
    lsls    r1, r1, #2
    cmp     r1, #8
    bne     .L24                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L24:
    movs    r1, #20
    ldrsh   r2, [r4, r1]
    lsls    r1, r2, #2
    str     r1, [r5, #96]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    movs    r2, #141
    str     r2, [r5, #64]
    movs    r2, #241
    str     r2, [r4, #108]
    movs    r0, #48
    movs    r1, #210
    movs    r2, #136
    bl      0x08010910              @ digits
    ldr     r1, [r4, #76]
    movs    r2, #58
    adds    r1, r1, r2
    lsls    r2, r1, #1
    cmp     r2, #12
    bne     .L25                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L25:
    movs    r1, #46
    ldrsh   r0, [r4, r1]
    cmp     r0, #41
    bne     .L26                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L26:
    movs    r1, #28
    ldrsh   r2, [r5, r1]
    lsls    r2, r2, #6
    lsls    r1, r2, #2
    cmp     r1, #60
    bhi     .L27                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L27:
    mov     r10, r6                 @ r10: a section has run (its selector, not 0)
    ldr     r1, [r4, #124]
    lsls    r2, r1, #6
    str     r2, [r4, #104]
    movs    r1, #18
    str     r1, [r4, #48]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    movs    r1, #193
    str     r1, [r4, #20]
    movs    r1, #91
    str     r1, [r5, #120]
.L22:
    at      0x0800f620
    ldr_lit r0, 0x0800f684          @ a last value
    movs    r1, #199
    str     r1, [r4, #84]
    at      0x0800f626
    cmp     r6, #25                 @ the object section: first value
    b       sel_f688                @ over the pool (the flags go with it)
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   200                     @ a default, a call mask (read at 0x0800f304)
    .word   0x0201d280              @ a record
    .word   211                     @ a default (read at 0x0800f36a)
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    .word   0x0201db00              @ a record
    at      0x0800f688
sel_f688:
    beq     body_f698
    cmp     r6, #6
    beq     body_f698
    cmp     r6, #7
    beq     body_f698
    cmp     r6, #26
    at      0x0800f694
    beq     body_f698               @ over the B
    b       sel_f7d6                @ the next section is out of reach
body_f698:
    adds    r0, r6, #0
    at      0x0800f69a
    bl      0x08012600              @ object dispatcher
    at      0x0800f69e
    ldr_lit r3, 0x0800f9d8          @ the record
    ldr     r1, [r3, #20]
    lsls    r1, r1, #1
    movs    r2, #18
    ldrsh   r0, [r3, r2]
    lsls    r0, r0, #4
    adds    r0, r0, r1
    cmp     r0, #56
    bne     .L28                    @ the link
    ldr_lit r0, 0x0800f9dc          @ an event id
    bl      0x0801084c              @ event recorder
.L28:
    ldr_lit r0, 0x0800f9e4          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800f9e0          @ the record
    ldr     r1, [r3, #24]
    lsls    r2, r1, #6
    lsls    r2, r2, #2
    movs    r1, #14
    adds    r2, r2, r1
    movs    r1, #241
    adds    r2, r2, r1
    mov     r10, r6                 @ r10: a section has run (its selector, not 0)
    ldr_lit r3, 0x0800f9e8          @ the record
    ldr     r1, [r3, #20]
    movs    r0, #94
    ldrsh   r0, [r3, r0]
    adds    r0, r0, r2
    adds    r0, r0, r1
    lsls    r1, r0, #6
    at      0x0800f6dc
    cmp     r7, #200
    at      0x0800f6de
    bgt     sel_f7d6                @ a call mask above 200 ends the section
    at      0x0800f6e0

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L29                    @ only with no call mask
    movs    r2, #196
    adds    r1, r1, r2
    cmp     r1, #68
    bne     .L30                    @ the link
    ldr_lit r0, 0x0800f9ec          @ an event id
    bl      0x0801084c              @ event recorder
.L30:
    ldr_lit r3, 0x0800f9f0          @ the record
    ldr     r1, [r3, #48]
    str     r1, [r3, #0]
    ldr_lit r0, 0x0800f9f4          @ its argument
    bl      0x080154ac
    movs    r2, #242
    str     r2, [r4, #24]
    movs    r0, #90
    movs    r1, #171
    movs    r2, #71
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800f9f8          @ the record
    ldr     r1, [r3, #104]
    lsls    r1, r1, #3
    cmp     r1, #56
    bne     .L31                    @ the link
    ldr_lit r0, 0x0800f9fc          @ an event id
    bl      0x080154ac
.L31:
    movs    r1, #224
    str     r1, [r4, #12]
    ldr_lit r0, 0x0800fa00          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fa04          @ the record
    ldr     r2, [r3, #68]
    str     r2, [r3, #32]
    movs    r0, #62
    movs    r1, #67
    movs    r2, #75
    bl      0x08010910              @ digits
    ldr     r1, [r4, #88]
    lsls    r1, r1, #4
    cmp     r1, #16
    bne     .L32                    @ the link
    ldr_lit r0, 0x0800fa08          @ an event id
    bl      0x0801084c              @ event recorder
.L32:
    ldr_lit r3, 0x0800fa0c          @ the record
    ldr     r2, [r3, #76]
    str     r2, [r3, #24]
    movs    r0, #83
    movs    r1, #45
    movs    r2, #148
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fa10          @ the record
    ldr     r1, [r3, #4]
    mov     r8, r1
.L29:
    at      0x0800f75a
    at      0x0800f75a

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L33                    @ only with a call mask of 200
    ldr_lit r3, 0x0800fa14          @ the record
    ldr     r1, [r3, #60]
    str     r1, [r3, #104]
    ldr_lit r0, 0x0800fa18          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fa1c          @ the record
    ldr     r1, [r3, #80]
    lsls    r1, r1, #3
    cmp     r1, #56
    bne     .L34                    @ the link
    ldr_lit r0, 0x0800fa20          @ an event id
    bl      0x080154ac
.L34:
    ldr_lit r1, 0x0800fa24          @ the record
    ldr     r2, [r1, #100]
    movs    r3, #10
    ldrsh   r0, [r1, r3]
    cmp     r2, #1
    bne     .L35                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L35:
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #68]
    lsls    r1, r1, #4
    cmp     r1, #31
    bhi     .L36                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L36:
    ldr_lit r2, 0x0800fa24          @ the record
    ldr     r3, [r2, #116]
    lsls    r1, r3, #2
    cmp     r1, #36
    bne     .L37                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L37:
    ldr_lit r2, 0x0800fa24          @ the record
    ldr     r1, [r2, #12]
    movs    r3, #20
    ldrsh   r3, [r2, r3]
    cmp     r3, #50
    bne     .L38                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L38:
    ldr_lit r2, 0x0800fa24          @ the record
    ldr     r3, [r2, #80]
    lsls    r3, r3, #2
    cmp     r3, #16
    bne     .L39                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L39:
    ldr_lit r2, 0x0800fa24          @ the record
    ldr     r3, [r2, #92]
    mov     r9, r2
    adds    r2, r2, r3
.L33:
    at      0x0800f7d6
sel_f7d6:
    cmp     r6, #10
    beq     body_f7e8
    cmp     r6, #11
    beq     body_f7e8
    cmp     r6, #12
    beq     body_f7e8
    cmp     r6, #13
    at      0x0800f7e4
    beq     body_f7e8               @ over the B
    b       sel_f926                @ the next section is out of reach
body_f7e8:
    adds    r0, r6, #0
    at      0x0800f7ea
    bl      0x08012600              @ object dispatcher
    at      0x0800f7ee
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #32]
    lsls    r1, r1, #1
    movs    r2, #76
    ldrsh   r0, [r3, r2]
    adds    r0, r0, r1
    lsls    r0, r0, #6
    cmp     r0, #64
    bne     .L40                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L40:
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #52]
    lsls    r1, r1, #7
    movs    r2, #142
    adds    r1, r1, r2
    movs    r2, #28
    ldrsh   r0, [r3, r2]
    adds    r0, r0, r1
    movs    r1, #252
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r2, [r3, #80]
    lsls    r2, r2, #7
    adds    r2, r2, r0
    subs    r1, #205                @ 252 - 205
    adds    r2, r2, r1
    movs    r1, #184
    at      0x0800f82c
    cmp     r7, #200
    at      0x0800f82e
    bgt     sel_f926                @ a call mask above 200 ends the section
    at      0x0800f830

    @ More of the section, with no call mask: word 80 becomes the sum
    @ (word 80 << 7) + (word 52 << 7) + halfword 28 + 142 + 47 - 19.
    cmp     r7, #0
    bne     .L41                    @ only with no call mask
    subs    r2, #19
    str     r2, [r3, #80]
    movs    r0, #46
    movs    r1, #85
    movs    r2, #132
    bl      0x08010910              @ digits
    ldr     r1, [r4, #84]
    lsls    r1, r1, #1
    cmp     r1, #10
    bne     .L42                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L42:
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #100]
    subs    r1, #102
    cmp     r1, #34
    bne     .L43                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L43:
    ldr     r1, [r4, #88]
    lsls    r2, r1, #3
    cmp     r2, #8
    bne     .L44                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L44:
    movs    r1, #72
    ldrsh   r2, [r4, r1]
    cmp     r2, #13
    bne     .L45                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L45:
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #44]
    subs    r1, #3
    cmp     r1, #54
    bhi     .L46                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L46:
    movs    r1, #228
    str     r1, [r4, #68]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    movs    r2, #222
    str     r2, [r5, #20]
    movs    r0, #46
    movs    r1, #239
    movs    r2, #122
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #68]
    mov     r8, r1
.L41:
    at      0x0800f8aa
    at      0x0800f8aa

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L47                    @ only with a call mask of 200
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #112]
    str     r1, [r3, #120]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #56]
    movs    r2, #38
    adds    r1, r1, r2
    cmp     r1, #19
    bne     .L48                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L48:
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #88]
    str     r1, [r3, #12]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #68]
    lsls    r1, r1, #1
    subs    r1, #244
    cmp     r1, #44
    bne     .L49                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L49:
    movs    r2, #52
    movs    r0, #10
    movs    r1, #184
    movs    r2, #106
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #84]
    lsls    r2, r1, #5
    cmp     r2, #32
    bne     .L50                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L50:
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #108]
    ldr_lit r2, 0x0800fa24          @ the record
    ldr     r2, [r2, #24]
    mov     r0, r8                  @ the value kept over the calls
    adds    r2, r2, r0
    adds    r1, r1, r2              @ word 108 + word 24 + r8
    cmp     r1, #40
    bhi     .L51                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L51:
    movs    r0, #72
    ldrsh   r1, [r5, r0]
    movs    r0, #143
    adds    r0, r1, r0
.L47:
    at      0x0800f926
sel_f926:
    cmp     r6, #16
    beq     body_f938
    cmp     r6, #17
    beq     body_f938
    cmp     r6, #18
    beq     body_f938
    cmp     r6, #19
    at      0x0800f934
    beq     body_f938               @ over the B
    b       sel_faca                @ the next section is out of reach
body_f938:
    adds    r0, r6, #0
    at      0x0800f93a
    bl      0x08012600              @ object dispatcher
    at      0x0800f93e
    movs    r1, #102
    ldrsh   r2, [r5, r1]
    lsls    r2, r2, #6
    subs    r2, #240
    movs    r1, #44
    ldrsh   r0, [r5, r1]
    adds    r0, r0, r2
    cmp     r0, #20
    bne     .L52                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L52:
    movs    r1, #54
    ldrsh   r2, [r4, r1]
    movs    r1, #116
    ldrsh   r0, [r4, r1]
    cmp     r0, #98
    bne     .L156
    lsls    r2, r2, #1
    str     r2, [r5, #60]
.L156:
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    movs    r0, #124
    ldrsh   r1, [r4, r0]            @ read after the call, on both paths
    cmp     r7, #67
    bne     .L157
    subs    r1, #4
    movs    r0, #172
.L157:
    mov     r8, r1
    str     r0, [r4, #44]           @ 124, or 172 with the step
    at      0x0800f97c
    cmp     r7, #100
    at      0x0800f97e
    ble     le_f982                 @ over the B
    b       sel_faca                @ a call mask above 100 ends the section
le_f982:
    at      0x0800f982
    movs    r1, #184
    adds    r2, r6, r1
    subs    r2, #196                @ the argument - 12
    lsls    r2, r2, #5
    subs    r2, #87
    cmp     r2, #41                 @ (16 - 12) x 32 - 87: argument 16
    bne     .L53                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L53:
    movs    r1, #34
    str     r1, [r5, #76]
    movs    r1, #20
    str     r1, [r5, #60]
    ldr     r1, [r4, #80]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    movs    r2, #37
    str     r2, [r4, #96]
    mov     r2, r8
    lsls    r1, r2, #5
    str     r1, [r5, #8]
    movs    r0, #3
    movs    r1, #50
    movs    r2, #40
    bl      0x08010910              @ digits
    movs    r1, #50
    ldrsh   r2, [r4, r1]            @ r8: halfword 50 of the first record
    movs    r1, #124
    adds    r2, r2, r1
    subs    r2, #215
    movs    r1, #157
    at      0x0800f9c6
    ldr_lit r0, 0x0800fa24          @ the record
    adds    r2, r2, r1              @ + 124 - 215 + 157
    movs    r1, #12
    ldrsh   r1, [r0, r1]            @ + its halfword 12
    adds    r2, r2, r1
    mov     r8, r2
    at      0x0800f9d2
    movs    r0, #1                  @ the flag, set after the pool
    b       flag_fa28               @ over the pool
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    at      0x0800fa28
flag_fa28:
    mov     r10, r0                 @ r10: a section has run
    ldr_lit r3, 0x0800fd74          @ the record
    ldr_lit r2, 0x0800fd78          @ a second record
    at      0x0800fa2e

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L54                    @ only with no call mask
    ldr     r2, [r3, #48]
    str     r2, [r3, #88]
    movs    r0, #21
    movs    r1, #13
    movs    r2, #34
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fd7c          @ the record
    ldr     r1, [r3, #12]
    lsls    r1, r1, #4
    cmp     r1, #16
    bne     .L55                    @ the link
    ldr_lit r0, 0x0800fd80          @ an event id
    bl      0x0801084c              @ event recorder
.L55:
    ldr_lit r3, 0x0800fd84          @ the record
    ldr     r1, [r3, #24]
    subs    r1, #4
    cmp     r1, #21
    bne     .L56                    @ the link
    ldr_lit r0, 0x0800fd88          @ an event id
    bl      0x080154ac
.L56:
    ldr_lit r3, 0x0800fd8c          @ the record
    ldr     r1, [r3, #48]
    lsls    r2, r1, #1
    cmp     r2, #12
    bne     .L57                    @ the link
    ldr_lit r0, 0x0800fd90          @ an event id
    bl      0x0801084c              @ event recorder
.L57:
    ldr_lit r3, 0x0800fd94          @ the record
    ldr     r1, [r3, #72]
    str     r1, [r3, #56]
    ldr_lit r0, 0x0800fd98          @ its argument
    bl      0x080154ac
    ldr     r1, [r5, #68]
    subs    r1, #164
    cmp     r1, #31
    bne     .L58                    @ the link
    ldr_lit r0, 0x0800fd9c          @ an event id
    bl      0x080154ac
.L58:
    ldr_lit r3, 0x0800fda0          @ the record
    ldr     r1, [r3, #88]
    lsls    r1, r1, #2
    cmp     r1, #12
    bne     .L59                    @ the link
    ldr_lit r0, 0x0800fda4          @ an event id
    bl      0x0801084c              @ event recorder
.L59:
    ldr_lit r3, 0x0800fda8          @ the record
    ldr     r1, [r3, #4]
    subs    r1, #249
    cmp     r1, #36
    bne     .L60                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L60:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #52]
    str     r1, [r3, #20]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r2, [r3, #12]
    strb    r2, [r3, #13]
    movs    r0, #4
    movs    r1, #106
    movs    r2, #119
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r0, [r3, #4]
    str     r0, [r3, #64]
.L54:
    at      0x0800facc
sel_faca:
    cmp     r6, #21
    beq     body_fade
    cmp     r6, #22
    beq     body_fade
    cmp     r6, #23
    beq     body_fade
    cmp     r6, #24
    at      0x0800fada
    beq     body_fade               @ over the B
    b       sel_fc16                @ the next section is out of reach
body_fade:
    at      0x0800fade
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #112]
    movs    r2, #70
    ldrsh   r0, [r3, r2]
    mov     r2, r8
    adds    r0, r0, r1
    adds    r0, r0, r2
    cmp     r0, #25
    bne     .L61                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L61:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #16]
    movs    r2, #105
    adds    r1, r1, r2
    lsls    r2, r1, #2
    mov     r8, r2
    movs    r1, #217
    strb    r1, [r3, #26]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #92]
    subs    r1, #50
    mov     r2, r8
    adds    r2, r2, r1
    movs    r1, #114
    ldrsh   r0, [r3, r1]
    adds    r0, r0, r2
    at      0x0800fb1c
    cmp     r7, #200
    at      0x0800fb1e
    bgt     sel_fc16                @ a call mask above 200 ends the section
    at      0x0800fb20

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L62                    @ only with no call mask
    movs    r1, #140
    adds    r0, r0, r1
    cmp     r0, #3
    bne     .L63                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L63:
    movs    r2, #118
    str     r2, [r5, #72]
    movs    r0, #70
    movs    r1, #157
    movs    r2, #77
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #108]
    lsls    r1, r1, #5
    cmp     r1, #32
    bne     .L64                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L64:
    movs    r1, #15
    strb    r1, [r5, #14]
    cmp     r6, #22                 @ the argument (the call mask is 0 here)
    bne     .L65                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L65:
    ldr     r1, [r5, #112]
    adds    r1, #255
    cmp     r1, #35
    bhi     .L66                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L66:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #104]
    str     r1, [r3, #44]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr     r1, [r4, #80]
    subs    r1, #5
    cmp     r1, #33
    bne     .L67                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L67:
    ldr     r1, [r4, #96]
    lsls    r1, r1, #2
    cmp     r1, #24
    bne     .L68                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L68:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #120]
    adds    r1, #8
.L62:
    at      0x0800fb9a
    at      0x0800fb9a

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L69                    @ only with a call mask of 200
    ldr_lit r3, 0x0800fdac          @ the record
    strb    r1, [r3, #15]
    ldr     r1, [r3, #0]
    cmp     r1, #38
    bhi     .L70                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L70:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r2, [r3, #28]
    subs    r2, #113
    mov     r8, r2
    movs    r0, #37
    movs    r1, #90
    movs    r2, #33
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #12]
    lsls    r1, r1, #3
    cmp     r1, #24
    bne     .L71                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L71:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r2, [r3, #44]
    adds    r2, #19
    str     r2, [r3, #76]
    movs    r0, #52
    movs    r1, #208
    movs    r2, #144
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #18]
    subs    r1, #108
    lsls    r1, r1, #2
    cmp     r1, #40
    bne     .L72                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L72:
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #72]
    strb    r1, [r3, #30]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #40]
    adds    r1, #130
    str     r1, [r3, #116]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r0, [r3, #12]
    mov     r1, r8
    adds    r0, r0, r1
.L69:
    at      0x0800fc16
sel_fc16:
    cmp     r6, #27
    beq     body_fc28
    cmp     r6, #28
    beq     body_fc28
    cmp     r6, #29
    beq     body_fc28
    cmp     r6, #30
    at      0x0800fc24
    beq     body_fc28               @ over the B
    b       sel_fd66                @ the next section is out of reach
body_fc28:
    adds    r0, r6, #0
    at      0x0800fc2a
    bl      0x08012600              @ object dispatcher
    at      0x0800fc2e
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #60]
    cmp     r1, #25
    bne     .L158
    ldr     r1, [r3, #20]
    cmp     r1, #253
    beq     .L159
.L158:
    ldrh    r1, [r5, #8]
    cmp     r1, #253
    bne     .L160
.L159:
    movs    r1, #42
    strb    r1, [r4, #31]
    ldr     r1, [r5, #28]
.L160:
    cmp     r1, #35
    bne     .L73                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L73:
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #0]
    movs    r2, #56
    ldrsh   r0, [r3, r2]
    cmp     r0, #128
    bne     .L161
    cmp     r1, #60
    bne     .L162
.L161:
    ldr     r1, [r4, #64]
    cmp     r1, #46
    bne     .L163
.L162:
    movs    r1, #20
    ldrsh   r2, [r5, r1]
.L163:
    at      0x0800fc6c
    cmp     r7, #200
    at      0x0800fc6e
    bgt     sel_fd66                @ a call mask above 200 ends the section
    at      0x0800fc70

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L74                    @ only with no call mask
    adds    r2, #224
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r1, [r3, #42]
    adds    r2, r2, r1
    str     r2, [r3, #112]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    movs    r0, #48
    movs    r1, #27
    movs    r2, #83
    bl      0x08010910              @ digits
    movs    r1, #244
    strb    r1, [r5, #20]
    cmp     r6, #28                 @ the argument (the call mask is 0 here)
    bhi     .L75                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L75:
    movs    r1, #20
    ldrsh   r2, [r5, r1]
    str     r2, [r5, #84]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    ldr     r1, [r5, #72]
    subs    r1, #246
    cmp     r1, #59
    bne     .L76                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L76:
    ldrh    r1, [r5, #6]
    lsls    r1, r1, #7
    adds    r1, #60
    cmp     r1, #60
    bne     .L77                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L77:
    ldr     r1, [r5, #112]
    subs    r1, #253
    cmp     r1, #35
    bne     .L78                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L78:
    ldrh    r1, [r4, #8]
    movs    r2, #198
    adds    r1, r1, r2
    cmp     r1, #200
    bne     .L79                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L79:
    movs    r2, #243
    strb    r2, [r5, #0]
    lsls    r2, r2, #3
.L74:
    at      0x0800fcea
    at      0x0800fcea

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L80                    @ only with a call mask of 200
    mov     r8, r2
    adds    r2, #214
    mov     r9, r2
    movs    r0, #41
    movs    r1, #161
    movs    r2, #144
    bl      0x08010910              @ digits
    ldr     r1, [r4, #28]
    subs    r1, #209
    lsls    r1, r1, #6
    cmp     r1, #64
    bne     .L81                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L81:
    movs    r3, #207
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    movs    r0, #54
    movs    r1, #110
    movs    r2, #57
    bl      0x08010910              @ digits
    ldrh    r1, [r4, #2]
    mov     r2, r8
    adds    r1, r1, r2
    cmp     r1, #32
    bne     .L82                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L82:
    ldr     r1, [r5, #124]
    movs    r2, #28
    lsls    r2, r2, #4              @ 16 x 28
    subs    r2, #69
    adds    r2, #254
    adds    r1, r1, r2
    subs    r1, #100
    cmp     r1, #19
    bne     .L83                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L83:
    ldrh    r1, [r5, #16]
    lsls    r3, r6, #3              @ 8 x the argument
    adds    r3, #182
    subs    r3, #173
    adds    r3, #8
    adds    r1, r1, r3              @ halfword 16 + 8 x the argument + 17
    cmp     r1, #241
    bne     .L84                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L84:
    lsls    r1, r7, #3
    mov     r2, r9
    adds    r1, r1, r2
    mov     r8, r1
.L80:
    at      0x0800fd66
sel_fd66:
    cmp     r6, #33
    bne     sel_fe4a                @ not this section
    ldr_lit r0, 0x0800fdac          @ the section's flag byte
    ldrb    r0, [r0, #0]
    cmp     r0, #0
    b       flag_fdb0               @ over the pool (the flags go with it)
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    .word   0x0201db00              @ a record
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    at      0x0800fdb0
flag_fdb0:
    bne     sel_fe4a                @ flag set: skip the rest
    ldr_lit r3, 0x080100f8          @ the record
    at      0x0800fdb4
    subs    r0, #192
    ldr     r2, [r3, #24]
    movs    r1, #93
    adds    r1, r1, r0
    adds    r1, r1, r2
    cmp     r1, #48
    bhi     .L85                    @ the link
    ldr_lit r0, 0x080100fc          @ an event id
    bl      0x0801084c              @ event recorder
.L85:
    ldr_lit r3, 0x08010100          @ the record
    ldrh    r1, [r3, #58]
    adds    r1, #166
    mov     r2, r8
    adds    r2, r2, r1
    mov     r8, r2
    ldr_lit r0, 0x08010104          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010108          @ the record
    ldr     r1, [r3, #112]
    mov     r2, r8
    mov     r8, r1
    subs    r2, #116
    cmp     r2, #20
    bne     .L86                    @ the link
    ldr_lit r0, 0x0801010c          @ an event id
    bl      0x0801084c              @ event recorder
.L86:
    ldr_lit r3, 0x08010110          @ the record
    ldrh    r1, [r3, #32]
    lsls    r2, r1, #3
    movs    r1, #4
    adds    r2, r2, r1
    adds    r2, #157
    cmp     r2, #177
    bne     .L87                    @ the link
    ldr_lit r0, 0x08010114          @ an event id
    bl      0x0801084c              @ event recorder
.L87:
    ldr_lit r3, 0x08010118          @ the record
    ldr     r2, [r3, #40]
    mov     r1, r8
    adds    r1, r1, r2
    mov     r8, r1
    movs    r0, #32
    movs    r1, #106
    movs    r2, #5
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0801011c          @ the record
    ldrh    r1, [r3, #14]
    movs    r2, #145
    adds    r1, r1, r2
    movs    r2, #20
    adds    r1, r1, r2
    cmp     r1, #181
    bne     .L88                    @ the link
    ldr_lit r0, 0x08010120          @ an event id
    bl      0x080154ac
.L88:
    ldr_lit r0, 0x08010128          @ its argument
    bl      0x080154ac
    mov     r10, r6                 @ r10: a section has run (its selector, not 0)
    ldr_lit r3, 0x08010124          @ the record
    ldr     r1, [r3, #4]
    subs    r1, #47
    mov     r2, r8
    adds    r1, r2, r1
    ldr_lit r3, 0x0801012c          @ the record
    ldrh    r0, [r3, #50]
    adds    r0, r0, r1
    lsls    r0, r0, #3
    mov     r8, r0
    at      0x0800fe4a
sel_fe4a:
    cmp     r6, #34
    at      0x0800fe4c
    beq     body_fe50               @ over the B
    b       sel_ff74                @ the next section is out of reach
body_fe50:
    at      0x0800fe50

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L89                    @ only with no call mask
    ldr_lit r3, 0x08010130          @ the record
    ldr     r1, [r3, #120]
    adds    r1, #39
    cmp     r1, #55
    bhi     .L90                    @ the link
    ldr_lit r0, 0x08010134          @ an event id
    bl      0x0801084c              @ event recorder
.L90:
    ldr_lit r3, 0x08010138          @ the record
    ldrh    r1, [r3, #34]
    subs    r1, #130
    cmp     r1, #10
    bne     .L91                    @ the link
    ldr_lit r0, 0x0801013c          @ an event id
    bl      0x080154ac
.L91:
    ldr_lit r3, 0x08010140          @ the record
    ldr     r1, [r3, #36]
    lsls    r2, r1, #5
    cmp     r2, #47
    bhi     .L92                    @ the link
    ldr_lit r0, 0x08010144          @ an event id
    bl      0x0801084c              @ event recorder
.L92:
    ldr_lit r3, 0x08010148          @ the record
    ldrh    r3, [r3, #46]
    mov     r8, r3
    ldr_lit r0, 0x0801014c          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010150          @ the record
    ldr     r1, [r3, #24]
    adds    r1, #166
    subs    r1, #31
    cmp     r1, #19
    bne     .L93                    @ the link
    ldr_lit r0, 0x08010154          @ an event id
    bl      0x080154ac
.L93:
    ldr_lit r3, 0x08010158          @ the record
    ldrh    r1, [r3, #0]
    mov     r9, r1
    ldr_lit r0, 0x0801015c          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010160          @ the record
    ldr     r2, [r3, #56]
    mov     r1, r9
    movs    r0, #37
    movs    r1, #126
    movs    r2, #155
    bl      0x08010910              @ digits
    ldr_lit r3, 0x08010164          @ the record
    ldrh    r3, [r3, #60]
    mov     r9, r3
    movs    r0, #60
    movs    r1, #132
    movs    r2, #154
    bl      0x08010910              @ digits
    ldr_lit r3, 0x08010168          @ the record
    ldr     r0, [r3, #40]
    movs    r2, #150
    ldr_lit r0, 0x0801016c          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010170          @ the record
    ldrh    r1, [r3, #44]
    lsls    r0, r1, #3              @ r0: its halfword 44 x 8 + 7
    adds    r0, #7
.L89:
    at      0x0800fee2
    at      0x0800fee2

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L94                    @ only with no call mask
    ldr_lit r3, 0x08010174          @ the record
    ldrb    r1, [r3, #1]
    adds    r1, r1, r0              @ + halfword 44 x 8 + 7
    cmp     r1, #57
    bne     .L95                    @ the link
    ldr_lit r0, 0x08010178          @ an event id
    bl      0x0801084c              @ event recorder
.L95:
    ldr_lit r3, 0x0801017c          @ the record
    ldr     r0, [r3, #60]
    mov     r9, r0
    ldr_lit r0, 0x08010180          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010184          @ the record
    ldrh    r2, [r3, #10]
    mov     r8, r2
    ldr_lit r0, 0x08010188          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0801018c          @ the record
    ldrb    r1, [r3, #12]
    subs    r1, #103
    cmp     r1, #48
    bhi     .L96                    @ the link
    ldr_lit r0, 0x08010190          @ an event id
    bl      0x0801084c              @ event recorder
.L96:
    ldr_lit r3, 0x08010194          @ the record
    ldr     r1, [r3, #0]
    lsls    r1, r1, #1
    cmp     r1, #58
    bhi     .L97                    @ the link
    ldr_lit r0, 0x08010198          @ an event id
    bl      0x0801084c              @ event recorder
.L97:
    ldrh    r1, [r4, #24]
    movs    r2, #220
    adds    r1, r1, r2
    cmp     r1, #228
    bne     .L98                    @ the link
    ldr_lit r0, 0x0801019c          @ an event id
    bl      0x080154ac
.L98:
    ldrb    r1, [r4, #27]
    adds    r1, #206
    subs    r1, #231
    cmp     r1, #2
    bne     .L99                    @ the link
    ldr_lit r0, 0x080101a0          @ an event id
    bl      0x0801084c              @ event recorder
.L99:
    movs    r1, #10
    movs    r0, #97
    movs    r1, #32
    movs    r2, #76
    bl      0x08010910              @ digits
    ldr     r1, [r4, #68]
    ldrh    r2, [r5, #18]
    lsls    r2, r2, #1              @ + 2 x halfword 18 of the second record
    adds    r1, r1, r2
    movs    r2, #94
    adds    r1, r1, r2
    adds    r1, #26
    subs    r1, #141                @ word 68 + 2 x halfword 18 - 21
    cmp     r1, #19
    bhi     .L100                   @ the link
    ldr_lit r0, 0x080101a4          @ an event id
    bl      0x0801084c              @ event recorder
.L100:
.L94:
    at      0x0800ff74
sel_ff74:

    @ A section.
    cmp     r6, #37
    bne     .L101                   @ not this section
    lsls    r2, r7, #7
    adds    r2, #5
    subs    r2, #238
    mov     r8, r2                  @ kept across the link's call
    lsls    r1, r2, #1
    cmp     r1, #46
    bne     .L102                   @ the link
    ldr_lit r0, 0x080101a8          @ an event id
    bl      0x080154ac
.L102:
    ldr_lit r0, 0x080101ac          @ its argument
    bl      0x080154ac
    ldrb    r1, [r5, #4]
    movs    r2, #200
    adds    r1, r1, r2
    cmp     r1, #246
    bne     .L103                   @ the link
    ldr_lit r0, 0x080101b0          @ an event id
    bl      0x0801084c              @ event recorder
.L103:
    movs    r3, #60
    ldr     r1, [r5, #116]
    adds    r1, #58
    movs    r2, #92
    ldrsh   r0, [r5, r2]
    ands    r0, r1                  @ halfword 92 masked with word 116 + 58
    cmp     r0, #22
    bne     .L104                   @ the link
    ldr_lit r0, 0x080101b4          @ an event id
    bl      0x0801084c              @ event recorder
.L104:
    movs    r0, #78
    movs    r1, #75
    movs    r2, #135
    bl      0x08010910              @ digits
    ldrh    r1, [r5, #6]
    movs    r2, #26
    ldrsh   r0, [r4, r2]
    cmp     r1, #2
    bhi     .L105                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L105:
    subs    r0, #121
    lsls    r2, r0, #2
    mov     r8, r2                  @ the level: 4 x (r0 - 121)
    movs    r0, #59
    movs    r1, #89
    movs    r2, #92
    bl      0x08010910              @ digits
    ldrb    r1, [r4, #8]
    movs    r2, #95
    adds    r1, r1, r2
    cmp     r1, #139
    bne     .L106                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L106:
    ldr     r1, [r5, #64]
    movs    r2, #71
    ands    r1, r2
    movs    r2, #40
    adds    r2, #55
    adds    r1, r1, r2              @ (word 64 & 71) + 95
    cmp     r1, #163
    bne     .L107                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L107:
.L101:
    at      0x08010008
sel_10008:

    @ The index section: arguments 0 to 2.
    cmp     r6, #2
    at      0x0801000a
    bls     body_1000e              @ over the B
    b       sel_101f6               @ the next section is out of reach
body_1000e:
    at      0x0801000e

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L108                   @ only with no call mask
    subs    r0, #56
    mov     r8, r0
    lsls    r1, r0, #5
    movs    r0, #99
    movs    r1, #206
    movs    r2, #109
    bl      0x08010910              @ digits
    ldrh    r1, [r4, #8]
    adds    r1, #220
    subs    r1, #186
    cmp     r1, #39
    bhi     .L109                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L109:
    ldrb    r1, [r4, #29]
    lsls    r1, r1, #4
    adds    r1, #155
    subs    r1, #191
    cmp     r1, #44
    bne     .L110                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L110:
    ldr     r1, [r5, #64]
    movs    r2, #13
    ands    r1, r2
    cmp     r1, #13
    bne     .L111                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L111:
    movs    r0, #234
    ldrh    r1, [r4, #26]
    adds    r1, #29
    lsls    r2, r0, #4
    adds    r0, r2, r1
    mov     r9, r0
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    movs    r2, #40
    ldrsh   r0, [r4, r2]
    cmp     r0, #46
    bne     .L112                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L112:
    mov     r3, r9
    subs    r3, #133
    mov     r9, r3
.L108:
    at      0x0801007a
    at      0x0801007a

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L113                   @ only with a call mask of 200
    movs    r1, #47
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    ldrb    r1, [r5, #27]
    lsls    r3, r1, #6
    movs    r2, #36
    ldrsh   r0, [r4, r2]
    adds    r2, #244
    ldr     r1, [r5, #84]
    ands    r1, r2
    subs    r1, #124
    ands    r1, r3
    adds    r0, r0, r1
    cmp     r0, #41
    bne     .L114                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L114:
    movs    r0, #83
    movs    r1, #123
    movs    r2, #98
    bl      0x08010910              @ digits
    ldrh    r1, [r4, #30]
    movs    r2, #98
    adds    r1, r1, r2
    cmp     r1, #129
    bne     .L115                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L115:
    ldrb    r1, [r5, #4]
    movs    r2, #124
    ands    r1, r2
    lsls    r1, r1, #2
    cmp     r1, #26
    bhi     .L116                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L116:
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    ldr     r2, [r5, #28]
    mov     r1, r8
    adds    r3, r2, r1
    adds    r3, #99
    subs    r3, #18
    ldrh    r2, [r5, #38]
    ands    r2, r3
    mov     r9, r2
.L113:
    at      0x080100e6

    @ The table entry picked by the record's index byte (carried over the pool).
    ldr_lit r0, 0x080101b8          @ the table
    ldrb    r1, [r4, #3]
    movs    r2, #15
    ands    r1, r2
    lsls    r1, r1, #2
    mov     r8, r1
    movs    r2, #0
    adds    r0, r0, r1
    b       entry_101bc             @ over the pool
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    .word   0x0201db00              @ a record
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    at      0x080101bc
entry_101bc:
    ldr     r3, [r0, #0]            @ the entry (a value)
    movs    r2, #83
    ldrb    r2, [r5, #13]
    adds    r3, r2, r3
    ldr     r1, [r5, #84]
    ldrh    r2, [r4, #8]
    lsls    r0, r1, #7
    adds    r0, #232
    at      0x080101cc
    ldr_lit r1, 0x08010214          @ the record
    subs    r0, #160                @ r0: (word 84 x 128 + 72) x 4
    lsls    r0, r0, #2
    cmp     r3, #119
    bge     .L164
    ldrb    r0, [r1, #15]           @ below 119: byte 15 of the record instead
    ldr_lit r1, 0x08010218          @ the record
    ldr     r1, [r1, #88]
    ldr_lit r2, 0x0801021c          @ the mask
.L164:
    adds    r3, #43
    ands    r2, r3
    cmp     r3, #77
    bne     .L165
    cmp     r1, #195
    bne     .L166
    cmp     r0, #67
    bne     .L167
.L165:
    cmp     r2, #196
    bne     .L168
.L166:
    subs    r0, #230
.L167:
    ldr_lit r2, 0x08010220
.L168:

    @ The range section: arguments 15, 16 and 36 to 40 run its body at
    @ 0x08010242, every other one goes on at 0x08010348. Both are reached
    @ with r1 and r2 set: above 32 the value word and the level, below it
    @ the level and the record's halfword. Arguments above 2 come here from
    @ the index section, so the pool's last two words are loaded here too,
    @ before r0 is offset by the first of them.
sel_101f6:
    at      0x080101f6
    ldr_lit r3, 0x08010224          @ the offset
    ldr_lit r1, 0x08010228          @ a value
    at      0x080101fa
    adds    r0, r3, r0
    mov     r2, r8
    cmp     r6, #32
    at      0x08010200
    bgt     range_1022c
    ands    r0, r2
    ldrh    r1, [r5, #28]
    cmp     r6, #16
    at      0x08010208
    ble     le_1020c                @ over the B
    b       sec_10348
le_1020c:
    cmp     r6, #15
    at      0x0801020e
    bge     ge_10212                @ over the B
    b       sec_10348
ge_10212:
    b       sec_10242
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x000000ff              @ a mask for the entry + 43
    .word   0x0201d700              @ a record
    .word   16                      @ the offset added to r0
    .word   0x0201d800              @ a value
    at      0x0801022c
range_1022c:
    cmp     r6, #34
    at      0x0801022e
    bge     ge_10232                @ over the B
    b       sec_10348
ge_10232:
    lsls    r0, r7, #3
    mov     r9, r0
    cmp     r6, #40
    at      0x08010238
    ble     le_1023c                @ over the B
    b       sec_10348
le_1023c:
    cmp     r6, #36
    at      0x0801023e
    bge     sec_10242               @ over the B
    b       sec_10348
sec_10242:
    ldr_lit r3, 0x080103fc          @ the record
    at      0x08010244

    @ More of the section, with a call mask of 200.
    cmp     r7, #200
    bne     .L117                   @ only with a call mask of 200
    ldrb    r2, [r3, #24]
    lsrs    r3, r2, #7
    cmp     r3, #0
    bhi     .L118                   @ the link
    ldr_lit r0, 0x08010400          @ an event id
    bl      0x0801084c              @ event recorder
.L118:
    ldr_lit r3, 0x08010404          @ the record
    ldr     r0, [r3, #60]
    adds    r0, #205
    cmp     r0, #20
    bhi     .L119                   @ the link
    ldr_lit r0, 0x08010408          @ an event id
    bl      0x080154ac
.L119:
    ldr_lit r2, 0x0801040c          @ the record
    ldrh    r3, [r2, #56]
    movs    r3, #94
    ldr_lit r0, 0x08010410          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010414          @ the record
    ldrb    r1, [r3, #23]
    lsls    r2, r1, #7
    cmp     r2, #128
    bne     .L120                   @ the link
    ldr_lit r0, 0x08010418          @ an event id
    bl      0x0801084c              @ event recorder
.L120:
    ldr     r2, [r4, #0]
    lsrs    r1, r2, #1
    movs    r0, #21
    movs    r1, #122
    movs    r2, #140
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0801041c          @ the record
    ldrh    r1, [r3, #28]
    adds    r1, #190
    cmp     r1, #230
    bne     .L121                   @ the link
    ldr_lit r0, 0x08010420          @ an event id
    bl      0x0801084c              @ event recorder
.L121:
    ldr_lit r3, 0x08010424          @ the record
    ldrb    r1, [r3, #1]
    subs    r1, #200
    cmp     r1, #32
    bne     .L122                   @ the link
    ldr_lit r0, 0x08010428          @ an event id
    bl      0x080154ac
.L122:
    ldr_lit r3, 0x0801042c          @ the record
    ldr     r2, [r3, #116]
    lsls    r0, r2, #6
    movs    r0, #42
    movs    r1, #137
    movs    r2, #39
    bl      0x08010910              @ digits
    ldr_lit r0, 0x08010430          @ the record
    ldrh    r2, [r0, #12]           @ the digits call leaves r0-r2 unset:
    lsrs    r1, r2, #4              @ the next section reads all three
.L117:
    at      0x080102c6
    at      0x080102c6

    @ More of the section, with no call mask.
    cmp     r7, #0
    bne     .L123                   @ only with no call mask
    ldr_lit r0, 0x08010434          @ the record
    ldr     r1, [r0, #12]
    subs    r1, #211
    ldrb    r0, [r0, #20]
    adds    r3, r0, r1
    adds    r3, #185
    cmp     r3, #28
    bne     .L124                   @ the link
    ldr_lit r0, 0x08010438          @ an event id
    bl      0x0801084c              @ event recorder
.L124:
    ldr_lit r2, 0x0801043c          @ the record
    ldrh    r0, [r2, #6]
    cmp     r0, #38
    bhi     .L125                   @ the link
    ldr_lit r0, 0x08010440          @ an event id
    bl      0x080154ac
.L125:
    ldr_lit r3, 0x08010444          @ the record
    ldrb    r1, [r3, #6]
    lsls    r2, r1, #3
    lsrs    r2, r2, #1
    cmp     r2, #36
    bne     .L126                   @ the link
    ldr_lit r0, 0x08010448          @ an event id
    bl      0x0801084c              @ event recorder
.L126:
    ldr_lit r3, 0x0801044c          @ the record
    ldr     r1, [r3, #40]
    adds    r1, #141
    ldrh    r2, [r3, #26]
    ands    r2, r1                  @ halfword 26 masked with word 40 + 141
    cmp     r2, #52
    bne     .L127                   @ the link
    ldr_lit r0, 0x08010450          @ an event id
    bl      0x0801084c              @ event recorder
.L127:
    ldr_lit r3, 0x08010454          @ the record
    ldrb    r1, [r3, #16]
    subs    r1, #174
    lsls    r1, r1, #6
    ldr_lit r0, 0x08010458          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x0801045c          @ the record
    ldr     r2, [r3, #60]
    movs    r1, #61
    movs    r0, #6
    movs    r1, #17
    movs    r2, #58
    bl      0x08010910              @ digits
    ldr_lit r3, 0x08010460          @ the record
    ldrh    r1, [r3, #24]
    movs    r2, #96
    ldrsh   r0, [r3, r2]
    ldr_lit r0, 0x08010464          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010468          @ the record
    ldrb    r0, [r3, #1]            @ r0: its byte 1
    lsrs    r2, r0, #5
    ldr     r1, [r3, #4]
.L123:
    at      0x08010348
sec_10348:
    at      0x08010348
    ldr_lit r3, 0x0801046c          @ the record
    cmp     r2, #168                @ the level (or the byte shifted) against 168
    bne     .L169
    ldrh    r2, [r3, #36]
    ldrb    r0, [r3, #0]            @ else r0 as it came
    cmp     r2, #218
    bne     .L170
.L169:
    cmp     r0, #32
    beq     .L171
.L170:
    ldr     r1, [r5, #80]
    adds    r1, #99
.L171:
    cmp     r1, #129                @ word 80 + 99, or the value r1 came with
    beq     .L172
    subs    r1, #190
    lsls    r1, r1, #1
.L172:
    at      0x08010366

    @ A division through the interworking stub: the native frames end here,
    @ and the routine is entered again at the return address.
    movs    r0, #100
    movs    r1, #100
    at      0x0801036a
    bl      0x08018e7c              @ r0 = 100 / 100
    strb    r0, [r4, #4]            @ the quotient
    at      0x08010370
    ldr_lit r3, 0x0801046c          @ the record
    ldrh    r1, [r3, #14]
    lsrs    r2, r1, #7
    cmp     r2, #22
    bne     .L128                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x0801084c              @ event recorder
.L128:
    ldr_lit r3, 0x0801046c          @ the record
    ldrb    r2, [r3, #6]
    movs    r2, #194
    movs    r0, #92
    movs    r1, #109
    movs    r2, #17
    bl      0x08010910              @ digits
    lsls    r1, r6, #5
    subs    r1, #17
    lsrs    r1, r1, #1
    ldr_lit r0, 0x0801046c          @ its argument
    bl      0x080154ac
    ldr     r1, [r5, #0]
    movs    r2, #90
    adds    r1, r1, r2
    cmp     r1, #26
    bne     .L129                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x0801084c              @ event recorder
.L129:
    ldrh    r1, [r5, #62]
    movs    r2, #189
    ands    r1, r2
    cmp     r1, #45
    bne     .L130                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x080154ac
.L130:
    ldrb    r1, [r4, #22]
    adds    r1, #85
    subs    r1, #217
    lsls    r0, r1, #7
    at      0x080103c4
    cmp     r0, #128
    bne     link_103ce              @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    at      0x080103ca
    bl      0x0801084c              @ event recorder
link_103ce:
    cmp     r6, #2
    at      0x080103d0
    beq     body_103d4              @ over the B
    b       sec_1067e               @ the next section is out of reach
body_103d4:
    at      0x080103d4
    movs    r1, #20
    ldrsh   r2, [r4, r1]            @ on every path: the join below reads it
    cmp     r7, #154
    bne     .L173
    ldr     r0, [r4, #124]
    cmp     r0, #112
    bne     .L174
.L173:
    ldrh    r0, [r5, #26]
    cmp     r0, #193
    bgt     .L175
.L174:
    cmp     r0, #200
    bne     .L176
    lsrs    r0, r0, #6
.L175:
    adds    r0, #97
.L176:
    at      0x080103f0
    cmp     r7, #0
    at      0x080103f2
    bne     sec_10470               @ the call mask is not 0
    ldr_lit r3, 0x0801046c          @ the record
    ldrb    r1, [r3, #1]
    adds    r0, r1, r0
    b       join_10476
    .word   0x0201d880              @ a record
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    .word   0x0201db00              @ a record
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    at      0x08010470
sec_10470:
    ldr_lit r3, 0x08010490          @ the record
    ldr     r2, [r3, #108]
    movs    r0, #193
join_10476:
    ands    r2, r0
    subs    r2, #56
    lsls    r2, r2, #1
    ldr_lit r1, 0x08010494
    ldr_lit r0, 0x08010498
    adds    r2, r2, r0
    cmp     r7, #200
    at      0x08010484
    bne     sec_104a0               @ the call mask is not 200
    ldr_lit r3, 0x0801049c          @ the record
    ldrh    r0, [r3, #26]
    ands    r0, r2
    b       join_104a6
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    at      0x080104a0
sec_104a0:
    ldr_lit r3, 0x080104c0          @ the record
    ldrb    r1, [r3, #29]
    movs    r0, #4
join_104a6:
    adds    r1, r1, r0
    lsrs    r1, r1, #3
    ldr_lit r2, 0x080104c4
    ands    r1, r2
    adds    r1, #247
    ldr_lit r0, 0x080104c8
    cmp     r7, #0
    at      0x080104b4
    bne     sec_104d0               @ the call mask is not 0
    ldr_lit r3, 0x080104cc          @ the record
    ldr     r2, [r3, #8]
    adds    r2, r2, r1
    b       join_104d6
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    at      0x080104d0
sec_104d0:
    ldr_lit r3, 0x080105d0          @ the record
    ldrh    r2, [r3, #8]
    ldrb    r0, [r3, #31]
join_104d6:
    at      0x080104d6
    ldr_lit r1, 0x080105d4
    cmp     r0, #46
    bls     .L177
    subs    r1, #150
    lsls    r2, r1, #6
.L177:
    lsrs    r0, r2, #3
    cmp     r0, #32
    bne     .L178
    ldr     r0, [r4, #124]
    ldr_lit r2, 0x080105d8
    ands    r2, r0
.L178:
    adds    r2, #226
    movs    r0, #15
    movs    r1, #215
    movs    r2, #31
    bl      0x08010910              @ digits
    ldr_lit r3, 0x080105dc          @ the record
    ldr_lit r0, 0x080105e0
    ldrh    r1, [r3, #24]
    cmp     r1, #159
    bne     .L179
    cmp     r7, #200                @ and a call mask of 200
    bne     .L180
.L179:
    subs    r0, #135
    ldrb    r1, [r5, #2]
    movs    r3, #181
.L180:
    adds    r1, r1, r0
    lsls    r2, r1, #2
    ands    r3, r2
    cmp     r3, #36
    bne     .L131                   @ the link
    ldr_lit r0, 0x080105e4          @ an event id
    bl      0x080154ac
.L131:
    ldr_lit r0, 0x080105e8          @ the record
    ldr     r1, [r0, #36]
    ldrh    r3, [r0, #58]
    lsrs    r3, r3, #2
    cmp     r1, #188
    beq     .L181
    ldrb    r1, [r0, #0]
    ldr_lit r3, 0x080105ec
.L181:
    adds    r2, r1, r3
    cmp     r2, #59
    bne     .L182
    adds    r1, #184
    subs    r1, #204
.L182:
    ldr_lit r0, 0x080105f0          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x080105f4          @ the record
    ldr     r1, [r3, #108]
    cmp     r1, #7
    bne     .L183
    cmp     r7, #200                @ and a call mask of 200
    bne     .L184
.L183:
    ldrh    r3, [r4, #6]
    ldr_lit r1, 0x080105f8
.L184:
    movs    r0, #129
    ands    r1, r0
    adds    r0, r1, r3
    lsls    r2, r0, #1
    lsrs    r2, r2, #1
    at      0x08010556
    ldr_lit r3, 0x080105fc          @ the record
    cmp     r2, r3
    at      0x0801055a
    ble     le_1055e                @ over one store
    str     r2, [r3, #16]
le_1055e:
    at      0x0801055e
    ldr_lit r0, 0x08010608          @ its argument
    bl      0x080154ac
    ldr_lit r1, 0x08010600          @ the record
    ldr     r0, [r1, #36]
    ldr_lit r3, 0x08010604
    adds    r0, #215
    movs    r1, #97
    adds    r2, r3, r1
    ands    r2, r0
    subs    r2, #80
    movs    r0, #19
    ands    r2, r0
    ldr_lit r3, 0x0801060c          @ the record
    ldrh    r1, [r3, #46]
    adds    r0, r1, #0
    lsls    r0, r0, #7
    ldr_lit r1, 0x08010610
    adds    r0, r0, r2
    movs    r2, #83
    ands    r0, r2
    cmp     r0, #17
    bne     .L132                   @ the link
    ldr_lit r0, 0x08010614          @ an event id
    bl      0x080154ac
.L132:
    movs    r0, #56
    ldrsh   r1, [r4, r0]
    movs    r0, #17
    movs    r1, #74
    movs    r2, #112
    bl      0x08010910              @ digits
    ldr_lit r3, 0x08010618          @ the record
    ldrb    r2, [r3, #7]            @ its byte 7
    movs    r0, #104
    ldrsh   r0, [r3, r0]            @ + its signed halfword 104
    adds    r2, r2, r0
    ldr_lit r1, 0x0801061c          @ a mask
    ands    r2, r1
    ldr_lit r3, 0x08010620          @ the record
    ldr     r0, [r3, #84]
    lsrs    r0, r0, #7
    cmp     r0, #161
    bne     .L185
    movs    r0, #185
    ldr_lit r3, 0x08010624
.L185:
    adds    r0, r0, r2              @ + the masked sum
    ldrh    r1, [r4, #42]
    ands    r0, r1
    at      0x080105c2
    cmp     r7, #200
    at      0x080105c4
    bne     sec_10628               @ the call mask is not 200
    ldr_lit r1, 0x08010624          @ the record
    ldrb    r3, [r3, #26]
    adds    r0, r0, r3
    b       join_1062e
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201db00              @ a record
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    .word   0x0201d500              @ a record
    .word   0x0201d580              @ a record
    at      0x08010628
sec_10628:
    ldr_lit r1, 0x08010708          @ the record
    ldr     r0, [r1, #44]
    adds    r0, #71
join_1062e:
    at      0x0801062e
    ldr     r2, [r1, #36]
    movs    r1, #102
    ands    r1, r2
    ldr_lit r2, 0x0801070c
    adds    r2, r2, r1
    ands    r2, r0
    mov     r8, r2                  @ kept over the calls for the next section's test
    ldr_lit r0, 0x08010710          @ its argument
    bl      0x080154ac
    ldr_lit r3, 0x08010714
    ldr_lit r2, 0x08010720
    movs    r0, #78
    movs    r1, #47
    movs    r2, #105
    bl      0x08010910              @ digits
    ldr_lit r1, 0x08010718          @ the record
    ldrh    r2, [r1, #20]           @ its halfword 20
    movs    r1, #91
    ands    r2, r1
    subs    r2, #147
    ldr_lit r3, 0x0801071c          @ the record
    ldrb    r1, [r3, #5]            @ its byte 5
    movs    r0, #168
    adds    r1, r1, r0
    adds    r1, r1, r2              @ + (halfword 20 & 91) - 147
    mov     r0, r9
    ands    r0, r1
    cmp     r0, #52
    bne     .L133                   @ the link
    ldr_lit r0, 0x08010724          @ an event id
    bl      0x080154ac
.L133:
    ldr_lit r3, 0x08010728          @ the record
    ldr     r0, [r3, #108]
    ldr_lit r1, 0x0801072c
    movs    r2, #12
    adds    r3, r0, r1
    adds    r0, r3, #0
    at      0x0801067e
sec_1067e:
    at      0x0801067e
    ldr_lit r1, 0x08010730          @ the record
    ldrh    r3, [r1, #58]
    mov     r1, r8
    ldr_lit r2, 0x08010734
    cmp     r1, #139
    bne     .L186
    movs    r0, #176
    ands    r0, r2
.L186:
    adds    r3, r3, r0
    mov     r9, r3
    ldr_lit r0, 0x08010738          @ its argument
    bl      0x080154ac
    ldr_lit r2, 0x08010748
    movs    r0, #79
    movs    r1, #54
    movs    r2, #11
    bl      0x08010910              @ digits
    ldr_lit r3, 0x0801073c          @ the record
    ldrb    r2, [r3, #15]           @ its byte 15
    cmp     r2, #189
    bne     .L187
    lsls    r2, r2, #5
    lsrs    r2, r2, #5
    adds    r2, #119                @ 189: 189 + 119
.L187:
    ldr_lit r0, 0x08010740          @ a mask
    ands    r0, r2
    movs    r2, #219
    adds    r2, r0, r2              @ r2: the byte masked, + 219
    ldr_lit r3, 0x08010744          @ the record
    ldr     r1, [r3, #84]
    subs    r1, #104
    ldrh    r0, [r3, #62]
    cmp     r1, #42
    bne     .L188
    movs    r1, #158
    ands    r0, r1
    adds    r0, r0, r2
.L188:
    adds    r1, r0, #4
    cmp     r1, #36
    bne     .L134                   @ the link
    ldr_lit r0, 0x0801074c          @ an event id
    bl      0x080154ac
.L134:
    ldr_lit r0, 0x0801074c          @ the record
    ldrb    r2, [r0, #5]
    movs    r3, #74
    ands    r3, r2
    cmp     r3, #72
    beq     .L189
    ldr     r0, [r0, #112]
    movs    r2, #18
    adds    r3, r2, r0
.L189:
    ldr_lit r0, 0x0801074c
    adds    r2, r0, #0
    at      0x080106ee
    cmp     r6, #7
    at      0x080106f0
    bne     sec_10750               @ the closing stretches
    ldr_lit r0, 0x0801074c          @ the record
    ldrh    r1, [r0, #20]
    cmp     r1, #177
    bne     .L190
    lsls    r1, r2, #4
    mov     r2, r9
    lsrs    r1, r1, #6
.L190:
    subs    r1, r2, r1
    mov     r9, r1
    b       epilogue
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    .word   0x0201db00              @ a record
    .word   0x0201db80              @ a record
    .word   0x0201dc00              @ a record
    .word   0x0201dc80              @ a record
    .word   0x0201dd00              @ a record
    .word   0x0201dd80              @ a record
    .word   0x0201de00              @ a record
    .word   0x0201de80              @ a record
    at      0x08010750
sec_10750:

    @ Arguments with nothing left to do go straight to the end.
    cmp     r6, #8
    beq     epilogue
    cmp     r6, #9
    beq     epilogue
    cmp     r6, #10
    beq     epilogue
    cmp     r6, #11
    beq     epilogue
    cmp     r6, #12
    beq     epilogue
    cmp     r6, #13
    beq     epilogue
    mov     r0, r10
    cmp     r0, #0
    at      0x0801076c
    bne     close2                  @ the second closing stretch

    @ The first closing stretch: no call and no store, it only picks the way
    @ to the end from fields of its records. r3 becomes 256 + 12 (or, when the
    @ byte 6 of the record in r2 is 82, 256), masked with 0x1ff; a value of
    @ 128 in r1 replaces it with 103; 232 off, a result above 30 takes the
    @ longer way.
    ldr_lit r1, 0x080107c0          @ the record
    ldrb    r1, [r1, #23]
    cmp     r1, #169
    bne     .L191
    ldr     r3, [r2, #84]
    ldrh    r1, [r2, #50]
.L191:
    cmp     r1, #102
    bne     .L192
    ldr_lit r2, 0x080107c4
    cmp     r3, #83
    bne     .L193
.L192:
    cmp     r1, #43
    bne     .L194
.L193:
    ldrb    r2, [r2, #6]            @ byte 6 of the record in r2
    ldr_lit r3, 0x080107c8          @ a value
.L194:
    adds    r3, #12
    cmp     r2, #82
    bne     .L195
    ldr_lit r1, 0x080107cc          @ a value
    ldr_lit r3, 0x080107d0          @ a value
.L195:
    mov     r8, r3
    movs    r2, #27
    ldr_lit r0, 0x080107d4          @ a mask
    ands    r3, r0
    cmp     r1, #128
    bne     .L196
    movs    r1, #139
    movs    r3, #103
.L196:
    subs    r3, #232
    movs    r0, #241
    adds    r1, r0, #3
    cmp     r3, #30
    at      0x080107ae
    ble     epilogue
    movs    r1, #166
    adds    r3, r1, #0
    movs    r0, #17
    lsls    r3, r0, #7
    lsrs    r0, r3, #2
    asrs    r0, r0, #5
    b       epilogue
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x00000100              @ a value (256)
    .word   0x0000007f              @ a value (127)
    .word   0x00000100              @ a value (256)
    .word   0x000001ff              @ a mask
    at      0x080107d8
close2:

    @ The second closing stretch. Word 48 of the record at 0x0201d200 picks
    @ the display list: the one at 0x0201d280 when 7 - (word 48 + 244) - 17
    @ comes to 170 (word 48 is -424), else the one at 0x0201d300. After
    @ it, byte 5 of the record at 0x0201d380 picks the closing value: for 183
    @ halfword 30 of the record at 0x0201d400, else byte 24 of the record at
    @ 0x0201d480; plus the value kept in r9, a closing value of 30 or less
    @ ends the call, a larger one shows the digits of 3 first.
    ldr_lit r3, 0x08010834          @ the record
    ldr     r1, [r3, #48]           @ its word 48
    ldr_lit r0, 0x0801083c          @ a display list
    adds    r1, #244
    negs    r2, r1
    adds    r1, r2, #7
    subs    r1, #17
    adds    r2, r1, #0
    cmp     r2, #170
    bne     .L197
    movs    r1, #156
    ldr_lit r0, 0x08010838          @ 170: the other display list
.L197:
    at      0x080107f0
    bl      0x080154ac
    ldr_lit r3, 0x08010840          @ the record
    ldrb    r1, [r3, #5]            @ its byte 5
    ldr_lit r2, 0x08010844          @ the record
    ldrh    r0, [r2, #30]           @ its halfword 30
    cmp     r1, #183
    beq     .L198
    movs    r1, #78
    movs    r3, #193
    ldr_lit r2, 0x08010848          @ the record
    ldrb    r0, [r2, #24]           @ its byte 24 instead
.L198:
    add     r0, r9                  @ plus the value kept in r9
    movs    r1, #146
    ldr     r2, [r4, #28]
    movs    r3, #173
    movs    r1, #24
    ldrh    r2, [r4, #30]
    movs    r3, #211
    cmp     r0, #30
    at      0x08010818
    ble     epilogue
    movs    r1, #11
    movs    r0, #3
    movs    r1, #200
    movs    r2, #150
    at      0x08010822
    bl      0x08010910              @ digits
    at      0x08010826
epilogue:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x0201d200              @ a record
    .word   0x0201d280              @ a record
    .word   0x0201d300              @ a record
    .word   0x0201d380              @ a record
    .word   0x0201d400              @ a record
    .word   0x0201d480              @ a record
    ends_at 0x0801084c
