// The scanline renderer: small scenes drawn into the record's memories and
// registers, checked pixel by pixel against values worked out by hand from
// the hardware's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/machine.h"
#include "runtime/video.h"

namespace {

// 15-bit BGR colour from its channels.
constexpr uint16_t bgr(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

constexpr uint16_t red = 0x001F;
constexpr uint16_t green = 0x03E0;
constexpr uint16_t blue = 0x7C00;
constexpr uint16_t white = 0x7FFF;
constexpr uint16_t yellow = 0x03FF;
constexpr uint16_t magenta = 0x7C1F;
constexpr uint16_t cyan = 0x7FE0;

constexpr uint32_t out_red = 0xFFFF0000;
constexpr uint32_t out_green = 0xFF00FF00;
constexpr uint32_t out_blue = 0xFF0000FF;
constexpr uint32_t out_white = 0xFFFFFFFF;
constexpr uint32_t out_black = 0xFF000000;
constexpr uint32_t out_yellow = 0xFFFFFF00;
constexpr uint32_t out_magenta = 0xFFFF00FF;
constexpr uint32_t out_cyan = 0xFF00FFFF;

// The picture's conversion, written as the plain arithmetic rule: each 5-bit
// channel scaled by 255/31 and rounded down.
uint32_t expand(uint16_t c) {
    auto widen = [](uint32_t v) { return static_cast<uint32_t>(std::floor(v * 255.0 / 31.0)); };
    return 0xFF000000u | widen(c & 31) << 16 | widen((c >> 5) & 31) << 8 | widen((c >> 10) & 31);
}

// Display control bits.
constexpr uint16_t bg2_on = 0x0400;
constexpr uint16_t obj_on = 0x1000;
constexpr uint16_t obj_1d = 0x0040;
constexpr uint16_t page_1 = 0x0010;
constexpr uint16_t win0_on = 0x2000;
constexpr uint16_t win1_on = 0x4000;
constexpr uint16_t objwin_on = 0x8000;

// Sprite attribute pieces.
constexpr uint16_t a0_affine = 0x0100;
constexpr uint16_t a0_double = 0x0200;
constexpr uint16_t a0_semi = 0x0400;
constexpr uint16_t a0_objwin = 0x0800;
constexpr uint16_t a0_256 = 0x2000;
constexpr uint16_t a1_hflip = 0x1000;
constexpr uint16_t a1_vflip = 0x2000;
constexpr uint16_t shape(uint32_t s) { return static_cast<uint16_t>(s << 14); }
constexpr uint16_t size(uint32_t s) { return static_cast<uint16_t>(s << 14); }
constexpr uint16_t prio(uint32_t p) { return static_cast<uint16_t>(p << 10); }
constexpr uint16_t bank(uint32_t b) { return static_cast<uint16_t>(b << 12); }
constexpr uint16_t xpos(int32_t x) { return static_cast<uint16_t>(x & 0x1FF); }
constexpr uint16_t group(uint32_t g) { return static_cast<uint16_t>(g << 9); }

class Video : public ::testing::Test {
protected:
    std::unique_ptr<machine> m = std::make_unique<machine>();

    void SetUp() override {
        // Every sprite hidden, backgrounds unscaled.
        for (uint32_t n = 0; n < 128; ++n) sprite(n, a0_double, 0, 0);
        io(reg_bg2pa, 0x0100);
        io(reg_bg2pd, 0x0100);
    }

    void io(uint32_t off, uint16_t v) { io_write16(m.get(), off, v); }
    void pal(uint32_t i, uint16_t c) { store16(m->palette + 2 * i, c); }
    void obj_pal(uint32_t i, uint16_t c) { pal(256 + i, c); }
    void sprite(uint32_t n, uint16_t a0, uint16_t a1, uint16_t a2) {
        store16(m->oam + 8 * n, a0);
        store16(m->oam + 8 * n + 2, a1);
        store16(m->oam + 8 * n + 4, a2);
    }
    void affine_group(uint32_t g, int16_t pa, int16_t pb, int16_t pc, int16_t pd) {
        store16(m->oam + 32 * g + 6, static_cast<uint16_t>(pa));
        store16(m->oam + 32 * g + 14, static_cast<uint16_t>(pb));
        store16(m->oam + 32 * g + 22, static_cast<uint16_t>(pc));
        store16(m->oam + 32 * g + 30, static_cast<uint16_t>(pd));
    }
    // One texel of a 16-colour tile (four bits per pixel, low nibble first).
    void texel4(uint32_t tile, uint32_t col, uint32_t row, uint32_t index) {
        uint8_t& b = m->vram[0x10000 + tile * 32 + row * 4 + col / 2];
        b = static_cast<uint8_t>((col & 1) ? (b & 0x0F) | index << 4 : (b & 0xF0) | index);
    }
    // One texel of a 256-colour tile (a byte per pixel, 64 bytes per tile).
    void texel8(uint32_t tile, uint32_t col, uint32_t row, uint32_t index) {
        m->vram[0x10000 + tile * 32 + row * 8 + col] = static_cast<uint8_t>(index);
    }
    // Every texel of 16-colour tiles [first, first + count) set to index.
    void fill_tiles4(uint32_t first, uint32_t count, uint32_t index) {
        for (uint32_t i = 0; i < count * 32; ++i)
            m->vram[0x10000 + first * 32 + i] = static_cast<uint8_t>(index | index << 4);
    }
    // A mode 3 / mode 5 pixel.
    void bitmap16(uint32_t offset, uint16_t c) { store16(m->vram + offset, c); }
    void fill_mode3(uint16_t c) {
        for (uint32_t i = 0; i < 240 * 160; ++i) bitmap16(2 * i, c);
    }

    void draw(uint32_t line) {
        m->line = line;
        scanline(m.get());
    }
    uint32_t px(uint32_t line, uint32_t x) const { return m->framebuffer[line * 240 + x]; }

    // The whole row against an expectation per column.
    void expect_row(uint32_t line, const std::function<uint32_t(uint32_t)>& want) {
        for (uint32_t x = 0; x < 240; ++x) {
            ASSERT_EQ(px(line, x), want(x)) << "line " << line << " x " << x;
        }
    }
};

// ---------------------------------------------------------------------------
// Colour conversion and the plain backdrop.

TEST_F(Video, BackdropConversionToEightBitChannels) {
    struct Case {
        uint16_t colour;
        uint32_t want;
    };
    const Case cases[] = {
        {0x7FFF, 0xFFFFFFFF},  // white stays opaque white
        {0x001F, 0xFFFF0000},  // full red
        {0x7C00, 0xFF0000FF},  // full blue
        {0x03E0, 0xFF00FF00},  // full green
        {0x0001, 0xFF080000},  // 255/31 = 8.2 -> 8
        {0x0020, 0xFF000800},
        {0x0400, 0xFF000008},
        {0x0000, 0xFF000000},
        {0x8000, 0xFF000000},  // bit 15 is not a colour bit
        {0xFFFF, 0xFFFFFFFF},
        {0x4210, 0xFF838383},  // 16 -> 4080/31 = 131.6 -> 131
        {0x3DEF, 0xFF7B7B7B},  // 15 -> 3825/31 = 123.4 -> 123
        {0x001E, 0xFFF60000},  // 30 -> 7650/31 = 246.8 -> 246
        {bgr(1, 2, 3), 0xFF081018},
    };
    for (const Case& c : cases) {
        pal(0, c.colour);
        draw(37);
        for (uint32_t x = 0; x < 240; ++x) ASSERT_EQ(px(37, x), c.want) << std::hex << c.colour << " x " << x;
    }
}

TEST_F(Video, WritesOnlyTheRowOfTheLine) {
    for (uint32_t i = 0; i < 240 * 160; ++i) m->framebuffer[i] = 0x12345678;
    pal(0, red);
    draw(0);
    draw(159);
    for (uint32_t x = 0; x < 240; ++x) {
        EXPECT_EQ(px(0, x), out_red);
        EXPECT_EQ(px(1, x), 0x12345678u);
        EXPECT_EQ(px(158, x), 0x12345678u);
        EXPECT_EQ(px(159, x), out_red);
    }
}

TEST_F(Video, ForcedBlankIsWhiteWhateverElseIsSet) {
    fill_mode3(red);
    pal(0, blue);
    fill_tiles4(512, 4, 1);
    obj_pal(1, green);
    sprite(0, 0, xpos(0), 512);
    io(reg_win0h, 0x0050);
    io(reg_win0v, 0x00A0);
    io(reg_bldcnt, 0x00FF);  // darken everything
    io(reg_bldy, 16);
    for (uint16_t mode : {0, 3, 4, 5}) {
        io(reg_dispcnt, static_cast<uint16_t>(0x0080 | mode | bg2_on | obj_on | win0_on | objwin_on));
        draw(3);
        expect_row(3, [](uint32_t) { return 0xFFFFFFFFu; });
    }
}

TEST_F(Video, ModesWithoutABitmapShowTheBackdropAndSprites) {
    // Something that a bitmap background would show in every mode.
    for (uint32_t i = 0; i < 0x10000; i += 2) bitmap16(i, 0x0101);
    pal(0, blue);
    pal(1, red);
    for (uint16_t mode : {0, 1, 2, 6, 7}) {
        io(reg_dispcnt, static_cast<uint16_t>(mode | bg2_on | obj_on));
        draw(50);
        expect_row(50, [](uint32_t) { return out_blue; });
    }
}

// ---------------------------------------------------------------------------
// Background 2 bitmaps.

TEST_F(Video, Mode3SamplesTheReferencePointRowAndDrawsBlack) {
    pal(0, white);
    // Row 100 carries a pattern; row 10 (the line number) something else.
    auto colour = [](uint32_t x) { return static_cast<uint16_t>((x * 0x1234 + 7) & 0x7FFF); };
    for (uint32_t x = 0; x < 240; ++x) {
        bitmap16(2 * (100 * 240 + x), x == 5 ? 0 : colour(x));
        bitmap16(2 * (10 * 240 + x), red);
    }
    m->affine_x[0] = 0;
    m->affine_y[0] = 100 << 8;
    for (uint16_t page : {uint16_t{0}, page_1}) {  // mode 3 has no second page
        io(reg_dispcnt, static_cast<uint16_t>(3 | bg2_on | page));
        draw(10);
        expect_row(10, [&](uint32_t x) { return x == 5 ? out_black : expand(colour(x)); });
    }
}

TEST_F(Video, Mode3WithBackgroundTwoOffShowsTheBackdrop) {
    fill_mode3(red);
    pal(0, blue);
    io(reg_dispcnt, 3);
    draw(0);
    expect_row(0, [](uint32_t) { return out_blue; });
}

TEST_F(Video, Mode4PaletteIndicesPagesAndTransparentZero) {
    pal(0, white);
    pal(1, red);
    pal(2, green);
    pal(3, blue);
    pal(255, yellow);
    for (uint32_t x = 0; x < 240; ++x) {
        m->vram[20 * 240 + x] = static_cast<uint8_t>(x % 4);
        m->vram[0xA000 + 20 * 240 + x] = static_cast<uint8_t>(x == 239 ? 255 : 3 - x % 4);
    }
    m->affine_y[0] = 20 << 8;
    const uint32_t by_index[4] = {out_white, out_red, out_green, out_blue};

    io(reg_dispcnt, 4 | bg2_on);
    draw(0);
    expect_row(0, [&](uint32_t x) { return by_index[x % 4]; });

    io(reg_dispcnt, 4 | bg2_on | page_1);
    draw(0);
    expect_row(0, [&](uint32_t x) { return x == 239 ? out_yellow : by_index[3 - x % 4]; });

    // Index 0 is no pixel at all: a sprite behind BG2 shows through it, and
    // brightening BG2 leaves it alone.
    obj_pal(1, magenta);
    fill_tiles4(512, 1, 1);
    io(reg_bg2cnt, 0);
    sprite(0, 0, xpos(0), static_cast<uint16_t>(prio(3) | 512));
    io(reg_dispcnt, 4 | bg2_on | obj_on);
    io(reg_bldcnt, 0x0084);
    io(reg_bldy, 16);
    draw(0);
    expect_row(0, [&](uint32_t x) {
        if (x % 4 != 0) return out_white;
        return x < 8 ? out_magenta : out_white;
    });
    io(reg_bldcnt, 0x00A4);  // the backdrop brightened too: black would become white
    pal(0, 0);
    draw(0);
    expect_row(0, [&](uint32_t x) { return x % 4 == 0 && x < 8 ? out_magenta : out_white; });
    io(reg_bldcnt, 0x0084);
    draw(0);
    expect_row(0, [&](uint32_t x) {
        if (x % 4 != 0) return out_white;
        return x < 8 ? out_magenta : out_black;
    });
}

TEST_F(Video, Mode5SmallBitmapPagesAndSamplesOutside) {
    // Every pixel of both pages distinct, so that a wrong row length,
    // page or bound shows.
    auto colour = [](uint32_t page, uint32_t x, uint32_t y) {
        return static_cast<uint16_t>((x + 160 * y + 20000 * page) & 0x7FFF);
    };
    for (uint32_t page = 0; page < 2; ++page)
        for (uint32_t y = 0; y < 128; ++y)
            for (uint32_t x = 0; x < 160; ++x)
                bitmap16(0xA000 * page + 2 * (y * 160 + x), colour(page, x, y));
    pal(0, white);
    const uint32_t backdrop = out_white;

    struct Case {
        uint32_t page;
        int32_t ax, ay;
        int32_t first, last;  // columns drawn (first > last: none)
        int32_t px0;          // bitmap column at screen column 0
        uint32_t py;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 159, 0, 0},               // 160 wide: no wrap-around at 160
        {1, 0, 0, 0, 159, 0, 0},
        {0, 0, 127 << 8, 0, 159, 0, 127},      // last row
        {1, 5 << 8, 64 << 8, 0, 154, 5, 64},
        {0, 160 << 8, 0, 1, 0, 0, 0},          // right of the bitmap
        {0, 0, 128 << 8, 1, 0, 0, 0},          // below it
        {0, 0, -1, 1, 0, 0, 0},                // just above it: -1/256 is row -1
        {0, -0x80, 3 << 8, 1, 160, -1, 3},     // column 0 samples x = -1
    };
    for (const Case& c : cases) {
        io(reg_dispcnt, static_cast<uint16_t>(5 | bg2_on | (c.page ? page_1 : 0)));
        m->affine_x[0] = c.ax;
        m->affine_y[0] = c.ay;
        draw(77);
        expect_row(77, [&](uint32_t x) {
            int32_t sx = static_cast<int32_t>(x);
            if (sx < c.first || sx > c.last) return backdrop;
            return expand(colour(c.page, static_cast<uint32_t>(c.px0 + sx), c.py));
        });
    }
}

TEST_F(Video, AffineSteppingAcrossTheLine) {
    auto colour = [](uint32_t x, uint32_t y) { return static_cast<uint16_t>((x * 3 + y * 1000 + 1) & 0x7FFF); };
    for (uint32_t y = 0; y < 160; ++y)
        for (uint32_t x = 0; x < 240; ++x) bitmap16(2 * (y * 240 + x), colour(x, y));
    pal(0, 0);
    io(reg_dispcnt, 3 | bg2_on);

    struct Case {
        int32_t x0, y0;
        int16_t pa, pc;
    };
    const Case cases[] = {
        {0, 3 << 8, 0x0080, 0},        // magnified twice
        {239 << 8, 7 << 8, -0x0100, 0},  // mirrored
        {0, 0, 0x0100, 0x0100},        // diagonal, leaves the bitmap at x = 160
        {17 << 8, 0, 0, 0x0100},       // one column, top to bottom
        {-0x80, 9 << 8, 0x0100, 0},    // half a pixel left: column 0 samples x = -1
        {0, 50 << 8, 0x0180, 0},       // 1.5 per pixel, off the right edge at x = 160
        {10 << 8, 159 << 8, 0x0100, -0x0040},  // rising, a row per four pixels
    };
    for (const Case& c : cases) {
        io(reg_bg2pa, static_cast<uint16_t>(c.pa));
        io(reg_bg2pc, static_cast<uint16_t>(c.pc));
        m->affine_x[0] = c.x0;
        m->affine_y[0] = c.y0;
        draw(42);
        expect_row(42, [&](uint32_t x) {
            // Independent derivation: the real-valued sample point, floored.
            double sx = std::floor((c.x0 + static_cast<double>(x) * c.pa) / 256.0);
            double sy = std::floor((c.y0 + static_cast<double>(x) * c.pc) / 256.0);
            if (sx < 0 || sx >= 240 || sy < 0 || sy >= 160) return out_black;
            return expand(colour(static_cast<uint32_t>(sx), static_cast<uint32_t>(sy)));
        });
    }
}

TEST_F(Video, Modes4And5ThroughScaledAndRotatedSteps) {
    pal(0, 0);
    for (uint32_t i = 1; i < 256; ++i) pal(i, static_cast<uint16_t>(i * 97));
    // Mode 4 page 1: index (x + y) & 0xFF, so index 0 falls on x + y = 256.
    for (uint32_t y = 0; y < 160; ++y)
        for (uint32_t x = 0; x < 240; ++x) m->vram[0xA000 + y * 240 + x] = static_cast<uint8_t>(x + y);
    m->affine_x[0] = 100 << 8;
    m->affine_y[0] = 150 << 8;
    io(reg_bg2pa, 0x0200);
    io(reg_bg2pc, 0x0010);
    io(reg_dispcnt, 4 | bg2_on | page_1);
    draw(0);
    expect_row(0, [&](uint32_t x) {
        uint32_t sx = 100 + 2 * x, sy = 150 + x / 16;
        if (sx >= 240 || sy >= 160) return out_black;
        uint32_t index = (sx + sy) & 0xFF;
        return index ? expand(static_cast<uint16_t>(index * 97)) : out_black;
    });

    // Mode 5 page 0, magnified and mirrored: 160 wide, 128 high.
    for (uint32_t y = 0; y < 128; ++y)
        for (uint32_t x = 0; x < 160; ++x) bitmap16(2 * (y * 160 + x), static_cast<uint16_t>(x * 200 + y));
    m->affine_x[0] = 150 << 8;
    m->affine_y[0] = 127 << 8;
    io(reg_bg2pa, -0x0080);
    io(reg_bg2pc, 0);
    io(reg_dispcnt, 5 | bg2_on);
    draw(0);
    expect_row(0, [&](uint32_t x) {
        int32_t sx = 150 - static_cast<int32_t>((x + 1) / 2);  // half steps to the left, floored
        if (sx < 0) return out_black;
        return expand(static_cast<uint16_t>(static_cast<uint32_t>(sx) * 200 + 127));
    });
}

// ---------------------------------------------------------------------------
// Sprites.

TEST_F(Video, SpriteSizesByShapeAndSize) {
    struct Case {
        uint32_t shape, size, w, h;
    };
    const Case cases[] = {
        {0, 0, 8, 8},  {0, 1, 16, 16}, {0, 2, 32, 32}, {0, 3, 64, 64},
        {1, 0, 16, 8}, {1, 1, 32, 8},  {1, 2, 32, 16}, {1, 3, 64, 32},
        {2, 0, 8, 16}, {2, 1, 8, 32},  {2, 2, 16, 32}, {2, 3, 32, 64},
    };
    fill_tiles4(0, 64, 1);
    obj_pal(1, red);
    pal(0, blue);
    io(reg_dispcnt, obj_on | obj_1d);
    const uint32_t x0 = 100, y0 = 50;
    for (const Case& c : cases) {
        sprite(0, static_cast<uint16_t>(shape(c.shape) | y0), static_cast<uint16_t>(size(c.size) | x0), 0);
        for (uint32_t line : {y0 - 1, y0, y0 + c.h - 1, y0 + c.h}) {
            draw(line);
            bool on_line = line >= y0 && line < y0 + c.h;
            expect_row(line, [&](uint32_t x) {
                return on_line && x >= x0 && x < x0 + c.w ? out_red : out_blue;
            });
        }
    }
}

TEST_F(Video, SpriteTileNumbersFor1DAnd2DMapping) {
    struct Case {
        bool colour256, one_d;
        uint32_t shape, size, tile;
        uint32_t tx, ty;
        uint32_t want_tile;  // worked out by hand from the mapping rules
    };
    const Case cases[] = {
        {false, false, 0, 1, 4, 9, 10, 37},   // 2D: rows of 32 tiles
        {false, true, 0, 1, 4, 9, 10, 7},     // 1D: rows as wide as the sprite
        {true, false, 0, 1, 4, 9, 10, 38},    // 256 colours: two tile numbers per tile
        {true, true, 0, 1, 4, 9, 10, 10},
        {true, true, 0, 1, 5, 0, 0, 4},       // 256 colours ignore the low tile bit
        {false, true, 1, 3, 100, 63, 31, 131},
        {true, true, 2, 3, 200, 17, 40, 244},
        {false, false, 2, 1, 10, 3, 25, 106},
        {false, false, 0, 0, 0, 6, 3, 0},     // even column: low nibble
        {false, false, 0, 0, 0, 7, 3, 0},     // odd column: high nibble
        {true, false, 0, 3, 0, 63, 63, 238},
        {false, false, 1, 3, 1000, 62, 0, 1007},
    };
    obj_pal(9, green);
    pal(0, blue);
    const uint32_t x0 = 50, y0 = 20;
    for (const Case& c : cases) {
        std::memset(m->vram + 0x10000, 0, 0x8000);
        if (c.colour256) texel8(c.want_tile, c.tx & 7, c.ty & 7, 9);
        else texel4(c.want_tile, c.tx & 7, c.ty & 7, 9);
        io(reg_dispcnt, static_cast<uint16_t>(obj_on | (c.one_d ? obj_1d : 0)));
        sprite(3, static_cast<uint16_t>(shape(c.shape) | (c.colour256 ? a0_256 : 0) | y0),
               static_cast<uint16_t>(size(c.size) | x0), static_cast<uint16_t>(c.tile));
        draw(y0 + c.ty);
        expect_row(y0 + c.ty, [&](uint32_t x) { return x == x0 + c.tx ? out_green : out_blue; });
    }
}

TEST_F(Video, SixteenColourPaletteBankAnd256ColourPalette) {
    pal(0, 0);
    obj_pal(5 * 16 + 3, red);
    obj_pal(3, green);
    obj_pal(0x35, blue);
    io(reg_dispcnt, obj_on);
    texel4(1, 0, 0, 3);
    sprite(0, 0, xpos(10), static_cast<uint16_t>(bank(5) | 1));
    texel8(2, 0, 0, 0x35);
    sprite(1, a0_256, xpos(20), static_cast<uint16_t>(bank(5) | 2));  // the bank is ignored
    draw(0);
    EXPECT_EQ(px(0, 10), out_red);
    EXPECT_EQ(px(0, 20), out_blue);
}

TEST_F(Video, SpriteVerticalAndHorizontalWrap) {
    pal(0, 0);
    obj_pal(1, red);
    obj_pal(2, green);
    obj_pal(3, blue);
    obj_pal(4, white);
    io(reg_dispcnt, obj_on | obj_1d);

    // 64x64 at Y = 200, i.e. -56: rows 56-63 fall on lines 0-7.
    fill_tiles4(0, 64, 0);
    texel4(7 * 8 + 0, 0, 0, 1);  // texel (0, 56)
    texel4(7 * 8 + 0, 1, 7, 2);  // texel (1, 63)
    sprite(0, static_cast<uint16_t>(shape(0) | 200), static_cast<uint16_t>(size(3) | 30), 0);
    draw(0);
    expect_row(0, [](uint32_t x) { return x == 30 ? out_red : out_black; });
    draw(7);
    expect_row(7, [](uint32_t x) { return x == 31 ? out_green : out_black; });
    fill_tiles4(0, 64, 1);
    for (uint32_t line : {8u, 100u, 159u}) {
        draw(line);
        expect_row(line, [](uint32_t) { return out_black; });
    }
    draw(3);
    expect_row(3, [](uint32_t x) { return x >= 30 && x < 94 ? out_red : out_black; });

    // 16 wide at X = -12: columns 0-3 show texels 12-15.
    std::memset(m->vram + 0x10000, 0, 0x8000);
    texel4(1, 4, 0, 1);
    texel4(1, 5, 0, 2);
    texel4(1, 6, 0, 3);
    texel4(1, 7, 0, 4);
    texel4(0, 0, 0, 1);
    sprite(0, static_cast<uint16_t>(shape(1) | 0), static_cast<uint16_t>(size(0) | 0x1F4), 0);
    draw(0);
    const uint32_t left[4] = {out_red, out_green, out_blue, out_white};
    expect_row(0, [&](uint32_t x) { return x < 4 ? left[x] : out_black; });

    // Near the right edge nothing comes back on the left.
    fill_tiles4(0, 2, 1);
    sprite(0, static_cast<uint16_t>(shape(1) | 0), static_cast<uint16_t>(size(0) | 235), 0);
    draw(0);
    expect_row(0, [](uint32_t x) { return x >= 235 ? out_red : out_black; });

    // Y = 159 is on screen (only values above 159 are negative).
    sprite(0, static_cast<uint16_t>(shape(1) | 159), static_cast<uint16_t>(size(0) | 0), 0);
    draw(159);
    expect_row(159, [](uint32_t x) { return x < 16 ? out_red : out_black; });
}

// The last line and column a sprite can start on. Y values up to 159 are
// lines; 160 already means -96, which a 128-line double-size box brings down
// to lines 0-31. X = 239 shows one column, X = 240 none.
TEST_F(Video, SpriteStartsOnTheLastLineAndColumn) {
    pal(0, 0);
    obj_pal(1, red);
    fill_tiles4(0, 1024, 1);
    io(reg_dispcnt, obj_on);
    // 32x64 in a 64x128 box; PD = 0 samples texture row 32 on every box row
    // and PA = 1.0 maps box column i to texture column i - 16.
    affine_group(0, 0x100, 0, 0, 0);
    auto box_cols = [](uint32_t x) { return x >= 16 && x < 48 ? out_red : out_black; };

    sprite(0, static_cast<uint16_t>(a0_affine | a0_double | shape(2) | 160), static_cast<uint16_t>(size(3) | group(0) | xpos(0)), 0);
    for (uint32_t line : {0u, 31u}) {
        draw(line);
        expect_row(line, box_cols);
    }
    for (uint32_t line : {32u, 159u}) {
        draw(line);
        expect_row(line, [](uint32_t) { return out_black; });
    }

    sprite(0, static_cast<uint16_t>(a0_affine | a0_double | shape(2) | 159), static_cast<uint16_t>(size(3) | group(0) | xpos(0)), 0);
    draw(159);
    expect_row(159, box_cols);
    draw(0);
    expect_row(0, [](uint32_t) { return out_black; });

    sprite(0, shape(0), xpos(239), 0);
    draw(0);
    expect_row(0, [](uint32_t x) { return x == 239 ? out_red : out_black; });
    sprite(0, shape(0), xpos(240), 0);
    draw(0);
    expect_row(0, [](uint32_t) { return out_black; });
}

TEST_F(Video, SpriteFlips) {
    pal(0, 0);
    obj_pal(1, red);
    obj_pal(2, green);
    io(reg_dispcnt, obj_on);  // 2D mapping
    // 16x16: texel (1, 2) in tile 0, texel (12, 14) in tile 32 + 1.
    texel4(0, 1, 2, 1);
    texel4(33, 4, 6, 2);
    struct Case {
        uint16_t flips;
        uint32_t red_x, red_line, green_x, green_line;  // relative to the sprite
    };
    const Case cases[] = {
        {0, 1, 2, 12, 14},
        {a1_hflip, 14, 2, 3, 14},
        {a1_vflip, 1, 13, 12, 1},
        {a1_hflip | a1_vflip, 14, 13, 3, 1},
    };
    const uint32_t x0 = 60, y0 = 30;
    for (const Case& c : cases) {
        sprite(0, static_cast<uint16_t>(shape(0) | y0), static_cast<uint16_t>(size(1) | c.flips | x0), 0);
        for (uint32_t dy = 0; dy < 16; ++dy) {
            draw(y0 + dy);
            expect_row(y0 + dy, [&](uint32_t x) {
                if (dy == c.red_line && x == x0 + c.red_x) return out_red;
                if (dy == c.green_line && x == x0 + c.green_x) return out_green;
                return out_black;
            });
        }
    }
}

TEST_F(Video, SpritesThatAreNeverDrawn) {
    pal(0, 0);
    obj_pal(1, red);
    fill_tiles4(0, 8, 1);
    io(reg_dispcnt, obj_on);
    struct Case {
        uint16_t attr0;
        bool drawn;
    };
    const Case cases[] = {
        {0, true},
        {a0_double, false},                       // hidden
        {shape(3), false},                        // no such shape
        {0x0C00, false},                          // mode 3
        {a0_affine | a0_double, true},            // double-size affine
        {a0_affine, true},
    };
    affine_group(0, 0x100, 0, 0, 0x100);
    for (const Case& c : cases) {
        sprite(0, c.attr0, xpos(8), 0);
        draw(4);
        // A double-size box is 16 wide with the image in columns 12-19.
        uint32_t from = (c.attr0 & a0_double) ? 12 : 8;
        expect_row(4, [&](uint32_t x) { return c.drawn && x >= from && x < from + 8 ? out_red : out_black; });
    }
    io(reg_dispcnt, 0);  // sprites off
    sprite(0, 0, xpos(8), 0);
    draw(4);
    expect_row(4, [](uint32_t) { return out_black; });
}

TEST_F(Video, BitmapModesHideSpriteTilesBelow512) {
    pal(0, blue);
    obj_pal(1, red);
    obj_pal(0x11, red);
    fill_tiles4(510, 4, 1);  // 256 colours read index 0x11
    for (uint16_t mode = 0; mode < 8; ++mode) {
        io(reg_dispcnt, static_cast<uint16_t>(mode | obj_on | obj_1d));
        // 16 colours: tiles 511 and 512; 256 colours: tiles 510 and 512.
        sprite(0, static_cast<uint16_t>(shape(1) | 10), static_cast<uint16_t>(size(0) | 40), 511);
        sprite(1, static_cast<uint16_t>(shape(1) | a0_256 | 10), static_cast<uint16_t>(size(0) | 140), 510);
        draw(12);
        bool hides = mode > 2;
        expect_row(12, [&](uint32_t x) {
            bool in0 = x >= 40 && x < 56, in1 = x >= 140 && x < 156;
            bool first_tile = (x >= 40 && x < 48) || (x >= 140 && x < 148);
            if (!in0 && !in1) return out_blue;
            return hides && first_tile ? out_blue : out_red;
        });
    }
}

TEST_F(Video, SpriteTilesEndAtTheTopOfVideoRam) {
    pal(0, blue);
    obj_pal(1, red);
    obj_pal(2, green);
    obj_pal(0x22, green);
    io(reg_dispcnt, obj_on);
    // Reads that wrapped round would land on these opaque first tiles.
    fill_tiles4(0, 64, 2);
    // Tile 1023 is the last; in 2D mapping the second row of an 8x16
    // sprite starting there would be tile 1055, beyond video RAM.
    fill_tiles4(1023, 1, 1);
    sprite(0, static_cast<uint16_t>(shape(2) | 0), static_cast<uint16_t>(size(0) | 0), 1023);
    // 256 colours: tile 1022 fills the last 64 bytes; its neighbour 1024 is off the end.
    obj_pal(0x11, red);
    fill_tiles4(1022, 1, 1);
    sprite(1, static_cast<uint16_t>(shape(1) | a0_256 | 0), static_cast<uint16_t>(size(0) | 100), 1022);
    for (uint32_t line = 0; line < 16; ++line) {
        draw(line);
        expect_row(line, [&](uint32_t x) {
            if (x < 8) return line < 8 ? out_red : out_blue;
            if (x >= 100 && x < 108) return line < 8 ? out_red : out_blue;
            return out_blue;
        });
    }
}

TEST_F(Video, SpritePrioritiesAndEntryOrder) {
    pal(0, 0);
    obj_pal(1, red);
    obj_pal(2, green);
    io(reg_dispcnt, obj_on);
    for (uint32_t c = 0; c < 8; ++c) texel4(1, c, 0, c == 3 ? 0 : 1);
    for (uint32_t c = 0; c < 8; ++c) texel4(2, c, 0, 2);
    struct Case {
        uint32_t prio3, prio7;
        uint32_t want;  // at column 3, where entry 3 is transparent, green shows
    };
    const Case cases[] = {
        {2, 2, out_red},    // equal priority: the lower entry is in front
        {1, 2, out_red},
        {2, 1, out_green},  // a better priority wins over the entry order
        {0, 3, out_red},
    };
    for (const Case& c : cases) {
        sprite(3, 0, xpos(0), static_cast<uint16_t>(prio(c.prio3) | 1));
        sprite(7, 0, xpos(0), static_cast<uint16_t>(prio(c.prio7) | 2));
        draw(0);
        expect_row(0, [&](uint32_t x) {
            if (x >= 8) return out_black;
            return x == 3 ? out_green : c.want;
        });
    }
}

TEST_F(Video, SpriteAgainstBackgroundTwoPriority) {
    fill_mode3(blue);
    obj_pal(1, red);
    fill_tiles4(512, 1, 1);
    io(reg_dispcnt, 3 | bg2_on | obj_on);
    struct Case {
        uint32_t sprite_prio, bg_prio;
        uint32_t want;
    };
    const Case cases[] = {
        {2, 2, out_red},   // equal: the sprite is in front
        {2, 1, out_blue},  // behind: the sprite pixel is lost
        {1, 2, out_red},
        {0, 0, out_red},
        {3, 0, out_blue},
    };
    for (const Case& c : cases) {
        io(reg_bg2cnt, static_cast<uint16_t>(0x4000 | c.bg_prio));  // other bits do not matter
        sprite(0, 0, xpos(100), static_cast<uint16_t>(prio(c.sprite_prio) | 512));
        draw(5);
        expect_row(5, [&](uint32_t x) { return x >= 100 && x < 108 ? c.want : out_blue; });
    }
}

TEST_F(Video, AffineSprites) {
    pal(0, 0);
    obj_pal(1, red);
    for (uint32_t i = 2; i < 10; ++i) obj_pal(i, static_cast<uint16_t>(i * 0x0421));  // grey levels
    io(reg_dispcnt, obj_on);
    // 8x8 image, texel (tx, ty) = index tx + 2 in row ty = 3, red at (1, 5).
    for (uint32_t c = 0; c < 8; ++c) texel4(0, c, 3, c + 2);
    texel4(0, 1, 5, 1);
    auto col = [](uint32_t tx) { return expand(static_cast<uint16_t>((tx + 2) * 0x0421)); };

    struct Case {
        const char* name;
        int16_t pa, pb, pc, pd;
        bool double_size;
        uint32_t line;                    // relative to the sprite's top
        std::vector<int32_t> texels;      // texel column per box column, -1 = none
    };
    const Case cases[] = {
        {"identity", 0x100, 0, 0, 0x100, false, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"identity, double box", 0x100, 0, 0, 0x100, true, 7,
         {-1, -1, -1, -1, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1}},
        {"shrunk", 0x200, 0, 0, 0x100, false, 3, {-1, -1, 0, 2, 4, 6, -1, -1}},
        // Half steps round down, also left of the centre.
        {"magnified", 0x080, 0, 0, 0x100, false, 3, {2, 2, 3, 3, 4, 4, 5, 5}},
        // Mirrored about the centre: column i samples 8 - i, so texel 0 never shows.
        {"mirrored", -0x100, 0, 0, 0x100, false, 3, {-1, 7, 6, 5, 4, 3, 2, 1}},
        // Upside down: line 5 samples row 8 - 5 = 3.
        {"rotated half a turn", -0x100, 0, 0, -0x100, false, 5, {-1, 7, 6, 5, 4, 3, 2, 1}},
    };
    const uint32_t x0 = 20, y0 = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Group 9 (its bit 3 is the horizontal flip of regular sprites; no
        // flip applies); group 0 holds something else.
        affine_group(9, c.pa, c.pb, c.pc, c.pd);
        affine_group(0, 0x100, 0x40, 0x40, 0x100);
        sprite(0, static_cast<uint16_t>(a0_affine | (c.double_size ? a0_double : 0) | y0),
               static_cast<uint16_t>(group(9) | x0), 0);
        draw(y0 + c.line);
        expect_row(y0 + c.line, [&](uint32_t x) {
            int32_t i = static_cast<int32_t>(x) - static_cast<int32_t>(x0);
            if (i < 0 || i >= static_cast<int32_t>(c.texels.size()) || c.texels[i] < 0) return out_black;
            return col(static_cast<uint32_t>(c.texels[i]));
        });
    }

    // Swapped axes (PB and PC): texel (tx, ty) lands in column ty of line tx.
    affine_group(9, 0, 0x100, 0x100, 0);
    sprite(0, static_cast<uint16_t>(a0_affine | y0), static_cast<uint16_t>(group(9) | x0), 0);
    for (uint32_t dy = 0; dy < 8; ++dy) {
        draw(y0 + dy);
        expect_row(y0 + dy, [&](uint32_t x) {
            if (x < x0 || x >= x0 + 8) return out_black;
            uint32_t ty = x - x0, tx = dy;
            if (tx == 1 && ty == 5) return out_red;
            return ty == 3 ? col(tx) : out_black;
        });
    }

    // A double-size box spans twice the height: lines 4-11 of it carry the
    // image. The tiles after it (next in 1D, a row below in 2D) hold other
    // texels that must not be sampled.
    affine_group(9, 0x100, 0, 0, 0x100);
    fill_tiles4(0, 1, 1);
    fill_tiles4(1, 1, 2);
    fill_tiles4(32, 1, 2);
    sprite(0, static_cast<uint16_t>(a0_affine | a0_double | y0), static_cast<uint16_t>(group(9) | x0), 0);
    for (uint32_t dy = 0; dy < 18; ++dy) {
        draw(y0 + dy);
        bool image_line = dy >= 4 && dy < 12;
        expect_row(y0 + dy, [&](uint32_t x) {
            return image_line && x >= x0 + 4 && x < x0 + 12 ? out_red : out_black;
        });
    }
}

TEST_F(Video, DoubleSizeAffineSpriteWrapsFromTheTop) {
    // Y = 250 (-6) with a 64-high box: lines 0-57 are inside it; the 32x32
    // image sits in box rows 16-47, i.e. lines 10-41.
    pal(0, 0);
    obj_pal(1, red);
    io(reg_dispcnt, obj_on | obj_1d);
    fill_tiles4(0, 16, 1);
    affine_group(0, 0x100, 0, 0, 0x100);
    sprite(0, static_cast<uint16_t>(a0_affine | a0_double | shape(0) | 250), static_cast<uint16_t>(size(2) | 0x1F0), 0);
    // X = -16: box columns 16-47 (the image) are screen columns 0-31.
    for (uint32_t line : {0u, 9u, 10u, 41u, 42u}) {
        draw(line);
        bool on = line >= 10 && line <= 41;
        expect_row(line, [&](uint32_t x) { return on && x < 32 ? out_red : out_black; });
    }
}

TEST_F(Video, AffineSpritesMagnifiedIntoTheBoxAnd256Colours) {
    pal(0, 0);
    for (uint32_t i = 1; i < 256; ++i) obj_pal(i, static_cast<uint16_t>(i * 0x0421 & 0x7FFF));
    io(reg_dispcnt, obj_on | obj_1d);
    // 8x8, 16 colours, texel (tx, 0) = index tx + 1; magnified twice so that
    // the image fills its 16x16 double-size box.
    for (uint32_t c = 0; c < 8; ++c) texel4(0, c, 0, c + 1);
    affine_group(0, 0x80, 0, 0, 0x80);
    // X = -12: box columns 12-15 land on screen columns 0-3. On line 0 the
    // row is 4 + floor(-8 / 2) = 0; column i samples 4 + floor((i - 8) / 2).
    sprite(0, static_cast<uint16_t>(a0_affine | a0_double | 0), xpos(-12), 0);
    draw(0);
    const uint32_t cols[4] = {6, 6, 7, 7};
    expect_row(0, [&](uint32_t x) {
        return x < 4 ? expand(static_cast<uint16_t>((cols[x] + 1) * 0x0421)) : out_black;
    });

    // 16x16 in 256 colours, unscaled: texel column 8 begins the second tile,
    // two tile numbers on (1D); row 8 begins the third tile pair.
    std::memset(m->vram + 0x10000, 0, 0x8000);
    texel8(100 + 2, 0, 0, 0x40);  // texel (8, 0)
    texel8(100 + 4, 7, 1, 0x41);  // texel (7, 9)
    affine_group(0, 0x100, 0, 0, 0x100);
    sprite(0, static_cast<uint16_t>(a0_affine | a0_256 | shape(0) | 30), static_cast<uint16_t>(size(1) | 50), 100);
    draw(30);
    expect_row(30, [](uint32_t x) { return x == 58 ? expand(0x40 * 0x0421 & 0x7FFF) : out_black; });
    draw(39);
    expect_row(39, [](uint32_t x) { return x == 57 ? expand(0x41 * 0x0421 & 0x7FFF) : out_black; });
}

// ---------------------------------------------------------------------------
// Windows.

class VideoWindows : public Video {
protected:
    void SetUp() override {
        Video::SetUp();
        fill_mode3(red);
        pal(0, blue);
        // Layers seen through a mask: BG2 with bit 2, darkened with bit 5.
        io(reg_bldcnt, 0x00C4);
        io(reg_bldy, 8);
    }
    static constexpr uint32_t dark_red = 0xFF7B0000;  // 31 * 8 / 16 = 15
};

TEST_F(VideoWindows, PrecedenceWin0OverWin1OverObjWindow) {
    // OBJ-window sprites cover columns 0-191 on lines 0-31.
    fill_tiles4(512, 8, 1);
    for (uint32_t n = 0; n < 3; ++n)
        sprite(n, static_cast<uint16_t>(a0_objwin | shape(1) | 0), static_cast<uint16_t>(size(3) | (64 * n)), 512);
    obj_pal(1, green);  // never shown
    io(reg_dispcnt, 3 | bg2_on | obj_on | win0_on | win1_on | objwin_on);
    io(reg_win0h, 0 << 8 | 100);
    io(reg_win1h, 50 << 8 | 150);
    io(reg_win1v, 0 << 8 | 160);

    struct Case {
        uint16_t winin, winout, win0v;
        uint32_t want[5];  // columns 0-49, 50-99, 100-149, 150-191, 192-239
    };
    const Case cases[] = {
        {0x0424, 0x0024, 0x00A0, {dark_red, dark_red, out_red, out_blue, dark_red}},
        {0x2404, 0x0400, 0x00A0, {out_red, out_red, dark_red, out_red, out_blue}},
        // Line 5 is above window 0: window 1, then the OBJ window take over.
        {0x0424, 0x0024, 0x0A14, {out_blue, out_red, out_red, out_blue, dark_red}},
    };
    for (const Case& c : cases) {
        io(reg_winin, c.winin);
        io(reg_winout, c.winout);
        io(reg_win0v, c.win0v);
        draw(5);
        expect_row(5, [&](uint32_t x) {
            return c.want[x < 50 ? 0 : x < 100 ? 1 : x < 150 ? 2 : x < 192 ? 3 : 4];
        });
    }
}

TEST_F(VideoWindows, Win0OverWin1WithoutObjWindow) {
    io(reg_win0h, 0 << 8 | 100);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_win1h, 50 << 8 | 150);
    io(reg_win1v, 0 << 8 | 160);
    io(reg_winout, 0x0000);
    struct Case {
        uint16_t dispcnt, winin;
        uint32_t want[4];  // columns 0-49, 50-99, 100-149, 150-239
    };
    const Case cases[] = {
        {3 | bg2_on | win0_on | win1_on, 0x0424, {dark_red, dark_red, out_red, out_blue}},
        {3 | bg2_on | win0_on | win1_on, 0x2404, {out_red, out_red, dark_red, out_blue}},
        {3 | bg2_on | win1_on, 0x2404, {out_blue, dark_red, dark_red, out_blue}},
        {3 | bg2_on | win0_on, 0x2404, {out_red, out_red, out_blue, out_blue}},
    };
    for (const Case& c : cases) {
        io(reg_dispcnt, c.dispcnt);
        io(reg_winin, c.winin);
        for (bool sprites : {false, true}) {  // with sprites on, masks are final only after the OBJ-window pass
            io(reg_dispcnt, static_cast<uint16_t>(c.dispcnt | (sprites ? obj_on : 0)));
            draw(80);
            expect_row(80, [&](uint32_t x) { return c.want[x < 50 ? 0 : x < 100 ? 1 : x < 150 ? 2 : 3]; });
        }
    }
}

