/*
 * Reads the description language into a description and collects every fault as "file:line:
 * message". Text is cut into entries (a head line plus lines indented below it, with '#' comments
 * dropped), and parse_entry sends each entry by its head to include, set, build, data, extern or a
 * function line. Each KEY=VALUE token is accepted against what its line takes, using
 * function_keys, total_keys, build_only_keys and the census keys built once by make_arm_keys and
 * make_thumb_keys. parse_value then reads it into the fact's fields by type, and the shape and
 * duplicate checks report and drop any fact that fails. The parser state holds the current set (a
 * function line joins the last set line above it, or the unnamed set 0) and the first place of
 * each name. parse_with runs the cross checks of externs and named sets only after all text is
 * read.
 */
#include "tools/recomp/description.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "tools/recomp/compare.h"
#include "tools/recomp/bltargets.h"
#include "tools/recomp/crossings.h"
#include "tools/recomp/groups.h"
#include "tools/recomp/reach.h"
#include "tools/recomp/loops.h"
#include "tools/recomp/regions.h"
#include "tools/recomp/regs.h"
#include "tools/recomp/stackwords.h"
#include "tools/recomp/values.h"

namespace recomp {

namespace {

// ---------------------------------------------------------------------------
// Keys

enum class vtype {
    // Chooses how parse_value reads a fact's text and which form a message names. The types
    // region, compare, crossing, bl_target, group, reach, flow, values and stack hand the text to
    // the parser of another part of the tool.
    count, address, addresses, calls, range, extent, site, names, from, code,
    kind, order, branch, join, same, like, lit, pool, reread, align, match, op, within, calls_in, links,
    callers, path, yesno, others, region, regs, live, load, compare, crossing, bl_target, group, reach, flow,
    values, stack
};

// What a key takes: the type of its value and whether one line may give it more than once.
// parse_facts reports a second non-repeatable key of one line before it reads that key's value.
struct key_info {
    vtype type;
    bool repeatable;
};

// The sixteen ARM data-processing operations in opcode order 0 to 15; the dp.OP keys and the
// flag-setting dp.OPs keys are built from this table.
const char* const arm_operations[16] = {"and", "eor", "sub", "rsb", "add", "adc", "sbc", "rsc",
                                        "tst", "teq", "cmp", "cmn", "orr", "mov", "bic", "mvn"};
// The sixteen Thumb ALU operations in the order of their four-bit operation field; the t2.OP keys
// are built from it.
const char* const thumb_alu[16] = {"and", "eor", "lsl", "lsr", "asr", "adc", "sbc", "ror",
                                   "tst", "neg", "cmp", "cmn", "orr", "mul", "bic", "mvn"};
// The eight names the t4.OP keys are built from, in the order listed.
const char* const thumb_class4[8] = {"str", "strh", "strb", "ldrsb", "ldr", "ldrh", "ldrb", "ldrsh"};
// The fourteen condition names eq to le. Every cond.X and FORM.cond.X key and every condition a
// links fact may name comes from this list, so there is no cond.al key.
const char* const conditions[14] = {"eq", "ne", "cs", "cc", "mi", "pl", "vs",
                                    "vc", "hi", "ls", "ge", "lt", "gt", "le"};

// Keys of both instruction sets.
void add_common_keys(std::vector<std::string>& k) {
    // Appends the keys shared by both instruction sets. make_arm_keys and make_thumb_keys each
    // call this last.
    for (const char* f :
         {"bl.local", "bl.none", "jump.forward", "jump.backward", "jump.backward.b", "jump.backward.bcc",
          "jump.skip.bcc", "jump.out", "jump.targets", "jump.longest", "reach.table", "reach.table.head",
          "hole.words", "hole.table", "hole.pad", "hole.other", "tail.words", "tail.table", "tail.pad", "tail.other",
          "landed", "overlay.other_set", "overlay.upper_half", "overlay.literal", "bytes.span", "bytes.stretch"})
        k.push_back(f);
    for (int n = 0; n < 256; ++n) {
        char s[16];
        // "%02x" gives two lower-case hex digits (n = 31 gives swi.1f), so there are 256 keys
        // swi.00 to swi.ff; the 16-byte buffer holds the longest with its terminator.
        std::snprintf(s, sizeof s, "swi.%02x", n);
        k.push_back(s);
    }
}

// Four hex digits after a dot at `dot`, the last part of a key.
bool list_suffix(const std::string& key, size_t dot) {
    // The suffix ".0xLLLL" is seven characters counted from the dot: the dot, "0x" and exactly
    // four digits. "t10.push.0x40ff" has its last dot at 8 and size 15, so it passes the length
    // test. Upper-case digits fail.
    if (dot == std::string::npos || key.size() - dot != 7 || key.compare(dot + 1, 2, "0x") != 0) return false;
    for (size_t i = dot + 3; i < key.size(); ++i)
        if (!((key[i] >= '0' && key[i] <= '9') || (key[i] >= 'a' && key[i] <= 'f'))) return false;
    return true;
}

// Thumb t10.push.0xLLLL, t10.pop.0xLLLL and t11.OP.rN.0xLLLL: a PUSH or POP
// of exactly this register list (lr as bit 14, pc as bit 15), an LDMIA or
// STMIA with this base and exactly this list.
bool thumb_list_key(const std::string& key) {
    const size_t dot = key.rfind('.');
    if (!list_suffix(key, dot)) return false;
    const std::string head = key.substr(0, dot);
    // list_suffix has already checked the four digits, so stoul cannot throw here.
    const unsigned long list = std::stoul(key.substr(dot + 3), nullptr, 16);
    // A push may hold r0 to r7 and lr (bit 14), and a pop may hold r0 to r7 and pc (bit 15):
    // 0x4003 passes as a push, and 0x8003 fails as a push but passes as a pop.
    if (head == "t10.push") return (list & ~0x40ffu) == 0;
    if (head == "t10.pop") return (list & ~0x80ffu) == 0;
    // "t11.ldmia.rN" is twelve characters with the base digit at index 11, so only r0 to r7 are
    // taken, and the list may hold only those low registers.
    if (head.size() == 12 && (head.compare(0, 11, "t11.ldmia.r") == 0 || head.compare(0, 11, "t11.stmia.r") == 0))
        return head[11] >= '0' && head[11] <= '7' && (list & ~0xffu) == 0;
    return false;
}

// block.OP.MODE.WB.rN.0xLLLL: a block transfer with this base and exactly
// this register list (too many to list one by one).
bool block_list_key(const std::string& key) {
    const size_t dot = key.rfind('.');
    if (!list_suffix(key, dot)) return false;
    const std::string head = key.substr(0, dot);
    // Only heads with a wb or nowb part carry a base register. The head must then be exactly one
    // of the block.OP.MODE.WB.rN keys of make_arm_keys, looked up in a set built on the first
    // call.
    if (head.find(".wb.r") == std::string::npos && head.find(".nowb.r") == std::string::npos) return false;
    static const std::set<std::string> arm(census_keys_arm().begin(), census_keys_arm().end());
    return arm.count(head) != 0;
}

// Builds the ARM census keys once, through census_keys_arm. Their order does not matter, because
// every lookup goes through a set built from them.
std::vector<std::string> make_arm_keys() {
    std::vector<std::string> k = {"arm_dp", "arm_mem", "arm_half", "arm_mul", "arm_block",
                                  "arm_status", "b", "bcc", "bl", "bx", "swi", "swp", "never",
                                  "literal"};
    for (const char* op : arm_operations) k.push_back(std::string("dp.") + op);
    for (const char* op : {"ldr", "str", "ldrb", "strb"}) k.push_back(std::string("mem.") + op);
    for (const char* op : {"ldrh", "strh", "ldrsb", "ldrsh"}) k.push_back(std::string("half.") + op);
    for (const char* op : {"mul", "mla", "umull", "umlal", "smull", "smlal"})
        k.push_back(std::string("mul.") + op);
    for (const char* op : {"ldm", "stm"}) k.push_back(std::string("block.") + op);
    for (const char* op : {"mrs", "msr"}) k.push_back(std::string("status.") + op);
    for (const char* c : conditions) k.push_back(std::string("cond.") + c);

    // Operands, operations and addressing within each form.
    for (const char* f : {"dp.imm", "dp.rot", "dp.reg", "dp.plain", "dp.lsl", "dp.lsr", "dp.asr", "dp.asr32",
                          "dp.ror", "dp.rrx", "dp.regshift", "dp.s_shift", "dp.rn_pc", "dp.rm_pc", "dp.rd_pc",
                          "dp.sbz", "dp.nos", "mem.imm", "mem.reg", "mem.t", "mem.wb", "mem.rn_pc", "mem.rd_pc",
                          "half.imm", "half.reg", "half.wb", "half.rn_pc", "half.rd_pc", "half.sh0",
                          "half.signed_store", "mul.s", "block.s"})
        k.push_back(f);
    // Opcodes 8 to 11 (tst, teq, cmp, cmn) are skipped, which leaves twelve flag-setting keys such
    // as dp.adds and no dp.tsts.
    for (int op = 0; op < 16; ++op)
        if (op < 8 || op > 11) k.push_back(std::string("dp.") + arm_operations[op] + "s");
    // Each prefix gets 2 kinds × (1 + 3 modes × (1 + 2 directions)) = 20 keys, from mem.ldr.imm to
    // mem.ldr.reg.post.down.
    auto addressing = [&k](const std::string& prefix) {
        for (const char* kind : {".imm", ".reg"}) {
            k.push_back(prefix + kind);
            for (const char* mode : {".off", ".pre", ".post"}) {
                k.push_back(prefix + kind + mode);
                for (const char* dir : {".up", ".down"}) k.push_back(prefix + kind + mode + dir);
            }
        }
    };
    for (const char* op : {"ldr", "str", "ldrb", "strb"}) addressing(std::string("mem.") + op);
    for (const char* op : {"ldrh", "strh", "ldrsb", "ldrsh"}) addressing(std::string("half.") + op);
    for (int r = 0; r < 16; ++r) {  // single transfers by base register
        for (const char* op : {"ldr", "str", "ldrb", "strb"})
            k.push_back(std::string("mem.") + op + ".r" + std::to_string(r));
        for (const char* op : {"ldrh", "strh", "ldrsb", "ldrsh"})
            k.push_back(std::string("half.") + op + ".r" + std::to_string(r));
    }
    for (const char* shift : {"plain", "lsl", "lsr", "asr", "ror", "rrx", "regshift"})
        k.push_back(std::string("mem.reg.") + shift);
    // Immediate shift amounts: lsl and ror run from 1 to 31 while lsr and asr reach 32, following
    // the amounts an ARM register-offset shift can name.
    for (int n = 1; n <= 32; ++n) {
        const std::string a = std::to_string(n);
        if (n < 32) k.push_back("mem.reg.lsl" + a);
        k.push_back("mem.reg.lsr" + a);
        k.push_back("mem.reg.asr" + a);
        if (n < 32) k.push_back("mem.reg.ror" + a);
    }
    for (const char* op : {"ldm", "stm"}) {
        const std::string b = std::string("block.") + op;
        for (const char* f : {".pc", ".own", ".two", ".two.own"}) k.push_back(b + f);
        // Four modes, each plain, with .wb and with .nowb. Only the wb and nowb forms get the
        // sixteen base-register keys, and these are the heads that block_list_key accepts before a
        // list suffix.
        for (const char* mode : {".ia", ".ib", ".da", ".db"})
            for (const char* wb : {"", ".wb", ".nowb"}) {
                k.push_back(b + mode + wb);
                if (*wb)
                    for (int r = 0; r < 16; ++r) k.push_back(b + mode + wb + ".r" + std::to_string(r));
            }
    }
    // MRS and MSR, each with the CPSR and the SPSR, each with sixteen register keys.
    for (const char* psr : {"cpsr", "spsr"})
        for (const char* op : {"mrs", "msr"}) {
            const std::string b = std::string("status.") + op + "." + psr;
            k.push_back(b);
            for (int r = 0; r < 16; ++r) k.push_back(b + ".r" + std::to_string(r));
        }
    k.push_back("status.msr.imm");
    k.push_back("status.msr.reg");
    // The sixteen values of MSR's four-bit field mask, mask0 to mask15.
    for (int m = 0; m < 16; ++m) k.push_back("status.msr.mask" + std::to_string(m));
    for (int r = 0; r < 16; ++r) k.push_back("bx.r" + std::to_string(r));
    // For each of eight forms, one key for any condition (FORM.cond) and one for each of the
    // fourteen conditions.
    for (const char* form : {"dp", "mem", "half", "block", "mul", "status", "bx", "b"}) {
        k.push_back(std::string(form) + ".cond");
        for (const char* c : conditions) k.push_back(std::string(form) + ".cond." + c);
    }
    add_common_keys(k);
    return k;
}

// Builds the Thumb census keys once, through census_keys_thumb; the classes run from class0 to
// class11.
std::vector<std::string> make_thumb_keys() {
    std::vector<std::string> k;
    for (int c = 0; c < 12; ++c) k.push_back("class" + std::to_string(c));
    for (const char* f : {"ldr_pc", "b", "bcc", "bl1", "bl2", "swi", "bl1.alone", "bl2.alone"}) k.push_back(f);
    for (const char* op : {"lsl", "lsr", "asr", "add", "sub", "addi", "subi", "mov"})
        k.push_back(std::string("t0.") + op);
    for (const char* op : {"mov", "cmp", "add", "sub"}) k.push_back(std::string("t1.") + op);
    for (const char* op : thumb_alu) k.push_back(std::string("t2.") + op);
    for (const char* op : {"add", "cmp", "mov", "bx", "movpc", "addpc", "hihi", "lolo"})
        k.push_back(std::string("t3.") + op);
    // The high registers r8 to r15 that a t3 instruction may name.
    for (int r = 8; r < 16; ++r) k.push_back("t3.r" + std::to_string(r));
    for (const char* op : thumb_class4) k.push_back(std::string("t4.") + op);
    for (const char* op : {"t5.str", "t5.ldr", "t5.strb", "t5.ldrb", "t6.strh", "t6.ldrh", "t7.str",
                           "t7.ldr", "t8.pc", "t8.sp", "t9.add", "t9.sub", "t10.push", "t10.pop",
                           "t10.pushlr", "t10.poppc", "t11.stmia", "t11.ldmia"})
        k.push_back(op);
    for (const char* c : conditions) k.push_back(std::string("cond.") + c);
    for (int r = 0; r < 16; ++r) {
        k.push_back("t3.bx.r" + std::to_string(r));
        k.push_back("t3.movpc.r" + std::to_string(r));
    }
    for (const char* f : {"ldr_pc.hole", "ldr_pc.after", "ldr_pc.before", "ldr_pc.on_code", "ldr_pc.max_offset",
                          "ldr_pc.further"})
        k.push_back(f);
    // PC-relative loads and LDMIA/STMIA take low registers only, so these keys stop at r7.
    for (int r = 0; r < 8; ++r) {
        k.push_back("ldr_pc.r" + std::to_string(r));
        k.push_back("t11.ldmia.r" + std::to_string(r));
        k.push_back("t11.stmia.r" + std::to_string(r));
    }
    add_common_keys(k);
    return k;
}

// The keys of a function line other than census counts, which parse_function accepts on its own. A
// key not marked repeatable may appear once per line.
const std::map<std::string, key_info>& function_keys() {
    static const std::map<std::string, key_info> keys = {
        {"from", {vtype::from, false}},         {"last", {vtype::address, false}},
        {"instructions", {vtype::count, false}}, {"rows", {vtype::count, false}},
        {"runs", {vtype::count, false}},        {"holes", {vtype::count, false}},
        {"run", {vtype::range, true}},          {"hole", {vtype::extent, true}},
        {"calls", {vtype::calls, false}},       {"bl_direct", {vtype::addresses, false}},
        {"bl_plain", {vtype::addresses, false}}, {"jumptable", {vtype::site, true}},
        {"at", {vtype::code, true}},            {"ends", {vtype::kind, false}},
        {"call_order", {vtype::order, false}},  {"branch", {vtype::branch, true}},
        {"load", {vtype::load, true}},
        {"join", {vtype::join, true}},           {"join.b", {vtype::join, true}},
        {"join.bcc", {vtype::join, true}},      {"same", {vtype::same, true}},
        {"like", {vtype::like, true}},
        {"lit", {vtype::lit, true}},            {"pool", {vtype::pool, true}},
        {"ordered", {vtype::range, true}},
        {"reread", {vtype::reread, true}},      {"align", {vtype::align, true}},
        {"match", {vtype::match, true}},        {"op", {vtype::op, true}},
        {"within", {vtype::within, true}},
        {"calls_in", {vtype::calls_in, true}},  {"links", {vtype::links, true}},
        {"callers", {vtype::callers, false}},
        {"path", {vtype::path, true}},          {"depth", {vtype::count, false}},
        {"recursive", {vtype::yesno, false}},   {"dup", {vtype::others, false}},
        {"dup_in", {vtype::others, false}},     {"twins", {vtype::others, false}},
        {"exits", {vtype::region, true}},       {"enters", {vtype::region, true}},
        {"returns", {vtype::region, false}},    {"dom", {vtype::region, true}},
        {"preds", {vtype::region, true}},
        {"differ", {vtype::compare, true}},     {"common", {vtype::compare, true}},
        {"differ.in", {vtype::compare, true}},  {"align.in", {vtype::compare, true}},
        {"reads", {vtype::regs, true}},         {"writes", {vtype::regs, true}},
        {"live", {vtype::live, true}},          {"live.next", {vtype::live, true}},
        {"bl_to", {vtype::bl_target, true}},    {"bl_targets", {vtype::bl_target, true}},
        {"calls.into", {vtype::crossing, true}}, {"calls.from", {vtype::crossing, true}},
        {"bl_in", {vtype::reach, true}},        {"lit.ahead", {vtype::reach, false}},
        {"bl_in.thumb", {vtype::reach, true}},
        {"loops", {vtype::flow, false}},        {"nest", {vtype::flow, false}},
        {"loop", {vtype::flow, true}},          {"passes", {vtype::flow, true}},
        {"passes.max", {vtype::flow, true}},
        {"longest", {vtype::flow, true}},       {"path.calls", {vtype::flow, true}},
        {"frame", {vtype::values, false}},      {"reserve", {vtype::values, false}},
        {"saves", {vtype::values, true}},       {"preserves", {vtype::values, true}},
        {"sp", {vtype::values, true}},          {"value", {vtype::values, true}},
        {"stack", {vtype::stack, true}},
    };
    return keys;
}

// The counts that both set and build lines take.
const std::set<std::string>& total_keys() {
    static const std::set<std::string> keys = {
        "functions",     "instructions",  "rows",         "runs",
        "holes",         "rom_functions", "ram_functions", "arm_functions",
        "thumb_functions", "direct_calls", "bl_plain", "dups"};
    return keys;
}

// Keys only a build line takes. Inside a group on the build line these are refused, since a group
// states facts about its functions.
const std::set<std::string>& build_only_keys() {
    static const std::set<std::string> keys = {"arm_keys", "thumb_keys", "ram_keys", "rom_keys",
                                               "lowest",   "highest",    "sets"};
    return keys;
}

// ---------------------------------------------------------------------------
// Values

bool parse_number(const std::string& s, uint64_t& v) {
    // Reads decimal, or hex after 0x or 0X. A sign, a space, a bare "0x" (read as decimal, so the
    // x fails) or an empty string fails.
    if (s.empty()) return false;
    size_t i = 0;
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        i = 2;
    }
    v = 0;
    for (; i < s.size(); ++i) {
        int d;
        const char c = s[i];
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // Stops with false as soon as the value passes 0xffffffff, so v never wraps: "4294967296"
        // fails at its last digit. The test comes before the next multiply, so v*16+15 always fits
        // in 64 bits.
        v = v * base + d;
        if (v > 0xffffffffull) return false;
    }
    return true;
}

}  // namespace

