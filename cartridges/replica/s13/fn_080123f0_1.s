@ Halfword-stream expander: the halfword counterpart of the routine at
@ 0x0801251c, keeping its state in the high registers.
@
@ In: r0 source offset, r1 checksum seed, r2 pass count (low bits only: the
@ source is this set's scratch at 0x0201c200 + (r0 & 0x3e), the output
@ starts 0x100 bytes above it, 1-3 passes). Each pass reads one control
@ halfword per block from the source and runs the block when its bit is
@ clear; every block that writes first moves the mark (r10) to where its
@ run begins:
@   block 1, bit 0: the checksum doubles and takes one; copy (control & 6)
@                   halfwords from the source (its pointer kept within the
@                   buffer's first 256 bytes); a run counts 16 more;
@   block 2, bit 1: the checksum doubles; repeat (control & 5) + 1
@                   halfwords from the mark (kept inside the buffer), unless
@                   nothing was written since the mark; a repeat counts 2;
@   block 3, bit 2: add ascending values to the next (control & 3) + 1
@                   output halfwords (none when control & 3 is 0), the first
@                   the control plus the output's offset in the buffer plus
@                   0x20; a run passes over the source halfword after its
@                   control (reserved);
@   block 4, bits 0-3 all clear: copy 2 x (3 - passes left) halfwords from
@                   the source, doubled; the checksum quadruples and loses
@                   one first.
@ The checksum also takes every halfword copied (block 4: the halfword and
@ its double). Every pass reads the stream from the source start again.
@ State: r4 source, r5 output, r6 control, r7 passes, r8 source start,
@ r10 the mark, r12 the checksum.
@ Out: r12 the checksum; r0-r3 scratch; r4-r10 kept.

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
    movs    r3, #0x3e
    ands    r3, r0
    adds    r4, r4, r3              @ the source
    mov     r8, r4                  @ where every pass starts
    adds    r5, r4, #0
    adds    r5, #0x80
    adds    r5, #0x80               @ the output, 0x100 bytes on
    mov     r10, r5                 @ the mark: no run written yet
    movs    r7, #3
    ands    r7, r2                  @ passes
    mov     r12, r1                 @ the checksum starts at the seed

    at      0x0801241a
pass:                               @ block 1: a run from the source
    ldrh    r6, [r4, #0]
    adds    r4, #2
    movs    r1, #0xfe
    adds    r2, r6, #0              @ the control, for the length
    lsls    r3, r6, #31             @ bit 0
    cmp     r3, #0
    bne     block2
    ldr_lit r0, 0x08012518          @ the buffer
    ands    r4, r1
    adds    r4, r4, r0              @ the run stays inside the buffer's first 256 bytes
    movs    r3, #6
    ands    r2, r3                  @ length: 0, 2, 4 or 6
    mov     r3, r12
    lsls    r3, r3, #1
    adds    r3, #1
    mov     r12, r3                 @ the checksum doubles, plus one
    cmp     r2, #0
    beq     block2
    mov     r10, r5                 @ the mark: this run
    movs    r3, #0x10
    add     r12, r3                 @ a run counts 16 more
    at      0x08012444
copy_source:
    ldrh    r3, [r4, #0]
    adds    r4, #2
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r12
    adds    r0, r0, r3
    mov     r12, r0
    subs    r2, #1
    bne     copy_source

    at      0x08012456
block2:                             @ block 2: repeat from the mark
    ldrh    r6, [r4, #0]
    adds    r4, #2
    movs    r3, #2
    ands    r3, r6
    adds    r2, r6, #0              @ the control, for the length
    cmp     r3, #0
    bne     block3
    movs    r3, #5
    ldr_lit r0, 0x08012518          @ the buffer
    ands    r2, r3
    adds    r2, #1                  @ length: 1, 2, 5 or 6 (bit 1 is clear)
    mov     r1, r10
    movs    r3, #0xff
    lsls    r3, r3, #1
    ands    r1, r3
    adds    r1, r1, r0              @ the mark, inside the buffer
    mov     r3, r12
    lsls    r3, r3, #1
    mov     r12, r3                 @ the checksum doubles
    cmp     r5, r10
    beq     block3                  @ nothing written since the mark
    mov     r3, r12
    adds    r3, #2
    mov     r12, r3                 @ a repeat counts two more
    at      0x08012486
copy_back:
    ldrh    r3, [r1, #0]
    adds    r1, #2
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r12
    adds    r0, r0, r3
    mov     r12, r0
    subs    r2, #1
    bne     copy_back

    at      0x08012498
block3:                             @ block 3: add ascending values
    ldrh    r6, [r4, #0]
    adds    r4, #2
    movs    r3, #4
    ands    r3, r6
    adds    r2, r6, #0              @ the control, for the length
    cmp     r3, #0
    bne     block4
    movs    r3, #3
    ldr_lit r0, 0x08012518          @ the buffer
    ands    r2, r3                  @ length: the control's bits 0-1
    adds    r1, r6, #0
    subs    r3, r5, r0
    adds    r1, r1, r3              @ the first value: the control plus the output's offset,
    adds    r1, #0x20               @ plus 0x20
    cmp     r2, #0
    beq     block4
    mov     r10, r5                 @ the mark: this run
    adds    r2, #1                  @ a run writes one more
    adds    r4, #2                  @ and passes over the reserved halfword after its control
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
block4:                             @ block 4: more of the source, doubled
    ldrh    r6, [r4, #0]
    adds    r4, #2
    lsls    r3, r6, #28             @ bits 0-3
    cmp     r3, #0
    bne     next_pass
    movs    r2, #3
    subs    r2, r2, r7
    lsls    r2, r2, #1              @ length: 2 x (3 - passes left)
    cmp     r2, #0
    beq     next_pass
    mov     r10, r5                 @ the mark: this run
    mov     r3, r12
    lsls    r3, r3, #2
    subs    r3, #1
    mov     r12, r3                 @ the checksum quadruples, less one
    at      0x080124ea
copy_more:
    ldrh    r3, [r4, #0]
    adds    r4, #2
    add     r12, r3                 @ the checksum takes the halfword
    lsls    r3, r3, #1              @ doubled (the low 16 bits kept)
    strh    r3, [r5, #0]
    adds    r5, #2
    mov     r0, r12
    adds    r0, r0, r3
    mov     r12, r0                 @ and the doubled one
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
