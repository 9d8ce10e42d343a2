/* Checks of the record work of the frame driver (0x080020b8) in mode 0,
   which runs everything before its mode test and then returns: one call
   with words of its records set beforehand, then the fields it wrote; and
   of the block that the pass routine at 0x0800418c fills (at the end).
   Ids 0x098000 + n.

   The records lie in set 9's scratch area: the state record at 0x0200c000
   (r7) and the records at 0x0200c080, 0x0200c100, 0x0200c180, 0x0200c200,
   0x0200c280, 0x0200c300 and 0x0200c380, each named by the routine's pool.
   With mode 0 and r1 = 0 no pass of the main loop is asked for (r6 = 0),
   so after the mode test the routine only stores the passes made (0) at
   the state record's +0x7c.

   Worked out by hand from the routine, with the words set below:
   - its first fields: state byte 19 = 99, halfword 0 = 4 << 2 = 16,
     halfword 60 = 200; the record at 0x0200c180 gets byte 6 = 0 - 0x10
     (passes less the state's byte 6) = 0xf0, word 24 = 0x1234 << 8 (the
     state's halfword 10) with the tag 50 in the low byte, byte 11 = 46, word 68 =
     its word 76 plus the flag bits 0x0040c100 = 0x0040c200, byte 28 = the
     passes, 0, and halfword 36 = its word 16 plus its word 76 = 0x0123, whose
     low byte is also the state's byte 18; the state's halfword 36 = the
     record's word 112 plus 5 = 0x00010007, cut to 0x0007. The state's word
     100 = 163 << 2 = 652 and the record at 0x0200c200's word 28 = the pool's
     0x6ab1.
   - three passes over the record at 0x0200c200 from its halfword 20 =
     0x0011: each pass steps the low byte by 147 into the halfword, 0x11 ->
     0xa4 -> 0x137 -> 0x37 + 147 = 0xca; its byte 22 ends with the last pass,
     1. The record at 0x0200c380's byte 3 gets 140, then each pass's
     halfword at the next pass's head: it ends with 0x37.
   - the record at 0x0200c280: word 4 = the state's word 4, byte 1 = 38,
     halfword 52 = 39, byte 2 = the seed 99 + 247 = 0x5a.
   - the record at 0x0200c180: word 48 = the pattern 0x004d0e00, halfword
     60 = 0xa935a935 - 221 = 0xa935a858 cut to 0xa858, byte 30 = 52 - 128
     = 0xb4.
   - the record at 0x0200c100: halfword 54 = the state's halfword 20, word
     72 = the state's word 124 as it was before the call, byte 20 = 12,
     byte 3 = 211, byte 18 = 223 (mode 0 is not 1).
   - two outer passes, each with two inner ones adding 2 and 1 to the word
     40 of the record at 0x0200c080: 1000 + 6 = 1006; its halfword 4 ends
     with the last outer pass, 1.
   - the fixed fields: state halfword 26 = the mark 0x15df15df cut to
     0x15df, the record at 0x0200c380's byte 8 = the rate 0x00a44a00 cut to
     0, the record at 0x0200c300's byte 7 = 42.
   - at the end the state's word 124 = the passes made, 0. */
#include "replica.h"

#define ID(n) (0x098000u + (n))

#define STATE 0x0200c000u
#define REC(k) (0x0200c000u + 0x80u * (k)) /* k = 1 for 0x0200c080 ... */

struct field {
    u32 at, size, want;
};

