@ Chooser: reads the signed value v at +2 of the 100-byte record that the
@ index halfword selects (twice, once for each compare chain), takes the
@ literal word that belongs to v (16 to 31; otherwise the incoming r3) and
@ passes it to 0x0801251c in r0, with r1 = 0x02000000 and r2 = 0x10000.

    .include "replica.inc"
    .section .replica.fn_080085e0_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_080085e0_1

    push    {r4, lr}
    ldr_lit r4, 0x08008678          @ record array
    ldr_lit r2, 0x0800867c          @ index halfword
    movs    r0, #0
    ldrsh   r0, [r2, r0]            @ i
    movs    r1, #100
    muls    r0, r1
    adds    r0, r0, r4
    movs    r1, #2
    ldrsh   r0, [r0, r1]            @ v
    cmp     r0, #16
    bne     1f
    ldr_lit r3, 0x08008680
1:
    cmp     r0, #17
    bne     1f
    ldr_lit r3, 0x08008684
1:
    cmp     r0, #18
    bne     1f
    ldr_lit r3, 0x08008688
1:
    cmp     r0, #19
    bne     1f
    ldr_lit r3, 0x0800868c
1:
    cmp     r0, #20
    bne     1f
    ldr_lit r3, 0x08008690
1:
    cmp     r0, #21
    bne     1f
    ldr_lit r3, 0x08008694
1:
    cmp     r0, #22
    bne     1f
    ldr_lit r3, 0x08008698
1:
    cmp     r0, #23
    bne     1f
    ldr_lit r3, 0x0800869c
1:
    cmp     r0, #24
    bne     1f
    ldr_lit r3, 0x080086a0
1:
    cmp     r0, #25
    bne     1f
    ldr_lit r3, 0x080086a4
1:
    at      0x08008630
    movs    r0, #0
    ldrsh   r0, [r2, r0]            @ i again
    movs    r1, #100
    muls    r0, r1
    adds    r0, r0, r4
    movs    r1, #2
    ldrsh   r0, [r0, r1]            @ v again
    cmp     r0, #26
    bne     1f
    ldr_lit r3, 0x080086a8
1:
    cmp     r0, #27
    bne     1f
    ldr_lit r3, 0x080086ac
1:
    cmp     r0, #28
    bne     1f
    ldr_lit r3, 0x080086b0
1:
    cmp     r0, #29
    bne     1f
    ldr_lit r3, 0x080086b4
1:
    cmp     r0, #30
    bne     1f
    ldr_lit r3, 0x080086b8
1:
    cmp     r0, #31
    bne     1f
    ldr_lit r3, 0x080086bc
1:
    at      0x08008662
    movs    r1, #0x80
    lsls    r1, r1, #18             @ 0x02000000
    movs    r2, #0x80
    lsls    r2, r2, #9              @ 0x10000
    adds    r0, r3, #0
    bl      0x0801251c
    pop     {r4}
    pop     {r0}
    bx      r0
    .hword  0                       @ alignment halfword
    .word   0x02013d24              @ records of 100 bytes
    .word   0x02013d20              @ index halfword
    .word   0x08000000              @ passed for v = 16
    .word   0x08000100              @ passed for v = 17
    .word   0x08000200              @ passed for v = 18
    .word   0x08000300              @ passed for v = 19
    .word   0x08000400              @ passed for v = 20
    .word   0x08000500              @ passed for v = 21
    .word   0x08000600              @ passed for v = 22
    .word   0x08000700              @ passed for v = 23
    .word   0x08000800              @ passed for v = 24
    .word   0x08000900              @ passed for v = 25
    .word   0x08000a00              @ passed for v = 26
    .word   0x08000b00              @ passed for v = 27
    .word   0x08000c00              @ passed for v = 28
    .word   0x08000d00              @ passed for v = 29
    .word   0x08000e00              @ passed for v = 30
    .word   0x08000f00              @ passed for v = 31

    ends_at 0x080086c0
