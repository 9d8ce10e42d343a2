// The passage of guest time: timers and the sample FIFOs they clock, the
// display's lines and frames with their status flags and interrupt requests,
// the affine reference points, and the blanking DMA.
#include "hw_time.h"

#include <algorithm>

#include "bus.h"
#include "dma.h"
#include "sound.h"
#include "video.h"

namespace {

constexpr uint32_t vblank_line = visible_lines;     // 160
constexpr uint32_t last_line = frame_lines - 1;     // 227, outside the vertical blank flag

inline void request_irq(machine* m, uint16_t bits) {
    io_write16(m, reg_if, static_cast<uint16_t>(io_read16(m, reg_if) | bits));
}

inline int16_t io_signed16(const machine* m, uint32_t off) {
    return static_cast<int16_t>(io_read16(m, off));
}

// The reference-point registers hold 28-bit signed values with 8 fractional
// bits; the top four bits of the word are ignored.
inline int32_t sign_extend28(uint32_t v) {
    return static_cast<int32_t>(v << 4) >> 4;
}

inline int32_t wrapping_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// A timer overflow clocks the FIFO it is selected for: the next queued byte
// becomes that channel's output. Running low (16 bytes or fewer left), or
// finding nothing to play, asks the DMA for a refill; an empty FIFO keeps
// playing its last byte.
void fifo_clock(machine* m, uint32_t c) {
    if (m->fifo_count[c] != 0) {
        m->fifo_sample[c] = m->fifo[c][m->fifo_read[c]];
        m->fifo_read[c] = (m->fifo_read[c] + 1) & 31;
        m->fifo_count[c] -= 1;
        if (m->fifo_count[c] <= 16) dma_event(m, dma_fifo_a + c);
    } else {
        dma_event(m, dma_fifo_a + c);
    }
}

// The longest sub-step that crosses no boundary, at most `cycles`.
uint32_t substep_length(const machine* m, uint32_t cycles) {
    uint32_t len = cycles;
    uint32_t to_line_event = m->line_cycle < hblank_cycle ? hblank_cycle - m->line_cycle
                                                          : line_cycles - m->line_cycle;
    if (to_line_event < len) len = to_line_event;
    uint32_t to_sample = sample_period - m->sample_cycles;
    if (to_sample < len) len = to_sample;
    for (uint32_t t = 0; t < 4; ++t) {
        uint32_t ctl = io_read16(m, tm_cnt_h(t));
        if (!timer_counts_cycles(t, ctl)) continue;
        // A counter pushed past its range by a prescaler change makes this
        // wrap to a huge value, which sets no limit.
        uint32_t to_overflow =
            ((0x10000u - m->timer_counter[t]) << timer_shift[ctl & 3]) - m->timer_prescale[t];
        if (to_overflow < len) len = to_overflow;
    }
    return len;
}

void timers_step(machine* m, uint32_t len) {
    bool lower_overflowed = false;
    for (uint32_t t = 0; t < 4; ++t) {
        uint32_t ctl = io_read16(m, tm_cnt_h(t));
        if (!(ctl & 0x80)) {
            lower_overflowed = false;
            continue;
        }
        uint32_t increment;
        if (t != 0 && (ctl & 4)) {
            increment = lower_overflowed ? 1 : 0;  // cascade: counts the overflows below
        } else {
            uint32_t shift = timer_shift[ctl & 3];
            uint32_t acc = m->timer_prescale[t] + len;
            increment = acc >> shift;
            m->timer_prescale[t] = acc & ((1u << shift) - 1);
        }
        m->timer_counter[t] += increment;
        lower_overflowed = m->timer_counter[t] > 0xffff;
        if (!lower_overflowed) continue;

        // Whatever the counter went past 0x10000 by carries over onto the
        // reload value.
        m->timer_counter[t] = m->timer_counter[t] + m->timer_reload[t] - 0x10000;
        if (ctl & 0x40) request_irq(m, static_cast<uint16_t>(irq_timer0 << t));
        if (t == ((io_read16(m, reg_soundcnt_h) >> 10) & 1u)) fifo_clock(m, 0);
        if (t == ((io_read16(m, reg_soundcnt_h) >> 14) & 1u)) fifo_clock(m, 1);
    }
}

// Cycle 1008: the visible part of the line is over. The line is drawn from the
// registers as they stand now, then the reference points move on by one line.
void hblank_start(machine* m) {
    bool visible = m->line < visible_lines;
    if (visible) {
        scanline(m);
        m->affine_x[0] = wrapping_add(m->affine_x[0], io_signed16(m, reg_bg2pb));
        m->affine_x[1] = wrapping_add(m->affine_x[1], io_signed16(m, reg_bg3pb));
        m->affine_y[0] = wrapping_add(m->affine_y[0], io_signed16(m, reg_bg2pd));
        m->affine_y[1] = wrapping_add(m->affine_y[1], io_signed16(m, reg_bg3pd));
    }
    uint16_t dispstat = static_cast<uint16_t>(io_read16(m, reg_dispstat) | 2);
    io_write16(m, reg_dispstat, dispstat);
    if (dispstat & 0x10) request_irq(m, irq_hblank);
    if (visible) dma_event(m, dma_hblank);
}

void line_end(machine* m) {
    m->line_cycle -= line_cycles;
    m->line = (m->line + 1) % frame_lines;
    io_write16(m, reg_vcount, static_cast<uint16_t>(m->line));

    if (m->line == 0) {
        // A new frame starts from the reference points the guest last stored.
        m->affine_x[0] = sign_extend28(rd32(m, 0x04000000u + reg_bg2x));
        m->affine_y[0] = sign_extend28(rd32(m, 0x04000000u + reg_bg2y));
        m->affine_x[1] = sign_extend28(rd32(m, 0x04000000u + reg_bg3x));
        m->affine_y[1] = sign_extend28(rd32(m, 0x04000000u + reg_bg3y));
    }

    uint32_t dispstat = io_read16(m, reg_dispstat) & ~7u;
    if (m->line >= vblank_line && m->line < last_line) dispstat |= 1;
    if ((dispstat >> 8) == m->line) {
        dispstat |= 4;
        if (dispstat & 0x20) request_irq(m, irq_vcount);
    }
    io_write16(m, reg_dispstat, static_cast<uint16_t>(dispstat));

    if (m->line == vblank_line) {
        if (dispstat & 8) request_irq(m, irq_vblank);
        dma_event(m, dma_vblank);
        m->frames += 1;
    }
}

}  // namespace

