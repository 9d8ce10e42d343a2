// Tests inside the sections of the sectioned routine at 0x08010a50 that look
// at the fields of the section's record: the end of section 2's second
// stage, which takes its alternate path only for a field of 99; section 9's
// first stage, which leaves its main path for the alternate one when the
// value it worked out from its record's signed halfword 110 is above 16,
// before the rest of the main path runs; section 18's
// last test on byte 30, which leaves that byte in r2 for the tail; section
// 13's tests of word 0 and byte 15 against the selector; the tests of the
// single-selector sections 17 (its signed halfword 48), 22 (its signed
// halfword 28) and 25 (byte 20 of a record); section 23, which copies
// halfword 16 into halfword 56 unless it is 76; section 24, which stores
// 140 + selector into byte 15 of its record only when the record's signed
// halfword 30 is 8; section 2's first stage, which leaves for its alternate
// path when byte 31 is above 100; section 7's third alternate path, which
// stores a word of one record, with bits set, into another; section 11's
// third stage, whose byte 17 takes the value it worked out; section 12's first
// stage, which hands on word 4 or halfword 50; section 10's test of byte 8
// of its second record; and section 27's stores into words 68 and 76 after
// its second call.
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
// the AND and the MOVS r0, #19; 99 is above 32 and the BGT goes to the
// alternate path at 0x08010bf0 before the test of r3: CMP, BEQ, CMP, BGT =
// 4 instructions, r0 = 99, r3 still 0. With r0 = 100 the load, the AND
// (0 AND word 120 = 0) and r0 := 19 run; 19 is not above 32, so the BGT
// falls through; r3 = 0 is not above 89, so the BLE skips the reload of r3
// and lands on the B over the pool into section 3 at 0x08010c06: CMP, BEQ,
// LDR, ANDS, MOVS, CMP, BGT, CMP, BLE, B = 10 instructions, r0 = 19,
// r3 = 0. (Through the alternate path the same point would take 4 + 11 =
// 15.)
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
            EXPECT_EQ(replica::run_to(m, 0x08010bf0, how, 100), 4);
            EXPECT_EQ(m->regs[0], 99u);
            EXPECT_EQ(m->regs[3], 0u);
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

