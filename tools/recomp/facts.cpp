#include "tools/recomp/facts.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/recomp/compare.h"
#include "tools/recomp/loops.h"
#include "tools/recomp/paths.h"
#include "tools/recomp/bltargets.h"
#include "tools/recomp/crossings.h"
#include "tools/recomp/groups.h"
#include "tools/recomp/reach.h"
#include "tools/recomp/regions.h"
#include "tools/recomp/stackwords.h"
#include "tools/recomp/values.h"
#include "tools/recomp/regs.h"

namespace recomp {

namespace {

const char* const arm_operations[16] = {"and", "eor", "sub", "rsb", "add", "adc", "sbc", "rsc",
                                        "tst", "teq", "cmp", "cmn", "orr", "mov", "bic", "mvn"};
const char* const thumb_alu[16] = {"and", "eor", "lsl", "lsr", "asr", "adc", "sbc", "ror",
                                   "tst", "neg", "cmp", "cmn", "orr", "mul", "bic", "mvn"};
const char* const thumb_class4[8] = {"str", "strh", "strb", "ldrsb", "ldr", "ldrh", "ldrb", "ldrsh"};
const char* const thumb_class1[4] = {"mov", "cmp", "add", "sub"};
const char* const thumb_class3[4] = {"add", "cmp", "mov", "bx"};
const char* const thumb_class5[4] = {"str", "ldr", "strb", "ldrb"};
const char* const conditions[14] = {"eq", "ne", "cs", "cc", "mi", "pl", "vs",
                                    "vc", "hi", "ls", "ge", "lt", "gt", "le"};

// A register list as a key's last part: four lower-case hex digits.
std::string list_key(uint32_t list) {
    char s[8];
    std::snprintf(s, sizeof s, "0x%04x", list & 0xffff);
    return s;
}

std::string name_of(const description& desc, size_t i) { return desc.functions[i].name; }

// The shift of a register operand (bits 0-11 of a data-processing or
// single-transfer word): "plain" for LSL #0, RRX for ROR #0, "regshift"
// for an amount held in a register.
std::string shift_name(uint32_t operand) {
    if (operand & 0x10) return "regshift";
    const uint32_t type = (operand >> 5) & 3, amount = (operand >> 7) & 31;
    switch (type) {
    case 0: return amount ? "lsl" : "plain";
    case 1: return "lsr";
    case 2: return "asr";
    default: return amount ? "ror" : "rrx";
    }
}

// The addressing keys of a single or halfword transfer: PREFIX.KIND,
// PREFIX.KIND.{off,pre,post} and the same with .up or .down.
void add_addressing(std::vector<std::string>& k, const std::string& prefix, const std::string& kind,
                    uint32_t p, uint32_t u, uint32_t w) {
    const std::string base = prefix + "." + kind;
    const std::string mode = base + (!p ? ".post" : w ? ".pre" : ".off");
    k.push_back(base);
    k.push_back(mode);
    k.push_back(mode + (u ? ".up" : ".down"));
}

std::string swi_key(uint32_t service) {
    char s[16];
    std::snprintf(s, sizeof s, "swi.%02x", service & 0xff);
    return s;
}

// Whether an instruction is a B or a conditional B (not a BL), and where it goes.
bool branch_of(const instruction& ins, found_function::branch_to& to) {
    if (!ins.thumb && ins.arm.form == arm_form::b && !ins.arm.args[0]) {
        to.target = decode_arm_branch_target(ins.pc, ins.arm);
        to.conditional = ins.arm.cond != 14;
        return true;
    }
    if (ins.thumb && (ins.th.form == thumb_form::b || ins.th.form == thumb_form::bcond)) {
        to.target = decode_thumb_branch_target(ins.pc, ins.th);
        to.conditional = ins.th.form == thumb_form::bcond;
        return true;
    }
    return false;
}

// Whether an instruction is a PC-relative word load, and the address of the
// literal it reads (where the code runs): Thumb ldr rd, [pc, #imm] reads
// ((PC + 4) & ~3) + imm; ARM LDR rd, [pc, #+-imm12] (a word, offset
// addressing, no writeback, any condition) reads PC + 8 +- imm12.
bool word_literal(const instruction& ins, uint32_t& at) {
    if (ins.thumb) {
        if (ins.th.form != thumb_form::pc_load) return false;
        at = ((ins.pc + 4) & ~3u) + ins.th.args[1];
        return true;
    }
    const uint32_t* a = ins.arm.args;  // I P U B W L Rn Rd offset
    if (ins.arm.form != arm_form::mem || a[0] || !a[1] || a[3] || a[4] || !a[5] || a[6] != 15) return false;
    at = a[2] ? ins.pc + 8 + a[8] : ins.pc + 8 - a[8];
    return true;
}

// The census keys that depend on the function around an instruction: where
// a branch goes, what a BL that calls nothing is, where a literal lies (and
// whether it lies past the first pool after its load: the first hole that
// starts above the load, or the bytes after the last translated instruction
// when no hole does).
std::vector<std::string> context_census(const instruction& ins, const std::set<uint32_t>& own, uint32_t first,
                                        uint32_t last, const std::vector<std::pair<uint32_t, uint32_t>>& holes) {
    std::vector<std::string> k;
    if (ins.bl && ins.callee < 0 && ins.named_callee.empty())
        k.push_back(ins.bl_local ? "bl.local" : "bl.none");
    found_function::branch_to to;
    if (branch_of(ins, to)) {
        k.push_back(to.target > ins.pc ? "jump.forward" : "jump.backward");
        if (to.target <= ins.pc) k.push_back(to.conditional ? "jump.backward.bcc" : "jump.backward.b");
        // A conditional branch to the instruction after next skips exactly one.
        if (to.conditional && to.target == ins.pc + (ins.thumb ? 4u : 8u)) k.push_back("jump.skip.bcc");
        if (!own.count(to.target)) k.push_back("jump.out");
    }
    if (ins.table_only) {
        k.push_back("reach.table");
        if (ins.table_head) k.push_back("reach.table.head");
    }
    uint32_t at;
    if (ins.thumb && word_literal(ins, at)) {
        if (own.count(at) || own.count(at + 2))
            k.push_back("ldr_pc.on_code");
        else if (at < first)
            k.push_back("ldr_pc.before");
        else if (at > last)
            k.push_back("ldr_pc.after");
        else
            k.push_back("ldr_pc.hole");
        auto hole = std::upper_bound(holes.begin(), holes.end(), ins.pc,
                                     [](uint32_t pc, const std::pair<uint32_t, uint32_t>& h) { return pc < h.first; });
        if (hole != holes.end() ? at < hole->first || at - hole->first >= hole->second : at <= last)
            k.push_back("ldr_pc.further");
    }
    return k;
}

// What kind of instruction a function's last translated one is.
std::string end_kind(const instruction& ins) {
    if (!ins.thumb) {
        const arm_decoded& d = ins.arm;
        const uint32_t* a = d.args;
        switch (d.form) {
        case arm_form::bx: return a[0] == 14 ? "bx_lr" : "bx";
        case arm_form::b: return a[0] ? "bl" : d.cond == 14 ? "b" : "bcc";
        case arm_form::swi: return "swi";
        case arm_form::block: return a[4] && (a[6] & 0x8000) ? "ldm_pc" : "other";
        case arm_form::dp: return a[4] == 15 && !(a[1] >= 8 && a[1] <= 11) ? "mov_pc" : "other";
        default: return "other";
        }
    }
    const thumb_decoded& d = ins.th;
    const uint32_t* a = d.args;
    switch (d.form) {
    case thumb_form::b: return "b";
    case thumb_form::bcond: return "bcc";
    case thumb_form::bl_high:
    case thumb_form::bl_low: return "bl";
    case thumb_form::swi: return "swi";
    case thumb_form::format:
        if (a[0] == 3 && a[1] == 3) return a[2] == 14 ? "bx_lr" : "bx";
        if (a[0] == 3 && (a[1] == 0 || a[1] == 2) && a[3] == 15) return "mov_pc";
        if (a[0] == 10 && a[1] && a[3]) return "pop_pc";
        return "other";
    default: return "other";
    }
}

}  // namespace

std::vector<std::string> census_of(const instruction& ins) {
    std::vector<std::string> k;
    if (!ins.thumb) {
        const arm_decoded& d = ins.arm;
        const uint32_t* a = d.args;
        if (d.form == arm_form::never) return {"never"};
        if (d.cond != 14) k.push_back(std::string("cond.") + conditions[d.cond]);
        const char* form = nullptr;  // the name of its per-form condition keys
        switch (d.form) {
        case arm_form::b:
            if (a[0]) {
                k.push_back("bl");
            } else {
                k.push_back("b");
                if (d.cond != 14) k.push_back("bcc");
                form = "b";
            }
            break;
        case arm_form::bx:
            k.push_back("bx");
            k.push_back("bx.r" + std::to_string(a[0]));
            form = "bx";
            break;
        case arm_form::swi:
            k.push_back("swi");
            k.push_back(swi_key(a[0]));
            break;
        case arm_form::swp: k.push_back("swp"); break;
        case arm_form::dp: {
            const uint32_t op = a[1];
            const std::string name = arm_operations[op];
            k.push_back("arm_dp");
            k.push_back("dp." + name);
            const bool compare = op >= 8 && op <= 11, move = op == 13 || op == 15;
            if (a[2] && !compare) k.push_back("dp." + name + "s");
            if (!a[2] && compare) k.push_back("dp.nos");
            if (a[0]) {
                k.push_back("dp.imm");
                if (a[5] >> 8) k.push_back("dp.rot");
            } else {
                k.push_back("dp.reg");
                const std::string shift = shift_name(a[5]);
                k.push_back("dp." + shift);
                if (shift == "asr" && ((a[5] >> 7) & 31) == 0) k.push_back("dp.asr32");
                if (a[2] && shift != "plain") k.push_back("dp.s_shift");
                if ((a[5] & 15) == 15) k.push_back("dp.rm_pc");
            }
            if (!move && a[3] == 15) k.push_back("dp.rn_pc");
            if (!compare && a[4] == 15) k.push_back("dp.rd_pc");
            if ((move && a[3] != 0) || (compare && a[4] != 0)) k.push_back("dp.sbz");
            form = "dp";
            break;
        }
        case arm_form::mem: {
            const std::string op = std::string(a[5] ? "ldr" : "str") + (a[3] ? "b" : "");
            const std::string kind = a[0] ? "reg" : "imm";
            k.push_back("arm_mem");
            k.push_back("mem." + op);
            if (a[5] && a[6] == 15) k.push_back("literal");
            add_addressing(k, "mem." + op, kind, a[1], a[2], a[4]);
            k.push_back("mem." + op + ".r" + std::to_string(a[6]));
            k.push_back("mem." + kind);
            if (!a[1] && a[4]) k.push_back("mem.t");
            if (!a[1] || a[4]) k.push_back("mem.wb");
            if (a[0]) {
                const std::string shift = shift_name(a[8]);
                k.push_back("mem.reg." + shift);
                const uint32_t amount = (a[8] >> 7) & 31;
                if (shift == "lsl" || shift == "ror") k.push_back("mem.reg." + shift + std::to_string(amount));
                if (shift == "lsr" || shift == "asr")
                    k.push_back("mem.reg." + shift + std::to_string(amount ? amount : 32));
            }
            if (a[6] == 15) k.push_back("mem.rn_pc");
            if (a[7] == 15) k.push_back("mem.rd_pc");
            form = "mem";
            break;
        }
        case arm_form::half: {
            const std::string op = !a[4] ? "strh" : a[8] == 1 ? "ldrh" : a[8] == 2 ? "ldrsb" : "ldrsh";
            const std::string kind = a[2] ? "imm" : "reg";
            k.push_back("arm_half");
            k.push_back("half." + op);
            add_addressing(k, "half." + op, kind, a[0], a[1], a[3]);
            k.push_back("half." + op + ".r" + std::to_string(a[5]));
            k.push_back("half." + kind);
            if (!a[0] || a[3]) k.push_back("half.wb");
            if (a[8] == 0) k.push_back("half.sh0");
            if (!a[4] && a[8] >= 2) k.push_back("half.signed_store");
            if (a[5] == 15) k.push_back("half.rn_pc");
            if (a[6] == 15) k.push_back("half.rd_pc");
            form = "half";
            break;
        }
        case arm_form::mul:
            k.push_back("arm_mul");
            k.push_back(a[2] ? "mul.mla" : "mul.mul");
            if (a[3]) k.push_back("mul.s");
            form = "mul";
            break;
        case arm_form::mul_long:
            k.push_back("arm_mul");
            k.push_back(std::string("mul.") + (a[1] ? "s" : "u") + (a[2] ? "mlal" : "mull"));
            if (a[3]) k.push_back("mul.s");
            form = "mul";
            break;
        case arm_form::block: {
            const std::string op = a[4] ? "ldm" : "stm";
            const std::string mode = std::string(a[1] ? "i" : "d") + (a[0] ? "b" : "a");
            const std::string base = "block." + op + "." + mode;
            const std::string wb = base + (a[3] ? ".wb" : ".nowb");
            const std::string reg = wb + ".r" + std::to_string(a[5]);
            k.push_back("arm_block");
            k.push_back("block." + op);
            k.push_back(base);
            k.push_back(wb);
            k.push_back(reg);
            k.push_back(reg + "." + list_key(a[6]));
            if (a[2]) k.push_back("block.s");
            if (a[6] & 0x8000) k.push_back("block." + op + ".pc");
            const bool own = (a[6] >> a[5]) & 1, two = __builtin_popcount(a[6]) == 2;
            if (own) k.push_back("block." + op + ".own");
            if (two) k.push_back("block." + op + ".two");
            if (own && two) k.push_back("block." + op + ".two.own");
            form = "block";
            break;
        }
        case arm_form::mrs: {
            const std::string psr = a[1] ? "spsr" : "cpsr";
            k.push_back("arm_status");
            k.push_back("status.mrs");
            k.push_back("status.mrs." + psr);
            k.push_back("status.mrs." + psr + ".r" + std::to_string(a[2]));
            form = "status";
            break;
        }
        case arm_form::msr: {
            const std::string psr = a[1] ? "spsr" : "cpsr";
            k.push_back("arm_status");
            k.push_back("status.msr");
            k.push_back("status.msr." + psr);
            k.push_back("status.msr.mask" + std::to_string(a[2]));
            if (a[3] & 0x10000) {
                k.push_back("status.msr.imm");
            } else {
                k.push_back("status.msr.reg");
                k.push_back("status.msr." + psr + ".r" + std::to_string(a[3] & 15));
            }
            form = "status";
            break;
        }
        default: break;
        }
        if (form && d.cond != 14) {
            k.push_back(std::string(form) + ".cond");
            k.push_back(std::string(form) + ".cond." + conditions[d.cond]);
        }
        return k;
    }
    const thumb_decoded& d = ins.th;
    const uint32_t* a = d.args;
    switch (d.form) {
    case thumb_form::pc_load: return {"ldr_pc", "ldr_pc.r" + std::to_string(a[0])};
    case thumb_form::b: return {"b"};
    case thumb_form::bcond:
        if (a[0] >= 14) return {"bcc"};
        return {"bcc", std::string("cond.") + conditions[a[0]]};
    case thumb_form::bl_high: return {"bl1"};
    case thumb_form::bl_low: return {"bl2"};
    case thumb_form::swi: return {"swi", swi_key(a[0])};
    case thumb_form::format: break;
    default: return {};
    }
    k.push_back("class" + std::to_string(a[0]));
    switch (a[0]) {
    case 0:
        if (a[1] < 3) {
            k.push_back(a[1] == 0 ? "t0.lsl" : a[1] == 1 ? "t0.lsr" : "t0.asr");
        } else if (!(a[2] & 0x10)) {
            k.push_back((a[2] & 8) ? "t0.sub" : "t0.add");
        } else if (a[2] & 8) {
            k.push_back("t0.subi");
        } else {
            k.push_back("t0.addi");
            if ((a[2] & 7) == 0) k.push_back("t0.mov");
        }
        break;
    case 1: k.push_back(std::string("t1.") + thumb_class1[a[1]]); break;
    case 2: k.push_back(std::string("t2.") + thumb_alu[a[1]]); break;
    case 3:
        k.push_back(std::string("t3.") + thumb_class3[a[1]]);
        if (a[1] == 0 && a[3] == 15) k.push_back("t3.addpc");
        if (a[1] == 2 && a[3] == 15) {
            k.push_back("t3.movpc");
            k.push_back("t3.movpc.r" + std::to_string(a[2]));
        }
        if (a[1] == 3) k.push_back("t3.bx.r" + std::to_string(a[2]));
        if (a[1] < 3) {  // the high registers an ADD, CMP or MOV names, once each
            for (uint32_t r = 8; r < 16; ++r)
                if (a[2] == r || a[3] == r) k.push_back("t3.r" + std::to_string(r));
            if (a[2] >= 8 && a[3] >= 8) k.push_back("t3.hihi");
            if (a[2] < 8 && a[3] < 8) k.push_back("t3.lolo");
        }
        break;
    case 4: k.push_back(std::string("t4.") + thumb_class4[a[1]]); break;
    case 5: k.push_back(std::string("t5.") + thumb_class5[a[1]]); break;
    case 6: k.push_back(a[1] ? "t6.ldrh" : "t6.strh"); break;
    case 7: k.push_back(a[1] ? "t7.ldr" : "t7.str"); break;
    case 8: k.push_back(a[1] ? "t8.sp" : "t8.pc"); break;
    case 9: k.push_back(a[1] ? "t9.sub" : "t9.add"); break;
    case 10: {
        k.push_back(a[1] ? "t10.pop" : "t10.push");
        if (a[3]) k.push_back(a[1] ? "t10.poppc" : "t10.pushlr");
        // The register list as 16 bits, lr (push) or pc (pop) included.
        const uint32_t list = (a[2] & 0xff) | (a[3] ? (a[1] ? 0x8000u : 0x4000u) : 0u);
        k.push_back(std::string(a[1] ? "t10.pop." : "t10.push.") + list_key(list));
        break;
    }
    default: {
        const std::string base = std::string(a[1] ? "t11.ldmia" : "t11.stmia") + ".r" + std::to_string(a[2]);
        k.push_back(a[1] ? "t11.ldmia" : "t11.stmia");
        k.push_back(base);
        k.push_back(base + "." + list_key(a[3] & 0xff));
        break;
    }
    }
    return k;
}

found_function function_found(const description& desc, const analysis& a, size_t index) {
    const function_result& r = a.functions[index];
    found_function f;
    f.first = r.first;
    f.instructions = r.code.size();
    f.rows = r.rows;
    if (r.code.empty()) return f;
    f.last = r.code.back().pc;
    f.ends = end_kind(r.code.back());
    const uint32_t size = r.thumb ? 2 : 4;
    uint32_t run_first = r.code.front().pc, previous = run_first;
    for (size_t i = 1; i <= r.code.size(); ++i) {
        if (i < r.code.size() && r.code[i].pc == previous + size) {
            previous = r.code[i].pc;
            continue;
        }
        f.runs.emplace_back(run_first, previous);
        if (i < r.code.size()) {
            f.holes.emplace_back(previous + size, r.code[i].pc - previous - size);
            run_first = previous = r.code[i].pc;
        }
    }
    std::set<uint32_t> own, targets;
    for (const instruction& ins : r.code) own.insert(ins.pc);
    for (const instruction& ins : r.code) {
        std::vector<std::string>& keys = f.counted[ins.pc];
        keys = census_of(ins);
        for (std::string& k : context_census(ins, own, f.first, f.last, f.holes)) keys.push_back(std::move(k));
        for (const std::string& k : keys) f.census[k] += 1;
        if (ins.thumb && ins.th.form == thumb_form::pc_load) {
            uint64_t& most = f.census["ldr_pc.max_offset"];
            most = std::max<uint64_t>(most, ins.th.args[1]);
        }
        f.codes[ins.pc] = ins.code;
        uint32_t literal;
        if (word_literal(ins, literal)) f.literals[literal].push_back(ins.pc);
        found_function::branch_to to;
        if (branch_of(ins, to)) {
            f.branches[ins.pc] = to;
            targets.insert(to.target);
            // The distance from the branch's own address to its target.
            uint64_t& longest = f.census["jump.longest"];
            longest = std::max<uint64_t>(longest, to.target > ins.pc ? to.target - ins.pc : ins.pc - to.target);
        }
        if (ins.bl) {
            if (ins.callee >= 0) {
                f.bl_direct.push_back(ins.pc);
                f.calls[name_of(desc, static_cast<size_t>(ins.callee))] += 1;
                f.call_order.push_back(name_of(desc, static_cast<size_t>(ins.callee)));
            } else if (!ins.named_callee.empty()) {
                f.bl_direct.push_back(ins.pc);
                f.calls[ins.named_callee] += 1;
                f.call_order.push_back(ins.named_callee);
            } else {
                f.bl_plain.push_back(ins.pc);
            }
        }
        if (ins.table) {
            f.tables.emplace_back(ins.pc, ins.table_entries);
            f.table_bases[ins.pc] = ins.table_base;
        }
    }
    if (!targets.empty()) f.census["jump.targets"] = targets.size();
    return f;
}

// The census of the bytes a function leaves untranslated, in its holes
// (hole.) and from its last instruction to the end of its stretch (tail.):
// the halfword a stretch of them begins with when it begins two bytes above
// a multiple of 4 (alignment), the words of the function's jump tables, the
// words some PC-relative word load of the description reads, and the bytes
// that are none of these.
static void untranslated_census(const function_result& r, const std::set<uint32_t>& read, found_function& f) {
    if (r.code.empty()) return;
    std::set<uint32_t> table;
    for (const instruction& ins : r.code)
        if (ins.table)
            for (uint32_t n = 0; n < ins.table_entries; ++n) table.insert(ins.table_base + 4 * n);
    const uint32_t size = r.thumb ? 2 : 4;
    auto count = [&](const std::string& where, uint32_t at, uint32_t to) {
        if (at % 4 == 2 && to - at >= 2) {
            f.census[where + "pad"] += 1;
            at += 2;
        }
        // Stretches begin at instructions, so from here on at is word-aligned.
        for (; at < to; at += 4) {
            if (to - at >= 4 && (table.count(at) || read.count(at)))
                f.census[where + (table.count(at) ? "table" : "words")] += 1;
            else
                f.census[where + "other"] += std::min<uint32_t>(4, to - at);
        }
    };
    for (const auto& [start, bytes] : f.holes) count("hole.", start, start + bytes);
    const uint32_t after = r.code.back().pc + size;
    if (r.end > after) count("tail.", after, r.end);
}

// Of the other functions' B, conditional B and BL (of the same instruction
// set), how many land in each function's span past its first PC, up to the
// end of its stretch (a BL there is no call of it): census key landed.
static void landed_census(const analysis& a, std::vector<found_function>& found) {
    std::vector<std::pair<uint32_t, size_t>> targets;  // target, function
    for (size_t j = 0; j < found.size(); ++j)
        for (const instruction& ins : a.functions[j].code) {
            found_function::branch_to to;
            if (branch_of(ins, to)) targets.emplace_back(to.target, j);
            if (ins.bl && ins.bl_static) targets.emplace_back(ins.bl_target, j);
        }
    std::sort(targets.begin(), targets.end());
    for (size_t i = 0; i < found.size(); ++i) {
        const function_result& r = a.functions[i];
        if (r.left_out || r.code.empty()) continue;
        uint64_t& n = found[i].census["landed"];
        for (auto t = std::upper_bound(targets.begin(), targets.end(), std::make_pair(r.first, found.size()));
             t != targets.end() && t->first < r.end; ++t)
            if (t->second != i && a.functions[t->second].thumb == r.thumb) ++n;
    }
}

// Instructions that lie where another described function has code or reads
// a literal word (copies that share memory): on a translated PC of a function
// of the other instruction set, a Thumb PC two bytes above a translated ARM
// PC (the upper half of its word), and on a word that another function's
// PC-relative word load reads.
static void overlay_census(const analysis& a, std::vector<found_function>& found) {
    std::set<uint32_t> pcs[2];
    std::map<uint32_t, std::set<size_t>> readers;
    for (size_t i = 0; i < found.size(); ++i) {
        for (const instruction& ins : a.functions[i].code) pcs[ins.thumb ? 1 : 0].insert(ins.pc);
        for (const auto& [word, loads] : found[i].literals) readers[word].insert(i);
    }
    for (size_t i = 0; i < found.size(); ++i) {
        for (const instruction& ins : a.functions[i].code) {
            std::vector<const char*> keys;
            if (pcs[ins.thumb ? 0 : 1].count(ins.pc)) keys.push_back("overlay.other_set");
            if (ins.thumb && pcs[0].count(ins.pc - 2)) keys.push_back("overlay.upper_half");
            auto r = readers.find(ins.pc & ~3u);
            if (r != readers.end() && (r->second.size() > 1 || !r->second.count(i))) keys.push_back("overlay.literal");
            for (const char* k : keys) {
                found[i].counted[ins.pc].push_back(k);
                found[i].census[k] += 1;
            }
        }
    }
}

namespace {

// Whether two translated words are the same operation: equal, or two
// PC-relative literal loads that differ only in their offset (Thumb
// ldr rd, [pc, #imm]; ARM LDR or LDRB rd, [pc, #+-imm12]), or two BLs (the
// same Thumb half; ARM BL with the same condition) whatever their targets.
bool same_operation(uint32_t x, uint32_t y, bool thumb) {
    if (x == y) return true;
    if (thumb) {
        if ((x & 0xf800) == 0x4800) return (x >> 8) == (y >> 8);
        if ((x >> 11) == 0x1e || (x >> 11) == 0x1f) return (x >> 11) == (y >> 11);
        return false;
    }
    if ((x & 0x0e1f0000u) == 0x041f0000u) return (x & ~0x00800fffu) == (y & ~0x00800fffu);
    if ((x & 0x0f000000u) == 0x0b000000u) return (x >> 24) == (y >> 24);
    return false;
}

// Whether two translated instructions are alike once addresses are factored
// out: the same operation (above), or two B or two conditional branches with
// the same condition whatever their targets; BLs (ARM BL, Thumb second
// half) must also reach the same place.
bool alike(const instruction& p, const instruction& q) {
    const uint32_t x = p.code, y = q.code;
    if (!same_operation(x, y, p.thumb)) {
        const bool branch = p.thumb ? ((x >> 12) == 0xd && (x >> 8) != 0xdf && (x >> 8) == (y >> 8)) ||
                                          ((x >> 11) == 0x1c && (y >> 11) == 0x1c)
                                    : (x & 0x0f000000u) == 0x0a000000u && (x >> 24) == (y >> 24);
        if (!branch) return false;
    }
    if (p.bl != q.bl || p.bl_static != q.bl_static) return false;
    return !p.bl_static || p.bl_target == q.bl_target;
}

// The bits of an instruction that hold an immediate operand, offset or shift
// amount (0 when it has none): Thumb shifts by an immediate, ADD/SUB of a
// 3-bit immediate, the 8-bit immediate operations, loads and stores with an
// immediate offset (word, byte, halfword, SP-relative), ADD to PC or SP and
// the SP adjustment; ARM data processing with an immediate or an immediately
// shifted register, and single and halfword transfers with an immediate
// offset or an immediately shifted register offset.
uint32_t immediate_bits(uint32_t x, bool thumb) {
    if (thumb) {
        const uint32_t top5 = x >> 11;
        if (top5 <= 2) return 0x07c0;
        if (top5 == 3) return x & 0x0400 ? 0x01c0 : 0;
        if ((x >> 13) == 1) return 0x00ff;
        if ((x >> 13) == 3 || (x >> 12) == 8) return 0x07c0;
        if ((x >> 12) == 9 || (x >> 12) == 0xa) return 0x00ff;
        if ((x >> 8) == 0xb0) return 0x007f;
        return 0;
    }
    switch ((x >> 25) & 7) {
    case 0:
        if ((x & 0x90) == 0x90) return (x & 0x60) && (x & (1u << 22)) ? 0x0f0f : 0;  // halfword forms
        return x & 0x10 ? 0 : 0x0f80;
    case 1:
    case 2: return 0x0fff;
    case 3: return x & 0x10 ? 0 : 0x0f80;
    default: return 0;
    }
}

// Whether two instructions differ in an immediate only.
bool immediate_only(uint32_t x, uint32_t y, bool thumb) {
    const uint32_t m = immediate_bits(x, thumb);
    return m && m == immediate_bits(y, thumb) && (x & ~m) == (y & ~m);
}

// One translated instruction as the twin measures see it (compare.h); the
// ARM streams are compare.cpp's.
using twin_op = compare_op;

// The operation kind of a Thumb instruction: its form, and for the format
// classes the class with its operation field (the ADD/SUB of the 3-operand
// form by its SUB bit, not by whether it takes a register or an immediate;
// PUSH/POP by L, not by R); a conditional branch by its condition.
uint32_t thumb_kind(const thumb_decoded& d) {
    const uint32_t* a = d.args;
    uint32_t op = 0;
    if (d.form == thumb_form::format)
        op = a[0] << 8 | (a[0] == 0 && a[1] == 3 ? 3 + ((a[2] >> 3) & 1) : a[1]);
    else if (d.form == thumb_form::bcond)
        op = a[0];
    return static_cast<uint32_t>(d.form) << 16 | op;
}

// A function's translated Thumb instructions in address order, each with
// its kind and what it agrees by: a PC-relative literal load by its
// destination register and the word it reads; a BL half by where its pair
// goes (a first half pairs with the second half translated right after it,
// a second half with the first half before it), or by its own halfword when
// it has no partner; anything else by its halfword. It is equal to another
// by the same, except that a literal load is equal to one into the same
// register whatever word it reads.
std::vector<twin_op> twin_stream(const function_result& r) {
    std::vector<twin_op> s;
    s.reserve(r.code.size());
    for (size_t i = 0; i < r.code.size(); ++i) {
        const instruction& ins = r.code[i];
        twin_op t;
        t.kind = thumb_kind(ins.th);
        t.agree = t.same = ins.code;
        uint32_t at;
        if (word_literal(ins, at)) {
            t.same = uint64_t{1} << 40 | uint64_t{ins.th.args[0]} << 32;
            t.agree = t.same | at;
        } else if (ins.th.form == thumb_form::bl_low && ins.bl_static) {
            t.agree = t.same = uint64_t{2} << 40 | ins.bl_target;
        } else if (ins.th.form == thumb_form::bl_high && i + 1 < r.code.size()) {
            const instruction& low = r.code[i + 1];
            if (low.pc == ins.pc + 2 && low.th.form == thumb_form::bl_low && low.bl_static)
                t.agree = t.same = uint64_t{2} << 40 | low.bl_target;
        }
        s.push_back(t);
    }
    return s;
}

// The best order-preserving pairing of two streams: value(x, y) is what
// pairing x with y is worth, 0 when they cannot be paired; returns the
// largest total.
template <class Value>
uint64_t best_pairing(const std::vector<twin_op>& p, const std::vector<twin_op>& q, Value value) {
    std::vector<uint64_t> previous(q.size() + 1, 0), current(q.size() + 1, 0);
    for (const twin_op& x : p) {
        current[0] = 0;
        for (size_t j = 0; j < q.size(); ++j) {
            uint64_t best = std::max(previous[j + 1], current[j]);
            if (const uint64_t v = value(x, q[j])) best = std::max(best, previous[j] + v);
            current[j + 1] = best;
        }
        std::swap(previous, current);
    }
    return previous[q.size()];
}

// The twin alignment of two streams: an order-preserving pairing of
// instructions of the same kind with the most pairs and, among those, the
// most agreeing pairs. Returns the pairs in the upper half and the agreeing
// pairs in the lower half, so that the larger value is the better pairing.
uint64_t twin_alignment(const std::vector<twin_op>& p, const std::vector<twin_op>& q) {
    return best_pairing(p, q, [](const twin_op& x, const twin_op& y) -> uint64_t {
        if (x.kind != y.kind) return 0;
        return (uint64_t{1} << 32) + (x.agree == y.agree ? 1 : 0);
    });
}

// The twin match of two streams: the most instructions an order-preserving
// pairing of equal instructions (the same kind and the same `same`) pairs.
uint32_t twin_match(const std::vector<twin_op>& p, const std::vector<twin_op>& q) {
    return static_cast<uint32_t>(best_pairing(p, q, [](const twin_op& x, const twin_op& y) -> uint64_t {
        return x.kind == y.kind && x.same == y.same ? 1 : 0;
    }));
}

struct checker {
    std::vector<std::string> out;

