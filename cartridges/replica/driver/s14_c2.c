/* Checks of what the index loop (0x08013594) leaves in its window and row
   buffers. This entry runs right after the entry that calls the loop (the
   same first pass and period; entries run in the order of their names), and
   only when that entry made its call. Ids 0x0e0c20 + n.

   The expected values follow from the routine's set-up and passes as its
   file describes them, worked out by hand:
     window 0x02022440: five 12-byte text records (string, column, row);
     records 1-4 keep what the last set-up wrote: string 0x020224c8,
     column 8 and row 16, except record 1's column, the last set-up's
     index (the text block that draws record 1 or 2 writes the same string
     and row 16 again). The call with index 0 sets r10 = 1 and restarts with index 1,
     which ends with 4: the last index is 1; the call with index 2 ends at
     once with 5: the last index is 2.
     With index 0 the last pass (pass counter 0) also leaves record 0's
     string 0x020224c8 and column 0, both written by the head of the pass
     (the set-up writes only record 0's row), and +60 holds the low byte of
     the first set-up's index, 0.
     The first row buffer 0x020224d0: 0x1001, 0x1002, 0x1003 over words
     0-13, then 0x2001 and 0x2002 in turn over words 14-24, then a zero
     word and the end tile 255 (word 26). The second row buffer 0x02022540: 0x3001, 0x3002 and the
     last index over words 0-12. */
#include "replica.h"

#define ID(n) (0x0e0c20u + (n))

#define WINDOW 0x02022440u
#define ROW_1 0x020224d0u
#define ROW_2 0x02022540u
#define TEXT_STRING 0x020224c8u

static void index_loop_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    static const u32 callees[] = {0x08005ee0, 0x0801251c, 0x08005f8c, 0x08005e84, 0x08005e28};
    if (!replica_all_present(callees, sizeof callees / sizeof callees[0])) return;
    const u32 last_index = (pass >> 6) & 1 ? 2 : 1;
    for (u32 record = 1; record < 5; ++record) {
        const u32 at = WINDOW + 12 * record;
        check(ID(3 * record + 0), W32(at + 0), TEXT_STRING);
        check(ID(3 * record + 1), W32(at + 4), record == 1 ? last_index : 8);
        check(ID(3 * record + 2), W32(at + 8), 16);
    }
    if (last_index == 1) {
        check(ID(0), W32(WINDOW + 0), TEXT_STRING);
        check(ID(1), W32(WINDOW + 4), 0);
        check(ID(2), W32(WINDOW + 60), 0);
    }
    for (u32 word = 0; word < 27; ++word) {
        const u32 want = word < 14   ? 0x1001u + word % 3
                         : word < 25 ? 0x2001u + (word - 14) % 2
                         : word == 25 ? 0
                                      : 255;
        check(ID(16 + word), W32(ROW_1 + 4 * word), want);
    }
    for (u32 word = 0; word < 13; ++word) {
        const u32 want = word % 3 == 2 ? last_index : 0x3001u + word % 3;
        check(ID(48 + word), W32(ROW_2 + 4 * word), want);
    }
}
REPLICA_ENTRY(s14_a_index_loop_records) = {
    .target = 0, .via = 14, .set = 14, .first = 37, .period = 64, .check = index_loop_check,
};
