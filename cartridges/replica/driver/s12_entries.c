/* Entries of set 12: the Thumb routines from 0x0800bbd4 to 0x0800f008.

   The driver reaches each routine the way the game's Thumb code does, by a
   BL to the call veneer bx r12 with the routine's address in r12. Besides
   the routines that other sets call, it calls the ones the game reaches only
   from inside this set (the routine at 0x0800e498, the near twins, the one at
   0x0800ed28), so that a run enters each of them even on passes whose
   arguments steer their callers elsewhere. 0x0800d570 and 0x0800d630 are the
   middle and end of the routine that 0x0800d51c begins, which runs on into
   them; 0x0800d188 is reached only through entries, here through the veneer
   and also by the call through r0 at 0x0800bcca.

   Scratch of set 12 (0x02018000, 16 KiB): 256 bytes per routine, in address
   order of the routines (0x02018000 for 0x0800bbd4, ... 0x02019b00 for
   0x0800f008); the first 128 bytes of each are its own working words, the
   rest its control words (listed where the entries use them). Behind them,
   0x02019c00-0x02019c6f is the fill area whose blocks the exit sequence of
   0x0800d630 asks 0x08016210 to fill. */
#include "replica.h"

#define ID(n) (0x120000u + (n))
#define AREA(i) (REPLICA_SCRATCH(12) + (u32)(i) * 0x100u)

/* Routine index by address order, as the scratch layout numbers them. */
enum {
    I_BBD4 = 0, I_D188 = 7, I_D1A0 = 8, I_D490 = 16, I_D51C = 19, I_D630 = 21,
};
/* Control words: the flag table that picks which passes of 0x0800bbd4 make
   their six calls, and the state words of the routine that runs from
   0x0800d51c to 0x0800d630. */
#define BBD4_FLAGS (AREA(I_BBD4) + 0x90u) /* 8 halfwords, by pass counter r4 */
#define CHAIN_STATE (AREA(I_D630) + 0x80u)   /* +0 selection counter, +4 mode, +6 arm, +8 seed,
                                                +12 index, +16 the record of 0x0800d51c */

static u32 mix(u32 x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    return x;
}

/* ---- the short routines ---- */

static u32 d188_before;
static void d188_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    d188_before = *(volatile u32 *)(AREA(I_D188) + 4);
}
static void d188_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    /* It keeps its pool constant in word 0 and adds it to word 1. */
    check(ID(1), *(volatile u32 *)AREA(I_D188), 0x00010203u);
    check(ID(2), *(volatile u32 *)(AREA(I_D188) + 4) - d188_before, 0x00010203u);
}
REPLICA_ENTRY(s12_d188) = {
    .target = 0x0800d189, .via = 12, .set = 12, .period = 2,
    .prepare = d188_args, .check = d188_check,
};

static void d1a0_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = mix(pass);
}
static void d1a0_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    /* Eight halfwords of (r0 & 0xff) << 1. */
    const volatile u16 *h = (const volatile u16 *)AREA(I_D1A0);
    const u16 want = (u16)((mix(pass) & 0xffu) << 1);
    check(ID(3), h[0], want);
    check(ID(4), h[7], want);
}
REPLICA_ENTRY(s12_d1a0) = {
    .target = 0x0800d1a1, .via = 12, .set = 12, .period = 2,
    .prepare = d1a0_args, .check = d1a0_check,
};

static void any_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = mix(pass);
    r->r[1] = mix(pass + 1);
    r->r[2] = mix(pass + 2);
    r->r[3] = mix(pass + 3);
}

static void d1b8_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    check(ID(5), r->r[0] <= 1u, 1); /* a flag */
}
REPLICA_ENTRY(s12_d1b8) = {
    .target = 0x0800d1b9, .via = 12, .set = 12, .period = 2,
    .prepare = any_args, .check = d1b8_check,
};

