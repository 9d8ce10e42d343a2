// What the analysis found about each function, set and the whole build, in
// the terms of the description, and the check of the stated facts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

struct found_function {
    uint32_t first = 0, last = 0;
    uint64_t instructions = 0, rows = 0;
    std::vector<std::pair<uint32_t, uint32_t>> runs;   // first and last PC
    std::vector<std::pair<uint32_t, uint32_t>> holes;  // start and bytes
    std::map<std::string, uint32_t> calls;            // callee, sites
    std::vector<uint32_t> bl_direct, bl_plain;
    std::vector<std::pair<uint32_t, uint32_t>> tables;  // site, entries
    std::map<uint32_t, uint32_t> table_bases;           // site, the table's first word
    std::map<std::string, uint64_t> census;  // ldr_pc.max_offset and jump.longest are largest
                                             // values, not counts
    // The census keys each translated instruction counts toward, by its PC:
    // those of census_of, then those that depend on the function around it.
    std::map<uint32_t, std::vector<std::string>> counted;
    std::map<uint32_t, uint32_t> codes;       // translated PC, its word or halfword
    std::vector<std::string> call_order;      // callee of each direct call, by site address
    std::string ends = "none";                // the kind of the last translated instruction
    struct branch_to {
        uint32_t target = 0;
        bool conditional = false;
    };
    std::map<uint32_t, branch_to> branches;  // every B and conditional B (not BL) by its PC
    // Every PC-relative word load (Thumb ldr rd, [pc, #imm]; ARM LDR rd,
    // [pc, #+-imm12] without writeback) by the literal address it reads: the
    // PCs of its loads, ascending.
    std::map<uint32_t, std::vector<uint32_t>> literals;
};

found_function function_found(const description& desc, const analysis& a, size_t index);

// The census of one instruction: each key it counts under.
std::vector<std::string> census_of(const instruction& ins);

// Every stated fact that does not hold, one "FILE:LINE: WHO: KEY: expected
// X, found Y" line each, in the order of the description (functions, sets,
// then the build).
std::vector<std::string> verify(const description& desc, const analysis& a);

// The reviewer's report: one line per function in address order and a total.
std::string report(const description& desc, const analysis& a);

}  // namespace recomp
