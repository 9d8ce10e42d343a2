// The end of a pass of the index loop (0x08013594) and its restart chain, entered
// at the end of the pass with a chosen r10: the pass word becomes (word + 1) AND 1,
// the pass counter grows by one, and when r10 differs from the index word the chain
// compares r10 with 1, 3, 8 and 9. On a match r10 is stored into the index word and
// the routine goes back to its set-up (for 3, 8 and 9 the index word and r10 take
// the constant compared with, the same value). The chain writes nothing else: the
// text string every record points to stays as it was. Any other value goes on to
// the tail with the index word untouched; r10 equal to the index word starts the
// next pass. The tail writes the result's digit ('0' + r10) as the text string's
// first character and clears the low byte of the bits halfword.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/dispatch.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t end_of_pass = 0x08013a92;
constexpr uint32_t setup = 0x080135aa;
constexpr uint32_t tail = 0x08013ae8;
constexpr uint32_t main_loop = 0x08013674;
constexpr uint32_t pass_word = 0x020224bc;
constexpr uint32_t text_string = 0x020224c8;

TEST(SetFourteenIndexLoop, RestartChainStoresTheIndexAndLeavesTheText) {
    struct restart_case {
        uint32_t r10;
        uint32_t stop;          // the set-up, the tail or the next pass
        uint32_t index_after;   // the index word (0x77 before)
        uint8_t first_char;     // the text string's first byte (0 before)
    };
    const restart_case cases[] = {
        {1, setup, 1, 0},     {3, setup, 3, 0},    {8, setup, 8, 0},
        {9, setup, 9, 0},     {4, tail, 0x77, 0},  {0, tail, 0x77, 0},
        {0x77, main_loop, 0x77, 0},
    };
    for (const restart_case& c : cases) {
        SCOPED_TRACE(c.r10);
        cart::machine_ptr m = replica::boot_replica();
        ASSERT_TRUE(m);
        replica::prepare_call(m.get(), end_of_pass, {0, 0, 0, 0});
        m->cpsr |= 0x20;
        m->regs[9] = 0;  // the pass counter
        m->regs[10] = c.r10;
        const uint32_t sp = m->regs[reg_sp];
        replica::set_ewram32(m.get(), sp + 8, 0x77);  // the index word
        replica::set_ewram32(m.get(), pass_word, 0);
        replica::set_ewram32(m.get(), text_string, 0);

        int steps = 0;
        while (m->regs[reg_pc] != setup && m->regs[reg_pc] != tail && m->regs[reg_pc] != main_loop &&
               steps < 40) {
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        EXPECT_EQ(m->regs[reg_pc], c.stop);
        EXPECT_EQ(replica::ewram32(m.get(), pass_word), 1u);  // (0 + 1) AND 1
        EXPECT_EQ(m->regs[9], 1u);
        EXPECT_EQ(replica::ewram32(m.get(), sp + 8), c.index_after);
        EXPECT_EQ(replica::ewram32(m.get(), text_string), c.first_char);
        EXPECT_EQ(m->regs[10], c.r10);
        EXPECT_EQ(m->regs[reg_sp], sp);
    }
}

// The tail up to its call of the frame wait (0x08013b0a): r10 + '0' goes to the
// byte 12 after the pass word (the text string, 0x020224c8) and 0 to the bits
// halfword's low byte (0x020224c0); the bytes around them keep their values.
TEST(SetFourteenIndexLoop, TailMarksTheResultDigitAndClearsTheBits) {
    constexpr uint32_t bits = 0x020224c0;
    constexpr uint32_t frame_wait_call = 0x08013b0a;
    for (uint32_t result : {4u, 5u, 7u}) {
        SCOPED_TRACE(result);
        cart::machine_ptr m = replica::boot_replica();
        ASSERT_TRUE(m);
        replica::prepare_call(m.get(), tail, {0, 0, 0, 0});
        m->cpsr |= 0x20;
        m->regs[10] = result;
        m->regs[6] = m->regs[reg_sp];  // the frame, as the set-up leaves it
        replica::set_ewram32(m.get(), bits, 0x5a5a00ffu);
        replica::set_ewram32(m.get(), text_string, 0x44332211u);
        int steps = 0;
        while (m->regs[reg_pc] != frame_wait_call && steps < 40) {
            replica::step(m.get(), cart::mode::dispatch);
            ++steps;
        }
        EXPECT_EQ(m->regs[reg_pc], frame_wait_call);
        EXPECT_EQ(replica::ewram32(m.get(), text_string), 0x44332200u | (0x30u + result));
        EXPECT_EQ(replica::ewram32(m.get(), bits), 0x5a5a0000u);
        EXPECT_EQ(m->regs[10], result);
    }
}

}  // namespace
