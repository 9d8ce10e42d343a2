@ Mesh renderer: walks 23 rows of the ring of mesh quad rows and turns each
@ mesh quad into screen quads in the ordering table. The game runs it from
@ internal work RAM at 0x03003540 (this code 0x05013868 higher).
@
@ A quad whose four corner depths all exceed 0x2ff is emitted whole from the
@ screen coordinates its vertices already hold; any other is split into four
@ sub-quads whose corners (its corners and their midpoints) are projected
@ here. Quads off screen or facing away are dropped; the others take their
@ storage from `quad_cursor` and are pushed onto the list of their depth
@ bucket in `ordering_table`.
@
@ Records: mesh_vertex (28 bytes at 0x02014000 + 28 n: x, y, z, -, screen x,
@ screen y, depth); mesh_quad (56 bytes: kind, four vertex numbers, four u
@ and four v words, texture number); screen_quad (32 bytes: x[4], y[4] s16;
@ u[4], v[4] u8; texture, mode u16; next). Row i of the ring is at
@ 0x02033b70 + 1344 i.
@
@ Frame (fp = r11): saved r4-r11, ip, lr, pc down from fp; then fp-0x2c ...
@ fp-0x38 the depths of corners 3, 2, 1, 0; fp-0x3c the stop row; fp-0x40 the
@ sub-quad number k; fp-0x44 ... fp-0x4c the vertex numbers of corners 1-3;
@ fp-0x50 ... fp-0x64 28 n and the record address of corners 0, 1, 2;
@ fp-0x68, fp-0x6c view_origin z and view_offset z; fp-0x70 the address of
@ the depths; fp-0x74 the next row index; fp-0x78 k + 1; fp-0x7c the next
@ mesh quad; fp-0x80 ... fp-0x88 the projection loop's words.

    .include "replica.inc"

