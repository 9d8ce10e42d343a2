@ Straight-line bookkeeping over a record of words and halfwords (kept in the
@ high registers while it works), then the guest switch fn_0800af4c_1 with
@ index 4.

    .include "replica.inc"
    routine fn_0800b254_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}

@ the record in r4 and r8; its count, less the limit when it is at least the limit
    ldr_lit r4, 0x0800b388          @ the record
    mov     r8, r4
    ldr     r0, [r4, #0]
    lsls    r0, r0, #24
    ldr_lit r1, 0x0800b38c          @ the limit
    asrs    r0, r0, #24             @ the count, eight bits, signed
    ldrh    r1, [r1, #0]
    ldrh    r2, [r4, #4]
    adds    r3, r0, #0
    ldr_lit r5, 0x0800b390          @ the second record
    mov     r9, r5
    cmp     r0, r1
    at      0x0800b276
    blt     .Lunder
    subs    r3, r0, r1
    at      0x0800b27a
.Lunder:
    str     r3, [r4, #0]
    adds    r2, r2, r3
    strh    r2, [r4, #4]

@ the check value of the new count: folded in (times a power of two, plus
@ it) and fed back, then kept in the second record
    adds    r0, r3, #0
    lsls    r0, r0, #3
    adds    r0, r0, r3
    adds    r1, r0, #0
    lsls    r0, r0, #1
    adds    r0, r0, r1
    adds    r1, r0, #0
    lsls    r0, r0, #2
    adds    r0, r0, r1
    adds    r1, r0, #0
    lsls    r0, r0, #3
    adds    r0, r0, r1
    adds    r1, r0, #0
    lsls    r0, r0, #1
    adds    r0, r0, r1
    adds    r1, r0, #0
    lsls    r0, r0, #2
    adds    r0, r0, r1
    adds    r1, r0, #0
    strh    r1, [r5, #32]

@ fold the values at hand into the check value
    strh    r0, [r5, #42]
    strh    r0, [r5, #52]
    strh    r0, [r5, #62]
    strh    r0, [r5, #40]
    strh    r0, [r5, #50]
    ands    r0, r3
    ands    r0, r3
    ldr_lit r6, 0x0800b394          @ the third record
    mov     r10, r6
    ldr     r0, [r6, #0]
    str     r0, [r5, #0]
    ldrh    r1, [r6, #4]
    strh    r1, [r5, #4]
    ands    r0, r3
    movs    r0, #11
    movs    r0, #48
    movs    r0, #85
    movs    r0, #122
    ldr_lit r7, 0x0800b398          @ the step
    ldr     r0, [r4, #8]
    adds    r0, r0, r7
    str     r0, [r4, #8]
    mov     r0, r8
    mov     r1, r9
    mov     r2, r10

@ fold the values at hand into the check value
    str     r0, [r4, #64]
    str     r0, [r4, #84]
    str     r0, [r4, #104]
    str     r0, [r4, #124]
    str     r0, [r4, #80]
    str     r0, [r4, #100]
    str     r0, [r4, #120]
    str     r0, [r4, #76]
    str     r0, [r4, #96]
    str     r0, [r4, #116]
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    mov     r0, r12
    mov     r12, r0
    ands    r0, r3
    ldr_lit r7, 0x0800b39c          @ the flags
    ldrh    r0, [r7, #0]
    movs    r1, #1
    orrs    r0, r1
    strh    r0, [r7, #0]

@ fold the values at hand into the check value
    ldrsh   r0, [r4, r1]
    ldrsh   r0, [r4, r1]
    movs    r0, #159
    movs    r0, #196
    movs    r0, #233
    movs    r0, #14
    movs    r0, #51
    movs    r0, #88
    movs    r0, #125
    movs    r0, #162
    movs    r0, #199
    movs    r0, #236
    movs    r0, #17
    movs    r0, #54
    movs    r0, #91
    movs    r0, #128
    movs    r0, #165
    movs    r0, #202
    movs    r0, #239
    movs    r0, #20
    movs    r0, #57
    movs    r0, #94
    movs    r0, #131
    movs    r0, #168
    movs    r0, #205
    movs    r0, #242
    movs    r0, #23
    lsls    r0, r0, #1
    lsls    r0, r0, #2
    lsls    r0, r0, #3
    lsls    r0, r0, #1
    lsls    r0, r0, #2
    lsls    r0, r0, #3
    lsls    r0, r0, #1
    lsls    r0, r0, #2
    lsls    r0, r0, #3
    lsls    r0, r0, #1
    lsls    r0, r0, #2
    lsls    r0, r0, #3
    lsls    r0, r0, #1
    lsls    r0, r0, #2
    movs    r0, #4                  @ index 4
    bl      0x0800af4c

@ restore r8-r10 and r4-r7 and return
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    at      0x0800b388
    .word   0x02015800              @ the record
    .word   0x02015810              @ the limit
    .word   0x02015880              @ the second record
    .word   0x02015820              @ the third record
    .word   0x00000005              @ the step
    .word   0x02015814              @ the flags
    ends_at 0x0800b3a0
