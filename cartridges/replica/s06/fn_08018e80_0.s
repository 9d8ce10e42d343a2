@ ARM half of the interworking stub at 0x08018e7c.

    .include "replica.inc"
    routine fn_08018e80_0

    b       0x08000218

    ends_at 0x08018e84
