// Set 13 on the replica: the entry rows of its nine functions, the guest jump
// table of the routine at 0x08012600, budget stops between BL halves and at
// the MOV to r15, the interworking calls that end every native frame and the
// re-entries at their return addresses, and whole calls that must take the
// same steps translated and interpreted.
//
// Addresses, step counts and register values come from the routines' descriptions
// (first PCs, holes, pools, branch sites and their targets, the 179-step
// path of 0x08010a50, the 6- and 10-step table dispatch) or are read from the
// image's own bytes (literal words, table words); none is taken from a run.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

void fn_0800f2d0_1(machine* m);
void fn_08010a50_1(machine* m);
void fn_08012600_1(machine* m);

namespace {

using replica::return_sentinel;

constexpr uint32_t flag_n = 1u << 31, flag_z = 1u << 30, flag_v = 1u << 28;

using replica::rom32;

void set_rom_word(machine* m, uint32_t address, uint32_t w) { std::memcpy(m->rom + (address & 0x3fffff), &w, 4); }

// A booted replica with the CPU in Thumb state at `pc`, the replica's stack,
// r4-r12 holding markers, and lr at the sentinel with the Thumb bit set.
cart::machine_ptr thumb_at(uint32_t pc, std::vector<uint32_t> regs = {}) {
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return p;
    regs.resize(13, 0);
    for (uint32_t r = 4; r < 13; ++r)
        if (!regs[r]) regs[r] = 0x40404040u + r;
    replica::prepare_call(p.get(), pc, regs);
    p->cpsr |= cpsr_t;
    p->regs[reg_lr] = return_sentinel | 1;
    return p;
}

// One call of generated_dispatch with `budget` steps, as a slice would make it.
bool enter(machine* m, int32_t budget) {
    m->budget = budget;
    return generated_dispatch(m);
}

struct row_case {
    uint32_t pc;
    bool thumb;
    bool row;
};

// Every translated_pc has a row, keyed PC | 1; pool words, alignment
// halfwords, the halfword at 0x080125fe, the jump table and ARM keys have none.
const row_case row_cases[] = {
    {0x0800f2d0, true, true},   {0x0800f2d0, false, false}, {0x0800f62a, true, false},
    {0x0800f62c, true, false},  {0x08010834, true, false},  {0x0800f688, true, true},
    {0x0801036e, true, true},   {0x08010832, true, true},   {0x0801084c, true, true},
    {0x0801089c, true, false},  {0x080108a8, true, false},  {0x080108ac, true, true},
    {0x08010908, true, false},  {0x08010910, true, true},   {0x0801098a, true, true},
    {0x08010a38, true, true},   {0x08010a3a, true, false},  {0x08010a50, true, true},
    {0x08010b64, true, false},  {0x08010bde, true, false},  {0x0801237a, true, true},
    {0x0801237c, true, false},  {0x0801238c, true, true},   {0x080123f0, true, true},
    {0x080123f0, false, false}, {0x08012516, true, false},  {0x0801251c, true, true},
    {0x080125fc, true, true},   {0x080125fe, true, false},  {0x08012600, true, true},
    {0x08012614, true, true},   {0x08012616, true, false},  {0x08012618, true, false},
    {0x080127bc, true, false},  {0x080127c0, true, true},   {0x080127c4, true, true},
    {0x080127c8, true, true},   {0x080127cc, true, true},   {0x08012818, true, true},
    {0x08012864, true, true},   {0x080128bc, true, true},   {0x08012a44, true, true},
    {0x08012a46, true, false},  {0x08012a50, true, true},   {0x08012ab8, true, true},
    {0x08012c00, true, true},   {0x08012c02, true, false},  {0x08012c74, true, false},
    {0x08012c78, true, true},   {0x08012cb4, true, true},   {0x08012cb6, true, false},
};

TEST(Set13Rows, TranslatedPcsHaveRowsAndNothingElse) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    for (const row_case& c : row_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc << (c.thumb ? " Thumb" : " ARM"));
        m->regs[reg_pc] = c.pc;
        m->cpsr = c.thumb ? 0x3f : 0x1f;
        const uint64_t steps = m->compiled_steps;
        // With no budget a function found by its row returns at once.
        EXPECT_EQ(enter(m, 0), c.row);
        EXPECT_EQ(m->compiled_steps, steps);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// A function called directly with a PC that is none of its cases returns
// without ticking: nothing is counted and nothing changes.
TEST(Set13Rows, DirectCallOnAHoleReturnsWithoutTicking) {
    const struct {
        void (*fn)(machine*);
        uint32_t pc;
    } cases[] = {
        {fn_0800f2d0_1, 0x0800f62a}, {fn_0800f2d0_1, 0x0800f62c}, {fn_0800f2d0_1, 0x08010834},
        {fn_08010a50_1, 0x08010b64}, {fn_08010a50_1, 0x08010bde}, {fn_08010a50_1, 0x0801237c},
        {fn_08010a50_1, 0x08010a4e}, {fn_08012600_1, 0x08012618}, {fn_08012600_1, 0x08012601},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc);
        cart::machine_ptr p = thumb_at(c.pc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->budget = 50;
        const uint64_t instructions = m->instructions;
        c.fn(m);
        EXPECT_EQ(m->instructions, instructions);
        EXPECT_EQ(m->compiled_steps, 0u);
        EXPECT_EQ(m->budget, 50);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// Untranslated halfwords run in the interpreter, and their keys count as
// unknown targets once.
TEST(Set13Rows, HolesRunInTheInterpreterAndAreLoggedOnce) {
    for (uint32_t pc : {0x08012c02u, 0x08012c74u, 0x08012516u, 0x080125feu, 0x08010a3au}) {
        SCOPED_TRACE(testing::Message() << std::hex << pc);
        cart::machine_ptr p = thumb_at(pc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->budget = 1;
        dispatch(m);
        EXPECT_EQ(m->fallback_steps, 1u);
        EXPECT_EQ(m->compiled_steps, 0u);
        EXPECT_LE(m->unknown_targets, 1u);
        const uint32_t logged = m->unknown_targets;
        m->regs[reg_pc] = pc;
        m->budget = 1;
        dispatch(m);
        EXPECT_EQ(m->fallback_steps, 2u);
        EXPECT_EQ(m->unknown_targets, logged);
    }
}

// ---------------------------------------------------------------- the jump table

constexpr uint32_t table = 0x0801261c;

TEST(Set13JumpTable, KindsOutsideTheBoundSkipTheTable) {
    for (uint32_t kind : {24u, 130u, 0u, 0xffffffffu}) {
        SCOPED_TRACE(kind);
        cart::machine_ptr p = thumb_at(0x08012600, {kind});
        ASSERT_TRUE(p);
        machine* m = p.get();
        // PUSH, MOVS, SUBS, CMP, BLS (not taken) and the B: six steps.
        ASSERT_TRUE(enter(m, 6));
        EXPECT_EQ(m->compiled_steps, 6u);
        EXPECT_EQ(m->regs[reg_pc], 0x08012906u);
        EXPECT_EQ(m->regs[6], 0u);
        // Class 0 leads on, through three compares and two branches not
        // taken and the BEQ, to the block at 0x0801292a.
        ASSERT_TRUE(enter(m, 6));
        EXPECT_EQ(m->regs[reg_pc], 0x0801292au);
        EXPECT_EQ(m->fallback_steps, 0u);
    }
}

TEST(Set13JumpTable, KindsInsideTheBoundJumpThroughTheirWord) {
    cart::machine_ptr boot = replica::boot_replica();
    ASSERT_TRUE(boot);
    for (uint32_t kind = 25; kind <= 129; ++kind) {
        SCOPED_TRACE(kind);
        const uint32_t word = rom32(boot.get(), table + 4 * (kind - 25));
        cart::machine_ptr p = thumb_at(0x08012600, {kind});
        ASSERT_TRUE(p);
        machine* m = p.get();
        // Ten steps up to and including the MOV to r15 (the B is skipped).
        ASSERT_TRUE(enter(m, 10));
        EXPECT_EQ(m->compiled_steps, 10u);
        EXPECT_EQ(m->regs[reg_pc], word & ~1u);
        EXPECT_NE(m->cpsr & cpsr_t, 0u);
        // The target is a case of the same function: the next slice resumes
        // there through its own row, and its MOVS gives r6 the class.
        ASSERT_TRUE(enter(m, 1));
        EXPECT_GE(m->regs[6], 1u);
        EXPECT_LE(m->regs[6], 7u);
    }
}

TEST(Set13JumpTable, BothThumbBitsOfAWordReachTheSameCase) {
    cart::machine_ptr boot = replica::boot_replica();
    ASSERT_TRUE(boot);
    int odd = 0, even = 0;
    for (uint32_t i = 0; i < 105; ++i) {
        const uint32_t word = rom32(boot.get(), table + 4 * i);
        if ((word & ~1u) != 0x080127c0) continue;
        (word & 1 ? odd : even) += 1;
        cart::machine_ptr p = thumb_at(0x08012600, {25 + i});
        machine* m = p.get();
        ASSERT_TRUE(enter(m, 10));
        EXPECT_EQ(m->regs[reg_pc], 0x080127c0u);
        EXPECT_NE(m->cpsr & cpsr_t, 0u);
    }
    EXPECT_GT(odd, 0);
    EXPECT_GT(even, 0);
}

// The table's target runs in the same native call as the MOV: one call of
// generated_dispatch takes the ten steps, MOVS r6, #1 and the B to 0x08012906.
TEST(Set13JumpTable, TargetRunsInTheSameNativeCall) {
    cart::machine_ptr p = thumb_at(0x08012600, {25});
    ASSERT_TRUE(p);
    machine* m = p.get();
    set_rom_word(m, table, 0x080127c0);
    ASSERT_TRUE(enter(m, 12));
    EXPECT_EQ(m->compiled_steps, 12u);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->regs[6], 1u);
    EXPECT_EQ(m->regs[reg_pc], 0x08012906u);
}

TEST(Set13JumpTable, AWordInsideTheHoleGoesToTheInterpreter) {
    cart::machine_ptr p = thumb_at(0x08012600, {25});
    ASSERT_TRUE(p);
    machine* m = p.get();
    set_rom_word(m, table, 0x08012701);
    ASSERT_TRUE(enter(m, 50));
    // The function returned right after the MOV: the PC has no case of it.
    EXPECT_EQ(m->compiled_steps, 10u);
    EXPECT_EQ(m->regs[reg_pc], 0x08012700u);
    m->budget = 1;
    dispatch(m);
    EXPECT_EQ(m->fallback_steps, 1u);
    EXPECT_EQ(m->regs[reg_pc], 0x08012702u);
}

TEST(Set13JumpTable, SliceEndsBeforeAndAfterTheMov) {
    cart::machine_ptr boot = replica::boot_replica();
    ASSERT_TRUE(boot);
    const uint32_t word = rom32(boot.get(), table + 4 * 9);
    cart::machine_ptr p = thumb_at(0x08012600, {25 + 9});
    machine* m = p.get();
    // Budget spent after the LDR: the entry word waits in r0 for the MOV.
    ASSERT_TRUE(enter(m, 9));
    EXPECT_EQ(m->regs[reg_pc], 0x08012614u);
    EXPECT_EQ(m->regs[0], word);
    ASSERT_TRUE(enter(m, 1));
    EXPECT_EQ(m->regs[reg_pc], word & ~1u);
    // Budget spent at the MOV: the next slice resumes at the target.
    ASSERT_TRUE(enter(m, 1));
    EXPECT_EQ(m->compiled_steps, 11u);
    EXPECT_EQ(m->regs[reg_pc], (word & ~1u) + 2);
}

// ---------------------------------------------------------------- the call guards

// The 25 BL pairs of the routine at 0x08012600 that do not call the object
// step 0x080143b0 (the sites of its draw, move, collide and sound calls).
// Each is preceded by ADDS r0, r4, #0 and, before that, the BEQ that skips
// the call when the tested byte or word is zero. For 21 of them the BEQ skips
// exactly the ADDS and the pair (target = its own address + 8 = site + 4);
// the draw and move calls of the class-6 and class-7 bodies load the next
// speed word right after the pair, and their BEQ skips that load too
// (target = site + 6).
struct guard_case {
    uint32_t site;
    bool skips_speed_load;
};

const guard_case guard_cases[] = {
    {0x080127e6, false}, {0x080127f6, false}, {0x08012804, false}, {0x08012832, false},
    {0x08012842, false}, {0x08012850, false}, {0x0801287e, false}, {0x0801288e, false},
    {0x0801289c, false}, {0x080128aa, false}, {0x080128d6, false}, {0x080128e6, false},
    {0x080128f4, false}, {0x08012902, false}, {0x0801293e, false}, {0x0801294c, false},
    {0x0801295a, false}, {0x08012998, true},  {0x080129ac, true},  {0x080129c0, false},
    {0x080129d4, false}, {0x08012a00, true},  {0x08012a14, true},  {0x08012a28, false},
    {0x08012a3c, false},
};

TEST(Set13Guards, EachBeqSkipsItsCallOrFallsIntoTheAdds) {
    int exact = 0;
    for (const guard_case& c : guard_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.site);
        const uint32_t beq = c.site - 4;
        // Z set: one step, the BEQ, lands past the pair (and the speed load).
        cart::machine_ptr p = thumb_at(beq);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->cpsr = (m->cpsr & 0x0fffffff) | flag_z;
        ASSERT_TRUE(enter(m, 1));
        EXPECT_EQ(m->compiled_steps, 1u);
        EXPECT_EQ(m->regs[reg_pc], c.site + (c.skips_speed_load ? 6u : 4u));
        if (m->regs[reg_pc] == beq + 8) ++exact;
        // Z clear: the ADDS copies r4 into r0 and the pair's first half is next.
        cart::machine_ptr q = thumb_at(beq, {0, 0, 0, 0, 0x1234});
        ASSERT_TRUE(q);
        machine* n = q.get();
        n->cpsr &= 0x0fffffff;
        ASSERT_TRUE(enter(n, 2));
        EXPECT_EQ(n->compiled_steps, 2u);
        EXPECT_EQ(n->regs[0], 0x1234u);
        EXPECT_EQ(n->regs[reg_pc], c.site);
    }
    EXPECT_EQ(exact, 21);
}

// The class-6 body's collide guard with the collide flag (byte 2 of the flags
// at r6) zero: LDRB, CMP, the BEQ to 0x080129c4, the speed load into r2, the
// sound's coordinate 2 x 21 - 1 = 41 from the word 21 at +8 of the record,
// then the sound flag (byte 10) zero: LDRB, CMP, BEQ and the B to 0x08012a40.
// Eleven steps, no call.
TEST(Set13Guards, ClassSixCollideOffGoesStraightToTheSound) {
    constexpr uint32_t record = 0x0201c8c0, flags = 0x0201c9c0;
    cart::machine_ptr p = thumb_at(0x080129b8, {0, 0, 0, 0, 0x777, record, flags});
    ASSERT_TRUE(p);
    machine* m = p.get();
    m->ewram[(flags + 2) & 0x3ffff] = 0;
    replica::set_ewram32(m, flags + 4, 0x55);
    replica::set_ewram32(m, record + 8, 21);
    m->ewram[(record + 10) & 0x3ffff] = 0;
    ASSERT_TRUE(enter(m, 11));
    EXPECT_EQ(m->compiled_steps, 11u);
    EXPECT_EQ(m->regs[reg_pc], 0x08012a40u);
    EXPECT_EQ(m->regs[2], 0x55u);
    EXPECT_EQ(m->regs[3], 21u);
    EXPECT_EQ(m->regs[4], 41u);
    EXPECT_EQ(m->regs[reg_lr], return_sentinel | 1);
}

// ---------------------------------------------------------------- interworking

struct interwork_case {
    uint32_t first_half;  // the BL pair to the stub
    uint32_t stub_next;   // the PC that the stub's BX leaves
};

const interwork_case interwork_cases[] = {
    {0x0801036a, 0x08018e80}, {0x08010986, 0x08018e80}, {0x080109a8, 0x08018e80}, {0x080109ca, 0x08018e80},
    {0x080109f0, 0x08018e80}, {0x08010a0e, 0x08018e80}, {0x08011ece, 0x08018e80}, {0x08011f9e, 0x08018e80},
    {0x0801203c, 0x08018e80}, {0x08012ab4, 0x08018e88},
};

// Both BL halves and the stub's BX run in one native call; the stub clears
// T, every Thumb frame returns, and the instruction after the pair waits for
// the dispatcher's re-entry through its own row.
TEST(Set13Interworking, TheStubEndsEveryNativeFrame) {
    for (const interwork_case& c : interwork_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first_half);
        cart::machine_ptr p = thumb_at(c.first_half);
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_TRUE(enter(m, 50));
        EXPECT_EQ(m->compiled_steps, 3u);
        EXPECT_EQ(m->cpsr & cpsr_t, 0u);
        EXPECT_EQ(m->regs[reg_pc], c.stub_next);
        EXPECT_EQ(m->regs[reg_lr], (c.first_half + 4) | 1);
        // The return address is a row of the caller.
        m->regs[reg_pc] = c.first_half + 4;
        m->cpsr |= cpsr_t;
        ASSERT_TRUE(enter(m, 1));
        EXPECT_EQ(m->compiled_steps, 4u);
        EXPECT_EQ(m->regs[reg_pc], c.first_half + 6);
    }
}

// After the loader's call at 0x08012ab4 the caller resumes with the literal
// load of the word at 0x08012c04.
TEST(Set13Interworking, SceneRunnerResumesWithItsLiteralLoad) {
    cart::machine_ptr p = thumb_at(0x08012ab8);
    ASSERT_TRUE(p);
    machine* m = p.get();
    ASSERT_TRUE(enter(m, 1));
    EXPECT_EQ(m->regs[0], rom32(m, 0x08012c04));
    EXPECT_EQ(m->regs[reg_pc], 0x08012abau);
}

// The second half spends the last unit: the direct call of the stub returns
// at its loop head, the caller returns on the spent budget, and the stub's
// own row runs its BX in the next slice.
TEST(Set13Interworking, BudgetSpentByTheSecondHalf) {
    cart::machine_ptr p = thumb_at(0x08010986);
    ASSERT_TRUE(p);
    machine* m = p.get();
    ASSERT_TRUE(enter(m, 2));
    EXPECT_EQ(m->compiled_steps, 2u);
    EXPECT_EQ(m->regs[reg_pc], 0x08018e7cu);
    EXPECT_NE(m->cpsr & cpsr_t, 0u);
    EXPECT_EQ(m->regs[reg_lr], 0x0801098bu);
    ASSERT_TRUE(enter(m, 1));
    EXPECT_EQ(m->regs[reg_pc], 0x08018e80u);
    EXPECT_EQ(m->cpsr & cpsr_t, 0u);
}

// The digits routine divides through the stub five times; the whole call,
// resumed at each return address by the dispatcher, gives the quotients.
TEST(Set13Interworking, DigitsThroughFiveDivisions) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = thumb_at(0x08010910, {123456, 234, 0});
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_GT(replica::run_to(m, return_sentinel, how, 200000), 0);
        const uint8_t want[] = {1, 2, 3, 4, 5, 6, 6};
        for (uint32_t i = 0; i < sizeof want; ++i) EXPECT_EQ(m->ewram[0x1c700 + i], want[i]) << i;
        EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
        for (uint32_t r = 4; r < 12; ++r) EXPECT_EQ(m->regs[r], 0x40404040u + r) << r;
    }
}

