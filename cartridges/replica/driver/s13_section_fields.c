/* The sectioned routine at 0x08010a50, entered with a selector of its
   sixteenth section (247, 84, 4 or 224), with the fields that section reads
   set beforehand. Ids 0x0d4000 + n.

   Worked out by hand from the section's code. Every base register of the
   section holds the record whose address is the literal word at 0x08011f10,
   0x0201eb80. The section
     - loads byte 8 into r2 (and r8): when it is 1, the result r6 becomes 25;
     - copies r8 (byte 8) into r3: when it is 2, r6 becomes 26;
     - stores the low byte of word 112 (loaded into r1) into byte 14;
     - loads word 56: when it is 3, r6 becomes 27;
     - loads word 100: when it is 4, r6 becomes 28.
   The tests run in that order, so the last one that holds decides; when none
   holds, r6 keeps the selector. The routine returns r6 in r0. No section
   before the sixteenth takes these selectors, and none after it writes r6,
   word 56, word 100 or byte 8 of this record. */
#include "replica.h"

#define ID(n) (0x0d4000u + (n))
#define VIA_R3 3

#define RECORD 0x0201eb80u

struct fields_case {
    u8 byte8;
    u32 word56, word100;
    u32 result; /* 0: the selector itself */
};

static const struct fields_case fields_cases[] = {
    {0, 5, 9, 0},  /* no test holds */
    {1, 0, 0, 25}, /* byte 8 is 1 */
    {2, 0, 0, 26}, /* byte 8 is 2 */
    {2, 3, 0, 27}, /* word 56 is 3, after byte 8 = 2 */
    {1, 3, 4, 28}, /* word 100 is 4: the last test wins */
    {3, 4, 3, 0},  /* the values of the other tests, in the wrong fields */
};
#define FIELDS_CASES (sizeof fields_cases / sizeof fields_cases[0])

static const u32 fields_selectors[4] = {247, 84, 4, 224};

static u32 fields_word112(u32 pass) { return replica_mix(pass * 3u + 1u); }

static void fields_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct fields_case *k = &fields_cases[(pass / 8u) % FIELDS_CASES];
    W8(RECORD + 8) = k->byte8;
    W32(RECORD + 56) = k->word56;
    W32(RECORD + 100) = k->word100;
    W32(RECORD + 112) = fields_word112(pass);
    W8(RECORD + 14) = (u8)~fields_word112(pass);
    r->r[0] = fields_selectors[(pass / 8u) % 4u];
}

static void fields_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const struct fields_case *k = &fields_cases[(pass / 8u) % FIELDS_CASES];
    const u32 selector = fields_selectors[(pass / 8u) % 4u];
    check(ID(1), r->r[0], k->result ? k->result : selector);
    check(ID(2), W8(RECORD + 14), fields_word112(pass) & 0xffu);
    check(ID(3), W8(RECORD + 8), k->byte8);
}

REPLICA_ENTRY(s13_section_fields) = {
    .target = 0x08010a51, .via = VIA_R3, .set = 13, .first = 5, .period = 8,
    .prepare = fields_args, .check = fields_check,
};
