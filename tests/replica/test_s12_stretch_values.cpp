// Short stretches of set 12's routines, entered in the middle with chosen
// registers and record words and run to a fixed address, through the
// dispatcher and the interpreter. The values follow from the instructions
// and pool words of each stretch:
// - 0x0800c3c4, 0x0800c804-0x0800c820: the halfword at +16 of the record
//   0x02018280 takes r4; the one at +46 the signed halfword at +60 times 0xf0,
//   plus the pool's 0x1e0 and 0x5a.
// - 0x0800c850, 0x0800c8d4-0x0800c8e8: +84 takes r4, r0 drops by 175, r4
//   becomes the word at +40 plus 18, +60 the sum r5 + r1 + r3, r6 takes the
//   bias r8.
// - 0x0800c850, 0x0800c996-0x0800c9a4: +120 takes (0xc9b00010 << 14) x r9
//   + 17 + r4.
// - 0x0800bdc0, 0x0800c09e-0x0800c0a8: the halfword at +8 is compared with
//   r2 + r8 + r10; 0x0800c0aa-0x0800c0c2: a non-zero halfword at +52 goes to
//   the join at 0x0800c0c2 with r1 = 40, the start value that the first loop
//   folds its fields into on the ways that skip its other writes.
// - 0x0800d3f8, 0x0800d436-0x0800d442: the bound r2 grows by 203, r1 takes
//   the pool's word 0x30 for the sum.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

struct seed {
    uint32_t address, value;
    bool half;
};

struct stretch_case {
    const char* what;
    uint32_t start, stop;
    std::vector<uint32_t> regs;  // r0 upward
    std::vector<seed> memory;
    std::vector<std::pair<int, uint32_t>> expect_regs;
    std::vector<seed> expect_memory;
    int64_t steps;
};

TEST(Set12Stretches, RecordWordsAndRegistersFollowTheStretch) {
    constexpr uint32_t record_c3c4 = 0x02018280, record_c850 = 0x02018300, record_bdc0 = 0x02024000;
    const stretch_case cases[] = {
        {"c3c4 closing stores", 0x0800c804, 0x0800c820, {0, 5, 0, 0, 0x77},
         {{record_c3c4 + 60, 3, true}},
         {{1, 238}, {2, 3 * 0xf0 + 0x1e0 + 0x5a}},
         {{record_c3c4 + 16, 0x77, true}, {record_c3c4 + 46, 3 * 0xf0 + 0x1e0 + 0x5a, true}}, 14},
        {"c850 sums before the guards", 0x0800c8d4, 0x0800c8e8, {200, 10, 0, 100, 0x55, 20, 7, record_c850, 0x40},
         {{record_c850 + 40, 1000, false}},
         {{0, 25}, {4, 1018}, {6, 7 + 0x40}, {2, 130}, {1, 0x40}},
         {{record_c850 + 84, 0x55, false}, {record_c850 + 60, 130, false}}, 10},
        // 0xc9b00010 << 14 = 0x40000 (the high bits leave the word); x 3 = 0xc0000.
        {"c850 word at +120", 0x0800c996, 0x0800c9a4, {0, 0, 0, 0, 0x100, 0, 0, record_c850, 0, 3},
         {},
         {{0, 0xc0000 + 17 + 0x100}},
         {{record_c850 + 120, 0xc0000 + 17 + 0x100, false}}, 7},
        // r2 = 0x10 + r8 + r10 = 0x10 + 0x200 + 0x3000; r1 the halfword at +8.
        {"bdc0 compare with the biased value", 0x0800c09e, 0x0800c0a8,
         {0, 0, 0x10, 0, 0, 0, 0, record_bdc0, 0x200, 0, 0x3000},
         {{record_bdc0 + 8, 0x1234, true}},
         {{2, 0x3210}, {1, 0x1234}},
         {}, 5},
        // The halfword at +52 is not 0: the BNE goes to the join with r1 = 40
        // (the start value that the first loop later takes) and r6 = 75.
        {"bdc0 start value at the join", 0x0800c0aa, 0x0800c0c2, {0, 0x77, 0, 0, 0, 0, 0, record_bdc0},
         {{record_bdc0 + 52, 1, true}},
         {{1, 40}, {6, 75}, {0, 1}},
         {}, 6},
        {"d3f8 six-pass bound", 0x0800d436, 0x0800d442, {0, 0, 1000, 0, 0, 0, 0x02018d00},
         {},
         {{2, 1203}, {1, 0x30}, {5, 203}},
         {}, 6},
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const stretch_case& c : cases) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            replica::prepare_call(m, c.start, c.regs);
            m->cpsr |= 0x20 | 0x80;  // Thumb, IRQ masked
            for (const seed& s : c.memory) {
                if (s.half)
                    replica::set_ewram16(m, s.address, static_cast<uint16_t>(s.value));
                else
                    replica::set_ewram32(m, s.address, s.value);
            }
            EXPECT_EQ(replica::run_to(m, c.stop, how, 100), c.steps);
            for (const auto& [r, v] : c.expect_regs) EXPECT_EQ(m->regs[r], v) << "r" << r;
            for (const seed& s : c.expect_memory) {
                if (s.half)
                    EXPECT_EQ(replica::ewram16(m, s.address), s.value) << std::hex << s.address;
                else
                    EXPECT_EQ(replica::ewram32(m, s.address), s.value) << std::hex << s.address;
            }
        }
    }
}

}  // namespace
