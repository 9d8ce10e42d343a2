// Generated code at the edges of the template and its return protocol, on
// the routines of cartridges/edges: each scenario starts the same machine
// state twice, runs it through the dispatcher with the translated functions
// and through the interpreter alone, and requires the same guest state; the
// expectations about steps, PCs and counts follow from the rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "tests/cart/harness.h"

// Two of the generated functions, called directly by the tests.
void fn_08000a00_1(machine* m);
void fn_03000000_1(machine* m);

namespace {

constexpr uint32_t sentinel = 0x08000020;  // a Thumb loop the routines return to
constexpr uint32_t io = 0x04000000;

cart::machine_ptr load() {
    cart::machine_ptr m(static_cast<machine*>(::operator new(sizeof(machine))));
    std::memset(m.get(), 0, sizeof(machine));
    FILE* f = std::fopen(NURV_EDGES_IMAGE, "rb");
    EXPECT_NE(f, nullptr) << NURV_EDGES_IMAGE;
    if (f) {
        EXPECT_EQ(std::fread(m->rom, 1, sizeof m->rom, f), sizeof m->rom);
        std::fclose(f);
    }
    boot(m.get(), nullptr, nullptr, 0);
    return m;
}

// System mode, interrupts enabled in the status word (IME decides), the
// stack in internal work RAM, returning to the sentinel.
void start(machine* m, uint32_t pc, bool thumb) {
    m->regs[reg_pc] = pc;
    m->cpsr = 0x1f | (thumb ? cpsr_t : 0);
    m->regs[reg_sp] = 0x03007f00;
    m->regs[reg_lr] = sentinel | 1;
    m->banked_sp[mode_irq] = 0x03007fa0;
    m->budget = 96;
}

// A copy of a machine, for the run through the interpreter.
cart::machine_ptr copy(const machine* m) {
    cart::machine_ptr c(static_cast<machine*>(::operator new(sizeof(machine))));
    std::memcpy(static_cast<void*>(c.get()), m, sizeof(machine));
    return c;
}

void run(machine* m, cart::mode how, int slices) {
    for (int i = 0; i < slices && !m->stopped; ++i) cart::run_slice(m, how);
}

// Runs the state both ways and compares; returns the translated run.
cart::machine_ptr both_ways(cart::machine_ptr m, int slices) {
    const uint64_t compiled = m->compiled_steps;
    cart::machine_ptr interpreted = copy(m.get());
    run(m.get(), cart::mode::dispatch, slices);
    run(interpreted.get(), cart::mode::interpreter, slices);
    hardware_sync(m.get());
    hardware_sync(interpreted.get());
    EXPECT_EQ(cart::state_differences(m.get(), interpreted.get()), "");
    EXPECT_EQ(interpreted->compiled_steps, compiled);
    return m;
}

bool at_sentinel(const machine* m) { return m->regs[reg_pc] == sentinel && (m->cpsr & cpsr_t); }

TEST(Edges, GuestRecursionThroughDirectCalls) {
    auto m = load();
    start(m.get(), 0x08000100, true);
    m->regs[0] = 12;
    m = both_ways(std::move(m), 20);
    EXPECT_TRUE(at_sentinel(m.get()));
    EXPECT_EQ(m->regs[0], 78u);  // 12 + 11 + ... + 1
    EXPECT_EQ(m->fallback_steps, 0u);
}

TEST(Edges, CalleesThatReturnElsewhere) {
    // Two bytes past the return point: still the caller's own instruction.
    auto m = load();
    start(m.get(), 0x08000200, true);
    m = both_ways(std::move(m), 2);
    EXPECT_TRUE(at_sentinel(m.get()));
    EXPECT_EQ(m->regs[0], 0u);  // the instruction at the return point was skipped
    EXPECT_EQ(m->regs[1], 2u);
    EXPECT_EQ(m->fallback_steps, 0u);

    // Into another function: the caller returns, the dispatcher goes on there.
    auto n = load();
    start(n.get(), 0x08000260, true);
    n->budget = 96;
    dispatch(n.get());
    EXPECT_EQ(n->instructions, 5u);  // push, bl, bl; the callee's ldr, bx
    EXPECT_EQ(n->regs[reg_pc], 0x08000300u);  // none of the caller's: it returned too
    n = both_ways(std::move(n), 2);
    EXPECT_TRUE(at_sentinel(n.get()));
    EXPECT_EQ(n->regs[5], 5u);
    EXPECT_EQ(n->regs[0], 1u);
}

TEST(Edges, BxToArmUnwindsEveryThumbFrame) {
    auto m = load();
    start(m.get(), 0x08000400, true);
    dispatch(m.get());
    // outer: push, bl; middle: push, bl; inner: ldr, bx r2 -- and nothing more.
    EXPECT_EQ(m->instructions, 8u);
    EXPECT_EQ(m->compiled_steps, 8u);
    EXPECT_EQ(m->regs[reg_pc], 0x08000480u);
    EXPECT_EQ(m->cpsr & cpsr_t, 0u);
    start(m.get(), 0x08000400, true);
    m = both_ways(std::move(m), 2);
    EXPECT_TRUE(at_sentinel(m.get()));
    EXPECT_EQ(m->regs[0], 8u);  // 7 from the ARM code, 1 added by the middle routine
}

TEST(Edges, BudgetSpentBetweenTheHalvesOfABl) {
    auto m = load();
    start(m.get(), 0x08000400, true);
    m->budget = 2;
    dispatch(m.get());
    EXPECT_EQ(m->instructions, 2u);
    EXPECT_EQ(m->regs[reg_pc], 0x08000404u);  // the second half
    EXPECT_EQ(m->regs[reg_lr], 0x08000406u);  // the first half's link value
    m->budget = 96;
    dispatch(m.get());  // the second half completes the call from the live lr
    EXPECT_EQ(m->instructions, 8u);
    EXPECT_EQ(m->regs[reg_pc], 0x08000480u);

    auto n = load();
    start(n.get(), 0x08000400, true);
    n->budget = 2;
    cart::machine_ptr interpreted = copy(n.get());
    dispatch(n.get());
    fallback(interpreted.get());
    fallback(interpreted.get());
    EXPECT_EQ(cart::state_differences(n.get(), interpreted.get()), "");
}

// An interrupt pending before the first instruction: tick enters it, the
// function returns, nothing of its own ran or was counted.
TEST(Edges, InterruptEnteredBeforeATranslatedInstruction) {
    auto m = load();
    start(m.get(), 0x08000400, true);
    wr32(m.get(), irq_hook_address, 0x08000600);
    wr16(m.get(), io + reg_ime, 1);
    wr16(m.get(), io + reg_ie, irq_vblank);
    io_write16(m.get(), reg_if, irq_vblank);
    const uint32_t sp = m->regs[reg_sp];
    EXPECT_TRUE(generated_dispatch(m.get()));
    EXPECT_EQ(m->instructions, 0u);
    EXPECT_EQ(m->compiled_steps, 0u);
    EXPECT_EQ(m->budget, 96);
    EXPECT_EQ(m->regs[reg_pc], 0x08000600u);  // the handler, in ARM state
    EXPECT_EQ(m->cpsr & cpsr_t, 0u);
    EXPECT_EQ(m->irq_active, 1);
    EXPECT_EQ(m->irq_saved[15], 0x08000400u);
    EXPECT_EQ(m->banked_sp[0x1f], sp);

    // The same from the start of a slice, and the run after it.
    auto n = load();
    start(n.get(), 0x08000400, true);
    wr32(n.get(), irq_hook_address, 0x08000600);
    wr16(n.get(), io + reg_ime, 1);
    wr16(n.get(), io + reg_ie, irq_vblank);
    io_write16(n.get(), reg_if, irq_vblank);
    n = both_ways(std::move(n), 4);
    EXPECT_TRUE(at_sentinel(n.get()));
    EXPECT_EQ(n->regs[0], 8u);
}

TEST(Edges, TimerInterruptsInsideALoop) {
    for (uint32_t reload : {0xff00u, 0xff9bu, 0xffd0u}) {
        auto m = load();
        start(m.get(), 0x08000500, true);
        wr32(m.get(), irq_hook_address, 0x08000600);
        wr16(m.get(), io + reg_ime, 1);
        wr16(m.get(), io + reg_ie, irq_timer0);
        wr16(m.get(), io + tm_cnt_l(0), reload);
        wr16(m.get(), io + tm_cnt_h(0), 0xc0);  // running, interrupt on overflow
        m = both_ways(std::move(m), 40);
        // The timer goes on interrupting the sentinel's loop.
        const uint32_t* regs = m->irq_active ? m->irq_saved : m->regs;
        EXPECT_EQ(regs[reg_pc], sentinel) << std::hex << reload;
        EXPECT_EQ(regs[0], 200u);
        EXPECT_GT(m->compiled_steps, 600u);
    }
}

// Code in RAM rewritten after it was translated: the guard stops the
// function before the changed instruction, nothing counted, and that one
// instruction runs in the interpreter.
TEST(Edges, GuardMismatchAfterARamRewrite) {
    auto m = load();
    std::memcpy(m->iwram, m->rom + 0x700, 8);
    start(m.get(), 0x03000000, true);
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[0], 3u);
    EXPECT_EQ(m->fallback_steps, 0u);

