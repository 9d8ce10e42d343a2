@ Stores the pool's halfword value at every 8th byte from the pool's address:
@ the counter goes up by 4 per store while it is at most the pool's bound
@ (signed). 16 stores here, in this routine's window.

    .include "replica.inc"
    routine fn_08015e34_1
    .p2align 2                      @ literal loads need a word-aligned section
    ldr_lit r1, 0x08015e48          @ the bound
    ldr_lit r2, 0x08015e4c          @ first address
    movs    r0, #0                  @ counter
    movs    r3, #160                @ the value stored
store:
    strh    r3, [r2, #0]
    adds    r2, #8
    adds    r0, #4
    cmp     r0, r1
    at      0x08015e44
    ble     store
    bx      lr
    at      0x08015e48
    .word   0x0000003c              @ bound: 16 stores
    .word   0x02020790              @ first address

    ends_at 0x08015e50
