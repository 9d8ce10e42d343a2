// The set description format: what parses, into what, and the exact message
// for each kind of bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include <unistd.h>

#include "tools/recomp/description.h"

namespace {

using recomp::description;

// Gathers every message from parsing the text under the file name d.txt, which is why each
// expected message starts with "d.txt:N:". The boolean result and the filled description are both
// dropped, so a caller can tell a bad input only by a non-empty list.
std::vector<std::string> errors_of(const std::string& text) {
    description d;
    std::vector<std::string> errors;
    // The return value is ignored on purpose: the test cases judge an input by its messages alone,
    // and a description left half filled is discarded with this function's frame.
    recomp::description_parse_text("d.txt", text, d, errors);
    return errors;
}

// One text holds every entry kind at once: a comment line, build, data, two sets, functions with
// continuation lines, RAM functions with from=, and an extern line. Trailing # comments and the
// blank line must be skipped without adding facts or entries.
TEST(Description, WellFormedEntries) {
    description d;
    std::vector<std::string> errors;
    const char* text =
        "# the whole build\n"
        "build sets=6,7 functions=3 lowest=0x03000020\n"
        "data 0x08001000+16   # a table\n"
        "set 6 instructions=12 arm_dp=4\n"
        "fn_08000000_0                      # a line holding only a name\n"
        "fn_080000c0_0 last=0x080000f0 instructions=13 rows=13 runs=1 holes=0\n"
        "    run=0x080000c0-0x080000f0 arm_dp=4 dp.mov=2 cond.ne=0\n"
        "    calls=fn_08000324_0*2,fn_08000aa0_0 bl_direct=0x080002f4,0x08000318\n"
        "\n"
        "set 7\n"
        "fn_03004de0_0 from=fn_080000fc_0 jumptable=0x03004e00:6 jumptable=0x03004e40:2\n"
        "fn_030068a0_1 from=0x08006270 hole=0x030068d2+14 t3.movpc=1 class10=5\n"
        "extern fn_08000324_0 fn_08000aa0_0   # described with another set\n";
    // The streamed errors[0] is evaluated only when the assertion fails, and it then shows the
    // first message of the failed parse.
    ASSERT_TRUE(recomp::description_parse_text("d.txt", text, d, errors)) << errors[0];
    // Four entries: fn_08000000_0 and fn_080000c0_0 under set 6, and the two RAM functions under
    // set 7. The two extern names are kept apart in d.externs and are not counted here.
    ASSERT_EQ(d.functions.size(), 4u);
    ASSERT_EQ(d.sets.size(), 3u);  // the unnamed set, 6 and 7
    // Index 1 holds set 6 because index 0 is the unnamed set. A function's set is therefore a
    // position in d.sets, not the set's name.
    EXPECT_EQ(d.sets[1].name, "6");
    // The two facts are instructions=12 and arm_dp=4 on the set 6 line.
    EXPECT_EQ(d.sets[1].facts.size(), 2u);
    // The build line was given, so present is set. Its three facts are not inspected here.
    EXPECT_TRUE(d.build.present);
    ASSERT_EQ(d.data.size(), 1u);
    // data START+BYTES splits into a start address and a byte count, and the trailing # comment is
    // dropped.
    EXPECT_EQ(d.data[0].start, 0x08001000u);
    EXPECT_EQ(d.data[0].bytes, 16u);

    // The entry made of a name alone gets its first PC and instruction set from the name itself,
    // with _0 meaning ARM, and it has no facts.
    const recomp::function_desc& reset = d.functions[0];
    EXPECT_EQ(reset.first, 0x08000000u);
    EXPECT_FALSE(reset.thumb);
    EXPECT_TRUE(reset.facts.empty());
    // This is set 6's position in d.sets, not the set name 6.
    EXPECT_EQ(reset.set, 1u);

    // The facts are kept in text order across the entry's three lines. Indices 0 to 4 are last,
    // instructions, rows, runs and holes; 5 is run; 6 to 8 are arm_dp, dp.mov and cond.ne; 9 is
    // calls and 10 is bl_direct, making 11 in all.
    const recomp::function_desc& c0 = d.functions[1];
    EXPECT_EQ(c0.facts.size(), 11u);  // continuation lines belong to the entry above
    EXPECT_EQ(c0.facts[5].key, "run");
    EXPECT_EQ(c0.facts[5].line, 7);  // a fact's own line, for messages
    // run=FIRST-LAST stores its two bounds in first and second.
    EXPECT_EQ(c0.facts[5].first, 0x080000c0u);
    EXPECT_EQ(c0.facts[5].second, 0x080000f0u);
    // The calls value is a comma list of callee names. A name without *N stands for one call site.
    const recomp::fact& calls = c0.facts[9];
    ASSERT_EQ(calls.calls.size(), 2u);
    // fn_08000324_0*2 splits into the name and a count of 2.
    EXPECT_EQ(calls.calls[0], (std::pair<std::string, uint32_t>("fn_08000324_0", 2)));
    EXPECT_EQ(calls.calls[1], (std::pair<std::string, uint32_t>("fn_08000aa0_0", 1)));

    // This is the first set 7 function, in work RAM at 0x03004de0. Its from= names a function
    // instead of giving an address, and that name's first PC becomes from.
    const recomp::function_desc& dispatcher = d.functions[2];
    EXPECT_TRUE(dispatcher.in_ram());
    EXPECT_EQ(dispatcher.set, 2u);
    // from=fn_080000fc_0 is stored as that function's first PC, 0x080000fc.
    EXPECT_EQ(dispatcher.from, 0x080000fcu);
    // The displacement is from minus first: 0x080000fc - 0x03004de0 = 0x04ffb31c.
    EXPECT_EQ(dispatcher.displacement(), 0x04FFB31Cu);
    // The two facts that remain are the jump tables at 0x03004e00 and 0x03004e40. Two tables at
    // different sites on one entry are not duplicates.
    EXPECT_EQ(dispatcher.facts.size(), 2u);  // from= is not a fact to check

    // This is the Thumb RAM function, whose from= is a plain address, 0x08006270.
    const recomp::function_desc& thumb = d.functions[3];
    EXPECT_TRUE(thumb.thumb);
    // By the same rule as above, 0x08006270 - 0x030068a0 = 0x04fff9d0, so the instruction set
    // plays no part in the displacement.
    EXPECT_EQ(thumb.displacement(), 0x04fff9d0u);

    // One extern line with two names yields two extern entries, and its trailing comment is
    // dropped.
    ASSERT_EQ(d.externs.size(), 2u);
    EXPECT_EQ(d.externs[1].name, "fn_08000aa0_0");
    // An extern's first PC and instruction set are decoded from its name just as for described
    // functions.
    EXPECT_EQ(d.externs[1].first, 0x08000aa0u);
    EXPECT_FALSE(d.externs[1].thumb);
    EXPECT_EQ(d.externs[1].line, 13);
}

// One rejected input: a label, the text to parse, and the only message that text may produce.
struct bad_case {
    // This label is printed with a failing assertion, so the failing case can be told apart from
    // the rest.
    const char* what;
    // The full description text. Most cases are one line; some use two to check facts and
    // duplicates that are split across continuation lines or entries.
    const char* text;
    // The exact message, including the "d.txt:N:" prefix that comes from the file name errors_of
    // passes.
    const char* error;
};

TEST(Description, EachBadInputHasItsMessage) {
    // Some messages carry derived values. In "same overlapping after", the stretch
    // 0x08000010-0x08000020 moved to OTHER 0x08000020 becomes 0x08000020-0x08000030; "overlapping
    // before" gives 0x08000004-0x08000014. In "past the address space", 0xfffffff8 plus the 0x10
    // span runs beyond 0xffffffff. A seven-digit 0x8000100 in "two align facts" is printed padded
    // to eight digits, yet "one op fact twice" echoes 0x8000010 as written.
    const bad_case cases[] = {
        {"unknown entry", "fn_08000000_0\nfunction fn_08000004_0\n",
         "d.txt:2: unknown entry 'function' (expected a function name, set, build, data, extern or include)"},
        {"extern without names", "extern\n", "d.txt:1: extern takes one or more function names"},
        {"extern not a name", "extern fn_0800000_0\n",
         "d.txt:1: extern fn_0800000_0: not a function name (fn_, eight lower-case hex digits, _0 or _1)"},
        {"extern misaligned", "extern fn_08000002_0\n",
         "d.txt:1: extern fn_08000002_0: first PC 0x08000002 is not aligned for ARM code"},
        {"extern in work RAM", "extern fn_03000000_0\n",
         "d.txt:1: extern fn_03000000_0: first PC 0x03000000 lies outside the cartridge image"},
        {"extern twice", "extern fn_08000100_1\nextern fn_08000100_1\n",
         "d.txt:2: extern fn_08000100_1: named twice (first at d.txt:1)"},
        {"extern and described", "extern fn_08000100_1\nfn_08000100_1\n",
         "d.txt:1: extern fn_08000100_1: described here (at d.txt:2)"},
        {"short name", "fn_0800000_0\n",
         "d.txt:1: fn_0800000_0: not a function name (fn_, eight lower-case hex digits, _0 or _1)"},
        {"upper-case digits", "fn_0800000A_1\n",
         "d.txt:1: fn_0800000A_1: not a function name (fn_, eight lower-case hex digits, _0 or _1)"},
        {"instruction set 2", "fn_08000000_2\n",
         "d.txt:1: fn_08000000_2: not a function name (fn_, eight lower-case hex digits, _0 or _1)"},
        {"ARM misaligned", "fn_08000002_0\n",
         "d.txt:1: fn_08000002_0: first PC 0x08000002 is not aligned for ARM code"},
        {"Thumb misaligned", "fn_08000001_1\n",
         "d.txt:1: fn_08000001_1: first PC 0x08000001 is not aligned for Thumb code"},
        {"outside the map", "fn_06000000_1\n",
         "d.txt:1: fn_06000000_1: first PC 0x06000000 lies neither in the cartridge image nor in work RAM"},
        {"past the image", "fn_08400000_0\n",
         "d.txt:1: fn_08400000_0: first PC 0x08400000 lies neither in the cartridge image nor in work RAM"},
        {"RAM without from", "fn_03000000_0 last=0x03000000\n",
         "d.txt:1: fn_03000000_0: a function in work RAM needs from= (where the image holds its code)"},
        {"from on a ROM function", "fn_08000000_0 from=0x08000100\n",
         "d.txt:1: fn_08000000_0: from: only functions in work RAM have a copy elsewhere"},
        {"from of the other set", "fn_03000000_0 from=fn_08000100_1\n",
         "d.txt:1: fn_03000000_0: from: fn_08000100_1 is code of the other instruction set"},
        {"from outside the image", "fn_02000000_1 from=0x03000000\n",
         "d.txt:1: fn_02000000_1: from: 0x03000000 is not an aligned address in the cartridge image"},
        {"from misaligned", "fn_03000000_0 from=0x08000102\n",
         "d.txt:1: fn_03000000_0: from: 0x08000102 is not an aligned address in the cartridge image"},
        {"unknown key", "fn_08000000_0 size=4\n", "d.txt:1: fn_08000000_0: unknown key 'size'"},
        {"a Thumb key on ARM", "fn_08000000_0 class3=1\n", "d.txt:1: fn_08000000_0: unknown key 'class3'"},
        {"an ARM key on Thumb", "fn_08000000_1 arm_dp=1\n", "d.txt:1: fn_08000000_1: unknown key 'arm_dp'"},
        {"key twice", "fn_08000000_0 last=0x08000000\n  last=0x08000004\n",
         "d.txt:2: fn_08000000_0: last given twice"},
        {"a Thumb register key on ARM", "fn_08000000_0 t3.bx.r0=1\n",
         "d.txt:1: fn_08000000_0: unknown key 't3.bx.r0'"},
        {"a block list of a form with no base", "fn_08000000_0 block.ldm.ia.0x0003=1\n",
         "d.txt:1: fn_08000000_0: unknown key 'block.ldm.ia.0x0003'"},
        {"a block list of five digits", "fn_08000000_0 block.ldm.ia.wb.r0.0x00003=1\n",
         "d.txt:1: fn_08000000_0: unknown key 'block.ldm.ia.wb.r0.0x00003'"},
        {"bad instruction", "fn_08000000_0 at=0x08000000\n",
         "d.txt:1: fn_08000000_0: at: expected ADDR:VALUE, found '0x08000000'"},
        {"unknown end", "fn_08000000_0 ends=ret\n",
         "d.txt:1: fn_08000000_0: ends: expected one of bx_lr, bx, b, bcc, bl, pop_pc, ldm_pc, mov_pc, swi, "
         "other, found 'ret'"},
        {"call order by count", "fn_08000000_1 call_order=fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: call_order: expected a list of fn_NAME, found 'fn_08000100_1*2'"},
        {"branch without its target", "fn_08000000_1 branch=0x08000010\n",
         "d.txt:1: fn_08000000_1: branch: expected SITE:TARGET, found '0x08000010'"},
        {"branch to a name", "fn_08000000_1 branch=0x08000010:fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: branch: expected SITE:TARGET, found '0x08000010:fn_08000100_1'"},
        {"shared on a function line", "fn_08000000_1 shared=0x08000010-0x08000020:1\n",
         "d.txt:1: fn_08000000_1: unknown key 'shared'"},
        {"shared backwards", "set 6 shared=0x08000020-0x08000010:1\n",
         "d.txt:1: set 6: shared 0x08000020-0x08000010:1: A 0x08000020 lies after B 0x08000010"},
        {"shared twice", "build shared=0x08000010-0x08000020:1 shared=0x08000010-0x08000020:2\n",
         "d.txt:1: build: shared 0x08000010-0x08000020 given twice"},
        {"ordered backwards", "fn_08000000_1 ordered=0x08000020-0x08000010\n",
         "d.txt:1: fn_08000000_1: ordered 0x08000020-0x08000010: A 0x08000020 lies after B 0x08000010"},
        {"ordered twice", "fn_08000000_1 ordered=0x08000010-0x08000020 ordered=0x08000010-0x08000020\n",
         "d.txt:1: fn_08000000_1: ordered 0x08000010-0x08000020 given twice"},
        {"load without its word", "fn_08000000_1 load=0x08000010\n",
         "d.txt:1: fn_08000000_1: load: expected SITE:WORD, found '0x08000010'"},
        {"one load, two words", "fn_08000000_1 load=0x08000010:0x08000020 load=0x08000010:0x08000024\n",
         "d.txt:1: fn_08000000_1: load 0x08000010 given twice"},
        {"join without a count", "fn_08000000_1 join=0x08000010\n",
         "d.txt:1: fn_08000000_1: join: expected ADDR:N, found '0x08000010'"},
        {"join counted in words", "fn_08000000_1 join.bcc=0x08000010:six\n",
         "d.txt:1: fn_08000000_1: join.bcc: expected ADDR:N, found '0x08000010:six'"},
        {"join of an unknown kind", "fn_08000000_1 join.bl=0x08000010:1\n",
         "d.txt:1: fn_08000000_1: unknown key 'join.bl'"},
        {"one site, two targets", "fn_08000000_1 branch=0x08000010:0x08000020\n  branch=0x08000010:0x08000030\n",
         "d.txt:2: fn_08000000_1: branch 0x08000010 given twice"},
        {"one join, two counts", "fn_08000000_0 join.b=0x08000010:2 join.b=0x08000010:3\n",
         "d.txt:1: fn_08000000_0: join.b 0x08000010 given twice"},
        {"a join on a set line", "set 6 join=0x08000010:2\n", "d.txt:1: set 6: unknown key 'join'"},
        {"same without OTHER", "fn_08000000_1 same=0x08000010-0x08000020\n",
         "d.txt:1: fn_08000000_1: same: expected FIRST-LAST:OTHER, found '0x08000010-0x08000020'"},
        {"same without a range", "fn_08000000_1 same=0x08000010:0x08000040\n",
         "d.txt:1: fn_08000000_1: same: expected FIRST-LAST:OTHER, found '0x08000010:0x08000040'"},
        {"same at a name", "fn_08000000_1 same=0x08000010-0x08000020:fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: same: expected FIRST-LAST:OTHER, found '0x08000010-0x08000020:fn_08000100_1'"},
        {"same with two others", "fn_08000000_1 same=0x08000010-0x08000020:0x08000040:0x08000080\n",
         "d.txt:1: fn_08000000_1: same: expected FIRST-LAST:OTHER, found "
         "'0x08000010-0x08000020:0x08000040:0x08000080'"},
        {"same backwards", "fn_08000000_1 same=0x08000020-0x08000010:0x08000040\n",
         "d.txt:1: fn_08000000_1: same 0x08000020-0x08000010:0x08000040: FIRST 0x08000020 lies after LAST "
         "0x08000010"},
        {"same onto itself", "fn_08000000_1 same=0x08000010-0x08000020:0x08000010\n",
         "d.txt:1: fn_08000000_1: same 0x08000010-0x08000020:0x08000010: the ranges 0x08000010-0x08000020 and "
         "0x08000010-0x08000020 overlap"},
        {"same overlapping after", "fn_08000000_1 same=0x08000010-0x08000020:0x08000020\n",
         "d.txt:1: fn_08000000_1: same 0x08000010-0x08000020:0x08000020: the ranges 0x08000010-0x08000020 and "
         "0x08000020-0x08000030 overlap"},
        {"same overlapping before", "fn_08000000_0 same=0x08000010-0x08000020:0x08000004\n",
         "d.txt:1: fn_08000000_0: same 0x08000010-0x08000020:0x08000004: the ranges 0x08000010-0x08000020 and "
         "0x08000004-0x08000014 overlap"},
        {"same past the address space", "fn_08000000_1 same=0x08000010-0x08000020:0xfffffff8\n",
         "d.txt:1: fn_08000000_1: same 0x08000010-0x08000020:0xfffffff8: the range at 0xfffffff8 runs past "
         "0xffffffff"},
        {"same on a set line", "set 6 same=0x08000010-0x08000020:0x08000040\n",
         "d.txt:1: set 6: unknown key 'same'"},
        {"same on the build line", "build same=0x08000010-0x08000020:0x08000040\n",
         "d.txt:1: build: unknown key 'same'"},
        {"like without OTHER", "fn_08000000_1 like=0x08000010-0x08000020\n",
         "d.txt:1: fn_08000000_1: like: expected FIRST-LAST:OTHER or FIRST-LAST:OTHER/N, found "
         "'0x08000010-0x08000020'"},
        {"like with a count in words", "fn_08000000_1 like=0x08000010-0x08000020:0x08000040/two\n",
         "d.txt:1: fn_08000000_1: like: expected FIRST-LAST:OTHER or FIRST-LAST:OTHER/N, found "
         "'0x08000010-0x08000020:0x08000040/two'"},
        {"like with an empty count", "fn_08000000_1 like=0x08000010-0x08000020:0x08000040/\n",
         "d.txt:1: fn_08000000_1: like: expected FIRST-LAST:OTHER or FIRST-LAST:OTHER/N, found "
         "'0x08000010-0x08000020:0x08000040/'"},
        {"like backwards", "fn_08000000_1 like=0x08000020-0x08000010:0x08000040\n",
         "d.txt:1: fn_08000000_1: like 0x08000020-0x08000010:0x08000040: FIRST 0x08000020 lies after LAST "
         "0x08000010"},
        {"like onto its own stretch", "fn_08000000_1 like=0x08000010-0x08000020:0x08000020\n",
         "d.txt:1: fn_08000000_1: like 0x08000010-0x08000020:0x08000020: OTHER 0x08000020 lies in "
         "0x08000010-0x08000020"},
        {"like on a set line", "set 6 like=0x08000010-0x08000020:0x08000040\n",
         "d.txt:1: set 6: unknown key 'like'"},
        {"lit without loaders", "fn_08000000_1 lit=0x08000010\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010'"},
        {"lit with an empty list", "fn_08000000_1 lit=0x08000010:\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:'"},
        {"lit without a word", "fn_08000000_1 lit=:0x08000002\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found ':0x08000002'"},
        {"lit with loaders separated by commas", "fn_08000000_1 lit=0x08000010:0x08000002,0x08000004\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:0x08000002,0x08000004'"},
        {"lit with an empty loader", "fn_08000000_0 lit=0x08000010:0x08000000++0x08000004\n",
         "d.txt:1: fn_08000000_0: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:0x08000000++0x08000004'"},
        {"lit with a trailing +", "fn_08000000_1 lit=0x08000010:0x08000002+\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:0x08000002+'"},
        {"lit loaded by a name", "fn_08000000_1 lit=0x08000010:fn_08000000_1\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:fn_08000000_1'"},
        {"lit with two words", "fn_08000000_1 lit=0x08000010:0x08000014:0x08000002\n",
         "d.txt:1: fn_08000000_1: lit: expected WORD:LOADER+LOADER+..., found '0x08000010:0x08000014:0x08000002'"},
        {"a loader listed twice", "fn_08000000_1 lit=0x08000010:0x08000002+0x08000004+0x08000002\n",
         "d.txt:1: fn_08000000_1: lit 0x08000010: loader 0x08000002 listed twice"},
        {"one word, two lit facts", "fn_08000000_1 lit=0x08000010:0x08000002\n    lit=0x08000010:0x08000004\n",
         "d.txt:2: fn_08000000_1: lit 0x08000010 given twice"},
        {"lit on a set line", "set 6 lit=0x08000010:0x08000002\n", "d.txt:1: set 6: unknown key 'lit'"},
        {"lit on the build line", "build lit=0x08000010:0x08000002\n", "d.txt:1: build: unknown key 'lit'"},
        {"reread without a count", "fn_08000000_1 reread=0x08000010-0x08000018\n",
         "d.txt:1: fn_08000000_1: reread: expected A-B:M or A-B:M/R, found '0x08000010-0x08000018'"},
        {"reread with a limit in words", "fn_08000000_1 reread=0x08000010-0x08000018:2/five\n",
         "d.txt:1: fn_08000000_1: reread: expected A-B:M or A-B:M/R, found '0x08000010-0x08000018:2/five'"},
        {"reread backwards", "fn_08000000_1 reread=0x08000018-0x08000010:1\n",
         "d.txt:1: fn_08000000_1: reread 0x08000018-0x08000010:1: A 0x08000018 lies after B 0x08000010"},
        {"reread on a set line without a count", "set 6 reread=0x08000010-0x08000018\n",
         "d.txt:1: set 6: reread: expected A-B:M or A-B:M/R, found '0x08000010-0x08000018'"},
        {"reread on a set line, backwards", "set 6 reread=0x08000018-0x08000010:1\n",
         "d.txt:1: set 6: reread 0x08000018-0x08000010:1: A 0x08000018 lies after B 0x08000010"},
        {"reread on the build line, off a word", "build reread=0x08000010-0x0800001a:1/2\n",
         "d.txt:1: build: reread 0x08000010-0x0800001a:1/2: 0x0800001a is not word-aligned"},
        {"pool without counts", "fn_08000000_1 pool=0x08000010-0x08000018\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018'"},
        {"pool without a range", "fn_08000000_1 pool=0x08000010:2/3\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010:2/3'"},
        {"pool without a load count", "fn_08000000_1 pool=0x08000010-0x08000018:2\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2'"},
        {"pool with an empty word count", "fn_08000000_1 pool=0x08000010-0x08000018:/3\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:/3'"},
        {"pool with counts separated by a comma", "fn_08000000_1 pool=0x08000010-0x08000018:2,3\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2,3'"},
        {"pool with an empty @", "fn_08000000_1 pool=0x08000010-0x08000018:2/3@\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2/3@'"},
        {"pool with one load after @", "fn_08000000_1 pool=0x08000010-0x08000018:2/3@0x08000002\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2/3@0x08000002'"},
        {"pool with a name for a bound", "fn_08000000_1 pool=fn_08000000_1-0x08000018:2/3\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found 'fn_08000000_1-0x08000018:2/3'"},
        {"pool with two @", "fn_08000000_1 pool=0x08000010-0x08000018:2/3@0x08000002-0x08000004@0x08000006-0x08000008\n",
         "d.txt:1: fn_08000000_1: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2/3@0x08000002-0x08000004@0x08000006-0x08000008'"},
        {"pool bounds out of order", "fn_08000000_1 pool=0x08000018-0x08000010:2/3\n",
         "d.txt:1: fn_08000000_1: pool 0x08000018-0x08000010:2/3: A 0x08000018 lies after B 0x08000010"},
        {"pool starting off a word", "fn_08000000_1 pool=0x08000012-0x08000018:2/3\n",
         "d.txt:1: fn_08000000_1: pool 0x08000012-0x08000018:2/3: 0x08000012 is not word-aligned"},
        {"pool ending off a word", "fn_08000000_0 pool=0x08000010-0x08000019:2/3\n",
         "d.txt:1: fn_08000000_0: pool 0x08000010-0x08000019:2/3: 0x08000019 is not word-aligned"},
        {"pool loads out of order", "fn_08000000_1 pool=0x08000010-0x08000018:2/3@0x08000006-0x08000002\n",
         "d.txt:1: fn_08000000_1: pool 0x08000010-0x08000018:2/3@0x08000006-0x08000002: first load 0x08000006 "
         "lies after last 0x08000002"},
        {"pool on a set line without a load count", "set 6 pool=0x08000010-0x08000018:2\n",
         "d.txt:1: set 6: pool: expected A-B:N/K or A-B:N/K@X-Y, found '0x08000010-0x08000018:2'"},
        {"pool on a set line, off a word", "set 6 pool=0x08000012-0x08000018:2/3\n",
         "d.txt:1: set 6: pool 0x08000012-0x08000018:2/3: 0x08000012 is not word-aligned"},
        {"pool on the build line, loads out of order",
         "build pool=0x08000010-0x08000018:2/3@0x08000006-0x08000002\n",
         "d.txt:1: build: pool 0x08000010-0x08000018:2/3@0x08000006-0x08000002: first load 0x08000006 lies after "
         "last 0x08000002"},
        {"pool on the build line, bounds out of order", "build functions=2\n    pool=0x08000018-0x08000010:2/3\n",
         "d.txt:2: build: pool 0x08000018-0x08000010:2/3: A 0x08000018 lies after B 0x08000010"},
        {"align without a pair count", "fn_08000000_1 align=0x08000100\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100'"},
        {"align with an empty pair count", "fn_08000000_1 align=0x08000100:\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100:'"},
        {"align with an empty agreeing count", "fn_08000000_1 align=0x08000100:12/\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100:12/'"},
        {"align with counts in words", "fn_08000000_1 align=0x08000100:twelve\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100:twelve'"},
        {"align with three counts", "fn_08000000_1 align=0x08000100:12/10/8\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100:12/10/8'"},
        {"align naming a function", "fn_08000000_1 align=fn_08000100_1:12\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found 'fn_08000100_1:12'"},
        {"align with a range", "fn_08000000_1 align=0x08000100-0x08000140:12\n",
         "d.txt:1: fn_08000000_1: align: expected OTHER:P or OTHER:P/A, found '0x08000100-0x08000140:12'"},
        {"more agreeing pairs than pairs", "fn_08000000_1 align=0x08000100:12/13\n",
         "d.txt:1: fn_08000000_1: align 0x08000100:12/13: 13 agreeing pairs exceed 12 pairs"},
        {"align with the function itself", "fn_08000100_1 align=0x08000100:12/10\n",
         "d.txt:1: fn_08000100_1: align 0x08000100:12/10: OTHER 0x08000100 is the function itself"},
        {"one other function, two align facts", "fn_08000000_1 align=0x08000100:12\n    align=0x8000100:12/10\n",
         "d.txt:2: fn_08000000_1: align 0x08000100 given twice"},
        {"align on a set line", "set 6 align=0x08000100:12\n", "d.txt:1: set 6: unknown key 'align'"},
        {"align on the build line", "build align=0x08000100:12\n", "d.txt:1: build: unknown key 'align'"},
        {"match without a count", "fn_08000000_1 match=0x08000100\n",
         "d.txt:1: fn_08000000_1: match: expected OTHER:N, found '0x08000100'"},
        {"match with an empty count", "fn_08000000_1 match=0x08000100:\n",
         "d.txt:1: fn_08000000_1: match: expected OTHER:N, found '0x08000100:'"},
        {"match with two counts", "fn_08000000_1 match=0x08000100:12/10\n",
         "d.txt:1: fn_08000000_1: match: expected OTHER:N, found '0x08000100:12/10'"},
        {"match naming a function", "fn_08000000_1 match=fn_08000100_1:12\n",
         "d.txt:1: fn_08000000_1: match: expected OTHER:N, found 'fn_08000100_1:12'"},
        {"match without OTHER", "fn_08000000_1 match=:12\n",
         "d.txt:1: fn_08000000_1: match: expected OTHER:N, found ':12'"},
        {"match with the function itself", "fn_08000100_1 match=0x08000100:12\n",
         "d.txt:1: fn_08000100_1: match 0x08000100:12: OTHER 0x08000100 is the function itself"},
        {"one other function, two match facts", "fn_08000000_1 match=0x08000100:12 match=0x08000100:11\n",
         "d.txt:1: fn_08000000_1: match 0x08000100 given twice"},
        {"match on a set line", "set 6 match=0x08000100:12\n", "d.txt:1: set 6: unknown key 'match'"},
        {"match on the build line", "build match=0x08000100:12\n", "d.txt:1: build: unknown key 'match'"},
        {"op without a key", "fn_08000000_1 op=0x08000010\n",
         "d.txt:1: fn_08000000_1: op: expected ADDR:KEY, found '0x08000010'"},
        {"op with an empty key", "fn_08000000_1 op=0x08000010:\n",
         "d.txt:1: fn_08000000_1: op: expected ADDR:KEY, found '0x08000010:'"},
        {"op without an address", "fn_08000000_1 op=:bcc\n",
         "d.txt:1: fn_08000000_1: op: expected ADDR:KEY, found ':bcc'"},
        {"op with a count", "fn_08000000_1 op=0x08000010:bcc=1\n",
         "d.txt:1: fn_08000000_1: op: expected ADDR:KEY, found '0x08000010:bcc=1'"},
        {"op with an unknown key", "fn_08000000_1 op=0x08000010:beq\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:beq: 'beq' is not a census key of Thumb code"},
        {"op with an ARM key on Thumb", "fn_08000000_1 op=0x08000010:arm_dp\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:arm_dp: 'arm_dp' is not a census key of Thumb code"},
        {"op with a Thumb key on ARM", "fn_08000000_0 op=0x08000010:bl1\n",
         "d.txt:1: fn_08000000_0: op 0x08000010:bl1: 'bl1' is not a census key of ARM code"},
        {"op with a set key", "fn_08000000_1 op=0x08000010:thumb:bcc\n",
         "d.txt:1: fn_08000000_1: op: expected ADDR:KEY, found '0x08000010:thumb:bcc'"},
        {"op with instructions", "fn_08000000_1 op=0x08000010:instructions\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:instructions: 'instructions' is not a census key of Thumb code"},
        {"op with a largest value", "fn_08000000_1 op=0x08000010:ldr_pc.max_offset\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:ldr_pc.max_offset: 'ldr_pc.max_offset' does not count "
         "instructions"},
        {"op with the longest jump", "fn_08000000_0 op=0x08000010:jump.longest\n",
         "d.txt:1: fn_08000000_0: op 0x08000010:jump.longest: 'jump.longest' does not count instructions"},
        {"op with the distinct targets", "fn_08000000_1 op=0x08000010:jump.targets\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:jump.targets: 'jump.targets' does not count instructions"},
        {"one op fact twice", "fn_08000000_1 op=0x08000010:bcc op=0x8000010:bcc\n",
         "d.txt:1: fn_08000000_1: op 0x8000010:bcc given twice"},
        {"op on a set line", "set 6 op=0x08000010:bcc\n", "d.txt:1: set 6: unknown key 'op'"},
        {"op on the build line", "build op=0x08000010:bcc\n", "d.txt:1: build: unknown key 'op'"},
        {"calls_in without a callee", "fn_08000000_1 calls_in=0x08000010-0x08000020\n",
         "d.txt:1: fn_08000000_1: calls_in: expected A-B:fn_NAME or A-B:fn_NAME*N, found '0x08000010-0x08000020'"},
        {"calls_in with two callees", "fn_08000000_1 calls_in=0x08000010-0x08000020:fn_08000100_1,fn_08000200_1\n",
         "d.txt:1: fn_08000000_1: calls_in: expected A-B:fn_NAME or A-B:fn_NAME*N, found "
         "'0x08000010-0x08000020:fn_08000100_1,fn_08000200_1'"},
        {"calls_in backwards", "fn_08000000_1 calls_in=0x08000020-0x08000010:fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: calls_in 0x08000020-0x08000010:fn_08000100_1*2: A 0x08000020 lies after B "
         "0x08000010"},
        {"one calls_in fact twice",
         "fn_08000000_1 calls_in=0x08000010-0x08000020:fn_08000100_1*2 calls_in=0x8000010-0x8000020:fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: calls_in 0x08000010-0x08000020:fn_08000100_1 given twice"},
        {"calls_in on a set line", "set 6 calls_in=0x08000010-0x08000020:fn_08000100_1\n",
         "d.txt:1: set 6: unknown key 'calls_in'"},
        {"links without a kind", "fn_08000000_1 links=ne:fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: links: expected COND+COND+...:KIND:fn_NAME*N,... or COND+COND+...:KIND:N, found "
         "'ne:fn_08000100_1*2'"},
        {"links with an unknown condition", "fn_08000000_1 links=ne+al:ldr_pc:fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: links: expected COND+COND+...:KIND:fn_NAME*N,... or COND+COND+...:KIND:N, found "
         "'ne+al:ldr_pc:fn_08000100_1*2'"},
        {"links with no callee", "fn_08000000_1 links=ne:ldr_pc:\n",
         "d.txt:1: fn_08000000_1: links: expected COND+COND+...:KIND:fn_NAME*N,... or COND+COND+...:KIND:N, found "
         "'ne:ldr_pc:'"},
        {"links naming a condition twice", "fn_08000000_1 links=ne+hi+ne:ldr_pc:fn_08000100_1*2\n",
         "d.txt:1: fn_08000000_1: links ne+hi+ne:ldr_pc:fn_08000100_1*2: a condition is given twice"},
        {"links of an unknown kind", "fn_08000000_1 links=ne:ldr_pc.r8:3\n",
         "d.txt:1: fn_08000000_1: links ne:ldr_pc.r8:3: 'ldr_pc.r8' is not a census key of Thumb code"},
        {"links of a kind that counts nothing", "fn_08000000_1 links=ne:jump.longest:3\n",
         "d.txt:1: fn_08000000_1: links ne:jump.longest:3: 'jump.longest' does not count instructions"},
        {"links of a short halfword", "fn_08000000_1 links=ne:0x1c2:3\n",
         "d.txt:1: fn_08000000_1: links ne:0x1c2:3: '0x1c2' is not a halfword 0xHHHH"},
        {"links in ARM code", "fn_08000000_0 links=ne:ldr_pc:3\n",
         "d.txt:1: fn_08000000_0: links ne:ldr_pc:3: an ARM function has no links"},
        {"one shape of links twice", "fn_08000000_1 links=ne:ldr_pc:3 links=ne:ldr_pc:fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: links ne:ldr_pc given twice"},
        {"within without a count", "fn_08000000_1 within=0x08000010-0x08000020:bcc\n",
         "d.txt:1: fn_08000000_1: within: expected A-B:KEY=N, found '0x08000010-0x08000020:bcc'"},
        {"within without a key", "fn_08000000_1 within=0x08000010-0x08000020:=3\n",
         "d.txt:1: fn_08000000_1: within: expected A-B:KEY=N, found '0x08000010-0x08000020:=3'"},
        {"within with one end", "fn_08000000_1 within=0x08000010:bcc=3\n",
         "d.txt:1: fn_08000000_1: within: expected A-B:KEY=N, found '0x08000010:bcc=3'"},
        {"within with a word for a count", "fn_08000000_1 within=0x08000010-0x08000020:bcc=three\n",
         "d.txt:1: fn_08000000_1: within: expected A-B:KEY=N, found '0x08000010-0x08000020:bcc=three'"},
        {"within backwards", "fn_08000000_1 within=0x08000020-0x08000010:bcc=3\n",
         "d.txt:1: fn_08000000_1: within 0x08000020-0x08000010:bcc=3: A 0x08000020 lies after B 0x08000010"},
        {"within with an unknown key", "fn_08000000_1 within=0x08000010-0x08000020:branches=3\n",
         "d.txt:1: fn_08000000_1: within 0x08000010-0x08000020:branches=3: 'branches' is not a census key of "
         "Thumb code"},
        {"within with a Thumb key on ARM", "fn_08000000_0 within=0x08000010-0x08000020:class4=3\n",
         "d.txt:1: fn_08000000_0: within 0x08000010-0x08000020:class4=3: 'class4' is not a census key of ARM "
         "code"},
        {"within with a largest value", "fn_08000000_1 within=0x08000010-0x08000020:ldr_pc.max_offset=8\n",
         "d.txt:1: fn_08000000_1: within 0x08000010-0x08000020:ldr_pc.max_offset=8: 'ldr_pc.max_offset' does not "
         "count instructions"},
        {"within with the longest jump", "fn_08000000_1 within=0x08000010-0x08000020:jump.longest=8\n",
         "d.txt:1: fn_08000000_1: within 0x08000010-0x08000020:jump.longest=8: 'jump.longest' does not count "
         "instructions"},
        {"within with the distinct targets", "fn_08000000_1 within=0x08000010-0x08000020:jump.targets=1\n",
         "d.txt:1: fn_08000000_1: within 0x08000010-0x08000020:jump.targets=1: 'jump.targets' does not count "
         "instructions"},
        {"one within fact twice", "fn_08000000_1 within=0x08000010-0x08000020:bcc=3\n"
         "    within=0x08000010-0x08000020:bcc=2\n",
         "d.txt:2: fn_08000000_1: within 0x08000010-0x08000020:bcc=2 given twice"},
        {"within on a set line with an unknown key", "set 6 within=0x08000010-0x08000020:branches=3\n",
         "d.txt:1: set 6: within 0x08000010-0x08000020:branches=3: 'branches' is not a census key"},
        {"within on a set line narrowed to no instruction set", "set 6 within=0x08000010-0x08000020:mips:bcc=3\n",
         "d.txt:1: set 6: within: expected A-B:KEY=N, found '0x08000010-0x08000020:mips:bcc=3'"},
        {"within narrowed twice", "set 6 within=0x08000010-0x08000020:arm:thumb:bcc=3\n",
         "d.txt:1: set 6: within: expected A-B:KEY=N, found '0x08000010-0x08000020:arm:thumb:bcc=3'"},
        {"within narrowed to a key of the other instruction set", "set 6 within=0x08000010-0x08000020:arm:class0=3\n",
         "d.txt:1: set 6: within 0x08000010-0x08000020:arm:class0=3: 'arm:class0' is not a census key"},
        {"within narrowed to a largest value", "build within=0x08000010-0x08000020:thumb:ldr_pc.max_offset=3\n",
         "d.txt:1: build: within 0x08000010-0x08000020:thumb:ldr_pc.max_offset=3: 'thumb:ldr_pc.max_offset' does "
         "not count instructions"},
        {"within narrowed on a function line", "fn_08000000_1 within=0x08000010-0x08000020:thumb:instructions=3\n",
         "d.txt:1: fn_08000000_1: within 0x08000010-0x08000020:thumb:instructions=3: 'thumb:instructions' is not a "
         "census key of Thumb code"},
        {"a meet with a key twice", "fn_08000000_1 bcc&bcc=1\n", "d.txt:1: fn_08000000_1: unknown key 'bcc&bcc'"},
        {"a meet inside a sum", "fn_08000000_1 bcc&cond.eq+b=1\n",
         "d.txt:1: fn_08000000_1: unknown key 'bcc&cond.eq+b'"},
        {"a meet narrowed inside", "set 6 bcc&arm:b=1\n", "d.txt:1: set 6: unknown key 'bcc&arm:b'"},
        {"a meet in op", "fn_08000000_1 op=0x08000010:bcc&b\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:bcc&b: 'bcc&b' is not a census key of Thumb code"},
        {"a within meet with a key of the other instruction set", "fn_08000000_0 within=0x08000010-0x08000020:b&bl1=3\n",
         "d.txt:1: fn_08000000_0: within 0x08000010-0x08000020:b&bl1=3: 'b&bl1' is not a meet of census keys that "
         "count instructions"},
        {"a sum with a key twice", "fn_08000000_1 t1.cmp+t1.cmp=2\n",
         "d.txt:1: fn_08000000_1: unknown key 't1.cmp+t1.cmp'"},
        {"a sum with a key of the other instruction set", "fn_08000000_1 t1.cmp+dp.cmp=2\n",
         "d.txt:1: fn_08000000_1: unknown key 't1.cmp+dp.cmp'"},
        {"a sum with a largest value", "set 6 bcc+jump.longest=2\n", "d.txt:1: set 6: unknown key 'bcc+jump.longest'"},
        {"a sum of one key", "fn_08000000_1 bcc+=2\n", "d.txt:1: fn_08000000_1: unknown key 'bcc+'"},
        {"a sum in op", "fn_08000000_1 op=0x08000010:bcc+b\n",
         "d.txt:1: fn_08000000_1: op 0x08000010:bcc+b: 'bcc+b' is not a census key of Thumb code"},
        {"a within sum with a key of the other instruction set", "fn_08000000_0 within=0x08000010-0x08000020:b+bl1=3\n",
         "d.txt:1: fn_08000000_0: within 0x08000010-0x08000020:b+bl1=3: 'b+bl1' is not a sum of census keys that "
         "count instructions"},
        {"a within sum narrowed inside", "set 6 within=0x08000010-0x08000020:b+arm:bl=3\n",
         "d.txt:1: set 6: within: expected A-B:KEY=N, found '0x08000010-0x08000020:b+arm:bl=3'"},
        {"a narrowed within sum with a key of the other instruction set",
         "set 6 within=0x08000010-0x08000020:arm:b+bl1=3\n",
         "d.txt:1: set 6: within 0x08000010-0x08000020:arm:b+bl1=3: 'arm:b+bl1' is not a sum of census keys that "
         "count instructions"},
        {"within backwards on a set line", "set 6 within=0x08000020-0x08000010:class0=3\n",
         "d.txt:1: set 6: within 0x08000020-0x08000010:class0=3: A 0x08000020 lies after B 0x08000010"},
        {"one within of a set twice", "set 6 within=0x08000010-0x08000020:class0=3\n"
         "    within=0x08000010-0x08000020:class0=4\n",
         "d.txt:2: set 6: within 0x08000010-0x08000020:class0=4 given twice"},
        {"within on the build line with a largest value", "build within=0x08000010-0x08000020:jump.longest=3\n",
         "d.txt:1: build: within 0x08000010-0x08000020:jump.longest=3: 'jump.longest' does not count "
         "instructions"},
        {"the longest jump of ARM code on a set line", "set 6 arm:jump.longest=x\n",
         "d.txt:1: set 6: arm:jump.longest: expected a number, found 'x'"},
        {"not a number", "fn_08000000_0 instructions=ten\n",
         "d.txt:1: fn_08000000_0: instructions: expected a number, found 'ten'"},
        {"number too large", "fn_08000000_0 rows=0x100000000\n",
         "d.txt:1: fn_08000000_0: rows: expected a number, found '0x100000000'"},
        {"bad run", "fn_08000000_0 run=0x08000000\n",
         "d.txt:1: fn_08000000_0: run: expected FIRST-LAST, found '0x08000000'"},
        {"bad hole", "fn_08000000_0 hole=0x08000004-8\n",
         "d.txt:1: fn_08000000_0: hole: expected START+BYTES, found '0x08000004-8'"},
        {"bad jump table", "fn_08000000_1 jumptable=0x08000010\n",
         "d.txt:1: fn_08000000_1: jumptable: expected SITE:N or SITE:N@BASE, found '0x08000010'"},
        {"jump table with no base after @", "fn_08000000_1 jumptable=0x08000010:4@\n",
         "d.txt:1: fn_08000000_1: jumptable: expected SITE:N or SITE:N@BASE, found '0x08000010:4@'"},
        {"callers with an empty name", "fn_08000000_1 callers=fn_08000100_1,\n",
         "d.txt:1: fn_08000000_1: callers: expected a list of fn_NAME or fn_NAME*N, or none, found 'fn_08000100_1,'"},
        {"callers twice", "fn_08000000_1 callers=none callers=fn_08000100_1\n",
         "d.txt:1: fn_08000000_1: callers given twice"},
        {"a Thumb list key with lr in a pop", "fn_08000000_1 t10.pop.0x4010=1\n",
         "d.txt:1: fn_08000000_1: unknown key 't10.pop.0x4010'"},
        {"a Thumb block base above r7", "fn_08000000_1 t11.ldmia.r8.0x0002=1\n",
         "d.txt:1: fn_08000000_1: unknown key 't11.ldmia.r8.0x0002'"},
        {"no call sites", "fn_08000000_1 calls=fn_08000100_1*0\n",
         "d.txt:1: fn_08000000_1: calls: expected a list of fn_NAME or fn_NAME*N, found 'fn_08000100_1*0'"},
        {"a call to no name", "fn_08000000_1 calls=main\n",
         "d.txt:1: fn_08000000_1: calls: expected a list of fn_NAME or fn_NAME*N, found 'main'"},
        {"empty address list", "fn_08000000_1 bl_plain=\n",
         "d.txt:1: fn_08000000_1: bl_plain: expected a list of addresses, found ''"},
        {"no KEY=VALUE", "fn_08000000_0 13\n", "d.txt:1: fn_08000000_0: expected KEY=VALUE, found '13'"},
        {"function twice", "fn_08000000_0\nset 6\nfn_08000000_0\n",
         "d.txt:3: fn_08000000_0: function given twice (first at d.txt:1)"},
        {"set twice", "set 6\nset 7\nset 6 functions=1\n", "d.txt:3: set 6 given twice (first at d.txt:1)"},
        {"set without a name", "set functions=3\n", "d.txt:1: set takes a name (a number) before its facts"},
        {"set named in hex", "set 0x6\n", "d.txt:1: set 0x6: a set is named by a decimal number"},
        {"function key on a set", "set 6 last=0x08000000\n", "d.txt:1: set 6: unknown key 'last'"},
        {"build key on a set", "set 6 arm_keys=3\n", "d.txt:1: set 6: unknown key 'arm_keys'"},
        {"build twice", "build functions=2\nbuild rows=3\n", "d.txt:2: build given twice (first at d.txt:1)"},
        {"build sets in hex", "build sets=6,0x7\n",
         "d.txt:1: build: sets: expected a list of set names, found '6,0x7'"},
        {"continuation first", "  fn_08000000_0\n", "d.txt:1: a continuation line with no entry above it"},
        {"include without a file", "include\n", "d.txt:1: include takes one file name"},
        {"include missing", "include missing.txt\n", "d.txt:1: include missing.txt: No such file or directory"},
        {"data without extent", "data 0x08000000\n", "d.txt:1: data takes one START+BYTES"},
        {"data outside the image", "data 0x083ffff0+32\n",
         "d.txt:1: data 0x083ffff0+32: not a stretch of the cartridge image"},
    };
    // Each case parses on its own, with a fresh description inside errors_of, so no case sees the
    // functions or sets of another.
    for (const bad_case& c : cases) {
        const std::vector<std::string> errors = errors_of(c.text);
        ASSERT_EQ(errors.size(), 1u) << c.what << (errors.empty() ? "" : ": " + errors[0]);
        // An EXPECT, so a wrong message is reported and the remaining cases still run.
        EXPECT_EQ(errors[0], c.error) << c.what;
    }
}

// Branch and join facts keep their two numbers; the kinds of join at one
// address are separate facts.
TEST(Description, BranchAndJoinFacts) {
    // Branch SITE:TARGET and join ADDR:N both land in first and second. join, join.b and join.bcc
    // at one address stay three separate facts rather than merging or clashing as duplicates.
    description d;
    std::vector<std::string> errors;
    // The facts span the entry line and one continuation line, and both belong to fn_08000100_1.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_1 branch=0x08000102:0x0800010c branch=0x0800010e:0x08000104\n"
        "    join=0x0800010c:3 join.b=0x0800010c:1 join.bcc=0x0800010c:2 join=0x08000104:0\n",
        d, errors))
        << errors[0];
    // at(0) throws rather than reading past the end if no function was parsed, which gtest reports
    // as a failure.
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 6u);
    // The expected facts follow text order across the two lines. A join count of 0 at 0x08000104
    // is still kept as a fact.
    const std::tuple<const char*, uint32_t, uint32_t> want[] = {
        {"branch", 0x08000102, 0x0800010c}, {"branch", 0x0800010e, 0x08000104}, {"join", 0x0800010c, 3},
        {"join.b", 0x0800010c, 1},          {"join.bcc", 0x0800010c, 2},        {"join", 0x08000104, 0},
    };
    // Each check streams the index i, so a failure names the fact it concerns.
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, std::get<0>(want[i])) << i;
        EXPECT_EQ(facts[i].first, std::get<1>(want[i])) << i;
        EXPECT_EQ(facts[i].second, std::get<2>(want[i])) << i;
    }
}

