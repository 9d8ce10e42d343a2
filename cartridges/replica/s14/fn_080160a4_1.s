@ Byte copy: r2 bytes (signed; none when 0 or negative) from r0 to r1, in
@ ascending order.

    .include "replica.inc"
    routine fn_080160a4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, lr}
    adds    r5, r0, #0              @ r5 = source
    adds    r4, r1, #0              @ r4 = destination
    movs    r3, #0
    cmp     r3, r2
    bge     done
copy:
    adds    r1, r5, r3
    adds    r0, r4, r3
    ldrb    r1, [r1]
    strb    r1, [r0]
    adds    r3, #1
    subs    r0, r3, r2              @ compare: done against the count
    at      0x080160bc
    blt     copy
done:
    pop     {r4, r5}
    pop     {r0}
    at      0x080160c2
    bx      r0

    ends_at 0x080160c4
