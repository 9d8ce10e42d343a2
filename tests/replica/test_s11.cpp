// The routines of set 11 (Thumb ROM routines 0x08008780-0x0800bbd3) on the
// replica: whole-routine step counts that their descriptions state, budget
// stops anywhere (inside loops, between the halves of a BL, inside callees)
// resumed through the dispatcher, and translated against interpreted runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t sentinel = replica::return_sentinel;
constexpr uint32_t call_sp = 0x0203e800;  // the routines' stack: words above it are stack arguments

using replica::rom32;
using replica::set_ewram16;
using replica::set_ewram32;

// One slice of `budget` steps as the host runs it, ending early when the
// guest reaches the return sentinel (nothing is translated or run there).
void slice(machine* m, mode how, int budget) {
    m->budget = budget;
    irq_check(m);
    for (int passes = 0; m->budget > 0 && !m->stopped && m->regs[reg_pc] != sentinel; ++passes) {
        if (passes > budget * 8 + 64) {
            ADD_FAILURE() << "a slice made no progress at " << std::hex << m->regs[reg_pc];
            m->stopped = 1;
            return;
        }
        if (m->halted) {
            hardware_advance(m, 3);
            m->budget -= 1;
        } else if (how == mode::interpreter && !(m->irq_active && m->regs[reg_pc] == irq_return_address)) {
            fallback(m);
        } else {
            dispatch(m);
        }
        irq_check(m);
    }
}

// Calls the Thumb routine at `pc` with r0-r12 as given, lr at the sentinel
// (Thumb) and sp at call_sp, in slices of `budget` steps. Returns the steps
// until it returned, or -1 when it did not within `limit` steps.
int64_t call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs, mode how, int budget,
             uint64_t limit = 2000000) {
    replica::prepare_call(m, pc & ~1u, regs);
    m->cpsr |= 0x20;
    m->regs[reg_sp] = call_sp;
    m->regs[reg_lr] = sentinel | 1;
    const uint64_t start = m->instructions;
    while (m->regs[reg_pc] != sentinel) {
        if (m->instructions - start > limit || m->stopped) return -1;
        slice(m, how, budget);
    }
    m->budget = 0;  // what a slice leaves is no part of the routine's effect
    return static_cast<int64_t>(m->instructions - start);
}

// A call of one routine: its registers and the memory it is given.
struct call_case {
    const char* what;
    uint32_t pc;
    std::vector<uint32_t> regs;
    std::function<void(machine*)> setup;
    int64_t steps;  // stated by the routine's description; -1: not stated
};

void no_setup(machine*) {}

// Stack words of fn_08008914_1: destination column and row, order flag,
// column offset, row offset.
std::function<void(machine*)> rect_words(uint32_t order) {
    return [order](machine* m) {
        const uint32_t w[5] = {3, 2, order, 1, 1};
        for (int i = 0; i < 5; ++i) set_ewram32(m, call_sp + 4 * i, w[i]);
    };
}

// The fade level halfword of fn_0800a8a0_1 and a source of `n` colours.
std::function<void(machine*)> fade_source(uint16_t colour, int n) {
    return [colour, n](machine* m) {
        set_ewram16(m, 0x02016800, 9 << 11);  // level 9 (the halfword's top five bits)
        for (int i = 0; i < n; ++i) set_ewram16(m, 0x02017c00 + 2 * i, colour);
    };
}

// The mode halfword of fn_0800a62c_1 (at its base + 0x20).
std::function<void(machine*)> mode_halfword(int16_t v) {
    return [v](machine* m) { set_ewram16(m, rom32(m, 0x0800a684) + 0x20, static_cast<uint16_t>(v)); };
}

// The table of fn_08009f84_1: its address word (literal word 0x08009fe8)
// names the table at 0x02014e40.
void table_09f84(machine* m) { set_ewram32(m, rom32(m, 0x08009fe8), 0x02014e40); }

// The countdown halfword of fn_0800a68c_1 (its literal word at 0x0800a750).
std::function<void(machine*)> countdown(int16_t v) {
    return [v](machine* m) { set_ewram16(m, rom32(m, 0x0800a750), static_cast<uint16_t>(v)); };
}

// The pass of fn_0800b3a0_1: the bound word (top ten bits), the mode byte
// and `n` entries, some out of range, some with a zero first halfword.
std::function<void(machine*)> b3a0_table(uint32_t n, uint8_t mode) {
    return [n, mode](machine* m) {
        set_ewram32(m, rom32(m, 0x0800b498), n * 8 << 22 | 0x3fffff);
        m->ewram[rom32(m, 0x0800b48c) & 0x3ffff] = mode;
        const uint32_t table = rom32(m, 0x0800b49c);
        for (uint32_t i = 0; i < n && i < 128; ++i) {
            set_ewram16(m, table + 8 * i, static_cast<uint16_t>(i % 5 == 0 ? 0 : i * 23));
            set_ewram16(m, table + 8 * i + 2, static_cast<uint16_t>(i * 11 % 130));
            set_ewram32(m, table + 8 * i + 4, i * 0x01010101u);
        }
    };
}

// fn_080095e4_1's busy halfword (its literal word at 0x08009624).
void busy_095e4(machine* m) { set_ewram16(m, rom32(m, 0x08009624), 1); }

// fn_08009d94_1's halfwords, one per pass (literal word 0x08009ddc): passes
// 4 and 6 set, and words that give a distance in range.
void halfwords_09d94(machine* m) {
    const uint32_t h = rom32(m, 0x08009ddc);
    set_ewram16(m, h + 8, 0x30);
    set_ewram16(m, h + 12, 0x50);
    set_ewram32(m, rom32(m, 0x08009de8), 0x40);
    set_ewram32(m, rom32(m, 0x08009dec), 0x10);
}

