// The ARM executors: operand reads of r15, flags, write-back order, block
// transfers, multiplies, status transfers and the common jump.
#include "cpu_fixture.h"
#include "runtime/cpu.h"

namespace {

using cpu_test::ewram;
using cpu_test::iwram;

class arm_exec : public cpu_test::cpu {
protected:
    void SetUp() override { arm_state(iwram + 0x100); }
    uint32_t pc() const { return m->regs[reg_pc]; }
};

// ---------------------------------------------------------------- arm_dp

struct dp_case {
    const char* name;
    uint32_t opcode;
    bool c_in;
    uint32_t result;  // expected r0 (when written)
    bool writes;
};

TEST_F(arm_exec, DataProcessingOpcodes) {
    // r1 = 15, r2 = 5, operand 2 = r2 (LSL #0), S clear.
    const dp_case cases[] = {
        {"AND", 0, false, 5, true},          {"EOR", 1, false, 0xA, true},
        {"SUB", 2, false, 0xA, true},        {"RSB", 3, false, 0xFFFFFFF6, true},
        {"ADD", 4, false, 0x14, true},       {"ADC C=1", 5, true, 0x15, true},
        {"ADC C=0", 5, false, 0x14, true},   {"SBC C=1", 6, true, 0xA, true},
        {"SBC C=0", 6, false, 9, true},      {"RSC C=1", 7, true, 0xFFFFFFF6, true},
        {"RSC C=0", 7, false, 0xFFFFFFF5, true}, {"TST", 8, false, 0, false},
        {"TEQ", 9, false, 0, false},         {"CMP", 10, false, 0, false},
        {"CMN", 11, false, 0, false},        {"ORR", 12, false, 0xF, true},
        {"MOV", 13, false, 5, true},         {"BIC", 14, false, 0xA, true},
        {"MVN", 15, false, 0xFFFFFFFA, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        arm_state(iwram + 0x100);
        set_flags(false, false, t.c_in, false);
        m->regs[0] = 0xDEADBEEF;
        m->regs[1] = 15;
        m->regs[2] = 5;
        arm_dp(m, 0, t.opcode, 0, 1, 0, 2, 0, 0);
        EXPECT_EQ(m->regs[0], t.writes ? t.result : 0xDEADBEEFu);
        EXPECT_EQ(pc(), iwram + 0x104);
        EXPECT_EQ(m->cpsr, 0x1Fu | (t.c_in ? cpsr_c : 0)) << "S clear: no flag changes";
    }
}

TEST_F(arm_exec, DataProcessingFlags) {
    m->regs[1] = 15;
    m->regs[2] = 5;
    // SUBS 15 - 5: no borrow.
    arm_dp(m, 0, 2, 1, 1, 0, 2, 0, 0);
    EXPECT_EQ(m->cpsr >> 28, 0x2u);  // C
    // RSBS 5 - 15: negative with borrow.
    arm_dp(m, 0, 3, 1, 1, 0, 2, 0, 0);
    EXPECT_EQ(m->cpsr >> 28, 0x8u);  // N
    // CMP r1, r1 sets Z and C, writes nothing.
    m->regs[0] = 77;
    arm_dp(m, 0, 10, 1, 1, 0, 1, 0, 0);
    EXPECT_EQ(m->cpsr >> 28, 0x6u);
    EXPECT_EQ(m->regs[0], 77u);
    // ANDS r0, r1, r2, LSR #1: the shifter's carry-out (bit 0 of 5) reaches C,
    // V is kept.
    set_flags(false, false, false, true);
    arm_dp(m, 0, 0, 1, 1, 0, (1 << 7) | (1 << 5) | 2, 0, 0);
    EXPECT_EQ(m->regs[0], 2u);
    EXPECT_EQ(m->cpsr >> 28, 0x3u);  // C and V
    // ADDS r0, r1, r2, LSR #1: an arithmetic opcode takes C from the adder only.
    set_flags(false, false, false, false);
    m->regs[1] = 0xFFFFFFFF;
    arm_dp(m, 0, 4, 1, 1, 0, (1 << 7) | (1 << 5) | 2, 0, 0);
    EXPECT_EQ(m->regs[0], 1u);
    EXPECT_EQ(m->cpsr >> 28, 0x2u);
    // MOV r0, r2, LSR #1 without S leaves C alone.
    set_flags(false, false, false, false);
    arm_dp(m, 0, 13, 0, 0, 0, (1 << 7) | (1 << 5) | 2, 0, 0);
    EXPECT_FALSE(flag(cpsr_c));
    // TEQ r1, r1 sets Z; MVNS of 0 gives N.
    arm_dp(m, 0, 9, 1, 1, 0, 1, 0, 0);
    EXPECT_TRUE(flag(cpsr_z));
    m->regs[3] = 0;
    arm_dp(m, 0, 15, 1, 0, 0, 3, 0, 0);
    EXPECT_EQ(m->regs[0], 0xFFFFFFFFu);
    EXPECT_TRUE(flag(cpsr_n));
    EXPECT_FALSE(flag(cpsr_z));
}

TEST_F(arm_exec, RotatedImmediateCarry) {
    // MOVS r0, #0x80000000 (2 rotated right by 2): C = bit 31 of the value.
    arm_dp(m, 1, 13, 1, 0, 0, 0x102, 0, 0);
    EXPECT_EQ(m->regs[0], 0x80000000u);
    EXPECT_TRUE(flag(cpsr_c));
    EXPECT_TRUE(flag(cpsr_n));
    // A zero rotate field keeps C, set or clear.
    set_flags(false, false, true, false);
    arm_dp(m, 1, 13, 1, 0, 0, 0x0FF, 0, 0);
    EXPECT_EQ(m->regs[0], 0xFFu);
    EXPECT_TRUE(flag(cpsr_c));
    set_flags(false, false, false, false);
    arm_dp(m, 1, 13, 1, 0, 0, 0x000, 0, 0);
    EXPECT_FALSE(flag(cpsr_c));
    EXPECT_TRUE(flag(cpsr_z));
    // MOV and ADD without S never take C from the rotation.
    set_flags(false, false, false, false);
    arm_dp(m, 1, 13, 0, 0, 0, 0x102, 0, 0);
    m->regs[1] = 0;
    arm_dp(m, 1, 4, 0, 1, 0, 0x102, 0, 0);
    EXPECT_EQ(m->regs[0], 0x80000000u);
    EXPECT_EQ(m->cpsr, 0x1Fu);
    // ADDS 0 + 0x80000000: the adder's C (0) stands, not the rotation's bit 31.
    arm_dp(m, 1, 4, 1, 1, 0, 0x102, 0, 0);
    EXPECT_FALSE(flag(cpsr_c));
    // ROR by 30 of 0xFF: 0x3FC, bit 31 clear, so C clears.
    set_flags(false, false, true, false);
    arm_dp(m, 1, 13, 1, 0, 0, 0xFFF, 0, 0);
    EXPECT_EQ(m->regs[0], 0x3FCu);
    EXPECT_FALSE(flag(cpsr_c));
}

TEST_F(arm_exec, ReadsOfR15) {
    const uint32_t at = pc();
    // ADD r0, pc, #4: PC + 8.
    arm_dp(m, 1, 4, 0, 15, 0, 0x004, 0, 0);
    EXPECT_EQ(m->regs[0], at + 12);
    // MOV r0, pc (immediate shift): PC + 8.
    arm_state(at);
    arm_dp(m, 0, 13, 0, 0, 0, 15, 0, 0);
    EXPECT_EQ(m->regs[0], at + 8);
    // MOV r0, pc, LSL r1 with r1 = 0: a register-specified shift reads Rm = r15
    // as PC + 12.
    arm_state(at);
    m->regs[1] = 0;
    arm_dp(m, 0, 13, 0, 0, 0, 0x11F, 0, 0);
    EXPECT_EQ(m->regs[0], at + 12);
    // ADD r0, pc, r2, LSL r1: Rn = r15 stays PC + 8 in the register form.
    arm_state(at);
    m->regs[2] = 0;
    arm_dp(m, 0, 4, 0, 15, 0, 0x112, 0, 0);
    EXPECT_EQ(m->regs[0], at + 8);
    // MOV r0, r2, LSL pc: the amount is the low byte of PC + 8.
    arm_state(0x03000100);
    m->regs[2] = 1;
    arm_dp(m, 0, 13, 0, 0, 0, 0xF12, 0, 0);
    EXPECT_EQ(m->regs[0], 1u << 8);  // 0x03000108 & 0xFF
    // Only the low byte of Rs counts: 0x104 shifts by 4.
    arm_state(at);
    m->regs[3] = 0x104;
    arm_dp(m, 0, 13, 0, 0, 0, 0x312, 0, 0);
    EXPECT_EQ(m->regs[0], 1u << 4);
}

TEST_F(arm_exec, ExceptionReturnThroughSubsPcLr) {
    // SUBS pc, lr, #4 in IRQ mode: the whole SPSR comes back, T included, and
    // the target is aligned by the restored T.
    for (bool thumb : {false, true}) {
        SCOPED_TRACE(thumb ? "to Thumb" : "to ARM");
        m->cpsr = 0x92 | cpsr_n;
        m->regs[reg_pc] = iwram + 0x100;
        m->spsr = 0x6000001F | (thumb ? cpsr_t : 0);
        m->regs[reg_sp] = 0x1111;
        m->regs[reg_lr] = 0x03000207;
        arm_dp(m, 1, 2, 1, 14, 15, 4, 0, 0);
        EXPECT_EQ(m->cpsr, m->spsr);
        EXPECT_EQ(pc(), thumb ? 0x03000202u : 0x03000200u);
        EXPECT_EQ(m->regs[reg_sp], 0x1111u) << "no bank swap";
        EXPECT_EQ(m->regs[reg_lr], 0x03000207u);
    }
    // Without S the CPSR stays and T is not taken from the result.
    arm_state(iwram);
    m->regs[1] = 0x03000123;
    arm_dp(m, 0, 13, 0, 0, 15, 1, 0, 0);
    EXPECT_EQ(pc(), 0x03000120u);
    EXPECT_EQ(m->cpsr, 0x1Fu);
}

TEST_F(arm_exec, CompareIntoR15DoesNotJump) {
    const uint32_t at = pc();
    m->regs[1] = 3;
    arm_dp(m, 1, 10, 1, 1, 15, 3, 0, 0);  // CMP r1, #3 with Rd = 15
    EXPECT_EQ(pc(), at + 4);
    EXPECT_TRUE(flag(cpsr_z));
    arm_dp(m, 1, 8, 0, 1, 15, 3, 0, 0);  // TST with S clear and Rd = 15
    EXPECT_EQ(pc(), at + 8);
}

// ---------------------------------------------------------------- arm_mem

TEST_F(arm_exec, SingleTransferWriteBackOrder) {
    const uint32_t base = ewram + 0x100;
    put32(base, 0xCAFEBABE);
    // LDR r0, [r0], #4: the loaded word wins over the write-back.
    m->regs[0] = base;
    arm_mem(m, 0, 0, 1, 0, 0, 1, 0, 0, 4);
    EXPECT_EQ(m->regs[0], 0xCAFEBABEu);
    // LDR r0, [r0, #4]!: likewise.
    put32(base + 4, 0x12345678);
    m->regs[0] = base;
    arm_mem(m, 0, 1, 1, 0, 1, 1, 0, 0, 4);
    EXPECT_EQ(m->regs[0], 0x12345678u);
    // STR r0, [r0], #4: the old r0 is stored, then r0 moves on.
    m->regs[0] = base + 0x20;
    arm_mem(m, 0, 0, 1, 0, 0, 0, 0, 0, 4);
    EXPECT_EQ(get32(base + 0x20), base + 0x20);
    EXPECT_EQ(m->regs[0], base + 0x24);
    // STR r1, [r0, #-4]!: pre-indexed down with write-back.
    m->regs[1] = 0xA5A5A5A5;
    arm_mem(m, 0, 1, 0, 0, 1, 0, 0, 1, 4);
    EXPECT_EQ(m->regs[0], base + 0x20);
    EXPECT_EQ(get32(base + 0x20), 0xA5A5A5A5u);
    // LDR r2, [r0, #-0x20]: no write-back without W.
    arm_mem(m, 0, 1, 0, 0, 0, 1, 0, 2, 0x20);
    EXPECT_EQ(m->regs[2], 0xCAFEBABEu);
    EXPECT_EQ(m->regs[0], base + 0x20);
    // Post-indexed with W (the user-mode form) is an ordinary post-index.
    m->regs[3] = base;
    arm_mem(m, 0, 0, 1, 0, 1, 1, 3, 4, 8);
    EXPECT_EQ(m->regs[4], 0xCAFEBABEu);
    EXPECT_EQ(m->regs[3], base + 8);
    EXPECT_EQ(pc(), iwram + 0x100 + 6 * 4);
}

TEST_F(arm_exec, SingleTransferBytesAndRegisterOffsets) {
    const uint32_t base = ewram + 0x200;
    put32(base, 0x443322F1);
    put32(base + 0x40, 0x01020304);
    // LDRB zero-extends.
    m->regs[0] = base;
    arm_mem(m, 0, 1, 1, 1, 0, 1, 0, 1, 0);
    EXPECT_EQ(m->regs[1], 0xF1u);
    // STRB keeps the low byte only.
    m->regs[2] = 0xFFFFFF99;
    arm_mem(m, 0, 1, 1, 1, 0, 0, 0, 2, 1);
    EXPECT_EQ(get32(base), 0x443399F1u);
    // LDR r2, [r0, r1, LSL #4] with r1 = 4.
    m->regs[1] = 4;
    arm_mem(m, 1, 1, 1, 0, 0, 1, 0, 2, (4 << 7) | 1);
    EXPECT_EQ(m->regs[2], 0x01020304u);
    // LSR #0 in an offset shifts by 32: offset 0.
    m->regs[1] = 0x7FFFFFFF;
    arm_mem(m, 1, 1, 1, 0, 0, 1, 0, 3, (0 << 7) | (1 << 5) | 1);
    EXPECT_EQ(m->regs[3], 0x443399F1u);
    // ROR #0 is RRX with the current C and leaves the flags: 0x80 RRX C=1 is
    // 0x80000040; subtracted from base + 0x80000080 it gives base + 0x40.
    set_flags(false, true, true, false);
    m->regs[1] = 0x80;
    m->regs[5] = base + 0x80000080;
    arm_mem(m, 1, 1, 0, 0, 0, 1, 5, 6, (0 << 7) | (3 << 5) | 1);
    EXPECT_EQ(m->regs[6], 0x01020304u);
    EXPECT_EQ(m->cpsr >> 28, 0x6u) << "flags untouched";
    // A misaligned word load is rotated by the bus.
    m->regs[0] = base + 0x41;
    arm_mem(m, 0, 1, 1, 0, 0, 1, 0, 7, 0);
    EXPECT_EQ(m->regs[7], 0x04010203u);
}

TEST_F(arm_exec, SingleTransferR15) {
    const uint32_t at = pc();
    // LDR r0, [pc, #0x10]: the literal at PC + 8 + 0x10.
    put32(at + 0x18, 0x0BADF00D);
    arm_mem(m, 0, 1, 1, 0, 0, 1, 15, 0, 0x10);
    EXPECT_EQ(m->regs[0], 0x0BADF00Du);
    // STR pc, [r1]: PC + 12.
    arm_state(at);
    m->regs[1] = ewram + 0x300;
    arm_mem(m, 0, 1, 1, 0, 0, 0, 1, 15, 0);
    EXPECT_EQ(get32(ewram + 0x300), at + 12);
    // LDR pc, [r1] of an odd value stays in ARM state, bits 0-1 cleared,
    // even when T was set before.
    put32(ewram + 0x300, 0x03000123);
    m->cpsr |= cpsr_t;
    arm_mem(m, 0, 1, 1, 0, 0, 1, 1, 15, 0);
    EXPECT_EQ(pc(), 0x03000120u);
    EXPECT_FALSE(flag(cpsr_t));
    // A write-back into r15 stores the updated base, then the advance adds 4.
    arm_state(at);
    arm_mem(m, 0, 1, 1, 0, 1, 1, 15, 0, 4);
    EXPECT_EQ(pc(), at + 8 + 4 + 4);
}

// ---------------------------------------------------------------- arm_half

TEST_F(arm_exec, HalfwordTransfers) {
    const uint32_t base = ewram + 0x400;
    put32(base, 0x80018033);  // bytes 33 80 01 80
    put32(base + 4, 0x00000000);
    // LDRH r0, [r0, #2]!: the updated base wins.
    m->regs[0] = base;
    arm_half(m, 1, 1, 1, 1, 1, 0, 0, 2, 1);
    EXPECT_EQ(m->regs[0], base + 2);
    // LDRH r1, [r2, #2]: zero-extended.
    m->regs[2] = base;
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 2, 1);
    EXPECT_EQ(m->regs[1], 0x8001u);
    // LDRSH at an even address: sign-extended halfword.
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 2, 3);
    EXPECT_EQ(m->regs[1], 0xFFFF8001u);
    // LDRSH at an odd address: the sign-extended byte there.
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 1, 3);
    EXPECT_EQ(m->regs[1], 0xFFFFFF80u);
    // LDRSB.
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 0, 2);
    EXPECT_EQ(m->regs[1], 0x33u);
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 3, 2);
    EXPECT_EQ(m->regs[1], 0xFFFFFF80u);
    // LDRH at an odd address: the low 16 bits of the bus's swapped read.
    arm_half(m, 1, 1, 1, 0, 1, 2, 1, 1, 1);
    EXPECT_EQ(m->regs[1], 0x3380u);
    // Register offset: LDRH r1, [r2, -r3] post-indexed.
    m->regs[3] = 2;
    m->regs[2] = base + 2;
    arm_half(m, 0, 0, 0, 0, 1, 2, 1, 3, 1);
    EXPECT_EQ(m->regs[1], 0x8001u);
    EXPECT_EQ(m->regs[2], base);
    // STRH r4, [r2], #0x12 with an 8-bit immediate split over two nibbles.
    m->regs[4] = 0xABCD1234;
    arm_half(m, 0, 1, 1, 0, 0, 2, 4, 0x12, 1);
    EXPECT_EQ(get32(base), 0x80011234u);
    EXPECT_EQ(m->regs[2], base + 0x12);
}

