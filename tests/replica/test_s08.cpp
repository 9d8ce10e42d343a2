// The second set of routines that the game runs from internal work RAM (set
// 8), on the replica: what the code guards do where two copy blocks take
// turns over the same bytes (ARM and Thumb code at one address), the twin
// copies running the operation stream of their cartridge routine, runs cut
// by the budget and resumed through the entry table, the call hub's BL pairs
// that leave to the interpreter (one of them through the IWRAM mirror) and
// its long branch inside itself, and a 600-frame run that enters every
// function of the set.
//
// Expected values come from the routines' definitions: which instructions
// each copy has (its cartridge routine's, moved down by the displacement),
// the step counts and memory effects of the two buffer routines (1445 steps
// for the halving path with an empty slot, 2157 for the averaging path after
// a countdown, 423 for the switch; each signed byte halved or averaged by an
// arithmetic shift), and the link values of a Thumb BL (first half address +
// 4 + offset, return address | 1).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "coverage/coverage.h"
#include "coverage/coverage_state.h"
#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t sentinel = replica::return_sentinel;
constexpr uint32_t scratch = 0x02008000;  // this set's scratch area

struct block {
    uint32_t from, to, bytes;
};

// The copy blocks (cartridge words, IWRAM address, bytes).
constexpr block block_0020 = {0x08016c18, 0x03000020, 0x190};
constexpr block block_0e00 = {0x080181c0, 0x03000e00, 0x694};
constexpr block block_2340 = {0x080165bc, 0x03002340, 0x7ec};
constexpr block block_3540 = {0x08016da8, 0x03003540, 0x11bc};
constexpr block block_5830 = {0x08017f64, 0x03005830, 0x8f0};
constexpr block block_66e0 = {0x08017e68, 0x030066e0, 0x358};
constexpr block block_68a0 = {0x08006270, 0x030068a0, 0x234};  // Thumb
constexpr block block_6aa0 = {0x080076f4, 0x03006aa0, 0xd28};  // ARM, then Thumb

void put(machine* m, const block& b) { std::memcpy(m->iwram + (b.to & 0x7fff), m->rom + (b.from & 0x3fffff), b.bytes); }

// Whether the generated module has a row for pc in the given state.
bool translated(machine* m, uint32_t pc, bool thumb) {
    const uint32_t saved_pc = m->regs[reg_pc], saved_cpsr = m->cpsr;
    const int32_t saved_budget = m->budget;
    m->regs[reg_pc] = pc;
    m->cpsr = thumb ? (m->cpsr | 0x20u) : (m->cpsr & ~0x20u);
    m->budget = 0;  // a function found returns at once
    const bool found = generated_dispatch(m);
    m->regs[reg_pc] = saved_pc;
    m->cpsr = saved_cpsr;
    m->budget = saved_budget;
    return found;
}

// What one call of generated_dispatch did at pc in the given state.
struct probe {
    bool row;
    uint64_t compiled;
    uint32_t pc;
};
probe enter(machine* m, uint32_t pc, bool thumb, int32_t budget) {
    replica::prepare_call(m, pc, {});
    if (thumb) m->cpsr |= 0x20u;
    m->budget = budget;
    const uint64_t before = m->compiled_steps;
    const bool row = generated_dispatch(m);
    return {row, m->compiled_steps - before, m->regs[reg_pc]};
}

// Runs to the sentinel in slices of `budget` units through the dispatcher;
// the instructions executed, or -1 past the limit.
int64_t run_sliced(machine* m, int32_t budget, uint64_t limit = 100000) {
    const uint64_t start = m->instructions;
    while (m->regs[reg_pc] != sentinel) {
        if (m->stopped || m->instructions - start > limit) return -1;
        m->budget = budget;
        while (m->budget > 0 && !m->stopped && m->regs[reg_pc] != sentinel) dispatch(m);
    }
    return static_cast<int64_t>(m->instructions - start);
}

uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// ---------------------------------------------------------------------------
// Overlays: the Thumb block 0x04fff9d0 over the ends of the ARM routines of
// blocks 0x05011788 and 0x05000c54.

// The Thumb cases in 0x030068a0-0x03006a37: every halfword of 0x030068a0's
// span but its four holes, and the first 26 of 0x03006a04.
std::vector<uint32_t> thumb_cases_in_first_overlay() {
    const uint32_t holes[][2] = {{0x030068d2, 14}, {0x0300690a, 10}, {0x03006980, 28}, {0x030069c6, 6}};
    std::vector<uint32_t> pcs;
    for (uint32_t p = 0x030068a0; p < 0x030069fc; p += 2) {
        bool hole = false;
        for (const auto& h : holes) hole = hole || (p >= h[0] && p < h[0] + h[1]);
        if (!hole) pcs.push_back(p);
    }
    for (uint32_t p = 0x03006a04; p < 0x03006a38; p += 2) pcs.push_back(p);
    return pcs;
}

// The ARM cases there: every word of 0x030067dc's routine from 0x030068a0
// on but its literal pool 0x030069d4-0x030069f3.
std::vector<uint32_t> arm_cases_in_first_overlay() {
    std::vector<uint32_t> pcs;
    for (uint32_t p = 0x030068a0; p < 0x03006a38; p += 4)
        if (p < 0x030069d4 || p >= 0x030069f4) pcs.push_back(p);
    return pcs;
}

TEST(SetEightOverlay, OnlyTheGuardsOfTheBlockInPlacePass) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x030068a0, true)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    const std::vector<uint32_t> thumb = thumb_cases_in_first_overlay(), arm = arm_cases_in_first_overlay();
    ASSERT_EQ(thumb.size(), 171u);
    ASSERT_EQ(arm.size(), 94u);

    // Both ARM blocks in place: every ARM case runs one step, no Thumb case
    // does (the 155 halfwords on ARM words and the 16 on the ARM pool).
    put(m, block_66e0);
    put(m, block_6aa0);
    for (uint32_t pc : arm) {
        const probe r = enter(m, pc, false, 1);
        EXPECT_TRUE(r.row && r.compiled == 1) << std::hex << pc;
    }
    for (uint32_t pc : thumb) {
        const probe r = enter(m, pc, true, 1);
        EXPECT_TRUE(r.row && r.compiled == 0 && r.pc == pc) << std::hex << pc;
    }
    // 0x03006aa0: ARM runs, Thumb does not.
    EXPECT_EQ(enter(m, 0x03006aa0, false, 1).compiled, 1u);
    EXPECT_EQ(enter(m, 0x03006aa0, true, 1).compiled, 0u);

    // The Thumb block over both: the other way round.
    put(m, block_68a0);
    for (uint32_t pc : thumb) {
        const probe r = enter(m, pc, true, 1);
        EXPECT_TRUE(r.row && r.compiled == 1) << std::hex << pc;
    }
    for (uint32_t pc : arm) {
        const probe r = enter(m, pc, false, 1);
        EXPECT_TRUE(r.row && r.compiled == 0 && r.pc == pc) << std::hex << pc;
    }
    EXPECT_EQ(enter(m, 0x03006aa0, true, 1).compiled, 1u);   // bx r0 of 0x03006a04
    EXPECT_EQ(enter(m, 0x03006aa0, false, 1).compiled, 0u);  // the ARM guard sees the Thumb bytes
    // The alignment halfword after it has no row in either state.
    EXPECT_FALSE(translated(m, 0x03006aa2, true));
    EXPECT_FALSE(translated(m, 0x03006aa2, false));
}