// Section 9's first stage from 0x080114bc, with r0 its record (the pool word
// at 0x0801150c), r2 = 89 and the selector in r6 and r7. r1 := the signed
// halfword at record + 110 (after MOVS r1, #110; MOVS r3, #0xf0); unless it
// is 208 and not above selector AND 0xf0, r1 := r1 AND 89 (after the store
// of halfword 0). Then the CMP r1, #16 at 0x080114d0 and its BGT: above 16
// the stage leaves for its alternate path at 0x08011510 (after the pool),
// otherwise its main path goes on at 0x080114d4. By hand:
//   208, selector 210 (208 is not above 0xd0): 8 + 2 = 10, alternate, 208;
//   208, selector 60 (208 is above 0x30): 10 + 2 = 12, alternate, 0x50;
//   207: 7 + 2 = 9, alternate, 0xcf AND 0x59 = 0x49;
//   -16: 9, alternate, 0xfffffff0 AND 0x59 = 0x50;
//   17: 9, alternate, 0x11 AND 0x59 = 17 (just above);
//   16: 9, main path, 0x10 AND 0x59 = 16 (not above);
//   38: 9, main path, 0x26 AND 0x59 = 0.
TEST(SectionedRoutine, SectionNineLeavesItsFirstMainPathForAValueAbove16) {
    struct stage_case {
        uint32_t selector;
        uint16_t field;
        bool alternate;
        int64_t steps;
        uint32_t r1;
    };
    const stage_case cases[] = {
        {210, 208, true, 10, 208}, {60, 208, true, 12, 0x50}, {210, 207, true, 9, 0x49},
        {210, 0xfff0, true, 9, 0x50}, {210, 17, true, 9, 17}, {210, 16, false, 9, 16},
        {210, 38, false, 9, 0},
    };
    for (const stage_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.selector) + "/" + std::to_string(c.field) +
                         (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x0801150c);
            replica::set_ewram16(m, record + 110, c.field);
            replica::prepare_thumb_call(m, 0x080114bc, {record, 0, 89, 0, 0, 0, c.selector, c.selector});
            EXPECT_EQ(replica::run_to(m, c.alternate ? 0x08011510 : 0x080114d4, how, 100), c.steps);
            EXPECT_EQ(m->regs[1], c.r1);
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

// Section 17 from its selector at 0x08011d34 to its first call at 0x08011d70,
// r6 = r7 = 136, r8 = 0 (no body has run yet), R its record (the pool word at
// 0x08011f10, low byte 0x80). r3 := the signed halfword 48 of R. When it is
// 136, r8 := R and r3 := 107 (3 instructions); then when r3 is 107, halfword
// 6 := 118 - 7 = 111 and r2 := R (2 instructions), else r2 stays 111. Byte 21
// takes 92 and byte 28 the low byte of r2; r8 := r8 + 165; the call's
// r0 := R & r3. By hand, with 30 instructions on the straight path:
//   136:    all 30; r3 = 107; byte 28 = 0x80; r8 = R + 165; r0 = 0x80 & 0x6b = 0.
//   107:    the first BNE skips 3: 27; r3 = 107; byte 28 = 0x80; r8 = 165; r0 = 0.
//   0xff88: -120 once sign-extended (its low byte is 136): both BNE taken,
//           30 - 3 - 2 = 25; halfword 6 kept; byte 28 = 111; r8 = 165;
//           r0 = R & 0xffffff88 = R (0x80 & 0x88 = 0x80).
//   0x016b: 363 (its low byte is 107): 25 as well; r0 = R & 0x16b = 0x100
//           (0xeb & 0x01 = 1 in the second byte, 0x80 & 0x6b = 0 in the first).
TEST(SectionedRoutine, SectionSeventeenTestsHalfwordFortyEight) {
    struct half_case {
        uint16_t halfword;
        int64_t steps;
        uint32_t r3;
        bool stored;
        bool r0_record;  // r0 is R itself, else the value below
        uint32_t r0;
    };
    const half_case cases[] = {{136, 30, 107, true, false, 0},
                               {107, 27, 107, true, false, 0},
                               {0xff88, 25, 0xffffff88u, false, true, 0},
                               {0x016b, 25, 0x16b, false, false, 0x100}};
    for (const half_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.halfword) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08011f10);
            ASSERT_EQ(record & 0xff, 0x80u);
            replica::set_ewram16(m, record + 48, c.halfword);
            replica::set_ewram16(m, record + 6, 0x5555);
            replica::prepare_thumb_call(m, 0x08011d34, {0, 0, 0, 0, 0, 0, 136, 136, 0});
            EXPECT_EQ(replica::run_to(m, 0x08011d70, how, 100), c.steps);
            EXPECT_EQ(m->regs[3], c.r3);
            EXPECT_EQ(m->regs[0], c.r0_record ? record : c.r0);
            EXPECT_EQ(m->regs[8], (c.halfword == 136 ? record : 0u) + 165u);
            EXPECT_EQ(replica::ewram16(m, record + 6), c.stored ? 111 : 0x5555);
            EXPECT_EQ(ewram8(m, record + 21), 92);
            EXPECT_EQ(ewram8(m, record + 28), c.stored ? 0x80 : 111);
        }
    }
}

