#include <algorithm>
// Reachability, rows and direct calls on small images, each laid out so that
// the rule in question alone decides what is translated; then the check of
// stated facts and the report.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/emit.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using pcs = std::vector<uint32_t>;

constexpr uint32_t A = 0x08000100;

TEST(Reachability, ARunStopsWhereAnotherFunctionStarts) {
    image_builder b;
    b.thumb(A, {t_movs(0, 1), t_movs(1, 2), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000104_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2}));  // runs on into the next function
    EXPECT_EQ(b.pcs("fn_08000104_1"), (pcs{A + 4}));
    // Without the second function the run goes on to the bx.
    image_builder c;
    c.thumb(A, {t_movs(0, 1), t_movs(1, 2), t_bx(14)});
    ASSERT_EQ(c.analyse("fn_08000100_1\n"), std::vector<std::string>{});
    EXPECT_EQ(c.pcs("fn_08000100_1"), (pcs{A, A + 2, A + 4}));
}

TEST(Reachability, BranchTargetsInsideTheStretchAreFollowed) {
    image_builder b;
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 10), t_movs(0, 1), t_b(A + 6, A + 12), t_undefined,
                t_movs(0, 2), t_bx(14)});
    // A branch past the next function's start is not followed.
    b.thumb(A + 0x20, {t_movs(0, 3), t_b(A + 0x22, A + 0x44), t_bx(14)});
    b.thumb(A + 0x40, {t_bx(14), t_movs(0, 4), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000120_1\nfn_08000140_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2, A + 4, A + 6, A + 10, A + 12}));
    EXPECT_EQ(b.pcs("fn_08000120_1"), (pcs{A + 0x20, A + 0x22}));
    EXPECT_EQ(b.pcs("fn_08000140_1"), (pcs{A + 0x40}));
    const recomp::found_function f = recomp::function_found(b.desc, b.a, 0);
    EXPECT_EQ(f.runs, (std::vector<std::pair<uint32_t, uint32_t>>{{A, A + 6}, {A + 10, A + 12}}));
    EXPECT_EQ(f.holes, (std::vector<std::pair<uint32_t, uint32_t>>{{A + 8, 2}}));
}

TEST(Reachability, BlPairs) {
    image_builder b;
    // A call of another function: its return point follows.
    b.thumb(A, {t_bl_high(A, 0x08000200), t_bl_low(A, 0x08000200), t_bx(14)});
    b.thumb(0x08000200, {t_bx(14)});
    // A long branch inside the caller: the target follows, the return point does not.
    b.thumb(0x08000300, {t_bl_high(0x08000300, 0x08000308), t_bl_low(0x08000300, 0x08000308), t_undefined,
                         t_undefined, t_movs(0, 1), t_bx(14)});
    // A call of the function itself: a direct call, and the return point
    // follows only when something else reaches it.
    b.thumb(0x08000400, {t_cmp(0, 0), t_bcond(cond_eq, 0x08000402, 0x08000408), t_bl_high(0x08000404, 0x08000400),
                         t_bl_low(0x08000404, 0x08000400), t_bx(14)});
    b.thumb(0x08000500, {t_movs(0, 0), t_bl_high(0x08000502, 0x08000500), t_bl_low(0x08000502, 0x08000500)});
    b.word(0x08000508, 0x12345678);  // data after the self-call
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000200_1\nfn_08000300_1\nfn_08000400_1\nfn_08000500_1\n"),
              std::vector<std::string>{});

    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2, A + 4}));
    const recomp::instruction& call = b.result("fn_08000100_1").code[1];
    EXPECT_TRUE(call.bl && call.bl_static && !call.bl_local);
    EXPECT_EQ(call.callee, 1);

    EXPECT_EQ(b.pcs("fn_08000300_1"), (pcs{0x08000300, 0x08000302, 0x08000308, 0x0800030a}));
    const recomp::instruction& local = b.result("fn_08000300_1").code[1];
    EXPECT_TRUE(local.bl_local);
    EXPECT_EQ(local.callee, -1);

    EXPECT_EQ(b.pcs("fn_08000400_1"), (pcs{0x08000400, 0x08000402, 0x08000404, 0x08000406, 0x08000408}));
    EXPECT_EQ(b.result("fn_08000400_1").code[3].callee, 3);
    EXPECT_EQ(b.pcs("fn_08000500_1"), (pcs{0x08000500, 0x08000502, 0x08000504}));
    EXPECT_EQ(b.result("fn_08000500_1").code[2].callee, 4);

    const recomp::found_function f = recomp::function_found(b.desc, b.a, 4);
    EXPECT_EQ(f.bl_direct, (pcs{0x08000504}));
    EXPECT_EQ(f.calls.at("fn_08000500_1"), 1u);
    EXPECT_EQ(recomp::function_found(b.desc, b.a, 2).bl_plain, (pcs{0x08000302}));
}

// A calls= fact is checked against what the rules find, never used to find
// it: a BL into the caller's own stretch is a local branch unless the callee
// is described, here or (extern) with another set.
TEST(Reachability, CallsFactsDoNotMakeCalls) {
    image_builder b;
    b.thumb(A, {t_bl_high(A, A + 8), t_bl_low(A, A + 8), t_bx(14), t_undefined, t_movs(0, 1), t_bx(14)});
    const char* fact = "fn_08000100_1 calls=fn_08000108_1 bl_direct=0x08000102\n";
    ASSERT_EQ(b.analyse(fact), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2, A + 8, A + 10}));
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{"d.txt:1: fn_08000100_1: calls: expected fn_08000108_1*1, found none",
                                        "d.txt:1: fn_08000100_1: bl_direct: expected 0x08000102, found none"}));

    ASSERT_EQ(b.analyse(std::string(fact) + "extern fn_08000108_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2, A + 4}));  // the call returns; the stretch ends
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

// cmp rI, #n with an unsigned branch; the table code scales the index, adds
// the table's address from a literal, loads the entry and moves it into r15.
TEST(Reachability, JumpTableEntriesInTheStretchAreFollowed) {
    const uint32_t f = 0x08000300;
    image_builder b;
    b.thumb(f, {t_cmp(0, 2), t_bcond(cond_ls, f + 2, f + 6), t_b(f + 4, f + 0x16), t_lsl(0, 0, 2),
                t_ldr_pc(1, 4), t_add(0, 0, 1), t_ldr(0, 0, 0), t_mov_pc(0)});
    b.word(f + 0x10, f + 0x18);  // the table's address
    b.thumb(f + 0x16, {t_bx(14)});
    b.word(f + 0x18, f + 0x25);  // entry 0, bit 0 set
    b.word(f + 0x1c, f + 0x28);
    b.word(f + 0x20, 0x08000500);  // outside the stretch
    b.thumb(f + 0x24, {t_movs(0, 1), t_bx(14), t_movs(0, 2), t_bx(14)});
    b.thumb(f + 0x2c, {t_movs(0, 3), t_bx(14)});  // reached by no entry
    // The other shape: an unsigned branch away from the table code.
    const uint32_t g = 0x08000400;
    b.table_jump(g);
    b.thumb(g + 0x20, {t_bx(14)});
    b.thumb(0x08000500, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000300_1\nfn_08000400_1\nfn_08000500_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000300_1"), (pcs{f, f + 2, f + 4, f + 6, f + 8, f + 10, f + 12, f + 14, f + 0x16,
                                          f + 0x24, f + 0x26, f + 0x28, f + 0x2a}));
    EXPECT_EQ(recomp::function_found(b.desc, b.a, 0).tables,
              (std::vector<std::pair<uint32_t, uint32_t>>{{f + 14, 3}}));
    EXPECT_EQ(b.pcs("fn_08000400_1"), (pcs{g, g + 2, g + 4, g + 6, g + 8, g + 10, g + 12, g + 0x10, g + 0x20}));
    EXPECT_EQ(recomp::function_found(b.desc, b.a, 1).tables,
              (std::vector<std::pair<uint32_t, uint32_t>>{{g + 12, 2}}));

    // Without the bound test there is no table: the jump ends the run.
    image_builder c;
    c.thumb(f, {t_movs(2, 0), t_movs(2, 0), t_movs(2, 0), t_lsl(0, 0, 2), t_ldr_pc(1, 4), t_add(0, 0, 1),
                t_ldr(0, 0, 0), t_mov_pc(0)});
    c.word(f + 0x10, f + 0x18);
    c.word(f + 0x18, f + 0x1d);
    c.thumb(f + 0x1c, {t_bx(14)});
    ASSERT_EQ(c.analyse("fn_08000300_1\n"), std::vector<std::string>{});
    EXPECT_EQ(c.pcs("fn_08000300_1").size(), 8u);
}

// The facts about a table: where it lies (jumptable=SITE:N@BASE), and the
// instructions only its entries reach. In the first function the entries
// lead to 0x324 and 0x328, and from each the next instruction runs: four
// instructions, two of them heads; 0x316 is reached by the B before the
// table code as well. In the second the entries lead to 0x410, which the BHI
// reaches too, and to 0x420, reached by nothing else.
TEST(Facts, JumpTablesWhereTheyLieAndWhatOnlyTheyReach) {
    const uint32_t f = 0x08000300, g = 0x08000400;
    image_builder b;
    b.thumb(f, {t_cmp(0, 2), t_bcond(cond_ls, f + 2, f + 6), t_b(f + 4, f + 0x16), t_lsl(0, 0, 2),
                t_ldr_pc(1, 4), t_add(0, 0, 1), t_ldr(0, 0, 0), t_mov_pc(0)});
    b.word(f + 0x10, f + 0x18);
    b.thumb(f + 0x16, {t_bx(14)});
    b.word(f + 0x18, f + 0x25);
    b.word(f + 0x1c, f + 0x29);
    b.word(f + 0x20, 0x08000500);
    b.thumb(f + 0x24, {t_movs(0, 1), t_bx(14), t_movs(0, 2), t_bx(14)});
    b.table_jump(g);
    b.thumb(g + 0x20, {t_bx(14)});
    b.thumb(0x08000500, {t_bx(14)});
    // The holes: 0x310-0x315 holds the table's address (read) and a halfword
    // that, at a multiple of 4, is no alignment; 0x318-0x323 the table. The
    // holes at 0x40e and 0x412 begin two bytes above a multiple of 4 with an
    // alignment halfword; then 0x414 holds the table's address, 0x418-0x41f
    // the table.
    ASSERT_EQ(b.analyse("fn_08000300_1 jumptable=0x0800030e:3@0x08000318 reach.table=4 reach.table.head=2\n"
                        "    hole.words=1 hole.pad=0 hole.table=3 hole.other=2\n"
                        "fn_08000400_1 hole.words=1 hole.pad=2 hole.table=2 hole.other=0\n"
                        "fn_08000500_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000300_1 jumptable=0x0800030e:3@0x08000318 reach.table=4 reach.table.head=2\n"
                        "    within=0x08000324-0x08000327:reach.table=2 op=0x08000328:reach.table.head\n"
                        "    op=0x0800032a:reach.table within=0x08000300-0x08000316:reach.table=0 ldr_pc.r1=1\n"
                        "fn_08000400_1 jumptable=0x0800040c:2@0x08000418 reach.table=1 reach.table.head=1\n"
                        "    op=0x08000420:reach.table.head within=0x08000410-0x08000410:reach.table=0\n"
                        "    ldr_pc.r2=1 ldr_pc.r1=0\n"
                        "fn_08000500_1 reach.table=0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000300_1 jumptable=0x0800030e:3@0x08000314 reach.table=5 reach.table.head=3\n"
                        "fn_08000400_1 jumptable=0x0800040c:2@0x08000418 op=0x08000410:reach.table\n"
                        "fn_08000500_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000300_1: reach.table: expected 5, found 4",
                  "d.txt:1: fn_08000300_1: reach.table.head: expected 3, found 2",
                  "d.txt:1: fn_08000300_1: jumptable 0x0800030e: expected a table at 0x08000314, found one at "
                  "0x08000318",
                  "d.txt:2: fn_08000400_1: op 0x08000410: expected an instruction counted by reach.table, found "
                  "0x4770 (counted by class3, t3.bx, t3.bx.r14)",
              }));
}

// What the bytes a function does not translate hold. G (0x100) reads the
// words at 0x150 and 0x158 and returns; the rest of its stretch up to F is a
// halfword at 0x106 and 56 bytes nothing reads. F (0x140) reads 0x14c and
// branches over its hole: a halfword at 0x146, a word nothing reads at
// 0x148, the word it reads and the word G reads. After its return at 0x154
// come a halfword, the word G reads and four bytes nothing reads, up to H.
TEST(Facts, WhatTheUntranslatedBytesHold) {
    image_builder b;
    b.thumb(A, {0x4913 /* ldr r1, [pc, #76] */, 0x4a15 /* ldr r2, [pc, #84] */, t_bx(14)});
    b.thumb(A + 0x40, {0x4802 /* ldr r0, [pc, #8] */, t_movs(0, 1), t_b(A + 0x44, A + 0x54)});
    b.word(A + 0x48, 0x11111111);
    b.word(A + 0x4c, 0x22222222);
    b.word(A + 0x50, 0x33333333);
    b.thumb(A + 0x54, {t_bx(14)});
    b.word(A + 0x58, 0x44444444);
    b.word(A + 0x5c, 0x55555555);
    b.thumb(A + 0x60, {t_bx(14)});
    ASSERT_EQ(b.analyse("set 6 hole.words=2 hole.pad=1 hole.other=4 tail.words=1\n"
                        "fn_08000100_1 hole.words=0 tail.pad=1 tail.other=56 tail.words=0\n"
                        "fn_08000140_1 hole.words=2 hole.pad=1 hole.other=4 hole.table=0\n"
                        "    tail.words=1 tail.pad=1 tail.other=4 tail.table=0\n"
                        "set 7\nfn_08000160_1 hole.other=0 hole.pad=0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1 tail.other=55\nfn_08000140_1 hole.words=1 tail.pad=0\nfn_08000160_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: tail.other: expected 55, found 56",
                  "d.txt:2: fn_08000140_1: hole.words: expected 1, found 2",
                  "d.txt:2: fn_08000140_1: tail.pad: expected 0, found 1",
              }));
    // They are no instruction kinds: within and op do not take them.
    ASSERT_EQ(b.analyse("fn_08000140_1 within=0x08000140-0x08000160:hole.pad=1\n"),
              std::vector<std::string>{"d.txt:1: fn_08000140_1: within 0x08000140-0x08000160:hole.pad=1: 'hole.pad' "
                                       "does not count instructions"});
}

// What lands inside a function's span past its first PC from other
// functions: F's BL to 0x144 (no call: not G's first PC) and its BEQ to 0x146
// land in G; G's own B to 0x146 does not count, nor H's BL to G's first PC.
TEST(Facts, BranchesOfOtherFunctionsThatLandInsideASpan) {
    image_builder b;
    b.thumb(A, {t_bl_high(A, A + 0x44), t_bl_low(A, A + 0x44), t_bcond(cond_eq, A + 4, A + 0x46), t_bx(14)});
    b.thumb(A + 0x40, {t_movs(0, 1), t_b(A + 0x42, A + 0x46), t_movs(0, 2), t_bx(14)});
    b.thumb(A + 0x60, {t_bl_high(A + 0x60, A + 0x40), t_bl_low(A + 0x60, A + 0x40), t_bx(14)});
    ASSERT_EQ(b.analyse("set 6 landed=2\nfn_08000100_1 landed=0\nfn_08000140_1 landed=2 callers=fn_08000160_1\n"
                        "fn_08000160_1 landed=0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000140_1 landed=1\nfn_08000160_1\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:2: fn_08000140_1: landed: expected 1, found 2"});
}

