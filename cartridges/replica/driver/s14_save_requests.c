/* Checks of the two-pass save-block update (0x080149fc), the record pair
   adjustment (0x08014ae0) and the request loops (0x08014ce4): what each
   leaves in its window for one prepared state. Ids 0x0e9000 + n.

   Every expected value is worked out by hand from the routine's file, step
   by step, for the state that the prepare function writes. */
#include "replica.h"

#define ID(n) (0x0e9000u + (n))

/* ---- 0x080149fc ----
   r4 = 0x020213b4 (the pool's table word: pass 0's entry address; pass
   1's lies before it). Words 8-15 after it are prepared as
     W8 0xff, W9 0x103 (pass 1's byte 3 at 0x020213d8, pass 0's byte 1 at
     0x020213d9), W10 0x30, W11 0x40, W12 0x0f0f, W13 0x10, W14 0x08,
     W15 0x50.
   Check value: (W8 AND W12's low half) + 5 = 0x0f + 5 = 20, at most 153,
   so word 14 takes 20 AND pass 0's entry (0x02023c10): 0x10.
   Words 4-7 (0x020213c4-0x020213d0): twice W8-W11 less W12-W15:
     2 (0xff - 0xf0f) = -0x1c20, 2 (0x103 - 0x10) = 0x1e6,
     2 (0x30 - 0x08) = 0x50, 2 (0x40 - 0x50) = -0x20.
   Pass 0: entry 0x02023c10, its ten halfwords 0x5555, 0, 0x1111, 0x2222,
   0x3333, 0x4444, 0, 0, 0, 0 sum to 0xffff and its byte is 1: the four
   halfwords at entry + 4 are copied to the buffer (0x02023c80); then the
   fill clears them. Pass 1: entry 0x02023c40, ten zero halfwords, byte 3:
   no copy (sum 0), the fill clears entry + 4 to + 11 (already 0).
   The bytes seen: (0 << 8) | 1 = 1, then (1 << 8) | 3 = 0x103: halfword
   30 (0x020213f0) takes 0x103 over W15's 0x50 (upper half 0). Word 12
   ends with pass 1's entry, word 13 with 0x103 AND 0x102 = 0x102.
   r0 comes back as pass 1's byte, 3. The buffer's second row (+16) keeps
   its marker. */
#define T_49FC 0x020213b4u
#define ENTRY_0 0x02023c10u
#define ENTRY_1 0x02023c40u
#define BUFFER 0x02023c80u

static void update_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    static const u32 words[8] = {0xff, 0x103, 0x30, 0x40, 0x0f0f, 0x10, 0x08, 0x50};
    static const u16 halves[10] = {0x5555, 0, 0x1111, 0x2222, 0x3333, 0x4444, 0, 0, 0, 0};
    W32(T_49FC) = ENTRY_0;
    W32(T_49FC - 4) = ENTRY_1;
    for (u32 i = 0; i < 8; ++i) W32(T_49FC + 32 + 4 * i) = words[i];
    for (u32 i = 0; i < 10; ++i) {
        W16(ENTRY_0 + 2 * i) = halves[i];
        W16(ENTRY_1 + 2 * i) = 0;
    }
    for (u32 i = 0; i < 8; ++i) W32(BUFFER + 4 * i) = 0xdeadbeefu;
    r->r[0] = BUFFER;
}

static void update_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    static const u32 quarter[4] = {0xffffe3e0u, 0x1e6, 0x50, 0xffffffe0u};
    for (u32 i = 0; i < 4; ++i) check(ID(1 + i), W32(T_49FC + 16 + 4 * i), quarter[i]);
    check(ID(5), W32(T_49FC + 48), ENTRY_1);
    check(ID(6), W32(T_49FC + 52), 0x102);
    check(ID(7), W32(T_49FC + 56), 0x10);
    check(ID(8), W32(T_49FC + 60), 0x103);
    check(ID(9), W32(BUFFER), 0x22221111u);
    check(ID(10), W32(BUFFER + 4), 0x44443333u);
    check(ID(11), W32(BUFFER + 16), 0xdeadbeefu);
    check(ID(12), W32(ENTRY_0 + 4) | W32(ENTRY_0 + 8), 0);
    check(ID(13), W16(ENTRY_0), 0x5555);
    check(ID(14), r->r[0], 3);
}

REPLICA_ENTRY(s14_save_update) = {
    .target = 0x080149fd, .via = 11, .set = 14, .first = 6, .period = 8, .prepare = update_prepare,
    .check = update_check,
};