// The range check in parse_number makes this cast lossless.
bool parse_u32(const std::string& s, uint32_t& v) {
    uint64_t n;
    if (!parse_number(s, n)) return false;
    v = static_cast<uint32_t>(n);
    return true;
}

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    // Always gives at least one part: "" gives one empty part and "1,,2" gives three, and the
    // parsers then reject the empty ones.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool parse_pair(const std::string& s, char sep, uint32_t& a, uint32_t& b) {
    // Splits at the first separator only, so "1-2-3" leaves "2-3" as the second half, which fails.
    const size_t at = s.find(sep);
    if (at == std::string::npos) return false;
    return parse_u32(s.substr(0, at), a) && parse_u32(s.substr(at + 1), b);
}

namespace {

// Reads "N" or "N/M" into out (one or two numbers).
bool parse_one_or_pair(const std::string& s, std::vector<uint32_t>& out) {
    // Replaces out rather than appending to it.
    uint32_t a, b;
    if (s.find('/') == std::string::npos) {
        if (!parse_u32(s, a)) return false;
        out = {a};
        return true;
    }
    if (!parse_pair(s, '/', a, b)) return false;
    out = {a, b};
    return true;
}

// What a value of each type looks like, for messages.
const char* expected_form(vtype t) {
    // Types whose form depends on the key return "" here, and parse_facts asks the form functions
    // of those keys instead.
    switch (t) {
    case vtype::count: return "a number";
    case vtype::address: return "an address";
    case vtype::addresses: return "a list of addresses";
    case vtype::calls: return "a list of fn_NAME or fn_NAME*N";
    case vtype::range: return "FIRST-LAST";
    case vtype::extent: return "START+BYTES";
    case vtype::site: return "SITE:N or SITE:N@BASE";
    case vtype::names: return "a list of set names";
    case vtype::from: return "an address or a function name";
    case vtype::code: return "ADDR:VALUE";
    case vtype::kind: return "one of bx_lr, bx, b, bcc, bl, pop_pc, ldm_pc, mov_pc, swi, other";
    case vtype::order: return "a list of fn_NAME";
    case vtype::branch: return "SITE:TARGET";
    case vtype::load: return "SITE:WORD";
    case vtype::join: return "ADDR:N";
    case vtype::same: return "FIRST-LAST:OTHER";
    case vtype::like: return "FIRST-LAST:OTHER or FIRST-LAST:OTHER/N";
    case vtype::lit: return "WORD:LOADER+LOADER+...";
    case vtype::pool: return "A-B:N/K or A-B:N/K@X-Y";
    case vtype::reread: return "A-B:M or A-B:M/R";
    case vtype::align: return "OTHER:P or OTHER:P/A";
    case vtype::match: return "OTHER:N";
    case vtype::op: return "ADDR:KEY";
    case vtype::within: return "A-B:KEY=N";
    case vtype::calls_in: return "A-B:fn_NAME or A-B:fn_NAME*N";
    case vtype::links: return "COND+COND+...:KIND:fn_NAME*N,... or COND+COND+...:KIND:N";
    case vtype::callers: return "a list of fn_NAME or fn_NAME*N, or none";
    case vtype::path: return "A-B:N";
    case vtype::yesno: return "yes or no";
    case vtype::others: return "a list of fn_NAME, or none";
    case vtype::region: return "";  // region_value_form, by key
    case vtype::compare: return "";  // compare_value_form, by key
    case vtype::crossing: return crossing_value_form();
    case vtype::bl_target: return "";  // bl_target_value_form, by key
    case vtype::group: return "A-B:KEY=VALUE";
    case vtype::reach: return "";  // reach_value_form, by key
    case vtype::flow: return "";    // flow_value_form, by key
    case vtype::values: return "";  // value_fact_form, by key
    case vtype::stack: return stack_fact_form();
    case vtype::regs: return "REGISTERS:LIST or REGISTERS:LIST@A-B";
    case vtype::live: return "SITE:REGISTERS:LIST";
    }
    return "";
}

// Fills the fields each type uses, and the text stays in f.text for messages. On false the fact
// may be partly filled, but parse_facts drops it.
bool parse_value(vtype t, fact& f) {
    const std::string& v = f.text;
    switch (t) {
    case vtype::count:
    // Both are read into the 64-bit number, bounded by parse_number to 32 bits.
    case vtype::address: return parse_number(v, f.number);
    case vtype::addresses:
        for (const std::string& a : split(v, ',')) {
            uint32_t n;
            if (!parse_u32(a, n)) return false;
            f.addresses.push_back(n);
        }
        return true;
    // Each item is fn_NAME or fn_NAME*N; "fn_08000100_0*2" adds the name with 2 sites. N = 0 fails
    // here but not for calls_in.
    case vtype::calls:
        for (const std::string& c : split(v, ',')) {
            const size_t star = c.find('*');
            const std::string name = c.substr(0, star);
            uint32_t first;
            bool thumb;
            if (!function_name_parse(name, first, thumb)) return false;
            uint32_t sites = 1;
            if (star != std::string::npos && (!parse_u32(c.substr(star + 1), sites) || sites == 0))
                return false;
            f.calls.emplace_back(name, sites);
        }
        return true;
    case vtype::range: return parse_pair(v, '-', f.first, f.second);
    case vtype::extent: return parse_pair(v, '+', f.first, f.second);
    case vtype::site: {
        // SITE:N, or SITE:N@BASE with BASE kept in addresses.
        const size_t at = v.find('@');
        if (at == std::string::npos) return parse_pair(v, ':', f.first, f.second);
        uint32_t base;
        if (!parse_pair(v.substr(0, at), ':', f.first, f.second) || !parse_u32(v.substr(at + 1), base)) return false;
        f.addresses = {base};
        return true;
    }
    case vtype::path: {
        // A-B:N; A-B is kept in first and second, N in number.
        const size_t colon = v.find(':');
        return colon != std::string::npos && parse_pair(v.substr(0, colon), '-', f.first, f.second) &&
               parse_number(v.substr(colon + 1), f.number);
    }
    // Sets no field; the answer stays in text.
    case vtype::yesno: return v == "yes" || v == "no";
    // "none" leaves names empty; otherwise the names are read as for call_order.
    case vtype::others:
        // A list of function names, or none.
        if (v == "none") return true;
        return parse_value(vtype::order, f);
    case vtype::region: return region_value_parse(f);
    case vtype::compare: return compare_value_parse(f);
    case vtype::crossing: return crossing_value_parse(f);
    case vtype::bl_target: return bl_target_value_parse(f);
    case vtype::group: return group_value_parse(f);
    case vtype::reach: return reach_value_parse(f);
    case vtype::flow: return flow_value_parse(f);
    case vtype::values: return value_fact_parse(f);
    case vtype::stack: return stack_fact_parse(f);
    case vtype::callers:
        // A list of callers as for calls, or none.
        if (v == "none") return true;
        return parse_value(vtype::calls, f);
    // All four are ADDR:VALUE, read into first and second.
    case vtype::code:
    case vtype::branch:
    case vtype::load:
    case vtype::join: return parse_pair(v, ':', f.first, f.second);
    case vtype::same:
    case vtype::like: {
        // FIRST-LAST:OTHER, and for like an optional /N; OTHER is kept in
        // number, N in immediates.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        std::string other = v.substr(colon + 1);
        const size_t slash = other.find('/');
        if (slash != std::string::npos) {
            // Only like takes /N, so a same with a slash fails.
            if (t != vtype::like || !parse_u32(other.substr(slash + 1), f.immediates)) return false;
            other.resize(slash);
        }
        return parse_number(other, f.number);
    }
    case vtype::lit: {
        // WORD:L1+L2+...; WORD is kept in first, the loaders in addresses.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_u32(v.substr(0, colon), f.first)) return false;
        for (const std::string& a : split(v.substr(colon + 1), '+')) {
            uint32_t n;
            if (!parse_u32(a, n)) return false;
            f.addresses.push_back(n);
        }
        return true;
    }
    case vtype::reread: {
        // A-B:M[/R]; A-B is kept in first and second, M (and R) in addresses.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        return parse_one_or_pair(v.substr(colon + 1), f.addresses);
    }
    case vtype::pool: {
        // A-B:N/K[@X-Y]; A-B is kept in first and second, N, K (and X, Y) in
        // addresses.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        // Without '@', substr(0, npos) keeps the whole rest. addresses then holds 2 entries, or 4
        // with @X-Y, and shape_fault checks the first-load order only when there are 4.
        const std::string rest = v.substr(colon + 1);
        const size_t at = rest.find('@');
        uint32_t words, loads;
        if (!parse_pair(rest.substr(0, at), '/', words, loads)) return false;
        f.addresses = {words, loads};
        if (at == std::string::npos) return true;
        uint32_t first, last;
        if (!parse_pair(rest.substr(at + 1), '-', first, last)) return false;
        f.addresses.push_back(first);
        f.addresses.push_back(last);
        return true;
    }
    case vtype::align: {
        // OTHER:P[/A]; OTHER is kept in first, P (and A) in addresses.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_u32(v.substr(0, colon), f.first)) return false;
        return parse_one_or_pair(v.substr(colon + 1), f.addresses);
    }
    case vtype::match: {
        // OTHER:N; OTHER is kept in first, N in addresses.
        const size_t colon = v.find(':');
        uint32_t n;
        if (colon == std::string::npos || !parse_u32(v.substr(0, colon), f.first) ||
            !parse_u32(v.substr(colon + 1), n))
            return false;
        f.addresses = {n};
        return true;
    }
    case vtype::op: {
        // ADDR:KEY; ADDR is kept in first, KEY in counted (checked against
        // the function's instruction set once that is known).
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_u32(v.substr(0, colon), f.first)) return false;
        f.counted = v.substr(colon + 1);
        // The key may hold neither ':' nor '=', so an op fact cannot be narrowed to an instruction
        // set.
        return !f.counted.empty() && f.counted.find_first_of(":=") == std::string::npos;
    }
    case vtype::within: {
        // A-B:KEY=N; A-B is kept in first and second, KEY in counted, N in
        // number.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        const std::string rest = v.substr(colon + 1);
        const size_t eq = rest.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        f.counted = rest.substr(0, eq);
        // KEY may be narrowed to one instruction set (arm:KEY, thumb:KEY),
        // which only set and build lines accept.
        const size_t narrow = f.counted.find(':');
        if (narrow != std::string::npos) {
            const std::string isa = f.counted.substr(0, narrow);
            // "thumb:t2.and" passes; "thumb:" (nothing after the colon), "arm:a:b" (a second
            // colon) and "x86:a" fail.
            if ((isa != "arm" && isa != "thumb") || f.counted.find(':', narrow + 1) != std::string::npos ||
                narrow + 1 == f.counted.size())
                return false;
        }
        return parse_number(rest.substr(eq + 1), f.number);
    }
    case vtype::calls_in: {
        // A-B:NAME[*N]; A-B is kept in first and second, the callee and N
        // (which may be 0) in calls.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        const std::string c = v.substr(colon + 1);
        const size_t star = c.find('*');
        const std::string name = c.substr(0, star);
        uint32_t first, sites = 1;
        bool thumb;
        if (!function_name_parse(name, first, thumb)) return false;
        // Unlike vtype::calls, a count of 0 is accepted here.
        if (star != std::string::npos && !parse_u32(c.substr(star + 1), sites)) return false;
        f.calls.emplace_back(name, sites);
        return true;
    }
    case vtype::links: {
        // COND+COND+...:KIND:CALLS; the conditions are kept in names, KIND
        // (a census key or a halfword 0xHHHH, checked once the function's
        // instruction set is known) in counted, the callees in calls, or a
        // bare number of links in addresses.
        const std::vector<std::string> parts = split(v, ':');
        // The value must have exactly three colon-separated parts with a non-empty kind; a
        // condition list with an unknown name fails.
        if (parts.size() != 3 || parts[1].empty()) return false;
        const std::string whole = v;  // v is f.text, which the callee list borrows
        for (const std::string& c : split(parts[0], '+')) {
            if (std::find(std::begin(conditions), std::end(conditions), c) == std::end(conditions)) return false;
            f.names.push_back(c);
        }
        f.counted = parts[1];
        uint32_t n;
        // A bare count must be decimal: "0x3" is not taken as a count and then fails as a callee
        // list.
        if (parse_u32(parts[2], n) && parts[2].find('x') == std::string::npos) {
            f.addresses = {n};
            return true;
        }
        // Points text at the callee list so that the calls case reads only that part, then
        // restores the whole value for messages.
        f.text = parts[2];
        const bool ok = parse_value(vtype::calls, f);
        f.text = whole;
        return ok;
    }
    case vtype::regs:
    case vtype::live: {
        // [SITE:]R:LIST, for reads and writes also R:LIST@A-B; SITE is kept
        // in first, A and B in addresses, the texts of R and LIST in names
        // (read into masks by register_fault).
        const size_t at = t == vtype::regs ? v.find('@') : std::string::npos;
        // Only reads and writes take the @A-B range.
        if (at != std::string::npos) {
            uint32_t a, b;
            if (!parse_pair(v.substr(at + 1), '-', a, b)) return false;
            f.addresses = {a, b};
        }
        const std::vector<std::string> parts = split(v.substr(0, at), ':');
        // live takes SITE:R:LIST (three parts), while reads and writes take R:LIST (two).
        if (parts.size() != (t == vtype::live ? 3u : 2u)) return false;
        if (t == vtype::live && !parse_u32(parts[0], f.first)) return false;
        // The last two parts are kept as texts; register_fault reads them later into masks.
        f.names.assign(parts.end() - 2, parts.end());
        return !f.names[0].empty() && !f.names[1].empty();
    }
    case vtype::kind: {
        static const std::set<std::string> kinds = {"bx_lr",  "bx",     "b",      "bcc",   "bl",
                                                    "pop_pc", "ldm_pc", "mov_pc", "swi", "other"};
        return kinds.count(v) != 0;
    }
    // Each item must be a function name; the names are kept as text in the order given.
    case vtype::order:
        for (const std::string& name : split(v, ',')) {
            uint32_t first;
            bool thumb;
            if (!function_name_parse(name, first, thumb)) return false;
            f.names.push_back(name);
        }
        return true;
    case vtype::names:
        for (const std::string& n : split(v, ',')) {
            uint64_t number;
            // A hex spelling fails, so set names here are decimal digits, as on set lines.
            if (!parse_number(n, number) || n.find('x') != std::string::npos) return false;
            f.names.push_back(n);
        }
        return true;
    case vtype::from: {
        uint32_t first;
        bool thumb;
        if (function_name_parse(v, first, thumb)) {
            // A name sets number to the first PC, second to 1 for Thumb and first to 1 to mark the
            // name form; a plain address sets only number. parse_function relies on these fields.
            f.number = first;
            f.second = thumb ? 1 : 0;
            f.first = 1;  // given as a name
            return true;
        }
        return parse_number(v, f.number);
    }
    }
    return false;
}

