// Where the core calls the coverage hooks, and what the machine state is at
// that moment: jumps are recorded before the PC changes, executed
// instructions after the interrupt check and before they are counted.
#include "cpu_fixture.h"
#include "fakes.h"
#include "runtime/bios.h"
#include "runtime/cpu.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "runtime/tick.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;
using fake::hook;

class hooks : public cpu_test::cpu {
protected:
    void SetUp() override {
        fake::reset();
        m->coverage = fake::logger();
        arm_state(iwram + 0x100);
        m->budget = 100;
    }
    void TearDown() override { fake::reset(); }

    std::vector<fake::event> of(hook kind) const {
        std::vector<fake::event> out;
        for (const auto& e : fake::events)
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    // The one jump recorded since the last clear.
    fake::event jump() {
        auto b = of(hook::branch);
        EXPECT_EQ(b.size(), 1u);
        return b.empty() ? fake::event{} : b[0];
    }
    void clear() { fake::events.clear(); }
};

TEST_F(hooks, TickOffersEveryAdmittedStepBeforeCountingIt) {
    m->instructions = 41;
    ASSERT_TRUE(tick(m));
    auto pcs = of(hook::pc);
    ASSERT_EQ(pcs.size(), 1u);
    EXPECT_EQ(pcs[0].pc, iwram + 0x100);
    EXPECT_EQ(pcs[0].steps, 41u);
    // Refused steps are not offered.
    clear();
    m->budget = 0;
    EXPECT_FALSE(tick(m));
    m->budget = 10;
    m->stopped = 1;
    EXPECT_FALSE(tick(m));
    m->stopped = 0;
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_vblank);
    m->io[reg_ime] = 1;
    put32(irq_hook_address, iwram + 0x800);
    EXPECT_FALSE(tick(m));
    EXPECT_TRUE(of(hook::pc).empty());
    // The interrupt entry's jump: from the interrupted PC, already in ARM state.
    auto j = jump();
    EXPECT_EQ(j.pc, iwram + 0x100);
    EXPECT_EQ(j.a, iwram + 0x800);
    EXPECT_EQ(j.b, 0u);
}

TEST_F(hooks, BranchRecordsTheSourceBeforeTheJump) {
    thumb_state(iwram + 0x202);
    branch(m, 0x08000101, 0);
    auto j = jump();
    EXPECT_EQ(j.pc, iwram + 0x202);
    EXPECT_EQ(j.thumb, 1u);
    EXPECT_EQ(j.a, 0x08000101u);
    EXPECT_EQ(j.b, 0u);
}

TEST_F(hooks, ArmExecutorsRecordWritesOfR15) {
    // mov pc, r1
    m->regs[1] = 0x03000401;
    arm_dp(m, 0, 13, 0, 0, 15, 1, 0, 0);
    auto j = jump();
    EXPECT_EQ(j.pc, iwram + 0x100);
    EXPECT_EQ(j.a, 0x03000401u);
    EXPECT_EQ(j.b, 0u);
    // movs pc, lr restoring a Thumb SPSR: the record already carries the
    // restored T, both as the flag and in the source.
    clear();
    arm_state(iwram + 0x100);
    m->spsr = 0x3F;
    m->regs[reg_lr] = 0x03000501;
    arm_dp(m, 0, 13, 1, 0, 15, 14, 0, 0);
    j = jump();
    EXPECT_EQ(j.pc, iwram + 0x100);
    EXPECT_EQ(j.thumb, 1u);
    EXPECT_EQ(j.b, 1u);
    // ldr pc, [r2]: always ARM.
    clear();
    arm_state(iwram + 0x100);
    put32(ewram, 0x08000123);
    m->regs[2] = ewram;
    arm_mem(m, 0, 1, 1, 0, 0, 1, 2, 15, 0);
    j = jump();
    EXPECT_EQ(j.pc, iwram + 0x100);
    EXPECT_EQ(j.a, 0x08000123u);
    EXPECT_EQ(j.b, 0u);
    // ldmia r2, {pc}
    clear();
    arm_state(iwram + 0x100);
    arm_block(m, 0, 1, 0, 0, 1, 2, 0x8000);
    j = jump();
    EXPECT_EQ(j.pc, iwram + 0x100);
    EXPECT_EQ(j.a, 0x08000123u);
    EXPECT_EQ(j.b, 0u);
    // ldrh pc and the non-jumping forms record nothing.
    clear();
    arm_state(iwram + 0x100);
    arm_half(m, 1, 1, 1, 0, 1, 2, 15, 0, 1);
    arm_state(iwram + 0x100);
    arm_dp(m, 1, 10, 1, 0, 15, 0, 0, 0);
    arm_mem(m, 0, 1, 1, 0, 0, 1, 2, 3, 0);
    arm_block(m, 0, 1, 0, 0, 1, 2, 0x0008);
    EXPECT_TRUE(of(hook::branch).empty());
}