    store16(m->iwram + 2, 0x2105);  // movs r1, #5 where movs r1, #2 was
    start(m.get(), 0x03000002, true);
    const cart::machine_ptr before = copy(m.get());
    fn_03000000_1(m.get());
    EXPECT_EQ(std::memcmp(before.get(), m.get(), sizeof(machine)), 0);

    start(m.get(), 0x03000000, true);
    const uint64_t compiled = m->compiled_steps, interpreted = m->fallback_steps;
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[0], 6u);
    EXPECT_EQ(m->fallback_steps - interpreted, 1u);
    EXPECT_GE(m->compiled_steps - compiled, 3u);
}

// 0x03000100 and 0x03000110 hold the starts of two ARM copies whose code
// overlaps from 0x03000110; the rows there name the later one.
TEST(Edges, TheSharedStretch) {
    auto m = load();
    std::memcpy(m->iwram + 0x100, m->rom + 0x800, 0x20);  // the loader is in memory
    start(m.get(), 0x03000100, false);
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[0], 7u);
    EXPECT_EQ(m->fallback_steps, 0u);  // through the shared stretch natively

    start(m.get(), 0x03000114, false);  // re-entered there: the row names the other copy
    m->regs[0] = 0;
    uint64_t interpreted = m->fallback_steps;
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[0], 2u);
    // Its guard fails at the two adds; both routines end in the same bx lr,
    // which either translation runs.
    EXPECT_EQ(m->fallback_steps - interpreted, 2u);

    std::memcpy(m->iwram + 0x110, m->rom + 0x900, 0x10);  // now the other routine
    start(m.get(), 0x03000110, false);
    interpreted = m->fallback_steps;
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[1], 10u);
    EXPECT_EQ(m->fallback_steps, interpreted);
}

