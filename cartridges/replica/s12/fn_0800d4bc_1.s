@ A loop of six passes (r4 = 0 to 5) around the hole of its three literal
@ words; every road through a pass meets at the count at 0x0800d50e. Each
@ pass multiplies its value (first the halfword at +90) by the factor (first
@ that halfword plus a sixteenth of it); a product with any of
@ its low eleven bits set gives the next value (the pool's mask under the
@ word at +24) and a sum (the product's low bits under that word plus the
@ halfword at +62): a positive sum counts 1, another one plus 4, noted at +88
@ (and, below 4, the sum itself at +22); the next factor is 42 more than the
@ result under the next value, or the sum when that is at most 2. Reads no
@ argument register (its one caller passes r0 = 0): all it needs is in its
@ own words.

    .include "replica.inc"
    routine fn_0800d4bc_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d4bc
    push {r4, lr}
    at      0x0800d4be
    ldr_lit r3, 0x0800d4ec
    movs r0, #90                    @ r1: the value
    ldrsh r1, [r3, r0]
    asrs r2, r1, #4                 @ r2: the factor, the value and a sixteenth of it
    adds r2, r2, r1
    at      0x0800d4c8
    movs r4, #0

    @ loop: r4 = 0 to 5
    at      0x0800d4ca
    muls r1, r2
    lsls r0, r1, #21
    at      0x0800d4ce
    cmp r0, #0
    at      0x0800d4d0
    beq 0x0800d50e
    lsls r0, r1, #28
    ldr r2, [r3, #24]
    at      0x0800d4d6
    ldr_lit r1, 0x0800d4f0
    ands r0, r2
    ands r1, r2
    at      0x0800d4dc
    ldr_lit r2, 0x0800d4f4
    ldrsh r2, [r3, r2]
    adds r0, r0, r2
    movs r2, #4
    at      0x0800d4e4
    cmp r0, #0
    at      0x0800d4e6
    ble 0x0800d4f8
    at      0x0800d4e8
    movs r0, #1
    at      0x0800d4ea
    b 0x0800d502
    at      0x0800d4ec
    .word   0x02019200
    at      0x0800d4f0
    .word   0x00000100
    at      0x0800d4f4
    .word   0x0000003e

    @ reached only by the LE branch above
    at      0x0800d4f8
    adds r0, r0, r2
    subs r2, r0, r2
    at      0x0800d4fc
    cmp r0, #4
    at      0x0800d4fe
    bge 0x0800d502
    strh r2, [r3, #22]
    str r0, [r3, #88]
    ands r0, r1
    at      0x0800d506
    cmp r0, #2
    at      0x0800d508
    bls 0x0800d50e
    adds r2, r0, #0
    adds r2, #42
    at      0x0800d50e
    adds r4, #1
    at      0x0800d510
    cmp r4, #5
    at      0x0800d512
    ble 0x0800d4ca
    at      0x0800d514
    pop {r4}
    at      0x0800d516
    pop {r0}
    at      0x0800d518
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing

    ends_at 0x0800d51c
