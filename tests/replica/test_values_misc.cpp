// Values that follow the routines' inputs, on the replica: the cells that
// the rectangle edit at 0x08008914 changes in either order; the channel byte
// that the frame driver's main loop (0x080020b8) stores from the mode; the
// test of section 9 of the sectioned routine (0x08010a50) against the
// selector.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t call_sp = 0x0203e800;  // stack words above it are the stack arguments
constexpr uint32_t map_first = 0x02014000;
constexpr uint32_t map_end = 0x02014800;
constexpr uint16_t flipped = 0x0401;  // flip bit 10, column 1 within its tile row
constexpr uint16_t mirrored = 0x041e;  // the same tile with column 31 - 1 = 30

// Every halfword of the map holds the flipped tile; the call (source column
// and row 0, destination 0, offsets 0, the given order flag) runs to its
// return.
void edit(machine* m, uint32_t width, uint32_t height, uint32_t order, mode how) {
    for (uint32_t a = map_first; a < map_end; a += 2) replica::set_ewram16(m, a, flipped);
    replica::prepare_call(m, 0x08008914, {0, 0, width, height});
    m->cpsr |= 0x20;
    m->regs[reg_sp] = call_sp;
    m->regs[reg_lr] = replica::return_sentinel | 1;
    const uint32_t words[5] = {0, 0, order, 0, 0};  // destination column and row, order, offsets
    for (uint32_t i = 0; i < 5; ++i) replica::set_ewram32(m, call_sp + 4 * i, words[i]);
    ASSERT_GE(replica::run_to(m, replica::return_sentinel, how, 100000), 0);
    EXPECT_EQ(m->regs[reg_sp], call_sp);
}

// By hand, from the routine's rules: the rectangle is `height` rows from the
// source row and `width` columns from the source column, the same cells in
// either order. Row r (source row + row index + row offset) lies at
// 0x02014400 + 256 * (r mod 4, taken -2 to 1); the first column is (column
// offset + source column) mod 16 = 0, so column j of the row is at row + 2j.
// A visited flipped cell 0x0401 becomes 0x041e (its column 1 mirrored to 30)
// and leaves j at row + 62; unvisited cells keep 0x0401. The forward order
// ends each row with its last column, the reversed order with column 0.
//   3 x 2: rows 0 (0x02014400) and 1 (0x02014500), columns 0-2 of each;
//     row + 62 holds 2 forward, 0 reversed.
//   width 1, height 3: rows 0, 1 and 2 (2 mod 4 is -2: 0x02014200), column
//     0 of each; row + 62 holds 0.
TEST(ValuesMisc, RectangleEditChangesWidthTimesHeightCellsInEitherOrder) {
    struct rect_case {
        const char* what;
        uint32_t width, height, order;
        std::vector<uint32_t> cells;                           // the cells that change
        std::vector<std::pair<uint32_t, uint16_t>> row_notes;  // row + 62 and the column left there
    };
    const std::vector<uint32_t> three_by_two = {0x02014400, 0x02014402, 0x02014404,
                                                0x02014500, 0x02014502, 0x02014504};
    const std::vector<uint32_t> one_by_three = {0x02014400, 0x02014500, 0x02014200};
    const rect_case cases[] = {
        {"3 x 2 forward", 3, 2, 0, three_by_two, {{0x0201443e, 2}, {0x0201453e, 2}}},
        {"3 x 2 reversed", 3, 2, 1, three_by_two, {{0x0201443e, 0}, {0x0201453e, 0}}},
        {"width 1, height 3 forward", 1, 3, 0, one_by_three, {{0x0201443e, 0}, {0x0201453e, 0}, {0x0201423e, 0}}},
        {"width 1, height 3 reversed", 1, 3, 1, one_by_three, {{0x0201443e, 0}, {0x0201453e, 0}, {0x0201423e, 0}}},
    };
    for (const rect_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            edit(m, c.width, c.height, c.order, how);
            for (uint32_t a = map_first; a < map_end; a += 2) {
                uint16_t want = flipped;
                for (uint32_t cell : c.cells)
                    if (cell == a) want = mirrored;
                for (const auto& [note, column] : c.row_notes)
                    if (note == a) want = column;
                EXPECT_EQ(replica::ewram16(m, a), want) << std::hex << a;
            }
        }
    }
}

