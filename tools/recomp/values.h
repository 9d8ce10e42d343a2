// What the registers and the stack hold as a function runs: one forward
// pass over its translated instructions that follows constants, entry
// values of registers plus a constant (SP included) and the stack words at
// known offsets from the entry SP. It gives the facts frame=, reserve=,
// saves=, preserves=, sp= and value= (generated/README.md gives the rules).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"

namespace recomp {

// A register's or stack word's value: unknown, a constant, or the value a
// register held at the function's first PC plus a constant.
struct guest_value {
    enum kind_t : uint8_t { unknown, constant, entry } kind = unknown;
    uint8_t reg = 0;    // entry: the register
    uint32_t add = 0;   // constant: the value; entry: what is added (mod 2^32)

    static guest_value of(uint32_t c) { return {constant, 0, c}; }
    static guest_value from(uint32_t r, uint32_t k = 0) { return {entry, static_cast<uint8_t>(r), k}; }
    bool operator==(const guest_value& o) const {
        return kind == o.kind && (kind == unknown || (reg == o.reg && add == o.add));
    }
    bool operator!=(const guest_value& o) const { return !(*this == o); }
};

// As facts write it: 0x%08x for a constant, rN, rN+K or rN-K (sp for r13,
// lr for r14; K decimal) for an entry value, `unknown`.
std::string guest_value_text(const guest_value& v);
// Reads that form (a constant may also be decimal); "" when well formed,
// else what is wrong.
std::string guest_value_parse(const std::string& text, guest_value& v);

// What the registers and the stack hold before one instruction.
struct value_state {
    bool reached = false;
    guest_value r[15];
    std::map<int32_t, guest_value> stack;  // words by offset from the entry SP
    guest_value adjust;  // the net of the immediate SP adjustments so far (a constant) or unknown
    // What the flags tell: Z is set exactly when the registers `equal` (one,
    // or two that hold one value) hold `equal_value` (none: nothing known).
    uint16_t equal = 0;
    uint32_t equal_value = 0;
    // Two registers known to hold one value, whatever it is: those of the
    // last move of a register into another (none: nothing known).
    uint16_t same = 0;
};

struct values_found {
    std::map<uint32_t, value_state> before;  // by translated PC
    uint32_t frame = 0;     // the most bytes below the entry SP that SP is found at
    uint32_t reserve = 0;   // the largest net of immediate SP adjustments
    uint16_t saved = 0;     // registers whose entry value is stored into a stack word below the entry SP
    uint16_t preserved = 0; // registers that hold their entry value after every return
    // The words at or above the entry SP that the run may write, by offset
    // from the entry SP: its own stores there and those its described
    // callees make there; `writes_any`: any of them may be written.
    std::set<int32_t> writes_above;
    bool writes_any = false;
    // The bytes it may write through the entry values of r0 to r3 (its
    // arguments), by register: (offset from that value, size) of each
    // store there, its own and its described callees'; `through_any` (bit
    // N): a store at r`N` plus an index not known, anywhere from it.
    std::set<std::pair<int32_t, uint32_t>> writes_through[4];
    uint8_t through_any = 0;
};

// The keys: frame, reserve, saves, preserves, sp, value.
bool value_key(const std::string& key);
// Parses such a value into the fact: frame and reserve N in number; saves
// and preserves R:LIST, R's text in names[0] and LIST's in names[1] (read
// into masks by value_shape_fault); sp ADDR:N, ADDR in first, N in number;
// value ADDR:R:V, ADDR in first, R in second, V's text in counted.
bool value_fact_parse(fact& f);
const char* value_fact_form(const std::string& key);
// What is wrong with a parsed fact's shape ("" when nothing is); fills the
// register masks (saves and preserves: R in second, LIST in number).
std::string value_shape_fault(fact& x);
// V of value=ADDR:R:[WORD]: the word the image holds at WORD (a
// word-aligned cartridge address).
bool image_word_form(const std::string& text, uint32_t& address);
// The value V that a value or stack fact states (its text in counted), an
// image word read from img; false, with expected and found filled, when the
// image holds no such word.
bool stated_value(const std::string& text, const image* img, guest_value& want, std::string& expected,
                  std::string& found);
// What makes two facts of one key repeat each other (sp: ADDR, value: ADDR
// and R, saves and preserves: R).
std::string value_fact_place(const fact& x);

class value_checker {
public:
    value_checker(const description& desc, const analysis& a);

    const values_found& of(size_t index);
    // The state before the translated instruction at pc of the function
    // `index`; null, with found saying why, when pc is no translated
    // instruction of it or no path reaches it.
    const value_state* before(size_t index, uint32_t pc, std::string& found);
    bool check(const fact& x, size_t index, std::string& what, std::string& expected, std::string& found);
    // The state the translated instruction at pc of the function `index`
    // leaves on its way to `to` (a call leaves no register known); false
    // when pc is no translated instruction of it or no path reaches it.
    bool after(size_t index, uint32_t pc, uint32_t to, value_state& out);
    // Whether the translated instruction at pc may write any byte of the
    // stack word at `offset` from the entry SP, as the stores of `value` are
    // placed (a call may write below the SP it finds, and the words at or
    // above it that a described callee may write, also through the
    // arguments it is handed; a call of one not described may write any
    // when r0 to r3 hold a stack address; an instruction no path reaches
    // writes nothing).
    bool may_write_stack(size_t index, uint32_t pc, int32_t offset);

private:
    const description& desc_;
    const analysis& a_;
    std::vector<values_found> found_;
    std::vector<int> state_;  // 0 not yet, 1 being found, 2 found
    std::vector<std::vector<bool>> reach_;  // by function: the functions its calls lead to (made when asked)
    std::vector<std::vector<size_t>> runs_;  // by function: it and the functions its run goes on into

    const std::vector<size_t>& run(size_t index);
    bool leads_to(size_t from, size_t to);
    // What the run of a call's described callee finds: not extern, not left
    // out, leading back to no function of the caller's run; else null.
    const values_found* described_callee(size_t index, const instruction& ins);
    // The described function whose first PC a jump of the run of `index`
    // to `to` (bit 0: Thumb) reaches, outside that run; -1 for none, -2 for
    // one whose run is being found or that leads back to the run.
    long jump_target(size_t index, uint32_t to);
};

}  // namespace recomp
