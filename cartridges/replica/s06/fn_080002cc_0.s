@ Flat quad routine: fills the screen quad whose address the word
@ `current_quad` holds, in its one colour, as the triangle of corners 0, 1, 2
@ and then the triangle of corners 2, 3, 0 (the triangle routine at
@ 0x08000324, called by BL).
@
@ Screen quad: x of corners 0-3 at +0, +2, +4, +6 and y at +8, +0xa, +0xc,
@ +0xe (signed halfwords), the colour halfword at +0x18. The triangle
@ routine takes vertex a in r6, r7, b in r8, r9, c in r10, r11 and the colour
@ in r3, which it leaves unchanged.

    .include "replica.inc"
    routine fn_080002cc_0

    stmdb   sp!, {r4-r12, lr}
    ldr_lit lr, 0x080005d4          @ address of current_quad
    ldr     lr, [lr]                @ the quad
    ldrsh   r6, [lr, #0x0]          @ x0
    ldrsh   r7, [lr, #0x8]          @ y0
    ldrsh   r8, [lr, #0x2]          @ x1
    ldrsh   r9, [lr, #0xa]          @ y1
    ldrsh   r10, [lr, #0x4]         @ x2
    ldrsh   r11, [lr, #0xc]         @ y2
    ldrh    r3, [lr, #0x18]         @ colour
    at      0x080002f4
    bl      0x08000324
    ldr_lit lr, 0x080005d4
    ldr     lr, [lr]
    ldrsh   r6, [lr, #0x4]          @ x2
    ldrsh   r7, [lr, #0xc]          @ y2
    ldrsh   r8, [lr, #0x6]          @ x3
    ldrsh   r9, [lr, #0xe]          @ y3
    ldrsh   r10, [lr, #0x0]         @ x0
    ldrsh   r11, [lr, #0x8]         @ y0
    at      0x08000318
    bl      0x08000324
    ldmia   sp!, {r4-r12, lr}
    bx      lr

    ends_at 0x08000324