// ---------------------------------------------------------------- BL halves and branches

TEST(Set13BlHalves, BudgetStopBetweenTheHalves) {
    cart::machine_ptr p = thumb_at(0x0800f300);
    ASSERT_TRUE(p);
    machine* m = p.get();
    ASSERT_TRUE(enter(m, 1));
    EXPECT_EQ(m->regs[reg_pc], 0x0800f302u);
    EXPECT_EQ(m->regs[reg_lr], 0x08010304u);
    // The second half takes its target from the live lr and calls the
    // event recorder, whose PUSH spends the last unit.
    ASSERT_TRUE(enter(m, 2));
    EXPECT_EQ(m->compiled_steps, 3u);
    EXPECT_EQ(m->regs[reg_lr], 0x0800f305u);
    EXPECT_EQ(m->regs[reg_pc], 0x0801084eu);
    EXPECT_EQ(rd32(m, m->regs[reg_sp] + 16), 0x0800f305u);
}

TEST(Set13BlHalves, PairToARoutineOfAnotherSet) {
    cart::machine_ptr p = thumb_at(0x08010ab8);
    ASSERT_TRUE(p);
    machine* m = p.get();
    ASSERT_TRUE(enter(m, 2));
    EXPECT_EQ(m->regs[reg_lr], 0x08010abdu);
    EXPECT_EQ(m->regs[reg_pc], 0x0800edf4u);
    EXPECT_NE(m->cpsr & cpsr_t, 0u);
}

