@ Three passes (r0 = 0, 1, 2) of a 16-pass column loop (r8 = 0, 2, ..., 30)
@ over this routine's window (r9 the window, r10 the totals, 80 bytes after
@ it). Each pass picks one pool word (three compare/NE pairs) and keeps it in
@ the first stack word, the next pass number in the second. Each column
@ updates its 16-byte record at the window + 2 x column (the records overlap:
@ each reads what the one before it left): the level (r5, carried across
@ columns and passes), the tag pass x 16 | column, a count of passes of value
@ 0, four bytes from the pass value less the middle pass's value, the tag
@ masked and a count of masked tags above 3; the totals take the record's
@ first and last words, the masked tag doubled (total 1, which the column's
@ end sets to pass x 16) and the level a byte up (total 2). Three skips (GE,
@ LE, LE) and a two-way split on the pass value (whose first arm jumps over
@ the pool) step the level; r2 keeps the column step, 2, across the split.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08013e74_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    ldr_lit r0, 0x08013f60          @ the window
    mov     r9, r0
    ldr_lit r0, 0x08013f64          @ the second base
    mov     r10, r0

    ldr_lit r1, 0x08013f6c          @ the value of pass 1: the middle one
    cmp     r1, #153
    adds    r7, r1, #0              @ r7 = the middle value
    movs    r5, #27                 @ the running level starts at 27
    cmp     r7, #153
    movs    r0, #0                  @ pass 0
pass:
    at      0x08013e94
    cmp     r0, #0
    bne     1f
    ldr_lit r1, 0x08013f68          @ the value of pass 0
1:
    cmp     r0, #1
    bne     1f
    ldr_lit r1, 0x08013f6c          @ the value of pass 1
1:
    cmp     r0, #2
    bne     1f
    ldr_lit r1, 0x08013f70          @ the value of pass 2
1:
    str     r1, [sp, #0]            @ the pass value
    adds    r1, r0, #0
    adds    r1, #1
    str     r1, [sp, #4]            @ the next pass
    movs    r1, #0
    mov     r8, r1                  @ column 0
    adds    r6, r0, #0
    lsls    r6, r6, #4              @ r6 = pass x 16, the tag's high nibble
column:
    at      0x08013eb6
    ldr     r3, [sp, #0]            @ the pass value
    mov     r4, r9
    add     r4, r8
    add     r4, r8                  @ twice the column: this column's 16-byte record
    mov     r0, r8
    mov     r2, r10                 @ the totals

    @ Word 0 takes the level, after the totals take what was there (the
    @ record two columns back wrote it as its word 1).
    ldr     r1, [r4, #0]
    str     r1, [r2, #0]            @ total 0
    str     r5, [r4, #0]
    adds    r1, r0, #0
    orrs    r1, r6                  @ the tag: pass x 16 | column
    strh    r1, [r4, #4]

    @ Halfword 6 counts the passes of value 0 here.
    ldrh    r1, [r4, #6]
    cmp     r3, #1
    bge     1f
    adds    r1, #1
1:
    strh    r1, [r4, #6]

    @ Bytes 8-11: the pass value less the middle one, doubled, masked, and
    @ above 7 doubled plus 3.
    subs    r1, r3, r7
    strb    r1, [r4, #8]
    lsls    r1, r1, #1
    strb    r1, [r4, #9]
    movs    r0, #175
    ands    r1, r0
    strb    r1, [r4, #10]
    ldrb    r1, [r4, #8]
    cmp     r1, #7
    ble     1f
    lsls    r1, r1, #1
    adds    r1, #3
1:
    strb    r1, [r4, #11]

    @ Halfword 12: the tag masked; halfword 14 counts masked tags above 3.
    ldrh    r1, [r4, #4]
    movs    r0, #123
    ands    r1, r0
    strh    r1, [r4, #12]
    ldrh    r0, [r4, #14]
    cmp     r1, #3
    ble     1f
    adds    r0, #1
1:
    strh    r0, [r4, #14]

    @ The totals: the record's first and last words as they stand now, the
    @ masked tag doubled and the level a byte up.
    lsls    r1, r1, #1
    str     r1, [r2, #4]            @ total 1: the masked tag doubled
    lsls    r1, r5, #8
    str     r1, [r2, #8]            @ total 2: the level a byte up
    ldr     r1, [r4, #12]
    str     r1, [r2, #12]           @ total 3: the masked tag and its count
    adds    r0, r1, #0
    strh    r0, [r2, #2]            @ total 0's high half: the masked tag
    ldr     r0, [r2, #0]
    adds    r1, r0, #0
    strb    r1, [r2, #8]            @ total 2's low byte: the old word's

    @ The level: the pass value and the bytes folded in.
    ldrb    r0, [r4, #11]
    orrs    r0, r3
    str     r0, [r2, #0]
    adds    r5, r0, #0              @ the new level
    cmp     r5, #0
    str     r5, [r4, #16]           @ the level seeds the record 8 columns on
    ldr     r0, [r4, #16]
    adds    r1, r0, #0
    strb    r1, [r4, #16]
    strb    r3, [r4, #17]
    strb    r6, [r4, #18]
    strb    r7, [r4, #19]
    ldrh    r1, [r4, #16]
    strh    r1, [r2, #6]
    ldrh    r0, [r4, #18]
    strh    r0, [r2, #10]
    str     r5, [r2, #0]

    @ Column 0's word 0 and the record's last word 8 columns on take the
    @ level and the pass value; the next pass reads them back.
    mov     r1, r9
    str     r5, [r1, #0]
    movs    r0, #3
    adds    r0, #1                  @ 4: total 1's offset
    cmp     r0, #4
    adds    r1, r4, #0
    str     r3, [r1, #20]
    add     r0, r10                 @ total 1
    movs    r2, #2                  @ the column step, kept across the split
    cmp     r2, #2
    str     r6, [r0, #0]
    str     r3, [r4, #0]
    cmp     r3, #0
    at      0x08013f56
    bne     second_arm

    @ Pass value 0: the level steps on by the middle value times two.
    adds    r0, r7, #0
    lsls    r1, r0, #1
    at      0x08013f5c
    b       joined
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013f60
    .word   0x02022010              @ the window
    .word   0x02022060              @ the second base
    .word   0x00000010              @ value of pass 0
    .word   0x00000000              @ value of pass 1 (read twice)
    .word   0x00000030              @ value of pass 2
second_arm:

    @ Other pass values: the level takes the pass value less the middle one.
    movs    r0, #175
    subs    r0, r3, r7
    adds    r1, r0, #0
joined:
    at      0x08013f7a
    add     r1, r8                  @ plus the column
    ldrh    r0, [r4, #8]
    adds    r0, r1, #0
    subs    r5, #6
    subs    r5, r5, r0              @ the level less it
    adds    r5, #1
    subs    r5, #3
    mov     r0, r8
    adds    r0, #2
    add     r8, r2                  @ the next column
    cmp     r0, #31
    at      0x08013f90
    ble     column
    ldr     r0, [sp, #4]            @ the next pass
    cmp     r0, #2
    at      0x08013f96
    bgt     out
    b       pass
out:
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08013fa8
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08013fac
