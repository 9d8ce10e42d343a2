// The per-instruction fast paths against the general ones they stand for:
// hardware_step (a quiet stretch moves only the cycle count; clocks and
// timers catch up when looked at) against hardware_advance(m, 3), tick
// against tick_slow, and the memory accesses done in line against bus_*.
// Two records run the same random program side by side and must agree on
// everything the guest and the host can see.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/hw_time.h"
#include "runtime/tick.h"

namespace {

constexpr uint32_t io = 0x04000000;

// Everything but the bookkeeping of the fast path itself.
void expect_same(machine* a, machine* b, const char* when, uint64_t step) {
    hardware_sync(a);
    hardware_sync(b);
    SCOPED_TRACE(testing::Message() << when << ", step " << step);
    ASSERT_EQ(a->cycles, b->cycles);
    ASSERT_EQ(a->line_cycle, b->line_cycle);
    ASSERT_EQ(a->sample_cycles, b->sample_cycles);
    ASSERT_EQ(a->line, b->line);
    ASSERT_EQ(a->frames, b->frames);
    ASSERT_EQ(a->instructions, b->instructions);
    ASSERT_EQ(a->budget, b->budget);
    ASSERT_EQ(0, std::memcmp(a->timer_counter, b->timer_counter, sizeof a->timer_counter));
    ASSERT_EQ(0, std::memcmp(a->timer_prescale, b->timer_prescale, sizeof a->timer_prescale));
    ASSERT_EQ(0, std::memcmp(a->timer_reload, b->timer_reload, sizeof a->timer_reload));
    ASSERT_EQ(0, std::memcmp(a->io, b->io, sizeof a->io));
    ASSERT_EQ(0, std::memcmp(a->fifo, b->fifo, sizeof a->fifo));
    ASSERT_EQ(0, std::memcmp(a->fifo_count, b->fifo_count, sizeof a->fifo_count));
    ASSERT_EQ(a->audio_hash, b->audio_hash);
    ASSERT_EQ(a->sample_count, b->sample_count);
    ASSERT_EQ(0, std::memcmp(a->samples, b->samples, sizeof a->samples));
    ASSERT_EQ(0, std::memcmp(a->ewram, b->ewram, sizeof a->ewram));
    ASSERT_EQ(a->affine_x[0], b->affine_x[0]);
}

// A record playing sound through FIFO A with DMA 1 refilling it, a display
// with its interrupts enabled, and timers configured at random.
test_support::machine_ptr playing(uint32_t seed) {
    auto m = test_support::booted_machine();
    std::mt19937 rng(seed);
    auto store = [&](uint32_t off, uint32_t v) { wr16(m.get(), io + off, v); };
    store(reg_dispstat, 0x0038 | ((rng() % 228) << 8));
    store(reg_dispcnt, 0x0403);
    store(reg_soundcnt_x, 0x0080);
    store(reg_soundcnt_h, 0x0b0e | ((rng() & 1) << 10));
    for (int i = 0; i < 64; ++i) m->ewram[i] = static_cast<uint8_t>(rng());
    wr32(m.get(), io + dma_sad(1), 0x02000000);
    wr32(m.get(), io + dma_dad(1), io + reg_fifo_a);
    store(dma_cnt_h(1), 0xb640);  // sound FIFO timing, repeat, interrupt at the end
    for (uint32_t t = 0; t < 4; ++t) {
        store(tm_cnt_l(t), 0x10000 - 1 - rng() % 3000);
        store(tm_cnt_h(t), (rng() % 2 ? 0x80 : 0) | (rng() % 4) | (t && rng() % 3 == 0 ? 4 : 0) | 0x40);
    }
    store(reg_ie, 0xffff);
    return m;
}

TEST(FastPaths, StepEqualsAdvanceByThree) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto a = playing(seed);
        auto b = playing(seed);
        std::mt19937 rng(seed * 7919);
        for (uint64_t step = 0; step < 60000; ++step) {
            hardware_advance(a.get(), 3);
            hardware_step(b.get());
            const uint32_t roll = rng() % 1000;
            if (roll == 0) {
                // The guest reads a counter: the fast path must have counted.
                const uint32_t t = rng() % 4;
                ASSERT_EQ(rd16(a.get(), io + tm_cnt_l(t)), rd16(b.get(), io + tm_cnt_l(t)));
            } else if (roll == 1) {
                // The guest reprograms a timer in the middle of a quiet stretch.
                const uint32_t t = rng() % 4, off = rng() % 2 ? tm_cnt_l(t) : tm_cnt_h(t);
                const uint32_t v = rng() & 0xffff;
                wr16(a.get(), io + off, v);
                wr16(b.get(), io + off, v);
            } else if (roll == 2) {
                const uint32_t v = rng() & 0xffff;  // acknowledge interrupts
                wr16(a.get(), io + reg_if, v);
                wr16(b.get(), io + reg_if, v);
            } else if (roll == 3) {
                // The host takes the frame's samples, those due up to now.
                hardware_sync(a.get());
                hardware_sync(b.get());
                a->sample_count = 0;
                b->sample_count = 0;
            } else if (roll < 8) {
                // The guest plays notes: a sound register, wave RAM or a
                // FIFO word changes in the middle of a quiet stretch, so
                // every sample due before it must come from the old value.
                static constexpr uint32_t sound_regs[] = {0x62, 0x64, 0x68, 0x6c, 0x70, 0x72, 0x74,
                                                          0x78, 0x7c, 0x80, 0x82, 0x90, 0x96, 0x9e};
                const uint32_t off = sound_regs[rng() % std::size(sound_regs)];
                uint32_t v = rng() & 0xffff;
                if (off == 0x64 || off == 0x6c || off == 0x74 || off == 0x7c) v |= 0x8000;  // start
                wr16(a.get(), io + off, v);
                wr16(b.get(), io + off, v);
            } else if (roll == 8) {
                const uint32_t v = rng();
                wr32(a.get(), io + reg_fifo_a, v);
                wr32(b.get(), io + reg_fifo_a, v);
            } else if (roll == 9) {
                // Channel status bits, which the samples move.
                ASSERT_EQ(rd16(a.get(), io + reg_soundcnt_x), rd16(b.get(), io + reg_soundcnt_x)) << step;
            }
            if (step % 4999 == 0) {
                expect_same(a.get(), b.get(), "periodic", step);
                if (HasFatalFailure()) return;
            }
        }
        expect_same(a.get(), b.get(), "end", 60000);
        if (HasFatalFailure()) return;
    }
}

