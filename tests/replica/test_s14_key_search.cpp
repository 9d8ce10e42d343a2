// The palette-key search of the display-object routine (0x0801533c), entered at
// the search (0x08015394) with the key in r0, the key count in r1 and the count
// word's address in r6, run to the main part (0x080153f2) with r0 the value that
// goes to the attribute word's bits 12-15.
//
// Worked out from the code: entry 0 (0x020211d8) is tested before the loop; the
// loop tests entries 1 upward and leaves when one equals the key. A key of 128 or
// more found that way keeps the entry's index. A key of 16-127 found at index 1 or
// above is added once more while the count is at most 15: entry (count) takes the
// key, the count goes up by one, the request words (0x02021230) become the key,
// 0x05000200 + 32 x (old count) and 0x84000008, and the value is the old count.
#include <gtest/gtest.h>

#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t search = 0x08015394;
constexpr uint32_t key_done = 0x080153f2;
constexpr uint32_t key_count = 0x020211d4;
constexpr uint32_t key_table = 0x020211d8;
constexpr uint32_t request = 0x02021230;

struct search_result {
    uint32_t pc, value, count, entry2, request0, request1, request2;
};

search_result run_search(uint32_t key, uint32_t first, uint32_t second) {
    cart::machine_ptr m = replica::boot_replica();
    EXPECT_TRUE(m);
    replica::prepare_call(m.get(), search, {key, 2, 0, 0});
    m->cpsr |= 0x20u;  // Thumb
    m->regs[6] = key_count;
    replica::set_ewram32(m.get(), key_count, 2);
    replica::set_ewram32(m.get(), key_table, first);
    replica::set_ewram32(m.get(), key_table + 4, second);
    replica::set_ewram32(m.get(), key_table + 8, 0x5a5a5a5au);  // entry 2, free
    for (uint32_t i = 0; i < 3; ++i) replica::set_ewram32(m.get(), request + 4 * i, 0x11111111u);
    int steps = 0;
    while (m->regs[reg_pc] != key_done && steps < 60) {
        replica::step(m.get(), cart::mode::dispatch);
        ++steps;
    }
    return {m->regs[reg_pc],
            m->regs[0],
            replica::ewram32(m.get(), key_count),
            replica::ewram32(m.get(), key_table + 8),
            replica::ewram32(m.get(), request),
            replica::ewram32(m.get(), request + 4),
            replica::ewram32(m.get(), request + 8)};
}

TEST(SetFourteenKeySearch, LargeKeyFoundByTheLoopKeepsItsIndex) {
    // Keys {0x100, 0x200}, key 0x200: entry 0 differs, entry 1 matches; 0x200 is
    // 128 or more, so the value is index 1 and nothing is added.
    const search_result r = run_search(0x200, 0x100, 0x200);
    EXPECT_EQ(r.pc, key_done);
    EXPECT_EQ(r.value, 1u);
    EXPECT_EQ(r.count, 2u);
    EXPECT_EQ(r.entry2, 0x5a5a5a5au);
    EXPECT_EQ(r.request0, 0x11111111u);
    EXPECT_EQ(r.request1, 0x11111111u);
    EXPECT_EQ(r.request2, 0x11111111u);
}

TEST(SetFourteenKeySearch, SmallKeyFoundByTheLoopIsAddedAgain) {
    // Keys {0x10, 0x40}, key 0x40 (64, below 128): found at 1, then added with a
    // count of 2 (at most 15): entry 2 := 0x40, count 3, request 0x40,
    // 0x05000200 + 32 x 2 = 0x05000240, 0x84000008; the value is 2.
    const search_result r = run_search(0x40, 0x10, 0x40);
    EXPECT_EQ(r.pc, key_done);
    EXPECT_EQ(r.value, 2u);
    EXPECT_EQ(r.count, 3u);
    EXPECT_EQ(r.entry2, 0x40u);
    EXPECT_EQ(r.request0, 0x40u);
    EXPECT_EQ(r.request1, 0x05000240u);
    EXPECT_EQ(r.request2, 0x84000008u);
}

}  // namespace
