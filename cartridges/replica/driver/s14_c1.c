/* Checks of the record that the test-chain routine (0x080130bc) builds in
   its window during its set-up. This entry runs right after the entry that
   calls the routine (same first pass and period; entries run in the order
   of their names), and only when that entry made its call. Ids 0x0e0300 + n.

   Worked out by hand from the routine's set-up: window 0x02022380, word k at
   0x02022380 + 4k; the first area 0x020223c0, area word k at 0x020223c0 + 4k.
     - words 4-10 link to the next word (word k holds 0x02022380 + 4(k+1));
       word 11 holds the frame address, as does area word 13;
     - area words 1-11 are the back links: area word k holds the address of
       window word k - 1;
     - area word 0 holds the frame address's low byte;
     - area word 12 holds the chain's last word, 0x020223ac (word 11);
     - area word 14: the last step's walk from word 1 over two links, word
       2's link, ends at word 3, 0x0202238c;
     - word 15: word 2's link is 0x0202238c, low byte 0x8c, minus 128 plus 4
       = 16.
   The main loop rewrites words 0-3 of the window, so they are not checked. */
#include "replica.h"

#define ID(n) (0x0e0300u + (n))

#define WINDOW 0x02022380u
#define AREA 0x020223c0u

static void record_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    /* The same condition as the calling entry: callees of other sets. */
    if (!replica_present(0x08005ee0) || !replica_present(0x0801251c) || !replica_present(0x0800418c)) return;
    for (u32 k = 4; k <= 10; ++k) check(ID(k), W32(WINDOW + 4 * k), WINDOW + 4 * (k + 1));
    for (u32 k = 1; k <= 11; ++k) check(ID(16 + k), W32(AREA + 4 * k), WINDOW + 4 * (k - 1));
    const u32 frame = W32(AREA + 4 * 13);
    check(ID(11), W32(WINDOW + 44), frame);
    check(ID(16), W32(AREA + 0), frame & 0xffu);
    check(ID(28), W32(AREA + 48), 0x020223acu);
    check(ID(30), W32(AREA + 56), 0x0202238cu);
    check(ID(15), W32(WINDOW + 60), 16);
}
REPLICA_ENTRY(s14_a_test_chains_record) = {
    .target = 0, .via = 14, .set = 14, .first = 21, .period = 64, .check = record_check,
};
