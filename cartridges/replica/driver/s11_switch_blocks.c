/* 0x08008a88 with only its third switch taken: the first switch off (its
   enable halfword 0), the second out of range (its halfword 0), the third at
   11 (table word 10, the block at 0x080095ac that falls into the epilogue)
   and the copy mode at 1, so that the first BIOS block copy runs first.
   What the expected values come from, read off the routine's code:
   - the copy stretch loads the source, the first buffer and 8 into r0-r2
     and calls the CpuFastSet wrapper: the buffer's 8 words become the
     source's;
   - the block loads the word at its first record (literal 0x080095d4) and
     stores it at 4 in its second record (literal 0x080095d8);
   - no block sets the result, so r0 comes back 0.
   Every halfword and word set here is put back afterwards: the entry of
   0x08008a88 in s11_routines.c leaves the switches for the caller in set 10. */
#include "replica.h"

#define ID(n) (0x0b5000u + (n))

static u32 lit(u32 address) { return W32(address); }

static const u32 needs[] = {0x08018a54, 0x080154ac, 0x0801604c, 0x08016078};

static void third_switch_only(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c;
    (void)unused;
    if (!replica_all_present(needs, sizeof needs / sizeof needs[0])) return;
    const u32 enable = lit(0x08008abc), second = lit(0x08008cb0), third = lit(0x08008f58);
    const u32 mode = lit(0x08008f5c), source = lit(0x08008f60), buffer = lit(0x08008f64);
    const u32 record = lit(0x080095d4), into = lit(0x080095d8) + 4;

    const u16 old_enable = W16(enable), old_second = W16(second), old_third = W16(third), old_mode = W16(mode);
    const u32 old_record = W32(record);
    u32 old_source[8];
    for (u32 i = 0; i < 8; ++i) old_source[i] = W32(source + 4 * i);

    W16(enable) = 0;
    W16(second) = 0;
    W16(third) = 11;
    W16(mode) = 1;
    /* the word the block passes on, and a source whose words all differ */
    const u32 carried = 0x30u + (pass & 0x0cu);
    W32(record) = carried;
    for (u32 i = 0; i < 8; ++i) W32(source + 4 * i) = replica_mix(pass * 8 + i) | 1u;

    struct replica_regs r = {{0}};
    for (int i = 4; i <= 11; ++i) r.r[i] = 0x0b500000u + (u32)i * 0x01010101u + pass;
    r.r[12] = 0x08008a89u;
    replica_invoke(&r, REPLICA_VIA_R12);

    check(ID(1), r.r[0], 0);
    check(ID(2), W32(into), carried);
    u32 copied = 1;
    for (u32 i = 0; i < 8; ++i) copied &= W32(buffer + 4 * i) == (replica_mix(pass * 8 + i) | 1u);
    check(ID(3), copied, 1);

    W16(enable) = old_enable;
    W16(second) = old_second;
    W16(third) = old_third;
    W16(mode) = old_mode;
    W32(record) = old_record;
    for (u32 i = 0; i < 8; ++i) W32(source + 4 * i) = old_source[i];
}

REPLICA_ENTRY(s11_switch_blocks) = {
    .target = 0x08008a89, .via = REPLICA_VIA_LR, .set = 11, .first = 5, .period = 32,
    .check = third_switch_only,
};
