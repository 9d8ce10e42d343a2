// Guest time: display lines and frames, status flags and their interrupt
// requests, timers with cascade, FIFO clocking, affine reference points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/hw_time.h"
#include "runtime/machine.h"
#include "runtime/video.h"

namespace {

constexpr uint32_t io_base = 0x04000000;

// What the system does: 3 cycles per instruction.
void run_steps(machine* m, uint64_t steps) {
    for (uint64_t i = 0; i < steps; ++i) hardware_advance(m, 3);
}

uint16_t reg(const machine* m, uint32_t off) { return io_read16(m, off); }
void store(machine* m, uint32_t off, uint32_t v) { wr16(m, io_base + off, v); }
void ack_all(machine* m) { store(m, reg_if, 0xffff); }

// The end of the 3-cycle call during which cycle `c` is reached.
uint64_t step_end(uint64_t c) { return (c + 2) / 3 * 3; }

// ---------------------------------------------------------------- frames

TEST(HwTimeFrames, FirstFrameAfter197120CyclesThenEvery280896) {
    auto m = test_support::booted_machine();
    hardware_advance(m.get(), 160 * 1232 - 1);
    EXPECT_EQ(m->frames, 0u);
    EXPECT_EQ(m->line, 159u);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->frames, 1u);
    EXPECT_EQ(m->cycles, 197120u);
    EXPECT_EQ(m->line, 160u);
    EXPECT_EQ(m->line_cycle, 0u);
    hardware_advance(m.get(), 228 * 1232 - 1);
    EXPECT_EQ(m->frames, 1u);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->frames, 2u);
    EXPECT_EQ(m->cycles, 197120u + 280896u);
}

TEST(HwTimeFrames, ThreeCycleStepsSeeEachFrameInTheStepThatReachesIt) {
    auto m = test_support::booted_machine();
    std::vector<uint64_t> seen;
    uint32_t frames = 0;
    while (seen.size() < 4) {
        hardware_advance(m.get(), 3);
        if (m->frames != frames) {
            EXPECT_EQ(m->frames, frames + 1);
            frames = m->frames;
            seen.push_back(m->cycles);
        }
    }
    for (size_t n = 0; n < seen.size(); ++n)
        EXPECT_EQ(seen[n], step_end(197120u + n * 280896u)) << "frame " << n + 1;
}

TEST(HwTimeFrames, ZeroCyclesDoNothing) {
    auto m = test_support::booted_machine();
    hardware_advance(m.get(), 1007);
    store(m.get(), tm_cnt_h(0), 0x80);
    auto before = std::make_unique<machine>();
    std::memcpy(before.get(), m.get(), sizeof(machine));
    hardware_advance(m.get(), 0);
    EXPECT_EQ(std::memcmp(before.get(), m.get(), sizeof(machine)), 0);
}

// ------------------------------------------------------- horizontal blank

// Where a call starts within line 0 and how long it is: whether it reaches the
// horizontal-blank start, and where it ends.
struct hblank_case {
    uint32_t start;
    uint32_t length;
    bool reaches;
};

TEST(HwTimeHblank, BeginsExactlyAtCycle1008) {
    const hblank_case cases[] = {
        {1006, 3, true},   // split 2 + 1: the event lies inside the call
        {1006, 2, true},   // ends on it
        {1006, 1, false},
        {1005, 3, true},
        {1004, 3, false},  // ends at 1007
        {1007, 1, true},
        {0, 1008, true},
        {0, 1007, false},
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        store(m.get(), reg_dispstat, 0x10);  // horizontal-blank interrupt enabled
        store(m.get(), reg_bg2pb, 5);
        hardware_advance(m.get(), c.start);
        ASSERT_EQ(reg(m.get(), reg_if), 0) << c.start;
        hardware_advance(m.get(), c.length);
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        EXPECT_EQ(m->line_cycle, c.start + c.length);
        EXPECT_EQ(m->cycles, c.start + c.length);
        EXPECT_EQ(m->line, 0u);
        EXPECT_EQ((reg(m.get(), reg_dispstat) & 2) != 0, c.reaches);
        EXPECT_EQ((reg(m.get(), reg_if) & irq_hblank) != 0, c.reaches);
        // The reference point moves on once, right after the line is drawn.
        EXPECT_EQ(m->affine_x[0], c.reaches ? 5 : 0);
    }
}

TEST(HwTimeHblank, FlagClearedAtTheLineEndAndInterruptOnlyWhenEnabled) {
    auto m = test_support::booted_machine();
    hardware_advance(m.get(), 1008);
    EXPECT_EQ(reg(m.get(), reg_dispstat) & 2, 2);
    EXPECT_EQ(reg(m.get(), reg_if), 0);  // bit 4 clear: flag only
    hardware_advance(m.get(), 223);
    EXPECT_EQ(reg(m.get(), reg_dispstat) & 2, 2);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->line, 1u);
    EXPECT_EQ(reg(m.get(), reg_dispstat) & 2, 0);
}

