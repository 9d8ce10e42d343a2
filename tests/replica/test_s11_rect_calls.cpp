// The four-rectangle routine of set 11 (0x08008838) on the replica: what it
// hands fn_08008914_1 at each of its four calls (r0-r3 and the five stack
// words), through the dispatcher and through the interpreter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t call_sp = 0x0203e800;

// What one call hands the callee: r0-r3, then the stack words (destination
// column and row, order flag, column offset, row offset).
struct handed {
    uint32_t r[4];
    uint32_t w[5];
};

// Expected values, from the routine's rules: row n of the table (16 bytes a
// row, n taken modulo 8) holds the halfwords h[0..7]; the calls read h[1]
// and h[2], h[3] and h[4], h[5] and h[6], h[6] and h[7] as source column and
// row. With the selector s:
//   call 1: 2 x 2, destination column ((h1 + h2) * 4 >> 6) + 4, row (h2 >> 3)
//           + 2, reversed, column offset s + 3, row offset 2 (s + 1) + 1;
//   call 2: 3 x 3, column ((h1 + h2) * 4 + h3) >> 3, row (h4 >> 3) + 1,
//           forward, offsets 2 and 4;
//   call 3: 1 x 4, column (h5 >> 3) + 2, row h6 >> 3, reversed, 3 and 5;
//   call 4: 2 x 1, column h6 >> 3, row ((h6 << 3) >> 6) + 1, forward, 4 and 6.
// The callee edits the tile map between calls, and the table may lie inside
// it, so each call's halfwords are the ones in memory when it is made.
handed expected(int call, const uint16_t* h16, const uint16_t* h1st, uint32_t s) {
    uint32_t h[8];
    for (int i = 0; i < 8; ++i) h[i] = h16[i];
    const uint32_t carry = (static_cast<uint32_t>(h1st[1]) + h1st[2]) * 4;
    switch (call) {
        case 0:
            return {{h[1], h[2], 2, 2}, {(carry >> 6) + 4, (h[2] >> 3) + 2, 1, s + 3, 2 * (s + 1) + 1}};
        case 1:
            return {{h[3], h[4], 3, 3}, {(carry + h[3]) >> 3, (h[4] >> 3) + 1, 0, 2, 4}};
        case 2:
            return {{h[5], h[6], 1, 4}, {(h[5] >> 3) + 2, h[6] >> 3, 1, 3, 5}};
        default:
            return {{h[6], h[7], 2, 1}, {h[6] >> 3, ((h[6] << 3) >> 6) + 1, 0, 4, 6}};
    }
}

TEST(Set11RectCalls, EachCallGetsItsRowAndTheSelectorsOffsets) {
    struct sel_case {
        const char* what;
        uint32_t row;
        uint32_t selector;
    };
    const sel_case cases[] = {
        {"row 2, selector 1", 2, 1},
        {"row 5, selector 7", 5, 7},
        {"row 11 (taken as 3), selector 0x40", 11, 0x40},
        {"row 0, a negative selector", 0, 0xfffffff0u},
    };
    const uint32_t sites[4] = {0x0800888e, 0x080088b4, 0x080088da, 0x08008900};
    for (const sel_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            // a tile map with something in it, and a table whose halfwords
            // give every shift above something to keep
            for (uint32_t i = 0; i < 0x800; i += 2) replica::set_ewram16(m, 0x02014000 + i, static_cast<uint16_t>(i * 0x2d + 1));
            const uint32_t row = replica::rom32(m, 0x08008910) + 16 * (c.row & 7);
            for (uint32_t i = 0; i < 8; ++i) replica::set_ewram16(m, row + 2 * i, static_cast<uint16_t>(0x35 * (i + 1) + 17 * c.row));
            replica::prepare_call(m, 0x08008838, {c.row, c.selector});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;
            m->regs[reg_lr] = replica::return_sentinel | 1;
            uint16_t first[8];
            for (int k = 0; k < 4; ++k) {
                ASSERT_GE(replica::run_to(m, sites[k], how, 100000), 0) << "call " << k + 1;
                uint16_t h[8];
                for (uint32_t i = 0; i < 8; ++i) h[i] = replica::ewram16(m, row + 2 * i);
                if (k == 0) std::memcpy(first, h, sizeof first);
                const handed want = expected(k, h, first, c.selector);
                const uint32_t sp = m->regs[reg_sp];
                EXPECT_EQ(sp, call_sp - 44) << "call " << k + 1;
                for (int i = 0; i < 4; ++i) EXPECT_EQ(m->regs[i], want.r[i]) << "call " << k + 1 << ", r" << i;
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(replica::ewram32(m, sp + 4 * i), want.w[i]) << "call " << k + 1 << ", stack word " << i;
            }
            ASSERT_GE(replica::run_to(m, replica::return_sentinel, how, 200000), 0);
            EXPECT_EQ(m->regs[reg_sp], call_sp);
        }
    }
}

}  // namespace
