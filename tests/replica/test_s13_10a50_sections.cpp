// Tests inside the sections of the sectioned routine at 0x08010a50 that look
// at the fields of the section's record: the end of section 2's second
// stage, which takes its alternate path only for a field of 99; section 18's
// last test on byte 30, which leaves that byte in r2 for the tail; section
// 23, which copies halfword 16 into halfword 56 unless it is 76; and section
// 24, which stores 140 + selector into byte 15 of its record only when the
// record's signed halfword 30 is 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

using replica::ewram8;

// Section 2 from the CMP r0, #99 at 0x08010bc6, r2 a record (the pool word
// at 0x08010bec), r3 = 0. With r0 = 99 the BEQ skips the load of word 120,
// the AND and the MOVS r0, #19; r3 = 0 is not above 89, so the BLE skips
// the reload of r3; 99 is above 32 and the BGT goes to the alternate path
// at 0x08010bf0: CMP, BEQ, CMP, BLE, CMP, BGT = 6 instructions, r0 = 99.
// With r0 = 100 the load, the AND (0 AND word 120 = 0) and r0 := 19 run;
// 19 is not above 32, so the BGT falls through to the B over the pool into
// section 3 at 0x08010c06: CMP, BEQ, LDR, ANDS, MOVS, CMP, BLE, CMP, BGT,
// B = 10 instructions, r0 = 19, r3 = 0. (Through the alternate path the
// same point would take 6 + 11 = 17.)
TEST(SectionedRoutine, SectionTwoTakesItsSecondAlternatePathOnlyForAFieldOf99) {
    // The section's entry with word 120 of the record all ones and r0 given.
    auto entered = [](uint32_t r0) {
        cart::machine_ptr p = replica::boot_replica();
        if (p) {
            const uint32_t record = replica::rom32(p.get(), 0x08010bec);
            replica::set_ewram32(p.get(), record + 120, 0xffffffff);
            replica::prepare_thumb_call(p.get(), 0x08010bc6, {r0, 0, record, 0, 0, 0, 33, 33});
        }
        return p;
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        {
            cart::machine_ptr p = entered(99);
            ASSERT_TRUE(p);
            machine* m = p.get();
            EXPECT_EQ(replica::run_to(m, 0x08010bf0, how, 100), 6);
            EXPECT_EQ(m->regs[0], 99u);
        }
        {
            cart::machine_ptr p = entered(100);
            ASSERT_TRUE(p);
            machine* m = p.get();
            EXPECT_EQ(replica::run_to(m, 0x08010c06, how, 100), 10);
            EXPECT_EQ(m->regs[0], 19u);
            EXPECT_EQ(m->regs[2], 0xffffffffu);
            EXPECT_EQ(m->regs[3], 0u);
        }
    }
}

// Section 24 after its first call, from 0x0801213e with the selector 8 in r6
// and r7: r0 and r1 := its record (the pool word at 0x0801226c), r2 := the
// signed halfword at record + 30. When that is 8, byte 15 of the record
// becomes 140 + 8 = 148; in every case word 104 becomes record + halfword,
// up to the STR at 0x08012154. By hand: halfword 8 runs all 12 instructions
// (byte 15 = 148, word 104 = record + 8); halfword 9 skips the three of the
// store, 9 instructions (byte 15 keeps 0x77, word 104 = record + 9);
// halfword 0xfffe is -2 once sign-extended: 9 instructions, word 104 =
// record - 2.
TEST(SectionedRoutine, SectionTwentyFourStoresIntoByteFifteenOnlyForHalfwordEight) {
    struct half_case {
        uint16_t halfword;
        int64_t steps;
        uint8_t byte15;
        int32_t added;
    };
    const half_case cases[] = {{8, 12, 148, 8}, {9, 9, 0x77, 9}, {0xfffe, 9, 0x77, -2}};
    for (const half_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.halfword) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x0801226c);
            replica::set_ewram16(m, record + 30, c.halfword);
            m->ewram[(record + 15) & 0x3ffff] = 0x77;
            replica::prepare_thumb_call(m, 0x0801213e, {0, 0, 0, 0, 0, 0, 8, 8});
            EXPECT_EQ(replica::run_to(m, 0x08012156, how, 100), c.steps);
            EXPECT_EQ(ewram8(m, record + 15), c.byte15);
            EXPECT_EQ(replica::ewram32(m, record + 104), record + static_cast<uint32_t>(c.added));
        }
    }
}

