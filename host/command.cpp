// The command step of the input pass: the menu script, SDL events and the
// controller chord become one host command, which drives the host menu and
// its actions (fullscreen, scaling, sound, screenshot, save reset, quit).
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/app.h"
#include "platform/platform.h"
#include "runtime/eeprom.h"

namespace {

struct script_word {
    const char* word;
    host_command command;
};

const script_word script_words[] = {
    {"pause", command_menu},  {"fullscreen", command_fullscreen},
    {"screenshot", command_screenshot}, {"up", command_up},
    {"down", command_down},   {"accept", command_accept},
    {"cancel", command_cancel},
};

enum menu_item : int32_t {
    item_resume,
    item_fullscreen,
    item_scale,
    item_sound,
    item_screenshot,
    item_reset_save,
    item_quit,
    item_count,
};

// The menu script's next entry, when due. While the menu is open the frame
// counter stands still, so an entry meant for a later frame could never come
// due and a "resume" after a "pause" would hold the run for good: with the
// menu open the next entry is taken at once.
//
// A headless run has no one to close the menu, so once the script has no
// entries left an open menu would hold the run for ever: it is resumed.
host_command script_command(host_app* h, bool* quit) {
    uint32_t now = h->desk.menu_open ? UINT32_MAX : h->m->frames;
    const menu_entry* e = menu_script_take(&h->menu, now);
    if (!e) {
        if (h->desk.menu_open && h->opt.headless) {
            std::fprintf(stderr, "Host menu left open by the menu script; resuming the headless run\n");
            h->desk.menu_open = 0;
            h->desk.reset_confirm = 0;
        }
        return command_none;
    }
    if (std::strcmp(e->word, "quit") == 0) {
        *quit = true;
    } else if (std::strcmp(e->word, "resume") == 0) {
        h->desk.menu_open = 0;
        h->desk.reset_confirm = 0;
    } else {
        for (const script_word& w : script_words)
            if (std::strcmp(e->word, w.word) == 0) return w.command;
    }
    return command_none;
}

// The fixed host keys. Navigation keys act only while the menu is open; with
// it closed they belong to the guest's bindings.
host_command key_command(bool menu_open, const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
        return command_menu;
    case SDLK_F11:
        return command_fullscreen;
    case SDLK_F8:
        return command_screenshot;
    case SDLK_RETURN:
        if (key.mod & KMOD_ALT) return command_fullscreen;
        return menu_open ? command_accept : command_none;
    case SDLK_UP:
        return menu_open ? command_up : command_none;
    case SDLK_DOWN:
        return menu_open ? command_down : command_none;
    case SDLK_x:
        return menu_open ? command_accept : command_none;
    case SDLK_z:
        return menu_open ? command_cancel : command_none;
    default:
        return command_none;
    }
}

host_command button_command(bool menu_open, uint8_t button) {
    if (button == SDL_CONTROLLER_BUTTON_GUIDE) return command_menu;
    if (!menu_open) return command_none;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return command_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return command_down;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START:
        return command_accept;
    case SDL_CONTROLLER_BUTTON_B:
        return command_cancel;
    default:
        return command_none;
    }
}

void toggle_fullscreen(host_app* h) {
    uint32_t mode = h->desk.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(h->window, mode) == 0)
        h->desk.fullscreen = !h->desk.fullscreen;
    else
        desktop_notice(&h->desk, "FULLSCREEN FAILED");
}

// SOUND: turning sound on with no device open (a --mute start, or a device
// that failed) opens one, starting SDL's audio first when needed. Otherwise
// the device stays open and only the queuing stops or resumes.
void sound_item(host_app* h) {
    if (h->desk.muted && h->audio.device == 0) {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (audio_open(&h->audio))
            h->desk.muted = 0;
        else
            desktop_notice(&h->desk, "AUDIO DEVICE UNAVAILABLE");
        return;
    }
    h->desk.muted = !h->desk.muted;
}

// The confirmed save reset: the save file is flushed and moved aside, and the
// machine starts again from power-on with a blank save.
void save_reset(host_app* h) {
    machine* m = h->m;
    const options& o = h->opt;
    eeprom_flush(m);
    // A reset would split the recorded outputs into two runs that no longer
    // match their input: refused while anything is being recorded.
    if (o.input_script || o.coverage || o.video || o.frame_hashes || o.audio_dump) {
        desktop_notice(&h->desk, "RESET DISABLED DURING CAPTURE");
        h->desk.reset_confirm = 0;
        return;
    }
    if (m->ee_dirty || !desktop_backup(h->save_path)) {
        desktop_notice(&h->desk, "SAVE BACKUP FAILED");
        h->desk.reset_confirm = 0;
        return;
    }
    boot(m, h->save_path, m->unknown_log, o.trace ? 1 : 0);
    h->desk.reset_confirm = 0;
    h->desk.menu_open = 0;
    h->loop.pacer_base = SDL_GetPerformanceCounter();
    desktop_notice(&h->desk, "SAVE RESET - BACKUP RETAINED");
    // The machine's frame counter starts again at 0.
    h->loop.last_frame = 0;
}