TEST_F(arm_exec, HalfwordR15) {
    const uint32_t at = pc();
    // STRH pc stores PC + 8, not PC + 12.
    m->regs[0] = ewram + 0x500;
    arm_half(m, 1, 1, 1, 0, 0, 0, 15, 0, 1);
    EXPECT_EQ(get16(ewram + 0x500), (at + 8) & 0xFFFF);
    EXPECT_EQ(pc(), at + 4);
    // LDRH into r15 takes the value as loaded: no alignment, T unchanged.
    put16(ewram + 0x500, 0x0123);
    arm_half(m, 1, 1, 1, 0, 1, 0, 15, 0, 1);
    EXPECT_EQ(pc(), 0x0123u);
    EXPECT_FALSE(flag(cpsr_t));
}

// ---------------------------------------------------------------- arm_block

TEST_F(arm_exec, PushAndPopFrames) {
    const uint32_t at = pc();
    const uint32_t sp = iwram + 0x7F00;
    for (uint32_t r = 0; r < 15; ++r) m->regs[r] = 0x100 + r;
    m->regs[reg_sp] = sp;
    // STMDB sp!, {r4-r11, lr, pc}.
    arm_block(m, 1, 0, 0, 1, 0, 13, 0xCFF0);
    EXPECT_EQ(m->regs[reg_sp], sp - 40);
    for (uint32_t r = 4; r <= 11; ++r) EXPECT_EQ(get32(sp - 40 + 4 * (r - 4)), 0x100 + r);
    EXPECT_EQ(get32(sp - 8), 0x10Eu);
    EXPECT_EQ(get32(sp - 4), at + 12) << "r15 is stored as PC + 12";
    EXPECT_EQ(pc(), at + 4);
    // LDMIA sp!, {r4, pc}: the PC (ARM, bits 0-1 cleared), SP 8 higher.
    put32(sp - 36, 0x03000333);
    m->regs[4] = 0;
    arm_block(m, 0, 1, 0, 1, 1, 13, 0x8010);
    EXPECT_EQ(m->regs[4], 0x104u);
    EXPECT_EQ(pc(), 0x03000330u);
    EXPECT_EQ(m->regs[reg_sp], sp - 32);
}

