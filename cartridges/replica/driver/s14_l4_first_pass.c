/* What the index loop (0x08013594) leaves after the first pass of its last
   set-up. This entry runs right after the entry that calls the loop (the
   same first pass and period; entries run in the order of their names), and
   only when that entry made its call. Ids 0x0ed800 + n.

   Worked out by hand from the routine: every set-up writes the word 16 as
   record 0's row (window 0x02022440, +8) and restarts the pass counter at 0;
   the first pass of a set-up, once both expansions and both row copies are
   done, stores the byte 17 over the row's low byte. Both calls the driver
   makes (index 0, which restarts once with index 1, and index 2) end after
   a first pass of their last set-up, and nothing after the first pass
   writes the row again, so the row word reads 17 (0x00000011). */
#include "replica.h"

#define ID(n) (0x0ed800u + (n))

#define RECORD_0_ROW 0x02022448u

static void first_pass_row_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u32 callees[] = {0x08005ee0, 0x0801251c, 0x08005f8c, 0x08005e84, 0x08005e28};
    if (!replica_all_present(callees, sizeof callees / sizeof callees[0])) return;
    check(ID(0), W32(RECORD_0_ROW), 17);
}
REPLICA_ENTRY(s14_a_index_loop_row) = {
    .target = 0, .via = 14, .set = 14, .first = 37, .period = 64, .check = first_pass_row_check,
};