TEST_F(VideoWindows, EdgesWrapAndEqualEdgesAreEmpty) {
    io(reg_winin, 0x0004);   // BG2 inside, no effects
    io(reg_winout, 0x0000);  // nothing outside, nothing in the OBJ window either
    fill_tiles4(512, 8, 1);
    struct Case {
        uint16_t h, v;
        uint32_t line;
        std::vector<std::pair<uint32_t, uint32_t>> inside;  // column ranges [from, to)
    };
    const Case cases[] = {
        {200 << 8 | 40, 0x00A0, 10, {{0, 40}, {200, 240}}},
        {40 << 8 | 40, 0x00A0, 10, {}},
        {0x0000, 0x00A0, 10, {}},
        {10 << 8 | 255, 0x00A0, 10, {{10, 240}}},
        {0 << 8 | 240, 0x00A0, 10, {{0, 240}}},
        {239 << 8 | 0, 0x00A0, 10, {{239, 240}}},
        {20 << 8 | 30, 150 << 8 | 10, 5, {{20, 30}}},   // vertical wrap: lines 150-159, 0-9
        {20 << 8 | 30, 150 << 8 | 10, 155, {{20, 30}}},
        {20 << 8 | 30, 150 << 8 | 10, 10, {}},
        {20 << 8 | 30, 150 << 8 | 10, 100, {}},
        {20 << 8 | 30, 5 << 8 | 5, 5, {}},
        {20 << 8 | 30, 5 << 8 | 6, 5, {{20, 30}}},
        {20 << 8 | 30, 5 << 8 | 6, 6, {}},
    };
    // Once plainly, once with an OBJ window over the whole line (whose mask
    // equals the outside one), so that every column is judged pixel by pixel.
    for (bool objwin : {false, true}) {
        io(reg_dispcnt, static_cast<uint16_t>(3 | bg2_on | win0_on | (objwin ? obj_on | objwin_on : 0)));
        for (const Case& c : cases) {
            SCOPED_TRACE(objwin ? "with OBJ window" : "plain");
            for (uint32_t n = 0; n < 4; ++n)
                sprite(n, static_cast<uint16_t>(a0_objwin | shape(1) | c.line), static_cast<uint16_t>(size(3) | (64 * n)), 512);
            io(reg_win0h, c.h);
            io(reg_win0v, c.v);
            draw(c.line);
            expect_row(c.line, [&](uint32_t x) {
                for (auto [from, to] : c.inside)
                    if (x >= from && x < to) return out_red;
                return out_blue;
            });
        }
    }
    // Window 1 reads its own registers and WININ's high byte.
    io(reg_dispcnt, 3 | bg2_on | win1_on);
    io(reg_win0h, 0x00F0);
    io(reg_win0v, 0x00A0);
    io(reg_win1h, 30 << 8 | 60);
    io(reg_win1v, 0 << 8 | 20);
    io(reg_winin, 0x2400);
    io(reg_winout, 0x0004);
    draw(19);
    expect_row(19, [](uint32_t x) { return x >= 30 && x < 60 ? dark_red : out_red; });
    draw(20);
    expect_row(20, [](uint32_t) { return out_red; });
}

