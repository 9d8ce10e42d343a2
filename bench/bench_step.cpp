// The per-instruction path: the timing step and the hardware time it advances.
// Target: at least 100 million steps per second on one core (about 10 ns each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "runtime/bus.h"
#include "runtime/hw_time.h"
#include "runtime/machine.h"
#include "runtime/tick.h"

namespace {

constexpr uint32_t io_base = 0x04000000;

struct machine_deleter {
    void operator()(machine* m) const { std::free(m); }
};
using machine_ptr = std::unique_ptr<machine, machine_deleter>;

// A machine in the state a game keeps it in while it plays: the display
// running with its interrupts enabled in DISPSTAT, timer 0 clocking FIFO A at
// about 16 kHz with timer 1 counting its overflows, timer 2 as a slow
// free-running clock, master sound on with two tone channels and the noise
// channel playing. IME stays off, so no interrupt is entered.
machine_ptr playing_machine() {
    machine_ptr m(static_cast<machine*>(std::calloc(1, sizeof(machine))));
    boot(m.get(), nullptr, nullptr, 0);
    auto store = [&](uint32_t off, uint32_t v) { wr16(m.get(), io_base + off, v); };
    store(reg_dispstat, 0x0038 | (100u << 8));
    store(reg_dispcnt, 0x0403);
    store(reg_soundcnt_x, 0x0080);
    store(reg_soundcnt_l, 0xff77);
    store(reg_soundcnt_h, 0x0b0e);
    store(reg_sound1cnt_h, 0xf780);
    store(reg_sound1cnt_x, 0x8000 | 1750);
    store(reg_sound2cnt_l, 0xa340);
    store(reg_sound2cnt_h, 0x8000 | 1900);
    store(reg_sound4cnt_l, 0x7100);
    store(reg_sound4cnt_h, 0x8023);
    for (int i = 0; i < 8; ++i) wr32(m.get(), io_base + reg_fifo_a, 0x10f020e0u + i);
    store(tm_cnt_l(0), 0xfc00);  // 1024 cycles per overflow
    store(tm_cnt_h(0), 0x0080);
    store(tm_cnt_l(1), 0xfff0);
    store(tm_cnt_h(1), 0x00c4);
    store(tm_cnt_l(2), 0x0000);
    store(tm_cnt_h(2), 0x0083);
    return m;
}

void set_rates(benchmark::State& state, const machine* m, uint64_t cycles0, uint64_t steps) {
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
    // Guest seconds per host second (1 = the handheld's own speed).
    state.counters["guest_speed"] = benchmark::Counter(
        double(m->cycles - cycles0) / 16777216.0, benchmark::Counter::kIsRate);
}

// One call as every instruction makes it.
void BM_hardware_advance(benchmark::State& state) {
    machine_ptr m = playing_machine();
    uint64_t cycles0 = m->cycles;
    for (auto _ : state) {
        hardware_advance(m.get(), 3);
        benchmark::ClobberMemory();
    }
    set_rates(state, m.get(), cycles0, state.iterations());
    state.counters["frames"] = double(m->frames);
}
BENCHMARK(BM_hardware_advance);

// A whole frame of instruction steps: the quiet calls with every line event,
// sample and timer overflow of a frame among them.
void BM_hardware_advance_frame(benchmark::State& state) {
    machine_ptr m = playing_machine();
    uint64_t cycles0 = m->cycles;
    for (auto _ : state) {
        for (uint32_t i = 0; i < frame_cycles / 3; ++i) hardware_advance(m.get(), 3);
        m->sample_count = 0;  // the host takes the samples each frame
        benchmark::ClobberMemory();
    }
    set_rates(state, m.get(), cycles0, state.iterations() * (frame_cycles / 3));
}
BENCHMARK(BM_hardware_advance_frame)->Unit(benchmark::kMicrosecond);

// The timing step in a loop, refilling the budget as the host's slice loop
// does (96 steps per slice). Until the step is linked in, it refuses every
// call and the step rate shows 0.
void BM_tick(benchmark::State& state) {
    machine_ptr m = playing_machine();
    uint64_t cycles0 = m->cycles;
    uint64_t steps0 = m->instructions;
    m->budget = 96;
    for (auto _ : state) {
        if (!tick(m.get())) {
            m->budget = 96;
            if (m->sample_count >= 4096) m->sample_count = 0;
        }
        benchmark::ClobberMemory();
    }
    uint64_t steps = m->instructions - steps0;
    set_rates(state, m.get(), cycles0, steps);
    if (steps == 0) state.SetLabel("no step admitted: the timing step is not linked");
}
BENCHMARK(BM_tick);

}  // namespace
