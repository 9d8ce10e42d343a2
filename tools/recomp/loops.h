// Loops and the longest ways through a function: which of its instructions
// head loops, what each loop holds and how loops nest, how many passes a
// counted loop makes, the longest path between two instructions, and the
// shortest run that counts the instructions of the functions it calls
// (loops=, nest=, loop=, passes=, longest=, path.calls=; the meanings are
// generated/README.md's). Read from the successors the walk found for each
// translated instruction (instruction::next).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"
#include "tools/recomp/values.h"

namespace recomp {

// One loop: a head and every translated instruction of its body (the head,
// the instructions that lead back to it and all those from which they can be
// reached without passing the head), as indices into function_result::code
// in address order; the loops that hold it, itself included (1 for an
// outermost loop).
struct loop_found {
    size_t head = 0;
    std::vector<size_t> body;
    std::vector<size_t> latches;  // the instructions that lead back to the head
    int outer = -1;               // the innermost other loop that holds it, or -1
    uint32_t depth = 1;
};

struct loops_found {
    std::vector<loop_found> loops;  // by head, in address order
    // A cycle that no single instruction heads (entered at two places):
    // then `loops` lists only the loops that have a head; one instruction of
    // such a cycle.
    bool headless = false;
    uint32_t headless_at = 0;
};

loops_found loops_of(const function_result& r);

// The passes a loop makes when its own instructions fix them: its test (a
// conditional branch back to the head, or one out of the loop right before
// an unconditional branch back) is its only way out; the last instruction
// that sets the flags on the straight way to the test compares the counter (or a copy of it) with an immediate or with
// a register whose value the code fixes, or is the counter's step; the
// counter is written in the loop only by its step, which adds a constant
// and runs once in every pass; and a value the code fixes reaches it on the
// loop's one way in. 0 with the reason in `why` otherwise (also when the count passes
// 1,000,000). With `ways_out`, the loop may also be left elsewhere: the
// count is then the most passes it can make.
// `values` (with the function's index), when given, tells the values that
// `value` finds: a register it gives a constant holds a known value too, and
// the counter may then be a stack word (a load, the step and a store back
// on the straight way to the test).
uint64_t loop_passes(const function_result& r, const loops_found& l, size_t loop, bool ways_out, std::string& why,
                     value_checker* values = nullptr, size_t index = 0);

// The keys: loops, nest, loop, passes, passes.max, longest, path.calls.
bool flow_key(const std::string& key);

// Parses the value of one of these keys into the fact: loops and nest N in
// number; loop H:N or H:N/D, H in first, N in number, D (0 when not given)
// in second; passes and passes.max H:P, H in first, P in number; longest A-B:N and
// path.calls A-B:N/C, A and B in first and second, N in number, C in
// addresses, and B given as `ret` with immediates 1.
bool flow_value_parse(fact& f);

// The form of a value, for messages.
const char* flow_value_form(const std::string& key);

// What is wrong with the shape of such a fact ("" when nothing is): a count
// of instructions that is 0 where at least one is counted.
std::string flow_shape_fault(const fact& x);

// What distinguishes two facts of one key on one function that could only
// repeat or contradict each other ("" for loops and nest, given once anyway).
std::string flow_fact_place(const fact& x);

class flow_checker {
public:
    flow_checker(const description& desc, const analysis& a);

    // Checks one fact of function `index`; when it does not hold, returns
    // false with what the mismatch line names, and both values.
    bool check(const fact& x, size_t index, std::string& what, std::string& expected, std::string& found);

private:
    const description& desc_;
    const analysis& a_;
    value_checker values_;
    std::vector<loops_found> loops_;  // made when first asked for
    std::vector<bool> made_;
    // The shortest run of each function from its first PC through an
    // instruction that can return, callees' runs counted: -1 not yet known,
    // -2 being found, -3 none (run_why_ says why).
    std::vector<int64_t> run_;
    std::vector<std::string> run_why_;

    const loops_found& loops(size_t i);
    int64_t run(size_t i);
    // The fewest instructions (and then calls) from `from` to `to` (or to
    // any instruction that can return, when `to_return`), both ends counted,
    // a direct call counting its callee's run; false with the reason when a
    // callee has none or is unknown, or no path leads there.
    bool shortest_run(size_t i, uint32_t from, uint32_t to, bool to_return, uint64_t& steps, uint64_t& calls,
                      std::string& why);
};

}  // namespace recomp
