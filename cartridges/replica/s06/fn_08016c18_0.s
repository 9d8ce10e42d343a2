@ ARM routine copied into internal work RAM at 0x0300299c and 0x03000020.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000700) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.

    .include "replica.inc"
    routine fn_08016c18_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08016d7c
    sub     r2, r6, #153
    str     r1, [r10, #120]
    ldr     r4, [r10, #96]
    mul     r4, r0, r6
    ldr     r1, [r10, #24]
    ldr     r3, [r10, #224]
    add     r5, r2, r4, lsl #10
    mla     r3, r5, r4, r1
    mul     r6, r4, r0
    rsb     r8, r4, r7, lsr #5
    ldr     r12, [r10, #184]
    ldr     r4, [r10, #60]
    ldrb    r12, [r10, #57]
    mov     r9, #3
.Ls18:
    beq     .Ls20
    mul     r0, r5, r5
.Ls20:
    ldr     r2, [r10, #96]
    mov     r4, r7, lsl #11
    mov     r3, r8, lsl #14
    ldr     r2, [r10, #88]
    subs    r9, r9, #1
    bne     .Ls18
    mov     r3, r8
    mul     r7, r0, r12
    add     r7, r5, r0
    str     r1, [r10, #60]
    subs    r2, r12, #188
    ldr     r5, [r10, #168]
    ldr     r7, [r10, #236]
    ldr_lit r10, 0x08016d8c
    cmp     r0, #0x9f0000
    ldr_lit r1, 0x08016d94
    add     r1, r5, r12
    add     r0, r6, #0x32800
    mla     r12, r2, r12, r0
    mov     r8, #59
    ldr     r5, [r10, #200]
    mov     r9, #2
.Ls42:
    mov     r5, r12
    add     r12, r6, r12, lsr #12
    add     r5, r0, r7, asr #6
    sub     r0, r6, r7, lsr #30
    mov     r5, #0x2f0
    cmp     r8, #0x490000
    subs    r9, r9, #1
    bne     .Ls42
    ldr     r12, [r10, #48]
    mul     r2, r8, r4
    ldr     r1, [r10, #144]
    str     r5, [r10, #20]
    mul     r0, r5, r2
    mov     r2, #0xf200000
    ldr_lit r10, 0x08016d88
    ldr     r2, [r10, #212]
    add     r8, r12, r4
    ldr     r3, [r10, #4]
    mov     r2, r10
    and     r3, r3, #0x3f
    ldr     r1, [r2, r3, lsl #2]
    ldr_lit r0, 0x08016d90
    strb    r6, [r10, #135]
    ldr_lit r1, 0x08016d98
    mov     r4, #0xe80
    ldr_lit r10, 0x08016d80
    mov     r5, #0x1600000
    mov     r5, r3, lsr #8
    mul     r2, r12, r8
    and     r0, r0, r8
    str     r2, [r10, #100]
    mov     r6, r12, lsl #28
    ldr     r12, [r10, #120]
    mov     r7, #117
    cmp     r6, #0xf70
    add     r3, r3, #193
    mov     r5, r4, lsr #29
    ldr     r2, [r10, #148]
    ldr_lit r2, 0x08016d84
    str     r6, [r10, #20]
    bgt     .Ls86
    mov     r12, #0x1640
    ldr     r1, [r10, #160]
    mul     r3, r6, r4
.Ls86:
    ldr     r12, [r10, #200]
    add     r4, r2, r4, lsr #19
    b       .Ls97
    at      0x08016d7c
@ literal pool
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
    .word   0x02000700
.Ls97:
    str     r4, [r10, #252]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08016da8
