// Facts about a group of a set's functions: group=A-B:KEY=VALUE on set and
// build lines states KEY=VALUE, a fact those lines take, of the line's
// functions whose first PC lies from A to B (generated/README.md).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/recomp/description.h"

namespace recomp {

// Parses A-B:KEY=VALUE: A and B in first and second, KEY=VALUE in counted
// (the stated fact, parsed as the line's own facts are).
bool group_value_parse(fact& f);

// What is wrong with the range ("" when nothing is): A after B.
std::string group_shape_fault(const fact& x);

// The line's functions (indices into description::functions) whose first PC
// lies in the group's range, in their order.
std::vector<size_t> group_members(const fact& x, const description& desc, const std::vector<size_t>& members);

// The name a group's fact is checked under: "set 14: group A-B".
std::string group_who(const std::string& who, const fact& x);

}  // namespace recomp
