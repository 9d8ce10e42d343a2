// Facts of a group of a set's functions (group=), where BLs land among the
// sets' translated code (bl_in=, bl_in.thumb=), how far ahead literal loads read
// (lit.ahead=) and ARM single transfers by base register, on a small image
// counted by hand in the comments.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

constexpr uint32_t A = 0x08000100, B = 0x08000200, C = 0x08000300, D = 0x08000400, E = 0x08000500;

constexpr uint32_t a_ldr_pc_12 = 0xE59F100C;     // ldr r1, [pc, #12]
constexpr uint32_t a_str_sp_down = 0xE50D2004;   // str r2, [sp, #-4]
constexpr uint32_t a_ldrh_r4 = 0xE1D400B2;       // ldrh r0, [r4, #2]
constexpr uint32_t a_ldr_pc_back = 0xE51F300C;   // ldr r3, [pc, #-12]

// Set 1 (Thumb):
//   A: ldr r0, [pc, #8] (reads ((A + 4) & ~3) + 8 = A + 12: 8 bytes ahead),
//      a BL pair to B (A + 2, A + 4), bx lr; span 8 bytes.
//   B: a BL pair to C, bx lr; span 6 bytes (C is ARM code: no direct call).
// Set 2 (ARM):
//   C: ldr r1, [pc, #12] (C + 8 + 12: 12 bytes ahead), str r2, [sp, #-4],
//      ldrh r0, [r4, #2], bx lr; span 16 bytes.
//   D: BL to C + 4 (a translated PC of C, not its first), BL to A + 4 (the
//      second half of A's pair), BL to 0x08000600 (no code), bx lr.
// Set 3 (ARM):
//   E: ldr r3, [pc, #-12] (E + 8 - 12: 12 bytes behind the PC it adds to), bx lr.
void group_image(image_builder& b) {
    b.thumb(A, {t_ldr_pc(0, 8), t_bl_high(A + 2, B), t_bl_low(A + 2, B), t_bx(14)});
    b.thumb(B, {t_bl_high(B, C), t_bl_low(B, C), t_bx(14)});
    b.arm(C, {a_ldr_pc_12, a_str_sp_down, a_ldrh_r4, a_bx(14)});
    b.arm(D, {a_b(D, C + 4, 14, true), a_b(D + 4, A + 4, 14, true), a_b(D + 8, 0x08000600, 14, true), a_bx(14)});
    b.arm(E, {a_ldr_pc_back, a_bx(14)});
}

const char* const layout = "set 1 @1\nfn_08000100_1 @a\nfn_08000200_1\n"
                           "set 2 @2\nfn_08000300_0 @c\nfn_08000400_0 @d\n"
                           "set 3\nfn_08000500_0\n"
                           "build @b\n";

std::string with(std::string text, const std::string& mark, const std::string& facts) {
    const size_t at = text.find(mark);
    return text.replace(at, mark.size(), facts);
}

struct marks {
    std::string one, two, a, c, d, build;
};

std::string described(const marks& m) {
    return with(with(with(with(with(with(layout, "@1", m.one), "@2", m.two), "@a", m.a), "@c", m.c), "@d", m.d),
                "@b", m.build);
}

