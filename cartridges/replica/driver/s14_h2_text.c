/* Checks of routines of 0x08014c0c-0x080154ac whose work was reworked.

   The text drawing hub (0x080154ac): what it leaves in its window
   for one text record, with one box and with two. Ids 0x0e5000 + n.

   The record and its string lie at 0x02023800 (this set's entries' area).
   The string is "AB\nCD": the hub's lines start 4 characters apart, so line 0
   reads "AB\n" and line 1 reads "D" and the zero byte.

   Worked out by hand from the routine, with the box-table switch word 0 (no
   walk, so the further-box count is the box count word's bit 0):
     - line 0 counts 'A' and 'B' (the count noted goes 1, 2); the line feed
       ends it without a count (whether or not the glyphs are wide, the width
       bound of 24 columns lets 'B' in and stops before the line feed);
     - line 1 counts 'D' (1); the zero byte ends it;
     - drawing stops once 8 x the index passes 8 x the count plus one, so a
       line of count n draws n + 1 characters: 3 and 2, 5 a box;
     - the exit words: the characters drawn (5 for one box, 10 for two) and
       the last line's count (1); the line noted is the last line (1) plus 2
       while another box is to come (none after the last). */
#include "replica.h"

#define ID(n) (0x0e5000u + (n))

#define SWITCH_WORD 0x02020d40u
#define BOX_COUNT_WORD 0x02020d44u
#define LINE_NOTED 0x02020d48u
#define MODE_WORD 0x02020d4cu
#define COUNT_NOTED 0x02020d54u
#define DRAWN_WORD 0x02020d58u
#define LAST_COUNT_WORD 0x02020d5cu

#define RECORD 0x02023800u
#define STRING 0x02023840u

static u32 saved_switch, saved_count, saved_mode;

static void text_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    static const char s[] = "AB\nCD";
    for (u32 i = 0; i < sizeof s; ++i) W8(STRING + i) = (u8)s[i];
    W32(RECORD) = STRING;
    W32(RECORD + 4) = pass & 7;
    W32(RECORD + 8) = (pass >> 3) & 7;
    saved_switch = W32(SWITCH_WORD);
    saved_count = W32(BOX_COUNT_WORD);
    saved_mode = W32(MODE_WORD);
    W32(SWITCH_WORD) = 0;
    W32(BOX_COUNT_WORD) = (pass >> 4) & 1;
    W32(MODE_WORD) = (pass >> 5) % 3;
    r->r[0] = RECORD;
}

static void text_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 boxes = 1 + ((pass >> 4) & 1);
    check(ID(1), W32(DRAWN_WORD), 5 * boxes);
    check(ID(2), W32(LAST_COUNT_WORD), 1);
    check(ID(3), W32(COUNT_NOTED), 1);
    check(ID(4), W32(LINE_NOTED), 1);
    W32(SWITCH_WORD) = saved_switch;
    W32(BOX_COUNT_WORD) = saved_count;
    W32(MODE_WORD) = saved_mode;
}

REPLICA_ENTRY(s14_h2_text) = {
    .target = 0x080154ad, .via = 10, .set = 14, .first = 8, .period = 16, .prepare = text_prepare,
    .check = text_check,
};

/* The state block set-up (0x08014c0c): its step byte (+24) becomes
   ((step halfword - 5) AND flags word (+20)) - 2, low byte; the byte at +25
   stays. By hand: step 133, flags 0xf0: 128 & 0xf0 = 0x80, less 2 = 0x7e;
   step 37: 32 & 0xf0 = 0x20, 0x1e; step 5: 0, less 2 = 0xfe. */
#define STATE_BLOCK 0x02021460u

static const u16 steps[3] = {133, 37, 5};
static const u8 step_bytes[3] = {0x7e, 0x1e, 0xfe};

static void state_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    W32(STATE_BLOCK + 20) = 0xf0;
    W16(STATE_BLOCK + 24) = (u16)(0x5a00 | steps[(pass >> 2) % 3]);
}

static void state_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    check(ID(5), W8(STATE_BLOCK + 24), step_bytes[(pass >> 2) % 3]);
    check(ID(6), W8(STATE_BLOCK + 25), 0x5a);
}

REPLICA_ENTRY(s14_h2_state_block) = {
    .target = 0x08014c0d, .via = 10, .set = 14, .first = 3, .period = 4, .prepare = state_prepare,
    .check = state_check,
};