    void mismatch(const fact& x, const std::string& who, const std::string& what,
                  const std::string& expected, const std::string& found) {
        out.push_back(x.file + ":" + std::to_string(x.line) + ": " + who + ": " + what +
                      ": expected " + expected + ", found " + found);
    }

    void number(const fact& x, const std::string& who, uint64_t found, bool as_hex = false) {
        if (x.number == found) return;
        mismatch(x, who, x.key, as_hex ? hex(x.number) : std::to_string(x.number),
                 as_hex ? hex(found) : std::to_string(found));
    }

    // Repeated facts (run=, hole=, jumptable=): all of them against the whole
    // list found, in order; the first difference is reported.
    void pairs(const std::vector<const fact*>& given, const std::string& who, const std::string& key,
               const std::vector<std::pair<uint32_t, uint32_t>>& found,
               std::string (*show)(uint32_t, uint32_t)) {
        if (given.empty()) return;
        const size_t n = std::max(given.size(), found.size());
        for (size_t i = 0; i < n; ++i) {
            const fact& at = *given[std::min(i, given.size() - 1)];
            const std::string e = i < given.size() ? show(given[i]->first, given[i]->second) : "none";
            const std::string f = i < found.size() ? show(found[i].first, found[i].second) : "none";
            if (e != f) {
                mismatch(at, who, key + " " + std::to_string(i + 1), e, f);
                return;
            }
        }
    }

