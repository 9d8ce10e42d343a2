// The scanline renderer. Each visible line is drawn at the start of its
// horizontal blank from the registers and memories as they stand then:
// background 2 as a bitmap (modes 3-5), sprites, windows 0/1 and the OBJ
// window, and the colour effects. Backgrounds 0, 1 and 3, tiled modes and
// mosaic are not drawn.
#include "video.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Layer numbers; also the bit numbers of window masks and of BLDCNT's target
// fields. Bit 5 of a window mask also enables the colour effects.
constexpr uint8_t layer_bg2 = 2;
constexpr uint8_t layer_obj = 4;
constexpr uint8_t layer_backdrop = 5;
constexpr uint8_t priority_behind = 4;  // behind every priority 0-3

constexpr uint32_t dispcnt_page = 1u << 4;
constexpr uint32_t dispcnt_obj_1d = 1u << 6;
constexpr uint32_t dispcnt_forced_blank = 1u << 7;
constexpr uint32_t dispcnt_bg2 = 1u << 10;
constexpr uint32_t dispcnt_obj = 1u << 12;
constexpr uint32_t dispcnt_win0 = 1u << 13;
constexpr uint32_t dispcnt_win1 = 1u << 14;
constexpr uint32_t dispcnt_objwin = 1u << 15;
constexpr uint32_t dispcnt_windows = dispcnt_win0 | dispcnt_win1 | dispcnt_objwin;

// Sprite tiles live in the upper 32 KiB of video RAM.
constexpr uint32_t obj_tiles = 0x10000;
constexpr uint32_t obj_tiles_end = 0x17FFF;
// In the bitmap modes the bitmap overlaps the first 512 sprite tiles.
constexpr uint32_t bitmap_mode_first_tile = 512;

// Width and height in pixels by shape * 4 + size (shape 3 is never drawn).
const uint32_t sizes[12][2] = {
    {8, 8},  {16, 16}, {32, 32}, {64, 64},  // square
    {16, 8}, {32, 8},  {32, 16}, {64, 32},  // wide
    {8, 16}, {8, 32},  {16, 32}, {32, 64},  // tall
};

// A 5-bit colour channel widened to 8 bits: floor(c * 255 / 31), so that
// full intensity is exactly 255. The multiply-and-shift form is exact over
// the 32 channel values and lets the output loop run in vector registers.
constexpr uint32_t widen_channel(uint32_t c) { return (c * 1053) >> 7; }
constexpr bool widen_channel_exact() {
    for (uint32_t c = 0; c < 32; ++c)
        if (widen_channel(c) != c * 255 / 31) return false;
    return true;
}
static_assert(widen_channel_exact());

// Window edges wrap: when the far edge lies before the near one the window
// covers both ends of the range, and equal edges cover nothing.
inline bool window_span(uint32_t v, uint32_t from, uint32_t to) {
    if (to < from) return v >= from || v < to;
    return from <= v && v < to;
}

// Sets mask[x] = value for the columns of a window with edges from and to,
// by the same wrap-around rule as window_span.
inline void window_fill(uint8_t* mask, uint32_t from, uint32_t to, uint8_t value) {
    auto fill = [&](uint32_t a, uint32_t b) {
        if (b > screen_width) b = screen_width;
        if (a < b) std::memset(mask + a, value, b - a);
    };
    if (to < from) {
        fill(from, screen_width);
        fill(0, to);
    } else {
        fill(from, to);
    }
}

// Bit 6 of a mask from window_row: the column lies outside windows 0 and 1
// (only bits 0-5 are ever tested as layers and effects).
constexpr uint8_t mask_outside = 0x40;

// The layers (bits 0-4) and effects (bit 5) allowed in each column of the
// line, leaving the OBJ window aside, a span at a time: the outside mask,
// window 1 over it, window 0 over both (window 0 wins over window 1, and
// both over the OBJ window). Outside columns also carry mask_outside.
void window_row(const machine* m, uint32_t dispcnt, uint8_t* mask) {
    uint32_t winin = io_read16(m, reg_winin);
    std::memset(mask, (io_read16(m, reg_winout) & 0x3F) | mask_outside, screen_width);
    const struct {
        uint32_t on, h, v, shift;
    } windows[2] = {{dispcnt_win1, reg_win1h, reg_win1v, 8}, {dispcnt_win0, reg_win0h, reg_win0v, 0}};
    for (const auto& w : windows) {
        if (!(dispcnt & w.on)) continue;
        uint32_t v = io_read16(m, w.v);
        if (!window_span(m->line, v >> 8, v & 0xFF)) continue;
        uint32_t h = io_read16(m, w.h);
        window_fill(mask, h >> 8, h & 0xFF, static_cast<uint8_t>((winin >> w.shift) & 0x3F));
    }
}

