// How control enters and leaves stretches of a function, which of its
// instructions return, and what every path through it passes: the facts
// exits=, enters=, returns= and dom= (generated/README.md), read from the
// successors the walk found for each translated instruction
// (instruction::next and instruction::computed).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// The places outside A..B (inclusive) that control goes to from the
// function's translated instructions inside it; `ret` when one of them can
// return (instruction::computed).
struct region_exits_found {
    std::set<uint32_t> places;
    bool ret = false;
};
region_exits_found region_exits(const function_result& r, uint32_t a, uint32_t b);

// The places inside A..B that control reaches from the function's translated
// instructions outside it, and the first PC when it lies in A..B.
std::set<uint32_t> region_enters(const function_result& r, uint32_t a, uint32_t b);

// The translated instructions that lead to `to`.
std::set<uint32_t> region_preds(const function_result& r, uint32_t to);

// The translated instructions that can return (instruction::computed).
std::vector<uint32_t> region_returns(const function_result& r);

// Whether every path from `from` to `to` over the function's translated
// instructions passes `through`.
enum class region_passing { holds, no_start, unreached, around };
region_passing region_passes(const function_result& r, uint32_t from, uint32_t to, uint32_t through);

// The keys: exits, enters, preds, returns, dom.
bool region_key(const std::string& key);

// Parses the value of one of these keys into the fact: exits and enters
// A-B:LIST, LIST addresses, `none` or (exits) `ret` among them, A and B in
// first and second, the addresses in addresses, ret as number 1; preds
// ADDR:LIST, ADDR in first; returns LIST of addresses or `none`, in
// addresses; dom X:Y or X:Y@S, X and Y in first and second, S in addresses
// when given.
bool region_value_parse(fact& f);

// The form of a value, for messages.
const char* region_value_form(const std::string& key);

// What is wrong with the shape of such a fact ("" when nothing is): A after
// B, a place or ret listed twice, a place of exits
// inside A..B or of enters outside it, a dom whose X is Y.
std::string region_shape_fault(const fact& x);

// What distinguishes two facts of one key on one function that could only
// repeat or contradict each other: exits and enters name a range once,
// preds an address once, dom a pair of X and Y (and S) once; returns is
// given once anyway.
std::string region_fact_place(const fact& x);

// Checks one fact against the function; on a mismatch fills what (the
// key and its place), expected and found and returns false.
bool region_check(const fact& x, const function_result& r, std::string& what, std::string& expected,
                  std::string& found);

}  // namespace recomp
