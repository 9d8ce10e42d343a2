@ Either stores a group of values through the in-span pool (when the pool's
@ switch word is 0) or converts two blocks with 0x0800a8a0 (r1 source, r2
@ destination in this routine's window, r3 an even size; r5 stored in the
@ stack word before each call, which that routine does not read).
@ Out: r4-r6 kept.

    .include "replica.inc"
    routine fn_08014524_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, lr}
    sub     sp, #4
    ldr_lit r4, 0x08014558          @ the switch word
    ldr     r0, [r4, #0]
    cmp     r0, #0
    bne     convert

    @ The group of values.

    @ The group of values.
    ldr_lit r1, 0x0801455c          @ group value 1
    str     r1, [r4, #4]
    ldr_lit r2, 0x08014560          @ group value 2
    str     r2, [r4, #8]
    ldr_lit r3, 0x08014564          @ group value 3
    str     r3, [r4, #12]
    ldr_lit r1, 0x08014568          @ group value 4
    str     r1, [r4, #16]
    ldr_lit r2, 0x0801456c          @ group value 5
    str     r2, [r4, #20]
    ldr_lit r3, 0x08014570          @ group value 6
    str     r3, [r4, #24]
    cmp     r1, #188
    bne     1f
    subs    r2, r3, #7
1:
    subs    r3, #1
    movs    r0, #99
    lsrs    r1, r2, #15
    at      0x08014554
    b       done
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08014558
    .word   0x02021720              @ switch word
    .word   0x02021724              @ group value 1
    .word   0x02021728              @ group value 2
    .word   0x0202172c              @ group value 3
    .word   0x02021730              @ group value 4
    .word   0x02021734              @ group value 5
    .word   0x02021738              @ group value 6
convert:

    @ Two blocks through 0x0800a8a0.
    ldr_lit r6, 0x080145ac          @ the blocks
    movs    r5, #32

    @ Work on free registers and the frame that leaves the results alone.
    lsrs    r0, r1, #6
    str     r5, [sp, #0]
    adds    r1, r6, #0
    adds    r2, r1, #0
    adds    r2, #32
    movs    r3, #16                 @ an even size
    at      0x08014584
    bl      0x0800a8a0
    adds    r6, #16                 @ the second block

    @ Work on free registers and the frame that leaves the results alone.
    ldr_lit r1, 0x080145b0
    ldr_lit r2, 0x080145b4
    str     r5, [sp, #0]
    adds    r1, r6, #0
    adds    r2, r1, #0
    adds    r2, #32
    movs    r3, #16                 @ an even size
    at      0x08014598
    bl      0x0800a8a0
    adds    r4, r4, r5
    adds    r0, r6, #0
done:

    @ Work on free registers and the frame that leaves the results alone.
    adds    r2, r3, r0
    add     sp, #4
    pop     {r4, r5, r6}
    pop     {r0}
    at      0x080145a8
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080145ac
    .word   0x02021740              @ blocks
    .word   0x02021780              @ (spare)
    .word   0x02021784              @ (spare)

    ends_at 0x080145b8