// A same fact keeps FIRST and LAST in first and second and OTHER in number;
// it may be repeated, and two stretches that only touch do not overlap.
TEST(Description, SameFacts) {
    // Three same facts on one function, which must all be accepted and kept in order.
    description d;
    std::vector<std::string> errors;
    // The first stretch 0x08000100-0x0800010e maps to OTHER 0x08000110, whose stretch of equal
    // length is 0x08000110-0x0800011e, starting two bytes after LAST. The second maps back the
    // other way, and the third covers the single address 0x08000104.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_1 same=0x08000100-0x0800010e:0x08000110\n"
        "    same=0x08000110-0x0800011e:0x08000100 same=0x08000104-0x08000104:0x08000200\n",
        d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 3u);
    // OTHER is held as a 64-bit value because number, the field that stores it, is compared as
    // uint64_t.
    const std::tuple<uint32_t, uint32_t, uint64_t> want[] = {
        {0x08000100, 0x0800010e, 0x08000110}, {0x08000110, 0x0800011e, 0x08000100}, {0x08000104, 0x08000104, 0x08000200}};
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, "same") << i;
        EXPECT_EQ(facts[i].first, std::get<0>(want[i])) << i;
        EXPECT_EQ(facts[i].second, std::get<1>(want[i])) << i;
        // OTHER is read from number; first and second keep FIRST and LAST.
        EXPECT_EQ(facts[i].number, std::get<2>(want[i])) << i;
    }
}