TEST_F(VideoWindows, ObjWindowSpritesOnlyShapeTheWindow) {
    // Left half of a 16x8 OBJ-window sprite opaque, right half transparent.
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t c = 0; c < 8; ++c) texel4(512, c, r, 1);
    obj_pal(1, green);
    sprite(10, static_cast<uint16_t>(a0_objwin | shape(1) | 0), static_cast<uint16_t>(size(0) | 20), 512);
    io(reg_winout, 0x0400);  // BG2 inside the OBJ window only

    io(reg_dispcnt, 3 | bg2_on | obj_on | objwin_on);
    draw(2);
    expect_row(2, [](uint32_t x) { return x >= 20 && x < 28 ? out_red : out_blue; });

    // Without the OBJ window switched on, its sprites change nothing.
    io(reg_dispcnt, 3 | bg2_on | obj_on | win0_on);
    io(reg_win0h, 0);
    draw(2);
    expect_row(2, [](uint32_t) { return out_blue; });

    // Without sprites there is no OBJ window shape.
    io(reg_dispcnt, 3 | bg2_on | objwin_on);
    draw(2);
    expect_row(2, [](uint32_t) { return out_blue; });

    // Window 0 (columns 0-23, nothing shown) wins over the OBJ window.
    io(reg_dispcnt, 3 | bg2_on | obj_on | objwin_on | win0_on);
    io(reg_win0h, 0 << 8 | 24);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_winin, 0x0000);
    draw(2);
    expect_row(2, [](uint32_t x) { return x >= 24 && x < 28 ? out_red : out_blue; });

    // Only OBJ-window sprites on this line mark it.
    draw(8);
    expect_row(8, [](uint32_t) { return out_blue; });
}

