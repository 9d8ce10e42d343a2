// The scanline renderer. Each visible line is drawn at the start of its
// horizontal blank from the registers and memories as they stand then:
// background 2 as a bitmap (modes 3-5), sprites, windows 0/1 and the OBJ
// window, and the colour effects. Backgrounds 0, 1 and 3, tiled modes and
// mosaic are not drawn.
#include "video.h"

#include <algorithm>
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

#if defined(__SSE2__)
// Lane-wise a where the mask lane is all ones, b where it is zero.
inline __m128i select_bits(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
inline __m128i load128(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void store128(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
// Eight look-ups, one for each 16-bit lane of offsets, into 16-bit lanes.
template <typename Fetch>
inline __m128i gather8(__m128i offsets, Fetch fetch) {
    __m128i v = _mm_setzero_si128();
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 0)), 0);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 1)), 1);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 2)), 2);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 3)), 3);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 4)), 4);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 5)), 5);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 6)), 6);
    v = _mm_insert_epi16(v, fetch(_mm_extract_epi16(offsets, 7)), 7);
    return v;
}
#endif

// A copy of a multiple of 16 bytes, in vector registers: the library's copy
// pays a start-up cost that shows at these sizes.
inline void copy_line(void* to, const void* from, size_t bytes) {
#if defined(__SSE2__)
    for (size_t k = 0; k < bytes; k += 16)
        store128(static_cast<uint8_t*>(to) + k, load128(static_cast<const uint8_t*>(from) + k));
#else
    std::memcpy(to, from, bytes);
#endif
}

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
// the line, judged by attributes 0 and 1: the same rejections as
// sprite_decode makes from attribute 0 (shape 3, hidden, mode 3), and the
// row. An entry on the line has its row there, line - Y, equal to (line - Y)
// mod 256, and below its box height, which is at most the tallest of its
// size (16, 32, 32 or 64 lines: the tall shape), twice that for a double-size
// box. narrow_candidates then makes the row test with the box height itself.
// (The rule entry by entry, for machines without SSE2.)
[[maybe_unused]] inline bool entry_rejects(uint32_t attr0, uint32_t attr1, uint32_t line) {
    uint32_t size = attr1 >> 14;
    uint32_t tallest = (size == 0 ? 16 : size == 3 ? 64 : 32) << ((attr0 & 0x300) == 0x300);
    return ((line - attr0) & 0xFF) >= tallest || (attr0 & 0xC000) == 0xC000 || (attr0 & 0x300) == 0x200 ||
           (attr0 & 0xC00) == 0xC00;
}

void line_candidates(const machine* m, uint32_t line, uint64_t found[2]) {
    found[0] = found[1] = 0;
#if defined(__SSE2__)
    // Eight entries at a time, in 16-bit lanes: attributes 0 and 1 of the
    // entries gathered by interleaving the halfwords of four loads of two
    // entries each. That leaves the entries in the lane order 0, 2, 1, 3, 4,
    // 6, 5, 7, which the bit mask undoes.
    const __m128i line16 = _mm_set1_epi16(static_cast<int16_t>(line));
    auto field_is = [](__m128i v, int mask, int value) {
        return _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<int16_t>(mask))),
                               _mm_set1_epi16(static_cast<int16_t>(value)));
    };
    const __m128i sixteen = _mm_set1_epi16(16), size3 = _mm_set1_epi16(3), zero = _mm_setzero_si128();
    for (uint32_t g = 0; g < 16; ++g) {
        const uint8_t* p = m->oam + 64 * g;
        __m128i v01 = load128(p), v23 = load128(p + 16), v45 = load128(p + 32), v67 = load128(p + 48);
        __m128i first_four = _mm_unpacklo_epi32(_mm_unpacklo_epi16(v01, v23), _mm_unpackhi_epi16(v01, v23));
        __m128i last_four = _mm_unpacklo_epi32(_mm_unpacklo_epi16(v45, v67), _mm_unpackhi_epi16(v45, v67));
        __m128i attr0 = _mm_unpacklo_epi64(first_four, last_four);
        __m128i reject = _mm_or_si128(_mm_or_si128(field_is(attr0, 0xC000, 0xC000), field_is(attr0, 0x300, 0x200)),
                                      field_is(attr0, 0xC00, 0xC00));
        // Unused entries are mostly hidden, whole groups of them.
        if (_mm_movemask_epi8(reject) == 0xFFFF) continue;
        __m128i size = _mm_srli_epi16(_mm_unpackhi_epi64(first_four, last_four), 14);
        __m128i tallest = _mm_add_epi16(_mm_add_epi16(sixteen, _mm_and_si128(_mm_cmpgt_epi16(size, zero), sixteen)),
                                        _mm_and_si128(_mm_cmpeq_epi16(size, size3), _mm_set1_epi16(32)));
        tallest = _mm_add_epi16(tallest, _mm_and_si128(field_is(attr0, 0x300, 0x300), tallest));
        __m128i row = _mm_and_si128(_mm_sub_epi16(line16, attr0), _mm_set1_epi16(0xFF));
        __m128i keep = _mm_andnot_si128(reject, _mm_cmpgt_epi16(tallest, row));
        uint32_t bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(keep, zero)));
        bits = (bits & 0x99) | ((bits << 1) & 0x44) | ((bits >> 1) & 0x22);
        found[g / 8] |= static_cast<uint64_t>(bits) << (8 * (g % 8));
    }
#else
    for (uint32_t n = 0; n < 128; ++n) {
        if (!entry_rejects(load16(m->oam + 8 * n), load16(m->oam + 8 * n + 2), line))
            found[n / 64] |= uint64_t{1} << (n % 64);
    }
#endif
}

// Narrows the candidates of line_candidates down to the entries whose box
// reaches the line: an entry's row on the line, line - Y, is (line - Y) mod
// 256 when the entry is on the line at all, so an entry whose (line - Y) mod
// 256 is not below its box height is off the line. Without branches on the
// outcome, which follows no pattern (sprite_decode makes the exact test on the
// rest).
void narrow_candidates(const machine* m, uint32_t line, uint64_t found[2]) {
    for (uint32_t half = 0; half < 2; ++half) {
        uint64_t keep = found[half];
        for (uint64_t bits = keep; bits; bits &= bits - 1) {
            uint32_t bit = static_cast<uint32_t>(std::countr_zero(bits));
            const uint8_t* e = m->oam + 8 * (64 * half + bit);
            uint32_t attr0 = load16(e), attr1 = load16(e + 2);
            // line_candidates has turned shape 3 away.
            uint32_t height = sizes[(attr0 >> 14) * 4 + (attr1 >> 14)][1] << ((attr0 & 0x300) == 0x300);
            keep &= ~(static_cast<uint64_t>(((line - attr0) & 0xFF) >= height) << bit);
        }
        found[half] = keep;
    }
}