TEST_F(hooks, ThumbExecutorRecordsItsJumps) {
    thumb_state(iwram + 0x200);
    m->regs[0] = 0x03000300;  // even: still Thumb for MOV
    thumb(m, 3, 2, 0, 15, 0);
    auto j = jump();
    EXPECT_EQ(j.pc, iwram + 0x200);
    EXPECT_EQ(j.a, 0x03000300u);
    EXPECT_EQ(j.b, 1u);
    clear();
    thumb_state(iwram + 0x200);
    thumb(m, 3, 3, 0, 0, 0);  // bx r0 (even): to ARM
    j = jump();
    EXPECT_EQ(j.thumb, 1u);
    EXPECT_EQ(j.b, 0u);
    clear();
    thumb_state(iwram + 0x200);
    m->regs[reg_sp] = ewram + 0x100;
    put32(ewram + 0x100, 0x08000200);
    thumb(m, 10, 1, 0, 1, 0);  // pop {pc}
    j = jump();
    EXPECT_EQ(j.a, 0x08000200u);
    EXPECT_EQ(j.b, 1u);
    EXPECT_EQ(j.pc, iwram + 0x200);
}

TEST_F(hooks, InterpreterRecordsBxAndTheSecondBlHalfOnly) {
    const uint32_t at = iwram + 0x100;
    arm_code(at, {0xE12FFF17, 0xEB000000, 0xEA000000, 0x0A000000});  // bx r7; bl; b; beq
    m->regs[7] = at + 0x201;
    fallback(m);
    auto j = jump();
    EXPECT_EQ(j.pc, at);
    EXPECT_EQ(j.a, at + 0x201);
    EXPECT_EQ(j.b, 1u);
    // B, BL and a failed condition: steps offered, no jump recorded.
    for (uint32_t i = 1; i < 4; ++i) {
        clear();
        arm_state(at + 4 * i);
        fallback(m);
        EXPECT_TRUE(of(hook::branch).empty()) << i;
        EXPECT_EQ(of(hook::pc).size(), 1u) << i;
    }
    // Thumb: B, Bcond and the first BL half record nothing; the second half
    // records the target with Thumb flag 1, from its own address.
    clear();
    thumb_state(iwram + 0x400);
    thumb_code(iwram + 0x400, {0xE000, 0xD000, 0xF000, 0xF802});
    for (int i = 0; i < 3; ++i) {
        thumb_state(iwram + 0x400 + 2 * i);
        fallback(m);
    }
    EXPECT_TRUE(of(hook::branch).empty());
    fallback(m);
    j = jump();
    EXPECT_EQ(j.pc, iwram + 0x406);
    EXPECT_EQ(j.a, iwram + 0x408 + 4);
    EXPECT_EQ(j.b, 1u);
}

TEST_F(hooks, BiosOffersTheSourceFirstAndTheCopies) {
    thumb_state(iwram + 0x102);
    // CpuSet fill of 3 halfwords from an odd source: aligned addresses, one unit.
    m->regs[0] = ewram + 0x11;
    m->regs[1] = ewram + 0x203;
    m->regs[2] = (1u << 24) | 3;
    bios(m, 0x0B);
    ASSERT_EQ(fake::events.size(), 2u);
    EXPECT_EQ(fake::events[0].kind, hook::bios_source);
    EXPECT_EQ(fake::events[0].a, 0x0Bu);
    EXPECT_EQ(fake::events[1].kind, hook::transfer);
    EXPECT_EQ(fake::events[1].a, 0x0Bu);
    EXPECT_EQ(fake::events[1].b, ewram + 0x10);
    EXPECT_EQ(fake::events[1].c, ewram + 0x202);
    EXPECT_EQ(fake::events[1].d, 2u);
    // CpuSet of nothing still offers a transfer of length 0.
    clear();
    m->regs[2] = 0;
    bios(m, 0x0B);
    ASSERT_EQ(of(hook::transfer).size(), 1u);
    EXPECT_EQ(of(hook::transfer)[0].d, 0u);
    // CpuFastSet of 1 moves 8 words: 32 bytes.
    clear();
    m->regs[0] = ewram + 0x13;
    m->regs[2] = 1;
    bios(m, 0x0C);
    ASSERT_EQ(of(hook::transfer).size(), 1u);
    EXPECT_EQ(of(hook::transfer)[0].b, ewram + 0x10);
    EXPECT_EQ(of(hook::transfer)[0].c, ewram + 0x200);
    EXPECT_EQ(of(hook::transfer)[0].d, 32u);
    // Every other service: the source offer only, unsupported ones included.
    for (uint32_t service : {0x02u, 0x06u, 0x08u, 0x11u}) {
        clear();
        m->stopped = 0;
        ::testing::internal::CaptureStderr();
        bios(m, service);
        ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(fake::events.size(), 1u) << service;
        EXPECT_EQ(fake::events[0].kind, hook::bios_source);
        EXPECT_EQ(fake::events[0].a, service);
    }
}

TEST_F(hooks, NothingIsOfferedWithoutALogger) {
    m->coverage = nullptr;
    arm_code(iwram + 0x100, {0xE12FFF17});
    m->regs[7] = 0x03000201;
    fallback(m);
    thumb(m, 3, 2, 7, 15, 0);
    m->regs[2] = 1;
    bios(m, 0x0B);
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_vblank);
    m->io[reg_ime] = 1;
    m->cpsr &= ~cpsr_i;
    irq_check(m);
    EXPECT_EQ(m->irq_active, 1);
    EXPECT_TRUE(fake::events.empty());
    EXPECT_EQ(fake::reads, 0u);
}

}  // namespace
