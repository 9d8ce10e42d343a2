// The tone, wave and noise channels, the FIFO outputs and the mixer.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/hw_time.h"
#include "runtime/machine.h"
#include "runtime/sound.h"

namespace {

constexpr uint32_t io_base = 0x04000000;

void store(machine* m, uint32_t off, uint32_t v) { wr16(m, io_base + off, v); }
uint16_t reg(const machine* m, uint32_t off) { return io_read16(m, off); }

// Produces one sample and returns it (left, right).
std::pair<int, int> next_sample(machine* m) {
    if (m->sample_count >= 4096) m->sample_count = 0;  // as the host does each frame
    audio_tick(m, 512);
    return {m->samples[m->sample_count - 2], m->samples[m->sample_count - 1]};
}

// Produces n samples and returns their left values.
std::vector<int> left_values(machine* m, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(next_sample(m).first);
    return out;
}

// Master on, PSG at full volume, channels 1-4 to both sides at the top side
// volume: a channel's value reaches both outputs unchanged.
void loud_mixer(machine* m) {
    store(m, reg_soundcnt_x, 0x80);
    store(m, reg_soundcnt_l, 0xff77);
    store(m, reg_soundcnt_h, 0x0002);
}

uint64_t fnv(uint64_t h, int16_t v) { return (h ^ uint16_t(v)) * 0x100000001b3ull; }

// ----------------------------------------------------------- master switch

TEST(SoundMaster, OffStillProducesHashedSilenceEvery512Cycles) {
    auto m = test_support::booted_machine();
    m->fifo_sample[0] = 100;  // not heard while the master is off
    store(m.get(), reg_soundcnt_h, 0x0304);
    io_write16(m.get(), reg_soundcnt_x, 0x000f);  // status bits stay as they are
    uint64_t expected = 0xcbf29ce484222325ull;
    for (uint32_t step = 1; step <= 3000; ++step) {
        hardware_advance(m.get(), 3);
        uint32_t produced = uint32_t(m->cycles / 512);
        ASSERT_EQ(m->audio_samples, produced);
        ASSERT_EQ(m->sample_count, 2 * produced);
    }
    for (uint32_t i = 0; i < m->sample_count; ++i) {
        EXPECT_EQ(m->samples[i], 0);
        expected = fnv(expected, 0);
    }
    EXPECT_EQ(m->audio_hash, expected);
    EXPECT_EQ(m->sample_cycles, m->cycles % 512);
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x000f);
}

TEST(SoundMaster, OffStoreStopsChannelsButKeepsTheirRegisters) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound1cnt_h, 0xf080);
    store(m.get(), reg_sound1cnt_x, 0x8700);
    store(m.get(), reg_sound4cnt_l, 0xf000);
    store(m.get(), reg_sound4cnt_h, 0x8000);
    ASSERT_TRUE(m->psg_on[0] && m->psg_on[3]);
    store(m.get(), reg_soundcnt_x, 0x0000);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m->psg_on[i], 0) << i;
    EXPECT_EQ(reg(m.get(), reg_sound1cnt_h), 0xf080);
    EXPECT_EQ(reg(m.get(), reg_sound1cnt_x), 0x8700);
    EXPECT_EQ(reg(m.get(), reg_soundcnt_l), 0xff77);
    // Switching it on again does not restart them; a trigger while it is off
    // does, and is heard once it is on.
    store(m.get(), reg_soundcnt_x, 0x0080);
    EXPECT_EQ(m->psg_on[0], 0);
    store(m.get(), reg_soundcnt_x, 0x0000);
    store(m.get(), reg_sound1cnt_x, 0x8700);
    EXPECT_EQ(m->psg_on[0], 1);
    EXPECT_EQ(next_sample(m.get()), std::make_pair(0, 0));
    store(m.get(), reg_soundcnt_x, 0x0080);
    EXPECT_EQ(next_sample(m.get()), std::make_pair(1200, 1200));
}

// ------------------------------------------------------------ square waves

