@ Fast word copy or fill through the BIOS (CpuFastSet): r0 source, r1
@ destination, r2 count and mode, as the BIOS service takes them.

    .include "replica.inc"
    routine fn_08018a54_1

    swi     0x0c
    bx      lr

    ends_at 0x08018a58
