/* The index loop (0x08013594) on index 5, the path through its save-slot
   write and the restart on 8. The table routine at 0x0800d630 hands the loop
   only the indices 0 and 2, and the entry that calls the loop uses the same
   two, so without this call the blocks of index 5 and 8 would run only in
   the unit tests. Ids 0x0ed810 + n.

   Worked out by hand from the routine: index 5 takes the first table's
   block at 0x0801387c and, after the halfword test (0: the pass goes on),
   the second table's block at 0x08013a74, which writes a save slot and sets
   r10 = 8 when the write reports non-zero, else 4. The index (5) differs
   from r10 either way. 4 is none of 1, 3, 8 and 9: the tail returns 4. 8
   becomes the index and the set-up runs again, with the pass counter back at
   0; index 8 takes the blocks at 0x080137c4 and 0x08013a02, and the latter
   sets r10 = 5 on a pass counter below 2. 5 differs from the index 8 and is
   none of 1, 3, 8 and 9: the tail returns 5. The tail writes the result's
   digit as the first character of the text string (0x020224c8). Which of
   the two results comes depends on the save chip, so the check takes
   either, and the digit must match it. */
#include "replica.h"

#define ID(n) (0x0ed810u + (n))

#define TEXT_STRING 0x020224c8u

static void index_write_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u32 callees[] = {0x08005ee0, 0x0801251c, 0x08005f8c, 0x08005e84, 0x08005e28};
    if (!replica_all_present(callees, sizeof callees / sizeof callees[0])) return;
    struct replica_regs regs = {{0}};
    regs.r[0] = 5;
    regs.r[3] = 0x08013595; /* through the bx r3 veneer: the loop reads no r3 */
    replica_invoke(&regs, 3);
    const u32 result = regs.r[0];
    check(ID(0), result == 4 || result == 5, 1);
    check(ID(1), W8(TEXT_STRING), '0' + result);
}
REPLICA_ENTRY(s14_a_index_write) = {
    .target = 0, .via = 14, .set = 14, .first = 53, .period = 64, .check = index_write_check,
};
