// What the emitted code does for each instruction: the worked examples of
// the translation catalogues (their fields are compared as numbers with the
// catalogues' own), the code guard of RAM-resident code, and the module's
// files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "image_builder.h"
#include "tools/recomp/emit.h"

namespace {

using namespace recomp_test;

// One worked example from the translation catalogues: the instruction's address, its encoding,
// which instruction set it belongs to, the executor template the emitted body must call first, and
// that call's template arguments in order.
struct example {
    uint32_t pc;
    uint32_t code;  // ARM word or Thumb halfword
    bool thumb;
    const char* executor;
    // Compared number by number with the parsed arguments, so the emitter may write each one in
    // hex or in decimal.
    std::vector<uint32_t> fields;
};

// The catalogues' worked examples with an executor call.
const example examples[] = {
    {0x08018854, 0xE1A0C00D, false, "arm_dp", {0, 13, 0, 0, 12, 13, 0, 0}},
    {0x08018858, 0xE92DD800, false, "arm_block", {1, 0, 0, 1, 0, 13, 0xD800}},
    {0x0801885C, 0xE59F0190, false, "arm_mem", {0, 1, 1, 0, 0, 1, 15, 0, 0x190}},
    {0x0801887C, 0xB2833003, false, "arm_dp", {1, 4, 0, 3, 3, 3, 0, 0}},
    {0x08018884, 0xE1A03143, false, "arm_dp", {0, 13, 0, 0, 3, 0x143, 0, 0}},
    {0x08017E8C, 0xE7972001, false, "arm_mem", {1, 1, 1, 0, 0, 1, 7, 2, 1}},
    {0x08017EB4, 0xE1D221BA, false, "arm_half", {1, 1, 1, 0, 1, 2, 2, 0x1A, 1}},
    {0x08017ED0, 0xE1A0E00F, false, "arm_dp", {0, 13, 0, 0, 14, 15, 0, 0}},
    {0x08016CB0, 0xE02C0C92, false, "arm_mul", {0, 0, 1, 0, 12, 0, 12, 2}},
    {0x08016D10, 0xE7921103, false, "arm_mem", {1, 1, 1, 0, 0, 1, 2, 1, 0x103}},
    {0x08016B64, 0xE81C1002, false, "arm_block", {0, 0, 0, 0, 1, 12, 0x1002}},
    {0x080189EC, 0xE91B6800, false, "arm_block", {1, 0, 0, 0, 1, 11, 0x6800}},
    {0x080001F8, 0xE10F3000, false, "arm_status", {0, 0, 3, 0}},
    {0x0800022C, 0xE0344041, false, "arm_dp", {0, 1, 1, 4, 4, 0x41, 0, 0}},
    {0x080160a4, 0xB530, true, "thumb", {10, 0, 0x30, 1, 0}},
    {0x080160a6, 0x1C05, true, "thumb", {0, 3, 16, 0, 5}},
    {0x080160aa, 0x2300, true, "thumb", {1, 0, 3, 0, 0}},
    {0x080160ac, 0x4293, true, "thumb", {2, 10, 2, 3, 0}},
    {0x080160b4, 0x7809, true, "thumb", {5, 3, 0, 1, 1}},
    {0x080160be, 0xBC30, true, "thumb", {10, 1, 0x30, 0, 0}},
    {0x08008916, 0x4657, true, "thumb", {3, 2, 10, 7, 0}},
    {0x0800891e, 0xB084, true, "thumb", {9, 1, 16, 0, 0}},
    {0x08008926, 0x9C0C, true, "thumb", {7, 1, 4, 48, 0}},
    {0x0800895a, 0x0208, true, "thumb", {0, 0, 8, 1, 0}},
    {0x08008978, 0x4450, true, "thumb", {3, 0, 10, 0, 0}},
    {0x0800897a, 0x8801, true, "thumb", {6, 1, 0, 0, 1}},
    {0x08016504, 0x435D, true, "thumb", {2, 13, 3, 5, 0}},
    {0x080163a2, 0x4247, true, "thumb", {2, 9, 0, 7, 0}},
    {0x080143ba, 0xCA01, true, "thumb", {11, 1, 2, 1, 0}},
    {0x0800d53e, 0xA901, true, "thumb", {8, 1, 1, 4, 0}},
    {0x0800ac5e, 0x5E1A, true, "thumb", {4, 7, 0, 3, 2}},
    {0x08018e84, 0x4778, true, "thumb", {3, 3, 15, 0, 0}},
};

// Builds the function name the description uses as its key, with eight lowercase hex digits and
// the set flag; for example 0x0801887C in ARM gives "fn_0801887c_0".
std::string name_of(uint32_t pc, bool thumb) {
    char s[16];
    std::snprintf(s, sizeof s, "fn_%08x_%d", pc, thumb ? 1 : 0);
    return s;
}

// The emitted text of each function of a description, by name.
std::map<std::string, std::string> emitted(image_builder& b, const std::string& text) {
    // Keyed by each function's name in the description, so later lookups with at() fail loudly if
    // a name was not analysed.
    std::map<std::string, std::string> out;
    // Analysis must report no errors; the loop below still emits whatever functions it produced,
    // so a failure shows up both here and as missing or odd bodies.
    const std::vector<std::string> errors = b.analyse(text);
    EXPECT_EQ(errors, std::vector<std::string>{});
    for (size_t i = 0; i < b.desc.functions.size(); ++i)
        out[b.desc.functions[i].name] = recomp::emit_function(b.desc, b.a, i);
    return out;
}

// Every example goes into one image at its own address and gets its own one-instruction function,
// so the whole catalogue passes through a single analysis.
TEST(Emit, CatalogueExamplesPassTheirFieldsToTheirExecutors) {
    image_builder b;
    std::string text;
    for (const example& e : examples) {
        if (e.thumb)
            b.thumb(e.pc, {static_cast<uint16_t>(e.code)});
        else
            b.arm(e.pc, {e.code});
        text += name_of(e.pc, e.thumb) + "\n";
    }
    const auto code = emitted(b, text);
    // Captures an identifier, a template argument list with no '>' inside it, and the call on m;
    // regex_search takes the first such call, so the executor must be the first templated call in
    // the body.
    const std::regex call(R"(([a-z_]+)<([^>]*)>\(m\))");
    for (const example& e : examples) {
        const std::string& body = code.at(name_of(e.pc, e.thumb));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(body, m, call)) << body;
        EXPECT_EQ(m[1].str(), e.executor) << std::hex << e.pc;
        std::vector<uint32_t> fields;
        std::stringstream list(m[2].str());
        // A base of 0 lets stoul accept both 0x-prefixed and decimal arguments.
        for (std::string f; std::getline(list, f, ',');) fields.push_back(static_cast<uint32_t>(std::stoul(f, nullptr, 0)));
        EXPECT_EQ(fields, e.fields) << std::hex << e.pc;
    }
    // addlt: the condition LT, else only the PC moves on.
    const std::string& addlt = code.at("fn_0801887c_0");
    EXPECT_NE(addlt.find("decode_condition(m->cpsr, 11)"), std::string::npos) << addlt;
    EXPECT_NE(addlt.find("m->regs[15] = 0x08018880u;"), std::string::npos) << addlt;
}

