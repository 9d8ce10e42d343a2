// The scanline renderer: one iteration is a whole frame, 160 visible lines
// drawn as the display timing draws them (reference point stepped by PB/PD
// after each line). Targets: a mode 3 picture with 32 sprites in under
// 0.5 ms; a frame of the demo cartridge's own lines in under 0.1 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/demo_lines.h"
#include "runtime/machine.h"
#include "runtime/video.h"

namespace {

void sprite(machine* m, uint32_t n, uint16_t a0, uint16_t a1, uint16_t a2) {
    store16(m->oam + 8 * n, a0);
    store16(m->oam + 8 * n + 2, a1);
    store16(m->oam + 8 * n + 4, a2);
}

// A mode 3 picture, sprite tiles with some transparency, both palettes, and
// every sprite hidden.
std::unique_ptr<machine> scene() {
    auto m = std::make_unique<machine>();
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (uint32_t i = 0; i < 240 * 160; ++i) store16(m->vram + 2 * i, static_cast<uint16_t>(next() & 0x7FFF));
    for (uint32_t i = 0x14000; i < 0x18000; ++i) m->vram[i] = static_cast<uint8_t>(next() & 0x77);
    for (uint32_t i = 0; i < 512; ++i) store16(m->palette + 2 * i, static_cast<uint16_t>(next() & 0x7FFF));
    for (uint32_t n = 0; n < 128; ++n) sprite(m.get(), n, 0x0200, 0, 0);
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400 | 0x1000 | 0x0040);
    io_write16(m.get(), reg_bg2pa, 0x0100);
    io_write16(m.get(), reg_bg2pd, 0x0100);
    io_write16(m.get(), reg_bg2cnt, 2);
    return m;
}

// Window 0 and window 1 overlapping in the middle of the screen, with
// different layers inside and everything outside.
void set_windows(machine* m) {
    io_write16(m, reg_win0h, 20 << 8 | 120);
    io_write16(m, reg_win0v, 10 << 8 | 90);
    io_write16(m, reg_win1h, 200 << 8 | 60);
    io_write16(m, reg_win1v, 50 << 8 | 150);
    io_write16(m, reg_winin, 0x3F17);
    io_write16(m, reg_winout, 0x3F3F);
}

// 32 sprites of 32x32 in a grid of 8 x 4 that covers the screen, alternately
// 16 and 256 colours, with mixed priorities and flips.
void grid_of_sprites(machine* m) {
    for (uint32_t n = 0; n < 32; ++n) {
        uint32_t col = n % 8, row = n / 8;
        uint16_t colour256 = (n & 1) ? 0x2000 : 0;
        uint16_t a0 = static_cast<uint16_t>(colour256 | (row * 40));
        uint16_t a1 = static_cast<uint16_t>(0x8000 | ((n & 2) ? 0x1000 : 0) | (col * 30));
        uint16_t a2 = static_cast<uint16_t>(((n % 4) << 10) | (512 + 32 * (n % 8)));
        sprite(m, n, a0, a1, a2);
    }
}

