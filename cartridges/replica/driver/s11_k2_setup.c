/* Checks of the countdown routine 0x0800a68c on its set-up path (countdown
   halfword 0x02015390 at zero), worked out by hand from the routine. The
   record is at 0x02015300, the guard word at 0x02015380. Ids 0x0a6000 + n.

   The entry leaves the guard at 0 and these record words before the call:
   +12 = 0x100, +28 = 0x200, +92 = 0x300, +104 = 0x400, +116 = 0x500.
     - set-up 1 stores 0x00010002, 0x00030004, 0x00050006 at +0, +4, +8 and
       takes +12 (0x100) as the value at hand;
     - guard 0: set-up 2 runs: (0x100 + 0x11111111) << 1 = 0x22222422 at +16,
       and +28 (0x200) goes to +24;
     - set-ups 3 to 5 need guards 1 to 3 and are skipped;
     - set-up 6: the value at hand is now +28 (0x200):
       (0x200 + 0x55555555) << 2 = 0x55555755 << 2 = 0x55555d54 (32 bits) at
       +80, and +92 (0x300) goes to +88;
     - set-up 7: (0x300 + 0x66666666) << 3 = 0x66666966 << 3 = 0x33334b30 at
       +92, and +104 (0x400) goes to +100;
     - set-up 8 writes +104 (0x77777777) after set-up 7 read it, and reads
       +116 (0x500) before set-up 9 replaces it with 0x88888888;
     - set-up 9: the first word 0x00010002 plus the replaced 0x500 =
       0x00010502 at +124.
   The set-up path leaves the countdown at zero. */
#include "replica.h"

#define ID(n) (0x0a6000u + (n))

#define RECORD 0x02015300u

static void setup_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W16(0x02015390) = 0;                /* countdown: the set-up path */
    W32(0x02015380) = 0;                /* guard */
    W32(RECORD + 12) = 0x100;
    W32(RECORD + 28) = 0x200;
    W32(RECORD + 92) = 0x300;
    W32(RECORD + 104) = 0x400;
    W32(RECORD + 116) = 0x500;
}

static void setup_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(0), W32(RECORD + 16), 0x22222422);
    check(ID(1), W32(RECORD + 24), 0x200);
    check(ID(2), W32(RECORD + 80), 0x55555d54);
    check(ID(3), W32(RECORD + 88), 0x300);
    check(ID(4), W32(RECORD + 92), 0x33334b30);
    check(ID(5), W32(RECORD + 100), 0x400);
    check(ID(6), W32(RECORD + 116), 0x88888888);
    check(ID(7), W32(RECORD + 124), 0x00010502);
    check(ID(8), W16(0x02015390), 0);
}

REPLICA_ENTRY(s11_k2_setup) = {
    .target = 0x0800a68d, .via = 12, .set = 11, .first = 27, .period = 32,
    .prepare = setup_prepare, .check = setup_check,
};
