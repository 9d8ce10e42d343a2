/* Checks of the working words that the outer-loop routine (0x0800f008)
   leaves in its area, 0x02019b00, after a call with selector 0. Ids
   0x12b100 + n.

   Selector 0 goes down to -1 at the first head, so after the second head
   the first selection finds no arm (-1 is neither 0, 1 nor 2 and not
   above 0), the join finds -1 not above 0 and r8, 3 since the second head,
   leaves the loop: the set-up, the first head and the second head each run
   once, and the routine returns -1.

   Set-up: the mask 0xffff at +40, the count 0x100 at +44 and +108, the
   rounds mark 87 at +116, the pool word 0x0f000008 at +124, the fill mark
   48 as the halfword at +50, the first destination (the area) at +104 and
   again as the third at +56, the later fills' count 64 at +92.
   First head: the pool word 0x0f000010 at +96, the selector -1 at +80, 206
   at +72. Second head: 0x0f000008 at +68, 25 at +32, the mask moved up a
   nibble (0xffff0) at +36, 0x0f00001c at +112, 0x0f000020 at +64; the
   inner loop stores 2, 1, 0 and -1 at +16; 0x0f000034 at +28 and
   0x0f000038 at +60. */
#include "replica.h"

#define ID(n) (0x12b100u + (n))
#define AREA 0x02019b00u

static void rounds_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    for (u32 i = 0; i < 32; ++i) W32(AREA + 4 * i) = 0x5a5a5a5au;
    r->r[0] = 4; /* selector 4 & 3 = 0 */
}

static const struct {
    u32 offset, want;
} words[] = {
    {40, 0xffffu}, {44, 0x100u}, {108, 0x100u}, {116, 87}, {124, 0x0f000008u},
    {104, AREA}, {56, AREA}, {92, 64}, {96, 0x0f000010u}, {80, 0xffffffffu},
    {72, 206}, {68, 0x0f000008u}, {32, 25}, {36, 0xffff0u}, {112, 0x0f00001cu},
    {64, 0x0f000020u}, {16, 0xffffffffu}, {28, 0x0f000034u}, {60, 0x0f000038u},
};

static void rounds_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    check(ID(0), r->r[0], 0xffffffffu);
    check(ID(1), W16(AREA + 50), 48);
    for (u32 i = 0; i < sizeof words / sizeof words[0]; ++i)
        check(ID(16 + i), W32(AREA + words[i].offset), words[i].want);
}
REPLICA_ENTRY(s12_rounds) = {
    .target = 0x0800f009, .via = 12, .set = 12, .first = 9, .period = 16,
    .prepare = rounds_args, .check = rounds_check,
};