    void addresses(const fact& x, const std::string& who, std::vector<uint32_t> found) {
        std::vector<uint32_t> expected = x.addresses;
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        const size_t n = std::max(expected.size(), found.size());
        for (size_t i = 0; i < n; ++i) {
            const std::string e = i < expected.size() ? hex(expected[i]) : "none";
            const std::string f = i < found.size() ? hex(found[i]) : "none";
            if (e != f) {
                mismatch(x, who, x.key, e, f);
                return;
            }
        }
    }

    // at=ADDR:VALUE: the instruction translated at ADDR.
    void code_at(const fact& x, const std::string& who, const std::map<uint32_t, uint32_t>& codes, bool thumb) {
        auto show = [thumb](uint32_t v) {
            char s[16];
            std::snprintf(s, sizeof s, thumb ? "0x%04x" : "0x%08x", v);
            return std::string(s);
        };
        auto found = codes.find(x.first);
        const std::string f = found == codes.end() ? "no translated instruction" : show(found->second);
        if (found == codes.end() || found->second != x.second)
            mismatch(x, who, "at " + hex(x.first), show(x.second), f);
    }

    // branch=SITE:TARGET: the B or conditional B at SITE goes to TARGET.
    void branch(const fact& x, const std::string& who, const std::map<uint32_t, found_function::branch_to>& found,
                const std::map<uint32_t, uint32_t>& codes) {
        auto b = found.find(x.first);
        const std::string f = b != found.end()                 ? hex(b->second.target)
                              : codes.count(x.first) != 0 ? std::string("no branch")
                                                          : std::string("no translated instruction");
        if (b == found.end() || b->second.target != x.second)
            mismatch(x, who, "branch " + hex(x.first), hex(x.second), f);
    }