/* ---- 0x08014ae0 ----
   Record 0 at 0x02021410: level 0x3e, halfword +4 0x1111, step +6 5, word
   +8 0, word +12 0. Record 1 at 0x02021420: level 0x20, halfword +4 11,
   step 3, word +8 0, word +12 0x70000 (byte 14 = 7). The flag block at
   0x02021430: second flag word (+12) 100. The limit is 0x40.
   Before the passes: the higher level 0x3e goes to flag word 1; it is not
   the limit, so flag word 5 takes -0x3e; record 0's step becomes record
   1's, 3; four steps are 12 (flag halfword 12 notes it, at most 63), the
   bound is 11; the level 0x3e waits in the frame.
   Pass 0: the level rises to 0x3f, the second flag word to 101; the swap
   leaves record 0's halfword 11 and record 1's 0x1111; flag word 0 takes
   11 x 16; 11 is the bound, so flag word 7 counts 1; record 1's step
   takes 0x1111's low byte 0x11 (not the bound); record 0's halfword 7
   takes (7 - 1) x 2 = 12; record 0's word 2 takes (11 - 4) AND 252 = 4.
   Pass 1: the level reaches the limit 0x40, the second flag word 102; the
   swap leaves record 0's halfword 0x1111 and record 1's 11; flag word 0
   takes 0x11110; 0x1111 is not the bound (flag word 7 stays 1); record
   1's step takes 11's low byte, the bound, less 1: 10; record 0's word 2
   takes (0x1111 - 4) AND 252 = 0x0c.
   After the passes record 0's word 3 takes 0x3e (over its halfword 7),
   record 1's word 3 (11 - 1) x 4 = 40, and the done flag (+16) 1; the pass
   flag byte (+8) is 1. */
#define REC_0 0x02021410u
#define REC_1 0x02021420u
#define FLAGS 0x02021430u

static void records_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W32(REC_0 + 0) = 0x3e;
    W32(REC_0 + 4) = 0x00051111u;
    W32(REC_0 + 8) = 0;
    W32(REC_0 + 12) = 0;
    W32(REC_1 + 0) = 0x20;
    W32(REC_1 + 4) = 0x0003000bu;
    W32(REC_1 + 8) = 0;
    W32(REC_1 + 12) = 0x00070000u;
    for (u32 i = 0; i < 8; ++i) W32(FLAGS + 4 * i) = 0;
    W32(FLAGS + 12) = 100;
}

static void records_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u32 rec_0[4] = {0x40, 0x00031111u, 0x0c, 0x3e};
    static const u32 rec_1[4] = {0x20, 0x000a000bu, 0, 40};
    static const u32 flags[8] = {0x11110, 0x3e, 1, 102, 1, 0xffffffc2u, 12, 1};
    for (u32 i = 0; i < 4; ++i) {
        check(ID(0x20 + i), W32(REC_0 + 4 * i), rec_0[i]);
        check(ID(0x24 + i), W32(REC_1 + 4 * i), rec_1[i]);
    }
    for (u32 i = 0; i < 8; ++i) check(ID(0x28 + i), W32(FLAGS + 4 * i), flags[i]);
}

REPLICA_ENTRY(s14_save_records) = {
    .target = 0x08014ae1, .via = 12, .set = 14, .first = 6, .period = 8, .prepare = records_prepare,
    .check = records_check,
};

/* ---- 0x08014ce4 ----
   The selector word 0x02021580 holds 2, the argument is 0x1234 (bit 0
   clear): the source is pool word 2's value, 0x08014e5c. From count 1's
   word (0x02021584): count 1 3, guard 1 1, destination 1 0x02023a00,
   count 2 2, guard 2 3, destination 2 0x02023b10; the log after them is
   cleared first.
   The log: byte 24 2, byte 25 (2 AND 3) x 4 = 8, halfword 13 0x1234, word
   7 0x08014e5c AND ~3 (the same), word 8 the passes 3 (guard 1 is not 0,
   3 is at most 120). Loop 1 makes its 3 passes, so count 1's word takes
   0, guard 1's low byte counts down to 0 and destination 1's word takes
   its last request's offset, r12 = (3 - 1) x 32 = 64 = 0x40. Count 2 is 2 and
   guard 2's bit 0 is set: ((2 << 1) + 1) x 2 - 1 = 9, which log halfword
   21 takes; loop 2 makes its 2 passes, so log byte 40 takes 0. Count 2,
   guard 2 and destination 2 stay as they were. */
#define SELECTOR 0x02021580u
#define LOG 0x02021584u

static void requests_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    static const u32 words[6] = {3, 1, 0x02023a00u, 2, 3, 0x02023b10u};
    W32(SELECTOR) = 2;
    for (u32 i = 0; i < 6; ++i) W32(LOG + 4 * i) = words[i];
    for (u32 i = 6; i < 11; ++i) W32(LOG + 4 * i) = 0;
    r->r[0] = 0x1234;
}

static void requests_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    static const u32 words[11] = {0, 0, 0x40u, 2, 3, 0x02023b10u,
                                  0x12340802u, 0x08014e5cu, 3, 0, 0x00090000u};
    for (u32 i = 0; i < 11; ++i) check(ID(0x40 + i), W32(LOG + 4 * i), words[i]);
}

REPLICA_ENTRY(s14_save_requests) = {
    .target = 0x08014ce5, .via = 4, .set = 14, .first = 6, .period = 8, .prepare = requests_prepare,
    .check = requests_check,
};
