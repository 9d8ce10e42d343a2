// Set 12 of the replica: the Thumb routines from 0x0800bbd4 to 0x0800f008.
//
// Each routine is called the way the game calls it (lr at a sentinel, the
// guest's stacks) and run to its return in slices of chosen budgets through
// the dispatcher, and once more through the interpreter alone; the two must
// leave the same machine. Budgets of 1 and 13 units end slices inside loops,
// inside callees and between the two halves of BL pairs, so every resumption
// goes through `entries`. The step counts and control transfers that the
// routines' descriptions state are checked on their own.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t scratch = 0x02018000;  // set 12's scratch area

uint32_t area(int index) { return scratch + 0x100u * static_cast<uint32_t>(index); }

// The state words of the routine that runs from 0x0800d51c into 0x0800d630,
// the control words of 0x0800d630's scratch, and the word at +4 of them that
// holds the mode and arm halfwords.
const uint32_t chain_state = area(21) + 0x80;
const uint32_t chain_mode = chain_state + 4;

// Puts the CPU at a Thumb routine with the given registers.
void enter_thumb(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    replica::prepare_call(m, pc, regs);
    m->cpsr |= thumb_bit | 0x80;  // Thumb, IRQ masked
}

// One slice of `budget` units as the host runs it.
void slice(machine* m, cart::mode how, int32_t budget) {
    m->budget = budget;
    irq_check(m);
    for (int guard = 0; m->budget > 0 && !m->stopped && guard < 100000; ++guard) {
        if (m->regs[reg_pc] == replica::return_sentinel) return;
        if (how == cart::mode::interpreter)
            fallback(m);
        else
            dispatch(m);
        irq_check(m);
    }
}

// Runs until the routine has returned to the sentinel; returns the steps.
uint64_t run_call(machine* m, cart::mode how, int32_t budget, uint64_t limit = 20000000) {
    const uint64_t start = m->instructions;
    while (m->regs[reg_pc] != replica::return_sentinel && !m->stopped && m->instructions - start < limit) slice(m, how, budget);
    return m->instructions - start;
}

// Steps one instruction at a time until `pc` is reached (after at least one
// step), counting the steps whose PC lay in [lo, hi).
struct walk {
    uint64_t steps = 0, own = 0;
    bool reached = false;
};
walk walk_to(machine* m, uint32_t pc, uint32_t lo, uint32_t hi, uint64_t limit) {
    walk w;
    while (w.steps < limit && !m->stopped) {
        const uint32_t at = m->regs[reg_pc];
        if (w.steps > 0 && at == pc) {
            w.reached = true;
            break;
        }
        if (at >= lo && at < hi) ++w.own;
        replica::step(m, cart::mode::dispatch);
        ++w.steps;
    }
    return w;
}

struct call_case {
    const char* name;
    uint32_t pc;
    std::vector<uint32_t> regs;
    std::vector<std::pair<uint32_t, uint32_t>> words;  // guest words set before the call
};

// 0x0800e498's record in use: state (1, or 2 to let the last family go on
// into the chain), timer 3, hp 10, energy 20.
std::vector<std::pair<uint32_t, uint32_t>> live_e498_record(uint32_t state) {
    return {{area(22), 0x00030000 | state}, {area(22) + 12, 10}, {area(22) + 16, 20}};
}

// Calls of every routine that other sets or the driver call, with arguments
// that steer them down different roads (see cartridges/replica/driver/s12_entries.c).
std::vector<call_case> cases() {
    std::vector<call_case> c = {
        {"d188", 0x0800d188, {}, {}},
        {"d1a0", 0x0800d1a0, {0x1234}, {}},
        {"d1b8", 0x0800d1b8, {5, 6, 7, 8}, {}},
        {"d1b8_b", 0x0800d1b8, {0xffffffffu, 1, 0x80000000u, 2}, {}},
        {"d214", 0x0800d214, {0, 1, 2, 3}, {}},
        {"d290", 0x0800d290, {9, 8, 7, 6}, {}},
        {"d2f4", 0x0800d2f4, {1, 2, 3, 4}, {}},
        {"d37c", 0x0800d37c, {0, 0, 0, 0}, {}},
        {"d37c_b", 0x0800d37c, {1, 0, 0, 0}, {}},
        {"d3b4", 0x0800d3b4, {}, {}},
        {"d3f8", 0x0800d3f8, {3, 2, 1, 0}, {}},
        {"d490", 0x0800d490, {}, {{area(16), 1}}},
        {"d4b0", 0x0800d4b0, {}, {}},
        {"d4bc", 0x0800d4bc, {7, 7, 7, 7}, {}},
        // 0x0800e498 on a live record: kinds 36 to 44 pick the nine handlers,
        // 129 the last table word.
        {"e498_36", 0x0800e498, {36}, live_e498_record(1)},
        {"e498_129", 0x0800e498, {129}, live_e498_record(1)},
        {"e498_40", 0x0800e498, {40}, live_e498_record(1)},
        {"e498_42", 0x0800e498, {42}, live_e498_record(2)},
        {"e498_43", 0x0800e498, {43}, live_e498_record(2)},
        {"e498_44", 0x0800e498, {44}, live_e498_record(2)},
        {"e498_48", 0x0800e498, {48}, live_e498_record(1)},
        {"e498_idle", 0x0800e498, {36}, {}},
        {"ec70", 0x0800ec70, {0, 5}, {}},
        {"eccc", 0x0800eccc, {0, 5}, {}},
        {"ed28_2", 0x0800ed28, {2}, {}},
        {"ed28_3", 0x0800ed28, {3}, {}},
        {"edf4_table", 0x0800edf4, {3, 230}, {}},
        {"edf4_bound", 0x0800edf4, {0, 300}, {}},
        {"f008_0", 0x0800f008, {0}, {}},
        {"f008_3", 0x0800f008, {3}, {}},
        // The loop over six routines: pass r4 = 5 makes the calls.
        {"bbd4", 0x0800bbd4, {0}, {{area(0) + 0x90, 0}, {area(0) + 0x94, 0}, {area(0) + 0x98, 1}, {area(0) + 0x9c, 0}}},
        // The routine from 0x0800d51c to 0x0800d630: the counter's start in r0;
        // the mode (low half) and arm (high half) in the state word at +4; the
        // state halfword at +12, plus 30, picks the target of 0x0800e498's table.
        {"d51c_exit", 0x0800d51c, {2}, {{chain_mode, 0}}},
        {"d51c_arm0", 0x0800d51c, {0}, {{chain_mode, 0x00000021u}, {area(21) + 0x8c, 93}}},
        {"d51c_arm2", 0x0800d51c, {0}, {{chain_mode, 0x00020002u}, {area(21) + 0x8c, 20}}},
        {"d51c_all", 0x0800d51c, {3}, {{chain_mode, 0x00010005u}}},
    };
    return c;
}

cart::machine_ptr prepared(const call_case& k) {
    cart::machine_ptr p = replica::boot_to_main();
    if (!p) return p;
    for (auto [a, v] : k.words) wr32(p.get(), a, v);
    enter_thumb(p.get(), k.pc, k.regs);
    return p;
}

TEST(Set12Calls, DispatcherInAnySlicesMatchesTheInterpreter) {
    for (const call_case& k : cases()) {
        SCOPED_TRACE(k.name);
        cart::machine_ptr ref = prepared(k);
        ASSERT_TRUE(ref);
        const uint64_t steps = run_call(ref.get(), cart::mode::interpreter, 96);
        ASSERT_EQ(ref->regs[reg_pc], replica::return_sentinel);
        ASSERT_FALSE(ref->stopped);
        // The guest ABI: sp and r4-r11 as the caller left them.
        EXPECT_EQ(ref->regs[reg_sp], 0x0203f000u);
        for (int r = 4; r < 12; ++r) EXPECT_EQ(ref->regs[r], r < static_cast<int>(k.regs.size()) ? k.regs[r] : 0u) << "r" << r;
        for (int32_t budget : {96, 13, 1}) {
            SCOPED_TRACE(budget);
            cart::machine_ptr m = prepared(k);
            EXPECT_EQ(run_call(m.get(), cart::mode::dispatch, budget), steps);
            EXPECT_EQ(m->compiled_steps + m->fallback_steps, m->instructions);
            // Once the module is translated, the set's own instructions run as generated code.
            if (recompiled_function_count > 0) {
                EXPECT_GT(m->compiled_steps, steps / 2);
            }
            m->budget = ref->budget;  // what is left of the last slice differs with its size
            EXPECT_EQ(cart::state_differences(m.get(), ref.get()), "");
        }
    }
}

