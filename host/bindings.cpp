#include "bindings.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

#include "platform/platform.h"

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

bool blank(char c) { return c == ' ' || c == '\t'; }

// A value as a rejection quotes it: at most 40 characters.
std::string quoted(const char* text) {
    std::string q = "\"";
    q.append(text, std::min<size_t>(std::strlen(text), 40));
    if (std::strlen(text) > 40) q += "...";
    return q + "\"";
}

// Applies one "key=value" line (line end removed) to the working copy. False
// rejects the line, with the reason in `why`. Blanks around the key and the
// value are no part of them: editors and people put them there.
bool apply_line(bindings* b, char* line, std::string* why) {
    char* eq = std::strchr(line, '=');
    if (!eq) {
        *why = "no '=' between a name and a value";
        return false;
    }
    char* key_end = eq;
    while (key_end > line && blank(key_end[-1])) --key_end;
    *key_end = '\0';
    const char* key = line;
    const char* value = eq + 1;
    while (blank(*value)) ++value;
    if (std::strcmp(key, "deadzone") == 0) {
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(value, &end, 10);
        if (*end != '\0') {
            *why = "deadzone " + quoted(value) + " is not a whole number";
            return false;
        }
        if (errno == ERANGE || v < 0 || v > 30000) {
            *why = "deadzone " + quoted(value) + " is outside 0 to 30000";
            return false;
        }
        b->deadzone = static_cast<int32_t>(v);
        return true;
    }
    const bool is_key = std::strncmp(key, "key.", 4) == 0;
    const bool is_pad = std::strncmp(key, "pad.", 4) == 0;
    if (!is_key && !is_pad) {
        *why = "unknown setting " + quoted(key) + " (deadzone, key.ACTION or pad.ACTION)";
        return false;
    }
    int i = action_index(key + 4);
    if (i < 0) {
        *why = "unknown action " + quoted(key + 4) +
               " (a, b, select, start, right, left, up, down, r or l)";
        return false;
    }
    if (is_key) {
        SDL_Scancode sc = SDL_GetScancodeFromName(value);
        if (sc == SDL_SCANCODE_UNKNOWN) {
            *why = "no key named " + quoted(value);
            return false;
        }
        b->keys[i] = static_cast<uint32_t>(sc);
        return true;
    }
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(value);
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        *why = "no controller button named " + quoted(value);
        return false;
    }
    b->buttons[i] = static_cast<uint32_t>(button);
    return true;
}

}  // namespace

void bindings_default(bindings* b) {
    std::memcpy(b->keys, default_keys, sizeof b->keys);
    std::memcpy(b->buttons, default_buttons, sizeof b->buttons);
    b->deadzone = 12000;
}

bool bindings_write(const bindings* b, const char* path) {
    std::string text;
    char line[512];
    std::snprintf(line, sizeof line,
                  "# SDL scancode names and standard controller button names. Restart to reload.\n"
                  "# a/b are south/east on both controller families; guide opens the PC menu.\n"
                  "deadzone=%d\n",
                  b->deadzone);
    text += line;
    for (uint32_t i = 0; i < action_count; ++i) {
        const char* pad = SDL_GameControllerGetStringForButton(
            static_cast<SDL_GameControllerButton>(b->buttons[i]));
        text += "key.";
        text += actions[i];
        text += '=';
        text += SDL_GetScancodeName(static_cast<SDL_Scancode>(b->keys[i]));
        text += "\npad.";
        text += actions[i];
        text += '=';
        text += pad ? pad : "";
        text += '\n';
    }
    // Written whole through a temporary file and moved into place, as the
    // save is: a failed or interrupted write never leaves half a file that
    // the next start would reject.
    return platform_replace_contents(path, text.data(), text.size(), nullptr, 0);
}

namespace {

// Reads one line of any length, its line end included, into `line`. False at
// the end of the file (or on a read error: the caller asks the stream).
bool read_line(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(f)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !line.empty();
}

}  // namespace

bool bindings_load(bindings* b, const char* path) {
    // Never opens a folder or a pipe (which would wait for a writer for ever).
    FILE* f = platform_open_regular(path);
    if (!f) return false;
    bindings work = *b;
    std::string line;
    std::string why;
    unsigned count = 0;
    bool ok = true;
    // Lines are read whole, however long: a long comment stays one comment.
    while (read_line(f, line)) {
        if (std::ferror(f)) {
            ok = false;  // the line was cut by a read failure
            break;
        }
        ++count;
        // Editors may start a UTF-8 file with a byte-order mark.
        if (count == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        // A NUL is no part of a text file; what follows it would be
        // silently lost, so the file is refused.
        if (line.find('\0') != std::string::npos) {
            std::fprintf(stderr, "Bindings line %u holds a NUL byte\n", count);
            ok = false;
            break;
        }
        line.resize(std::strcspn(line.c_str(), "\r\n"));
        // Blanks around a line carry nothing: a comment may be indented.
        while (!line.empty() && blank(line.back())) line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!apply_line(&work, line.data() + first, &why)) {
            std::fprintf(stderr, "Bindings line %u: %s\n", count, why.c_str());
            ok = false;
            break;
        }
    }
    // A read failure rejects the file.
    if (std::ferror(f)) {
        std::fprintf(stderr, "Bindings: read error after line %u: %s\n", count,
                     std::strerror(errno));
        ok = false;
    }
    std::fclose(f);
    if (!ok) {
        std::fprintf(stderr, "Invalid binding at line %u; file rejected\n", count);
        return false;
    }
    *b = work;
    return true;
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
