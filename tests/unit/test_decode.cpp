// The shared decoder: the order of the pattern rows, the fields in executor
// order, the printed calls, and the condition table.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/decode.h"

namespace {

std::string arm_call(uint32_t word) {
    char buf[160];
    arm_decoded d = decode_arm(word);
    if (decode_print_arm_call(buf, sizeof buf, "m", d) < 0) return "inline";
    return buf;
}

std::string thumb_call(uint32_t half) {
    char buf[160];
    thumb_decoded d = decode_thumb(half);
    if (decode_print_thumb_call(buf, sizeof buf, "m", d) < 0) return "inline";
    return buf;
}

// Instruction words of translated code and the executor calls they become.
TEST(Decode, ArmWordsBecomeExecutorCalls) {
    const struct {
        uint32_t word;
        const char* call;
    } cases[] = {
        {0xE1A0C00D, "arm_dp(m, 0, 13, 0, 0, 12, 13, 0, 0)"},          // mov r12, sp
        {0xE92DD800, "arm_block(m, 1, 0, 0, 1, 0, 13, 0xd800)"},       // stmdb sp!, {r11, r12, lr, pc}
        {0xE59F0190, "arm_mem(m, 0, 1, 1, 0, 0, 1, 15, 0, 0x190)"},    // ldr r0, [pc, #0x190]
        {0xB2833003, "arm_dp(m, 1, 4, 0, 3, 3, 3, 0, 0)"},             // addlt r3, r3, #3
        {0xE1A03143, "arm_dp(m, 0, 13, 0, 0, 3, 0x143, 0, 0)"},        // mov r3, r3, asr #2
        {0xE7972001, "arm_mem(m, 1, 1, 1, 0, 0, 1, 7, 2, 1)"},         // ldr r2, [r7, r1]
        {0xE1D221BA, "arm_half(m, 1, 1, 1, 0, 1, 2, 2, 26, 1)"},       // ldrh r2, [r2, #0x1A]
        {0xE1A0E00F, "arm_dp(m, 0, 13, 0, 0, 14, 15, 0, 0)"},          // mov lr, pc
        {0xE02C0C92, "arm_mul(m, 0, 0, 1, 0, 12, 0, 12, 2)"},          // mla r12, r2, r12, r0
        {0xE7921103, "arm_mem(m, 1, 1, 1, 0, 0, 1, 2, 1, 0x103)"},     // ldr r1, [r2, r3, lsl #2]
        {0xE81C1002, "arm_block(m, 0, 0, 0, 0, 1, 12, 0x1002)"},       // ldmda r12, {r1, r12}
        {0xE91B6800, "arm_block(m, 1, 0, 0, 0, 1, 11, 0x6800)"},       // ldmdb r11, {r11, sp, lr}
        {0xE10F3000, "arm_status(m, 0, 0, 3, 0)"},                     // mrs r3, cpsr
        {0xE0344041, "arm_dp(m, 0, 1, 1, 4, 4, 65, 0, 0)"},            // eors r4, r4, r1, asr #32
        {0xE129F003, "arm_status(m, 1, 0, 9, 3)"},                     // msr cpsr_fc, r3
        {0xE169F000, "arm_status(m, 1, 1, 9, 0)"},                     // msr spsr_fc, r0
        {0xE328F4F0, "arm_status(m, 1, 0, 8, 0x104f0)"},               // msr cpsr_f, #0xF0000000
        {0xE0810392, "arm_mul(m, 1, 0, 0, 0, 1, 0, 3, 2)"},            // umull r0, r1, r2, r3
        {0xE0F10392, "arm_mul(m, 1, 1, 1, 1, 1, 0, 3, 2)"},            // smlals r0, r1, r2, r3
        {0xE0100291, "arm_mul(m, 0, 0, 0, 1, 0, 0, 2, 1)"},            // muls r0, r1, r2
        {0xE12FFF1C, "inline"},                                        // bx r12
        {0xEB00000A, "inline"},                                        // bl
        {0xEF0B0000, "inline"},                                        // swi 0x0B
        {0xE1012092, "inline"},                                        // swp r2, r2, [r1]
    };
    for (const auto& t : cases) EXPECT_EQ(arm_call(t.word), t.call) << std::hex << t.word;
}

TEST(Decode, ArmPatternOrder) {
    const struct {
        uint32_t word;
        arm_form form;
        const char* why;
    } cases[] = {
        {0xE12FFF1E, arm_form::bx, "bx lr"},
        {0x012FFF1E, arm_form::bx, "bxeq lr"},
        {0xE12FFF3E, arm_form::msr, "BX pattern with bits 4-7 = 3 falls to MSR"},
        {0xE12FF00E, arm_form::msr, "msr cpsr_fsxc, lr"},
        {0xEF000011, arm_form::swi, "swi"},
        {0xEA000000, arm_form::b, "b"},
        {0x4B000000, arm_form::b, "blmi"},
        {0xE8BD8010, arm_form::block, "ldmia sp!, {r4, pc}"},
        {0xE0810392, arm_form::mul_long, "umull"},
        {0xE0C10392, arm_form::mul_long, "smull"},
        {0xE0000291, arm_form::mul, "mul"},
        {0xE0200291, arm_form::mul, "mla"},
        {0xE0000091, arm_form::mul, "mul r0, r1, r0"},
        {0xE00000B1, arm_form::half, "strh r0, [r0], -r1: bits 4-7 = 1011 are not a multiply"},
        {0xE1100090, arm_form::half, "bits 4-7 = 1001 with bit 24 and bit 20: neither multiply nor SWP"},
        {0xE1012092, arm_form::swp, "swp"},
        {0xE1412092, arm_form::swp, "swpb"},
        {0xE1012192, arm_form::half, "SWP shape with bits 8-11 set"},
        {0xE1D221BA, arm_form::half, "ldrh"},
        {0xE1D220DA, arm_form::half, "ldrsb"},
        {0xE10F3000, arm_form::mrs, "mrs r3, cpsr"},
        {0xE14F0000, arm_form::mrs, "mrs r0, spsr"},
        {0xE10F3001, arm_form::dp, "MRS shape with bits 0-3 set is TST with S clear"},
        {0xE1AF3000, arm_form::dp, "mov r3, r0 is not MRS"},
        {0xE129F003, arm_form::msr, "msr cpsr_fc, r3"},
        {0xE328F4F0, arm_form::msr, "msr immediate"},
        {0xE1290003, arm_form::dp, "MSR shape with bits 12-15 clear is TEQ with S clear"},
        {0xE3300001, arm_form::dp, "teq r0, #1"},
        {0xE59F0190, arm_form::mem, "ldr literal"},
        {0xE7900011, arm_form::mem, "bits 25-27 = 011 with bit 4 set: register-offset transfer"},
        {0xE6000010, arm_form::mem, "the same with every other field clear"},
        {0xE1A0C00D, arm_form::dp, "mov"},
        {0x00000000, arm_form::dp, "andeq r0, r0, r0"},
        {0xE0000090, arm_form::mul, "mul r0, r0, r0"},
        {0xEE000010, arm_form::unsupported, "mcr"},
        {0xEC000000, arm_form::unsupported, "stc"},
        {0xED900000, arm_form::unsupported, "ldc"},
        {0xEE100F10, arm_form::unsupported, "mrc"},
        {0xF0000000, arm_form::never, "condition 15"},
        {0xFA000000, arm_form::never, "condition 15 branch"},
        {0xFFFFFFFF, arm_form::never, "all ones"},
    };
    for (const auto& t : cases) {
        arm_decoded d = decode_arm(t.word);
        EXPECT_EQ(static_cast<int>(d.form), static_cast<int>(t.form))
            << t.why << " " << std::hex << t.word;
        EXPECT_EQ(d.cond, t.word >> 28);
    }
}

TEST(Decode, ArmInlineFields) {
    arm_decoded bx = decode_arm(0x012FFF1C);
    EXPECT_EQ(bx.args[0], 12u);
    EXPECT_EQ(bx.cond, 0u);
    arm_decoded swi = decode_arm(0xEF0B1234);
    EXPECT_EQ(swi.args[0], 0x0Bu);
    // bl 0x08000324 at 0x080002F4; beq 0x08017F4C at 0x08017E98; b . at 0x100.
    arm_decoded bl = decode_arm(0xEB00000A);
    EXPECT_EQ(bl.args[0], 1u);
    EXPECT_EQ(decode_arm_branch_target(0x080002F4, bl), 0x08000324u);
    arm_decoded beq = decode_arm(0x0A00002B);
    EXPECT_EQ(beq.args[0], 0u);
    EXPECT_EQ(decode_arm_branch_target(0x08017E98, beq), 0x08017F4Cu);
    EXPECT_EQ(decode_arm_branch_target(0x100, decode_arm(0xEAFFFFFE)), 0x100u);
    EXPECT_EQ(decode_arm_branch_target(0x08000000, decode_arm(0xEA800000)), 0x06000008u);
    arm_decoded swp = decode_arm(0xE1423091);  // swpb r3, r1, [r2]
    EXPECT_EQ(swp.args[0], 1u);
    EXPECT_EQ(swp.args[1], 2u);
    EXPECT_EQ(swp.args[2], 3u);
    EXPECT_EQ(swp.args[3], 1u);
}

// The compile-time index over bits 20-27 and 4-7 only skips rows; it must
// give the same answer as testing every row in order.
TEST(Decode, IndexedLookupMatchesTheOrderedRows) {
    auto linear = [](uint32_t word) {
        for (const auto& row : decode_arm_rows)
            if ((word & row.mask) == row.value) return static_cast<arm_form>(row.form);
        return arm_form::unsupported;
    };
    std::mt19937 rng(3);
    for (uint32_t key = 0; key < 4096; ++key) {
        for (int i = 0; i < 16; ++i) {
            uint32_t noise = rng();
            // Bits 8-19 and 0-3 all ones or zeros now and then, to hit the
            // BX, SWP, MRS and MSR rows.
            if (i == 0) noise = 0;
            if (i == 1) noise = 0xFFFFFFFF;
            if (i == 2) noise = 0x000FFF00;
            if (i == 3) noise = 0x000FF000;
            if (i == 4) noise = 0x000F0000;
            uint32_t word = (noise & ~0xFFF000F0u) | 0xE0000000u | ((key & 0xFF0) << 16) |
                            ((key & 0xF) << 4);
            ASSERT_EQ(static_cast<int>(decode_arm_row(word)), static_cast<int>(linear(word)))
                << std::hex << word;
        }
    }
}

TEST(Decode, ThumbHalfwordsBecomeExecutorCalls) {
    const struct {
        uint32_t half;
        const char* call;
    } cases[] = {
        {0xB530, "thumb(m, 10, 0, 48, 1, 0)"},   // push {r4, r5, lr}
        {0x1C05, "thumb(m, 0, 3, 16, 0, 5)"},    // adds r5, r0, #0
        {0x2300, "thumb(m, 1, 0, 3, 0, 0)"},     // movs r3, #0
        {0x4293, "thumb(m, 2, 10, 2, 3, 0)"},    // cmp r3, r2
        {0x7809, "thumb(m, 5, 3, 0, 1, 1)"},     // ldrb r1, [r1]
        {0xBC30, "thumb(m, 10, 1, 48, 0, 0)"},   // pop {r4, r5}
        {0x4657, "thumb(m, 3, 2, 10, 7, 0)"},    // mov r7, r10
        {0xB084, "thumb(m, 9, 1, 16, 0, 0)"},    // sub sp, #16
        {0x9C0C, "thumb(m, 7, 1, 4, 48, 0)"},    // ldr r4, [sp, #48]
        {0x0208, "thumb(m, 0, 0, 8, 1, 0)"},     // lsls r0, r1, #8
        {0x4450, "thumb(m, 3, 0, 10, 0, 0)"},    // add r0, r10
        {0x8801, "thumb(m, 6, 1, 0, 0, 1)"},     // ldrh r1, [r0]
        {0x435D, "thumb(m, 2, 13, 3, 5, 0)"},    // muls r5, r3
        {0x4247, "thumb(m, 2, 9, 0, 7, 0)"},     // negs r7, r0
        {0xCA01, "thumb(m, 11, 1, 2, 1, 0)"},    // ldmia r2!, {r0}
        {0xA901, "thumb(m, 8, 1, 1, 4, 0)"},     // add r1, sp, #4
        {0x5E1A, "thumb(m, 4, 7, 0, 3, 2)"},     // ldrsh r2, [r3, r0]
        {0x4778, "thumb(m, 3, 3, 15, 0, 0)"},    // bx pc
        {0x46C0, "thumb(m, 3, 2, 8, 8, 0)"},     // mov r8, r8
        {0xBD10, "thumb(m, 10, 1, 16, 1, 0)"},   // pop {r4, pc}
        {0x1E48, "thumb(m, 0, 3, 25, 1, 0)"},    // subs r0, r1, #1
        {0x1A88, "thumb(m, 0, 3, 10, 1, 0)"},    // subs r0, r1, r2
        {0x4C16, "inline"},                      // ldr r4, [pc, #88]
        {0xF008, "inline"},                      // bl, first half
        {0xFC61, "inline"},                      // bl, second half
        {0xDF0B, "inline"},                      // swi 0x0b
        {0xDA06, "inline"},                      // bge
        {0xE0DD, "inline"},                      // b
    };
    for (const auto& t : cases) EXPECT_EQ(thumb_call(t.half), t.call) << std::hex << t.half;
}

TEST(Decode, ThumbInlineFields) {
    // bl 0x08015e20 from 0x0800d55a: r14 = 0x0801555e after the first half,
    // and the second half adds 0x8c2.
    thumb_decoded hi = decode_thumb(0xF008);
    ASSERT_EQ(hi.form, thumb_form::bl_high);
    EXPECT_EQ(0x0800d55a + 4 + hi.args[0], 0x0801555eu);
    thumb_decoded lo = decode_thumb(0xFC61);
    ASSERT_EQ(lo.form, thumb_form::bl_low);
    EXPECT_EQ(lo.args[0], 0x8C2u);
    EXPECT_EQ(0x0800d55a + 4 + decode_thumb(0xF7FF).args[0], 0x0800d55a + 4 - 4096);
    // ldr r4, [pc, #88].
    thumb_decoded ld = decode_thumb(0x4C16);
    ASSERT_EQ(ld.form, thumb_form::pc_load);
    EXPECT_EQ(ld.args[0], 4u);
    EXPECT_EQ(ld.args[1], 88u);
    // b . and beq . and the always-branch of condition 14.
    EXPECT_EQ(decode_thumb_branch_target(0x08000100, decode_thumb(0xE7FE)), 0x08000100u);
    thumb_decoded beq = decode_thumb(0xD0FE);
    ASSERT_EQ(beq.form, thumb_form::bcond);
    EXPECT_EQ(beq.args[0], 0u);
    EXPECT_EQ(decode_thumb_branch_target(0x08000100, beq), 0x08000100u);
    thumb_decoded bal = decode_thumb(0xDE10);
    ASSERT_EQ(bal.form, thumb_form::bcond);
    EXPECT_EQ(bal.args[0], 14u);
    EXPECT_EQ(decode_thumb_branch_target(0x08000100, bal), 0x08000124u);
    EXPECT_EQ(decode_thumb_branch_target(0x08000100, decode_thumb(0xE400)), 0x08000100u + 4 - 2048);
    thumb_decoded swi = decode_thumb(0xDF11);
    ASSERT_EQ(swi.form, thumb_form::swi);
    EXPECT_EQ(swi.args[0], 0x11u);
}

// Every top byte, classified from the format descriptions by ranges.
TEST(Decode, ThumbRowsByTopByte) {
    auto expected = [](uint32_t t) -> std::pair<thumb_form, int> {
        using f = thumb_form;
        if (t >= 0xF8) return {f::bl_low, -1};
        if (t >= 0xF0) return {f::bl_high, -1};
        if (t >= 0xE8) return {f::unsupported, -1};
        if (t >= 0xE0) return {f::b, -1};
        if (t == 0xDF) return {f::swi, -1};
        if (t >= 0xD0) return {f::bcond, -1};
        if (t >= 0xC0) return {f::format, 11};
        if (t == 0xB0) return {f::format, 9};
        if (t == 0xB4 || t == 0xB5 || t == 0xBC || t == 0xBD) return {f::format, 10};
        if (t >= 0xB0) return {f::unsupported, -1};
        if (t >= 0xA0) return {f::format, 8};
        if (t >= 0x90) return {f::format, 7};
        if (t >= 0x80) return {f::format, 6};
        if (t >= 0x60) return {f::format, 5};
        if (t >= 0x50) return {f::format, 4};
        if (t >= 0x48) return {f::pc_load, -1};
        if (t >= 0x44) return {f::format, 3};
        if (t >= 0x40) return {f::format, 2};
        if (t >= 0x20) return {f::format, 1};
        return {f::format, 0};
    };
    for (uint32_t t = 0; t < 256; ++t) {
        for (uint32_t low : {0x00u, 0xFFu, 0x5Au}) {
            thumb_decoded d = decode_thumb((t << 8) | low);
            auto [form, cls] = expected(t);
            EXPECT_EQ(static_cast<int>(d.form), static_cast<int>(form)) << std::hex << t;
            if (cls >= 0) {
                EXPECT_EQ(d.args[0], static_cast<uint32_t>(cls)) << std::hex << t;
            }
        }
    }
}

TEST(Decode, ConditionTable) {
    for (uint32_t flags = 0; flags < 16; ++flags) {
        bool n = flags & 8, z = flags & 4, c = flags & 2, v = flags & 1;
        const bool want[16] = {z,      !z,          c,       !c,       n,        !n,
                               v,      !v,          c && !z, !c || z,  n == v,   n != v,
                               !z && n == v,        z || n != v,       true,     false};
        for (uint32_t cond = 0; cond < 16; ++cond)
            EXPECT_EQ(decode_condition((flags << 28) | 0x0FFFFFFF, cond), want[cond])
                << "cond " << cond << " flags " << flags;
    }
}

TEST(Decode, PrintedCallFitsOrTruncates) {
    char small[12];
    arm_decoded d = decode_arm(0xE1A0C00D);
    int n = decode_print_arm_call(small, sizeof small, "m", d);
    EXPECT_EQ(n, static_cast<int>(std::string("arm_dp(m, 0, 13, 0, 0, 12, 13, 0, 0)").size()));
    EXPECT_EQ(std::string(small), "arm_dp(m, 0");
}

}  // namespace
