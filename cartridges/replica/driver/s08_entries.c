/* Entries of set 8: the second set of routines that the game runs from
   internal work RAM. Each entry puts the copy blocks it needs in place (DMA
   3, as the game's loader does) right before it calls a copy through the
   bx r12 veneer; other sets' entries put their own blocks back before they
   use them.

   In the order the driver walks them, one pass:
   a  the six ARM routines of cartridge ROM and each of their IWRAM copies,
      twins included, run on the same registers and the same window of data:
      every copy must leave what the cartridge routine left.
   b  the overlay of blocks 0x05011788 and 0x05000c54 (both in place at
      once): the ARM routines at 0x030067dc and 0x03006aa0 run.
   c  then the Thumb block 0x04fff9d0 over both: the buffer routines at
      0x030068a0 and 0x03006a04 (whose last instruction, 0x03006aa0, was the
      ARM routine's first a moment before) run in Thumb state, on data of
      this set: their literal words, which name set 10's area, are moved
      (literal words are data, which the guards do not cover); their
      results are worked out here from the routines' rules.
   d  block 0x05000c54 again, and the call hub at 0x03006ed4, its data
      moved the same way and its jump table pointed at the copy's arms: its
      BL targets (IWRAM addresses, 45 of them in the mirror above
      0x03008000) hold small Thumb stand-ins written here, which the
      interpreter runs; the one for its result gives 99 (start again, by the
      long branch inside the hub) and then 3 (return). */
#include "s08.h"

#define ID(n) (0x080000u + (n))

/* Failed checks of this set, counted by the low byte of their id, for the
   tests to read after a run. */
#define FAILED(id) (S08 + 0x800u + 4u * ((id) & 0xffu))

static void expect(u32 id, u32 got, u32 want) {
    check(id, got, want);
    if (got != want) W32(FAILED(id)) += 1;
}

void s08_copy(const struct s08_block *b) {
    REG_DMASAD(3) = b->from;
    REG_DMADAD(3) = b->to;
    REG_DMACNT_L(3) = (u16)(b->bytes / 4u);
    REG_DMACNT_H(3) = 0x8400; /* enabled, 32-bit units, at once */
}

static const struct s08_block block_0020 = S08_BLOCK_0020;
static const struct s08_block block_0e00 = S08_BLOCK_0E00;
static const struct s08_block block_2340 = S08_BLOCK_2340;
static const struct s08_block block_3540 = S08_BLOCK_3540;
static const struct s08_block block_5830 = S08_BLOCK_5830;
static const struct s08_block block_66e0 = S08_BLOCK_66E0;
static const struct s08_block block_68a0 = S08_BLOCK_68A0;
static const struct s08_block block_6aa0 = S08_BLOCK_6AA0;

/* ---------------------------------------------------------------------
   a: cartridge routine against its copies. */

/* Data of this set (below the moved Thumb data at 0x02009180). */
#define SEED (S08 + 0x000u)      /* 256 bytes: the window as it was before the call */
#define EXPECTED (S08 + 0x100u)  /* 256 bytes: the window as the cartridge routine left it */

struct s08_arm {
    u32 rom;      /* the cartridge routine */
    u32 window;   /* the 256-byte window its literal pool names (set 6's) */
    u32 copy[2];  /* IWRAM copies (0: none) */
    const struct s08_block *block[2];
};

static const struct s08_arm arm_routines[] = {
    {0x08016c18u, 0x02000700u, {0x03000020u, 0x0300299cu}, {&block_0020, &block_2340}},
    {0x080181c0u, 0x02000a00u, {0x03000e00u, 0x03005a8cu}, {&block_0e00, &block_5830}},
    {0x080165bcu, 0x02000900u, {0x03002340u, 0}, {&block_2340, 0}},
    {0x08017e68u, 0x02000600u, {0x03004600u, 0x030066e0u}, {&block_3540, &block_66e0}},
    {0x08017f64u, 0x02000500u, {0x03005830u, 0x030067dcu}, {&block_5830, &block_66e0}},
    {0x080076f4u, 0x02000800u, {0x03006aa0u, 0}, {&block_6aa0, 0}},
};
#define ARM_ROUTINES (sizeof arm_routines / sizeof arm_routines[0])

