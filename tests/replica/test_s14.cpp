// The routines of set 14 (cartridge ROM 0x08012cc8-0x08018e1c) on the
// replica: every routine through the dispatcher against the interpreter
// alone, in slices of 1 and 96 budget units; the step counts and effects
// that the routines' definitions give; slices cut between the halves of a BL; the calls
// into ARM code through the interworking stub and the re-entry behind them;
// the computed jumps; and the coverage of a 600-frame run.
//
// Routines of the other Thumb sets that these routines call (cartridge
// 0x08000000-0x08012cc7) may not be in the image yet: where their first
// halfword is erased ROM, each test record gets a `bx lr` there (in its own
// copy of the ROM), so the call returns at once as a placeholder does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "coverage/coverage.h"
#include "coverage/coverage_state.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t sentinel = replica::return_sentinel;
constexpr uint32_t stack_top = 0x0203f000;
constexpr uint32_t buf_a = 0x02023000, buf_b = 0x02023100, buf_c = 0x02023200;

// The callees in the other Thumb sets.
constexpr uint32_t outside_callees[] = {0x0800418c, 0x08005e14, 0x08005e28, 0x08005e84, 0x08005ee0,
                                        0x08005f8c, 0x080063d4, 0x080064a4, 0x08007510, 0x0800761c,
                                        0x080085e0, 0x0800a8a0, 0x0800edf4, 0x0801251c};

bool erased(const machine* m, uint32_t a) { return m->rom[a - 0x08000000] == 0xff && m->rom[a - 0x07ffffff] == 0xff; }

cart::machine_ptr fresh() {
    cart::machine_ptr m = replica::boot_replica();
    if (!m) return m;
    for (uint32_t a : outside_callees) {
        if (erased(m.get(), a)) {
            m->rom[a - 0x08000000] = 0x70;  // bx lr
            m->rom[a - 0x07ffffff] = 0x47;
        }
    }
    // The sequencer of set 10 (0x080064a4, called from 0x08015d08) calls
    // through two pointer words of its own, which its driver entry sets to
    // the bx lr veneer; a record fresh from reset holds no such pointers.
    wr32(m.get(), 0x02012414, 0x08018e19);
    wr32(m.get(), 0x02012420, 0x08018e19);
    return m;
}

// Calls a Thumb routine; it returns to the sentinel (in ARM state, since the
// sentinel address is even). r4-r11 get values that the routine must keep.
void call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    std::vector<uint32_t> r = regs;
    r.resize(4, 0);
    for (uint32_t i = 4; i < 12; ++i) r.push_back(0x01010101u * i);
    replica::prepare_call(m, pc, r);
    m->cpsr |= 0x20;
}

using replica::run_sliced;

// One instruction at a time (through the dispatcher), recording each PC,
// until the sentinel; the count of instructions, or -1 past `limit`.
int64_t trace(machine* m, std::vector<uint32_t>* pcs, uint64_t limit) {
    const uint64_t start = m->instructions;
    while (m->regs[reg_pc] != sentinel) {
        if (m->stopped || m->instructions - start > limit) return -1;
        pcs->push_back(m->regs[reg_pc]);
        replica::step(m, cart::mode::dispatch);
    }
    return static_cast<int64_t>(m->instructions - start);
}

uint64_t count_in(const std::vector<uint32_t>& pcs, uint32_t lo, uint32_t hi) {
    uint64_t n = 0;
    for (uint32_t pc : pcs) n += pc >= lo && pc < hi;
    return n;
}
uint64_t count_at(const std::vector<uint32_t>& pcs, uint32_t at) { return count_in(pcs, at, at + 1); }

struct routine_case {
    const char* what;
    uint32_t pc;
    std::vector<uint32_t> regs;
    std::function<void(machine*)> setup;
};

void nothing(machine*) {}

void fill_bytes(machine* m, uint32_t a, uint32_t n, uint32_t seed) {
    for (uint32_t i = 0; i < n; ++i) wr8(m, a + i, (seed + 37 * i) & 0xff);
}

