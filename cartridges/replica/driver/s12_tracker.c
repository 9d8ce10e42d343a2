/* A check of the two-axis tracker at 0x0800ceec on its first sample. Ids
   0x125000 + n.

   The entry clears the tracker's window (0x02018600, 256 bytes) and calls
   the routine for slot 3 (r0 = 11: the routine keeps r0 & 7). Worked out by
   hand from its code: the stir is the previous readings (0 + 0) plus the
   sample count just counted (1) plus the slot (3) plus the x sum (0): 4;
   times 9 plus 1 is 37, ten bits 37, plus the seed (0) 37; times 214013 is
   7918481 = 0x0078d391. x is bits 16-25 of it, signed: 0x78d391 << 6 =
   0x1e34e440, >> 22 = 120, plus the x centre (0). y is bits 5-13 of
   0x78d391 + 2531011 = 0x009f7254, signed: 0x9f7254 << 18 = 0xc9500000 (mod
   2^32), arithmetic >> 23 = -110, plus the y centre (0). With one sample
   the routine leaves at once after the early test, so the record holds x =
   120 and y = -110 in its halfwords and its sums, the slot's sample count is
   1, and the seed word is still 0 (only a run with two samples or more
   steps it). */
#include "replica.h"

#define ID(n) (0x125000u + (n))

#define WINDOW 0x02018600u
#define RECORD (WINDOW + 16u * 3u)
#define CONTROL (WINDOW + 0x80u)

static void tracker_clear(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    for (u32 a = WINDOW; a < WINDOW + 0x100u; a += 4) W32(a) = 0;
}
static void tracker_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(1), W16(RECORD + 0), 120);
    check(ID(2), W16(RECORD + 2), 0xffffu & (u32)-110);
    check(ID(3), W32(RECORD + 8), 120);
    check(ID(4), W32(RECORD + 12), (u32)-110);
    check(ID(5), W16(CONTROL + 32 + 2 * 3), 1);
    check(ID(6), W32(CONTROL + 0), 0);
}
REPLICA_ENTRY(s12_tracker_first_sample) = {
    .target = 0x0800ceed, .via = 12, .set = 12, .first = 5, .period = 16,
    .args = {11}, .prepare = tracker_clear, .check = tracker_check,
};
