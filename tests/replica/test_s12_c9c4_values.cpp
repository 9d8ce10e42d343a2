// Values of 0x0800c9c4 that follow its record: the product that r10 and r0
// carry after the call and that the last block stores at +32, the word at +56
// in the scale K, the word at +4 masked by B before it enters C, and the sum
// it notes at +36.
//
// Every run starts at the routine's entry with the pass in r0 and the record
// at 0x02018400 cleared but for the words a row sets, the way the late-tests
// rows of test_s12.cpp run it.
//
// Pool words used below (0x0800cb1c on): the fifth, 0xcb200010 (at
// 0x0800cb30); the tenth, 0xcb200424 (0x0800cb44); the sixteenth, 0x02018420
// (0x0800cb58), the record's +32.
//
// After the call, r2 = 0xcb200010 << 3 = 0x59000080 and r10 = r2 times r1,
// r1 being the word at +12 whenever B + the local word + 125 + the class is
// below 6 (signed), which holds for every row here: with the record clear B
// lies between 0xe8165eb6 (pass 0) and 0xe8f6631a (pass 7) (test_s12.cpp
// derives it), the local word plus 125 is 0xcb20008d (+20 = 0) or
// 0xff0000f8 to 0xff0000f9 (+20 = 0x33e0006b, 0x33e0006c), and the class is
// at most 16, so the sum is negative. When the word at +44 is above 3
// (signed) the MUL at 0x0800cada makes
// r0 = 0xcb200424 * r10 = 0xcb200424 * 0x59000080 * +12.
// 0xcb200424 * 0x59000080 mod 2^32 is
//   0xcb200424 << 7           = 0x90021200 (0xcb200424 << 4 = 0xb2004240,
//                                << 3 = 0x590021200, low word)
// + 0xcb200424 * 0x59 << 24    = 0x84000000 (only the low byte counts:
//                                0x24 * 0x59 = 0xc84)
//                             = 0x14021200.
// So r0 = 0x14021200 * +12: 0x14021200 for +12 = 1, 0x3c063600 for 3, and
// for +12 = 2^21 only bit 9 of 0x14021200 stays: 0x40000000.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t record = 0x02018400;

// The routine's entry with the pass in r0 and the record cleared but for
// `words` (offset, value).
void enter(machine* m, uint32_t pass, const std::vector<std::pair<uint32_t, uint32_t>>& words) {
    for (uint32_t off = 0; off < 128; off += 4) replica::set_ewram32(m, record + off, 0);
    for (const auto& [off, v] : words) replica::set_ewram32(m, record + off, v);
    replica::prepare_call(m, 0x0800c9c4, {pass});
    m->cpsr |= thumb_bit | 0x80;  // Thumb, IRQ masked
}