// ------------------------------------------------- status over whole frames

// Walks frames in 3-cycle steps and checks, at every line start, the flags the
// line end writes, and counts the requests each kind of event raises.
struct frame_walk {
    uint32_t hblank_requests = 0;
    uint32_t vblank_requests = 0;
    uint32_t vcount_requests = 0;
    std::vector<uint32_t> vcount_request_lines;
    uint32_t hblank_flag_rises = 0;
};

frame_walk walk_frames(machine* m, uint32_t frames, uint32_t dispstat_stored) {
    const uint32_t setting = dispstat_stored >> 8;
    frame_walk w;
    uint32_t line = m->line;
    bool hblank_flag = false;
    uint64_t end = m->cycles + uint64_t(frames) * frame_cycles;
    while (m->cycles < end) {
        hardware_advance(m, 3);
        uint16_t dispstat = reg(m, reg_dispstat);
        uint16_t irq = reg(m, reg_if);
        if (irq & irq_hblank) ++w.hblank_requests;
        if (irq & irq_vblank) ++w.vblank_requests;
        if (irq & irq_vcount) {
            ++w.vcount_requests;
            w.vcount_request_lines.push_back(m->line);
        }
        if (irq) ack_all(m);
        bool flag = dispstat & 2;
        if (flag && !hblank_flag) {
            ++w.hblank_flag_rises;
            EXPECT_GE(m->line_cycle, 1008u);
            EXPECT_LT(m->line_cycle, 1011u);
        }
        hblank_flag = flag;
        if (m->line != line) {
            EXPECT_EQ(m->line, (line + 1) % 228);
            line = m->line;
            EXPECT_LT(m->line_cycle, 3u);
            EXPECT_EQ(reg(m, reg_vcount), line);
            EXPECT_EQ((dispstat & 1) != 0, line >= 160 && line <= 226) << "line " << line;
            EXPECT_EQ(dispstat & 2, 0) << "line " << line;
            EXPECT_EQ((dispstat & 4) != 0, line == setting) << "line " << line;
            EXPECT_EQ(dispstat & ~7u, dispstat_stored & ~7u);  // the rest untouched
        }
    }
    return w;
}

TEST(HwTimeStatus, FlagsAndRequestsOverTwoFramesForEachLineMatchSetting) {
    // A setting above 227 is never reached; 0 matches at the wrap from 227.
    const uint32_t settings[] = {0, 1, 100, 159, 160, 161, 226, 227, 228, 255};
    for (uint32_t setting : settings) {
        SCOPED_TRACE(testing::Message() << "setting " << setting);
        auto m = test_support::booted_machine();
        store(m.get(), reg_dispstat, setting << 8 | 0x38);
        frame_walk w = walk_frames(m.get(), 2, setting << 8 | 0x38);
        EXPECT_EQ(w.hblank_requests, 2u * 228);
        EXPECT_EQ(w.hblank_flag_rises, 2u * 228);
        EXPECT_EQ(w.vblank_requests, 2u);
        if (setting <= 227) {
            EXPECT_EQ(w.vcount_requests, 2u);
            for (uint32_t l : w.vcount_request_lines) EXPECT_EQ(l, setting);
        } else {
            EXPECT_EQ(w.vcount_requests, 0u);
        }
    }
}

TEST(HwTimeStatus, RequestsNeedTheirEnableBitsButFlagsDoNot) {
    auto m = test_support::booted_machine();
    store(m.get(), reg_dispstat, 5u << 8);  // match line 5, no interrupt enables
    frame_walk w = walk_frames(m.get(), 1, 5u << 8);
    EXPECT_EQ(w.hblank_requests + w.vblank_requests + w.vcount_requests, 0u);
    EXPECT_EQ(w.hblank_flag_rises, 228u);
}

TEST(HwTimeStatus, GuestStoreReplacesStatusBitsUntilTheNextUpdate) {
    auto m = test_support::booted_machine();
    hardware_advance(m.get(), 10);
    store(m.get(), reg_dispstat, 0x0007);
    EXPECT_EQ(reg(m.get(), reg_dispstat), 0x0007);
    hardware_advance(m.get(), 1008 - 10);  // the blank start only adds its flag
    EXPECT_EQ(reg(m.get(), reg_dispstat), 0x0007);
    hardware_advance(m.get(), 1232 - 1008);  // the line end rewrites bits 0-2
    EXPECT_EQ(reg(m.get(), reg_dispstat), 0x0000);
}