    // load=SITE:WORD: the translated instruction at SITE is a PC-relative
    // word load (as for lit) that reads the literal at WORD.
    void load(const fact& x, const std::string& who, const found_function& f, bool thumb) {
        for (const auto& [literal, loads] : f.literals) {
            if (!std::binary_search(loads.begin(), loads.end(), x.first)) continue;
            if (literal != x.second)
                mismatch(x, who, "load " + hex(x.first), "a load of " + hex(x.second), "a load of " + hex(literal));
            return;
        }
        auto code = f.codes.find(x.first);
        mismatch(x, who, "load " + hex(x.first), "a load of " + hex(x.second),
                 code == f.codes.end() ? "no translated instruction" : word(code->second, thumb) + ", no literal load");
    }

    // join=ADDR:N (any B or conditional B), join.b (B only), join.bcc
    // (conditional B only): how many of the function's branches go to ADDR.
    void join(const fact& x, const std::string& who, const std::map<uint32_t, found_function::branch_to>& found) {
        uint64_t n = 0;
        for (const auto& [site, to] : found)
            if (to.target == x.first &&
                (x.key == "join" || (x.key == "join.bcc") == to.conditional))
                ++n;
        if (n != x.second) mismatch(x, who, x.key + " " + hex(x.first), std::to_string(x.second), std::to_string(n));
    }

