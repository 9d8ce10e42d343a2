@ Byte-stream expander. Reads control bytes from a source buffer and builds
@ an output buffer from them, for a bounded number of passes.
@
@ In: r0 source offset, r1 checksum seed, r2 pass count (only their low bits
@ are used: the source is this set's scratch at 0x0201c400 + (r0 & 0x3f),
@ the output starts 0x100 bytes above it, and 1-3 passes run). Each pass
@ reads one control byte and runs the four blocks whose bit is clear:
@   bit 0 clear: copy a literal run of control & 7 bytes (even);
@   bit 1 clear: copy control & 7 bytes (0, 1, 4 or 5) from 2-16 bytes
@                back in the output (the distance byte counts pairs);
@   bit 2 clear: write control & 3 ascending bytes;
@   bit 3 clear: write the source byte at hand once per pass still to run
@                (this one included), taking as many source bytes.
@ Block 2 shifts its tag byte into the checksum as the new low byte.
@ Each block that runs leaves a resume mark in r12 (block 2 and 3 after
@ their header bytes, block 4 before its bytes); the next pass reads on from
@ the last mark left (the first from the source start). Block 3, when it
@ writes, also moves the output mark in r8, from which block 1 counts the
@ output written.
@ Out: r1 the checksum of the bytes taken (low byte plus output length):
@ the routine's one result. 0x080130bc keeps it (and seeds its second call
@ with it); the other callers leave it. r0 holds the return address the exit
@ branches through, r2, r3 and r12 are scratch; r4-r8 kept.
@ The routine has no literal pool: the buffer address is built from
@ immediates.

    .include "replica.inc"
    routine fn_0801251c_1

    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}

    @ r4 source, r5 output, r8 output mark, r12 resume mark, r7 passes.
    movs    r4, #2
    lsls    r4, r4, #24
    movs    r3, #0x71
    lsls    r3, r3, #10
    adds    r4, r4, r3              @ 0x0201c400
    movs    r3, #0x3f
    ands    r3, r0
    adds    r4, r4, r3
    adds    r5, r4, #0
    adds    r5, #0x80
    adds    r5, #0x80
    movs    r7, #3
    ands    r7, r2
    mov     r8, r5
    mov     r12, r4

    at      0x08012540
pass:                               @ block 1: literal run
    ldrb    r6, [r4, #0]            @ control byte
    adds    r4, #1
    movs    r3, #1
    ands    r3, r6
    bne     block2
    adds    r2, r6, #0              @ the control byte, for the length
    ldrb    r3, [r4, #0]            @ the run's tag byte
    adds    r4, #1
    adds    r1, r1, r3
    movs    r3, #0xff
    ands    r1, r3
    mov     r3, r8
    subs    r3, r5, r3              @ output written since the mark
    adds    r1, r1, r3
    ldrb    r0, [r4, #0]            @ the run's first byte, for the checksum
    movs    r3, #7
    ands    r2, r3                  @ run length: 0, 2, 4 or 6 (bit 0 is clear)
    beq     block2
    adds    r1, r1, r0
    at      0x08012566
copy_run:
    ldrb    r3, [r4, #0]
    adds    r4, #1
    strb    r3, [r5, #0]
    adds    r5, #1
    adds    r1, r1, r3
    subs    r2, #1
    bne     copy_run

    at      0x08012574
block2:                             @ block 2: copy from earlier output
    adds    r2, r6, #0              @ the control byte, for the length
    movs    r3, #2
    ands    r3, r6
    bne     block3
    movs    r3, #7
    ands    r2, r3                  @ length: 0, 1, 4 or 5 (bit 1 is clear)
    ldrb    r0, [r4, #0]            @ distance byte
    adds    r4, #1
    movs    r3, #7
    ands    r0, r3
    adds    r0, #1
    lsls    r0, r0, #1              @ 2-16 bytes back
    subs    r0, r5, r0
    ldrb    r3, [r4, #0]            @ the copy's tag byte
    adds    r4, #1
    lsls    r1, r1, #8              @ the tag shifted in as the low byte
    adds    r1, r1, r3
    cmp     r2, #0
    beq     block3
    mov     r12, r4                 @ resume after the header bytes
    at      0x0801259c
copy_back:
    ldrb    r3, [r0, #0]
    adds    r0, #1
    strb    r3, [r5, #0]
    adds    r5, #1
    adds    r1, r1, r3
    subs    r2, #1
    bne     copy_back

    at      0x080125aa
block3:                             @ block 3: ascending bytes
    adds    r2, r6, #0              @ the control byte, for the length
    movs    r3, #4
    ands    r3, r6
    bne     block4
    ldrb    r0, [r4, #0]            @ first value
    adds    r4, #1
    ldrb    r3, [r4, #0]            @ the next byte, looked at but not taken
    adds    r1, r1, r3              @ (it counts in the checksum)
    mov     r12, r4                 @ resume at that byte
    movs    r3, #3
    ands    r2, r3                  @ length: the control's bits 0-1
    beq     block4
    mov     r8, r5                  @ the output mark: start of the run
    at      0x080125c4
ascend:
    strb    r0, [r5, #0]
    adds    r5, #1
    adds    r0, #1
    subs    r2, #1
    bne     ascend

    at      0x080125ce
block4:                             @ block 4: one byte of the last source
    adds    r2, r7, #0              @ the passes still to run, this one too
    movs    r3, #8
    ands    r3, r6
    bne     next_pass
    ldrb    r3, [r4, #0]
    cmp     r2, #0
    beq     next_pass
    mov     r12, r4                 @ resume at the bytes written here
    at      0x080125de
last_byte:
    strb    r3, [r5, #0]
    adds    r5, #1
    ldrb    r0, [r4, #0]
    adds    r4, #1
    adds    r1, r1, r0
    subs    r2, #1
    bne     last_byte

    at      0x080125ec
next_pass:                          @ r7 passes left; leave when none
    subs    r7, #1
    ble     done
    mov     r4, r12                 @ read on from the mark (flags kept)
    bgt     pass

    at      0x080125f4
done:
    pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r0}
    bx      r0

    at      0x080125fe
    .hword  0x46c0                  @ never translated (mov r8, r8)
    ends_at 0x08012600