TEST(Groups, FactsHold) {
    image_builder b;
    group_image(b);
    marks m;
    // A alone (first PC in 0x08000100-0x080001ff): one function, span 8, one
    // call into set 1 (to B); B alone: called once from set 1, by A.
    m.one = "group=0x08000100-0x080001ff:functions=1 group=0x08000100-0x080001ff:bytes.span=8\n"
            "    group=0x08000100-0x080001ff:calls.into=1:1/1/1 group=0x08000200-0x08000200:calls.from=1:1/1/1\n"
            "    group=0x08000100-0x080001ff:calls.into=2:0 group=0x08000000-0x080000ff:functions=0\n"
            "    group=0x08000000-0x080000ff:instructions=0 group=0x08000100-0x08000200:thumb:bl1=2\n"
            // A's load reads 8 bytes ahead; B makes none.
            "    lit.ahead=8 group=0x08000200-0x080002ff:lit.ahead=0 group=0x08000100-0x08000200:lit.ahead=8\n"
            "    group=0x08000100-0x08000200:within=0x08000100-0x08000105:instructions=3\n"
            // A's load reads the word at A + 12; B reads nothing.
            "    group=0x08000100-0x08000100:pool=0x0800010c-0x0800010c:1/1\n"
            "    group=0x08000200-0x08000200:pool=0x0800010c-0x0800010c:0/0\n"
            // Behind A's last instruction (A + 6) the word A + 12 that its load
            // reads; behind B's (B + 4) an alignment halfword at B + 6. No holes.
            "    hole.pad+tail.pad=1 tail.pad+hole.pad=1 hole.words+tail.words=1 thumb:hole.pad+thumb:tail.pad=1\n"
            "    group=0x08000100-0x08000100:hole.words+tail.words=1 group=0x08000100-0x08000100:hole.pad+tail.pad=0";
    // C: 16 bytes of span, one store with base r13 below it, one load with
    // base r15, one LDRH with base r4; its load reads 12 bytes ahead.
    m.two = "group=0x08000300-0x08000300:bytes.span=16 group=0x08000300-0x080003ff:mem.str.r13=1\n"
            "    group=0x08000300-0x08000300:mem.str.r13&mem.str.imm.off.down=1 group=0x08000300-0x08000400:arm_functions=2\n"
            "    group=0x08000400-0x08000400:lit.ahead=0 lit.ahead=12 mem.ldr.r15=1 half.ldrh.r4=1 mem.str.r2=0\n"
            "    group=0x08000400-0x08000400:calls.from=1:0 group=0x08000300-0x08000300:calls.from=1:0";
    m.a = "lit.ahead=8 bl_in=1:1 bl_in=2:0 bl_in=1+2+3:1 tail.words+hole.words=1";
    m.c = "lit.ahead=12 mem.str.r13=1 mem.ldr.r15=1 op=0x08000304:mem.str.r13 op=0x08000308:half.ldrh.r4";
    // D's BLs land on a translated PC of set 2 (C + 4) and of set 1 (A + 4);
    // the third goes where nothing is translated.
    m.d = "bl_in=2:1 bl_in=1:1 bl_in=3+1+2:2 bl_in=3:0 lit.ahead=0";
    // A bound: a larger one holds as well.
    m.two += " group=0x08000300-0x08000300:lit.ahead=100";
    // The whole build reads 12 bytes behind (E); the ARM functions of set 2
    // and 3 hold one store with base r13 and two loads with base r15.
    m.build = "group=0x08000300-0x08000500:mem.str.r13=1 group=0x08000300-0x08000500:mem.ldr.r15=2\n"
              "    group=0x08000100-0x08000400:lit.ahead=12 group=0x08000100-0x08000500:functions=5";
    ASSERT_EQ(b.analyse(described(m)), lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
}

TEST(Groups, MismatchesNameTheGroup) {
    image_builder b;
    group_image(b);
    marks m;
    m.one = "group=0x08000100-0x080001ff:functions=2 group=0x08000100-0x080002ff:bytes.span=16\n"
            "    group=0x08000200-0x08000200:calls.from=1:2/1/1 lit.ahead=7 hole.pad+tail.pad=2";
    m.two = "group=0x08000300-0x08000300:mem.str.r13&mem.str.imm.off.up=1";
    m.a = "bl_in=2:1";
    m.c = "lit.ahead=11";
    m.d = "bl_in=1+2:3";
    m.build = "lit.ahead=100 group=0x08000300-0x08000500:lit.ahead=12";
    ASSERT_EQ(b.analyse(described(m)), lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (lines{
                  "d.txt:3: fn_08000100_1: bl_in 2: expected 1 BLs, found 0 BLs",
                  "d.txt:6: fn_08000300_0: lit.ahead: expected every literal at most 11 bytes ahead, found 12 "
                  "bytes ahead (the load at 0x08000300)",
                  "d.txt:7: fn_08000400_0: bl_in 1+2: expected 3 BLs, found 2 BLs",
                  "d.txt:1: set 1: group 0x08000100-0x080001ff: functions: expected 2, found 1",
                  "d.txt:1: set 1: group 0x08000100-0x080002ff: bytes.span: expected 16, found 14",
                  "d.txt:2: set 1: group 0x08000200-0x08000200: calls.from 1: expected 2 sites, 1 callers, 1 "
                  "callees, found 1 sites, 1 callers, 1 callees",
                  "d.txt:2: set 1: lit.ahead: expected every literal at most 7 bytes ahead, found 8 bytes ahead "
                  "(the load at 0x08000100)",
                  "d.txt:2: set 1: hole.pad+tail.pad: expected 2, found 1",
                  "d.txt:5: set 2: group 0x08000300-0x08000300: mem.str.r13&mem.str.imm.off.up: expected 1, found 0",
                  "d.txt:10: build: lit.ahead: expected every literal at most 100 bytes ahead, found one 12 bytes "
                  "behind (the load at 0x08000500)",
                  "d.txt:10: build: group 0x08000300-0x08000500: lit.ahead: expected every literal at most 12 "
                  "bytes ahead, found one 12 bytes behind (the load at 0x08000500)",
              }));
}

// Set 3 gains two functions that run in internal work RAM at R:
//   fn_03000000_1 (Thumb, from 0x08000700): a BL pair to R + 0x8004 (a mirror
//   of R + 4, its own second pair), a BL pair to R (its own first PC), a BL
//   pair to R + 0x8100 (a mirror of R + 0x100, where nothing is translated),
//   a BL pair to R + 0x8200 (a mirror of the ARM function's first PC), bx lr.
//   fn_03000200_0 (ARM, from 0x08000800): bx lr.
// Unfolded, only the pair to R lands on a translated PC of set 3; folded, the
// pair to R + 0x8004 lands on a Thumb one too, and the pair to R + 0x8200 on
// an ARM one, which bl_in.thumb leaves out.
TEST(Groups, ThumbLandingsTakeMirrorsWhereTheBusFindsThem) {
    constexpr uint32_t R = 0x03000000;
    const auto ram_image = [](image_builder& b) {
        group_image(b);
        b.thumb(0x08000700, {t_bl_high(R, R + 0x8004), t_bl_low(R, R + 0x8004), t_bl_high(R + 4, R),
                             t_bl_low(R + 4, R), t_bl_high(R + 8, R + 0x8100), t_bl_low(R + 8, R + 0x8100),
                             t_bl_high(R + 12, R + 0x8200), t_bl_low(R + 12, R + 0x8200), t_bx(14)});
        b.arm(0x08000800, {a_bx(14)});
    };
    image_builder b;
    ram_image(b);
    const std::string layout_ram = "set 1\nfn_08000100_1\nfn_08000200_1\nset 2\nfn_08000300_0\nfn_08000400_0 @d\n"
                                   "set 3\nfn_08000500_0\nfn_03000000_1 from=0x08000700 @r\n"
                                   "fn_03000200_0 from=0x08000800\nbuild\n";
    // D's BLs: one to C + 4 (an ARM PC of set 2), one to A + 4 (a Thumb PC of
    // set 1), one to nothing.
    std::string text = with(with(layout_ram, "@d", "bl_in.thumb=1:1 bl_in.thumb=2:0 bl_in.thumb=1+2+3:1"), "@r",
                            "bl_in=3:1 bl_in.thumb=3:2 bl_in.thumb=1+2:0");
    ASSERT_EQ(b.analyse(text), lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});

    image_builder w;
    ram_image(w);
    text = with(with(layout_ram, "@d", "bl_in.thumb=2:1"), "@r", "bl_in.thumb=3:3");
    ASSERT_EQ(w.analyse(text), lines{});
    EXPECT_EQ(recomp::verify(w.desc, w.a), (lines{
                                               "d.txt:6: fn_08000400_0: bl_in.thumb 2: expected 1 BLs, found 0 BLs",
                                               "d.txt:9: fn_03000000_1: bl_in.thumb 3: expected 3 BLs, found 2 BLs",
                                           }));
}

