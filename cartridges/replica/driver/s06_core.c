/* Entries of set 6: the division routines, the DMA code loader, the BIOS
   wrappers and the stubs and veneers, called the way the game's Thumb code
   calls them. The division results are checked against the compiler's own
   division, the copies against their sources. */
#include "replica.h"

#define ID(n) (0x060000u + (n))

/* Scratch of set 6 used here (the rest is described in README.md). */
#define FAST_SET_DEST (REPLICA_SCRATCH(6) + 0x3a00u) /* 32 words */
#define CPU_SET_DEST (REPLICA_SCRATCH(6) + 0x3a80u)  /* 16 halfwords */

/* Dividend and divisor pairs, the awkward ones first, then a walk through
   values of every bit length. */
static const s32 pairs[][2] = {
    {7, 0},         {0, 0},           {(s32)0x80000000, 1}, {(s32)0x80000000, -1},
    {-7, 2},        {7, -2},          {-7, -2},             {-100, -7},
    {100, 7},       {0, 5},           {5, 7},               {1, (s32)0x80000000},
    {(s32)0x80000000, (s32)0x80000000}, {0x7fffffff, 1},    {0x7fffffff, -1},
    {-1, 0x7fffffff},
};
#define PAIRS (sizeof pairs / sizeof pairs[0])

static void pair_for(u32 pass, u32 *a, u32 *b) {
    if (pass < PAIRS) {
        *a = (u32)pairs[pass][0];
        *b = (u32)pairs[pass][1];
        return;
    }
    const u32 h = replica_mix(pass);
    *a = h >> (replica_mix(h) & 31);
    *b = replica_mix(h + 1) >> (h & 31);
}

static void divide_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    pair_for(pass, &r->r[0], &r->r[1]);
    if (pass & 1) r->r[0] = (u32)-(s32)r->r[0];
    if (pass & 2) r->r[1] = (u32)-(s32)r->r[1];
}

static void divide_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    struct replica_regs in = {{0}};
    divide_args(c, &in, pass);
    const s32 a = (s32)in.r[0], b = (s32)in.r[1];
    s32 q;
    if (b == 0)
        q = a;
    else if (a == (s32)0x80000000 && b == -1)
        q = a;
    else
        q = a / b;
    check(ID(1), r->r[0], (u32)q);
    if (b != 0) check(ID(2), r->r[1], b < 0 ? (u32)-b : (u32)b);
}

REPLICA_ENTRY(s06_divide) = {
    .target = 0x08000218, .via = REPLICA_VIA_DIVIDE, .set = 6, .period = 1,
    .prepare = divide_args, .check = divide_check,
};

static void udivide_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    pair_for(pass + 7, &r->r[0], &r->r[1]);
}

static void udivide_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in = {{0}};
    udivide_args(c, &in, pass);
    const u32 a = in.r[0], b = in.r[1];
    check(ID(3), r->r[0], b ? a / b : a);
    check(ID(4), r->r[1], b);
}

/* The game reaches the unsigned routine through a veneer. */
REPLICA_ENTRY(s06_udivide) = {
    .target = 0x0800027c, .via = 3, .set = 6, .period = 1,
    .prepare = udivide_args, .check = udivide_check,
};

static const u32 *const loader_pool = (const u32 *)0x080189f4;

static void loader_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    check(ID(5), r->r[0], 0x04000064);
    check(ID(6), r->r[1], 0x040001a9);
    check(ID(7), r->r[2], 0x040000d4);
    check(ID(8), r->r[3], 0x840001a9);
    /* The last word of each transfer arrived. */
    static const u16 words[10] = {16, 0x40, 0x80, 45, 437, 100, 1125, 64, 192, 425};
    for (u32 t = 0; t < 10; ++t) {
        const u32 *src = (const u32 *)(t < 4 ? loader_pool[3 * t] : loader_pool[12 + 2 * (t - 4)]);
        const u32 *dst = (const u32 *)(t < 4 ? loader_pool[3 * t + 2] : loader_pool[13 + 2 * (t - 4)]);
        check(ID(9 + t), dst[words[t] - 1], src[words[t] - 1]);
    }
}

