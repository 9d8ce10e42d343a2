// Two kinds of set 14 routines that hand request words on: the fill requests
// and the copy-in-chunks calls of 0x08015250.
//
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

namespace {

// 0x08015250's two calls of the chunk routine 0x080160c4, as the routine
// hands them over (r1 source, r2 destination, r3 count). The source for r0 =
// n is the pool word 0x08015298 - 4 x (n - 1), which holds its own address;
// v is the count word 0x02021190 AND 63, or the word at 0x02021194 when that
// is 0. Path 1 (path word 0x02021198 = 0): D = 0x020211a0, E = 0x02021300, the
// second call gets E - D - v bytes at D + v. Path 2: D = 0x020211b0, 16 x v
// bytes at D + v rounded up to a multiple of 4. v above 54: one call only.
TEST(SetFourteenChunkPaths, SecondCallTakesTheRestOrTheLines) {
    struct chunk_case {
        const char* what;
        uint32_t r0, count_word, second_count, path;
        uint32_t first_r2, first_r3;
        bool second;
        uint32_t r1, r2, r3;
    };
    const chunk_case cases[] = {
        // v = 0x47 & 63 = 7; 0x160 - 7 = 0x159 bytes at 0x020211a0 + 7.
        {"path 1, v 7", 3, 0x47, 0, 0, 0x020211a0, 7, true, 0x08015290, 0x020211a7, 0x159},
        // v from the second word, 20: 0x160 - 20 = 0x14c bytes at D + 20.
        {"path 1, v 20", 1, 0, 20, 0, 0x020211a0, 20, true, 0x08015298, 0x020211b4, 0x14c},
        // 7 x 16 = 112 bytes at 0x020211b0 + 8.
        {"path 2, v 7", 5, 0x47, 0, 1, 0x020211b0, 7, true, 0x08015288, 0x020211b8, 112},
        // v 2: 32 bytes at D + 4; r0 = 9 picks the first pool word.
        {"path 2, v 2", 9, 2, 0, 1, 0x020211b0, 2, true, 0x08015284, 0x020211b4, 32},
        // 0x37 = 55 stays 55, above 54: no second call.
        {"path 1, v 55", 2, 0x37, 0, 0, 0x020211a0, 55, false, 0, 0, 0},
    };
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        for (const chunk_case& c : cases) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            replica::prepare_thumb_call(m, 0x08015250, {c.r0});
            replica::set_ewram32(m, 0x02021190, c.count_word);
            replica::set_ewram32(m, 0x02021194, c.second_count);
            replica::set_ewram32(m, 0x02021198, c.path);
            ASSERT_GT(replica::run_to(m, 0x080160c4, how, 200), 0);
            EXPECT_EQ(m->regs[2], c.first_r2);
            EXPECT_EQ(m->regs[3], c.first_r3);
            EXPECT_EQ(replica::ewram32(m, m->regs[reg_sp]), 32u);
            replica::step(m, how);
            if (!c.second) {
                EXPECT_GT(replica::run_to(m, replica::return_sentinel, how, 2000), 0);
                continue;
            }
            ASSERT_GT(replica::run_to(m, 0x080160c4, how, 2000), 0);
            EXPECT_EQ(m->regs[0], 3u);
            EXPECT_EQ(m->regs[1], c.r1);
            EXPECT_EQ(m->regs[2], c.r2);
            EXPECT_EQ(m->regs[3], c.r3);
            EXPECT_EQ(replica::ewram32(m, m->regs[reg_sp]), 32u);
        }
    }
}

}  // namespace
