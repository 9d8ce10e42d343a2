@ Mixes eight pool words into its area, then, unless HI skips it, calls
@ 0x080154ac as its last act; frame push {r4, lr}, return by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d214_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d214
    push {r4, lr}
    at      0x0800d216
    ldr_lit r4, 0x0800d270
    adds r2, r1, r3                 @ r2: the second and fourth arguments, noted at +28
    movs r3, #29                    @ r3: the row, 29 for the first argument 1
    str r2, [r4, #28]
    at      0x0800d21e
    cmp r0, #1
    at      0x0800d220
    beq 0x0800d22c
    at      0x0800d222
    ldr_lit r1, 0x0800d274
    asrs r0, r1, #8
    movs r3, #75                    @ 75 otherwise
    at      0x0800d228
    cmp r0, #4
    at      0x0800d22a
    bgt 0x0800d236
    str r1, [r4, #68]
    adds r0, r3, r1
    lsls r0, r0, #30                @ the row plus r1 with bit 0 or 1 set draws nothing
    at      0x0800d232
    cmp r0, #4
    at      0x0800d234
    bhi 0x0800d268
    at      0x0800d236
    ldr_lit r0, 0x0800d278
    movs r1, #32
    negs r0, r0
    at      0x0800d23c
    ldr_lit r1, 0x0800d27c
    movs r2, #114
    movs r1, #144
    at      0x0800d242
    ldr_lit r2, 0x0800d280
    adds r0, r2, #0
    lsls r0, r0, #5
    at      0x0800d248
    ldr_lit r0, 0x0800d284
    at      0x0800d24a
    ldr_lit r1, 0x0800d288
    at      0x0800d24c
    ldr_lit r2, 0x0800d28c
    movs r2, #30
    ldrsb r0, [r4, r2]
    movs r2, #186
    movs r3, #70
    ldrsb r1, [r4, r3]
    str r4, [r4, #112]
    ldr r2, [r4, #72]
    ands r1, r2
    movs r2, #44
    ldrsb r1, [r4, r2]
    ldrh r1, [r4, #6]

    @ the call, also the target of HI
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
    .word   0x11110000
    at      0x0800d278
    .word   0x11110101
    at      0x0800d27c
    .word   0x11110202
    at      0x0800d280
    .word   0x11110303
    at      0x0800d284
    .word   0x11110404
    at      0x0800d288
    .word   0x11110505
    at      0x0800d28c
    .word   0x11110606

    ends_at 0x0800d290
