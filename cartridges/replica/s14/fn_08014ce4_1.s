@ Two counted request loops and a final request (three words each to the
@ request words, the disconnected DMA stand-in, with the third read back).
@
@ In: r0, zero-extended to 16 bits. The selector word (0-3) picks the source
@ among four pool words; a fifth replaces it when bit 0 of r0 is set (with
@ neither, the source is r2 as it came: it is only stored). Loop 1 and loop 2
@ run their count words' value of passes, at most 120, and are skipped when
@ that is not positive or their guard word is 0; each pass writes the source,
@ its destination (moving on by 32) and the control word. The final request is
@ skipped when r0 is above the pool's bound (unsigned). Out: r4-r10 kept.

    .include "replica.inc"
    routine fn_08014ce4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    mov     r7, r10
    mov     r6, r9
    mov     r5, r8
    push    {r5, r6, r7}
    sub     sp, #4
    lsls    r0, r0, #16
    lsrs    r0, r0, #16             @ a halfword argument
    str     r0, [sp, #0]
    ldr_lit r1, 0x08014e54          @ the selector
    ldr     r1, [r1, #0]
    cmp     r1, #0
    bne     1f
    ldr_lit r2, 0x08014e58          @ source 0
1:
    cmp     r1, #1
    bne     1f
    ldr_lit r2, 0x08014e5c          @ source 1
1:
    cmp     r1, #2
    bne     1f
    ldr_lit r2, 0x08014e60          @ source 2
1:
    cmp     r1, #3
    bne     1f
    ldr_lit r2, 0x08014e64          @ source 3
1:
    movs    r3, #1
    ands    r3, r0
    beq     1f
    ldr_lit r2, 0x08014e68          @ the odd source
1:
    mov     r8, r2                  @ r8 = the source
    ldr_lit r6, 0x08014e6c          @ the request words
    ldr_lit r7, 0x08014e7c          @ the control word

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r2, 0x08014e70
    ldr     r3, [r2, #0]
    ldr_lit r3, 0x08014e74
    ldr     r0, [r3, #0]
    cmp     r0, #27
    bne     1f
    adds    r1, r2, #0
1:
    strb    r2, [r6, #8]
    strh    r3, [r6, #12]
    mov     r0, sp
    ands    r3, r2
    cmp     r2, #49
    adds    r3, r0, #0
    str     r0, [r6, #0]
    mov     r1, r11
    ands    r2, r3
    movs    r3, #3
    subs    r0, r1, #2
    ldr     r1, [r6, #4]
    mov     r12, r2
    negs    r3, r0
    movs    r0, #19
    adds    r1, r2, #0
    strb    r1, [r6, #8]
    ands    r3, r0
    movs    r0, #167
    adds    r1, r2, #0
    cmp     r2, #41
    adds    r3, r0, #0
    movs    r0, #115
    lsls    r1, r2, #18
    cmp     r2, #189
    adds    r3, r0, #0
    movs    r0, #63
    adds    r1, r2, #0
    cmp     r2, #137
    adds    r3, r0, #0
    adds    r0, r1, #0

    @ Loop 1.
    ldr_lit r4, 0x08014e70          @ count 1
    ldr     r4, [r4, #0]
    cmp     r4, #120
    ble     1f
    movs    r4, #120
1:
    cmp     r4, #0
    ble     loop1_done
    ldr_lit r0, 0x08014e74          @ guard 1
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     loop1_done
    ldr_lit r5, 0x08014e78          @ destination 1
    mov     r0, r8
    movs    r1, #32
    mov     r9, r1
    at      0x08014d8a
loop1:
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r2, [r6, #8]
    add     r5, r9
    adds    r0, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x08014d9a
    bne     loop1
loop1_done:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r3, 0x08014e80
    ldr     r0, [r3, #0]
    cmp     r0, #27
    ble     1f
    adds    r1, r2, #0
1:
    strb    r2, [r6, #8]
    strh    r3, [r6, #12]
    mov     r0, sp
    ands    r3, r2
    cmp     r2, #49
    adds    r3, r0, #0
    str     r0, [r6, #0]
    mov     r1, r11
    ands    r2, r3
    subs    r3, #3
    subs    r0, r1, #2
    ldr     r1, [r6, #4]
    mov     r12, r2
    movs    r3, #7
    lsls    r0, r1, #4
    mov     r1, r8
    cmp     r2, #93
    adds    r3, r0, #0
    movs    r0, #167

    @ Loop 2.
    ldr_lit r4, 0x08014e80          @ count 2
    ldr     r4, [r4, #0]
    cmp     r4, #120
    ble     1f
    movs    r4, #120
1:
    cmp     r4, #0
    ble     loop2_done
    ldr_lit r0, 0x08014e84          @ guard 2
    ldr     r0, [r0, #0]
    cmp     r0, #0
    beq     loop2_done
    ldr_lit r5, 0x08014e88          @ destination 2
    mov     r0, r8
    movs    r1, #32
    mov     r9, r1
    at      0x08014dea
loop2:
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r2, [r6, #8]
    add     r5, r9
    adds    r0, #4
    subs    r4, #1
    cmp     r4, #0
    at      0x08014dfa
    bne     loop2
loop2_done:

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r0, 0x08014e84
    ldr     r1, [r0, #0]
    cmp     r1, #64
    bne     1f
    lsls    r2, r3, #27
1:
    cmp     r3, #138
    beq     1f
    lsls    r0, r1, #6
1:
    ldr     r1, [r6, #4]
    ldrh    r2, [r6, #8]
    cmp     r3, r10
    negs    r0, r1
    adds    r1, #1
    adds    r2, r3, #0
    ldrb    r3, [r6, #12]
    add     r0, r9
    lsls    r1, r2
    cmp     r2, #145
    adds    r3, r0, #0
    str     r3, [r6, #0]
    mov     r1, r8
    cmp     r2, #93
    adds    r3, r0, #0
    str     r3, [r6, #0]
    adds    r1, r2, #0
    strb    r1, [r6, #8]

    @ The final request, unless r0 is above the bound.
    ldr     r0, [sp, #0]
    movs    r1, #255
    cmp     r0, r1
    bhi     final_done
    mov     r0, r8
    str     r0, [r6, #0]
    str     r5, [r6, #4]
    str     r7, [r6, #8]
    ldr     r2, [r6, #8]
final_done:
    add     sp, #4
    pop     {r3, r4, r5}
    mov     r8, r3
    mov     r9, r4
    mov     r10, r5
    pop     {r4, r5, r6, r7}
    pop     {r0}
    at      0x08014e50
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014e54
    .word   0x02021580              @ selector
    .word   0x08014e54              @ source 0: this pool
    .word   0x08014e58              @ source 1
    .word   0x08014e5c              @ source 2
    .word   0x08014e60              @ source 3
    .word   0x08014e64              @ the odd source
    .word   0x010000d4              @ request words (disconnected DMA stand-in)
    .word   0x02021584              @ count 1
    .word   0x02021588              @ guard 1
    .word   0x0202158c              @ destination 1
    .word   0x84000008              @ control word
    .word   0x02021590              @ count 2
    .word   0x02021594              @ guard 2
    .word   0x02021598              @ destination 2

    ends_at 0x08014e8c
