// The end of a pass of the index loop (0x08013594) and its restart chain, entered
// at the end of the pass with a chosen r10: the pass word becomes (word + 1) AND 1,
// the pass counter grows by one, and when r10 differs from the index word the chain
// compares r10 with 1, 3, 8 and 9. On a match r10 is stored into the index word and
// the routine goes back to its set-up; a match with 3, 8 or 9 first writes that
// digit as the first character of the text string every record points to. Any other
// value goes on to the tail with the index word and the string untouched; r10
// equal to the index word starts the next pass.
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

TEST(SetFourteenIndexLoop, RestartChainStoresTheIndexAndMarksTheText) {
    struct restart_case {
        uint32_t r10;
        uint32_t stop;          // the set-up, the tail or the next pass
        uint32_t index_after;   // the index word (0x77 before)
        uint8_t first_char;     // the text string's first byte (0 before)
    };
    const restart_case cases[] = {
        {1, setup, 1, 0},     {3, setup, 3, '3'},  {8, setup, 8, '8'},
        {9, setup, 9, '9'},   {4, tail, 0x77, 0},  {0, tail, 0x77, 0},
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
        EXPECT_EQ(m->regs[reg_sp], sp);
    }
}

}  // namespace
