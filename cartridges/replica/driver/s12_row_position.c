/* Checks of two short routines that work only on their own words, whatever
   the caller leaves in r0-r3: the row placer at 0x0800d37c (ids 0x12e000 + n)
   and the six-pass product loop at 0x0800d4bc (ids 0x12e100 + n). Both
   entries pass registers that change from pass to pass; a routine that read
   any of them would miss the values below.

   The row placer's words are at 0x02018d00: the row word at +68, the signed
   step halfword at +64; the position word at +52 gets (6 + row + step) * 128,
   6 being the origin in its pool. Worked out by hand:
     - row 3, step -2 (0xfffe): row 1, (6 + 1) * 128 = 896;
     - row 16, step 5: row 21, (6 + 21) * 128 = 3456;
     - row 2, step -7 (0xfff9): row -5, (6 - 5) * 128 = 128 (a step read
       without its sign would give (6 + 2 + 65529) * 128 = 0x007fff80).

   The product loop's words are at 0x02019200. The entry sets the value
   halfword (+90, the top half of the note word at +88) to 19 and the note's
   low half to 0, the mask word (+24) to 0xf0000000 and the halfword at +62 to
   0x1234. Worked out by hand from its code:
     - the first factor is 19 + (19 >> 4) = 20; the product 380 (0x17c) has
       low bits set, so the pass goes on: its low four bits (0xc) at the top,
       under the mask, are 0xc0000000, and with 0x1234 the sum 0xc0001234;
     - the sum is negative: the word at +88 gets the sum plus 4, 0xc0001238
       (over the value, which is read only on entry), and, that being below
       4, +22 gets the sum's low half 0x1234; the next value is 0x100 under
       the mask, 0, so the next factor stays the sum;
     - passes 2-6 multiply 0: no low bit is set and nothing more is written.
   (A factor of the value alone, 361 = 0x169, would give 0x90001238.) */
#include "replica.h"

#define ROWS 0x02018d00u
#define LOOP 0x02019200u

static u32 rows_saved[2];
static u32 loop_saved[3];

static u32 scramble(u32 x) {
    x ^= x >> 7;
    x *= 0x9e3779b1u;
    return x ^ (x >> 15);
}

static const struct {
    u32 row;
    u16 step;
    u32 position;
} row_cases[] = {
    {3, 0xfffeu, 896},
    {16, 5, 3456},
    {2, 0xfff9u, 128},
};
#define ROW_CASES (sizeof row_cases / sizeof row_cases[0])

static void garbage_args(struct replica_regs *r, u32 pass) {
    for (u32 i = 0; i < 4; ++i) r->r[i] = scramble(pass * 4u + i + 1u);
}

static void rows_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    rows_saved[0] = W32(ROWS + 68);
    rows_saved[1] = W16(ROWS + 64);
    const u32 k = (pass >> 3) % ROW_CASES;
    W32(ROWS + 68) = row_cases[k].row;
    W16(ROWS + 64) = row_cases[k].step;
    W32(ROWS + 52) = 0xa5a5a5a5u;
    garbage_args(r, pass);
}
static void rows_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 k = (pass >> 3) % ROW_CASES;
    check(0x12e000u + 1 + k, W32(ROWS + 52), row_cases[k].position);
    /* The row and the step are read, never written. */
    check(0x12e010u + k, W32(ROWS + 68), row_cases[k].row);
    check(0x12e020u + k, W16(ROWS + 64), row_cases[k].step);
    W32(ROWS + 68) = rows_saved[0];
    W16(ROWS + 64) = (u16)rows_saved[1];
}
REPLICA_ENTRY(s12_row_position) = {
    .target = 0x0800d37d, .via = 12, .set = 12, .first = 3, .period = 8,
    .prepare = rows_prepare, .check = rows_check,
};

static void loop_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    loop_saved[0] = W32(LOOP + 88); /* the note word, whose top half is the value */
    loop_saved[1] = W32(LOOP + 24);
    loop_saved[2] = W16(LOOP + 62) | ((u32)W16(LOOP + 22) << 16);
    W32(LOOP + 88) = 19u << 16;
    W32(LOOP + 24) = 0xf0000000u;
    W16(LOOP + 62) = 0x1234;
    W16(LOOP + 22) = 0;
    garbage_args(r, pass);
}
static void loop_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(0x12e101u, W32(LOOP + 88), 0xc0001238u);
    check(0x12e102u, W16(LOOP + 22), 0x1234u);
    W32(LOOP + 88) = loop_saved[0];
    W32(LOOP + 24) = loop_saved[1];
    W16(LOOP + 62) = (u16)loop_saved[2];
    W16(LOOP + 22) = (u16)(loop_saved[2] >> 16);
}
REPLICA_ENTRY(s12_row_product_loop) = {
    .target = 0x0800d4bd, .via = 12, .set = 12, .first = 5, .period = 8,
    .prepare = loop_prepare, .check = loop_check,
};