// fn_080098dc_1's countdown and mode halfwords (literal words 0x08009910
// and 0x08009914), the stage halfword and the entries of its pass.
std::function<void(machine*)> countdown_098dc(uint16_t count, uint16_t mode) {
    return [count, mode](machine* m) {
        set_ewram16(m, rom32(m, 0x08009910), count);
        set_ewram16(m, rom32(m, 0x08009914), mode);
        set_ewram16(m, rom32(m, 0x08009c04), 2);
        const uint32_t entries = rom32(m, 0x08009bf0);
        for (uint32_t i = 4; i < 8; ++i) {
            set_ewram16(m, entries + 4 * i, static_cast<uint16_t>(10 * i));
            set_ewram16(m, entries + 4 * i + 2, static_cast<uint16_t>(3 * i));
        }
        set_ewram16(m, rom32(m, 0x08009be8) + 2, 60);
    };
}

// fn_0800a17c_1's control record (literal word 0x0800a244): on, with a mode;
// the channel bytes (0x0800a308) give the inner loops some passes.
std::function<void(machine*)> control_a17c(uint16_t mode) {
    return [mode](machine* m) {
        const uint32_t control = rom32(m, 0x0800a244);
        set_ewram16(m, control, 1);
        set_ewram16(m, control + 2, mode);
        const uint32_t bytes = rom32(m, 0x0800a308);
        for (uint32_t i = 0; i < 16; ++i) m->ewram[(bytes + i) & 0x3ffff] = static_cast<uint8_t>(i * 37 + 3);
    };
}

// fn_08008a88_1's halfwords: the enable (literal word 0x08008abc), the
// first index (0x08008ac0), the second index and its guard (0x08008cb0,
// 0x08008cb4), the third index and the copy mode (0x08008f58, 0x08008f5c).
std::function<void(machine*)> switches_08a88(uint16_t enable, uint16_t first, uint16_t second, uint16_t third) {
    return [=](machine* m) {
        set_ewram16(m, rom32(m, 0x08008abc), enable);
        set_ewram16(m, rom32(m, 0x08008ac0), first);
        set_ewram16(m, rom32(m, 0x08008cb0), second);
        set_ewram16(m, rom32(m, 0x08008cb4), 1);
        set_ewram16(m, rom32(m, 0x08008f58), third);
        set_ewram16(m, rom32(m, 0x08008f5c), 1);
    };
}

// fn_0800b908_1's header (literal word 0x0800bb80), carrying the mark
// (0x0800bb88) or not, and cells that all hit (0x0800bb84), a zero "done"
// halfword. A marked header ends the routine at its first test.
template <bool marked>
void header_b908(machine* m) {
    const uint32_t mark = rom32(m, 0x0800bb88);
    set_ewram32(m, rom32(m, 0x0800bb80), marked ? mark : ~mark);
    set_ewram32(m, rom32(m, 0x0800bb80) + 4, 4);
    const uint32_t cells = rom32(m, 0x0800bb84);
    for (uint32_t i = 1; i <= 3; ++i) set_ewram32(m, cells + 4 * i, 20 * i);
    set_ewram16(m, rom32(m, 0x0800bb94), 50);
}

