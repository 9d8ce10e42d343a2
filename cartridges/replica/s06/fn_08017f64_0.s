@ ARM routine copied into internal work RAM at 0x03005830 and 0x030067dc.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000500) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f. r4 is the word index of the register
@ offsets: 0x40 from the frame entry on, and only ever replaced by a value
@ ANDed with 0x7c. Loop counters count down to 0, or up to the bound that the
@ closing compare names.

    .include "replica.inc"
    routine fn_08017f64_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x0801815c
    mov     r4, #0x40
    beq     .Ls9
    cmp     r9, #15
    and     r8, r0, r7
    ldreq   r2, [r10, #-92]
.Ls9:
    cmp     r5, #93
    ldr_lit r1, 0x08018170
    mov     r12, #118
    add     r2, r7, r10
    cmp     r0, #0x2e800000
    add     r2, r0, r6, lsl #2
    ldr     r12, [r10, #-84]
    and     r12, r9, r12
    bge     .Ls20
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
    bne     .Ls30
    cmp     r1, r11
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
    ldrh    r1, [r10, r4]
    str     r6, [r10, #32]
    andeq   r5, r3, #196
    mov     r8, #243
    add     r1, r7, #0xb80000
    rsb     r8, r7, r5, lsl #24
    add     r8, r4, r1
    cmp     r2, r3, lsr #5
    add     r8, r4, #230
    str     r2, [r10, #-84]
    ldr     r2, [r10, #-16]
    beq     .Ls51
    and     r5, r8, r1, asr #26
    rsbeq   r7, r3, r9, lsl #21
.Ls51:
    ldr     r5, [r10, #-68]
    ldr     r1, [r10, #-88]
    rsb     r6, r5, #36
    mvn     r7, r10, lsl #13
    ldr     r0, [r10, #-48]
    ldrsh   r2, [r10, #26]
    str     r2, [r10, #-92]
    strh    r0, [r10, #80]
    ldr     r0, [r10, r4]
    cmp     r3, r0
    add     r2, r7, #0x80000037
    addeq   r1, r0, #0xd800
    str     r7, [r10, #-124]
    ldrh    r12, [r10, #90]
    cmp     r7, #147
    mov     r7, r2, lsl #24
    ldr     r5, [r10, #-76]
    add     r7, r4, #36
    bne     .Ls72
    and     r5, r8, r2
    ldreq   r3, [r10, #-92]
.Ls72:
    rsb     r12, r9, #0x8000
    add     r12, r2, #18
    ldr     r5, [r10, #-76]
    and     r8, r12, r6
    sub     r0, r8, r3
    ldrh    r6, [r10, r4]
    str     r8, [r10, r4]
    ldr_lit r2, 0x08018178
    mvn     r7, #122
    mov     r2, r6, lsl #9
    mov     r9, #0
.Ls83:
    blt     .Ls86
    andeq   r5, r3, r11, asr #25
    cmp     r0, r3
.Ls86:
    ldr_lit r0, 0x08018174
    strh    r0, [r10, #70]
    rsb     r7, r6, #145
    ldr     r0, [r10, r4]
    and     r1, r6, r6
    add     r3, r6, r3, lsl #10
    mov     r3, r10
    add     r9, r9, #1
    ldr     r6, [r10, r4]
    cmp     r9, #2
    bne     .Ls83
    add     r5, r6, #209
    add     r3, r2, r6
    ldr_lit r10, 0x08018160
    beq     .Ls103
    and     r8, r1, r12, asr #24
    beq     .Ls105
.Ls103:
    ldrh    r1, [r10, r4]
    str     r0, [r10, #-72]
.Ls105:
    ldr_lit r1, 0x08018164
    cmp     r11, r12
    bne     .Ls110
    mov     r7, r11
    str     r1, [r10, #-40]
.Ls110:
    ldrh    r3, [r10, #60]
    blt     .Ls113
    add     r1, r7, r12
.Ls113:
    ldr_lit r10, 0x08018168
    add     r2, r2, r5, lsr #21
    ldr     r0, [r10, #-80]
    add     r5, r0, #147
    movne   r3, #138
    strb    r12, [r10, #101]
    bge     .Ls122
    mov     r1, #0x8000000f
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
    and     r2, r0, #0xe8000003
    ldr     r0, [r10, r4]
    ldr     r6, [r10, #-76]
    rsb     r1, r2, r11, asr #31
    str     r8, [r10, #-124]
    str     r7, [r10, #-76]
    strh    r3, [r10, r4]
    add     r6, r10, #74
    addeq   r6, r10, #255
    and     r4, r1, #0x7c
    add     r12, r4, #36
    add     r5, r10, #0x11000000
    and     r1, r2, r0
    ldrb    r0, [r10, #97]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x080181c0
