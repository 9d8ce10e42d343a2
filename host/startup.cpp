// Start-up: console, command line, ROM, SDL, user folder, save, reset,
// bindings, window, scripts, controller, audio and review streams.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "generated/generated.h"
#include "host/app.h"
#include "host/fatal.h"
#include "host/stats.h"
#include "runtime/crc32.h"
#include "runtime/eeprom.h"
#include "coverage/coverage.h"
#include "platform/platform.h"

namespace {

constexpr size_t rom_size = 4194304;

// Copies a save left in the working directory by older builds into the user
// folder when the folder has none. False when the copy failed.
bool import_legacy_save(const char* target, bool reset_save) {
    // Only a regular file is an old save; anything else (a pipe would wait
    // for a writer for ever) counts as absent. The user folder's save counts
    // as present when anything at all is there: boot reports what it is.
    FILE* old_file = reset_save ? nullptr : platform_open_regular("nurv.sav");
    char file[4096];
    if (!platform_resolve_links(target, file, sizeof file) ||
        platform_path_kind(file) != path_kind::missing || !old_file) {
        if (old_file) std::fclose(old_file);
        return true;
    }
    bool ok = false;
    bool created = false;
    // Created where a link in the user folder leads, so the link stays.
    target = file;
    if (FILE* out = platform_create_exclusive(target)) {
        created = true;
        ok = true;
        int c;
        while ((c = std::fgetc(old_file)) != EOF) {
            if (std::fputc(c, out) == EOF) {
                ok = false;
                break;
            }
        }
        if (std::ferror(old_file)) ok = false;
        if (std::fclose(out) != 0) ok = false;
    }
    std::fclose(old_file);
    if (!ok) {
        if (created) std::remove(target);
        std::fprintf(stderr, "Legacy save import failed; original retained\n");
        return false;
    }
    std::fprintf(stderr, "Imported legacy save; original retained\n");
    return true;
}

bool load_rom(machine* m, const char* path, bool given) {
    // A folder or a pipe is refused for what it is, before any read: a pipe
    // would wait for a writer for ever.
    long long size = 0;
    FILE* f = platform_open_regular(path, &size);
    if (!f) {
        if (given)
            fatal("Player ROM: %s\n%s", platform_error_text(errno), path);
        else
            fatal("Player ROM: %s\nDrop your own cartridge .gba file onto nurv-pc, or run "
                  "nurv-pc --rom FILE.",
                  platform_error_text(errno));
        return false;
    }
    size_t n = std::fread(m->rom, 1, rom_size, f);
    int extra = std::fgetc(f);
    const int read_error = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (read_error != 0) {
        fatal("Expected a 4 MiB ROM: %s cannot be read: %s", path, std::strerror(read_error));
        return false;
    }
    if (n != rom_size) {
        fatal("Expected a 4 MiB ROM: %s holds %zu bytes, not %zu", path, n, rom_size);
        return false;
    }
    if (extra != EOF) {
        if (size > static_cast<long long>(rom_size))
            fatal("Expected a 4 MiB ROM: %s holds %lld bytes, not %zu", path, size, rom_size);
        else  // it grew while it was read
            fatal("Expected a 4 MiB ROM: %s holds more than %zu bytes", path, rom_size);
        return false;
    }
    if (crc32(m->rom, rom_size) != recompiled_rom_crc) {
        fatal("ROM does not match this recompiled build; rebuild with the supported player ROM.");
        return false;
    }
    return true;
}

bool format_path(char* out, const char* folder, const char* name) {
    int n = std::snprintf(out, 4096, "%s%s", folder, name);
    return n >= 0 && n < 4096;
}

// The window is created hidden and shown only once its renderer exists: an
// accelerated renderer whose graphics API the window was not created for makes
// SDL destroy the window and create it anew, which a player would see as a
// window that flashes up, vanishes and reappears. The new window keeps only
// what SDL itself remembers, so the minimum size is set after the renderer.
bool create_video(host_app* h) {
    const options& o = h->opt;
    uint32_t window_flags = SDL_WINDOW_HIDDEN;
    if (!o.headless) {
        window_flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.fullscreen) window_flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    h->window = SDL_CreateWindow("NURV", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                 window_flags);
    if (!h->window) return false;
    if (o.headless) {
        h->renderer = SDL_CreateRenderer(h->window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        uint32_t flags = SDL_RENDERER_ACCELERATED;
        if (!o.no_vsync && !o.benchmark) flags |= SDL_RENDERER_PRESENTVSYNC;
        h->renderer = SDL_CreateRenderer(h->window, -1, flags);
        if (!h->renderer) h->renderer = SDL_CreateRenderer(h->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!h->renderer) return false;
    SDL_SetWindowMinimumSize(h->window, 240, 160);
    h->texture = SDL_CreateTexture(h->renderer, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, 240, 160);
    if (!h->texture) return false;
    if (!o.headless) SDL_ShowWindow(h->window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(h->renderer, &info);
    std::fprintf(stderr, "Renderer: %s, vsync %s\n", info.name ? info.name : "",
                 (info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off");
    return true;
}

// Reads one script file through `read`. Only a regular file is opened: a
// folder would read as an empty script, and opening a pipe would wait for a
// writer for ever. -1 when the script was read whole; else the exit status,
// with the reason on stderr: 1 when the file cannot be opened or read, 2 when
// it is not a file or not a valid script (its first fault is named by line).
template <typename Read>
int read_script(const char* path, Read read, const char* invalid) {
    FILE* f = platform_open_regular(path);
    if (!f) {
        const int error = errno;
        std::fprintf(stderr, "%s: %s\n", path, platform_error_text(error));
        if (error == EISDIR || error == platform_not_regular) {
            std::fputs(invalid, stderr);
            return 2;
        }
        return 1;
    }
    script_fault fault{};
    const bool ok = read(f, &fault);
    const int read_error = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (read_error) {
        std::fprintf(stderr, "%s: %s\n", path, std::strerror(read_error));
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "%s:%u: %s\n", path, fault.line, fault.what);
        std::fputs(invalid, stderr);
        return 2;
    }
    return -1;
}

// -1 to go on, else the exit status. A script that is not valid throughout
// is refused: a review run must not go on with some of its steps dropped.
int load_scripts(host_app* h) {
    char invalid[64];
    if (const char* path = h->opt.ui_script) {
        std::snprintf(invalid, sizeof invalid, "Invalid menu script or more than %u entries\n",
                      menu_script_max);
        int status = read_script(
            path, [h](FILE* f, script_fault* fault) { return menu_script_read(&h->menu, f, fault); },
            invalid);
        if (status >= 0) return status;
    }
    if (const char* path = h->opt.input_script) {
        std::snprintf(invalid, sizeof invalid, "Invalid input script or more than %u events\n",
                      input_script_max);
        int status = read_script(
            path,
            [h](FILE* f, script_fault* fault) { return input_script_read(&h->input, f, fault); },
            invalid);
        if (status >= 0) return status;
    }
    return -1;
}

}  // namespace

int host_start(host_app* h, int argc, char** argv) {
    options& o = h->opt;
    std::memset(&h->desk, 0, sizeof h->desk);
    h->desk.integer_scale = 1;
    h->desk.speed = 1.0;

    if (!platform_console_ready()) {
        dialogs = 1;
        no_console = 1;
    }

    o.video_end = -1;
    int status = options_parse(&o, argc, argv);
    if (status >= 0) return status;
    if (o.aspect_fit) h->desk.integer_scale = 0;
    if (o.fullscreen) h->desk.fullscreen = 1;

    h->m = static_cast<machine*>(std::calloc(1, sizeof(machine)));
    if (!h->m) return 1;
    if (!load_rom(h->m, o.rom ? o.rom : "baserom.gba", o.rom_given)) return 1;

    if (o.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetMainReady();
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    uint32_t subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    if (!o.mute) subsystems |= SDL_INIT_AUDIO;
    if (SDL_Init(subsystems) != 0) {
        fatal("SDL: %s", SDL_GetError());
        return 1;
    }
    host_catch_signals();

    h->user_folder = SDL_GetPrefPath("brenquil", "NURV");
    if (!h->user_folder) {
        fatal("Cannot create user folder: %s", SDL_GetError());
        return 1;
    }
    if (no_console) {
        char log_path[4096];
        if (format_path(log_path, h->user_folder, "last-run.log")) {
            if (FILE* f = std::fopen(log_path, "w")) {
                std::fclose(f);
                if (!std::freopen(log_path, "w", stderr)) {
                    // stderr is gone; nothing left to report to.
                }
            }
        }
    }
    if (!format_path(h->default_save, h->user_folder, "nurv.sav") ||
        !format_path(h->default_bindings, h->user_folder, "bindings.ini") ||
        !format_path(h->default_stats, h->user_folder, "last-run.json") ||
        !format_path(h->default_unknown, h->user_folder, "unknown-targets.log")) {
        fatal("Cannot create user folder: %s", "path too long");
        return 1;
    }

    if (o.save) {
        // A save named on the command line that is longer than a save image
        // is most likely another file named by mistake (the ROM, say): refuse
        // it untouched rather than set it aside under a new name. A shorter
        // one is loaded into the start of the image (an empty one is a new
        // save).
        long long size = 0;
        if (FILE* f = platform_open_regular(o.save, &size)) {
            std::fclose(f);
            if (size > static_cast<long long>(sizeof h->m->eeprom)) {
                std::fprintf(stderr,
                             "Save file %s holds %lld bytes, not the %u of a save; not using it "
                             "(name another file with --save)\n",
                             o.save, size, static_cast<unsigned>(sizeof h->m->eeprom));
                return 1;
            }
        }
        h->save_path = o.save;
    } else {
        if (!import_legacy_save(h->default_save, o.reset_save)) return 1;
        h->save_path = h->default_save;
    }
    h->bindings_path = o.bindings ? o.bindings : h->default_bindings;
    h->stats_path = o.stats ? o.stats : h->default_stats;
    h->unknown_path = o.unknown_log ? o.unknown_log : h->default_unknown;
    std::fprintf(stderr, "Save: %s\nBindings: %s\n", h->save_path, h->bindings_path);

    // Only a save file is moved aside: a folder, a pipe or a device in its
    // place is refused by boot below, as in a run without --reset-save.
    if (o.reset_save && !desktop_backup(h->save_path) && errno != EISDIR &&
        errno != platform_not_regular) {
        std::perror("Save backup");
        return 1;
    }
    save_remove_stale_temporaries(h->save_path);

    h->unknown_log = std::fopen(h->unknown_path, "wb");
    // Without the log a run goes on; but one that was asked for is a review
    // output, and a review run without it would be incomplete.
    if (!h->unknown_log && o.unknown_log) {
        std::fprintf(stderr, "Unknown-target log %s: %s\n", h->unknown_path,
                     std::strerror(errno));
        return 1;
    }
    boot(h->m, h->save_path, h->unknown_log, o.trace ? 1 : 0);

    if (o.coverage && !coverage_start(h->m)) {
        std::fprintf(stderr, "Cannot allocate coverage logger\n");
        return 1;
    }

    bindings_default(&h->keys);
    if (FILE* f = platform_open_regular(h->bindings_path)) {
        std::fclose(f);
        if (!bindings_load(&h->keys, h->bindings_path)) {
            fatal("Bindings file rejected: %s", h->bindings_path);
            return 2;
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        // The file may exist but cannot be read, or be a folder or a pipe: it
        // is not ours to replace.
        std::fprintf(stderr, "%s: %s\n", h->bindings_path, platform_error_text(errno));
        fatal("Bindings file rejected: %s", h->bindings_path);
        return 2;
    } else if (!bindings_write(&h->keys, h->bindings_path)) {
        // The defaults are in place already: a full disk or a folder that
        // cannot be written costs the file, not the game.
        std::fprintf(stderr, "Bindings: cannot write the defaults to %s: %s; playing with the "
                     "default bindings\n", h->bindings_path, std::strerror(errno));
    }

    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "0");
    if (!create_video(h)) {
        fatal("SDL video: %s", SDL_GetError());
        return 1;
    }

    status = load_scripts(h);
    if (status >= 0) return status;

    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        h->controller = SDL_GameControllerOpen(i);
        break;
    }

    std::memset(&h->audio, 0, sizeof h->audio);
    h->desk.muted = o.mute ? 1 : 0;
    if (!h->desk.muted && !audio_open(&h->audio)) h->desk.muted = 1;

    // Every stream is tried, and each one that fails is named with its reason.
    bool streams_ok = true;
    auto open_stream = [&streams_ok](review_stream* s, const char* option, const char* path) {
        if (!path || review_open(s, path)) return;
        std::fprintf(stderr, "Cannot open capture output %s %s: %s\n", option, path,
                     std::strerror(errno));
        streams_ok = false;
    };
    open_stream(&h->video, "--video", o.video);
    open_stream(&h->sound, "--audio-dump", o.audio_dump);
    open_stream(&h->hashes, "--frame-hashes", o.frame_hashes);
    open_stream(&h->times, "--frame-times", o.frame_times);
    if (h->times.file) review_printf(&h->times, "%s", frame_times_header);
    if (!streams_ok) return 1;

    h->start_counter = SDL_GetPerformanceCounter();
    h->frequency = SDL_GetPerformanceFrequency();
    h->start_cpu = cpu_time();
    return -1;
}
