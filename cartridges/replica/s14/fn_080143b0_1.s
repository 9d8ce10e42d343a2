@ Restores the 32 KiB work area at 0x02000000 from the pool's address, one word
@ per pass, 8192 passes. The pool's address is 0x02000000 itself, so the
@ replica's copy leaves memory as it was.

    .include "replica.inc"
    routine fn_080143b0_1
    .p2align 2                      @ literal loads need a word-aligned section
    movs    r3, #128
    lsls    r3, r3, #18             @ 0x02000000
    ldr_lit r2, 0x080143c8          @ the copy
    movs    r1, #128
    lsls    r1, r1, #6              @ 8192 words
copy:
    ldmia   r2!, {r0}
    stmia   r3!, {r0}
    subs    r1, #1
    cmp     r1, #0
    bne     copy
    bx      lr
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x080143c8
    .word   0x02000000              @ the copy: the work area itself

    ends_at 0x080143cc