TEST(HwTimeStatus, VblankRequestComesWithLine160AndTheFrameCount) {
    auto m = test_support::booted_machine();
    store(m.get(), reg_dispstat, 0x08);
    hardware_advance(m.get(), 160 * 1232 - 1);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_vblank, 0);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_vblank, irq_vblank);
    EXPECT_EQ(m->frames, 1u);
    EXPECT_EQ(reg(m.get(), reg_dispstat) & 1, 1);
}

TEST(HwTimeStatus, OtherRequestBitsSurvive) {
    auto m = test_support::booted_machine();
    io_write16(m.get(), reg_if, 0x0f00);
    store(m.get(), reg_dispstat, 0x10);
    hardware_advance(m.get(), 1008);
    EXPECT_EQ(reg(m.get(), reg_if), 0x0f00 | irq_hblank);
}

// ------------------------------------------------------------------ timers

// An independent model of one timer and a cascade partner, one cycle at a
// time: the prescaler counts cycles, every 2^shift of them the counter moves,
// and passing 0xffff restarts it at the reload value.
struct cycle_timer {
    uint32_t reload, counter, shift, prescale = 0;
    uint32_t overflows = 0;
    bool cycle() {
        if (++prescale < (1u << shift)) return false;
        prescale = 0;
        return count();
    }
    bool count() {
        if (++counter <= 0xffff) return false;
        counter = reload;
        ++overflows;
        return true;
    }
};

TEST(HwTimeTimers, CountingMatchesACycleByCycleModel) {
    struct timer_case {
        uint32_t prescaler, reload;
    };
    const timer_case cases[] = {
        {0, 0xffff}, {0, 0xfff0}, {0, 0x0000}, {1, 0xff00}, {1, 0xfffe},
        {2, 0xfff8}, {2, 0xfe00}, {3, 0xfffc}, {3, 0xff00},
    };
    const uint32_t shifts[] = {0, 6, 8, 10};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "prescaler " << c.prescaler << " reload " << c.reload);
        auto m = test_support::booted_machine();
        store(m.get(), tm_cnt_l(0), c.reload);
        store(m.get(), tm_cnt_h(0), 0x80 | c.prescaler);
        store(m.get(), tm_cnt_h(1), 0x84);  // cascade: counts timer 0's overflows
        cycle_timer t0{c.reload, c.reload, shifts[c.prescaler]};
        cycle_timer t1{0, 0, 0};
        // A frame and a half in instruction steps, checked now and then.
        for (uint32_t step = 1; step <= 140000; ++step) {
            hardware_advance(m.get(), 3);
            for (int i = 0; i < 3; ++i)
                if (t0.cycle()) t1.count();
            if (step % 997 == 0 || step == 140000) {
                ASSERT_EQ(m->timer_counter[0], t0.counter) << "step " << step;
                ASSERT_EQ(m->timer_prescale[0], t0.prescale) << "step " << step;
                ASSERT_EQ(m->timer_counter[1], t1.counter) << "step " << step;
            }
        }
        EXPECT_GT(t0.overflows, 0u);
    }
}

TEST(HwTimeTimers, Reload0xFF00AtPrescaler1024OverflowsEvery262144Cycles) {
    auto m = test_support::booted_machine();
    store(m.get(), tm_cnt_l(0), 0xff00);
    store(m.get(), tm_cnt_h(0), 0xc3);  // enable, interrupt, 1024 cycles per count
    for (uint64_t n = 1; n <= 3; ++n) {
        hardware_advance(m.get(), 262143);
        EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, 0) << n;
        EXPECT_EQ(m->timer_counter[0], 0xffffu);
        EXPECT_EQ(m->timer_prescale[0], 1023u);
        hardware_advance(m.get(), 1);
        EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0) << n;
        EXPECT_EQ(m->timer_counter[0], 0xff00u);
        EXPECT_EQ(m->timer_prescale[0], 0u);
        EXPECT_EQ(m->cycles, n * 262144);
        ack_all(m.get());
    }
}

TEST(HwTimeTimers, Reload0xFFFFOverflowsOnEveryCycleEachItsOwnSubStep) {
    auto m = test_support::booted_machine();
    store(m.get(), tm_cnt_l(0), 0xffff);
    store(m.get(), tm_cnt_h(0), 0xc0);
    store(m.get(), tm_cnt_h(1), 0x84);  // one count per overflow of timer 0
    for (int i = 1; i <= 100; ++i) {
        hardware_advance(m.get(), 3);
        ASSERT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0);
        ack_all(m.get());
        ASSERT_EQ(m->timer_counter[1], 3u * i);
        ASSERT_EQ(m->timer_counter[0], 0xffffu);
    }
    hardware_advance(m.get(), 1000);  // one call, still one overflow per cycle
    EXPECT_EQ(m->timer_counter[1], 1300u);
}