// A new copy over a routine that was running: the guard of the first changed
// instruction fails, nothing is counted, and the interpreter runs what is
// there, recording the entry key once.
TEST(SetEightOverlay, NewCopyRunsInTheInterpreterAndIsRecordedOnce) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03006aa0, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    put(m, block_6aa0);
    // The ARM routine at 0x03006aa0 runs its frame entry natively ...
    replica::prepare_call(m, 0x03006aa0, {});
    m->budget = 2;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->regs[reg_pc], 0x03006aa8u);
    // ... then the Thumb block arrives over its first 52 bytes.
    put(m, block_68a0);
    m->budget = 96;
    const uint64_t instructions = m->instructions, compiled = m->compiled_steps;
    const uint64_t fallback_steps = m->fallback_steps, unknown = m->unknown_targets;
    EXPECT_TRUE(generated_dispatch(m));  // the row is there, its guard fails
    EXPECT_EQ(m->regs[reg_pc], 0x03006aa8u);
    EXPECT_EQ(m->instructions, instructions);
    EXPECT_EQ(m->compiled_steps, compiled);
    EXPECT_EQ(m->budget, 96);
    dispatch(m);  // no progress: the interpreter runs the word now there
    EXPECT_EQ(m->fallback_steps, fallback_steps + 1);
    // Recorded once per process (the record of keys outlives the machine,
    // so an earlier test in this process may have recorded it already).
    EXPECT_LE(m->unknown_targets, unknown + 1);
    const uint64_t recorded = m->unknown_targets;
    EXPECT_EQ(m->compiled_steps, compiled);
    // The same key again: interpreted again, not recorded again.
    replica::prepare_call(m, 0x03006aa8, {});
    dispatch(m);
    EXPECT_EQ(m->fallback_steps, fallback_steps + 2);
    EXPECT_EQ(m->unknown_targets, recorded);
    // The ARM block back in place: native again from the same address.
    put(m, block_6aa0);
    replica::prepare_call(m, 0x03006aa8, {});
    m->budget = 1;
    const uint64_t before = m->compiled_steps;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->compiled_steps, before + 1);
}

// Nothing copied yet (IWRAM zero after boot): the row is found, its guard
// fails, nothing runs. A copy in place but the PC in the IWRAM mirror: no
// row at all, although the bytes there are the member's instructions.
TEST(SetEightOverlay, EmptyRamAndMirrorAddresses) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03000020, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    for (uint32_t pc : {0x03000020u, 0x03002340u, 0x03005a8cu}) {
        const probe r = enter(m, pc, false, 5);
        EXPECT_TRUE(r.row && r.compiled == 0 && r.pc == pc) << std::hex << pc;
    }
    EXPECT_EQ(enter(m, 0x03006ed4, true, 5).compiled, 0u);
    put(m, block_2340);
    EXPECT_EQ(enter(m, 0x03002340, false, 1).compiled, 1u);
    EXPECT_FALSE(translated(m, 0x0300a340, false));  // 0x03002340 + 0x8000
    EXPECT_FALSE(translated(m, 0x0300a99c, false));  // 0x0300299c + 0x8000
    EXPECT_FALSE(translated(m, 0x03002344 + 0x10000, false));
    // Holes (literal pools) have no row either.
    EXPECT_FALSE(translated(m, 0x03002740, false));
    EXPECT_FALSE(translated(m, 0x03002b00, false));
}

// ---------------------------------------------------------------------------
// The ARM copies against their cartridge routines.

struct arm_routine {
    uint32_t rom, window;
    uint32_t copies[2];
    block blocks[2];
};

const arm_routine arm_routines[] = {
    {0x08016c18, 0x02000700, {0x03000020, 0x0300299c}, {block_0020, block_2340}},
    {0x080181c0, 0x02000a00, {0x03000e00, 0x03005a8c}, {block_0e00, block_5830}},
    {0x080165bc, 0x02000900, {0x03002340, 0}, {block_2340, {}}},
    {0x08017e68, 0x02000600, {0x03004600, 0x030066e0}, {block_3540, block_66e0}},
    {0x08017f64, 0x02000500, {0x03005830, 0x030067dc}, {block_5830, block_66e0}},
    {0x080076f4, 0x02000800, {0x03006aa0, 0}, {block_6aa0, {}}},
};

struct outcome {
    int64_t instructions;
    uint64_t compiled;
    uint32_t regs[4];
    uint8_t window[256];
};

outcome run_arm(machine* m, uint32_t entry, uint32_t window, uint32_t seed, int32_t budget) {
    outcome o = {};
    for (uint32_t i = 0; i < 256; i += 4) wr32(m, window + i, mix(seed + i));
    std::vector<uint32_t> regs;
    for (uint32_t i = 0; i < 12; ++i) regs.push_back(mix(seed * 16 + i));
    replica::prepare_call(m, entry, regs);
    const uint64_t compiled = m->compiled_steps;
    o.instructions = run_sliced(m, budget);
    o.compiled = m->compiled_steps - compiled;
    std::memcpy(o.regs, m->regs, sizeof o.regs);
    for (uint32_t i = 0; i < 256; ++i) o.window[i] = static_cast<uint8_t>(rd8(m, window + i));
    return o;
}

// Twins and single copies run their cartridge routine's operations: the same
// number of steps, every one of them translated, the same registers and
// memory; the call through r12 in 0x08017e68 goes to cartridge code and back
// into the copy through the entry table.
TEST(SetEightArm, CopiesAndTwinsRunTheCartridgeRoutinesOperations) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03000020, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    for (const arm_routine& a : arm_routines) {
        for (uint32_t seed : {1u, 77u, 1234u}) {
            const outcome want = run_arm(m, a.rom, a.window, seed, 96);
            ASSERT_GT(want.instructions, 0) << std::hex << a.rom;
            for (int n = 0; n < 2; ++n) {
                if (!a.copies[n]) continue;
                SCOPED_TRACE(testing::Message() << std::hex << a.copies[n] << " seed " << std::dec << seed);
                put(m, a.blocks[n]);
                const outcome got = run_arm(m, a.copies[n], a.window, seed, 96);
                EXPECT_EQ(got.instructions, want.instructions);
                EXPECT_EQ(got.compiled, static_cast<uint64_t>(got.instructions));
                EXPECT_EQ(std::memcmp(got.regs, want.regs, sizeof got.regs), 0);
                EXPECT_EQ(std::memcmp(got.window, want.window, sizeof got.window), 0);
            }
        }
    }
}

// Twins step for step: one instruction at a time through the dispatcher, the
// two copies of a routine pass through the same offsets from their entries
// with the same registers (lr aside, which a call through a register sets
// from the PC), and so does the cartridge routine.
std::vector<std::vector<uint32_t>> stream(machine* m, uint32_t entry, uint32_t window, uint32_t seed) {
    for (uint32_t i = 0; i < 256; i += 4) wr32(m, window + i, mix(seed + i));
    std::vector<uint32_t> regs;
    for (uint32_t i = 0; i < 12; ++i) regs.push_back(mix(seed * 16 + i));
    replica::prepare_call(m, entry, regs);
    std::vector<std::vector<uint32_t>> out;
    while (m->regs[reg_pc] != sentinel && out.size() < 5000) {
        std::vector<uint32_t> state(m->regs, m->regs + 13);
        const uint32_t pc = m->regs[reg_pc];  // inside the routine: its offset
        state.push_back(pc >= entry && pc - entry < 0x1000 ? pc - entry : pc);
        state.push_back(m->cpsr);
        out.push_back(state);
        replica::step(m, cart::mode::dispatch);
    }
    return out;
}

TEST(SetEightArm, TwinsRunTheSameOperationStream) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03000020, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    for (const arm_routine& a : arm_routines) {
        if (!a.copies[1]) continue;
        SCOPED_TRACE(testing::Message() << std::hex << a.rom);
        const auto rom = stream(m, a.rom, a.window, 5);
        put(m, a.blocks[0]);
        put(m, a.blocks[1]);
        const uint64_t compiled = m->compiled_steps, instructions = m->instructions;
        const auto first = stream(m, a.copies[0], a.window, 5);
        const auto second = stream(m, a.copies[1], a.window, 5);
        ASSERT_GT(rom.size(), 20u);
        for (const auto* twin : {&first, &second}) {
            ASSERT_EQ(twin->size(), rom.size());
            for (size_t i = 0; i < rom.size(); ++i)
                ASSERT_EQ((*twin)[i], rom[i]) << "step " << i;
        }
        EXPECT_EQ(m->compiled_steps - compiled, m->instructions - instructions);  // all translated
    }
}