std::vector<call_case> whole_routines() {
    return {
        {"0x08008780 with r1 = 0: 8 steps to the BEQ, 7 of the epilogue", 0x08008781, {5, 0}, no_setup, 15},
        {"0x08008838 with r1 = 0: 7 and 6", 0x08008839, {5, 0}, no_setup, 13},
        {"0x08008914, no rows, forward nest", 0x08008915, {1, 2, 3, 0}, rect_words(0), 31},
        {"0x08008914, no rows, reversed nest", 0x08008915, {1, 2, 3, 0}, rect_words(1), 30},
        {"0x0800a8a0 with a size of 0", 0x0800a8a1, {0, 0x02017c00, 0x02016900, 0}, fade_source(0, 4), 19},
        {"0x0800a8a0 with a negative size", 0x0800a8a1, {0, 0x02017c00, 0x02016900, 0xfffffffe},
         fade_source(0, 4), 19},
        // White stays white: every BGE skips its step, 51 steps a pass.
        {"0x0800a8a0, three white colours", 0x0800a8a1, {0, 0x02017c00, 0x02016900, 6}, fade_source(0x7fff, 3),
         23 + 3 * 51},
        // Black moves: no BGE is taken, 54 steps a pass.
        {"0x0800a8a0, three black colours", 0x0800a8a1, {0, 0x02017c00, 0x02016900, 6}, fade_source(0, 3),
         23 + 3 * 54},
        {"0x0800a62c, mode 3", 0x0800a62d, {}, mode_halfword(3), 23},
        {"0x0800a62c, mode 2", 0x0800a62d, {}, mode_halfword(2), 23},
        {"0x0800a62c, mode 5", 0x0800a62d, {}, mode_halfword(5), 23},
        {"0x0800a62c, mode 6", 0x0800a62d, {}, mode_halfword(6), 18},
        {"0x0800a62c, mode 0", 0x0800a62d, {}, mode_halfword(0), 23},
        {"0x0800a5c4", 0x0800a5c5, {}, no_setup, 44},
        {"0x08008780, three rectangles", 0x08008781, {5, 1}, no_setup, -1},
        {"0x08008838, four rectangles", 0x08008839, {2, 7}, no_setup, -1},
        {"0x08008914, reversed 3 x 2", 0x08008915, {9, 4, 3, 2}, rect_words(1), -1},
        {"0x08009d38", 0x08009d39, {}, no_setup, -1},
        // The guest switch: 8 or more, and negative indices, return at once.
        {"0x0800af4c, index 8", 0x0800af4d, {8}, no_setup, 8},
        {"0x0800af4c, index -1", 0x0800af4d, {0xffffffff}, no_setup, 8},
        // Index 3's table word names the common exit: the entry block (its
        // 11 instructions but the B that the BLS jumps over) and the exit.
        {"0x0800af4c, index 3", 0x0800af4d, {3}, no_setup, 10 + 3},
        // Index 1's word names the straight block of 78 that ends in a B to the exit.
        {"0x0800af4c, index 1", 0x0800af4d, {1}, no_setup, 10 + 78 + 3},
        {"0x0800af4c, index 0 (block A: fn_0800a940_1 and 13 divisions)", 0x0800af4d, {0}, no_setup, -1},
        {"0x0800af4c, index 2 (block C: a division, fn_0800ac3c_1 and 14 more)", 0x0800af4d, {2}, no_setup, -1},
        {"0x0800a940 on its own", 0x0800a941, {6}, no_setup, -1},
        {"0x0800ac3c on its own", 0x0800ac3d, {0xfffffff9}, no_setup, -1},
        {"0x0800b254 (fn_0800af4c_1 with index 4)", 0x0800b255, {}, no_setup, -1},
        {"0x0800a68c, countdown at zero: the set-up path", 0x0800a68d, {}, no_setup, -1},
        {"0x0800a00c: four passes, each with the switch", 0x0800a00d, {}, no_setup, -1},
        {"0x0800b3a0: no entries", 0x0800b3a1, {}, no_setup, -1},
        {"0x080095e4: seven entities through the jump table", 0x080095e5, {}, no_setup, -1},
        {"0x080095e4: busy, straight to the epilogue", 0x080095e5, {}, busy_095e4, -1},
        {"0x08009d94: four passes", 0x08009d95, {}, halfwords_09d94, -1},
        {"0x0800a17c: off", 0x0800a17d, {}, no_setup, -1},
        {"0x0800a17c: set-up, copies, channel passes, checks", 0x0800a17d, {}, control_a17c(0), -1},
        {"0x0800a17c: mode 3, straight to the copies", 0x0800a17d, {}, control_a17c(3), -1},
        {"0x080098dc: countdown running, mode 0 sections", 0x080098dd, {}, countdown_098dc(5, 0), -1},
        {"0x08008a88: first switch, index 0", 0x08008a89, {}, switches_08a88(1, 0, 0, 0), -1},
        {"0x08008a88: first switch, index 5; second 3; third 7", 0x08008a89, {}, switches_08a88(1, 5, 3, 7), -1},
        {"0x08008a88: no first switch; second 11; copies; third 1", 0x08008a89, {}, switches_08a88(0, 0, 11, 1), -1},
        {"0x08008a88: every index out of range", 0x08008a89, {}, switches_08a88(1, 12, 12, 12), -1},
        {"0x0800b908: the header carries no mark", 0x0800b909, {}, no_setup, -1},
        {"0x0800b908: unmarked, cells hit in the first pass", 0x0800b909, {}, header_b908<false>, -1},
        {"0x0800b908: marked, out at the first test", 0x0800b909, {}, header_b908<true>, -1},
        {"0x0800b4d8: the frame driver, two passes", 0x0800b4d9, {}, no_setup, -1},
        {"0x080098dc: countdown ends, mode 1", 0x080098dd, {}, countdown_098dc(1, 1), -1},
        {"0x080098dc: countdown ends, mode 2", 0x080098dd, {}, countdown_098dc(1, 2), -1},
        {"0x080098dc: countdown ends, mode 0", 0x080098dd, {}, countdown_098dc(1, 0), -1},
        {"0x0800b3a0: twelve entries, mode 3", 0x0800b3a1, {}, b3a0_table(12, 3), -1},
        {"0x0800b3a0: the largest bound", 0x0800b3a1, {}, b3a0_table(128, 5), -1},
        {"0x0800a68c, countdown 2: nine fades", 0x0800a68d, {}, countdown(2), -1},
        {"0x08009f84", 0x08009f85, {}, table_09f84, -1},
    };
}

// The routines of other sets that set 11 calls. Where the image does not
// hold one yet (erased ROM), or always when `all` is set (for runs through
// the interpreter alone), a bx lr stands in for it, so that the call returns
// to its return address as the real routine does.
void stand_in_callees(machine* m, bool all = false) {
    static const uint32_t callees[] = {0x08002778, 0x08005ee0, 0x08005ef8, 0x08005f0c, 0x080085e0, 0x080086c0,
                                       0x0800bbd4, 0x0800d1b8, 0x0800d290, 0x0800d2f4, 0x0800d37c, 0x0800d3f8,
                                       0x0800d490, 0x0800d4b0, 0x08010910, 0x08015200, 0x080154ac, 0x08015cbc,
                                       0x08015d78, 0x08015e20, 0x08015e34, 0x0801604c, 0x08016078, 0x08016134,
                                       0x08016264, 0x080164d0, 0x08018e1c};
    for (uint32_t a : callees) {
        uint8_t* h = &m->rom[a & 0x3fffff];
        if (all || (h[0] == 0xff && h[1] == 0xff)) {
            h[0] = 0x70;  // bx lr
            h[1] = 0x47;
        }
    }
    // The routines at 0x08005ef8 and 0x08005f0c (called by fn_0800b4d8_1 and
    // fn_0800b3a0_1) call through the word at the address that their literal
    // word (0x08005f08, 0x08005f1c) holds: it is set to the bx lr veneer, as
    // the driver's data has it.
    static const uint32_t pointer_calls[][2] = {{0x08005ef8, 0x08005f08}, {0x08005f0c, 0x08005f1c}};
    for (const auto& [routine, literal] : pointer_calls) {
        const uint8_t* h = &m->rom[routine & 0x3fffff];
        if (h[0] == 0x70 && h[1] == 0x47) continue;  // stood in
        const uint32_t pointer = rom32(m, literal);
        if ((pointer >> 24) == 0x02) set_ewram32(m, pointer, 0x08018e19);
    }
}

