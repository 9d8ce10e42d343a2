// Direct calls between sets and the bytes a function covers: the set facts
// calls.into= and calls.from=, and the census values bytes.span and
// bytes.stretch (generated/README.md), read from the calls and the
// translated instructions the walk found.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// The keys of set and function lines: calls.into, calls.from.
bool crossing_key(const std::string& key);

// Parses SETS:N, SETS:N/F or SETS:N/F/M, SETS one or more set names joined
// by '+': the names in names, N (and F, M when given) in addresses. F may
// be `*` when M is given: the callers are not stated (0xffffffff).
bool crossing_value_parse(fact& f);

// The form of a value, for messages.
const char* crossing_value_form();

// What is wrong with the shape of such a fact ("" when nothing is): a set
// named twice, more calling or called functions than sites.
std::string crossing_shape_fault(const fact& x);

// The key and its sets in ascending order: a second fact with the same
// place could only repeat or contradict the first.
std::string crossing_fact_place(const fact& x);

// Every direct call of a described function, as (caller, callee) indices
// into description::functions: a call of a left-out function counts under
// that function, a call of an extern function not at all. Read once and
// shared by the checks, which would otherwise walk every instruction again.
std::vector<std::pair<size_t, size_t>> crossing_calls(const description& desc, const analysis& a);

// Checks one fact of a set or a function line, whose functions are
// `members` (indices into description::functions), against the calls of
// crossing_calls; on a mismatch fills what (the key and its sets), expected
// and found and returns false.
bool crossing_check(const fact& x, const description& desc, const std::vector<std::pair<size_t, size_t>>& calls,
                    const std::vector<size_t>& members, std::string& what, std::string& expected,
                    std::string& found);

// The same, reading the calls from the analysis.
bool crossing_check(const fact& x, const description& desc, const analysis& a, const std::vector<size_t>& members,
                    std::string& what, std::string& expected, std::string& found);

// The bytes from the function's first PC to the end of its last translated
// instruction (bytes.span) and to the end of its stretch (bytes.stretch),
// added to its census.
void span_census(const function_result& r, std::map<std::string, uint64_t>& census);

}  // namespace recomp