// Who calls a function directly (callers, complete), and the register keys
// of the block transfers. A calls B twice and C once, D calls B once; A
// stores r1 and r2 through r0 and loads r0 through r1.
TEST(Facts, CallersAndBlockTransferRegisters) {
    image_builder b;
    b.thumb(A, {t_bl_high(A, A + 0x40), t_bl_low(A, A + 0x40), t_bl_high(A + 4, A + 0x40),
                t_bl_low(A + 4, A + 0x40), t_bl_high(A + 8, A + 0x50), t_bl_low(A + 8, A + 0x50),
                0xc006 /* stmia r0!, {r1, r2} */, 0xc901 /* ldmia r1!, {r0} */, t_bx(14)});
    b.thumb(A + 0x40, {t_bx(14)});
    b.thumb(A + 0x50, {t_bx(14)});
    b.thumb(A + 0x60, {t_bl_high(A + 0x60, A + 0x40), t_bl_low(A + 0x60, A + 0x40), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 callers=none t11.stmia.r0=1 t11.stmia.r0.0x0006=1 t11.ldmia.r1.0x0001=1\n"
                        "    t11.ldmia.r0=0 t11.stmia.r0.0x0002=0\n"
                        "fn_08000140_1 callers=fn_08000160_1,fn_08000100_1*2\n"
                        "fn_08000150_1 callers=fn_08000100_1\nfn_08000160_1 callers=none\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1 callers=fn_08000160_1 t11.stmia.r0.0x0002=1\n"
                        "fn_08000140_1 callers=fn_08000100_1*2\n"
                        "fn_08000150_1 callers=none\nfn_08000160_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: callers: expected fn_08000160_1*1, found none",
                  "d.txt:1: fn_08000100_1: t11.stmia.r0.0x0002: expected 1, found 0",
                  "d.txt:2: fn_08000140_1: callers: expected none, found fn_08000160_1*1",
                  "d.txt:3: fn_08000150_1: callers: expected none, found fn_08000100_1*1",
              }));
}

TEST(Reachability, ArmForms) {
    image_builder b;
    b.arm(A, {a_mov(0, 1), a_bx(14, cond_eq), a_b(A + 8, A + 0x10, cond_ne), a_b(A + 12, 0x08000200, 14, true),
              a_mov_pc_lr, a_undefined});
    b.arm(0x08000200, {a_ldr_pc, a_undefined});
    ASSERT_EQ(b.analyse("fn_08000100_0\nfn_08000200_0\n"), std::vector<std::string>{});
    // bxeq goes on; bne to A + 0x10 and on; bl returns; mov pc, lr ends.
    EXPECT_EQ(b.pcs("fn_08000100_0"), (pcs{A, A + 4, A + 8, A + 12, A + 16}));
    EXPECT_EQ(b.result("fn_08000100_0").code[3].callee, 1);
    EXPECT_EQ(b.pcs("fn_08000200_0"), (pcs{0x08000200}));  // a load into r15 ends the run
}

