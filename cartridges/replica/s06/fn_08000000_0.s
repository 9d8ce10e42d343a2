@ Reset vector: the processor starts here in ARM supervisor state and goes
@ straight on to the start-up code. The rest of the first 0xc0 bytes is the
@ cartridge header area, which nothing executes or reads.

    .include "replica.inc"
    routine fn_08000000_0

    b       0x080000c0

    pad_to  0x080000c0
    ends_at 0x080000c0