// Every routine of the set, with arguments as the driver's entries give them.
std::vector<routine_case> routine_cases() {
    std::vector<routine_case> v = {
        {"main loop, two texts", 0x08012cc8, {}, nothing},
        {"main loop, three texts", 0x08012eb8, {}, nothing},
        {"test chains", 0x080130bc, {}, nothing},
        {"index loop, index 0", 0x08013594, {0}, nothing},
        {"index loop, index 2", 0x08013594, {2}, nothing},
        {"index loop, index 9", 0x08013594, {9}, nothing},
        {"slot load", 0x08013b38, {}, nothing},
        {"slot write", 0x08013c08, {}, nothing},
        {"upload 1, requests", 0x08013cf4, {}, nothing},
        {"upload 1, conversions", 0x08013cf4, {}, [](machine* m) { wr16(m, 0x02021ff0, 2); }},
        {"upload 2, requests", 0x08013db4, {}, nothing},
        {"upload 2, conversions", 0x08013db4, {}, [](machine* m) { wr16(m, 0x02022000, 1); }},
        {"upload 3, requests, 45", 0x08013fac, {45}, nothing},
        {"upload 3, requests", 0x08013fac, {7}, nothing},
        {"upload 3, conversions, 45", 0x08013fac, {45}, [](machine* m) { wr16(m, 0x02022070, 1); }},
        {"upload 3, conversions", 0x08013fac, {46}, [](machine* m) { wr16(m, 0x02022070, 1); }},
        {"columns", 0x08013e74, {}, nothing},
        {"rows", 0x08014104, {}, nothing},
        {"search", 0x0801418c, {1, 2}, [](machine* m) { fill_bytes(m, 0x020220a0, 16, 5); }},
        {"clear", 0x080141ec, {0}, nothing},
        {"slot check", 0x08014208, {3}, nothing},
        {"three calls", 0x08014250, {}, nothing},
        {"slot table", 0x08014264, {0, 0, 1}, nothing},
        {"slots and row", 0x080142ac, {}, nothing},
        {"grid", 0x08014300, {}, nothing},
        {"list", 0x08014364, {5}, [](machine* m) { fill_bytes(m, 0x02021670, 32, 1); }},
        {"save work", 0x08014394, {}, nothing},
        {"restore work", 0x080143b0, {}, nothing},
        {"limit", 0x080143cc, {150}, nothing},
        {"non-negative store", 0x08014408, {0xfffffff0}, nothing},
        {"transfer in", 0x08014420, {buf_a, buf_b, 64}, nothing},
        {"transfer out", 0x0801443c, {buf_b, buf_a, 64}, nothing},
        {"text passes", 0x08014458, {}, nothing},
        {"start marker", 0x080144f4, {}, nothing},
        {"end marker", 0x08014518, {}, nothing},
        {"group or two", 0x08014524, {}, nothing},
        {"group or one", 0x080145b8, {}, nothing},
        {"classify", 0x08014614, {3, 0, 6}, nothing},
        {"save step", 0x0801466c, {}, nothing},
        {"grid and clear", 0x080146f4, {}, nothing},
        {"byte note", 0x0801474c, {}, nothing},
        {"state reset", 0x08014790, {}, nothing},
        {"word at", 0x080147c0, {4}, nothing},
        {"save area clear", 0x080147d0, {}, nothing},
        {"save block step", 0x080148b0, {0x02023400, 0x02023480}, nothing},
        {"block copy and check", 0x08014988, {0x02023400}, nothing},
        {"two-pass update", 0x080149fc, {0x02023480}, nothing},
        {"records", 0x08014ae0, {}, nothing},
        {"byte store", 0x08014bf8, {0x1234}, nothing},
        {"state block", 0x08014c0c, {}, nothing},
        {"plane pass", 0x08014c5c, {}, nothing},
        {"request loops", 0x08014ce4, {3, 0, buf_a}, nothing},
        {"start-up", 0x08014e8c, {}, nothing},
        {"fixed loops", 0x08014ff4, {8}, nothing},
        {"fixed loops, sibling", 0x08015128, {8}, nothing},
        {"record copy", 0x08015200, {}, [](machine* m) { wr32(m, 0x020210f0, 3); }},
        {"chunk paths", 0x08015250, {3}, nothing},
        {"object add", 0x0801533c, {0, 10, 8, 8}, [](machine* m) {
             // Five words on the caller's stack: attributes, the attribute
             // word at +12 and the palette key 20 at +16.
             m->regs[reg_sp] -= 20;
             for (uint32_t i = 0; i < 5; ++i) wr32(m, m->regs[reg_sp] + 4 * i, i == 4 ? 20 : i + 1);
         }},
        {"text", 0x080154ac, {0x02023300}, [](machine* m) {
             const char s[] = "AB\nCD";
             for (uint32_t i = 0; i < sizeof s; ++i) wr8(m, 0x02023340 + i, s[i]);
             wr32(m, 0x02023300, 0x02023340);
             wr32(m, 0x02023304, 3);
             wr32(m, 0x02023308, 5);
         }},
        {"glyph class, 0x41", 0x080157a0, {0x41}, nothing},
        {"glyph class, 0xf3", 0x080157a0, {0xf3}, nothing},
        {"glyph class, 0x1f", 0x080157a0, {0x1f}, nothing},
        {"block", 0x08015c2c, {0x02023600, 3, 4}, [](machine* m) { fill_bytes(m, 0x02023600, 64, 0); }},
        {"count list", 0x08015cbc, {}, nothing},
        {"records unless", 0x08015cf0, {}, nothing},
        {"requests and queue", 0x08015d08, {}, nothing},
        {"low byte", 0x08015d68, {}, nothing},
        {"keys", 0x08015d78, {}, nothing},
        {"queue flush", 0x08015da8, {}, nothing},
        {"frame wait", 0x08015e20, {}, nothing},
        {"every 8th", 0x08015e34, {}, nothing},
        {"fill a", 0x08015e50, {0}, nothing},
        {"fill b", 0x08015ed4, {9}, nothing},
        {"fill c", 0x08015f58, {0}, nothing},
        {"fill d", 0x08015f98, {9}, nothing},
        {"copy and fill", 0x08016008, {}, nothing},
        {"guarded store, closed", 0x0801604c, {0x1234, 3}, nothing},
        {"call and store", 0x08016078, {5}, nothing},
        {"byte copy", 0x080160a4, {buf_a, buf_b, 40}, [](machine* m) { fill_bytes(m, buf_a, 64, 9); }},
        {"chunks", 0x080160c4, {3, buf_a, buf_b, 0x1234}, nothing},
        {"frame copy", 0x08016134, {0x08000000}, nothing},
        {"lines copy", 0x08016174, {}, nothing},
        {"display", 0x080161e8, {}, nothing},
        {"fill chunks", 0x08016210, {3, 0x5555, buf_c, 0x900}, nothing},
        {"lookups", 0x08016264, {}, nothing},
        {"transform, two stages", 0x080162f8, {5, 2}, nothing},
        {"transform", 0x080164d0, {6}, nothing},
        {"three-way store", 0x08018a5c, {64}, nothing},
        {"halfword DMA", 0x08018aa4, {buf_a, buf_c, 12}, [](machine* m) { fill_bytes(m, buf_a, 32, 3); }},
        {"EEPROM read", 0x08018b24, {1, 0x02023520}, nothing},
        {"EEPROM read, no such block", 0x08018b24, {2, 0x02023520}, nothing},
        {"EEPROM write with the wait", 0x08018bd4, {1, 0x02023500}, [](machine* m) { fill_bytes(m, 0x02023500, 8, 1); }},
        {"EEPROM write", 0x08018be8, {0, 0x02023500, 0}, [](machine* m) { fill_bytes(m, 0x02023500, 8, 2); }},
        {"EEPROM verify", 0x08018d48, {1, 0x02023500}, nothing},
        {"EEPROM write, verify, retries", 0x08018da0, {0, 0x02023500}, [](machine* m) { fill_bytes(m, 0x02023500, 8, 4); }},
        {"copy, aligned", 0x08018e1c, {buf_b, buf_a, 43}, [](machine* m) { fill_bytes(m, buf_a, 64, 7); }},
        {"copy, unaligned", 0x08018e1c, {buf_b + 1, buf_a, 21}, [](machine* m) { fill_bytes(m, buf_a, 64, 8); }},
    };
    return v;
}

// Every routine of the set runs to its return through the dispatcher in
// slices of 96 units, the same instructions and the same machine as the
// interpreter alone; r4-r11 and sp come back as they were. Runs of up to
// 50,000 instructions are also cut into slices of one unit.
TEST(SetFourteen, EveryRoutineMatchesTheInterpreter) {
    std::set<uint32_t> entered;
    for (const routine_case& c : routine_cases()) {
        SCOPED_TRACE(c.what);
        entered.insert(c.pc);
        cart::machine_ptr a = fresh();
        ASSERT_TRUE(a);
        call(a.get(), c.pc, c.regs);
        c.setup(a.get());
        const uint32_t sp = a->regs[reg_sp];
        const int64_t n = run_sliced(a.get(), 96, cart::mode::dispatch, 2000000);
        ASSERT_GT(n, 0);
        EXPECT_EQ(a->compiled_steps + a->fallback_steps, a->instructions);
        EXPECT_EQ(a->regs[reg_sp], sp);
        for (uint32_t i = 4; i < 12; ++i) EXPECT_EQ(a->regs[i], 0x01010101u * i) << "r" << i;

        cart::machine_ptr b = fresh();
        call(b.get(), c.pc, c.regs);
        c.setup(b.get());
        EXPECT_EQ(run_sliced(b.get(), 96, cart::mode::interpreter, 2000000), n);
        EXPECT_EQ(cart::state_differences(a.get(), b.get()), "");

        if (n <= 50000) {
            cart::machine_ptr d = fresh();
            call(d.get(), c.pc, c.regs);
            c.setup(d.get());
            EXPECT_EQ(run_sliced(d.get(), 1, cart::mode::dispatch, 2000000), n);
            d->budget = a->budget;  // what is left of the last slice
            EXPECT_EQ(cart::state_differences(a.get(), d.get()), "");
        }
    }
    EXPECT_EQ(entered.size(), 86u);
}

