@ Set-up, then a main loop of calls that only its exit test leaves.
@
@ Saves r4-r9 and one stack word, calls 0x08005ee0, clears 160 halfwords of
@ the table (the first pool word) from the top down, and sets up the screen
@ record (r9 from the start on) and the table through the literal addresses
@ of the pool, between the calls of the frame wait (0x08015e20, twice), the
@ DMA code loader through the interworking stub at 0x08018e84 (the ARM code
@ returns to the next instruction, which the dispatcher enters through the
@ entries), 0x08015e20, 0x08015e34 and 0x08015200. Values that live across a
@ call stay in memory, in the frame word (the step across the first frame
@ wait, the record's step across the DMA call, then the pass counter for the
@ exit), in r6 (the record's step, from the DMA call on to the end of the
@ set-up) or in r8 (the lines left).
@   record: +0 flags (only the bits of the keep mask stay), +4 the colour,
@   +8 the scroll step (2), +12 lines left (160, less the step once in the
@   set-up, then 1 a pass), +16 the text row (16), +20 screens shown (1 more
@   at each exit), +24 the characters that the text routine drew (each pass).
@   table: halfword 0 the mode (1), byte 2 the record copy's done flag, byte
@   3 the text row, word 1 the record's colour a shade darker (each channel
@   halved: (colour >> 1) AND 0x3def), words 2 and 6 the step (from the
@   frame), 4 the text lines that fit (lines left / 8), 5 the record's step,
@   8 word 2 again, 9 and halfword 22 the line height (8); at the exit word
@   10 the passes counted (the frame word) and word 12 the exit bits (the
@   exit halfword's low byte).
@   text record: row 16 (reached through the ROM word that names the record);
@   at the exit its word 4 takes the screen record's text row.
@ The exit halfword is set to 1.
@
@ Each pass of the main loop calls 0x08015d78, 0x08015e20, 0x080161e8,
@ 0x08014524 and 0x08016134, then the text routine 0x080154ac two times with
@ the record filled in (string, column 36, 120; mode 2 the first time, then
@ 0), and the stream expander 0x0801251c while the pass counter (r4) is 0,
@ with the source offset 16 from the pool in r0 (r1 and r2 are what the text
@ routine left; nothing reads the registers it returns). The counter counts
@ to 255 and then restarts at 64; the frame word follows it at the end of
@ each pass that goes on (but not its restart), so the exit finds the passes
@ counted there. The loop is left when the halfword of the first flag is 0 and
@ the exit halfword has bit 0 or bit 3 set; by default both hold (the first is
@ never written here, the second is set to 1 above), so the first pass leaves.
@ The exit path calls 0x0801604c (r0 = 2, r1 = 1) and 0x08015e20, makes the
@ stores of the exit listed above, puts r8, r9 and r4-r7 back and returns by
@ pop {r0}; bx r0.

    .include "replica.inc"
    routine fn_08012cc8_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #4
    bl      0x08005ee0
    ldr_lit r4, 0x08012e0c          @ the table
    movs    r5, #0

    @ Clear 160 halfwords, from the top down to the table's first.
    movs    r2, #159
    lsls    r2, r2, #1              @ 318
clear:
    adds    r3, r4, r2
    strh    r5, [r3, #0]
    subs    r2, #2
    cmp     r2, #0
    bge     clear

    @ The screen record (r9 from here on): its flags keep only the bits of
    @ the keep mask; the scroll step is 2, kept in the frame too.
    ldr_lit r0, 0x08012e2c          @ the screen record
    mov     r9, r0
    ldr     r1, [r0, #0]            @ its flags
    ldr_lit r2, 0x08012e30          @ the keep mask
    ands    r1, r2
    str     r1, [r0, #0]
    movs    r2, #2
    str     r2, [r0, #8]            @ the scroll step
    movs    r3, #2
    str     r3, [sp, #0]
    bl      0x08015e20              @ wait for the frame

    @ The colour, 160 lines left, the step (from the frame) into the table,
    @ the table's mode halfword (1) and its byte 3 (the text row, 16).
    ldr_lit r0, 0x08012e34          @ the colour
    mov     r3, r9
    str     r0, [r3, #4]
    movs    r1, #160
    str     r1, [r3, #12]           @ lines left
    ldr     r2, [sp, #0]            @ the step
    ldr_lit r0, 0x08012e38          @ table word 2
    str     r2, [r0, #0]
    movs    r1, #1
    strh    r1, [r4, #0]            @ table halfword 0: the mode
    bl      0x08015e20              @ wait for the frame

    @ The text row (16) and the record's step into the table's word 5.
    ldr_lit r0, 0x08012e3c          @ the record's text row
    movs    r1, #16
    str     r1, [r0, #0]
    ldr_lit r2, 0x08012e40          @ the record's scroll step
    ldr     r3, [r2, #0]
    ldr_lit r0, 0x08012e44          @ table word 5
    str     r3, [r0, #0]
    str     r3, [sp, #0]            @ the frame keeps it across the loader call
    ldr_lit r7, 0x08012e10          @ the text record (r7 outlives the call)
    at      0x08012d2a
    bl      0x08018e84              @ the DMA code loader, through the interworking stub

    @ The ARM code comes back here (through the entries). The table's byte 3
    @ takes the text row.
    ldr_lit r4, 0x08012e0c          @ the table, again
    movs    r2, #16
    strb    r2, [r4, #3]

    @ The darker shade of the record's colour (each channel halved) into the
    @ table; the set-up's step (from the frame) comes off the lines left.
    mov     r0, r9
    ldr     r1, [r0, #4]            @ the colour
    lsrs    r1, r1, #1              @ half of each channel ...
    ldr_lit r2, 0x08012e48          @ ... without the bits that crossed over
    ands    r1, r2
    str     r1, [r4, #4]            @ table word 1: the darker shade
    ldr     r6, [sp, #0]            @ r6 = the record's step, until the main loop
    ldr_lit r0, 0x08012e4c          @ the record's lines left
    ldr     r1, [r0, #0]
    subs    r1, r1, r6
    str     r1, [r0, #0]
    mov     r8, r1                  @ (kept across the call)
    bl      0x08015e20              @ wait for the frame

    @ The text lines that fit (lines left / 8), the step (from the frame)
    @ into the table, and the line height into its halfword 22.
    mov     r0, r8                  @ lines left
    asrs    r1, r0, #3              @ eight lines a text line
    ldr_lit r2, 0x08012e50          @ table word 4
    str     r1, [r2, #0]
    adds    r3, r6, #0              @ the step (r2 takes the next address)
    ldr_lit r2, 0x08012e54         @ table word 6
    str     r3, [r2, #0]
    movs    r0, #8
    strh    r0, [r4, #44]
    bl      0x08015e34
    ldr_lit r1, 0x08012e18          @ the exit halfword
    movs    r0, #1
    strh    r0, [r1, #0]

    @ The text record's row (16), reached through the ROM word that names
    @ the record; the line height (8) to the table's word 9 through the ROM
    @ word that names the table.
    ldr_lit r0, 0x08012e58         @ the ROM word naming the text record
    ldr     r0, [r0, #0]
    movs    r1, #16
    str     r1, [r0, #8]            @ its row
    movs    r2, #8
    ldr_lit r1, 0x08012e5c         @ the ROM word naming the table
    ldr     r1, [r1, #0]
    str     r2, [r1, #36]           @ table word 9: the line height
    ldr_lit r6, 0x08012e14          @ the text routine's mode word
    bl      0x08015200

    @ The record copy's done flag into the table's byte 2; the table's step
    @ (word 2) again into its word 8.
    ldr_lit r0, 0x08012e60         @ the record copy's done flag
    ldrb    r1, [r0, #0]
    strb    r1, [r4, #2]
    ldr     r2, [r4, #8]
    str     r2, [r4, #32]           @ table word 8
    movs    r4, #0                  @ the pass counter
    str     r4, [sp, #0]            @ the frame keeps it for the exit
    ldr_lit r0, 0x08012e1c          @ the string
    mov     r8, r0

    @ The main loop.
main:
    at      0x08012d94
    bl      0x08015d78              @ keys
    bl      0x08015e20              @ wait for the frame
    bl      0x080161e8              @ display control
    bl      0x08014524
    ldr_lit r0, 0x08012e20          @ the frame to show
    bl      0x08016134

    @ Text 1: string, column 36, mode 2.
    mov     r1, r8
    str     r1, [r7, #0]
    movs    r1, #36
    str     r1, [r7, #4]
    movs    r1, #2
    str     r1, [r6, #0]
    ldr_lit r0, 0x08012e24          @ the text record
    bl      0x080154ac              @ draw the text

    @ Text 2: string, column 120, mode 0.
    mov     r1, r8
    str     r1, [r7, #0]
    movs    r1, #120
    str     r1, [r7, #4]
    str     r5, [r6, #0]
    ldr_lit r0, 0x08012e24          @ the text record
    bl      0x080154ac              @ draw the text
    cmp     r4, #0
    bne     1f                      @ first pass only
    ldr_lit r0, 0x08012e68         @ the expander's source offset
    at      0x08012dd2
    bl      0x0801251c              @ expand the screen's stream
1:

    @ Exit test.
    ldr_lit r3, 0x08012e28          @ the first flag
    movs    r1, #0
    ldrsh   r0, [r3, r1]
    cmp     r0, #0
    bne     next_pass

    @ One line fewer left in the screen record (r2) each pass; the text
    @ routine's count of characters drawn goes to the record.
    mov     r2, r9
    ldr     r0, [r2, #12]
    subs    r0, #1
    str     r0, [r2, #12]
    ldr_lit r1, 0x08012e64         @ the text routine's characters drawn
    ldr     r3, [r1, #0]
    str     r3, [r2, #24]           @ the record's characters drawn
    ldr_lit r3, 0x08012e18          @ the exit halfword
    ldrh    r0, [r3, #0]
    movs    r1, #1
    ands    r1, r0
    bne     leave                   @ bit 0
    movs    r1, #8
    ands    r0, r1
    bne     leave                   @ bit 3
next_pass:
    adds    r4, #1
    str     r4, [sp, #0]            @ the frame follows the counter (not its restart)
    cmp     r4, #255
    ble     main
    movs    r4, #64
    at      0x08012e08
    b       main
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08012e0c
    .word   0x020221f0              @ the table (160 halfwords) and words
    .word   0x02022350              @ the text record
    .word   0x02020d4c              @ the text routine's mode word
    .word   0x02022372              @ the exit halfword
    .word   0x02022378              @ the string (empty)
    .word   0x08000000              @ the frame to show
    .word   0x02022350              @ the text record (for the calls)
    .word   0x02022370              @ the first flag
    .word   0x02022330              @ the screen record
    .word   0x0000ff0f              @ the flags this screen keeps
    .word   0x00007fff              @ the colour
    .word   0x020221f8              @ table word 2
    .word   0x02022340              @ the record's text row
    .word   0x02022338              @ the record's scroll step
    .word   0x02022204              @ table word 5
    .word   0x00003def              @ the colour bits that stay in a halved colour
    .word   0x0202233c              @ the record's lines left
    .word   0x02022200              @ table word 4
    .word   0x02022208              @ table word 6
    .word   0x08012e10              @ ROM: the word naming the text record
    .word   0x08012e0c              @ ROM: the word naming the table
    .word   0x020210f4              @ the record copy's done flag
    .word   0x02020d58              @ the text routine's characters drawn
    .word   0x00000010              @ the expander's source offset (its low six bits)
leave:

    @ Exit path.
    at      0x08012e6c
    movs    r0, #2
    movs    r1, #1
    bl      0x0801604c
    bl      0x08015e20              @ wait for the frame
    mov     r2, sp

    @ The exit bits (the exit halfword's low byte) into the table, one more
    @ screen shown in the record, the passes counted (from the frame) into the
    @ table and the record's text row into the text record's word 4.
    ldr_lit r3, 0x08012ea8          @ the exit halfword
    ldrb    r0, [r3, #0]
    ldr_lit r3, 0x08012eac          @ table word 12: the exit bits
    str     r0, [r3, #0]
    mov     r3, r9
    ldr     r0, [r3, #20]           @ screens shown
    adds    r0, #1
    str     r0, [r3, #20]
    ldr     r0, [r2, #0]            @ the passes counted
    ldr_lit r3, 0x08012eb0          @ table word 10
    str     r0, [r3, #0]
    ldr_lit r0, 0x08012eb4          @ where the text row lies in the record
    add     r0, r9
    adds    r3, r0, #0              @ (r0 takes the row)
    ldr     r0, [r3, #0]
    str     r0, [r7, #16]           @ the text record's word 4: the row
    add     sp, #4
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08012ea6
    bx      r0
    at      0x08012ea8
    .word   0x02022372              @ the exit halfword
    .word   0x02022220              @ table word 12
    .word   0x02022218              @ table word 10
    .word   0x00000010              @ the text row's place in the record

    ends_at 0x08012eb8
