// The Thumb executor, class by class.
#include "cpu_fixture.h"
#include "runtime/cpu.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;

class thumb_exec : public cpu_test::cpu {
protected:
    void SetUp() override { thumb_state(iwram + 0x100); }
    uint32_t pc() const { return m->regs[reg_pc]; }
    uint32_t nzcv() const { return m->cpsr >> 28; }
};

TEST_F(thumb_exec, Class0ShiftByImmediate) {
    // LSL r0, r1, #0 copies r1, sets N and Z, keeps C (both ways).
    for (bool c : {false, true}) {
        set_flags(false, true, c, true);
        m->regs[1] = 0x80000000;
        thumb(m, 0, 0, 0, 1, 0);
        EXPECT_EQ(m->regs[0], 0x80000000u);
        EXPECT_EQ(nzcv(), 0x9u | (c ? 0x2u : 0u));
    }
    // LSR r0, r1, #0 is LSR #32: 0 with C = bit 31, Z set.
    set_flags(false, false, false, false);
    thumb(m, 0, 1, 0, 1, 0);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(nzcv(), 0x6u);
    // ASR r2, r1, #0 is ASR #32.
    thumb(m, 0, 2, 0, 1, 2);
    EXPECT_EQ(m->regs[2], 0xFFFFFFFFu);
    EXPECT_EQ(nzcv(), 0xAu);
    // LSL r3, r4, #4: C = bit 28.
    m->regs[4] = 0x1000000F;
    thumb(m, 0, 0, 4, 4, 3);
    EXPECT_EQ(m->regs[3], 0x000000F0u);
    EXPECT_EQ(nzcv(), 0x2u);
    EXPECT_EQ(pc(), iwram + 0x100 + 10);
}

TEST_F(thumb_exec, Class0AddSubtract) {
    // ADD r0, r1, #0 (immediate form): a copy with C = 0 and V = 0.
    set_flags(true, true, true, true);
    m->regs[1] = 0x1234;
    thumb(m, 0, 3, 0x10, 1, 0);
    EXPECT_EQ(m->regs[0], 0x1234u);
    EXPECT_EQ(nzcv(), 0x0u);
    // SUB r0, r0, r0: 0 with Z and C.
    thumb(m, 0, 3, 0x08, 0, 0);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(nzcv(), 0x6u);
    // ADD r2, r3, r4 (register).
    m->regs[3] = 0x7FFFFFFF;
    m->regs[4] = 1;
    thumb(m, 0, 3, 4, 3, 2);
    EXPECT_EQ(m->regs[2], 0x80000000u);
    EXPECT_EQ(nzcv(), 0x9u);
    // SUB r5, r6, #7 (immediate) from 3.
    m->regs[6] = 3;
    thumb(m, 0, 3, 0x18 | 7, 6, 5);
    EXPECT_EQ(m->regs[5], 0xFFFFFFFCu);
    EXPECT_EQ(nzcv(), 0x8u);
    // SUB r5, r6, r7 (register): 3 - 3.
    m->regs[7] = 3;
    thumb(m, 0, 3, 0x08 | 7, 6, 5);
    EXPECT_EQ(m->regs[5], 0u);
    EXPECT_EQ(nzcv(), 0x6u);
}

TEST_F(thumb_exec, Class1Immediates) {
    set_flags(true, false, true, true);
    thumb(m, 1, 0, 3, 0xFF, 0);  // MOV r3, #0xFF
    EXPECT_EQ(m->regs[3], 0xFFu);
    EXPECT_EQ(nzcv(), 0x3u) << "N and Z from the value, C and V kept";
    thumb(m, 1, 0, 4, 0, 0);  // MOV r4, #0
    EXPECT_EQ(nzcv(), 0x7u);
    thumb(m, 1, 1, 3, 0xFF, 0);  // CMP r3, #0xFF
    EXPECT_EQ(m->regs[3], 0xFFu);
    EXPECT_EQ(nzcv(), 0x6u);
    m->regs[3] = 0xFFFFFFFF;
    thumb(m, 1, 2, 3, 1, 0);  // ADD r3, #1
    EXPECT_EQ(m->regs[3], 0u);
    EXPECT_EQ(nzcv(), 0x6u);
    thumb(m, 1, 3, 3, 1, 0);  // SUB r3, #1
    EXPECT_EQ(m->regs[3], 0xFFFFFFFFu);
    EXPECT_EQ(nzcv(), 0x8u);
    thumb(m, 1, 2, 3, 0x81, 0);  // ADD r3, #0x81 from -1: 0x80 with carry
    EXPECT_EQ(m->regs[3], 0x80u);
    EXPECT_EQ(nzcv(), 0x2u);
}

