@ Four rectangle edits through fn_08008914_1, the scheme of fn_08008780_1 with
@ r5 as the row offset: r0 chooses the row of halfword pairs, r1 = 0 means
@ "nothing to do", otherwise the selector sets call 1's column and row
@ offsets. Each call takes a source column and row from the row, the
@ rectangle's size in r2 and r3, and five stack words: destination column
@ and row, the order flag and the column and row offsets. The row's address
@ stays in r8 from call 1 on (the callee keeps r4-r10).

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
    lsls    r4, r5, #4              @ its offset: 16 bytes a row
    adds    r5, r4, #2              @ the pairs start at the row's second halfword

@ call 1's words that do not depend on the table: row offset twice the
@ selector plus 1, plus 1; column offset the selector plus 3, waiting in r8
@ and the rectangle's size (2 x 2) in r12 while the low registers carry the
@ table row; order reversed; the destination biases in r6 and r3
    movs    r4, #1
    adds    r4, r4, r1              @ the selector plus 1
    lsls    r2, r4, #1
    adds    r6, r2, #1
    str     r6, [sp, #16]           @ row offset
    adds    r2, r4, #2
    mov     r8, r2                  @ column offset
    movs    r2, #2
    mov     r12, r2                 @ width and height
    movs    r2, #1                  @ order: 0 forward, 1 reversed
    str     r2, [sp, #8]
    movs    r6, #4                  @ destination column bias
    movs    r3, #2                  @ destination row bias

@ the table of source positions
    ldr_lit r7, 0x08008910

@ call 1: source column and row from the table row, the destination from them
    adds    r0, r7, r5              @ this row of the table
    ldrh    r1, [r0, #0]            @ source column
    ldrh    r2, [r0, #2]            @ source row
    asrs    r4, r2, #3
    adds    r4, r4, r3              @ destination row
    str     r4, [sp, #4]
    adds    r4, r1, #0
    adds    r4, r4, r2
    lsls    r4, r4, #2              @ (column + row) * 4, kept for call 2
    asrs    r3, r4, #6
    adds    r3, r3, r6              @ destination column: from column and row
    str     r3, [sp, #0]
    mov     r3, r8
    str     r3, [sp, #12]           @ column offset
    mov     r8, r0                  @ the row, kept for calls 2-4
    adds    r0, r1, #0
    adds    r1, r2, #0
    mov     r2, r12                 @ width
    mov     r3, r12                 @ height
    at      0x0800888e
    bl      0x08008914

@ call 2: a rectangle of 3 x 3, forward, offsets 2 and 4
    mov     r3, r8                  @ this row of the table
    ldrh    r0, [r3, #4]            @ source column
    ldrh    r1, [r3, #6]            @ source row
    adds    r4, r4, r0
    asrs    r3, r4, #3              @ destination column: call 1's value and this column
    str     r3, [sp, #0]
    asrs    r2, r1, #3
    adds    r3, r2, #1              @ destination row: one below the source's
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #2                  @ column offset
    str     r3, [sp, #12]
    movs    r3, #4                  @ row offset
    str     r3, [sp, #16]
    movs    r2, #3                  @ width
    movs    r3, #3                  @ height
    at      0x080088b4
    bl      0x08008914

@ call 3: a rectangle of 1 x 4, reversed, offsets 3 and 5
    mov     r3, r8                  @ this row of the table
    ldrh    r0, [r3, #8]            @ source column
    ldrh    r1, [r3, #10]           @ source row
    adds    r4, r1, #0              @ this source row, kept for call 4
    asrs    r2, r0, #3
    adds    r3, r2, #2              @ destination column: two right of the source's
    str     r3, [sp, #0]
    asrs    r3, r1, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #1                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #3                  @ column offset
    str     r3, [sp, #12]
    movs    r3, #5                  @ row offset
    str     r3, [sp, #16]
    movs    r2, #1                  @ width
    movs    r3, #4                  @ height
    at      0x080088da
    bl      0x08008914

@ call 4: a rectangle of 2 x 1, forward, offsets 4 and 6
    lsls    r4, r4, #3
    mov     r3, r8                  @ this row of the table
    ldrh    r0, [r3, #10]           @ source column
    ldrh    r1, [r3, #12]           @ source row
    asrs    r3, r0, #3              @ destination column
    str     r3, [sp, #0]
    asrs    r2, r4, #6
    adds    r3, r2, #1              @ destination row: one below call 3's source row
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #4                  @ column offset
    str     r3, [sp, #12]
    movs    r3, #6                  @ row offset
    str     r3, [sp, #16]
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
