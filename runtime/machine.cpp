// Power-on reset of the machine record and the loading of the save image.
#include "machine.h"

#include <cerrno>

#include "platform/platform.h"

namespace {

// A save file that exists but cannot be read must not be overwritten by the
// next flush: the player would lose it without a word. Move it aside so the
// run can write a fresh one; when even that is impossible, keep this run from
// writing the save at all.
void keep_unreadable_save(machine* m, const char* path, int error) {
    char backup[4096 + 256];  // any path the system accepts, plus the suffix
    if (platform_move_aside(path, "unreadable", backup, sizeof(backup))) {
        std::fprintf(stderr, "Save file %s could not be read (%s); kept it as %s\n", path,
                     std::strerror(error), backup);
        return;
    }
    std::fprintf(stderr,
                 "Save file %s could not be read (%s) nor moved aside (%s); "
                 "this run will not write the save\n",
                 path, std::strerror(error), std::strerror(errno));
    m->save_path = nullptr;
}

void load_save(machine* m, const char* path) {
    switch (platform_path_kind(path)) {
    case path_kind::missing: return;  // a first run: the image stays erased
    case path_kind::regular: break;
    case path_kind::other:
        std::fprintf(stderr, "Save path %s is not a regular file; this run will not write the save\n",
                     path);
        m->save_path = nullptr;
        return;
    case path_kind::unknown:
        std::fprintf(stderr, "Save path %s cannot be examined (%s); this run will not write the save\n",
                     path, std::strerror(errno));
        m->save_path = nullptr;
        return;
    }
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        if (errno == ENOENT) return;  // removed since it was examined
        keep_unreadable_save(m, path, errno);
        return;
    }
    size_t n = std::fread(m->eeprom, 1, sizeof(m->eeprom), f);
    bool failed = std::ferror(f) != 0;
    int error = errno;
    std::fclose(f);
    if (!failed) return;  // a short file leaves the rest of the image erased
    std::fprintf(stderr, "Save read failed after %zu bytes\n", n);
    keep_unreadable_save(m, path, error);
}

}  // namespace

void boot(machine* m, const char* save_path, FILE* unknown_log, uint8_t trace) {
    uint8_t* base = reinterpret_cast<uint8_t*>(m);
    std::memset(base, 0, offsetof(machine, banked_lr) + sizeof(m->banked_lr));
    std::memset(base + offsetof(machine, ewram), 0, sizeof(machine) - offsetof(machine, ewram));
    std::memset(m->eeprom, 0xff, sizeof(m->eeprom));
    m->save_path = save_path;
    m->unknown_log = unknown_log;
    m->trace = trace;

    if (save_path) load_save(m, save_path);

    io_write16(m, reg_bg2pa, 0x0100);
    io_write16(m, reg_bg2pd, 0x0100);
    m->audio_hash = 0xcbf29ce484222325ull;
    m->regs[reg_pc] = 0x08000000;
    m->cpsr = 0x000000d3;
    io_write16(m, reg_keyinput, 0x03ff);
}