TEST_F(VideoWindows, WindowsClipSprites) {
    fill_tiles4(512, 2, 1);
    obj_pal(1, green);
    io(reg_dispcnt, 3 | bg2_on | obj_on | win0_on);
    io(reg_win0h, 0 << 8 | 100);
    io(reg_win0v, 0 << 8 | 160);
    sprite(0, static_cast<uint16_t>(shape(1) | 0), static_cast<uint16_t>(size(0) | 92), 512);

    // Inside: BG2 but no sprites; outside: everything.
    io(reg_winin, 0x0004);
    io(reg_winout, 0x0014);
    draw(0);
    expect_row(0, [](uint32_t x) { return x >= 100 && x < 108 ? out_green : out_red; });

    // Inside: sprites but no BG2. The sprite shows; elsewhere the backdrop.
    io(reg_winin, 0x0010);
    draw(0);
    expect_row(0, [](uint32_t x) {
        if (x >= 92 && x < 108) return out_green;
        return x < 100 ? out_blue : out_red;
    });
}

// Where the window hides background 2, the pixel goes back to the backdrop
// before the sprites are drawn, priority included: a sprite of any priority
// then lands on it.
TEST_F(VideoWindows, HiddenBackgroundDoesNotHoldBackSprites) {
    fill_tiles4(512, 2, 1);
    obj_pal(1, green);
    io(reg_dispcnt, 3 | bg2_on | obj_on | win0_on);
    io(reg_bg2cnt, 0);  // background 2 at the front priority
    io(reg_win0h, 0 << 8 | 240);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_winin, 0x0010);  // sprites only
    for (uint32_t p = 0; p < 4; ++p) {
        sprite(0, static_cast<uint16_t>(shape(1) | 0), static_cast<uint16_t>(size(0) | 92), static_cast<uint16_t>(prio(p) | 512));
        draw(0);
        expect_row(0, [](uint32_t x) { return x >= 92 && x < 108 ? out_green : out_blue; });
    }
}

