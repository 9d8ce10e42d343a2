@ Index-driven set-up and main loop with two ten-way guest jump tables.
@
@ In: r0 the index (kept in r10 and in the stack word at sp+8). Saves r4-r10
@ and three stack words, calls 0x08016078 with r0 = 0, then runs the set-up,
@ whose code is the one of the routine at 0x080130bc (0x08005ee0, a 16-word
@ clear, the frame wait twice, the DMA code loader through the interworking
@ stub at 0x08018e84, the frame wait, 0x08015e34, 0x08015200) run on this
@ routine's window (r4, 0x02022440) and pool: where that routine links its
@ record into a chain, the pool words here make the window's five text
@ records (12 bytes each: string, column, row; records 0-2 at +0, +12 and
@ +24, record 4 at +48, record 3 at +84 among the copies past them; record
@ 1's column is the index, +60 keeps the previous set-up's index), clear
@ the first row buffer (0x020224d0, 16 words) and fill the second
@ (0x02022540, 9 words) that the first pass hands to 0x080160c4. Behind it
@ record 1's column becomes the index and r9, the pass counter, starts at
@ 0. Each pass sets record 0's string and column (the pass counter) before
@ the texts. The main loop keeps the window in r4 (the blocks that call
@ 0x08013b38 and 0x08013c08 take their results there; each pass loads the
@ window again).
@
@ Each pass calls 0x08015d78, 0x08015e20, 0x080161e8, 0x08013cf4, 0x08015e34,
@ 0x08015200 and 0x08016134, jumps through the first table (index 0-9; above
@ 9 to the join) to one of six text blocks (each sets a word of the record
@ it draws through its pool address and calls 0x080154ac), calls
@ 0x0801251c / 0x080160c4 twice on the first pass, tests a halfword (0 here:
@ the pass goes on), and jumps through the second table to one of six blocks
@ that set r10: index 0 gives 1, 1 gives 4, 2 gives 5, and so on (the bit
@ tests guard calls of 0x0801604c; 0x08013b38, 0x08016078 and 0x08013c08 are
@ called by two of them). The end of the pass updates the pass word and r9;
@ while the index equals r10 the loop goes on. Otherwise r10 = 1, 3, 8 or 9
@ becomes the index and the routine starts again at its set-up; any other
@ value ends it: the tail writes the result's digit as the first character
@ of the text string (0x020224c8, the string of every record) and clears the
@ bits' low byte, calls the frame wait and 0x08016078 (r0 = 2) and returns
@ r10 in r0 by pop {r1}; bx r1.

    .include "replica.inc"
    routine fn_08013594_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #12
    mov     r10, r0                 @ the index, also the result
    str     r0, [sp, #8]            @ the index word
    movs    r0, #0
    at      0x080135a6
    bl      0x08016078
setup:
    at      0x080135aa
    bl      0x08005ee0
    ldr_lit r4, 0x080136c8          @ this routine's window
    movs    r5, #0                  @ kept 0 through the set-up
    ldr_lit r1, 0x080136cc          @ the first row buffer (16 words)
    movs    r2, #15
    add     r6, sp, #0              @ the frame
    str     r6, [r4, #0]            @ record 0's string until the pass sets it
    ldrb    r3, [r4, #0]
    ldr     r7, [r4, #16]           @ the previous index (record 1's column)
clear:
    at      0x080135be
    str     r5, [r1, #0]            @ the first row: blank tiles
    adds    r1, #4
    subs    r2, #1
    at      0x080135c4
    bge     clear

    @ The set-up code is the one of the test-chain routine at 0x080130bc,
    @ run on this routine's window (r4) and pool: the words it links into a
    @ chain there hold the text records here, each the value of a pool word
    @ (two or three words a step); the copies that are back links there fill
    @ the area past the records (+64 on), where the second step's three
    @ words make record 3 (+84). Record 4 (+48) takes them too. The frame
    @ address at each step's end lands in the area (+116) and, at last, in
    @ +44, no record's; the walk's words go to +120. r7 is the second row
    @ buffer.
    str     r3, [r4, #64]
    str     r4, [r4, #68]
    str     r7, [r4, #60]           @ the previous index
    str     r5, [r4, #124]          @ the pass word: 0
    ldr_lit r7, 0x080136d8          @ the second row buffer
    ldr_lit r0, 0x080136dc          @ tile 0x3001
    ldr_lit r1, 0x080136e0          @ tile 0x3002
    ldr_lit r2, 0x080136e4          @ row 16
    add     r3, sp, #0              @ the frame
    str     r1, [r4, #4]            @ record 0's column until the pass sets it
    str     r2, [r4, #8]            @ record 0's row: 16
    str     r0, [r4, #72]
    str     r1, [r4, #76]
    str     r2, [r4, #80]
    str     r3, [r4, #116]
    ldr     r3, [r4, #4]            @ tile 0x3002 again
    str     r3, [r4, #120]
    str     r0, [r7, #0]            @ the second row: tiles 0x3001, 0x3002
    str     r3, [r7, #4]
    at      0x080135ec
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e20              @ wait for the frame

    @ Records 1, 3 and 4: the text string, column 8 and row 16 (record 1's
    @ column becomes the index behind the set-up).
    ldr_lit r0, 0x080136e8          @ the text string
    ldr_lit r1, 0x080136ec          @ column 8
    ldr_lit r2, 0x080136f0          @ row 16
    add     r3, sp, #0              @ the frame
    str     r0, [r4, #12]           @ record 1
    str     r1, [r4, #16]
    str     r2, [r4, #20]
    str     r0, [r4, #84]           @ record 3
    str     r1, [r4, #88]
    str     r2, [r4, #92]
    str     r3, [r4, #116]
    str     r0, [r4, #48]           @ record 4
    str     r1, [r4, #52]
    str     r2, [r4, #56]
    ldr     r3, [r4, #8]
    str     r3, [r4, #120]
    str     r5, [r7, #8]            @ the second row: blank tiles
    str     r5, [r7, #12]
    at      0x08013618
    bl      0x08018e84              @ the DMA code loader, through the interworking stub

    @ The ARM code comes back here (through the entries).
    ldr_lit r4, 0x080136c8          @ the window, again

    @ Record 2's string and column.
    ldr_lit r0, 0x080136f4          @ the text string
    ldr_lit r1, 0x080136f8          @ column 8
    add     r2, sp, #0              @ the frame
    str     r0, [r4, #24]           @ record 2's string and column
    str     r1, [r4, #28]
    str     r0, [r4, #96]
    str     r1, [r4, #100]
    str     r2, [r4, #116]
    ldr     r3, [r4, #12]
    str     r3, [r4, #120]
    ldr     r2, [r7, #0]            @ the second row's first tile
    str     r2, [r7, #16]           @ again
    str     r5, [r7, #20]           @ blank tiles
    str     r5, [r7, #24]
    at      0x0801363a
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e34

    @ Record 2's row; the area and +36 to +44 take the rest.
    ldr_lit r0, 0x080136fc          @ row 16
    ldr_lit r1, 0x08013700          @ tile 0x3003
    ldr_lit r2, 0x08013704          @ tile 0x3004 (no row takes it)
    add     r3, sp, #0              @ the frame
    str     r0, [r4, #32]           @ record 2's row
    str     r1, [r4, #36]
    str     r2, [r4, #40]
    str     r3, [r4, #44]
    str     r0, [r4, #104]
    str     r1, [r4, #108]
    str     r2, [r4, #112]
    str     r3, [r4, #116]
    ldr     r3, [r4, #8]
    str     r3, [r4, #120]
    ldr     r0, [r7, #4]            @ the second row's second tile
    str     r0, [r7, #28]           @ again,
    str     r1, [r7, #32]           @ and 0x3003
    at      0x08013664
    bl      0x08015200

    @ The code shared with 0x080130bc ends with that routine's cursor, word
    @ 2's low byte less 124, which this routine does not use.
    ldrb    r3, [r4, #8]
    subs    r3, #128
    adds    r3, #4

    mov     r1, r10                 @ record 1's column: the index
    str     r1, [r4, #16]
    mov     r9, r5                  @ the pass counter: 0
main:
    at      0x08013674
    bl      0x08015d78              @ keys
    bl      0x08015e20              @ wait for the frame
    bl      0x080161e8              @ display control
    bl      0x08013cf4              @ the plane upload
    bl      0x08015e34
    movs    r1, #0
    ldr_lit r0, 0x080136d0          @ the bits halfword
    adds    r1, #255                @ 0 + 255
    str     r1, [r0, #0]            @ all eight bits set, the halfword after them 0

    @ Work on free registers and the frame that leaves the results alone;
    @ frame word 0 ends with the address of a word of the window, frame
    @ word 1 with 2.
    ldr_lit r4, 0x08013708          @ the window (a save-slot result may be in r4)
    ldr_lit r2, 0x0801370c
    ldr_lit r3, 0x08013710
    ldr_lit r0, 0x08013714          @ the text string
    mov     r1, r9                  @ the pass counter: the first record's column
    str     r2, [sp, #0]
    mov     r2, sp
    str     r0, [r4, #0]
    str     r1, [r4, #4]
    movs    r2, #2
    str     r2, [sp, #4]
    str     r3, [sp, #0]
    at      0x080136a8
    bl      0x08015200

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #101
    ldr_lit r0, 0x080136d4          @ the frame to show
    at      0x080136b0
    bl      0x08016134

    @ First computed jump: the text block of the index.
    ldr     r0, [sp, #8]            @ the index
    cmp     r0, #9
    bls     1f
    at      0x080136ba
    b       join
1:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08013718          @ the first jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    at      0x080136c4
    mov     pc, r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080136c8
    .word   0x02022440              @ window
    .word   0x020224d0              @ the first row buffer (16 words)
    .word   0x020224c0              @ the bits halfword
    .word   0x08000000              @ the frame to show
    .word   0x02022540              @ the second row buffer (9 words)
    .word   0x00003001              @ tile 0x3001
    .word   0x00003002              @ tile 0x3002
    .word   0x00000010              @ row 16
    .word   0x020224c8              @ the text string
    .word   0x00000008              @ column 8
    .word   0x00000010              @ row 16
    .word   0x020224c8              @ the text string
    .word   0x00000008              @ column 8
    .word   0x00000010              @ row 16
    .word   0x00003003              @ tile 0x3003
    .word   0x00003004              @ tile 0x3004 (no row takes it)
    .word   0x02022440              @ the window
    .word   0x02022474              @ a word of the window
    .word   0x02022478              @ a word of the window
    .word   0x020224c8              @ the text string
    .word   0x0801371c              @ the first jump table
    .word   0x0801376c              @ index 0: the text block at 0x0801376c
    .word   0x08013798              @ index 1: the text block at 0x08013798
    .word   0x08013744              @ index 2: the text block at 0x08013744
    .word   0x080137c4              @ index 3: the text block at 0x080137c4
    .word   0x080137f0              @ index 4: the text block at 0x080137f0
    .word   0x0801387c              @ index 5: the text block at 0x0801387c
    .word   0x0801376c              @ index 6: the text block at 0x0801376c
    .word   0x08013798              @ index 7: the text block at 0x08013798
    .word   0x080137c4              @ index 8: the text block at 0x080137c4
    .word   0x080137f0              @ index 9: the text block at 0x080137f0

    @ Text block 1: record 0 (whose string the head of the pass set) gets
    @ the column 24 plus the pass counter, then into block 5 at its first
    @ call.
    at      0x08013744
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08013768
    ldr_lit r2, 0x0801375c
    ldr_lit r1, 0x08013760          @ column 24
    add     r1, r9                  @ plus the pass counter
    ldr_lit r3, 0x08013764          @ record 0's column
    str     r1, [r3, #0]
    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #90
    ldr_lit r2, 0x08013764
    movs    r3, #101
    ldr_lit r0, 0x0801375c          @ the text record
    at      0x08013758
    b       text_5_call
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x0801375c
    .word   0x02022440              @ the text record: the window's record 0
    .word   0x00000018              @ column 24
    .word   0x02022444              @ the window's record 0 column
    .word   0x020224c8              @ the text string

    @ Text block 2: record 1, or record 2 on the pass that takes the pass
    @ counter to 2. The record's row is set again (16) before it is drawn
    @ (the text routine reads only the record).
    at      0x0801376c
    ldr_lit r0, 0x08013788          @ the text record
    mov     r3, r9                  @ the pass counter
    adds    r2, r3, #1              @ after this pass
    cmp     r2, #2
    bne     1f
    ldr_lit r0, 0x0801378c          @ record 2
1:
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08013790
    movs    r3, #49
    ldr_lit r7, 0x08013794          @ row 16
    str     r7, [r0, #8]
    at      0x08013780
    bl      0x080154ac              @ draw the text
    b       join
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013788
    .word   0x0202244c              @ the text record: the window's record 1
    .word   0x02022458              @ the window's record 2
    .word   0x020224c8              @ the text string
    .word   0x00000010              @ row 16

    @ Text block 3: record 2 on passes whose pass word is odd, record 3 on
    @ the others; the record's row is set to 16 before it is drawn.
    at      0x08013798
    ldr_lit r0, 0x080137b4          @ the text record
    ldr_lit r3, 0x080137b8          @ the pass word
    ldr     r3, [r3, #0]
    cmp     r3, #0
    bne     1f
    ldr_lit r0, 0x080137bc          @ record 3
1:
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080137b8
    movs    r2, #16                 @ row 16
    strb    r2, [r0, #8]            @ the record's row (its upper bytes are 0)
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x080137c0
    at      0x080137ac
    bl      0x080154ac              @ draw the text
    b       join
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080137b4
    .word   0x02022458              @ the text record: the window's record 2
    .word   0x020224bc              @ the pass word
    .word   0x02022494              @ the window's record 3
    .word   0x00000001              @ colour 1

    @ Text block 4: record 3, or record 4 while the bits are all clear; the
    @ record's row is set to 16 before it is drawn.
    at      0x080137c4
    ldr_lit r0, 0x080137e0          @ the text record
    ldr_lit r3, 0x080137e4          @ the bits
    ldr     r3, [r3, #0]
    cmp     r3, #0
    bne     1f
    ldr_lit r0, 0x080137e8          @ record 4
1:
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080137e4
    movs    r2, #16                 @ row 16
    strb    r2, [r0, #8]            @ the record's row (its upper bytes are 0)
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x080137ec
    at      0x080137d8
    bl      0x080154ac              @ draw the text
    b       join
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080137e0
    .word   0x02022494              @ the text record: the window's record 3
    .word   0x020224c0              @ the bits
    .word   0x02022470              @ the window's record 4
    .word   0x00000001              @ colour 1

    @ Text block 5: record 4 on passes whose pass word is odd, record 0 on
    @ the others, record 2 on the first pass; then up to two more texts after
    @ bit tests: record 0, or record 3 for an index other than 4, its row
    @ set to 16 first (bit 6);
    @ record 4 when the pass counter is a multiple of 4, else record 1 when
    @ it is odd and record 3 when it is not (bit 7).
    at      0x080137f0
    ldr_lit r3, 0x0801386c          @ the pass word
    ldr     r3, [r3, #0]
    ldr_lit r0, 0x0801385c          @ record 4
    cmp     r3, #0
    bhi     1f
    ldr_lit r0, 0x08013864          @ record 0
1:
    mov     r1, r9                  @ the pass counter
    cmp     r1, #0
    bne     text_5_call
    ldr_lit r0, 0x08013870          @ record 2
text_5_call:
    at      0x08013804
    bl      0x080154ac              @ draw the text

    ldr_lit r0, 0x08013860          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #64
    ands    r1, r0
    cmp     r1, #0
    beq     1f
    mov     r1, sp
    ldr     r2, [r1, #8]            @ the index
    ldr_lit r0, 0x08013864          @ record 0
    ldr_lit r3, 0x08013874          @ record 3
    cmp     r2, #4
    beq     2f
    adds    r0, r3, #0
2:
    movs    r2, #16                 @ row 16
    str     r2, [r0, #8]            @ the record's row
    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, r0, #0
    lsls    r2, r1, #21
    at      0x0801382a
    bl      0x080154ac              @ draw the text
1:
    ldr_lit r0, 0x08013860          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #128
    ands    r1, r0
    cmp     r1, #0
    beq     1f
    ldr_lit r0, 0x08013868          @ record 1
    mov     r3, r9                  @ the pass counter
    lsls    r2, r3, #30             @ its low two bits on top
    cmp     r2, #0
    bne     2f
    ldr_lit r0, 0x0801385c          @ record 4
    b       3f
2:
    lsls    r2, r3, #31             @ its bit 0 on top
    cmp     r2, #0
    bne     3f
    ldr_lit r0, 0x08013878          @ record 3
3:
    @ Work on free registers and the frame that leaves the results alone.
    adds    r1, r0, #4
    orrs    r2, r1
    adds    r1, r0, #0
    at      0x08013856
    bl      0x080154ac              @ draw the text
1:
    at      0x0801385a
    b       join
    at      0x0801385c
    .word   0x02022470              @ the window's record 4
    .word   0x020224c0              @ the bits halfword
    .word   0x02022440              @ the window's record 0
    .word   0x0202244c              @ the window's record 1
    .word   0x020224bc              @ the pass word
    .word   0x02022458              @ the window's record 2
    .word   0x02022494              @ the window's record 3
    .word   0x02022494              @ the window's record 3

    @ Text block 6: record 2 on passes whose pass word is odd, record 3 on
    @ the others, its column set to 8 before it is drawn; then the join.
    at      0x0801387c
    ldr_lit r0, 0x08013908          @ record 2
    ldr_lit r3, 0x08013910          @ the pass word
    ldr     r3, [r3, #0]
    cmp     r3, #0
    bne     1f
    ldr_lit r0, 0x08013914          @ record 3
1:
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08013910
    ldr_lit r2, 0x08013914
    movs    r1, #8                  @ column 8
    str     r1, [r0, #4]            @ the record's column
    at      0x08013890
    bl      0x080154ac              @ draw the text
join:
    at      0x08013894
    mov     r0, r9
    cmp     r0, #0
    at      0x08013898
    bne     not_first               @ first pass only

    @ First pass: two expansions, each from its own seed, each followed by
    @ a copy of a row buffer to the map. The expansions hand nothing back
    @ (only r4-r11 survive them), so what the pass notes is what it chose
    @ before them: frame word 0 the first expansion's pass count and frame
    @ word 1 the second's (both words are cleared first); once
    @ both rows are out, record 0's text moves to the row below them, 17.
    ldr_lit r1, 0x08013918          @ the first seed
    movs    r2, #2                  @ two passes
    movs    r0, #175                @ the source offset (its low six bits)
    movs    r3, #0
    str     r3, [sp, #0]
    str     r3, [sp, #4]
    bl      0x0801251c
    movs    r0, #2
    str     r0, [sp, #0]            @ frame word 0: the first expansion's passes
    mov     r3, sp
    movs    r1, #1
    str     r1, [sp, #4]            @ frame word 1: the second expansion's passes
    @ Work on free registers and the frame that leaves the results alone.
    mov     r0, sp
    ldr_lit r1, 0x080138f8          @ source
    ldr_lit r2, 0x080138fc          @ destination
    ldr_lit r3, 0x08013900          @ byte count
    at      0x080138bc
    bl      0x080160c4              @ copy in chunks
    ldr_lit r1, 0x0801391c          @ the second seed
    movs    r2, #1                  @ one pass
    movs    r0, #32                 @ the source offset
    bl      0x0801251c
    movs    r0, #17
    strb    r0, [r4, #8]            @ record 0's row: below the copied rows
    ldr_lit r1, 0x08013904          @ source
    ldr_lit r2, 0x080138fc          @ destination
    ldr_lit r3, 0x08013900          @ byte count
    at      0x080138d4
    bl      0x080160c4              @ copy in chunks
not_first:
    at      0x080138d8

    @ A halfword test that ends the pass at once when the halfword is not 0.
    ldr_lit r0, 0x0801390c          @ the halfword
    ldrh    r0, [r0, #0]
    cmp     r0, #0
    beq     second_jump

    @ Work on free registers and the frame that leaves the results alone.
    subs    r0, #7
    at      0x080138e2
    b       end_of_pass
second_jump:

    @ Second computed jump: the block of the index, which sets r10.
    ldr     r0, [sp, #8]            @ the index
    cmp     r0, #9
    bls     1f
    at      0x080138ea
    b       end_of_pass
1:
    lsls    r0, r0, #2
    ldr_lit r1, 0x08013920          @ the second jump table
    adds    r0, r0, r1
    ldr     r0, [r0, #0]
    at      0x080138f4
    mov     pc, r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080138f8
    .word   0x020224d0              @ source: the first row buffer
    .word   0x06000800              @ destination: a row of the background map
    .word   0x00000024              @ byte count: 9 words
    .word   0x02022540              @ source: the second row buffer
    .word   0x02022458              @ the text record: the window's record 2
    .word   0x020224c2              @ the halfword
    .word   0x020224bc              @ the pass word
    .word   0x02022494              @ the window's record 3
    .word   0x00005a17              @ the first seed
    .word   0x0000c3a5              @ the second seed
    .word   0x08013924              @ the second jump table
    .word   0x080139f7              @ index 0: the block at 0x080139f6
    .word   0x080139ed              @ index 1: the block at 0x080139ec
    .word   0x0801394d              @ index 2: the block at 0x0801394c
    .word   0x08013a03              @ index 3: the block at 0x08013a02
    .word   0x080139b9              @ index 4: the block at 0x080139b8
    .word   0x08013a75              @ index 5: the block at 0x08013a74
    .word   0x080139ed              @ index 6: the block at 0x080139ec
    .word   0x0801394d              @ index 7: the block at 0x0801394c
    .word   0x08013a03              @ index 8: the block at 0x08013a02
    .word   0x080139ed              @ index 9: the block at 0x080139ec

    @ Block 1: two bit tests guarding calls; r10 = 5, or 3 when bit 5 is clear.
    at      0x0801394c

    @ The first tile is record 0's column (the pass counter as the head
    @ noted it, 24 past it once the first text block ran) while that lies
    @ from 1 to 34, else 1.
    ldr     r2, [r4, #4]            @ record 0's column
    ldr_lit r0, 0x080139b0          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #1
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #1
    cmp     r2, #0
    beq     2f
    cmp     r2, #34
    bhi     2f
    adds    r0, r2, #0
2:
    movs    r1, #0
    at      0x08013968
    bl      0x0801604c
1:

    @ The second tile is 2, or twice the index (record 1's column) for an
    @ index above 7 other than 9.
    ldr     r3, [r4, #16]           @ record 1's column: the index
    ldr_lit r0, 0x080139b0          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #2
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #2
    cmp     r3, #9
    beq     2f
    cmp     r3, #7
    ble     2f
    lsls    r0, r3, #1
2:
    movs    r1, #1
    at      0x08013988
    bl      0x0801604c
1:

    @ r10 = 5, or 3 when record 1's row is no longer 16 or bit 5 is clear.
    @ Work on free registers and the frame that leaves the results alone.
    mov     r2, sp
    movs    r1, #5
    adds    r0, r1, #0
    ldr_lit r3, 0x080139b4          @ record 1's row
    ldrh    r3, [r3, #0]
    mov     r10, r0                 @ r10 = 5
    movs    r1, #2
    cmp     r3, #16
    bne     2f
    ldr_lit r0, 0x080139b0          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #32
    ands    r1, r0
    cmp     r1, #0
    bne     1f
2:
    movs    r0, #3
    mov     r10, r0                 @ r10 = 3
1:
    at      0x080139ae
    b       end_of_pass
    at      0x080139b0
    .word   0x020224c0              @ the bits halfword
    .word   0x02022454              @ the window's record 1 row

    @ Block 2: the save-slot load, then 0x08016078 with r0 = 0; r10 = 6 when
    @ the load gave 0, else 7.
    at      0x080139b8

    @ The slot is the index this loop runs with (record 1's column; the
    @ callee keeps its low two bits).
    ldr_lit r1, 0x080139e8          @ record 1
    ldrb    r0, [r1, #4]            @ its column's low byte: the index
    movs    r3, #3
    at      0x080139be
    bl      0x08013b38              @ load a save slot
    adds    r4, r0, #0              @ the result

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #71
    movs    r0, #71
    adds    r1, r4, #0
    movs    r3, #145
    movs    r0, #0
    at      0x080139ce
    bl      0x08016078

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x080139e8
    movs    r1, #5
    movs    r0, #145
    movs    r0, #7
    mov     r10, r0                 @ r10 = 7
    cmp     r4, #0
    bne     1f
    movs    r0, #6
    mov     r10, r0                 @ r10 = 6
1:
    at      0x080139e4
    b       end_of_pass
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080139e8
    .word   0x0202244c              @ the window's record 1

    @ Block 3: r10 = 4.
    at      0x080139ec

    @ Work on free registers and the frame that leaves the results alone.
    movs    r1, #3
    ldr_lit r0, 0x08013a6c
    movs    r0, #4
    mov     r10, r0                 @ r10 = 4
    at      0x080139f4
    b       end_of_pass

    @ Block 4: r10 = 1 (a restart with index 1).
    at      0x080139f6

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08013a70
    movs    r1, #5
    movs    r2, #145
    movs    r0, #1
    mov     r10, r0                 @ r10 = 1
    at      0x08013a00
    b       end_of_pass

    @ Block 5: three bit tests guarding calls; r10 = 5 while the pass counter
    @ is below 2, else 9.
    at      0x08013a02

    @ The first tile is 5, or 3 when any of bits 8-15 of the bits halfword
    @ is set; the second is 4 for index 3, else half the index (record 1's
    @ column).
    ldr_lit r3, 0x08013a6c          @ the bits halfword
    ldrb    r3, [r3, #1]            @ its bits 8-15
    ldr_lit r0, 0x08013a6c          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #4
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #3
    cmp     r3, #0
    bne     2f
    movs    r0, #5                  @ none set: 5
2:
    movs    r1, #2
    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #3
    at      0x08013a1e
    bl      0x0801604c
1:
    ldrb    r3, [r4, #16]           @ record 1's column: the index
    ldr_lit r0, 0x08013a6c          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #8
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    asrs    r0, r3, #1
    cmp     r3, #3
    bne     2f
    movs    r0, #4
2:
    movs    r1, #3
    @ Work on free registers and the frame that leaves the results alone.
    ldrh    r2, [r4, #4]
    movs    r2, #19
    at      0x08013a3e
    bl      0x0801604c
1:
    movs    r0, #5
    mov     r10, r0                 @ r10 = 5
    mov     r0, r9
    cmp     r0, #1
    ble     1f                      @ the first two passes
    movs    r0, #9
    mov     r10, r0                 @ r10 = 9
1:

    @ The last tile is the index plus 2 (record 1's column is the index).
    ldr_lit r2, 0x08013a70          @ record 1's column
    ldr     r2, [r2, #0]            @ the index
    adds    r2, #2
    ldr_lit r0, 0x08013a6c          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #16
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    adds    r0, r2, #0              @ the tile: the index plus 2
    movs    r1, #4
    at      0x08013a66
    bl      0x0801604c
1:
    at      0x08013a6a
    b       end_of_pass
    at      0x08013a6c
    .word   0x020224c0              @ the bits halfword
    .word   0x02022450              @ a word of the window

    @ Block 6: the save-slot write; r10 = 8 when it gave non-zero, else 4.
    at      0x08013a74

    @ The slot is the pass word (0 or 1): passes alternate between two slots.
    ldr_lit r1, 0x08013ac0          @ the pass word's place
    ldrh    r0, [r1, #0]            @ the pass word
    movs    r3, #4
    at      0x08013a7a
    bl      0x08013c08              @ write a save slot
    adds    r4, r0, #0              @ the result
    movs    r2, #5
    subs    r2, #1
    mov     r10, r2                 @ r10 = 4
    cmp     r4, #0
    beq     1f
    movs    r0, #8
    mov     r10, r0                 @ r10 = 8
1:

    @ Work on free registers and the frame that leaves the results alone.
    movs    r0, #4
    movs    r0, #167
end_of_pass:
    at      0x08013a92

    @ End of the pass: the pass word becomes (word + 1) AND 1.
    ldr_lit r1, 0x08013ac0          @ the pass word's place
    ldr     r0, [r1, #0]
    adds    r0, #1
    movs    r2, #1
    ands    r0, r2
    str     r0, [r1, #0]
    mov     r0, r9
    adds    r0, #1
    cmp     r0, #255
    ble     1f
    movs    r0, #64
1:
    mov     r9, r0                  @ the pass counter
    ldr     r0, [sp, #8]            @ the index
    cmp     r0, r10
    bne     restart_chain
    at      0x08013ab0
    b       main
restart_chain:

    @ r10 = 1, 3, 8 or 9: the index takes the value compared with (r10's
    @ own, which it keeps) and the set-up runs again. Only r4 and r5 are
    @ used: the set-up sets both again, and the tail reads neither. Each
    @ test reads r10 afresh.
    mov     r4, r10                 @ the new value
    movs    r5, #1
    cmp     r4, r5
    bne     1f
    str     r5, [sp, #8]            @ the index: 1
    at      0x08013abc
    b       setup
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013ac0
    .word   0x020224bc              @ the pass word
1:
    mov     r4, r10
    cmp     r4, #3
    bne     1f
    movs    r5, #3
    str     r5, [sp, #8]            @ the index: 3
    at      0x08013ace
    b       setup
1:
    mov     r4, r10
    cmp     r4, #8
    bne     1f
    movs    r5, #8
    str     r5, [sp, #8]            @ the index: 8
    at      0x08013ada
    b       setup
1:
    mov     r4, r10
    cmp     r4, #9
    bne     tail
    movs    r5, #9
    str     r5, [sp, #8]            @ the index: 9
    at      0x08013ae6
    b       setup
tail:
    at      0x08013ae8

    @ The result's digit becomes the text string's first character (12
    @ bytes after the pass word) and the bits' low byte is cleared.
    ldr_lit r2, 0x08013b28          @ the pass word's place
    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08013b2c
    ldr_lit r0, 0x08013b34          @ the bits halfword
    movs    r1, #2
    mov     r1, r10                 @ the result
    adds    r1, #48                 @ its digit ('4' to '7')
    strb    r1, [r2, #12]           @ the text string's first character
    movs    r1, #0
    strb    r1, [r0, #0]            @ the bits' low byte
    @ Work on free registers and the frame that leaves the results alone;
    @ frame word 0, unused from here on, takes the frame's halfword at +2.
    ldr_lit r3, 0x08013b30
    adds    r3, #52
    movs    r2, #2
    ldrsh   r0, [r6, r2]
    lsls    r1, r3, #6
    ldrh    r2, [r6, #8]
    movs    r2, #7
    str     r0, [sp, #0]
    at      0x08013b0a
    bl      0x08015e20              @ wait for the frame
    movs    r0, #2
    bl      0x08016078
    at      0x08013b14
    mov     r0, r10                 @ the result
    add     sp, #12
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08013b24
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013b28
    .word   0x020224bc              @ the pass word
    .word   0x02022454              @ a word of the window
    .word   0x02022458              @ a word of the window
    .word   0x020224c0              @ the bits halfword

    ends_at 0x08013b38
