@ Guarded halfword store and call.
@
@ When the word that the pool's first word points to is exactly 1, stores the
@ low halfword of r0 at (the pool's table address) + 2 x r1 and calls the
@ routine at 0x0800761c with r0 and r1 as they came; otherwise returns at once.
@ The guard word lives in this set's scratch and is 0 unless a caller of ours
@ sets it, so other callers' r1 never addresses anything.

    .include "replica.inc"
    routine fn_0801604c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    adds    r2, r0, #0
    adds    r3, r1, #0
    ldr_lit r0, 0x08016070          @ the guard word
    ldr     r0, [r0, #0]
    cmp     r0, #1
    bne     done
    ldr_lit r1, 0x08016074          @ the halfword table
    lsls    r0, r3, #1
    adds    r1, r1, r0
    strh    r2, [r1, #0]
    adds    r0, r2, #0
    adds    r1, r3, #0
    at      0x08016066
    bl      0x0800761c
done:
    pop     {r0}
    at      0x0801606c
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08016070
    .word   0x02020050              @ guard word
    .word   0x02020060              @ halfword table

    ends_at 0x08016078