// Per-pixel working state of one line.
struct alignas(16) line_state {
    uint16_t top_colour[screen_width];
    uint16_t second_colour[screen_width];
    uint8_t top_layer[screen_width];
    uint8_t top_priority[screen_width];
    uint8_t second_layer[screen_width];
    uint8_t mask[screen_width];
    uint8_t objwin[screen_width];
    uint8_t semi[screen_width];
};

// Columns from .. to - 1 of the line show the backdrop, as every column does
// before anything is drawn.
inline void backdrop_fill(line_state& st, uint16_t backdrop, uint32_t from, uint32_t to) {
    for (uint32_t x = from; x < to; ++x) st.top_colour[x] = backdrop;
    std::memset(st.top_layer + from, layer_backdrop, to - from);
    std::memset(st.top_priority + from, priority_behind, to - from);
}

// What the windows hide of background 2 goes back to the backdrop, before the
// sprites are laid over the line. Until then the line holds only background 2
// and the backdrop, and a hidden backdrop pixel stays what it is.
void clip_bg2_to_windows(line_state& st, uint16_t backdrop) {
    uint32_t x = 0;
#if defined(__SSE2__)
    const __m128i bg2 = _mm_set1_epi8(layer_bg2);
    const __m128i bg2_bit = _mm_set1_epi8(1 << layer_bg2);
    const __m128i backdrop_layer = _mm_set1_epi8(layer_backdrop);
    const __m128i behind = _mm_set1_epi8(priority_behind);
    const __m128i backdrop_colour = _mm_set1_epi16(static_cast<int16_t>(backdrop));
    for (; x + 16 <= screen_width; x += 16) {
        __m128i layer = load128(st.top_layer + x);
        __m128i hide = _mm_andnot_si128(_mm_cmpeq_epi8(_mm_and_si128(load128(st.mask + x), bg2_bit), bg2_bit),
                                        _mm_cmpeq_epi8(layer, bg2));
        store128(st.top_layer + x, select_bits(hide, backdrop_layer, layer));
        store128(st.top_priority + x, select_bits(hide, behind, load128(st.top_priority + x)));
        store128(st.top_colour + x,
                 select_bits(_mm_unpacklo_epi8(hide, hide), backdrop_colour, load128(st.top_colour + x)));
        store128(st.top_colour + x + 8,
                 select_bits(_mm_unpackhi_epi8(hide, hide), backdrop_colour, load128(st.top_colour + x + 8)));
    }
#endif
    for (; x < screen_width; ++x) {
        bool hide = st.top_layer[x] == layer_bg2 && !(st.mask[x] & (1u << layer_bg2));
        st.top_colour[x] = hide ? backdrop : st.top_colour[x];
        st.top_layer[x] = hide ? layer_backdrop : st.top_layer[x];
        st.top_priority[x] = hide ? priority_behind : st.top_priority[x];
    }
}

// Four palette colours for four indices (a byte each, the first lowest), as
// one word to store.
inline uint64_t palette_colours(const uint8_t* palette, uint32_t four) {
    return load16(palette + 2 * (four & 0xFF)) | uint64_t{load16(palette + 2 * ((four >> 8) & 0xFF))} << 16 |
           uint64_t{load16(palette + 2 * ((four >> 16) & 0xFF))} << 32 |
           uint64_t{load16(palette + 2 * (four >> 24))} << 48;
}

#if defined(__SSE2__)
// The palette colours of sixteen indices (bytes), the first eight in low, the
// others in high; the indices leave the vector register four at a time.
inline void palette_lookup16(const uint8_t* palette, __m128i index, __m128i& low, __m128i& high) {
    auto colours = [&](__m128i four) {
        return static_cast<int64_t>(palette_colours(palette, static_cast<uint32_t>(_mm_cvtsi128_si32(four))));
    };
    low = _mm_set_epi64x(colours(_mm_srli_si128(index, 4)), colours(index));
    high = _mm_set_epi64x(colours(_mm_srli_si128(index, 12)), colours(_mm_srli_si128(index, 8)));
}
#endif

// A run of palette-bitmap columns, count of them from column from on: where
// the index is non-zero, and the windows (Windows) show background 2 there,
// background 2 with the palette colour; elsewhere the backdrop. Palette entry
// 0 is the backdrop's colour, so the colour is looked up whatever the index
// (with hidden columns taken as index 0), and only layer and priority depend
// on it, chosen without branches: index 0 is common and unpredictable.
template <bool Windows>
void palette_run(const uint8_t* palette, const uint8_t* index, const uint8_t* mask, line_state& st, uint32_t from,
                 uint32_t count, uint8_t bg2_priority) {
    uint16_t* colour = st.top_colour + from;
    uint8_t* layer = st.top_layer + from;
    uint8_t* priority = st.top_priority + from;
    uint32_t k = 0;
#if defined(__SSE2__)
    const __m128i bg2 = _mm_set1_epi8(layer_bg2);
    const __m128i bg2_bit = _mm_set1_epi8(1 << layer_bg2);
    const __m128i backdrop = _mm_set1_epi8(layer_backdrop);
    const __m128i front = _mm_set1_epi8(static_cast<char>(bg2_priority));
    const __m128i behind = _mm_set1_epi8(priority_behind);
    for (; k + 16 <= count; k += 16) {
        __m128i shown = load128(index + k);
        if constexpr (Windows) {
            shown = _mm_and_si128(shown, _mm_cmpeq_epi8(_mm_and_si128(load128(mask + k), bg2_bit), bg2_bit));
        }
        __m128i none = _mm_cmpeq_epi8(shown, _mm_setzero_si128());
        store128(layer + k, select_bits(none, backdrop, bg2));
        store128(priority + k, select_bits(none, behind, front));
        __m128i low, high;
        palette_lookup16(palette, shown, low, high);
        store128(colour + k, low);
        store128(colour + k + 8, high);
    }
#endif
    for (; k < count; ++k) {
        uint32_t i = index[k];
        if constexpr (Windows) i = (mask[k] >> layer_bg2) & 1 ? i : 0;
        colour[k] = load16(palette + 2 * i);
        layer[k] = i ? layer_bg2 : layer_backdrop;
        priority[k] = i ? bg2_priority : priority_behind;
    }
}

