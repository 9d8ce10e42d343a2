/* Checks of the mover routine at 0x0800cb5c: a drift in mode 0 (ids
   0x128000 + n) and a hard turn in mode 2 with its placement (0x128100 + n).

   The drift. The entry clears the routine's window (0x02018500, 256 bytes: four records
   of eight halfwords, then the control area at 0x02018580) and sets mover 1:
   state 0 (mode 0, tier 0), x 10, y 0, vx 16, vy 0, goals 0, 2 ticks in
   motion; the control area gets the right wall 100, the gravity 3 and the
   speed cap 50. It calls the routine with r0 = 5 (the routine keeps r0 & 3).
   Worked out by hand from its code:
     - rolling (vx not 0, vy 0): the ticks go to 3; x = 10 + 16 = 26;
       y = 0 + 0 + 1 = 1, off the floor, so vy takes the gravity, 3, and x
       meets the wall: left where it is (the wall 100 is past it);
     - friction: vx = 16 - (16 >> 3) = 14; the energy 14 * 14 + 12 * 3 = 232
       goes to mover 1's word (+36) and to the energy of all moves (+20); the
       moves (+16) and mover 1's moves (+100) count 1, the ticks of all moves
       (+24) take 3;
     - mode 0: the pace is 16, the limit 0x3000 + 3 + 32; the energy plus
       the moves, 233, is below the first tier (0x400), so the tier stays 0
       and the state 0; mode 0's runs (+64) count 1; 233 + 1 is far below
       the limit, so the mover steers: mode 0 drifts by (16 + 0) * 3 / 4 + 1
       = 13, vx = 14 + 13 = 27, also the last drift (+48);
     - the join: vx 27 is within the cap 50; the effort (+80) is 232 + 1 =
       233; x in four ticks 4 * 27 + 26 = 134, y 4 * 3 + 1 = 13; the spread
       is far from near; 7 * (26 + 1) plus nine times (27 + 3) & 3, 207, times
       3 plus the wall and 1 is 722, not below 200: no arrival (+88 stays 0);
     - mode 0 makes no placement; the report (+60): the low four bits of 27 +
       3 + 134 = 164 are 4 (not above 7, above 3): 4 + 1; the last score is 0;
       the wall, the left wall and x in four ticks, 100 + 16 + 134 = 250, are
       above 200: + 64, so 69. */
#include "replica.h"

#define ID(n) (0x128000u + (n))

#define WINDOW 0x02018500u
#define RECORD (WINDOW + 16u * 1u)
#define CONTROL (WINDOW + 0x80u)

static void mover_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    for (u32 a = WINDOW; a < WINDOW + 0x100u; a += 4) W32(a) = 0;
    W16(RECORD + 2) = 10;  /* x */
    W16(RECORD + 6) = 16;  /* vx */
    W16(RECORD + 14) = 2;  /* ticks in motion */
    W32(CONTROL + 0) = 100; /* the right wall */
    W32(CONTROL + 4) = 3;   /* the gravity */
    W32(CONTROL + 12) = 50; /* the speed cap */
}
static void mover_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const struct { u8 offset, want; } record[] = {
        {0, 0}, {2, 26}, {4, 1}, {6, 27}, {8, 3}, {10, 0}, {12, 0}, {14, 3},
    };
    for (u32 i = 0; i < sizeof record / sizeof record[0]; ++i)
        check(ID(1 + i), W16(RECORD + record[i].offset), record[i].want);
    static const struct { u8 offset; u16 want; } control[] = {
        {16, 1}, {20, 232}, {24, 3}, {36, 232}, {48, 27}, {60, 69}, {64, 1},
        {80, 233}, {88, 0}, {100, 1},
    };
    for (u32 i = 0; i < sizeof control / sizeof control[0]; ++i)
        check(ID(0x10 + i), W32(CONTROL + control[i].offset), control[i].want);
    /* The other movers' records and words are untouched. */
    check(ID(0x20), W32(WINDOW + 0) | W32(WINDOW + 0x20) | W32(WINDOW + 0x30), 0);
    check(ID(0x21), W32(CONTROL + 32) | W32(CONTROL + 40) | W32(CONTROL + 96), 0);
}
REPLICA_ENTRY(s12_mover_drift) = {
    .target = 0x0800cb5d, .via = 12, .set = 12, .first = 6, .period = 16,
    .args = {5}, .prepare = mover_prepare, .check = mover_check,
};

