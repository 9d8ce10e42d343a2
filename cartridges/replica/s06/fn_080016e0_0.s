@ Band fill of the textured quad setup at 0x08001218 (byte pixels).
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000300) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_080016e0_0

    stmdb   sp!, {lr}
    ldr_lit lr, 0x080018a8
    stmdb   sp!, {r5, lr}
    stmdb   sp!, {r1, r3, r7}
    mov     r2, r9
    mov     r12, r6, lsr #28
    and     r1, r8, r4, lsr #12
    cmp     r12, #201
    add     r3, r11, r1
    eor     r9, r0, #0x8d000
    rsb     r7, r12, r9
    eor     r1, r9, #0x154
    strh    r11, [lr, #174]
    eor     r10, r10, r5
    mov     r0, #86
    cmp     r7, #0x3c0
    mul     r12, r0, r2
    mov     r2, r7
    eor     r4, r4, r1, lsl #9
    mov     r6, r9, asr #29
    addle   r11, r12, r5, lsr #19
    eor     r4, r1, r9, lsr #7
    mul     r9, r5, r4
    add     r9, r8, r7, lsr #30
    ldr     r3, [lr, #48]
    addge   r1, r11, r10
    ble     .Ls30
    sub     r0, r11, r9
    add     r6, r8, #0x28000
    subs    r7, r5, #41
.Ls30:
    eor     r8, r3, r1, lsl #4
    add     r6, r8, #58
    bcs     .Ls36
    ldrsh   r0, [lr, #26]
    mov     r10, r4, lsr #20
    ldr     r11, [lr, #204]
.Ls36:
    ldrsh   r5, [lr, #252]
    ldr     r12, [lr, #120]
    cmp     r2, r3
    ldr     r3, [lr, #132]
    sub     r8, r12, r8, asr #21
    mov     r10, r3, lsl #10
    cmp     r0, r2, lsl #19
    mov     r9, r7
    add     r11, r5, #201
    str     r11, [lr, #144]
    addne   r7, r4, #23
    add     r0, r2, #150
    mov     r7, r7, lsr #7
    cmp     r7, r12, lsl #12
    add     r6, r8, #163
    add     r3, r9, r3, lsr #11
    ldr     r12, [lr, #20]
    add     r5, r8, r0, asr #2
    mov     r3, r0
    mov     r9, #59
    ldmia   sp, {r1, r3, r7}
    mul     r3, r2, r6
    ldr     r1, [lr, #52]
    mov     r5, r7, lsl #23
    eor     r3, r5, #54
    ldrh    r0, [lr, #200]
    and     r7, r2, r5, asr #20
    mov     r11, #0xf4
    add     r5, r2, r9
    mov     r2, r2, lsl #13
    str     r11, [lr, #232]
    add     r6, r9, #104
    mov     r12, r2, lsl #21
    bgt     .Ls71
    strh    r5, [lr, #62]
.Ls71:
    bgt     .Ls74
    ldrh    r11, [lr, #44]
    blt     .Ls76
.Ls74:
    add     r4, r6, #143
    cmp     r3, r1, lsr #4
.Ls76:
    mov     r3, r0
    cmplt   r11, r11
    rsb     r3, r7, r5
    sub     r2, r7, r6, lsr #1
    add     r4, r0, #0x6100
    mov     r0, #50
    ble     .Ls84
    eor     r1, r12, r9, lsr #27
.Ls84:
    eor     r9, r10, #136
    add     r10, r12, r6
    mov     r9, #28
    add     r12, r10, r1, lsr #28
    subs    r12, r7, r6
    add     r2, r7, r3, asr #29
    cmp     r2, r6
    beq     .Ls93
    eor     r3, r12, #0xe7000
.Ls93:
    ldr     r12, [lr, #232]
    sub     r0, r8, r0
    add     r4, r6, r7, asr #29
    add     r6, r7, #112
    bcc     .Ls100
    cmp     r10, r12, lsl #18
    bge     .Ls102
.Ls100:
    mov     r8, #97
    bgt     .Ls104
.Ls102:
    ldrh    r3, [lr, #250]
    mvn     r10, r11, lsl #17
.Ls104:
    bcc     .Ls107
    mov     r7, #100
    rsb     r7, r0, #133
.Ls107:
    eor     r10, r0, r6, lsr #10
    cmn     r2, #216
    ldmia   sp!, {r1, r3, r7}
    ldmia   sp!, {r5, lr}
    ldmia   sp!, {lr}
    bx      lr

@ literal pool: read by the quad setup at 0x08001218, the second word by this routine too
    at      0x080018a4
    .word   0x02000300
    .word   0x02000300
    .word   0x02000300
    .word   0x02000300

    ends_at 0x080018b4
