@ Clears the save area with the BIOS (CpuSet through 0x08018a58: source the
@ zero stack word, destination and count-and-mode from the pool), then two
@ passes that each write a four-word header with STMIA into the header area;
@ two values made from r0-r2 go into the header area's last two words (and
@ the number of passes, 2, into its word 12) before the clear, and after the
@ passes the save area gets its directory of words and halfwords read from the
@ pass headers (and the first header value), the entry count and a mark.
@ Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_080147d0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #4

    @ Two header values from the arguments: r6 is r2 (r0 when r2 is 197),
    @ times 16 when r0 is 71, less 5; r7 is r1 (r0 when r2 is 145) plus 11.
    @ They go into the header area's words 14 and 15 before the clear.
    @ (Word 12 gets the number of passes.)
    adds    r6, r0, #0
    adds    r7, r1, #0
    cmp     r2, #197
    beq     1f
    adds    r6, r2, #0
1:
    cmp     r0, #71
    bne     1f
    lsls    r6, r6, #4
1:
    cmp     r2, #145
    bne     1f
    adds    r7, r0, #0
1:
    adds    r7, #2
    subs    r6, #4
    adds    r7, #6
    subs    r6, #1
    adds    r7, #3
    ldr_lit r3, 0x08014894          @ the header area
    str     r6, [r3, #56]
    str     r7, [r3, #60]
    movs    r0, #2
    str     r0, [r3, #48]           @ and the number of passes in word 12
    movs    r0, #0
    str     r0, [sp, #0]            @ the fill word
    ldr_lit r4, 0x080148a8          @ the save area
    ldr_lit r2, 0x080148ac          @ fill, 32-bit units
    mov     r0, sp
    adds    r1, r4, #0
    at      0x08014810
    bl      0x08018a58              @ CpuSet
    at      0x08014814
    mov     r8, r4
    ldr_lit r5, 0x08014894          @ the header area
    movs    r3, #0                  @ pass
pass:
    movs    r0, #1
    adds    r1, r3, #0
    ldr_lit r2, 0x08014898          @ a header word
    stmia   r5!, {r0, r1}
    mov     r0, r8
    stmia   r5!, {r0, r2}
    adds    r3, #1
    cmp     r3, #1
    ble     pass

    @ The save area's directory after the clear. Words: 32 the header
    @ word, 40 pass 0's number, 64 and 96 the passes' header words with
    @ their low three bytes moved up, 72 the first header value (word 14
    @ of the header area, as stored before the clear), 76 and 92 the
    @ passes' area words (the save area's own address), 88 the entry count
    @ (5) in its high byte. Halfwords: 0 the entry count, 4 pass 1's
    @ number, 6 and 10 the high halves of pass 0's number and pass 1's
    @ first word, 12 a mark (pass 1's first halfword when pass 0's first
    @ word reads 1, else 0), 14 pass 0's last halfword. (The pass headers are read signed where
    @ a number is wanted.)
    ldr_lit r0, 0x08014898          @ the header word
    ldr_lit r1, 0x0801489c          @ pass 1's header
    ldr_lit r2, 0x080148a0          @ pass 0's header
    movs    r3, #4
    ldrsh   r6, [r1, r3]            @ pass 1's number
    ldrsh   r7, [r2, r3]            @ pass 0's number
    movs    r3, #6
    ldrsh   r5, [r2, r3]            @ pass 0's number, high half (signed)
    str     r0, [r4, #32]
    str     r7, [r4, #40]
    ldr_lit r1, 0x080148a4          @ pass 1's header, again
    ldr     r3, [r1, #12]           @ pass 1's header word, its low
    lsls    r3, r3, #8              @ three bytes moved up
    str     r3, [r4, #64]
    ldr     r3, [r2, #56]           @ the header area's word 14 (pass 0's
    str     r3, [r4, #72]           @ header starts the area)
    ldr     r3, [r2, #8]            @ pass 0's area word
    str     r3, [r4, #76]
    movs    r3, #5                  @ (the fifth entry: the entry count in the
    lsls    r3, r3, #24             @ high byte)
    str     r3, [r4, #88]
    strh    r5, [r4, #6]
    adds    r3, r1, #0
    ldr     r5, [r3, #8]            @ pass 1's area word
    str     r5, [r4, #92]
    adds    r5, r2, #0
    ldr     r5, [r5, #12]           @ pass 0's header word, its low
    lsls    r5, r5, #8              @ three bytes moved up
    str     r5, [r4, #96]
    ldr     r5, [r2, #0]            @ pass 0's first word
    movs    r3, #5
    strh    r3, [r4, #0]            @ five entries
    strh    r6, [r4, #4]
    ldrh    r0, [r1, #2]            @ pass 1's first word, high half
    strh    r0, [r4, #10]
    ldrh    r0, [r1, #0]            @ pass 1's first halfword
    adds    r3, r0, #0
    cmp     r5, #1
    beq     1f
    movs    r3, #0
1:
    strh    r3, [r4, #12]           @ the mark
    ldrh    r0, [r2, #14]           @ pass 0's last halfword
    strh    r0, [r4, #14]
    cmp     r7, #0
    add     sp, #4
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014890
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014894
    .word   0x02022ec0              @ header area (two passes of four words; words 14 and 15)
    .word   0x48445200              @ a header word
    .word   0x02022ed0              @ pass 1's header
    .word   0x02022ec0              @ pass 0's header
    .word   0x02022ed0              @ pass 1's header
    .word   0x02022e40              @ save area (0x02022e40-0x02022eff, with the header
                                    @ area: this routine's alone)
    .word   0x05000008              @ fill, 32-bit units: 8 words

    ends_at 0x080148b0