// The leaf at 0x0800d490: 3 instructions, 128 passes of an 8-instruction loop
// (7 when its EQ skips the count), 2 more.
TEST(Set12Steps, LeafLoopOf128Passes) {
    for (uint32_t word : {0u, 5u}) {
        call_case k{"d490", 0x0800d490, {}, {{area(16), word}}};
        cart::machine_ptr m = prepared(k);
        ASSERT_TRUE(m);
        EXPECT_EQ(run_call(m.get(), cart::mode::dispatch, 96), word ? 3u + 128u * 8u + 2u : 3u + 128u * 7u + 2u);
        // Every pass counts 1 and a non-zero word 1 more; the count is doubled.
        EXPECT_EQ(m->regs[0], word ? (128u + 128u) * 2u : 128u * 2u);
    }
}

// 0x0800edf4: 66 to 70 instructions before its loop, 48 passes of 33 (counter
// not below r12), 37 (index out of range) or 13 + 4 + 5 + the block + 18 + 1
// (through the table; the block at table word 0, 0x0800ef6c, has 5), one
// less on the last pass, 5 in the epilogue.
TEST(Set12Steps, FortyEightPassesOfTheTableLoop) {
    struct {
        uint32_t r0, r1, per_pass;
    } rows[] = {{3, 100, 33}, {0, 300, 37}, {18, 300, 37}, {1, 300, 13 + 4 + 5 + 5 + 18 + 1}};
    for (auto row : rows) {
        SCOPED_TRACE(row.r0);
        call_case k{"edf4", 0x0800edf4, {row.r0, row.r1}, {}};
        cart::machine_ptr m = prepared(k);
        ASSERT_TRUE(m);
        const uint64_t steps = run_call(m.get(), cart::mode::dispatch, 96);
        EXPECT_GE(steps, 66u + 48u * row.per_pass - 1u + 5u);
        EXPECT_LE(steps, 70u + 48u * row.per_pass - 1u + 5u);
        EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
    }
}

// 0x0800bdc0's five tests before the join at 0x0800c066: when the first
// four pass, the fifth (the halfword at record + 112, signed) decides the
// value that the test at 0x0800c068 compares: the halfword at +46 when it
// is above 0, otherwise the one at +54 that the third test compared. Entered
// at 0x0800c034 (the third test's loads) and run to 0x0800c068.
TEST(Set12Branches, FifthTestPicksTheJoinsValue) {
    struct {
        uint16_t at112;
        uint32_t r0;
    } rows[] = {{1, 0x0046}, {0x7fff, 0x0046}, {0, 0x0300}, {0x8000, 0x0300}, {0xffff, 0x0300}};
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(row.at112);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = rd32(m, 0x0800be30);
            replica::set_ewram16(m, record + 54, 0x0300);  // the third test: +68 (word) below it
            replica::set_ewram32(m, record + 68, 5);
            replica::set_ewram32(m, record + 20, 0x1234);  // the fourth: +84 equal to +20
            replica::set_ewram32(m, record + 84, 0x1234);
            replica::set_ewram16(m, record + 46, 0x0046);
            replica::set_ewram16(m, record + 112, row.at112);
            enter_thumb(m, 0x0800c034, std::vector<uint32_t>(8, 0));
            m->regs[7] = record;
            ASSERT_GE(replica::run_to(m, 0x0800c068, how, 100), 0);
            EXPECT_EQ(m->regs[0], row.r0);
            EXPECT_EQ(m->regs[6], static_cast<uint32_t>(static_cast<int16_t>(row.at112)));
        }
    }
}

// 0x0800c850's second call, entered where the first call returns
// (0x0800c918): r5 below 6 and r6 not 1 lead to 0x0800c97c with r0 the word
// at 0x0800c960; there r4 becomes r0 + r4 and r5 that plus r5. The call is
// made when r0 equals r6 and that r5 equals the word at 0x0800c9b8; the
// steps 0x0800c918-0x0800c920 and 0x0800c97c-0x0800c98c are 14, and the
// call takes 4 more (two instructions, the BL's two halves) to 0x08002854.
TEST(Set12Branches, SecondCallWantsTheSumAtThePoolsWord) {
    for (const bool call : {true, false}) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(call);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t r0 = rd32(m, 0x0800c960), key = rd32(m, 0x0800c9b8);
            const uint32_t r5 = 2, r4 = key - r0 - r5 + (call ? 0u : 1u);
            enter_thumb(m, 0x0800c918, {0, 0, 0, 0, r4, r5, r0, rd32(m, 0x0800c938)});
            if (call) {
                EXPECT_EQ(replica::run_to(m, 0x0800c98e, how, 100), 14);
                EXPECT_EQ(replica::run_to(m, 0x08002854, how, 100), 4);
                EXPECT_EQ(m->regs[0], 2u);
                EXPECT_EQ(m->regs[5], key);
            } else {
                EXPECT_EQ(replica::run_to(m, 0x0800c996, how, 100), 14);
                EXPECT_EQ(m->regs[5], key + 1u);
            }
        }
    }
}

// 0x0800c3c4's second test in front of its two later calls. Entered at
// 0x0800c6a4 with r0 = 118 (set at 0x0800c69a), r4 and r5 the upper part
// (the words at 0x0800c74c and 0x0800c72c) and r7 the record (0x0800c720).
// r6 = (h * 0xa0) & 118 & 0x12c with h the halfword at upper + 12; 118 & 0x12c
// is 0x24 and h * 0xa0 = (h << 5) + (h << 7) has bit 2 clear and bit 5 equal
// to bit 0 of h, so r6 is 0x20 for an odd h and 0 for an even one, and r4 =
// r6 << 24 is 0x20000000 or 0. r1 becomes r1 + 230 + r4; with the halfword at
// record + 94 at 100 the LE at 0x0800c6c6 is taken (r1 = 3), the EQ at
// 0x0800c6d0 too (r1 is 3), r1 is stored at record + 64 and reloaded from
// upper + 66. Then the EQ at 0x0800c6dc goes on to 0x0800c6e0 for an even h
// (26 steps: 18 from 0x0800c6a4 to 0x0800c6c6, 0x0800c6cc to 0x0800c6d0, and
// 0x0800c6d4 to 0x0800c6dc) and falls to the branch to 0x0800c7fe for an odd
// h (27 steps).
TEST(Set12Branches, LaterCallsWantBitFiveOfTheProductClear) {
    for (const bool odd : {false, true}) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(odd);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = rd32(m, 0x0800c720), upper = rd32(m, 0x0800c72c);
            ASSERT_EQ(rd32(m, 0x0800c74c), upper);
            const uint32_t r4 = odd ? 0x20000000u : 0u;
            replica::set_ewram16(m, upper + 12, odd ? 3 : 2);
            replica::set_ewram16(m, upper + 66, 0x1234);
            replica::set_ewram16(m, record + 94, 100);
            replica::set_ewram32(m, record + 64, 0);
            enter_thumb(m, 0x0800c6a4, {118, 3u - 230u - r4, 0, 0, upper, upper, 0, record});
            EXPECT_EQ(replica::run_to(m, odd ? 0x0800c7fe : 0x0800c6e0, how, 100), odd ? 27 : 26);
            EXPECT_EQ(m->regs[4], r4);
            EXPECT_EQ(m->regs[1], 0x1234u);
            EXPECT_EQ(rd32(m, record + 64), 3u);
        }
    }
}

// 0x0800c3c4's bound on the word at record + 4 masked by 42 (r0): the pool
// word at 0x0800c73c, 0x20, in r5. Entered at the compare (0x0800c620) with
// r1 = 4 and r6 = 84 as 0x0800c618 and 0x0800c61a leave them, r2 a marker and
// r3 the upper part (0x0800c72c). A masked word above the bound (34, 40, 42)
// runs the two instructions behind the GE: r8 takes r2 and r1 becomes r0 + 84,
// so the word stored at upper + 80 is 118, 124 or 126 (5 steps to 0x0800c62a);
// 0 to 32 leave r1 at 4 (3 steps) and r8 as it was.
TEST(Set12Branches, WordAtFourAboveItsBoundIsStoredPlus84) {
    struct {
        uint32_t r0, stored, steps;
    } rows[] = {{34, 118, 5}, {42, 126, 5}, {40, 124, 5}, {32, 4, 3}, {8, 4, 3}, {0, 4, 3}};
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(row.r0);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t upper = rd32(m, 0x0800c72c);
            ASSERT_EQ(rd32(m, 0x0800c73c), 0x20u);
            replica::set_ewram32(m, upper + 80, 0xdeadbeefu);
            enter_thumb(m, 0x0800c620, {row.r0, 4, 0x5a5a, upper, 0, 0x20, 84, 0});
            m->regs[8] = 0x1111;
            EXPECT_EQ(replica::run_to(m, 0x0800c62a, how, 100), static_cast<int>(row.steps));
            EXPECT_EQ(rd32(m, upper + 80), row.stored);
            EXPECT_EQ(m->regs[8], row.steps == 5 ? 0x5a5au : 0x1111u);
        }
    }
}

