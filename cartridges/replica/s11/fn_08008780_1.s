@ Three rectangle edits through fn_08008914_1. r0 chooses a row of the table
@ of halfword pairs (eight rows, wrapped); r1 = 0 means "nothing to do",
@ otherwise its low two bits raise the row offsets of calls 1 and 2. Each
@ call takes a source column and row from the row, the rectangle's size in
@ r2 and r3, and five stack words: destination column and row, the order
@ flag and the column and row offsets.

    .include "replica.inc"
    routine fn_08008780_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7, r8 and r9; five words of outgoing arguments
    push    {r4-r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #0x14
    movs    r4, #7                  @ row numbers: three bits
    at      0x0800878c
    cmp     r1, #0
    beq     .Ldone                  @ nothing to do
    ands    r4, r0                  @ the row
    lsls    r4, r4, #4              @ its offset: 16 bytes a row

@ the row offsets: the selector's low two bits plus 1 for call 1 (r5),
@ twice that for call 2 (r6); the column offset 2 of call 2 in r9 and the
@ column offset 3 of call 3 in r8, its row offset 11 in r5 once call 1 has
@ taken its own (the callee keeps r4-r10)
    movs    r5, #3
    ands    r5, r1
    movs    r0, #1
    adds    r5, r5, r0
    lsls    r6, r5, #1
    movs    r0, #2
    mov     r9, r0
    movs    r0, #3
    mov     r8, r0
    movs    r0, #48                 @ constants of this stretch that nothing
                                    @ reads (its forms hold more constant
                                    @ moves than its work can use)

@ the table of source positions
    ldr_lit r7, 0x08008834
    movs    r0, #85
    movs    r0, #122

@ call 1: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 3 x 2
    adds    r0, r7, r4              @ this row of the table
    ldrh    r1, [r0, #0]            @ source column
    ldrh    r2, [r0, #2]            @ source row
    asrs    r3, r1, #3              @ destination column
    str     r3, [sp, #0]
    asrs    r3, r2, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    movs    r3, #1                  @ column offset
    str     r3, [sp, #12]
    str     r5, [sp, #16]           @ row offset
    movs    r5, #11                 @ r5: the row offset of call 3
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #3                  @ width
    movs    r3, #2                  @ height
    at      0x080087d0
    bl      0x08008914

@ call 2: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 2 x 3
    adds    r0, r7, r4              @ this row of the table
    ldrh    r1, [r0, #4]            @ source column
    ldrh    r2, [r0, #6]            @ source row
    adds    r3, r1, #0
    lsls    r3, r3, #2
    asrs    r3, r3, #6              @ destination column: a sixteenth of the source's
    str     r3, [sp, #0]
    asrs    r3, r2, #3              @ destination row
    str     r3, [sp, #4]
    movs    r3, #1                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    mov     r3, r9                  @ column offset
    str     r3, [sp, #12]
    str     r6, [sp, #16]           @ row offset
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #2                  @ width
    movs    r3, #3                  @ height
    at      0x080087f8
    bl      0x08008914

@ call 3: source column and row from the table row; destination, order and
@ offsets in the stack words; a rectangle of 4 x 1
    adds    r0, r7, r4              @ this row of the table
    ldrh    r1, [r0, #8]            @ source column
    ldrh    r2, [r0, #10]           @ source row
    asrs    r3, r1, #3              @ destination column
    str     r3, [sp, #0]
    adds    r3, r2, #0
    adds    r3, r3, r1
    asrs    r3, r3, #4              @ destination row: from source row and column
    str     r3, [sp, #4]
    movs    r3, #0                  @ order: 0 forward, 1 reversed
    str     r3, [sp, #8]
    mov     r3, r8                  @ column offset
    str     r3, [sp, #12]
    str     r5, [sp, #16]           @ row offset
    adds    r0, r1, #0
    adds    r1, r2, #0
    movs    r2, #4                  @ width
    movs    r3, #1                  @ height
    at      0x08008820
    bl      0x08008914

@ restore r8, r9 and r4-r7 and return
    at      0x08008824
.Ldone:
    add     sp, #0x14
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    at      0x08008832
    .hword  0x0000                  @ alignment
    .word   0x02014800              @ table of source positions
    ends_at 0x08008838
