// The request loops (0x08014ce4) and the plane pass (0x08014c5c) of set 14.
//
// Request loops: the selector word 0x02021580 picks the source among the
// pool's words (2: the word at 0x08014e60, 0x08014e5c); the words from
// 0x02021584 on are count 1, guard 1, destination 1, count 2, guard 2,
// destination 2. Loop 1 writes each request (source, destination, control
// word) to the request words at 0x02022800: its destination starts at the
// pool's destination 1 (0x0202158c) and moves on by 32 a pass, its source
// moves on by 4. Once it has made all its passes, loop 2 and the final
// request go on from the source after its last request, and destination 1's
// word takes its last request's offset, (passes - 1) x 32. The final request
// takes the destination where the loops left it (destination 2's word when
// neither ran) and rounds its source and destination down to 32 bytes.
//
// Plane pass: the selector word 0x02021490 (0: plane 0 at 0x020214e0)
// picks the plane; row r reads the plane's row r AND 7 (128 bytes each,
// column AND 63 two bytes each), so every read lies in its first 1024 bytes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t selector_ce4 = 0x02021580;
constexpr uint32_t log_ce4 = 0x02021584;
constexpr uint32_t requests = 0x02022800;
constexpr uint32_t control_word = 0x84000008;  // the pool word at 0x08014e7c

struct request_run {
    uint32_t log[6];
    uint32_t request[3];
};

request_run run_requests(mode how, uint32_t count_1, uint32_t count_2) {
    request_run out{};
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return out;
    machine* m = p.get();
    replica::set_ewram32(m, selector_ce4, 2);
    const uint32_t words[6] = {count_1, 1, 0x02023a00, count_2, 0, 0x02023b10};
    for (uint32_t i = 0; i < 6; ++i) replica::set_ewram32(m, log_ce4 + 4 * i, words[i]);
    for (uint32_t i = 6; i < 11; ++i) replica::set_ewram32(m, log_ce4 + 4 * i, 0);
    for (uint32_t i = 0; i < 3; ++i) replica::set_ewram32(m, requests + 4 * i, 0x5a5a5a5a);
    replica::prepare_thumb_call(m, 0x08014ce4, {0x1234, 0, 0x02023000});
    EXPECT_GT(replica::run_sliced(m, 96, how, 100000), 0);
    for (uint32_t i = 0; i < 6; ++i) out.log[i] = replica::ewram32(m, log_ce4 + 4 * i);
    for (uint32_t i = 0; i < 3; ++i) out.request[i] = replica::ewram32(m, requests + 4 * i);
    return out;
}

// Count 1 = 3, guard 1 = 1, count 2 = 0 (loop 2 skipped, so the frame's word
// becomes 0 and the final request is made). Loop 1's sources: 0x08014e5c,
// +4, +8, so the source goes on from 0x08014e68, which the final request
// rounds down to 0x08014e60. Its destinations: 0x0202158c, +32, +64, so the
// final request's is 0x0202158c + 96 = 0x020215ec, rounded 0x020215e0. The
// log: count 1 takes the passes not made, 0; guard 1's low byte 1 - 1 = 0;
// destination 1's word its last request's offset, (3 - 1) x 32 = 64.
TEST(SetFourteenRequests, LoopOneMovesItsDestinationOnAndHandsOverItsSource) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        const request_run r = run_requests(how, 3, 0);
        EXPECT_EQ(r.log[0], 0u);
        EXPECT_EQ(r.log[1], 0u);
        EXPECT_EQ(r.log[2], 64u);
        EXPECT_EQ(r.log[3], 0u);
        EXPECT_EQ(r.log[5], 0x02023b10u);
        EXPECT_EQ(r.request[0], 0x08014e60u);
        EXPECT_EQ(r.request[1], 0x020215e0u);
        EXPECT_EQ(r.request[2], control_word);
    }
}

// Count 1 = 0: loop 1 makes no pass and notes nothing (guard 1 stays 1,
// destination 1's word 0x02023a00, count 1 0). The final request takes the
// source as selected, 0x08014e5c rounded down to 0x08014e40, and destination
// 2's word 0x02023b10 rounded down to 0x02023b00.
TEST(SetFourteenRequests, LoopOneWithoutPassesLeavesItsWordsAlone) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        const request_run r = run_requests(how, 0, 0);
        EXPECT_EQ(r.log[0], 0u);
        EXPECT_EQ(r.log[1], 1u);
        EXPECT_EQ(r.log[2], 0x02023a00u);
        EXPECT_EQ(r.request[0], 0x08014e40u);
        EXPECT_EQ(r.request[1], 0x02023b00u);
        EXPECT_EQ(r.request[2], control_word);
    }
}

