@ Copy routine: sets a flag word, clears two halfwords for each of four
@ words that is zero, copies words between fixed areas for i = 0 and 1, and
@ ends with three copies and two constant stores. All addresses are its
@ literal words (areas of this set's scratch).

    .include "replica.inc"
    .section .replica.fn_08006070_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08006070_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    ldr_lit r1, 0x08006144
    movs    r0, #1
    str     r0, [r1, #0]
    ldr_lit r2, 0x08006148          @ the four tested words
    ldr     r0, [r2, #0]
    cmp     r0, #0
    bne     1f
    ldr_lit r1, 0x0800614c
    movs    r0, #0
    strh    r0, [r1, #0]
    strh    r0, [r1, #2]
1:  ldr     r0, [r2, #12]
    cmp     r0, #0
    bne     2f
    ldr_lit r1, 0x08006150
    movs    r0, #0
    strh    r0, [r1, #0]
    strh    r0, [r1, #4]
2:  ldr     r0, [r2, #24]
    cmp     r0, #0
    bne     3f
    ldr_lit r1, 0x08006154
    movs    r0, #0
    strh    r0, [r1, #0]
    strh    r0, [r1, #2]
3:  ldr     r0, [r2, #36]
    cmp     r0, #0
    bne     4f
    ldr_lit r1, 0x08006158
    movs    r0, #0
    strh    r0, [r1, #0]
    strh    r0, [r1, #4]
    at      0x080060ba
4:  movs    r4, #0                  @ i
    ldr_lit r0, 0x0800615c
    mov     r10, r0
    ldr_lit r0, 0x08006160
    mov     r9, r0
    ldr_lit r0, 0x08006164
    mov     r12, r0
    ldr_lit r6, 0x08006168
    ldr_lit r7, 0x0800616c
    mov     r8, r7
    ldr_lit r5, 0x08006170          @ destination pointer
    at      0x080060d0
5:  lsls    r3, r4, #2              @ o
    ldr_lit r0, 0x08006174
    adds    r0, r0, r3
    ldr     r0, [r0, #0]
    stmia   r5!, {r0}               @ 1
    ldr_lit r1, 0x08006178
    adds    r1, r1, r3
    ldr_lit r0, 0x0800617c
    adds    r0, r0, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 2
    ldr_lit r1, 0x08006180
    adds    r1, r1, r3
    ldr_lit r2, 0x08006184
    adds    r2, r2, r3
    ldr     r0, [r2, #0]
    str     r0, [r1, #0]            @ 3
    ldr_lit r1, 0x08006188
    adds    r1, r1, r3
    mov     r0, r10
    adds    r0, r0, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 4
    mov     r1, r9
    adds    r1, r1, r3
    mov     r0, r12
    adds    r0, r0, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 5
    ldr_lit r1, 0x0800618c
    adds    r1, r1, r3
    adds    r0, r6, r3
    ldr     r0, [r0, #0]
    str     r0, [r1, #0]            @ 6
    movs    r1, #0
    str     r1, [r2, #0]            @ 7: the source of copy 3 := 0
    adds    r4, #1
    cmp     r4, #1
    ble     5b
    at      0x0800611e
    ldr_lit r0, 0x08006190
    ldr     r0, [r0, #0]
    ldr_lit r2, 0x08006194
    str     r0, [r2, #0]
    mov     r0, r8
    ldr     r0, [r0, #0]
    ldr_lit r2, 0x08006198
    str     r0, [r2, #0]
    movs    r2, #7
    ldr_lit r0, 0x08006190
    str     r2, [r0, #0]
    str     r1, [r7, #0]
    at      0x08006136
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x02010f00
    .word   0x02010f04
    .word   0x02010f34
    .word   0x02010f38
    .word   0x02010f40
    .word   0x02010f44
    .word   0x02010f50
    .word   0x02010f58
    .word   0x02010f60
    .word   0x02010f68
    .word   0x02010f70
    .word   0x02010f78
    .word   0x02010f80
    .word   0x02010f88
    .word   0x02010f90
    .word   0x02010f98
    .word   0x02010fa0
    .word   0x02010fa8
    .word   0x02010fb0
    .word   0x02010fb8
    .word   0x02010fbc
    .word   0x02010fc0

    ends_at 0x0800619c