static void copy_words(u32 to, u32 from, u32 bytes) {
    for (u32 i = 0; i < bytes; i += 4) W32(to + i) = W32(from + i);
}

/* Mismatching words between two 256-byte windows. */
static u32 differing(u32 a, u32 b) {
    u32 n = 0;
    for (u32 i = 0; i < 256; i += 4) n += W32(a + i) != W32(b + i);
    return n;
}

static void arm_args(struct replica_regs *r, u32 pass, u32 target) {
    for (u32 i = 0; i < 12; ++i) r->r[i] = replica_mix(pass * 16 + i);
    r->r[12] = target;
}

static void arm_compare(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)unused;
    const u32 k = c->args[0];
    const struct s08_arm *a = &arm_routines[k];
    for (u32 i = 0; i < 256; i += 4) W32(SEED + i) = replica_mix(pass * 0x101u + i);

    struct replica_regs regs, want;
    copy_words(a->window, SEED, 256);
    arm_args(&regs, pass, a->rom);
    replica_invoke(&regs, REPLICA_VIA_R12);
    want = regs;
    copy_words(EXPECTED, a->window, 256);

    for (u32 n = 0; n < 2; ++n) {
        if (!a->copy[n]) continue;
        s08_copy(a->block[n]);
        copy_words(a->window, SEED, 256);
        arm_args(&regs, pass, a->copy[n]);
        replica_invoke(&regs, REPLICA_VIA_R12);
        expect(ID(0x10 + 4 * k + n), differing(a->window, EXPECTED), 0);
        u32 regs_differ = 0;
        for (u32 i = 0; i < 4; ++i) regs_differ += regs.r[i] != want.r[i];
        expect(ID(0x30 + 4 * k + n), regs_differ, 0);
    }
}

#define ARM_ENTRY(name, k, first_)                                                                \
    REPLICA_ENTRY(name) = {.target = 0x08015da4u | 1u, .via = REPLICA_VIA_R12, .set = 8,         \
                           .first = (first_), .period = 8, .args = {(k)}, .check = arm_compare}

/* The call itself is a lone bx lr; the work is in the check. */
ARM_ENTRY(s08_a_6c18, 0, 0);
ARM_ENTRY(s08_a_81c0, 1, 1);
ARM_ENTRY(s08_a_65bc, 2, 2);
ARM_ENTRY(s08_a_7e68, 3, 3);
ARM_ENTRY(s08_a_7f64, 4, 4);
ARM_ENTRY(s08_a_76f4, 5, 5);

/* ---------------------------------------------------------------------
   b: blocks 0x05011788 and 0x05000c54 together; both ARM routines of the
   overlay run as copied. */

static void overlay_arm(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c; (void)unused;
    s08_copy(&block_66e0);
    s08_copy(&block_6aa0);
    const u32 routines[2] = {4, 5};
    for (u32 n = 0; n < 2; ++n) {
        const struct s08_arm *a = &arm_routines[routines[n]];
        struct replica_regs regs, want;
        for (u32 i = 0; i < 256; i += 4) W32(SEED + i) = replica_mix(pass * 0x303u + i);
        copy_words(a->window, SEED, 256);
        arm_args(&regs, pass + 7, a->rom);
        replica_invoke(&regs, REPLICA_VIA_R12);
        want = regs;
        copy_words(EXPECTED, a->window, 256);
        copy_words(a->window, SEED, 256);
        arm_args(&regs, pass + 7, n == 0 ? 0x030067dcu : 0x03006aa0u);
        replica_invoke(&regs, REPLICA_VIA_R12);
        expect(ID(0x50 + n), differing(a->window, EXPECTED), 0);
        expect(ID(0x52 + n), regs.r[0] == want.r[0] && regs.r[1] == want.r[1], 1);
    }
}
REPLICA_ENTRY(s08_b_overlay) = {.target = 0x08015da4u | 1u, .via = REPLICA_VIA_R12, .set = 8,
                                .first = 6, .period = 8, .check = overlay_arm};

/* ---------------------------------------------------------------------
   c: the Thumb block over both; the buffer routines. */

