// The mode 5 picture: the 160x128 bitmap on page 1 seen through the reference
// point (40, -8), the backdrop outside it, affine sprites, an OBJ window in
// which the bitmap is darkened.
#include <vector>

#include "tests/cart/harness.h"

namespace {

using cart::argb;

constexpr uint32_t red = argb(0x001f), blue = argb(0x7c00), backdrop = argb(0x5294);

// Screen (x, y) samples bitmap (x + 40, y - 8), whose pixel has red x & 31
// and green y & 31; outside the bitmap the backdrop shows.
uint32_t bitmap_at(int x, int y) {
    const int bx = x + 40, by = y - 8;
    if (bx < 0 || bx >= 160 || by < 0 || by >= 128) return backdrop;
    return argb(static_cast<uint16_t>((bx & 31) | (by & 31) << 5));
}

// Inside the OBJ window (40-47, 40-47) each channel c becomes (c * 8) >> 4.
uint32_t darkened_bitmap_at(int x, int y) {
    const int bx = x + 40, by = y - 8;
    return argb(static_cast<uint16_t>(((bx & 31) / 2) | ((by & 31) / 2) << 5));
}

const cart::pixel picture[] = {
    {0, 8, 0xff410000, "bitmap (40, 0)"},
    {119, 135, 0xffffff00, "bitmap (159, 127)"},
    {50, 50, 0xffd55200, "bitmap (90, 42)"},
    {20, 20, 0xffe66200, "bitmap (60, 12) under a sprite whose tiles are bitmap"},
    {120, 50, backdrop, "right of the bitmap"},
    {0, 7, backdrop, "above the bitmap"},
    {0, 136, backdrop, "below the bitmap"},
    {184, 64, red, "double-size affine sprite"},
    {191, 71, red, "double-size affine sprite"},
    {183, 64, backdrop, "double-size box, left margin"},
    {192, 64, backdrop, "double-size box, right margin"},
    {184, 63, backdrop, "double-size box, top margin"},
    {184, 72, backdrop, "double-size box, bottom margin"},
    {200, 100, red, "magnified sprite, texture column 2"},
    {203, 107, red, "magnified sprite, texture column 3"},
    {204, 100, blue, "magnified sprite, texture column 4"},
    {207, 107, blue, "magnified sprite, texture column 5"},
    {208, 100, backdrop, "right of the magnified sprite"},
    {199, 100, backdrop, "left of the magnified sprite"},
    {40, 40, 0xff410000, "OBJ window: bitmap (80, 32) = 16, 0 darkened to 8, 0"},
    {47, 47, 0xff5a1800, "OBJ window: bitmap (87, 39) = 23, 7 darkened to 11, 3"},
    {39, 40, argb(15), "left of the OBJ window: bitmap (79, 32)"},
    {48, 47, argb(24 | 7 << 5), "right of the OBJ window: bitmap (88, 39)"},
};

TEST(Mode5, Picture) {
    cart::run r = cart::run_cartridge(cart::image_path("mode5"), cart::mode::dispatch, 20);
    ASSERT_TRUE(cart::all_checks_passed(r, 1));
    EXPECT_EQ(cart::pixel_mismatches(r.m.get(), picture, std::size(picture)), "");

    // The bitmap area, outside the sprites, row by row.
    std::vector<cart::pixel> grid;
    for (int y = 0; y < 160; y += 7)
        for (int x = 0; x < 176; x += 5)
            if (x >= 40 && x < 48 && y >= 40 && y < 48)
                grid.push_back({x, y, darkened_bitmap_at(x, y), "grid, OBJ window"});
            else if (!(x >= 20 && x < 28 && y >= 20 && y < 28))
                grid.push_back({x, y, bitmap_at(x, y), "grid"});
    EXPECT_EQ(cart::pixel_mismatches(r.m.get(), grid.data(), grid.size()), "");
}

}  // namespace
