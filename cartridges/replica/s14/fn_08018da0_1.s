@ EEPROM write with verify and retries: up to three attempts with r0 (cut to
@ 16 bits) and r1, each a write through 0x08018bd4 and, when that returns 0, a
@ verify through 0x08018d48. Returns 0 as soon as one attempt had both return
@ 0; after the third failed attempt it returns the last nonzero result.

    .include "replica.inc"
    routine fn_08018da0_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {r4, r5, r6, r7, lr}
    lsls    r0, r0, #16
    lsrs    r4, r0, #16             @ r4 = block number
    adds    r5, r1, #0              @ r5 = the data
    movs    r6, #0                  @ attempts made
    movs    r7, #0                  @ last result
    b       attempt
retry:
    adds    r6, #1
    lsls    r6, r6, #24             @ a byte counter
    lsrs    r6, r6, #24
    cmp     r6, #2
    bhi     done                    @ three attempts failed
attempt:
    adds    r0, r4, #0
    adds    r1, r5, #0
    bl      0x08018bd4              @ write
    lsls    r0, r0, #16
    lsrs    r7, r0, #16
    bne     retry
    adds    r0, r4, #0
    adds    r1, r5, #0
    bl      0x08018d48              @ verify
    lsls    r0, r0, #16
    lsrs    r7, r0, #16
    bne     retry
done:
    lsls    r0, r7, #16
    lsrs    r0, r0, #16
    pop     {r4, r5, r6, r7}
    pop     {r1}
    at      0x08018ddc
    bx      r1
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08018de0
