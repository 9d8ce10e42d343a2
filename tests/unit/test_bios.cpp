// The BIOS services: halts, divisions, square root, the two copy services and
// the unsupported path.
#include <cstdio>
#include <string>

#include "cpu_fixture.h"
#include "runtime/bios.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;

// Every test starts in Thumb state with the program counter at 0x08000102. The tests check that a
// service call leaves the counter there, and the same address appears in the unsupported-service
// message.
class bios_service : public cpu_test::cpu {
protected:
    void SetUp() override { thumb_state(0x08000102); }
    // Only r0–r3 are loaded, since these are the registers the services read and write; all other
    // registers keep their fixture values.
    void set_regs(uint32_t r0, uint32_t r1, uint32_t r2, uint32_t r3) {
        m->regs[0] = r0;
        m->regs[1] = r1;
        m->regs[2] = r2;
        m->regs[3] = r3;
    }
};

// Services 2 to 5 each set the halted flag and return at once. IF still holding 0x0001 shows that
// none of them acknowledges an interrupt request. Unchanged r0 and r3 show that none consumes its
// arguments.
TEST_F(bios_service, WaitServicesHalt) {
    for (uint32_t service : {0x02u, 0x03u, 0x04u, 0x05u}) {
        // The flag is cleared on every pass, so each service must set it on its own rather than
        // inherit it from the previous one.
        m->halted = 0;
        set_regs(1, 2, 3, 4);
        io_write16(m, reg_if, 0x0001);
        bios(m, service);
        EXPECT_EQ(m->halted, 1) << service;
        EXPECT_EQ(m->regs[0], 1u);
        EXPECT_EQ(m->regs[3], 4u);
        EXPECT_EQ(io_read16(m, reg_if), 0x0001u) << "no interrupt register is touched";
        EXPECT_EQ(m->regs[reg_pc], 0x08000102u);
        EXPECT_EQ(m->stopped, 0);
    }
}

// One expected result: n and d are the signed operands, r0 the quotient, r1 the remainder, r3 the
// quotient's absolute value as an unsigned word.
struct div_case {
    int32_t n, d;
    uint32_t r0, r1, r3;
};

TEST_F(bios_service, Division) {
    // The quotient truncates toward zero and the remainder takes the numerator's sign. For
    // example, 7 / -2 gives -3 remainder 1, and -7 / 2 gives -3 remainder -1. INT32_MIN / -1 wraps
    // to 0x80000000, and its absolute value also reads 0x80000000 as unsigned. INT32_MIN / 2 gives
    // 0xC0000000 with absolute value 0x40000000.
    const div_case cases[] = {
        {7, -2, static_cast<uint32_t>(-3), 1, 3},
        {-7, 2, static_cast<uint32_t>(-3), static_cast<uint32_t>(-1), 3},
        {-7, -2, 3, static_cast<uint32_t>(-1), 3},
        {100, 7, 14, 2, 14},
        {0, 5, 0, 0, 0},
        {INT32_MIN, -1, 0x80000000, 0, 0x80000000},
        {INT32_MIN, 1, 0x80000000, 0, 0x80000000},
        {INT32_MIN, 2, 0xC0000000, 0, 0x40000000},
        {INT32_MAX, -1, static_cast<uint32_t>(-INT32_MAX), 0, 0x7FFFFFFF},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.n << " / " << t.d);
        // Div: numerator r0, denominator r1.
        set_regs(static_cast<uint32_t>(t.n), static_cast<uint32_t>(t.d), 0x2222, 0x3333);
        bios(m, 0x06);
        EXPECT_EQ(m->regs[0], t.r0);
        EXPECT_EQ(m->regs[1], t.r1);
        // Only the Div form is checked for leaving r2 alone; the DivArm pass below does not look
        // at r2.
        EXPECT_EQ(m->regs[2], 0x2222u);
        EXPECT_EQ(m->regs[3], t.r3);
        // DivArm: numerator r1, denominator r0.
        set_regs(static_cast<uint32_t>(t.d), static_cast<uint32_t>(t.n), 0x2222, 0x3333);
        // DivArm takes the same operands in swapped registers and must give the same results in
        // the same output registers.
        bios(m, 0x07);
        EXPECT_EQ(m->regs[0], t.r0);
        EXPECT_EQ(m->regs[1], t.r1);
        EXPECT_EQ(m->regs[3], t.r3);
    }
}

