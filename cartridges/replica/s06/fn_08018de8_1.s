@ Call veneer: Thumb code that holds a routine's address in r2 calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of r2 is clear).

    .include "replica.inc"
    routine fn_08018de8_1

    bx      r2
    nop                             @ never executed

    ends_at 0x08018dec
