@ Places a label and draws it. Its window is 0x02018a00 (the pool names it
@ and parts of it); the window starts with the text record that the text hub
@ 0x080154ac draws (+0 the string's address, +4 column, +8 row).
@ The halfword at +16 picks the road. 1 is the status road: the word at +16
@ counts the labels waiting, and more than four skip the drawing (HI, straight
@ to the return); the row is 98 and the column the signed byte at +58 less 64.
@ Otherwise that word shifted left by 9 is a height: above 4 (GT) the row is
@ the pool's 0x140 and the column the signed byte at +74 less the height; a
@ lower height counts as 16 labels waiting, so it is not drawn. On the drawing
@ roads the word at 0x02018aa0 becomes 50, two signed bytes of the tables at
@ 0x02018a40 and 0x02018a10 are read, and the record goes to the hub as the
@ last act; frame push {r4, lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d214_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d214
    push {r4, lr}
    at      0x0800d216
    ldr_lit r4, 0x0800d270
    ldrh r0, [r4, #16]
    movs r3, #74
    ldr r1, [r4, #16]
    at      0x0800d21e
    cmp r0, #1
    at      0x0800d220
    beq 0x0800d22c
    at      0x0800d222
    ldr_lit r2, 0x0800d274
    lsls r0, r1, #9
    movs r1, #16
    at      0x0800d228
    cmp r0, #4
    at      0x0800d22a
    bgt 0x0800d236
    at      0x0800d22c
    movs r0, #64
    movs r2, #98
    movs r3, #58
    at      0x0800d232
    cmp r1, #4
    at      0x0800d234
    bhi 0x0800d268
    at      0x0800d236
    ldr_lit r1, 0x0800d278
    str r2, [r1, #8]                @ the record's row
    negs r2, r0
    at      0x0800d23c
    ldr_lit r0, 0x0800d27c
    ldrsb r1, [r0, r3]
    adds r1, r1, r2
    at      0x0800d242
    ldr_lit r0, 0x0800d280
    str r1, [r0, #4]                @ the record's column
    movs r2, #50
    at      0x0800d248
    ldr_lit r1, 0x0800d284
    at      0x0800d24a
    ldr_lit r0, 0x0800d288
    at      0x0800d24c
    ldr_lit r3, 0x0800d28c
    str r2, [r0, #112]
    movs r2, #28
    movs r0, #14
    ldrsb r0, [r1, r0]
    adds r1, r0, r2
    asrs r1, r1, #16
    movs r0, #4
    ldrsb r0, [r3, r0]
    lsls r3, r0, #27
    ands r3, r1
    adds r0, r4, #0
    at      0x0800d264
    bl 0x080154ac
    at      0x0800d268
    pop {r4}
    at      0x0800d26a
    pop {r0}
    at      0x0800d26c
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d270
    .word   0x02018a00
    at      0x0800d274
    .word   0x00000140
    at      0x0800d278
    .word   0x02018a00
    at      0x0800d27c
    .word   0x02018a00
    at      0x0800d280
    .word   0x02018a00
    at      0x0800d284
    .word   0x02018a40
    at      0x0800d288
    .word   0x02018a30
    at      0x0800d28c
    .word   0x02018a10

    ends_at 0x0800d290
