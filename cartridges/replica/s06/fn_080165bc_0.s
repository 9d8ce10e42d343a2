@ ARM routine copied into internal work RAM at 0x03002340.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000900) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_080165bc_0

    mov     r12, sp
    add     r3, r0, r1, lsl #2
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    add     r2, r3, r2, lsl #1
    sub     r11, r12, #4
    rsb     r1, r2, r3
    ldr_lit r10, 0x080169bc
    at      0x080165d8
    ldr_lit r4, 0x080169bc          @ ldr r4, [pc, #0x3dc]
    bls     .Ls12
    mov     r4, r7, asr #25
    mul     r5, r6, r6
    ldr     r8, [r10, #180]
.Ls12:
    ldr     r8, [r10, #116]
    mov     r2, r10
    at      0x080165f4
    ldrh    r3, [r2, #0x4e]
    sub   r7, r2, r4
    ldr     r5, [r10, #28]
    strb    r6, [r10, #54]
    add     r3, r7, r0, lsl #15
    ldr     r8, [r10, #160]
    ldr     r2, [r10, #60]
    at      0x08016610
    movle   r3, #2
    strhge    r4, [r10, #4]
    add     r6, r0, r12, lsl #8
    ldrsh   r2, [r10, #106]
    ldr_lit r10, 0x080169fc
    cmp     r4, r12
    ldr_lit r0, 0x080169f8
    str     r5, [r10, #28]
    ldr     r8, [r10, #112]
    ldr     r2, [r10, #64]
    ldr_lit r10, 0x080169cc
    ldr     r7, [r10, #228]
    mul     r3, r0, r12
    ldrb    r2, [r10, #7]
    bne     .Ls37
    add     r5, r4, r3, asr #19
.Ls37:
    ldr     r3, [r10, #0]
    str     r12, [r10, #36]
    add     r1, r2, r0
    add     r2, r6, r3, asr #14
    add     r12, r7, r12
    str     r1, [r10, #112]
    bls     .Ls45
    sub   r5, r8, r1
.Ls45:
    rsb     r12, r3, r6
    mov     r4, #31
    ldr     r3, [r10, #132]
    ldr     r12, [r10, #128]
    ldrh    r3, [r10, #58]
    mul     r7, r5, r1
    cmp     r5, r3
    ldr     r6, [r10, #116]
    ldr     r6, [r10, #220]
    str     r8, [r10, #108]
    ldrhge    r0, [r10, #222]
    ldr_lit r0, 0x080169f4
    str     r7, [r10, #200]
    add     r8, r3, #28
    mov     r6, #169
    ldr     r7, [r10, #224]
    mov     r1, r1
    str     r12, [r10, #80]
    ldrh    r2, [r10, #40]
    ldr     r3, [r10, #96]
    mov     r3, r4
    sub     r8, r4, #0xb600000
    add     r3, r1, #0x190000
    and     r1, r3, r2
    add     r1, r12, #0x79000
    strb    r6, [r10, #130]
    mov     r8, r2
    ldr     r8, [r10, #184]
    cmp     r1, r3
    strb    r12, [r10, #92]
    str     r12, [r10, #176]
    ble     .Ls79
    bhi     .Ls81
    mov     r5, r7
.Ls79:
    cmp     r6, r12, lsl #12
    ldrb    r6, [r10, #6]
.Ls81:
    sub     r8, r3, #169
    ldr     r3, [r10, #84]
    mov     r9, #2
.Ls84:
    ldrsh   r6, [r10, #20]
    ldrhgt    r2, [r10, #192]
    str     r7, [r10, #84]
    ands    r0, r5, r7
    ldr     r2, [r10, #44]
    at      0x08016720
    mul     r6, r2, r12
    add     r1, r0, #173
    cmp     r1, r3
    str     r6, [r10, #252]
    sub     r2, r2, #210
    ldrb    r1, [r10, #90]
    ldr     r6, [r10, #172]
    ldr     r0, [r10, #164]
    ldr     r8, [r10, #0]
    ldr     r8, [r10, #80]
    ldr     r1, [r10, #48]
    cmp   r0, r4, lsl #16
    sub     r5, r6, r2
    ldr     r2, [r10, #80]
    ldr     r2, [r10, #72]
    mov     r6, r12, asr #5
    str     r6, [r10, #56]
    rsb     r7, r4, r2, asr #19
    ldr     r0, [r10, #60]
    ldr     r2, [r10, #164]
    mul     r0, r3, r12
    ldrsh   r1, [r10, #66]
    ldrsh   r1, [r10, #34]
    strb    r6, [r10, #128]
    mov     r0, r3, lsr #5
    ldr_lit r10, 0x080169ec
    ldr_lit r1, 0x080169f0
    ldr     r12, [r10, #76]
    str     r3, [r10, #152]
    strhle    r5, [r10, #182]
    ldr     r12, [r10, #48]
    mov   r7, r1
    str     r3, [r10, #80]
    mul     r6, r12, r2
    mov     r0, r0, asr #27
    sub     r8, r5, r2, lsr #6
    ldr     r12, [r10, #228]
    ldr     r3, [r10, #236]
    strh    r7, [r10, #116]
    strh    r4, [r10, #184]
    orr     r2, r0, #118
    str     r0, [r10, #196]
    mov     r3, r8
    ldrhgt    r7, [r10, #44]
    add     r1, r6, r8
    sub   r12, r6, #223
    ldr     r5, [r10, #184]
    strh    r1, [r10, #166]
    ble     .Ls139
    mul     r5, r3, r0
.Ls139:
    ldr     r6, [r10, #8]
    ldr_lit r1, 0x080169d4
    ldr_lit r2, 0x080169e0
    mul     r8, r3, r5
    ldrsh   r7, [r10, #24]
    str     r7, [r10, #172]
    ldr_lit r10, 0x080169e4
    mov     r12, r2
    ldr_lit r0, 0x080169bc
    ldr     r5, [r10, #176]
    mul     r12, r8, r12
    ldr_lit r1, 0x080169dc
    add     r1, r4, r3
    ldr_lit r2, 0x080169c8
    ldrshle   r1, [r10, #28]
    ldrh    r3, [r10, #106]
    add     r8, r12, r2
    str     r1, [r10, #188]
    ldr_lit r0, 0x080169d0
    ldr_lit r0, 0x080169e0
    mov     r2, r6, asr #4
    cmp     r1, r0, lsl #18
    add     r0, r7, #61
    ldr     r12, [r10, #248]
    mla     r12, r4, r3, r0
    subs    r9, r9, #1
    bne     .Ls84
    addle   r3, r5, r5
    str     r1, [r10, #212]
    str     r6, [r10, #80]
    add   r4, r4, r2, lsl #5
    ldr_lit r1, 0x080169ec
    mov     r9, #2
.Ls172:
    mov     r0, #25
    ldr     r0, [r10, #0]
    ldr     r5, [r10, #16]
    ble     .Ls178
    and     r6, r12, r7, lsr #27
    ldr     r5, [r10, #88]
.Ls178:
    ldrb    r6, [r10, #35]
    ldr_lit r2, 0x080169c4
    ldrh    r1, [r10, #148]
    mov     r7, r2, lsl #13
    ldr     r8, [r10, #160]
    sub     r2, r3, r7
    cmp     r4, #0x300
    ldr     r7, [r10, #84]
    mul     r8, r6, r8
    ldrhgt    r4, [r10, #174]
    sub     r6, r12, r5
    ldr     r0, [r10, #16]
    ldr     r4, [r10, #252]
    str     r7, [r10, #124]
    add   r6, r2, r7
    ldr     r1, [r10, #128]
    add     r2, r8, r12, asr #15
    ldrsh   r7, [r10, #128]
    ldr     r6, [r10, #24]
    ldr     r8, [r10, #112]
    mov   r5, r5, lsr #25
    str     r12, [r10, #132]
    cmp     r1, r2
    ldr     r3, [r10, #216]
    ldr     r3, [r10, #204]
    ldr     r1, [r10, #68]
    mov     r7, r3, lsl #6
    bgt     .Ls207
    mul     r1, r8, r3
.Ls207:
    mov     r3, r2, lsl #18
    mov     r3, r0
    cmn     r5, #99
    cmp     r1, r8
    ldr_lit r10, 0x080169d4
    add   r6, r4, #26
    subs    r3, r5, r4, lsr #24
    ldrh    r6, [r10, #26]
    str     r5, [r10, #108]
    cmp     r6, r7, asr #4
    ble     .Ls219
    mov     r6, r8
.Ls219:
    strhgt    r2, [r10, #250]
    ldrsh   r2, [r10, #138]
    str     r8, [r10, #212]
    rsb     r7, r2, #32
    ldrsh   r1, [r10, #62]
    ldr     r1, [r10, #156]
    ldr_lit r2, 0x080169c0
    ldr_lit r0, 0x080169d8
    bls     .Ls229
    ldr     r4, [r10, #104]
.Ls229:
    ldr_lit r1, 0x080169c0
    and     r2, r7, #165
    mvn     r8, r4
    mov     r12, r1, asr #1
    ldrshle   r6, [r10, #4]
    str     r5, [r10, #24]
    add   r3, r1, r12
    mov     r0, #143
    str     r3, [r10, #140]
    bls     .Ls242
    mov     r2, #0x7000
    ldr     r5, [r10, #80]
    ble     .Ls243
.Ls242:
    ldr     r2, [r10, #252]
.Ls243:
    strh    r6, [r10, #148]
    str     r1, [r10, #44]
    and     r3, r12, r12, lsr #29
    ldr_lit r10, 0x080169e8
    ldr     r5, [r10, #24]
    strh    r5, [r10, #172]
    bls     .Ls251
    sub     r7, r0, r7
.Ls251:
    ldrshgt   r1, [r10, #252]
    addle   r5, r2, #0x164000
    mov     r4, #0xbc0000
    ldrh    r7, [r10, #88]
    b       .Ls273
    at      0x080169bc
@ literal pool
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
    .word   0x02000900
.Ls273:
    ldr_lit r2, 0x08016c04
    ldr     r3, [r10, #212]
    ldr     r3, [r10, #88]
    ldr     r6, [r10, #92]
    ldr     r8, [r10, #24]
    ldr     r7, [r10, #32]
    mov     r3, r3, lsl #10
    ldrh    r8, [r10, #172]
    add     r5, r4, r7, asr #21
    strhgt    r5, [r10, #90]
    ldrb    r7, [r10, #61]
    cmp     r6, #0x3ec00000
    ldr     r12, [r10, #92]
    sub     r3, r0, #50
    mov     r1, #0x7b000
    str     r6, [r10, #96]
    ldrh    r5, [r10, #192]
    ldr     r5, [r10, #220]
    mov     r4, #173
    str     r3, [r10, #44]
    ldr     r3, [r10, #204]
    ldr     r3, [r10, #172]
    sub   r1, r7, #0x1ac0000
    ldr     r4, [r10, #164]
    mov     r4, r3, lsl #23
    cmn   r1, #28
    add     r4, r6, r5
    mov     r5, #40
    bls     .Ls304
    add     r5, r8, r4, lsr #8
    str     r4, [r10, #100]
.Ls304:
    add     r0, r5, r5
    ldr     r0, [r10, #0]
    ldr     r12, [r10, #80]
    ldrh    r4, [r10, #60]
    ldr     r5, [r10, #228]
    strhgt    r7, [r10, #214]
    str     r1, [r10, #32]
    ldr     r5, [r10, #52]
    ldr     r4, [r10, #184]
    ldr     r12, [r10, #196]
    strh    r6, [r10, #194]
    mul     r3, r12, r5
    strh    r0, [r10, #146]
    ldr     r0, [r10, #68]
    ldr     r0, [r10, #80]
    str     r2, [r10, #80]
    mov     r8, r4, lsl #15
    mov     r8, r7
    ldr     r2, [r10, #68]
    mul     r5, r0, r3
    add   r3, r1, r0, lsr #22
    ldrhgt    r7, [r10, #64]
    strh    r0, [r10, #240]
    movmi   r2, #93
    mov     r2, r5
    ldrsh   r7, [r10, #106]
    add     r12, r0, r2
    ldr     r1, [r10, #184]
    mov     r8, #0x2b80000
    mov     r4, r1, lsr #11
    add     r12, r2, r0
    mvn     r1, #98
    ldr_lit r2, 0x08016bb4
    strhle    r2, [r10, #52]
    ble     .Ls341
    ldr     r5, [r10, #200]
    strh    r12, [r10, #46]
.Ls341:
    mov     r1, r8, lsl #2
    ldrh    r5, [r10, #20]
    ldr     r12, [r10, #208]
    str     r8, [r10, #172]
    ldr     r6, [r10, #88]
    add     r2, r2, r1, lsl #26
    mul     r2, r1, r7
    ldr     r2, [r10, #104]
    str     r0, [r10, #84]
    ldrb    r6, [r10, #184]
    rsb   r7, r5, #0x2100
    add     r3, r5, r7
    str     r12, [r10, #144]
    ldr     r12, [r10, #80]
    mov     r5, #0x6a00
    add     r3, r3, r0
    bhi     .Ls359
    ldr     r2, [r10, #188]
.Ls359:
    add     r7, r0, r2
    ldr     r6, [r10, #196]
    add     r12, r10, #8
    ldmda   r12, {r1, r12}
    ldrshle   r12, [r10, #120]
    add   r12, r8, #148
    str     r1, [r10, #88]
    ldr     r12, [r10, #200]
    ldr_lit r2, 0x08016c08
    cmp     r1, #0xe10
    addle   r3, r0, r12, lsl #21
    mla     r0, r4, r12, r1
    ldr     r12, [r10, #164]
    ldr     r1, [r10, #36]
    ldr     r8, [r10, #52]
    ldr     r2, [r10, #148]
    str     r5, [r10, #220]
    add     r7, r3, r2
    ldr     r4, [r10, #16]
    mov     r1, r8
    mla     r12, r7, r1, r7
    mul     r4, r6, r3
    b       .Ls383
    at      0x08016bb4
@ literal pool
    .word   0x02000900
.Ls383:
    ldr     r6, [r10, #176]
    rsb     r5, r3, r7
    strb    r5, [r10, #189]
    cmp     r8, r6, asr #21
    ldr     r4, [r10, #172]
    add     r2, r7, #0x3d800
    mul     r6, r4, r3
    mov     r5, #0x34000
    mov     r4, #0x3a80
    cmp     r7, #0x128000
    strh    r8, [r10, #110]
    and     r3, r7, r4, lsr #30
    strh    r4, [r10, #124]
    mla     r3, r2, r2, r0
    ldrh    r2, [r10, #26]
    mov     r5, r2
    ldr     r4, [r10, #68]
    subs    r9, r9, #1
    b       .Ls404
    at      0x08016c04
@ literal pool
    .word   0x02000900
    .word   0x02000900
.Ls404:
    bne     .Ls172
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08016c18
