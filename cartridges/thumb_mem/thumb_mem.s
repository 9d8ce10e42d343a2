@ Thumb transfers and branches: register and immediate offsets, signed and misaligned loads, SP/PC arithmetic, push/pop, LDMIA/STMIA, PC-relative loads, every branch condition, BL.
    .include "kit.inc"
    .equ    BUF, 0x02001000
    .text
    .thumb
    .macro  TPOOL
    b       .Lp\@
    .ltorg
.Lp\@:
    .endm

    .global main
    .thumb_func
main:
    push    {r4-r7, lr}

@ Class 4: register offsets.
    ldr     r6, =BUF
    ldr     r1, =0x12345678
    mov     r7, #4
    str     r1, [r6, r7]
    ldr     r0, [r6, r7]
    TCHECK  1400, r0, 0x12345678
    mov     r7, #8
    strh    r1, [r6, r7]
    ldrh    r0, [r6, r7]
    TCHECK  1401, r0, 0x5678
    mov     r7, #12
    strb    r1, [r6, r7]
    ldrb    r0, [r6, r7]
    TCHECK  1402, r0, 0x78
    mov     r1, #0x85
    strb    r1, [r6, r7]
    ldsb    r0, [r6, r7]
    TCHECK  1403, r0, 0xffffff85
    ldr     r1, =0x8001
    mov     r7, #8
    strh    r1, [r6, r7]
    ldsh    r0, [r6, r7]
    TCHECK  1404, r0, 0xffff8001
    ldr     r1, =0x80ff7f01
    str     r1, [r6, #12]
    mov     r7, #13
    ldsh    r0, [r6, r7]            @ odd address: sign-extended byte
    TCHECK  1405, r0, 0x7f
    mov     r7, #15
    ldsh    r0, [r6, r7]
    TCHECK  1406, r0, 0xffffff80
    mov     r7, #13
    ldrh    r0, [r6, r7]            @ odd address: bytes swapped
    TCHECK  1407, r0, 0x017f
    ldr     r0, [r6, r7]            @ misaligned word: rotated
    TCHECK  1408, r0, 0x0180ff7f

    TPOOL

@ Classes 5 and 6: immediate offsets.
    ldr     r1, =0xa1b2c3d4
    str     r1, [r6, #124]
    ldr     r0, [r6, #124]
    TCHECK  1500, r0, 0xa1b2c3d4
    strb    r1, [r6, #31]
    ldrb    r0, [r6, #31]
    TCHECK  1501, r0, 0xd4
    strh    r1, [r6, #62]
    ldrh    r0, [r6, #62]
    TCHECK  1600, r0, 0xc3d4

    TPOOL

@ Classes 7, 8 and 9: SP and PC arithmetic and SP-relative transfers.
    mov     r3, sp
    sub     sp, #12
    mov     r2, sp
    sub     r2, r3, r2
    TCHECK  1900, r2, 12
    str     r1, [sp, #8]
    ldr     r0, [sp, #8]
    TCHECK  1700, r0, 0xa1b2c3d4
    add     sp, #12
    mov     r2, sp
    sub     r2, r2, r3
    TCHECK  1901, r2, 0
    add     r0, sp, #16
    sub     r0, r0, r3
    TCHECK  1800, r0, 16
    b       hadr
    .align  2
hadr: add   r0, pc, #8              @ at a word boundary
    add     r2, pc, #8              @ two bytes further: same value
    TCHECK  1801, r0, hadr + 12
    TCHECK  1802, r2, hadr + 12

    TPOOL

@ Class 10: push and pop.
    mov     r3, sp
    mov     r4, #4
    mov     r5, #5
    mov     r6, #6
    mov     r7, #7
    ldr     r0, =0xabcd
    mov     lr, r0
    push    {r4-r7, lr}
    mov     r2, sp
    sub     r2, r3, r2
    TCHECK  2000, r2, 20
    ldr     r0, [sp]
    TCHECK  2001, r0, 4
    ldr     r0, [sp, #16]
    TCHECK  2002, r0, 0xabcd
    mov     r4, #0
    pop     {r4-r7}
    TCHECK  2003, r4, 4
    add     sp, #4
    ldr     r1, =hpop1              @ even address
    mov     r0, #9
    push    {r0, r1}
    mov     r0, #0
    pop     {r0, pc}
    mov     r0, #0
hpop1: TCHECK 2004, r0, 9
    mov     r2, sp
    sub     r2, r2, r3
    TCHECK  2005, r2, 0
    ldr     r1, =hpop2 + 1
    push    {r1}
    pop     {pc}                    @ stays Thumb
    mov     r0, #0
hpop2: TCHECK 2006, r0, 9

    TPOOL

@ Class 11: LDMIA and STMIA.
    ldr     r6, =BUF
    mov     r0, #1
    mov     r1, #2
    mov     r2, #3
    stmia   r6!, {r0-r2}
    mov     r7, r6
    ldr     r6, =BUF
    sub     r7, r7, r6
    TCHECK  2100, r7, 12
    ldmia   r6!, {r3-r5}
    TCHECK  2101, r5, 3
    ldr     r0, =BUF
    .hword  0xc001                  @ stmia r0!, {r0}: stores the old base
    ldr     r1, =BUF
    ldr     r2, [r1]
    TCHECK  2102, r2, BUF
    TCHECK  2103, r0, BUF + 4
    mov     r2, #0x55
    str     r2, [r1]
    mov     r0, r1
    .hword  0xc803                  @ ldmia r0!, {r0, r1}: the loaded base stays
    TCHECK  2104, r0, 0x55

    TPOOL

@ PC-relative loads at both halfword positions.
    b       hlit
    .align  2
hlit: ldr   r0, hlitw
    ldr     r1, hlitw
    TCHECK  2200, r0, 0xdeadbeef
    TCHECK  2201, r1, 0xdeadbeef
    b       hlit2
    .align  2
hlitw: .word 0xdeadbeef
hlit2:

@ Conditional branches: every condition for eight flag states.
    .macro  TCOND cond, bit
    b\cond  .Lt\@
    b       .Ln\@
.Lt\@:
    strb    r7, [r6, #\bit]
.Ln\@:
    .endm
    .macro  TCONDMASK id, flags, want
    ldr     r6, =BUF + 64
    mov     r0, #0
    str     r0, [r6]
    str     r0, [r6, #4]
    str     r0, [r6, #8]
    str     r0, [r6, #12]
    mov     r7, #1
    TSETF   \flags
    TCOND   eq, 0
    TCOND   ne, 1
    TCOND   cs, 2
    TCOND   cc, 3
    TCOND   mi, 4
    TCOND   pl, 5
    TCOND   vs, 6
    TCOND   vc, 7
    TCOND   hi, 8
    TCOND   ls, 9
    TCOND   ge, 10
    TCOND   lt, 11
    TCOND   gt, 12
    TCOND   le, 13
    .hword  0xde00                  @ condition 14 in a conditional branch: always
    b       .Ln\@
    strb    r7, [r6, #14]
.Ln\@:
    mov     r2, #0
    mov     r3, #0
.Lg\@:
    ldrb    r0, [r6, r3]
    lsl     r0, r3
    orr     r2, r0
    add     r3, #1
    cmp     r3, #15
    bne     .Lg\@
    TCHECK  \id, r2, \want
    TPOOL
    .endm
    TCONDMASK 2300, 0, 0x56aa
    TCONDMASK 2301, FZ, 0x66a9
    TCONDMASK 2302, FC, 0x55a6
    TCONDMASK 2303, FC|FZ, 0x66a5
    TCONDMASK 2304, FN|FV, 0x565a
    TCONDMASK 2305, FN, 0x6a9a
    TCONDMASK 2306, FV, 0x6a6a
    TCONDMASK 2307, FN|FZ|FC|FV, 0x6655

    TPOOL

@ Unconditional branches and BL.
    mov     r0, #0
1:  add     r0, #1
    cmp     r0, #10
    bne     1b
    TCHECK  2400, r0, 10
    mov     r5, #0
    b       2f
    mov     r5, #1
2:  TCHECK  2401, r5, 0
    bl      tfunc
hret: TCHECK 2402, r0, hret + 1     @ the link register carries the Thumb bit
    TCHECK  2403, r1, 77

    pop     {r4-r7}
    pop     {r3}
    bx      r3

    .thumb_func
tfunc:
    mov     r0, lr
    mov     r1, #77
    mov     pc, lr                  @ stays Thumb
    .pool
