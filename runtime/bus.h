// The memory bus: the only road from guest code to guest memory.
#pragma once

#include "machine.h"

uint32_t rd8(machine* m, uint32_t address);
uint32_t rd16(machine* m, uint32_t address);
uint32_t rd32(machine* m, uint32_t address);
void wr8(machine* m, uint32_t address, uint32_t value);
void wr16(machine* m, uint32_t address, uint32_t value);
void wr32(machine* m, uint32_t address, uint32_t value);

// The code guard of generated functions for code that runs from work RAM:
// whether the instruction now in memory at `address` differs from the one
// translated. The load is rd32's (ARM) or rd16's (Thumb); at an aligned work
// RAM address that is the bytes themselves (work RAM loads have no side
// effects, and the coverage logger records cartridge reads only), so the
// common case needs no call.
inline bool code_guard32(machine* m, uint32_t address, uint32_t word) {
    if ((address >> 24) == 0x03 && !(address & 3)) return load32(m->iwram + (address & 0x7fff)) != word;
    if ((address >> 24) == 0x02 && !(address & 3)) return load32(m->ewram + (address & 0x3ffff)) != word;
    return rd32(m, address) != word;
}
inline bool code_guard16(machine* m, uint32_t address, uint32_t half) {
    if ((address >> 24) == 0x03 && !(address & 1)) return load16(m->iwram + (address & 0x7fff)) != half;
    if ((address >> 24) == 0x02 && !(address & 1)) return load16(m->ewram + (address & 0x3ffff)) != half;
    return (rd16(m, address) & 0xFFFF) != half;
}