void run_frames(benchmark::State& state, machine* m) {
    for (auto _ : state) {
        m->affine_x[0] = 0;
        m->affine_y[0] = 0;
        for (uint32_t line = 0; line < 160; ++line) {
            m->line = line;
            scanline(m);
            m->affine_x[0] += static_cast<int16_t>(io_read16(m, reg_bg2pb));
            m->affine_y[0] += static_cast<int16_t>(io_read16(m, reg_bg2pd));
        }
        benchmark::DoNotOptimize(m->framebuffer);
        benchmark::ClobberMemory();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The target scene: mode 3 and 32 sprites, no windows or effects.
void BM_FrameMode3With32Sprites(benchmark::State& state) {
    auto m = scene();
    grid_of_sprites(m.get());
    run_frames(state, m.get());
}
BENCHMARK(BM_FrameMode3With32Sprites)->Unit(benchmark::kMicrosecond);

// The same with everything on: windows 0/1 and the OBJ window, a rotated
// and scaled background, affine double-size and semi-transparent sprites,
// and alpha blending.
void BM_FrameWindowsEffectsAffine(benchmark::State& state) {
    auto m = scene();
    grid_of_sprites(m.get());
    machine* p = m.get();
    io_write16(p, reg_dispcnt, 3 | 0x0400 | 0x1000 | 0x0040 | 0xE000);
    io_write16(p, reg_bg2pa, 0x00F0);
    io_write16(p, reg_bg2pb, 0x0020);
    io_write16(p, reg_bg2pc, static_cast<uint16_t>(-0x0020));
    io_write16(p, reg_bg2pd, 0x00F0);
    set_windows(p);
    io_write16(p, reg_bldcnt, 0x2454);
    io_write16(p, reg_bldalpha, 0x0A06);
    for (uint32_t n = 32; n < 40; ++n) {
        // OBJ-window, semi-transparent and affine double-size 64x64 sprites.
        uint16_t kind = n < 34 ? 0x0800 : n < 37 ? 0x0400 : 0x0300;
        sprite(p, n, static_cast<uint16_t>(kind | ((n - 32) * 20)), static_cast<uint16_t>(0xC000 | ((n - 32) << 9) | ((n - 32) * 28)),
               static_cast<uint16_t>(512 + 8 * (n - 32)));
    }
    for (uint32_t g = 0; g < 8; ++g) {
        store16(p->oam + 32 * g + 6, static_cast<uint16_t>(0x00E0 + 8 * g));
        store16(p->oam + 32 * g + 14, 0x0040);
        store16(p->oam + 32 * g + 22, static_cast<uint16_t>(-0x0040));
        store16(p->oam + 32 * g + 30, 0x0100);
    }
    run_frames(state, p);
}
BENCHMARK(BM_FrameWindowsEffectsAffine)->Unit(benchmark::kMicrosecond);

// A worst case: all 128 entries are 64x64 sprites on screen.
void BM_Frame128LargeSprites(benchmark::State& state) {
    auto m = scene();
    for (uint32_t n = 0; n < 128; ++n) {
        sprite(m.get(), n, static_cast<uint16_t>((n * 37) % 140), static_cast<uint16_t>(0xC000 | ((n * 53) % 220)),
               static_cast<uint16_t>(512 + (n % 8) * 64));
    }
    run_frames(state, m.get());
}
BENCHMARK(BM_Frame128LargeSprites)->Unit(benchmark::kMicrosecond);

// A palette bitmap (mode 4) with windows 0/1 and the OBJ window, the grid of
// sprites with every fourth one semi-transparent, OBJ-window sprites, and
// darkening: the mix that the demo cartridge's scenes draw.
void BM_FrameMode4WindowsFade(benchmark::State& state) {
    auto m = scene();
    grid_of_sprites(m.get());
    machine* p = m.get();
    for (uint32_t i = 0; i < 240 * 160; ++i) p->vram[i] = static_cast<uint8_t>((i * 7) % 5 ? i * 13 : 0);
    io_write16(p, reg_dispcnt, 4 | 0x0400 | 0x1000 | 0x0040 | 0xE000);
    set_windows(p);
    io_write16(p, reg_bldcnt, 0x3FFF);
    io_write16(p, reg_bldalpha, 0x0A06);
    io_write16(p, reg_bldy, 6);
    for (uint32_t n = 0; n < 32; n += 4) store16(p->oam + 8 * n, static_cast<uint16_t>(load16(p->oam + 8 * n) | 0x0400));
    for (uint32_t n = 32; n < 36; ++n)
        sprite(p, n, static_cast<uint16_t>(0x0800 | ((n - 32) * 40)), static_cast<uint16_t>(0xC000 | ((n - 32) * 50)),
               static_cast<uint16_t>(512 + 8 * (n - 32)));
    run_frames(state, p);
}
BENCHMARK(BM_FrameMode4WindowsFade)->Unit(benchmark::kMicrosecond);

}  // namespace

// Single features over the bare mode 3 picture, to see where a frame's time goes.
namespace {

void BM_PartBackdropOnly(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 0);
    run_frames(state, m.get());
}
BENCHMARK(BM_PartBackdropOnly)->Unit(benchmark::kMicrosecond);

void BM_PartMode3(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400);
    run_frames(state, m.get());
}
BENCHMARK(BM_PartMode3)->Unit(benchmark::kMicrosecond);

void BM_PartMode3RotatedScaled(benchmark::State& state) {
    auto m = scene();
    machine* p = m.get();
    io_write16(p, reg_dispcnt, 3 | 0x0400);
    io_write16(p, reg_bg2pa, 0x00F0);
    io_write16(p, reg_bg2pb, 0x0020);
    io_write16(p, reg_bg2pc, static_cast<uint16_t>(-0x0020));
    io_write16(p, reg_bg2pd, 0x00F0);
    run_frames(state, p);
}
BENCHMARK(BM_PartMode3RotatedScaled)->Unit(benchmark::kMicrosecond);