// Cut into slices of 1, 5 or 7 units (every loop of the routines stopped and
// resumed many times over), a copy ends exactly as in one run.
TEST(SetEightArm, ResumedAfterEveryBudgetStop) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03005a8c, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    for (const arm_routine& a : arm_routines) {
        put(m, a.blocks[0]);
        const outcome whole = run_arm(m, a.copies[0], a.window, 99, 100000);
        ASSERT_GT(whole.instructions, 0) << std::hex << a.copies[0];
        EXPECT_EQ(whole.compiled, static_cast<uint64_t>(whole.instructions));
        for (int32_t slice : {1, 5, 7}) {
            SCOPED_TRACE(testing::Message() << std::hex << a.copies[0] << " slices of " << std::dec << slice);
            const outcome cut = run_arm(m, a.copies[0], a.window, 99, slice);
            EXPECT_EQ(cut.instructions, whole.instructions);
            EXPECT_EQ(cut.compiled, whole.compiled);
            EXPECT_EQ(std::memcmp(cut.window, whole.window, sizeof cut.window), 0);
        }
    }
}

// Two compares on words of the scratch window, in the cartridge routine and
// in both copies (the same offsets from each entry). Window words are seeded
// with 0x11110000 + offset.
//  - 0x08017f64 (window 0x02000500, base register r10 = 0x02000580): the
//    loop loads word -20 (0x0200056c) into r7; at 1 the BNE at +0x84 falls
//    through and r6 = r0 << 26 (7 << 26 = 0x1c000000), otherwise r6 keeps its
//    entry value; the STR at +0x98 puts r6 at word +32 (0x020005a0). The
//    fall-through runs one instruction more up to +0x9c.
//  - 0x080181c0 (window 0x02000a00, r10 = 0x02000a80): r12 = word +0
//    (0x02000a80), compared with 109 at +0x2c. At 109 the BNE at +0x74 falls
//    through: word +44 (0x02000aac) gets word -96 (0x02000a20), r3 =
//    5 + ((r7 - r6) << 3) with the entry r6 and r7, and r6 = r11 AND r8 =
//    (entry sp - 4) AND 0x02000a85; otherwise r3 = entry r6 + 0x40 and
//    r6 = r7 - r6. Three instructions more up to +0x84. Either way, with
//    the flags clear at entry the CMPNE at +0x10 runs: r9 (0x99) below
//    r11 (entry sp - 4) sets N, so the BPL falls through, word -20
//    (0x02000a6c) gets the entry r2 and r2 = r0 + r9 = 0xa0 goes to word -60
//    (0x02000a44); word +72 (0x02000ac8) gets the middle, 0x02000a80.
TEST(SetEightArm, WindowWordsChooseTheWayAtTheCompares) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03005a8c, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    struct place {
        uint32_t entry;
        block copy;
    };
    const uint32_t r6 = 0x100, r7 = 0x345;
    const std::vector<uint32_t> regs = {7, 0x11, 0x22, 0x33, 0x44, 0x55, r6, r7, 0x88, 0x99, 0xaa, 0xbb};
    auto run = [&](uint32_t entry, uint32_t window, uint32_t at, uint32_t word, uint32_t stop, cart::mode how) {
        for (uint32_t i = 0; i < 256; i += 4) wr32(m, window + i, 0x11110000 + i);
        wr32(m, window + at, word);
        replica::prepare_call(m, entry, regs);
        return replica::run_to(m, entry + stop, how, 1000);
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const place& e : {place{0x08017f64, {}}, place{0x03005830, block_5830}, place{0x030067dc, block_66e0}}) {
            SCOPED_TRACE(testing::Message() << std::hex << e.entry);
            if (e.copy.bytes) put(m, e.copy);
            int64_t steps[2] = {};
            for (uint32_t word : {1u, 0u, 2u, 0x80000001u}) {
                SCOPED_TRACE(testing::Message() << "word " << std::hex << word);
                const int64_t n = run(e.entry, 0x02000500, 0x6c, word, 0x9c, how);
                ASSERT_GT(n, 0);
                steps[word == 1] = n;
                EXPECT_EQ(rd32(m, 0x020005a0), word == 1 ? 0x1c000000u : r6);
            }
            EXPECT_EQ(steps[1], steps[0] + 1);
        }
        for (const place& e : {place{0x080181c0, {}}, place{0x03000e00, block_0e00}, place{0x03005a8c, block_5830}}) {
            SCOPED_TRACE(testing::Message() << std::hex << e.entry);
            if (e.copy.bytes) put(m, e.copy);
            int64_t steps[2] = {};
            for (uint32_t word : {109u, 108u, 0u, 0x1000006du}) {
                SCOPED_TRACE(testing::Message() << "word " << std::hex << word);
                const int64_t n = run(e.entry, 0x02000a00, 0x80, word, 0x84, how);
                ASSERT_GT(n, 0);
                const uint32_t sp = m->regs[reg_sp] + 44;  // below it the routine saved eleven registers
                const bool equal = word == 109;
                steps[equal] = n;
                EXPECT_EQ(rd32(m, 0x02000aac), equal ? 0x11110020u : 0x111100acu);
                EXPECT_EQ(m->regs[3], equal ? 5 + ((r7 - r6) << 3) : r6 + 0x40);
                EXPECT_EQ(m->regs[6], equal ? ((sp - 4) & 0x02000a85u) : r7 - r6);
                EXPECT_EQ(rd32(m, 0x02000a6c), 0x22u);
                EXPECT_EQ(rd32(m, 0x02000a44), 7u + 0x99u);
                EXPECT_EQ(rd32(m, 0x02000ac8), 0x02000a80u);
            }
            EXPECT_EQ(steps[1], steps[0] + 3);
        }
    }
}