// A lit fact keeps WORD in first and its loaders in addresses, as given; it
// may be repeated for other words, and one loader may read several words.
TEST(Description, LiteralFacts) {
    // Three lit facts: two loaders for one word, then one loader for two different words.
    description d;
    std::vector<std::string> errors;
    // The loaders are kept in the order written, 0x08000102 before 0x08000100, not sorted.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_1 lit=0x08000110:0x08000102+0x08000100\n"
        "    lit=0x08000114:0x08000104 lit=0x08000118:0x08000104\n",
        d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 3u);
    // 0x08000104 loads both 0x08000114 and 0x08000118. This is accepted because duplicates are
    // checked per word, as the bad-input case "one word, two lit facts" shows.
    const std::pair<uint32_t, std::vector<uint32_t>> want[] = {
        {0x08000110, {0x08000102, 0x08000100}}, {0x08000114, {0x08000104}}, {0x08000118, {0x08000104}}};
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, "lit") << i;
        EXPECT_EQ(facts[i].first, want[i].first) << i;
        EXPECT_EQ(facts[i].addresses, want[i].second) << i;
        EXPECT_EQ(facts[i].line, i == 0 ? 1 : 2) << i;
    }
}

// A pool fact keeps A and B in first and second, and N, K and, when given,
// X and Y in addresses; it may be repeated, a single word being a pool too.
TEST(Description, PoolFacts) {
    // Three pool facts: one without @, and two with a range of loads.
    description d;
    std::vector<std::string> errors;
    // The third pool uses seven-digit bounds, 0x8000124-0x800012c, which must be stored as
    // 0x08000124 and 0x0800012c. The second pool is a single word, with its loads given as the one
    // address 0x08000104.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_1 pool=0x08000110-0x08000118:2/3\n"
        "    pool=0x08000120-0x08000120:1/1@0x08000104-0x08000104 pool=0x8000124-0x800012c:0/0@0x08000100-0x0800010a\n",
        d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 3u);
    // addresses holds N and K, then X and Y when @X-Y is given, so its length is 2 or 4. The 0/0
    // pool shows that zero counts are accepted.
    const std::tuple<uint32_t, uint32_t, std::vector<uint32_t>> want[] = {
        {0x08000110, 0x08000118, {2, 3}},
        {0x08000120, 0x08000120, {1, 1, 0x08000104, 0x08000104}},
        {0x08000124, 0x0800012c, {0, 0, 0x08000100, 0x0800010a}}};
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, "pool") << i;
        EXPECT_EQ(facts[i].first, std::get<0>(want[i])) << i;
        EXPECT_EQ(facts[i].second, std::get<1>(want[i])) << i;
        EXPECT_EQ(facts[i].addresses, std::get<2>(want[i])) << i;
        EXPECT_EQ(facts[i].line, i == 0 ? 1 : 2) << i;
    }
}

