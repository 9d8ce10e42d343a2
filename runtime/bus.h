// The memory bus: the only road from guest code to guest memory.
#pragma once

#include "machine.h"

#include <bit>

// Every access, by the rules of each region (bus.cpp).
uint32_t bus_rd8(machine* m, uint32_t address);
uint32_t bus_rd16(machine* m, uint32_t address);
uint32_t bus_rd32(machine* m, uint32_t address);
void bus_wr8(machine* m, uint32_t address, uint32_t value);
void bus_wr16(machine* m, uint32_t address, uint32_t value);
void bus_wr32(machine* m, uint32_t address, uint32_t value);

// The accesses guest code makes. Work RAM, palette, video RAM, object
// attributes and cartridge ROM are plain memory for loads, and all but the
// ROM for halfword and word stores (byte stores into the video memories have
// rules of their own): no side effect beyond the bytes. Unless the coverage
// logger is listening (it records cartridge reads), such accesses are done
// here in line, with the results bus_* would give; everything else goes to
// bus_*.
namespace bus_detail {

// The bytes of an address in plain memory, or null.
inline uint8_t* plain(machine* m, uint32_t address) {
    switch (address >> 24) {
    case 0x02: return m->ewram + (address & 0x3ffff);
    case 0x03: return m->iwram + (address & 0x7fff);
    case 0x05: return m->palette + (address & 0x3ff);
    case 0x06: {
        uint32_t o = address & 0x1ffff;
        if (o >= 0x18000) o -= 0x8000;  // the upper 32 KiB mirror the sprite tiles
        return m->vram + o;
    }
    case 0x07: return m->oam + (address & 0x3ff);
    default: return nullptr;
    }
}

inline const uint8_t* plain_load(machine* m, uint32_t address) {
    if ((address >> 24) - 0x08 <= 0x04) return m->rom + (address & 0x3fffff);
    return plain(m, address);
}

// Byte stores: work RAM only.
inline uint8_t* plain_byte_store(machine* m, uint32_t address) {
    switch (address >> 24) {
    case 0x02: return m->ewram + (address & 0x3ffff);
    case 0x03: return m->iwram + (address & 0x7fff);
    default: return nullptr;
    }
}

}  // namespace bus_detail

inline uint32_t rd8(machine* m, uint32_t address) {
    if (!m->coverage)
        if (const uint8_t* p = bus_detail::plain_load(m, address)) return *p;
    return bus_rd8(m, address);
}

inline uint32_t rd16(machine* m, uint32_t address) {
    if (!m->coverage)
        if (const uint8_t* p = bus_detail::plain_load(m, address & ~1u)) {
            const uint32_t v = load16(p);
            return (address & 1) ? ((v & 0xff) << 8) | (v >> 8) : v;
        }
    return bus_rd16(m, address);
}

inline uint32_t rd32(machine* m, uint32_t address) {
    if (!m->coverage)
        if (const uint8_t* p = bus_detail::plain_load(m, address & ~3u))
            return std::rotr(load32(p), static_cast<int>(8 * (address & 3)));
    return bus_rd32(m, address);
}

inline void wr8(machine* m, uint32_t address, uint32_t value) {
    if (uint8_t* p = bus_detail::plain_byte_store(m, address)) {
        *p = static_cast<uint8_t>(value);
        return;
    }
    bus_wr8(m, address, value);
}

inline void wr16(machine* m, uint32_t address, uint32_t value) {
    if (uint8_t* p = bus_detail::plain(m, address & ~1u)) {
        store16(p, static_cast<uint16_t>(value));
        return;
    }
    bus_wr16(m, address, value);
}

inline void wr32(machine* m, uint32_t address, uint32_t value) {
    if (uint8_t* p = bus_detail::plain(m, address & ~3u)) {
        std::memcpy(p, &value, 4);
        return;
    }
    bus_wr32(m, address, value);
}

// The code guard of generated functions for code that runs from work RAM:
// whether the instruction now in memory at `address` differs from the one
// translated. The load is rd32's (ARM) or rd16's (Thumb); at an aligned work
// RAM address that is the bytes themselves (work RAM loads have no side
// effects, and the coverage logger records cartridge reads only), so the
// common case needs no call.
inline bool code_guard32(machine* m, uint32_t address, uint32_t word) {
    if ((address >> 24) == 0x03 && !(address & 3)) return load32(m->iwram + (address & 0x7fff)) != word;
    if ((address >> 24) == 0x02 && !(address & 3)) return load32(m->ewram + (address & 0x3ffff)) != word;
    return rd32(m, address) != word;
}
inline bool code_guard16(machine* m, uint32_t address, uint32_t half) {
    if ((address >> 24) == 0x03 && !(address & 1)) return load16(m->iwram + (address & 0x7fff)) != half;
    if ((address >> 24) == 0x02 && !(address & 1)) return load16(m->ewram + (address & 0x3ffff)) != half;
    return (rd16(m, address) & 0xFFFF) != half;
}
