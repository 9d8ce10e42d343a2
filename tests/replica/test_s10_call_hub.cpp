// The call hub at 0x08007b28 between its calls: the 32-pass loop that steps
// its two counters, and the four record-filling blocks that the halfword
// selector chooses, each run from its own first instruction with the
// registers the routine has set up before it. Every address comes from the
// routine's literal words.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;
using replica::ewram16;
using replica::ewram32;
using replica::rom32;
using replica::set_ewram16;
using replica::set_ewram32;

// A booted replica whose driver has prepared its memory (its first return).
cart::machine_ptr prepared() {
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return p;
    if (replica::run_to(p.get(), 0x080000c0, mode::dispatch, 16) < 0) return nullptr;
    replica::step(p.get(), mode::dispatch);
    if (replica::run_to(p.get(), 0x080000c0, mode::dispatch, 1u << 22) <= 0) return nullptr;
    return p;
}

// The loop from 0x08007d9a (behind the first call of the join): counter A
// := 0, counter B := limit - 32, then 32 passes, each storing 0 to the third
// word, B := B + 1 set back to 0 once it is at least the limit (unsigned),
// A := (A + 1) AND 31, and the call at 0x08007dd2 with A in r0. By hand, B
// before the call of pass p (1 to 32):
//   limit 40: 8 + p up to pass 31 (9 ... 39), 0 in pass 32;
//   limit 5: B starts at 2^32 - 27, which is above 5, so pass 1 sets 0;
//            then 1, 2, 3, 4, 0 again: (p - 1) mod 5;
//   limit 0: every new value is at least 0: 0 in every pass.
TEST(CallHub, PassLoopStepsBothCountersAndResetsTheSecondAtItsLimit) {
    struct limit_case {
        uint32_t limit;
        uint32_t (*b_in_pass)(uint32_t p);
    };
    const limit_case cases[] = {
        {40, [](uint32_t p) { return p < 32 ? 8 + p : 0u; }},
        {5, [](uint32_t p) { return (p - 1) % 5; }},
        {0, [](uint32_t) { return 0u; }},
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        for (const limit_case& c : cases) {
            SCOPED_TRACE(c.limit);
            cart::machine_ptr p = prepared();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t limit_word = rom32(m, 0x08008160), a = rom32(m, 0x0800816c), b = rom32(m, 0x08008170),
                           third = rom32(m, 0x08008174);
            set_ewram32(m, limit_word, c.limit);
            set_ewram32(m, a, 0x55);
            set_ewram32(m, b, 0x66);
            replica::prepare_thumb_call(m, 0x08007d9a, {});
            for (uint32_t pass = 1; pass <= 32; ++pass) {
                set_ewram32(m, third, 0xdead0000 + pass);
                ASSERT_GE(replica::run_to(m, 0x08007dd2, how, 1u << 22), 0) << pass;
                EXPECT_EQ(ewram32(m, b), c.b_in_pass(pass)) << pass;
                EXPECT_EQ(ewram32(m, a), pass & 31) << pass;
                EXPECT_EQ(m->regs[0], pass & 31) << pass;
                EXPECT_EQ(ewram32(m, third), 0u) << pass;
                replica::step(m, how);
            }
            ASSERT_GE(replica::run_to(m, 0x08007de2, how, 1u << 22), 0);
            EXPECT_EQ(ewram32(m, b), c.b_in_pass(32));
            EXPECT_EQ(ewram32(m, a), 0u);
        }
    }
}

