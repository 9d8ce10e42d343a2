// Words that two set-14 routines make from what a record already holds,
// worked out by hand from the routines' code:
// - 0x080147d0 writes the header area 0x02022ec0 word 14 from r2 (r0 when r2
//   is 197), times 16 when r0 is 71, less 5; word 15 is r1 (r0 when r2 is
//   145) plus 11. After the clear (8 words at 0x02022e40) its two passes
//   write the save area's address 0x02022e40 as the third word of each pass
//   header (0x02022ec8, 0x02022ed8), and the save area's directory takes it
//   at 76 (pass 0's area word) and 92 (pass 1's); at 72 it takes word 14 of
//   the header area back (the clear does not reach it).
// - 0x08014300 ORs the low five bits of the halfword 12 above its grid's top
//   (0x02021650) into the top five bits of the word at 16, writes that
//   word's top eleven bits (signed) into the halfword at 12 and 7 less the
//   word at 20 into the word at 20.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr mode both_modes[] = {mode::dispatch, mode::interpreter};

const char* name(mode how) { return how == mode::dispatch ? "dispatch" : "interpreter"; }

// Runs the Thumb routine at `pc` with the given registers to its return.
bool run_routine(machine* m, uint32_t pc, const std::vector<uint32_t>& regs, mode how, int limit) {
    replica::prepare_call(m, pc, regs);
    m->cpsr |= 0x20 | 0x80;  // Thumb, interrupts masked
    for (int i = 0; i < limit && !m->stopped && m->regs[reg_pc] != replica::return_sentinel; ++i)
        replica::step(m, how);
    return m->regs[reg_pc] == replica::return_sentinel;
}

// Word 14 before the call is 0x1000 (the routine never reads it); r1 =
// 0x100, so word 15 is 0x10b in every row (r2 is never 145). Word 12 gets the
// number of passes, 2, over what was there (0xffffffff).
// - r0 = 70, r2 = 0x40: r6 = r2 = 0x40, word 14 = 0x40 - 5 = 0x3b;
// - r0 = 71, r2 = 0x40: r6 = 0x40 x 16 = 0x400, word 14 = 0x400 - 5 = 0x3fb;
// - r0 = 71, r2 = 197: r6 = r0 = 71, x 16 = 1136 = 0x470, word 14 = 0x470
//   - 5 = 0x46b;
// - r0 = 70, r2 = 197: r6 = r0 = 70, word 14 = 70 - 5 = 65.
TEST(SetFourteenHeaderWords, AnR0Of71TimesTheFirstHeaderValueBySixteen) {
    constexpr uint32_t header = 0x02022ec0;
    struct {
        uint32_t r0, r2, word14;
    } rows[] = {{70, 0x40, 0x3b}, {71, 0x40, 0x3fb}, {71, 197, 0x46b}, {70, 197, 65}};
    for (auto row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.r0) + ", " + std::to_string(row.r2) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x08014894), header);
            wr32(m, header + 56, 0x1000);
            wr32(m, header + 60, 0x5a5a5a5a);
            wr32(m, header + 48, 0xffffffff);
            ASSERT_TRUE(run_routine(m, 0x080147d0, {row.r0, 0x100, row.r2, 0}, how, 2000));
            EXPECT_EQ(rd32(m, header + 56), row.word14);
            EXPECT_EQ(rd32(m, header + 60), 0x10bu);
            EXPECT_EQ(rd32(m, header + 48), 2u);
        }
    }
}

// The save area's address 0x02022e40 (its pool word at 0x080148a8) reaches
// the directory at 76 and 92 through the pass headers. With r0 = 3, r2 =
// 0x40 (neither 71 nor 197) word 14 of the header area is 0x40 - 5 = 0x3b,
// and the directory takes that at 72. The clear covers only
// 0x02022e40-0x02022e5f, so the marks laid there before are overwritten by
// the directory alone.
TEST(SetFourteenHeaderWords, TheDirectoryHoldsTheFirstHeaderValueAndTheSaveAreasAddress) {
    constexpr uint32_t save_area = 0x02022e40;
    for (mode how : both_modes) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(replica::rom32(m, 0x080148a8), save_area);
        for (uint32_t off : {72u, 76u, 92u}) wr32(m, save_area + off, 0x5a5a5a5a);
        ASSERT_TRUE(run_routine(m, 0x080147d0, {3, 0, 0x40, 0}, how, 2000));
        EXPECT_EQ(rd32(m, 0x02022ec8), save_area);  // pass 0's header, third word
        EXPECT_EQ(rd32(m, 0x02022ed8), save_area);  // pass 1's
        EXPECT_EQ(rd32(m, 0x02022ef8), 0x3bu);  // header area word 14
        EXPECT_EQ(rd32(m, save_area + 72), 0x3bu);
        EXPECT_EQ(rd32(m, save_area + 76), save_area);
        EXPECT_EQ(rd32(m, save_area + 92), save_area);
    }
}

// Grid top T = 0x02021650. Halfword at T + 12 = 0x0013 (low five bits 19):
// 19 << 27 = 0x98000000.
// - word at T + 16 = 0x00000123: 0x98000123; its top eleven bits 0x4c0,
//   signed -0x340, halfword 0xfcc0;
// - word at T + 16 = 0x40000123: 0xd8000123; top eleven bits 0x6c0, signed
//   -0x140, halfword 0xfec0.
// Word at T + 20 = 0x10: 7 - 0x10 = 0xfffffff7. The grid bytes below T
// play no part in these three.
TEST(SetFourteenGridWords, WordSixteenKeepsItsBitsAndTakesTheHalfwordsLowFiveOnTop) {
    constexpr uint32_t top = 0x02021650;
    struct {
        uint32_t before, after;
        uint16_t half12;
    } rows[] = {{0x00000123u, 0x98000123u, 0xfcc0}, {0x40000123u, 0xd8000123u, 0xfec0}};
    for (auto row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.before) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x08014360), top);
            for (uint32_t i = 0; i < 32; ++i) wr8(m, top - i, static_cast<uint8_t>(0x11 * i));
            wr16(m, top + 12, 0x0013);
            wr32(m, top + 16, row.before);
            wr32(m, top + 20, 0x10);
            ASSERT_TRUE(run_routine(m, 0x08014300, {}, how, 5000));
            EXPECT_EQ(rd32(m, top + 16), row.after);
            EXPECT_EQ(rd16(m, top + 12), row.half12);
            EXPECT_EQ(rd32(m, top + 20), 0xfffffff7u);
        }
    }
}

}  // namespace