// Section 13 from its selector at 0x08011ba6 to 0x08011be0, where it loads
// halfword 26, r6 = r7 = the selector, R its record (the pool word at
// 0x08011eec). r2 := word 0 and r1 := byte 15 of R; 111 and 68 (not above
// 120) store the selector into halfword 46 and set r0 = 233; every selector
// but 68 then sets r0 = 206, and 146 goes straight to the store into word 24
// and the load of word 8 into r0. The others compare word 0 with the
// selector: when it differs, only word 8 is loaded; when it is equal and byte
// 15 is too, both are skipped; when byte 15 differs, word 24 takes the
// selector and word 8 is loaded. Counted by hand (the selector's CMP/BEQ
// pairs: 2 for 111, 4 for 68, 6 for 146):
//   111, word 0 = 0x16f (low byte 111): 2 + 15 = 17, r0 = word 8;
//   111, word 0 = 111, byte 15 = 111:   2 + 16 = 18, r0 = 206;
//   111, word 0 = 111, byte 15 = 112:   2 + 18 = 20, word 24 = 111, r0 = word 8;
//   68, word 0 = 68, byte 15 = 68:      4 + 13 = 17, r0 = 233;
//   68, word 0 = 68, byte 15 = 0:       4 + 15 = 19, word 24 = 68, r0 = word 8;
//   146 (fields 0):                     6 + 15 = 21, word 24 = 146, r0 = word 8.
TEST(SectionedRoutine, SectionThirteenComparesWordZeroAndByteFifteenWithTheSelector) {
    struct field_case {
        uint32_t selector, word0;
        uint8_t byte15;
        int64_t steps;
        bool stored, loaded;
        uint32_t r0;  // when word 8 is not loaded
    };
    const field_case cases[] = {{111, 0x16f, 111, 17, false, true, 0}, {111, 111, 111, 18, false, false, 206},
                                {111, 111, 112, 20, true, true, 0},    {68, 68, 68, 17, false, false, 233},
                                {68, 68, 0, 19, true, true, 0},        {146, 0, 0, 21, true, true, 0}};
    for (const field_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.selector) + ", " + std::to_string(c.word0) + ", " +
                         std::to_string(c.byte15) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08011eec);
            replica::set_ewram32(m, record + 0, c.word0);
            m->ewram[(record + 15) & 0x3ffff] = c.byte15;
            replica::set_ewram32(m, record + 8, 0x12345678);
            replica::set_ewram32(m, record + 24, 0xdead);
            replica::prepare_thumb_call(m, 0x08011ba6, {0, 0, 0, 0, 0, 0, c.selector, c.selector});
            EXPECT_EQ(replica::run_to(m, 0x08011be0, how, 100), c.steps);
            EXPECT_EQ(m->regs[0], c.loaded ? 0x12345678u : c.r0);
            EXPECT_EQ(replica::ewram32(m, record + 24), c.stored ? c.selector : 0xdeadu);
        }
    }
}

// Section 22 after its first call, from 0x08011ffa to 0x08012024, r6 = r7 =
// 9, R its record (the pool word at 0x0801226c, 0x0201e300). r2 := the signed
// halfword 28 of R, or 9 - 1 = 8 when that is 9; r12 := R, r1 := 211 << 7 =
// 27008, r8 := 212, r0 := 212 | r2. When r0 is 254, word 44 takes 27008,
// r0 := R and r2 := the signed halfword 12. By hand (6 instructions up to the
// BNE over the two of halfword 9, 9 from MOV r12, r0 to the BNE over the four
// of the store):
//   9:      6 + 2 + 9 = 17; r2 = 8, r0 = 0xd4 | 0x08 = 0xdc; word 44 kept;
//   42:     6 + 9 + 4 = 19; 0xd4 | 0x2a = 0xfe; word 44 = 27008; r0 = R,
//           r2 = halfword 12 (0xfff0, so 0xfffffff0);
//   0x109:  (low byte 9) 6 + 9 = 15; r2 = 0x109, r0 = 0x1dd; word 44 kept.
TEST(SectionedRoutine, SectionTwentyTwoTestsHalfwordTwentyEight) {
    struct half_case {
        uint16_t halfword;
        int64_t steps;
        bool stored;
        uint32_t r0, r2;  // 0 for r0: the record
    };
    const half_case cases[] = {{9, 17, false, 0xdc, 8},
                               {42, 19, true, 0, 0xfffffff0u},
                               {0x109, 15, false, 0x1dd, 0x109}};
    for (const half_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.halfword) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x0801226c);
            ASSERT_EQ(record, 0x0201e300u);
            replica::set_ewram16(m, record + 28, c.halfword);
            replica::set_ewram16(m, record + 12, 0xfff0);
            replica::set_ewram32(m, record + 44, 0xdead);
            replica::prepare_thumb_call(m, 0x08011ffa, {0, 0, 0, 0, 0, 0, 9, 9});
            EXPECT_EQ(replica::run_to(m, 0x08012024, how, 100), c.steps);
            EXPECT_EQ(m->regs[0], c.r0 == 0 ? record : c.r0);
            EXPECT_EQ(m->regs[2], c.r2);
            EXPECT_EQ(m->regs[8], 212u);
            EXPECT_EQ(m->regs[12], record);
            EXPECT_EQ(replica::ewram32(m, record + 44), c.stored ? 27008u : 0xdeadu);
        }
    }
}

