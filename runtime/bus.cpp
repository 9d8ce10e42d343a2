// Guest address decoding, loads and stores, and the side effects of I/O
// register stores. Guest memory has no wait states: no access costs cycles.
#include "bus.h"

#include "coverage/coverage.h"
#include "dma.h"
#include "eeprom.h"
#include "hw_time.h"
#include "sound.h"

namespace {

// The location in the record of a guest address, or null for the BIOS area,
// the EEPROM serial port and unmapped space.
inline uint8_t* ptr(machine* m, uint32_t address) {
    switch (address >> 24) {
    case 0x02: return m->ewram + (address & 0x3ffff);
    case 0x03: return m->iwram + (address & 0x7fff);
    case 0x04: return m->io + (address & 0x3ff);
    case 0x05: return m->palette + (address & 0x3ff);
    case 0x06: {
        uint32_t o = address & 0x1ffff;
        if (o >= 0x18000) o -= 0x8000;  // the upper 32 KiB mirror the sprite tiles
        return m->vram + o;
    }
    case 0x07: return m->oam + (address & 0x3ff);
    case 0x08: case 0x09: case 0x0a: case 0x0b: case 0x0c:
        return m->rom + (address & 0x3fffff);
    default: return nullptr;
    }
}

// Regions whose loads are plain memory reads (no serial port, no live timer).
inline bool plain_load_region(uint32_t address) {
    uint32_t top = address >> 24;
    return top != 0x04 && top >= 0x02 && top <= 0x0c;
}

// Regions that take halfword and word stores without rules of their own.
inline bool plain_store_region(uint32_t address) {
    uint32_t top = address >> 24;
    return top >= 0x02 && top <= 0x07 && top != 0x04;
}

// The sound registers, wave RAM and FIFOs, by offset in the I/O area.
inline bool sound_register(uint32_t off) { return off >= 0x060 && off < 0x0b0; }

inline int32_t sign_extend28(uint32_t v) {
    return static_cast<int32_t>(v << 4) >> 4;
}

void fifo_push(machine* m, uint32_t c, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        uint8_t byte = static_cast<uint8_t>(value >> (8 * i));
        if (m->fifo_count[c] <= 31) {
            m->fifo[c][(m->fifo_read[c] + m->fifo_count[c]) & 31] = static_cast<int8_t>(byte);
            m->fifo_count[c] += 1;
        }
    }
}

void io_store16(machine* m, uint32_t address, uint32_t v) {
    // Any I/O store may bring an interrupt request, a halt, a transfer or a
    // timer change: the quiet stretch is measured again at the next step
    // (which changes no result), and generated code, seeing it cleared,
    // drops the steps it was granted in advance.
    m->quiet_end = 0;
    uint32_t off = address & 0x3fe;
    // The samples due so far are made under the sound registers as they were.
    if (sound_register(off)) hardware_sync(m);
    if (off == reg_if) {
        io_write16(m, reg_if, static_cast<uint16_t>(io_read16(m, reg_if) & ~v));
        return;
    }
    if (off == reg_keyinput || off == reg_vcount) return;
    if (off >= 0x100 && off <= 0x10e) {
        // The timers count up to now under their old settings; the quiet
        // stretch ahead is measured again under the new ones.
        hardware_sync(m);
        m->quiet_end = 0;
        uint32_t t = (off - 0x100) / 4;
        bool running = io_read16(m, tm_cnt_h(t)) & 0x80;
        if (!(off & 2)) {
            m->timer_reload[t] = v;
            if (!running) m->timer_counter[t] = v;
        } else if ((v & 0x80) && !running) {
            m->timer_counter[t] = m->timer_reload[t];
            m->timer_prescale[t] = 0;
        }
        io_write16(m, off, static_cast<uint16_t>(v));
        return;
    }
    if (off == reg_soundcnt_h) {
        if (v & 0x0800) m->fifo_count[0] = m->fifo_read[0] = 0;
        if (v & 0x8000) m->fifo_count[1] = m->fifo_read[1] = 0;
        uint32_t stored = v & ~0x8800u;
        io_write16(m, off, static_cast<uint16_t>(stored));
        sound_write(m, off, stored);
        return;
    }
    if (off == reg_siocnt) {
        io_write16(m, off, static_cast<uint16_t>(v & ~0x80u));  // never busy
        return;
    }
    io_write16(m, off, static_cast<uint16_t>(v));
    if ((off >= 0x028 && off <= 0x02f) || (off >= 0x038 && off <= 0x03f)) {
        uint32_t index = off >= 0x038 ? 1 : 0;
        int32_t point = sign_extend28(rd32(m, 0x04000000u | (off & ~3u)));
        if (off & 4)
            m->affine_y[index] = point;
        else
            m->affine_x[index] = point;
    } else if (off >= 0x060 && off <= 0x084) {
        sound_write(m, off, v);
    } else if (off == 0x0ba || off == 0x0c6 || off == 0x0d2 || off == 0x0de) {
        uint32_t x = (off - 0x0ba) / 12;
        if ((v & 0x8000) && !m->dma_active) {
            m->dma_source[x] = rd32(m, 0x04000000u + dma_sad(x));
            m->dma_dest[x] = rd32(m, 0x04000000u + dma_dad(x));
            if (((v >> 12) & 3) == 0) dma_event(m, dma_immediate);
        }
    }
}

}  // namespace