/* Literal words of the Thumb block (IWRAM): the pools of 0x030068a0, its
   two trailing words, and the twelve words after 0x03006a04. */
static const u32 thumb_pools[][2] = {
    {0x030068d4u, 3}, {0x0300690cu, 2}, {0x03006980u, 7}, {0x030069c8u, 1}, {0x030069fcu, 2}, {0x03006aa4u, 12},
};

/* The literal words of 0x08007b28's copy. */
static const u32 hub_pools[][2] = {
    {0x03006ffcu, 24}, {0x03007088u, 5}, {0x030070b0u, 5}, {0x030070d8u, 5}, {0x03007100u, 5},
    {0x03007120u, 4},  {0x03007504u, 35}, {0x03007664u, 19}, {0x03007794u, 9},
};

static void move_literals(const u32 (*pools)[2], u32 count) {
    for (u32 p = 0; p < count; ++p) {
        for (u32 i = 0; i < pools[p][1]; ++i) {
            const u32 a = pools[p][0] + 4 * i, v = W32(a);
            if (v >= REPLICA_SCRATCH(10) && v < REPLICA_SCRATCH(10) + REPLICA_SCRATCH_SIZE) W32(a) = S08_MOVED(v);
        }
    }
}

/* Data of 0x08006270 and 0x080063d4, at their moved literal words. */
#define B_SLOT(i) S08_MOVED(0x02011180u + 4u * (i))   /* pointer slot of index i */
#define B_COUNT(i) S08_MOVED(0x02011190u + 4u * (i))  /* countdown word */
#define B_RELOAD(i) S08_MOVED(0x020111a0u + 4u * (i)) /* reload flag */
#define B_OUT(i) S08_MOVED(0x020111c0u + 4u * (i))    /* output slot */
#define B_PARITY S08_MOVED(0x02011220u)
#define B_AVERAGED S08_MOVED(0x020113f0u) /* 2 x 176 bytes */
#define B_HALVED S08_MOVED(0x02011550u)   /* 2 x 176 bytes */
#define B_SOURCE (S08 + 0x300u)           /* 176 bytes of our own */

#define F_PARITY S08_MOVED(0x020116c0u)
#define F_X S08_MOVED(0x020116c4u)
#define F_Y S08_MOVED(0x020116d0u)
#define F_Z S08_MOVED(0x020116e4u)
#define F_AREA1 S08_MOVED(0x020116f0u)
#define F_SLOT S08_MOVED(0x02011850u)
#define F_RECORD S08_MOVED(0x02011860u)
#define F_AREA2 S08_MOVED(0x020118a0u)

static s8 byte_of(u32 pass, u32 j) { return (s8)replica_mix(pass * 977u + j); }

