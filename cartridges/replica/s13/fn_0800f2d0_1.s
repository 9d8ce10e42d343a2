@ The first large routine: loop-free, forward branches only.
@
@ In: r0 the argument, copied into r6 (every section compares it with its
@ own 8-bit values). r4 and r5 point at the routine's two persistent
@ records, r7 holds the call-mask byte of the first (the links below test
@ it), r10 is a flag that several sections set and the end tests to choose
@ between the two closing stretches; r8 and r9 carry values between
@ stretches.
@ Sections run in address order; one whose selector does not match is
@ skipped by its BNE (or, when it is too long for that, by a B). The calls:
@ links "cmp r7, #n; bne/bhi over; ldr r0, =id; bl" to the event recorder
@ at 0x0801084c (79 calls in all) and to 0x080154ac (86), the digit
@ routine at 0x08010910 with r0-r2 set by MOVS (40), the object
@ dispatcher at 0x08012600 with r0 = r6 (4) and one division through the
@ interworking stub at 0x08018e7c (100 / 100).
@ The bodies between read and update records in this set's scratch area
@ (0x0201d000-0x0201dfff) through r3, which each stretch loads from its
@ literal pool first; r0-r2 carry the values.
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f62c          @ the record
    ldrh    r2, [r3, #20]
    ands    r2, r2
    ldr     r1, [r3, #64]
    ldrh    r0, [r3, #46]

    @ Section 1: an event, the digits and a display list.
    cmp     r6, #1
    at      0x0800f2f4
    bne     sec_f396                @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f634          @ the record
    ldrh    r1, [r3, #32]
    adds    r1, r1, r2
    ldr     r0, [r3, #56]
    at      0x0800f2fe
    ldr_lit r0, 0x0800f638          @ an event id
    at      0x0800f300
    bl      0x0801084c              @ event recorder
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f63c          @ the record
    cmp     r1, #225
    bne     .L135
    cmp     r2, #5
    bne     .L135
    cmp     r0, r1
    bne     .L136
.L135:
    cmp     r2, r0
    bne     .L137
.L136:
    movs    r2, #16
    ldrsh   r0, [r3, r2]
    cmp     r0, #139
    bne     .L138
.L137:
    cmp     r1, #114
    bne     .L138
    cmp     r2, #94
    beq     .L139
.L138:
    cmp     r1, #183
    bne     .L140
    ldrh    r1, [r3, #10]
.L139:
    ldr     r2, [r3, #4]
.L140:
    cmp     r1, #19
    bne     .L141
    adds    r2, #175
    cmp     r2, #93
    bne     .L142
.L141:
    cmp     r1, #180
    bne     .L143
.L142:
    cmp     r1, #209
    bne     .L144
.L143:
    cmp     r1, r2
    bne     .L145
    ldrh    r0, [r3, #30]
.L144:
    ldr     r1, [r3, #100]
.L145:
    movs    r0, #7
    movs    r1, #20
    movs    r2, #8
    at      0x0800f34e
    bl      0x08010910              @ digits
    ldr_lit r0, 0x0800f640          @ a display list
    at      0x0800f354
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f644          @ the record
    cmp     r0, #125
    bne     .L146
    cmp     r1, #47
    ble     .L147
.L146:
    cmp     r1, #200
    bne     .L148
.L147:
    cmp     r2, #147
    bgt     .L149
.L148:
    movs    r1, #152
    cmp     r2, #248
    bne     .L150
.L149:
    cmp     r0, #211
    bne     .L150
    cmp     r0, #102
    bne     .L151
.L150:
    cmp     r1, #62
    bne     .L151
    cmp     r2, #183
    bne     .L152
.L151:
    cmp     r2, r0
    bne     .L153
.L152:
    movs    r2, #10
    ldrsh   r1, [r3, r2]
.L153:
    cmp     r0, #41
    bne     .L154
    ldr     r2, [r3, #4]
    cmp     r1, #125
    bne     .L155
.L154:
    ldrh    r1, [r3, #56]
    str     r1, [r3, #80]
.L155:
sec_f396:
    at      0x0800f396

    @ A section.
    cmp     r6, #2
    bne     .L1                     @ not this section
    @ values in r0-r2 and the high registers
    movs    r0, #222
    lsls    r2, r2, #5
    cmp     r7, #52
    bne     .L2                     @ the link
    ldr_lit r0, 0x0800f648          @ an event id
    bl      0x0801084c              @ event recorder
.L2:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f64c          @ the record
    adds    r0, r1, r0
    ldrb    r1, [r3, #0]
    cmp     r7, #32
    bne     .L3                     @ the link
    ldr_lit r0, 0x0800f650          @ an event id
    bl      0x080154ac
.L3:
    @ values in r0-r2 and the high registers
    adds    r2, r0, r1
    subs    r2, #10
    movs    r0, #42
    movs    r1, #214
    movs    r2, #53
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f654          @ the record
    ldr     r1, [r3, #68]
    movs    r2, #252
    cmp     r7, #9
    bne     .L4                     @ the link
    ldr_lit r0, 0x0800f658          @ an event id
    bl      0x0801084c              @ event recorder
.L4:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f65c          @ the record
    adds    r0, r1, #0
    ldr     r2, [r3, #124]
    cmp     r7, #47
    bhi     .L5                     @ the link
    ldr_lit r0, 0x0800f660          @ an event id
    bl      0x0801084c              @ event recorder
.L5:
    @ values in r0-r2 and the high registers
    movs    r0, #48
    movs    r0, #226
    cmp     r7, #37
    bne     .L6                     @ the link
    ldr_lit r0, 0x0800f664          @ an event id
    bl      0x0801084c              @ event recorder
.L6:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f668          @ the record
    movs    r0, #184
    ldr     r0, [r3, #84]
    movs    r0, #16
    movs    r1, #161
    movs    r2, #105
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f66c          @ the record
    str     r0, [r3, #36]
    adds    r1, r1, r0
    cmp     r7, #7
    bne     .L7                     @ the link
    ldr_lit r0, 0x0800f670          @ an event id
    bl      0x080154ac
.L7:
    @ values in r0-r2 and the high registers
    adds    r2, #204
    adds    r2, r2, r1
    cmp     r7, #11
    bne     .L8                     @ the link
    ldr_lit r0, 0x0800f674          @ an event id
    bl      0x080154ac
.L8:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f678          @ the record
    adds    r1, r1, r2
    str     r2, [r3, #76]
    cmp     r7, #28
    bne     .L9                     @ the link
    ldr_lit r0, 0x0800f67c          @ an event id
    bl      0x0801084c              @ event recorder
.L9:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f680          @ the record
    str     r2, [r3, #68]
    ands    r0, r1
.L1:
    at      0x0800f438
    at      0x0800f438

    @ A section.
    cmp     r6, #3
    bne     .L10                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    subs    r1, #10
    ldr     r2, [r3, #84]
    cmp     r7, #24
    bne     .L11                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L11:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #16]
    movs    r1, #171
    cmp     r7, #10
    bhi     .L12                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L12:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    movs    r2, #166
    ldrh    r1, [r3, #12]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #84]
    subs    r1, #183
    cmp     r7, #4
    bhi     .L13                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L13:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r0, [r3, #100]
    adds    r2, r0, #0
    movs    r0, #53
    movs    r1, #75
    movs    r2, #36
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #20]
    ldrh    r0, [r3, #26]
    lsls    r0, r1, #6
    cmp     r7, #30
    bne     .L14                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L14:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r2, [r3, #80]
    lsls    r1, r1, #4
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldrb    r0, [r3, #20]
    lsls    r1, r2, #6
    cmp     r7, #60
    bhi     .L15                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L15:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    mov     r8, r2
    str     r0, [r3, #68]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #116]
    adds    r1, r2, r1
    cmp     r7, #40
    bne     .L16                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L16:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ands    r2, r1
    ldr     r0, [r3, #0]
    str     r0, [r3, #48]
.L10:
    at      0x0800f4da
    at      0x0800f4da

    @ A section.
    cmp     r6, #4
    bne     .L17                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    lsls    r0, r1, #4
    str     r2, [r3, #16]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    subs    r0, #176
    ldrh    r2, [r3, #46]
    movs    r0, #21
    movs    r1, #133
    movs    r2, #116
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    strb    r0, [r3, #27]
    subs    r2, #19
    ldr     r2, [r3, #120]
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r2, [r3, #40]
    movs    r1, #132
    cmp     r7, #32
    bne     .L18                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L18:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    str     r1, [r3, #116]
    movs    r1, #107
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldrb    r0, [r3, #24]
    subs    r1, #224
    str     r0, [r3, #96]
    movs    r0, #88
    movs    r1, #186
    movs    r2, #81
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    movs    r2, #26
    ldrsh   r0, [r3, r2]
    cmp     r7, #31
    bhi     .L19                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L19:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r2, [r3, #16]
    adds    r0, r2, r1
    cmp     r7, #18
    bne     .L20                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L20:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f684          @ the record
    ldr     r1, [r3, #44]
    ldrb    r2, [r3, #18]
    lsls    r1, r1, #2
    cmp     r7, #19
    bne     .L21                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L21:
    @ values in r0-r2 and the high registers
    lsls    r1, r0, #6
    lsls    r0, r0, #2
    adds    r2, r0, r2
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    subs    r0, #128
    lsls    r0, r0, #3
    lsls    r1, r2, #3
    adds    r2, r0, r2
.L17:
    at      0x0800f57c
    at      0x0800f57c

    @ A section.
    cmp     r6, #5
    bne     .L22                    @ not this section
    @ values in r0-r2 and the high registers
    adds    r1, #164
    movs    r1, #223
    mov     r8, r1
    cmp     r7, #31
    bhi     .L23                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L23:
    @ values in r0-r2 and the high registers
    movs    r1, #1
    movs    r2, #33
    subs    r0, #86
    mov     r9, r0
    movs    r0, #51
    movs    r1, #230
    movs    r2, #37
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    mov     r8, r1
    adds    r1, r2, #0
    adds    r1, r1, r2
    movs    r0, #94
    cmp     r7, #8
    bne     .L24                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L24:
    @ values in r0-r2 and the high registers
    lsrs    r0, r0, #7
    adds    r0, r0, r2
    lsls    r0, r1, #1
    adds    r2, r1, r2
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    lsls    r0, r0, #7
    subs    r0, #15
    lsls    r0, r0, #7
    movs    r2, #216
    movs    r0, #48
    movs    r1, #210
    movs    r2, #136
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    adds    r0, #196
    movs    r1, #232
    ands    r2, r0
    movs    r0, #175
    cmp     r7, #12
    bne     .L25                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x080154ac
.L25:
    @ values in r0-r2 and the high registers
    adds    r0, #19
    adds    r1, #194
    movs    r1, #180
    adds    r1, #95
    cmp     r7, #41
    bne     .L26                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L26:
    @ values in r0-r2 and the high registers
    lsls    r0, r1, #5
    ands    r0, r0
    lsls    r1, r0, #2
    lsls    r0, r2, #3
    cmp     r7, #60
    bhi     .L27                    @ the link
    ldr_lit r0, 0x0800f684          @ an event id
    bl      0x0801084c              @ event recorder
.L27:
    @ values in r0-r2 and the high registers
    lsls    r1, r1, #7
    ands    r1, r0
    adds    r0, #235
    adds    r0, #176
    ldr_lit r0, 0x0800f684          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    adds    r0, #186
    movs    r1, #181
    lsls    r2, r2, #6
    adds    r0, #251
.L22:
    at      0x0800f620
    ldr_lit r0, 0x0800f684          @ a last value
    @ values in r0-r2 and the high registers
    adds    r1, #64
    mov     r9, r1
    at      0x0800f626
    cmp     r6, #25                 @ the object section: first value
    b       sel_f688                @ over the pool (the flags go with it)
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f9d8          @ the record
    ldrh    r0, [r3, #12]
    ldr     r0, [r3, #36]
    lsls    r0, r0, #5
    ldr     r2, [r3, #120]
    ldr     r0, [r3, #108]
    ldr     r0, [r3, #36]
    cmp     r7, #56
    bne     .L28                    @ the link
    ldr_lit r0, 0x0800f9dc          @ an event id
    bl      0x0801084c              @ event recorder
.L28:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f9e0          @ the record
    ldr     r0, [r3, #124]
    movs    r2, #30
    ldrsh   r0, [r3, r2]
    ldr     r2, [r3, #112]
    ldr     r2, [r3, #40]
    str     r2, [r3, #80]
    ldrh    r1, [r3, #46]
    ldr_lit r0, 0x0800f9e4          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f9e8          @ the record
    ldr     r1, [r3, #124]
    movs    r2, #10
    ldrsh   r2, [r3, r2]
    movs    r1, #134
    ldrh    r0, [r3, #22]
    ldrh    r1, [r3, #32]
    ldr     r1, [r3, #72]
    at      0x0800f6dc
    cmp     r6, #200
    at      0x0800f6de
    bgt     sel_f7d6                @ large arguments leave the section
    at      0x0800f6e0

    @ A section.
    cmp     r6, #8
    bne     .L29                    @ not this section
    @ values in r0-r2 and the high registers
    mov     r0, r8
    adds    r1, r2, r0
    cmp     r7, #36
    bne     .L30                    @ the link
    ldr_lit r0, 0x0800f9ec          @ an event id
    bl      0x0801084c              @ event recorder
.L30:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f9f0          @ the record
    ldr     r1, [r3, #64]
    ands    r2, r2
    ldr_lit r0, 0x0800f9f4          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    movs    r1, #98
    lsls    r1, r1, #6
    movs    r0, #90
    movs    r1, #171
    movs    r2, #71
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800f9f8          @ the record
    movs    r2, #4
    ldrsh   r0, [r3, r2]
    cmp     r7, #54
    bne     .L31                    @ the link
    ldr_lit r0, 0x0800f9fc          @ an event id
    bl      0x080154ac
.L31:
    @ values in r0-r2 and the high registers
    adds    r2, r2, r1
    mov     r9, r2
    ldr_lit r0, 0x0800fa00          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa04          @ the record
    ands    r1, r1
    ldr     r2, [r3, #92]
    movs    r0, #62
    movs    r1, #67
    movs    r2, #75
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    adds    r1, r1, r0
    subs    r0, #42
    cmp     r7, #22
    bne     .L32                    @ the link
    ldr_lit r0, 0x0800fa08          @ an event id
    bl      0x0801084c              @ event recorder
.L32:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa0c          @ the record
    adds    r0, r1, r0
    ldr     r2, [r3, #120]
    movs    r0, #83
    movs    r1, #45
    movs    r2, #148
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa10          @ the record
    movs    r2, #20
    ldrsh   r1, [r3, r2]
.L29:
    at      0x0800f75a
    at      0x0800f75a

    @ A section.
    cmp     r6, #9
    bne     .L33                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa14          @ the record
    ldr     r2, [r3, #28]
    adds    r1, r1, r0
    ldr_lit r0, 0x0800fa18          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa1c          @ the record
    movs    r0, #119
    ldr     r2, [r3, #116]
    cmp     r7, #55
    bne     .L34                    @ the link
    ldr_lit r0, 0x0800fa20          @ an event id
    bl      0x080154ac
.L34:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r2, #26
    ldrsh   r1, [r3, r2]
    ldr     r1, [r3, #84]
    cmp     r7, #1
    bne     .L35                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L35:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    adds    r0, #159
    str     r1, [r3, #52]
    cmp     r7, #31
    bhi     .L36                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L36:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r2, #16
    ldrsh   r1, [r3, r2]
    cmp     r7, #36
    bne     .L37                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L37:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r2, #4
    ldrsh   r1, [r3, r2]
    ldrh    r2, [r3, #48]
    cmp     r7, #50
    bne     .L38                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L38:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    ldrh    r1, [r3, #22]
    adds    r0, r2, r0
    cmp     r7, #17
    bne     .L39                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L39:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    ldrh    r2, [r3, #56]
    ldr     r1, [r3, #12]
    subs    r2, #120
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    ldrb    r1, [r3, #25]
    mov     r9, r2
    str     r1, [r3, #52]
    str     r1, [r3, #24]
    str     r1, [r3, #92]
    ldrb    r2, [r3, #0]
    cmp     r7, #43
    bne     .L40                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L40:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r1, #155
    ldr     r2, [r3, #72]
    ldrb    r0, [r3, #28]
    ldr     r0, [r3, #80]
    ldrh    r1, [r3, #58]
    ldrh    r1, [r3, #20]
    ldr     r0, [r3, #12]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    ldr     r1, [r3, #104]
    adds    r0, #154
    ldrh    r2, [r3, #36]
    ldr     r0, [r3, #44]
    ldr     r0, [r3, #56]
    str     r2, [r3, #52]
    ldrh    r2, [r3, #0]
    at      0x0800f82c
    cmp     r6, #200
    at      0x0800f82e
    bgt     sel_f926                @ large arguments leave the section
    at      0x0800f830

    @ A section.
    cmp     r6, #14
    bne     .L41                    @ not this section
    @ values in r0-r2 and the high registers
    movs    r0, #57
    adds    r2, r2, r0
    movs    r0, #46
    movs    r1, #85
    movs    r2, #132
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    lsls    r0, r1, #5
    subs    r2, #50
    cmp     r7, #10
    bne     .L42                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L42:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    adds    r0, #31
    str     r1, [r3, #32]
    cmp     r7, #34
    bne     .L43                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L43:
    @ values in r0-r2 and the high registers
    mov     r1, r8
    subs    r0, #152
    cmp     r7, #11
    bne     .L44                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L44:
    @ values in r0-r2 and the high registers
    movs    r1, #240
    movs    r2, #70
    cmp     r7, #13
    bne     .L45                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L45:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r1, #196
    ldrh    r1, [r3, #30]
    cmp     r7, #54
    bhi     .L46                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L46:
    @ values in r0-r2 and the high registers
    mov     r0, r8
    mov     r2, r8
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    lsls    r1, r0, #6
    mov     r1, r9
    movs    r0, #46
    movs    r1, #239
    movs    r2, #122
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    ldrb    r1, [r3, #12]
    lsls    r0, r0, #1
.L41:
    at      0x0800f8aa
    at      0x0800f8aa

    @ A section.
    cmp     r6, #15
    bne     .L47                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    lsrs    r0, r2, #7
    ldrb    r2, [r3, #11]
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    movs    r2, #142
    ldrh    r1, [r3, #52]
    str     r1, [r3, #32]
    cmp     r7, #19
    bne     .L48                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L48:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    strb    r2, [r3, #22]
    adds    r0, #244
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    mov     r2, r8
    ldr     r0, [r3, #16]
    str     r2, [r3, #24]
    cmp     r7, #45
    bne     .L49                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L49:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    lsls    r0, r0, #2
    ldrh    r2, [r3, #56]
    ldrh    r0, [r3, #12]
    movs    r0, #10
    movs    r1, #184
    movs    r2, #106
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    str     r0, [r3, #28]
    movs    r2, #221
    cmp     r7, #11
    bne     .L50                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x080154ac
.L50:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fa24          @ the record
    lsls    r0, r2, #5
    ldr     r0, [r3, #100]
    ldr     r2, [r3, #120]
    cmp     r7, #40
    bhi     .L51                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L51:
    @ values in r0-r2 and the high registers
    lsls    r1, r0, #7
    adds    r1, r2, #5
    movs    r0, #151
    adds    r2, r2, r0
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
    @ values in r0-r2 and the high registers
    lsls    r2, r2, #6
    subs    r2, #193
    lsrs    r2, r2, #1
    subs    r0, #67
    adds    r1, r2, r1
    adds    r0, r2, r0
    movs    r0, #190
    cmp     r7, #20
    bne     .L52                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L52:
    @ values in r0-r2 and the high registers
    mov     r9, r0
    lsls    r1, r1, #6
    movs    r2, #57
    adds    r0, r2, r1
    cmp     r0, #98
    bne     .L156
    adds    r0, r2, r1
    adds    r2, #44
.L156:
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    cmp     r1, #67
    bne     .L157
    adds    r0, r2, r0
    mov     r8, r0
.L157:
    lsls    r0, r0, #6
    adds    r2, r1, r2
    lsls    r1, r2, #7
    subs    r2, #111
    at      0x0800f97c
    cmp     r6, #100
    at      0x0800f97e
    ble     le_f982                 @ over the B
    b       sel_faca                @ large arguments leave the section
le_f982:
    at      0x0800f982
    @ values in r0-r2 and the high registers
    subs    r2, #112
    movs    r0, #219
    mov     r8, r2
    adds    r0, #223
    mov     r9, r1
    cmp     r7, #47
    bne     .L53                    @ the link
    ldr_lit r0, 0x0800fa24          @ an event id
    bl      0x0801084c              @ event recorder
.L53:
    @ values in r0-r2 and the high registers
    movs    r1, #244
    mov     r2, r9
    adds    r2, r1, r0
    movs    r2, #195
    movs    r1, #118
    ldr_lit r0, 0x0800fa24          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    lsls    r1, r2, #6
    adds    r2, #26
    movs    r0, #91
    subs    r1, #142
    lsrs    r1, r0, #4
    movs    r0, #3
    movs    r1, #50
    movs    r2, #40
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    movs    r0, #220
    lsls    r2, r0, #4
    adds    r2, #84
    movs    r0, #49
    subs    r1, #73
    subs    r0, #8
    at      0x0800f9c6
    ldr_lit r0, 0x0800fa24          @ a last value
    @ values in r0-r2 and the high registers
    lsrs    r1, r1, #4
    lsls    r0, r2, #7
    adds    r0, r1, r0
    movs    r2, #150
    adds    r1, r0, r2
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

    @ A section.
    cmp     r6, #20
    bne     .L54                    @ not this section
    @ the same record: more fields
    ldrh    r0, [r3, #44]
    lsls    r1, r0, #7
    movs    r0, #21
    movs    r1, #13
    movs    r2, #34
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fd7c          @ the record
    ldr     r1, [r3, #80]
    movs    r2, #159
    cmp     r7, #8
    bne     .L55                    @ the link
    ldr_lit r0, 0x0800fd80          @ an event id
    bl      0x0801084c              @ event recorder
.L55:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fd84          @ the record
    ldrb    r1, [r3, #0]
    adds    r2, r1, r2
    cmp     r7, #21
    bne     .L56                    @ the link
    ldr_lit r0, 0x0800fd88          @ an event id
    bl      0x080154ac
.L56:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fd8c          @ the record
    ldr     r0, [r3, #64]
    adds    r1, r0, r1
    cmp     r7, #12
    bne     .L57                    @ the link
    ldr_lit r0, 0x0800fd90          @ an event id
    bl      0x0801084c              @ event recorder
.L57:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fd94          @ the record
    ldr     r2, [r3, #96]
    movs    r2, #228
    ldr_lit r0, 0x0800fd98          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    ands    r0, r0
    adds    r0, #87
    cmp     r7, #31
    bne     .L58                    @ the link
    ldr_lit r0, 0x0800fd9c          @ an event id
    bl      0x080154ac
.L58:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fda0          @ the record
    str     r0, [r3, #28]
    mov     r2, r8
    cmp     r7, #13
    bne     .L59                    @ the link
    ldr_lit r0, 0x0800fda4          @ an event id
    bl      0x0801084c              @ event recorder
.L59:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fda8          @ the record
    movs    r2, #30
    ldrsh   r0, [r3, r2]
    cmp     r7, #36
    bne     .L60                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L60:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #64]
    movs    r1, #14
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    adds    r0, r2, r1
    ldr     r0, [r3, #76]
    movs    r0, #4
    movs    r1, #106
    movs    r2, #119
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldrb    r0, [r3, #1]
    lsls    r0, r0, #4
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r2, [r3, #22]
    adds    r2, #17
    ldr     r0, [r3, #64]
    ldr     r0, [r3, #88]
    ldr     r1, [r3, #116]
    ldr     r1, [r3, #100]
    cmp     r7, #25
    bne     .L61                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L61:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r0, [r3, #12]
    ldr     r1, [r3, #100]
    ldr     r0, [r3, #8]
    lsls    r0, r2, #5
    strb    r1, [r3, #12]
    ldr     r1, [r3, #4]
    ldr     r2, [r3, #56]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldrb    r0, [r3, #3]
    ldr     r2, [r3, #36]
    movs    r0, #89
    strb    r2, [r3, #25]
    movs    r2, #62
    ldrsh   r1, [r3, r2]
    ldr     r2, [r3, #60]
    at      0x0800fb1c
    cmp     r6, #200
    at      0x0800fb1e
    bgt     sel_fc16                @ large arguments leave the section
    at      0x0800fb20

    @ A section.
    cmp     r6, #25
    bne     .L62                    @ not this section
    @ values in r0-r2 and the high registers
    lsrs    r1, r1, #4
    subs    r2, #47
    cmp     r7, #3
    bne     .L63                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L63:
    @ values in r0-r2 and the high registers
    subs    r2, #7
    adds    r1, r2, r1
    movs    r0, #70
    movs    r1, #157
    movs    r2, #77
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #88]
    movs    r2, #141
    cmp     r7, #7
    bne     .L64                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L64:
    @ values in r0-r2 and the high registers
    ands    r2, r1
    lsrs    r2, r0, #6
    cmp     r7, #19
    bne     .L65                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L65:
    @ values in r0-r2 and the high registers
    movs    r1, #196
    lsls    r0, r2, #3
    cmp     r7, #35
    bhi     .L66                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L66:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r1, [r3, #44]
    adds    r0, #117
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    lsrs    r1, r1, #6
    lsls    r2, r0, #6
    cmp     r7, #33
    bne     .L67                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L67:
    @ values in r0-r2 and the high registers
    lsls    r0, r0, #1
    ands    r1, r0
    cmp     r7, #22
    bne     .L68                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L68:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    lsrs    r2, r2, #4
    ldr     r1, [r3, #12]
.L62:
    at      0x0800fb9a
    at      0x0800fb9a

    @ A section.
    cmp     r6, #26
    bne     .L69                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    lsls    r1, r1, #2
    ldrh    r0, [r3, #4]
    cmp     r7, #38
    bhi     .L70                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L70:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldr     r0, [r3, #40]
    adds    r0, r1, r0
    ldrh    r2, [r3, #4]
    movs    r0, #37
    movs    r1, #90
    movs    r2, #33
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    movs    r2, #54
    ldrsh   r1, [r3, r2]
    cmp     r7, #27
    bne     .L71                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L71:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldrb    r2, [r3, #5]
    adds    r1, r2, r1
    ldr     r1, [r3, #104]
    movs    r0, #52
    movs    r1, #208
    movs    r2, #144
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ands    r2, r2
    movs    r2, #30
    ldrsh   r1, [r3, r2]
    cmp     r7, #42
    bne     .L72                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L72:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    adds    r1, r2, r0
    ldr     r0, [r3, #96]
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    movs    r2, #20
    ldrsh   r0, [r3, r2]
    subs    r1, #29
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    lsls    r1, r0, #1
    movs    r2, #34
    ldrsh   r0, [r3, r2]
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ldrh    r0, [r3, #44]
    cmp     r0, #25
    bne     .L158
    str     r2, [r3, #80]
    cmp     r0, #253
    beq     .L159
.L158:
    ldr     r1, [r3, #20]
    cmp     r0, #253
    bne     .L160
.L159:
    ldrh    r1, [r3, #54]
    movs    r2, #18
    ldrsh   r0, [r3, r2]
.L160:
    cmp     r7, #35
    bne     .L73                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L73:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    movs    r2, #40
    ldrsh   r0, [r3, r2]
    ldr     r2, [r3, #52]
    cmp     r0, #128
    bne     .L161
    cmp     r2, #60
    bne     .L162
.L161:
    adds    r1, r2, r0
    cmp     r2, #46
    bne     .L163
.L162:
    ldr     r2, [r3, #76]
    ldr     r0, [r3, #108]
.L163:
    at      0x0800fc6c
    cmp     r6, #200
    at      0x0800fc6e
    bgt     sel_fd66                @ large arguments leave the section
    at      0x0800fc70

    @ A section.
    cmp     r6, #31
    bne     .L74                    @ not this section
    @ values in r0-r2 and the high registers
    adds    r1, r1, r0
    lsls    r0, r1, #2
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0800fdac          @ the record
    ands    r1, r2
    ldr     r2, [r3, #20]
    movs    r0, #48
    movs    r1, #27
    movs    r2, #83
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    ands    r2, r0
    lsls    r2, r2, #1
    cmp     r7, #37
    bhi     .L75                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L75:
    @ values in r0-r2 and the high registers
    mov     r9, r0
    movs    r2, #135
    lsrs    r2, r1, #4
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    movs    r0, #13
    adds    r2, r2, r1
    cmp     r7, #59
    bne     .L76                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L76:
    @ values in r0-r2 and the high registers
    mov     r9, r1
    mov     r9, r2
    movs    r1, #5
    cmp     r7, #40
    bne     .L77                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L77:
    @ values in r0-r2 and the high registers
    lsls    r2, r2, #2
    mov     r1, r9
    cmp     r7, #35
    bne     .L78                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L78:
    @ values in r0-r2 and the high registers
    mov     r9, r2
    adds    r2, r2, r1
    adds    r1, r2, #0              @ the sum, kept over the link
    cmp     r7, #10
    bne     .L79                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L79:
    @ values in r0-r2 and the high registers
    lsls    r2, r1, #5
    lsls    r2, r2, #4
    lsls    r1, r2, #2
.L74:
    at      0x0800fcea
    at      0x0800fcea

    @ A section.
    cmp     r6, #32
    bne     .L80                    @ not this section
    @ values in r0-r2 and the high registers
    movs    r2, #63
    lsls    r1, r2, #4
    lsls    r0, r1, #1
    movs    r0, #41
    movs    r1, #161
    movs    r2, #144
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    mov     r8, r0
    movs    r1, #177
    movs    r0, #81
    cmp     r7, #25
    bne     .L81                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L81:
    @ values in r0-r2 and the high registers
    subs    r2, #91
    adds    r2, r1, r0
    adds    r2, r0, r1
    mov     r8, r2
    ldr_lit r0, 0x0800fdac          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    adds    r2, #152
    lsls    r0, r2, #1
    lsrs    r2, r0, #5
    movs    r0, #54
    movs    r1, #110
    movs    r2, #57
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    subs    r2, #224
    ands    r2, r0
    lsls    r2, r0, #3
    cmp     r7, #32
    bne     .L82                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L82:
    @ values in r0-r2 and the high registers
    movs    r1, #114
    lsls    r2, r2, #3
    lsls    r0, r2, #4
    lsls    r2, r1, #1
    cmp     r7, #19
    bne     .L83                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x080154ac
.L83:
    @ values in r0-r2 and the high registers
    lsls    r2, r1, #2
    ands    r0, r2
    lsls    r1, r1, #7
    cmp     r7, #31
    bne     .L84                    @ the link
    ldr_lit r0, 0x0800fdac          @ an event id
    bl      0x0801084c              @ event recorder
.L84:
    @ values in r0-r2 and the high registers
    lsls    r2, r0, #1
    ands    r2, r0
    adds    r0, #30
    movs    r2, #110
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
    @ the same record: more fields
    subs    r1, #192
    ldrb    r1, [r3, #14]
    str     r1, [r3, #4]
    ldr     r0, [r3, #56]
    str     r0, [r3, #48]
    cmp     r7, #48
    bhi     .L85                    @ the link
    ldr_lit r0, 0x080100fc          @ an event id
    bl      0x0801084c              @ event recorder
.L85:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010100          @ the record
    lsls    r0, r0, #5
    ldrb    r1, [r3, #16]
    ldrb    r1, [r3, #4]
    movs    r2, #2
    ldrsh   r1, [r3, r2]
    ldr_lit r0, 0x08010104          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010108          @ the record
    lsls    r0, r2, #5
    ldrb    r0, [r3, #27]
    ldr     r1, [r3, #100]
    ldrh    r0, [r3, #50]
    cmp     r7, #20
    bne     .L86                    @ the link
    ldr_lit r0, 0x0801010c          @ an event id
    bl      0x0801084c              @ event recorder
.L86:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010110          @ the record
    ldrb    r1, [r3, #31]
    ldr     r0, [r3, #76]
    subs    r1, #122
    ldr     r0, [r3, #52]
    ldrb    r1, [r3, #31]
    cmp     r7, #32
    bne     .L87                    @ the link
    ldr_lit r0, 0x08010114          @ an event id
    bl      0x0801084c              @ event recorder
.L87:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010118          @ the record
    ldr     r1, [r3, #64]
    lsls    r1, r1, #6
    str     r1, [r3, #96]
    str     r0, [r3, #12]
    movs    r0, #32
    movs    r1, #106
    movs    r2, #5
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801011c          @ the record
    ldrb    r2, [r3, #26]
    ldrh    r0, [r3, #0]
    ldr     r1, [r3, #60]
    ldr     r2, [r3, #4]
    mov     r9, r2
    cmp     r7, #21
    bne     .L88                    @ the link
    ldr_lit r0, 0x08010120          @ an event id
    bl      0x080154ac
.L88:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010124          @ the record
    ldr     r2, [r3, #8]
    adds    r1, #74
    ldr     r1, [r3, #104]
    adds    r2, r2, r1
    ldr_lit r0, 0x08010128          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801012c          @ the record
    adds    r2, #204
    movs    r2, #8
    ldrsh   r1, [r3, r2]
    ldrb    r2, [r3, #16]
    movs    r0, #43
    at      0x0800fe4a
sel_fe4a:
    cmp     r6, #34
    at      0x0800fe4c
    beq     body_fe50               @ over the B
    b       sel_10008               @ the next section is out of reach
body_fe50:
    at      0x0800fe50

    @ A section.
    cmp     r6, #35
    bne     .L89                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010130          @ the record
    movs    r0, #222
    ldr     r1, [r3, #120]
    cmp     r7, #55
    bhi     .L90                    @ the link
    ldr_lit r0, 0x08010134          @ an event id
    bl      0x0801084c              @ event recorder
.L90:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010138          @ the record
    subs    r0, #11
    ldrh    r2, [r3, #0]
    cmp     r7, #10
    bne     .L91                    @ the link
    ldr_lit r0, 0x0801013c          @ an event id
    bl      0x080154ac
.L91:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010140          @ the record
    ldrh    r2, [r3, #32]
    adds    r0, r2, r0
    cmp     r7, #47
    bhi     .L92                    @ the link
    ldr_lit r0, 0x08010144          @ an event id
    bl      0x0801084c              @ event recorder
.L92:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010148          @ the record
    ldr     r0, [r3, #56]
    movs    r1, #212
    ldr_lit r0, 0x0801014c          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010150          @ the record
    str     r2, [r3, #104]
    movs    r0, #231
    ldr     r2, [r3, #48]
    cmp     r7, #19
    bne     .L93                    @ the link
    ldr_lit r0, 0x08010154          @ an event id
    bl      0x080154ac
.L93:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010158          @ the record
    ldrh    r2, [r3, #30]
    subs    r2, #183
    ldr_lit r0, 0x0801015c          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010160          @ the record
    ldr     r2, [r3, #56]
    adds    r0, r2, r0
    movs    r0, #37
    movs    r1, #126
    movs    r2, #155
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010164          @ the record
    str     r0, [r3, #56]
    adds    r0, r2, r0
    movs    r0, #60
    movs    r1, #132
    movs    r2, #154
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010168          @ the record
    lsls    r1, r1, #6
    ldrh    r1, [r3, #18]
    ldr_lit r0, 0x0801016c          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010170          @ the record
    ldrh    r2, [r3, #46]
    lsls    r1, r1, #3
    str     r1, [r3, #36]
.L89:
    at      0x0800fee2
    at      0x0800fee2

    @ A section.
    cmp     r6, #36
    bne     .L94                    @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010174          @ the record
    str     r1, [r3, #16]
    lsls    r1, r0, #1
    cmp     r7, #57
    bne     .L95                    @ the link
    ldr_lit r0, 0x08010178          @ an event id
    bl      0x0801084c              @ event recorder
.L95:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801017c          @ the record
    movs    r2, #54
    ldrsh   r1, [r3, r2]
    ldr_lit r0, 0x08010180          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010184          @ the record
    subs    r1, #190
    strb    r1, [r3, #5]
    ldr_lit r0, 0x08010188          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801018c          @ the record
    ldrh    r0, [r3, #54]
    adds    r2, r1, r0
    cmp     r7, #48
    bhi     .L96                    @ the link
    ldr_lit r0, 0x08010190          @ an event id
    bl      0x0801084c              @ event recorder
.L96:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010194          @ the record
    subs    r0, #59
    ldr     r2, [r3, #32]
    cmp     r7, #58
    bhi     .L97                    @ the link
    ldr_lit r0, 0x08010198          @ an event id
    bl      0x0801084c              @ event recorder
.L97:
    @ values in r0-r2 and the high registers
    subs    r0, #83
    movs    r2, #247
    ands    r2, r1
    cmp     r7, #8
    bne     .L98                    @ the link
    ldr_lit r0, 0x0801019c          @ an event id
    bl      0x080154ac
.L98:
    @ values in r0-r2 and the high registers
    adds    r2, r0, r1
    subs    r1, #96
    adds    r1, r0, r1
    cmp     r7, #2
    bne     .L99                    @ the link
    ldr_lit r0, 0x080101a0          @ an event id
    bl      0x0801084c              @ event recorder
.L99:
    @ values in r0-r2 and the high registers
    mov     r8, r1
    ands    r2, r2
    subs    r0, #56
    movs    r0, #97
    movs    r1, #32
    movs    r2, #76
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    adds    r1, #155
    adds    r0, r1, r0
    adds    r0, r2, r0
    cmp     r7, #19
    bhi     .L100                   @ the link
    ldr_lit r0, 0x080101a4          @ an event id
    bl      0x0801084c              @ event recorder
.L100:
    @ values in r0-r2 and the high registers
    mov     r0, r8
    adds    r0, #169
    subs    r2, #238
.L94:
    at      0x0800ff74
    at      0x0800ff74

    @ A section.
    cmp     r6, #37
    bne     .L101                   @ not this section
    @ values in r0-r2 and the high registers
    adds    r0, r2, r0
    mov     r2, r9
    cmp     r7, #35
    bne     .L102                   @ the link
    ldr_lit r0, 0x080101a8          @ an event id
    bl      0x080154ac
.L102:
    @ values in r0-r2 and the high registers
    adds    r1, #197
    subs    r0, #170
    mov     r2, r8
    ldr_lit r0, 0x080101ac          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    adds    r0, r2, r1
    ands    r2, r1
    ands    r1, r1
    cmp     r7, #46
    bne     .L103                   @ the link
    ldr_lit r0, 0x080101b0          @ an event id
    bl      0x0801084c              @ event recorder
.L103:
    @ values in r0-r2 and the high registers
    lsls    r1, r2, #4
    lsrs    r2, r0, #6
    adds    r2, r0, r2
    cmp     r7, #22
    bne     .L104                   @ the link
    ldr_lit r0, 0x080101b4          @ an event id
    bl      0x0801084c              @ event recorder
.L104:
    @ values in r0-r2 and the high registers
    adds    r2, r0, r2
    subs    r1, #166
    movs    r0, #83
    movs    r0, #78
    movs    r1, #75
    movs    r2, #135
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    lsls    r0, r2, #3
    mov     r9, r2
    adds    r2, r0, r1
    cmp     r7, #2
    bhi     .L105                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L105:
    @ values in r0-r2 and the high registers
    asrs    r2, r2, #4
    subs    r2, #37
    movs    r1, #63
    movs    r0, #59
    movs    r1, #89
    movs    r2, #92
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    subs    r0, #94
    mov     r9, r0
    lsls    r0, r0, #6
    cmp     r7, #44
    bne     .L106                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L106:
    @ values in r0-r2 and the high registers
    lsls    r2, r1, #7
    adds    r0, r1, r0
    adds    r0, #204
    cmp     r7, #48
    bne     .L107                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L107:
    @ values in r0-r2 and the high registers
    adds    r0, r2, r0
    add     r0, r9
    movs    r2, #183
.L101:
    at      0x08010008
sel_10008:
    cmp     r6, #12
    at      0x0801000a
    bls     body_1000e              @ over the B
    b       sel_101fe               @ the next section is out of reach
body_1000e:
    at      0x0801000e

    @ A section.
    cmp     r6, #38
    bne     .L108                   @ not this section
    @ values in r0-r2 and the high registers
    ands    r1, r0
    adds    r1, r1, r2
    movs    r0, #191
    movs    r0, #99
    movs    r1, #206
    movs    r2, #109
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    adds    r2, r0, r1
    lsrs    r1, r2, #6
    adds    r2, r1, #0
    cmp     r7, #39
    bhi     .L109                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L109:
    @ values in r0-r2 and the high registers
    subs    r0, r2, r1
    movs    r2, #18
    movs    r1, #127
    adds    r0, #70
    cmp     r7, #37
    bne     .L110                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x080154ac
.L110:
    @ values in r0-r2 and the high registers
    lsls    r1, r0, #3
    lsls    r0, r1, #5
    movs    r2, #2
    cmp     r7, #45
    bne     .L111                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L111:
    @ values in r0-r2 and the high registers
    mov     r8, r0
    movs    r2, #205
    adds    r0, #34
    lsls    r0, r2, #7
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    adds    r0, r2, r1
    subs    r1, #17
    lsls    r1, r2, #3
    cmp     r7, #46
    bne     .L112                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L112:
    @ values in r0-r2 and the high registers
    adds    r2, r0, r2
    mov     r9, r1
    mov     r1, r8
    lsls    r0, r2, #1
.L108:
    at      0x0801007a
    at      0x0801007a

    @ A section.
    cmp     r6, #39
    bne     .L113                   @ not this section
    @ values in r0-r2 and the high registers
    movs    r2, #198
    adds    r0, r2, r1
    subs    r2, #227
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    movs    r1, #118
    adds    r0, r1, #4
    movs    r2, #52
    lsls    r1, r0, #4
    cmp     r7, #41
    bne     .L114                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L114:
    @ values in r0-r2 and the high registers
    lsls    r1, r1, #6
    movs    r2, #188
    adds    r2, r1, r2
    movs    r0, #177
    movs    r0, #83
    movs    r1, #123
    movs    r2, #98
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    mov     r8, r2
    subs    r1, #72
    ands    r2, r0
    cmp     r7, #31
    bne     .L115                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L115:
    @ values in r0-r2 and the high registers
    adds    r2, r1, r0
    adds    r1, r2, r0
    ands    r2, r1
    movs    r1, #252
    cmp     r7, #26
    bhi     .L116                   @ the link
    ldr_lit r0, 0x080101b8          @ an event id
    bl      0x0801084c              @ event recorder
.L116:
    @ values in r0-r2 and the high registers
    adds    r1, #232
    lsrs    r0, r2, #6
    mov     r9, r2
    lsls    r2, r2, #1
    ldr_lit r0, 0x080101b8          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    mov     r9, r2
    subs    r0, #43
    ands    r0, r1
    adds    r2, r0, r1
.L113:
    at      0x080100e6

    @ The table entry picked by the record's index byte (carried over the pool).
    ldr_lit r0, 0x080101b8          @ the table
    ldrb    r1, [r4, #3]
    movs    r2, #15
    ands    r1, r2
    lsls    r1, r1, #2
    adds    r0, r0, r1
    mov     r8, r1
    movs    r2, #0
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
    @ values in r0-r2 and the high registers
    lsls    r0, r2, #3
    movs    r2, #130
    movs    r1, #234
    movs    r0, #153
    lsls    r2, r2, #7
    movs    r1, #5
    movs    r2, #106
    at      0x080101cc
    ldr_lit r3, 0x08010214          @ the record
    @ the same record: more fields
    ldr_lit r0, 0x08010218
    ldr     r2, [r3, #16]
    ldr     r0, [r3, #72]
    cmp     r0, #119
    bge     .L164
    lsls    r1, r1, #4
    ldr     r0, [r3, #76]
    ldr_lit r2, 0x0801021c
.L164:
    mov     r9, r2
    ldrh    r2, [r3, #58]
    cmp     r2, #77
    bne     .L165
    cmp     r0, #195
    bne     .L166
    cmp     r0, #67
    bne     .L167
.L165:
    cmp     r1, #196
    bne     .L168
.L166:
    ldr     r0, [r3, #72]
.L167:
    ldr_lit r2, 0x08010220
.L168:
    ldr_lit r1, 0x08010224
    at      0x080101f8
    ldr_lit r1, 0x08010228          @ a value
    @ values in r0-r2 and the high registers
    mov     r1, r8
    lsls    r1, r1, #6

    @ A range dispatch on the argument.
sel_101fe:
    cmp     r6, #32
    at      0x08010200
    bgt     range_1022c
    @ values in r0-r2 and the high registers
    ands    r0, r1
    adds    r1, r2, r0
    cmp     r6, #16
    at      0x08010208
    ble     le_1020c                @ over the B
    b       sec_10348
le_1020c:
    cmp     r6, #8
    at      0x0801020e
    bge     ge_10212                @ over the B
    b       sec_10348
ge_10212:
    b       sec_10242
    .word   0x0201d580              @ a record
    .word   0x0201d600              @ a record
    .word   0x0201d680              @ a record
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    at      0x0801022c
range_1022c:
    cmp     r6, #48
    at      0x0801022e
    bge     ge_10232                @ over the B
    b       sec_10348
ge_10232:
    @ values in r0-r2 and the high registers
    adds    r0, r2, r0
    movs    r1, #154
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

    @ A section.
    cmp     r6, #40
    bne     .L117                   @ not this section
    @ the same record: more fields
    str     r1, [r3, #108]
    movs    r2, #186
    cmp     r7, #59
    bhi     .L118                   @ the link
    ldr_lit r0, 0x08010400          @ an event id
    bl      0x0801084c              @ event recorder
.L118:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010404          @ the record
    movs    r0, #242
    ldr     r1, [r3, #68]
    cmp     r7, #20
    bhi     .L119                   @ the link
    ldr_lit r0, 0x08010408          @ an event id
    bl      0x080154ac
.L119:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801040c          @ the record
    ldr     r1, [r3, #112]
    subs    r2, #131
    ldr_lit r0, 0x08010410          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010414          @ the record
    movs    r2, #30
    ldrsh   r1, [r3, r2]
    cmp     r7, #10
    bne     .L120                   @ the link
    ldr_lit r0, 0x08010418          @ an event id
    bl      0x0801084c              @ event recorder
.L120:
    @ values in r0-r2 and the high registers
    lsls    r1, r1, #2
    movs    r0, #239
    movs    r0, #21
    movs    r1, #122
    movs    r2, #140
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801041c          @ the record
    ands    r2, r1
    str     r1, [r3, #0]
    cmp     r7, #57
    bne     .L121                   @ the link
    ldr_lit r0, 0x08010420          @ an event id
    bl      0x0801084c              @ event recorder
.L121:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010424          @ the record
    lsrs    r0, r2, #3
    ldr     r2, [r3, #12]
    cmp     r7, #32
    bne     .L122                   @ the link
    ldr_lit r0, 0x08010428          @ an event id
    bl      0x080154ac
.L122:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801042c          @ the record
    adds    r2, r2, r0
    ldrb    r0, [r3, #7]
    movs    r0, #42
    movs    r1, #137
    movs    r2, #39
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010430          @ the record
    adds    r0, #10
    ldr     r1, [r3, #72]
.L117:
    at      0x080102c6
    at      0x080102c6

    @ A section.
    cmp     r6, #1
    bne     .L123                   @ not this section
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010434          @ the record
    movs    r2, #20
    ldrsh   r0, [r3, r2]
    ldrh    r1, [r3, #4]
    cmp     r7, #28
    bne     .L124                   @ the link
    ldr_lit r0, 0x08010438          @ an event id
    bl      0x0801084c              @ event recorder
.L124:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801043c          @ the record
    str     r0, [r3, #84]
    negs    r1, r2
    str     r1, [r3, #116]
    cmp     r7, #38
    bhi     .L125                   @ the link
    ldr_lit r0, 0x08010440          @ an event id
    bl      0x080154ac
.L125:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010444          @ the record
    ldrb    r0, [r3, #7]
    ldrh    r2, [r3, #10]
    adds    r1, r0, r2
    cmp     r7, #35
    bne     .L126                   @ the link
    ldr_lit r0, 0x08010448          @ an event id
    bl      0x0801084c              @ event recorder
.L126:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801044c          @ the record
    strb    r1, [r3, #0]
    adds    r0, r2, #4
    ldr     r2, [r3, #112]
    cmp     r7, #52
    bne     .L127                   @ the link
    ldr_lit r0, 0x08010450          @ an event id
    bl      0x0801084c              @ event recorder
.L127:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010454          @ the record
    ldr     r2, [r3, #12]
    ldr     r1, [r3, #20]
    movs    r1, #51
    ldr_lit r0, 0x08010458          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801045c          @ the record
    ldr     r0, [r3, #40]
    movs    r2, #62
    ldrsh   r0, [r3, r2]
    movs    r0, #6
    movs    r1, #17
    movs    r2, #58
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010460          @ the record
    adds    r2, r1, r2
    ldrh    r1, [r3, #18]
    ldrh    r0, [r3, #18]
    ldr_lit r0, 0x08010464          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010468          @ the record
    ldr     r1, [r3, #32]
    ldr     r0, [r3, #108]
    lsls    r2, r2, #3
.L123:
    at      0x08010348
sec_10348:
    at      0x08010348
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801046c          @ the record
    cmp     r2, #167
    bne     .L169
    movs    r1, #18
    ldr     r1, [r3, #52]
    cmp     r0, #218
    bne     .L170
.L169:
    cmp     r1, #32
    beq     .L171
.L170:
    ldr     r0, [r3, #88]
    lsls    r2, r0, #5
    cmp     r2, #129
    beq     .L172
.L171:
    movs    r2, #8
    ldrsh   r0, [r3, r2]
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
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801046c          @ the record
    ldr     r0, [r3, #16]
    ands    r0, r1
    cmp     r7, #22
    bne     .L128                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x0801084c              @ event recorder
.L128:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801046c          @ the record
    subs    r0, #54
    ldrb    r1, [r3, #12]
    movs    r0, #92
    movs    r1, #109
    movs    r2, #17
    bl      0x08010910              @ digits
    @ values in r0-r2 and the high registers
    subs    r2, #91
    movs    r0, #52
    mov     r9, r0
    ldr_lit r0, 0x0801046c          @ its argument
    bl      0x080154ac
    @ values in r0-r2 and the high registers
    movs    r0, #12
    adds    r1, r0, r1
    lsls    r0, r1, #3
    cmp     r7, #26
    bne     .L129                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x0801084c              @ event recorder
.L129:
    @ values in r0-r2 and the high registers
    adds    r0, #217
    movs    r1, #131
    adds    r2, #50
    cmp     r7, #45
    bne     .L130                   @ the link
    ldr_lit r0, 0x0801046c          @ an event id
    bl      0x080154ac
.L130:
    @ values in r0-r2 and the high registers
    movs    r0, #120
    movs    r0, #235
    lsls    r0, r0, #6
    mov     r2, r8
    at      0x080103c4
    cmp     r7, #3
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
    @ values in r0-r2 and the high registers
    cmp     r0, #154
    bne     .L173
    adds    r0, r1, r2
    cmp     r2, #112
    bne     .L174
.L173:
    mov     r9, r1
    cmp     r2, #193
    bgt     .L175
.L174:
    cmp     r0, #200
    bne     .L176
    adds    r0, r1, r2
.L175:
    lsls    r0, r0, #3
    lsls    r2, r1, #2
.L176:
    adds    r0, #36
    at      0x080103f0
    cmp     r6, #3
    at      0x080103f2
    bne     sec_10470               @ not this section
    ldr_lit r3, 0x0801046c          @ the record
    @ the same record: more fields
    ldr     r1, [r3, #124]
    lsls    r0, r1, #3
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
    @ the same record: more fields
    adds    r0, #111
    ldr     r1, [r3, #112]
join_10476:
    @ the same record: more fields
    ldr     r1, [r3, #8]
    subs    r0, #212
    ldr     r2, [r3, #48]
    ldr_lit r1, 0x08010494
    ldr_lit r0, 0x08010498
    lsls    r0, r2, #6
    cmp     r6, #4
    at      0x08010484
    bne     sec_104a0               @ not this section
    ldr_lit r3, 0x0801049c          @ the record
    @ the same record: more fields
    movs    r2, #28
    ldrsh   r1, [r3, r2]
    b       join_104a6
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d700              @ a record
    .word   0x0201d780              @ a record
    .word   0x0201d800              @ a record
    .word   0x0201d880              @ a record
    at      0x080104a0
sec_104a0:
    ldr_lit r3, 0x080104c0          @ the record
    @ the same record: more fields
    ldr     r0, [r3, #76]
    subs    r0, #90
join_104a6:
    @ the same record: more fields
    movs    r2, #233
    ldr     r2, [r3, #12]
    ldr_lit r2, 0x080104c4
    lsls    r0, r0, #2
    strb    r0, [r3, #5]
    ldr_lit r0, 0x080104c8
    cmp     r6, #5
    at      0x080104b4
    bne     sec_104d0               @ not this section
    ldr_lit r3, 0x080104cc          @ the record
    @ the same record: more fields
    str     r2, [r3, #92]
    adds    r2, r1, r2
    b       join_104d6
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201d900              @ a record
    .word   0x0201d980              @ a record
    .word   0x0201da00              @ a record
    .word   0x0201da80              @ a record
    at      0x080104d0
sec_104d0:
    ldr_lit r3, 0x080105d0          @ the record
    @ the same record: more fields
    ldrh    r0, [r3, #6]
    movs    r2, #26
join_104d6:
    at      0x080104d6
    @ the same record: more fields
    ldr_lit r1, 0x080105d4
    cmp     r2, #46
    bls     .L177
    ldr     r1, [r3, #56]
    ldrh    r0, [r3, #32]
.L177:
    str     r0, [r3, #40]
    cmp     r0, #32
    bne     .L178
    lsls    r1, r1, #1
    ldr_lit r1, 0x080105d8
    ldrh    r0, [r3, #58]
.L178:
    mov     r8, r1
    movs    r0, #15
    movs    r1, #215
    movs    r2, #31
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x080105dc          @ the record
    ldr_lit r0, 0x080105e0
    ldr     r1, [r3, #8]            @ field 8 decides
    cmp     r1, #159
    bne     .L179
    cmp     r2, #16
    bne     .L180
.L179:
    strb    r0, [r3, #29]
    lsls    r0, r2, #1
    ldrh    r1, [r3, #32]
.L180:
    ldr     r1, [r3, #12]
    ldr     r0, [r3, #76]
    movs    r2, #253
    cmp     r7, #15
    bne     .L131                   @ the link
    ldr_lit r0, 0x080105e4          @ an event id
    bl      0x080154ac
.L131:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x080105e8          @ the record
    str     r2, [r3, #36]
    movs    r2, #8
    ldrsh   r1, [r3, r2]
    cmp     r1, #188
    beq     .L181
    ldr     r0, [r3, #52]
    ldr_lit r2, 0x080105ec
.L181:
    adds    r2, #132
    cmp     r0, #59
    bne     .L182
    ldrh    r0, [r3, #4]
    str     r0, [r3, #92]
.L182:
    ldr_lit r0, 0x080105f0          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x080105f4          @ the record
    mov     r1, r9
    cmp     r2, #7
    bne     .L183
    cmp     r1, #231
    bne     .L184
.L183:
    ldrb    r1, [r3, #8]
    ldr_lit r2, 0x080105f8
.L184:
    str     r1, [r3, #120]
    adds    r2, r0, r2
    ldrh    r1, [r3, #18]
    movs    r2, #42
    ldrsh   r0, [r3, r2]
    at      0x08010556
    ldr_lit r3, 0x080105fc          @ the record
    cmp     r0, r1
    at      0x0801055a
    ble     le_1055e                @ over one store
    str     r0, [r3, #4]
le_1055e:
    at      0x0801055e
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010600          @ the record
    ldr     r0, [r3, #104]
    ldr_lit r2, 0x08010604
    movs    r2, #60
    ldrsh   r0, [r3, r2]
    movs    r2, #58
    ldrsh   r1, [r3, r2]
    adds    r0, r1, r2
    ldr     r2, [r3, #52]
    ldr_lit r0, 0x08010608          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801060c          @ the record
    movs    r2, #18
    ldrsh   r1, [r3, r2]
    str     r1, [r3, #124]
    ldr_lit r1, 0x08010610
    ldr     r0, [r3, #64]
    subs    r1, #21
    ldr     r0, [r3, #72]
    movs    r0, #226
    cmp     r7, #46
    bne     .L132                   @ the link
    ldr_lit r0, 0x08010614          @ an event id
    bl      0x080154ac
.L132:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010618          @ the record
    movs    r1, #190
    ldrh    r0, [r3, #32]
    ldrb    r0, [r3, #25]
    ldrb    r1, [r3, #9]
    ldr     r1, [r3, #112]
    ldr_lit r1, 0x0801061c
    movs    r2, #18
    ldrsh   r1, [r3, r2]
    movs    r0, #17
    movs    r1, #74
    movs    r2, #112
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010620          @ the record
    adds    r0, r1, r0
    str     r1, [r3, #116]
    cmp     r0, #161
    bne     .L185
    ldrb    r0, [r3, #30]
    ldr_lit r1, 0x08010624
.L185:
    adds    r1, #89
    movs    r2, #42
    ldrsh   r2, [r3, r2]
    at      0x080105c2
    cmp     r6, #6
    at      0x080105c4
    bne     sec_10628               @ not this section
    ldr_lit r3, 0x08010624          @ the record
    @ the same record: more fields
    ldr     r0, [r3, #124]
    movs    r1, #41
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
    ldr_lit r3, 0x08010708          @ the record
    @ the same record: more fields
    lsls    r1, r1, #6
    ldrh    r2, [r3, #18]
join_1062e:
    at      0x0801062e
    @ the same record: more fields
    ldr     r1, [r3, #36]
    ands    r0, r0
    adds    r0, r2, r1
    ldr_lit r2, 0x0801070c
    str     r2, [r3, #100]
    ldrb    r0, [r3, #27]
    ldr_lit r0, 0x08010710          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010714          @ the record
    ldr_lit r1, 0x08010718
    subs    r1, #155
    movs    r1, #142
    movs    r2, #20
    ldrsh   r0, [r3, r2]
    ldr     r2, [r3, #80]
    movs    r0, #78
    movs    r1, #47
    movs    r2, #105
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801071c          @ the record
    subs    r1, #113
    ldr_lit r2, 0x08010720
    str     r1, [r3, #100]
    movs    r2, #48
    ldrsh   r1, [r3, r2]
    mov     r8, r1
    cmp     r7, #52
    bne     .L133                   @ the link
    ldr_lit r0, 0x08010724          @ an event id
    bl      0x080154ac
.L133:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010728          @ the record
    ldrb    r0, [r3, #1]
    ldr_lit r0, 0x0801072c
    ldrh    r1, [r3, #60]
    movs    r2, #122
    subs    r2, #197
    str     r2, [r3, #108]
    at      0x0801067e
sec_1067e:
    at      0x0801067e
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010730          @ the record
    movs    r1, #128
    mov     r0, r9
    ldr_lit r1, 0x08010734
    cmp     r0, #139                @ the value carried in r9
    bne     .L186
    movs    r2, #2
    ldrsh   r1, [r3, r2]
.L186:
    ldr     r0, [r3, #24]
    str     r0, [r3, #120]
    ldr_lit r0, 0x08010738          @ its argument
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801073c          @ the record
    ldr     r0, [r3, #16]
    cmp     r0, #189
    bne     .L187
    movs    r1, #186
    ldrb    r0, [r3, #28]
    str     r0, [r3, #60]
.L187:
    ldr_lit r0, 0x08010740
    str     r1, [r3, #48]
    movs    r2, #50
    ldrsh   r0, [r3, r2]
    movs    r0, #79
    movs    r1, #54
    movs    r2, #11
    bl      0x08010910              @ digits
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010744          @ the record
    movs    r2, #50
    ldrsh   r1, [r3, r2]
    mov     r8, r2
    ldr_lit r2, 0x08010748
    cmp     r1, #42
    bne     .L188
    ldr     r2, [r3, #72]
    ldr     r1, [r3, #64]
    ldr     r0, [r3, #52]
.L188:
    subs    r2, #220
    cmp     r7, #36
    bne     .L134                   @ the link
    ldr_lit r0, 0x0801074c          @ an event id
    bl      0x080154ac
.L134:
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x0801074c          @ the record
    ands    r1, r0
    mov     r8, r2
    str     r1, [r3, #80]
    cmp     r0, #114
    beq     .L189
    ldrh    r0, [r3, #16]
    movs    r2, #56
    ldrsh   r2, [r3, r2]
.L189:
    ldr_lit r1, 0x0801074c
    ldr     r0, [r3, #76]
    at      0x080106ee
    cmp     r6, #7
    at      0x080106f0
    bne     sec_10750               @ the closing stretches
    ldr_lit r3, 0x0801074c          @ the record
    @ the same record: more fields
    str     r0, [r3, #28]
    cmp     r2, #177
    bne     .L190
    ldr     r0, [r3, #12]
    movs    r2, #32
    ldrsh   r0, [r3, r2]
.L190:
    adds    r0, #185
    movs    r2, #45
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

    @ The first closing stretch.
    ldr_lit r3, 0x080107c0          @ the record
    @ the same record: more fields
    subs    r0, #202
    cmp     r0, #169
    bne     .L191
    ldr     r2, [r3, #116]
    ldr     r1, [r3, #60]
.L191:
    cmp     r1, #102
    bne     .L192
    ldr_lit r0, 0x080107c4
    cmp     r2, #83
    bne     .L193
.L192:
    cmp     r0, #43
    bne     .L194
.L193:
    ldrb    r2, [r3, #23]
    ldr_lit r0, 0x080107c8
.L194:
    ldr     r0, [r3, #72]
    cmp     r0, #82
    bne     .L195
    ldr_lit r2, 0x080107cc
    ldr_lit r1, 0x080107d0
.L195:
    movs    r0, #237
    ldr     r0, [r3, #16]
    ldr_lit r1, 0x080107d4          @ a value
    @ the same record: more fields
    ldr     r1, [r3, #64]
    cmp     r1, #128
    bne     .L196
    str     r2, [r3, #28]
    ldr     r0, [r3, #120]
.L196:
    str     r2, [r3, #36]
    adds    r2, r1, r2
    adds    r2, r0, r2
    cmp     r6, #30
    at      0x080107ae
    ble     epilogue
    @ the same record: more fields
    movs    r2, #60
    ldrsh   r1, [r3, r2]
    ldr     r2, [r3, #116]
    ldr     r0, [r3, #68]
    adds    r1, r2, r1
    subs    r0, #81
    b       epilogue
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201df00              @ a record
    .word   0x0201df80              @ a record
    .word   0x0201d000              @ a record
    .word   0x0201d080              @ a record
    .word   0x0201d100              @ a record
    .word   0x0201d180              @ a record
    at      0x080107d8
close2:

    @ The second closing stretch.
    ldr_lit r3, 0x08010834          @ the record
    @ the same record: more fields
    ands    r0, r2
    movs    r1, #14
    ldrb    r1, [r3, #25]
    str     r0, [r3, #48]
    ldrb    r1, [r3, #16]
    ldr_lit r2, 0x08010838
    cmp     r1, #170                @ field 16 decides
    bne     .L197
    ldr     r0, [r3, #96]
    ldr     r2, [r3, #40]
.L197:
    ldr_lit r0, 0x0801083c          @ a display list
    at      0x080107f0
    bl      0x080154ac
    @ the record at r3: fields read, combined in r0-r2, stored back
    ldr_lit r3, 0x08010840          @ the record
    subs    r2, #30
    ldrb    r2, [r3, #31]
    ldr     r0, [r3, #84]
    ldr     r1, [r3, #64]
    ldr     r0, [r3, #100]
    mov     r8, r2
    ldr_lit r2, 0x08010844
    ldr_lit r3, 0x08010848          @ the record
    @ the same record: more fields
    cmp     r1, #190
    beq     .L198
    ldr     r2, [r3, #104]
    ldr     r0, [r3, #88]
.L198:
    lsrs    r2, r2, #3
    movs    r2, #44
    ldrsh   r0, [r3, r2]
    ldrh    r2, [r3, #52]
    cmp     r6, #30
    at      0x08010818
    ble     epilogue
    @ values in r0-r2 and the high registers
    movs    r1, #239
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