// The four blocks, each entered from the start of the chain at 0x08007e74
// with r7-r10 = 0, 0, 32, 32 and the selector halfword set, run to the
// first call behind the record. The entry table B holds at P = B (the block
// for 2: B + 28 x i with i = 1; the others store 0 to i first):
//   P[0] = 100, P[28] = 300: 100 + (200 x 8 >> 4) = 200 to R + 4;
//   P[4] = 10, P[32] = 2: (-8 x 8) mod 2^32 = 0xffffffc0, >> 4 logical =
//     0x0ffffffc; 10 + that = 0x10000006, negated 0xeffffffa to R + 8;
//   P[8] = P[36] = 0x1000: 0x1000 to R + 12;
//   halfword P + 0x60 = 0x1234: (0x1234 + 0x1000) AND 0xfff0 = 0x2230,
//     v = 0x11180 to R + 0x34, v >> 3 = 0x2230 to R + 0x20.
// The record starts all ones; the halfwords between the listed ones stay.
TEST(CallHub, RecordBlocksFillTheRecordForTheirSelector) {
    struct block_case {
        uint16_t selector;
        uint32_t first_call;        // the BL first half behind the record
        uint32_t word28;            // R + 0x28
        uint16_t half52;            // R + 0x52
        bool writes5c;              // R + 0x5c
        uint16_t half180, half184;  // L(0x08008180), L(0x08008184)
    };
    const block_case cases[] = {
        {2, 0x08007f16, 0, 0, true, 0x97, 0},
        {0, 0x08007fd2, 0x780, 3, true, 0, 32},
        {1, 0x0800807e, 0x640, 3, false, 0x97, 0},
        {3, 0x08008140, 0, 0, true, 0, 32},
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        for (const block_case& c : cases) {
            SCOPED_TRACE(c.selector);
            cart::machine_ptr p = prepared();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t table = rom32(m, 0x0800815c);
            const uint32_t rec = rom32(m, 0x080081c0), index = rom32(m, 0x08008170);
            set_ewram32(m, rom32(m, 0x08008158), table);
            set_ewram32(m, rom32(m, 0x080081c4), 8);
            set_ewram32(m, index, c.selector == 2 ? 1 : 5);
            set_ewram16(m, rom32(m, 0x080081bc), c.selector);
            set_ewram16(m, rom32(m, 0x08008178), 0x5555);
            set_ewram16(m, rom32(m, 0x08008180), 0x1111);
            set_ewram16(m, rom32(m, 0x08008184), 0x2222);
            const uint32_t at = table + (c.selector == 2 ? 28 : 0);
            for (uint32_t k = 0; k < 0x80; k += 4) set_ewram32(m, at + k, 0);
            set_ewram32(m, at + 0, 100), set_ewram32(m, at + 28, 300);
            set_ewram32(m, at + 4, 10), set_ewram32(m, at + 32, 2);
            set_ewram32(m, at + 8, 0x1000), set_ewram32(m, at + 36, 0x1000);
            set_ewram16(m, at + 0x60, 0x1234);
            for (uint32_t k = 0; k < 0x60; k += 4) set_ewram32(m, rec + k, 0xffffffff);
            replica::prepare_thumb_call(m, 0x08007e74, {0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 32});
            ASSERT_GE(replica::run_to(m, c.first_call, how, 2000), 0);
            EXPECT_EQ(ewram16(m, rec + 0), 1u);
            EXPECT_EQ(ewram32(m, rec + 4), 200u);
            EXPECT_EQ(ewram32(m, rec + 8), 0xeffffffau);
            EXPECT_EQ(ewram32(m, rec + 12), 0x1000u);
            EXPECT_EQ(ewram32(m, rec + 0x34), 0x11180u);
            EXPECT_EQ(ewram32(m, rec + 0x20), 0x2230u);
            EXPECT_EQ(ewram32(m, rec + 0x24), 0u);
            EXPECT_EQ(ewram16(m, rec + 0x38), 0u);
            EXPECT_EQ(ewram32(m, rec + 0x28), c.word28);
            EXPECT_EQ(ewram16(m, rec + 0x52), c.half52);
            EXPECT_EQ(ewram16(m, rec + 0x48), 0x30u);
            EXPECT_EQ(ewram16(m, rec + 0x42), 0x30u);
            for (uint32_t off : {0x3cu, 0x40u, 0x44u, 0x4cu, 0x4eu}) EXPECT_EQ(ewram16(m, rec + off), 0u) << off;
            EXPECT_EQ(ewram16(m, rec + 0x5c), c.writes5c ? 0u : 0xffffu);
            for (uint32_t off : {0x3au, 0x3eu, 0x46u, 0x4au, 0x50u, 0x54u, 0x5au, 0x5eu})
                EXPECT_EQ(ewram16(m, rec + off), 0xffffu) << off;
            EXPECT_EQ(ewram16(m, rom32(m, 0x08008180)), c.half180);
            EXPECT_EQ(ewram16(m, rom32(m, 0x08008184)), c.half184);
            EXPECT_EQ(ewram16(m, rom32(m, 0x08008178)), c.selector == 1 ? 0x24u : 0x5555u);
            EXPECT_EQ(ewram32(m, index), c.selector == 2 ? 1u : 0u);
            EXPECT_EQ(m->regs[6], rec);
            EXPECT_EQ(m->regs[7], 0u);
            EXPECT_EQ(m->regs[8], 0u);
            EXPECT_EQ(m->regs[9], 32u);
            EXPECT_EQ(m->regs[10], 32u);
        }
    }
}

}  // namespace
