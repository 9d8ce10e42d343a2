@ Text drawing hub: draws the characters of a text record as glyph blocks.
@
@ In: r0 the text record (+0 the string's address, +4 column, +8 row; the
@ record is only read). The frame (32 bytes) keeps the loop state:
@   sp+0 glyph base, sp+4 line, sp+8 character, sp+12 column, sp+16 row,
@   sp+20 the line's characters, sp+24 the line's width, then the columns to
@   draw, sp+28 the code, then its class (in mode 2 the glyph).
@ When the pool's box-table switch word is non-zero, the box table (12-byte
@ entries, at most 4; +0 non-zero when used, +4 the box's width) is walked:
@ the walk takes the widths it reads off the switch word, and bit 0 of the
@ result picks the glyph bank (the table, or 64 bytes on). The outer loop runs
@ once per box (one, or two when the box count word, the walk's count and that
@ result add up odd); after a box whose count word reads 0 the next one draws
@ from the next bank. The middle loop runs twice, once per line: a box starts
@ at the record's string and row, each line 4 characters and 8 rows on, 8
@ columns back while another box is to come. The window notes the line (plus
@ 2 while another box is to come), the width and the count of the line.
@ Measure (the routine at 0x080157a0 gives each character's class): 8 columns
@ a character, 16 for a class from 32 to 47 (a wide glyph), none for a zero
@ byte or a line feed, which end the line (straight back to the count test,
@ which leaves); at most 4 characters, and no more once the width passes 24.
@ Placing: a line is centred in the screen width from its column, but a full
@ line (32 columns) is indented by the first box's width instead; a line of 8
@ columns goes 4 rows lower. Its blocks start one row below its row.
@ Drawing, while 8 x the index stays within 8 x the count noted, plus one: each
@ glyph (64 bytes from the glyph base, class AND 7) goes to the routine at
@ 0x08015c2c as four blocks (modes 0 and 2) or one (mode 1); the mode word is
@ read again before each test. Mode 0: the quarters, all but the first from the
@ glyph's second half, the lower ones one column further in; the next character
@ 4 columns further. Mode 1: one block, 2 columns back (4 for a wide glyph), 2
@ rows up on the second line, from the base glyph when the glyph's first word
@ is 0; the next character 2 columns further. Mode 2: the next character 3
@ columns further and the line one row lower; an odd character 2 rows lower and
@ one column on (the next one too); the upper blocks from the glyph, the lower
@ ones from the table's first glyph (a bar).
@ The count noted is this routine's own word. The exit stores the number of
@ characters drawn and the last line's count through the trailing pool words.
@ The column and row that reach 0x08015c2c are masked there.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_080154ac_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #32
    mov     r8, r0                  @ r8 = the text record
    movs    r5, #0                  @ used boxes
    ldr_lit r1, 0x080154f0          @ the box-table switch word
    ldr     r1, [r1, #0]
    cmp     r1, #0
    beq     walked                  @ no walk
    ldr_lit r4, 0x080154f4          @ the box table
    at      0x080154c6
walk:
    adds    r5, #1
    ldr     r0, [r4, #0]
    cmp     r0, #0
    bne     used
    movs    r5, #4                  @ an unused entry ends the walk
used:
    ldr     r2, [r4, #4]            @ the entry's width
    adds    r4, #12
    subs    r1, r1, r2              @ r1 = the switch word less the widths
    cmp     r5, #4
    at      0x080154d8
    bne     walk                    @ at most 4 entries
walked:
    movs    r0, #0
    str     r0, [sp, #28]           @ class 0
    mov     r10, r0                 @ r10 = characters drawn
    cmp     r5, #0
    bne     banked
    movs    r3, #0                  @ no walk: the table itself
    b       boxes
banked:
    lsls    r3, r1, #31
    asrs    r3, r3, #25             @ bit 0 of the sum: 0 or -64
    at      0x080154ec
    b       boxes
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080154f0
    .word   0x02020d40              @ box-table switch word
    .word   0x02020d60              @ box table
boxes:
    ldr_lit r2, 0x08015528          @ the glyph table
    subs    r2, r2, r3              @ in its bank
    ldr_lit r0, 0x08015504          @ the box count word
    ldr     r0, [r0, #0]
    at      0x08015500
    b       box_count
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015504
    .word   0x02020d44              @ box count word
box_count:
    str     r2, [sp, #0]            @ the glyph base, for every box
    adds    r0, r0, r5
    subs    r0, r0, r1
    lsls    r0, r0, #31
    lsrs    r0, r0, #31             @ one more box when odd
    mov     r9, r0                  @ r9 = further boxes
    at      0x08015514
box:
    movs    r0, #0
    str     r0, [sp, #4]            @ line 0
    ldr_lit r7, 0x0801552c          @ the end-of-line word
    mov     r1, r8
    ldr     r2, [r1, #0]
    str     r2, [sp, #20]           @ line 0's characters: the string
    ldr     r0, [r1, #8]
    str     r0, [sp, #16]           @ line 0's row: the record's
    at      0x08015524
    b       line
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015528
    .word   0x02020d90              @ glyph table
    .word   0x00000100              @ the end-of-line word: no byte equals it
    at      0x08015530
line:
    mov     r1, r8
    ldr     r2, [sp, #20]
    ldr     r0, [sp, #4]
    lsls    r0, r0, #2
    adds    r2, r2, r0              @ four characters per line
    str     r2, [sp, #20]
    ldr     r0, [r1, #4]            @ the record's column
    mov     r2, r9
    lsls    r2, r2, #3
    subs    r0, r0, r2              @ 8 back for a box with another to come
    str     r0, [sp, #12]
    ldr     r0, [sp, #16]
    ldr     r2, [sp, #4]
    lsls    r2, r2, #3
    adds    r0, r0, r2              @ eight rows per line
    str     r0, [sp, #16]
    movs    r0, #0
    str     r0, [sp, #24]           @ width 0
    str     r0, [sp, #8]            @ character 0
    ldr_lit r0, 0x08015564          @ where the line is noted
    ldr     r1, [sp, #4]
    mov     r2, r9
    lsls    r2, r2, #1
    adds    r1, r1, r2              @ the line, 2 more for a box with another to come
    str     r1, [r0, #0]
    at      0x08015562
    b       measure
    at      0x08015564
    .word   0x02020d48              @ the line noted
    at      0x08015568
measure:
    ldr     r0, [sp, #8]
    cmp     r0, #4
    bge     measured                @ at most 4 characters
    ldr_lit r5, 0x080155ac          @ r5 = where the width is noted
    ldr_lit r6, 0x080155a8          @ r6 = the screen width
    at      0x08015572
measure_char:                       @ r0 = the character's index
    ldr     r1, [sp, #20]
    adds    r1, r1, r0
    ldrb    r0, [r1, #0]            @ the code
    str     r0, [sp, #28]           @ kept across the call
    mov     r4, sp                  @ r4 = the frame, across the call
    at      0x0801557c
    bl      0x080157a0              @ its class
    ldr     r2, [r4, #28]           @ the code
    ldr     r1, [r4, #24]           @ the width so far
    asrs    r3, r0, #4              @ the class's row of 16
    cmp     r3, #2
    bne     narrow
    lsls    r3, r3, #3              @ row 2: a wide glyph, 16 columns
    str     r3, [sp, #28]           @ the code's word now takes its columns
    b       columns
narrow:
    movs    r3, #8                  @ any other, 8
    cmp     r2, #0
    bne     1f
    movs    r3, #0                  @ but a zero byte takes none
1:
    str     r3, [sp, #28]
    cmp     r2, #10
    bne     columns
    movs    r3, #0                  @ and nor does a line feed
    str     r3, [sp, #28]
columns:
    ldr     r3, [sp, #28]           @ the character's columns, from each path
    at      0x080155a4
    b       measure_next
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080155a8
    .word   0x00000078              @ the screen width in columns
    .word   0x02020d50              @ the width noted
measure_next:
    adds    r1, r1, r3              @ r1 = the width (the frame takes it below)
    str     r1, [r5, #0]
    ldr     r3, [sp, #20]
    ldr     r0, [sp, #8]            @ r0 = the index, kept for the step
    adds    r3, r3, r0
    ldrb    r2, [r3, #0]
    cmp     r2, #10
    bne     1f
    movs    r2, #0                  @ a line feed ends the line as a zero byte does
1:
    cmp     r2, #0
    bne     not_end
    movs    r2, #4
    str     r2, [sp, #8]            @ the count test leaves
    adds    r2, r7, #0              @ and the test below sends it there
not_end:
    subs    r3, r2, r7
    at      0x080155ce
    beq     measure                 @ end of line: the count test then leaves
    ldr_lit r4, 0x080155d8          @ where the count is noted
    ldr_lit r3, 0x080155dc          @ the last character's index
    lsls    r3, r3, #3              @ r3 = the widest line that takes another character
    at      0x080155d6
    b       measure_step
    at      0x080155d8
    .word   0x02020d54              @ the count noted
    .word   0x00000003              @ last character index
measure_step:
    ldr     r0, [sp, #8]
    adds    r0, #1
    str     r0, [sp, #8]
    str     r0, [r4, #0]
    str     r1, [sp, #24]           @ the width, for the next character
    subs    r1, r1, r3
    cmp     r1, #0
    at      0x080155ee
    ble     measure_char
measured:
    ldr_lit r3, 0x08015774          @ the width noted
    ldr     r0, [r3, #0]
    subs    r2, r6, r0
    asrs    r2, r2, #1              @ half the columns left over
    cmp     r0, #32
    bne     1f
    ldr_lit r2, 0x08015768          @ a full line (32 columns) is not centred:
    ldr     r2, [r2, #0]            @ it is indented by the first box's width
1:
    mov     r3, sp
    ldr     r1, [r3, #12]
    adds    r2, r2, r1              @ on the line's column
    cmp     r0, #8
    bne     2f
    ldr     r1, [r3, #16]
    adds    r1, #4
    str     r1, [sp, #16]           @ a line of one character: 4 rows lower
2:
    ldr_lit r1, 0x08015778          @ the count noted
    ldr     r1, [r1, #0]
    lsls    r1, r1, #3
    str     r1, [sp, #24]           @ the columns to draw: 8 for each character counted
    ldr     r1, [r3, #0]            @ the glyph base
    at      0x0801561a
    cmp     r8, r2
    blt     keep_column             @ a record address below it: keep the line's column
    str     r2, [sp, #12]
keep_column:
    movs    r0, #0
    str     r0, [sp, #8]            @ character 0
    adds    r7, r1, #0              @ r7 = the glyph base
    ldr     r0, [r3, #16]
    adds    r6, r0, #1              @ r6 = row: one below the line's
    at      0x0801562a
draw_char:
    ldr     r1, [sp, #20]
    ldr     r0, [sp, #8]
    adds    r1, r1, r0
    ldrb    r0, [r1, #0]            @ the code
    at      0x08015632
    bl      0x080157a0              @ its class
    str     r0, [sp, #28]           @ the class
    lsls    r0, r0, #29
    lsrs    r0, r0, #29             @ class AND 7
    lsls    r0, r0, #6              @ 64 bytes a glyph
    adds    r4, r7, r0              @ r4 = the glyph
    ldr     r5, [sp, #12]           @ r5 = column
    ldr_lit r0, 0x0801576c          @ the mode word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     not_mode_0

    @ Mode 0: four blocks, left top, left bottom, right bottom, right top: r6
    @ goes down 4 rows and back, r5 on 4 columns, and the next character
    @ goes on from the right blocks' column (4 columns further). The blocks
    @ after the first take the glyph's second half, and the lower ones sit
    @ one column further in.
    adds    r0, r4, #0              @ the glyph
    adds    r1, r5, #0              @ column
    adds    r2, r6, #0              @ row
    at      0x08015650
    bl      0x08015c2c              @ one block
    adds    r6, #4                  @ 4 rows down
    movs    r0, #32
    adds    r4, r4, r0              @ the glyph's second half
    adds    r0, r4, #0
    adds    r1, r5, #1              @ column, one further in
    adds    r5, #4                  @ 4 columns on, for the right blocks
    adds    r2, r6, #0
    at      0x08015662
    bl      0x08015c2c              @ one block
    str     r5, [sp, #12]           @ the next character goes on from there
    adds    r0, r4, #0
    adds    r1, r5, #1
    adds    r2, r6, #0
    at      0x0801566e
    bl      0x08015c2c              @ one block
    subs    r6, #4                  @ the row again
    adds    r0, r4, #0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x0801567a
    bl      0x08015c2c              @ one block
not_mode_0:
    ldr_lit r0, 0x0801576c          @ the mode word, again
    ldr     r0, [r0, #0]
    cmp     r0, #1
    bne     not_mode_1

    @ Mode 1: one block, 2 columns back (4 for a wide glyph), 2 rows up on
    @ the second line; a glyph whose first word is 0 is drawn as the base's.
    mov     r2, sp
    ldr     r3, [r2, #28]           @ the class
    asrs    r3, r3, #4              @ its row of 16
    movs    r1, #2                  @ 2 columns back
    cmp     r3, #2
    bne     1f
    lsls    r1, r1, #1              @ a wide glyph: 4
1:
    subs    r1, r5, r1              @ the block's column
    ldr     r3, [r2, #12]
    adds    r0, r3, #2
    str     r0, [sp, #12]           @ the next character 2 columns further
    ldr     r3, [r2, #4]            @ the line
    lsls    r3, r3, #1              @ 0 or 2
    subs    r2, r6, r3              @ the block's row
    ldr     r0, [r4, #0]
    cmp     r0, #0
    bne     1f
    adds    r4, r7, #0              @ a glyph whose first word is 0: the base's
1:
    adds    r0, r4, #0              @ the glyph
    at      0x080156ac
    bl      0x08015c2c              @ one block
not_mode_1:
    ldr_lit r0, 0x0801576c          @ the mode word, again
    ldr     r0, [r0, #0]
    cmp     r0, #2
    bne     not_mode_2

    @ Mode 2: a character takes 3 more columns and puts the line one row
    @ lower; an even character sits at the line's row, an odd one 2 rows
    @ lower and one column further. Its upper blocks take the glyph, the lower
    @ ones the table's first glyph (a bar).
    ldr     r1, [sp, #12]
    adds    r0, r1, #3
    str     r0, [sp, #12]           @ 3 more columns
    ldr     r0, [sp, #8]            @ the character's index
    lsls    r0, r0, #31
    ldr     r2, [sp, #16]           @ the line's row
    adds    r6, r2, #2
    adds    r5, r1, #4              @ odd: 2 rows lower, one column on
    cmp     r0, #0
    bne     1f
    adds    r6, r2, #0
    ldr     r5, [sp, #12]           @ (the column moved on)
1:
    adds    r0, r2, #1
    str     r0, [sp, #16]           @ one row lower
    str     r4, [sp, #28]           @ the glyph, for the upper right block
    str     r5, [sp, #12]           @ the next character goes on from its column
    adds    r0, r4, #0              @ the glyph, quarter 0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x080156de
    bl      0x08015c2c              @ one block
    adds    r6, #4                  @ 4 rows down
    ldr_lit r3, 0x08015770          @ the glyph table
    adds    r4, r3, #0              @ the lower blocks: its first glyph, a bar
    ldr     r5, [sp, #12]           @ at the character's column
    adds    r0, r4, #0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x080156f0
    bl      0x08015c2c              @ one block
    adds    r5, #4                  @ 4 columns on
    adds    r0, r4, #0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x080156fc
    bl      0x08015c2c              @ one block
    subs    r6, #4                  @ the row again
    ldr     r0, [sp, #28]           @ the glyph again
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x08015708
    bl      0x08015c2c              @ one block
not_mode_2:

    @ Next character; column on by 8; its row again from the frame.
    mov     r0, r10
    adds    r0, #1
    mov     r10, r0                 @ characters drawn
    ldr     r0, [sp, #12]
    adds    r0, #8
    str     r0, [sp, #12]
    ldr     r0, [sp, #8]
    adds    r0, #1
    str     r0, [sp, #8]
    ldr     r1, [sp, #24]           @ the columns to draw
    lsls    r0, r0, #3              @ the next character's offset in columns
    ldr     r2, [sp, #16]
    adds    r6, r2, #1              @ the next character's row: one below the line's
    subs    r3, r1, r0
    adds    r3, #1                  @ 8 x count - 8 x index + 1
    cmp     r3, #0
    ble     line_done               @ past the last character counted
    at      0x0801572e
    b       draw_char
line_done:

    @ Next line: two per box; then the next box.
    ldr     r0, [sp, #4]
    adds    r0, #1
    str     r0, [sp, #4]
    cmp     r0, #2
    bge     lines_done
    at      0x0801573a
    b       line
lines_done:
    ldr     r1, [sp, #0]
    adds    r1, #64                 @ the next bank
    ldr_lit r3, 0x0801577c          @ the box count word
    ldr     r0, [r3, #0]
    cmp     r0, #0
    bne     1f
    str     r1, [sp, #0]            @ at 0 the next box draws from it
1:
    ldr_lit r1, 0x08015778          @ the count noted
    ldr     r0, [r1, #0]
    str     r0, [sp, #28]           @ the exit's second word: the last line's count
    mov     r2, r10                 @ the exit stores r2 and r3
    ldr     r3, [sp, #28]
    mov     r0, r9
    cmp     r0, #0
    beq     done                    @ no further box
    subs    r0, #1
    mov     r9, r0
    bne     next_box                @ more than one still to come
    at      0x08015760
    b       box
next_box:
    str     r1, [sp, #0]            @ two or more to come: the next bank
    at      0x08015764
    b       box
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015768
    .word   0x02020d64              @ the first box's width
    .word   0x02020d4c              @ mode word
    .word   0x02020d90              @ the glyph table
    .word   0x02020d50              @ the width noted
    .word   0x02020d54              @ the count noted
    .word   0x02020d44              @ box count word
    at      0x08015780
done:
    ldr_lit r1, 0x08015798          @ where the count of characters drawn goes
    str     r2, [r1, #0]
    ldr_lit r1, 0x0801579c          @ where the last class goes
    str     r3, [r1, #0]
    add     sp, #32
    pop     {r5, r6, r7}
    mov     r8, r5
    mov     r9, r6
    mov     r10, r7
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08015796
    bx      r0
    at      0x08015798
    .word   0x02020d58              @ characters drawn
    .word   0x02020d5c              @ last class

    ends_at 0x080157a0
