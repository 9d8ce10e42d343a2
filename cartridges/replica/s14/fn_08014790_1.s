@ Straight line: resets the three words of the pool's state (one of them with
@ the pool's start value). Entered only through `entries`.

    .include "replica.inc"
    routine fn_08014790_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x080147b4          @ the state
    movs    r0, #0
    str     r0, [r3, #0]
    ldr_lit r1, 0x080147b8          @ the start value
    str     r1, [r3, #4]

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080147bc
    movs    r0, #2
    ldrsh   r2, [r3, r0]
    strb    r0, [r3, #8]
    strh    r1, [r3, #12]
    movs    r2, #95
    asrs    r0, r1, #28
    orrs    r1, r2
    ldrb    r2, [r3, #12]
    ldrh    r0, [r3, #8]
    adds    r1, #3
    at      0x080147b0
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080147b4
    .word   0x020218a0              @ state
    .word   0x00000040              @ start value
    .word   0x020218a8              @ (third word)

    ends_at 0x080147c0
