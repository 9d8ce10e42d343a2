@ Resets a record from its template: the record (its address kept in r12) gets
@ the template's first word masked, the second word doubled, two halfword
@ fields stepped and shifted, two byte fields adjusted, two fields derived
@ from one of them and two counters advanced (the first by the step word, the
@ second, a halfword, times 16 plus 9). Returns the record in r0 and 0 in r1
@ and r2. Uses r0-r3 and r12 only, no stack.

    .include "replica.inc"
    routine fn_0800a5c4_1
    .balign 4                       @ the section is word aligned (literal loads)

@ the record (kept in r12) and its template; the first word, masked
    ldr_lit r0, 0x0800a61c          @ the record
    mov     r12, r0
    ldr_lit r1, 0x0800a620          @ the template
    ldr     r3, [r1, #0]
    ldr_lit r2, 0x0800a624          @ mask
    ands    r3, r2
    str     r3, [r0, #0]

@ the second word, doubled
    ldr     r0, [r1, #4]
    lsls    r0, r0, #1
    mov     r2, r12                 @ the record
    str     r0, [r2, #4]

@ a halfword field stepped, a byte field lowered by 3
    ldrh    r3, [r1, #8]
    adds    r3, #1
    strh    r3, [r2, #8]
    ldrb    r3, [r1, #12]
    movs    r0, #3
    subs    r3, r3, r0
    strb    r3, [r2, #12]

@ the byte field's successor as a halfword field, and that plus 22 as a word
    adds    r0, r3, #1
    strh    r0, [r2, #24]
    movs    r3, #11
    lsls    r3, r3, #1
    adds    r3, r3, r0
    str     r3, [r2, #28]

@ the first counter advances by the step
    at      0x0800a5f4
    ldr_lit r3, 0x0800a628          @ the step
    mov     r0, r12                 @ the record
    ldr     r2, [r0, #16]
    adds    r2, r2, r3
    str     r2, [r0, #16]

@ the second counter: a halfword times 16 plus 9
    mov     r1, r12                 @ the record
    ldrh    r2, [r1, #20]
    lsls    r2, r2, #4
    movs    r3, #9
    adds    r2, r2, r3
    strh    r2, [r1, #20]

@ the flags byte gets its "reset" bit; the record returned in r0
    mov     r2, r12                 @ the record
    ldrb    r3, [r2, #14]
    movs    r1, #0x80
    adds    r3, r3, r1
    strb    r3, [r2, #14]

@ the record in r0; r1 and r2 return 0 (nothing of the template left over)
    movs    r1, #0
    movs    r2, #0
    mov     r0, r12
    bx      lr
    at      0x0800a61c
    .word   0x02015100              @ the record
    .word   0x02015140              @ the template
    .word   0x00ff00ff              @ mask
    .word   0x00000010              @ the step
    ends_at 0x0800a62c