TEST_F(arm_exec, BlockBaseInList) {
    const uint32_t base = ewram + 0x600;
    put32(base, 0x11111111);
    put32(base + 4, 0x22222222);
    // LDMIA r0!, {r0, r1}: a loaded base stays.
    m->regs[0] = base;
    arm_block(m, 0, 1, 0, 1, 1, 0, 0x0003);
    EXPECT_EQ(m->regs[0], 0x11111111u);
    EXPECT_EQ(m->regs[1], 0x22222222u);
    // STMIA r1!, {r0, r1}: the old base is stored, then written back.
    m->regs[0] = 0xAAAA;
    m->regs[1] = base + 0x10;
    arm_block(m, 0, 1, 0, 1, 0, 1, 0x0003);
    EXPECT_EQ(get32(base + 0x10), 0xAAAAu);
    EXPECT_EQ(get32(base + 0x14), base + 0x10);
    EXPECT_EQ(m->regs[1], base + 0x18);
    // LDMDA r12, {r1, r12}: from base - 4 up to base, no write-back.
    m->regs[12] = base + 4;
    arm_block(m, 0, 0, 0, 0, 1, 12, 0x1002);
    EXPECT_EQ(m->regs[1], 0x11111111u);
    EXPECT_EQ(m->regs[12], 0x22222222u);
    // STMIB r2!, {r3}: first address base + 4.
    m->regs[2] = base + 0x20;
    m->regs[3] = 0x33;
    arm_block(m, 1, 1, 0, 1, 0, 2, 0x0008);
    EXPECT_EQ(get32(base + 0x24), 0x33u);
    EXPECT_EQ(m->regs[2], base + 0x24);
    // LDMDA r2, {r4, r5} without write-back: base - 4 and base.
    put32(base + 0x20, 0x20);
    arm_block(m, 0, 0, 0, 0, 1, 2, 0x0030);
    EXPECT_EQ(m->regs[4], 0x20u);
    EXPECT_EQ(m->regs[5], 0x33u);
    EXPECT_EQ(m->regs[2], base + 0x24);
    // LDMDB r2, {r4, r5}: base - 8 and base - 4.
    put32(base + 0x1C, 0x1C);
    arm_block(m, 1, 0, 0, 0, 1, 2, 0x0030);
    EXPECT_EQ(m->regs[4], 0x1Cu);
    EXPECT_EQ(m->regs[5], 0x20u);
}

