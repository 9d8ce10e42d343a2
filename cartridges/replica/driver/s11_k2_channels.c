/* Checks of 0x0800a17c's first word copy after its set-up, worked out by hand
   from the routine. Ids 0x0a6010 + n.

   The entry turns the routine on (control halfword 0x02015000 = 1) with the
   lock (0x02015004) clear, mode 0 (0x02015002) and the ready halfword
   (0x02015006) clear, so the channels (0x02015040) are set up. The set-up
   writes their halfwords +0 to +46 only; the frame count at +0x40 goes up
   by one before the copy. Word 40 of the channels (0x020150e0) is given the
   value 0x12345678 before the call.
     - the first copy takes the 56 channel words into the first buffer
       (0x02015c00): its word 40 (0x02015ca0) is 0x12345678;
     - the channel loops reach at most the table's halfwords 0-6 and 16-22
       and the buffer's halfwords 0-6;
     - the buffer is copied back into the channel table (0x02016200), and the
       table into the buffer: both hold 0x12345678 at word 40 (0x020162a0,
       0x02015ca0);
     - the set-up marks itself done: the ready halfword is 1. */
#include "replica.h"

#define ID(n) (0x0a6010u + (n))

static void channels_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W16(0x02015000) = 1;                /* on */
    W16(0x02015002) = 0;                /* mode 0: the set-up */
    W16(0x02015004) = 0;                /* lock */
    W16(0x02015006) = 0;                /* ready */
    W32(0x020150e0) = 0x12345678;       /* channels word 40 */
    W32(0x02015ca0) = 0;
    W32(0x020162a0) = 0;
}

static void channels_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_present(0x0800d490) || !replica_present(0x08016078)) return;
    check(ID(0), W32(0x02015ca0), 0x12345678);
    check(ID(1), W32(0x020162a0), 0x12345678);
    check(ID(2), W16(0x02015006), 1);
}

REPLICA_ENTRY(s11_k2_channels) = {
    .target = 0x0800a17d, .via = 12, .set = 11, .first = 28, .period = 32,
    .prepare = channels_prepare, .check = channels_check,
};
