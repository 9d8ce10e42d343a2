@ BIOS services: Div, DivArm, Sqrt, CpuSet, CpuFastSet and the halt services woken by the vertical blank.
    .include "kit.inc"
    .equ    BUF, 0x02001000
    .equ    IO, 0x04000000
    .text
    .thumb

    .macro  TPOOL
    b       .Lp\@
    .ltorg
.Lp\@:
    .endm

@ Division: n in r0, d in r1 (Div) or swapped (DivArm); checks r0, r1, r3 and that r2 stays.
    .macro  DIV id, svc, a, b, q, r, aq
    ldr     r0, =\a
    ldr     r1, =\b
    ldr     r2, =0x5a5a
    ldr     r3, =0x3333
    swi     \svc
    TCHECK  \id, r0, \q
    TCHECK  \id + 1, r1, \r
    TCHECK  \id + 2, r3, \aq
    TCHECK  \id + 3, r2, 0x5a5a
    TPOOL
    .endm

    .macro  SQRT id, x, want
    ldr     r0, =\x
    ldr     r1, =0x1111
    swi     8
    TCHECK  \id, r0, \want
    TCHECK  \id + 1, r1, 0x1111
    TPOOL
    .endm

    .global main
    .thumb_func
main:
    push    {r4-r7, lr}

@ 1xx: division.
    DIV     100, 6, 7, -2, -3, 1, 3
    DIV     104, 6, -7, 2, -3, -1, 3
    DIV     108, 7, -2, 7, -3, 1, 3         @ DivArm: denominator in r0
    DIV     112, 6, 100, 7, 14, 2, 14
    DIV     116, 6, -100, -7, 14, -2, 14
    DIV     120, 6, 0x80000000, -1, 0x80000000, 0, 0x80000000
    DIV     124, 6, 0x80000000, 1, 0x80000000, 0, 0x80000000
    DIV     128, 6, 5, 0, 5, 0, 0x3333      @ by zero: nothing changes
    DIV     132, 7, 0, 5, 0, 5, 0x3333
    ldr     r0, =a_div                      @ an ARM-state SWI
    bl      via_r0
    TCHECK  136, r0, 33
    TCHECK  137, r1, 1

@ 2xx: square root.
    SQRT    200, 0, 0
    SQRT    202, 15, 3
    SQRT    204, 16, 4
    SQRT    206, 0xffffffff, 0xffff
    SQRT    208, 1000000, 1000
    SQRT    210, 2, 1
    SQRT    212, 0xfffe0001, 0xffff
    SQRT    214, 0xfffe0000, 0xfffe