TEST(HwTimeTimers, CascadeChainsAndItsExceptions) {
    auto m = test_support::booted_machine();
    // Timer 0 overflows every 4 cycles; timer 1 (cascade) every 2 of those;
    // timer 2 (cascade) counts timer 1's overflows; timer 3 counts cycles.
    store(m.get(), tm_cnt_l(0), 0xfffc);
    store(m.get(), tm_cnt_l(1), 0xfffe);
    store(m.get(), tm_cnt_l(2), 0x0000);
    store(m.get(), tm_cnt_l(3), 0x0010);
    store(m.get(), tm_cnt_h(0), 0x84);  // bit 2 on timer 0: still counts cycles
    store(m.get(), tm_cnt_h(1), 0xc4);
    store(m.get(), tm_cnt_h(2), 0x84);
    store(m.get(), tm_cnt_h(3), 0x80);
    run_steps(m.get(), 400);  // 1200 cycles: 300 overflows of timer 0
    EXPECT_EQ(m->timer_counter[0], 0xfffcu);
    EXPECT_EQ(m->timer_counter[1], 0xfffeu);  // 150 overflows
    EXPECT_EQ(m->timer_counter[2], 150u);
    EXPECT_EQ(m->timer_counter[3], 0x10u + 1200u);
    EXPECT_EQ(reg(m.get(), reg_if) & (irq_timer0 << 1), irq_timer0 << 1);

    // A cascade timer above a stopped one does not count, nor does anything
    // above a stopped cascade timer.
    store(m.get(), tm_cnt_h(0), 0x00);
    run_steps(m.get(), 400);
    EXPECT_EQ(m->timer_counter[1], 0xfffeu);
    EXPECT_EQ(m->timer_counter[2], 150u);
    store(m.get(), tm_cnt_h(0), 0x80);  // restarts from its reload value
    store(m.get(), tm_cnt_h(1), 0x00);
    run_steps(m.get(), 400);
    EXPECT_EQ(m->timer_counter[1], 0xfffeu);
    EXPECT_EQ(m->timer_counter[2], 150u);
}

TEST(HwTimeTimers, StoppedTimerKeepsItsStateAndLoadsSeeTheLiveCounter) {
    auto m = test_support::booted_machine();
    store(m.get(), tm_cnt_l(2), 0x1000);
    store(m.get(), tm_cnt_h(2), 0x81);  // 64 cycles per count
    hardware_advance(m.get(), 64 * 5 + 7);
    EXPECT_EQ(rd16(m.get(), io_base + tm_cnt_l(2)), 0x1005u);
    store(m.get(), tm_cnt_h(2), 0x01);
    hardware_advance(m.get(), 10000);
    EXPECT_EQ(m->timer_counter[2], 0x1005u);
    EXPECT_EQ(m->timer_prescale[2], 7u);
}

// Changing the prescaler of a running timer keeps the cycles accumulated for
// the old one; they can exceed the new period, so the counter goes past 0xffff
// in one sub-step and the excess carries over onto the reload value.
TEST(HwTimeTimers, ExcessPastTheTopCarriesOntoTheReloadValue) {
    auto m = test_support::booted_machine();
    store(m.get(), tm_cnt_l(0), 0xfff0);
    store(m.get(), tm_cnt_h(0), 0x83);
    hardware_advance(m.get(), 20);
    store(m.get(), tm_cnt_h(0), 0xc0);  // 1 cycle per count, no restart
    ASSERT_EQ(m->timer_prescale[0], 20u);
    // 20 + 3 cycles count 23 at once: 0xfff0 + 23 = 0x10007 -> 0xfff7.
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[0], 0xfff7u);
    EXPECT_EQ(m->timer_prescale[0], 0u);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0);
    ack_all(m.get());
    // From there the next overflow is 9 cycles away.
    hardware_advance(m.get(), 6);
    EXPECT_EQ(m->timer_counter[0], 0xfffdu);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, 0);
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[0], 0xfff0u);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0);
}

// A counter still past 0xffff after its overflow overflows again in every
// following sub-step, each time losing 0x10000 - reload, until it is in range.
TEST(HwTimeTimers, CounterFarPastTheTopOverflowsOncePerSubStep) {
    auto m = test_support::booted_machine();
    // Cycles 3697 to 4096 hold no line event and no sample boundary, so every
    // 3-cycle call there is a single sub-step.
    hardware_advance(m.get(), 2697);
    store(m.get(), tm_cnt_l(0), 0xfff0);
    store(m.get(), tm_cnt_h(0), 0x83);
    hardware_advance(m.get(), 1000);  // below one count of 1024 cycles
    ASSERT_EQ(m->timer_prescale[0], 1000u);
    store(m.get(), tm_cnt_h(0), 0xc0);

    // 1003 counts at once: 0xfff0 + 1003 = 0x103db, one overflow: 0x103cb.
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[0], 0x103cbu);
    EXPECT_EQ(rd16(m.get(), io_base + tm_cnt_l(0)), 0x03cbu);  // its low half
    // Then +3 - 16 per call: 0x103cb - 13 * 75 = 0xfffc.
    for (int i = 1; i <= 75; ++i) {
        ack_all(m.get());
        hardware_advance(m.get(), 3);
        ASSERT_EQ(m->timer_counter[0], 0x103cbu - 13u * i) << i;
        ASSERT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0) << i;
    }
    EXPECT_EQ(m->timer_counter[0], 0xfffcu);
    ack_all(m.get());
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[0], 0xffffu);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, 0);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->timer_counter[0], 0xfff0u);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer0, irq_timer0);
    EXPECT_LT(m->cycles, 4096u);
}

