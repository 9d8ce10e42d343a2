/* Check of where the pass routine 0x08009d94 puts its slot result when the
   slot's word is not zero: the store goes through r5, which by then points
   at the byte table's block (0x02014d60), so the word lands at 0x02014d6c.
   Ids 0x0a7000 + n.

   Worked out by hand from the routine. The window 0x02014d00-0x02014d7f is
   cleared, then: the pass halfword of counter 4 (0x02014d08) is 48, those of
   counters 5-7 are 0 (their passes are skipped); the two words 0x20 and
   0x10 (0x02014d10, 0x02014d14) give the distance (0x20 << 20) - (0x10 << 20)
   = 0x01000000, shifted back by 20: 16, within 200; the entry word
   (0x02014d18) is 0, so the entry is the record itself (0x02014d40).
   The entry gets 16 (the distance) at +0 and +4 and 48 at +2 and +6, so the
   record's status word (+4) is 0x00300010 and the pass is shown (16 <= 240,
   0 <= 48 <= 144). The slot is the status word's low byte, 16 (not above
   31); the slot table (0x02014d00) word 16 is the word at 0x02014d40, the
   entry's first two halfwords: 0x00300010, not zero, so the second arm
   runs: the word plus the slot, times 16, plus one, less four (the
   constant 4 the slot test leaves in r0): ((0x00300010 + 16) << 4) + 1 - 4
   = 0x03000200 + 1 - 4 = 0x030001fd, stored at
   0x02014d60 + 12. (Earlier in the pass the record's word +44, the same
   address, got r5 as the pass began: on this first pass the r8 the routine
   was entered with, which its prologue moved to r5 to save it.) */
#include "replica.h"

#define ID(n) (0x0a7000u + (n))

static void slot_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    for (u32 a = 0x02014d00; a < 0x02014d80; a += 4) W32(a) = 0;
    W16(0x02014d08) = 48;
    W32(0x02014d10) = 0x20;
    W32(0x02014d14) = 0x10;
}

static void slot_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(0), W32(0x02014d44), 0x00300010);
    check(ID(1), W32(0x02014d6c), 0x030001fd);
}

REPLICA_ENTRY(s11_k3_slot) = {
    .target = 0x08009d95, .via = 12, .set = 11, .first = 25, .period = 32,
    .prepare = slot_prepare, .check = slot_check,
};
