#include "desktop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "platform/platform.h"

const uint8_t glyphs[36][5] = {
    {0x7E, 0x11, 0x11, 0x11, 0x7E}, {0x7F, 0x49, 0x49, 0x49, 0x36},  // A B
    {0x3E, 0x41, 0x41, 0x41, 0x22}, {0x7F, 0x41, 0x41, 0x22, 0x1C},  // C D
    {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x09, 0x01},  // E F
    {0x3E, 0x41, 0x49, 0x49, 0x7A}, {0x7F, 0x08, 0x08, 0x08, 0x7F},  // G H
    {0x41, 0x41, 0x7F, 0x41, 0x41}, {0x20, 0x40, 0x41, 0x3F, 0x01},  // I J
    {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},  // K L
    {0x7F, 0x02, 0x0C, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F},  // M N
    {0x3E, 0x41, 0x41, 0x41, 0x3E}, {0x7F, 0x09, 0x09, 0x09, 0x06},  // O P
    {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},  // Q R
    {0x46, 0x49, 0x49, 0x49, 0x31}, {0x01, 0x01, 0x7F, 0x01, 0x01},  // S T
    {0x3F, 0x40, 0x40, 0x40, 0x3F}, {0x1F, 0x20, 0x40, 0x20, 0x1F},  // U V
    {0x3F, 0x40, 0x38, 0x40, 0x3F}, {0x63, 0x14, 0x08, 0x14, 0x63},  // W X
    {0x07, 0x08, 0x70, 0x08, 0x07}, {0x61, 0x51, 0x49, 0x45, 0x43},  // Y Z
    {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},  // 0 1
    {0x42, 0x61, 0x51, 0x49, 0x46}, {0x21, 0x41, 0x45, 0x4B, 0x31},  // 2 3
    {0x18, 0x14, 0x12, 0x7F, 0x10}, {0x27, 0x45, 0x45, 0x45, 0x39},  // 4 5
    {0x3C, 0x4A, 0x49, 0x49, 0x30}, {0x01, 0x71, 0x09, 0x05, 0x03},  // 6 7
    {0x36, 0x49, 0x49, 0x49, 0x36}, {0x06, 0x49, 0x49, 0x29, 0x1E},  // 8 9
};

namespace {

// Overlay colours: fills are whole pixels, text colours are 0xRRGGBB.
constexpr uint32_t panel_border = 0xff5e564b;
constexpr uint32_t panel_fill = 0xff1b1915;
constexpr uint32_t selection_bar = 0xff3a332a;
constexpr uint32_t normal_text = 0xffefd0;
constexpr uint32_t highlight_text = 0xffb12a;
constexpr uint32_t hint_text = 0xb8ad9b;

constexpr int menu_items = 7;

void put(uint32_t* pixels, int x, int y, uint32_t colour) {
    // Text is never clipped at the left, top or bottom because every caller
    // places it inside the frame; the check only keeps a stray caller inside
    // the buffer.
    if (x < 0 || x >= overlay_width || y < 0 || y >= overlay_height) return;
    pixels[y * overlay_width + x] = colour;
}

// Fills the inclusive rectangle x0..x1, y0..y1.
void fill(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) pixels[y * overlay_width + x] = colour;
}

int glyph_index(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= '0' && c <= '9') return 26 + (c - '0');
    return -1;
}

void draw_char(uint32_t* pixels, int x, int y, unsigned char c, uint32_t colour) {
    int g = glyph_index(c);
    if (g >= 0) {
        for (int k = 0; k < 5; ++k)
            for (int r = 0; r < 7; ++r)
                if (glyphs[g][k] >> r & 1) put(pixels, x + k, y + r, colour);
        return;
    }
    switch (c) {
    case '-':
        for (int k = 0; k < 5; ++k) put(pixels, x + k, y + 3, colour);
        break;
    case '.':
        put(pixels, x + 2, y + 6, colour);
        break;
    case ':':
        put(pixels, x + 2, y + 2, colour);
        put(pixels, x + 2, y + 5, colour);
        break;
    case '/':
        for (int k = 0; k < 5; ++k) put(pixels, x + 4 - k, y + 1 + k, colour);
        break;
    default:
        break;  // blanks and other punctuation leave the cell empty
    }
}

void draw_menu(const desktop_state* s, uint32_t* overlay) {
    // Halving each channel darkens the game behind the panel; the pixel is
    // made opaque whatever the guest left in the top byte.
    for (uint32_t i = 0; i < overlay_pixels; ++i)
        overlay[i] = ((overlay[i] >> 1) & 0x007f7f7f) | 0xff000000;
    fill(overlay, 12, 7, 227, 152, panel_border);
    fill(overlay, 13, 8, 226, 151, panel_fill);
    text(overlay, 24, 17, "NURV", normal_text);
    text(overlay, 114, 17, "PAUSED", highlight_text);

    if (s->reset_confirm) {
        text(overlay, 24, 42, "RESET THIS SAVE?", highlight_text);
        text(overlay, 24, 60, "OLD FILE IS BACKED UP.", normal_text);
        text(overlay, 24, 79, "A / ENTER TO RESET", normal_text);
        text(overlay, 24, 97, "B / ESC TO CANCEL", normal_text);
        return;
    }

    const char* items[menu_items] = {
        "RESUME",
        s->fullscreen ? "FULLSCREEN: ON" : "FULLSCREEN: OFF",
        s->integer_scale ? "SCALE: INTEGER" : "SCALE: ASPECT FIT",
        s->muted ? "SOUND: OFF" : "SOUND: ON",
        "SCREENSHOT",
        "RESET SAVE",
        "QUIT",
    };
    for (int i = 0; i < menu_items; ++i) {
        int y = 37 + 12 * i;
        if (i == s->selection) {
            fill(overlay, 21, 35 + 12 * i, 218, 45 + 12 * i, selection_bar);
            text(overlay, 27, y, items[i], highlight_text);
        } else {
            text(overlay, 27, y, items[i], normal_text);
        }
    }
    text(overlay, 24, 128, "ARROWS / D-PAD   A: SELECT", hint_text);
    text(overlay, 24, 140, "ESC / GUIDE: RESUME", hint_text);
}

}  // namespace

