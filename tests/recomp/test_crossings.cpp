// Direct calls between sets (calls.into=, calls.from=) and the bytes a
// function covers (bytes.span, bytes.stretch), on a small image whose calls
// and layout are counted by hand in the comments.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

constexpr uint32_t A = 0x08000100, B = 0x08000200, C = 0x08000300, D = 0x08000400, E = 0x08000500;

// Set 1: A calls B twice, C once and the extern E once, then returns
//   (A..A+16: four BL pairs and bx lr; span 18 bytes, stretch up to B: 256).
// Set 2: B calls C (span 6); C calls A, then movs and bx lr (span 8).
// Set 3: D, ARM: mov r0, #1; bx lr (span 8; its stretch ends at E, 256).
// E is extern: it belongs to no set here, and starts a function.
void calls_image(image_builder& b) {
    b.thumb(A, {t_bl_high(A, B), t_bl_low(A, B), t_bl_high(A + 4, B), t_bl_low(A + 4, B), t_bl_high(A + 8, C),
                t_bl_low(A + 8, C), t_bl_high(A + 12, E), t_bl_low(A + 12, E), t_bx(14)});
    b.thumb(B, {t_bl_high(B, C), t_bl_low(B, C), t_bx(14)});
    b.thumb(C, {t_bl_high(C, A), t_bl_low(C, A), t_movs(0, 0), t_bx(14)});
    b.arm(D, {a_mov(0, 1), a_bx(14)});
    b.thumb(E, {t_bx(14)});
}

const char* const layout = "extern fn_08000500_1\n"
                           "set 1 @1\nfn_08000100_1 @f\n"
                           "set 2 @2\nfn_08000200_1\nfn_08000300_1\n"
                           "set 3 @3\nfn_08000400_0\n"
                           "build @b\n";

std::string with(std::string text, const std::string& mark, const std::string& facts) {
    const size_t at = text.find(mark);
    return text.replace(at, mark.size(), facts);
}

std::string described(const std::string& one, const std::string& two, const std::string& three = "",
                      const std::string& fn = "", const std::string& build = "") {
    return with(with(with(with(with(layout, "@1", one), "@2", two), "@3", three), "@f", fn), "@b", build);
}