cart::machine_ptr booted() {
    cart::machine_ptr m = replica::boot_replica();
    if (m) {
        stand_in_callees(m.get());
        // A tile map with something in it for fn_08008914_1 to edit.
        for (uint32_t i = 0; i < 0x800; i += 2) set_ewram16(m.get(), 0x02014000 + i, static_cast<uint16_t>(i * 0x2d + 1));
    }
    return m;
}

TEST(Set11, WholeRoutinesTakeTheirStatedSteps) {
    for (const call_case& c : whole_routines()) {
        if (c.steps < 0) continue;
        SCOPED_TRACE(c.what);
        for (mode how : {mode::dispatch, mode::interpreter}) {
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            c.setup(p.get());
            EXPECT_EQ(call(p.get(), c.pc, c.regs, how, 96), c.steps);
        }
    }
}

// Each word copy of fn_0800a17c_1 is 56 passes of five instructions: a
// load-multiple, a store-multiple, the decrement, its test and the BGE.
TEST(Set11, WordCopyLoopTakes280Steps) {
    for (uint32_t loop : {0x0800a282u, 0x0800a29au, 0x0800a394u, 0x0800a3a8u}) {
        SCOPED_TRACE(loop);
        cart::machine_ptr p = booted();
        ASSERT_TRUE(p);
        machine* m = p.get();
        replica::prepare_call(m, loop, {0x02015c00, 0x02016000, 55, 0, 0x02015c00, 0, 0, 0x02016000});
        m->cpsr |= 0x20;
        EXPECT_EQ(replica::run_to(m, loop + 10, mode::dispatch, 1000), 280);
        EXPECT_EQ(m->regs[2], 0xffffffffu);
    }
}

// fn_0800a17c_1's channel set-up tests the mode (0 to 2 on that path) twice:
// a mode below 1 puts 125 at channels + 40, a mode above 1 puts 162 at
// channels + 44; mode 1 leaves both halfwords as they were. Run from the
// entry to the B at 0x0800a242 that ends the set-up.
TEST(Set11, ChannelSetUpTestsTheModeTwice) {
    constexpr uint16_t untouched = 0xbeef;
    struct mode_case {
        uint16_t mode, at40, at44;
    };
    const mode_case cases[] = {{0, 125, untouched}, {1, untouched, untouched}, {2, untouched, 162}};
    for (const mode_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.mode);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            control_a17c(c.mode)(m);
            set_ewram16(m, rom32(m, 0x0800a248), 0);  // the lock clear
            set_ewram16(m, rom32(m, 0x0800a24c), 0);  // not ready: the set-up runs
            const uint32_t channels = rom32(m, 0x0800a250);
            set_ewram16(m, channels + 40, untouched);
            set_ewram16(m, channels + 44, untouched);
            replica::prepare_call(m, 0x0800a17c, {});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[reg_lr] = sentinel | 1;
            ASSERT_GE(replica::run_to(m, 0x0800a242, how, 1000), 0);
            EXPECT_EQ(replica::ewram16(m, channels + 36), c.mode);
            EXPECT_EQ(replica::ewram16(m, channels + 40), c.at40);
            EXPECT_EQ(replica::ewram16(m, channels + 44), c.at44);
        }
    }
}

// fn_0800a17c_1's set-up writes 14 into the channels' field at +12 only when
// the fifth default (the defaults' halfword at +8) is 0; any other value
// leaves the field alone.
TEST(Set11, ChannelSetUpMarksAZeroFifthDefault) {
    constexpr uint16_t untouched = 0xbeef;
    struct fifth_case {
        int16_t fifth;
        uint16_t at12;
    };
    const fifth_case cases[] = {{0, 14}, {5, untouched}, {-1, untouched}};
    for (const fifth_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.fifth);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            control_a17c(0)(m);
            set_ewram16(m, rom32(m, 0x0800a248), 0);  // the lock clear
            set_ewram16(m, rom32(m, 0x0800a24c), 0);  // not ready: the set-up runs
            set_ewram16(m, rom32(m, 0x0800a254) + 8, static_cast<uint16_t>(c.fifth));
            const uint32_t channels = rom32(m, 0x0800a250);
            set_ewram16(m, channels + 12, untouched);
            replica::prepare_call(m, 0x0800a17c, {});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[reg_lr] = sentinel | 1;
            ASSERT_GE(replica::run_to(m, 0x0800a242, how, 1000), 0);
            EXPECT_EQ(replica::ewram16(m, channels + 12), c.at12);
        }
    }
}

// fn_0800b4d8_1's mix from 0x0800b5d6 to the main loop's head 0x0800b644,
// worked by hand with the pool words 0x15 (0x0800b724): a = r5 & 48, then
// ((a * 85 + 1) * 19 + 15 + 22 + 8 + 29 + 36 + 43) & 0x15, + 50, & 71
// (14 + 57), + 64 + 71. a = 0: 172 & 0x15 = 4; a = 16: 26012 & 0x15 = 20;
// a = 32: 51852 & 0x15 = 4; a = 48: 77692 & 0x15 = 20. 4 + 50 = 54 & 71 = 6,
// 20 + 50 = 70 & 71 = 70; so 141 or 205. r8 and r7 get the halfword and
// byte records (0x02015a20, 0x02015a90).
TEST(Set11, FrameDriverMixKeepsTheMaskedBits) {
    struct mix_case {
        uint32_t r5, want;
    };
    const mix_case cases[] = {{0, 141}, {0x10, 205}, {0x12345620, 141}, {0xffffffff, 205}};
    for (const mix_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.r5);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            replica::prepare_call(m, 0x0800b5d6, {});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[5] = c.r5;
            m->regs[6] = 0x02015a00;  // the state block
            ASSERT_GE(replica::run_to(m, 0x0800b644, how, 1000), 0);
            EXPECT_EQ(m->regs[5], c.want);
            EXPECT_EQ(m->regs[8], 0x02015a20u);
            EXPECT_EQ(m->regs[7], 0x02015a90u);
        }
    }
}

