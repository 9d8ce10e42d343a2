// Random cartridges: code and data of any shape run through the dispatcher and
// the interpreter for a bounded number of slices, as the frame loop runs them.
// Nothing may crash or touch memory outside the record; an undecodable word or
// an unsupported service stops the run cleanly.
//
// The input's first byte picks the start (ARM or Thumb, and whether the
// interpreter alone runs it); the rest is the cartridge's first bytes,
// repeated over the first 64 KiB, and copied once into internal RAM, where
// guest code can reach it too.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "runtime/machine.h"

namespace {

constexpr int32_t slice_steps = 96;
constexpr int slices = 100;

machine* record() {
    static machine* m = [] {
        auto* r = static_cast<machine*>(::operator new(sizeof(machine)));
        std::memset(static_cast<void*>(r), 0, sizeof(machine));
        return r;
    }();
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t how = data[0];
    ++data;
    --size;
    machine* m = record();
    const size_t window = 64 * 1024;
    for (size_t at = 0; at < window; at += size)
        std::memcpy(m->rom + at, data, size < window - at ? size : window - at);
    std::memset(m->rom + window, 0xff, sizeof(m->rom) - window);
    boot(m, nullptr, nullptr, 0);
    std::memcpy(m->iwram, data, size < sizeof(m->iwram) ? size : sizeof(m->iwram));
    if (how & 1) {
        m->cpsr |= 0x20;  // start in Thumb state
    }
    const bool interpreter = how & 2;
    for (int s = 0; s < slices && !m->stopped; ++s) {
        m->budget = slice_steps;
        irq_check(m);
        while (m->budget > 0 && !m->stopped) {
            if (m->halted) {
                hardware_advance(m, 3);
                m->budget -= 1;
            } else if (interpreter && !(m->irq_active && m->regs[reg_pc] == irq_return_address)) {
                fallback(m);
            } else {
                dispatch(m);
            }
            irq_check(m);
        }
    }
    return 0;
}
