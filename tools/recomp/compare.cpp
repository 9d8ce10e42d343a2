/*
 * Compares a function's translated instructions with those of another described function.
 * arm_twin_stream turns each ARM instruction into a kind and two values; PC-relative literal loads
 * and build-time BLs are keyed by the address they reach, not only by their raw word, so code
 * placed at other PCs can still match. The rest reads the facts differ, differ.in, common and
 * align.in. compare_value_parse fills a fact, compare_shape_fault rejects malformed ones, and
 * compare_check finds the other function and counts shared or unequal words against the fact's
 * numbers.
 */
#include "tools/recomp/compare.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace recomp {

namespace {

// Tags that keep the agree values of literal loads and the agree and same
// values of BLs apart from plain words (which use the low 32 bits alone).
constexpr uint64_t literal_tag = uint64_t{1} << 60;
// literal_tag sets bit 60 and bl_tag bit 61, above every field packed below them, so a tagged
// value never equals a plain word or one carrying the other tag.
constexpr uint64_t bl_tag = uint64_t{2} << 60;

// The kind is the decoded form from bit 16 up and, below it, the bits that pick the operation
// within that form. These are the data processing opcode, L and B for word or byte transfers, L
// and SH for halfword ones, bits 21-23 for multiplies, L for block transfers and B for SWP. Any BL
// gives 16 whatever its condition, and a plain B gives its condition 0-15.
uint32_t arm_twin_kind(const instruction& ins) {
    const uint32_t x = ins.code;
    uint32_t op = 0;
    switch (ins.arm.form) {
    case arm_form::dp: op = (x >> 21) & 15; break;
    case arm_form::mem: op = ((x >> 20) & 1) | ((x >> 22) & 1) << 1; break;
    case arm_form::half: op = ((x >> 20) & 1) << 2 | ((x >> 5) & 3); break;
    case arm_form::mul:
    case arm_form::mul_long: op = (x >> 21) & 7; break;
    case arm_form::block: op = (x >> 20) & 1; break;
    case arm_form::swp: op = (x >> 22) & 1; break;
    case arm_form::b: op = x & (1u << 24) ? 16 : x >> 28; break;
    default: break;
    }
    return static_cast<uint32_t>(ins.arm.form) << 16 | op;
}

// Whether the word is a PC-relative load (LDR or LDRB from [pc, #+-imm12],
// offset addressing), and the address it reads.
bool pc_load(const instruction& ins, uint32_t& at) {
    const uint32_t x = ins.code;
    // The mask demands immediate offset, pre-indexing without writeback, a load and base register
    // 15, and leaves B (byte) and U (sign) free. The PC reads 8 ahead, so a word at 0x1000 with U
    // set and offset 0x10 reads 0x1018.
    if (ins.arm.form != arm_form::mem || (x & 0x0f3f0000u) != 0x051f0000u) return false;
    at = x & (1u << 23) ? ins.pc + 8 + (x & 0xfff) : ins.pc + 8 - (x & 0xfff);
    return true;
}

std::string join_addresses(const std::vector<uint32_t>& v) {
    std::string s;
    for (uint32_t p : v) {
        if (!s.empty()) s += '+';
        s += hex(p);
    }
    return s.empty() ? "none" : s;
}

}  // namespace

std::vector<compare_op> arm_twin_stream(const function_result& r) {
    std::vector<compare_op> s;
    s.reserve(r.code.size());
    for (const instruction& ins : r.code) {
        compare_op t;
        t.kind = arm_twin_kind(ins);
        t.agree = t.same = ins.code;
        uint32_t at;
        if (pc_load(ins, at)) {
            // U and the offset are cleared, so loads of one literal from different PCs get equal
            // agree values when the rest of the word matches. The cleared low 12 bits put the
            // shifted word at bit 36 and up, clear of the address; same keeps the raw word.
            t.agree = literal_tag | uint64_t{ins.code & ~0x00800fffu} << 24 | at;
        } else if (ins.bl && ins.bl_static) {
            // Only the condition and target remain, in both values, so BLs at different PCs to one
            // target compare equal.
            t.agree = t.same = bl_tag | uint64_t{ins.code >> 28} << 32 | ins.bl_target;
        }
        s.push_back(t);
    }
    return s;
}

bool compare_key(const std::string& key) {
    return key == "differ" || key == "differ.in" || key == "common" || key == "align.in";
}