// Straight-line routines: every instruction once, their stated lengths.
TEST(SetFourteen, StraightLineRoutinesRunEachInstructionOnce) {
    struct count_case {
        uint32_t pc;
        int64_t steps;
    };
    const count_case cases[] = {{0x08014420, 12}, {0x0801443c, 12}, {0x080144f4, 13}, {0x08014518, 4},
                                {0x080147c0, 6},   {0x08014c0c, 26}, {0x08016264, 54}, {0x080162f8, 203},
                                {0x080164d0, 99}};
    for (const count_case& c : cases) {
        for (int32_t budget : {1, 96, 1000}) {
            cart::machine_ptr m = fresh();
            call(m.get(), c.pc, {3, 4, 5});
            EXPECT_EQ(run_sliced(m.get(), budget, cart::mode::dispatch, 10000), c.steps) << std::hex << c.pc << " " << budget;
            EXPECT_EQ(m->fallback_steps, 0u) << std::hex << c.pc;
        }
    }
}

// The countdown at 0x08014790 (state at 0x020218a0: count +2, position +4,
// hold flag +8; limit 64, start position 0x100, restart count 64): held, it
// changes nothing (10 instructions); otherwise the count goes down by one
// (13), and at 0 (17) or past the limit (11) the position and the count
// start again.
TEST(SetFourteen, CountdownHoldsCountsAndRestarts) {
    const struct {
        const char* what;
        uint8_t hold;
        uint16_t count;
        int64_t steps;
        uint16_t count_after;
        uint32_t position_after;
    } cases[] = {
        {"held", 1, 5, 10, 5, 0x55},
        {"counting", 0, 5, 13, 4, 0x55},
        {"reaching 0", 0, 1, 17, 64, 0x100},
        {"past the limit", 0, 100, 11, 64, 0x100},
        {"negative", 0, 0xfff0, 13, 0xffef, 0x55},
    };
    for (const auto& c : cases) {
        for (int32_t budget : {1, 96}) {
            cart::machine_ptr m = fresh();
            wr16(m.get(), 0x020218a2, c.count);
            wr32(m.get(), 0x020218a4, 0x55);
            wr8(m.get(), 0x020218a8, c.hold);
            call(m.get(), 0x08014790, {});
            EXPECT_EQ(run_sliced(m.get(), budget, cart::mode::dispatch, 1000), c.steps) << c.what << " " << budget;
            EXPECT_EQ(rd16(m.get(), 0x020218a2), c.count_after) << c.what;
            EXPECT_EQ(rd32(m.get(), 0x020218a4), c.position_after) << c.what;
        }
    }
}

// The 48 x 120 loop: one pass is 8, 19, 20 or 25 instructions; the first
// byte of the routine's window picks the path (0: the short one; 2: bit 0
// clear; 3: bits 0 and 1; 1: bit 0 alone). Outside the inner loop: 14 instructions before the first row, 11 + 3 per row, 6 after.
TEST(SetFourteen, RowLoopPassesAcrossSlices) {
    const struct {
        uint8_t byte;
        int64_t per_pass;
    } cases[] = {{0, 8}, {2, 20}, {3, 19}, {1, 25}};
    for (const auto& c : cases) {
        const int64_t want = 14 + 48 * (11 + 120 * c.per_pass + 3) + 6;
        cart::machine_ptr a = fresh();
        wr8(a.get(), 0x02022080, c.byte);
        call(a.get(), 0x08014104, {});
        EXPECT_EQ(run_sliced(a.get(), 96, cart::mode::dispatch, 1000000), want) << int(c.byte);
        cart::machine_ptr b = fresh();
        wr8(b.get(), 0x02022080, c.byte);
        call(b.get(), 0x08014104, {});
        EXPECT_EQ(run_sliced(b.get(), 96, cart::mode::interpreter, 1000000), want) << int(c.byte);
        EXPECT_EQ(cart::state_differences(a.get(), b.get()), "");
    }
}

// The 32 KiB copy loops: 8192 passes of five instructions.
TEST(SetFourteen, CopyLoopsRunTheirPassesAcrossSlices) {
    for (uint32_t pc : {0x08014394u, 0x080143b0u}) {
        cart::machine_ptr m = fresh();
        call(m.get(), pc, {});
        EXPECT_EQ(run_sliced(m.get(), 96, cart::mode::dispatch, 100000), 5 + 5 * 8192 + 1) << std::hex << pc;
    }
}

// The halfword clear: r0 non-zero runs the compare, the NE
// and bx lr; r0 = 0 clears 160 halfwords, the last at the literal word's
// address. Entered in its loop, it returns to whatever lr holds.
TEST(SetFourteen, HalfwordClear) {
    const uint32_t area = 0x020220b0;
    cart::machine_ptr m = fresh();
    call(m.get(), 0x080141ec, {1});
    EXPECT_EQ(run_sliced(m.get(), 96, cart::mode::dispatch, 100), 3);

    m = fresh();
    for (uint32_t i = 0; i < 162; ++i) wr16(m.get(), area - 2 + 2 * i, 0xabcd);
    call(m.get(), 0x080141ec, {0});
    std::vector<uint32_t> pcs;
    ASSERT_GT(trace(m.get(), &pcs, 10000), 0);
    EXPECT_EQ(count_at(pcs, 0x080141fa), 160u);  // the store
    EXPECT_EQ(rd16(m.get(), area - 2), 0xabcdu);
    EXPECT_EQ(rd16(m.get(), area + 320), 0xabcdu);
    for (uint32_t i = 0; i < 160; ++i) EXPECT_EQ(rd16(m.get(), area + 2 * i), 0u) << i;

    // In the loop, with r2 = 6: four more stores, then bx lr.
    m = fresh();
    wr16(m.get(), area + 8, 0x1111);
    call(m.get(), 0x080141f8, {0, area, 6});
    EXPECT_EQ(run_sliced(m.get(), 96, cart::mode::dispatch, 100), 4 * 5 + 1);
    EXPECT_EQ(rd16(m.get(), area + 6), 0u);
    EXPECT_EQ(rd16(m.get(), area + 8), 0x1111u);
}

