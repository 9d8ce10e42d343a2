/* The sectioned routine at 0x08010a50, entered with the one selector of its
   twenty-fifth section (129), with the record that section masks set
   beforehand. Ids 0x0d8000 + n.

   Worked out by hand from the section's code. The record is the literal word
   at 0x0801226c, 0x0201e300 (bits 8, 9, 13-16 and 25 set). After its first
   call the section
     - ANDs the record's address with the record's word 92 and ORs in the
       selector (r6 = 129): the result is 129 exactly when word 92 has none
       of the address's bits set;
     - then stores 254 into word 28 and takes byte 5 as the value to subtract,
       otherwise it leaves word 28 alone and subtracts 80;
     - stores the low byte of 129 less that value into byte 2.
   After its second call (0x080142ac, which writes only its own slots at
   0x020215f0) it works out the value it passes to 0x08014408:
     - r1 = 194 and r2 = byte 13, unless the signed halfword 34 is 111, when
       r1 = word 80 and r2 = the signed halfword 52;
     - r0 = 81, unless r2 << 7 is 128 (r2 is 1), when r1 = r8 = 17 + 212 =
       229 and r0 = 96;
     - r0 = ((r0 + 56) | r1) - 252: (137 | 194) - 252 = 203 - 252 = -49,
       (152 | 229) - 252 = 253 - 252 = 1, or (137 | word 80) - 252.
   0x08014408 stores that value, 0 when it is negative, into the word at
   0x020216a0 and 101 less it into the word after.
   Nothing later in the call writes word 28 or bytes 2 and 5 of this record,
   nor those two words: the section's other stores go to word 8 of it and to
   the records at 0x0201e380 and 0x0201e500, 0x08005c7c writes its counters
   at 0x02010000, the tail's 0x0801604c (guard word 0) stores nothing, and
   no later section takes 129. The section leaves r6 as it was, so the
   routine returns 129. */
#include "replica.h"

#define ID(n) (0x0d8000u + (n))
#define VIA_R3 3

#define RECORD 0x0201e300u
#define SELECTOR 129u
#define VALUE_4408 0x020216a0u

/* Word 92 of the record, and whether it clears the address's bits. */
struct mask_case {
    u32 word92;
    int clear;
};

static const struct mask_case mask_cases[] = {
    {0x00000000u, 1}, /* nothing set */
    {0xfdfe1cffu, 1}, /* every bit but the address's */
    {0x00001000u, 1}, /* bit 12, below the address's bit 13 */
    {0x00000100u, 0}, /* bit 8 */
    {0x00004000u, 0}, /* bit 14 */
    {0x02000000u, 0}, /* bit 25 */
    {0xffffffffu, 0}, /* all of them */
};
#define MASK_CASES (sizeof mask_cases / sizeof mask_cases[0])

/* The fields that decide the value passed to 0x08014408, and that value as
   stored (the word at 0x020216a0) with the word after it (101 less it). */
struct value_case {
    u8 byte13;
    s16 half34, half52;
    u32 word80;
    u32 value, steps;
};

static const struct value_case value_cases[] = {
    {1, 0, 0, 0, 1, 100},                     /* byte 13 is 1: 253 - 252 */
    {0, 0, 0, 0, 0, 101},                     /* 203 - 252 < 0: stored as 0 */
    {129, 0, 0, 0, 0, 101},                   /* 129 << 7 is not 128 */
    {0, 111, 1, 0x100, 1, 100},               /* halfword 52 is 1 */
    {1, 111, 0, 0x100, 141, 0xffffffd8u},     /* (137 | 256) - 252, 101 - 141 */
};
#define VALUE_CASES (sizeof value_cases / sizeof value_cases[0])

static u32 mask_word28(u32 pass) { return replica_mix(pass * 5u + 2u); }
static u8 mask_byte5(u32 pass) { return (u8)replica_mix(pass * 5u + 3u); }