// One sprite entry that touches the line, decoded once.
struct sprite_line {
    int32_t x;         // left edge of the box, -256..255
    int32_t dy;        // row within the box
    int32_t w, h;      // image size
    int32_t bw, bh;    // box size (twice the image for double-size sprites)
    uint32_t base;     // first tile
    uint32_t row_tiles;  // tile-number step from one row of tiles to the next
    uint32_t tile_step;  // tile-number step from one tile column to the next
    uint32_t palette_base;  // first palette entry (byte offset into palette)
    uint32_t priority;
    uint8_t colour256;
    uint8_t affine;
    uint8_t hflip, vflip;
    uint8_t semi;
    int32_t pa, pb, pc, pd;
};

// The colour index of texel (tx, ty), 0 (transparent) also for tiles that
// are off limits. min_tile is 512 in the bitmap modes, else 0.
inline uint32_t sprite_texel(const uint8_t* vram, const sprite_line& s, uint32_t tx, uint32_t ty,
                             uint32_t min_tile) {
    uint32_t t = s.base + (ty >> 3) * s.row_tiles + (tx >> 3) * s.tile_step;
    if (t < min_tile) return 0;
    uint32_t a = obj_tiles + t * 32;
    if (s.colour256) {
        a += (ty & 7) * 8 + (tx & 7);
        if (a > obj_tiles_end) return 0;
        return vram[a];
    }
    a += (ty & 7) * 4 + (tx & 7) / 2;
    if (a > obj_tiles_end) return 0;
    uint32_t b = vram[a];
    return (tx & 1) ? b >> 4 : b & 0xF;
}

inline int16_t oam_param(const machine* m, uint32_t offset) {
    return static_cast<int16_t>(load16(m->oam + offset));
}

// Reads entry n and, when it is drawn on this line, fills s. The result is
// the entry's mode (0 normal, 1 semi-transparent, 2 OBJ window), or -1.
int sprite_decode(const machine* m, uint32_t n, int32_t line, uint32_t dispcnt, sprite_line& s) {
    const uint8_t* e = m->oam + 8 * n;
    uint32_t attr0 = load16(e);
    uint32_t shape = attr0 >> 14;
    if (shape == 3) return -1;
    bool affine = attr0 & 0x100;
    bool double_size = attr0 & 0x200;
    if (double_size && !affine) return -1;  // hidden
    int mode = static_cast<int>((attr0 >> 10) & 3);
    if (mode == 3) return -1;

    int32_t y = static_cast<int32_t>(attr0 & 0xFF);
    if (y > 159) y -= 256;
    uint32_t attr1 = load16(e + 2);
    const uint32_t* size = sizes[shape * 4 + (attr1 >> 14)];
    s.w = static_cast<int32_t>(size[0]);
    s.h = static_cast<int32_t>(size[1]);
    s.bw = double_size ? 2 * s.w : s.w;
    s.bh = double_size ? 2 * s.h : s.h;
    s.dy = line - y;
    if (s.dy < 0 || s.dy >= s.bh) return -1;

    s.x = static_cast<int32_t>(attr1 & 0x1FF);
    if (s.x >= 256) s.x -= 512;
    if (s.x > 239 || s.x + s.bw <= 0) return -1;  // no column on screen

    uint32_t attr2 = load16(e + 4);
    s.colour256 = (attr0 >> 13) & 1;
    bool one_d = dispcnt & dispcnt_obj_1d;
    uint32_t wt = static_cast<uint32_t>(s.w) >> 3;
    if (s.colour256) {
        s.base = attr2 & 0x3FE;
        s.row_tiles = one_d ? wt * 2 : 32;
        s.tile_step = 2;
        s.palette_base = 2 * 256;
    } else {
        s.base = attr2 & 0x3FF;
        s.row_tiles = one_d ? wt : 32;
        s.tile_step = 1;
        s.palette_base = 2 * (256 + ((attr2 >> 12) & 0xF) * 16);
    }
    s.priority = (attr2 >> 10) & 3;
    s.semi = mode == 1;
    s.affine = affine;
    if (affine) {
        uint32_t g = 32 * ((attr1 >> 9) & 31);
        s.pa = oam_param(m, g + 6);
        s.pb = oam_param(m, g + 14);
        s.pc = oam_param(m, g + 22);
        s.pd = oam_param(m, g + 30);
        s.hflip = s.vflip = 0;
    } else {
        s.hflip = (attr1 >> 12) & 1;
        s.vflip = (attr1 >> 13) & 1;
        s.pa = s.pb = s.pc = s.pd = 0;
    }
    return mode;
}

