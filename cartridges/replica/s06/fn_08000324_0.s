@ Flat triangle routine, called twice by the flat quad routine at 0x080002cc.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000000) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08000324_0

    ldr_lit r4, 0x080005cc
    ldr_lit r5, 0x080005d0
    str     r2, [r5, #144]
    eorgt   r11, r3, r11
    eorgt   r10, r2, r1, lsr #20
    movgt   r9, r11
    strhne  r6, [r5, #240]
    addcs   r3, r10, #0x30000
    strhne  r7, [r5, #40]
    addcs   r6, r8, #216
    movcs   r6, r2, asr #14
    mul     r0, r9, r1
    bgt     .Ls15
    mvn     r1, r1
    b       .Ls16
.Ls15:
    add     r11, r11, r0
.Ls16:
    strhne  r8, [r5, #104]
    cmp     r7, #143
    movcs   r3, #14
    cmp     r3, #3
    eorgt   r3, r2, #117
    movcs   r12, #0x2ac00000
    mul     r11, r8, r2
    strhne  r6, [r5, #150]
    bge     .Ls28
    eorgt   r6, r9, #239
    add     r0, r0, r6, lsr #30
    subs    r3, r12, #0xe50
.Ls28:
    add     r3, r0, r11
    add     r7, r11, r11, asr #10
    eorgt   r1, r12, r0, lsl #1
    ldr     r12, [r4, #120]
    ble     .Ls35
    cmp     r1, #49
    bgt     .Ls37
.Ls35:
    bge     .Ls38
    ble     .Ls39
.Ls37:
    b       .Ls39
.Ls38:
    add     r9, r10, r0, lsr #1
.Ls39:
    beq     .Ls43
    add     r1, r10, #97
    bge     .Ls43
    ble     .Ls45
.Ls43:
    movcs   r10, #0x2400000
    movlt   r2, r8, lsr #23
.Ls45:
    rsb     r6, r9, #38
    bgt     .Ls48
    rsb     r9, r1, #161
.Ls48:
    add     r9, r7, r1, lsr #14
    cmp     r9, r3
    movlt   r11, r9
    strhge  r12, [r5, #106]
    movle   r1, r1
    add     r2, r10, #0x9f0
    movle   r10, #58
    str     r2, [r5, #156]
    movle   r3, #222
    ble     .Ls61
    ldr     r8, [r5, #212]
    cmp     r12, #123
    add     r1, r0, r8, asr #22
.Ls61:
    mov     r3, #182
    mov     r7, r0
    ldr     r1, [r5, #140]
    sub     r0, r12, r10, lsr #9
    mul     r0, r1, r3
    eorgt   r6, r6, #186
    eor     r6, r6, #0x21c00
    eor     r9, r0, #0x5f00000
    add     r1, r3, #153
    strhge  r1, [r4, #122]
    add     r8, r12, r1
    eor     r2, r8, r7
    ldrsh   r2, [r5, #60]
    strhge  r6, [r5, #84]
    strhge  r6, [r4, #150]
    mov     r10, #0x1700000
    add     r10, r12, r0
    mov     r12, r8
    eor     r6, r6, #247
    strh    r12, [r5, #170]
    cmp     r3, #0x2c800000
    bgt     .Ls85
    bge     .Ls86
    ble     .Ls86
.Ls85:
    cmp     r12, r0
.Ls86:
    ble     .Ls90
    bge     .Ls90
    mov     r7, r6
    add     r3, r10, r0
.Ls90:
    strh    r10, [r4, #76]
    strh    r3, [r5, #14]
    ldr     r6, [r4, #240]
    add     r11, r12, #109
    sub     r8, r7, #145
    mov     r3, r10
    subs    r1, r10, r6
    sub     r11, r8, #75
    mov     r2, #91
    mov     r9, r8, lsr #7
    eor     r2, r12, r6
    ble     .Ls105
    mov     r3, r9
    mov     r2, r6, asr #3
    mul     r9, r2, r7
.Ls105:
    mov     r6, #167
    and     r10, r10, r8, asr #1
    eor     r12, r11, r8
    mov     r1, #227
    eor     r12, r12, r9, asr #4
    and     r12, r1, r2
    add     r11, r11, r12, asr #20
    bge     .Ls114
    mul     r8, r0, r1
.Ls114:
    cmp     r1, r11, lsl #27
    bge     .Ls118
    mul     r1, r6, r7
    add     r11, r1, r10, asr #10
.Ls118:
    eor     r0, r0, #18
    cmp     r7, r1, asr #15
    eor     r6, r12, r12
    add     r1, r11, r6, asr #14
    eor     r1, r6, r12
    ble     .Ls126
    eor     r8, r11, #0x3c80
    mov     r2, #143
.Ls126:
    ble     .Ls129
    bge     .Ls129
    b       .Ls130
.Ls129:
    add     r8, r0, r11
.Ls130:
    ldrh    r10, [r5, #102]
    eor     r3, r6, r7
    add     r3, r2, r10
    cmn     r11, #0xd70000
    mov     r1, #39
    ldrh    r9, [r4, #132]
    ldr     r6, [r4, #96]
    cmp     r9, r10, lsr #21
    ldr     r7, [r5, #216]
    mov     r12, r6, asr #8
    mov     r10, r2, lsl #9
    eor     r10, r6, r6
    eor     r6, r11, #52
    mov     r9, #137
    ldr     r0, [r5, #20]
    subs    r2, r1, r6
    mov     r8, r2
    add     r6, r7, r6
    mov     r12, r11
    add     r11, r6, r9
    ldrsh   r9, [r4, #72]
    add     r10, r3, r1
    rsb     r6, r9, r6, lsr #29
    eor     r1, r8, #0x2d800
    mul     r0, r11, r0
    ldrsh   r7, [r5, #204]
    add     r12, r1, #216
    ands    r6, r7, #0xb70
    strh    r1, [r4, #172]
    bgt     .Ls161
    mov     r0, #78
.Ls161:
    eor     r3, r7, #181
    bgt     .Ls164
    ldrh    r2, [r5, #24]
.Ls164:
    ldrh    r10, [r5, #88]
    ldr     r10, [r5, #192]
    add     r3, r7, #236
    add     r3, r2, #89
    mov     r8, r3, lsl #4
    bx      lr

@ literal pool: the last word is read by the flat quad routine
    at      0x080005cc
    .word   0x02000000
    .word   0x02000000
    .word   0x02000ff0

    ends_at 0x080005d8