// An OBJ-window pixel on a line outside window 1's vertical range is not in
// window 1, however its columns compare.
TEST_F(VideoWindows, ObjWindowPixelsOutsideWindowOneVertically) {
    fill_tiles4(512, 1, 1);
    io(reg_dispcnt, 3 | bg2_on | obj_on | win1_on | objwin_on);
    io(reg_win1h, 0 << 8 | 240);
    io(reg_win1v, 0 << 8 | 20);
    io(reg_winin, 0x0000);   // nothing inside window 1
    io(reg_winout, 0x0400);  // BG2 in the OBJ window only
    sprite(0, static_cast<uint16_t>(a0_objwin | shape(0) | 30), xpos(20), 512);
    draw(30);
    expect_row(30, [](uint32_t x) { return x >= 20 && x < 28 ? out_red : out_blue; });

    sprite(0, static_cast<uint16_t>(a0_objwin | shape(0) | 10), xpos(20), 512);
    draw(10);
    expect_row(10, [](uint32_t) { return out_blue; });
}

// ---------------------------------------------------------------------------
// Colour effects.

class VideoEffects : public Video {
protected:
    static constexpr uint32_t sprite_x = 100;

    void SetUp() override {
        Video::SetUp();
        pal(0, green);
        fill_tiles4(512, 1, 1);
        fill_tiles4(513, 1, 2);
    }
    // BG2 everywhere in one colour, at a priority.
    void background(uint16_t c, uint32_t priority = 3) {
        fill_mode3(c);
        io(reg_bg2cnt, static_cast<uint16_t>(priority));
    }
    void display(uint16_t extra = 0) { io(reg_dispcnt, static_cast<uint16_t>(3 | bg2_on | obj_on | extra)); }
    void effects(uint16_t bldcnt, uint16_t bldalpha, uint16_t bldy = 0) {
        io(reg_bldcnt, bldcnt);
        io(reg_bldalpha, bldalpha);
        io(reg_bldy, bldy);
    }
    // An 8x8 sprite at sprite_x of palette colour 1 (tile 512) or 2 (tile 513).
    void put_sprite(uint32_t n, uint16_t mode_bits, uint32_t priority, uint32_t tile = 512) {
        sprite(n, mode_bits, xpos(sprite_x), static_cast<uint16_t>(prio(priority) | tile));
    }
    uint32_t at_sprite() { return px(0, sprite_x + 3); }
    uint32_t beside_sprite() { return px(0, sprite_x + 8); }
};