struct alu_case {
    const char* name;
    uint32_t op, rd, rs;
    bool c_in;
    uint32_t result;  // the value of Rd afterwards
    uint32_t nzcv;
};

TEST_F(thumb_exec, Class2Alu) {
    // V starts set so that operations which keep V show it.
    const alu_case cases[] = {
        {"AND", 0, 0xF0F0, 0xFF00, false, 0xF000, 0x1},
        {"EOR", 1, 0xF0F0, 0xFF00, false, 0x0FF0, 0x1},
        {"EOR to zero", 1, 5, 5, true, 0, 0x7},
        {"LSL by 4", 2, 0x1000000F, 4, false, 0xF0, 0x3},
        {"LSL by 0 keeps C", 2, 0x80000001, 0x100, true, 0x80000001, 0xB},
        {"LSL by 32", 2, 0x00000001, 32, false, 0, 0x7},
        {"LSL by 33", 2, 0xFFFFFFFF, 33, true, 0, 0x5},
        {"LSR by 32", 3, 0x80000000, 32, false, 0, 0x7},
        {"LSR by 1", 3, 0x00000003, 1, false, 1, 0x3},
        {"ASR by 40", 4, 0x80000000, 40, false, 0xFFFFFFFF, 0xB},
        {"ASR by 0 keeps C", 4, 0x80000000, 0, true, 0x80000000, 0xB},
        {"ADC C=1", 5, 0xFFFFFFFF, 0, true, 0, 0x6},
        {"ADC C=0", 5, 0x7FFFFFFF, 0, false, 0x7FFFFFFF, 0x0},
        {"SBC C=1", 6, 5, 3, true, 2, 0x2},
        {"SBC C=0", 6, 5, 5, false, 0xFFFFFFFF, 0x8},
        {"ROR by 4", 7, 0x0000000F, 4, false, 0xF0000000, 0xB},
        {"ROR by 32", 7, 0x80000001, 32, false, 0x80000001, 0xB},
        {"ROR by 0x100", 7, 0x00000001, 0x100, true, 0x00000001, 0x3},
        {"ROR by 0x100, C clear", 7, 0x00000001, 0x100, false, 0x00000001, 0x1},
        {"TST", 8, 0xF0, 0x0F, true, 0xF0, 0x7},
        {"NEG 0", 9, 0x1234, 0, false, 0, 0x6},
        {"NEG 0x80000000", 9, 0x1234, 0x80000000, true, 0x80000000, 0x9},
        {"NEG 1", 9, 0x1234, 1, true, 0xFFFFFFFF, 0x8},
        {"CMP equal", 10, 7, 7, false, 7, 0x6},
        {"CMP less", 10, 3, 7, true, 3, 0x8},
        {"CMN", 11, 0xFFFFFFFF, 1, false, 0xFFFFFFFF, 0x6},
        {"ORR", 12, 0xF0, 0x0F, false, 0xFF, 0x1},
        {"MUL", 13, 0x10000, 0x10001, true, 0x10000, 0x3},
        {"MUL to zero", 13, 0x10000, 0x10000, false, 0, 0x5},
        {"MUL negative", 13, 0xFFFFFFFF, 3, false, 0xFFFFFFFD, 0x9},
        {"BIC", 14, 0xFF, 0x0F, false, 0xF0, 0x1},
        {"MVN", 15, 0x1234, 0, false, 0xFFFFFFFF, 0x9},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        thumb_state(iwram);
        set_flags(false, false, t.c_in, true);
        m->regs[2] = t.rd;
        m->regs[5] = t.rs;
        thumb(m, 2, t.op, 5, 2, 0);
        EXPECT_EQ(m->regs[2], t.result);
        EXPECT_EQ(m->regs[5], t.rs);
        EXPECT_EQ(nzcv(), t.nzcv);
        EXPECT_EQ(pc(), iwram + 2);
    }
}