// 0x0800c850's test of the halfword at +26 (r1) against the key (r4), both
// signed: below it, the two instructions behind the GE at 0x0800c8ba run (r6
// becomes r5 plus r3, r4 becomes 106); otherwise the GE jumps over both. Both
// ways go on with r9 taking r12. Entered at the compare, run to 0x0800c8c2.
TEST(Set12Branches, KeyTestSkipsTwoInstructions) {
    struct {
        uint32_t r1, r4;
        bool below;
    } rows[] = {{5, 7, true}, {0xffffffffu, 1, true}, {7, 7, false}, {1, 0xffffffffu, false}, {0x7fff, 0, false}};
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(row.r1);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter_thumb(m, 0x0800c8b8, {0, row.r1, 0, 0x300, row.r4, 0x45, 0x1111, rd32(m, 0x0800c938)});
            m->regs[12] = 0x2222;
            EXPECT_EQ(replica::run_to(m, 0x0800c8c2, how, 100), row.below ? 5 : 3);
            EXPECT_EQ(m->regs[6], row.below ? 0x345u : 0x1111u);
            EXPECT_EQ(m->regs[4], row.below ? 106u : row.r4);
            EXPECT_EQ(m->regs[9], 0x2222u);
        }
    }
}

// 0x0800c9c4's three late tests, run from the routine's entry with its pass
// in r0 and the record at 0x02018400 cleared but for the words each row sets.
//
// At 0x0800cae0 r1 is the word at +12 (when the sum at 0x0800cab8 is below
// 6; the BGE at 0x0800cabc skips the load) or the word at +72 times the
// distance past the word at +8, under the pool word 0xcb200020 (when it is
// 6 or more), times K = ((B + C + the word at +56 + 84) >> 9) << 6 (+56 is
// clear in every row). It is compared with the
// pool word at 0x0800cb4c, 0: when r1 is zero the BNE at 0x0800cae2 falls
// through and the LSL at 0x0800cae4 sets r3 to r0 << 16.
//
// B + C with the record clear: A starts at 4, B at 128 * pass and C at the
// two pool words 0xcb200000 + 0xcb200004 = 0x96400004. r1 runs from the pass
// (the word at +80 is below 3) through + (0xcb200000 asr 12 = 0xfffcb200,
// low 10 bits 0x200 at the top: 0x80000000) + 245 = 0x800000f5 + pass;
// r2 = that + 0xcb20000c = 0x4b200101 + pass, << 21 = (0x101 + pass) << 21;
// r1 + 240 = 0x800001e5 + pass goes to C. B takes (4 + 0xfffcb200) * 245 =
// 0xfcd65dd4, + 214 + A (4), + the pool word 0xcb200008 + r12 (0 for pass 0,
// 32 * pass + 4 from pass 1 on, where 32 * pass reaches 6 and takes A), +
// (0x101 + pass) << 21. So for pass 0, B = 0xe8165eb6, C = 0x164001e9,
// B + C = 0xfe56609f; from pass 1 on B + C is that plus 4 + 161 * pass +
// pass * 0x200000 (B that minus the pass): 0xfe766144 (pass 1), 0xfeb66286
// (3), 0xfef663c8 (5), 0xff36650a (7). Plus 84, asr 9, << 6, K = 0xffcacc00 (pass 0, 2^10 times
// an odd number), 0xffcecc00 (1), 0xffd6cc40 (3), 0xffdecc80 (5),
// 0xffe6cc80 (7).
//
// The sum at 0x0800cab8 is B + the local word + 125 + the class, the local
// word being the word at +20 plus 0xcb200010. B lies between 0xe8165eb6
// (pass 0) and 0xe8f6631a (pass 7); with +20 at 0 the local word plus 125 is
// 0xcb20008d, with +20 at 0x33e0006a to 0x33e0006c it is 0xff0000f7 to
// 0xff0000f9, so the sum is negative whatever the class (at most 16) and r1
// is +12 times K. With
// pass 0 and +20 = 0x4cc9a0c5 the local word is 0x17e9a0d5; A is by then
// 0x7c000280, the value 113 (the words at +24 and +76 clear, plus 113), the
// low end 0xcb20001c + 0x17e9a0d5 * (0x7c000280 + 0xcb200018) = 0xfeb92894,
// the high end 0xfeb928b1; the value is above it, so the class is 1 and the
// distance 113 - 0xfeb928b1 = 0x0146d7c0; the sum is 0xe8165eb6 + 0x17e9a0d5
// + 125 + 1 = 9: r1 is (+72 * (0x0146d7c0 + +8)) & 0xcb200020, times K.
//
// At 0x0800cae8 r3 is 106 when the word at +44 is at most 3 (signed; the
// BLE at 0x0800cad8 skips the load) and otherwise the pool word at
// 0x0800cb48, 0xcb200028, unless the LSL ran: then it is r0 << 16, r0 being
// the pool word 0xcb200424 when +44 is at most 3 (r3 = 0x04240000) and
// otherwise that word times r4 = r10 (the MUL at 0x0800cada), r10 being
// (0xcb200010 << 3 = 0x59000080) times r1 before the scaling by K; so r0 =
// 0x14021200 times that r1 and r3 = (0x1200 times it) << 16, which is 0 in
// every row here (that r1 is 0, or 2^22). The pool
// word it is compared with, at 0x0800cb50, is 0xcb200028, so the block from
// 0x0800caec runs exactly when +44 is above 3 and r1 is not zero.
//
// In the block, r5 = the pool word 0xcb200034 plus 202 = 0xcb2000fe, its
// bits 3-19 signed, times 8: 0xcb2000fe << 12 = 0x000fe000, asr 15 = 0x1f,
// << 3 = 248. r4 = (0x02018400 << 14) & (0xcb200424 << 14) plus r6:
// 0x61000000 & 0x01090000 = 0x01000000; r6 is the local word plus 125, so
// r4 = +20 + 0x01000000 + 0xcb200010 + 125 = +20 + 0xcc20008d. It equals
// 248 when +20 = 0x1000000f8 - 0xcc20008d = 0x33e0006b; then the BNE at
// 0x0800cb04 falls through to the last three instructions before the
// epilogue.
//
// Steps: 0x0800cae0 to 0x0800cae8 is CMP, BNE and the load (3), 4 with the
// LSL; 0x0800cae8 to the epilogue at 0x0800cb0c is CMP and BNE (2) when the
// block is skipped; otherwise 13 to reach 0x0800cb02 (CMP, BNE and the 11
// instructions 0x0800caec-0x0800cb00), then CMP and BNE (2), plus 3 when it
// falls through. The epilogue is 8 instructions back to the caller.
TEST(Set12Branches, LateTestsOf0800c9c4FollowPlus44AndPlus20) {
    constexpr uint32_t record = 0x02018400;
    struct {
        uint32_t pass, at44, at20, at12, at72, at8;
        uint32_t r1;  // at 0x0800cae0
        bool lsl, block, tail;
    } rows[] = {
        {3, 0, 0, 1, 0, 0, 0xffd6cc40u, false, false, false},
        {3, 0xffffffffu, 0x33e0006bu, 1, 0, 0, 0xffd6cc40u, false, false, false},  // -1: at most 3
        {5, 3, 0x33e0006bu, 1, 0, 0, 0xffdecc80u, false, false, false},
        {0, 4, 0, 1, 0, 0, 0xffcacc00u, false, true, false},
        {7, 4, 0x33e0006bu, 1, 0, 0, 0xffe6cc80u, false, true, true},
        {7, 0x7fffffffu, 0x33e0006bu, 1, 0, 0, 0xffe6cc80u, false, true, true},
        {1, 4, 0x33e0006cu, 1, 0, 0, 0xffcecc00u, false, true, false},  // r4 = 249
        {1, 4, 0x33e0006au, 1, 0, 0, 0xffcecc00u, false, true, false},  // r4 = 247
        // +12 = 0: r1 is zero and the LSL runs; the block is skipped whatever
        // +44 holds.
        {0, 0, 0, 0, 0, 0, 0, true, false, false},
        {0, 4, 0, 0, 0, 0, 0, true, false, false},
        {0, 4, 0x33e0006bu, 0, 0, 0, 0, true, false, false},
        // 2^22 times K (2^10 times an odd number) is zero; 2^21 times it is
        // 2^31.
        {0, 4, 0x33e0006bu, 0x00400000u, 0, 0, 0, true, false, false},
        {0, 4, 0x33e0006bu, 0x00200000u, 0, 0, 0x80000000u, false, true, true},
        // The sum at 0x0800cab8 is 9: +12 is not read. +72 = 0 makes r1 zero;
        // +72 = 1 with +8 = 0x20 - 0x0146d7c0 leaves 0x20, times K.
        {0, 4, 0x4cc9a0c5u, 1, 0, 0, 0, true, false, false},
        {0, 0, 0x4cc9a0c5u, 1, 0, 0, 0, true, false, false},
        {0, 4, 0x4cc9a0c5u, 0, 1, 0xfeb92860u, 0xf9598000u, false, true, false},
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.pass << " " << row.at44 << " " << row.at20 << " "
                                            << row.at12 << " " << row.at72 << " " << row.at8);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            for (uint32_t off = 0; off < 128; off += 4) replica::set_ewram32(m, record + off, 0);
            replica::set_ewram32(m, record + 44, row.at44);
            replica::set_ewram32(m, record + 20, row.at20);
            replica::set_ewram32(m, record + 12, row.at12);
            replica::set_ewram32(m, record + 72, row.at72);
            replica::set_ewram32(m, record + 8, row.at8);
            enter_thumb(m, 0x0800c9c4, {row.pass});
            ASSERT_GT(replica::run_to(m, 0x0800cae0, how, 400), 0);
            EXPECT_EQ(m->regs[1], row.r1);
            EXPECT_EQ(m->regs[4], 0u);
            EXPECT_EQ(replica::run_to(m, 0x0800cae8, how, 100), row.lsl ? 4 : 3);
            const uint32_t r3 = row.lsl ? (static_cast<int32_t>(row.at44) > 3 ? 0u : 0x04240000u)
                                        : (static_cast<int32_t>(row.at44) > 3 ? 0xcb200028u : 106u);
            EXPECT_EQ(m->regs[3], r3);
            EXPECT_EQ(m->regs[4], 0xcb200028u);
            if (row.block) {
                EXPECT_EQ(replica::run_to(m, 0x0800cb02, how, 100), 13);
                EXPECT_EQ(m->regs[5], 248u);
                EXPECT_EQ(m->regs[4], row.at20 + 0xcc20008du);
                EXPECT_EQ(replica::run_to(m, 0x0800cb0c, how, 100), row.tail ? 5 : 2);
            } else {
                EXPECT_EQ(replica::run_to(m, 0x0800cb0c, how, 100), 2);
            }
            EXPECT_EQ(replica::run_to(m, replica::return_sentinel, how, 100), 8);
        }
    }
}