TEST_F(VideoEffects, SemiTransparentSprites) {
    const uint16_t spr = bgr(10, 20, 30), bg = bgr(30, 4, 0);
    // (10*8 + 30*8) >> 4 = 20, (20*8 + 4*8) >> 4 = 12, (30*8) >> 4 = 15
    const uint32_t averaged = 0xFFA4627B;
    struct Case {
        const char* name;
        uint16_t bldcnt;
        uint16_t sprite_mode;
        uint32_t want;
    };
    const Case cases[] = {
        {"BG2 second target, effect field 0", 0x0400, a0_semi, averaged},
        {"whatever the effect field says", 0x04C0, a0_semi, averaged},
        {"with effect 1 and no first target", 0x0440, a0_semi, averaged},
        {"BG2 not a second target", 0x2000, a0_semi, expand(spr)},
        {"normal sprite, effect 0", 0x0400, 0, expand(spr)},
        // Not blended with BG2, so brighten applies to the first-target sprite.
        {"no second target: brighten instead", 0x0090, a0_semi, 0xFFFFFFFF},
        {"no second target, not a first target", 0x0080, a0_semi, expand(spr)},
    };
    background(bg);
    display();
    obj_pal(1, spr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effects(c.bldcnt, 0x0808, 16);
        put_sprite(0, c.sprite_mode, 0);
        draw(0);
        EXPECT_EQ(at_sprite(), c.want);
        EXPECT_EQ(beside_sprite(), expand(bg));
    }
}

