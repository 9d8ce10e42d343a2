/* Checks of the words that the loop over six routines (0x0800bbd4) keeps in
   its working area, 0x02018000. Each entry lays out the words it needs, calls
   the routine with mode 0 and one flagged pass, and compares the words with
   values worked out by hand from the routine. Ids 0x126000 + n.

   Common to both: mode 0 is none of 4, 5, 7, so the chain stores the entry
   stamp 0xbc2 + 0 = 0xbc2 at +0x04 and goes straight to the loop. The flag
   count starts at the stamp's low six bits, 0xbc2 & 63 = 2. A flagged pass's
   value is (weight x flag / 4 + offset) & 0x3ff; its phase is
   (0x0bc2 / 4 + 1) x 2 = (752 + 1) x 2 = 0x5e2, which goes into the phase
   total at +0x18 unless the value's bits 7-9 read 6 (both values here are
   below 0x80). The call through the veneer returns 0x02018700 (not 0), so
   0x0801604c is not called.

   Entry "mix": pass 3 flagged 1, weight 8, offset 5, last value 7, hold
   word 0, mix 1. Value = 8 x 1 / 4 + 5 = 7; the mix becomes 1 x 2 + 7 = 9;
   the flagged-pass word 0 + 1 = 1. Flag count 2 + 1 = 3: neither 6 nor
   ending in 7, so no summary runs.

   Entry "fold": pass 5 flagged 4, weight 8, offset 5, every other weight and
   value 0, hold word 2, mix 1, total 0x40. Value = 8 x 4 / 4 + 5 = 13; the
   hold word keeps the mix at 1. Flag count 2 + 4 = 6, so the total becomes
   ((0x40 + 63) / 64 + 13 x 3) x 2 + 0x100 = (1 + 39) x 2 + 256 = 0x150
   (pass 5 is weighed by 3, passes 4, 6 and 7 have value 0). */
#include "replica.h"

#define ID(n) (0x126000u + (n))
#define WORDS REPLICA_SCRATCH(12)
#define FLAGS (WORDS + 0x90u)

static void lay_out(u32 pass, u16 flag, u32 hold, u32 total) {
    for (u32 i = 0; i < 8; ++i) {
        W16(FLAGS + 2 * i) = 0;
        W16(WORDS + 0x20u + 2 * i) = 0;
        W16(WORDS + 0x30u + 2 * i) = 0;
        W32(WORDS + 0x40u + 4 * i) = 0;
    }
    W16(FLAGS + 2 * pass) = flag;
    W16(WORDS + 0x20u + 2 * pass) = 8;
    W16(WORDS + 0x30u + 2 * pass) = 5;
    W32(WORDS + 0x00u) = 0;
    W32(WORDS + 0x0cu) = hold;
    W32(WORDS + 0x18u) = 0;
    W32(WORDS + 0x1cu) = 1;
    W32(WORDS + 0x60u) = total;
}

static void mix_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    lay_out(3, 1, 0, 0);
    W32(WORDS + 0x4cu) = 7;
    r->r[0] = 0;
}
static void mix_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(1), W32(WORDS + 0x04u), 0xbc2u);
    check(ID(2), W32(WORDS + 0x4cu), 7);
    check(ID(3), W32(WORDS + 0x1cu), 9);
    check(ID(4), W32(WORDS + 0x00u), 1);
    check(ID(5), W32(WORDS + 0x18u), 0x5e2u);
    check(ID(6), W32(WORDS + 0x60u), 0);
}
REPLICA_ENTRY(s12_h9_bbd4_mix) = {
    .target = 0x0800bbd5, .via = 12, .set = 12, .first = 3, .period = 8,
    .prepare = mix_args, .check = mix_check,
};

static void fold_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    lay_out(5, 4, 2, 0x40);
    r->r[0] = 0;
}
static void fold_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(16), W32(WORDS + 0x54u), 13);
    check(ID(17), W32(WORDS + 0x1cu), 1);
    check(ID(18), W32(WORDS + 0x60u), 0x150u);
    check(ID(19), W32(WORDS + 0x18u), 0x5e2u);
    check(ID(20), W32(WORDS + 0x00u), 1);
}
REPLICA_ENTRY(s12_h9_bbd4_fold) = {
    .target = 0x0800bbd5, .via = 12, .set = 12, .first = 7, .period = 8,
    .prepare = fold_args, .check = fold_check,
};