// An align fact keeps OTHER in first and P and, when given, A in addresses;
// it may be repeated for other functions, and A may equal P.
// Set and build lines take pool and reread facts too, repeatable and parsed
// as on function lines, beside their totals.
TEST(Description, PoolAndRereadOnSetAndBuildLines) {
    // Pool and reread facts on build and set lines must parse with the same layout as on function
    // lines, and sit in order among plain totals.
    description d;
    std::vector<std::string> errors;
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "build functions=1 pool=0x08000110-0x08000118:2/3 reread=0x08000110-0x08000118:1/2\n"
        "set 6 pool=0x08000110-0x08000118:2/3@0x08000100-0x08000104 instructions=4\n"
        "    pool=0x08000120-0x08000120:0/0 reread=0x08000110-0x08000118:1 reread=0x08000120-0x08000124:0\n"
        "fn_08000100_1\n",
        d, errors))
        << errors[0];
    // The build facts are functions (0), pool (1) and reread (2).
    const std::vector<recomp::fact>& build = d.build.facts;
    ASSERT_EQ(build.size(), 3u);
    EXPECT_EQ(build[1].key, "pool");
    EXPECT_EQ(build[1].first, 0x08000110u);
    EXPECT_EQ(build[1].second, 0x08000118u);
    // A pool of N/K without @ leaves only its two counts in addresses.
    EXPECT_EQ(build[1].addresses, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(build[2].key, "reread");
    // reread M/R keeps both numbers; the set's reread with only M below keeps one.
    EXPECT_EQ(build[2].addresses, (std::vector<uint32_t>{1, 2}));
    // Set 6 sits at index 1, after the unnamed set at 0.
    const std::vector<recomp::fact>& set = d.sets.at(1).facts;
    ASSERT_EQ(set.size(), 5u);
    // A plain total such as instructions=4 leaves zero in first and second and an empty address
    // list, so every fact can be checked with the same tuple.
    const std::tuple<const char*, uint32_t, uint32_t, std::vector<uint32_t>> want[] = {
        {"pool", 0x08000110, 0x08000118, {2, 3, 0x08000100, 0x08000104}},
        {"instructions", 0, 0, {}},
        {"pool", 0x08000120, 0x08000120, {0, 0}},
        {"reread", 0x08000110, 0x08000118, {1}},
        {"reread", 0x08000120, 0x08000124, {0}}};
    for (size_t i = 0; i < set.size(); ++i) {
        EXPECT_EQ(set[i].key, std::get<0>(want[i])) << i;
        EXPECT_EQ(set[i].first, std::get<1>(want[i])) << i;
        EXPECT_EQ(set[i].second, std::get<2>(want[i])) << i;
        EXPECT_EQ(set[i].addresses, std::get<3>(want[i])) << i;
        EXPECT_EQ(set[i].line, i < 2 ? 2 : 3) << i;
    }
}