// Background 2 as a bitmap (modes 3-5), sampled through the affine reference
// point and stepped by PA and PC across the line. Samples outside the bitmap
// leave the backdrop: there is no wrap-around. Every column of the line is
// set here, the backdrop where background 2 is not drawn; with windows, what
// they hide of background 2 is the backdrop too.
void bg2_bitmap(const machine* m, line_state& st, uint32_t dispcnt, bool windows) {
    const uint16_t backdrop = load16(m->palette);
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
        if (py >= height || from >= to) {
            backdrop_fill(st, backdrop, 0, screen_width);
            return;
        }
        backdrop_fill(st, backdrop, 0, static_cast<uint32_t>(from));
        backdrop_fill(st, backdrop, static_cast<uint32_t>(to), screen_width);
        uint32_t first = py * width + static_cast<uint32_t>(px0 + from);
        uint32_t count = static_cast<uint32_t>(to - from);
        if (mode == 4) {
            const uint8_t* src = bitmap + first;
            if (windows) {
                palette_run<true>(m->palette, src, st.mask + from, st, from, count, priority);
            } else {
                palette_run<false>(m->palette, src, nullptr, st, from, count, priority);
            }
            return;
        }
        std::memcpy(st.top_colour + from, bitmap + 2 * first, 2 * count);
        std::memset(st.top_layer + from, layer_bg2, count);
        std::memset(st.top_priority + from, priority, count);
        if (windows) clip_bg2_to_windows(st, backdrop);
        return;
    }

    // Wrapping 32-bit sums, kept unsigned so that they stay defined. Mode 4
    // gives every column an index without branches on the sample (a column
    // outside the bitmap reads its first byte and drops it): index 0 is no
    // pixel. Modes 3 and 5 draw every sample inside the bitmap.
    uint32_t sx = static_cast<uint32_t>(x0), sy = static_cast<uint32_t>(y0);
    uint32_t step_x = static_cast<uint32_t>(pa), step_y = static_cast<uint32_t>(pc);
    alignas(16) uint8_t indices[screen_width];
#if defined(__SSE2__)
    // Eight columns at a time: the sample points in 32-bit lanes, the offset
    // py * width + px of the samples inside the bitmap (at most 159 * 240 +
    // 239) in 16-bit lanes, the samples fetched one by one.
    auto lanes = [](uint32_t start, uint32_t step) {
        return _mm_setr_epi32(static_cast<int32_t>(start), static_cast<int32_t>(start + step),
                              static_cast<int32_t>(start + 2 * step), static_cast<int32_t>(start + 3 * step));
    };
    __m128i sx_low = lanes(sx, step_x), sx_high = lanes(sx + 4 * step_x, step_x);
    __m128i sy_low = lanes(sy, step_y), sy_high = lanes(sy + 4 * step_y, step_y);
    const __m128i step_x8 = _mm_set1_epi32(static_cast<int32_t>(8 * step_x));
    const __m128i step_y8 = _mm_set1_epi32(static_cast<int32_t>(8 * step_y));
    const __m128i width32 = _mm_set1_epi32(static_cast<int32_t>(width));
    const __m128i height32 = _mm_set1_epi32(static_cast<int32_t>(height));
    const __m128i minus_one = _mm_set1_epi32(-1);
    const __m128i width16 = _mm_set1_epi16(static_cast<int16_t>(width));
    const __m128i backdrop_colour = _mm_set1_epi16(static_cast<int16_t>(backdrop));
    const __m128i bg2 = _mm_set1_epi8(layer_bg2), backdrop_layer = _mm_set1_epi8(layer_backdrop);
    const __m128i front = _mm_set1_epi8(static_cast<char>(priority)), behind = _mm_set1_epi8(priority_behind);
    for (uint32_t x = 0; x < screen_width; x += 8) {
        __m128i px_low = _mm_srai_epi32(sx_low, 8), px_high = _mm_srai_epi32(sx_high, 8);
        __m128i py_low = _mm_srai_epi32(sy_low, 8), py_high = _mm_srai_epi32(sy_high, 8);
        auto inside = [&](__m128i px, __m128i py) {
            return _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(px, minus_one), _mm_cmpgt_epi32(width32, px)),
                                 _mm_and_si128(_mm_cmpgt_epi32(py, minus_one), _mm_cmpgt_epi32(height32, py)));
        };
        __m128i in_low = inside(px_low, py_low), in_high = inside(px_high, py_high);
        __m128i shown = _mm_packs_epi32(in_low, in_high);
        __m128i px = _mm_packs_epi32(_mm_and_si128(px_low, in_low), _mm_and_si128(px_high, in_high));
        __m128i py = _mm_packs_epi32(_mm_and_si128(py_low, in_low), _mm_and_si128(py_high, in_high));
        __m128i offset = _mm_add_epi16(_mm_mullo_epi16(py, width16), px);
        sx_low = _mm_add_epi32(sx_low, step_x8);
        sx_high = _mm_add_epi32(sx_high, step_x8);
        sy_low = _mm_add_epi32(sy_low, step_y8);
        sy_high = _mm_add_epi32(sy_high, step_y8);
        __m128i sample = _mm_setzero_si128();
        if (mode == 4) {
            sample = gather8(offset, [&](int i) { return bitmap[i]; });
            sample = _mm_and_si128(sample, shown);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(indices + x), _mm_packus_epi16(sample, sample));
            continue;
        }
        sample = gather8(offset, [&](int i) { return load16(bitmap + 2 * static_cast<uint32_t>(i)); });
        store128(st.top_colour + x, select_bits(shown, sample, backdrop_colour));
        __m128i shown_bytes = _mm_packs_epi16(shown, shown);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(st.top_layer + x), select_bits(shown_bytes, bg2, backdrop_layer));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(st.top_priority + x), select_bits(shown_bytes, front, behind));
    }
#else
    for (uint32_t x = 0; x < screen_width; ++x, sx += step_x, sy += step_y) {
        uint32_t px = static_cast<uint32_t>(static_cast<int32_t>(sx) >> 8);
        uint32_t py = static_cast<uint32_t>(static_cast<int32_t>(sy) >> 8);
        bool inside = px < width && py < height;  // negatives too, as unsigned
        if (mode == 4) {
            uint8_t index = bitmap[inside ? py * 240 + px : 0];
            indices[x] = inside ? index : 0;
        } else if (inside) {
            st.top_colour[x] = load16(bitmap + 2 * (py * width + px));  // 0 included
            st.top_layer[x] = layer_bg2;
            st.top_priority[x] = priority;
        } else {
            st.top_colour[x] = backdrop;
            st.top_layer[x] = layer_backdrop;
            st.top_priority[x] = priority_behind;
        }
    }
