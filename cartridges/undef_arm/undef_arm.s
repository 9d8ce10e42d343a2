@ An undecodable ARM instruction (a coprocessor operation) stops the run where it stands: aux 0 = its address, aux 1 stays 0.
    .include "kit.inc"
    .text
    .arm
    .global main
main:
    stmfd   sp!, {r4-r11, lr}
    mov     r1, #7
    CHECK   1, r1, 7                @ the run got this far
    ldr     r4, =bad
    AUX     0, r4
    ldr     r0, =0x11111111
    ldr     r1, =0x22222222
bad: .word  0xee000000              @ cdp p0, 0, c0, c0, c0, 0
    mov     r4, #1
    AUX     1, r4
    b       bad
    .pool
