#include "bindings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

const char* const actions[action_count] = {"a",     "b",    "select", "start", "right",
                                            "left", "up",  "down",   "r",     "l"};

namespace {

const uint32_t default_keys[action_count] = {
    SDL_SCANCODE_X,     SDL_SCANCODE_Z,    SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN,
    SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_UP,        SDL_SCANCODE_DOWN,
    SDL_SCANCODE_S,     SDL_SCANCODE_A,
};

const uint32_t default_buttons[action_count] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
};

int action_index(const char* name) {
    for (uint32_t i = 0; i < action_count; ++i)
        if (std::strcmp(name, actions[i]) == 0) return static_cast<int>(i);
    return -1;
}

// Applies one "key=value" line to the working copy; false rejects the line.
bool apply_line(bindings* b, char* line) {
    char* eq = std::strchr(line, '=');
    if (!eq) return false;
    *eq = '\0';
    const char* key = line;
    const char* value = eq + 1;
    if (std::strcmp(key, "deadzone") == 0) {
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(value, &end, 10);
        if (*end != '\0' || errno == ERANGE || v < 0 || v > 30000) return false;
        b->deadzone = static_cast<int32_t>(v);
        return true;
    }
    if (std::strncmp(key, "key.", 4) == 0) {
        int i = action_index(key + 4);
        if (i < 0) return false;
        SDL_Scancode sc = SDL_GetScancodeFromName(value);
        if (sc == SDL_SCANCODE_UNKNOWN) return false;
        b->keys[i] = static_cast<uint32_t>(sc);
        return true;
    }
    if (std::strncmp(key, "pad.", 4) == 0) {
        int i = action_index(key + 4);
        if (i < 0) return false;
        SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(value);
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
        b->buttons[i] = static_cast<uint32_t>(button);
        return true;
    }
    return false;
}

}  // namespace

void bindings_default(bindings* b) {
    std::memcpy(b->keys, default_keys, sizeof b->keys);
    std::memcpy(b->buttons, default_buttons, sizeof b->buttons);
    b->deadzone = 12000;
}

bool bindings_write(const bindings* b, const char* path) {
    FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fprintf(f,
                 "# SDL scancode names and standard controller button names. Restart to reload.\n"
                 "# a/b are south/east on both controller families; guide opens the PC menu.\n"
                 "deadzone=%d\n",
                 b->deadzone);
    for (uint32_t i = 0; i < action_count; ++i) {
        const char* pad = SDL_GameControllerGetStringForButton(
            static_cast<SDL_GameControllerButton>(b->buttons[i]));
        std::fprintf(f, "key.%s=%s\npad.%s=%s\n", actions[i],
                     SDL_GetScancodeName(static_cast<SDL_Scancode>(b->keys[i])), actions[i],
                     pad ? pad : "");
    }
    bool ok = !std::ferror(f);
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

bool bindings_load(bindings* b, const char* path) {
    FILE* f = std::fopen(path, "r");
    if (!f) return false;
    bindings work = *b;
    char line[256];
    unsigned count = 0;
    for (;;) {
        if (!std::fgets(line, sizeof line, f)) {
            if (std::ferror(f)) break;  // a read failure rejects the file
            std::fclose(f);
            *b = work;
            return true;
        }
        ++count;
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] == '\0' || line[0] == '#') continue;
        if (!apply_line(&work, line)) {
            std::fclose(f);
            std::fprintf(stderr, "Invalid binding at line %u; file rejected\n", count);
            return false;
        }
    }
    std::fclose(f);
    std::fprintf(stderr, "Invalid binding at line %u; file rejected\n", count);
    return false;
}

uint32_t bindings_keys(const bindings* b, SDL_GameController* controller, const uint8_t* keyboard) {
    bool pad = controller && SDL_GameControllerGetAttached(controller);
    uint32_t mask = 0;
    for (uint32_t i = 0; i < action_count; ++i) {
        bool down = keyboard && b->keys[i] < SDL_NUM_SCANCODES && keyboard[b->keys[i]];
        if (pad && SDL_GameControllerGetButton(
                       controller, static_cast<SDL_GameControllerButton>(b->buttons[i])))
            down = true;
        if (down) mask |= 1u << i;
    }
    if (pad) {
        int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
        int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
        int d = b->deadzone;
        if (x > d) mask |= 1u << 4;
        if (x < -d) mask |= 1u << 5;
        if (y < -d) mask |= 1u << 6;
        if (y > d) mask |= 1u << 7;
    }
    return mask;
}

void controller_scan(SDL_GameController** slot) {
    // The device count is asked again at every step: devices can come and go
    // while the list is walked.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            *slot = c;
            return;
        }
    }
}

void controller_event(SDL_GameController** slot, const SDL_Event* event) {
    if (event->type == SDL_CONTROLLERDEVICEREMOVED) {
        if (*slot) {
            SDL_Joystick* joystick = SDL_GameControllerGetJoystick(*slot);
            if (SDL_JoystickInstanceID(joystick) != event->cdevice.which) return;
            SDL_GameControllerClose(*slot);
            *slot = nullptr;
        }
        controller_scan(slot);
    } else if (event->type == SDL_CONTROLLERDEVICEADDED) {
        if (!*slot) controller_scan(slot);
    }
}