// Marks in found (bit n % 64 of found[n / 64]) the entries that may be on
// the line, judged by attribute 0 alone: the same rejections as
// sprite_decode makes from it (shape 3, hidden, mode 3), and the row. A box
// is at most 128 lines high, so an entry whose row on this line,
// (line - Y) mod 256, is 128 or more is off the line whatever its size.
inline bool attr0_rejects(uint32_t attr0, uint32_t line) {
    return ((line - attr0) & 0x80) || (attr0 & 0xC000) == 0xC000 || (attr0 & 0x300) == 0x200 ||
           (attr0 & 0xC00) == 0xC00;
}

void line_candidates(const machine* m, uint32_t line, uint64_t found[2]) {
    found[0] = found[1] = 0;
#if defined(__SSE2__)
    // Eight entries at a time: attribute 0 is the low half of dwords 0 and
    // 2 of each 16 bytes (two entries).
    const __m128i line16 = _mm_set1_epi16(static_cast<int16_t>(line));
    auto field_is = [](__m128i v, int mask, int value) {
        return _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<int16_t>(mask))),
                               _mm_set1_epi16(static_cast<int16_t>(value)));
    };
    auto attr0s = [](const uint8_t* p) {
        __m128i a = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _MM_SHUFFLE(3, 1, 2, 0));
        __m128i b = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), _MM_SHUFFLE(3, 1, 2, 0));
        // Four dwords with attribute 0 in the low halves, sign-extended so
        // that the signed pack keeps them exactly.
        return _mm_srai_epi32(_mm_slli_epi32(_mm_unpacklo_epi64(a, b), 16), 16);
    };
    for (uint32_t g = 0; g < 16; ++g) {
        const uint8_t* p = m->oam + 64 * g;
        __m128i v = _mm_packs_epi32(attr0s(p), attr0s(p + 32));
        __m128i reject = _mm_or_si128(
            _mm_or_si128(field_is(_mm_sub_epi16(line16, v), 0x80, 0x80), field_is(v, 0xC000, 0xC000)),
            _mm_or_si128(field_is(v, 0x300, 0x200), field_is(v, 0xC00, 0xC00)));
        uint32_t bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(reject, _mm_setzero_si128())));
        found[g / 8] |= static_cast<uint64_t>(~bits & 0xFF) << (8 * (g % 8));
    }
#else
    for (uint32_t n = 0; n < 128; ++n) {
        if (!attr0_rejects(load16(m->oam + 8 * n), line)) found[n / 64] |= uint64_t{1} << (n % 64);
    }
#endif
}

// Per-pixel working state of one line.
struct line_state {
    uint16_t top_colour[screen_width];
    uint16_t second_colour[screen_width];
    uint8_t top_layer[screen_width];
    uint8_t top_priority[screen_width];
    uint8_t second_layer[screen_width];
    uint8_t mask[screen_width];
    uint8_t objwin[screen_width];
    uint8_t semi[screen_width];
};