    // Where the stretches of same= and like= are read: the instruction at pc
    // in r, and the function that translates pc (the fact's own function if
    // it does, else the first function of the description, of the same
    // instruction set, that does).
    static const instruction* translated(const function_result* r, uint32_t pc) {
        if (!r) return nullptr;
        auto it = std::lower_bound(r->code.begin(), r->code.end(), pc,
                                   [](const instruction& i, uint32_t p) { return i.pc < p; });
        return it != r->code.end() && it->pc == pc ? &*it : nullptr;
    }
    static const function_result* holder(uint32_t pc, const description& desc, const analysis& a, size_t own) {
        if (translated(&a.functions[own], pc)) return &a.functions[own];
        for (size_t i = 0; i < desc.functions.size(); ++i)
            if (!a.functions[i].left_out && desc.functions[i].thumb == desc.functions[own].thumb &&
                translated(&a.functions[i], pc))
                return &a.functions[i];
        return nullptr;
    }
    static std::string word(uint32_t v, bool thumb) {
        char s[16];
        std::snprintf(s, sizeof s, thumb ? "0x%04x" : "0x%08x", v);
        return s;
    }

    // same=FIRST-LAST:OTHER: the stretch FIRST..LAST and the one at OTHER are
    // the same operation for operation. The two must have the same layout,
    // and the words at each offset must be equal except for the offsets of
    // literal loads and the targets of BLs. The first difference is
    // reported, naming both addresses.
    void same(const fact& x, const std::string& who, const description& desc, const analysis& a, size_t own) {
        const bool thumb = desc.functions[own].thumb;
        const std::string what = "same " + hex(x.first);
        const uint32_t other = static_cast<uint32_t>(x.number);
        const function_result* first = holder(x.first, desc, a, own);
        if (!first) {
            mismatch(x, who, what, "a translated instruction at " + hex(x.first), "none");
            return;
        }
        if (!translated(first, x.second)) {
            mismatch(x, who, what, "a translated instruction at " + hex(x.second), "none");
            return;
        }
        const function_result* second = holder(other, desc, a, own);
        const uint32_t size = thumb ? 2 : 4;
        for (uint32_t offset = 0; offset <= x.second - x.first; offset += size) {
            const instruction* p = translated(first, x.first + offset);
            const instruction* q = translated(second, other + offset);
            if (!p && !q) continue;
            if (p && q && same_operation(p->code, q->code, thumb)) continue;
            const std::string e = (p ? word(p->code, thumb) : std::string("no translated instruction")) +
                                  " (as at " + hex(x.first + offset) + ")";
            const std::string f =
                (q ? word(q->code, thumb) : std::string("no translated instruction")) + " at " + hex(other + offset);
            mismatch(x, who, what, e, f);
            return;
        }
    }

    // like=FIRST-LAST:OTHER[/N]: the translated instructions FIRST..LAST,
    // in address order, and as many translated instructions from OTHER on
    // are alike once addresses are factored out: literal loads may differ in
    // their offset, B and conditional branches in their target (not in their
    // kind or condition), and BLs must reach the same callee. Holes between
    // the instructions do not count, so the two stretches may lie
    // differently. With /N, exactly N pairs differ, each in an immediate
    // only. The first other difference is reported, or else a wrong number
    // of immediates with the places where they differ.
    void like(const fact& x, const std::string& who, const description& desc, const analysis& a, size_t own) {
        const bool thumb = desc.functions[own].thumb;
        const std::string what = "like " + hex(x.first);
        const uint32_t other = static_cast<uint32_t>(x.number);
        const function_result* first = holder(x.first, desc, a, own);
        const function_result* second = holder(other, desc, a, own);
        for (uint32_t pc : {x.first, x.second, other})
            if (!translated(pc == other ? second : first, pc)) {
                mismatch(x, who, what, "a translated instruction at " + hex(pc), "none");
                return;
            }
        auto show = [thumb](const instruction& i) {
            return word(i.code, thumb) + (i.bl && i.bl_static ? ", a BL to " + hex(i.bl_target) : "");
        };
        const instruction* p = translated(first, x.first);
        const instruction* q = translated(second, other);
        const instruction* q_end = second->code.data() + second->code.size();
        std::vector<uint32_t> immediates;
        for (const instruction* p_last = translated(first, x.second); p <= p_last; ++p, ++q) {
            if (q == q_end) {
                mismatch(x, who, what, show(*p) + " (as at " + hex(p->pc) + ")",
                         "no translated instruction after " + hex(q[-1].pc));
                return;
            }
            if (alike(*p, *q)) continue;
            if (x.immediates && immediate_only(p->code, q->code, thumb)) {
                immediates.push_back(p->pc);
                continue;
            }
            mismatch(x, who, what, show(*p) + " (as at " + hex(p->pc) + ")", show(*q) + " at " + hex(q->pc));
            return;
        }
        if (immediates.size() == x.immediates) return;
        std::string at;
        for (uint32_t pc : immediates) at += (at.empty() ? " at " : ", ") + hex(pc);
        mismatch(x, who, what, std::to_string(x.immediates) + " differing immediates",
                 std::to_string(immediates.size()) + at);
    }

    // align=OTHER:P[/A]: the function's translated instructions and those of
    // the function of the same instruction set that starts at OTHER, each in
    // address order, paired by operation kind (twin_alignment): P pairs at
    // most, and among the pairings with P pairs, A agreeing pairs at most.
    // match=OTHER:N: the same streams; N instructions of each are paired with
    // equal ones, at most, in order (twin_match).
    // align.in=A-B:OTHER:P[/A]: as align, between the function's translated
    // instructions from A to B and as many from OTHER on.
    void twins(const fact& x, const std::string& who, const description& desc, const analysis& a, size_t own) {
        const bool ranged = x.key == "align.in";
        const uint32_t other_at = ranged ? x.immediates : x.first;
        const std::string what =
            x.key + " " + (ranged ? hex(x.first) + "-" + hex(x.second) + ":" : "") + hex(other_at);
        const bool thumb = desc.functions[own].thumb;
        std::string found = "none";
        const function_result* other =
            ranged ? compare_translating(desc, a, own, other_at) : compare_other(desc, a, x.first, thumb, found);
        if (!other) {
            mismatch(x, who, what,
                     ranged ? "a translated instruction at " + hex(other_at)
                            : std::string("a described ") + (thumb ? "Thumb" : "ARM") + " function at " + hex(x.first),
                     found);
            return;
        }
        std::vector<twin_op> p = thumb ? twin_stream(a.functions[own]) : arm_twin_stream(a.functions[own]),
                             q = thumb ? twin_stream(*other) : arm_twin_stream(*other);
        if (ranged) {
            const function_result& r = a.functions[own];
            size_t from = 0;
            while (from < r.code.size() && r.code[from].pc < x.first) ++from;
            size_t to = from;
            while (to < r.code.size() && r.code[to].pc <= x.second) ++to;
            const size_t start = static_cast<size_t>(instruction_index(*other, other_at));
            if (start + (to - from) > q.size()) {
                mismatch(x, who, what, std::to_string(to - from) + " translated instructions from " + hex(other_at),
                         std::to_string(q.size() - start));
                return;
            }
            p = std::vector<twin_op>(p.begin() + static_cast<std::ptrdiff_t>(from),
                                     p.begin() + static_cast<std::ptrdiff_t>(to));
            q = std::vector<twin_op>(q.begin() + static_cast<std::ptrdiff_t>(start),
                                     q.begin() + static_cast<std::ptrdiff_t>(start + p.size()));
        }
        if (x.key == "match") {
            const uint32_t n = twin_match(p, q);
            if (n != x.addresses[0])
                mismatch(x, who, what, std::to_string(x.addresses[0]) + " matching", std::to_string(n));
            return;
        }
        const uint64_t best = twin_alignment(p, q);
        const uint32_t pairs = static_cast<uint32_t>(best >> 32), agreeing = static_cast<uint32_t>(best);
        const bool both = x.addresses.size() == 2;
        if (pairs == x.addresses[0] && (!both || agreeing == x.addresses[1])) return;
        auto show = [both](uint32_t p, uint32_t g) {
            return std::to_string(p) + " pairs" + (both ? ", " + std::to_string(g) + " agreeing" : "");
        };
        mismatch(x, who, what, show(x.addresses[0], both ? x.addresses[1] : 0), show(pairs, agreeing));
    }

