@ ARM routine copied into internal work RAM at 0x0300299c and 0x03000020.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000700) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f. r5 is the word index of the register
@ offsets: 0x40 from the frame entry on, and only ever replaced by a value
@ ANDed with 0x7c. r8 (5 where it is set) is the small index scaled by
@ LSL #2 or LSL #4. Loop counters count down to 0, or up to the bound that the
@ closing compare names.

    .include "replica.inc"
    routine fn_08016c18_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08016d7c
    mov     r5, #0x40
    str     r1, [r10, #-104]
    ldr     r4, [r10, #-84]
    mul     r4, r0, r6
    str     r1, [r10, #60]
    ldr     r3, [r10, #-24]
    mov     r8, #0x5
    mla     r3, r5, r4, r1
    mul     r6, r4, r0
    mov     r12, r1, lsr #29
    str     r12, [r10, #-44]
    str     r4, [r10, r5]
    ldr     r12, [r10, #-56]
    mov     r9, #0
.Ls18:
    beq     .Ls20
    mul     r0, r5, r5
.Ls20:
    str     r2, [r10, #-84]
    mov     r4, #191
    add     r9, r9, #1
    ldr     r2, [r10, #48]
    cmp     r9, #3
    bne     .Ls18
    mov     r3, r1, lsl #31
    mul     r7, r0, r12
    and     r5, r8, #0x7c
    ldrb    r1, [r10, #51]
    rsb     r2, r11, r9
    str     r5, [r10, #-100]
    ldr     r7, [r10, #-116]
    ldr_lit r10, 0x08016d8c
    add     r0, r9, r10
    ldr_lit r1, 0x08016d94
    mov     r1, #207
    add     r0, r9, #0x91000000
    mla     r12, r2, r12, r0
    add     r0, r8, #0x8000
    ldr     r3, [r10, r5]
    mov     r9, #0
.Ls42:
    mov     r1, #231
    add     r12, r6, #69
    add     r7, r11, r4
    mov     r0, #236
    tst     r11, r10, asr #9
    add     r9, r9, #1
    cmp     r9, #2
    bne     .Ls42
    ldr     r12, [r10, r5]
    mul     r2, r8, r4
    str     r1, [r10, #20]
    ldr     r12, [r10, #-76]
    mul     r0, r5, r2
    add     r2, r2, #128
    ldr_lit r10, 0x08016d88
    ldrb    r2, [r10, #123]
    add     r7, r12, #22
    ldr     r3, [r10, #4]
    mov     r2, r10
    and     r3, r3, #0x1f
    ldr     r1, [r2, r3, lsl #2]
    ldr_lit r0, 0x08016d90
    ldr     r6, [r10, r5]
    ldr_lit r1, 0x08016d98
    mov     r4, r6
    ldr_lit r10, 0x08016d80
    mvn     r0, r6, asr #23
    and     r5, r6, #0x7c
    mul     r2, r12, r8
    add     r0, r0, r3, lsl #11
    str     r2, [r10, #-88]
    cmp     r4, r10
    ldrb    r12, [r10, #27]
    mov     r7, r8, asr #10
    add     r6, r9, r10
    add     r3, r5, #178
    add     r12, r8, r3, asr #25
    str     r2, [r10, #-44]
    ldr_lit r2, 0x08016d84
    ldr     r6, [r10, #-60]
    bgt     .Ls86
    cmp     r2, r5
    str     r1, [r10, r5]
    mul     r3, r6, r4
.Ls86:
    ldr     r12, [r10, #12]
    and     r5, r5, #0x7c
    b       .Ls97
    at      0x08016d7c
@ literal pool
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
    .word   0x02000780
.Ls97:
    ldr     r4, [r10, #-24]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08016da8
