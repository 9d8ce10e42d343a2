@ Three calls in a row: 0x0800edf4, 0x080085e0 and the 32 KiB copy at
@ 0x08014394.

    .include "replica.inc"
    routine fn_08014250_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    bl      0x0800edf4
    bl      0x080085e0
    bl      0x08014394              @ save the work area
    pop     {r0}
    at      0x08014260
    bx      r0
    .hword  0x46c0                  @ alignment, never executed or read

    ends_at 0x08014264