bool compare_value_parse(fact& f) {
    std::string v = f.text;
    if (f.key == "align.in") {
        // A-B:OTHER:P[/A].
        const size_t colon = v.find(':'), other = v.find(':', colon + 1);
        // With one colon or none, other is npos (with none, the second search starts at 0 and
        // finds nothing), so the fact is rejected; OTHER goes to immediates.
        if (other == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second) ||
            !parse_u32(v.substr(colon + 1, other - colon - 1), f.immediates))
            return false;
        const std::string counts = v.substr(other + 1);
        uint32_t pairs, agreeing;
        // The counts go to addresses as {P} or {P, A}, so its size tells whether A was given.
        if (parse_pair(counts, '/', pairs, agreeing)) {
            f.addresses = {pairs, agreeing};
            return true;
        }
        if (!parse_u32(counts, pairs)) return false;
        f.addresses = {pairs};
        return true;
    }
    if (f.key == "differ.in") {
        // A-B: first, then OTHER:N... as for differ, with OTHER in immediates.
        const size_t colon = v.find(':');
        if (colon == std::string::npos || !parse_pair(v.substr(0, colon), '-', f.first, f.second)) return false;
        v = v.substr(colon + 1);
        const size_t other = v.find(':');
        if (other == std::string::npos || !parse_u32(v.substr(0, other), f.immediates)) return false;
        // The colon is kept so the shared code below finds it at position 0 and reads N; first
        // already holds A, so the OTHER parse below is skipped for differ.in.
        v = v.substr(other);  // ":N...", the count as for differ
    }
    const size_t colon = v.find(':');
    if (colon == std::string::npos) return false;
    if (f.key != "differ.in" && !parse_u32(v.substr(0, colon), f.first)) return false;
    const std::string rest = v.substr(colon + 1);
    if (f.key == "common") {
        uint32_t n, e;
        if (!parse_pair(rest, '/', n, e)) return false;
        f.addresses = {n, e};
        return true;
    }
    const size_t at = rest.find('@');
    uint32_t n;
    if (!parse_u32(rest.substr(0, at), n)) return false;
    f.number = n;
    if (at == std::string::npos) return true;
    // The single @ only marks that a list was given; the shape check and compare_check test
    // counted for emptiness.
    f.counted.assign(1, '@');
    const std::string list = rest.substr(at + 1);
    size_t start = 0;
    for (;;) {
        const size_t plus = list.find('+', start);
        uint32_t p;
        // When no '+' is left the remainder is read; any item parse_u32 rejects fails the whole
        // fact.
        if (!parse_u32(list.substr(start, plus == std::string::npos ? std::string::npos : plus - start), p))
            return false;
        f.addresses.push_back(p);
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

const char* compare_value_form(const std::string& key) {
    if (key == "common") return "OTHER:N/E";
    if (key == "differ.in") return "A-B:OTHER:N or A-B:OTHER:N@ADDR+ADDR+...";
    if (key == "align.in") return "A-B:OTHER:P or A-B:OTHER:P/A";
    return "OTHER:N or OTHER:N@ADDR+ADDR+...";
}

std::string compare_shape_fault(const fact& x) {
    std::string wrong;
    if (x.key == "align.in") {
        if (x.first > x.second)
            wrong = "A " + hex(x.first) + " lies after B " + hex(x.second);
        else if (x.addresses.size() == 2 && x.addresses[1] > x.addresses[0])
            wrong = "A " + std::to_string(x.addresses[1]) + " is greater than P " + std::to_string(x.addresses[0]);
    } else if (x.key == "common") {
        if (x.addresses[1] > x.addresses[0])
            wrong = "E " + std::to_string(x.addresses[1]) + " is greater than N " + std::to_string(x.addresses[0]);
    } else {
        const bool ranged = x.key == "differ.in";
        if (ranged && x.first > x.second) wrong = "A " + hex(x.first) + " lies after B " + hex(x.second);
        std::set<uint32_t> once;
        for (uint32_t p : x.addresses) {
            // Only the first fault is kept: a reversed range stops the list checks, and the list
            // is walked in written order.
            if (!wrong.empty()) break;
            if (!once.insert(p).second)
                wrong = hex(p) + " listed twice";
            else if (ranged && (p < x.first || p > x.second))
                wrong = hex(p) + " lies outside " + hex(x.first) + "-" + hex(x.second);
        }
        // A fact whose N is 2 but whose list holds one address is rejected here.
        if (wrong.empty() && !x.counted.empty() && x.addresses.size() != x.number)
            wrong = "N is " + std::to_string(x.number) + " and the list holds " + std::to_string(x.addresses.size());
    }
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

const function_result* compare_translating(const description& desc, const analysis& a, size_t own, uint32_t pc) {
    // Index i names the same function in desc and a, since a.functions keeps the description's
    // order; the own function wins even when an earlier one also translates pc.
    if (instruction_index(a.functions[own], pc) >= 0) return &a.functions[own];
    for (size_t i = 0; i < desc.functions.size(); ++i)
        if (desc.functions[i].thumb == desc.functions[own].thumb && instruction_index(a.functions[i], pc) >= 0)
            return &a.functions[i];
    return nullptr;
}

const function_result* compare_other(const description& desc, const analysis& a, uint32_t first, bool thumb,
                                     std::string& found) {
    found = "none";
    // Several descriptions may share a first PC. The first of the same set that is not left out is
    // returned; otherwise found keeps the reason from the last match, or none.
    for (size_t i = 0; i < desc.functions.size(); ++i) {
        if (desc.functions[i].first != first) continue;
        if (desc.functions[i].thumb != thumb)
            found = thumb ? "an ARM function" : "a Thumb function";
        else if (a.functions[i].left_out)
            found = desc.functions[i].name + ", left out";
        else
            return &a.functions[i];
    }
    return nullptr;
}

bool compare_check(const fact& x, const description& desc, const analysis& a, size_t own, std::string& what,
                   std::string& expected, std::string& found) {
    const bool ranged = x.key == "differ.in";
    const uint32_t other_at = ranged ? x.immediates : x.first;
    what = x.key + " " + (ranged ? hex(x.first) + "-" + hex(x.second) + ":" : "") + hex(other_at);
    const bool thumb = desc.functions[own].thumb;
    const function_result* other = nullptr;
    if (ranged) {
        // The function that translates OTHER: this one if it does, else the
        // first of the description of the same instruction set that does.
        found = "none";
        other = compare_translating(desc, a, own, other_at);
        if (!other) {
            expected = "a translated instruction at " + hex(other_at);
            return false;
        }
    } else {
        other = compare_other(desc, a, x.first, thumb, found);
        if (!other) {
            expected = std::string("a described ") + (thumb ? "Thumb" : "ARM") + " function at " + hex(x.first);
            return false;
        }
    }
    const function_result& r = a.functions[own];
    if (x.key == "common") {
        std::map<uint32_t, uint32_t> words;
        // Own code at 0x100 and 0x104, and other code at 0x104 and 0x108 with the same word at
        // 0x104, give 1 shared and 1 equal.
        for (const instruction& ins : other->code) words[ins.pc] = ins.code;
        uint32_t shared = 0, equal = 0;
        for (const instruction& ins : r.code) {
            const auto w = words.find(ins.pc);
            if (w == words.end()) continue;
            ++shared;
            if (w->second == ins.code) ++equal;
        }
        if (shared == x.addresses[0] && equal == x.addresses[1]) return true;
        auto show = [](uint32_t n, uint32_t e) {
            return std::to_string(n) + " shared PCs, " + std::to_string(e) + " with equal words";
        };
        expected = show(x.addresses[0], x.addresses[1]);
        found = show(shared, equal);
        return false;
    }
    // differ: every offset from the first PCs (differ.in: from A and OTHER,
    // up to B - A) at which either function translates an instruction,
    // unequal when the other translates none there or its word differs.
    const uint32_t base = ranged ? x.first : r.first, other_base = ranged ? other_at : other->first;
    // Offsets are unsigned. For differ.in, a PC below A wraps to a huge offset above span, so only
    // A..B (and OTHER..OTHER+B-A) take part; for differ, every instruction counts.
    const uint32_t span = ranged ? x.second - x.first : UINT32_MAX;
    // offset -> (1 this side only, 2 equal words, 3 unequal words; this side's word)
    std::map<uint32_t, std::pair<int, uint32_t>> at;
    std::set<uint32_t> unequal;
    for (const instruction& ins : r.code)
        if (ins.pc - base <= span) at[ins.pc - base] = {1, ins.code};
    for (const instruction& ins : other->code) {
        const uint32_t k = ins.pc - other_base;
        if (k > span) continue;
        const auto p = at.find(k);
        // An offset only the other side translates is unequal too, listed as the address this
        // function would have there.
        if (p == at.end())
            unequal.insert(base + k);
        else if (p->second.second == ins.code)
            p->second.first = 2;
        else
            p->second.first = 3;
    }
    // Entries still 1 or 3 are unequal. With A 0x200 and OTHER 0x300, equal words at 0x204 and
    // 0x304 match, while an other-only word at 0x30c lists 0x20c.
    for (const auto& [k, v] : at)
        if (v.first != 2) unequal.insert(base + k);
    const std::vector<uint32_t> list(unequal.begin(), unequal.end());
    std::vector<uint32_t> given = x.addresses;
    // The sorted given list is compared with the ordered, duplicate-free set; without a list only
    // the count must match.
    std::sort(given.begin(), given.end());
    const bool listed = !x.counted.empty();
    if (list.size() == x.number && (!listed || list == given)) return true;
    auto show = [listed](size_t n, const std::vector<uint32_t>& v) {
        std::string s = std::to_string(n) + " unequal words";
        if (listed) s += " at " + join_addresses(v);
        else if (!v.empty()) s += " (the first at " + hex(v[0]) + ")";
        return s;
    };
    expected = show(x.number, listed ? given : std::vector<uint32_t>{});
    found = show(list.size(), list);
    return false;
}

}  // namespace recomp