@ 3xx: CpuSet. BUF is first filled with 0xeeee halfwords.
    .macro  PREFILL
    ldr     r0, =fill_eeee
    ldr     r1, =BUF
    ldr     r2, =(1 << 24) | 64
    swi     0x0b
    .endm
    PREFILL
    ldr     r1, =BUF + 126
    ldrh    r0, [r1]
    TCHECK  300, r0, 0xeeee
    ldr     r0, =table
    ldr     r1, =BUF
    mov     r2, #5                          @ five halfwords
    swi     0x0b
    TCHECK  301, r0, table                  @ registers are not updated
    TCHECK  302, r2, 5
    ldr     r1, =BUF
    ldrh    r0, [r1, #8]
    TCHECK  303, r0, 0x5555
    ldrh    r0, [r1, #10]
    TCHECK  304, r0, 0xeeee
    PREFILL
    ldr     r0, =table
    ldr     r1, =BUF
    ldr     r2, =(1 << 26) | 3              @ three words
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1, #8]
    TCHECK  305, r0, 0x66665555
    ldr     r0, [r1, #12]
    TCHECK  306, r0, 0xeeeeeeee
    PREFILL
    ldr     r0, =table + 2
    ldr     r1, =BUF
    ldr     r2, =(1 << 24) | 3              @ halfword fill
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1]
    TCHECK  307, r0, 0x22222222
    ldrh    r0, [r1, #4]
    TCHECK  308, r0, 0x2222
    ldrh    r0, [r1, #6]
    TCHECK  309, r0, 0xeeee
    PREFILL
    ldr     r0, =table + 4
    ldr     r1, =BUF
    ldr     r2, =(1 << 26) | (1 << 24) | 2  @ word fill
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1, #4]
    TCHECK  310, r0, 0x44443333
    ldr     r0, [r1, #8]
    TCHECK  311, r0, 0xeeeeeeee
    PREFILL
    ldr     r0, =table
    ldr     r1, =BUF
    mov     r2, #0                          @ count 0
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1]
    TCHECK  312, r0, 0xeeeeeeee
    ldr     r0, =table + 3                  @ odd source: from table + 2
    ldr     r1, =BUF + 1                    @ odd destination: to BUF
    mov     r2, #2
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1]
    TCHECK  313, r0, 0x33332222
    PREFILL
    ldr     r0, =table + 2                  @ words: source and destination
    ldr     r1, =BUF + 6                    @ aligned down to 4
    ldr     r2, =(1 << 26) | 1
    swi     0x0b
    ldr     r1, =BUF
    ldr     r0, [r1, #4]
    TCHECK  314, r0, 0x22221111
    TPOOL

@ 4xx: CpuFastSet.
    PREFILL
    ldr     r0, =table
    ldr     r1, =BUF
    mov     r2, #1                          @ rounds up to eight words
    swi     0x0c
    ldr     r1, =BUF
    ldr     r0, [r1, #28]
    TCHECK  400, r0, 0x10100f0f
    ldr     r0, [r1, #32]
    TCHECK  401, r0, 0xeeeeeeee
    PREFILL
    ldr     r0, =table
    ldr     r1, =BUF
    mov     r2, #9                          @ sixteen words
    swi     0x0c
    ldr     r1, =BUF
    ldr     r0, [r1, #60]
    TCHECK  402, r0, 0x20201f1f
    ldr     r0, [r1, #64]
    TCHECK  403, r0, 0xeeeeeeee
    PREFILL
    ldr     r0, =table + 8
    ldr     r1, =BUF
    ldr     r2, =(1 << 24) | (1 << 26) | 8  @ fill; bit 26 changes nothing
    swi     0x0c
    ldr     r1, =BUF
    ldr     r0, [r1, #28]
    TCHECK  404, r0, 0x66665555
    ldr     r0, [r1, #32]
    TCHECK  405, r0, 0xeeeeeeee
    TPOOL

@ 5xx: halt services, woken by the vertical-blank interrupt.
    ldr     r6, =IO
    ldr     r0, =0x0008                     @ vertical-blank request on
    strh    r0, [r6, #4]
    ldr     r7, =0x200
    add     r7, r6                          @ r7 = IE
    mov     r0, #1
    strh    r0, [r7]                        @ IE: vertical blank
    ldr     r0, =0xffff
    strh    r0, [r7, #2]                    @ acknowledge anything pending
    mov     r0, #1
    strh    r0, [r7, #8]                    @ IME on
    swi     2
    ldrh    r0, [r6, #6]
    TCHECK  500, r0, 160
    ldr     r1, =irq_count
    ldr     r0, [r1]
    TCHECK  501, r0, 1
    ldrh    r0, [r7, #2]
    TCHECK  502, r0, 0                      @ the handler acknowledged it
    ldr     r5, =0x12345678
    swi     5                               @ VBlankIntrWait: also a halt
    TCHECK  503, r5, 0x12345678
    ldr     r1, =irq_count
    ldr     r0, [r1]
    TCHECK  504, r0, 2
    ldrh    r0, [r6, #6]
    TCHECK  505, r0, 160
    mov     r0, #0
    strh    r0, [r7, #8]                    @ IME off: the request stays pending
1:  ldrh    r0, [r6, #6]
    cmp     r0, #160
    beq     1b
2:  ldrh    r0, [r6, #6]
    cmp     r0, #160
    bne     2b
    ldrh    r0, [r7, #2]
    TCHECK  506, r0, 1
    swi     2                               @ enabled and pending: no wait
    ldrh    r0, [r6, #6]
    TCHECK  507, r0, 160
    ldr     r1, =irq_count
    ldr     r0, [r1]
    TCHECK  508, r0, 2
    mov     r0, #1
    strh    r0, [r7, #2]                    @ acknowledge
    mov     r0, #0
    strh    r0, [r7]
    strh    r0, [r6, #4]

    pop     {r4-r7}
    pop     {r3}
    bx      r3

via_r0:
    bx      r0

@ The interrupt service: r0 = the I/O base. Acknowledges and counts.
    .global irq_service
    .thumb_func
irq_service:
    ldr     r1, =0x202
    add     r1, r0
    ldrh    r2, [r1]
    strh    r2, [r1]
    ldr     r1, =irq_count
    ldr     r2, [r1]
    add     r2, #1
    str     r2, [r1]
    bx      lr
    .pool

    .arm
    .align  2
a_div:
    mov     r0, #100
    mov     r1, #3
    swi     0x060000
    bx      lr

    .section .rodata
    .align  2
table:
    .hword  0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x0505, 0x0606
    .hword  0x0707, 0x0808, 0x0909, 0x0a0a, 0x0b0b, 0x0c0c, 0x0f0f, 0x1010
    .hword  0x1111, 0x1212, 0x1313, 0x1414, 0x1515, 0x1616, 0x1717, 0x1818
    .hword  0x1919, 0x1a1a, 0x1b1b, 0x1c1c, 0x1d1d, 0x1e1e, 0x1f1f, 0x2020
    .hword  0x2121, 0x2222
fill_eeee:
    .hword  0xeeee

    .bss
    .align  2
irq_count:
    .word   0