TEST(SoundSquare, Duty50At512HzIs32SamplesHighThen32Low) {
    auto m = test_support::booted_machine();
    store(m.get(), reg_soundcnt_x, 0x80);
    store(m.get(), reg_soundcnt_l, 0x1177);
    store(m.get(), reg_soundcnt_h, 0x0002);
    store(m.get(), reg_sound1cnt_h, 0xf080);
    store(m.get(), reg_sound1cnt_x, 0x8000 | 1792);
    // 131072 / 256 / 32768 = 1/64 of a period per sample: after sample i the
    // phase is (i mod 64) / 64, high while below one half.
    for (int i = 1; i <= 192; ++i) {
        auto [l, r] = next_sample(m.get());
        int expected = (i % 64) < 32 ? 1200 : -1200;
        ASSERT_EQ(l, expected) << i;
        ASSERT_EQ(r, expected) << i;
    }
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x0081);
}

TEST(SoundSquare, DutySettingsAndChannel2) {
    // Per period of 64 samples the wave is high for duty x 64 of them.
    const int high_per_period[4] = {8, 16, 32, 48};
    for (uint32_t ch = 0; ch < 2; ++ch) {
        for (uint32_t d = 0; d < 4; ++d) {
            auto m = test_support::booted_machine();
            loud_mixer(m.get());
            uint32_t env = ch == 0 ? reg_sound1cnt_h : reg_sound2cnt_l;
            uint32_t ctl = ch == 0 ? reg_sound1cnt_x : reg_sound2cnt_h;
            store(m.get(), env, 0xf000 | d << 6);
            store(m.get(), ctl, 0x8000 | 1792);
            auto v = left_values(m.get(), 64 * 3);
            int high = 0;
            for (int i = 64; i < 128; ++i) high += v[i] == 1200;
            EXPECT_EQ(high, high_per_period[d]) << "channel " << ch + 1 << " duty " << d;
            EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x80 | (1 << ch));
        }
    }
}

TEST(SoundSquare, RetriggerRestartsThePhase) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound2cnt_l, 0xf080);
    store(m.get(), reg_sound2cnt_h, 0x8000 | 1792);
    left_values(m.get(), 40);  // now in the low half
    store(m.get(), reg_sound2cnt_h, 0x8000 | 1792);
    EXPECT_EQ(m->psg_phase[1], 0.0f);
    EXPECT_EQ(left_values(m.get(), 1)[0], 1200);
}

// ------------------------------------------- volumes: PSG, sides, FIFOs

TEST(SoundMixer, PsgAndSideVolumesTruncateTowardZero) {
    struct case_t {
        uint32_t psg;     // SOUNDCNT_H bits 0-1
        uint32_t side_r;  // SOUNDCNT_L bits 0-2
        int first;        // the value of the first (high) sample to the right
        int low;          // and of a low one
    };
    // s = +-1200; PSG 0/3: s/4 = 300, 1: 2s/4 = 600, 2: s.
    // Side volume v: (v + 1) s / 8, truncated: 3 x -300 / 8 = -112.5 -> -112.
    const case_t cases[] = {
        {0, 7, 300, -300},  {1, 7, 600, -600},   {2, 7, 1200, -1200}, {3, 7, 300, -300},
        {0, 2, 112, -112},  {1, 0, 75, -75},     {2, 4, 750, -750},   {0, 0, 37, -37},
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        store(m.get(), reg_soundcnt_x, 0x80);
        store(m.get(), reg_soundcnt_l, 0x0100 | c.side_r);  // channel 1 to the right only
        store(m.get(), reg_soundcnt_h, c.psg);
        store(m.get(), reg_sound1cnt_h, 0xf080);
        store(m.get(), reg_sound1cnt_x, 0x8000 | 1792);
        auto first = next_sample(m.get());
        for (int i = 0; i < 40; ++i) next_sample(m.get());
        auto low = next_sample(m.get());
        SCOPED_TRACE(testing::Message() << "psg " << c.psg << " side " << c.side_r);
        EXPECT_EQ(first, std::make_pair(0, c.first));
        EXPECT_EQ(low, std::make_pair(0, c.low));
    }
}

