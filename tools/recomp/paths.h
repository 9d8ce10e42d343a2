// Facts about the ways through the code: the shortest path between two
// instructions of a function, how deep its direct calls nest and whether
// they lead back to it, and which other functions repeat its operation
// stream (path=, depth=, recursive=, dup=, dup_in=, twins=; the meanings
// are generated/README.md's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// The fewest translated instructions a run of the function executes from
// `from` to `to`, both counted, following the places each instruction leads
// to (a call counts as its BL alone); 0 when `to` cannot be reached from
// `from`, or either is not one of the function's translated PCs.
uint32_t shortest_path(const function_result& r, uint32_t from, uint32_t to);

// A function's operation stream, one value per translated instruction in
// address order: its word or halfword, except that a PC-relative literal
// load stands for its destination register alone (Thumb) or its word
// without the offset and its sign (ARM LDR or LDRB from [pc, #+-imm]), and
// a BL (ARM BL, Thumb second half; a Thumb first half with the second half
// right after it) for where it goes (and its half or condition).
std::vector<uint64_t> operation_stream(const function_result& r);

class path_checker {
public:
    path_checker(const description& desc, const analysis& a);

    // Whether the key is one of the facts checked here.
    static bool handles(const std::string& key);

    // Checks one fact of function `index`; when it does not hold, returns
    // false with what the mismatch line names, and both values.
    bool check(const fact& x, size_t index, std::string& what, std::string& expected, std::string& found);

private:
    const description& desc_;
    const analysis& a_;
    std::vector<std::vector<uint64_t>> streams_;  // made when first asked for
    std::vector<bool> made_;
    // depth: -1 not yet known, -2 being found; unbounded (a cycle) or
    // unknown (a callee not described) with the reason.
    std::vector<int64_t> depth_;
    std::vector<std::string> depth_why_;

    const std::vector<uint64_t>& stream(size_t i);
    int64_t depth(size_t i, std::vector<size_t>& chain);
    std::vector<size_t> same_isa(size_t index) const;
};

}  // namespace recomp
