// The timing step every guest instruction passes before it executes.
//
// Translated and interpreted code both call tick before each instruction, so
// guest time, interrupts, coverage and the trace are the same on either path.
#pragma once

#include "coverage/coverage.h"
#include "hw_time.h"
#include "irq.h"
#include "machine.h"

// Writes the trace line of the step being admitted (out of line: tracing is
// a review aid, not the common path).
void tick_trace(machine* m);

// Admits the instruction at the PC and charges it as one step, or refuses it
// (false: the caller must not execute it now). It refuses when the slice's
// budget is spent, when the machine has stopped, and when a pending
// interrupt has just been entered, in which case the PC stands at the handler
// and the refused instruction resumes after the interrupt returns.
inline bool tick(machine* m) {
    if (m->budget <= 0) return false;
    if (m->stopped) return false;
    // irq_check changes nothing unless an enabled request is pending, so the
    // call is skipped on the common path.
    if (io_read16(m, reg_ie) & io_read16(m, reg_if)) {
        const uint32_t pc = m->regs[reg_pc];
        irq_check(m);
        if (m->regs[reg_pc] != pc) return false;
    }
    if (m->coverage) coverage_pc(m);
    m->budget -= 1;
    m->instructions += 1;
    if (m->trace) tick_trace(m);
    hardware_advance(m, 3);
    return true;
}