TEST(SoundMixer, FifoOutputsByVolumeAndRouting) {
    struct case_t {
        uint32_t soundcnt_h;
        int8_t a, b;
        int left, right;
    };
    const case_t cases[] = {
        {0x0304, 127, 0, 6096, 6096},        // A full to both sides
        {0x0304, -128, 0, -6144, -6144},
        {0x0300, 127, 0, 3048, 3048},        // half volume
        {0x0100, -3, 0, 0, -72},             // A right only
        {0x3008, 0, 100, 4800, 4800},        // B full
        {0x2000, 0, -100, -2400, 0},         // B left, half
        {0x330c, 127, -128, 6096 - 6144, 6096 - 6144},
        {0x1204, 10, 20, 480, 480},          // A left, B right
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        store(m.get(), reg_soundcnt_x, 0x80);
        store(m.get(), reg_soundcnt_h, c.soundcnt_h);
        m->fifo_sample[0] = c.a;
        m->fifo_sample[1] = c.b;
        EXPECT_EQ(next_sample(m.get()), std::make_pair(c.left, c.right))
            << std::hex << c.soundcnt_h;
    }
}

TEST(SoundMixer, StatusBitsReplaceTheLowNibbleOfSoundcntX) {
    auto m = test_support::booted_machine();
    store(m.get(), reg_soundcnt_l, 0xff77);
    store(m.get(), reg_sound3cnt_l, 0x80);
    store(m.get(), reg_sound3cnt_x, 0x8000);
    store(m.get(), reg_soundcnt_x, 0x1ffa);  // guest-written status bits are not kept
    next_sample(m.get());
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x1ff4);
    store(m.get(), reg_sound1cnt_h, 0x1000);
    store(m.get(), reg_sound1cnt_x, 0x8000);
    next_sample(m.get());
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x1ff5);
}

// ---------------------------------------------------------------- envelope

TEST(SoundEnvelope, TriggerStartsOnlyWithVolumeOrRisingDirection) {
    struct case_t {
        uint16_t env;
        bool on;
    };
    const case_t cases[] = {{0x0000, false}, {0x0700, false}, {0x00ff, false},
                            {0x0800, true},  {0x0900, true},  {0x1000, true}, {0xf700, true}};
    for (const auto& c : cases) {
        for (uint32_t ch : {0u, 1u, 3u}) {
            const uint32_t env[] = {reg_sound1cnt_h, reg_sound2cnt_l, 0, reg_sound4cnt_l};
            const uint32_t ctl[] = {reg_sound1cnt_x, reg_sound2cnt_h, 0, reg_sound4cnt_h};
            auto m = test_support::booted_machine();
            store(m.get(), env[ch], c.env);
            store(m.get(), ctl[ch], 0x8000);
            EXPECT_EQ(m->psg_on[ch], c.on) << std::hex << c.env << " channel " << ch + 1;
            EXPECT_EQ(m->psg_volume[ch], uint32_t(c.env >> 12));
        }
    }
}

// The volume after sample k of a channel triggered before sample 1: one step
// per 64 Hz clock (every 512 samples) of step time e.
int envelope_volume(int start, bool up, int e, int k) {
    int steps = k / 512 / e;
    int v = up ? start + steps : start - steps;
    return v < 0 ? 0 : v > 15 ? 15 : v;
}

TEST(SoundEnvelope, StepsAt64HzUntilTheEnd) {
    struct case_t {
        uint16_t env;
        int start, e;
        bool up;
    };
    const case_t cases[] = {
        {0x0900, 0, 1, true},   // silent start, rises to 15
        {0x0a00, 0, 2, true},   // every second clock
        {0xf100, 15, 1, false}, // falls to 0 and stays running, silent
        {0x5b00, 5, 3, true},
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        loud_mixer(m.get());
        store(m.get(), reg_sound1cnt_h, c.env | 0x80);  // duty 2
        store(m.get(), reg_sound1cnt_x, 0x8000 | 1792);
        auto v = left_values(m.get(), 512 * 40);
        for (int k = 1; k <= 512 * 40; ++k) {
            int amplitude = envelope_volume(c.start, c.up, c.e, k) * 80;
            int expected = (k % 64) < 32 ? amplitude : -amplitude;
            ASSERT_EQ(v[k - 1], expected) << std::hex << c.env << std::dec << " sample " << k;
        }
        EXPECT_EQ(m->psg_on[0], 1);
    }
}

TEST(SoundEnvelope, ClockFollowsTheSampleCountNotTheTrigger) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    left_values(m.get(), 500);
    store(m.get(), reg_sound1cnt_h, 0x1980);  // volume 1, up, step 1
    store(m.get(), reg_sound1cnt_x, 0x8000 | 1792);
    auto v = left_values(m.get(), 13);  // samples 501-513
    EXPECT_EQ(v[10], 80);   // sample 511
    EXPECT_EQ(v[11], 160);  // sample 512: the first clock, 12 samples after the trigger
}

