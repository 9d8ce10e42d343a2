// The interpreter: the frame of a call, the inline forms, the unsupported
// path, and small programs run from work RAM.
#include <string>

#include "cpu_fixture.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;

class interp : public cpu_test::cpu {
protected:
    void SetUp() override {
        arm_state(iwram + 0x100);
        m->budget = 1000;
    }
    uint32_t pc() const { return m->regs[reg_pc]; }
    // Interprets until the PC reaches `stop` (or the budget runs out).
    void run_to(uint32_t stop) {
        while (pc() != stop && m->budget > 0 && !m->stopped) fallback(m);
    }
};

TEST_F(interp, RefusedStepDoesNothing) {
    arm_code(pc(), {0xE3A00001});  // mov r0, #1
    m->budget = 0;
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x100);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->instructions, 0u);
}

TEST_F(interp, EveryAdmittedCallIsAStep) {
    // Condition 15: never executed, not unsupported, but a charged step.
    arm_code(pc(), {0xF3A00001, 0x03A00001, 0xE3A00002});
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x104);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(m->unsupported, 0u);
    EXPECT_EQ(m->fallback_steps, 1u);
    EXPECT_EQ(m->instructions, 1u);
    EXPECT_EQ(m->budget, 999);
    EXPECT_EQ(m->cycles, 3u);
    // moveq r0, #1 with Z clear: only the PC moves.
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x108);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(m->fallback_steps, 2u);
    fallback(m);
    EXPECT_EQ(m->regs[0], 2u);
    EXPECT_EQ(m->fallback_steps, 3u);
    EXPECT_EQ(m->cycles, 9u);
}

TEST_F(interp, ConditionsReadTheFlags) {
    // moveq / movne / movhi / movlt r0, #1 over all flag combinations.
    const struct {
        uint32_t cond;
        bool (*holds)(bool n, bool z, bool c, bool v);
    } conds[] = {
        {0x0, [](bool, bool z, bool, bool) { return z; }},
        {0x1, [](bool, bool z, bool, bool) { return !z; }},
        {0x8, [](bool, bool z, bool c, bool) { return c && !z; }},
        {0xB, [](bool n, bool, bool, bool v) { return n != v; }},
        {0xC, [](bool n, bool z, bool, bool v) { return !z && n == v; }},
    };
    for (const auto& t : conds)
        for (uint32_t f = 0; f < 16; ++f) {
            arm_state(iwram + 0x100);
            set_flags(f & 8, f & 4, f & 2, f & 1);
            m->regs[0] = 0;
            arm_code(pc(), {(t.cond << 28) | 0x03A00001});
            fallback(m);
            EXPECT_EQ(m->regs[0] == 1, t.holds(f & 8, f & 4, f & 2, f & 1))
                << "cond " << t.cond << " flags " << f;
        }
}

TEST_F(interp, ArmLoopProgram) {
    const uint32_t at = pc();
    arm_code(at, {
                     0xE3A00000,  // mov r0, #0
                     0xE3A0100A,  // mov r1, #10
                     0xE0800001,  // loop: add r0, r0, r1
                     0xE2511001,  // subs r1, r1, #1
                     0x1AFFFFFC,  // bne loop
                     0xEAFFFFFE,  // end: b end
                 });
    run_to(at + 0x14);
    EXPECT_EQ(m->regs[0], 55u);
    EXPECT_EQ(m->regs[1], 0u);
    EXPECT_EQ(m->instructions, 32u);
    EXPECT_EQ(m->fallback_steps, 32u);
    EXPECT_EQ(m->cycles, 96u);
    fallback(m);  // b . stays
    EXPECT_EQ(pc(), at + 0x14);
}

TEST_F(interp, ArmToThumbCallAndReturn) {
    const uint32_t at = pc();
    arm_code(at, {
                     0xE28F0001,  // add r0, pc, #1
                     0xE12FFF10,  // bx r0
                 });
    thumb_code(at + 8, {
                           0x2005,          // movs r0, #5
                           0xF000, 0xF801,  // bl func
                           0xE7FE,          // tend: b tend
                           0xB510,          // func: push {r4, lr}
                           0x0084,          // lsls r4, r0, #2
                           0x1820,          // adds r0, r4, r0
                           0xBD10,          // pop {r4, pc}
                       });
    m->regs[reg_sp] = iwram + 0x7000;
    m->regs[4] = 0x4444;
    run_to(at + 0xE);
    EXPECT_EQ(m->regs[0], 25u);
    EXPECT_EQ(m->regs[4], 0x4444u);
    EXPECT_EQ(m->regs[reg_lr], (at + 0xE) | 1);
    EXPECT_EQ(m->regs[reg_sp], iwram + 0x7000);
    EXPECT_TRUE(flag(cpsr_t));
    EXPECT_EQ(m->instructions, 9u);
}