// A cascade timer left past 0xffff (it got there counting cycles, then was
// switched to cascade while running) overflows in every sub-step without a
// single count from below, and the timer above it counts those overflows.
TEST(HwTimeTimers, CascadeTimerPastTheTopOverflowsWithoutACountFromBelow) {
    auto m = test_support::booted_machine();
    // As above: cycles 3697 to 4096 are quiet, one sub-step per 3-cycle call.
    hardware_advance(m.get(), 2697);
    store(m.get(), tm_cnt_l(1), 0xfff0);
    store(m.get(), tm_cnt_h(1), 0x83);
    hardware_advance(m.get(), 1000);
    store(m.get(), tm_cnt_h(1), 0xc0);
    hardware_advance(m.get(), 3);  // 0xfff0 + 1003 = 0x103db, one overflow: 0x103cb
    ASSERT_EQ(m->timer_counter[1], 0x103cbu);
    ack_all(m.get());

    store(m.get(), tm_cnt_h(1), 0xc4);  // cascade now, still running; timer 0 is stopped
    store(m.get(), tm_cnt_l(2), 0);
    store(m.get(), tm_cnt_h(2), 0x84);  // counts timer 1's overflows
    const uint16_t irq_timer1 = irq_timer0 << 1;
    // 0x3cb = 971 above the top, 16 (= 0x10000 - reload) less per overflow:
    // 61 overflows end at 0xfffb.
    for (uint32_t i = 1; i <= 61; ++i) {
        hardware_advance(m.get(), 3);
        ASSERT_EQ(m->timer_counter[1], 0x103cbu - 16u * i) << i;
        ASSERT_EQ(m->timer_counter[2], i) << i;
        ASSERT_EQ(reg(m.get(), reg_if) & irq_timer1, irq_timer1) << i;
        ack_all(m.get());
    }
    EXPECT_EQ(m->timer_counter[1], 0xfffbu);
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[1], 0xfffbu);
    EXPECT_EQ(m->timer_counter[2], 61u);
    EXPECT_EQ(reg(m.get(), reg_if) & irq_timer1, 0);
    EXPECT_LT(m->cycles, 4096u);
}

// A prescaler change can leave a timer exactly at its overflow: the cycles
// still to go come out as 0, so the call starts with a sub-step of no cycles
// in which the timer overflows, and the cycles of the call are then cut at
// each following overflow as usual.
TEST(HwTimeTimers, OverflowDueNowIsASubStepOfNoCycles) {
    auto m = test_support::booted_machine();
    store(m.get(), tm_cnt_l(0), 0xfff0);
    store(m.get(), tm_cnt_h(0), 0x83);
    hardware_advance(m.get(), 16);  // 16 cycles toward a count of 1024
    ASSERT_EQ(m->timer_prescale[0], 16u);
    store(m.get(), tm_cnt_l(0), 0xffff);  // new reload; the counter stays 0xfff0
    store(m.get(), tm_cnt_h(0), 0x80);    // one cycle per count: (0x10 << 0) - 16 = 0 to go
    store(m.get(), tm_cnt_h(1), 0x84);    // counts timer 0's overflows

    // Sub-steps of 0, 1, 1 and 1 cycles, each ending in an overflow.
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->timer_counter[1], 4u);
    EXPECT_EQ(m->timer_counter[0], 0xffffu);
    EXPECT_EQ(m->timer_prescale[0], 0u);
    EXPECT_EQ(m->cycles, 19u);
}

// ------------------------------------------------------------------- FIFOs

void push_bytes(machine* m, uint32_t c, uint32_t n, uint8_t first) {
    for (uint32_t i = 0; i < n; i += 4) {
        uint32_t word = 0;
        for (uint32_t b = 0; b < 4; ++b) word |= uint32_t(uint8_t(first + i + b)) << (8 * b);
        wr32(m, io_base + reg_fifo_a + 4 * c, word);
    }
    // Drop the bytes of the last word beyond n.
    m->fifo_count[c] = n;
}