// mov lr, pc (or add lr, pc, #0) then a jump: a call, whose return point is
// the instruction after the jump.
TEST(Reachability, ArmCallsThroughARegister) {
    const uint32_t mov_lr_pc = 0xE1A0E00F, add_lr_pc_0 = 0xE28FE000;
    image_builder b;
    b.arm(0x08000300, {mov_lr_pc, a_bx(1), a_mov(0, 1), a_bx(14)});
    b.arm(0x08000400, {a_mov(1, 0), a_bx(1), a_mov(0, 1), a_bx(14)});
    b.arm(0x08000500, {add_lr_pc_0, a_bx(0)});
    b.arm(0x08000508, {a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000300_0\nfn_08000400_0\nfn_08000500_0\nfn_08000508_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000300_0"), (pcs{0x08000300, 0x08000304, 0x08000308, 0x0800030c}));
    EXPECT_EQ(b.pcs("fn_08000400_0"), (pcs{0x08000400, 0x08000404}));
    EXPECT_EQ(b.pcs("fn_08000500_0"), (pcs{0x08000500, 0x08000504}));  // the return point starts a function
}

TEST(Reachability, DataIsNeverTranslated) {
    image_builder b;
    b.thumb(A, {t_movs(0, 1), t_movs(1, 2), t_movs(2, 3), t_bx(14)});
    ASSERT_EQ(b.analyse("data 0x08000104+2\nfn_08000100_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000100_1"), (pcs{A, A + 2}));
}

TEST(Reachability, FirstInstructionsThatCannotBeTranslated) {
    image_builder b;
    b.thumb(A, {t_undefined});
    b.thumb(0x08000200, {t_movs(0, 0), t_undefined});
    EXPECT_EQ(b.analyse("fn_08000100_1\n"),
              std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: first PC 0x08000100 holds an instruction that cannot be translated"});
    EXPECT_EQ(b.analyse("data 0x08000200+4\nfn_08000200_1\n"),
              std::vector<std::string>{"d.txt:2: fn_08000200_1: first PC 0x08000200 lies in data"});
    EXPECT_EQ(b.analyse("fn_03000000_1 from=0x08000100\n"),
              std::vector<std::string>{"d.txt:1: fn_03000000_1: first PC 0x03000000 (image 0x08000100) holds an "
                                       "instruction that cannot be translated"});
    // Later in a run the same only ends the run.
    EXPECT_EQ(b.analyse("fn_08000200_1\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_08000200_1"), (pcs{0x08000200}));
}

// When asked, the analysis leaves such a function out and goes on: it has no
// code and no rows, it still begins a function (no stretch runs over it), a
// BL to it calls nothing (but counts as a call, as for a callee described
// elsewhere), its own facts are not checked, the totals leave it out, and
// the emitted module never names it.
TEST(Reachability, FunctionsLeftOutWhenAsked) {
    image_builder b;
    // Thumb code that runs on into 0x08000200, where an ARM function begins
    // with a word that is a translatable Thumb halfword (0x0000) and then an
    // untranslatable one (0xee00).
    b.thumb(0x080001f8, {t_movs(0, 1), t_movs(1, 2), t_movs(2, 3), t_movs(3, 4)});
    b.arm(0x08000300, {a_b(0x08000300, 0x08000200, 14, true), a_bx(14)});
    b.thumb(0x08000400, {t_movs(0, 1), t_bx(14)});
    b.arm(0x08000600, {a_undefined});  // the image of fn_03000000_0
    b.arm(0x08000700, {a_b(0x03000100, 0x03000000, 14, true), a_bx(14)});
    const std::string text =
        "build rom_functions=2 ram_functions=1 functions=3 bl=2\n"
        "fn_080001f8_1 instructions=4\n"
        "fn_08000200_0 instructions=2 last=0x08000204\n"
        "fn_08000300_0 instructions=2 calls=fn_08000200_0 bl_direct=0x08000300\n"
        "data 0x08000400+2\n"
        "fn_08000400_1 instructions=2\n"
        "fn_03000000_0 from=0x08000600 instructions=1\n"
        "fn_03000100_0 from=0x08000700 calls=fn_03000000_0\n";
    const std::vector<std::string> lines = {
        "d.txt:3: fn_08000200_0: first PC 0x08000200 holds an instruction that cannot be translated",
        "d.txt:6: fn_08000400_1: first PC 0x08000400 lies in data",
        "d.txt:7: fn_03000000_0: first PC 0x03000000 (image 0x08000600) holds an instruction that cannot be "
        "translated"};
    // Without being asked, each is an error.
    EXPECT_EQ(b.analyse(text), lines);

    std::vector<std::string> errors, left_out;
    ASSERT_TRUE(recomp::description_parse_text("d.txt", text, b.desc, errors));
    ASSERT_TRUE(recomp::analyse(b.img, b.desc, b.a, errors, &left_out));
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(left_out, lines);
    for (const char* name : {"fn_08000200_0", "fn_08000400_1", "fn_03000000_0"}) {
        EXPECT_TRUE(b.result(name).left_out) << name;
        EXPECT_EQ(b.pcs(name), pcs{}) << name;
        EXPECT_EQ(b.result(name).rows, 0u) << name;
    }
    EXPECT_FALSE(b.result("fn_08000300_0").left_out);
    EXPECT_EQ(b.pcs("fn_080001f8_1"), (pcs{0x080001f8, 0x080001fa, 0x080001fc, 0x080001fe}));
    for (const char* caller : {"fn_08000300_0", "fn_03000100_0"}) {
        const recomp::instruction& bl = b.result(caller).code.at(0);
        EXPECT_TRUE(bl.bl) << caller;
        EXPECT_EQ(bl.callee, -1) << caller;
    }
    EXPECT_EQ(b.result("fn_08000300_0").code[0].named_callee, "fn_08000200_0");
    EXPECT_EQ(b.result("fn_03000100_0").code[0].named_callee, "fn_03000000_0");
    // The facts of the functions left out are not checked; the build totals
    // count what is translated: two functions in ROM, one in RAM.
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    for (const recomp::output_file& f : recomp::emit(b.img, b.desc, b.a)) {
        for (const char* name : {"fn_08000200_0", "fn_08000400_1", "fn_03000000_0"})
            EXPECT_EQ(f.text.find(name), std::string::npos) << f.name << " names " << name;
        if (f.name == "entries.cpp") {
            EXPECT_NE(f.text.find("recompiled_function_count = 2;"), std::string::npos) << f.text;
        }
    }
}

// RAM-resident functions are analysed where the image holds them and moved
// back; their BLs call what starts at the target where the code runs.
TEST(Reachability, RamCopies) {
    image_builder b;
    b.arm(0x08001000, {a_mov(0, 1), a_b(0x08001004, 0x08001100, 14, true), a_bx(14)});
    b.arm(0x08001100, {a_bx(14)});
    const std::string rom = "fn_08001000_0\nfn_08001100_0\n";
    ASSERT_EQ(b.analyse(rom + "fn_03000000_0 from=0x08001000\n"), std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_03000000_0"), (pcs{0x03000000, 0x03000004, 0x03000008}));
    EXPECT_EQ(b.result("fn_03000000_0").code[1].bl_target, 0x03000100u);
    EXPECT_EQ(b.result("fn_03000000_0").code[1].callee, -1);  // nothing starts at 0x03000100
    EXPECT_EQ(b.result("fn_08001000_0").code[1].callee, 1);
    ASSERT_EQ(b.analyse(rom + "fn_03000000_0 from=0x08001000\nfn_03000100_0 from=fn_08001100_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(b.result("fn_03000000_0").code[1].callee, 3);  // the copy's own callee
}

TEST(Rows, WhereTwoFunctionsShareKeysTheLaterOneIsNamed) {
    image_builder b;
    b.arm(0x08001000, {a_mov(0, 0), a_mov(0, 1), a_mov(0, 2), a_mov(0, 3), a_mov(0, 4), a_mov(0, 5), a_bx(14)});
    b.arm(0x08002000, {a_mov(1, 0), a_mov(1, 1), a_bx(14)});
    // The Thumb key at the same address is a row of its own.
    b.thumb(0x08003000, {t_movs(0, 0), t_bx(14)});
    ASSERT_EQ(b.analyse("fn_03000100_0 from=0x08001000\nfn_03000110_0 from=0x08002000\n"
                        "fn_03000100_1 from=0x08003000\n"),
              std::vector<std::string>{});
    EXPECT_EQ(b.pcs("fn_03000100_0").size(), 7u);  // through the shared stretch
    EXPECT_EQ(b.result("fn_03000100_0").rows, 4u);
    EXPECT_EQ(b.result("fn_03000110_0").rows, 3u);
    EXPECT_EQ(b.result("fn_03000100_1").rows, 2u);
    std::vector<std::pair<uint32_t, size_t>> rows;
    for (const recomp::entry& e : b.a.rows) rows.emplace_back(e.key, e.function);
    EXPECT_EQ(rows, (std::vector<std::pair<uint32_t, size_t>>{{0x03000100, 0},
                                                              {0x03000101, 2},
                                                              {0x03000103, 2},
                                                              {0x03000104, 0},
                                                              {0x03000108, 0},
                                                              {0x0300010c, 0},
                                                              {0x03000110, 1},
                                                              {0x03000114, 1},
                                                              {0x03000118, 1}}));
}

// Facts: every kind of mismatch has its one line; sets and the build sum.
TEST(Facts, MismatchesNameFileLineFunctionFactExpectedAndFound) {
    image_builder b;
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 10), t_bl_high(A + 4, 0x08000200),
                t_bl_low(A + 4, 0x08000200), t_undefined, t_movs(0, 1), t_bx(14)});
    b.thumb(0x08000200, {t_bx(14)});
    const char* text =
        "build sets=6,7 functions=2 rows=8\n"
        "set 6 functions=2 instructions=8 rom_functions=2 thumb_functions=2 direct_calls=1 bl1=1 class3=3\n"
        "fn_08000100_1 last=0x0800010e instructions=7 rows=7 runs=2 holes=1 run=0x08000100-0x08000106\n"
        "  run=0x0800010a-0x0800010e hole=0x08000108+2 calls=fn_08000200_1*2 bl_direct=0x08000104\n"
        "  bl_plain=0x08000106 cond.eq=1 t1.cmp=1 jumptable=0x08000100:1\n"
        "fn_08000200_1 instructions=1 class3=1 t3.bx=2\n";
    ASSERT_EQ(b.analyse(text), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:3: fn_08000100_1: last: expected 0x0800010e, found 0x0800010c",
                  "d.txt:3: fn_08000100_1: instructions: expected 7, found 6",
                  "d.txt:3: fn_08000100_1: rows: expected 7, found 6",
                  "d.txt:4: fn_08000100_1: calls: expected fn_08000200_1*2, found fn_08000200_1*1",
                  "d.txt:4: fn_08000100_1: bl_direct: expected 0x08000104, found 0x08000106",
                  "d.txt:5: fn_08000100_1: bl_plain: expected 0x08000106, found none",
                  "d.txt:4: fn_08000100_1: run 2: expected 0x0800010a-0x0800010e, found 0x0800010a-0x0800010c",
                  "d.txt:5: fn_08000100_1: jumptable 1: expected 0x08000100:1, found none",
                  "d.txt:6: fn_08000200_1: t3.bx: expected 2, found 1",
                  "d.txt:2: set 6: instructions: expected 8, found 7",
                  "d.txt:2: set 6: class3: expected 3, found 2",
              }));
    // The build's facts wait for set 7.
    ASSERT_EQ(b.analyse(std::string(text) + "set 7\n"), std::vector<std::string>{});
    const std::vector<std::string> all = recomp::verify(b.desc, b.a);
    EXPECT_EQ(all.back(), "d.txt:1: build: rows: expected 8, found 7");
}

TEST(Facts, TheCensusCountsFormsAndOperations) {
    image_builder b;
    b.thumb(A, {t_movs(0, 1), t_add(1, 1, 0), 0x1c01 /* adds r1, r0, #0 */, t_bcond(cond_ne, A + 6, A), 0xb510,
                0xbd10, t_bx(14)});
    b.arm(0x08000200, {a_mov(0, 1), 0x10810002 /* addne r0, r1, r2 */, 0xe59f1004 /* ldr r1, [pc, #4] */,
                       a_b(0x0800020c, 0x08000200, cond_ne), a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000200_0\n"), std::vector<std::string>{});
    const recomp::found_function t = recomp::function_found(b.desc, b.a, 0);
    EXPECT_EQ(t.census, (std::map<std::string, uint64_t>{{"class1", 1}, {"t1.mov", 1}, {"class0", 2}, {"t0.add", 1},
                                                         {"t0.addi", 1}, {"t0.mov", 1}, {"bcc", 1}, {"cond.ne", 1},
                                                         {"class10", 2}, {"t10.push", 1}, {"t10.pushlr", 1},
                                                         // push {r4, lr}: r4 is bit 4, lr bit 14; pop {r4, pc}:
                                                         // pc bit 15
                                                         {"t10.push.0x4010", 1}, {"t10.pop.0x8010", 1},
                                                         {"t10.pop", 1}, {"t10.poppc", 1}, {"jump.backward", 1},
                                                         {"jump.backward.bcc", 1}, {"jump.targets", 1},
                                                         {"jump.longest", 6}}));
    // pop {r4, pc} ends the run before the bx.
    EXPECT_EQ(t.instructions, 6u);
    const recomp::found_function a = recomp::function_found(b.desc, b.a, 1);
    EXPECT_EQ(a.census, (std::map<std::string, uint64_t>{
                            {"arm_dp", 2}, {"dp.mov", 1}, {"dp.add", 1}, {"cond.ne", 2}, {"dp.imm", 1},
                            {"dp.reg", 1}, {"dp.plain", 1}, {"dp.cond", 1}, {"dp.cond.ne", 1}, {"arm_mem", 1},
                            {"mem.ldr", 1}, {"literal", 1}, {"mem.ldr.imm", 1}, {"mem.ldr.imm.off", 1},
                            {"mem.ldr.imm.off.up", 1}, {"mem.imm", 1}, {"mem.rn_pc", 1},
                            // its base register, r15
                            {"mem.ldr.r15", 1}, {"b", 1}, {"bcc", 1},
                            {"b.cond", 1}, {"b.cond.ne", 1}, {"jump.backward", 1}, {"jump.backward.bcc", 1},
                            {"jump.targets", 1}, {"jump.longest", 12}, {"bx", 1}, {"bx.r14", 1}}));
    EXPECT_EQ(t.ends, "pop_pc");
    EXPECT_EQ(a.ends, "bx_lr");
    // Set lines sum both instruction sets under one name, or one of them.
    ASSERT_EQ(b.analyse("set 6 bcc=2 thumb:bcc=1 arm:bcc=1 arm:dp.add=1 thumb:t0.mov=2\n"
                        "fn_08000100_1\nfn_08000200_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:1: set 6: thumb:t0.mov: expected 2, found 1"});
    std::vector<std::string> errors;
    recomp::description d;
    EXPECT_FALSE(recomp::description_parse_text("d.txt", "set 6 arm:class0=1\n", d, errors));
}

// Operand, addressing and operation keys, each word with keys it must count
// under and keys it must not (from the encoding rules; the words are what the
// assembler makes of the text beside them).
TEST(Facts, TheCensusNamesOperandsAddressingAndOperations) {
    struct row {
        const char* text;
        uint32_t code;
        bool thumb;
        std::vector<std::string> has, lacks;
    };
    const std::vector<row> rows = {
        {"mov r12, sp", 0xe1a0c00d, false, {"dp.mov", "dp.reg", "dp.plain"}, {"dp.movs", "dp.sbz", "dp.imm"}},
        {"eors r4, r4, r1, asr #32", 0xe0344041, false,
         {"dp.eors", "dp.asr", "dp.asr32", "dp.s_shift"}, {"dp.lsl"}},
        {"mov r3, r3, asr #2", 0xe1a03143, false, {"dp.asr"}, {"dp.asr32", "dp.s_shift", "dp.movs"}},
        {"add lr, pc, #0", 0xe28fe000, false, {"dp.add", "dp.imm", "dp.rn_pc"}, {"dp.rot", "dp.rd_pc"}},
        {"mov lr, pc", 0xe1a0e00f, false, {"dp.rm_pc", "dp.plain"}, {"dp.rn_pc"}},
        {"mov r0, #0xff000000", 0xe3a004ff, false, {"dp.imm", "dp.rot"}, {"dp.reg"}},
        {"mov r0, r1, lsr #32", 0xe1a00021, false, {"dp.lsr"}, {"dp.plain"}},
        {"mov r0, r1, rrx", 0xe1a00061, false, {"dp.rrx"}, {"dp.ror"}},
        {"mov r0, r1, lsl r2", 0xe1a00211, false, {"dp.regshift"}, {"dp.lsl", "dp.plain"}},
        {"addlt r3, r3, #3", 0xb2833003, false, {"dp.cond", "dp.cond.lt", "cond.lt"}, {"mem.cond"}},
        {"ldr r2, [r7, r1]", 0xe7972001, false,
         {"mem.ldr.reg", "mem.ldr.reg.off", "mem.ldr.reg.off.up", "mem.reg", "mem.reg.plain"}, {"mem.wb"}},
        {"ldr r1, [r2, r3, lsl #2]", 0xe7921103, false, {"mem.reg.lsl", "mem.reg.lsl2"}, {"mem.reg.plain"}},
        {"str r0, [sp, #-4]!", 0xe52d0004, false, {"mem.str.imm.pre", "mem.str.imm.pre.down", "mem.wb"},
         {"mem.str.imm.off"}},
        {"ldr r0, [sp], #4", 0xe49d0004, false, {"mem.ldr.imm.post.up", "mem.wb"}, {"mem.t"}},
        {"ldrt r0, [r1], #4", 0xe4b10004, false, {"mem.ldr.imm.post.up", "mem.t", "mem.wb"}, {}},
        {"ldrh r2, [r2, #0x1a]", 0xe1d221ba, false, {"half.ldrh.imm.off.up", "half.imm"}, {"half.wb"}},
        {"strh r1, [r0], #2", 0xe0c010b2, false, {"half.strh.imm.post.up", "half.wb"}, {}},
        {"ldrsh r0, [r1, -r2]", 0xe11100f2, false, {"half.ldrsh.reg.off.down", "half.reg"},
         {"half.sh0", "half.signed_store"}},
        // Bits 5-6 of a halfword-form word: a store with SH 2 or 3 still stores a halfword, and SH 0
        // (a word no multiply or swap row claims) loads as LDRSH; neither is one of the four forms.
        {"strh r2, [r3, #2]", 0xe1c320b2, false, {"half.strh"}, {"half.signed_store", "half.sh0"}},
        {"strh r2, [r3, #2] with SH 3", 0xe1c320f2, false, {"half.strh", "half.signed_store"}, {"half.sh0"}},
        {"strh r2, [r3, #2] with SH 0", 0xe1c32092, false, {"half.strh", "half.sh0"}, {"half.signed_store"}},
        {"ldrh r2, [r3, #4] with SH 0", 0xe1d32094, false, {"half.ldrsh", "half.sh0"}, {"half.ldrh"}},
        // A compare always sets the flags; the word with S clear is counted apart.
        {"cmp r3, #0", 0xe3530000, false, {"dp.cmp", "dp.imm"}, {"dp.nos", "dp.sbz"}},
        {"cmp r3, #0 with S clear", 0xe3430000, false, {"dp.cmp", "dp.nos"}, {"dp.cmps"}},
        {"tst r4, r5 with S clear", 0xe1040005, false, {"dp.tst", "dp.nos"}, {}},
        {"ldmda r12, {r1, r12}", 0xe81c1002, false,
         {"block.ldm.da", "block.ldm.da.nowb", "block.ldm.da.nowb.r12", "block.ldm.da.nowb.r12.0x1002",
          "block.ldm.own", "block.ldm.two", "block.ldm.two.own"},
         {"block.ldm.pc", "block.s"}},
        {"stmdb sp!, {r11, r12, lr, pc}", 0xe92dd800, false,
         {"block.stm.db.wb.r13.0xd800", "block.stm.pc"}, {"block.stm.own"}},
        {"mrs r3, cpsr", 0xe10f3000, false, {"status.mrs.cpsr", "status.mrs.cpsr.r3"}, {}},
        {"msr cpsr_fc, r0", 0xe129f000, false,
         {"status.msr.cpsr", "status.msr.mask9", "status.msr.reg", "status.msr.cpsr.r0"}, {"status.msr.imm"}},
        {"bxeq lr", 0x012fff1e, false, {"bx.r14", "bx.cond", "bx.cond.eq"}, {}},
        {"muls r0, r1, r2", 0xe0100291, false, {"mul.mul", "mul.s"}, {}},
        {"swi 0x0b0000", 0xef0b0000, false, {"swi", "swi.0b"}, {}},
        {"bx r0", 0x4700, true, {"t3.bx", "t3.bx.r0"}, {"t3.movpc"}},
        {"mov pc, r0", 0x4687, true, {"t3.mov", "t3.movpc", "t3.movpc.r0"}, {"t3.bx"}},
        {"swi 0x0c", 0xdf0c, true, {"swi", "swi.0c"}, {}},
    };
    for (const row& r : rows) {
        recomp::instruction ins;
        ins.code = r.code;
        ins.thumb = r.thumb;
        if (r.thumb)
            ins.th = decode_thumb(static_cast<uint16_t>(r.code));
        else
            ins.arm = decode_arm(r.code);
        const std::vector<std::string> keys = recomp::census_of(ins);
        for (const std::string& k : r.has) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << r.text << " lacks " << k;
            EXPECT_TRUE(recomp::census_key_known(k, r.thumb ? 1 : 0)) << k;
        }
        for (const std::string& k : r.lacks)
            EXPECT_EQ(std::find(keys.begin(), keys.end(), k), keys.end()) << r.text << " counts " << k;
    }
}

// Every key an instruction counts under is one a description may state, for
// its own instruction set (the parser's list and the census cannot drift).
TEST(Facts, EveryCensusKeyOfEveryFormIsAKnownKey) {
    auto check = [](const recomp::instruction& ins) {
        for (const std::string& k : recomp::census_of(ins))
            ASSERT_TRUE(recomp::census_key_known(k, ins.thumb ? 1 : 0))
                << k << " of " << std::hex << ins.code << (ins.thumb ? " (Thumb)" : " (ARM)");
    };
    for (uint32_t half = 0; half < 0x10000; ++half) {
        recomp::instruction ins;
        ins.thumb = true;
        ins.code = half;
        ins.th = decode_thumb(static_cast<uint16_t>(half));
        check(ins);
    }
    uint32_t x = 0x2545f491;  // xorshift: the same words every run
    for (uint32_t key = 0; key < 4096; ++key)
        for (int n = 0; n < 16; ++n) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Bits 20-27 and 4-7 choose the decoding row; the rest vary.
            recomp::instruction ins;
            ins.code = (x & 0xf00fff0fu & ~0xf0000000u) | 0xe0000000u | (key >> 4) << 20 | (key & 15) << 4;
            if (n & 1) ins.code = (ins.code & 0x0fffffffu) | (x & 0xe0000000u);
            ins.arm = decode_arm(ins.code);
            check(ins);
        }
}

// The facts about single instructions: at=, ends=, call_order=, and the
// keys that depend on the function around an instruction.
TEST(Facts, InstructionsAtAddressesTheLastOneAndTheCallOrder) {
    image_builder b;
    // 0x100: bl 0x120 (two halves), 0x104: bl 0x110, 0x108: ldr r0, [pc, #4]
    // (literal at 0x110 is a hole? no: after the last PC), 0x10a: beq 0x104,
    // 0x10c: bx lr; 0x110: fn B: bx lr; 0x120: fn C: bx lr.
    b.thumb(A, {t_bl_high(A, A + 0x20), t_bl_low(A, A + 0x20), t_bl_high(A + 4, A + 0x10),
                t_bl_low(A + 4, A + 0x10), 0x4801 /* ldr r0, [pc, #4] */, t_bcond(cond_eq, A + 10, A + 4),
                t_bx(14)});
    b.thumb(A + 0x10, {t_bx(14)});
    b.thumb(A + 0x20, {t_bx(14)});
    const char* facts =
        "fn_08000100_1 at=0x08000100:0xf000 at=0x0800010c:0x4770 ends=bx_lr\n"
        "    call_order=fn_08000120_1,fn_08000110_1 ldr_pc.after=1 ldr_pc.max_offset=4 jump.backward=1\n"
        "    jump.out=0\n"
        "fn_08000110_1 ends=bx_lr\nfn_08000120_1\n";
    ASSERT_EQ(b.analyse(facts), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1 at=0x08000108:0x4802 at=0x0800010e:0x0000 ends=b\n"
                        "    call_order=fn_08000110_1,fn_08000120_1\n"
                        "fn_08000110_1\nfn_08000120_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: at 0x08000108: expected 0x4802, found 0x4801",
                  "d.txt:1: fn_08000100_1: at 0x0800010e: expected 0x0000, found no translated instruction",
                  "d.txt:1: fn_08000100_1: ends: expected b, found bx_lr",
                  "d.txt:2: fn_08000100_1: call_order 1: expected fn_08000110_1, found fn_08000120_1",
              }));
}

