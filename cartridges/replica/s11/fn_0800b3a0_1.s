@ First calls the handler whose address fn_08005f0c_1 finds in guest memory.
@ Then a mode byte (0 to 5) picks the scale and the offset of a pass over a
@ table of 8-byte entries at 0x02017400: from 0 in steps of 8 while below the
@ bound (a word read each time, its top ten bits as a signed value, so at
@ most 128 passes). An
@ entry whose first halfword is above 255 (unsigned), or whose second
@ halfword (signed) is not from 1 to 99, is left alone; otherwise its second
@ word is scaled and offset, or, when the first halfword is 0, set to the
@ mark folded into a check value of the entries seen so far (r6).

    .include "replica.inc"
    routine fn_0800b3a0_1
    .balign 4                       @ the section is word aligned (literal loads)

@ save r4-r7 and r8-r10; the handler first
    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    bl      0x08005f0c

@ the run count: the first run marks the table as seen
    ldr_lit r0, 0x0800b484          @ the run count
    ldr     r1, [r0, #0]
    adds    r2, r1, #1
    str     r2, [r0, #0]
    movs    r5, #1                  @ scale
    cmp     r1, #0
    at      0x0800b3ba
    bne     .Lseen
    ldr_lit r2, 0x0800b488          @ the seen mark
    str     r2, [r0, #4]
    at      0x0800b3c0
.Lseen:

@ the mode byte picks the scale (r5) and the offset (r6)
    ldr_lit r3, 0x0800b48c          @ the mode byte
    ldrb    r3, [r3, #0]
    movs    r6, #0                  @ offset
    cmp     r3, #0
    at      0x0800b3c8
    bne     .Lmode1

@ mode 0
    movs    r5, #2
    movs    r6, #1
    lsls    r6, r6, #1
    mov     r12, r2
    at      0x0800b3d2
.Lmode1:
    cmp     r3, #1
    at      0x0800b3d4
    bne     .Lmode2

@ mode 1
    movs    r5, #3
    movs    r6, #11
    lsls    r6, r6, #1
    mov     r12, r2
    at      0x0800b3de
.Lmode2:
    cmp     r3, #2
    at      0x0800b3e0
    bne     .Lmode3

@ mode 2: the offset formed in r2 goes to r6 through r12
    movs    r5, #4
    movs    r2, #21
    lsls    r2, r2, #1
    mov     r12, r2
    mov     r6, r12
    at      0x0800b3ec
.Lmode3:
    cmp     r3, #3
    at      0x0800b3ee
    bne     .Lmode4

@ mode 3: scale 2 plus 1; the first shared offset
    movs    r5, #2
    adds    r5, #1
    ldr_lit r0, 0x0800b490          @ the shared offsets
    ldrh    r6, [r0, #0]            @ the first
    at      0x0800b3f8
.Lmode4:
    cmp     r3, #4
    at      0x0800b3fa
    bne     .Lmode5

@ mode 4
    ldr_lit r0, 0x0800b490          @ the shared offsets
    ldrh    r6, [r0, #2]
    movs    r5, #5
    at      0x0800b402
.Lmode5:
    cmp     r3, #5
    at      0x0800b404
    bne     .Lmode6

@ mode 5: scale 16 less 9; the offset from the top half of a large word
    movs    r5, #16
    subs    r5, #9                  @ 7
    ldr_lit r6, 0x0800b494          @ a large offset
    asrs    r6, r6, #16
    at      0x0800b40e
.Lmode6:

@ the pass: r4 the entry's offset, r7 the bound's address; the table in r8, the
@ scale in r9, the offset in r10, the mark in r3
    movs    r4, #0
    ldr_lit r7, 0x0800b498          @ the bound word
    ldr     r0, [r7, #0]
    asrs    r0, r0, #22             @ the bound
    cmp     r4, r0
    at      0x0800b418
    bge     .Ldone                  @ no entries
    ldr_lit r1, 0x0800b49c          @ the table
    mov     r8, r1                  @ the table
    mov     r9, r5                  @ the scale
    mov     r10, r6                 @ the offset

@ the pass's check value (r6) starts at 677 plus the scale's low three bits;
@ the first entry's step copy (r1) is the offset's low four bits with bits 4
@ and 5 set, plus one
    movs    r1, #15
    ands    r1, r6
    movs    r2, #0x30
    orrs    r1, r2
    adds    r1, #1
    movs    r6, #7
    ands    r6, r5
    adds    r6, #255
    ldr_lit r3, 0x0800b4a0          @ the mark
    adds    r6, #255
    adds    r6, #167
    at      0x0800b438
.Lentry:

@ one entry (r2): first halfword at most 255, second from 1 to 99
    mov     r2, r8
    adds    r2, r2, r4
    ldrh    r0, [r2, #0]            @ first halfword
    movs    r5, #2
    ldrsh   r5, [r2, r5]            @ second halfword
    adds    r6, r6, r1              @ the check value (r6) plus the step's copy of it
    adds    r1, r0, #0
    lsls    r6, r6, #1
    adds    r6, r6, r1              @ twice, plus the first halfword
    adds    r1, r5, #0
    lsls    r6, r6, #2
    adds    r6, r6, r1              @ four times, plus the second
    adds    r1, r6, #0
    lsls    r6, r6, #3
    adds    r6, r6, r1              @ nine times
    lsls    r6, r6, #1
    movs    r1, #0xff
    cmp     r0, r1
    at      0x0800b45c
    bhi     .Lstep
    cmp     r5, #0
    ble     .Lstep
    cmp     r5, #99
    bgt     .Lstep
    adds    r1, r6, #0
    adds    r6, r6, r1              @ an entry in range doubles it
    cmp     r0, #0
    at      0x0800b46c
    beq     .Lmark

@ scaled and offset
    ldr     r0, [r2, #4]
    mov     r1, r9
    muls    r0, r1
    add     r0, r10
    str     r0, [r2, #4]
    adds    r1, r0, #0
    lsls    r6, r6, #2
    adds    r6, r6, r1              @ four times, plus the scaled word
    lsls    r6, r6, #1
    b       .Lstep
    .hword  0x0000                  @ alignment
    at      0x0800b484
    .word   0x02015900              @ the run count
    .word   0x00005eed              @ the seen mark
    .word   0x02015908              @ the mode byte
    .word   0x02015910              @ the shared offsets
    .word   0x005a0000              @ a large offset (90 in its top half)
    .word   0x02015914              @ the bound word
    .word   0x02017400              @ the table
    .word   0xffff0000              @ the mark
    at      0x0800b4a4
.Lmark:

@ a zero first halfword: the mark, folded into the pass's check value
    adds    r1, r3, #0
    adds    r6, r6, r1              @ the check value plus the mark
    adds    r1, r6, #0
    lsls    r6, r6, #1
    adds    r6, r6, r1
    adds    r1, r6, #0
    lsls    r6, r6, #2
    adds    r6, r6, r1
    adds    r1, r6, #0
    lsls    r6, r6, #3
    adds    r6, r6, r1
    str     r6, [r2, #4]            @ the mark, stamped with the check value
    at      0x0800b4bc
.Lstep:

@ the next entry while below the bound, read again
    adds    r4, #8
    ldr     r0, [r7, #0]
    asrs    r0, r0, #22
    adds    r1, r6, #0              @ the check value, for the next entry
    cmp     r4, r0
    at      0x0800b4c6
    blt     .Lentry

@ restore r8-r10 and r4-r7 and return
    at      0x0800b4c8
.Ldone:
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .hword  0x0000                  @ alignment
    ends_at 0x0800b4d8
