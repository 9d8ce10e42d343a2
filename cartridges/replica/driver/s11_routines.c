/* Entries of set 11: the Thumb routines from 0x08008780 to 0x0800bbd3, each
   called the way the game's code calls it (by a BL through the call veneer
   bx r12, so that r0-r3 are the routine's own), on a schedule that keeps a
   pass well under a frame. The data the routines read is set up from here:
   its addresses are the routines' own literal words, read from the
   cartridge, so nothing here depends on where a routine keeps its data.
   The inputs vary with the pass so that, over a few hundred passes, every
   block of the three guest switches at 0x08008a88, of the switch at
   0x080095e4 and of the one at 0x0800af4c is entered. */
#include "replica.h"

#define ID(n) (0x0b0000u + (n))

static u32 word(u32 address) { return *(const volatile u32 *)address; }
static void put16(u32 address, u32 v) { *(volatile u16 *)address = (u16)v; }
static void put32(u32 address, u32 v) { *(volatile u32 *)address = v; }
static u32 get16(u32 address) { return *(const volatile u16 *)address; }
static u32 get32(u32 address) { return *(const volatile u32 *)address; }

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
    put16(word(0x08008ac0), n % 13);           /* 0-11, and 12 out of range */
    put16(word(0x08008cb0), (n * 5) % 13);     /* 1-11, and 0 and 12 out of range */
    put16(word(0x08008cb4), (n % 7) != 6);     /* the guard bit */
    put16(word(0x08008f58), (n * 7) % 13);     /* 1-11, and 0 and 12 */
    put16(word(0x08008f5c), n & 1);            /* one or two BIOS copies */
}

static void switches_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    /* The result is one of the blocks' results: 0, 1 or 2. */
    check(ID(1), r->r[0] <= 2, 1);
}

REPLICA_ENTRY(s11_08a88) = {
    .target = 0x08008a89, .via = 12, .set = 11, .first = 3, .period = 4,
    .prepare = switches, .check = switches_check,
};

/* 0x080095e4: seven entities, unless busy or the frame word says wait. */
static void entities(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = pass / 16;
    put16(word(0x08009624), (n & 7) == 7);
    put32(word(0x08009628), n & 7);
    put32(word(0x0800962c), 5);
}

REPLICA_ENTRY(s11_095e4) = {
    .target = 0x080095e5, .via = 12, .set = 11, .first = 4, .period = 16, .prepare = entities,
};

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

REPLICA_ENTRY(s11_098dc) = {
    .target = 0x080098dd, .via = 12, .set = 11, .first = 5, .period = 8, .prepare = modes,
};

REPLICA_ENTRY(s11_09d38) = {
    .target = 0x08009d39, .via = 12, .set = 11, .first = 6, .period = 16,
};

static void passes_09d94(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 h = word(0x08009ddc);
    for (u32 i = 4; i < 8; ++i) put16(h + 2 * i, (pass + i) & 1 ? 0x20 + i : 0);
    put32(word(0x08009de8), 0x30 + (pass & 0x3f));
    put32(word(0x08009dec), 0x28);
}

REPLICA_ENTRY(s11_09d94) = {
    .target = 0x08009d95, .via = 12, .set = 11, .first = 7, .period = 16, .prepare = passes_09d94,
};

static void position_09f84(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    put32(word(0x08009fdc), pass);
    put32(word(0x08009fe0), 3);
    put32(word(0x08009fec), pass & 16);
}

REPLICA_ENTRY(s11_09f84) = {
    .target = 0x08009f85, .via = 12, .set = 11, .first = 8, .period = 16, .prepare = position_09f84,
};

REPLICA_ENTRY(s11_0a00c) = {
    .target = 0x0800a00d, .via = 12, .set = 11, .first = 9, .period = 32,
};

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

REPLICA_ENTRY(s11_0a17c) = {
    .target = 0x0800a17d, .via = 12, .set = 11, .first = 10, .period = 16, .prepare = control_a17c,
};

/* 0x0800a5c4: the record's first word is the template's, masked. */
static void record_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    const u32 record = word(0x0800a61c), template = word(0x0800a620);
    check(ID(2), r->r[0], record);
    check(ID(3), get32(record), get32(template) & word(0x0800a624));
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
    put16(word(0x0800a93c), pass);
    r->r[1] = src;
    r->r[2] = 0x02016900 + (pass & 0x1f) * 2;
    r->r[3] = 16;
}

static void fade_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    check(ID(5), get16(0x02016802 + ((0x100 + (pass & 0x1f) * 2 + 14) & 0x1ff)), 0x7fff);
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

REPLICA_ENTRY(s11_0b3a0) = {
    .target = 0x0800b3a1, .via = 12, .set = 11, .first = 19, .period = 16, .prepare = table_b3a0,
};

REPLICA_ENTRY(s11_0b4d8) = {
    .target = 0x0800b4d9, .via = 12, .set = 11, .first = 20, .period = 64,
};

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

REPLICA_ENTRY(s11_0b908) = {
    .target = 0x0800b909, .via = 12, .set = 11, .first = 21, .period = 32, .prepare = header_b908,
};