// The four-entry search: an index from 0 to 3; an argument
// other than 0, 1 or 2 returns (r1 + 1) & 3 after four passes.
TEST(SetFourteen, SearchReturnsAnIndex) {
    for (uint32_t arg = 0; arg < 6; ++arg) {
        for (uint32_t r1 : {0u, 1u, 2u, 3u, 0xfffffffeu}) {
            cart::machine_ptr m = fresh();
            for (uint32_t e = 0; e < 4; ++e) wr32(m.get(), 0x020220a0 + 4 * e, 0x05050501u + e * 0x02020200u);
            call(m.get(), 0x0801418c, {arg, r1});
            ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
            EXPECT_LT(m->regs[0], 4u);
            if (arg > 2) {
                EXPECT_EQ(m->regs[0], (r1 + 1) & 3) << arg << " " << r1;
            }
        }
    }
}

// The slot load whose read of the block gives non-zero: 14 of
// its own instructions, the calls of 0x080144f4, 0x08005e84 and 0x08014518
// only, and that value returned. The read is not run here: at its entry the
// test returns to the caller with r0 = 1 as the routine of set 2 may.
TEST(SetFourteen, SlotLoadReturnsAFailedRead) {
    cart::machine_ptr m = fresh();
    call(m.get(), 0x08013b38, {});
    std::vector<uint32_t> pcs;
    while (m->regs[reg_pc] != 0x08005e84 && pcs.size() < 1000) {
        pcs.push_back(m->regs[reg_pc]);
        replica::step(m.get(), cart::mode::dispatch);
    }
    ASSERT_EQ(m->regs[reg_pc], 0x08005e84u);
    m->regs[0] = 1;
    m->regs[reg_pc] = m->regs[reg_lr] & ~1u;
    ASSERT_GT(trace(m.get(), &pcs, 1000), 0);
    EXPECT_EQ(count_in(pcs, 0x08013b38, 0x08013bd4), 14u);
    EXPECT_EQ(count_at(pcs, 0x080144f4), 1u);
    EXPECT_EQ(count_at(pcs, 0x08014518), 1u);
    EXPECT_EQ(count_at(pcs, 0x08014420), 0u);
    EXPECT_EQ(m->regs[0], 1u);
}

// The third member of the family: r0 = 45 makes the second
// call from 0x08014080 and jumps over 0x080140a0 with the B at 0x08014082;
// any other r0 jumps over the first site. Five calls, one decrement.
TEST(SetFourteen, FamilyMemberChoosesItsSecondCall) {
    for (uint32_t arg : {45u, 44u, 0u}) {
        cart::machine_ptr m = fresh();
        wr16(m.get(), 0x02022070, 3);
        call(m.get(), 0x08013fac, {arg});
        std::vector<uint32_t> pcs;
        ASSERT_GT(trace(m.get(), &pcs, 100000), 0);
        EXPECT_EQ(count_at(pcs, 0x08014080), arg == 45 ? 1u : 0u);
        EXPECT_EQ(count_at(pcs, 0x08014082), arg == 45 ? 1u : 0u);
        EXPECT_EQ(count_at(pcs, 0x080140a0), arg == 45 ? 0u : 1u);
        EXPECT_EQ(count_at(pcs, 0x0800a8a0), 5u);
        EXPECT_EQ(rd16(m.get(), 0x02022070), 2u);
    }
}

// fn_08014524_1 with its switch word (the value of its literal word
// 0x08014558) set: 512 bytes from its first block (literal 0x080145ac) to the
// destination its literal word 0x080145b4 names, then 224 bytes from its
// second block's 33rd byte (literal 0x080145b0, + 32) over the switch word
// and its group, both through 0x0800a8a0; then the switch word is cleared.
// Black at level 31 comes out as 0x0421: each channel 31 - floor(31 * 32 /
// 32) = 0, then one step. The halfwords around both destinations stay.
TEST(SetFourteen, GroupOrTwoConvertsIntoItsOwnBuffers) {
    constexpr uint16_t untouched = 0xbeef;
    cart::machine_ptr p = fresh();
    machine* m = p.get();
    const uint32_t switch_word = replica::rom32(m, 0x08014558), first = replica::rom32(m, 0x080145ac);
    const uint32_t second = replica::rom32(m, 0x080145b0) + 32, destination = replica::rom32(m, 0x080145b4);
    for (uint32_t i = 0; i < 512; i += 2) wr16(m, first + i, 0);
    for (uint32_t i = 0; i < 224; i += 2) wr16(m, second + i, 0);
    wr16(m, 0x02016800, 31 << 11);  // the level halfword of 0x0800a8a0
    for (uint32_t a : {switch_word - 2, switch_word + 224, destination - 2, destination + 512}) wr16(m, a, untouched);
    wr32(m, switch_word, 1);
    call(m, 0x08014524, {});
    ASSERT_GT(run_sliced(m, 96, cart::mode::dispatch, 200000), 0);
    EXPECT_EQ(rd16(m, switch_word), 0u);
    EXPECT_EQ(rd16(m, switch_word + 2), 0u);
    for (uint32_t i = 4; i < 224; i += 2) ASSERT_EQ(rd16(m, switch_word + i), 0x0421u) << i;
    for (uint32_t i = 0; i < 512; i += 2) ASSERT_EQ(rd16(m, destination + i), 0x0421u) << i;
    for (uint32_t a : {switch_word - 2, switch_word + 224, destination - 2, destination + 512}) {
        EXPECT_EQ(rd16(m, a), untouched) << std::hex << a;
    }
}

// A slice that ends between the halves of a BL: the first
// half leaves the intermediate lr; the second half, entered through the
// entries, adds its offset to the lr it finds.
TEST(SetFourteen, ResumesBetweenTheHalvesOfABl) {
    struct bl_case {
        uint32_t routine, first_half, lr, target;
        std::function<void(machine*)> setup;
    };
    const bl_case cases[] = {
        {0x08013b38, 0x08013b3e, 0x08005b42, 0x08005e84, nothing},
        {0x08013cf4, 0x08013d6a, 0x08009d6e, 0x0800a8a0, [](machine* m) { wr16(m, 0x02021ff0, 1); }},
    };
    for (const bl_case& c : cases) {
        cart::machine_ptr m = fresh();
        c.setup(m.get());
        call(m.get(), c.routine, {});
        ASSERT_GE(replica::run_to(m.get(), c.first_half, cart::mode::dispatch, 100000), 0);
        replica::step(m.get(), cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], c.first_half + 2);
        EXPECT_EQ(m->regs[reg_lr], c.lr);
        replica::step(m.get(), cart::mode::dispatch);
        EXPECT_EQ(m->regs[reg_pc], c.target);
        EXPECT_EQ(m->regs[reg_lr], (c.first_half + 4) | 1);
        EXPECT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 200000), 0);
    }
}

