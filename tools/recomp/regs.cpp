#include "tools/recomp/regs.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "runtime/decode.h"

namespace recomp {

namespace {

constexpr uint16_t sp = 1u << 13, lr = 1u << 14;

uint16_t bit(uint32_t r) { return r < 15 ? static_cast<uint16_t>(1u << r) : 0; }

std::string name(uint32_t r) {
    char s[8];
    std::snprintf(s, sizeof s, "r%u", r);
    return s;
}

register_effect thumb_effect(const thumb_decoded& t) {
    register_effect e;
    const uint32_t* a = t.args;
    switch (t.form) {
    case thumb_form::bl_high: e.writes = lr; break;
    case thumb_form::bl_low:
        // The target is lr plus the offset; the return address goes to lr.
        e.reads = e.writes = lr;
        break;
    case thumb_form::pc_load: e.writes = bit(a[0]); break;
    case thumb_form::swi:
        // A service takes its arguments in r0 to r3 and may leave results
        // there (the divide service writes r0, r1 and r3, the copies
        // nothing): it writes them as a conditional instruction does, the
        // old values living on.
        e.reads = e.writes = 0x000f;
        e.always = false;
        break;
    case thumb_form::b:
    case thumb_form::bcond:
    case thumb_form::unsupported: break;
    case thumb_form::format:
        switch (a[0]) {
        case 0:  // shift by an immediate (Rd, Rs), or ADD/SUB of three operands
            e.reads = bit(a[3]);
            if (a[1] == 3 && !(a[2] & 0x10)) e.reads |= bit(a[2] & 7);
            e.writes = bit(a[4]);
            break;
        case 1:  // MOV, CMP, ADD, SUB with an 8-bit immediate
            if (a[1] != 0) e.reads = bit(a[2]);
            if (a[1] != 1) e.writes = bit(a[2]);
            break;
        case 2: {  // ALU: operation, Rs, Rd
            const uint32_t op = a[1];
            const bool rd_read = op != 9 && op != 15;            // NEG and MVN read Rs alone
            const bool rd_written = op != 8 && op != 10 && op != 11;  // TST, CMP, CMN
            e.reads = bit(a[2]) | (rd_read ? bit(a[3]) : 0);
            if (rd_written) e.writes = bit(a[3]);
            break;
        }
        case 3:  // ADD, CMP, MOV with high registers, BX: operation, Rs, Rd
            e.reads = bit(a[2]);
            if (a[1] <= 1) e.reads |= bit(a[3]);
            if (a[1] == 0 || a[1] == 2) e.writes = bit(a[3]);
            break;
        case 4:  // register offset: operation, Ro, Rb, Rd (STR, STRH, STRB store)
            e.reads = bit(a[2]) | bit(a[3]);
            if (a[1] <= 2)
                e.reads |= bit(a[4]);
            else
                e.writes = bit(a[4]);
            break;
        case 5:  // immediate offset: B<<1 | L, offset, Rb, Rd
        case 6:  // halfword: L, offset, Rb, Rd
            e.reads = bit(a[3]);
            if (a[1] & 1)
                e.writes = bit(a[4]);
            else
                e.reads |= bit(a[4]);
            break;
        case 7:  // SP-relative: L, Rd
            e.reads = sp;
            if (a[1])
                e.writes = bit(a[2]);
            else
                e.reads |= bit(a[2]);
            break;
        case 8:  // ADD Rd, PC or SP
            if (a[1]) e.reads = sp;
            e.writes = bit(a[2]);
            break;
        case 9: e.reads = e.writes = sp; break;
        case 10:  // PUSH (lr) / POP (pc): L, list, R
            e.reads = sp;
            e.writes = sp;
            if (a[1])
                e.writes |= static_cast<uint16_t>(a[2]);
            else
                e.reads |= static_cast<uint16_t>(a[2]) | (a[3] ? lr : 0);
            break;
        default:  // 11: STMIA / LDMIA: L, Rb, list; the base is written back
            e.reads = bit(a[2]);
            e.writes = bit(a[2]);
            if (a[1])
                e.writes |= static_cast<uint16_t>(a[3]);
            else
                e.reads |= static_cast<uint16_t>(a[3]);
            break;
        }
        break;
    }
    return e;
}

register_effect arm_effect(const arm_decoded& d) {
    register_effect e;
    const uint32_t* a = d.args;
    e.always = d.cond == 14;
    switch (d.form) {
    case arm_form::bx: e.reads = bit(a[0]); break;
    case arm_form::swi:  // as the Thumb SWI
        e.reads = e.writes = 0x000f;
        e.always = false;
        break;
    case arm_form::b:
        if (a[0]) e.writes = lr;
        break;
    case arm_form::block:  // P U S W L Rn list
        e.reads = bit(a[5]);
        if (a[3]) e.writes = bit(a[5]);
        if (a[4])
            e.writes |= static_cast<uint16_t>(a[6] & 0x7fff);
        else
            e.reads |= static_cast<uint16_t>(a[6] & 0x7fff);
        break;
    case arm_form::mul:  // 0 0 accumulate S Rd Rn Rs Rm
        e.reads = bit(a[6]) | bit(a[7]) | (a[2] ? bit(a[5]) : 0);
        e.writes = bit(a[4]);
        break;
    case arm_form::mul_long:  // 1 signed accumulate S RdHi RdLo Rs Rm
        e.reads = bit(a[6]) | bit(a[7]) | (a[2] ? bit(a[4]) | bit(a[5]) : 0);
        e.writes = bit(a[4]) | bit(a[5]);
        break;
    case arm_form::swp:  // byte Rn Rd Rm
        e.reads = bit(a[1]) | bit(a[3]);
        e.writes = bit(a[2]);
        break;
    case arm_form::half:  // P U I W L Rn Rd offset SH; I set: an immediate offset
        e.reads = bit(a[5]) | (a[2] ? 0 : bit(a[7] & 15));
        if (!a[0] || a[3]) e.writes = bit(a[5]);
        if (a[4])
            e.writes |= bit(a[6]);
        else
            e.reads |= bit(a[6]);
        break;
    case arm_form::mrs: e.writes = bit(a[2]); break;
    case arm_form::msr:
        if (!(a[3] & 0x10000)) e.reads = bit(a[3] & 15);
        break;
    case arm_form::mem:  // I P U B W L Rn Rd offset; I set: a register offset
        e.reads = bit(a[6]) | (a[0] ? bit(a[8] & 15) : 0);
        if (!a[1] || a[4]) e.writes = bit(a[6]);
        if (a[5])
            e.writes |= bit(a[7]);
        else
            e.reads |= bit(a[7]);
        break;
    case arm_form::dp: {  // I opcode S Rn Rd operand2
        const uint32_t op = a[1];
        if (op != 13 && op != 15) e.reads = bit(a[3]);  // MOV and MVN have no Rn
        if (!a[0]) {
            e.reads |= bit(a[5] & 15);
            if (a[5] & 0x10) e.reads |= bit((a[5] >> 8) & 15);  // shifted by a register
        }
        if ((op & 0xc) != 8) e.writes = bit(a[4]);  // TST, TEQ, CMP, CMN write none
        break;
    }
    case arm_form::unsupported:
    case arm_form::never: break;
    }
    return e;
}

}  // namespace

register_effect register_effect_of(const instruction& ins) {
    return ins.thumb ? thumb_effect(ins.th) : arm_effect(ins.arm);
}

std::vector<uint32_t> register_successors(const function_result& r, size_t index) {
    std::vector<uint32_t> own;
    for (uint32_t pc : r.code[index].next)
        if (instruction_index(r, pc) >= 0 && std::find(own.begin(), own.end(), pc) == own.end()) own.push_back(pc);
    return own;
}

namespace {

// A BL that is followed by a direct call.
bool direct_call(const instruction& ins) { return ins.bl && (ins.callee >= 0 || !ins.named_callee.empty()); }

// Backward liveness to a fixed point: a register is live at an instruction
// when it reads it, or when a successor has it live and the instruction does
// not always write it. Only the instructions `in_play` takes part (the others
// keep nothing live); `follows` says whether an instruction's successors
// count at all.
template <class InPlay, class Follows>
std::vector<uint16_t> liveness(const function_result& r, InPlay in_play, Follows follows) {
    const size_t n = r.code.size();
    std::vector<register_effect> effect(n);
    std::vector<std::vector<size_t>> next(n);
    for (size_t i = 0; i < n; ++i) {
        effect[i] = register_effect_of(r.code[i]);
        for (uint32_t pc : register_successors(r, i)) next[i].push_back(static_cast<size_t>(instruction_index(r, pc)));
    }
    std::vector<uint16_t> live(n, 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = n; i-- > 0;) {
            if (!in_play(i)) continue;
            uint16_t out = 0;
            if (follows(i))
                for (size_t s : next[i]) out |= live[s];
            const uint16_t kept = effect[i].always ? static_cast<uint16_t>(out & ~effect[i].writes) : out;
            const uint16_t in = effect[i].reads | kept;
            if (in != live[i]) {
                live[i] = in;
                changed = true;
            }
        }
    }
    return live;
}

}  // namespace