// With a zero denominator, both forms return with r0, r1 and r3 as given and do not stop the run.
TEST_F(bios_service, DivisionByZeroChangesNothing) {
    set_regs(7, 0, 2, 3);
    bios(m, 0x06);
    EXPECT_EQ(m->regs[0], 7u);
    EXPECT_EQ(m->regs[1], 0u);
    EXPECT_EQ(m->regs[3], 3u);
    set_regs(0, 7, 2, 3);
    bios(m, 0x07);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(m->regs[1], 7u);
    EXPECT_EQ(m->regs[3], 3u);
    EXPECT_EQ(m->stopped, 0);
}

// The root rounds down: 15 gives 3 and 17 gives 4. 0xFFFE0001 is 65535 squared. 0xFFFFFFFF also
// gives 65535, because 65536 squared does not fit in 32 bits. Only r0 may change.
TEST_F(bios_service, SquareRoot) {
    const uint32_t cases[][2] = {
        {0, 0},           {1, 1},          {2, 1},          {3, 1},
        {4, 2},           {15, 3},         {16, 4},         {17, 4},
        {99, 9},          {100, 10},       {65535, 255},    {65536, 256},
        {0x3FFFFFFF, 32767}, {0x40000000, 32768}, {0xFFFE0001, 65535}, {0xFFFFFFFF, 65535},
    };
    for (const auto& t : cases) {
        set_regs(t[0], 11, 22, 33);
        bios(m, 0x08);
        EXPECT_EQ(m->regs[0], t[1]) << t[0];
        EXPECT_EQ(m->regs[1], 11u);
        EXPECT_EQ(m->regs[2], 22u);
        EXPECT_EQ(m->regs[3], 33u);
    }
}

TEST_F(bios_service, CpuSetHalfwordCopyAndFill) {
    const uint32_t src = ewram + 0x100, dst = ewram + 0x200;
    for (uint32_t i = 0; i < 8; ++i) put16(src + 2 * i, 0x1000 + i);
    // Copy 3 halfwords from an odd source address: it starts one byte lower.
    set_regs(src + 1, dst, 3, 0);
    bios(m, 0x0B);
    EXPECT_EQ(get16(dst), 0x1000u);
    EXPECT_EQ(get16(dst + 2), 0x1001u);
    EXPECT_EQ(get16(dst + 4), 0x1002u);
    EXPECT_EQ(get16(dst + 6), 0u);
    // The service does not advance r0 or r2, so a caller cannot read back where the copy ended.
    EXPECT_EQ(m->regs[0], src + 1) << "registers are not updated";
    EXPECT_EQ(m->regs[2], 3u);
    // Fill (bit 24): the source halfword three times.
    set_regs(src + 4, dst + 0x20, (1u << 24) | 3, 0);
    bios(m, 0x0B);
    EXPECT_EQ(get16(dst + 0x20), 0x1002u);
    EXPECT_EQ(get16(dst + 0x22), 0x1002u);
    EXPECT_EQ(get16(dst + 0x24), 0x1002u);
    EXPECT_EQ(get16(dst + 0x26), 0u);
    // Count 0 copies nothing; control bits above 20 other than 24 and 26 are ignored.
    set_regs(src, dst + 0x40, 0x00E00000, 0);
    bios(m, 0x0B);
    EXPECT_EQ(get16(dst + 0x40), 0u);
}

