// Where a function's BLs go.
#include "tools/recomp/bltargets.h"

#include <set>
#include <vector>

namespace recomp {

bool bl_target_key(const std::string& key) { return key == "bl_to" || key == "bl_targets"; }

const char* bl_target_value_form(const std::string& key) {
    return key == "bl_to" ? "A-B:N" : "A-B:LIST (addresses, or none)";
}

// Splits at the first colon into an A-B pair and the rest. The rest is the count for bl_to; for
// bl_targets it is none (addresses left empty) or comma-separated addresses, appended as written.
bool bl_target_value_parse(fact& f) {
    const size_t colon = f.text.find(':');
    if (colon == std::string::npos || !parse_pair(f.text.substr(0, colon), '-', f.first, f.second)) return false;
    const std::string rest = f.text.substr(colon + 1);
    if (f.key == "bl_to") {
        uint32_t n;
        if (!parse_u32(rest, n)) return false;
        f.number = n;
        return true;
    }
    if (rest == "none") return true;
    size_t from = 0;
    for (;;) {
        const size_t comma = rest.find(',', from);
        uint32_t a;
        // With no comma left, comma - from is huge and substr takes the rest, so the last item
        // needs no special case.
        if (!parse_u32(rest.substr(from, comma - from), a)) return false;
        f.addresses.push_back(a);
        if (comma == std::string::npos) return true;
        from = comma + 1;
    }
}

std::string bl_target_shape_fault(const fact& x) {
    const std::string head = x.key + " " + x.text + ": ";
    // One fault is reported: a reversed range first, then, in list order, the first address out of
    // range or repeated.
    if (x.first > x.second) return head + "A " + hex(x.first) + " lies after B " + hex(x.second);
    std::set<uint32_t> once;
    for (uint32_t a : x.addresses) {
        if (a < x.first || a > x.second) return head + hex(a) + " lies outside " + hex(x.first) + "-" + hex(x.second);
        if (!once.insert(a).second) return head + hex(a) + " listed twice";
    }
    return "";
}

std::string bl_target_fact_place(const fact& x) { return x.key + " " + hex(x.first) + "-" + hex(x.second); }

bool bl_target_check(const fact& x, const function_result& r, std::string& what, std::string& expected,
                     std::string& found) {
    uint64_t sites = 0;
    std::set<uint32_t> targets;
    for (const instruction& ins : r.code) {
        // Only BLs with a build-time target count; the inclusive range is compared with run
        // addresses.
        if (!ins.bl || !ins.bl_static || ins.bl_target < x.first || ins.bl_target > x.second) continue;
        ++sites;
        targets.insert(ins.bl_target);
    }
    what = bl_target_fact_place(x);
    if (x.key == "bl_to") {
        // bl_to counts call sites while bl_targets compares distinct targets: BLs to 0x2000,
        // 0x2000 and 0x2100 give 3 sites and the set 0x2000,0x2100.
        if (sites == x.number) return true;
        expected = std::to_string(x.number) + " BLs";
        found = std::to_string(sites) + " BLs";
        return false;
    }
    const std::set<uint32_t> stated(x.addresses.begin(), x.addresses.end());
    if (stated == targets) return true;
    auto show = [](const std::set<uint32_t>& s) {
        std::string t;
        for (uint32_t a : s) {
            if (!t.empty()) t += ',';
            t += hex(a);
        }
        return t.empty() ? std::string("none") : t;
    };
    expected = show(stated);
    found = show(targets);
    return false;
}

void bl_half_census(const function_result& r, std::map<std::string, uint64_t>& census) {
    if (!r.thumb) return;
    // Both keys are created, at zero if nothing is counted, for each Thumb function; ARM functions
    // leave the census untouched.
    uint64_t& first = census["bl1.alone"];
    uint64_t& second = census["bl2.alone"];
    auto is = [&r](size_t k, uint32_t pc, thumb_form form) {
        return k < r.code.size() && r.code[k].pc == pc && r.code[k].th.form == form;
    };
    for (size_t k = 0; k < r.code.size(); ++k) {
        const instruction& ins = r.code[k];
        // A half pairs only with its neighbour in r.code exactly 2 bytes away, so any gap leaves
        // both alone, and a second half at index 0 is always alone.
        if (ins.th.form == thumb_form::bl_high && !is(k + 1, ins.pc + 2, thumb_form::bl_low)) ++first;
        if (ins.th.form == thumb_form::bl_low && (k == 0 || !is(k - 1, ins.pc - 2, thumb_form::bl_high))) ++second;
    }
}

}  // namespace recomp
