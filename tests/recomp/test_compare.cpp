// Two functions compared: ARM near twins paired by operation kind (align=,
// align.in=) and matched instruction for instruction (match=), words at equal offsets
// (differ=, differ.in=) and at shared PCs (common=), on small images whose
// words and counts are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "image_builder.h"
#include "tools/recomp/facts.h"

namespace {

using namespace recomp_test;
using lines = std::vector<std::string>;

constexpr uint32_t P = 0x08000100, Q = 0x08000200, F = 0x08000300, G = 0x08000400;

// fn_08000100_0, the routine every case compares with:
//   +0x00 mov r0, #1             e3a00001
//   +0x04 ldr r1, [pc, #16]      e59f1010  reads 0x0800011c
//   +0x08 add r2, r1, r0         e0812000
//   +0x0c cmp r2, #0             e3520000
//   +0x10 beq +0x18              0a000000  over the BL
//   +0x14 bl F                   eb000079
//   +0x18 bx lr                  e12fff1e
//   +0x1c the literal word
// Its twin at Q in the base case holds the same operations: the literal
// load reads P's word (ldr r1, [pc, #-240], e51f10f0: 0x0800020c - 0xf0) and
// the BL reaches F from 0x08000214 (eb000039). Both words differ from P's.
std::vector<uint32_t> arm_base() {
    return {0xe3a00001, 0xe51f10f0, 0xe0812000, 0xe3520000, a_b(Q + 0x10, Q + 0x18, cond_eq), a_b(Q + 0x14, F, 14, true),
            a_bx(14)};
}

std::vector<uint32_t> arm_with(std::vector<std::pair<size_t, uint32_t>> changes) {
    std::vector<uint32_t> q = arm_base();
    for (const auto& [i, w] : changes) q[i] = w;
    return q;
}

// The words of P, Q, the callees F and G (bx lr each) and two Thumb
// functions at 0x08000500 (movs r0, #1; bx lr) and 0x08000510 (movs r0, #2;
// bx lr); arm_image describes them with `facts` on P's line (line 1).
void arm_words(image_builder& b, const std::vector<uint32_t>& q) {
    b.arm(P, {0xe3a00001, 0xe59f1010, 0xe0812000, 0xe3520000, a_b(P + 0x10, P + 0x18, cond_eq), a_b(P + 0x14, F, 14, true),
              a_bx(14)});
    b.word(P + 0x1c, 0x11111111);
    for (size_t i = 0; i < q.size(); ++i) b.arm(Q + 4 * static_cast<uint32_t>(i), {q[i]});
    b.word(Q + 4 * static_cast<uint32_t>(q.size()), 0x22222222);
    b.arm(F, {a_bx(14)});
    b.arm(G, {a_bx(14)});
    b.thumb(0x08000500, {t_movs(0, 1), t_bx(14)});
    b.thumb(0x08000510, {t_movs(0, 2), t_bx(14)});
}

lines arm_image(image_builder& b, const std::vector<uint32_t>& q, const std::string& facts) {
    arm_words(b, q);
    return b.analyse("fn_08000100_0 " + facts +
                     "\nfn_08000200_0\nfn_08000300_0\nfn_08000400_0\nfn_08000500_1\nfn_08000510_1\n");
}

struct compare_case {
    const char* what;
    std::vector<uint32_t> q;  // fn_08000200_0's words
    std::string facts;        // of fn_08000100_0
    lines expected;
};

void run(const std::vector<compare_case>& cases) {
    for (const compare_case& c : cases) {
        image_builder b;
        ASSERT_EQ(arm_image(b, c.q, c.facts), lines{}) << c.what;
        EXPECT_EQ(recomp::verify(b.desc, b.a), c.expected) << c.what;
    }
}

// The same words as P at Q: the literal load reads Q's own word at
// 0x0800021c, and the BL word at 0x08000214 reaches G.
std::vector<uint32_t> arm_copy() {
    return {0xe3a00001, 0xe59f1010, 0xe0812000, 0xe3520000, a_b(P + 0x10, P + 0x18, cond_eq),
            a_b(P + 0x14, F, 14, true), a_bx(14)};
}

// ARM kinds: mov, ldr (L, not B), add, cmp, beq, bl, bx: in the base image
// the seven pair and agree.
TEST(Compare, AlignArmTwinsByOperationKind) {
    run({
        {"twins: a load of the same word, BLs to the same place", arm_base(), "align=0x08000200:7/7", {}},
        {"a wrong agreeing count", arm_base(), "align=0x08000200:7/6",
         {"d.txt:1: fn_08000100_0: align 0x08000200: expected 7 pairs, 6 agreeing, found 7 pairs, 7 agreeing"}},
        {"the same words: the load reads another word, the BL goes elsewhere", arm_copy(), "align=0x08000200:7/5",
         {}},
        {"a load of the same word into another register", arm_with({{1, 0xe51f30f0}}), "align=0x08000200:7/6", {}},
        {"LDRB against LDR: two kinds", arm_with({{1, 0xe55f10f0}}), "align=0x08000200:6/6", {}},
        {"SUB against ADD: two kinds", arm_with({{2, 0xe0412000}}), "align=0x08000200:6/6", {}},
        {"ADD of an immediate: one kind, no agreement", arm_with({{2, 0xe2812001}}), "align=0x08000200:7/6", {}},
        {"a condition on a data processing word: one kind, no agreement", arm_with({{0, 0x13a00001}}),
         "align=0x08000200:7/6", {}},
        {"BNE against BEQ: two kinds", arm_with({{4, a_b(Q + 0x10, Q + 0x18, cond_ne)}}), "align=0x08000200:6/6",
         {}},
        {"BLEQ against BL: one kind, no agreement", arm_with({{5, a_b(Q + 0x14, F, cond_eq, true)}}),
         "align=0x08000200:7/6", {}},
        // mov r3, #0 first; the load at 0x08000208 reads 0x0800011c
        // (0x08000210 - 0xf4), the beq at 0x08000214 skips the BL at
        // 0x08000218, which reaches F.
        {"an insertion",
         {0xe3a03000, 0xe3a00001, 0xe51f10f4, 0xe0812000, 0xe3520000, a_b(Q + 0x14, Q + 0x1c, cond_eq),
          a_b(Q + 0x18, F, 14, true), a_bx(14)},
         "align=0x08000200:7/7", {}},
        {"OTHER is a Thumb function", arm_base(), "align=0x08000500:1",
         {"d.txt:1: fn_08000100_0: align 0x08000500: expected a described ARM function at 0x08000500, found a "
          "Thumb function"}},
        {"OTHER is no first PC", arm_base(), "align=0x08000204:1",
         {"d.txt:1: fn_08000100_0: align 0x08000204: expected a described ARM function at 0x08000204, found none"}},
    });
}

// ARM equality: equal words, BLs with one condition to one place. A load
// from the PC is equal to another only with the same word: the base twin's
// load reads the same word from another offset and is another operation,
// so the base pair has six equal instructions of seven.
TEST(Compare, MatchArmTwinsInstructionForInstruction) {
    // The copy's load at the same offset into r3 (e59f3010) and LDRB (e5df1010).
    std::vector<uint32_t> copy_r3 = arm_copy(), copy_ldrb = arm_copy();
    copy_r3[1] = 0xe59f3010;
    copy_ldrb[1] = 0xe5df1010;
    run({
        {"twins: the loads differ in their offset", arm_base(), "match=0x08000200:6", {}},
        {"a wrong count", arm_base(), "match=0x08000200:7",
         {"d.txt:1: fn_08000100_0: match 0x08000200: expected 7 matching, found 6"}},
        {"the same words: the load of another word is equal, the BL to another place is not", arm_copy(),
         "match=0x08000200:6", {}},
        {"a load at the same offset into another register", copy_r3, "match=0x08000200:5", {}},
        {"LDRB against LDR at the same offset", copy_ldrb, "match=0x08000200:5", {}},
        {"ADD of an immediate", arm_with({{2, 0xe2812001}}), "match=0x08000200:5", {}},
        {"a condition on a data processing word", arm_with({{0, 0x13a00001}}), "match=0x08000200:5", {}},
        // beq to the bx at +0x18 from +0x10 is 0a000000; to the BL at +0x14, 0affffff.
        {"a branch with another offset", arm_with({{4, a_b(Q + 0x10, Q + 0x14, cond_eq)}}), "match=0x08000200:5",
         {}},
        {"BLEQ against BL", arm_with({{5, a_b(Q + 0x14, F, cond_eq, true)}}), "match=0x08000200:5", {}},
        // mov r3, #0 first: mov r0, add, cmp, beq, the BL to F and bx pair
        // up; the load (e51f10f4) is not P's word.
        {"an insertion",
         {0xe3a03000, 0xe3a00001, 0xe51f10f4, 0xe0812000, 0xe3520000, a_b(Q + 0x14, Q + 0x1c, cond_eq),
          a_b(Q + 0x18, F, 14, true), a_bx(14)},
         "match=0x08000200:6", {}},
        // mov r0, #1 moved behind the cmp: either it or add and cmp pair up,
        // then beq, bl and bx.
        {"a moved instruction",
         {0xe51f10f0, 0xe0812000, 0xe3520000, 0xe3a00001, a_b(Q + 0x10, Q + 0x18, cond_eq), a_b(Q + 0x14, F, 14, true),
          a_bx(14)},
         "match=0x08000200:5", {}},
        {"OTHER is a Thumb function", arm_base(), "match=0x08000500:1",
         {"d.txt:1: fn_08000100_0: match 0x08000500: expected a described ARM function at 0x08000500, found a "
          "Thumb function"}},
    });
}

// Words at equal offsets from the first PCs, nothing factored out.
TEST(Compare, DifferCountsUnequalWordsAtEqualOffsets) {
    run({
        {"the base twin: the literal load and the BL differ", arm_base(),
         "differ=0x08000200:2@0x08000104+0x08000114", {}},
        {"the list in any order", arm_base(), "differ=0x08000200:2@0x08000114+0x08000104", {}},
        {"the count alone", arm_base(), "differ=0x08000200:2", {}},
        {"the same words", arm_copy(), "differ=0x08000200:0", {}},
        {"a wrong count", arm_base(), "differ=0x08000200:0",
         {"d.txt:1: fn_08000100_0: differ 0x08000200: expected 0 unequal words, found 2 unequal words (the first "
          "at 0x08000104)"}},
        {"a wrong list", arm_base(), "differ=0x08000200:2@0x08000104+0x08000118",
         {"d.txt:1: fn_08000100_0: differ 0x08000200: expected 2 unequal words at 0x08000104+0x08000118, found 2 "
          "unequal words at 0x08000104+0x08000114"}},
        // mov, ldr and add as P's, then bx lr at +0x0c: P's cmp there, and P's
        // beq, bl and bx at offsets where Q translates nothing.
        {"offsets that only one function translates",
         {0xe3a00001, 0xe59f1010, 0xe0812000, a_bx(14)},
         "differ=0x08000200:4@0x0800010c+0x08000110+0x08000114+0x08000118", {}},
        // With an insertion everything from +0x00 on is displaced: mov r3
        // against mov r0, mov r0 against ldr, ..., and the bx at +0x1c has
        // no counterpart.
        {"an insertion displaces the rest",
         {0xe3a03000, 0xe3a00001, 0xe51f10f4, 0xe0812000, 0xe3520000, a_b(Q + 0x14, Q + 0x1c, cond_eq),
          a_b(Q + 0x18, F, 14, true), a_bx(14)},
         "differ=0x08000200:8", {}},
        {"OTHER is a Thumb function", arm_base(), "differ=0x08000500:0",
         {"d.txt:1: fn_08000100_0: differ 0x08000500: expected a described ARM function at 0x08000500, found a "
          "Thumb function"}},
        {"a function of another length, and OTHER no first PC", arm_base(), "differ=0x08000300:0 differ=0x08000208:0",
         {"d.txt:1: fn_08000100_0: differ 0x08000300: expected 0 unequal words, found 7 unequal words (the first at "
          "0x08000100)",
          "d.txt:1: fn_08000100_0: differ 0x08000208: expected a described ARM function at 0x08000208, found none"}},
    });
    // Thumb functions compare halfwords: movs r0, #1 against movs r0, #2.
    image_builder b;
    arm_words(b, arm_base());
    ASSERT_EQ(b.analyse("fn_08000100_0\nfn_08000200_0\nfn_08000300_0\nfn_08000400_0\n"
                        "fn_08000500_1 differ=0x08000510:1@0x08000500 differ=0x08000100:0\nfn_08000510_1\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              lines{"d.txt:5: fn_08000500_1: differ 0x08000100: expected a described Thumb function at 0x08000100, "
                    "found an ARM function"});
}

// The same over a stretch: this function's instructions from A to B against
// those from OTHER on, read from the function that translates OTHER.
TEST(Compare, DifferInComparesAStretchWithAnotherPlace) {
    run({
        {"add, cmp and beq against the twin's", arm_base(), "differ.in=0x08000108-0x08000110:0x08000208:0", {}},
        {"mov, ldr and add: the literal loads differ", arm_base(),
         "differ.in=0x08000100-0x08000108:0x08000200:1@0x08000104", {}},
        {"a wrong list", arm_base(), "differ.in=0x08000100-0x08000108:0x08000200:1@0x08000108",
         {"d.txt:1: fn_08000100_0: differ.in 0x08000100-0x08000108:0x08000200: expected 1 unequal words at "
          "0x08000108, found 1 unequal words at 0x08000104"}},
        // add against mov, cmp against ldr.
        {"OTHER in the function itself", arm_base(), "differ.in=0x08000108-0x0800010c:0x08000100:2", {}},
        // mov against G's bx lr; P's ldr ... bx at offsets past G's one instruction.
        {"a stretch longer than the other function", arm_base(), "differ.in=0x08000100-0x08000118:0x08000400:7", {}},
        {"OTHER not translated", arm_base(), "differ.in=0x08000100-0x08000104:0x0800011c:0",
         {"d.txt:1: fn_08000100_0: differ.in 0x08000100-0x08000104:0x0800011c: expected a translated instruction "
          "at 0x0800011c, found none"}},
        {"OTHER translated only by a Thumb function", arm_base(), "differ.in=0x08000100-0x08000100:0x08000500:0",
         {"d.txt:1: fn_08000100_0: differ.in 0x08000100-0x08000100:0x08000500: expected a translated instruction "
          "at 0x08000500, found none"}},
    });
}

// align over a stretch: the instructions from A to B against as many from
// OTHER on, paired by kind as align pairs them.
TEST(Compare, AlignInPairsAStretchWithAnotherPlace) {
    run({
        {"add, cmp and beq against the twin's", arm_base(), "align.in=0x08000108-0x08000110:0x08000208:3/3", {}},
        {"a wrong agreeing count", arm_base(), "align.in=0x08000108-0x08000110:0x08000208:3/2",
         {"d.txt:1: fn_08000100_0: align.in 0x08000108-0x08000110:0x08000208: expected 3 pairs, 2 agreeing, found 3 "
          "pairs, 3 agreeing"}},
        // mov and ldr pair and agree (the load reads the same word); SUB is
        // not of ADD's kind.
        {"mov, ldr and add against mov, ldr and sub", arm_with({{2, 0xe0412000}}),
         "align.in=0x08000100-0x08000108:0x08000200:2/2", {}},
        // add and cmp against the function's own mov and ldr: no kind in common.
        {"OTHER in the function itself", arm_base(), "align.in=0x08000108-0x0800010c:0x08000100:0/0", {}},
        {"fewer instructions from OTHER on", arm_base(), "align.in=0x08000100-0x08000118:0x08000400:7",
         {"d.txt:1: fn_08000100_0: align.in 0x08000100-0x08000118:0x08000400: expected 7 translated instructions "
          "from 0x08000400, found 1"}},
        {"OTHER not translated", arm_base(), "align.in=0x08000100-0x08000104:0x0800011c:2",
         {"d.txt:1: fn_08000100_0: align.in 0x08000100-0x08000104:0x0800011c: expected a translated instruction "
          "at 0x0800011c, found none"}},
    });
    // Thumb: movs r0, #1 against movs r0, #2, one kind, no agreement.
    image_builder b;
    arm_words(b, arm_base());
    ASSERT_EQ(b.analyse("fn_08000100_0\nfn_08000200_0\nfn_08000300_0\nfn_08000400_0\n"
                        "fn_08000500_1 align.in=0x08000500-0x08000500:0x08000510:1/0\nfn_08000510_1\n"),
              lines{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), lines{});
}

// Two RAM functions over shared addresses: fn_03000000_0 holds mov r0, #1;
// mov r1, #2; mov r2, #3; bx lr (from 0x08000600), fn_03000008_0 mov r2, #3;
// mov r3, #4; bx lr (from 0x08000700). They share 0x03000008 (mov r2, #3 on
// both sides) and 0x0300000c (bx lr against mov r3, #4).
TEST(Compare, CommonCountsSharedPcsAndEqualWords) {
    const std::pair<std::string, lines> cases[] = {
        {"common=0x03000008:2/1", {}},
        {"common=0x03000008:2/2",
         {"d.txt:1: fn_03000000_0: common 0x03000008: expected 2 shared PCs, 2 with equal words, found 2 shared PCs, "
          "1 with equal words"}},
        {"common=0x08000800:0/0", {}},
        {"common=0x03000010:0/0",
         {"d.txt:1: fn_03000000_0: common 0x03000010: expected a described ARM function at 0x03000010, found none"}},
    };
    for (const auto& [facts, expected] : cases) {
        image_builder b;
        b.arm(0x08000600, {0xe3a00001, 0xe3a01002, 0xe3a02003, a_bx(14)});
        b.arm(0x08000700, {0xe3a02003, 0xe3a03004, a_bx(14)});
        b.arm(0x08000800, {a_bx(14)});
        ASSERT_EQ(b.analyse("fn_03000000_0 from=0x08000600 " + facts +
                            "\nfn_03000008_0 from=0x08000700 common=0x03000000:2/1\nfn_08000800_0\n"),
                  lines{});
        ASSERT_EQ(b.pcs("fn_03000000_0"), (std::vector<uint32_t>{0x03000000, 0x03000004, 0x03000008, 0x0300000c}));
        EXPECT_EQ(recomp::verify(b.desc, b.a), expected) << facts;
    }
}

TEST(Compare, ParseErrors) {
    const std::pair<const char*, const char*> bad[] = {
        {"differ=0x08000200", "fn_08000100_0: differ: expected OTHER:N or OTHER:N@ADDR+ADDR+..., found '0x08000200'"},
        {"differ=0x08000200:1@", "fn_08000100_0: differ: expected OTHER:N or OTHER:N@ADDR+ADDR+..., found "
                                 "'0x08000200:1@'"},
        {"differ=0x08000200:2@0x08000104",
         "fn_08000100_0: differ 0x08000200:2@0x08000104: N is 2 and the list holds 1"},
        {"differ=0x08000200:2@0x08000104+0x08000104",
         "fn_08000100_0: differ 0x08000200:2@0x08000104+0x08000104: 0x08000104 listed twice"},
        {"differ=0x08000100:0", "fn_08000100_0: differ 0x08000100:0: OTHER 0x08000100 is the function itself"},
        {"differ=0x08000200:0 differ=0x08000200:1", "fn_08000100_0: differ 0x08000200 given twice"},
        {"differ.in=0x08000108-0x08000104:0x08000200:0",
         "fn_08000100_0: differ.in 0x08000108-0x08000104:0x08000200:0: A 0x08000108 lies after B 0x08000104"},
        {"differ.in=0x08000100-0x08000108:0x08000200:1@0x0800010c",
         "fn_08000100_0: differ.in 0x08000100-0x08000108:0x08000200:1@0x0800010c: 0x0800010c lies outside "
         "0x08000100-0x08000108"},
        {"differ.in=0x08000100:0x08000200:0",
         "fn_08000100_0: differ.in: expected A-B:OTHER:N or A-B:OTHER:N@ADDR+ADDR+..., found "
         "'0x08000100:0x08000200:0'"},
        {"differ.in=0x08000100-0x08000108:0x08000200", "fn_08000100_0: differ.in: expected A-B:OTHER:N or "
                                                        "A-B:OTHER:N@ADDR+ADDR+..., found '0x08000100-0x08000108:0x08000200'"},
        {"align.in=0x08000108-0x08000104:0x08000200:1",
         "fn_08000100_0: align.in 0x08000108-0x08000104:0x08000200:1: A 0x08000108 lies after B 0x08000104"},
        {"align.in=0x08000100-0x08000104:0x08000200:1/2",
         "fn_08000100_0: align.in 0x08000100-0x08000104:0x08000200:1/2: A 2 is greater than P 1"},
        {"align.in=0x08000100:0x08000200:1",
         "fn_08000100_0: align.in: expected A-B:OTHER:P or A-B:OTHER:P/A, found '0x08000100:0x08000200:1'"},
        {"common=0x08000200:1", "fn_08000100_0: common: expected OTHER:N/E, found '0x08000200:1'"},
        {"common=0x08000200:1/2", "fn_08000100_0: common 0x08000200:1/2: E 2 is greater than N 1"},
        {"common=0x08000100:0/0", "fn_08000100_0: common 0x08000100:0/0: OTHER 0x08000100 is the function itself"},
        {"common=0x08000200:0/0 common=0x08000200:1/0", "fn_08000100_0: common 0x08000200 given twice"},
    };
    for (const auto& [facts, message] : bad) {
        recomp::description d;
        std::vector<std::string> errors;
        EXPECT_FALSE(recomp::description_parse_text("d.txt", std::string("fn_08000100_0 ") + facts + "\n", d, errors));
        EXPECT_EQ(errors, lines{std::string("d.txt:1: ") + message}) << facts;
    }
    // One of each per OTHER; differ and common may name the same one, and
    // differ.in may compare a stretch with itself or with any place.
    recomp::description d;
    std::vector<std::string> errors;
    EXPECT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_0 differ=0x08000200:0 differ=0x08000300:1@0x08000104 common=0x08000200:0/0\n"
        "    differ.in=0x08000100-0x08000108:0x08000100:0 differ.in=0x08000100-0x08000108:0x08000200:0\n",
        d, errors));
    EXPECT_EQ(errors, lines{});
}

}  // namespace
