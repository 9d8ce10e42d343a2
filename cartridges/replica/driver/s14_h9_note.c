/* Checks of the byte-note routine (0x0801474c): its record at 0x02021890
   holds the note word (+0), a count byte (+4) and a step word (+8). Each
   call moves the step two on, back to 19 once it passes 160 (signed), stores
   the byte 0x5a through 0x08014bf8 at 0x02021450 (34 when the step before
   the call was 34), counts the byte at +4 down by three (mod 256) and notes
   the return address its push saved. Ids 0x0e8000 + n.

   The cases (step word before, step halfword after, byte stored), worked out
   by hand from those rules:
     34         -> 36, 34   (the one step that picks its own value)
     158        -> 160, 0x5a (160 is not past 160)
     159        -> 19, 0x5a  (161 is)
     0xfffffff0 -> 0xfff2, 0x5a (-14 is below 160, signed)
     0x00010000 -> 19, 0x5a  (65538 is past 160)
   The count byte before the call is 1 + pass: one below 3 wraps past 0. */
#include "replica.h"

#define ID(n) (0x0e8000u + (n))

#define RECORD 0x02021890u
#define BYTE 0x02021450u

struct note_case {
    u32 step_before;
    u32 step_after;
    u32 byte;
};
static const struct note_case note_cases[] = {
    {34, 36, 34},
    {158, 160, 0x5a},
    {159, 19, 0x5a},
    {0xfffffff0u, 0xfff2, 0x5a},
    {0x00010000u, 19, 0x5a},
};
#define NOTE_CASES (sizeof note_cases / sizeof note_cases[0])

static const struct note_case *note_case_of(u32 pass) {
    return &note_cases[(pass / 8) % NOTE_CASES];
}

static void note_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    W32(RECORD) = 0;
    W8(RECORD + 4) = (u8)(1 + pass);
    W8(RECORD + 5) = 0x77;
    W32(RECORD + 8) = note_case_of(pass)->step_before;
    W8(BYTE) = 0;
}
static void note_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const struct note_case *k = note_case_of(pass);
    check(ID(1), W16(RECORD + 8), k->step_after);
    check(ID(2), W8(BYTE), k->byte);
    check(ID(3), W8(RECORD + 4), (u8)(1 + pass - 3));
    check(ID(4), W8(RECORD + 5), 0x77);
    /* The driver calls Thumb routines by a BL from its own code. */
    const u32 note = W32(RECORD);
    check(ID(5), (note & 1) && note >= 0x08100000u && note < 0x08400000u, 1);
}
REPLICA_ENTRY(s14_h9_byte_note) = {
    .target = 0x0801474d, .via = 5, .set = 14, .first = 2, .period = 8,
    .prepare = note_prepare, .check = note_check,
};