// The envelope is clocked whether the channel runs or not: a channel whose
// length ran out, and one that was never triggered, still step their volume.
TEST(SoundEnvelope, StepsStoppedChannelsToo) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound1cnt_h, 0x093f);  // volume 0, up, step 1, length 64 - 63 = 1
    store(m.get(), reg_sound1cnt_x, 0xc000 | 1792);  // length enable, trigger
    store(m.get(), reg_sound2cnt_l, 0x3a00);  // volume 3, up, step 2; no trigger
    store(m.get(), reg_sound4cnt_l, 0x7100);  // volume field 7, down, step 1; no trigger
    left_values(m.get(), 128);
    ASSERT_EQ(m->psg_on[0], 0);  // stopped at sample 128
    left_values(m.get(), 383);   // up to sample 511: no envelope clock yet
    EXPECT_EQ(m->psg_volume[0], 0u);
    EXPECT_EQ(m->psg_volume[1], 0u);
    EXPECT_EQ(m->psg_volume[3], 0u);

    // Channel 2 never took its volume field (no trigger) and starts from 0;
    // channel 4 has nothing to fall from.
    const uint32_t want[][3] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 2, 0}};
    for (const auto& w : want) {
        left_values(m.get(), 512);
        EXPECT_EQ(m->psg_volume[0], w[0]);
        EXPECT_EQ(m->psg_volume[1], w[1]);
        EXPECT_EQ(m->psg_volume[3], w[2]);
    }
    EXPECT_EQ(m->psg_on[0] | m->psg_on[1] | m->psg_on[3], 0);
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x) & 0x0f, 0);
}

// ------------------------------------------------------------------ length

TEST(SoundLength, ExpiresAtMultiplesOf128Samples) {
    struct case_t {
        uint32_t ch;
        uint16_t env;  // length field
        int before;    // samples produced before the trigger
        int stop_at;   // the first silent sample
    };
    const case_t cases[] = {
        {0, 0xf03f, 10, 128},       // 64 - 63 = 1: the next multiple of 128
        {0, 0xf03f, 128, 256},
        {1, 0xf03e, 0, 256},        // 2 left
        {0, 0xf000, 0, 64 * 128},   // 64
        {3, 0xf03f, 300, 384},
        {2, 0x00ff, 5, 128},        // channel 3: 256 - 255 = 1
        {2, 0x00fe, 0, 256},
    };
    const uint32_t env[] = {reg_sound1cnt_h, reg_sound2cnt_l, reg_sound3cnt_h, reg_sound4cnt_l};
    const uint32_t ctl[] = {reg_sound1cnt_x, reg_sound2cnt_h, reg_sound3cnt_x, reg_sound4cnt_h};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.ch + 1 << " env " << std::hex << c.env);
        auto m = test_support::booted_machine();
        loud_mixer(m.get());
        store(m.get(), reg_sound3cnt_l, 0x80);
        left_values(m.get(), c.before);
        uint16_t level = c.ch == 2 ? uint16_t(c.env | 0x2000) : c.env;
        store(m.get(), env[c.ch], level);
        store(m.get(), ctl[c.ch], 0xc000);  // trigger, length enabled
        for (int k = c.before + 1; k < c.stop_at; ++k) {
            next_sample(m.get());
            ASSERT_EQ(reg(m.get(), reg_soundcnt_x) & 0xf, 1 << c.ch) << k;
        }
        next_sample(m.get());
        EXPECT_EQ(m->psg_on[c.ch], 0);
        EXPECT_EQ(reg(m.get(), reg_soundcnt_x) & 0xf, 0);
        EXPECT_EQ(m->samples[m->sample_count - 1], 0);
    }
}

TEST(SoundLength, IgnoredWithoutLengthEnable) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound1cnt_h, 0xf03f);
    store(m.get(), reg_sound1cnt_x, 0x8000);
    left_values(m.get(), 1000);
    EXPECT_EQ(m->psg_on[0], 1);
    EXPECT_EQ(m->psg_length[0], 1u);
    // Enabling it later counts from what is left.
    store(m.get(), reg_sound1cnt_x, 0x4000);
    left_values(m.get(), 23);  // sample 1023
    EXPECT_EQ(m->psg_on[0], 1);
    left_values(m.get(), 1);  // sample 1024
    EXPECT_EQ(m->psg_on[0], 0);
}

