/* 0x08008a88 with only its third switch taken, at its halfwords 3 and 4
   (table words 2 and 3: the blocks at 0x0800920c and 0x08009270), for every
   mode those blocks test. Both blocks hand numbers to the digit routine at
   0x08010910, which notes its digits' address (literal 0x0801095c), the
   column and the row in its call record (literal 0x08010960), the text
   record it hands on; a sentinel there shows whether a call was made.
   The expected values, read off the two blocks' code:
   block 2 (panel: literal 0x08009258; +4 step, +8 mode halfword):
   - the first text's row (literal 0x0800925c, +8) := step + 67;
   - the score record's column (literal 0x08009260, +12) := 74;
   - the number only in mode 2: value 5000 (literal 0x0800926c), column 184,
     row the score record's word at +8;
   - the second record (literal 0x08009264): +40 the mode unless the score's
     kind halfword (+6) is 3, +42 := 1, +44 the score's flags halfword (+16)
     when they read 6, else 0.
   block 3 (state: literal 0x080092d0; +4 step, +8 mode, +12 count, +16 mark):
   - the first marker's row (literal 0x080092d4, +12) := step + 69, the
     second marker's halfword (literal 0x080092d8, +12) := step + 164;
   - the count + 1 stored while it stays within 10; the mark + 1 stored;
   - a number in mode 1 (value 250, column 200, row 120) or in mode 5
     (value 1000, column 216, row 136), none in the others;
   - +44 the new mark's low half except in mode 2, +46 := 3 in mode 3.
   Every word set here is put back afterwards. */
#include "replica.h"

#define ID(n) (0x0a4000u + (n))

static u32 lit(u32 address) { return W32(address); }

static const u32 needs[] = {0x08018a54, 0x080154ac, 0x0801604c, 0x08016078, 0x08010910};

#define SENTINEL 0x5eedu

struct number_case {
    u16 third;      /* the third switch's halfword: 3 or 4 */
    u16 mode;
    u16 shown;      /* a number expected */
    u32 value, column, row;
};

/* row 0 means the score record's row word (block 2) */
static const struct number_case cases[] = {
    {3, 2, 1, 5000, 184, 0},   {3, 0, 0, 0, 0, 0},      {3, 3, 0, 0, 0, 0},
    {4, 1, 1, 250, 200, 120},  {4, 5, 1, 1000, 216, 136}, {4, 2, 0, 0, 0, 0},
    {4, 3, 0, 0, 0, 0},
};

static u32 saved[64];

static void save_words(const u32 *at, u32 n) {
    for (u32 i = 0; i < n; ++i) saved[i] = W32(at[i]);
}

static void restore_words(const u32 *at, u32 n) {
    for (u32 i = 0; i < n; ++i) W32(at[i]) = saved[i];
}

