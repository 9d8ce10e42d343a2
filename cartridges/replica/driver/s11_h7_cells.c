/* Checks of what the cells routine 0x0800b908 writes when every cell of its
   first pass hits. Ids 0x0b6080 + n.

   Set-up (worked out by hand from the routine's conditions): the header
   (0x02015b00) starts with 0, not the mark 0x4d52 (a header equal to the
   mark ends the routine at once), and carries the index 3 (a table word
   that runs no block); the state block 0x02015b10-0x02015b2f is cleared, so the
   busy halfword, the three flag words (+16, +20, +24), the pass's "done"
   halfword, the threshold (0, so the pass threshold is clamped to 100), the
   scores (0) and the clamp and hit counts are 0; the cells hold 20, 40 and
   60, all below 100, each with a score of 0 + 1 <= 50, so every cell hits.

   Then the record (the state block, r4 = 0x02015b10):
     - +12 holds the cells' sum 20 + 40 + 60 = 120, and the hit count
       (0x02015b2c) is 1;
     - the copy of the header (0x02015b60) holds the record's address and
       the hit count's address;
     - the pass table: mask word 0xff0 at +64, words 0x101 ... 0x107 at +68,
       +72, +76, +88, +92, +96, +100 with factors 3, 5, 6, 7, 9, 10, 12:
       0x303 & 0xff0 = 0x300, 0x50a -> 0x500, 0x612 -> 0x610, 0x71c -> 0x710,
       0x92d -> 0x920, 0xa3c -> 0xa30, 0xc54 -> 0xc50.
   The pass's summary first raises the clamp count from 0 to 1 (no miss),
   and the record copies it next to the hit count, over the first two
   scores of the first guarded block (0x02015b30: 1 and 0). That block runs
   (hit count 1 <= 5): 8 * 1 + 50 - 9 + 7 = 56; 1 + 0 + 56 - 5 + 64 + 12 =
   128 (thirty bits); 128 + 71 + 78 = 277 goes to the record 0x02015b80 at
   +14. */
#include "replica.h"

#define ID(n) (0x0b6080u + (n))

#define HEADER 0x02015b00u
#define STATE 0x02015b10u
#define CELLS 0x02015b40u

static const u32 table_offsets[7] = {68, 72, 76, 88, 92, 96, 100};
static const u32 table_after[7] = {0x300, 0x500, 0x610, 0x710, 0x920, 0xa30, 0xc50};

static void cells_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W32(HEADER + 0) = 0;
    W32(HEADER + 4) = 3;
    for (u32 a = STATE; a < STATE + 32; a += 4) W32(a) = 0;
    for (u32 i = 1; i <= 3; ++i) W32(CELLS + 4 * i) = 20 * i;
    W32(STATE + 64) = 0xff0;
    for (u32 k = 0; k < 7; ++k) W32(STATE + table_offsets[k]) = 0x101 + k;
}

static void cells_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(0), W32(0x02015b2c), 1);
    check(ID(1), W32(STATE + 12), 120);
    check(ID(2), W32(0x02015b60), STATE);
    check(ID(3), W32(0x02015b64), 0x02015b2cu);
    for (u32 k = 0; k < 7; ++k) check(ID(4 + k), W32(STATE + table_offsets[k]), table_after[k]);
    check(ID(11), W16(0x02015b8e), 277);
}

REPLICA_ENTRY(s11_h7_cells) = {
    .target = 0x0800b909, .via = 12, .set = 11, .first = 23, .period = 32,
    .prepare = cells_prepare, .check = cells_check,
};
