@ ARM routine copied into internal work RAM at 0x03005a8c and 0x03000e00.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000a00) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f; any register loaded from the pool
@ serves as a base like r10. r4 is the word index of the register
@ offsets: 0x40 from the frame entry on, and only ever replaced by a value
@ ANDed with 0x7c. r5 (5 where it is set) is the small index scaled by
@ LSL #2 or LSL #4. Loop counters count down to 0, or up to the bound that the
@ closing compare names.
@
@ Up to the fifth loop every value is used, and most of the way after it: a
@ loaded word or a computed value goes into a store, an address, a compare
@ or a later value.
@  - Entry: word -60 gets r2 (the entry r2, or r0 + r9 when the entry compare
@    left N set); word +72 gets the window middle; at word +0 = 109 word +44
@    gets word -96, r3 = 5 + ((r7 - r6) << 3) and r6 = r11 AND (middle + 5),
@    otherwise r3 = r6 + 0x40 and r6 = r7 - r6.
@  - First loop (twice): r0 starts as word +0x40 and gains r3 ASR 11 per
@    pass; word -92 gets word +0x40, then the middle; r12 = 172 - word +0x40
@    gains the pass count; unless r0 = 138 or r6 <= 100 the halfword at
@    +0x40 gets the low half of word -32.
@  - Second loop: word -4 gets r0 (word +16, then (r7 << 24) - r0, or r2 + 6
@    when r3 > 191), word -36 r2, halfword +80 r3; after it r3 + r8 (word
@    +76) not negative, or r6 equal to the middle, store r4 at word -120,
@    otherwise r3 = r6 * r1.
@  - Third and fourth loops: word -92 gets word +96, word -84 the running
@    (r12 ASR 27) - r0; the fourth loop multiplies word -72 by the halfword
@    at +0x40, adds r3 and stores the low half at +0x40, and masks its words
@    into word +96 and r6; it skips the byte load at +55 when r6 <= 6.
@  - Fifth loop: word -4 gets the halfword at +0x40 of the pass before (first
@    pass: the one read ahead of the loop), halfword +122 word -104, and r7
@    accumulates (109 - (r3 + 82)) + (r7 << 14).
@  - Sixth loop (twice): r3 = NOT word +0x40; below 146 (signed) r8 = the
@    halfword at +0x40 + 0x6000000; word +96 gets r8, which ahead of the
@    loop is NOT (r2 + r7), r2 = (halfword + 53) AND byte +21 and r7 = byte
@    +0x40, or word +0x40 when r12 + 0x7c00000 is zero. After it the halfword
@    at +20 gets 139 + (word -92 + 82, or word +0x40 + 115 when word +120 is
@    below 70), and word -88 (word +0x40 + 0x11c00000, the word stored back
@    there) - (word +0x40 + (word -116 ASR 18)), the first read of word +0x40
@    taken before that store; times r7 when r6 then is above 5.
@  - Close: word -80 gets (word -116, or word +0 AND (word -116 ASR 1) when it
@    equals word -72) times the signed halfword at +0, plus word +0x40 + 120 -
@    word -48 + 5 and 0x3180000. Word +48 gets word -108, or word -88 when word
@    -108 is 48 and the CMPEQ finds word +0 equal to itself ASR 26; the halfword
@    at +0 gets the low half of word -32. r4 = the middle AND 0x7c (0); word +76
@    gets NOT (word +0 times the halfword at +74), word -84 (word -48 + 194) +
@    (word -28 << 12), the halfword at +122 word +0 >> 16, word -112 word +116 +
@    115 and word -96 0 - (the halfword at +0 AND (word +116 >> 28)), word +0 as
@    it was at entry; word -20 gets r2 + 12 and word -44 word +116 when word -24
@    is 70. It returns r0 = word -40 << 15 and r1 = (a AND b) + ((((r6 - word
@    +80) AND the halfword at +18) + 175) >> 9), where a = word +80 times (r10 +
@    187) and b = word +80 times a second read of word +80, or times 159 when r6
@    equals word +80; r6 is r1 + r0 when the signed halfword at +44 is not above
@    209, otherwise that halfword.

    .include "replica.inc"
    routine fn_080181c0_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x080185b4
    cmpne   r9, r11
    ldr     r12, [r10, #0]
    mov     r4, #0x40
    mov     r5, #0x5
    bpl     .Ls11
    str     r2, [r10, #-20]
    add     r2, r0, r9
.Ls11:
    cmp     r12, #109
    str     r2, [r10, #-60]
    ldr_lit r2, 0x080185b8
    ldr_lit r1, 0x080185b4
    add     r8, r5, r2
    ldr_lit r0, 0x080185d8
    add     r3, r6, r4
    ldr_lit r12, 0x080185bc
    str     r1, [r0, #72]
    ldr_lit r10, 0x080185cc
    ldr     r1, [r12, r4]
    rsb     r12, r1, #172
    ldr     r0, [r10, r4]
    ldr_lit r2, 0x080185c0
    ldr_lit r10, 0x080185d0
    rsb     r6, r6, r7
    ldr_lit r9, 0x080185c8
    ldr     r2, [r2, #-96]
    bne     .Ls33
    str     r2, [r10, #44]
    add     r3, r5, r6, lsl #3
    and     r6, r11, r8
.Ls33:
    ldr_lit r10, 0x080185dc
    ldr_lit r7, 0x080185d4
    strh    r7, [r9, #78]
    mov     r9, #2
.Ls37:
    add     r0, r0, r3, asr #11
    str     r1, [r10, #-92]
    cmp     r0, #138
    beq     .Ls42
    cmp     r6, #100
.Ls42:
    ldr_lit r2, 0x080185cc
    add     r12, r12, r9
    add     r6, r6, r9
    ldr     r7, [r2, #-32]
    ble     .Ls48
    strh    r7, [r10, r4]
.Ls48:
    ldr_lit r1, 0x080185d0
    subs    r9, r9, #1
    bne     .Ls37
    ldr     r8, [r10, #76]
    str     r3, [r10, #-16]
    ldr     r6, [r10, #-96]
    ldr     r3, [r10, #-48]
    str     r0, [r10, #-40]
    and     r4, r4, #0x7c
    add     r1, r1, #210
    ldr_lit r2, 0x080185c0
    cmp     r1, r12
    mul     r7, r2, r7
    cmpne   r1, #7
    ldr     r0, [r10, #16]
    strb    r2, [r10, #104]
    andeq   r6, r11, r7
    mov     r9, #0
.Ls67:
    ldr_lit r1, 0x080185dc
    str     r0, [r10, #-4]
    str     r2, [r10, #-36]
    strh    r3, [r10, #80]
    cmp     r3, #191
    rsb     r0, r0, r7, lsl #24
    ble     .Ls76
    add     r0, r2, #6
.Ls76:
    and     r2, r7, r2
    add     r9, r9, #1
    cmp     r9, #2
    bne     .Ls67
    cmn     r3, r8
    bpl     .Ls84
    cmp     r6, r1
    beq     .Ls84
    mul     r3, r6, r1
    b       .Ls85
.Ls84:
    str     r4, [r10, #-120]
.Ls85:
    mov     r7, #245
    mov     r6, r12
    ldr_lit r1, 0x080185d8
    addne   r3, r6, r7
    ldr     r2, [r10, #-60]
    ldrh    r12, [r1, #104]
    add     r0, r12, #200
    str     r8, [r10, #-104]
    str     r3, [r10, #-28]
    ldr     r12, [r10, r4]
    ldr     r3, [r10, r4]
    ldr     r1, [r1, #96]
    mov     r9, #0
.Ls98:
    add     r6, r2, #63
    ldr_lit r10, 0x080185dc
    str     r1, [r10, #-92]
    rsb     r12, r0, r12, asr #27
    beq     .Ls105
    add     r2, r12, #82
    str     r12, [r10, #-84]
.Ls105:
    add     r9, r9, #1
    cmp     r9, #2
    bne     .Ls98
    cmp     r6, #51
    ble     .Ls110
    cmp     r3, #39
.Ls110:
    ldr     r1, [r10, #-72]
    add     r2, r5, r6
    add     r6, r2, #136
    add     r7, r11, #190
    mov     r9, #2
.Ls115:
    ldrh    r8, [r10, r4]
    ldr     r12, [r10, r4]
    mla     r0, r1, r8, r3
    ldr     r2, [r10, r4]
    and     r7, r12, r7, lsl #31
    str     r7, [r10, #96]
    strh    r0, [r10, r4]
    ldr     r8, [r10, #96]
    and     r6, r6, r8, asr #22
    ldr_lit r12, 0x080185b8
    beq     .Ls127
    cmp     r6, #6
    ble     .Ls129
.Ls127:
    ldrb    r6, [r12, #55]
    add     r3, r3, r2
.Ls129:
    subs    r9, r9, #1
    bne     .Ls115
    ldr_lit r2, 0x080185b8
    ldr     r12, [r2, #12]
    ldr     r3, [r10, #-76]
    ldr     r7, [r10, #0]
    add     r2, r4, #223
    ldr     r6, [r10, #124]
    ldr     r8, [r10, r4]
    add     r12, r12, #0x22c0000
    ldr     r0, [r10, #-4]
    strh    r12, [r10, r4]
    rsb     r2, r2, #32
    ldr     r12, [r10, #36]
    rsb     r3, r3, r6, lsr #15
    ldr     r6, [r10, #100]
    rsb     r0, r0, r8
    ldrh    r8, [r10, r4]
    add     r12, r12, r0, lsr #22
    cmp     r6, r7, lsl #20
    strh    r2, [r10, r4]
    ldr     r0, [r10, #-4]
    ldr     r7, [r10, #-124]
    ldrh    r1, [r10, r4]
    strh    r8, [r10, r4]
    rsbne   r12, r3, #226
    ldr     r8, [r10, #-104]
    ldr_lit r10, 0x080185d4
    strh    r8, [r10, #56]
    add     r3, r0, r12, lsl #25
    mov     r9, #0
.Ls164:
    ldr_lit r0, 0x080185c8
    str     r1, [r0, #-4]
    add     r2, r3, #82
    rsb     r0, r2, #109
    add     r7, r0, r7, lsl #14
    add     r9, r9, #1
    ldr     r6, [r10, #-104]
    strh    r6, [r10, #122]
    ldr     r3, [r10, #-12]
    ldrsh   r12, [r10, r4]
    ldrb    r8, [r10, #21]
    ldrh    r1, [r10, r4]
    ldr_lit r10, 0x080185d4
    cmp     r9, #2
    bne     .Ls164
    add     r1, r1, #53
    ldr_lit r10, 0x080185b4
    mov     r6, r8
    and     r2, r1, r6
    ldrb    r7, [r10, r4]
    ldr     r3, [r10, #-52]
    ldr     r0, [r10, #-24]
    ldr     r8, [r10, r4]
    add     r6, r3, #251
    cmn     r12, #0x7c00000
    beq     .Ls192
    add     r1, r2, r7
    beq     .Ls193
    mvnne   r8, r1
.Ls192:
    ldrh    r3, [r10, #78]
.Ls193:
    ldr     r12, [r10, #-12]
    rsb     r6, r6, #121
    mov     r9, #2
.Ls196:
    ldr     r7, [r10, r4]
    ldr     r1, [r10, r4]
    mvn     r3, r1
    cmp     r7, #146
    bge     .Ls203
    ldrh    r7, [r10, r4]
    ldrsh   r8, [r10, #64]
    addne   r8, r7, #0x6000000
.Ls203:
    str     r8, [r10, #96]
    subs    r9, r9, #1
    bne     .Ls196
    ldr     r2, [r10, #-92]
    mov     r1, r0
    str     r1, [r10, #-112]
    ldrsh   r0, [r10, #12]
    ldr     r7, [r10, #-84]
    add     r12, r2, r12, lsr #12
    ldr     r8, [r10, #-116]
    str     r3, [r10, r4]
    add     r3, r12, r6
    ldr_lit r2, 0x080187cc
    ldr_lit r6, 0x080187c8
    ldr     r12, [r2, r4]
    str     r0, [r10, #-104]
    ldr     r0, [r6, #40]
    ldr     r6, [r10, r4]
    ldr     r2, [r10, r4]
    add     r6, r6, #1
    ldr     r1, [r10, #-92]
    mvn     r2, r2, asr #27
    cmp     r6, r4, asr #24
    add     r12, r12, r7, lsl #22
    ldr     r7, [r10, r4]
    ands    r12, r12, r0
    strh    r12, [r10, r4]
    ldr     r12, [r10, r4]
    add     r7, r3, r7, lsr #26
    ldr     r3, [r10, r4]
    ldr_lit r10, 0x080185d4
    str     r2, [r10, #-100]
    ldr     r9, [r10, r4]
    str     r7, [r10, #-120]
    ldr     r7, [r10, #120]
    ldr     r0, [r10, #-92]
    add     r1, r1, #82
    str     r6, [r10, #-52]
    ldr_lit r10, 0x080185b4
    ldr     r6, [r10, #-116]
    ldr     r2, [r10, r4]
    cmp     r7, #70
    ldr_lit r7, 0x080185c4
    str     r12, [r7, r4]
    add     r3, r3, #0x11c00000
    bge     .Ls250
    add     r1, r2, #115
.Ls250:
    ldr     r7, [r10, #-60]
    ldr_lit r2, 0x080185c4
    b       .Ls264
    at      0x080185b4
@ literal pool
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
.Ls264:
    add     r12, r1, #139
    cmp     r0, r6
    rsb     r6, r8, r7
    bge     .Ls269
    sub     r3, r11, r6, lsl #29
.Ls269:
    strh    r12, [r2, #20]
    mov     r2, r10
    add     r1, r6, #186
    ldr     r12, [r10, r4]
    strh    r12, [r10, r4]
    add     r8, r9, r8, asr #18
    str     r3, [r10, r4]
    ldr     r12, [r10, r4]
    add     r6, r3, r6
    str     r1, [r10, #-56]
    rsb     r8, r8, r12
    ldr_lit r0, 0x08018848
    add     r3, r4, #186
    str     r3, [r10, #-52]
    cmp     r12, #9
    ble     .Ls286
    ldrb    r7, [r10, #40]
.Ls286:
    cmp     r6, r5
    ble     .Ls289
    mul     r8, r7, r8
.Ls289:
    str     r8, [r10, #-88]
    ldrh    r12, [r10, #46]
    ldr     r2, [r2, #-48]
    ldr     r8, [r10, r4]
    tst     r3, #0x15000
    add     r1, r8, #120
    ldr     r7, [r10, #-116]
    strh    r12, [r10, #106]
    cmp     r12, r10, asr #24
    and     r4, r0, #0x7c
    rsb     r12, r2, r1
    ldrh    r1, [r10, r4]
    add     r8, r9, #164
    ldr     r8, [r10, r4]
    add     r12, r12, r5
    ldr     r0, [r10, #-72]
    ldrsh   r3, [r10, r4]
    ldrsh   r1, [r10, #74]
    cmp     r0, r7
    ldr     r0, [r10, #-116]
    bne     .Ls313
    ldr     r0, [r10, r4]
    and     r0, r8, r7, asr #1
    add     r7, r9, #37
.Ls313:
    mla     r12, r0, r3, r12
    ldr     r0, [r10, r4]
    rsb     r6, r6, #0x3b0
    add     r7, r6, #17
    cmn     r11, #239
    mul     r6, r0, r1
    ldrsh   r0, [r10, #92]
    mvn     r8, r6
    add     r3, r12, #0x3180000
    ldr     r12, [r10, #-108]
    ldr     r7, [r10, r4]
    add     r2, r2, #194
    ldr_lit r10, 0x080187d0
    str     r3, [r10, #-80]
    cmp     r12, #48
    ldr     r1, [r10, #-84]
    ldr     r6, [r10, r4]
    and     r1, r1, #0xd50
    str     r1, [r10, #-44]
    cmpeq   r6, r7, asr #26
    ldr     r7, [r10, r4]
    str     r8, [r10, #76]
    ldr     r8, [r10, r4]
    bne     .Ls338
    ldr     r12, [r10, #-88]
.Ls338:
    str     r12, [r10, #48]
    ldr     r1, [r10, #-28]
    str     r7, [r10, r4]
    ldr     r6, [r10, #-88]
    ldrh    r12, [r10, r4]
    ldr     r12, [r10, r4]
    add     r1, r2, r1, lsl #12
    ldrh    r12, [r10, #42]
    strh    r6, [r10, #122]
    ldr     r3, [r10, r4]
    ldr     r2, [r10, r4]
    mov     r2, r2, lsr #16
    ldr     r9, [r10, #-32]
    ldrh    r6, [r10, r4]
    ldr     r7, [r10, #116]
    cmp     r11, #0x58000
    str     r1, [r10, #-84]
    cmn     r10, #58
    strh    r9, [r10, r4]
    strh    r2, [r10, #122]
    str     r3, [r10, #-8]
    ldr     r2, [r10, #64]
    str     r8, [r10, #-4]
    str     r12, [r10, #-44]
    ldr     r8, [r10, #-4]
    and     r1, r8, r0, asr #25
    ldr_lit r2, 0x080187c4
    add     r3, r7, #115
    and     r12, r6, r7, lsr #28
    ldr     r6, [r10, #-24]
    rsb     r9, r12, r5, asr #11
    add     r12, r2, #219
    cmp     r4, #98
    and     r8, r6, r12, lsl #9
    ldr_lit r10, 0x080187d4
    tst     r8, #0x34000
    str     r3, [r10, #-112]
    mov     r8, #187
    ldr_lit r2, 0x080187d8
    add     r12, r10, r5, lsr #15
    add     r8, r12, r8
    ldr     r3, [r10, #-120]
    bge     .Ls383
    ldr     r2, [r10, r4]
.Ls383:
    str     r3, [r10, #-116]
    str     r9, [r10, #-96]
    b       .Ls391
    at      0x080187c4
@ literal pool
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
    .word   0x02000a80
.Ls391:
    cmp     r6, #70
    bne     .Ls395
    add     r6, r2, #12
    str     r6, [r10, #-20]
    str     r7, [r10, #-44]
.Ls395:
    ldrsh   r6, [r10, #44]
    cmp     r6, #209
    ble     .Ls401
    bge     .Ls402
.Ls401:
    add     r6, r1, r0
.Ls402:
    ldr     r12, [r10, r5, lsl #4]
    mul     r3, r12, r8
    ldr     r1, [r10, #-40]
    ldrh    r2, [r10, #18]
    ldr     r8, [r10, r5, lsl #4]
    cmp     r6, r12
    moveq   r8, #159
    ldr     r12, [r10, r5, lsl #4]
    mul     r7, r8, r12
    ldr     r12, [r10, r5, lsl #4]
    rsb     r0, r12, r6
    and     r2, r0, r2
    and     r3, r3, r7
    add     r12, r2, #175
    mov     r0, r1, lsl #15
    add     r1, r3, r12, lsr #9
    b       .Ls419
    at      0x08018848
@ literal pool
    .word   0x02000a80
.Ls419:
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08018854
