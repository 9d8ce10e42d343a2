// The coverage logger: executed code, taken jumps, transfers and ROM reads.
// Every hook site tests m->coverage for null before calling.
#pragma once

#include "runtime/machine.h"

bool coverage_start(machine* m);
void coverage_pc(machine* m);
void coverage_branch(machine* m, uint32_t target, uint32_t thumb);
void coverage_read(machine* m, uint32_t address);
void coverage_transfer(machine* m, uint32_t kind, uint32_t source, uint32_t destination,
                       uint32_t length);
void coverage_bios_source(machine* m, uint32_t service);
// Writes the coverage file and stops the logger. True when the logger was off
// or the file is whole. On false, `error` (when given) says why: the system's
// error number when the file could not be opened or written, 0 when it was
// written but the tuple table had overflowed, so tuples are missing.
bool coverage_finish(machine* m, const char* path, int* error = nullptr);