uint16_t live_within(const function_result& r, uint32_t a, uint32_t b) {
    const std::vector<uint16_t> live = liveness(
        r, [&](size_t i) { return r.code[i].pc >= a && r.code[i].pc <= b; }, [](size_t) { return true; });
    return live[static_cast<size_t>(instruction_index(r, a))];
}

register_use registers_of(const function_result& r) {
    register_use u;
    for (const instruction& ins : r.code) u.written |= register_effect_of(ins).writes;
    auto all = [](size_t) { return true; };
    // With paths ending at the first direct call, a call has no successors.
    const std::vector<uint16_t> live = liveness(r, all, all),
                                to_call = liveness(r, all, [&](size_t i) { return !direct_call(r.code[i]); });
    for (size_t i = 0; i < r.code.size(); ++i) {
        u.live[r.code[i].pc] = live[i];
        u.live_to_call[r.code[i].pc] = to_call[i];
    }
    return u;
}

bool register_fact_holds(const fact& x, const function_result& r, const register_use& use, std::string& what,
                         std::string& expected, std::string& found) {
    const uint16_t range = static_cast<uint16_t>(x.second), list = static_cast<uint16_t>(x.number);
    what = x.key + " ";
    expected = register_list_text(list);
    uint16_t got = 0;
    if (x.key == "live" || x.key == "live.next") {
        what += hex(x.first) + " " + register_list_text(range);
        const long call = instruction_index(r, x.first);
        if (call < 0 || !direct_call(r.code[static_cast<size_t>(call)])) {
            found = "no direct call";
            return false;
        }
        const uint32_t back = x.first + (r.thumb ? 2 : 4);
        const std::map<uint32_t, uint16_t>& live = x.key == "live" ? use.live : use.live_to_call;
        auto at = live.find(back);
        if (at == live.end()) {
            found = "no translated instruction at " + hex(back);
            return false;
        }
        got = at->second;
    } else if (!x.addresses.empty()) {
        // Over a range: the writes of its instructions, or the reads before
        // writes on paths from A that stay in A..B.
        const uint32_t a = x.addresses[0], b = x.addresses[1];
        what += register_list_text(range) + " in " + hex(a) + "-" + hex(b);
        if (x.key == "writes") {
            for (const instruction& ins : r.code)
                if (ins.pc >= a && ins.pc <= b) got |= register_effect_of(ins).writes;
        } else {
            if (instruction_index(r, a) < 0) {
                found = "no translated instruction at " + hex(a);
                return false;
            }
            got = live_within(r, a, b);
        }
    } else {
        what += register_list_text(range);
        got = x.key == "writes" ? use.written : use.live.at(r.first);
    }
    got &= range;
    found = register_list_text(got);
    return got == list;
}

