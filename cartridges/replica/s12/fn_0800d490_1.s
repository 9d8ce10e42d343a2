@ A leaf: reads the word at the address its pool gives 128 times, in a loop
@ of eight instructions, and counts one for every pass and one more for every
@ non-zero read; returns the count doubled in r0. Uses no stack, stores
@ nothing and changes only r0-r3.

    .include "replica.inc"
    routine fn_0800d490_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d490
    movs r1, #127
    at      0x0800d492
    ldr_lit r3, 0x0800d4ac
    at      0x0800d494
    movs r0, #0

    @ loop: 128 passes, r1 = 127 down to 0
    at      0x0800d496
    ldr r2, [r3, #0]
    at      0x0800d498
    cmp r2, #0
    at      0x0800d49a
    beq 0x0800d49e
    at      0x0800d49c
    adds r0, #1
    at      0x0800d49e
    subs r1, #1
    at      0x0800d4a0
    adds r0, #1
    at      0x0800d4a2
    cmp r1, #0
    at      0x0800d4a4
    bge 0x0800d496
    at      0x0800d4a6
    lsls r0, r0, #1
    at      0x0800d4a8
    bx lr
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d4ac
    .word   0x02019000

    ends_at 0x0800d4b0