// No conditional branch of 0x0800c850 goes to the instruction right after it
// (offset field -1), and only the LT at 0x0800c87e goes to the instruction
// after next (offset field 0). The pool hole 0x0800c938-0x0800c963 holds no
// instruction.
TEST(Set12Branches, OnlyTheLtOf0800c850SkipsOneInstruction) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    std::vector<uint32_t> skip_one, to_next;
    for (uint32_t a = 0x0800c850; a <= 0x0800c9ae; a += 2) {
        if (a >= 0x0800c938 && a < 0x0800c964) continue;
        const uint32_t h = rd16(m, a);
        if ((h & 0xf000) != 0xd000 || ((h >> 8) & 0xf) >= 0xe) continue;  // Bcc only
        if ((h & 0xff) == 0x00) skip_one.push_back(a);
        if ((h & 0xff) == 0xff) to_next.push_back(a);
    }
    EXPECT_EQ(skip_one, std::vector<uint32_t>{0x0800c87e});
    EXPECT_TRUE(to_next.empty());
}

// The run-on chain: 0x0800d51c runs its 42 instructions (and its callee) and
// goes on at 0x0800d570 without a branch; 0x0800d570 runs 12 instructions of
// its own up to the interworking stub, which leaves Thumb state at
// 0x08018e88; the ARM routine returns to 0x0800d588; from there 84
// instructions of its own run on into 0x0800d630.
TEST(Set12Chain, RunsOnThroughTheInterworkingStub) {
    cart::machine_ptr p = prepared({"d51c", 0x0800d51c, {2}, {{chain_mode, 0}}});
    ASSERT_TRUE(p);
    machine* m = p.get();
    walk a = walk_to(m, 0x0800d570, 0x0800d51c, 0x0800d570, 100000);
    ASSERT_TRUE(a.reached);
    EXPECT_EQ(a.own, 42u);
    EXPECT_NE(m->cpsr & thumb_bit, 0u);
    // The frame: five words pushed, three more, 16 bytes of locals.
    EXPECT_EQ(m->regs[reg_sp], 0x0203f000u - 4u * 8u - 16u);
    walk b = walk_to(m, 0x08018e88, 0x0800d570, 0x0800d630, 100000);
    ASSERT_TRUE(b.reached);
    EXPECT_EQ(b.own, 12u);
    EXPECT_EQ(m->cpsr & thumb_bit, 0u);
    EXPECT_EQ(m->regs[reg_lr], 0x0800d589u);
    walk c = walk_to(m, 0x0800d588, 0, 0xffffffffu, 10000000);
    ASSERT_TRUE(c.reached);
    EXPECT_NE(m->cpsr & thumb_bit, 0u);
    walk d = walk_to(m, 0x0800d630, 0x0800d570, 0x0800d630, 100000);
    ASSERT_TRUE(d.reached);
    EXPECT_EQ(d.own, 84u);
    // The routine leaves only when its selection reads 3, and never runs the
    // literal data behind the self-call at 0x0800e3e4.
    std::set<uint32_t> seen;
    for (uint64_t i = 0; i < 20000000 && m->regs[reg_pc] != replica::return_sentinel && !m->stopped; ++i) {
        seen.insert(m->regs[reg_pc]);
        replica::step(m, cart::mode::dispatch);
    }
    ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
    EXPECT_EQ(rd32(m, area(21) + 0x80), 3u);
    EXPECT_EQ(seen.count(0x0800e3e8), 0u);
    EXPECT_EQ(seen.count(0x0800e47c), 1u);  // the return, bx r1
    EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
}

// 0x0800d51c takes one argument, r0; whatever r1 and r2 hold does not matter.
// At 0x0800d570 (its 42 instructions and the wait at 0x08015e20 run), by its
// code: the counter at +0 of the state words; +16 of them the address of the
// record (the pool word 0x0800d6d0, the scratch of routine 19), whose +0 keeps
// the counter and +4 the state words' address; +8, +12, +20, +24 and +28 of
// the record the pool words 0x0800d6d4, 0x0800d6d8, 0x0800d6e4, 0x0800d6e8 and
// 0x0800d6ec, +16 the 1 of the MOV, halfword +32 the 0 of the last MOV; the
// locals at sp + 4 to sp + 12: the 4 of the MOV before the call (over
// 0x0800d6dc), 0x0800d6dc again and 0x0800d6e0. The mode word is untouched.
// r3 is the counter read back from the record, r2 and r0 the last two pool
// words, r1 0, r4 the counter, r6 the record.
TEST(Set12Chain, StartRecordsTheCounterAndLinksTheRecords) {
    const uint32_t record = area(19);
    for (uint32_t junk : {0u, 0xdeadbeefu}) {
        SCOPED_TRACE(junk);
        cart::machine_ptr p = prepared({"d51c", 0x0800d51c, {6, junk, ~junk}, {{chain_mode, 0x00010005u}, {record, 77}}});
        ASSERT_TRUE(p);
        machine* m = p.get();
        walk a = walk_to(m, 0x0800d570, 0x0800d51c, 0x0800d570, 100000);
        ASSERT_TRUE(a.reached);
        EXPECT_EQ(rd32(m, chain_state), 6u);
        EXPECT_EQ(rd32(m, chain_mode), 0x00010005u);
        EXPECT_EQ(rd32(m, chain_state + 16), record);
        EXPECT_EQ(rd32(m, record), 6u);
        EXPECT_EQ(rd32(m, record + 4), chain_state);
        EXPECT_EQ(rd32(m, record + 8), 0x5a0006d4u);
        EXPECT_EQ(rd32(m, record + 12), 0x5a0006d8u);
        EXPECT_EQ(rd32(m, record + 16), 1u);
        EXPECT_EQ(rd32(m, record + 20), 0x5a0006e4u);
        EXPECT_EQ(rd32(m, record + 24), 0x7fu);
        EXPECT_EQ(rd32(m, record + 28), 0x5a0006ecu);
        EXPECT_EQ(rd16(m, record + 32) & 0xffffu, 0u);
        const uint32_t sp = m->regs[reg_sp];
        EXPECT_EQ(rd32(m, sp + 4), 4u);
        EXPECT_EQ(rd32(m, sp + 8), 0x5a0006dcu);
        EXPECT_EQ(rd32(m, sp + 12), 0x5a0006e0u);
        EXPECT_EQ(m->regs[3], 6u);
        EXPECT_EQ(m->regs[2], 0x5a0006f0u);
        EXPECT_EQ(m->regs[0], 0x5a0006f4u);
        EXPECT_EQ(m->regs[1], 0u);
        EXPECT_EQ(m->regs[4], 6u);
        EXPECT_EQ(m->regs[6], record);
    }
}

