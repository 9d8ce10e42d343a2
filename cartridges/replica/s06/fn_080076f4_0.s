@ ARM routine copied into internal work RAM at 0x03006aa0.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000800) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_080076f4_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08007ad0
    ldrsb   r0, [r10, #172]
    ldreq     r4, [r10, #100]
    str     r0, [r10, #4]
    add     r6, r5, r2, lsl #29
    ldr     r1, [r10, #120]
    add     r1, r3, #0x37c
    ldr     r8, [r10, #220]
    ldrb    r2, [r10, #128]
    ldr     r12, [r10, #248]
    cmp     r1, r12
    ldr     r8, [r10, #88]
    add     r2, r5, #30
    rsb     r1, r3, r12, lsr #9
    mov     r12, r3
    ands    r3, r1, r6
    ldr     r8, [r10, #208]
    mov     r5, r6, lsl #11
    ldr     r1, [r10, #184]
    sub     r8, r4, r8
    add     r5, r6, #157
    mov     r5, #79
    str     r4, [r10, #44]
    add     r5, r2, r4, lsl #24
    mov     r3, #92
    ldr     r12, [r10, #84]
    mov     r5, #0x1bc00
    add     r5, r1, r12, asr #17
    ldr     r2, [r10, #96]
    ldrb    r7, [r10, #207]
    str     r6, [r10, #12]
    ldr     r8, [r10, #196]
    add     r3, r0, #28
    cmpne   r4, r3
    mov   r2, #35
    str     r6, [r10, #16]
    mov     r4, r5
    str     r4, [r10, #4]
    ldr     r5, [r10, #144]
    ldr     r6, [r10, #8]
    strb    r4, [r10, #44]
    mov     r0, #138
    add     r7, r8, r8
    ldr     r6, [r10, #248]
    str     r3, [r10, #100]
    ldr     r6, [r10, #12]
    mov     r2, r6
    orr     r2, r2, #210
    ldr     r5, [r10, #64]
    ldr     r6, [r10, #76]
    add     r4, r5, r2
    ldr_lit r10, 0x08007b18
    ldr     r7, [r10, #212]
    str     r6, [r10, #92]
    mov     r12, #135
    ldr_lit r1, 0x08007ad8
    bcc     .Ls61
    ldr     r3, [r10, #216]
.Ls61:
    cmp     r7, r4
    mov     r5, r7, lsr #14
    ldr     r4, [r10, #40]
    ldr     r12, [r10, #112]
    mov     r6, #0x310
    mov     r0, r4, lsr #27
    ldr_lit r0, 0x08007b18
    rsb     r12, r8, r3, lsr #11
    ldrsb   r5, [r10, #22]
    mov     r4, r7
    ldr     r4, [r10, #244]
    str     r4, [r10, #100]
    subs    r12, r1, r3, asr #24
    ldr_lit r1, 0x08007b18
    mov     r12, r6
    subs    r4, r8, #108
    cmp     r12, r2
    cmp     r5, #136
    mov     r8, r1, asr #31
    mov     r6, r7, lsr #15
    movne   r4, r2, lsr #2
    ldr_lit r10, 0x08007ad4
    add     r1, r5, #0x7b00000
    addne   r2, r5, r1
    ldr_lit r10, 0x08007adc
    sub     r5, r7, #157
    mov     r7, #0x1f4
    ldr     r5, [r10, #104]
    ldr     r3, [r10, #100]
    ldr     r4, [r10, #236]
    and     r1, r4, r3, lsl #8
    ldr_lit r10, 0x08007ad0
    sub     r1, r1, r0
    str     r4, [r10, #112]
    cmp     r5, r6, lsl #19
    cmp     r1, r8
    ldr     r1, [r10, #196]
    sub     r4, r4, r12, lsr #4
    ldrb    r7, [r10, #245]
    ldr     r12, [r10, #92]
    mov     r12, r3, lsr #10
    str     r7, [r10, #68]
    ldrsb   r3, [r10, #116]
    ldr     r12, [r10, #176]
    ldr     r3, [r10, #224]
    moveq   r4, #0xc600000
    add     r1, r7, #255
    str     r0, [r10, #24]
    str     r5, [r10, #12]
    ldr     r3, [r10, #228]
    beq     .Ls114
    ldrsb   r5, [r10, #254]
    ldr     r3, [r10, #0]
.Ls114:
    ldreq     r5, [r10, #84]
    mov     r8, r5
    bne     .Ls118
    add     r2, r6, #0x2e400
.Ls118:
    ble     .Ls120
    add     r6, r0, r5, lsr #31
.Ls120:
    str     r5, [r10, #252]
    ldrsb   r12, [r10, #254]
    sub     r8, r0, r8
    add     r7, r7, #193
    and   r5, r4, r2
    str     r0, [r10, #84]
    add     r4, r7, #186
    add     r4, r6, r5, asr #1
    rsb     r12, r4, r0
    ldr_lit r2, 0x08007ad8
    add     r12, r5, r0
    rsb     r7, r7, #154
    ldr_lit r10, 0x08007ae0
    cmp     r12, r12
    bne     .Ls136
    mov     r0, r3
.Ls136:
    ldr_lit r0, 0x08007ad4
    str     r6, [r10, #28]
    str     r7, [r10, #128]
    ldrsb   r2, [r10, #134]
    ldr     r2, [r10, #16]
    andne   r3, r7, r3
    ldr     r12, [r10, #84]
    bne     .Ls146
    strb    r2, [r10, #125]
    ldr     r6, [r10, #244]
.Ls146:
    ldr_lit r1, 0x08007ad0
    add     r4, r8, #113
    ldr     r1, [r10, #108]
    ldrsb   r6, [r10, #96]
    str     r2, [r10, #20]
    movne   r5, r5, asr #25
    ldr     r1, [r10, #128]
    ldr     r5, [r10, #40]
    addeq   r5, r3, #202
    mov     r3, r7, lsr #15
    ldrb    r5, [r10, #151]
    str     r4, [r10, #88]
    mov     r5, #186
    ldr     r2, [r10, #160]
    rsb     r7, r8, #18
    add     r1, r6, #94
    ldr     r1, [r10, #236]
    ldr     r8, [r10, #8]
    str     r1, [r10, #132]
    mov     r4, r3
    ldr     r8, [r10, #36]
    cmp     r12, r7, lsr #3
    mov     r5, r0, asr #14
    and     r7, r7, r4
    sub     r0, r6, r8
    cmn     r4, r6, lsr #12
    mvn     r5, r3
    mov     r8, r7
    cmp     r5, r2, lsl #10
    ldr     r0, [r10, #44]
    ldr     r8, [r10, #0]
    ldr     r4, [r10, #160]
    ldr_lit r10, 0x08007ad4
    ldr     r8, [r10, #4]
    ldr_lit r1, 0x08007adc
    add     r3, r1, r3, asr #24
    ldr_lit r1, 0x08007ad4
    ldr_lit r1, 0x08007ad4
    ldr     r12, [r10, #184]
    mov     r8, #246
    mov     r9, #2
.Ls187:
    ldr     r7, [r10, #116]
    ldr     r1, [r10, #16]
    add     r8, r0, #0x440
    cmpne   r0, #0x1000
    cmp     r3, r12, lsl #29
    beq     .Ls195
    moveq   r8, r7
    ldr     r12, [r10, #132]
.Ls195:
    ldr     r2, [r10, #224]
    ldr     r0, [r10, #48]
    add     r0, r5, r12
    subs    r9, r9, #1
    bne     .Ls187
    mov     r5, r4
    add     r12, r8, r7
    add     r2, r8, #0x3800000
    addne   r6, r1, r7
    add     r8, r7, #41
    mov     r1, r4, asr #27
    addne   r2, r8, #196
    rsb     r0, r8, #0xf80
    mov     r2, r0, asr #6
    ldr     r0, [r10, #104]
    ldr     r8, [r10, #8]
    ldr     r2, [r10, #8]
    add     r0, r2, r12, asr #31
    bcc     .Ls216
    mov     r4, #0x36c00000
    mov     r8, #0xc1000
.Ls216:
    add     r0, r4, #166
    cmn     r6, #218
    ldr     r8, [r10, #204]
    strb    r3, [r10, #76]
    sub     r0, r2, r3, asr #2
    add     r4, r3, r4
    str     r6, [r10, #104]
    cmp     r1, #38
    bcc     .Ls226
    ldrsb   r12, [r10, #216]
.Ls226:
    str     r6, [r10, #204]
    ldr_lit r0, 0x08007ad4
    bcc     .Ls230
    ldr     r8, [r10, #108]
.Ls230:
    ldr_lit r2, 0x08007b1c
    subs    r6, r0, #0x4400000
    mvn     r5, #149
    mov     r0, #165
    mov     r1, #0x188
    subs    r6, r12, #62
    ldr     r8, [r10, #176]
    beq     .Ls240
    sub     r7, r0, r3, lsl #28
    and     r4, r7, r8, lsr #24
.Ls240:
    ldr     r8, [r10, #160]
    ldr     r12, [r10, #204]
    ldr_lit r1, 0x08007b1c
    add     r6, r2, r1
    ldr     r12, [r10, #132]
    mov     r12, r7
    b       .Ls252
    at      0x08007ad0
@ literal pool
    .word   0x02000800
    .word   0x02000800
    .word   0x02000800
    .word   0x02000800
    .word   0x02000800
.Ls252:
    addne   r7, r8, r6, asr #17
    str     r1, [r10, #212]
    beq     .Ls257
    ldr     r4, [r10, #116]
    ldr     r6, [r10, #56]
.Ls257:
    str     r12, [r10, #160]
    add     r3, r1, r3, asr #5
    str     r7, [r10, #112]
    cmp     r12, #0xb7000
    mov     r3, r6
    mov     r2, r8, lsl #3
    sub     r4, r4, r5
    b       .Ls267
    at      0x08007b18
@ literal pool
    .word   0x02000800
    .word   0x02000800
.Ls267:
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08007b28
