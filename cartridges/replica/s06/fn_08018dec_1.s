@ Call veneer: Thumb code that holds a routine's address in r3 calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of r3 is clear).

    .include "replica.inc"
    routine fn_08018dec_1

    bx      r3
    nop                             @ never executed

    ends_at 0x08018df0
