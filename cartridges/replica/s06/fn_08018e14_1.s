@ Call veneer: Thumb code that holds a routine's address in sp calls it by BL
@ to this veneer, which jumps there with lr still the caller's return
@ address (ARM state when bit 0 of sp is clear).

    .include "replica.inc"
    routine fn_08018e14_1

    bx      sp
    nop                             @ never executed

    ends_at 0x08018e18
