@ Selects an entry of a table of 12-byte entries by a position (a word's low
@ three bits as a signed value, less a limit word once it reaches it); the
@ table's address is read from its address word. Copies the entry's three
@ words into the row block of fn_080164d0_1 and has it process row 0. Then,
@ when a flag word is clear, copies a first word into a third; and marks the
@ first or the second word depending on the flag.

    .include "replica.inc"
    routine fn_08009f84_1
    .balign 4                       @ the section is word aligned (literal loads)
    push    {lr}

@ the position: three bits of a word, less the limit once it reaches it
    ldr_lit r0, 0x08009fdc          @ the position word
    ldr     r0, [r0, #0]
    lsls    r0, r0, #29
    asrs    r0, r0, #29
    ldr_lit r1, 0x08009fe0          @ the limit word
    ldr     r1, [r1, #0]
    cmp     r0, r1
    at      0x08009f94
    blt     .Lpos
    subs    r0, r0, r1
    at      0x08009f98
.Lpos:

@ three words of the entry (12 bytes) into the row block
    ldr_lit r2, 0x08009fe4          @ the row block
    ldr_lit r3, 0x08009fe8          @ the table's address word
    ldr     r3, [r3, #0]            @ the table
    lsls    r1, r0, #1
    adds    r1, r1, r0
    lsls    r1, r1, #2
    adds    r3, r3, r1
    ldr     r1, [r3, #0]
    str     r1, [r2, #0]
    ldr     r1, [r3, #4]
    str     r1, [r2, #4]
    ldr     r1, [r3, #8]
    str     r1, [r2, #8]
    at      0x08009fb2
    movs    r0, #0                  @ row 0
    bl      0x080164d0

@ the flag word: when clear, the first word is copied into the third
    ldr_lit r1, 0x08009fec          @ the flag word
    ldr     r1, [r1, #0]
    cmp     r1, #0
    at      0x08009fbe
    bne     .Lflag
    ldr_lit r0, 0x08009ff0          @ the first word
    ldr_lit r2, 0x08009ff4          @ the second word
    ldr     r0, [r0, #0]
    ldr_lit r3, 0x08009ff8          @ the third word
    ldr     r2, [r2, #0]            @ the second word, for the mark
    str     r0, [r3, #0]
    at      0x08009fcc
.Lflag:

@ the flag word again: when it is clear the first word gets the second word's
@ bits under 0x5a; otherwise the second word gets the flag word's bits under
@ 0xa5, plus 11
    movs    r3, #0xa5
    cmp     r1, #0
    at      0x08009fd0
    bne     .Lsecond
    ldr_lit r0, 0x08009ff0          @ the first word
    movs    r1, #0x5a
    ands    r1, r2
    b       .Lmark
    .hword  0x0000                  @ alignment
    at      0x08009fdc
    .word   0x02014e00              @ the position word
    .word   0x02014e04              @ the limit word
    .word   0x02014d80              @ the row block of fn_080164d0_1
    .word   0x02014e18              @ the table's address word (the table at 0x02014e40)
    .word   0x02014e08              @ the flag word
    .word   0x02014e0c              @ the first word
    .word   0x02014e10              @ the second word
    .word   0x02014e14              @ the third word
    at      0x08009ffc
.Lsecond:
    ldr_lit r0, 0x0800a008          @ the second word
    ands    r1, r3
    adds    r1, #11
    at      0x0800a002
.Lmark:
    str     r1, [r0, #0]
    pop     {r0}
    bx      r0
    .word   0x02014e10              @ the second word
    ends_at 0x0800a00c