// -------------------------------------------------------------------- wave

// Wave RAM nibbles 0, 1, ..., 15, 15, 14, ..., 0: position p plays nibble p
// for p < 16 and 31 - p after.
void ramp_wave(machine* m) {
    for (uint32_t i = 0; i < 16; ++i) {
        uint32_t hi = i < 8 ? 2 * i : 31 - 2 * i;
        uint32_t lo = i < 8 ? 2 * i + 1 : 30 - 2 * i;
        m->io[reg_wave_ram + i] = uint8_t(hi << 4 | lo);
    }
}

int ramp_nibble(int p) { return p < 16 ? p : 31 - p; }

TEST(SoundWave, PlaysTheTableHighNibbleFirstAtEachVolume) {
    struct case_t {
        uint16_t level;  // SOUND3CNT_H
        int numerator, shift;
    };
    const case_t cases[] = {
        {0x2000, 80, 0}, {0x4000, 80, 1}, {0x6000, 80, 2}, {0x8000, 60, 0}, {0xe000, 60, 0},
    };
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        loud_mixer(m.get());
        ramp_wave(m.get());
        store(m.get(), reg_sound3cnt_l, 0x80);
        store(m.get(), reg_sound3cnt_h, c.level);
        // f = 1984: 2097152 / 64 / 32768 = exactly one position per sample.
        store(m.get(), reg_sound3cnt_x, 0x8000 | 1984);
        auto v = left_values(m.get(), 100);
        for (int k = 1; k <= 100; ++k) {
            int s = (2 * ramp_nibble(k % 32) - 15) * c.numerator;
            ASSERT_EQ(v[k - 1], s >> c.shift) << std::hex << c.level << std::dec << " k " << k;
        }
    }
}

TEST(SoundWave, HalfAPositionPerSampleAndLargeSteps) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    ramp_wave(m.get());
    store(m.get(), reg_sound3cnt_l, 0x80);
    store(m.get(), reg_sound3cnt_h, 0x2000);
    store(m.get(), reg_sound3cnt_x, 0x8000 | 1920);  // 0.5 per sample
    auto v = left_values(m.get(), 80);
    for (int k = 1; k <= 80; ++k)
        ASSERT_EQ(v[k - 1], (2 * ramp_nibble((k / 2) % 32) - 15) * 80) << k;
    // f = 2047: 64 positions per sample, two whole turns: always position 0.
    store(m.get(), reg_sound3cnt_x, 0x8000 | 2047);
    for (int x : left_values(m.get(), 10)) EXPECT_EQ(x, -15 * 80);
    EXPECT_EQ(m->psg_phase[2], 0.0f);
}

TEST(SoundWave, VolumeCode0IsSilentButRunningAndStopOnlyAtTrigger) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    ramp_wave(m.get());
    store(m.get(), reg_sound3cnt_l, 0x80);
    store(m.get(), reg_sound3cnt_h, 0x0a00);  // bits 8-11 mean nothing here: no envelope
    store(m.get(), reg_sound3cnt_x, 0x8000 | 1984);
    store(m.get(), reg_sound3cnt_l, 0x00);  // read only at a trigger
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(next_sample(m.get()), std::make_pair(0, 0));
        ASSERT_EQ(reg(m.get(), reg_soundcnt_x), 0x84);
    }
    EXPECT_EQ(m->psg_env_tick[2], 0u);
    EXPECT_EQ(m->psg_volume[2], 0u);
    store(m.get(), reg_sound3cnt_h, 0x2a00);
    EXPECT_NE(next_sample(m.get()).first, 0);
    store(m.get(), reg_sound3cnt_x, 0x8000 | 1984);  // playback bit now clear
    EXPECT_EQ(m->psg_on[2], 0);
    EXPECT_EQ(next_sample(m.get()), std::make_pair(0, 0));
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x80);
}

// ------------------------------------------------------------------- noise

// Rate 524288 / r / 2^(s + 1) clocks per second: r = 1, s = 3 is 32768, one
// clock per sample.
constexpr uint32_t noise_one_per_sample = 0x0031;