// fn_0800b3a0_1 in mode 3 (the mode byte, literal word 0x0800b48c): scale
// 2 + 1 = 3 and the offset the first shared halfword (literal word
// 0x0800b490); in mode 2 scale 4 and offset 21 << 1 = 42. An entry whose
// first halfword is 1 to 255 and whose second is 1 to 99 gets its second
// word times the scale plus the offset; a first halfword above 255 leaves
// the entry alone. Bound: two entries (16 << 22).
TEST(Set11, ModesTwoAndThreeScaleAndOffsetTheEntries) {
    struct entry_case {
        uint8_t mode;
        uint16_t shared;
        uint32_t word0, want0;
    };
    const entry_case cases[] = {{3, 0x42, 0x100, 0x342},
                                {3, 0, 7, 21},
                                {3, 0xffff, 0x80000000, 0x8000ffff},
                                {2, 0x42, 0x100, 0x42a},
                                {2, 0xffff, 0x40000001, 0x0000002e}};
    for (const entry_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.mode);
            SCOPED_TRACE(c.shared);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            set_ewram32(m, rom32(m, 0x0800b498), 16u << 22);
            m->ewram[rom32(m, 0x0800b48c) & 0x3ffff] = c.mode;
            set_ewram16(m, rom32(m, 0x0800b490), c.shared);
            const uint32_t table = rom32(m, 0x0800b49c);
            set_ewram16(m, table, 5);
            set_ewram16(m, table + 2, 10);
            set_ewram32(m, table + 4, c.word0);
            set_ewram16(m, table + 8, 300);
            set_ewram16(m, table + 10, 10);
            set_ewram32(m, table + 12, 0x1234);
            ASSERT_GT(call(m, 0x0800b3a1, {}, how, 96), 0);
            EXPECT_EQ(replica::ewram32(m, table + 4), c.want0);
            EXPECT_EQ(replica::ewram32(m, table + 12), 0x1234u);
        }
    }
}

// Block C of fn_0800af4c_1 (index 2) divides the value halfword
// (0x02015710) plus 50 by 40; a quotient q of 1 to 5 picks the offset 2q,
// any other leaves the value itself as the offset. The source row of
// fn_0800ac3c_1 (0x02015780) then gets, kept to 16 bits, at +16
// (((offset << 3) + 5) * 2 + 3) * 2, at +24 (q * 2 + 6) * 4 and at +26
// (q * 4 + 7) * 2 + 1. By hand: 0 -> q 1, offset 2: 90, 32, 23; 70 -> q 3,
// offset 6: 218, 48, 39; 300 -> q 8, offset 300: 9626, 88, 79; 65535 ->
// q 1639, offset 65535: 2097146 (0xfffa), 13136, 13127.
TEST(Set11, SwitchBlockCTakesTheOffsetFromTheQuotientOrTheValue) {
    struct value_case {
        uint16_t value, at16, at24, at26;
    };
    const value_case cases[] = {
        {0, 90, 32, 23}, {70, 218, 48, 39}, {300, 9626, 88, 79}, {65535, 0xfffa, 13136, 13127}};
    for (const value_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.value);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            set_ewram16(m, 0x02015710, c.value);
            ASSERT_GT(call(m, 0x0800af4d, {2}, how, 96), 0);
            EXPECT_EQ(replica::ewram16(m, 0x02015780 + 16), c.at16);
            EXPECT_EQ(replica::ewram16(m, 0x02015780 + 24), c.at24);
            EXPECT_EQ(replica::ewram16(m, 0x02015780 + 26), c.at26);
        }
    }
}

// The last group of fn_08009d94_1's test chain, entered at 0x08009ecc with
// the distance test behind it: r0 := r6 (y) + 16, and BLT at 0x08009ed2 goes
// to the loop tail 0x08009f6a when that sum is negative as a signed word;
// then CMP r6, #0xa0 and BGT at 0x08009ed6 go there when y is above 160
// (signed), and otherwise the shown block at 0x08009ed8 follows.
// y = -17: -17 + 16 = -1 < 0, taken, four steps (ADDS, ADDS, CMP, BLT) leave
// pc at 0x08009f6a. y = -16: the sum is 0, not taken (pc 0x08009ed4); -16 is
// not above 160, so two steps later pc is 0x08009ed8. y = 160: sum 176, then
// not above 160: 0x08009ed8. y = 161: sum 177, BGT taken: 0x08009f6a.
TEST(Set11, LastGroupTestsTheHalfwordRange) {
    struct y_case {
        uint32_t y, sum, after4, after6;
    };
    const y_case cases[] = {{0xffffffefu, 0xffffffffu, 0x08009f6a, 0},
                            {0xfffffff0u, 0, 0x08009ed4, 0x08009ed8},
                            {160, 176, 0x08009ed4, 0x08009ed8},
                            {161, 177, 0x08009ed4, 0x08009f6a}};
    for (const y_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.y);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            replica::prepare_call(m, 0x08009ecc, {});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[5] = 40;
            m->regs[6] = c.y;
            m->regs[7] = 0x02014d40;
            for (int i = 0; i < 4; ++i) replica::step(m, how);
            EXPECT_EQ(m->regs[0], c.sum);
            EXPECT_EQ(m->regs[reg_pc], c.after4);
            if (c.after4 == 0x08009ed4) {
                replica::step(m, how);
                replica::step(m, how);
                EXPECT_EQ(m->regs[reg_pc], c.after6);
            }
        }
    }
}

