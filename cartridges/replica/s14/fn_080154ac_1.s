@ Text drawing hub: draws the characters of a text record as glyph blocks.
@
@ In: r0 the text record (+0 the string's address, +4 column, +8 row; the
@ record is only read). The frame (32 bytes) keeps the loop state:
@   sp+0 glyph table, sp+4 line, sp+8 character, sp+12 column, sp+16 row,
@   sp+20 string pointer, sp+24 line width, sp+28 glyph class.
@ When the pool's box-table switch word is non-zero, the box table (12-byte
@ entries, at most 4) is walked first and its used entries counted. The outer
@ loop runs once per box (one, or two when the box count word and the walk's
@ count add up odd), the middle loop twice, once per line; each line is measured
@ first (the routine at 0x080157a0 gives each character's class) and then
@ drawn: each character's glyph (64 bytes of the glyph table, chosen by class
@ AND 7) goes to the routine at 0x08015c2c as four blocks (modes 0 and 2) or one
@ (mode 1); the mode word is read again before each test. At most 4 characters
@ per line, and a line stops at a zero byte. The measure compares each code with
@ the pool's end-of-line word, 0x100, which no byte equals: a match would send
@ it back to its test without moving on, so none may happen. The exit
@ stores the number of characters drawn and the last class through the trailing
@ pool words. The column and row that reach 0x08015c2c are masked there.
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
    adds    r4, #12

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #177
    asrs    r0, r1, #22
    cmp     r5, #4
    at      0x080154d8
    bne     walk                    @ at most 4 entries
