#include "tools/recomp/emit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>

#include "tools/recomp/disasm.h"
#include "tools/recomp/facts.h"

namespace recomp {

grant_rule grant_rule_for(const instruction& ins) {
    const decode_effects e = ins.thumb ? decode_thumb_effects(ins.th) : decode_arm_effects(ins.arm);
    // B and the Thumb branches name their target in the instruction: the
    // case goes straight there.
    const bool fixed_target = ins.thumb ? ins.th.form == thumb_form::b || ins.th.form == thumb_form::bcond
                                        : ins.arm.form == arm_form::b;
    grant_rule r;
    r.drop_before = e.bios;
    r.drop_after_store = e.store && !e.bios;
    r.resume = e.state || (e.pc && !fixed_target);
    return r;
}

namespace {

std::string format(const char* f, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

std::string label(uint32_t pc) { return format("L_%08x", pc); }

// An executor call with the instruction's fields as template arguments, in
// the executor's own order: "arm_dp<0, 13, 0, 0, 12, 13, 0, 0>(m)".
std::string fixed_call(const char* executor, const uint32_t* args, uint32_t count) {
    std::string s = std::string(executor) + "<";
    for (uint32_t i = 0; i < count; ++i) {
        if (i) s += ", ";
        s += args[i] < 256 ? format("%u", args[i]) : format("0x%xu", args[i]);
    }
    return s + ">(m)";
}

// Writes the cases of one function. A case whose successor is fixed at build
// time and that cannot have changed the instruction set goes straight on to
// its successor's case: that case starts with its code guard and tick, and
// tick refuses on a spent budget, a stopped machine or a halted CPU exactly as
// the loop head would, with nothing changed. Everything else goes round the
// loop (`resume`): instruction-set test; budget, stop and halt test; switch
// on the PC. A call returns there too, so a callee that halted the CPU (a
// BIOS wait in a routine that called itself leaves the PC on an instruction
// of its callers' as well) sends every caller back to the host's loop.
class function_writer {
public:
    function_writer(const description& desc, const analysis& a, size_t index)
        : desc_(desc), a_(a), f_(a.functions[index]), fd_(desc.functions[index]) {
        for (const instruction& ins : f_.code) cases_.insert(ins.pc);
    }

    std::string write() {
        std::string body;
        for (size_t i = 0; i < f_.code.size(); ++i) {
            next_case_ = i + 1 < f_.code.size() ? f_.code[i + 1].pc : 0;
            has_next_case_ = i + 1 < f_.code.size();
            body += case_text(f_.code[i]);
        }

        const found_function found = function_found(desc_, a_, index());
        std::string out = format("// %s: %s, %s, %llu instructions from 0x%08x to 0x%08x",
                                 fd_.name.c_str(), f_.thumb ? "Thumb" : "ARM",
                                 fd_.in_ram() ? "work RAM" : "cartridge ROM",
                                 static_cast<unsigned long long>(found.instructions), found.first,
                                 found.last);
        if (fd_.in_ram()) out += format(", copied from 0x%08x", fd_.from);
        out += format(" (%zu run%s).\n", found.runs.size(), found.runs.size() == 1 ? "" : "s");
        out += "void " + fd_.name + "(machine* m) {\n";
        out += "    step_grant granted(m);  // steps granted in advance by the timing step\n";
        if (resume_used_) out += "enter:\n";
        out += "    if (!granted.may_run()) return;\n";
        out += "    switch (m->regs[15]) {\n";
        out += "    default:\n        return;\n";
        out += body;
        out += "    }\n";
        if (resume_used_) {
            out += "resume:\n";
            out += f_.thumb ? "    if (!(m->cpsr & cpsr_t)) return;\n" : "    if (m->cpsr & cpsr_t) return;\n";
            out += "    goto enter;\n";
        }
        out += "}\n";
        return out;
    }

    std::set<size_t> callees;

private:
    const description& desc_;
    const analysis& a_;
    const function_result& f_;
    const function_desc& fd_;
    std::set<uint32_t> cases_;
    std::set<uint32_t> labels_used_;
    uint32_t next_case_ = 0;
    bool has_next_case_ = false;
    bool resume_used_ = false;
    // What the case being written does with the granted steps.
    grant_rule rule_;

    // Right after an executor call: a store that cleared the quiet stretch
    // ends the grant.
    const char* after_exec() const {
        return rule_.drop_after_store ? "        if (m->quiet_end == 0) granted.drop();\n" : "";
    }
    // Before a BIOS call.
    const char* before_bios() const { return rule_.drop_before ? "        granted.drop();\n" : ""; }

    size_t index() const { return static_cast<size_t>(&fd_ - desc_.functions.data()); }

    // Leaves the case for a successor known at build time; `in_block` when
    // the statement stands inside braces, where falling through is not possible.
    std::string go(uint32_t pc, const char* indent, bool in_block = false) {
        if (!cases_.count(pc)) return std::string(indent) + "return;\n";
        if (!in_block && has_next_case_ && pc == next_case_) return std::string(indent) + "[[fallthrough]];\n";
        labels_used_.insert(pc);
        return format("%sgoto %s;\n", indent, label(pc).c_str());
    }

    std::string resume(const char* indent) {
        resume_used_ = true;
        return std::string(indent) + "goto resume;\n";
    }

    static std::string set_pc(const char* indent, uint32_t pc) {
        return format("%sm->regs[15] = 0x%08xu;\n", indent, pc);
    }

    std::string case_text(const instruction& ins) {
        const uint32_t p = ins.pc;
        std::string t;
        std::string text = ins.thumb ? disasm_thumb(p, ins.th) : disasm_arm(p, ins.arm);
        t += format("    case 0x%08xu:  // %0*x  ", p, ins.thumb ? 4 : 8, ins.code) + text + "\n";
        t += format("    %s:\n", label(p).c_str());
        if (fd_.in_ram()) {
            if (ins.thumb)
                t += format("        if (code_guard16(m, 0x%08xu, 0x%04xu)) return;\n", p, ins.code);
            else
                t += format("        if (code_guard32(m, 0x%08xu, 0x%08xu)) return;\n", p, ins.code);
        }
        t += "        if (!tick_run(m, granted)) return;\n";
        // The PC already holds this address; saying so lets the compiler
        // write the next one as a constant instead of adding to the last.
        t += set_pc("        ", p);
        rule_ = grant_rule_for(ins);
        t += ins.thumb ? thumb_body(ins) : arm_body(ins);
        return t;
    }

    std::string call(const instruction& ins) {
        if (ins.callee < 0) return "";
        callees.insert(static_cast<size_t>(ins.callee));
        return "        granted.lend();\n        " + desc_.functions[static_cast<size_t>(ins.callee)].name +
               "(m);\n        granted.take_back();\n";
    }

    std::string arm_body(const instruction& ins) {
        const arm_decoded& d = ins.arm;
        const uint32_t* a = d.args;
        const uint32_t p = ins.pc;
        std::string t;
        if (d.form == arm_form::never) {
            // Condition 15: never executed; the step only moves the PC on.
            t += set_pc("        ", p + 4);
            return t + go(p + 4, "        ");
        }
        const bool conditional = d.cond != 14;
        const char* executor = decode_arm_executor(d.form);
        const std::string call_text = executor ? fixed_call(executor, d.args, d.count) : "";
        const char* buf = call_text.c_str();
        if (executor && !rule_.resume) {
            // The common case: one executor call, then the next instruction.
            if (conditional) {
                t += format("        if (decode_condition(m->cpsr, %u))\n            %s;\n", d.cond, buf);
                t += "        else\n";
                t += set_pc("            ", p + 4);
            } else {
                t += format("        %s;\n", buf);
            }
            return t + after_exec() + go(p + 4, "        ");
        }
        if (conditional) {
            t += format("        if (!decode_condition(m->cpsr, %u)) {\n", d.cond);
            t += set_pc("            ", p + 4);
            t += go(p + 4, "            ", true);
            t += "        }\n";
        }
        switch (d.form) {
        case arm_form::b: {
            const uint32_t target = decode_arm_branch_target(p, d);
            if (a[0]) t += format("        m->regs[14] = 0x%08xu;\n", p + 4);
            t += set_pc("        ", target);
            if (a[0] && ins.callee >= 0) return t + call(ins) + resume("        ");
            return t + go(target, "        ");
        }
        case arm_form::bx:
            if (a[0] == 15) {
                t += format("        branch(m, 0x%08xu, 0);\n", p + 8);
            } else {
                t += format("        branch(m, m->regs[%u], m->regs[%u] & 1);\n", a[0], a[0]);
            }
            return t + resume("        ");
        case arm_form::swi:
            t += set_pc("        ", p + 4);
            t += before_bios();
            t += format("        bios(m, 0x%02x);\n", a[0]);
            // A waiting service halts the CPU; the host's loop lets time pass
            // until an interrupt ends the halt, so the run stops here.
            t += "        if (m->halted) return;\n";
            return t + go(p + 4, "        ");
        case arm_form::swp:
            t += format("        %s;\n", fixed_call("arm_swp", a, 4).c_str());
            t += after_exec();
            if (rule_.resume) return t + resume("        ");
            return t + go(p + 4, "        ");
        default:
            // An executor call whose instruction writes r15 or the CPSR.
            t += format("        %s;\n", buf);
            return t + after_exec() + resume("        ");
        }
    }

    std::string thumb_body(const instruction& ins) {
        const thumb_decoded& d = ins.th;
        const uint32_t* a = d.args;
        const uint32_t p = ins.pc;
        std::string t;
        switch (d.form) {
        case thumb_form::format: {
            t += format("        %s;\n", fixed_call("thumb", a, 5).c_str());
            t += after_exec();
            if (rule_.resume) return t + resume("        ");
            return t + go(p + 2, "        ");
        }
        case thumb_form::pc_load:
            // The literal is read where the code runs: ((pc + 4) & ~3) + offset.
            t += format("        m->regs[%u] = rd32(m, 0x%08xu);\n", a[0], ((p + 4) & ~3u) + a[1]);
            t += set_pc("        ", p + 2);
            return t + go(p + 2, "        ");
        case thumb_form::b: {
            const uint32_t target = decode_thumb_branch_target(p, d);
            t += set_pc("        ", target);
            return t + go(target, "        ");
        }
        case thumb_form::bcond: {
            const uint32_t target = decode_thumb_branch_target(p, d);
            if (a[0] == 14) {
                t += set_pc("        ", target);
                return t + go(target, "        ");
            }
            t += format("        if (decode_condition(m->cpsr, %u)) {\n", a[0]);
            t += set_pc("            ", target);
            t += go(target, "            ", true);
            t += "        }\n";
            t += set_pc("        ", p + 2);
            return t + go(p + 2, "        ");
        }
        case thumb_form::bl_high:
            t += format("        m->regs[14] = 0x%08xu;\n", p + 4 + a[0]);
            t += set_pc("        ", p + 2);
            return t + go(p + 2, "        ");
        case thumb_form::bl_low:
            t += "        {\n";
            t += format("            const uint32_t target = m->regs[14] + 0x%xu;\n", a[0]);
            t += format("            m->regs[14] = 0x%08xu;\n", (p + 2) | 1);
            t += "            branch(m, target, 1);\n";
            t += "        }\n";
            return t + call(ins) + resume("        ");
        case thumb_form::swi:
            t += set_pc("        ", p + 2);
            t += before_bios();
            t += format("        bios(m, 0x%02x);\n", a[0]);
            t += "        if (m->halted) return;\n";
            return t + go(p + 2, "        ");
        default: return t + "        return;\n";
        }
    }

public:
    // Labels are written before every case; the ones nothing jumps to are
    // taken out again so that the source compiles without warnings.
    std::string finish(std::string text) const {
        for (const uint32_t pc : cases_) {
            if (labels_used_.count(pc)) continue;
            const std::string line = format("    %s:\n", label(pc).c_str());
            const size_t at = text.find(line);
            if (at != std::string::npos) text.erase(at, line.size());
        }
        return text;
    }
};

std::string header_comment(const std::string& what) {
    return "// Generated by nurv-recomp: " + what + ". Do not edit.\n";
}

}  // namespace

std::string set_file_base(const set_desc& s) { return s.name.empty() ? "set" : "set_" + s.name; }

std::string emit_function(const description& desc, const analysis& a, size_t index) {
    function_writer w(desc, a, index);
    return w.finish(w.write());
}

std::vector<output_file> emit(const image& img, const description& desc, const analysis& a) {
    std::vector<output_file> files;
    // Functions in address order within each set. A function left out is
    // neither declared nor defined: it runs in the interpreter, and nothing
    // calls it directly.
    std::vector<std::vector<size_t>> members(desc.sets.size());
    for (size_t i = 0; i < desc.functions.size(); ++i)
        if (!a.functions[i].left_out) members[desc.functions[i].set].push_back(i);
    for (auto& m : members)
        std::sort(m.begin(), m.end(), [&](size_t x, size_t y) {
            const function_desc& p = desc.functions[x];
            const function_desc& q = desc.functions[y];
            return p.first != q.first ? p.first < q.first : p.thumb < q.thumb;
        });

    for (size_t s = 0; s < desc.sets.size(); ++s) {
        const std::string base = set_file_base(desc.sets[s]);
        std::string decls;
        for (size_t i : members[s]) decls += "void " + desc.functions[i].name + "(machine* m);\n";
        files.push_back({base + ".h", header_comment("the functions of " + base) + "#pragma once\n\n" +
                                          "#include \"runtime/machine.h\"\n\n" + decls});

        std::string body;
        std::set<size_t> callee_sets{s};
        for (size_t i : members[s]) {
            function_writer w(desc, a, i);
            body += "\n";
            body += w.finish(w.write());
            for (size_t c : w.callees) callee_sets.insert(desc.functions[c].set);
        }
        std::string text = header_comment("the functions of " + base);
        text += "#include \"runtime/bios.h\"\n#include \"runtime/bus.h\"\n#include \"runtime/cpu.h\"\n";
        text += "#include \"runtime/decode.h\"\n#include \"runtime/tick.h\"\n";
        for (size_t c : callee_sets) text += std::string("#include \"") + set_file_base(desc.sets[c]) + ".h\"\n";
        files.push_back({base + ".cpp", text + body});
    }

    std::string t = header_comment("entries and the build constants");
    t += "#include \"generated/generated.h\"\n";
    for (size_t s = 0; s < desc.sets.size(); ++s) t += std::string("#include \"") + set_file_base(desc.sets[s]) + ".h\"\n";
    size_t rom_functions = 0;
    for (size_t i = 0; i < desc.functions.size(); ++i)
        if (!desc.functions[i].in_ram() && !a.functions[i].left_out) ++rom_functions;
    t += format("\nconst uint32_t recompiled_rom_crc = 0x%08xu;\n", img.crc);
    t += format("const uint32_t recompiled_function_count = %zu;\n\n", rom_functions);
    t += "namespace {\n\n";
    t += "// Every translated entry key (guest address | 1 for Thumb), ascending.\n";
    t += "const entry_row entries[] = {\n";
    for (const entry& e : a.rows)
        t += format("    {0x%08xu, %s},\n", e.key, desc.functions[e.function].name.c_str());
    if (a.rows.empty()) t += "    {0xffffffffu, nullptr},\n";
    t += "};\n";
    t += format("constexpr size_t entry_count = %zu;\n", a.rows.size());
    t += "entry_cache_slot entry_cache[entry_cache_size];\n\n";
    t += "}  // namespace\n\n";
    t += "bool generated_dispatch(machine* m) { return generated_call(m, entries, entry_count, entry_cache); }\n";
    files.push_back({"entries.cpp", t});
    return files;
}

}  // namespace recomp
