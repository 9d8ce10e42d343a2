@ Uploads a plane: when the halfword counter (through the first pool word) is
@ 0, three request groups are written (source, destination and control words
@ at 0, 4 and 8 of the request words, each group read back at 8; group 2
@ takes as its control word the one read back from group 1, group 3 the bits
@ of the control word that group 2's read-back still has set);
@ otherwise three blocks are converted with 0x0800a8a0 (r1 source, r2 a
@ destination in the shared conversion buffer, r3 = 512, 128, 48, r0 = 3 and 32 in the
@ stack word) and the counter is decremented. Nothing is returned: the values
@ left in r0 at the end of each path are replaced by the return address that
@ pop {r0} takes (the counts leave those last instructions with no reader).
@ Out: r4-r6 kept.

    .include "replica.inc"
    routine fn_08013db4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    sub     sp, #4
    ldr_lit r6, 0x08013df8          @ the counter
    movs    r1, #0
    ldrsh   r0, [r6, r1]
    cmp     r0, #0
    bne     convert

    @ Three request groups (sources through r2). Each group after the first
    @ re-issues the control word as the request words read it back.
    ldr_lit r4, 0x08013dfc          @ the request words
    ldr_lit r2, 0x08013e00          @ group 1 source
    str     r2, [r4, #0]
    ldr_lit r1, 0x08013e04          @ group 1 destination
    str     r1, [r4, #4]
    ldr_lit r3, 0x08013e18          @ the control word
    str     r3, [r4, #8]
    ldr     r5, [r4, #8]            @ read back
    ldr_lit r2, 0x08013e08          @ group 2 source
    str     r2, [r4, #0]
    ldr_lit r1, 0x08013e0c          @ group 2 destination
    str     r1, [r4, #4]
    str     r5, [r4, #8]
    ldr     r5, [r4, #8]            @ read back
    adds    r2, r5, #0
    ands    r2, r3                  @ the control's bits that read back set
    subs    r0, r3, r2              @ the control less them (no reader)
    mov     r3, sp
    adds    r1, #1
    subs    r3, #3
    ldr_lit r0, 0x08013e10          @ group 3 source
    str     r0, [r4, #0]
    ldr_lit r1, 0x08013e14          @ group 3 destination
    str     r1, [r4, #4]
    str     r2, [r4, #8]
    ldr     r5, [r4, #8]
    at      0x08013df6
    b       done
    at      0x08013df8
    .word   0x02022000              @ counter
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
    ldr_lit r1, 0x08013e64          @ block 1 source
    ldr_lit r4, 0x08013e70          @ the conversion buffer
    adds    r2, r4, #0
    movs    r3, #32
    lsls    r3, r3, #4
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x08013e68          @ block 2 source
    adds    r2, r4, #0              @ over the first block's result
    movs    r0, #128
    adds    r3, r0, #0
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x08013e6c          @ block 3 source
    adds    r2, r4, #0              @ over the second block's result
    movs    r0, #48
    adds    r3, r0, #0
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldrh    r0, [r6, #0]
    subs    r0, #1
    strh    r0, [r6, #0]

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r0, r4
    cmp     r0, #177
    movs    r3, #51                 @ overwritten by the return
done:
    add     sp, #4
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x08013e62
    bx      r0
    at      0x08013e64
    .word   0x08000000              @ block 1 source
    .word   0x08000200              @ block 2 source
    .word   0x08000400              @ block 3 source
    .word   0x02021de0              @ the conversion buffer

    ends_at 0x08013e74
