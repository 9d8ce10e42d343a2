// Interrupt request evaluation and entry, and the guard against a handler
// address that returns at once.
#include "cpu_fixture.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace {

using cpu_test::iwram;

class interrupt : public cpu_test::cpu {
protected:
    void SetUp() override {
        arm_state(iwram + 0x100);
        m->budget = 96;
        put32(irq_hook_address, iwram + 0x800);
    }
    void request(uint16_t bits, bool ime = true) {
        io_write16(m, reg_ie, 0x3FFF);
        io_write16(m, reg_if, bits);
        m->io[reg_ime] = ime ? 1 : 0;
    }
    uint32_t pc() const { return m->regs[reg_pc]; }
};

TEST_F(interrupt, NothingPendingChangesNothing) {
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_hblank);
    m->io[reg_ime] = 1;
    m->halted = 1;
    irq_check(m);
    EXPECT_EQ(m->halted, 1);
    EXPECT_EQ(pc(), iwram + 0x100);
    EXPECT_EQ(m->irq_active, 0);
}

TEST_F(interrupt, PendingButNotTakenEndsAHalt) {
    // IME off, CPSR I set, or an interrupt already active.
    for (int why = 0; why < 3; ++why) {
        arm_state(iwram + 0x100);
        request(irq_timer0, why != 0);
        if (why == 1) m->cpsr |= cpsr_i;
        m->irq_active = why == 2;
        m->halted = 1;
        irq_check(m);
        EXPECT_EQ(m->halted, 0) << why;
        EXPECT_EQ(pc(), iwram + 0x100) << why;
    }
}

TEST_F(interrupt, EntryFromThumbCode) {
    thumb_state(iwram + 0x202);
    m->cpsr = 0x9ABCDE7F;  // flags, bits 8-27, F and T set, system mode
    for (uint32_t r = 0; r < 15; ++r) m->regs[r] = 0x100 * r + 1;
    m->spsr = 0;
    request(irq_vblank | irq_dma0);
    irq_check(m);
    EXPECT_EQ(m->irq_active, 1);
    EXPECT_EQ(m->irq_saved_cpsr, 0x9ABCDE7Fu);
    EXPECT_EQ(m->irq_saved[reg_pc], iwram + 0x202);
    EXPECT_EQ(m->irq_saved[reg_sp], 0xD01u);
    EXPECT_EQ(m->irq_saved[0], 1u);
    EXPECT_EQ(m->spsr, 0x9ABCDE7Fu);
    EXPECT_EQ(m->cpsr, 0x9ABCDED2u) << "IRQ mode, I set, ARM, F and the upper bits kept";
    EXPECT_EQ(m->banked_sp[0x1F], 0xD01u);
    EXPECT_EQ(m->banked_lr[0x1F], 0xE01u);
    EXPECT_EQ(m->regs[reg_sp], 0x03007FA0u) << "no IRQ stack yet";
    EXPECT_EQ(m->banked_sp[0x12], 0u);
    EXPECT_EQ(m->regs[reg_lr], irq_return_address);
    EXPECT_EQ(m->regs[0], 0x04000000u);
    for (uint32_t r = 1; r <= 12; ++r) EXPECT_EQ(m->regs[r], 0x100 * r + 1) << r;
    EXPECT_EQ(pc(), iwram + 0x800);
    EXPECT_EQ(io_read16(m, reg_if), irq_vblank | irq_dma0) << "IF is left to the handler";
    EXPECT_EQ(m->budget, 96) << "an entry costs nothing";
    EXPECT_EQ(m->cycles, 0u);
    // The return brings everything back, Thumb state included.
    m->regs[reg_pc] = irq_return_address;
    dispatch(m);
    EXPECT_EQ(m->cpsr, 0x9ABCDE7Fu);
    for (uint32_t r = 0; r < 15; ++r) EXPECT_EQ(m->regs[r], 0x100 * r + 1) << r;
    EXPECT_EQ(pc(), iwram + 0x202);
}

