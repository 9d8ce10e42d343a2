@ Three blocks of the same outline (a pool value stored at its slot, the next
@ slot read back), then a loop of 32 passes that writes each pass number as a
@ byte into the slots' 32-byte row, from its last byte down.

    .include "replica.inc"
    routine fn_080142ac_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r4, 0x080142f0          @ the slots
    ldr_lit r0, 0x080142f4          @ block 0's value
    str     r0, [r4, #0]
    ldr     r1, [r4, #4]            @ slot 1 as block 1 finds it
    ldr_lit r0, 0x080142f8          @ block 1's value
    str     r0, [r4, #4]
    ldr     r2, [r4, #8]            @ slot 2 as block 2 finds it
    ldr_lit r0, 0x080142fc          @ block 2's value
    str     r0, [r4, #8]
    ldr     r3, [r4, #12]           @ slot 3

    @ What the blocks found, below the row: at 12 and 16 the old slots 1
    @ and 2, at 28 slot 3; at 20 the old slot 1 less the old slot 2 (16
    @ bits), at 22 slot 1's low half, at 24 the low byte of 0 less slot 3,
    @ at 26 the record's version (1).
    str     r1, [r4, #12]
    str     r2, [r4, #16]
    str     r3, [r4, #28]
    strh    r1, [r4, #22]
    movs    r0, #1
    strh    r0, [r4, #26]
    subs    r0, r1, r2
    strh    r0, [r4, #20]
    adds    r2, r3, #0
    negs    r0, r2
    strb    r0, [r4, #24]
    cmp     r2, #177
    cmp     r0, #73
    adds    r4, #63                 @ the row's last byte
    movs    r3, #0
row:
    subs    r2, r4, r3
    strb    r3, [r2, #0]
    adds    r3, #1
    cmp     r3, #31
    at      0x080142e8
    bls     row
    pop     {r4}
    pop     {r0}
    at      0x080142ee
    bx      r0
    at      0x080142f0
    .word   0x020215f0              @ slots
    .word   0x00000101              @ block 0 value
    .word   0x00000202              @ block 1 value
    .word   0x00000303              @ block 2 value

    ends_at 0x08014300
