// What registers and stack words hold as a function runs: the frame it
// builds, the registers it saves and gives back, SP and register values
// before an instruction, and the facts frame=, reserve=, saves=,
// preserves=, sp= and value= that state them.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/values.h"

namespace {

using namespace recomp_test;

constexpr uint32_t A = 0x08000100;

// A Thumb routine (offsets from A) and the leaf it calls:
//   00 push {r4-r6, lr}     SP 16 below the entry SP; r4-r6 and lr saved
//   02 sub sp, #8           24 below, 8 reserved
//   04 str r0, [sp, #4]     r0 saved at 20 below
//   06 movs r5, #0x87
//   08 lsls r5, r5, #8      r5 = 0x8700
//   0a add r1, sp, #4       r1 = sp-20
//   0c ldr r2, [pc, #0x18]  the word at 0x28
//   0e cmp r0, #0
//   10 beq 16
//   12 movs r3, #1
//   14 b 18
//   16 movs r3, #2          r3 differs on the two paths into 18
//   18 bl B (two halves)    B keeps r1-r3, r5-r14: r0 and r4 are lost
//   1c ldr r6, [sp, #4]     the saved r0
//   1e add sp, #8
//   20 pop {r4-r6}
//   22 pop {r3}             the saved lr
//   24 bx r3
//   28 .word 0x12345678
// B at 0x60: movs r0, #1; movs r4, #0; bx lr.
// An ARM routine at 0x80:
//   80 stmfd sp!, {r4, lr}
//   84 sub sp, sp, #8       16 below, 8 reserved
//   88 moveq r1, #1         r1 is its entry value or 1
//   8c mov r2, #0x3f0       a rotated immediate
//   90 add r3, r2, r2, lsl #2
//   94 str r0, [sp, #4]!    r0 saved at 12 below, SP written back there
//   98 ldr r12, [sp], #4    r12 = the saved r0, SP 8 below
//   9c ldmfd sp!, {r4, pc}
// A Thumb routine at 0xc0 whose BL goes back to its own first PC, a branch
// within its stretch: at 0xc0 the entry state meets the one the BL leaves
// (SP 4 lower, lr its return address), so SP and lr are unknown from there
// on and the push saves nothing known; the pop {pc} goes to a place not
// known, so of r0-r12, which keep their entry values, only the calling
// convention's r4-r11 count as kept:
//   c0 push {lr}; c2 cmp r0, #0; c4 beq ca; c6 bl C; ca pop {pc}
// and one at 0xe0 with a BIOS call: movs r4, #3; movs r0, #1; swi 0x0b; bx lr.
class ValueFacts : public ::testing::Test {
protected:
    void SetUp() override {
        b.thumb(A, {0xb570, 0xb082, 0x9001, 0x2587, t_lsl(5, 5, 8), 0xa901, t_ldr_pc(2, 0x18), 0x2800,
                    t_bcond(cond_eq, A + 0x10, A + 0x16), 0x2301, t_b(A + 0x14, A + 0x18), 0x2302,
                    t_bl_high(A + 0x18, A + 0x60), t_bl_low(A + 0x18, A + 0x60), 0x9e01, 0xb002, 0xbc70, 0xbc08,
                    t_bx(3)});
        b.word(A + 0x28, 0x12345678);
        b.thumb(A + 0x60, {0x2001, 0x2400, t_bx(14)});
        b.arm(A + 0x80, {0xe92d4010, 0xe24dd008, 0x03a01001, 0xe3a02e3f, 0xe0823102, 0xe5ad0004, 0xe49dc004,
                         0xe8bd8010});
        b.thumb(A + 0xc0, {0xb500, 0x2800, t_bcond(cond_eq, A + 0xc4, A + 0xca), t_bl_high(A + 0xc6, A + 0xc0),
                           t_bl_low(A + 0xc6, A + 0xc0), 0xbd00});
        b.thumb(A + 0xe0, {0x2403, 0x2001, 0xdf0b, t_bx(14)});
    }
    image_builder b;
};

TEST_F(ValueFacts, WhatTheRoutinesKeep) {
    ASSERT_EQ(b.analyse("fn_08000100_1 frame=24 reserve=8 saves=r0-r14:r0,r4-r6,lr preserves=r0-r14:r4-r13\n"
                        "    sp=0x08000100:0 sp=0x08000104:24 sp=0x08000118:24 sp=0x08000122:4 sp=0x08000124:0\n"
                        "    value=0x08000118:r5:0x8700 value=0x08000118:r1:sp-20 value=0x08000118:r2:0x12345678\n"
                        "    value=0x0800011e:r2:[0x08000128]\n"
                        "    value=0x0800011c:r2:305419896 value=0x0800011c:lr:0x0800011d value=0x0800011c:r5:34560\n"
                        "    value=0x0800011e:r6:r0 value=0x08000124:r3:lr value=0x08000124:r4:r4\n"
                        "    value=0x08000112:r0:r0 value=0x08000100:sp:sp\n"
                        "fn_08000160_1 frame=0 reserve=0 saves=r0-r14:none preserves=r0-r14:r1-r3,r5-r14\n"
                        "fn_08000180_0 frame=16 reserve=8 saves=r0-r14:r0,r4,lr preserves=r0-r14:r0,r4-r11,sp,lr\n"
                        "    value=0x08000198:r3:0x13b0 value=0x08000198:sp:sp-12 sp=0x0800019c:8\n"
                        "    value=0x0800019c:r12:r0 value=0x08000190:r2:0x3f0 value=0x08000188:r1:r1\n"
                        "fn_080001c0_1 frame=0 saves=lr:none preserves=r0-r14:r4-r11 value=0x080001c6:r0:r0\n"
                        "fn_080001e0_1 preserves=r0-r14:r5-r14 value=0x080001e6:r4:3 value=0x080001e4:r0:1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

TEST_F(ValueFacts, Mismatches) {
    ASSERT_EQ(b.analyse("fn_08000100_1 frame=16 reserve=24 saves=r0-r3:none preserves=r4-r14:r4-r14\n"
                        "    sp=0x08000118:16 sp=0x08000126:0 value=0x08000118:r3:1 value=0x0800011c:r4:r4\n"
                        "    value=0x0800011c:r0:0 value=0x0800011e:r6:r1+4 value=0x0800011a:r3:[0x08000128]\n"
                        "    value=0x08000118:r5:[0x00000010]\n"
                        "fn_08000160_1\n"
                        "fn_08000180_0 value=0x0800018c:r1:1 value=0x08000198:sp:sp-16\n"
                        "fn_080001c0_1 sp=0x080001ca:4 value=0x080001ca:lr:0x080001cb\n"
                        "fn_080001e0_1 value=0x080001e6:r0:1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: frame: expected 16 bytes, found 24 bytes",
                  "d.txt:1: fn_08000100_1: reserve: expected 24 bytes, found 8 bytes",
                  "d.txt:1: fn_08000100_1: saves r0-r3: expected none, found r0",
                  "d.txt:1: fn_08000100_1: preserves r4-r14: expected r4-r14, found r4-r13",
                  "d.txt:2: fn_08000100_1: sp 0x08000118: expected sp-16, found sp-24",
                  "d.txt:2: fn_08000100_1: sp 0x08000126: expected sp, found no translated instruction",
                  "d.txt:2: fn_08000100_1: value 0x08000118 r3: expected 0x00000001, found unknown",
                  "d.txt:2: fn_08000100_1: value 0x0800011c r4: expected r4, found unknown",
                  "d.txt:3: fn_08000100_1: value 0x0800011c r0: expected 0x00000000, found unknown",
                  "d.txt:3: fn_08000100_1: value 0x0800011e r6: expected r1+4, found r0",
                  "d.txt:3: fn_08000100_1: value 0x0800011a r3: expected 0x12345678, found unknown",
                  "d.txt:4: fn_08000100_1: value 0x08000118 r5: expected the word at 0x00000010, found no such word "
                  "in the image",
                  "d.txt:6: fn_08000180_0: value 0x0800018c r1: expected 0x00000001, found unknown",
                  "d.txt:6: fn_08000180_0: value 0x08000198 sp: expected sp-16, found sp-12",
                  "d.txt:7: fn_080001c0_1: sp 0x080001ca: expected sp-4, found unknown",
                  "d.txt:7: fn_080001c0_1: value 0x080001ca lr: expected 0x080001cb, found unknown",
                  "d.txt:8: fn_080001e0_1: value 0x080001e6 r0: expected 0x00000001, found unknown",
              }));
}

// The values as facts write them, and back.
TEST(Values, Text) {
    const std::pair<recomp::guest_value, const char*> texts[] = {
        {recomp::guest_value::of(0x8700), "0x00008700"},
        {recomp::guest_value::from(13, 0u - 300), "sp-300"},
        {recomp::guest_value::from(14), "lr"},
        {recomp::guest_value::from(4, 8), "r4+8"},
        {recomp::guest_value{}, "unknown"},
    };
    for (const auto& [v, text] : texts) {
        EXPECT_EQ(recomp::guest_value_text(v), text);
        if (v.kind == recomp::guest_value::unknown) continue;
        recomp::guest_value back;
        EXPECT_EQ(recomp::guest_value_parse(text, back), "") << text;
        EXPECT_TRUE(back == v) << text;
    }
}

TEST(Values, FactsParse) {
    recomp::description d;
    std::vector<std::string> errors;
    ASSERT_TRUE(recomp::description_parse_text("d.txt",
                                               "fn_08000100_1 frame=300 reserve=0x10 saves=r0-r10:r0,r4-r10\n"
                                               "    preserves=r4-r10,sp:r4-r10,sp sp=0x08000104:24 value=0x08000104:r0:0\n"
                                               "    value=0x08000104:r1:r10-4 value=0x08000106:sp:sp-300\n",
                                               d, errors))
        << errors[0];
    const std::vector<recomp::fact>& f = d.functions.at(0).facts;
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[0].number, 300u);
    EXPECT_EQ(f[1].number, 16u);
    EXPECT_EQ(f[2].second, 0x07ffu);
    EXPECT_EQ(f[2].number, 0x07f1u);
    EXPECT_EQ(f[3].second, 0x27f0u);
    EXPECT_EQ(f[4].first, 0x08000104u);
    EXPECT_EQ(f[4].number, 24u);
    EXPECT_EQ(f[6].second, 1u);
    EXPECT_EQ(f[7].second, 13u);

    const std::pair<const char*, const char*> bad[] = {
        {"fn_08000100_1 frame=x\n", "d.txt:1: fn_08000100_1: frame: expected a number, found 'x'"},
        {"fn_08000100_1 frame=4 frame=4\n", "d.txt:1: fn_08000100_1: frame given twice"},
        {"fn_08000100_1 reserve=4:2\n", "d.txt:1: fn_08000100_1: reserve: expected a number, found '4:2'"},
        {"fn_08000100_1 saves=r0-r3\n", "d.txt:1: fn_08000100_1: saves: expected REGISTERS:LIST, found 'r0-r3'"},
        {"fn_08000100_1 preserves=r0-r3:r4\n", "d.txt:1: fn_08000100_1: preserves r0-r3:r4: r4 not among r0-r3"},
        {"fn_08000100_1 preserves=r4:r4 preserves=r4:none\n", "d.txt:1: fn_08000100_1: preserves r4 given twice"},
        {"fn_08000100_1 saves=r0-r15:none\n",
         "d.txt:1: fn_08000100_1: saves r0-r15:none: 'r0-r15': r15 is not counted"},
        {"fn_08000100_1 sp=0x08000100\n", "d.txt:1: fn_08000100_1: sp: expected ADDR:N, found '0x08000100'"},
        {"fn_08000100_1 sp=0x08000100:4 sp=0x8000100:8\n", "d.txt:1: fn_08000100_1: sp 0x08000100 given twice"},
        {"fn_08000100_1 value=0x08000100:r0\n",
         "d.txt:1: fn_08000100_1: value: expected ADDR:REGISTER:VALUE, found '0x08000100:r0'"},
        {"fn_08000100_1 value=0x08000100:r0-r1:0\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0-r1:0: 'r0-r1' is not one register"},
        {"fn_08000100_1 value=0x08000100:pc:0\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:pc:0: 'pc' is not a register (r0 to r14, sp, lr) or a range of "
         "them"},
        {"fn_08000100_1 value=0x08000100:r0:sp+\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0:sp+: 'sp+' is not a number, a register with an "
         "offset (rN, rN+K, rN-K, sp-K) or an image word [ADDR]"},
        {"fn_08000100_1 value=0x08000100:r0:r1*2\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0:r1*2: 'r1*2' is not a number, a register with an "
         "offset (rN, rN+K, rN-K, sp-K) or an image word [ADDR]"},
        {"fn_08000100_1 value=0x08000100:r0:[0x08000102]\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0:[0x08000102]: '[0x08000102]' is not a number, a register "
         "with an offset (rN, rN+K, rN-K, sp-K) or an image word [ADDR]"},
        {"fn_08000100_1 value=0x08000100:r0:4294967296\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0:4294967296: '4294967296' is not a 32-bit number"},
        {"fn_08000100_1 value=0x08000100:r0:1 value=0x8000100:r0:2\n",
         "d.txt:1: fn_08000100_1: value 0x08000100:r0 given twice"},
        {"set 6 frame=4\n", "d.txt:1: set 6: unknown key 'frame'"},
    };
    recomp_test::expect_one_parse_error(bad);
}

// What single instructions do to the values, one small routine each (from
// 0x08000400 on, 0x40 apart), read before the instruction at an offset.
// Writes each routine 0x40 bytes after the one before, from g, and returns
// the description naming them; with bl_pairs, two zero halfwords at +4 and
// +6 of a Thumb routine are a BL pair to the next routine.
template <class Routines>
std::string lay_out(image_builder& b, uint32_t g, const Routines& routines, bool bl_pairs = false) {
    std::string text;
    uint32_t at = g;
    for (const auto& r : routines) {
        uint32_t pc = at;
        for (uint32_t c : r.code) {
            if (r.thumb) {
                if (bl_pairs && c == 0) c = pc == at + 4 ? t_bl_high(pc, at + 0x40) : t_bl_low(pc - 2, at + 0x40);
                b.thumb(pc, {static_cast<uint16_t>(c)});
                pc += 2;
            } else {
                b.arm(pc, {c});
                pc += 4;
            }
        }
        char name[32];
        std::snprintf(name, sizeof name, "fn_%08x_%d\n", at, r.thumb ? 1 : 0);
        text += name;
        at += 0x40;
    }
    return text;
}

TEST(Values, InstructionByInstruction) {
    using gv = recomp::guest_value;
    struct check {
        uint32_t reg;
        gv want;
    };
    struct routine {
        const char* what;
        bool thumb;
        std::vector<uint32_t> code;
        uint32_t at;  // offset of the instruction the checks are read before
        std::vector<check> checks;
    };
    const uint32_t g = 0x08000400;
    const gv unknown{};
    const routine routines[] = {
        {"sub sp, #8; add r1, sp, #0; stmia r1!, {r4, r5}; add r2, sp, #0; ldmia r2!, {r6, r7}; add sp, #8",
         true,
         {0xb082, 0xa900, 0xc130, 0xaa00, 0xcac0, 0xb002, t_bx(14)},
         0x0c,
         {{6, gv::from(4)}, {7, gv::from(5)}, {1, gv::from(13)}, {2, gv::from(13)}, {13, gv::from(13)}}},
        {"mov r8, sp; movs r1, #12; add r8, r1; mov r9, pc",
         true,
         {0x46e8, 0x210c, 0x4488, 0x46f9, t_bx(14)},
         0x08,
         {{8, gv::from(13, 12)}, {9, gv::of(g + 0x40 + 6 + 4)}, {1, gv::of(12)}}},
        {"movs r0, #1; lsls r0, r0, #31; asrs r1, r0, #4; lsrs r2, r0, #32; movs r3, #5; negs r3, r3; "
         "adds r5, r4, #7; subs r6, r5, r4",
         true,
         {0x2001, 0x07c0, 0x1101, 0x0802, 0x2305, 0x425b, 0x1de5, 0x1b2e, t_bx(14)},
         0x10,
         {{0, gv::of(0x80000000)}, {1, gv::of(0xf8000000)}, {2, gv::of(0)}, {3, gv::of(0xfffffffb)},
          {5, gv::from(4, 7)}, {6, gv::of(7)}}},
        {"push {r4}; add r1, sp, #0; strb r0, [r1, #1]; pop {r5}: the byte store spoils the saved word",
         true,
         {0xb410, 0xa900, 0x7048, 0xbc20, t_bx(14)},
         0x08,
         {{5, unknown}, {13, gv::from(13)}}},
        {"mov r0, sp; stmib r0!, {r4, r5}; ldmda r0, {r6, r7}",
         false,
         {0xe1a0000d, 0xe9a00030, 0xe81000c0, 0xe12fff1e},
         0x0c,
         {{0, gv::from(13, 8)}, {6, gv::from(4)}, {7, gv::from(5)}}},
        {"mov r1, #3; mov r2, r1, lsl #4; rsb r3, r2, #0x100; addne r4, r4, #4; movs r5, r1, lsr #32",
         false,
         {0xe3a01003, 0xe1a02201, 0xe2623c01, 0x12844004, 0xe1b05021, 0xe12fff1e},
         0x14,
         {{2, gv::of(0x30)}, {3, gv::of(0xd0)}, {4, unknown}, {5, gv::of(0)}}},
        {"str lr, [sp, #-4]!; sub sp, sp, #16; add sp, sp, #16; ldr r0, [sp], #4; ldrh r1, [r2, #2]",
         false,
         {0xe52de004, 0xe24dd010, 0xe28dd010, 0xe49d0004, 0xe1d210b2, 0xe12fff1e},
         0x14,
         {{0, gv::from(14)}, {1, unknown}, {13, gv::from(13)}}},
        {"mov r0, sp; str r4, [r0, #-4]!; swp r1, r5, [r0]; ldr r2, [r0]: the swap reads the stored r4 and "
         "leaves r5 in its place",
         false,
         {0xe1a0000d, 0xe5204004, 0xe1001095, 0xe5902000, 0xe12fff1e},
         0x10,
         {{0, gv::from(13, 0u - 4)}, {1, gv::from(4)}, {2, gv::from(5)}}},
        {"mov r0, sp; stmia r0!, {}: an empty list moves the base by 64",
         false,
         {0xe1a0000d, 0xe8a00000, 0xe12fff1e},
         0x08,
         {{0, gv::from(13, 64)}}},
        {"push {r4}; add r2, sp, #0; str r0, [r2, r1]; pop {r5}: a store at the stack address plus an index not "
         "known may hit the saved word",
         true,
         {0xb410, 0xaa00, 0x5050, 0xbc20, t_bx(14)},
         0x08,
         {{5, unknown}, {13, gv::from(13)}}},
        {"stmfd sp!, {r4}; str r0, [sp, r1]; ldmfd sp!, {r5}: the same in ARM",
         false,
         {0xe92d0010, 0xe78d0001, 0xe8bd0020, 0xe12fff1e},
         0x0c,
         {{5, unknown}, {13, gv::from(13)}}},
        {"subne sp, sp, #8; addne sp, sp, #8: SP is unknown after them (either path), yet 8 below entry after "
         "the first when it is carried out",
         false,
         {0x124dd008, 0x128dd008, 0xe12fff1e},
         0x08,
         {{13, unknown}}},
    };
    image_builder b;
    ASSERT_EQ(b.analyse(lay_out(b, g, routines)), std::vector<std::string>{});
    recomp::value_checker values(b.desc, b.a);
    for (size_t i = 0; i < std::size(routines); ++i) {
        const routine& r = routines[i];
        const recomp::values_found& f = values.of(i);
        const recomp::value_state& s = f.before.at(g + 0x40 * static_cast<uint32_t>(i) + r.at);
        ASSERT_TRUE(s.reached) << r.what;
        for (const check& c : r.checks)
            EXPECT_EQ(recomp::guest_value_text(s.r[c.reg]), recomp::guest_value_text(c.want))
                << r.what << ": r" << c.reg;
    }
    // The frame, the reserve and the saved lr of the last one.
    EXPECT_EQ(values.of(6).frame, 20u);
    EXPECT_EQ(values.of(6).reserve, 16u);
    EXPECT_EQ(values.of(6).saved, 1u << 14);
    EXPECT_EQ(values.of(3).saved, 1u << 4);  // noted when pushed, spoilt later
    // The frame and the reserve of the conditional adjustments.
    EXPECT_EQ(values.of(11).frame, 8u);
    EXPECT_EQ(values.of(11).reserve, 8u);
}

// A compare of a register with a constant ties Z to it: where an EQ branch
// goes, or an NE branch falls through, a register of which nothing was known
// holds that constant; on the other way, past another write of the flags or
// of the register, and where both ways lead to one place, nothing is
// learnt. The register that the last move of a register into another has
// given the same value is tied as well, until either is written. A register
// holding an entry value keeps it; one holding another constant never takes
// that way. Where the ways meet they agree or give
// unknown, as for any other value. Most routines load r1 (or r4) from
// memory, so nothing is known of it before the compare.
TEST(Values, CompareAndBranch) {
    using gv = recomp::guest_value;
    struct check {
        uint32_t at;  // offset of the instruction the value is read before
        uint32_t reg;
        gv want;
        bool reached = true;
    };
    struct routine {
        const char* what;
        bool thumb;
        std::vector<uint32_t> code;
        std::vector<check> checks;
    };
    const uint32_t g = 0x08000400;
    const gv unknown{};
    const uint16_t ld1 = t_ldr(1, 0, 0), ret = t_bx(14);
    const uint32_t a_ld1 = 0xe5901000, a_ret = 0xe12fff1e;
    const routine routines[] = {
        {"ldr r1; cmp r1, #5; beq 0a; 06 movs r2, #0; bx lr; 0a movs r2, #1; bx lr",
         true,
         {ld1, t_cmp(1, 5), t_bcond(cond_eq, 0x04, 0x0a), t_movs(2, 0), ret, t_movs(2, 1), ret},
         {{0x0a, 1, gv::of(5)}, {0x06, 1, unknown}, {0x04, 1, unknown}}},
        {"ldr r1; cmp r1, #7; bne 0a; 06 movs r2, #0; bx lr; 0a bx lr",
         true,
         {ld1, t_cmp(1, 7), t_bcond(cond_ne, 0x04, 0x0a), t_movs(2, 0), ret, ret},
         {{0x06, 1, gv::of(7)}, {0x08, 1, gv::of(7)}, {0x0a, 1, unknown}}},
        {"ldr r1; cmp r1, #5; adds r2, r3, #1; beq 0c: the ADDS sets the flags again",
         true,
         {ld1, t_cmp(1, 5), t_add_imm(2, 3, 1), t_bcond(cond_eq, 0x06, 0x0c), ret, ret, ret},
         {{0x0c, 1, unknown}, {0x08, 1, unknown}}},
        {"ldr r1; cmp r1, #5; ldr r1, [r0, #4]; beq 0a: r1 written again",
         true,
         {ld1, t_cmp(1, 5), t_ldr(1, 0, 4), t_bcond(cond_eq, 0x06, 0x0a), ret, ret},
         {{0x0a, 1, unknown}}},
        {"ldr r4; cmp r4, #5; swi 0; beq 0a: the BIOS call leaves any flags",
         true,
         {t_ldr(4, 0, 0), t_cmp(4, 5), 0xdf00, t_bcond(cond_eq, 0x06, 0x0a), ret, ret},
         {{0x0a, 4, unknown}}},
        {"ldr r1; movs r2, #9; cmp r1, r2; beq 0a; bx lr; 0a bx lr",
         true,
         {ld1, t_movs(2, 9), 0x4291, t_bcond(cond_eq, 0x06, 0x0a), ret, ret},
         {{0x0a, 1, gv::of(9)}, {0x08, 1, unknown}}},
        {"ldr r1; ldr r2, [r0, #4]; cmp r1, r2; beq 0a: r2 not known",
         true,
         {ld1, t_ldr(2, 0, 4), 0x4291, t_bcond(cond_eq, 0x06, 0x0a), ret, ret},
         {{0x0a, 1, unknown}, {0x0a, 2, unknown}}},
        {"ldr r1; cmp r1, #5; beq 06; 06 bx lr: both ways lead to 06",
         true,
         {ld1, t_cmp(1, 5), t_bcond(cond_eq, 0x04, 0x06), ret},
         {{0x06, 1, unknown}}},
        {"cmp r1, #5; beq 06; bx lr; 06 bx lr: r1 keeps its entry value",
         true,
         {t_cmp(1, 5), t_bcond(cond_eq, 0x02, 0x06), ret, ret},
         {{0x06, 1, gv::from(1)}}},
        {"ldr r1; cmp r1, #0; beq 08; movs r1, #0; 08 bx lr: both ways give 0",
         true,
         {ld1, t_cmp(1, 0), t_bcond(cond_eq, 0x04, 0x08), t_movs(1, 0), ret},
         {{0x08, 1, gv::of(0)}}},
        {"ldr r1; cmp r1, #0; beq 08; movs r1, #1; 08 bx lr: the ways disagree",
         true,
         {ld1, t_cmp(1, 0), t_bcond(cond_eq, 0x04, 0x08), t_movs(1, 1), ret},
         {{0x08, 1, unknown}, {0x06, 1, unknown}}},
        {"movs r1, #3; cmp r1, #5; beq 0a; bx lr; 08 (never); 0a bx lr: 3 is not 5, the way is never taken",
         true,
         {t_movs(1, 3), t_cmp(1, 5), t_bcond(cond_eq, 0x04, 0x0a), ret, ret, ret},
         {{0x06, 1, gv::of(3)}, {0x0a, 1, unknown, false}}},
        {"movs r1, #3; cmp r1, #3; bne 08; 06 bx lr; 08 bx lr",
         true,
         {t_movs(1, 3), t_cmp(1, 3), t_bcond(cond_ne, 0x04, 0x08), ret, ret},
         {{0x06, 1, gv::of(3)}, {0x08, 1, gv::of(3)}}},
        {"ldr r2; movs r1, #0; cmp r2, #0; beq 0e; ldr r1, [r0, #4]; movs r3, #1; movs r3, #2; 0e cmp r1, #1; "
         "bne 14; 12 bx lr; 14 bx lr: r1 is 0 on the short way into 0e, which comes first, and unknown on the "
         "long one; the way to 12 is not taken with 0, so only the 1 of the other way reaches it",
         true,
         {t_ldr(2, 0, 0), t_movs(1, 0), t_cmp(2, 0), t_bcond(cond_eq, 0x06, 0x0e), t_ldr(1, 0, 4), t_movs(3, 1),
          t_movs(3, 2), t_cmp(1, 1), t_bcond(cond_ne, 0x10, 0x14), ret, ret},
         {{0x0e, 1, unknown}, {0x12, 1, gv::of(1)}, {0x14, 1, unknown}}},
        {"ldr r1; adds r2, r1, #0; cmp r2, #4; beq 0c: r1 holds what r2 holds",
         true,
         {ld1, t_add_imm(2, 1, 0), t_cmp(2, 4), t_bcond(cond_eq, 0x06, 0x0c), ret, ret, ret},
         {{0x0c, 1, gv::of(4)}, {0x0c, 2, gv::of(4)}, {0x08, 1, unknown}}},
        {"ldr r1; mov r9, r1; cmp r1, #4; bne 0a; 08 bx lr; 0a bx lr",
         true,
         {ld1, 0x4689, t_cmp(1, 4), t_bcond(cond_ne, 0x06, 0x0a), ret, ret},
         {{0x08, 9, gv::of(4)}, {0x08, 1, gv::of(4)}, {0x0a, 9, unknown}}},
        {"ldr r1; adds r2, r1, #0; ldr r1, [r0, #4]; cmp r2, #4; beq 0e: r1 written after the move",
         true,
         {ld1, t_add_imm(2, 1, 0), t_ldr(1, 0, 4), t_cmp(2, 4), t_bcond(cond_eq, 0x08, 0x0e), ret, ret, ret},
         {{0x0e, 2, gv::of(4)}, {0x0e, 1, unknown}}},
        {"ldr r1; adds r2, r1, #0; cmp r2, #4; ldr r1, [r0, #4]; beq 0e: r1 written after the compare",
         true,
         {ld1, t_add_imm(2, 1, 0), t_cmp(2, 4), t_ldr(1, 0, 4), t_bcond(cond_eq, 0x08, 0x0e), ret, ret, ret},
         {{0x0e, 2, gv::of(4)}, {0x0e, 1, unknown}}},
        {"ldr r3; adds r0, r3, #0; cmp r0, #0; bne 0e; movs r0, #5; movs r0, #6; movs r0, #7; 0e cmp r3, #1; "
         "bne 14; 12 bx lr; 14 bx lr: the short way into 0e, which comes first, ties r0 and r3 to 1; the long "
         "one, where r0 is written, r3 alone; r3 stays tied where they meet",
         true,
         {t_ldr(3, 0, 0), t_add_imm(0, 3, 0), t_cmp(0, 0), t_bcond(cond_ne, 0x06, 0x0e), t_movs(0, 5), t_movs(0, 6),
          t_movs(0, 7), t_cmp(3, 1), t_bcond(cond_ne, 0x10, 0x14), ret, ret},
         {{0x08, 3, gv::of(0)}, {0x0e, 3, unknown}, {0x12, 3, gv::of(1)}}},
        {"ARM ldr r1; mov r2, r1; cmp r2, #7; beq 14",
         false,
         {a_ld1, 0xe1a02001, 0xe3520007, a_b(0x0c, 0x14, cond_eq), a_ret, a_ret},
         {{0x14, 1, gv::of(7)}, {0x14, 2, gv::of(7)}, {0x10, 1, unknown}}},
        {"ARM ldr r1; cmp r1, #0x100; beq 10; 0c bx lr; 10 bx lr",
         false,
         {a_ld1, 0xe3510c01, a_b(0x08, 0x10, cond_eq), a_ret, a_ret},
         {{0x10, 1, gv::of(0x100)}, {0x0c, 1, unknown}}},
        {"ARM ldr r1; cmp r1, #3; bne 14; 0c mov r2, #0; bx lr; 14 bx lr",
         false,
         {a_ld1, 0xe3510003, a_b(0x08, 0x14, cond_ne), a_mov(2, 0), a_ret, a_ret},
         {{0x0c, 1, gv::of(3)}, {0x10, 1, gv::of(3)}, {0x14, 1, unknown}}},
        {"ARM ldr r1; cmp r1, #3; movs r2, r3; bne 14: the MOVS sets the flags again",
         false,
         {a_ld1, 0xe3510003, 0xe1b02003, a_b(0x0c, 0x14, cond_ne), a_ret, a_ret},
         {{0x10, 1, unknown}}},
        {"ARM ldr r1; mov r2, #9; cmp r1, r2; beq 14",
         false,
         {a_ld1, a_mov(2, 9), 0xe1510002, a_b(0x0c, 0x14, cond_eq), a_ret, a_ret},
         {{0x14, 1, gv::of(9)}, {0x10, 1, unknown}}},
        {"ARM ldr r1; ldr r2; cmp r2, #3; cmpne r1, #7; beq 18: Z set may come from the first compare",
         false,
         {a_ld1, 0xe5902004, 0xe3520003, 0x13510007, a_b(0x10, 0x18, cond_eq), a_ret, a_ret},
         {{0x18, 1, unknown}, {0x18, 2, unknown}}},
        {"ARM ldr r1; ldr r2; cmp r0, #0; movne r2, r1; cmp r2, #7; beq 1c: the move may not have run, so r1 "
         "need not hold r2's value",
         false,
         {a_ld1, 0xe5902004, 0xe3500000, 0x11a02001, 0xe3520007, a_b(0x14, 0x1c, cond_eq), a_ret, a_ret},
         {{0x1c, 2, gv::of(7)}, {0x1c, 1, unknown}, {0x18, 2, unknown}}},
        {"ldr r4; cmp r4, #5; bl (the next routine, which keeps every register); beq 0c: the call leaves any "
         "flags",
         true,
         {t_ldr(4, 0, 0), t_cmp(4, 5), 0, 0, t_bcond(cond_eq, 0x08, 0x0c), ret, ret},
         {{0x0c, 4, unknown}}},
        {"bx lr", true, {ret}, {}},
    };
    image_builder b;
    // A BL pair (written as two zeros) goes to the next routine.
    ASSERT_EQ(b.analyse(lay_out(b, g, routines, true)), std::vector<std::string>{});
    recomp::value_checker values(b.desc, b.a);
    for (size_t i = 0; i < std::size(routines); ++i) {
        const routine& r = routines[i];
        const recomp::values_found& f = values.of(i);
        for (const check& c : r.checks) {
            const auto s_at = f.before.find(g + 0x40 * static_cast<uint32_t>(i) + c.at);
            ASSERT_TRUE(s_at != f.before.end()) << r.what << " at +" << c.at;
            const recomp::value_state& s = s_at->second;
            EXPECT_EQ(s.reached, c.reached) << r.what << " at +" << c.at;
            if (!s.reached || !c.reached) continue;
            EXPECT_EQ(recomp::guest_value_text(s.r[c.reg]), recomp::guest_value_text(c.want))
                << r.what << ": r" << c.reg << " at +" << c.at;
        }
    }
}

// A routine whose run goes on into the next function (the first pushes, the
// second pops and returns) keeps what the two keep together, and its caller
// relies on that; the second alone jumps to a word it never stored, a place
// not known, so only the calling convention's r4 to r11 and SP can count as
// kept (of them, r4 is popped); two routines that call each other keep, across
// those calls, only what the convention keeps (r0 is lost, SP stays):
//   500 push {r4, lr}; 502 movs r4, #9; then 504 (a function of its own)
//   pop {r4}; pop {r3}; bx r3
//   540 push {lr}; 542 bl 500; 546 pop {pc}
//   580 push {r4, lr}; 582 bl 5c0; 586 pop {r4, pc}
//   5c0 push {lr}; 5c2 bl 580; 5c6 pop {pc}
TEST(Values, RunsOnAndCallsBack) {
    const uint32_t g = 0x08000500;
    image_builder b;
    b.thumb(g, {0xb510, 0x2409, 0xbc10, 0xbc08, t_bx(3)});
    b.thumb(g + 0x40, {0xb500, t_bl_high(g + 0x42, g), t_bl_low(g + 0x42, g), 0xbd00});
    b.thumb(g + 0x80, {0xb510, t_bl_high(g + 0x82, g + 0xc0), t_bl_low(g + 0x82, g + 0xc0), 0xbd10});
    b.thumb(g + 0xc0, {0xb500, t_bl_high(g + 0xc2, g + 0x80), t_bl_low(g + 0xc2, g + 0x80), 0xbd00});
    ASSERT_EQ(b.analyse("fn_08000500_1 frame=8 saves=r0-r14:r4,lr preserves=r0-r14:r0-r2,r4-r14\n"
                        "fn_08000504_1 frame=0 preserves=r0-r14:r5-r11\n"
                        "fn_08000540_1 value=0x08000546:r4:r4 sp=0x08000546:4 preserves=r0-r14:r0-r2,r4-r13\n"
                        "fn_08000580_1 preserves=r0-r14:r4-r11,sp sp=0x08000586:8 value=0x08000586:r0:r0\n"
                        "fn_080005c0_1 preserves=r0-r14:r4-r11,sp\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{"d.txt:4: fn_08000580_1: value 0x08000586 r0: expected r0, found unknown"}));
}


// Two routines each of whose runs goes on into a function that calls the
// other routine: the chain of calls leads back through the runs, so neither
// call is read from the other's own keeping (each keeps what the calling
// convention keeps, r4 to r11 and SP):
//   600 push {lr}, running on into 602: bl 640; pop {pc}
//   640 push {lr}, running on into 642: bl 600; pop {pc}
// From 600 the pop gives back the pushed lr: a return, SP as at entry.
// From 602 alone the pop reads a word 602 never stored: a jump to a place
// not known, after which only the convention's registers count as kept.
TEST(Values, CallsBackThroughRuns) {
    const uint32_t g = 0x08000600;
    image_builder b;
    b.thumb(g, {0xb500, t_bl_high(g + 2, g + 0x40), t_bl_low(g + 2, g + 0x40), 0xbd00});
    b.thumb(g + 0x40, {0xb500, t_bl_high(g + 0x42, g), t_bl_low(g + 0x42, g), 0xbd00});
    ASSERT_EQ(b.analyse("fn_08000600_1 frame=4 preserves=r0-r14:r4-r11,sp\n"
                        "fn_08000602_1 frame=0 preserves=r0-r14:r4-r11 sp=0x08000606:0 value=0x08000606:r0:r0\n"
                        "fn_08000640_1 frame=4 preserves=r0-r14:r4-r11,sp\n"
                        "fn_08000642_1 preserves=r0-r14:r4-r11 value=0x08000646:r4:r4\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:2: fn_08000602_1: value 0x08000606 r0: expected r0, found unknown"});
}

// Calls through a register: a Thumb routine calls a veneer that jumps
// through r1 (no return of its own: it gives back only what the routine it
// jumps to keeps, by the calling convention r4 to r11 and SP), and an ARM
// routine calls through r2 (mov lr, pc; bx r2). Across either call r4 and SP
// stay, r0 does not:
//   700 push {r4, lr}; movs r0, #5; movs r4, #7; bl 740; 70a pop {r4}; pop {r3}; bx r3
//   740 bx r1
//   780 stmfd sp!, {r4, lr}; mov r0, #5; mov r4, #7; mov lr, pc; bx r2; 794 ldmfd sp!, {r4, pc}
TEST(Values, CallsThroughARegister) {
    const uint32_t g = 0x08000700;
    image_builder b;
    b.thumb(g, {0xb510, 0x2005, 0x2407, t_bl_high(g + 6, g + 0x40), t_bl_low(g + 6, g + 0x40), 0xbc10, 0xbc08,
                t_bx(3)});
    b.thumb(g + 0x40, {t_bx(1)});
    b.arm(g + 0x80, {0xe92d4010, 0xe3a00005, 0xe3a04007, 0xe1a0e00f, 0xe12fff12, 0xe8bd8010});
    ASSERT_EQ(b.analyse("fn_08000700_1 value=0x0800070a:r4:7 sp=0x0800070a:8 value=0x0800070a:r0:5\n"
                        "    preserves=r0-r14:r4-r11,sp\n"
                        "fn_08000740_1 preserves=r0-r14:r4-r11,sp\n"
                        "fn_08000780_0 value=0x08000794:r4:7 sp=0x08000794:8 value=0x08000794:r0:5\n"
                        "    preserves=r0-r14:r4-r11,sp\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000700_1: value 0x0800070a r0: expected 0x00000005, found unknown",
                  "d.txt:4: fn_08000780_0: value 0x08000794 r0: expected 0x00000005, found unknown",
              }));
}

// PC-relative loads of functions that run in RAM read the image where it
// holds their copy: an ARM one at 0x03000000 (copy at 0x08000800: ldr r0,
// [pc, #0] reads 0x03000008, the image's 0x08000808) and a Thumb one at
// 0x03000100 (copy at 0x08000840: ldr r1, [pc, #0] reads 0x03000104, the
// image's 0x08000844).
TEST(Values, LiteralsOfRamFunctions) {
    image_builder b;
    b.arm(0x08000800, {0xe59f0000, a_bx(14), 0x11223344});
    b.thumb(0x08000840, {t_ldr_pc(1, 0), t_bx(14)});
    b.word(0x08000844, 0x55667788);
    ASSERT_EQ(b.analyse("fn_03000000_0 from=0x08000800 value=0x03000004:r0:0x11223344\n"
                        "fn_03000100_1 from=0x08000840 value=0x03000102:r1:0x55667788\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

// A call of a function of the routine's own run is also a way back into
// it, as the second pass of this loop shows: 800 runs on into 804 and 804
// into 808, whose BL at 80c goes back to 804 (its lr never used):
//   800 push {lr}; 802 movs r7, #0; 804 adds r6, r6, r7; 806 movs r7, #1;
//   808 subs r0, #1; 80a bmi 810; 80c bl 804; 810 pop {pc}
// On the second pass r7 is 1, so r6 comes back one above its entry value:
// r6 is not kept. r4, r5 and r8-r11 are (the call's return point, never
// reached, keeps only what the calling convention keeps).
TEST(Values, CallsBackIntoTheRun) {
    const uint32_t g = 0x08000800;
    image_builder b;
    b.thumb(g, {0xb500, 0x2700});
    b.thumb(g + 4, {0x19f6, 0x2701, 0x3801, t_bcond(4, g + 0xa, g + 0x10), t_bl_high(g + 0xc, g + 4),
                    t_bl_low(g + 0xc, g + 4), 0xbd00});
    ASSERT_EQ(b.analyse("fn_08000800_1 preserves=r4-r11,sp:r4,r5,r8-r11,sp\n"
                        "fn_08000804_1\n"
                        "fn_08000808_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}


// A register less itself, or EOR'd with itself, is 0 even where nothing is
// known of it; a sum of two unknown values, or a difference with a shifted
// operand, stays unknown.
//   Thumb 00 ldr r1, [r0, #0]; 02 subs r2, r1, r1; 04 adds r3, r1, r1; 06 eors r1, r1; 08 bx lr
//   ARM 40 ldr r1, [r0]; 44 sub r2, r1, r1; 48 rsb r3, r1, r1; 4c eor r4, r1, r1;
//       50 sub r5, r1, r1, lsl #1; 54 bx lr
TEST(Values, ARegisterLessItself) {
    image_builder b;
    b.thumb(0x08000100, {t_ldr(1, 0, 0), t_sub(2, 1, 1), t_add(3, 1, 1), 0x4049, t_bx(14)});
    b.arm(0x08000140, {0xe5901000, 0xe0412001, 0xe0613001, 0xe0214001, 0xe0415081, 0xe12fff1e});
    ASSERT_EQ(b.analyse("fn_08000100_1 value=0x08000104:r2:0 value=0x08000108:r1:0 value=0x08000108:r2:0\n"
                        "    value=0x08000108:r3:0\n"
                        "fn_08000140_0 value=0x08000154:r2:0 value=0x08000154:r3:0 value=0x08000154:r4:0\n"
                        "    value=0x08000154:r5:0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:2: fn_08000100_1: value 0x08000108 r3: expected 0x00000000, found unknown",
                  "d.txt:4: fn_08000140_0: value 0x08000154 r5: expected 0x00000000, found unknown",
              }));
}

}  // namespace
