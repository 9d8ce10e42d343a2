@ ARM routine copied into internal work RAM at 0x03002340.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000900) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f. r5 is the word index of the register
@ offsets: 0x40 from the frame entry on, and only ever replaced by a value
@ ANDed with 0x7c. r7 (5 where it is set) is the small index scaled by
@ LSL #2 or LSL #4. Loop counters count down to 0, or up to the bound that the
@ closing compare names.
@
@ Every loaded word and computed value feeds a later store, store index,
@ compare that a conditional instruction reads, or the returned r0 and r1;
@ r10 is only ever loaded from the pool (in the first loop, other registers
@ loaded from it serve as bases too), r11 (the frame pointer) is also read
@ as a value, and r9 counts the two passes of each loop. The opening stretch
@ (W the middle, [x] the word at W + x): unless the entry flags are LS,
@ [-88] = 4 * entry r4 + entry r6 + 149. The halfword at W + 122 = the low
@ half of [0x40] when the entry flags are GE; the halfword at W + 66 = the low
@ half of [116]; [-12] = [-72]; [-80] = [-128]; [-108] = W + 238, or the
@ frame pointer times (entry r2 + 2 * entry r7), plus 238, when the first
@ store ran; [-60] = W. Unless [52] is 60, r1 = [-128] * the frame pointer,
@ and the byte at W + r5 = the low byte of r3 + r1, where r5 = ([-24] + 239)
@ AND 0x7c when [-64] + 176 is above W >> 3 (else ([-64] + 176) AND 0x7c),
@ and r3 = the halfword at W + 0x4e, or 2 when the entry flags are LE;
@ [-16] = [-96].

    .include "replica.inc"
    routine fn_080165bc_0

    mov     r12, sp
    add     r1, r6, r4, lsl #2
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    add     r6, r2, r7, lsl #1
    sub     r11, r12, #4
    mov     r5, #0x40
    ldr_lit r10, 0x080169bc
    at      0x080165d8
    ldr_lit r4, 0x080169bc          @ ldr r4, [pc, #0x3dc]
    bls     .Ls12
    add     r12, r1, #149
    mul     r4, r11, r6
    str     r12, [r10, #-88]
.Ls12:
    ldr     r12, [r10, #116]
    mov     r2, r10
    at      0x080165f4
    ldrh    r3, [r2, #0x4e]
    add     r2, r4, #238
    ldr     r6, [r10, #52]
    ldr     r4, [r10, r5]
    mov     r0, r12
    ldr     r8, [r10, #-64]
    ldr     r9, [r10, #-100]
    at      0x08016610
    movle   r3, #2
    strhge  r4, [r10, #122]
    cmp     r6, #60
    strh    r0, [r10, #66]
    ldr_lit r10, 0x080169fc
    add     r12, r8, #108
    ldr_lit r0, 0x080169f8
    ldr     r1, [r10, #-72]
    str     r1, [r10, #-12]
    ldr     r4, [r10, #-128]
    ldr_lit r10, 0x080169cc
    str     r4, [r10, #-80]
    mul     r1, r4, r11
    str     r2, [r10, #-108]
    bne     .Ls37
    add     r1, r9, #106
.Ls37:
    ldr     r8, [r10, #-96]
    str     r0, [r10, #-60]
    add     r2, r12, #68
    mov     r4, r3
    add     r0, r3, r1
    ldr     r12, [r10, #-24]
    cmp     r2, r10, asr #3
    bls     .Ls45
    add     r2, r12, #239
.Ls45:
    cmp     r1, r6, asr #9
    and     r5, r2, #0x7c
    strb    r0, [r10, r5]
    str     r8, [r10, #-16]
    strh    r11, [r10, r5]
    mul     r3, r5, r1
    mov     r12, #96
    str     r4, [r10, #-124]
    str     r11, [r10, #-20]
    ldr     r8, [r10, #-64]
    strhge  r8, [r10, #40]
    ldr_lit r2, 0x080169f4
    ldr     r1, [r10, r5]
    add     r0, r2, #0x7a0000
    add     r6, r0, #129
    ldr     r8, [r10, #-88]
    add     r9, r3, #0x3a400000
    ldr     r4, [r10, #-48]
    strh    r12, [r10, #66]
    str     r1, [r10, #-104]
    and     r0, r6, #0x32000
    add     r3, r9, r4, asr #17
    add     r6, r0, #208
    ldr     r12, [r10, r5]
    mov     r2, r3, lsl #28
    ldr     r9, [r10, r5]
    cmp     r9, #0x3800000
    ldr     r0, [r10, #0]
    ldr     r4, [r10, r5]
    ble     .Ls79
    cmp     r4, #232
    bhi     .Ls81
    cmp     r6, #237
.Ls79:
    rsb     r12, r8, #20
    ldr     r2, [r10, #-36]
.Ls81:
    mov     r8, #255
    ldr     r4, [r10, #-16]
    mov     r9, #2
.Ls84:
    ldrh    r6, [r10, r5]
    ldrshgt r2, [r10, r5]
    ldr     r6, [r10, r5]
    add     r1, r6, #123
    str     r1, [r10, #-36]
    at      0x08016720
    mul     r6, r2, r12
    add     r2, r6, #0x2cc00
    mov     r1, r0, asr #4
    str     r2, [r10, #48]
    mov     r12, r4
    str     r8, [r10, #-36]
    ldr     r3, [r10, #-12]
    ldrb    r8, [r10, #121]
    str     r12, [r10, #-108]
    str     r1, [r10, #-112]
    ldr     r12, [r10, #-92]
    add     r6, r8, r3, asr #31
    and     r4, r12, r6, asr #7
    ldr     r12, [r10, r5]
    ldr     r6, [r10, #-56]
    mov     r3, r6, lsl #14
    ldr     r0, [r10, r5]
    add     r1, r12, #116
    str     r0, [r10, r5]
    ldr     r0, [r10, #-20]
    mul     r2, r0, r3
    ldrsh   r8, [r10, #30]
    ldrsh   r0, [r10, r5]
    str     r0, [r10, #-56]
    mov     r0, #61
    ldr_lit r10, 0x080169ec
    ldr_lit r0, 0x080169f0
    ldr     r0, [r0, #-12]
    ldr     r3, [r10, r5]
    ldrhle  r1, [r10, #86]
    ldr     r12, [r10, #124]
    and     r5, r8, #0x7c
    str     r4, [r10, #-36]
    mul     r2, r0, r2
    add     r4, r12, #0x3e0
    add     r6, r4, r3
    str     r2, [r10, #32]
    ldr     r3, [r10, r5]
    ldrh    r4, [r10, #22]
    ldrh    r0, [r10, r5]
    add     r2, r3, r4, lsr #10
    ldr     r4, [r10, r5]
    add     r3, r4, r6
    ldrhgt  r2, [r10, r5]
    add     r1, r1, #109
    mvn     r12, #0x140
    ldrb    r6, [r10, #4]
    strh    r1, [r10, #60]
    ble     .Ls139
    mul     r6, r12, r0
.Ls139:
    str     r6, [r10, #-44]
    ldr_lit r8, 0x080169d4
    ldr_lit r0, 0x080169e0
    mul     r4, r2, r3
    ldrsh   r12, [r10, #126]
    ldr     r1, [r8, #-96]
    ldr_lit r10, 0x080169e4
    add     r6, r0, r4
    ldr_lit r0, 0x080169bc
    ldr     r3, [r0, r5]
    mul     r2, r12, r1
    ldr_lit r12, 0x080169dc
    mov     r1, #227
    ldr_lit r4, 0x080169c8
    ldrhle  r6, [r10, #76]
    strh    r3, [r10, #24]
    add     r8, r2, #120
    ldr     r0, [r10, #-128]
    ldr_lit r0, 0x080169d0
    ldr_lit r3, 0x080169e0
    add     r2, r8, #191
    add     r0, r0, #30
    mov     r8, #0x334
    str     r9, [r10, #-20]
    mla     r3, r10, r3, r8
    subs    r9, r9, #1
    bne     .Ls84
    cmp     r7, r6, lsr #1
    addle   r3, r1, #24
    ldr     r1, [r10, #-4]
    ldr     r6, [r10, r5]
    ldr_lit r12, 0x080169ec
    mov     r9, #2
.Ls172:
    cmp     r6, r3
    str     r6, [r10, #-120]
    ldr     r8, [r10, r5]
    ble     .Ls178
    add     r6, r12, #29
    ldr     r2, [r10, #-108]
.Ls178:
    strb    r2, [r10, #54]
    ldr_lit r2, 0x080169c4
    strh    r1, [r10, #16]
    cmp     r11, r2, asr #1
    ldr     r2, [r10, #-128]
    add     r4, r8, #191
    add     r12, r2, r1
    ldr     r0, [r10, #-128]
    mul     r8, r0, r6
    strhgt  r12, [r10, r5]
    rsb     r12, r8, r12
    str     r12, [r10, #-64]
    ldr     r6, [r10, #-68]
    ldr     r8, [r10, #-116]
    mvn     r2, #47
    ldr     r3, [r10, r5]
    add     r1, r6, #222
    strh    r4, [r10, r5]
    ldr     r6, [r10, #12]
    str     r3, [r10, #-16]
    add     r12, r6, r8, asr #30
    ldr     r0, [r10, r5]
    add     r6, r0, #98
    ldrb    r4, [r10, #64]
    ldr     r0, [r10, #-28]
    ldr     r8, [r10, #124]
    add     r3, r4, r12
    bgt     .Ls207
    mul     r12, r2, r3
.Ls207:
    and     r4, r10, #0xa200
    add     r0, r6, r0
    add     r2, r8, #188
    add     r8, r1, r2
    ldr_lit r10, 0x080169d4
    add     r4, r12, r4, lsl #19
    add     r12, r8, r12, lsl #21
    ldrsh   r8, [r10, #72]
    str     r8, [r10, #-12]
    rsb     r1, r12, #7
    ble     .Ls219
    add     r4, r12, r1
.Ls219:
    strhgt  r0, [r10, r5]
    ldrsh   r0, [r10, #4]
    ldr     r8, [r10, r5]
    add     r12, r4, r0
    ldrh    r0, [r10, #84]
    ldr     r1, [r10, r5]
    ldr_lit r3, 0x080169c0
    ldr_lit r2, 0x080169d8
    cmp     r1, #6
    bls     .Ls229
    ldr     r8, [r10, r5]
.Ls229:
    ldr_lit r6, 0x080169c0
    and     r4, r0, r3
    cmp     r12, r9
    strhle  r6, [r10, r5]
    ldr     r6, [r10, #-44]
    mov     r3, #186
    add     r6, r6, #79
    ldr     r1, [r10, r5]
    bls     .Ls242
    mov     r8, r4
    ldr     r3, [r10, r5]
    ble     .Ls243
.Ls242:
    str     r3, [r10, r5]
.Ls243:
    ldrh    r3, [r10, r5]
    str     r6, [r10, r5]
    rsb     r4, r10, #14
    ldr_lit r10, 0x080169e8
    ldr     r0, [r10, #68]
    strh    r3, [r10, #84]
    bls     .Ls251
    add     r6, r5, r2
.Ls251:
    strhgt  r12, [r10, #56]
    addle   r1, r5, r6, lsl #10
    and     r4, r10, r4
    ldrsh   r12, [r10, #4]
    b       .Ls273
    at      0x080169bc
@ literal pool
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
    .word   0x02000980
.Ls273:
    ldr_lit r2, 0x08016c04
    str     r2, [r10, #-92]
    ldr     r2, [r10, #-84]
    ldr     r6, [r10, #-116]
    ldr     r3, [r10, #-64]
    str     r8, [r10, #-80]
    and     r5, r1, #0x7c
    strh    r4, [r10, r5]
    add     r8, r12, r5, asr #22
    cmp     r3, r8
    strhgt  r6, [r10, #104]
    ldr     r1, [r10, #48]
    add     r1, r2, r1, asr #12
    ldr     r12, [r10, #-124]
    and     r3, r8, r1, asr #15
    mov     r4, #89
    ldr     r8, [r10, r5]
    strh    r12, [r10, #94]
    str     r7, [r10, #-76]
    and     r5, r11, #0x7c
    ldr     r6, [r10, #104]
    str     r3, [r10, #-76]
    str     r4, [r10, #-36]
    add     r4, r0, #142
    ldr     r2, [r10, #-76]
    add     r0, r2, r6, asr #14
    mvn     r1, #59
    add     r6, r1, #140
    add     r4, r11, r4
    cmp     r8, r6
    bls     .Ls304
    orr     r0, r6, #125
    str     r4, [r10, #-28]
.Ls304:
    and     r1, r0, r5
    ldr     r0, [r10, r5]
    ldr     r12, [r10, #-44]
    ldrsh   r4, [r10, #4]
    str     r12, [r10, #-20]
    ldrhgt  r4, [r10, r5]
    ldr     r2, [r10, #-76]
    ldr     r8, [r10, #-20]
    str     r4, [r10, #-108]
    str     r8, [r10, #-60]
    ldrh    r12, [r10, r5]
    mul     r2, r1, r2
    ldrh    r8, [r10, r5]
    str     r0, [r10, #-24]
    ldr     r1, [r10, #-56]
    ldr     r0, [r10, #-20]
    add     r4, r11, #91
    rsb     r0, r0, r12, asr #22
    ldr     r3, [r10, r5]
    mul     r1, r4, r1
    cmp     r2, r10, lsl #19
    ldrhgt  r1, [r10, #98]
    strh    r0, [r10, #24]
    addmi   r3, r12, r1, lsl #29
    ldrsh   r12, [r10, r5]
    rsb     r1, r8, r11
    str     r1, [r10, #-60]
    add     r1, r12, #60
    add     r8, r8, r4
    cmp     r5, #0x1e400000
    ldr_lit r0, 0x08016bb4
    ldrshle r6, [r10, #106]
    ble     .Ls341
    str     r3, [r10, #-4]
    strh    r6, [r10, r5]
.Ls341:
    and     r2, r8, #0x7c
    strh    r5, [r10, #106]
    str     r1, [r10, r5]
    ldr     r4, [r10, #4]
    ldr     r1, [r10, #-28]
    add     r12, r5, r1, lsl #13
    mul     r6, r0, r12
    ldr     r0, [r10, #-108]
    ldr     r8, [r10, r5]
    ldr     r12, [r10, #-44]
    and     r3, r8, r2
    mvn     r1, #202
    str     r12, [r10, r5]
    ldr     r2, [r10, #84]
    cmn     r10, r4, asr #7
    mov     r4, #239
    bhi     .Ls359
    str     r1, [r10, #-96]
.Ls359:
    add     r8, r11, r2
    str     r6, [r10, #-32]
    add     r12, r10, #8
    ldmda   r12, {r1, r12}
    cmp     r4, r5, asr #21
    strhle  r0, [r10, #70]
    add     r2, r1, r8
    ldr     r0, [r10, #-8]
    ldr     r4, [r10, #16]
    ldr_lit r1, 0x08016c08
    add     r12, r3, #0
    cmp     r0, #176
    andle   r4, r7, r2
    mla     r1, r4, r12, r1
    ldr     r2, [r10, r5]
    ldr     r0, [r10, #-44]
    str     r2, [r10, r5]
    ldr     r4, [r10, r5]
    str     r4, [r10, #112]
    ldr     r4, [r10, r5]
    add     r6, r2, #0xbb000
    mla     r3, r4, r0, r1
    b       .Ls383
    at      0x08016bb4
@ literal pool
    .word   0x02000980
.Ls383:
    mul     r4, r6, r3
    ldr     r12, [r10, r5]
    mov     r7, #0x5
    ldr     r2, [r10, #100]
    add     r0, r4, #0xce0
    ldr     r3, [r10, r7, lsl #4]
    rsb     r1, r0, #50
    mul     r4, r3, r9
    cmp     r5, r4, asr #22
    cmp     r7, r11
    ldrh    r3, [r10, #2]
    rsb     r6, r3, #104
    strh    r3, [r10, r5]
    mla     r3, r10, r4, r3
    strh    r2, [r10, r5]
    add     r0, r0, #130
    ldr     r2, [r10, r7, lsl #2]
    subs    r9, r9, #1
    b       .Ls404
    at      0x08016c04
@ literal pool
    .word   0x02000980
    .word   0x02000980
.Ls404:
    bne     .Ls172
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08016c18