// Section 25 after its last call, from 0x08012282 to section 26 at
// 0x080122a0, r6 = r7 = 129: r0 := A (the pool word at 0x08012310,
// 0x0201e480), r1 := B (at 0x08012314) and r3 := byte 20 of B; when that is
// 129, r3 and r0 := 231. Byte 6 of B takes the low byte of r0 (231, or 0x80
// from A); then r3 := 49 + r3, r1 := word 120 of B, r2 := C (at 0x08012318,
// 0x0201e580) | 130 = 0x0201e582, r0 := 130. By hand: 129 runs 15
// instructions, r3 = 49 + 231 = 280; 128 and 0 skip the two: 13, r3 = 177
// and 49.
TEST(SectionedRoutine, SectionTwentyFiveTestsByteTwentyAfterItsLastCall) {
    for (uint8_t byte20 : {uint8_t{129}, uint8_t{128}, uint8_t{0}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(byte20) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x08012310), 0x0201e480u);
            ASSERT_EQ(replica::rom32(m, 0x08012318), 0x0201e580u);
            const uint32_t record = replica::rom32(m, 0x08012314);
            m->ewram[(record + 20) & 0x3ffff] = byte20;
            m->ewram[(record + 6) & 0x3ffff] = 0x55;
            replica::set_ewram32(m, record + 120, 0x1234);
            replica::prepare_thumb_call(m, 0x08012282, {0, 0, 0, 0, 0, 0, 129, 129});
            const bool hit = byte20 == 129;
            EXPECT_EQ(replica::run_to(m, 0x080122a0, how, 100), hit ? 15 : 13);
            EXPECT_EQ(ewram8(m, record + 6), hit ? 231 : 0x80);
            EXPECT_EQ(m->regs[3], hit ? 280u : (byte20 == 128 ? 177u : 49u));
            EXPECT_EQ(m->regs[1], 0x1234u);
            EXPECT_EQ(m->regs[2], 0x0201e582u);
            EXPECT_EQ(m->regs[0], 130u);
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

// Section 2 from its body at 0x08010af8, R its record (the pool word at
// 0x08010b78), fields 0 unless given: byte 3, word 72 and word 104 are 0,
// byte 13 is 7, byte 25 is 0x44, word 64 is 0x1234. The header stores 5 into
// byte 21 and the selector into halfword 26 unless the selector is 38 (two
// instructions skipped), then byte 25 into byte 26 and 141 into byte 18;
// r9 := selector << 2. Byte 3 is not 62 and 115 is not 218, so r1 stays word
// 72 = 0, which is not 55: word 32 takes R and r2 := 50 - 194 = -144. Then
// r4 := byte 31; above 100 the BGT leaves for the alternate path at
// 0x08010b7c, otherwise word 104 = 0 is not 236, -144 << 7 is not 128, so
// r2 := byte 13, r5 := word 64, and the stage goes on at 0x08010b92 with
// r0 = 7 and r1 = 0x1234. By hand: 15 header instructions (13 for 38), 5 to
// the first BNE, 2, 5 up to the MOVS r2, #50, 9 to the BGT: 36 (34) to the
// alternate path; on the main path 2, 3, 2 and 3 more: 46.
TEST(SectionedRoutine, SectionTwoLeavesItsFirstStageWhenByte31IsAbove100) {
    struct byte_case {
        uint32_t selector;
        uint8_t byte31;
        int64_t steps;
        bool alternate;
        uint8_t byte21;
    };
    const byte_case cases[] = {{33, 100, 46, false, 5}, {33, 101, 36, true, 5}, {33, 0xff, 36, true, 5},
                               {38, 101, 34, true, 0xee}, {38, 7, 44, false, 0xee}};
    for (const byte_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.selector) + "/" + std::to_string(c.byte31) +
                         (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08010b78);
            ASSERT_EQ(record, 0x0201e280u);
            replica::set_ewram32(m, record + 0, 0);             // byte 3
            replica::set_ewram32(m, record + 12, 0x0700);       // byte 13
            replica::set_ewram32(m, record + 20, 0x0000ee00u);  // byte 21
            replica::set_ewram32(m, record + 24, 0x00004400u);  // byte 25
            replica::set_ewram32(m, record + 28, static_cast<uint32_t>(c.byte31) << 24);
            replica::set_ewram32(m, record + 32, 0xdead);
            replica::set_ewram32(m, record + 64, 0x1234);
            replica::set_ewram32(m, record + 72, 0);
            replica::set_ewram32(m, record + 104, 0);
            replica::prepare_thumb_call(m, 0x08010af8, {0, 0, 0, 0, 0, 0, c.selector, c.selector, 0, 0});
            EXPECT_EQ(replica::run_to(m, c.alternate ? 0x08010b7c : 0x08010b92, how, 100), c.steps);
            EXPECT_EQ(ewram8(m, record + 21), c.byte21);
            EXPECT_EQ(ewram8(m, record + 18), 141);
            EXPECT_EQ(ewram8(m, record + 26), 0x44);
            EXPECT_EQ(replica::ewram32(m, record + 32), record);
            EXPECT_EQ(m->regs[9], c.selector << 2);
            if (c.alternate) {
                EXPECT_EQ(m->regs[4], c.byte31);
                EXPECT_EQ(m->regs[5], 123u);
                EXPECT_EQ(m->regs[0], 147u);
            } else {
                EXPECT_EQ(m->regs[0], 7u);
                EXPECT_EQ(m->regs[1], 0x1234u);
            }
        }
    }
}

