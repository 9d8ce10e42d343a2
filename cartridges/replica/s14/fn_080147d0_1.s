@ Clears the save area with the BIOS (CpuSet through 0x08018a58: source the
@ zero stack word, destination and count-and-mode from the pool), then two
@ passes that each write a four-word header with STMIA into the header area;
@ two values made from r0-r2 end up in the save area's words at +40 and +44.
@ Out: r4-r9 kept.

    .include "replica.inc"
    routine fn_080147d0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r9
    mov     r6, r8
    push    {r6, r7}
    sub     sp, #4

    @ Two header values from the arguments: r6 is r2 (r0 when r2 is 197),
    @ times 16 when r0 is 71, less 5; r7 is r1 (r0 when r2 is 145) plus 11.
    @ They go into the save area's last two header words at the end.
    adds    r6, r0, #0
    adds    r7, r1, #0
    cmp     r2, #197
    beq     1f
    adds    r6, r2, #0
1:
    cmp     r0, #71
    bne     1f
    lsls    r6, r6, #4
1:
    cmp     r2, #145
    bne     1f
    adds    r7, r0, #0
1:
    adds    r3, r7, #0
    adds    r3, #2
    subs    r6, #4
    adds    r3, #6
    subs    r6, #1
    adds    r3, #3
    adds    r7, r3, #0
    adds    r0, r6, #0
    cmp     r2, #189
    movs    r3, #5
    movs    r0, #0
    str     r0, [sp, #0]            @ the fill word
    ldr_lit r4, 0x080148a8          @ the save area
    ldr_lit r2, 0x080148ac          @ fill, 32-bit units
    mov     r0, sp
    adds    r1, r4, #0
    at      0x08014810
    bl      0x08018a58              @ CpuSet
    at      0x08014814
    mov     r8, r4
    ldr_lit r5, 0x08014894          @ the header area
    movs    r3, #0                  @ pass
pass:
    movs    r0, #1
    adds    r1, r3, #0
    ldr_lit r2, 0x08014898          @ a header word
    stmia   r5!, {r0, r1}
    mov     r0, r8
    stmia   r5!, {r0, r2}
    adds    r3, #1
    cmp     r3, #1
    ble     pass

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x0801489c
    ldr_lit r1, 0x080148a0
    ldr_lit r2, 0x080148a4
    ldr_lit r3, 0x08014894
    ldr_lit r0, 0x08014898
    movs    r2, #2
    ldrsh   r1, [r4, r2]
    movs    r3, #4
    ldrsh   r2, [r4, r3]
    cmp     r3, #130
    beq     1f
    str     r0, [r4, #32]
1:
    str     r1, [r4, #36]
    strh    r2, [r4, #40]
    str     r3, [r4, #44]
    strh    r0, [r4, #32]
    str     r1, [r4, #36]
    strh    r2, [r4, #40]
    str     r3, [r4, #44]
    strh    r0, [r4, #32]
    str     r1, [r4, #36]
    strh    r2, [r4, #40]
    str     r3, [r4, #44]
    strh    r0, [r4, #32]
    str     r1, [r4, #36]
    strh    r2, [r4, #40]
    str     r3, [r4, #44]
    strh    r0, [r4, #32]
    str     r1, [r4, #36]
    strh    r2, [r4, #40]
    str     r3, [r4, #44]
    strh    r0, [r4, #32]
    str     r1, [r4, #36]
    str     r2, [r4, #40]
    str     r3, [r4, #44]
    str     r0, [r4, #32]
    str     r1, [r4, #36]
    str     r2, [r4, #40]
    str     r3, [r4, #44]
    str     r0, [r4, #32]
    str     r1, [r4, #36]
    str     r6, [r4, #40]            @ header value 1
    str     r7, [r4, #44]            @ header value 2
    str     r0, [r4, #32]
    add     sp, #4
    pop     {r3, r4}
    mov     r8, r3
    mov     r9, r4
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014890
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014894
    .word   0x02021900              @ header area
    .word   0x48445200              @ a header word
    .word   0x0202191c              @ (note)
    .word   0x02021918              @ (note)
    .word   0x0202191c              @ (note)
    .word   0x020218c0              @ save area
    .word   0x05000008              @ fill, 32-bit units: 8 words

    ends_at 0x080148b0