std::vector<std::string> parse_errors(const std::string& text) {
    recomp::description d;
    std::vector<std::string> errors;
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

TEST(Groups, BadValuesHaveTheirMessages) {
    const std::pair<const char*, std::string> cases[] = {
        {"set 1 group=0x08000100-0x080001ff\n",
         "d.txt:1: set 1: group: expected A-B:KEY=VALUE, found '0x08000100-0x080001ff'"},
        {"set 1 group=0x08000100:functions=1\n",
         "d.txt:1: set 1: group: expected A-B:KEY=VALUE, found '0x08000100:functions=1'"},
        {"set 1 group=0x08000100-0x080001ff:=1\n",
         "d.txt:1: set 1: group: expected A-B:KEY=VALUE, found '0x08000100-0x080001ff:=1'"},
        {"set 1 group=0x08000200-0x08000100:functions=1\n",
         "d.txt:1: set 1: group 0x08000200-0x08000100: A 0x08000200 lies after B 0x08000100"},
        {"set 1 group=0x08000100-0x080001ff:bogus=1\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: unknown key 'bogus'"},
        {"set 1 group=0x08000100-0x080001ff:group=0x08000100-0x080001ff:functions=1\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: unknown key 'group'"},
        {"set 1 group=0x08000100-0x080001ff:functions=x\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: functions: expected a number, found 'x'"},
        {"set 1 group=0x08000100-0x080001ff:functions=1\n    group=0x08000100-0x080001ff:functions=2\n",
         "d.txt:2: set 1: group 0x08000100-0x080001ff: functions given twice"},
        {"set 1 group=0x08000100-0x080001ff:calls.into=2:1\n    group=0x08000100-0x080001ff:calls.into=2:2\n",
         "d.txt:2: set 1: group 0x08000100-0x080001ff: calls.into 2 given twice"},
        {"set 1 group=0x08000100-0x080001ff:calls.into=2:1/2\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: calls.into 2: 2 callers for 1 sites"},
        {"set 1 group=0x08000100-0x080001ff:calls.into=7:1\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: calls.into 7: no set 7"},
        {"set 1 group=0x08000100-0x080001ff:within=0x08000100-0x08000104:bytes.span=1\n",
         "d.txt:1: set 1: group 0x08000100-0x080001ff: within 0x08000100-0x08000104:bytes.span=1: 'bytes.span' "
         "does not count instructions"},
        {"build group=0x08000100-0x080001ff:lowest=0x08000100\n",
         "d.txt:1: build: group 0x08000100-0x080001ff: unknown key 'lowest'"},
        {"build group=0x08000100-0x080001ff:calls.from=2:1\n",
         "d.txt:1: build: group 0x08000100-0x080001ff: unknown key 'calls.from'"},
        {"set 1 lit.ahead=x\n", "d.txt:1: set 1: lit.ahead: expected a number, found 'x'"},
        {"set 1 bl_in=2:1\n", "d.txt:1: set 1: unknown key 'bl_in'"},
        {"fn_08000000_1 bl_in=2\n", "d.txt:1: fn_08000000_1: bl_in: expected SET+SET+...:N, found '2'"},
        {"fn_08000000_1 bl_in=2:1/1\n", "d.txt:1: fn_08000000_1: bl_in: expected SET+SET+...:N, found '2:1/1'"},
        {"fn_08000000_1 bl_in=2+2:1\n", "d.txt:1: fn_08000000_1: bl_in 2+2: set 2 named twice"},
        {"fn_08000000_1 bl_in=2+3:1 bl_in=3+2:0\n", "d.txt:1: fn_08000000_1: bl_in 2+3 given twice"},
        {"fn_08000000_1 bl_in=9:0\n", "d.txt:1: fn_08000000_1: bl_in 9: no set 9"},
        {"fn_08000000_1 bl_in.thumb=2\n", "d.txt:1: fn_08000000_1: bl_in.thumb: expected SET+SET+...:N, found '2'"},
        {"fn_08000000_1 bl_in.thumb=2:1 bl_in.thumb=2:1\n", "d.txt:1: fn_08000000_1: bl_in.thumb 2 given twice"},
        {"set 1 bl_in.thumb=2:1\n", "d.txt:1: set 1: unknown key 'bl_in.thumb'"},
        {"fn_08000000_1 lit.ahead=1 lit.ahead=2\n", "d.txt:1: fn_08000000_1: lit.ahead given twice"},
        {"fn_08000000_1 mem.str.r13=1\n", "d.txt:1: fn_08000000_1: unknown key 'mem.str.r13'"},
        {"fn_08000000_0 mem.str.r16=1\n", "d.txt:1: fn_08000000_0: unknown key 'mem.str.r16'"},
        // hole.X+tail.X: one kind in both places, narrowed alike, and not in within
        {"set 1 hole.pad+tail.words=1\n", "d.txt:1: set 1: unknown key 'hole.pad+tail.words'"},
        {"set 1 hole.pad+hole.pad=1\n", "d.txt:1: set 1: unknown key 'hole.pad+hole.pad'"},
        {"set 1 hole.pad+tail.pad+b=1\n", "d.txt:1: set 1: unknown key 'hole.pad+tail.pad+b'"},
        {"set 1 thumb:hole.pad+arm:tail.pad=1\n", "d.txt:1: set 1: unknown key 'thumb:hole.pad+arm:tail.pad'"},
        {"set 1 hole.pad+b=1\n", "d.txt:1: set 1: unknown key 'hole.pad+b'"},
        {"fn_08000000_1 within=0x08000000-0x08000010:hole.pad+tail.pad=1\n",
         "d.txt:1: fn_08000000_1: within 0x08000000-0x08000010:hole.pad+tail.pad=1: 'hole.pad+tail.pad' is not a "
         "sum of census keys that count instructions"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse_errors(std::string(text) + "set 2\nset 3\n"), lines{expected}) << text;
}

}  // namespace