// Timer 0 overflows on every cycle and clocks the FIFOs selected for it.
void clock_every_cycle(machine* m, uint32_t soundcnt_h) {
    store(m, reg_soundcnt_h, soundcnt_h);
    store(m, tm_cnt_l(0), 0xffff);
    store(m, tm_cnt_h(0), 0x80);
}

TEST(HwTimeFifo, EachOverflowPopsOneByteInOrderAroundTheRing) {
    auto m = test_support::booted_machine();
    clock_every_cycle(m.get(), 0x0000);  // both FIFOs on timer 0, A first
    push_bytes(m.get(), 0, 32, 0x10);
    push_bytes(m.get(), 1, 8, 0x80);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->fifo_sample[0], 0x10);
    EXPECT_EQ(m->fifo_sample[1], int8_t(0x80));
    EXPECT_EQ(m->fifo_count[0], 31u);
    EXPECT_EQ(m->fifo_read[0], 1u);
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->fifo_sample[0], 0x13);
    EXPECT_EQ(m->fifo_sample[1], int8_t(0x83));
    hardware_advance(m.get(), 16);
    EXPECT_EQ(m->fifo_sample[0], 0x23);
    EXPECT_EQ(m->fifo_read[0], 20u);
    // Refill behind the read index, then read across the ring's end.
    hardware_advance(m.get(), 12);
    EXPECT_EQ(m->fifo_read[0], 0u);
    EXPECT_EQ(m->fifo_count[0], 0u);
    wr32(m.get(), io_base + reg_fifo_a, 0x44332211);
    hardware_advance(m.get(), 2);
    EXPECT_EQ(m->fifo_sample[0], 0x22);
    EXPECT_EQ(m->fifo_read[0], 2u);
    // B ran dry after 8 bytes and keeps its last one.
    EXPECT_EQ(m->fifo_count[1], 0u);
    EXPECT_EQ(m->fifo_sample[1], int8_t(0x87));
}

TEST(HwTimeFifo, TimerSelectPicksTheClock) {
    auto m = test_support::booted_machine();
    clock_every_cycle(m.get(), 0x0400);  // A on timer 1 (stopped), B on timer 0
    push_bytes(m.get(), 0, 4, 1);
    push_bytes(m.get(), 1, 4, 9);
    hardware_advance(m.get(), 3);
    EXPECT_EQ(m->fifo_count[0], 4u);
    EXPECT_EQ(m->fifo_count[1], 1u);
    // Timer 1 in cascade on timer 0 overflows every second cycle.
    store(m.get(), tm_cnt_l(1), 0xfffe);
    store(m.get(), tm_cnt_h(1), 0x84);
    hardware_advance(m.get(), 4);
    EXPECT_EQ(m->fifo_count[0], 2u);
    EXPECT_EQ(m->fifo_sample[0], 2);
}

TEST(HwTimeFifo, PopTakesTheNextByteAndAnEmptyFifoKeepsItsSample) {
    struct pop_case {
        uint32_t held;
        uint32_t left;
        int8_t sample;
    };
    const pop_case cases[] = {{18, 17, 0x20}, {17, 16, 0x20}, {1, 0, 0x20}, {0, 0, -7}};
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        m->fifo_sample[0] = -7;
        push_bytes(m.get(), 0, c.held, 0x20);
        clock_every_cycle(m.get(), 0x0000);
        hardware_advance(m.get(), 1);
        EXPECT_EQ(m->fifo_sample[0], c.sample) << c.held;
        EXPECT_EQ(m->fifo_count[0], c.left) << c.held;  // no channel waits to refill it
    }
}

// ---------------------------------------------- with DMA and renderer linked