uint32_t bus_rd8(machine* m, uint32_t address) {
    if (m->coverage) coverage_read(m, address);
    if ((address >> 24) == 0x0d) return ee_read(m);
    // SOUNDCNT_X's status bits move with the samples: make the ones due.
    if ((address >> 24) == 0x04 && sound_register(address & 0x3ff)) hardware_sync(m);
    // The live counters answer only at the timers' own addresses, not at mirrors.
    if ((address & ~0xfu) == 0x04000100u && !(address & 2)) {
        hardware_sync(m);
        return (m->timer_counter[(address >> 2) & 3] >> (8 * (address & 1))) & 0xff;
    }
    const uint8_t* p = ptr(m, address);
    return p ? *p : 0;
}

uint32_t bus_rd16(machine* m, uint32_t address) {
    if ((address >> 24) == 0x0d) return ee_read(m);  // one serial bit per halfword load
    uint32_t base = address & ~1u;
    if (plain_load_region(address)) {
        if (m->coverage) {
            coverage_read(m, base);
            coverage_read(m, base + 1);
        }
        uint32_t v = load16(ptr(m, base));
        return (address & 1) ? ((v & 0xff) << 8) | (v >> 8) : v;
    }
    uint32_t lo = rd8(m, base);
    uint32_t hi = rd8(m, base + 1);
    return (address & 1) ? (lo << 8) | hi : (hi << 8) | lo;
}

uint32_t bus_rd32(machine* m, uint32_t address) {
    uint32_t base = address & ~3u;
    uint32_t v;
    if (plain_load_region(address)) {
        if (m->coverage)
            for (uint32_t i = 0; i < 4; ++i) coverage_read(m, base + i);
        v = load32(ptr(m, base));
    } else {
        // One byte lane after another, lowest first: on the EEPROM serial port
        // each load takes the next bit, so the order of the calls is the
        // order of the bits (the operands of | would leave it to the compiler).
        v = 0;
        for (uint32_t i = 0; i < 4; ++i) v |= rd8(m, base + i) << (8 * i);
    }
    return std::rotr(v, static_cast<int>(8 * (address & 3)));
}

void bus_wr8(machine* m, uint32_t address, uint32_t value) {
    uint32_t v = value & 0xff;
    switch (address >> 24) {
    case 0x0d: ee_write(m, v); return;
    case 0x05: store16(m->palette + (address & 0x3fe), static_cast<uint16_t>(v << 8 | v)); return;
    case 0x06:
        // Byte stores reach only the bitmap area, as both bytes of the halfword.
        if (address & 0x10000) return;
        store16(m->vram + (address & 0xfffe), static_cast<uint16_t>(v << 8 | v));
        return;
    case 0x07: return;
    case 0x04: {
        uint32_t off = address & 0x3fe;
        // IF acknowledges only the bits of the byte written.
        uint32_t cur = off == reg_if ? 0 : io_read16(m, off);
        cur = (address & 1) ? (cur & 0x00ff) | (v << 8) : (cur & 0xff00) | v;
        wr16(m, address & ~1u, cur);
        return;
    }
    case 0x02: m->ewram[address & 0x3ffff] = static_cast<uint8_t>(v); return;
    case 0x03: m->iwram[address & 0x7fff] = static_cast<uint8_t>(v); return;
    default: return;  // BIOS area, cartridge ROM, unmapped
    }
}

void bus_wr16(machine* m, uint32_t address, uint32_t value) {
    uint32_t v = value & 0xffff;
    uint32_t top = address >> 24;
    if (top == 0x0d) {
        ee_write(m, v);
        return;
    }
    if (top == 0x04) {
        io_store16(m, address, v);
        return;
    }
    if (plain_store_region(address)) store16(ptr(m, address & ~1u), static_cast<uint16_t>(v));
}

void bus_wr32(machine* m, uint32_t address, uint32_t value) {
    if ((address & ~7u) == 0x040000a0u) {
        fifo_push(m, (address >> 2) & 1, value);
        return;
    }
    uint32_t base = address & ~3u;
    if (plain_store_region(address)) {
        std::memcpy(ptr(m, base), &value, 4);
        return;
    }
    wr16(m, base, value & 0xffff);
    wr16(m, base + 2, value >> 16);
}
