// The timing step's slow side and the per-instruction trace log.
#include "tick.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* trace_path = "build/trace.log";

// Opened at the first traced step whose open succeeds and kept for the whole
// process, so a save reset neither reopens nor truncates it.
FILE* trace_file = nullptr;

}  // namespace

bool tick_slow(machine* m) {
    if (m->budget <= 0) return false;
    if (m->stopped) return false;
    // irq_check changes nothing unless an enabled request is pending, so the
    // call is skipped on the common path.
    if (io_read16(m, reg_ie) & io_read16(m, reg_if)) {
        const uint32_t pc = m->regs[reg_pc];
        irq_check(m);
        if (m->regs[reg_pc] != pc) return false;
    }
    // A halted CPU runs nothing; a request that ended the halt was seen just
    // above, as the slice loop's interrupt check would have seen it.
    if (m->halted) return false;
    if (m->coverage) coverage_pc(m);
    m->budget -= 1;
    m->instructions += 1;
    if (m->trace) tick_trace(m);
    hardware_step(m);
    return true;
}

uint32_t tick_grant(machine* m) {
    if (!tick_common_case(m)) {
        if (!tick_slow(m)) return 0;
        m->compiled_steps += 1;
        return 1;
    }
    const uint32_t n = std::min<uint64_t>({quiet_steps(m), static_cast<uint64_t>(m->budget), 256});
    m->budget -= static_cast<int32_t>(n);
    m->instructions += n;
    m->compiled_steps += n;
    m->cycles += 3;
    return n;
}

void tick_trace(machine* m) {
    if (!trace_file) {
        // Without the folder the line is dropped without a word, and the next
        // traced step tries again: a folder made during the run gets the log
        // from then on. Only traced steps pay for the attempt.
        trace_file = std::fopen(trace_path, "w");
        if (!trace_file) return;
    }
    const uint32_t* r = m->regs;
    std::fprintf(trace_file,
                 "%08x %08x %08x %08x %08x %08x %08x %08x %08x %08x %08x %08x %08x %08x %08x "
                 "%08x %08x\n",
                 r[15], m->cpsr, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9],
                 r[10], r[11], r[12], r[13], r[14]);
}
