// The dispatcher with no translated code: the interrupt return and the
// unknown-target set and log. The set is process-wide and never cleared, so
// every test here uses addresses of its own.
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

#include "cpu_fixture.h"
#include "runtime/dispatch.h"
#include "runtime/irq.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;

class dispatcher : public cpu_test::cpu {
protected:
    FILE* log = std::tmpfile();
    void SetUp() override {
        ASSERT_NE(log, nullptr);
        m->unknown_log = log;
        arm_state(iwram + 0x100);
        m->budget = 100000;
    }
    void TearDown() override { std::fclose(log); }
    std::string log_text() {
        std::fflush(log);
        std::rewind(log);
        std::string s;
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, log)) > 0) s.append(buf, n);
        std::fseek(log, 0, SEEK_END);
        return s;
    }
};

TEST_F(dispatcher, ReturnAddressWithoutActiveInterruptIsAnOrdinaryKey) {
    arm_state(irq_return_address);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 1u);
    EXPECT_EQ(log_text(), "00000138\n");
    EXPECT_EQ(m->fallback_steps, 1u);
    EXPECT_EQ(m->regs[reg_pc], irq_return_address + 4) << "the BIOS area reads 0 and executes";
}

TEST_F(dispatcher, SameUnknownKeyIsRecordedOnce) {
    const uint32_t at = ewram + 0x1000;
    arm_state(at);
    arm_code(at, {0xEAFFFFFE});  // b .
    for (int i = 0; i < 1000; ++i) dispatch(m);
    EXPECT_EQ(m->unknown_targets, 1u);
    EXPECT_EQ(log_text(), "02001000\n");
    EXPECT_EQ(m->fallback_steps, 1000u);
    EXPECT_EQ(m->instructions, 1000u);
}

TEST_F(dispatcher, ArmAndThumbKeysAreDistinct) {
    const uint32_t at = ewram + 0x2000;
    arm_code(at, {0xEAFFFFFE});
    arm_state(at);
    dispatch(m);
    thumb_state(at);
    put16(at, 0xE7FE);  // b .
    dispatch(m);
    dispatch(m);
    arm_state(at);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 2u);
    EXPECT_EQ(log_text(), "02002000\n02002001\n");
}

TEST_F(dispatcher, KeysSurviveASaveResetButTheCountRestarts) {
    const uint32_t a = ewram + 0x3000, b = ewram + 0x3004;
    arm_code(a, {0xE1A00000, 0xEAFFFFFE});  // nop; b .
    arm_state(a);
    dispatch(m);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 2u);
    boot(m, nullptr, log, 0);
    arm_code(a, {0xE1A00000, 0xEAFFFFFE, 0xEAFFFFFE});
    EXPECT_EQ(m->unknown_targets, 0u);
    m->budget = 100;
    arm_state(a);
    dispatch(m);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 0u) << "keys met before the reset are not counted again";
    arm_state(b + 4);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 1u);
    EXPECT_EQ(log_text(), "02003000\n02003004\n02003008\n");
}

// The Thumb key at the very top of the address space is 0xffffffff; one more
// than it does not fit in a slot. It is still a key like any other: counted
// and logged the first time, known afterwards.
TEST_F(dispatcher, TopmostThumbKeyIsRecordedOnce) {
    for (int i = 0; i < 3; ++i) {
        thumb_state(0xFFFFFFFE);
        dispatch(m);
        // Unmapped space reads 0, a shift by 0 that moves on by 2 (and wraps).
        EXPECT_EQ(m->regs[reg_pc], 0u);
    }
    EXPECT_EQ(m->fallback_steps, 3u);
    EXPECT_EQ(m->unknown_targets, 1u);
    EXPECT_EQ(log_text(), "ffffffff\n");
}

TEST_F(dispatcher, WithoutALogKeysAreStillCounted) {
    m->unknown_log = nullptr;
    arm_state(ewram + 0x4000);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 1u);
    m->unknown_log = log;
    arm_state(ewram + 0x4000);
    dispatch(m);
    EXPECT_EQ(m->unknown_targets, 1u);
    EXPECT_EQ(log_text(), "");
}