// A plain substring test that keeps the long conjunctions below readable.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Branches, literal loads, long calls and the BIOS call are written inline instead of going
// through an executor; each check looks for the exact statement text.
TEST(Emit, InlineFormsOfTheCatalogues) {
    image_builder b;
    b.arm(0x08017E98, {0x0A00002B});  // beq 0x08017F4C
    b.arm(0x08017ED4, {0xE12FFF1C});  // bx r12
    b.arm(0x08017F50, {0xEA000000});  // b 0x08017F58
    b.arm(0x080002F4, {0xEB00000A});  // bl 0x08000324
    b.arm(0x08000324, {a_bx(14)});
    b.thumb(0x080160ae, {0xDA06});  // bge 0x080160be
    b.thumb(0x08008940, {0xE099});  // b 0x08008a76
    b.thumb(0x08018aaa, {0x4C16});  // ldr r4, [pc, #88]
    b.thumb(0x0800d55a, {0xF008, 0xFC61});  // bl 0x08015e20
    b.thumb(0x08015e20, {t_bx(14)});
    b.thumb(0x08018a58, {0xDF0B, t_bx(14)});  // swi 0x0b; bx lr
    const auto code = emitted(b,
                              "fn_08017e98_0\nfn_08017ed4_0\nfn_08017f50_0\nfn_080002f4_0\nfn_08000324_0\n"
                              "fn_080160ae_1\nfn_08008940_1\nfn_08018aaa_1\nfn_0800d55a_1\nfn_08015e20_1\n"
                              "fn_08018a58_1\n");
    // The taken target is 0x08017E98 + 8 + 0x2B * 4 = 0x08017F4C, and the fall-through is the next
    // word, 0x08017E9C.
    const std::string& beq = code.at("fn_08017e98_0");
    EXPECT_TRUE(has(beq, "decode_condition(m->cpsr, 0)") && has(beq, "m->regs[15] = 0x08017f4cu;") &&
                has(beq, "m->regs[15] = 0x08017e9cu;"))
        << beq;
    // A register branch passes bit 0 of the register as the instruction-set choice.
    EXPECT_TRUE(has(code.at("fn_08017ed4_0"), "branch(m, m->regs[12], m->regs[12] & 1);"));
    EXPECT_TRUE(has(code.at("fn_08017f50_0"), "m->regs[15] = 0x08017f58u;"));
    // A branch with link to an address that has its own function sets lr to the next word, sets
    // the PC to the target and then calls that function directly.
    const std::string& bl = code.at("fn_080002f4_0");
    EXPECT_TRUE(has(bl, "m->regs[14] = 0x080002f8u;") && has(bl, "m->regs[15] = 0x08000324u;") &&
                has(bl, "fn_08000324_0(m);"))
        << bl;
    // Thumb condition 10 is GE; the target is 0x080160AE + 4 + 6 * 2 = 0x080160BE, and the
    // fall-through is 0x080160B0.
    const std::string& bge = code.at("fn_080160ae_1");
    EXPECT_TRUE(has(bge, "decode_condition(m->cpsr, 10)") && has(bge, "m->regs[15] = 0x080160beu;") &&
                has(bge, "m->regs[15] = 0x080160b0u;"))
        << bge;
    EXPECT_TRUE(has(code.at("fn_08008940_1"), "m->regs[15] = 0x08008a76u;"));
    // The literal 92 bytes above 0x08018aa8: the aligned base of the load.
    const std::string& load = code.at("fn_08018aaa_1");
    // (0x08018AAA + 4) rounded down to a word gives 0x08018AAC, and adding 0x16 * 4 = 88 gives the
    // literal address 0x08018B04.
    EXPECT_TRUE(has(load, "m->regs[4] = rd32(m, 0x08018b04u);") && has(load, "m->regs[15] = 0x08018aacu;")) << load;
    // First half: lr = 0x0800D55A + 4 + (8 << 12) = 0x0801555E, and the PC stops at the second
    // half. Second half: 0x461 << 1 = 0x8C2 added to lr gives 0x08015E20; lr then becomes the
    // return address with the Thumb bit set, and the known callee is called directly.
    const std::string& pair = code.at("fn_0800d55a_1");
    EXPECT_TRUE(has(pair, "m->regs[14] = 0x0801555eu;") && has(pair, "m->regs[15] = 0x0800d55cu;") &&
                has(pair, "m->regs[14] + 0x8c2u") && has(pair, "m->regs[14] = 0x0800d55fu;") &&
                has(pair, "branch(m, target, 1);") && has(pair, "fn_08015e20_1(m);"))
        << pair;
    const std::string& swi = code.at("fn_08018a58_1");
    // The exact text, indentation included, fixes the order: the PC moves past the swi, the grant
    // is given back, and only then does the BIOS routine run.
    EXPECT_TRUE(has(swi, "m->regs[15] = 0x08018a5au;\n        granted.drop();\n        bios(m, 0x0b);")) << swi;
}