void BM_PartMode3AllSpritesHidden(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400 | 0x1000);
    run_frames(state, m.get());
}
BENCHMARK(BM_PartMode3AllSpritesHidden)->Unit(benchmark::kMicrosecond);

void BM_PartMode3Windows(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400 | 0x6000);
    set_windows(m.get());
    run_frames(state, m.get());
}
BENCHMARK(BM_PartMode3Windows)->Unit(benchmark::kMicrosecond);

void BM_PartMode3AlphaBlend(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400);
    io_write16(m.get(), reg_bldcnt, 0x2454);
    io_write16(m.get(), reg_bldalpha, 0x0A06);
    run_frames(state, m.get());
}
BENCHMARK(BM_PartMode3AlphaBlend)->Unit(benchmark::kMicrosecond);

void BM_PartMode3Darken(benchmark::State& state) {
    auto m = scene();
    io_write16(m.get(), reg_dispcnt, 3 | 0x0400);
    io_write16(m.get(), reg_bldcnt, 0x00FF);
    io_write16(m.get(), reg_bldy, 6);
    run_frames(state, m.get());
}
BENCHMARK(BM_PartMode3Darken)->Unit(benchmark::kMicrosecond);

// Three 64x64 affine sprites in double-size 128x128 boxes.
void BM_PartMode3AffineSprites(benchmark::State& state) {
    auto m = scene();
    machine* p = m.get();
    io_write16(p, reg_dispcnt, 3 | 0x0400 | 0x1000 | 0x0040);
    for (uint32_t n = 0; n < 3; ++n)
        sprite(p, n, static_cast<uint16_t>(0x0300 | (n * 20)), static_cast<uint16_t>(0xC000 | (n << 9) | (n * 60)),
               static_cast<uint16_t>(512 + 8 * n));
    for (uint32_t g = 0; g < 3; ++g) {
        store16(p->oam + 32 * g + 6, static_cast<uint16_t>(0x00E0 + 8 * g));
        store16(p->oam + 32 * g + 14, 0x0040);
        store16(p->oam + 32 * g + 22, static_cast<uint16_t>(-0x0040));
        store16(p->oam + 32 * g + 30, 0x0100);
    }
    run_frames(state, p);
}
BENCHMARK(BM_PartMode3AffineSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

// The demo cartridge's own lines: eight consecutive frames of its steady
// picture (mode 4 plasma, affine semi-transparent sprites, window 0 over the
// band, darkening changed line by line), recorded from a run of
// the demo ROM and replayed one frame of 160 lines per iteration.

namespace {

constexpr uint32_t demo_first_frame = 120;
constexpr uint32_t demo_frames = 8;

const demo_lines::capture* demo_capture(benchmark::State& state) {
    static demo_lines::capture c;
    static std::string error;
    static bool done = false;
    if (!done) {
        done = true;
        if (demo_lines::record(NURV_DEMO_IMAGE, demo_first_frame, demo_frames, c, error)) {
            // The replayed states must draw what the run drew.
            machine* m = demo_lines::new_replay_machine(c);
            for (size_t i = 0; i < c.lines.size() && error.empty(); ++i) {
                demo_lines::apply(m, c, i);
                scanline(m);
                if (std::memcmp(m->framebuffer + m->line * screen_width, c.rows.data() + i * screen_width,
                                screen_width * 4) != 0)
                    error = "a replayed line differs from the run's";
            }
            demo_lines::delete_replay_machine(m);
        }
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return &c;
}

// With draw = false only the states are replayed: the cost to subtract.
void demo_frames_replayed(benchmark::State& state, bool draw) {
    const demo_lines::capture* c = demo_capture(state);
    if (!c) return;
    machine* m = demo_lines::new_replay_machine(*c);
    size_t next = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < visible_lines; ++k) {
            demo_lines::apply(m, *c, next);
            if (draw) scanline(m);
            next = next + 1 == c->lines.size() ? 0 : next + 1;
        }
        benchmark::DoNotOptimize(m->framebuffer);
        benchmark::ClobberMemory();
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["changes_per_line"] =
        static_cast<double>(c->change_offsets.size()) / static_cast<double>(c->lines.size());
    demo_lines::delete_replay_machine(m);
}

void BM_FrameDemoLines(benchmark::State& state) { demo_frames_replayed(state, true); }
BENCHMARK(BM_FrameDemoLines)->Unit(benchmark::kMicrosecond);

void BM_FrameDemoLinesReplayOnly(benchmark::State& state) { demo_frames_replayed(state, false); }
BENCHMARK(BM_FrameDemoLinesReplayOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