TEST(Edges, JumpTableBlocksRunNatively) {
    for (uint32_t index : {0u, 1u, 2u, 3u, 4u, 200u}) {
        auto m = load();
        start(m.get(), 0x08000a00, true);
        m->regs[0] = index;
        m = both_ways(std::move(m), 1);
        EXPECT_TRUE(at_sentinel(m.get()));
        EXPECT_EQ(m->regs[1], index <= 3 ? 10 + index : 99u);
        EXPECT_EQ(m->fallback_steps, 0u) << index;
    }
}

TEST(Edges, AHoleHasNoRowAndNoCase) {
    auto m = load();
    for (uint32_t hole : {0x08000a10u, 0x08000a14u, 0x08000b04u, 0x08000b06u}) {
        start(m.get(), hole, true);
        const cart::machine_ptr before = copy(m.get());
        EXPECT_FALSE(generated_dispatch(m.get())) << std::hex << hole;
        fn_08000a00_1(m.get());  // entered there directly, it returns at once
        EXPECT_EQ(std::memcmp(before.get(), m.get(), sizeof(machine)), 0) << std::hex << hole;
    }
    // An ARM key at a Thumb function's address has no row either.
    start(m.get(), 0x08000a00, false);
    EXPECT_FALSE(generated_dispatch(m.get()));
}

TEST(Edges, ALongBranchInsideTheCaller) {
    auto m = load();
    start(m.get(), 0x08000b00, true);
    m->regs[7] = sentinel | 1;
    dispatch(m.get());
    EXPECT_EQ(m->instructions, 4u);  // both halves, then at the target movs and bx r7
    EXPECT_EQ(m->regs[reg_lr], 0x08000b05u);
    EXPECT_EQ(m->regs[0], 9u);
    start(m.get(), 0x08000b00, true);
    m->regs[7] = sentinel | 1;
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->fallback_steps, 0u);
}

TEST(Edges, RunOnIntoTheNextFunction) {
    auto m = load();
    start(m.get(), 0x08000c00, true);
    dispatch(m.get());
    EXPECT_EQ(m->instructions, 2u);
    EXPECT_EQ(m->regs[reg_pc], 0x08000c04u);
    start(m.get(), 0x08000c00, true);
    m = both_ways(std::move(m), 1);
    EXPECT_EQ(m->regs[0], 3u);
}

TEST(Edges, ArmCallsDirectAndThroughARegister) {
    auto m = load();
    start(m.get(), 0x08000d00, false);
    m = both_ways(std::move(m), 2);
    EXPECT_TRUE(at_sentinel(m.get()));
    EXPECT_EQ(m->regs[0], 9u);  // 3 doubled, plus 1, plus 2 from the Thumb routine
    EXPECT_EQ(m->fallback_steps, 0u);
}

// A halting BIOS call: the host lets time pass until an interrupt ends the
// halt, on either path at the same instruction.
TEST(Edges, HaltUntilTheNextInterrupt) {
    auto m = load();
    start(m.get(), 0x08000e00, true);
    wr32(m.get(), irq_hook_address, 0x08000600);
    wr16(m.get(), io + reg_ime, 1);
    wr16(m.get(), io + reg_ie, irq_vblank);
    wr16(m.get(), io + reg_dispstat, 8);
    m = both_ways(std::move(m), 8000);
    EXPECT_TRUE(at_sentinel(m.get()));
    EXPECT_EQ(m->regs[4], 2u);
    EXPECT_GE(m->frames, 2u);
}

}  // namespace
