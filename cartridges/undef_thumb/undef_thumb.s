@ An undecodable Thumb halfword (top byte 0xB1) stops the run where it stands: aux 0 = its address, aux 1 stays 0.
    .include "kit.inc"
    .text
    .thumb
    .global main
    .thumb_func
main:
    push    {r4-r7, lr}
    mov     r1, #7
    TCHECK  1, r1, 7                @ the run got this far
    ldr     r4, =bad
    TAUX    0, r4
    ldr     r0, =0x11111111
    ldr     r1, =0x22222222
bad: .hword 0xb100
    mov     r4, #1
    TAUX    1, r4
    b       bad
    .pool
