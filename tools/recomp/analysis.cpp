#include "tools/recomp/analysis.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "runtime/decode.h"

namespace recomp {

namespace {

// ---------------------------------------------------------------------------
// Guest jump tables
//
// The shape compilers give a switch in Thumb code: the index is compared
// with a bound (cmp rI, #n) and an unsigned branch leaves for the default
// path; the table code then scales the index by 4, adds the table's address
// (a literal word), loads the entry and moves it into r15. The straight run
// of instructions before the computed jump is evaluated symbolically to
// find the table, the instructions before that run give its bound.

struct sym {
    enum kind_t { unknown, constant, linear, word } kind = unknown;
    uint32_t c = 0;  // constant, or the offset added to the scaled index
    int reg = 0;     // the index: the register's value where the run starts
    int shift = 0;
};

sym sym_add(const sym& x, const sym& y, bool subtract) {
    if (x.kind == sym::constant && y.kind == sym::constant)
        return {sym::constant, subtract ? x.c - y.c : x.c + y.c, 0, 0};
    if (x.kind == sym::linear && y.kind == sym::constant)
        return {sym::linear, subtract ? x.c - y.c : x.c + y.c, x.reg, x.shift};
    if (!subtract && x.kind == sym::constant && y.kind == sym::linear)
        return {sym::linear, x.c + y.c, y.reg, y.shift};
    return {};
}

sym sym_word(const sym& address) {
    if (address.kind == sym::linear && address.shift == 2) return {sym::word, address.c, address.reg, 0};
    return {};
}

// An instruction that may stand between the bound test and the computed jump.
bool table_code(const thumb_decoded& d) {
    if (d.form == thumb_form::pc_load) return true;
    if (d.form != thumb_form::format) return false;
    const uint32_t cls = d.args[0];
    if (cls == 3) return !decode_thumb_effects(d).pc && d.args[1] != 3;
    return cls <= 8;
}

void sym_step(const image& img, uint32_t pc, const thumb_decoded& d, sym r[16]) {
    const uint32_t* a = d.args;
    if (d.form == thumb_form::pc_load) {
        const uint32_t address = ((pc + 4) & ~3u) + a[1];
        r[a[0]] = img.holds(address, 4) ? sym{sym::constant, img.read32(address), 0, 0} : sym{};
        return;
    }
    switch (a[0]) {
    case 0:
        if (a[1] == 0) {  // LSL by an immediate
            const sym& s = r[a[3]];
            const uint32_t k = a[2];
            if (s.kind == sym::constant)
                r[a[4]] = {sym::constant, s.c << k, 0, 0};
            else if (s.kind == sym::linear)
                r[a[4]] = {sym::linear, s.c << k, s.reg, s.shift + static_cast<int>(k)};
            else
                r[a[4]] = {};
        } else if (a[1] == 3) {
            const sym operand = (a[2] & 0x10) ? sym{sym::constant, a[2] & 7, 0, 0} : r[a[2] & 7];
            r[a[4]] = sym_add(r[a[3]], operand, (a[2] & 8) != 0);
        } else {
            r[a[4]] = {};
        }
        return;
    case 1:
        if (a[1] == 0) r[a[2]] = {sym::constant, a[3], 0, 0};
        if (a[1] >= 2) r[a[2]] = sym_add(r[a[2]], {sym::constant, a[3], 0, 0}, a[1] == 3);
        return;
    case 2:
        if (a[1] != 8 && a[1] != 10 && a[1] != 11) r[a[3]] = {};
        return;
    case 3:
        if (a[1] == 0) r[a[3]] = a[2] == 15 ? sym{} : sym_add(r[a[3]], r[a[2]], false);
        if (a[1] == 2) r[a[3]] = a[2] == 15 ? sym{} : r[a[2]];
        return;
    case 4:
        if (a[1] == 4)
            r[a[4]] = sym_word(sym_add(r[a[2]], r[a[3]], false));
        else if (a[1] >= 3)
            r[a[4]] = {};
        return;
    case 5:
        if (a[1] == 1)
            r[a[4]] = sym_word(sym_add(r[a[3]], {sym::constant, 4 * a[2], 0, 0}, false));
        else if (a[1] == 3)
            r[a[4]] = {};
        return;
    case 6:
        if (a[1]) r[a[4]] = {};
        return;
    case 7:
    case 8:
        if (a[0] == 8 || a[1]) r[a[2]] = {};
        return;
    default: return;
    }
}

struct table_found {
    uint32_t base = 0;
    uint32_t entries = 0;
};

// The guest jump table of `mov pc, rX` at `jump` (an image address), if the
// code before it has the shape above. `low` is the lowest address the search
// may look at (the function's first PC).
bool find_jump_table(const image& img, uint32_t low, uint32_t jump, uint32_t rx, table_found& out) {
    constexpr int max_run = 8;
    uint32_t start = jump;
    for (int n = 0; n < max_run && start - 2 >= low && img.holds(start - 2, 2); ++n) {
        if (!table_code(decode_thumb(img.read16(start - 2)))) break;
        start -= 2;
    }
    if (start == jump) return false;
    sym r[16];
    for (int i = 0; i < 16; ++i) r[i] = {sym::linear, 0, i, 0};
    for (uint32_t pc = start; pc < jump; pc += 2) sym_step(img, pc, decode_thumb(img.read16(pc)), r);
    const sym& target = r[rx];
    if (target.kind != sym::word) return false;

    // The bound: cmp rI, #n, then either an unsigned branch over an
    // unconditional one (the table code at the branch's target), or an
    // unsigned branch away from the table code that follows it.
    auto at = [&](uint32_t a, thumb_decoded& d) {
        if (a < low || !img.holds(a, 2)) return false;
        d = decode_thumb(img.read16(a));
        return true;
    };
    auto is_cmp = [&](const thumb_decoded& d, uint32_t& bound) {
        if (d.form != thumb_form::format || d.args[0] != 1 || d.args[1] != 1 ||
            d.args[2] != static_cast<uint32_t>(target.reg))
            return false;
        bound = d.args[3];
        return true;
    };
    thumb_decoded b1, b2, c;
    uint32_t bound;
    if (at(start - 2, b1) && b1.form == thumb_form::b && at(start - 4, b2) &&
        b2.form == thumb_form::bcond && (b2.args[0] == 9 || b2.args[0] == 3) &&
        decode_thumb_branch_target(start - 4, b2) == start && at(start - 6, c) && is_cmp(c, bound)) {
        out.entries = b2.args[0] == 9 ? bound + 1 : bound;
    } else if (at(start - 2, b1) && b1.form == thumb_form::bcond &&
               (b1.args[0] == 8 || b1.args[0] == 2) && at(start - 4, c) && is_cmp(c, bound)) {
        out.entries = b1.args[0] == 8 ? bound + 1 : bound;
    } else {
        return false;
    }
    out.base = target.c;
    return true;
}

// ---------------------------------------------------------------------------
// A BL whose target is a BX through a register is a call through that
// register (compilers place such stubs at the end of a routine), however
// near the target: the callee returns to the BL's return point.

bool calls_through_register(const image& img, uint32_t target, bool thumb) {
    if (!img.holds(target, thumb ? 2 : 4)) return false;
    if (thumb) {
        const thumb_decoded t = decode_thumb(img.read16(target));
        return t.form == thumb_form::format && t.args[0] == 3 && t.args[1] == 3;
    }
    const arm_decoded a = decode_arm(img.read32(target));
    return a.form == arm_form::bx && a.cond == 14;
}

// ---------------------------------------------------------------------------
// Calls through a register in ARM code: "mov lr, pc" or "add lr, pc, #0"
// right before a jump that writes r15 (bx rN, mov pc, rN, ldr pc, ...) leave
// lr at the instruction after the jump, where the callee returns.

bool sets_lr_past_next(const arm_decoded& d) {
    if (d.form != arm_form::dp || d.cond != 14 || d.args[4] != 14) return false;
    const uint32_t* a = d.args;
    const bool mov_pc = a[1] == 13 && a[0] == 0 && a[5] == 15;  // mov lr, pc (no shift)
    const bool add_pc = a[1] == 4 && a[0] == 1 && a[3] == 15 && (a[5] & 0xff) == 0;  // add lr, pc, #0
    return mov_pc || add_pc;
}

bool arm_call_through_register(const image& img, uint32_t low, uint32_t jump) {
    const arm_decoded d = decode_arm(img.read32(jump));
    if (d.form == arm_form::b || jump < low + 4) return false;
    return sets_lr_past_next(decode_arm(img.read32(jump - 4)));
}

// The ARM shape of a guest jump table: cmp rI, #n, then a load of r15 from
// the words right behind the next instruction, indexed by rI
// (ldrls pc, [pc, rI, lsl #2]; b default; table). The words are addresses
// where the code runs.
bool arm_jump_table(const image& img, uint32_t low, uint32_t p, const arm_decoded& a, table_found& out) {
    const uint32_t* f = a.args;
    // arm_mem: I P U B W L Rn Rd offset; register offset LSL #2.
    if (a.form != arm_form::mem || !f[0] || !f[1] || !f[2] || f[3] || f[4] || !f[5] || f[6] != 15 ||
        f[7] != 15 || (f[8] & 0xff0) != 0x100)
        return false;
    if (a.cond != 9 && a.cond != 3) return false;  // LS: index <= n; CC: index < n
    if (p < low + 4) return false;
    const arm_decoded c = decode_arm(img.read32(p - 4));
    // cmp rI, #n: data processing, immediate, CMP with S, no rotation.
    if (c.form != arm_form::dp || c.cond != 14 || !c.args[0] || c.args[1] != 10 || c.args[3] != (f[8] & 15) ||
        (c.args[5] & 0xf00))
        return false;
    const uint32_t bound = c.args[5] & 0xff;
    out.base = p + 8;
    out.entries = a.cond == 9 ? bound + 1 : bound;
    return true;
}

// ---------------------------------------------------------------------------
// One function

struct context {
    const image& img;
    const description& desc;
    std::vector<uint32_t> starts;  // image addresses where functions begin, sorted, unique
    std::vector<std::pair<uint32_t, uint32_t>> data;  // [start, end) in the image, sorted
};

bool in_data(const context& cx, uint32_t address, uint32_t size) {
    for (const auto& d : cx.data)
        if (address < d.second && address + size > d.first) return true;
    return false;
}

// The end of the stretch that begins at `start`: the next function's first
// instruction (in the image), or the end of the image.
uint32_t stretch_end(const context& cx, uint32_t start) {
    auto next = std::upper_bound(cx.starts.begin(), cx.starts.end(), start);
    return next == cx.starts.end() ? cartridge_base + image_size : *next;
}

struct walked {
    uint32_t image_pc;
    instruction ins;
};

// Finds the instructions of one function by following the reachability
// rules from its first instruction. Returns false when the first
// instruction is nothing that can be translated. Without `tables` the
// entries of jump tables lead nowhere; `heads` (when given) collects the
// image addresses the entries lead to.
bool walk(const context& cx, const function_desc& f, std::vector<walked>& found, std::string& why,
          bool tables = true, std::set<uint32_t>* heads = nullptr) {
    const uint32_t d = f.displacement();
    const uint32_t start = f.first + d;
    const uint32_t end = stretch_end(cx, start);
    const uint32_t size = f.thumb ? 2 : 4;
    std::set<uint32_t> seen;
    std::vector<uint32_t> work{start};
    bool first = true;
    while (!work.empty()) {
        const uint32_t p = work.back();
        work.pop_back();
        if (p < start || p >= end || (p & (size - 1)) || !cx.img.holds(p, size)) continue;
        if (!seen.insert(p).second) continue;
        if (in_data(cx, p, size)) {
            if (first) why = "lies in data";
            first = false;
            continue;
        }
        instruction ins;
        ins.pc = p - d;
        ins.thumb = f.thumb;
        ins.code = f.thumb ? cx.img.read16(p) : cx.img.read32(p);
        auto follow = [&](uint32_t target) {
            work.push_back(target);
            ins.next.push_back(target - d);
        };
        // Addresses the code computes or holds in tables: where the code runs
        // for a copy linked to run from RAM, where the image holds it for a
        // copy made without relocating anything.
        auto to_image = [&](uint32_t v) { return v - f.first < end - start ? v + d : v; };
        auto follow_table = [&](const table_found& table) {
            ins.table = true;
            ins.table_entries = table.entries;
            ins.table_base = table.base;
            for (uint32_t i = 0; tables && i < table.entries; ++i) {
                const uint32_t entry = to_image(table.base) + 4 * i;
                if (!cx.img.holds(entry, 4)) continue;
                const uint32_t target = to_image(cx.img.read32(entry) & (f.thumb ? ~1u : ~3u));
                if (heads) heads->insert(target);
                follow(target);
            }
        };
        if (!f.thumb) {
            ins.arm = decode_arm(ins.code);
            if (ins.arm.form == arm_form::unsupported) {
                if (first) why = "holds an instruction that cannot be translated";
                first = false;
                continue;
            }
            const arm_decoded& a = ins.arm;
            const bool always = a.form == arm_form::never || a.cond == 14;
            if (a.form == arm_form::b) {
                const uint32_t target = decode_arm_branch_target(p, a);
                const bool inside = target >= start && target < end;
                if (a.args[0]) {
                    ins.bl = ins.bl_static = true;
                    ins.bl_target = target - d;
                    ins.bl_local = inside && !calls_through_register(cx.img, target, false);
                    if (inside) follow(target);
                    if (!ins.bl_local || !always) follow(p + 4);
                } else {
                    if (inside)
                        follow(target);
                    else
                        ins.next.push_back(target - d);  // leaves the stretch
                    if (!always) follow(p + 4);
                }
            } else {
                ins.register_call = arm_call_through_register(cx.img, start, p);
                if (!decode_arm_effects(a).pc || !always || ins.register_call) follow(p + 4);
            }
            table_found table;
            if (arm_jump_table(cx.img, start, p, a, table)) {
                table.base -= d;  // the table follows the load where the code runs
                follow_table(table);
            }
            ins.computed = a.form != arm_form::b && decode_arm_effects(a).pc && !ins.table && !ins.register_call;
        } else {
            ins.th = decode_thumb(ins.code);
            const thumb_decoded& t = ins.th;
            if (t.form == thumb_form::unsupported) {
                if (first) why = "holds an instruction that cannot be translated";
                first = false;
                continue;
            }
            switch (t.form) {
            case thumb_form::b:
            case thumb_form::bcond: {
                const uint32_t target = decode_thumb_branch_target(p, t);
                if (target >= start && target < end)
                    follow(target);
                else
                    ins.next.push_back(target - d);  // leaves the stretch
                // Condition 14 always holds.
                if (t.form == thumb_form::bcond && t.args[0] != 14) follow(p + 2);
                break;
            }
            case thumb_form::bl_low: {
                ins.bl = true;
                bool inside = false;
                if (p >= 2 && cx.img.holds(p - 2, 2)) {
                    const thumb_decoded high = decode_thumb(cx.img.read16(p - 2));
                    if (high.form == thumb_form::bl_high) {
                        const uint32_t target = (p - 2) + 4 + high.args[0] + t.args[0];
                        ins.bl_static = true;
                        ins.bl_target = target - d;
                        inside = target >= start && target < end;
                        ins.bl_local = inside && !calls_through_register(cx.img, target, true);
                        if (inside) follow(target);
                    }
                }
                if (!ins.bl_local) follow(p + 2);
                break;
            }
            case thumb_form::format:
                if (t.args[0] == 3 && t.args[1] == 2 && t.args[3] == 15) {
                    table_found table;
                    if (find_jump_table(cx.img, start, p, t.args[2], table)) follow_table(table);
                } else if (!decode_thumb_effects(t).pc) {
                    follow(p + 2);
                }
                ins.computed = decode_thumb_effects(t).pc && !ins.table;
                break;
            default: follow(p + 2); break;
            }
        }
        first = false;
        found.push_back({p, ins});
    }
    std::sort(found.begin(), found.end(),
              [](const walked& x, const walked& y) { return x.image_pc < y.image_pc; });
    return !found.empty() && found.front().image_pc == start;
}

}  // namespace

long instruction_index(const function_result& r, uint32_t pc) {
    auto it = std::lower_bound(r.code.begin(), r.code.end(), pc,
                               [](const instruction& ins, uint32_t p) { return ins.pc < p; });
    return it != r.code.end() && it->pc == pc ? it - r.code.begin() : -1;
}

// Whether the instruction may set the condition flags: Thumb format
// classes 0 to 2 and the high-register CMP; ARM data processing with S set
// (the compares always), multiplies with S set and MSR.
bool sets_flags(const instruction& ins) {
    const uint32_t w = ins.code;
    if (ins.thumb) return w < 0x4400u || (w & 0xFF00u) == 0x4500u;
    if (ins.arm.form == arm_form::b || ins.arm.form == arm_form::bx || ins.arm.form == arm_form::swi) return false;
    if ((w & 0x0DB0F000u) == 0x0120F000u) return true;                       // MSR
    if ((w & 0x0F0000F0u) == 0x00000090u || (w & 0x0F8000F0u) == 0x00800090u)  // MUL, MLA, long multiplies
        return (w >> 20) & 1;
    if ((w & 0x0E000090u) == 0x00000090u) return false;  // halfword and signed transfers, SWP
    return (w & 0x0C000000u) == 0 && ((w >> 20) & 1);
}

bool analyse(const image& img, const description& desc, analysis& out,
             std::vector<std::string>& errors, std::vector<std::string>* left_out) {
    const size_t before = errors.size();
    context cx{img, desc, {}, {}};
    for (const function_desc& f : desc.functions) cx.starts.push_back(f.first + f.displacement());
    // A function another description holds begins a function here too: no
    // stretch runs over it, and a BL to it is a call.
    std::map<std::pair<uint32_t, bool>, std::string> named;
    for (const extern_desc& e : desc.externs) {
        named.emplace(std::make_pair(e.first, e.thumb), e.name);
        cx.starts.push_back(e.first);
    }
    std::sort(cx.starts.begin(), cx.starts.end());
    cx.starts.erase(std::unique(cx.starts.begin(), cx.starts.end()), cx.starts.end());
    for (const data_desc& d : desc.data) cx.data.emplace_back(d.start, d.start + d.bytes);
    std::sort(cx.data.begin(), cx.data.end());

    out = analysis{};
    out.img = &img;
    out.functions.resize(desc.functions.size());
    std::vector<std::vector<walked>> found(desc.functions.size());
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        const function_desc& f = desc.functions[i];
        function_result& r = out.functions[i];
        r.first = f.first;
        r.thumb = f.thumb;
        r.displacement = f.displacement();
        r.end = stretch_end(cx, f.first + r.displacement) - r.displacement;
        std::string why;
        std::set<uint32_t> heads;
        if (!walk(cx, f, found[i], why, true, &heads)) {
            const uint32_t at = f.first + f.displacement();
            const std::string line = f.file + ":" + std::to_string(f.line) + ": " + f.name + ": first PC " +
                                     hex(f.first) + (f.has_from ? " (image " + hex(at) + ")" : "") + " " +
                                     (why.empty() ? "is outside the image" : why);
            found[i].clear();
            if (left_out) {
                r.left_out = true;
                left_out->push_back(line);
            } else {
                errors.push_back(line);
            }
        } else if (!heads.empty()) {
            // What the first PC reaches without the tables' entries.
            std::vector<walked> plain;
            std::string unused;
            walk(cx, f, plain, unused, false);
            std::set<uint32_t> reached;
            for (const walked& w : plain) reached.insert(w.image_pc);
            for (walked& w : found[i]) {
                w.ins.table_only = reached.count(w.image_pc) == 0;
                w.ins.table_head = heads.count(w.image_pc) != 0;
            }
        }
    }
    if (errors.size() != before) return false;

