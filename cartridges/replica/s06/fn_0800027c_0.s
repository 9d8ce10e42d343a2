@ Unsigned division: r0 = r0 / r1, rounded down.
@
@ The loops of the signed routine without its sign handling and stack word.
@ Out: r0 quotient, r1 divisor, r2 quotient, r3 0. A zero divisor returns at
@ once with r0 unchanged.
@
@ Behind it lie three literal words of the start-up code and the interrupt
@ dispatcher.

    .include "replica.inc"
    routine fn_0800027c_0

    cmp     r1, #0
    bxeq    lr                      @ division by zero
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
    mov     r0, r2
    bx      lr

    at      0x080002c0
    .word   0x03007ffc              @ start-up: the interrupt hook word
    .word   replica_main            @ start-up: the driver's main (Thumb)
    .word   replica_irq_handlers    @ dispatcher: the handler table

    ends_at 0x080002cc