#endif
    if (mode == 4) {
        if (windows) {
            palette_run<true>(m->palette, indices, st.mask, st, 0, screen_width, priority);
        } else {
            palette_run<false>(m->palette, indices, nullptr, st, 0, screen_width, priority);
        }
        return;
    }
    if (windows) clip_bg2_to_windows(st, backdrop);
}

// The colour index of texel (tx, ty) of an image whose every tile is usable
// (see sprite_tiles_usable). The sprite's fields come as values: the caller
// stores bytes between calls, which could otherwise alias them.
template <bool Colour256>
inline uint32_t sprite_texel_unchecked(const uint8_t* vram, uint32_t base, uint32_t row_tiles, uint32_t tile_step,
                                       uint32_t tx, uint32_t ty) {
    uint32_t a = obj_tiles + (base + (ty >> 3) * row_tiles + (tx >> 3) * tile_step) * 32;
    if constexpr (Colour256) return vram[a + (ty & 7) * 8 + (tx & 7)];
    // Even columns in the low half of the byte, odd ones in the high half.
    return (vram[a + (ty & 7) * 4 + (tx & 7) / 2] >> ((tx & 1) * 4)) & 0xF;
}

// Tile numbers grow with tx and ty, so every texel of the image is readable
// when its first tile is not below min_tile and the last byte of its last
// tile lies inside the sprite tile area.
inline bool sprite_tiles_usable(const sprite_line& s, uint32_t min_tile) {
    uint32_t w = static_cast<uint32_t>(s.w), h = static_cast<uint32_t>(s.h);
    uint32_t last = s.base + ((h - 1) >> 3) * s.row_tiles + ((w - 1) >> 3) * s.tile_step;
    return s.base >= min_tile && obj_tiles + last * 32 + (s.colour256 ? 63 : 31) <= obj_tiles_end;
}

#if defined(__SSE2__)
// The first columns of an affine sprite's row whose tiles are all usable, a
// multiple of eight of them, eight at a time: the texture positions in 32-bit
// lanes, the byte offsets of the texels in 16-bit lanes (below 0x8000 past
// the start of the sprite tiles, as sprite_tiles_usable found), the bytes
// fetched one by one. u and v move on past the columns done; the result is
// their number.
template <bool Colour256>
uint32_t affine_row_vector(const uint8_t* vram, const sprite_line& s, int32_t& u, int32_t& v, uint32_t count,
                           uint8_t* indices) {
    const uint32_t w = static_cast<uint32_t>(s.w), h = static_cast<uint32_t>(s.h);
    const __m128i half_w = _mm_set1_epi32(s.w / 2), half_h = _mm_set1_epi32(s.h / 2);
    const __m128i beyond_w = _mm_set1_epi32(static_cast<int32_t>(~(w - 1)));
    const __m128i beyond_h = _mm_set1_epi32(static_cast<int32_t>(~(h - 1)));
    const __m128i x_mask = _mm_set1_epi32(static_cast<int32_t>(w - 1)), y_mask = _mm_set1_epi32(static_cast<int32_t>(h - 1));
    const __m128i base = _mm_set1_epi16(static_cast<int16_t>(s.base * 32));
    const __m128i row_bytes = _mm_set1_epi16(static_cast<int16_t>(s.row_tiles * 32));
    const __m128i column_bytes = _mm_set1_epi16(static_cast<int16_t>(s.tile_step * 32));
    const __m128i seven = _mm_set1_epi16(7);
    const __m128i zero = _mm_setzero_si128();
    const uint32_t pa = static_cast<uint32_t>(s.pa), pc = static_cast<uint32_t>(s.pc);
    auto steps = [](uint32_t d, uint32_t first) {
        return _mm_setr_epi32(static_cast<int32_t>(first * d), static_cast<int32_t>((first + 1) * d),
                              static_cast<int32_t>((first + 2) * d), static_cast<int32_t>((first + 3) * d));
    };
    __m128i u_low = _mm_add_epi32(_mm_set1_epi32(u), steps(pa, 0)), u_high = _mm_add_epi32(_mm_set1_epi32(u), steps(pa, 4));
    __m128i v_low = _mm_add_epi32(_mm_set1_epi32(v), steps(pc, 0)), v_high = _mm_add_epi32(_mm_set1_epi32(v), steps(pc, 4));
    const __m128i u_step = _mm_set1_epi32(static_cast<int32_t>(8 * pa)), v_step = _mm_set1_epi32(static_cast<int32_t>(8 * pc));
    const uint8_t* tiles = vram + obj_tiles;
    uint32_t k = 0;
    for (; k + 8 <= count; k += 8) {
        __m128i tx_low = _mm_add_epi32(half_w, _mm_srai_epi32(u_low, 8));
        __m128i tx_high = _mm_add_epi32(half_w, _mm_srai_epi32(u_high, 8));
        __m128i ty_low = _mm_add_epi32(half_h, _mm_srai_epi32(v_low, 8));
        __m128i ty_high = _mm_add_epi32(half_h, _mm_srai_epi32(v_high, 8));
        auto inside = [&](__m128i tx, __m128i ty) {
            return _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(tx, beyond_w), zero),
                                 _mm_cmpeq_epi32(_mm_and_si128(ty, beyond_h), zero));
        };
        __m128i shown = _mm_packs_epi32(inside(tx_low, ty_low), inside(tx_high, ty_high));
        u_low = _mm_add_epi32(u_low, u_step);
        u_high = _mm_add_epi32(u_high, u_step);
        v_low = _mm_add_epi32(v_low, v_step);
        v_high = _mm_add_epi32(v_high, v_step);
        if (_mm_movemask_epi8(shown) == 0) {
            // Eight columns outside the image, as in the margins of a
            // double-size box: nothing to fetch.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(indices + k), zero);
            continue;
        }
        __m128i tx = _mm_packs_epi32(_mm_and_si128(tx_low, x_mask), _mm_and_si128(tx_high, x_mask));
        __m128i ty = _mm_packs_epi32(_mm_and_si128(ty_low, y_mask), _mm_and_si128(ty_high, y_mask));
        __m128i offset = _mm_add_epi16(_mm_add_epi16(base, _mm_mullo_epi16(_mm_srli_epi16(ty, 3), row_bytes)),
                                       _mm_mullo_epi16(_mm_srli_epi16(tx, 3), column_bytes));
        if constexpr (Colour256) {
            offset = _mm_add_epi16(offset, _mm_add_epi16(_mm_slli_epi16(_mm_and_si128(ty, seven), 3), _mm_and_si128(tx, seven)));
        } else {
            offset = _mm_add_epi16(offset, _mm_add_epi16(_mm_slli_epi16(_mm_and_si128(ty, seven), 2),
                                                         _mm_srli_epi16(_mm_and_si128(tx, seven), 1)));
        }
        __m128i bytes = gather8(offset, [&](int i) { return tiles[i]; });
        if constexpr (!Colour256) {
            // Odd columns in the high half of the byte.
            __m128i odd = _mm_cmpeq_epi16(_mm_and_si128(tx, _mm_set1_epi16(1)), _mm_set1_epi16(1));
            bytes = _mm_and_si128(select_bits(odd, _mm_srli_epi16(bytes, 4), bytes), _mm_set1_epi16(0xF));
        }
        __m128i index = _mm_and_si128(bytes, shown);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(indices + k), _mm_packus_epi16(index, index));
    }
    u = static_cast<int32_t>(static_cast<uint32_t>(u) + k * pa);
    v = static_cast<int32_t>(static_cast<uint32_t>(v) + k * pc);
    return k;
}
#endif

