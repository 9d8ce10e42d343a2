// Run statistics, the state hash and the ROM identity check.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/machine.h"

struct audio_output;

// 32-bit FNV-1a over the six guest memories, r0-r15 and the CPSR.
uint32_t state_hash(const machine* m);

// Process CPU time (user + kernel) in seconds; 0.0 when unknown.
double cpu_time();

struct run_times {
    double elapsed_seconds;
    double cpu_seconds;
    double max_queue_ms;
    double backpressure_seconds;
};

// The statistics line (JSON, keys in fixed order, ended by a newline) into
// `out`; returns its length (as snprintf does).
int stats_format(char* out, size_t size, const machine* m, uint32_t state, const run_times& t,
                 uint32_t underruns);

// Writes the statistics file; failures are reported on stderr. False when
// the file was not written completely.
bool stats_write(const char* path, const char* line);