REPLICA_ENTRY(s12_d214) = {.target = 0x0800d215, .via = 12, .set = 12, .first = 1, .period = 2, .prepare = any_args};
REPLICA_ENTRY(s12_d290) = {.target = 0x0800d291, .via = 12, .set = 12, .first = 1, .period = 2, .prepare = any_args};
REPLICA_ENTRY(s12_d2f4) = {.target = 0x0800d2f5, .via = 12, .set = 12, .period = 2, .prepare = any_args};
REPLICA_ENTRY(s12_d37c) = {.target = 0x0800d37d, .via = 12, .set = 12, .first = 1, .period = 2, .prepare = any_args};
REPLICA_ENTRY(s12_d3b4) = {.target = 0x0800d3b5, .via = 12, .set = 12, .period = 2, .prepare = any_args};
/* Its caller relies on r4, r7 and r10: the driver checks r4-r11 anyway. */
REPLICA_ENTRY(s12_d3f8) = {.target = 0x0800d3f9, .via = 12, .set = 12, .first = 1, .period = 2, .prepare = any_args};

static void d490_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    *(volatile u32 *)AREA(I_D490) = (pass & 2) ? pass : 0;
}
static void d490_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    /* 128 reads of that word: each counts 1, and 1 more when the word is not
       zero; doubled: (128 + 128) * 2 or (128 + 0) * 2. */
    check(ID(6), r->r[0], (pass & 2) ? 512u : 256u);
}
REPLICA_ENTRY(s12_d490) = {
    .target = 0x0800d491, .via = 12, .set = 12, .period = 4,
    .prepare = d490_args, .check = d490_check,
};

REPLICA_ENTRY(s12_d4b0) = {.target = 0x0800d4b1, .via = 12, .set = 12, .period = 2};
REPLICA_ENTRY(s12_d4bc) = {.target = 0x0800d4bd, .via = 12, .set = 12, .first = 1, .period = 2, .prepare = any_args};

/* ---- the routine that runs from 0x0800d51c through 0x0800d570 into 0x0800d630 ----
   r0: the selection counter's start (its passes through the main loop count
   it up modulo 8 until the selection sees 3). The state words hold the rest,
   set here before the call: the mode halfword at +4 (bits 0-1 the join's call
   sequence, bit 2 the long third step, bit 3 one of its calls, bit 4 the call
   of 0x0800f2d0, bit 5 the call of 0x08010a50) and the arm halfword at +6
   (0, 1 or 2 pick an arm of the main loop, 3 none); the halfword at +12 plus
   30 is the argument of 0x0800e498. */
static u32 chain_seed_before, chain_start, chain_mode;
static void chain_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 n = pass >> 3;
    const u32 arm = n % 4;                  /* 3: none of the arms */
    const u32 index = (n * 7) % 94;         /* 0x0800e498 gets 36 + (n * 7) % 94 */
    u32 mode = n & 3;                       /* the join's call sequence */
    if (n & 4) mode |= 4;                   /* the long third step */
    if ((n & 12) == 12) mode |= 8;
    if (n % 32 == 13) mode |= 16;           /* the long calls, seldom */
    if (n % 32 == 29) mode |= 32;
    chain_start = n * 5;                    /* every start value of the counter */
    chain_mode = mode | (arm << 16);
    r->r[0] = chain_start;
    *(volatile u32 *)(CHAIN_STATE + 4) = chain_mode;
    *(volatile u16 *)(CHAIN_STATE + 12) = (u16)(index + 6);
    chain_seed_before = *(volatile u32 *)(CHAIN_STATE + 8);
}
static void chain_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    /* The routine leaves only when the selection chain reads 3. */
    check(ID(7), *(volatile u32 *)CHAIN_STATE, 3);
    /* Every start at 0x0800d630 lowered the seed. */
    check(ID(8), *(volatile u32 *)(CHAIN_STATE + 8) != chain_seed_before, 1);
    /* The chain stores to its state words only at +0 (the counter), +8 (the
       seed) and +16, so the mode and arm halfwords are as set above. */
    check(ID(40), *(volatile u32 *)(CHAIN_STATE + 4), chain_mode);
    /* 0x0800d51c links the state words and its record (its pool word
       0x0800d6d0, the scratch of routine 19): +16 of the state words names
       the record, +4 of the record the state words, and +0 of the record
       keeps r0 as it came in; nothing later in the chain writes the record. */
    check(ID(41), *(volatile u32 *)(CHAIN_STATE + 16), AREA(I_D51C));
    check(ID(42), *(volatile u32 *)(AREA(I_D51C) + 4), CHAIN_STATE);
    check(ID(43), *(volatile u32 *)AREA(I_D51C), chain_start);
}
REPLICA_ENTRY(s12_d51c) = {
    .target = 0x0800d51d, .via = 12, .set = 12, .first = 0, .period = 8,
    .prepare = chain_args, .check = chain_check,
};

