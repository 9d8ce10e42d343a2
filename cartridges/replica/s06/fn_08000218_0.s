@ Signed division: r0 = r0 / r1, truncated toward zero.
@
@ Restoring shift-and-subtract long division on the magnitudes, one quotient
@ bit per pass, after doubling the divisor (and the quotient bit) up under the
@ dividend; the sign is applied at the end. Out: r0 quotient, r1 divisor's
@ magnitude, r2 quotient's magnitude, r3 0; r4 and sp kept (r4 is saved just
@ below sp). A zero divisor returns at once with r0 unchanged. 0x80000000 / -1
@ gives 0x80000000.

    .include "replica.inc"
    routine fn_08000218_0

    cmp     r1, #0
    bxeq    lr                      @ division by zero
    str     r4, [sp, #-4]!
    ands    r4, r0, #0x80000000     @ r4 bit 31: sign of the dividend
    rsbmi   r0, r0, #0
    eors    r4, r4, r1, asr #32     @ bit 31: sign of the quotient; C: sign of r1
    rsbcs   r1, r1, #0
    mov     r3, #1
normalise:
    cmp     r1, #0x80000000
    cmpcc   r1, r0
    movcc   r1, r1, lsl #1
    movcc   r3, r3, lsl #1
    bcc     normalise
    mov     r2, #0
subtract:
    cmp     r0, r1
    subcs   r0, r0, r1
    addcs   r2, r2, r3
    movs    r3, r3, lsr #1
    movne   r1, r1, lsr #1
    bne     subtract
    tst     r4, r4                  @ N: quotient negative, Z: both positive
    rsbmi   r0, r2, #0
    movpl   r0, r2
    ldr     r4, [sp], #4
    bx      lr

    ends_at 0x0800027c
