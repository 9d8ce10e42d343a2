@ Call veneer: Thumb code that holds a routine's address in r10 calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of r10 is clear).

    .include "replica.inc"
    routine fn_08018e08_1

    bx      r10
    nop                             @ never executed

    ends_at 0x08018e0c