// What each form does with the steps granted in advance: a store may have
// reached an I/O register (an interrupt enabled while one is pending, a
// transfer or a timer started, a halt), so the grant ends after it if the
// quiet stretch was cleared; a BIOS call gives the grant back before it; a
// successor known only at run time, or a possible change of instruction set,
// goes round the loop.
struct grant_case {
    const char* what;
    uint32_t code;
    bool thumb;
    // The three flags grant_rule_for must report for this encoding.
    bool drop_before, drop_after_store, resume;
};

// resume is set wherever r15 may be written (a branch by register, a load or swap into pc, r15
// written back) or the control bits change (msr cpsr_c). msr spsr_fc and a plain b keep the grant,
// and only the swi forms drop it before the instruction.
const grant_case grant_cases[] = {
    // ARM                                                  before  store  resume
    {"add r0, r1, r2", 0xE0810002, false, false, false, false},
    {"str r0, [r1]", 0xE5810000, false, false, true, false},
    {"strb r0, [r1, #1]!", 0xE5E10001, false, false, true, false},
    {"str r0, [r1], r2, lsl #2", 0xE6810102, false, false, true, false},
    {"strh r0, [r1, #2]", 0xE1C100B2, false, false, true, false},
    {"strh r0, [r1], -r2", 0xE00100B2, false, false, true, false},
    {"stmdb sp!, {r4, lr}", 0xE92D4010, false, false, true, false},
    {"swp r0, r1, [r2]", 0xE1020091, false, false, true, false},
    {"swpb r0, r1, [r2]", 0xE1420091, false, false, true, false},
    {"str r0, [pc, #4]! (r15 written back)", 0xE5AF0004, false, false, true, true},
    {"swp pc, r1, [r2]", 0xE102F091, false, false, true, true},
    {"ldr r0, [r1]", 0xE5910000, false, false, false, false},
    {"ldr pc, [r1]", 0xE591F000, false, false, false, true},
    {"ldmia sp!, {r4, pc}^", 0xE8FD8010, false, false, false, true},
    {"mov pc, lr", 0xE1A0F00E, false, false, false, true},
    {"msr cpsr_c, r0", 0xE121F000, false, false, false, true},
    {"msr spsr_fc, r0", 0xE169F000, false, false, false, false},
    {"mrs r0, cpsr", 0xE10F0000, false, false, false, false},
    {"mul r0, r1, r2", 0xE0000291, false, false, false, false},
    {"b", 0xEA000000, false, false, false, false},
    {"bx r0", 0xE12FFF10, false, false, false, true},
    {"swi 0x0b", 0xEF0B0000, false, true, false, false},
    // Thumb
    {"str r0, [r1, r2]", 0x5088, true, false, true, false},
    {"strh r0, [r1, r2]", 0x5288, true, false, true, false},
    {"strb r0, [r1, r2]", 0x5488, true, false, true, false},
    {"ldrsb r0, [r1, r2]", 0x5688, true, false, false, false},
    {"ldrh r0, [r1, r2]", 0x5A88, true, false, false, false},
    {"str r0, [r1, #4]", 0x6048, true, false, true, false},
    {"strb r0, [r1, #1]", 0x7048, true, false, true, false},
    {"strh r0, [r1, #2]", 0x8048, true, false, true, false},
    {"str r0, [sp, #4]", 0x9001, true, false, true, false},
    {"push {r4, lr}", 0xB510, true, false, true, false},
    {"stmia r0!, {r1}", 0xC002, true, false, true, false},
    {"ldmia r0!, {r1}", 0xC802, true, false, false, false},
    {"pop {r4, pc}", 0xBD10, true, false, false, true},
    {"mov pc, lr", 0x46F7, true, false, false, true},
    {"bx lr", 0x4770, true, false, false, true},
    {"beq", 0xD000, true, false, false, false},
    {"b", 0xE000, true, false, false, false},
    {"bl, second half", 0xF800, true, false, false, true},
    {"swi 0x0c", 0xDF0C, true, true, false, false},
};