struct branch_case {
    uint32_t pc;
    uint32_t cpsr_flags;
    uint32_t next;
};

const branch_case branch_cases[] = {
    // The BEQ at 0x0800f688 carries the flags of the CMP before the pool.
    {0x0800f688, flag_z, 0x0800f698},
    {0x0800f688, 0, 0x0800f68a},
    {0x0800f2f4, flag_z, 0x0800f2f6},
    {0x0800f2f4, 0, 0x0800f396},
    {0x08010af4, flag_z, 0x08010af8},
    {0x08010af4, 0, 0x08010af6},
    {0x080122be, 0, 0x080122c4},
    {0x080122be, flag_n | flag_v, 0x080122c4},
    {0x080122be, flag_n, 0x080122c0},
    {0x080122be, flag_v, 0x080122c0},
    {0x08012bfc, flag_z, 0x08012b1a},
    {0x08012bfc, 0, 0x08012bfe},
    {0x08012c00, 0, 0x08012b1a},
    {0x080123a0, flag_z, 0x08012398},
};

TEST(Set13Branches, EitherSideOfConditionalBranches) {
    for (const branch_case& c : branch_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc << " flags " << c.cpsr_flags);
        cart::machine_ptr p = thumb_at(c.pc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->cpsr = (m->cpsr & 0x0fffffff) | c.cpsr_flags;
        ASSERT_TRUE(enter(m, 1));
        EXPECT_EQ(m->compiled_steps, 1u);
        EXPECT_EQ(m->regs[reg_pc], c.next);
    }
}

// ---------------------------------------------------------------- whole calls

// A selector that no section takes runs 179 instructions: the prologue, the
// 27 selectors and the tail, with no call; the result is the selector.
TEST(Set13WholeCalls, SectionedRoutineWithNoMatchingSelector) {
    for (uint32_t selector : {0u, 0x100u, 0x12345678u}) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << selector << (how == cart::mode::dispatch ? " dispatch" : " interpreter"));
            cart::machine_ptr p = thumb_at(0x08010a50, {selector});
            ASSERT_TRUE(p);
            machine* m = p.get();
            EXPECT_EQ(replica::run_to(m, return_sentinel, how, 1000), 179);
            EXPECT_EQ(m->regs[0], selector);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
            for (uint32_t r = 4; r < 10; ++r) EXPECT_EQ(m->regs[r], 0x40404040u + r) << r;
            if (how == cart::mode::dispatch) {
                EXPECT_EQ(m->compiled_steps, 179u);
            }
        }
    }
}