// The main loop's three-way choice on the arm halfword: 0, 1 and 2 run the
// arm at 0x0800def0, 0x0800df40 and 0x0800e028, any other value none of them.
// The routine passes the table halfword at +12, plus 30, to 0x0800e498.
TEST(Set12Chain, ArmHalfwordPicksTheArm) {
    const uint32_t heads[] = {0x0800def0, 0x0800df40, 0x0800e028};
    struct {
        uint32_t arm, index;
    } rows[] = {{0, 6}, {1, 50}, {2, 20}, {3, 99}};
    for (auto row : rows) {
        SCOPED_TRACE(row.arm);
        cart::machine_ptr p = prepared({"d51c", 0x0800d51c, {0}, {{chain_mode, row.arm << 16}, {area(21) + 0x8c, row.index}}});
        ASSERT_TRUE(p);
        machine* m = p.get();
        std::set<uint32_t> seen;
        std::vector<uint32_t> passed;  // r0 at every entry of 0x0800e498
        for (uint64_t i = 0; i < 20000000 && m->regs[reg_pc] != replica::return_sentinel && !m->stopped; ++i) {
            if (m->regs[reg_pc] == 0x0800e498 && (m->cpsr & thumb_bit)) passed.push_back(m->regs[0]);
            seen.insert(m->regs[reg_pc]);
            replica::step(m, cart::mode::dispatch);
        }
        ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
        for (uint32_t a = 0; a < 3; ++a) EXPECT_EQ(seen.count(heads[a]), a == row.arm ? 1u : 0u) << std::hex << heads[a];
        for (uint32_t r0 : passed) EXPECT_EQ(r0, row.index + 30);
        if (row.arm == 2) {
            EXPECT_FALSE(passed.empty());
        }
    }
}

// BL pairs inside 0x0800d630 whose targets lie in the same guest routine: the
// local long branch at 0x0800e3dc goes on at 0x0800d960, the self-call at
// 0x0800e3e4 at 0x0800d630; lr is the pair's return address + 1 and the next
// instruction runs there.
TEST(Set12Chain, BranchingBlPairs) {
    struct {
        uint32_t at, target, lr;
    } rows[] = {{0x0800e3dc, 0x0800d960, 0x0800e3e1}, {0x0800e3e4, 0x0800d630, 0x0800e3e9},
                {0x0800e3b6, 0x0800d630, 0x0800e3bb}};
    for (auto row : rows) {
        SCOPED_TRACE(row.at);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        enter_thumb(m, row.at, {});
        m->regs[reg_sp] -= 0x30;  // a frame as 0x0800d51c leaves it
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], row.at + 2);
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], row.target);
        EXPECT_EQ(m->regs[reg_lr], row.lr);
        EXPECT_NE(m->cpsr & thumb_bit, 0u);
        const uint64_t before = m->instructions;
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->instructions, before + 1);
    }
}

// Steps one instruction at a time from the present PC until it is `stop`;
// returns how often `count` was reached on the way.
int step_until(machine* m, uint32_t stop, uint32_t count, int limit) {
    int seen = 0;
    for (int i = 0; i < limit && m->regs[reg_pc] != stop; ++i) {
        if (m->regs[reg_pc] == count) ++seen;
        replica::step(m, cart::mode::dispatch);
    }
    return seen;
}

constexpr uint32_t working_words = 0x02019500;  // r7 of 0x0800d630

// The tests in front of the inner loop of 0x0800d630's long third step: the
// walk runs for a D (r4) of 2 and a C (r5) of 78. A failed D test leaves F
// (r6) 160 and r0 9, a failed C test F 38 and r0 12; at 0x0800dd86 C becomes
// r0 plus r4. The walk: r0 = A - 19 = 21 is neither 2 nor 3, so the walker is
// the pool's start 0xe1 plus 252 = 477; each of the 72 passes adds the walker
// to the sum and makes the sum the walker, 2 once it is 3 or less (signed).
// The sum doubles from 477 to 477 << 23 = 0xee800000 at pass 24, which is
// negative, so the walker is 2 from then on and passes 25 to 72 add 96:
// 0xee800060. The counter ends at -1 and F is 172.
TEST(Set12Chain, TestsInFrontOfTheWalk) {
    struct {
        uint32_t d, c;
        bool walks;
        uint32_t f, r0, c_after;
    } rows[] = {{3, 78, false, 160, 9, 9 + 3},
                {2, 151, false, 38, 12, 12 + 2},
                {2, 78, true, 172, 0xee800060u, 0xee800060u - 1u}};
    for (auto row : rows) {
        SCOPED_TRACE(row.d * 1000 + row.c);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(rd32(m, 0x0800de9c), 0xe1u);
        enter_thumb(m, 0x0800dd48, {});
        m->regs[4] = row.d;
        m->regs[5] = row.c;
        m->regs[7] = working_words;
        m->regs[9] = 40;
        const int passes = step_until(m, 0x0800dd86, 0x0800dd74, 2000);
        ASSERT_EQ(m->regs[reg_pc], 0x0800dd86u);
        EXPECT_EQ(passes, row.walks ? 72 : 0);
        EXPECT_EQ(m->regs[6], row.f);
        EXPECT_EQ(m->regs[0], row.r0);
        if (row.walks) {
            EXPECT_EQ(m->regs[4], 0xffffffffu);
            EXPECT_EQ(m->regs[10], 0xee800060u);
        }
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[5], row.c_after);
    }
}

// Small decisions of 0x0800d630, each entered where its inputs are set:
// - F moves its low four bits to the top: the pool's bound 240 runs out (0),
//   255 leaves 0xf0000000; a run-out F takes the pool's word at 0x0800dd10,
//   any other 64;
// - step 2 takes the pool's word at 0x0800dd04 for a C of 17, else keeps the
//   one at 0x0800dd00;
// - arm 2 notes a D of 4 at +44 when C is above 2;
// - arm 2's sum: r0 plus D plus a step (the pool's word at 0x0800e0a4, 7, for
//   a D of 2, else 56), noted at +72 unless it is 0;
// - after the first search block, an index up to 2 goes on at 0x0800da0e,
//   the index 3 at 0x0800da0c.
TEST(Set12Chain, SmallDecisions) {
    cart::machine_ptr p = replica::boot_to_main();
    ASSERT_TRUE(p);
    machine* m = p.get();
    for (uint32_t f : {240u, 255u}) {
        enter_thumb(m, 0x0800dc96, {17});
        m->regs[5] = 5;
        m->regs[6] = f;
        replica::step(m, cart::mode::dispatch);
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[5], 22u);
        EXPECT_EQ(m->regs[6], f == 240 ? 0u : 0xf0000000u);
        const uint32_t shifted = m->regs[6];
        enter_thumb(m, 0x0800dca6, {});
        m->regs[6] = shifted;
        step_until(m, 0x0800dcae, 0, 10);
        EXPECT_EQ(m->regs[6], f == 240 ? rd32(m, 0x0800dd10) : 64u) << f;
    }
    for (uint32_t c : {17u, 90u}) {
        enter_thumb(m, 0x0800dce6, {});
        m->regs[5] = c;
        step_until(m, 0x0800dcee, 0, 10);
        EXPECT_EQ(m->regs[reg_pc], 0x0800dceeu);
        EXPECT_EQ(m->regs[1], rd32(m, c == 17 ? 0x0800dd04 : 0x0800dd00)) << c;
    }
    struct {
        uint32_t d, c, noted;
    } notes[] = {{4, 3, 4}, {3, 3, 0x1234}, {4, 2, 0x1234}};
    for (auto row : notes) {
        wr16(m, working_words + 44, 0x1234);
        enter_thumb(m, 0x0800e048, {});
        m->regs[4] = row.d;
        m->regs[5] = row.c;
        m->regs[7] = working_words;
        step_until(m, 0x0800e052, 0, 10);
        EXPECT_EQ(m->regs[reg_pc], 0x0800e052u);
        EXPECT_EQ(rd16(m, working_words + 44), row.noted) << row.d << " " << row.c;
    }
    ASSERT_EQ(rd32(m, 0x0800e0a4), 7u);
    struct {
        uint32_t d, r0, noted;
    } sums[] = {{2, 10, 19}, {3, 10, 69}, {2, 0xfffffff7u, 0x5555}};
    for (auto row : sums) {
        wr32(m, working_words + 72, 0x5555);
        enter_thumb(m, 0x0800e070, {row.r0});
        m->regs[4] = row.d;
        m->regs[7] = working_words;
        step_until(m, 0x0800e080, 0, 10);
        EXPECT_EQ(m->regs[reg_pc], 0x0800e080u);
        EXPECT_EQ(rd32(m, working_words + 72), row.noted) << row.d << " " << row.r0;
    }
    for (uint32_t index : {0u, 1u, 2u, 3u}) {
        enter_thumb(m, 0x0800d9c0, {index});
        for (int i = 0; i < 3; ++i) replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], index <= 2 ? 0x0800da0eu : 0x0800da0cu) << index;
    }
}

