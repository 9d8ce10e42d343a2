/* Checks of what two routines of set 11 compute from their constants, each
   call made from the entry's check (through bx r12, as the other entries of
   the set call them) right after setting up the words it reads. Ids
   0x0b4000 + n.

   0x08009f84 (the flag word at the end): the routine copies its table entry
   into the row block, calls 0x080164d0, then reads the flag word (literal
   0x08009fec). Worked out by hand from the code:
     - flag word 0: the first word (literal 0x08009ff0) is copied into the
       third (0x08009ff8); the second word (0x08009ff4) is read, and the first
       word gets its bits under 0x5a: 0x1234 AND 0x5a = 0x10;
     - flag word 0x37: first and third words stay; the second word gets the
       flag word's bits under 0xa5 plus 11: (0x37 AND 0xa5) + 11 = 0x25 + 11
       = 0x30.

   0x0800b254 (the second record's table and the third record's last
   halfword): each table word is a byte shifted left plus a byte, at the
   second record (literal 0x0800b390) + 36 + 4k:
     (11 << 1) + 200 = 222, (48 << 3) + 7 = 391, (85 << 3) + 33 = 713,
     (122 << 1) + 64 = 308, (159 << 4) + 15 = 2559, (196 << 3) + 300 = 1868,
     (233 << 1) + 1 = 467, (14 << 3) + 128 = 240, (51 << 3) + 90 = 498,
     (88 << 4) + 99 = 1507;
   and the third record's (literal 0x0800b394) halfword at 16 is 150 + 150 =
   300. The guest switch that the routine calls last (index 4) does not write
   those records. */
#include "replica.h"

#define ID(n) (0x0b4000u + (n))

static u32 word(u32 address) { return W32(address); }

/* The call of a Thumb routine through bx r12 with r0-r3 given; the other
   registers as the driver's entries leave them. */
static void call_r12(u32 target, u32 r0, u32 pass) {
    struct replica_regs r = {{0}};
    r.r[0] = r0;
    for (int i = 4; i <= 11; ++i) r.r[i] = 0x0b400000u + (u32)i * 0x01010101u + pass;
    r.r[12] = target | 1u;
    replica_invoke(&r, REPLICA_VIA_R12);
}

static void flag_marks(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused;
    if (!replica_present(0x080164d0)) return;
    const u32 flag = word(0x08009fec), first = word(0x08009ff0), second = word(0x08009ff4),
              third = word(0x08009ff8);
    const u32 set = pass & 64;
    W32(word(0x08009fdc)) = pass;      /* the position word */
    W32(word(0x08009fe0)) = 3;         /* the limit word */
    W32(word(0x08009fe8)) = 0x02014e40; /* the table's address word: the table */
    W32(flag) = set ? 0x37 : 0;
    W32(first) = 0x0f0f;
    W32(second) = 0x1234;
    W32(third) = 0x5555;
    call_r12(0x08009f84, 0, pass);
    if (set) {
        check(ID(1), W32(first), 0x0f0f);
        check(ID(2), W32(second), 0x30);
        check(ID(3), W32(third), 0x5555);
    } else {
        check(ID(4), W32(first), 0x10);
        check(ID(5), W32(second), 0x1234);
        check(ID(6), W32(third), 0x0f0f);
    }
}

REPLICA_ENTRY(s11_constants_09f84) = {
    .target = 0, .via = REPLICA_VIA_LR, .set = 11, .first = 40, .period = 64, .check = flag_marks,
};

static void table_words(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused;
    static const u32 want[10] = {222, 391, 713, 308, 2559, 1868, 467, 240, 498, 1507};
    const u32 second = word(0x0800b390), third = word(0x0800b394);
    for (u32 k = 0; k < 10; ++k) W32(second + 36 + 4 * k) = 0;
    W16(third + 16) = 0;
    call_r12(0x0800b254, 0, pass);
    for (u32 k = 0; k < 10; ++k) check(ID(16 + k), W32(second + 36 + 4 * k), want[k]);
    check(ID(26), W16(third + 16), 300);
}

REPLICA_ENTRY(s11_constants_0b254) = {
    .target = 0, .via = REPLICA_VIA_LR, .set = 11, .first = 42, .period = 64, .check = table_words,
};
