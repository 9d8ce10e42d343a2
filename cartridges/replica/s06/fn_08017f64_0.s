@ ARM routine copied into internal work RAM at 0x03005830 and 0x030067dc.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000500) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle W (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f; [x] below is the word at W + x, h[x]
@ and b[x] the halfword and byte. r4 is the word index of the register
@ offsets: 0x40 from the frame entry on, and only ever replaced by a value
@ ANDed with 0x7c. Loop counters count down to 0, or up to the bound that the
@ closing compare names. Every result reaches a store, a compare that a
@ conditional instruction reads, or the returned r0 and r1; with its
@ arguments r0-r9 and the flags it is entered with:
@   r2 = the entry r2 when entered on EQ, else [-92] when r9 = 15, else
@   r0 AND r7; then r2 = r2 + W + (r6 << 2); r12 = [-84] AND 118;
@   h[30] = r5 when r0 >= 0x2e800000 (signed) or r5 = 93;
@   two passes store r5 at [-40] and load r7 = [-20]; the second leaves
@   r3 = 109; when [-20] is 1, r6 = r0 << 26; [32] = r6;
@   r5 = 109 AND 196 when r0 + r5 = 0; r8 = (r5 << 24) - 243 + h[0x40]
@   + 0xb80000 + 230; [-84] = r2; r7 = (r6 << 21) - [-16] when r2 = 3, else
@   r8 AND ([-16] ASR 26), then NOT (r7 << 13);
@   [-92] = the signed h[26]; h[80] = the low half of [-48]; [-124] =
@   [0x40] + 0xd800 when [0x40] = 109, else [-88];
@   the rest of the routine mixes [-76], [-68], [-60], [-80], [0x40], h[90],
@   h[60] and h[0x40] into h[70], [0x40], [-72], [-36], b[101], [-120],
@   [-76] and h[0x40]; it returns r0 = b[97] and r1 =
@   ((((([-76] ASR 31) - [0x40]) + 74, plus 255 on EQ) AND 0x7c) + 36
@   + 0x11000000) AND ((r1 + (r5 >> 21)) AND 0xe8000003), with [0x40] as it
@   then holds, EQ from its last compare (the word loaded in the second loop
@   against r12) and r1 and r5 as the routine left them there.

    .include "replica.inc"
    routine fn_08017f64_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x0801815c
    mov     r4, #0x40
    beq     .Ls9
    cmp     r9, #15
    and     r2, r0, r7
    ldreq   r2, [r10, #-92]
.Ls9:
    ldr_lit r1, 0x08018170
    mov     r12, #118
    add     r2, r2, r10
    cmp     r0, #0x2e800000
    add     r2, r2, r6, lsl #2
    ldr     r9, [r10, #-84]
    and     r12, r9, r12
    bge     .Ls20
    cmp     r5, #93
    bne     .Ls21
    cmp     r5, r12, asr #28
.Ls20:
    strh    r5, [r10, #30]
.Ls21:
    mov     r9, #2
.Ls22:
    rsb     r3, r10, #0x10800
    ldr     r7, [r10, #-20]
    rsb     r3, r10, r3, asr #24
    str     r5, [r10, #-40]
    bne     .Ls29
    cmp     r1, r11
    bne     .Ls30
.Ls29:
    mov     r3, #109
.Ls30:
    subs    r9, r9, #1
    bne     .Ls22
    cmp     r7, #1
    bne     .Ls35
    mov     r6, r0, lsl #26
.Ls35:
    cmn     r0, r5
    ldr_lit r1, 0x0801816c
    ldrh    r1, [r1, r4]
    str     r6, [r10, #32]
    andeq   r5, r3, #196
    mov     r8, #243
    add     r1, r1, #0xb80000
    rsb     r8, r8, r5, lsl #24
    add     r8, r8, r1
    cmp     r2, r3, lsr #5
    add     r8, r8, #230
    str     r2, [r10, #-84]
    ldr     r2, [r10, #-16]
    beq     .Ls50
    and     r7, r8, r2, asr #26
.Ls50:
    rsbeq   r7, r2, r6, lsl #21
    ldr     r5, [r10, #-68]
    ldr     r1, [r10, #-88]
    rsb     r6, r5, #36
    mvn     r7, r7, lsl #13
    ldr     r0, [r10, #-48]
    ldrsh   r2, [r10, #26]
    str     r2, [r10, #-92]
    strh    r0, [r10, #80]
    ldr     r0, [r10, r4]
    cmp     r3, r0
    add     r2, r7, #0x80000037
    addeq   r1, r0, #0xd800
    str     r1, [r10, #-124]
    ldrh    r12, [r10, #90]
    cmp     r7, #147
    mov     r7, r2, lsl #24
    ldr     r5, [r10, #-76]
    add     r7, r7, #36
    bne     .Ls72
    and     r5, r7, r5
    ldreq   r3, [r10, #-92]
.Ls72:
    rsb     r12, r12, #0x8000
    add     r12, r12, #18
    ldr     r8, [r10, #-60]
    and     r8, r8, r6
    sub     r0, r8, r3
    ldrh    r6, [r10, r4]
    str     r8, [r10, r4]
    ldr_lit r2, 0x08018178
    mvn     r7, #122
    mov     r1, r6, lsl #9
    mov     r9, #0
.Ls83:
    blt     .Ls86
    cmp     r0, r3
    andeq   r5, r3, r11, asr #25
.Ls86:
    ldr_lit r0, 0x08018174
    strh    r0, [r10, #70]
    rsb     r7, r7, #145
    ldr     r0, [r2, r4]
    and     r1, r1, r6
    add     r3, r6, r3, lsl #10
    mov     r8, r3
    add     r9, r9, #1
    ldr     r6, [r2, r4]
    cmp     r9, #2
    bne     .Ls83
    add     r5, r5, #209
    add     r3, r8, r6
    cmp     r0, r12
    beq     .Ls103
    and     r8, r3, r12, asr #24
    beq     .Ls105
.Ls103:
    ldrh    r12, [r10, r4]
    str     r8, [r10, #-72]
.Ls105:
    ldr_lit r9, 0x08018164
    ldr_lit r10, 0x08018160
    bne     .Ls110
    mov     r7, r11
    str     r1, [r10, #-36]
.Ls110:
    ldrh    r3, [r9, #60]
    blt     .Ls113
    add     r1, r7, r12
.Ls113:
    ldr_lit r10, 0x08018168
    add     r2, r1, r5, lsr #21
    ldr     r0, [r10, #-80]
    add     r5, r0, #147
    movne   r3, #138
    strb    r12, [r10, #101]
    bge     .Ls122
    mov     r0, #0x8000000f
    b       .Ls123
.Ls122:
    mov     r0, #217
.Ls123:
    add     r8, r5, #79
    ldrsh   r7, [r10, #26]
    b       .Ls134
    at      0x0801815c
@ literal pool
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
    .word   0x02000580
.Ls134:
    addeq   r8, r11, r0
    and     r2, r2, #0xe8000003
    ldr     r0, [r10, r4]
    ldr     r6, [r10, #-76]
    rsb     r1, r0, r6, asr #31
    str     r8, [r10, #-120]
    str     r7, [r10, #-76]
    strh    r3, [r10, r4]
    add     r6, r1, #74
    addeq   r6, r6, #255
    and     r4, r6, #0x7c
    add     r12, r4, #36
    add     r5, r12, #0x11000000
    and     r1, r5, r2
    ldrb    r0, [r10, #97]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x080181c0