// Background 2 as a bitmap (modes 3-5), sampled through the affine reference
// point and stepped by PA and PC across the line. Samples outside the bitmap
// leave what lies beneath: there is no wrap-around.
void bg2_bitmap(const machine* m, line_state& st, uint32_t dispcnt) {
    uint32_t mode = dispcnt & 7;
    uint32_t width = mode == 5 ? 160 : 240;
    uint32_t height = mode == 5 ? 128 : 160;
    uint32_t page = (mode != 3 && (dispcnt & dispcnt_page)) ? 0xA000 : 0;
    const uint8_t* bitmap = m->vram + page;
    uint8_t priority = io_read16(m, reg_bg2cnt) & 3;
    int32_t pa = static_cast<int16_t>(io_read16(m, reg_bg2pa));
    int32_t pc = static_cast<int16_t>(io_read16(m, reg_bg2pc));
    int32_t x0 = m->affine_x[0];
    int32_t y0 = m->affine_y[0];

    if (pa == 0x100 && pc == 0 && x0 <= INT32_MAX - static_cast<int32_t>(screen_width << 8)) {
        // Unscaled and unrotated, the usual case: column x samples bitmap
        // column (X >> 8) + x of one row, so the columns inside the bitmap
        // form one run.
        uint32_t py = static_cast<uint32_t>(y0 >> 8);
        int32_t px0 = x0 >> 8;
        int32_t from = px0 < 0 ? -px0 : 0;
        int32_t to = static_cast<int32_t>(width) - px0;
        if (to > static_cast<int32_t>(screen_width)) to = static_cast<int32_t>(screen_width);
        if (py >= height || from >= to) return;
        uint32_t first = py * width + static_cast<uint32_t>(px0 + from);
        uint32_t count = static_cast<uint32_t>(to - from);
        if (mode == 4) {
            const uint8_t* src = bitmap + first;
            // Index 0 is no pixel; chosen without a branch, as it is
            // common and unpredictable.
            for (uint32_t k = 0; k < count; ++k) {
                uint32_t index = src[k];
                bool on = index != 0;
                uint32_t x = static_cast<uint32_t>(from) + k;
                uint16_t colour = load16(m->palette + 2 * index);
                st.top_colour[x] = on ? colour : st.top_colour[x];
                st.top_layer[x] = on ? layer_bg2 : st.top_layer[x];
                st.top_priority[x] = on ? priority : st.top_priority[x];
            }
        } else {
            std::memcpy(st.top_colour + from, bitmap + 2 * first, 2 * count);
            std::memset(st.top_layer + from, layer_bg2, count);
            std::memset(st.top_priority + from, priority, count);
        }
        return;
    }

    // Wrapping 32-bit sums, kept unsigned so that they stay defined.
    uint32_t sx = static_cast<uint32_t>(x0), sy = static_cast<uint32_t>(y0);
    uint32_t step_x = static_cast<uint32_t>(pa), step_y = static_cast<uint32_t>(pc);
    for (uint32_t x = 0; x < screen_width; ++x, sx += step_x, sy += step_y) {
        uint32_t px = static_cast<uint32_t>(static_cast<int32_t>(sx) >> 8);
        uint32_t py = static_cast<uint32_t>(static_cast<int32_t>(sy) >> 8);
        if (px >= width || py >= height) continue;  // negatives too, as unsigned
        uint16_t colour;
        if (mode == 4) {
            uint32_t index = bitmap[py * 240 + px];
            if (!index) continue;
            colour = load16(m->palette + 2 * index);
        } else {
            colour = load16(bitmap + 2 * (py * width + px));  // 0 included
        }
        st.top_colour[x] = colour;
        st.top_layer[x] = layer_bg2;
        st.top_priority[x] = priority;
    }
}

