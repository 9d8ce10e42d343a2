// Two walks of set 14, checked against values worked out from the routines'
// rules.
//
// The text hub (0x080154ac) draws each glyph from a base: the glyph table
// (0x02020d90) itself when the box-table switch word is 0 (no walk), and
// otherwise the bank that bit 0 of the switch word, less the widths of the
// box-table entries walked, picks: the table when even, 64 bytes on when odd.
// A glyph is 64 bytes, at (class AND 7) x 64 from the base, so the first
// block handed to 0x08015c2c starts at base + (class & 7) * 64, the class
// being what 0x080157a0 returned for the character.
//
// The queue flush (0x08015da8) walks 12-byte records from the first record
// (0x02020860): each record with a non-zero first word writes three request
// words (0x02022800): first word + 0x02020860, second word x 2 + 0x0202085c,
// third word; at most 97 records, and a record whose first word is 0 ends
// the walk early. Then the first record's first word and the queue word
// (0x0202085c) are cleared.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t glyph_table = 0x02020d90;
constexpr uint32_t switch_word = 0x02020d40;
constexpr uint32_t box_table = 0x02020d60;

constexpr uint32_t first_record = 0x02020860;
constexpr uint32_t queue_word = 0x0202085c;
constexpr uint32_t request_words = 0x02022800;

std::vector<uint32_t> call_regs(uint32_t r0) {
    std::vector<uint32_t> regs = {r0, 0, 0, 0};
    for (uint32_t i = 4; i < 12; ++i) regs.push_back(0x01010101u * i);
    return regs;
}

struct bank_case {
    const char* what;
    uint32_t switch_value;  // 0: no walk
    uint32_t width;         // the first (used) entry's width; the second entry is unused
    uint32_t bank;          // by hand: 0 for the table itself, 64 for the next bank
};

TEST(SetFourteenText, FirstGlyphComesFromTheBankTheWalkPicks) {
    // Walk: entry 0 is used (r5 = 1), entry 1 is not (r5 = 4, the walk ends);
    // both widths come off the switch word (entry 1's is 0).
    // 6 - 2 = 4, even: the table. 5 - 2 = 3, odd: 64 bytes on.
    const bank_case cases[] = {
        {"no walk", 0, 2, 0},
        {"even remainder", 6, 2, 0},
        {"odd remainder", 5, 2, 64},
    };
    for (const bank_case& c : cases) {
        SCOPED_TRACE(c.what);
        cart::machine_ptr m = replica::boot_replica();
        ASSERT_TRUE(m);
        const char text[] = "AB";
        for (uint32_t i = 0; i < sizeof text; ++i) wr8(m.get(), 0x02023340 + i, static_cast<uint8_t>(text[i]));
        wr32(m.get(), 0x02023300, 0x02023340);  // the string
        wr32(m.get(), 0x02023304, 3);           // column
        wr32(m.get(), 0x02023308, 5);           // row
        wr32(m.get(), switch_word, c.switch_value);
        wr32(m.get(), box_table + 0, 1);        // entry 0: used
        wr32(m.get(), box_table + 4, c.width);
        wr32(m.get(), box_table + 12, 0);       // entry 1: unused, width 0
        wr32(m.get(), box_table + 16, 0);
        wr32(m.get(), 0x02020d44, 0);           // box count word
        wr32(m.get(), 0x02020d4c, 0);           // mode 0
        replica::prepare_call(m.get(), 0x080154ac, call_regs(0x02023300));
        m->cpsr |= 0x20;
        bool have_class = false, have_glyph = false;
        uint32_t cls = 0, glyph = 0;
        uint64_t steps = 0;
        while (m->regs[reg_pc] != replica::return_sentinel && steps < 2000000 && !m->stopped) {
            // 0x08015636: back from the class call of the drawing loop.
            if (!have_class && m->regs[reg_pc] == 0x08015636) {
                cls = m->regs[0];
                have_class = true;
            }
            if (have_class && !have_glyph && m->regs[reg_pc] == 0x08015c2c) {
                glyph = m->regs[0];
                have_glyph = true;
            }
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
        ASSERT_TRUE(have_glyph);
        EXPECT_EQ(glyph, glyph_table + c.bank + ((cls & 7u) << 6)) << "class " << cls;
    }
}

// Runs the queue flush to its return; returns how often the record head
// (0x08015dc6) was reached, or -1 if the run did not end.
int64_t flush(machine* m) {
    replica::prepare_call(m, 0x08015da8, call_regs(0));
    m->cpsr |= 0x20;
    int64_t heads = 0;
    uint64_t steps = 0;
    while (m->regs[reg_pc] != replica::return_sentinel && steps < 200000 && !m->stopped) {
        if (m->regs[reg_pc] == 0x08015dc6) ++heads;
        replica::step(m, cart::mode::dispatch);
        ++steps;
    }
    return m->regs[reg_pc] == replica::return_sentinel ? heads : -1;
}

TEST(SetFourteenQueue, FlushWalksFromTheFirstRecordToTheZeroWord) {
    cart::machine_ptr m = replica::boot_replica();
    ASSERT_TRUE(m);
    // Two records, then a zero first word.
    const uint32_t records[3][3] = {{0x100, 0x20, 0x84000004}, {0x200, 0x30, 0x84000008}, {0, 0x40, 0x8400000c}};
    for (uint32_t k = 0; k < 3; ++k)
        for (uint32_t w = 0; w < 3; ++w) wr32(m.get(), first_record + 12 * k + 4 * w, records[k][w]);
    wr32(m.get(), queue_word, 0x5a5a5a5a);
    // Heads: records 0 and 1 pass, record 2 ends the walk.
    EXPECT_EQ(flush(m.get()), 3);
    // The last request is record 1's: 0x200 + 0x02020860, 0x30 x 2 + 0x0202085c.
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 0), 0x02020a60u);
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 4), 0x020208bcu);
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 8), 0x84000008u);
    EXPECT_EQ(replica::ewram32(m.get(), first_record), 0u);
    EXPECT_EQ(replica::ewram32(m.get(), queue_word), 0u);
    EXPECT_EQ(replica::ewram32(m.get(), first_record + 12), 0x200u);  // only the first word is cleared
}

TEST(SetFourteenQueue, FlushStopsAfterNinetySevenRecords) {
    cart::machine_ptr m = replica::boot_replica();
    ASSERT_TRUE(m);
    // 98 records, none with a zero first word: record k = (0x10 (k + 1), k, 0x84000000 + k + 1).
    for (uint32_t k = 0; k < 98; ++k) {
        wr32(m.get(), first_record + 12 * k + 0, 0x10 * (k + 1));
        wr32(m.get(), first_record + 12 * k + 4, k);
        wr32(m.get(), first_record + 12 * k + 8, 0x84000000 + k + 1);
    }
    // Counts 0 to 96 pass: 97 heads, record 97 is never taken.
    EXPECT_EQ(flush(m.get()), 97);
    // Record 96: 0x610 + 0x02020860, 96 x 2 + 0x0202085c, 0x84000061.
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 0), 0x02020e70u);
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 4), 0x0202091cu);
    EXPECT_EQ(replica::ewram32(m.get(), request_words + 8), 0x84000061u);
    EXPECT_EQ(replica::ewram32(m.get(), first_record), 0u);
}

}  // namespace
