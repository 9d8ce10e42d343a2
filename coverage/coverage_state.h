// Layout of the coverage logger's state. The rest of the system sees only
// the record's coverage pointer; this header is for the logger itself and
// for tests that look inside it.
#pragma once

#include <cstdint>

#include "runtime/machine.h"

constexpr uint32_t coverage_rom_size = 4194304;
constexpr uint32_t coverage_ewram_size = 262144;
constexpr uint32_t coverage_iwram_size = 32768;
constexpr uint32_t coverage_table_slots = 1u << 18;

// Tuple kinds that are not a BIOS service or DMA number.
constexpr uint32_t coverage_kind_pc = 0;
constexpr uint32_t coverage_kind_branch = 1;
constexpr uint32_t coverage_kind_dma = 2;
constexpr uint32_t coverage_kind_probe = 256;  // 256, 257, 258: the three argument probes

// Executed-map bits: which instruction set an instruction starting at an
// offset ran in.
constexpr uint8_t coverage_ran_thumb = 1;
constexpr uint8_t coverage_ran_arm = 2;

struct coverage_tuple {
    uint32_t a;
    uint32_t b;
    uint32_t c;
    uint32_t d;
    uint32_t kind;
    uint8_t used;  // 0 = empty slot
};

struct coverage_state {
    uint8_t read[coverage_rom_size];  // 1 = read through the memory bus
    uint8_t rom_executed[coverage_rom_size];
    uint8_t ewram_executed[coverage_ewram_size];
    uint8_t iwram_executed[coverage_iwram_size];
    coverage_tuple* tuples;  // coverage_table_slots slots, a block of its own
    uint8_t overflow;        // a tuple was lost because the table was full
};
