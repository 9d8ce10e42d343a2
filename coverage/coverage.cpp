#include "coverage.h"

bool coverage_start(machine*) { return false; }
void coverage_pc(machine*) {}
void coverage_branch(machine*, uint32_t, uint32_t) {}
void coverage_read(machine*, uint32_t) {}
void coverage_transfer(machine*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void coverage_bios_source(machine*, uint32_t) {}
bool coverage_finish(machine*, const char*) { return true; }