// Each encoding is decoded on its own, with no address or image, so the rule may depend only on
// the decoded form.
TEST(Emit, WhatEachFormDoesWithTheGrant) {
    for (const grant_case& c : grant_cases) {
        // Only code, thumb and the matching decoded form are filled in; the rule is taken from
        // these alone.
        recomp::instruction ins;
        ins.code = c.code;
        ins.thumb = c.thumb;
        if (c.thumb)
            ins.th = decode_thumb(c.code);
        else
            ins.arm = decode_arm(c.code);
        const recomp::grant_rule r = recomp::grant_rule_for(ins);
        EXPECT_EQ(r.drop_before, c.drop_before) << c.what;
        EXPECT_EQ(r.drop_after_store, c.drop_after_store) << c.what;
        EXPECT_EQ(r.resume, c.resume) << c.what;
    }
}

// Every store form, in the emitted code: the grant is dropped right after the
// executor call when the store cleared the quiet stretch.
TEST(Emit, EveryStoreEndsTheGrantWhenItClearedTheQuietStretch) {
    // Each store case gets a two-instruction function, the store and then bx lr, placed 0x10 bytes
    // apart in an ARM region or a Thumb region according to its set.
    image_builder b;
    std::string text;
    uint32_t arm_at = 0x08001000, thumb_at = 0x08002000;
    std::vector<const grant_case*> stores;
    for (const grant_case& c : grant_cases) {
        if (!c.drop_after_store) continue;
        stores.push_back(&c);
        if (c.thumb) {
            b.thumb(thumb_at, {static_cast<uint16_t>(c.code), t_bx(14)});
            text += name_of(thumb_at, true) + "\n";
            thumb_at += 0x10;
        } else {
            b.arm(arm_at, {c.code, a_bx(14)});
            text += name_of(arm_at, false) + "\n";
            arm_at += 0x10;
        }
    }
    const auto code = emitted(b, text);
    // The counters start again from the same bases and advance in the same order as the layout
    // loop, so each case finds the function built for it.
    arm_at = 0x08001000, thumb_at = 0x08002000;
    // The executor call, a newline, eight spaces of indentation, and then a drop that is
    // conditional on quiet_end being zero, right after the call.
    const std::regex dropped(R"([a-z_]+<[^>]*>\(m\);\n        if \(m->quiet_end == 0\) granted\.drop\(\);)");
    for (const grant_case* c : stores) {
        const uint32_t at = c->thumb ? thumb_at : arm_at;
        (c->thumb ? thumb_at : arm_at) += 0x10;
        const std::string& body = code.at(name_of(at, c->thumb));
        EXPECT_TRUE(std::regex_search(body, dropped)) << c->what << "\n" << body;
    }
}

