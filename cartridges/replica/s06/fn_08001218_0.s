@ Textured quad setup: prepares the screen quad whose address the word
@ `current_quad` holds and hands it to the band fill at 0x080016e0, one BL per band
@ of rows (up to three). Copies of it run from internal work RAM at 0x03002e60.
@
@ Each corner is carried as X (x doubled), Y (the row) and T, the packed
@ texture coordinate (u << 9) + (v << 24): u and v as 8.8 values in bits 0-15
@ and 16-31. The corners are sorted so that slot 0 holds the top corner, slot
@ 2 the opposite one and slots 1 and 3 its neighbours (Y1 <= Y3). Chain 1
@ runs slot 0, 1, 2 and chain 3 slot 0, 3, 2; every edge gets an x step and a
@ texture step per row from one `reciprocal_table` entry (1/n, 15 fraction
@ bits) and three multiplies.
@
@ Frame (sp up): T0-T3; X, Y of slots 0-3 (the row after band 2 at 0x14); the
@ orientation o at 0x30 (chain 1 is the right side when o >= 0); d = Y2 - Y3 at
@ 0x34; the current row's address at 0x38; the texture's address at 0x3c.
@
@ Band fill registers: r0, r1 left texture coordinate and step; r2, r3 the
@ right ones; r4 row address; r5 row; r6 edge pair (left x in bits 0-15,
@ right x in bits 16-31, 8.8 halfwords); r7, r8 left and right x steps; r11
@ rows; r12 texture. It returns r0, r2, r4, r5 and r6 advanced.

    .include "replica.inc"
    routine fn_08001218_0

    @ Prologue: r4-r12 and lr saved, 64 bytes of frame.
    stmdb   sp!, {r4-r12, lr}
    sub     sp, sp, #64
    ldr_lit lr, 0x080018ac          @ address of current_quad
    ldr     lr, [lr]                @ the screen quad
    ldr_lit r12, 0x080018b0         @ address of texture_table
    ldrh    r0, [lr, #0x18]         @ texture number
    ldr     r12, [r12, r0, lsl #2]
    str     r12, [sp, #0x3c]        @ the texture's address

    @ T of corners 0-3 in r0-r3: (u + 32768 v) << 9.
    ldrb    r0, [lr, #0x10]
    ldrb    r12, [lr, #0x14]
    add     r0, r0, r12, lsl #15
    mov     r0, r0, lsl #9
    ldrb    r1, [lr, #0x11]
    ldrb    r12, [lr, #0x15]
    add     r1, r1, r12, lsl #15
    mov     r1, r1, lsl #9
    ldrb    r2, [lr, #0x12]
    ldrb    r12, [lr, #0x16]
    add     r2, r2, r12, lsl #15
    mov     r2, r2, lsl #9
    ldrb    r3, [lr, #0x13]
    ldrb    r12, [lr, #0x17]
    add     r3, r3, r12, lsl #15
    mov     r3, r3, lsl #9

    @ X and Y of corners 0-3 in r4, r5 ... r10, r11.
    ldrsh   r4, [lr, #0x0]
    add     r4, r4, r4
    ldrsh   r5, [lr, #0x8]
    ldrsh   r6, [lr, #0x2]
    add     r6, r6, r6
    ldrsh   r7, [lr, #0xa]
    ldrsh   r8, [lr, #0x4]
    add     r8, r8, r8
    ldrsh   r9, [lr, #0xc]
    ldrsh   r10, [lr, #0x6]
    add     r10, r10, r10
    ldrsh   r11, [lr, #0xe]

    @ Sort. Corners 0 and 2 exchange when y0 > y2, or y0 = y2 and X1 > X2.
    cmp     r5, r9
    cmpeq   r6, r8
    ble     .Lsorted_02
    eor     r0, r0, r2
    eor     r2, r2, r0
    eor     r0, r0, r2
    eor     r4, r4, r8
    eor     r8, r8, r4
    eor     r4, r4, r8
    eor     r5, r5, r9
    eor     r9, r9, r5
    eor     r5, r5, r9
.Lsorted_02:
    @ Corners 1 and 3 exchange when y1 > y3, or y1 = y3 and X3 > X1.
    cmp     r7, r11
    cmpeq   r10, r6
    ble     .Lsorted_13
    eor     r1, r1, r3
    eor     r3, r3, r1
    eor     r1, r1, r3
    eor     r6, r6, r10
    eor     r10, r10, r6
    eor     r6, r6, r10
    eor     r7, r7, r11
    eor     r11, r11, r7
    eor     r7, r7, r11
.Lsorted_13:
    @ The two diagonals exchange when place 0's row is greater than place
    @ 1's, or equal with a greater X.
    cmp     r5, r7
    cmpeq   r4, r6
    ble     .Lsorted
    eor     r0, r0, r1
    eor     r1, r1, r0
    eor     r0, r0, r1
    eor     r4, r4, r6
    eor     r6, r6, r4
    eor     r4, r4, r6
    eor     r5, r5, r7
    eor     r7, r7, r5
    eor     r5, r5, r7
    eor     r2, r2, r3
    eor     r3, r3, r2
    eor     r2, r2, r3
    eor     r8, r8, r10
    eor     r10, r10, r8
    eor     r8, r8, r10
    eor     r9, r9, r11
    eor     r11, r11, r9
    eor     r9, r9, r11
.Lsorted:
    stmia   sp, {r0-r11}          @ T0-T3, then X, Y of slots 0-3

    @ Row address: draw_buffer + 240 Y0.
    at      0x08001360
    ldr_lit r12, 0x080018a4         @ address of draw_buffer
    ldr     r12, [r12]
    rsb     lr, r5, r5, lsl #4
    add     r12, r12, lr, lsl #4
    str     r12, [sp, #0x38]
    at      0x08001374
    ldr_lit lr, 0x080018a8          @ address of reciprocal_table, kept in lr

    @ h = Y1 - Y0 above 0: a single top corner; otherwise a flat top.
    subs    r12, r7, r5
    bgt     .Lsingle

    @ Flat top: chain 3's edge from slot 0 to slot 3, chain 1's from slot 1
    @ to slot 2.
    sub     r12, r11, r5            @ Y3 - Y0
    sub     r7, r9, r7              @ Y2 - Y1
    @ chain 3: x step r10, texture step r11
    mov     r12, r12, lsl #1
    ldrh    r12, [lr, r12]           @ R = entry n
    sub     r10, r10, r4
    mul     r10, r12, r10
    add     r10, r10, #128
    mov     r10, r10, asr #8       @ x step
    mov     r9, r3, lsr #24
    sub     r9, r9, r0, lsr #24  @ dv
    mul     r9, r12, r9
    add     r9, r9, #64
    mov     r9, r9, asr #7         @ v step
    mov     r3, r3, lsl #16
    mov     r3, r3, lsr #24
    mov     r11, r0, lsl #16
    sub     r3, r3, r11, lsr #24 @ du
    mul     r11, r3, r12
    add     r11, r11, #64
    mov     r11, r11, asr #7       @ u step
    add     r11, r11, r9, lsl #16 @ texture step
    @ chain 1: x step r8, texture step r9
    mov     r7, r7, lsl #1
    ldrh    r7, [lr, r7]           @ R = entry n
    sub     r8, r8, r6
    mul     r8, r7, r8
    add     r8, r8, #128
    mov     r8, r8, asr #8       @ x step
    mov     r12, r2, lsr #24
    sub     r12, r12, r1, lsr #24  @ dv
    mul     r12, r7, r12
    add     r12, r12, #64
    mov     r12, r12, asr #7         @ v step
    mov     r2, r2, lsl #16
    mov     r2, r2, lsr #24
    mov     r9, r1, lsl #16
    sub     r2, r2, r9, lsr #24 @ du
    mul     r9, r2, r7
    add     r9, r9, #64
    mov     r9, r9, asr #7       @ u step
    add     r9, r9, r12, lsl #16 @ texture step

    @ o = X1 - X0, or the difference of the x steps when that is 0.
    subs    r12, r6, r4
    subseq  r12, r8, r10
    str     r12, [sp, #0x30]
    cmp     r12, #0
    movmi   r2, r0                  @ T0 on the right when chain 1 is left
    blt     .Lflat_left
    @ o >= 0: chain 3 (slot 0) on the left, chain 1 (slot 1) on the right.
    mov     r1, r11
    mov     r7, r10
    ldr     r2, [sp, #0x04]         @ T1
    mov     r3, r9
    mov     r12, r4, lsl #7         @ edge pair: X0 left, X1 right
    add     r6, r12, r6, lsl #23
    bge     .Lflat_sides
.Lflat_left:
    @ o < 0: chain 1 (slot 1) on the left.
    ldr     r0, [sp, #0x04]         @ T1
    mov     r1, r9
    mov     r3, r11
    mov     r7, r8
    mov     r8, r10
    mov     r12, r6, lsl #7         @ edge pair: X1 left, X0 right
    add     r6, r12, r4, lsl #23
.Lflat_sides:
    ldr     r4, [sp, #0x38]         @ the row address; the row is Y0 (r5)
    b       .Lband2

    @ Single top corner: both chains start at slot 0; chain 3 runs to slot 3
    @ and chain 1 to slot 1 (h rows).
.Lsingle:
    sub     r11, r11, r5            @ Y3 - Y0
    @ chain 3: x step r10, texture step r9
    mov     r11, r11, lsl #1
    ldrh    r11, [lr, r11]           @ R = entry n
    sub     r10, r10, r4
    mul     r10, r11, r10
    add     r10, r10, #128
    mov     r10, r10, asr #8       @ x step
    mov     r8, r3, lsr #24
    sub     r8, r8, r0, lsr #24  @ dv
    mul     r8, r11, r8
    add     r8, r8, #64
    mov     r8, r8, asr #7         @ v step
    mov     r3, r3, lsl #16
    mov     r3, r3, lsr #24
    mov     r9, r0, lsl #16
    sub     r3, r3, r9, lsr #24 @ du
    mul     r9, r3, r11
    add     r9, r9, #64
    mov     r9, r9, asr #7       @ u step
    add     r9, r9, r8, lsl #16 @ texture step
    @ chain 1: x step r6, texture step r2
    mov     r7, r12, lsl #1
    ldrh    r7, [lr, r7]           @ R = entry n
    sub     r6, r6, r4
    mul     r6, r7, r6
    add     r6, r6, #128
    mov     r6, r6, asr #8       @ x step
    mov     r8, r1, lsr #24
    sub     r8, r8, r0, lsr #24  @ dv
    mul     r8, r7, r8
    add     r8, r8, #64
    mov     r8, r8, asr #7         @ v step
    mov     r1, r1, lsl #16
    mov     r1, r1, lsr #24
    mov     r2, r0, lsl #16
    sub     r1, r1, r2, lsr #24 @ du
    mul     r2, r1, r7
    add     r2, r2, #64
    mov     r2, r2, asr #7       @ u step
    add     r2, r2, r8, lsl #16 @ texture step

    @ o = chain 1's x step - chain 3's: chain 1 on the right when o >= 0.
    subs    r11, r6, r10
    str     r11, [sp, #0x30]
    movpl   r1, r9
    movmi   r1, r2
    movpl   r3, r2
    movmi   r3, r9
    movpl   r7, r10
    movmi   r7, r6
    movpl   r8, r6
    movmi   r8, r10
    mov     r2, r0                  @ both accumulators T0
    mov     r6, r4, lsl #7
    add     r6, r6, r6, lsl #16     @ both x fields X0
    ldr     r4, [sp, #0x38]         @ the row address; the row is Y0 (r5)
    mov     r11, r12                @ band 1: h rows
    stmdb   sp!, {r7, r8}
    ldr     r12, [sp, #0x44]        @ the texture
    at      0x08001558
    bl      0x080016e0
    ldr_lit lr, 0x080018a8
    ldmia   sp!, {r7, r8}

    @ Chain 1 goes on from slot 1 to slot 2 over Y2 - y rows (y the row the
    @ band fill came back with): its x goes on from where it stopped, its
    @ texture coordinate restarts at T1.
    ldr     r9, [sp, #0x24]
    sub     r9, r9, r5
    mov     r9, r9, lsl #1
    ldrh    r9, [lr, r9]            @ R
    ldr     r10, [sp, #0x20]
    ldr     r11, [sp, #0x18]
    sub     r10, r10, r11
    mul     r10, r9, r10
    add     r10, r10, #128
    mov     r10, r10, asr #8        @ x step
    ldr     r12, [sp, #0x04]        @ T1
    ldr     r11, [sp, #0x08]        @ T2
    mov     lr, r11, lsr #24
    sub     lr, lr, r12, lsr #24
    mul     lr, r9, lr
    add     lr, lr, #64
    mov     lr, lr, asr #7          @ v step
    ldrb    r11, [sp, #0x09]        @ T2's u byte
    mov     r12, r12, lsl #16
    sub     r11, r11, r12, lsr #24
    mul     r12, r11, r9
    add     r12, r12, #64
    mov     r12, r12, asr #7        @ u step
    add     r12, r12, lr, lsl #16   @ texture step
    ldr     r11, [sp, #0x30]        @ o: chain 1's side
    orrs    r11, r11, r11       @ sign of o
    ldrpl   r2, [sp, #0x04]
    movpl   r3, r12
    movpl   r8, r10
    ldrmi   r0, [sp, #0x04]
    movmi   r1, r12
    movmi   r7, r10

    @ Band 2: from the current row up to min(Y2, Y3) - 1, counted from Y1.
.Lband2:
    ldr     r9, [sp, #0x24]
    ldr     r10, [sp, #0x2c]
    subs    r11, r9, r10
    str     r11, [sp, #0x34]        @ d = Y2 - Y3
    movpl   r9, r10                 @ m = Y3 when d >= 0, else Y2
    ldr     r10, [sp, #0x1c]
    subs    r11, r9, r10            @ rows: m - Y1
    ble     .Lband2_done
    stmdb   sp!, {r7, r8}
    ldr     r12, [sp, #0x44]
    at      0x0800160c
    bl      0x080016e0
    ldr_lit lr, 0x080018a8
    ldmia   sp!, {r7, r8}
.Lband2_done:
    str     r4, [sp, #0x38]
    str     r5, [sp, #0x14]

    @ Band 3: the ending chain's last edge, from slot 3 to slot 2 (chain 3,
    @ d >= 0) or from slot 2 to slot 3 (chain 1), to its end row; the edge
    @ restarts its texture coordinate at its first slot's T.
    ldr     r9, [sp, #0x34]         @ d
    orrs    r9, r9, r9          @ sign of d
    ldrpl   r10, [sp, #0x24]        @ end row
    ldrmi   r10, [sp, #0x2c]
    ldrpl   r12, [sp, #0x0c]        @ T of the first slot
    ldrmi   r12, [sp, #0x08]
    ldrpl   r11, [sp, #0x08]        @ T of the last slot
    ldrmi   r11, [sp, #0x0c]
    sub     r10, r10, r5            @ n
    mov     r5, r10, lsl #1
    ldrh    r5, [lr, r5]            @ R, read before the test
    mov     lr, r11, lsr #24
    sub     lr, lr, r12, lsr #24
    mul     lr, r5, lr
    add     lr, lr, #64
    mov     lr, lr, asr #7          @ v step
    mov     r11, r11, lsl #16
    mov     r11, r11, lsr #24
    mov     r4, r12, lsl #16
    sub     r11, r11, r4, lsr #24
    mul     r4, r11, r5
    add     r4, r4, #64
    mov     r4, r4, asr #7
    add     r4, r4, lr, lsl #16     @ texture step
    ldr     lr, [sp, #0x20]
    ldr     r11, [sp, #0x28]
    sub     lr, lr, r11             @ X2 - X3, negated for chain 1
    rsbmi   lr, lr, #0
    mul     r5, lr, r5
    add     r5, r5, #128
    mov     r5, r5, asr #8          @ x step
    adds    r11, r10, #1            @ rows: n + 1
    ble     .Lreturn
    @ The new edge is the left one when o and d have the same sign.
    ldr     r10, [sp, #0x30]
    eors    r10, r10, r9
    movpl   r0, r12
    movpl   r1, r4
    movpl   r7, r5
    movmi   r2, r12
    movmi   r3, r4
    movmi   r8, r5
    ldr     r4, [sp, #0x38]
    ldr     r5, [sp, #0x14]
    ldr     r12, [sp, #0x3c]
    at      0x080016d0
    bl      0x080016e0
.Lreturn:
    add     sp, sp, #64
    ldmia   sp!, {r4-r12, lr}
    bx      lr
    ends_at 0x080016e0
