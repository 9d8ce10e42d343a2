@ Three passes (r0 = 0, 1, 2) of a 16-pass column loop (r8 = 0, 2, ..., 30)
@ over this routine's window (r9 the window, r10 a second base). Each pass
@ picks one pool word (three compare/NE pairs) and keeps it in the first stack
@ word, the next pass number in the second. Inside the column loop: three
@ skips (GE, LE, LE) and a two-way split whose first arm jumps over the pool.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08013e74_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    ldr_lit r0, 0x08013f60          @ the window
    mov     r9, r0
    ldr_lit r0, 0x08013f64          @ the second base
    mov     r10, r0

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x08013f6c
    cmp     r2, #153
    adds    r3, r0, r1
    movs    r0, #27
    adds    r1, #7
    movs    r0, #0                  @ pass 0
pass:
    at      0x08013e94
    cmp     r0, #0
    bne     1f
    ldr_lit r1, 0x08013f68          @ the value of pass 0
1:
    cmp     r0, #1
    bne     1f
    ldr_lit r1, 0x08013f6c          @ the value of pass 1
1:
    cmp     r0, #2
    bne     1f
    ldr_lit r1, 0x08013f70          @ the value of pass 2
1:
    str     r1, [sp, #0]            @ the pass value
    adds    r1, r0, #1
    str     r1, [sp, #4]            @ the next pass
    movs    r1, #0
    mov     r8, r1                  @ column 0

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r2, #153
    adds    r3, r0, r1
    asrs    r0, r1, #17
column:
    at      0x08013eb6
    ldr     r3, [sp, #0]            @ the pass value
    mov     r4, r9
    add     r4, r8
    add     r4, r8                  @ twice the column: a word-aligned place in the window

    @ Work on free registers and the frame that leaves the results alone.
    mov     r5, sp
    str     r0, [r4, #0]
    strh    r1, [r4, #4]
    orrs    r2, r5
    movs    r5, #2
    lsrs    r0, r1, #6
    strh    r1, [r4, #4]
    cmp     r2, #49
    asrs    r5, r0, #21
    ldrh    r0, [r4, #0]
    cmp     r3, #1
    bge     1f
    adds    r1, r1, #1
1:

    @ Work on free registers and the frame that leaves the results alone.
    mov     r0, r11
    ldr     r1, [r4, #4]
    ldrh    r2, [r4, #8]
    orrs    r5, r0
    movs    r0, #175
    subs    r1, r2, r5
    strb    r2, [r4, #8]
    strh    r5, [r4, #12]
    movs    r0, #123
    lsls    r1, r2, #31
    strb    r2, [r4, #8]
    strh    r5, [r4, #12]
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]
    strb    r2, [r4, #8]
    cmp     r2, #7
    ble     1f
    lsls    r2, r2, #1
    adds    r2, r2, #3
1:

    @ Work on free registers and the frame that leaves the results alone.
    mov     r1, r8
    strb    r2, [r4, #8]
    strh    r5, [r4, #12]
    ands    r0, r1
    adds    r1, #4
    adds    r2, r5, r0
    ldrb    r5, [r4, #12]
    ldrh    r0, [r4, #0]
    adds    r1, #1
    adds    r2, r5, #2
    ldrb    r5, [r4, #12]
    ldrh    r0, [r4, #0]
    ldr     r1, [r4, #4]
    strb    r2, [r4, #8]
    ldrb    r5, [r4, #12]
    cmp     r0, #3
    ble     1f
    movs    r0, #2
1:

    @ Work on free registers and the frame that leaves the results alone.
    mov     r2, sp
    ldrb    r5, [r4, #12]
    ldrh    r0, [r4, #0]
    ands    r5, r2
    cmp     r2, #49
    asrs    r5, r0, #21
    str     r0, [r4, #0]
    strh    r1, [r4, #4]
    cmp     r2, #197
    lsrs    r5, r0, #10
    str     r0, [r4, #0]
    strh    r1, [r4, #4]
    strb    r2, [r4, #8]
    ldrb    r5, [r4, #12]
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]
    strb    r2, [r4, #8]
    ldrb    r5, [r4, #12]
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]
    strb    r2, [r4, #8]
    ldrb    r5, [r4, #12]
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]
    strb    r2, [r4, #8]
    cmp     r3, #0
    at      0x08013f56
    bne     second_arm

    @ Work on free registers and the frame that leaves the results alone.
    adds    r5, r0, #2
    lsrs    r0, r1, #6
    at      0x08013f5c
    b       joined
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08013f60
    .word   0x02022010              @ the window
    .word   0x02022060              @ the second base
    .word   0x00000010              @ value of pass 0
    .word   0x00000000              @ value of pass 1 (read twice)
    .word   0x00000030              @ value of pass 2
second_arm:

    @ Work on free registers and the frame that leaves the results alone.
    movs    r0, #175
    subs    r1, r2, r5
    adds    r2, r5, r0
joined:
    at      0x08013f7a

    @ Work on free registers and the frame that leaves the results alone.
    add     r1, r9
    ldrh    r2, [r4, #8]
    subs    r5, #6
    subs    r0, r1, #7
    adds    r1, #1
    adds    r2, r5, #2
    subs    r5, #3
    mov     r0, r8
    adds    r0, #2
    mov     r8, r0
    cmp     r0, #31
    at      0x08013f90
    ble     column
    ldr     r0, [sp, #4]            @ the next pass
    cmp     r0, #2
    at      0x08013f96
    bgt     out
    b       pass
out:
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08013fa8
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08013fac
