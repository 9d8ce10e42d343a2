// Recording stand-ins for the generated module and the coverage logger.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/machine.h"

namespace fake {

// The generated module: when `row` is set, generated_dispatch calls `function`.
extern bool row;
extern void (*function)(machine*);
extern int generated_calls;

enum class hook { pc, branch, transfer, bios_source };

struct event {
    hook kind;
    uint32_t pc;        // r15 when the hook ran
    uint32_t thumb;     // CPSR.T when the hook ran
    uint64_t steps;     // `instructions` when the hook ran
    uint32_t a, b, c, d;  // the hook's own arguments
};

extern std::vector<event> events;
extern uint32_t reads;

// A non-null coverage pointer; the fakes never look behind it.
coverage_state* logger();

void reset();

}  // namespace fake
