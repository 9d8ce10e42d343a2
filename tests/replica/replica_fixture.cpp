/*
 * Loads the replica cartridge image into a zeroed machine record and boots it, then drives it one
 * step or one budget slice at a time through either the interpreter (fallback) or the dispatcher.
 * prepare_call and prepare_thumb_call set up a routine call whose lr is return_sentinel, which
 * run_to and run_sliced watch for. read_status copies the driver's status block out of external
 * work RAM. run_frames records a framebuffer hash each time a frame completes.
 */
#include "tests/replica/replica_fixture.h"

#include <cstring>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"

namespace replica {

std::string image_path() { return cart::image_path("replica"); }

cart::machine_ptr boot_replica() {
    // The record is allocated raw and zeroed, not constructed, so every field is zero before boot.
    cart::machine_ptr m(static_cast<machine*>(::operator new(sizeof(machine))));
    std::memset(m.get(), 0, sizeof(machine));
    FILE* f = std::fopen(image_path().c_str(), "rb");
    if (!f) return nullptr;
    const size_t n = std::fread(m->rom, 1, sizeof(m->rom), f);
    // One more byte after a full read shows whether the image is too long; short and long files
    // both give null.
    const bool longer = std::fgetc(f) != EOF;
    std::fclose(f);
    if (n != sizeof(m->rom) || longer) return nullptr;
    boot(m.get(), nullptr, nullptr, 0);
    return m;
}

cart::machine_ptr boot_to_main() {
    cart::machine_ptr p = boot_replica();
    if (!p) return p;
    machine* m = p.get();
    for (int i = 0; i < 400000 && read_status(m).main_calls < 2; ++i) step(m, cart::mode::interpreter);
    return p;
}

void step(machine* m, cart::mode how) {
    m->budget = 1;
    irq_check(m);
    // If irq_check uses up the single unit, the step ends with no instruction executed.
    if (m->budget <= 0 || m->stopped) return;
    if (m->halted) {
        m->budget = 0;
        return;
    }
    // Even in interpreter mode, an active interrupt sitting at irq_return_address is left to
    // dispatch.
    if (how == cart::mode::interpreter && !(m->irq_active && m->regs[reg_pc] == irq_return_address))
        fallback(m);
    else
        dispatch(m);
    irq_check(m);
}

int64_t run_to(machine* m, uint32_t pc, cart::mode how, uint64_t limit) {
    const uint64_t start = m->instructions;
    // The 2^24 guard ends the loop even when steps execute nothing, as on a halted CPU.
    for (int guard = 0; guard < 1 << 24; ++guard) {
        if (m->regs[reg_pc] == pc) return static_cast<int64_t>(m->instructions - start);
        if (m->instructions - start >= limit || m->stopped) return -1;
        step(m, how);
    }
    return -1;
}

int64_t run_sliced(machine* m, int32_t budget, cart::mode how, uint64_t limit) {
    const uint64_t start = m->instructions;
    while (m->regs[reg_pc] != return_sentinel) {
        // The limit is checked only between slices, so a run may overshoot it by up to one slice.
        if (m->stopped || m->instructions - start > limit) return -1;
        m->budget = budget;
        while (m->budget > 0 && !m->stopped && m->regs[reg_pc] != return_sentinel) {
            if (how == cart::mode::interpreter)
                fallback(m);
            else
                dispatch(m);
        }
    }
    return static_cast<int64_t>(m->instructions - start);
}

void prepare_call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    m->cpsr = 0x1f;
    m->banked_sp[0x12] = 0x0203ff00;
    // r0-r12 come from regs; missing entries become 0, and entries past the thirteenth are
    // ignored.
    for (size_t i = 0; i < 13; ++i) m->regs[i] = i < regs.size() ? regs[i] : 0;
    m->regs[reg_sp] = 0x0203f000;
    m->regs[reg_lr] = return_sentinel;
    m->regs[reg_pc] = pc;
}

void prepare_thumb_call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    prepare_call(m, pc, regs);
    // 0x20 is the Thumb bit, and bit 0 of lr returns in Thumb state.
    m->cpsr |= 0x20;
    m->regs[reg_lr] = return_sentinel | 1;
}

status read_status(const machine* m) {
    status s;
    // 4x4 + 14x4 + 2x4 + 64 + 5x4 = 164 bytes, matching the driver's block with no padding.
    static_assert(sizeof(status) == 164);
    std::memcpy(&s, m->ewram + (status_address & 0x3ffff), sizeof s);
    return s;
}

namespace {
uint32_t frame_hash(const machine* m) {
    uint32_t h = 0x811c9dc5u;
    // FNV-1a with the 32-bit basis and prime, folding one pixel word per round rather than one
    // byte.
    for (uint32_t px : m->framebuffer) h = (h ^ px) * 16777619u;
    return h;
}
}  // namespace

frame_run run_frames(cart::mode how, uint32_t frames) {
    frame_run r;
    r.m = boot_replica();
    if (!r.m) return r;
    machine* m = r.m.get();
    uint32_t last = 0;
    while (!m->stopped && m->frames < frames) {
        cart::run_slice(m, how);
        // Only one hash is recorded per change of the frame counter, even if a slice covered
        // several frames.
        if (m->frames != last) {
            last = m->frames;
            m->sample_count = 0;
            r.frame_hashes.push_back(frame_hash(m));
        }
    }
    return r;
}

}  // namespace replica