// Section 19 of fn_08010a50_1 reads the byte at +23 of its record (the
// literal word 0x08011f10) and shifts it left by 3; the BEQ at 0x08011e3a
// skips the three operations at 0x08011e3c when that is 40, that is when the
// byte is 5. Entered at the LDRB at 0x08011e30, six steps (LDRB, MOV, LSLS,
// MOV, CMP, BEQ) leave pc at 0x08011e42 for byte 5 (r3 = 40) and at
// 0x08011e3c for byte 4 (r3 = 32, not equal).
TEST(Set13Sections, ByteTimesEightDecidesTheSkip) {
    struct byte_case {
        uint8_t byte;
        uint32_t shifted, pc;
    };
    for (const byte_case& c : {byte_case{5, 40, 0x08011e42}, byte_case{4, 32, 0x08011e3c}}) {
        SCOPED_TRACE(c.byte);
        cart::machine_ptr p = thumb_at(0x08011e30);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x08011f10);
        m->ewram[(record + 23) & 0x3ffff] = c.byte;
        m->regs[0] = record;
        ASSERT_TRUE(enter(m, 6));
        EXPECT_EQ(m->regs[3], c.shifted);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The section of fn_0800f2d0_1 for argument 37 works out r2 = (r7 << 7) + 5
// - 238 and tests r2 << 1 = (r7 << 8) - 466 against 46 in its link: equal
// exactly when r7 << 8 is 512, so r7 = 2 goes on to the literal load at
// 0x0800ff86 before the call, and r7 = 3 (r1 = 768 - 466 = 302) skips to
// 0x0800ff8c. Entered at the section's CMP at 0x0800ff74: nine steps.
TEST(Set13Sections, LinkOfSection37TestsTheShiftedR7) {
    struct link_case {
        uint32_t r7, r1, pc;
    };
    for (const link_case& c : {link_case{2, 46, 0x0800ff86}, link_case{3, 302, 0x0800ff8c}}) {
        SCOPED_TRACE(c.r7);
        cart::machine_ptr p = thumb_at(0x0800ff74);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->regs[6] = 37;
        m->regs[7] = c.r7;
        ASSERT_TRUE(enter(m, 9));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[8], (c.r7 << 7) - 233u);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The first section's call of the event recorder passes the id word (the
// literal word at 0x0800f638) plus the signed halfword 16 of the record at the
// literal word 0x0800f634. Entered at the literal load of the record at
// 0x0800f2f6: five steps (LDR, MOVS, LDRSH, LDR, ADDS) reach the BL pair.
TEST(Set13Sections, FirstSectionEventIdIsOffsetByHalfword16) {
    struct id_case {
        uint16_t half;
        int32_t offset;
    };
    for (const id_case& c : {id_case{0x0010, 16}, id_case{0xfff0, -16}, id_case{0, 0}, id_case{0x7fff, 32767}}) {
        SCOPED_TRACE(c.half);
        cart::machine_ptr p = thumb_at(0x0800f2f6);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t id = rom32(m, 0x0800f638);
        replica::set_ewram16(m, rom32(m, 0x0800f634) + 16, c.half);
        ASSERT_TRUE(enter(m, 5));
        EXPECT_EQ(m->regs[1], static_cast<uint32_t>(c.offset));
        EXPECT_EQ(m->regs[0], id + static_cast<uint32_t>(c.offset));
        EXPECT_EQ(m->regs[reg_pc], 0x0800f300u);
    }
}

// The link after the digits at 0x0800ff56: word 68 of the first record + 2 x
// halfword 18 of the second (unsigned) + 94 + 26 - 141, that is word 68 + 2 x
// halfword - 21, and the BHI skips the event for anything above 19 unsigned.
// Entered at the LDR of word 68 at 0x0800ff5a: ten steps (LDR, LDRH, LSLS,
// ADDS, MOVS, ADDS, ADDS, SUBS, CMP, BHI) end at the literal load at
// 0x0800ff6e or at the next section's test at 0x0800ff74.
TEST(Set13Sections, LinkAfterDigitsAddsTwiceHalfword18) {
    struct link_case {
        uint32_t word68;
        uint16_t half18;
        uint32_t r1, pc;
    };
    for (const link_case& c :
         {link_case{1, 10, 0, 0x0800ff6e}, link_case{20, 10, 19, 0x0800ff6e}, link_case{21, 10, 20, 0x0800ff74},
          link_case{0, 20, 19, 0x0800ff6e}, link_case{0, 21, 21, 0x0800ff74},
          link_case{0, 0, static_cast<uint32_t>(-21), 0x0800ff74}, link_case{5, 0x8000, 65520, 0x0800ff74}}) {
        SCOPED_TRACE(testing::Message() << c.word68 << " " << c.half18);
        cart::machine_ptr p = thumb_at(0x0800ff5a);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t first = rom32(m, 0x0800f62c), second = rom32(m, 0x0800f630);
        replica::set_ewram32(m, first + 68, c.word68);
        replica::set_ewram16(m, second + 18, c.half18);
        m->regs[4] = first;
        m->regs[5] = second;
        ASSERT_TRUE(enter(m, 10));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The section for 37 keeps 4 x (r0 - 121) in r8 over the digits call, the
// level the range section reads. Entered at the SUBS at 0x0800ffd2: three steps.
TEST(Set13Sections, Section37KeepsFourTimesTheOffsetValue) {
    struct level_case {
        uint32_t r0, level;
    };
    for (const level_case& c : {level_case{130, 36}, level_case{121, 0}, level_case{100, static_cast<uint32_t>(-84)}}) {
        SCOPED_TRACE(c.r0);
        cart::machine_ptr p = thumb_at(0x0800ffd2, {c.r0});
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_TRUE(enter(m, 3));
        EXPECT_EQ(m->regs[0], c.r0 - 121);
        EXPECT_EQ(m->regs[2], c.level);
        EXPECT_EQ(m->regs[8], c.level);
        EXPECT_EQ(m->regs[reg_pc], 0x0800ffd8u);
    }
}

// At 0x08010348 the level in r2 is tested against 168, which the section for
// 37 leaves for a halfword 26 of 163 (4 x (163 - 121)): equal goes on to the
// LDRH of halfword 36 at 0x0801034e, 167 or 172 take the BNE to 0x08010356.
// Three steps (LDR, CMP, BNE).
TEST(Set13Sections, RangeTestOfTheLevelMatches168) {
    struct level_case {
        uint32_t level, pc;
    };
    for (const level_case& c : {level_case{168, 0x0801034e}, level_case{167, 0x08010356}, level_case{172, 0x08010356}}) {
        SCOPED_TRACE(c.level);
        cart::machine_ptr p = thumb_at(0x08010348, {0, 0, c.level});
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_TRUE(enter(m, 3));
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The last link of the section for 37: word 64 of the second record masked
// with 71 (bits 0-2 and 6), plus 40 + 55, against 163: a masked value of 68
// (bits 2 and 6) goes on to the literal load at 0x08010002, any other takes
// the BNE to the index section's test at 0x08010008. Entered at the LDR of
// word 64 at 0x0800fff2: eight steps (LDR, MOVS, ANDS, MOVS, ADDS, ADDS, CMP,
// BNE).
TEST(Set13Sections, LinkOfMaskedWord64PlusConstant) {
    struct link_case {
        uint32_t word64, r1, pc;
    };
    for (const link_case& c : {link_case{68, 163, 0x08010002}, link_case{0xc4, 163, 0x08010002},
                               link_case{0x47, 166, 0x08010008}, link_case{0, 95, 0x08010008}}) {
        SCOPED_TRACE(c.word64);
        cart::machine_ptr p = thumb_at(0x0800fff2);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t second = rom32(m, 0x0800f630);
        replica::set_ewram32(m, second + 64, c.word64);
        m->regs[5] = second;
        ASSERT_TRUE(enter(m, 8));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[2], 95u);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The first closing stretch from 0x08010788, with r2 the record at the literal
// word 0x080107c4: r3 = 256 + 12 = 268, or 256 (the word at 0x080107d0) when
// the record's byte 6 is 82, masked with 0x1ff; r1 = 128 (coming in, or the
// word 127 at 0x080107cc for byte 6 = 82, which never matches) replaces it with
// 103; r3 - 232 above 30 falls through the BLE at 0x080107ae to the longer way,
// anything else takes it to the epilogue at 0x08010826.
//   byte 0, r1 = 5: 268 - 232 = 36, sixteen steps to 0x080107b0;
//   byte 0, r1 = 128: 103 - 232 = -129, eighteen steps to the epilogue;
//   byte 82, r1 = 5: 256 - 232 = 24, eighteen steps to the epilogue.
TEST(Set13Sections, FirstClosingStretchPicksItsWayFromByte6AndR1) {
    struct close_case {
        uint8_t byte6;
        uint32_t r1_in;
        int32_t steps;
        uint32_t r3, pc;
    };
    for (const close_case& c : {close_case{0, 5, 16, 36, 0x080107b0}, close_case{0, 128, 18, static_cast<uint32_t>(-129), 0x08010826},
                                close_case{82, 5, 18, 24, 0x08010826}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.byte6) << " " << c.r1_in);
        cart::machine_ptr p = thumb_at(0x08010788);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x080107c4);
        m->ewram[(record + 6) & 0x3ffff] = c.byte6;
        m->regs[1] = c.r1_in;
        m->regs[2] = record;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(m->regs[3], c.r3);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The link at 0x0800fd30 in the section for arguments 27-30: word 124 of the
// second record + 16 x 28 - 69 + 254 - 100, that is word 124 + 533, against
// 19, whatever the argument: word 124 = -514 goes on to the literal load at
// 0x0800fd42, word 124 = 0 (533) takes the BNE to 0x0800fd48. Nine steps
// (LDR, MOVS, LSLS, SUBS, ADDS, ADDS, SUBS, CMP, BNE).
TEST(Set13Sections, LinkOfWord124AddsAConstant) {
    struct link_case {
        uint32_t argument;
        int32_t word124;
        uint32_t pc;
    };
    for (const link_case& c : {link_case{27, -514, 0x0800fd42}, link_case{30, -514, 0x0800fd42},
                               link_case{28, 0, 0x0800fd48}, link_case{28, -513, 0x0800fd48}}) {
        SCOPED_TRACE(testing::Message() << c.argument << " " << c.word124);
        cart::machine_ptr p = thumb_at(0x0800fd30);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t second = rom32(m, 0x0800f630);
        replica::set_ewram32(m, second + 124, static_cast<uint32_t>(c.word124));
        m->regs[5] = second;
        m->regs[6] = c.argument;
        ASSERT_TRUE(enter(m, 9));
        EXPECT_EQ(m->regs[1], static_cast<uint32_t>(c.word124 + 533));
        EXPECT_EQ(m->regs[2], 633u);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The section for 13, after its call of 0x080154ac, folds word 80 of the
// record at the literal word 0x0800fa24 into a sum with word 52 and the signed
// halfword 28: (word 80 << 7) + (word 52 << 7) + halfword 28 + 142 + (252 -
// 205) - 19, that is + 170, and stores it back as word 80 when the call mask
// is 0. Entered at the literal load at 0x0800f80c: sixteen steps to the CMP
// with 200, then CMP, BGT; a mask above 200 leaves for 0x0800f926 (18 steps),
// any other mask but 0 for 0x0800f8aa (20 steps); a mask of 0 runs the SUBS
// and the STR and stops at the digits' MOVS at 0x0800f838 (22 steps).
TEST(Set13Sections, SectionFor13StoresTheWord80Sum) {
    struct sum_case {
        uint32_t mask, word80, word52;
        uint16_t half28;
        int32_t steps;
        uint32_t stored, pc;
    };
    for (const sum_case& c : {sum_case{0, 0, 0, 0, 22, 170, 0x0800f838}, sum_case{0, 1, 2, 5, 22, 559, 0x0800f838},
                              sum_case{0, 0, 0, 0xff56, 22, 0, 0x0800f838},
                              sum_case{0, 0x02000000, 3, 0xffff, 22, 553, 0x0800f838},
                              sum_case{0, 0xffffffff, 0, 0, 22, 42, 0x0800f838},
                              sum_case{5, 1, 2, 5, 20, 1, 0x0800f8aa}, sum_case{200, 1, 2, 5, 20, 1, 0x0800f8aa},
                              sum_case{201, 1, 2, 5, 18, 1, 0x0800f926}}) {
        SCOPED_TRACE(testing::Message() << c.mask << " " << c.word80 << " " << c.word52 << " " << c.half28);
        cart::machine_ptr p = thumb_at(0x0800f80c);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x0800fa24);
        replica::set_ewram32(m, record + 80, c.word80);
        replica::set_ewram32(m, record + 52, c.word52);
        replica::set_ewram16(m, record + 28, c.half28);
        m->regs[7] = c.mask;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(replica::ewram32(m, record + 80), c.stored);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// With a budget of 179 the whole call takes one native call: the function
// returns only because the PC left it.
TEST(Set13WholeCalls, NoMatchPathInOneNativeCall) {
    cart::machine_ptr p = thumb_at(0x08010a50, {0});
    ASSERT_TRUE(p);
    machine* m = p.get();
    ASSERT_TRUE(enter(m, 179));
    EXPECT_EQ(m->compiled_steps, 179u);
    EXPECT_EQ(m->regs[reg_pc], return_sentinel);
    EXPECT_NE(m->cpsr & cpsr_t, 0u);
}

// The exit pops the return address into r0: with bit 0 clear, BX leaves
// Thumb state and the function returns through its instruction-set test.
TEST(Set13WholeCalls, EvenReturnAddressLeavesThumbState) {
    cart::machine_ptr p = thumb_at(0x08010a50, {0});
    ASSERT_TRUE(p);
    machine* m = p.get();
    m->regs[reg_lr] = return_sentinel;
    ASSERT_TRUE(enter(m, 179));
    EXPECT_EQ(m->compiled_steps, 179u);
    EXPECT_EQ(m->cpsr & cpsr_t, 0u);
    EXPECT_EQ(m->regs[reg_pc], return_sentinel);
}

// Routines without calls, and with loops that a slice may cut anywhere: the
// translated run and the interpreted run take the same steps and leave the
// same registers and scratch memory.
TEST(Set13WholeCalls, TranslatedAndInterpretedRunsAgree) {
    struct call {
        uint32_t pc;
        std::vector<uint32_t> regs;
    };
    const call calls[] = {
        {0x0801238c, {}},
        {0x0801251c, {0x12, 0x34, 3}},
        {0x0801251c, {0xffffffff, 0, 0xffffffff}},
        {0x080123f0, {0x3e, 0x99, 2}},
        {0x080123f0, {0, 0xffffffff, 3}},
        {0x08010a50, {0}},
    };
    for (const call& c : calls) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc);
        cart::machine_ptr a = thumb_at(c.pc, c.regs), b = thumb_at(c.pc, c.regs);
        ASSERT_TRUE(a && b);
        // Some input the expanders can chew on.
        for (uint32_t i = 0; i < 0x400; ++i) a->ewram[0x1c000 + i] = b->ewram[0x1c000 + i] = uint8_t(i * 37 + 11);
        const int64_t na = replica::run_to(a.get(), return_sentinel, cart::mode::dispatch, 100000);
        const int64_t nb = replica::run_to(b.get(), return_sentinel, cart::mode::interpreter, 100000);
        ASSERT_GT(na, 0);
        EXPECT_EQ(na, nb);
        EXPECT_EQ(std::memcmp(a->regs, b->regs, sizeof a->regs), 0);
        EXPECT_EQ(a->cpsr, b->cpsr);
        EXPECT_EQ(std::memcmp(a->ewram + 0x1c000, b->ewram + 0x1c000, 0x4000), 0);
        EXPECT_EQ(a->compiled_steps, static_cast<uint64_t>(na));
        EXPECT_EQ(b->fallback_steps, static_cast<uint64_t>(nb));
    }
}

// The link after the halfword-16 sum in the section of fn_0800f2d0_1 for
// arguments 27-30: r1 = halfword 16 of the second record (the literal word at
// 0x0800f630) + (r6 << 3) + 182 - 173 + 8 = halfword + 8 x argument + 17,
// tested against 241. Argument 28 with halfword 0 (224 + 17) and argument 27
// with halfword 8 (8 + 216 + 17) make 241 and go on to the literal load at
// 0x0800fd58 before the call; argument 27 with halfword 0 (233) and argument
// 30 with halfword 0 (240 + 17 = 257) take the BNE to 0x0800fd5e. Entered at
// the LDRH at 0x0800fd48: eight steps (LDRH, LSLS, ADDS, SUBS, ADDS, ADDS,
// CMP, BNE).
TEST(Set13Sections, LinkAfterTheHalfword16SumTestsArgumentAndHalfword) {
    struct link_case {
        uint32_t argument;
        uint16_t half;
        uint32_t r1, pc;
    };
    for (const link_case& c : {link_case{28, 0, 241, 0x0800fd58}, link_case{27, 8, 241, 0x0800fd58},
                               link_case{27, 0, 233, 0x0800fd5e}, link_case{30, 0, 257, 0x0800fd5e}}) {
        SCOPED_TRACE(testing::Message() << c.argument << " / " << c.half);
        cart::machine_ptr p = thumb_at(0x0800fd48);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x0800f630);
        replica::set_ewram16(m, record + 16, c.half);
        m->regs[5] = record;
        m->regs[6] = c.argument;
        ASSERT_TRUE(enter(m, 8));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[3], (c.argument << 3) + 17u);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The skip at 0x080106e2: byte 5 of the record at the literal word
// 0x0801074c, masked with 74 (bits 1, 3 and 6), is tested against 72 (bits 3
// and 6). A byte with bits 3 and 6 set and bit 1 clear (0x48, or 0xc9 with
// bits outside the mask) skips the load of word 112 to 0x080106ea, leaving
// r3 = 72; byte 0x4a (r3 = 74) and byte 0 (r3 = 0) fall through to
// 0x080106e4, and the three steps there load word 112 into r0 and leave
// r3 = 18 + 0x1000. Entered at the literal load at 0x080106d8: six steps to
// the BEQ (LDR, LDRB, MOVS, ANDS, CMP, BEQ).
TEST(Set13Sections, MaskedByte5DecidesTheLoadOfWord112) {
    struct skip_case {
        uint8_t byte;
        uint32_t r3, pc;
    };
    for (const skip_case& c : {skip_case{0x48, 72, 0x080106ea}, skip_case{0xc9, 72, 0x080106ea},
                               skip_case{0x4a, 74, 0x080106e4}, skip_case{0x00, 0, 0x080106e4}}) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        cart::machine_ptr p = thumb_at(0x080106d8);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x0801074c);
        m->ewram[(record + 5) & 0x3ffff] = c.byte;
        replica::set_ewram32(m, record + 112, 0x1000);
        ASSERT_TRUE(enter(m, 6));
        EXPECT_EQ(m->regs[3], c.r3);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
        if (c.pc != 0x080106e4) continue;
        ASSERT_TRUE(enter(m, 3));
        EXPECT_EQ(m->regs[0], 0x1000u);
        EXPECT_EQ(m->regs[3], 0x1012u);
        EXPECT_EQ(m->regs[reg_pc], 0x080106eau);
    }
}

// The link at 0x08010514: with halfword 24 of the record at 0x080105dc not
// 159, r0 = the literal word at 0x080105e0 (the record 0x0201dd00) - 135 =
// 0x0201dc79, r1 = byte 2 of the second record + r0, and r3 = (r1 << 2) & 181.
// Byte 16: (0x0201dc89 << 2) = 0x08077224, & 0xb5 = 0x24 = 36, the link's
// value, so it goes on to the literal load at 0x08010516. Byte 0:
// 0x080771e4 & 0xb5 = 0xa4 = 164, and the BNE goes to 0x0801051c. Entered at
// the literal load at 0x080104f8: thirteen steps (LDR, LDR, LDRH, CMP, BNE,
// SUBS, LDRB, MOVS, ADDS, LSLS, ANDS, CMP, BNE).
TEST(Set13Sections, LinkAfterTheDigitsTestsTheMaskedByteSum) {
    struct link_case {
        uint8_t byte;
        uint32_t r3, pc;
    };
    for (const link_case& c : {link_case{16, 36, 0x08010516}, link_case{0, 164, 0x0801051c}}) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        cart::machine_ptr p = thumb_at(0x080104f8);
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(rom32(m, 0x080105e0), 0x0201dd00u);
        const uint32_t second = rom32(m, 0x0800f630);
        replica::set_ewram16(m, rom32(m, 0x080105dc) + 24, 0);
        m->ewram[(second + 2) & 0x3ffff] = c.byte;
        m->regs[5] = second;
        ASSERT_TRUE(enter(m, 13));
        EXPECT_EQ(m->regs[1], 0x0201dc79u + c.byte);
        EXPECT_EQ(m->regs[3], c.r3);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// The first section's default (the literal word at 0x0800f63c) is 200, a call
// mask: after its event call and the load of word 96 of the first record into
// r0, a mask other than 225 goes to the CMP of the default with the mask at
// 0x0800f312, which falls through to the LDRSH of halfword 86 at 0x0800f316
// for a mask of 200 and branches to 0x0800f31e for a mask of 0. Entered at the
// literal load at 0x0800f304: six steps (LDR, LDR, CMP, BNE, CMP, BNE).
TEST(Set13Sections, FirstSectionDefaultMatchesAMaskOf200) {
    struct mask_case {
        uint32_t mask, pc;
    };
    for (const mask_case& c : {mask_case{200, 0x0800f316}, mask_case{0, 0x0800f31e}}) {
        SCOPED_TRACE(c.mask);
        cart::machine_ptr p = thumb_at(0x0800f304);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t first = rom32(m, 0x0800f62c);
        replica::set_ewram32(m, first + 96, 77);
        m->regs[4] = first;
        m->regs[6] = 1;
        m->regs[7] = c.mask;
        ASSERT_TRUE(enter(m, 6));
        EXPECT_EQ(m->regs[2], 200u);
        EXPECT_EQ(m->regs[0], 77u);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// Argument 33 at the range section: r0 is offset by the literal word at
// 0x08010224 (16) and, with no range body for 33 (above 32, below 34), the
// section at 0x08010348 tests it against 32 after finding r2 = r8 (a marker,
// not 168): r0 = 16 goes to 0x0801035e, the test of r1 against 129, leaving
// r1 as the value word at 0x08010228; r0 = 17 (33) goes on to the load of
// word 80 at 0x0801035a. Entered at the literal load at 0x080101f6: fourteen
// steps (LDR, LDR, ADDS, MOV, CMP, BGT, CMP, BGE, B, LDR, CMP, BNE, CMP, BEQ).
TEST(Set13Sections, RangeOffsetDecidesTheTestOfR1ForArgument33) {
    struct offset_case {
        uint32_t r0_in, r0, pc;
    };
    for (const offset_case& c : {offset_case{16, 32, 0x0801035e}, offset_case{17, 33, 0x0801035a}}) {
        SCOPED_TRACE(c.r0_in);
        cart::machine_ptr p = thumb_at(0x080101f6);
        ASSERT_TRUE(p);
        machine* m = p.get();
        m->regs[0] = c.r0_in;
        m->regs[6] = 33;
        ASSERT_TRUE(enter(m, 14));
        EXPECT_EQ(m->regs[0], c.r0);
        EXPECT_EQ(m->regs[1], rom32(m, 0x08010228));
        EXPECT_EQ(m->regs[reg_pc], c.pc);
    }
}

// Two links of the range body with a call mask of 200. The first adds 190 to
// halfword 28 of the record at the literal word 0x0801041c and tests for 230:
// halfword 40 goes on to the literal load at 0x0801029a, halfword 41 (231)
// takes the BNE to 0x080102a0. The second subtracts 200 from byte 1 of the
// record at 0x08010424 and tests for 32: byte 232 goes on to 0x080102aa, byte
// 255 (55) takes the BNE to 0x080102b0. Each is entered at its literal load
// and runs five steps (LDR, load of the field, ADDS or SUBS, CMP, BNE).
TEST(Set13Sections, RangeBodyLinksTestReachableSums) {
    struct link_case {
        uint32_t pc, pool, field;
        bool half;
        uint32_t value, r1, next;
    };
    for (const link_case& c : {link_case{0x08010290, 0x0801041c, 28, true, 40, 230, 0x0801029a},
                               link_case{0x08010290, 0x0801041c, 28, true, 41, 231, 0x080102a0},
                               link_case{0x080102a0, 0x08010424, 1, false, 232, 32, 0x080102aa},
                               link_case{0x080102a0, 0x08010424, 1, false, 255, 55, 0x080102b0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc << " " << std::dec << c.value);
        cart::machine_ptr p = thumb_at(c.pc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, c.pool);
        if (c.half)
            replica::set_ewram16(m, record + c.field, static_cast<uint16_t>(c.value));
        else
            m->ewram[(record + c.field) & 0x3ffff] = static_cast<uint8_t>(c.value);
        ASSERT_TRUE(enter(m, 5));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[reg_pc], c.next);
    }
}

// Seven more links of fn_0800f2d0_1 whose field sums start above the old test
// values; each now tests a sum its field can make. Worked out per link (r4 and
// r5 are the records at the literal words 0x0800f62c and 0x0800f630; two links
// take their record from a literal load, entered there):
//   0x0800fcd4: halfword 8 of r4 + 198 against 200: 2 -> 200, 3 -> 201;
//   0x0800fdee: (halfword 32 << 3) + 4 + 157 against 177: 2 -> 177, 3 -> 185;
//   0x0800fe18: halfword 14 + 145 + 20 against 181: 16 -> 181, 17 -> 182;
//   0x0800ff2e: halfword 24 of r4 + 220 against 228: 8 -> 228, 9 -> 229;
//   0x0800ff92: byte 4 of r5 + 200 against 246: 46 -> 246, 0 -> 200;
//   0x0800ffe2: byte 8 of r4 + 95 against 139: 44 -> 139, 45 -> 140;
//   0x080100ae: halfword 30 of r4 + 98 against 129: 31 -> 129, 0 -> 98.
// A match goes on to the literal load right after the BNE, anything else
// takes the BNE 8 bytes ahead of it.
TEST(Set13Sections, LinksOfFieldSumsMatchOneFieldValue) {
    struct link_case {
        uint32_t pc;
        int base;  // 3: the record from the literal load at pc
        uint32_t pool, field;
        bool half;
        uint32_t value;
        int32_t steps;
        int out;
        uint32_t sum, bne;
        bool match;
    };
    const link_case cases[] = {
        {0x0800fcd4, 4, 0x0800f62c, 8, true, 2, 5, 1, 200, 0x0800fcdc, true},
        {0x0800fcd4, 4, 0x0800f62c, 8, true, 3, 5, 1, 201, 0x0800fcdc, false},
        {0x0800fdee, 3, 0x08010110, 32, true, 2, 8, 2, 177, 0x0800fdfc, true},
        {0x0800fdee, 3, 0x08010110, 32, true, 3, 8, 2, 185, 0x0800fdfc, false},
        {0x0800fe18, 3, 0x0801011c, 14, true, 16, 8, 1, 181, 0x0800fe26, true},
        {0x0800fe18, 3, 0x0801011c, 14, true, 17, 8, 1, 182, 0x0800fe26, false},
        {0x0800ff2e, 4, 0x0800f62c, 24, true, 8, 5, 1, 228, 0x0800ff36, true},
        {0x0800ff2e, 4, 0x0800f62c, 24, true, 9, 5, 1, 229, 0x0800ff36, false},
        {0x0800ff92, 5, 0x0800f630, 4, false, 46, 5, 1, 246, 0x0800ff9a, true},
        {0x0800ff92, 5, 0x0800f630, 4, false, 0, 5, 1, 200, 0x0800ff9a, false},
        {0x0800ffe2, 4, 0x0800f62c, 8, false, 44, 5, 1, 139, 0x0800ffea, true},
        {0x0800ffe2, 4, 0x0800f62c, 8, false, 45, 5, 1, 140, 0x0800ffea, false},
        {0x080100ae, 4, 0x0800f62c, 30, true, 31, 5, 1, 129, 0x080100b6, true},
        {0x080100ae, 4, 0x0800f62c, 30, true, 0, 5, 1, 98, 0x080100b6, false},
    };
    for (const link_case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc << " " << std::dec << c.value);
        cart::machine_ptr p = thumb_at(c.pc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, c.pool);
        if (c.half)
            replica::set_ewram16(m, record + c.field, static_cast<uint16_t>(c.value));
        else
            m->ewram[(record + c.field) & 0x3ffff] = static_cast<uint8_t>(c.value);
        if (c.base != 3) m->regs[c.base] = record;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(m->regs[c.out], c.sum);
        EXPECT_EQ(m->regs[reg_pc], c.match ? c.bne + 2 : c.bne + 8);
    }
}

// The index section's entry sum below 119: r3 = the table entry + byte 13 of
// the second record, then r3 + 43 masked with the literal word at 0x0801021c
// (0xff), tested against 196. Entry -103 (r3 + 43 = -60, low byte 0xc4) and
// entry -359 (-316, low byte 0xc4 too) match and go on to the SUBS at
// 0x080101f2, which takes 230 from r0 (byte 15 of the record at 0x08010214,
// here 20); entry -102 (low byte 0xc5 = 197) and entry 10 (53) take the BNE
// to the range section at 0x080101f6 with r0 = 20. The entry is word 3 of the
// table at the literal word 0x080101b8. Entered at the LDR through
// r0 at 0x080101bc: 23 steps to that test's outcome, one more on a match.
TEST(Set13Sections, IndexSectionMasksTheEntrySumWithItsLowByte) {
    struct entry_case {
        int32_t entry;
        uint32_t r2;
        bool match;
    };
    for (const entry_case& c : {entry_case{-103, 196, true}, entry_case{-359, 196, true},
                                entry_case{-102, 197, false}, entry_case{10, 53, false}}) {
        SCOPED_TRACE(c.entry);
        cart::machine_ptr p = thumb_at(0x080101bc);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t table = rom32(m, 0x080101b8), second = rom32(m, 0x0800f630);
        replica::set_ewram32(m, table + 12, static_cast<uint32_t>(c.entry));
        m->ewram[(second + 13) & 0x3ffff] = 0;
        m->ewram[(rom32(m, 0x08010214) + 15) & 0x3ffff] = 20;
        m->regs[0] = table + 12;
        m->regs[4] = rom32(m, 0x0800f62c);
        m->regs[5] = second;
        ASSERT_TRUE(enter(m, 23));
        EXPECT_EQ(m->regs[3], static_cast<uint32_t>(c.entry + 43));
        EXPECT_EQ(m->regs[2], c.r2);
        EXPECT_EQ(m->regs[0], 20u);
        EXPECT_EQ(m->regs[reg_pc], c.match ? 0x080101f2u : 0x080101f6u);
        if (!c.match) continue;
        ASSERT_TRUE(enter(m, 1));
        EXPECT_EQ(m->regs[0], static_cast<uint32_t>(20 - 230));
        EXPECT_EQ(m->regs[reg_pc], 0x080101f4u);
    }
}

// The first section of fn_0800f2d0_1 with a call mask of 200 (argument 1):
// r0 = word 96 of the first record; the default 200 (the literal word
// 0x0800f63c) equals the mask, so the value in r2 becomes halfword 86 of the
// first record (word 20 of the second is read only for a mask of 225, so a 19
// there changes nothing). Entered at the literal load of the default at
// 0x0800f304, ten steps reach the BNE at 0x0800f31c (LDR, LDR, CMP, BNE, CMP,
// BNE, MOVS, LDRSH, CMP, BNE); from there:
//   halfword 86 = 182: not 139 (to 0x0800f326), not 183 (to 0x0800f330), not
//     19 (to 0x0800f338), not 180 (to 0x0800f340), not the mask (to
//     0x0800f348): eighteen steps, word 28 keeps its marker;
//   183, word 108 = 94: r0 = word 108 at 0x0800f32a, not 93, so the BNE at
//     0x0800f32e goes to the STR: sixteen steps, word 28 = 94;
//   183, word 108 = 93: on to 0x0800f330; 183 is not 19, not 180, not the
//     mask: twenty-one steps, word 28 keeps its marker, r0 = 93;
//   19, word 96 = 77: 77 is not 93 (BNE at 0x0800f336 to the STR):
//     seventeen steps, word 28 = 77;
//   19, word 96 = 93: on to 0x0800f338; 19 is not 180, not the mask: twenty
//     steps, word 28 keeps its marker;
//   180, word 96 = 77: 77 is not 209 (BNE at 0x0800f33e to the STR): nineteen
//     steps, word 28 = 77;
//   180, word 96 = 209: on to 0x0800f340; 180 is not the mask: twenty steps,
//     word 28 keeps its marker;
//   200: equals the mask at 0x0800f340, r0 = 61 is stored: twenty steps;
//   139: the BNE at 0x0800f31c falls through to the test for 114 at
//     0x0800f31e, which 139 fails (to 0x0800f326); then as for 182: twenty
//     steps, word 28 keeps its marker.
TEST(Set13Sections, FirstSectionMaskOf200ReadsHalfword86) {
    struct record_case {
        uint16_t half86;
        uint32_t word96, word108;
        int32_t steps;
        uint32_t r0, word28;
    };
    constexpr uint32_t marker = 0x5a5a5a5au;
    for (const record_case& c : {record_case{182, 77, 93, 18, 77, marker}, record_case{183, 77, 94, 16, 94, 94},
                                 record_case{183, 77, 93, 21, 93, marker}, record_case{19, 77, 93, 17, 77, 77},
                                 record_case{19, 93, 94, 20, 93, marker}, record_case{180, 77, 93, 19, 77, 77},
                                 record_case{180, 209, 93, 20, 209, marker}, record_case{200, 77, 93, 20, 61, 61},
                                 record_case{139, 77, 93, 20, 77, marker}}) {
        SCOPED_TRACE(testing::Message() << c.half86 << " " << c.word96 << " " << c.word108);
        cart::machine_ptr p = thumb_at(0x0800f304);
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(rom32(m, 0x0800f63c), 200u);
        const uint32_t first = rom32(m, 0x0800f62c), second = rom32(m, 0x0800f630);
        replica::set_ewram16(m, first + 86, c.half86);
        replica::set_ewram32(m, first + 96, c.word96);
        replica::set_ewram32(m, first + 28, marker);
        replica::set_ewram32(m, second + 20, 19);
        replica::set_ewram32(m, second + 108, c.word108);
        m->regs[0] = 0x13572468u;
        m->regs[4] = first;
        m->regs[5] = second;
        m->regs[6] = 1;
        m->regs[7] = 200;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(m->regs[0], c.r0);
        EXPECT_EQ(m->regs[2], static_cast<uint32_t>(c.half86));
        EXPECT_EQ(m->regs[reg_pc], 0x0800f348u);
        EXPECT_EQ(rd32(m, first + 28), c.word28);
    }
}

// The second chain of the first section starts from word 96 of the first
// record and keeps it, for a mask of 125 or 200, only when it is above 40 (and,
// for 125, at most 47); otherwise it loads the default (the literal word
// 0x0800f644, 211). Entered at the LDR of word 96 at 0x0800f358:
//   mask 125, word 96 = 40: 40 <= 47 (BLE at 0x0800f360 to 0x0800f366), 40
//     is not above 40, so the default 211 is loaded at 0x0800f36a; a mask
//     other than 0 goes to 0x0800f378, where 211 matches, and a mask other
//     than 183 goes to 0x0800f384, which stores 228 into word 72: sixteen
//     steps, ending at 0x0800f388 with r1 = 228;
//   mask 125, word 96 = 48: above 47, the BLE falls through to the test of
//     the mask against 200 (0x0800f362), whose BNE goes to the default: the
//     same store, sixteen steps, r1 = 228;
//   mask 125, word 96 = 41: the BLE and then the BGT at 0x0800f368 (41 is
//     above 40) go to 0x0800f370; 41 is not 211 (to 0x0800f378), not 211
//     again (to 0x0800f380), not the mask (to 0x0800f388), and matches 41
//     there, so the BNE at 0x0800f38a goes on to 0x0800f38c: fifteen steps,
//     r1 = 41, word 72 keeps its marker;
//   mask 200, word 96 = 41: the mask is 200 (0x0800f362) and 41 is above 40
//     (BGT at 0x0800f368 to 0x0800f370); from there as for 125: fifteen
//     steps, r1 = 41, word 72 keeps its marker;
//   mask 200, word 96 = 40: not above 40, so the default: 211 matches at
//     0x0800f378, the mask is not 183, and 228 is stored: sixteen steps.
TEST(Set13Sections, FirstSectionSecondChainKeepsWord96OrTakesTheDefault) {
    struct chain_case {
        uint32_t mask, word96;
        int32_t steps;
        uint32_t r1, pc, word72;
    };
    constexpr uint32_t marker = 0x5a5a5a5au;
    for (const chain_case& c : {chain_case{125, 40, 16, 228, 0x0800f388, 228},
                                chain_case{125, 48, 16, 228, 0x0800f388, 228},
                                chain_case{125, 41, 15, 41, 0x0800f38c, marker},
                                chain_case{200, 41, 15, 41, 0x0800f38c, marker},
                                chain_case{200, 40, 16, 228, 0x0800f388, 228}}) {
        SCOPED_TRACE(testing::Message() << c.mask << " " << c.word96);
        cart::machine_ptr p = thumb_at(0x0800f358);
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(rom32(m, 0x0800f644), 211u);
        const uint32_t first = rom32(m, 0x0800f62c);
        replica::set_ewram32(m, first + 96, c.word96);
        replica::set_ewram32(m, first + 72, marker);
        m->regs[4] = first;
        m->regs[5] = rom32(m, 0x0800f630);
        m->regs[6] = 1;
        m->regs[7] = c.mask;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(m->regs[1], c.r1);
        EXPECT_EQ(m->regs[reg_pc], c.pc);
        EXPECT_EQ(rd32(m, first + 72), c.word72);
    }
}

// The first section with a call mask of 225: after r0 = word 96 of the first
// record, the value in r2 is word 20 of the second record instead of the
// default. Word 96 other than the mask skips the CMP of the value with the
// mask (BNE at 0x0800f310 to 0x0800f31e); word 96 equal to it goes on to that
// CMP at 0x0800f312, where a value of 225 too reads halfword 86. Entered at the
// literal load of the default at 0x0800f304, seven steps reach the BNE at
// 0x0800f310 (LDR, LDR, CMP, BNE, LDR, CMP, BNE); from there:
//   word 20 = 114, word 96 = 94: to 0x0800f31e, 114 matches, word 96 is 94 and
//     the BEQ at 0x0800f324 goes to the STR: twelve steps, word 28 = 94;
//   114 and word 96 = 95: the BEQ falls through to 0x0800f326; 114 is not
//     183, 19, 180 or the mask 225: nineteen steps, word 28 keeps its marker;
//   115 and word 96 = 94: not 114 (BNE at 0x0800f320 to 0x0800f326), then as
//     before: seventeen steps, word 28 keeps its marker;
//   225 and word 96 = 225, halfword 86 = 225: word 96 is the mask (on to
//     0x0800f312), the value is the mask, so r2 = halfword 86 = 225: not 139,
//     183, 19 or 180, equal to the mask at 0x0800f340: r0 = 61 is stored,
//     twenty-three steps;
//   224 and word 96 = 225: on to 0x0800f312, 224 is not the mask (BNE at
//     0x0800f314 to 0x0800f31e), not 114, 183, 19, 180 or 225: nineteen steps,
//     word 28 keeps its marker;
//   180 and word 96 = 77: 77 is not the mask, 180 is not 114, 183 or 19, is
//     180, and 77 is not 209 (BNE at 0x0800f33e to the STR): eighteen steps,
//     word 28 = 77;
//   183 and word 108 = 5 (word 96 = 77): 183 reads word 108 at 0x0800f32a,
//     5 is not 93 and goes to the STR: fifteen steps, word 28 = 5;
//   225 and word 96 = 77, halfword 86 = 114: word 96 is not the mask, so the
//     value keeps 225 (halfword 86 is not read): not 114 (to 0x0800f326), 183,
//     19 or 180, equal to the mask at 0x0800f340: r0 = 61 is stored, nineteen
//     steps, word 28 = 61.
TEST(Set13Sections, FirstSectionMaskOf225TakesWord20) {
    struct record_case {
        uint32_t word20, word96;
        uint16_t half86;
        uint32_t word108;
        int32_t steps;
        uint32_t r0, r2, word28;
    };
    constexpr uint32_t marker = 0x5a5a5a5au;
    for (const record_case& c :
         {record_case{114, 94, 0, 93, 12, 94, 114, 94}, record_case{114, 95, 0, 93, 19, 95, 114, marker},
          record_case{115, 94, 0, 93, 17, 94, 115, marker}, record_case{225, 225, 225, 93, 23, 61, 225, 61},
          record_case{224, 225, 0, 93, 19, 225, 224, marker}, record_case{180, 77, 0, 93, 18, 77, 180, 77},
          record_case{183, 77, 0, 5, 15, 5, 183, 5}, record_case{225, 77, 114, 93, 19, 61, 225, 61}}) {
        SCOPED_TRACE(testing::Message() << c.word20 << " " << c.word96 << " " << c.half86);
        cart::machine_ptr p = thumb_at(0x0800f304);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t first = rom32(m, 0x0800f62c), second = rom32(m, 0x0800f630);
        replica::set_ewram16(m, first + 86, c.half86);
        replica::set_ewram32(m, first + 96, c.word96);
        replica::set_ewram32(m, first + 28, marker);
        replica::set_ewram32(m, second + 20, c.word20);
        replica::set_ewram32(m, second + 108, c.word108);
        m->regs[4] = first;
        m->regs[5] = second;
        m->regs[6] = 1;
        m->regs[7] = 225;
        ASSERT_TRUE(enter(m, c.steps));
        EXPECT_EQ(m->regs[0], c.r0);
        EXPECT_EQ(m->regs[2], c.r2);
        EXPECT_EQ(m->regs[reg_pc], 0x0800f348u);
        EXPECT_EQ(rd32(m, first + 28), c.word28);
    }
}

}  // namespace