// Saves the overlay frame as it stands now, before the notice about this
// screenshot is set, so the picture never shows its own notice.
void take_screenshot(host_app* h) {
    desktop_pixels(&h->desk, h->m->framebuffer, h->overlay);
    uint32_t ticks = SDL_GetTicks();
    long long seconds = platform_time_seconds();
    char path[4096];
    int n = std::snprintf(path, sizeof path, "%sshot-%lld-%u.bmp",
                          h->user_folder ? h->user_folder : "", seconds, ticks);
    // A cut name would write some other file: counted as a failure instead.
    bool ok = n >= 0 && static_cast<size_t>(n) < sizeof path &&
              desktop_screenshot(h->overlay, path);
    if (ok) {
        desktop_notice(&h->desk, "SCREENSHOT SAVED");
        std::fprintf(stderr, "Screenshot: %s\n", path);
    } else {
        desktop_notice(&h->desk, "SCREENSHOT FAILED");
    }
}

}  // namespace

void host_rebase(host_app* h) {
    h->loop.pacer_base = SDL_GetPerformanceCounter();
    h->loop.pacer_remainder = 0;
}

host_command host_event_command(host_app* h, const SDL_Event* event, bool* quit) {
    switch (event->type) {
    case SDL_QUIT:
        *quit = true;
        return command_none;
    case SDL_WINDOWEVENT:
        // Losing the focus pauses a player's game; review runs keep going.
        if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST && h->window &&
            event->window.windowID == SDL_GetWindowID(h->window) && !h->opt.headless &&
            !h->opt.no_focus_pause)
            h->desk.menu_open = 1;
        return command_none;
    case SDL_KEYDOWN:
        if (event->key.repeat) return command_none;
        return key_command(h->desk.menu_open != 0, event->key.keysym);
    case SDL_CONTROLLERBUTTONDOWN:
        return button_command(h->desk.menu_open != 0, event->cbutton.button);
    default:
        return command_none;
    }
}

host_command host_apply(host_app* h, host_command command, bool* quit) {
    desktop_state& d = h->desk;
    if (command == command_fullscreen) {
        toggle_fullscreen(h);
        return command;
    }
    if (command == command_screenshot) return command;
    if (!d.menu_open) {
        if (command == command_menu) d.menu_open = 1;
        return command;
    }
    if (d.reset_confirm) {
        if (command == command_menu || command == command_cancel)
            d.reset_confirm = 0;
        else if (command == command_accept)
            save_reset(h);
        return command;
    }
    switch (command) {
    case command_menu:
    case command_cancel:
        d.menu_open = 0;
        break;
    case command_up:
        d.selection = (d.selection + item_count - 1) % item_count;
        break;
    case command_down:
        d.selection = (d.selection + 1) % item_count;
        break;
    case command_accept:
        switch (d.selection) {
        case item_resume:
            d.menu_open = 0;
            break;
        case item_fullscreen:
            toggle_fullscreen(h);
            break;
        case item_scale:
            d.integer_scale = !d.integer_scale;
            break;
        case item_sound:
            sound_item(h);
            break;
        case item_screenshot:
            return command_screenshot;
        case item_reset_save:
            d.reset_confirm = 1;
            break;
        case item_quit:
            *quit = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return command;
}

host_command host_command_step(host_app* h, bool* quit) {
    *quit = false;
    host_command command = script_command(h, quit);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        controller_event(&h->controller, &event);
        host_command c = host_event_command(h, &event, quit);
        if (c != command_none) command = c;
    }
    // SIGINT, SIGTERM and SIGHUP end the run in order, with the final save.
    if (host_quit_signal() != 0) *quit = true;

    bool chord = false;
    if (h->controller && SDL_GameControllerGetButton(h->controller, SDL_CONTROLLER_BUTTON_START))
        chord = SDL_GameControllerGetButton(h->controller, SDL_CONTROLLER_BUTTON_BACK) != 0;
    if (chord && !h->loop.previous_chord) command = command_menu;
    h->loop.previous_chord = chord;

    command = host_apply(h, command, quit);

    const uint8_t* keyboard = SDL_GetKeyboardState(nullptr);
    if (keyboard[SDL_SCANCODE_TAB])
        h->desk.speed = 3.0;
    else if (keyboard[SDL_SCANCODE_GRAVE])
        h->desk.speed = 0.5;
    else
        h->desk.speed = 1.0;

    frame_loop& l = h->loop;
    bool menu = h->desk.menu_open != 0;
    bool muted = h->desk.muted != 0;
    if (menu != l.previous_menu)
        std::fprintf(stderr, "Host menu %s at frame %u\n", menu ? "paused" : "resumed",
                     h->m->frames);
    if (menu != l.previous_menu || h->desk.speed != l.previous_speed || muted != l.previous_muted) {
        audio_clear(&h->audio);
        host_rebase(h);
        l.input_latch = true;
        l.previous_menu = menu;
        l.previous_speed = h->desk.speed;
        l.previous_muted = muted;
    }

    if (command == command_screenshot) take_screenshot(h);
    return command;
}

uint32_t host_guest_keys(host_app* h, host_command command) {
    machine* m = h->m;
    uint32_t mask = bindings_keys(&h->keys, h->controller, SDL_GetKeyboardState(nullptr));
    if (mask == 0) h->loop.input_latch = false;
    if (command != command_none || h->loop.input_latch || (SDL_GetModState() & KMOD_ALT))
        mask = 0;
    mask |= input_script_mask(&h->input, m->frames);
    uint32_t n = static_cast<uint32_t>(h->opt.auto_start);
    if (n != 0 && m->frames >= n && m->frames < n + 10) mask |= 0x008;
    io_write16(m, reg_keyinput, static_cast<uint16_t>(~mask & 0x3ff));
    return mask;
}
