// The BIOS services the cartridge calls through SWI, carried out natively.
// There is no BIOS image: each service runs in one call, on the registers and
// through the memory bus, and costs nothing beyond the SWI's own step.
#include "bios.h"

#include "bus.h"
#include "coverage/coverage.h"

namespace {

// Signed division. The one quotient that does not fit, 0x80000000 / -1, and
// the quotient 0x80000000 / 1 keep 0x80000000 in every result register.
void bios_divide(machine* m, uint32_t numerator, uint32_t denominator) {
    if (denominator == 0) return;
    const int32_t n = static_cast<int32_t>(numerator);
    const int32_t d = static_cast<int32_t>(denominator);
    if (numerator == 0x80000000u && denominator == 0xFFFFFFFFu) {
        m->regs[0] = 0x80000000u;
        m->regs[1] = 0;
        m->regs[3] = 0x80000000u;
        return;
    }
    const int32_t q = n / d;
    const int32_t r = n % d;
    const uint32_t uq = static_cast<uint32_t>(q);
    m->regs[0] = uq;
    m->regs[1] = static_cast<uint32_t>(r);
    m->regs[3] = q < 0 ? 0u - uq : uq;
}

// Integer square root, bit by bit.
void bios_sqrt(machine* m) {
    uint32_t rest = m->regs[0];
    uint32_t result = 0;
    uint32_t bit = 0x40000000u;
    for (int i = 0; i < 16; ++i) {
        uint32_t t = result + bit;
        result >>= 1;
        if (rest >= t) {
            rest -= t;
            result += bit;
        }
        bit >>= 2;
    }
    m->regs[0] = result;
}

// CpuSet (0x0B) and CpuFastSet (0x0C): copy or fill in halfwords or words.
void bios_copy(machine* m, uint32_t service) {
    const uint32_t control = m->regs[2];
    uint32_t count = control & 0x1FFFFF;
    bool words = (control >> 26) & 1;
    if (service == 0x0C) {
        words = true;
        count = (count + 7) & ~7u;
    }
    const bool fill = (control >> 24) & 1;
    const uint32_t unit = words ? 4 : 2;
    uint32_t source = m->regs[0] & ~(unit - 1);
    uint32_t destination = m->regs[1] & ~(unit - 1);
    if (m->coverage)
        coverage_transfer(m, service, source, destination, fill ? unit : count * unit);
    for (uint32_t i = 0; i < count; ++i) {
        if (words)
            wr32(m, destination, rd32(m, source));
        else
            wr16(m, destination, rd16(m, source) & 0xFFFF);
        destination += unit;
        if (!fill) source += unit;
    }
}

}  // namespace

void bios(machine* m, uint32_t service) {
    if (m->coverage) coverage_bios_source(m, service);
    switch (service) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:
        // Every wait service becomes a halt; the next enabled interrupt
        // request ends it.
        m->halted = 1;
        return;
    case 0x06: bios_divide(m, m->regs[0], m->regs[1]); return;
    case 0x07: bios_divide(m, m->regs[1], m->regs[0]); return;
    case 0x08: bios_sqrt(m); return;
    case 0x0B:
    case 0x0C: bios_copy(m, service); return;
    default:
        std::fprintf(stderr, "Unsupported BIOS service %02x at %08x\n", service,
                     m->regs[reg_pc]);
        m->unsupported += 1;
        m->stopped = 1;
        return;
    }
}
