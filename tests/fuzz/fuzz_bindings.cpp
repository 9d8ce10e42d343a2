// The bindings file: any bytes are either accepted whole or rejected whole,
// and an accepted file leaves only values the host can use.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "host/bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz_support::write_file("bindings.ini", data, size);
    bindings b;
    bindings_default(&b);
    const bindings before = b;
    if (bindings_load(&b, path.c_str())) {
        if (b.deadzone < 0 || b.deadzone > 30000) std::abort();
    } else {
        // Rejected: nothing of the file is kept.
        for (uint32_t i = 0; i < action_count; ++i)
            if (b.keys[i] != before.keys[i] || b.buttons[i] != before.buttons[i]) std::abort();
        if (b.deadzone != before.deadzone) std::abort();
    }
    fuzz_support::empty_scratch_folder();
    return 0;
}
