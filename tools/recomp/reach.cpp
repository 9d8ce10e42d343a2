// Where a function's BLs land, and how far ahead its literal loads read.
#include "tools/recomp/reach.h"

#include <set>

#include "tools/recomp/crossings.h"

namespace recomp {

bool reach_key(const std::string& key) { return bl_in_key(key) || key == "lit.ahead"; }
bool bl_in_key(const std::string& key) { return key == "bl_in" || key == "bl_in.thumb"; }
bool total_reach_key(const std::string& key) { return key == "lit.ahead"; }

const char* reach_value_form(const std::string& key) {
    return bl_in_key(key) ? "SET+SET+...:N" : "a number";
}

bool reach_value_parse(fact& f) {
    if (f.key == "lit.ahead") {
        uint32_t n;
        if (!parse_u32(f.text, n)) return false;
        f.number = n;
        return true;
    }
    if (!crossing_value_parse(f) || f.addresses.size() != 1) return false;
    f.number = f.addresses[0];
    return true;
}

std::string reach_shape_fault(const fact& x) { return bl_in_key(x.key) ? crossing_shape_fault(x) : ""; }

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : "+") + n;
    return s;
}

// A PC-relative word load (Thumb ldr rd, [pc, #imm]; ARM LDR of a word from
// [pc, #+-imm12], offset addressing): the PC value its offset is added to
// and the word it reads, where the code runs.
bool literal_load(const instruction& ins, uint32_t& base, uint32_t& at) {
    if (ins.thumb) {
        if (ins.th.form != thumb_form::pc_load) return false;
        base = (ins.pc + 4) & ~3u;
        at = base + ins.th.args[1];
        return true;
    }
    const uint32_t* a = ins.arm.args;  // I P U B W L Rn Rd offset
    if (ins.arm.form != arm_form::mem || a[0] || !a[1] || a[3] || a[4] || !a[5] || a[6] != 15) return false;
    base = ins.pc + 8;
    at = a[2] ? base + a[8] : base - a[8];
    return true;
}

// Where the bus finds an address of a work RAM mirror: internal work RAM
// repeats every 32 KiB over 0x03000000-0x03ffffff, external work RAM every
// 256 KiB over 0x02000000-0x02ffffff.
uint32_t folded(uint32_t t) {
    if (t >> 24 == 0x03) return 0x03000000 | (t & 0x7fff);
    if (t >> 24 == 0x02) return 0x02000000 | (t & 0x3ffff);
    return t;
}

}  // namespace

bool reach_check(const fact& x, const description& desc, const analysis& a, const std::vector<size_t>& members,
                 std::string& what, std::string& expected, std::string& found) {
    what = x.key;
    if (x.key == "lit.ahead") {
        // The farthest load ahead, or the first load behind its PC.
        uint32_t farthest = 0, farthest_at = 0, behind = 0, behind_at = 0;
        bool back = false;
        for (size_t i : members)
            for (const instruction& ins : a.functions[i].code) {  // none when left out
                uint32_t base, at;
                if (!literal_load(ins, base, at)) continue;
                if (at < base) {
                    if (!back) {
                        behind = base - at;
                        behind_at = ins.pc;
                    }
                    back = true;
                } else if (farthest_at == 0 || at - base > farthest) {
                    farthest = at - base;
                    farthest_at = ins.pc;
                }
            }
        if (!back && farthest <= x.number) return true;
        expected = "every literal at most " + std::to_string(x.number) + " bytes ahead";
        found = back ? "one " + std::to_string(behind) + " bytes behind (the load at " + hex(behind_at) + ")"
                     : std::to_string(farthest) + " bytes ahead (the load at " + hex(farthest_at) + ")";
        return false;
    }
    // bl_in: BLs whose target is one of the translated PCs of SETS;
    // bl_in.thumb: one of their Thumb translated PCs, a target in a work RAM
    // mirror taken where the bus finds it.
    const bool thumb = x.key == "bl_in.thumb";
    const std::set<std::string> named(x.names.begin(), x.names.end());
    std::set<uint32_t> pcs;
    for (size_t i = 0; i < desc.functions.size(); ++i)
        if (named.count(desc.sets[desc.functions[i].set].name))
            for (const instruction& ins : a.functions[i].code)
                if (!thumb || ins.thumb) pcs.insert(ins.pc);
    uint64_t n = 0;
    for (size_t i : members)
        for (const instruction& ins : a.functions[i].code)
            if (ins.bl && ins.bl_static && pcs.count(thumb ? folded(ins.bl_target) : ins.bl_target)) ++n;
    if (n == x.number) return true;
    what = x.key + " " + joined(x.names);
    expected = std::to_string(x.number) + " BLs";
    found = std::to_string(n) + " BLs";
    return false;
}

}  // namespace recomp
