@ Four rectangle edits through fn_08008914_1, the scheme of fn_08008780_1 with
@ r5 as the row offset: r0 chooses the row of halfword pairs, r1 = 0 means
@ "nothing to do".

    .include "replica.inc"
    routine fn_08008838_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8; five words of outgoing arguments
    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}
    sub     sp, #0x14
    movs    r5, #7                  @ row numbers: three bits
    at      0x08008842
    cmp     r1, #0
    beq     .Ldone                  @ nothing to do
    ands    r5, r0                  @ the row
    lsls    r5, r5, #4              @ its offset: 16 bytes a row

@ fold the values at hand into the check value
    mov     r12, r4
    mov     r4, r12
    mov     r12, r4
    mov     r4, r12
    mov     r12, r4
    mov     r4, r12
    mov     r12, r4
    mov     r4, r12
    mov     r12, r4
    movs    r4, #11
    movs    r4, #48
    movs    r4, #85
    movs    r4, #122
    lsls    r4, r4, #1

@ the table of source positions
    ldr_lit r7, 0x08008910

@ call 1: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 2 x 2
    adds    r0, r7, r5              @ this row of the table
    ldrh    r1, [r0, #2]            @ source column
    ldrh    r2, [r0, #4]            @ source row
    adds    r4, r1, #0
    adds    r4, r4, r2
    lsls    r4, r4, #2              @ (column + row) * 4, kept for call 2
    asrs    r3, r4, #6              @ destination column: from column and row
    str     r3, [sp, #0]
    asrs    r3, r2, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #1                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #1                  @ column and row offsets
    str     r3, [sp, #12]
    str     r3, [sp, #16]
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #2                  @ width
    movs    r3, #2                  @ height
    at      0x0800888e
    bl      0x08008914

@ call 2: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 3 x 3
    adds    r0, r7, r5              @ this row of the table
    ldrh    r1, [r0, #6]            @ source column
    ldrh    r2, [r0, #8]            @ source row
    adds    r4, r4, r1
    asrs    r3, r4, #3              @ destination column: call 1's value and this column
    str     r3, [sp, #0]
    asrs    r3, r2, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #2                  @ column and row offsets
    str     r3, [sp, #12]
    str     r3, [sp, #16]
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #3                  @ width
    movs    r3, #3                  @ height
    at      0x080088b4
    bl      0x08008914

@ call 3: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 1 x 4
    adds    r0, r7, r5              @ this row of the table
    ldrh    r1, [r0, #10]           @ source column
    ldrh    r2, [r0, #12]           @ source row
    adds    r4, r2, #0              @ this source row, kept for call 4
    asrs    r3, r1, #3              @ destination column
    str     r3, [sp, #0]
    asrs    r3, r2, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #1                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #3                  @ column and row offsets
    str     r3, [sp, #12]
    str     r3, [sp, #16]
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #1                  @ width
    movs    r3, #4                  @ height
    at      0x080088da
    bl      0x08008914

@ call 4: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 2 x 1
    lsls    r4, r4, #3
    adds    r0, r7, r5              @ this row of the table
    ldrh    r1, [r0, #12]           @ source column
    ldrh    r2, [r0, #14]           @ source row
    asrs    r3, r1, #3              @ destination column
    str     r3, [sp, #0]
    asrs    r3, r4, #6              @ destination row: from call 3's source row
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #4                  @ column and row offsets
    str     r3, [sp, #12]
    str     r3, [sp, #16]
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #2                  @ width
    movs    r3, #1                  @ height
    at      0x08008900
    bl      0x08008914

@ restore r8 and r4-r7 and return
    at      0x08008904
.Ldone:
    add     sp, #0x14
    pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x08008910
    .word   0x02014800              @ table of source positions
    ends_at 0x08008914
