@ Fade towards white: for each 2 bytes of r3 one 15-bit colour is read at r1
@ onward and written at r2 onward, each of its three channels moved by
@ (31 - channel) * level / 32 (rounded up) towards 31, and one step more
@ while below 31.
@ The level is the top five bits (11-15) of the halfword at 0x02016800. The
@ destination lies in the 1 KiB window around 0x02016802: only r2's low ten
@ bits are used (as a signed offset). r0 and the caller's stack word are not
@ read. The pass counter is a 16-bit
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

@ size and source; the level; the pass counter r12
    mov     r9, r3                  @ size in bytes
    adds    r6, r1, #0              @ source
    movs    r3, #0
    ldr_lit r0, 0x0800a93c          @ the level halfword
    adds    r7, r0, #0              @ its address, for the window
    ldrh    r0, [r7]                @ the level
    mov     r12, r3                 @ bytes done
    at      0x0800a8b6
    cmp     r12, r9
    bge     .Ldone                  @ nothing to do

@ the level (the halfword's top five bits) in r4, the destination in r5, the
@ destination window in r8
    lsrs    r4, r0, #11
    adds    r5, r2, #0              @ destination
    adds    r7, #2                  @ above the level
    mov     r8, r7
    at      0x0800a8c2
.Lpass:

@ one colour: its channels
    ldrh    r1, [r6]
    adds    r6, #2
    lsls    r7, r1, #27
    lsrs    r7, r7, #27             @ red
    lsls    r2, r1, #22
    lsrs    r2, r2, #27             @ green
    lsls    r0, r1, #17
    lsrs    r0, r0, #27             @ blue
    movs    r1, #31

@ red: (31 - red) * level / 32, rounded up, closer to 31, one step more
@ below 31
    subs    r3, r1, r7
    muls    r3, r4
    adds    r3, r3, r1
    asrs    r3, r3, #5
    adds    r7, r7, r3
    adds    r3, r7, #0
    cmp     r3, #31
    at      0x0800a8e2
    bge     .Ltop_red
    adds    r7, #1
.Ltop_red:

@ green: (31 - green) * level / 32, rounded up, closer to 31, one step
@ more below 31
    subs    r3, r1, r2
    muls    r3, r4
    adds    r3, r3, r1
    asrs    r3, r3, #5
    adds    r2, r2, r3
    cmp     r2, #31
    at      0x0800a8f2
    bge     .Ltop_green
    adds    r2, #1
.Ltop_green:

@ blue: (31 - blue) * level / 32, rounded up, closer to 31, one step more
@ below 31
    subs    r3, r1, r0
    muls    r3, r4
    adds    r3, r3, r1
    asrs    r3, r3, #5
    adds    r0, r0, r3
    cmp     r0, #31
    at      0x0800a902
    bge     .Ltop_blue
    adds    r0, #1
.Ltop_blue:

@ the new colour into the destination window
    lsls    r2, r2, #5
    adds    r7, r7, r2
    lsls    r0, r0, #10
    adds    r7, r7, r0
    lsls    r3, r5, #22
    asrs    r3, r3, #22             @ ten bits of the destination, signed
    add     r3, r8
    strh    r7, [r3]
    adds    r5, #2
    adds    r3, r7, #2

@ bytes done, as a 16-bit value, against the size
    at      0x0800a91a
    mov     r0, r12
    adds    r0, #2
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    mov     r12, r0
    lsls    r0, r0, #16
    asrs    r0, r0, #16
    lsls    r3, r3, #2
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
