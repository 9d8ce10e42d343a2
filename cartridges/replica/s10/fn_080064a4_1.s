@ Sound and record sequencer: a divider that steps a level down and, at
@ level 0, refills the record block through 0x08005f8c; a buffer block that
@ calls through a pointer word and scales or clears 176 bytes; two calls
@ through a second pointer word; four halfword scripts; and, past a gate, a
@ loop over eight 72-byte records that counts each record's countdown,
@ steps its scripts and, when the countdown has run out, fetches commands
@ and the next item of its byte stream. Long branches inside the routine
@ reach the loop head, the restart points and the epilogue.
@
@ Every address it writes is one of its literal words plus a record offset,
@ or its own frame; the pointers it reads from memory are only read through.

    .include "replica.inc"
    .section .replica.fn_080064a4_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_080064a4_1

    push    {r4-r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5-r7}
    sub     sp, #0x6c
    movs    r7, #0
    ldr_lit r5, 0x08006574          @ enable word
    ldr     r0, [r5, #0]
    cmp     r0, #1
    bne     div9
    ldr_lit r1, 0x08006578
    ldr     r0, [r1, #0]
    adds    r0, #1
    movs    r2, #0xf
    ands    r0, r2
    str     r0, [r1, #0]
    cmp     r0, #0
    bne     div9
    ldr_lit r6, 0x0800657c          @ level word
    ldr     r0, [r6, #0]
    negs    r1, r0
    orrs    r1, r0
    lsrs    r1, r1, #31             @ 1 unless the level is 0
    subs    r0, r0, r1              @ minus 1 unless it is 0
    str     r0, [r6, #0]
    ldr     r0, [r6, #0]
    lsls    r1, r0, #4
    adds    r1, r1, r0              @ level x 17
    ldr_lit r2, 0x08006580
    ldrh    r3, [r2, #0]
    movs    r4, #0xff
    lsls    r4, r4, #8
    ands    r3, r4
    orrs    r3, r1
    strh    r3, [r2, #0]
    ldr     r0, [r6, #0]
    cmp     r0, #0
    bne     div9
    at      0x080064f2
    movs    r0, #0
    bl      0x08005f8c              @ refill the record block
    str     r7, [r5, #0]
    movs    r0, #7
    str     r0, [r6, #0]
    at      0x080064fe
div9:                               @ the buffer block
    ldr_lit r0, 0x08006584
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     clear
    ldr_lit r5, 0x08006574
    ldr_lit r6, 0x0800657c
    ldr     r0, [r5, #0]
    cmp     r0, #0
    beq     2f
    ldr     r0, [r6, #0]
    cmp     r0, #0
    beq     3f
2:
    ldr_lit r1, 0x08006588
    at      0x08006518
    ldr     r1, [r1, #0]
    movs    r0, #4
    at      0x0800651c
    bl      0x08018de4              @ call through pointer 1
    at      0x08006520
3:  ldr_lit r5, 0x08006574          @ both words found again: the called
    ldr     r0, [r5, #0]            @ routine may have changed any register
    cmp     r0, #0
    beq     pair
    ldr_lit r6, 0x0800657c
    ldr     r2, [r6, #0]            @ the level, kept past the copy
    cmp     r2, #0
    beq     pair
    cmp     r2, #7
    beq     pair
    ldr_lit r0, 0x0800658c
    mov     r1, sp
    ldmia   r0!, {r3-r5}
    stmia   r1!, {r3-r5}
    ldmia   r0!, {r3, r6, r7}
    stmia   r1!, {r3, r6, r7}
    ldmia   r0!, {r4-r6}
    stmia   r1!, {r4-r6}
    lsls    r0, r2, #2
    add     r0, sp
    ldr     r3, [r0, #0]            @ the factor
    ldr_lit r0, 0x08006590
    ldr     r0, [r0, #0]
    adds    r0, #1
    movs    r1, #1
    ands    r0, r1
    movs    r1, #0xb0
    muls    r0, r1
    ldr_lit r1, 0x08006594
    at      0x0800655a
    adds    r1, r1, r0
    movs    r2, #175
    at      0x0800655e
4:  movs    r0, #0
    ldrsb   r0, [r1, r0]
    muls    r0, r3
    asrs    r0, r0, #8
    strb    r0, [r1, #0]
    adds    r1, #1
    subs    r2, #1
    cmp     r2, #0
    bge     4b
    at      0x08006570
    b       pair
    .hword  0                       @ alignment halfword
    .word   0x02012400              @ enable word
    .word   0x02012404              @ divider counter
    .word   0x02012408              @ level word
    .word   0x0201240c              @ level halfword
    .word   0x02012410              @ clear word
    .word   0x02012414              @ call pointer 1
    .word   0x02012430              @ factor table (9 words)
    .word   0x02012418              @ selector word
    .word   0x02012600              @ buffer pair
    at      0x08006598
clear:
    ldr_lit r0, 0x08006628
    ldr     r0, [r0, #0]
    adds    r0, #1
    movs    r1, #1
    ands    r0, r1
    movs    r1, #0xb0
    muls    r0, r1
    ldr_lit r1, 0x0800662c
    adds    r0, r1, r0
    movs    r1, #176                @ the half's size
    subs    r1, #1
    mov     r10, r1                 @ the last byte's offset
    movs    r2, #0
    at      0x080065b2
5:  mov     r1, r10
    adds    r3, r0, r1
    strb    r2, [r3, #0]
    movs    r3, #1
    negs    r3, r3
    add     r10, r3
    cmp     r10, r2
    bge     5b
    at      0x080065c2
pair:                               @ the call pair
    movs    r0, #0
    mov     r10, r0
    ldr_lit r4, 0x08006630
6:  ldr     r1, [r4, #0]
    mov     r0, r10
    at      0x080065cc
    bl      0x08018de4              @ call through pointer 2
    movs    r0, #1
    add     r10, r0
    mov     r0, r10
    cmp     r0, #1
    ble     6b
    at      0x080065da
    movs    r7, #0
    ldr_lit r0, 0x08006634
    mov     r12, r0
    ldr_lit r6, 0x08006638
    ldr_lit r0, 0x0800663c
    adds    r0, #4
    mov     r9, r0
    adds    r0, r6, #4
    mov     r8, r0
    adds    r5, r6, #0
    movs    r0, #0
    mov     r10, r0
    at      0x080065f2
entry:
    adds    r0, r6, r7              @ the entry, from its byte offset
    ldr     r0, [r0, #0]            @ script address
    cmp     r0, #0
    beq     epass
    ldr     r1, [r5, #8]            @ countdown
    cmp     r1, #0
    beq     1f
    subs    r1, #1
    str     r1, [r5, #8]
    cmp     r1, #0
    bne     epass
1:  mov     r2, r8
    ldr     r1, [r2, #0]
    adds    r1, #5
    str     r1, [r2, #0]            @ index += 5
    movs    r4, #0                  @ flag
    ldr     r0, [r5, #0]            @ the script
    lsls    r1, r1, #1
    adds    r3, r0, r1              @ the item
    ldrh    r1, [r3, #0]            @ h0
    cmp     r1, #0xfe
    bne     2f
    ldrh    r1, [r3, #2]
    cmp     r1, #0xfd
    bne     3f
    movs    r4, #1                  @ 0xfe 0xfd ends the script
    at      0x08006626
    b       2f
    .word   0x0201241c              @ selector word (clearing)
    .word   0x02012760              @ buffer pair (clearing)
    .word   0x02012420              @ call pointer 2
    .word   0x02012424              @ gate word
    .word   0x02012460              @ entry table
    .word   0x02012490              @ end flags (72 apart)
    at      0x08006640
3:  subs    r1, #1                  @ a jump: the new index
    str     r1, [r2, #0]
    lsls    r1, r1, #1
    adds    r3, r0, r1
    at      0x08006648
2:  ldrh    r1, [r3, #0]            @ h0 at the current index
    cmp     r1, #0xff
    bne     5f
    movs    r4, #1
5:  cmp     r4, #0
    beq     6f
    movs    r0, #0                  @ the script ends
    str     r0, [r5, #0]
    mov     r1, r9
    movs    r0, #1
    str     r0, [r1, #0]            @ end flag
    movs    r0, #0
    lsls    r0, r0, #16
    lsrs    r0, r0, #16             @ output a, 16 bits
    movs    r1, #0
    lsls    r1, r1, #16
    lsrs    r1, r1, #16             @ output b, 16 bits
    at      0x0800666a
    b       7f
6:  str     r1, [r5, #8]            @ countdown := h0
    ldrh    r0, [r3, #4]
    lsls    r0, r0, #8
    ldrh    r2, [r3, #2]
    orrs    r0, r2
    lsls    r0, r0, #16
    lsrs    r0, r0, #16             @ output a
    ldrh    r1, [r3, #6]
    lsls    r1, r1, #8
    ldrh    r2, [r3, #8]
    orrs    r1, r2
    lsls    r1, r1, #16
    lsrs    r1, r1, #16             @ output b
7:  lsls    r0, r0, #16
    lsrs    r0, r0, #16
    lsls    r1, r1, #16
    lsrs    r1, r1, #16
    mov     r2, r10
    cmp     r2, #0
    bne     8f
    ldr_lit r3, 0x08006a10
    strh    r0, [r3, #0]            @ output a
    movs    r2, #2
    adds    r3, r3, r2
    strh    r1, [r3, #0]            @ output b
8:
    mov     r2, r10
    cmp     r2, #1
    bne     8f
    ldr_lit r3, 0x08006a14
    strh    r0, [r3, #0]            @ output a
    movs    r2, #4
    adds    r3, r3, r2
    strh    r1, [r3, #0]            @ output b
8:
    mov     r2, r10
    cmp     r2, #2
    bne     8f
    ldr_lit r3, 0x08006a18
    strh    r0, [r3, #0]            @ output a
    movs    r2, #2
    adds    r3, r3, r2
    strh    r1, [r3, #0]            @ output b
8:
    mov     r2, r10
    cmp     r2, #3
    bne     8f
    ldr_lit r3, 0x08006a1c
    strh    r0, [r3, #0]            @ output a
    movs    r2, #4
    adds    r3, r3, r2
    strh    r1, [r3, #0]            @ output b
8:
    at      0x080066ce
epass:
    movs    r0, #72
    add     r9, r0
    movs    r0, #12
    add     r8, r0
    adds    r7, #12
    adds    r5, #12
    movs    r0, #1
    add     r10, r0
    mov     r0, r10
    cmp     r0, #3
    at      0x080066e2
    ble     entry
    mov     r0, r12                 @ the gate
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     1f
    at      0x080066ec
    bl      0x08007368              @ the gate word is set: return
1:
    ldr_lit r1, 0x08006a20          @ accumulator
    ldr     r0, [r1, #0]
    ldr_lit r2, 0x08006a24          @ step word
    ldr     r2, [r2, #0]
    adds    r0, r0, r2
    str     r0, [r1, #0]
    cmp     r0, #0xff
    bhi     2f
    at      0x08006700
    bl      0x08007368              @ at most 0xff: return
2:
    ldr_lit r2, 0x08006a28          @ the wrap value
    adds    r0, r0, r2
    str     r0, [r1, #0]
    movs    r7, #0
    mov     r10, r7
    ldr_lit r0, 0x08006a2c          @ the record table
    mov     r12, r0
    at      0x08006712
rloop:                              @ the record loop
    mov     r0, r10
    lsls    r1, r0, #3
    str     r1, [sp, #0x5c]         @ 8 i
    adds    r2, r1, r0
    lsls    r3, r2, #3              @ 72 i
    mov     r0, r10
    adds    r0, #1
    str     r0, [sp, #0x58]         @ i + 1
    mov     r0, r12
    adds    r4, r0, r3              @ the record
    ldr     r0, [r4, #0]
    cmp     r0, #1
    at      0x0800672a
    beq     1f
    bl      0x0800735c              @ not taking part: next record
1:  mov     r0, r12
    adds    r0, r0, r3
    adds    r0, #0x20
    ldr     r0, [r0, #0]            @ the record's word +0x20
    cmp     r0, #0
    at      0x0800673a
    bne     rsetup
    bl      0x0800735c              @ next record
    at      0x08006740
rsetup:
    ldr_lit r0, 0x08006a2c
    mov     r9, r0
    mov     r3, r10
    lsls    r1, r3, #3
    adds    r1, r1, r3
    str     r1, [sp, #0x28]         @ 9 i
    lsls    r2, r1, #3
    str     r2, [sp, #0x2c]         @ 72 i
    adds    r4, r0, r2              @ the record
    movs    r0, #0x10
    adds    r0, r4, r0
    str     r0, [sp, #0x30]         @ its countdown
    ldr_lit r0, 0x08006a30
    adds    r0, r0, r2
    str     r0, [sp, #0x34]
    ldr_lit r0, 0x08006a34
    adds    r0, r0, r2
    str     r0, [sp, #0x48]
    ldr_lit r0, 0x08006a38
    adds    r0, r0, r2
    str     r0, [sp, #0x4c]
    ldr_lit r0, 0x08006a3c
    adds    r0, r0, r2
    str     r0, [sp, #0x50]
    movs    r0, #0x14
    adds    r0, r4, r0
    str     r0, [sp, #0x44]
    at      0x08006776
pstart:
    movs    r0, #0x60
    str     r0, [sp, #0x24]
    ldr     r0, [sp, #0x30]
    ldr     r1, [r0, #0]
    cmp     r1, #0
    bne     1f
    b       fetch
1:  subs    r1, #1
    str     r1, [r0, #0]
    ldr     r1, [sp, #0x28]         @ 9 i
    lsls    r1, r1, #3              @ 72 i
    mov     r0, r12
    adds    r0, r0, r1              @ the record, from the table base
    ldr     r0, [r0, #4]            @ its word +0x04
    cmp     r0, #0
    bne     2f
    b       join
2:
    at      0x08006798
    mov     r0, r10
    cmp     r0, #0
    beq     1f
    b       st1
1:
    mov     r4, r9                  @ record 0
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08006a40
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    mov     r8, r5
    ldr     r6, [r5, #0x20]         @ +0x20 script
    cmp     r6, #0
    beq     s0x32
    ldr     r0, [r4, #0x44]         @ K
    subs    r0, #1
    str     r0, [r4, #0x44]
    ldr     r0, [r4, #0x44]
    cmp     r0, #0
    bne     s0x32
    ldr     r1, [r4, #0x40]         @ X
    adds    r1, #2
    str     r1, [r4, #0x40]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r4, #0x40]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    ldr     r3, [r4, #0x14]
    adds    r1, r1, r3              @ o
    ldr_lit r3, 0x08006a44
    adds    r3, r3, r1
    ldrb    r3, [r3, #0]
    lsls    r3, r3, #8
    ldr_lit r7, 0x08006a48
    adds    r7, r7, r1
    ldrb    r7, [r7, #0]
    orrs    r3, r7                  @ val
    str     r3, [r4, #0x18]
    str     r0, [r4, #0x44]         @ K := h0
    ldr     r7, [r5, #0]
    lsls    r7, r7, #24
    lsrs    r7, r7, #16
    orrs    r7, r3
    lsls    r7, r7, #16
    lsrs    r7, r7, #16
    ldr_lit r1, 0x08006a4c
    strh    r7, [r1, #0]
2:  ldr     r1, [r4, #0x40]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s0x32
    ldr     r1, [r4, #0x40]         @ hold
    subs    r1, #2
    str     r1, [r4, #0x40]
s0x32:
    mov     r4, r9
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x18]         @ +0x18 script
    cmp     r6, #0
    beq     s0x24
    ldr     r7, [sp, #0x50]
    ldr     r0, [r7, #0]            @ K
    subs    r0, #1
    str     r0, [r7, #0]
    ldr     r0, [r7, #0]
    cmp     r0, #0
    bne     s0x24
    ldr     r1, [r4, #0x38]         @ X
    adds    r1, #2
    str     r1, [r4, #0x38]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r4, #0x38]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r7, #0]            @ K := h1
    ldr     r7, [sp, #0x48]
    ldr     r1, [r7, #0]
    adds    r1, r1, r0
    str     r1, [r7, #0]            @ acc += h0
    ldr     r1, [r7, #0]
    lsls    r1, r1, #16
    ldr     r3, [r5, #0]
    lsls    r3, r3, #24
    orrs    r1, r3
    lsrs    r1, r1, #16
    ldr_lit r3, 0x08006a4c
    strh    r1, [r3, #0]
2:  ldr     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s0x24
    ldr     r1, [r4, #0x38]         @ hold
    subs    r1, #2
    str     r1, [r4, #0x38]
s0x24:
    mov     r4, r9
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x10]         @ +0x10 script
    cmp     r6, #0
    beq     s0x16
    ldr     r0, [r4, #0x34]         @ K
    subs    r0, #1
    str     r0, [r4, #0x34]
    ldr     r0, [r4, #0x34]
    cmp     r0, #0
    bne     s0x16
    ldr     r7, [sp, #0x4c]
    ldr     r1, [r7, #0]            @ X
    adds    r1, #2
    str     r1, [r7, #0]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r7, #0]
    mov     r4, r9
    mov     r5, r8
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r4, #0x34]         @ K := h1
    lsls    r0, r0, #8
    ldrh    r1, [r5, #4]
    orrs    r0, r1
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    ldr_lit r3, 0x08006a10
    strh    r0, [r3, #0]            @ outA
    ldr     r7, [sp, #0x48]
    ldr     r0, [r7, #0]
    ldr     r1, [r5, #0]
    lsls    r1, r1, #8
    orrs    r0, r1
    movs    r1, #0x80
    lsls    r1, r1, #8
    orrs    r0, r1
    ldr_lit r3, 0x08006a4c
    strh    r0, [r3, #0]            @ out3
    ldr     r7, [sp, #0x4c]
2:  ldr     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s0x16
    ldr     r1, [r7, #0]            @ hold
    subs    r1, #2
    str     r1, [r7, #0]
s0x16:
    at      0x08006918
st1:
    mov     r0, r10
    cmp     r0, #1
    beq     1f
    b       st2
1:
    mov     r4, r12
    adds    r4, #72                 @ record 1
    mov     r0, r12
    adds    r0, #0x64
    ldr     r0, [r0, #0]            @ its descriptor selector
    lsls    r0, r0, #2
    ldr_lit r1, 0x08006a40
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    mov     r8, r5
    ldr     r6, [r5, #0x20]         @ +0x20 script
    cmp     r6, #0
    beq     s1x32
    mov     r3, r12
    adds    r3, #0x8c               @ K
    ldr     r0, [r3, #0]
    subs    r0, #1
    str     r0, [r3, #0]
    bne     s1x32
    mov     r3, r12
    adds    r3, #0x88               @ X
    ldr     r1, [r3, #0]
    adds    r1, #2
    str     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r0, #2
    ldrsh   r1, [r2, r0]            @ a jump
    str     r1, [r3, #0]
    ldr     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r0, #0
    ldrsh   r0, [r2, r0]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r1, #2
    ldrsh   r1, [r2, r1]            @ h1, signed
    mov     r3, r12
    adds    r3, #0x5c
    ldr     r3, [r3, #0]            @ the record's word +0x14
    adds    r1, r1, r3              @ o
    ldr_lit r3, 0x08006a44
    adds    r3, r3, r1
    ldrb    r3, [r3, #0]
    lsls    r3, r3, #8
    ldr_lit r7, 0x08006a48
    adds    r7, r7, r1
    ldrb    r7, [r7, #0]
    orrs    r3, r7                  @ val
    mov     r7, r12
    adds    r7, #0x60
    str     r3, [r7, #0]            @ the record's word +0x18
    mov     r7, r12
    adds    r7, #0x8c
    str     r0, [r7, #0]            @ K := h0
    ldr     r7, [r5, #0]
    lsls    r7, r7, #24
    lsrs    r7, r7, #16
    orrs    r7, r3
    lsls    r7, r7, #16
    lsrs    r7, r7, #16
    ldr_lit r1, 0x08006a50
    strh    r7, [r1, #0]            @ out1
2:  mov     r3, r12
    adds    r3, #0x88
    ldr     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s1x32
    ldr     r1, [r3, #0]            @ hold
    subs    r1, #2
    str     r1, [r3, #0]
s1x32:
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x18]         @ +0x18 script
    cmp     r6, #0
    beq     s1x24
    ldr     r7, [sp, #0x50]
    ldr     r0, [r7, #0]            @ K
    subs    r0, #1
    str     r0, [r7, #0]
    ldr     r0, [r7, #0]
    cmp     r0, #0
    bne     s1x24
    ldr     r1, [r4, #0x38]         @ X
    adds    r1, #2
    str     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r4, #0x38]
    ldr     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r7, #0]            @ K := h1
    ldr     r7, [sp, #0x48]
    ldr     r1, [r7, #0]
    adds    r1, r1, r0
    str     r1, [r7, #0]            @ acc += h0
    lsls    r1, r1, #16
    ldr     r3, [r5, #0]
    lsls    r3, r3, #24
    orrs    r1, r3
    at      0x08006a0c
    b       1f
    .hword  0                       @ alignment halfword
    .word   0x02013e80              @ entry 0 outputs
    .word   0x02013e84              @ entry 1 outputs
    .word   0x02013e8c              @ entry 2 outputs
    .word   0x02013e90              @ entry 3 outputs
    .word   0x02012428              @ accumulator
    .word   0x0201242c              @ step word
    .word   0x00000100              @ wrap value
    .word   0x020128c0              @ the eight records
    .word   0x02012b00              @ per-record words (72 apart)
    .word   0x02012b04
    .word   0x02012b08
    .word   0x02012b0c
    .word   0x02012f80              @ descriptor table, records 0 and 1
    .word   0x08000000              @ tA
    .word   0x08000100              @ tB
    .word   0x02013ea0              @ out
    .word   0x02013ea4              @ out
    at      0x08006a54
1:  lsrs    r1, r1, #16
    ldr_lit r3, 0x08006cbc
    strh    r1, [r3, #0]            @ out2
2:  ldr     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s1x24
    ldr     r1, [r4, #0x38]         @ hold
    subs    r1, #2
    str     r1, [r4, #0x38]
s1x24:
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x10]         @ +0x10 script
    cmp     r6, #0
    beq     s1x16
    ldr     r0, [r4, #0x34]         @ K
    subs    r0, #1
    str     r0, [r4, #0x34]
    ldr     r0, [r4, #0x34]
    cmp     r0, #0
    bne     s1x16
    ldr_lit r7, 0x08006cc0
    ldr     r3, [sp, #0x2c]         @ 72 i
    adds    r7, r7, r3              @ X
    ldr     r1, [r7, #0]
    adds    r1, #2
    str     r1, [r7, #0]
    ldr     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r7, #0]
    ldr     r1, [r7, #0]
    ldr     r6, [r5, #0x10]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r4, #0x34]         @ K := h1
    lsls    r0, r0, #8
    ldrh    r1, [r5, #4]
    orrs    r0, r1
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    ldr_lit r3, 0x08006cc4
    strh    r0, [r3, #0]            @ outA
    ldr_lit r3, 0x08006cc8
    ldr     r0, [sp, #0x2c]
    adds    r3, r3, r0
    ldr     r0, [r3, #0]            @ the accumulator
    ldr     r1, [r5, #0]
    lsls    r1, r1, #8
    orrs    r0, r1
    movs    r1, #0x80
    lsls    r1, r1, #8
    orrs    r0, r1
    ldr_lit r3, 0x08006cbc
    strh    r0, [r3, #0]            @ out3
2:  ldr     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s1x16
    ldr     r1, [r7, #0]            @ hold
    subs    r1, #2
    str     r1, [r7, #0]
s1x16:
    at      0x08006aec
st2:
    mov     r0, r10
    cmp     r0, #2
    beq     1f
    b       st3
1:
    mov     r4, r12
    movs    r0, #0x90
    adds    r4, r4, r0              @ record 2
    mov     r0, r12
    adds    r0, #0xac
    ldr     r0, [r0, #0]            @ its descriptor selector
    lsls    r0, r0, #2
    ldr_lit r1, 0x08006ccc
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    mov     r8, r5
    ldr     r6, [r5, #0x20]         @ +0x20 script
    cmp     r6, #0
    beq     s2x32
    mov     r3, r12
    adds    r3, #0xd4               @ K
    ldr     r0, [r3, #0]
    subs    r0, #1
    str     r0, [r3, #0]
    bne     s2x32
    mov     r3, r12
    adds    r3, #0xd0               @ X
    ldr     r1, [r3, #0]
    adds    r1, #2
    str     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r0, #2
    ldrsh   r1, [r2, r0]            @ a jump
    str     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r0, #0
    ldrsh   r0, [r2, r0]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r1, #2
    ldrsh   r1, [r2, r1]            @ h1, signed
    mov     r3, r12
    adds    r3, #0xa4
    ldr     r3, [r3, #0]            @ the record's word +0x14
    adds    r1, r1, r3              @ o
    ldr_lit r3, 0x08006cd0
    adds    r3, r3, r1
    ldrb    r3, [r3, #0]
    lsls    r3, r3, #8
    ldr_lit r7, 0x08006cd4
    adds    r7, r7, r1
    ldrb    r7, [r7, #0]
    orrs    r3, r7                  @ val
    ldr_lit r7, 0x08006cd8
    str     r3, [r7, #0]            @ outV
    mov     r7, r12
    adds    r7, #0xd4
    str     r0, [r7, #0]            @ K := h0
    ldrh    r7, [r5, #0]
    lsls    r7, r7, #24
    lsrs    r7, r7, #16
    orrs    r7, r3
    lsls    r7, r7, #16
    lsrs    r7, r7, #16
    ldr_lit r1, 0x08006cdc
    strh    r7, [r1, #0]            @ out1
2:  mov     r3, r12
    adds    r3, #0xd0
    ldr     r1, [r3, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s2x32
    subs    r1, #2
    str     r1, [r3, #0]            @ hold
s2x32:
    mov     r4, r12
    movs    r0, #0x90
    adds    r4, r4, r0              @ record 2
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x18]         @ +0x18 script
    cmp     r6, #0
    beq     s2x24
    ldr_lit r7, 0x08006ce0
    ldr     r3, [sp, #0x2c]         @ 72 i
    adds    r7, r7, r3              @ K
    ldr     r0, [r7, #0]
    subs    r0, #1
    str     r0, [r7, #0]
    cmp     r0, #0
    bne     s2x24
    ldr     r1, [r4, #0x38]         @ X
    adds    r1, #2
    str     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r7, #0]            @ K := h1
    ldr_lit r7, 0x08006cc8
    ldr     r3, [sp, #0x2c]
    adds    r7, r7, r3              @ the accumulator
    ldr     r1, [r7, #0]
    adds    r1, r1, r0
    str     r1, [r7, #0]            @ acc += h0
    lsls    r1, r1, #16
    ldrh    r3, [r5, #0]
    lsls    r3, r3, #24
    orrs    r1, r3
    lsrs    r1, r1, #16
    ldr_lit r3, 0x08006cdc
    strh    r1, [r3, #0]            @ out2
2:  ldr     r1, [r4, #0x38]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s2x24
    subs    r1, #2
    str     r1, [r4, #0x38]         @ hold
s2x24:
    mov     r5, r8                  @ D
    ldr     r6, [r5, #0x10]         @ +0x10 script
    cmp     r6, #0
    beq     s2x16
    ldr     r0, [r4, #0x34]         @ K
    subs    r0, #1
    str     r0, [r4, #0x34]
    bne     s2x16
    ldr_lit r7, 0x08006cc0
    ldr     r3, [sp, #0x2c]
    adds    r7, r7, r3              @ X
    ldr     r1, [r7, #0]
    adds    r1, #2
    str     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xfe
    bne     1f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ a jump
    str     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
1:  movs    r3, #0
    ldrsh   r0, [r2, r3]            @ h0, signed
    cmp     r0, #0xfd
    bgt     2f
    movs    r3, #2
    ldrsh   r1, [r2, r3]            @ h1, signed
    str     r1, [r4, #0x34]         @ K := h1
    lsls    r0, r0, #8
    ldrh    r1, [r5, #4]
    orrs    r0, r1
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    ldr_lit r3, 0x08006ce4
    strh    r0, [r3, #0]            @ outA
    ldr_lit r3, 0x08006cc8
    ldr     r0, [sp, #0x2c]
    adds    r3, r3, r0
    ldr     r0, [r3, #0]            @ the accumulator
    ldr     r1, [r5, #0]
    lsls    r1, r1, #8
    orrs    r0, r1
    movs    r1, #0x80
    lsls    r1, r1, #8
    orrs    r0, r1
    ldr_lit r3, 0x08006cdc
    strh    r0, [r3, #0]            @ out3
2:  ldr_lit r7, 0x08006cc0
    ldr     r3, [sp, #0x2c]
    adds    r7, r7, r3              @ X
    ldr     r1, [r7, #0]
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     s2x16
    subs    r1, #2
    str     r1, [r7, #0]            @ hold
s2x16:
    at      0x08006c76
    at      0x08006c76
st3:
    mov     r0, r10
    cmp     r0, #3
    bne     join
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9               @ record 3
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08006ccc
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    ldr     r6, [r5, #0x18]         @ +0x18 script
    cmp     r6, #0
    beq     r3s10
    mov     r7, r12
    movs    r0, #0xd8               @ record 3
    adds    r0, #0x38               @ its +0x18 script's X
    adds    r7, r7, r0              @ r12 + 0x110: X
    ldr     r0, [r7, #4]            @ r12 + 0x114: K
    subs    r0, #1
    str     r0, [r7, #4]
    bne     r3s10
    ldr     r1, [r7, #0]
    adds    r1, #2
    lsls    r2, r1, #1
    adds    r2, r6, r2
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     r3a18
    subs    r1, #2                  @ hold
    at      0x08006cb6
    str     r1, [r7, #0]
    b       r3s10
    .hword  0                       @ alignment halfword
    .word   0x02013ea8              @ out
    .word   0x02012b10              @ X of the +0x10 scripts (72 apart)
    .word   0x02013eac              @ outA
    .word   0x02012b14              @ accumulators (72 apart)
    .word   0x02012fa0              @ descriptor table, records 2 and 3
    .word   0x08000200              @ tA
    .word   0x08000300              @ tB
    .word   0x02013eb0              @ outV
    .word   0x02013eb4              @ out
    .word   0x02012b18              @ K of the +0x18 scripts (72 apart)
    .word   0x02013eb8              @ outA
    at      0x08006ce8
r3a18:
    str     r1, [r7, #0]
    movs    r3, #2
    ldrsh   r3, [r2, r3]
    str     r3, [r7, #4]            @ K := h1
    ldr     r3, [r5, #0]
    lsls    r3, r3, #8
    orrs    r3, r0
    lsls    r3, r3, #16
    lsrs    r3, r3, #16
    ldr_lit r1, 0x08006d30
    strh    r3, [r1, #0]
r3s10:
    ldr     r6, [r5, #0x10]         @ +0x10 script
    cmp     r6, #0
    beq     join
    mov     r4, r12
    adds    r4, #0xd8               @ record 3
    ldr     r0, [r4, #0x34]
    subs    r0, #1
    str     r0, [r4, #0x34]
    bne     join
    ldr_lit r7, 0x08006d34
    adds    r7, #0xd8               @ record 3's X
    ldr     r1, [r7, #0]
    adds    r1, #2
    str     r1, [r7, #0]            @ X + 2
    lsls    r2, r1, #1
    adds    r2, r6, r2
    mov     r4, r12
    adds    r4, #0xd8               @ record 3, for K
    ldrh    r0, [r2, #0]
    cmp     r0, #0xff
    bne     r3a10
    ldr     r1, [r7, #0]            @ hold: X goes back to its old value
    subs    r1, #2
    str     r1, [r7, #0]
    at      0x08006d2e
    b       join
    .word   0x02013ebc              @ out
    .word   0x02012b1c              @ X of record 3 (72 apart)
    at      0x08006d38
r3a10:
    adds    r4, #0x34               @ K, the record's +0x34
    movs    r3, #2
    ldrsh   r3, [r2, r3]
    str     r3, [r4, #0]            @ K := h1
    ldrh    r0, [r2, #0]            @ h0
    lsls    r0, r0, #8
    ldr     r3, [r5, #4]
    orrs    r3, r0                  @ the halfword store keeps the low 16 bits
    ldr_lit r1, 0x08006d98
    strh    r3, [r1, #0]
    ldr_lit r1, 0x08006d9c
    ldrh    r0, [r1, #0]
    movs    r3, #0x80
    lsls    r3, r3, #8
    orrs    r0, r3
    strh    r0, [r1, #0]
    at      0x08006d58
join:
    ldr     r0, [sp, #0x30]
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     fetch
    b       ltail
    at      0x08006d62
fetch:                              @ the command loop
    ldr     r0, [sp, #0x34]
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     1f
    b       bstream
1:
    ldr_lit r6, 0x08006da0          @ per-record command words (72 apart)
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0              @ 72 i
    adds    r3, r6, #0
    adds    r3, #8
    adds    r3, r3, r4              @ the command index k
    movs    r0, #0
    mov     r8, r0
    adds    r0, r6, r4
    adds    r1, r0, #0
    adds    r1, #0x38
    str     r1, [sp, #0x38]
    adds    r1, r0, #0
    adds    r1, #0x10
    str     r1, [sp, #0x40]
    adds    r1, r0, #0
    adds    r1, #0x28
    str     r1, [sp, #0x3c]
    at      0x08006d94
    b       cbody
    .hword  0                       @ alignment halfword
    .word   0x02013ec0              @ halfword
    .word   0x02013ec4              @ halfword
    .word   0x02012d40              @ command records
    at      0x08006da4
ctest:
    cmp     r5, #0x61
    bne     cbody
    b       cexit
    at      0x08006daa
cbody:
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0              @ 72 i
    adds    r0, r6, r4
    ldr     r7, [r0, #0x20]         @ P
    ldr     r1, [r3, #0]            @ k
    str     r1, [sp, #0x68]
    lsls    r2, r1, #2
    adds    r2, r7, r2
    ldr     r5, [r2, #0]            @ c
    cmp     r5, #0x67
    bne     1f
    ldr     r1, [sp, #0x68]
    lsls    r1, r1, #2
    adds    r1, r7, r1              @ the command word
    ldr     r0, [r1, #4]            @ argument 1
    lsls    r0, r0, #8
    ldr_lit r1, 0x08006f08
    ldr     r1, [r1, #0]
    adds    r0, r0, r1
    str     r0, [sp, #0x60]         @ t
    ldr_lit r0, 0x08006f08
    ldr     r0, [r0, #0]            @ X, read again
    lsls    r1, r0, #4
    ldr     r0, [sp, #0x60]
    adds    r0, r0, r1              @ v
    ldr_lit r1, 0x08006f0c
    str     r0, [r1, #0]
    ldr_lit r1, 0x08006f10
    strh    r0, [r1, #0]
    ldr     r1, [sp, #0x68]
    adds    r1, #2
    str     r1, [r3, #0]
1:  cmp     r5, #0x69
    bne     1f
    ldr     r1, [r3, #0]
    lsls    r1, r1, #2
    adds    r1, r7, r1              @ the command word
    ldr     r0, [r1, #4]            @ argument 1
    ldr_lit r1, 0x08006f14
    str     r0, [r1, #0]
    ldr     r1, [r3, #0]
    adds    r1, #2
    str     r1, [r3, #0]
1:  cmp     r5, #0x60
    bne     1f
    ldr     r1, [r3, #0]
    adds    r1, #3
    str     r1, [r3, #0]
1:  cmp     r5, #0x66
    bne     1f
    ldr     r1, [r3, #0]
    lsls    r1, r1, #2
    adds    r1, r7, r1              @ the command word
    ldr     r0, [r1, #4]            @ argument 1
    ldr_lit r1, 0x08006f18
    str     r0, [r1, #0]
    ldr     r1, [r3, #0]
    adds    r1, #2
    str     r1, [r3, #0]
1:  cmp     r5, #0x61
    bne     2f
    adds    r0, r6, r4
    ldr     r0, [r0, #4]
    cmp     r0, #0
    beq     2f
    mov     r0, r10
    cmp     r0, #0
    bne     1f
    ldr_lit r1, 0x08006f1c
    mov     r7, r10
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08006f20
    mov     r7, r10
    strh    r7, [r1, #0]
1:
    mov     r0, r10
    cmp     r0, #1
    bne     1f
    ldr_lit r1, 0x08006f24
    mov     r7, r8
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08006f28
    strh    r7, [r1, #0]
1:
    mov     r0, r10
    cmp     r0, #2
    bne     1f
    ldr_lit r1, 0x08006f2c
    mov     r7, r8
    strh    r7, [r1, #0]
    ldr_lit r1, 0x08006f30
    strh    r7, [r1, #0]
1:
    mov     r0, r10
    cmp     r0, #3
    bne     1f
    ldr_lit r1, 0x08006f34
    mov     r7, r8
    strh    r7, [r1, #0]
    ldr_lit r2, 0x08006f34
    strh    r7, [r2, #4]
1:
    mov     r0, r10
    subs    r0, #4
    cmp     r0, #1
    bhi     2f
    ldr     r1, [sp, #0x38]
    movs    r0, #1
    negs    r0, r0
    str     r0, [r1, #0]
2:  cmp     r5, #0x64
    bne     1f
    ldr     r2, [r3, #0]
    lsls    r2, r2, #2
    adds    r2, r7, r2              @ the command word
    ldr     r0, [r2, #8]            @ argument 2
    ldr     r1, [sp, #0x3c]
    str     r0, [r1, #0]
    ldr_lit r1, 0x08006f38
    adds    r1, r1, r4
    ldr     r0, [r2, #4]
    str     r0, [r1, #0]            @ the stream address
    ldr     r0, [r2, #12]
    adds    r1, r6, r4
    str     r0, [r1, #0x2c]
    movs    r0, #0
    str     r0, [r1, #0x0c]
    ldr     r1, [sp, #0x40]
    str     r0, [r1, #0]
    ldr     r1, [r3, #0]
    adds    r1, #4
    str     r1, [r3, #0]
1:  cmp     r5, #0x62
    bne     1f
    ldr     r1, [r3, #0]
    lsls    r1, r1, #2
    adds    r1, r7, r1              @ the command word
    ldr     r0, [r1, #4]            @ argument 1
    str     r0, [r3, #0]
1:  cmp     r5, #0x64
    beq     cexit
    at      0x08006ec0
    b       ctest
cexit:
    ldr     r0, [sp, #0x34]
    ldr     r0, [r0, #0]
    cmp     r0, #0
    bne     bstream
    b       ltail
    at      0x08006ecc
bstream:                            @ the byte-stream step
    ldr_lit r5, 0x08006f38
    ldr     r3, [sp, #0x2c]
    adds    r5, r5, r3
    ldr     r6, [r5, #0]            @ Q
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9                  @ the record
    ldr     r2, [r4, #0x0c]         @ o
    adds    r0, r6, r2
    ldrb    r0, [r0, #0]            @ b
    str     r0, [sp, #0x24]
    cmp     r0, #0x65
    bne     3f
    movs    r2, #0
    str     r2, [r4, #0x0c]         @ o := 0
    mov     r0, r12
    adds    r0, r0, r3              @ the record, from the table base
    ldr     r1, [r0, #0x2c]         @ repeat count
    cmp     r1, #0
    beq     1f
    subs    r1, #1
    str     r1, [r0, #0x2c]
    cmp     r1, #0
    beq     1f
    ldrb    r0, [r6, #0]
    str     r0, [sp, #0x24]
    at      0x08006f04
    b       3f
    .hword  0                       @ alignment halfword
    .word   0x02013ec8              @ X
    .word   0x02013ecc
    .word   0x02013ed0
    .word   0x02013ed4
    .word   0x02013ed8
    .word   0x02013edc
    .word   0x02013ee0
    .word   0x02013ee4
    .word   0x02013ee8
    .word   0x02013eec
    .word   0x02013ef0
    .word   0x02013ef4
    .word   0x02012b20              @ stream address words (72 apart)
    at      0x08006f3c
1:  str     r2, [r5, #0]            @ the stream ends
    str     r2, [r4, #0x0c]         @ o := 0
3:  ldr     r0, [sp, #0x24]
    cmp     r0, #0x65
    at      0x08006f44
    bne     4f
    bl      0x08006740              @ restart the pass at its set-up
4:  ldr     r2, [r4, #0x0c]         @ o, read again
    adds    r0, r6, r2
    ldrb    r0, [r0, #0]            @ b
    cmp     r0, #0x60
    bne     5f
    mov     r0, r10
    lsls    r3, r0, #6
    lsls    r0, r0, #3
    adds    r3, r3, r0
    mov     r4, r9
    adds    r4, r4, r3              @ the record
    mov     r3, r10
    subs    r3, #4
    str     r3, [sp, #0x54]         @ i - 4
    movs    r1, #0x30
    cmp     r3, #1
    bhi     6f
    movs    r1, #0x60               @ records 4 and 5
    movs    r3, #0xff
    ands    r1, r3
    at      0x08006f72
6:  b       7f
5:  mov     r1, r10
    lsls    r3, r1, #6
    lsls    r1, r1, #3
    adds    r3, r3, r1
    mov     r4, r9
    adds    r4, r4, r3              @ the record
    mov     r3, r10
    subs    r3, #4
    str     r3, [sp, #0x54]         @ i - 4
    ldr     r1, [r4, #0x28]
    adds    r1, r0, r1
    movs    r3, #0xff
    ands    r1, r3
7:  str     r1, [r4, #0x14]         @ val
    ldr_lit r0, 0x08007078
    adds    r0, r0, r1
    ldrb    r0, [r0, #0]
    lsls    r0, r0, #8
    ldr_lit r3, 0x0800707c
    mov     r8, r3                  @ kept for the writes of records 1 and 2
    adds    r3, r3, r1
    ldrb    r3, [r3, #0]
    orrs    r0, r3
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    ldr     r3, [sp, #0x48]
    str     r0, [r3, #0]
    adds    r3, r6, r2              @ Q + o (o still in r2)
    adds    r3, #1
    ldrb    r0, [r3, #0]
    lsls    r0, r0, #24
    lsrs    r0, r0, #24
    str     r0, [r4, #0x1c]         @ the descriptor selector
    adds    r3, #1
    ldrb    r0, [r3, #0]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08007074
    ldr     r1, [r1, #0]            @ T
    adds    r0, r1, r0
    ldr     r0, [r0, #0]
    str     r0, [r4, #0x10]         @ countdown
    ldr     r2, [r4, #0x0c]
    adds    r2, #3
    str     r2, [r4, #0x0c]         @ o + 3
    at      0x08006fcc
    at      0x08006fcc
    mov     r0, r10
    cmp     r0, #0
    bne     rw1
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08007080
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    ldrh    r6, [r5, #8]
    lsls    r6, r6, #8
    ldrh    r0, [r5, #4]
    adds    r6, r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16             @ a
    ldr     r1, [r5, #0x10]
    cmp     r1, #0
    beq     1f
    movs    r0, #0
    ldrsh   r0, [r1, r0]            @ the halfword at s10
    lsls    r0, r0, #8
    lsls    r6, r6, #24
    lsrs    r6, r6, #24
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    mov     r0, r10                 @ 0 for record 0
    str     r0, [r4, #0x30]
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    str     r0, [r4, #0x34]
1:  ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     2f
    ldr_lit r1, 0x08007084
    strh    r6, [r1, #0]
2:
    ldr     r1, [r5, #0x20]
    cmp     r1, #0
    beq     3f
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    ldr     r2, [r4, #0x14]
    adds    r0, r0, r2              @ o2
    ldr_lit r2, 0x08007078
    adds    r2, r2, r0
    ldrb    r2, [r2, #0]
    lsls    r2, r2, #8
    ldr_lit r3, 0x0800707c
    adds    r3, r3, r0
    ldrb    r3, [r3, #0]
    orrs    r2, r3
    str     r2, [r4, #0x18]
    mov     r0, r10
    str     r0, [r4, #0x40]
    movs    r0, #0
    ldrsh   r0, [r1, r0]  @ the signed halfword at +0
    str     r0, [r4, #0x44]
3:
    ldr     r6, [r5, #0]
    lsls    r6, r6, #24
    lsrs    r6, r6, #16             @ c
    ldr     r1, [r5, #0x18]
    cmp     r1, #0
    beq     4f
    ldr_lit r0, 0x08007088
    adds    r0, r0, r1
    ldrh    r0, [r0, #0]
    orrs    r6, r0
    mov     r0, r10
    str     r0, [r4, #0x38]
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    str     r0, [r4, #0x3c]
    ldr     r0, [r4, #0x18]
    orrs    r6, r0
    cmp     r7, #0
    beq     5f
    ldr_lit r1, 0x0800708c
    strh    r6, [r1, #0]
5:
    at      0x08007070
    b       rw1
    .hword  0                       @ alignment halfword
    .word   0x02013f00              @ the countdown table pointer word
    .word   0x08000400              @ high bytes by value
    .word   0x08000500              @ low bytes by value
    .word   0x02012f80              @ descriptor table
    .word   0x02013f08              @ outA
    .word   0x00000000              @ offset of e
    .word   0x02013f0c              @ outB
    at      0x08007090
4:  movs    r0, #0x80
    lsls    r0, r0, #8
    orrs    r6, r0
    ldr     r0, [r4, #0x18]
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     rw1
    ldr_lit r1, 0x08007150
    strh    r6, [r1, #0]
    at      0x080070a8
rw1:
    at      0x080070a8
    mov     r0, r10
    cmp     r0, #1
    bne     rw2
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08007154
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    ldrh    r6, [r5, #8]
    lsls    r6, r6, #8
    ldrh    r0, [r5, #4]
    adds    r6, r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16             @ a
    ldr     r1, [r5, #0x10]
    cmp     r1, #0
    beq     1f
    movs    r0, #0
    ldrsh   r0, [r1, r0]            @ the halfword at s10
    lsls    r0, r0, #8
    lsls    r6, r6, #24
    lsrs    r6, r6, #24
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    movs    r0, #0
    str     r0, [r4, #0x30]
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    str     r0, [r4, #0x34]
1:  ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     2f
    ldr_lit r1, 0x08007158
    strh    r6, [r1, #0]
2:
    ldr     r1, [r5, #0x20]
    cmp     r1, #0
    beq     3f
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    ldr     r2, [r4, #0x14]
    adds    r0, r0, r2              @ o2
    ldr_lit r2, 0x0800715c
    adds    r2, r2, r0
    ldrb    r2, [r2, #0]
    lsls    r2, r2, #8
    mov     r3, r8                  @ the low-byte table
    adds    r3, r3, r0
    ldrb    r3, [r3, #0]
    orrs    r2, r3
    str     r2, [r4, #0x18]
    movs    r0, #0
    str     r0, [r4, #0x40]
    movs    r0, #0
    ldrsh   r0, [r1, r0]  @ the signed halfword at +0
    str     r0, [r4, #0x44]
3:
    ldr     r6, [r5, #0]
    lsls    r6, r6, #24
    lsrs    r6, r6, #16             @ c
    ldr     r1, [r5, #0x18]
    cmp     r1, #0
    beq     4f
    ldrh    r0, [r1, #0]
    movs    r2, #0x80
    lsls    r2, r2, #8
    orrs    r0, r2
    orrs    r6, r0
    movs    r0, #0
    str     r0, [r4, #0x38]
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    str     r0, [r4, #0x3c]
    ldr     r0, [r4, #0x18]
    orrs    r6, r0
    cmp     r7, #0
    beq     5f
    ldr_lit r1, 0x0800723c
    strh    r6, [r1, #0]
5:
    at      0x0800714e
    b       rw2
    .word   0x02013f10              @ outC
    .word   0x02012f80              @ descriptor table
    .word   0x02013f14              @ outA
    .word   0x08000600              @ tA
    at      0x08007160
4:  movs    r0, #0x80
    lsls    r0, r0, #8
    orrs    r6, r0
    ldr     r0, [r4, #0x18]
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     rw2
    ldr_lit r1, 0x0800723c
    strh    r6, [r1, #0]
    at      0x08007178
rw2:
    at      0x08007178
    mov     r0, r10
    cmp     r0, #2
    bne     rw3
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08007240
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    ldrh    r6, [r5, #8]
    lsls    r6, r6, #8
    ldrh    r0, [r5, #4]
    adds    r6, r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16             @ a
    ldr     r1, [r5, #0x10]
    cmp     r1, #0
    beq     1f
    movs    r0, #0
    ldrsh   r0, [r1, r0]            @ the halfword at s10
    lsls    r0, r0, #8
    lsls    r6, r6, #24
    lsrs    r6, r6, #24
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    adds    r4, #0x30
    movs    r0, #0
    str     r0, [r4, #0]            @ +0x30
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    adds    r4, #4
    str     r0, [r4, #0]            @ +0x34
    subs    r4, #0x34
1:  ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     2f
    ldr_lit r1, 0x08007244
    strh    r6, [r1, #0]
2:
    ldr     r1, [r5, #0x20]
    cmp     r1, #0
    beq     3f
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    ldr     r2, [r4, #0x14]
    adds    r0, r0, r2              @ o2
    ldr_lit r2, 0x08007248
    adds    r2, r2, r0
    ldrb    r2, [r2, #0]
    lsls    r2, r2, #8
    mov     r3, r8                  @ the low-byte table
    adds    r3, r3, r0
    ldrb    r3, [r3, #0]
    orrs    r2, r3
    ldr_lit r3, 0x0800724c
    str     r2, [r3, #0]
    adds    r4, #0x40
    movs    r0, #0
    str     r0, [r4, #0]            @ +0x40
    movs    r0, #0
    ldrsh   r0, [r1, r0]  @ the signed halfword at +0
    adds    r4, #4
    str     r0, [r4, #0]            @ +0x44
    subs    r4, #0x44
3:
    ldr     r6, [r5, #0]
    lsls    r6, r6, #24
    lsrs    r6, r6, #16             @ c
    ldr     r1, [r5, #0x18]
    cmp     r1, #0
    beq     4f
    movs    r0, #0
    ldrsh   r0, [r1, r0]            @ the halfword at s18
    movs    r2, #0x80
    lsls    r2, r2, #8
    orrs    r0, r2                  @ e
    orrs    r6, r0
    adds    r4, #0x38
    movs    r0, #0
    str     r0, [r4, #0]            @ +0x38
    subs    r4, #0x38
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    str     r0, [r4, #0x3c]
    ldr_lit r0, 0x0800724c
    ldr     r0, [r0, #0]
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    cmp     r7, #0
    beq     5f
    ldr_lit r1, 0x08007250
    strh    r6, [r1, #0]
5:
    at      0x08007238
    b       rw3
    .hword  0                       @ alignment halfword
    .word   0x02013f18              @ outB, outC
    .word   0x02012fa0              @ descriptor table
    .word   0x02013f1c              @ outA
    .word   0x08000700              @ tA
    .word   0x02013f20              @ outW
    .word   0x02013f24              @ outB
    at      0x08007254
4:  movs    r0, #0x80
    lsls    r0, r0, #8
    orrs    r6, r0
    ldr_lit r0, 0x08007378
    ldr     r0, [r0, #0]
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     rw3
    ldr_lit r1, 0x0800737c
    strh    r6, [r1, #0]
    at      0x0800726e
rw3:
    at      0x0800726e
    mov     r0, r10
    cmp     r0, #3
    bne     rw4
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9
    ldr     r0, [r4, #0x1c]
    lsls    r0, r0, #2
    ldr_lit r1, 0x08007380
    adds    r1, r1, r0
    ldr     r5, [r1, #0]            @ D
    adds    r5, #8
    ldrh    r6, [r5, #0]
    lsls    r6, r6, #8
    subs    r5, #4
    ldrh    r0, [r5, #0]
    subs    r5, #4                  @ D again
    adds    r6, r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16             @ a
    adds    r5, #0x10
    ldr     r1, [r5, #0]            @ s10
    subs    r5, #0x10
    cmp     r1, #0
    beq     1f
    movs    r0, #0
    ldrsh   r0, [r1, r0]            @ the halfword at s10
    lsls    r0, r0, #8
    lsls    r6, r6, #24
    lsrs    r6, r6, #24
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    adds    r4, #0x30
    movs    r0, #0
    str     r0, [r4, #0]            @ +0x30
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    adds    r4, #4
    str     r0, [r4, #0]            @ +0x34
    subs    r4, #0x34
1:  ldr     r7, [r4, #4]            @ F
    cmp     r7, #0
    beq     2f
    ldr_lit r1, 0x08007384
    strh    r6, [r1, #0]
2:
    ldr     r6, [r5, #0]
    lsls    r6, r6, #24
    lsrs    r6, r6, #16             @ c
    ldr     r1, [r5, #0x18]
    cmp     r1, #0
    beq     rw4
    ldr_lit r0, 0x08007388
    adds    r0, r0, r1
    movs    r2, #0
    ldrsh   r0, [r0, r2]            @ e
    orrs    r6, r0
    lsls    r6, r6, #16
    lsrs    r6, r6, #16
    adds    r4, #0x38
    movs    r0, #0
    str     r0, [r4, #0]            @ +0x38
    movs    r0, #2
    ldrsh   r0, [r1, r0]  @ the signed halfword at +2
    adds    r4, #4
    str     r0, [r4, #0]            @ +0x3c
    cmp     r7, #0
    beq     5f
    ldr_lit r1, 0x0800738c
    strh    r6, [r1, #0]
5:
    at      0x080072fe
rw4:
    at      0x080072fe
    ldr     r0, [sp, #0x54]         @ records 4 to 7: table lookups
    cmp     r0, #3
    bhi     ltail
    mov     r0, r10
    lsls    r4, r0, #6
    lsls    r0, r0, #3
    adds    r4, r4, r0
    add     r4, r9
    adds    r4, #0x14
    ldr     r2, [r4, #0]            @ val
    movs    r3, #0x5f
    subs    r3, r3, r2
    lsls    r3, r3, #2
    ldr_lit r1, 0x08007390
    adds    r1, r1, r3
    ldr     r1, [r1, #0]
    ldr     r0, [sp, #0x4c]
    str     r1, [r0, #0]
    movs    r0, #1
    mov     r1, r9
    ldr     r3, [sp, #0x2c]
    adds    r1, r1, r3
    adds    r1, #0x34
    str     r0, [r1, #0]            @ +0x34
    movs    r0, #0
    adds    r1, #4
    str     r0, [r1, #0]            @ +0x38
    ldr     r0, [r4, #8]            @ the record's word +0x1c
    lsls    r0, r0, #4
    ldr_lit r3, 0x08007394
    adds    r3, r3, r0
    adds    r3, #4
    ldr     r0, [r3, #0]
    subs    r0, #4
    lsls    r0, r0, #14
    ldr     r3, [sp, #0x50]
    str     r0, [r3, #0]
    cmp     r2, #0x60
    bne     ltail
    movs    r0, #1
    negs    r0, r0
    str     r0, [r1, #0]            @ +0x38
    at      0x08007352
ltail:
    ldr     r0, [sp, #0x24]
    cmp     r0, #0x65
    bne     1f
    at      0x08007358
    bl      0x08006776              @ restart the pass after its set-up
1:  ldr     r0, [sp, #0x58]
    mov     r10, r0
    cmp     r0, #7
    at      0x08007362
    bgt     done
    bl      0x08006712              @ the next record
    at      0x08007368
done:
    add     sp, #0x6c
    pop     {r3-r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4-r7}
    pop     {r0}
    bx      r0
    .word   0x02013f28              @ second OR source
    .word   0x02013f2c              @ outC
    .word   0x02012fa0              @ descriptor table
    .word   0x02013f30              @ outA
    .word   0x00000000              @ offset of e
    .word   0x02013f34              @ outB
    .word   0x02013f40              @ lookup table
    .word   0x02013f80              @ rows of 16 bytes

    ends_at 0x08007398
