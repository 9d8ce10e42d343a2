@ Seven entities, one pass each (the counter r8 from 0 to 6), unless the busy
@ halfword is set or the frame word is above 3 and below the limit word. A
@ guest switch on the counter picks the entity's block, which works out its
@ position (x in r6, y in r5) from its own data and notes in its record;
@ then fn_080164d0_1 draws rows 0 and 1, each after three words of the row
@ block: x, y and the record's note at +12 for row 0 (the value carried in
@ for blocks 1 and 5, the low half of x's addend, twice, for 2 and 4, the y
@ factor for 0 and 6; block 3 and an index out of range pass on the value
@ carried in), x, y and the record for row 1; the entry (at the clamped
@ pointer) gets eight halfwords; four groups of range tests decide whether
@ the entity is on screen; if so the entry gets eight bytes and the status
@ word's slot decides where the result goes.

    .include "replica.inc"
    routine fn_080095e4_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7, r8 and r9
    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}

@ nothing while the busy halfword is set
    ldr_lit r0, 0x08009624          @ the busy halfword
    ldrh    r0, [r0, #0]
    cmp     r0, #0
    beq     .Lidle
    b       .Ldone
    at      0x080095f6
.Lidle:

@ the frame word: 3 or less, or at least the limit word (unsigned), goes on
    ldr_lit r1, 0x08009628          @ the frame word
    ldr     r1, [r1, #0]
    cmp     r1, #3
    bls     .Lgo
    ldr_lit r2, 0x0800962c          @ the limit word
    ldr     r2, [r2, #0]
    mov     r12, r2                 @ the limit
    cmp     r1, r2
    bcs     .Lgo
    b       .Ldone
    at      0x0800960a
.Lgo:
    movs    r3, #0                  @ r3 carries each entity's last value to the next
    mov     r8, r3                  @ the entity counter
    at      0x0800960e
.Lentity:

@ one entity: its block through the jump table
    ldr_lit r7, 0x08009630          @ the entity records, 16 bytes each
    mov     r1, r8
    cmp     r1, #6
    bls     .Ltable
    b       .Ldrawn_pos
    at      0x08009618
.Ltable:
    lsls    r1, r1, #2
    ldr_lit r0, 0x08009634          @ the jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    mov     pc, r0
    .hword  0x0000                  @ alignment
    at      0x08009624
    .word   0x02014a00              @ the busy halfword
    .word   0x02014a04              @ the frame word
    .word   0x02014a08              @ the limit word
    .word   0x02014a80              @ the entity records
    .word   0x08009638              @ the jump table
    .word   0x08009654              @ entity 0
    .word   0x0800966c              @ entity 1
    .word   0x080096a4              @ entity 2
    .word   0x080096d8              @ entity 3
    .word   0x080096e8              @ entity 4
    .word   0x0800971c              @ entity 5
    .word   0x08009754              @ entity 6
    at      0x08009654
.Le0:

@ entity 0: the start of entity 6 in other registers, from its own sources and
@ its own record, then joins it
    ldr_lit r3, 0x08009664          @ its x source
    ldr_lit r2, 0x08009668          @ its y source
    adds    r7, #0
    ldr     r6, [r3, #0]
    ldr     r5, [r2, #0]
    lsls    r6, r6, #1
    adds    r6, #4
    b       .Le6_scale
    at      0x08009664
    .word   0x02014a10              @ entity 0: x source
    .word   0x02014a14              @ entity 0: y source
    at      0x0800966c
.Le1:

@ entity 1: x and y from its sources plus its record's two words, which move
@ on by two offsets each time; the value carried in and x as worked out are
@ noted at +12 and +8
    ldr_lit r0, 0x08009694          @ x source
    ldr_lit r1, 0x08009698          @ y source
    adds    r7, #16                 @ its record
    ldr     r6, [r0, #0]
    ldr     r5, [r1, #0]
    lsls    r6, r6, #1
    str     r3, [r7, #12]           @ the value carried in, for row 0
    ldr_lit r2, 0x0800969c          @ offset 1
    ldr     r3, [r7, #0]
    adds    r3, r3, r2              @ the first word moves on by offset 1
    adds    r6, r6, r3
    str     r3, [r7, #0]
    str     r6, [r7, #8]            @ x as worked out
    ldr     r3, [r7, #4]
    ldr_lit r2, 0x080096a0          @ offset 2
    adds    r3, r3, r2              @ the second word moves on by offset 2
    adds    r5, r5, r3
    str     r3, [r7, #4]
    b       .Le6_clamp
    .hword  0x0000                  @ alignment
    at      0x08009694
    .word   0x02014a18              @ entity 1: x source
    .word   0x02014a1c              @ entity 1: y source
    .word   0x00000003              @ entity 1: offset 1
    .word   0x00000005              @ entity 1: offset 2
    at      0x080096a4
.Le2:

@ entity 2: x from its source, doubled, plus offset 1 and its record's
@ first word; y from its source plus offset 2. The value carried in goes to
@ the record's halfwords 4 and 5, x's addend to halfwords 6 and 7 and
@ the second word, and r3 is carried on (entity 4 is the same but for its
@ registers, its record, its scale, halfwords 4 and 5, which note its x,
@ and where the carried value goes: its second word gets it)
    ldr_lit r0, 0x080096c8          @ x source
    ldr_lit r1, 0x080096cc          @ y source
    ldr     r6, [r0, #0]
    adds    r7, #32                 @ its record
    lsls    r6, r6, #1
    strh    r3, [r7, #8]
    strh    r3, [r7, #10]
    ldr_lit r2, 0x080096d0          @ offset 1
    ldr     r5, [r1, #0]
    ldr     r3, [r7, #0]
    adds    r3, r3, r2
    adds    r6, r6, r3
    strh    r3, [r7, #12]
    strh    r3, [r7, #14]
    ldr_lit r2, 0x080096d4          @ offset 2
    adds    r5, r5, r2
    str     r3, [r7, #4]
    b       .Le6_near
    at      0x080096c8
    .word   0x02014a20              @ entity 2: x source
    .word   0x02014a24              @ entity 2: y source
    .word   0x00000007              @ entity 2: offset 1
    .word   0x00000009              @ entity 2: offset 2
    at      0x080096d8
.Le3:

@ entity 3: its x source alone; y is zero
    ldr_lit r0, 0x080096e4          @ x source
    adds    r7, #48
    ldr     r6, [r0, #0]
    movs    r5, #0
    strh    r3, [r7, #10]
    b       .Ldrawn_pos
    at      0x080096e4
    .word   0x02014a28              @ entity 3: x source
    at      0x080096e8
.Le4:

@ entity 4: as entity 2 in other registers (the sources in r1 and r0, the
@ offsets in r1 and r0, the addend in r2), with its own record, x quadrupled
@ and noted in halfwords 5 and 4 (in that order) where entity 2 notes the
@ value carried in
    ldr_lit r1, 0x0800970c          @ x source
    ldr_lit r0, 0x08009710          @ y source
    ldr     r6, [r1, #0]
    adds    r7, #64                 @ its record
    lsls    r6, r6, #2
    strh    r6, [r7, #10]           @ x, quadrupled, in halfwords 5 and 4
    strh    r6, [r7, #8]
    ldr_lit r1, 0x08009714          @ offset 1
    ldr     r5, [r0, #0]
    ldr     r2, [r7, #0]
    adds    r2, r2, r1
    adds    r6, r6, r2
    strh    r2, [r7, #12]
    strh    r2, [r7, #14]
    ldr_lit r0, 0x08009718          @ offset 2
    adds    r5, r5, r0
    str     r3, [r7, #4]
    b       .Le6_near
    at      0x0800970c
    .word   0x02014a2c              @ entity 4: x source
    .word   0x02014a30              @ entity 4: y source
    .word   0x0000000b              @ entity 4: offset 1
    .word   0x0000000d              @ entity 4: offset 2
    at      0x0800971c
.Le5:

@ entity 5: as entity 1 with its own record, x quadrupled
    ldr_lit r0, 0x08009744          @ x source
    ldr_lit r1, 0x08009748          @ y source
    adds    r7, #80                 @ its record
    ldr     r6, [r0, #0]
    ldr     r5, [r1, #0]
    lsls    r6, r6, #2
    str     r3, [r7, #12]           @ the value carried in, for row 0
    ldr_lit r2, 0x0800974c          @ offset 1
    ldr     r3, [r7, #0]
    adds    r3, r3, r2              @ the first word moves on by offset 1
    adds    r6, r6, r3
    str     r3, [r7, #0]
    str     r6, [r7, #8]            @ x as worked out
    ldr     r3, [r7, #4]
    ldr_lit r2, 0x08009750          @ offset 2
    adds    r3, r3, r2              @ the second word moves on by offset 2
    adds    r5, r5, r3
    str     r3, [r7, #4]
    b       .Le6_clamp
    .hword  0x0000                  @ alignment
    at      0x08009744
    .word   0x02014a34              @ entity 5: x source
    .word   0x02014a38              @ entity 5: y source
    .word   0x0000000f              @ entity 5: offset 1
    .word   0x00000011              @ entity 5: offset 2
    at      0x08009754
.Le6:

@ entity 6: x and y from its sources, doubled x
    ldr_lit r0, 0x08009898          @ x source
    ldr_lit r1, 0x0800989c          @ y source
    adds    r7, #96
    ldr     r6, [r0, #0]
    ldr     r5, [r1, #0]
    lsls    r6, r6, #1
    adds    r6, #4
    at      0x08009762
.Le6_scale:

@ scaled by the entity's factor byte, less the scroll word
    ldr_lit r2, 0x080098a0          @ the factor bytes
    ldrb    r3, [r2, #0]
    muls    r6, r3
    ldrb    r3, [r2, #1]
    muls    r5, r3
    asrs    r6, r6, #2
    asrs    r5, r5, #2
    str     r6, [r7, #8]            @ x scaled
    str     r5, [r7, #0]            @ y scaled, in the first word
    ldr_lit r2, 0x080098a4          @ the scroll word
    ldr     r2, [r2, #0]
    subs    r6, r6, r2
    str     r3, [r7, #12]           @ the y factor, for row 0
    str     r2, [r7, #4]            @ the scroll word in the second word
    at      0x0800977e
.Le6_near:
    adds    r6, #8                  @ near entities sit 8 further right
    at      0x08009780
.Le6_clamp:

@ x as a nine-bit signed value (y becomes an eight-bit one at the join);
@ the block's note at +12 is row 0's value, its note at +8 moves to +12 and
@ x takes its place
    lsls    r6, r6, #23
    asrs    r6, r6, #23
    ldr     r3, [r7, #12]           @ row 0's value
    ldr     r2, [r7, #8]
    str     r2, [r7, #12]
    str     r6, [r7, #8]            @ x
    at      0x0800978c
.Ldrawn_pos:

@ the row block for fn_080164d0_1, three words before each row: row 0 gets
@ x, y (as an eight-bit signed value) and the value in r3 (at +12)
    ldr_lit r4, 0x080098a8          @ the row block
    str     r6, [r4, #0]
    lsls    r5, r5, #24
    asrs    r5, r5, #24
    str     r5, [r4, #4]
    ldr     r5, [r4, #4]
    str     r3, [r4, #12]           @ the value in r3
    movs    r0, #0
    bl      0x080164d0
    adds    r3, r6, #0              @ row 1: the same x and y, and the record
    str     r3, [r4, #0]
    adds    r3, r5, #0
    str     r3, [r4, #4]
    str     r7, [r4, #8]
    movs    r0, #1
    bl      0x080164d0

@ the entry: the pointer word, its low seven bits (even) above the entity's
@ record (the test chain forms it again the same way); eight halfwords of it
    ldr_lit r0, 0x080098ac          @ the status word
    mov     r12, r0
    mov     r3, r12
    ands    r3, r0                  @ the status address
    ldr_lit r2, 0x080098b0          @ the entry pointer
    ldr     r2, [r2, #0]
    lsls    r2, r2, #25
    asrs    r2, r2, #25
    adds    r2, r2, r7
    strh    r5, [r2, #0]            @ y and x, twice
    strh    r6, [r2, #2]
    strh    r5, [r2, #4]
    strh    r6, [r2, #6]
    adds    r1, r3, #0              @ the status address kept in r1
    movs    r0, #4
    ldrsh   r3, [r7, r0]            @ then the record's halfword 2,
    strh    r3, [r2, #8]
    mov     r3, r8                  @ the counter,
    strh    r3, [r2, #10]
    adds    r3, #1                  @ the counter plus one
    strh    r3, [r2, #12]
    ldrh    r3, [r7, #0]            @ and the record's first halfword
    strh    r3, [r2, #14]
    movs    r0, #6
    ldrsh   r3, [r7, r0]
    lsls    r3, r3, #1
    adds    r1, r1, r3              @ the check value: the record's halfword 3, doubled, plus the status address
    ldrsh   r3, [r7, r0]            @ the halfword itself is r3 for the check byte if group 1 is passed by

@ on screen? Three chances, each a box test, then a last one; r2 keeps
@ the entry. Along the way the record's words are read into r1 (masked by
@ the check value) and r3 for the check byte below
    movs    r0, #0xf0
    cmp     r6, r0
    bhi     .Lg2                    @ x above 240 (unsigned)
    cmp     r5, #0
    blt     .Lg2
    adds    r0, r1, #0              @ the check value aside
    ldr     r3, [r7, #8]
    adds    r1, r3, #0
    ldr     r3, [r7, #12]
    ands    r1, r0
    cmp     r5, #0x90
    ble     .Lshown
    at      0x08009800
.Lg2:
    ldr_lit r2, 0x080098b0          @ the entry pointer, the same entry again
    ldr     r2, [r2, #0]
    lsls    r2, r2, #25
    asrs    r2, r2, #25
    adds    r2, r2, r7
    cmp     r6, #0xff
    bhi     .Lg3
    cmp     r5, #8
    blt     .Lg3
    cmp     r5, #0xa0
    ble     .Lshown
    ldr     r3, [r7, #0]            @ the record's first word instead
    at      0x08009818
.Lg3:
    subs    r0, r6, #7
    cmp     r0, #0xef
    bhi     .Lg4
    cmp     r5, #16
    blt     .Lg4
    cmp     r5, #0x98
    ble     .Lshown
    str     r6, [r7, #8]            @ x and y noted for the last group
    str     r5, [r7, #12]
    ldr     r3, [r7, #4]            @ and the record's second word read
    at      0x0800982c
.Lg4:
    movs    r0, #16
    adds    r0, r0, r6
    cmp     r0, #0xff
    bhi     .Lnext                  @ off screen
    adds    r0, r5, #0
    adds    r0, #16
    cmp     r0, #0
    blt     .Lnext
    cmp     r5, #0xa0
    bgt     .Lnext
    at      0x08009840
.Lshown:

@ shown: the check byte folded from r3 and r1; eight attribute bytes into
@ the entry (y and x, low bytes then high, the counter, the record's second
@ word, the check byte and 0x40), then the status word
    lsls    r3, r3, #2
    adds    r3, r3, r1
    lsls    r3, r3, #3
    adds    r3, r3, r1
    lsls    r3, r3, #1
    adds    r3, r3, r1
    adds    r1, r3, #0
    lsls    r1, r1, #2              @ the check byte
    strb    r5, [r2, #20]
    strb    r6, [r2, #21]
    asrs    r3, r5, #8
    strb    r3, [r2, #22]
    asrs    r3, r6, #8
    strb    r3, [r2, #23]
    mov     r3, r8
    strb    r3, [r2, #24]
    ldr     r3, [r7, #4]
    strb    r3, [r2, #25]
    strb    r1, [r2, #26]
    movs    r3, #0x40
    strb    r3, [r2, #27]
    ldr_lit r0, 0x080098ac          @ the status word
    ldr     r0, [r0, #0]
    at      0x0800986e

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
    at      0x08009880
    ldr_lit r3, 0x080098b4          @ the slot table
    adds    r3, r3, r1
    ldr     r3, [r3, #0]
    ldrh    r1, [r2, #16]
    cmp     r3, #0
    at      0x0800988a
    bne     .Larm2
    adds    r3, r3, r1
    lsls    r3, r3, #4
    adds    r3, #1
    subs    r3, r3, r0
    str     r3, [r4, #12]
    b       .Lnext
    at      0x08009898
    .word   0x02014a40              @ entity 6: x source
    .word   0x02014a44              @ entity 6: y source
    .word   0x02014a48              @ the factor bytes
    .word   0x02014a4c              @ the scroll word
    .word   0x02014d80              @ the row block of fn_080164d0_1
    .word   0x02014a50              @ the status word
    .word   0x02014a54              @ the entry pointer
    .word   0x02014d00              @ the slot table
    at      0x080098b8
.Larm2:
    adds    r3, r3, r1
    lsls    r3, r3, #4
    adds    r3, #1
    subs    r3, r3, r0
    str     r3, [r7, #12]
    at      0x080098c2
.Lnext:

@ the next entity, seven in all
    movs    r7, #1
    add     r8, r7
    mov     r0, r8
    cmp     r0, #6
    bgt     .Ldone
    b       .Lentity

@ restore r8, r9 and r4-r7 and return
    at      0x080098ce
.Ldone:
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    ends_at 0x080098dc
