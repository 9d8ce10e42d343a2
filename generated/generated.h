// The interface between the runtime and the code generated for one cartridge.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/machine.h"
#include "runtime/tick.h"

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

// What the last look-ups found, by key: a row's function, or that there is
// none. The host's loop looks a key up after every slice, and an instruction
// that only the interpreter runs is looked up each time it runs. The slot
// holds the function itself, so a hit reads nothing else.
struct entry_cache_slot {
    uint32_t key_plus_one;  // 0: empty
    generated_fn function;  // nullptr: the key has no row
};
constexpr size_t entry_cache_size = 4096;

inline bool generated_call(machine* m, const entry_row* rows, size_t count,
                           entry_cache_slot* cache) {
    const uint32_t key = m->regs[reg_pc] | ((m->cpsr >> 5) & 1);
    entry_cache_slot& slot = cache[(key ^ (key >> 12)) & (entry_cache_size - 1)];
    generated_fn function;
    if (slot.key_plus_one == key + 1 && key + 1 != 0) {
        function = slot.function;
    } else {
        const entry_row* row = generated_lookup(rows, count, key);
        function = row ? row->function : nullptr;
        slot = {key + 1, function};
    }
    if (!function) return false;
    function(m);
    grant_return(m);
    return true;
}