// After its call of 0x0800e498, arm 2 shifts C (r5) left by 5 when the word
// at +76 is 1, else by 27, and notes the result at +68 whenever that word is
// not zero. With C = 3: 1 notes 96; 5 notes 3 << 27 = 0x18000000; 0 leaves
// +68 as it was.
TEST(Set12Chain, ArmTwoNotesTheShiftedC) {
    cart::machine_ptr p = replica::boot_to_main();
    ASSERT_TRUE(p);
    machine* m = p.get();
    struct {
        uint32_t w76, noted;
    } rows[] = {{1, 96}, {5, 0x18000000u}, {0, 0x5555}};
    for (auto row : rows) {
        SCOPED_TRACE(row.w76);
        wr32(m, working_words + 68, 0x5555);
        wr32(m, working_words + 76, row.w76);
        enter_thumb(m, 0x0800e05e, {});
        m->regs[5] = 3;
        m->regs[7] = working_words;
        step_until(m, 0x0800e070, 0, 10);
        ASSERT_EQ(m->regs[reg_pc], 0x0800e070u);
        EXPECT_EQ(rd32(m, working_words + 68), row.noted);
    }
}

// The exit sequence of 0x0800d630 asks 0x08016210 for its fills through the
// request words (+4 destination, +8 0x85000000 | words). Its pool: the fill
// area 0x02019c00, the first block 8 bytes into it, fill values 0 and
// 0x11111110, the second block 0x68 - 16 = 88 bytes behind the first. With
// the word at +16 all ones the mark is 88 plus both values, 0x11111168.
// - +100 = 5 (not 6, not below 4): the block stays at 0x02019c08; the mark
//   is replaced by the word at +24. Pass 1 asks for 88 bytes there (22
//   words), then 16 bytes (4 words) at 0x02019c08 + 88 = 0x02019c60 and
//   notes 16 at +112; pass 2 asks for those 16 bytes at 0x02019c08, and its
//   second fill has 16 x 0 bytes, so no request.
// - +100 = 0 with +96 = 1: the mark stays (its low half 0x1168); the block
//   moves down 4 bytes on each pass, 0x02019c04 on pass 1 (second block
//   0x02019c5c), 0x02019c00 on pass 2.
// - +100 = 6 with +96 = 1: moves down, and the mark is the word at +24.
TEST(Set12Chain, ExitSequenceFills) {
    constexpr uint32_t requests = 0x02022800;
    struct {
        uint32_t w100, w96;
        uint32_t second_block, last_block;
        uint32_t mark;
    } rows[] = {{5, 0, 0x02019c60, 0x02019c08, 0x4321},
                {0, 1, 0x02019c5c, 0x02019c00, 0x1168},
                {6, 1, 0x02019c5c, 0x02019c00, 0x4321}};
    for (auto row : rows) {
        SCOPED_TRACE(row.w100 * 10 + row.w96);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        wr32(m, working_words + 16, 0xffffffffu);
        wr32(m, working_words + 24, 0x4321);
        wr32(m, working_words + 96, row.w96);
        wr32(m, working_words + 100, row.w100);
        wr32(m, working_words + 112, 0);
        enter_thumb(m, 0x0800e40c, {});
        m->regs[7] = working_words;
        step_until(m, 0x0800e466, 0, 2000);
        ASSERT_EQ(m->regs[reg_pc], 0x0800e466u);
        EXPECT_EQ(rd32(m, requests + 4), row.second_block);
        EXPECT_EQ(rd32(m, requests + 8), 0x85000004u);
        EXPECT_EQ(rd32(m, working_words + 112), 16u);
        replica::step(m, cart::mode::dispatch);
        step_until(m, 0x0800e46c, 0, 2000);
        ASSERT_EQ(m->regs[reg_pc], 0x0800e46cu);
        EXPECT_EQ(rd32(m, requests + 4), row.last_block);
        EXPECT_EQ(rd32(m, requests + 8), 0x85000004u);
        EXPECT_EQ(rd16(m, working_words + 4), row.mark);
        replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[0], 3u);
    }
}

// The entry part of 0x0800d630 runs its third expansion (0x0801251c at
// 0x0800d6a0) only for a start whose seed, the state word at +8, is zero; the
// NE branch at 0x0800d698 skips it for any other seed, 0x80 (whose low seven
// bits are zero) too. The expander reads its stream at 0x0201c400 plus the low
// six bits of r0 and writes 0x100 bytes above it. The first expansion's stream
// (offset: the byte at +26, here 0) and the second's (offset 44) start with
// the control byte 0x0f, which switches all four blocks off: they write
// nothing. The third takes offset 48 and two passes from its pool: the stream
// 0x0e (a literal run of 0x0e & 7 = 6), tag 5, bytes 1-6, read from its start
// on both passes, gives 1-6 twice at 0x0201c530; the byte after stays 0xee.
TEST(Set12Chain, ThirdExpansionForAZeroSeed) {
    constexpr uint32_t source = 0x0201c400;
    constexpr uint32_t output = source + 0x100;
    const uint8_t third[8] = {0x0e, 5, 1, 2, 3, 4, 5, 6};
    for (uint32_t seed : {0u, 1u, 0x80u}) {
        SCOPED_TRACE(seed);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        wr32(m, chain_state + 8, seed);
        wr8(m, working_words + 26, 0);
        wr8(m, source, 0x0f);
        wr8(m, source + 44, 0x0f);
        for (uint32_t i = 0; i < 8; ++i) wr8(m, source + 48 + i, third[i]);
        for (uint32_t i = 0; i < 16; ++i) wr8(m, output + 48 + i, 0xee);
        enter_thumb(m, 0x0800d630, {});
        const int third_calls = step_until(m, 0x0800d6a4, 0x0800d6a0, 5000);
        ASSERT_EQ(m->regs[reg_pc], 0x0800d6a4u);
        EXPECT_EQ(rd32(m, chain_state + 8), seed - 1);
        EXPECT_EQ(third_calls, seed == 0 ? 1 : 0);
        for (uint32_t i = 0; i < 12; ++i)
            EXPECT_EQ(rd8(m, output + 48 + i), seed == 0 ? third[2 + i % 6] : 0xeeu) << i;
        EXPECT_EQ(rd8(m, output + 60), 0xeeu);
    }
}

// The two call sequences of the join section that end in 0x08012600 hand it
// r6, the guest jump table's index, as the object kind in r0.
TEST(Set12Chain, JoinHandsTheKindTo12600) {
    for (uint32_t at : {0x0800dbc2u, 0x0800dc02u}) {
        SCOPED_TRACE(at);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        enter_thumb(m, at, {0x77});
        m->regs[6] = 35;
        for (int i = 0; i < 3; ++i) replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], 0x08012600u);
        EXPECT_EQ(m->regs[0], 35u);
        EXPECT_EQ(m->regs[reg_lr], at + 7);
    }
}

// The guest jump table's index register is the seed's low seven bits plus 3
// (the pool word 0x0800d6e8 is the mask): r6 runs from 3 to 130, and the table
// (r6 - 7, 123 words from 0x0800d774) admits 7 to 129. A seed of 0x1234 gives
// 0x34 + 3 = 55, index 48, the word at 0x0800d834 (0x0800da91): the block at
// 0x0800da90. Low bits 4 give index 0 (0x0800d96d), 126 index 122 (the word at
// 0x0800d95c, 0x0800dab1); low bits 3 (r6 6) and 127 (r6 130) miss the table
// and go on at 0x0800daea.
TEST(Set12Chain, SeedsLowSevenBitsIndexTheTable) {
    struct {
        uint32_t seed, r6, pc;
    } rows[] = {{0x1234, 55, 0x0800da90},   {0x2104, 7, 0x0800d96c},         {0x7e, 129, 0x0800dab0},
                {0xffffff83u, 6, 0x0800daea}, {0x57ff, 130, 0x0800daea}};
    cart::machine_ptr p = replica::boot_to_main();
    ASSERT_TRUE(p);
    machine* m = p.get();
    for (auto row : rows) {
        SCOPED_TRACE(row.seed);
        enter_thumb(m, 0x0800d6a4, {});
        m->regs[6] = row.seed;
        step_until(m, row.pc, 0, 20);
        EXPECT_EQ(m->regs[reg_pc], row.pc);
        EXPECT_EQ(m->regs[6], row.r6);
    }
}

// A slice that ends between the halves of a BL leaves lr at the first half's
// value and the PC at the second half; the next slice completes the call. At
// 0x0800cfc2 the callee is the interworking stub into ARM code.
TEST(Set12Calls, BudgetEndsBetweenBlHalves) {
    cart::machine_ptr p = replica::boot_to_main();
    ASSERT_TRUE(p);
    machine* m = p.get();
    enter_thumb(m, 0x0800cfc2, {});
    m->regs[reg_sp] -= 0x40;
    slice(m, cart::mode::dispatch, 1);
    EXPECT_EQ(m->regs[reg_pc], 0x0800cfc4u);
    EXPECT_EQ(m->regs[reg_lr], 0x08017fc6u);
    slice(m, cart::mode::dispatch, 1);
    EXPECT_EQ(m->regs[reg_pc], 0x08018e7cu);
    EXPECT_EQ(m->regs[reg_lr], 0x0800cfc7u);
    slice(m, cart::mode::dispatch, 1);
    EXPECT_EQ(m->regs[reg_pc], 0x08018e80u);
    EXPECT_EQ(m->cpsr & thumb_bit, 0u);
}

