// Guest time: timers, display lines and frames, sample periods.
#pragma once

#include "machine.h"

// Cycles per timer count, as a shift, by the prescaler field (TMxCNT_H bits
// 0-1): a timer counts once every 1, 64, 256 or 1024 cycles.
static constexpr uint32_t timer_shift[4] = {0, 6, 8, 10};

constexpr uint32_t sample_period = 512;  // cycles per stereo sample, 32768 Hz

// A running timer counts cycles, unless it is timer 1, 2 or 3 in cascade mode
// (bit 2), where it counts the overflows of the timer below it.
constexpr bool timer_counts_cycles(uint32_t t, uint32_t ctl) {
    return (ctl & 0x80) && (t == 0 || !(ctl & 4));
}

// Consumes cycles in sub-steps that end at every horizontal-blank start, line
// end, sample boundary and overflow of a cycle-counting timer, and carries out
// what happens at each of them.
void hardware_advance_substeps(machine* m, uint32_t cycles);

// Brings the line position, the sample clock and the timers' counters and
// prescalers up to date with the cycles the per-instruction step left them to
// count. Everything that reads or changes them calls it first.
void hardware_sync_slow(machine* m);
inline void hardware_sync(machine* m) {
    if (m->clock_synced != m->cycles) hardware_sync_slow(m);
}

// The slow side of hardware_step: out of line.
void hardware_step_slow(machine* m);

// Every guest instruction passes here with 3 cycles, and nearly all of those
// calls cross no boundary at all: the line goes on, no sample is due and no
// timer overflows. That case is one sub-step with nothing to trigger, so it is
// done here in line; anything else goes to the sub-step loop, which gives the
// same result for the quiet case too.
inline void hardware_advance(machine* m, uint32_t cycles) {
    hardware_sync(m);
    // The quiet stretch was measured before this advance; the step measures
    // it anew.
    m->quiet_end = 0;
    uint32_t line_cycle = m->line_cycle + cycles;
    uint32_t sample_cycles = m->sample_cycles + cycles;
    uint32_t line_edge = m->line_cycle < hblank_cycle ? hblank_cycle : line_cycles;
    if (cycles == 0 || line_cycle >= line_edge || sample_cycles >= sample_period) {
        hardware_advance_substeps(m, cycles);
        return;
    }

    // The enable bits (7) of the four TMxCNT_H halfwords, read as two words.
    uint64_t lo, hi;
    std::memcpy(&lo, m->io + reg_tm0cnt_l, 8);
    std::memcpy(&hi, m->io + reg_tm0cnt_l + 8, 8);
    constexpr uint64_t enable_bits = 0x0080000000800000ull;
    if ((lo | hi) & enable_bits) {
        // A running timer whose counter would pass 0xffff within these cycles
        // ends the sub-step early: that is left to the loop. Otherwise the
        // cycle-counting timers advance; cascade timers cannot move.
        for (uint32_t t = 0; t < 4; ++t) {
            uint32_t ctl = io_read16(m, tm_cnt_h(t));
            if (!(ctl & 0x80)) continue;
            uint32_t counter = m->timer_counter[t];
            if (timer_counts_cycles(t, ctl))
                counter += (m->timer_prescale[t] + cycles) >> timer_shift[ctl & 3];
            if (counter > 0xffff) {
                hardware_advance_substeps(m, cycles);
                return;
            }
        }
        for (uint32_t t = 0; t < 4; ++t) {
            uint32_t ctl = io_read16(m, tm_cnt_h(t));
            if (!timer_counts_cycles(t, ctl)) continue;
            uint32_t shift = timer_shift[ctl & 3];
            uint32_t acc = m->timer_prescale[t] + cycles;
            m->timer_counter[t] += acc >> shift;
            m->timer_prescale[t] = acc & ((1u << shift) - 1);
        }
    }

    m->cycles += cycles;
    m->clock_synced = m->cycles;
    m->sample_cycles = sample_cycles;  // what the mixer does between samples
    m->line_cycle = line_cycle;
}

// How many steps of 3 cycles, one after another, each still end inside the
// quiet stretch: step j (from 0) needs cycles + 3j + 3 < quiet_end.
inline uint64_t quiet_steps(const machine* m) {
    return m->cycles + 3 < m->quiet_end ? (m->quiet_end - m->cycles - 1) / 3 : 0;
}

// One instruction's 3 cycles, with the same effect as hardware_advance(m, 3).
// Within a quiet stretch (no line event, sample or timer overflow due within
// the next 3 cycles, which is exactly when hardware_advance takes its own
// fast path) only the cycle count moves, and the clocks and timers catch up
// later; anything else goes through hardware_advance and measures the next
// quiet stretch.
inline void hardware_step(machine* m) {
    if (m->cycles + 3 < m->quiet_end) {
        m->cycles += 3;
        return;
    }
    hardware_step_slow(m);
}
