@ ARM routine copied into internal work RAM at 0x03005a8c and 0x03000e00.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000a00) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_080181c0_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x080185b4
    movne   r1, #0x3c00
    ldr     r12, [r10, #140]
    mov     r5, #62
    cmp     r4, #0xa900
    bpl     .Ls11
    str     r2, [r10, #244]
    rsb     r2, r12, r0, lsr #11
.Ls11:
    add     r4, r2, r6
    str     r5, [r10, #144]
    ldr_lit r2, 0x080185b8
    ldr_lit r1, 0x080185b4
    sub     r8, r1, #0xbf00
    ldr_lit r2, 0x080185d8
    add     r4, r2, #113
    ldr_lit r1, 0x080185bc
    ldr     r1, [r10, #232]
    ldr_lit r10, 0x080185cc
    strb    r1, [r10, #115]
    add     r12, r0, #132
    ldr     r0, [r10, #148]
    ldr_lit r10, 0x080185c0
    ldr_lit r0, 0x080185d0
    and     r6, r7, #0x2f0000
    ldr_lit r0, 0x080185c8
    str     r1, [r10, #176]
    bne     .Ls33
    strb    r1, [r10, #194]
    add     r0, r4, r7, asr #12
    add     r6, r5, #234
.Ls33:
    ldr_lit r0, 0x080185dc
    ldr_lit r2, 0x080185d4
    ldrsh   r7, [r10, #224]
    mov     r9, #2
.Ls37:
    add     r0, r5, #66
    ldr     r1, [r10, #148]
    ldr_lit r1, 0x080185cc
    beq     .Ls42
    mov     r5, #46
.Ls42:
    add     r3, r4, #254
    mov     r4, r12, lsr #28
    mov     r5, r12, asr #29
    ldrb    r2, [r10, #254]
    ble     .Ls48
    ldrsh   r7, [r10, #48]
.Ls48:
    ldr_lit r1, 0x080185d0
    subs    r9, r9, #1
    bne     .Ls37
    ldr     r8, [r10, #120]
    ldr     r3, [r10, #4]
    ldr     r12, [r10, #96]
    ldr     r3, [r10, #116]
    ldr     r0, [r10, #56]
    mov     r4, r4
    add     r1, r6, #116
    ldr_lit r2, 0x080185c0
    tstne   r8, r2
    mul     r7, r2, r7
    sub     r4, r6, r12
    str     r0, [r10, #212]
    ldr     r2, [r10, #64]
    orreq   r6, r5, r6
    subs    r0, r6, r7
    mov     r9, #2
.Ls67:
    mov     r0, #0x6a00
    ldr_lit r1, 0x080185dc
    ldr     r2, [r10, #184]
    ldr     r2, [r10, #88]
    strh    r3, [r10, #188]
    and     r1, r3, r0
    mov     r0, #254
    ble     .Ls76
    add     r0, r12, #0x2c4000
.Ls76:
    add     r5, r6, #0x94
    cmp     r4, #211
    subs    r9, r9, #1
    bne     .Ls67
    bpl     .Ls84
    beq     .Ls84
    mul     r3, r6, r1
    b       .Ls85
.Ls84:
    ldr     r4, [r10, #156]
.Ls85:
    cmn     r4, r4
    mvn     r5, r7
    ldr_lit r1, 0x080185d8
    subne   r3, r5, r1
    ldr     r5, [r10, #72]
    strh    r5, [r10, #212]
    rsb     r0, r2, r3, lsl #6
    ldr     r8, [r10, #84]
    ldr     r3, [r10, #100]
    ldrb    r0, [r10, #154]
    ldr     r3, [r10, #152]
    ldrb    r1, [r10, #64]
    mov     r9, #2
.Ls98:
    add     r6, r8, #87
    ldr_lit r10, 0x080185dc
    strb    r8, [r10, #6]
    rsb     r12, r6, r7
    beq     .Ls105
    add     r2, r8, r7, asr #24
    ldr     r12, [r10, #176]
.Ls105:
    mov     r3, r12
    subs    r9, r9, #1
    bne     .Ls98
    ble     .Ls110
    add     r5, r12, #44
.Ls110:
    ldr     r1, [r10, #104]
    mov     r2, r4, lsl #7
    add     r6, r0, #94
    mov     r7, r8, lsl #3
    mov     r9, #2
.Ls115:
    ldrh    r5, [r10, #8]
    ldr     r7, [r10, #40]
    mla     r0, r1, r0, r3
    str     r7, [r10, #32]
    cmp     r7, r12, lsl #22
    ldr     r7, [r10, #72]
    strh    r0, [r10, #216]
    str     r0, [r10, #140]
    mov     r6, r0, lsr #24
    ldr_lit r0, 0x080185b8
    beq     .Ls127
    ble     .Ls129
.Ls127:
    ldr     r6, [r10, #232]
    rsb     r4, r2, r12, lsr #8
.Ls129:
    subs    r9, r9, #1
    bne     .Ls115
    ldr_lit r2, 0x080185b8
    strb    r5, [r10, #110]
    add     r4, r6, r5, lsl #21
    ldr     r3, [r10, #184]
    add     r3, r4, r6, lsl #10
    ldr     r5, [r10, #40]
    and     r2, r4, #0xeb000
    ldr     r4, [r10, #252]
    ldrb    r12, [r10, #60]
    add     r6, r5, #163
    str     r6, [r10, #216]
    ldrsh   r7, [r10, #194]
    add     r12, r3, #0x2400
    ldr     r2, [r10, #244]
    mov     r3, r12, asr #12
    ldr     r2, [r10, #40]
    cmp     r2, r6, lsr #17
    subs    r0, r0, #239
    add     r8, r3, r8
    ldrh    r3, [r10, #186]
    add     r12, r4, #138
    cmp     r1, r2
    strh    r7, [r10, #192]
    ldr     r0, [r10, #116]
    ldr     r4, [r10, #32]
    strh    r5, [r10, #198]
    ldrh    r8, [r10, #202]
    addne   r4, r6, #209
    ldr     r4, [r10, #92]
    ldr_lit r10, 0x080185d4
    strh    r8, [r10, #64]
    add     r3, r8, r8
    mov     r9, #2
.Ls164:
    ldr     r12, [r10, #48]
    sub     r2, r8, #25
    add     r0, r5, r2
    add     r5, r4, #216
    mov     r2, r12, lsr #15
    str     r7, [r10, #196]
    strh    r6, [r10, #194]
    ldrb    r4, [r10, #228]
    ldrh    r5, [r10, #72]
    str     r6, [r10, #148]
    ldrsh   r6, [r10, #70]
    ldr_lit r0, 0x080185c8
    ldr_lit r10, 0x080185d4
    subs    r9, r9, #1
    bne     .Ls164
    add     r1, r0, r1
    ldr_lit r10, 0x080185b4
    and     r4, r6, r6, lsl #23
    mov     r2, #97
    ldr     r7, [r10, #144]
    ldr     r3, [r10, #100]
    ldr     r3, [r10, #120]
    ldr     r4, [r10, #236]
    cmp     r6, #0x3f40000
    beq     .Ls192
    rsb     r4, r0, r4, lsl #4
    beq     .Ls193
    movne   r8, #205
.Ls192:
    strh    r3, [r10, #222]
.Ls193:
    str     r12, [r10, #72]
    add     r4, r3, r8
    mov     r9, #2
.Ls196:
    ldrb    r7, [r10, #100]
    strb    r3, [r10, #98]
    rsb     r1, r5, r4
    bge     .Ls203
    ldrsh   r7, [r10, #230]
    ldrsh   r8, [r10, #18]
    movne   r7, r6
.Ls203:
    strb    r8, [r10, #206]
    subs    r9, r9, #1
    bne     .Ls196
    ldr     r5, [r10, #20]
    sub     r6, r4, r2, asr #21
    strb    r6, [r10, #89]
    strh    r0, [r10, #194]
    ldr     r8, [r10, #252]
    cmp     r12, r1, lsl #1
    ldr     r8, [r10, #128]
    ldr     r3, [r10, #180]
    mov     r3, #224
    ldr_lit r2, 0x080187cc
    ldr_lit r2, 0x080187c8
    ldr     r5, [r10, #172]
    ldr     r0, [r10, #136]
    ldr     r0, [r10, #52]
    ldr     r5, [r10, #32]
    ldr     r6, [r10, #232]
    rsb     r5, r8, r6
    ldr     r5, [r10, #44]
    cmp     r4, r0
    subs    r1, r5, r1
    mov     r12, r12, lsl #16
    ldrb    r0, [r10, #236]
    rsb     r12, r6, #130
    ldrsh   r12, [r10, #44]
    str     r5, [r10, #44]
    cmp     r7, r0, asr #25
    ldr     r1, [r10, #72]
    ldr_lit r10, 0x080185d4
    str     r2, [r10, #60]
    ldr     r4, [r10, #100]
    ldr     r6, [r10, #128]
    ldr     r3, [r10, #160]
    ldr     r4, [r10, #116]
    tst     r1, #212
    str     r0, [r10, #0]
    ldr_lit r10, 0x080185b4
    str     r3, [r10, #60]
    str     r2, [r10, #44]
    sub     r1, r1, r8, lsl #13
    str     r6, [r10, #244]
    ldr_lit r2, 0x080185c4
    add     r3, r3, #164
    bge     .Ls250
    mov     r4, r6
.Ls250:
    ldr     r7, [r10, #68]
    ldr_lit r1, 0x080185c4
    b       .Ls264
    at      0x080185b4
@ literal pool
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
.Ls264:
    add     r12, r5, r8, asr #3
    mov     r2, r1
    ands    r6, r6, r3, lsr #21
    bge     .Ls269
    add     r3, r0, r0
.Ls269:
    mov     r2, r5, asr #4
    strh    r12, [r10, #244]
    sub     r4, r5, r1, lsr #31
    ldr     r12, [r10, #20]
    ldrsh   r6, [r10, #218]
    mov     r8, r6
    str     r3, [r10, #64]
    str     r12, [r10, #180]
    cmp     r6, #0x2cc
    ldr     r0, [r10, #204]
    add     r8, r3, r1, asr #22
    ldr_lit r0, 0x08018848
    mov     r3, r0
    strb    r5, [r10, #47]
    sub     r1, r12, r12, asr #22
    ble     .Ls286
    str     r7, [r10, #132]
.Ls286:
    add     r1, r6, r5
    ble     .Ls289
    mul     r8, r7, r4
.Ls289:
    ldr     r5, [r10, #180]
    strh    r12, [r10, #240]
    ldr     r2, [r10, #84]
    str     r8, [r10, #128]
    rsb     r7, r0, r12, asr #3
    rsb     r1, r12, r12
    ldr     r7, [r10, #36]
    ldrsh   r12, [r10, #180]
    mvn     r2, r6, asr #25
    mov     r2, r6, lsr #7
    add     r12, r3, r7, lsr #10
    ldrsh   r1, [r10, #210]
    add     r5, r7, #181
    ldr     r8, [r10, #20]
    add     r12, r12, r5
    ldr     r0, [r10, #224]
    strh    r3, [r10, #64]
    ldrsh   r1, [r10, #106]
    mvn     r4, #249
    ldr     r12, [r10, #196]
    bne     .Ls313
    str     r0, [r10, #116]
    add     r0, r4, r2
    mvn     r7, r6, asr #6
.Ls313:
    mla     r12, r6, r3, r6
    ldr     r4, [r10, #108]
    mov     r6, r8
    cmp     r7, r8, lsr #13
    cmp     r4, r4, lsr #27
    mul     r6, r4, r6
    ldrh    r0, [r10, #26]
    cmp     r8, r6
    add     r5, r7, r3
    ldr     r12, [r10, #128]
    str     r7, [r10, #252]
    add     r2, r1, r12
    ldr_lit r10, 0x080187d0
    str     r5, [r10, #68]
    sub     r6, r0, #142
    ldr     r1, [r10, #120]
    ldr     r4, [r10, #4]
    cmp     r1, #30
    ldr     r1, [r10, #216]
    addeq   r7, r12, #203
    ldr     r5, [r10, #0]
    ldr     r4, [r10, #20]
    str     r8, [r10, #0]
    bne     .Ls338
    ldr     r12, [r10, #144]
.Ls338:
    ldr     r8, [r10, #124]
    str     r5, [r10, #228]
    ldr     r7, [r10, #236]
    ldr     r5, [r10, #192]
    strh    r12, [r10, #120]
    ldr     r12, [r10, #164]
    mov     r4, r8, lsl #14
    ldrh    r12, [r10, #86]
    ldrsh   r6, [r10, #28]
    str     r3, [r10, #140]
    str     r2, [r10, #240]
    add     r2, r6, #229
    str     r4, [r10, #0]
    strh    r6, [r10, #54]
    ldr     r7, [r10, #4]
    mov     r2, r5, lsr #25
    mov     r8, #0x4d0000
    and     r12, r5, r2
    strh    r7, [r10, #128]
    sub     r6, r5, r1
    ldrb    r3, [r10, #216]
    ldr     r2, [r10, #28]
    str     r8, [r10, #252]
    ldr     r12, [r10, #244]
    ldr     r5, [r10, #232]
    cmp     r1, r6, lsl #7
    ldr_lit r2, 0x080187c4
    mov     r4, #14
    str     r6, [r10, #120]
    rsb     r12, r4, r5
    tst     r12, #92
    mov     r12, #212
    add     r12, r3, #0xc700000
    sub     r8, r2, #182
    rsb     r8, r4, r5, asr #26
    ldr_lit r10, 0x080187d4
    add     r1, r12, r5, lsl #17
    ldr     r12, [r10, #100]
    add     r8, r2, r0, lsr #30
    ldr_lit r2, 0x080187d8
    cmp     r5, #139
    subs    r8, r5, r2
    str     r4, [r10, #152]
    bge     .Ls383
    str     r2, [r10, #52]
.Ls383:
    str     r4, [r10, #92]
    b       .Ls391
    at      0x080187c4
@ literal pool
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
    .word   0x02000a00
.Ls391:
    bne     .Ls395
    and     r6, r8, #75
    ldr     r6, [r10, #92]
    str     r7, [r10, #164]
.Ls395:
    str     r3, [r10, #164]
    mul     r3, r5, r8
    mul     r8, r1, r7
    strh    r6, [r10, #30]
    ble     .Ls401
    bge     .Ls402
.Ls401:
    add     r6, r4, r0, lsr #14
.Ls402:
    str     r0, [r10, #156]
    mov     r5, #95
    ldr     r5, [r10, #212]
    strh    r5, [r10, #104]
    and     r4, r4, r3
    ldrsh   r7, [r10, #248]
    ldr     r12, [r10, #64]
    mov     r5, r8, lsl #30
    mov     r12, r7
    orreq   r5, r6, #109
    and     r7, r12, #0x620000
    str     r1, [r10, #196]
    ldr     r8, [r10, #160]
    add     r1, r4, #0x6f000
    str     r12, [r10, #76]
    b       .Ls419
    at      0x08018848
@ literal pool
    .word   0x02000a00
.Ls419:
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08018854
