// The frame loop: slices of guest work, frame-end work and pacing.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/app.h"
#include "runtime/dispatch.h"
#include "runtime/eeprom.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace {

constexpr int32_t slice_steps = 96;

void run_slice(host_app* h) {
    machine* m = h->m;
    const options& o = h->opt;
    uint32_t limit = static_cast<uint32_t>(o.frames);
    m->trace = o.trace && (limit <= 12 || m->frames + 1 >= limit) ? 1 : 0;
    m->budget = slice_steps;
    irq_check(m);
    while (m->budget > 0 && !m->stopped) {
        if (m->halted) {
            // A halted CPU still lets time pass, so frames keep ending, a
            // budget unit for each step of 3 cycles. No request is pending
            // (it would have ended the halt), and none can arise before the
            // quiet stretch ends: the steps up to there pass at once, with
            // the same effect as one by one.
            if (const uint64_t quiet = quiet_steps(m)) {
                const uint64_t n = std::min<uint64_t>(quiet, static_cast<uint64_t>(m->budget));
                m->cycles += 3 * n;
                m->budget -= static_cast<int32_t>(n);
            } else {
                hardware_step(m);
                m->budget -= 1;
            }
        } else if (o.interpreter && !(m->irq_active && m->regs[reg_pc] == irq_return_address)) {
            fallback(m);
        } else {
            dispatch(m);
        }
        irq_check(m);
    }
}

void pace(host_app* h) {
    frame_loop& l = h->loop;
    uint64_t multiplier = 1, divisor = 1;
    if (h->desk.speed > 1.0) {
        divisor = 3;
    } else if (h->desk.speed < 1.0) {
        multiplier = 2;
    }
    const uint64_t scale = divisor << 24;
    uint64_t total = multiplier * h->frequency * frame_cycles + l.pacer_remainder;
    uint64_t period = total / scale;
    l.pacer_remainder = total % scale;
    uint64_t deadline = l.pacer_base + period;
    uint64_t now = SDL_GetPerformanceCounter();
    // More than a tenth of a second late: restart the schedule from now.
    l.pacer_base = deadline + l.late_limit >= now ? deadline : now;
    for (uint64_t t = SDL_GetPerformanceCounter(); t < l.pacer_base;
         t = SDL_GetPerformanceCounter()) {
        uint64_t ms = (l.pacer_base - t) * 1000 / h->frequency;
        // The last millisecond is polled, so the wake-up lands close to the deadline.
        SDL_Delay(ms > 1 ? static_cast<uint32_t>(ms - 1) : 0);
    }
}

double ms_between(const host_app* h, uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(h->frequency);
}