// Calls by callee inside a stretch (calls_in), and calls in links: a
// conditional branch over one instruction and the BL pair. At 0x100 a BNE
// skips a literal load of r0 and the call of B, at 0x108 a BHI those of C;
// at 0x110 a BEQ skips a load of r1 and a call of B; at 0x118 B is called
// with no branch around it. The literal loads all read 0x120. A link counts
// under a fact when its condition is one the fact lists and the instruction
// between is of the fact's kind: a census key or a halfword. The site of a
// call is its second half: the stretch 0x100-0x105 holds only the first half
// of the call at 0x104.
TEST(Facts, CallsInAStretchAndLinks) {
    image_builder b;
    b.thumb(A, {t_bcond(cond_ne, A, A + 8), 0x4807 /* ldr r0, [pc, #28] */, t_bl_high(A + 4, A + 0x40),
                t_bl_low(A + 4, A + 0x40), t_bcond(cond_hi, A + 8, A + 0x10), 0x4805 /* ldr r0, [pc, #20] */,
                t_bl_high(A + 12, A + 0x50), t_bl_low(A + 12, A + 0x50), t_bcond(cond_eq, A + 0x10, A + 0x18),
                0x4903 /* ldr r1, [pc, #12] */, t_bl_high(A + 0x14, A + 0x40), t_bl_low(A + 0x14, A + 0x40),
                t_bl_high(A + 0x18, A + 0x40), t_bl_low(A + 0x18, A + 0x40), t_bx(14), 0, 0x1234, 0});
    b.thumb(A + 0x40, {t_bx(14)});
    b.thumb(A + 0x50, {t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 links=ne+hi:ldr_pc.r0:fn_08000140_1,fn_08000150_1\n"
                        "    links=ne:ldr_pc.r0:fn_08000140_1 links=eq:ldr_pc:1 links=eq:0x4903:fn_08000140_1\n"
                        "    links=hi:0x4805:1 links=le:ldr_pc:0\n"
                        "    calls_in=0x08000100-0x08000107:fn_08000140_1 calls_in=0x08000100-0x08000105:fn_08000140_1*0\n"
                        "    calls_in=0x08000100-0x0800011f:fn_08000140_1*3 calls_in=0x08000100-0x0800011f:fn_08000150_1\n"
                        "    calls_in=0x08000110-0x0800011f:fn_08000150_1*0\n"
                        "fn_08000140_1\nfn_08000150_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("fn_08000100_1 links=ne:ldr_pc.r0:fn_08000140_1,fn_08000150_1 links=eq:ldr_pc.r0:1\n"
                        "    calls_in=0x08000108-0x08000117:fn_08000140_1*0 calls_in=0x08000100-0x0800011f:fn_08000150_1*2\n"
                        "    links=ne+hi:ldr_pc.r0:fn_08000140_1*2,fn_08000150_1\n"
                        "fn_08000140_1 links=eq:t1.mov:fn_08000150_1\nfn_08000150_1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: links ne:ldr_pc.r0: expected fn_08000150_1*1, found none",
                  "d.txt:1: fn_08000100_1: links eq:ldr_pc.r0: expected 1, found 0",
                  "d.txt:2: fn_08000100_1: calls_in 0x08000108-0x08000117: expected fn_08000140_1*0, found "
                  "fn_08000140_1*1",
                  "d.txt:2: fn_08000100_1: calls_in 0x08000100-0x0800011f: expected fn_08000150_1*2, found "
                  "fn_08000150_1*1",
                  "d.txt:3: fn_08000100_1: links ne+hi:ldr_pc.r0: expected fn_08000140_1*2, found fn_08000140_1*1",
                  "d.txt:4: fn_08000140_1: links eq:t1.mov: expected fn_08000150_1*1, found none",
              }));
}

// Branch targets and joins: where each B and conditional B goes, and how
// many of them (by kind) go to one address. BLs are not branches here, even
// one that stays inside its function. jump.targets counts the places the
// branches go to: four Thumb branches reach two, and the ARM BL that stays
// inside its function is no branch.
TEST(Facts, BranchTargetsAndJoins) {
    image_builder b;
    // Thumb: 0x100 cmp r0,#0; 0x102 beq 0x10c; 0x104 cmp r0,#1; 0x106 bne 0x10c;
    // 0x108 b 0x10c; 0x10a (never reached); 0x10c movs r0,#1; 0x10e bne 0x104;
    // 0x110 bx lr. So 0x10c is joined by two conditional branches and one B,
    // 0x104 by one conditional branch going back.
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 12), t_cmp(0, 1), t_bcond(cond_ne, A + 6, A + 12),
                t_b(A + 8, A + 12), t_undefined, t_movs(0, 1), t_bcond(cond_ne, A + 14, A + 4), t_bx(14)});
    // ARM: 0x40 mov r0,#0; 0x44 beq 0x50; 0x48 bl 0x50 (inside the function);
    // 0x4c (never reached); 0x50 b 0x58; 0x54 (never reached); 0x58 bx lr.
    const uint32_t R = 0x08000040;
    b.arm(R, {a_mov(0, 0), a_b(R + 4, R + 16, 0), a_b(R + 8, R + 16, 14, true), a_undefined, a_b(R + 16, R + 24),
              a_undefined, a_bx(14)});
    const char* holding =
        "fn_08000100_1 branch=0x08000102:0x0800010c branch=0x08000106:0x0800010c branch=0x08000108:0x0800010c\n"
        "    branch=0x0800010e:0x08000104 join=0x0800010c:3 join.bcc=0x0800010c:2 join.b=0x0800010c:1\n"
        "    join=0x08000104:1 join.b=0x08000104:0 join=0x0800010a:0 join=0x08000200:0 jump.targets=2\n"
        "fn_08000040_0 branch=0x08000044:0x08000050 branch=0x08000050:0x08000058 join=0x08000050:1\n"
        "    join.bcc=0x08000050:1 join.b=0x08000058:1 join.bcc=0x08000058:0 jump.targets=2\n";
    ASSERT_EQ(b.analyse(holding), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    const char* failing =
        "fn_08000100_1 branch=0x08000102:0x0800010a branch=0x08000104:0x0800010c branch=0x0800010a:0x0800010c\n"
        "    join=0x0800010c:4 join.b=0x0800010c:2 join.bcc=0x08000104:0 join.b=0x0800010e:1 jump.targets=4\n"
        "fn_08000040_0 branch=0x08000048:0x08000050 join=0x08000050:2 join.bcc=0x08000058:1 jump.targets=3\n";
    ASSERT_EQ(b.analyse(failing), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: branch 0x08000102: expected 0x0800010a, found 0x0800010c",
                  "d.txt:1: fn_08000100_1: branch 0x08000104: expected 0x0800010c, found no branch",
                  "d.txt:1: fn_08000100_1: branch 0x0800010a: expected 0x0800010c, found no translated instruction",
                  "d.txt:2: fn_08000100_1: join 0x0800010c: expected 4, found 3",
                  "d.txt:2: fn_08000100_1: join.b 0x0800010c: expected 2, found 1",
                  "d.txt:2: fn_08000100_1: join.bcc 0x08000104: expected 0, found 1",
                  "d.txt:2: fn_08000100_1: join.b 0x0800010e: expected 1, found 0",
                  "d.txt:2: fn_08000100_1: jump.targets: expected 4, found 2",
                  "d.txt:3: fn_08000040_0: branch 0x08000048: expected 0x08000050, found no branch",
                  "d.txt:3: fn_08000040_0: join 0x08000050: expected 2, found 1",
                  "d.txt:3: fn_08000040_0: join.bcc 0x08000058: expected 1, found 0",
                  "d.txt:3: fn_08000040_0: jump.targets: expected 3, found 2",
              }));
}

