// The emulated handheld: one flat record that holds everything the core
// touches. Every core and generated function takes a pointer to it first.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

static_assert(std::endian::native == std::endian::little,
              "guest memory is little-endian and is accessed in place");

struct coverage_state;

struct machine {
    // Block 1, host hook.
    coverage_state* coverage;

    // Block 2, processor state.
    uint32_t regs[16];  // r13 sp, r14 lr, r15 the address of the instruction about to run
    uint32_t cpsr;
    uint32_t spsr;  // one saved status word shared by every mode
    uint32_t banked_sp[32];  // indexed by the 5-bit mode number
    uint32_t banked_lr[32];

    // Block 3, guest memory.
    uint8_t rom[4194304];
    uint8_t ewram[262144];
    uint8_t iwram[32768];
    uint8_t io[1024];
    uint8_t palette[1024];
    uint8_t vram[98304];
    uint8_t oam[1024];

    // Block 4, EEPROM.
    uint8_t eeprom[8192];
    uint32_t ee_count;
    uint32_t ee_expect;
    uint32_t ee_read_pos;
    uint32_t ee_read_block;
    uint8_t ee_bits[128];
    uint8_t ee_dirty;

    // Block 5, run counters and video timing.
    uint64_t cycles;
    uint64_t instructions;
    uint64_t compiled_steps;
    uint64_t fallback_steps;
    uint32_t line_cycle;
    uint32_t frames;
    uint32_t line;

    // Block 6, control.
    int32_t budget;
    uint8_t stopped;
    uint8_t irq_active;
    uint8_t halted;
    uint8_t trace;
    // Steps granted to generated code in advance and already charged, while
    // one generated function lends them to another (see step_grant): how
    // many are left, and the cycle count once they have all run.
    uint32_t grant_left;
    uint64_t grant_end;

    // Block 7, interrupt frame.
    uint32_t irq_saved[16];
    uint32_t irq_saved_cpsr;

    // Block 8, dispatch and failure counters.
    uint32_t unknown_targets;
    uint32_t unsupported;

    // Block 9, timers (control registers stay in io).
    uint32_t timer_reload[4];
    uint32_t timer_counter[4];
    uint32_t timer_prescale[4];
    // The per-instruction step moves only `cycles` on: the position in the
    // line, the cycles towards the next sample, the samples due and the
    // counters and prescalers of the cycle-counting timers are those of the
    // cycle count clock_synced, and hardware_sync brings them up to `cycles`
    // before anything looks at them (the sound registers, the samples and
    // SOUNDCNT_X's status bits included). Until the cycle count quiet_end no
    // line event or timer overflow is due (0: not measured).
    uint64_t clock_synced;
    uint64_t quiet_end;

    // Block 10, DMA (channel registers stay in io).
    uint32_t dma_source[4];
    uint32_t dma_dest[4];
    uint8_t dma_active;

    // Block 11, affine reference points, 8 fractional bits; [0] BG2, [1] BG3.
    int32_t affine_x[2];
    int32_t affine_y[2];

    // Block 12, output picture, 0xAARRGGBB.
    uint32_t framebuffer[38400];

    // Block 13, host hooks.
    FILE* unknown_log;
    const char* save_path;

    // Block 14, sound.
    int8_t fifo[2][32];
    uint32_t fifo_count[2];
    uint32_t fifo_read[2];
    int8_t fifo_sample[2];
    float psg_phase[4];
    uint32_t noise_lfsr;
    uint8_t psg_on[4];
    uint32_t psg_length[4];
    uint32_t psg_volume[4];
    uint32_t psg_env_tick[4];
    uint32_t audio_samples;
    int16_t samples[4096];
    uint32_t sample_count;
    uint32_t sample_cycles;
    uint64_t audio_hash;

    // Block 15, save statistics.
    uint32_t save_writes;
    // A failing save flush is reported once and then only when its reason
    // changes: the error last reported (0 = none) and the failed attempts
    // since the last successful write.
    int32_t save_error;
    uint32_t save_failures;
    // The save file as this run last saw it, loaded at reset or written by a
    // flush (`exists` clear: none). A flush replaces only that file: anything
    // else found at the save path (another copy's save, a file put there) is
    // kept aside first.
    platform_file_info save_seen;
    // The size of a save file shorter than an image that the reset loaded
    // (1-8191 bytes; 0: none): the first flush keeps the original aside.
    uint32_t save_short;
};