// Walks the on-screen columns of a sprite and hands each opaque texel's
// column and colour index to plot.
template <typename Plot>
inline void sprite_columns(const uint8_t* vram, const sprite_line& s, uint32_t min_tile, Plot plot) {
    int32_t i0 = s.x < 0 ? -s.x : 0;
    int32_t i1 = s.bw;
    if (s.x + i1 > static_cast<int32_t>(screen_width)) i1 = static_cast<int32_t>(screen_width) - s.x;
    if (s.affine) {
        // Texture coordinates relative to the image centre, stepped by PA
        // and PC per column; the same sums as a fresh product per column.
        int32_t ix = i0 - s.bw / 2;
        int32_t iy = s.dy - s.bh / 2;
        int32_t u = s.pa * ix + s.pb * iy;
        int32_t v = s.pc * ix + s.pd * iy;
        for (int32_t i = i0; i < i1; ++i, u += s.pa, v += s.pc) {
            int32_t tx = s.w / 2 + (u >> 8);
            int32_t ty = s.h / 2 + (v >> 8);
            if (tx < 0 || tx >= s.w || ty < 0 || ty >= s.h) continue;
            uint32_t index = sprite_texel(vram, s, static_cast<uint32_t>(tx), static_cast<uint32_t>(ty), min_tile);
            if (index) plot(static_cast<uint32_t>(s.x + i), index);
        }
        return;
    }
    // A regular sprite shows one texture row on a line: fetch it a tile at
    // a time. A tile row is 8 (or 4) bytes at an 8 (or 4) byte boundary, so
    // it lies either wholly inside the sprite tile area or wholly past it.
    uint32_t ty = static_cast<uint32_t>(s.vflip ? s.h - 1 - s.dy : s.dy);
    uint32_t first_tile = s.base + (ty >> 3) * s.row_tiles;
    uint32_t row_offset = (ty & 7) * (s.colour256 ? 8 : 4);
    uint8_t texels[64];
    for (uint32_t k = 0; k < static_cast<uint32_t>(s.w) / 8; ++k) {
        uint8_t* out = texels + 8 * k;
        uint32_t t = first_tile + k * s.tile_step;
        uint32_t a = obj_tiles + t * 32 + row_offset;
        if (t < min_tile || a > obj_tiles_end) {
            std::memset(out, 0, 8);
        } else if (s.colour256) {
            std::memcpy(out, vram + a, 8);
        } else {
            for (uint32_t j = 0; j < 4; ++j) {
                uint8_t b = vram[a + j];
                out[2 * j] = b & 0xF;        // even columns in the low half
                out[2 * j + 1] = b >> 4;
            }
        }
    }
    if (s.hflip) {
        for (int32_t i = i0; i < i1; ++i) {
            uint32_t index = texels[s.w - 1 - i];
            if (index) plot(static_cast<uint32_t>(s.x + i), index);
        }
    } else {
        for (int32_t i = i0; i < i1; ++i) {
            uint32_t index = texels[i];
            if (index) plot(static_cast<uint32_t>(s.x + i), index);
        }
    }
}

// What the windows hide of the top layer goes back to the backdrop. Only
// the top layer: the second layer is read where a sprite is on top and is
// the backdrop everywhere else.
void clip_to_windows(line_state& st, uint16_t backdrop) {
    for (uint32_t x = 0; x < screen_width; ++x) {
        bool keep = (st.mask[x] >> st.top_layer[x]) & 1;
        st.top_colour[x] = keep ? st.top_colour[x] : backdrop;
        st.top_layer[x] = keep ? st.top_layer[x] : layer_backdrop;
        st.top_priority[x] = keep ? st.top_priority[x] : priority_behind;
    }
}

// Lays the normal and semi-transparent sprites of the list over the line,
// in list order. Without windows every mask is 0x3F and is not looked at.
template <bool Windows>
bool draw_sprites(const machine* m, line_state& st, const sprite_line* list, uint32_t count, uint32_t min_tile) {
    bool any_semi = false;
    if (!count) return false;
    // Sprites change the top layer only by covering it with a sprite, so
    // where a sprite ends on top the layer beneath is the top layer as it
    // stands now.
    std::memcpy(st.second_colour, st.top_colour, sizeof st.second_colour);
    std::memcpy(st.second_layer, st.top_layer, sizeof st.second_layer);
    for (uint32_t k = 0; k < count; ++k) {
        const sprite_line& s = list[k];
        const uint8_t* pal = m->palette + s.palette_base;
        uint8_t priority = static_cast<uint8_t>(s.priority);
        uint8_t semi = s.semi;
        sprite_columns(m->vram, s, min_tile, [&](uint32_t sx, uint32_t index) {
            if constexpr (Windows) {
                if (!(st.mask[sx] & (1u << layer_obj))) return;
            }
            if (priority > st.top_priority[sx]) return;
            st.top_colour[sx] = load16(pal + 2 * index);
            st.top_layer[sx] = layer_obj;
            st.top_priority[sx] = priority;
            st.semi[sx] = semi;
        });
        any_semi |= semi != 0;
    }
    return any_semi;
}

// Alpha blending, per 5-bit channel: min(31, (top * eva + second * evb) >> 4).
inline uint16_t alpha_blend(uint32_t top, uint32_t second, uint32_t eva, uint32_t evb) {
    uint32_t c = 0;
    for (uint32_t shift = 0; shift < 15; shift += 5) {
        uint32_t v = (((top >> shift) & 31) * eva + ((second >> shift) & 31) * evb) >> 4;
        c |= (v > 31 ? 31 : v) << shift;
    }
    return static_cast<uint16_t>(c);
}

}  // namespace

