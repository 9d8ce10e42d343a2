// The menu and input scripts: any bytes give a valid script or a fault that
// names a line of the input; a valid script never holds more entries than fit,
// a menu word that is not one, an input event whose first frame is not below
// its end or a mask above the ten buttons.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/review.h"

namespace {

uint32_t line_count(const uint8_t* data, size_t size) {
    uint32_t lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    return lines;
}

FILE* open_bytes(const uint8_t* data, size_t size) {
    // fmemopen refuses a zero-length buffer; an empty script reads as one.
    return size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : std::fopen("/dev/null", "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool menu = size && (data[0] & 1);
    if (size) {
        ++data;
        --size;
    }
    FILE* f = open_bytes(data, size);
    if (!f) return 0;
    script_fault fault{};
    if (menu) {
        static menu_script s;
        std::memset(&s, 0, sizeof s);
        if (menu_script_read(&s, f, &fault)) {
            if (s.count > menu_script_max) std::abort();
            for (uint32_t i = 0; i < s.count; ++i)
                if (!menu_script_word(s.entries[i].word)) std::abort();
        } else if (fault.line == 0 || fault.line > line_count(data, size) || !fault.what[0]) {
            std::abort();
        }
    } else {
        static input_script s;
        std::memset(&s, 0, sizeof s);
        if (input_script_read(&s, f, &fault)) {
            if (s.count > input_script_max) std::abort();
            for (uint32_t i = 0; i < s.count; ++i)
                if (s.events[i].first >= s.events[i].end || s.events[i].mask > 0x3ff) std::abort();
        } else if (fault.line == 0 || fault.line > line_count(data, size) || !fault.what[0]) {
            std::abort();
        }
    }
    std::fclose(f);
    return 0;
}