// boot clears two byte ranges and relies on this order.
static_assert(offsetof(machine, coverage) == 0);
static_assert(offsetof(machine, regs) > offsetof(machine, coverage));
static_assert(offsetof(machine, banked_lr) + sizeof(machine::banked_lr) <= offsetof(machine, rom));
static_assert(offsetof(machine, ewram) == offsetof(machine, rom) + sizeof(machine::rom));
static_assert(offsetof(machine, iwram) == offsetof(machine, ewram) + sizeof(machine::ewram));
static_assert(offsetof(machine, eeprom) > offsetof(machine, oam));
static_assert(offsetof(machine, cycles) > offsetof(machine, ee_dirty));
static_assert(offsetof(machine, budget) > offsetof(machine, line));
static_assert(offsetof(machine, irq_saved) > offsetof(machine, trace));
static_assert(offsetof(machine, unknown_targets) > offsetof(machine, irq_saved_cpsr));
static_assert(offsetof(machine, timer_reload) > offsetof(machine, unsupported));
static_assert(offsetof(machine, dma_source) > offsetof(machine, timer_prescale));
static_assert(offsetof(machine, affine_x) > offsetof(machine, dma_active));
static_assert(offsetof(machine, framebuffer) > offsetof(machine, affine_y));
static_assert(offsetof(machine, unknown_log) > offsetof(machine, framebuffer));
static_assert(offsetof(machine, fifo) > offsetof(machine, save_path));
static_assert(offsetof(machine, save_writes) > offsetof(machine, audio_hash));
static_assert(sizeof(float) == 4);

// Register numbers and status bits.
constexpr uint32_t reg_sp = 13;
constexpr uint32_t reg_lr = 14;
constexpr uint32_t reg_pc = 15;

constexpr uint32_t cpsr_n = 1u << 31;
constexpr uint32_t cpsr_z = 1u << 30;
constexpr uint32_t cpsr_c = 1u << 29;
constexpr uint32_t cpsr_v = 1u << 28;
constexpr uint32_t cpsr_i = 1u << 7;
constexpr uint32_t cpsr_f = 1u << 6;
constexpr uint32_t cpsr_t = 1u << 5;
constexpr uint32_t cpsr_mode = 0x1f;

constexpr uint32_t mode_irq = 0x12;

constexpr uint32_t irq_return_address = 0x138;
constexpr uint32_t irq_hook_address = 0x03007FFC;

// Display timing.
constexpr uint32_t line_cycles = 1232;
constexpr uint32_t hblank_cycle = 1008;
constexpr uint32_t frame_lines = 228;
constexpr uint32_t visible_lines = 160;
constexpr uint32_t frame_cycles = line_cycles * frame_lines;  // 280,896
constexpr uint32_t screen_width = 240;
constexpr uint32_t screen_height = 160;

