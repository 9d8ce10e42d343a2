// The cartridge's 8 KiB serial EEPROM: the bit-serial command protocol the
// guest drives through DMA, and the save file that mirrors the image.
#include "eeprom.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

namespace {

// Keeps the file at the save path aside before it is replaced, under a name
// that says why, and says where. False with errno set when it could not be.
bool keep_aside(machine* m, const char* file, const char* tag, const char* what) {
    char backup[4096 + 256];
    if (!platform_keep_aside(file, tag, backup, sizeof(backup))) return false;
    char via[4096 + 32] = "";
    if (std::strcmp(file, m->save_path) != 0)
        std::snprintf(via, sizeof(via), " (linked from %s)", m->save_path);
    std::fprintf(stderr, "Save file %s%s %s; kept it as %s\n", file, via, what, backup);
    return true;
}

// One replace of the save file `file` (links followed) by the image; 0 on
// success, else the reason. Runs under the folder lock, so that copies of the
// program never see each other's files half way.
int replace_save(machine* m, const char* file) {
    platform_file_info now;
    if (!platform_file_info_of(file, &now)) return errno;
    if (now.exists) {
        // A folder, a pipe or a device put there is never replaced.
        if (!now.regular) return now.folder ? EISDIR : platform_not_regular;
        // The player made the save read-only: it is left as it is.
        if ((now.mode & 0200) == 0) return platform_read_only;
        // Only the file this run loaded or last wrote is replaced. Anything
        // else (another copy's save, a file put there by hand) is kept.
        const char* tag = nullptr;
        char what[256];
        if (!platform_same_file(now, m->save_seen)) {
            tag = "changed";
            std::snprintf(what, sizeof(what),
                          "was %s during this run by another program (or another copy of this "
                          "one)",
                          m->save_seen.exists ? "changed" : "put there");
        } else if (m->save_short != 0) {
            tag = "short";
            std::snprintf(what, sizeof(what), "held %u bytes, fewer than the %zu of a save",
                          m->save_short, sizeof(m->eeprom));
        }
        if (tag) {
            if (!keep_aside(m, file, tag, what)) return errno != 0 ? errno : EIO;
            // Kept: replacing it loses nothing, also when the write below
            // fails and the next flush comes back to it.
            m->save_seen = now;
            m->save_short = 0;
        }
    }
    platform_file_info written;
    if (!platform_write_replacing(file, m->eeprom, sizeof(m->eeprom), now.exists ? &now : nullptr,
                                  &written))
        return errno != 0 ? errno : EIO;
    m->save_seen = written;
    m->save_short = 0;
    return 0;
}

}  // namespace

void eeprom_flush(machine* m) {
    if (!m->ee_dirty || !m->save_path) return;

    // The save is replaced in one step by a complete, synced copy written
    // under a name of its own, so that at every moment the save file is either
    // the old image or the new one, also with several copies of the program
    // flushing at once. A linked save is written where the link leads.
    char file[4096];
    int error = 0;
    if (platform_resolve_links(m->save_path, file, sizeof(file))) {
        // None where folders cannot be locked, or when a copy holding it has
        // not let go within two seconds (stopped in the middle of a flush):
        // the check below then still runs, only not under the lock.
        int lock = platform_lock_folder(file, 2000);
        error = replace_save(m, file);
        platform_unlock_folder(lock);
    } else {
        error = errno != 0 ? errno : EIO;
        std::snprintf(file, sizeof(file), "%s", m->save_path);
    }
    if (error == 0) {
        if (m->save_failures != 0)
            std::fprintf(stderr, "Save write: %s: written again after %u failed attempts\n", file,
                         m->save_failures);
        m->save_failures = 0;
        m->save_error = 0;
        m->save_writes += 1;
        m->ee_dirty = 0;
        return;
    }

    // The host retries every 60 frames. A lasting failure (a full disk, a
    // folder gone, a save made read-only) is reported once, and again only
    // when its reason changes; the image stays dirty, so the exit status
    // still tells.
    if (m->save_failures != UINT32_MAX) m->save_failures += 1;
    if (error != m->save_error) {
        if (error == platform_read_only)
            std::fprintf(stderr,
                         "Save write: %s: the file is read-only; this run leaves it as it is and "
                         "saves nothing until it is writable again\n",
                         file);
        else
            std::fprintf(stderr, "Save write: %s: %s\n", file, platform_error_text(error));
        m->save_error = error;
    }
}

void save_remove_stale_temporaries(const char* save_path) {
    char file[4096];
    if (!save_path || !platform_resolve_links(save_path, file, sizeof(file))) return;
    // A flush holds the folder lock while its temporary file exists, so under
    // the lock every one is left over. Where the folder cannot be locked, only
    // files untouched for an hour are taken: no flush of 8 KiB lasts that long.
    unsigned removed = platform_remove_stale_temporaries(file, 3600);
    if (removed != 0)
        std::fprintf(stderr, "Save: removed %u temporary file%s left beside %s by an interrupted "
                     "save\n",
                     removed, removed == 1 ? "" : "s", file);
}
