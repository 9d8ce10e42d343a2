@ Two nested counted loops: 48 rows (r1 against r8 = 48, signed) of 120
@ passes (r5 counting down from r7 = 120) over this routine's window (r9,
@ copied into r4 per row). Two running values, r3 = 1 and r6 = -3 at the
@ start: each row adds the window's address less 7 to r6, makes r3 twice
@ the window's halfword 6 less r3 and stores r3 at the address in the pool's
@ second word; each pass loads the window's first byte: 0 takes the short
@ path; otherwise bit 0 and bit 1 choose one of three longer paths, each
@ stepping the values its own way (the two through the third word's code
@ store r6 at the address in the pool's third word); every pass ends by
@ exchanging r3 and r6. Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_08014104_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    movs    r0, #48
    mov     r8, r0                  @ 48 rows
    movs    r7, #120                @ 120 passes a row
    ldr_lit r0, 0x08014160          @ the window
    mov     r9, r0
    movs    r1, #0                  @ row 0
    adds    r3, r1, #0
    adds    r3, #1                  @ r3 = 1
    adds    r6, r1, #0
    subs    r6, #3                  @ r6 = -3
row:
    at      0x08014120
    mov     r4, r9
    cmp     r7, #0
    at      0x08014124
    beq     next_row
    adds    r5, r7, #0
    ldr_lit r0, 0x08014164          @ the second word's address
    add     r6, r9
    ldrh    r2, [r4, #12]
    subs    r3, r2, r3
    lsls    r3, r3, #1
    subs    r6, #7
    str     r3, [r0, #0]
pass:
    at      0x08014136
    ldrb    r0, [r4, #0]
    cmp     r0, #0
    beq     tail                    @ the short path
    subs    r3, #3
    subs    r6, r6, r3
    adds    r3, #5
    lsls    r6, r6, #1
    movs    r2, #1
    ands    r2, r0
    beq     third                   @ bit 0 clear
    movs    r2, #2
    ands    r2, r0
    bne     last                    @ bits 0 and 1 set
    lsls    r3, r3, #1
    adds    r3, #1
third:
    ldr_lit r2, 0x08014168          @ the third word's address
    str     r6, [r2, #0]
    cmp     r3, #145
    subs    r6, #7
    at      0x0801415c
    b       tail
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014160
    .word   0x02022080              @ the window
    .word   0x02022090              @ the second word
    .word   0x02022094              @ the third word
last:
    adds    r3, r6, #0
tail:
    at      0x0801416e
    adds    r2, r3, #0              @ exchange r3 and r6
    adds    r3, r6, #0
    adds    r6, r2, #0
    subs    r5, #1
    at      0x08014176
    bne     pass
next_row:
    adds    r1, #1
    cmp     r1, r8
    at      0x0801417c
    blt     row
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014188
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x0801418c
