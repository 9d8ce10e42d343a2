/* Checks of the eight-entry walk at 0x0800d1b8 on tables prepared here, one
   case per call (the pass picks it). Ids 0x124000 + n.

   The routine's table lies at 0x02018900 (its pool word). The pick is
   ((r0 + 212) & 0x111) << 23; above 2 (signed) it skips the walk and the
   result is the sign of the pool's sum 0x7ffffff0. Otherwise the sum starts
   at the word at +124, the level at twice the word at +84, the limit at the
   signed halfword at +70 and the scale at the signed halfword at +16; each
   pass (entry offset 0, 2, ... 14) takes level' = (sum >> 27, signed) +
   level and reloads the level from the word at +0; a level' below 4 scales
   the sum by the scale (the last entry after the first pass) and ends the
   walk; otherwise the entry is added to the sum, an entry above the limit
   ends the walk, and the level keeps the entry's bits and the entry becomes
   the limit. The result is the sign bit of the sum.

   Worked out by hand:
     0. r0 = 0: 212 & 0x111 = 0x010, shifted 0x08000000 > 2: skipped; the sign
        of 0x7ffffff0 is 0.
     1. r0 = 0x30: 260 = 0x104, & 0x111 = 0x100, shifted 0x80000000: the walk.
        Word +0 = 0xffff0004 (entries 4 and -1), +84 = 2, +70 = 100, +16 = 3,
        +124 = 0. Pass 0: level' = 0 + 4 = 4, not below 4; sum 4; 4 is not
        above 100; level = 0xffff0004 & 4 = 4; limit 4. Pass 1: level' = 0 +
        4 = 4; entry -1, sum 3; -1 is not above 4; level = 0xffff0004 & -1 =
        0xffff0004; limit -1. Pass 2: level' = 0 + 0xffff0004, negative:
        below 4, the sum times the last entry: 3 * -1 = -3; the sign is 1.
     2. r0 = 0x30, +124 = 0x80000000: pass 0: level' = -16 + 4 = -12, below
        4: the sum times the scale 3 is 0x80000000 (mod 2^32); the sign is 1.
     3. r0 = 0x30, +124 = 0, +70 = 1: pass 0: level' = 4; sum 4; the entry 4
        is above the limit 1: the walk ends; the sign of 4 is 0. */
#include "replica.h"

#define ID(n) (0x124000u + (n))
#define TABLE 0x02018900u

static const struct {
    u32 r0, top, limit, want;
} walk_cases[] = {
    {0x00, 0x00000000u, 100, 0},
    {0x30, 0x00000000u, 100, 1},
    {0x30, 0x80000000u, 100, 1},
    {0x30, 0x00000000u, 1, 0},
};
#define WALK_CASES (sizeof walk_cases / sizeof walk_cases[0])

static void walk_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 k = (pass >> 2) % WALK_CASES;
    W32(TABLE + 0) = 0xffff0004u;
    W32(TABLE + 84) = 2;
    W16(TABLE + 70) = (u16)walk_cases[k].limit;
    W16(TABLE + 16) = 3;
    W32(TABLE + 124) = walk_cases[k].top;
    r->r[0] = walk_cases[k].r0;
    r->r[1] = 0x5555u; /* not read: the routine takes 212 in its place */
}
static void walk_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 k = (pass >> 2) % WALK_CASES;
    check(ID(k), r->r[0], walk_cases[k].want);
}
REPLICA_ENTRY(s12_walk) = {
    .target = 0x0800d1b9, .via = 12, .set = 12, .first = 1, .period = 4,
    .prepare = walk_args, .check = walk_check,
};