/* The hard turn. The entry clears the window and sets mover 2: state 2 (mode
   2, tier 0), x 200, y 0, at rest, goal x 0, goal y 32, no ticks; the control
   area gets the right wall 1000, the gravity 3 and the cap 50. It calls the
   routine with r0 = 2. Worked out by hand from its code and from the
   placement routine at 0x08014614:
     - at rest: the ticks stay 0; x stays 200; y = 1, so vy takes the gravity,
       3, and the wall 1000 is past x; friction leaves vx 0; the energy 0 + 12 * 3 = 36; the moves and
       mover 2's moves (+104) count 1;
     - mode 2: the pace 2 * 24 + 16 = 64, the limit (0x3000 + 0) * 2 + 32;
       36 + 1 is below the first tier (0x400 + 2): tier 0, state 2; mode 2's
       runs (+72) count 1; 37 + 1 is far below the limit: the mover steers,
       at the pace (64 + 0) * 3 / 4 + 1 = 49;
     - mode 2 steers toward the goal's x, 0: the mark 0 + 49 + 2 = 51,
       x 200 past it, and past 51 + 64 + 49 = 164 too: the hard turn;
     - the hard turn: the speed squared 0 + 3 * 3 = 9, in the air 18; the
       bound 25 * 50 = 1250; vx = (0 / 4 + 32 / 16) * 3 / 4 - 16 =
       (0 + 2) * 3 / 4 - 16 = -15; the energy of all moves 36 + 18 = 54,
       mover 2's energy (+40) 18; the hard turns (+28) count 1, the bound
       grows by 16 (1 is no sixteenth) to 1266; 18 + 0 + 16 is below it, so
       the mover lifts: vy = 3 - 8 = -5; 5 (-5 + 0) + 1 = -24 is not above
       0, so the last mover still sinking (+52) stays 0;
     - the join: vx -15 is within the cap; the effort (+80) 18 + 1 = 19; x in
       four ticks 4 * -15 + 200 = 140, y -19; the spread is far from near;
       the arrival's first test (0 + 0 + 32 + 64 = 96) passes, the second
       does not: 7 * (200 + 1) + 9 * ((-15 - 5) & 3) = 1407, times 3 plus
       1000 plus 1 is not below 200: no arrival;
     - mode 2 places x in four ticks and one tick more, 140 - 15 = 125,
       against 8 + 16 = 24 to 1000 + 2 = 1002: inside, code 4, distance 101
       to the nearer (low) end; the score (+56) is 4 * 32 + 0 + 101 + 32 +
       16 = 277;
     - the report (+60): the low four bits of -15 - 5 + 140 = 120 are 8 (above
       7: 16 + 8; above 3: + 1), the score's low byte 21, the sum of the wall,
       the left wall and x in four ticks, 1156, is above 200: 25 + 21 + 64 =
       110. */
#define RECORD2 (WINDOW + 16u * 2u)

static void turn_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    for (u32 a = WINDOW; a < WINDOW + 0x100u; a += 4) W32(a) = 0;
    W16(RECORD2 + 0) = 2;    /* mode 2 */
    W16(RECORD2 + 2) = 200;  /* x */
    W16(RECORD2 + 12) = 32;  /* the goal's y */
    W32(CONTROL + 0) = 1000; /* the right wall */
    W32(CONTROL + 4) = 3;    /* the gravity */
    W32(CONTROL + 12) = 50;  /* the speed cap */
}
static void turn_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const struct { u8 offset; u16 want; } record[] = {
        {0, 2}, {2, 200}, {4, 1}, {6, 0xfff1}, {8, 0xfffb}, {10, 0}, {12, 32}, {14, 0},
    };
    for (u32 i = 0; i < sizeof record / sizeof record[0]; ++i)
        check(ID(0x101 + i), W16(RECORD2 + record[i].offset), record[i].want);
    static const struct { u8 offset; u16 want; } control[] = {
        {16, 1}, {20, 54}, {24, 0}, {28, 1}, {40, 18}, {48, 0}, {52, 0}, {56, 277},
        {60, 110}, {72, 1}, {80, 19}, {88, 0}, {104, 1},
    };
    for (u32 i = 0; i < sizeof control / sizeof control[0]; ++i)
        check(ID(0x110 + i), W32(CONTROL + control[i].offset), control[i].want);
}
REPLICA_ENTRY(s12_mover_hard_turn) = {
    .target = 0x0800cb5d, .via = 12, .set = 12, .first = 10, .period = 16,
    .args = {2}, .prepare = turn_prepare, .check = turn_check,
};
