@ Up to three passes over three bytes of the record its pool word names; r1
@ goes down by one at the top of every pass. r0, the start, counts four to a
@ step and gathers what the bytes add; a byte 2 of 7 with enough of r1 set
@ makes it 9 and ends the scan in the first two passes. Returns r0 plus the
@ passes made. Near twin of fn_0800eccc_1, which differs only in the
@ instruction at +8.

    .include "replica.inc"
    routine fn_0800ec70_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800ec70
    push {r4, r5, lr}
    at      0x0800ec72
    lsls r0, r0, #2                 @ the start counts four to a step
    at      0x0800ec74
    movs r4, #0
    at      0x0800ec76
    ldr_lit r5, 0x0800ecc8

    @ loop: r4 counts the passes, 0 to 2
    at      0x0800ec78
    subs r1, #1
    at      0x0800ec7a
    ldrb r2, [r5, #0]
    at      0x0800ec7c
    cmp r2, #0
    at      0x0800ec7e
    beq 0x0800ec96
    at      0x0800ec80
    lsls r3, r2, #1
    at      0x0800ec82
    cmp r3, #8
    at      0x0800ec84
    bne 0x0800ec96
    at      0x0800ec86
    adds r3, r3, r1
    at      0x0800ec88
    lsls r0, r3, #4
    at      0x0800ec8a
    cmp r2, #3
    at      0x0800ec8c
    bls 0x0800ec96
    at      0x0800ec8e
    ldrb r0, [r5, #4]
    at      0x0800ec90
    adds r0, r0, r2
    at      0x0800ec92
    cmp r1, #1
    at      0x0800ec94
    bls 0x0800ecc0
    at      0x0800ec96
    ldrb r2, [r5, #1]
    at      0x0800ec98
    cmp r2, #4
    at      0x0800ec9a
    bne 0x0800eca8
    at      0x0800ec9c
    adds r3, r2, r4
    at      0x0800ec9e
    cmp r3, #5
    at      0x0800eca0
    bls 0x0800eca8
    at      0x0800eca2
    adds r0, r0, r3
    at      0x0800eca4
    cmp r0, #6
    at      0x0800eca6
    bls 0x0800ecc0
    at      0x0800eca8
    ldrb r2, [r5, #2]
    at      0x0800ecaa
    cmp r2, #7
    at      0x0800ecac
    bne 0x0800ecba
    at      0x0800ecae
    ands r2, r1
    at      0x0800ecb0
    cmp r2, #2
    at      0x0800ecb2
    bls 0x0800ecba
    at      0x0800ecb4
    movs r0, #9                     @ a full record counts 9
    at      0x0800ecb6
    cmp r4, #1                      @ and ends the scan in the first two passes
    at      0x0800ecb8
    bls 0x0800ecc0
    at      0x0800ecba
    adds r4, #1
    at      0x0800ecbc
    cmp r4, #2
    at      0x0800ecbe
    ble 0x0800ec78

    @ epilogue
    at      0x0800ecc0
    pop {r4, r5}
    at      0x0800ecc2
    pop {r1}
    at      0x0800ecc4
    adds r0, r0, r4
    at      0x0800ecc6
    bx r1
    at      0x0800ecc8
    .word   0x02019700

    ends_at 0x0800eccc
