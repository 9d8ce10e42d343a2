#include "tools/recomp/paths.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

namespace recomp {

namespace {

// Whether q holds the greater part of p, the two compared one instruction
// against one: placed at some offset against q, more than half of p's
// instructions equal the instruction of q at the same place.
bool holds_greater_part(const std::vector<uint64_t>& p, const std::vector<uint64_t>& q) {
    const long n = static_cast<long>(p.size()), m = static_cast<long>(q.size());
    for (long k = -(n - 1); k < m; ++k) {  // p[i] against q[i + k]
        long equal = 0;
        for (long i = std::max(0L, -k); i < n && i + k < m; ++i) equal += p[i] == q[i + k];
        if (2 * equal > n) return true;
    }
    return false;
}

// Each value of a stream with how often it occurs, by value.
std::vector<std::pair<uint64_t, uint32_t>> census(const std::vector<uint64_t>& s) {
    std::map<uint64_t, uint32_t> n;
    for (uint64_t v : s) n[v] += 1;
    return {n.begin(), n.end()};
}

// How many values two streams can share at most, whatever the order.
uint32_t common_values(const std::vector<std::pair<uint64_t, uint32_t>>& p,
                       const std::vector<std::pair<uint64_t, uint32_t>>& q) {
    uint32_t n = 0;
    for (size_t i = 0, j = 0; i < p.size() && j < q.size();) {
        if (p[i].first < q[j].first)
            ++i;
        else if (q[j].first < p[i].first)
            ++j;
        else
            n += std::min(p[i++].second, q[j++].second);
    }
    return n;
}

std::string names(const std::vector<std::string>& list) {
    if (list.empty()) return "none";
    std::string s;
    for (const std::string& n : list) s += (s.empty() ? "" : ",") + n;
    return s;
}

}  // namespace

uint32_t shortest_path(const function_result& r, uint32_t from, uint32_t to) {
    const long start = instruction_index(r, from), goal = instruction_index(r, to);
    if (start < 0 || goal < 0) return 0;
    std::vector<uint32_t> steps(r.code.size(), 0);
    std::deque<long> work{start};
    steps[start] = 1;
    while (!work.empty()) {
        const long i = work.front();
        work.pop_front();
        if (i == goal) return steps[i];
        for (uint32_t pc : r.code[i].next) {
            const long j = instruction_index(r, pc);
            if (j < 0 || steps[j]) continue;
            steps[j] = steps[i] + 1;
            work.push_back(j);
        }
    }
    return 0;
}

std::vector<uint64_t> operation_stream(const function_result& r) {
    // Values with one of these tags in bits 40 and up stand for an
    // instruction whose addresses are factored out; the rest are words.
    constexpr uint64_t literal = uint64_t{1} << 40, bl_low = uint64_t{2} << 40, bl_high = uint64_t{3} << 40;
    std::vector<uint64_t> s;
    s.reserve(r.code.size());
    for (size_t i = 0; i < r.code.size(); ++i) {
        const instruction& ins = r.code[i];
        uint64_t v = ins.code;
        if (ins.thumb) {
            if (ins.th.form == thumb_form::pc_load) {
                v = literal | ins.th.args[0];
            } else if (ins.th.form == thumb_form::bl_low && ins.bl_static) {
                v = bl_low | ins.bl_target;
            } else if (ins.th.form == thumb_form::bl_high && i + 1 < r.code.size()) {
                const instruction& low = r.code[i + 1];
                if (low.pc == ins.pc + 2 && low.th.form == thumb_form::bl_low && low.bl_static)
                    v = bl_high | low.bl_target;
            }
        } else if (ins.bl && ins.bl_static) {
            v = bl_low | uint64_t{ins.arm.cond} << 32 | ins.bl_target;
        } else if ((ins.code & 0x0c1f0000u) == 0x041f0000u && (ins.code & 0x03200000u) == 0x01000000u) {
            // LDR or LDRB from [pc, #+-imm12]: an immediate offset, pre-indexed
            // without write-back.
            v = literal | (ins.code & ~0x00800fffu);
        }
        s.push_back(v);
    }
    return s;
}

path_checker::path_checker(const description& desc, const analysis& a)
    : desc_(desc), a_(a), streams_(desc.functions.size()), made_(desc.functions.size(), false),
      depth_(desc.functions.size(), -1), depth_why_(desc.functions.size()) {}

bool path_checker::handles(const std::string& key) {
    return key == "path" || key == "depth" || key == "recursive" || key == "dup" || key == "dup_in" ||
           key == "twins";
}

const std::vector<uint64_t>& path_checker::stream(size_t i) {
    if (!made_[i]) {
        streams_[i] = operation_stream(a_.functions[i]);
        made_[i] = true;
    }
    return streams_[i];
}

// The other functions of the description with the instruction set of
// function `index`, left out ones aside.
std::vector<size_t> path_checker::same_isa(size_t index) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < desc_.functions.size(); ++i)
        if (i != index && desc_.functions[i].thumb == desc_.functions[index].thumb && !a_.functions[i].left_out)
            out.push_back(i);
    return out;
}