void text(uint32_t* pixels, int x, int y, const char* string, uint32_t rgb) {
    const uint32_t colour = 0xff000000 | rgb;
    // Past the right edge nothing more can show; stopping also keeps x from
    // growing without bound on a long string.
    for (const char* p = string; *p != '\0' && x < overlay_width; ++p, x += 6)
        draw_char(pixels, x, y, static_cast<unsigned char>(*p), colour);
}

void desktop_notice_at(desktop_state* state, const char* message, uint32_t now) {
    std::strncpy(state->notice, message, sizeof state->notice - 1);
    state->notice[sizeof state->notice - 1] = '\0';
    state->notice_deadline = now + notice_lifetime;
}

void desktop_notice(desktop_state* state, const char* message) {
    desktop_notice_at(state, message, SDL_GetTicks());
}

// The overlay frame starts as a copy of the guest picture; the host menu, the
// speed badge and the notice line are drawn over that copy, never into the
// framebuffer, so the captures and hashes always see the clean picture.
void desktop_pixels_at(const desktop_state* state, const uint32_t* framebuffer, uint32_t* overlay,
                       uint32_t now) {
    std::memcpy(overlay, framebuffer, overlay_pixels * sizeof(uint32_t));
    if (state->menu_open) {
        draw_menu(state, overlay);
    } else if (!(state->speed == 1.0)) {
        fill(overlay, 4, 4, 103, 16, panel_fill);
        text(overlay, 8, 7, state->speed > 1.0 ? "DEBUG 3X" : "DEBUG 0.5X", highlight_text);
    }
    // The tick count wraps after 49 days; the signed difference still orders
    // the deadline correctly across the wrap.
    if (state->notice[0] != '\0' &&
        static_cast<int32_t>(state->notice_deadline - now) > 0) {
        fill(overlay, 3, 146, 236, 157, panel_fill);
        text(overlay, 6, 149, state->notice, highlight_text);
    }
}

void desktop_pixels(const desktop_state* state, const uint32_t* framebuffer, uint32_t* overlay) {
    desktop_pixels_at(state, framebuffer, overlay, SDL_GetTicks());
}

desktop_rect desktop_layout(int output_w, int output_h, bool integer_scale) {
    double sx = output_w / 240.0;
    double sy = output_h / 160.0;
    double s = sx < sy ? sx : sy;
    // Below 1.0 the fraction stays, so a tiny window still shrinks the picture.
    if (integer_scale && s >= 1.0) s = static_cast<double>(static_cast<int>(s));
    desktop_rect r;
    r.w = static_cast<int>(240 * s);
    r.h = static_cast<int>(160 * s);
    r.x = (output_w - r.w) / 2;
    r.y = (output_h - r.h) / 2;
    return r;
}

void desktop_present(SDL_Renderer* renderer, SDL_Texture* texture, const uint32_t* overlay,
                     bool integer_scale) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    desktop_rect r = desktop_layout(w, h, integer_scale);
    SDL_Rect target = {r.x, r.y, r.w, r.h};
    // A failed call leaves this frame unshown; the next frame tries again.
    SDL_UpdateTexture(texture, nullptr, overlay, overlay_width * sizeof(uint32_t));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

bool desktop_screenshot(const uint32_t* pixels, const char* path) {
    // The surface only wraps the caller's frame; SDL's BMP writer reads it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels), overlay_width, overlay_height, 32,
        overlay_width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = false;
    if (SDL_RWops* file = SDL_RWFromFile(path, "wb")) ok = SDL_SaveBMP_RW(surface, file, 1) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool desktop_backup(const char* save_path) {
    // A linked save is backed up where the link leads, beside the file itself,
    // and the link stays for the fresh save. Nothing is opened, and only a
    // file is moved: a folder, a pipe or a device in the save's place is not
    // a save (never rename /dev/null).
    char file[4096];
    if (!platform_resolve_links(save_path, file, sizeof file)) return false;
    platform_file_info info;
    if (!platform_file_info_of(file, &info)) return false;
    if (!info.exists) return true;
    if (!info.regular) {
        errno = info.folder ? EISDIR : platform_not_regular;
        return false;
    }
    save_path = file;
    uint32_t ticks = SDL_GetTicks();
    long long seconds = platform_time_seconds();
    char name[4096];
    int n = std::snprintf(name, sizeof name, "%s.reset-%lld-%u.bak", save_path, seconds, ticks);
    // A cut name could land on any other file; refuse it instead.
    if (n < 0 || static_cast<size_t>(n) >= sizeof name) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Never replaces an existing file: a backup of the same name fails with EEXIST.
    return platform_rename_noreplace(save_path, name);
}