void scanline(machine* m) {
    uint32_t line = m->line;
    if (line >= screen_height) return;  // only visible lines have a row
    uint32_t* row = m->framebuffer + line * screen_width;

    uint32_t dispcnt = io_read16(m, reg_dispcnt);
    uint32_t mode = dispcnt & 7;
    bool windows = dispcnt & dispcnt_windows;
    uint16_t backdrop = load16(m->palette);

    if (dispcnt & dispcnt_forced_blank) {
        for (uint32_t x = 0; x < screen_width; ++x) row[x] = 0xFFFFFFFF;
        return;
    }

    // second_colour, second_layer and semi are set in the sprite stage and
    // read only where a sprite is on top, so they start undefined.
    line_state st;
    for (uint32_t x = 0; x < screen_width; ++x) st.top_colour[x] = backdrop;
    std::memset(st.top_layer, layer_backdrop, sizeof st.top_layer);
    std::memset(st.top_priority, priority_behind, sizeof st.top_priority);
    bool any_semi = false;
    if (windows) {
        window_row(m, dispcnt, st.mask);
        std::memset(st.objwin, 0, sizeof st.objwin);
    } else {
        std::memset(st.mask, 0x3F, sizeof st.mask);
    }

    if ((dispcnt & dispcnt_bg2) && mode >= 3 && mode <= 5) bg2_bitmap(m, st, dispcnt);

    if (dispcnt & dispcnt_obj) {
        // Decode the entries on this line once, in the order in which they
        // are drawn: entry 127 first, so that lower entries end in front.
        // Normal and semi-transparent entries fill the list from the front,
        // OBJ-window entries from the back.
        sprite_line list[128];
        uint32_t normal_count = 0, window_start = 128;
        // Only the entries that attribute 0 leaves are decoded. The slot
        // list[normal_count] is always free: fewer entries than 128 have
        // been placed before the last one.
        uint64_t found[2];
        line_candidates(m, line, found);
        for (int32_t half = 1; half >= 0; --half) {
            for (uint64_t bits = found[half]; bits;) {
                int32_t top = 63 - std::countl_zero(bits);
                bits &= ~(uint64_t{1} << top);
                uint32_t n = static_cast<uint32_t>(64 * half + top);
                sprite_line& s = list[normal_count];
                int kind = sprite_decode(m, n, static_cast<int32_t>(line), dispcnt, s);
                if (kind == 2) list[--window_start] = s;
                else if (kind >= 0) ++normal_count;
            }
        }
        uint32_t min_tile = mode > 2 ? bitmap_mode_first_tile : 0;

        // OBJ-window sprites only mark where they are opaque (the order
        // among them does not matter).
        for (uint32_t k = window_start; k < 128; ++k) {
            sprite_columns(m->vram, list[k], min_tile, [&](uint32_t sx, uint32_t) { st.objwin[sx] = 1; });
        }

        // With the OBJ window known, the masks are final; what the window
        // hides of background 2 goes back to the backdrop before the sprites
        // are laid over it.
        if (windows) {
            // Inside window 0 or 1 the OBJ window changes nothing; outside
            // them an opaque OBJ-window texel selects the OBJ window's mask.
            if ((dispcnt & dispcnt_objwin) && window_start < 128) {
                uint8_t objwin_mask = static_cast<uint8_t>((io_read16(m, reg_winout) >> 8) & 0x3F);
                for (uint32_t x = 0; x < screen_width; ++x) {
                    bool objwin = st.objwin[x] && (st.mask[x] & mask_outside);
                    st.mask[x] = objwin ? objwin_mask : st.mask[x];
                }
            }
            clip_to_windows(st, backdrop);
        }

        any_semi = windows ? draw_sprites<true>(m, st, list, normal_count, min_tile)
                           : draw_sprites<false>(m, st, list, normal_count, min_tile);
    }

    // Window clipping when the sprite stage has not done it already (a
    // second pass would change nothing: the masks are the same, the columns
    // it kept stay kept and the backdrop stays the backdrop).
    if (windows && !(dispcnt & dispcnt_obj)) clip_to_windows(st, backdrop);

    // Colour effects and conversion to 0xAARRGGBB.
    uint32_t bldcnt = io_read16(m, reg_bldcnt);
    uint32_t bldalpha = io_read16(m, reg_bldalpha);
    uint32_t eva = bldalpha & 0x1F;
    uint32_t evb = (bldalpha >> 8) & 0x1F;
    uint32_t evy = io_read16(m, reg_bldy) & 0x1F;
    if (eva > 16) eva = 16;
    if (evb > 16) evb = 16;
    if (evy > 16) evy = 16;
    uint32_t effect = (bldcnt >> 6) & 3;

    // Only pixels that can take an effect are looked at: some effect must be
    // selected, or a semi-transparent sprite be on the line.
    if (effect != 0 || any_semi) {
        // Brighten and darken move each channel the same way on the whole line.
        uint8_t fade[32];
        uint32_t target = effect == 2 ? 31 : 0;
        for (uint32_t c = 0; c < 32; ++c) {
            uint32_t v = (c * (16 - evy) + target * evy) >> 4;
            fade[c] = static_cast<uint8_t>(v > 31 ? 31 : v);
        }
        // The faded colour of every column, taken or not.
        uint16_t faded[screen_width];
        uint32_t i = 0;
        if (effect >= 2) {
#if defined(__SSE2__)
            // The weights sum to 16, so no channel exceeds 31 and the sums
            // fit in 16-bit lanes.
            const __m128i five_bits = _mm_set1_epi16(31);
            const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(16 - evy));
            const __m128i add = _mm_set1_epi16(static_cast<int16_t>(target * evy));
            auto channel = [&](__m128i c, int shift) {
                __m128i v = _mm_and_si128(_mm_srli_epi16(c, shift), five_bits);
                return _mm_slli_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, keep), add), 4), shift);
            };
            for (; i + 8 <= screen_width; i += 8) {
                __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(st.top_colour + i));
                __m128i f = _mm_or_si128(_mm_or_si128(channel(c, 0), channel(c, 5)), channel(c, 10));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(faded + i), f);
            }
