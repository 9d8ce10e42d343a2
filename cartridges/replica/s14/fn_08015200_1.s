@ Record copy: for each of the count word's records (the count word is read
@ through the pool and again on every pass; none when it is 0), copies the
@ halfwords at +4, +6 and +8 of a 12-byte source record to +0, +2 and +4 of an
@ 8-byte destination record, the destinations starting 96 bytes past the
@ pool's destination address. Then stores 1 through the pool's done address.

    .include "replica.inc"
    routine fn_08015200_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    ldr_lit r4, 0x08015240          @ the count word
    ldr     r0, [r4, #0]
    movs    r3, #0                  @ records copied
    ldr_lit r2, 0x08015244          @ the done flag
    cmp     r3, r0
    at      0x0801520c
    bcs     done
    ldr_lit r5, 0x0801524c          @ the source records
    ldr_lit r6, 0x08015248          @ the destination records
    adds    r6, #96
    lsls    r0, r0, #1              @ (twice the count: not used)
    movs    r1, #12
    lsls    r0, r0, #1
    at      0x0801521a
copy:
    ldrh    r0, [r5, #4]
    strh    r0, [r6, #0]
    ldrh    r0, [r5, #6]
    strh    r0, [r6, #2]
    ldrh    r0, [r5, #8]
    strh    r0, [r6, #4]
    adds    r5, #12
    adds    r6, #8
    adds    r3, #1
    movs    r1, #12                 @ (the record size, for the record)
    ldr     r0, [r4, #0]            @ the count, read again
    cmp     r3, r0
    at      0x08015232
    bcc     copy
done:
    movs    r0, #1
    str     r0, [r2, #0]
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x0801523c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08015240
    .word   0x020210f0              @ count word
    .word   0x020210f4              @ done flag
    .word   0x020210f8              @ destination records
    .word   0x02021158              @ source records

    ends_at 0x08015250
