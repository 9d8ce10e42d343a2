@ Scene runner. Prepares a scene (its setup routines, the DMA code loader
@ through the interworking stub at 0x08018e84), then runs the scene's frame
@ loop: each frame calls the frame routines and the callback behind the
@ call veneer, expands the scene's stream with the routine at 0x0801251c
@ unless the frame flags say no, and on every second frame offers two
@ redraws and looks at the two quit conditions. The loop ends on the
@ fourth frame at the latest, or on the second when the quit byte is set;
@ a closing stretch follows.
@
@ State: r4 the scene record, r5 the frame record, r6 the stream flag, r7
@ the frame number (the setup counts as frames 1 and 2, so the loop's
@ frames are 3 to 6 and its even frames 4 and 6), r8 the word the frame
@ record's +16 takes at the next frame (the second start value, then the target
@ chosen, after frame 5 that frame's number marked with 0x40), r9 the loader
@ count, then the stream passes (the counters word takes one per frame and
@ four per pass); r10 keeps a value across calls (the object stride, the
@ object count, the frame number, the second flag byte, the list's
@ halfword): the callees may change r12, so nothing is kept there. The
@ stack slot [sp] holds the step number (written only, for whoever inspects
@ the stack).
@ The last redraw goes to slot 0 after a quit, to slot 1 at the end of the
@ frames, with the start value plus the target chosen or the list's
@ halfword. The scene result takes the palette word and the frames run.
@ In: nothing. Out: r0 the caller's return address (popped); r1-r3, r12
@ scratch; r4-r10 and sp kept.
@ The guest reaches this routine only through a jump to its first address
@ (the driver goes through a call veneer).
@ Records: this set's scratch at 0x0201ca00 (literal pools below). The
@ frame record: +0 cleared, +4 the frame number, +8 the frames that went
@ on, +12 the object count, +13 the redraw count, +14 and +15 the flag
@ bytes, +16 the target word (its first two bytes then the redraw flags).
@ This routine gives +8 no start value and never writes +13: +8 counts on
@ from, and +13 keeps, whatever the record held before the scene.

    .include "replica.inc"
    routine fn_08012a50_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #4
    at      0x08012a5c
    bl      0x08005ee0              @ scene setup

    @ Clear the scene record and its eight-word table.
    ldr_lit r4, 0x08012c04             @ scene record
    ldr_lit r0, 0x08012c08             @ frame record
    movs    r1, #0
    str     r1, [r4, #0]
    ldr_lit r2, 0x08012c0c             @ the scene's table
    movs    r3, #7
    adds    r5, r0, #0
    str     r1, [r5, #0]
    at      0x08012a70
clear:
    str     r1, [r2, #0]
    adds    r2, #4
    subs    r3, #1
    bge     clear
    movs    r0, #1
    str     r0, [sp, #0]            @ step 1
    ldr_lit r1, 0x08012c10             @ start values
    ldr     r2, [r1, #0]
    str     r2, [r4, #4]
    ldr     r2, [r1, #4]
    str     r2, [r4, #8]
    ldrh    r3, [r1, #8]
    strh    r3, [r4, #12]
    mov     r8, r2
    movs    r0, #2
    str     r0, [sp, #0]            @ step 2
    ldr_lit r0, 0x08012c14             @ wait word
    movs    r1, #0
    str     r1, [r0, #0]
    movs    r2, #1
    adds    r2, #1
    lsls    r2, r2, #2              @ the object stride, 8
    mov     r10, r2                 @ kept across the calls
    at      0x08012a9e
    bl      0x08015e20              @ wait
    bl      0x08015e20              @ wait

    @ Load the scene's code with the DMA loader (ARM, through the stub).
    ldr_lit r1, 0x08012c18             @ loader flags
    ldrb    r2, [r1, #0]
    adds    r2, #1
    strb    r2, [r1, #0]
    mov     r9, r2
    ldr_lit r0, 0x08012c1c             @ the loader's counter
    ldr     r3, [r0, #0]
    at      0x08012ab4
    bl      0x08018e84              @ DMA loader: every native frame ends here
    ldr_lit r0, 0x08012c04             @ scene record, again (nothing of the loader is read)
    movs    r2, #3
    str     r2, [sp, #0]            @ step 3
    ldr     r1, [r0, #0]
    adds    r1, #1
    str     r1, [r0, #0]
    ldr_lit r3, 0x08012c20             @ palette words
    ldrh    r2, [r3, #0]
    movs    r1, #4
    str     r1, [sp, #0]            @ step 4
    strh    r2, [r4, #14]
    ldr_lit r0, 0x08012c24             @ wait word
    movs    r1, #0
    str     r1, [r0, #0]
    ldrh    r2, [r3, #2]
    at      0x08012ad6
    bl      0x08015e20              @ wait
    bl      0x08015e34              @ fade in

    @ Scene objects: two bytes from the start table, the object count.
    ldr_lit r1, 0x08012c28             @ start table
    ldrb    r2, [r1, #0]
    strb    r2, [r4, #18]
    ldrb    r3, [r1, #1]
    strb    r3, [r4, #19]
    lsls    r3, r3, #8
    orrs    r2, r3                  @ the first two as one value
    mov     r3, r10
    adds    r2, r2, r3              @ one object stride on
    ldr_lit r0, 0x08012c2c            @ object count
    ldr     r0, [r0, #0]
    movs    r3, #7
    ands    r0, r3
    strb    r2, [r4, #22]           @ the second object's first byte
    mov     r10, r0                 @ the object count, kept across the call
    ldr_lit r0, 0x08012c30            @ r0 5, r1 0: the objects routine reads
    movs    r1, #0                  @ neither (its count word is its own)
    at      0x08012b00
    bl      0x08015200              @ objects
    ldr_lit r0, 0x08012c34            @ wait word
    movs    r1, #0
    str     r1, [r0, #0]
    movs    r7, #2                  @ the frame number: the setup took two
    ldr_lit r1, 0x08012c38            @ frame record
    adds    r5, r1, #0
    str     r7, [r5, #4]
    mov     r3, r10
    ldr     r2, [r5, #8]            @ the frames that went on (no start value)
    mov     r10, r7
    strb    r3, [r5, #12]           @ the object count, for the redraw limit

    @ The frame loop.
    at      0x08012b1a
frame:
    bl      0x08015d78              @ input
    bl      0x08015e20              @ wait
    bl      0x080161e8              @ scroll
    bl      0x08013db4              @ animate
    adds    r7, #1
    str     r7, [r5, #4]
    ldr_lit r0, 0x08012c3c            @ sprite table
    mov     r1, r9
    at      0x08012b32
    bl      0x08016134              @ sprites
    ldr_lit r0, 0x08012c40            @ counters
    ldr     r1, [r0, #0]
    adds    r1, #1                  @ one for the frame
    mov     r2, r9
    lsls    r2, r2, #2              @ and four for each pass (r9: the loader
    adds    r1, r1, r2              @ count until the stream is first expanded)
    str     r1, [r0, #0]
    mov     r3, r8
    str     r3, [r5, #16]
    ldr_lit r0, 0x08012c44            @ the first display list
    at      0x08012b4a
    bl      0x080154ac              @ display list
    ldr_lit r1, 0x08012c48            @ frame flags
    ldrb    r6, [r1, #0]            @ the stream flag (kept across the calls)
    strb    r6, [r5, #14]
    ldrb    r3, [r1, #1]
    strb    r3, [r5, #15]
    mov     r10, r3                 @ kept across the calls
    ldr_lit r0, 0x08012c4c            @ the second display list
    at      0x08012b5c
    bl      0x080154ac              @ display list
    bl      0x08013e74              @ effects
    ldr_lit r1, 0x08012c50            @ the veneer's target word
    ldr     r2, [r1, #0]
    mov     r3, r10                 @ the second flag byte
    movs    r1, #0
    cmp     r3, #0
    bne     keep_target             @ a set byte keeps the word's target
    ldr_lit r2, 0x08012c54            @ the default target
keep_target:
    mov     r8, r2
    at      0x08012b74
    bl      0x08005ef8              @ callback through the veneer bx r0: r1-r3 (0, the
                                    @ target, the flag byte) reach the called code
                                    @ unchanged; the bx lr it calls here reads none
    cmp     r6, #0
    bne     no_stream

    @ Expand the scene's stream unless the frame flags say no.
    ldr_lit r0, 0x08012c58            @ stream offset
    ldr_lit r1, 0x08012c5c            @ stream seed
    ldr_lit r2, 0x08012c60            @ stream passes
    mov     r9, r2
    at      0x08012b84
    bl      0x0801251c              @ expander
no_stream:
    ldr_lit r0, 0x08012c44            @ the first display list, again
    movs    r1, #6
    ldrsh   r1, [r0, r1]            @ its fourth halfword
    lsls    r0, r7, #31
    bne     odd_frame               @ odd frames skip the checks

    @ Even frames: two optional redraws, then the quit checks.
    ldr_lit r0, 0x08012c64            @ redraw flags
    ldrb    r2, [r0, #0]
    mov     r10, r1
    strb    r2, [r5, #16]
    cmp     r2, #0
    beq     no_redraw1
    ldr_lit r3, 0x08012c68            @ redraw limit
    ldr     r3, [r3, #0]
    ldrb    r0, [r5, #13]           @ the redraw count (never written here),
    adds    r0, #1                  @ plus one
    cmp     r0, r3
    bls     redraw1
    ldr_lit r0, 0x08012c6c            @ the reset count
    ldr     r0, [r0, #0]
redraw1:
    ldr_lit r1, 0x08012c70            @ second redraw flag, quit byte
    ldrb    r1, [r1, #0]
    at      0x08012bb2
    bl      0x0801604c              @ redraw
no_redraw1:
    ldr_lit r0, 0x08012c70            @ second redraw flag
    ldr_lit r1, 0x08012c74            @ redraw limit (its low halfword reads as movs r0, r2)
    ldrb    r2, [r0, #0]
    strb    r2, [r5, #17]
    cmp     r2, #0
    beq     no_redraw2
    ldr_lit r3, 0x08012c74            @ redraw limit
    ldrb    r0, [r5, #12]
    adds    r3, r3, r1              @ twice the limit
    lsls    r2, r0, #1              @ against twice the count
    cmp     r2, r3
    bls     redraw2
    movs    r0, #0                  @ over the limit: the redraw count
    adds    r0, #2                  @ starts again at 2 (3 below)
redraw2:
    ldrb    r1, [r4, #18]           @ the first object byte
    adds    r0, #1                  @ the count, plus one
    at      0x08012bd6
    bl      0x0801604c              @ redraw
no_redraw2:
    ldr_lit r0, 0x08012c70            @ the quit byte lies next to the flag
    ldrb    r0, [r0, #1]
    mov     r2, r8                  @ after a quit the last redraw adds the chosen target
    movs    r1, #0                  @ into slot 0
    cmp     r0, r1
    bne     closing                 @ quit byte set
    movs    r1, #1                  @ at the end of the frames, into slot 1,
    mov     r2, r10                 @ the first display list's fourth halfword
    lsls    r0, r7, #30             @ frame 6 (4 is a multiple of four)
    bne     closing                 @ the fourth frame
odd_frame:                          @ the frames that go on: counted, and after
    ldr     r2, [r5, #8]            @ frame 5 the next record word is its number,
    adds    r2, #1                  @ marked
    str     r2, [r5, #8]
    movs    r3, #0x40
    movs    r0, #0x40               @ the mark
    orrs    r0, r7
    cmp     r7, #4
    ble     frame
    mov     r8, r0                  @ after frame 5
    b       frame
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201ca00              @ scene record
    .word   0x0201ca40              @ frame record
    .word   0x0201ca80              @ the scene's table
    .word   0x0201caa0              @ start values
    .word   0x0201cac0              @ wait word
    .word   0x0201cac4              @ loader flags
    .word   0x0201cac8              @ the loader's counter
    .word   0x0201cacc              @ palette words
    .word   0x0201cac0              @ wait word
    .word   0x0201cad0              @ start table
    .word   0x0201cad8              @ object count
    .word   0x00000005              @ r0 at the objects call (not read there)
    .word   0x0201cac0              @ wait word
    .word   0x0201ca40              @ frame record
    .word   0x0201cae0              @ sprite table
    .word   0x0201cb00              @ counters
    .word   0x0201cb10              @ the first display list
    .word   0x0201cb20              @ frame flags
    .word   0x0201cb30              @ the second display list
    .word   0x0201cb40              @ the veneer's target word
    .word   0x0201cb44              @ the default target
    .word   0x00000010              @ stream offset
    .word   0x00000003              @ stream seed
    .word   0x00000002              @ stream passes
    .word   0x0201cb48              @ redraw flags
    .word   0x0201cb4c              @ redraw limit
    .word   0x0201cb50              @ the reset count
    .word   0x0201cb58              @ second redraw flag, quit byte
    .word   0x00000010              @ redraw limit (its low halfword reads as movs r0, r2)

    @ Closing: a last redraw, the scene's end values, a last wait.
    at      0x08012c78
closing:
    ldr     r0, [r4, #4]
    adds    r0, r0, r2              @ the start value plus the quit target or the halfword
    at      0x08012c7c
    bl      0x0801604c              @ redraw
    movs    r1, #5
    str     r1, [sp, #0]            @ step 5
    ldr_lit r0, 0x08012cb8             @ end values
    ldr     r2, [r0, #0]
    str     r2, [r4, #24]
    ldr_lit r1, 0x08012cbc             @ wait word
    movs    r3, #0
    ldr_lit r2, 0x08012cc0             @ scene result
    str     r3, [r1, #0]            @ cleared for the last wait
    movs    r3, #6
    str     r3, [sp, #0]            @ step 6
    ldrh    r3, [r4, #14]
    strh    r3, [r2, #4]            @ the palette word
    ldr_lit r1, 0x08012cc4             @ scene result
    movs    r3, #0
    movs    r0, #0
    str     r7, [r1, #0]            @ the frames run
    at      0x08012ca2
    bl      0x08015e20              @ wait
    add     sp, #4
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201caa0              @ end values
    .word   0x0201cac0              @ wait word
    .word   0x0201cb60              @ scene result
    .word   0x0201cb60              @ scene result
    ends_at 0x08012cc8