// A BL second half entered with another lr: with lr =
// 0x0801601e the copy routine is called; with another lr the PC becomes lr
// + 166, the direct call of 0x080160c4 returns at once, and so does the
// routine.
TEST(SetFourteen, SecondHalfWithAnotherLr) {
    cart::machine_ptr m = fresh();
    call(m.get(), 0x0801601c, {});
    m->regs[reg_sp] -= 8;
    m->regs[reg_lr] = 0x0801601e;
    m->budget = 2;
    const uint64_t before = m->compiled_steps;
    dispatch(m.get());
    EXPECT_EQ(m->compiled_steps - before, 2u);
    EXPECT_EQ(m->regs[reg_pc], 0x080160c6u);  // the copy routine's second instruction

    m = fresh();
    call(m.get(), 0x0801601c, {});
    m->regs[reg_lr] = 0x08014000;
    m->budget = 50;
    const uint64_t compiled = m->compiled_steps;
    dispatch(m.get());
    EXPECT_EQ(m->compiled_steps - compiled, 1u);
    EXPECT_EQ(m->regs[reg_pc], 0x08014000u + 166);
    EXPECT_EQ(m->regs[reg_lr], 0x0801601fu);
}

// The interworking call: the direct call of
// the stub returns with the Thumb bit clear and the PC at 0x08018e88; the
// routine returns without running the instruction after its BL, and the
// ARM code comes back there, where the dispatcher enters the routine again.
TEST(SetFourteen, InterworkingCallLeavesAndComesBack) {
    struct iw_case {
        uint32_t routine, bl, back;
        uint32_t r0;
    };
    const iw_case cases[] = {{0x08012cc8, 0x08012d2a, 0x08012d2e, 0},
                             {0x08012eb8, 0x08012f1a, 0x08012f1e, 0},
                             {0x080130bc, 0x08013136, 0x0801313a, 0},
                             {0x08013594, 0x08013618, 0x0801361c, 2}};
    for (const iw_case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.routine);
        cart::machine_ptr m = fresh();
        call(m.get(), c.routine, {c.r0});
        ASSERT_GE(replica::run_to(m.get(), c.bl, cart::mode::dispatch, 200000), 0);
        m->budget = 1000;
        const uint64_t before = m->compiled_steps;
        dispatch(m.get());
        EXPECT_EQ(m->compiled_steps - before, 3u);  // the BL halves and the stub's bx pc
        EXPECT_EQ(m->regs[reg_pc], 0x08018e88u);
        EXPECT_EQ(m->cpsr & 0x20, 0u);
        EXPECT_EQ(m->regs[reg_lr], c.back | 1);
        ASSERT_GE(replica::run_to(m.get(), c.back, cart::mode::dispatch, 200000), 0);
        EXPECT_NE(m->cpsr & 0x20, 0u);
        EXPECT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 2000000), 0);
    }
}

// The index loop. Index 0: the second table's block sets r10
// to 1, the restart runs the set-up (and the interworking call) again with
// index 1, whose block sets 4, and 4 is returned; index 2 returns 5.
TEST(SetFourteen, IndexLoopRestartsAndReturns) {
    const struct {
        uint32_t index, result, loader_calls;
    } cases[] = {{0, 4, 2}, {1, 4, 1}, {2, 5, 1}, {6, 4, 1}};
    for (const auto& c : cases) {
        cart::machine_ptr m = fresh();
        call(m.get(), 0x08013594, {c.index});
        std::vector<uint32_t> pcs;
        ASSERT_GT(trace(m.get(), &pcs, 2000000), 0) << c.index;
        EXPECT_EQ(m->regs[0], c.result) << c.index;
        EXPECT_EQ(count_at(pcs, 0x08018e88), c.loader_calls) << c.index;
        EXPECT_EQ(count_at(pcs, 0x08013abc), c.loader_calls - 1) << c.index;  // the restart's B
    }
}

// An index above 9 takes the bounded branches without reading a table: the
// first to the join, the second to the end of the pass; with r10 equal to
// the index the loop then goes on by itself.
TEST(SetFourteen, IndexAboveNineTakesTheBoundedBranches) {
    for (uint32_t index : {10u, 0x80000000u, 0xffffffffu}) {
        cart::machine_ptr m = fresh();
        call(m.get(), 0x08013594, {index});
        std::vector<uint32_t> pcs;
        while (pcs.size() < 100000) {
            pcs.push_back(m->regs[reg_pc]);
            replica::step(m.get(), cart::mode::dispatch);
        }
        EXPECT_GT(count_at(pcs, 0x080136ba), 1u);  // the first B
        EXPECT_GT(count_at(pcs, 0x080138ea), 1u);  // the second B
        EXPECT_EQ(count_at(pcs, 0x080136bc), 0u);  // no table read
        EXPECT_EQ(count_at(pcs, 0x080138ec), 0u);
        EXPECT_EQ(count_in(pcs, 0x08013744, 0x08013894), 0u);
        EXPECT_EQ(count_in(pcs, 0x0801394c, 0x08013a92), 0u);
    }
}

// A computed jump to a word that is none of the routine's instructions: the
// routine returns right after the jump with the PC there, in Thumb state.
TEST(SetFourteen, ComputedJumpOutOfTheRoutine) {
    cart::machine_ptr m = fresh();
    call(m.get(), 0x08013594, {3});
    const uint32_t entry = 0x0801371c + 4 * 3;
    m->rom[entry - 0x08000000] = 0xec;  // 0x080141ec, another routine's first instruction
    m->rom[entry - 0x07ffffff] = 0x41;
    m->rom[entry - 0x07fffffe] = 0x01;
    m->rom[entry - 0x07fffffd] = 0x08;
    ASSERT_GE(replica::run_to(m.get(), 0x080136c4, cart::mode::dispatch, 200000), 0);
    m->budget = 1000;
    const uint64_t before = m->compiled_steps;
    dispatch(m.get());
    EXPECT_EQ(m->regs[reg_pc], 0x080141ecu);
    EXPECT_NE(m->cpsr & 0x20, 0u);
    EXPECT_GE(m->compiled_steps - before, 1u);
}

// The character classes: a table word that is one of the
// routine's instructions goes on in the same native call; a low byte below
// 32 reads no table.
TEST(SetFourteen, GlyphClassJumpStaysInOneCall) {
    for (uint32_t code : {0x20u, 0x41u, 0x7eu, 0xa0u, 0xdfu, 0x1fu, 0x00u}) {
        cart::machine_ptr m = fresh();
        call(m.get(), 0x080157a0, {code});
        m->budget = 10000;
        dispatch(m.get());
        EXPECT_EQ(m->regs[reg_pc], sentinel) << code;
        EXPECT_EQ(m->fallback_steps, 0u) << code;
    }
}

