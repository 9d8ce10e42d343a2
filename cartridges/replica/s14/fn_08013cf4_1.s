@ Uploads a plane: when the halfword counter (through the first pool word) is
@ 0, three request groups are written (source, destination and control words
@ at 0, 4 and 8 of the request words, each group read back at 8; groups 2
@ and 3 take as their control word the one read back from the group before);
@ otherwise three blocks are converted with 0x0800a8a0 (r1 source, r2 a
@ destination in the shared conversion buffer, r3 = 512, 48, 512, r0 = 3 and 32 in the
@ stack word) and the counter is decremented. Nothing is returned: the values
@ left in r0 at the end of each path are replaced by the return address that
@ pop {r0} takes (the counts leave those last instructions with no reader).
@ Out: r4-r7 kept.

    .include "replica.inc"
    routine fn_08013cf4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #4
    ldr_lit r7, 0x08013d34          @ the counter
    movs    r1, #0
    ldrsh   r0, [r7, r1]
    cmp     r0, #0
    bne     convert

    @ Three request groups. Each group after the first re-issues the control
    @ word as the request words read it back.
    ldr_lit r4, 0x08013d38          @ the request words
    ldr_lit r0, 0x08013d3c          @ group 1 source
    str     r0, [r4, #0]
    ldr_lit r1, 0x08013d40          @ group 1 destination
    str     r1, [r4, #4]
    ldr_lit r3, 0x08013d54          @ the control word
    str     r3, [r4, #8]
    ldr     r2, [r4, #8]            @ read back
    ldr_lit r0, 0x08013d44          @ group 2 source
    str     r0, [r4, #0]
    ldr_lit r1, 0x08013d48          @ group 2 destination
    str     r1, [r4, #4]
    str     r2, [r4, #8]
    ldr     r0, [r4, #8]            @ read back
    cmp     r3, #177                @ (no conditional follows)
    adds    r2, r0, #0
    subs    r0, r3, r2              @ the control less its read-back (no reader)
    ldr_lit r0, 0x08013d4c          @ group 3 source
    str     r0, [r4, #0]
    ldr_lit r1, 0x08013d50          @ group 3 destination
    str     r1, [r4, #4]
    str     r2, [r4, #8]
    ldr     r0, [r4, #8]
    at      0x08013d30
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013d34
    .word   0x02021ff0              @ counter
    .word   0x02022800              @ the request words
    .word   0x08000000              @ group 1 source
    .word   0x02021de0              @ group 1 destination
    .word   0x08000100              @ group 2 source
    .word   0x02021e20              @ group 2 destination
    .word   0x08000200              @ group 3 source
    .word   0x02021e60              @ group 3 destination
    .word   0x84000040              @ control word
convert:

    @ Convert the blocks.
    movs    r5, #32
    ldr_lit r1, 0x08013da0          @ block 1 source
    ldr_lit r4, 0x08013dac          @ the conversion buffer
    adds    r6, r4, #0              @ kept for the third block
    adds    r2, r4, #0
    movs    r3, #32
    lsls    r3, r3, #4
    movs    r0, #3
    str     r5, [sp, #0]
    at      0x08013d6a
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x08013da4          @ block 2 source
    ldr_lit r2, 0x08013db0          @ destination
    movs    r3, #48
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x08013da8          @ block 3 source
    adds    r2, r6, #0              @ over the first block's result
    movs    r3, #32
    lsls    r3, r3, #4
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldrh    r0, [r7, #0]
    subs    r0, #1
    strh    r0, [r7, #0]

    @ How far the counter went down (not returned: the return pops r0).
    adds    r1, r0, #0
    subs    r0, r6, r1
done:
    add     sp, #4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08013d9c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013da0
    .word   0x08000000              @ block 1 source
    .word   0x08000200              @ block 2 source
    .word   0x08000400              @ block 3 source
    .word   0x02021de0              @ the conversion buffer
    .word   0x02021df0              @ block 2 destination

    ends_at 0x08013db4
