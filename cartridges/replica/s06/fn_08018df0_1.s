@ Call veneer: Thumb code that holds a routine's address in r4 calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of r4 is clear).

    .include "replica.inc"
    routine fn_08018df0_1

    bx      r4
    nop                             @ never executed

    ends_at 0x08018df4