// 0x080181c0 past its entry, in the cartridge routine and both copies (W =
// 0x02000a80 the window's middle, [x] the word at W + x, h[x] the halfword;
// words seeded with 0x11110080 + x; entered as above with word +0 not 109, so
// r3 = 0x140 and r6 = 0x245 ahead of the first loop).
//  - First loop: r0 = [0x40] + (0x140 ASR 11) = 0x111100c0 is not 138 and
//    r6 (0x247, 0x248) is above 100, so both passes store the low half of
//    [-32] at h[0x40]: [0x40] = 0x11110060; r12 = 172 - 0x111100c0 + 2 + 1 =
//    0xeeeeffef. Word -40 gets r0, word -92 the middle.
//  - Second loop: r7 = W * [-32] (0x11110060), r3 = [-48] = 0x11110050 is
//    above 191, so r0 = r2 + 6 and r2 = r7 AND r2: word -36 = r7 AND W,
//    h[80] = 0x0050. h[78] holds 0x0a80 since the entry, so r3 + [76] =
//    0x11110050 + 0x0a8000cc is not negative: word -120 gets r4 (0x40) and,
//    the sum not zero, word -28 = r12 + 245 = 0xeeef00e4; word -104 = [76].
//  - Third loop: r0 = h[104] + 200 = 0x80 + 200 (the strb put 0x80 at byte
//    +104); r12 = (r12 ASR 27) - r0 from [0x40]: 2 - 0x148 = 0xfffffeba,
//    then -1 - 0x148 = 0xfffffeb7, the last word -84; word -92 = [96] =
//    0x111100e0; r6 ends (-244) + 63 = -181, not above 51.
//  - Fourth loop: r7 = r12 AND ((r11 + 190) << 31) = 0 (r11 is even), so
//    [96] = 0 and r6 = 0, not above 6; h[0x40] = [-72] * h[0x40] + r3
//    (0x11110060): 0x1560, then 0xad60.
//  - After it h[0x40] gets the low halves of [12] + 0x22c0000 (0x008c),
//    then 32 - (0x40 + 223), then the 0x008c read back; r1 = 0xff01, the
//    halfword between them; h[56] = the low half of word -104 (0x00cc).
//  - Fifth loop: word -4 = 0x8c (the second pass stores the first pass's
//    h[0x40]), h[122] = 0x00cc; r12 = 0x8c, r8 = byte +21 = 0.
//  - After it r2 = (0x8c + 53) AND 0 = 0, r7 = byte +0x40 = 0x8c and, r12 +
//    0x7c00000 not zero, r8 = NOT (r2 + r7) = 0xffffff73; r12 = [-12], r0 =
//    [-24], r6 = 121 - ([-52] + 251) = 0xeeeeff32.
//  - Sixth loop: r7 = r1 = [0x40] = 0x1111008c is not below 146, so r8 goes
//    unchanged to word +96; r3 = NOT [0x40] = 0xeeeeff73.
//  - The close: r4 = W AND 0x7c = 0, so the loads at r4 read word +0, the
//    entry word (the store back there puts the same word), until h[0] gets
//    the low half of [-32] (0x0060). [-72] = 0x11110038 is not [-116] =
//    0x1111000c, so the BNE skips the AND: word -80 = [-116] * (signed h[0])
//    + t + 0x3180000, where t = [0x40] + 120 - [-48] + 5. Word +0x40 there:
//    after the sixth loop h[0x40] gets the low half of ((0xeeeeff73 +
//    ([-84] << 22)) AND [40]) = (0xeeeeff73 + 0xadc00000) AND 0x111100a8 =
//    0x9caeff73 AND 0x111100a8 = 0x10000020, so [0x40] = 0xeeee0020; word
//    +120 = 0x00cc00f8 is not below 70 (BGE) and r0 = [-92] = 0x111100e0
//    not below [-116] (BGE), so r3 = 0xeeee0020 + 0x11c00000 = 0x00ae0020
//    goes to word +0x40.
//    t = 0x00ae0098 - 0x11110050 + 5 = 0xef9d004d. 0x1111000c * 0x6c =
//    0x332c0510 (0x1111 * 0x6c = 0x7332c): word -80 = 0x332c0510 +
//    0xef9d004d + 0x03180000 = 0x25e1055d for 108; 0xf2b5004d for 0;
//    0x443d051c + 0xf2b5004d = 0x36f20569 for 0x1000006d (h[0] = 0x6d).
//    With word -116 set to 0x11110038 (= [-72]; t is the same, and r0 is
//    still not below it) the BNE falls through and the multiplier is the
//    entry word AND (0x11110038 ASR 1 = 0x0888801c): 0x6c AND 0x1c = 0x0c,
//    0x6d AND 0x1c = 0x0c, or 0: word -80 = 12 * 108 + 0xf2b5004d =
//    0xf2b5055d, 12 * 109 + 0xf2b5004d = 0xf2b50569, or 0xf2b5004d.
//    Word +76 = NOT (entry word * h[74]) (h[74] = 0x0200, the middle's high
//    half stored at +72) = NOT (word << 9): NOT 0xd800 =
//    0xffff27ff for 108, NOT 0xda00 = 0xffff25ff for 0x1000006d, 0xffffffff
//    for 0. r12 = [-108] = 0x11110014 is not 48, so the CMPEQ is skipped
//    and the BNE keeps it for word +48. Word -84 = ([-48] + 194) + ([-28]
//    << 12) = 0x11110112 + 0xf00e4000 = 0x011f4112; h[122] = the entry
//    word >> 16; word -112 = [116] + 115 = 0x11110167; word -96 = 0 -
//    (entry h[0] AND ([116] >> 28)) = 0 - (entry word AND 1).
//    r8 = [-24] AND ((W + 219) << 9) = 0x00100000 has no bit of 0x34000:
//    Z set, N clear and V clear (from 0 - 98), so r2 keeps the middle
//    (BGE). r6 = [-24] = 0x11110068 is not 70, so the BNE skips the two
//    stores: word -20 keeps the entry r2 (0x22) and word -44 the halfword
//    at +42 stored before (0x1111, the high half of [40] = 0x111100a8);
//    h[44] = 0xac is not above 209, so the BLE takes r6 = r1 + r0
//    = 0 + h[92] (r1 = r8 AND (0xdc ASR 25)). r0 = [-40] << 15 =
//    0x111100c0 << 15. r1 = (a AND b) + ((((r6 - [80]) AND h[18]) + 175)
//    >> 9) with a = [80] * (W + 187) (r8 from r12 = r10 + (5 LSR 15)) and
//    b = [80] * [80] (r6 = 0xdc is not [80], so the MOVEQ keeps the loaded
//    word): a = (0x50 << 25) + 0x11110050 * 0xb3b = 0xa0000000 + 0xa9ee8270
//    = 0x49ee8270, b = ((2 * 0x50 * 0x1111) << 16) + 0x50 * 0x50 =
//    0xaaa00000 + 0x1900 = 0xaaa01900, a AND b = 0x08a00000;
//    0xdc - 0x11110050 = 0xeeef008c has no bit of 0x1111, and 175 >> 9 = 0.
//  - Ahead of the pool r1 = [-92] + 82 = 0x11110132 unless word +120 is
//    below 70 (signed): then r1 = [0x40] + 115 = 0xeeee0020 + 0x73 =
//    0xeeee0093. Word +120 is 0x00cc00f8 there (h[122] = 0x00cc from the
//    fifth loop), so with the seeds the BGE skips the ADD; 70 skips it too,
//    69 and 0x80000000 take it. After the pool r8 = [0x40] + ([-116] ASR
//    18) = 0xeeee0020 + 0x444 (0x1111000c and 0x11110038 alike) =
//    0xeeee0464, and [0x40] = 0xeeee0020 + 0x11c00000 = 0x00ae0020 is read
//    back into r12: word -88 = 0x00ae0020 - 0xeeee0464 = 0x11bffbbc. It is
//    not multiplied: r12 is above 9 and r6 = [-60] - [-116] + 0x00ae0020
//    (0xef9d....) is negative, not above 5.
TEST(SetEightArm, WindowWordsCarryThroughTheLaterLoops) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03005a8c, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    const uint32_t w = 0x02000a80;
    const std::vector<uint32_t> regs = {7, 0x11, 0x22, 0x33, 0x44, 0x55, 0x100, 0x345, 0x88, 0x99, 0xaa, 0xbb};
    auto run = [&](uint32_t entry, uint32_t word, uint32_t stop, cart::mode how, uint32_t low = 0x1111000c) {
        for (uint32_t i = 0; i < 256; i += 4) wr32(m, w - 0x80 + i, 0x11110000 + i);
        wr32(m, w, word);
        wr32(m, w - 116, low);  // its seed unless given
        replica::prepare_call(m, entry, regs);
        return replica::run_to(m, stop, how, 5000);
    };
    struct place {
        uint32_t entry;
        block copy;
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const place& e : {place{0x080181c0, {}}, place{0x03000e00, block_0e00}, place{0x03005a8c, block_5830}}) {
            SCOPED_TRACE(testing::Message() << std::hex << e.entry);
            if (e.copy.bytes) put(m, e.copy);
            for (uint32_t word : {108u, 0u, 0x1000006du}) {
                SCOPED_TRACE(testing::Message() << "word " << std::hex << word);
                ASSERT_GT(run(e.entry, word, e.entry + 0x338, how), 0);  // the first load after the sixth loop
                EXPECT_EQ(rd32(m, w - 40), 0x111100c0u);
                EXPECT_EQ(rd32(m, w - 36), (w * 0x11110060u) & w);
                EXPECT_EQ(rd32(m, w + 80), 0x11110050u);
                EXPECT_EQ(rd32(m, w - 120), 0x40u);
                EXPECT_EQ(rd32(m, w - 28), 0xeeef00e4u);
                EXPECT_EQ(rd32(m, w - 104), 0x0a8000ccu);
                EXPECT_EQ(rd32(m, w - 84), 0xfffffeb7u);
                EXPECT_EQ(rd32(m, w - 92), 0x111100e0u);
                EXPECT_EQ(rd32(m, w + 56), 0x111100ccu);
                EXPECT_EQ(rd32(m, w + 0x40), 0x1111008cu);
                EXPECT_EQ(rd32(m, w - 4), 0x8cu);
                EXPECT_EQ(rd32(m, w + 120), 0x00cc00f8u);
                EXPECT_EQ(rd32(m, w + 96), 0xffffff73u);
                EXPECT_EQ(m->regs[0], 0x11110068u);
                EXPECT_EQ(m->regs[1], 0x1111008cu);
                EXPECT_EQ(m->regs[2], 0u);
                EXPECT_EQ(m->regs[3], 0xeeeeff73u);
                EXPECT_EQ(m->regs[6], 0xeeeeff32u);
                EXPECT_EQ(m->regs[7], 0x1111008cu);
                EXPECT_EQ(m->regs[8], 0xffffff73u);
                EXPECT_EQ(m->regs[12], 0x11110074u);

                ASSERT_GT(run(e.entry, word, sentinel, how), 0);
                EXPECT_EQ(m->regs[0], 0x80600000u);
                EXPECT_EQ(m->regs[1], 0x08a00000u);
                EXPECT_EQ(rd32(m, w - 20), 0x22u);
                EXPECT_EQ(rd32(m, w - 44), 0x1111u);
                EXPECT_EQ(rd32(m, w - 96), word & 1 ? 0xffffffffu : 0u);
                EXPECT_EQ(rd32(m, w + 48), 0x11110014u);
                EXPECT_EQ(rd32(m, w + 76), word == 108 ? 0xffff27ffu : word ? 0xffff25ffu : 0xffffffffu);
                EXPECT_EQ(rd32(m, w - 84), 0x011f4112u);
                EXPECT_EQ(rd16(m, w + 122), word >> 16);
                EXPECT_EQ(rd32(m, w - 112), 0x11110167u);
                EXPECT_EQ(rd32(m, w - 80), word == 108 ? 0x25e1055du : word ? 0x36f20569u : 0xf2b5004du);
                EXPECT_EQ(rd16(m, w), 0x0060u);
                EXPECT_EQ(rd32(m, w - 88), 0x11bffbbcu);

                // Word -116 equal to word -72: the AND runs on word +0.
                ASSERT_GT(run(e.entry, word, sentinel, how, 0x11110038u), 0);
                EXPECT_EQ(rd32(m, w - 80), word == 108 ? 0xf2b5055du : word ? 0xf2b50569u : 0xf2b5004du);

                // Word +120 set just ahead of its load, and r1 at the first
                // instruction after the pool.
                struct sixth_case {
                    bool set;
                    uint32_t w120, r1;
                };
                for (const sixth_case& c : {sixth_case{false, 0, 0x11110132u}, sixth_case{true, 70, 0x11110132u},
                                            sixth_case{true, 69, 0xeeee0093u}, sixth_case{true, 0x80000000u, 0xeeee0093u}}) {
                    SCOPED_TRACE(testing::Message() << "word +120 " << std::hex << (c.set ? c.w120 : 0x00cc00f8u));
                    ASSERT_GT(run(e.entry, word, e.entry + 0x3b4, how), 0);  // the load of word +120
                    if (c.set) wr32(m, w + 120, c.w120);
                    ASSERT_GT(replica::run_to(m, e.entry + 0x420, how, 5000), 0);
                    EXPECT_EQ(m->regs[1], c.r1);
                    ASSERT_GT(replica::run_to(m, e.entry + 0x44c, how, 5000), 0);  // after the ADD into r8
                    EXPECT_EQ(m->regs[8], 0xeeee0464u);
                }
            }
        }
    }
}

