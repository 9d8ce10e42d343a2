@ Four guarded calls of 0x08016078 behind four EQ exits (kinds 2, 3, 0 and
@ 6 in r0 make no call): each NE skips its MOV and BL pair to the pair's
@ return address, where the next test begins. The tests read the record (the
@ pool's word) again after every call: the first field (the signed halfword
@ at +44, noted at +80) against the pool's key, the second (+8, noted at +84)
@ and then the key values 98 and 4 against the record's key (+112) plus one.

    .include "replica.inc"
    routine fn_0800d290_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d290
    push {r4, r5, lr}
    at      0x0800d292
    ldr_lit r4, 0x0800d2ec          @ r4: the record
    ldr r5, [r4, #112]              @ r5: its key, kept over the calls
    movs r1, #44                    @ r1: the first field's offset
    at      0x0800d298
    cmp r0, #2
    at      0x0800d29a
    beq 0x0800d2e4
    at      0x0800d29c
    cmp r0, #3
    at      0x0800d29e
    beq 0x0800d2e4
    at      0x0800d2a0
    cmp r0, #0
    at      0x0800d2a2
    beq 0x0800d2e4
    at      0x0800d2a4
    cmp r0, #6
    at      0x0800d2a6
    beq 0x0800d2e4
    at      0x0800d2a8
    ldr_lit r3, 0x0800d2f0          @ r3: the pool's key
    ldrsh r2, [r4, r1]              @ the first field
    str r2, [r4, #80]
    adds r5, #1                     @ the later tests take the key plus one
    at      0x0800d2b0
    cmp r2, r3
    at      0x0800d2b2
    bne 0x0800d2ba
    at      0x0800d2b4
    movs r0, #1
    at      0x0800d2b6
    bl 0x08016078
    at      0x0800d2ba
    ldr r2, [r4, #8]                @ the second field
    str r2, [r4, #84]
    at      0x0800d2be
    cmp r2, r5
    at      0x0800d2c0
    bne 0x0800d2c8
    at      0x0800d2c2
    movs r0, #2
    at      0x0800d2c4
    bl 0x08016078
    at      0x0800d2c8
    movs r2, #98                    @ the key value 98
    movs r3, #4
    at      0x0800d2cc
    cmp r2, r5
    at      0x0800d2ce
    bne 0x0800d2d6
    at      0x0800d2d0
    movs r0, #3
    at      0x0800d2d2
    bl 0x08016078
    at      0x0800d2d6
    movs r3, #4                     @ the key value 4
    movs r2, #4
    at      0x0800d2da
    cmp r3, r5
    at      0x0800d2dc
    bne 0x0800d2e4
    at      0x0800d2de
    movs r0, #4
    at      0x0800d2e0
    bl 0x08016078
    at      0x0800d2e4
    pop {r4, r5}
    at      0x0800d2e6
    pop {r0}
    at      0x0800d2e8
    bx r0
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d2ec
    .word   0x02018b00
    at      0x0800d2f0
    .word   0x00000090

    ends_at 0x0800d2f4
