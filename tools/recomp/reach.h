// Where a function's BLs land among the translated code of the sets, and how
// far ahead its literal loads read: the facts bl_in=, bl_in.thumb= and
// lit.ahead= (generated/README.md).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// The keys of function lines: bl_in, bl_in.thumb, lit.ahead; of set and
// build lines: lit.ahead.
bool reach_key(const std::string& key);
// bl_in and bl_in.thumb, which take SETS:N.
bool bl_in_key(const std::string& key);
bool total_reach_key(const std::string& key);

// Parses bl_in and bl_in.thumb SETS:N (the set names in names, N in number) and lit.ahead N.
bool reach_value_parse(fact& f);

// The form of a value, for messages.
const char* reach_value_form(const std::string& key);

// What is wrong with the shape of such a fact ("" when nothing is): a set
// named twice.
std::string reach_shape_fault(const fact& x);

// Checks one fact of a function line (members is the function alone) or of a
// set or build line (lit.ahead; members its functions); on a mismatch fills
// what, expected and found and returns false.
bool reach_check(const fact& x, const description& desc, const analysis& a, const std::vector<size_t>& members,
                 std::string& what, std::string& expected, std::string& found);

}  // namespace recomp
