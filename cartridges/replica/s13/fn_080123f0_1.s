@ Halfword-stream expander: the halfword counterpart of the routine at
@ 0x0801251c, keeping its state in the high registers.
@
@ In: r0 source offset, r1 checksum seed, r2 pass count (low bits only: the
@ source is this set's scratch at 0x0201c200 + (r0 & 0x3e), the output
@ starts 0x100 bytes above it, 1-3 passes). Each pass reads four control
@ halfwords, one per block, and runs the blocks whose bit is clear:
@   block 1, bit 0: copy control & 7 halfwords from the source (even);
@   block 2, bit 1: copy control & 7 halfwords (0, 1, 4 or 5) from 1-8
@                   halfwords back in the output;
@   block 3, bit 2: add (control >> 14) ascending values to the output;
@   block 4, bit 3: copy (control >> 14) halfwords from the source, doubled.
@ Every pass reads the stream from the source start again.
@ State: r4 source, r5 output, r6 control, r7 passes, r8 source start,
@ r9 buffer base, r10 checksum (sum of the halfwords moved), r12 scratch.
@ Out: r0-r3, r12 scratch; r4-r10 kept.

    .include "replica.inc"
    routine fn_080123f0_1
    .p2align 2                      @ literal loads need a word-aligned section

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}

    @ The buffer base is built from immediates: no literal is in reach yet.
    movs    r3, #0xe1
    lsls    r3, r3, #9
    movs    r4, #2
    lsls    r4, r4, #24
    adds    r4, r4, r3              @ 0x0201c200
    mov     r9, r4
    movs    r3, #0x3e
    ands    r3, r0
    adds    r4, r4, r3              @ source
    mov     r8, r4
    adds    r5, r4, #0
    adds    r5, #0x80
    adds    r5, #0x80               @ output
    movs    r7, #3
    ands    r7, r2                  @ passes
    mov     r10, r1                 @ checksum seed

    at      0x0801241a
pass:                               @ block 1: copy from the source
    ldrh    r6, [r4, #0]
    adds    r4, #2
    mov     r12, r6
    movs    r3, #1
    ands    r3, r6
    cmp     r3, #0
    bne     block2
    ldr_lit r0, 0x08012518          @ buffer base
    adds    r2, r6, #0
    movs    r3, #7
    ands    r2, r3                  @ length: 0, 2, 4 or 6 (bit 0 is clear)
    mov     r3, r10
    adds    r3, r3, r2
    mov     r10, r3                 @ the checksum counts the length too
    cmp     r0, r9                  @ (the base is the literal's)
    mov     r12, r2
    cmp     r2, #0
    beq     block2
    mov     r12, r5
    lsls    r1, r2, #1
    adds    r1, r1, r4              @ r1: end of the source run
    at      0x08012444
copy_source:
    ldrh    r3, [r4, #0]
    adds    r4, #2
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r10
    adds    r0, r0, r3
    mov     r10, r0
    subs    r2, #1
    bne     copy_source

    at      0x08012456
block2:                             @ block 2: copy from earlier output
    ldrh    r6, [r4, #0]
    adds    r4, #2
    lsls    r1, r6, #16             @ the distance byte at the top
    movs    r3, #2
    ands    r3, r6
    cmp     r3, #0
    bne     block3
    adds    r2, r6, #0
    ldr_lit r0, 0x08012518          @ buffer base
    movs    r3, #7
    ands    r2, r3                  @ length: 0, 1, 4 or 5 (bit 1 is clear)
    lsrs    r1, r1, #24
    movs    r3, #7
    ands    r1, r3
    adds    r1, #1
    lsls    r1, r1, #1              @ 1-8 halfwords back
    subs    r1, r5, r1
    mov     r12, r1
    adds    r3, r2, #0              @ the length, tested
    cmp     r3, #0
    beq     block3
    mov     r1, r12
    movs    r3, #0
    mov     r12, r5
    at      0x08012486
copy_back:
    ldrh    r3, [r1, #0]
    adds    r1, #2
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r10
    adds    r0, r0, r3
    mov     r10, r0
    subs    r2, #1
    bne     copy_back

    at      0x08012498
block3:                             @ block 3: add ascending values
    ldrh    r6, [r4, #0]
    adds    r4, #2
    lsls    r1, r6, #16             @ the first value at the top
    movs    r3, #4
    ands    r3, r6
    cmp     r3, #0
    bne     block4
    lsrs    r2, r6, #14             @ length
    ldr_lit r0, 0x08012518          @ buffer base
    movs    r3, #3
    cmp     r2, #3                  @ (at most three values)
    lsrs    r1, r1, #24             @ first value
    mov     r3, r10
    adds    r3, r3, r1
    adds    r2, #0                  @ (length still in the flags)
    beq     block4
    mov     r10, r3
    movs    r0, #0
    movs    r3, #0
    at      0x080124be
ascend:
    ldrh    r3, [r5, #0]
    adds    r3, r3, r1
    strh    r3, [r5, #0]
    adds    r5, #2
    adds    r1, #1
    subs    r2, #1
    bne     ascend

    at      0x080124cc
block4:                             @ block 4: copy from the source again
    ldrh    r6, [r4, #0]
    adds    r4, #2
    movs    r3, #8
    ands    r3, r6
    bne     next_pass
    lsrs    r2, r6, #14             @ length
    movs    r3, #0
    movs    r1, #1
    cmp     r2, #0
    beq     next_pass
    mov     r3, r10
    subs    r1, r4, r5
    movs    r0, #0
    add     r3, r9
    mov     r12, r5
    at      0x080124ea
copy_more:
    ldrh    r3, [r4, #0]
    adds    r4, #2
    lsls    r3, r3, #1              @ doubled (the low 16 bits kept)
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r10
    adds    r0, r0, r3
    mov     r10, r0
    add     r0, r9
    subs    r2, #1
    bne     copy_more

    at      0x08012500
next_pass:                          @ r7 passes left; leave when none
    subs    r7, #1
    ble     done
    mov     r4, r8                  @ back to the source start (flags kept)
    bgt     pass

    at      0x08012508
done:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0

    at      0x08012516
    .hword  0x46c0                  @ alignment, never translated (mov r8, r8)
    .word   0x0201c200              @ buffer base
    ends_at 0x0801251c
