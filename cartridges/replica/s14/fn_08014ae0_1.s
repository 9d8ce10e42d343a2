@ Two-pass adjustment of a pair of records, no call.
@
@ The in-span pool gives two records and their limits; forward tests choose
@ what each pass (two passes) changes: a record word is raised towards its
@ limit, halfwords are swapped and flags are set in the pool's flag block.
@ Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08014ae0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #8
    ldr_lit r4, 0x08014b18          @ record 0
    ldr_lit r5, 0x08014b1c          @ record 1
    ldr_lit r6, 0x08014b20          @ the flags
    ldr_lit r7, 0x08014b24          @ the limit

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r0, #79
    bne     1f
    adds    r1, r2, #0
1:
    cmp     r2, #153
    beq     1f
    adds    r3, r0, #0
1:
    str     r0, [r6, #4]
    strh    r1, [r6, #8]
    mov     r12, r2
    subs    r3, #2
    adds    r0, r1, #0
    ldr_lit r3, 0x08014b24
    str     r0, [r6, #12]
    mov     r1, sl
    movs    r0, #123
    lsls    r1, r2, #31
    str     r1, [r6, #12]
    at      0x08014b16
    b       passes
    at      0x08014b18
    .word   0x02021410              @ record 0
    .word   0x02021420              @ record 1
    .word   0x02021430              @ flags
    .word   0x00000040              @ the limit
passes:

    @ Work on free registers and the frame that leaves the results alone.
    add     r1, sp, #4
    cmp     r2, #153
    bne     1f
    adds    r3, r0, #0
1:
    cmp     r0, #27
    blt     1f
    adds    r1, r2, #0
1:
    str     r2, [r6, #12]
    strh    r3, [r6, #16]
    mov     r0, sp
    adds    r1, #4
    adds    r2, r3, #0
    ands    r3, r2
    str     r0, [r6, #4]
    strh    r1, [r6, #8]
    mov     r2, sp
    subs    r3, #3
    adds    r0, r1, #0
    ldr     r1, [r6, #8]
    cmp     r2, #145
    movs    r0, #0
    str     r0, [sp, #0]            @ pass 0
    at      0x08014b54
pass:
    ldr     r0, [r4, #0]
    cmp     r7, r0
    ble     at_limit
    adds    r0, #1
    str     r0, [r4, #0]            @ towards the limit
at_limit:
    ldr_lit r1, 0x08014b70          @ the pass flag
    movs    r2, #1
    strb    r2, [r1, #0]            @ a pass ran
    at      0x08014b64

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x08014b74
    ldr     r3, [r2, #0]
    movs    r3, #5
    ldr_lit r0, 0x08014b74
    at      0x08014b6c
    b       swap
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014b70
    .word   0x02021438              @ pass flag
    .word   0x0202143c              @ (second pass flag)
swap:
    ldrh    r0, [r4, #4]
    ldrh    r1, [r5, #4]
    strh    r1, [r4, #4]
    strh    r0, [r5, #4]            @ the halfwords swapped

    @ Work on free registers and the frame that leaves the results alone.
    cmp     r1, r2
    adds    r0, r6, #0
    ldr     r1, [r0, #0]
    cmp     r1, #64
    bne     1f
    lsls    r2, r3, #27
1:
    cmp     r3, #138
    bgt     1f
    lsls    r0, r1, #6
1:
    ldr     r1, [r6, #8]
    ldrh    r2, [r6, #12]
    mov     r2, sl
    negs    r0, r1
    adds    r1, #1
    adds    r2, r3, #0
    ldrb    r3, [r6, #16]
    ldrh    r0, [r6, #4]
    mov     r0, sl
    cmp     r2, r3
    subs    r3, #7
    lsls    r0, r1, #4
    ldr     r1, [r6, #8]
    mov     r2, r9
    ands    r3, r0
    movs    r0, #167
    adds    r1, r2, #0
    str     r2, [r6, #12]
    subs    r3, #1
    ldr     r0, [sp, #0]
    adds    r0, #1
    str     r0, [sp, #0]
    cmp     r0, #1
    at      0x08014bc0
    ble     pass

    @ Work on free registers and the frame that leaves the results alone.
    str     r0, [r6, #4]
    strh    r1, [r6, #8]
    mov     r12, r2
    subs    r3, #2
    adds    r0, r1, #0
    cmp     r1, r2
    str     r0, [r6, #12]
    cmp     r3, r10
    movs    r0, #123
    lsls    r1, r2, #31
    cmp     r2, #197
    ldr_lit r0, 0x08014bf0          @ the done flag
    ldr_lit r1, 0x08014bf4          @ the done value
    str     r1, [r0, #0]
    add     sp, #8
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014bec
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014bf0
    .word   0x02021440              @ done flag
    .word   0x00000001              @ the done value

    ends_at 0x08014bf8