// The close of 0x080076f4 and its copy: r4 = word -64 & 0x7c indexes the
// window, r1 = that word, r0 = (5 + word -64) & r1, word -12 = word -64 & 0x7c;
// a word of 160 skips the two stores before, so word +76 keeps the 5 stored
// from r7. Window base 0x02000880: word -64 is 0x02000840; 0x90 indexes +0x10.
TEST(SetEightArm, WindowIndexChoosesTheReturnedWords) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03006aa0, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    const std::vector<uint32_t> regs = {7, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb};
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const uint32_t entry : {0x080076f4u, 0x03006aa0u}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry);
            if (entry == 0x03006aa0) put(m, block_6aa0);
            for (const uint32_t word : {0xa0u, 0x11110090u}) {
                SCOPED_TRACE(testing::Message() << "word " << std::hex << word);
                // Word +0x70 (0x02000870, read as the index of an earlier
                // store) keeps 0x70 & 0x7c = 0x70, away from +0x10 and +76.
                for (uint32_t i = 0; i < 256; i += 4) wr32(m, 0x02000800 + i, 0x11110000 + i);
                wr32(m, 0x02000840, 0x90);
                wr32(m, 0x02000890, word);
                replica::prepare_call(m, entry, regs);
                ASSERT_GT(replica::run_to(m, entry + 0x42c, how, 1000), 0);  // the ldmdb
                EXPECT_EQ(m->regs[1], word);
                EXPECT_EQ(m->regs[0], 0x95u & word);  // 0x80, 0x90
                EXPECT_EQ(rd32(m, 0x02000874), 0x10u);
                if (word == 0xa0) EXPECT_EQ(rd32(m, 0x020008cc), 5u);
            }
        }
    }
}

