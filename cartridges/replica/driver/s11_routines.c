/* Entries of set 11: the Thumb routines from 0x08008780 to 0x0800bbd3, each
   called the way the game's code calls it (by a BL through the call veneer
   bx r12, so that r0-r3 are the routine's own), on a schedule that keeps a
   pass well under a frame. The data the routines read is set up from here:
   its addresses are the routines' own literal words, read from the
   cartridge, so nothing here depends on where a routine keeps its data.
   The inputs vary with the pass so that, over a few hundred passes, every
   block of the three guest switches at 0x08008a88, of the switch at
   0x080095e4 and of the one at 0x0800af4c is entered.

   Eleven of the routines call routines of sets 9, 10, 12, 13 and 14. Their
   entries are the bx lr veneer, and the entry's check makes the real call
   (through bx r12, checking sp and r4-r11 itself) only when every routine of
   another set that the call may reach is in the image (its first halfword is
   not erased ROM), so the set can run before the others exist. */
#include "replica.h"

#define ID(n) (0x0b0000u + (n))

static u32 word(u32 address) { return *(const volatile u32 *)address; }
static void put16(u32 address, u32 v) { *(volatile u16 *)address = (u16)v; }
static void put32(u32 address, u32 v) { *(volatile u32 *)address = v; }
static u32 get16(u32 address) { return *(const volatile u16 *)address; }
static u32 get32(u32 address) { return *(const volatile u32 *)address; }

extern u32 replica_call_sp, replica_returned_sp;

static int present(const u32 *needs) {
    for (; *needs; ++needs)
        if (*(const volatile u16 *)*needs == 0xffffu) return 0;
    return 1;
}

/* The real call of a gated entry: its arguments and `prepare`, the call
   through bx r12 when `needs` are all there, the driver's sp and r4-r11
   checks, then `after`. */
static void gated_call(const struct replica_call *c, u32 pass, const u32 *needs, replica_prepare_fn *prepare,
                       replica_check_fn *after) {
    if (!present(needs)) return;
    struct replica_regs r = {{0}};
    for (int i = 0; i < 4; ++i) r.r[i] = c->args[i];
    for (int i = 4; i <= 11; ++i) r.r[i] = 0x0b000000u + (u32)i * 0x01010101u + pass;
    if (prepare) prepare(c, &r, pass);
    r.r[12] = c->target;
    const struct replica_regs before = r;
    replica_invoke(&r, REPLICA_VIA_R12);
    check(ID(0x40), replica_returned_sp == replica_call_sp, 1);
    u32 same = 1;
    for (int i = 4; i <= 11; ++i) same &= r.r[i] == before.r[i];
    check(ID(0x41), same, 1);
    if (after) after(c, &r, pass);
}

/* A gated entry NAME for the routine at ADDR (Thumb), with the routines of
   other sets it may reach. */
#define GATED(NAME, ADDR, FIRST, PERIOD, PREPARE, AFTER, ...)                                     \
    static const u32 NAME##_needs[] = {__VA_ARGS__, 0};                                            \
    static void NAME##_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) { \
        (void)unused;                                                                              \
        gated_call(c, pass, NAME##_needs, PREPARE, AFTER);                                         \
    }                                                                                              \
    REPLICA_ENTRY(NAME) = {                                                                        \
        .target = (ADDR) | 1u, .via = REPLICA_VIA_LR, .set = 11, .first = FIRST, .period = PERIOD, \
        .check = NAME##_call,                                                                      \
    }

/* 0x08008780 and 0x08008838: rectangle edits through 0x08008914. r0 picks
   a row of the table of source positions, r1 = 0 means nothing to do. */
static void rect_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 table = word(0x08008834);
    for (u32 i = 0; i < 64; ++i) put16(table + 2 * i, (pass * 13 + i * 29) & 0x3ff);
    r->r[0] = pass;
    r->r[1] = pass & 3;
}

REPLICA_ENTRY(s11_08780) = {
    .target = 0x08008781, .via = 12, .set = 11, .first = 0, .period = 8, .prepare = rect_args,
};

