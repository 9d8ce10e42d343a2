@ ARM routine copied into internal work RAM at 0x03005830 and 0x030067dc.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000500) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08017f64_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x0801815c
    mov     r3, #15
    beq     .Ls9
    mov     r3, #93
    add     r8, r12, r6, lsl #19
    streq     r2, [r10, #108]
.Ls9:
    cmp     r4, r2, lsr #25
    ldr_lit r1, 0x08018170
    add     r12, r2, r4, lsl #11
    mov     r2, #0x3b8000
    cmp     r3, r3, asr #28
    cmp     r2, r8, lsr #12
    ldr     r12, [r10, #184]
    mov   r12, r2
    bge     .Ls20
    bne     .Ls21
    add     r6, r8, r5, lsl #18
.Ls20:
    ldrh    r5, [r10, #84]
.Ls21:
    mov     r9, #2
.Ls22:
    add     r3, r8, #0xf6000
    ldr     r7, [r10, #252]
    cmp     r3, #54
    ldr     r5, [r10, #48]
    bne     .Ls29
    bne     .Ls30
    subs    r8, r12, r8, asr #22
.Ls29:
    mov     r3, #0x15c0000
.Ls30:
    subs    r9, r9, #1
    bne     .Ls22
    add     r3, r2, r5
    bne     .Ls35
    rsb     r1, r1, r8, asr #6
.Ls35:
    mov     r2, #38
    ldr_lit r1, 0x0801816c
    strh    r1, [r10, #76]
    ldrb    r6, [r10, #161]
    moveq   r5, r6, asr #15
    mov     r8, r2
    mov     r1, r0
    mov     r8, r6
    cmp     r8, r8, lsl #13
    subs    r8, r4, r2, asr #20
    mov     r8, #138
    str     r2, [r10, #252]
    ldr     r2, [r10, #188]
    beq     .Ls51
    subs    r4, r4, r1, lsr #2
    cmpeq   r7, r8
.Ls51:
    str     r5, [r10, #152]
    ldr     r1, [r10, #180]
    and     r6, r12, r1, lsl #1
    cmp     r7, r7
    ldr     r0, [r10, #204]
    ldrh    r2, [r10, #62]
    ldr     r2, [r10, #204]
    ldrsh   r0, [r10, #10]
    ldr     r0, [r10, #220]
    mov     r8, r2, lsr #8
    mov     r2, r7, asr #21
    moveq   r1, #91
    str     r7, [r10, #48]
    strh    r12, [r10, #242]
    add     r3, r6, r4
    ands    r7, r12, r7, lsl #28
    ldr     r5, [r10, #60]
    mov     r7, r2, lsl #17
    bne     .Ls72
    add     r5, r7, r7, lsl #26
    ldreq     r4, [r10, #60]
.Ls72:
    add     r4, r12, #0x3240
    add     r12, r5, #0xe8000
    strb    r5, [r10, #123]
    mov   r8, r12
    rsb     r0, r8, r12, lsr #18
    ldrh    r6, [r10, #154]
    ldr     r8, [r10, #108]
    ldr_lit r2, 0x08018178
    add     r7, r4, r12, asr #26
    mov     r2, r8, asr #20
    mov     r9, #2
.Ls83:
    blt     .Ls86
    subeq   r5, r5, r2
    mov     r2, r0, asr #17
.Ls86:
    ldr_lit r0, 0x08018174
    ldrsh   r0, [r10, #124]
    mov     r7, #176
    ldr     r0, [r10, #76]
    mov     r1, r2
    rsb     r3, r0, #28
    mov     r3, r4, lsr #6
    add     r6, r3, r8, asr #2
    ldr     r6, [r10, #16]
    subs    r9, r9, #1
    bne     .Ls83
    mov     r5, r5
    add     r2, r2, #33
    ldr_lit r10, 0x08018160
    beq     .Ls103
    mov     r8, #118
    beq     .Ls105
.Ls103:
    strh    r1, [r10, #194]
    ldr     r0, [r10, #92]
.Ls105:
    ldr_lit r1, 0x08018164
    sub     r3, r4, r1
    bne     .Ls110
    mov     r7, r4
    ldr     r1, [r10, #196]
.Ls110:
    strh    r3, [r10, #48]
    blt     .Ls113
    mvn     r1, r6, asr #25
.Ls113:
    ldr_lit r10, 0x08018168
    and     r2, r1, r2
    str     r0, [r10, #64]
    add     r5, r8, #0x4800
    subne   r4, r3, r8, lsr #3
    ldr     r12, [r10, #224]
    bge     .Ls122
    add     r4, r3, #214
    b       .Ls123
.Ls122:
    add     r0, r12, #91
.Ls123:
    cmp     r8, r1, asr #20
    ldrh    r7, [r10, #2]
    b       .Ls134
    at      0x0801815c
@ literal pool
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
    .word   0x02000500
.Ls134:
    addeq   r8, r0, r12
    add     r2, r3, #63
    str     r0, [r10, #88]
    ldr     r6, [r10, #120]
    mov     r1, #214
    str     r8, [r10, #196]
    ldr     r7, [r10, #224]
    ldrsh   r3, [r10, #94]
    add     r4, r0, r5, asr #25
    cmneq   r4, #182
    add     r2, r4, r0, lsr #5
    add     r12, r8, #109
    subs    r5, r3, #120
    mov     r1, r0
    ldr     r0, [r10, #68]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x080181c0
