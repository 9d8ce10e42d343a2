// The guest's ten buttons on the keyboard and one game controller.
#pragma once

#include <cstdint>

struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

// The guest buttons in the bit order of the key input register.
constexpr uint32_t action_count = 10;
extern const char* const actions[action_count];

struct bindings {
    uint32_t keys[action_count];     // SDL scancodes
    uint32_t buttons[action_count];  // SDL game controller buttons
    int32_t deadzone;                // left-stick dead zone, 0..30000
};

void bindings_default(bindings* b);
// Writes the bindings file; true when every write and the close succeeded.
bool bindings_write(const bindings* b, const char* path);
// Reads the bindings file into `b`, all or nothing; true when the whole file
// was accepted. Blanks around a line and around its '=' are no part of the
// key or value. A bad line is reported on stderr with its number and why.
bool bindings_load(bindings* b, const char* path);
// The pressed mask (bit i = actions[i] held) from the keyboard state array and
// the controller, when one is given and attached.
uint32_t bindings_keys(const bindings* b, SDL_GameController* controller, const uint8_t* keyboard);

// Keeps the host's one controller slot up to date as controllers come and go:
// the open controller stays until it is removed, then the first game
// controller that opens takes its place.
void controller_event(SDL_GameController** slot, const SDL_Event* event);
// Opens the first device that SDL reports as a game controller and that
// opens, or leaves the slot empty.
void controller_scan(SDL_GameController** slot);
