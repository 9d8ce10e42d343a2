@ Returns to wherever lr points.

    .include "replica.inc"
    routine fn_08018e18_1

    bx      lr
    nop                             @ never executed

    ends_at 0x08018e1c
