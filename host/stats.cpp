/*
 * Computes the run's state hash and writes the statistics line. state_hash folds the guest
 * memories and then the registers into one FNV-1a hash; a caller passes that value to
 * stats_format, which puts it beside the machine's counters and the run times in one JSON line,
 * and stats_write then writes that line to a file.
 */
#include "stats.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "generated/generated.h"
#include "platform/platform.h"

namespace {

// One FNV-1a pass: each byte is XORed into h before the multiply by the 32-bit FNV prime, and the
// product wraps modulo 2^32. Passing the previous result back in as h lets several buffers hash as
// one stream.
uint32_t fnv1a(uint32_t h, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
}

}  // namespace

uint32_t state_hash(const machine* m) {
    // The FNV-1a 32-bit offset basis. The memories are folded in a fixed order, so reordering
    // these calls changes every hash.
    uint32_t h = 0x811c9dc5u;
    h = fnv1a(h, m->ewram, sizeof m->ewram);
    h = fnv1a(h, m->iwram, sizeof m->iwram);
    h = fnv1a(h, m->io, sizeof m->io);
    h = fnv1a(h, m->palette, sizeof m->palette);
    h = fnv1a(h, m->vram, sizeof m->vram);
    h = fnv1a(h, m->oam, sizeof m->oam);
    // r0-r15 fill bytes 0-63 and the CPSR fills bytes 64-67. Each is copied as stored in memory,
    // so the hash follows the host's byte order.
    uint8_t regs[68];
    for (int r = 0; r < 16; ++r) std::memcpy(regs + 4 * r, &m->regs[r], 4);
    std::memcpy(regs + 64, &m->cpsr, 4);
    return fnv1a(h, regs, sizeof regs);
}

double cpu_time() { return platform_cpu_seconds(); }

int stats_format(char* out, size_t size, const machine* m, uint32_t state, const run_times& t,
                 uint32_t underruns) {
    // A result of size or more means the line was cut short; a negative one means formatting
    // failed.
    return std::snprintf(
        out, size,
        "{\"frames\":%u,\"pc\":\"%08x\",\"instructions\":%llu,\"compiled_steps\":%llu,"
        "\"fallback_steps\":%llu,\"unknown_targets\":%u,\"unsupported\":%u,"
        "\"functions_compiled\":%u,\"state_hash\":\"%08x\",\"cycles\":%llu,"
        "\"audio_samples\":%u,\"audio_hash\":\"%016llx\",\"save_writes\":%u,"
        "\"elapsed_seconds\":%.6f,\"cpu_seconds\":%.6f,\"audio_underruns\":%u,"
        "\"audio_max_queue_ms\":%.3f,\"audio_backpressure_seconds\":%.6f,\"stopped\":%s}\n",
        m->frames, m->regs[reg_pc], static_cast<unsigned long long>(m->instructions),
        static_cast<unsigned long long>(m->compiled_steps),
        static_cast<unsigned long long>(m->fallback_steps), m->unknown_targets, m->unsupported,
        recompiled_function_count, state, static_cast<unsigned long long>(m->cycles),
        m->audio_samples, static_cast<unsigned long long>(m->audio_hash), m->save_writes,
        t.elapsed_seconds, t.cpu_seconds, underruns, t.max_queue_ms, t.backpressure_seconds,
        m->stopped ? "true" : "false");
}

bool stats_write(const char* path, const char* line) {
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "Statistics %s: %s\n", path, std::strerror(errno));
        return false;
    }
    bool ok = std::fputs(line, f) >= 0;
    // errno is saved right after the write, before fclose can change it. A failing fclose then
    // reports its own error instead.
    int e = errno;
    if (std::fclose(f) != 0) {
        e = errno;
        ok = false;
    }
    if (!ok) std::fprintf(stderr, "Statistics %s: %s\n", path, std::strerror(e));
    return ok;
}