// Stretches that are the same operation for operation. The base image holds
// one Thumb function with two copies of a stretch 0x10 bytes apart (movs r0,#1;
// ldr r1,[pc,#8]; adds r2,r1,r0; a BL; a B over an untranslated halfword;
// movs r3,#4), the second BL going to a callee 0x10 bytes further on so that
// the two copies are equal word for word, and a third copy in another
// function at 0x08000140. Each case changes some halfwords and states facts
// on the two functions (lines 1 and 2).
TEST(Facts, SameOperationForOperationThumb) {
    struct same_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> changes;
        std::string first, second;  // facts of fn_08000100_1 and fn_08000140_1
        std::vector<std::string> expected;
    };
    const uint32_t F1 = 0x08000200, F2 = 0x08000210, FAR = 0x08001240;
    const std::vector<same_case> cases = {
        {"identical stretches", {}, "same=0x08000100-0x0800010e:0x08000110", "", {}},
        {"the whole stretch the other way round", {}, "same=0x08000110-0x0800011e:0x08000100", "", {}},
        {"a literal load with another offset", {{A + 0x12, t_ldr_pc(1, 4)}},
         "same=0x08000100-0x0800010e:0x08000110", "", {}},
        {"a BL to another function", {{A + 0x16, t_bl_high(A + 0x16, FAR)}, {A + 0x18, t_bl_low(A + 0x16, FAR)}},
         "same=0x08000100-0x0800010e:0x08000110", "", {}},
        {"another destination register, reported once", {{A + 0x14, t_add(3, 1, 0)}, {A + 0x1e, t_movs(3, 5)}},
         "same=0x08000100-0x0800010e:0x08000110", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected 0x180a (as at 0x08000104), found 0x180b at "
          "0x08000114"}},
        {"a literal load into another register", {{A + 0x12, t_ldr_pc(2, 8)}},
         "same=0x08000100-0x0800010e:0x08000110", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected 0x4902 (as at 0x08000102), found 0x4a02 at "
          "0x08000112"}},
        {"a register load with another offset is not a literal load",
         {{A + 0x02, t_ldr(1, 2, 8)}, {A + 0x12, t_ldr(1, 2, 4)}}, "same=0x08000100-0x0800010e:0x08000110", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected 0x6891 (as at 0x08000102), found 0x6851 at "
          "0x08000112"}},
        {"another operation at the same offset", {{A + 0x10, t_cmp(0, 1)}},
         "same=0x08000100-0x0800010e:0x08000110", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected 0x2001 (as at 0x08000100), found 0x2801 at "
          "0x08000110"}},
        // movs r4,#0 in the second copy's hole, reached by a beq back from
        // after the stretch: the layouts differ, whichever side is first.
        {"a translated PC in one stretch only",
         {{A + 0x1c, t_movs(4, 0)}, {A + 0x20, t_bcond(cond_eq, A + 0x20, A + 0x1c)}, {A + 0x22, t_bx(14)}},
         "same=0x08000100-0x0800010e:0x08000110 same=0x08000110-0x0800011e:0x08000100", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected no translated instruction (as at 0x0800010c), "
          "found 0x2400 at 0x0800011c",
          "d.txt:1: fn_08000100_1: same 0x08000110: expected 0x2400 (as at 0x0800011c), found no translated "
          "instruction at 0x0800010c"}},
        {"FIRST or LAST not translated",
         {},
         "same=0x0800010c-0x0800010e:0x0800011c same=0x08000100-0x0800010c:0x08000110", "",
         {"d.txt:1: fn_08000100_1: same 0x0800010c: expected a translated instruction at 0x0800010c, found none",
          "d.txt:1: fn_08000100_1: same 0x08000100: expected a translated instruction at 0x0800010c, found none"}},
        {"OTHER not translated",
         {},
         "same=0x08000100-0x08000102:0x0800011c same=0x08000100-0x08000102:0x08000300", "",
         {"d.txt:1: fn_08000100_1: same 0x08000100: expected 0x2001 (as at 0x08000100), found no translated "
          "instruction at 0x0800011c",
          "d.txt:1: fn_08000100_1: same 0x08000100: expected 0x2001 (as at 0x08000100), found no translated "
          "instruction at 0x08000300"}},
        {"across functions", {},
         "same=0x08000100-0x0800010e:0x08000140",
         "same=0x08000110-0x0800011e:0x08000140 same=0x08000140-0x0800014e:0x08000100", {}},
        {"across functions, another register", {{A + 0x44, t_add(3, 1, 0)}},
         "same=0x08000110-0x0800011e:0x08000140",
         "same=0x08000100-0x0800010e:0x08000140",
         {"d.txt:1: fn_08000100_1: same 0x08000110: expected 0x180a (as at 0x08000114), found 0x180b at "
          "0x08000144",
          "d.txt:2: fn_08000140_1: same 0x08000100: expected 0x180a (as at 0x08000104), found 0x180b at "
          "0x08000144"}},
    };
    for (const same_case& c : cases) {
        image_builder b;
        b.thumb(A, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bl_high(A + 6, F1), t_bl_low(A + 6, F1),
                    t_b(A + 10, A + 14), t_undefined, t_movs(3, 4)});
        b.thumb(A + 0x10, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bl_high(A + 0x16, F2),
                           t_bl_low(A + 0x16, F2), t_b(A + 0x1a, A + 0x1e), t_undefined, t_movs(3, 4), t_bx(14)});
        b.thumb(A + 0x40, {t_movs(0, 1), t_ldr_pc(1, 8), t_add(2, 1, 0), t_bl_high(A + 0x46, F1),
                           t_bl_low(A + 0x46, F1), t_b(A + 0x4a, A + 0x4e), t_undefined, t_movs(3, 4), t_bx(14)});
        for (uint32_t f : {F1, F2, FAR}) b.thumb(f, {t_bx(14)});
        for (const auto& [at, half] : c.changes) b.thumb(at, {half});
        ASSERT_EQ(b.analyse("fn_08000100_1 " + c.first + "\nfn_08000140_1 " + c.second +
                            "\nfn_08000200_1\nfn_08000210_1\nfn_08001240_1\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// The ARM forms: a literal load may differ in its 12-bit offset and its
// direction, a BL in its target; nothing else.
TEST(Facts, SameOperationForOperationArm) {
    const uint32_t R = 0x08000400, F = 0x08000500, G = 0x08000504;
    struct same_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> changes;
        std::vector<std::string> expected;
    };
    const std::vector<same_case> cases = {
        {"literal loads up and down, BLs to two functions", {}, {}},
        {"ldrb against ldr", {{R + 12, 0xE5DF0004}},  // ldrb r0, [pc, #4]
         {"d.txt:1: fn_08000400_0: same 0x08000400: expected 0xe59f0008 (as at 0x08000400), found 0xe5df0004 at "
          "0x0800040c"}},
        {"a literal load into another register", {{R + 12, 0xE59F1008}},  // ldr r1, [pc, #8]
         {"d.txt:1: fn_08000400_0: same 0x08000400: expected 0xe59f0008 (as at 0x08000400), found 0xe59f1008 at "
          "0x0800040c"}},
        {"a register load with another offset", {{R, 0xE5910008}, {R + 12, 0xE5910004}},  // ldr r0, [r1, #8 / #4]
         {"d.txt:1: fn_08000400_0: same 0x08000400: expected 0xe5910008 (as at 0x08000400), found 0xe5910004 at "
          "0x0800040c"}},
        {"a BL of another condition", {{R + 16, a_b(R + 16, G, 1, true)}},  // blne
         {"d.txt:1: fn_08000400_0: same 0x08000400: expected 0xeb00003d (as at 0x08000404), found 0x1b00003b at "
          "0x08000410"}},
    };
    for (const same_case& c : cases) {
        image_builder b;
        // ldr r0, [pc, #8]; bl F; mov r1, #2 / ldr r0, [pc, #-4]; bl G; mov r1, #2; bx lr
        b.arm(R, {0xE59F0008, a_b(R + 4, F, 14, true), a_mov(1, 2), 0xE51F0004, a_b(R + 16, G, 14, true),
                  a_mov(1, 2), a_bx(14)});
        b.arm(F, {a_bx(14), a_bx(14)});
        for (const auto& [at, word] : c.changes) b.arm(at, {word});
        ASSERT_EQ(b.analyse("fn_08000400_0 same=0x08000400-0x08000408:0x0800040c\nfn_08000500_0\nfn_08000504_0\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// Streams that are alike once addresses are factored out. The base image
// holds two Thumb functions with one operation stream laid out differently:
// at A, movs r0,#1; ldr r1,[pc,#8]; cmp r1,#0; beq; a BL to F1; a B over one
// untranslated halfword; movs r3,#4; bx lr. At A + 0x40 the literal load has
// another offset, the beq another target and the B jumps over two halfwords.
// fn_08000180_1 is a lone movs r3,#4 that runs on into the next function.
TEST(Facts, LikeOnceAddressesAreFactoredOut) {
    const uint32_t F1 = 0x08000200, FAR = 0x08001240;
    struct like_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> changes;
        std::string first, second;  // facts of fn_08000100_1 and fn_08000140_1
        std::vector<std::string> expected;
    };
    const std::vector<like_case> cases = {
        {"alike", {}, "like=0x08000100-0x08000110:0x08000140", "like=0x08000140-0x08000154:0x08000100", {}},
        {"a conditional branch with another condition", {{A + 0x46, t_bcond(cond_ne, A + 0x46, A + 0x52)}},
         "like=0x08000100-0x08000110:0x08000140", "",
         {"d.txt:1: fn_08000100_1: like 0x08000100: expected 0xd001 (as at 0x08000106), found 0xd104 at "
          "0x08000146"}},
        {"a B against a conditional branch", {{A + 0x4c, t_bcond(cond_eq, A + 0x4c, A + 0x52)}},
         "like=0x08000100-0x08000110:0x08000140", "",
         {"d.txt:1: fn_08000100_1: like 0x08000100: expected 0xe000 (as at 0x0800010c), found 0xd001 at "
          "0x0800014c"}},
        {"a BL to another callee", {{A + 0x48, t_bl_high(A + 0x48, FAR)}, {A + 0x4a, t_bl_low(A + 0x48, FAR)}},
         "like=0x08000100-0x08000110:0x08000140", "",
         {"d.txt:1: fn_08000100_1: like 0x08000100: expected 0xf87a, a BL to 0x08000200 (as at 0x0800010a), "
          "found 0xf87a, a BL to 0x08001240 at 0x0800014a"}},
        {"another register", {{A + 0x52, t_movs(4, 4)}}, "", "like=0x08000140-0x08000154:0x08000100",
         {"d.txt:2: fn_08000140_1: like 0x08000140: expected 0x2404 (as at 0x08000152), found 0x2304 at "
          "0x08000110"}},
        {"the other stream ends first", {}, "like=0x08000110-0x08000112:0x08000180", "",
         {"d.txt:1: fn_08000100_1: like 0x08000110: expected 0x4770 (as at 0x08000112), found no translated "
          "instruction after 0x08000180"}},
        {"an immediate that is not allowed to differ", {{A + 0x52, t_movs(3, 5)}}, "",
         "like=0x08000140-0x08000154:0x08000100",
         {"d.txt:2: fn_08000140_1: like 0x08000140: expected 0x2305 (as at 0x08000152), found 0x2304 at "
          "0x08000110"}},
        {"two immediates that may differ", {{A + 0x52, t_movs(3, 5)}, {A + 0x44, t_cmp(1, 7)}}, "",
         "like=0x08000140-0x08000154:0x08000100/2", {}},
        {"fewer immediates differ than stated", {{A + 0x44, t_cmp(1, 7)}}, "",
         "like=0x08000140-0x08000154:0x08000100/2",
         {"d.txt:2: fn_08000140_1: like 0x08000140: expected 2 differing immediates, found 1 at 0x08000144"}},
        {"a register is not an immediate", {{A + 0x44, t_cmp(1, 7)}, {A + 0x52, t_movs(4, 4)}}, "",
         "like=0x08000140-0x08000154:0x08000100/2",
         {"d.txt:2: fn_08000140_1: like 0x08000140: expected 0x2404 (as at 0x08000152), found 0x2304 at "
          "0x08000110"}},
        {"FIRST, LAST or OTHER not translated", {},
         "like=0x0800010e-0x08000110:0x08000140 like=0x08000100-0x08000110:0x0800014e", "",
         {"d.txt:1: fn_08000100_1: like 0x0800010e: expected a translated instruction at 0x0800010e, found none",
          "d.txt:1: fn_08000100_1: like 0x08000100: expected a translated instruction at 0x0800014e, found none"}},
    };
    for (const like_case& c : cases) {
        image_builder b;
        b.thumb(A, {t_movs(0, 1), t_ldr_pc(1, 8), t_cmp(1, 0), t_bcond(cond_eq, A + 6, A + 12), t_bl_high(A + 8, F1),
                    t_bl_low(A + 8, F1), t_b(A + 12, A + 16), t_undefined, t_movs(3, 4), t_bx(14)});
        b.thumb(A + 0x40, {t_movs(0, 1), t_ldr_pc(1, 16), t_cmp(1, 0), t_bcond(cond_eq, A + 0x46, A + 0x52),
                           t_bl_high(A + 0x48, F1), t_bl_low(A + 0x48, F1), t_b(A + 0x4c, A + 0x52), t_undefined,
                           t_undefined, t_movs(3, 4), t_bx(14)});
        b.thumb(0x08000180, {t_movs(3, 4), t_bx(14)});
        for (uint32_t f : {F1, FAR}) b.thumb(f, {t_bx(14)});
        for (const auto& [at, half] : c.changes) b.thumb(at, {half});
        ASSERT_EQ(b.analyse("fn_08000100_1 " + c.first + "\nfn_08000140_1 " + c.second +
                            "\nfn_08000180_1\nfn_08000182_1\nfn_08000200_1\nfn_08001240_1\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// An ARM B may differ in its target, not in its condition or its link bit;
// a data-processing immediate only where the fact allows it.
// Two functions: ldr r0, [pc, #8]; mov r1, #2; b over a word; bx lr, and
// ldr r0, [pc, #-4]; mov r1, #2; the changed word; bx lr.
TEST(Facts, LikeArmBranches) {
    const uint32_t R = 0x08000400, F = 0x08000500;
    struct like_case {
        const char* what;
        uint32_t change;
        std::vector<std::string> expected;
        uint32_t move = a_mov(1, 2);  // the second function's mov r1
        std::string immediates = "";
    };
    const std::vector<like_case> cases = {
        {"a B with another target", a_b(R + 28, R + 32), {}},
        {"a B with another target, a move of another immediate", a_b(R + 28, R + 32), {}, a_mov(1, 3), "/1"},
        {"a move of another immediate, not allowed", a_b(R + 28, R + 32),
         {"d.txt:1: fn_08000400_0: like 0x08000400: expected 0xe3a01002 (as at 0x08000404), found 0xe3a01003 at "
          "0x08000418"},
         a_mov(1, 3)},
        {"a BNE", a_b(R + 28, R + 32, cond_ne),
         {"d.txt:1: fn_08000400_0: like 0x08000400: expected 0xea000000 (as at 0x08000408), found 0x1affffff at "
          "0x0800041c"}},
        {"a BL", a_b(R + 28, F, 14, true),
         {"d.txt:1: fn_08000400_0: like 0x08000400: expected 0xea000000 (as at 0x08000408), found 0xeb000037, a BL "
          "to 0x08000500 at 0x0800041c"}},
    };
    for (const like_case& c : cases) {
        image_builder b;
        b.arm(R, {0xE59F0008, a_mov(1, 2), a_b(R + 8, R + 16), a_undefined, a_bx(14), 0xE51F0004, c.move,
                  c.change, a_bx(14)});
        b.arm(F, {a_bx(14)});
        ASSERT_EQ(b.analyse("fn_08000400_0 like=0x08000400-0x08000408:0x08000414" + c.immediates +
                            "\nfn_08000414_0\nfn_08000500_0\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// The images of the literal tests (described at each test below): a Thumb
// function at A with its literal words and another function's load of one of
// them, with some halfwords changed; and an ARM function at R.
void literal_image(image_builder& b, const std::vector<std::pair<uint32_t, uint16_t>>& changes) {
    b.thumb(0x080000f0, {t_ldr_pc(0, 28), t_bx(14)});
    b.thumb(A, {t_ldr_pc(0, 12), t_ldr_pc(1, 12), t_ldr_pc(2, 12), 0xA302 /* add r3, pc, #8 */, t_ldr(3, 3, 0),
                t_movs(0, 0), t_bx(14)});
    b.word(A + 0x10, 0x11111111);
    b.word(A + 0x14, 0x22222222);
    b.word(A + 0x18, 0x33333333);
    for (const auto& [at, half] : changes) b.thumb(at, {half});
}

void arm_literal_image(image_builder& b, uint32_t R) {
    b.arm(R, {0xE59F0008, 0x159F1004, a_b(R + 8, R + 0x14), a_undefined, 0x44444444, 0xE51F200C, 0xE55F3010,
              a_bx(14)});
}

// Literal words and the loads that read them. The base image holds
// fn_08000100_1: 0x100 ldr r0,[pc,#12] and 0x102 ldr r1,[pc,#12] (both read
// 0x110: (0x104 & ~3) + 12, (0x106 & ~3) + 12), 0x104 ldr r2,[pc,#12] (reads
// 0x114), 0x106 add r3,pc,#8 (0x110's address, not a load), 0x108
// ldr r3,[r3,#0] (0x110 again, through a register), 0x10a movs r0,#0,
// 0x10c bx lr; and fn_080000f0_1, whose ldr r0,[pc,#28] also reads 0x110
// ((0xf4 & ~3) + 28) without being one of fn_08000100_1's loads. Each case
// changes some halfwords and states fn_08000100_1's facts (line 2).
TEST(Facts, LiteralWordsAndTheirLoadsThumb) {
    struct lit_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> changes;
        std::string facts;
        std::vector<std::string> expected;
    };
    const std::string both = "lit=0x08000110:0x08000100+0x08000102 lit=0x08000114:0x08000104";
    const std::vector<lit_case> cases = {
        {"every load of each word", {}, both, {}},
        {"loaders in any order", {}, "lit=0x08000110:0x08000102+0x08000100", {}},
        {"a moved loader", {{A + 2, t_movs(1, 0)}, {A + 10, t_ldr_pc(1, 4)}},  // 0x10a: (0x10e & ~3) + 4
         both,
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x08000100+0x08000102, found "
          "0x08000100+0x0800010a"}},
        {"a missing loader", {{A + 2, t_movs(1, 0)}}, both,
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x08000100+0x08000102, found 0x08000100"}},
        {"an extra loader of the same word", {{A + 10, t_ldr_pc(1, 4)}}, both,
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x08000100+0x08000102, found "
          "0x08000100+0x08000102+0x0800010a"}},
        {"a loader that reads another word", {{A + 4, t_ldr_pc(2, 16)}}, both,  // (0x108 & ~3) + 16 = 0x118
         {"d.txt:2: fn_08000100_1: lit 0x08000114: expected 0x08000104, found none"}},
        {"the address taken, not loaded", {}, "lit=0x08000110:0x08000100+0x08000102+0x08000106",
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x08000100+0x08000102+0x08000106, found "
          "0x08000100+0x08000102"}},
        {"the word loaded through a register", {}, "lit=0x08000110:0x08000100+0x08000102+0x08000108",
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x08000100+0x08000102+0x08000108, found "
          "0x08000100+0x08000102"}},
        {"a load of another function", {}, "lit=0x08000110:0x080000f0",
         {"d.txt:2: fn_08000100_1: lit 0x08000110: expected 0x080000f0, found 0x08000100+0x08000102"}},
        {"a word no load reads, at an untranslated loader", {}, "lit=0x08000118:0x0800010e",
         {"d.txt:2: fn_08000100_1: lit 0x08000118: expected 0x0800010e, found none"}},
        // load=SITE:WORD names the word of one load, whatever the others read.
        {"the word of each load", {}, "load=0x08000102:0x08000110 load=0x08000104:0x08000114", {}},
        {"a load of another word", {}, "load=0x08000102:0x08000114",
         {"d.txt:2: fn_08000100_1: load 0x08000102: expected a load of 0x08000114, found a load of 0x08000110"}},
        {"a moved load", {{A + 4, t_ldr_pc(2, 16)}}, "load=0x08000104:0x08000114",
         {"d.txt:2: fn_08000100_1: load 0x08000104: expected a load of 0x08000114, found a load of 0x08000118"}},
        {"an address taken is no load", {}, "load=0x08000106:0x08000110",
         {"d.txt:2: fn_08000100_1: load 0x08000106: expected a load of 0x08000110, found 0xa302, no literal load"}},
        {"a load through a register is none", {}, "load=0x08000108:0x08000110",
         {"d.txt:2: fn_08000100_1: load 0x08000108: expected a load of 0x08000110, found 0x681b, no literal load"}},
        {"no instruction there", {}, "load=0x0800010e:0x08000118",
         {"d.txt:2: fn_08000100_1: load 0x0800010e: expected a load of 0x08000118, found no translated "
          "instruction"}},
    };
    for (const lit_case& c : cases) {
        image_builder b;
        literal_image(b, c.changes);
        ASSERT_EQ(b.analyse("fn_080000f0_1 lit=0x08000110:0x080000f0\nfn_08000100_1 " + c.facts + "\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// The ARM form: LDR rd, [pc, #+-imm12] of a word, offset addressing, any
// condition, reads PC + 8 +- imm12; LDRB from the same place is no word load.
// 0x400 ldr r0,[pc,#8] and 0x404 ldrne r1,[pc,#4] read 0x410; 0x408 b 0x414
// over 0x40c and the literal; 0x414 ldr r2,[pc,#-12] reads 0x410 from after
// it; 0x418 ldrb r3,[pc,#-16] reads a byte of it; 0x41c bx lr.
TEST(Facts, LiteralWordsAndTheirLoadsArm) {
    const uint32_t R = 0x08000400;
    image_builder b;
    arm_literal_image(b, R);
    ASSERT_EQ(b.analyse("fn_08000400_0 lit=0x08000410:0x08000400+0x08000404+0x08000414\n"
                        "    load=0x08000404:0x08000410 load=0x08000414:0x08000410\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000400_0 lit=0x08000410:0x08000418+0x08000400\n"
                        "    lit=0x0800040c:0x08000404 load=0x08000418:0x08000410\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000400_0: lit 0x08000410: expected 0x08000400+0x08000418, found "
                  "0x08000400+0x08000404+0x08000414",
                  "d.txt:2: fn_08000400_0: lit 0x0800040c: expected 0x08000404, found none",
                  "d.txt:2: fn_08000400_0: load 0x08000418: expected a load of 0x08000410, found 0xe55f3010, no "
                  "literal load",
              }));
}

// Literal pools: how many words of a range the function's word loads read,
// how many loads read them, and the lowest and highest of those loaders. The
// image is the one of the lit tests above: 0x100 and 0x102 load 0x110, 0x104
// loads 0x114; 0x106 only takes 0x110's address, 0x108 loads it through a
// register and fn_080000f0_1's load of it is another function's, so none of
// those three count.
// reread states how many words of a range are read by more than one load.
TEST(Facts, LiteralPoolsThumb) {
    struct pool_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> changes;
        std::string facts;
        std::vector<std::string> expected;
    };
    const std::string both = "pool=0x08000110-0x08000114:2/3@0x08000100-0x08000104";
    const std::vector<pool_case> cases = {
        {"both words", {}, both, {}},
        {"without first and last", {}, "pool=0x08000110-0x08000114:2/3", {}},
        {"a pool of one word: the load of 0x114 lies outside", {},
         "pool=0x08000110-0x08000110:1/2@0x08000100-0x08000102", {}},
        {"a range no load reads", {}, "pool=0x08000118-0x08000120:0/0", {}},
        {"a wider range, one more word", {{A + 4, t_ldr_pc(2, 16)}},  // 0x104: (0x108 & ~3) + 16 = 0x118
         "pool=0x08000110-0x08000118:2/3@0x08000100-0x08000104", {}},
        {"wrong word count", {}, "pool=0x08000110-0x08000114:3/3@0x08000100-0x08000104",
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 3 words, 3 loads, 0x08000100-0x08000104, "
          "found 2 words, 3 loads, 0x08000100-0x08000104"}},
        {"wrong load count", {}, "pool=0x08000110-0x08000114:2/2",
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 2 words, 2 loads, "
          "found 2 words, 3 loads"}},
        {"an extra load of a word", {{A + 10, t_ldr_pc(1, 4)}}, "pool=0x08000110-0x08000114:2/3",  // 0x10a reads 0x110
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 2 words, 3 loads, "
          "found 2 words, 4 loads"}},
        {"wrong first", {}, "pool=0x08000110-0x08000114:2/3@0x08000102-0x08000104",
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 2 words, 3 loads, 0x08000102-0x08000104, "
          "found 2 words, 3 loads, 0x08000100-0x08000104"}},
        {"wrong last: a moved loader", {{A + 2, t_movs(1, 0)}, {A + 10, t_ldr_pc(1, 4)}}, both,
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 2 words, 3 loads, 0x08000100-0x08000104, "
          "found 2 words, 3 loads, 0x08000100-0x0800010a"}},
        {"a load moved out of the range is not counted", {{A + 4, t_ldr_pc(2, 16)}}, both,  // 0x104 reads 0x118
         {"d.txt:2: fn_08000100_1: pool 0x08000110-0x08000114: expected 2 words, 3 loads, 0x08000100-0x08000104, "
          "found 1 words, 2 loads, 0x08000100-0x08000102"}},
        {"no load at all", {}, "pool=0x08000118-0x08000120:0/0@0x08000100-0x08000100",
         {"d.txt:2: fn_08000100_1: pool 0x08000118-0x08000120: expected 0 words, 0 loads, 0x08000100-0x08000100, "
          "found 0 words, 0 loads, none"}},
        // reread: 0x110 is read by two loads, 0x114 by one.
        {"one word read again, twice at most", {}, "reread=0x08000110-0x08000114:1/2", {}},
        {"one word read again, no limit", {}, "reread=0x08000110-0x08000114:1", {}},
        {"a word read once", {}, "reread=0x08000114-0x08000118:0/1", {}},
        {"wrong number of words read again", {}, "reread=0x08000110-0x08000114:2/2",
         {"d.txt:2: fn_08000100_1: reread 0x08000110-0x08000114: expected 2 read more than once, none more than 2 "
          "times, found 1 read more than once, the most 2 times"}},
        {"a third load passes the limit", {{A + 10, t_ldr_pc(1, 4)}}, "reread=0x08000110-0x08000114:1/2",
         {"d.txt:2: fn_08000100_1: reread 0x08000110-0x08000114: expected 1 read more than once, none more than 2 "
          "times, found 1 read more than once, the most 3 times"}},
        // ordered: 0x110 is first read at 0x100, 0x114 at 0x104; words no
        // load reads (0x118) do not count.
        {"the words in the order of their first loads", {}, "ordered=0x08000110-0x0800011c", {}},
        {"the first load of 0x114 moved ahead of 0x110's",  // 0x100: (0x104 & ~3) + 16 = 0x114
         {{A, t_ldr_pc(0, 16)}}, "ordered=0x08000110-0x08000114",
         {"d.txt:2: fn_08000100_1: ordered 0x08000110-0x08000114: expected the words in the order of their first "
          "loads, found 0x08000110 (first read at 0x08000102) before 0x08000114 (first read at 0x08000100)"}},
        {"a range of one word is in order", {{A, t_ldr_pc(0, 16)}}, "ordered=0x08000114-0x08000118", {}},
    };
    for (const pool_case& c : cases) {
        image_builder b;
        literal_image(b, c.changes);
        ASSERT_EQ(b.analyse("fn_080000f0_1 pool=0x08000110-0x08000110:1/1@0x080000f0-0x080000f0\nfn_08000100_1 " +
                            c.facts + "\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// Set and build lines count the literal loads of their functions together.
// The image of the lit tests, with fn_080000f0_1 (ldr r0,[pc,#28] reads 0x110)
// and fn_08000100_1 (0x100 and 0x102 read 0x110, 0x104 reads 0x114) in set 6,
// and fn_08000080_1 in set 7: ldr r0,[pc,#144] reads 0x114 ((0x84 & ~3) +
// 144); bx lr. With the load at 0x102 made a movs, each function of set 6
// reads 0x110 once: neither function reads it more than once, the set does.
// Function facts are reported before set facts, set facts before the build's.
TEST(Facts, LiteralPoolsOfSetsAndTheBuild) {
    struct total_case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> changes;
        std::string build, set, f0, f100;  // the facts of each line
        std::vector<std::string> expected;
    };
    const std::vector<std::pair<uint32_t, uint16_t>> once = {{A + 2, t_movs(1, 0)}};
    const std::vector<total_case> cases = {
        {"a word read once by each function of a set", once, "", "reread=0x08000110-0x08000114:1/2",
         "reread=0x08000110-0x08000114:0", "reread=0x08000110-0x08000114:0/1", {}},
        {"the set's words read again are not the functions'", once, "", "reread=0x08000110-0x08000114:0",
         "reread=0x08000110-0x08000114:1", "reread=0x08000110-0x08000114:1",
         {"d.txt:3: fn_080000f0_1: reread 0x08000110-0x08000114: expected 1 read more than once, found 0 read "
          "more than once",
          "d.txt:4: fn_08000100_1: reread 0x08000110-0x08000114: expected 1 read more than once, found 0 read "
          "more than once",
          "d.txt:2: set 6: reread 0x08000110-0x08000114: expected 0 read more than once, found 1 read more than "
          "once"}},
        {"a set's pool: 0x110 read three times, 0x114 once", {}, "",
         "pool=0x08000110-0x08000114:2/4@0x080000f0-0x08000104 reread=0x08000110-0x08000114:1/3", "", "", {}},
        {"a set's pool counts every function's loads", {}, "", "pool=0x08000110-0x08000114:2/3", "",
         "pool=0x08000110-0x08000114:2/3",
         {"d.txt:2: set 6: pool 0x08000110-0x08000114: expected 2 words, 3 loads, found 2 words, 4 loads"}},
        {"another set's loads do not count", {}, "", "pool=0x08000114-0x08000114:1/1@0x08000104-0x08000104", "",
         "", {}},
        {"the build counts every function", {}, "pool=0x08000110-0x08000114:2/5@0x08000080-0x08000104 "
         "reread=0x08000110-0x08000114:2/3", "", "", "", {}},
        {"the build's pool is not a set's", {}, "pool=0x08000110-0x08000114:2/4@0x080000f0-0x08000104", "", "", "",
         {"d.txt:1: build: pool 0x08000110-0x08000114: expected 2 words, 4 loads, 0x080000f0-0x08000104, found 2 "
          "words, 5 loads, 0x08000080-0x08000104"}},
        {"the build's reread limit", {}, "reread=0x08000110-0x08000114:2/2", "", "", "",
         {"d.txt:1: build: reread 0x08000110-0x08000114: expected 2 read more than once, none more than 2 times, "
          "found 2 read more than once, the most 3 times"}},
        {"build facts wait for their sets", {}, "sets=6,8 pool=0x08000110-0x08000114:2/4", "", "", "", {}},
        // shared: words read by more than one function. In set 6, 0x110 by
        // both functions (twice by one: still one word); over the build 0x114
        // too (fn_08000100_1 and set 7's function).
        {"words two functions read", {}, "shared=0x08000110-0x08000114:2", "shared=0x08000110-0x08000114:1",
         "", "", {}},
        {"one function's loads of a word are not shared", {}, "", "shared=0x08000114-0x08000118:0", "", "", {}},
        {"shared miscounted", {}, "shared=0x08000114-0x08000114:0", "shared=0x08000110-0x08000114:2", "", "",
         {"d.txt:2: set 6: shared 0x08000110-0x08000114: expected 2 read by more than one function, found 1 read "
          "by more than one function",
          "d.txt:1: build: shared 0x08000114-0x08000114: expected 0 read by more than one function, found 1 read "
          "by more than one function"}},
    };
    for (const total_case& c : cases) {
        image_builder b;
        literal_image(b, c.changes);
        b.thumb(0x08000080, {t_ldr_pc(0, 144), t_bx(14)});
        ASSERT_EQ(b.analyse("build " + c.build + "\nset 6 " + c.set + "\nfn_080000f0_1 " + c.f0 +
                            "\nfn_08000100_1 " + c.f100 + "\nset 7\nfn_08000080_1\n"),
                  std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// ldr_pc.further counts the loads that read past the first pool after them.
// 0x100 ldr r0,[pc,#4] reads 0x108 in the hole 0x106-0x10b that the B at 0x104
// jumps over; 0x102 ldr r1,[pc,#12] reads 0x110, after the function, past
// that hole; 0x10c movs r2,#1 (or a load of 0x110, in the first pool after
// it); 0x10e bx lr.
TEST(Facts, LiteralLoadsReadTheFirstPoolAfterThem) {
    struct further_case {
        const char* what;
        uint16_t at_10c;
        std::string facts;
        std::vector<std::string> expected;
    };
    const std::vector<further_case> cases = {
        {"one load reads further on", t_movs(2, 1), "ldr_pc.further=1", {}},
        {"stated as none", t_movs(2, 1), "ldr_pc.further=0",
         {"d.txt:1: fn_08000100_1: ldr_pc.further: expected 0, found 1"}},
        {"a load after the last hole reads the words after the function", t_ldr_pc(2, 0), "ldr_pc.further=1", {}},
    };
    for (const further_case& c : cases) {
        image_builder b;
        b.thumb(A, {t_ldr_pc(0, 4), t_ldr_pc(1, 12), t_b(A + 4, A + 12), t_undefined});
        b.word(A + 8, 0x11111111);
        b.thumb(A + 12, {c.at_10c, t_bx(14)});
        b.word(A + 16, 0x22222222);
        ASSERT_EQ(b.analyse("fn_08000100_1 " + c.facts + "\n"), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// The ARM form, on the image of the ARM lit test: 0x400, 0x404 (ldrne) and
// 0x414 (a negative offset) load the word at 0x410; the LDRB at 0x418 reads
// a byte of it and does not count.
TEST(Facts, LiteralPoolsArm) {
    const uint32_t R = 0x08000400;
    image_builder b;
    arm_literal_image(b, R);
    ASSERT_EQ(b.analyse("fn_08000400_0 pool=0x0800040c-0x08000410:1/3@0x08000400-0x08000414\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000400_0 pool=0x08000410-0x08000410:1/4@0x08000400-0x08000418\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000400_0: pool 0x08000410-0x08000410: expected 1 words, 4 loads, "
                  "0x08000400-0x08000418, found 1 words, 3 loads, 0x08000400-0x08000414",
              }));
}

// The images of the twin tests. fn_08000100_1 is movs r0,#1;
// ldr r1,[pc,#60] (reads 0x140: (0x104 & ~3) + 60); adds r2,r1,r0; cmp r2,#0;
// beq over the BL; a BL to F; bx lr: eight instructions. fn_08000120_1 is the
// same stream, its halfwords given by each case: in the base one its load
// reads 0x140 too (ldr r1,[pc,#28] at 0x122: 0x124 + 28), its beq has the
// same offset and its BL another encoding for the same target. Words at 0x140
// and 0x144, a bx lr at F and G, an ARM bx lr at 0x08000300.
constexpr uint32_t twin_q = 0x08000120, twin_f = 0x08000200, twin_g = 0x08000210;

std::vector<uint16_t> twin_base() {
    const uint32_t Q = twin_q;
    return {t_movs(0, 1), t_ldr_pc(1, 28), t_add(2, 1, 0), t_cmp(2, 0), t_bcond(cond_eq, Q + 8, Q + 14),
            t_bl_high(Q + 10, twin_f), t_bl_low(Q + 10, twin_f), t_bx(14)};
}

std::vector<uint16_t> twin_with(std::vector<std::pair<size_t, uint16_t>> changes) {
    std::vector<uint16_t> q = twin_base();
    for (const auto& [i, half] : changes) q[i] = half;
    return q;
}

std::vector<std::string> twin_image(image_builder& b, const std::vector<uint16_t>& q, const std::string& facts) {
    const uint32_t F = twin_f;
    b.thumb(A, {t_movs(0, 1), t_ldr_pc(1, 60), t_add(2, 1, 0), t_cmp(2, 0), t_bcond(cond_eq, A + 8, A + 14),
                t_bl_high(A + 10, F), t_bl_low(A + 10, F), t_bx(14)});
    for (size_t i = 0; i < q.size(); ++i) b.thumb(twin_q + 2 * static_cast<uint32_t>(i), {q[i]});
    b.word(0x08000140, 0x11111111);
    b.word(0x08000144, 0x22222222);
    b.thumb(twin_f, {t_bx(14)});
    b.thumb(twin_g, {t_bx(14)});
    b.arm(0x08000300, {a_bx(14)});
    return b.analyse("fn_08000100_1 " + facts + "\nfn_08000120_1\nfn_08000200_1\nfn_08000210_1\nfn_08000300_0\n");
}

// Twin routines paired by operation kind. In the base image every halfword
// pairs with its counterpart and agrees: 8 pairs, 8 agreeing.
TEST(Facts, AlignTwinsByOperationKind) {
    const uint32_t Q = twin_q, F = twin_f, G = twin_g;
    const std::vector<uint16_t> base = twin_base();
    auto with = twin_with;
    struct align_case {
        const char* what;
        std::vector<uint16_t> q;  // fn_08000120_1's halfwords
        std::string facts;        // of fn_08000100_1
        std::vector<std::string> expected;
    };
    const std::vector<align_case> cases = {
        {"twins, a literal of the same word and BLs to the same place", base,
         "align=0x08000120:8/8", {}},
        {"the pair count alone", base, "align=0x08000120:8", {}},
        {"a wrong pair count", base, "align=0x08000120:7",
         {"d.txt:1: fn_08000100_1: align 0x08000120: expected 7 pairs, found 8 pairs"}},
        {"a wrong agreeing count", base, "align=0x08000120:8/7",
         {"d.txt:1: fn_08000100_1: align 0x08000120: expected 8 pairs, 7 agreeing, found 8 pairs, 8 agreeing"}},
        {"another register pairs and does not agree", with({{0, t_movs(1, 1)}}), "align=0x08000120:8/7", {}},
        {"ADD of an immediate against ADD of a register: one kind, no agreement",
         with({{2, t_add_imm(2, 1, 1)}}), "align=0x08000120:8/7", {}},
        // P: mov ldr ADD cmp beq bl1 bl2 bx; Q: mov ldr SUB cmp beq bl1 bl2 bx.
        {"ADD against SUB: two kinds", with({{2, t_sub(2, 1, 0)}}), "align=0x08000120:8/8",
         {"d.txt:1: fn_08000100_1: align 0x08000120: expected 8 pairs, 8 agreeing, found 7 pairs, 7 agreeing"}},
        {"a conditional branch with another condition is another kind",
         with({{4, t_bcond(cond_ne, Q + 8, Q + 14)}}), "align=0x08000120:7/7", {}},
        {"a literal load of another word", with({{1, t_ldr_pc(1, 32)}}),  // 0x124 + 32 = 0x144
         "align=0x08000120:8/7", {}},
        {"a literal load of the same word into another register", with({{1, t_ldr_pc(3, 28)}}),
         "align=0x08000120:8/7", {}},
        {"a BL to another place: both halves disagree",
         with({{5, t_bl_high(Q + 10, G)}, {6, t_bl_low(Q + 10, G)}}), "align=0x08000120:8/6", {}},
        // movs r1,#1 inserted first: P's movs r0,#1 pairs with Q's second
        // movs (agreeing) rather than with the first (another register); the
        // load at 0x124 reads (0x128 & ~3) + 24 = 0x140, the beq at 0x12a
        // jumps over the BL at 0x12c to 0x130.
        {"an insertion shifts the alignment",
         {t_movs(1, 1), t_movs(0, 1), t_ldr_pc(1, 24), t_add(2, 1, 0), t_cmp(2, 0),
          t_bcond(cond_eq, Q + 10, Q + 16), t_bl_high(Q + 12, F), t_bl_low(Q + 12, F), t_bx(14)},
         "align=0x08000120:8/8", {}},
        {"OTHER is not where a function starts", base, "align=0x08000122:8/8",
         {"d.txt:1: fn_08000100_1: align 0x08000122: expected a described Thumb function at 0x08000122, found "
          "none"}},
        {"OTHER is an ARM function", base, "align=0x08000300:1",
         {"d.txt:1: fn_08000100_1: align 0x08000300: expected a described Thumb function at 0x08000300, found an "
          "ARM function"}},
    };
    for (const align_case& c : cases) {
        image_builder b;
        ASSERT_EQ(twin_image(b, c.q, c.facts), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// Twin routines matched instruction for instruction, on the images of the
// align test: equal halfwords, literal loads into the same register whatever
// word they read, BL halves whose pairs go to the same place. In the base
// image all eight instructions match.
TEST(Facts, MatchTwinsInstructionForInstruction) {
    const uint32_t Q = twin_q, F = twin_f, G = twin_g;
    struct match_case {
        const char* what;
        std::vector<uint16_t> q;
        std::string facts;
        std::vector<std::string> expected;
    };
    const std::vector<match_case> cases = {
        {"twins", twin_base(), "match=0x08000120:8", {}},
        {"a wrong count", twin_base(), "match=0x08000120:7",
         {"d.txt:1: fn_08000100_1: match 0x08000120: expected 7 matching, found 8"}},
        {"a literal load of another word into the same register", twin_with({{1, t_ldr_pc(1, 32)}}),
         "match=0x08000120:8", {}},
        {"a literal load of the same word into another register", twin_with({{1, t_ldr_pc(3, 28)}}),
         "match=0x08000120:7", {}},
        {"another register", twin_with({{0, t_movs(1, 1)}}), "match=0x08000120:7", {}},
        {"ADD of an immediate against ADD of a register", twin_with({{2, t_add_imm(2, 1, 1)}}),
         "match=0x08000120:7", {}},
        {"ADD against SUB", twin_with({{2, t_sub(2, 1, 0)}}), "match=0x08000120:7", {}},
        {"a conditional branch with another condition", twin_with({{4, t_bcond(cond_ne, Q + 8, Q + 14)}}),
         "match=0x08000120:7", {}},
        // beq to the BL's first half at 0x12a: 0xd0ff, against P's 0xd001.
        {"a conditional branch with another offset", twin_with({{4, t_bcond(cond_eq, Q + 8, Q + 10)}}),
         "match=0x08000120:7", {}},
        {"a BL to another place", twin_with({{5, t_bl_high(Q + 10, G)}, {6, t_bl_low(Q + 10, G)}}),
         "match=0x08000120:6", {}},
        // movs r1,#1 inserted first; the rest as in the align test's
        // insertion: the load at 0x124 reads 0x140, the beq at 0x12a goes
        // to 0x130 with P's offset, the BL at 0x12c reaches F.
        {"an insertion", {t_movs(1, 1), t_movs(0, 1), t_ldr_pc(1, 24), t_add(2, 1, 0), t_cmp(2, 0),
                          t_bcond(cond_eq, Q + 10, Q + 16), t_bl_high(Q + 12, F), t_bl_low(Q + 12, F), t_bx(14)},
         "match=0x08000120:8", {}},
        // movs r0,#1 moved from the front to after the cmp: either it or
        // the load, adds and cmp match in order, not both.
        {"a moved instruction", {t_ldr_pc(1, 28), t_add(2, 1, 0), t_cmp(2, 0), t_movs(0, 1),
                                 t_bcond(cond_eq, Q + 8, Q + 14), t_bl_high(Q + 10, F), t_bl_low(Q + 10, F), t_bx(14)},
         "match=0x08000120:7", {}},
        {"OTHER is not where a function starts", twin_base(), "match=0x08000122:8",
         {"d.txt:1: fn_08000100_1: match 0x08000122: expected a described Thumb function at 0x08000122, found "
          "none"}},
        {"OTHER is an ARM function", twin_base(), "match=0x08000300:1",
         {"d.txt:1: fn_08000100_1: match 0x08000300: expected a described Thumb function at 0x08000300, found an "
          "ARM function"}},
    };
    for (const match_case& c : cases) {
        image_builder b;
        ASSERT_EQ(twin_image(b, c.q, c.facts), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
    // An ARM function with the key, against a Thumb one.
    image_builder b;
    ASSERT_EQ(twin_image(b, twin_base(), ""), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000300_0 match=0x08000100:8\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:2: fn_08000300_0: match 0x08000100: expected a described ARM function "
                                       "at 0x08000100, found a Thumb function"});
}

// The most pairs come first, then the most agreeing pairs. fn_08000100_1 is
// movs r1,#1; cmp r2,#0; movs r0,#1; bx lr and fn_08000110_1 movs r0,#1;
// cmp r3,#0; bx lr. Pairing the two movs r0,#1 agrees but leaves the cmps
// unpaired (2 pairs, 2 agreeing); pairing movs r1 with movs r0 and the two
// cmps gives 3 pairs of which only the bx lr agree. The measure is the same
// from either side. A function left out, an ARM function compared with a
// Thumb one and a Thumb function compared with an ARM one fail.
TEST(Facts, AlignPrefersMorePairsToMoreAgreement) {
    image_builder b;
    b.thumb(A, {t_movs(1, 1), t_cmp(2, 0), t_movs(0, 1), t_bx(14)});
    b.thumb(A + 0x10, {t_movs(0, 1), t_cmp(3, 0), t_bx(14)});
    b.arm(0x08000300, {a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 align=0x08000110:3/1\nfn_08000110_1 align=0x08000100:3/1\n"
                        "fn_08000300_0 align=0x08000100:3\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{
                  "d.txt:3: fn_08000300_0: align 0x08000100: expected a described ARM function at 0x08000100, "
                  "found a Thumb function"});
    ASSERT_EQ(b.analyse("fn_08000100_1 align=0x08000110:2/2\nfn_08000110_1\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: align 0x08000110: expected 2 pairs, 2 agreeing, found 3 pairs, 1 agreeing"});

    // fn_08000120_1 holds nothing translatable: left out, it has no stream.
    std::vector<std::string> errors, left_out;
    ASSERT_TRUE(recomp::description_parse_text("d.txt", "fn_08000100_1 align=0x08000120:3/1\nfn_08000120_1\n",
                                               b.desc, errors));
    ASSERT_TRUE(recomp::analyse(b.img, b.desc, b.a, errors, &left_out));
    ASSERT_EQ(left_out.size(), 1u);
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:1: fn_08000100_1: align 0x08000120: expected a described Thumb "
                                       "function at 0x08000120, found fn_08000120_1, left out"});
}

// A Thumb and an ARM function with branches of several lengths and
// directions, a literal load and a BL, for the facts about single
// instructions, ranges and branch lengths. Thumb, at 0x100:
// 0x100 cmp r0,#0; 0x102 beq 0x10c (0xd003, 10 bytes on); 0x104 ldr r1,[pc,#0]
// (reads (0x108 & ~3) + 0 = 0x108, in the hole); 0x106 b 0x10c (6 bytes on);
// 0x108 a literal word (the hole); 0x10c movs r0,#1; 0x10e bne 0x100 (0xd1f7,
// 14 bytes back); 0x110 bx lr. ARM, at 0x200: 0x200 cmp r0,#0; 0x204 beq
// 0x214 (0x0a000002, 16 bytes on); 0x208 addne r0,r1,r2; 0x20c bl 0x300
// (0xeb00003b, a call 0xf4 bytes on); 0x210 b 0x208 (8 bytes back); 0x214
// bx lr. At 0x300 an ARM bx lr.
void mixed_image(image_builder& b) {
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 12), t_ldr_pc(1, 0), t_b(A + 6, A + 12)});
    b.word(A + 8, 0x11111111);
    b.thumb(A + 12, {t_movs(0, 1), t_bcond(cond_ne, A + 14, A), t_bx(14)});
    const uint32_t R = 0x08000200;
    b.arm(R, {0xe3500000 /* cmp r0, #0 */, a_b(R + 4, R + 20, cond_eq), 0x10810002 /* addne r0, r1, r2 */,
              a_b(R + 12, 0x08000300, 14, true), a_b(R + 16, R + 8), a_bx(14)});
    b.arm(0x08000300, {a_bx(14)});
}

// op=ADDR:KEY: the instruction at ADDR counts toward KEY, whether the key
// depends on the instruction alone (bcc, cond.eq, b, t3.bx.r14) or on the
// function around it (jump.forward, ldr_pc.hole). A mismatch names the
// halfword or word found and every key it counts toward: first its form and
// operation (as the census tables give them), then the keys of where it lies.
TEST(Facts, OpStatesTheKindOfOneInstruction) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("fn_08000100_1 op=0x08000102:bcc op=0x08000102:cond.eq op=0x08000102:jump.forward\n"
                        "    op=0x08000104:ldr_pc op=0x08000104:ldr_pc.hole op=0x08000106:b op=0x0800010e:jump.backward\n"
                        "    op=0x08000110:t3.bx.r14 op=0x08000100:t1.cmp\n"
                        "fn_08000200_0 op=0x08000200:dp.cmp op=0x08000204:b op=0x08000204:bcc op=0x08000204:b.cond.eq\n"
                        "    op=0x08000208:dp.cond.ne op=0x0800020c:bl op=0x08000210:jump.backward\n"
                        "fn_08000300_0 op=0x08000300:bx.r14\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("fn_08000100_1 op=0x08000102:b op=0x08000108:class1 op=0x0800010e:cond.eq\n"
                        "    op=0x08000100:t1.mov op=0x08000104:ldr_pc.further op=0x08000101:t1.cmp\n"
                        "fn_08000200_0 op=0x08000204:bl op=0x0800020c:b op=0x08000208:cond.eq op=0x08000206:b\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: op 0x08000102: expected an instruction counted by b, found 0xd003 "
                  "(counted by bcc, cond.eq, jump.forward)",
                  "d.txt:1: fn_08000100_1: op 0x08000108: expected an instruction counted by class1, found no "
                  "translated instruction",
                  "d.txt:1: fn_08000100_1: op 0x0800010e: expected an instruction counted by cond.eq, found 0xd1f7 "
                  "(counted by bcc, cond.ne, jump.backward, jump.backward.bcc)",
                  "d.txt:2: fn_08000100_1: op 0x08000100: expected an instruction counted by t1.mov, found 0x2800 "
                  "(counted by class1, t1.cmp)",
                  "d.txt:2: fn_08000100_1: op 0x08000104: expected an instruction counted by ldr_pc.further, found "
                  "0x4900 (counted by ldr_pc, ldr_pc.r1, ldr_pc.hole)",
                  "d.txt:2: fn_08000100_1: op 0x08000101: expected an instruction counted by t1.cmp, found no "
                  "translated instruction",
                  "d.txt:3: fn_08000200_0: op 0x08000204: expected an instruction counted by bl, found 0x0a000002 "
                  "(counted by cond.eq, b, bcc, b.cond, b.cond.eq, jump.forward)",
                  "d.txt:3: fn_08000200_0: op 0x0800020c: expected an instruction counted by b, found 0xeb00003b "
                  "(counted by bl)",
                  "d.txt:3: fn_08000200_0: op 0x08000208: expected an instruction counted by cond.eq, found "
                  "0x10810002 (counted by cond.ne, arm_dp, dp.add, dp.reg, dp.plain, dp.cond, dp.cond.ne)",
                  "d.txt:3: fn_08000200_0: op 0x08000206: expected an instruction counted by b, found no "
                  "translated instruction",
              }));
    // The instruction at ADDR must be one of this function's own.
    ASSERT_EQ(b.analyse("fn_08000100_1 op=0x08000200:dp.cmp\nfn_08000200_0\nfn_08000300_0 op=0x08000214:bx\n"),
              std::vector<std::string>{"d.txt:1: fn_08000100_1: op 0x08000200:dp.cmp: 'dp.cmp' is not a census key "
                                       "of Thumb code"});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000200_0\nfn_08000300_0 op=0x08000214:bx\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              std::vector<std::string>{"d.txt:3: fn_08000300_0: op 0x08000214: expected an instruction counted by "
                                       "bx, found no translated instruction"});
}

// within=A-B:KEY=N: how many of the function's instructions from A to B
// (inclusive) count toward KEY, or are translated (instructions). The Thumb
// function has six instructions from 0x100 to 0x10e (the hole 0x108-0x10b
// holds none): two conditional branches, two forward jumps, two class 1
// cases (cmp, movs). The ARM one has six from 0x200 to 0x214: B counts the
// beq and the b, one NE case (addne), one data processing case from 0x208
// to 0x20c. Instructions of other functions in the range do not count:
// 0x08000000-0x08000fff holds the Thumb function's seven for it, none of the
// function at 0x300 from 0x200 to 0x214.
TEST(Facts, WithinCountsOverARange) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("fn_08000100_1 within=0x08000100-0x0800010e:instructions=6 within=0x08000100-0x0800010e:bcc=2\n"
                        "    within=0x08000100-0x0800010e:jump.forward=2 within=0x08000100-0x0800010e:class1=2\n"
                        "    within=0x08000102-0x08000106:bcc=1 within=0x08000108-0x0800010b:instructions=0\n"
                        "    within=0x08000000-0x08000fff:instructions=7 within=0x0800010c-0x0800010c:t1.mov=1\n"
                        "    within=0x08000110-0x08000110:t2.mul=0\n"
                        "fn_08000200_0 within=0x08000200-0x08000214:instructions=6 within=0x08000204-0x08000210:b=2\n"
                        "    within=0x08000200-0x08000214:cond.ne=1 within=0x08000208-0x0800020c:arm_dp=1\n"
                        "    within=0x08000201-0x08000203:instructions=0\n"
                        "fn_08000300_0 within=0x08000200-0x08000214:instructions=0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("fn_08000100_1 within=0x08000100-0x0800010e:instructions=7\n"
                        "    within=0x08000100-0x08000110:bcc=3 within=0x08000103-0x0800010d:ldr_pc=0\n"
                        "fn_08000200_0 within=0x08000208-0x0800020c:arm_dp=2 within=0x08000200-0x08000214:bl=0\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: within 0x08000100-0x0800010e: expected 7 instructions, found 6",
                  "d.txt:2: fn_08000100_1: within 0x08000100-0x08000110: expected 3 counted by bcc, found 2",
                  "d.txt:2: fn_08000100_1: within 0x08000103-0x0800010d: expected 0 counted by ldr_pc, found 1",
                  "d.txt:3: fn_08000200_0: within 0x08000208-0x0800020c: expected 2 counted by arm_dp, found 1",
                  "d.txt:3: fn_08000200_0: within 0x08000200-0x08000214: expected 0 counted by bl, found 1",
              }));
}

// A sum of census keys states the sum of their counts, an instruction that
// two of the keys count counting twice. In the image above the Thumb
// function has one cmp and one movs (class 1), a beq and a bne, one B and
// one literal load; the ARM one a cmp, a beq, an addne, a BL, a B and a BX,
// and a second ARM function a BX alone. So bcc+cond.eq is 2 + 1 and the
// ARM conditions are the beq and the addne; over the set the Thumb bcc and
// the ARM BL are 2 + 1, the Thumb and ARM cmp one each; the build holds the
// Thumb bx lr (t3.bx) and the two ARM BX.
TEST(Facts, SumsOfCensusKeys) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("build t3.bx+bx=3\n"
                        "set 6 t1.cmp+dp.cmp=2 thumb:bcc+arm:bl=3 within=0x08000100-0x08000214:cond.eq+cond.ne=4\n"
                        "    within=0x08000100-0x08000214:arm:cond.eq+cond.ne=2\n"
                        "fn_08000100_1 t1.cmp+t1.mov=2 cond.eq+cond.ne=2 b+bcc+ldr_pc=4 bcc+cond.eq=3\n"
                        "    within=0x08000100-0x08000106:t1.cmp+bcc=2 within=0x08000108-0x08000110:t1.mov+class3=2\n"
                        "fn_08000200_0 cond.eq+cond.ne=2 dp.cmp+dp.add=2 within=0x08000200-0x08000208:dp.add+bcc=2\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("build t3.bx+bx=2\n"
                        "set 6 thumb:bcc+arm:bl=2 within=0x08000100-0x08000214:cond.eq+cond.ne=5\n"
                        "fn_08000100_1 t1.cmp+t1.mov=3 within=0x08000100-0x08000106:t1.cmp+bcc=1\n"
                        "fn_08000200_0 dp.cmp+dp.add=1\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:3: fn_08000100_1: t1.cmp+t1.mov: expected 3, found 2",
                  "d.txt:3: fn_08000100_1: within 0x08000100-0x08000106: expected 1 counted by t1.cmp+bcc, found 2",
                  "d.txt:4: fn_08000200_0: dp.cmp+dp.add: expected 1, found 2",
                  "d.txt:2: set 6: thumb:bcc+arm:bl: expected 2, found 3",
                  "d.txt:2: set 6: within 0x08000100-0x08000214: expected 5 counted by cond.eq+cond.ne, found 4",
                  "d.txt:1: build: t3.bx+bx: expected 2, found 3",
              }));
}

// A meet of census keys counts the instructions that every one of its keys
// counts. In the image above the Thumb beq goes forward and the bne back;
// the ARM beq goes forward, the addne is an ADD on NE and the B at 0x210 goes
// back. So over set 6 two conditional branches are EQ (one of each
// instruction set) and two go forward.
TEST(Facts, MeetsOfCensusKeys) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("build b&jump.backward=1 arm:b&jump.forward=1\n"
                        "set 6 bcc&cond.eq=2 arm:bcc&cond.eq=1 thumb:bcc&jump.backward=1\n"
                        "    within=0x08000100-0x08000214:bcc&jump.forward=2\n"
                        "    within=0x08000100-0x08000214:thumb:bcc&jump.forward=1\n"
                        "fn_08000100_1 bcc&jump.forward=1 bcc&jump.backward=1 b&jump.forward=1 bcc&cond.eq=1\n"
                        "    within=0x08000102-0x0800010e:bcc&cond.ne=1 within=0x08000100-0x0800010c:bcc&cond.ne=0\n"
                        "fn_08000200_0 dp.add&cond.ne=1 b&jump.backward=1 dp.add&cond.eq=0\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("build arm:b&jump.backward=2\n"
                        "set 6 within=0x08000100-0x08000214:dp.add&cond.ne=0\n"
                        "fn_08000100_1 bcc&jump.forward=2\n"
                        "fn_08000200_0\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:3: fn_08000100_1: bcc&jump.forward: expected 2, found 1",
                  "d.txt:2: set 6: within 0x08000100-0x08000214: expected 0 counted by dp.add&cond.ne, found 1",
                  "d.txt:1: build: arm:b&jump.backward: expected 2, found 1",
              }));
}

