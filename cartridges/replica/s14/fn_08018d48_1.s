@ EEPROM verify: reads the block r0 (cut to 16 bits) into an 8-byte frame
@ buffer through the read routine at 0x08018b24 (whose result it ignores) and
@ compares the four halfwords with those at r1, in ascending order.
@ Numbers not below the record's block count return the pool word at once.
@ Out: r0 = 0x8000 at the first difference, 0 when all four are equal.

    .include "replica.inc"
    routine fn_08018d48_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    sub     sp, #8                  @ the block as read back
    lsls    r0, r0, #16
    lsrs    r4, r0, #16             @ r4 = block number
    adds    r5, r1, #0              @ r5 = the expected halfwords
    ldr_lit r3, 0x08018d64          @ where the record's address is kept
    ldr     r3, [r3, #0]
    ldrh    r3, [r3, #4]            @ the number of blocks
    cmp     r4, r3
    bcc     in_range
    ldr_lit r0, 0x08018d68          @ the result for a block number out of range
    adds    r1, r5, #0
    at      0x08018d60
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08018d64
    .word   s14_eeprom_record_pointer@ the word that holds the record's address
    .word   0x000080ff              @ result: block number out of range
in_range:
    adds    r0, r4, #0
    mov     r1, sp
    bl      0x08018b24              @ read the block

    @ Compare halfword by halfword.
    mov     r2, sp
    movs    r3, #0
compare:
    cmp     r3, #3
    bhi     equal
    ldrh    r0, [r2, #0]
    ldrh    r1, [r5, #0]
    adds    r2, #2
    adds    r5, #2
    adds    r3, #1
    cmp     r0, r1
    beq     compare
    movs    r0, #128
    lsls    r0, r0, #8              @ 0x8000: they differ
    b       done
equal:
    subs    r0, r0, r0
done:
    lsls    r0, r0, #16             @ a halfword result
    lsrs    r0, r0, #16
    add     sp, #8
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08018d9c
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08018da0