/* ---- 0x0800bbd4: the loop over six routines, and the call through r0 ---- */
static u32 bbd4_d188_before;
static void bbd4_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = 0;
    bbd4_d188_before = *(volatile u32 *)(AREA(I_D188) + 4);
    volatile u16 *flags = (volatile u16 *)BBD4_FLAGS;
    for (u32 i = 0; i < 8; ++i) flags[i] = 0;
    flags[(pass >> 3) & 7] = 1; /* one pass of its loop makes the six calls */
}
static void bbd4_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    /* The call through r0 goes to 0x0800d188, which adds its constant. */
    check(ID(9), *(volatile u32 *)(AREA(I_D188) + 4) - bbd4_d188_before, 0x00010203u);
}
REPLICA_ENTRY(s12_bbd4) = {
    .target = 0x0800bbd5, .via = 12, .set = 12, .first = 2, .period = 8,
    .prepare = bbd4_args, .check = bbd4_check,
};

/* ---- 0x0800f008: the outer loop with the call into ARM code ---- */
static void f008_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass >> 3;
}
static void f008_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    /* r0 is its selector, r0 & 3 at the start, less one for every round. */
    const s32 v = (s32)r->r[0];
    check(ID(10), v >= -4 && v <= 3, 1);
}
REPLICA_ENTRY(s12_f008) = {
    .target = 0x0800f009, .via = 12, .set = 12, .first = 4, .period = 8,
    .prepare = f008_args, .check = f008_check,
};

/* ---- 0x0800edf4: 48 passes through a 17-word guest jump table ---- */
static void edf4_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (pass >> 3) % 19;  /* 0 and 18 miss the table */
    r->r[1] = 192 + (pass % 64); /* passes below this go through the table */
}
REPLICA_ENTRY(s12_edf4) = {
    .target = 0x0800edf5, .via = 12, .set = 12, .first = 6, .period = 8, .prepare = edf4_args,
};

/* ---- routines the game reaches only from inside the set ---- */
static void e498_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = 34 + (pass >> 2) % 98; /* 34 to 131: both ends of the table */
}
REPLICA_ENTRY(s12_e498) = {
    .target = 0x0800e499, .via = 12, .set = 12, .first = 1, .period = 4, .prepare = e498_args,
};

/* 0x0800e498 on a record of known values. Its record is the first 128 bytes
   of its area, its tallies the rest. Kinds 36 and 39 pick table words 0 and
   3, the first handlers of the first two families; 35 misses the table; a
   record whose state has a low byte of 0 is idle. The fifth case is the
   eighth run, on which the tallies take the record's parameters and margin. */
