// The dispatcher's progress rule with a generated module whose function does
// or does not run steps.
#include "cpu_fixture.h"
#include "fakes.h"
#include "runtime/cpu.h"
#include "runtime/dispatch.h"
#include "runtime/tick.h"

namespace {

using cpu_test::ewram;

class progress : public cpu_test::cpu {
protected:
    void SetUp() override {
        fake::reset();
        m->budget = 100;
        m->cpsr = 0x1F;
    }
    void TearDown() override { fake::reset(); }
    // Each test uses its own address: the unknown-target set is process-wide.
    void at(uint32_t address) {
        m->regs[reg_pc] = address;
        arm_code(address, {0xE3A00007});  // mov r0, #7, for the interpreter
    }
};

// Translated code for `mov r0, #5` at any PC.
void runs_one_step(machine* m) {
    if (!tick(m)) return;
    m->compiled_steps += 1;
    arm_dp(m, 1, 13, 0, 0, 0, 5, 0, 0);
}

// A RAM-resident function whose guarded instruction has changed.
void guard_fails(machine*) {}

// A loop onto its own first instruction (b .): steps run, the PC comes back.
void loops_in_place(machine* m) {
    for (int i = 0; i < 3; ++i) {
        if (!tick(m)) return;
        m->compiled_steps += 1;
    }
}

// The first tick enters an interrupt: no step, but the PC moved.
void interrupted(machine* m) { (void)tick(m); }

TEST_F(progress, NoRowGoesToTheInterpreter) {
    at(ewram + 0x100);
    dispatch(m);
    EXPECT_EQ(fake::generated_calls, 1);
    EXPECT_EQ(m->regs[0], 7u);
    EXPECT_EQ(m->fallback_steps, 1u);
    EXPECT_EQ(m->unknown_targets, 1u);
}

TEST_F(progress, StepsAreProgress) {
    at(ewram + 0x200);
    fake::row = true;
    fake::function = runs_one_step;
    dispatch(m);
    EXPECT_EQ(m->regs[0], 5u);
    EXPECT_EQ(m->compiled_steps, 1u);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->unknown_targets, 0u);
}

TEST_F(progress, NoStepAndNoMoveIsNoProgress) {
    at(ewram + 0x300);
    fake::row = true;
    fake::function = guard_fails;
    dispatch(m);
    EXPECT_EQ(m->regs[0], 7u) << "the interpreter ran the instruction";
    EXPECT_EQ(m->fallback_steps, 1u);
    EXPECT_EQ(m->unknown_targets, 1u);
    // Again: interpreted every time, recorded once.
    at(ewram + 0x300);
    dispatch(m);
    EXPECT_EQ(m->fallback_steps, 2u);
    EXPECT_EQ(m->unknown_targets, 1u);
}

TEST_F(progress, StepsBackToTheSamePcAreProgress) {
    at(ewram + 0x400);
    fake::row = true;
    fake::function = loops_in_place;
    dispatch(m);
    EXPECT_EQ(m->regs[reg_pc], ewram + 0x400);
    EXPECT_EQ(m->instructions, 3u);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->unknown_targets, 0u);
}

TEST_F(progress, AnInterruptEntryIsProgress) {
    at(ewram + 0x500);
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_vblank);
    m->io[reg_ime] = 1;
    put32(irq_hook_address, 0x03000800);
    fake::row = true;
    fake::function = interrupted;
    dispatch(m);
    EXPECT_EQ(m->regs[reg_pc], 0x03000800u);
    EXPECT_EQ(m->instructions, 0u);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->unknown_targets, 0u);
}

TEST_F(progress, InterruptReturnDoesNotLookForARow) {
    m->irq_active = 1;
    m->regs[reg_pc] = irq_return_address;
    m->irq_saved[reg_pc] = ewram + 0x600;
    m->irq_saved_cpsr = 0x1F;
    fake::row = true;
    fake::function = runs_one_step;
    dispatch(m);
    EXPECT_EQ(fake::generated_calls, 0);
    EXPECT_EQ(m->regs[reg_pc], ewram + 0x600);
    EXPECT_EQ(m->instructions, 0u);
}

}  // namespace
