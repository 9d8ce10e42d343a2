/* Entries of set 9: the Thumb routines from 0x080020b8 to 0x0800421c, called
   through the register veneer bx r12 (so r0-r3 are free for arguments), with
   r4-r11 set to patterns that must come back unchanged. The routine at
   0x08003786 is the tail of the one at 0x08002854 and runs whenever that one
   does. Checks compare what the routines leave in their blocks (set 9's
   scratch area, 0x0200c000) and registers with what their documented
   behaviour gives.

   Most of these routines call routines of sets 10, 12 and 14. An entry calls
   its routine only when every routine it may call is in the image (its first
   halfword is not erased ROM), so the set can be run before the others
   exist: the entry itself is the bx lr veneer, and its check makes the real
   call through bx r12 and checks sp and r4-r11 itself. Two routines have a
   way without calls (0x0800237c with a zero operand, 0x0800421c with a mode
   other than 0) and take it while their callees are missing. */
#include "replica.h"

#define ID(n) (0x090000u + (n))

#define COMMAND_BLOCK (REPLICA_SCRATCH(9) + 0x400u)
#define RESULT_BLOCK (REPLICA_SCRATCH(9) + 0x480u)
#define LIST_BLOCK (REPLICA_SCRATCH(9) + 0x600u)
#define RECORD_BLOCK (REPLICA_SCRATCH(9) + 0x700u)
#define CONTROL_BLOCK (REPLICA_SCRATCH(9) + 0x880u)

#define U8(a) (*(volatile u8 *)(a))
#define U16(a) (*(volatile u16 *)(a))
#define U32(a) (*(volatile u32 *)(a))

static void high_patterns(struct replica_regs *r, u32 pass) {
    for (int i = 4; i <= 11; ++i) r->r[i] = 0x09000000u + (u32)i * 0x01010101u + pass;
}

extern u32 replica_call_sp, replica_returned_sp;

/* Callees by routine: set 6's stubs and routines are always there. */
static const u32 needs_command[] = {0x08015da4, 0};
static const u32 needs_nothing[] = {0};
static const u32 needs_operands[] = {0x08005d9c, 0};
static const u32 needs_record[] = {0x0801533c, 0};
static const u32 needs_long[] = {0x08005f48, 0x08005dd4, 0};
static const u32 needs_main[] = {0x0801533c, 0x080162f8, 0x08005cf4, 0x0801604c, 0};
static const u32 needs_driver[] = {0x08016078, 0x08007398, 0x080146f4, 0x0800f008, 0x08018a5c, 0x0800d51c,
                                   0x08007b28, 0x08012cc8, 0x08012eb8, 0};

static int present(const u32 *needs) {
    for (; *needs; ++needs)
        if (*(const volatile u16 *)*needs == 0xffffu) return 0;
    return 1;
}

/* Calls `target` with the registers `r` (r12 is the veneer's) when its
   callees are present; returns whether it did. sp and r4-r11 are checked. */
static int call_routine(u32 target, const u32 *needs, struct replica_regs *r, u32 id) {
    if (!present(needs)) return 0;
    const struct replica_regs before = *r;
    r->r[12] = target;
    replica_invoke(r, REPLICA_VIA_R12);
    check(id, replica_returned_sp == replica_call_sp, 1);
    u32 same = 1;
    for (int i = 4; i <= 11; ++i) same &= r->r[i] == before.r[i];
    check(id + 1, same, 1);
    return 1;
}

/* ---- 0x08002500: one command per pass, all 256 in turn */

static void command_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    r->r[0] = pass & 0xffu;
}

