/* Checks of the two-edit routine at 0x0800d2f4, which takes the position in
   r0 and the level in r1 and nothing else: r2 and r3 are set to words it must
   not read. Before its first edit it notes the source column and row as
   halfwords at +8 and +10 of its record (0x02018c00); the rectangle routine
   it calls works in the tile map around 0x02014400 and leaves the record
   alone, so the notes are still there when it returns.
   Ids 0x12d000 + n.

   Column = level + 16 x position + 8, row = the position shifted right by
   two (unsigned) less 5, both kept as halfwords:
   - position 40, level 2: 2 + 640 + 8 = 650; 40 >> 2 = 10, less 5 = 5.
   - position -16 (0xfffffff0), level 3: 3 - 256 + 8 = -245, as a halfword
     0x10000 - 245 = 0xff0b; 0xfffffff0 >> 2 = 0x3ffffffc, less 5 =
     0x3ffffff7, low half 0xfff7.
   - position 1 skips both edits: the notes laid out before the call
     (0x1234 and 0x5678) stay. */
#include "replica.h"

#define ID(n) (0x12d000u + (n))
#define REC 0x02018c00u

struct edit_case {
    u32 position, level;
    u32 column, row;
};

static const struct edit_case cases[] = {
    {40, 2, 650, 5},
    {0xfffffff0u, 3, 0xff0bu, 0xfff7u},
    {1, 9, 0x1234u, 0x5678u},
};
#define CASES (sizeof cases / sizeof cases[0])

static void edits_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct edit_case *k = &cases[(pass >> 2) % CASES];
    W16(REC + 8u) = 0x1234u;
    W16(REC + 10u) = 0x5678u;
    r->r[0] = k->position;
    r->r[1] = k->level;
    r->r[2] = 0x7f7f0000u | pass; /* not arguments */
    r->r[3] = 0x80000000u | (pass << 4);
}
static void edits_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    u32 i = (pass >> 2) % CASES;
    const struct edit_case *k = &cases[i];
    check(ID(4 * i + 1), W16(REC + 8u), k->column);
    check(ID(4 * i + 2), W16(REC + 10u), k->row);
}
REPLICA_ENTRY(s12_l5_edits) = {
    .target = 0x0800d2f5, .via = 12, .set = 12, .first = 2, .period = 4,
    .prepare = edits_args, .check = edits_check,
};
