// The command step of the input pass. The host menu's keys, its state
// machine and its actions plug in here; for now the menu script's words are
// translated, a quit (window closed, or the script's "quit") ends the run,
// and speed and mute changes re-base the pacer.
#include <cstring>

#include "host/app.h"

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

// Carries out a command on the host menu. The menu itself comes later: for
// now no command changes the state.
void command_apply(host_app*, host_command, bool*) {}

}  // namespace

void host_rebase(host_app* h) {
    h->loop.pacer_base = SDL_GetPerformanceCounter();
    h->loop.pacer_remainder = 0;
}

host_command host_command_step(host_app* h, bool* quit) {
    host_command command = command_none;
    *quit = false;

    if (const menu_entry* e = menu_script_take(&h->menu, h->m->frames)) {
        if (std::strcmp(e->word, "quit") == 0) {
            *quit = true;
        } else if (std::strcmp(e->word, "resume") == 0) {
            h->desk.menu_open = 0;
            h->desk.reset_confirm = 0;
        } else {
            for (const script_word& w : script_words)
                if (std::strcmp(e->word, w.word) == 0) command = w.command;
        }
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) *quit = true;
    }

    command_apply(h, command, quit);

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
