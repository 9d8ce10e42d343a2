// The fill-request routines of set 14 (0x08015e50, 0x08015ed4, 0x08015f98)
// write three request words per request (the stack slot's address, a
// destination, a control word) at 0x02022800 and read the control word back.
// What the last request leaves there and what r0 returns, per path, worked
// out from the routines' pool words:
// - 0x08015f98: the second destination is a pool word index times 4; the zero
//   path adds 1 to its control word 0x85000001 for the second request, the
//   other path forms 0x85000001 from the mode byte 0x85 shifted to the top
//   byte, plus 1. r0 returns the second destination.
// - 0x08015e50 / 0x08015ed4, other path: the second destination is a pool
//   word index times 4; r0 returns the control word read back less the one
//   written, 0 in RAM. The zero path stores the request count 2.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t request_words = 0x02022800;
constexpr uint32_t entry_sp = 0x0203f000;

TEST(SetFourteenFillRequests, LastRequestWordsAndResultFollowThePath) {
    struct request_case {
        const char* what;
        uint32_t pc, r0;
        uint32_t destination, control, result;
        uint32_t count_word, count;  // a word the path stores, 0 for none
    };
    const request_case cases[] = {
        // 0x02020d28 = 0x0080834a * 4; 0x85000001 + 1.
        {"fill d, zero path", 0x08015f98, 0, 0x02020d28, 0x85000002, 0x02020d28, 0, 0},
        // 0x02020d38 = 0x0080834e * 4; (0x85 << 24) + 1.
        {"fill d, other path", 0x08015f98, 9, 0x02020d38, 0x85000001, 0x02020d38, 0, 0},
        // 0x02020ce8 = 0x0080833a * 4; read back 0x85000002 less 0x85000002.
        {"fill a, other path", 0x08015e50, 9, 0x02020ce8, 0x85000002, 0, 0, 0},
        // 0x02020d08 = 0x00808342 * 4.
        {"fill b, other path", 0x08015ed4, 1, 0x02020d08, 0x85000002, 0, 0, 0},
        // The zero path: its pool's second destination and control word, the
        // count 2 in its count word; r0 = 2, the count it stored.
        {"fill a, zero path", 0x08015e50, 0, 0x02020cd8, 0x85000002, 2, 0x02020cec, 2},
        {"fill b, zero path", 0x08015ed4, 0, 0x02020cf8, 0x85000002, 2, 0x02020d0c, 2},
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const request_case& c : cases) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr m = replica::boot_replica();
            ASSERT_TRUE(m);
            replica::prepare_thumb_call(m.get(), c.pc, {c.r0});
            ASSERT_GT(replica::run_sliced(m.get(), 96, how), 0);
            EXPECT_EQ(m->regs[reg_sp], entry_sp);
            EXPECT_EQ(replica::ewram32(m.get(), entry_sp - 4), c.r0);  // the slot holds the fill value
            EXPECT_EQ(replica::ewram32(m.get(), request_words), entry_sp - 4);
            EXPECT_EQ(replica::ewram32(m.get(), request_words + 4), c.destination);
            EXPECT_EQ(replica::ewram32(m.get(), request_words + 8), c.control);
            EXPECT_EQ(m->regs[0], c.result);
            if (c.count_word != 0) {
                EXPECT_EQ(replica::ewram32(m.get(), c.count_word), c.count);
            }
        }
    }
}

}  // namespace
