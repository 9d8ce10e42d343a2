// The four tone channels (two square waves, one wave table, one noise), the
// two sample FIFOs and the stereo mixer. The channel phases are computed in
// single precision in one fixed order of operations, so that every sample and
// the running hash come out the same bit for bit on every build; everything
// after the phase is integer arithmetic.
#include "sound.h"

#include "hw_time.h"

namespace {

// Per channel 1-4: the length/envelope register and the frequency/control
// register.
constexpr uint32_t envelope[4] = {reg_sound1cnt_h, reg_sound2cnt_l, reg_sound3cnt_h, reg_sound4cnt_l};
constexpr uint32_t control[4] = {reg_sound1cnt_x, reg_sound2cnt_h, reg_sound3cnt_x, reg_sound4cnt_h};

// Square-wave duty thresholds by envelope register bits 6-7.
constexpr float duty[4] = {0.125f, 0.25f, 0.5f, 0.75f};

constexpr float square_factor = 131072.0f;
constexpr float wave_factor = 2097152.0f;
constexpr float noise_factor = 524288.0f;
constexpr float noise_factor_r0 = 1048576.0f;
constexpr float sample_scale = 0.000030517578125f;  // 2^-15: one sample of 32768 per second

constexpr int32_t psg_scale = 80;
constexpr int32_t wave_fixed_scale = 60;  // the fixed three-quarter volume
constexpr int32_t fifo_half_scale = 24;
constexpr int32_t fifo_full_scale = 48;

constexpr uint32_t length_clock = 128;    // samples per 256 Hz length step
constexpr uint32_t envelope_clock = 512;  // samples per 64 Hz envelope step

constexpr uint64_t fnv_prime = 0x100000001b3ull;

inline int32_t square_value(machine* m, uint32_t i, uint32_t env, uint32_t ctl) {
    uint32_t f = ctl & 0x7ff;
    float phase = m->psg_phase[i] + (square_factor / static_cast<float>(2048 - f)) * sample_scale;
    phase -= static_cast<float>(static_cast<int32_t>(phase));
    m->psg_phase[i] = phase;
    int32_t s = duty[(env >> 6) & 3] > phase ? 1 : -1;
    return s * static_cast<int32_t>(m->psg_volume[i]) * psg_scale;
}

inline int32_t wave_value(machine* m, uint32_t ctl) {
    uint32_t f = ctl & 0x7ff;
    float phase = m->psg_phase[2] + (wave_factor / static_cast<float>(2048 - f)) * sample_scale;
    int32_t p = static_cast<int32_t>(phase);
    // Whole turns of the 32-sample table are dropped; the position stays below 32.
    phase -= static_cast<float>(p & ~31);
    m->psg_phase[2] = phase;
    uint32_t byte = m->io[reg_wave_ram + ((p >> 1) & 15)];
    uint32_t nibble = (p & 1) ? byte & 15 : byte >> 4;  // high nibble first
    int32_t v = 2 * static_cast<int32_t>(nibble) - 15;
    uint32_t level = io_read16(m, reg_sound3cnt_h);
    if (level & 0x8000) return v * wave_fixed_scale;
    uint32_t code = (level >> 13) & 3;
    if (code == 0) return 0;
    return (v * psg_scale) >> (code - 1);  // full, half, quarter
}

inline int32_t noise_value(machine* m, uint32_t ctl) {
    uint32_t r = ctl & 7;
    uint32_t s4 = (ctl >> 4) & 15;
    float rate = r != 0 ? noise_factor / static_cast<float>(r) : noise_factor_r0;
    rate = rate / static_cast<float>(1u << (s4 + 1));
    float phase = m->psg_phase[3] + rate * sample_scale;
    while (phase >= 1.0f) {
        uint32_t lfsr = m->noise_lfsr;
        uint32_t b = (lfsr ^ (lfsr >> 1)) & 1;
        lfsr = (lfsr >> 1) | (b << 14);
        if (ctl & 8) lfsr = (lfsr & ~0x40u) | (b << 6);  // seven-bit register
        m->noise_lfsr = lfsr;
        phase -= 1.0f;
    }
    m->psg_phase[3] = phase;
    int32_t s = (m->noise_lfsr & 1) ? -1 : 1;
    return s * static_cast<int32_t>(m->psg_volume[3]) * psg_scale;
}

// Mixes one stereo sample (index k since boot) into left and right.
void mix_sample(machine* m, uint32_t k, int32_t& left, int32_t& right) {
    uint32_t cnt_l = io_read16(m, reg_soundcnt_l);
    uint32_t cnt_h = io_read16(m, reg_soundcnt_h);
    uint32_t cnt_x = io_read16(m, reg_soundcnt_x);
    uint32_t status = 0;

    for (uint32_t i = 0; i < 4; ++i) {
        uint32_t env = io_read16(m, envelope[i]);
        uint32_t ctl = io_read16(m, control[i]);

        if (k % length_clock == 0 && m->psg_on[i] && (ctl & 0x4000) && m->psg_length[i] != 0) {
            m->psg_length[i] -= 1;
            if (m->psg_length[i] == 0) m->psg_on[i] = 0;
        }

        uint32_t step_time = (env >> 8) & 7;
        if (i != 2 && k % envelope_clock == 0 && step_time != 0) {
            m->psg_env_tick[i] += 1;
            if (m->psg_env_tick[i] >= step_time) {
                m->psg_env_tick[i] = 0;
                if (env & 0x800) {
                    if (m->psg_volume[i] <= 14) m->psg_volume[i] += 1;
                } else if (m->psg_volume[i] > 0) {
                    m->psg_volume[i] -= 1;
                }
            }
        }

        if (!m->psg_on[i]) continue;
        status |= 1u << i;
        int32_t s;
        switch (i) {
        case 0: case 1: s = square_value(m, i, env, ctl); break;
        case 2: s = wave_value(m, ctl); break;
        default: s = noise_value(m, ctl); break;
        }

        switch (cnt_h & 3) {
        case 2: s = (s * 4) / 4; break;
        case 1: s = (s * 2) / 4; break;
        default: s = s / 4; break;
        }

        if (cnt_l & (0x100u << i)) right += ((static_cast<int32_t>(cnt_l & 7) + 1) * s) / 8;
        if (cnt_l & (0x1000u << i)) left += ((static_cast<int32_t>((cnt_l >> 4) & 7) + 1) * s) / 8;
    }

    io_write16(m, reg_soundcnt_x, static_cast<uint16_t>((cnt_x & 0xff00) | (cnt_x & 0xf0) | status));

    int32_t a = m->fifo_sample[0] * ((cnt_h & 4) ? fifo_full_scale : fifo_half_scale);
    int32_t b = m->fifo_sample[1] * ((cnt_h & 8) ? fifo_full_scale : fifo_half_scale);
    if (cnt_h & 0x0100) right += a;
    if (cnt_h & 0x1000) right += b;
    if (cnt_h & 0x0200) left += a;
    if (cnt_h & 0x2000) left += b;
}

inline int16_t clamp16(int32_t v) {
    return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

inline void hash_value(machine* m, int16_t v) {
    m->audio_hash = (m->audio_hash ^ static_cast<uint16_t>(v)) * fnv_prime;
}

void produce_sample(machine* m) {
    uint32_t k = m->audio_samples + 1;
    m->audio_samples = k;
    int32_t left = 0, right = 0;
    // With the master switch off nothing is clocked, but time still passes:
    // silent samples are produced and hashed.
    if (io_read16(m, reg_soundcnt_x) & 0x80) mix_sample(m, k, left, right);

    int16_t l = clamp16(left);
    int16_t r = clamp16(right);
    // A full buffer drops the pair whole; the host empties it every frame.
    if (m->sample_count < 4096) m->samples[m->sample_count++] = l;
    if (m->sample_count < 4096) m->samples[m->sample_count++] = r;
    hash_value(m, l);
    hash_value(m, r);
}

}  // namespace

void sound_write(machine* m, uint32_t offset, uint32_t value) {
    if (offset == reg_soundcnt_x) {
        if (!(value & 0x80)) {
            for (uint32_t i = 0; i < 4; ++i) m->psg_on[i] = 0;
        }
        return;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        if (offset != control[i]) continue;
        if (!(value & 0x8000)) return;
        uint32_t env = io_read16(m, envelope[i]);
        if (i == 2) {
            m->psg_on[i] = (io_read16(m, reg_sound3cnt_l) >> 7) & 1;
            m->psg_length[i] = 256 - (env & 0xff);
        } else {
            // Volume 0 with the envelope going down is silence for good: the
            // channel does not start at all.
            m->psg_on[i] = (env & 0xf800) != 0;
            m->psg_volume[i] = env >> 12;
            m->psg_length[i] = 64 - (env & 0x3f);
            if (i == 3) m->noise_lfsr = 0x7fff;
        }
        m->psg_env_tick[i] = 0;
        m->psg_phase[i] = 0.0f;
        return;
    }
}

void audio_tick(machine* m, uint32_t cycles) {
    m->sample_cycles += cycles;
    while (m->sample_cycles >= sample_period) {
        m->sample_cycles -= sample_period;
        produce_sample(m);
    }
}