TEST_F(dispatcher, InterruptReturnRestoresTheFrame) {
    // A Thumb program interrupted in system mode.
    thumb_state(iwram + 0x202);
    set_flags(true, false, true, false);
    for (uint32_t r = 0; r < 15; ++r) m->regs[r] = 0x1000 + r;
    m->spsr = 0x12345678;
    const uint32_t before_cpsr = m->cpsr;
    uint32_t before[16];
    std::memcpy(before, m->regs, sizeof before);
    io_write16(m, reg_ie, irq_vblank);
    io_write16(m, reg_if, irq_vblank);
    m->io[reg_ime] = 1;
    put32(irq_hook_address, iwram + 0x800);
    irq_check(m);
    ASSERT_EQ(m->regs[reg_pc], iwram + 0x800);
    // The handler changes registers, its stack and the status word.
    for (uint32_t r = 0; r < 13; ++r) m->regs[r] = 0xBAD0 + r;
    m->regs[reg_sp] = 0x03007F80;
    m->cpsr = 0x600000D2;
    m->regs[reg_pc] = irq_return_address;
    const uint64_t steps = m->instructions, cycles = m->cycles;
    const int32_t budget = m->budget;
    dispatch(m);
    EXPECT_EQ(m->irq_active, 0);
    EXPECT_EQ(m->cpsr, before_cpsr);
    for (uint32_t r = 0; r < 16; ++r) EXPECT_EQ(m->regs[r], before[r]) << "r" << r;
    EXPECT_EQ(m->banked_sp[0x12], 0x03007F80u);
    EXPECT_EQ(m->banked_lr[0x12], irq_return_address);
    EXPECT_EQ(m->spsr, before_cpsr) << "set at entry, not restored";
    EXPECT_EQ(m->instructions, steps);
    EXPECT_EQ(m->cycles, cycles);
    EXPECT_EQ(m->budget, budget);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->unknown_targets, 0u);
    // A Thumb PC of 0x138 | T is compared without the T bit.
    EXPECT_EQ(log_text(), "");
}

TEST_F(dispatcher, ReturnIsRecognisedInThumbStateToo) {
    m->irq_active = 1;
    m->irq_saved[reg_pc] = iwram + 0x40;
    m->irq_saved_cpsr = 0x1F;
    thumb_state(irq_return_address);
    dispatch(m);
    EXPECT_EQ(m->regs[reg_pc], iwram + 0x40);
    EXPECT_EQ(m->cpsr, 0x1Fu);
    EXPECT_EQ(m->irq_active, 0);
}

// The set's limits are met in a fresh process each (the set is process-wide
// and must stay usable for the other tests here). The body returns an empty
// string on success or what went wrong; its standard error must be exactly
// `stderr_text`, so a message said twice fails too.
template <typename F>
void in_fresh_process(F body, const std::string& stderr_text) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string failure = body();
            std::fflush(nullptr);
            if (!failure.empty()) {
                std::fprintf(stdout, "%s\n", failure.c_str());
                std::fflush(stdout);
                std::_Exit(1);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^" + stderr_text + "$");
}

// Runs one step at the key's address in the key's instruction set.
void step_at(machine* m, uint32_t key) {
    m->cpsr = 0x1F | ((key & 1) ? cpsr_t : 0);
    m->regs[reg_pc] = key & ~1u;
    dispatch(m);
}

