@ ARM routine copied into internal work RAM at 0x0300299c and 0x03000020.
@
@ Stand-in: the instruction stream has the forms, operations, conditions,
@ literal loads, block transfers and calls of the game's routine, in the same
@ numbers and with its frame, but does harmless work of its own: every load
@ and store goes to this routine's scratch window (base 0x02000700) or to its
@ literal pool, every branch goes forward except the counted loops, and the
@ registers it must keep are kept.
@
@ The window's literal words hold its middle W (base + 0x80), so immediate
@ offsets reach it from -0x80 to +0x7f; [x] below is the word at W + x, and
@ r5 is the word index of the register offsets: 0x40 from the frame entry
@ on, and only ever replaced by a value ANDed with 0x7c. Loop counters count
@ up to the bound that the closing compare names. With its arguments r0-r2,
@ every result reaches a store or the returned r0 and r1:
@   [-104] = r1; p = [-84] * r0, [60] = p; q = p * [-24] + r1, [0x40] = q;
@   s = q * r0; three passes store r2, then the [48] the pass before loaded,
@   at [-84] and multiply r0 by s, but the first skips that when r1 >> 29 is 5;
@   t = r0 * [-56], [-100] = t, r5 = t AND 0x7c;
@   m = (3 - [48]) * [-56] + (r1 << 31) + 0x91000000;
@   [20] = [r5] * [r5]; [-88] = (207 + 191 + 236) * 236 + (m << 11);
@   [-44] = s + 2 * 69 + [-76] * 231 + 128 + ((byte [123] + 22) >> 1);
@   e = (byte [27] >> 2) + 178; r5 = NOT ([r5] ASR 23) AND 0x7c; unless
@   [-60] > e (signed): [-48] = (byte [51] + [-116] + 0x8000) times the word
@   at W + 4 * ([8] AND 0x1f), and [r5] = e;
@   it returns r0 = [12] AND 0x7c and r1 = [-24].

    .include "replica.inc"
    routine fn_08016c18_0

    mov     r12, sp
    stmdb   sp!, {r4-r10, r11, r12, lr, pc}
    sub     r11, r12, #4
    ldr_lit r10, 0x08016d7c
    mov     r5, #0x40
    str     r1, [r10, #-104]
    ldr     r4, [r10, #-84]
    mul     r6, r4, r0
    str     r6, [r10, #60]
    ldr     r3, [r10, #-24]
    mov     r8, #0x5
    mla     r4, r6, r3, r1
    mul     r6, r4, r0
    mov     r12, r1, lsr #29
    cmp     r12, r8
    str     r4, [r10, r5]
    ldr     r12, [r10, #-56]
    mov     r9, #0
.Ls18:
    beq     .Ls20
    mul     r0, r6, r0
.Ls20:
    str     r2, [r10, #-84]
    mov     r4, #191
    add     r9, r9, #1
    ldr     r2, [r10, #48]
    cmp     r9, #3
    bne     .Ls18
    mov     r3, r1, lsl #31
    mul     r7, r0, r12
    and     r5, r7, #0x7c
    ldrb    r1, [r10, #51]
    rsb     r2, r2, r9
    str     r7, [r10, #-100]
    ldr     r7, [r10, #-116]
    ldr_lit r10, 0x08016d8c
    add     r1, r1, r7
    ldr_lit r9, 0x08016d94
    mov     r7, #207
    add     r0, r3, #0x91000000
    mla     r12, r2, r12, r0
    add     r0, r1, #0x8000
    ldr     r9, [r9, r5]
    mov     r1, #0
.Ls42:
    mov     r8, #231
    add     r6, r6, #69
    add     r7, r7, r4
    mov     r4, #236
    tst     r11, r10, asr #9
    add     r1, r1, #1
    cmp     r1, #2
    bne     .Ls42
    ldr     r2, [r10, r5]
    mul     r3, r2, r9
    str     r3, [r10, #20]
    ldr     r2, [r10, #-76]
    mul     r9, r2, r8
    add     r9, r9, #128
    ldr_lit r10, 0x08016d88
    ldrb    r8, [r10, #123]
    add     r8, r8, #22
    ldr     r3, [r10, #8]
    mov     r2, r10
    and     r3, r3, #0x1f
    ldr     r1, [r2, r3, lsl #2]
    mul     r2, r7, r4
    add     r3, r2, r12, lsl #11
    str     r3, [r10, #-88]
    ldr_lit r2, 0x08016d90
    ldr     r3, [r2, r5]
    mvn     r4, r3, asr #23
    and     r5, r4, #0x7c
    ldr_lit r2, 0x08016d98
    ldrb    r7, [r2, #27]
    add     r4, r6, r9
    add     r6, r4, r8, asr #1
    ldr_lit r10, 0x08016d80
    mov     r4, r7, asr #2
    add     r8, r4, #178
    str     r6, [r10, #-44]
    ldr_lit r2, 0x08016d84
    ldr     r6, [r2, #-60]
    mov     r12, r8
    cmp     r6, r12
    bgt     .Ls86
    mul     r2, r0, r1
    str     r2, [r10, #-48]
    str     r8, [r10, r5]
.Ls86:
    ldr     r1, [r10, #12]
    and     r0, r1, #0x7c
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
    ldr     r1, [r10, #-24]
    ldmdb   r11, {r4-r10, r11, sp, lr}
    bx      lr

    ends_at 0x08016da8