static void command_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 cmd = pass & 0xffu;
    check(ID(1), U8(COMMAND_BLOCK), 1);  /* in use, whatever the command */
    if (cmd == 1) {
        check(ID(2), U16(COMMAND_BLOCK + 2), 0x1234);
        check(ID(3), U8(COMMAND_BLOCK + 1), 1);
    } else if (cmd == 8) {
        /* 0x7fff0000 less the divisor, divided by it; the divisor is the
           block's halfword + 1 (a zero divisor leaves the dividend) */
        const s32 d = (s32)(s16)U16(COMMAND_BLOCK + 2) + 1;
        const s32 n = (s32)(0x7fff0000u - (u32)d);
        check(ID(4), U32(RESULT_BLOCK), d ? (u32)(n / d) : (u32)n);
        check(ID(5), U16(COMMAND_BLOCK + 4), (u16)d);
    } else if (cmd == 9) {
        check(ID(6), r->r[1], 9);  /* the division leaves the divisor's magnitude */
    } else if (cmd >= 10 && cmd < 0x24) {
        const u32 sum = (cmd * 9u) & 0x3fu;
        check(ID(7), r->r[1], sum == 0x20 ? 0x3fu : sum - 1);
    } else if (cmd >= 0x24 && cmd <= 0x81) {
        const u32 kind = (cmd - 0x24) % 5;  /* the jump table's pattern */
        check(ID(8), r->r[1], kind <= 2 ? cmd : 0x080025c4u);
    } else if (cmd > 0x81) {
        check(ID(9), r->r[1], cmd <= 0x90 ? cmd - 0x24 : 0xa0u);
    }
}

static void a_command_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    command_args(c, &r, pass);
    if (call_routine(0x08002501, needs_command, &r, ID(0x80))) command_check(c, &r, pass);
}

REPLICA_ENTRY(s09_a_command) = {
    .target = 0x08002501, .via = REPLICA_VIA_LR, .set = 9, .period = 1,
    .check = a_command_call,
};

/* ---- 0x08002778: lists of 0-7 entries */

static void list_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    r->r[0] = pass * 0x35u;
    /* entries 1-7 (the halfwords at 2-14 double as the block's fields) */
    for (u32 i = 1; i <= 7; ++i) U16(LIST_BLOCK + 2 * i) = (u16)(replica_mix(pass + i) % 0x60u);
}

static void list_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    check(ID(20), U8(LIST_BLOCK), (pass * 0x35u) & 7u);
}

static void b_list_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    list_args(c, &r, pass);
    if (call_routine(0x08002779, needs_nothing, &r, ID(0x82))) list_check(c, &r, pass);
}

REPLICA_ENTRY(s09_b_list) = {
    .target = 0x08002779, .via = REPLICA_VIA_LR, .set = 9, .period = 1,
    .check = b_list_call,
};

/* ---- 0x0800237c: two operands, stack only */

static void operand_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    r->r[0] = pass % 7u;
    r->r[1] = replica_mix(pass) & 0x1ffu;
    r->r[2] = replica_mix(pass + 1);
    r->r[3] = replica_mix(pass + 2);
}

static void c_operands_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    operand_args(c, &r, pass);
    if (!present(needs_operands)) r.r[0] = 0;  /* a zero operand returns before any call */
    (void)call_routine(0x0800237d, present(needs_operands) ? needs_operands : needs_nothing, &r, ID(0x84));
}

REPLICA_ENTRY(s09_c_operands) = {
    .target = 0x0800237d, .via = REPLICA_VIA_LR, .set = 9, .period = 1,
    .check = c_operands_call,
};

/* ---- 0x0800418c: one call of 0x0801533c */

static void record_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    r->r[0] = pass * 0x3du;
    r->r[1] = pass;
}

static void record_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 rec = pass * 0x3du;
    if ((rec & 0xffu) > 0x10u) check(ID(30), U32(RECORD_BLOCK), rec + 0x100u);
}

static void d_record_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    record_args(c, &r, pass);
    if (call_routine(0x0800418d, needs_record, &r, ID(0x86))) record_check(c, &r, pass);
}

REPLICA_ENTRY(s09_d_record) = {
    .target = 0x0800418d, .via = REPLICA_VIA_LR, .set = 9, .period = 1,
    .check = d_record_call,
};

/* ---- 0x08002854 and its tail 0x08003786: every other pass; one pass in
   four along the shortest way, the others as mixed control bytes say */

static const u8 shortest_ones[] = {0, 2, 3, 4, 6, 9, 13, 14, 18, 20, 23, 25, 27, 28, 29, 30};