TEST_F(interp, ArmBranchesAndExchange) {
    const uint32_t at = pc();
    // bl back 0x18 bytes: r14 = PC + 4, PC = PC + 8 - 0x1C.
    arm_code(at, {0xEBFFFFF9});
    fallback(m);
    EXPECT_EQ(m->regs[reg_lr], at + 4);
    EXPECT_EQ(pc(), at - 0x14);
    // bx r7 to an odd address: Thumb at the address minus 1.
    arm_state(at);
    arm_code(at, {0xE12FFF17});
    m->regs[7] = 0x08000201;
    fallback(m);
    EXPECT_EQ(pc(), 0x08000200u);
    EXPECT_TRUE(flag(cpsr_t));
    // bx r7 with bit 1 set and bit 0 clear: ARM, bits 0-1 cleared.
    arm_state(at);
    m->regs[7] = 0x08000206;
    fallback(m);
    EXPECT_EQ(pc(), 0x08000204u);
    EXPECT_FALSE(flag(cpsr_t));
    // bx pc reads PC + 8.
    arm_state(at);
    arm_code(at, {0xE12FFF1F});
    fallback(m);
    EXPECT_EQ(pc(), at + 8);
}

TEST_F(interp, SwapStatusAndSoftwareInterrupt) {
    const uint32_t at = pc();
    arm_code(at, {
                     0xE1021091,  // swp r1, r1, [r2]
                     0xE1423094,  // swpb r3, r4, [r2]
                     0xE14F5000,  // mrs r5, spsr
                     0xE328F20F,  // msr cpsr_f, #0xF0000000
                     0xE128F006,  // msr cpsr_f, r6
                     0xEF0B0000,  // swi 0x0B (CpuSet)
                 });
    m->regs[1] = 0x11111111;
    m->regs[2] = ewram + 0x100;
    put32(ewram + 0x100, 0x22222222);
    fallback(m);
    EXPECT_EQ(m->regs[1], 0x22222222u) << "the register receives memory's old value";
    EXPECT_EQ(get32(ewram + 0x100), 0x11111111u) << "memory receives the register's old value";
    m->regs[4] = 0xAB;
    fallback(m);
    EXPECT_EQ(m->regs[3], 0x11u);
    EXPECT_EQ(get32(ewram + 0x100), 0x111111ABu);
    m->spsr = 0x600000D2;
    fallback(m);
    EXPECT_EQ(m->regs[5], 0x600000D2u);
    fallback(m);
    EXPECT_EQ(m->cpsr, 0xF000001Fu);
    m->regs[6] = 0x40000000;
    fallback(m);
    EXPECT_EQ(m->cpsr, 0x4000001Fu);
    // CpuSet runs with the PC already past the SWI.
    put16(ewram + 0x200, 0x1234);
    m->regs[0] = ewram + 0x200;
    m->regs[1] = ewram + 0x300;
    m->regs[2] = 1;
    fallback(m);
    EXPECT_EQ(get16(ewram + 0x300), 0x1234u);
    EXPECT_EQ(pc(), at + 24);
}

TEST_F(interp, ThumbInlineForms) {
    thumb_state(iwram + 0x202);  // 2 modulo 4
    thumb_code(pc(), {0x4B02});  // ldr r3, [pc, #8]: (0x206 & ~3) + 8
    put32(iwram + 0x20C, 0xFEEDC0DE);
    fallback(m);
    EXPECT_EQ(m->regs[3], 0xFEEDC0DEu);
    EXPECT_EQ(pc(), iwram + 0x204);
    // 0xDE: condition 14 branches always, with any flags.
    thumb_state(iwram + 0x300);
    thumb_code(pc(), {0xDE04});
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x300 + 4 + 8);
    // beq not taken and taken.
    thumb_state(iwram + 0x300);
    thumb_code(pc(), {0xD0FE});
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x302);
    thumb_state(iwram + 0x300);
    set_flags(false, true, false, false);
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x300);
    // B back by 0x800 - 4... the most negative offset.
    thumb_state(iwram + 0x1000);
    thumb_code(pc(), {0xE400});
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x1000 + 4 - 0x800);
}

TEST_F(interp, ThumbLongBranchWithLink) {
    // bl from 0x0300005c back to 0x03000030.
    thumb_state(iwram + 0x5C);
    thumb_code(pc(), {0xF7FF, 0xFFE8});
    fallback(m);
    EXPECT_EQ(m->regs[reg_lr], iwram + 0x60 - 0x1000);
    EXPECT_EQ(pc(), iwram + 0x5E);
    fallback(m);
    EXPECT_EQ(pc(), iwram + 0x30);
    EXPECT_EQ(m->regs[reg_lr], iwram + 0x61);
    EXPECT_TRUE(flag(cpsr_t));
}

