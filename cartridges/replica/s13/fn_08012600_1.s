@ Object dispatcher: runs one of eight object blocks chosen through a guest
@ jump table, then a second block chosen by the object's class.
@
@ In: r0 the object kind. Kinds 25-129 index the 105-word table behind the
@ literal at 0x08012618 (index = kind - 25, MOV to r15 with the word); every
@ other kind goes straight on with class 0. The seven table targets give r6
@ the class 1-7: classes 1-3 go straight to the second choice; classes 4-7
@ first run their own block. At 0x08012906 the class picks the second block
@ (class 0: 0x0801292a, 2: 0x08012968, 6: 0x0801297c, 7: 0x080129e4; the
@ others end).
@ A block: the step routine at 0x080143b0; r5 := the object's record and r4
@ := its coordinate (the signed halfword, or the byte, at +2) - 16; then
@ for each of its routines (draw 0x080086c0, move 0x08008780, collide
@ 0x0800d2f4, sound 0x08008838) a flag byte or word is tested and, when it
@ is not zero, the routine is called with r0 = r4. Between the routines the
@ coordinate moves: by the class, 8 down per routine, and in classes 6 and 7
@ by the record's speed words. The routine itself stores nothing.
@ Out: r0 the caller's return address (popped); r1-r3 scratch; r4-r6 kept.
@ Records at 0x0201c800 + 0x20 n, flags at 0x0201c900 + 0x20 n (this set's
@ scratch), n = 0 ... 7.

    .include "replica.inc"
    routine fn_08012600_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4, r5, r6, lr}
    movs    r6, #0                  @ class 0 unless the table says otherwise
    subs    r0, #25
    cmp     r0, #104
    bls     in_table
    b       second_choice
in_table:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08012618          @ the jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    at      0x08012614
    mov     pc, r0

    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0801261c              @ the table's address
    @ The table: kinds 25-129 cycle through the seven targets; odd indices
    @ carry the Thumb bit, even ones not.
    .irp    i, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
    .word   0x080127c0 + (\i & 1)   @ class 1
    .word   0x080127c4 + ((\i + 1) & 1) @ class 2
    .word   0x080127c8 + (\i & 1)   @ class 3
    .word   0x080127cc + ((\i + 1) & 1) @ class 4
    .word   0x08012818 + (\i & 1)   @ class 5
    .word   0x08012864 + ((\i + 1) & 1) @ class 6
    .word   0x080128bc + (\i & 1)   @ class 7
    .endr

    at      0x080127c0
    movs    r6, #1
    b       second_choice
    movs    r6, #2
    b       second_choice
    movs    r6, #3
    b       second_choice

    @ Class 4: record 0.
    movs    r6, #4
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x0801280c          @ record 0
    movs    r1, #2
    ldrsh   r4, [r5, r1]
    subs    r4, #16
    adds    r4, r4, r6              @ the class moves the coordinate
    ldr_lit r0, 0x08012810          @ draw flag
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c4_no_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
c4_no_draw:
    ldr_lit r0, 0x08012814          @ move flag
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c4_no_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
c4_no_move:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #8]            @ collide flag
    cmp     r1, #0
    beq     c4_no_collide
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c4_no_collide:
    b       sound

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c800              @ record 0
    .word   0x0201c900              @ record 0's draw flag
    .word   0x0201c910              @ record 0's move flag

    @ Class 5: record 1.
    at      0x08012818
    movs    r6, #5
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x08012858          @ record 1
    movs    r1, #2
    ldrsh   r4, [r5, r1]
    subs    r4, #16
    adds    r4, r4, r6              @ the class moves the coordinate
    ldr_lit r0, 0x0801285c          @ move flag
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c5_no_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
c5_no_move:
    ldr_lit r0, 0x08012860          @ draw flag
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c5_no_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
c5_no_draw:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #8]            @ collide flag
    cmp     r1, #0
    beq     c5_no_collide
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c5_no_collide:
    b       sound

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c820              @ record 1
    .word   0x0201c920              @ record 1's move flag
    .word   0x0201c930              @ record 1's draw flag

    @ Class 6: record 2.
    at      0x08012864
    movs    r6, #6
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x080128b0          @ record 2
    movs    r1, #2
    ldrsh   r4, [r5, r1]
    subs    r4, #16
    adds    r4, r4, r6              @ the class moves the coordinate
    ldr_lit r0, 0x080128b4          @ collide flag
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c6_no_collide
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c6_no_collide:
    ldr_lit r0, 0x080128b8          @ draw flag
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c6_no_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
c6_no_draw:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #8]            @ move flag
    cmp     r1, #0
    beq     sound
    adds    r0, r4, #0
    bl      0x08008780              @ move

    @ Classes 4-6: the sound, then the second choice.
    at      0x080128a0
sound:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #9]            @ sound flag
    cmp     r1, #0
    beq     c456_no_sound
    adds    r0, r4, #0
    bl      0x08008838              @ sound
c456_no_sound:
    b       second_choice

    .word   0x0201c840              @ record 2
    .word   0x0201c940              @ record 2's collide flag
    .word   0x0201c950              @ record 2's draw flag

    @ Class 7: record 3.
    at      0x080128bc
    movs    r6, #7
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x08012914          @ record 3
    movs    r1, #2
    ldrsh   r4, [r5, r1]
    subs    r4, #16
    adds    r4, r4, r6              @ the class moves the coordinate
    ldr_lit r0, 0x08012918          @ sound flag
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c7_no_sound
    adds    r0, r4, #0
    bl      0x08008838              @ sound
c7_no_sound:
    ldr_lit r0, 0x0801291c          @ draw flag
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r0, #0]
    cmp     r1, #0
    beq     c7_no_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
