// Interrupt request evaluation and entry.
//
// Entry leaves the CPU the way the handheld's BIOS leaves it for the game's
// handler: IRQ mode, ARM state, interrupts masked, r0 = the I/O base and
// r14 = the interrupt-return address, except that the interrupted registers
// are kept in the record's frame instead of on the guest stack. The return
// is the dispatcher's.
#include "irq.h"

#include <cstring>

#include "bus.h"
#include "cpu.h"
#include "hw_time.h"

namespace {

constexpr uint32_t irq_default_sp = 0x03007FA0;
constexpr uint32_t io_base = 0x04000000;

}  // namespace

void irq_check(machine* m) {
    const uint32_t pending = io_read16(m, reg_ie) & io_read16(m, reg_if);
    if (!pending) return;
    // Any enabled request ends a halt, even one that cannot be taken now.
    m->halted = 0;
    if (!(m->io[reg_ime] & 1) || (m->cpsr & cpsr_i) || m->irq_active) return;

    const uint32_t old_cpsr = m->cpsr;
    const uint32_t old_mode = old_cpsr & cpsr_mode;
    m->banked_sp[old_mode] = m->regs[reg_sp];
    m->banked_lr[old_mode] = m->regs[reg_lr];
    std::memcpy(m->irq_saved, m->regs, sizeof m->irq_saved);
    m->irq_saved_cpsr = old_cpsr;
    m->irq_active = 1;
    m->spsr = old_cpsr;
    m->cpsr = (old_cpsr & ~0xFFu) | (old_cpsr & cpsr_f) | cpsr_i | mode_irq;
    m->regs[reg_sp] = m->banked_sp[mode_irq] ? m->banked_sp[mode_irq] : irq_default_sp;
    m->regs[reg_lr] = irq_return_address;
    m->regs[0] = io_base;
    const uint32_t handler = rd32(m, irq_hook_address);
    branch(m, handler, 0);

    // A handler address equal to the return address would make entry and
    // return alternate for ever without running a single step, since the
    // request is never acknowledged. Such an entry is charged like a halted
    // budget unit so that slices still end and guest time still passes.
    if ((handler & ~3u) == irq_return_address) {
        m->budget -= 1;
        hardware_advance(m, 3);
    }
}
