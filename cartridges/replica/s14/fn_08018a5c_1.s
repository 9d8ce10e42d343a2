@ Three-way store chosen by a 16-bit argument.
@
@ In: r0, cut to 16 bits. 4 and 64 each store one word of the pool through the
@ address in the pool beside it and return r0 = 0; any other value stores the
@ third pair and returns r0 = 1. The stores land in this routine's window of
@ the set's scratch area.
@ Out: r0 as above; r1 the return address; r2 the stored word.

    .include "replica.inc"
    routine fn_08018a5c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    lsls    r0, r0, #16             @ the argument is a halfword
    lsrs    r0, r0, #16
    subs    r0, #4                  @ r0 = 0 exactly for 4
    bne     not_4
    ldr_lit r1, 0x08018a70          @ where the value for 4 goes
    ldr_lit r2, 0x08018a74          @ the value for 4
    str     r2, [r1, #0]
    movs    r0, #0                  @ result 0
    b       done
    at      0x08018a70
    .word   0x02020000              @ address for 4
    .word   0x00000004              @ value for 4
not_4:
    subs    r0, #60                 @ r0 = 0 exactly for 64
    bne     other
    ldr_lit r1, 0x08018a84          @ where the value for 64 goes
    ldr_lit r2, 0x08018a88          @ the value for 64
    str     r2, [r1, #0]            @ r0 is already 0
    b       done
    at      0x08018a84
    .word   0x02020004              @ address for 64
    .word   0x00000040              @ value for 64
other:
    ldr_lit r1, 0x08018a9c          @ where the value for the others goes
    ldr_lit r2, 0x08018aa0          @ the value for the others
    str     r2, [r1, #0]
    movs    r0, #1                  @ result 1
done:
    movs    r0, r0                  @ flags from the result
    pop     {r1}
    at      0x08018a98
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read
    at      0x08018a9c
    .word   0x02020008              @ address for any other value
    .word   0xffffffff              @ value for any other value

    ends_at 0x08018aa4