// Section 18 after its third call, from 0x08011dfa to section 19 at
// 0x08011e14, r9 = its record R (the pool word at 0x08011f10). r2 := byte 30
// of R; when that is 86, word 36 of R takes R and r8 := word 28, else r8 := R.
// Then r3 = 89 - 47 = 42 and r1 := word 24, so the tail adds (byte 30 | 42) to
// word 24. By hand: byte 86 runs LDR, LDR, MOV, LDRB, CMP, BNE, STR, LDR, MOV,
// MOVS, LDR, SUBS, LDR = 13 instructions; byte 87 skips the STR and the LDR:
// 11.
TEST(SectionedRoutine, SectionEighteenTestsByteThirtyAndLeavesItInR2) {
    for (uint8_t byte30 : {uint8_t{86}, uint8_t{87}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(byte30) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08011f10);
            // byte 30 is the third byte of word 28
            const uint32_t word28 = 0x1234u | static_cast<uint32_t>(byte30) << 16;
            replica::set_ewram32(m, record + 28, word28);
            replica::set_ewram32(m, record + 24, 0x50);
            replica::set_ewram32(m, record + 36, 0xdead);
            replica::prepare_thumb_call(m, 0x08011dfa, {0, 0, 0, 0, 0, 0, 86, 86, 0, record});
            EXPECT_EQ(replica::run_to(m, 0x08011e14, how, 100), byte30 == 86 ? 13 : 11);
            EXPECT_EQ(m->regs[2], byte30);
            EXPECT_EQ(m->regs[3], 42u);
            EXPECT_EQ(m->regs[1], 0x50u);
            EXPECT_EQ(m->regs[8], byte30 == 86 ? word28 : record);
            EXPECT_EQ(replica::ewram32(m, record + 36), byte30 == 86 ? record : 0xdeadu);
        }
    }
}

// Section 23 after its call of 0x080142ac, from 0x080120c8 to 0x080120e0,
// r6 = r7 = 197: r2 := halfword 16 of its record (the pool word at
// 0x0801226c), r3 := 177; when the halfword is 76, r3 := 197 + 25 = 222 and
// the CMP r3, #222 skips the store; otherwise halfword 56 takes halfword 16
// and r2 := 197 << 5 = 6304. Both ways run 10 instructions. 0x104c (low byte
// 76) and 222 (the value the skip test looks for in r3) are stored like any
// other halfword.
TEST(SectionedRoutine, SectionTwentyThreeCopiesHalfwordSixteenUnlessItIs76) {
    for (uint16_t half : {uint16_t{76}, uint16_t{0x104c}, uint16_t{222}, uint16_t{0xffff}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(half) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x0801226c);
            replica::set_ewram16(m, record + 16, half);
            replica::set_ewram16(m, record + 56, 0x5555);
            replica::prepare_thumb_call(m, 0x080120c8, {0, 0, 0, 0, 0, 0, 197, 197});
            EXPECT_EQ(replica::run_to(m, 0x080120e0, how, 100), 10);
            const bool kept = half == 76;
            EXPECT_EQ(m->regs[3], kept ? 222u : 177u);
            EXPECT_EQ(m->regs[2], kept ? 76u : 6304u);
            const uint16_t stored = static_cast<uint16_t>(m->ewram[(record + 56) & 0x3ffff] |
                                                          (m->ewram[(record + 57) & 0x3ffff] << 8));
            EXPECT_EQ(stored, kept ? 0x5555 : half);
        }
    }
}

}  // namespace
