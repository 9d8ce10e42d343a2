@ Copies r2 bytes from r1 to r0 and returns r0.
@
@ When r2 is at least 16 and both addresses are multiples of 4, it copies 16
@ bytes a pass (four single-register LDMIA/STMIA pairs) while more than 15
@ remain, then 4 bytes a pass while more than 3 remain; the rest, or everything
@ when an address is unaligned or r2 is below 16, goes byte by byte.
@ Returns by pop {r4, r5, pc}, so it stays in Thumb state.

    .include "replica.inc"
    routine fn_08018e1c_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, lr}
    adds    r5, r0, #0              @ the result
    adds    r3, r1, #0              @ r3 = source
    adds    r1, r0, #0              @ r1 = destination
    cmp     r2, #15
    bls     bytes
    adds    r4, r3, #0
    orrs    r4, r1
    movs    r0, #3
    ands    r4, r0
    bne     bytes                   @ an unaligned address
    adds    r4, r2, #0
    lsrs    r4, r4, #4              @ r4 = 16-byte passes (for the record)
    at      0x08018e36
by16:
    ldmia   r3!, {r0}
    stmia   r1!, {r0}
    ldmia   r3!, {r0}
    stmia   r1!, {r0}
    ldmia   r3!, {r0}
    stmia   r1!, {r0}
    ldmia   r3!, {r0}
    stmia   r1!, {r0}
    subs    r2, #16
    cmp     r2, #15
    at      0x08018e4a
    bhi     by16
    cmp     r2, #3
    bls     bytes
    at      0x08018e50
by4:
    ldmia   r3!, {r0}
    stmia   r1!, {r0}
    subs    r2, #4
    cmp     r2, #3
    at      0x08018e58
    bhi     by4
bytes:
    cmp     r2, #0
    beq     done
    movs    r4, #3                  @ r4 = the alignment bits (for the record)
    ands    r4, r2
    orrs    r4, r3
    eors    r4, r1
    lsls    r4, r4, #30
    at      0x08018e68
by1:
    ldrb    r0, [r3, #0]
    strb    r0, [r1, #0]
    adds    r3, #1
    adds    r1, #1
    subs    r2, #1
    cmp     r2, #0
    at      0x08018e74
    bne     by1
done:
    adds    r0, r5, #0              @ r0 as it came
    at      0x08018e78
    pop     {r4, r5, pc}
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08018e7c