static void mask_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct mask_case *k = &mask_cases[(pass / 8u) % MASK_CASES];
    W32(RECORD + 92) = k->word92;
    W32(RECORD + 28) = mask_word28(pass);
    W8(RECORD + 5) = mask_byte5(pass);
    W8(RECORD + 2) = (u8)~mask_byte5(pass);
    const struct value_case *v = &value_cases[(pass / 8u) % VALUE_CASES];
    W8(RECORD + 13) = v->byte13;
    W16(RECORD + 34) = (u16)v->half34;
    W16(RECORD + 52) = (u16)v->half52;
    W32(RECORD + 80) = v->word80;
    W32(VALUE_4408) = ~v->value;
    W32(VALUE_4408 + 4) = ~v->steps;
    r->r[0] = SELECTOR;
}

static void mask_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const struct mask_case *k = &mask_cases[(pass / 8u) % MASK_CASES];
    const u32 subtrahend = k->clear ? mask_byte5(pass) : 80u;
    check(ID(1), r->r[0], SELECTOR);
    check(ID(2), W32(RECORD + 28), k->clear ? 254u : mask_word28(pass));
    check(ID(3), W8(RECORD + 2), (SELECTOR - subtrahend) & 0xffu);
    check(ID(4), W8(RECORD + 5), mask_byte5(pass));
    check(ID(5), W32(RECORD + 92), k->word92);
    const struct value_case *v = &value_cases[(pass / 8u) % VALUE_CASES];
    check(ID(6), W32(VALUE_4408), v->value);
    check(ID(7), W32(VALUE_4408 + 4), v->steps);
}

REPLICA_ENTRY(s13_section_mask) = {
    .target = 0x08010a51, .via = VIA_R3, .set = 13, .first = 7, .period = 8,
    .prepare = mask_args, .check = mask_check,
};

/* The same routine with a selector of its ninth section (60, 50, 187 or
   210). Worked out by hand from the section's code: its record is the
   literal word at 0x0801150c, 0x0201ea00. At the end of the first stage's
   main path the section stores the low half of the record's word 88 into
   halfword 40, and when word 68 shifted left by 3 is 96 (word 68 is 12 in
   its low 29 bits) the low byte of word 88 into byte 25. Its other stores
   into this record are halfword 0 and byte 15; the rest go to other
   records (0x0201ec00 to 0x0201ef00, 0x0201e000 and 0x0201e080), the
   section makes no call, no later section takes these selectors, and the
   tail's 0x0801604c (guard word 0) stores nothing. */
#define RECORD9 0x0201ea00u

static const u32 word68_cases[] = {12u, 0x2000000cu, 13u, 0x2cu, 0xe000000cu, 0u};
#define WORD68_CASES (sizeof word68_cases / sizeof word68_cases[0])
static const u32 section9_selectors[4] = {60, 50, 187, 210};

static u32 s9_word88(u32 pass) { return replica_mix(pass * 7u + 1u); }
static u8 s9_byte25(u32 pass) { return (u8)replica_mix(pass * 7u + 2u); }

static void s9_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W32(RECORD9 + 68) = word68_cases[(pass / 8u) % WORD68_CASES];
    W32(RECORD9 + 88) = s9_word88(pass);
    W8(RECORD9 + 25) = s9_byte25(pass);
    r->r[0] = section9_selectors[(pass / 8u) % 4u];
}

static void s9_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    const u32 word68 = word68_cases[(pass / 8u) % WORD68_CASES];
    const int stores = (word68 & 0x1fffffffu) == 12u;
    check(ID(16), W8(RECORD9 + 25), stores ? (s9_word88(pass) & 0xffu) : s9_byte25(pass));
    check(ID(17), W16(RECORD9 + 40), s9_word88(pass) & 0xffffu);
    check(ID(18), W32(RECORD9 + 68), word68);
}

REPLICA_ENTRY(s13_section9_store) = {
    .target = 0x08010a51, .via = VIA_R3, .set = 13, .first = 6, .period = 8,
    .prepare = s9_args, .check = s9_check,
};