c7_no_draw:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #8]            @ move flag
    cmp     r1, #0
    beq     c7_no_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
c7_no_move:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #9]            @ collide flag
    cmp     r1, #0
    beq     second_choice
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide

    @ The second block, by class.
    at      0x08012906
second_choice:
    cmp     r6, #2
    beq     class2
    cmp     r6, #4
    bgt     class5_up
    cmp     r6, #0
    beq     class0
    b       done                    @ classes 1, 3 and 4

    .word   0x0201c860              @ record 3
    .word   0x0201c960              @ record 3's sound flag
    .word   0x0201c970              @ record 3's draw flag

    at      0x08012920
class5_up:
    cmp     r6, #6
    beq     class6
    cmp     r6, #7
    beq     class7
    b       done                    @ class 5

    @ Class 0: record 4.
class0:
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x08012964          @ record 4
    ldrb    r4, [r5, #2]
    subs    r4, #16
    adds    r4, r4, r6              @ the class moves the coordinate
    ldr     r1, [r5, #4]            @ draw word
    cmp     r1, #0
    beq     c0_no_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
c0_no_draw:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #8]            @ move flag
    cmp     r1, #0
    beq     c0_no_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
c0_no_move:
    subs    r4, #8                  @ each routine sees it 8 lower
    ldrb    r1, [r5, #9]            @ collide flag
    cmp     r1, #0
    beq     c0_no_collide
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c0_no_collide:
    subs    r4, #8                  @ each routine sees it 8 lower
    b       class6_sound

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c880              @ record 4

    @ Class 2: record 5, then the body of class 6.
    at      0x08012968
class2:
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x08012974          @ record 5
    ldr_lit r6, 0x08012978          @ record 5's flags
    b       class6_body

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c8a0              @ record 5
    .word   0x0201c9a0              @ record 5's flags

    @ Class 6: record 6.
    at      0x0801297c
class6:
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x080129dc          @ record 6
    ldr_lit r6, 0x080129e0          @ record 6's flags
class6_body:
    ldrb    r4, [r5, #2]
    subs    r4, #16
    ldr     r2, [r5, #4]            @ speed
    lsls    r2, r2, #1
    adds    r4, r4, r2              @ the coordinate + 2 x speed - 4
    subs    r4, #4
    ldr     r1, [r6, #12]           @ draw word
    cmp     r1, #0
    beq     c6_skip_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
    ldr     r2, [r6, #4]            @ (skipped without the draw)
c6_skip_draw:
    lsls    r2, r2, #2
    adds    r4, r4, r2
    subs    r4, #2
    ldrb    r1, [r6, #1]            @ move flag
    cmp     r1, #0
    beq     c6_skip_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
    ldr     r2, [r6, #8]            @ (skipped without the move)
c6_skip_move:
    lsls    r2, r2, #2
    adds    r4, r4, r2
    subs    r4, #2
    ldrb    r1, [r6, #2]            @ collide flag
    cmp     r1, #0
    beq     c6_no_hit
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c6_no_hit:
    ldr     r2, [r6, #4]            @ speed word (the sound step does not use it)
    ldr     r3, [r5, #8]
    lsls    r4, r3, #1              @ the sound's coordinate: twice the word at +8,
    subs    r4, #1                  @ less 1
class6_sound:
    ldrb    r1, [r5, #10]           @ sound flag
    cmp     r1, #0
    beq     c6_no_sound
    adds    r0, r4, #0
    bl      0x08008838              @ sound
c6_no_sound:
    b       done

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c8c0              @ record 6
    .word   0x0201c9c0              @ record 6's flags

    @ Class 7: record 7.
    at      0x080129e4
class7:
    bl      0x080143b0              @ object step
    ldr_lit r5, 0x08012a48          @ record 7
    ldr_lit r6, 0x08012a4c          @ record 7's flags
    ldrb    r4, [r5, #2]
    subs    r4, #16
    ldr     r2, [r5, #4]            @ speed
    lsls    r2, r2, #1
    adds    r4, r4, r2              @ the coordinate + 2 x speed - 4
    subs    r4, #4
    ldr     r1, [r6, #12]           @ draw word
    cmp     r1, #0
    beq     c7_skip_draw
    adds    r0, r4, #0
    bl      0x080086c0              @ draw
    ldr     r2, [r6, #4]            @ (skipped without the draw)
c7_skip_draw:
    lsls    r2, r2, #2
    adds    r4, r4, r2
    subs    r4, #2
    ldrb    r1, [r6, #1]            @ move flag
    cmp     r1, #0
    beq     c7_skip_move
    adds    r0, r4, #0
    bl      0x08008780              @ move
    ldr     r2, [r6, #8]            @ (skipped without the move)
c7_skip_move:
    lsls    r2, r2, #2
    adds    r4, r4, r2
    subs    r4, #2
    ldrb    r1, [r6, #2]            @ collide flag
    cmp     r1, #0
    beq     c7_no_collide2
    adds    r0, r4, #0
    bl      0x0800d2f4              @ collide
c7_no_collide2:
    ldr     r2, [r5, #8]
    lsls    r2, r2, #1
    adds    r4, r4, r2
    subs    r4, #1
    ldrb    r1, [r5, #10]           @ sound flag
    cmp     r1, #0
    beq     done
    adds    r0, r4, #0
    bl      0x08008838              @ sound

    at      0x08012a40
done:
    pop     {r4, r5, r6}
    pop     {r0}
    bx      r0

    .hword  0x46c0                  @ alignment (mov r8, r8)
    .word   0x0201c8e0              @ record 7
    .word   0x0201c9e0              @ record 7's flags
    ends_at 0x08012a50
