@ Up to three passes over three bytes of the record its pool word names; r1
@ goes up by one at the top of every pass. r0, the start, counts four to a
@ step and gathers what the bytes add; a byte 2 of 7 with enough of r1 set
@ makes it 9 and ends the scan in the first two passes. Returns r0 plus the
@ passes made. Near twin of fn_0800ec70_1, which differs only in the
@ instruction at +8.

    .include "replica.inc"
    routine fn_0800eccc_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800eccc
    push {r4, r5, lr}
    at      0x0800ecce
    lsls r0, r0, #2                 @ the start counts four to a step
    at      0x0800ecd0
    movs r4, #0
    at      0x0800ecd2
    ldr_lit r5, 0x0800ed24

    @ loop: r4 counts the passes, 0 to 2
    at      0x0800ecd4
    adds r1, #1
    at      0x0800ecd6
    ldrb r2, [r5, #0]
    at      0x0800ecd8
    cmp r2, #0
    at      0x0800ecda
    beq 0x0800ecf2
    at      0x0800ecdc
    lsls r3, r2, #1
    at      0x0800ecde
    cmp r3, #8
    at      0x0800ece0
    bne 0x0800ecf2
    at      0x0800ece2
    adds r3, r3, r1
    at      0x0800ece4
    lsls r0, r3, #4
    at      0x0800ece6
    cmp r2, #3
    at      0x0800ece8
    bls 0x0800ecf2
    at      0x0800ecea
    ldrb r0, [r5, #4]
    at      0x0800ecec
    adds r0, r0, r2
    at      0x0800ecee
    cmp r1, #1
    at      0x0800ecf0
    bls 0x0800ed1c
    at      0x0800ecf2
    ldrb r2, [r5, #1]
    at      0x0800ecf4
    cmp r2, #4
    at      0x0800ecf6
    bne 0x0800ed04
    at      0x0800ecf8
    adds r3, r2, r4
    at      0x0800ecfa
    cmp r3, #5
    at      0x0800ecfc
    bls 0x0800ed04
    at      0x0800ecfe
    adds r0, r0, r3
    at      0x0800ed00
    cmp r0, #6
    at      0x0800ed02
    bls 0x0800ed1c
    at      0x0800ed04
    ldrb r2, [r5, #2]
    at      0x0800ed06
    cmp r2, #7
    at      0x0800ed08
    bne 0x0800ed16
    at      0x0800ed0a
    ands r2, r1
    at      0x0800ed0c
    cmp r2, #2
    at      0x0800ed0e
    bls 0x0800ed16
    at      0x0800ed10
    movs r0, #9                     @ a full record counts 9
    at      0x0800ed12
    cmp r4, #1                      @ and ends the scan in the first two passes
    at      0x0800ed14
    bls 0x0800ed1c
    at      0x0800ed16
    adds r4, #1
    at      0x0800ed18
    cmp r4, #2
    at      0x0800ed1a
    ble 0x0800ecd4

    @ epilogue
    at      0x0800ed1c
    pop {r4, r5}
    at      0x0800ed1e
    pop {r1}
    at      0x0800ed20
    adds r0, r0, r4
    at      0x0800ed22
    bx r1
    at      0x0800ed24
    .word   0x02019800

    ends_at 0x0800ed28
