@ Calls 0x08016078 with r0 = 2 and returns by pop {r0}, bx r0.

    .include "replica.inc"
    routine fn_0800d4b0_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d4b0
    push {lr}
    at      0x0800d4b2
    movs r0, #2
    at      0x0800d4b4
    bl 0x08016078
    at      0x0800d4b8
    pop {r0}
    at      0x0800d4ba
    bx r0

    ends_at 0x0800d4bc
