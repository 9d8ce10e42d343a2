@ Call veneer: Thumb code that holds a routine's address in r1 calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of r1 is clear).

    .include "replica.inc"
    routine fn_08018de4_1

    bx      r1
    nop                             @ never executed

    ends_at 0x08018de8