    // lit=WORD:L1+L2+...: the function's PC-relative word loads that read
    // WORD are exactly the loaders listed (in any order); both lists are
    // shown in ascending order.
    void literal(const fact& x, const std::string& who, const std::map<uint32_t, std::vector<uint32_t>>& found) {
        std::vector<uint32_t> expected = x.addresses;
        std::sort(expected.begin(), expected.end());
        auto f = found.find(x.first);
        const std::vector<uint32_t> loads = f == found.end() ? std::vector<uint32_t>{} : f->second;
        if (loads == expected) return;
        auto show = [](const std::vector<uint32_t>& pcs) {
            std::string s;
            for (uint32_t pc : pcs) {
                if (!s.empty()) s += '+';
                s += hex(pc);
            }
            return s.empty() ? std::string("none") : s;
        };
        mismatch(x, who, "lit " + hex(x.first), show(expected), show(loads));
    }

    // pool=A-B:N/K[@X-Y]: the function's PC-relative word loads that read a
    // word in A..B read N distinct words and are K loads in all; with @X-Y
    // the lowest of those loaders is X and the highest Y.
    void pool(const fact& x, const std::string& who, const std::map<uint32_t, std::vector<uint32_t>>& found) {
        uint32_t words = 0, loads = 0, first = 0, last = 0;
        for (auto w = found.lower_bound(x.first); w != found.end() && w->first <= x.second; ++w) {
            if (w->second.empty()) continue;
            ++words;
            for (uint32_t pc : w->second) {
                if (loads == 0 || pc < first) first = pc;
                if (loads == 0 || pc > last) last = pc;
                ++loads;
            }
        }
        const bool ends = x.addresses.size() == 4;
        auto show = [ends](uint32_t n, uint32_t k, uint32_t a, uint32_t b, bool any) {
            std::string s = std::to_string(n) + " words, " + std::to_string(k) + " loads";
            if (ends) s += ", " + (any ? hex(a) + "-" + hex(b) : std::string("none"));
            return s;
        };
        const uint32_t xf = ends ? x.addresses[2] : 0, xl = ends ? x.addresses[3] : 0;
        if (words == x.addresses[0] && loads == x.addresses[1] && (!ends || (loads && first == xf && last == xl)))
            return;
        mismatch(x, who, "pool " + hex(x.first) + "-" + hex(x.second), show(x.addresses[0], x.addresses[1], xf, xl, true),
                 show(words, loads, first, last, loads != 0));
    }

    // shared=A-B:M (set and build lines): of the words in A..B that the
    // PC-relative word loads of the line's functions read, M are read by
    // loads of more than one function.
    void shared(const fact& x, const std::string& who, const std::vector<size_t>& members,
                const std::vector<found_function>& functions) {
        std::map<uint32_t, uint32_t> readers;
        for (size_t i : members)
            for (auto w = functions[i].literals.lower_bound(x.first);
                 w != functions[i].literals.end() && w->first <= x.second; ++w)
                readers[w->first] += 1;
        uint64_t n = 0;
        for (const auto& [word, count] : readers) n += count > 1;
        if (n != x.number)
            mismatch(x, who, "shared " + hex(x.first) + "-" + hex(x.second),
                     std::to_string(x.number) + " read by more than one function",
                     std::to_string(n) + " read by more than one function");
    }

    // ordered=A-B: the words in A..B that the function's PC-relative word
    // loads read stand in the order in which its loads first read them.
    void ordered(const fact& x, const std::string& who, const std::map<uint32_t, std::vector<uint32_t>>& found) {
        const std::pair<const uint32_t, std::vector<uint32_t>>* before = nullptr;
        for (auto w = found.lower_bound(x.first); w != found.end() && w->first <= x.second; ++w) {
            if (w->second.empty()) continue;
            if (before && before->second.front() > w->second.front()) {
                mismatch(x, who, "ordered " + hex(x.first) + "-" + hex(x.second),
                         "the words in the order of their first loads",
                         hex(before->first) + " (first read at " + hex(before->second.front()) + ") before " +
                             hex(w->first) + " (first read at " + hex(w->second.front()) + ")");
                return;
            }
            before = &*w;
        }
    }

    // reread=A-B:M[/R]: of the words in A..B that the function's PC-relative
    // word loads read, M are read by more than one load, and (with /R) none
    // by more than R.
    void reread(const fact& x, const std::string& who, const std::map<uint32_t, std::vector<uint32_t>>& found) {
        uint32_t again = 0, most = 0;
        for (auto w = found.lower_bound(x.first); w != found.end() && w->first <= x.second; ++w) {
            const uint32_t n = static_cast<uint32_t>(w->second.size());
            if (n > 1) ++again;
            most = std::max(most, n);
        }
        const bool limit = x.addresses.size() == 2;
        if (again == x.addresses[0] && (!limit || most <= x.addresses[1])) return;
        auto show = [limit](uint32_t m, uint32_t r, const char* bound) {
            std::string s = std::to_string(m) + " read more than once";
            if (limit) s += std::string(", ") + bound + " " + std::to_string(r) + " times";
            return s;
        };
        mismatch(x, who, "reread " + hex(x.first) + "-" + hex(x.second),
                 show(x.addresses[0], limit ? x.addresses[1] : 0, "none more than"), show(again, most, "the most"));
    }

    // The pool, reread and within facts of a set or build line, over the
    // literal loads and the instructions of its functions together; false
    // for any other key.
    // A within key narrowed to one instruction set (arm:KEY, thumb:KEY)
    // counts only the functions of that set.
    bool group_facts(const fact& x, const std::string& who, const std::map<uint32_t, std::vector<uint32_t>>& found,
                     const analysis& a, const std::vector<size_t>& members,
                     const std::vector<found_function>& functions) {
        if (x.key == "pool")
            pool(x, who, found);
        else if (x.key == "reread")
            reread(x, who, found);
        else if (x.key == "shared")
            shared(x, who, members, functions);
        else if (x.key == "within") {
            const size_t colon = x.counted.find(':');
            fact plain = x;
            int isa = 2;
            if (colon != std::string::npos) {
                isa = x.counted.compare(0, colon, "thumb") == 0 ? 1 : 0;
                plain.counted = x.counted.substr(colon + 1);
            }
            uint64_t n = 0;
            for (size_t i : members)
                if (!a.functions[i].left_out && (isa == 2 || isa == (a.functions[i].thumb ? 1 : 0)))
                    n += count_within(plain, functions[i]);
            within(x, who, n);
        } else
            return false;
        return true;
    }

    // op=ADDR:KEY: the instruction translated at ADDR counts toward census
    // key KEY. A mismatch shows the instruction found and the keys it does
    // count toward, in the order of found_function::counted.
    void op(const fact& x, const std::string& who, const found_function& f, bool thumb) {
        auto at = f.counted.find(x.first);
        if (at != f.counted.end() && std::find(at->second.begin(), at->second.end(), x.counted) != at->second.end())
            return;
        std::string found = "no translated instruction";
        if (at != f.counted.end()) {
            std::string keys;
            for (const std::string& k : at->second) keys += (keys.empty() ? "" : ", ") + k;
            found = word(f.codes.at(x.first), thumb) + " (counted by " + (keys.empty() ? "none" : keys) + ")";
        }
        mismatch(x, who, "op " + hex(x.first), "an instruction counted by " + x.counted, found);
    }

    // within=A-B:KEY=N: of the function's translated instructions from A to
    // B, N count toward census key KEY (every one toward `instructions`).
    static uint64_t count_within(const fact& x, const found_function& f) {
        if (x.counted.find('+') != std::string::npos) {
            uint64_t sum = 0;
            for (const std::string& k : census_sum_parts(x.counted)) {
                fact part = x;
                part.counted = k;
                sum += count_within(part, f);
            }
            return sum;
        }
        // A meet counts the instructions every one of its keys counts.
        const std::vector<std::string> keys = x.counted.find('&') != std::string::npos
                                                  ? census_parts(x.counted, '&')
                                                  : std::vector<std::string>{x.counted};
        uint64_t n = 0;
        for (auto at = f.counted.lower_bound(x.first); at != f.counted.end() && at->first <= x.second; ++at)
            if (x.counted == "instructions" || std::all_of(keys.begin(), keys.end(), [&](const std::string& k) {
                    return std::find(at->second.begin(), at->second.end(), k) != at->second.end();
                }))
                ++n;
        return n;
    }

    // A meet of census keys (K1&K2&...) stated as a count of the function,
    // or, narrowed or not, of a set or build line: within over everything.
    static uint64_t count_meet(const std::string& key, const analysis& a, const std::vector<size_t>& members,
                               const std::vector<found_function>& functions) {
        const size_t colon = key.find(':');
        const int isa = colon == std::string::npos ? 2 : key.compare(0, colon, "thumb") == 0 ? 1 : 0;
        fact everything;
        everything.first = 0;
        everything.second = 0xffffffffu;
        everything.counted = colon == std::string::npos ? key : key.substr(colon + 1);
        uint64_t n = 0;
        for (size_t i : members)
            if (!a.functions[i].left_out && (isa == 2 || isa == (a.functions[i].thumb ? 1 : 0)))
                n += count_within(everything, functions[i]);
        return n;
    }