TEST_F(arm_exec, BlockEmptyListAndAlignment) {
    const uint32_t at = pc();
    const uint32_t base = ewram + 0x700;
    // STMIA r0!, {}: r15 alone at the base, the base moves by 64.
    m->regs[0] = base;
    arm_block(m, 0, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(get32(base), at + 12);
    EXPECT_EQ(get32(base + 4), 0u);
    EXPECT_EQ(m->regs[0], base + 64);
    // STMDB r0!, {}: r15 at base - 64 (first of sixteen slots).
    arm_state(at);
    m->regs[0] = base + 0x100;
    arm_block(m, 1, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(get32(base + 0xC0), at + 12);
    EXPECT_EQ(m->regs[0], base + 0xC0);
    // LDMIA r1!, {}: loads the PC, base + 64.
    put32(base + 0x200, 0x03000040);
    m->regs[1] = base + 0x200;
    arm_block(m, 0, 1, 0, 1, 1, 1, 0);
    EXPECT_EQ(pc(), 0x03000040u);
    EXPECT_EQ(m->regs[1], base + 0x240);
    // A misaligned base: loads read aligned words, unrotated.
    arm_state(at);
    put32(base + 0x300, 0x01020304);
    m->regs[2] = base + 0x302;
    arm_block(m, 0, 1, 0, 0, 1, 2, 0x0008);
    EXPECT_EQ(m->regs[3], 0x01020304u);
}

TEST_F(arm_exec, BlockStatusRestore) {
    const uint32_t base = ewram + 0x800;
    put32(base, 0x5555);
    put32(base + 4, 0x03000207);
    // LDMIA r0!, {r1, pc}^ from IRQ mode: the SPSR comes back (Thumb) and the
    // PC is aligned by the restored T; r13/r14 do not swap.
    m->cpsr = 0x92;
    m->spsr = 0x8000003F;
    m->regs[0] = base;
    m->regs[reg_sp] = 0x7777;
    arm_block(m, 0, 1, 1, 1, 1, 0, 0x8002);
    EXPECT_EQ(m->cpsr, 0x8000003Fu);
    EXPECT_EQ(pc(), 0x03000206u);
    EXPECT_EQ(m->regs[1], 0x5555u);
    EXPECT_EQ(m->regs[0], base + 8);
    EXPECT_EQ(m->regs[reg_sp], 0x7777u);
    // With S but without r15: no restore.
    arm_state(iwram);
    m->spsr = 0x8000003F;
    m->regs[0] = base;
    arm_block(m, 0, 1, 1, 0, 1, 0, 0x0002);
    EXPECT_EQ(m->cpsr, 0x1Fu);
    EXPECT_EQ(pc(), iwram + 4);
    // STM with S: an ordinary store.
    arm_block(m, 0, 1, 1, 0, 0, 0, 0x0002);
    EXPECT_EQ(m->cpsr, 0x1Fu);
    EXPECT_EQ(get32(base), 0x5555u);
}

// ---------------------------------------------------------------- arm_mul

TEST_F(arm_exec, Multiplies) {
    // SMULL r0, r1, r2, r3 with -1 x 1, S set.
    m->regs[2] = 0xFFFFFFFF;
    m->regs[3] = 1;
    arm_mul(m, 1, 1, 0, 1, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 0xFFFFFFFFu);
    EXPECT_EQ(m->regs[0], 0xFFFFFFFFu);
    EXPECT_TRUE(flag(cpsr_n));
    EXPECT_FALSE(flag(cpsr_z));
    // UMULL of the same registers.
    arm_mul(m, 1, 0, 0, 1, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 0u);
    EXPECT_EQ(m->regs[0], 0xFFFFFFFFu);
    EXPECT_FALSE(flag(cpsr_n));
    // UMULL of 0xFFFFFFFF squared.
    m->regs[3] = 0xFFFFFFFF;
    arm_mul(m, 1, 0, 0, 0, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 0xFFFFFFFEu);
    EXPECT_EQ(m->regs[0], 1u);
    // SMULL 0x80000000 x 0x80000000 = 2^62.
    m->regs[2] = m->regs[3] = 0x80000000;
    arm_mul(m, 1, 1, 0, 0, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 0x40000000u);
    EXPECT_EQ(m->regs[0], 0u);
    // UMLAL: 0x1_FFFFFFFF + 1 x 1.
    m->regs[0] = 0xFFFFFFFF;
    m->regs[1] = 1;
    m->regs[2] = m->regs[3] = 1;
    arm_mul(m, 1, 0, 1, 0, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 2u);
    EXPECT_EQ(m->regs[0], 0u);
    // SMLAL: 5 + (-3 x 4) = -7 over 64 bits; S gives N.
    m->regs[0] = 5;
    m->regs[1] = 0;
    m->regs[2] = static_cast<uint32_t>(-3);
    m->regs[3] = 4;
    arm_mul(m, 1, 1, 1, 1, 1, 0, 3, 2);
    EXPECT_EQ(m->regs[1], 0xFFFFFFFFu);
    EXPECT_EQ(m->regs[0], static_cast<uint32_t>(-7));
    EXPECT_TRUE(flag(cpsr_n));
    // UMULLS giving 0: Z from the whole 64 bits, C and V kept.
    set_flags(false, false, true, true);
    m->regs[2] = 0;
    arm_mul(m, 1, 0, 0, 1, 1, 0, 3, 2);
    EXPECT_EQ(m->cpsr >> 28, 0x7u);
    // RdLo is written before RdHi: with both the same register, RdHi stays.
    m->regs[2] = 0xFFFFFFFF;
    m->regs[3] = 2;
    arm_mul(m, 1, 0, 0, 0, 4, 4, 3, 2);
    EXPECT_EQ(m->regs[4], 1u);
}

TEST_F(arm_exec, ShortMultiplies) {
    // MULS r0, r1, r2 with a zero result: Z, C and V unchanged.
    set_flags(true, false, true, true);
    m->regs[1] = 0x10000;
    m->regs[2] = 0x10000;
    arm_mul(m, 0, 0, 0, 1, 0, 0, 2, 1);
    EXPECT_EQ(m->regs[0], 0u);
    EXPECT_EQ(m->cpsr >> 28, 0x7u);
    // MUL keeps the low 32 bits; MLA adds Rn.
    m->regs[1] = 0xFFFFFFFF;
    m->regs[2] = 0xFFFFFFFF;
    arm_mul(m, 0, 0, 0, 0, 0, 9, 2, 1);
    EXPECT_EQ(m->regs[0], 1u);
    m->regs[3] = 41;
    arm_mul(m, 0, 0, 1, 0, 0, 3, 2, 1);
    EXPECT_EQ(m->regs[0], 42u);
    EXPECT_EQ(pc(), iwram + 0x100 + 12);
    // Rm = r15 reads PC + 8.
    m->regs[2] = 1;
    const uint32_t at = pc();
    arm_mul(m, 0, 0, 0, 0, 0, 0, 2, 15);
    EXPECT_EQ(m->regs[0], at + 8);
}

// ---------------------------------------------------------------- arm_status

TEST_F(arm_exec, StatusReads) {
    m->cpsr = 0x6000001F;
    m->spsr = 0x900000D2;
    arm_status(m, 0, 0, 3, 0);
    EXPECT_EQ(m->regs[3], 0x6000001Fu);
    arm_status(m, 0, 1, 0, 0);
    EXPECT_EQ(m->regs[0], 0x900000D2u);
    EXPECT_EQ(pc(), iwram + 0x108);
    // MRS into r15 leaves the status word + 4 in the PC.
    arm_status(m, 0, 0, 15, 0);
    EXPECT_EQ(pc(), 0x6000001Fu + 4);
}

TEST_F(arm_exec, StatusWritesAndBanking) {
    m->regs[reg_sp] = 0x0300AAA0;
    m->regs[reg_lr] = 0x0800BBB0;
    m->banked_sp[0x12] = 0x03007FA0;
    m->banked_lr[0x12] = 0x138;
    // MSR CPSR_c, r0 with r0 = 0xD2: to IRQ mode, r13/r14 saved and swapped.
    m->regs[0] = 0xD2;
    arm_status(m, 1, 0, 1, 0);
    EXPECT_EQ(m->cpsr, 0xD2u);
    EXPECT_EQ(m->banked_sp[0x1F], 0x0300AAA0u);
    EXPECT_EQ(m->banked_lr[0x1F], 0x0800BBB0u);
    EXPECT_EQ(m->regs[reg_sp], 0x03007FA0u);
    EXPECT_EQ(m->regs[reg_lr], 0x138u);
    // MSR CPSR_fc with the current mode: nothing swaps.
    m->regs[1] = 0xF00000D2;
    m->regs[reg_sp] = 0x1234;
    arm_status(m, 1, 0, 9, 1);
    EXPECT_EQ(m->cpsr, 0xF00000D2u);
    EXPECT_EQ(m->regs[reg_sp], 0x1234u);
    // MSR CPSR_f with another mode in the value: flags only, no swap.
    m->regs[2] = 0x0000001F;
    arm_status(m, 1, 0, 8, 2);
    EXPECT_EQ(m->cpsr, 0x000000D2u);
    EXPECT_EQ(m->regs[reg_sp], 0x1234u);
    // Back to system mode: its slots come back; a never-used mode's slots are 0.
    m->regs[3] = 0x1F;
    arm_status(m, 1, 0, 1, 3);
    EXPECT_EQ(m->regs[reg_sp], 0x0300AAA0u);
    EXPECT_EQ(m->banked_sp[0x12], 0x1234u);
    m->regs[3] = 0x13;
    arm_status(m, 1, 0, 1, 3);
    EXPECT_EQ(m->regs[reg_sp], 0u);
    EXPECT_EQ(m->regs[reg_lr], 0u);
    // User and system modes keep separate copies.
    m->regs[reg_sp] = 0x5000;
    m->regs[3] = 0x10;
    arm_status(m, 1, 0, 1, 3);
    EXPECT_EQ(m->regs[reg_sp], 0u);
    m->regs[3] = 0x1F;
    arm_status(m, 1, 0, 1, 3);
    EXPECT_EQ(m->regs[reg_sp], 0x0300AAA0u);
}

TEST_F(arm_exec, StatusWriteForms) {
    // MSR CPSR_f, #0xF0000000 (0xF0 rotated right by 8).
    const uint32_t at = pc();
    arm_status(m, 1, 0, 8, 0x10000 | 0x4F0);
    EXPECT_EQ(m->cpsr, 0xF000001Fu);
    // MSR SPSR_fsxc, r0 and a masked write of the extension byte only.
    m->regs[0] = 0x12345678;
    arm_status(m, 1, 1, 15, 0);
    EXPECT_EQ(m->spsr, 0x12345678u);
    m->regs[0] = 0xFFFFFFFF;
    arm_status(m, 1, 1, 2, 0);
    EXPECT_EQ(m->spsr, 0x1234FF78u);
    arm_status(m, 1, 1, 4, 0);
    EXPECT_EQ(m->spsr, 0x12FFFF78u);
    // Writing T through MSR does not move or realign the PC.
    m->regs[1] = 0x3F;
    arm_status(m, 1, 0, 1, 1);
    EXPECT_TRUE(flag(cpsr_t));
    EXPECT_EQ(pc(), at + 20);
    // The register form with r15 reads PC + 8 (T is set now: PC + 4).
    arm_status(m, 1, 1, 15, 15);
    EXPECT_EQ(m->spsr, at + 20 + 4);
}

// ---------------------------------------------------------------- branch

TEST_F(arm_exec, CommonJump) {
    m->cpsr = 0xF00000DF;
    branch(m, 0x08000123, 1);
    EXPECT_EQ(pc(), 0x08000122u);
    EXPECT_EQ(m->cpsr, 0xF00000FFu);
    branch(m, 0x08000123, 0);
    EXPECT_EQ(pc(), 0x08000120u);
    EXPECT_EQ(m->cpsr, 0xF00000DFu);
    branch(m, 0x08000126, 0);
    EXPECT_EQ(pc(), 0x08000124u);
}

}  // namespace
