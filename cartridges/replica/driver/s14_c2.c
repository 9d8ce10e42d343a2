/* Checks of what the index loop (0x08013594) leaves in its window and row
   buffers. This entry runs right after the entry that calls the loop (the
   same first pass and period; entries run in the order of their names), and
   only when that entry made its call. Ids 0x0e0c20 + n.

   The expected values follow from the routine's set-up and passes as its
   file describes them, worked out by hand:
     window 0x02022440: five 12-byte text records (string, column, row) at
     +0, +12, +24, +84 and +48 (records 0-4). The set-up (the code of the
     test-chain routine, run on this window and pool) writes record 1 at
     +12/+16/+20 from its second step's pool words (the text string, 8,
     16), record 3 at +84/+88/+92 from the same registers (the back-link
     copies, 72 bytes on), record 4 at +48/+52/+56 from them again, and
     record 2 at +24/+28 (string, 8) in its third step and +32 (16) in its
     fourth; record 1's column then becomes the index. So records 1-4 keep
     what the last set-up wrote: string 0x020224c8, column 8 and row 16,
     except record 1's column, the last set-up's index (the text blocks
     write into records 1-4 only what is there already: row 16, and column
     8 into record 2 or 3). The call
     with index 0 sets r10 = 1 and restarts with index 1, which ends with 4:
     the last index is 1; the call with index 2 ends at once with 5: the
     last index is 2.
     With index 0 the last pass (pass counter 0) also leaves record 0's
     string 0x020224c8 and column 0, both written by the head of the pass
     (the set-up writes only record 0's row), and +60 holds the previous
     set-up's record 1 column, the first set-up's index, 0.
     The first row buffer 0x020224d0: the 16 words the set-up clears. The
     second row buffer 0x02022540, nine words: tile 0x3001 (the first step's
     pool word), 0x3002 (read back from +4, where that step stored it), two
     blank words (r5 = 0), 0x3001 again (read back from the row's word 0),
     two blank words, 0x3002 again (from word 1) and 0x3003 (the fourth
     step's pool word).
     The tail writes the result's digit as the text string's first byte and
     clears the bits halfword's low byte (0x020224c0; the head of each pass
     stored the word 255 there, so the halfword reads 0). The call with index
     0 restarts with 1 and ends with r10 = 4 (the second table's block for
     index 1): '4'; the call with index 2 ends with r10 = 5 (record 1's row
     is 16 and the head set bit 5): '5'. Nothing else writes that byte. */
#include "replica.h"

#define ID(n) (0x0e0c20u + (n))

#define WINDOW 0x02022440u
#define ROW_1 0x020224d0u
#define ROW_2 0x02022540u
#define TEXT_STRING 0x020224c8u
#define BITS 0x020224c0u

/* Lays 0xee over the first row buffer and the word after it right before
   the entry that calls the loop (same first pass and period; this name
   sorts before it), so the check sees the set-up's clear of 16 words and
   that it stops there. */
static void rows_lay(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    for (u32 word = 0; word < 17; ++word) W32(ROW_1 + 4 * word) = 0xeeeeeeeeu;
}
REPLICA_ENTRY(s14_a_index_lay_rows) = {
    .target = 0, .via = 14, .set = 14, .first = 37, .period = 64, .check = rows_lay,
};

static void index_loop_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    static const u32 callees[] = {0x08005ee0, 0x0801251c, 0x08005f8c, 0x08005e84, 0x08005e28};
    if (!replica_all_present(callees, sizeof callees / sizeof callees[0])) return;
    const u32 last_index = (pass >> 6) & 1 ? 2 : 1;
    static const u32 record_at[5] = {0, 12, 24, 84, 48};
    for (u32 record = 1; record < 5; ++record) {
        const u32 at = WINDOW + record_at[record];
        check(ID(3 * record + 0), W32(at + 0), TEXT_STRING);
        check(ID(3 * record + 1), W32(at + 4), record == 1 ? last_index : 8);
        check(ID(3 * record + 2), W32(at + 8), 16);
    }
    if (last_index == 1) {
        check(ID(0), W32(WINDOW + 0), TEXT_STRING);
        check(ID(1), W32(WINDOW + 4), 0);
        check(ID(2), W32(WINDOW + 60), 0);
    }
    for (u32 word = 0; word < 16; ++word) check(ID(16 + word), W32(ROW_1 + 4 * word), 0);
    check(ID(32), W32(ROW_1 + 64), 0xeeeeeeeeu); /* the word after the row: not cleared */
    static const u32 row_2[9] = {0x3001u, 0x3002u, 0, 0, 0x3001u, 0, 0, 0x3002u, 0x3003u};
    for (u32 word = 0; word < 9; ++word) check(ID(48 + word), W32(ROW_2 + 4 * word), row_2[word]);
    check(ID(57), W8(TEXT_STRING), last_index == 1 ? '4' : '5');
    check(ID(58), W16(BITS), 0);
}
REPLICA_ENTRY(s14_a_index_loop_records) = {
    .target = 0, .via = 14, .set = 14, .first = 37, .period = 64, .check = index_loop_check,
};