@ Literal load on EQ (the ldr_lit rules, conditional).
    .macro ldr_lit_eq rd, addr
    ldreq   \rd, [pc, #((\addr) - (ROUTINE_BASE + (. - __routine_start) + 8))]
    .endm

    routine fn_08016da8_0

    @ Frame, the vertex table in r9 (sb), and the rows to walk: from
    @ (g - 29) mod 32 up to, not including, (g - 6) mod 32, g = ring_position.
    mov     ip, sp
    stmdb   sp!, {r4-r11, ip, lr, pc}
    sub     fp, ip, #4
    sub     sp, sp, #0x60
    mov     r9, #0x02000000
    add     r9, r9, #0x14000
    ldr_lit r3, 0x08017198          @ address of ring_position
    ldr     r3, [r3]
    sub     r2, r3, #29
    and     r2, r2, #31
    sub     r3, r3, #6
    and     r3, r3, #31
    str     r3, [fp, #-0x3c]
.Lrow:
    @ Row i (r2) at 0x02033b70 + 1344 i, in r7; an empty row is passed over.
    add     r3, r2, r2, lsl #1
    rsb     r3, r3, r3, lsl #3
    mov     r3, r3, lsl #6
    add     r3, r3, #0x33800
    add     r3, r3, #0x370
    add     r7, r3, #0x02000000
    add     r3, r2, #1
    str     r3, [fp, #-0x74]
    ldrh    r3, [r7]
    cmp     r3, #0
    beq     .Lrow_next
.Lquad:
    @ Quad at r7: vertex numbers (corner 0 in r10), record addresses in r4, r5,
    @ r6, r8 ((8 n - n) * 4 + sb), and the four depths in the frame.
    ldr     r10, [r7, #4]
    rsb     r3, r10, r10, lsl #3
    mov     r3, r3, lsl #2
    add     r4, r9, r3
    ldr     r3, [r7, #8]
    str     r3, [fp, #-0x44]
    rsb     r3, r3, r3, lsl #3
    add     r5, r9, r3, lsl #2
    ldr     r3, [r7, #12]
    str     r3, [fp, #-0x48]
    rsb     r3, r3, r3, lsl #3
    add     r6, r9, r3, lsl #2
    ldr     r3, [r7, #16]
    str     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r0, [r4, #0x18]
    str     r0, [fp, #-0x38]
    ldr     r1, [r5, #0x18]
    str     r1, [fp, #-0x34]
    ldr     r2, [r6, #0x18]
    str     r2, [fp, #-0x30]
    ldr     r3, [r8, #0x18]
    str     r3, [fp, #-0x2c]
    @ Path: the first depth at or below 0x2ff (in r12) sends the quad to the
    @ sub-quads; all four above it, to the whole path.
    mov     r12, #0x300
    sub     r12, r12, #1
    cmp     r0, r12
    ble     .Lsub
    cmp     r1, r12
    ble     .Lsub
    cmp     r2, r12
    ble     .Lsub
    cmp     r3, r12
    bgt     .Lwhole

    @ Sub-quad path. Set-up once per quad: k = 0, the depths' address, the next
    @ quad, 28 n and the record address of corners 0-2; r10 = subquad_corners.
    at      0x08016e90
.Lsub:
    mov     r3, #0
    str     r3, [fp, #-0x40]
    sub     r3, fp, #0x38
    str     r3, [fp, #-0x70]
    add     r3, r7, #0x38
    str     r3, [fp, #-0x7c]
    rsb     r3, r10, r10, lsl #3
    mov     r3, r3, lsl #2
    str     r3, [fp, #-0x50]
    add     r3, r3, r9
    str     r3, [fp, #-0x54]
    ldr     r2, [fp, #-0x44]
    rsb     r3, r2, r2, lsl #3
    mov     r3, r3, lsl #2
    str     r3, [fp, #-0x58]
    add     r3, r3, r9
    str     r3, [fp, #-0x5c]
    ldr     r2, [fp, #-0x48]
    rsb     r3, r2, r2, lsl #3
    mov     r3, r3, lsl #2
    str     r3, [fp, #-0x60]
    add     r3, r3, r9
    str     r3, [fp, #-0x64]
    ldr_lit r10, 0x0801719c         @ address of subquad_corners
    @ Loop head: sub-quad k is skipped when parent corner k lies behind (its
    @ depth negative); k + 1 is kept first.
    at      0x08016ef0
.Lsub_head:
    ldr     r3, [fp, #-0x40]
    ldr     r2, [fp, #-0x70]
    ldr     r2, [r2, r3, lsl #2]
    add     r3, r3, #1
    str     r3, [fp, #-0x78]
    cmp     r2, #0
    blt     .Lsub_end

    @ Sub-quad 0: corners P0, (P0+P1)/2, (P0+P2)/2, (P0+P3)/2.
.Lcorner_0:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #0
    bne     .Lcorner_1
    ldr     r4, [fp, #-0x54]
    ldr     r5, [fp, #-0x5c]
    ldr     r6, [fp, #-0x64]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #0]
    str     r2, [r10, #0]
    ldr     r2, [r4, #0]
    ldr     r3, [r5, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #12]
    ldr     r2, [r4, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #24]
    ldr     r2, [r4, #0]
    ldr     r3, [r8, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #36]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #4]
    str     r2, [r10, #4]
    ldr     r2, [r4, #4]
    ldr     r3, [r5, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #16]
    ldr     r2, [r4, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #28]
    ldr     r2, [r4, #4]
    ldr     r3, [r8, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #40]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #8]
    str     r2, [r10, #8]
    ldr     r2, [r4, #8]
    ldr     r3, [r5, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #20]
    ldr     r2, [r4, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #32]
    ldr     r2, [r4, #8]
    ldr     r3, [r8, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #44]

    @ Sub-quad 1: corners (P0+P1)/2, P1, (P1+P2)/2, (P0+P2)/2.
.Lcorner_1:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #1
    bne     .Lcorner_2
    ldr     r4, [fp, #-0x54]
    ldr     r5, [fp, #-0x5c]
    ldr     r6, [fp, #-0x64]
    ldr     r2, [r4, #0]
    ldr     r3, [r5, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #0]
    ldr     r2, [r5, #0]
    str     r2, [r10, #12]
    ldr     r2, [r5, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #24]
    ldr     r2, [r4, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #36]
    ldr     r2, [r4, #4]
    ldr     r3, [r5, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #4]
    ldr     r2, [r5, #4]
    str     r2, [r10, #16]
    ldr     r2, [r5, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #28]
    ldr     r2, [r4, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #40]
    ldr     r2, [r4, #8]
    ldr     r3, [r5, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #8]
    ldr     r2, [r5, #8]
    str     r2, [r10, #20]
    ldr     r2, [r5, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #32]
    ldr     r2, [r4, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #44]

    @ Sub-quad 2: corners (P0+P2)/2, (P1+P2)/2, P2, (P2+P3)/2.
.Lcorner_2:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #2
    bne     .Lcorner_3
    ldr     r4, [fp, #-0x54]
    ldr     r5, [fp, #-0x5c]
    ldr     r6, [fp, #-0x64]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #0]
    ldr     r2, [r5, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #12]
    ldr     r2, [r6, #0]
    str     r2, [r10, #24]
    ldr     r2, [r6, #0]
    ldr     r3, [r8, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #36]
    ldr     r2, [r4, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #4]
    ldr     r2, [r5, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #16]
    ldr     r2, [r6, #4]
    str     r2, [r10, #28]
    ldr     r2, [r6, #4]
    @ The first literal pool, jumped over.
    at      0x08017194
    b       .Lcorner_resume
    .word   0x02004804              @ address of ring_position
    .word   0x02004840              @ address of subquad_corners
.Lcorner_resume:
    ldr     r3, [r8, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #40]
    ldr     r2, [r4, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #8]
    ldr     r2, [r5, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #20]
    ldr     r2, [r6, #8]
    str     r2, [r10, #32]
    ldr     r2, [r6, #8]
    ldr     r3, [r8, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #44]

    @ Sub-quad 3: corners (P0+P3)/2, (P0+P2)/2, (P2+P3)/2, P3.
.Lcorner_3:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #3
    bne     .Lproject
    ldr     r4, [fp, #-0x54]
    ldr     r6, [fp, #-0x64]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #0]
    ldr     r3, [r8, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #0]
    ldr     r2, [r4, #0]
    ldr     r3, [r6, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #12]
    ldr     r2, [r6, #0]
    ldr     r3, [r8, #0]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #24]
    ldr     r2, [r8, #0]
    str     r2, [r10, #36]
    ldr     r4, [fp, #-0x54]
    ldr     r6, [fp, #-0x64]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #4]
    ldr     r3, [r8, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #4]
    ldr     r2, [r4, #4]
    ldr     r3, [r6, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #16]
    ldr     r2, [r6, #4]
    ldr     r3, [r8, #4]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #28]
    ldr     r2, [r8, #4]
    str     r2, [r10, #40]
    ldr     r4, [fp, #-0x54]
    ldr     r6, [fp, #-0x64]
    ldr     r3, [fp, #-0x4c]
    rsb     r3, r3, r3, lsl #3
    add     r8, r9, r3, lsl #2
    ldr     r2, [r4, #8]
    ldr     r3, [r8, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #8]
    ldr     r2, [r4, #8]
    ldr     r3, [r6, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #20]
    ldr     r2, [r6, #8]
    ldr     r3, [r8, #8]
    add     r2, r2, r3
    mov     r2, r2, asr #1
    str     r2, [r10, #32]
    ldr     r2, [r8, #8]
    str     r2, [r10, #44]

    @ Projection of the four corners into the screen quad at quad_cursor.
    at      0x08017308
.Lproject:
    ldr_lit r3, 0x080176b4          @ address of view_origin
    ldr     r3, [r3, #8]
    str     r3, [fp, #-0x68]
    ldr_lit r3, 0x080176bc          @ address of view_offset
    ldr     r3, [r3, #8]
    str     r3, [fp, #-0x6c]
    mov     r8, #0
    mov     r3, #0
    str     r3, [fp, #-0x84]
    str     r3, [fp, #-0x88]
    ldr_lit r3, 0x080176b8          @ address of subquad_corners
    add     r3, r3, #8
    str     r3, [fp, #-0x80]
.Lproject_corner:
    @ Corner i (r8): x, y, z; dx = x - ox, dz = z - oz, dy = -y - oy.
    ldr_lit r3, 0x080176b8
    ldr     r2, [fp, #-0x88]
    ldr     r4, [r3, r2, lsl #2]
    ldr     r2, [fp, #-0x84]
    add     r2, r2, r3
    ldr     r5, [r2, #4]
    ldr     r2, [fp, #-0x80]
    ldr     r6, [r2]
    ldr_lit r3, 0x080176b4
    ldr     r2, [r3]
    sub     r4, r4, r2
    ldr     r2, [fp, #-0x68]
    sub     r6, r6, r2
    ldr     r2, [r3, #4]
    rsb     r5, r5, #0
    sub     r5, r5, r2
    @ t = (R2 dx + R1 dz) >> 12, X = (R1 dx - R2 dz) >> 12.
    ldr_lit r0, 0x080176c0          @ address of R1
    ldr     r0, [r0]
    ldr_lit r1, 0x080176c4          @ address of R2
    ldr     r1, [r1]
    mul     r2, r1, r4
    mla     r2, r0, r6, r2
    mov     r2, r2, asr #12
    mul     r3, r0, r4
    mul     r12, r1, r6
    sub     r3, r3, r12
    mov     r3, r3, asr #12
    @ Y = (R4 dy + R3 t) >> 12, depth = view_offset z + ((R3 dy - R4 t) >> 12).
    ldr_lit r0, 0x080176c8          @ address of R3
    ldr     r0, [r0]
    ldr_lit r1, 0x080176cc          @ address of R4
    ldr     r1, [r1]
    mul     r4, r0, r2
    mla     r4, r1, r5, r4
    mov     r4, r4, asr #12
    mul     r6, r0, r5
    mul     r12, r1, r2
    sub     r6, r6, r12
    ldr     r12, [fp, #-0x6c]
    add     r6, r12, r6, asr #12
    ldr_lit r12, 0x080176d0         @ address of subquad_depths
    ldr     r2, [fp, #-0x84]
    str     r6, [r12, r2]
    @ w = perspective_table word (depth >> 1) + 0x10000.
    mov     r6, r6, asr #1
    add     r6, r6, #0x10000
    ldr_lit r12, 0x080176d4         @ base of perspective_table
    ldr     r6, [r12, r6, lsl #2]
    @ sx = ((w (vx << 3)) >> 16) + 60, sy = ((w (vy << 3)) >> 15) + 80.
    ldr_lit r12, 0x080176bc
    ldr     r2, [r12]
    add     r3, r3, r2
    ldr     r2, [r12, #4]
    add     r4, r4, r2
    mov     r3, r3, lsl #3
    mul     r3, r6, r3
    mov     r3, r3, asr #16
    add     r3, r3, #0x3c
    mov     r4, r4, lsl #3
    mul     r4, r6, r4
    mov     r4, r4, asr #15
    add     r4, r4, #0x50
    ldr_lit r0, 0x080176d8          @ address of quad_cursor
    ldr     r12, [r0]
    mov     r2, r8, lsl #1
    strh    r3, [r12, r2]
    add     r2, r2, #8
    strh    r4, [r12, r2]
    ldr     r3, [fp, #-0x80]
    add     r3, r3, #12
    str     r3, [fp, #-0x80]
    ldr     r3, [fp, #-0x88]
    add     r3, r3, #3
    str     r3, [fp, #-0x88]
    add     r8, r8, #1
    ldr     r3, [fp, #-0x84]
    add     r3, r3, #12
    str     r3, [fp, #-0x84]
    cmp     r8, #3
    at      0x0801746c
    ble     .Lproject_corner

    @ Sub-quad on screen when a corner has x (unsigned) <= 119 and 0 <= y <= 159;
    @ r0 = the address of quad_cursor.
    at      0x08017470
.Lon_0:
    ldr     r3, [r0]
    ldrh    r2, [r3, #0]
    cmp     r2, #0x77
    bhi     .Lon_1
    ldrsh   r2, [r3, #8]
    cmp     r2, #0
    blt     .Lon_1
    cmp     r2, #0x9f
    ble     .Lshift
.Lon_1:
    ldr_lit r3, 0x080176d8
    ldr     r3, [r3]
    ldrh    r2, [r3, #2]
    cmp     r2, #0x77
    bhi     .Lon_2
    ldrsh   r2, [r3, #10]
    cmp     r2, #0
    blt     .Lon_2
    cmp     r2, #0x9f
    ble     .Lshift
.Lon_2:
    ldr_lit r3, 0x080176d8
    ldr     r3, [r3]
    ldrh    r2, [r3, #4]
    cmp     r2, #0x77
    bhi     .Lon_3
    ldrsh   r2, [r3, #12]
    cmp     r2, #0
    blt     .Lon_3
    cmp     r2, #0x9f
    ble     .Lshift
.Lon_3:
    ldr_lit r3, 0x080176d8
    ldr     r3, [r3]
    ldrh    r2, [r3, #6]
    cmp     r2, #0x77
    bhi     .Lsub_end
    ldrsh   r2, [r3, #14]
    cmp     r2, #0
    blt     .Lsub_end
    cmp     r2, #0x9f
    bgt     .Lsub_end

    @ Corner 0 moves by (-1, -1) and corner 1 by (+1, -1).
    at      0x0801750c
.Lshift:
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrh    r2, [r3, #8]
    sub     r2, r2, #1
    strh    r2, [r3, #8]
    ldr     r3, [r1]
    ldrh    r2, [r3, #0]
    sub     r2, r2, #1
    strh    r2, [r3, #0]
    ldr     r3, [r1]
    ldrh    r2, [r3, #2]
    add     r2, r2, #1
    strh    r2, [r3, #2]
    ldr     r3, [r1]
    ldrh    r2, [r3, #10]
    sub     r2, r2, #1
    strh    r2, [r3, #10]

    @ Clamps: y < -175 becomes -174, y > 335 becomes 334, x <= -67 becomes -66,
    @ x > 186 becomes 186 (signed halfwords).
    at      0x08017550
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #8]
    cmn     r2, #0xaf
    mvnlt   r2, #0xad
    strhlt  r2, [r3, #8]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #10]
    cmn     r2, #0xaf
    mvnlt   r2, #0xad
    strhlt  r2, [r3, #10]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #12]
    cmn     r2, #0xaf
    mvnlt   r2, #0xad
    strhlt  r2, [r3, #12]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #14]
    cmn     r2, #0xaf
    mvnlt   r2, #0xad
    strhlt  r2, [r3, #14]
    mov     r4, #0x140
    add     r4, r4, #0xf            @ 335
    sub     r5, r4, #1              @ 334
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #8]
    cmp     r2, r4
    movgt   r2, r5
    strhgt  r2, [r3, #8]
    ldr     r3, [r1]
    ldrsh   r2, [r3, #10]
    cmp     r2, r4
    movgt   r2, r5
    strhgt  r2, [r3, #10]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #12]
    cmp     r2, r4
    movgt   r2, r5
    strhgt  r2, [r3, #12]
    ldr     r3, [r1]
    ldrsh   r2, [r3, #14]
    cmp     r2, r4
    movgt   r2, r5
    strhgt  r2, [r3, #14]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #0]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #0]
    ldr     r3, [r1]
    ldrsh   r2, [r3, #2]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #2]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #4]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #4]
    ldrsh   r2, [r3, #6]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #6]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #0]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #0]
    ldrsh   r2, [r3, #2]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #2]
    ldr_lit r1, 0x080176d8
    ldr     r3, [r1]
    ldrsh   r2, [r3, #4]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #4]
    ldrsh   r2, [r3, #6]
    at      0x080176ac
    cmp     r2, #0xba
    @ The middle literal pool; the flags of the comparison carry over.
    b       .Lclamp_last
    .word   0x02004810              @ address of view_origin
    .word   0x02004840              @ address of subquad_corners
    .word   0x0200481c              @ address of view_offset
    .word   0x02004828              @ address of R1
    .word   0x0200482c              @ address of R2
    .word   0x02004830              @ address of R3
    .word   0x02004834              @ address of R4
    .word   0x02004870              @ address of subquad_depths
    .word   0x01fc5900              @ perspective_table (base)
    .word   0x02004808              @ address of quad_cursor
.Lclamp_last:
    at      0x080176dc
    movgt   r2, #0xba
    strhgt  r2, [r3, #6]

    @ Back-face test: (y1 - y0)(x3 - x0) - (y3 - y0)(x1 - x0) above 0 drops it.
    at      0x080176e4
    mov     r8, r3                  @ the screen quad, read through r8
    ldrsh   r0, [r8, #0]
    ldrsh   lr, [r8, #8]
    ldrsh   r2, [r8, #10]
    ldrsh   r4, [r8, #6]
    ldrsh   r5, [r8, #14]
    ldrsh   r6, [r8, #2]
    sub     r2, r2, lr
    sub     r4, r4, r0
    sub     r5, r5, lr
    sub     r6, r6, r0
    mul     r12, r2, r4
    mul     r2, r5, r6
    sub     r12, r12, r2
    cmp     r12, #0
    bgt     .Lsub_end

    @ Texture coordinates by sub-quad number: the parent's u and v words at the
    @ corners and means of two of them (the centre takes corners 1 and 3).
    at      0x08017724
.Ltex_0:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #0
    bne     .Ltex_1
    ldr     r3, [r1]                @ the screen quad
    ldr     r2, [r7, #0x14]
    ldr     r8, [r1]
    strb    r2, [r3, #0x10]
    add     r12, r7, #0x14
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x11]
    ldr     r4, [r7, #0x18]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r8, [r1]
    strb    r4, [r8, #0x12]
    ldr     r4, [r7, #0x14]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r8, [r1]
    strb    r4, [r8, #0x13]
    ldr     r3, [r1]                @ the screen quad
    ldr     r2, [r7, #0x24]
    ldr     r8, [r1]
    strb    r2, [r3, #0x14]
    add     r12, r7, #0x24
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x15]
    ldr     r4, [r7, #0x28]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x16]
    ldr     r4, [r7, #0x24]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x17]
    b       .Lemit
.Ltex_1:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #1
    bne     .Ltex_2
    ldr     r8, [r1]                @ the screen quad
    add     r12, r7, #0x14
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x10]
    ldr     r2, [r7, #0x18]
    ldr     r8, [r1]
    strb    r2, [r8, #0x11]
    add     r12, r7, #0x18
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x12]
    ldr     r4, [r7, #0x18]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r8, [r1]
    strb    r4, [r8, #0x13]
    ldr     r8, [r1]                @ the screen quad
    add     r12, r7, #0x24
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x14]
    ldr     r2, [r7, #0x28]
    ldr     r8, [r1]
    strb    r2, [r8, #0x15]
    add     r12, r7, #0x28
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x16]
    ldr     r4, [r7, #0x28]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x17]
    b       .Lemit
.Ltex_2:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #2
    bne     .Ltex_3
    ldr     r3, [r1]                @ the screen quad
    ldr     r4, [r7, #0x18]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r8, [r1]
    strb    r4, [r3, #0x10]
    add     r12, r7, #0x18
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x11]
    ldr     r2, [r7, #0x1c]
    ldr     r8, [r1]
    strb    r2, [r8, #0x12]
    add     r12, r7, #0x1c
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x13]
    ldr     r8, [r1]                @ the screen quad
    ldr     r4, [r7, #0x28]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x14]
    add     r12, r7, #0x28
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x15]
    ldr     r2, [r7, #0x2c]
    ldr     r8, [r1]
    strb    r2, [r8, #0x16]
    add     r12, r7, #0x2c
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x17]
    b       .Lemit
.Ltex_3:
    ldr     r3, [fp, #-0x40]
    cmp     r3, #3
    bne     .Lemit
    ldr     r3, [r1]                @ the screen quad
    ldr     r4, [r7, #0x14]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r8, [r1]
    strb    r4, [r3, #0x10]
    ldr     r4, [r7, #0x18]
    ldr     r5, [r7, #0x20]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    ldr     r3, [r1]
    strb    r4, [r8, #0x11]
    add     r12, r7, #0x1c
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r3, #0x12]
    ldr     r2, [r7, #0x20]
    ldr     r8, [r1]
    strb    r2, [r8, #0x13]
    ldr     r8, [r1]                @ the screen quad
    ldr     r4, [r7, #0x24]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x14]
    ldr     r4, [r7, #0x28]
    ldr     r5, [r7, #0x30]
    add     r4, r4, r5
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x15]
    add     r12, r7, #0x2c
    ldmia   r12, {r4, r12}
    add     r4, r4, r12
    mov     r4, r4, asr #1
    strb    r4, [r8, #0x16]
    ldr     r2, [r7, #0x30]
    ldr     r8, [r1]
    strb    r2, [r8, #0x17]

    @ Emission: texture number, mode (kind 2: 1, kind 4: 2, else 0), the bucket
    @ ((d0 + d3 + d1 + d2) >> 7) + 32 limited to 0-255, and the push.
    at      0x080179d8
.Lemit:
    ldr_lit r3, 0x08017aa0
    ldr     r3, [r3]
    ldrh    r2, [r7, #0x34]
    strh    r2, [r3, #0x18]         @ texture number
    mov     r2, #0
    strh    r2, [r3, #0x1a]         @ mode 0 ...
    ldrh    r1, [r7]
    cmp     r1, #2
    moveq   r2, #1
    strheq  r2, [r3, #0x1a]         @ ... 1 for kind 2 ...
    cmp     r1, #4
    ldr_lit_eq r3, 0x08017aa0
    ldreq   r3, [r3]
    moveq   r2, #2
    strheq  r2, [r3, #0x1a]         @ ... 2 for kind 4
    ldr     r0, [fp, #-0x38]
    ldr     r1, [fp, #-0x2c]
    add     r2, r0, r1              @ d0 + d3
    sub     r0, fp, #0x30
    ldmda   r0, {r0, r1}            @ d1, d2
    add     r0, r0, r1
    add     r0, r2, r0
    movs    r0, r0, asr #7
    adds    r0, r0, #32
    movmi   r0, #0
    cmp     r0, #255
    movge   r0, #255                @ bucket
    ldr_lit r1, 0x08017aa4
    add     r1, r1, r0, lsl #2
    ldr     r2, [r1]                @ head
    cmp     r2, #0
    bne     .Lpush_sub
    @ Empty bucket: next = 0.
    ldr_lit r4, 0x08017aa0
    ldr     r3, [r4]
    str     r2, [r3, #0x1c]
    add     r2, r3, #32
    str     r2, [r4]                @ quad_cursor + 32
    str     r3, [r1]                @ head = the quad
    b       .Lsub_end
.Lpush_sub:
    @ A list there: next = head.
    ldr_lit r4, 0x08017aa0
    ldr     r3, [r4]
    str     r2, [r3, #0x1c]
    add     r2, r3, #32
    str     r2, [r4]
    str     r3, [r1]
    at      0x08017a8c
.Lsub_end:
    @ Next sub-quad while k + 1 <= 3.
    ldr     r3, [fp, #-0x78]
    str     r3, [fp, #-0x40]
    cmp     r3, #3
    ble     .Lsub_head
    b       .Lquad_next
    at      0x08017aa0
    .word   0x02004808              @ address of quad_cursor
    .word   0x02004a00              @ address of ordering_table

    @ Whole path: the screen quad at quad_cursor from the vertices' screen
    @ coordinates (records in r4, r5, r6, r8); r10 keeps the address of
    @ quad_cursor, which is read anew for each group of accesses.
    at      0x08017aa8
.Lwhole:
    add     r3, r7, #0x38
    str     r3, [fp, #-0x7c]        @ the next quad
    ldr_lit r10, 0x08017e0c         @ address of quad_cursor
    ldr     r3, [r10]
    ldrh    r2, [r4, #0x10]
    strh    r2, [r3, #0]
    ldrh    r2, [r4, #0x14]
    strh    r2, [r3, #8]
    ldr     r3, [r10]
    ldrh    r2, [r5, #0x10]
    strh    r2, [r3, #2]
    ldrh    r2, [r5, #0x14]
    strh    r2, [r3, #10]
    ldr     r3, [r10]
    ldrh    r2, [r6, #0x10]
    strh    r2, [r3, #4]
    ldrh    r2, [r6, #0x14]
    strh    r2, [r3, #12]
    ldr     r3, [r10]
    ldrh    r2, [r8, #0x10]
    strh    r2, [r3, #6]
    ldrh    r2, [r8, #0x14]
    strh    r2, [r3, #14]
    @ On screen: a corner with x (unsigned) <= 119 and 0 <= y <= 159.
    ldr_lit r10, 0x08017e0c
.Lwon_0:
    ldr     r3, [r10]
    ldrh    r2, [r3, #0]
    cmp     r2, #0x77
    bhi     .Lwon_1
    ldr     r3, [r10]
    ldrsh   r2, [r3, #8]
    cmp     r2, #0
    bmi     .Lwon_1
    cmp     r2, #0x9f
    ble     .Lwback
.Lwon_1:
    ldr     r3, [r10]
    ldrh    r2, [r3, #2]
    cmp     r2, #0x77
    bhi     .Lwon_2
    ldr     r3, [r10]
    ldrsh   r2, [r3, #10]
    cmp     r2, #0
    blt     .Lwon_2
    cmp     r2, #0x9f
    ble     .Lwback
.Lwon_2:
    ldr     r3, [r10]
    ldrh    r2, [r3, #4]
    cmp     r2, #0x77
    bhi     .Lwon_3
    ldr     r3, [r10]
    ldrsh   r2, [r3, #12]
    cmp     r2, #0
    blt     .Lwon_3
    cmp     r2, #0x9f
    ble     .Lwback
.Lwon_3:
    ldr     r3, [r10]
    ldrh    r2, [r3, #6]
    cmp     r2, #0x77
    bhi     .Lquad_next
    ldr     r3, [r10]
    ldrsh   r2, [r3, #14]
    cmp     r2, #0
    blt     .Lquad_next
    cmp     r2, #0x9f
    bgt     .Lquad_next
.Lwback:
    @ Back-face test on the copied corners.
    ldr_lit r10, 0x08017e0c
    ldr     r3, [r10]
    ldrsh   r0, [r3, #0]
    ldrsh   r1, [r3, #8]
    ldrsh   r2, [r3, #10]
    ldrsh   r12, [r3, #6]
    ldrsh   lr, [r3, #14]
    sub     r2, r2, r1
    sub     r12, r12, r0
    sub     lr, lr, r1
    mul     r1, r2, r12
    ldr     r3, [r10]
    ldrsh   r12, [r3, #2]
    sub     r12, r12, r0
    mul     r2, lr, r12
    sub     r1, r1, r2
    cmp     r1, #0
    bgt     .Lquad_next
    @ Kind 3: an extent record: 1, sx0 + sx1, (sy0 + sy2) >> 1, (sx1 - sx0) << 1.
    ldrh    r2, [r7]
    cmp     r2, #3
    bne     .Lwclamp
    ldr_lit r0, 0x08017e10          @ address of extent_count
    ldr     r1, [r0]
    ldr_lit r2, 0x08017e14          @ address of extent_table
    mov     lr, r1, lsl #4
    add     r2, r2, lr
    mov     r12, #1
    str     r12, [r2]
    ldr     r12, [r4, #0x10]
    ldr     lr, [r5, #0x10]
    add     r12, r12, lr
    str     r12, [r2, #4]
    ldr     r12, [r4, #0x14]
    ldr     lr, [r6, #0x14]
    add     r12, r12, lr
    mov     r12, r12, asr #1
    str     r12, [r2, #8]
    ldr     r12, [r5, #0x10]
    ldr     lr, [r4, #0x10]
    sub     r12, r12, lr
    mov     r12, r12, lsl #1
    ldr_lit r2, 0x08017e18          @ base of the fourth values
    str     r12, [r2, r1, lsl #4]
    ldr     r1, [r0]
    add     r1, r1, #1
    str     r1, [r0]
.Lwclamp:
    @ x below -66 becomes -66, then x above 186 becomes 186.
    ldr_lit r10, 0x08017e0c
    ldr     r3, [r10]
    ldrsh   r2, [r3, #0]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #0]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #2]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #2]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #4]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #4]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #6]
    cmn     r2, #0x43
    mvnle   r2, #0x41
    strhle  r2, [r3, #6]
    ldr_lit r10, 0x08017e0c
    ldr     r3, [r10]
    ldrsh   r2, [r3, #0]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #0]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #2]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #2]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #4]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #4]
    ldr     r3, [r10]
    ldrsh   r2, [r3, #6]
    cmp     r2, #0xba
    movgt   r2, #0xba
    strhgt  r2, [r3, #6]
    @ u and v: the low bytes of the parent's words.
    ldr_lit r10, 0x08017e0c
    ldr     r2, [r7, #0x14]
    ldr     r3, [r10]
    strb    r2, [r3, #0x10]
    ldr     r2, [r7, #0x18]
    ldr     r3, [r10]
    strb    r2, [r3, #0x11]
    ldr     r2, [r7, #0x1c]
    ldr     r3, [r10]
    strb    r2, [r3, #0x12]
    ldr     r2, [r7, #0x20]
    ldr     r3, [r10]
    strb    r2, [r3, #0x13]
    ldr     r2, [r7, #0x24]
    ldr     r3, [r10]
    strb    r2, [r3, #0x14]
    ldr     r2, [r7, #0x28]
    ldr     r3, [r10]
    strb    r2, [r3, #0x15]
    ldr     r2, [r7, #0x2c]
    ldr     r3, [r10]
    strb    r2, [r3, #0x16]
    ldr     r2, [r7, #0x30]
    ldr     r3, [r10]
    strb    r2, [r3, #0x17]
    @ Emission, as for a sub-quad.
    ldr_lit r3, 0x08017e0c
    ldr     r3, [r3]
    ldrh    r2, [r7, #0x34]
    strh    r2, [r3, #0x18]         @ texture number
    ldrh    r1, [r7]
    mov     r2, #0
    cmp     r1, #2
    moveq   r2, #1
    ldr     r3, [r10]
    strh    r2, [r3, #0x1a]         @ mode 0, or 1 for kind 2 ...
    cmp     r1, #4
    ldr_lit_eq r12, 0x08017e0c
    ldreq   r3, [r12]
    moveq   r2, #2
    strheq  r2, [r3, #0x1a]         @ ... 2 for kind 4
    ldr     r0, [fp, #-0x38]
    ldr     r1, [fp, #-0x2c]
    add     r2, r0, r1              @ d0 + d3
    sub     r0, fp, #0x30
    ldmda   r0, {r0, r1}            @ d1, d2
    add     r0, r0, r1
    add     r0, r2, r0
    mov     r0, r0, asr #7
    adds    r0, r0, #32
    movmi   r0, #0
    cmp     r0, #255
    movge   r0, #255                @ bucket
    ldr_lit r1, 0x08017e1c          @ address of ordering_table
    add     r1, r1, r0, lsl #2
    ldr     r2, [r1]                @ head
    cmp     r2, #0
    bne     .Lpush_whole
    @ Empty bucket: next = 0 (r2, the empty head; only EQ holds here, so the
    @ conditional move leaves it as it is).
    ldr_lit r4, 0x08017e0c
    ldr     r3, [r4]
    movgt   r2, #0
    str     r2, [r3, #0x1c]
    add     r2, r3, #32
    str     r2, [r4]                @ quad_cursor + 32
    str     r3, [r1]                @ head = the quad
    b       .Lquad_next
    at      0x08017e0c
    .word   0x02004808              @ address of quad_cursor
    .word   0x0200480c              @ address of extent_count
    .word   0x02004900              @ address of extent_table
    .word   0x0200490c              @ base of the extent records' fourth values
    .word   0x02004a00              @ address of ordering_table
.Lpush_whole:
    @ A list there: next = head; the next quad stays Q + 56.
    ldr     r3, [r10]
    str     r2, [r3, #0x1c]
    add     r2, r3, #32
    str     r2, [r10]
    str     r3, [r1]
    add     r2, r7, #0x38
    str     r2, [fp, #-0x7c]
    at      0x08017e3c
.Lquad_next:
    @ Next quad while its kind is not 0; next row until the stop row; return.
    ldr     r7, [fp, #-0x7c]
    ldrh    r3, [r7]
    cmp     r3, #0
    bne     .Lquad
.Lrow_next:
    ldr     r3, [fp, #-0x74]
    and     r2, r3, #31
    ldr     r3, [fp, #-0x3c]
    cmp     r2, r3
    bne     .Lrow
    ldmdb   fp, {r4-r11, sp, lr}
    at      0x08017e64
    bx      lr
    ends_at 0x08017e68
