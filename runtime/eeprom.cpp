// The cartridge's 8 KiB serial EEPROM: the bit-serial command protocol the
// guest drives through DMA, and the save file that mirrors the image.
#include "eeprom.h"

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

void ee_write(machine* m, uint32_t value) {
    if (m->ee_count < sizeof(m->ee_bits)) m->ee_bits[m->ee_count++] = static_cast<uint8_t>(value & 1);
    // Only a DMA to the port announces how long a command is; bits stored by
    // the processor alone never complete one.
    if (m->ee_expect == 0 || m->ee_expect != m->ee_count) return;

    // Lengths 9 (read) and 73 (write) carry a 6-bit block address, every other
    // length a 14-bit one. The chip holds 1024 blocks, so only 10 bits count.
    uint32_t n = (m->ee_expect & ~0x40u) == 9 ? 6 : 14;
    uint32_t a = 0;
    for (uint32_t i = 0; i < n; ++i) a = a << 1 | m->ee_bits[2 + i];
    a &= 0x3ff;

    if (m->ee_bits[1]) {
        m->ee_read_block = a + 1;
        m->ee_read_pos = 0;
    } else {
        // The block is written at once: the chip is never seen busy.
        uint8_t* block = m->eeprom + 8 * a;
        for (uint32_t i = 0; i < 64; ++i) {
            uint8_t mask = static_cast<uint8_t>(0x80u >> (i & 7));
            if (m->ee_bits[2 + n + i])
                block[i / 8] |= mask;
            else
                block[i / 8] &= static_cast<uint8_t>(~mask);
        }
        m->ee_dirty = 1;
    }
    m->ee_count = 0;
    m->ee_expect = 0;
}

uint32_t ee_read(machine* m) {
    if (m->ee_read_block == 0) return 1;  // idle: the chip reports ready
    uint32_t p = m->ee_read_pos++;
    if (p < 4) return 0;  // four dummy bits lead the data
    if (p < 68) {
        uint32_t k = p - 4;
        return (m->eeprom[8 * (m->ee_read_block - 1) + k / 8] >> (7 - (k & 7))) & 1;
    }
    m->ee_read_block = 0;
    return 1;
}

void eeprom_flush(machine* m) {
    if (!m->ee_dirty || !m->save_path) return;
    size_t size = std::strlen(m->save_path) + 5;
    char* tmp = static_cast<char*>(std::malloc(size));
    if (!tmp) return;
    std::snprintf(tmp, size, "%s.tmp", m->save_path);

    // The save is replaced in one step by a complete, synced copy, so that
    // at every moment the save file is either the old image or the new one.
    bool ok = false;
    int error = 0;
    if (std::FILE* f = std::fopen(tmp, "wb")) {
        ok = std::fwrite(m->eeprom, 1, sizeof(m->eeprom), f) == sizeof(m->eeprom) &&
             platform_sync_file(f);
        if (!ok) error = errno;
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok && !platform_replace_file(tmp, m->save_path)) {
            ok = false;
            error = errno;
        }
    } else {
        error = errno;
    }

    if (ok) {
        m->save_writes += 1;
        m->ee_dirty = 0;
    } else {
        errno = error;
        std::perror("Save write");
    }
    std::free(tmp);
}