// The on-screen columns of a sprite's box on the line: screen columns x ..
// x + count - 1, at most 128 of them.
struct sprite_span {
    uint32_t x, count;
};

// The colour indices of the on-screen columns of a sprite's box, into
// indices[0 .. count - 1], 0 where the sprite is transparent (outside the
// image, an unusable tile or index 0). The texels are fetched without
// branches on their values: transparency follows no pattern that a branch
// predictor could learn.
inline sprite_span sprite_row(const uint8_t* vram, const sprite_line& s, uint32_t min_tile, uint8_t* indices) {
    int32_t i0 = s.x < 0 ? -s.x : 0;
    int32_t i1 = s.bw;
    if (s.x + i1 > static_cast<int32_t>(screen_width)) i1 = static_cast<int32_t>(screen_width) - s.x;
    const sprite_span span{static_cast<uint32_t>(s.x + i0), static_cast<uint32_t>(i1 - i0)};
    if (s.affine) {
        // Texture coordinates relative to the image centre, stepped by PA
        // and PC per column; the same sums as a fresh product per column.
        int32_t ix = i0 - s.bw / 2;
        int32_t iy = s.dy - s.bh / 2;
        int32_t u = s.pa * ix + s.pb * iy;
        int32_t v = s.pc * ix + s.pd * iy;
        const int32_t half_w = s.w / 2, half_h = s.h / 2, pa = s.pa, pc = s.pc;
        const uint32_t w = static_cast<uint32_t>(s.w), h = static_cast<uint32_t>(s.h);
        const uint32_t base = s.base, row_tiles = s.row_tiles, tile_step = s.tile_step;
        uint32_t k = 0;
        auto walk = [&, count = span.count](auto texel) {
            for (; k < count; ++k, u += pa, v += pc) {
                uint32_t tx = static_cast<uint32_t>(half_w + (u >> 8));
                uint32_t ty = static_cast<uint32_t>(half_h + (v >> 8));
                // Sizes are powers of two: the masked position is some texel
                // of the image, read and then dropped when outside.
                uint32_t inside = (tx < w) & (ty < h);
                indices[k] = static_cast<uint8_t>(texel(tx & (w - 1), ty & (h - 1)) & (0u - inside));
            }
        };
        if (!sprite_tiles_usable(s, min_tile)) {
            walk([&](uint32_t tx, uint32_t ty) { return sprite_texel(vram, s, tx, ty, min_tile); });
        } else if (s.colour256) {
#if defined(__SSE2__)
            k = affine_row_vector<true>(vram, s, u, v, span.count, indices);
#endif
            walk([=](uint32_t tx, uint32_t ty) {
                return sprite_texel_unchecked<true>(vram, base, row_tiles, tile_step, tx, ty);
            });
        } else {
#if defined(__SSE2__)
            k = affine_row_vector<false>(vram, s, u, v, span.count, indices);
#endif
            walk([=](uint32_t tx, uint32_t ty) {
                return sprite_texel_unchecked<false>(vram, base, row_tiles, tile_step, tx, ty);
            });
        }
        return span;
    }
    // A regular sprite shows one texture row on a line: fetch it a tile at
    // a time, eight texels as one word (the first in the lowest byte). A tile
    // row is 8 (or 4) bytes at an 8 (or 4) byte boundary, so it lies either
    // wholly inside the sprite tile area or wholly past it. With horizontal
    // flip the tiles come in reverse order, each with its texels reversed.
    uint32_t ty = static_cast<uint32_t>(s.vflip ? s.h - 1 - s.dy : s.dy);
    uint32_t first_tile = s.base + (ty >> 3) * s.row_tiles;
    uint32_t row_offset = (ty & 7) * (s.colour256 ? 8 : 4);
    const uint32_t tiles = static_cast<uint32_t>(s.w) / 8;
    alignas(16) uint8_t texels[128];  // 64 texels, and room to copy 64 bytes from any of them
    for (uint32_t k = 0; k < tiles; ++k) {
        uint32_t t = first_tile + k * s.tile_step;
        uint32_t a = obj_tiles + t * 32 + row_offset;
        uint64_t eight = 0;
        if (t >= min_tile && a <= obj_tiles_end) {
            if (s.colour256) {
                std::memcpy(&eight, vram + a, 8);
            } else {
                // Four bytes of two texels each, even columns in the low
                // half: each byte spread over two, then the halves split.
                uint32_t four;
                std::memcpy(&four, vram + a, 4);
                uint64_t spread = (four | uint64_t{four} << 16) & 0x0000FFFF0000FFFFull;
                spread = (spread | spread << 8) & 0x00FF00FF00FF00FFull;
                eight = (spread & 0x000F000F000F000Full) | (spread & 0x00F000F000F000F0ull) << 4;
            }
        }
        if (s.hflip) eight = __builtin_bswap64(eight);
        std::memcpy(texels + 8 * (s.hflip ? tiles - 1 - k : k), &eight, 8);
    }
    std::memcpy(indices, texels + i0, 64);  // span.count is at most 64
    return span;
}