TEST_F(interrupt, EntryUsesTheIrqStackAndAlignsTheHandler) {
    m->banked_sp[0x12] = 0x03007F00;
    put32(irq_hook_address, iwram + 0x803);
    request(irq_vblank);
    irq_check(m);
    EXPECT_EQ(m->regs[reg_sp], 0x03007F00u);
    EXPECT_EQ(pc(), iwram + 0x800);
    EXPECT_FALSE(flag(cpsr_t));
}

TEST_F(interrupt, EntryFromIrqModeItself) {
    m->cpsr = 0x12;  // IRQ mode, I clear
    m->regs[reg_sp] = 0x03007E00;
    request(irq_vblank);
    irq_check(m);
    EXPECT_EQ(m->banked_sp[0x12], 0x03007E00u);
    EXPECT_EQ(m->regs[reg_sp], 0x03007E00u);
    // With r13 = 0 in IRQ mode the default stack is used.
    auto fresh = cpu_test::make_machine();
    machine* t = fresh.get();
    t->cpsr = 0x12;
    t->regs[reg_sp] = 0;
    io_write16(t, reg_ie, 1);
    io_write16(t, reg_if, 1);
    t->io[reg_ime] = 1;
    irq_check(t);
    EXPECT_EQ(t->regs[reg_sp], 0x03007FA0u);
}

TEST_F(interrupt, PendingRequestIsTakenRightAfterTheReturn) {
    // Handler: bx lr.
    arm_code(iwram + 0x800, {0xE12FFF1E});
    arm_code(iwram + 0x100, {0xE3A00007});  // mov r0, #7
    request(irq_vblank);
    irq_check(m);
    ASSERT_EQ(m->irq_active, 1);
    irq_check(m);  // still pending: no nesting
    EXPECT_EQ(pc(), iwram + 0x800);
    dispatch(m);  // bx lr
    EXPECT_EQ(pc(), irq_return_address);
    dispatch(m);  // return
    EXPECT_EQ(pc(), iwram + 0x100);
    EXPECT_EQ(m->regs[0], 0u);
    // The next step is refused: the still-pending request enters first.
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x800);
    EXPECT_EQ(m->irq_saved[0], 0u) << "mov r0, #7 did not run";
    EXPECT_EQ(m->irq_saved[reg_pc], iwram + 0x100);
}

// The slice loop of the host, as the frame loop runs it.
int run_slice(machine* m, bool interpreter_only) {
    int calls = 0;
    m->budget = 96;
    irq_check(m);
    while (m->budget > 0 && !m->stopped && calls < 100000) {
        if (m->halted) {
            m->budget -= 1;
        } else if (!interpreter_only ||
                   (m->irq_active && m->regs[reg_pc] == irq_return_address)) {
            dispatch(m);
        } else {
            fallback(m);
        }
        irq_check(m);
        ++calls;
    }
    return calls;
}

// A handler address equal to the interrupt-return address makes every entry
// return at once while the request stays pending. Each such entry is charged
// like a halted budget unit, so a slice still ends and guest time passes.
TEST_F(interrupt, HandlerAtTheReturnAddressCannotFreezeASlice) {
    for (uint32_t handler : {0x138u, 0x139u, 0x13Bu}) {
        for (bool interpreter_only : {false, true}) {
            SCOPED_TRACE(::testing::Message() << std::hex << handler << " " << interpreter_only);
            arm_state(iwram + 0x100);
            m->irq_active = 0;
            m->cycles = 0;
            put32(irq_hook_address, handler);
            request(irq_vblank);
            int calls = run_slice(m, interpreter_only);
            EXPECT_LT(calls, 100000) << "the slice did not end";
            EXPECT_LE(m->budget, 0);
            EXPECT_GE(m->cycles, 3u * 96);
            EXPECT_EQ(m->instructions, 0u);
        }
    }
}

TEST_F(interrupt, OrdinaryEntriesAreNotCharged) {
    // A handler just past the return address is a normal handler.
    put32(irq_hook_address, 0x13C);
    request(irq_vblank);
    irq_check(m);
    EXPECT_EQ(pc(), 0x13Cu);
    EXPECT_EQ(m->budget, 96);
    EXPECT_EQ(m->cycles, 0u);
}

}  // namespace