static void number_blocks(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c;
    (void)unused;
    if (!replica_all_present(needs, sizeof needs / sizeof needs[0])) return;
    const u32 enable = lit(0x08008abc), second = lit(0x08008cb0), third = lit(0x08008f58);
    const u32 mode = lit(0x08008f5c), calls = lit(0x08010960);
    const u32 panel = lit(0x08009258), text1 = lit(0x0800925c), score = lit(0x08009260);
    const u32 second_rec = lit(0x08009264);
    const u32 state = lit(0x080092d0), marker1 = lit(0x080092d4), marker2 = lit(0x080092d8);

    /* every word either block or this check writes, put back at the end */
    const u32 words[] = {
        enable & ~3u, second & ~3u, third & ~3u, mode & ~3u, calls, calls + 4, calls + 8,
        panel + 4, panel + 8, text1 + 8, score + 4, score + 8, score + 12, score + 16,
        second_rec + 40, second_rec + 44, state + 4, state + 8, state + 12, state + 16,
        state + 44, marker1 + 12, marker2 + 12,
    };
    const u32 nwords = sizeof words / sizeof words[0];
    save_words(words, nwords);

    W16(enable) = 0;
    W16(second) = 0;
    W16(mode) = 0;

    /* one case a run: runs come every 16 passes from pass 7, so a 600-frame
       run of the driver goes through all seven */
    {
        const u32 k = (pass / 16) % (sizeof cases / sizeof cases[0]);
        const struct number_case *t = &cases[k];
        const u32 id = ID(0x20 * k);
        const u32 step = 0x10u + ((pass >> 7) & 0x0fu) + k;
        W16(third) = t->third;
        W32(calls) = SENTINEL;
        W32(calls + 4) = SENTINEL;
        W32(calls + 8) = SENTINEL;
        if (t->third == 3) {
            W32(panel + 4) = step;
            W16(panel + 8) = t->mode;
            W32(score + 8) = 0x40u + k;           /* the score's row */
            W16(score + 6) = (u16)(k & 1 ? 3 : 5); /* its kind */
            W16(score + 16) = (u16)(k == 0 ? 6 : 7); /* its flags */
            W16(second_rec + 40) = 0xeeee;
        } else {
            W32(state + 4) = step;
            W32(state + 8) = t->mode;
            W32(state + 12) = k == 6 ? 10u : 4u;  /* the last case at the limit */
            W32(state + 16) = 0x1fffeu + k;       /* the mark, its half wrapping */
            W16(state + 44) = 0xeeee;
            W16(state + 46) = 0xeeee;
        }

        struct replica_regs r = {{0}};
        for (int i = 4; i <= 11; ++i) r.r[i] = 0x0a400000u + (u32)i * 0x01010101u + pass;
        r.r[12] = 0x08008a89u;
        replica_invoke(&r, REPLICA_VIA_R12);

        check(id + 1, r.r[0], 0);
        check(id + 2, W32(calls), t->shown ? lit(0x0801095c) : SENTINEL);
        check(id + 3, W32(calls + 4), t->shown ? t->column : SENTINEL);
        check(id + 4, W32(calls + 8), !t->shown ? SENTINEL : t->row ? t->row : 0x40u + k);
        if (t->shown) {
            /* the value, read back from the digits: no column here is 234, so
               the leading zeros stay blank and the digits start at the first
               non-zero one; the byte after them holds their count */
            const u8 *want = t->value == 5000 ? (const u8 *)"\5\0\0\0\4"
                           : t->value == 250  ? (const u8 *)"\2\5\0\3"
                                              : (const u8 *)"\1\0\0\0\4";
            const u32 n = want[0] == 2 ? 4u : 5u;
            for (u32 i = 0; i < n; ++i) check(id + 11 + i, W8(lit(0x0801095c) + i), want[i]);
        }
        if (t->third == 3) {
            check(id + 5, W32(text1 + 8), step + 67);
            check(id + 6, W32(score + 12), 74);
            check(id + 7, W16(second_rec + 40), (k & 1) ? 0xeeeeu : t->mode);
            check(id + 8, W16(second_rec + 42), 1);
            check(id + 9, W16(second_rec + 44), k == 0 ? 6u : 0u);
        } else {
            const u32 mark = 0x1fffeu + k + 1;
            check(id + 5, W32(marker1 + 12), step + 69);
            check(id + 6, W16(marker2 + 12), (step + 164) & 0xffffu);
            check(id + 7, W32(state + 12), k == 6 ? 10u : 5u);
            check(id + 8, W32(state + 16), mark);
            check(id + 9, W16(state + 44), t->mode == 2 ? 0xeeeeu : (mark & 0xffffu));
            check(id + 10, W16(state + 46), t->mode == 3 ? 3u : 0xeeeeu);
        }
    }

    restore_words(words, nwords);
}

REPLICA_ENTRY(s11_number_blocks) = {
    .target = 0x08008a89, .via = REPLICA_VIA_LR, .set = 11, .first = 7, .period = 16,
    .check = number_blocks,
};