TEST(Crossings, CountsHold) {
    image_builder b;
    calls_image(b);
    ASSERT_EQ(b.analyse(described(
                  // A's three calls into set 2 go to B and C; the call of E counts for no set.
                  "calls.into=2:3/1/2 calls.into=1+2+3:3/1/2 calls.into=1:0 calls.into=3:0/0/0\n"
                  // C's call of A is the only one into set 1.
                  "    calls.from=2:1/1/1 calls.from=1:0 calls.from=1+2:1/1 calls.from=3:0\n"
                  "    bytes.span=18 bytes.stretch=256",
                  // From set 1: A at three sites to B and C; inside: B calls C.
                  "calls.from=1:3/1/2 calls.from=2:1/1/1 calls.into=2:1/1/1 calls.into=1:1/1/1\n"
                  "    calls.from=1+2:4/2/2 calls.from=2+1+3:4 calls.from=1+3:3/*/2 bytes.span=14 bytes.stretch=512",
                  "bytes.span=8 bytes.stretch=256 calls.into=1+2+3:0 calls.from=1+2+3:0",
                  // A's own calls into set 2, and C's call of A from set 2.
                  "bytes.span=18 bytes.stretch=256 calls.into=2:3/1/2 calls.into=2+3:3/*/2 calls.into=1+3:0\n"
                  "    calls.from=2:1/1/1 calls.from=1:0",
                  "bytes.span=40 thumb:bytes.span=32 arm:bytes.span=8 bytes.stretch=1024")),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
}

TEST(Crossings, MismatchesNameTheSets) {
    image_builder b;
    calls_image(b);
    ASSERT_EQ(b.analyse(described("calls.into=2:2 calls.into=1+2+3:4/1/2", "calls.from=1:3/2\n    calls.from=1+2:4/2/1 calls.from=2:2/*/1",
                                  "", "bytes.span=16 bytes.stretch=258 calls.from=2:2", "arm:bytes.stretch=8")),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (lines{
                  "d.txt:3: fn_08000100_1: bytes.span: expected 16, found 18",
                  "d.txt:3: fn_08000100_1: bytes.stretch: expected 258, found 256",
                  "d.txt:3: fn_08000100_1: calls.from 2: expected 2 sites, found 1 sites",
                  "d.txt:2: set 1: calls.into 2: expected 2 sites, found 3 sites",
                  "d.txt:2: set 1: calls.into 1+2+3: expected 4 sites, 1 callers, 2 callees, found 3 sites, 1 "
                  "callers, 2 callees",
                  "d.txt:4: set 2: calls.from 1: expected 3 sites, 2 callers, found 3 sites, 1 callers",
                  "d.txt:5: set 2: calls.from 1+2: expected 4 sites, 2 callers, 1 callees, found 4 sites, 2 "
                  "callers, 2 callees",
                  "d.txt:5: set 2: calls.from 2: expected 2 sites, 1 callees, found 1 sites, 1 callees",
                  "d.txt:10: build: arm:bytes.stretch: expected 8, found 256",
              }));
}

std::vector<std::string> parse_errors(const std::string& text) {
    recomp::description d;
    std::vector<std::string> errors;
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

TEST(Crossings, BadValuesHaveTheirMessages) {
    const std::string form = "expected SET+SET+...:N, SET+SET+...:N/F or SET+SET+...:N/F/M (F may be *), found ";
    const std::pair<const char*, std::string> cases[] = {
        {"set 1 calls.into=2\n", "d.txt:1: set 1: calls.into: " + form + "'2'"},
        {"set 1 calls.into=:1\n", "d.txt:1: set 1: calls.into: " + form + "':1'"},
        {"set 1 calls.from=2+:1\n", "d.txt:1: set 1: calls.from: " + form + "'2+:1'"},
        {"set 1 calls.from=six:1\n", "d.txt:1: set 1: calls.from: " + form + "'six:1'"},
        {"set 1 calls.into=2:1/1/1/1\n", "d.txt:1: set 1: calls.into: " + form + "'2:1/1/1/1'"},
        {"set 1 calls.into=2:1//1\n", "d.txt:1: set 1: calls.into: " + form + "'2:1//1'"},
        {"set 1 calls.into=2:many\n", "d.txt:1: set 1: calls.into: " + form + "'2:many'"},
        {"set 1 calls.into=2:1/*\n", "d.txt:1: set 1: calls.into: " + form + "'2:1/*'"},
        {"set 1 calls.into=2:*/1/1\n", "d.txt:1: set 1: calls.into: " + form + "'2:*/1/1'"},
        {"set 1 calls.into=2:1/1/*\n", "d.txt:1: set 1: calls.into: " + form + "'2:1/1/*'"},
        {"set 1 calls.into=2:1/*/2\n", "d.txt:1: set 1: calls.into 2: 2 callees for 1 sites"},
        {"set 1 calls.into=2+3+2:1\n", "d.txt:1: set 1: calls.into 2+3+2: set 2 named twice"},
        {"set 1 calls.into=2:1/2\n", "d.txt:1: set 1: calls.into 2: 2 callers for 1 sites"},
        {"set 1 calls.from=2:3/1/4\n", "d.txt:1: set 1: calls.from 2: 4 callees for 3 sites"},
        {"set 1 calls.from=2+3:1\n    calls.from=3+2:2\n", "d.txt:2: set 1: calls.from 2+3 given twice"},
        {"fn_08000000_1 calls.into=2+3:1 calls.into=3+2:1\n", "d.txt:1: fn_08000000_1: calls.into 2+3 given twice"},
        {"fn_08000000_1 calls.from=2:1/2\n", "d.txt:1: fn_08000000_1: calls.from 2: 2 callers for 1 sites"},
        {"build calls.from=2:1\n", "d.txt:1: build: unknown key 'calls.from'"},
        {"set 1 bytes.span+b=3\n", "d.txt:1: set 1: unknown key 'bytes.span+b'"},
        {"fn_08000000_1 within=0x08000000-0x08000010:bytes.span=2\n",
         "d.txt:1: fn_08000000_1: within 0x08000000-0x08000010:bytes.span=2: 'bytes.span' does not count "
         "instructions"},
        {"fn_08000000_1 op=0x08000000:bytes.stretch\n",
         "d.txt:1: fn_08000000_1: op 0x08000000:bytes.stretch: 'bytes.stretch' does not count instructions"},
        // Every set named is one of the description's (sets 1, 2 and 3 are).
        {"set 1 calls.into=2+7:1\n", "d.txt:1: set 1: calls.into 2+7: no set 7"},
        {"fn_08000000_1 calls.from=3:0\n    calls.from=9:0\n", "d.txt:2: fn_08000000_1: calls.from 9: no set 9"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse_errors(std::string(text) + "set 2\nset 3\n"), lines{expected}) << text;
}

// A call of a function left out (nothing at its first PC can be translated)
// counts under that function's set: fn_08000300_0 of set 1 calls
// fn_08000200_0 of set 2 once.
TEST(Crossings, CalleeLeftOutCountsUnderItsSet) {
    image_builder b;
    b.arm(0x08000200, {a_undefined});
    b.arm(0x08000300, {a_b(0x08000300, 0x08000200, 14, true), a_bx(14)});
    const std::string text = "set 1 calls.into=2:1/1/1 calls.into=1:0\n"
                             "fn_08000300_0 calls.into=2:1/1/1\n"
                             "set 2 calls.from=1:1/1/1 calls.from=2:0\n"
                             "fn_08000200_0\n";
    ASSERT_EQ(b.analyse(text).size(), 1u);  // an error unless asked to leave it out
    std::vector<std::string> errors, left_out;
    ASSERT_TRUE(recomp::description_parse_text("d.txt", text, b.desc, errors));
    ASSERT_TRUE(recomp::analyse(b.img, b.desc, b.a, errors, &left_out));
    EXPECT_EQ(left_out.size(), 1u);
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
}

}  // namespace
