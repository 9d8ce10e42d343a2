// Frame words of set 14's routines.
//
// The two near-twin screen routines (0x08012cc8, 0x08012eb8):
// the pass counter is kept in the frame word from the set-up on and written
// back at the end of every pass that does not leave, and the exit copies that
// word into the screen table's word 10. The counter starts at 0, grows by one
// a pass and restarts at 64 after 255, but the frame word keeps the value it
// had before the restart. Passes go on while the first flag is not 0; the run
// here holds it at 1 until the loop head has been reached a given number of
// times, then clears it, so that pass leaves (the exit halfword, set to 1 by
// the set-up, has bit 0 set).
//
// The text hub (0x080154ac) keeps the column of the character it draws in a
// frame word; in mode 0 the four blocks of a glyph go to 0x08015c2c at the
// columns c, c + 1 (left bottom), c + 5 (right bottom) and c + 4 (right
// top), and the right blocks' column c + 4 is written back to that word, to
// which the end of the character adds 8: the next glyph starts at c + 12.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t first_flag = 0x02022370;
constexpr uint32_t table_word_10 = 0x02022218;

// The callees in the other Thumb sets: a `bx lr` where the image has none.
constexpr uint32_t outside_callees[] = {0x0800418c, 0x08005e14, 0x08005ee0, 0x080063d4,
                                        0x080064a4, 0x08007510, 0x0801251c};

cart::machine_ptr fresh() {
    cart::machine_ptr m = replica::boot_replica();
    if (!m) return m;
    for (uint32_t a : outside_callees) {
        if (m->rom[a - 0x08000000] == 0xff && m->rom[a - 0x07ffffff] == 0xff) {
            m->rom[a - 0x08000000] = 0x70;
            m->rom[a - 0x07ffffff] = 0x47;
        }
    }
    // 0x080064a4 calls through these two words; point them at the bx lr veneer.
    wr32(m.get(), 0x02012414, 0x08018e19);
    wr32(m.get(), 0x02012420, 0x08018e19);
    return m;
}

TEST(SetFourteenScreens, ExitCopiesThePassesCountedInTheFrame) {
    struct pass_case {
        uint32_t routine;
        uint32_t head;      // the main loop's first instruction
        uint32_t passes;    // the pass that leaves (1 = the first)
        uint32_t word_10;   // by hand: passes - 1 next-pass steps from 0
    };
    // 258 passes: 257 steps; the 256th makes the counter 256 (the frame keeps
    // it) and restarts it at 64, the 257th makes it 65.
    const pass_case cases[] = {
        {0x08012cc8, 0x08012d94, 1, 0},   {0x08012cc8, 0x08012d94, 3, 2},
        {0x08012cc8, 0x08012d94, 258, 65}, {0x08012eb8, 0x08012f84, 1, 0},
        {0x08012eb8, 0x08012f84, 4, 3},   {0x08012eb8, 0x08012f84, 257, 256},
    };
    for (const pass_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.routine << std::dec << " passes " << c.passes);
        cart::machine_ptr m = fresh();
        ASSERT_TRUE(m);
        wr16(m.get(), first_flag, 1);
        replica::set_ewram32(m.get(), table_word_10, 0x5a5a5a5a);
        std::vector<uint32_t> regs = {0, 0, 0, 0};
        for (uint32_t i = 4; i < 12; ++i) regs.push_back(0x01010101u * i);
        replica::prepare_call(m.get(), c.routine, regs);
        m->cpsr |= 0x20;
        uint32_t heads = 0;
        uint64_t steps = 0;
        while (heads < c.passes && steps < 20000000 && !m->stopped) {
            if (m->regs[reg_pc] == c.head) ++heads;
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        ASSERT_EQ(heads, c.passes);
        wr16(m.get(), first_flag, 0);
        while (m->regs[reg_pc] != replica::return_sentinel && steps < 20000000 && !m->stopped) {
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
        EXPECT_EQ(replica::ewram32(m.get(), table_word_10), c.word_10);
    }
}

TEST(SetFourteenText, ModeZeroGlyphsStartTwelveColumnsApart) {
    // "AB\nCD": line 0 counts 'A' and 'B' and draws three characters (the
    // count plus one), line 1 starts four characters on, counts 'D' and
    // draws two; every character gives four blocks.
    cart::machine_ptr m = fresh();
    ASSERT_TRUE(m);
    const char text[] = "AB\nCD";
    for (uint32_t i = 0; i < sizeof text; ++i) wr8(m.get(), 0x02023340 + i, static_cast<uint8_t>(text[i]));
    wr32(m.get(), 0x02023300, 0x02023340);  // the string
    wr32(m.get(), 0x02023304, 3);           // column
    wr32(m.get(), 0x02023308, 5);           // row
    wr32(m.get(), 0x02020d40, 0);           // no box walk
    wr32(m.get(), 0x02020d44, 0);           // one box
    wr32(m.get(), 0x02020d4c, 0);           // mode 0
    std::vector<uint32_t> regs = {0x02023300, 0, 0, 0};
    for (uint32_t i = 4; i < 12; ++i) regs.push_back(0x01010101u * i);
    replica::prepare_call(m.get(), 0x080154ac, regs);
    m->cpsr |= 0x20;
    std::vector<uint32_t> columns;
    uint64_t steps = 0;
    while (m->regs[reg_pc] != replica::return_sentinel && steps < 2000000 && !m->stopped) {
        if (m->regs[reg_pc] == 0x08015c2c) columns.push_back(m->regs[1]);
        replica::step(m.get(), cart::mode::dispatch);
        ++steps;
    }
    ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
    const uint32_t per_line[2] = {3, 2};
    ASSERT_EQ(columns.size(), 4u * (per_line[0] + per_line[1]));
    const uint32_t offsets[4] = {0, 1, 5, 4};
    size_t at = 0;
    for (uint32_t line = 0; line < 2; ++line) {
        const uint32_t c0 = columns[at];
        for (uint32_t k = 0; k < per_line[line]; ++k) {
            for (uint32_t b = 0; b < 4; ++b, ++at) {
                EXPECT_EQ(columns[at], c0 + 12 * k + offsets[b]) << "line " << line << " glyph " << k << " block " << b;
            }
        }
    }
}

}  // namespace
