// Guest time: timers, display lines and frames, sample periods.
#pragma once

#include "machine.h"

void hardware_advance(machine* m, uint32_t cycles);
