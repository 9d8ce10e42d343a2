@ Band fill of the textured quad setup at 0x08000bf0 (transparent halfwords).
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000200) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_080010b8_0

    stmdb   sp!, {lr}
    ldr_lit lr, 0x0800120c
    stmdb   sp!, {r5, lr}
    stmdb   sp!, {r1, r3, r7}
    add     r6, r0, r9
    eor     r6, r0, r4
    mul     r5, r8, r10
    bcs     .Ls11
    mul     r12, r6, r2
    bgt     .Ls12
    add     r7, r0, r0
.Ls11:
    add     r11, r10, r0, lsl #26
.Ls12:
    add     r11, r4, r3, lsl #21
    cmp     r6, r0, asr #16
    mov     r4, r2, lsl #23
    mov     r5, r8, lsr #22
    mov     r6, #255
    add     r9, r3, r9, lsl #21
    mov     r4, r3
    cmp     r7, #0x560
    add     r2, r3, r2, lsr #16
    eor     r5, r8, r9, lsr #21
    addge   r12, r7, r6, lsr #7
    mul     r5, r2, r5
    mov     r5, #12
    ble     .Ls27
    ldrsh   r4, [lr, #230]
.Ls27:
    movle   r9, r4, lsr #2
    cmplt   r1, #0x25800000
    ldrh    r9, [lr, #168]
    ands    r11, r10, r3
    cmpgt   r2, r1
    eor     r2, r6, r10
    add     r5, r6, r12
    mov     r9, r2
    ldr     r12, [lr, #72]
    bne     .Ls40
    eor     r8, r5, #0x1a4000
    add     r4, r11, r6
    addgt   r3, r11, #210
.Ls40:
    bge     .Ls42
    ldrh    r4, [lr, #76]
.Ls42:
    ldmia   sp, {r1, r3, r7}
    eor     r1, r3, #229
    eor     r10, r12, #0x410
    ldrh    r10, [lr, #140]
    add     r6, r0, r2
    sub     r8, r11, r0
    add     r7, r6, r11
    mov     r4, r7
    bne     .Ls54
    blt     .Ls55
    eor     r7, r0, #13
    mov     r4, r9, lsl #5
.Ls54:
    mov     r4, #114
.Ls55:
    mov     r2, #0x2040
    ldr     r0, [lr, #252]
    add     r9, r3, r5, lsr #21
    strh    r11, [lr, #56]
    eor     r0, r7, r9
    sub     r12, r0, #0x1cc
    add     r7, r12, r7, asr #30
    cmp     r11, #195
    mov     r1, r0
    rsb     r0, r5, r9
    rsb     r2, r9, r3
    mov     r8, r6
    ldr     r12, [lr, #196]
    bcc     .Ls70
    sub     r7, r10, r8, asr #29
.Ls70:
    movcs   r8, r12, lsr #10
    cmp     r5, r2, asr #11
    mov     r8, r11
    add     r11, r8, #0x34800000
    and     r7, r9, #189
    mov     r8, #42
    mov     r10, r7
    add     r10, r6, r0
    mov     r0, r12, lsl #19
    sub     r7, r7, #33
    ldmia   sp!, {r1, r3, r7}
    ldmia   sp!, {r5, lr}
    ldmia   sp!, {lr}
    bx      lr

@ literal pool: read by the quad setup at 0x08000bf0, the second word by this routine too
    at      0x08001208
    .word   0x02000200
    .word   0x02000200
    .word   0x02000200
    .word   0x02000200

    ends_at 0x08001218