// The longest chain of direct calls below function i; -3 when there is no
// such bound or it is not known (depth_why_ says why). `chain` holds the
// functions whose depth is being found, outermost first.
int64_t path_checker::depth(size_t i, std::vector<size_t>& chain) {
    if (depth_[i] == -2) {
        // A cycle: i calls itself through the rest of the chain.
        std::string why = "unbounded (";
        auto at = std::find(chain.begin(), chain.end(), i);
        for (auto it = at; it != chain.end(); ++it) why += desc_.functions[*it].name + " calls ";
        depth_why_[i] = why + desc_.functions[i].name + ")";
        return -3;
    }
    if (depth_[i] != -1) return depth_[i];
    depth_[i] = -2;
    chain.push_back(i);
    int64_t deepest = 0;
    std::string why;
    for (const instruction& ins : a_.functions[i].code) {
        if (ins.callee >= 0) {
            const size_t c = static_cast<size_t>(ins.callee);
            const int64_t below = depth(c, chain);
            if (below < 0) {
                why = depth_why_[c];
                break;
            }
            deepest = std::max(deepest, below + 1);
        } else if (!ins.named_callee.empty()) {
            why = "unknown (" + ins.named_callee + " is not described)";
            break;
        }
    }
    chain.pop_back();
    if (!why.empty()) {
        // A cycle found below i says so for i too (unless i closes it,
        // which has set its own reason already).
        if (depth_[i] == -2) depth_why_[i] = why;
        depth_[i] = -3;
        return -3;
    }
    depth_[i] = deepest;
    return deepest;
}

bool path_checker::check(const fact& x, size_t index, std::string& what, std::string& expected,
                         std::string& found) {
    const function_result& r = a_.functions[index];
    what = x.key;
    if (x.key == "path") {
        what = "path " + hex(x.first) + "-" + hex(x.second);
        for (uint32_t pc : {x.first, x.second}) {
            if (instruction_index(r, pc) >= 0) continue;
            expected = "a translated instruction at " + hex(pc);
            found = "none";
            return false;
        }
        const uint32_t n = shortest_path(r, x.first, x.second);
        if (n == x.number) return true;
        expected = std::to_string(x.number) + " instructions";
        found = n ? std::to_string(n) + " instructions" : "no path";
        return false;
    }
    if (x.key == "depth") {
        std::vector<size_t> chain;
        const int64_t n = depth(index, chain);
        if (n >= 0 && static_cast<uint64_t>(n) == x.number) return true;
        expected = std::to_string(x.number);
        found = n >= 0 ? std::to_string(n) : depth_why_[index];
        return false;
    }
    if (x.key == "recursive") {
        // The shortest chain of direct calls from the function back to it.
        std::vector<long> parent(desc_.functions.size(), -1);
        std::deque<size_t> work{index};
        long closing = -1;
        while (!work.empty() && closing < 0) {
            const size_t i = work.front();
            work.pop_front();
            for (const instruction& ins : a_.functions[i].code) {
                if (ins.callee < 0) continue;
                const size_t c = static_cast<size_t>(ins.callee);
                if (c == index) {
                    closing = static_cast<long>(i);
                    break;
                }
                if (parent[c] >= 0) continue;
                parent[c] = static_cast<long>(i);
                work.push_back(c);
            }
        }
        const bool yes = closing >= 0;
        if (yes == (x.text == "yes")) return true;
        expected = x.text;
        found = yes ? "yes (" : "no";
        if (yes) {
            std::vector<size_t> chain{index};
            for (long i = closing; i != static_cast<long>(index); i = parent[i]) chain.push_back(i);
            std::reverse(chain.begin() + 1, chain.end());
            for (size_t i : chain) found += desc_.functions[i].name + " calls ";
            found += desc_.functions[index].name + ")";
        }
        return false;
    }

    // dup, dup_in and twins: the other functions of the same instruction
    // set whose operation stream is this one's, holds it, or holds the
    // greater part of it.
    const std::vector<uint64_t>& own = stream(index);
    std::vector<std::string> list;
    std::vector<std::pair<uint64_t, uint32_t>> own_values;
    if (x.key == "twins") own_values = census(own);
    for (size_t i : same_isa(index)) {
        const std::vector<uint64_t>& other = stream(i);
        bool in = false;
        if (x.key == "dup") {
            in = other == own;
        } else if (x.key == "dup_in") {
            in = other.size() > own.size() && !own.empty() &&
                 std::search(other.begin(), other.end(), own.begin(), own.end()) != other.end();
        } else if (2 * common_values(own_values, census(other)) > own.size()) {
            // The census bounds the equal places first.
            in = holds_greater_part(own, other);
        }
        if (in) list.push_back(desc_.functions[i].name);
    }
    std::sort(list.begin(), list.end());
    std::vector<std::string> given = x.names;
    std::sort(given.begin(), given.end());
    if (given == list) return true;
    expected = names(given);
    found = names(list);
    return false;
}

}  // namespace recomp