// Lays one sprite's row over the line: an opaque texel lands where the
// window lets sprites through (Windows) and nothing of higher priority (lower
// number) is on top. Chosen by selects rather than branches, sixteen columns
// at a time.
template <bool Windows>
void plot_sprite_row(line_state& st, const uint8_t* pal, const uint8_t* indices, sprite_span span, uint8_t priority,
                     uint8_t semi) {
    uint8_t* layer = st.top_layer + span.x;
    uint8_t* top_priority = st.top_priority + span.x;
    uint8_t* semi_flag = st.semi + span.x;
    uint16_t* colour = st.top_colour + span.x;
    const uint8_t* mask = st.mask + span.x;
    uint32_t k = 0;
#if defined(__SSE2__)
    const __m128i obj = _mm_set1_epi8(layer_obj);
    const __m128i obj_bit = _mm_set1_epi8(1 << layer_obj);
    const __m128i sprite_priority = _mm_set1_epi8(static_cast<char>(priority));
    const __m128i sprite_semi = _mm_set1_epi8(static_cast<char>(semi));
    for (; k + 16 <= span.count; k += 16) {
        __m128i index = load128(indices + k);
        __m128i front = load128(top_priority + k);
        // priority <= front, unsigned.
        __m128i on = _mm_andnot_si128(_mm_cmpeq_epi8(index, _mm_setzero_si128()),
                                      _mm_cmpeq_epi8(_mm_min_epu8(sprite_priority, front), sprite_priority));
        if constexpr (Windows) on = _mm_and_si128(on, _mm_cmpeq_epi8(_mm_and_si128(load128(mask + k), obj_bit), obj_bit));
        store128(layer + k, select_bits(on, obj, load128(layer + k)));
        store128(top_priority + k, select_bits(on, sprite_priority, front));
        store128(semi_flag + k, select_bits(on, sprite_semi, load128(semi_flag + k)));
        __m128i texel_low, texel_high;
        palette_lookup16(pal, index, texel_low, texel_high);
        store128(colour + k, select_bits(_mm_unpacklo_epi8(on, on), texel_low, load128(colour + k)));
        store128(colour + k + 8, select_bits(_mm_unpackhi_epi8(on, on), texel_high, load128(colour + k + 8)));
    }
#endif
    for (; k < span.count; ++k) {
        bool on = (indices[k] != 0) & (priority <= top_priority[k]);
        if constexpr (Windows) on &= (mask[k] >> layer_obj) & 1;
        uint16_t c = load16(pal + 2 * indices[k]);
        colour[k] = on ? c : colour[k];
        layer[k] = on ? layer_obj : layer[k];
        top_priority[k] = on ? priority : top_priority[k];
        semi_flag[k] = on ? semi : semi_flag[k];
    }
}

// Lays the normal and semi-transparent sprites of the list over the line,
// in list order. Without windows (every layer allowed everywhere) the masks
// are not looked at.
template <bool Windows>
bool draw_sprites(const machine* m, line_state& st, const sprite_line* list, uint32_t count, uint32_t min_tile) {
    bool any_semi = false;
    // Sprites change the top layer only by covering it with a sprite, so
    // where a sprite ends on top the layer beneath is the top layer as it
    // stands before the first sprite reaches the column. That is recorded
    // (and the semi flags cleared) sixteen columns at a time, for the groups
    // of sixteen that some sprite's row reaches: the only groups in which the
    // effects look at them.
    uint32_t recorded = 0;  // bit g: columns 16g to 16g + 15
    for (uint32_t k = 0; k < count; ++k) {
        const sprite_line& s = list[k];
        alignas(16) uint8_t indices[128];
        sprite_span span = sprite_row(m->vram, s, min_tile, indices);
        if (span.count == 0) continue;
        uint32_t first = span.x / 16, last = (span.x + span.count - 1) / 16;
        for (uint32_t todo = ((2u << last) - (1u << first)) & ~recorded; todo; todo &= todo - 1) {
            uint32_t x = 16 * static_cast<uint32_t>(std::countr_zero(todo));
            copy_line(st.second_colour + x, st.top_colour + x, 32);
            copy_line(st.second_layer + x, st.top_layer + x, 16);
            std::memset(st.semi + x, 0, 16);
        }
        recorded |= (2u << last) - (1u << first);
        plot_sprite_row<Windows>(st, m->palette + s.palette_base, indices, span, static_cast<uint8_t>(s.priority),
                                 s.semi);
        any_semi |= s.semi != 0;
    }
    return any_semi;
}

// The colour effect settings of the line.
struct effects {
    uint32_t bldcnt;
    uint32_t effect;  // 0 none, 1 alpha blending, 2 brighten, 3 darken
    uint32_t eva, evb, evy;  // each at most 16
    uint32_t target;  // the channel value that brightening (31) or darkening (0) moves towards
    uint16_t backdrop;
};

// Alpha blending, per 5-bit channel: min(31, (top * eva + second * evb) >> 4).
inline uint16_t alpha_blend(uint32_t top, uint32_t second, uint32_t eva, uint32_t evb) {
    uint32_t c = 0;
    for (uint32_t shift = 0; shift < 15; shift += 5) {
        uint32_t v = (((top >> shift) & 31) * eva + ((second >> shift) & 31) * evb) >> 4;
        c |= (v > 31 ? 31 : v) << shift;
    }
    return static_cast<uint16_t>(c);
}

// Brightening or darkening, per channel: (c * (16 - evy) + target * evy) >> 4.
// The weights sum to 16, so no channel exceeds 31.
inline uint16_t fade(uint32_t c, uint32_t evy, uint32_t target) {
    uint32_t out = 0;
    for (uint32_t shift = 0; shift < 15; shift += 5)
        out |= ((((c >> shift) & 31) * (16 - evy) + target * evy) >> 4) << shift;
    return static_cast<uint16_t>(out);
}

// The colour of column x after the colour effects. Alpha blending takes
// first-target pixels (semi-transparent sprites always) where the layer
// beneath is a second target: the layer beneath a sprite is the one it
// covers, and everywhere else the backdrop. Brightening and darkening take
// the other first-target pixels. (Pixel by pixel, for machines without SSE2;
// compose_row does the same sixteen pixels at a time.)
[[maybe_unused]] inline uint16_t effect_colour(const line_state& st, uint32_t x, const effects& fx) {
    uint32_t c = st.top_colour[x];
    if (!(st.mask[x] & 0x20)) return static_cast<uint16_t>(c);
    bool sprite = st.top_layer[x] == layer_obj;
    bool semi = sprite && st.semi[x];
    uint32_t second_layer = sprite ? st.second_layer[x] : layer_backdrop;
    bool first = (fx.bldcnt >> st.top_layer[x]) & 1;
    if ((fx.effect == 1 || semi) && ((fx.bldcnt >> (8 + second_layer)) & 1)) {
        uint32_t second = sprite ? st.second_colour[x] : fx.backdrop;
        return (first || semi) ? alpha_blend(c, second, fx.eva, fx.evb) : static_cast<uint16_t>(c);
    }
    if (fx.effect >= 2 && first) return fade(c, fx.evy, fx.target);
    return static_cast<uint16_t>(c);
}