TEST_F(bios_service, CpuSetWords) {
    const uint32_t src = ewram + 0x300, dst = iwram + 0x300;
    for (uint32_t i = 0; i < 4; ++i) put32(src + 4 * i, 0xA0000000 + i);
    // Words (bit 26), from misaligned addresses aligned down by 4.
    set_regs(src + 2, dst + 3, (1u << 26) | 2, 0);
    bios(m, 0x0B);
    EXPECT_EQ(get32(dst), 0xA0000000u);
    EXPECT_EQ(get32(dst + 4), 0xA0000001u);
    EXPECT_EQ(get32(dst + 8), 0u);
    // Word fill.
    set_regs(src + 12, dst + 0x10, (1u << 26) | (1u << 24) | 2, 0);
    bios(m, 0x0B);
    EXPECT_EQ(get32(dst + 0x10), 0xA0000003u);
    EXPECT_EQ(get32(dst + 0x14), 0xA0000003u);
}

// Service 0x0C always moves words and rounds the count up to a multiple of 8: 1 becomes 8, 9
// becomes 16, and 0 stays 0.
TEST_F(bios_service, CpuFastSetRoundsToEightWords) {
    const uint32_t src = ewram + 0x400, dst = ewram + 0x500;
    for (uint32_t i = 0; i < 20; ++i) put32(src + 4 * i, 0xB0000000 + i);
    // Count 1 becomes 8 words; bit 26 is not needed.
    set_regs(src, dst, 1, 0);
    bios(m, 0x0C);
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(get32(dst + 4 * i), 0xB0000000 + i);
    EXPECT_EQ(get32(dst + 32), 0u);
    // Count 9 becomes 16; a fill repeats the first word.
    set_regs(src + 4, dst + 0x100, (1u << 24) | 9, 0);
    bios(m, 0x0C);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(get32(dst + 0x100 + 4 * i), 0xB0000001u);
    EXPECT_EQ(get32(dst + 0x140), 0u);
    // Count 0 stays 0.
    set_regs(src, dst + 0x200, 0, 0);
    bios(m, 0x0C);
    EXPECT_EQ(get32(dst + 0x200), 0u);
}

// The copy services read and write through the bus. A word read from 0x4000, which has no backing
// storage, arrives as 0 over the 0xFFFFFFFF planted at the destination. Four words sent to
// 0x08000000 leave the cartridge image unchanged.
TEST_F(bios_service, CopiesGoThroughTheBus) {
    // Writes into cartridge space are dropped; unmapped reads give 0.
    set_regs(0x00000000 + 0x4000, ewram + 0x600, (1u << 26) | 1, 0);
    put32(ewram + 0x600, 0xFFFFFFFF);
    bios(m, 0x0B);
    EXPECT_EQ(get32(ewram + 0x600), 0u);
    set_regs(ewram, 0x08000000, (1u << 26) | 4, 0);
    bios(m, 0x0B);
    EXPECT_EQ(m->rom[0], 0);
}

// Each unsupported service prints one line, with the service as two hex digits and the program
// counter as eight. It bumps the unsupported counter, which keeps growing across the loop because
// the machine is never reset, and sets stopped. It leaves the registers and halted untouched.
TEST_F(bios_service, UnsupportedServiceStopsTheRun) {
    const uint32_t services[] = {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x11, 0x15, 0xFF};
    uint32_t count = 0;
    for (uint32_t service : services) {
        set_regs(1, 2, 3, 4);
        // stopped is cleared before each call, so each call must set it again by itself.
        m->stopped = 0;
        ::testing::internal::CaptureStderr();
        bios(m, service);
        std::string err = ::testing::internal::GetCapturedStderr();
        char want[64];
        std::snprintf(want, sizeof want, "Unsupported BIOS service %02x at 08000102\n", service);
        EXPECT_EQ(err, want);
        EXPECT_EQ(m->unsupported, ++count);
        EXPECT_EQ(m->stopped, 1);
        EXPECT_EQ(m->regs[0], 1u);
        EXPECT_EQ(m->regs[3], 4u);
        EXPECT_EQ(m->regs[reg_pc], 0x08000102u);
        EXPECT_EQ(m->halted, 0);
    }
}

}  // namespace