// The three guest jump tables: the index against its bound, the table word
// read at run time, bit 0 dropped and Thumb state kept; out of range, the
// fixed road.
TEST(Set12JumpTables, BoundsAndTargets) {
    struct {
        const char* name;
        uint32_t pc;       // first instruction of the bound check
        int reg;           // register holding the value
        uint32_t value;
        uint32_t bias;     // value - bias is the index
        uint32_t entries;
        uint32_t table;    // literal word holding the table address
        uint32_t out;      // where an index out of range goes
        int steps_in;      // instructions up to and including the MOV into r15
    } rows[] = {
        {"d630 low", 0x0800d6b8, 6, 6, 7, 123, 0x0800d770, 0x0800daea, 8},
        {"d630 first", 0x0800d6b8, 6, 7, 7, 123, 0x0800d770, 0x0800daea, 8},
        {"d630 last", 0x0800d6b8, 6, 129, 7, 123, 0x0800d770, 0x0800daea, 8},
        {"d630 high", 0x0800d6b8, 6, 130, 7, 123, 0x0800d770, 0x0800daea, 8},
        {"e498 low", 0x0800e4fa, 6, 35, 36, 94, 0x0800e510, 0x0800ec48, 9},
        {"e498 first", 0x0800e4fa, 6, 36, 36, 94, 0x0800e510, 0x0800ec48, 9},
        {"e498 last", 0x0800e4fa, 6, 129, 36, 94, 0x0800e510, 0x0800ec48, 9},
        {"e498 high", 0x0800e4fa, 6, 130, 36, 94, 0x0800e510, 0x0800ec48, 9},
        {"edf4 zero", 0x0800eeb8, 8, 0, 1, 17, 0x0800ef24, 0x0800efd6, 9},
        {"edf4 first", 0x0800eeb8, 8, 1, 1, 17, 0x0800ef24, 0x0800efd6, 9},
        {"edf4 last", 0x0800eeb8, 8, 17, 1, 17, 0x0800ef24, 0x0800efd6, 9},
        {"edf4 high", 0x0800eeb8, 8, 18, 1, 17, 0x0800ef24, 0x0800efd6, 9},
    };
    for (auto row : rows) {
        SCOPED_TRACE(row.name);
        cart::machine_ptr p = replica::boot_to_main();
        ASSERT_TRUE(p);
        machine* m = p.get();
        enter_thumb(m, row.pc, {});
        m->regs[row.reg] = row.value;
        const uint32_t index = row.value - row.bias;
        const bool in = index < row.entries;
        uint32_t want = row.out;
        if (in) want = rd32(m, rd32(m, row.table) + 4 * index) & ~1u;
        const int steps = in ? row.steps_in : 4 + (row.pc == 0x0800d6b8 ? 0 : 1);
        for (int i = 0; i < steps; ++i) replica::step(m, cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], want);
        EXPECT_NE(m->cpsr & thumb_bit, 0u);
    }
}

// 0x0800e498's table words 0 to 8 name its nine handlers in address order;
// the handler with index j notes the kind it ran for in tally word j, and
// on a live record every one of them gets past its second test (the last
// three because the state is 2) and ends in the store step, which notes the
// kind once more. The tallies start 128 bytes into the routine's area.
TEST(Set12Handlers, EachTableTargetRunsItsHandlerToTheStoreStep) {
    const uint32_t targets[9] = {0x0800e68c, 0x0800e748, 0x0800e804, 0x0800e8c0, 0x0800e960,
                                 0x0800ea00, 0x0800eaa0, 0x0800eb24, 0x0800eba4};
    const uint32_t tallies = area(22) + 0x80;
    for (uint32_t j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        const uint32_t kind = 36 + j;
        call_case k{"e498", 0x0800e498, {kind}, live_e498_record(2)};
        for (uint32_t t = 0; t < 9; ++t) k.words.push_back({tallies + 4 * t, 0});
        k.words.push_back({tallies + 96, 0});
        cart::machine_ptr p = prepared(k);
        ASSERT_TRUE(p);
        machine* m = p.get();
        std::set<uint32_t> seen;
        for (uint64_t i = 0; i < 20000000 && m->regs[reg_pc] != replica::return_sentinel && !m->stopped; ++i) {
            seen.insert(m->regs[reg_pc]);
            replica::step(m, cart::mode::dispatch);
        }
        ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
        for (uint32_t t = 0; t < 9; ++t) EXPECT_EQ(seen.count(targets[t]), t == j ? 1u : 0u) << std::hex << targets[t];
        for (uint32_t t = 0; t < 9; ++t) EXPECT_EQ(rd32(m, tallies + 4 * t), t == j ? kind : 0u) << t;
        EXPECT_EQ(seen.count(0x0800ec40), 1u);
        EXPECT_EQ(rd32(m, tallies + 96), kind);
        EXPECT_EQ(seen.count(0x0800ec02), j >= 6 ? 1u : 0u);  // the chain
        EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
    }
}

// A 600-frame run of the driver enters every function of the set.
TEST(Set12Coverage, SixHundredFramesEnterEveryFunction) {
    static const uint32_t first[] = {
        0x0800bbd4, 0x0800bdc0, 0x0800c3c4, 0x0800c850, 0x0800c9c4, 0x0800cb5c, 0x0800ceec,
        0x0800d188, 0x0800d1a0, 0x0800d1b8, 0x0800d214, 0x0800d290, 0x0800d2f4, 0x0800d37c,
        0x0800d3b4, 0x0800d3f8, 0x0800d490, 0x0800d4b0, 0x0800d4bc, 0x0800d51c, 0x0800d570,
        0x0800d630, 0x0800e498, 0x0800ec70, 0x0800eccc, 0x0800ed28, 0x0800edf4, 0x0800f008,
    };
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    std::set<uint32_t> entered;
    while (m->frames < 600 && !m->stopped) {
        if (m->halted) {  // waiting for the frame: a whole slice at once
            cart::run_slice(m, cart::mode::dispatch);
            continue;
        }
        const uint32_t pc = m->regs[reg_pc];
        if (pc >= 0x0800bbd4 && pc < 0x0800f2d0 && (m->cpsr & thumb_bit)) entered.insert(pc);
        replica::step(m, cart::mode::dispatch);
    }
    ASSERT_FALSE(m->stopped);
    for (uint32_t f : first) EXPECT_EQ(entered.count(f), 1u) << std::hex << f;
    const cart::result res = cart::read_result(m);
    EXPECT_EQ(res.failures, 0u) << cart::describe(res);
}

}  // namespace