using replica::ewram8;

// The main loop of 0x080020b8 from its head 0x08002222 with r5 = 0 passes
// made and r6 = 2 passes asked for: r5 becomes 1, below 2, so the pass runs
// and loads the channel mask 0x91a4 (pool word 0x08002270) into r1, the
// count 2 into r3 and the record 0x0200c300 into r2; the loop at 0x08002230
// ANDs the mode (r4) into r1 and stores its low byte at record + 22, twice,
// 7 + 2 x 4 = 15 instructions up to 0x08002238. By hand, the byte is the
// mode's bits 2, 5 and 7 (0xa4): mode 0xff gives 0xa4, 0x5b (0101 1011)
// gives 0, 0x24 gives 0x24, 0x10085 gives 0x84.
TEST(ValuesMisc, FrameDriverChannelByteIsTheModeUnderTheMask) {
    const uint32_t byte22 = 0x0200c300 + 22;
    const std::pair<uint32_t, uint8_t> cases[] = {{0xff, 0xa4}, {0x5b, 0x00}, {0x24, 0x24}, {0x10085, 0x84}};
    for (const auto& [mode_value, want] : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(mode_value) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            m->ewram[byte22 & 0x3ffff] = 0x77;
            replica::prepare_thumb_call(m, 0x08002222, {0, 0, 0, 0, mode_value, 0, 2});
            EXPECT_EQ(replica::run_to(m, 0x08002238, how, 100), 15);
            EXPECT_EQ(ewram8(m, byte22), want);
            EXPECT_EQ(m->regs[3], 0u);
        }
    }
}

// Section 9 of 0x08010a50 from 0x080114bc, with r0 its record (the pool word
// at 0x0801150c), r2 = 89 and the selector in r6 and r7: r1 := the signed
// halfword at record + 110; when it is 208 the section compares it with the
// selector's high nibble (selector AND 0xf0) and branches past the store of
// r6 into the record's halfword 0 and the AND of r2 into r1 when 208 is not
// above it. By hand, with the halfword 208: selector 210 (0xd0 = 208) takes
// the branch, 8 instructions to 0x080114d0, halfword 0 keeps 0x7777 and r1
// stays 208; selectors 60 (0x30) and 187 (0xb0 = 176) do not: 10
// instructions, halfword 0 = the selector, r1 = 208 AND 89 = 0x50. With the
// halfword 207 no selector is compared: the BNE goes to the store, 7
// instructions, r1 = 207 AND 89 = 0x49.
TEST(ValuesMisc, SectionNineTestsItsFieldAgainstTheSelector) {
    struct sel_case {
        uint32_t selector;
        uint16_t field;
        int64_t steps;
        uint16_t halfword0;
        uint32_t r1;
    };
    const sel_case cases[] = {
        {210, 208, 8, 0x7777, 208}, {60, 208, 10, 60, 0x50}, {187, 208, 10, 187, 0x50}, {210, 207, 7, 210, 0x49}};
    for (const sel_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.selector) + "/" + std::to_string(c.field) +
                         (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x0801150c);
            replica::set_ewram16(m, record, 0x7777);
            replica::set_ewram16(m, record + 110, c.field);
            replica::prepare_thumb_call(m, 0x080114bc, {record, 0, 89, 0, 0, 0, c.selector, c.selector});
            EXPECT_EQ(replica::run_to(m, 0x080114d0, how, 100), c.steps);
            EXPECT_EQ(replica::ewram16(m, record), c.halfword0);
            EXPECT_EQ(m->regs[1], c.r1);
        }
    }
}

}  // namespace