void frame_end(host_app* h) {
    machine* m = h->m;
    const options& o = h->opt;
    frame_loop& l = h->loop;
    uint32_t f = m->frames;
    bool timed = h->times.file != nullptr;
    hardware_sync(m);  // the samples due up to now

    if (f % 60 == 0) {
        eeprom_flush(m);
        host_save_notice(h);
    }
    uint64_t present_start = timed ? SDL_GetPerformanceCounter() : 0;
    desktop_pixels(&h->desk, m->framebuffer, h->overlay);
    desktop_present(h->renderer, h->texture, h->overlay, h->desk.integer_scale != 0);
    uint64_t present_end = timed ? SDL_GetPerformanceCounter() : 0;

    // Video frames: even frame numbers within [start, end).
    if (h->video.file && f % 2 == 0 && f >= static_cast<uint32_t>(o.video_start) &&
        f < static_cast<uint32_t>(o.video_end))
        review_write(&h->video, m->framebuffer, sizeof m->framebuffer);
    review_write(&h->sound, m->samples, m->sample_count * sizeof(int16_t));
    if (h->hashes.file) review_printf(&h->hashes, "%u %08x\n", f, frame_hash(m->framebuffer));
    if (o.snapshots && f % 300 == 0) {
        char path[1024];
        int n = std::snprintf(path, sizeof path, "%s/%06u.ppm", o.snapshots, f);
        // A cut name would land on some other file: skip this snapshot instead.
        bool written = false;
        if (n >= 0 && static_cast<size_t>(n) < sizeof path)
            written = capture(m, path);
        else
            std::fprintf(stderr, "%s/%06u.ppm: %s\n", o.snapshots, f, std::strerror(ENAMETOOLONG));
        if (!written) h->snapshots_failed = true;
    }

    uint64_t capture_end = 0;
    uint32_t underruns_before = 0;
    uint64_t backpressure_before = 0;
    if (timed) {
        capture_end = SDL_GetPerformanceCounter();
        underruns_before = h->audio.underruns;
        backpressure_before = h->audio.backpressure_ticks;
    }

    if (!h->desk.muted && !o.benchmark && h->desk.speed == 1.0 && m->sample_count != 0) {
        if (!audio_queue(&h->audio, m->samples, 2 * m->sample_count)) {
            std::fprintf(stderr, "Audio queue failed: %s\n", SDL_GetError());
            h->desk.muted = 1;
            audio_clear(&h->audio);
        }
    }
    m->sample_count = 0;
    uint64_t audio_end = SDL_GetPerformanceCounter();
    if (!o.benchmark) pace(h);
    uint64_t pace_end = SDL_GetPerformanceCounter();

    if (timed) {
        review_printf(&h->times, "%u,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%u,%u,%.6f\n", f,
                      ms_between(h, l.previous_end, pace_end),
                      ms_between(h, l.previous_end, audio_end),
                      ms_between(h, l.previous_end, present_start),
                      ms_between(h, present_start, present_end),
                      ms_between(h, present_end, capture_end),
                      ms_between(h, capture_end, audio_end), ms_between(h, audio_end, pace_end),
                      h->audio.underruns, h->audio.underruns - underruns_before,
                      ms_between(h, 0, h->audio.backpressure_ticks - backpressure_before));
    }
    l.previous_end = pace_end;
    l.last_frame = f;
    l.input_due = true;
}

}  // namespace

void host_save_notice(host_app* h) {
    const machine* m = h->m;
    // Progress the game made that cannot be kept: the flush failed, or this
    // run has no save file it may write (refused at start-up).
    if (m->ee_dirty && (m->save_failures != 0 || !m->save_path)) {
        desktop_notice(&h->desk, m->save_failures != 0 && m->save_error == platform_read_only
                                     ? save_read_only_notice
                                     : save_failed_notice);
        return;
    }
    // Saved again: a save notice still on screen goes at once.
    if (std::strcmp(h->desk.notice, save_failed_notice) == 0 ||
        std::strcmp(h->desk.notice, save_read_only_notice) == 0)
        h->desk.notice[0] = '\0';
}

void host_run(host_app* h) {
    machine* m = h->m;
    frame_loop& l = h->loop;
    l.last_frame = 0;
    l.input_due = true;
    l.input_latch = false;
    l.pacer_base = h->start_counter;
    l.pacer_remainder = 0;
    l.late_limit = h->frequency / 10;
    l.previous_end = h->start_counter;
    l.previous_menu = h->desk.menu_open != 0;
    l.previous_speed = 1.0;
    l.previous_muted = h->desk.muted != 0;
    const uint32_t limit = static_cast<uint32_t>(h->opt.frames);

    for (;;) {
        if (m->stopped || (limit != 0 && m->frames >= limit)) break;
        if (l.input_due || h->desk.menu_open) {
            bool quit = false;
            host_command command = host_command_step(h, &quit);
            if (h->desk.menu_open) {
                // A screenshot of this pass already composed the frame; it is
                // shown as saved, and its notice follows from the next pass.
                if (command != command_screenshot)
                    desktop_pixels(&h->desk, m->framebuffer, h->overlay);
                if (quit) break;
                desktop_present(h->renderer, h->texture, h->overlay, h->desk.integer_scale != 0);
                SDL_Delay(8);
                continue;
            }
            if (quit) break;
            host_guest_keys(h, command);
        }
        run_slice(h);
        if (m->frames == l.last_frame) {
            l.input_due = false;
            continue;
        }
        frame_end(h);
    }
}
