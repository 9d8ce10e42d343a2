@ Prepares and runs one pass of the set-14 routine at 0x0801533c for the
@ record in r0. Its four frame words are the first four of the callee's five
@ stack words (the fifth, the palette key, is the saved r4): sp+0 gets the
@ first argument worked out below, sp+4 keeps the record, sp+8 the r1
@ argument, and sp+12 is the attribute word the callee ORs its palette index
@ into, so the callee never rewrites a saved register. It derives the arguments
@ from its literal words (the constants behind its span) and the record's low
@ byte, notes the intermediate values in the block at 0x0200c700 in set 9's
@ scratch area, calls 0x0801533c with r0-r3 and then notes in the block
@ that the pass has run (2: set up and called). A record whose low byte is
@ at most 0x10 skips the first part.
@ Returns with pop {r4, r5}; pop {r0}; bx r0; r4, r5 and sp kept.

    .include "replica.inc"
    .include "s09/literal.inc"
    routine fn_0800418c_1

    push    {r4, r5, lr}
    sub     sp, #16
    adds    r4, r0, #0              @ r4: the record
    ldr_lit r5, 0x080041a4          @ r5: the block
    str     r4, [sp, #4]
    str     r1, [sp, #8]
    lsls    r0, r4, #24
    lsrs    r0, r0, #24             @ the record's low byte
    cmp     r0, #0x10
    bgt     0x080041a8
    b       0x080041c0              @ a small low byte: straight to the arguments

    at      0x080041a2
    .hword  0x46c0                  @ alignment, never executed
    .word   0x0200c700              @ the block

    @ a large low byte: bias the record, note it and seven times the
    @ first constant, replace the r1 word by -0x20
    at      0x080041a8
    ldr_lit r0, 0x08004204
    adds    r4, r4, r0
    str     r4, [r5, #0]
    ldr_lit r1, 0x08004208
    lsls    r2, r1, #3
    subs    r2, r2, r1
    str     r2, [r5, #4]
    movs    r3, #0x20
    negs    r3, r3
    str     r3, [sp, #8]
    adds    r0, r4, #3
    strb    r0, [r5, #8]

    @ the arguments: r1 from the record kept at sp+4, r2 from its low bits
    at      0x080041c0
    ldr     r0, [sp, #4]
    ldr_lit r1, 0x0800420c
    adds    r0, r0, r1
    movs    r1, #0x7f
    ands    r1, r0
    cmp     r1, #0x40
    bgt     0x080041d8
    movs    r2, #1
    adds    r2, r1, r2
    adds    r2, #4
    movs    r3, #0
    b       0x080041de
    movs    r2, #3
    subs    r2, r1, r2
    movs    r3, #1
    at      0x080041de
    str     r2, [sp, #0]
    ldr_lit r0, 0x08004210
    ldr_lit r1, 0x08004214
    adds    r1, #0x11
    cmp     r1, r0
    ldr_lit r2, 0x08004218
    adds    r3, #9
    lsls    r3, r3, #2
    adds    r0, r0, r3
    movs    r3, #2
    at      0x080041f2
    bl      0x0801533c
    movs    r1, #1
    adds    r1, #1
    str     r1, [r5, #12]           @ 2: the pass has run
    add     sp, #16
    pop     {r4, r5}
    pop     {r0}
    bx      r0

    at      0x08004204
    .word   0x00000100
    .word   0x00000013
    .word   0x00001000
    .word   0x0200c740
    .word   0x00000005
    .word   0x00000020

    ends_at 0x0800421c