// Section 7's third alternate path, from 0x080111f0 to the fourth stage at
// 0x08011206 (11 instructions), with r1 = 93 as the main path leaves it:
// A, B, C and D are the pool words at 0x08011254 to 0x08011260. Word 104 of
// B takes word 104 of A with the bits of 120 set; r2 := word 56 of C,
// r0 := 48, r1 := 108, r3 := D.
TEST(SectionedRoutine, SectionSevenStoresAWordWithBitsSetIntoAnotherRecord) {
    struct word_case {
        uint32_t word, stored;
    };
    const word_case cases[] = {{0x12340003u, 0x1234007bu}, {0xffffff80u, 0xfffffff8u}, {0, 0x78}};
    for (const word_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.word) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t a = replica::rom32(m, 0x08011254);
            const uint32_t b = replica::rom32(m, 0x08011258);
            const uint32_t cr = replica::rom32(m, 0x0801125c);
            ASSERT_EQ(a, 0x0201ed80u);
            ASSERT_EQ(b, 0x0201ee00u);
            replica::set_ewram32(m, a + 104, c.word);
            replica::set_ewram32(m, b + 104, 0xdead);
            replica::set_ewram32(m, cr + 56, 0x77);
            replica::prepare_thumb_call(m, 0x080111f0, {0, 93, 0, 0, 0, 0, 163, 163});
            EXPECT_EQ(replica::run_to(m, 0x08011206, how, 100), 11);
            EXPECT_EQ(replica::ewram32(m, b + 104), c.stored);
            EXPECT_EQ(replica::ewram32(m, a + 104), c.word);
            EXPECT_EQ(m->regs[2], 0x77u);
            EXPECT_EQ(m->regs[0], 48u);
            EXPECT_EQ(m->regs[1], 108u);
            EXPECT_EQ(m->regs[3], replica::rom32(m, 0x08011260));
        }
    }
}