// Copies that share work RAM: an ARM routine (image 0x300) and a Thumb one
// (image 0x400) both run at 0x03000100. The ARM one is mov, mov, bx lr at
// 0x100, 0x104, 0x108; the Thumb one five movs and a bx lr at 0x100 to
// 0x10a. So each of the three ARM instructions lies on a Thumb PC, three
// Thumb PCs on ARM PCs and three on the upper halves of ARM words. A third
// routine (image 0x4f0, run at 0x030000f0) loads the word at 0x104 with
// ldr r0, [pc, #16]: the ARM instruction there and the two Thumb halfwords of
// that word lie on another function's literal.
TEST(Facts, OverlaysOfCodeInWorkRam) {
    image_builder b;
    b.arm(0x08000300, {a_mov(0, 1), a_mov(1, 1), a_bx(14)});
    b.thumb(0x08000400, {t_movs(0, 1), t_movs(0, 1), t_movs(0, 1), t_movs(0, 1), t_movs(0, 1), t_bx(14)});
    b.thumb(0x080004f0, {t_ldr_pc(0, 16), t_bx(14)});
    const std::string functions = "fn_030000f0_1 from=0x080004f0\n";
    ASSERT_EQ(b.analyse("build overlay.other_set=6 arm:overlay.other_set=3 overlay.literal=3\n" + functions +
                        "fn_03000100_0 from=0x08000300 overlay.other_set=3 overlay.upper_half=0 overlay.literal=1\n"
                        "    op=0x03000104:overlay.literal\n"
                        "fn_03000100_1 from=0x08000400 overlay.other_set=3 overlay.upper_half=3 overlay.literal=2\n"
                        "    within=0x03000102-0x03000106:overlay.upper_half=2 op=0x03000106:overlay.literal\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse(functions + "fn_03000100_0 from=0x08000300 overlay.literal=2\n"
                                    "fn_03000100_1 from=0x08000400 overlay.upper_half=4\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:2: fn_03000100_0: overlay.literal: expected 2, found 1",
                  "d.txt:3: fn_03000100_1: overlay.upper_half: expected 4, found 3",
              }));
}

