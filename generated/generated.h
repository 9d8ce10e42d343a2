// The interface between the runtime and the code generated for one cartridge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/machine.h"

using generated_fn = void (*)(machine*);

struct entry_row {
    uint32_t key;  // guest address | 1 for Thumb
    generated_fn function;
};

// Build constants of the cartridge the generated module was made from.
extern const uint32_t recompiled_rom_crc;
extern const uint32_t recompiled_function_count;

// Looks the current entry key up in the module's entries and, when a row
// exists, calls its function. Returns whether a row was found.
bool generated_dispatch(machine* m);

// Lower-bound binary search over a sorted entry table; the generated module
// implements generated_dispatch with it.
inline const entry_row* generated_lookup(const entry_row* rows, size_t count, uint32_t key) {
    size_t lo = 0, hi = count;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (rows[mid].key < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == count || rows[lo].key != key) return nullptr;
    return &rows[lo];
}

// The rows found last, by key: the host's loop looks a key up after every
// slice, and most slices end in a few places (loop heads, waits).
constexpr size_t entry_cache_size = 1024;

inline bool generated_call(machine* m, const entry_row* rows, size_t count,
                           const entry_row** cache) {
    const uint32_t key = m->regs[reg_pc] | ((m->cpsr >> 5) & 1);
    const entry_row*& slot = cache[(key ^ (key >> 10)) & (entry_cache_size - 1)];
    const entry_row* row = slot;
    if (!row || row->key != key) {
        row = generated_lookup(rows, count, key);
        if (!row) return false;
        slot = row;
    }
    row->function(m);
    return true;
}