    void within(const fact& x, const std::string& who, const found_function& f) { within(x, who, count_within(x, f)); }

    void within(const fact& x, const std::string& who, uint64_t n) {
        if (n == x.number) return;
        const std::string unit = x.counted == "instructions"         ? " instructions"
                                 : x.counted == "arm:instructions"   ? " ARM instructions"
                                 : x.counted == "thumb:instructions" ? " Thumb instructions"
                                                                     : " counted by " + x.counted;
        mismatch(x, who, "within " + hex(x.first) + "-" + hex(x.second), std::to_string(x.number) + unit,
                 std::to_string(n));
    }

    // calls_in=A-B:NAME*N: of the direct calls whose site (the BL word, or
    // the second half of a Thumb pair, as in bl_direct) lies from A to B,
    // N call NAME.
    void calls_in(const fact& x, const std::string& who, const found_function& f) {
        const std::string& name = x.calls[0].first;
        uint32_t n = 0;
        for (size_t i = 0; i < f.bl_direct.size(); ++i)
            if (f.bl_direct[i] >= x.first && f.bl_direct[i] <= x.second && f.call_order[i] == name) ++n;
        if (n != x.calls[0].second)
            mismatch(x, who, "calls_in " + hex(x.first) + "-" + hex(x.second),
                     name + "*" + std::to_string(x.calls[0].second), name + "*" + std::to_string(n));
    }

    // links=CONDS:KIND:CALLS: the Thumb direct calls that stand in a link of
    // one shape: a conditional branch with one of CONDS, one instruction of
    // KIND (counted by that census key, or that halfword) and the BL pair,
    // one after the other, the branch going to the instruction after the
    // pair. By callee as for calls, or their number.
    void links(const fact& x, const std::string& who, const found_function& f) {
        std::map<std::string, uint32_t> found;
        uint32_t n = 0;
        for (size_t i = 0; i < f.bl_direct.size(); ++i) {
            const uint32_t second = f.bl_direct[i], middle = second - 4, jump = second - 6;
            auto m = f.codes.find(middle);
            auto b = f.branches.find(jump);
            if (m == f.codes.end() || b == f.branches.end() || !b->second.conditional ||
                b->second.target != second + 2 || !f.codes.count(second - 2))
                continue;
            const uint32_t cond = (f.codes.at(jump) >> 8) & 15;
            if (cond >= 14 || std::find(x.names.begin(), x.names.end(), conditions[cond]) == x.names.end()) continue;
            if (x.counted.compare(0, 2, "0x") == 0) {
                if (m->second != std::stoul(x.counted, nullptr, 16)) continue;
            } else {
                const std::vector<std::string>& keys = f.counted.at(middle);
                if (std::find(keys.begin(), keys.end(), x.counted) == keys.end()) continue;
            }
            ++found[f.call_order[i]];
            ++n;
        }
        fact named = x;  // named by its shape, CONDS:KIND
        named.key = x.key + " " + x.text.substr(0, x.text.rfind(':'));
        if (x.addresses.empty())
            calls(named, who, found);
        else if (n != x.addresses[0])
            mismatch(named, who, named.key, std::to_string(x.addresses[0]), std::to_string(n));
    }

    // call_order: the callee of each direct call in site order; the first
    // site that differs, numbered from 1.
    void sequence(const fact& x, const std::string& who, const std::vector<std::string>& found) {
        const size_t n = std::max(x.names.size(), found.size());
        for (size_t i = 0; i < n; ++i) {
            const std::string e = i < x.names.size() ? x.names[i] : "none";
            const std::string f = i < found.size() ? found[i] : "none";
            if (e != f) {
                mismatch(x, who, x.key + " " + std::to_string(i + 1), e, f);
                return;
            }
        }
    }