// Stores and returns of two routines worked out from their definitions
// (W the window's middle, [x] the word at W + x, b[x] the byte; window words
// seeded with 0x11110000 + their offset from the window's base, so
// [x] = 0x11110080 + x and b[x] the byte of that word at W + x). The cartridge
// routine and both copies, through the dispatcher and the interpreter.
//  - 0x08016c18 (W = 0x02000780), entered with r0 = 0 and r1 = 0x11: p = 0,
//    q = r1, s = 0, r0 stays 0, so t = 0 and the index r5 is 0. [-104] = r1,
//    [60] = p, [0x40] = q, [-100] = t, [-84] = [48] (the last passes store
//    the word they loaded), [20] = [0] * [0], [-88] = (207 + 191 + 236) * 236
//    + (m << 11) with m = (3 - [48]) * [-56] + (r1 << 31) + 0x91000000,
//    [-44] = s + 138 + [-76] * 231 + 128 + ((b[123] + 22) >> 1) with
//    b[123] = 0x11, e = (b[27] >> 2) + 178 = (0x11 >> 2) + 178 = 182 and the
//    new index NOT ([0] ASR 23) AND 0x7c = NOT 0x22 AND 0x7c = 0x5c. When
//    [-60] > 182 (its seed) the last block is skipped: [-48] and [0x5c] keep
//    their seeds; with [-60] = 5 it runs: [-48] = (b[51] + [-116] + 0x8000)
//    times the word at W + 4 * ([8] AND 0x1f) = W + 32, and [0x5c] = 182.
//    It returns r0 = [12] AND 0x7c = 0x0c and r1 = [-24].
//  - 0x08017f64 (W = 0x02000580), entered with flags clear, r0 = 7, r5 = 0x55,
//    r6 = 0x100, r7 = 0x345, r9 = 0x99: the BEQ at the entry falls through and
//    r9 is not 15, so r2 = r0 AND r7 = 5, then + W + (r6 << 2): [-84] =
//    0x02000985; [-40] = r5; [-92] = the signed halfword at W + 26 (0x1111);
//    the halfword at W + 80 = the low half of [-48]; the two passes leave
//    r3 = 109, so [-124] = [0x40] + 0xd800 when [0x40] is 109, else [-88].
TEST(SetEightArm, StoresAndReturnsFollowTheRoutinesDefinitions) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03000020, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    auto at = [&](uint32_t w, int32_t x) { return w + static_cast<uint32_t>(x); };
    auto run = [&](uint32_t entry, uint32_t base, const std::vector<uint32_t>& regs, int32_t x, uint32_t word,
                   cart::mode how) {
        for (uint32_t i = 0; i < 256; i += 4) wr32(m, base + i, 0x11110000 + i);
        if (word != 0xffffffffu) wr32(m, base + 0x80 + static_cast<uint32_t>(x), word);
        replica::prepare_call(m, entry, regs);
        return replica::run_to(m, sentinel, how, 5000);
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        const uint32_t w = 0x02000780;
        auto s = [&](int32_t x) { return 0x11110080u + static_cast<uint32_t>(x); };
        for (const auto& e : {std::pair<uint32_t, block>{0x08016c18, {}}, {0x03000020, block_0020}, {0x0300299c, block_2340}}) {
            if (e.second.bytes) put(m, e.second);
            for (uint32_t low : {0xffffffffu, 5u}) {
                SCOPED_TRACE(testing::Message() << std::hex << e.first << " [-60] " << low);
                ASSERT_GT(run(e.first, 0x02000700, {0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x100, 0x345}, -60, low, how), 0);
                const uint32_t r1 = 0x11;
                const uint32_t m_ = (3 - s(48)) * s(-56) + (r1 << 31) + 0x91000000u;
                EXPECT_EQ(rd32(m, at(w, -104)), r1);
                EXPECT_EQ(rd32(m, at(w, 60)), 0u);
                EXPECT_EQ(rd32(m, at(w, 0x40)), r1);
                EXPECT_EQ(rd32(m, at(w, -100)), 0u);
                EXPECT_EQ(rd32(m, at(w, -84)), s(48));
                EXPECT_EQ(rd32(m, at(w, 20)), s(0) * s(0));
                EXPECT_EQ(rd32(m, at(w, -88)), 634u * 236u + (m_ << 11));
                EXPECT_EQ(rd32(m, at(w, -44)), 138u + s(-76) * 231u + 128u + ((0x11u + 22u) >> 1));
                if (low == 5) {
                    EXPECT_EQ(rd32(m, at(w, -48)), (0x11u + s(-116) + 0x8000u) * s(32));
                    EXPECT_EQ(rd32(m, at(w, 0x5c)), 182u);
                } else {
                    EXPECT_EQ(rd32(m, at(w, -48)), s(-48));
                    EXPECT_EQ(rd32(m, at(w, 0x5c)), s(0x5c));
                }
                EXPECT_EQ(m->regs[0], 0x0cu);
                EXPECT_EQ(m->regs[1], s(-24));
            }
        }
        const uint32_t w2 = 0x02000580;
        for (const auto& e : {std::pair<uint32_t, block>{0x08017f64, {}}, {0x03005830, block_5830}, {0x030067dc, block_66e0}}) {
            if (e.second.bytes) put(m, e.second);
            for (uint32_t word40 : {0xffffffffu, 109u}) {
                SCOPED_TRACE(testing::Message() << std::hex << e.first << " [0x40] " << word40);
                ASSERT_GT(run(e.first, 0x02000500, {7, 0x11, 0x22, 0x33, 0x44, 0x55, 0x100, 0x345, 0x88, 0x99}, 0x40, word40, how), 0);
                EXPECT_EQ(rd32(m, at(w2, -84)), 0x02000985u);
                EXPECT_EQ(rd32(m, at(w2, -40)), 0x55u);
                EXPECT_EQ(rd32(m, at(w2, -92)), 0x1111u);
                EXPECT_EQ(rd16(m, at(w2, 80)), static_cast<uint16_t>(s(-48)));
                EXPECT_EQ(rd32(m, at(w2, -124)), word40 == 109 ? 109u + 0xd800u : s(-88));
            }
        }
    }
}

// The opening stretch of 0x080165bc and its copy 0x03002340, up to the store
// at 0x08016680 (W = 0x02000980 the window's middle, [x] the word at W + x,
// seeded 0x11110080 + x). Entered with the flags clear: the BLS skips the
// store to [-88]; the STRHGE runs and the MOVLE does not, so r3 keeps the
// halfword at W + 0x4e (0x1111). [-108] = W + 238 (the literal word plus 238),
// [-12] = [-72], [-80] = [-128], [-60] = W; the halfword at W + 122 = the low
// half of [0x40], the halfword at W + 66 = the low half of [116]; the compare
// of [52] with 60 is not equal, so the BNE skips the ADD and r1 keeps
// [-128] * r11, whose low half is 0; [-24] + 68 + 108 is above W >> 3, so the
// BLS falls through and r5 = ([-24] + 239) AND 0x7c = 0x54; the byte at
// W + 0x54 = the low byte of r3 + r1 = 0x11; [-16] = [-96].
TEST(SetEightArm, OpeningStoresFollowTheWindowWords) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03002340, false)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    const std::vector<uint32_t> regs = {7, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb};
    const uint32_t w = 0x02000980;
    auto seed = [](int32_t x) { return 0x11110080u + static_cast<uint32_t>(x); };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const uint32_t entry : {0x080165bcu, 0x03002340u}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry);
            if (entry == 0x03002340) put(m, block_2340);
            for (uint32_t i = 0; i < 256; i += 4) wr32(m, 0x02000900 + i, 0x11110000 + i);
            replica::prepare_call(m, entry, regs);
            ASSERT_GT(replica::run_to(m, entry + 0xc8, how, 1000), 0);
            EXPECT_EQ(m->regs[3], 0x1111u);
            EXPECT_EQ(m->regs[5], 0x54u);
            EXPECT_EQ(rd32(m, w - 88), seed(-88));
            EXPECT_EQ(rd32(m, w - 108), w + 238);
            EXPECT_EQ(rd32(m, w - 12), seed(-72));
            EXPECT_EQ(rd32(m, w - 80), seed(-128));
            EXPECT_EQ(rd32(m, w - 60), w);
            EXPECT_EQ(rd32(m, w + 120), (0xc0u << 16) | (seed(120) & 0xffff));
            EXPECT_EQ(rd32(m, w + 64), (0xf4u << 16) | (seed(64) & 0xffff));
            EXPECT_EQ(rd32(m, w + 0x54), (seed(0x54) & ~0xffu) | 0x11);
            EXPECT_EQ(rd32(m, w - 16), seed(-96));
        }
    }
}

// ---------------------------------------------------------------------------
// The Thumb buffer routines, run from their copies on data of this set: the
// literal words of the copy are moved (the guards do not cover them).

constexpr uint32_t moved(uint32_t a) { return a - 0x8000; }  // set 10's area -> set 8's

void move_thumb_literals(machine* m) {
    const uint32_t pools[][2] = {{0x030068d4, 3}, {0x0300690c, 2}, {0x03006980, 7},
                                 {0x030069c8, 1}, {0x030069fc, 2}, {0x03006aa4, 12}};
    for (const auto& pool : pools)
        for (uint32_t i = 0; i < pool[1]; ++i) {
            const uint32_t a = pool[0] + 4 * i, v = rd32(m, a);
            if (v >= 0x02010000 && v < 0x02014000) wr32(m, a, moved(v));
        }
}

