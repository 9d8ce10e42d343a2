@ ARM half of the interworking stub at 0x08018e84.

    .include "replica.inc"
    routine fn_08018e88_0

    b       0x08018854

    ends_at 0x08018e8c
