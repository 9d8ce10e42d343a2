// The dispatcher: ends an emulated interrupt at the return address, runs the
// generated function for the current entry key, or hands the instruction to
// the interpreter and records the key as an unknown target.
#include "dispatch.h"

#include <cstdio>
#include <cstring>

#include "generated/generated.h"
#include "interp.h"

namespace {

// Entry keys (PC | T) that already went to the interpreter, stored as key + 1
// so that 0 marks an empty slot. Process-wide and never cleared: a save reset
// restarts the count but does not log known keys again.
//
// The set records at most 65,536 keys in twice as many slots, so it is never
// more than half full and a lookup ends at an empty slot after a few probes.
// A key lies at most `seen_window` slots past its home slot; a key that finds
// no room there, or comes when 65,536 keys are held, closes the set. From then
// on nothing is looked up: known and new keys alike are neither counted nor
// logged, so the dispatcher costs the same however many keys were met.
constexpr uint32_t seen_capacity = 65536;
constexpr uint32_t seen_slots = 2 * seen_capacity;
constexpr uint32_t seen_window = 256;
uint32_t seen[seen_slots];
uint32_t seen_count = 0;
bool seen_closed = false;
// The Thumb key at the top of the address space, 0xffffffff, would be stored
// as 0, the empty mark: it is remembered apart, so that it too is counted and
// logged once.
bool seen_top_key = false;

void dispatch_note(machine* m, uint32_t key) {
    seen_count += 1;
    m->unknown_targets += 1;
    if (m->unknown_log) std::fprintf(m->unknown_log, "%08x\n", key);
}

// The log is incomplete from here on: said once, on stderr.
void dispatch_close(uint32_t key) {
    seen_closed = true;
    std::fprintf(stderr,
                 "Unknown-target set full after %u keys at %08x; later unknown targets are "
                 "neither counted nor logged\n",
                 seen_count, key);
}

// Records a key the first time it is met: counts it and writes its log line.
// The instruction runs in any case.
void dispatch_record(machine* m, uint32_t key) {
    if (seen_closed) return;
    if (key == 0xFFFFFFFFu) {
        if (seen_top_key) return;
        if (seen_count == seen_capacity) {
            dispatch_close(key);
            return;
        }
        seen_top_key = true;
        dispatch_note(m, key);
        return;
    }
    // Multiplicative hashing: the top 17 bits of the product pick the home slot.
    uint32_t slot = (key * 0x9E3779B1u) >> 15;
    for (uint32_t probes = 0; probes < seen_window; ++probes) {
        const uint32_t held = seen[slot];
        if (held == key + 1) return;
        if (held == 0) {
            if (seen_count == seen_capacity) break;
            seen[slot] = key + 1;
            dispatch_note(m, key);
            return;
        }
        slot = (slot + 1) & (seen_slots - 1);
    }
    dispatch_close(key);
}

// The handler came back to the address interrupt entry left in r14: restore
// the interrupted state exactly. No step is run or counted.
void dispatch_irq_return(machine* m) {
    const uint32_t mode = m->cpsr & cpsr_mode;
    m->banked_sp[mode] = m->regs[reg_sp];
    m->banked_lr[mode] = m->regs[reg_lr];
    m->cpsr = m->irq_saved_cpsr;
    m->irq_active = 0;
    std::memcpy(m->regs, m->irq_saved, sizeof m->regs);
}

}  // namespace

void dispatch(machine* m) {
    if (m->irq_active && m->regs[reg_pc] == irq_return_address) {
        dispatch_irq_return(m);
        return;
    }
    const uint64_t steps = m->instructions;
    const uint32_t pc = m->regs[reg_pc];
    if (generated_dispatch(m) && (m->instructions != steps || m->regs[reg_pc] != pc)) return;
    // No row, or a generated function that could not start (its guarded code
    // changed): the interpreter runs this one instruction.
    dispatch_record(m, m->regs[reg_pc] | ((m->cpsr >> 5) & 1));
    fallback(m);
}
