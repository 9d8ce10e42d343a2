/* Checks of the halfword tables that the two fixed-point loop routines
   (0x08014ff4 and its sibling 0x08015128) write. Each check calls the
   routine itself with a position of its own and reads the entries back; the
   driver's other entries call both routines with mixed positions, so every
   value that the loops read is set here first. Ids 0x0e6000 + n.

   Worked out by hand from the routines' code (see their headers for the
   formulas; compares are signed).

   0x08014ff4, tables at 0x02020ff0.
   - Loop 1 with P = 40 (entry k at 0x02020ff0 + 4k, n = 7 - k):
       a = max(P - 4n + 2, 0): 14 18 22 26 30 34 38 42
       s (the sum of a):       14 32 54 80 110 144 182 224
       b = max(P - 8k + 4, 0): 44 36 28 20 12 4 0 0
       c = max(16 s - b, 0):   180 476 836 1260 1748 2300 2912 3584
       entry k = { k << 8 | a, (s << 8) + (c AND 255) }:
         0x000e 0x0eb4, 0x0112 0x20dc, 0x0216 0x3644, 0x031a 0x50ec,
         0x041e 0x6ed4, 0x0522 0x90fc, 0x0626 0xb660, 0x072a 0xe000.
     Loop 2 does not run (40 - 160 is above 31 unsigned).
   - Loop 2 with P = 170 (o = 10, 2o = 20, so w = 21), entry p at
     0x02021030 + 4p holding h = 13 before the call:
       p = 0: d = max(0 - 13, 0) = 0, t = 0, e = max(-7, 13) = 13,
              f = max(0, 13 << 8) = 3328, u = max(29, 45) = 45,
              v = max(45, 21) = 45,
              third = ((0 + 5) AND 13 AND 45) + 7 + 0 + 3 = 5 + 10 = 15;
       p = 1: d = max(4 - 13, 3328) = 3328, t = 3328, e = 3321 (AND 63 =
              57), f = max(3328, 57 << 8) = 14592, u = 3337 (AND 63 = 9),
              v = max(9, 21) = 21, third = (3333 AND 13 AND 3337) + 10
              + 3328 = (5 AND 9) + 3338 = 3339;
       p = 2..7: d = 14592 (the floor), t = 17920, 32512, 47104, 61696,
              76288, 90880 (t AND 63 = 0, so e AND 63 = 57 and
              u AND 63 = 9 every time: f = 14592, v = 21), and
              (d + 5) AND 13 AND u = 5 AND 9 = 1 (u's low nibble is 9), so
              the third halfword is t + 11 as a halfword: 17931, 32523,
              47115, 61707, 10763, 25355.
     Loop 1 does not run (170 is above 127).

   0x08015128, tables at 0x02021070.
   - Loop 1 with P = 100 (entry k at 0x02021070 + 4k, n = 7 - k; m = 7 and
     the previous c = 0 before the first pass):
       a = max(P - 4n, 3):            72 76 80 84 88 92 96 100
       m:                             7  1  4  4  4  3  4  4
       b = max((a AND m) + 4, 6):     6  6  6  8  6  6  6  8
       c = max((P AND b) - 1, 2):     3  3  3  2  3  3  3  2
       q = the previous c + 1:        1  4  4  4  3  4  4  4
     (P AND 6 = 4, P AND 8 = 0). Entry k = { a, c }, q at + 32.
     Loop 2 does not run (100 - 160 is above 127 unsigned).
   - Loop 2 with P = 200 (o = 40, o AND 31 = 8), entry k at 0x020210b0 + 4k:
       g = min(16n - 40, 127): 72 56 40 24 8 -8 -24 -40
       P AND g:                72 8 8 8 8 200 200 200
       h = min(that - 3, 48):  48 5 5 5 5 48 48 48
       second halfword = min((h + 8) AND 63, h): 48 5 5 5 5 48 48 48.
     Loop 1 does not run (200 is above 127). */
#include "replica.h"

#define ID(n) (0x0e6000u + (n))

static void call_with_position(u32 target, u32 position) {
    struct replica_regs r = {{0}};
    r.r[0] = position;
    r.r[3] = target;
    replica_invoke(&r, 3);
}

static void fixed_loops_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u16 loop1[8][2] = {
        {0x000e, 0x0eb4}, {0x0112, 0x20dc}, {0x0216, 0x3644}, {0x031a, 0x50ec},
        {0x041e, 0x6ed4}, {0x0522, 0x90fc}, {0x0626, 0xb660}, {0x072a, 0xe000},
    };
    static const u16 loop2[8][3] = {
        {45, 3328, 15},    {21, 14592, 3339},  {21, 14592, 17931}, {21, 14592, 32523},
        {21, 14592, 47115}, {21, 14592, 61707}, {21, 14592, 10763}, {21, 14592, 25355},
    };
    call_with_position(0x08014ff5, 40);
    for (u32 k = 0; k < 8; ++k) {
        check(ID(0x00 + 2 * k), W16(0x02020ff0u + 4 * k), loop1[k][0]);
        check(ID(0x01 + 2 * k), W16(0x02020ff2u + 4 * k), loop1[k][1]);
    }
    for (u32 p = 0; p < 8; ++p) W16(0x02021030u + 4 * p) = 13;
    call_with_position(0x08014ff5, 170);
    for (u32 p = 0; p < 8; ++p) {
        check(ID(0x20 + 4 * p), W16(0x02021030u + 4 * p), loop2[p][0]);
        check(ID(0x21 + 4 * p), W16(0x02021032u + 4 * p), loop2[p][1]);
        check(ID(0x22 + 4 * p), W16(0x02021050u + 4 * p), loop2[p][2]);
    }
}
REPLICA_ENTRY(s14_h3_fixed_loops) = {
    .target = 0, .via = 14, .set = 14, .first = 3, .period = 16, .check = fixed_loops_check,
};

