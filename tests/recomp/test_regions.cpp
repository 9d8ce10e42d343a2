// How control enters and leaves stretches of a function (exits=, enters=),
// which instructions return (returns=) and what every path passes (dom=),
// on small images whose control flow is worked out by hand in the comments.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/regions.h"

namespace {

using namespace recomp_test;
using places = std::set<uint32_t>;
using lines = std::vector<std::string>;

constexpr uint32_t A = 0x08000100;

// A loop, a skip of one instruction and the return:
//   A+0  movs r0, #3          A+8   cmp r0, #0
//   A+2  movs r1, #0          A+10  bne A+4      (back: the loop is A+4..A+10)
//   A+4  adds r1, r1, r0      A+12  beq A+16     (skips A+14)
//   A+6  movs r2, #1          A+14  movs r0, #1
//                             A+16  bx lr
void loop_image(image_builder& b) {
    b.thumb(A, {t_movs(0, 3), t_movs(1, 0), t_add(1, 1, 0), t_movs(2, 1), t_cmp(0, 0), t_bcond(cond_ne, A + 10, A + 4),
                t_bcond(cond_eq, A + 12, A + 16), t_movs(0, 1), t_bx(14)});
}

TEST(Regions, LoopAndSkip) {
    image_builder b;
    loop_image(b);
    ASSERT_EQ(b.analyse("fn_08000100_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000100_1");
    // The loop is entered by running on from A+2 and left by running on from A+10.
    EXPECT_EQ(recomp::region_enters(r, A + 4, A + 10), (places{A + 4}));
    EXPECT_EQ(recomp::region_exits(r, A + 4, A + 10).places, (places{A + 12}));
    EXPECT_FALSE(recomp::region_exits(r, A + 4, A + 10).ret);
    // Seen from A+6..A+10 the loop head lies outside: the back branch leaves for it.
    EXPECT_EQ(recomp::region_exits(r, A + 6, A + 10).places, (places{A + 4, A + 12}));
    EXPECT_EQ(recomp::region_enters(r, A + 6, A + 10), (places{A + 6}));
    // The range holding the first PC is entered there.
    EXPECT_EQ(recomp::region_enters(r, A, A + 2), (places{A}));
    // A+12..A+14 is left for A+16 both by the BEQ and by running on.
    EXPECT_EQ(recomp::region_exits(r, A + 12, A + 14).places, (places{A + 16}));
    // The whole function: no place outside, only the return.
    const recomp::region_exits_found all = recomp::region_exits(r, A, A + 16);
    EXPECT_EQ(all.places, places{});
    EXPECT_TRUE(all.ret);
    EXPECT_EQ(recomp::region_returns(r), (std::vector<uint32_t>{A + 16}));
    // The loop head is reached by running on and by the back branch; the
    // return by the BEQ and by running on; the first PC by nothing.
    EXPECT_EQ(recomp::region_preds(r, A + 4), (places{A + 2, A + 10}));
    EXPECT_EQ(recomp::region_preds(r, A + 16), (places{A + 12, A + 14}));
    EXPECT_EQ(recomp::region_preds(r, A), places{});
    // Every path to the return passes the BEQ and the loop; not the skipped move.
    using recomp::region_passing;
    EXPECT_EQ(recomp::region_passes(r, A, A + 16, A + 12), region_passing::holds);
    EXPECT_EQ(recomp::region_passes(r, A, A + 16, A + 4), region_passing::holds);
    EXPECT_EQ(recomp::region_passes(r, A, A + 16, A + 14), region_passing::around);
    // From A+14 nothing leads back into the loop.
    EXPECT_EQ(recomp::region_passes(r, A + 14, A + 4, A + 16), region_passing::unreached);
    EXPECT_EQ(recomp::region_passes(r, A + 1, A + 4, A + 2), region_passing::no_start);
}

// A branch to another function's first PC and a run on into the next one:
//   f+0  movs r0, #0
//   f+2  beq 0x08000300       (the first PC of fn_08000300_1: outside the stretch)
//   f+4  movs r0, #1          runs on into f+6, the first PC of fn_08000206_1
TEST(Regions, BranchOutAndRunOn) {
    const uint32_t f = 0x08000200;
    image_builder b;
    b.thumb(f, {t_movs(0, 0), t_bcond(cond_eq, f + 2, 0x08000300), t_movs(0, 1), t_bx(14)});  // the BX is f+6's
    b.thumb(0x08000300, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000200_1\nfn_08000206_1\nfn_08000300_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000200_1");
    const recomp::region_exits_found e = recomp::region_exits(r, f, f + 4);
    EXPECT_EQ(e.places, (places{f + 6, 0x08000300}));
    EXPECT_FALSE(e.ret);
    EXPECT_EQ(recomp::region_returns(r), std::vector<uint32_t>{});
}

// Thumb jump table (the layout of the reachability test): the jump at f+14
// leads to f+0x24, f+0x28 and 0x08000500, the first PC of another function;
// the B at f+4 leaves the table code for the return at f+0x16.
//   f+0   cmp r0, #2          f+8   ldr r1, [pc, #4]   (f+0x10: the table's address)
//   f+2   bls f+6             f+10  adds r0, r0, r1
//   f+4   b f+0x16            f+12  ldr r0, [r0, #0]
//   f+6   lsls r0, r0, #2     f+14  mov pc, r0
//   f+0x16 bx lr; f+0x24 movs r0,#1; bx lr; f+0x28 movs r0,#2; bx lr
void table_image(image_builder& b, uint32_t f) {
    b.thumb(f, {t_cmp(0, 2), t_bcond(cond_ls, f + 2, f + 6), t_b(f + 4, f + 0x16), t_lsl(0, 0, 2), t_ldr_pc(1, 4),
                t_add(0, 0, 1), t_ldr(0, 0, 0), t_mov_pc(0)});
    b.word(f + 0x10, f + 0x18);
    b.thumb(f + 0x16, {t_bx(14)});
    b.word(f + 0x18, f + 0x25);
    b.word(f + 0x1c, f + 0x28);
    b.word(f + 0x20, 0x08000500);
    b.thumb(f + 0x24, {t_movs(0, 1), t_bx(14), t_movs(0, 2), t_bx(14)});
    b.thumb(0x08000500, {t_bx(14)});
}

TEST(Regions, JumpTable) {
    const uint32_t f = 0x08000300;
    image_builder b;
    table_image(b, f);
    ASSERT_EQ(b.analyse("fn_08000300_1\nfn_08000500_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000300_1");
    const recomp::region_exits_found head = recomp::region_exits(r, f, f + 14);
    EXPECT_EQ(head.places, (places{f + 0x16, f + 0x24, f + 0x28, 0x08000500}));
    EXPECT_FALSE(head.ret);  // a jump through a table is no return
    EXPECT_EQ(recomp::region_enters(r, f + 0x24, f + 0x2a), (places{f + 0x24, f + 0x28}));
    EXPECT_EQ(recomp::region_preds(r, f + 0x28), (places{f + 14}));
    EXPECT_EQ(recomp::region_returns(r), (std::vector<uint32_t>{f + 0x16, f + 0x26, f + 0x2a}));
    using recomp::region_passing;
    EXPECT_EQ(recomp::region_passes(r, f, f + 0x28, f + 14), region_passing::holds);
    EXPECT_EQ(recomp::region_passes(r, f, f + 0x16, f + 14), region_passing::around);

    // Without the bound test there is no table, and the jump returns.
    image_builder c;
    c.thumb(f, {t_movs(2, 0), t_movs(2, 0), t_movs(2, 0), t_lsl(0, 0, 2), t_ldr_pc(1, 4), t_add(0, 0, 1),
                t_ldr(0, 0, 0), t_mov_pc(0)});
    c.word(f + 0x10, f + 0x18);
    ASSERT_EQ(c.analyse("fn_08000300_1\n"), lines{});
    EXPECT_EQ(recomp::region_returns(c.result("fn_08000300_1")), (std::vector<uint32_t>{f + 14}));
    EXPECT_TRUE(recomp::region_exits(c.result("fn_08000300_1"), f, f + 14).ret);
}

// ARM: a conditional return goes on as well; a call through a register
// (mov lr, pc before the jump) returns to the next instruction and is no
// return of the function; a BL to another function is a call.
//   g+0 mov r0, #1; g+4 bxeq lr; g+8 mov lr, pc; g+12 bx r1; g+16 bl h; g+20 bx lr
TEST(Regions, ArmReturnsAndCalls) {
    const uint32_t g = 0x08000600, h = 0x08000700, mov_lr_pc = 0xE1A0E00F;
    image_builder b;
    b.arm(g, {a_mov(0, 1), a_bx(14, cond_eq), mov_lr_pc, a_bx(1), a_b(g + 16, h, 14, true), a_bx(14)});
    b.arm(h, {a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000600_0\nfn_08000700_0\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000600_0");
    EXPECT_EQ(recomp::region_returns(r), (std::vector<uint32_t>{g + 4, g + 20}));
    const recomp::region_exits_found e = recomp::region_exits(r, g, g + 4);
    EXPECT_EQ(e.places, (places{g + 8}));
    EXPECT_TRUE(e.ret);
    const recomp::region_exits_found calls = recomp::region_exits(r, g + 8, g + 16);
    EXPECT_EQ(calls.places, (places{g + 20}));
    EXPECT_EQ(recomp::region_preds(r, g + 16), (places{g + 12}));
    EXPECT_EQ(recomp::region_preds(r, g + 20), (places{g + 16}));
    EXPECT_FALSE(calls.ret);
}

// A local long branch (a BL pair whose target lies in the stretch) goes to
// its target only; its return point is entered by another branch alone.
//   k+0 bl k+8 (pair at k+0/k+2); k+4 movs r0,#1; k+6 bx lr; k+8 cmp r0,#0; k+10 beq k+4; k+12 bx lr
TEST(Regions, LocalLongBranch) {
    const uint32_t k = 0x08000800;
    image_builder b;
    b.thumb(k, {t_bl_high(k, k + 8), t_bl_low(k, k + 8), t_movs(0, 1), t_bx(14), t_cmp(0, 0),
                t_bcond(cond_eq, k + 10, k + 4), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000800_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000800_1");
    EXPECT_EQ(recomp::region_exits(r, k, k + 2).places, (places{k + 8}));
    EXPECT_EQ(recomp::region_enters(r, k + 4, k + 6), (places{k + 4}));
    EXPECT_EQ(recomp::region_preds(r, k + 4), (places{k + 10}));
    EXPECT_EQ(recomp::region_preds(r, k + 8), (places{k + 2}));
    EXPECT_EQ(recomp::region_passes(r, k, k + 4, k + 10), recomp::region_passing::holds);
}

// A Thumb BL pair that calls another function goes on at its return point
// only: the callee's first PC is no place the caller goes to.
//   c+0 movs r0,#1; c+2/c+4 bl 0x08000a80; c+6 bx lr; 0x08000a80 bx lr
TEST(Regions, ThumbCall) {
    const uint32_t c = 0x08000a00, callee = 0x08000a80;
    image_builder b;
    b.thumb(c, {t_movs(0, 1), t_bl_high(c + 2, callee), t_bl_low(c + 2, callee), t_bx(14)});
    b.thumb(callee, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000a00_1\nfn_08000a80_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_08000a00_1");
    EXPECT_EQ(recomp::region_exits(r, c + 2, c + 4).places, (places{c + 6}));
    EXPECT_EQ(recomp::region_exits(r, c, c + 6).places, places{});
    EXPECT_EQ(recomp::region_preds(r, c + 4), (places{c + 2}));
    EXPECT_EQ(recomp::region_preds(r, c + 6), (places{c + 4}));
    EXPECT_EQ(recomp::region_enters(r, c + 6, c + 6), (places{c + 6}));
    EXPECT_EQ(recomp::region_returns(r), (std::vector<uint32_t>{c + 6}));
}

// A RAM function: places are where the code runs, a branch out of the
// stretch included. Its image copy at 0x08000900 ends where fn_08000940_1
// begins; the B at 0x03000004 goes to 0x03000080 (image 0x08000980).
//   +0 movs r0, #0; +2 beq +8; +4 b +0x80; +6 (unreached); +8 bx lr
TEST(Regions, RamFunction) {
    const uint32_t img = 0x08000900, run = 0x03000000;
    image_builder b;
    b.thumb(img, {t_movs(0, 0), t_bcond(cond_eq, img + 2, img + 8), t_b(img + 4, img + 0x80), t_undefined, t_bx(14)});
    b.thumb(0x08000940, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_03000000_1 from=0x08000900\nfn_08000940_1\n"), lines{});
    const recomp::function_result& r = b.result("fn_03000000_1");
    EXPECT_EQ(recomp::region_exits(r, run, run + 4).places, (places{run + 8, run + 0x80}));
    EXPECT_EQ(recomp::region_preds(r, run + 8), (places{run + 2}));
    EXPECT_EQ(recomp::region_returns(r), (std::vector<uint32_t>{run + 8}));
}

// The facts against the analysis: each holding and each failing, with its line.
TEST(Regions, FactsAndMismatches) {
    image_builder b;
    loop_image(b);
    b.thumb(0x08000200, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 enters=0x08000104-0x0800010a:0x08000104\n"
                        "    exits=0x08000104-0x0800010a:0x0800010c exits=0x08000100-0x08000110:ret\n"
                        "    returns=0x08000110 dom=0x08000110:0x0800010c dom=0x08000110:0x08000106@0x08000102\n"
                        "    exits=0x0800010c-0x0800010e:0x08000110 enters=0x08000106-0x0800010a:0x08000106\n"
                        "    exits=0x08000104-0x08000106:none\n"
                        "    enters=0x08000104-0x08000106:none\n"
                        "    exits=0x08000100-0x0800010e:0x08000110,ret\n"
                        "    dom=0x08000110:0x0800010e dom=0x08000104:0x08000100@0x0800010e\n"
                        "    dom=0x08000110:0x08000106@0x08000101\n"
                        "    preds=0x08000104:0x08000102,0x0800010a preds=0x08000100:none preds=0x08000110:0x0800010c\n"
                        "fn_08000200_1 returns=none\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (lines{
                  "d.txt:5: fn_08000100_1: exits 0x08000104-0x08000106: expected none, found 0x08000108",
                  "d.txt:6: fn_08000100_1: enters 0x08000104-0x08000106: expected none, found 0x08000104",
                  "d.txt:7: fn_08000100_1: exits 0x08000100-0x0800010e: expected 0x08000110,ret, found 0x08000110",
                  "d.txt:8: fn_08000100_1: dom 0x08000110: expected every path from 0x08000100 through "
                  "0x0800010e, found a path around it",
                  "d.txt:8: fn_08000100_1: dom 0x08000104: expected every path from 0x0800010e through "
                  "0x08000100, found no path from 0x0800010e",
                  "d.txt:9: fn_08000100_1: dom 0x08000110: expected every path from 0x08000101 through "
                  "0x08000106, found no translated instruction at 0x08000101",
                  "d.txt:10: fn_08000100_1: preds 0x08000110: expected 0x0800010c, found 0x0800010c,0x0800010e",
                  "d.txt:11: fn_08000200_1: returns: expected none, found 0x08000200",
              }));
}

// Values: what each key keeps, and every bad shape with its message.
TEST(Regions, ParsedValues) {
    recomp::description d;
    std::vector<std::string> errors;
    ASSERT_TRUE(recomp::description_parse_text("d.txt",
                                               "fn_08000100_1 exits=0x08000104-0x0800010a:0x0800010c,ret,0x08000100\n"
                                               "    enters=0x08000104-0x0800010a:none returns=0x08000110,0x08000108\n"
                                               "    dom=0x08000110:0x0800010c dom=0x08000110:0x0800010c@0x08000102\n",
                                               d, errors))
        << errors[0];
    const std::vector<recomp::fact>& f = d.functions.at(0).facts;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].first, 0x08000104u);
    EXPECT_EQ(f[0].second, 0x0800010au);
    EXPECT_EQ(f[0].addresses, (std::vector<uint32_t>{0x0800010c, 0x08000100}));
    EXPECT_EQ(f[0].number, 1u);  // ret
    EXPECT_EQ(f[1].addresses, std::vector<uint32_t>{});
    EXPECT_EQ(f[1].number, 0u);
    EXPECT_EQ(f[2].addresses, (std::vector<uint32_t>{0x08000110, 0x08000108}));
    EXPECT_EQ(f[3].first, 0x08000110u);
    EXPECT_EQ(f[3].second, 0x0800010cu);
    EXPECT_EQ(f[3].addresses, std::vector<uint32_t>{});
    EXPECT_EQ(f[4].addresses, std::vector<uint32_t>{0x08000102});

    const std::pair<const char*, const char*> bad[] = {
        {"exits=0x0800010a-0x08000104:none",
         "fn_08000100_1: exits 0x0800010a-0x08000104:none: A 0x0800010a lies after B 0x08000104"},
        {"exits=0x08000104-0x0800010a:0x0800010c,0x0800010c",
         "fn_08000100_1: exits 0x08000104-0x0800010a:0x0800010c,0x0800010c: 0x0800010c listed twice"},
        {"exits=0x08000104-0x0800010a:ret,ret", "fn_08000100_1: exits 0x08000104-0x0800010a:ret,ret: ret listed twice"},
        {"exits=0x08000104-0x0800010a:0x08000106",
         "fn_08000100_1: exits 0x08000104-0x0800010a:0x08000106: 0x08000106 lies inside 0x08000104-0x0800010a"},
        {"enters=0x08000104-0x0800010a:0x0800010c",
         "fn_08000100_1: enters 0x08000104-0x0800010a:0x0800010c: 0x0800010c lies outside 0x08000104-0x0800010a"},
        {"enters=0x08000104-0x0800010a:ret",
         "fn_08000100_1: enters: expected A-B:LIST (addresses) or A-B:none, found '0x08000104-0x0800010a:ret'"},
        {"exits=0x08000104-0x0800010a:none,0x0800010c",
         "fn_08000100_1: exits: expected A-B:LIST (addresses and ret) or A-B:none, found "
         "'0x08000104-0x0800010a:none,0x0800010c'"},
        {"exits=0x08000104-0x0800010a:",
         "fn_08000100_1: exits: expected A-B:LIST (addresses and ret) or A-B:none, found '0x08000104-0x0800010a:'"},
        {"exits=0x08000104:0x0800010c",
         "fn_08000100_1: exits: expected A-B:LIST (addresses and ret) or A-B:none, found '0x08000104:0x0800010c'"},
        {"preds=0x08000104:ret",
         "fn_08000100_1: preds: expected ADDR:LIST (addresses) or ADDR:none, found '0x08000104:ret'"},
        {"preds=0x08000104:0x08000102,0x08000102",
         "fn_08000100_1: preds 0x08000104:0x08000102,0x08000102: 0x08000102 listed twice"},
        {"preds=0x08000104:none preds=0x08000104:0x08000102", "fn_08000100_1: preds 0x08000104 given twice"},
        {"returns=0x08000110,", "fn_08000100_1: returns: expected a list of addresses or none, found '0x08000110,'"},
        {"returns=0x08000110,0x08000110", "fn_08000100_1: returns 0x08000110,0x08000110: 0x08000110 listed twice"},
        {"returns=none returns=0x08000110", "fn_08000100_1: returns given twice"},
        {"dom=0x08000110", "fn_08000100_1: dom: expected X:Y or X:Y@S, found '0x08000110'"},
        {"dom=0x08000110:0x08000110", "fn_08000100_1: dom 0x08000110:0x08000110: X 0x08000110 is Y"},
        {"exits=0x08000104-0x0800010a:none exits=0x08000104-0x0800010a:0x0800010c",
         "fn_08000100_1: exits 0x08000104-0x0800010a given twice"},
        {"dom=0x08000110:0x0800010c@0x08000102 dom=0x08000110:0x0800010c@0x08000102",
         "fn_08000100_1: dom 0x08000110:0x0800010c@0x08000102 given twice"},
    };
    for (const auto& [facts, message] : bad) {
        recomp::description e;
        std::vector<std::string> errs;
        EXPECT_FALSE(recomp::description_parse_text("d.txt", std::string("fn_08000100_1 ") + facts + "\n", e, errs));
        EXPECT_EQ(errs, lines{std::string("d.txt:1: ") + message}) << facts;
    }
    // A range may be given to both keys, and one dom per pair and start.
    recomp::description ok;
    std::vector<std::string> none;
    EXPECT_TRUE(recomp::description_parse_text("d.txt",
                                               "fn_08000100_1 exits=0x08000104-0x0800010a:none "
                                               "enters=0x08000104-0x0800010a:none dom=0x08000110:0x0800010c "
                                               "dom=0x08000110:0x0800010c@0x08000102 dom=0x08000110:0x08000104\n",
                                               ok, none));
    EXPECT_EQ(none, lines{});
}

}  // namespace