void hardware_sync_slow(machine* m) {
    // No line event or overflow falls within these cycles: the quiet stretch
    // ends before one. Samples may: nothing that the mixer reads has changed
    // since the last sync (sound register loads and stores sync first), so
    // they come out now as they would have then.
    const uint32_t lag = static_cast<uint32_t>(m->cycles - m->clock_synced);
    m->clock_synced = m->cycles;
    m->line_cycle += lag;
    audio_tick(m, lag);
    for (uint32_t t = 0; t < 4; ++t) {
        uint32_t ctl = io_read16(m, tm_cnt_h(t));
        if (!timer_counts_cycles(t, ctl)) continue;
        uint32_t shift = timer_shift[ctl & 3];
        uint32_t acc = m->timer_prescale[t] + lag;
        m->timer_counter[t] += acc >> shift;
        m->timer_prescale[t] = acc & ((1u << shift) - 1);
    }
}

void hardware_step_slow(machine* m) {
    hardware_advance(m, 3);
    // The cycles from now to the next line event or overflow of a
    // cycle-counting timer; a step of 3 is quiet while more than 3 remain.
    // Samples do not end the stretch: they are made when the clocks catch up.
    uint64_t quiet = m->line_cycle < hblank_cycle ? hblank_cycle - m->line_cycle
                                                  : line_cycles - m->line_cycle;
    for (uint32_t t = 0; t < 4; ++t) {
        uint32_t ctl = io_read16(m, tm_cnt_h(t));
        if (!timer_counts_cycles(t, ctl)) continue;
        // The counter overflows once prescale + n reaches (0x10000 - counter)
        // << shift; a counter already past its range overflows at once.
        int64_t room = m->timer_counter[t] > 0xffff
                           ? 0
                           : (static_cast<int64_t>(0x10000u - m->timer_counter[t]) << timer_shift[ctl & 3]) -
                                 m->timer_prescale[t];
        quiet = std::min<uint64_t>(quiet, room > 0 ? static_cast<uint64_t>(room) : 0);
    }
    m->quiet_end = m->cycles + quiet;
}

void hardware_advance_substeps(machine* m, uint32_t cycles) {
    hardware_sync(m);
    m->quiet_end = 0;
    while (cycles != 0) {
        uint32_t len = substep_length(m, cycles);
        m->cycles += len;
        // The timers count these cycles right here (a timer register that a
        // transfer below touches sees them as they stand at that moment).
        m->clock_synced = m->cycles;
        timers_step(m, len);
        audio_tick(m, len);
        uint32_t before = m->line_cycle;
        m->line_cycle += len;
        if (before < hblank_cycle && m->line_cycle >= hblank_cycle) hblank_start(m);
        if (m->line_cycle >= line_cycles) line_end(m);
        cycles -= len;
    }
}
