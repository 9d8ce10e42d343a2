@ Band fill of the textured quad setup at 0x080005d8 (halfword pixels).
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000100) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08000aa0_0

    stmdb   sp!, {lr}
    ldr_lit lr, 0x08000be4
    stmdb   sp!, {r5, lr}
    stmdb   sp!, {r1, r3, r7}
    cmpgt   r2, r0
    bge     .Ls8
    bcs     .Ls8
    mov     r9, r10
.Ls8:
    mul     r12, r6, r0
    bcs     .Ls12
    add     r8, r3, r10
    mov     r11, r11
.Ls12:
    mov     r11, r7
    ldrh    r3, [lr, #236]
    eor     r12, r8, #13
    mov     r0, r4
    ldr     r7, [lr, #208]
    cmplt   r8, r5, asr #10
    mov     r7, r10
    ldrh    r8, [lr, #146]
    add     r6, r4, r10
    mov     r4, r2
    bcc     .Ls25
    mul     r5, r6, r4
    mov     r5, r2, lsl #18
.Ls25:
    ldrsh   r5, [lr, #104]
    eor     r11, r6, #152
    cmp     r12, #123
    mov     r11, #0x1a800000
    add     r4, r9, #48
    cmp     r11, r8, lsl #14
    sub     r12, r10, r4
    rsb     r11, r11, r8, lsr #4
    sub     r1, r11, r0
    eor     r9, r1, #84
    sub     r7, r6, #24
    add     r8, r12, r8
    bgt     .Ls39
    add     r1, r10, #1
.Ls39:
    add     r12, r11, r3, lsr #27
    ldmia   sp, {r1, r3, r7}
    mov     r7, #0x25000
    add     r7, r1, r8, lsr #30
    eor     r7, r6, #244
    mov     r6, r7
    eor     r11, r6, r9
    eor     r5, r6, #171
    mov     r7, #148
    add     r12, r9, r1
    sub     r6, r8, r2
    add     r10, r12, r0, lsr #18
    ble     .Ls55
    add     r5, r4, #0xe400
    ldr     r11, [lr, #252]
    rsb     r8, r3, r8, lsl #10
.Ls55:
    mov     r8, r0, lsr #27
    mul     r6, r1, r7
    strh    r12, [lr, #130]
    mov     r12, #0x240000
    addlt   r12, r11, r8
    and     r11, r10, #0x1a800000
    cmp     r12, r12
    add     r9, r1, r8, lsl #31
    add     r9, r9, r1
    movle   r5, #102
    cmp     r9, #211
    add     r5, r11, r11
    bgt     .Ls71
    ands    r3, r12, r0, asr #1
    bge     .Ls73
    mov     r8, r4, lsr #30
.Ls71:
    mov     r3, #213
    eor     r5, r0, #213
.Ls73:
    addne   r8, r12, r7
    ldr     r1, [lr, #24]
    ldrh    r8, [lr, #238]
    ldmia   sp!, {r1, r3, r7}
    ldmia   sp!, {r5, lr}
    ldmia   sp!, {lr}
    bx      lr

@ literal pool: read by the quad setup at 0x080005d8, the second word by this routine too
    at      0x08000be0
    .word   0x02000100
    .word   0x02000100
    .word   0x02000100
    .word   0x02000100

    ends_at 0x08000bf0
