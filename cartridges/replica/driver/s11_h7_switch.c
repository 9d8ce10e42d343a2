/* Checks of the source rows that the guest switch 0x0800af4c writes before it
   calls 0x0800a940 (block A, index 0) and 0x0800ac3c (block C, index 2).
   Ids 0x0b6000 + n.

   Both blocks copy a row of eight halfwords the same way: halfword i goes to
   the source row scaled by 2^s(i) plus a bias c(i), with
   s = 1, 2, 3, 1, 2, 2, 1, 3 and c = 16, 24, 8, 40, 16, 24, 8, 40; then three
   trailer halfwords: at +16 (((offset << 3) + 5) * 2 + 3) * 2, at +24
   ((r0 as the row copy starts) * 2 + 6) * 4, at +26 ((that same r0) * 4 +
   7) * 2 + 1, each kept to 16 bits.

   The input rows (prepared here) hold 3, 5, 7, ..., 17. Worked out by hand:
     3 * 2 + 16 = 22, 5 * 4 + 24 = 44, 7 * 8 + 8 = 64, 9 * 2 + 40 = 58,
     11 * 4 + 16 = 60, 13 * 4 + 24 = 76, 15 * 2 + 8 = 38, 17 * 8 + 40 = 176.
   Block A (row 0x02015720, source row 0x02015740) first stores the index
   (0) into halfwords of its use-count record, one of them 0x02015726
   (halfword 3 of the row), so that halfword is copied as 0 * 2 + 40 = 40
   rather than 58. The offset is index * 4
   = 0 and r0 holds the use-count address 0x02015700, so +16 = (5 * 2 + 3) *
   2 = 26, +24 = (0x02015700 * 2 + 6) * 4 = 0x1000b818, low half 0xb818, and
   +26 = (0x08055c00 + 7) * 2 + 1 = 0x100ab80f, low half 0xb80f.
   Block C (row 0x02015730, source row 0x02015780): the value halfword at
   0x02015710 is set to 70, and (70 + 50) / 40 = 3 picks the offset 6 and
   leaves 3 in r0, so +16 = ((48 + 5) * 2 + 3) * 2 = 218, +24 = (3 * 2 +
   6) * 4 = 48 and +26 = (3 * 4 + 7) * 2 + 1 = 39.
   Neither callee writes the source row it reads. */
#include "replica.h"

#define ID(n) (0x0b6000u + (n))

static const u16 scaled_row[8] = {22, 44, 64, 58, 60, 76, 38, 176};

static void fill_row(u32 row) {
    for (u32 i = 0; i < 8; ++i) W16(row + 2 * i) = (u16)(3 + 2 * i);
}

static void check_source_row(u32 first_id, u32 source, u32 third, u32 first_trailer, u32 second_trailer,
                             u32 third_trailer) {
    for (u32 i = 0; i < 8; ++i) check(first_id + i, W16(source + 2 * i), i == 3 ? third : scaled_row[i]);
    check(first_id + 8, W16(source + 16), first_trailer);
    check(first_id + 9, W16(source + 24), second_trailer);
    check(first_id + 10, W16(source + 26), third_trailer);
}

static void block_a_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    fill_row(0x02015720);
    r->r[0] = 0;
}

static void block_a_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check_source_row(ID(0), 0x02015740, 40, 26, 0xb818, 0xb80f);
}

REPLICA_ENTRY(s11_h7_switch_block_a) = {
    .target = 0x0800af4d, .via = 12, .set = 11, .first = 19, .period = 32,
    .prepare = block_a_prepare, .check = block_a_check,
};

static void block_c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    fill_row(0x02015730);
    W16(0x02015710) = 70;
    r->r[0] = 2;
}

static void block_c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    check_source_row(ID(16), 0x02015780, scaled_row[3], 218, 48, 39);
}

REPLICA_ENTRY(s11_h7_switch_block_c) = {
    .target = 0x0800af4d, .via = 12, .set = 11, .first = 20, .period = 32,
    .prepare = block_c_prepare, .check = block_c_check,
};
