// Where a function's BLs go (bl_to=, bl_targets=), on a small image whose
// BLs are listed by hand in the comments.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

constexpr uint32_t A = 0x08000100, G = 0x08000200, N = 0x08000300, D = 0x08000400;

// fn_08000100_1: a BL pair to G (a call), two pairs to N where no function
// starts (plain BLs), then movs, a BL second half alone (its target is not
// known when the image is translated) and bx lr.
// fn_08000400_0: an ARM BL to 0x08000500, then bx lr.
void bl_image(image_builder& b) {
    b.thumb(A, {t_bl_high(A, G), t_bl_low(A, G), t_bl_high(A + 4, N), t_bl_low(A + 4, N), t_bl_high(A + 8, N),
                t_bl_low(A + 8, N), t_movs(0, 0), t_bl_low(A + 14, N), t_bx(14)});
    b.thumb(G, {t_bx(14)});
    b.arm(D, {a_b(D, 0x08000500, 14, true), a_bx(14)});
}

std::vector<std::string> parse_errors(const std::string& text) {
    recomp::description d;
    std::vector<std::string> errors;
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

TEST(BlTargets, FactsAndMismatches) {
    image_builder b;
    bl_image(b);
    ASSERT_EQ(b.analyse("fn_08000100_1 bl_to=0x08000000-0x08ffffff:3 bl_to=0x08000300-0x08000300:2\n"
                        "    bl_to=0x08000200-0x080002ff:1 bl_to=0x08000400-0x08000500:0\n"
                        "    bl_targets=0x08000000-0x080fffff:0x08000300,0x08000200\n"
                        "    bl_targets=0x08000400-0x08000500:none\n"
                        "    bl_to=0x08000300-0x080003ff:1 bl_targets=0x08000200-0x080003ff:0x08000300\n"
                        "fn_08000200_1 bl_to=0x08000000-0x08ffffff:0 bl_targets=0x08000000-0x08ffffff:none\n"
                        "fn_08000400_0 bl_to=0x08000500-0x08000500:1 bl_targets=0x08000000-0x08000fff:0x08000500\n"
                        "    bl_targets=0x08000500-0x080005ff:none\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (lines{
                  "d.txt:5: fn_08000100_1: bl_to 0x08000300-0x080003ff: expected 1 BLs, found 2 BLs",
                  "d.txt:5: fn_08000100_1: bl_targets 0x08000200-0x080003ff: expected 0x08000300, found "
                  "0x08000200,0x08000300",
                  "d.txt:8: fn_08000400_0: bl_targets 0x08000500-0x080005ff: expected none, found 0x08000500",
              }));
}

// Halves without their partner among the function's own translated
// instructions: fn_08000600_1 has a first half followed by movs;
// fn_08000700_1 is a first half alone, running on into fn_08000702_1, whose
// first instruction is the second half (it pairs with the halfword before
// it for its target, but that half is not its own).
TEST(BlTargets, HalvesAlone) {
    image_builder b;
    bl_image(b);
    b.thumb(0x08000600, {t_bl_high(0x08000600, N), t_movs(0, 0), t_bx(14)});
    b.thumb(0x08000700, {t_bl_high(0x08000700, N), t_bl_low(0x08000700, N), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 bl1.alone=0 bl2.alone=1\n"
                        "fn_08000200_1 bl1.alone=0 bl2.alone=0\n"
                        "fn_08000400_0\n"
                        "fn_08000600_1 bl1.alone=1 bl2.alone=0\n"
                        "fn_08000700_1 bl1.alone=1 bl2.alone=0\n"
                        "fn_08000702_1 bl1.alone=0 bl2.alone=1 bl_to=0x08000300-0x08000300:1\n"
                        "build bl1.alone=2 bl2.alone=3 thumb:bl2.alone=2\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), (lines{"d.txt:7: build: bl2.alone: expected 3, found 2"}));
    EXPECT_EQ(parse_errors("fn_08000100_1 within=0x08000100-0x08000110:bl2.alone=1\n"),
              (lines{"d.txt:1: fn_08000100_1: within 0x08000100-0x08000110:bl2.alone=1: 'bl2.alone' does not count "
                     "instructions"}));
    EXPECT_EQ(parse_errors("fn_08000400_0 bl1.alone=0\n"), (lines{"d.txt:1: fn_08000400_0: unknown key 'bl1.alone'"}));
}

TEST(BlTargets, BadValuesHaveTheirMessages) {
    const std::pair<const char*, const char*> cases[] = {
        {"fn_08000100_1 bl_to=0x08000300:1\n", "d.txt:1: fn_08000100_1: bl_to: expected A-B:N, found '0x08000300:1'"},
        {"fn_08000100_1 bl_to=0x08000300-0x08000400\n",
         "d.txt:1: fn_08000100_1: bl_to: expected A-B:N, found '0x08000300-0x08000400'"},
        {"fn_08000100_1 bl_targets=0x08000300-0x08000400:\n",
         "d.txt:1: fn_08000100_1: bl_targets: expected A-B:LIST (addresses, or none), found "
         "'0x08000300-0x08000400:'"},
        {"fn_08000100_1 bl_targets=0x08000300-0x08000400:none,0x08000300\n",
         "d.txt:1: fn_08000100_1: bl_targets: expected A-B:LIST (addresses, or none), found "
         "'0x08000300-0x08000400:none,0x08000300'"},
        {"fn_08000100_1 bl_to=0x08000400-0x08000300:1\n",
         "d.txt:1: fn_08000100_1: bl_to 0x08000400-0x08000300:1: A 0x08000400 lies after B 0x08000300"},
        {"fn_08000100_1 bl_targets=0x08000300-0x08000400:0x08000500\n",
         "d.txt:1: fn_08000100_1: bl_targets 0x08000300-0x08000400:0x08000500: 0x08000500 lies outside "
         "0x08000300-0x08000400"},
        {"fn_08000100_1 bl_targets=0x08000300-0x08000400:0x08000300,0x8000300\n",
         "d.txt:1: fn_08000100_1: bl_targets 0x08000300-0x08000400:0x08000300,0x8000300: 0x08000300 listed twice"},
        {"fn_08000100_1 bl_to=0x08000300-0x08000400:1\n    bl_to=0x8000300-0x8000400:2\n",
         "d.txt:2: fn_08000100_1: bl_to 0x08000300-0x08000400 given twice"},
        {"set 6 bl_to=0x08000300-0x08000400:1\n", "d.txt:1: set 6: unknown key 'bl_to'"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_errors(text), lines{expected}) << text;
}

}  // namespace