// The wait of 0x08015e20: three instructions a pass while the
// word reads zero, across slices; here the literal word is pointed at RAM.
TEST(SetFourteen, FrameWaitSpinsAcrossSlices) {
    const uint32_t word = 0x02023700;
    cart::machine_ptr m = fresh();
    const uint32_t lit = 0x08015e30 - 0x08000000;
    m->rom[lit] = word & 0xff, m->rom[lit + 1] = (word >> 8) & 0xff, m->rom[lit + 2] = (word >> 16) & 0xff, m->rom[lit + 3] = word >> 24;
    wr32(m.get(), word, 5);
    call(m.get(), 0x08015e20, {});
    for (int slice = 0; slice < 4; ++slice) {
        m->budget = 96;
        while (m->budget > 0) dispatch(m.get());
        EXPECT_GE(m->regs[reg_pc], 0x08015e26u);
        EXPECT_LE(m->regs[reg_pc], 0x08015e2au);
    }
    EXPECT_EQ(m->instructions, 3u + 3 * 128 - 3);
    wr32(m.get(), word, 1);
    EXPECT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 100), 0);
}

// The chunk copy's wait: four units a pass while bit 31 of
// the control word reads set; here the request words are pointed at RAM,
// where the routine's own control word keeps bit 31 set until it is cleared.
TEST(SetFourteen, ChunkWaitSpinsUntilTheBitClears) {
    const uint32_t words = 0x02023800;
    cart::machine_ptr m = fresh();
    const uint32_t lit = 0x08016130 - 0x08000000;
    m->rom[lit] = words & 0xff, m->rom[lit + 1] = (words >> 8) & 0xff, m->rom[lit + 2] = (words >> 16) & 0xff, m->rom[lit + 3] = words >> 24;
    call(m.get(), 0x080160c4, {3, 0x08000000, buf_a, 0x100});
    ASSERT_GE(replica::run_to(m.get(), 0x08016112, cart::mode::dispatch, 1000), 0);
    const uint64_t start = m->instructions;
    for (int slice = 0; slice < 3; ++slice) {
        m->budget = 96;
        while (m->budget > 0) dispatch(m.get());
        EXPECT_GE(m->regs[reg_pc], 0x08016112u);
        EXPECT_LE(m->regs[reg_pc], 0x08016118u);
    }
    EXPECT_EQ(m->instructions - start, 3u * 96);
    EXPECT_EQ(rd32(m.get(), words + 8), 0x84000040u);
    wr32(m.get(), words + 8, 0x04000040);
    EXPECT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), 0x08000000u);
    EXPECT_EQ(rd32(m.get(), words + 4), buf_a);
}

// The request groups land in one block of request words in the set's
// scratch area, shared by every routine that writes them: the last group's
// words stay there and a read-back gives the control word as stored. (The
// chunk copy at 0x080160c4 is not among them: its wait needs bit 31 to clear.)
TEST(SetFourteen, RequestWordsKeepTheLastGroup) {
    cart::machine_ptr m = fresh();
    ASSERT_TRUE(m);
    // The pool words that give the request words' address, one per load.
    constexpr uint32_t pools[] = {0x08013d38, 0x08013dfc, 0x08013fd8, 0x08014038, 0x08014438,
                                  0x08014454, 0x08014510, 0x08014e6c, 0x08015d4c, 0x08015ddc,
                                  0x08015e80, 0x08015ec4, 0x08015f04, 0x08015f48, 0x08015f6c,
                                  0x08015f90, 0x08015fbc, 0x08015ff8, 0x08016040, 0x08016260};
    const uint32_t words = replica::rom32(m.get(), pools[0]);
    EXPECT_EQ(words % 16, 0u);
    EXPECT_GE(words, 0x02020000u);
    EXPECT_LE(words + 12, 0x02024000u);
    for (uint32_t p : pools) EXPECT_EQ(replica::rom32(m.get(), p), words) << std::hex << p;

    // 0x08014420: source r0, destination r1, control 0x84000000 | r2 / 4
    // (0x1234 / 4 = 0x48d); r0 the control word read back, r1 the one stored.
    call(m.get(), 0x08014420, {buf_a, buf_b, 0x1234});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), buf_a);
    EXPECT_EQ(rd32(m.get(), words + 4), buf_b);
    EXPECT_EQ(rd32(m.get(), words + 8), 0x8400048du);
    EXPECT_EQ(m->regs[0], 0x8400048du);
    EXPECT_EQ(m->regs[1], 0x8400048du);

    // 0x0801443c, the mirror: r1 the source, r0 the destination; 64 / 4 = 0x10.
    m = fresh();
    call(m.get(), 0x0801443c, {buf_c, buf_a, 64});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), buf_a);
    EXPECT_EQ(rd32(m.get(), words + 4), buf_c);
    EXPECT_EQ(rd32(m.get(), words + 8), 0x84000010u);
    EXPECT_EQ(m->regs[0], 0x84000010u);
    EXPECT_EQ(m->regs[1], 0x84000010u);

    // 0x08016210 with 0x900 bytes, below the limit word 0xfffff000: one pass. The
    // stack word lies 24 bytes below the entry sp (five registers pushed,
    // then 4 bytes of frame) and holds r1; its address is the source word;
    // the control word is 0x85000000 | 0x900 / 4 = 0x85000240.
    m = fresh();
    call(m.get(), 0x08016210, {3, 0x5555, buf_c, 0x900});
    const uint32_t sp = m->regs[reg_sp];
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), sp - 24);
    EXPECT_EQ(rd32(m.get(), sp - 24), 0x5555u);
    EXPECT_EQ(rd32(m.get(), words + 4), buf_c);
    EXPECT_EQ(rd32(m.get(), words + 8), 0x85000240u);

    // The family's request arm (0x08013cf4 with its counter at 0): three
    // groups with one control word; the third group's source and destination
    // (the pool words at 0x08013d4c and 0x08013d50) and the control word (at
    // 0x08013d54) remain.
    m = fresh();
    call(m.get(), 0x08013cf4, {});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), replica::rom32(m.get(), 0x08013d4c));
    EXPECT_EQ(rd32(m.get(), words + 4), replica::rom32(m.get(), 0x08013d50));
    EXPECT_EQ(rd32(m.get(), words + 8), replica::rom32(m.get(), 0x08013d54));

    // The chunk copy writes its three words elsewhere: after a request of
    // 0x08014420 (0x84000000 | 64 / 4 = 0x84000010) a copy of 0x100 bytes
    // ends, and the block still holds that request.
    m = fresh();
    call(m.get(), 0x08014420, {buf_a, buf_b, 64});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_NE(replica::rom32(m.get(), 0x08016130), words);
    call(m.get(), 0x080160c4, {3, buf_c, buf_a, 0x100});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), words), buf_a);
    EXPECT_EQ(rd32(m.get(), words + 4), buf_b);
    EXPECT_EQ(rd32(m.get(), words + 8), 0x84000010u);
}