// Whether dma_event and scanline do their work in this build (they are other
// modules; until they are in, the tests that need them are skipped).
bool dma_linked() {
    auto m = test_support::booted_machine();
    wr32(m.get(), 0x02000000, 0x1234);
    wr32(m.get(), io_base + dma_sad(3), 0x02000000);
    wr32(m.get(), io_base + dma_dad(3), 0x02000010);
    wr32(m.get(), io_base + dma_cnt_l(3), 0x8000'0001u);
    return rd16(m.get(), 0x02000010) == 0x1234;
}

bool scanline_linked() {
    auto m = test_support::booted_machine();
    store(m.get(), reg_dispcnt, 0x80);
    scanline(m.get());
    return m->framebuffer[0] != 0;
}

// DMA channel 1 refills FIFO A with 16 bytes from 0x02000000 on request.
void arm_fifo_refill(machine* m) {
    for (uint32_t i = 0; i < 64; ++i) m->ewram[i] = uint8_t(0x40 + i);
    wr32(m, io_base + dma_sad(1), 0x02000000);
    wr32(m, io_base + dma_dad(1), io_base + reg_fifo_a);
    store(m, dma_cnt_h(1), 0xb640);  // enable, FIFO timing, repeat, words, fixed dest
}

TEST(HwTimeFifo, RefillRequestedAt16OrFewerAndWhenEmpty) {
    if (!dma_linked()) GTEST_SKIP() << "DMA not linked in this build";
    struct refill_case {
        uint32_t held;
        uint32_t after;
        int8_t sample;
    };
    const refill_case cases[] = {
        {18, 17, 0x20},       // 17 left: no request
        {17, 16 + 16, 0x20},  // 16 left: refilled
        {0, 16, -7},          // nothing to pop: request, output unchanged
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        m->fifo_sample[0] = -7;
        push_bytes(m.get(), 0, c.held, 0x20);
        arm_fifo_refill(m.get());
        clock_every_cycle(m.get(), 0x0000);
        hardware_advance(m.get(), 1);
        EXPECT_EQ(m->fifo_count[0], c.after) << c.held;
        EXPECT_EQ(m->fifo_sample[0], c.sample) << c.held;
    }
}

TEST(HwTimeDma, HblankDmaOnVisibleLinesAndVblankDmaAtLine160) {
    if (!dma_linked()) GTEST_SKIP() << "DMA not linked in this build";
    auto m = test_support::booted_machine();
    // Channel 0 copies VCOUNT to successive halfwords at each horizontal blank.
    wr32(m.get(), io_base + dma_sad(0), io_base + reg_vcount);
    wr32(m.get(), io_base + dma_dad(0), 0x02000000);
    store(m.get(), dma_cnt_l(0), 1);
    store(m.get(), dma_cnt_h(0), 0xa300);  // enable, hblank, repeat, fixed source
    // Channel 3 does the same at each vertical blank.
    wr32(m.get(), io_base + dma_sad(3), io_base + reg_vcount);
    wr32(m.get(), io_base + dma_dad(3), 0x02001000);
    store(m.get(), dma_cnt_l(3), 1);
    store(m.get(), dma_cnt_h(3), 0x9300);  // enable, vblank, repeat, fixed source
    run_steps(m.get(), 2 * frame_cycles / 3);
    for (uint32_t i = 0; i < 320; ++i) EXPECT_EQ(rd16(m.get(), 0x02000000 + 2 * i), i % 160) << i;
    EXPECT_EQ(rd16(m.get(), 0x02000000 + 640), 0u);
    EXPECT_EQ(rd16(m.get(), 0x02001000), 160u);
    EXPECT_EQ(rd16(m.get(), 0x02001002), 160u);
    EXPECT_EQ(rd16(m.get(), 0x02001004), 0u);
}

TEST(HwTimeScanline, EachVisibleLineIsDrawnAtCycle1008FromTheRegistersThen) {
    if (!scanline_linked()) GTEST_SKIP() << "renderer not linked in this build";
    auto m = test_support::booted_machine();
    // Forced blank (white) is switched on 1 cycle before the blank of line 3
    // and off 1 cycle after it; every other row shows the red backdrop.
    m->palette[0] = 0x1f;
    const uint32_t red = 0xffff0000, white = 0xffffffff;
    hardware_advance(m.get(), 3 * 1232 + 1007);
    store(m.get(), reg_dispcnt, 0x80);
    hardware_advance(m.get(), 1);
    store(m.get(), reg_dispcnt, 0x00);
    hardware_advance(m.get(), 3 * 1232 - 2);  // the 1008 of line 6 inside a 3-cycle call
    store(m.get(), reg_dispcnt, 0x80);
    hardware_advance(m.get(), 3);
    store(m.get(), reg_dispcnt, 0x00);
    run_steps(m.get(), 160 * 1232 / 3);
    for (uint32_t y = 0; y < 160; ++y)
        EXPECT_EQ(m->framebuffer[y * 240 + 17], y == 3 || y == 6 ? white : red) << y;
}

// ------------------------------------------------------ reference points

TEST(HwTimeAffine, ReloadedAtLine0SignExtendedFromBit27) {
    auto m = test_support::booted_machine();
    // Stored straight into the block so that only the line-0 reload sees them.
    auto set32 = [&](uint32_t off, uint32_t v) {
        io_write16(m.get(), off, uint16_t(v));
        io_write16(m.get(), off + 2, uint16_t(v >> 16));
    };
    set32(reg_bg2x, 0x08000000);
    set32(reg_bg2y, 0x07ffffff);
    set32(reg_bg3x, 0xf0000100);  // bits 28-31 are not part of the value
    set32(reg_bg3y, 0x0fffff00);
    store(m.get(), reg_bg2pd, 0x0100);
    hardware_advance(m.get(), frame_cycles - 1);
    EXPECT_EQ(m->affine_x[0], 0);
    EXPECT_EQ(m->affine_y[0], 160 * 0x100);
    hardware_advance(m.get(), 1);
    EXPECT_EQ(m->line, 0u);
    EXPECT_EQ(m->affine_x[0], -0x08000000);
    EXPECT_EQ(m->affine_y[0], 0x07ffffff);
    EXPECT_EQ(m->affine_x[1], 0x100);
    EXPECT_EQ(m->affine_y[1], -0x100);
}

TEST(HwTimeAffine, SteppedBySignedPbPdAfterEachVisibleLine) {
    auto m = test_support::booted_machine();
    wr32(m.get(), io_base + reg_bg2x, 0x00001000);
    wr32(m.get(), io_base + reg_bg2y, 0x0ffff000);  // -0x1000
    wr32(m.get(), io_base + reg_bg3x, 0x00000000);
    wr32(m.get(), io_base + reg_bg3y, 0x00000500);
    store(m.get(), reg_bg2pb, 0xff80);  // -128
    store(m.get(), reg_bg2pd, 0x0100);
    store(m.get(), reg_bg3pb, 0x7fff);
    store(m.get(), reg_bg3pd, 0x8000);  // -32768
    for (int frame = 0; frame < 2; ++frame) {
        for (int32_t y = 0; y < 228; ++y) {
            // Just before this line's blank: y steps so far (none in vblank).
            int32_t steps = y < 160 ? y : 160;
            hardware_advance(m.get(), 1007);
            EXPECT_EQ(m->affine_x[0], 0x1000 - 128 * steps) << y;
            EXPECT_EQ(m->affine_y[0], -0x1000 + 256 * steps) << y;
            EXPECT_EQ(m->affine_x[1], 0x7fff * steps) << y;
            EXPECT_EQ(m->affine_y[1], 0x500 - 32768 * steps) << y;
            hardware_advance(m.get(), 1);
            steps = y < 160 ? y + 1 : 160;
            EXPECT_EQ(m->affine_x[0], 0x1000 - 128 * steps) << y;
            EXPECT_EQ(m->affine_y[1], 0x500 - 32768 * steps) << y;
            hardware_advance(m.get(), 1232 - 1008);
        }
    }
}

// --------------------------------------------------------- equivalence

// A busy machine: display interrupts, timers at every prescaler with cascade
// and FIFO clocking, sound running.
void make_busy(machine* m) {
    store(m, reg_dispstat, 0x0038 | (100u << 8));
    store(m, reg_bg2pb, 0xfffd);
    store(m, reg_soundcnt_x, 0x80);
    store(m, reg_soundcnt_l, 0xff77);
    store(m, reg_soundcnt_h, 0x330e | 0x4000);  // B on timer 1
    store(m, reg_sound1cnt_h, 0xa5c0);
    store(m, reg_sound1cnt_x, 0xc000 | 1500);
    store(m, reg_sound4cnt_l, 0xf1a0);
    store(m, reg_sound4cnt_h, 0x8000 | 0x0025);
    for (uint32_t c = 0; c < 2; ++c)
        for (int i = 0; i < 8; ++i) wr32(m, io_base + reg_fifo_a + 4 * c, 0x01fe7f80u + i);
    store(m, tm_cnt_l(0), 0xfbe8);
    store(m, tm_cnt_h(0), 0xc0);
    store(m, tm_cnt_l(1), 0xfffd);
    store(m, tm_cnt_h(1), 0xc4);
    store(m, tm_cnt_l(2), 0xfff3);
    store(m, tm_cnt_h(2), 0xc1);
    store(m, tm_cnt_l(3), 0xff81);
    store(m, tm_cnt_h(3), 0x42 | 0x80);
}

TEST(HwTimeEquivalence, HowTheCyclesAreCutIntoCallsChangesNothing) {
    auto a = test_support::booted_machine();
    auto b = test_support::booted_machine();
    auto c = test_support::booted_machine();
    for (machine* m : {a.get(), b.get(), c.get()}) make_busy(m);
    const uint64_t total = 2 * uint64_t(frame_cycles) + 3 * 12345;
    run_steps(a.get(), total / 3);
    for (uint64_t done = 0; done < total; done += 1) hardware_advance(b.get(), 1);
    for (uint64_t done = 0; done < total;) {
        uint32_t n = uint32_t(std::min<uint64_t>(total - done, 77777));
        hardware_advance(c.get(), n);
        done += n;
    }
    EXPECT_EQ(a->cycles, total);
    EXPECT_GT(a->audio_samples, 1000u);
    EXPECT_GT(a->frames, 1u);
    EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(machine)), 0);
    EXPECT_EQ(std::memcmp(a.get(), c.get(), sizeof(machine)), 0);
}

}  // namespace