// I/O register offsets within io.
constexpr uint32_t reg_dispcnt = 0x000;
constexpr uint32_t reg_dispstat = 0x004;
constexpr uint32_t reg_vcount = 0x006;
constexpr uint32_t reg_bg2cnt = 0x00C;
constexpr uint32_t reg_bg2pa = 0x020;
constexpr uint32_t reg_bg2pb = 0x022;
constexpr uint32_t reg_bg2pc = 0x024;
constexpr uint32_t reg_bg2pd = 0x026;
constexpr uint32_t reg_bg2x = 0x028;
constexpr uint32_t reg_bg2y = 0x02C;
constexpr uint32_t reg_bg3pa = 0x030;
constexpr uint32_t reg_bg3pb = 0x032;
constexpr uint32_t reg_bg3pc = 0x034;
constexpr uint32_t reg_bg3pd = 0x036;
constexpr uint32_t reg_bg3x = 0x038;
constexpr uint32_t reg_bg3y = 0x03C;
constexpr uint32_t reg_win0h = 0x040;
constexpr uint32_t reg_win1h = 0x042;
constexpr uint32_t reg_win0v = 0x044;
constexpr uint32_t reg_win1v = 0x046;
constexpr uint32_t reg_winin = 0x048;
constexpr uint32_t reg_winout = 0x04A;
constexpr uint32_t reg_bldcnt = 0x050;
constexpr uint32_t reg_bldalpha = 0x052;
constexpr uint32_t reg_bldy = 0x054;
constexpr uint32_t reg_sound1cnt_l = 0x060;
constexpr uint32_t reg_sound1cnt_h = 0x062;
constexpr uint32_t reg_sound1cnt_x = 0x064;
constexpr uint32_t reg_sound2cnt_l = 0x068;
constexpr uint32_t reg_sound2cnt_h = 0x06C;
constexpr uint32_t reg_sound3cnt_l = 0x070;
constexpr uint32_t reg_sound3cnt_h = 0x072;
constexpr uint32_t reg_sound3cnt_x = 0x074;
constexpr uint32_t reg_sound4cnt_l = 0x078;
constexpr uint32_t reg_sound4cnt_h = 0x07C;
constexpr uint32_t reg_soundcnt_l = 0x080;
constexpr uint32_t reg_soundcnt_h = 0x082;
constexpr uint32_t reg_soundcnt_x = 0x084;
constexpr uint32_t reg_soundbias = 0x088;
constexpr uint32_t reg_wave_ram = 0x090;
constexpr uint32_t reg_fifo_a = 0x0A0;
constexpr uint32_t reg_fifo_b = 0x0A4;
constexpr uint32_t reg_dma0sad = 0x0B0;  // channel x at + 12x: SAD, DAD +4, CNT_L +8, CNT_H +0xA
constexpr uint32_t reg_tm0cnt_l = 0x100;  // timer x at + 4x: CNT_L, CNT_H +2
constexpr uint32_t reg_siocnt = 0x128;
constexpr uint32_t reg_keyinput = 0x130;
constexpr uint32_t reg_ie = 0x200;
constexpr uint32_t reg_if = 0x202;
constexpr uint32_t reg_ime = 0x208;

constexpr uint32_t dma_sad(uint32_t x) { return reg_dma0sad + 12 * x; }
constexpr uint32_t dma_dad(uint32_t x) { return reg_dma0sad + 12 * x + 4; }
constexpr uint32_t dma_cnt_l(uint32_t x) { return reg_dma0sad + 12 * x + 8; }
constexpr uint32_t dma_cnt_h(uint32_t x) { return reg_dma0sad + 12 * x + 10; }
constexpr uint32_t tm_cnt_l(uint32_t t) { return reg_tm0cnt_l + 4 * t; }
constexpr uint32_t tm_cnt_h(uint32_t t) { return reg_tm0cnt_l + 4 * t + 2; }

// Interrupt request bits of IE and IF.
constexpr uint16_t irq_vblank = 1u << 0;
constexpr uint16_t irq_hblank = 1u << 1;
constexpr uint16_t irq_vcount = 1u << 2;
constexpr uint16_t irq_timer0 = 1u << 3;
constexpr uint16_t irq_dma0 = 1u << 8;

// Direct access to the I/O block by device code and the host (no side effects).
inline uint16_t io_read16(const machine* m, uint32_t off) {
    uint16_t v;
    std::memcpy(&v, m->io + (off & 0x3fe), 2);
    return v;
}
inline void io_write16(machine* m, uint32_t off, uint16_t v) {
    std::memcpy(m->io + (off & 0x3fe), &v, 2);
}
inline uint32_t io_read32(const machine* m, uint32_t off) {
    uint32_t v;
    std::memcpy(&v, m->io + (off & 0x3fc), 4);
    return v;
}

// Little-endian halfword access into a byte array of the record.
inline uint16_t load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline void store16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
inline uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Resets the record to its power-on state: clears everything but rom, loads
// the save image from save_path (when not null) and sets the reset values.
void boot(machine* m, const char* save_path, FILE* unknown_log, uint8_t trace);