// The guarded store: only a guard word of exactly 1 stores
// the halfword and calls 0x0800761c.
TEST(SetFourteen, GuardedStoreOnlyAtOne) {
    for (uint32_t guard : {0u, 1u, 2u, 0xffffffffu}) {
        cart::machine_ptr m = fresh();
        wr32(m.get(), 0x02020050, guard);
        call(m.get(), 0x0801604c, {0x12345678, 5});
        std::vector<uint32_t> pcs;
        ASSERT_GT(trace(m.get(), &pcs, 100000), 0);
        EXPECT_EQ(rd16(m.get(), 0x02020060 + 10), guard == 1 ? 0x5678u : 0u) << guard;
        EXPECT_EQ(count_at(pcs, 0x0800761c), guard == 1 ? 1u : 0u) << guard;
    }
}

// The call and store: 0x08005f8c gets 0 when the tested word
// or the argument is 0, else the argument; the argument's low half is kept.
TEST(SetFourteen, CallAndStorePassesZeroOrTheArgument) {
    for (uint32_t word : {0u, 1u}) {
        for (uint32_t arg : {0u, 0x00120034u}) {
            cart::machine_ptr m = fresh();
            wr32(m.get(), 0x02020090, word);
            call(m.get(), 0x08016078, {arg});
            ASSERT_GE(replica::run_to(m.get(), 0x08005f8c, cart::mode::dispatch, 1000), 0);
            EXPECT_EQ(m->regs[0], word && arg ? arg : 0u);
            m->regs[reg_pc] = m->regs[reg_lr] & ~1u;  // back, as the routine of set 2 returns
            EXPECT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
            EXPECT_EQ(rd16(m.get(), 0x02020094), arg & 0xffff);
        }
    }
}

// The byte copy: nothing for a count of 0 or below; entered
// at 0x080160b0 it copies a byte before its first test.
TEST(SetFourteen, ByteCopyCounts) {
    for (uint32_t count : {0u, 0xffffffffu, 0x80000000u}) {
        cart::machine_ptr m = fresh();
        wr8(m.get(), buf_b, 0x5a);
        call(m.get(), 0x080160a4, {buf_a, buf_b, count});
        ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 100), 0);
        EXPECT_EQ(rd8(m.get(), buf_b), 0x5au);
    }
    cart::machine_ptr m = fresh();
    wr8(m.get(), buf_a, 0x77);
    call(m.get(), 0x080160b0, {0, 0, 0});
    m->regs[3] = 0, m->regs[4] = buf_b, m->regs[5] = buf_a;
    m->regs[reg_sp] -= 12;
    wr32(m.get(), m->regs[reg_sp] + 8, sentinel);
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 100), 0);
    EXPECT_EQ(rd8(m.get(), buf_b), 0x77u);
}

// The record copy: a count word of 0 copies nothing and still
// stores 1 through the done address.
TEST(SetFourteen, RecordCopyWithNoRecords) {
    cart::machine_ptr m = fresh();
    wr32(m.get(), 0x020210f0, 0);
    wr32(m.get(), 0x020210f4, 0);
    call(m.get(), 0x08015200, {});
    ASSERT_GT(run_sliced(m.get(), 96, cart::mode::dispatch, 1000), 0);
    EXPECT_EQ(rd32(m.get(), 0x020210f4), 1u);
}

// The guarded call: a guard word above 1 goes straight to the
// return path at 0x08015cfe, the call's return point.
TEST(SetFourteen, RecordsUnlessTheGuardIsAboveOne) {
    for (uint32_t guard : {0u, 1u, 2u}) {
        cart::machine_ptr m = fresh();
        wr32(m.get(), 0x02020830, guard);
        call(m.get(), 0x08015cf0, {});
        std::vector<uint32_t> pcs;
        ASSERT_GT(trace(m.get(), &pcs, 10000), 0);
        EXPECT_EQ(count_at(pcs, 0x08015cfe), 1u);
        EXPECT_EQ(count_at(pcs, 0x08014ae0), guard > 1 ? 0u : 1u);
    }
}

// The copy: nothing for r2 = 0, r0 returned; unaligned
// addresses byte by byte; aligned ones by words and the rest by bytes.
TEST(SetFourteen, CopyByBytesAndWords) {
    for (uint32_t dst_off : {0u, 1u}) {
        for (uint32_t n : {0u, 3u, 15u, 16u, 17u, 35u}) {
            cart::machine_ptr m = fresh();
            fill_bytes(m.get(), buf_a, 64, n);
            for (uint32_t i = 0; i < 64; ++i) wr8(m.get(), buf_b + i, 0xcc);
            call(m.get(), 0x08018e1c, {buf_b + dst_off, buf_a, n});
            std::vector<uint32_t> pcs;
            ASSERT_GT(trace(m.get(), &pcs, 10000), 0);
            EXPECT_EQ(m->regs[0], buf_b + dst_off);
            EXPECT_NE(m->cpsr & 0x20, 0u);  // pop {r4, r5, pc} stays in Thumb state
            for (uint32_t i = 0; i < 64; ++i) {
                const bool in = i >= dst_off && i < dst_off + n;
                EXPECT_EQ(rd8(m.get(), buf_b + i), in ? (n + 37 * (i - dst_off)) & 0xff : 0xccu) << n << " " << i;
            }
        }
    }
}

// A PC on a literal word or an alignment halfword has no entry: the
// dispatcher hands it to the interpreter.
TEST(SetFourteen, HolesAreNotEntered) {
    for (uint32_t pc : {0x08013d32u, 0x08013d34u, 0x0801371cu, 0x08015800u}) {
        cart::machine_ptr m = fresh();
        call(m.get(), pc, {});
        m->budget = 1;
        const uint64_t compiled = m->compiled_steps, fallback = m->fallback_steps;
        dispatch(m.get());
        EXPECT_EQ(m->compiled_steps, compiled) << std::hex << pc;
        EXPECT_EQ(m->fallback_steps, fallback + 1) << std::hex << pc;
    }
}