// The high registers that class 3 ADD, CMP and MOV name: mov r8, r0; add
// r0, r9; cmp r8, r9; mov r1, sp; mov r8, r8 (r8 named once); mov r0, r1
// with both high bits clear; bx lr, which counts under t3.bx.r14 only.
TEST(Facts, HighRegistersOfClassThree) {
    image_builder b;
    b.thumb(A, {0x4680, 0x4448, 0x45c8, 0x4669, 0x46c0, 0x4608, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1 t3.r8=3 t3.r9=2 t3.r13=1 t3.r14=0 t3.r10=0 t3.hihi=2 t3.lolo=1 t3.bx.r14=1\n"
                        "    op=0x08000108:t3.r8 op=0x08000104:t3.hihi op=0x0800010a:t3.lolo\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1 t3.r8=4 t3.hihi=1\n    op=0x0800010c:t3.r14\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: t3.r8: expected 4, found 3",
                  "d.txt:1: fn_08000100_1: t3.hihi: expected 1, found 2",
                  "d.txt:2: fn_08000100_1: op 0x0800010c: expected an instruction counted by t3.r14, found 0x4770 "
                  "(counted by class3, t3.bx, t3.bx.r14)",
              }));
}

// Backward branches split into B and conditional B; a conditional branch to
// the instruction after next (4 bytes on in Thumb code, 8 in ARM code) skips
// exactly one. Thumb: beq at +2 and bhi at +6 skip one each, b at +8 goes
// back, bls at +10 goes back, bne at +12 skips the movs at +14. ARM: beq at
// +4 skips the mov, bne at +12 goes back, beq at +16 skips one, b at +20
// goes back. A forward B to the instruction after next is no conditional
// skip, nor is a conditional branch two instructions on.
TEST(Facts, BackwardSplitAndOneInstructionSkips) {
    image_builder b;
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 6), t_movs(0, 1), t_bcond(cond_hi, A + 6, A + 10),
                t_b(A + 8, A), t_bcond(cond_ls, A + 10, A + 4), t_bcond(cond_ne, A + 12, A + 16), t_movs(1, 0),
                t_b(A + 16, A + 20), t_movs(2, 0), t_bcond(cond_eq, A + 20, A + 26), t_movs(3, 0), t_movs(3, 1),
                t_bx(14)});
    const uint32_t R = 0x08000200;
    b.arm(R, {0xe3500000 /* cmp r0, #0 */, a_b(R + 4, R + 12, cond_eq), a_mov(0, 1), a_b(R + 12, R, cond_ne),
              a_b(R + 16, R + 24, cond_eq), a_b(R + 20, R + 4), a_bx(14)});
    ASSERT_EQ(b.analyse("set 6 jump.skip.bcc=5 thumb:jump.skip.bcc=3 jump.backward.b=2 arm:jump.backward.bcc=1\n"
                        "fn_08000100_1 jump.skip.bcc=3 jump.backward=2 jump.backward.b=1 jump.backward.bcc=1\n"
                        "    op=0x08000102:jump.skip.bcc op=0x08000108:jump.backward.b op=0x0800010a:jump.backward.bcc\n"
                        "fn_08000200_0 jump.skip.bcc=2 jump.backward.b=1 jump.backward.bcc=1\n"
                        "    op=0x08000210:jump.skip.bcc\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
    ASSERT_EQ(b.analyse("fn_08000100_1 jump.skip.bcc=4 op=0x08000110:jump.skip.bcc\nfn_08000200_0 jump.backward.b=2\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: jump.skip.bcc: expected 4, found 3",
                  "d.txt:1: fn_08000100_1: op 0x08000110: expected an instruction counted by jump.skip.bcc, found "
                  "0xe000 (counted by b, jump.forward)",
                  "d.txt:2: fn_08000200_0: jump.backward.b: expected 2, found 1",
              }));
}

