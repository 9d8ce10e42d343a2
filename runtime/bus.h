// The memory bus: the only road from guest code to guest memory.
#pragma once

#include "machine.h"

uint32_t rd8(machine* m, uint32_t address);
uint32_t rd16(machine* m, uint32_t address);
uint32_t rd32(machine* m, uint32_t address);
void wr8(machine* m, uint32_t address, uint32_t value);
void wr16(machine* m, uint32_t address, uint32_t value);
void wr32(machine* m, uint32_t address, uint32_t value);