// The main loop of 0x08012cc8 runs while the first halfword
// is not 0; the call of 0x0801251c is made on the first pass only.
TEST(SetFourteen, MainLoopCallsTheFirstPassRoutineOnce) {
    for (uint32_t pc : {0x08012cc8u, 0x08012eb8u}) {
        cart::machine_ptr m = fresh();
        wr16(m.get(), 0x02022370, 1);
        call(m.get(), pc, {});
        std::vector<uint32_t> pcs;
        const uint32_t head = pc == 0x08012cc8 ? 0x08012d94 : 0x08012f84;
        uint32_t heads = 0;
        while (heads < 5 && pcs.size() < 2000000) {
            if (m->regs[reg_pc] == head) ++heads;
            pcs.push_back(m->regs[reg_pc]);
            replica::step(m.get(), cart::mode::dispatch);
        }
        ASSERT_EQ(heads, 5u);
        wr16(m.get(), 0x02022370, 0);
        ASSERT_GT(trace(m.get(), &pcs, 2000000), 0);
        EXPECT_EQ(count_at(pcs, 0x0801251c), 1u);
        EXPECT_EQ(count_at(pcs, pc == 0x08012cc8 ? 0x08012e6c : 0x08013070), 1u);  // the exit path
        EXPECT_EQ(m->regs[reg_sp], stack_top);
    }
}

// The first pass reaches the expander at 0x0801251c through the BL pair whose
// second half lies at 0x08012dd4 (0x08012fd4): the step before the expander's
// first instruction is that half, LR holds the address after it with bit 0
// set, and r0 holds the source offset that the pool word between the NE and
// the pair gives (16; 48).
TEST(SetFourteen, FirstPassCallsTheExpanderFromItsPair) {
    struct site_case {
        uint32_t routine;
        uint32_t second_half;
        uint32_t lr;      // second half + 2, bit 0 set
        uint32_t offset;  // the literal word loaded into r0
    };
    const site_case cases[] = {{0x08012cc8, 0x08012dd4, 0x08012dd7, 16}, {0x08012eb8, 0x08012fd4, 0x08012fd7, 48}};
    for (const site_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.routine);
        cart::machine_ptr m = fresh();
        ASSERT_TRUE(m);
        call(m.get(), c.routine, {});
        uint32_t previous = 0;
        uint64_t steps = 0;
        while (m->regs[reg_pc] != 0x0801251c && m->regs[reg_pc] != sentinel && steps < 2000000 && !m->stopped) {
            previous = m->regs[reg_pc];
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        ASSERT_EQ(m->regs[reg_pc], 0x0801251cu);
        EXPECT_EQ(previous, c.second_half);
        EXPECT_EQ(m->regs[reg_lr], c.lr);
        EXPECT_EQ(m->regs[0], c.offset);
    }
}

// Every routine of the set runs in a 600-frame run of the driver (with the
// routines of the other Thumb sets, where missing, returning at once), whose
// checks pass and which keeps sp and r4-r11 for every call.
TEST(SetFourteen, DriverEntersEveryRoutine) {
    cart::machine_ptr m = fresh();
    ASSERT_TRUE(m);
    ASSERT_TRUE(coverage_start(m.get()));
    uint32_t last = 0;
    while (!m->stopped && m->frames < 600) {
        cart::run_slice(m.get(), cart::mode::dispatch);
        if (m->frames != last) last = m->frames, m->sample_count = 0;
    }
    std::string missing;
    for (const routine_case& c : routine_cases())
        if (!(m->coverage->rom_executed[c.pc - 0x08000000] & coverage_ran_thumb)) {
            missing += ' ';
            missing += std::to_string(c.pc);
        }
    EXPECT_EQ(missing, "");
    const replica::status s = replica::read_status(m.get());
    EXPECT_EQ(s.bad_sp, 0u) << std::hex << s.last_bad;
    EXPECT_EQ(s.bad_regs, 0u) << std::hex << s.last_bad;
    // The last of the set's entries to come due first runs on pass 109.
    EXPECT_GE(s.passes, 110u);
    const cart::result res = cart::read_result(m.get());
    EXPECT_EQ(res.failures, 0u) << cart::describe(res);
    std::free(m->coverage->tuples);
    std::free(m->coverage);
    m->coverage = nullptr;
}

}  // namespace

namespace {

// Runs a Thumb routine to its return through the dispatcher in slices of 96
// units; r0 afterwards.
uint32_t run_routine(machine* m, uint32_t pc, const std::vector<uint32_t>& regs, uint64_t limit) {
    call(m, pc, regs);
    EXPECT_GT(run_sliced(m, 96, cart::mode::dispatch, limit), 0) << std::hex << pc;
    return m->regs[0];
}

// The serial EEPROM cluster on the save chip of the memory bus: a block
// written with the wait reads back as written, the verify answers 0 for
// equal halfwords and 0x8000 at the first difference, the write-verify-retry
// routine succeeds at its first attempt, and block numbers from the count
// in the chip record on (2 here) get the out-of-range word (0x80ff in the
// literal pools) from every member without touching the chip. The write
// with the wait lasts more than 136 scanlines (the line counter's rises).
TEST(SetFourteen, EepromBlocksRoundTrip) {
    constexpr uint32_t out = 0x02023500, in = 0x02023520;
    constexpr uint32_t line_cycles = 1232;
    const uint16_t block1[4] = {0x1234, 0xfedc, 0x0001, 0x8000};
    cart::machine_ptr m = fresh();
    for (uint32_t i = 0; i < 4; ++i) wr16(m.get(), out + 2 * i, block1[i]);

    const uint64_t before = m->cycles;
    EXPECT_EQ(run_routine(m.get(), 0x08018bd4, {1, out}, 2000000), 0u);
    EXPECT_GT(m->cycles - before, 136u * line_cycles);

    for (uint32_t i = 0; i < 4; ++i) wr16(m.get(), in + 2 * i, 0x5555);
    EXPECT_EQ(run_routine(m.get(), 0x08018b24, {1, in}, 100000), 0u);
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(rd16(m.get(), in + 2 * i), block1[i]) << i;

    EXPECT_EQ(run_routine(m.get(), 0x08018d48, {1, out}, 100000), 0u);
    wr16(m.get(), out + 4, 0x0002);
    EXPECT_EQ(run_routine(m.get(), 0x08018d48, {1, out}, 100000), 0x8000u);
    EXPECT_EQ(run_routine(m.get(), 0x08018da0, {1, out}, 4000000), 0u);
    EXPECT_EQ(run_routine(m.get(), 0x08018b24, {1, in}, 100000), 0u);
    EXPECT_EQ(rd16(m.get(), in + 4), 0x0002u);

    // r0 is cut to 16 bits: 0x10001 is block 1.
    EXPECT_EQ(run_routine(m.get(), 0x08018d48, {0x10001, out}, 100000), 0u);

    for (uint32_t block : {2u, 3u, 0xffffu}) {
        for (uint32_t pc : {0x08018b24u, 0x08018be8u, 0x08018d48u, 0x08018bd4u}) {
            const uint64_t steps = m->instructions;
            EXPECT_EQ(run_routine(m.get(), pc, {block, out, 1}, 1000), 0x80ffu) << std::hex << pc << " " << block;
            EXPECT_LT(m->instructions - steps, 40u) << std::hex << pc;
        }
    }
}

}  // namespace