std::string file_text(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

const char full_message[] =
    "Unknown-target set full after %u keys at %08x; later unknown targets are neither counted "
    "nor logged\n";

std::string full_line(uint32_t count, uint32_t key) {
    char line[200];
    std::snprintf(line, sizeof line, full_message, count, key);
    return line;
}

// 65,536 keys fill the set. Every further key, new or known, still runs, but
// is neither counted nor logged, and the set says once on stderr that it is
// full, naming the first key it could not take.
TEST(dispatcher_full_set, NewKeysRunUnrecordedOnceTheSetIsFull) {
    in_fresh_process(
        []() -> std::string {
            auto owner = cpu_test::make_machine();
            machine* m = owner.get();
            FILE* log = std::tmpfile();
            m->unknown_log = log;
            m->budget = 1 << 30;
            // Every word of external RAM reads 0 and executes as an ordinary
            // step; the keys are the 65536 word addresses.
            std::string expected_log;
            for (uint32_t i = 0; i < 65536; ++i) {
                const uint32_t key = 0x02000000 + 4 * i;
                step_at(m, key);
                char line[16];
                std::snprintf(line, sizeof line, "%08x\n", key);
                expected_log += line;
            }
            if (m->unknown_targets != 65536) return "the set did not take 65536 keys";
            const uint32_t after_fill = m->unknown_targets;
            // New keys in both states, the top Thumb key, and known keys.
            const uint32_t more[] = {0x03000000, 0x03000004, 0x03000001, 0xFFFFFFFF,
                                     0x02000000, 0x0203FFFC, 0x03000000};
            for (uint32_t key : more) step_at(m, key);
            if (m->unknown_targets != after_fill) return "a key was counted after the set was full";
            if (m->fallback_steps != 65536 + std::size(more)) return "a key did not run";
            if (m->regs[reg_pc] != 0x03000004) return "the last key did not run";
            if (file_text(log) != expected_log) return "the log is not the 65536 keys";
            std::fclose(log);
            return "";
        },
        full_line(65536, 0x03000000));
}

// A key may lie only a bounded distance past its home slot, so that every
// lookup is short. Keys sharing one home slot fill that stretch long before
// the set is full: the first that finds no room closes the set, as a full one.
TEST(dispatcher_full_set, KeysCrowdingOneHomeSlotCloseTheSet) {
    // The home slot is the top 17 bits of key x 0x9E3779B1; the keys
    // inverse x (h << 15 | j) all give the product h << 15 | j, so they all
    // share home slot h. Newton's iteration finds the inverse modulo 2^32.
    uint32_t inverse = 0x9E3779B1u;
    for (int i = 0; i < 5; ++i) inverse *= 2 - 0x9E3779B1u * inverse;
    ASSERT_EQ(inverse * 0x9E3779B1u, 1u);
    // Only keys in unmapped space (top byte 0x10 or more), which reads as 0
    // and runs as harmless steps.
    std::vector<uint32_t> crowd;
    for (uint32_t j = 0; crowd.size() < 300; ++j) {
        const uint32_t key = inverse * ((12345u << 15) | j);
        if (key >= 0x10000000u && key != 0xFFFFFFFFu) crowd.push_back(key);
    }
    // The window of slots past the home slot: the first 256 keys are taken,
    // the 257th is not.
    in_fresh_process(
        [&crowd]() -> std::string {
            auto owner = cpu_test::make_machine();
            machine* m = owner.get();
            FILE* log = std::tmpfile();
            m->unknown_log = log;
            m->budget = 1 << 30;
            std::string expected_log;
            for (size_t i = 0; i < 256; ++i) {
                step_at(m, crowd[i]);
                char line[16];
                std::snprintf(line, sizeof line, "%08x\n", crowd[i]);
                expected_log += line;
                if (m->unknown_targets != i + 1) return "a crowded key was not recorded";
            }
            for (size_t i = 256; i < crowd.size(); ++i) step_at(m, crowd[i]);
            // A key with a home slot of its own is not recorded either now.
            step_at(m, 0x02000000);
            for (size_t i = 0; i < 256; ++i) step_at(m, crowd[i]);
            if (m->unknown_targets != 256) return "keys were counted after the set closed";
            if (m->fallback_steps != 2 * 256 + (crowd.size() - 256) + 1) return "a key did not run";
            if (file_text(log) != expected_log) return "the log is not the 256 keys";
            std::fclose(log);
            return "";
        },
        full_line(256, crowd[256]));
}

}  // namespace
