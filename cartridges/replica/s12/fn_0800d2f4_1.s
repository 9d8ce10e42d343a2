@ Two rectangle edits through 0x08008914, from two arguments: r0 the position
@ and r1 the level (r2 and r3 are not read). Both edits are skipped together by
@ the one EQ branch when the position is 1; frame saves r4-r7, lr and r8 and
@ reserves 20 bytes for the five stack words of each call.
@ The first edit: source column = the level plus sixteen times the position
@ plus eight, source row = a quarter of the position (unsigned) less five,
@ height = the position's top four bits (signed) plus one, width = 3 + height;
@ destination column = the source column's low three bits, destination row =
@ 12 less the source row; order flag = the position less the level; column
@ offset = the flag's sign, row offset = twice that. The record (the pool's
@ word) notes the source column and row.
@ The first edit is one column wider and one row taller than the width and
@ height kept for the second, which reads the noted column and row back (four
@ columns on, one row down) and takes the kept width as its height and one
@ more as its width; its destination is column two plus
@ the kept width, the first row offset plus two, its offsets one and two.

    .include "replica.inc"
    routine fn_0800d2f4_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d2f4
    push {r4-r7, lr}
    at      0x0800d2f6
    mov r7, r8
    at      0x0800d2f8
    push {r7}
    at      0x0800d2fa
    sub sp, #20
    subs r4, r0, r1                 @ r4: the order flag
    at      0x0800d2fe
    cmp r0, #1
    at      0x0800d300
    beq 0x0800d36c
    lsls r5, r0, #4                 @ sixteen times the position
    asrs r3, r0, #28                @ r3: the height
    lsrs r2, r0, #2                 @ a quarter of the position
    adds r0, r1, #0                 @ r0: the source column
    adds r0, r0, r5
    adds r0, #8
    movs r5, #5
    subs r1, r2, r5                 @ r1: the source row
    adds r3, #1
    movs r2, #3                     @ r2: the width
    adds r2, r2, r3
    movs r7, #12                    @ r7: the destination row
    at      0x0800d31a
    ldr_lit r6, 0x0800d378          @ r6: the record
    negs r5, r1
    adds r7, r7, r5
    movs r5, #7                     @ r5: the destination column
    ands r5, r0
    mov r8, r2                      @ r8: the width, kept for the second edit
    strh r0, [r6, #8]               @ the record notes the source column and row
    strh r1, [r6, #10]
    str r5, [sp, #0]
    str r7, [sp, #4]
    adds r5, r4, #0                 @ the order flag
    str r5, [sp, #8]
    lsrs r5, r4, #31                @ the column offset: the flag's sign
    str r5, [sp, #12]
    lsls r7, r5, #1                 @ the row offset: twice that
    str r7, [sp, #16]
    movs r5, #1                     @ this edit is one column wider and one
    adds r2, r2, r5                 @ row taller than the kept width
    adds r3, r3, r5
    at      0x0800d340
    bl 0x08008914
    ldrh r0, [r6, #8]               @ r0: the noted source column, four columns on
    adds r0, #4
    ldrh r1, [r6, #10]              @ r1: the noted source row, one row down
    adds r1, #1
    mov r2, r8                      @ r2: the width
    adds r3, r2, #0                 @ r3: the height, the width;
    adds r2, #1                     @ the width one more
    lsls r5, r5, #1                 @ the destination column: two
    adds r5, r5, r2                 @ plus the width
    str r5, [sp, #0]
    adds r7, #2                     @ the destination row: the first row offset plus two
    str r7, [sp, #4]
    adds r5, r4, #0                 @ the order flag
    str r5, [sp, #8]
    movs r5, #1                     @ the column offset
    str r5, [sp, #12]
    movs r7, #2                     @ the row offset
    str r7, [sp, #16]
    at      0x0800d368
    bl 0x08008914

    @ epilogue: target of the EQ branch and return address of the second call
    at      0x0800d36c
    add sp, #20
    at      0x0800d36e
    pop {r7}
    at      0x0800d370
    mov r8, r7
    at      0x0800d372
    pop {r4-r7}
    at      0x0800d374
    pop {r0}
    at      0x0800d376
    bx r0
    at      0x0800d378
    .word   0x02018c00

    ends_at 0x0800d37c
