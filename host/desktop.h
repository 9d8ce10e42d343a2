// Presentation of the picture in the window, and the save backup.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

struct desktop_state {
    uint8_t menu_open;
    uint8_t fullscreen;
    uint8_t integer_scale;
    uint8_t muted;
    uint8_t reset_confirm;
    int32_t selection;
    double speed;
    char notice[64];
    uint32_t notice_deadline;
};

// The overlay frame has the framebuffer's layout: 240x160 0xAARRGGBB pixels.
constexpr uint32_t overlay_pixels = 240 * 160;

// Composes the overlay frame from the machine's framebuffer and the state.
void desktop_pixels(const desktop_state* state, const uint32_t* framebuffer, uint32_t* overlay);

// Where the picture lands in an output of w x h device pixels.
struct desktop_rect {
    int x, y, w, h;
};
desktop_rect desktop_layout(int output_w, int output_h, bool integer_scale);

// Uploads the overlay frame to the streaming texture and presents it scaled
// and centred.
void desktop_present(SDL_Renderer* renderer, SDL_Texture* texture, const uint32_t* overlay,
                     bool integer_scale);

// Moves the save file aside to "<save>.reset-<seconds>-<ticks>.bak". True when
// it was moved or there was no save; false with errno set otherwise. An
// existing file is never replaced.
bool desktop_backup(const char* save_path);