walked:
    movs    r0, #0
    str     r0, [sp, #28]           @ class 0
    mov     r10, r0                 @ r10 = characters drawn

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r1, #192
    bne     1f
    lsls    r2, r3, #26
    b       2f
1:
    adds    r3, r0, #0
2:
    lsrs    r0, r1, #5
    at      0x080154ec
    b       boxes
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080154f0
    .word   0x02020d40              @ box-table switch word
    .word   0x02020d60              @ box table
boxes:
    ldr_lit r0, 0x08015504          @ the box count word
    ldr     r0, [r0, #0]

    @ Work on free registers and the frame that leaves the results alone.
    ldr     r3, [sp, #8]
    str     r3, [sp, #8]
    at      0x08015500
    b       box_count
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015504
    .word   0x02020d44              @ box count word
box_count:
    adds    r0, r0, r5
    lsls    r0, r0, #31
    lsrs    r0, r0, #31             @ one more box when odd
    mov     r9, r0                  @ r9 = further boxes

    @ Work on free registers and the frame that leaves the results alone.
    ldr     r3, [sp, #12]
    str     r3, [sp, #12]
    at      0x08015514
box:
    movs    r0, #0
    str     r0, [sp, #4]            @ line 0
    ldr_lit r0, 0x08015528          @ the glyph table
    str     r0, [sp, #0]
    ldr_lit r7, 0x0801552c          @ the end-of-line word

    @ Work on free registers and the frame that leaves the results alone.
    mov     r1, sp
    ldr     r2, [r1, #20]
    ldr     r2, [r1, #0]
    at      0x08015524
    b       line
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015528
    .word   0x02020d90              @ glyph table
    .word   0x00000100              @ the end-of-line word: no byte equals it
    at      0x08015530
line:
    mov     r1, r8
    ldr     r2, [r1, #0]            @ the string
    ldr     r0, [sp, #4]
    lsls    r0, r0, #2
    adds    r2, r2, r0              @ four characters per line
    str     r2, [sp, #20]
    ldr     r0, [r1, #4]            @ the record's column
    str     r0, [sp, #12]
    ldr     r0, [r1, #8]            @ the record's row
    ldr     r2, [sp, #4]
    lsls    r2, r2, #3
    adds    r0, r0, r2              @ eight rows per line
    str     r0, [sp, #16]
    movs    r0, #0
    str     r0, [sp, #24]           @ width 0
    str     r0, [sp, #8]            @ character 0
    ldr_lit r0, 0x08015564          @ where the line is noted
    ldr     r1, [sp, #4]
    str     r1, [r0, #0]

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r0, #103
    bne     1f
    subs    r1, r2, r3
1:
    ldr     r2, [sp, #24]
    adds    r3, r2, r3
    adds    r0, r1, #0
    at      0x08015562
    b       measure
    at      0x08015564
    .word   0x02020d48              @ the line noted
    at      0x08015568
measure:
    ldr     r0, [sp, #8]
    cmp     r0, #4
    bge     measured                @ at most 4 characters

    @ Work on free registers and the frame that leaves the results alone.
    lsrs    r1, r0, #28
    subs    r2, r3, r0
    at      0x08015572
measure_char:
    ldr     r1, [sp, #20]
    ldr     r0, [sp, #8]
    adds    r1, r1, r0
    ldrb    r0, [r1, #0]            @ the code
    str     r0, [sp, #28]
    at      0x0801557c
    bl      0x080157a0              @ its class
    str     r0, [sp, #28]
    ldr     r1, [sp, #24]
    adds    r1, #8
    str     r1, [sp, #24]           @ eight columns per character
    ldr_lit r5, 0x080155ac          @ where the width is noted
    ldr_lit r6, 0x080155a8          @ the screen width

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r2, #153
    bne     1f
    adds    r3, r0, r1
    b       2f
1:
    asrs    r0, r1, #17
2:
    cmp     r1, #64
    bne     1f
    lsls    r2, r3, #27
1:
    mov     r3, sp
    ldr     r0, [r3, #12]
    ldr     r0, [r3, #24]
    ldr     r0, [sp, #16]
    at      0x080155a4
    b       measure_next
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080155a8
    .word   0x00000078              @ the screen width in columns
    .word   0x02020d50              @ the width noted
measure_next:
    ldr     r0, [sp, #24]
    str     r0, [r5, #0]
    ldr     r1, [sp, #20]
    ldr     r0, [sp, #8]
    adds    r1, r1, r0
    ldrb    r0, [r1, #0]
    cmp     r0, #0
    bne     not_end                 @ a zero byte ends the line
    movs    r0, #4
    str     r0, [sp, #8]
not_end:

    @ Work on free registers and the frame that leaves the results alone.
    ldr     r2, [sp, #28]
    str     r2, [sp, #28]
    movs    r3, #27
    adds    r1, r2, #0
    subs    r1, r0, r7
    at      0x080155ce
    beq     measure                 @ end of line: the count test then leaves
    ldr_lit r4, 0x080155d8          @ where the count is noted
    ldr_lit r3, 0x080155dc          @ characters per line

    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #27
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

    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #51
    lsls    r1, r2, #27
    subs    r1, r0, r3
    at      0x080155ee
    ble     measure_char
measured:
    ldr     r0, [sp, #24]
    subs    r2, r6, r0
    asrs    r2, r2, #1              @ the centred column

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08015768
    ldr     r0, [r3, #0]
    ldr_lit r0, 0x08015770
    ldr     r1, [r0, #0]
    cmp     r1, #101
    bne     1f
    adds    r3, r0, #0
1:
    cmp     r0, #175
    bne     1f
    subs    r1, r3, r0
1:
    mov     r3, sp
    ldr     r0, [r3, #24]
    ldr     r0, [r3, #4]
    ldr     r0, [sp, #28]
    str     r0, [sp, #28]
    ldr     r1, [sp, #0]
    movs    r3, #51
    adds    r0, r1, #0
    at      0x0801561a
    cmp     r8, r2
    blt     keep_column             @ a record address below it: keep the record's column
    str     r2, [sp, #12]
keep_column:
    movs    r0, #0
    str     r0, [sp, #8]            @ character 0
    ldr     r7, [sp, #0]            @ r7 = the glyph table
    ldr     r6, [sp, #16]           @ r6 = row

    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, r0, #0
    at      0x0801562a
draw_char:
    ldr     r1, [sp, #20]
    ldr     r0, [sp, #8]
    adds    r1, r1, r0
    ldrb    r0, [r1, #0]            @ the code
    at      0x08015632
    bl      0x080157a0              @ its class
    str     r0, [sp, #28]
    lsls    r0, r0, #29
    lsrs    r0, r0, #23             @ (class AND 7) x 64
    adds    r4, r7, r0              @ r4 = the glyph
    ldr     r5, [sp, #12]           @ r5 = column
    ldr_lit r0, 0x0801576c          @ the mode word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     not_mode_0

    @ Mode 0: four blocks, the glyph's quarters left top, left bottom, right
    @ bottom, right top: r6 goes down 4 rows and back, r5 on 4 columns (it
    @ is loaded again for the next character).
    cmp     r2, #177
    adds    r0, r4, #0              @ the glyph
    adds    r1, r5, #0              @ column
    adds    r2, r6, #0              @ row
    at      0x08015650
    bl      0x08015c2c              @ one block
    adds    r6, #4                  @ 4 rows down
    ldr_lit r1, 0x08015774
    ldr     r2, [r1, #0]
    lsrs    r3, r0, #28
    adds    r0, r4, #0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x08015662
    bl      0x08015c2c              @ one block
    adds    r5, #4                  @ 4 columns on
    adds    r0, r4, #0
    adds    r1, r5, #0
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

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08015778
    ldr     r2, [r1, #0]
    cmp     r2, #177
    bne     1f
    lsrs    r3, r0, #28
1:
    cmp     r0, #51
    bne     1f
    adds    r1, r2, r3
1:
    mov     r2, sp
    ldr     r3, [r2, #8]
    ldr     r3, [sp, #12]
    str     r3, [sp, #12]
    movs    r0, #199
    adds    r1, r2, #0
    lsrs    r2, r3, #1
    subs    r3, r0, r1
    adds    r0, r4, #0              @ the glyph
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x080156ac
    bl      0x08015c2c              @ one block
not_mode_1:
    ldr_lit r0, 0x0801576c          @ the mode word, again
    ldr     r0, [r0, #0]
    cmp     r0, #2
    bne     not_mode_2

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x0801577c
    ldr     r3, [r2, #0]
    cmp     r3, #14
    bne     1f
    subs    r0, r1, r2
1:
    cmp     r1, #88
    bne     1f
    asrs    r2, r3, #12
1:
    mov     r3, sp
    ldr     r0, [r3, #12]
    ldr     r0, [r3, #24]
    ldr     r0, [sp, #16]
    str     r0, [sp, #16]
    adds    r1, #2
    lsrs    r2, r3, #1
    subs    r3, r0, r1
    adds    r0, r4, #0              @ the glyph, quarter 0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x080156de
    bl      0x08015c2c              @ one block
    adds    r6, #4                  @ 4 rows down
    ldr     r3, [sp, #28]
    str     r3, [sp, #28]
    adds    r1, r2, r3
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
    adds    r0, r4, #0
    adds    r1, r5, #0
    adds    r2, r6, #0
    at      0x08015708
    bl      0x08015c2c              @ one block
not_mode_2:

    @ Next character; column on by 8.
    mov     r0, r10
    adds    r0, #1
    mov     r10, r0                 @ characters drawn
    ldr     r0, [sp, #12]
    adds    r0, #8
    str     r0, [sp, #12]
    ldr     r0, [sp, #8]
    adds    r0, #1
    str     r0, [sp, #8]
    ldr     r1, [sp, #24]           @ the measured width
    lsls    r0, r0, #3              @ the next character's offset in columns

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x08015770
    ldr     r3, [r2, #0]
    adds    r3, r2, #0
    subs    r3, r1, r0
    adds    r3, #1                  @ width - 8 x index + 1
    ble     line_done               @ past the last measured character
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

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r3, #138
    bne     1f
    lsrs    r0, r1, #6
1:
    mov     r1, sp
    ldr     r2, [r1, #20]
    ldr     r2, [sp, #24]
    str     r2, [sp, #24]
    movs    r3, #6
    adds    r0, r1, #0
    lsls    r1, r2, #31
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
    str     r0, [sp, #4]            @ (line counter: set again at the box head)
    at      0x08015764
    b       box
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015768
    .word   0x02020d40              @ (state: switch word)
    .word   0x02020d4c              @ mode word
    .word   0x02020d48              @ (state: line noted)
    .word   0x02020d50              @ (state: width noted)
    .word   0x02020d54              @ (state: count noted)
    .word   0x02020d44              @ (state: box count word)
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
