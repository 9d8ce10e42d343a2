// Runs a kit cartridge the way the host's slice loop does and reads the
// result block that the cartridge writes into external work RAM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/machine.h"

namespace cart {

// The result block (see cartridges/kit/kit.inc): magic, state, checks,
// failures, first failing check with its two values, last check reached and
// eight words for the cartridge's own use.
struct result {
    uint32_t magic;
    uint32_t state;
    uint32_t checks;
    uint32_t failures;
    uint32_t first_id;
    uint32_t got;
    uint32_t want;
    uint32_t last_id;
    uint32_t aux[8];
};

constexpr uint32_t result_address = 0x0203ff00;
constexpr uint32_t result_magic = 0x4e52544b;
constexpr uint32_t state_running = 1;
constexpr uint32_t state_done = 2;

// How the slices call into the guest: through the dispatcher, or through the
// interpreter alone as the host's interpreter-only mode does.
enum class mode { dispatch, interpreter };

struct machine_deleter {
    void operator()(machine* m) const { ::operator delete(m); }
};
using machine_ptr = std::unique_ptr<machine, machine_deleter>;

struct run {
    machine_ptr m;
    bool loaded = false;   // the image was read
    bool done = false;     // the result block reached state done
    bool stalled = false;  // a slice made no progress (the loop would spin)
    uint32_t slices = 0;
};

// Path of a built cartridge image: build/cartridges/NAME.gba.
std::string image_path(const char* name);

// Boots the image (record on the heap, ROM copied in, no save file) and runs
// 96-step slices until the result block says done, the machine stops, or
// max_frames frames have passed. The host's frame-end clearing of the sample
// buffer is done after every slice that ended a frame.
run run_cartridge(const std::string& image, mode how, uint32_t max_frames);

// Runs one slice exactly as the host does.
void run_slice(machine* m, mode how);

result read_result(const machine* m);

// Human-readable summary of the result block for failure messages.
std::string describe(const result& r);

// Passes when the run finished (main returned) with at least one check, no
// failed check, and the last check reached being last_id.
::testing::AssertionResult all_checks_passed(const run& r, uint32_t last_id);

// Passes when the run stopped on an unsupported operation counted once, at the
// PC the cartridge wrote into aux 0, with its first check passed and aux 1
// (written only if execution went on) still 0.
::testing::AssertionResult stopped_as_announced(const run& r);

// A framebuffer pixel the picture must have, 0xAARRGGBB.
struct pixel {
    int x, y;
    uint32_t argb;
    const char* what;
};

// The output colour of a 15-bit BGR colour: each 5-bit channel c becomes
// c * 255 / 31 rounded down, alpha opaque.
constexpr uint32_t argb(uint16_t bgr) {
    const uint32_t r = bgr & 31, g = (bgr >> 5) & 31, b = (bgr >> 10) & 31;
    return 0xff000000u | (r * 255 / 31) << 16 | (g * 255 / 31) << 8 | (b * 255 / 31);
}

// Every pixel of the table that the framebuffer does not have, one per line.
std::string pixel_mismatches(const machine* m, const pixel* table, size_t count);

// Names of the fields in which two machine records differ, leaving out the
// counters that may legitimately differ between the two execution paths.
std::string state_differences(const machine* a, const machine* b);

}  // namespace cart
