// Facts about the ways through the code: shortest paths inside a function,
// how deep direct calls nest, recursion, and functions that repeat another's
// operation stream. What parses, and the one line of each mismatch.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/paths.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

constexpr uint32_t A = 0x08000100;

std::vector<std::string> parse_errors(const std::string& text) {
    recomp::description d;
    std::vector<std::string> errors;
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

TEST(Paths, BadValuesHaveTheirMessages) {
    struct bad_case {
        const char* what;
        const char* text;
        std::string expected;
    };
    const std::vector<bad_case> cases = {
        {"path without a count", "fn_08000000_1 path=0x08000000-0x08000010\n",
         "d.txt:1: fn_08000000_1: path: expected A-B:N, found '0x08000000-0x08000010'"},
        {"path with one address", "fn_08000000_1 path=0x08000010:4\n",
         "d.txt:1: fn_08000000_1: path: expected A-B:N, found '0x08000010:4'"},
        {"path with a count in words", "fn_08000000_1 path=0x08000000-0x08000010:four\n",
         "d.txt:1: fn_08000000_1: path: expected A-B:N, found '0x08000000-0x08000010:four'"},
        {"a path of no instruction", "fn_08000000_1 path=0x08000000-0x08000010:0\n",
         "d.txt:1: fn_08000000_1: path 0x08000000-0x08000010:0: a path runs at least one instruction"},
        {"one path given twice", "fn_08000000_1 path=0x08000000-0x08000010:9\n    path=0x8000000-0x8000010:8\n",
         "d.txt:2: fn_08000000_1: path 0x08000000-0x08000010 given twice"},
        {"path on a set line", "set 6 path=0x08000000-0x08000010:9\n", "d.txt:1: set 6: unknown key 'path'"},
        {"depth in words", "fn_08000000_1 depth=two\n",
         "d.txt:1: fn_08000000_1: depth: expected a number, found 'two'"},
        {"depth twice", "fn_08000000_1 depth=2 depth=3\n", "d.txt:1: fn_08000000_1: depth given twice"},
        {"recursive neither yes nor no", "fn_08000000_1 recursive=1\n",
         "d.txt:1: fn_08000000_1: recursive: expected yes or no, found '1'"},
        {"dup with an address", "fn_08000000_1 dup=0x08000100\n",
         "d.txt:1: fn_08000000_1: dup: expected a list of fn_NAME, or none, found '0x08000100'"},
        {"dup with a count", "fn_08000000_1 dup=fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: dup: expected a list of fn_NAME, or none, found 'fn_08000100_1*2'"},
        {"none among names", "fn_08000000_1 dup_in=none,fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: dup_in: expected a list of fn_NAME, or none, found 'none,fn_08000100_1'"},
        {"a name listed twice", "fn_08000000_1 twins=fn_08000100_1,fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: twins fn_08000100_1 listed twice"},
        {"the function itself", "fn_08000000_1 dup=fn_08000100_1,fn_08000000_1\n",
         "d.txt:1: fn_08000000_1: dup fn_08000000_1: the function itself"},
        {"a function of the other instruction set", "fn_08000000_1 dup_in=fn_08000100_0\n",
         "d.txt:1: fn_08000000_1: dup_in fn_08000100_0: code of the other instruction set"},
        {"twins on the build line", "build twins=none\n", "d.txt:1: build: unknown key 'twins'"},
    };
    for (const bad_case& c : cases) EXPECT_EQ(parse_errors(c.text), lines{c.expected}) << c.what;
    EXPECT_EQ(parse_errors("fn_08000000_1 path=0x08000000-0x08000000:1 path=0x08000000-0x08000010:9 depth=0\n"
                           "    recursive=no dup=none dup_in=fn_08000100_1,fn_08000200_1 twins=none\n"),
              lines{});
}

// A loop with a call in it:
//   A+0  movs r0, #1        A+12 bl F (first half)
//   A+2  cmp r0, #0         A+14 bl F (second half), returns to A+16
//   A+4  beq A+12           A+16 cmp r1, #0
//   A+6  movs r1, #2        A+18 bne A+2
//   A+8  movs r2, #3        A+20 bx lr
//   A+10 movs r3, #4
// The paths are counted by hand, both ends included, the call as its BL.
TEST(Paths, TheShortestPathBetweenTwoInstructions) {
    const uint32_t F = 0x08000200;
    auto build = [&](image_builder& b, const std::string& facts) {
        b.thumb(A, {t_movs(0, 1), t_cmp(0, 0), t_bcond(cond_eq, A + 4, A + 12), t_movs(1, 2), t_movs(2, 3),
                    t_movs(3, 4), t_bl_high(A + 12, F), t_bl_low(A + 12, F), t_cmp(1, 0),
                    t_bcond(cond_ne, A + 18, A + 2), t_bx(14)});
        b.thumb(F, {t_bx(14)});
        // A BL into the function's own stretch is a branch: 0x300, 0x302,
        // then 0x308; the return point 0x304 is not reached.
        b.thumb(0x08000300, {t_bl_high(0x08000300, 0x08000308), t_bl_low(0x08000300, 0x08000308), t_undefined,
                             t_undefined, t_movs(0, 1), t_bx(14)});
        // ARM: a conditional B goes on to the next word as well.
        b.arm(0x08000400, {a_mov(0, 1), a_b(0x08000404, 0x0800040c, 1), a_mov(1, 1), a_bx(14)});
        // A jump table: cmp r3, #1; bhi 0x510; the table code from 0x504 to
        // the mov pc, r0 at 0x50c; entry 0 leads to 0x520, which nothing else
        // reaches (0x500 to 0x50c, then 0x520: 8), entry 1 to 0x510.
        const uint32_t g = 0x08000500;
        b.table_jump(g);
        b.thumb(g + 0x20, {t_bx(14)});
        // An ARM call: mov, bl 0x700, mov, bx lr; the BL is one instruction
        // and the run goes on at its return point (4).
        b.arm(0x08000600, {a_mov(0, 1), a_b(0x08000604, 0x08000700, 14, true), a_mov(1, 1), a_bx(14)});
        b.arm(0x08000700, {a_mov(2, 2), a_bx(14)});
        return b.analyse("fn_08000100_1 " + facts + "\nfn_08000200_1\nfn_08000300_1 path=0x08000300-0x08000308:3\n"
                         "fn_08000400_0 path=0x08000400-0x0800040c:3 path=0x08000400-0x08000408:3 "
                         "path=0x08000408-0x0800040c:2\n"
                         "fn_08000500_1 path=0x08000500-0x08000520:8 path=0x08000500-0x08000510:3\n"
                         "fn_08000600_0 path=0x08000600-0x0800060c:4\nfn_08000700_0\n");
    };
    struct path_case {
        const char* what;
        std::string facts;
        lines expected;
    };
    const std::vector<path_case> cases = {
        {"first to last over the branch", "path=0x08000100-0x08000114:8", {}},
        {"round the loop back to the branch", "path=0x08000106-0x08000104:9", {}},
        {"from the return point into the skipped stretch", "path=0x08000110-0x0800010a:7", {}},
        {"an instruction to itself", "path=0x08000110-0x08000110:1", {}},
        {"the call's second half", "path=0x08000100-0x0800010e:5", {}},
        {"a wrong count", "path=0x08000100-0x08000114:9",
         {"d.txt:1: fn_08000100_1: path 0x08000100-0x08000114: expected 9 instructions, found 8 instructions"}},
        {"nothing leads back from the return", "path=0x08000114-0x08000100:1",
         {"d.txt:1: fn_08000100_1: path 0x08000114-0x08000100: expected 1 instructions, found no path"}},
        {"an end that is not translated", "path=0x08000100-0x08000116:9",
         {"d.txt:1: fn_08000100_1: path 0x08000100-0x08000116: expected a translated instruction at 0x08000116, "
          "found none"}},
        {"the callee's instruction is not the caller's", "path=0x08000200-0x08000114:2",
         {"d.txt:1: fn_08000100_1: path 0x08000200-0x08000114: expected a translated instruction at 0x08000200, "
          "found none"}},
    };
    for (const path_case& c : cases) {
        image_builder b;
        ASSERT_EQ(build(b, c.facts), lines{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// Each function is BL pairs to its callees and bx lr.
void caller(image_builder& b, uint32_t at, std::initializer_list<uint32_t> callees) {
    for (uint32_t to : callees) {
        b.thumb(at, {t_bl_high(at, to), t_bl_low(at, to)});
        at += 4;
    }
    b.thumb(at, {t_bx(14)});
}

// 100 calls 200 and 300, 200 calls 300; 400 calls itself; 500 and 600 call
// each other; 700 calls 400; 800 calls 900, described elsewhere.
TEST(Paths, CallDepthAndRecursion) {
    struct depth_case {
        const char* what;
        std::string name, facts;
        lines expected;
    };
    const std::vector<depth_case> cases = {
        {"two levels below", "fn_08000100_1", "depth=2 recursive=no", {}},
        {"one level below", "fn_08000200_1", "depth=1 recursive=no", {}},
        {"a leaf", "fn_08000300_1", "depth=0 recursive=no", {}},
        {"a wrong depth", "fn_08000100_1", "depth=1", {"d.txt:1: fn_08000100_1: depth: expected 1, found 2"}},
        {"a self-call", "fn_08000400_1", "depth=1 recursive=yes",
         {"d.txt:4: fn_08000400_1: depth: expected 1, found unbounded (fn_08000400_1 calls fn_08000400_1)"}},
        {"recursion through another function", "fn_08000500_1", "recursive=no depth=1",
         {"d.txt:5: fn_08000500_1: recursive: expected no, found yes (fn_08000500_1 calls fn_08000600_1 calls "
          "fn_08000500_1)",
          "d.txt:5: fn_08000500_1: depth: expected 1, found unbounded (fn_08000500_1 calls fn_08000600_1 calls "
          "fn_08000500_1)"}},
        {"a recursive callee: unbounded, but no recursion", "fn_08000700_1", "recursive=no depth=2",
         {"d.txt:7: fn_08000700_1: depth: expected 2, found unbounded (fn_08000400_1 calls fn_08000400_1)"}},
        {"not recursive", "fn_08000300_1", "recursive=yes",
         {"d.txt:3: fn_08000300_1: recursive: expected yes, found no"}},
        {"a callee described elsewhere", "fn_08000800_1", "depth=1 recursive=no",
         {"d.txt:8: fn_08000800_1: depth: expected 1, found unknown (fn_08000900_1 is not described)"}},
    };
    for (const depth_case& c : cases) {
        image_builder b;
        caller(b, 0x08000100, {0x08000200, 0x08000300});
        caller(b, 0x08000200, {0x08000300});
        caller(b, 0x08000300, {});
        caller(b, 0x08000400, {0x08000400});
        caller(b, 0x08000500, {0x08000600});
        caller(b, 0x08000600, {0x08000500});
        caller(b, 0x08000700, {0x08000400});
        caller(b, 0x08000800, {0x08000900});
        caller(b, 0x08000900, {});
        std::string text;
        for (uint32_t f = 0x08000100; f <= 0x08000800; f += 0x100) {
            char name[16];
            std::snprintf(name, sizeof name, "fn_%08x_1", f);
            text += name + (name == c.name ? " " + c.facts : std::string()) + "\n";
        }
        ASSERT_EQ(b.analyse(text + "extern fn_08000900_1\n"), lines{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// Operation streams (Thumb):
//   100 P: movs r0,#1; ldr r1,[pc,#8]; adds r2,r1,r0; bx lr
//   120 Q: the same, its literal at another offset: P's duplicate
//   140 R: movs r3,#0, then P's four: holds P
//   160 S: P's four with movs r5,#5 and movs r6,#6 between: placed one
//          against one, at most two of P's four fall on equal ones of S
//          (its adds and bx lr), and two of S's six on P's, so neither
//          has the greater part of the other
//   180 T: movs r0,#2; ldr r2,[pc,#8]; adds r2,r1,r0; bx lr: 2 of 4 equal
//          P's at the same places, exactly half, not the greater part
//   1c0 Y: P with adds r3,r1,r0: 3 of 4 equal P's, a near twin; R and X
//          hold three of its four too
//   1e0 Z: P's last three alone: held whole by P, Q, R and X; placed one
//          instruction before P's start (P's movs hanging over), it equals
//          three of P's four, so it holds P's greater part; two of its
//          three fall on equal ones of S, T and Y
//   240 X: six movs r7,#7, then P's four: holds P, but P's 4 are not the
//          greater part of X's 10
//   200 U, 210 V: bl G; bx lr, with other displacements: duplicates
//   220 W: bl H; bx lr
//   300 G, 310 H: bx lr
TEST(Paths, RepeatedOperationStreams) {
    struct stream_case {
        const char* what;
        std::string name, facts;
        lines expected;
    };
    const std::vector<stream_case> cases = {
        {"a duplicate, a longer holder, and those that share", "fn_08000100_1",
         "dup=fn_08000120_1 dup_in=fn_08000140_1,fn_08000240_1 "
         "twins=fn_08000240_1,fn_080001e0_1,fn_080001c0_1,fn_08000140_1,fn_08000120_1",
         {}},
        {"a shorter stream that holds the greater part, hanging over the start", "fn_080001e0_1",
         "dup=none dup_in=fn_08000100_1,fn_08000120_1,fn_08000140_1,fn_08000240_1 "
         "twins=fn_08000100_1,fn_08000120_1,fn_08000140_1,fn_08000160_1,fn_08000180_1,fn_080001c0_1,fn_08000240_1",
         {}},
        {"a near twin by one instruction", "fn_080001c0_1",
         "dup=none dup_in=none twins=fn_08000100_1,fn_08000120_1,fn_08000140_1,fn_08000240_1", {}},
        {"the holder holds nothing", "fn_08000140_1", "dup=none dup_in=none", {}},
        {"exactly half is not the greater part", "fn_08000180_1", "dup=none dup_in=none twins=none", {}},
        {"BLs by where they go", "fn_08000200_1", "dup=fn_08000210_1", {}},
        {"another callee", "fn_08000220_1", "dup=none", {}},
        {"the ARM bx lr is not compared", "fn_08000300_1", "dup=fn_08000310_1", {}},
        {"a duplicate left unsaid", "fn_08000100_1", "dup=none",
         {"d.txt:1: fn_08000100_1: dup: expected none, found fn_08000120_1"}},
        {"one that is no twin", "fn_08000160_1", "twins=fn_08000100_1",
         {"d.txt:4: fn_08000160_1: twins: expected fn_08000100_1, found none"}},
        {"X holds the greater part of the ten of no other", "fn_08000240_1", "twins=none", {}},
        {"no holder", "fn_08000120_1", "dup_in=fn_08000160_1",
         {"d.txt:2: fn_08000120_1: dup_in: expected fn_08000160_1, found fn_08000140_1,fn_08000240_1"}},
    };
    const uint32_t G = 0x08000300, H = 0x08000310;
    for (const stream_case& c : cases) {
        image_builder b;
        b.thumb(0x08000100, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000120, {t_movs(0, 1), t_ldr_pc(1, 12), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000140, {t_movs(3, 0), t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000160,
                {t_movs(0, 1), t_movs(5, 5), t_ldr_pc(1, 8), t_movs(6, 6), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000180, {t_movs(0, 2), t_ldr_pc(2, 8), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x080001c0, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(3, 1, 0), t_bx(14)});
        b.thumb(0x080001e0, {t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000240, {t_movs(7, 7), t_movs(7, 7), t_movs(7, 7), t_movs(7, 7), t_movs(7, 7), t_movs(7, 7),
                             t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
        b.thumb(0x08000200, {t_bl_high(0x08000200, G), t_bl_low(0x08000200, G), t_bx(14)});
        b.thumb(0x08000210, {t_bl_high(0x08000210, G), t_bl_low(0x08000210, G), t_bx(14)});
        b.thumb(0x08000220, {t_bl_high(0x08000220, H), t_bl_low(0x08000220, H), t_bx(14)});
        b.thumb(G, {t_bx(14)});
        b.thumb(H, {t_bx(14)});
        // ARM code is never compared with Thumb code: bx lr alone, like G.
        b.arm(0x08000400, {a_bx(14)});
        std::string text;
        for (uint32_t f : {0x08000100u, 0x08000120u, 0x08000140u, 0x08000160u, 0x08000180u, 0x080001c0u, 0x080001e0u,
                           0x08000200u,
                           0x08000210u, 0x08000220u, 0x08000240u, G, H}) {
            char name[16];
            std::snprintf(name, sizeof name, "fn_%08x_1", f);
            text += name + (name == c.name ? " " + c.facts : std::string()) + "\n";
        }
        ASSERT_EQ(b.analyse(text + "fn_08000400_0\n"), lines{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// dups on set and build lines: the pairs of their functions whose operation
// streams are equal. Set 6 holds P and its duplicate Q (another literal
// offset) and one ARM bx lr; set 7 holds R, which differs from P in one
// immediate, and a second ARM bx lr. Over the build: P and Q, and the two
// ARM functions; Thumb and ARM code are never a pair.
TEST(Paths, DuplicatePairsOfSetsAndTheBuild) {
    image_builder b;
    b.thumb(0x08000100, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
    b.thumb(0x08000120, {t_movs(0, 1), t_ldr_pc(1, 12), t_add(2, 1, 0), t_bx(14)});
    b.thumb(0x08000140, {t_movs(0, 2), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bx(14)});
    b.arm(0x08000400, {a_bx(14)});
    b.arm(0x08000410, {a_bx(14)});
    const std::string text = "build sets=6,7 dups=2\nset 6 dups=1\nfn_08000100_1\nfn_08000120_1\nfn_08000400_0\n";
    ASSERT_EQ(b.analyse(text + "set 7 dups=0\nfn_08000140_1\nfn_08000410_0\n"), lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
    ASSERT_EQ(b.analyse("build sets=6,7 dups=3\nset 6 dups=2\nfn_08000100_1\nfn_08000120_1\nfn_08000400_0\n"
                        "set 7 dups=1\nfn_08000140_1\nfn_08000410_0\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), (lines{
                                               "d.txt:2: set 6: dups: expected 2, found 1",
                                               "d.txt:6: set 7: dups: expected 1, found 0",
                                               "d.txt:1: build: dups: expected 3, found 2",
                                           }));
}

// ARM literal loads stand for their word without the offset and its sign:
// ldr r0, [pc, #4] and ldr r0, [pc, #-8] are one operation, ldrb r0,
// [pc, #4] and ldr r1, [pc, #4] are others.
TEST(Paths, ArmLiteralLoadsInOperationStreams) {
    image_builder b;
    b.arm(0x08000100, {0xE59F0004, a_bx(14)});
    b.arm(0x08000110, {0xE51F0008, a_bx(14)});
    b.arm(0x08000120, {0xE5DF0004, a_bx(14)});
    b.arm(0x08000130, {0xE59F1004, a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_0 dup=fn_08000110_0\nfn_08000110_0\nfn_08000120_0 dup=none\n"
                        "fn_08000130_0 dup=none twins=none\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
    EXPECT_EQ(recomp::operation_stream(b.result("fn_08000100_0")),
              recomp::operation_stream(b.result("fn_08000110_0")));
}

}  // namespace