    void calls(const fact& x, const std::string& who, const std::map<std::string, uint32_t>& found) {
        std::map<std::string, uint32_t> expected;
        for (const auto& [name, sites] : x.calls) expected[name] += sites;
        std::set<std::string> names;
        for (const auto& [name, sites] : expected) names.insert(name);
        for (const auto& [name, sites] : found) names.insert(name);
        for (const std::string& name : names) {
            auto e = expected.find(name);
            auto f = found.find(name);
            auto show = [&](auto it, const auto& map) {
                return it == map.end() ? std::string("none") : name + "*" + std::to_string(it->second);
            };
            if (show(e, expected) != show(f, found)) {
                mismatch(x, who, x.key, show(e, expected), show(f, found));
                return;
            }
        }
    }
};

std::string show_range(uint32_t a, uint32_t b) { return hex(a) + "-" + hex(b); }
std::string show_extent(uint32_t a, uint32_t b) { return hex(a) + "+" + std::to_string(b); }
std::string show_site(uint32_t a, uint32_t b) { return hex(a) + ":" + std::to_string(b); }

// Totals over a group of functions, under the keys of set and build lines
// (found: what is found of every function of the description).
std::map<std::string, uint64_t> totals(const analysis& a, const std::vector<size_t>& members,
                                       const std::vector<found_function>& found) {
    std::map<std::string, uint64_t> t;
    t["functions"] = members.size();
    for (size_t i : members) {
        const function_result& r = a.functions[i];
        if (r.left_out) {  // not translated: none of it is in the build
            t["functions"] -= 1;
            continue;
        }
        const found_function& f = found[i];
        t["instructions"] += f.instructions;
        t["rows"] += f.rows;
        t["runs"] += f.runs.size();
        t["holes"] += f.holes.size();
        t[r.first >= cartridge_base ? "rom_functions" : "ram_functions"] += 1;
        t[r.thumb ? "thumb_functions" : "arm_functions"] += 1;
        t["direct_calls"] += f.bl_direct.size();
        t["bl_plain"] += f.bl_plain.size();
        const std::string isa = r.thumb ? "thumb:" : "arm:";
        for (const auto& [k, n] : f.census) {
            for (const std::string& key : {k, isa + k}) {
                if (census_key_is_maximum(k))
                    t[key] = std::max(t[key], n);
                else
                    t[key] += n;
            }
        }
    }
    return t;
}

// The pairs of a group's functions, each pair of one instruction set, whose
// operation streams are equal (none of a function left out).
uint64_t duplicate_pairs(const analysis& a, const std::vector<size_t>& members) {
    std::map<std::pair<bool, std::vector<uint64_t>>, uint64_t> seen;
    uint64_t pairs = 0;
    for (size_t i : members) {
        const function_result& r = a.functions[i];
        if (r.left_out) continue;
        pairs += seen[{r.thumb, operation_stream(r)}]++;
    }
    return pairs;
}

// The count a census key, or a sum of census keys, gives in a census or in
// the totals of a set or build line; 0 for a key nothing counts.
uint64_t count_of(const std::map<std::string, uint64_t>& counts, const std::string& key) {
    uint64_t n = 0;
    for (const std::string& k : key.find('+') == std::string::npos ? std::vector<std::string>{key}
                                                                    : census_sum_parts(key)) {
        auto found = counts.find(k);
        if (found != counts.end()) n += found->second;
    }
    return n;
}

// The PC-relative word loads of a group of functions together, by the
// literal address they read (as found_function::literals), for the pool and
// reread facts of set and build lines; empty when the line states none.
std::map<uint32_t, std::vector<uint32_t>> literals_of(const std::vector<fact>& facts, const analysis& a,
                                                      const std::vector<size_t>& members) {
    std::map<uint32_t, std::vector<uint32_t>> out;
    if (std::none_of(facts.begin(), facts.end(),
                     [](const fact& x) { return x.key == "pool" || x.key == "reread"; }))
        return out;
    for (size_t i : members) {
        for (const instruction& ins : a.functions[i].code) {  // none when left out
            uint32_t at;
            if (word_literal(ins, at)) out[at].push_back(ins.pc);
        }
    }
    return out;
}

// Checks one fact of a set or build line (who) over its functions, members,
// whose totals are t and literal loads literals; a group's fact over those of
// its functions that lie in its range.
void total_fact(checker& c, const fact& x, const std::string& who, const description& desc, const analysis& a,
                const std::vector<size_t>& members, const std::vector<found_function>& found,
                const std::map<std::string, uint64_t>& t, const std::map<uint32_t, std::vector<uint32_t>>& literals,
                const std::vector<std::pair<size_t, size_t>>& calls_between) {
    if (x.key == "group") {
        const std::vector<size_t> in = group_members(x, desc, members);
        total_fact(c, x.inner[0], group_who(who, x), desc, a, in, found, totals(a, in, found),
                   literals_of(x.inner, a, in), calls_between);
        return;
    }
    if (c.group_facts(x, who, literals, a, members, found)) return;
    if (crossing_key(x.key) || reach_key(x.key)) {
        std::string what, expected, got;
        if (!(crossing_key(x.key) ? crossing_check(x, desc, calls_between, members, what, expected, got)
                                  : reach_check(x, desc, a, members, what, expected, got)))
            c.mismatch(x, who, what, expected, got);
        return;
    }
    c.number(x, who,
             x.key == "dups"                        ? duplicate_pairs(a, members)
             : x.key.find('&') != std::string::npos ? checker::count_meet(x.key, a, members, found)
                                                    : count_of(t, x.key));
}

}  // namespace

std::vector<std::string> verify(const description& desc, const analysis& a) {
    checker c;
    // What is found of each function, once for its own facts and the totals;
    // nothing of a function left out, which is not in the build.
    std::vector<found_function> found(desc.functions.size());
    for (size_t i = 0; i < found.size(); ++i)
        if (!a.functions[i].left_out) found[i] = function_found(desc, a, i);
    // What the bytes the functions do not translate hold.
    std::set<uint32_t> read;
    for (const found_function& f : found)
        for (const auto& [word, loads] : f.literals) read.insert(word);
    for (size_t i = 0; i < found.size(); ++i)
        if (!a.functions[i].left_out) untranslated_census(a.functions[i], read, found[i]);
    for (size_t i = 0; i < found.size(); ++i)
        if (!a.functions[i].left_out) {
            span_census(a.functions[i], found[i].census);
            bl_half_census(a.functions[i], found[i].census);
        }
    landed_census(a, found);
    overlay_census(a, found);
    path_checker paths(desc, a);
    flow_checker flow(desc, a);
    value_checker values(desc, a);
    const std::vector<std::pair<size_t, size_t>> calls_between = crossing_calls(desc, a);
    // Who calls each function directly: the described callers and their sites.
    std::map<std::string, std::map<std::string, uint32_t>> callers;
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& [callee, sites] : found[i].calls) callers[callee][desc.functions[i].name] += sites;
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        const function_desc& d = desc.functions[i];
        if (a.functions[i].left_out) continue;  // its facts describe code that is not there
        const found_function& f = found[i];
        std::vector<const fact*> runs, holes, tables, registers;
        for (const fact& x : d.facts) {
            const std::string& k = x.key;
            if (k == "last")
                c.number(x, d.name, f.last, true);
            else if (k == "instructions")
                c.number(x, d.name, f.instructions);
            else if (k == "rows")
                c.number(x, d.name, f.rows);
            else if (k == "runs")
                c.number(x, d.name, f.runs.size());
            else if (k == "holes")
                c.number(x, d.name, f.holes.size());
            else if (k == "run")
                runs.push_back(&x);
            else if (k == "hole")
                holes.push_back(&x);
            else if (k == "jumptable")
                tables.push_back(&x);
            else if (k == "calls")
                c.calls(x, d.name, f.calls);
            else if (k == "bl_direct")
                c.addresses(x, d.name, f.bl_direct);
            else if (k == "bl_plain")
                c.addresses(x, d.name, f.bl_plain);
            else if (k == "at")
                c.code_at(x, d.name, f.codes, d.thumb);
            else if (k == "ends") {
                if (x.text != f.ends) c.mismatch(x, d.name, k, x.text, f.ends);
            } else if (k == "branch")
                c.branch(x, d.name, f.branches, f.codes);
            else if (k == "load")
                c.load(x, d.name, f, d.thumb);
            else if (k == "join" || k == "join.b" || k == "join.bcc")
                c.join(x, d.name, f.branches);
            else if (k == "call_order")
                c.sequence(x, d.name, f.call_order);
            else if (k == "same")
                c.same(x, d.name, desc, a, i);
            else if (k == "like")
                c.like(x, d.name, desc, a, i);
            else if (k == "lit")
                c.literal(x, d.name, f.literals);
            else if (k == "ordered")
                c.ordered(x, d.name, f.literals);
            else if (k == "pool")
                c.pool(x, d.name, f.literals);
            else if (k == "reread")
                c.reread(x, d.name, f.literals);
            else if (k == "align" || k == "match" || k == "align.in")
                c.twins(x, d.name, desc, a, i);
            else if (k == "op")
                c.op(x, d.name, f, d.thumb);
            else if (k == "within")
                c.within(x, d.name, f);
            else if (k == "calls_in")
                c.calls_in(x, d.name, f);
            else if (k == "links")
                c.links(x, d.name, f);
            else if (k == "callers")
                c.calls(x, d.name, callers[d.name]);
            else if (path_checker::handles(k)) {
                std::string what, expected, found_value;
                if (!paths.check(x, i, what, expected, found_value))
                    c.mismatch(x, d.name, what, expected, found_value);
            } else if (compare_key(k) && k != "align.in") {
                std::string what, expected, got;
                if (!compare_check(x, desc, a, i, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (crossing_key(k)) {
                std::string what, expected, got;
                if (!crossing_check(x, desc, calls_between, {i}, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (bl_target_key(k)) {
                std::string what, expected, got;
                if (!bl_target_check(x, a.functions[i], what, expected, got))
                    c.mismatch(x, d.name, what, expected, got);
            } else if (flow_key(k)) {
                std::string what, expected, got;
                if (!flow.check(x, i, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (value_key(k)) {
                std::string what, expected, got;
                if (!values.check(x, i, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (stack_key(k)) {
                std::string what, expected, got;
                if (!stack_check(values, a, x, i, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (region_key(k)) {
                std::string what, expected, got;
                if (!region_check(x, a.functions[i], what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (reach_key(k)) {
                std::string what, expected, got;
                if (!reach_check(x, desc, a, {i}, what, expected, got)) c.mismatch(x, d.name, what, expected, got);
            } else if (k == "reads" || k == "writes" || k == "live" || k == "live.next") {
                registers.push_back(&x);
            } else {
                c.number(x, d.name,
                         k.find('&') != std::string::npos ? checker::count_meet(k, a, {i}, found) : count_of(f.census, k));
            }
        }
        if (!registers.empty()) {
            const register_use use = registers_of(a.functions[i]);
            for (const fact* x : registers) {
                std::string what, expected, got;
                if (!register_fact_holds(*x, a.functions[i], use, what, expected, got))
                    c.mismatch(*x, d.name, what, expected, got);
            }
        }
        c.pairs(runs, d.name, "run", f.runs, show_range);
        c.pairs(holes, d.name, "hole", f.holes, show_extent);
        c.pairs(tables, d.name, "jumptable", f.tables, show_site);
        for (const fact* x : tables) {
            auto base = f.table_bases.find(x->first);
            if (!x->addresses.empty() && base != f.table_bases.end() && base->second != x->addresses[0])
                c.mismatch(*x, d.name, "jumptable " + hex(x->first), "a table at " + hex(x->addresses[0]),
                           "one at " + hex(base->second));
        }
    }

    std::set<std::string> described;
    for (size_t s = 0; s < desc.sets.size(); ++s) {
        const set_desc& sd = desc.sets[s];
        if (!sd.name.empty()) described.insert(sd.name);
        if (sd.facts.empty()) continue;
        std::vector<size_t> members;
        for (size_t i = 0; i < desc.functions.size(); ++i)
            if (desc.functions[i].set == s) members.push_back(i);
        const std::map<std::string, uint64_t> t = totals(a, members, found);
        const std::map<uint32_t, std::vector<uint32_t>> literals = literals_of(sd.facts, a, members);
        for (const fact& x : sd.facts) total_fact(c, x, "set " + sd.name, desc, a, members, found, t, literals,
                                                   calls_between);
    }

    if (desc.build.present) {
        bool complete = true;
        for (const fact& x : desc.build.facts)
            if (x.key == "sets")
                for (const std::string& name : x.names)
                    if (!described.count(name)) complete = false;
        if (complete) {
            std::vector<size_t> all(desc.functions.size());
            for (size_t i = 0; i < all.size(); ++i) all[i] = i;
            std::map<std::string, uint64_t> t = totals(a, all, found);
            const std::map<uint32_t, std::vector<uint32_t>> literals = literals_of(desc.build.facts, a, all);
            for (const entry& e : a.rows) {
                t[(e.key & 1) ? "thumb_keys" : "arm_keys"] += 1;
                t[e.key >= cartridge_base ? "rom_keys" : "ram_keys"] += 1;
            }
            for (const fact& x : desc.build.facts) {
                if (x.key == "sets") continue;
                if (x.key == "lowest" || x.key == "highest") {
                    const uint64_t v = a.rows.empty() ? 0
                                       : x.key == "lowest" ? a.rows.front().key
                                                           : a.rows.back().key;
                    c.number(x, "build", v, true);
                    continue;
                }
                total_fact(c, x, "build", desc, a, all, found, t, literals, calls_between);
            }
        }
    }
    return c.out;
}

std::string report(const description& desc, const analysis& a) {
    std::vector<size_t> order(desc.functions.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const function_result& p = a.functions[x];
        const function_result& q = a.functions[y];
        return p.first != q.first ? p.first < q.first : p.thumb < q.thumb;
    });
    std::string out;
    uint64_t instructions = 0;
    char line[160];
    for (size_t i : order) {
        const found_function f = function_found(desc, a, i);
        instructions += f.instructions;
        std::snprintf(line, sizeof line, "%s\t0x%08x\t0x%08x\t%llu\t%zu\t%zu\n",
                      desc.functions[i].name.c_str(), f.first, f.last,
                      static_cast<unsigned long long>(f.instructions), f.runs.size(), f.holes.size());
        out += line;
    }
    std::snprintf(line, sizeof line, "total functions %zu instructions %llu rows %zu\n",
                  desc.functions.size(), static_cast<unsigned long long>(instructions), a.rows.size());
    out += line;
    return out;
}

}  // namespace recomp
