/* Checks of what the routine at 0x0800d214 writes into its window
   (0x02018a00, set 12's scratch) before it hands the window's text record to
   the text hub 0x080154ac. The entry sets the fields the routine reads; the
   record's string points at a zero byte of the window, so the hub draws
   nothing. Ids 0x12a000 + n.

   Worked out by hand from the routine's code:
     - word at +16 = 1: the halfword there is 1 (the status road) and one
       label waits (not above 4), so the routine draws: the row word at +8
       becomes 98 and the column word at +4 the signed byte at +58 (0x85,
       that is -123) less 64 = -187 = 0xffffff45; the word at 0x02018aa0
       becomes 50;
     - word at +16 = 3: the halfword is not 1; 3 << 9 = 1536 is above 4, so
       the row is the pool word 0x140 and the column the signed byte at +74
       (0x10) less 1536 = -1520 = 0xfffffa10; the word at 0x02018aa0 is 50;
     - word at +16 = 0x00070001: the halfword is 1, but 0x70001 labels wait
       (above 4, unsigned): nothing is drawn and the three words keep what
       the entry put there;
     - word at +16 = 0: the halfword is not 1 and 0 << 9 is not above 4:
       the label counts as 16 waiting, nothing is drawn either. */
#include "replica.h"

#define ID(n) (0x12a000u + (n))
#define WINDOW 0x02018a00u

struct label_case {
    u32 state;
    u32 want_row, want_column, want_mark;
};

static const struct label_case cases[4] = {
    {1u, 98u, 0xffffff45u, 50u},
    {3u, 0x140u, 0xfffffa10u, 50u},
    {0x00070001u, 0x1111u, 0x2222u, 0x3333u},
    {0u, 0x1111u, 0x2222u, 0x3333u},
};

static void label_set_up(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const struct label_case *k = &cases[(pass >> 3) & 3u];
    W32(WINDOW + 0) = WINDOW + 0x80; /* the string: a zero byte */
    W8(WINDOW + 0x80) = 0;
    W32(WINDOW + 4) = 0x2222u;
    W32(WINDOW + 8) = 0x1111u;
    W32(WINDOW + 16) = k->state;
    W8(WINDOW + 58) = 0x85u;
    W8(WINDOW + 74) = 0x10u;
    W32(WINDOW + 0xa0) = 0x3333u;
}

static void label_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 i = (pass >> 3) & 3u;
    const struct label_case *k = &cases[i];
    check(ID(0 + 3 * i), W32(WINDOW + 8), k->want_row);
    check(ID(1 + 3 * i), W32(WINDOW + 4), k->want_column);
    check(ID(2 + 3 * i), W32(WINDOW + 0xa0), k->want_mark);
}

REPLICA_ENTRY(s12_c8_label) = {
    .target = 0x0800d215, .via = 12, .set = 12, .first = 3, .period = 8,
    .prepare = label_set_up, .check = label_check,
};