TEST_F(thumb_exec, Class3HiRegisters) {
    const uint32_t at = pc();
    // MOV r8, pc: PC + 4.
    thumb(m, 3, 2, 15, 8, 0);
    EXPECT_EQ(m->regs[8], at + 4);
    // ADD r8, r9 without flags.
    set_flags(false, false, false, false);
    m->regs[9] = 0xFFFFFFFF;
    thumb(m, 3, 0, 9, 8, 0);
    EXPECT_EQ(m->regs[8], at + 3);
    EXPECT_EQ(nzcv(), 0u);
    // CMP r8, r8 sets flags and writes nothing.
    thumb(m, 3, 1, 8, 8, 0);
    EXPECT_EQ(nzcv(), 0x6u);
    EXPECT_EQ(pc(), at + 6);
    // MOV pc, r0 stays in Thumb state whatever bit 0 of r0 is.
    for (uint32_t target : {0x03000200u, 0x03000301u}) {
        thumb_state(at);
        m->regs[0] = target;
        thumb(m, 3, 2, 0, 15, 0);
        EXPECT_EQ(pc(), target & ~1u);
        EXPECT_TRUE(flag(cpsr_t));
    }
    // ADD pc, r1: PC + 4 + r1, bit 0 cleared.
    thumb_state(at);
    m->regs[1] = 0x11;
    thumb(m, 3, 0, 1, 15, 0);
    EXPECT_EQ(pc(), at + 4 + 0x10);
    EXPECT_TRUE(flag(cpsr_t));
}

TEST_F(thumb_exec, Class3Bx) {
    // BX r0 with bit 0 clear: ARM state, bits 0-1 cleared.
    m->regs[0] = 0x03000206;
    thumb(m, 3, 3, 0, 0, 0);
    EXPECT_EQ(pc(), 0x03000204u);
    EXPECT_FALSE(flag(cpsr_t));
    // BX lr with bit 0 set stays in Thumb state.
    thumb_state(iwram);
    m->regs[reg_lr] = 0x08001235;
    thumb(m, 3, 3, 14, 0, 0);
    EXPECT_EQ(pc(), 0x08001234u);
    EXPECT_TRUE(flag(cpsr_t));
    // BX pc enters ARM state at (PC + 4) with bits 0-1 cleared, from a word
    // address and from the halfword after it.
    thumb_state(0x08018e84);
    thumb(m, 3, 3, 15, 0, 0);
    EXPECT_EQ(pc(), 0x08018e88u);
    EXPECT_FALSE(flag(cpsr_t));
    thumb_state(0x08018e86);
    thumb(m, 3, 3, 15, 0, 0);
    EXPECT_EQ(pc(), 0x08018e88u);
}

TEST_F(thumb_exec, Class4RegisterOffsets) {
    const uint32_t base = ewram + 0x100;
    put32(base, 0x8081F0F1);  // bytes F1 F0 81 80
    m->regs[3] = base;  // Rb
    m->regs[6] = 0;     // Ro
    m->regs[7] = 1;
    m->regs[4] = 2;
    struct load_case {
        uint32_t kind, ro;
        uint32_t want;
    } loads[] = {
        {3, 6, 0xFFFFFFF1},  // LDRSB
        {4, 6, 0x8081F0F1},  // LDR
        {5, 6, 0xF0F1},      // LDRH
        {6, 6, 0xF1},        // LDRB
        {7, 6, 0xFFFFF0F1},  // LDRSH, even
        {7, 7, 0xFFFFFFF0},  // LDRSH, odd: the sign-extended byte
        {5, 7, 0xF1F0},      // LDRH, odd: the bus's swapped halfword
        {7, 4, 0xFFFF8081},
    };
    for (const auto& t : loads) {
        thumb(m, 4, t.kind, t.ro, 3, 0);
        EXPECT_EQ(m->regs[0], t.want) << "kind " << t.kind << " Ro r" << t.ro;
    }
    m->regs[1] = 0xAABBCCDD;
    m->regs[6] = 8;
    thumb(m, 4, 0, 6, 3, 1);  // STR
    EXPECT_EQ(get32(base + 8), 0xAABBCCDDu);
    thumb(m, 4, 1, 4, 3, 1);  // STRH at base + 2
    EXPECT_EQ(get32(base), 0xCCDDF0F1u);
    thumb(m, 4, 2, 7, 3, 1);  // STRB at base + 1
    EXPECT_EQ(get32(base), 0xCCDDDDF1u);
    EXPECT_EQ(pc(), iwram + 0x100 + 2 * 11);
}

