@ Byte note. The record at the pool's first word: +0 the note (the return
@ address of the last call), +4 a count byte, +8 the step halfword (read as a
@ word). Each call moves the step two on (back to 19 once it passes 160,
@ signed), stores the pool's byte through 0x08014bf8 (the step itself when the
@ step before the call was 34), counts the byte at +4 down by three and notes
@ the return address. Entered only through `entries`. Out: r4 kept.

    .include "replica.inc"
    routine fn_0801474c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, lr}
    ldr_lit r4, 0x08014770          @ the record
    ldr_lit r3, 0x08014778          @ its count, record + 4
    ldr     r1, [r3, #4]            @ the step word, record + 8
    adds    r2, r1, #0              @ the step before this call
    adds    r1, #2                  @ two on
    cmp     r1, #160
    ble     1f
    movs    r1, #19                 @ past 160: back to 19
1:
    strh    r1, [r3, #4]            @ the new step
    ldr_lit r1, 0x08014774          @ the byte
    cmp     r2, #34
    bne     1f
    adds    r1, r2, #0              @ after step 34 the byte is 34
1:
    adds    r0, r1, #0              @ the byte, for the call
    at      0x0801476a
    bl      0x08014bf8              @ store the byte
    at      0x0801476e
    b       noted
    at      0x08014770
    .word   0x02021890              @ the record
    .word   0x0000005a              @ the byte
    .word   0x02021894              @ the record's count
noted:
    mov     r1, sp
    ldr     r0, [r1, #4]            @ the return address the push saved
    ldrh    r2, [r4, #4]            @ the count (and the byte after it)
    subs    r2, #3
    strb    r2, [r4, #4]            @ counted down by three
    str     r0, [r4, #0]            @ noted
    pop     {r4}
    pop     {r0}
    at      0x0801478c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08014790
