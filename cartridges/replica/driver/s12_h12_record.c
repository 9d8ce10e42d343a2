/* Checks of the words that the routine at 0x0800c3c4 writes into its record
   (set 12's scratch, 0x02018200: the routine's own 256-byte window) before
   its first test. The entry sets up the fields the routine reads there and
   calls it through the veneer bx r3 (the routine writes r3 before it reads
   it). Ids 0x129000 + n.

   Worked out by hand from the routine's first block, with r0 = 0x10 (the
   routine's one argument; r1 and r2 hold values it must not read) and the
   fields set below:
     - r5 = r0 + r0 = 0x20; the word at +52 becomes r5 << 9 = 0x4000;
     - r5 = 0x20 is above the limit word (+0, 0x10, signed), so the word at
       +40 becomes r5 = 0x20;
     - the halfwords at +54 and +38 (3 and 5) give the area 15; the word at
       +104 (100) is above it, so the halfword at +62 becomes 15.
   (The word at +52 covers the halfword at +54, which the routine reads
   before it writes the word.) Nothing later in the routine, nor either of its callees, writes these
   three places, so they hold these values when it returns. A second case
   turns both tests round (limit 0x40 is not below r5, capacity 10 is not
   above the area): the words at +40 and +62 keep what the entry put there. */
#include "replica.h"

#define ID(n) (0x129000u + (n))
#define RECORD 0x02018200u

struct record_case {
    u32 limit, capacity;
    u32 want40, want62;
};

static const struct record_case cases[2] = {
    {0x10u, 100u, 0x20u, 15u},
    {0x40u, 10u, 0x1234u, 0x77u},
};

static void record_set_up(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct record_case *k = &cases[(pass >> 4) & 1u];
    W32(RECORD + 52) = 0; /* first: the word covers the halfword at +54 */
    W32(RECORD + 0) = k->limit;
    W16(RECORD + 54) = 3;
    W16(RECORD + 38) = 5;
    W32(RECORD + 104) = k->capacity;
    W32(RECORD + 40) = 0x1234u;
    W16(RECORD + 62) = 0x77u;
    r->r[0] = 0x10u;
    r->r[1] = 0x7777u; /* not arguments: a read of r1 would change +52 and +40 */
    r->r[2] = 0x5555u;
}

static void record_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 i = (pass >> 4) & 1u;
    const struct record_case *k = &cases[i];
    check(ID(0 + 3 * i), W32(RECORD + 52), 0x4000u);
    check(ID(1 + 3 * i), W32(RECORD + 40), k->want40);
    check(ID(2 + 3 * i), W16(RECORD + 62), k->want62);
}

REPLICA_ENTRY(s12_h12_record) = {
    .target = 0x0800c3c5, .via = 3, .set = 12, .first = 5, .period = 16,
    .prepare = record_set_up, .check = record_check,
};