// Count 1 = 1: one pass from 0x08014e5c to 0x0202158c; the final request
// goes on from 0x08014e60 (rounded: the same) to 0x0202158c + 32 =
// 0x020215ac (rounded: 0x020215a0); destination 1's word (1 - 1) x 32 = 0.
TEST(SetFourteenRequests, OnePassLeavesAZeroOffset) {
    const request_run r = run_requests(mode::dispatch, 1, 0);
    EXPECT_EQ(r.log[2], 0u);
    EXPECT_EQ(r.request[0], 0x08014e60u);
    EXPECT_EQ(r.request[1], 0x020215a0u);
}

// Count 1 = 200 is clamped to 120 passes: the source goes on from
// 0x08014e5c + 120 x 4 = 0x0801503c, rounded down to 0x08015020 for the
// final request, whose destination is 0x0202158c + 120 x 32 = 0x0202248c,
// rounded 0x02022480; destination 1's word takes 119 x 32 = 3808; count 1's
// word takes the passes not made of the 120, 0.
TEST(SetFourteenRequests, ACountAbove120MakesOneHundredTwentyPasses) {
    const request_run r = run_requests(mode::dispatch, 200, 0);
    EXPECT_EQ(r.log[0], 0u);
    EXPECT_EQ(r.log[1], 0u);
    EXPECT_EQ(r.log[2], 3808u);
    EXPECT_EQ(r.request[0], 0x08015020u);
    EXPECT_EQ(r.request[1], 0x02022480u);
}

constexpr uint32_t selector_c5c = 0x02021490;
constexpr uint32_t result_c5c = 0x02021494;
constexpr uint32_t plane_0 = 0x020214e0;

// The plane's halfwords: its first row (bytes 0-127), its other seven rows
// (bytes 128-1023) and the 1024 bytes after it.
uint16_t plane_checksum(mode how, uint16_t first_row, uint16_t other_rows, uint16_t after) {
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return 0;
    machine* m = p.get();
    replica::set_ewram32(m, selector_c5c, 0);
    for (uint32_t a = 0; a < 2048; a += 2)
        replica::set_ewram16(m, plane_0 + a, a < 128 ? first_row : a < 1024 ? other_rows : after);
    replica::prepare_thumb_call(m, 0x08014c5c, {0});
    EXPECT_GT(replica::run_sliced(m, 96, how, 400000), 0);
    return replica::ewram16(m, result_c5c);
}

// Every halfword 0xffff: twice the checksum less its bits that the halfword
// shares keeps the low half as it is, so each column only takes away 16
// times the column. The result is the checksum at the head of row 127,
// after 127 rows of 0 + 1 + ... + 127 = 8128: -16 x 8128 x 127 =
// -16516096, and 16516096 = 252 x 65536 + 1024, so 65536 - 1024 = 0xfc00.
// The bytes after the plane are never read.
TEST(SetFourteenPlane, FullHalfwordsOnlyTakeAwaySixteenTimesTheColumn) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        EXPECT_EQ(plane_checksum(how, 0xffff, 0xffff, 0x0000), 0xfc00u);
        EXPECT_EQ(plane_checksum(how, 0xffff, 0xffff, 0x1234), 0xfc00u);
    }
}

// Row 126 reads the plane's row 126 AND 7 = 6. With rows 1-7 zero, each of
// its columns doubles the checksum (nothing shared) less 16 times the
// column, so 128 doublings leave only what its last columns took away:
// -(sum over columns c = 116..127 of c x 2^(131 - c)) mod 65536. That sum
// is 127 x 16 + 126 x 32 + 125 x 64 + 124 x 128 + 123 x 256 + 122 x 512 +
// 121 x 1024 + 120 x 2048 + 119 x 4096 + 118 x 8192 + 117 x 16384 + 116 x
// 32768 = 7665648 = 116 x 65536 + 63472, so 65536 - 63472 = 2064 = 0x810.
// A pass that read only the first row would give 0xfc00 as above.
TEST(SetFourteenPlane, EachRowReadsItsOwnRowOfThePlane) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        EXPECT_EQ(plane_checksum(how, 0xffff, 0x0000, 0xffff), 0x0810u);
    }
}

}  // namespace