inline uint32_t argb(uint32_t c) {
    return 0xFF000000u | widen_channel(c & 31) << 16 | widen_channel((c >> 5) & 31) << 8 |
           widen_channel((c >> 10) & 31);
}

#if defined(__SSE2__)
// The 5-bit channels of eight colours in 16-bit lanes.
struct channels {
    __m128i r, g, b;
};

inline channels split(__m128i c) {
    const __m128i five_bits = _mm_set1_epi16(31);
    return {_mm_and_si128(c, five_bits), _mm_and_si128(_mm_srli_epi16(c, 5), five_bits),
            _mm_and_si128(_mm_srli_epi16(c, 10), five_bits)};
}

inline channels select_channels(__m128i mask, const channels& a, const channels& b) {
    return {select_bits(mask, a.r, b.r), select_bits(mask, a.g, b.g), select_bits(mask, a.b, b.b)};
}

// Eight pixels to 0xAARRGGBB, each channel widened as widen_channel does (31
// * 1053 fits in 16 bits): the low halves hold green and blue, the high
// halves alpha and red.
inline void store_argb(uint32_t* out, const channels& c) {
    const __m128i widen = _mm_set1_epi16(1053);
    const __m128i alpha = _mm_set1_epi16(static_cast<int16_t>(0xFF00));
    __m128i r = _mm_srli_epi16(_mm_mullo_epi16(c.r, widen), 7);
    __m128i g = _mm_srli_epi16(_mm_mullo_epi16(c.g, widen), 7);
    __m128i b = _mm_srli_epi16(_mm_mullo_epi16(c.b, widen), 7);
    __m128i low = _mm_or_si128(_mm_slli_epi16(g, 8), b);
    __m128i high = _mm_or_si128(r, alpha);
    store128(out, _mm_unpacklo_epi16(low, high));
    store128(out + 4, _mm_unpackhi_epi16(low, high));
}

// The rule of effect_colour and the conversion, sixteen pixels at a time:
// which pixels blend and which fade is worked out in byte lanes, the colours
// in 16-bit lanes, eight at a time, and a half with nothing to blend or fade
// skips that arithmetic. Sprites: a sprite may be on top somewhere (only
// there are the second layers and semi flags read); Alpha: effect 1; Fade:
// effect 2 or 3. Before the sprites the only layers on the line are
// background 2 and the backdrop, so the top layer is 2, 4 or 5 and the layer
// beneath a sprite 2 or 5: the target bits are picked by comparing with
// those numbers.
template <bool Sprites, bool Alpha, bool Fade>
void compose_row(const line_state& st, const effects& fx, uint32_t* row) {
    auto all_if = [](bool b) { return _mm_set1_epi8(static_cast<char>(b ? -1 : 0)); };
    auto target = [&](uint32_t bit) { return all_if((fx.bldcnt >> bit) & 1); };
    const __m128i first_bg2 = target(layer_bg2), first_obj = target(layer_obj);
    const __m128i first_backdrop = target(layer_backdrop);
    const __m128i second_bg2 = target(8 + layer_bg2), second_backdrop = target(8 + layer_backdrop);
    const __m128i alpha_effect = all_if(Alpha);
    const __m128i bg2 = _mm_set1_epi8(layer_bg2), obj = _mm_set1_epi8(layer_obj);
    const __m128i backdrop_layer = _mm_set1_epi8(layer_backdrop);
    const __m128i effects_bit = _mm_set1_epi8(0x20);
    const __m128i zero = _mm_setzero_si128();
    const __m128i five_bits = _mm_set1_epi16(31);
    const __m128i backdrop = _mm_set1_epi16(static_cast<int16_t>(fx.backdrop));
    const __m128i eva = _mm_set1_epi16(static_cast<int16_t>(fx.eva));
    const __m128i evb = _mm_set1_epi16(static_cast<int16_t>(fx.evb));
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(16 - fx.evy));
    const __m128i add = _mm_set1_epi16(static_cast<int16_t>(fx.target * fx.evy));
    auto blend_channel = [&](__m128i top, __m128i second) {
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, eva), _mm_mullo_epi16(second, evb));
        return _mm_min_epi16(_mm_srli_epi16(v, 4), five_bits);
    };
    auto fade_channel = [&](__m128i c) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(c, keep), add), 4); };

    for (uint32_t x = 0; x < screen_width; x += 16) {
        __m128i layer = load128(st.top_layer + x);
        __m128i allowed = _mm_cmpeq_epi8(_mm_and_si128(load128(st.mask + x), effects_bit), effects_bit);
        __m128i first = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(layer, bg2), first_bg2),
                                     _mm_and_si128(_mm_cmpeq_epi8(layer, backdrop_layer), first_backdrop));
        __m128i sprite = zero, blended_case = zero, blend = zero;
        bool sprites_here = false;
        if constexpr (Sprites) {
            sprite = _mm_cmpeq_epi8(layer, obj);
            sprites_here = _mm_movemask_epi8(sprite) != 0;
        }
        if (sprites_here) {
            // A semi-transparent sprite blends whatever the effect, with the
            // layer it covers as the second layer.
            first = _mm_and_si128(_mm_or_si128(first, _mm_and_si128(sprite, first_obj)), allowed);
            __m128i semi = _mm_andnot_si128(_mm_cmpeq_epi8(load128(st.semi + x), zero), sprite);
            __m128i over_bg2 = _mm_and_si128(sprite, _mm_cmpeq_epi8(load128(st.second_layer + x), bg2));
            __m128i second_ok = select_bits(over_bg2, second_bg2, second_backdrop);
            blended_case = _mm_and_si128(_mm_and_si128(allowed, second_ok), _mm_or_si128(alpha_effect, semi));
            blend = _mm_and_si128(blended_case, _mm_or_si128(first, semi));
        } else {
            first = _mm_and_si128(first, allowed);
            if constexpr (Alpha) {
                // The layer beneath is the backdrop.
                blended_case = _mm_and_si128(allowed, second_backdrop);
                blend = _mm_and_si128(blended_case, first);
            }
        }
        const uint32_t blend_bits = static_cast<uint32_t>(_mm_movemask_epi8(blend));
        const uint32_t fade_bits = Fade ? static_cast<uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(blended_case, first))) : 0;
        for (uint32_t half = 0; half < 2; ++half) {
            const uint32_t at = x + 8 * half;
            channels c = split(load128(st.top_colour + at));
            auto lanes = [&](__m128i bytes) {
                return half ? _mm_unpackhi_epi8(bytes, bytes) : _mm_unpacklo_epi8(bytes, bytes);
            };
            if (uint32_t bits = (blend_bits >> (8 * half)) & 0xFF) {
                __m128i second_colour = backdrop;
                if (sprites_here) second_colour = select_bits(lanes(sprite), load128(st.second_colour + at), backdrop);
                channels s = split(second_colour);
                channels blended = {blend_channel(c.r, s.r), blend_channel(c.g, s.g), blend_channel(c.b, s.b)};
                c = bits == 0xFF ? blended : select_channels(lanes(blend), blended, c);
            }
            // Blending and fading take different pixels, so the channels are
            // still the top colour's wherever this selects.
            if (uint32_t bits = (fade_bits >> (8 * half)) & 0xFF) {
                channels faded = {fade_channel(c.r), fade_channel(c.g), fade_channel(c.b)};
                c = bits == 0xFF ? faded : select_channels(lanes(_mm_andnot_si128(blended_case, first)), faded, c);
            }
            store_argb(row + at, c);
        }
    }
}