static void sibling_loops_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u16 loop1[8][3] = {
        {72, 3, 1}, {76, 3, 4}, {80, 3, 4}, {84, 2, 4}, {88, 3, 3}, {92, 3, 4}, {96, 3, 4}, {100, 2, 4},
    };
    static const u16 loop2[8][2] = {
        {72, 48}, {56, 5}, {40, 5}, {24, 5}, {8, 5}, {0xfff8, 48}, {0xffe8, 48}, {0xffd8, 48},
    };
    call_with_position(0x08015129, 100);
    for (u32 k = 0; k < 8; ++k) {
        check(ID(0x40 + 4 * k), W16(0x02021070u + 4 * k), loop1[k][0]);
        check(ID(0x41 + 4 * k), W16(0x02021072u + 4 * k), loop1[k][1]);
        check(ID(0x42 + 4 * k), W16(0x02021090u + 4 * k), loop1[k][2]);
    }
    call_with_position(0x08015129, 200);
    for (u32 k = 0; k < 8; ++k) {
        check(ID(0x60 + 2 * k), W16(0x020210b0u + 4 * k), loop2[k][0]);
        check(ID(0x61 + 2 * k), W16(0x020210b2u + 4 * k), loop2[k][1]);
    }
}
REPLICA_ENTRY(s14_h3_sibling_loops) = {
    .target = 0, .via = 14, .set = 14, .first = 5, .period = 16, .check = sibling_loops_check,
};

/* The character classes of 0x080157a0 on its early exits, worked out from
   its code: the low byte of r0 is the code;
     0xf0-0xff: 2 x (215 - low nibble)      0xf3 -> 2 x 212 = 424
     0xe0-0xef: 2 x (195 - low nibble) + 1  0xe5 -> 2 x 190 + 1 = 381
     0x80-0x9f: 162 - 2 x (code - 0x80)     0x85 -> 162 - 10 = 152
     below 32: no table read, class 0       0x1f -> 0
   and only the low byte counts: 0x1234f3 -> 424. Ids 0x0e6080 + n. */
static void glyph_class_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u32 cases[5][2] = {{0xf3, 424}, {0xe5, 381}, {0x85, 152}, {0x1f, 0}, {0x1234f3, 424}};
    for (u32 i = 0; i < 5; ++i) {
        struct replica_regs g = {{0}};
        g.r[0] = cases[i][0];
        g.r[3] = 0x080157a1;
        replica_invoke(&g, 3);
        check(ID(0x80 + i), g.r[0], cases[i][1]);
    }
}
REPLICA_ENTRY(s14_h3_glyph_classes) = {
    .target = 0, .via = 14, .set = 14, .first = 7, .period = 16, .check = glyph_class_check,
};

/* The words that the start-up routine (0x08014e8c) sets on its tail path,
   which it takes while the first halfword's low 15 bits are 0 (0x02020f90,
   never set by the driver). Worked out from its code, with tail word k at
   0x02020fac + 4k:
     word 7 := 11, read back;
     word 8's low half := 12; word 9 := word 8 AND word 7 = 12 AND 11 = 8
       (word 7 has no high half);
     word 9's low byte := 13: word 9 = 13, read back;
     word 10 := 14; its high half := -14: 0xfff2000e;
     word 11's low half := word 9's, 13;
     word 12's low byte := the low byte of 4 x word 11 = 52 (only the low
       6 bits of word 11 count).
   Ids 0x0e6090 + n. */
static const u32 start_up_callees[] = {0x08005e14, 0x080063d4, 0x08007510, 0x080064a4};
static void start_up_tail_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_all_present(start_up_callees, 4)) return;
    if ((W16(0x02020f90u) & 0x7fffu) != 0) return;
    struct replica_regs s = {{0}};
    s.r[3] = 0x08014e8d;
    replica_invoke(&s, 3);
    check(ID(0x90), W32(0x02020fc8u), 11);
    check(ID(0x91), W32(0x02020fd0u), 13);
    check(ID(0x92), W32(0x02020fd4u), 0xfff2000eu);
    check(ID(0x93), W16(0x02020fd8u), 13);
    check(ID(0x94), W8(0x02020fdcu), 52);
}
REPLICA_ENTRY(s14_h3_start_up_tail) = {
    .target = 0, .via = 14, .set = 14, .first = 9, .period = 16, .check = start_up_tail_check,
};
