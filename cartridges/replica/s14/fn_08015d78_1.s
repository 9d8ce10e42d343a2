@ Key state: the 16-bit complement of KEYINPUT is stored as the keys held (the
@ third pool address), and with the previously held keys cleared (BIC) as the
@ keys newly pressed (the second pool address).

    .include "replica.inc"
    routine fn_08015d78_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r0, 0x08015d98          @ KEYINPUT (and KEYCNT above it)
    ldr     r0, [r0, #0]
    mvns    r0, r0                  @ a set bit is a key held
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    ldr_lit r1, 0x08015da0          @ keys held before
    ldrh    r2, [r1, #0]
    adds    r3, r0, #0
    bics    r3, r2                  @ held now and not before
    ldr_lit r4, 0x08015d9c          @ keys newly pressed
    strh    r3, [r4, #0]
    strh    r0, [r1, #0]
    pop     {r4}
    pop     {r0}
    at      0x08015d96
    bx      r0
    at      0x08015d98
    .word   0x04000130              @ KEYINPUT
    .word   0x02020820              @ keys newly pressed
    .word   0x02020822              @ keys held

    ends_at 0x08015da4