// On set and build lines within counts the instructions in the range of
// every function of the line together, each under its own instruction set's
// keys: of the image above, set 6 holds the Thumb function (seven
// instructions, 0x100-0x110) and the ARM one (six), set 7 the ARM BX at
// 0x300. B counts the Thumb b and both ARM branches (beq, b), cond.eq both
// beqs; only the Thumb cmp and movs are class 1. A key narrowed to one
// instruction set counts only that set's functions.
TEST(Facts, WithinOnSetAndBuildLines) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("build within=0x08000000-0x08000fff:instructions=14\n"
                        "    within=0x08000000-0x08000fff:arm:instructions=7\n"
                        "set 6 within=0x08000000-0x08000fff:instructions=13 within=0x08000100-0x08000214:b=3\n"
                        "    within=0x08000100-0x08000214:cond.eq=2 within=0x08000100-0x08000214:class1=2\n"
                        "    within=0x08000100-0x08000214:thumb:instructions=7 within=0x08000100-0x08000214:arm:b=2\n"
                        "    within=0x08000100-0x08000214:thumb:b=1\n"
                        "fn_08000100_1\nfn_08000200_0\n"
                        "set 7 within=0x08000200-0x08000300:instructions=1 within=0x08000100-0x08000214:b=0\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("build within=0x08000300-0x08000300:bx=0\n"
                        "set 6 within=0x08000100-0x08000214:class1=3 within=0x08000200-0x08000214:bcc=1\n"
                        "    within=0x08000100-0x08000214:thumb:cond.eq=2 within=0x08000000-0x08000fff:arm:instructions=7\n"
                        "fn_08000100_1\nfn_08000200_0\n"
                        "set 7 within=0x08000000-0x08000fff:instructions=13\n"
                        "fn_08000300_0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:2: set 6: within 0x08000100-0x08000214: expected 3 counted by class1, found 2",
                  "d.txt:3: set 6: within 0x08000100-0x08000214: expected 2 counted by thumb:cond.eq, found 1",
                  "d.txt:3: set 6: within 0x08000000-0x08000fff: expected 7 ARM instructions, found 6",
                  "d.txt:6: set 7: within 0x08000000-0x08000fff: expected 13 instructions, found 1",
                  "d.txt:1: build: within 0x08000300-0x08000300: expected 0 counted by bx, found 1",
              }));
}

// jump.longest: the largest distance from a B or conditional B (not a BL) to
// its target. Thumb: 10, 6 and 14 bytes, so 14 (the bne going back). ARM:
// 16 and 8 bytes, so 16; the BL, 0xf4 bytes on, is no branch. The function at
// 0x300 has no branch: 0. Set and build lines take the largest over their
// functions (16), not the sum (30), also for one instruction set.
TEST(Facts, TheLongestJump) {
    image_builder b;
    mixed_image(b);
    ASSERT_EQ(b.analyse("build sets=6 jump.longest=16 thumb:jump.longest=14 arm:jump.longest=16\n"
                        "set 6 jump.longest=16 thumb:jump.longest=14 arm:jump.longest=16\n"
                        "fn_08000100_1 jump.longest=14\nfn_08000200_0 jump.longest=16\nfn_08000300_0 jump.longest=0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("build sets=6 jump.longest=30 arm:jump.longest=244\n"
                        "set 6 jump.longest=30 thumb:jump.longest=16\n"
                        "fn_08000100_1 jump.longest=10\nfn_08000200_0 jump.longest=244\nfn_08000300_0 jump.longest=4\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:3: fn_08000100_1: jump.longest: expected 10, found 14",
                  "d.txt:4: fn_08000200_0: jump.longest: expected 244, found 16",
                  "d.txt:5: fn_08000300_0: jump.longest: expected 4, found 0",
                  "d.txt:2: set 6: jump.longest: expected 30, found 16",
                  "d.txt:2: set 6: thumb:jump.longest: expected 16, found 14",
                  "d.txt:1: build: jump.longest: expected 30, found 16",
                  "d.txt:1: build: arm:jump.longest: expected 244, found 16",
              }));
}

TEST(Report, OneLinePerFunctionInAddressOrderAndATotal) {
    image_builder b;
    b.thumb(A, {t_cmp(0, 0), t_bcond(cond_eq, A + 2, A + 8), t_b(A + 4, A + 10), t_undefined, t_movs(0, 1),
                t_bx(14)});
    b.arm(0x08000040, {a_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000040_0 instructions=9\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::report(b.desc, b.a),
              "fn_08000040_0\t0x08000040\t0x08000040\t1\t1\t0\n"
              "fn_08000100_1\t0x08000100\t0x0800010a\t5\t2\t1\n"
              "total functions 2 instructions 6 rows 6\n");
}

}  // namespace
