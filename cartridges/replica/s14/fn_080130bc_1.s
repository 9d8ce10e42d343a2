@ Set-up, a main loop of calls and test chains, and a tail of byte chains.
@
@ Saves r4-r10 and two stack words. The set-up calls 0x08005ee0, clears 16
@ words, calls the frame wait twice, the DMA code loader through the
@ interworking stub at 0x08018e84 (the ARM code returns to the next
@ instruction, which the dispatcher enters through the entries), the frame
@ wait, 0x08015e34 and 0x08015200, with stores into this routine's window
@ (r4) between them: they link the window's words 1-11 into a chain that
@ ends in the frame address, two or three words a step, and keep its back
@ links in the area past the window (the set-up shares its code with the
@ index loop at 0x08013594, which runs it on its own window); it clears the
@ bits block and the tail bytes (16 words, also the set-up's scratch), sets
@ the bits halfword, the pass record's cursor where the walk goes on, and
@ the pass counter r7 = 0.
@
@ Each pass calls 0x08015d78, 0x08015e20, 0x080161e8, 0x08013cf4, 0x08015e34,
@ 0x0800418c (with the record word the walk steps onto: one link per pass),
@ 0x08015200, 0x08016134, 0x080154ac (a text at the cursor's column) and
@ 0x08014458; on the first pass only also 0x0801251c, 0x080160c4, 0x0801251c,
@ 0x080160c4 (two expansions seeded by the walk, their checksums kept, and
@ two copies) and 0x08014104. Then: a halfword test that can end the pass at
@ once (its halfword is 0 here, so it does not); four bit tests and a
@ two-bit test of the bits halfword, each guarding the store of a tile by
@ 0x0801604c (the bits halfword is 0xff, so all are made); the chain of
@ range and equality tests that classifies the walk (zone, state, step and
@ event bytes), and the exit test: the exit byte (0 here) leaves the loop
@ when it is 0. The end of a pass updates the pass word and the counter (to
@ 64 after 255).
@
@ The tail fills eight bytes with a counting loop and writes a summary,
@ compares the bytes in two chains of six (the first chain's success path
@ runs a short loop that marks eight more, the second's takes the fresh
@ block), packs the result word, calls the frame wait, restores r8-r10 and
@ r4-r7 and returns by pop {r0}; bx r0.
@
@ Memory: the window 0x02022380 (words 0-3 the pass record, 1-11 the chain,
@ 12-14 the text record and after the loop the summary, 15 where the walk
@ goes on), the area 0x020223c0 (back links, word 15 the pass word), the
@ bits block 0x02022400 (+0 the bits, +2 the early-end halfword, +4 the exit
@ byte, +5 the empty string, +6 the palette, +8 the result word, +12 where
@ the walk stopped, +16 tiles 0-4) and the tail bytes 0x02022424-0x0202243f.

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
    ldr_lit r1, 0x080133f4          @ the area past the window (16 words)
    movs    r2, #15
    add     r6, sp, #0              @ the frame
    str     r6, [r4, #0]            @ word 0: the frame
    ldrb    r3, [r4, #0]            @ the frame's low byte, kept through the clear
    ldr     r7, [r4, #16]           @ word 4 as the last call left it
clear:
    at      0x080130dc
    str     r5, [r1, #0]
    adds    r1, #4
    subs    r2, #1
    at      0x080130e2
    bge     clear

    @ The record, all of it through the window (r4): words 1-11 become a
    @ chain of links that ends in the frame address, two or three words a
    @ step; the area past the window holds the frame's low byte (area word
    @ 0), the back links (area word k for window word k), the chain's last
    @ word (12), the frame at its end (13) and where a walk from word 1 ends
    @ (14). r7 is the scratch base, the bits block, which is cleared behind
    @ the set-up: what goes there is not kept. Words 1 -> 2 -> 3 first; back
    @ links 1-4.
    str     r3, [r4, #64]           @ area word 0: the frame's low byte
    str     r4, [r4, #68]           @ back link: word 1 -> 0
    str     r7, [r4, #60]           @ word 15 (set again behind the set-up)
    str     r5, [r4, #124]          @ area word 15: the pass word, 0
    ldr_lit r7, 0x0801341c          @ the scratch base
    ldr_lit r0, 0x08013420          @ record word 1
    ldr_lit r1, 0x08013424          @ record word 2
    ldr_lit r2, 0x08013428          @ record word 3
    add     r3, sp, #0              @ the frame
    str     r1, [r4, #4]            @ words 1 -> 2 -> 3
    str     r2, [r4, #8]
    str     r0, [r4, #72]           @ back links: word 2 -> 1
    str     r1, [r4, #76]           @ word 3 -> 2
    str     r2, [r4, #80]           @ word 4 -> 3 (word 4 is linked next)
    str     r3, [r4, #116]          @ area word 13: the chain ends in the frame
    ldr     r3, [r4, #4]            @ the walk: word 1's link
    str     r3, [r4, #120]          @ area word 14: where it ends
    str     r0, [r7, #0]
    str     r3, [r7, #4]
    at      0x0801310a
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e20              @ wait for the frame

    @ Words 3 -> 4 -> 5 -> 6 (the chain grows by three); back links 5-7.
    ldr_lit r0, 0x0801342c          @ record word 4
    ldr_lit r1, 0x08013430          @ record word 5
    ldr_lit r2, 0x08013434          @ record word 6
    add     r3, sp, #0              @ the frame
    str     r0, [r4, #12]           @ 3 -> 4
    str     r1, [r4, #16]           @ 4 -> 5
    str     r2, [r4, #20]           @ 5 -> 6
    str     r0, [r4, #84]           @ back links: word 5 -> 4
    str     r1, [r4, #88]           @ word 6 -> 5
    str     r2, [r4, #92]           @ word 7 -> 6
    str     r3, [r4, #116]          @ the chain ends in the frame
    str     r0, [r4, #48]           @ the text record gets the three words
    str     r1, [r4, #52]
    str     r2, [r4, #56]
    ldr     r3, [r4, #8]            @ the walk: word 2's link
    str     r3, [r4, #120]          @ where it ends
    str     r5, [r7, #8]
    str     r5, [r7, #12]
    at      0x08013136
    bl      0x08018e84              @ the DMA code loader, through the interworking stub

    @ The ARM code comes back here (through the entries).
    ldr_lit r4, 0x080133f0          @ the window, again

    @ Words 6 -> 7 -> 8; back links 8-9.
    ldr_lit r0, 0x08013438          @ record word 7
    ldr_lit r1, 0x0801343c          @ record word 8
    add     r2, sp, #0              @ the frame
    str     r0, [r4, #24]           @ 6 -> 7
    str     r1, [r4, #28]           @ 7 -> 8
    str     r0, [r4, #96]           @ back links: word 8 -> 7
    str     r1, [r4, #100]          @ word 9 -> 8
    str     r2, [r4, #116]          @ the chain ends in the frame
    ldr     r3, [r4, #12]           @ the walk: word 3's link
    str     r3, [r4, #120]          @ where it ends
    ldr     r2, [r7, #0]
    str     r2, [r7, #16]
    str     r5, [r7, #20]
    str     r5, [r7, #24]
    at      0x08013158
    bl      0x08015e20              @ wait for the frame
    bl      0x08015e34

    @ Words 8 -> 9 -> 10 -> 11 -> the frame; back links 10-11, the last word.
    ldr_lit r0, 0x08013440          @ record word 9
    ldr_lit r1, 0x08013444          @ record word 10
    ldr_lit r2, 0x08013448          @ record word 11
    add     r3, sp, #0              @ the frame
    str     r0, [r4, #32]           @ 8 -> 9
    str     r1, [r4, #36]           @ 9 -> 10
    str     r2, [r4, #40]           @ 10 -> 11
    str     r3, [r4, #44]           @ 11 -> the frame
    str     r0, [r4, #104]          @ back links: word 10 -> 9
    str     r1, [r4, #108]          @ word 11 -> 10
    str     r2, [r4, #112]          @ area word 12: the chain's last word
    str     r3, [r4, #116]          @ area word 13: the frame, its end
    ldr     r3, [r4, #8]            @ the walk from word 1 over two links: word 2's link
    str     r3, [r4, #120]          @ area word 14: word 3
    ldr     r0, [r7, #4]
    str     r0, [r7, #28]
    str     r1, [r7, #32]
    at      0x08013182
    bl      0x08015200

    @ Where the walk goes on: the byte offset in the window of the word after
    @ the one that word 2 links to (the window starts at a 0x80 boundary);
    @ window word 15 and r8 keep it for the main loop.
    ldrb    r3, [r4, #8]            @ word 2's link (word 3): its low byte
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
    ldr_lit r0, 0x080133f8          @ the bits block, just cleared
    movs    r1, #255
    strh    r1, [r0, #0]            @ the bits halfword: all eight bits set

    @ The pass record, window words 0-3, which every pass rewrites:
    @   +0 the walk's cursor (signed halfword): the byte offset in the
    @      window of the record word the walk stands on
    @   +2 the links the walk has followed, +4 the low half of the link
    @      read last, +6 the pass counter
    @   +8 and +10 the checksums of the first pass's two expansions
    @   +12 the cursor's zone, +13 the walk's state, +14 what the chain
    @      found (halfword)
    @ r9 keeps the first area (back links) for the chain's tests.
    mov     r0, r8                  @ the cursor: where the set-up's walk goes on
    strh    r0, [r4, #0]
    movs    r1, #0
    at      0x080131a8
    movs    r7, #0                  @ the pass counter
    strh    r1, [r4, #2]            @ no link followed yet
    strh    r1, [r4, #12]           @ no results until the chain has run
    mov     r9, r4
    movs    r2, #64
    add     r9, r2                  @ the first area
    strh    r1, [r4, #14]
main:
    at      0x080131b6
    bl      0x08015d78              @ keys
    bl      0x08015e20              @ wait for the frame
    bl      0x080161e8              @ display control
    bl      0x08013cf4              @ the plane upload
    bl      0x08015e34

    @ One step of the walk: the cursor's word is this pass's record; its
    @ link, made an offset in the window again, is the next cursor.
    movs    r1, #0
    ldrsh   r0, [r4, r1]            @ the cursor
    movs    r1, #60
    ands    r0, r1                  @ a word of the window
    adds    r0, r4, r0              @ the record word
    ldr     r1, [r0, #0]            @ its link
    strh    r1, [r4, #4]
    subs    r2, r1, r4
    movs    r3, #60
    ands    r2, r3
    strh    r2, [r4, #0]            @ the next cursor
    movs    r2, #2
    ldrsh   r3, [r4, r2]
    adds    r2, r3, #1
    strh    r2, [r4, #2]            @ one more link followed
    at      0x080131e8
    bl      0x0800418c              @ r0: the record word
    bl      0x08015200
    strh    r7, [r4, #6]            @ the pass counter
    ldr_lit r0, 0x08013400          @ the frame to show
    at      0x080131f4
    bl      0x08016134

    @ The text record (window words 12-14): the empty string, the column
    @ 8 + the record word's number, the row the pass counter.
    ldr_lit r0, 0x08013404          @ the text record
    ldr_lit r1, 0x0801346c          @ a zero byte: its string
    str     r1, [r0, #0]
    movs    r2, #0
    ldrsh   r1, [r4, r2]            @ the cursor
    asrs    r1, r1, #2              @ the word's number
    adds    r1, #8
    str     r1, [r0, #4]
    str     r7, [r0, #8]
    at      0x0801320a
    bl      0x080154ac              @ draw the text
    bl      0x08014458
    cmp     r7, #0
    at      0x08013214
    bne     not_first               @ first pass only

    @ First pass: expand from the cursor's offset with the link as the seed,
    @ once per link followed (plus one); keep the checksum, then copy.
    movs    r3, #0
    ldrsh   r0, [r4, r3]            @ the cursor: the source offset
    ldrh    r1, [r4, #4]            @ the link's low half: the seed
    movs    r3, #2
    ldrsh   r2, [r4, r3]            @ the links followed
    str     r2, [r6, #4]            @ frame word 1: the passes (r6 is the frame until the chain has run once)
    bl      0x0801251c
    str     r1, [sp, #0]            @ frame word 0: the checksum
    strh    r1, [r4, #8]
    ldr_lit r1, 0x08013408          @ source
    movs    r0, #2
    ldrsh   r3, [r4, r0]            @ 16 bytes per link followed
    lsls    r3, r3, #4
    ldr_lit r2, 0x0801340c          @ destination
    at      0x08013234
    bl      0x080160c4              @ copy in chunks

    @ The second expansion: the first one's checksum is the seed.
    ldr     r1, [sp, #0]
    ldr     r2, [sp, #4]
    movs    r0, #32
    bl      0x0801251c
    strh    r1, [r4, #10]
    movs    r0, #28
    ands    r0, r1                  @ up to seven words fewer, by the checksum
    ldr_lit r1, 0x08013418          @ source
    ldr_lit r2, 0x0801340c          @ destination
    ldr_lit r3, 0x08013410          @ byte count
    subs    r3, r3, r0
    at      0x08013250
    bl      0x080160c4              @ copy in chunks
    bl      0x08014104
not_first:
    at      0x08013258

    @ A halfword test that ends the pass at once when the halfword is not 0;
    @ such a pass does not count.
    ldr_lit r0, 0x08013414          @ the halfword
    ldrh    r0, [r0, #0]
    cmp     r0, #0
    beq     bits
    subs    r7, #1
    at      0x08013262
    b       end_of_pass
bits:

    @ Four single-bit tests and a two-bit test of the bits halfword, each
    @ guarding the store of one tile by 0x0801604c (r0 the tile, r1 its
    @ index). Each tile is made from the pass record: a row, a value kept in
    @ its range, and the palette of the pass (r10: the pass word's bit
    @ moved to bit 12, so the tiles blink from pass to pass). It is kept in
    @ r8 over the test and the call, and then beside the bits (+16 + 4 x
    @ index), so the tiles are there whatever the bits.
    ldr_lit r3, 0x080134a8          @ the pass word
    ldrh    r3, [r3, #0]            @ 0 or 1
    lsls    r3, r3, #12
    mov     r10, r3                 @ the palette
    ldr_lit r0, 0x080133fc          @ the bits halfword
    strh    r3, [r0, #6]            @ kept beside it

    @ Tile 0: row 1, the cursor, from the chain's first word (4) to its
    @ last (44), x 2.
    movs    r3, #0
    ldrsh   r2, [r4, r3]            @ the cursor
    cmp     r2, #3
    bgt     1f
    movs    r2, #4
1:
    movs    r3, #44
    cmp     r2, #44
    bhi     1f
    movs    r3, r2
1:
    lsls    r2, r3, #1
    ldr_lit r3, 0x0801344c          @ row 1
    adds    r2, r2, r3
    add     r2, r10
    mov     r8, r2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #1
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    adds    r0, r2, #0
    movs    r1, #0
    at      0x0801329c
    bl      0x0801604c
1:
    mov     r2, r8
    ldr_lit r0, 0x08013468          @ where the walk stopped: the tiles follow it
    str     r2, [r0, #4]

    @ Tile 1: row 2, the links followed (1 to 11) plus one, x 4.
    movs    r3, #2
    ldrsh   r2, [r4, r3]
    cmp     r2, #11
    ble     1f
    movs    r2, #11
1:
    cmp     r2, #0
    bgt     1f
    movs    r2, #1
1:
    adds    r3, r2, #1
    lsls    r2, r3, #2
    ldr_lit r3, 0x08013450          @ row 2
    orrs    r2, r3
    add     r2, r10
    mov     r8, r2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #2
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    adds    r0, r2, #0
    movs    r1, #1
    at      0x080132d2
    bl      0x0801604c
1:
    mov     r2, r8
    ldr_lit r0, 0x08013468          @ where the walk stopped: the tiles follow it
    str     r2, [r0, #8]

    @ Tile 2: row 3, the link's low byte less the window's (0x80).
    ldrb    r2, [r4, #4]
    subs    r2, #128
    ldr_lit r3, 0x08013454          @ row 3
    adds    r2, r2, r3
    add     r2, r10
    mov     r8, r2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #4
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    adds    r0, r2, #0
    movs    r1, #2
    at      0x080132f8
    bl      0x0801604c
1:
    mov     r2, r8
    ldr_lit r0, 0x08013468          @ where the walk stopped: the tiles follow it
    str     r2, [r0, #12]

    @ Tile 3: row 4, the pass counter's low four bits.
    movs    r2, #15
    ands    r2, r7
    ldr_lit r3, 0x08013458          @ row 4
    orrs    r2, r3
    add     r2, r10
    mov     r8, r2
    ldr_lit r0, 0x080133fc          @ the bits halfword
    ldrh    r0, [r0, #0]
    movs    r1, #8
    ands    r1, r0
    cmp     r1, #0
    beq     1f                      @ bit clear: no call
    adds    r0, r2, #0
    movs    r1, #3
    at      0x0801331e
    bl      0x0801604c
1:
    mov     r2, r8
    ldr_lit r0, 0x080133fc          @ the bits halfword (tile 4 tests it next)
    str     r2, [r0, #28]

    @ Tile 4 (either of bits 4 and 5): row 5, the first checksum, in
    @ palette 0.
    ldrh    r2, [r4, #8]
    ldr_lit r3, 0x0801345c          @ row 5
    adds    r2, r2, r3
    ldrh    r0, [r0, #0]
    movs    r1, #48
    ands    r1, r0
    at      0x08013334
    bne     two_bits
    b       end_of_pass             @ neither bit
two_bits:
    adds    r0, r2, #0
    movs    r1, #4
    at      0x0801333c
    bl      0x0801604c

    @ The chain of range and equality tests on the pass record; its four
    @ results are the bytes +12 to +15.
    @ The cursor's zone (+12): 1 on the chain's words (4-44), 2 past them,
    @ 0 on the window's first word, 3 outside the window.
    movs    r1, #0
    ldrsh   r0, [r4, r1]            @ the cursor
    movs    r2, #3
    cmp     r0, #60
    bhi     1f
    movs    r2, #2
    cmp     r0, #44
    bgt     1f
    movs    r2, #0
    cmp     r0, #0
    beq     1f
    movs    r2, #1
1:
    ldr_lit r1, 0x08013460          @ +12
    strb    r2, [r1, #0]
    movs    r5, r2                  @ the zone, for the tests below

    @ The walk's state (+13), on the chain: 1 when the cursor's back link
    @ (the first area, word for word) names the word before it, else 2;
    @ 0 off the chain.
    movs    r3, #0
    cmp     r2, #1
    bne     2f
    adds    r1, r0, #0
    add     r1, r9
    ldr     r1, [r1, #0]            @ the back link
    subs    r1, r1, r4
    adds    r2, r0, #0
    subs    r2, #4                  @ the word before the cursor's
    movs    r3, #2
    subs    r1, r1, r2
    cmp     r1, #0
    bne     2f
    movs    r3, #1
2:
    ldr_lit r1, 0x08013464          @ +13
    strb    r3, [r1, #0]
    mov     r8, r3                  @ the state, for the tests below

    @ The set-up step that linked the cursor's word (+14): 1 for words 1-3,
    @ 2 for 4-6, 3 for 7-8, 4 for 9-11; 0 off the chain.
    movs    r1, #0
    cmp     r5, #1
    bne     1f
    movs    r1, #4
    cmp     r0, #32
    bgt     1f
    movs    r1, #3
    cmp     r0, #24
    bhi     1f
    movs    r1, #2
    cmp     r0, #13
    bge     1f
    movs    r1, #1
1:
    ldr_lit r2, 0x08013464          @ +13
    strb    r1, [r2, #1]
    movs    r6, r1                  @ the step, for the tests below

    @ The cursor and the links followed are kept for the caller; tile 4
    @ (row 5, the first checksum) is made again and stays in r2 through the
    @ tests, to be kept beside the others behind the pool.
    ldr     r2, [r4, #0]            @ the cursor and the links followed
    ldr_lit r1, 0x08013468          @ where the walk stopped
    str     r2, [r1, #0]
    ldrh    r2, [r4, #8]
    ldr_lit r3, 0x0801345c          @ row 5
    adds    r2, r2, r3              @ tile 4

    @ What the pass found (+15), the last of these that holds: 1 the
    @ cursor's word was linked by the set-up's last step; 2 the walk stands
    @ on word 4, where the loop's walk began; 3 on the chain's last word; 4
    @ it has followed the seven links from word 4 to the end; 5 more links
    @ than the chain's eleven; 6 it has left the chain; 7 it stands on the
    @ window's first word; 8 the tiles blink; 9 the pass counter is at its
    @ top; 10 a back link disagrees.
    movs    r3, #0
    cmp     r6, #4
    bne     1f
    movs    r3, #1
1:
    cmp     r0, #16
    bne     1f
    movs    r3, #2
1:
    cmp     r0, #44
    bne     1f
    movs    r3, #3
1:
    movs    r1, #2
    ldrsh   r1, [r4, r1]            @ the links followed
    cmp     r1, #7
    bne     1f
    movs    r3, #4
1:
    cmp     r1, #11
    ble     1f
    movs    r3, #5
1:
    cmp     r5, #2
    bne     1f
    movs    r3, #6
1:
    cmp     r5, #0
    bne     1f
    movs    r3, #7
1:
    mov     r1, r10
    cmp     r1, #0
    beq     1f
    movs    r3, #8
1:
    cmp     r7, #255
    bne     1f
    movs    r3, #9
1:
    ldr_lit r5, 0x08013460          @ +12: the pass record's results (the zone is done with)
    ldr_lit r6, 0x08013414          @ the early-end halfword (the step is done with)
    at      0x080133ee
    b       chain_2
    at      0x080133f0
    .word   0x02022380              @ window
    .word   0x020223c0              @ an area of 16 words
    .word   0x02022400              @ the bits block and the tail bytes (16 words)
    .word   0x02022400              @ the bits halfword
    .word   0x08000000              @ the frame to show
    .word   0x020223b0              @ the text record: window words 12-14
    .word   0x08000000              @ source
    .word   0x02022380              @ destination
    .word   0x00000400              @ byte count
    .word   0x02022402              @ the halfword
    .word   0x08001000              @ source
    .word   0x02022400              @ the set-up's scratch base: the bits block
    .word   0x02022384              @ record word 1
    .word   0x02022388              @ record word 2
    .word   0x0202238c              @ record word 3
    .word   0x02022390              @ record word 4
    .word   0x02022394              @ record word 5
    .word   0x02022398              @ record word 6
    .word   0x0202239c              @ record word 7
    .word   0x020223a0              @ record word 8
    .word   0x020223a4              @ record word 9
    .word   0x020223a8              @ record word 10
    .word   0x020223ac              @ record word 11
    .word   0x00000100              @ row 1 of the tiles
    .word   0x00000200              @ row 2
    .word   0x00000300              @ row 3
    .word   0x00000400              @ row 4
    .word   0x00000500              @ row 5
    .word   0x0202238c              @ the pass record's +12 (the cursor's zone)
    .word   0x0202238d              @ its +13 (the walk's state)
    .word   0x0202240c              @ where the walk stopped, for the caller
    .word   0x02022405              @ a zero byte: the text record's string

    @ The rest of the pass's stores go through the pass word's place (the
    @ word behind the loop's last branch): the bits block starts 4 bytes
    @ after it, the tail bytes 40.
chain_2:
    at      0x08013470
    mov     r1, r8
    cmp     r1, #2
    bne     1f
    movs    r3, #10
1:
    strb    r3, [r5, #3]            @ +15: what the pass found
    ldr_lit r0, 0x080134a8          @ the pass word's place
    str     r3, [r0, #64]           @ the tail's word 6 keeps the event for the tail
    ldr_lit r1, 0x080134a8          @ the pass word's place
    str     r2, [r1, #36]           @ tile 4 beside the others (bits block +32)
    movs    r0, #0
    strh    r0, [r6, #0]            @ the early-end halfword cleared: this pass got this far
    ldr_lit r0, 0x080134a8          @ the pass word's place
    ldrb    r0, [r0, #8]            @ the exit byte (bits block +4)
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

    @ Tail: eight bytes from a counting loop, then two chains of six. Frame
    @ word 0 gathers which chains matched (1 the first, 2 the second); the
    @ result word gets the tail's state (1 counted, +2 the first chain
    @ matched, +4 the second) in its high half and the fresh bytes the second
    @ chain found in its low half.
    at      0x080134ac
    movs    r2, #0
    str     r2, [sp, #0]            @ frame word 0: no chain matched yet
    ldr_lit r6, 0x08013578          @ the tail bytes
    ldr_lit r3, 0x0801357c          @ the result word
    mov     r8, r3                  @ kept over the tail
    movs    r7, #0                  @ no fresh bytes found yet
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

    @ The tail's summary, in the text record's words (free after the loop),
    @ each field through its literal: +0 the links followed, +2 the cursor,
    @ +4 the last pass's event, +8 (at the end) the last pass's palette.
    ldr_lit r0, 0x08013588          @ the pass record
    movs    r1, #2
    ldrsh   r1, [r0, r1]            @ the links followed
    ldr_lit r3, 0x0801358c          @ the summary
    strh    r1, [r3, #0]
    movs    r1, #0
    ldrsh   r1, [r0, r1]            @ the cursor
    ldr_lit r3, 0x08013574          @ the summary's +2
    strh    r1, [r3, #0]
    ldr_lit r0, 0x08013584          @ the tail's word 6
    ldr     r1, [r0, #0]            @ the event
    ldr_lit r3, 0x08013580          @ the window
    adds    r3, #52                 @ window word 13: the summary's +4
    str     r1, [r3, #0]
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
    adds    r1, r6, #7              @ byte 7's place
    movs    r2, #7
    movs    r0, #1
    str     r0, [sp, #0]            @ the first chain matched
mark:
    at      0x08013510
    strb    r2, [r1, #16]
    subs    r1, #1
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

    @ Second chain matched.
    ldr     r0, [sp, #0]
    adds    r1, r0, #2
    str     r1, [sp, #0]
    movs    r7, #6                  @ its six fresh bytes
    movs    r1, #0
    ldr_lit r0, 0x08013578          @ the tail bytes
    adds    r0, #8                  @ the block's first word (bytes 8-11)
    str     r1, [r0, #0]            @ is cleared: the block is taken
after_b:
    ldr     r0, [sp, #0]            @ the chains that matched
    lsls    r2, r0, #1
    adds    r2, #1                  @ the state: 1 + 2 x the chains that matched
    lsls    r2, r2, #16             @ in the high half,
    adds    r0, r2, r7              @ the fresh bytes in the low half
    mov     r1, r8                  @ the result word
    str     r0, [r1, #0]
    mov     r2, r10                 @ the last pass's palette
    ldr_lit r1, 0x08013590          @ the summary's +8
    str     r2, [r1, #0]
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
    .word   0x020223b2              @ the tail's summary +2
    .word   0x02022424              @ the tail bytes (32: 0-23 counted and marked, 24-27 the event)
    .word   0x02022408              @ the result word
    .word   0x02022380              @ the window
    .word   0x0202243c              @ the tail's word 6 (tail bytes 24-27)
    .word   0x02022380              @ the pass record
    .word   0x020223b0              @ the tail's summary: window words 12-14
    .word   0x020223b8              @ the summary's +8

    ends_at 0x08013594
