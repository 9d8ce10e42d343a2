// Comparisons of two functions of one instruction set: the operation stream
// of an ARM function as align= and match= read it, and the facts differ=
// (words at equal offsets from the two first PCs), differ.in= (the same over
// a stretch against another place) and common= (words at the PCs both
// translate) (generated/README.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// One translated instruction as the twin measures (align, match) see it:
// its operation kind, what two instructions of that kind must share to
// agree (align), and what they must share to be equal (match).
struct compare_op {
    uint32_t kind = 0;
    uint64_t agree = 0;
    uint64_t same = 0;
};

// A function's translated ARM instructions in address order as compare_ops.
// The kind is the form with its operation: data processing by opcode, single
// transfers by L and B, halfword transfers by L and SH, multiplies by their
// operation, block transfers by L, SWP by B, a B by its condition, a BL
// alone; BX, SWI, MRS, MSR and a word with condition 15 by their form. Two
// instructions agree and are equal when their words are, except that two
// PC-relative loads (LDR or LDRB from [pc, #+-imm12], offset addressing)
// agree when their words agree in all but the offset and the U bit and they
// read the same address (they are equal only with equal words, so a load of
// another offset is another operation), and two BLs agree and are equal
// when they have the same condition and go to the same place.
std::vector<compare_op> arm_twin_stream(const function_result& r);

// The keys: differ, differ.in, common, align.in (checked with align).
bool compare_key(const std::string& key);

// Parses the value into the fact: OTHER in first (differ.in: A and B in
// first and second, OTHER in immediates); differ's N in number and, with
// @A1+A2+..., the addresses in addresses and "@" in counted; common's N and
// E in addresses; align.in's A and B in first and second, OTHER in
// immediates, P (and A) in addresses.
bool compare_value_parse(fact& f);

// The form of a value, for messages.
const char* compare_value_form(const std::string& key);

// What is wrong with the shape of such a fact ("" when nothing is): a list
// whose length is not N or that names an address twice (or, for differ.in,
// one outside A..B); A after B; E greater than N; align.in's agreeing
// pairs more than its pairs.
std::string compare_shape_fault(const fact& x);

// Checks one fact of the function `own` of the description; on a mismatch
// fills what (the key and OTHER), expected and found and returns false.
bool compare_check(const fact& x, const description& desc, const analysis& a, size_t own, std::string& what,
                   std::string& expected, std::string& found);

// The function of the given instruction set that translates `pc`: `own`
// if it does, else the first of the description that does; nullptr when
// none does.
const function_result* compare_translating(const description& desc, const analysis& a, size_t own, uint32_t pc);

// The function of the description whose first PC is `first`, of the given
// instruction set and not left out, or nullptr; `found` then says what is
// there instead: none, a function of the other instruction set, or the
// function left out.
const function_result* compare_other(const description& desc, const analysis& a, uint32_t first, bool thumb,
                                     std::string& found);

}  // namespace recomp