// The last block's three instructions store r0 at +32, the word the
// sixteenth pool word addresses; nothing else in the routine writes +32.
// The block runs to its end (see the late-tests rows of test_s12.cpp) when
// +44 is above 3, r1 = +12 times K is not zero and +20 = 0x33e0006b (then
// r4 = +20 + 0xcc20008d = 248 = r5). K = ((B + C + +56 + 84) >> 9) << 6,
// with +56 clear, is 0xffe6cc80 for pass 7 and 0xffcacc00 for pass 0, so
// +12 = 1 or 3 (pass 7) and 2^21 (pass 0, r1 = 2^31) all reach the store.
// +32 starts at 0x5a5a5a5a and keeps it when the block is skipped (+44 = 3)
// or its compare fails (+20 = 0x33e0006c: r4 = 249).
TEST(Set12Values, LastBlockOf0800c9c4StoresTheProductAtPlus32) {
    struct {
        uint32_t pass, at44, at20, at12;
        uint32_t r10;    // at 0x0800cae0: 0x59000080 * +12
        uint32_t at32;   // after the return
    } rows[] = {
        {7, 4, 0x33e0006bu, 1, 0x59000080u, 0x14021200u},
        // 0x59000080 * 3 = 0x10b000180
        {7, 4, 0x33e0006bu, 3, 0x0b000180u, 0x3c063600u},
        // 0x59000080 << 21: only bit 7 stays, at bit 28
        {0, 4, 0x33e0006bu, 0x00200000u, 0x10000000u, 0x40000000u},
        {7, 3, 0x33e0006bu, 1, 0x59000080u, 0x5a5a5a5au},
        {7, 4, 0x33e0006cu, 3, 0x0b000180u, 0x5a5a5a5au},
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.pass << " " << row.at44 << " " << row.at20 << " "
                                            << row.at12);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter(m, row.pass, {{44, row.at44}, {20, row.at20}, {12, row.at12}, {32, 0x5a5a5a5au}});
            ASSERT_GT(replica::run_to(m, 0x0800cae0, how, 400), 0);
            EXPECT_EQ(m->regs[10], row.r10);
            EXPECT_EQ(m->regs[0], static_cast<int32_t>(row.at44) > 3 ? 0x14021200u * row.at12 : 0xcb200424u);
            ASSERT_GT(replica::run_to(m, replica::return_sentinel, how, 100), 0);
            EXPECT_EQ(replica::ewram32(m, record + 32), row.at32);
        }
    }
}

// With B + C + 84 between 0 and 511, K is 0, so r1 is zero whatever +12 holds
// and the LSL at 0x0800cae4 sets r3 to r0 << 16. B + C with the record clear
// is 0xfe56609f for pass 0 (the late-tests rows of test_s12.cpp, where
// K = 0xffcacc00 confirms it), and the word at +104 adds to B and to nothing
// else before the call (r5 = +104 + the third pool word + r12, r3 = r4 + r5
// plus r4, B takes r3). +104 = 0x01a99f0d makes B + C + 84 = 0xfe5660f3 +
// 0x01a99f0d = 2^32, 0. B is then 0xe8165eb6 + 0x01a99f0d = 0xe9bffdc3, and
// the sum at 0x0800cab8 is 0xe9bffdc3 + 0xcb20008d + the class = 0xb4dffe50
// plus the class, negative: +12 is read.
// r3 at 0x0800cae8 = (0x14021200 * +12) << 16 = (0x1200 * +12) << 16 when
// +44 is above 3: 0x12000000 for +12 = 1, 0x36000000 for 3, 0 for 0; and
// 0xcb200424 << 16 = 0x04240000 when +44 is at most 3. None equals the
// thirteenth pool word 0xcb200028, so the block is skipped and +32 keeps
// what it held.
TEST(Set12Values, ShiftedProductOf0800c9c4FollowsPlus12WhenKIsZero) {
    struct {
        uint32_t at44, at12, r3;
    } rows[] = {
        {4, 1, 0x12000000u},
        {4, 3, 0x36000000u},
        {4, 0, 0},
        {3, 3, 0x04240000u},
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.at44 << " " << row.at12);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter(m, 0, {{44, row.at44}, {12, row.at12}, {104, 0x01a99f0du}, {32, 0x5a5a5a5au}});
            ASSERT_GT(replica::run_to(m, 0x0800cae0, how, 400), 0);
            EXPECT_EQ(m->regs[1], 0u);
            EXPECT_EQ(replica::run_to(m, 0x0800cae8, how, 100), 4);  // CMP, BNE, LSL, load
            EXPECT_EQ(m->regs[3], row.r3);
            EXPECT_EQ(replica::run_to(m, 0x0800cb0c, how, 100), 2);
            ASSERT_GT(replica::run_to(m, replica::return_sentinel, how, 100), 0);
            EXPECT_EQ(replica::ewram32(m, record + 32), 0x5a5a5a5au);
        }
    }
}