static void buffers(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c; (void)unused;
    struct replica_regs regs = {{0}};

    /* 0x03006a04: flips the parity word, points the records at the
       selected halves and clears the other halves. */
    s08_copy(&block_68a0);
    move_literals(thumb_pools, sizeof thumb_pools / sizeof thumb_pools[0]);
    const u32 parity = (pass >> 3) % 7; /* 6 behaves as 0 */
    W32(F_PARITY) = parity;
    for (u32 i = 0; i < 352; i += 4) W32(F_AREA1 + i) = W32(F_AREA2 + i) = 0xa5a5a5a5u;
    regs.r[12] = 0x03006a04u | 1u;
    replica_invoke(&regs, REPLICA_VIA_R12);
    const u32 h = (parity + 1) & 1, other = h ^ 1;
    expect(ID(0x60), W32(F_PARITY), h);
    expect(ID(0x61), W32(F_X), 0x5a5a0011u);
    expect(ID(0x62), W32(F_X + 4), 0x5a5a0013u);
    expect(ID(0x63), W32(F_Y), 0x5a5a0012u);
    expect(ID(0x64), W32(F_Y + 12), 0x5a5a0012u);
    expect(ID(0x65), W32(F_Z), 0x5a5a0010u);
    expect(ID(0x66), W32(F_Z - 4), F_AREA1 + 176 * h);
    expect(ID(0x67), W32(F_SLOT), F_RECORD);
    expect(ID(0x68), W32(F_RECORD + 36), F_AREA2 + 176 * h);
    u32 cleared = 0, kept = 0;
    for (u32 i = 0; i < 176; i += 4) {
        cleared += (W32(F_AREA1 + 176 * other + i) == 0) + (W32(F_AREA2 + 176 * other + i) == 0);
        kept += (W32(F_AREA1 + 176 * h + i) == 0xa5a5a5a5u) + (W32(F_AREA2 + 176 * h + i) == 0xa5a5a5a5u);
    }
    expect(ID(0x69), cleared, 88);
    expect(ID(0x6a), kept, 88);

    /* 0x030068a0 with index 1: halving (empty pointer slot) or averaging
       with our source (slot set, countdown running). */
    const u32 averaging = pass & 8;
    const u32 half = (W32(B_PARITY) + 1) & 1;
    const u32 buf = (averaging ? B_AVERAGED : B_HALVED) + 176 * half;
    for (u32 j = 0; j < 176; ++j) {
        W8(buf + j) = (u8)byte_of(pass, j);
        W8(B_SOURCE + j) = (u8)byte_of(pass + 1, j);
    }
    W32(B_SLOT(1)) = averaging ? B_SOURCE : 0;
    W32(B_COUNT(1)) = 3;
    W32(B_RELOAD(1)) = 0;
    W32(B_OUT(1)) = 0x5a5a5a5au;
    regs.r[0] = 1;
    regs.r[12] = 0x030068a0u | 1u;
    replica_invoke(&regs, REPLICA_VIA_R12);
    u32 wrong = 0;
    for (u32 j = 0; j < 176; ++j) {
        const s32 v = byte_of(pass, j), s = byte_of(pass + 1, j);
        const u8 want = (u8)(averaging ? (v + s) >> 1 : v >> 1);
        wrong += W8(buf + j) != want;
    }
    expect(ID(0x70), wrong, 0);
    expect(ID(0x71), W32(B_OUT(1)), averaging ? B_SOURCE + 176 : 0);
    expect(ID(0x72), W32(B_COUNT(1)), averaging ? 2 : 3);
}
REPLICA_ENTRY(s08_c_buffers) = {.target = 0x08015da4u | 1u, .via = REPLICA_VIA_R12, .set = 8,
                                .first = 6, .period = 8, .check = buffers};

/* ---------------------------------------------------------------------
   d: the call hub at 0x03006ed4. */

/* Where its BL pairs lead in IWRAM (the cartridge targets minus the
   displacement, folded out of the mirror), apart from its own 0x03006eec. */
static const u32 hub_targets[] = {
    0x03000230u, 0x03000990u, 0x03000c88u, 0x03001140u, 0x03001330u, 0x030013b8u, 0x03001528u, 0x030019d8u,
    0x03001a38u, 0x03001b24u, 0x03001c00u, 0x030022f8u, 0x03002600u, 0x03002cb4u, 0x03002f80u, 0x030035c8u,
    0x03004008u, 0x03004090u, 0x0300454cu, 0x030045acu, 0x030045c0u, 0x03004760u, 0x03004868u, 0x03005068u,
    0x03005124u, 0x030051ccu, 0x030051e0u, 0x0300528cu, 0x030052a4u, 0x030052b8u, 0x030052ccu, 0x030052e0u,
    0x030053f8u, 0x03005470u, 0x030055bcu, 0x03005610u, 0x030061a0u, 0x030077c8u, 0x0300798cu, 0x03007e34u,
};
#define HUB_WAIT 0x030051ccu    /* 0x08015e20's place: the frame wait */
#define HUB_RESULT 0x03007e34u  /* 0x08008a88's place: the loop's result */
#define HUB_WAIT_WORD S08_MOVED(0x02011f24u)
#define HUB_RESULTS (S08 + 0x400u) /* the results 0x03007e34 gives, one per call */
#define HUB_ARM_INDEX S08_MOVED(0x02011dd0u)
#define HUB_LIMIT S08_MOVED(0x02011e74u)
#define HUB_TABLE_BASE 0x03007058u
#define HUB_TABLE 0x0300705cu
#define HUB_DISPLACEMENT 0x05000c54u

