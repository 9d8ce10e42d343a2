// The I/O store cartridge checks what generated code does after each store
// form, so its translated run must run the cases in generated code: a case
// reached through the interpreter would pass without saying anything about
// the translation.
#include "tests/cart/harness.h"

namespace {

TEST(IoStores, TranslatedRunRunsEveryStepInGeneratedCode) {
    cart::run r = cart::run_cartridge(cart::image_path("io_stores"), cart::mode::dispatch, 10);
    ASSERT_TRUE(cart::all_checks_passed(r, 9000));
    // Every routine of the cartridge is described, the interrupt handler
    // included, and the dispatcher returns from interrupts without a step.
    EXPECT_EQ(r.m->fallback_steps, 0u);
    EXPECT_EQ(r.m->compiled_steps, r.m->instructions);
}

}  // namespace