TEST(Emit, RamCodeIsGuardedByTheWordTheImageHolds) {
    image_builder b;
    b.arm(0x08001000, {a_mov(0, 1), a_bx(14)});
    b.thumb(0x08002000, {t_movs(0, 1), t_bx(14)});
    // A "from=" function is translated from the image bytes at the given ROM address but named and
    // guarded at its RAM address.
    const auto code = emitted(b, "fn_03000100_0 from=0x08001000\nfn_02000000_1 from=0x08002000\n");
    // Each guard compares the instruction at its RAM address with the word the image holds at the
    // matching ROM offset; for example 0x03000104 must still hold bx lr, 0xE12FFF1E.
    EXPECT_TRUE(has(code.at("fn_03000100_0"), "code_guard32(m, 0x03000100u, 0xe3a00001u)"));
    EXPECT_TRUE(has(code.at("fn_03000100_0"), "code_guard32(m, 0x03000104u, 0xe12fff1eu)"));
    // Thumb code is guarded one halfword at a time, by code_guard16.
    EXPECT_TRUE(has(code.at("fn_02000000_1"), "code_guard16(m, 0x02000002u, 0x4770u)"));
}

TEST(Emit, TheModuleFiles) {
    image_builder b;
    b.arm(0x08001000, {a_mov(0, 1), a_b(0x08001004, 0x08001100, 14, true), a_bx(14)});
    b.arm(0x08001100, {a_bx(14)});
    b.thumb(0x08002000, {t_bl_high(0x08002000, 0x08002100), t_bl_low(0x08002000, 0x08002100), t_bx(14)});
    b.thumb(0x08002100, {t_bx(14)});
    // "set N" lines put the functions that follow them into set N; the first function comes before
    // any such line.
    const char* text =
        "set 9\nfn_08002000_1\nset 6\nfn_08001100_0\nfn_08001000_0\nfn_03000000_0 from=0x08001000\n"
        "set 14\nfn_08002100_1\n";
    ASSERT_EQ(b.analyse(text), std::vector<std::string>{});
    const std::vector<recomp::output_file> files = recomp::emit(b.img, b.desc, b.a);
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.name);
    // A shared header and source, then one pair for each set in the order the sets first appear
    // (9, 6, 14), and entries.cpp last.
    EXPECT_EQ(names, (std::vector<std::string>{"set.h", "set.cpp", "set_9.h", "set_9.cpp", "set_6.h", "set_6.cpp",
                                               "set_14.h", "set_14.cpp", "entries.cpp"}));
    // Same input, same bytes.
    const std::vector<recomp::output_file> again = recomp::emit(b.img, b.desc, b.a);
    // Emitting the same input twice must give byte-identical texts, file by file.
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i].text, again[i].text) << files[i].name;

    const std::string& set9 = files[3].text;
    // fn_08002000_1 reaches fn_08002100_1 through its long branch pair, and that callee is in set
    // 14.
    EXPECT_TRUE(has(set9, "#include \"set_14.h\"")) << "a set includes the headers of the sets it calls";
    const std::string& set6 = files[5].text;
    // Within a set, functions are written in address order, not in the order the description lists
    // them: the RAM function comes first although it is listed last.
    EXPECT_LT(set6.find("void fn_03000000_0("), set6.find("void fn_08001000_0("));  // address order
    const std::string& entries = files.back().text;
    char crc[64];
    // The checksum covers every byte of the built image.
    std::snprintf(crc, sizeof crc, "recompiled_rom_crc = 0x%08xu;", crc32(b.img.bytes.data(), b.img.bytes.size()));
    EXPECT_TRUE(has(entries, crc));
    // Four of the five functions are at cartridge addresses; the one at 0x03000000 is not counted.
    EXPECT_TRUE(has(entries, "recompiled_function_count = 4;")) << "the functions in cartridge ROM";
    // The table is keyed by address, with bit 0 set for Thumb functions (0x08002001) and clear for
    // ARM ones, and the rows must appear in ascending key order.
    const size_t rows[] = {entries.find("{0x03000000u, fn_03000000_0}"), entries.find("{0x08001000u, fn_08001000_0}"),
                           entries.find("{0x08001100u, fn_08001100_0}"), entries.find("{0x08002001u, fn_08002000_1}"),
                           entries.find("{0x08002101u, fn_08002100_1}")};
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_NE(rows[i], std::string::npos) << i;
        if (i) {
            EXPECT_LT(rows[i - 1], rows[i]);
        }
    }
    EXPECT_TRUE(has(entries, "constexpr size_t entry_count = 11;"));
}

}  // namespace