// An align fact keeps OTHER in first, and P followed by A, when given, in addresses.
TEST(Description, AlignFacts) {
    description d;
    std::vector<std::string> errors;
    // align=0x8000300:12 on the continuation line gives P alone, with OTHER padded to 0x08000300.
    // align=0x08000400:0/0 is accepted because an A equal to P, even zero, does not exceed it.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt", "fn_08000100_1 align=0x08000200:324/226\n    align=0x8000300:12 align=0x08000400:0/0\n", d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 3u);
    // Lengths 2, 1 and 2 show that addresses grows by one entry only when /A is written.
    const std::pair<uint32_t, std::vector<uint32_t>> want[] = {
        {0x08000200, {324, 226}}, {0x08000300, {12}}, {0x08000400, {0, 0}}};
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, "align") << i;
        EXPECT_EQ(facts[i].first, want[i].first) << i;
        EXPECT_EQ(facts[i].addresses, want[i].second) << i;
        EXPECT_EQ(facts[i].line, i == 0 ? 1 : 2) << i;
    }
}

// A match fact keeps OTHER in first and N in addresses; align and match
// facts about one other function stand side by side.
TEST(Description, MatchFacts) {
    // A match fact keeps OTHER in first and N alone in addresses.
    description d;
    std::vector<std::string> errors;
    // A match and an align naming the same OTHER 0x08000200 are both accepted, unlike two facts of
    // one key for one OTHER.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt", "fn_08000100_1 match=0x08000200:209 align=0x08000200:296/132 match=0x8000300:0\n", d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_EQ(facts[0].key, "match");
    EXPECT_EQ(facts[0].first, 0x08000200u);
    // N is the only entry in addresses; no second count is ever stored.
    EXPECT_EQ(facts[0].addresses, std::vector<uint32_t>{209});
    EXPECT_EQ(facts[1].key, "align");
    EXPECT_EQ(facts[2].key, "match");
    // The seven-digit 0x8000300 is stored padded, and 0 is a valid count.
    EXPECT_EQ(facts[2].first, 0x08000300u);
    EXPECT_EQ(facts[2].addresses, std::vector<uint32_t>{0});
}

