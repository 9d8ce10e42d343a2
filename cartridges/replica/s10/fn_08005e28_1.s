@ Retry scan: offers each of 64 items of 8 bytes (from the literal word's
@ address up) to two checks, 0x08018bd4 and then 0x08018d48, with r0 = the
@ item index and r1 = the item address; an item passes when both report 0
@ in the low 16 bits of r0, and an item that fails is offered again. Returns
@ 0 in r0 once all 64 items passed, or 1 as soon as 513 attempts in all have
@ failed.

    .include "replica.inc"
    .section .replica.fn_08005e28_1, "ax", %progbits
    .balign 4                       @ the literal pools are word-aligned
    routine fn_08005e28_1

    push    {r4-r7, lr}
    mov     r7, r8
    push    {r7}
    movs    r0, #0
    mov     r8, r0                  @ result
    movs    r5, #0                  @ failed attempts
    ldr_lit r7, 0x08005e3c          @ item address
    movs    r6, #0                  @ index
    b       3f
    .hword  0                       @ alignment halfword
    .word   0x02010400              @ 64 items of 8 bytes
    at      0x08005e40
1:  lsls    r4, r6, #16             @ attempt
    lsrs    r4, r4, #16
    adds    r0, r4, #0
    adds    r1, r7, #0
    bl      0x08018bd4
    lsls    r0, r0, #16
    cmp     r0, #0
    bne     2f
    adds    r0, r4, #0
    adds    r1, r7, #0
    bl      0x08018d48
    lsls    r0, r0, #16
    cmp     r0, #0
    beq     5f
2:  adds    r5, #1                  @ failure: the same item again
    b       4f
5:  adds    r7, #8                  @ success: the next item
    adds    r6, #1
3:  cmp     r6, #63                 @ index test
    bgt     6f
4:  movs    r0, #0x80               @ count test: at most 512 failures
    lsls    r0, r0, #2
    cmp     r5, r0
    ble     1b
    movs    r0, #1                  @ give up
    mov     r8, r0
    at      0x08005e78
6:  mov     r0, r8
    pop     {r3}
    mov     r8, r3
    pop     {r4-r7}
    pop     {r1}
    bx      r1

    ends_at 0x08005e84
