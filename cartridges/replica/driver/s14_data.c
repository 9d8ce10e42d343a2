/* Constant data that set 14's routines read through their literal words:
   the serial EEPROM's description record. It lives in the driver's part of
   the cartridge, so it is there from reset on, whoever calls the routines.

   The record, as the EEPROM routines at 0x08018aa4-0x08018da0 read it:
   +4 the number of 64-bit blocks (halfword), +6 the WAITCNT bits for the
   EEPROM (halfword), +8 the width of a block address in bits (byte). The
   chip takes 14-bit addresses (8 KiB), but the routines use only its first
   2 blocks: a write waits about 136 scanlines for the chip, and the retry
   scan of 0x08005e28 offers 64 blocks in a row, so with the whole chip in
   use one scan would hold the driver for some 38 frames. Past the count the
   routines answer at once with their out-of-range word. */
#include "replica.h"

struct s14_eeprom_record {
    u16 id, version;
    u16 blocks;
    u16 wait_state;
    u8 address_bits;
    u8 pad[3];
};

const struct s14_eeprom_record s14_eeprom_record = {
    .id = 0x0e0e, .version = 1, .blocks = 2, .wait_state = 3, .address_bits = 14,
};

/* The routines reach the record through this word, as the game reaches its
   current chip description through a pointer. */
const struct s14_eeprom_record *const s14_eeprom_record_pointer = &s14_eeprom_record;