// Every call ends with the same guest state whatever the slices' budgets
// (stops inside loops, between BL halves, inside callees, all resumed
// through the dispatcher) and whether translated or interpreted.
TEST(Set11, BudgetStopsResumeToTheSameState) {
    for (const call_case& c : whole_routines()) {
        SCOPED_TRACE(c.what);
        cart::machine_ptr ref = booted();
        ASSERT_TRUE(ref);
        c.setup(ref.get());
        const int64_t steps = call(ref.get(), c.pc, c.regs, mode::interpreter, 96);
        ASSERT_GT(steps, 0);
        for (int budget : {1, 2, 3, 5, 7, 13, 96}) {
            SCOPED_TRACE(budget);
            cart::machine_ptr p = booted();
            c.setup(p.get());
            EXPECT_EQ(call(p.get(), c.pc, c.regs, mode::dispatch, budget), steps);
            EXPECT_EQ(cart::state_differences(p.get(), ref.get()), "");
        }
    }
}

// fn_08008a88_1's result: 3 from the first switch's block 0 when the
// state's request halfword (state + 4) is 3, through the local long branch
// at 0x08008b08 to the epilogue, which leaves lr as the BL's second half set
// it; 4 from the second switch's halfword 10 (its block 9), through the
// second join; 0 when no block sets it.
TEST(Set11, SwitchResultsEndTheRoutine) {
    struct result_case {
        const char* what;
        uint16_t enable, first, request, second;
        uint32_t result;
        uint32_t lr_at_epilogue;  // 0: not checked
    };
    const result_case cases[] = {
        {"request 3 at index 0: the local long branch", 1, 0, 3, 0, 3, 0x08008b0d},
        {"request 2 at index 0", 1, 0, 2, 0, 0, 0},
        {"request 3, first switch off, second halfword 10", 0, 0, 3, 10, 4, 0},
        {"second halfword 10", 1, 12, 0, 10, 4, 0},
        {"second halfword 9", 1, 12, 0, 9, 0, 0},
    };
    for (const result_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            switches_08a88(c.enable, c.first, c.second, 0)(m);
            set_ewram16(m, rom32(m, 0x08008abc) + 4, c.request);
            if (c.lr_at_epilogue) {
                replica::prepare_call(m, 0x08008a88, {});
                m->cpsr |= 0x20;
                m->regs[reg_sp] = call_sp;
                m->regs[reg_lr] = sentinel | 1;
                ASSERT_GE(replica::run_to(m, 0x080095c4, how, 100000), 0);
                EXPECT_EQ(m->regs[reg_lr], c.lr_at_epilogue);
                EXPECT_EQ(m->regs[7], c.result);
            }
            cart::machine_ptr q = booted();
            switches_08a88(c.enable, c.first, c.second, 0)(q.get());
            set_ewram16(q.get(), rom32(q.get(), 0x08008abc) + 4, c.request);
            ASSERT_GT(call(q.get(), 0x08008a89, {}, how, 96), 0);
            EXPECT_EQ(q->regs[0], c.result);
        }
    }
}

// A BL stopped between its halves, and the calls that change instruction
// set on the way: the first half leaves lr at the BL's address + 4 plus its
// high offset (shifted left 12), the second jumps to that plus twice its low
// offset and leaves lr at the next instruction with bit 0 set; the stubs at
// 0x08018e7c and 0x08018e84 are a Thumb bx pc to the ARM word 4 bytes on,
// and the ARM code returns to the Thumb instruction after the BL.
struct bl_case {
    const char* what;
    uint32_t entry;
    std::vector<uint32_t> regs;
    uint32_t site;      // the BL's first half
    uint32_t lr_first;  // lr after the first half
    uint32_t target;    // PC after the second half
    bool to_arm;        // the target is a bx pc stub
};

TEST(Set11, BlHalvesAndInterworkingStepByStep) {
    const bl_case cases[] = {
        // f000 f8a0: no high offset, 0xa0 halfwords on.
        {"0x08008780 calls 0x08008914", 0x08008781, {5, 1}, 0x080087d0, 0x080087d4, 0x08008914, false},
        // f00e fa62: 0xe000 then 0x262 halfwords on, the division stub.
        {"0x0800a940 divides", 0x0800a941, {6}, 0x0800a9b4, 0x0800a9b8 + 0xe000, 0x08018e7c, true},
        // f00d fc95: 0xd000 then 0x495 halfwords on, the DMA loader's stub.
        {"0x0800b4d8 runs the loader", 0x0800b4d9, {}, 0x0800b556, 0x0800b55a + 0xd000, 0x08018e84, true},
    };
    for (const bl_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            replica::prepare_call(m, c.entry & ~1u, c.regs);
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[reg_lr] = sentinel | 1;
            ASSERT_GE(replica::run_to(m, c.site, how, 100000), 0);
            const uint32_t sp = m->regs[reg_sp];
            replica::step(m, how);
            EXPECT_EQ(m->regs[reg_pc], c.site + 2);
            EXPECT_EQ(m->regs[reg_lr], c.lr_first);
            replica::step(m, how);
            EXPECT_EQ(m->regs[reg_pc], c.target);
            EXPECT_EQ(m->regs[reg_lr], (c.site + 4) | 1);
            EXPECT_TRUE(m->cpsr & 0x20);
            if (c.to_arm) {
                replica::step(m, how);
                EXPECT_EQ(m->regs[reg_pc], c.target + 4);
                EXPECT_FALSE(m->cpsr & 0x20);
            }
            ASSERT_GE(replica::run_to(m, c.site + 4, how, 100000), 0);
            EXPECT_TRUE(m->cpsr & 0x20);
            EXPECT_EQ(m->regs[reg_sp], sp);
        }
    }
}

