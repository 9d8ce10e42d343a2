#include "tools/recomp/facts.h"

#include <algorithm>
#include <cstdio>
#include <set>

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

std::string hex(uint64_t v) {
    char s[24];
    std::snprintf(s, sizeof s, "0x%08llx", static_cast<unsigned long long>(v));
    return s;
}

std::string name_of(const description& desc, size_t i) { return desc.functions[i].name; }

}  // namespace

std::vector<std::string> census_of(const instruction& ins) {
    std::vector<std::string> k;
    if (!ins.thumb) {
        const arm_decoded& d = ins.arm;
        const uint32_t* a = d.args;
        if (d.form == arm_form::never) return {"never"};
        if (d.cond != 14) k.push_back(std::string("cond.") + conditions[d.cond]);
        switch (d.form) {
        case arm_form::b:
            if (a[0]) {
                k.push_back("bl");
            } else {
                k.push_back("b");
                if (d.cond != 14) k.push_back("bcc");
            }
            break;
        case arm_form::bx: k.push_back("bx"); break;
        case arm_form::swi: k.push_back("swi"); break;
        case arm_form::swp: k.push_back("swp"); break;
        case arm_form::dp:
            k.push_back("arm_dp");
            k.push_back(std::string("dp.") + arm_operations[a[1]]);
            break;
        case arm_form::mem:
            k.push_back("arm_mem");
            k.push_back(std::string("mem.") + (a[5] ? "ldr" : "str") + (a[3] ? "b" : ""));
            if (a[5] && a[6] == 15) k.push_back("literal");
            break;
        case arm_form::half:
            k.push_back("arm_half");
            if (!a[4])
                k.push_back("half.strh");
            else
                k.push_back(a[8] == 1 ? "half.ldrh" : a[8] == 2 ? "half.ldrsb" : "half.ldrsh");
            break;
        case arm_form::mul:
            k.push_back("arm_mul");
            k.push_back(a[2] ? "mul.mla" : "mul.mul");
            break;
        case arm_form::mul_long:
            k.push_back("arm_mul");
            k.push_back(std::string("mul.") + (a[1] ? "s" : "u") + (a[2] ? "mlal" : "mull"));
            break;
        case arm_form::block:
            k.push_back("arm_block");
            k.push_back(a[4] ? "block.ldm" : "block.stm");
            break;
        case arm_form::mrs:
            k.push_back("arm_status");
            k.push_back("status.mrs");
            break;
        case arm_form::msr:
            k.push_back("arm_status");
            k.push_back("status.msr");
            break;
        default: break;
        }
        return k;
    }
    const thumb_decoded& d = ins.th;
    const uint32_t* a = d.args;
    switch (d.form) {
    case thumb_form::pc_load: return {"ldr_pc"};
    case thumb_form::b: return {"b"};
    case thumb_form::bcond:
        if (a[0] >= 14) return {"bcc"};
        return {"bcc", std::string("cond.") + conditions[a[0]]};
    case thumb_form::bl_high: return {"bl1"};
    case thumb_form::bl_low: return {"bl2"};
    case thumb_form::swi: return {"swi"};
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
        if (a[1] == 2 && a[3] == 15) k.push_back("t3.movpc");
        break;
    case 4: k.push_back(std::string("t4.") + thumb_class4[a[1]]); break;
    case 5: k.push_back(std::string("t5.") + thumb_class5[a[1]]); break;
    case 6: k.push_back(a[1] ? "t6.ldrh" : "t6.strh"); break;
    case 7: k.push_back(a[1] ? "t7.ldr" : "t7.str"); break;
    case 8: k.push_back(a[1] ? "t8.sp" : "t8.pc"); break;
    case 9: k.push_back(a[1] ? "t9.sub" : "t9.add"); break;
    case 10:
        k.push_back(a[1] ? "t10.pop" : "t10.push");
        if (a[3]) k.push_back(a[1] ? "t10.poppc" : "t10.pushlr");
        break;
    default: k.push_back(a[1] ? "t11.ldmia" : "t11.stmia"); break;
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
    for (const instruction& ins : r.code) {
        for (const std::string& k : census_of(ins)) f.census[k] += 1;
        if (ins.bl) {
            if (ins.callee >= 0) {
                f.bl_direct.push_back(ins.pc);
                f.calls[name_of(desc, static_cast<size_t>(ins.callee))] += 1;
            } else if (!ins.named_callee.empty()) {
                f.bl_direct.push_back(ins.pc);
                f.calls[ins.named_callee] += 1;
            } else {
                f.bl_plain.push_back(ins.pc);
            }
        }
        if (ins.table) f.tables.emplace_back(ins.pc, ins.table_entries);
    }
    return f;
}

namespace {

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

// Totals over a group of functions, under the keys of set and build lines.
std::map<std::string, uint64_t> totals(const description& desc, const analysis& a,
                                       const std::vector<size_t>& members) {
    std::map<std::string, uint64_t> t;
    t["functions"] = members.size();
    for (size_t i : members) {
        const function_result& r = a.functions[i];
        if (r.left_out) {  // not translated: none of it is in the build
            t["functions"] -= 1;
            continue;
        }
        const found_function f = function_found(desc, a, i);
        t["instructions"] += f.instructions;
        t["rows"] += f.rows;
        t["runs"] += f.runs.size();
        t["holes"] += f.holes.size();
        t[r.first >= cartridge_base ? "rom_functions" : "ram_functions"] += 1;
        t[r.thumb ? "thumb_functions" : "arm_functions"] += 1;
        t["direct_calls"] += f.bl_direct.size();
        t["bl_plain"] += f.bl_plain.size();
        for (const auto& [k, n] : f.census) t[k] += n;
    }
    return t;
}

}  // namespace

std::vector<std::string> verify(const description& desc, const analysis& a) {
    checker c;
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        const function_desc& d = desc.functions[i];
        if (a.functions[i].left_out) continue;  // its facts describe code that is not there
        const found_function f = function_found(desc, a, i);
        std::vector<const fact*> runs, holes, tables;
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
            else {
                auto n = f.census.find(k);
                c.number(x, d.name, n == f.census.end() ? 0 : n->second);
            }
        }
        c.pairs(runs, d.name, "run", f.runs, show_range);
        c.pairs(holes, d.name, "hole", f.holes, show_extent);
        c.pairs(tables, d.name, "jumptable", f.tables, show_site);
    }

    std::set<std::string> described;
    for (size_t s = 0; s < desc.sets.size(); ++s) {
        const set_desc& sd = desc.sets[s];
        if (!sd.name.empty()) described.insert(sd.name);
        if (sd.facts.empty()) continue;
        std::vector<size_t> members;
        for (size_t i = 0; i < desc.functions.size(); ++i)
            if (desc.functions[i].set == s) members.push_back(i);
        const std::map<std::string, uint64_t> t = totals(desc, a, members);
        for (const fact& x : sd.facts) {
            auto n = t.find(x.key);
            c.number(x, "set " + sd.name, n == t.end() ? 0 : n->second);
        }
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
            std::map<std::string, uint64_t> t = totals(desc, a, all);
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
                auto n = t.find(x.key);
                c.number(x, "build", n == t.end() ? 0 : n->second);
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