static void long_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    for (u32 i = 0; i < 4; ++i) r->r[i] = replica_mix(pass * 4u + i);
    if ((pass & 6u) == 0) {
        for (u32 i = 0; i < 32; ++i) U8(CONTROL_BLOCK + i) = 0;
        for (u32 i = 0; i < sizeof shortest_ones; ++i) U8(CONTROL_BLOCK + shortest_ones[i]) = 1;
        U32(CONTROL_BLOCK + 0x40) = 8;  /* one pass of each loop; the tail's BLS not taken */
        U32(CONTROL_BLOCK + 0x44) = 8;
        for (u32 w = 0x48; w <= 0x5c; w += 4) U32(CONTROL_BLOCK + w) = w == 0x48 ? 0 : 1;
    } else {
        for (u32 i = 0; i < 32; i += 4) U32(CONTROL_BLOCK + i) = replica_mix(pass + i) & 0x01010101u;
        for (u32 w = 0x40; w <= 0x5c; w += 4) U32(CONTROL_BLOCK + w) = replica_mix(pass ^ w) % 3u;
    }
}

static void e_long_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    long_args(c, &r, pass);
    (void)call_routine(0x08002855, needs_long, &r, ID(0x88));
}

REPLICA_ENTRY(s09_e_long) = {
    .target = 0x08002855, .via = REPLICA_VIA_LR, .set = 9, .period = 2,
    .check = e_long_call,
};

/* ---- 0x0800421c: every fourth pass; mode 0 runs it (with one of its early
   ways out, or to the end), other modes leave at once. Where the way out
   would be 0, one of four ways that run to the end takes its place: its
   value + 1 (raised to 120 below 118) picks the stretches after the first
   call. 0 gives 120: the one at 0x08004274 alone; 150 gives 151: the same
   stretch, not raised; 220 gives 221: above 210, both stretches; 250 gives
   251: above 240, neither. */

static const u32 long_ways[4] = {0, 150, 220, 250};

static void main_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    r->r[0] = (pass & 0x1cu) == 0x1cu ? pass : 0;
    r->r[1] = (pass >> 2) & 3u;
    if (r->r[1] == 0) r->r[1] = long_ways[(pass >> 4) & 3u];
    r->r[2] = replica_mix(pass);
    r->r[3] = replica_mix(pass + 3);
}

static void f_main_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    main_args(c, &r, pass);
    if (!present(needs_main)) r.r[0] = 1;  /* a mode other than 0 leaves by the local BL */
    (void)call_routine(0x0800421d, present(needs_main) ? needs_main : needs_nothing, &r, ID(0x8a));
}

REPLICA_ENTRY(s09_f_main) = {
    .target = 0x0800421d, .via = REPLICA_VIA_LR, .set = 9, .first = 1, .period = 4,
    .check = f_main_call,
};

/* ---- 0x080020b8: the cheap mode 0 every eighth pass; modes 1-3 with one or
   two main-loop passes every 128 passes */

static void driver_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    high_patterns(r, pass);
    if ((pass & 0x7fu) == 0x43u) {
        r->r[0] = 1u + (pass >> 7) % 3u;
        r->r[1] = 1u + ((pass >> 7) & 1u);
    } else {
        r->r[0] = 0;
        r->r[1] = 0;
    }
}

static void driver_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    /* the passes made: none in mode 0; as many as asked for otherwise, and
       one more in mode 3, whose end test runs the second overlay pass and
       goes round once more */
    u32 want = 0;
    if ((pass & 0x7fu) == 0x43u) want = 1u + ((pass >> 7) & 1u) + ((pass >> 7) % 3u == 2u ? 1u : 0u);
    check(ID(40), U32(REPLICA_SCRATCH(9) + 0x7cu), want);
}

static void g_driver_call(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    struct replica_regs r = {{0}};
    driver_args(c, &r, pass);
    if (call_routine(0x080020b9, needs_driver, &r, ID(0x8c))) driver_check(c, &r, pass);
}

REPLICA_ENTRY(s09_g_driver) = {
    .target = 0x080020b9, .via = REPLICA_VIA_LR, .set = 9, .first = 3, .period = 8,
    .check = g_driver_call,
};
