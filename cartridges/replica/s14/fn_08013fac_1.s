@ The third member of the family, with an argument: r0 (kept in r6) picks,
@ when it is 45, the other first word of the second request group and the
@ other source of the second conversion. With the halfword counter (through
@ the first pool word) at 0: five request groups, two on the first base and
@ three on the second (both the request words); groups 2 to 4 take as their
@ control word the one read back from the group before, group 5 has its
@ own. Otherwise five
@ conversions with 0x0800a8a0 (r3 = 384, 80, 48, 256, 256; r0 = 3 and 32 in
@ the stack word), the second one from one of two call sites, and the counter
@ decremented through the last pool word. Nothing is returned: the values
@ left in r0 at the end of each path are replaced by the return address that
@ pop {r0} takes (the counts leave those last instructions with no reader).
@ Out: r4-r6 kept.

    .include "replica.inc"
    routine fn_08013fac_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    sub     sp, #4
    adds    r6, r0, #0              @ r6 = the argument
    ldr_lit r4, 0x08013fd4          @ the counter
    movs    r1, #0
    ldrsh   r0, [r4, r1]
    cmp     r0, #0
    bne     convert

    @ Five request groups: two on the first base.
    ldr_lit r4, 0x08013fd8          @ first base
    ldr_lit r0, 0x08013fdc          @ group 1 source
    str     r0, [r4, #0]
    ldr_lit r0, 0x08013fe0          @ group 1 destination
    str     r0, [r4, #4]
    ldr_lit r3, 0x08013fe4          @ control word
    str     r3, [r4, #8]
    ldr     r3, [r4, #8]            @ read back: the next group's control word
    cmp     r6, #45
    bne     other_source
    ldr_lit r0, 0x08013fe8          @ group 2 source (argument 45)
    at      0x08013fd2
    b       second
    at      0x08013fd4
    .word   0x02022070              @ counter
    .word   0x02022800              @ first base: the request words
    .word   0x08000000              @ group 1 source
    .word   0x02021de0              @ group 1 destination
    .word   0x84000040              @ control word
    .word   0x08000100              @ group 2 source (argument 45)
other_source:
    ldr_lit r0, 0x08014030          @ group 2 source (other arguments)
second:
    str     r0, [r4, #0]
    ldr_lit r0, 0x08014034          @ group 2 destination
    str     r0, [r4, #4]
    str     r3, [r4, #8]
    ldr     r3, [r4, #8]            @ read back: the next group's control word

    @ Three on the second base.
    ldr_lit r4, 0x08014038          @ second base
    ldr_lit r0, 0x0801403c          @ group 3 source
    str     r0, [r4, #0]
    ldr_lit r0, 0x08014040          @ group 3 destination
    str     r0, [r4, #4]
    str     r3, [r4, #8]
    ldr     r3, [r4, #8]            @ read back: the next group's control word
    ldr_lit r0, 0x08014044          @ group 4 source
    str     r0, [r4, #0]
    ldr_lit r0, 0x08014048          @ group 4 destination
    str     r0, [r4, #4]
    str     r3, [r4, #8]
    ldr     r0, [r4, #8]
    ldr_lit r0, 0x0801404c          @ group 5 source
    str     r0, [r4, #0]
    ldr_lit r0, 0x08014050          @ group 5 destination
    str     r0, [r4, #4]
    ldr_lit r3, 0x08014054          @ control word of group 5
    str     r3, [r4, #8]
    ldr     r0, [r4, #8]

    @ The last control word read back (not returned: the return pops r0).
    adds    r1, r0, #0
    mov     r3, sp
    movs    r0, #79
    subs    r3, #4
    movs    r0, #27
    adds    r0, r1, #0
    at      0x0801402c
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014030
    .word   0x08000180              @ group 2 source (other arguments)
    .word   0x02021e20              @ group 2 destination
    .word   0x02022800              @ second base: the request words
    .word   0x08000200              @ group 3 source
    .word   0x02021e60              @ group 3 destination
    .word   0x08000280              @ group 4 source
    .word   0x02021ea0              @ group 4 destination
    .word   0x08000300              @ group 5 source
    .word   0x02021ee0              @ group 5 destination
    .word   0x84000020              @ control word of group 5
convert:

    @ Five conversions.
    movs    r5, #32
    ldr_lit r1, 0x08014084          @ block 1 source
    ldr_lit r4, 0x08014088          @ the conversion buffer
    adds    r2, r4, #0
    movs    r3, #192
    lsls    r3, r3, #1              @ 384
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    cmp     r6, #45
    bne     other_block

    ldr_lit r1, 0x0801408c          @ block 2 source (argument 45)
    adds    r2, r4, #0              @ over the first block's result
    movs    r3, #167
    subs    r0, r3, #7
    asrs    r3, r0, #1              @ 80 bytes (167 less 7, halved)
    movs    r0, #3
    str     r5, [sp, #0]
    at      0x0801407e
    bl      0x0800a8a0              @ convert
    at      0x08014082
    b       third
    at      0x08014084
    .word   0x08000000              @ block 1 source
    .word   0x02021de0              @ the conversion buffer
    .word   0x08000300              @ block 2 source (argument 45)
other_block:
    ldr_lit r1, 0x080140e8          @ block 2 source (other arguments)

    adds    r2, r4, #0              @ over the first block's result
    movs    r3, #12
    subs    r0, r3, #7
    lsls    r3, r0, #4              @ 80 bytes: five (12 less 7) 16-byte rows
    movs    r0, #3
    str     r5, [sp, #0]
    at      0x0801409e
    bl      0x0800a8a0              @ convert
third:
    ldr_lit r1, 0x080140ec          @ block 3 source
    ldr_lit r2, 0x080140f0          @ block 3 destination
    movs    r3, #48
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x080140f4          @ block 4 source
    ldr_lit r2, 0x080140f8          @ block 4 destination
    adds    r3, r5, #0
    lsls    r3, r3, #3              @ 256: eight times the stack word's 32
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r1, 0x080140fc          @ block 5 source
    adds    r2, r4, #0              @ over the first block's result
    movs    r0, #128
    adds    r3, r0, #0
    lsls    r3, r3, #1
    movs    r0, #3
    str     r5, [sp, #0]
    bl      0x0800a8a0              @ convert
    ldr_lit r0, 0x08014100          @ the counter
    ldrh    r1, [r0, #0]
    subs    r1, #1
    strh    r1, [r0, #0]

    @ Work on free registers and the frame that leaves the results alone.
    movs    r3, #19
    adds    r0, r3, #0              @ overwritten by the return
done:
    add     sp, #4
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x080140e4
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080140e8
    .word   0x08000380              @ block 2 source (other arguments)
    .word   0x08000400              @ block 3 source
    .word   0x02021de8              @ block 3 destination
    .word   0x08000500              @ block 4 source
    .word   0x02021df0              @ block 4 destination
    .word   0x08000600              @ block 5 source
    .word   0x02022070              @ counter

    ends_at 0x08014104