TEST_F(thumb_exec, Classes5And6ImmediateOffsets) {
    const uint32_t base = ewram + 0x200;
    m->regs[1] = base;
    m->regs[0] = 0x11223344;
    thumb(m, 5, 0, 3, 1, 0);  // STR r0, [r1, #12]: the offset counts words
    EXPECT_EQ(get32(base + 12), 0x11223344u);
    thumb(m, 5, 1, 3, 1, 2);  // LDR r2, [r1, #12]
    EXPECT_EQ(m->regs[2], 0x11223344u);
    thumb(m, 5, 2, 3, 1, 0);  // STRB r0, [r1, #3]: bytes unscaled
    EXPECT_EQ(get32(base), 0x44000000u);
    thumb(m, 5, 3, 3, 1, 4);  // LDRB r4, [r1, #3]
    EXPECT_EQ(m->regs[4], 0x44u);
    thumb(m, 6, 0, 3, 1, 0);  // STRH r0, [r1, #6]: halfwords scaled by 2
    EXPECT_EQ(get32(base + 4), 0x33440000u);
    thumb(m, 6, 1, 3, 1, 5);  // LDRH r5, [r1, #6]
    EXPECT_EQ(m->regs[5], 0x3344u);
    EXPECT_EQ(pc(), iwram + 0x100 + 12);
}

TEST_F(thumb_exec, Classes7To9StackAndAddresses) {
    m->regs[reg_sp] = iwram + 0x7F00;
    m->regs[2] = 0x5A5A;
    thumb(m, 7, 0, 2, 48, 0);  // STR r2, [sp, #48]
    EXPECT_EQ(get32(iwram + 0x7F30), 0x5A5Au);
    thumb(m, 7, 1, 3, 48, 0);  // LDR r3, [sp, #48]
    EXPECT_EQ(m->regs[3], 0x5A5Au);
    thumb(m, 8, 1, 1, 4, 0);  // ADD r1, sp, #4
    EXPECT_EQ(m->regs[1], iwram + 0x7F04);
    // ADD r0, pc, #8 at 4k and at 4k + 2 both give 4k + 12.
    thumb_state(0x08000100);
    thumb(m, 8, 0, 0, 8, 0);
    EXPECT_EQ(m->regs[0], 0x0800010Cu);
    thumb_state(0x08000102);
    thumb(m, 8, 0, 0, 8, 0);
    EXPECT_EQ(m->regs[0], 0x0800010Cu);
    // SUB sp, #8 (the offset arrives already multiplied); ADD sp, #16.
    thumb(m, 9, 1, 8, 0, 0);
    EXPECT_EQ(m->regs[reg_sp], iwram + 0x7EF8);
    thumb(m, 9, 0, 16, 0, 0);
    EXPECT_EQ(m->regs[reg_sp], iwram + 0x7F08);
    EXPECT_EQ(pc(), 0x08000108u);
}

