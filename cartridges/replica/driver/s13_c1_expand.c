/* The halfword expander at 0x080123f0 with a stream that runs all four of
   its blocks in one pass, and its checksum (left in r12). Ids 0x0d7000 + n.

   Stream at 0x0201c200 (r0 = 0), one pass (r2 = 1), seed r1 = 5; the
   output at 0x0201c300 starts as 0xeeee. Worked out by hand from the code:
     - control 1 = 0x0002 (bit 0 clear): the checksum doubles and takes one,
       5 -> 11; the run's length 2 & 6 = 2 is not 0, so the mark goes to
       0x0201c300 and the checksum takes 16 (27); the run 0x0101, 0x0202 is
       copied and counted: 27 + 0x101 + 0x202 = 0x31e;
     - control 2 = 0x0001 (bit 1 clear): length (1 & 5) + 1 = 2 from the
       mark 0x0201c300 (0x100 & 0x1fe, plus the buffer); the checksum
       doubles (0x63c), the output has moved past the mark, so it takes 2
       (0x63e) and the two repeated halfwords: 0x63e + 0x101 + 0x202 =
       0x941; the output holds 0x0101, 0x0202, 0x0101, 0x0202;
     - control 3 = 0x0001 (bit 2 clear): length 1 & 3 = 1, not 0, so the run
       writes 1 + 1 = 2 halfwords and passes over the reserved halfword
       0x7777 after its control; first value 1 plus the output's offset in
       the buffer (0x0201c308 - 0x0201c200 = 0x108) plus 0x20: 0x129, then
       0x12a, added to 0xeeee: 0xf017, 0xf018;
     - control 4 = 0x0000 (bits 0-3 clear): length 2 x (3 - 1 pass left) =
       4; the checksum quadruples and loses one (0x2504 - 1 = 0x2503), then
       takes each source halfword after the control (0x0010, 0x0020,
       0x0030, 0x8040) and its double as a 32-bit value (0x10080 for
       0x8040), while the output keeps the doubles' low 16 bits: 0x0020,
       0x0040, 0x0060, 0x0080. The sum: 0x2503 + 3 x (0x10 + 0x20 + 0x30 +
       0x8040) = 0x2503 + 0x181e0 = 0x1a6e3;
     - the pass count runs out: r12 = 0x1a6e3; the halfword after the last
       one written stays 0xeeee. */
#include "replica.h"

#define ID(n) (0x0d7000u + (n))

#define SOURCE ((volatile u16 *)0x0201c200)
#define OUTPUT ((volatile u16 *)0x0201c300)

static void all_blocks_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u16 stream[11] = {0x0002, 0x0101, 0x0202, 0x0001, 0x0001, 0x7777,
                                   0x0000, 0x0010, 0x0020, 0x0030, 0x8040};
    for (u32 i = 0; i < 11; ++i) SOURCE[i] = stream[i];
    for (u32 i = 0; i < 12; ++i) OUTPUT[i] = 0xeeee;
}
static void all_blocks_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    static const u16 want[11] = {0x0101, 0x0202, 0x0101, 0x0202, 0xf017, 0xf018,
                                 0x0020, 0x0040, 0x0060, 0x0080, 0xeeee};
    for (u32 i = 0; i < 11; ++i) check(ID(1 + i), OUTPUT[i], want[i]);
    check(ID(0x20), r->r[12], 0x1a6e3);
}
REPLICA_ENTRY(s13_c1_expand_all_blocks) = {
    .target = 0x080123f1, .via = 3, .set = 13, .first = 3, .period = 4,
    .args = {0, 5, 1}, .prepare = all_blocks_prepare, .check = all_blocks_check,
};