    // Direct calls: to the functions translated here. A BL to a function
    // left out calls nothing, as for one described elsewhere.
    std::map<std::pair<uint32_t, bool>, size_t> by_start;
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        const function_desc& f = desc.functions[i];
        if (out.functions[i].left_out)
            named.emplace(std::make_pair(f.first, f.thumb), f.name);
        else
            by_start[{f.first, f.thumb}] = i;
    }
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        const function_desc& f = desc.functions[i];
        function_result& r = out.functions[i];
        for (walked& w : found[i]) {
            instruction& ins = w.ins;
            if (ins.bl && ins.bl_static) {
                auto callee = by_start.find({ins.bl_target, f.thumb});
                if (callee != by_start.end()) {
                    ins.callee = static_cast<int>(callee->second);
                } else {
                    auto name = named.find({ins.bl_target, f.thumb});
                    if (name != named.end()) ins.named_callee = name->second;
                }
            }
            r.code.push_back(ins);
        }
    }

    // Rows: one per distinct key; where two functions of one instruction set
    // translate the same key, the one that starts later.
    std::map<uint32_t, size_t> rows;
    for (size_t i = 0; i < out.functions.size(); ++i) {
        const function_result& r = out.functions[i];
        for (const instruction& ins : r.code) {
            const uint32_t key = ins.pc | (r.thumb ? 1u : 0u);
            auto [it, fresh] = rows.emplace(key, i);
            if (!fresh && out.functions[it->second].first < r.first) it->second = i;
        }
    }
    for (const auto& [key, fn] : rows) {
        out.rows.push_back({key, fn});
        out.functions[fn].rows += 1;
    }
    return true;
}

}  // namespace recomp
