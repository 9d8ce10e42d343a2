// Loops and the longest ways through a function: loop heads, bodies and
// nesting, the passes of counted loops, the longest path and the shortest
// run with the callees' instructions counted. What parses, and the one line
// of each mismatch; the expected counts are worked out by hand from the
// small programs below.
#include <gtest/gtest.h>

#include <tuple>

#include "image_builder.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

uint16_t t_adds8(uint32_t rd, uint32_t imm) { return static_cast<uint16_t>(0x3000 | rd << 8 | imm); }
uint16_t t_subs8(uint32_t rd, uint32_t imm) { return static_cast<uint16_t>(0x3800 | rd << 8 | imm); }
uint32_t a_sub(uint32_t rd, uint32_t rn, uint32_t imm) { return 0xE2400000 | rn << 16 | rd << 12 | imm; }
uint32_t a_cmp(uint32_t rn, uint32_t imm) { return 0xE3500000 | rn << 16 | imm; }
uint32_t a_add(uint32_t rd, uint32_t rn, uint32_t imm) { return 0xE2800000 | rn << 16 | rd << 12 | imm; }
constexpr uint32_t a_ldrh_r1_r2 = 0xE1D210B0;  // ldrh r1, [r2]
constexpr uint32_t cond_ge = 10;

std::vector<std::string> parse_errors(const std::string& text) {
    recomp::description d;
    std::vector<std::string> errors;
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

TEST(Loops, BadValuesHaveTheirMessages) {
    struct bad_case {
        const char* what;
        const char* text;
        std::string expected;
    };
    const std::vector<bad_case> cases = {
        {"loops in words", "fn_08000000_1 loops=two\n", "d.txt:1: fn_08000000_1: loops: expected a number, found 'two'"},
        {"loops twice", "fn_08000000_1 loops=1 loops=2\n", "d.txt:1: fn_08000000_1: loops given twice"},
        {"nest with a place", "fn_08000000_1 nest=0x08000000:1\n",
         "d.txt:1: fn_08000000_1: nest: expected a number, found '0x08000000:1'"},
        {"loop without a count", "fn_08000000_1 loop=0x08000000\n",
         "d.txt:1: fn_08000000_1: loop: expected H:N or H:N/D, found '0x08000000'"},
        {"loop of depth 0", "fn_08000000_1 loop=0x08000000:3/0\n",
         "d.txt:1: fn_08000000_1: loop: expected H:N or H:N/D, found '0x08000000:3/0'"},
        {"an empty loop", "fn_08000000_1 loop=0x08000000:0\n",
         "d.txt:1: fn_08000000_1: loop 0x08000000:0: a loop holds at least one instruction"},
        {"one loop given twice", "fn_08000000_1 loop=0x08000000:3\n    loop=0x8000000:4/1\n",
         "d.txt:2: fn_08000000_1: loop 0x08000000 given twice"},
        {"no pass", "fn_08000000_1 passes=0x08000000:0\n",
         "d.txt:1: fn_08000000_1: passes 0x08000000:0: a loop makes at least one pass"},
        {"no pass at most", "fn_08000000_1 passes.max=0x08000000:0\n",
         "d.txt:1: fn_08000000_1: passes.max 0x08000000:0: a loop makes at least one pass"},
        {"one bound given twice", "fn_08000000_1 passes.max=0x08000000:3 passes=0x08000000:3 passes.max=0x08000000:4\n",
         "d.txt:1: fn_08000000_1: passes.max 0x08000000 given twice"},
        {"passes of a range", "fn_08000000_1 passes=0x08000000-0x08000010:2\n",
         "d.txt:1: fn_08000000_1: passes: expected H:P, found '0x08000000-0x08000010:2'"},
        {"longest without an end", "fn_08000000_1 longest=0x08000000:5\n",
         "d.txt:1: fn_08000000_1: longest: expected A-B:N or A-ret:N, found '0x08000000:5'"},
        {"longest of no instruction", "fn_08000000_1 longest=0x08000000-ret:0\n",
         "d.txt:1: fn_08000000_1: longest 0x08000000-ret:0: a path runs at least one instruction"},
        {"one longest given twice", "fn_08000000_1 longest=0x08000000-ret:5 longest=0x8000000-ret:6\n",
         "d.txt:1: fn_08000000_1: longest 0x08000000-ret given twice"},
        {"path.calls without calls", "fn_08000000_1 path.calls=0x08000000-0x08000010:5\n",
         "d.txt:1: fn_08000000_1: path.calls: expected A-B:N/C or A-ret:N/C, found '0x08000000-0x08000010:5'"},
        {"path.calls with ret first", "fn_08000000_1 path.calls=ret-0x08000010:5/1\n",
         "d.txt:1: fn_08000000_1: path.calls: expected A-B:N/C or A-ret:N/C, found 'ret-0x08000010:5/1'"},
        {"loops on a set line", "set 6 loops=1\n", "d.txt:1: set 6: unknown key 'loops'"},
    };
    for (const bad_case& c : cases) EXPECT_EQ(parse_errors(c.text), lines{c.expected}) << c.what;
    EXPECT_EQ(parse_errors("fn_08000000_1 loops=0 nest=0 loop=0x08000000:3 loop=0x08000004:2/2 passes=0x08000000:7\n"
                           "    passes=0x08000004:1 longest=0x08000000-ret:5 longest=0x08000000-0x08000004:2\n"
                           "    path.calls=0x08000000-ret:9/0 path.calls=0x08000000-0x08000004:2/0\n"),
              lines{});
}

// Two counted loops, one inside the other:
//   A+0  movs r1, #2          outer counter
//   A+2  movs r0, #3          outer head; inner counter
//   A+4  subs r0, #1          inner head
//   A+6  cmp r0, #0
//   A+8  bne A+4              inner latch: r0 = 2, 1, 0, so 3 passes
//   A+10 subs r1, #1          the step sets the flags itself
//   A+12 bge A+2              outer latch: r1 = 1, 0 go on, -1 ends: 3 passes
//   A+14 bx lr
// A diamond without loops at B:
//   B+0 cmp r0, #0; B+2 beq B+8; B+4 movs r1, #1; B+6 movs r2, #2;
//   B+8 movs r3, #3; B+10 bx lr
// Two entries into one cycle at C (no single head):
//   C+0 cmp r0, #0; C+2 beq C+8; C+4 movs r1, #1; C+6 cmp r1, #0;
//   C+8 movs r2, #2; C+10 cmp r2, #0; C+12 bne C+4; C+14 bx lr
constexpr uint32_t A = 0x08000100, B = 0x08000200, C = 0x08000300;

void nested_and_plain(image_builder& b) {
    b.thumb(A, {t_movs(1, 2), t_movs(0, 3), t_subs8(0, 1), t_cmp(0, 0), t_bcond(cond_ne, A + 8, A + 4),
                t_subs8(1, 1), t_bcond(cond_ge, A + 12, A + 2), t_bx(14)});
    b.thumb(B, {t_cmp(0, 0), t_bcond(cond_eq, B + 2, B + 8), t_movs(1, 1), t_movs(2, 2), t_movs(3, 3), t_bx(14)});
    b.thumb(C, {t_cmp(0, 0), t_bcond(cond_eq, C + 2, C + 8), t_movs(1, 1), t_cmp(1, 0), t_movs(2, 2), t_cmp(2, 0),
                t_bcond(cond_ne, C + 12, C + 4), t_bx(14)});
}

struct fact_case {
    const char* what;
    std::string function;  // the name its facts go to
    std::string facts;
    lines expected;
};

void check_cases(const std::vector<fact_case>& cases, void (*build)(image_builder&),
                 const std::vector<std::string>& names) {
    for (const fact_case& c : cases) {
        image_builder b;
        build(b);
        std::string text;
        for (const std::string& n : names) text += n + (n == c.function ? " " + c.facts : "") + "\n";
        ASSERT_EQ(b.analyse(text), lines{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

TEST(Loops, HeadsBodiesAndNesting) {
    const std::string a = "fn_08000100_1", d = "fn_08000200_1", c = "fn_08000300_1";
    const std::vector<fact_case> cases = {
        {"both loops", a, "loops=2 nest=2 loop=0x08000102:6/1 loop=0x08000104:3/2", {}},
        {"a diamond has none", d, "loops=0 nest=0", {}},
        {"a wrong count", a, "loops=1", {"d.txt:1: fn_08000100_1: loops: expected 1, found 2"}},
        {"a wrong nesting", a, "nest=1", {"d.txt:1: fn_08000100_1: nest: expected 1, found 2"}},
        {"a body one short", a, "loop=0x08000104:2",
         {"d.txt:1: fn_08000100_1: loop 0x08000104: expected 2 instructions, found 3 instructions"}},
        {"the inner loop is not outermost", a, "loop=0x08000104:3/1",
         {"d.txt:1: fn_08000100_1: loop 0x08000104: expected 3 instructions, depth 1, found 3 instructions, depth 2"}},
        {"the latch heads nothing", a, "loop=0x08000108:3",
         {"d.txt:1: fn_08000100_1: loop 0x08000108: expected a loop head, found none"}},
        {"between two instructions", a, "loop=0x08000105:3",
         {"d.txt:1: fn_08000100_1: loop 0x08000105: expected a loop head, found no translated instruction"}},
        {"a cycle with two ways in", c, "loops=0",
         {"d.txt:3: fn_08000300_1: loops: expected 0, found a cycle with no single head through 0x08000304"}},
        {"nest fails there too", c, "nest=0",
         {"d.txt:3: fn_08000300_1: nest: expected 0, found a cycle with no single head through 0x08000304"}},
    };
    check_cases(cases, nested_and_plain, {a, d, c});
}

TEST(Loops, TheLongestPath) {
    const std::string a = "fn_08000100_1", d = "fn_08000200_1";
    const std::vector<fact_case> cases = {
        {"through the diamond's longer arm", d, "longest=0x08000200-ret:6 longest=0x08000200-0x08000208:5", {}},
        {"from inside an arm", d, "longest=0x08000204-0x0800020a:4", {}},
        {"an instruction to itself", d, "longest=0x0800020a-0x0800020a:1", {}},
        {"a wrong count", d, "longest=0x08000200-ret:4",
         {"d.txt:2: fn_08000200_1: longest 0x08000200-ret: expected 4 instructions, found 6 instructions"}},
        {"a loop on the way", a, "longest=0x08000100-ret:8",
         {"d.txt:1: fn_08000100_1: longest 0x08000100-ret: expected 8 instructions, found unbounded (a loop through "
          "0x08000102)"}},
        {"after the loops", a, "longest=0x0800010e-ret:1", {}},
        {"nothing leads back", d, "longest=0x08000208-0x08000204:2",
         {"d.txt:2: fn_08000200_1: longest 0x08000208-0x08000204: expected 2 instructions, found no path"}},
        {"an end that is not translated", d, "longest=0x08000200-0x0800020c:2",
         {"d.txt:2: fn_08000200_1: longest 0x08000200-0x0800020c: expected a translated instruction at 0x0800020c, "
          "found none"}},
    };
    check_cases(cases, nested_and_plain, {a, d, "fn_08000300_1"});
}

// Loops whose passes the rule counts, or whose shape it refuses:
//   P+0 movs r0, #0; P+2 adds r0, #1; P+4 cmp r0, #3; P+6 bls P+2; P+8 bx lr
//     (unsigned: r0 = 1, 2, 3 go on, 4 ends: 4 passes)
//   Q, ARM: mov r0, #5; sub r0, r0, #1; cmp r0, #0; bne Q+4; bx lr
//     (r0 = 4, 3, 2, 1, 0: 5 passes)
//   R+0 movs r0, #3; R+2 subs r0, #1; R+4 beq R+10; R+6 movs r1, #1; R+8 b R+2; R+10 bx lr
//     (the latch is an unconditional B, and no test right before it)
//   S+0 lsl r0, r1, #0; S+2 subs r0, #1; S+4 cmp r0, #0; S+6 bne S+2; S+8 bx lr
//     (the start value is a register's)
//   T+0 movs r0, #3; T+2 subs r0, #1; T+4 subs r0, #1; T+6 cmp r0, #0; T+8 bne T+2; T+10 bx lr
//     (two writes of the counter)
//   U+0 movs r0, #3; U+2 cmp r1, #0; U+4 beq U+12; U+6 subs r0, #1; U+8 cmp r0, #0;
//   U+10 bne U+2; U+12 bx lr  (the BEQ leaves the loop: at most r0 = 2, 1, 0,
//   3 passes)
//   V+0 movs r0, #2; V+2 mov r8, r0; V+4 movs r1, #5; V+6 movs r0, #1; V+8 negs r0, r0;
//   V+10 add r8, r0; V+12 mov r0, r8; V+14 cmp r0, #0; V+16 bge V+4; V+18 bx lr
//     (a high register counts down from 2 by a negated constant and is
//     copied into r0 for the compare: r8 = 1, 0 go on, -1 ends: 3 passes)
//   K+0 movs r4, #0; K+2 movs r1, #1; K+4 adds r4, #1; K+6 cmp r4, #3; K+8 bgt K+12;
//   K+10 b K+2; K+12 bx lr
//     (the test leaves the loop right before an unconditional latch:
//     r4 = 1, 2, 3 go on, 4 ends: 4 passes)
//   L+0 movs r5, #3; L+2 movs r2, #0; L+4 adds r2, #1; L+6 cmp r5, r2; L+8 bhi L+4; L+10 bx lr
//     (the bound in a register, the counter second: 3 > r2 for r2 = 1, 2,
//     not for 3: 3 passes)
//   M: L with lsls r5, r1, #0 in place of the bound's move (a bound the code
//     does not fix)
//   N+0 movs r0, #0; N+2 adds r0, #1; N+4 cmp r0, #2; N+6 mov r12, r0; N+8 bne N+2; N+10 bx lr
//     (the MOV between the compare and the test keeps the flags: r0 = 1
//     goes on, 2 ends: 2 passes)
//   O: N with movs r1, #0 in place of the MOV (it sets the flags itself)
//   I+0 cmp r1, #0; I+2 beq I+8; I+4 movs r5, #3; I+6 b I+10; I+8 movs r5, #3;
//   I+10 movs r2, #0; I+12 adds r2, #1; I+14 cmp r5, r2; I+16 bhi I+12; I+18 bx lr
//     (both ways give the bound 3: 3 passes)
//   J: I with movs r5, #4 at J+8 (the ways disagree, the bound is unknown)
//   W+0 movs r0, #3; W+2 b W+10; W+4 subs r0, #1; W+6 cmp r0, #0; W+8 beq W+14;
//   W+10 movs r1, #1; W+12 b W+4; W+14 bx lr
//     (the head W+10 follows the test, which leaves when taken: the loop
//     goes on while r0 is not 0: r0 = 2, 1 go on, 0 ends: 3 passes)
//   Y, ARM: mov r0, #0; cmp r0, #2; add r0, r0, #1; bne Y+4; bx lr
//     (the step comes between the compare and the test, so the compare sees
//     the value the pass began with: 0, 1 go on, 2 ends: 3 passes)
//   Z+0 movs r0, #3; Z+2 cmp r1, #0; Z+4 beq Z+0x40; Z+6 subs r0, #1; Z+8 bne Z+2;
//   Z+10 bx lr; Z+0x40 bx lr, another function
//     (the BEQ leaves the function itself: at most r0 = 2, 1, 0, 3 passes)
//   Y2, ARM: mov r0, #3; sub r0, r0, #1; cmp r0, #0; ldrh r1, [r2]; bne Y2+4; bx lr
//     (the load between the compare and the test keeps the flags: r0 = 2, 1
//     go on, 0 ends: 3 passes)
//   E+0 movs r0, #0; E+2 adds r0, #1; E+4 cmp r0, #2; E+6/E+8 bl Z+0x40; E+10 bne E+2;
//   E+12 bx lr  (the call may change the flags the compare set)
constexpr uint32_t P = 0x08000400, Q = 0x08000500, R = 0x08000600, S = 0x08000700, T = 0x08000800,
                   U = 0x08000900, V = 0x08000a00, K = 0x08000b00, L = 0x08000c00, M = 0x08000d00,
                   N = 0x08000e00, O = 0x08000f00, I = 0x08001000, J = 0x08001100, W = 0x08001200,
                   Y = 0x08001300, Z = 0x08001400, E = 0x08001500, Y2 = 0x08001600;
constexpr uint16_t t_negs_r0 = 0x4240, t_mov_r8_r0 = 0x4680, t_add_r8_r0 = 0x4480, t_mov_r0_r8 = 0x4640,
                   t_cmp_r5_r2 = 0x4295, t_mov_r12_r0 = 0x4684;
constexpr uint32_t cond_gt = 12;

void counted(image_builder& b) {
    b.thumb(P, {t_movs(0, 0), t_adds8(0, 1), t_cmp(0, 3), t_bcond(cond_ls, P + 6, P + 2), t_bx(14)});
    b.arm(Q, {a_mov(0, 5), a_sub(0, 0, 1), a_cmp(0, 0), a_b(Q + 12, Q + 4, cond_ne), a_bx(14)});
    b.thumb(R, {t_movs(0, 3), t_subs8(0, 1), t_bcond(cond_eq, R + 4, R + 10), t_movs(1, 1), t_b(R + 8, R + 2),
                t_bx(14)});
    b.thumb(S, {t_lsl(0, 1, 0), t_subs8(0, 1), t_cmp(0, 0), t_bcond(cond_ne, S + 6, S + 2), t_bx(14)});
    b.thumb(T, {t_movs(0, 3), t_subs8(0, 1), t_subs8(0, 1), t_cmp(0, 0), t_bcond(cond_ne, T + 8, T + 2), t_bx(14)});
    b.thumb(U, {t_movs(0, 3), t_cmp(1, 0), t_bcond(cond_eq, U + 4, U + 12), t_subs8(0, 1), t_cmp(0, 0),
                t_bcond(cond_ne, U + 10, U + 2), t_bx(14)});
    b.thumb(V, {t_movs(0, 2), t_mov_r8_r0, t_movs(1, 5), t_movs(0, 1), t_negs_r0, t_add_r8_r0, t_mov_r0_r8, t_cmp(0, 0),
                t_bcond(cond_ge, V + 16, V + 4), t_bx(14)});
    b.thumb(K, {t_movs(4, 0), t_movs(1, 1), t_adds8(4, 1), t_cmp(4, 3), t_bcond(cond_gt, K + 8, K + 12),
                t_b(K + 10, K + 2), t_bx(14)});
    b.thumb(L, {t_movs(5, 3), t_movs(2, 0), t_adds8(2, 1), t_cmp_r5_r2, t_bcond(cond_hi, L + 8, L + 4), t_bx(14)});
    b.thumb(M, {t_lsl(5, 1, 0), t_movs(2, 0), t_adds8(2, 1), t_cmp_r5_r2, t_bcond(cond_hi, M + 8, M + 4), t_bx(14)});
    b.thumb(N, {t_movs(0, 0), t_adds8(0, 1), t_cmp(0, 2), t_mov_r12_r0, t_bcond(cond_ne, N + 8, N + 2), t_bx(14)});
    b.thumb(O, {t_movs(0, 0), t_adds8(0, 1), t_cmp(0, 2), t_movs(1, 0), t_bcond(cond_ne, O + 8, O + 2), t_bx(14)});
    for (const auto& [at, other] : {std::pair{I, 3u}, std::pair{J, 4u}})
        b.thumb(at, {t_cmp(1, 0), t_bcond(cond_eq, at + 2, at + 8), t_movs(5, 3), t_b(at + 6, at + 10), t_movs(5, other),
                     t_movs(2, 0), t_adds8(2, 1), t_cmp_r5_r2, t_bcond(cond_hi, at + 16, at + 12), t_bx(14)});
    b.thumb(W, {t_movs(0, 3), t_b(W + 2, W + 10), t_subs8(0, 1), t_cmp(0, 0), t_bcond(cond_eq, W + 8, W + 14),
                t_movs(1, 1), t_b(W + 12, W + 4), t_bx(14)});
    b.arm(Y, {a_mov(0, 0), a_cmp(0, 2), a_add(0, 0, 1), a_b(Y + 12, Y + 4, cond_ne), a_bx(14)});
    b.arm(Y2, {a_mov(0, 3), a_sub(0, 0, 1), a_cmp(0, 0), a_ldrh_r1_r2, a_b(Y2 + 16, Y2 + 4, cond_ne), a_bx(14)});
    b.thumb(Z, {t_movs(0, 3), t_cmp(1, 0), t_bcond(cond_eq, Z + 4, Z + 0x40), t_subs8(0, 1),
                t_bcond(cond_ne, Z + 8, Z + 2), t_bx(14)});
    b.thumb(Z + 0x40, {t_bx(14)});
    b.thumb(E, {t_movs(0, 0), t_adds8(0, 1), t_cmp(0, 2), t_bl_high(E + 6, Z + 0x40), t_bl_low(E + 6, Z + 0x40),
                t_bcond(cond_ne, E + 10, E + 2), t_bx(14)});
}

TEST(Loops, PassesOfCountedLoops) {
    const std::vector<std::string> names = {"fn_08000400_1", "fn_08000500_0", "fn_08000600_1", "fn_08000700_1",
                                            "fn_08000800_1", "fn_08000900_1", "fn_08000a00_1", "fn_08000b00_1",
                                            "fn_08000c00_1", "fn_08000d00_1", "fn_08000e00_1", "fn_08000f00_1",
                                            "fn_08001000_1", "fn_08001100_1", "fn_08001200_1", "fn_08001300_0",
                                            "fn_08001400_1", "fn_08001440_1", "fn_08001500_1", "fn_08001600_0"};
    const std::vector<fact_case> cases = {
        {"unsigned, counting up", names[0], "passes=0x08000402:4 loop=0x08000402:3", {}},
        {"ARM, counting down", names[1], "passes=0x08000504:5 loop=0x08000504:3", {}},
        {"a wrong count", names[0], "passes=0x08000402:3",
         {"d.txt:1: fn_08000400_1: passes 0x08000402: expected 3 passes, found 4 passes"}},
        {"no loop there", names[0], "passes=0x08000400:1",
         {"d.txt:1: fn_08000400_1: passes 0x08000400: expected a loop head, found none"}},
        {"an unconditional latch", names[2], "passes=0x08000602:3",
         {"d.txt:3: fn_08000600_1: passes 0x08000602: expected 3 passes, found no count (the latch at 0x08000608 "
          "is no conditional branch)"}},
        {"a start from a register", names[3], "passes=0x08000702:3",
         {"d.txt:4: fn_08000700_1: passes 0x08000702: expected 3 passes, found no count (no constant reaches r0 on "
          "the way into the loop)"}},
        {"two steps", names[4], "passes=0x08000802:2",
         {"d.txt:5: fn_08000800_1: passes 0x08000802: expected 2 passes, found no count (r0 is written at "
          "0x08000802 and 0x08000804)"}},
        {"a way out before the latch", names[5], "passes=0x08000902:3 loop=0x08000902:5",
         {"d.txt:6: fn_08000900_1: passes 0x08000902: expected 3 passes, found no count (0x08000904 leaves the "
          "loop)"}},
        {"a high register stepped by a constant", names[6], "passes=0x08000a04:3 loop=0x08000a04:7", {}},
        {"a test out before the latch", names[7], "passes=0x08000b02:4 loop=0x08000b02:5", {}},
        {"a bound in a register", names[8], "passes=0x08000c04:3", {}},
        {"a bound the code does not fix", names[9], "passes=0x08000d04:3",
         {"d.txt:10: fn_08000d00_1: passes 0x08000d04: expected 3 passes, found no count (0x08000d06 is no "
          "compare with a known value or step of an immediate)"}},
        {"a move that keeps the flags", names[10], "passes=0x08000e02:2", {}},
        {"a move that sets them", names[11], "passes=0x08000f02:2",
         {"d.txt:12: fn_08000f00_1: passes 0x08000f02: expected 2 passes, found no count (0x08000f06 is no "
          "compare with a known value or step of an immediate)"}},
        {"one bound on both ways in", names[12], "passes=0x0800100c:3", {}},
        {"two bounds", names[13], "passes=0x0800110c:3",
         {"d.txt:14: fn_08001100_1: passes 0x0800110c: expected 3 passes, found no count (0x0800110e is no "
          "compare with a known value or step of an immediate)"}},
        {"at most, with a way out", names[5], "passes.max=0x08000902:3", {}},
        {"at most, with none", names[0], "passes.max=0x08000402:4", {}},
        {"a wrong bound", names[5], "passes.max=0x08000902:2",
         {"d.txt:6: fn_08000900_1: passes.max 0x08000902: expected at most 2 passes, found at most 3 passes"}},
        {"a test that leaves when taken", names[14], "passes=0x0800120a:3 loop=0x0800120a:5", {}},
        {"a step after the compare", names[15], "passes=0x08001304:3", {}},
        {"a branch out of the function", names[16], "passes=0x08001402:3",
         {"d.txt:17: fn_08001400_1: passes 0x08001402: expected 3 passes, found no count (0x08001404 leaves the "
          "loop)"}},
        {"at most, out of the function", names[16], "passes.max=0x08001402:3", {}},
        {"a call before the test", names[18], "passes=0x08001502:2",
         {"d.txt:19: fn_08001500_1: passes 0x08001502: expected 2 passes, found no count (the call at 0x08001508 "
          "comes between the flags and the test at 0x0800150a)"}},
        {"a load that keeps the flags", names[19], "passes=0x08001604:3", {}},
        {"a bound fails on the rule as well", names[2], "passes.max=0x08000602:3",
         {"d.txt:3: fn_08000600_1: passes.max 0x08000602: expected at most 3 passes, found no count (the latch at "
          "0x08000608 is no conditional branch)"}},
    };
    check_cases(cases, counted, names);
}

// Loops whose counter or bound the value rule (`value`) tells:
//   A+0 ldr r1, [pc, #12] (the image word at A+16, 0x02000100); A+2 adds r0, r1, #6;
//   A+4 movs r2, #0; A+6 subs r0, #2; A+8 cmp r0, r1; A+10 bge A+6; A+12 bx lr
//     (a pointer stepped down by 2 from the loaded word plus 6 while it is
//     at least that word: 0x02000104, 0x02000102, 0x02000100 go on,
//     0x020000fe ends: 4 passes)
//   A2: A with ldrh r1, [r2, #0] at A2+6 before the step (the bound is
//     written in the loop)
//   B+0 sub sp, #8; B+2 movs r0, #3; B+4 str r0, [sp, #4]; B+6 movs r1, #0;
//   B+8 ldr r0, [sp, #4]; B+10 subs r0, #1; B+12 str r0, [sp, #4]; B+14 cmp r0, #0;
//   B+16 bgt B+6; B+18 add sp, #8; B+20 bx lr
//     (the counter is the stack word at sp+4 below the entry SP: 3 on the
//     way in; 2, 1 go on, 0 ends: 3 passes)
//   B2: B with str r1, [sp, #4] at B2+6 (a second store of the word)
//   B3: B with ldr r0, [sp, #0] at B3+8 (the load reads another word)
//   C+0 movs r0, #0; C+2 mov r8, r0; C+4 movs r2, #2; C+6 mov r0, r8; C+8 adds r0, #2;
//   C+10 add r8, r2; C+12 cmp r0, #7; C+14 ble C+4; C+16 bx lr
//     (the copy taken before the step, plus 2, is r8's new value: 2, 4, 6
//     go on, 8 ends: 4 passes)
//   C2: C with adds r0, r0, r1 at C2+8 (a register, not an immediate, added
//     to the copy)
//   B4: B with bl W4 at B4+6 in place of movs r1, #0 (B4+6 and B4+8, the
//     rest two bytes later), W4: movs r1, #7; str r1, [sp, #4]; bx lr: W4's
//     sp+4 is B4's sp+4 at the call, the counter
//   B5: B4 calling W5: movs r1, #7; str r1, [sp, #0]; bx lr, which writes
//     B5's sp+0, not the counter (3 passes)
//   B6+0 sub sp, #8; +2 movs r0, #3; +4 str r0, [sp, #4]; +6 add r0, sp, #4;
//   +8/+10 bl W6; +12 ldr r0, [sp, #4]; +14 subs r0, #1; +16 str r0, [sp, #4];
//   +18 cmp r0, #0; +20 bgt B6+6; +22 add sp, #8; +24 bx lr, W6: movs r1, #7;
//   str r1, [r0, #0]; bx lr: W6 writes through the address it is handed,
//   the counter's (no count: r0 is written at B6+6 and by the call)
//   B7: B6 calling B7X, which is extern, with the counter's address
//   B8: B6 with add r0, sp, #0 at B8+6 and W8: movs r1, #7; str r1, [r0, #8];
//     bx lr: W8 writes sp+8 of B8 at the call, above the counter (3 passes)
//   B9+0 movs r1, #3; B9+2/B9+4 bl W9; B9+6 subs r1, #1; B9+8 bne B9+2;
//   B9+10 bx lr, W9: movs r1, #0; bx lr: the callee may change r1, the
//     counter (here it does: the loop goes on past 3 passes)
//   B10+0 movs r1, #3; B10+2 movs r4, #0; B10+4/B10+6 bl W9; B10+8 adds r4, #1;
//   B10+10 cmp r4, r1; B10+12 blt B10+4; B10+14 bx lr: the callee may change
//     the bound (W9 makes it 0: 1 pass, not 3)
constexpr uint32_t VA = 0x08002000, VA2 = 0x08002100, VB = 0x08002200, VB2 = 0x08002300, VB3 = 0x08002400,
                   VC = 0x08002500, VC2 = 0x08002600, VB4 = 0x08002700, VB5 = 0x08002800, VW4 = 0x08002900,
                   VW5 = 0x08002a00, VB6 = 0x08002b00, VW6 = 0x08002c00, VB7 = 0x08002d00, VX7 = 0x08002e00,
                   VB8 = 0x08002f00, VW8 = 0x08003000, VB9 = 0x08003100, VW9 = 0x08003200, VB10 = 0x08003300;
constexpr uint16_t t_cmp_r0_r1 = 0x4288, t_ldrh_r1_r2 = 0x8811, t_sub_sp_8 = 0xB082, t_add_sp_8 = 0xB002,
                   t_add_r8_r2 = 0x4490;
uint16_t t_str_sp(uint32_t rd, uint32_t offset) { return static_cast<uint16_t>(0x9000 | rd << 8 | offset / 4); }
uint16_t t_ldr_sp(uint32_t rd, uint32_t offset) { return static_cast<uint16_t>(0x9800 | rd << 8 | offset / 4); }

void valued(image_builder& b) {
    b.thumb(VA, {t_ldr_pc(1, 12), t_add_imm(0, 1, 6), t_movs(2, 0), t_subs8(0, 2), t_cmp_r0_r1,
                 t_bcond(cond_ge, VA + 10, VA + 6), t_bx(14)});
    b.word(VA + 16, 0x02000100);
    b.thumb(VA2, {t_ldr_pc(1, 12), t_add_imm(0, 1, 6), t_movs(2, 0), t_ldrh_r1_r2, t_subs8(0, 2), t_cmp_r0_r1,
                  t_bcond(cond_ge, VA2 + 12, VA2 + 6), t_bx(14)});
    b.word(VA2 + 16, 0x02000100);
    for (const auto& [at, head, load] : {std::tuple{VB, t_movs(1, 0), t_ldr_sp(0, 4)},
                                         std::tuple{VB2, t_str_sp(1, 4), t_ldr_sp(0, 4)},
                                         std::tuple{VB3, t_movs(1, 0), t_ldr_sp(0, 0)}})
        b.thumb(at, {t_sub_sp_8, t_movs(0, 3), t_str_sp(0, 4), head, load, t_subs8(0, 1), t_str_sp(0, 4), t_cmp(0, 0),
                     t_bcond(cond_gt, at + 16, at + 6), t_add_sp_8, t_bx(14)});
    for (const auto& [at, add] : {std::pair{VC, t_adds8(0, 2)}, std::pair{VC2, t_add(0, 0, 1)}})
        b.thumb(at, {t_movs(0, 0), t_mov_r8_r0, t_movs(2, 2), t_mov_r0_r8, add, t_add_r8_r2, t_cmp(0, 7),
                     t_bcond(13, at + 14, at + 4), t_bx(14)});
    for (const auto& [at, callee] : {std::pair{VB4, VW4}, std::pair{VB5, VW5}})
        b.thumb(at, {t_sub_sp_8, t_movs(0, 3), t_str_sp(0, 4), t_bl_high(at + 6, callee), t_bl_low(at + 6, callee),
                     t_ldr_sp(0, 4), t_subs8(0, 1), t_str_sp(0, 4), t_cmp(0, 0), t_bcond(cond_gt, at + 18, at + 6),
                     t_add_sp_8, t_bx(14)});
    b.thumb(VW4, {t_movs(1, 7), t_str_sp(1, 4), t_bx(14)});
    b.thumb(VW5, {t_movs(1, 7), t_str_sp(1, 0), t_bx(14)});
    // add r0, sp, #n; str r1, [r0, #n]
    auto add_sp = [](uint32_t n) { return static_cast<uint16_t>(0xA800 | n / 4); };
    auto str_r0 = [](uint32_t n) { return static_cast<uint16_t>(0x6001 | (n / 4) << 6); };
    for (const auto& [at, callee, handed] :
         {std::tuple{VB6, VW6, 4u}, std::tuple{VB7, VX7, 4u}, std::tuple{VB8, VW8, 0u}})
        b.thumb(at, {t_sub_sp_8, t_movs(0, 3), t_str_sp(0, 4), add_sp(handed), t_bl_high(at + 8, callee),
                     t_bl_low(at + 8, callee), t_ldr_sp(0, 4), t_subs8(0, 1), t_str_sp(0, 4), t_cmp(0, 0),
                     t_bcond(cond_gt, at + 20, at + 6), t_add_sp_8, t_bx(14)});
    b.thumb(VW6, {t_movs(1, 7), str_r0(0), t_bx(14)});
    b.thumb(VX7, {t_movs(1, 7), str_r0(0), t_bx(14)});
    b.thumb(VW8, {t_movs(1, 7), str_r0(8), t_bx(14)});
    b.thumb(VB9, {t_movs(1, 3), t_bl_high(VB9 + 2, VW9), t_bl_low(VB9 + 2, VW9), t_subs8(1, 1),
                  t_bcond(cond_ne, VB9 + 8, VB9 + 2), t_bx(14)});
    b.thumb(VW9, {t_movs(1, 0), t_bx(14)});
    b.thumb(VB10, {t_movs(1, 3), t_movs(4, 0), t_bl_high(VB10 + 4, VW9), t_bl_low(VB10 + 4, VW9), t_adds8(4, 1),
                   0x428C, t_bcond(11, VB10 + 12, VB10 + 4), t_bx(14)});
}

TEST(Loops, PassesWithTheValuesOfTheValueRule) {
    const std::vector<std::string> names = {"fn_08002000_1", "fn_08002100_1", "fn_08002200_1", "fn_08002300_1",
                                            "fn_08002400_1", "fn_08002500_1", "fn_08002600_1", "fn_08002700_1",
                                            "fn_08002800_1", "fn_08002900_1", "fn_08002a00_1", "fn_08002b00_1",
                                            "fn_08002c00_1", "fn_08002d00_1", "extern fn_08002e00_1",
                                            "fn_08002f00_1", "fn_08003000_1", "fn_08003100_1",
                                            "fn_08003200_1", "fn_08003300_1"};
    const std::vector<fact_case> cases = {
        {"a bound loaded from the image", names[0], "passes=0x08002006:4 loop=0x08002006:3", {}},
        {"at most, the same bound", names[0], "passes.max=0x08002006:4", {}},
        {"a bound written in the loop", names[1], "passes=0x08002106:4",
         {"d.txt:2: fn_08002100_1: passes 0x08002106: expected 4 passes, found no count (0x0800210a is no "
          "compare with a known value or step of an immediate)"}},
        {"a stack word as the counter", names[2], "passes=0x08002206:3 loop=0x08002206:6", {}},
        {"a wrong count of a stack word", names[2], "passes=0x08002206:4",
         {"d.txt:3: fn_08002200_1: passes 0x08002206: expected 4 passes, found 3 passes"}},
        {"a second store of the word", names[3], "passes=0x08002306:3",
         {"d.txt:4: fn_08002300_1: passes 0x08002306: expected 3 passes, found no count (r0 is written at "
          "0x08002308 and 0x0800230a)"}},
        {"a load of another word", names[4], "passes=0x08002406:3",
         {"d.txt:5: fn_08002400_1: passes 0x08002406: expected 3 passes, found no count (r0 is written at "
          "0x08002408 and 0x0800240a)"}},
        {"a copy plus an immediate", names[5], "passes=0x08002504:4", {}},
        {"a copy plus a register", names[6], "passes=0x08002604:4",
         {"d.txt:7: fn_08002600_1: passes 0x08002604: expected 4 passes, found no count (r0 is written at "
          "0x08002606 and 0x08002608)"}},
        {"a callee writes the word", names[7], "passes=0x08002706:3",
         {"d.txt:8: fn_08002700_1: passes 0x08002706: expected 3 passes, found no count (r0 is written at "
          "0x08002708 and 0x0800270a)"}},
        {"a callee writes another word", names[8], "passes=0x08002806:3", {}},
        {"a callee writes the word through its argument", names[11], "passes=0x08002b06:3",
         {"d.txt:12: fn_08002b00_1: passes 0x08002b06: expected 3 passes, found no count (r0 is written at "
          "0x08002b06 and 0x08002b0a)"}},
        {"an extern callee handed the word", names[13], "passes=0x08002d06:3",
         {"d.txt:14: fn_08002d00_1: passes 0x08002d06: expected 3 passes, found no count (r0 is written at "
          "0x08002d06 and 0x08002d0a)"}},
        {"a callee writes another word through its argument", names[15], "passes=0x08002f06:3", {}},
        {"a call may change the counter", names[17], "passes=0x08003102:3",
         {"d.txt:18: fn_08003100_1: passes 0x08003102: expected 3 passes, found no count (r1 is written at "
          "0x08003104 and 0x08003106)"}},
        {"a call may change the bound", names[19], "passes=0x08003304:3",
         {"d.txt:20: fn_08003300_1: passes 0x08003304: expected 3 passes, found no count (0x0800330a is no "
          "compare with a known value or step of an immediate)"}},
    };
    check_cases(cases, valued, names);
}

// Runs through callees:
//   D+0 cmp r0, #0; D+2 beq D+8; D+4/D+6 bl E; D+8/D+10 bl F; D+12 bx lr
//   E: the diamond at B (shortest run B+0, B+2, B+8, B+10: 4)
//   F+0 movs r0, #0; F+2 bx lr (2)
//   G+0/G+2 bl G; G+4 bx lr (a BL to its own start is a local branch: no
//   way leads to the return)
//   G2+0 cmp r0, #0; G2+2 beq G2+8; G2+4/G2+6 bl G2; G2+8 bx lr (it calls
//   itself on a way to its return)
//   H+0/H+2 bl X, X extern; H+4 bx lr
//   Aside+0 cmp r0, #0; +2 beq +10; +4/+6 bl X; +8 bx lr; +10 movs r1, #1;
//   +12 movs r2, #2; +14 bx lr (the call of X lies on no way to +14, but
//   on one to a return: from +0 to +14 runs 5 instructions, no call)
// From D: past E, D+0, D+2, D+8, D+10 (+2), D+12: 5 + 2 = 7, one call;
// from the call of E on, D+4 to D+12: 5 of its own, 4 + 2 of the callees: 11,
// two calls.
constexpr uint32_t D = 0x08000a00, F = 0x08000b00, G = 0x08000c00, H = 0x08000d00, X = 0x08000e00,
                   Aside = 0x08000f00, G2 = 0x08001000;

void calling(image_builder& b) {
    nested_and_plain(b);
    b.thumb(D, {t_cmp(0, 0), t_bcond(cond_eq, D + 2, D + 8), t_bl_high(D + 4, B), t_bl_low(D + 4, B),
                t_bl_high(D + 8, F), t_bl_low(D + 8, F), t_bx(14)});
    b.thumb(F, {t_movs(0, 0), t_bx(14)});
    b.thumb(G, {t_bl_high(G, G), t_bl_low(G, G), t_bx(14)});
    b.thumb(G2, {t_cmp(0, 0), t_bcond(cond_eq, G2 + 2, G2 + 8), t_bl_high(G2 + 4, G2), t_bl_low(G2 + 4, G2), t_bx(14)});
    b.thumb(H, {t_bl_high(H, X), t_bl_low(H, X), t_bx(14)});
    b.thumb(X, {t_bx(14)});
    b.thumb(Aside, {t_cmp(0, 0), t_bcond(cond_eq, Aside + 2, Aside + 10), t_bl_high(Aside + 4, X),
                    t_bl_low(Aside + 4, X), t_bx(14), t_movs(1, 1), t_movs(2, 2), t_bx(14)});
}

TEST(Loops, ShortestRunsWithTheCallees) {
    const std::string d = "fn_08000a00_1", g = "fn_08000c00_1", h = "fn_08000d00_1";
    const std::vector<fact_case> cases = {
        {"past the first call", d, "path.calls=0x08000a00-0x08000a0c:7/1 path.calls=0x08000a00-ret:7/1", {}},
        {"from the first call on", d, "path.calls=0x08000a04-ret:11/2", {}},
        {"the second half alone", d, "path.calls=0x08000a06-0x08000a08:6/1", {}},
        {"a callee's run without its callee", "fn_08000200_1", "path.calls=0x08000200-ret:4/0", {}},
        {"a wrong count", d, "path.calls=0x08000a00-ret:5/1",
         {"d.txt:4: fn_08000a00_1: path.calls 0x08000a00-ret: expected 5 instructions, 1 call, found 7 "
          "instructions, 1 call"}},
        {"a wrong number of calls", d, "path.calls=0x08000a04-ret:11/1",
         {"d.txt:4: fn_08000a00_1: path.calls 0x08000a04-ret: expected 11 instructions, 1 call, found 11 "
          "instructions, 2 calls"}},
        {"a branch to its own start", g, "path.calls=0x08000c00-ret:3/1",
         {"d.txt:6: fn_08000c00_1: path.calls 0x08000c00-ret: expected 3 instructions, 1 call, found no path"}},
        {"a call of itself", "fn_08001000_1", "path.calls=0x08001000-ret:3/0",
         {"d.txt:10: fn_08001000_1: path.calls 0x08001000-ret: expected 3 instructions, 0 calls, found unbounded "
          "(fn_08001000_1 is called while its own run is counted)"}},
        {"an extern callee", h, "path.calls=0x08000d00-ret:3/1",
         {"d.txt:7: fn_08000d00_1: path.calls 0x08000d00-ret: expected 3 instructions, 1 call, found unknown "
          "(fn_08000e00_1 is not described)"}},
        {"an unknown call off the way", "fn_08000f00_1", "path.calls=0x08000f00-0x08000f0e:5/0", {}},
        {"the same call on the way to a return", "fn_08000f00_1", "path.calls=0x08000f00-ret:5/0",
         {"d.txt:9: fn_08000f00_1: path.calls 0x08000f00-ret: expected 5 instructions, 0 calls, found unknown "
          "(fn_08000e00_1 is not described)"}},
        {"nothing leads back", d, "path.calls=0x08000a0c-0x08000a00:1/0",
         {"d.txt:4: fn_08000a00_1: path.calls 0x08000a0c-0x08000a00: expected 1 instruction, 0 calls, found no "
          "path"}},
    };
    const std::vector<std::string> names = {"fn_08000100_1", "fn_08000200_1", "fn_08000300_1", d,
                                            "fn_08000b00_1", g, h, "extern fn_08000e00_1", "fn_08000f00_1",
                                            "fn_08001000_1"};
    check_cases(cases, calling, names);
}

}  // namespace
