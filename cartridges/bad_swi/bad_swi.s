@ An unsupported BIOS service (0x11) from Thumb code stops the run: aux 0 = where the PC must stop, aux 1 stays 0.
    .include "kit.inc"
    .text
    .thumb
    .global main
    .thumb_func
main:
    push    {r4-r7, lr}
    mov     r0, #6
    TCHECK  1, r0, 6                @ the run got this far
    ldr     r4, =after
    TAUX    0, r4
    ldr     r0, =0x11111111
    ldr     r1, =0x22222222
    ldr     r2, =0x33333333
    ldr     r3, =0x44444444
    swi     0x11
after:
    mov     r4, #1
    TAUX    1, r4
    b       after
    .pool