// The conversion alone, for lines without any colour effect.
void convert_row(const line_state& st, uint32_t* row) {
    for (uint32_t x = 0; x < screen_width; x += 8) store_argb(row + x, split(load128(st.top_colour + x)));
}
#endif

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

    // second_colour, second_layer and semi are set in the sprite stage, in
    // the columns its sprites reach, and read only there.
    line_state st;
    bool bitmap = (dispcnt & dispcnt_bg2) && mode >= 3 && mode <= 5;
    // Without windows every layer and the effects are allowed everywhere:
    // the masks are then set only when the effects look at them.
    if (windows) window_row(m, dispcnt, st.mask);

    // Decode the entries on this line once, in the order in which they are
    // drawn: entry 127 first, so that lower entries end in front. Normal and
    // semi-transparent entries fill the list from the front, OBJ-window
    // entries from the back.
    sprite_line list[128];
    uint32_t normal_count = 0, window_start = 128;
    uint32_t min_tile = mode > 2 ? bitmap_mode_first_tile : 0;
    if (dispcnt & dispcnt_obj) {
        // Only the candidates are decoded. The slot
        // list[normal_count] is always free: fewer entries than 128 have
        // been placed before the last one.
        uint64_t found[2];
        line_candidates(m, line, found);
        narrow_candidates(m, line, found);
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

        // OBJ-window sprites only mark where they are opaque (the order
        // among them does not matter). Inside window 0 or 1 the OBJ window
        // changes nothing; outside them an opaque OBJ-window texel selects
        // the OBJ window's mask.
        if (windows && (dispcnt & dispcnt_objwin) && window_start < 128) {
            std::memset(st.objwin, 0, sizeof st.objwin);
            for (uint32_t k = window_start; k < 128; ++k) {
                alignas(16) uint8_t indices[128];
                sprite_span span = sprite_row(m->vram, list[k], min_tile, indices);
                for (uint32_t j = 0; j < span.count; ++j) st.objwin[span.x + j] |= indices[j] != 0;
            }
            uint8_t objwin_mask = static_cast<uint8_t>((io_read16(m, reg_winout) >> 8) & 0x3F);
            for (uint32_t x = 0; x < screen_width; ++x) {
                bool objwin = st.objwin[x] && (st.mask[x] & mask_outside);
                st.mask[x] = objwin ? objwin_mask : st.mask[x];
            }
        }
    }

    // With the masks final, background 2 is drawn, without what the windows
    // hide of it, before the sprites are laid over it.
    if (bitmap) {
        bg2_bitmap(m, st, dispcnt, windows);
    } else if (normal_count == 0 && (io_read16(m, reg_bldcnt) & 0xC0) == 0) {
        // Nothing drawn and no effect: the backdrop alone.
        const uint32_t colour = argb(backdrop);
        for (uint32_t x = 0; x < screen_width; ++x) row[x] = colour;
        return;
    } else {
        backdrop_fill(st, backdrop, 0, screen_width);
    }

    bool any_semi = false;
    if (dispcnt & dispcnt_obj) {
        any_semi = windows ? draw_sprites<true>(m, st, list, normal_count, min_tile)
                           : draw_sprites<false>(m, st, list, normal_count, min_tile);
    }

    // Colour effects and conversion to 0xAARRGGBB. Only pixels that can take
    // an effect are looked at: some effect must be selected, or a
    // semi-transparent sprite be on the line.
    effects fx;
    uint32_t bldalpha = io_read16(m, reg_bldalpha);
    fx.bldcnt = io_read16(m, reg_bldcnt);
    fx.effect = (fx.bldcnt >> 6) & 3;
    fx.eva = std::min<uint32_t>(bldalpha & 0x1F, 16);
    fx.evb = std::min<uint32_t>((bldalpha >> 8) & 0x1F, 16);
    fx.evy = std::min<uint32_t>(io_read16(m, reg_bldy) & 0x1F, 16);
    fx.target = fx.effect == 2 ? 31 : 0;
    fx.backdrop = backdrop;
    bool effects_on = fx.effect != 0 || any_semi;
    if (effects_on && !windows) std::memset(st.mask, 0x3F, sizeof st.mask);
#if defined(__SSE2__)
    bool sprites = (dispcnt & dispcnt_obj) && normal_count > 0;
    bool alpha = fx.effect == 1;
    bool fade = fx.effect >= 2;
    using composer = void (*)(const line_state&, const effects&, uint32_t*);
    static constexpr composer composers[8] = {
        compose_row<false, false, false>, compose_row<false, false, true>, compose_row<false, true, false>,
        compose_row<false, true, true>,   compose_row<true, false, false>,  compose_row<true, false, true>,
        compose_row<true, true, false>,   compose_row<true, true, true>,
    };
    if (!effects_on) convert_row(st, row);
    else composers[(sprites ? 4 : 0) | (alpha ? 2 : 0) | (fade ? 1 : 0)](st, fx, row);
#else
    if (effects_on) {
        for (uint32_t x = 0; x < screen_width; ++x) row[x] = argb(effect_colour(st, x, fx));
    } else {
        for (uint32_t x = 0; x < screen_width; ++x) row[x] = argb(st.top_colour[x]);
    }
#endif
}
