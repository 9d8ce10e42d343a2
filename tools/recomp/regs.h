// Guest register use: which registers a function's translated instructions
// read before writing them, and which they write (the reads=, writes= and
// live= and live.next= facts of generated/README.md).
//
// Registers are r0 to r14, as bits 0 to 14 of a mask; r15 is never counted
// (every instruction knows its own PC). Flags are not registers here.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/recomp/analysis.h"

namespace recomp {

// What one instruction does with the registers: those it reads, those it
// may write, and whether the writes always happen (not for a conditional ARM
// instruction, whose write leaves the old value when the condition fails,
// nor for a SWI, whose service decides).
struct register_effect {
    uint16_t reads = 0;
    uint16_t writes = 0;
    bool always = true;
};

register_effect register_effect_of(const instruction& ins);

struct register_use {
    uint16_t written = 0;  // written by some translated instruction
    // By translated PC: the registers read before they are written on some
    // path that starts there (following the function's own instructions,
    // ending at its returns).
    std::map<uint32_t, uint16_t> live;
    // The same with every path ending at the first direct call it meets
    // (the call's own instructions count, nothing after them).
    std::map<uint32_t, uint16_t> live_to_call;
};

register_use registers_of(const function_result& r);

// The registers read before they are written on some path that starts at
// the translated PC `a` and runs through the function's instructions from
// a to b, ending where it leaves them (or at a return).
uint16_t live_within(const function_result& r, uint32_t a, uint32_t b);

// The successors of a translated instruction within its function: the PCs it
// may go to next that the function translates.
std::vector<uint32_t> register_successors(const function_result& r, size_t index);

// Whether a reads, writes, live or live.next fact (its masks read by the parser: R in
// second, LIST in number, live's SITE in first, the range of reads@ and
// writes@ in addresses) holds on the function; if not, what the mismatch
// names and both values.
bool register_fact_holds(const fact& x, const function_result& r, const register_use& use, std::string& what,
                         std::string& expected, std::string& found);

// A register list as facts write it: rN, rA-rB, sp (r13) and lr (r14),
// separated by commas, or "none" when `none_allowed`. Each register once.
// Returns "" when the text is well formed, else what is wrong.
std::string register_list_parse(const std::string& text, bool none_allowed, uint16_t& mask);

// A mask in that form: ascending, three or more consecutive registers as a
// range, "none" when empty.
std::string register_list_text(uint16_t mask);

}  // namespace recomp
