/* Checks of the record that the marker routine (0x0800ed28) keeps at
   0x02019900. Each entry lays out the record, calls the routine with a mode,
   and compares the words it writes with values worked out by
   hand from the routine and from the range routine it calls (0x08014614):
   below the range it returns 16 (0 when right below) and the distance to the
   low end, above it 1 and the distance to the high end, at the low end 2 and
   0, inside 4 (6 in the exact middle) and the distance to the nearer end.
   Ids 0x12b000 + n.

   Common: base count 5, so the limit is 5 + 3 = 8. The routine takes the
   mode alone: r1 is set to a word it must not read. The value is the span
   byte, stored as (span + 256) >> 4: 296 >> 4 = 18 for a span of 40,
   396 >> 4 = 24 for 140. A doubled code above the threshold 8 (codes 6 and
   16) is raised by 32. The first counter (1000) drops by 4 x the result,
   the second (+12) by 8 x its result, as halfwords. The second stretch
   places the pool's marker 64 (0x00010040 as a halfword) against counter
   +12 up to the new first counter.

   Mode 3, span 40: the high end 237 + 9 = 246, counter +12 = 106 + 18 =
   124. Marker 150 lies inside 100-246: code 4, distance 50 (to 100; 96 to
   246); 8 is not above 8: 1000 - 32 = 968. 64 lies below 124 by 60: code
   16, 32 + 32 = 64: 124 - 512 = -388, as a halfword 0xfe7c.
   Mode 0, span 40: the marker 7 + 18 = 25, the low end 100, then mode 2's
   block: high end 40 + 0x200 = 552, counter +12 = 141 + 16 = 157. 25 lies
   below 100 by 75: code 16, 64: 1000 - 256 = 744. 64 below 157 (by 93):
   157 - 512 = -355 = 0xfe9d.
   Mode 1, span 40: the low end 127, the marker 64 + 18 = 82, the high end
   255. 82 below 127 by 45: 1000 - 256 = 744. Counter +12 stays 64: 64 is
   its low end: code 2, doubled 4: 64 - 32 = 32.
   Mode 2, span 40: the high end 552, counter +12 = 157. 150 inside 100-552
   (50 and 402): code 4: 968; then 0xfe9d as for mode 0.
   Mode 4 (no block), span 40: the high end is the span 40; 150 lies above
   it by 110: code 1, doubled 2: 1000 - 8 = 992; 64 at the low end of
   64-992: 32.
   Mode 4, marker 120, span 140 (value 24): 120 is the middle of 100-140
   (20 and 20): code 6, distance 20; doubled 12 is above 8: 44, 1000 - 176
   = 824; then 32 as before. */
#include "replica.h"

#define ID(n) (0x12b000u + (n))
#define REC 0x02019900u

static void lay_out(u32 marker, u32 span) {
    W32(REC + 0u) = marker;
    W32(REC + 4u) = 100;
    W32(REC + 8u) = 1000;
    W32(REC + 12u) = 64;
    W32(REC + 20u) = 0xa5a5u;
    W8(REC + 24u) = 5;
    W8(REC + 25u) = (u8)span;
    W8(REC + 26u) = 7;
    W8(REC + 27u) = 9;
}

struct marker_case {
    u32 mode, marker, span;
    u32 value16, at0, at4, counter8, distance, counter12;
};

static const struct marker_case cases[] = {
    {3, 150, 40, 18, 150, 100, 968, 50, 0xfe7cu},
    {0, 150, 40, 18, 25, 100, 744, 75, 0xfe9du},
    {1, 150, 40, 18, 82, 127, 744, 45, 32},
    {2, 150, 40, 18, 150, 100, 968, 50, 0xfe9du},
    {4, 150, 40, 18, 150, 100, 992, 110, 32},
    {4, 120, 140, 24, 120, 100, 824, 20, 32},
};
#define CASES (sizeof cases / sizeof cases[0])

static void marker_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const struct marker_case *k = &cases[(pass >> 3) % CASES];
    lay_out(k->marker, k->span);
    r->r[0] = k->mode;
    r->r[1] = 0x5a5a0000u | pass; /* not an argument: must not change the results */
}
static void marker_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r;
    u32 i = (pass >> 3) % CASES;
    const struct marker_case *k = &cases[i];
    u32 id = ID(16 * i);
    check(id + 1, W32(REC + 92u), 8);
    check(id + 2, W32(REC + 72u), k->value16);
    check(id + 3, W32(REC + 0u), k->at0);
    check(id + 4, W32(REC + 4u), k->at4);
    check(id + 5, W32(REC + 8u), k->counter8);
    check(id + 6, W32(REC + 20u), k->distance);
    check(id + 7, W32(REC + 12u), k->counter12);
}
REPLICA_ENTRY(s12_marker) = {
    .target = 0x0800ed29, .via = 12, .set = 12, .first = 6, .period = 8,
    .prepare = marker_args, .check = marker_check,
};