TEST(SoundNoise, RegisterStartsAt7FFFAndShiftsInTheTapXor) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound4cnt_l, 0xf000);
    store(m.get(), reg_sound4cnt_h, 0x8000 | noise_one_per_sample);
    EXPECT_EQ(m->noise_lfsr, 0x7fffu);
    // From all ones, zeros come in until only bit 0 is left (14 clocks); bit 0
    // xor bit 1 is then 1, and that one bit walks down from bit 14 again.
    const uint32_t after[] = {0x3fff, 0x1fff, 0x0fff};
    for (uint32_t expected : after) {
        next_sample(m.get());
        EXPECT_EQ(m->noise_lfsr, expected);
    }
    auto v = left_values(m.get(), 40);  // samples 4-43
    for (int k = 4; k <= 43; ++k) {
        // Bit 0 after clock k: set for k <= 14, then set only at 29, 43 (the
        // lone bit reaches bit 0 every 14 clocks until others join it).
        bool bit0 = k <= 14 || k == 29 || k == 43;
        EXPECT_EQ(v[k - 4], bit0 ? -1200 : 1200) << k;
    }
}

TEST(SoundNoise, SevenBitModeCopiesTheNewBitIntoBit6) {
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound4cnt_l, 0xf000);
    store(m.get(), reg_sound4cnt_h, 0x8000 | 0x08 | noise_one_per_sample);
    next_sample(m.get());
    EXPECT_EQ(m->noise_lfsr, 0x3fbfu);
}

TEST(SoundNoise, ClocksPerSampleFollowTheRate) {
    struct case_t {
        uint32_t ctl;
        uint32_t lfsr_after_one;
    };
    // r = 0, s = 0: 1048576 / 2 / 32768 = 16 clocks in the first sample:
    // 14 to 0x0001, then 0x4000, then 0x2000.
    // r = 2, s = 2: 524288 / 2 / 8 / 32768 = 1.
    // r = 1, s = 2: 2 clocks.  r = 0, s = 15: 1/2048 of a clock: none yet.
    const case_t cases[] = {{0x00, 0x2000}, {0x22, 0x3fff}, {0x21, 0x1fff}, {0xf0, 0x7fff}};
    for (const auto& c : cases) {
        auto m = test_support::booted_machine();
        loud_mixer(m.get());
        store(m.get(), reg_sound4cnt_l, 0xf000);
        store(m.get(), reg_sound4cnt_h, 0x8000 | c.ctl);
        next_sample(m.get());
        EXPECT_EQ(m->noise_lfsr, c.lfsr_after_one) << std::hex << c.ctl;
    }
    // The slow one clocks after exactly 2048 samples (2^-11 adds up exactly).
    auto m = test_support::booted_machine();
    loud_mixer(m.get());
    store(m.get(), reg_sound4cnt_l, 0xf000);
    store(m.get(), reg_sound4cnt_h, 0x80f0);
    left_values(m.get(), 2047);
    EXPECT_EQ(m->noise_lfsr, 0x7fffu);
    left_values(m.get(), 1);
    EXPECT_EQ(m->noise_lfsr, 0x3fffu);
}

// ---------------------------------------------------------- sample buffer

TEST(SoundBuffer, FullBufferDropsValuesButStillHashesThem) {
    auto m = test_support::booted_machine();
    store(m.get(), reg_soundcnt_x, 0x80);
    store(m.get(), reg_soundcnt_h, 0x0304);
    m->fifo_sample[0] = 127;
    m->sample_count = 4094;
    audio_tick(m.get(), 512);
    EXPECT_EQ(m->sample_count, 4096u);
    EXPECT_EQ(m->samples[4094], 6096);
    EXPECT_EQ(m->samples[4095], 6096);

    m->fifo_sample[0] = 1;
    m->samples[4095] = 0;
    uint64_t h = m->audio_hash;
    audio_tick(m.get(), 512);
    EXPECT_EQ(m->sample_count, 4096u);
    EXPECT_EQ(m->samples[4095], 0);
    EXPECT_EQ(m->audio_samples, 2u);
    EXPECT_EQ(m->audio_hash, fnv(fnv(h, 48), 48));

    // From an odd count the left value still fits and the right one not.
    m->sample_count = 4095;
    audio_tick(m.get(), 512);
    EXPECT_EQ(m->sample_count, 4096u);
    EXPECT_EQ(m->samples[4095], 48);
}

