#include "desktop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "platform/platform.h"

// The overlay frame starts as a copy of the guest picture; the host menu, the
// speed badge and the notice line are drawn over that copy, never into the
// framebuffer, so the captures and hashes always see the clean picture.
void desktop_pixels(const desktop_state*, const uint32_t* framebuffer, uint32_t* overlay) {
    std::memcpy(overlay, framebuffer, overlay_pixels * sizeof(uint32_t));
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
    SDL_UpdateTexture(texture, nullptr, overlay, 240 * sizeof(uint32_t));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

bool desktop_backup(const char* save_path) {
    FILE* f = std::fopen(save_path, "rb");
    if (!f) return errno == ENOENT;
    std::fclose(f);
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