TEST_F(VideoEffects, SemiTransparentSpriteBlendsWithTheLayerUnderTheSprites) {
    background(blue);
    display();
    obj_pal(1, red);
    obj_pal(2, yellow);
    effects(0x1400, 0x0808);  // BG2 and OBJ second targets
    // Entry 2 (semi, red) over entry 5 (normal, yellow): red averages with
    // the blue of BG2, never with the yellow sprite.
    put_sprite(2, a0_semi, 0, 512);
    put_sprite(5, 0, 0, 513);
    draw(0);
    EXPECT_EQ(at_sprite(), 0xFF7B007Bu);

    // The other way round: the normal sprite in front is not semi-transparent.
    put_sprite(2, 0, 0, 513);
    put_sprite(5, a0_semi, 0, 512);
    draw(0);
    EXPECT_EQ(at_sprite(), out_yellow);

    // A semi-transparent sprite behind BG2 is not drawn at all.
    background(blue, 0);
    put_sprite(2, a0_semi, 1, 512);
    put_sprite(5, a0_double, 0);
    draw(0);
    EXPECT_EQ(at_sprite(), out_blue);
}

TEST_F(VideoEffects, SemiTransparentSpriteOverAClippedBackground) {
    background(blue);
    obj_pal(1, red);
    // Window 0 shows sprites and effects but not BG2: under the sprite lies
    // the backdrop (green, a second target), not BG2.
    display(win0_on);
    io(reg_win0h, 0 << 8 | 240);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_winin, 0x0030);
    effects(0x2400, 0x0808);
    put_sprite(0, a0_semi, 0);
    draw(0);
    EXPECT_EQ(at_sprite(), 0xFF7B7B00u);
    EXPECT_EQ(beside_sprite(), out_green);

    // Without bit 5 in the mask nothing blends.
    io(reg_winin, 0x0010);
    draw(0);
    EXPECT_EQ(at_sprite(), out_red);
}

