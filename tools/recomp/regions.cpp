/*
 * Parses, validates and checks the region facts exits, enters, preds, returns and dom against a
 * function's translated instructions, using only each instruction's successor list and its
 * computed flag. region_value_parse spreads a value over the fact's first, second, addresses and
 * number; region_shape_fault rejects values that are malformed on their face before any check
 * runs; region_fact_place keys facts so that repeats can be found. region_check then rebuilds the
 * actual set with the matching region_* helper and, on a mismatch, prints both sides with
 * show_places. A dom check builds its own successor graph with edges on every call.
 */
#include "tools/recomp/regions.h"

#include <cstdio>
#include <map>

namespace recomp {

namespace {

// LIST: addresses separated by commas, or `none` alone, and with `ret`
// allowed (exits) the word ret among them. Keeps the addresses in order and
// counts the rets in number; an empty item or another word (none among
// addresses) fails.
bool parse_places(const std::string& s, bool ret_allowed, fact& f) {
    // `none` adds no address and no ret, so it reads like an empty list. It must stand alone: in
    // "none,ret" the item "none" is not an address and fails.
    if (s == "none") return true;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        const std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        uint32_t v;
        // Each ret adds one to number instead of setting a flag, so "ret,ret" gives 2 and
        // region_shape_fault can report it.
        if (ret_allowed && item == "ret")
            f.number += 1;
        else if (parse_u32(item, v))
            f.addresses.push_back(v);
        else
            return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// The set iterates in ascending order, so output is sorted whatever order the fact gave: {0x10,
// 0x8} plus ret prints 0x8 first, then 0x10, then ret. An empty set with no ret prints "none", the
// form the parser accepts.
std::string show_places(const std::set<uint32_t>& places, bool ret) {
    std::string s;
    for (uint32_t p : places) {
        if (!s.empty()) s += ',';
        s += hex(p);
    }
    if (ret) {
        if (!s.empty()) s += ',';
        s += "ret";
    }
    return s.empty() ? "none" : s;
}

// The successors of each translated instruction, among the function's own
// translated instructions.
std::map<uint32_t, std::vector<uint32_t>> edges(const function_result& r) {
    std::map<uint32_t, std::vector<uint32_t>> out;
    // Every PC gets an entry first, so instructions without successors still appear and
    // region_passes can use g.count to tell a translated PC from any other address. Successors
    // that are not translated PCs are dropped.
    for (const instruction& ins : r.code) out[ins.pc];
    for (const instruction& ins : r.code)
        for (uint32_t n : ins.next)
            if (out.count(n)) out[ins.pc].push_back(n);
    return out;
}

// Every translated instruction that `from` reaches without passing `avoid`
// (none when `from` is `avoid`).
std::set<uint32_t> reached(const std::map<uint32_t, std::vector<uint32_t>>& g, uint32_t from,
                           const uint32_t* avoid) {
    std::set<uint32_t> seen;
    if (avoid && from == *avoid) return seen;
    std::vector<uint32_t> work{from};
    // from is marked seen before the search starts, so a loop back to it is not queued again. from
    // is part of the result, so from == to counts as reached.
    seen.insert(from);
    while (!work.empty()) {
        const uint32_t p = work.back();
        work.pop_back();
        auto e = g.find(p);
        if (e == g.end()) continue;
        for (uint32_t n : e->second)
            if ((!avoid || n != *avoid) && seen.insert(n).second) work.push_back(n);
    }
    return seen;
}

}  // namespace

region_exits_found region_exits(const function_result& r, uint32_t a, uint32_t b) {
    region_exits_found out;
    for (const instruction& ins : r.code) {
        // Bounds are inclusive. With A after B nothing lies inside and the result is empty;
        // region_shape_fault rejects that case anyway.
        if (ins.pc < a || ins.pc > b) continue;
        for (uint32_t n : ins.next)
            if (n < a || n > b) out.places.insert(n);
        // A computed instruction sets ret even when its successor list also names places outside
        // the range.
        if (ins.computed) out.ret = true;
    }
    return out;
}

std::set<uint32_t> region_enters(const function_result& r, uint32_t a, uint32_t b) {
    std::set<uint32_t> out;
    // The entry point counts as an entry from outside when it lies in the range. A function with
    // no code reports no entries.
    if (r.first >= a && r.first <= b && !r.code.empty()) out.insert(r.first);
    for (const instruction& ins : r.code) {
        // Instructions inside the range are skipped, so jumps within it are never entries.
        if (ins.pc >= a && ins.pc <= b) continue;
        for (uint32_t n : ins.next)
            if (n >= a && n <= b) out.insert(n);
    }
    return out;
}

std::set<uint32_t> region_preds(const function_result& r, uint32_t to) {
    std::set<uint32_t> out;
    for (const instruction& ins : r.code)
        for (uint32_t n : ins.next)
            if (n == to) out.insert(ins.pc);
    return out;
}

std::vector<uint32_t> region_returns(const function_result& r) {
    std::vector<uint32_t> out;
    for (const instruction& ins : r.code)
        if (ins.computed) out.push_back(ins.pc);
    return out;
}

region_passing region_passes(const function_result& r, uint32_t from, uint32_t to, uint32_t through) {
    const auto g = edges(r);
    if (!g.count(from)) return region_passing::no_start;
    if (!reached(g, from, nullptr).count(to)) return region_passing::unreached;
    // If through is either end point, every path passes it, so the answer holds without a second
    // search.
    if (to == through || from == through) return region_passing::holds;
    // The second search never steps onto through. If to is still reached, some path avoids it:
    // with 0x100 branching to 0x104 and 0x108, both leading to 0x10c, a check of 0x10c through
    // 0x104 finds "around".
    return reached(g, from, &through).count(to) ? region_passing::around : region_passing::holds;
}

bool region_key(const std::string& key) {
    return key == "exits" || key == "enters" || key == "preds" || key == "returns" || key == "dom";
}

bool region_value_parse(fact& f) {
    const std::string& v = f.text;
    // returns has no part before a colon; its whole value is the list.
    if (f.key == "returns") return parse_places(v, false, f);
    const size_t colon = v.find(':');
    if (colon == std::string::npos) return false;
    if (f.key == "preds")
        return parse_u32(v.substr(0, colon), f.first) && parse_places(v.substr(colon + 1), false, f);
    if (f.key == "dom") {
        const std::string rest = v.substr(colon + 1);
        const size_t at = rest.find('@');
        // When there is no '@', at is npos and rest.substr(0, npos) is all of rest, so Y is parsed
        // alone.
        if (!parse_u32(v.substr(0, colon), f.first) || !parse_u32(rest.substr(0, at), f.second)) return false;
        if (at == std::string::npos) return true;
        uint32_t s;
        if (!parse_u32(rest.substr(at + 1), s)) return false;
        // S becomes the only address; region_check starts the search there instead of at r.first.
        f.addresses = {s};
        return true;
    }
    // Only exits and enters reach this point; A-B is split at '-', and ret is allowed only for
    // exits.
    return parse_pair(v.substr(0, colon), '-', f.first, f.second) &&
           parse_places(v.substr(colon + 1), f.key == "exits", f);
}

const char* region_value_form(const std::string& key) {
    if (key == "exits") return "A-B:LIST (addresses and ret) or A-B:none";
    if (key == "enters") return "A-B:LIST (addresses) or A-B:none";
    if (key == "preds") return "ADDR:LIST (addresses) or ADDR:none";
    if (key == "returns") return "a list of addresses or none";
    return "X:Y or X:Y@S";
}

std::string region_shape_fault(const fact& x) {
    std::string wrong;
    if (x.key == "dom") {
        if (x.first == x.second) wrong = "X " + hex(x.first) + " is Y";
        return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
    }
    const bool ranged = x.key == "exits" || x.key == "enters";
    std::set<uint32_t> once;
    // Faults are checked in order and the loop stops at the first one, so only one fault is
    // reported per fact.
    if (ranged && x.first > x.second) wrong = "A " + hex(x.first) + " lies after B " + hex(x.second);
    for (uint32_t p : x.addresses) {
        if (!wrong.empty()) break;
        if (!once.insert(p).second)
            wrong = hex(p) + " listed twice";
        else if (x.key == "exits" && p >= x.first && p <= x.second)
            wrong = hex(p) + " lies inside " + hex(x.first) + "-" + hex(x.second);
        else if (x.key == "enters" && (p < x.first || p > x.second))
            wrong = hex(p) + " lies outside " + hex(x.first) + "-" + hex(x.second);
    }
    // number counts rets, so more than one means ret was repeated.
    if (wrong.empty() && x.number > 1) wrong = "ret listed twice";
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

std::string region_fact_place(const fact& x) {
    if (x.key == "dom") {
        std::string s = hex(x.first);
        s += ':';
        s += hex(x.second);
        if (!x.addresses.empty()) {
            s += '@';
            s += hex(x.addresses[0]);
        }
        return s;
    }
    // returns gets an empty place because a function has only one such fact.
    if (x.key == "returns") return "";
    if (x.key == "preds") return hex(x.first);
    return hex(x.first) + "-" + hex(x.second);
}

bool region_check(const fact& x, const function_result& r, std::string& what, std::string& expected,
                  std::string& found) {
    if (x.key == "exits" || x.key == "enters") {
        const std::set<uint32_t> given(x.addresses.begin(), x.addresses.end());
        // Any ret in the fact's list makes number nonzero.
        const bool ret = x.number != 0;
        std::set<uint32_t> places;
        bool ret_found = false;
        if (x.key == "exits") {
            const region_exits_found e = region_exits(r, x.first, x.second);
            places = e.places;
            ret_found = e.ret;
        } else {
            places = region_enters(r, x.first, x.second);
        }
        // Both sides are sets, so the order and repeats of the given list make no difference to
        // the comparison.
        if (places == given && ret == ret_found) return true;
        what = x.key + " " + hex(x.first) + "-" + hex(x.second);
        expected = show_places(given, ret);
        found = show_places(places, ret_found);
        return false;
    }
    if (x.key == "preds") {
        const std::set<uint32_t> given(x.addresses.begin(), x.addresses.end());
        const std::set<uint32_t> got = region_preds(r, x.first);
        if (given == got) return true;
        what = "preds " + hex(x.first);
        expected = show_places(given, false);
        found = show_places(got, false);
        return false;
    }
    if (x.key == "returns") {
        const std::vector<uint32_t> sites = region_returns(r);
        const std::set<uint32_t> given(x.addresses.begin(), x.addresses.end());
        const std::set<uint32_t> got(sites.begin(), sites.end());
        if (given == got) return true;
        what = "returns";
        expected = show_places(given, false);
        found = show_places(got, false);
        return false;
    }
    // dom=X:Y[@S]
    const uint32_t from = x.addresses.empty() ? r.first : x.addresses[0];
    const region_passing p = region_passes(r, from, x.first, x.second);
    if (p == region_passing::holds) return true;
    what = "dom " + hex(x.first);
    expected = "every path from " + hex(from) + " through " + hex(x.second);
    found = p == region_passing::no_start    ? "no translated instruction at " + hex(from)
            : p == region_passing::unreached ? "no path from " + hex(from)
                                             : "a path around it";
    return false;
}

}  // namespace recomp
