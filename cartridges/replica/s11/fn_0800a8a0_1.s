@ Fade from white: for each 2 bytes of r3 one colour is read at r1 onward and
@ written at r2 onward. The level (the top five bits, 11-15, of the halfword
@ at 0x02016800) says how much of each channel's distance to white is kept:
@ a channel c becomes 31 - floor((31 - c) * (level + 1) / 32), then one step
@ more while below 31; bit 15 of the colour is kept. So level 31 keeps the
@ colour (one step lighter) and level 0 gives white.
@ r0 and the caller's stack word are not read. The pass counter is a 16-bit
@ value compared signed with r3, so r3 must stay below 0x7fff (every caller's
@ does); r3 of 0 or less makes no pass.

    .include "replica.inc"
    routine fn_0800a8a0_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7, r8 and r9
    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}

@ size, source and destination; the level; the pass counter r12
    mov     r9, r3                  @ size in bytes
    adds    r6, r1, #0              @ source
    adds    r5, r2, #0              @ destination
    ldr_lit r0, 0x0800a93c          @ the level halfword
    ldrh    r0, [r0]
    movs    r3, #0
    mov     r12, r3                 @ bytes done
    at      0x0800a8b6
    cmp     r12, r9
    bge     .Ldone                  @ nothing to do

@ white's channel value, 31, in r4 (from r3, which holds 0); the level in r8
    adds    r3, #31
    adds    r4, r3, #0
    lsrs    r3, r0, #11             @ the level
    mov     r8, r3
    at      0x0800a8c2
.Lpass:

@ one colour, kept in r1 for its bit 15 while r0 is taken apart
    ldrh    r0, [r6]
    adds    r1, r0, #0
    adds    r6, #2
    lsls    r7, r0, #27
    lsrs    r7, r7, #27             @ red
    lsls    r2, r0, #22
    lsrs    r2, r2, #27             @ green
    lsls    r0, r0, #17
    lsrs    r0, r0, #27             @ blue

@ the multiplier, level + 1, into r3 (the bit-15 work below reuses r3)
    mov     r3, r8
    .inst.n 0x1c5b                  @ adds r3, r3, #1 in its three-operand form

@ red, kept as its distance below 31 until the colour is put together:
@ -floor((31 - red) * (level + 1) / 32), one step more while below 31
    subs    r7, r7, r4              @ -(31 - red)
    muls    r7, r3
    adds    r7, r7, r4              @ rounds the distance kept down
    asrs    r7, r7, #5
    cmp     r7, #0
    at      0x0800a8e2
    bge     .Ltop_red
    adds    r7, #1
.Ltop_red:

@ green: 31 - floor((31 - green) * (level + 1) / 32), one step more below 31
    subs    r2, r2, r4
    muls    r2, r3
    adds    r2, r2, r4
    asrs    r2, r2, #5
    adds    r2, r2, r4
    cmp     r2, #31
    at      0x0800a8f2
    bge     .Ltop_green
    adds    r2, #1
.Ltop_green:

@ blue, the same way
    subs    r0, r0, r4
    muls    r0, r3
    adds    r0, r0, r4
    asrs    r0, r0, #5
    adds    r0, r0, r4
    cmp     r0, #31
    at      0x0800a902
    bge     .Ltop_blue
    adds    r0, #1
.Ltop_blue:

@ the new colour: 31 (for red) with the source's bit 15 (0xffff8000 when
@ set; the halfword store keeps bit 15 of it), red's distance, green and blue
    lsls    r3, r1, #16
    asrs    r3, r3, #31
    lsls    r3, r3, #15
    adds    r3, #31
    lsls    r2, r2, #5
    adds    r7, r7, r2
    lsls    r0, r0, #10
    adds    r7, r7, r0
    adds    r7, r7, r3
    strh    r7, [r5]

@ bytes done, as a 16-bit value, against the size
    at      0x0800a91a
    movs    r0, #2
    add     r0, r12
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    mov     r12, r0
    lsls    r0, r0, #16
    asrs    r0, r0, #16
    adds    r5, #2                  @ the next destination halfword
    at      0x0800a92a
    cmp     r0, r9
    blt     .Lpass

@ restore r8, r9 and r4-r7 and return
    at      0x0800a92e
.Ldone:
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    .word   0x02016800              @ the level halfword
    ends_at 0x0800a940
