// Where a function's BLs go: the facts bl_to= and bl_targets=
// (generated/README.md), read from the targets the walk computed for each BL
// (instruction::bl_target, where the code runs).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// The keys: bl_to, bl_targets.
bool bl_target_key(const std::string& key);

// Parses bl_to A-B:N (N in number) and bl_targets A-B:LIST (the addresses
// in addresses; `none` for an empty list); A and B in first and second.
bool bl_target_value_parse(fact& f);

// The form of a value, for messages.
const char* bl_target_value_form(const std::string& key);

// What is wrong with the shape of such a fact ("" when nothing is): A after
// B, a target listed twice or outside A..B.
std::string bl_target_shape_fault(const fact& x);

// The key and its range: a second fact with the same place could only
// repeat or contradict the first.
std::string bl_target_fact_place(const fact& x);

// Checks one fact against the function; on a mismatch fills what (the key
// and its range), expected and found and returns false.
bool bl_target_check(const fact& x, const function_result& r, std::string& what, std::string& expected,
                     std::string& found);

// Thumb: the translated BL first halves whose next translated instruction is
// not the second half right after them (bl1.alone), and the second halves
// not right after a translated first half (bl2.alone), added to the census.
void bl_half_census(const function_result& r, std::map<std::string, uint64_t>& census);

}  // namespace recomp
