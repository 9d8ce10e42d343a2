// The mode 3 picture: bitmap halves from DMA and CpuFastSet, single pixels,
// flipped and clipped sprites, priorities, window 0 with brightening.
#include "tests/cart/harness.h"

namespace {

using cart::argb;

// Colours are 15-bit values with red in bits 0-4, green in 5-9 and blue in 10-14, so yellow 0x03ff
// is red plus green. The literal ARGB values in the table widen each channel as c << 3 | c >> 2,
// so 15 gives 0x7b and 1 gives 0x08.
constexpr uint32_t red = argb(0x001f), blue = argb(0x7c00), green = argb(0x03e0),
                   yellow = argb(0x03ff), magenta = argb(0x7c1f), cyan = argb(0x7fe0);
// Red brightened by EVY 8: red stays 31, green and blue (0 * 8 + 31 * 8) >> 4 = 15.
constexpr uint32_t bright_red = 0xffff7b7b;

// Each entry is x, y, the expected colour and a label. Most probes sit in pairs across a boundary,
// as rows 79 and 80 split the DMA fill from the CpuFastSet fill. The flipped sprite at x 100 shows
// texture column 7 - (x - 100), so x 103 gives column 4 and x 107 gives the transparent column 0,
// where red shows through. The sprite at X = -4 shows texture column 4 at screen column 0.
const cart::pixel picture[] = {
    {0, 0, green, "single pixel"},
    {5, 5, 0xff080808, "colour 1, 1, 1"},
    {10, 10, 0xff000000, "black is drawn"},
    {239, 159, 0xffffffff, "white corner"},
    {120, 79, red, "last DMA-filled row"},
    {120, 80, blue, "first CpuFastSet-filled row"},
    {0, 159, blue, "bottom left"},
    {239, 0, bright_red, "window 0, brightened"},
    {200, 9, bright_red, "window 0 corner"},
    {199, 0, red, "left of window 0"},
    {239, 10, red, "below window 0"},
    {100, 50, yellow, "flipped sprite, texture column 7"},
    {103, 57, yellow, "flipped sprite, texture column 4"},
    {104, 50, green, "flipped sprite, texture column 3"},
    {106, 53, green, "flipped sprite, texture column 1"},
    {107, 50, red, "flipped sprite, transparent column 0"},
    {100, 58, red, "below the flipped sprite"},
    {200, 120, cyan, "256-colour sprite, flipped row"},
    {207, 126, cyan, "256-colour sprite"},
    {200, 127, magenta, "256-colour sprite, texture row 0 at the bottom"},
    {207, 127, magenta, "256-colour sprite, texture row 0"},
    {208, 120, blue, "right of the 256-colour sprite"},
    {200, 128, blue, "below the 256-colour sprite"},
    {21, 20, red, "sprite behind BG2"},
    {24, 24, red, "sprite behind BG2"},
    {40, 20, red, "equal priority, transparent column"},
    {41, 20, green, "equal priority: sprite in front"},
    {44, 27, yellow, "equal priority: sprite in front"},
    {48, 20, red, "right of the sprite"},
    {0, 100, yellow, "sprite at X = -4, texture column 4"},
    {3, 107, yellow, "sprite at X = -4, texture column 7"},
    {4, 100, blue, "right of the sprite at X = -4"},
    {60, 0, red, "sprite at Y = -6, transparent column"},
    {61, 0, green, "sprite at Y = -6, texture row 6"},
    {64, 1, yellow, "sprite at Y = -6, texture row 7"},
    {61, 2, red, "below the sprite at Y = -6"},
};

TEST(Mode3, Picture) {
    cart::run r = cart::run_cartridge(cart::image_path("mode3"), cart::mode::dispatch, 20);
    // The pixel checks below only mean something once the cartridge's own checks have passed, so a
    // failure here ends the test.
    ASSERT_TRUE(cart::all_checks_passed(r, 1));
    EXPECT_EQ(cart::pixel_mismatches(r.m.get(), picture, std::size(picture)), "");
}

}  // namespace
