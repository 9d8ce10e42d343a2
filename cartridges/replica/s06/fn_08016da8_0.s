@ Mesh renderer: traverses a mesh and builds screen quads.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000400) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08016da8_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08017198
    suble   r4, r0, r2, asr #17
    add     r5, r6, r1, lsr #7
    add     r4, r7, r1, asr #3
    str     r3, [r10, #152]
    ldr     r7, [r10, #0]
    addeq   r1, r12, r0
    add     r0, r10, #12
    ldmia   r0, {r0, r1}
    ldr     r7, [r10, #48]
    add     r6, r3, r3
    str     r3, [r10, #132]
    addle   r12, r8, r6, lsl #8
    str     r7, [r10, #4]
    ldr     r1, [r10, #8]
    mov     r12, #229
    str     r3, [r10, #80]
    strh    r1, [r10, #136]
    strb    r1, [r10, #20]
    str     r8, [r10, #40]
    add     r3, r2, #170
    ldrsh   r0, [r10, #98]
    add     r1, r10, #124
    ldmia   r1, {r1, r2}
    ldr     r5, [r10, #156]
    addgt   r1, r12, r2
    str     r4, [r10, #200]
    str     r1, [r10, #8]
    ldr     r6, [r10, #0]
    ldr     r12, [r10, #92]
    ldr     r8, [r10, #232]
    str     r0, [r10, #176]
    add     r2, r10, #48
    ldmda   r2, {r0, r2}
    ldrb    r1, [r10, #164]
    ldr     r12, [r10, #112]
    mov     r1, #0xd0000
    mov     r7, #135
    ldr     r12, [r10, #176]
    mov     r2, r8, lsl #14
    rsble   r4, r3, #0x700
    bmi     .Ls48
    addgt   r6, r4, #55
    ldrh    r8, [r10, #158]
    strh    r5, [r10, #10]
.Ls48:
    ldrh    r2, [r10, #48]
    add     r7, r1, #87
    add     r8, r10, #148
    ldmia   r8, {r7, r8}
    bgt     .Ls55
    cmp     r3, r5, lsr #27
    mov     r6, #167
.Ls55:
    str     r12, [r10, #232]
    mov     r1, r0
    ldr     r6, [r10, #172]
    ldr     r5, [r10, #20]
    mov     r1, r8
    add     r12, r10, #192
    ldmda   r12, {r3, r12}
    bgt     .Ls65
    ldrh    r4, [r10, #48]
    mov     r0, r5
.Ls65:
    ldr     r3, [r10, #156]
    ldr     r12, [r10, #172]
    ldr_lit r1, 0x080176c0
    ldr     r5, [r10, #76]
    str     r0, [r10, #68]
    cmn     r1, #172
    add     r8, r1, #94
    mov     r9, #2
.Ls73:
    ldr_lit r1, 0x080176bc
    add     r3, r5, r12
    ldr     r3, [r10, #176]
    ldr     r3, [r10, #164]
    ldr_lit r0, 0x08017198
    subs    r9, r9, #1
    bne     .Ls73
    ldr     r5, [r10, #92]
    cmp     r0, #40
    movle   r4, r1, lsr #5
    ldr     r4, [r10, #152]
    ldrsh   r4, [r10, #190]
    strh    r8, [r10, #140]
    strb    r4, [r10, #223]
    eor     r5, r5, r12
    ldr_lit r2, 0x080176b4
    eor     r2, r12, r0, lsl #24
    addne   r4, r1, r6
    ldr     r5, [r10, #140]
    ldr_lit r1, 0x080176d0
    ldr_lit r1, 0x080176bc
    ldr_lit r10, 0x080176bc
    add     r12, r10, #92
    ldmia   r12, {r4, r12}
    ble     .Ls101
    add     r5, r8, #213
    blt     .Ls103
    ldr     r0, [r10, #4]
.Ls101:
    strb    r5, [r10, #249]
    ldr     r4, [r10, #236]
.Ls103:
    ble     .Ls105
    strb    r8, [r10, #57]
.Ls105:
    ldr     r0, [r10, #132]
    add     r4, r8, r7
    ldr_lit r2, 0x08017198
    mov     r9, #3
.Ls109:
    ldr     r12, [r10, #36]
    bgt     .Ls114
    ldrh    r4, [r10, #64]
    movgt   r5, #167
    ldr     r2, [r10, #120]
.Ls114:
    str     r4, [r10, #132]
    str     r8, [r10, #220]
    ldr     r6, [r10, #52]
    rsb     r0, r2, r12, lsr #21
    subs    r9, r9, #1
    bne     .Ls109
    add     r0, r10, #108
    ldmda   r0, {r0, r5}
    bgt     .Ls124
    str     r12, [r10, #228]
.Ls124:
    movle   r8, r0
    mov     r9, #3
.Ls126:
    add     r2, r8, r0
    ldr     r5, [r10, #220]
    ldr     r0, [r10, #148]
    ldr_lit r0, 0x08017198
    ldr_lit r10, 0x08017e14
    blt     .Ls133
    andgt   r1, r0, #123
.Ls133:
    str     r5, [r10, #48]
    strh    r7, [r10, #20]
    ldr     r1, [r10, #40]
    ldr     r4, [r10, #180]
    ldrb    r8, [r10, #225]
    eor     r1, r2, r8, asr #1
    subs    r9, r9, #1
    bne     .Ls126
    strh    r12, [r10, #254]
    ldr     r5, [r10, #104]
    mov     r8, r6
    movgt   r4, #107
    bhi     .Ls149
    add     r12, r3, r1
    sub     r6, r4, r12
    cmp     r8, r4
.Ls149:
    str     r8, [r10, #228]
    bhi     .Ls154
    ldr     r8, [r10, #168]
    strh    r8, [r10, #6]
    ldr     r3, [r10, #228]
.Ls154:
    ldrsh   r6, [r10, #250]
    add     r1, r10, #132
    ldmia   r1, {r0, r1}
    eor     r3, r8, r0
    strh    r12, [r10, #76]
    ldr     r5, [r10, #136]
    ldr_lit r2, 0x0801719c
    ldr     r2, [r10, #64]
    ble     .Ls165
    bhi     .Ls165
    ldrb    r5, [r10, #147]
.Ls165:
    add     r2, r10, #44
    ldmia   r2, {r2, r6}
    eor     r8, r8, #166
    ldr     r1, [r10, #12]
    ldr     r5, [r10, #4]
    str     r1, [r10, #148]
    blt     .Ls175
    ldr     r0, [r10, #84]
    str     r7, [r10, #100]
    str     r5, [r10, #44]
.Ls175:
    ldr     r12, [r10, #228]
    add     r5, r7, r6
    add     r2, r12, r2
    eor     r5, r4, r12
    add     r1, r4, r1, asr #17
    ldr     r0, [r10, #12]
    strh    r12, [r10, #252]
    ldr_lit r0, 0x08017aa0
    strh    r4, [r10, #64]
    beq     .Ls187
    addle   r0, r2, r2
    ldr     r8, [r10, #192]
.Ls187:
    ldr_lit r10, 0x08017aa0
    ldr_lit r0, 0x080176d4
    add     r0, r12, r6
    ble     .Ls193
    bgt     .Ls194
    add     r7, r0, #0x1c
.Ls193:
    b       .Ls195
.Ls194:
    ldr     r6, [r10, #128]
.Ls195:
    add     r8, r10, #52
    ldmda   r8, {r5, r8}
    mla     r0, r4, r2, r2
    ldrh    r12, [r10, #144]
    ldr_lit r1, 0x080176d4
    eor     r12, r4, r8
    ldr_lit r0, 0x0801719c
    str     r7, [r10, #204]
    ldr_lit r1, 0x08017e1c
    ldr     r3, [r10, #188]
    add     r12, r10, #176
    ldmia   r12, {r1, r12}
    mov     r8, #72
    ldr     r7, [r10, #4]
    ldr_lit r0, 0x08017198
    mov     r1, #226
    eorlt   r2, r2, r0, lsl #2
    eor     r2, r7, r5, lsl #27
    sub     r2, r8, #229
    ldr     r3, [r10, #116]
    mov     r3, r2, lsr #20
    ldr     r4, [r10, #64]
    subs    r6, r0, r5, lsl #7
    ldr_lit r2, 0x080176cc
    ldrsh   r2, [r10, #118]
    add     r0, r10, #16
    ldmia   r0, {r0, r3}
    mov     r1, r4
    bgt     .Ls225
    add     r1, r7, #149
.Ls225:
    ldr     r5, [r10, #0]
    sub     r1, r6, #0x1e000
    ldr     r4, [r10, #56]
    ldr_lit r10, 0x0801719c
    ldr     r0, [r10, #16]
    ldr     r1, [r10, #44]
    mov     r2, #12
    cmp     r12, r4, lsr #11
    ldr     r3, [r10, #224]
    strh    r5, [r10, #88]
    ands    r12, r8, r2, lsr #11
    str     r8, [r10, #96]
    str     r1, [r10, #232]
    movgt   r7, r1
    ldr     r3, [r10, #236]
    add     r2, r10, #128
    ldmda   r2, {r1, r2}
    cmn     r1, r8, lsr #22
    str     r0, [r10, #184]
    mov     r6, r4
    bhi     .Ls248
    sub     r0, r7, r7, lsr #23
    eor     r6, r8, #0x15c0
.Ls248:
    ldr_lit r10, 0x08017aa0
    str     r7, [r10, #124]
    ldr_lit r0, 0x080176c8
    b       .Ls254
    at      0x08017198
@ literal pool
    .word   0x02000400
    .word   0x02000400
.Ls254:
    ldrsh   r3, [r10, #90]
    strb    r0, [r10, #200]
    mov     r7, r3
    bgt     .Ls261
    add     r1, r8, #0x970000
    mov     r1, #0x3a40000
    strh    r5, [r10, #100]
.Ls261:
    cmp     r7, #186
    ble     .Ls264
    str     r0, [r10, #12]
.Ls264:
    mov     r6, r12, lsr #27
    ldr     r3, [r10, #196]
    ldr     r3, [r10, #208]
    addge   r7, r2, #0xf20
    ldr     r2, [r10, #96]
    add     r5, r3, r5
    ldr_lit r0, 0x08017e0c
    str     r7, [r10, #240]
    ldr_lit r1, 0x080176c8
    ldr     r8, [r10, #240]
    add     r5, r7, #23
    ldr     r7, [r10, #252]
    ldr     r6, [r10, #80]
    add     r5, r6, r0
    subeq   r6, r6, #196
    eor     r0, r7, r8, asr #26
    eor     r2, r1, r3
    ldrsh   r7, [r10, #32]
    ldr     r8, [r10, #60]
    andlt   r5, r2, r3
    ldr     r1, [r10, #148]
    add     r8, r10, #68
    ldmia   r8, {r2, r8}
    str     r3, [r10, #224]
    sub     r4, r1, r3, lsl #25
    cmp     r0, r4
    add     r1, r1, r0, lsr #7
    ldr     r12, [r10, #232]
    str     r6, [r10, #212]
    ldrb    r3, [r10, #52]
    ldr     r3, [r10, #104]
    add     r7, r6, r8, lsr #28
    ldr     r0, [r10, #152]
    ldr     r0, [r10, #96]
    strb    r1, [r10, #176]
    mvn     r12, r3
    str     r0, [r10, #8]
    ldrb    r4, [r10, #125]
    ldr     r2, [r10, #152]
    eor     r7, r0, r12, asr #8
    ldrsh   r3, [r10, #176]
    ldr     r8, [r10, #12]
    add     r4, r0, r4, asr #11
    ldrh    r5, [r10, #92]
    rsb     r5, r12, #183
    movne   r2, r7, lsl #18
    mov     r4, r5
    ldrsh   r4, [r10, #156]
    str     r4, [r10, #144]
    str     r4, [r10, #232]
    ldr     r6, [r10, #220]
    ldr_lit r0, 0x080176d8
    mov     r6, #114
    strb    r6, [r10, #244]
    str     r4, [r10, #96]
    add     r3, r5, #0x380
    ldrh    r3, [r10, #180]
    ldrb    r0, [r10, #165]
    ldr     r2, [r10, #76]
    strh    r5, [r10, #252]
    ldr     r6, [r10, #52]
    ldr     r6, [r10, #220]
    ldr_lit r2, 0x08017aa4
    ldr     r5, [r10, #48]
    cmple   r0, #143
    strb    r8, [r10, #140]
    mov     r0, #41
    add     r2, r6, r7
    str     r12, [r10, #196]
    ldr_lit r1, 0x08017aa0
    ldr     r4, [r10, #184]
    mul     r4, r6, r7
    eor     r8, r3, r3
    eor     r1, r5, r2
    ldr     r7, [r10, #68]
    add     r4, r2, #0x1880000
    ble     .Ls343
    ldrh    r6, [r10, #96]
    ldr     r7, [r10, #44]
.Ls343:
    strh    r12, [r10, #130]
    eor     r7, r7, r7
    ldr     r6, [r10, #192]
    mov     r5, r2
    str     r1, [r10, #144]
    rsb     r8, r4, r6
    ldr     r3, [r10, #240]
    ldr_lit r10, 0x080176c4
    eor     r6, r4, r4
    orr     r7, r8, r0, lsl #21
    add     r1, r12, #58
    ldr     r0, [r10, #152]
    cmp     r6, r0
    str     r2, [r10, #60]
    addle   r1, r5, r4, lsl #19
    ldrsh   r0, [r10, #118]
    eor     r12, r0, r3, lsr #17
    ldr     r8, [r10, #224]
    and     r3, r1, #147
    ldr     r12, [r10, #240]
    cmp     r6, #112
    ldr     r5, [r10, #224]
    mov     r8, r1
    ldrsh   r1, [r10, #160]
    strh    r12, [r10, #228]
    add     r1, r0, #7
    strh    r12, [r10, #80]
    strh    r12, [r10, #186]
    cmn     r0, r7, lsl #31
    ldr     r4, [r10, #244]
    str     r0, [r10, #104]
    add     r3, r12, #58
    ldr     r6, [r10, #4]
    sub     r5, r6, r7, lsl #24
    str     r5, [r10, #196]
    mov     r4, #133
    str     r8, [r10, #120]
    ldr     r0, [r10, #200]
    sub     r2, r0, r2
    eor     r0, r1, r3
    add     r0, r8, r0, asr #21
    add     r8, r1, r0
    ldr     r8, [r10, #224]
    ldr     r0, [r10, #28]
    ldr     r8, [r10, #212]
    add     r7, r6, #0x6d000
    ldrsh   r5, [r10, #56]
    rsb     r0, r2, r6
    mov     r2, #37
    str     r8, [r10, #160]
    ldr     r12, [r10, #0]
    sub     r12, r1, #221
    ldrb    r4, [r10, #224]
    str     r1, [r10, #36]
    strh    r12, [r10, #68]
    addlt   r4, r3, #169
    mov     r0, #27
    ldr     r2, [r10, #68]
    eor     r6, r5, #229
    eor     r2, r8, r4, asr #30
    ldrsh   r0, [r10, #110]
    ldr     r6, [r10, #204]
    subgt   r2, r1, r7
    ldr     r5, [r10, #4]
    ldrb    r1, [r10, #29]
    mov     r7, r0
    add     r6, r0, #165
    add     r1, r7, r1, lsr #25
    mul     r4, r12, r2
    ldr     r7, [r10, #156]
    ldr     r3, [r10, #164]
    ldrsh   r1, [r10, #120]
    ldr     r2, [r10, #128]
    eorlt   r3, r1, #0x260
    strh    r4, [r10, #76]
    ldr     r3, [r10, #188]
    str     r5, [r10, #64]
    eor     r1, r7, r8, lsl #6
    ldr     r12, [r10, #216]
    strb    r2, [r10, #197]
    ldrb    r0, [r10, #170]
    orreq   r0, r12, r8
    ldr     r0, [r10, #120]
    mov     r6, #160
    mov     r7, #203
    and     r6, r1, #0x390000
    ldr     r1, [r10, #48]
    eor     r3, r1, #73
    ldr     r1, [r10, #232]
    ldr     r8, [r10, #32]
    ldr     r0, [r10, #84]
    mvnlt   r6, r4, lsl #27
    ldr     r8, [r10, #108]
    blt     .Ls439
    ldr     r4, [r10, #40]
    str     r8, [r10, #100]
.Ls439:
    ldr     r3, [r10, #224]
    ldr     r6, [r10, #104]
    ldr     r0, [r10, #152]
    cmp     r12, #0x1cc00
    ldrh    r5, [r10, #220]
    ldr     r0, [r10, #16]
    add     r8, r2, #0x800
    ldr     r12, [r10, #212]
    str     r8, [r10, #48]
    eor     r5, r6, r1, lsl #24
    str     r2, [r10, #168]
    add     r1, r6, r0
    addne   r2, r6, r0, lsl #1
    ldrsh   r1, [r10, #6]
    str     r2, [r10, #12]
    eorle   r8, r3, r7
    strh    r7, [r10, #94]
    ldr     r4, [r10, #124]
    eor     r1, r7, r12
    addgt   r5, r5, #16
    sub     r12, r3, r2
    ldr     r2, [r10, #108]
    strh    r4, [r10, #98]
    ldr     r0, [r10, #196]
    ldr     r6, [r10, #52]
    ldr     r3, [r10, #152]
    add     r1, r8, r5, asr #26
    addne   r4, r12, #151
    ldr     r0, [r10, #0]
    ldr     r0, [r10, #64]
    ldr_lit r2, 0x080176b8
    ble     .Ls472
    bhi     .Ls473
.Ls472:
    b       .Ls474
.Ls473:
    subs    r12, r5, r12, lsl #10
.Ls474:
    ldr     r1, [r10, #96]
    ldr_lit r10, 0x08017aa0
    and     r5, r7, r6
    add     r6, r6, r3
    add     r3, r5, r7
    bgt     .Ls482
    cmp     r2, r7
    beq     .Ls484
.Ls482:
    str     r12, [r10, #4]
    b       .Ls485
.Ls484:
    mov     r2, r8, lsl #7
.Ls485:
    ldr_lit r0, 0x080176c8
    ldrsh   r8, [r10, #46]
    beq     .Ls489
    bne     .Ls492
.Ls489:
    mov     r12, r8, asr #2
    ldr     r2, [r10, #160]
    strh    r0, [r10, #56]
.Ls492:
    bhi     .Ls494
    ldr     r0, [r10, #0]
.Ls494:
    ldr     r1, [r10, #236]
    bhi     .Ls497
    ldrb    r5, [r10, #103]
.Ls497:
    cmpgt   r6, r4
    cmp     r4, #30
    ldr_lit r2, 0x080176d8
    ldr     r0, [r10, #112]
    mov     r7, r1
    bgt     .Ls504
    ldr     r2, [r10, #16]
.Ls504:
    ldr_lit r2, 0x08017e18
    mov     r0, #0x9500000
    ldr     r8, [r10, #136]
    mov     r5, r0
    str     r3, [r10, #236]
    ldr     r3, [r10, #164]
    str     r8, [r10, #244]
    add     r4, r8, #0x1fc0000
    ldr     r0, [r10, #108]
    eor     r5, r5, r1
    add     r7, r3, #53
    mul     r8, r6, r2
    andmi   r1, r12, r0
    strh    r8, [r10, #140]
    add     r12, r7, r4, lsr #31
    ldr     r3, [r10, #108]
    str     r7, [r10, #0]
    ldr     r12, [r10, #200]
    eorle   r1, r2, r7, lsr #11
    ldr     r4, [r10, #204]
    str     r4, [r10, #64]
    add     r0, r5, r3, lsr #31
    mul     r3, r7, r3
    str     r4, [r10, #252]
    add     r4, r8, #99
    subs    r8, r6, #225
    ldrsh   r0, [r10, #230]
    str     r12, [r10, #196]
    ldrh    r7, [r10, #190]
    ldr     r4, [r10, #16]
    ldrb    r2, [r10, #171]
    add     r2, r3, #0x27c0000
    mov     r12, #104
    add     r6, r2, #170
    ldr     r3, [r10, #124]
    ldr     r7, [r10, #100]
    ldr     r5, [r10, #80]
    ldr     r0, [r10, #44]
    add     r0, r7, #0x3f80
    ldr     r6, [r10, #36]
    add     r4, r6, r12, lsl #6
    and     r12, r3, r7, asr #31
    add     r7, r3, r2
    movgt   r12, r5
    ands    r6, r6, #227
    ldrh    r0, [r10, #156]
    ldr_lit r10, 0x080176d8
    mov     r1, r0, lsr #14
    ldr_lit r10, 0x080176d8
    str     r5, [r10, #40]
    ldr_lit r1, 0x080176b8
    add     r4, r5, r2, asr #1
    bne     .Ls558
    ldr     r2, [r10, #96]
.Ls558:
    ldr_lit r10, 0x080176c8
    ldrsh   r7, [r10, #176]
    str     r12, [r10, #100]
    ldr     r7, [r10, #240]
    mov     r2, r2
    and     r12, r6, #153
    strh    r7, [r10, #82]
    ble     .Ls567
    mov     r8, r0, lsr #3
.Ls567:
    str     r8, [r10, #88]
    ldr     r0, [r10, #100]
    ldr     r4, [r10, #48]
    cmp     r2, r7, asr #21
    ldr     r5, [r10, #128]
    ldr     r12, [r10, #48]
    ldrh    r2, [r10, #46]
    strb    r2, [r10, #90]
    ldr     r8, [r10, #200]
    eor     r12, r12, #95
    ldr     r1, [r10, #0]
    b       .Ls589
    at      0x080176b4
@ literal pool
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
.Ls589:
    cmp     r12, r5, lsl #23
    ldr     r2, [r10, #240]
    str     r8, [r10, #140]
    ldr     r3, [r10, #148]
    ldr     r4, [r10, #112]
    ldr     r3, [r10, #92]
    str     r2, [r10, #228]
    str     r4, [r10, #32]
    mov     r0, r2
    eorle   r1, r7, #198
    sub     r4, r1, r3, lsr #13
    addgt   r5, r6, #0x1ac00
    ldr     r0, [r10, #156]
    ldr     r6, [r10, #224]
    ldr     r2, [r10, #232]
    ldr     r7, [r10, #124]
    ldr     r0, [r10, #252]
    sub     r1, r0, r7, lsl #1
    ldr     r2, [r10, #4]
    ldrh    r7, [r10, #200]
    ldrb    r12, [r10, #33]
    strh    r12, [r10, #228]
    ldr     r7, [r10, #72]
    ldr     r8, [r10, #216]
    add     r8, r6, #225
    ldr     r5, [r10, #132]
    add     r0, r4, r8
    str     r1, [r10, #200]
    ldrh    r12, [r10, #92]
    eor     r2, r5, r6, lsl #19
    addgt   r7, r7, r3
    ldr     r4, [r10, #220]
    movne   r3, r8
    ldrsh   r12, [r10, #184]
    rsbgt   r4, r8, r12
    ldr     r2, [r10, #8]
    str     r8, [r10, #252]
    ldr     r3, [r10, #80]
    ldr     r4, [r10, #4]
    add     r3, r0, r0, asr #27
    ldr     r8, [r10, #156]
    ldr     r5, [r10, #220]
    ldrsh   r2, [r10, #204]
    rsbgt   r5, r8, #0x140000
    ldr     r6, [r10, #32]
    rsb     r5, r4, r7, lsl #15
    sub     r4, r3, #113
    add     r3, r1, r0
    ldr     r12, [r10, #32]
    cmplt   r7, r6, asr #23
    ldr     r6, [r10, #184]
    ldrsh   r5, [r10, #12]
    add     r4, r6, r6
    mov     r0, r2, asr #3
    ldr     r5, [r10, #0]
    cmp     r7, #71
    eor     r8, r3, #219
    eor     r7, r4, #35
    addeq   r2, r6, r8
    ldr     r4, [r10, #84]
    mov     r7, r5, lsr #18
    ldr     r7, [r10, #136]
    rsb     r5, r5, r4, lsr #11
    ldr     r5, [r10, #160]
    subgt   r3, r4, r7
    str     r8, [r10, #128]
    ldrh    r5, [r10, #150]
    ldr     r3, [r10, #92]
    str     r1, [r10, #76]
    ldr     r0, [r10, #196]
    str     r12, [r10, #200]
    str     r2, [r10, #212]
    ldr     r4, [r10, #12]
    ldrh    r5, [r10, #68]
    ldr_lit r1, 0x08017e10
    mov     r7, r1, lsr #20
    ldrh    r4, [r10, #52]
    cmp     r0, #0xce0000
    ldr     r12, [r10, #172]
    ldr     r4, [r10, #152]
    str     r1, [r10, #100]
    ldr     r0, [r10, #8]
    sub     r3, r2, #72
    str     r1, [r10, #124]
    strb    r1, [r10, #172]
    str     r1, [r10, #108]
    cmp     r8, #209
    ldrh    r0, [r10, #218]
    ble     .Ls681
    str     r2, [r10, #4]
    mov     r1, #51
    cmp     r2, r2, asr #3
.Ls681:
    ldr_lit r2, 0x08017aa4
    ldrh    r0, [r10, #88]
    ldr     r7, [r10, #28]
    ldrh    r0, [r10, #102]
    str     r0, [r10, #208]
    ldr     r12, [r10, #12]
    rsb     r0, r3, r7
    eor     r6, r8, r7, asr #21
    ldrsh   r0, [r10, #22]
    ldr     r1, [r10, #32]
    str     r3, [r10, #76]
    ldr     r8, [r10, #216]
    str     r0, [r10, #24]
    ldr     r5, [r10, #248]
    movlt   r3, #0x5f0000
    ldr     r7, [r10, #176]
    ldr     r12, [r10, #48]
    str     r12, [r10, #124]
    add     r12, r1, r5
    sub     r4, r5, r2
    ldr     r3, [r10, #220]
    eor     r4, r12, #0x1ac0000
    ldr     r1, [r10, #176]
    strh    r7, [r10, #158]
    str     r5, [r10, #120]
    andle   r0, r1, r7, lsl #1
    mov     r5, #232
    mov     r2, #161
    ldrh    r3, [r10, #140]
    ldr     r6, [r10, #108]
    add     r3, r2, #144
    eor     r2, r6, #154
    ldr     r7, [r10, #120]
    addle   r2, r8, #166
    eor     r8, r12, #210
    str     r5, [r10, #148]
    eor     r1, r7, r5
    ldr     r8, [r10, #116]
    str     r1, [r10, #32]
    cmn     r6, #33
    eor     r12, r12, r1
    mov     r7, r1
    ldr     r1, [r10, #40]
    str     r8, [r10, #12]
    ldr     r2, [r10, #44]
    eor     r5, r5, #56
    add     r8, r2, #132
    add     r7, r4, #96
    strh    r12, [r10, #124]
    ldr     r2, [r10, #152]
    ldr     r5, [r10, #116]
    ldr     r0, [r10, #108]
    add     r12, r8, r7, asr #21
    ldr     r2, [r10, #248]
    str     r4, [r10, #84]
    add     r3, r2, #115
    ldr     r6, [r10, #128]
    ldr     r7, [r10, #228]
    and     r5, r2, #92
    strb    r12, [r10, #216]
    mul     r6, r8, r6
    ldr_lit r0, 0x08017aa4
    str     r2, [r10, #228]
    ldr     r7, [r10, #120]
    ldrb    r2, [r10, #0]
    str     r0, [r10, #108]
    ldr     r1, [r10, #156]
    sub     r3, r8, r4, lsr #10
    add     r1, r3, r1
    ldr     r1, [r10, #208]
    strh    r8, [r10, #84]
    ldr_lit r0, 0x08017e10
    bgt     .Ls756
    ldrb    r4, [r10, #3]
    sub     r7, r1, r3
.Ls756:
    blt     .Ls759
    add     r2, r2, r5, asr #26
    add     r3, r5, #88
.Ls759:
    mul     r12, r4, r5
    cmpmi   r6, r1
    cmple   r6, #231
    ldrb    r1, [r10, #75]
    ldrh    r3, [r10, #110]
    ldr     r7, [r10, #212]
    mov     r0, #80
    ldr     r5, [r10, #36]
    mov     r5, r12, asr #28
    ldr_lit r2, 0x08017e0c
    strh    r7, [r10, #224]
    ldr     r8, [r10, #200]
    ldrsh   r1, [r10, #26]
    mov     r7, r6
    mul     r6, r2, r5
    add     r3, r2, r8
    mov     r1, #3
    cmp     r2, #183
    mov     r0, r8, lsl #28
    str     r6, [r10, #144]
    add     r8, r0, #0xb400
    cmp     r8, #224
    eor     r8, r0, #0x280
    rsb     r8, r4, r3
    rsb     r5, r4, r5, asr #27
    eor     r7, r12, r8, asr #7
    add     r6, r8, #113
    mov     r5, #98
    ldr_lit r1, 0x08017e18
    mov     r8, #94
    strb    r1, [r10, #144]
    tst     r7, r8, lsl #15
    add     r5, r12, #125
    blt     .Ls794
    b       .Ls795
.Ls794:
    ldr     r8, [r10, #72]
.Ls795:
    strh    r0, [r10, #160]
    cmple   r12, #63
    ldr     r8, [r10, #64]
    add     r0, r1, #0x5300000
    str     r7, [r10, #24]
    ldr     r0, [r10, #72]
    cmple   r4, r0
    ldrsh   r8, [r10, #162]
    ldrh    r2, [r10, #230]
    ldr     r7, [r10, #108]
    ldrh    r6, [r10, #24]
    str     r12, [r10, #200]
    ldrsh   r1, [r10, #128]
    ldr     r1, [r10, #40]
    ldr     r8, [r10, #44]
    mov     r5, r12
    ldr     r3, [r10, #28]
    str     r0, [r10, #116]
    str     r3, [r10, #128]
    str     r3, [r10, #56]
    ldr     r3, [r10, #32]
    ldr     r6, [r10, #36]
    ldr     r1, [r10, #212]
    strb    r6, [r10, #124]
    strh    r6, [r10, #208]
    ldr     r7, [r10, #184]
    ldr     r0, [r10, #72]
    ldr     r7, [r10, #24]
    mul     r4, r6, r8
    ldrh    r8, [r10, #4]
    ldr     r0, [r10, #140]
    str     r3, [r10, #116]
    ldr     r1, [r10, #16]
    mov     r7, r4, asr #23
    b       .Ls832
    at      0x08017aa0
@ literal pool
    .word   0x02000400
    .word   0x02000400
.Ls832:
    add     r8, r3, #155
    ldr     r6, [r10, #20]
    eor     r0, r8, #197
    addne   r12, r7, r1, asr #30
    eor     r5, r2, r2, asr #24
    mov     r6, #0x2140000
    cmp     r5, r4, lsr #3
    add     r5, r0, r3, lsl #29
    ldrh    r3, [r10, #90]
    ldrsh   r1, [r10, #104]
    str     r12, [r10, #152]
    mvn     r0, r5
    add     r1, r12, r4, asr #9
    str     r2, [r10, #140]
    ldr     r3, [r10, #40]
    ldr     r7, [r10, #68]
    mov     r2, r4, lsl #18
    strh    r6, [r10, #108]
    ldrsh   r8, [r10, #104]
    cmp     r3, r2, lsr #18
    str     r2, [r10, #156]
    eor     r7, r8, #232
    ldr     r4, [r10, #188]
    str     r6, [r10, #248]
    mul     r0, r5, r8
    strb    r7, [r10, #46]
    mov     r1, r8
    mov     r2, r6
    ldrh    r1, [r10, #80]
    sublt   r0, r6, r12, lsl #19
    andle   r3, r6, r6, asr #5
    add     r12, r3, r1, lsl #20
    str     r4, [r10, #136]
    ldr     r5, [r10, #252]
    ldrh    r4, [r10, #70]
    mov     r3, r6
    ldrsh   r5, [r10, #102]
    mul     r6, r8, r2
    str     r8, [r10, #88]
    ldr     r4, [r10, #36]
    mov     r7, #0x84000
    subeq   r4, r7, r5, lsl #19
    addne   r0, r8, #0x3e8000
    str     r8, [r10, #132]
    ldr     r4, [r10, #248]
    ldr     r5, [r10, #96]
    ldrh    r0, [r10, #42]
    ldr     r1, [r10, #40]
    ldr     r3, [r10, #200]
    ldr     r3, [r10, #200]
    bgt     .Ls886
    ldr     r7, [r10, #68]
    rsb     r12, r8, r3, lsr #1
    ldr     r8, [r10, #228]
.Ls886:
    movgt   r4, #144
    ldrsh   r1, [r10, #84]
    strh    r3, [r10, #174]
    ldrh    r2, [r10, #108]
    str     r12, [r10, #28]
    ldr     r3, [r10, #224]
    ldr     r2, [r10, #204]
    cmp     r0, #169
    ldr     r3, [r10, #36]
    cmp     r4, r1
    ldr     r1, [r10, #56]
    ldr     r12, [r10, #36]
    ldrsh   r3, [r10, #36]
    ldr     r5, [r10, #208]
    str     r7, [r10, #32]
    add     r4, r12, #0xef0000
    beq     .Ls904
    mul     r0, r2, r4
.Ls904:
    ldr     r6, [r10, #96]
    mov     r3, #207
    strh    r3, [r10, #176]
    mov     r5, #176
    ldrh    r4, [r10, #196]
    ldrb    r7, [r10, #240]
    mov     r7, r12
    ldrb    r0, [r10, #107]
    eor     r4, r2, #116
    ldr     r7, [r10, #48]
    ldr     r2, [r10, #40]
    mvn     r4, #0xf1000
    add     r8, r7, r2
    cmp     r0, #53
    ldr     r1, [r10, #132]
    ldr     r12, [r10, #124]
    ldrh    r0, [r10, #104]
    ldr_lit r0, 0x08017e10
    strh    r8, [r10, #72]
    ldr     r3, [r10, #244]
    ldr     r4, [r10, #56]
    cmp     r3, #159
    ldr     r0, [r10, #120]
    ldr     r2, [r10, #240]
    mov     r2, r8, asr #2
    sub     r3, r2, #157
    ldrsh   r0, [r10, #30]
    str     r7, [r10, #212]
    cmp     r2, #0xc8
    strb    r4, [r10, #121]
    mla     r2, r8, r1, r12
    strh    r6, [r10, #204]
    str     r4, [r10, #236]
    strh    r8, [r10, #244]
    ldr     r3, [r10, #32]
    str     r5, [r10, #48]
    strh    r1, [r10, #138]
    mov     r0, r2, lsr #3
    mov     r5, r8
    eor     r5, r4, r3, asr #25
    ldr     r7, [r10, #216]
    ldr     r3, [r10, #44]
    ldr     r2, [r10, #220]
    ldrh    r8, [r10, #170]
    cmp     r2, r1, lsl #17
    mov     r0, #0x88000
    ldrb    r4, [r10, #86]
    strh    r1, [r10, #84]
    ldrh    r6, [r10, #142]
    str     r6, [r10, #36]
    add     r12, r3, #194
    strh    r4, [r10, #136]
    ldr     r7, [r10, #24]
    ldrh    r0, [r10, #246]
    add     r3, r3, #175
    movlt   r8, #0xf8000
    ldr     r0, [r10, #112]
    ldr     r8, [r10, #216]
    str     r3, [r10, #180]
    ldr     r6, [r10, #72]
    strh    r8, [r10, #100]
    movlt   r6, r0
    ldr     r3, [r10, #44]
    ldr     r8, [r10, #164]
    subs    r4, r3, r0
    add     r0, r3, r2
    ldr     r12, [r10, #196]
    ldrsh   r3, [r10, #28]
    ldrb    r2, [r10, #197]
    ldr     r0, [r10, #40]
    ldrsh   r5, [r10, #120]
    eoreq   r8, r7, r3, lsl #8
    ldr     r6, [r10, #212]
    ldr     r8, [r10, #124]
    cmpeq   r3, r1, asr #11
    cmp     r8, #62
    ldr     r7, [r10, #128]
    ldr     r12, [r10, #56]
    ldr     r2, [r10, #220]
    mov     r0, #0x3e000
    ldrh    r7, [r10, #88]
    strb    r1, [r10, #228]
    bhi     .Ls988
    str     r8, [r10, #68]
.Ls988:
    ldr     r12, [r10, #232]
    strb    r12, [r10, #137]
    add     r2, r8, r5, lsl #12
    ldrh    r4, [r10, #76]
    eor     r0, r7, #0x31c
    ldr     r8, [r10, #200]
    mov     r6, #0x2400
    ldrh    r4, [r10, #88]
    add     r8, r1, r5, asr #21
    ldr     r0, [r10, #160]
    ldrsh   r2, [r10, #76]
    str     r2, [r10, #208]
    ldr     r1, [r10, #236]
    cmpne   r6, #154
    ldr     r8, [r10, #8]
    ands    r6, r4, r0
    movgt   r8, r12
    ldr_lit r2, 0x08017e1c
    ldr     r8, [r10, #176]
    ldr     r6, [r10, #188]
    ldr     r0, [r10, #36]
    str     r8, [r10, #164]
    ldrsh   r8, [r10, #190]
    mul     r0, r6, r5
    cmp     r1, #0x2e0000
    add     r3, r8, #0x1c00
    str     r7, [r10, #236]
    eor     r3, r8, r8, lsl #23
    add     r8, r12, #0x19400
    strh    r7, [r10, #68]
    ldr     r0, [r10, #140]
    mov     r6, r4, lsr #8
    ldr     r6, [r10, #104]
    ldr     r3, [r10, #124]
    ldr     r2, [r10, #36]
    str     r0, [r10, #12]
    add     r2, r8, r8
    mov     r2, #154
    ble     .Ls1028
    str     r2, [r10, #60]
.Ls1028:
    str     r3, [r10, #136]
    str     r4, [r10, #172]
    ldr     r4, [r10, #4]
    ldr     r8, [r10, #140]
    ldr_lit r0, 0x08017e14
    ldr     r1, [r10, #16]
    ldrh    r8, [r10, #202]
    add     r2, r4, r0
    ldr     r0, [r10, #232]
    cmp     r12, r12, lsr #18
    cmp     r3, r12
    strh    r1, [r10, #106]
    rsb     r3, r4, r3
    add     r5, r8, #122
    ldr     r2, [r10, #164]
    ldr     r12, [r10, #116]
    ldrb    r7, [r10, #179]
    cmpeq   r5, r6, lsl #26
    str     r8, [r10, #24]
    cmp     r3, r3, lsr #27
    b       .Ls1054
    at      0x08017e0c
@ literal pool
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
    .word   0x02000400
.Ls1054:
    ldr     r0, [r10, #220]
    sub     r4, r2, r4
    ldr     r4, [r10, #32]
    ldr     r5, [r10, #228]
    bgt     .Ls1060
    subs    r2, r6, #0x2a00000
.Ls1060:
    mov     r3, r1
    add     r1, r7, r12
    mov     r1, r3, asr #17
    ldr     r7, [r10, #68]
    str     r8, [r10, #140]
    ldrsh   r3, [r10, #180]
    bge     .Ls1069
    str     r2, [r10, #92]
    eorgt   r3, r0, #48
.Ls1069:
    ldr     r6, [r10, #108]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08017e68
