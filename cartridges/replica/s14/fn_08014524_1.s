@ Once a frame: when the pool's switch word is 0, stores the group of five
@ values after it (three of a sequence going down from a start by a step, a zero step
@ taken as 1, then two pool values less their offsets); otherwise converts two colour
@ blocks with 0x0800a8a0 (r1 source, r2 destination, r3 size, r0 3 and the
@ word 32 from r5 in the stack word before each call) and clears the switch
@ word, so that the next call stores again. Out: r4-r6 kept.

    .include "replica.inc"
    routine fn_08014524_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    sub     sp, #4
    ldr_lit r4, 0x08014558          @ the switch word, the group after it
    ldr     r0, [r4, #0]
    cmp     r0, #0
    bne     convert

    @ The group: a start and its step.
    ldr_lit r1, 0x0801455c          @ the start
    ldr_lit r3, 0x08014560          @ the step
    cmp     r3, #0
    bne     1f
    adds    r3, #1                  @ a zero step counts as 1
1:
    str     r1, [r4, #4]
    subs    r1, r1, r3
    str     r1, [r4, #8]
    subs    r1, r1, r3
    str     r1, [r4, #12]

    @ Two values less their offsets.
    ldr_lit r1, 0x08014564          @ value 4
    ldr_lit r2, 0x08014568          @ its offset
    subs    r1, r1, r2
    str     r1, [r4, #16]
    ldr_lit r1, 0x0801456c          @ value 5
    ldr_lit r2, 0x08014570          @ its offset
    subs    r1, r1, r2
    str     r1, [r4, #20]
    at      0x08014554
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014558
    .word   0x02022880              @ switch word (the group follows it)
    .word   0x00000010              @ start
    .word   0x00000000              @ step
    .word   0x00000100              @ value 4
    .word   0x00000020              @ its offset
    .word   0x00000200              @ value 5
    .word   0xfffffff0              @ its offset
convert:

    @ The first block: 512 bytes to the pool's destination.
    adds    r6, r4, #0              @ the switch word, kept across the calls
    movs    r5, #32
    str     r5, [sp, #0]
    ldr_lit r1, 0x080145ac          @ the first block
    ldr_lit r2, 0x080145b4          @ its destination
    movs    r3, #128
    lsls    r3, r3, #2              @ 512 bytes
    movs    r0, #3
    at      0x08014584
    bl      0x0800a8a0

    @ The second block from its 33rd byte on, 224 bytes from the switch word on.
    str     r5, [sp, #0]
    ldr_lit r1, 0x080145b0          @ the second block
    adds    r2, r4, #0              @ the switch word
    movs    r3, #7
    lsls    r3, r3, #3
    movs    r0, #3
    adds    r1, #32
    lsls    r3, r3, #2              @ 224 bytes
    at      0x08014598
    bl      0x0800a8a0

    @ Both converted: clear the switch word.
    movs    r0, #0
    adds    r1, r6, #0
    str     r0, [r1, #0]
done:
    add     sp, #4
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x080145a8
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080145ac
    .word   0x02021740              @ first block
    .word   0x02021780              @ second block
    .word   0x02022980              @ destination of the first block

    ends_at 0x080145b8
