/* Checks of what the four-pass score routine 0x0800a00c writes for its good
   scores (a score of at least 0 from 0x0800d3f8). Ids 0x0b6000 + 0x40 + n.

   Worked out by hand from the routine: the record is at 0x02014f00, its
   flags byte at 0x02014fa8, its second record at 0x02014fc0. Every good
   pass
     - stores the number of good passes so far (r4, which starts at 0 on
       entry) as the halfword at record + 8, so after the call it holds the
       number of good passes of this call;
     - adds one to the flags byte, so the byte moves on by that number;
     - keeps the low four bits of the word at record + 36;
     - writes the second record's marks: 0x5a at +0, 15 << 2 = 60 at +2,
       3 << 6 = 192 at +4 and 9 << 2 = 36 at +10.
   The entry clears the count halfword and the marks first, so a call
   without a good pass leaves them 0. */
#include "replica.h"

#define ID(n) (0x0b6040u + (n))

#define RECORD 0x02014f00u
#define FLAGS 0x02014fa8u
#define SECOND 0x02014fc0u

static u32 flags_before;

static void scores_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W16(RECORD + 8) = 0;
    W16(SECOND + 0) = 0;
    W16(SECOND + 2) = 0;
    W16(SECOND + 4) = 0;
    W16(SECOND + 10) = 0;
    flags_before = W8(FLAGS);
}

static void scores_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    const u32 good = W16(RECORD + 8);
    check(ID(0), good <= 4, 1);
    check(ID(1), (W8(FLAGS) - flags_before) & 0xffu, good);
    const int any = good != 0;
    check(ID(2), W16(SECOND + 0), any ? 0x5au : 0u);
    check(ID(3), W16(SECOND + 2), any ? 60u : 0u);
    check(ID(4), W16(SECOND + 4), any ? 192u : 0u);
    check(ID(5), W16(SECOND + 10), any ? 36u : 0u);
    if (any) check(ID(6), W32(RECORD + 36) <= 15u, 1);
}

REPLICA_ENTRY(s11_h7_scores) = {
    .target = 0x0800a00d, .via = 12, .set = 11, .first = 22, .period = 32,
    .prepare = scores_prepare, .check = scores_check,
};
