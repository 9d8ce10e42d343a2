@ Set-up, a main loop of calls and test chains, and a tail of byte chains.
@
@ Saves r4-r10 and two stack words. The set-up calls 0x08005ee0, clears 16
@ words, calls the frame wait twice, the DMA code loader through the
@ interworking stub at 0x08018e84 (the ARM code returns to the next
@ instruction, which the dispatcher enters through the entries), the frame
@ wait, 0x08015e34 and 0x08015200, with stores into this routine's window
@ (r4) between them: they link the window's words 1-11 into a chain that
@ ends in the frame address, keep its back links in the area past the window
@ and walk it; it clears another 16 words, sets the bits halfword and the
@ pass counter r7 = 0.
@
@ Each pass calls 0x08015d78, 0x08015e20, 0x080161e8, 0x08013cf4, 0x08015e34,
@ 0x0800418c, 0x08015200, 0x08016134, 0x080154ac and 0x08014458; on the first
@ pass only also 0x0801251c, 0x080160c4, 0x0801251c, 0x080160c4 and 0x08014104.
@ Then: a halfword test that can end the pass at once (its halfword is 0 here,
@ so it does not); four bit tests and a two-bit test of the bits halfword, each
@ guarding a call of 0x0801604c (the bits halfword is 0xff, so all are made);
@ a chain of range and equality tests with stores into the window, and the
@ exit test: the exit byte (0 here) leaves the loop when it is 0. The end of a
@ pass updates the pass word and the counter (to 64 after 255).
@
@ The tail fills eight bytes with a counting loop, compares them in two
@ chains of six (the first chain's success path runs a short loop), calls the
@ frame wait, restores r8-r10 and r4-r7 and returns by pop {r0}; bx r0.

    .include "replica.inc"
    routine fn_080130bc_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
setup:
    at      0x080130c8
    bl      0x08005ee0
    ldr_lit r4, 0x080133f0          @ this routine's window
    movs    r5, #0                  @ kept 0 through the set-up
    ldr_lit r1, 0x080133f4          @ an area of 16 words
    movs    r2, #15

    @ The record: the window's words 1-11 become a chain of links that ends
    @ in the frame address; the first area (past the window) holds the low
    @ byte of the frame (area word 0), the back links (area word k for window
    @ word k), the chain's last word (12), what it holds (13) and where the
    @ latest walk ended (14). Frame word 0 keeps the chain's first word, frame
    @ word 1 its middle word. Word 0 is the frame.
    ldr_lit r3, 0x0801341c          @ record word 0
    mov     r0, sp
    str     r0, [r3, #0]
    ldrb    r3, [r3, #0]            @ the frame's low byte, kept through the clear
clear:
    at      0x080130dc
    str     r5, [r1, #0]
    adds    r1, #4
    subs    r2, #1
    at      0x080130e2
    bge     clear

    @ Words 1 -> 2 -> 3 -> the frame; back links 1-3; the chain is walked
    @ from word 1 to check that it reaches the frame.
    ldr_lit r2, 0x08013420          @ record word 1
    ldr_lit r0, 0x08013424          @ record word 2
    ldr_lit r1, 0x08013428          @ record word 3
    mov     r6, sp
    str     r0, [r2, #0]
    str     r1, [r0, #0]
    str     r6, [r1, #0]
    str     r3, [r4, #64]           @ area word 0: the frame's low byte
    str     r4, [r4, #68]           @ back links: word 1 -> 0
    str     r2, [r4, #72]           @ word 2 -> 1
    str     r0, [r4, #76]           @ word 3 -> 2
    ldr     r3, [r2, #0]            @ walk 1 -> 2 -> 3 -> the frame
    ldr     r3, [r3, #0]
    ldr     r3, [r3, #0]
    str     r3, [r4, #120]          @ area word 14: where the walk ends (the frame)
    str     r2, [r6, #0]            @ frame word 0: the chain's first word
    str     r0, [r6, #4]            @ frame word 1: its middle word
    str     r1, [r4, #112]          @ area word 12: its last word
    str     r6, [r4, #116]          @ area word 13: what the last word holds
    at      0x0801310a
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e20              @ wait for the frame

    @ Words 3 -> 4 -> 5 -> 6 -> the frame (the chain grows by three); back
    @ links 4-6; the walk from word 3 must reach the frame again.
    ldr_lit r3, 0x0801342c          @ record word 4
    ldr_lit r0, 0x08013430          @ record word 5
    ldr_lit r1, 0x08013434          @ record word 6
    mov     r2, sp
    str     r0, [r3, #0]
    str     r1, [r0, #0]
    str     r2, [r1, #0]
    ldr     r2, [r4, #112]          @ area word 12: the chain's last word (3)
    str     r3, [r2, #0]            @ 3 -> 4
    str     r2, [r4, #80]           @ back links: word 4 -> 3
    str     r3, [r4, #84]           @ word 5 -> 4
    str     r0, [r4, #88]           @ word 6 -> 5
    str     r1, [r4, #112]          @ the new last word
    ldr     r2, [r2, #0]            @ walk 3 -> 4 -> 5 (-> 6 below)
    ldr     r2, [r2, #0]
    str     r0, [r6, #4]            @ frame word 1: the chain's middle word (5)
    str     r2, [r4, #120]          @ area word 14: where the walk ends
    str     r6, [r4, #116]          @ area word 13: what the last word holds
    at      0x08013136
    bl      0x08018e84              @ the DMA code loader, through the interworking stub

    @ The ARM code comes back here (through the entries).
    ldr_lit r4, 0x080133f0          @ the window, again

    @ Words 6 -> 7 -> 8 -> the frame; back links 7-8; a walk of two links.
    ldr_lit r0, 0x08013438          @ record word 7
    ldr_lit r1, 0x0801343c          @ record word 8
    mov     r2, sp
    str     r1, [r0, #0]
    str     r2, [r1, #0]
    ldr     r3, [r4, #112]          @ the chain's last word (6)
    str     r0, [r3, #0]            @ 6 -> 7
    str     r3, [r4, #92]           @ back links: word 7 -> 6
    str     r0, [r4, #96]           @ word 8 -> 7
    str     r1, [r4, #112]          @ the new last word
    ldr     r3, [r3, #0]            @ walk 6 -> 7 -> 8
    ldr     r3, [r3, #0]
    str     r3, [r4, #120]          @ where the walk ends
    str     r2, [r4, #116]          @ what the last word holds
    at      0x08013158
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e34

    @ Words 8 -> 9 -> 10 -> 11 -> the frame; back links 9-11; the walk goes
    @ from the chain's first word (frame word 0) over three links.
    ldr_lit r1, 0x08013440          @ record word 9
    ldr_lit r2, 0x08013444          @ record word 10
    ldr_lit r3, 0x08013448          @ record word 11
    mov     r0, sp
    str     r2, [r1, #0]
    str     r3, [r2, #0]
    str     r0, [r3, #0]
    ldr     r0, [r4, #112]          @ the chain's last word (8)
    str     r1, [r0, #0]            @ 8 -> 9
    str     r0, [r4, #100]          @ back links: word 9 -> 8
    str     r1, [r4, #104]          @ word 10 -> 9
    str     r2, [r4, #108]          @ word 11 -> 10
    str     r3, [r4, #112]          @ the new last word
    ldr     r0, [r6, #0]            @ walk from the first word: 1 -> 2 -> 3
    ldr     r0, [r0, #0]
    ldr     r0, [r0, #0]
    str     r0, [r4, #120]          @ where the walk ends
    at      0x08013182
    bl      0x08015200

    @ Where the next walk goes on: the byte offset in the window of the word
    @ after the one the walk ended at (the window starts at a 0x80 boundary);
    @ window word 15 and r8 keep it for the main loop.
    ldrb    r3, [r4, #8]            @ the walk ended at word 2's link: its low byte
    subs    r3, #128
    adds    r3, #4
    str     r3, [r4, #60]
    mov     r8, r3
    ldr_lit r1, 0x080133f8          @ another area of 16 words
    movs    r2, #15
clear2:
    at      0x08013194
    str     r5, [r1, #0]
    adds    r1, #4
    subs    r2, #1
    at      0x0801319a
    bge     clear2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    movs    r1, #255
    strh    r1, [r0, #0]            @ all eight bits set

    @ Work on free registers and the frame that leaves the results alone.
    mov     r3, r11
    movs    r0, #19
    movs    r1, #2
    at      0x080131a8
    movs    r7, #0                  @ the pass counter

    @ Work on free registers and the frame that leaves the results alone.
    mov     r0, r8
    ldr     r1, [r4, #4]
    strh    r2, [r4, #8]
    movs    r3, #4
    strh    r0, [r4, #0]
    movs    r1, #6
main:
    at      0x080131b6
    bl      0x08015d78              @ keys
    bl      0x08015e20              @ wait for the frame
    bl      0x080161e8              @ display control
    bl      0x08013cf4              @ the plane upload
    bl      0x08015e34
    movs    r1, #0

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x0801344c
    ldr_lit r2, 0x08013450
    movs    r0, #6
    ldrsh   r3, [r4, r0]
    movs    r1, #8
    ldrsh   r0, [r4, r1]
    mov     r1, sp
    add     r2, sp, #0
    str     r3, [r4, #12]
    ldrh    r0, [r4, #0]
    ands    r1, r2
    movs    r3, #197
    str     r3, [r4, #12]
    movs    r0, #71
    at      0x080131e8
    bl      0x0800418c
    bl      0x08015200

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #101
    ldr_lit r0, 0x08013400          @ the frame to show
    at      0x080131f4
    bl      0x08016134

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08013454
    mov     r0, r8
    ldr     r1, [r4, #4]
    strh    r2, [r4, #8]
    ands    r3, r0
    movs    r0, #123
    ldr     r1, [r4, #4]
    movs    r3, #197
    ldr_lit r0, 0x08013404          @ a text record
    at      0x0801320a
    bl      0x080154ac              @ draw the text
    bl      0x08014458
    cmp     r7, #0
    at      0x08013214
    bne     not_first               @ first pass only

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08013458
    mov     r0, r11
    strh    r1, [r4, #4]
    orrs    r2, r3
    movs    r3, #2
    movs    r0, #175
    bl      0x0801251c

    @ Work on free registers and the frame that leaves the results alone.
    mov     r0, r11
    ands    r1, r2
    movs    r2, #101
    movs    r3, #2
    ldr_lit r1, 0x08013408          @ source
    ldr_lit r2, 0x0801340c          @ destination
    ldr_lit r3, 0x08013410          @ byte count
    at      0x08013234
    bl      0x080160c4              @ copy in chunks

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x0801345c
    movs    r2, #101
    movs    r3, #2
    bl      0x0801251c

    @ Work on free registers and the frame that leaves the results alone.
    mov     r2, sp
    orrs    r3, r0
    movs    r0, #175
    movs    r1, #4
    ldr_lit r1, 0x08013418          @ source
    ldr_lit r2, 0x0801340c          @ destination
    ldr_lit r3, 0x08013410          @ byte count
    at      0x08013250
    bl      0x080160c4              @ copy in chunks
    bl      0x08014104
not_first:
    at      0x08013258

    @ A halfword test that ends the pass at once when the halfword is not 0.
    ldr_lit r0, 0x08013414          @ the halfword
    ldrh    r0, [r0, #0]
    cmp     r0, #0
    beq     bits

    @ Work on free registers and the frame that leaves the results alone.
    subs    r3, #7
    at      0x08013262
    b       end_of_pass
bits:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08013460
    cmp     r0, #79
    bgt     1f
    lsrs    r1, r2, #2
1:
    cmp     r2, #153
    ble     1f
    adds    r3, r0, r1
1:
    movs    r1, #0
    ldrsh   r0, [r4, r1]
    movs    r2, #2
    ldrsh   r1, [r4, r2]
    movs    r3, #4
    ldrsh   r2, [r4, r3]
    add     r3, r9
    add     r0, sp, #0
    ldr     r1, [r4, #4]
    ldrh    r2, [r4, #8]
    ands    r3, r0
    movs    r0, #123
    ldr     r1, [r4, #4]
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #1
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #2
    movs    r1, #0
    at      0x0801329c
    bl      0x0801604c
1:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08013464
    cmp     r1, #116
    ble     1f
    subs    r2, r3, r0
1:
    movs    r0, #14
    ldrsh   r3, [r4, r0]
    movs    r1, #0
    ldrsh   r0, [r4, r1]
    add     r1, r9
    ldr     r2, [sp, #0]
    add     r3, sp, #4
    str     r0, [r4, #0]
    strh    r1, [r4, #4]
    movs    r3, #49
    ldr     r3, [sp, #4]
    str     r0, [r4, #0]
    movs    r1, #1
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #2
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #3
    movs    r1, #1
    at      0x080132d2
    bl      0x0801604c
1:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08013468
    add     r2, r9
    ldr     r3, [sp, #4]
    add     r0, sp, #0
    ldr     r1, [r4, #4]
    ldrh    r2, [r4, #8]
    subs    r3, #2
    str     r0, [r4, #0]
    movs    r1, #4
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #4
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    movs    r0, #4
    movs    r1, #2
    at      0x080132f8
    bl      0x0801604c
1:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x0801346c
    add     r3, r9
    ldr     r0, [sp, #0]
    add     r1, sp, #4
    str     r2, [r4, #8]
    strh    r3, [r4, #12]
    movs    r0, #175
    ldr     r1, [r4, #4]
    movs    r1, #49
    subs    r3, #6
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #8
    ands    r1, r0
    beq     1f                      @ bit clear: no call
    movs    r0, #5
    movs    r1, #3
    at      0x0801331e
    bl      0x0801604c
1:

    @ Work on free registers and the frame that leaves the results alone.
    add     r3, r9
    ldrh    r0, [r4, #0]
    movs    r1, #101
    subs    r3, #2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #48
    ands    r1, r0
    cmp     r1, #0
    at      0x08013334
    bne     two_bits
    b       end_of_pass             @ neither bit
two_bits:
    movs    r0, #6
    movs    r1, #4
    at      0x0801333c
    bl      0x0801604c

    @ The chain of range and equality tests.

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x0801344c
    ldr_lit r1, 0x08013450
    ldr_lit r2, 0x08013454
    ldr_lit r3, 0x08013458
    ldr_lit r0, 0x0801345c
    ldr_lit r1, 0x08013460
    ldr_lit r2, 0x08013464
    ldr_lit r3, 0x0801344c
    ldr_lit r0, 0x08013450
    ldr_lit r1, 0x08013454
    ldr_lit r2, 0x08013458
    ldr_lit r3, 0x0801345c
    cmp     r0, #123
    beq     1f
    lsls    r1, r2, #31
1:
    cmp     r2, #197
    beq     1f
    lsrs    r3, r0, #10
1:
    cmp     r0, #71
    bne     1f
    adds    r1, r2, r3
1:
    cmp     r2, #145
    bne     1f
    adds    r3, r0, #0
1:
    cmp     r0, #19
    bne     1f
    adds    r1, r2, #0
1:
    cmp     r2, #93
    bne     1f
    subs    r3, r0, r1
1:
    cmp     r0, #167
    bne     1f
    asrs    r1, r2, #29
1:
    cmp     r2, #41
    bne     1f
    lsls    r3, r0, #8
1:
    cmp     r0, #115
    bne     1f
    lsrs    r1, r2, #18
1:
    cmp     r2, #189
    bne     1f
    adds    r3, r0, r1
1:
    cmp     r0, #63
    bne     1f
    adds    r1, r2, #0
1:
    cmp     r2, #137
    bne     1f
    adds    r3, r0, #0
1:
    cmp     r0, #11
    bne     1f
    subs    r1, r2, r3
1:
    cmp     r2, #85
    bhi     1f
    asrs    r3, r0, #6
1:
    cmp     r0, #159
    bhi     1f
    lsls    r1, r2, #16
1:
    cmp     r2, #33
    bhi     1f
    lsrs    r3, r0, #26
1:
    cmp     r0, #107
    bge     1f
    adds    r1, r2, r3
1:
    cmp     r2, #181
    bgt     1f
    adds    r3, r0, #0
1:
    cmp     r0, #55
    bgt     1f
    adds    r1, r2, #0
1:
    cmp     r2, #129
    bgt     1f
    subs    r3, r0, r1
1:
    movs    r1, #0
    ldrsh   r0, [r4, r1]
    movs    r2, #2
    ldrsh   r1, [r4, r2]
    movs    r3, #4
    ldrsh   r2, [r4, r3]
    add     r3, r9
    ldr     r0, [sp, #0]
    ldr     r1, [r4, #4]
    ldrh    r2, [r4, #8]
    movs    r3, #5
    asrs    r0, r1, #18
    ldr     r1, [r4, #4]
    movs    r3, #173
    str     r3, [r4, #12]
    at      0x080133ee
    b       chain_2
    at      0x080133f0
    .word   0x02022380              @ window
    .word   0x020223c0              @ an area of 16 words
    .word   0x02022410              @ another area of 16 words
    .word   0x02022400              @ the bits halfword
    .word   0x08000000              @ the frame to show
    .word   0x0801346c              @ a text record: the pool words from 0x0801346c
    .word   0x08000000              @ source
    .word   0x02022380              @ destination
    .word   0x00000400              @ byte count
    .word   0x02022402              @ the halfword
    .word   0x08001000              @ source
    .word   0x02022380              @ a word of the window
    .word   0x02022384              @ a word of the window
    .word   0x02022388              @ a word of the window
    .word   0x0202238c              @ a word of the window
    .word   0x02022390              @ a word of the window
    .word   0x02022394              @ a word of the window
    .word   0x02022398              @ a word of the window
    .word   0x0202239c              @ a word of the window
    .word   0x020223a0              @ a word of the window
    .word   0x020223a4              @ a word of the window
    .word   0x020223a8              @ a word of the window
    .word   0x020223ac              @ a word of the window
    .word   0x020223b0              @ a word of the window
    .word   0x020223b4              @ a word of the window
    .word   0x020223b8              @ a word of the window
    .word   0x020223bc              @ a word of the window
    .word   0x02022380              @ a word of the window
    .word   0x02022384              @ a word of the window
    .word   0x02022388              @ a word of the window
    .word   0x0202238c              @ a word of the window
    .word   0x0202240c              @ a zero byte: the text record's string
chain_2:
    at      0x08013470

    @ Work on free registers and the frame that leaves the results alone.
    movs    r2, #10
    ldrsh   r1, [r4, r2]
    mov     r2, r8
    ldr     r3, [sp, #4]
    str     r0, [r4, #0]
    strh    r1, [r4, #4]
    movs    r3, #101
    adds    r3, r0, #0
    str     r0, [r4, #0]
    adds    r1, #4
    str     r2, [r4, #8]
    ldr_lit r0, 0x08013574          @ the exit byte
    ldrb    r0, [r0, #0]
    cmp     r0, #0
    at      0x0801348c
    beq     tail                    @ the only exit
end_of_pass:

    @ End of the pass: the pass word becomes (word + 1) AND 1.
    ldr_lit r1, 0x080134a8          @ the pass word
    ldr     r0, [r1, #0]
    adds    r0, #1
    movs    r2, #1
    ands    r0, r2
    str     r0, [r1, #0]
    adds    r7, #1
    cmp     r7, #255
    bgt     1f
    at      0x080134a0
    b       main
1:
    movs    r7, #64
    at      0x080134a4
    b       main
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080134a8
    .word   0x020223fc              @ the pass word
tail:

    @ Tail: eight bytes from a counting loop, then two chains of six.
    at      0x080134ac
    ldr_lit r6, 0x08013578          @ the tail bytes
    movs    r2, #0

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x0801357c
    mov     r0, r8
    movs    r3, #145
    adds    r3, r0, #0
count:
    at      0x080134b8
    adds    r1, r6, r2
    strb    r2, [r1, #0]
    ldrb    r0, [r1, #8]
    adds    r0, #1
    strb    r0, [r1, #8]
    adds    r2, #1
    cmp     r2, #7
    at      0x080134c6
    ble     count

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08013580
    ldr_lit r2, 0x08013584
    movs    r0, #14
    ldrsh   r3, [r6, r0]
    mov     r0, r8
    ldr     r1, [sp, #4]
    strb    r2, [r6, #24]
    strh    r3, [r6, #28]
    movs    r0, #167
    asrs    r1, r2, #29
    ldr     r2, [sp, #0]
    ldrb    r3, [r6, #28]
    ldrh    r0, [r6, #16]
    movs    r1, #3
    at      0x080134e4
    ldrb    r0, [r6, #0]
    cmp     r0, #0
    bne     chain_b
    ldrb    r0, [r6, #1]
    cmp     r0, #1
    bne     chain_b
    ldrb    r0, [r6, #2]
    cmp     r0, #2
    bne     chain_b
    ldrb    r0, [r6, #3]
    cmp     r0, #3
    bne     chain_b
    ldrb    r0, [r6, #4]
    cmp     r0, #4
    bne     chain_b
    ldrb    r0, [r6, #5]
    cmp     r0, #5
    bne     chain_b

    @ First chain matched: mark the bytes 16-23 from the top down.
    movs    r2, #7

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #145
    adds    r3, r0, #0
    movs    r0, #19
mark:
    at      0x08013510
    adds    r1, r6, r2
    strb    r2, [r1, #16]
    subs    r2, #1
    at      0x08013516
    bge     mark
chain_b:
    at      0x08013518
    ldrb    r0, [r6, #8]
    cmp     r0, #1
    bne     after_b
    ldrb    r0, [r6, #9]
    cmp     r0, #1
    bne     after_b
    ldrb    r0, [r6, #10]
    cmp     r0, #1
    bne     after_b
    ldrb    r0, [r6, #11]
    cmp     r0, #1
    bne     after_b
    ldrb    r0, [r6, #12]
    cmp     r0, #1
    bne     after_b
    ldrb    r0, [r6, #13]
    cmp     r0, #1
    bne     after_b

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08013588
    ldr_lit r0, 0x0801358c
    mov     r1, sp
    strb    r2, [r6, #24]
    strh    r3, [r6, #28]
    movs    r0, #167
    asrs    r1, r2, #29
    strb    r2, [r6, #24]
    strh    r3, [r6, #28]
    movs    r0, #115
after_b:
    at      0x08013550

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08013590
    mov     r1, sp
    strb    r2, [r6, #24]
    strh    r3, [r6, #28]
    movs    r0, #167
    asrs    r1, r2, #29
    ldrh    r2, [r6, #24]
    movs    r3, #1
    at      0x08013560
    bl      0x08015e20              @ wait for the frame
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08013572
    bx      r0
    at      0x08013574
    .word   0x02022404              @ the exit byte
    .word   0x02022420              @ the tail bytes
    .word   0x02022420              @ a tail word
    .word   0x02022424              @ a tail word
    .word   0x02022428              @ a tail word
    .word   0x0202242c              @ a tail word
    .word   0x02022430              @ a tail word
    .word   0x02022434              @ a tail word

    ends_at 0x08013594