REPLICA_ENTRY(s06_loader) = {
    .target = 0x08018854, .via = REPLICA_VIA_LOADER, .set = 6, .first = 2, .period = 16,
    .check = loader_check,
};

static void fast_set_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = 0x08000000 + (pass & 0xff) * 32;
    r->r[1] = FAST_SET_DEST;
    r->r[2] = 32; /* words, copied */
}

static void fast_set_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)r;
    struct replica_regs in = {{0}};
    fast_set_args(c, &in, pass);
    const u32 *src = (const u32 *)in.r[0], *dst = (const u32 *)in.r[1];
    check(ID(20), dst[0], src[0]);
    check(ID(21), dst[31], src[31]);
}

REPLICA_ENTRY(s06_fast_set) = {
    .target = 0x08018a55, .via = 4, .set = 6, .first = 1, .period = 4,
    .prepare = fast_set_args, .check = fast_set_check,
};

static void cpu_set_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = 0x08000100 + (pass & 0xff) * 2;
    r->r[1] = CPU_SET_DEST;
    r->r[2] = 16; /* halfwords, copied */
}

static void cpu_set_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)r;
    struct replica_regs in = {{0}};
    cpu_set_args(c, &in, pass);
    const u16 *src = (const u16 *)in.r[0], *dst = (const u16 *)in.r[1];
    check(ID(22), dst[0], src[0]);
    check(ID(23), dst[15], src[15]);
}

REPLICA_ENTRY(s06_cpu_set) = {
    .target = 0x08018a59, .via = 5, .set = 6, .first = 1, .period = 4,
    .prepare = cpu_set_args, .check = cpu_set_check,
};

/* The lone return, and the veneers that lead nowhere else: bx lr returns at
   once, bx sp jumps to the return through the driver's trampoline. */
REPLICA_ENTRY(s06_return) = {
    .target = 0x08015da5, .via = 0, .set = 6, .first = 3, .period = 8,
};
REPLICA_ENTRY(s06_veneer_lr) = {
    .target = 0, .via = REPLICA_VIA_LR, .set = 6, .first = 3, .period = 8,
};
REPLICA_ENTRY(s06_veneer_sp) = {
    .target = 0x08015da5, .via = REPLICA_VIA_SP, .set = 6, .first = 4, .period = 8,
};

/* A timer 0 interrupt now and then, so that whole runs take the dispatcher's
   highest-priority path as well as VBlank's: timer 0 runs with its interrupt
   enabled and overflows every 256 cycles while the call is made; the check
   waits (boundedly) for at least one of its handler calls, then stops the
   timer, clears its request and restores IE. */
static u32 timer_irqs_before;

static void timer_start(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    timer_irqs_before = REPLICA_STATUS->irq_count[0];
    REG_TMCNT_H(0) = 0;
    REG_TMCNT_L(0) = 0xff00;
    REG_IE = IRQ_VBLANK | IRQ_TIMER(0);
    REG_TMCNT_H(0) = 0x00c0; /* enabled, interrupt on overflow, every cycle */
}

static void timer_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    for (u32 i = 0; i < 1000 && REPLICA_STATUS->irq_count[0] == timer_irqs_before; ++i) {
    }
    REG_TMCNT_H(0) = 0;
    REG_IE = IRQ_VBLANK;
    REG_IF = IRQ_TIMER(0);
    check(ID(30), REPLICA_STATUS->irq_count[0] > timer_irqs_before, 1);
}

REPLICA_ENTRY(s06_timer_interrupt) = {
    .target = 0x08015da5, .via = 0, .set = 6, .first = 5, .period = 16,
    .prepare = timer_start, .check = timer_check,
};