// An op fact keeps ADDR in first and its key in counted. One address may
// carry op facts of several keys; jump.longest is a census key of both
// instruction sets and of set and build lines.
TEST(Description, OpFacts) {
    // op facts on both instruction sets, together with jump.longest on function, set and build
    // lines, bare and narrowed by arm: or thumb:.
    description d;
    std::vector<std::string> errors;
    // The build line pairs jump.longest with thumb:jump.longest, and set 6 pairs it with
    // arm:jump.longest. fn_08000100_1 carries two op facts of different keys at 0x08000102.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "build jump.longest=684 thumb:jump.longest=684\n"
        "set 6 jump.longest=30 arm:jump.longest=8\n"
        "fn_08000100_1 op=0x08000102:bcc op=0x08000102:cond.ne jump.longest=12\n"
        "fn_08000200_0 op=0x08000204:dp.cond.ne op=0x08000208:block.stm.db.wb.r13.0x4010 jump.longest=0\n",
        d, errors))
        << errors[0];
    // These are the Thumb function's facts, in text order.
    const std::vector<recomp::fact>& t = d.functions.at(0).facts;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].key, "op");
    EXPECT_EQ(t[0].first, 0x08000102u);
    // counted holds the census key named after the colon; the address goes to first.
    EXPECT_EQ(t[0].counted, "bcc");
    EXPECT_EQ(t[1].counted, "cond.ne");
    EXPECT_EQ(t[2].key, "jump.longest");
    // As a plain fact, jump.longest keeps its value in number rather than in counted.
    EXPECT_EQ(t[2].number, 12u);
    // These are the ARM function's facts: an ARM condition key and a block transfer key with its
    // register list are both accepted as op keys.
    const std::vector<recomp::fact>& a = d.functions.at(1).facts;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].counted, "dp.cond.ne");
    EXPECT_EQ(a[1].counted, "block.stm.db.wb.r13.0x4010");
    EXPECT_EQ(a[2].key, "jump.longest");
    // jump.longest=30 and arm:jump.longest=8 count as two facts, not a duplicate key.
    EXPECT_EQ(d.sets.back().facts.size(), 2u);
    // Likewise on the build line, bare and thumb: narrowed jump.longest are two facts.
    EXPECT_EQ(d.build.facts.size(), 2u);
}

