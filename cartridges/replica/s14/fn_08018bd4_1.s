@ EEPROM block write with waiting: calls the write routine at 0x08018be8 with
@ r0 cut to 16 bits, r1 unchanged and r2 = 1 (always wait out the time count),
@ and returns its result cut to 16 bits.

    .include "replica.inc"
    routine fn_08018bd4_1
    .p2align 2                      @ literal loads need a word-aligned section
    push    {lr}
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    movs    r2, #1                  @ wait for the whole time count
    bl      0x08018be8              @ write the block
    lsls    r0, r0, #16
    lsrs    r0, r0, #16
    pop     {r1}
    at      0x08018be6
    bx      r1

    ends_at 0x08018be8
