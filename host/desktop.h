// Presentation of the picture in the window: the overlay frame with the host
// menu, the speed badge and the notice line, scaling, BMP screenshots and the
// save backup.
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
    uint32_t notice_deadline;  // SDL tick count until which the notice shows
};

// The overlay frame has the framebuffer's layout: 240x160 0xAARRGGBB pixels.
constexpr int overlay_width = 240;
constexpr int overlay_height = 160;
constexpr uint32_t overlay_pixels = overlay_width * overlay_height;

// How long a notice stays on screen, in milliseconds.
constexpr uint32_t notice_lifetime = 2500;

// The 5x7 font: A-Z then 0-9. Byte k of a glyph is column k, bit r of it row
// r (bit 0 at the top).
extern const uint8_t glyphs[36][5];

// Draws a NUL-terminated string with its first cell's top-left corner at
// (x, y) in colour 0xFF000000 | rgb. Cells are 6 pixels wide; letters, digits
// and - . : / draw, every other byte only advances.
void text(uint32_t* pixels, int x, int y, const char* string, uint32_t rgb);

// Sets the notice line and restarts its display time (from SDL's tick count,
// or from `now`).
void desktop_notice(desktop_state* state, const char* message);
void desktop_notice_at(desktop_state* state, const char* message, uint32_t now);

// Composes the overlay frame from the machine's framebuffer and the state; the
// notice is judged against SDL's tick count, or against `now`. The framebuffer
// is only read.
void desktop_pixels(const desktop_state* state, const uint32_t* framebuffer, uint32_t* overlay);
void desktop_pixels_at(const desktop_state* state, const uint32_t* framebuffer, uint32_t* overlay,
                       uint32_t now);

// Where the picture lands in an output of w x h device pixels.
struct desktop_rect {
    int x, y, w, h;
};
desktop_rect desktop_layout(int output_w, int output_h, bool integer_scale);

// Uploads the overlay frame to the streaming texture and presents it scaled
// and centred.
void desktop_present(SDL_Renderer* renderer, SDL_Texture* texture, const uint32_t* overlay,
                     bool integer_scale);

// Writes a 240x160 ARGB8888 frame as a BMP file; true when the BMP writer
// reported success.
bool desktop_screenshot(const uint32_t* pixels, const char* path);

// Moves the save file aside to "<save>.reset-<seconds>-<ticks>.bak". True when
// it was moved or there was no save; false with errno set otherwise (EISDIR
// or platform_not_regular when a folder, a pipe or a device is in the save's
// place: only a file is moved). An existing file is never replaced.
bool desktop_backup(const char* save_path);