// tick with the fast path against tick_slow alone: the same admissions and
// refusals, interrupts entered at the same instruction.
TEST(FastPaths, TickEqualsTheWholeStep) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto a = playing(seed);
        auto b = playing(seed);
        for (machine* m : {a.get(), b.get()}) {
            wr16(m, io + reg_ime, 1);
            m->cpsr = 0x1f;  // system mode, interrupts enabled
            m->regs[reg_pc] = 0x08000100;
        }
        std::mt19937 rng(seed);
        for (uint64_t step = 0; step < 40000; ++step) {
            if (a->budget <= 0) a->budget = b->budget = 96;
            const bool admitted_a = tick_slow(a.get());
            const bool admitted_b = tick(b.get());
            ASSERT_EQ(admitted_a, admitted_b) << "step " << step;
            ASSERT_EQ(a->regs[reg_pc], b->regs[reg_pc]) << "step " << step;
            if (a->irq_active) {
                // The handler acknowledges and returns straight away.
                for (machine* m : {a.get(), b.get()}) {
                    wr16(m, io + reg_if, 0xffff);
                    m->irq_active = 0;
                    m->cpsr = 0x1f;
                    m->regs[reg_pc] = 0x08000100;
                }
            }
            if (rng() % 500 == 0) {
                const uint32_t t = rng() % 4;
                wr16(a.get(), io + tm_cnt_h(t), 0xc0 | t);
                wr16(b.get(), io + tm_cnt_h(t), 0xc0 | t);
            }
        }
        expect_same(a.get(), b.get(), "end", 40000);
        if (HasFatalFailure()) return;
    }
}

uint32_t random_address(std::mt19937& rng) {
    static const uint32_t tops[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                    0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x10};
    const uint32_t top = tops[rng() % 16];
    uint32_t low = rng() & 0x00ffffff;
    if (top == 0x04) low &= 0x3ff;  // mostly the registers themselves
    return top << 24 | low;
}

// The accesses done in line give what bus_* gives, for every region, width
// and alignment, and leave the same record behind.
TEST(FastPaths, InlineAccessesEqualTheBus) {
    auto a = test_support::booted_machine();
    auto b = test_support::booted_machine();
    std::mt19937 rng(5);
    for (uint32_t i = 0; i < sizeof a->rom; i += 4) {
        const uint32_t v = static_cast<uint32_t>(rng());
        std::memcpy(a->rom + i, &v, 4);
        std::memcpy(b->rom + i, &v, 4);
    }
    for (int n = 0; n < 400000; ++n) {
        const uint32_t address = random_address(rng);
        const uint32_t value = static_cast<uint32_t>(rng());
        switch (rng() % 6) {
        case 0: ASSERT_EQ(rd8(a.get(), address), bus_rd8(b.get(), address)) << std::hex << address; break;
        case 1: ASSERT_EQ(rd16(a.get(), address), bus_rd16(b.get(), address)) << std::hex << address; break;
        case 2: ASSERT_EQ(rd32(a.get(), address), bus_rd32(b.get(), address)) << std::hex << address; break;
        case 3:
            wr8(a.get(), address, value);
            bus_wr8(b.get(), address, value);
            break;
        case 4:
            wr16(a.get(), address, value);
            bus_wr16(b.get(), address, value);
            break;
        default:
            wr32(a.get(), address, value);
            bus_wr32(b.get(), address, value);
            break;
        }
    }
    // Everything after the cartridge image: memories, registers, devices.
    const size_t from = offsetof(machine, ewram);
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const char*>(a.get()) + from,
                             reinterpret_cast<const char*>(b.get()) + from, sizeof(machine) - from));
}

}  // namespace