TEST_F(interp, ThumbSoftwareInterruptSeesTheNextPc) {
    thumb_state(iwram + 0x400);
    thumb_code(pc(), {0xDF11});
    m->regs[0] = 7;
    ::testing::internal::CaptureStderr();
    fallback(m);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Unsupported BIOS service 11 at 03000402\n");
    EXPECT_EQ(m->unsupported, 1u);
    EXPECT_EQ(m->stopped, 1);
    EXPECT_EQ(m->regs[0], 7u);
}

// An undecodable instruction stops the run with one line naming it: the
// halfword or word as fetched, its address and the status word.
TEST_F(interp, UnsupportedEncodingsStopTheRunAndSaySo) {
    for (uint32_t half : {0xB100u, 0xB2FFu, 0xB3A0u, 0xB600u, 0xBB00u, 0xBE00u, 0xBF00u, 0xE800u,
                          0xEFFFu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << half);
        auto fresh = cpu_test::make_machine();
        machine* t = fresh.get();
        t->cpsr = 0x3F;
        t->regs[reg_pc] = iwram + 0x500;
        t->budget = 10;
        wr16(t, iwram + 0x500, half);
        ::testing::internal::CaptureStderr();
        fallback(t);
        char want[80];
        std::snprintf(want, sizeof want,
                      "Unsupported Thumb instruction %04x at 03000500, cpsr 0000003f\n", half);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), want);
        EXPECT_EQ(t->unsupported, 1u);
        EXPECT_EQ(t->stopped, 1);
        EXPECT_EQ(t->regs[reg_pc], iwram + 0x500);
        EXPECT_EQ(t->fallback_steps, 1u);
        EXPECT_EQ(t->instructions, 1u);
        EXPECT_EQ(t->budget, 9);
        // From then on every step is refused, and nothing more is said.
        ::testing::internal::CaptureStderr();
        fallback(t);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(t->fallback_steps, 1u);
        EXPECT_EQ(t->unsupported, 1u);
    }
    // ARM coprocessor instructions, with the flags in the status word.
    for (uint32_t word : {0xEE010F10u, 0xEC000000u, 0xED900000u}) {
        arm_state(iwram + 0x600);
        set_flags(false, true, true, false);
        m->stopped = 0;
        m->unsupported = 0;
        arm_code(pc(), {word});
        ::testing::internal::CaptureStderr();
        fallback(m);
        char want[80];
        std::snprintf(want, sizeof want,
                      "Unsupported ARM instruction %08x at 03000600, cpsr 6000001f\n", word);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), want);
        EXPECT_EQ(m->unsupported, 1u) << std::hex << word;
        EXPECT_EQ(m->stopped, 1);
        EXPECT_EQ(pc(), iwram + 0x600);
    }
}

TEST_F(interp, MemoryReadingZeroExecutes) {
    // The BIOS area reads 0: ARM andeq r0, r0, r0 and Thumb lsls r0, r0, #0.
    arm_state(0x00000100);
    set_flags(false, true, false, false);
    m->regs[0] = 0x1234;
    fallback(m);
    EXPECT_EQ(pc(), 0x104u);
    EXPECT_EQ(m->regs[0], 0x1234u);
    EXPECT_EQ(m->unsupported, 0u);
    thumb_state(0x00000100);
    m->regs[0] = 0;
    set_flags(true, false, true, false);
    fallback(m);
    EXPECT_EQ(pc(), 0x102u);
    EXPECT_EQ(m->cpsr >> 28, 0x6u) << "N, Z from r0 = 0; C kept";
}

// An interrupt between the halves of a Thumb BL: the first half's r14 is in
// the saved frame and the second half still finds its target.
TEST_F(interp, InterruptBetweenBlHalves) {
    thumb_state(iwram + 0x5C);
    thumb_code(pc(), {0xF7FF, 0xFFE8});
    arm_code(iwram + 0x800, {0xE1A00000, 0xE12FFF1E});  // handler: nop; bx lr
    put32(irq_hook_address, iwram + 0x800);
    fallback(m);
    ASSERT_EQ(pc(), iwram + 0x5E);
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_vblank);
    m->io[reg_ime] = 1;
    // Slice-loop style: dispatch runs the handler and the return.
    dispatch(m);
    EXPECT_EQ(pc(), iwram + 0x800) << "the entry refused the second half";
    EXPECT_EQ(m->irq_saved[reg_lr], iwram + 0x60 - 0x1000);
    put16(0x04000000 + reg_if, irq_vblank);  // the handler acknowledges
    dispatch(m);
    dispatch(m);
    EXPECT_EQ(pc(), irq_return_address);
    dispatch(m);  // the interrupt return
    EXPECT_EQ(pc(), iwram + 0x5E);
    EXPECT_TRUE(flag(cpsr_t));
    dispatch(m);
    EXPECT_EQ(pc(), iwram + 0x30);
    EXPECT_EQ(m->regs[reg_lr], iwram + 0x61);
}

}  // namespace
