/* Checks of the points that the two-operand routine (0x0800237c) stores
   through the grid store (0x08005d9c): one call per case, then the grid
   halfwords it wrote. Ids 0x094000 + n.

   The grid store writes the colour's low halfword at base + 240 * row +
   2 * column; the base is 0x06000000 when r3 is non-zero, else the grid at
   its literal word, 0x0600a000.

   Worked out by hand from the routine:
   - operands 1, 2: column 1 + 2 = 3 (odd first operand: no nudge); row
     |1 - 2| = 1; colour (1 << 5) | 2 = 34, step 2; 1 is not above 2, so
     the colour starts negated; the spread 1 - 2 is negative, so the column
     mirrors to 119 - 3 = 116. First loop, (1 & 3) + 1 = 2 passes on the
     grid at 0x0600a000: (116, 1) gets -34 = 0xffde, (116, 3) gets 34. The
     first operand is below the second: no second loop.
   - operands 5, 3: column 8; row 2; colour 160 | 3 = 163, step 3, not
     negated (5 is above 3); product 15; spread 2 (stored as -2). The lead
     2 is in the band below 8: second colour 12 * 0x81 = 0x60c. First loop,
     2 passes: (8, 2) gets 163 = 0x00a3, (8, 5) gets -163 = 0xff5d. Second
     loop: column 119 - 15 = 104, row 60 - 2 = 58, step 4 * 3 = 12, colour
     0x60c (operands differ: not negated): (104, 58) on the grid at
     0x06000000 gets 0x060c, then (116, 58) on the other grid gets the
     doubled colour 0x0c18. */
#include "replica.h"

#define ID(n) (0x094000u + (n))

#define GRID_SHOWN 0x06000000u
#define GRID_OTHER 0x0600a000u
#define POINT(base, column, row) ((base) + 240u * (row) + 2u * (column))

struct plot_case {
    u32 first, second;
    u32 points;                 /* how many of `at` and `want` are used */
    u32 at[4];
    u16 want[4];
};

static const struct plot_case cases[] = {
    {1, 2, 2, {POINT(GRID_OTHER, 116, 1), POINT(GRID_OTHER, 116, 3)}, {0xffde, 0x0022}},
    {5, 3, 4,
     {POINT(GRID_OTHER, 8, 2), POINT(GRID_OTHER, 8, 5), POINT(GRID_SHOWN, 104, 58), POINT(GRID_OTHER, 116, 58)},
     {0x00a3, 0xff5d, 0x060c, 0x0c18}},
};

static void plot_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused, (void)pass;
    if (!replica_present(0x0800237c) || !replica_present(0x08005d9c)) return;
    for (u32 k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
        const struct plot_case *p = &cases[k];
        for (u32 i = 0; i < p->points; ++i) W16(p->at[i]) = 0x5555u;
        struct replica_regs r = {{0}};
        r.r[0] = p->first;
        r.r[1] = p->second;
        r.r[12] = 0x0800237d;
        replica_invoke(&r, REPLICA_VIA_R12);
        for (u32 i = 0; i < p->points; ++i) check(ID(0x10 * k + 1 + i), W16(p->at[i]), p->want[i]);
    }
}

REPLICA_ENTRY(s09_operands_plot) = {
    .target = 0x0800237d, .via = REPLICA_VIA_LR, .set = 9, .first = 3, .period = 32,
    .check = plot_call,
};
