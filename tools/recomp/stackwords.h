// What a stack word holds before an instruction: the fact stack=ADDR:K:V,
// read from the pass of values.h (generated/README.md gives the rules).
#pragma once

#include <string>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"
#include "tools/recomp/values.h"

namespace recomp {

bool stack_key(const std::string& key);
// Parses ADDR:K:V: ADDR in first, K (negative below SP, as two's
// complement) in second, V's text in counted.
bool stack_fact_parse(fact& f);
const char* stack_fact_form();
// What is wrong with a parsed fact's shape ("" when nothing is).
std::string stack_shape_fault(const fact& x);
// What makes two facts repeat each other: ADDR and K.
std::string stack_fact_place(const fact& x);
// Whether the fact holds on function `index`; else what it states, the
// value expected and the one found.
bool stack_check(value_checker& values, const analysis& a, const fact& x, size_t index, std::string& what,
                 std::string& expected, std::string& found);

}  // namespace recomp