TEST_F(VideoEffects, AlphaBlending) {
    struct Case {
        const char* name;
        uint16_t top, under;
        uint16_t bldcnt, bldalpha;
        uint32_t want;
    };
    const Case cases[] = {
        {"halves", blue, green, 0x2044, 0x0808, 0xFF007B7B},
        {"no first target", blue, green, 0x2040, 0x0808, out_blue},
        {"no second target", blue, green, 0x0044, 0x0808, out_blue},
        {"effect 0", blue, green, 0x2004, 0x0808, out_blue},
        {"EVA only", blue, green, 0x2044, 0x0010, out_blue},
        {"EVB only", blue, green, 0x2044, 0x1000, out_green},
        // 4*20 >> 4 = 5 without the cap, 4 with it; 4*31 >> 4 = 7 against 4.
        {"EVA and EVB capped at 16", bgr(4, 0, 0), bgr(0, 4, 0), 0x2044, 0x1F14, 0xFF202000},
        {"sum saturates at 31", red, bgr(31, 31, 0), 0x2044, 0x1010, out_yellow},
        {"quarters", white, white, 0x2044, 0x0404, 0xFF7B7B7B},
        {"bits beside the fields ignored", blue, green, 0x2044, 0xE0E8, 0xFF00007B},
        {"uneven weights", bgr(31, 10, 3), bgr(1, 20, 30), 0x2044, 0x0C05, 0xFF5294BD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        background(c.top);
        pal(0, c.under);
        io(reg_dispcnt, 3 | bg2_on);
        effects(c.bldcnt, c.bldalpha);
        draw(0);
        EXPECT_EQ(px(0, 0), c.want);
        EXPECT_EQ(px(0, 239), c.want);
    }
}

TEST_F(VideoEffects, AlphaBlendingOfSpritesAndTheBackdrop) {
    obj_pal(1, red);
    background(blue);
    display();
    put_sprite(0, 0, 0);

    // A sprite as first target over BG2 as second target.
    effects(0x0450, 0x0808);
    draw(0);
    EXPECT_EQ(at_sprite(), 0xFF7B007Bu);
    EXPECT_EQ(beside_sprite(), out_blue);

    // A sprite that loses to BG2 does not become the layer behind it: the
    // second layer stays the backdrop, which is no second target here.
    background(blue, 0);
    put_sprite(0, 0, 1);
    effects(0x1044, 0x0808);
    draw(0);
    EXPECT_EQ(at_sprite(), out_blue);

    // The backdrop as first and second target blends with itself.
    io(reg_dispcnt, obj_on);
    effects(0x2060, 0x0404);
    draw(0);
    EXPECT_EQ(beside_sprite(), 0xFF007B00u);  // (31*4 + 31*4) >> 4 = 15
}

TEST_F(VideoEffects, BrightenAndDarken) {
    struct Case {
        const char* name;
        uint16_t colour, bldcnt, bldy;
        uint32_t want;
    };
    const Case cases[] = {
        {"brighten a half", blue, 0x0084, 8, 0xFF7B7BFF},
        {"brighten a quarter", bgr(0, 10, 31), 0x0084, 4, 0xFF397BFF},
        {"brighten fully", bgr(3, 7, 11), 0x0084, 16, out_white},
        {"EVY 31 brightens as 16", bgr(3, 7, 11), 0x0084, 31, out_white},
        {"darken a half", bgr(31, 16, 1), 0x00C4, 8, 0xFF7B4100},
        {"darken fully", white, 0x00C4, 16, out_black},
        {"EVY 31 darkens as 16", white, 0x00C4, 31, out_black},
        {"EVY 0", bgr(3, 7, 11), 0x00C4, 0, expand(bgr(3, 7, 11))},
        {"EVY field is five bits", white, 0x00C4, 0xFFE8, 0xFF7B7B7B},
        {"not a first target", blue, 0x00C0, 16, out_blue},
        {"effect 1 does not brighten", blue, 0x0044, 16, out_blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        background(c.colour);
        io(reg_dispcnt, 3 | bg2_on);
        effects(c.bldcnt, 0, c.bldy);
        draw(0);
        EXPECT_EQ(px(0, 0), c.want);
    }

    // The backdrop as the only first target; BG2 left as it is.
    pal(0, green);
    m->affine_x[0] = 200 << 8;  // columns 40-239 fall off the bitmap
    background(blue);
    io(reg_dispcnt, 3 | bg2_on);
    effects(0x00A0, 0, 16);
    draw(0);
    expect_row(0, [](uint32_t x) { return x < 40 ? out_blue : out_white; });
}

TEST_F(VideoEffects, EffectsOnlyWhereTheWindowAllows) {
    background(bgr(0, 0, 16));
    io(reg_dispcnt, 3 | bg2_on | win0_on);
    io(reg_win0h, 50 << 8 | 100);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_winin, 0x0004);   // BG2, no effects
    io(reg_winout, 0x0024);  // BG2 and effects
    effects(0x0084, 0, 16);
    draw(0);
    const uint32_t plain = expand(bgr(0, 0, 16));
    expect_row(0, [&](uint32_t x) { return x >= 50 && x < 100 ? plain : out_white; });

    pal(0, green);
    effects(0x2044, 0x0808);
    draw(0);
    expect_row(0, [&](uint32_t x) { return x >= 50 && x < 100 ? plain : 0xFF007B41u; });  // (16*8) >> 4 = 8 -> 65
}


// Every column with colours of its own, in mode 4 with some columns of index
// 0, a semi-transparent sprite with holes across the edge of window 0, BG2
// and sprites darkened and blending with BG2 or the backdrop: whether a
// column blends, darkens or stays, and with which colours, is decided column
// by column. A semi-transparent sprite blends and is not darkened as well.
TEST_F(VideoEffects, EffectsDecidedColumnByColumn) {
    auto channels = [](uint16_t a, uint16_t b, auto f) {
        uint16_t c = 0;
        for (uint32_t shift = 0; shift < 15; shift += 5) c |= static_cast<uint16_t>(f((a >> shift) & 31, (b >> shift) & 31) << shift);
        return c;
    };
    auto blend = [&](uint16_t top, uint16_t under) {
        return channels(top, under, [](uint32_t t, uint32_t u) { return std::min<uint32_t>(31, (t * 11 + u * 5) >> 4); });
    };
    auto darken = [&](uint16_t c) { return channels(c, 0, [](uint32_t v, uint32_t) { return (v * (16 - 6)) >> 4; }); };

    auto bitmap_index = [](uint32_t x) { return x % 11 == 0 ? 0u : x % 255 + 1; };
    auto bg_colour = [](uint32_t index) { return bgr(index % 32, (index * 7) % 32, 31 - index % 32); };
    auto texel = [](uint32_t i) { return i % 5 == 0 ? 0u : i % 15 + 1; };
    auto obj_colour = [](uint32_t index) { return bgr(2 * index, 31 - index, index); };
    for (uint32_t x = 0; x < 240; ++x) m->vram[x] = static_cast<uint8_t>(bitmap_index(x));
    for (uint32_t i = 1; i < 256; ++i) pal(i, bg_colour(i));
    for (uint32_t i = 1; i < 16; ++i) obj_pal(i, obj_colour(i));
    const uint32_t sprite_left = 20;
    for (uint32_t i = 0; i < 32; ++i) texel4(512 + i / 8, i % 8, 0, texel(i));
    sprite(0, static_cast<uint16_t>(a0_semi | shape(1)), static_cast<uint16_t>(size(1) | xpos(sprite_left)), 512);

    io(reg_dispcnt, 4 | bg2_on | obj_on | obj_1d | win0_on);
    io(reg_bg2cnt, 3);
    io(reg_win0h, 37 << 8 | 150);
    io(reg_win0v, 0 << 8 | 160);
    io(reg_winin, 0x0014);   // BG2 and sprites, no effects
    io(reg_winout, 0x0034);  // BG2, sprites and effects
    effects(0x24D4, 11 | 5 << 8, 6);
    draw(0);

    expect_row(0, [&](uint32_t x) {
        uint32_t index = bitmap_index(x);
        uint16_t under = index ? bg_colour(index) : green;
        uint32_t sprite_index = x >= sprite_left && x < sprite_left + 32 ? texel(x - sprite_left) : 0;
        uint16_t top = sprite_index ? obj_colour(sprite_index) : under;
        if (x >= 37 && x < 150) return expand(top);
        if (sprite_index) return expand(blend(top, under));  // BG2 and the backdrop are second targets
        return expand(index ? darken(under) : under);        // only BG2 is a first target
    });
}

}  // namespace
