#include "hw_time.h"

void hardware_advance(machine* m, uint32_t cycles) { m->cycles += cycles; }
