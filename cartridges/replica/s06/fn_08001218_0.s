@ Textured quad setup; calls its band fill at +0x4c8 three times.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000300) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08001218_0

    stmdb   sp!, {r4-r12, lr}
    mov     r3, r12, lsr #8
    ldr_lit r10, 0x080018a4
    ldr     r4, [r10, #232]
    ldr_lit r1, 0x080018a8
    ldr     r0, [r10, #216]
    eor     r9, r0, r6
    eor     r8, r9, #71
    add     r7, r3, r9
    cmp     r11, r3, lsl #16
    add     r8, r12, r9, lsl #26
    rsbpl   r3, r2, r12, asr #5
    bmi     .Ls15
    movmi   r4, #15
    add     r5, r1, r11
.Ls15:
    cmp     r8, #172
    eor     r8, r8, #147
    ldr     r1, [r10, #224]
    and     r6, r3, r7, asr #19
    mov     r9, r9
    bmi     .Ls22
    ldr     r0, [r10, #68]
.Ls22:
    addeq   r8, r11, r3, asr #22
    movle   r9, #247
    add     r2, r11, r4, lsr #26
    sub     r2, r12, r11
    suble   r2, r3, #23
    add     r9, r0, r2
    ldr     r7, [r10, #88]
    add     r4, r9, #153
    cmp     r3, r9
    add     r1, r0, r9, lsl #26
    ldrh    r4, [r10, #104]
    mov     r2, #109
    mov     r9, #237
    cmp     r4, r9, lsr #15
    eoreq   r9, r9, #0xeb0000
    and     r7, r7, r8
    bpl     .Ls40
    cmp     r3, #135
.Ls40:
    ldr     r5, [r10, #236]
    rsbpl   r0, r3, #189
    eor     r6, r2, r4
    mov     r6, r1, lsr #31
    rsb     r6, r6, r12
    subeq   r8, r3, #0x5800
    mul     r2, r0, r3
    str     r12, [r10, #56]
    mov     r2, r1
    eorpl   r9, r5, #5
    rsb     r3, r6, #0x26000000
    mov     r6, #182
    add     r8, r9, #188
    ldr     r12, [r10, #248]
    add     r11, r7, #118
    ldr     r7, [r10, #100]
    mov     r6, r3, lsl #27
    strb    r3, [r10, #235]
    sub     r8, r7, r7
    eor     r2, r7, r4, lsl #16
    add     r1, r2, r6
    mov     r8, #0x300000
    str     r12, [r10, #240]
    mul     r4, r2, r12
    orr     r6, r3, r6, lsr #8
    mul     r4, r6, r2
    mov     r12, r11
    sub     r8, r7, r2, lsr #1
    addlt   r2, r8, r9
    cmp     r2, #148
    mul     r5, r7, r6
    ldrb    r12, [r10, #123]
    eor     r1, r7, r0, lsl #16
    mov     r9, r1
    ldrsh   r7, [r10, #214]
    mov     r12, #0x33000000
    add     r5, r3, r0
    add     r1, r8, r12, lsl #6
    add     r6, r11, r1, asr #13
    cmp     r3, r6, lsl #31
    add     r5, r2, r4
    ldrh    r4, [r10, #42]
    ldr_lit r10, 0x080018ac
    add     r8, r6, r0, lsl #13
    add     r8, r2, #159
    ldr     r2, [r10, #16]
    add     r7, r3, #0x2f4
    ldr_lit r2, 0x080018b0
    bmi     .Ls91
    ldr     r12, [r10, #8]
    add     r2, r7, #225
.Ls91:
    ldrb    r4, [r10, #133]
    mov     r9, r4, lsl #29
    ldr     r6, [r10, #76]
    add     r6, r7, r2
    ldr     r0, [r10, #24]
    add     r12, r12, r5, lsl #13
    bge     .Ls99
    b       .Ls100
.Ls99:
    movmi   r7, r0, asr #10
.Ls100:
    sub     r3, r5, r1, lsl #22
    add     r1, r3, r3, asr #27
    ldr     r11, [r10, #108]
    add     r5, r8, r12
    add     r0, r3, r0, lsl #16
    add     r5, r3, r4
    cmp     r5, r9, lsr #31
    str     r7, [r10, #0]
    bpl     .Ls110
    add     r4, r0, r0
.Ls110:
    eor     r11, r4, r3
    mov     r7, #0x2f8
    orr     r4, r9, r7
    ldr     r1, [r10, #188]
    mov     r12, #0xd600
    strb    r7, [r10, #78]
    addpl   r11, r1, r12
    mul     r3, r9, r3
    cmpmi   r1, r4, lsr #9
    add     r11, r5, r8
    sub     sp, sp, #48
    stmia   sp, {r0-r11}
    add     sp, sp, #48
    bmi     .Ls127
    ldrh    r0, [r10, #220]
    submi   r0, r3, #229
    add     r8, r11, #40
.Ls127:
    add     r8, r12, r11, lsl #16
    rsb     r12, r2, r9, lsl #2
    add     r0, r4, #14
    cmn     r0, r9, lsl #7
    cmp     r12, #13
    ldrh    r1, [r10, #108]
    ldr     r7, [r10, #56]
    ldrsh   r2, [r10, #56]
    strh    r8, [r10, #150]
    ldr     r7, [r10, #8]
    str     r3, [r10, #240]
    sub     r1, r3, r5, asr #27
    movle   r7, #78
    mul     r7, r4, r12
    cmp     r8, r6, asr #24
    mov     r2, r1, asr #28
    eor     r3, r11, #64
    ldr     r11, [r10, #44]
    mul     r5, r0, r5
    ldrb    r1, [r10, #191]
    mov     r2, #137
    cmn     r9, #111
    eor     r9, r12, r9, lsl #4
    add     r4, r9, r3
    add     r5, r3, #0xbd00000
    ldr     r7, [r10, #156]
    suble   r9, r12, #238
    ldr     r1, [r10, #60]
    eorpl   r3, r2, r9, asr #4
    cmp     r2, r11
    addgt   r5, r12, r8
    eor     r8, r1, #227
    cmpmi   r7, #183
    str     r1, [r10, #144]
    eor     r2, r5, #199
    mov     r1, #0xc0000
    eormi   r12, r8, r11, asr #9
    and     r2, r5, r3
    mov     r11, r1
    cmp     r4, r11, asr #5
    str     r11, [r10, #144]
    mov     r12, #0xf000
    str     r11, [r10, #176]
    and     r6, r4, #224
    cmp     r5, #164
    add     r6, r12, r7
    eor     r7, r0, r4
    mul     r0, r6, r0
    mov     r5, r3, lsl #18
    ldr     r2, [r10, #112]
    mov     r7, #162
    ldr     r12, [r10, #104]
    movmi   r1, r7
    eor     r1, r0, r11
    mov     r3, r1, lsr #28
    ldrh    r8, [r10, #244]
    mul     r5, r12, r0
    eor     r2, r9, #77
    movpl   r1, #78
    addeq   r12, r5, r6, asr #30
    mov     r1, r0
    mul     r0, r3, r11
    sub     r1, r7, r6, lsl #24
    sub     r3, r1, r5
    mov     r4, #209
    sub     r7, r4, #0x17000
    add     r2, r1, #0xb800000
    mul     r3, r8, r8
    mov     r4, r12
    sub     r0, r12, r2
    strh    r7, [r10, #32]
    strh    r1, [r10, #216]
    str     r2, [r10, #100]
    mov     r1, r0
    add     r11, r12, #58
    ldr     r11, [r10, #228]
    str     r11, [r10, #208]
    cmp     r7, r12, asr #24
    mov     r5, #0x7700000
    mov     r2, r5
    stmdb   sp!, {r7, r8}
    bl      0x080016e0
    ldr_lit r10, 0x080018a4
    ldmia   sp!, {r7, r8}
    cmppl   r8, r9, lsl #7
    ldrh    r4, [r10, #114]
    mvn     r4, r5, lsl #28
    ldrsh   r6, [r10, #208]
    cmp     r4, r3, asr #14
    ldr     r2, [r10, #56]
    sub     r11, r0, #233
    ldr     r0, [r10, #12]
    eor     r3, r2, #75
    str     r7, [r10, #136]
    add     r2, r4, r0
    mul     r12, r11, r6
    str     r2, [r10, #156]
    add     r9, r0, #185
    strh    r8, [r10, #46]
    mov     r11, r0, lsr #2
    cmp     r5, r4, asr #26
    add     r8, r1, #0
    add     r9, r0, r4, asr #1
    cmp     r0, #193
    ldr     r5, [r10, #12]
    bmi     .Ls234
    eor     r12, r1, r7
.Ls234:
    ldr     r5, [r10, #12]
    eor     r12, r5, #181
    mvn     r2, #32
    add     r12, r12, r11
    add     r5, r5, r12
    ldr     r2, [r10, #140]
    movmi   r8, #51
    sub     r5, r0, #213
    ldr     r5, [r10, #236]
    str     r0, [r10, #152]
    eor     r0, r12, #134
    add     r9, r4, #122
    add     r1, r11, r5, asr #11
    cmp     r6, #172
    eor     r11, r9, #10
    cmpmi   r9, r2, lsl #30
    mov     r9, #209
    ldr     r6, [r10, #208]
    stmdb   sp!, {r7, r8}
    bl      0x080016e0
    ldr_lit r10, 0x080018ac
    ldmia   sp!, {r7, r8}
    mov     r12, #174
    eor     r9, r11, #10
    cmn     r11, r1
    movle   r2, r11, lsr #17
    add     r9, r6, r1
    cmp     r12, r11, lsr #15
    mul     r6, r9, r7
    subpl   r4, r9, r3, asr #14
    eor     r9, r3, #174
    strh    r11, [r10, #170]
    add     r9, r1, r9
    ldrsh   r0, [r10, #96]
    add     r12, r1, r11
    cmp     r8, #60
    mov     r4, r9
    mul     r6, r3, r8
    rsb     r3, r3, r2
    add     r7, r1, r6, lsr #23
    eor     r1, r3, r11, asr #18
    addpl   r11, r3, #134
    ldr     r12, [r10, #240]
    add     r11, r7, #21
    movpl   r2, r8
    mov     r8, #138
    and     r1, r2, r1
    eor     r5, r2, r1
    addmi   r3, r4, r11, asr #9
    sub     r0, r1, r2
    mul     r4, r5, r5
    mov     r12, r8
    mvn     r3, r3, lsr #30
    ands    r3, r11, #18
    cmp     r0, r9
    add     r6, r8, r6
    ldr     r11, [r10, #92]
    add     r6, r9, r9
    eor     r7, r0, r2
    cmnpl   r9, r1
    add     r1, r11, r3, lsr #25
    mul     r4, r3, r8
    sub     r8, r3, r12, lsr #9
    mul     r2, r3, r12
    rsbpl   r5, r11, r3
    mul     r12, r0, r2
    and     r5, r11, #95
    str     r7, [r10, #152]
    bl      0x080016e0
    mov     r1, r7
    ldmia   sp!, {r4-r12, lr}
    bx      lr

    ends_at 0x080016e0
