// Tests inside the sections of the sectioned routine at 0x08010a50 that look
// at the fields of the section's record: the end of section 2's second
// stage, which takes its alternate path only for a field of 99, and section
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

// Guest state for a run from `pc` in the middle of a Thumb routine: T set,
// the registers as given (the rest 0), lr at the sentinel.
void enter(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    std::vector<uint32_t> all(13, 0);
    for (size_t i = 0; i < regs.size(); ++i) all[i] = regs[i];
    replica::prepare_call(m, pc, all);
    m->cpsr |= 0x20;
    m->regs[reg_lr] = replica::return_sentinel | 1;
}

uint8_t ewram8(const machine* m, uint32_t a) { return m->ewram[a & 0x3ffff]; }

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
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        {
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08010bec);
            replica::set_ewram32(m, record + 120, 0xffffffff);
            enter(m, 0x08010bc6, {99, 0, record, 0, 0, 0, 33, 33});
            EXPECT_EQ(replica::run_to(m, 0x08010bf0, how, 100), 6);
            EXPECT_EQ(m->regs[0], 99u);
        }
        {
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08010bec);
            replica::set_ewram32(m, record + 120, 0xffffffff);
            enter(m, 0x08010bc6, {100, 0, record, 0, 0, 0, 33, 33});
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
            enter(m, 0x0801213e, {0, 0, 0, 0, 0, 0, 8, 8});
            EXPECT_EQ(replica::run_to(m, 0x08012156, how, 100), c.steps);
            EXPECT_EQ(ewram8(m, record + 15), c.byte15);
            EXPECT_EQ(replica::ewram32(m, record + 104), record + static_cast<uint32_t>(c.added));
        }
    }
}

}  // namespace