// A within fact keeps its range in first and second, its key in counted
// and N in number. One range may carry within facts of several keys, and a
// range may hold a single address.
TEST(Description, WithinFacts) {
    // within facts on a Thumb and an ARM function, with several keys over one range.
    description d;
    std::vector<std::string> errors;
    // Two within facts share the range 0x08000100-0x0800010e with different keys, which is not a
    // duplicate. The third covers one address.
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt",
        "fn_08000100_1 within=0x08000100-0x0800010e:instructions=8 within=0x08000100-0x0800010e:bcc=0x2\n"
        "    within=0x08000110-0x08000110:t2.mul=0\n"
        "fn_08000200_0 within=0x08000200-0x08000210:mem.ldr.imm.off.up=1\n"
        "    within=0x08000200-0x08000210:block.stm.db.wb.r13.0x4010=1\n",
        d, errors))
        << errors[0];
    const std::vector<recomp::fact>& t = d.functions.at(0).facts;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].key, "within");
    EXPECT_EQ(t[0].first, 0x08000100u);
    EXPECT_EQ(t[0].second, 0x0800010eu);
    EXPECT_EQ(t[0].counted, "instructions");
    EXPECT_EQ(t[0].number, 8u);
    EXPECT_EQ(t[1].counted, "bcc");
    // bcc=0x2 is read as 2, so within counts accept hex.
    EXPECT_EQ(t[1].number, 2u);
    EXPECT_EQ(t[2].first, 0x08000110u);
    // A single-address range stores equal first and second.
    EXPECT_EQ(t[2].second, 0x08000110u);
    EXPECT_EQ(t[2].counted, "t2.mul");
    EXPECT_EQ(t[2].number, 0u);
    const std::vector<recomp::fact>& a = d.functions.at(1).facts;
    ASSERT_EQ(a.size(), 2u);
    // ARM memory keys and block transfer keys are accepted in within, as they are in op.
    EXPECT_EQ(a[0].counted, "mem.ldr.imm.off.up");
    EXPECT_EQ(a[1].counted, "block.stm.db.wb.r13.0x4010");
    EXPECT_EQ(a[1].number, 1u);
}

