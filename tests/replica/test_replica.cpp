// The replica cartridge as a whole: its image, the reset path into the
// driver, and whole runs of the driver, whose entries check the routines'
// results inside the guest.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/bus.h"
#include "tests/replica/replica_fixture.h"

namespace {

using replica::boot_replica;

TEST(Image, IsFourMebibytes) {
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(replica::image_path(), ec), 4194304u) << ec.message();
    EXPECT_TRUE(boot_replica() != nullptr);
}

// After boot the reset branch, then the start-up code: IRQ stack, system
// stack, the hook word, the call of the driver's main through r1; the first
// call returns and start-up runs again from its B at 0x080000f0.
TEST(ResetPath, SetsStacksAndHookAndCallsTheDriverTwice) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        SCOPED_TRACE(how == cart::mode::dispatch ? "dispatch" : "interpreter");
        cart::machine_ptr p = boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(m->regs[reg_pc], 0x08000000u);

        replica::step(m, how);
        EXPECT_EQ(m->instructions, 1u);
        EXPECT_EQ(m->regs[reg_pc], 0x080000c0u);
        EXPECT_EQ(m->cpsr & 0x3f, 0x13u);  // still ARM supervisor

        bool looped = false;
        int starts = 0;
        uint32_t previous = 0;
        for (int i = 0; i < 200000 && replica::read_status(m).main_calls < 2; ++i) {
            const uint32_t pc = m->regs[reg_pc];
            if (pc == 0x080000c0u) ++starts;
            if (previous == 0x080000f0u && pc == 0x080000c0u) looped = true;
            previous = pc;
            replica::step(m, how);
        }
        EXPECT_EQ(replica::read_status(m).main_calls, 2u);
        EXPECT_TRUE(looped) << "the B at 0x080000f0 back to the start";
        EXPECT_EQ(starts, 2);
        EXPECT_EQ(m->cpsr & 0x1f, 0x1fu);                // system mode (in main: Thumb)
        EXPECT_EQ(m->banked_sp[0x12], 0x0203ff00u);      // the IRQ stack, banked by the mode switch
        EXPECT_EQ(rd32(m, 0x03007ffc), 0x080000fcu);     // the ROM interrupt dispatcher
        EXPECT_EQ(m->cpsr & 0xc0, 0u);                   // IRQ and FIQ unmasked
        EXPECT_LE(m->regs[reg_sp], 0x0203f000u);
        EXPECT_GT(m->regs[reg_sp], 0x0203c000u);
    }
}

// 600 frames: the driver's checks pass, it never found a routine that lost
// sp or r4-r11, and it went round often enough to call every entry.
TEST(WholeRun, ChecksPassForSixHundredFrames) {
    cart::run r = cart::run_cartridge(replica::image_path(), cart::mode::dispatch, 600);
    ASSERT_TRUE(r.loaded);
    ASSERT_FALSE(r.stalled);
    const machine* m = r.m.get();
    EXPECT_FALSE(m->stopped);
    EXPECT_EQ(m->frames, 600u);
    const cart::result res = cart::read_result(m);
    EXPECT_EQ(res.magic, cart::result_magic);
    EXPECT_EQ(res.failures, 0u) << cart::describe(res);
    EXPECT_GT(res.checks, 1000u);
    const replica::status s = replica::read_status(m);
    EXPECT_EQ(s.main_calls, 2u);
    EXPECT_EQ(s.bad_sp, 0u) << std::hex << s.last_bad;
    EXPECT_EQ(s.bad_regs, 0u) << std::hex << s.last_bad;
    // No routine wrote above the sp it was entered with.
    EXPECT_EQ(s.bad_stack, 0u) << std::hex << s.last_bad_stack;
    EXPECT_GE(s.vblanks, 598u);
    // The rarest driver entry is first called on pass 64 (then every 256):
    // every entry ran at least once.
    EXPECT_GT(s.passes, 64u);
}

// The driver's stack guarantee: a routine entered through a call veneer finds
// the 512 bytes above its sp and the 2 KiB below it filled with 0xa5a5a5a5,
// and a word it changes above its sp is counted against it once the call
// returns (the lowest, a middle and the highest word of that area).
TEST(StackGuard, FillsAroundTheEntrySpAndCountsWritesAboveIt) {
    constexpr uint32_t veneers = 0x08018de0, pattern = 0xa5a5a5a5;
    for (uint32_t offset : {0u, 0x100u, 0x1fcu}) {
        SCOPED_TRACE(offset);
        cart::machine_ptr p = boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        // The first routine the driver calls through a register veneer (bx rN).
        bool entered = false;
        for (int i = 0; i < 2000000 && !m->stopped; ++i) {
            const uint32_t pc = m->regs[reg_pc];
            if (pc >= veneers && pc < veneers + 13 * 4 && (pc - veneers) % 4 == 0) {
                entered = true;
                break;
            }
            if (m->halted) cart::run_slice(m, cart::mode::interpreter);
            else replica::step(m, cart::mode::interpreter);
        }
        ASSERT_TRUE(entered);
        const uint32_t sp = m->regs[13];
        const uint32_t target = m->regs[(m->regs[reg_pc] - veneers) / 4];
        for (uint32_t a = sp - 2048; a < sp + 512; a += 4) ASSERT_EQ(bus_rd32(m, a), pattern) << std::hex << a;
        EXPECT_NE(bus_rd32(m, sp + 512), pattern);  // the driver's saved registers

        bus_wr32(m, sp + offset, 0x12345678);
        const uint32_t frame = m->frames;
        while (!m->stopped && m->frames < frame + 2 && replica::read_status(m).last_bad_stack == 0) {
            if (m->halted) cart::run_slice(m, cart::mode::interpreter);
            else replica::step(m, cart::mode::interpreter);
        }
        const replica::status st = replica::read_status(m);
        EXPECT_EQ(st.bad_stack, 1u);
        EXPECT_EQ(st.last_bad_stack, target);
        EXPECT_EQ(st.bad_sp, 0u);
    }
}

// The same run through the interpreter alone: the same frames, the same state,
// the same time.
TEST(WholeRun, InterpreterAloneGivesTheSameRun) {
    replica::frame_run a = replica::run_frames(cart::mode::dispatch, 600);
    replica::frame_run b = replica::run_frames(cart::mode::interpreter, 600);
    ASSERT_TRUE(a.m && b.m);
    EXPECT_EQ(a.frame_hashes, b.frame_hashes);
    EXPECT_EQ(a.m->instructions, b.m->instructions);
    EXPECT_EQ(a.m->cycles, b.m->cycles);
    EXPECT_EQ(cart::state_differences(a.m.get(), b.m.get()), "");
}

}  // namespace
