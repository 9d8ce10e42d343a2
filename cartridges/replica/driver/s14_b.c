/* Checks of what the screen routines of set 14 leave in memory: the two
   near-twin screens (0x08012cc8, 0x08012eb8). Each entry here runs right
   after the entry that calls those routines (the same first pass and
   period; entries run in the order of their names), and only when that
   entry made its calls. Ids 0x0e0200 + n.

   The expected values follow from the routines' set-up as their files
   describe it, worked out by hand:
     screen record 0x02022330: flags (0 AND 0xff0f) = 0, colour 0x7fff,
     step 2, lines left 160 - 2 - 1 (one pass) = 157, text row 16, screens
     shown 2 more per run of the entry (each routine adds 1), so even;
     table 0x020221f0: halfword 0 = 1, byte 2 = the record copy's done flag
     (0x08015200 stores 1), byte 3 = 16, so word 0 = 0x10010001; word 1 =
     (0x7fff >> 1) AND 0x3def = 0x3def; words 2, 5, 6, 8 = 2; word 4 =
     158 >> 3 = 19; word 9 and halfword 22 = 8; word 10 = 0 (the frame
     word, which holds the pass counter from the set-up on and is written
     back only by a pass that does not leave: the entry's run leaves on its
     first pass); word 12 = 1 (the exit halfword's low byte);
     text record 0x02022350: row (+8) 16, word 4 (+16) 16. */
#include "replica.h"

#define ID(n) (0x0e0200u + (n))

#define SCREEN_RECORD 0x02022330u
#define SCREEN_TABLE 0x020221f0u
#define TEXT_RECORD 0x02022350u

static void screens_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_present(0x08005ee0) || !replica_present(0x0801251c)) return;
    static const struct replica_word words[] = {
        {SCREEN_RECORD + 0, 0},      {SCREEN_RECORD + 4, 0x7fff}, {SCREEN_RECORD + 8, 2},
        {SCREEN_RECORD + 12, 157},   {SCREEN_RECORD + 16, 16},    {SCREEN_TABLE + 0, 0x10010001u},
        {SCREEN_TABLE + 4, 0x3def},  {SCREEN_TABLE + 8, 2},       {SCREEN_TABLE + 16, 19},
        {SCREEN_TABLE + 20, 2},      {SCREEN_TABLE + 24, 2},      {SCREEN_TABLE + 32, 2},
        {SCREEN_TABLE + 36, 8},      {SCREEN_TABLE + 40, 0},      {SCREEN_TABLE + 48, 1},
        {TEXT_RECORD + 8, 16},       {TEXT_RECORD + 16, 16},
    };
    check_words(ID(0), words, sizeof words / sizeof words[0]);
    check(ID(20), W16(SCREEN_TABLE + 44), 8);
    /* Screens shown: 1 more at each exit of either routine, so even and at
       least 2 once the entry has run (the word starts at 0). */
    const u32 shown = W32(SCREEN_RECORD + 20);
    check(ID(21), (shown & 1) == 0 && shown >= 2, 1);
}
REPLICA_ENTRY(s14_a_main_loops_stores) = {
    .target = 0, .via = 14, .set = 14, .first = 5, .period = 64, .check = screens_check,
};