TEST(SoundBuffer, OneCallMayProduceSeveralSamplesAndKeepsTheRemainder) {
    auto m = test_support::booted_machine();
    audio_tick(m.get(), 511);
    EXPECT_EQ(m->audio_samples, 0u);
    audio_tick(m.get(), 512 * 3 + 2);
    EXPECT_EQ(m->audio_samples, 4u);
    EXPECT_EQ(m->sample_cycles, 1u);
    EXPECT_EQ(m->sample_count, 8u);
}

// ------------------------------------------------------------ golden hash

enum script_kind { op_write, op_run, op_fifo };

struct script_op {
    script_kind kind;
    int32_t a, b;  // write: I/O offset, value; run: samples; fifo: channel, byte
};

// Read by tests/tools/sound_model.py, which computes the expected hash below
// on its own: keep one operation per brace group, numbers as literals.
// golden script begin
constexpr script_op golden_script[] = {
    {op_write, 0x084, 0x0080},
    {op_write, 0x080, 0xff77},
    {op_write, 0x082, 0x0b02},
    {op_write, 0x090, 0x3210},
    {op_write, 0x092, 0x7654},
    {op_write, 0x094, 0xba98},
    {op_write, 0x096, 0xfedc},
    {op_write, 0x098, 0x0f1e},
    {op_write, 0x09a, 0x2d3c},
    {op_write, 0x09c, 0x4b5a},
    {op_write, 0x09e, 0x6978},
    {op_write, 0x062, 0xf7ca},
    {op_write, 0x064, 0xc3e8},
    {op_write, 0x068, 0x3980},
    {op_write, 0x06c, 0x84d2},
    {op_write, 0x070, 0x0080},
    {op_write, 0x072, 0x2010},
    {op_write, 0x074, 0xc7d0},
    {op_write, 0x078, 0xa200},
    {op_write, 0x07c, 0x801b},
    {op_fifo, 0, -77},
    {op_fifo, 1, 33},
    {op_run, 300, 0},
    {op_write, 0x080, 0x5a32},
    {op_write, 0x082, 0x3305},
    {op_run, 700, 0},
    {op_write, 0x072, 0x6000},
    {op_write, 0x064, 0x0123},
    {op_write, 0x06c, 0x8611},
    {op_run, 900, 0},
    {op_write, 0x072, 0x8000},
    {op_write, 0x07c, 0x8000},
    {op_fifo, 0, 127},
    {op_run, 1200, 0},
    {op_write, 0x084, 0x0000},
    {op_run, 60, 0},
    {op_write, 0x062, 0x8d40},
    {op_write, 0x064, 0x8001},
    {op_write, 0x084, 0x00ff},
    {op_write, 0x082, 0x1201},
    {op_write, 0x080, 0xc3a7},
    {op_run, 2500, 0},
    {op_write, 0x078, 0x5b00},
    {op_write, 0x07c, 0xc0f7},
    {op_write, 0x070, 0x0080},
    {op_write, 0x072, 0x4001},
    {op_write, 0x074, 0xc5ff},
    {op_fifo, 1, -128},
    {op_run, 3000, 0},
    {op_write, 0x082, 0xfb0f},
    {op_write, 0x068, 0x0000},
    {op_write, 0x06c, 0x8000},
    {op_write, 0x062, 0xc1c4},
    {op_write, 0x064, 0xc7ff},
    {op_run, 4000, 0},
    {op_write, 0x080, 0xff00},
    {op_write, 0x082, 0x0003},
    {op_write, 0x07c, 0x8008},
    {op_run, 1500, 0},
};
// golden script end

TEST(SoundGolden, ScriptHashMatchesTheIndependentModel) {
    auto m = test_support::booted_machine();
    for (const auto& op : golden_script) {
        switch (op.kind) {
        case op_write: store(m.get(), uint32_t(op.a), uint32_t(op.b)); break;
        case op_fifo: m->fifo_sample[op.a] = int8_t(op.b); break;
        case op_run:
            for (int i = 0; i < op.a; ++i) {
                if (m->sample_count == 4096) m->sample_count = 0;
                hardware_advance(m.get(), 512);
            }
            break;
        }
    }
    // From `python3 tests/tools/sound_model.py`.
    EXPECT_EQ(m->audio_samples, 14160u);
    EXPECT_EQ(m->audio_hash, 0x2a96cc19bbd9c9d6ull);
    EXPECT_EQ(reg(m.get(), reg_soundcnt_x), 0x00fd);
}

}  // namespace
