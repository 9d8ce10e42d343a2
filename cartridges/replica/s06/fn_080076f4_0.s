@ ARM routine copied into internal work RAM at 0x03006aa0.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000800) or to its
@ literal pool, every branch goes forward except the counted loop, and the
@ registers it must keep are kept.
@
@ What it computes: it mixes words, bytes and signed bytes of the window with
@ the caller's r6, r8 and r9, the frame pointer and the window base, and
@ writes the mixtures back into the window; its compares test such mixtures
@ and choose which loads, sums and stores take place. Every result feeds a
@ later store, compare, address or the value it returns. At its close r4 =
@ word -64 & 0x7c indexes the window: r1 = that word, r0 = (5 + word -64) & r1,
@ and word -12 = r4; when r1 is 160 the two stores before are skipped, so
@ word +76 keeps the 5 stored from r7.
@
@ The window's literal words hold its middle (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f (words named here by that offset). r4
@ is the word index of the register offsets: 0x40 from the frame entry on, and
@ only ever replaced by a value ANDed with 0x7c; only literal loads write r10.
@ r7 is 5 from where it is set. The loop counter r9 counts up from 0 to the
@ bound its closing compare names.

    .include "replica.inc"
    routine fn_080076f4_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08007ad0
    ldrsb   r0, [r10, #44]
    cmp     r6, #51
    ldreq   r8, [r10, #108]
    ldr     r2, [r10, #116]
    mov     r4, #0x40
    ldr     r5, [r10, r4]
    mov     r7, #0x5
    str     r0, [r10, r4]
    ldr     r9, [r10, #-60]
    str     r5, [r10, #-52]
    add     r2, r2, #22
    ldr     r0, [r10, #-76]
    rsb     r0, r0, r12, lsr #26
    add     r3, r2, #191
    add     r5, r0, r8, asr #10
    ldr     r8, [r10, #-76]
    add     r12, r2, #24
    ldr     r1, [r10, #-108]
    add     r8, r8, r3, asr #17
    rsb     r5, r5, r9, lsr #31
    rsb     r5, r5, #3
    ldrb    r6, [r10, #15]
    mov     r2, #185
    cmp     r2, r6, lsl #26
    str     r5, [r10, #-84]
    add     r3, r1, #87
    add     r5, r8, r3, asr #30
    ldr     r2, [r10, #-4]
    ldr     r1, [r10, r4]
    ldr     r3, [r10, #-48]
    ldr     r9, [r10, r4]
    rsb     r8, r1, #129
    addne   r2, r12, #94
    add     r2, r2, r5
    str     r2, [r10, #-84]
    add     r8, r8, r9
    ldr     r12, [r10, #-96]
    ldr     r9, [r10, #-60]
    ldr     r5, [r10, r4]
    ldr     r0, [r10, #-104]
    rsb     r1, r0, r9
    ldr     r0, [r10, r4]
    ldr     r9, [r10, #-88]
    str     r1, [r10, #-36]
    rsb     r2, r5, #198
    add     r3, r3, #78
    strb    r3, [r10, r4]
    ldr     r1, [r10, #36]
    cmp     r2, r8, lsl #16
    ldr_lit r10, 0x08007b18
    str     r0, [r10, #-68]
    ldr     r2, [r10, #-20]
    add     r2, r2, r12
    ldr_lit r3, 0x08007ad8
    bcc     .Ls61
    strb    r3, [r10, #86]
.Ls61:
    and     r9, r9, r1
    add     r1, r9, #166
    ldr     r5, [r10, #-16]
    ldr     r9, [r10, #-28]
    mov     r8, #254
    mov     r0, r9, lsr #13
    ldr_lit r10, 0x08007b18
    and     r4, r5, #0x7c
    ldrsb   r5, [r10, #22]
    add     r1, r1, r8
    ldr     r6, [r10, #-64]
    str     r6, [r10, #-72]
    mov     r6, #231
    ldr_lit r10, 0x08007b18
    mov     r3, #143
    add     r9, r0, #211
    and     r0, r1, r5
    cmp     r2, #59
    add     r12, r9, #140
    rsbne   r6, r7, #244
    ldr_lit r2, 0x08007ad4
    add     r1, r5, #0x3ac000
    cmp     r0, #249
    rsbne   r2, r1, #106
    ldr_lit r9, 0x08007adc
    add     r12, r3, r12
    ldr     r5, [r10, #76]
    ldr     r1, [r10, #-52]
    ldr     r8, [r10, #-12]
    ldr_lit r10, 0x08007ad0
    add     r3, r1, r12
    ldr     r12, [r10, r4]
    cmp     r3, r5
    add     r1, r7, r12
    str     r9, [r10, #-4]
    rsb     r12, r8, r1
    str     r2, [r10, #-4]
    ldrb    r9, [r10, #70]
    add     r12, r12, #1
    ldr     r0, [r10, #-28]
    ldrsb   r8, [r10, #116]
    ldr     r5, [r10, #-116]
    ldr     r3, [r10, #-112]
    rsbeq   r6, r5, r0
    mov     r5, #0x1000000
    ldr     r0, [r10, r4]
    str     r5, [r10, #68]
    ldr     r1, [r10, #60]
    cmn     r1, r9
    beq     .Ls114
    ldrsb   r5, [r10, #126]
    ldr     r12, [r10, #120]
.Ls114:
    cmp     r4, r1, lsl #30
    ldreq   r0, [r10, #-72]
    cmp     r1, r12
    bne     .Ls118
    and     r0, r3, #0x7c
.Ls118:
    cmp     r0, #0x8400
    ble     .Ls120
    mov     r5, r8
.Ls120:
    ldr     r9, [r10, r4]
    ldrsb   r1, [r10, #126]
    add     r1, r1, r6, asr #5
    rsb     r3, r5, r11
    add     r8, r4, #0x2f400
    str     r0, [r10, r4]
    add     r2, r11, r12
    add     r6, r8, #33
    add     r8, r1, #255
    ldr_lit r10, 0x08007ad8
    rsb     r12, r6, r10
    add     r5, r11, r1
    ldr_lit r1, 0x08007ae0
    cmp     r8, #19
    bne     .Ls136
    mov     r3, r2, asr #4
.Ls136:
    ldr_lit r10, 0x08007ad4
    ldr     r6, [r10, r4]
    str     r7, [r10, #76]
    ldrsb   r8, [r10, #6]
    ldr     r2, [r10, #-56]
    cmp     r8, r12, lsl #22
    addne   r3, r9, r1, lsl #30
    ldr     r9, [r10, #56]
    bne     .Ls146
    ldr     r2, [r10, #-96]
    ldr     r9, [r10, r4]
.Ls146:
    ldr_lit r10, 0x08007ad0
    mov     r8, #48
    ldr     r12, [r10, #-128]
    ldrsb   r0, [r10, #96]
    ldr     r1, [r10, #-128]
    cmp     r5, #3
    addne   r2, r0, r6
    strb    r3, [r10, #111]
    ldr     r3, [r10, r4]
    andeq   r8, r3, #217
    add     r6, r1, #31
    str     r12, [r10, #-128]
    ldr     r3, [r10, r4]
    add     r1, r6, r9
    ldr     r0, [r10, #-52]
    add     r12, r1, r8
    add     r6, r2, #40
    str     r12, [r10, #-4]
    ldr     r8, [r10, #-8]
    ldrb    r1, [r10, #106]
    rsb     r2, r4, #0x8e000
    str     r8, [r10, #8]
    add     r12, r1, #65
    add     r5, r3, r4
    and     r9, r5, r6
    and     r0, r0, r9
    mov     r1, #251
    add     r3, r1, r0
    add     r2, r2, #161
    and     r5, r2, r3
    ldr     r2, [r10, #60]
    ldr     r8, [r10, r4]
    ldr     r3, [r10, #-36]
    ldr_lit r10, 0x08007ad4
    str     r8, [r10, #28]
    ldr_lit r0, 0x08007adc
    add     r1, r0, #187
    ldr_lit r6, 0x08007ad4
    ldr_lit r10, 0x08007ad4
    str     r1, [r10, #-16]
    mvn     r0, r8
    mov     r9, #0
.Ls187:
    ldr     r8, [r10, r4]
    ldr     r1, [r10, #-8]
    cmp     r8, #162
    addne   r0, r10, #20
    mvn     r8, r0, lsl #23
    beq     .Ls195
    cmp     r2, r12, lsr #31
    addeq   r2, r1, #0x1e00
    str     r2, [r10, #-48]
.Ls195:
    ldr     r2, [r10, #-24]
    ldr     r12, [r10, #-120]
    add     r9, r9, #1
    cmp     r9, #2
    bne     .Ls187
    cmp     r0, r7
    rsb     r12, r10, #253
    and     r2, r0, r8, lsr #29
    addne   r6, r5, r8, asr #2
    and     r0, r12, r5, lsl #3
    add     r1, r3, #140
    cmp     r8, r1, asr #27
    andne   r2, r0, r3
    and     r4, r0, #0x7c
    and     r4, r4, #0x7c
    str     r2, [r10, #-88]
    ldr     r8, [r10, #-52]
    ldr     r5, [r10, #-128]
    rsb     r0, r5, #17
    bcc     .Ls216
    add     r3, r5, r3
    add     r8, r3, #176
.Ls216:
    ldr     r5, [r10, r4]
    ldr     r1, [r10, #-64]
    add     r2, r9, r4
    add     r3, r5, #151
    str     r6, [r10, #-84]
    cmp     r0, #248
    bcc     .Ls226
    ldrsb   r12, [r10, #88]
.Ls226:
    str     r12, [r10, #-72]
    ldr_lit r10, 0x08007ad4
    cmp     r8, #206
    bcc     .Ls230
    str     r11, [r10, #-100]
.Ls230:
    ldr_lit r6, 0x08007b1c
    add     r5, r3, #0x2700
    and     r4, r1, #0x7c
    cmp     r5, r7, lsl #30
    str     r8, [r10, #-68]
    beq     .Ls240
    cmp     r3, r10, lsl #18
    add     r5, r3, #0x190
.Ls240:
    str     r2, [r10, #-36]
    ldr     r0, [r10, r4]
    ldr_lit r10, 0x08007b1c
    add     r9, r6, r5
    ldr     r5, [r10, #-64]
    b       .Ls252
    at      0x08007ad0
@ literal pool
    .word   0x02000880
    .word   0x02000880
    .word   0x02000880
    .word   0x02000880
    .word   0x02000880
.Ls252:
    mov     r8, #225
    rsbne   r2, r9, #214
    ldr     r1, [r10, r4]
    cmp     r1, #160
    beq     .Ls257
    str     r2, [r10, #76]
    str     r8, [r10, #-12]
.Ls257:
    ldr     r12, [r10, #-64]
    and     r6, r12, #0x7c
    str     r6, [r10, #-12]
    add     r2, r7, r5
    and     r0, r2, r0
    b       .Ls267
    at      0x08007b18
@ literal pool
    .word   0x02000880
    .word   0x02000880
.Ls267:
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08007b28
