// The overlay frame: the 5x7 text, the host menu and confirmation pages, the
// speed badge, the notice line, and where the picture lands in the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host/desktop.h"

namespace {

// The guest picture and every overlay frame here are W x H pixels, stored row by row, so pixel (x,
// y) sits at index y * W + x.
constexpr int W = 240;
constexpr int H = 160;

using frame = std::vector<uint32_t>;

// The fill defaults to 0, so a pixel that text never touches compares equal to 0u in the
// expectations.
frame blank(uint32_t fill = 0) { return frame(W * H, fill); }

uint32_t at(const frame& f, int x, int y) { return f[y * W + x]; }

// The look of a few glyphs, drawn by hand as rows ('#' = ink). They pin the
// orientation of the table: byte k is column k, bit 0 the top row.
struct glyph_picture {
    char c;
    const char* rows[7];
};

// Each row string holds 5 columns. A '#' at row r, column k means the pixel at (x + k, y + r) is
// inked.
const glyph_picture pictures[] = {
    {'A', {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {':', {".....", ".....", "..#..", ".....", ".....", "..#..", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
};

// Each character is drawn at (10, 20), and a window one pixel wider than the 5x7 cell on every
// side is checked. That window also covers the blank sixth column, so ink leaking outside the cell
// is caught. The colour 0x123456 must come out as 0xff123456: text makes its ink opaque.
TEST(OverlayText, GlyphsAndMarksLookAsDrawn) {
    for (const glyph_picture& g : pictures) {
        frame f = blank();
        const char s[2] = {g.c, '\0'};
        text(f.data(), 10, 20, s, 0x123456);
        for (int r = -1; r <= 7; ++r) {
            for (int k = -1; k <= 6; ++k) {
                bool ink = r >= 0 && r < 7 && k >= 0 && k < 5 && g.rows[r][k] == '#';
                EXPECT_EQ(at(f, 10 + k, 20 + r), ink ? 0xff123456u : 0u)
                    << "'" << g.c << "' column " << k << " row " << r;
            }
        }
    }
    // Only bits 0-6 of a column are rows. A set bit 7 would be an eighth row that text never
    // draws.
    for (const auto& glyph : glyphs)
        for (uint8_t column : glyph) EXPECT_EQ(column & 0x80, 0);
}

// Lower-case letters must draw exactly like upper case, pixel for pixel.
TEST(OverlayText, CaseSpacingAndCharactersWithoutInk) {
    frame upper = blank(), lower = blank();
    text(upper.data(), 3, 3, "NURV 0.5X", 0xffffff);
    text(lower.data(), 3, 3, "nurv 0.5x", 0xffffff);
    EXPECT_EQ(upper, lower);

    // Cells without ink still take 6 pixels: the second 'I' starts 3 cells on.
    frame spaced = blank(), direct = blank();
    // '?' and the byte 0x80 have no glyph but still advance one 6-pixel cell each. The second 'I'
    // therefore starts at 3 * 6 = 18.
    text(spaced.data(), 0, 0, "I?\x80I", 0xabcdef);
    text(direct.data(), 0, 0, "I", 0xabcdef);
    text(direct.data(), 18, 0, "I", 0xabcdef);
    EXPECT_EQ(spaced, direct);

    // The background is 7 rather than 0, so a character that wrongly paints background would show.
    // An empty string and " ?!#" must leave the frame unchanged.
    frame f = blank(7);
    text(f.data(), 50, 50, "", 0xffffff);
    text(f.data(), 50, 50, " ?!#", 0xffffff);
    EXPECT_EQ(f, blank(7));
}

TEST(OverlayText, RightEdgeClipsWithoutWrapping) {
    // 'M' is 7F 02 0C 02 7F: at x 236 its columns 0-3 land on 236-239.
    frame f = blank();
    text(f.data(), 236, 10, "M", 0x000001);
    frame expected = blank();
    const uint8_t m[4] = {0x7F, 0x02, 0x0C, 0x02};
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 7; ++r)
            if (m[k] >> r & 1) expected[(10 + r) * W + 236 + k] = 0xff000001;
    EXPECT_EQ(f, expected);

    // A character that starts at 240 or beyond draws nothing; marks clip too.
    frame g = blank();
    // 'I' fills x 234-238. '-' would start at 240 and '/' at 246, so neither may wrap onto the
    // next row or draw anything.
    text(g.data(), 234, 0, "I-/", 0x00ff00);
    frame i_only = blank();
    text(i_only.data(), 234, 0, "I", 0x00ff00);
    EXPECT_EQ(g, i_only);
    frame dash = blank();
    // '-' drawn at 237 would span 237-241. Only 237-239 of its row 3 (y 8) remain.
    text(dash.data(), 237, 5, "-", 0x00ff00);
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(at(dash, x, 8), x >= 237 ? 0xff00ff00u : 0u) << x;
}

// ---- Overlay composition ----

constexpr uint32_t border = 0xff5e564b;
// All overlay colours are opaque (top byte 0xff). They must match what desktop_pixels_at paints.
constexpr uint32_t panel = 0xff1b1915;
constexpr uint32_t bar = 0xff3a332a;
constexpr uint32_t normal = 0xffffefd0;
constexpr uint32_t highlight = 0xffffb12a;
constexpr uint32_t hint = 0xffb8ad9b;

// A guest picture whose every pixel differs, with junk in the top byte.
frame guest_picture() {
    // The XOR puts non-0xff bits in the top byte. The dimmed areas must still come out with 0xff,
    // and the undimmed areas must copy the picture's pixels exactly.
    frame f(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            f[y * W + x] = static_cast<uint32_t>(x * 0x010305 + y * 0x070b0d) ^ 0x5a000000u;
    return f;
}

// Independent per-pixel reading of the drawing rules: is (x, y) inked by
// string s drawn at (sx, sy)?
bool ink(const char* s, int sx, int sy, int x, int y) {
    // Cell i is (x - sx) / 6 and k is the column inside it; column 5 is the gap between
    // characters. For example, x = sx + 13 gives cell 2, column 1. Letters index glyphs 0-25 and
    // digits 26-35. The four marks are described by rule instead of by table.
    if (x < sx || y < sy || y > sy + 6) return false;
    size_t i = static_cast<size_t>((x - sx) / 6);
    int k = (x - sx) % 6, r = y - sy;
    if (i >= std::strlen(s) || k == 5) return false;
    int c = std::toupper(static_cast<unsigned char>(s[i]));
    if (c >= 'A' && c <= 'Z') return glyphs[c - 'A'][k] >> r & 1;
    if (c >= '0' && c <= '9') return glyphs[26 + c - '0'][k] >> r & 1;
    switch (c) {
    case '-': return r == 3;
    case '.': return k == 2 && r == 6;
    case ':': return k == 2 && (r == 2 || r == 5);
    case '/': return k + r == 5;
    default: return false;
    }
}

struct label {
    const char* s;
    int x, y;
    uint32_t colour;
};

// Priority order, top first: notice text, notice strip (x 3-236, y 146-157), speed badge or plain
// picture when the menu is closed, then the dimmed surround, the one-pixel border, labels,
// selection bar and panel.
uint32_t expected_pixel(const desktop_state& d, const frame& fb, int x, int y, bool notice_live) {
    if (notice_live) {
        if (ink(d.notice, 6, 149, x, y)) return highlight;
        if (x >= 3 && x <= 236 && y >= 146 && y <= 157) return panel;
    }
    uint32_t p = fb[y * W + x];
    if (!d.menu_open) {
        // With NaN, speed != 1.0 is true and speed > 1.0 is false, so a NaN speed shows the "DEBUG
        // 0.5X" badge.
        if (d.speed != 1.0 && x >= 4 && x <= 103 && y >= 4 && y <= 16) {
            return ink(d.speed > 1.0 ? "DEBUG 3X" : "DEBUG 0.5X", 8, 7, x, y) ? highlight : panel;
        }
        return p;
    }
    bool in_panel = x >= 13 && x <= 226 && y >= 8 && y <= 151;
    bool in_border = x >= 12 && x <= 227 && y >= 7 && y <= 152;
    if (!in_border) {
        // Each channel is halved and rounded down, then the top byte is forced to 0xff. For
        // example, 0xab becomes 0x55.
        uint32_t r = (p >> 16 & 0xff) / 2, g = (p >> 8 & 0xff) / 2, b = (p & 0xff) / 2;
        return 0xff000000u | r << 16 | g << 8 | b;
    }
    if (!in_panel) return border;
    std::vector<label> labels = {{"NURV", 24, 17, normal}, {"PAUSED", 114, 17, highlight}};
    if (d.reset_confirm) {
        labels.push_back({"RESET THIS SAVE?", 24, 42, highlight});
        labels.push_back({"OLD FILE IS BACKED UP.", 24, 60, normal});
        labels.push_back({"A / ENTER TO RESET", 24, 79, normal});
        labels.push_back({"B / ESC TO CANCEL", 24, 97, normal});
    } else {
        // Item i starts at y 37 + 12 * i, so item 2 sits at y 61. The selected item is drawn in
        // highlight.
        const char* items[7] = {"RESUME",
                                d.fullscreen ? "FULLSCREEN: ON" : "FULLSCREEN: OFF",
                                d.integer_scale ? "SCALE: INTEGER" : "SCALE: ASPECT FIT",
                                d.muted ? "SOUND: OFF" : "SOUND: ON",
                                "SCREENSHOT",
                                "RESET SAVE",
                                "QUIT"};
        for (int i = 0; i < 7; ++i)
            labels.push_back({items[i], 27, 37 + 12 * i, i == d.selection ? highlight : normal});
        labels.push_back({"ARROWS / D-PAD   A: SELECT", 24, 128, hint});
        labels.push_back({"ESC / GUIDE: RESUME", 24, 140, hint});
    }
    // Labels are checked before the bar, so text ink covers the selection bar.
    for (const label& l : labels)
        if (ink(l.s, l.x, l.y, x, y)) return l.colour;
    // The bar spans rows 35 + 12 * i to 45 + 12 * i, two rows above the text and four below it.
    // There is no bar on the confirmation page or for a selection outside 0-6, such as 7 or -1.
    if (!d.reset_confirm && d.selection >= 0 && d.selection < 7) {
        int top = 35 + 12 * d.selection;
        if (x >= 21 && x <= 218 && y >= top && y <= top + 10) return bar;
    }
    return panel;
}

void expect_frame(const desktop_state& d, const frame& fb, const frame& overlay,
                  bool notice_live) {
    // Checking stops after five wrong pixels, so one mistake does not flood the log with thousands
    // of failures.
    int wrong = 0;
    for (int y = 0; y < H && wrong < 5; ++y)
        for (int x = 0; x < W && wrong < 5; ++x) {
            uint32_t want = expected_pixel(d, fb, x, y, notice_live);
            if (at(overlay, x, y) != want) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << at(overlay, x, y) << ", expected " << want;
                ++wrong;
            }
        }
}

desktop_state menu_state() {
    // The state is zero-initialised, so selection starts at 0, the flags are off and no notice is
    // set.
    desktop_state d{};
    d.menu_open = 1;
    d.integer_scale = 1;
    d.speed = 1.0;
    return d;
}

TEST(OverlayFrame, MenuPageByHand) {
    // The top byte of the input is 0, yet the dimmed output must be opaque: 0xab / 2, 0xcd / 2 and
    // 0xef / 2 give 0xff556677.
    frame fb(W * H, 0x00abcdef);
    frame out = blank();
    desktop_state d = menu_state();
    d.selection = 2;
    // The last argument is the current tick. No notice is set, so its value does not matter here.
    desktop_pixels_at(&d, fb.data(), out.data(), 1000);
    // Dimmed: each channel halved, rounded down, made opaque.
    EXPECT_EQ(at(out, 0, 0), 0xff556677u);
    // (228, 7) lies just right of the border, which ends at x 227. (11, 100) lies just left of it,
    // which starts at x 12.
    EXPECT_EQ(at(out, 228, 7), 0xff556677u);
    EXPECT_EQ(at(out, 11, 100), 0xff556677u);
    // Border and panel corners.
    EXPECT_EQ(at(out, 12, 7), border);
    EXPECT_EQ(at(out, 227, 152), border);
    EXPECT_EQ(at(out, 13, 8), panel);
    EXPECT_EQ(at(out, 226, 151), panel);
    // "NURV": N's first column is full, its second has only row 2.
    EXPECT_EQ(at(out, 24, 17), normal);
    EXPECT_EQ(at(out, 24, 23), normal);
    EXPECT_EQ(at(out, 25, 17), panel);
    EXPECT_EQ(at(out, 25, 19), normal);
    EXPECT_EQ(at(out, 114, 17), highlight);  // P of "PAUSED"
    // The bar of item 2 covers x 21-218, rows 59-69.
    EXPECT_EQ(at(out, 21, 59), bar);
    EXPECT_EQ(at(out, 218, 69), bar);
    EXPECT_EQ(at(out, 20, 59), panel);
    EXPECT_EQ(at(out, 219, 69), panel);
    EXPECT_EQ(at(out, 21, 58), panel);
    EXPECT_EQ(at(out, 21, 70), panel);
    // S (46 49 49 49 31) of "SCALE: INTEGER" at (27, 61): column 0 rows 1, 2, 6.
    EXPECT_EQ(at(out, 27, 61), bar);
    EXPECT_EQ(at(out, 27, 62), highlight);
    EXPECT_EQ(at(out, 27, 67), highlight);
    EXPECT_EQ(at(out, 27, 37), normal);  // R of "RESUME", not selected
    // A (7E ...) of the first hint at (24, 128): row 0 empty, row 1 inked.
    EXPECT_EQ(at(out, 24, 128), panel);
    EXPECT_EQ(at(out, 24, 129), hint);
    EXPECT_EQ(fb, frame(W * H, 0x00abcdef)) << "the framebuffer is only read";
}

TEST(OverlayFrame, ConfirmPageByHand) {
    // 0x20, 0x40 and 0x60 halve to 0xff102030.
    frame fb(W * H, 0xff204060);
    frame out = blank();
    desktop_state d = menu_state();
    // Selection 5 is RESET SAVE. On the confirmation page it must produce no bar.
    d.selection = 5;
    d.reset_confirm = 1;
    desktop_pixels_at(&d, fb.data(), out.data(), 0);
    EXPECT_EQ(at(out, 0, 0), 0xff102030u);
    EXPECT_EQ(at(out, 24, 42), highlight);  // R of "RESET THIS SAVE?"
    EXPECT_EQ(at(out, 24, 60), panel);  // O: 3E, row 0 empty
    EXPECT_EQ(at(out, 24, 61), normal);
    // The '?' cell (character 15 at x 114-119) stays empty.
    for (int x = 114; x < 120; ++x)
        for (int y = 42; y < 49; ++y) EXPECT_EQ(at(out, x, y), panel) << x << "," << y;
    // The '.' ending "OLD FILE IS BACKED UP." (character 21 at x 150).
    EXPECT_EQ(at(out, 152, 66), normal);
    // No items, no selection bar and no hints.
    EXPECT_EQ(at(out, 27, 37), panel);
    EXPECT_EQ(at(out, 21, 95), panel);
    EXPECT_EQ(at(out, 24, 129), panel);
    EXPECT_EQ(at(out, 24, 141), panel);
}

// 2 pages x 5 selections x 8 flag mixes gives 80 frames, each compared pixel by pixel with
// expected_pixel. The selections include the out-of-range 7 and -1.
TEST(OverlayFrame, EveryPixelOfMenuAndConfirmPages) {
    frame fb = guest_picture();
    const frame original = fb;
    frame out = blank();
    for (int confirm = 0; confirm < 2; ++confirm)
        for (int selection : {0, 3, 6, 7, -1})
            for (int flags = 0; flags < 8; ++flags) {
                desktop_state d = menu_state();
                d.reset_confirm = static_cast<uint8_t>(confirm);
                d.selection = selection;
                d.fullscreen = flags & 1;
                d.integer_scale = flags >> 1 & 1;
                d.muted = flags >> 2 & 1;
                // The speed is not 1.0, but the badge belongs only to the closed-menu view.
                d.speed = 3.0;  // no badge over the menu at any speed
                SCOPED_TRACE("confirm " + std::to_string(confirm) + " selection " +
                             std::to_string(selection) + " flags " + std::to_string(flags));
                desktop_pixels_at(&d, fb.data(), out.data(), 0);
                expect_frame(d, fb, out, false);
            }
    EXPECT_EQ(fb, original);
}

// At speed 1.0 with no notice, out must equal fb exactly, including its junk top byte.
TEST(OverlayFrame, SpeedBadge) {
    frame fb = guest_picture();
    frame out = blank();
    desktop_state d{};
    d.speed = 1.0;
    desktop_pixels_at(&d, fb.data(), out.data(), 0);
    EXPECT_EQ(out, fb) << "at normal speed the overlay is the picture";
    // The badge covers x 4-103 and y 4-16. (104, 16), just outside it, keeps the raw picture.
    for (double speed : {3.0, 0.5, std::nan("")}) {
        d.speed = speed;
        SCOPED_TRACE(speed);
        desktop_pixels_at(&d, fb.data(), out.data(), 0);
        expect_frame(d, fb, out, false);
        EXPECT_EQ(at(out, 4, 4), panel);
        EXPECT_EQ(at(out, 103, 16), panel);
        EXPECT_EQ(at(out, 104, 16), at(fb, 104, 16)) << "the picture under the badge is not dimmed";
    }
    // "DEBUG 3X" vs "DEBUG 0.5X": the seventh cell (x 44) holds '3' or '0'.
    d.speed = 3.0;
    desktop_pixels_at(&d, fb.data(), out.data(), 0);
    EXPECT_EQ(at(out, 44, 7), highlight);  // '3' = 21 41 45 4B 31: row 0 set
    d.speed = 0.5;
    desktop_pixels_at(&d, fb.data(), out.data(), 0);
    EXPECT_EQ(at(out, 44, 7), panel);  // '0' = 3E ...: row 0 empty
}

TEST(OverlayFrame, NoticeLifeAndLength) {
    frame fb = guest_picture();
    frame out = blank();
    desktop_state d{};
    d.speed = 1.0;
    // The notice lasts 2500 ticks from the given time: 5000 + 2500 = 7500.
    desktop_notice_at(&d, "SCREENSHOT SAVED", 5000);
    EXPECT_EQ(d.notice_deadline, 7500u);
    struct Case {
        uint32_t now;
        bool shown;
    } cases[] = {{5000, true}, {7499, true}, {7500, false}, {9000, false}};
    for (const Case& c : cases) {
        desktop_pixels_at(&d, fb.data(), out.data(), c.now);
        SCOPED_TRACE(c.now);
        expect_frame(d, fb, out, c.shown);
    }
    // Across the wrap of the 32-bit tick count.
    desktop_notice_at(&d, "FULLSCREEN FAILED", 0xFFFFFF00u);
    EXPECT_EQ(d.notice_deadline, 0xFFFFFF00u + 2500u);
    desktop_pixels_at(&d, fb.data(), out.data(), 100);
    // (3, 146) is the notice strip's top-left corner.
    EXPECT_EQ(at(out, 3, 146), panel);
    desktop_pixels_at(&d, fb.data(), out.data(), 0xFFFFFF00u + 2500u);
    EXPECT_EQ(at(out, 3, 146), at(fb, 3, 146));

    // Over the menu page too.
    desktop_state m = menu_state();
    // The notice must be drawn over the menu page too, above the dimming, border and panel.
    desktop_notice_at(&m, "SAVE BACKUP FAILED", 10);
    desktop_pixels_at(&m, fb.data(), out.data(), 11);
    expect_frame(m, fb, out, true);

    // Cut to 63 characters; 39 show, the 39th ending at x 238 past the strip.
    std::string longest(70, 'I');
    desktop_notice_at(&d, longest.c_str(), 0);
    EXPECT_EQ(std::strlen(d.notice), 63u);
    desktop_pixels_at(&d, fb.data(), out.data(), 1);
    EXPECT_EQ(at(out, 236, 149), 0xffffb12au);  // 'I' 41 41 7F 41 41 at x 234: column 2
    EXPECT_EQ(at(out, 238, 149), 0xffffb12au);  // column 4 of the 39th
    EXPECT_EQ(at(out, 238, 150), at(fb, 238, 150)) << "outside the strip, no background";
    EXPECT_EQ(at(out, 239, 149), at(fb, 239, 149));
}

// ---- Presentation ----

class Presentation : public ::testing::Test {
protected:
    // SDL is started and stopped around every test, so each gets a fresh software renderer.
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // Presents `overlay` on a software renderer drawing into a w x h surface
    // and returns the surface's pixels.
    frame present(const frame& overlay, int w, int h, bool integer) {
        // The target uses the same ARGB8888 layout as the texture, so read-back pixels compare
        // directly with overlay values.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, W, H);
        EXPECT_NE(t, nullptr) << SDL_GetError();
        // Something other than black first, so the clear shows.
        SDL_FillRect(target, nullptr, 0xff00ff00);
        desktop_present(r, t, overlay.data(), integer);
        frame out(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * w],
                        static_cast<uint8_t*>(target->pixels) + y * target->pitch, w * 4);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
        return out;
    }
};

// Each pixel's green holds its x and its blue its y, so any misplaced or blended sample shows. For
// 1000 x 700, the whole scale is the smaller of 1000 / 240 and 700 / 160, rounded down: 4. The
// picture is then 960 x 640 and is centred at ((1000 - 960) / 2, (700 - 640) / 2) = (20, 30).
TEST_F(Presentation, IntegerScaleIsCentredNearestNeighbour) {
    frame overlay(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) overlay[y * W + x] = 0xff000000u | x << 8 | y;
    // 1000 x 700 with integer scaling: 4x, picture 960 x 640 at (20, 30).
    frame out = present(overlay, 1000, 700, true);
    for (int Y = 0; Y < 700; ++Y)
        for (int X = 0; X < 1000; ++X) {
            bool inside = X >= 20 && X < 980 && Y >= 30 && Y < 670;
            uint32_t want = inside ? overlay[(Y - 30) / 4 * W + (X - 20) / 4] : 0xff000000u;
            ASSERT_EQ(out[Y * 1000 + X], want) << X << "," << Y;
        }
}

// Worked cases. Fit on 1000 x 700 uses scale 1000 / 240 (below 700 / 160), giving 1000 x 666 at y
// 17. Integer on 719 x 480 uses 2, giving 480 x 320 at (119, 80). On 200 x 100 the integer case
// matches fit: 150 x 100 at x 25.
TEST_F(Presentation, PictureRectangleInEveryOutputCase) {
    frame overlay(W * H, 0xffffffff);
    struct Case {
        int w, h;
        bool integer;
        int x, y, pw, ph;
    } cases[] = {
        {960, 640, true, 0, 0, 960, 640},   {1000, 640, false, 20, 0, 960, 640},
        {1000, 700, false, 0, 17, 1000, 666}, {1000, 700, true, 20, 30, 960, 640},
        {200, 100, true, 25, 0, 150, 100},  {200, 100, false, 25, 0, 150, 100},
        {240, 500, false, 0, 170, 240, 160}, {719, 480, true, 119, 80, 480, 320},
        {719, 480, false, 0, 0, 719, 479},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.integer ? " integer" : " fit"));
        frame out = present(overlay, c.w, c.h, c.integer);
        // The box starts inverted (x0 = w, x1 = -1). If no white pixel is found, the size checks
        // fail.
        int x0 = c.w, y0 = c.h, x1 = -1, y1 = -1;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                uint32_t p = out[static_cast<size_t>(y) * c.w + x];
                // Every pixel must be pure white or black, so filtering that blends the picture's
                // edge fails at once.
                ASSERT_TRUE(p == 0xffffffffu || p == 0xff000000u) << x << "," << y;
                if (p == 0xffffffffu) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
        EXPECT_EQ(x0, c.x);
        EXPECT_EQ(y0, c.y);
        EXPECT_EQ(x1 - x0 + 1, c.pw);
        EXPECT_EQ(y1 - y0 + 1, c.ph);
    }
}

}  // namespace
