@ BIOS services and the two memory routines that the compiler may call.
@
@ The runtime offers the services 0x02-0x08, 0x0B and 0x0C; a SWI costs one
@ instruction whatever it does, so the divisions and block fills here are far
@ cheaper than any loop.

    .text
    .thumb
    .align  1

@ Halt until an enabled interrupt is requested.
    .global bios_halt
    .thumb_func
bios_halt:
    swi     0x02
    bx      lr

@ r0 = r0 / r1, truncated toward zero (r1 and r3 are clobbered).
    .global bios_div
    .thumb_func
bios_div:
    swi     0x06
    bx      lr

@ r0 = integer square root of r0.
    .global bios_sqrt
    .thumb_func
bios_sqrt:
    swi     0x08
    bx      lr

@ Copies r2 words (rounded up to a multiple of 8) from r0 to r1.
    .global bios_fast_copy
    .thumb_func
bios_fast_copy:
    swi     0x0c
    bx      lr

@ Fills r2 words (rounded up to a multiple of 8) at r1 with the word at r0.
    .global bios_fast_fill
    .thumb_func
bios_fast_fill:
    mov     r3, #1
    lsl     r3, r3, #24
    orr     r2, r2, r3
    swi     0x0c
    bx      lr

@ memcpy(dst, src, n): byte by byte; only start-up code reaches it.
    .global memcpy
    .thumb_func
memcpy:
    mov     r12, r0
    cmp     r2, #0
    beq     2f
1:  ldrb    r3, [r1]
    strb    r3, [r0]
    add     r0, r0, #1
    add     r1, r1, #1
    sub     r2, r2, #1
    bne     1b
2:  mov     r0, r12
    bx      lr

@ memset(dst, value, n).
    .global memset
    .thumb_func
memset:
    mov     r12, r0
    cmp     r2, #0
    beq     2f
1:  strb    r1, [r0]
    add     r0, r0, #1
    sub     r2, r2, #1
    bne     1b
2:  mov     r0, r12
    bx      lr

@ One row of the plasma: 240 pixels as 60 words, each the byte-wise sum of a
@ column term, two diagonal terms and the row term. No byte ever carries into
@ its neighbour because every sum stays below 128.
@ r0 = destination row, r1 = column words, r2 = first diagonal words,
@ r3 = second diagonal words, [sp] = row term repeated in all four bytes.
    .section .iwram, "ax", %progbits
    .arm
    .align  2
    .global plasma_row
plasma_row:
    push    {r4-r11, lr}
    ldr     lr, [sp, #36]
    mov     r12, #15
1:  ldmia   r1!, {r4-r7}
    ldmia   r2!, {r8-r11}
    add     r4, r4, r8
    add     r5, r5, r9
    add     r6, r6, r10
    add     r7, r7, r11
    ldmia   r3!, {r8-r11}
    add     r4, r4, r8
    add     r5, r5, r9
    add     r6, r6, r10
    add     r7, r7, r11
    add     r4, r4, lr
    add     r5, r5, lr
    add     r6, r6, lr
    add     r7, r7, lr
    stmia   r0!, {r4-r7}
    subs    r12, r12, #1
    bne     1b
    pop     {r4-r11, lr}
    bx      lr
