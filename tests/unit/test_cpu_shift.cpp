// The adder and the barrel shifter: flag tables and the shift-amount rules.
#include <random>

#include "cpu_fixture.h"
#include "runtime/cpu.h"

namespace {

using cpu_test::cpu;
using cpu_detail::add;
using cpu_detail::shift;

// Inputs and expected outputs of one adder call with flags on; subtraction rows pass b already
// inverted, and carry_in 1 completes the two's complement.
struct add_case {
    uint32_t a, b, carry_in;
    uint32_t result;
    bool n, z, c, v;
};

class adder : public cpu {};

TEST_F(adder, FlagTable) {
    // For 5 - 3: 5 + 0xFFFFFFFC + 1 = 0x1_00000002, so the result is 2 and the carry out is set
    // (no borrow); 3 - 5 gives 0xFFFFFFFE with no carry out, which is a borrow.
    const add_case cases[] = {
        {0xFFFFFFFF, 1, 0, 0, false, true, true, false},
        {0x7FFFFFFF, 1, 0, 0x80000000, true, false, false, true},
        {0x12345678, ~0x12345678u, 1, 0, false, true, true, false},  // x - x
        {0, ~1u, 1, 0xFFFFFFFF, true, false, false, false},           // 0 - 1 borrows
        {0x80000000, 0x80000000, 0, 0, false, true, true, true},      // two negatives overflow
        {0x80000000, ~1u, 1, 0x7FFFFFFF, false, false, true, true},   // most negative - 1
        {0xFFFFFFFF, 0, 1, 0, false, true, true, false},              // the carry in carries out
        {5, 7, 1, 13, false, false, false, false},
        {3, ~5u, 1, 0xFFFFFFFE, true, false, false, false},           // 3 - 5
        {5, ~3u, 1, 2, false, false, true, false},                    // 5 - 3
    };
    for (const auto& t : cases) {
        // The word is reset for every row so that flags left by the previous row cannot satisfy
        // this row, and so that the low bits 0x1F can be checked afterwards.
        m->cpsr = 0x0000001F;
        uint32_t r = add(m, t.a, t.b, t.carry_in, 1);
        SCOPED_TRACE(::testing::Message() << std::hex << t.a << " + " << t.b << " + " << t.carry_in);
        EXPECT_EQ(r, t.result);
        EXPECT_EQ(flag(cpsr_n), t.n);
        EXPECT_EQ(flag(cpsr_z), t.z);
        EXPECT_EQ(flag(cpsr_c), t.c);
        EXPECT_EQ(flag(cpsr_v), t.v);
        // The mask drops the top four bits and keeps the rest, so a write to any other bit fails
        // here.
        EXPECT_EQ(m->cpsr & 0x0FFFFFFFu, 0x1Fu) << "only the four flags change";
    }
}

TEST_F(adder, WithoutSetFlagsTheStatusWordIsUntouched) {
    // Both calls would carry or overflow if flags were on, so any stray flag write would change
    // this word.
    m->cpsr = 0xA00000F3;
    EXPECT_EQ(add(m, 0xFFFFFFFF, 0xFFFFFFFF, 1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(m->cpsr, 0xA00000F3u);
    EXPECT_EQ(add(m, 0x7FFFFFFF, 1, 0, 0), 0x80000000u);
    EXPECT_EQ(m->cpsr, 0xA00000F3u);
}

// Flags by signed and unsigned 64-bit arithmetic, a different road from the
// bit formulas of the adder.
TEST_F(adder, AgreesWithWideArithmetic) {
    // A fixed seed makes a failure repeat.
    std::mt19937 rng(7);
    const uint32_t edges[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x80000001, 0xFFFFFFFE};
    for (int i = 0; i < 20000; ++i) {
        // The first 49 iterations walk all 7 by 7 pairs of edge values, with a from i % 7 and b
        // from i / 7; later iterations are random. The carry in is random throughout.
        uint32_t a = i < 49 ? edges[i % 7] : rng();
        uint32_t b = i < 49 ? edges[i / 7] : rng();
        uint32_t cin = rng() & 1;
        m->cpsr = 0x1F;
        uint32_t r = add(m, a, b, cin, 1);
        uint64_t wide = uint64_t{a} + uint64_t{b} + cin;
        // Sign-extended 64-bit sums cannot overflow, so V is exactly a sum outside the int32
        // range; 0x7FFFFFFF + 1 gives 2147483648, which is above INT32_MAX.
        int64_t sgn = int64_t{static_cast<int32_t>(a)} + int64_t{static_cast<int32_t>(b)} + cin;
        ASSERT_EQ(r, static_cast<uint32_t>(wide));
        ASSERT_EQ(flag(cpsr_c), wide > 0xFFFFFFFFull);
        ASSERT_EQ(flag(cpsr_v), sgn > INT32_MAX || sgn < INT32_MIN);
        ASSERT_EQ(flag(cpsr_n), static_cast<int32_t>(r) < 0);
        ASSERT_EQ(flag(cpsr_z), r == 0);
    }
}

// One shifter call: type 0 to 3 is LSL, LSR, ASR or ROR in the rows below, and immediate is 1 for
// the immediate-field form and 0 for a register amount; c_before and c_after are C around the
// call.
struct shift_case {
    const char* name;
    uint32_t value, type, amount, immediate;
    bool c_before;
    uint32_t result;
    bool c_after;
};

class shifter : public cpu {};

TEST_F(shifter, ImmediateAndRegisterForms) {
    const shift_case cases[] = {
        // Immediate form: amount 0 is LSL #0, LSR #32, ASR #32 and RRX.
        {"LSL #0 keeps C (clear)", 0x80000001, 0, 0, 1, false, 0x80000001, false},
        {"LSL #0 keeps C (set)", 0x80000001, 0, 0, 1, true, 0x80000001, true},
        {"LSL #1", 0x80000001, 0, 1, 1, false, 0x00000002, true},
        {"LSL #31", 0x00000003, 0, 31, 1, false, 0x80000000, true},
        {"LSR #0 is LSR #32", 0x80000001, 1, 0, 1, false, 0, true},
        {"LSR #4", 0x000000F8, 1, 4, 1, false, 0x0000000F, true},
        {"LSR #4 carry clear", 0x000000F0, 1, 4, 1, true, 0x0000000F, false},
        {"ASR #0 is ASR #32, negative", 0x80000000, 2, 0, 1, false, 0xFFFFFFFF, true},
        {"ASR #0 is ASR #32, positive", 0x7FFFFFFF, 2, 0, 1, true, 0, false},
        {"ASR #4", 0x800000F8, 2, 4, 1, false, 0xF800000F, true},
        {"ROR #0 is RRX, C in", 0x00000003, 3, 0, 1, true, 0x80000001, true},
        {"ROR #0 is RRX, no C in", 0x00000002, 3, 0, 1, true, 0x80000001, false},
        {"RRX of C clear", 0x00000003, 3, 0, 1, false, 0x00000001, true},
        {"ROR #8", 0x12345678, 3, 8, 1, true, 0x78123456, false},
        {"ROR #4", 0x0000000F, 3, 4, 1, false, 0xF0000000, true},
        // Register form: 0 leaves value and C; 32 and above have own results.
        {"reg LSL 0", 0x80000001, 0, 0, 0, true, 0x80000001, true},
        {"reg LSR 0", 0x80000001, 1, 0, 0, false, 0x80000001, false},
        {"reg ASR 0", 0x80000001, 2, 0, 0, true, 0x80000001, true},
        {"reg ROR 0", 0x80000001, 3, 0, 0, false, 0x80000001, false},
        {"reg LSL 32", 0x00000001, 0, 32, 0, false, 0, true},
        {"reg LSL 33", 0xFFFFFFFF, 0, 33, 0, true, 0, false},
        {"reg LSL 200", 0xFFFFFFFF, 0, 200, 0, true, 0, false},
        {"reg LSR 32", 0x80000000, 1, 32, 0, false, 0, true},
        {"reg LSR 33", 0xFFFFFFFF, 1, 33, 0, true, 0, false},
        {"reg ASR 32", 0x80000000, 2, 32, 0, false, 0xFFFFFFFF, true},
        {"reg ASR 200", 0x80000000, 2, 200, 0, false, 0xFFFFFFFF, true},
        {"reg ASR 40 positive", 0x7FFFFFFF, 2, 40, 0, true, 0, false},
        {"reg ROR 32", 0x80000001, 3, 32, 0, false, 0x80000001, true},
        {"reg ROR 64", 0x00000001, 3, 64, 0, true, 0x00000001, false},
        {"reg ROR 36 = ROR 4", 0x12345678, 3, 36, 0, false, 0x81234567, true},
        {"reg LSL 31", 0x00000003, 0, 31, 0, false, 0x80000000, true},
        {"reg LSR 31", 0x80000000, 1, 31, 0, false, 1, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        // C is preloaded from the row, so rows that keep C apart from rows that shift a bit out
        // into it.
        m->cpsr = 0x4000001F | (t.c_before ? cpsr_c : 0);  // Z set as a bystander
        EXPECT_EQ(shift(m, t.value, t.type, t.amount, 1, t.immediate), t.result);
        EXPECT_EQ(flag(cpsr_c), t.c_after);
        // With C masked off, Z and the low bits remain, and every shift type must leave them
        // alone.
        EXPECT_EQ(m->cpsr & ~cpsr_c, 0x4000001Fu) << "only C may change";
    }
}

TEST_F(shifter, WithoutSetCarryTheStatusWordIsUntouched) {
    for (uint32_t type = 0; type < 4; ++type)
        for (uint32_t imm = 0; imm < 2; ++imm)
            for (uint32_t amount : {0u, 1u, 31u, 32u, 33u, 255u}) {
                // Immediate amounts come from a 5-bit field, so amounts above 31 exist only in
                // register form.
                if (imm && amount > 31) continue;
                m->cpsr = 0x2000001F;
                // The call with set_carry 0 comes first so the word can be checked. The later call
                // may change C, which is why the word is reset on each iteration.
                uint32_t with = shift(m, 0x80000003, type, amount, 0, imm);
                EXPECT_EQ(m->cpsr, 0x2000001Fu) << type << " " << amount << " " << imm;
                uint32_t again = shift(m, 0x80000003, type, amount, 1, imm);
                EXPECT_EQ(with, again) << "the value does not depend on set_carry";
            }
}

// One bit at a time, as the shifter's definition reads.
std::pair<uint32_t, bool> slow_shift(uint32_t v, uint32_t type, uint32_t amount, bool imm, bool c) {
    // Amount 0 is special. The register form and LSL #0 return the value and C unchanged,
    // immediate ROR #0 is RRX, and immediate LSR #0 and ASR #0 are treated as 32.
    if (amount == 0) {
        if (!imm || type == 0) return {v, c};
        // RRX moves the old C into bit 31 and bit 0 out into C; 0x00000003 with C set gives
        // 0x80000001 with C set.
        if (type == 3) return {(v >> 1) | (uint32_t{c} << 31), (v & 1) != 0};
        amount = 32;
    }
    // Register amounts up to 255 are run bit by bit. Past 32, LSL and LSR settle at 0 and ASR at
    // all sign bits, while ROR wraps, so ROR 36 equals ROR 4.
    for (uint32_t i = 0; i < amount; ++i) {
        switch (type) {
        case 0: c = v >> 31; v <<= 1; break;
        case 1: c = v & 1; v >>= 1; break;
        // An arithmetic shift refills bit 31 with the old sign bit.
        case 2: c = v & 1; v = (v >> 1) | (v & 0x80000000u); break;
        // The bit leaving bit 0 goes both into C and into bit 31.
        default: c = v & 1; v = (v >> 1) | (uint32_t{c} << 31); break;
        }
    }
    return {v, c};
}

TEST_F(shifter, AgreesWithOneBitAtATime) {
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        uint32_t v = rng();
        uint32_t type = rng() & 3;
        bool imm = rng() & 1;
        uint32_t amount = imm ? rng() & 31 : rng() & 255;
        bool c = rng() & 1;
        m->cpsr = 0x1F | (c ? cpsr_c : 0);
        auto [want, want_c] = slow_shift(v, type, amount, imm, c);
        ASSERT_EQ(shift(m, v, type, amount, 1, imm), want)
            << std::hex << v << " type " << type << " by " << std::dec << amount << " imm " << imm;
        ASSERT_EQ(flag(cpsr_c), want_c);
    }
}

}  // namespace
