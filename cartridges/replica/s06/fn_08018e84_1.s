@ Interworking stub into the DMA code loader: Thumb code calls it with BL;
@ bx pc switches to ARM state at the next word, the branch below.

    .include "replica.inc"
    routine fn_08018e84_1

    bx      pc
    nop                             @ never executed: bx pc skips it

    ends_at 0x08018e88