// The word at +56 is kept over the call (in r4) and joins B + C at
// 0x0800cac0, so K = ((B + C + +56 + 84) >> 9) << 6. With pass 0 and +104 =
// 0x01a99f0d, B + C + 84 is 0 (see the test above), so K is +56 >> 9 << 6
// for +56 below 2^31: 0 for +56 up to 0x1ff, 0x40 for 0x200, 0xc0 for
// 0x600. r1 at 0x0800cae0 is +12 times K; when it is zero the LSL runs (4
// steps to 0x0800cae8), otherwise 3.
TEST(Set12Values, Plus56Of0800c9c4JoinsTheScaleK) {
    struct {
        uint32_t at56, at12, r1;
    } rows[] = {
        {0, 1, 0},
        {0x1ff, 1, 0},
        {0x200, 1, 0x40u},
        {0x600, 1, 0xc0u},
        {0x600, 3, 0x240u},
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.at56 << " " << row.at12);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter(m, 0, {{44, 4}, {12, row.at12}, {104, 0x01a99f0du}, {56, row.at56}});
            ASSERT_GT(replica::run_to(m, 0x0800cae0, how, 400), 0);
            EXPECT_EQ(m->regs[1], row.r1);
            EXPECT_EQ(replica::run_to(m, 0x0800cae8, how, 100), row.r1 == 0 ? 4 : 3);
        }
    }
}

// Before the call the word at +4 enters C under B times 16 (the LSL at
// 0x0800ca20 and the AND at 0x0800ca26), B being what r9 holds then:
// (+80 + 4) * 32 * pass = 128 * pass with the record clear, 0x380
// for pass 7 and 0x80 for pass 1; times 16, 0x3800 and 0x800. At 0x0800ca28
// r3 holds that mask and r6 the word at +4 under it.
TEST(Set12Values, WordAtPlus4Of0800c9c4IsMaskedByB) {
    struct {
        uint32_t pass, at4, at80, r3, r6;
    } rows[] = {
        {7, 0xffffffffu, 0, 0x3800u, 0x3800u},
        {7, 0x00003000u, 0, 0x3800u, 0x3000u},
        {1, 0xffffffffu, 0, 0x800u, 0x800u},
        {1, 0x00003000u, 0, 0x800u, 0},  // 0x3000 has no bit 11
        {0, 0xffffffffu, 0, 0, 0},
        // +80 = 1: B = 5 * 32 = 0xa0, times 16 0xa00
        {1, 0xffffffffu, 1, 0xa00u, 0xa00u},
        {1, 0x00000c00u, 1, 0xa00u, 0x800u},  // 0xc00 under 0xa00: bit 11
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.pass << " " << row.at4 << " " << row.at80);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter(m, row.pass, {{4, row.at4}, {80, row.at80}});
            ASSERT_GT(replica::run_to(m, 0x0800ca28, how, 100), 0);
            EXPECT_EQ(m->regs[3], row.r3);
            EXPECT_EQ(m->regs[6], row.r6);
        }
    }
}

// The word at +36 takes the words at +0 and +124 summed (0x0800ca4a to
// 0x0800ca4e), and nothing later writes it.
TEST(Set12Values, Plus36Of0800c9c4IsPlus0AndPlus124) {
    struct {
        uint32_t at0, at124, at36;
    } rows[] = {
        {0x11111111u, 0x22222222u, 0x33333333u},
        {0xffffffffu, 2, 1},
        {0x00001234u, 0, 0x00001234u},
        {0, 0x80000000u, 0x80000000u},
    };
    for (auto row : rows) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << std::hex << row.at0 << " " << row.at124);
            cart::machine_ptr p = replica::boot_to_main();
            ASSERT_TRUE(p);
            machine* m = p.get();
            enter(m, 3, {{0, row.at0}, {124, row.at124}});
            ASSERT_GT(replica::run_to(m, replica::return_sentinel, how, 400), 0);
            EXPECT_EQ(replica::ewram32(m, record + 36), row.at36);
        }
    }
}

}  // namespace
