/* Checks of the countdown routine 0x080098dc (window 0x02014b00-0x02014bff),
   worked out by hand from the routine. Ids 0x0b7000 + n.

   Entry a (mode 0, the pass over the entries): the countdown halfword
   (0x02014b00) 0x0300 is not 0, so it is stored back one less, 0x02ff, which
   is not 0 either: the mode (0) sends the routine to the guards. The first
   guard word counts by its bits 0-7, the lock and the second guard word by
   bits 0-6: guard word 0x100, lock 0x80 and second word 0x80 pass, as does
   the first position 50 (at most 100). Entries 4-7 (0x02014ba0 + 4i): entry 4 has the
   value 10 and the limit 3; its bias and distance (0x02014bd0, 0x02014bd2)
   are 5 and 100; entries 5-7 are 0 with bias 0. Entry 4: 10 + 5 = 15 is not
   0, not below 3 & 0x3f = 3, its distance 100 is not above 200, 15 is below
   x less the scroll (50 - 6 = 44), the depth (0x02014b7c) 9 is above 8; the
   flags (0) and the index 4 leave no bit, so the near test: the near limit 1
   differs from y = 7, and the entry is drawn with 0x02014b50 (H) + 8 x 15 +
   4 x 7 = 0x02014b50 + 0x94 = 0x02014be4, whose low halfword the draw
   routine (0x08016078) notes at 0x02020094. Entries 5-7 are empty. Stage 2
   with the lock halfword 0x80 (its whole value counts there) ends the
   routine, so that note is the last: 0x4be4.

   Entry b (mode 1): countdown 1 becomes 0 and the arms run. Arm 1 compares the low seven bits of its two words, 0x85 -> 5 and 3:
   5 is larger, and the flag word 0x1234 is not 0, so value D is drawn and
   the draw record (0x02014b20) counts one more draw (7 -> 8) and notes the
   flag's low halfword, 0x1234, at +2. */
#include "replica.h"

#define ID(n) (0x0b7000u + (n))

static void put16(u32 a, u32 v) { W16(a) = (u16)v; }

static void mode0_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    put16(0x02014b00, 0x0300);          /* countdown */
    put16(0x02014b04, 0);               /* mode 0 */
    W32(0x02014b38) = 0x100;            /* guard words */
    W32(0x02014b3c) = 0x80;
    put16(0x02014b40, 50);              /* positions: first, x, y, scroll */
    put16(0x02014b42, 50);
    put16(0x02014b44, 7);
    put16(0x02014b46, 6);
    put16(0x02014b48, 0x80);            /* lock */
    put16(0x02014b4a, 0);               /* y limit */
    put16(0x02014b4c, 0);               /* flags */
    put16(0x02014b4e, 1);               /* near limit */
    put16(0x02014b52, 2);               /* stage */
    put16(0x02014b7c, 9);               /* depth */
    for (u32 i = 4; i < 8; ++i) {
        put16(0x02014ba0 + 4 * i, i == 4 ? 10 : 0);
        put16(0x02014ba2 + 4 * i, i == 4 ? 3 : 0);
        put16(0x02014bc0 + 4 * i, i == 4 ? 5 : 0);
        put16(0x02014bc2 + 4 * i, i == 4 ? 100 : 0);
    }
}

static void mode0_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(0), W16(0x02014b00), 0x02ff);
    check(ID(1), W16(0x02020094), 0x4be4);
}

REPLICA_ENTRY(s11_c7_countdown_a) = {
    .target = 0x080098dd, .via = 12, .set = 11, .first = 24, .period = 32,
    .prepare = mode0_prepare, .check = mode0_check,
};

static void mode1_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    put16(0x02014b00, 1);               /* countdown */
    put16(0x02014b04, 1);               /* mode 1 */
    W32(0x02014b10) = 0x85;             /* arm 1's words and flag word */
    W32(0x02014b14) = 3;
    W32(0x02014b18) = 0x1234;
    put16(0x02014b20, 7);               /* the draw record */
    put16(0x02014b22, 0);
}

static void mode1_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(2), W16(0x02014b00), 0);
    check(ID(3), W16(0x02014b20), 8);
    check(ID(4), W16(0x02014b22), 0x1234);
}

REPLICA_ENTRY(s11_c7_countdown_b) = {
    .target = 0x080098dd, .via = 12, .set = 11, .first = 26, .period = 32,
    .prepare = mode1_prepare, .check = mode1_check,
};
