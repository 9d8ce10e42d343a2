/*
 * Stands in for the generated module and the coverage logger so tests can see what the core asks
 * of them. generated_dispatch counts every call and runs fake::function only while fake::row is
 * set. The pc, branch, transfer and BIOS-source hooks append an event carrying r15, the T bit and
 * the instruction count, and coverage_read only counts. Tests set row and function before
 * dispatching and read events afterwards; reset must run between tests because all this state
 * lives for the whole process.
 */
#include "fakes.h"

#include "coverage/coverage.h"
#include "generated/generated.h"

namespace fake {

bool row = false;
void (*function)(machine*) = nullptr;
int generated_calls = 0;
std::vector<event> events;
uint32_t reads = 0;

coverage_state* logger() {
    static char token;
    return reinterpret_cast<coverage_state*>(&token);
}

void reset() {
    row = false;
    function = nullptr;
    generated_calls = 0;
    events.clear();
    reads = 0;
}

namespace {
void note(machine* m, hook kind, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Bit 5 of CPSR is the T bit, so the event records 1 for Thumb state and 0 for ARM.
    events.push_back({kind, m->regs[reg_pc], (m->cpsr >> 5) & 1, m->instructions, a, b, c, d});
}
}  // namespace

}  // namespace fake

const uint32_t recompiled_rom_crc = 0;
const uint32_t recompiled_function_count = 0;

bool generated_dispatch(machine* m) {
    ++fake::generated_calls;
    if (!fake::row) return false;
    fake::function(m);
    return true;
}

bool coverage_start(machine*) { return true; }
void coverage_pc(machine* m) { fake::note(m, fake::hook::pc, 0, 0, 0, 0); }
void coverage_branch(machine* m, uint32_t target, uint32_t thumb) {
    fake::note(m, fake::hook::branch, target, thumb, 0, 0);
}
void coverage_read(machine*, uint32_t) { ++fake::reads; }
void coverage_transfer(machine* m, uint32_t kind, uint32_t source, uint32_t destination,
                       uint32_t length) {
    fake::note(m, fake::hook::transfer, kind, source, destination, length);
}
void coverage_bios_source(machine* m, uint32_t service) {
    fake::note(m, fake::hook::bios_source, service, 0, 0, 0);
}
bool coverage_finish(machine*, const char*, int*) { return true; }
