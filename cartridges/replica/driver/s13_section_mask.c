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
   Nothing later in the call writes word 28 or bytes 2 and 5 of this record:
   the section's other stores go to word 8 of it and to the records at
   0x0201e380 and 0x0201e500, its callees (0x08005c7c, 0x080142ac,
   0x08014408) and the tail's 0x0801604c (guard word 0) write outside set
   13's records, and no later section takes 129. The section leaves r6 as it
   was, so the routine returns 129. */
#include "replica.h"

#define ID(n) (0x0d8000u + (n))
#define VIA_R3 3

#define RECORD 0x0201e300u
#define SELECTOR 129u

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

static u32 mask_word28(u32 pass) { return replica_mix(pass * 5u + 2u); }
static u8 mask_byte5(u32 pass) { return (u8)replica_mix(pass * 5u + 3u); }

static void mask_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct mask_case *k = &mask_cases[(pass / 8u) % MASK_CASES];
    W32(RECORD + 92) = k->word92;
    W32(RECORD + 28) = mask_word28(pass);
    W8(RECORD + 5) = mask_byte5(pass);
    W8(RECORD + 2) = (u8)~mask_byte5(pass);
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
}

REPLICA_ENTRY(s13_section_mask) = {
    .target = 0x08010a51, .via = VIA_R3, .set = 13, .first = 7, .period = 8,
    .prepare = mask_args, .check = mask_check,
};
