// Every cartridge, run as the host runs it: its own checks pass (or it stops
// where it says it will), and the interpreter alone leaves the same state as
// the dispatcher.
#include <cstring>

#include "tests/cart/harness.h"

namespace {

enum class outcome { passes, stops };

struct cartridge {
    const char* name;
    uint32_t max_frames;  // generous bound on the run
    uint32_t last_id;     // the last check of a passing cartridge
    outcome expect;
};

const cartridge cartridges[] = {
    {"arm_alu", 10, 419, outcome::passes},
    {"arm_misc", 10, 807, outcome::passes},
    {"arm_mem", 10, 705, outcome::passes},
    {"thumb_alu", 10, 1307, outcome::passes},
    {"thumb_mem", 10, 2403, outcome::passes},
    {"interwork", 10, 113, outcome::passes},
    {"bios", 20, 508, outcome::passes},
    {"bad_swi", 5, 1, outcome::stops},
    {"undef_arm", 5, 1, outcome::stops},
    {"undef_thumb", 5, 1, outcome::stops},
    {"c_shapes", 20, 50, outcome::passes},
    {"vblank", 30, 66, outcome::passes},
    {"fifo_dma", 20, 8, outcome::passes},
    {"mode3", 20, 1, outcome::passes},
    {"mode4", 20, 1, outcome::passes},
    {"mode5", 20, 1, outcome::passes},
    {"io_stores", 10, 9000, outcome::passes},
    {"halt_calls", 30, 513, outcome::passes},
};

const cartridge& this_cartridge() {
    for (const cartridge& c : cartridges)
        if (std::strcmp(c.name, NURV_CART_NAME) == 0) return c;
    static const cartridge unknown{NURV_CART_NAME, 0, 0, outcome::passes};
    return unknown;
}

TEST(Cartridge, RunsToItsEnd) {
    const cartridge& c = this_cartridge();
    ASSERT_NE(c.max_frames, 0u) << NURV_CART_NAME << " has no entry in the cartridge table";
    cart::run r = cart::run_cartridge(cart::image_path(c.name), cart::mode::dispatch, c.max_frames);
    if (c.expect == outcome::passes)
        EXPECT_TRUE(cart::all_checks_passed(r, c.last_id));
    else
        EXPECT_TRUE(cart::stopped_as_announced(r));
}

TEST(Cartridge, InterpreterAloneLeavesTheSameState) {
    const cartridge& c = this_cartridge();
    ASSERT_NE(c.max_frames, 0u);
    cart::run a = cart::run_cartridge(cart::image_path(c.name), cart::mode::dispatch, c.max_frames);
    cart::run b = cart::run_cartridge(cart::image_path(c.name), cart::mode::interpreter, c.max_frames);
    if (c.expect == outcome::passes)
        EXPECT_TRUE(cart::all_checks_passed(b, c.last_id));
    else
        EXPECT_TRUE(cart::stopped_as_announced(b));
    ASSERT_TRUE(a.loaded && b.loaded);
    EXPECT_EQ(a.slices, b.slices);
    EXPECT_EQ(cart::state_differences(a.m.get(), b.m.get()), "");
    EXPECT_EQ(b.m->unknown_targets, 0u);  // the dispatcher only ended interrupts
    // The dispatcher's run went through the cartridge's translated code.
    EXPECT_GT(a.m->compiled_steps, 0u);
    EXPECT_EQ(b.m->compiled_steps, 0u);
}

}  // namespace
