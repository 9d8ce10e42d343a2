@ Slot fill: for record number v (r0) and slot s (r1): W0[s] := v,
@ W1[s] := word 0 of the 20-byte record v at Q, W2[s] := its word 1 minus 1,
@ W3[s] := its word 2, W4[s] := W5[s] := 1; then the halfword at H keeps
@ the bits of the mask M and gets bit 2 set.

    .include "replica.inc"
    .section .replica.fn_0800761c_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_0800761c_1

    push    {r4, lr}
    ldr_lit r2, 0x08007674          @ W0
    lsls    r1, r1, #2              @ 4 s
    adds    r2, r2, r1
    str     r0, [r2, #0]
    at      0x08007626
    ldr_lit r3, 0x08007678          @ W1
    lsls    r2, r0, #2
    ldr_lit r4, 0x0800767c          @ Q
    adds    r2, r2, r0
    lsls    r2, r2, #2              @ 20 v
    adds    r4, r4, r2
    ldr     r0, [r4, #0]
    adds    r3, r3, r1
    str     r0, [r3, #0]
    at      0x08007638
    ldr_lit r3, 0x08007680          @ W2
    adds    r2, r4, #0              @ Q + 20 v
    ldr     r0, [r2, #4]
    subs    r0, #1
    adds    r3, r3, r1
    str     r0, [r3, #0]
    movs    r2, #1                  @ for W4
    at      0x08007646
    ldr_lit r3, 0x08007684          @ W3
    adds    r0, r4, #0              @ Q + 20 v
    ldr     r0, [r0, #8]
    adds    r3, r3, r1
    adds    r4, r3, #0              @ W3 + 4 s
    str     r0, [r4, #0]
    at      0x08007652
    ldr_lit r0, 0x08007688          @ W4
    adds    r0, r0, r1
    str     r2, [r0, #0]
    movs    r2, #1
    at      0x0800765a
    ldr_lit r0, 0x0800768c          @ W5
    adds    r0, r0, r1
    str     r2, [r0, #0]
    at      0x08007660
    ldr_lit r2, 0x08007690          @ H
    ldrh    r3, [r2, #0]
    ldr_lit r0, 0x08007694          @ M
    ands    r3, r0
    movs    r0, #4
    orrs    r3, r0
    strh    r3, [r2, #0]
    pop     {r4}
    pop     {r0}
    bx      r0
    .word   0x02013060              @ W0 (16 slots)
    .word   0x020130a0              @ W1
    .word   0x020131e0              @ Q: records of 20 bytes
    .word   0x020130e0              @ W2
    .word   0x02013120              @ W3
    .word   0x02013160              @ W4
    .word   0x020131a0              @ W5
    .word   0x02013230              @ H
    .word   0x0000fff3              @ M

    ends_at 0x08007698
