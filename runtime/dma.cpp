// The four DMA channels. A run is instantaneous and costs no guest time; every
// unit moves through the memory bus, so transfers into I/O registers, the
// sound FIFOs and the EEPROM serial port act exactly like processor stores.
#include "dma.h"

#include "bus.h"
#include "coverage/coverage.h"

namespace {

constexpr uint32_t io_base = 0x04000000;
constexpr uint32_t fifo_a_address = io_base + reg_fifo_a;
constexpr uint32_t fifo_b_address = io_base + reg_fifo_b;
constexpr uint32_t eeprom_port = 0x0d;
constexpr uint32_t coverage_kind_dma = 2;

// Address control: 0 increment, 1 decrement, 2 fixed, 3 increment (with a
// destination reload after the run).
inline uint32_t step(uint32_t control, uint32_t unit) {
    switch (control) {
    case 1: return 0u - unit;
    case 2: return 0;
    default: return unit;
    }
}

// Runs channel x for the event when it waits for it.
void dma_channel(machine* m, uint32_t x, uint32_t timing) {
    // The channel registers are plain storage: read in place.
    uint32_t cnt = io_read16(m, dma_cnt_h(x));
    if (!(cnt & 0x8000)) return;
    uint32_t start = (cnt >> 12) & 3;
    uint32_t dst_control = (cnt >> 5) & 3;
    uint32_t src_control = (cnt >> 7) & 3;

    uint32_t unit;
    uint32_t count;
    bool refill = false;
    if (timing <= dma_hblank) {
        if (start != timing) return;
        unit = (cnt & 0x0400) ? 4 : 2;
        count = io_read16(m, dma_cnt_l(x));
        if (count == 0) count = x == 3 ? 0x10000 : 0x4000;
    } else if (timing == dma_fifo_a || timing == dma_fifo_b) {
        // Sound refills: channels 1 and 2 only, aimed at the FIFO that asked,
        // always four words into a destination that does not move.
        uint32_t fifo = timing == dma_fifo_a ? fifo_a_address : fifo_b_address;
        if (start != 3 || (x != 1 && x != 2) || m->dma_dest[x] != fifo) return;
        unit = 4;
        count = 4;
        refill = true;
    } else {
        return;
    }

    uint32_t src = m->dma_source[x] & ~(unit - 1);
    uint32_t dst = m->dma_dest[x] & ~(unit - 1);

    // The EEPROM learns a command's length from the DMA that carries it, and a
    // DMA that reads the port restarts the answer at its first dummy bit.
    if ((src >> 24) == eeprom_port) m->ee_read_pos = 0;
    if ((dst >> 24) == eeprom_port) {
        m->ee_count = 0;
        m->ee_expect = count;
    }

    if (m->coverage) {
        uint32_t bytes = count * unit;
        if (src_control == 1)
            coverage_transfer(m, coverage_kind_dma, src - (count - 1) * unit, dst, bytes);
        else if (src_control == 2)
            coverage_transfer(m, coverage_kind_dma, src, dst, unit);
        else
            coverage_transfer(m, coverage_kind_dma, src, dst, bytes);
    }

    uint32_t src_step = step(src_control, unit);
    uint32_t dst_step = refill ? 0 : step(dst_control, unit);
    if (unit == 4) {
        for (uint32_t i = 0; i < count; ++i) {
            wr32(m, dst, rd32(m, src));
            src += src_step;
            dst += dst_step;
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            wr16(m, dst, rd16(m, src));
            src += src_step;
            dst += dst_step;
        }
    }

    m->dma_source[x] = src;
    m->dma_dest[x] = dst_control == 3 ? io_read32(m, dma_dad(x)) : dst;

    if (cnt & 0x4000)
        io_write16(m, reg_if, static_cast<uint16_t>(io_read16(m, reg_if) | (irq_dma0 << x)));

    // An immediate transfer always ends disabled, even with the repeat bit.
    // Restoring the control value read at the start also undoes whatever the
    // transfer itself stored into this register.
    if (!((cnt & 0x0200) && start != 0))
        io_write16(m, dma_cnt_h(x), static_cast<uint16_t>(cnt & ~0x8000u));
}

}  // namespace

void dma_event(machine* m, uint32_t timing) {
    // Stores made by a running transfer may enable channels or raise events;
    // they wait for their next event instead of nesting inside this one.
    if (m->dma_active) return;
    m->dma_active = 1;
    for (uint32_t x = 0; x < 4; ++x) dma_channel(m, x, timing);
    m->dma_active = 0;
}
