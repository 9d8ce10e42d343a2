// The text draws of 0x08008a88's third switch on the replica: the text
// routine 0x080154ac reads r0 as the address of a text record (+0 the
// string, +4 the column, +8 the row), so every BL to it must hand over such an
// address. Each block loads the record's address from its pool right before
// the BL; the expected r0 at each call is that pool word, read from the image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t call_sp = 0x0203e800;
constexpr uint32_t text_routine = 0x080154ac;

struct draw_site {
    uint32_t bl;    // the BL's first half
    uint32_t pool;  // the pool word whose load comes right before it
    bool always;    // false: behind a test of the block's own data
};

struct block_case {
    const char* what;
    uint16_t third;  // the third switch's halfword: table word third - 1
    std::vector<draw_site> sites;
};

TEST(Set11TextRecords, EveryThirdSwitchDrawHandsOverItsPoolRecord) {
    // The blocks (table words 0, 5, 8 and 9 of the switch at 0x08008f54) and
    // their draws, with the pool word loaded right before each BL.
    const block_case cases[] = {
        {"halfword 1: the block at 0x08008f9c",
         1,
         {{0x08008ff6, 0x08009080, true}, {0x0800901e, 0x08009088, true}, {0x0800904a, 0x0800908c, true}}},
        {"halfword 6: the block at 0x0800931c", 6, {{0x08009376, 0x080093b8, true}}},
        {"halfword 9: the block at 0x08009430", 9, {{0x0800948a, 0x080094c8, true}}},
        {"halfword 10: the block at 0x080094d4",
         10,
         {{0x0800952e, 0x0800959c, true}, {0x08009556, 0x080095a4, true}, {0x08009582, 0x080095a8, false}}},
    };
    for (const block_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            // First switch off, second out of range, no copy: only the third runs.
            replica::set_ewram16(m, replica::rom32(m, 0x08008abc), 0);
            replica::set_ewram16(m, replica::rom32(m, 0x08008cb0), 0);
            replica::set_ewram16(m, replica::rom32(m, 0x08008f58), c.third);
            replica::set_ewram16(m, replica::rom32(m, 0x08008f5c), 0);
            replica::prepare_call(m, 0x08008a88, {});
            m->cpsr |= 0x20;
            m->regs[reg_sp] = call_sp;

            std::vector<bool> seen(c.sites.size(), false);
            uint64_t steps = 0;
            while (m->regs[reg_pc] != replica::return_sentinel && !m->stopped && steps < 2000000) {
                if (m->regs[reg_pc] == text_routine) {
                    // lr: the BL's first half + 4, with the Thumb bit
                    const uint32_t bl = (m->regs[reg_lr] & ~1u) - 4;
                    bool known = false;
                    for (size_t i = 0; i < c.sites.size(); ++i) {
                        if (c.sites[i].bl != bl) continue;
                        known = true;
                        seen[i] = true;
                        const uint32_t record = replica::rom32(m, c.sites[i].pool);
                        EXPECT_EQ(m->regs[0], record) << std::hex << "BL at 0x" << bl;
                        // a record in work RAM, word aligned
                        EXPECT_EQ(record & 0xfffc0003u, 0x02000000u) << std::hex << "BL at 0x" << bl;
                    }
                    EXPECT_TRUE(known) << std::hex << "a draw from 0x" << bl;
                }
                replica::step(m, how);
                ++steps;
            }
            ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
            for (size_t i = 0; i < c.sites.size(); ++i) {
                if (c.sites[i].always) {
                    EXPECT_TRUE(seen[i]) << std::hex << "no draw from 0x" << c.sites[i].bl;
                }
            }
        }
    }
}

}  // namespace
