// Shutdown: exit diagnostics, final outputs, statistics, release and status.
#include <cerrno>
#include <cstring>

#include "coverage/coverage.h"
#include "host/app.h"
#include "host/stats.h"
#include "runtime/bus.h"
#include "runtime/eeprom.h"
#include "runtime/hw_time.h"

int host_shutdown(host_app* h) {
    machine* m = h->m;
    const options& o = h->opt;
    hardware_sync(m);  // the clocks, timers and samples as of the last step

    // The player's save comes first, before anything that can block or fail:
    // a line to a standard error whose reader has gone, a final screenshot
    // into a pipe that nobody reads, a full disk. From here on a signal ends
    // the process at once.
    host_save_begins();
    eeprom_flush(m);
    host_save_written();

    std::fprintf(stderr, "timers=%04x/%04x %04x/%04x IE=%04x IF=%04x irq=%u lr=%08x\n",
                 m->timer_reload[0], rd16(m, 0x04000102), m->timer_reload[1],
                 rd16(m, 0x04000106), rd16(m, 0x04000200), rd16(m, 0x04000202),
                 m->irq_active ? 1u : 0u, m->regs[reg_lr]);
    std::fprintf(stderr, "interrupted=%08x return=%08x hook=%08x\n", m->irq_saved[15],
                 m->irq_saved[14], rd32(m, irq_hook_address));

    // A review run's requested outputs must be whole: each one that is not
    // has been reported with its path, and makes the exit status 1.
    char incomplete[256] = "";
    auto output_failed = [&incomplete](const char* option) {
        std::strncat(incomplete, " ", sizeof incomplete - std::strlen(incomplete) - 1);
        std::strncat(incomplete, option, sizeof incomplete - std::strlen(incomplete) - 1);
    };

    if (o.screenshot && !capture(m, o.screenshot)) output_failed("--screenshot");
    review_close(&h->video);
    review_close(&h->sound);
    review_close(&h->hashes);
    review_close(&h->times);
    if (h->video.failed) output_failed("--video");
    if (h->sound.failed) output_failed("--audio-dump");
    if (h->hashes.failed) output_failed("--frame-hashes");
    if (h->times.failed) output_failed("--frame-times");
    if (o.snapshots && h->snapshots_failed) output_failed("--snapshots");

    std::fprintf(stderr,
                 "frames=%u pc=%08x cpsr=%08x instructions=%llu compiled=%llu fallback=%llu "
                 "unknown=%u unsupported=%u dispcnt=%04x\n",
                 m->frames, m->regs[reg_pc], m->cpsr,
                 static_cast<unsigned long long>(m->instructions),
                 static_cast<unsigned long long>(m->compiled_steps),
                 static_cast<unsigned long long>(m->fallback_steps), m->unknown_targets,
                 m->unsupported, io_read16(m, reg_dispcnt));

    uint32_t state = state_hash(m);
    run_times t{};
    uint64_t now = SDL_GetPerformanceCounter();
    t.elapsed_seconds =
        static_cast<double>(now - h->start_counter) / static_cast<double>(h->frequency);
    t.cpu_seconds = cpu_time() - h->start_cpu;
    // One device frame is a stereo pair of 16-bit samples: 4 bytes.
    int freq = h->audio.obtained.freq;
    t.max_queue_ms = freq == 0 ? 0.0 : h->audio.max_queued * 1000.0 / (4.0 * freq);
    t.backpressure_seconds =
        static_cast<double>(h->audio.backpressure_ticks) / static_cast<double>(h->frequency);
    double fps = t.elapsed_seconds == 0.0 ? 0.0 : m->frames / t.elapsed_seconds;
    double share = t.elapsed_seconds == 0.0 ? 0.0 : 100.0 * t.cpu_seconds / t.elapsed_seconds;
    std::fprintf(stderr,
                 "Performance: %.3f fps, %.3f CPU seconds, %.1f%% of one CPU; audio "
                 "underruns=%u max_queue=%.1f ms\n",
                 fps, t.cpu_seconds, share, h->audio.underruns, t.max_queue_ms);

    char line[1024];
    stats_format(line, sizeof line, m, state, t, h->audio.underruns);
    // The default statistics file is reported when it fails, but only one
    // that was asked for decides the status.
    if (!stats_write(h->stats_path, line) && o.stats) output_failed("--stats");

    if (FILE* log = m->unknown_log) {
        const bool write_error = std::ferror(log) != 0;
        const bool close_error = std::fclose(log) != 0;
        if ((write_error || close_error) && o.unknown_log) {
            std::fprintf(stderr, "Unknown-target log %s: %s\n", h->unknown_path,
                         close_error ? std::strerror(errno) : "write error");
            output_failed("--unknown-log");
        }
        m->unknown_log = nullptr;
        h->unknown_log = nullptr;
    }
    if (h->controller) SDL_GameControllerClose(h->controller);
    audio_close(&h->audio);
    SDL_free(h->user_folder);
    SDL_DestroyTexture(h->texture);
    SDL_DestroyRenderer(h->renderer);
    SDL_DestroyWindow(h->window);
    SDL_Quit();

    int status = 0;
    if (m->unsupported != 0 || m->ee_dirty) status = 1;
    // A review run that a signal ended before its last frame has not shown
    // what it was run for; its outputs hold only the frames it reached.
    const uint32_t limit = static_cast<uint32_t>(o.frames);
    if (const int sig = host_quit_signal();
        sig != 0 && limit != 0 && m->frames < limit && !m->stopped) {
        std::fprintf(stderr, "Review run cut short by %s at frame %u of %u (--frames)\n",
                     host_signal_name(sig), m->frames, limit);
        status = 1;
    }
    if (incomplete[0]) {
        std::fprintf(stderr, "Review output incomplete:%s\n", incomplete);
        status = 1;
    }
    int coverage_error = 0;
    if (o.coverage && !coverage_finish(m, o.coverage, &coverage_error)) {
        std::fprintf(stderr, "Coverage output incomplete: --coverage %s: %s\n", o.coverage,
                     coverage_error != 0 ? std::strerror(coverage_error)
                                         : "more tuples than the table holds; some were lost");
        status = 1;
    }
    std::free(m);
    h->m = nullptr;
    return status;
}
