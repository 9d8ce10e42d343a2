// What the stack words hold before an instruction: the fact stack=ADDR:K:V,
// the word K bytes above SP there.
#include <gtest/gtest.h>

#include <set>

#include "image_builder.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/values.h"

namespace {

using namespace recomp_test;

constexpr uint32_t A = 0x08000100;

// A Thumb routine (offsets from A; E is the SP at its first PC):
//   00 push {r4, lr}        E-8 = r4, E-4 = lr
//   02 sub sp, #16          SP = E-24
//   04 movs r0, #32
//   06 str r0, [sp, #0]     E-24 = 32
//   08 str r1, [sp, #4]     E-20 = r1
//   0a ldr r0, [pc, #0x1c]  the word at 0x28
//   0c str r0, [sp, #8]     E-16 = 0x12345678
//   0e cmp r2, #0
//   10 beq 16
//   12 movs r3, #1
//   14 b 18
//   16 movs r3, #2
//   18 str r3, [sp, #12]    E-12 = 1 or 2: not known where the paths meet
//   1a bl B (two halves)    words at and above SP stay, those below it
//                           become unknown
//   1e add sp, #16          SP = E-8
//   20 pop {r4}             SP = E-4
//   22 pop {r3}             the words below SP stay as they were
//   24 bx r3
//   28 .word 0x12345678
// B at 0x60: movs r0, #1; bx lr.
// C at 0x80, whose SP differs on the two paths into 0x86:
//   80 cmp r0, #0; 82 beq 86; 84 sub sp, #4; 86 bx lr
// An ARM frame at 0xa0, whose STM stores r15 as its own address plus 12:
//   a0 mov r12, sp; a4 stmdb sp!, {r11, r12, lr, pc}; a8 bx lr
class StackWords : public ::testing::Test {
protected:
    void SetUp() override {
        b.thumb(A, {0xb510, 0xb084, t_movs(0, 32), 0x9000, 0x9101, t_ldr_pc(0, 0x1c), 0x9002, t_cmp(2, 0),
                    t_bcond(cond_eq, A + 0x10, A + 0x16), t_movs(3, 1), t_b(A + 0x14, A + 0x18), t_movs(3, 2),
                    0x9303, t_bl_high(A + 0x1a, A + 0x60), t_bl_low(A + 0x1a, A + 0x60), 0xb004, 0xbc10, 0xbc08,
                    t_bx(3)});
        b.word(A + 0x28, 0x12345678);
        b.thumb(A + 0x60, {t_movs(0, 1), t_bx(14)});
        b.thumb(A + 0x80, {t_cmp(0, 0), t_bcond(cond_eq, A + 0x82, A + 0x86), 0xb081, t_bx(14)});
        b.arm(A + 0xa0, {0xe1a0c00d, 0xe92dd800, 0xe12fff1e});
    }
    image_builder b;
};

TEST_F(StackWords, WhatTheWordsHold) {
    ASSERT_EQ(b.analyse("fn_08000100_1 stack=0x0800011a:0:32 stack=0x0800011a:4:r1 stack=0x0800011a:8:[0x08000128]\n"
                        "    stack=0x0800011c:8:0x12345678 stack=0x0800011a:16:r4 stack=0x0800011a:20:lr\n"
                        "    stack=0x0800011e:0:32 stack=0x0800011e:4:r1 stack=0x08000120:0:r4 stack=0x08000120:4:lr\n"
                        "    stack=0x08000122:0:lr stack=0x08000108:0:32 stack=0x08000122:-4:r4 stack=0x08000124:-8:r4\n"
                        "fn_08000160_1\n"
                        "fn_08000180_1\n"
                        "fn_080001a0_0 stack=0x080001a8:0:r11 stack=0x080001a8:4:sp stack=0x080001a8:8:lr\n"
                        "    stack=0x080001a8:12:0x080001b0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

TEST_F(StackWords, Mismatches) {
    ASSERT_EQ(b.analyse("fn_08000100_1 stack=0x0800011a:0:33 stack=0x0800011a:12:1 stack=0x08000106:0:32\n"
                        "    stack=0x0800011e:24:0 stack=0x08000126:0:0 stack=0x0800011a:8:[0x00000010]\n"
                        "    stack=0x08000120:0:r5 stack=0x0800011e:-4:0\n"
                        "fn_08000160_1\n"
                        "fn_08000180_1 stack=0x08000186:0:0 stack=0x08000184:0:r0\n"
                        "fn_080001a0_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: stack 0x0800011a sp+0: expected 0x00000021, found 0x00000020",
                  "d.txt:1: fn_08000100_1: stack 0x0800011a sp+12: expected 0x00000001, found unknown",
                  "d.txt:1: fn_08000100_1: stack 0x08000106 sp+0: expected 0x00000020, found unknown",
                  "d.txt:2: fn_08000100_1: stack 0x0800011e sp+24: expected 0x00000000, found unknown",
                  "d.txt:2: fn_08000100_1: stack 0x08000126 sp+0: expected 0x00000000, found no translated "
                  "instruction",
                  "d.txt:2: fn_08000100_1: stack 0x0800011a sp+8: expected the word at 0x00000010, found no such "
                  "word in the image",
                  "d.txt:3: fn_08000100_1: stack 0x08000120 sp+0: expected r5, found r4",
                  "d.txt:3: fn_08000100_1: stack 0x0800011e sp-4: expected 0x00000000, found unknown",
                  "d.txt:5: fn_08000180_1: stack 0x08000186 sp+0: expected 0x00000000, found SP not known",
                  "d.txt:5: fn_08000180_1: stack 0x08000184 sp+0: expected r0, found unknown",
              }));
}

// Described callees that write stack words at or above their entry SP, the
// caller's words there. P (E its entry SP) at 0x900:
//   00 push {lr}; 02 sub sp, #16      SP = E-20, E-4 = lr
//   04 movs r0, #5; 06-0c str r0, [sp, #0/4/8/12]
//   0e bl N                          N writes nothing above its entry SP
//   12 bl W                          W writes its sp+4 and sp+8: P's too
//   16 str r0, [sp, #4]; 18 str r0, [sp, #8]
//   1a bl T                          T reaches through W: P's sp+0 and sp+4
//   1e add sp, #16; 20 pop {pc}
// W at 0x940: movs r1, #7; str r1, [sp, #4]; add r2, sp, #8;
//   strb r1, [r2, #1] (the byte at sp+9: word sp+8); bx lr.
// N at 0x960: sub sp, #8; str r0, [sp, #4] (entry SP - 4); add sp, #8; bx lr.
// T at 0x980: push {lr}; bl W with SP = entry - 4, so W's sp+4 and sp+8 are
//   T's entry SP + 0 and + 4; pop {pc}.
// Q at 0x9c0, whose callees may write any word:
//   c0 push {lr}; c2 sub sp, #4; c4 movs r0, #5; c6 str r0, [sp, #0]
//   c8 bl X; cc str r0, [sp, #0]; ce bl Y; d2 add sp, #4; d4 pop {pc}
// X at 0xa00: add r2, sp, #0; str r1, [r2, r3] (r3 not known); bx lr.
// Y at 0xa20: mov r3, sp; add sp, r1; str r2, [sp, #0] (SP not known);
//   mov sp, r3; bx lr.
TEST(StackWordCalls, CalleesWriteTheCallersWords) {
    const uint32_t g = 0x08000900;
    image_builder b;
    b.thumb(g, {0xb500, 0xb084, 0x2005, 0x9000, 0x9001, 0x9002, 0x9003, t_bl_high(g + 0x0e, g + 0x60),
                t_bl_low(g + 0x0e, g + 0x60), t_bl_high(g + 0x12, g + 0x40), t_bl_low(g + 0x12, g + 0x40), 0x9001,
                0x9002, t_bl_high(g + 0x1a, g + 0x80), t_bl_low(g + 0x1a, g + 0x80), 0xb004, 0xbd00});
    b.thumb(g + 0x40, {0x2107, 0x9101, 0xaa02, 0x7051, t_bx(14)});
    b.thumb(g + 0x60, {0xb082, 0x9001, 0xb002, t_bx(14)});
    b.thumb(g + 0x80, {0xb500, t_bl_high(g + 0x82, g + 0x40), t_bl_low(g + 0x82, g + 0x40), 0xbd00});
    b.thumb(g + 0xc0, {0xb500, 0xb081, 0x2005, 0x9000, t_bl_high(g + 0xc8, g + 0x100),
                       t_bl_low(g + 0xc8, g + 0x100), 0x9000, t_bl_high(g + 0xce, g + 0x120),
                       t_bl_low(g + 0xce, g + 0x120), 0xb001, 0xbd00});
    b.thumb(g + 0x100, {0xaa00, 0x50d1, t_bx(14)});
    b.thumb(g + 0x120, {0x466b, 0x448d, 0x9200, 0x469d, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000900_1 stack=0x08000912:0:5 stack=0x08000912:4:5 stack=0x08000912:8:5\n"
                        "    stack=0x08000912:12:5 stack=0x08000912:16:lr\n"
                        "    stack=0x08000916:0:5 stack=0x08000916:4:5 stack=0x08000916:8:5 stack=0x08000916:12:5\n"
                        "    stack=0x08000916:16:lr\n"
                        "    stack=0x0800091e:0:5 stack=0x0800091e:4:5 stack=0x0800091e:8:5 stack=0x0800091e:12:5\n"
                        "    stack=0x0800091e:16:lr\n"
                        "fn_08000940_1\n"
                        "fn_08000960_1\n"
                        "fn_08000980_1\n"
                        "fn_080009c0_1 stack=0x080009cc:0:5 stack=0x080009ce:0:5 stack=0x080009d2:0:5\n"
                        "fn_08000a00_1\n"
                        "fn_08000a20_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:3: fn_08000900_1: stack 0x08000916 sp+4: expected 0x00000005, found unknown",
                  "d.txt:3: fn_08000900_1: stack 0x08000916 sp+8: expected 0x00000005, found unknown",
                  "d.txt:5: fn_08000900_1: stack 0x0800091e sp+0: expected 0x00000005, found unknown",
                  "d.txt:5: fn_08000900_1: stack 0x0800091e sp+4: expected 0x00000005, found unknown",
                  "d.txt:10: fn_080009c0_1: stack 0x080009cc sp+0: expected 0x00000005, found unknown",
                  "d.txt:10: fn_080009c0_1: stack 0x080009d2 sp+0: expected 0x00000005, found unknown",
              }));

    // The words each may write, by offset from its entry SP: P's own calls
    // write none at or above its entry SP; Q's callees may write any.
    struct case_ {
        size_t index;
        std::set<int32_t> words;
        bool any;
    };
    const case_ cases[] = {{0, {}, false}, {1, {4, 8}, false}, {2, {}, false}, {3, {0, 4}, false},
                           {4, {}, true},  {5, {}, true},      {6, {}, true}};
    recomp::value_checker values(b.desc, b.a);
    for (const case_& c : cases) {
        const recomp::values_found& f = values.of(c.index);
        EXPECT_EQ(f.writes_above, c.words) << b.desc.functions[c.index].name;
        EXPECT_EQ(f.writes_any, c.any) << b.desc.functions[c.index].name;
    }
}

// Described callees that write through the address they are handed, the
// caller's words there. P (E its entry SP) at 0xb00:
//   00 push {lr}; 02 sub sp, #16      SP = E-20, E-4 = lr
//   04 movs r0, #5; 06-0c str r0, [sp, #0/4/8/12]
//   0e add r0, sp, #4; 10 bl W       W writes the word at r0 and the byte at
//                                    r0 + 5: P's sp+4 and sp+8
//   14 movs r0, #5; 16 str r0, [sp, #4]; 18 str r0, [sp, #8]
//   1a add r0, sp, #0; 1c bl T       T hands W r0 + 8: P's sp+8 and sp+12
//   20 movs r0, #5; 22 str r0, [sp, #8]; 24 str r0, [sp, #12]
//   26 add r0, sp, #12; 28 bl X      X stores at r0 plus an index: any word
//   2c add sp, #16; 2e pop {pc}
// W at 0xb40: movs r1, #7; str r1, [r0, #0]; strb r1, [r0, #5]; bx lr.
// T at 0xb60: push {lr}; adds r0, #8; bl W; pop {pc}.
// X at 0xb80: str r1, [r0, r2] (r2 not known); bx lr.
TEST(StackWordCalls, CalleesWriteThroughWhatTheyAreHanded) {
    const uint32_t g = 0x08000b00;
    image_builder b;
    b.thumb(g, {0xb500, 0xb084, 0x2005, 0x9000, 0x9001, 0x9002, 0x9003, 0xa801, t_bl_high(g + 0x10, g + 0x40),
                t_bl_low(g + 0x10, g + 0x40), 0x2005, 0x9001, 0x9002, 0xa800, t_bl_high(g + 0x1c, g + 0x60),
                t_bl_low(g + 0x1c, g + 0x60), 0x2005, 0x9002, 0x9003, 0xa803, t_bl_high(g + 0x28, g + 0x80),
                t_bl_low(g + 0x28, g + 0x80), 0xb004, 0xbd00});
    b.thumb(g + 0x40, {0x2107, 0x6001, 0x7141, t_bx(14)});
    b.thumb(g + 0x60, {0xb500, 0x3008, t_bl_high(g + 0x64, g + 0x40), t_bl_low(g + 0x64, g + 0x40), 0xbd00});
    b.thumb(g + 0x80, {0x5081, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000b00_1\n"
                        "    stack=0x08000b14:0:5 stack=0x08000b14:4:5 stack=0x08000b14:8:5 stack=0x08000b14:12:5\n"
                        "    stack=0x08000b14:16:lr\n"
                        "    stack=0x08000b20:0:5 stack=0x08000b20:4:5 stack=0x08000b20:8:5 stack=0x08000b20:12:5\n"
                        "    stack=0x08000b20:16:lr\n"
                        "    stack=0x08000b2c:0:5 stack=0x08000b2c:16:lr\n"
                        "fn_08000b40_1\n"
                        "fn_08000b60_1\n"
                        "fn_08000b80_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:2: fn_08000b00_1: stack 0x08000b14 sp+4: expected 0x00000005, found unknown",
                  "d.txt:2: fn_08000b00_1: stack 0x08000b14 sp+8: expected 0x00000005, found unknown",
                  "d.txt:4: fn_08000b00_1: stack 0x08000b20 sp+8: expected 0x00000005, found unknown",
                  "d.txt:4: fn_08000b00_1: stack 0x08000b20 sp+12: expected 0x00000005, found unknown",
                  "d.txt:6: fn_08000b00_1: stack 0x08000b2c sp+0: expected 0x00000005, found unknown",
                  "d.txt:6: fn_08000b00_1: stack 0x08000b2c sp+16: expected lr, found unknown",
              }));

    // What each writes through r0: W at +0 (a word) and +5 (a byte), T the
    // same 8 bytes on, X anywhere from it; P writes its own stack, any word.
    using bytes = std::set<std::pair<int32_t, uint32_t>>;
    struct case_ {
        size_t index;
        bytes through;
        bool through_any, any;
    };
    const case_ cases[] = {{0, {}, false, true},
                           {1, {{0, 4}, {5, 1}}, false, false},
                           {2, {{8, 4}, {13, 1}}, false, false},
                           {3, {}, true, false}};
    recomp::value_checker values(b.desc, b.a);
    for (const case_& c : cases) {
        const recomp::values_found& f = values.of(c.index);
        EXPECT_EQ(f.writes_through[0], c.through) << b.desc.functions[c.index].name;
        EXPECT_EQ((f.through_any & 1) != 0, c.through_any) << b.desc.functions[c.index].name;
        EXPECT_EQ(f.writes_any, c.any) << b.desc.functions[c.index].name;
        EXPECT_TRUE(f.writes_above.empty()) << b.desc.functions[c.index].name;
    }
}

// A store through SP where SP is not known may hit any word, also one SP
// is later known to lie below again. Z (E its entry SP):
//   00 sub sp, #8; 02 movs r0, #5; 04 str r0, [sp, #4]    E-4 holds 5
//   06 mov r3, sp; 08 add sp, r1 (SP not known); 0a str r2, [sp, #0]
//   0c mov sp, r3 (SP = E-8 again); 0e add sp, #8; 10 bx lr
TEST(StackWordCalls, StoresWhereSpIsNotKnown) {
    const uint32_t g = 0x08000c00;
    image_builder b;
    b.thumb(g, {0xb082, 0x2005, 0x9001, 0x466b, 0x448d, 0x9200, 0x469d, 0xb002, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000c00_1 stack=0x08000c06:4:5 stack=0x08000c0e:4:5\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{"d.txt:1: fn_08000c00_1: stack 0x08000c0e sp+4: expected 0x00000005, "
                                        "found unknown"}));
}

// A callee that jumps into another described function (a veneer into ARM
// code) has that function's writes as its own. P (E its entry SP) at 0xd00:
//   00 push {lr}; 02 sub sp, #8; 04 movs r0, #5; 06 str r0, [sp, #0];
//   08 str r0, [sp, #4]; 0a add r0, sp, #0; 0c bl V; 10 add sp, #8; 12 pop {pc}
// V at 0xd40: bx pc (to 0xd44, ARM, with V's entry SP and r0); 0xd42 nop.
// A at 0xd44, ARM: mov r1, #7; str r1, [sp, #8] (V's sp+8 is E-4: P's sp+8,
//   the saved lr); str r1, [r0, #4] (P's sp+4); bx lr.
TEST(StackWordCalls, CalleesThatJumpIntoAnother) {
    const uint32_t g = 0x08000d00;
    image_builder b;
    b.thumb(g, {0xb500, 0xb082, 0x2005, 0x9000, 0x9001, 0xa800, t_bl_high(g + 0x0c, g + 0x40),
                t_bl_low(g + 0x0c, g + 0x40), 0xb002, 0xbd00});
    b.thumb(g + 0x40, {0x4778, 0x46c0});
    b.arm(g + 0x44, {0xe3a01007, 0xe58d1008, 0xe5801004, 0xe12fff1e});
    ASSERT_EQ(b.analyse("fn_08000d00_1 stack=0x08000d10:0:5 stack=0x08000d10:4:5 stack=0x08000d10:8:lr\n"
                        "fn_08000d40_1\nfn_08000d44_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000d00_1: stack 0x08000d10 sp+4: expected 0x00000005, found unknown",
                  "d.txt:1: fn_08000d00_1: stack 0x08000d10 sp+8: expected lr, found unknown",
              }));
    recomp::value_checker values(b.desc, b.a);
    EXPECT_EQ(values.of(1).writes_above, std::set<int32_t>{8});
    EXPECT_EQ(values.of(1).writes_through[0], (std::set<std::pair<int32_t, uint32_t>>{{4, 4}}));
    EXPECT_FALSE(values.of(1).writes_any);
}