static const struct field fields[] = {
    {STATE + 19, 1, 99},          {STATE + 0, 2, 16},           {STATE + 60, 2, 200},
    {REC(3) + 6, 1, 0xf0},        {REC(3) + 24, 4, 0x00123432}, {REC(3) + 11, 1, 46},
    {REC(3) + 68, 4, 0x0040c200}, {REC(3) + 28, 1, 0},          {REC(3) + 36, 2, 0x0123},
    {STATE + 18, 1, 0x23},        {STATE + 36, 2, 0x0007},      {STATE + 100, 4, 652},
    {REC(4) + 28, 4, 0x6ab1},     {REC(4) + 20, 2, 0x00ca},     {REC(4) + 22, 1, 1},
    {REC(7) + 3, 1, 0x37},        {REC(5) + 4, 4, 0x13102468},  {REC(5) + 1, 1, 38},
    {REC(5) + 52, 2, 39},         {REC(5) + 2, 1, 0x5a},        {REC(3) + 48, 4, 0x004d0e00},
    {REC(3) + 60, 2, 0xa858},     {REC(3) + 30, 1, 0xb4},       {REC(2) + 54, 2, 0x4321},
    {REC(2) + 72, 4, 0x00c0ffee}, {REC(2) + 20, 1, 12},         {REC(2) + 3, 1, 211},
    {REC(2) + 18, 1, 223},        {REC(1) + 40, 4, 1006},       {REC(1) + 4, 2, 1},
    {STATE + 26, 2, 0x15df},      {REC(7) + 8, 1, 0},           {REC(6) + 7, 1, 42},
    {STATE + 124, 4, 0},
};

static u32 read_field(const struct field *f) {
    return f->size == 1 ? W8(f->at) : f->size == 2 ? W16(f->at) : W32(f->at);
}

static const u32 callees[] = {0x08007398, 0x080146f4, 0x080147d0, 0x08018a58};

static void frame_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused, (void)pass;
    if (!replica_present(0x080020b8) || !replica_all_present(callees, sizeof callees / sizeof callees[0])) return;
    W16(STATE + 10) = 0x1234;
    W32(STATE + 4) = 0x13102468;   /* its byte 6: 0x10 */
    W16(STATE + 20) = 0x4321;
    W32(STATE + 124) = 0x00c0ffee;
    W32(REC(3) + 112) = 0x00010002;
    W32(REC(3) + 76) = 0x00000100;
    W32(REC(3) + 16) = 0x00000023;
    W16(REC(4) + 20) = 0x0011;
    W32(REC(1) + 40) = 1000;
    struct replica_regs r = {{0}};
    r.r[12] = 0x080020b9;   /* mode 0, no passes */
    replica_invoke(&r, REPLICA_VIA_R12);
    for (u32 i = 0; i < sizeof fields / sizeof fields[0]; ++i) check(ID(1 + i), read_field(&fields[i]), fields[i].want);
}

REPLICA_ENTRY(s09_h3_frame) = {
    .target = 0x080020b9, .via = REPLICA_VIA_LR, .set = 9, .first = 5, .period = 16,
    .check = frame_call,
};

/* The pass routine at 0x0800418c with the record 0x1234 (low byte 0x34,
   above 0x10, so the first part runs), worked out by hand: the block at
   0x0200c700 gets the record plus the first constant 0x100 = 0x1334 at +0,
   seven times the second constant 0x13 = 0x85 at +4, the biased record plus
   3 cut to a byte, 0x37, at +8, and after the call of 0x0801533c the mark
   2 (set up and called) at +12. */
static void record_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused, (void)pass;
    if (!replica_present(0x0800418c) || !replica_present(0x0801533c)) return;
    const u32 block = 0x0200c700u;
    W32(block + 12) = 0;
    struct replica_regs r = {{0}};
    r.r[0] = 0x1234;
    r.r[12] = 0x0800418d;
    replica_invoke(&r, REPLICA_VIA_R12);
    check(ID(0x41), W32(block + 0), 0x1334);
    check(ID(0x42), W32(block + 4), 0x85);
    check(ID(0x43), W8(block + 8), 0x37);
    check(ID(0x44), W32(block + 12), 2);
}

REPLICA_ENTRY(s09_h3_record) = {
    .target = 0x0800418d, .via = REPLICA_VIA_LR, .set = 9, .first = 7, .period = 16,
    .check = record_call,
};
