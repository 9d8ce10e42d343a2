// Reachability: which instructions each generated function translates, which
// BLs become direct calls, and which function each entries row names.
//
// A function is analysed where the image holds its code (its first PC plus
// the displacement D of a RAM-resident function) and its results are moved
// back by D to where the code runs. The rules are generated/README.md's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/decode.h"
#include "tools/recomp/description.h"
#include "tools/recomp/image.h"

namespace recomp {

struct instruction {
    uint32_t pc = 0;    // where the code runs
    uint32_t code = 0;  // the ARM word or Thumb halfword the image holds for it
    bool thumb = false;
    arm_decoded arm{};
    thumb_decoded th{};

    // BL (ARM) or BL second half (Thumb).
    bool bl = false;
    bool bl_static = false;  // the target is known at build time (ARM BL, Thumb pair)
    uint32_t bl_target = 0;  // where the code runs
    bool bl_local = false;   // the target lies in the function's own stretch
    int callee = -1;         // index of the function called directly, or -1
    // A callee that the description names extern (its set is described
    // elsewhere): no call is made, but the complete build makes one, and the
    // facts are checked as such.
    std::string named_callee;

    // A computed jump through a guest jump table.
    bool table = false;
    uint32_t table_entries = 0;
    uint32_t table_base = 0;  // the table's first word, where the code runs

    // Reached from the function's first PC only through the entries of its
    // jump tables (no fall-through, B, conditional B or BL return point
    // leads there without them), and an entry's target.
    bool table_only = false;
    bool table_head = false;

    // Where control goes after it, where the code runs, as the walk follows
    // it: the next instruction (fall-through or a BL's return point), branch
    // and local BL targets, table entries; places outside the function's
    // stretch included (a branch out, a run on into the next function).
    // Calls of other functions are not among them: they return to the next
    // instruction. `computed`: it can also go where only the running code
    // decides (a return: BX, POP or LDM of r15, a write of r15 that is no
    // jump through a guest table nor an ARM call through a register).
    std::vector<uint32_t> next;
    bool computed = false;

    // ARM: a jump that "mov lr, pc" or "add lr, pc, #0" right before it
    // makes a call through a register; the code goes on after it.
    bool register_call = false;
};

struct function_result {
    uint32_t first = 0;
    bool thumb = false;
    uint32_t displacement = 0;
    uint32_t end = 0;  // where its stretch ends (the next function's first PC), where the code runs
    std::vector<instruction> code;  // in address order
    size_t rows = 0;                // entries rows naming this function
    // Its first PC holds nothing translatable and the translation goes on
    // without it (analyse's left_out): no code, no rows; it still begins a
    // function, and a BL to it calls nothing, as for a callee that is not
    // described.
    bool left_out = false;
};

struct entry {
    uint32_t key;
    size_t function;
};

struct analysis {
    std::vector<function_result> functions;  // in the order of the description
    std::vector<entry> rows;                 // sorted by key
    const image* img = nullptr;              // the image analysed (literal words)
};

// The index in r.code of the translated instruction at pc, or -1.
long instruction_index(const function_result& r, uint32_t pc);

// Whether the instruction may set the condition flags: Thumb format
// classes 0 to 2 and the high-register CMP; ARM data processing with S set
// (the compares always), multiplies with S set and MSR.
bool sets_flags(const instruction& ins);

// Analyses every function of the description. Errors (a first PC that holds
// nothing translatable) are "FILE:LINE: message" lines. With `left_out`, such
// a function is left out instead (function_result::left_out), its line goes
// to `left_out`, and the analysis goes on with the others.
bool analyse(const image& img, const description& desc, analysis& out,
             std::vector<std::string>& errors, std::vector<std::string>* left_out = nullptr);

}  // namespace recomp