// fn_0800a8a0_1 keeps (level + 1) / 32 of each channel's distance to white:
// a channel c becomes 31 - floor((31 - c) * (level + 1) / 32), then one more
// while below 31; bit 15 of the colour is kept; the level is the top five
// bits of the halfword at 0x02016800. Worked by hand: level 9 (K 10) takes
// black's 31 to 31 - floor(310 / 32) = 22, then 23 (0x5ef7 for the three
// channels). Level 15 (K 16) on red 4, green 17, blue 30 (0x7a24): 27 * 16 /
// 32 = 13.5 keeps 13, red 18 then 19; 14 * 16 / 32 = 7, green 24 then 25;
// 1 * 16 / 32 keeps 0, blue 31 and no step: 19 + 25 * 32 + 31 * 1024 =
// 0x7f33. Level 31 (K 32) keeps each distance whole, then one step: black
// becomes 1 + 32 + 1024 = 0x0421; 0x7a24 becomes 5, 18, 31 = 0x7e45. Level 0
// (K 1) keeps floor(d / 32) = 0: white. The size counts bytes: 5 makes three
// passes (0, 2 and 4 below 5), and the halfword after the last one written
// stays as it was.
TEST(Set11, FadeKeepsTheLevelsShareOfTheDistanceToWhite) {
    constexpr uint32_t source = 0x02017c00, destination = 0x02016900;
    constexpr uint16_t untouched = 0xbeef;
    struct fade_case {
        const char* what;
        uint16_t level;  // the level halfword
        uint32_t size;
        std::vector<uint16_t> in, out;
    };
    const fade_case cases[] = {
        {"level 9: black, bit 15, white", 9 << 11, 8, {0x0000, 0x8000, 0x7fff, 0xffff}, {0x5ef7, 0xdef7, 0x7fff, 0xffff}},
        {"level 15, the low bits ignored", 0x7fff, 4, {0x7a24, 0xfa24}, {0x7f33, 0xff33}},
        {"level 31: the colour and one step", 31 << 11, 4, {0x0000, 0xfa24}, {0x0421, 0xfe45}},
        {"level 0: white, bit 15 kept", 0, 4, {0x1234, 0x9234}, {0x7fff, 0xffff}},
        {"an odd size: three colours", 9 << 11, 5, {0x0000, 0x0000, 0x0000, 0x0000}, {0x5ef7, 0x5ef7, 0x5ef7, untouched}},
    };
    for (const fade_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            set_ewram16(m, 0x02016800, c.level);
            for (size_t i = 0; i < c.in.size(); ++i) {
                set_ewram16(m, source + 2 * i, c.in[i]);
                set_ewram16(m, destination + 2 * i, untouched);
            }
            set_ewram16(m, destination + 2 * c.in.size(), untouched);
            ASSERT_GT(call(m, 0x0800a8a1, {0, source, destination, c.size}, how, 96), 0);
            for (size_t i = 0; i < c.out.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(replica::ewram16(m, destination + 2 * i), c.out[i]);
            }
            EXPECT_EQ(replica::ewram16(m, destination + 2 * c.in.size()), untouched);
        }
    }
}

// fn_0800a68c_1's call path with a countdown of 2: run 1 fades the 32 colours
// of a row (literal word 0x0800a874) from the cartridge; the run that the
// guard picks (guard 0 to 3: the first 3, 4, 4 or 5 colours), run 6 (the first
// 5) and run 7 (the first 2) fade the start of that row again, in place; run 8
// fades 6 colours into the row at literal word 0x0800a898 and run 9 3 colours
// into the next row (0x40 on) from its ninth byte on. Worked by hand with
// black sources and level 31, where each fade adds one to every channel (a
// channel c becomes 31 - floor((31 - c) * 32 / 32) = c, then c + 1): colour i
// of the first row is faded 1 + (i below the guard's run) + (i < 5) + (i < 2)
// times, so k fades give k * 0x0421. Nothing after the runs changes, and the
// countdown goes from 2 to 1.
TEST(Set11, CountdownFadesRefadeTheStartOfTheRow) {
    constexpr uint16_t untouched = 0xbeef;
    struct guard_case {
        uint32_t guard;
        std::vector<int> fades;  // colours 0 to 5 of the first row
    };
    const guard_case cases[] = {
        {0, {4, 4, 3, 2, 2, 1}},
        {1, {4, 4, 3, 3, 2, 1}},
        {2, {4, 4, 3, 3, 2, 1}},
        {3, {4, 4, 3, 3, 3, 1}},
        {7, {3, 3, 2, 2, 2, 1}},
    };
    for (const guard_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.guard);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            // black cartridge sources for runs 1, 8 and 9
            for (auto [literal, bytes] : {std::pair{0x0800a870u, 64u}, {0x0800a894u, 12u}, {0x0800a89cu, 6u}})
                std::memset(&m->rom[rom32(m, literal) & 0x3fffff], 0, bytes);
            const uint32_t row = rom32(m, 0x0800a874), later = rom32(m, 0x0800a898);
            set_ewram16(m, 0x02016800, 31 << 11);
            for (uint32_t i = 0; i <= 32; ++i) set_ewram16(m, row + 2 * i, untouched);
            for (uint32_t i = 0; i <= 40; ++i) set_ewram16(m, later + 2 * i, untouched);
            set_ewram32(m, rom32(m, 0x0800a878), c.guard);
            countdown(2)(m);
            ASSERT_GT(call(m, 0x0800a68d, {}, how, 96), 0);
            for (uint32_t i = 0; i < 32; ++i) {
                SCOPED_TRACE(i);
                const int k = i < c.fades.size() ? c.fades[i] : 1;
                EXPECT_EQ(replica::ewram16(m, row + 2 * i), k * 0x0421);
            }
            EXPECT_EQ(replica::ewram16(m, row + 64), untouched);
            EXPECT_EQ(replica::ewram16(m, 0x02016800), 31 << 11);
            for (uint32_t i = 0; i <= 40; ++i) {
                SCOPED_TRACE(i);
                const bool faded = i < 6 || (i >= 36 && i < 39);  // run 8; run 9 at 0x40 + 8 bytes
                EXPECT_EQ(replica::ewram16(m, later + 2 * i), faded ? 0x0421 : untouched);
            }
            EXPECT_EQ(replica::ewram16(m, rom32(m, 0x0800a750)), 1);
        }
    }
}