TEST(SetEightThumb, BufferRoutinesStepsAndBytes) {
    cart::machine_ptr probe = replica::boot_replica();
    ASSERT_TRUE(probe);
    if (!translated(probe.get(), 0x030068a0, true)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    // Slices of 96 units as the host runs them, and of 1 and 7 units: the
    // 176-iteration loops stopped and resumed at every instruction.
    for (int32_t slice : {96, 7, 1}) {
        SCOPED_TRACE(testing::Message() << "slices of " << slice);
        cart::machine_ptr p = replica::boot_replica();
        machine* m = p.get();
        put(m, block_68a0);
        move_thumb_literals(m);

        // Halving, index 1, empty pointer slot: 1445 steps.
        const uint32_t parity = moved(0x02011220), halved = moved(0x02011550), out1 = moved(0x020111c4);
        wr32(m, parity, 4);  // the selected half is (4 + 1) & 1 = 1
        wr32(m, moved(0x02011184), 0);
        wr32(m, out1, 0x12345678);
        const uint8_t bytes[] = {0x90, 0xff, 0x01, 0x40, 0x7f, 0x80, 0x00, 0xfe};
        for (uint32_t j = 0; j < 176; ++j) wr8(m, halved + 176 + j, bytes[j % 8]);
        replica::prepare_call(m, 0x030068a0, {1});
        m->cpsr |= 0x20u;
        const uint64_t compiled = m->compiled_steps;
        EXPECT_EQ(run_sliced(m, slice), 1445);
        EXPECT_EQ(m->compiled_steps - compiled, 1445u);
        const uint8_t want[] = {0xc8, 0xff, 0x00, 0x20, 0x3f, 0xc0, 0x00, 0xff};
        for (uint32_t j = 0; j < 176; ++j) EXPECT_EQ(rd8(m, halved + 176 + j), want[j % 8]) << j;
        EXPECT_EQ(rd32(m, out1), 0u);

        // Averaging with a source of our own, countdown 3: 0x40 and 0x90
        // give 0xe8, 0xff and 0x00 give 0xff; the countdown word becomes 2
        // and the output slot p + 176.
        const uint32_t averaged = moved(0x020113f0), source = scratch + 0x300;
        for (uint32_t j = 0; j < 176; ++j) {
            wr8(m, averaged + 176 + j, (j & 1) ? 0xff : 0x40);
            wr8(m, source + j, (j & 1) ? 0x00 : 0x90);
        }
        wr32(m, moved(0x02011184), source);
        wr32(m, moved(0x02011194), 3);
        replica::prepare_call(m, 0x030068a0, {1});
        m->cpsr |= 0x20u;
        EXPECT_EQ(run_sliced(m, slice), 2157);
        for (uint32_t j = 0; j < 176; ++j) EXPECT_EQ(rd8(m, averaged + 176 + j), (j & 1) ? 0xffu : 0xe8u) << j;
        EXPECT_EQ(rd32(m, moved(0x02011194)), 2u);
        EXPECT_EQ(rd32(m, out1), source + 176);

        // The switch: 423 steps; parity 0 selects the upper halves and
        // clears the lower ones.
        const uint32_t f_parity = moved(0x020116c0), area1 = moved(0x020116f0), area2 = moved(0x020118a0);
        wr32(m, f_parity, 0);
        for (uint32_t i = 0; i < 352; i += 4) wr32(m, area1 + i, 0xa5a5a5a5), wr32(m, area2 + i, 0xa5a5a5a5);
        replica::prepare_call(m, 0x03006a04, {});
        m->cpsr |= 0x20u;
        EXPECT_EQ(run_sliced(m, slice), 423);
        EXPECT_EQ(rd32(m, f_parity), 1u);
        EXPECT_EQ(rd32(m, moved(0x020116e0)), area1 + 176);
        EXPECT_EQ(rd32(m, moved(0x02011884)), area2 + 176);
        for (uint32_t i = 0; i < 176; i += 4) {
            EXPECT_EQ(rd32(m, area1 + i), 0u);
            EXPECT_EQ(rd32(m, area2 + i), 0u);
            EXPECT_EQ(rd32(m, area1 + 176 + i), 0xa5a5a5a5u);
        }
    }
}

// ---------------------------------------------------------------------------
// The call hub's BL pairs.

TEST(SetEightThumb, HubBlLeavesThroughTheMirrorAndItsLongBranchStaysInside) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03006ed4, true)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    put(m, block_6aa0);
    wr16(m, 0x03005068, 0x4770);  // bx lr where the first BL lands

    // 0x03006eec/0x03006eee: the first half sets lr to 0x03006eec + 4 +
    // 0xe000, the second half adds 0x178: 0x03015068, in the mirror.
    replica::prepare_call(m, 0x03006eec, {});
    m->cpsr |= 0x20u;
    m->budget = 10;
    const uint64_t compiled = m->compiled_steps;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->compiled_steps - compiled, 2u);
    EXPECT_EQ(m->regs[reg_pc], 0x03015068u);
    EXPECT_EQ(m->regs[reg_lr], 0x03006ef1u);
    EXPECT_TRUE(m->cpsr & 0x20u);
    // No row at the mirror: the interpreter runs the halfword at 0x03005068.
    EXPECT_FALSE(generated_dispatch(m));
    const uint64_t unknown = m->unknown_targets, fallback_steps = m->fallback_steps;
    dispatch(m);
    EXPECT_EQ(m->fallback_steps, fallback_steps + 1);
    EXPECT_LE(m->unknown_targets, unknown + 1);  // once per process
    EXPECT_EQ(m->regs[reg_pc], 0x03006ef0u);
    // Back in the member at the return address.
    const uint64_t before = m->compiled_steps;
    m->budget = 1;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->compiled_steps, before + 1);

    // 0x03007766/0x03007768 branches to 0x03006eec (lr 0x0300776b) inside
    // the same call and goes on there: the third step is the BL first half
    // at 0x03006eec, which sets lr to 0x03014ef0.
    for (int32_t budget : {2, 3}) {
        replica::prepare_call(m, 0x03007766, {});
        m->cpsr |= 0x20u;
        m->budget = budget;
        const uint64_t start = m->compiled_steps;
        EXPECT_TRUE(generated_dispatch(m));
        EXPECT_EQ(m->compiled_steps - start, static_cast<uint64_t>(budget));
        EXPECT_EQ(m->regs[reg_pc], budget == 2 ? 0x03006eecu : 0x03006eeeu);
        EXPECT_EQ(m->regs[reg_lr], budget == 2 ? 0x0300776bu : 0x03014ef0u);
    }
}

