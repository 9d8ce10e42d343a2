// Values that follow the routines' inputs, on the replica: the forward nest
// of the rectangle edit at 0x08008914, whose row counter starts at width -
// height and whose rows start at column counter - width.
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

// Every halfword of the map holds the flipped tile; the call (forward order,
// source column and row 0, offsets 0, destination 0) runs to its return.
void edit(machine* m, uint32_t width, uint32_t height, mode how) {
    for (uint32_t a = map_first; a < map_end; a += 2) replica::set_ewram16(m, a, flipped);
    replica::prepare_call(m, 0x08008914, {0, 0, width, height});
    m->cpsr |= 0x20;
    m->regs[reg_sp] = call_sp;
    m->regs[reg_lr] = replica::return_sentinel | 1;
    for (uint32_t i = 0; i < 5; ++i) replica::set_ewram32(m, call_sp + 4 * i, 0);  // destination, order 0, offsets
    ASSERT_GE(replica::run_to(m, replica::return_sentinel, how, 100000), 0);
    EXPECT_EQ(m->regs[reg_sp], call_sp);
}

// By hand, from the routine's rules: row value r (source row + counter + row
// offset) puts the row at 0x02014400 + 256 * (r mod 4, taken -2 to 1); the
// first column is (column offset + source column) mod 16 = 0, so cell j of
// the row is at row + 2j. A visited flipped cell 0x0401 becomes 0x041e (its
// column 1 mirrored to 30) and leaves j at row + 62; unvisited cells keep
// 0x0401. The counter runs from width - height to height - 1, and in the row
// of counter c the column index runs from c - width to width - 1.
//   2 x 2: counter 0 and 1. Row 0 (0x02014400): j = -2..1, cells 0x020143fc,
//     0x020143fe, 0x02014400, 0x02014402; row 1 (0x02014500): j = -1..1,
//     cells 0x020144fe, 0x02014500, 0x02014502. Both rows end at j = 1.
//   width 1, height 2: counter -1, 0 and 1. Row -1 (0x02014300): j = -2..0,
//     cells 0x020142fc, 0x020142fe, 0x02014300; row 0: j = -1..0, cells
//     0x020143fe, 0x02014400; row 1: j = 0, cell 0x02014500. Every row ends
//     at j = 0.
// (Counting from 0 over height rows and columns 0..width - 1, as the nest
// once did, would leave 0x020143fc, 0x020144fe and the row at 0x02014300
// alone in the first case and touch only 0x02014400 and 0x02014500 in the
// second.)
TEST(ValuesMisc, RectangleForwardRowsAndColumnsFollowWidthAndHeight) {
    struct rect_case {
        const char* what;
        uint32_t width, height;
        std::vector<uint32_t> cells;                           // the cells that change
        std::vector<std::pair<uint32_t, uint16_t>> row_notes;  // row + 62 and the column left there
    };
    const rect_case cases[] = {
        {"2 x 2",
         2,
         2,
         {0x020143fc, 0x020143fe, 0x02014400, 0x02014402, 0x020144fe, 0x02014500, 0x02014502},
         {{0x0201443e, 1}, {0x0201453e, 1}}},
        {"width 1, height 2",
         1,
         2,
         {0x020142fc, 0x020142fe, 0x02014300, 0x020143fe, 0x02014400, 0x02014500},
         {{0x0201433e, 0}, {0x0201443e, 0}, {0x0201453e, 0}}},
    };
    for (const rect_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            edit(m, c.width, c.height, how);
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

}  // namespace