REPLICA_ENTRY(s11_08838) = {
    .target = 0x08008839, .via = 12, .set = 11, .first = 1, .period = 8, .prepare = rect_args,
};

/* 0x08008914 on its own: the stack words are whatever the driver's frame
   holds there, which the routine takes as it takes any. */
static void rect_direct(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* Cells of every kind in the map: empty, plain and flipped. */
    for (u32 i = 0; i < 0x800; i += 2) put16(0x02014000 + i, (i * 0x9e37 + pass * 0x45) & 0x0fff);
    r->r[0] = pass * 5;
    r->r[1] = pass * 3;
    r->r[2] = (pass % 7) + 1;
    r->r[3] = (pass % 5) + 1;
}

REPLICA_ENTRY(s11_08914) = {
    .target = 0x08008915, .via = 12, .set = 11, .first = 2, .period = 8, .prepare = rect_direct,
};

/* 0x08008a88: the three switch indices walk through every table word. */
static void switches(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = pass / 4;
    put16(word(0x08008abc), (n % 5) != 4);    /* the first switch is skipped now and then */
    put16(word(0x08008abc) + 4, (n / 13) & 1 ? 3 : 0); /* the request */
    put16(word(0x08008ac0), n % 13);           /* 0-11, and 12 out of range */
    put16(word(0x08008cb0), (n * 5) % 13);     /* 1-11, and 0 and 12 out of range */
    put16(word(0x08008cb4), (n % 7) != 6);     /* the guard bit */
    put16(word(0x08008f58), (n * 7) % 13);     /* 1-11, and 0 and 12 */
    put16(word(0x08008f5c), n & 1);            /* one or two BIOS copies */
}

static void switches_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 n = pass / 4;
    /* 3 from the first switch's index 0 with the request at 3; else 4 from
       the second switch's halfword 10 with the guard set; else 0. */
    const u32 first = (n % 5) != 4 && n % 13 == 0 && ((n / 13) & 1);
    const u32 second = (n * 5) % 13 == 10 && (n % 7) != 6;
    check(ID(1), r->r[0], first ? 3 : second ? 4 : 0);
    /* Left for the next caller: the first switch at index 0 with the request
       at 3, so that its next call returns 3, which ends the main loop of the
       routine at 0x08007b28 (set 10) that calls it until it returns 3-6. */
    put16(word(0x08008abc), 1);
    put16(word(0x08008abc) + 4, 3);
    put16(word(0x08008ac0), 0);
}

GATED(s11_08a88, 0x08008a88, 3, 4, switches, switches_check, 0x0800bbd4, 0x0800d290, 0x0800d37c, 0x0800d4b0,
      0x08010910, 0x080154ac, 0x0801604c, 0x08016078);

/* 0x080095e4: seven entities, unless busy or the frame word says wait. */
static void entities(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = pass / 16;
    put16(word(0x08009624), (n & 7) == 7);
    put32(word(0x08009628), n & 7);
    put32(word(0x0800962c), 5);
}

GATED(s11_095e4, 0x080095e4, 4, 16, entities, 0, 0x080164d0);

/* 0x080098dc: the countdown, the mode and the stage take every value. */
static void modes(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = pass / 8;
    put16(word(0x08009910), 1 + (n & 1));
    put16(word(0x08009914), (n / 2) % 3);
    put16(word(0x08009c04), n % 3);
    put16(word(0x08009d30), n & 4);
    /* Guards clear, positions and entries in range, a level of 3. */
    put32(word(0x08009be4), 0);
    put32(word(0x08009be4) + 4, 0);
    put16(word(0x08009be8), n % 150);
    put16(word(0x08009be8) + 2, (n * 7) % 40);
    put16(word(0x08009bec), n & 8);
    put32(word(0x08009c08), 3 - (n % 5 == 0));
    const u32 entries = word(0x08009bf0);
    for (u32 i = 4; i < 8; ++i) {
        put16(entries + 4 * i, (n * i * 11) % 70);
        put16(entries + 4 * i + 2, (n + i) % 9);
    }
}

