@ A lone return: goes back to wherever lr points.

    .include "replica.inc"
    routine fn_08015da4_1

    bx      lr
    nop                             @ never executed

    ends_at 0x08015da8
