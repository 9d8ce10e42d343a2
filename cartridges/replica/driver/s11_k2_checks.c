/* Checks of 0x0800a17c's distance and its five compare-and-store blocks,
   worked out by hand from the routine. Ids 0x0a6020 + n (the distance from
   0x0800d490) and 0x0a6040 + n (the distance when skipped).

   Both entries turn the routine on (control halfword 0x02015000 = 1) in
   mode 3 (0x02015002), which goes straight to the copies, with the lock
   (0x02015004), the pause (0x02015010), the hold (0x02015014), the drawn
   halfword (0x02015016), the far flag (0x02015020) and the done halfword
   (0x02015034) clear, the results word (0x02015018) and the tally
   (0x02015030) 0. The channel bytes 0x02015090-0x020150cf (which the inner
   loops take their counts from; the frame count, the check halfwords and
   the record lie among them) are cleared first, and so is the halfword
   0x02015104 that the first check tests (the first check's base 0x020150e0
   plus its offset 20 + 16 = 36).

   Common to both, once past the draw (the drawn halfword gets the low half
   of 0x02015018, and the record 0x020150b0 its defaults, 96 in halfword 1):
     - the far flag is 0: the far mark 0x5a5a plus the flag, 0x5a5a, goes to
       0x02015022, and the BEQ takes the near way to the distance;
     - the tally: 0 + 7 + (180 + 50 + 57 + 64 + 71 + 78 = 500) = 507; 217 at
       0x02015024 and the mark word 0x6b in the record's halfword 20
       (0x020150d8);
     - the done halfword is clear: 109 + 85 + 92 + 205 = 491 goes to it and
       to the record's halfword 0 (0x020150b0); then 99 goes 6 past the far
       flag (0x02015026) and 1 goes 8 past the hold (0x0201501c).

   The distance from 0x0800d490 (skip halfword 0x02015028 clear): that
   routine counts 128 passes plus one for each non-zero read and doubles
   the count, so it returns 256 or 512, never 0. Not 3, not below 60, above
   200: the distance is 200. The frame count word (0x020150a0) is 200 (not
   above 200, so the state tests pass), so the first offset word (its low
   half, r6) is 200 as well: the first check's compare holds, its halfword
   0x02015104 is clear, so the third offset word (0x020150a4 = 0x1234) goes
   into check halfword 0 (0x020150a0, which leaves the word 0x00001234) and
   the code 0 + 1 + 1 + 2 + 4 + 8 = 16 into the results word. The other
   four checks compare 10, 20, 30 and 40: none holds, 0x020150a4 keeps
   0x1234.

   The distance when skipped (skip halfword 1): the base word (the frame
   count, 0 here) plus r4, plus r5, plus 91 and 128. r4 is the channel table
   0x02016200 (unchanged since the channel passes); r5 is the last word the
   fourth copy moved, the table's word 55, which the third copy took from
   the first buffer, which the first copy (mode 3: from the table) took from
   the table's word 55 (0x020162dc) as given; no channel pass writes past
   the table's halfword 18 or the buffer's halfword 2, nor the table's words
   16, 18 and 21 that the passes note. With 0xfdfe9d37 there:
   0x02016200 + 0xfdfe9d37 = 0xffffff37 (-201), + 219 = 18. Not 0, so no
   no-distance value; not 3; below 60: + 2 = 20; not above 200. The first
   offset word is 0, so the first check fails; the third check (20, offset
   4 into the check halfwords 0x020150a0) finds 0x020150a4 clear: 186 goes
   there and its code 32 into the results word. Checks 2, 4 and 5 store
   nothing: the check halfwords 1, 3 and 4 (0x020150a2, 0x020150a6,
   0x020150a8) stay 0. */
#include "replica.h"

#define ID_NEAR(n) (0x0a6020u + (n))
#define ID_SKIP(n) (0x0a6040u + (n))

static void checks_state(void) {
    for (u32 a = 0x02015090; a < 0x020150d0; a += 4) W32(a) = 0;
    W16(0x02015000) = 1;                /* on */
    W16(0x02015002) = 3;                /* mode 3: straight to the copies */
    W16(0x02015004) = 0;                /* lock */
    W16(0x02015010) = 0;                /* pause */
    W16(0x02015014) = 0;                /* hold */
    W16(0x02015016) = 0;                /* drawn */
    W32(0x02015018) = 0;                /* results word */
    W32(0x0201501c) = 0;
    W32(0x02015020) = 0;                /* far flag, far mark */
    W32(0x02015024) = 0;
    W32(0x02015030) = 0;                /* tally */
    W16(0x02015034) = 0;                /* done */
    W16(0x02015104) = 0;                /* the first check's halfword */
}

/* What every run past the draw leaves, whichever the distance. */
static void checks_common(u32 first_id) {
    check(first_id + 0, W16(0x02015016), 0x5018);
    check(first_id + 1, W16(0x020150b2), 96);
    check(first_id + 2, W16(0x02015022), 0x5a5a);
    check(first_id + 3, W32(0x02015030), 507);
    check(first_id + 4, W16(0x02015024), 217);
    check(first_id + 5, W16(0x020150d8), 0x6b);
    check(first_id + 6, W16(0x02015034), 491);
    check(first_id + 7, W16(0x020150b0), 491);
    check(first_id + 8, W16(0x02015026), 99);
    check(first_id + 9, W16(0x0201501c), 1);
}

static void near_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    checks_state();
    W16(0x02015028) = 0;                /* skip halfword clear: the call */
    W32(0x020150a0) = 200;              /* frame count, first offset word */
    W16(0x020150a4) = 0x1234;           /* third offset word */
}

static void near_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_present(0x0800d490) || !replica_present(0x08016078)) return;
    checks_common(ID_NEAR(0));
    check(ID_NEAR(10), W32(0x020150a0), 0x00001234);
    check(ID_NEAR(11), W32(0x02015018), 16);
    check(ID_NEAR(12), W16(0x020150a4), 0x1234);
}

REPLICA_ENTRY(s11_k2_checks_near) = {
    .target = 0x0800a17d, .via = 12, .set = 11, .first = 29, .period = 32,
    .prepare = near_prepare, .check = near_check,
};

static void skip_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    checks_state();
    W16(0x02015028) = 1;                /* skip halfword set: no call */
    W32(0x020150a0) = 0;                /* frame count, check halfwords 0-1 */
    W32(0x020150a4) = 0;                /* check halfwords 2-3 */
    W16(0x020150a8) = 0;                /* check halfword 4 */
    W32(0x020162dc) = 0xfdfe9d37;       /* the channel table's word 55 */
}

static void skip_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    if (!replica_present(0x08016078)) return;
    checks_common(ID_SKIP(0));
    check(ID_SKIP(10), W16(0x020150a4), 186);
    check(ID_SKIP(11), W32(0x02015018), 32);
    check(ID_SKIP(12), W32(0x020150a0), 0);
    check(ID_SKIP(13), W16(0x020150a6), 0);
    check(ID_SKIP(14), W16(0x020150a8), 0);
}

REPLICA_ENTRY(s11_k2_checks_skip) = {
    .target = 0x0800a17d, .via = 12, .set = 11, .first = 30, .period = 32,
    .prepare = skip_prepare, .check = skip_check,
};