#define E498_REC AREA(22)
#define E498_TAL (AREA(22) + 0x80u)
static void e498_h(u32 off, u16 v) { *(volatile u16 *)(E498_REC + off) = v; }
static u16 e498_rh(u32 off) { return *(volatile u16 *)(E498_REC + off); }
static u32 e498_tw(u32 off) { return *(volatile u32 *)(E498_TAL + off); }
static void e498_known_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 n = (pass >> 3) % 5;
    for (u32 i = 0; i < 0x100u; i += 4) *(volatile u32 *)(E498_REC + i) = 0;
    e498_h(0, n == 3 ? 0x0100u : 1);     /* state: only the high byte set when idle */
    e498_h(2, 3);                        /* timer */
    e498_h(4, 100);                      /* x, y, vx, vy */
    e498_h(6, 50);
    e498_h(8, 6);
    e498_h(10, 4);
    e498_h(12, 10);                      /* hp */
    e498_h(16, 20);                      /* energy */
    e498_h(20, 8);                       /* the x history */
    e498_h(22, 12);
    e498_h(26, 4);                       /* the y history */
    e498_h(28, 6);
    *(volatile u32 *)(E498_REC + 32) = 0x00070003u; /* parameters and margin to copy */
    *(volatile u32 *)(E498_REC + 36) = 5;
    *(volatile u32 *)(E498_REC + 64) = n == 4 ? 7u : 1u; /* the runs so far */
    *(volatile u32 *)(E498_TAL + 76) = 10;           /* the margin */
    *(volatile u32 *)(E498_TAL + 84) = 0x00050002u;  /* parameter bytes 2, 0, 5, 0 */
    static const u32 kinds[5] = {36, 39, 35, 36, 39};
    r->r[0] = kinds[n];
}
static void e498_known_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 n = (pass >> 3) % 5;
    const u32 runs = *(volatile u32 *)(E498_REC + 64);
    if (n == 0) {
        /* Handler 0 (push 1, bias 1): x 100 + (6 + 1) = 107, vx 7 / 2 = 3,
           timer 3 - 1 = 2, which is not its second mark 0, so y moves too:
           50 + (4 + 2) = 56. The store step notes kind 36 and timer 2. */
        check(ID(11), e498_rh(4), 107);
        check(ID(12), e498_rh(8), 3);
        check(ID(13), e498_rh(2), 2);
        check(ID(14), e498_rh(6), 56);
        check(ID(15), *(volatile u16 *)(E498_TAL + 72), 107);
        check(ID(16), e498_tw(0), 36);
        check(ID(17), e498_tw(36), 2);
        check(ID(18), e498_tw(96), 36);
        check(ID(19), e498_tw(100), 2);
        check(ID(20), runs, 2);
    } else if (n == 1 || n == 4) {
        /* Handler 3 (bias 1, then 2): smoothed x (8 + 2 * 12 + 100 + 1) / 4
           = 33, the history moves on to 12, 100; energy 20 - 2 = 18, not
           its second mark 40, so y is smoothed too: (4 + 2 * 6 + 50 + 2) / 4
           = 17. The store step notes kind 39 and energy 18. */
        check(ID(21), e498_rh(18), 33);
        check(ID(22), e498_rh(20), 12);
        check(ID(23), e498_rh(22), 100);
        check(ID(24), e498_rh(16), 18);
        check(ID(25), e498_rh(24), 17);
        check(ID(26), e498_tw(12), 39);
        check(ID(27), e498_tw(48), 18);
        check(ID(28), e498_tw(96), 39);
        check(ID(29), e498_tw(100), 18);
        check(ID(30), e498_rh(4), 100);
        if (n == 4) {
            /* The eighth run: the tallies take the record's words. */
            check(ID(31), runs, 8);
            check(ID(32), e498_tw(84), 0x00070003u);
            check(ID(33), e498_tw(76), 5);
        } else {
            check(ID(34), runs, 2);
            check(ID(35), e498_tw(84), 0x00050002u);
        }
    } else {
        /* Kind 35 misses the table after the run is counted; an idle record
           is not even counted. Neither reaches a handler or the store step. */
        check(ID(36), runs, n == 2 ? 2u : 1u);
        check(ID(37), e498_tw(96), 0);
        check(ID(38), e498_rh(4), 100);
        check(ID(39), e498_tw(0) | e498_tw(12), 0);
    }
}
REPLICA_ENTRY(s12_e498_known) = {
    .target = 0x0800e499, .via = 12, .set = 12, .first = 7, .period = 8,
    .prepare = e498_known_args, .check = e498_known_check,
};

static void ed28_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (pass >> 2) % 5; /* each guarded block, and none */
}
REPLICA_ENTRY(s12_ed28) = {
    .target = 0x0800ed29, .via = 12, .set = 12, .first = 3, .period = 4, .prepare = ed28_args,
};

REPLICA_ENTRY(s12_ec70) = {.target = 0x0800ec71, .via = 12, .set = 12, .first = 3, .period = 4, .prepare = any_args};
REPLICA_ENTRY(s12_eccc) = {.target = 0x0800eccd, .via = 12, .set = 12, .first = 1, .period = 4, .prepare = any_args};
