// The column routine of set 14 (0x08013e74): the totals it writes per column.
//
// Three passes (pass values from the pool: 0x10, then the middle value 0,
// then 0x30) of 16 columns each (column c = 0, 2, ..., 30, r8 stepped by the
// 2 it keeps in r2 across the two-way split). In every column, right after
// the tag and the count of masked tags are stored:
// - total 1 (the second base + 4) takes the masked tag doubled:
//   2 x ((pass x 16 | c) & 123);
// - total 2 (the second base + 8) takes the level a byte up: level << 8,
//   the level being the one the column starts with.
// At the end of each column total 1 takes pass x 16 (stored through the
// second base plus the 4 built before the split), so after the last column
// it holds 0x20, and total 2's second byte keeps the low byte of the level
// the last column started with.
//
// The level by hand. It starts at 27. A column sets it to byte 11 of its
// record | the pass value v, byte 11 being (v - middle) & 0xff when that is
// at most 7, else twice it plus 3: 0x33 for v = 0x10, 0 for v = 0, 0x73 for
// v = 0x30. The end of the column then takes 6, the step and 3 off and adds
// 1, the step being (v - middle) + c for a nonzero pass value, 2 x middle + c
// for 0. So the level a column c >= 2 starts with is the previous column's
// (c - 2) outcome:
//   pass 0: 0x33 - 8 - (0x10 + c - 2) = 29 - c
//   pass 1: 0    - 8 - (0    + c - 2) = -6 - c
//   pass 2: 0x73 - 8 - (0x30 + c - 2) = 61 - c
// and column 0 of passes 1 and 2 starts with the previous pass's value for
// c = 32: -3 and -38.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t routine = 0x08013e74;
constexpr uint32_t column_head = 0x08013eb6;
constexpr uint32_t after_total_1 = 0x08013f08;  // the instruction after the store of total 1
constexpr uint32_t after_total_2 = 0x08013f0c;  // the instruction after the store of total 2

int32_t level_at(uint32_t pass, uint32_t column) {
    if (pass == 0 && column == 0) return 27;
    if (column == 0) return level_at(pass - 1, 32);
    const int32_t base[] = {29, -6, 61};
    return base[pass] - static_cast<int32_t>(column);
}

void run_columns(cart::mode how) {
    cart::machine_ptr m = replica::boot_replica();
    ASSERT_TRUE(m);
    // The pool words the derivation takes: the window, the second base, and
    // the three pass values.
    ASSERT_EQ(replica::rom32(m.get(), 0x08013f60), 0x02022010u);
    const uint32_t totals = replica::rom32(m.get(), 0x08013f64);
    ASSERT_EQ(totals, 0x02022060u);
    ASSERT_EQ(replica::rom32(m.get(), 0x08013f68), 0x10u);
    ASSERT_EQ(replica::rom32(m.get(), 0x08013f6c), 0u);
    ASSERT_EQ(replica::rom32(m.get(), 0x08013f70), 0x30u);

    std::vector<uint32_t> regs = {0, 0, 0, 0};
    for (uint32_t i = 4; i < 12; ++i) regs.push_back(0x01010101u * i);
    replica::prepare_call(m.get(), routine, regs);
    m->cpsr |= 0x20;

    uint32_t heads = 0, firsts = 0, seconds = 0;
    uint64_t steps = 0;
    while (m->regs[reg_pc] != replica::return_sentinel && steps < 200000 && !m->stopped) {
        const uint32_t pc = m->regs[reg_pc];
        if (pc == column_head) ++heads;
        if (pc == after_total_1) {
            const uint32_t pass = firsts / 16, column = 2 * (firsts % 16);
            SCOPED_TRACE(::testing::Message() << "pass " << pass << " column " << column);
            EXPECT_EQ(replica::ewram32(m.get(), totals + 4), 2 * ((pass * 16 | column) & 123));
            ++firsts;
        }
        if (pc == after_total_2) {
            const uint32_t pass = seconds / 16, column = 2 * (seconds % 16);
            SCOPED_TRACE(::testing::Message() << "pass " << pass << " column " << column);
            EXPECT_EQ(replica::ewram32(m.get(), totals + 8), static_cast<uint32_t>(level_at(pass, column)) << 8);
            ++seconds;
        }
        replica::step(m.get(), how);
        ++steps;
    }
    ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
    EXPECT_EQ(heads, 48u);
    EXPECT_EQ(firsts, 48u);
    EXPECT_EQ(seconds, 48u);
    EXPECT_EQ(replica::ewram32(m.get(), totals + 4), 0x20u);
    EXPECT_EQ(replica::ewram8(m.get(), totals + 9), 31u);  // 61 - 30
    for (uint32_t i = 4; i < 12; ++i) EXPECT_EQ(m->regs[i], 0x01010101u * i) << "r" << i;
}

TEST(SetFourteenColumns, TotalsTakeTheDoubledTagAndTheLevelThroughTheDispatcher) {
    run_columns(cart::mode::dispatch);
}

TEST(SetFourteenColumns, TotalsTakeTheDoubledTagAndTheLevelInTheInterpreter) {
    run_columns(cart::mode::interpreter);
}

}  // namespace
