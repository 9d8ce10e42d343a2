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
    mov     r0, r8                  @ the record
    str     r3, [r0, #0]
    adds    r2, r2, r3
    strh    r2, [r0, #4]

@ the check value of the new count: folded in (times a power of two, plus
@ it) and fed back, then kept in the second record
    adds    r0, r3, #0
    lsls    r0, r0, #3
    adds    r0, r0, r3
    adds    r1, r0, #0
    lsls    r0, r0, #1
    adds    r0, r0, r1
    adds    r1, r0, #0
    ldr_lit r6, 0x0800b394          @ the third record, fetched early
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
    ldr_lit r7, 0x0800b398          @ the step, fetched early
    adds    r0, r0, r1
    adds    r1, r0, #0
    mov     r2, r9                  @ the second record
    strh    r1, [r2, #32]

@ the third record's first word and halfword into the second record
    mov     r10, r6                 @ the third record
    ldr     r0, [r6, #0]
    str     r0, [r5, #0]
    mov     r3, r10                 @ the third record
    ldrh    r1, [r3, #4]
    mov     r2, r9                  @ the second record
    strh    r1, [r2, #4]

@ the record's word 2 moves by the step
    mov     r2, r8                  @ the record
    ldr     r0, [r2, #8]
    adds    r0, r0, r7
    str     r0, [r2, #8]

@ the second record's table of ten words from 36 on, each a constant of more
@ than eight bits (a byte shifted, plus a byte), its base fetched back from
@ its high register each time
    mov     r2, r9
    movs    r0, #11
    lsls    r0, r0, #1
    adds    r0, #200
    str     r0, [r2, #36]
    mov     r2, r9
    movs    r0, #48
    lsls    r0, r0, #2
    lsls    r0, r0, #1
    adds    r0, #7
    str     r0, [r2, #40]
    mov     r2, r9
    movs    r0, #85
    lsls    r0, r0, #3
    adds    r0, #33
    str     r0, [r2, #44]
    mov     r2, r9
    movs    r0, #122
    lsls    r0, r0, #1
    adds    r0, #64
    str     r0, [r2, #48]
@ (the flags: bit 0 set, done in the middle of the table)
    ldr_lit r7, 0x0800b39c          @ the flags
    ldrh    r0, [r7, #0]
    movs    r1, #1
    orrs    r0, r1
    strh    r0, [r7, #0]
    mov     r2, r9
    movs    r0, #159
    lsls    r0, r0, #2
    lsls    r0, r0, #2
    adds    r0, #15
    str     r0, [r2, #52]
    mov     r2, r9
    movs    r0, #196
    lsls    r0, r0, #3
    adds    r0, #255
    adds    r0, #45                 @ 300 more
    str     r0, [r2, #56]
    mov     r2, r9
    movs    r0, #233
    lsls    r0, r0, #1
    adds    r0, #1
    str     r0, [r2, #60]
    mov     r2, r9
    movs    r0, #14
    lsls    r0, r0, #2
    lsls    r0, r0, #1
    adds    r0, #128
    str     r0, [r2, #64]
    mov     r2, r9
    movs    r0, #51
    lsls    r0, r0, #3
    adds    r0, #90
    str     r0, [r2, #68]
    mov     r2, r9
    movs    r0, #88
    lsls    r0, r0, #1
    lsls    r0, r0, #3
    adds    r0, #99
    str     r0, [r2, #72]

@ two signed halfwords of the record, masked, into the third record; two
@ constants masked by them; and its last halfword, 300
    movs    r1, #12
    mov     r3, r8                  @ the record
    ldrsh   r6, [r3, r1]
    movs    r3, #0x7f
    ands    r6, r3
    mov     r2, r10
    strh    r6, [r2, #8]
    movs    r1, #14
    mov     r3, r8                  @ the record
    ldrsh   r7, [r3, r1]
    movs    r3, #0xf0
    ands    r7, r3
    mov     r2, r10
    strh    r7, [r2, #10]
    movs    r0, #0x5a
    ands    r0, r6
    mov     r2, r10
    strh    r0, [r2, #12]
    movs    r0, #0xa5
    ands    r0, r7
    mov     r2, r10
    strh    r0, [r2, #14]
    mov     r2, r10
    movs    r0, #150
    adds    r0, #150
    strh    r0, [r2, #16]

@ then the guest switch with index 4
    at      0x0800b372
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
