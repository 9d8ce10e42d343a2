// The dispatcher's unknown-target set: the cost of handing an instruction to
// the interpreter when its entry key is known, new, or new while the set can
// take no more keys. Target: the same few nanoseconds above the interpreter
// step whatever the set holds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "runtime/dispatch.h"
#include "runtime/machine.h"

namespace {

struct machine_deleter {
    void operator()(machine* m) const { std::free(m); }
};
using machine_ptr = std::unique_ptr<machine, machine_deleter>;

constexpr uint32_t ewram_base = 0x02000000;
constexpr uint32_t iwram_base = 0x03000000;

// A machine running zeroed memory in ARM state: every word is ANDEQ r0, r0,
// r0, which does nothing and moves on by 4, so each call is one interpreted
// step at the next address.
machine_ptr idle_machine() {
    machine_ptr m(static_cast<machine*>(std::calloc(1, sizeof(machine))));
    boot(m.get(), nullptr, nullptr, 0);
    m->cpsr = 0x1f;  // system mode, ARM
    return m;
}

void run_at(machine* m, uint32_t pc) {
    m->regs[reg_pc] = pc;
    m->budget = 1 << 30;
    dispatch(m);
}

// Keys met before: one lookup, then the interpreter.
void BM_dispatch_known_key(benchmark::State& state) {
    machine_ptr m = idle_machine();
    for (uint32_t i = 0; i < 1024; ++i) run_at(m.get(), iwram_base + 4 * i);
    uint32_t i = 0;
    for (auto _ : state) {
        run_at(m.get(), iwram_base + 4 * (i++ & 1023));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_dispatch_known_key);

// The set is filled with 65,536 keys (every word of external RAM), so every
// further key is new and can no longer be recorded.
void BM_dispatch_new_key_full_set(benchmark::State& state) {
    machine_ptr m = idle_machine();
    for (uint32_t i = 0; i < 65536; ++i) run_at(m.get(), ewram_base + 4 * i);
    uint32_t i = 0;
    for (auto _ : state) {
        run_at(m.get(), iwram_base + 0x4000 + 4 * (i++ & 2047));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_dispatch_new_key_full_set);

}  // namespace