GATED(s11_098dc, 0x080098dc, 5, 8, modes, 0, 0x0800d1b8, 0x0801604c, 0x08016078);

GATED(s11_09d38, 0x08009d38, 6, 16, 0, 0, 0x080154ac);

static void passes_09d94(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 h = word(0x08009ddc);
    for (u32 i = 4; i < 8; ++i) put16(h + 2 * i, (pass + i) & 1 ? 0x20 + i : 0);
    put32(word(0x08009de8), 0x30 + (pass & 0x3f));
    put32(word(0x08009dec), 0x28);
}

GATED(s11_09d94, 0x08009d94, 7, 16, passes_09d94, 0, 0x080164d0);

static void position_09f84(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    put32(word(0x08009fdc), pass);
    put32(word(0x08009fe0), 3);
    put32(word(0x08009fe8), 0x02014e40);   /* the table's address word: the table */
    put32(word(0x08009fec), pass & 16);
}

GATED(s11_09f84, 0x08009f84, 8, 16, position_09f84, 0, 0x080164d0);

GATED(s11_0a00c, 0x0800a00c, 9, 32, 0, 0, 0x0800d3f8);

/* 0x0800a17c: on, with a mode that alternates between the set-up and the
   straight way to the copies. */
static void control_a17c(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = pass / 16;
    const u32 control = word(0x0800a244);
    put16(control, 1);
    put16(control + 2, n & 3);
    put16(word(0x0800a24c), 0);
    /* The state: frame count, pause, hold and the drawn and done marks. */
    put32(word(0x0800a584), n * 9);
    put16(word(0x0800a588), 0);
    put16(word(0x0800a58c), n & 2);
    put16(word(0x0800a590), n & 1);
    put16(word(0x0800a5c0), n & 4);
}

GATED(s11_0a17c, 0x0800a17c, 10, 16, control_a17c, 0, 0x0800d490, 0x08016078);

/* 0x0800a5c4: the record's first word is the template's, masked. */
static void record_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    const u32 record = word(0x0800a61c), template = word(0x0800a620);
    check(ID(2), r->r[0], record);
    check(ID(3), get32(record), get32(template) & word(0x0800a624));
    /* the byte at +12 of the template, lowered by 3, then + 1 as a halfword at
       +24 and + 23 as a word at +28; r1 and r2 come back 0, r3 with the flags
       byte (at +14) in its low byte */
    const u32 lowered = (*(const volatile u8 *)(template + 12)) - 3u;
    check(ID(0x30), get16(record + 24), (lowered + 1u) & 0xffffu);
    check(ID(0x31), get32(record + 28), lowered + 23u);
    check(ID(0x32), r->r[1] | r->r[2], 0);
    check(ID(0x33), r->r[3] & 0xffu, *(const volatile u8 *)(record + 14));
}

static void template_a5c4(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    put32(word(0x0800a620), pass * 0x01010101u);
}

REPLICA_ENTRY(s11_0a5c4) = {
    .target = 0x0800a5c5, .via = 12, .set = 11, .first = 11, .period = 8,
    .prepare = template_a5c4, .check = record_check,
};

/* 0x0800a62c: a mode of 1 or less and modes 2 to 5 set the output word to
   the base's first word times 4 plus 0x11 times the mode (0x11 for 1 or
   less); 6 and above leave it. */
static void mode_a62c(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 base = word(0x0800a684);
    put16(base + 0x20, (pass / 8) % 8);
    put32(base, pass);
    put32(word(0x0800a688), 0xdead);
}

static void mode_a62c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 mode = (pass / 8) % 8;
    const u32 want = mode >= 6 ? 0xdead : pass * 4 + 0x11 * (mode <= 1 ? 1 : mode);
    check(ID(4), get32(word(0x0800a688)), want);
}

REPLICA_ENTRY(s11_0a62c) = {
    .target = 0x0800a62d, .via = 12, .set = 11, .first = 12, .period = 8,
    .prepare = mode_a62c, .check = mode_a62c_check,
};

