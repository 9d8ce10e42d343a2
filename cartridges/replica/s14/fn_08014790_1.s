@ A countdown, entered only through `entries`. Unless the state's hold flag
@ (byte +8) is set, its count (signed halfword +2) goes down by one; when it
@ reaches 0, or lies past the pool's limit, the position word (+4) restarts at
@ the pool's start value and the count at 64.

    .include "replica.inc"
    routine fn_08014790_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r3, 0x080147b4          @ the state
    movs    r0, #2
    ldrsh   r2, [r3, r0]            @ the count (signed halfword at +2)
    ldr_lit r1, 0x080147b8          @ the limit
    cmp     r2, r1
    bgt     restart                 @ past the limit
    ldrb    r0, [r3, #8]            @ the hold flag
    cmp     r0, #0
    bne     done                    @ held: nothing changes
    subs    r2, #1
    strh    r2, [r3, #2]            @ counted down
    bne     done                    @ not yet at 0
restart:
    ldr_lit r1, 0x080147bc          @ the start position
    str     r1, [r3, #4]
    movs    r0, #64
    strh    r0, [r3, #2]            @ the count starts at 64 again
done:
    at      0x080147b0
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080147b4
    .word   0x020218a0              @ state
    .word   0x00000040              @ limit
    .word   0x00000100              @ start position

    ends_at 0x080147c0