// The whole hub, as the driver's entry runs it: its copy with the literal
// words moved into this set's area, the jump table naming the copy's arms,
// and small Thumb routines at the places its BL pairs reach (the frame wait
// sets the wait word to 4; the result routine returns 99, then 3). Cut into
// slices of 1 unit (a stop between the halves of every BL pair) or 7, it
// ends as in slices of 96: r0 = 3 after two passes of its main loop (the
// long branch inside it in between), the chosen arm's words stored.
void prepare_hub(machine* m, uint32_t arm) {
    put(m, block_6aa0);
    const uint32_t pools[][2] = {{0x03006ffc, 24}, {0x03007088, 5}, {0x030070b0, 5},  {0x030070d8, 5}, {0x03007100, 5},
                                 {0x03007120, 4},  {0x03007504, 35}, {0x03007664, 19}, {0x03007794, 9}};
    for (const auto& pool : pools)
        for (uint32_t i = 0; i < pool[1]; ++i) {
            const uint32_t a = pool[0] + 4 * i, v = rd32(m, a);
            if (v >= 0x02010000 && v < 0x02014000) wr32(m, a, moved(v));
        }
    wr32(m, 0x03007058, 0x0300705c);
    for (uint32_t i = 0; i < 6; ++i) wr32(m, 0x0300705c + 4 * i, rd32(m, 0x0300705c + 4 * i) - 0x05000c54);
    const uint32_t targets[] = {0x03000230, 0x03000990, 0x03000c88, 0x03001140, 0x03001330, 0x030013b8, 0x03001528,
                                0x030019d8, 0x03001a38, 0x03001b24, 0x03001c00, 0x030022f8, 0x03002600, 0x03002cb4,
                                0x03002f80, 0x030035c8, 0x03004008, 0x03004090, 0x0300454c, 0x030045ac, 0x030045c0,
                                0x03004760, 0x03004868, 0x03005068, 0x03005124, 0x030051cc, 0x030051e0, 0x0300528c,
                                0x030052a4, 0x030052b8, 0x030052cc, 0x030052e0, 0x030053f8, 0x03005470, 0x030055bc,
                                0x03005610, 0x030061a0, 0x030077c8, 0x0300798c, 0x03007e34};
    for (uint32_t t : targets) wr16(m, t, 0x4770);
    const uint16_t wait[] = {0x4801, 0x2104, 0x6001, 0x4770};
    for (uint32_t i = 0; i < 4; ++i) wr16(m, 0x030051cc + 2 * i, wait[i]);
    wr32(m, 0x030051d4, moved(0x02011f24));
    const uint16_t result[] = {0x4902, 0x680a, 0x6810, 0x3204, 0x600a, 0x4770};
    for (uint32_t i = 0; i < 6; ++i) wr16(m, 0x03007e34 + 2 * i, result[i]);
    const uint32_t results = scratch + 0x400;
    wr32(m, 0x03007e40, results);
    wr32(m, results, results + 0x14);
    wr32(m, results + 0x14, 99);
    for (uint32_t i = 0x18; i < 0x40; i += 4) wr32(m, results + i, 3);
    wr16(m, moved(0x02011dd0), arm);
    wr32(m, moved(0x02011e74), 40);
}

TEST(SetEightThumb, HubResumedAfterEveryBudgetStop) {
    cart::machine_ptr probe = replica::boot_replica();
    ASSERT_TRUE(probe);
    if (!translated(probe.get(), 0x03006ed4, true)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    for (uint32_t arm : {1u, 2u}) {
        std::vector<uint32_t> outcomes[3];
        int n = 0;
        for (int32_t slice : {96, 7, 1}) {
            SCOPED_TRACE(testing::Message() << "arm " << arm << ", slices of " << slice);
            cart::machine_ptr p = replica::boot_replica();
            machine* m = p.get();
            prepare_hub(m, arm);
            replica::prepare_call(m, 0x03006ed4, {0, 0, 0, 0, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb});
            m->cpsr |= 0x20u;
            const int64_t steps = run_sliced(m, slice);
            ASSERT_GT(steps, 0);
            EXPECT_EQ(m->regs[0], 3u);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
            EXPECT_EQ(m->regs[4], 0x44u);
            EXPECT_EQ(m->regs[8], 0x88u);
            EXPECT_EQ(m->regs[11], 0xbbu);
            EXPECT_EQ(rd32(m, scratch + 0x400), scratch + 0x41c);  // two results taken
            const uint32_t words = moved(arm == 1 ? 0x02011e00 : 0x02011e20);
            EXPECT_EQ(rd32(m, words), arm == 1 ? 0x5a5a0202u : 0x5a5a0204u);
            EXPECT_EQ(rd32(m, words + 4), arm == 1 ? 0x5a5a0203u : 0x5a5a0205u);
            EXPECT_EQ(rd32(m, words + 8), arm == 1 ? 1u : 3u);
            outcomes[n] = {static_cast<uint32_t>(steps), static_cast<uint32_t>(m->fallback_steps)};
            for (uint32_t a = moved(0x02011c00); a < moved(0x02012000); a += 4) outcomes[n].push_back(rd32(m, a));
            ++n;
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
        EXPECT_EQ(outcomes[2], outcomes[0]);
    }
}

// The computed jump (mov pc, r0 at 0x03006ffa) goes on in the same call when
// its target is one of the member's instructions (the head of an arm) and
// ends the call otherwise; the final bx r1 leaves Thumb state on an even r1.
TEST(SetEightThumb, HubComputedJumpAndFinalBx) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    if (!translated(m, 0x03006ed4, true)) GTEST_SKIP() << "the generated module holds no set-8 functions yet";
    put(m, block_6aa0);
    const struct {
        uint32_t r0, pc_after;
        uint64_t steps;
    } cases[] = {
        {0x03007075, 0x03007076, 2},  // arm 0's head, then its first instruction
        {0x03007131, 0x03007132, 2},  // arm 5's head
        {0x03007001, 0x03007000, 1},  // a literal word: no case there
    };
    for (const auto& c : cases) {
        replica::prepare_call(m, 0x03006ffa, {c.r0});
        m->cpsr |= 0x20u;
        m->budget = 2;
        const uint64_t start = m->compiled_steps;
        EXPECT_TRUE(generated_dispatch(m));
        EXPECT_EQ(m->compiled_steps - start, c.steps) << std::hex << c.r0;
        EXPECT_EQ(m->regs[reg_pc], c.pc_after) << std::hex << c.r0;
        EXPECT_TRUE(m->cpsr & 0x20u);
    }
    replica::prepare_call(m, 0x030077c6, {0, sentinel});
    m->cpsr |= 0x20u;
    m->budget = 5;
    const uint64_t start = m->compiled_steps;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->compiled_steps - start, 1u);
    EXPECT_EQ(m->regs[reg_pc], sentinel);
    EXPECT_FALSE(m->cpsr & 0x20u);
}

// ---------------------------------------------------------------------------
// 600 frames: the driver's set-8 checks pass, and every function of the set
// ran as generated code (its first instruction executed in its state).

TEST(SetEightRun, EveryFunctionIsEnteredAndTheChecksPass) {
    cart::machine_ptr m = replica::boot_replica();
    ASSERT_TRUE(m);
    ASSERT_TRUE(coverage_start(m.get()));
    uint32_t last = 0;
    while (!m->stopped && m->frames < 600) {
        cart::run_slice(m.get(), cart::mode::dispatch);
        if (m->frames != last) last = m->frames, m->sample_count = 0;
    }
    EXPECT_FALSE(m->stopped);
    const struct {
        uint32_t pc;
        bool thumb;
    } starts[] = {{0x03000020, false}, {0x03000e00, false}, {0x03002340, false}, {0x0300299c, false},
                  {0x03004600, false}, {0x03005830, false}, {0x03005a8c, false}, {0x030066e0, false},
                  {0x030067dc, false}, {0x030068a0, true},  {0x03006a04, true},  {0x03006aa0, false},
                  {0x03006ed4, true}};
    std::string missing;
    for (const auto& s : starts) {
        const uint8_t ran = m->coverage->iwram_executed[s.pc & 0x7fff];
        char item[16];
        std::snprintf(item, sizeof item, " %08x", s.pc);
        if (!(ran & (s.thumb ? coverage_ran_thumb : coverage_ran_arm))) missing += item;
    }
    EXPECT_EQ(missing, "");
    std::string failed;
    for (uint32_t id = 0; id < 256; ++id) {
        const uint32_t n = rd32(m.get(), scratch + 0x800 + 4 * id);
        char item[32];
        std::snprintf(item, sizeof item, " 0x%02x:%u", id, n);
        if (n) failed += item;
    }
    EXPECT_EQ(failed, "");
    const replica::status s = replica::read_status(m.get());
    EXPECT_EQ(s.bad_sp, 0u) << std::hex << s.last_bad;
    EXPECT_EQ(s.bad_regs, 0u) << std::hex << s.last_bad;
    std::free(m->coverage->tuples);
    std::free(m->coverage);
    m->coverage = nullptr;
}

}  // namespace
