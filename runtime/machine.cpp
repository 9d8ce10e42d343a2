// Power-on reset of the machine record and the loading of the save image.
#include "machine.h"

#include <algorithm>
#include <cerrno>

#include "platform/platform.h"

namespace {

constexpr long long save_size = 8192;

// Where a save path leads: the file itself, or the file at the end of its
// links. The save is read, written and moved aside there, so a link survives.
struct save_file {
    char path[4096];
    bool linked;
};

save_file resolve(const char* path) {
    save_file f{};
    if (platform_resolve_links(path, f.path, sizeof(f.path)))
        f.linked = std::strcmp(f.path, path) != 0;
    else
        std::snprintf(f.path, sizeof(f.path), "%s", path);  // a link loop: the link itself
    return f;
}

// A save file that exists but cannot be used (it cannot be read, or it is not
// an image this program wrote) must not be overwritten by the next flush: the
// player would lose it without a word. Move it aside so the run can write a
// fresh one; when even that is impossible, keep this run from writing the
// save at all. `what` says what is wrong with it.
void set_aside(machine* m, const char* path, const char* tag, const char* what) {
    save_file f = resolve(path);
    char via[4096 + 32] = "";
    if (f.linked) std::snprintf(via, sizeof(via), " (linked from %s)", path);
    char backup[4096 + 256];  // any path the system accepts, plus the suffix
    if (platform_move_aside(f.path, tag, backup, sizeof(backup))) {
        std::fprintf(stderr, "Save file %s%s %s; kept it as %s\n", f.path, via, what, backup);
        return;
    }
    int error = errno;
    if (error == ENOENT && platform_path_kind(f.path) == path_kind::missing) {
        // Another copy of the program, starting at the same moment, moved it.
        std::fprintf(stderr, "Save file %s%s %s; it was moved away meanwhile\n", f.path, via, what);
        return;
    }
    std::fprintf(stderr,
                 "Save file %s%s %s and could not be moved aside (%s); "
                 "this run will not write the save\n",
                 f.path, via, what, std::strerror(error));
    m->save_path = nullptr;
}

void refuse_save_path(machine* m, const char* path, int error) {
    std::fprintf(stderr, "Save path %s is not a regular file (%s); this run will not write the save\n",
                 path, platform_error_text(error));
    m->save_path = nullptr;
}

void load_save(machine* m, const char* path) {
    switch (platform_path_kind(path)) {
    case path_kind::missing: return;  // a first run: the image stays erased
    case path_kind::unknown:
        std::fprintf(stderr, "Save path %s cannot be examined (%s); this run will not write the save\n",
                     path, std::strerror(errno));
        m->save_path = nullptr;
        return;
    case path_kind::regular:
    case path_kind::other: break;  // the open below tells them apart once more
    }
    platform_file_info info{};
    std::FILE* f = platform_open_regular(path, &info);
    if (!f) {
        int error = errno;
        if (error == ENOENT) return;  // removed since it was examined
        if (error == EISDIR || error == platform_not_regular) {
            // A folder, a pipe, a device: never opened (a pipe would wait for
            // a writer for ever) and never replaced.
            refuse_save_path(m, path, error);
            return;
        }
        char what[256];
        std::snprintf(what, sizeof(what), "could not be read (%s)", std::strerror(error));
        set_aside(m, path, "unreadable", what);
        return;
    }
    const long long size = info.size;
    // Read into a scratch image first: a file that is not a save must not
    // leave any of its bytes in the machine.
    uint8_t image[save_size];
    size_t n = std::fread(image, 1, sizeof(image), f);
    bool failed = std::ferror(f) != 0;
    int error = errno;
    bool longer = !failed && std::fgetc(f) != EOF;
    if (!failed && std::ferror(f)) {
        failed = true;
        error = errno;
    }
    std::fclose(f);
    if (failed) {
        std::fprintf(stderr, "Save read failed after %zu bytes\n", n);
        char what[256];
        std::snprintf(what, sizeof(what), "could not be read (%s)", std::strerror(error));
        set_aside(m, path, "unreadable", what);
        return;
    }
    // A file longer than the image is not a save (another program's file
    // named by mistake): it is set aside whole, never cut to size by the
    // next flush. (A size that disagrees with what was read: the file
    // changed meanwhile.)
    if (size > save_size || longer || static_cast<long long>(n) != size) {
        long long shown = longer ? std::max<long long>(size, save_size + 1) : size;
        if (!longer && static_cast<long long>(n) != size) shown = static_cast<long long>(n);
        char what[256];
        std::snprintf(what, sizeof(what), "holds %lld bytes, not the %lld of a save", shown,
                      save_size);
        set_aside(m, path, "wrong-size", what);
        return;
    }
    // A shorter file (other tools write 512 bytes) fills the image from its
    // start; the rest stays erased. Its own bytes are kept aside by the first
    // flush, which replaces it with a whole image. An empty file is a new save.
    std::memcpy(m->eeprom, image, n);
    m->save_seen = info;
    m->save_short = n < sizeof(image) ? static_cast<uint32_t>(n) : 0;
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
