// The cartridge's 8 KiB serial EEPROM: the bit-serial command protocol the
// guest drives through DMA, and the save file that mirrors the image.
#include "eeprom.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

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

    // The save is replaced in one step by a complete, synced copy written
    // under a name of its own, so that at every moment the save file is either
    // the old image or the new one, also with several copies of the program
    // flushing at once. A linked save is written where the link leads.
    char target[4096];
    if (platform_replace_contents(m->save_path, m->eeprom, sizeof(m->eeprom), target,
                                  sizeof(target))) {
        if (m->save_failures != 0)
            std::fprintf(stderr, "Save write: %s: written again after %u failed attempts\n", target,
                         m->save_failures);
        m->save_failures = 0;
        m->save_error = 0;
        m->save_writes += 1;
        m->ee_dirty = 0;
        return;
    }

    // The host retries every 60 frames. A lasting failure (a full disk, a
    // folder gone) is reported once, and again only when its reason changes;
    // the image stays dirty, so the exit status still tells.
    int error = errno != 0 ? errno : EIO;
    if (m->save_failures != UINT32_MAX) m->save_failures += 1;
    if (error != m->save_error) {
        std::fprintf(stderr, "Save write: %s: %s\n", target, platform_error_text(error));
        m->save_error = error;
    }
}