static void countdown_a68c(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    put16(word(0x0800a750), (pass / 16) & 1 ? 2 : 0);
    put32(word(0x0800a764), (pass / 32) & 3);
}

REPLICA_ENTRY(s11_0a68c) = {
    .target = 0x0800a68d, .via = 12, .set = 11, .first = 13, .period = 16, .prepare = countdown_a68c,
};

/* 0x0800a8a0: white stays white whatever the level. */
static void fade_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 src = REPLICA_SCRATCH(11) + 0x3c00; /* the driver's part of the scratch area */
    for (u32 i = 0; i < 8; ++i) put16(src + 2 * i, 0x7fff);
    put16(word(0x0800a93c), (pass & 31) << 11); /* the level: the top five bits */
    r->r[1] = src;
    r->r[2] = 0x02016900 + (pass & 0x1f) * 2;
    r->r[3] = 16;
}

static void fade_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    check(ID(5), get16(0x02016900 + (pass & 0x1f) * 2 + 14), 0x7fff); /* the eighth colour */
}

REPLICA_ENTRY(s11_0a8a0) = {
    .target = 0x0800a8a1, .via = 12, .set = 11, .first = 14, .period = 8,
    .prepare = fade_args, .check = fade_check,
};

REPLICA_ENTRY(s11_0a940) = {
    .target = 0x0800a941, .via = 12, .set = 11, .first = 15, .period = 32, .args = {5},
};

REPLICA_ENTRY(s11_0ac3c) = {
    .target = 0x0800ac3d, .via = 12, .set = 11, .first = 16, .period = 32, .args = {0xfffffff7},
};

/* 0x0800af4c: indices 0 to 9; 8 and 9 return at once. Block A counts its
   uses (the halfword at its literal word 0x0800b074): indices 0 and 4. */
static void index_af4c(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (pass / 8) % 10;
}

static u32 uses_before;

static void index_af4c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    index_af4c(c, r, pass);
    uses_before = get16(word(0x0800b074));
}

static void index_af4c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 index = (pass / 8) % 10;
    check(ID(6), get16(word(0x0800b074)), (uses_before + (index == 0 || index == 4)) & 0xffff);
}

REPLICA_ENTRY(s11_0af4c) = {
    .target = 0x0800af4d, .via = 12, .set = 11, .first = 17, .period = 8,
    .prepare = index_af4c_prepare, .check = index_af4c_check,
};

REPLICA_ENTRY(s11_0b254) = {
    .target = 0x0800b255, .via = 12, .set = 11, .first = 18, .period = 32,
};

static void table_b3a0(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = (pass / 16) % 24;
    put32(word(0x0800b498), n * 8 << 22);
    *(volatile u8 *)word(0x0800b48c) = (u8)(pass / 16 % 7);
    const u32 table = word(0x0800b49c);
    for (u32 i = 0; i < n; ++i) {
        put16(table + 8 * i, i % 5 ? i * 37 : 0);
        put16(table + 8 * i + 2, i * 13 % 120);
    }
}

GATED(s11_0b3a0, 0x0800b3a0, 19, 16, table_b3a0, 0, 0x08005f0c);

GATED(s11_0b4d8, 0x0800b4d8, 20, 64, 0, 0, 0x08002778, 0x08005ee0, 0x08005ef8, 0x080085e0, 0x080086c0,
      0x0800d2f4, 0x08015200, 0x08015cbc, 0x08015d78, 0x08015e20, 0x08015e34, 0x08016134, 0x08016264);

/* 0x0800b908: the header carries the mark on every other call. */
static void header_b908(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 header = word(0x0800bb80);
    put32(header, (pass / 32) & 1 ? word(0x0800bb88) : 0);
    put32(header + 4, pass / 32);
    const u32 cells = word(0x0800bb84);
    for (u32 i = 1; i <= 3; ++i) put32(cells + 4 * i, (pass / 64) & 1 ? 0 : 20 * i);
}

GATED(s11_0b908, 0x0800b908, 21, 32, header_b908, 0, 0x08018e1c);