std::string register_list_parse(const std::string& text, bool none_allowed, uint16_t& mask) {
    mask = 0;
    if (text == "none") return none_allowed ? "" : "'none' is not a register range here";
    if (text.empty()) return "an empty register list";
    auto one = [](const std::string& s, uint32_t& r) {
        if (s == "sp") r = 13;
        else if (s == "lr") r = 14;
        else if (s.size() >= 2 && s.size() <= 3 && s[0] == 'r' && s[1] >= '0' && s[1] <= '9' &&
                 (s.size() == 2 || (s[1] != '0' && s[2] >= '0' && s[2] <= '9')))
            r = static_cast<uint32_t>(std::stoul(s.substr(1)));
        else
            return false;
        return r <= 15;
    };
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t dash = item.find('-');
        uint32_t low, high;
        if (!one(item.substr(0, dash), low) || (dash != std::string::npos && !one(item.substr(dash + 1), high)))
            return "'" + item + "' is not a register (r0 to r14, sp, lr) or a range of them";
        if (dash == std::string::npos) high = low;
        if (low == 15 || high == 15) return "'" + item + "': r15 is not counted";
        if (low > high) return "'" + item + "' runs backwards";
        for (uint32_t reg = low; reg <= high; ++reg) {
            if (mask & bit(reg)) return name(reg) + " given twice";
            mask |= bit(reg);
        }
        if (comma == std::string::npos) return "";
        start = comma + 1;
    }
}

std::string register_list_text(uint16_t mask) {
    std::string out;
    for (uint32_t reg = 0; reg < 15;) {
        if (!(mask & bit(reg))) {
            ++reg;
            continue;
        }
        uint32_t high = reg;
        while (high + 1 < 15 && (mask & bit(high + 1))) ++high;
        if (!out.empty()) out += ",";
        if (high - reg >= 2) {
            out += name(reg) + "-" + name(high);
        } else {
            for (uint32_t k = reg; k <= high; ++k) {
                if (k > reg) out += ",";
                out += name(k);
            }
        }
        reg = high + 1;
    }
    return out.empty() ? "none" : out;
}

}  // namespace recomp
