// An unsupported BIOS service changes no register.
#include "tests/cart/harness.h"

namespace {

TEST(BadSwi, RegistersUnchanged) {
    cart::run r = cart::run_cartridge(cart::image_path("bad_swi"), cart::mode::dispatch, 5);
    ASSERT_TRUE(cart::stopped_as_announced(r));
    // The registers the cartridge loaded before the SWI, the Thumb state and a running CPU must
    // all be left as they were by the stop.
    EXPECT_EQ(r.m->regs[0], 0x11111111u);
    EXPECT_EQ(r.m->regs[1], 0x22222222u);
    EXPECT_EQ(r.m->regs[2], 0x33333333u);
    EXPECT_EQ(r.m->regs[3], 0x44444444u);
    EXPECT_TRUE(r.m->cpsr & cpsr_t);
    EXPECT_FALSE(r.m->halted);
}

}  // namespace
