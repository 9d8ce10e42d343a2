@ Four passes (the counter r9 from 4 to 7). Each pass notes in the record
@ the last pass's note, the last pass's halfword (or the mark 199 when that
@ pass's entry got its bytes; on the first pass the r9 the routine was
@ entered with) and where its own halfword lies; it goes on
@ only when the counter's halfword is set and the distance (a word less
@ another, made positive, at most 200) is in range; then fn_080164d0_1 draws
@ rows 0 and 1, each after three words of the row block: for row 0 the
@ record's halfword 7, its word at 40 and its folded halfwords, for row 1 two
@ more of its halfwords doubled and its +44 note; the entry (at the clamped
@ pointer) gets eight halfwords; the twelve range tests of fn_080095e4_1
@ decide whether it is shown; if so the entry gets eight bytes, among them a
@ flip bit from the byte table, and the record's status word decides the
@ slot (the stretch shared with fn_080095e4_1): a zero slot word sends the
@ result (the word plus the slot, times 16, plus one, less four) to the row
@ block, any other to the byte table's block.

    .include "replica.inc"
    routine fn_08009d94_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}

@ the counter (r9), the halfwords (r10), the record (r7), the byte table (r8)
    movs    r3, #4
    mov     r9, r3                  @ r3, the last pass's note, starts at the counter
    ldr_lit r0, 0x08009ddc          @ the halfwords
    mov     r10, r0
    ldr_lit r7, 0x08009de0          @ the record
    ldr_lit r0, 0x08009de4          @ the byte table
    mov     r8, r0
    at      0x08009dac
.Lpass:

@ the counter's halfword (r6) must be set; the record notes r6 as the last
@ pass left it (+36: its halfword, or 199 once its entry got its bytes; on
@ the first pass the entry r9 the prologue moved to r6),
@ the last pass's note (at +32, its low half also at +30, the top of the
@ word whose low byte a set pass notes below) and where this halfword lies
@ (+48)
    str     r6, [r7, #36]
    mov     r0, r9
    lsls    r0, r0, #1
    add     r0, r10
    ldrh    r6, [r0, #0]
    strh    r3, [r7, #30]
    str     r3, [r7, #32]
    str     r0, [r7, #48]
    cmp     r6, #0
    bne     .Lset
    b       .Lnext
    at      0x08009dc2
.Lset:

@ the distance (r5): the first word less the second, as 12-bit values, made
@ positive; a set pass notes r5 as the last pass left it (+44), the
@ halfword's low byte (+28) and the first word (+40)
    str     r5, [r7, #44]
    strb    r6, [r7, #28]
    ldr_lit r0, 0x08009de8          @ the first word
    ldr     r0, [r0, #0]
    str     r0, [r7, #40]
    ldr_lit r1, 0x08009dec          @ the second word
    ldr     r1, [r1, #0]
    lsls    r0, r0, #20
    lsls    r1, r1, #20
    subs    r5, r0, r1
    at      0x08009dd6
    ble     .Lneg
    asrs    r5, r5, #20
    b       .Ldist
    at      0x08009ddc
    .word   0x02014d00              @ the halfwords
    .word   0x02014d40              @ the record
    .word   0x02014d60              @ the byte table
    .word   0x02014d10              @ the first word
    .word   0x02014d14              @ the second word
    at      0x08009df0
.Lneg:
    asrs    r5, r5, #20
    negs    r5, r5
    cmp     r5, #0
    at      0x08009df6
    bge     .Ldist
    adds    r5, #1
    at      0x08009dfa
.Ldist:
    movs    r0, #200
    cmp     r5, r0
    bls     .Lnear
    b       .Lnext
    at      0x08009e02
.Lnear:

@ the row block for fn_080164d0_1, three words before each row, stored as
@ fn_080095e4_1 stores its own: row 0 gets the record's signed halfword 7,
@ its word at 40 and (at +12) its signed halfwords 2 to 4 added up and
@ doubled (each offset in a register), row 1 the record's halfwords 5 and 6,
@ doubled, and its word at 44 (the +44 note). Three more of the record's
@ words are read as well, but not used (the pair stores its six words and
@ nothing else, and its forms hold these operations)
    movs    r1, #4
    ldrsh   r0, [r7, r1]            @ halfword 2
    movs    r3, #6
    ldrsh   r3, [r7, r3]            @ halfword 3
    adds    r0, r0, r3
    movs    r3, #8
    ldrsh   r3, [r7, r3]            @ halfword 4
    adds    r0, r0, r3
    movs    r2, #14
    ldrsh   r2, [r7, r2]            @ halfword 7
    ldr     r1, [r7, #28]
    ldr     r1, [r7, #32]
    ldr     r1, [r7, #36]
    ldr     r1, [r7, #40]           @ the word at 40
    adds    r3, r0, #0
    lsls    r3, r3, #1              @ the sum, doubled
    adds    r0, r1, #0
    at      0x08009e24
    ldr_lit r4, 0x08009f50          @ the row block
    str     r2, [r4, #0]            @ halfword 7,
    str     r0, [r4, #4]            @ the word at 40
    str     r3, [r4, #12]           @ and the folded halfwords
    movs    r0, #0
    at      0x08009e2e
    bl      0x080164d0
    movs    r3, #10
    ldrsh   r3, [r7, r3]            @ row 1: halfword 5,
    lsls    r3, r3, #1              @ doubled
    str     r3, [r4, #0]
    ldr     r1, [r7, #44]           @ the +44 note
    movs    r3, #12
    ldrsh   r3, [r7, r3]            @ halfword 6, doubled
    lsls    r3, r3, #1
    str     r3, [r4, #4]
    str     r1, [r4, #8]            @ and the +44 note (row 0 does without it)
    movs    r0, #1
    at      0x08009e48
    bl      0x080164d0

@ the entry: the pointer word, its low seven bits (even) above the record;
@ eight halfwords of it: the distance and the halfword, twice, then the last
@ pass's note, the counter, the first word and the +44 note (r5 as the last
@ pass left it) plus one, as the record notes them; the +36 note goes to r1
@ for the third test group. The other values formed here are not used (the
@ stretch's forms hold these operations)
    ldr     r3, [r7, #28]
    movs    r3, #159
    ldrh    r3, [r7, #0]
    movs    r3, #0
    ldr_lit r2, 0x08009f54          @ the entry pointer
    ldr     r2, [r2, #0]
    lsls    r2, r2, #25
    asrs    r2, r2, #25
    adds    r2, r2, r7
    strh    r5, [r2, #0]
    strh    r6, [r2, #2]
    strh    r5, [r2, #4]
    strh    r6, [r2, #6]
    ldr     r3, [r7, #32]
    strh    r3, [r2, #8]
    mov     r3, r9
    strh    r3, [r2, #10]
    ldr     r3, [r7, #40]
    strh    r3, [r2, #12]
    ldr     r3, [r7, #44]
    adds    r3, #1
    strh    r3, [r2, #14]
    ldr     r1, [r7, #36]           @ the +36 note, which group 3 passes on
    movs    r3, #125
    ldr     r3, [r7, #48]
    movs    r3, #162
    movs    r3, #51
    ldr     r3, [r7, #28]

@ shown? The twelve tests of fn_080095e4_1 on the distance (as x, r5) and the
@ halfword (as y, r6), with the record's notes read and written along the
@ way as it does with its own; r3 carries the last one read to the next pass,
@ and the third group notes the distance and the +36 note (r1, which no
@ group writes) at +20 and +24
    movs    r0, #0xf0
    cmp     r5, r0
    bhi     .Lg2
    cmp     r6, #0
    blt     .Lg2
    ldr     r3, [r7, #40]           @ the first word's note, masked by the
    ldr     r0, [r7, #44]           @ +44 note
    ands    r3, r0
    cmp     r6, #0x90
    ble     .Lshown
.Lg2:
    ldr_lit r2, 0x08009f54          @ the entry pointer
    ldr     r2, [r2, #0]
    lsls    r2, r2, #25
    asrs    r2, r2, #25
    adds    r2, r2, r7
    cmp     r5, #0xff
    bhi     .Lg3
    cmp     r6, #8
    blt     .Lg3
    cmp     r6, #0xa0
    ble     .Lshown
    ldr     r3, [r7, #32]           @ the last pass's note instead
.Lg3:
    subs    r0, r5, #7
    cmp     r0, #0xef
    bhi     .Lg4
    cmp     r6, #16
    blt     .Lg4
    cmp     r6, #0x98
    ble     .Lshown
    str     r5, [r7, #20]           @ the distance and the +36 note noted
    str     r1, [r7, #24]           @ for the last group
    ldr     r3, [r7, #48]           @ and where the halfword lies read
.Lg4:
    movs    r0, #16
    adds    r0, r0, r5
    cmp     r0, #0xff
    bhi     .Lnext                  @ off screen
    adds    r0, r6, #0
    adds    r0, #16
    cmp     r0, #0
    blt     .Lnext
    cmp     r6, #0xa0
    bgt     .Lnext
    at      0x08009ed8
.Lshown:

@ shown: the byte table's entry for the counter sets the flip bit (r1)
    mov     r0, r9
    ldr_lit r1, 0x08009f58          @ the flip bytes
    adds    r1, r1, r0
    ldrb    r1, [r1, #0]
    mov     r12, r0                 @ the counter, for byte 24
    ldr     r0, [r7, #20]           @ the distance group 3 noted, for byte 22;
    movs    r3, #17                 @ values formed but not used (the
    mov     r3, r12                 @ stretch's forms hold these operations)
    movs    r3, #196
    movs    r3, #0
    movs    r5, #0x40               @ the attribute bytes 0x40 and 14
    movs    r3, #233
    movs    r6, #14
    cmp     r1, #0
    at      0x08009ef4
    beq     .Lnoflip
    movs    r1, #0x10
    at      0x08009ef8
.Lnoflip:

@ eight attribute bytes into the entry, as fn_080095e4_1 stores them (the
@ constants 0x40 and 14, moved into r5 and r6 above; then high bytes of the two notes the
@ third group last wrote, at +20 and +24; the counter, the byte table's
@ byte 8, the flip bit, and the first word's note and the +44 note masked by
@ each other), then r6 takes the mark 199 and the record's status word is read
    strb    r5, [r2, #20]           @ 0x40
    strb    r6, [r2, #21]           @ 14
    asrs    r3, r0, #8              @ high bytes: the distance group 3 noted
    strb    r3, [r2, #22]
    ldr     r3, [r7, #24]           @ and the note it passed on
    asrs    r3, r3, #8
    strb    r3, [r2, #23]
    mov     r3, r12
    strb    r3, [r2, #24]
    mov     r0, r8
    ldrb    r3, [r0, #8]
    strb    r3, [r2, #25]
    strb    r1, [r2, #26]
    ldr     r3, [r7, #40]
    ldr     r0, [r7, #44]
    ands    r3, r0
    strb    r3, [r2, #27]
    mov     r5, r8                  @ the distance is stored: r5 now points at
                                    @ the byte table's block, the base of the
                                    @ second arm's store
    movs    r6, #199                @ the mark the next pass notes at +36
    movs    r3, #236                @ a constant the stretch's forms hold
    ldr     r3, [r7, #48]           @ where the halfword lies, carried in r3
    ldr     r0, [r7, #4]            @ the status word
    at      0x08009f24

@ the slot: the status word's low byte, none above 31; noted in the entry
    lsls    r1, r0, #24
    asrs    r1, r1, #24             @ the slot
    cmp     r1, #31
    bhi     .Lnext                  @ no slot
    strh    r1, [r2, #16]
    lsls    r3, r1, #3
    strh    r3, [r2, #18]
    movs    r0, #4                  @ less four, in either arm
    lsls    r1, r1, #2

@ the slot's word in the table: the result is the word plus the slot, times
@ 16, plus one, less four; a zero word writes it to the row block
    at      0x08009f36
    ldr_lit r3, 0x08009f5c          @ the slot table
    adds    r3, r3, r1
    ldr     r3, [r3, #0]
    ldrh    r1, [r2, #16]
    cmp     r3, #0
    at      0x08009f40
    bne     .Larm2
    adds    r3, r3, r1
    lsls    r3, r3, #4
    adds    r3, #1
    subs    r3, r3, r0
    str     r3, [r4, #12]
    b       .Lnext
    .hword  0x0000                  @ alignment
    at      0x08009f50
    .word   0x02014d80              @ the row block of fn_080164d0_1
    .word   0x02014d18              @ the entry pointer
    .word   0x02014d70              @ the flip bytes
    .word   0x02014d00              @ the slot table
    at      0x08009f60
.Larm2:
    adds    r3, r3, r1
    lsls    r3, r3, #4
    adds    r3, #1
    subs    r3, r3, r0
    str     r3, [r5, #12]
    at      0x08009f6a
.Lnext:

@ the next pass: four in all
    movs    r0, #1
    add     r9, r0
    mov     r1, r9
    cmp     r1, #7
    bgt     .Ldone
    b       .Lpass

@ restore r8-r10 and r4-r7 and return
    at      0x08009f76
.Ldone:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    ends_at 0x08009f84