namespace {

// 0x0800bdc0's tail, entered at 0x0800c314 with r4 = X - 155 and r7 the
// record. Its pool words are 38, -231, -30, -1, 0xffffff00, -471, 0x80: r3
// = X + (-231) + 231 = X must be above 5 (LE at 0x0800c32a), then X + 38 - 56
// = X - 18 above 0 (0x0800c336); r6 = the halfword at +48 - 1 above 1
// (0x0800c342); r3 = X - 18 - 30 above 0 (0x0800c34e). Then r0 = 0x80 &
// -(174 + X - 18), ORed with -471 + 220 = -251 (0xffffff05, bit 7 clear),
// plus 116 + 204 + 131: 200 when bit 7 of -(X + 156) is clear, 328 when set;
// r4 = 0x80 | that, less 244: -44 (LE at 0x0800c376 taken) or 456 - 244 = 212.
// Last r6 = ((0xffffff00 | h40) + 56) << 2, plus 177 + 220, h40 the signed
// halfword at +40: 4 x (low byte - 200) + 397, which is 1 only for a low byte
// of 101; then the NE at 0x0800c380 falls through to the call at 0x0800c386,
// otherwise it goes to the one at 0x0800c3b0. Both set r1 = 1 and r0 = 2.
// Steps: 6 instructions to the first test's branch, then 6 for each of the
// next four tests, 20 for the fifth, 5 for the NE and 2 set-ups: 12, 18, 24,
// 30, 50 to the epilogue at 0x0800c3b4, 57 to either call.
TEST(Set12Branches, TailTestsReadXAndTheHalfwordsAt48And40) {
    struct row {
        uint32_t x;
        uint16_t at48, at40;
        uint32_t stop;
        int64_t steps;
        int reg;  // the register that holds the last tested value
        uint32_t value;
    };
    const uint32_t epilogue = 0x0800c3b4, first_call = 0x0800c386, second_call = 0x0800c3b0;
    const row rows[] = {
        {5, 3, 101, epilogue, 12, 3, 5},                    // X not above 5
        {6, 3, 101, epilogue, 18, 3, 0xfffffff4},           // X - 18 = -12
        {18, 3, 101, epilogue, 18, 3, 0},                   // X - 18 = 0
        {40, 2, 101, epilogue, 24, 6, 1},                   // +48 less 1 = 1
        {48, 3, 101, epilogue, 30, 3, 0},                   // X - 48 = 0
        {49, 3, 101, epilogue, 50, 4, 0xffffffd4},          // -(205) = ...ff33: bit 7 clear
        {100, 0xffff, 101, epilogue, 50, 4, 0xffffffd4},    // -(256) = ...ff00
        {228, 3, 101, first_call, 57, 6, 1},                // -(384) = ...fe80: bit 7 set
        {228, 3, 0xff65, first_call, 57, 6, 1},             // low byte 101 of a negative halfword
        {228, 3, 0x0165, first_call, 57, 6, 1},
        {228, 3, 100, second_call, 57, 6, 0xfffffffd},      // 4 x (100 - 200) + 397 = -3
        {228, 3, 102, second_call, 57, 6, 5},               // 4 x (102 - 200) + 397 = 5
    };
    for (const row& r : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << r.x << " " << r.at48 << " " << r.at40);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = rd32(m, 0x0800be30);
            replica::set_ewram16(m, record + 48, r.at48);
            replica::set_ewram16(m, record + 40, r.at40);
            enter_thumb(m, 0x0800c314, std::vector<uint32_t>(8, 0));
            m->regs[4] = r.x - 155u;
            m->regs[7] = record;
            EXPECT_EQ(replica::run_to(m, r.stop, how, 100), r.steps);
            EXPECT_EQ(m->regs[r.reg], r.value);
            if (r.stop != epilogue) {
                EXPECT_EQ(m->regs[0], 2u);
                EXPECT_EQ(m->regs[1], 1u);
            }
        }
    }
}

}  // namespace

namespace {

// 0x0800bdc0's first loop, entered at 0x0800c1fa with r2 = 1 (so r0 = 2),
// r6 = 5 (above 2: r2 becomes 77), r8 = 0 (r4 = 4 is not below it) and r3 not
// 2 and not r1, so r1 becomes r1 x 77. Then r1 = (that | 77) + 3, r4 = 137 and
// r2 = r3 + 77. Out to 0x0800c28c: r2 above r1 (0x0800c228), r1 not 80
// (0x0800c22c), r2 below r9 (0x0800c230) or equal to r1 (0x0800c234). Past
// them m = 0xc264 & (r3 + 309), r6 = 2 x (137 x m + 84), r3 = 79 + r9 and
// r2 = 274 + r3 + 58 = 411 + r9; r2 at least r6 goes out (0x0800c254); r2
// not above 1 sets r1 = 145 + 214 and goes to 0x0800c28a (+120); otherwise
// r4 = 18 + r9 is 2 for r9 = -16 (out with r1 = 75), else r1 = -109 + r2:
// 2 goes to 0x0800c288 (r3 += r2), anything else sets r1 = 13; both add 120.
// r1 = 1: 77 | 77 = 77, r1 = 80. r1 = 2: 154 | 77 = 223, r1 = 226.
// r3 = 0: r3 + 309 = 0x135, m = 0x24 = 36, r6 = 2 x (4932 + 84) = 10032.
// r3 = -29: r3 + 309 = 0x118, m = 0, r6 = 168.
// Steps from 0x0800c1fa: 22 to the BGT at 0x0800c228, 24 to the BNE, 26 and
// 28 to the BLT and BEQ, then 16 to the BGE at 0x0800c254 (44), 2 to the BGT
// at 0x0800c258 (46); then 3 by 0x0800c25a-0x0800c25c and 0x0800c28a (49),
// 5 by 0x0800c268-0x0800c270 (51), 12 by 0x0800c268-0x0800c27c and
// 0x0800c288-0x0800c28a (58) or 13 by 0x0800c268-0x0800c280 and 0x0800c28a (59).
TEST(Set12Branches, FirstLoopsTestAt0800c22aLetsR1Of80On) {
    struct row {
        uint32_t r1, r3, r9;
        int64_t steps;
        uint32_t r1_after, r2_after;
    };
    const row rows[] = {
        {2, 0, 0, 24, 226, 77},                        // r1 226, not 80
        {1, 10, 0, 22, 80, 87},                        // r2 87 above r1 80
        {1, 0, 100, 26, 80, 77},                       // r2 77 below r9
        {1, 3, 0, 28, 80, 80},                         // r2 equal to r1
        {1, 0xffffffe3, 0, 44, 145, 411},              // r3 -29: r2 411 at least r6 168
        {1, 0, 0xfffffe0c, 49, 479, 0xffffffa7},       // r9 -500: r2 -89, r1 145 + 214 + 120
        {1, 0, 0xfffffff0, 51, 75, 395},               // r9 -16: r4 18 - 16 = 2
        {1, 0, 0xfffffed4, 58, 122, 111},              // r9 -300: -109 + 111 = 2, r1 2 + 120
        {1, 0, 0, 59, 133, 411},                       // r9 0: -109 + 411 = 302, r1 13 + 120
    };
    for (const row& r : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << r.r1 << " " << r.r3 << " " << r.r9);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = rd32(m, 0x0800be30);
            enter_thumb(m, 0x0800c1fa, {0, r.r1, 1, r.r3, 0, 0, 5, record});
            m->regs[8] = 0;
            m->regs[9] = r.r9;
            EXPECT_EQ(replica::run_to(m, 0x0800c28c, how, 200), r.steps);
            EXPECT_EQ(m->regs[1], r.r1_after);
            EXPECT_EQ(m->regs[2], r.r2_after);
        }
    }
}

// 0x0800bdc0 past the tests at 0x0800bef2 and 0x0800befc, entered at
// 0x0800bef6 with r10 = -251 (so r1 = -251 + 252 = 1 and the NE at 0x0800befe
// falls through) and r9 = X, the caller's r9. r3 = X, r4 = W24 + 121 (the
// word at 0x0800bf24) and r2 = -X. The EQ at 0x0800bf08 takes X = 0 to
// 0x0800bf44 after 10 steps (0x0800bef6 to 0x0800bf08). Otherwise the LT at
// 0x0800bf0c compares -X with -251 (signed): X = 252 or 300 gives -252 or
// -300, below it, so 12 steps to 0x0800bfc4 with r1 = 1, r2 = -X, r3 = X; X =
// 1, 251 or -1 (r2 = 1) goes on through 0x0800bf0e-0x0800bf1e (9 more steps,
// 21 to 0x0800bfc4): r4 = 246 + W3c, r3 = that x 2, r1 = W28 + W24 + 121 and
// r2 = W40 + r1 (W28, W3c and W40 the words at 0x0800bf28, 0x0800bf3c and
// 0x0800bf40).
TEST(Set12Branches, StampBitsDecideTheTestsAt0800bf06) {
    const uint32_t xs[] = {0, 1, 251, 0xffffffff, 252, 300};
    for (const uint32_t x : xs) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(x);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = rd32(m, 0x0800be30);
            const uint32_t w24 = rd32(m, 0x0800bf24), w28 = rd32(m, 0x0800bf28);
            const uint32_t w3c = rd32(m, 0x0800bf3c), w40 = rd32(m, 0x0800bf40);
            enter_thumb(m, 0x0800bef6, {0, 0, 0, 0, 6, 0, 11, record});
            m->regs[9] = x;
            m->regs[10] = 0xffffff05u;  // -251
            if (x == 0) {
                EXPECT_EQ(replica::run_to(m, 0x0800bf44, how, 100), 10);
                EXPECT_EQ(m->regs[2], 0u);
                EXPECT_EQ(m->regs[3], 0u);
                EXPECT_EQ(m->regs[4], w24 + 121u);
            } else if (x == 252 || x == 300) {
                EXPECT_EQ(replica::run_to(m, 0x0800bfc4, how, 100), 12);
                EXPECT_EQ(m->regs[1], 1u);
                EXPECT_EQ(m->regs[2], 0u - x);
                EXPECT_EQ(m->regs[3], x);
                EXPECT_EQ(m->regs[4], w24 + 121u);
            } else {
                EXPECT_EQ(replica::run_to(m, 0x0800bfc4, how, 100), 21);
                EXPECT_EQ(m->regs[1], w28 + w24 + 121u);
                EXPECT_EQ(m->regs[2], w40 + w28 + w24 + 121u);
                EXPECT_EQ(m->regs[3], (246u + w3c) * 2u);
                EXPECT_EQ(m->regs[4], 246u + w3c);
            }
        }
    }
}

}  // namespace
