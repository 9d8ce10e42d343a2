/* Check of what the countdown routine 0x080098dc notes after the draw of its
   shared tail: the low seven bits of the value drawn, which it keeps in r7
   across the call (not r0, which the call does not keep). Ids 0x0a7010 + n.

   Worked out by hand from the routine. The countdown halfword (0x02014b00)
   is 1: it is stored back as 0 and, being 0, lets the mode halfword
   (0x02014b04) choose; mode 0 takes arm 0, which compares the low seven bits
   of the halfwords at 0x02014b08 (0x90 -> 16) and 0x02014b0c (5): 16 is
   larger, so the value's address is 0x02014b80 and the slot 1. The shared
   tail reads the signed halfword there, 0x0123, draws it and notes
   0x0123 & 0x7f = 0x23 at +2 of the draw record (0x02014b22); the record's
   count (+0) stays as it was (7). */
#include "replica.h"

#define ID(n) (0x0a7010u + (n))

static void draw_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    W16(0x02014b00) = 1;                /* countdown */
    W16(0x02014b04) = 0;                /* mode 0 */
    W16(0x02014b08) = 0x90;             /* arm 0's two halfwords */
    W16(0x02014b0c) = 5;
    W16(0x02014b80) = 0x0123;           /* the value drawn */
    W16(0x02014b20) = 7;                /* the draw record */
    W16(0x02014b22) = 0;
}

static void draw_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check(ID(0), W16(0x02014b00), 0);
    check(ID(1), W16(0x02014b20), 7);
    check(ID(2), W16(0x02014b22), 0x23);
}

REPLICA_ENTRY(s11_k3_draw) = {
    .target = 0x080098dd, .via = 12, .set = 11, .first = 27, .period = 32,
    .prepare = draw_prepare, .check = draw_check,
};
