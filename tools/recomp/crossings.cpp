// Direct calls between sets, and the bytes a function covers.
#include "tools/recomp/crossings.h"

#include <algorithm>
#include <set>
#include <vector>

namespace recomp {

// The two keys a set or function line may give more than once; both take values read by
// crossing_value_parse and are checked by crossing_check.
bool crossing_key(const std::string& key) { return key == "calls.into" || key == "calls.from"; }

const char* crossing_value_form() { return "SET+SET+...:N, SET+SET+...:N/F or SET+SET+...:N/F/M (F may be *)"; }

namespace {

// Splits at every separator and keeps empty pieces: "1++2" gives "1", "" and "2", and a string
// with no separator gives itself as one piece, so a caller always gets at least one piece.
std::vector<std::string> pieces(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// Joins the names with '+' in the order given. Messages use it as it stands, while
// crossing_fact_place sorts the names first.
std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) {
        if (!s.empty()) s += '+';
        s += n;
    }
    return s;
}

// The callers' count when the fact leaves it open (`*`).
constexpr uint32_t unstated = 0xffffffffu;

// N sites, and the callers and callees when the fact gives them.
std::string show(const std::vector<uint32_t>& v, const std::vector<uint32_t>& given) {
    // The sites are always shown. Callers are shown only when the fact stated them, and callees
    // only when it gave three counts, so the expected and found texts name the same measures.
    std::string s = std::to_string(v[0]) + " sites";
    if (given.size() > 1 && given[1] != unstated) s += ", " + std::to_string(v[1]) + " callers";
    if (given.size() > 2) s += ", " + std::to_string(v[2]) + " callees";
    return s;
}

}  // namespace

bool crossing_value_parse(fact& f) {
    const size_t colon = f.text.find(':');
    if (colon == std::string::npos) return false;
    for (const std::string& name : pieces(f.text.substr(0, colon), '+')) {
        // Set names must be decimal digits, as on set lines; an empty name, as in "3++4", fails
        // here.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) return false;
        f.names.push_back(name);
    }
    const std::vector<std::string> counts = pieces(f.text.substr(colon + 1), '/');
    if (counts.size() > 3) return false;
    for (size_t i = 0; i < counts.size(); ++i) {
        uint32_t n;
        if (i == 1 && counts.size() == 3 && counts[i] == "*")  // the callers left open
            n = unstated;
        else if (counts[i].empty() || !parse_u32(counts[i], n) || n == unstated)
            return false;
        f.addresses.push_back(n);
    }
    return true;
}

// For "calls.into 1:2/3" the second loop finds 3 callers above 2 sites and returns "calls.into 1:
// 3 callers for 2 sites"; an unstated callers count is never compared.
std::string crossing_shape_fault(const fact& x) {
    std::set<std::string> once;
    for (const std::string& name : x.names)
        if (!once.insert(name).second) return x.key + " " + joined(x.names) + ": set " + name + " named twice";
    for (size_t i = 1; i < x.addresses.size(); ++i)
        if (x.addresses[i] != unstated && x.addresses[i] > x.addresses[0])
            return x.key + " " + joined(x.names) + ": " + std::to_string(x.addresses[i]) +
                   (i == 1 ? " callers" : " callees") + " for " + std::to_string(x.addresses[0]) + " sites";
    return "";
}

std::string crossing_fact_place(const fact& x) {
    // Ordering by length and then by text puts names without leading zeros in numeric order:
    // "12+3" and "3+12" both give "calls.into 3+12", so the two are caught as one place.
    std::vector<std::string> names = x.names;
    std::sort(names.begin(), names.end(), [](const std::string& p, const std::string& q) {
        return p.size() != q.size() ? p.size() < q.size() : p < q;
    });
    return x.key + " " + joined(names);
}

bool crossing_check(const fact& x, const description& desc, const analysis& a, const std::vector<size_t>& members,
                    std::string& what, std::string& expected, std::string& found) {
    const bool into = x.key == "calls.into";
    const std::set<size_t> group(members.begin(), members.end());
    const std::set<std::string> named(x.names.begin(), x.names.end());
    std::map<std::string, size_t> by_name;
    // Maps each function name to its index, so that a call whose callee index is negative but
    // which names its callee can still be counted when that name is described.
    for (size_t i = 0; i < desc.functions.size(); ++i) by_name[desc.functions[i].name] = i;
    uint32_t sites = 0;
    std::set<size_t> callers, callees;
    // The calls out of the group are made by its own functions; the calls into it may come from any function.
    std::vector<size_t> scanned;
    if (into) scanned.assign(group.begin(), group.end());
    else
        for (size_t i = 0; i < desc.functions.size(); ++i) scanned.push_back(i);
    for (size_t i : scanned) {
        for (const instruction& ins : a.functions[i].code) {  // none when left out
            long callee = ins.callee;
            if (callee < 0 && !ins.named_callee.empty()) {  // left out, or extern (of no set here)
                auto it = by_name.find(ins.named_callee);
                if (it != by_name.end()) callee = static_cast<long>(it->second);
            }
            if (callee < 0) continue;
            // For calls.into the caller must be one of the members and the callee's set must be
            // named; for calls.from the callee must be a member and the caller's set must be
            // named.
            const size_t ours = into ? i : static_cast<size_t>(callee);
            const size_t theirs = into ? static_cast<size_t>(callee) : i;
            if (!group.count(ours) || !named.count(desc.sets[desc.functions[theirs].set].name)) continue;
            // Each call instruction is one site, while callers and callees are sets of distinct
            // indices: two calls from one function to one callee give 2 sites, 1 caller and 1
            // callee.
            ++sites;
            callers.insert(i);
            callees.insert(static_cast<size_t>(callee));
        }
    }
    const std::vector<uint32_t> got = {sites, static_cast<uint32_t>(callers.size()),
                                       static_cast<uint32_t>(callees.size())};
    // Only the counts the fact gives are compared, and a '*' callers count is skipped.
    bool holds = true;
    for (size_t i = 0; i < x.addresses.size(); ++i)
        if (x.addresses[i] != unstated && x.addresses[i] != got[i]) holds = false;
    if (holds) return true;
    what = x.key + " " + joined(x.names);
    expected = show(x.addresses, x.addresses);
    found = show(got, x.addresses);
    return false;
}

// A function with no translated instructions adds nothing, not even zeros. For an ARM function at
// 0x08000100 whose last instruction is at 0x08000108, bytes.span grows by 0x108 + 4 - 0x100 = 12.
void span_census(const function_result& r, std::map<std::string, uint64_t>& census) {
    if (r.code.empty()) return;
    const instruction& last = r.code.back();
    census["bytes.span"] += last.pc + (last.thumb ? 2 : 4) - r.first;
    census["bytes.stretch"] += r.end - r.first;
}

}  // namespace recomp