// Section 11's third stage from 0x080119a2, selector 42 in r6 and r7, r3 = 3,
// r8 = 300, R its record (the pool word at 0x080119fc, 0x0201ef00) with word
// 80 = 0 (not the selector) and byte 23 = 10. r0 := (r9 | 3 << 1), byte 20
// takes 42, byte 25 takes 0 - r0. When the signed halfword 120 is 139,
// r3 := r8 = 300, r0 := r9, r2 := byte 23 = 10, not above 48; r3 := 300 - 185
// = 115, r0 := r9 << 1, r8 := 10, and when r9 is the selector r3 := r9 and
// r0 := R. Byte 17 takes r3 and halfword 18 r0; the stage goes on at
// 0x08011a16. Otherwise r2 is still 120, above 48: the BGT leaves for the
// alternate path at 0x08011a00. By hand:
//   139, r9 = 5:   31 instructions; r0 = 7 then byte 25 = 0xf9; byte 17 = 115,
//                  halfword 18 = 10;
//   139, r9 = 42:  33; r0 = 46, byte 25 = 0xd2; byte 17 = 42, halfword 18 =
//                  0xef00 (R's low half);
//   140, r9 = 5:   19; byte 25 = 0xf9, bytes 17 and 18 keep their seeds.
TEST(SectionedRoutine, SectionElevenStoresItsThirdStageValueInByteSeventeen) {
    struct half_case {
        uint16_t halfword;
        uint32_t r9;
        int64_t steps;
        bool alternate;
        uint8_t byte25, byte17;
        uint16_t halfword18;
    };
    const half_case cases[] = {{139, 5, 31, false, 0xf9, 115, 10},
                               {139, 42, 33, false, 0xd2, 42, 0xef00},
                               {140, 5, 19, true, 0xf9, 0x55, 0x5555}};
    for (const half_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.halfword) + "/" + std::to_string(c.r9) +
                         (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x080119fc);
            ASSERT_EQ(record, 0x0201ef00u);
            replica::set_ewram32(m, record + 80, 0);
            replica::set_ewram32(m, record + 16, 0x55555555u);  // bytes 17-19
            replica::set_ewram32(m, record + 20, 0x0a000000u);  // byte 23 = 10
            replica::set_ewram16(m, record + 120, c.halfword);
            replica::prepare_thumb_call(m, 0x080119a2, {0, 0, 0, 3, 0, 0, 42, 42, 300, c.r9});
            EXPECT_EQ(replica::run_to(m, c.alternate ? 0x08011a00 : 0x08011a16, how, 100), c.steps);
            EXPECT_EQ(ewram8(m, record + 20), 42);
            EXPECT_EQ(ewram8(m, record + 25), c.byte25);
            EXPECT_EQ(ewram8(m, record + 17), c.byte17);
            EXPECT_EQ(replica::ewram16(m, record + 18), c.halfword18);
            if (!c.alternate) {
                EXPECT_EQ(m->regs[8], 10u);
            }
        }
    }
}

// Section 12's first stage from 0x08011af6, r2 its record R (the pool word
// at 0x08011b18, 0x0201e380) and r1 what the stage worked out: r3 := 50,
// r0 := word 4; below 40 the BLT goes on at once (MOVS r2, #65 and the B:
// 6 instructions); otherwise r1 := word 16 and r0 := the signed halfword 50
// (9 instructions). The stage then goes on at 0x08011b32 with r0 and r1.
TEST(SectionedRoutine, SectionTwelveHandsOnWordFourOrHalfwordFifty) {
    struct r1_case {
        uint32_t r1;
        int64_t steps;
        uint32_t r0_out, r1_out;
    };
    const r1_case cases[] = {
        {39, 6, 0x11223344u, 39}, {40, 9, 0xffff8001u, 0x5566u}, {0xffffffffu, 6, 0x11223344u, 0xffffffffu}};
    for (const r1_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.r1) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08011b18);
            ASSERT_EQ(record, 0x0201e380u);
            replica::set_ewram32(m, record + 4, 0x11223344u);
            replica::set_ewram32(m, record + 16, 0x5566u);
            replica::set_ewram16(m, record + 50, 0x8001);
            replica::prepare_thumb_call(m, 0x08011af6, {0, c.r1, record, 0, 0, 0, 61, 61});
            EXPECT_EQ(replica::run_to(m, 0x08011b32, how, 100), c.steps);
            EXPECT_EQ(m->regs[0], c.r0_out);
            EXPECT_EQ(m->regs[1], c.r1_out);
            EXPECT_EQ(m->regs[2], 65u);
        }
    }
}

