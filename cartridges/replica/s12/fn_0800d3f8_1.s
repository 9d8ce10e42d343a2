@ Two bounded searches over its tables, leaving a signed result in r0; keeps
@ r7 and r8-r12 untouched (its caller relies on r4, r7 and r10).
@ The first (skipped when the third argument exceeds the second by more than
@ 2) starts from the third argument's top byte and adds up to six bytes of
@ its table (+22 on, one more a pass; the byte at +12 first when the value
@ equals the difference's high part) while each stays within the bound;
@ the second compares the halfwords at +4 and +106 of the second table with
@ its limit for up to four passes. Result: the limit less the sum.

    .include "replica.inc"
    routine fn_0800d3f8_1
    .balign 4                       @ PC-relative loads need a word-aligned section

    at      0x0800d3f8
    push {r4, r5, r6, lr}
    adds r3, r2, #0                 @ r3: the sum, from the third argument
    subs r0, r2, r1                 @ r0: the third argument less the second,
    asrs r1, r0, #18                @ r1: its high part
    lsls r3, r3, #17
    at      0x0800d402
    cmp r0, #2
    at      0x0800d404
    bgt 0x0800d442
    at      0x0800d406
    ldr_lit r6, 0x0800d41c          @ r6: the first table
    asrs r0, r2, #24                @ r0: the value, the third argument's top byte
    adds r2, r1, r1                 @ r2: the bound, twice the high part
    at      0x0800d40c
    movs r4, #6                     @ r4: the passes
    subs r5, r2, r0                 @ r5: the bound less the value
    at      0x0800d410
    cmp r0, r1                      @ a value equal to the high part takes the
    at      0x0800d412
    bne 0x0800d420                  @ byte at +12 first, and the sum the value
    adds r3, r0, r3                 @ and the bound less the value
    adds r3, r3, r5
    at      0x0800d418
    b 0x0800d434
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d41c
    .word   0x02018d00

    @ the first loop
    at      0x0800d420
    subs r4, #1
    at      0x0800d422
    cmp r0, r2                      @ a value above the bound ends the search
    at      0x0800d424
    bgt 0x0800d442
    adds r3, r3, r0                 @ the sum takes it
    adds r5, r6, r4                 @ the next value: the byte at +22 plus the pass
    ldrb r0, [r5, #22]
    at      0x0800d42c
    cmp r4, #0
    at      0x0800d42e
    bne 0x0800d420
    adds r3, r1, r3                 @ six passes: the sum takes the high part
    ldr r2, [r6, #36]               @ and the bound is the table's word at +36
    ldrb r0, [r6, #12]              @ r0: the byte at +12
    at      0x0800d436
    ldr_lit r1, 0x0800d488          @ plus 203 (r1: the pool's word, which the
    movs r5, #203                   @ sum takes after six passes)
    adds r2, r2, r5
    at      0x0800d43c
    cmp r4, #0
    at      0x0800d43e
    bne 0x0800d420
    ldr r3, [r6, #124]

    @ between the loops
    at      0x0800d442
    adds r3, r3, r0                 @ the sum takes the last value
    movs r1, #129
    at      0x0800d446
    cmp r0, r2                      @ a last value other than the bound, or above
    at      0x0800d448
    bne 0x0800d47e                  @ 129, ends here
    lsls r3, r3, #4                 @ otherwise the sum counts sixteen times
    at      0x0800d44c
    cmp r0, r1
    at      0x0800d44e
    bgt 0x0800d47e
    at      0x0800d450
    ldr_lit r6, 0x0800d48c          @ r6: the second table
    movs r1, #74                    @ r2: the limit, twice the halfword at +74
    ldrsh r2, [r6, r1]
    lsls r2, r2, #1
    ldr r0, [r6, #48]               @ r0: the value, half the word at +48
    at      0x0800d45a
    ldr_lit r1, 0x0800d488          @ r1: the pool's word, added to the sum at the end (2 after the loop)
    adds r4, r0, #0
    lsrs r0, r4, #1
    at      0x0800d460
    movs r5, #4                     @ r5: the passes
    at      0x0800d462
    cmp r0, r2                      @ the value at the limit: done
    at      0x0800d464
    beq 0x0800d47c

    @ the second loop
    at      0x0800d466
    subs r5, #1
    at      0x0800d468
    cmp r0, r2                      @ a value above the limit ends it
    at      0x0800d46a
    bgt 0x0800d47e
    lsls r4, r5, #1                 @ the next value: the halfword at twice the pass
    adds r0, r6, #0
    ldrsh r0, [r0, r4]
    movs r2, #106                   @ the next limit: the halfword at +106
    ldrsh r2, [r6, r2]
    movs r1, #2                     @ r1: 2 once this loop has run
    at      0x0800d478
    cmp r5, #0
    at      0x0800d47a
    bne 0x0800d466
    adds r3, r1, r3
    at      0x0800d47e
    subs r0, r2, r3                 @ the result: the limit less the sum
    at      0x0800d480
    pop {r4, r5, r6}
    at      0x0800d482
    pop {r1}
    at      0x0800d484
    bx r1
    .hword  0x0000                     @ reached by nothing, read by nothing
    at      0x0800d488
    .word   0x00000030
    at      0x0800d48c
    .word   0x02018d00

    ends_at 0x0800d490
