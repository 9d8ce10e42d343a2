@ Palette fade: unless the run word is 0, picks mode 0, 1 or 2 from a mode
@ byte of the mode-table entry that record r0 selects (the byte offset by
@ the record's class value), then writes the 40 halfwords of the
@ destination array (384 bytes above the source array): copied (mode 0),
@ each 5-bit field lowered by 4 with a floor of 0 (mode 1), or the low and
@ middle fields raised by 2 with a ceiling of 31 (mode 2). Modes 0 and 1
@ may then call 0x0801604c with r0 = 31 or 32 and r1 = 0.

    .include "replica.inc"
    .section .replica.fn_0800841c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_0800841c_1

    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}
    mov     r8, r0                  @ record number
    ldr_lit r0, 0x080085cc          @ run word
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     1f
    b       9f
1:  movs    r7, #0                  @ mode
    ldr_lit r0, 0x080085d0          @ record array
    movs    r1, #100
    mov     r2, r8
    muls    r1, r2
    adds    r1, r1, r0              @ the record
    movs    r2, #0x42
    ldrsh   r3, [r1, r2]            @ h, the class value
    adds    r4, r0, #0
    adds    r6, r3, #0              @ h, kept: blocks 2 and 3 take r3
    movs    r2, #0x38
    ldrsh   r0, [r1, r2]            @ mode-table index
    cmp     r3, #31
    bgt     2f
    adds    r2, r0, #0              @ h <= 31: byte 14; the index, kept
    movs    r7, #0                  @ mode 0 unless byte 14 matches
    ldr_lit r0, 0x080085d4
    ldr     r0, [r0, #0]            @ mode-table pointer word
    lsls    r1, r2, #3
    subs    r1, r1, r2
    lsls    r1, r1, #2              @ 28 times the index
    adds    r0, r0, r1
    ldrb    r0, [r0, #14]
    cmp     r0, #2
    bne     1f
    movs    r7, #1
1:  cmp     r0, #6
    bne     2f
    movs    r7, #2
    at      0x08008468
2:  adds    r0, r3, #0              @ 32 <= h <= 63?
    subs    r0, #32
    cmp     r0, #31
    bhi     3f
    movs    r0, #100                @ byte 15
    mov     r3, r8
    muls    r0, r3
    adds    r0, r0, r4              @ the record again
    movs    r1, #0x38
    ldrsh   r0, [r0, r1]            @ the index again
    adds    r1, r0, #0              @ kept
    ldr_lit r0, 0x080085d4
    ldr     r0, [r0, #0]            @ the pointer word again
    lsls    r2, r1, #3
    subs    r2, r2, r1
    lsls    r2, r2, #2
    adds    r0, r0, r2
    ldrb    r0, [r0, #15]
    cmp     r0, #2
    bne     1f
    movs    r7, #1
1:  cmp     r0, #4
    bne     3f
    movs    r7, #1
    at      0x08008498
3:  cmp     r6, #63                 @ h > 63?
    ble     4f
    movs    r0, #100                @ byte 16
    mov     r3, r8
    muls    r0, r3
    adds    r0, r0, r4
    movs    r1, #0x38
    ldrsh   r0, [r0, r1]
    adds    r1, r0, #0
    ldr_lit r0, 0x080085d4
    ldr     r0, [r0, #0]
    lsls    r2, r1, #3
    subs    r2, r2, r1
    lsls    r2, r2, #2
    adds    r0, r0, r2
    ldrb    r0, [r0, #16]
    cmp     r0, #2
    bne     1f
    movs    r7, #1
1:  cmp     r0, #6
    bne     4f
    movs    r7, #2
    at      0x080084c4
4:  cmp     r7, #0                  @ mode 0: copy
    bne     5f
    ldr_lit r4, 0x080085d8          @ tested halfword
    mov     r12, r4
    ldr_lit r1, 0x080085dc          @ source array
    movs    r0, #0xc0
    lsls    r0, r0, #1
    adds    r2, r1, r0              @ destination array
    movs    r3, #39
1:  ldrh    r0, [r1, #0]
    strh    r0, [r2, #0]
    adds    r1, #2
    adds    r2, #2
    subs    r3, #1
    cmp     r3, #0
    bge     1b
    mov     r0, r12
    ldrh    r0, [r0, #0]
    cmp     r0, #32
    bne     5f
    movs    r0, #31
    movs    r1, #0
    bl      0x0801604c
    at      0x080084f4
5:  cmp     r7, #1                  @ mode 1: fields lowered by 4
    bne     7f
    ldr_lit r2, 0x080085d8
    mov     r12, r2
    ldr_lit r0, 0x080085dc
    adds    r4, r0, #0
    movs    r1, #0xc0
    lsls    r1, r1, #1
    adds    r5, r4, r1
    movs    r6, #31
    movs    r3, #39
    at      0x0800850a
1:  ldrh    r0, [r4, #0]
    adds    r1, r0, #0
    ands    r1, r6                  @ low
    asrs    r2, r0, #5
    ands    r2, r6                  @ middle
    asrs    r0, r0, #10
    ands    r0, r6                  @ high
    subs    r1, #4
    cmp     r1, #0
    bge     2f
    movs    r1, #0
2:  subs    r2, #4
    cmp     r2, #0
    bge     3f
    movs    r2, #0
3:  subs    r0, #4
    cmp     r0, #0
    bge     4f
    movs    r0, #0
4:  lsls    r2, r2, #5
    adds    r1, r1, r2
    lsls    r0, r0, #10
    adds    r1, r1, r0
    strh    r1, [r5, #0]
    adds    r5, #2
    adds    r4, #2
    subs    r3, #1
    cmp     r3, #0
    bge     1b
    mov     r0, r12
    ldrh    r0, [r0, #0]
    cmp     r0, #31
    bne     7f
    ldr_lit r1, 0x080085d0
    movs    r0, #100
    mov     r2, r8
    muls    r0, r2
    adds    r0, r0, r1
    movs    r1, #0x38
    ldrsh   r1, [r0, r1]
    lsls    r2, r1, #3
    ldr_lit r0, 0x080085d4
    ldr     r0, [r0, #0]
    subs    r2, r2, r1
    lsls    r2, r2, #2
    adds    r0, r0, r2
    ldrb    r0, [r0, #22]           @ flag byte
    adds    r1, r0, #0
    cmp     r0, #0
    beq     7f
    movs    r0, #32
    movs    r1, #0
    bl      0x0801604c
    at      0x08008576
7:  cmp     r7, #2                  @ mode 2: low and middle raised by 2
    bne     9f
    ldr_lit r0, 0x080085dc
    adds    r4, r0, #0
    movs    r1, #0xc0
    lsls    r1, r1, #1
    adds    r5, r4, r1
    movs    r6, #31
    movs    r3, #39
    at      0x08008588
1:  ldrh    r0, [r4, #0]
    adds    r1, r0, #0
    ands    r1, r6
    asrs    r2, r0, #5
    ands    r2, r6
    asrs    r0, r0, #10
    ands    r0, r6
    adds    r1, #2
    cmp     r1, #31
    ble     2f
    movs    r1, #31
2:  adds    r2, #2
    cmp     r2, #31
    ble     3f
    movs    r2, #31
3:  cmp     r0, #31
    ble     4f
    movs    r0, #31
4:  lsls    r2, r2, #5
    adds    r1, r1, r2
    lsls    r0, r0, #10
    adds    r1, r1, r0
    strh    r1, [r5, #0]
    adds    r5, #2
    adds    r4, #2
    subs    r3, #1
    cmp     r3, #0
    bge     1b
    at      0x080085c0
9:  pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02013a00              @ run word
    .word   0x02013a10              @ records of 100 bytes
    .word   0x02013a04              @ mode-table pointer word
    .word   0x02013a08              @ tested halfword
    .word   0x02013b40              @ source array (destination 384 above)

    ends_at 0x080085e0
