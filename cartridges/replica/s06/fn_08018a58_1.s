@ Halfword or word copy or fill through the BIOS (CpuSet): r0 source, r1
@ destination, r2 count and mode, as the BIOS service takes them.

    .include "replica.inc"
    routine fn_08018a58_1

    swi     0x0b
    bx      lr

    ends_at 0x08018a5c
