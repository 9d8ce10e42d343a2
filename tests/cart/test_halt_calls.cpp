// The wait cartridge halts inside routines that called themselves, directly
// or through a chain of calls, and reads right after each SWI what the
// interrupt did. Its checks say what the guest saw; the tests here also
// require that the translated run ran its steps in generated code, and that
// whenever a slice ends with the CPU halted, the PC stands right after a
// waiting BIOS call, on either path: nothing ran after the halt began.
#include <cstdio>
#include <cstring>

#include "runtime/bus.h"
#include "tests/cart/harness.h"

namespace {

constexpr uint32_t last_check = 513;

TEST(HaltCalls, TranslatedRunRunsEveryStepInGeneratedCode) {
    cart::run r = cart::run_cartridge(cart::image_path("halt_calls"), cart::mode::dispatch, 30);
    ASSERT_TRUE(cart::all_checks_passed(r, last_check));
    // Every routine of the cartridge is described, the interrupt handler
    // included, and the dispatcher returns from interrupts without a step.
    EXPECT_EQ(r.m->fallback_steps, 0u);
    EXPECT_EQ(r.m->compiled_steps, r.m->instructions);
}

// Whether the instruction before the PC, in the current instruction set, is
// a SWI of a waiting service (Halt, IntrWait, VBlankIntrWait).
bool after_wait(machine* m) {
    const uint32_t pc = m->regs[reg_pc];
    uint32_t service;
    if (m->cpsr & cpsr_t) {
        const uint32_t half = rd16(m, pc - 2) & 0xffff;
        if ((half & 0xff00) != 0xdf00) return false;
        service = half & 0xff;
    } else {
        const uint32_t word = rd32(m, pc - 4);
        if ((word & 0x0f000000) != 0x0f000000) return false;
        service = (word >> 16) & 0xff;
    }
    return service == 0x02 || service == 0x04 || service == 0x05;
}

TEST(HaltCalls, NothingRunsWhileHalted) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        SCOPED_TRACE(how == cart::mode::dispatch ? "translated" : "interpreted");
        cart::machine_ptr owner(static_cast<machine*>(::operator new(sizeof(machine))));
        machine* m = owner.get();
        std::memset(m, 0, sizeof(machine));
        FILE* f = std::fopen(cart::image_path("halt_calls").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        const size_t n = std::fread(m->rom, 1, sizeof m->rom, f);
        std::fclose(f);
        ASSERT_EQ(n, sizeof m->rom);
        boot(m, nullptr, nullptr, 0);

        uint32_t halted_ends = 0, wrong = 0, first_wrong_pc = 0;
        while (!m->stopped && m->frames < 30 && cart::read_result(m).state != cart::state_done) {
            cart::run_slice(m, how);
            if (!m->halted) continue;
            ++halted_ends;
            if (!after_wait(m) && wrong++ == 0) first_wrong_pc = m->regs[reg_pc];
        }
        EXPECT_EQ(cart::read_result(m).state, cart::state_done);
        // Twelve waits of most of a frame each: thousands of halted slices.
        EXPECT_GT(halted_ends, 12u * 100u);
        EXPECT_EQ(wrong, 0u) << "first slice that ended halted elsewhere: pc " << std::hex << first_wrong_pc;
    }
}

}  // namespace
