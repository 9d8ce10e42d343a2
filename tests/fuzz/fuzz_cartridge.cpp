// Random cartridges: code and data of any shape run through the dispatcher and
// the interpreter for a bounded number of slices, as the frame loop runs them.
// Nothing may crash or touch memory outside the record; an undecodable word or
// an unsupported service stops the run cleanly.
//
// A single guest instruction can ask for a great deal of work: a BIOS copy of
// two million units over the 1 KiB mirrors of the I/O area restarts the DMA
// channels on every pass, and a loop of stores into the DMA registers starts
// a transfer of up to 64 Ki units each time. That is the guest's request, not
// a hang, so the harness keeps each input to a bounded amount of work: BIOS
// copies are cut to 512 units (a long copy runs the same code as a short one)
// and a run ends after two seconds of host time, checked between steps. A
// step that never ends still meets the fuzzer's own timeout.
//
// The input's first byte picks the start (ARM or Thumb, and whether the
// interpreter alone runs it); the rest is the cartridge's first bytes,
// repeated over the first 64 KiB, and copied once into internal RAM, where
// guest code can reach it too.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/bus.h"
#include "runtime/decode.h"
#include "runtime/dispatch.h"
#include "runtime/hw_time.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "runtime/machine.h"

namespace {

constexpr int32_t slice_steps = 96;
constexpr int slices = 100;
constexpr uint32_t longest_bios_copy = 512;
constexpr auto longest_run = std::chrono::seconds(2);

// Shortens the BIOS copy the next instruction would start, if any. The
// instruction is fetched as the interpreter fetches it, except from the
// EEPROM port, where a load takes a bit (and a bit is never a SWI).
void shorten_bios_copy(machine* m) {
    const uint32_t pc = m->regs[reg_pc];
    if ((pc >> 24) == 0x0d) return;
    uint32_t service;
    if (m->cpsr & cpsr_t) {
        const thumb_decoded d = decode_thumb(rd16(m, pc) & 0xFFFF);
        if (d.form != thumb_form::swi) return;
        service = d.args[0];
    } else {
        const arm_decoded d = decode_arm(rd32(m, pc));
        if (d.form != arm_form::swi) return;
        service = d.args[0];
    }
    if (service != 0x0B && service != 0x0C) return;
    uint32_t& control = m->regs[2];
    if ((control & 0x1FFFFF) > longest_bios_copy)
        control = (control & ~0x1FFFFFu) | longest_bios_copy;
}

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
    const auto deadline = std::chrono::steady_clock::now() + longest_run;
    for (int s = 0; s < slices && !m->stopped; ++s) {
        m->budget = slice_steps;
        irq_check(m);
        while (m->budget > 0 && !m->stopped) {
            if (std::chrono::steady_clock::now() > deadline) return 0;
            if (m->halted) {
                hardware_advance(m, 3);
                m->budget -= 1;
            } else {
                shorten_bios_copy(m);
                if (interpreter && !(m->irq_active && m->regs[reg_pc] == irq_return_address))
                    fallback(m);
                else
                    dispatch(m);
            }
            irq_check(m);
        }
    }
    return 0;
}