TEST_F(thumb_exec, Class10PushPop) {
    const uint32_t sp = iwram + 0x7F00;
    m->regs[reg_sp] = sp;
    for (uint32_t r = 0; r < 15; ++r)
        if (r != reg_sp) m->regs[r] = 0x100 + r;
    // PUSH {r4-r7, lr}: SP - 20, r4 lowest, lr highest.
    thumb(m, 10, 0, 0xF0, 1, 0);
    EXPECT_EQ(m->regs[reg_sp], sp - 20);
    EXPECT_EQ(get32(sp - 20), 0x104u);
    EXPECT_EQ(get32(sp - 8), 0x107u);
    EXPECT_EQ(get32(sp - 4), 0x10Eu);
    // POP {r0, r1, r2}: ascending registers from ascending addresses.
    thumb(m, 10, 1, 0x07, 0, 0);
    EXPECT_EQ(m->regs[0], 0x104u);
    EXPECT_EQ(m->regs[2], 0x106u);
    EXPECT_EQ(m->regs[reg_sp], sp - 8);
    EXPECT_EQ(pc(), iwram + 0x104);
    // POP {r4, pc} with an even value: still Thumb, bit 0 cleared, SP + 8.
    put32(sp - 8, 0x44);
    put32(sp - 4, 0x03000400);
    thumb(m, 10, 1, 0x10, 1, 0);
    EXPECT_EQ(m->regs[4], 0x44u);
    EXPECT_EQ(pc(), 0x03000400u);
    EXPECT_TRUE(flag(cpsr_t));
    EXPECT_EQ(m->regs[reg_sp], sp);
    // An odd popped value: bit 0 cleared.
    put32(sp, 0x03000503);
    thumb(m, 10, 1, 0, 1, 0);
    EXPECT_EQ(pc(), 0x03000502u);
    EXPECT_EQ(m->regs[reg_sp], sp + 4);
    // An empty list moves nothing.
    thumb(m, 10, 0, 0, 0, 0);
    thumb(m, 10, 1, 0, 0, 0);
    EXPECT_EQ(m->regs[reg_sp], sp + 4);
    EXPECT_EQ(pc(), 0x03000506u);
}

TEST_F(thumb_exec, Class11Multiple) {
    const uint32_t base = ewram + 0x300;
    put32(base, 0x11);
    put32(base + 4, 0x22);
    // LDMIA r0!, {r0, r1}: the loaded base stays.
    m->regs[0] = base;
    thumb(m, 11, 1, 0, 0x03, 0);
    EXPECT_EQ(m->regs[0], 0x11u);
    EXPECT_EQ(m->regs[1], 0x22u);
    // LDMIA r2!, {r3, r4}: base written back after the last transfer.
    m->regs[2] = base;
    thumb(m, 11, 1, 2, 0x18, 0);
    EXPECT_EQ(m->regs[3], 0x11u);
    EXPECT_EQ(m->regs[4], 0x22u);
    EXPECT_EQ(m->regs[2], base + 8);
    // STMIA r0!, {r0}: the old value is stored and r0 rises by 4.
    m->regs[0] = base + 0x10;
    thumb(m, 11, 0, 0, 0x01, 0);
    EXPECT_EQ(get32(base + 0x10), base + 0x10);
    EXPECT_EQ(m->regs[0], base + 0x14);
    // STMIA r1!, {r0, r1, r2}: the base in the middle is stored unchanged.
    m->regs[1] = base + 0x20;
    thumb(m, 11, 0, 1, 0x07, 0);
    EXPECT_EQ(get32(base + 0x24), base + 0x20);
    EXPECT_EQ(get32(base + 0x28), base + 8);
    EXPECT_EQ(m->regs[1], base + 0x2C);
    // Empty lists leave the base.
    thumb(m, 11, 0, 1, 0, 0);
    thumb(m, 11, 1, 1, 0, 0);
    EXPECT_EQ(m->regs[1], base + 0x2C);
    EXPECT_EQ(pc(), iwram + 0x100 + 12);
}

TEST_F(thumb_exec, UnknownClassOnlyAdvances) {
    m->regs[0] = 5;
    thumb(m, 12, 1, 2, 3, 4);
    EXPECT_EQ(pc(), iwram + 0x102);
    EXPECT_EQ(m->regs[0], 5u);
    EXPECT_EQ(m->cpsr, 0x3Fu);
}

}  // namespace