// Files are written to a temporary directory so that include paths can be checked against real
// relative locations.
TEST(Description, IncludesReadRelativeToTheIncludingFile) {
    namespace fs = std::filesystem;
    // The directory name carries the process id, so test runs in separate processes use separate
    // directories.
    const fs::path dir = fs::temp_directory_path() / ("nurv-desc-" + std::to_string(::getpid()));
    // One call creates both the directory and its sets subdirectory.
    fs::create_directories(dir / "sets");
    {
        // Each ofstream is a temporary, closed at the end of its statement, so every file is
        // complete before parsing starts.
        std::ofstream(dir / "top.txt") << "build sets=6,9\ninclude sets/six.txt\ninclude sets/nine.txt\n";
        std::ofstream(dir / "sets" / "six.txt") << "set 6\nfn_08000000_0\n";
        // Set lines carry on across files, as if the text stood in the top file.
        std::ofstream(dir / "sets" / "nine.txt") << "set 9 functions=2\nfn_080020b8_1\ninclude more.txt\n";
        // nine.txt includes this file as "more.txt", so it must be found beside nine.txt in sets/,
        // not beside top.txt.
        std::ofstream(dir / "sets" / "more.txt") << "fn_0800237c_1\n";
        // loop.txt includes itself, to check that a cycle is caught rather than followed.
        std::ofstream(dir / "loop.txt") << "include loop.txt\n";
    }
    description d;
    std::vector<std::string> errors;
    // The top file's includes name sets/six.txt and sets/nine.txt relative to top.txt's own
    // directory.
    ASSERT_TRUE(recomp::description_parse_file((dir / "top.txt").string(), d, errors)) << errors[0];
    // One function comes from six.txt and two come under set 9, from nine.txt and more.txt.
    ASSERT_EQ(d.functions.size(), 3u);
    // Indexing d.sets by a function's set yields the set's name.
    EXPECT_EQ(d.sets[d.functions[0].set].name, "6");
    // fn_0800237c_1 in more.txt has no set line of its own, yet it falls under set 9, whose set
    // line is in nine.txt.
    EXPECT_EQ(d.sets[d.functions[2].set].name, "9");
    // Each function records the file it came from, as the path built from dir.
    EXPECT_EQ(d.functions[2].file, (dir / "sets" / "more.txt").string());

    // d is not reset. loop.txt and none.txt add no functions, so reusing it causes no
    // duplicate-function messages.
    errors.clear();
    EXPECT_FALSE(recomp::description_parse_file((dir / "loop.txt").string(), d, errors));
    ASSERT_EQ(errors.size(), 1u);
    // The include's argument is reported as a resolved path, equal to the including file's path,
    // which is how the cycle is recognised.
    EXPECT_EQ(errors[0], (dir / "loop.txt").string() + ":1: include " + (dir / "loop.txt").string() +
                             ": included from itself");
    errors.clear();
    // The top file itself is missing.
    EXPECT_FALSE(recomp::description_parse_file((dir / "none.txt").string(), d, errors));
    // There is no line number, since no line was read. at(0) throws if no message came, which
    // gtest reports as a failure.
    EXPECT_EQ(errors.at(0), (dir / "none.txt").string() + ": No such file or directory");
    // This cleanup is skipped when an ASSERT above fails, since ASSERT returns from the test, and
    // the directory is then left behind.
    fs::remove_all(dir);
}

// function_name_parse on its own, outside any description text.
TEST(Description, FunctionNames) {
    // first and thumb are outputs; these starting values only give them a defined state.
    uint32_t first = 0;
    bool thumb = false;
    EXPECT_TRUE(recomp::function_name_parse("fn_0801604c_1", first, thumb));
    EXPECT_EQ(first, 0x0801604cu);
    EXPECT_TRUE(thumb);
    // Only the instruction set is rechecked here; _0 gives ARM.
    EXPECT_TRUE(recomp::function_name_parse("fn_08000324_0", first, thumb));
    EXPECT_FALSE(thumb);
    // Rejected forms: no digit after the last underscore, a two-digit suffix, the wrong prefix,
    // the non-hex digit g, and a hyphen in place of the underscore.
    for (const char* bad : {"fn_0801604c_", "fn_0801604c_10", "fx_0801604c_1", "fn_0801604g_1", "fn_0801604c-1"})
        EXPECT_FALSE(recomp::function_name_parse(bad, first, thumb)) << bad;
}

}  // namespace