#endif
            for (; i < screen_width; ++i) {
                uint32_t c = st.top_colour[i];
                faded[i] = static_cast<uint16_t>(fade[c & 31] | fade[(c >> 5) & 31] << 5 | fade[(c >> 10) & 31] << 10);
            }
        }
        if (effect >= 2 && !any_semi) {
            // Brighten or darken alone: the first-target pixels where the
            // effects are allowed.
            for (uint32_t x = 0; x < screen_width; ++x) {
                bool on = (st.mask[x] & 0x20) && ((bldcnt >> st.top_layer[x]) & 1);
                st.top_colour[x] = on ? faded[x] : st.top_colour[x];
            }
        } else {
            for (uint32_t x = 0; x < screen_width; ++x) {
                bool allowed = st.mask[x] & 0x20;
                uint32_t c = st.top_colour[x];
                bool sprite = st.top_layer[x] == layer_obj;
                bool semi = sprite && st.semi[x];
                uint32_t second_layer = sprite ? st.second_layer[x] : layer_backdrop;
                bool first = (bldcnt >> st.top_layer[x]) & 1;
                if (allowed && (effect == 1 || semi) && ((bldcnt >> (8 + second_layer)) & 1)) {
                    uint32_t second = sprite ? st.second_colour[x] : backdrop;
                    if (first || semi) st.top_colour[x] = alpha_blend(c, second, eva, evb);
                } else if (effect >= 2) {
                    bool on = allowed && first;
                    st.top_colour[x] = on ? faded[x] : static_cast<uint16_t>(c);
                }
            }
        }
    }

    uint32_t x = 0;
#if defined(__SSE2__)
    // Eight pixels at a time in 16-bit lanes (31 * 1053 fits in 16 bits):
    // the low halves hold green and blue, the high halves alpha and red.
    const __m128i five_bits = _mm_set1_epi16(31);
    const __m128i widen = _mm_set1_epi16(1053);
    const __m128i alpha = _mm_set1_epi16(static_cast<int16_t>(0xFF00));
    for (; x + 8 <= screen_width; x += 8) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(st.top_colour + x));
        __m128i r = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(c, five_bits), widen), 7);
        __m128i g = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(c, 5), five_bits), widen), 7);
        __m128i b = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(c, 10), five_bits), widen), 7);
        __m128i low = _mm_or_si128(_mm_slli_epi16(g, 8), b);
        __m128i high = _mm_or_si128(r, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_unpacklo_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), _mm_unpackhi_epi16(low, high));
    }
#endif
    for (; x < screen_width; ++x) {
        uint32_t c = st.top_colour[x];
        row[x] = 0xFF000000u | widen_channel(c & 31) << 16 | widen_channel((c >> 5) & 31) << 8 |
                 widen_channel((c >> 10) & 31);
    }
}