// The routines write only set 11's scratch area (0x02014000-0x02017fff) and
// their stack; everything else in work RAM, internal RAM, video and palette
// memory stays as it was (the routines of other sets that they call stood in
// by bx lr).
// fn_0800a5c4_1 resets the record at 0x02015100 from the template at
// 0x02015140 (mask 0x00ff00ff, step 16), worked by hand: the first word
// masked, the second doubled, the halfword at +8 plus 1, the byte at +12 less
// 3 (and that plus 1 as the halfword at +24, plus 23 as the word at +28), the
// word at +16 plus the step, the halfword at +20 times 16 plus 9, the flags
// byte at +14 plus 0x80; r0 the record, r1 and r2 0, r3 the flags sum.
TEST(Set11, RecordResetFollowsTheTemplate) {
    constexpr uint32_t record = 0x02015100, templ = 0x02015140;
    struct reset_case {
        const char* what;
        uint32_t first, second;
        uint16_t half8;
        uint8_t byte12;
        uint32_t counter16;
        uint16_t half20;
        uint8_t flags;
        // expected
        uint32_t want_first, want_second;
        uint16_t want_half8;
        uint8_t want_byte12;
        uint16_t want_half24;
        uint32_t want_word28, want_counter16;
        uint16_t want_half20;
        uint8_t want_flags;
        uint32_t want_r3;
    };
    const reset_case cases[] = {
        {"plain", 0x12345678, 0x100, 0x41, 0x10, 0x1000, 0x23, 0x05,
         0x00340078, 0x200, 0x42, 0x0d, 0x0e, 0x24, 0x1010, 0x239, 0x85, 0x85},
        {"the byte below 3 wraps, the flags carry out", 0xffffffff, 0x80000001, 0xffff, 0x02, 0xfffffff8, 0x1001, 0x90,
         0x00ff00ff, 0x2, 0x0000, 0xff, 0x0000, 0x16, 0x8, 0x0019, 0x10, 0x110},
    };
    for (const reset_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr p = booted();
            ASSERT_TRUE(p);
            machine* m = p.get();
            set_ewram32(m, templ, c.first);
            set_ewram32(m, templ + 4, c.second);
            set_ewram16(m, templ + 8, c.half8);
            m->ewram[(templ + 12) & 0x3ffff] = c.byte12;
            set_ewram32(m, record + 16, c.counter16);
            set_ewram16(m, record + 20, c.half20);
            m->ewram[(record + 14) & 0x3ffff] = c.flags;
            ASSERT_EQ(call(m, 0x0800a5c5, {}, how, 96), 44);
            EXPECT_EQ(replica::ewram32(m, record), c.want_first);
            EXPECT_EQ(replica::ewram32(m, record + 4), c.want_second);
            EXPECT_EQ(replica::ewram16(m, record + 8), c.want_half8);
            EXPECT_EQ(replica::ewram8(m, record + 12), c.want_byte12);
            EXPECT_EQ(replica::ewram16(m, record + 24), c.want_half24);
            EXPECT_EQ(replica::ewram32(m, record + 28), c.want_word28);
            EXPECT_EQ(replica::ewram32(m, record + 16), c.want_counter16);
            EXPECT_EQ(replica::ewram16(m, record + 20), c.want_half20);
            EXPECT_EQ(replica::ewram8(m, record + 14), c.want_flags);
            EXPECT_EQ(m->regs[0], record);
            EXPECT_EQ(m->regs[1], 0u);
            EXPECT_EQ(m->regs[2], 0u);
            EXPECT_EQ(m->regs[3], c.want_r3);
        }
    }
}

TEST(Set11, WritesStayInTheScratchAreaAndTheStack) {
    for (const call_case& c : whole_routines()) {
        SCOPED_TRACE(c.what);
        cart::machine_ptr p = booted();
        ASSERT_TRUE(p);
        machine* m = p.get();
        stand_in_callees(m, true);  // what other sets' routines write is theirs
        c.setup(m);
        std::vector<uint8_t> ewram(m->ewram, m->ewram + sizeof m->ewram);
        std::vector<uint8_t> iwram(m->iwram, m->iwram + sizeof m->iwram);
        std::vector<uint8_t> vram(m->vram, m->vram + sizeof m->vram);
        std::vector<uint8_t> pal(m->palette, m->palette + sizeof m->palette);
        ASSERT_GT(call(m, c.pc, c.regs, mode::interpreter, 96), 0);
        for (uint32_t a = 0; a < sizeof m->ewram; ++a) {
            const bool scratch = a >= 0x14000 && a < 0x18000;
            // fn_0800b4d8_1 runs the DMA code loader of set 6, whose copies
            // land in that set's scratch area.
            const bool loader = c.pc == 0x0800b4d9 && a >= 0x01000 && a < 0x03a00;
            const bool stack = a >= 0x3c000 && a < (call_sp & 0x3ffff);
            if (!scratch && !stack && !loader && m->ewram[a] != ewram[a]) {
                ADD_FAILURE() << "work RAM changed at " << std::hex << 0x02000000 + a;
                break;
            }
        }
        EXPECT_TRUE(std::equal(iwram.begin(), iwram.end(), m->iwram));
        EXPECT_TRUE(std::equal(vram.begin(), vram.end(), m->vram));
        EXPECT_TRUE(std::equal(pal.begin(), pal.end(), m->palette));
    }
}

}  // namespace