// Section 27 after its second call, from 0x08012322 to the tail at
// 0x0801235c, r6 = r7 = 181 and r9 its first record Q (the pool word at
// 0x08012318, 0x0201e580): R := the pool word at 0x0801237c (0x0201e600),
// r0 := 179; 181 is not 219, so word 68 of R takes 181 and r3 := R + 181;
// word 76 takes 179 and r3 := R + 362. When the signed halfword 32 of R is
// 126, r3 := word 0 of R and r0 := 244, otherwise r0 := 231. r8 := r0, byte
// 14 of Q takes the low byte of r3, word 84 of Q takes 80 + 9 = 89; r2 := 51
// - 177, r3 := 35, r1 := word 80 of the record at 0x08012380 (0x0201e680).
// By hand: 26 instructions, byte 14 = (0x0201e600 + 362) & 0xff = 0x6a;
// for 126, 29, byte 14 = 0x78 (word 0 is 0x12345678).
TEST(SectionedRoutine, SectionTwentySevenStoresIntoWordsSixtyEightAndSeventySix) {
    for (uint16_t half : {uint16_t{126}, uint16_t{127}, uint16_t{0x807e}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(half) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t q = replica::rom32(m, 0x08012318);
            const uint32_t r = replica::rom32(m, 0x0801237c);
            const uint32_t s = replica::rom32(m, 0x08012380);
            ASSERT_EQ(q, 0x0201e580u);
            ASSERT_EQ(r, 0x0201e600u);
            ASSERT_EQ(s, 0x0201e680u);
            replica::set_ewram32(m, r + 0, 0x12345678u);
            replica::set_ewram16(m, r + 32, half);
            replica::set_ewram32(m, r + 68, 0xdead);
            replica::set_ewram32(m, r + 76, 0xdead);
            replica::set_ewram32(m, s + 80, 0xabcd);
            replica::prepare_thumb_call(m, 0x08012322, {0, 0, 0, 0, 0, 0, 181, 181, 0, q});
            const bool hit = half == 126;
            EXPECT_EQ(replica::run_to(m, 0x0801235c, how, 100), hit ? 29 : 26);
            EXPECT_EQ(replica::ewram32(m, r + 68), 181u);
            EXPECT_EQ(replica::ewram32(m, r + 76), 179u);
            EXPECT_EQ(ewram8(m, q + 14), hit ? 0x78 : 0x6a);
            EXPECT_EQ(replica::ewram32(m, q + 84), 89u);
            EXPECT_EQ(m->regs[8], hit ? 244u : 231u);
            EXPECT_EQ(m->regs[2], 0xffffff82u);
            EXPECT_EQ(m->regs[3], 35u);
            EXPECT_EQ(m->regs[1], 0xabcdu);
        }
    }
}

// Section 10 from the end of its second stage at 0x08011768 into the third,
// r0 its second record R (the pool word at 0x08011784, 0x0201e480), r1 = r2 =
// 0, the selector in r6 and r7; T is the third stage's record (the pool word
// at 0x080117f8, 0x0201e680). r3 := (r1 & r2) - 6 = -6, r2 := word 20 of R,
// r1 := byte 8 of R; the third stage takes r1 := byte 8 - 3, and as r3 is not
// 14 it goes on with r3 := T - 6 and r2 := T. For selector 240 (not 198):
// r1 := byte 8 - 163, r3 := 240, so the test of r1 against 77 runs: for
// byte 8 = 240 byte 18 of T takes T's low byte (0x80) and r1 := 77 + 233 =
// 310, for 241 both are skipped and r1 stays 78; r12 := r1. For selector 198
// the BEQ skips those three and T - 6 is not 240: r12 := byte 8 - 3 + 233.
// By hand: 7 + 4 + 5 instructions to the BEQ, then 3 + 2 + 2 + strb + ADDS +
// MOV = 26 (240, 240), 3 + 2 + 2 + MOV = 24 (240, 241), 2 + ADDS + MOV = 20
// (198).
TEST(SectionedRoutine, SectionTenTestsByteEightOfItsSecondRecord) {
    struct byte_case {
        uint32_t selector;
        uint8_t byte8;
        int64_t steps;
        uint8_t byte18;
        uint32_t r12;
    };
    const byte_case cases[] = {
        {240, 240, 26, 0x80, 310}, {240, 241, 24, 0x55, 78}, {198, 240, 20, 0x55, 470}};
    for (const byte_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.selector) + "/" + std::to_string(c.byte8) +
                         (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t r = replica::rom32(m, 0x08011784);
            const uint32_t t = replica::rom32(m, 0x080117f8);
            ASSERT_EQ(r, 0x0201e480u);
            ASSERT_EQ(t, 0x0201e680u);
            replica::set_ewram32(m, r + 8, c.byte8);
            replica::set_ewram32(m, r + 20, 0x1234);
            m->ewram[(t + 18) & 0x3ffff] = 0x55;
            replica::prepare_thumb_call(m, 0x08011768, {r, 0, 0, 0, 0, 0, c.selector, c.selector});
            EXPECT_EQ(replica::run_to(m, 0x080117c8, how, 100), c.steps);
            EXPECT_EQ(ewram8(m, t + 18), c.byte18);
            EXPECT_EQ(m->regs[12], c.r12);
            EXPECT_EQ(m->regs[1], c.r12);
        }
    }
}

}  // namespace