TEST(StackWordFacts, Parse) {
    recomp::description d;
    std::vector<std::string> errors;
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt", "fn_08000100_1 stack=0x08000104:0x10:32 stack=0x08000104:4:sp-8 stack=0x08000106:4:[0x08000200]\n"
                "    stack=0x08000106:-8:r1\n",
        d,
        errors))
        << errors[0];
    const std::vector<recomp::fact>& f = d.functions.at(0).facts;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].first, 0x08000104u);
    EXPECT_EQ(f[0].second, 16u);
    EXPECT_EQ(f[0].counted, "32");
    EXPECT_EQ(f[1].counted, "sp-8");
    EXPECT_EQ(f[2].counted, "[0x08000200]");
    EXPECT_EQ(f[3].second, 0xfffffff8u);

    const std::pair<const char*, const char*> bad[] = {
        {"fn_08000100_1 stack=0x08000100:0\n",
         "d.txt:1: fn_08000100_1: stack: expected ADDR:K:VALUE, found '0x08000100:0'"},
        {"fn_08000100_1 stack=0x08000100:0:\n",
         "d.txt:1: fn_08000100_1: stack: expected ADDR:K:VALUE, found '0x08000100:0:'"},
        {"fn_08000100_1 stack=0x08000100:x:0\n",
         "d.txt:1: fn_08000100_1: stack: expected ADDR:K:VALUE, found '0x08000100:x:0'"},
        {"fn_08000100_1 stack=0x08000100:--4:0\n",
         "d.txt:1: fn_08000100_1: stack: expected ADDR:K:VALUE, found '0x08000100:--4:0'"},
        {"fn_08000100_1 stack=0x08000100:-:0\n",
         "d.txt:1: fn_08000100_1: stack: expected ADDR:K:VALUE, found '0x08000100:-:0'"},
        {"fn_08000100_1 stack=0x08000100:-6:0\n",
         "d.txt:1: fn_08000100_1: stack 0x08000100:-6:0: -6 is not a multiple of 4"},
        {"fn_08000100_1 stack=0x08000100:-4:1 stack=0x8000100:-4:2\n",
         "d.txt:1: fn_08000100_1: stack 0x08000100 sp-4 given twice"},
        {"fn_08000100_1 stack=0x08000100:2:0\n",
         "d.txt:1: fn_08000100_1: stack 0x08000100:2:0: 2 is not a multiple of 4"},
        {"fn_08000100_1 stack=0x08000100:0:r1*2\n",
         "d.txt:1: fn_08000100_1: stack 0x08000100:0:r1*2: 'r1*2' is not a number, a register with an offset (rN, "
         "rN+K, rN-K, sp-K) or an image word [ADDR]"},
        {"fn_08000100_1 stack=0x08000100:4:1 stack=0x8000100:4:2\n",
         "d.txt:1: fn_08000100_1: stack 0x08000100 sp+4 given twice"},
        {"set 6 stack=0x08000100:0:0\n", "d.txt:1: set 6: unknown key 'stack'"},
    };
    recomp_test::expect_one_parse_error(bad);
}

}  // namespace