static void hub_stubs(void) {
    for (u32 i = 0; i < sizeof hub_targets / sizeof hub_targets[0]; ++i) W16(hub_targets[i]) = 0x4770; /* bx lr */
    /* The frame wait: the wait word becomes 4, so the loop that waits for
       more than 3 frames goes on at once. */
    W16(HUB_WAIT + 0) = 0x4801; /* ldr r0, [pc, #4] */
    W16(HUB_WAIT + 2) = 0x2104; /* movs r1, #4 */
    W16(HUB_WAIT + 4) = 0x6001; /* str r1, [r0] */
    W16(HUB_WAIT + 6) = 0x4770; /* bx lr */
    W32(HUB_WAIT + 8) = HUB_WAIT_WORD;
    /* The result: the word at the pointer, which then moves on by 4. */
    W16(HUB_RESULT + 0) = 0x4902; /* ldr r1, [pc, #8] */
    W16(HUB_RESULT + 2) = 0x680a; /* ldr r2, [r1] */
    W16(HUB_RESULT + 4) = 0x6810; /* ldr r0, [r2] */
    W16(HUB_RESULT + 6) = 0x3204; /* adds r2, #4 */
    W16(HUB_RESULT + 8) = 0x600a; /* str r2, [r1] */
    W16(HUB_RESULT + 10) = 0x4770; /* bx lr */
    W32(HUB_RESULT + 12) = HUB_RESULTS;
}

/* Arms of the computed jump: the words each stores (the arm index picks). */
static const u32 arm_stores[4][3][2] = {
    {{0x02011de0u, 0x5a5a0200u}, {0x02011de4u, 0x5a5a0201u}, {0x02011de8u, 1}},
    {{0x02011e00u, 0x5a5a0202u}, {0x02011e04u, 0x5a5a0203u}, {0x02011e08u, 1}},
    {{0x02011e20u, 0x5a5a0204u}, {0x02011e24u, 0x5a5a0205u}, {0x02011e28u, 3}},
    {{0x02011e40u, 0x5a5a0206u}, {0x02011e44u, 0x5a5a0207u}, {0x02011e48u, 3}},
};

static void hub(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c; (void)unused;
    s08_copy(&block_6aa0);
    move_literals(hub_pools, sizeof hub_pools / sizeof hub_pools[0]);
    /* The jump table is read through a literal word; the copy's table names
       the copy's arms. */
    W32(HUB_TABLE_BASE) = HUB_TABLE;
    for (u32 i = 0; i < 6; ++i) W32(HUB_TABLE + 4 * i) -= HUB_DISPLACEMENT;
    hub_stubs();

    const u32 index = (pass >> 4) % 7; /* 6: past the table */
    for (u32 i = 0; i < 4; ++i)
        for (u32 s = 0; s < 3; ++s) W32(S08_MOVED(arm_stores[i][s][0])) = 0;
    W16(HUB_ARM_INDEX) = (u16)index;
    W32(HUB_LIMIT) = 40;
    /* First 99 (start again from 0x03006eec by the long branch inside the
       routine), then 3 (return). */
    W32(HUB_RESULTS + 0x14) = 99;
    for (u32 i = 0x18; i < 0x40; i += 4) W32(HUB_RESULTS + i) = 3;
    W32(HUB_RESULTS) = HUB_RESULTS + 0x14;

    struct replica_regs regs = {{0}};
    regs.r[12] = 0x03006ed4u | 1u;
    replica_invoke(&regs, REPLICA_VIA_R12);
    expect(ID(0x80), regs.r[0], 3);
    expect(ID(0x81), W32(HUB_RESULTS), HUB_RESULTS + 0x1c); /* two passes of the main loop */
    for (u32 i = 0; i < 4; ++i)
        for (u32 s = 0; s < 3; ++s)
            expect(ID(0x82), W32(S08_MOVED(arm_stores[i][s][0])), i == index ? arm_stores[i][s][1] : 0);
}
REPLICA_ENTRY(s08_d_hub) = {.target = 0x08015da4u | 1u, .via = REPLICA_VIA_R12, .set = 8,
                            .first = 7, .period = 8, .check = hub};