// ---------------------------------------------------------------------------
// The parser

bool in_ram(uint32_t a) {
    // The two windows accepted as work RAM: 0x02000000 to 0x0203ffff (256 KiB) and 0x03000000 to
    // 0x03007fff (32 KiB).
    return (a >= 0x02000000u && a < 0x02040000u) || (a >= 0x03000000u && a < 0x03008000u);
}

// The cartridge image: 4 MiB from 0x08000000.
bool in_rom(uint32_t a) { return a >= 0x08000000u && a < 0x08400000u; }

// What is wrong with the shape of a lit, pool, reread, same, like or align
// fact, as the end of its error line ("" when nothing is): a lit lists each
// loader once; a pool or reread has word-aligned bounds in order, and a pool
// its first load no later than its last; the two stretches of a same are in
// order and do not overlap; the stretch of a like is in order and OTHER does
// not lie in it; the range of a within or calls_in is in order; a links
// fact names each condition once; an align has no more agreeing pairs than
// pairs.
std::string shape_fault(const fact& x) {
    if (x.key == "lit") {
        std::set<uint32_t> loaders;
        for (uint32_t pc : x.addresses)
            if (!loaders.insert(pc).second) return "lit " + hex(x.first) + ": loader " + hex(pc) + " listed twice";
        return "";
    }
    std::string wrong;
    // ordered and shared take the same A-B checks. One OR tests both bounds for word alignment:
    // for 0x08000102-0x08000110, 0x102 & 3 = 2, so the message names 0x08000102. Only a pool with
    // @X-Y has four addresses.
    if (x.key == "pool" || x.key == "reread" || x.key == "ordered" || x.key == "shared") {
        if (x.first > x.second)
            wrong = "A " + hex(x.first) + " lies after B " + hex(x.second);
        else if ((x.first | x.second) & 3u)
            wrong = hex(x.first & 3u ? x.first : x.second) + " is not word-aligned";
        else if (x.addresses.size() == 4 && x.addresses[2] > x.addresses[3])
            wrong = "first load " + hex(x.addresses[2]) + " lies after last " + hex(x.addresses[3]);
    } else if (x.key == "same") {
        // The span is 64-bit so that OTHER + span can be tested past 0xffffffff. For
        // 0x100-0x10f:0x108 the span is 0xf and the other range is 0x108-0x117; since 0x108 <=
        // 0x10f and 0x100 <= 0x117, the two overlap.
        const uint64_t span = x.first <= x.second ? uint64_t{x.second} - x.first : 0;
        if (x.first > x.second)
            wrong = "FIRST " + hex(x.first) + " lies after LAST " + hex(x.second);
        else if (x.number + span > 0xffffffffull)
            wrong = "the range at " + hex(static_cast<uint32_t>(x.number)) + " runs past 0xffffffff";
        else if (x.number <= x.second && x.first <= x.number + span)
            wrong = "the ranges " + hex(x.first) + "-" + hex(x.second) + " and " +
                    hex(static_cast<uint32_t>(x.number)) + "-" + hex(static_cast<uint32_t>(x.number + span)) +
                    " overlap";
    } else if (x.key == "like") {
        if (x.first > x.second)
            wrong = "FIRST " + hex(x.first) + " lies after LAST " + hex(x.second);
        else if (x.first <= x.number && x.number <= x.second)
            wrong = "OTHER " + hex(static_cast<uint32_t>(x.number)) + " lies in " + hex(x.first) + "-" + hex(x.second);
    } else if (x.key == "within" || x.key == "calls_in") {
        if (x.first > x.second) wrong = "A " + hex(x.first) + " lies after B " + hex(x.second);
    } else if (x.key == "links") {
        const std::set<std::string> once(x.names.begin(), x.names.end());
        if (once.size() != x.names.size()) wrong = "a condition is given twice";
    } else if (x.key == "path") {
        // A path of A-B:0 is refused.
        if (x.number == 0) wrong = "a path runs at least one instruction";
    } else if (x.key == "align") {
        if (x.addresses.size() == 2 && x.addresses[1] > x.addresses[0])
            wrong = std::to_string(x.addresses[1]) + " agreeing pairs exceed " + std::to_string(x.addresses[0]) +
                    " pairs";
    }
    // The key and value are added only when something is wrong, so "" always means the shape is
    // right.
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

// What is wrong with the census key of an op or within fact ("" when
// nothing is): it must be a census key that counts single instructions (or,
// for within, `instructions`), of the function's instruction set (isa 0 ARM,
// 1 Thumb) or, on a set or build line (isa 2), of either, there also
// narrowed to one (arm:KEY, thumb:KEY).
std::string counted_key_fault(const fact& x, int isa) {
    const std::string& k = x.counted;
    // On a set or build line (isa 2) an arm: or thumb: prefix is removed for the tests that take a
    // bare key.
    const std::string plain = isa == 2 && k.find(':') != std::string::npos ? k.substr(k.find(':') + 1) : k;
    if (x.key == "within" && plain == "instructions") return "";
    std::string wrong;
    if (x.key == "within" && plain.find('+') != std::string::npos) {
        // A sum, narrowed as a whole on a set or build line.
        const int parts_isa = plain.size() == k.size() ? isa : k.compare(0, 6, "thumb:") == 0 ? 1 : 0;
        if (!census_sum_known(plain, parts_isa) || !census_sum_counts_instructions(plain))
            wrong = "'" + k + "' is not a sum of census keys that count instructions";
    } else if (x.key == "within" && plain.find('&') != std::string::npos) {
        const int parts_isa = plain.size() == k.size() ? isa : k.compare(0, 6, "thumb:") == 0 ? 1 : 0;
        if (!census_meet_known(plain, parts_isa))
            wrong = "'" + k + "' is not a meet of census keys that count instructions";
    } else if (!census_key_known(k, isa))
        wrong = "'" + k + "' is not a census key" +
                (isa == 2 ? std::string() : std::string(" of ") + (isa == 1 ? "Thumb" : "ARM") + " code");
    else if (!census_key_counts_instructions(plain))
        wrong = "'" + k + "' does not count instructions";
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

// What is wrong with a links fact ("" when nothing is): it is for Thumb
// functions, and the kind of the instruction between the branch and the
// BL pair is a Thumb census key that counts instructions or a halfword.
std::string links_fault(const fact& x, bool thumb) {
    if (!thumb) return x.key + " " + x.text + ": an ARM function has no links";
    const std::string& k = x.counted;
    // A halfword is "0x" and exactly four digits (size 6); parse_u32 also takes upper-case digits
    // here.
    if (k.compare(0, 2, "0x") == 0) {
        uint32_t h;
        if (k.size() == 6 && parse_u32(k, h)) return "";
        return x.key + " " + x.text + ": '" + k + "' is not a halfword 0xHHHH";
    }
    if (!census_key_known(k, 1)) return x.key + " " + x.text + ": '" + k + "' is not a census key of Thumb code";
    if (!census_key_counts_instructions(k)) return x.key + " " + x.text + ": '" + k + "' does not count instructions";
    return "";
}

// What is wrong with the list of a dup, dup_in or twins fact of function
// `self` ("" when nothing is): each name once, none the function itself,
// all of its instruction set.
std::string others_fault(const fact& x, const std::string& self, bool thumb) {
    // The names have already passed function_name_parse in vtype::order, so its result is not
    // tested again here.
    std::set<std::string> once;
    for (const std::string& n : x.names) {
        uint32_t first;
        bool other_thumb;
        function_name_parse(n, first, other_thumb);
        if (!once.insert(n).second) return x.key + " " + n + " listed twice";
        if (n == self) return x.key + " " + n + ": the function itself";
        if (other_thumb != thumb)
            return x.key + " " + n + ": code of the other instruction set";
    }
    return "";
}

// Reads the register lists of a reads, writes or live fact into masks (R
// in second, LIST in number) and says what is wrong with them ("" when
// nothing is): R a list of registers, LIST one or none, each register once
// and every register of LIST one of R.
std::string register_fault(fact& x) {
    uint16_t range, list;
    // R must name registers, while LIST may also be none (the second argument).
    std::string wrong = register_list_parse(x.names[0], false, range);
    if (wrong.empty()) wrong = register_list_parse(x.names[1], true, list);
    // The registers of LIST outside R: for R r0-r3 and LIST r5 the mask has bit 5 set, and the
    // message names r5.
    if (wrong.empty() && (list & ~range))
        wrong = register_list_text(static_cast<uint16_t>(list & ~range)) + " not among " + x.names[0];
    if (wrong.empty() && !x.addresses.empty() && x.addresses[0] > x.addresses[1])
        wrong = "A " + hex(x.addresses[0]) + " lies after B " + hex(x.addresses[1]);
    if (!wrong.empty()) return x.key + " " + x.text + ": " + wrong;
    // The masks are stored only on success, R in second and LIST in number. parse_function's
    // duplicate test on (key, first, second, span) uses them.
    x.second = range;
    x.number = list;
    return "";
}

// Holds the state of one parse_with run.
struct parser {
    parser(description& d, std::vector<std::string>& e) : out(d), errors(e) {}

    description& out;
    std::vector<std::string>& errors;
    // Index into out.sets of the last set line read; a function line takes it as its set. It is 0,
    // the unnamed set, before any set line.
    size_t current_set = 0;
    // Name to the file and line of its first line, for "given twice" messages and for
    // check_externs; extern_lines does the same for extern names.
    std::map<std::string, std::pair<std::string, int>> function_lines;
    std::map<std::string, std::pair<std::string, int>> extern_lines;
    // Set name to its index in out.sets, used for duplicates and by check_crossing_sets.
    std::map<std::string, size_t> set_index;
    // The paths being read, innermost last; parse_file refuses a path already on it.
    std::vector<std::string> include_stack;

    void error(const std::string& file, int line, const std::string& message) {
        errors.push_back(file + ":" + std::to_string(line) + ": " + message);
    }

    // One logical entry: its tokens with the line each token stands on.
    struct token {
        std::string text;
        int line;
    };

    // A line starting with a space or tab continues the entry above it, and any other line starts
    // a new one. An entry is parsed only when the next head line or the end arrives, and each
    // token keeps the line it stood on for messages.
    void parse_text(const std::string& file, const std::string& text) {
        std::vector<token> entry;
        std::istringstream in(text);
        std::string raw;
        int line = 0;
        while (std::getline(in, raw)) {
            ++line;
            const size_t hash = raw.find('#');
            // '#' starts a comment to the end of the line. A trailing '\r' is dropped so that
            // files with CRLF line ends read the same.
            if (hash != std::string::npos) raw.erase(hash);
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::istringstream words(raw);
            std::vector<token> tokens;
            for (std::string w; words >> w;) tokens.push_back({w, line});
            // Blank and comment-only lines neither start nor end an entry, so continuation lines
            // may follow them.
            if (tokens.empty()) continue;
            // raw cannot be empty here, because tokens were found in it.
            const bool continues = raw[0] == ' ' || raw[0] == '\t';
            if (continues) {
                if (entry.empty()) {
                    error(file, line, "a continuation line with no entry above it");
                    continue;
                }
                entry.insert(entry.end(), tokens.begin(), tokens.end());
                continue;
            }
            if (!entry.empty()) parse_entry(file, entry);
            entry = std::move(tokens);
        }
        if (!entry.empty()) parse_entry(file, entry);
    }

    // A cycle is found by comparing path strings as given against the files still open. A file
    // included twice one after the other, not nested, is read both times.
    void parse_file(const std::string& path, const std::string& from_file, int from_line) {
        for (const std::string& open : include_stack)
            if (open == path) {
                error(from_file, from_line, "include " + path + ": included from itself");
                return;
            }
        // Binary mode leaves '\r' in place for parse_text to strip.
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            // errno from the failed open. A top-level file (from_file empty) is reported without a
            // file:line of its own.
            const std::string reason = std::strerror(errno);
            if (from_file.empty())
                errors.push_back(path + ": " + reason);
            else
                error(from_file, from_line, "include " + path + ": " + reason);
            return;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        include_stack.push_back(path);
        parse_text(path, ss.str());
        include_stack.pop_back();
    }

    static std::string directory_of(const std::string& path) {
        const size_t slash = path.rfind('/');
        // Keeps the trailing slash; a path with no slash gives "", so its includes are opened as
        // named.
        return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }

    // Splits KEY=VALUE tokens into facts, checking each key against what the
    // entity accepts.
    template <typename Accept>
    std::vector<fact> parse_facts(const std::string& file, const std::vector<token>& tokens,
                                  size_t from, const std::string& who, Accept accept) {
        // Starts at token `from`. A token that fails is reported and skipped, and the rest are
        // still read. `given` tracks the non-repeatable keys of this one call, that is, one line.
        std::vector<fact> facts;
        std::set<std::string> given;
        for (size_t i = from; i < tokens.size(); ++i) {
            const token& t = tokens[i];
            const size_t eq = t.text.find('=');
            // "=5" has no key, and a token without '=' is no fact.
            if (eq == std::string::npos || eq == 0) {
                error(file, t.line, who + ": expected KEY=VALUE, found '" + t.text + "'");
                continue;
            }
            fact f;
            f.key = t.text.substr(0, eq);
            f.text = t.text.substr(eq + 1);
            f.file = file;
            f.line = t.line;
            key_info info;
            if (!accept(f.key, info)) {
                error(file, t.line, who + ": unknown key '" + f.key + "'");
                continue;
            }
            // The order of the checks decides the message: an unknown key is reported before a
            // duplicate, and a duplicate before a bad value.
            if (!info.repeatable && !given.insert(f.key).second) {
                error(file, t.line, who + ": " + f.key + " given twice");
                continue;
            }
            if (!parse_value(info.type, f)) {
                error(file, t.line,
                      who + ": " + f.key + ": expected " +
                          (info.type == vtype::region      ? region_value_form(f.key)
                           : info.type == vtype::compare   ? compare_value_form(f.key)
                           : info.type == vtype::bl_target ? bl_target_value_form(f.key)
                           : info.type == vtype::reach     ? reach_value_form(f.key)
                           : info.type == vtype::flow      ? flow_value_form(f.key)
                           : info.type == vtype::values    ? value_fact_form(f.key)
                                                           : expected_form(info.type)) +
                          ", found '" + f.text + "'");
                continue;
            }
            facts.push_back(std::move(f));
        }
        return facts;
    }

    // The keys that set and build lines take as well as function lines:
    // pool and reread, counting the loads of all their functions, and
    // within, counting their instructions in a range.
    static bool group_function_key(const std::string& k, key_info& i) {
        // shared is read as A-B:N (path type), and shape_fault gives it the word-aligned range
        // checks of a pool.
        if (k == "shared") {  // set and build lines only: A-B:M
            i = {vtype::path, true};
            return true;
        }
        if (k != "pool" && k != "reread" && k != "within") return false;
        // at() cannot throw, since all three keys are in function_keys.
        i = function_keys().at(k);
        return true;
    }

    // Reports and drops the facts of a set or build line whose shape is
    // wrong (shape_fault), a within whose key counts no instructions, and a
    // second within of one range and key.
    void drop_misshapen(const std::string& file, const std::string& who, std::vector<fact>& facts) {
        // One set of (first, second, text) tuples serves the duplicate tests for within (range and
        // key), shared (range) and crossings (0, 0 and the place). Erasing leaves i on the next
        // fact.
        std::set<std::tuple<uint32_t, uint32_t, std::string>> counts;
        for (size_t i = 0; i < facts.size();) {
            const fact& x = facts[i];
            std::string wrong = shape_fault(x);
            // isa 2: the key may be of either instruction set.
            if (wrong.empty() && x.key == "within") wrong = counted_key_fault(x, 2);
            if (wrong.empty() && x.key == "within" && !counts.insert({x.first, x.second, x.counted}).second)
                wrong = x.key + " " + x.text + " given twice";
            if (wrong.empty() && x.key == "shared" && !counts.insert({x.first, x.second, x.key}).second)
                wrong = x.key + " " + hex(x.first) + "-" + hex(x.second) + " given twice";
            if (wrong.empty() && crossing_key(x.key)) wrong = crossing_shape_fault(x);
            if (wrong.empty() && crossing_key(x.key) && !counts.insert({0, 0, crossing_fact_place(x)}).second)
                wrong = crossing_fact_place(x) + " given twice";
            if (wrong.empty()) {
                ++i;
                continue;
            }
            error(file, facts[i].line, who + ": " + wrong);
            facts.erase(facts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // The keys of a set or build line (accept) and group, which states one
    // of them of a group of the line's functions.
    template <typename Accept>
    static auto accept_group(Accept accept) {
        // Adds group to a line's keys at the top level only; expand_groups then parses the inner
        // fact with the line's own keys.
        return [accept](const std::string& k, key_info& i) {
            if (k == "group") {
                i = {vtype::group, true};
                return true;
            }
            return accept(k, i);
        };
    }

    // Parses the fact each group states, with the keys of its line (accept;
    // not group itself), into the group's inner fact; drops and reports a
    // group whose range or fact is wrong, and a second fact of one range
    // and key (a repeatable key: of one range and place).
    template <typename Accept>
    void expand_groups(const std::string& file, const std::string& who, std::vector<fact>& facts, Accept accept) {
        // by_range gathers the inner facts of all groups of one range, so that drop_misshapen
        // finds a second within or crossing place among them. once holds the non-repeatable keys
        // per range.
        std::map<std::pair<uint32_t, uint32_t>, std::vector<fact>> by_range;
        std::set<std::tuple<uint32_t, uint32_t, std::string>> once;
        std::vector<fact> kept;
        for (fact& g : facts) {
            if (g.key != "group") {
                kept.push_back(std::move(g));
                continue;
            }
            const std::string wrong = group_shape_fault(g);
            if (!wrong.empty()) {
                error(file, g.line, who + ": " + wrong);
                continue;
            }
            const std::string inner_who = group_who(who, g);
            // The group's inner text (counted) is parsed as one KEY=VALUE token at the group's
            // line; if it fails, parse_facts has already reported it and inner is empty.
            std::vector<fact> inner = parse_facts(file, {token{g.counted, g.line}}, 0, inner_who,
                                                  [&accept](const std::string& k, key_info& i) {
                                                      return k != "group" && accept(k, i);
                                                  });
            if (inner.empty()) continue;
            key_info info;
            // Asked again only to learn whether the key may repeat; the key was already accepted.
            accept(inner[0].key, info);
            if (!info.repeatable && !once.insert({g.first, g.second, inner[0].key}).second) {
                error(file, g.line, inner_who + ": " + inner[0].key + " given twice");
                continue;
            }
            std::vector<fact>& same_range = by_range[{g.first, g.second}];
            same_range.push_back(inner[0]);
            // The facts already in same_range passed these checks before, so any drop can only be
            // the one just added. That group is then left out.
            const size_t before = same_range.size();
            drop_misshapen(file, inner_who, same_range);
            if (same_range.size() != before) continue;
            // The group keeps its parsed fact, which check_crossing_sets reads as inner[0].
            g.inner = std::move(inner);
            kept.push_back(std::move(g));
        }
        facts = std::move(kept);
    }

    void parse_entry(const std::string& file, const std::vector<token>& tokens) {
        const std::string& head = tokens[0].text;
        const int line = tokens[0].line;
        if (head == "include") {
            if (tokens.size() != 2) {
                error(file, line, "include takes one file name");
                return;
            }
            const std::string& name = tokens[1].text;
            // Absolute names are used as given, and other names are resolved against the including
            // file's directory: "b.txt" in "dir/a.txt" opens "dir/b.txt". The reported line is
            // that of the file name.
            parse_file(name[0] == '/' ? name : directory_of(file) + name, file, tokens[1].line);
            return;
        }
        if (head == "set") {
            // The name must be its own token, so "set x=1" is refused.
            if (tokens.size() < 2 || tokens[1].text.find('=') != std::string::npos) {
                error(file, line, "set takes a name (a number) before its facts");
                return;
            }
            const std::string& name = tokens[1].text;
            uint64_t n;
            // Only decimal digits, within 32 bits: "0x10" passes parse_number but fails the digit
            // test.
            if (!parse_number(name, n) || name.find_first_not_of("0123456789") != std::string::npos) {
                error(file, line, "set " + name + ": a set is named by a decimal number");
                return;
            }
            auto found = set_index.find(name);
            if (found != set_index.end()) {
                const set_desc& s = out.sets[found->second];
                error(file, line, "set " + name + " given twice (first at " + s.file + ":" +
                                      std::to_string(s.line) + ")");
                return;
            }
            set_desc s;
            s.name = name;
            s.file = file;
            s.line = line;
            // A set line takes, in order: pool, reread, within and shared; the crossing keys;
            // total reach keys; then counts, meaning totals or census keys, sums or meets of
            // either instruction set, with optional narrowing.
            auto accept = [](const std::string& k, key_info& i) {
                if (group_function_key(k, i)) return true;
                if (crossing_key(k)) {  // set and function lines
                    i = {vtype::crossing, true};
                    return true;
                }
                if (total_reach_key(k)) {
                    i = {vtype::reach, false};
                    return true;
                }
                i = {vtype::count, false};
                return total_keys().count(k) != 0 || census_key_known(k, 2) || census_sum_known(k, 2) ||
                       census_meet_known(k, 2);
            };
            // Shapes are checked on the top-level facts before the groups are expanded. A group
            // fact itself gets no fault from shape_fault and passes through to expand_groups.
            s.facts = parse_facts(file, tokens, 2, "set " + name, accept_group(accept));
            drop_misshapen(file, "set " + name, s.facts);
            expand_groups(file, "set " + name, s.facts, accept);
            // The index is taken before the push so it names the new set, and every function line
            // that follows belongs to it.
            set_index[name] = out.sets.size();
            current_set = out.sets.size();
            out.sets.push_back(std::move(s));
            return;
        }
        if (head == "build") {
            // Only one build line is allowed; a second is refused whole, pointing at the first.
            if (out.build.present) {
                error(file, line,
                      "build given twice (first at " + out.build.file + ":" +
                          std::to_string(out.build.line) + ")");
                return;
            }
            out.build.present = true;
            out.build.file = file;
            out.build.line = line;
            auto accept = [](const std::string& k, key_info& i) {
                if (group_function_key(k, i)) return true;
                if (total_reach_key(k)) {
                    i = {vtype::reach, false};
                    return true;
                }
                if (k == "lowest" || k == "highest")
                    i = {vtype::address, false};
                else if (k == "sets")
                    i = {vtype::names, false};
                else
                    i = {vtype::count, false};
                return total_keys().count(k) != 0 || build_only_keys().count(k) != 0 ||
                       census_key_known(k, 2) || census_sum_known(k, 2) || census_meet_known(k, 2);
            };
            out.build.facts = parse_facts(file, tokens, 1, "build", accept_group(accept));
            drop_misshapen(file, "build", out.build.facts);
            // A group states facts of its functions: none of the build's rows
            // and sets.
            expand_groups(file, "build", out.build.facts, [&accept](const std::string& k, key_info& i) {
                return build_only_keys().count(k) == 0 && accept(k, i);
            });
            return;
        }
        if (head == "data") {
            uint32_t start, bytes;
            if (tokens.size() != 2 || !parse_pair(tokens[1].text, '+', start, bytes)) {
                error(file, line, "data takes one START+BYTES");
                return;
            }
            // The stretch must fit in the 4 MiB image: start 0x083ffff0 with 0x10 bytes gives
            // 0x3ffff0 <= 0x400000 - 0x10 and passes, while 0x11 bytes fails.
            if (bytes == 0 || !in_rom(start) || start - 0x08000000u > 0x00400000u - bytes) {
                error(file, line, "data " + tokens[1].text + ": not a stretch of the cartridge image");
                return;
            }
            out.data.push_back({start, bytes, file, line});
            return;
        }
        if (head == "extern") {
            // A bare extern is reported, and the loop then reads nothing.
            if (tokens.size() < 2) error(file, line, "extern takes one or more function names");
            for (size_t i = 1; i < tokens.size(); ++i) parse_extern(file, tokens[i]);
            return;
        }
        // Any head starting with fn_ is taken as a function line, and parse_function checks the
        // rest of the name.
        if (head.compare(0, 3, "fn_") == 0) {
            parse_function(file, tokens);
            return;
        }
        error(file, line,
              "unknown entry '" + head + "' (expected a function name, set, build, data, extern or include)");
    }

    void parse_extern(const std::string& file, const token& t) {
        extern_desc e;
        if (!function_name_parse(t.text, e.first, e.thumb)) {
            error(file, t.line, "extern " + t.text + ": not a function name (fn_, eight lower-case hex digits, _0 or _1)");
            return;
        }
        // Thumb code must start on an even address and ARM code on a multiple of four: for
        // fn_08000102_0, 0x102 & 3 = 2, so it fails.
        if (e.first & (e.thumb ? 1u : 3u)) {
            error(file, t.line, "extern " + t.text + ": first PC " + hex(e.first) + " is not aligned for " +
                                    (e.thumb ? "Thumb" : "ARM") + " code");
            return;
        }
        // Unlike described functions, extern functions may lie only in the cartridge image.
        if (!in_rom(e.first)) {
            error(file, t.line, "extern " + t.text + ": first PC " + hex(e.first) + " lies outside the cartridge image");
            return;
        }
        auto known = extern_lines.find(t.text);
        if (known != extern_lines.end()) {
            error(file, t.line, "extern " + t.text + ": named twice (first at " + known->second.first + ":" +
                                    std::to_string(known->second.second) + ")");
            return;
        }
        extern_lines[t.text] = {file, t.line};
        e.name = t.text;
        e.file = file;
        e.line = t.line;
        out.externs.push_back(e);
    }

    // An extern function must not be one this description holds.
    void check_externs() {
        // Runs after all text is read, so an extern line may come before or after the function
        // line it names.
        for (const extern_desc& e : out.externs) {
            auto known = function_lines.find(e.name);
            if (known != function_lines.end())
                error(e.file, e.line, "extern " + e.name + ": described here (at " + known->second.first + ":" +
                                          std::to_string(known->second.second) + ")");
        }
    }

    // Every set that a calls.into or calls.from fact names is one of the
    // description's sets (a set line may name sets whose lines come later).
    void check_crossing_sets() {
        // Checks crossing and bl_in facts, including those inside groups, against set_index once
        // every set line is known. Only the first unknown set of each fact is reported.
        auto check = [this](const std::string& who, const std::vector<fact>& facts) {
            for (const fact& group : facts) {
                const fact& x = group.key == "group" ? group.inner[0] : group;
                if (!crossing_key(x.key) && !bl_in_key(x.key)) continue;
                for (const std::string& name : x.names)
                    if (!set_index.count(name)) {
                        error(x.file, x.line,
                              (group.key == "group" ? group_who(who, group) : who) + ": " + x.key + " " +
                                  x.text.substr(0, x.text.find(':')) + ": no set " + name);
                        break;
                    }
            }
        };
        for (const set_desc& s : out.sets) check("set " + s.name, s.facts);
        for (const function_desc& f : out.functions) check(f.name, f.facts);
    }

    void parse_function(const std::string& file, const std::vector<token>& tokens) {
        const std::string& name = tokens[0].text;
        const int line = tokens[0].line;
        function_desc f;
        if (!function_name_parse(name, f.first, f.thumb)) {
            error(file, line,
                  name + ": not a function name (fn_, eight lower-case hex digits, _0 or _1)");
            return;
        }
        if (f.first & (f.thumb ? 1u : 3u)) {
            error(file, line, name + ": first PC " + hex(f.first) + " is not aligned for " +
                                  (f.thumb ? "Thumb" : "ARM") + " code");
            return;
        }
        if (!in_ram(f.first) && !in_rom(f.first)) {
            error(file, line, name + ": first PC " + hex(f.first) +
                                  " lies neither in the cartridge image nor in work RAM");
            return;
        }
        f.name = name;
        f.file = file;
        f.line = line;
        f.set = current_set;
        const bool thumb = f.thumb;
        // Besides function_keys, a function line takes census counts, sums and meets of its own
        // instruction set only (0 ARM, 1 Thumb), so arm: and thumb: narrowing is refused here.
        f.facts = parse_facts(file, tokens, 1, name, [thumb](const std::string& k, key_info& i) {
            auto found = function_keys().find(k);
            if (found != function_keys().end()) {
                i = found->second;
                return true;
            }
            i = {vtype::count, false};
            return census_key_known(k, thumb ? 1 : 0) || census_sum_known(k, thumb ? 1 : 0) ||
                   census_meet_known(k, thumb ? 1 : 0);
        });
        bool from_given = false;
        // from is not repeatable, so at most one is found. It is removed from the facts whether it
        // is accepted or not, and from_given is set even when it is refused, so a bad from= does
        // not also bring the missing-from error.
        for (size_t i = 0; i < f.facts.size(); ++i) {
            const fact& x = f.facts[i];
            if (x.key != "from") continue;
            from_given = true;
            if (!f.in_ram()) {
                error(file, x.line, name + ": from: only functions in work RAM have a copy elsewhere");
            } else if (x.first == 1 && (x.second == 1) != f.thumb) {
                error(file, x.line, name + ": from: " + x.text + " is code of the other instruction set");
            } else if (!in_rom(static_cast<uint32_t>(x.number)) ||
                       (x.number & (f.thumb ? 1u : 3u))) {
                error(file, x.line, name + ": from: " + x.text +
                                        " is not an aligned address in the cartridge image");
            } else {
                f.has_from = true;
                f.from = static_cast<uint32_t>(x.number);
            }
            f.facts.erase(f.facts.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        // One branch fact per site, one join fact of each kind per address,
        // one lit fact per literal word, one align and one match fact per
        // other function, one op fact per address and key and one within
        // fact per range and key, one exits or enters fact per range, one
        // preds fact per address and one dom fact per X, Y and S: a second
        // one could only repeat or contradict the first. Align and match
        // compare the function with another one, not with itself.
        std::set<std::pair<std::string, uint32_t>> places;
        std::set<std::tuple<std::string, uint32_t, uint32_t, std::string>> counts;
        for (size_t i = 0; i < f.facts.size();) {
            const std::string& k = f.facts[i].key;
            const bool registers = k == "reads" || k == "writes" || k == "live" || k == "live.next";
            // register_fault runs first because it fills second and number with the masks that the
            // duplicate test below compares; x is taken after that change.
            std::string wrong = registers ? register_fault(f.facts[i]) : "";
            const fact& x = f.facts[i];
            if (wrong.empty()) wrong = shape_fault(x);
            // The range text is part of the key, so the same registers over different @A-B ranges
            // are distinct facts.
            const std::string span = x.addresses.empty() || !registers
                                         ? std::string()
                                         : "@" + hex(x.addresses[0]) + "-" + hex(x.addresses[1]);
            if (wrong.empty() && registers && !counts.insert({x.key, x.first, x.second, span}).second)
                wrong = x.key + " " + (x.key != "reads" && x.key != "writes" ? hex(x.first) + ":" : "") +
                        register_list_text(static_cast<uint16_t>(x.second)) + span + " given twice";
            if (wrong.empty() && (x.key == "op" || x.key == "within"))
                wrong = counted_key_fault(x, thumb ? 1 : 0);
            if (wrong.empty() && (x.key == "op" || x.key == "within") &&
                !counts.insert({x.key, x.first, x.second, x.counted}).second)
                wrong = x.key + " " + x.text + " given twice";
            if (wrong.empty() && x.key == "calls_in" &&
                !counts.insert({x.key, x.first, x.second, x.calls[0].first}).second)
                wrong = x.key + " " + hex(x.first) + "-" + hex(x.second) + ":" + x.calls[0].first + " given twice";
            if (wrong.empty() && x.key == "links") wrong = links_fault(x, thumb);
            if (wrong.empty() && region_key(x.key)) wrong = region_shape_fault(x);
            if (wrong.empty() && bl_target_key(x.key)) wrong = bl_target_shape_fault(x);
            if (wrong.empty() && crossing_key(x.key)) wrong = crossing_shape_fault(x);
            if (wrong.empty() && crossing_key(x.key) && !counts.insert({x.key, 0, 0, crossing_fact_place(x)}).second)
                wrong = crossing_fact_place(x) + " given twice";
            if (wrong.empty() && bl_target_key(x.key) && !counts.insert({x.key, x.first, x.second, ""}).second)
                wrong = bl_target_fact_place(x) + " given twice";
            if (wrong.empty() && reach_key(x.key)) wrong = reach_shape_fault(x);
            if (wrong.empty() && bl_in_key(x.key) && !counts.insert({x.key, 0, 0, crossing_fact_place(x)}).second)
                wrong = crossing_fact_place(x) + " given twice";
            if (wrong.empty() && value_key(x.key)) wrong = value_shape_fault(f.facts[i]);
            if (wrong.empty() && value_key(x.key) && !counts.insert({x.key, 0, 0, value_fact_place(x)}).second)
                wrong = x.key + " " + value_fact_place(x) + " given twice";
            if (wrong.empty() && stack_key(x.key)) wrong = stack_shape_fault(x);
            if (wrong.empty() && stack_key(x.key) && !counts.insert({x.key, 0, 0, stack_fact_place(x)}).second)
                wrong = x.key + " " + stack_fact_place(x) + " given twice";
            if (wrong.empty() && region_key(x.key) &&
                !counts.insert({x.key, 0, 0, region_fact_place(x)}).second)
                wrong = x.key + " " + region_fact_place(x) + " given twice";
            if (wrong.empty() && flow_key(x.key)) wrong = flow_shape_fault(x);
            // Flow facts whose place is empty get no duplicate test.
            if (wrong.empty() && flow_key(x.key) && !flow_fact_place(x).empty() &&
                !counts.insert({x.key, 0, 0, flow_fact_place(x)}).second)
                wrong = x.key + " " + flow_fact_place(x) + " given twice";
            // The place of a links fact is its text up to the last colon: "eq+ne:bl1:2" gives
            // "eq+ne:bl1".
            if (wrong.empty() && x.key == "links" &&
                !counts.insert({x.key, 0, 0, x.text.substr(0, x.text.rfind(':'))}).second)
                wrong = x.key + " " + x.text.substr(0, x.text.rfind(':')) + " given twice";
            if (wrong.empty() && (x.key == "path" || x.key == "ordered") &&
                !counts.insert({x.key, x.first, x.second, ""}).second)
                wrong = x.key + " " + hex(x.first) + "-" + hex(x.second) + " given twice";
            if (wrong.empty() && (x.key == "dup" || x.key == "dup_in" || x.key == "twins"))
                wrong = others_fault(x, name, thumb);
            if (wrong.empty() && compare_key(x.key)) wrong = compare_shape_fault(x);
            // These four compare with another function named by its first PC. That PC may not be
            // the function's own, and together with places there is one fact per key and other
            // function.
            const bool twin = x.key == "align" || x.key == "match" || x.key == "differ" || x.key == "common";
            if (wrong.empty() && twin && x.first == f.first)
                wrong = x.key + " " + x.text + ": OTHER " + hex(x.first) + " is the function itself";
            if (wrong.empty() && (x.key == "branch" || x.key == "load" || x.key.compare(0, 4, "join") == 0 ||
                                  x.key == "lit" || twin) &&
                !places.insert({x.key, x.first}).second)
                wrong = x.key + " " + hex(x.first) + " given twice";
            // The fact is erased and i stays, so the next fact is read next.
            if (!wrong.empty()) {
                error(file, x.line, name + ": " + wrong);
                f.facts.erase(f.facts.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
        // A work-RAM function without from= is not added at all, and its name is not recorded
        // either, so a later line of the same name is not reported as given twice.
        if (f.in_ram() && !from_given) {
            error(file, line, name + ": a function in work RAM needs from= (where the image holds its code)");
            return;
        }
        auto known = function_lines.find(name);
        if (known != function_lines.end()) {
            error(file, line, name + ": function given twice (first at " + known->second.first + ":" +
                                  std::to_string(known->second.second) + ")");
            return;
        }
        // Recorded only for a function that is kept, for later duplicate lines and check_externs.
        function_lines[name] = {file, line};
        out.functions.push_back(std::move(f));
    }
};

bool parse_with(description& out, std::vector<std::string>& errors,
                const std::function<void(parser&)>& run) {
    // Clears whatever out held before. Set 0 is the unnamed set that function lines join before
    // any set line.
    out = description{};
    out.sets.push_back(set_desc{});  // the unnamed set
    // Success means that this run added no errors; entries already in errors do not count.
    const size_t before = errors.size();
    parser p(out, errors);
    run(p);
    // These need every line read, since extern and set lines may come after the lines they
    // concern.
    p.check_externs();
    p.check_crossing_sets();
    return errors.size() == before;
}

}  // namespace

std::string hex(uint64_t v) {
    char s[24];
    // Always "0x" and at least eight lower-case digits, more for larger values: hex(0x1234) gives
    // "0x00001234". The buffer holds 0x, sixteen digits and the terminator.
    std::snprintf(s, sizeof s, "0x%08llx", static_cast<unsigned long long>(v));
    return s;
}

bool function_name_parse(const std::string& name, uint32_t& first, bool& thumb) {
    // Exactly thirteen characters, "fn_" + eight lower-case hex digits + '_' + 0 or 1:
    // fn_08000100_1 gives first 0x08000100 and Thumb. Since upper-case digits fail, each address
    // has only one spelling.
    if (name.size() != 13 || name.compare(0, 3, "fn_") != 0 || name[11] != '_') return false;
    uint32_t v = 0;
    for (size_t i = 3; i < 11; ++i) {
        const char c = name[i];
        if (c >= '0' && c <= '9')
            v = v * 16 + (c - '0');
        else if (c >= 'a' && c <= 'f')
            v = v * 16 + (c - 'a' + 10);
        else
            return false;
    }
    if (name[12] != '0' && name[12] != '1') return false;
    first = v;
    thumb = name[12] == '1';
    return true;
}

const std::vector<std::string>& census_keys_arm() {
    // Built on the first call and kept for the rest of the run.
    static const std::vector<std::string> keys = make_arm_keys();
    return keys;
}

const std::vector<std::string>& census_keys_thumb() {
    static const std::vector<std::string> keys = make_thumb_keys();
    return keys;
}

bool census_key_known(const std::string& key, int isa) {
    // On set and build lines a census key may be narrowed to the functions of
    // one instruction set: arm:KEY, thumb:KEY.
    if (isa == 2) {
        // isa 0 is ARM, 1 is Thumb and 2 is either. Only isa 2 strips a prefix, and the recursive
        // call passes 0 or 1, so "arm:arm:dp.add" fails. With isa 1, "thumb:t2.and" is not known.
        if (key.compare(0, 4, "arm:") == 0) return census_key_known(key.substr(4), 0);
        if (key.compare(0, 6, "thumb:") == 0) return census_key_known(key.substr(6), 1);
    }
    static const std::set<std::string> arm(census_keys_arm().begin(), census_keys_arm().end());
    static const std::set<std::string> thumb(census_keys_thumb().begin(), census_keys_thumb().end());
    // With isa 2 a key of either list passes; the common keys are in both lists.
    return (isa != 1 && (arm.count(key) || block_list_key(key))) ||
           (isa != 0 && (thumb.count(key) || thumb_list_key(key)));
}

bool census_key_is_maximum(const std::string& key) {
    // These hold a largest value rather than a count, so they can be neither summed nor used where
    // instructions are counted.
    return key == "ldr_pc.max_offset" || key == "jump.longest";
}

bool census_key_counts_instructions(const std::string& key) {
    // Keys of targets, landings, lone BL halves and of bytes (hole., tail., bytes.) do not count
    // instructions, so op, within, meets and most sums refuse them.
    return !census_key_is_maximum(key) && key != "jump.targets" && key != "landed" && key != "bl1.alone" &&
           key != "bl2.alone" && key.compare(0, 5, "hole.") != 0 && key.compare(0, 5, "tail.") != 0 &&
           key.compare(0, 6, "bytes.") != 0;
}

// Empty parts are kept ("a++b" gives three parts), and the empty part then fails the key lookup.
std::vector<std::string> census_parts(const std::string& key, char joint) { return split(key, joint); }

std::vector<std::string> census_sum_parts(const std::string& key) { return census_parts(key, '+'); }

bool census_meet_known(const std::string& key, int isa) {
    if (isa == 2) {
        // On set and build lines the whole may be narrowed to one instruction set.
        if (key.compare(0, 4, "arm:") == 0) return census_meet_known(key.substr(4), 0);
        if (key.compare(0, 6, "thumb:") == 0) return census_meet_known(key.substr(6), 1);
    }
    // A meet needs two or more parts, such as "t2.and&cond.eq". Each part must be bare (narrowing
    // applies to the whole), known in isa, counting instructions, and not repeated.
    const std::vector<std::string> parts = census_parts(key, '&');
    if (parts.size() < 2) return false;
    std::set<std::string> once;
    for (const std::string& k : parts)
        if (k.find(':') != std::string::npos || !census_key_known(k, isa) || !census_key_counts_instructions(k) ||
            !once.insert(k).second)
            return false;
    return true;
}

namespace {

// Two keys that count the same kind of untranslated bytes in the holes and
// behind the last instruction (hole.pad and tail.pad ...), in either order;
// on set and build lines each may be narrowed the same way.
bool untranslated_pair(const std::vector<std::string>& parts) {
    // Exactly two parts with the same narrowing and kind and different places: hole.pad+tail.pad
    // and arm:tail.words+arm:hole.words pass, while hole.pad+tail.words and hole.pad+hole.pad
    // fail.
    if (parts.size() != 2) return false;
    auto split = [](const std::string& k, std::string& narrow, std::string& place, std::string& kind) {
        const size_t colon = k.find(':');
        narrow = colon == std::string::npos ? "" : k.substr(0, colon);
        const std::string plain = colon == std::string::npos ? k : k.substr(colon + 1);
        const size_t dot = plain.find('.');
        if (dot == std::string::npos) return false;
        place = plain.substr(0, dot);
        kind = plain.substr(dot + 1);
        return (place == "hole" || place == "tail") &&
               (kind == "pad" || kind == "words" || kind == "table" || kind == "other");
    };
    std::string n1, p1, k1, n2, p2, k2;
    return split(parts[0], n1, p1, k1) && split(parts[1], n2, p2, k2) && n1 == n2 && k1 == k2 && p1 != p2;
}

}  // namespace

bool census_sum_known(const std::string& key, int isa) {
    // Needs two or more distinct known parts, each of which may be narrowed on its own. A part
    // that counts no instructions is allowed only within a hole/tail pair: t2.and+t2.eor passes,
    // but hole.pad+t2.and and bytes.span+bytes.stretch fail.
    const std::vector<std::string> parts = census_sum_parts(key);
    if (parts.size() < 2) return false;
    std::set<std::string> once;
    for (const std::string& k : parts) {
        const size_t colon = k.find(':');
        const std::string plain = colon == std::string::npos ? k : k.substr(colon + 1);
        if (!census_key_known(k, isa) || !once.insert(k).second) return false;
        // Keys of the bytes a function leaves untranslated add up only with
        // their counterpart of the other place: hole.X+tail.X.
        if (!census_key_counts_instructions(plain) && !untranslated_pair(parts)) return false;
    }
    return true;
}

bool census_sum_counts_instructions(const std::string& key) {
    // A sum counts instructions only when every part does, with narrowing stripped from each part;
    // a hole.X+tail.X sum does not.
    for (const std::string& k : census_sum_parts(key)) {
        const size_t colon = k.find(':');
        if (!census_key_counts_instructions(colon == std::string::npos ? k : k.substr(colon + 1))) return false;
    }
    return true;
}

bool description_parse_file(const std::string& path, description& out,
                            std::vector<std::string>& errors) {
    // The top-level file has no including file, so a failure to open it is reported under its own
    // path.
    return parse_with(out, errors, [&](parser& p) { p.parse_file(path, "", 0); });
}

bool description_parse_text(const std::string& name, const std::string& text, description& out,
                            std::vector<std::string>& errors) {
    return parse_with(out, errors, [&](parser& p) {
        // The name goes on the include stack, so the text cannot include a file of that name;
        // relative includes resolve against the name's directory.
        p.include_stack.push_back(name);
        p.parse_text(name, text);
    });
}

}  // namespace recomp
