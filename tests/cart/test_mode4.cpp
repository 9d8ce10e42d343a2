// The mode 4 picture: page 1 shown, index 0 showing the backdrop, a 16x16
// sprite of four 256-colour tiles, semi-transparent sprites.
#include "tests/cart/harness.h"

namespace {

using cart::argb;

// grey 0x4210 holds 16 in each channel; it is the backdrop that index 0 shows.
constexpr uint32_t red = argb(0x001f), green = argb(0x03e0), yellow = argb(0x03ff),
                   magenta = argb(0x7c1f), cyan = argb(0x7fe0), grey = argb(0x4210);
// White (31) over the grey backdrop (16) with EVA 4 and EVB 20, which counts
// as 16: (31 * 4 + 16 * 16) >> 4 = 23.
constexpr uint32_t blended = argb(23 | 23 << 5 | 23 << 10);

// Page 1 holds index 2 on rows 0-79 and index 0 below them, so row 80 is the first backdrop row.
// The 16x16 sprite at (50, 30) draws tiles 512 and 514 across its top half and tiles 516 and 518
// across its bottom half. Each 8x8 quarter is probed at two opposite corners.
const cart::pixel picture[] = {
    {0, 0, green, "page 1, index 2"},
    {2, 10, green, "page 1, index 2"},
    {3, 10, 0xff080808, "page 1, index 5"},
    {0, 79, green, "last row of index 2"},
    {0, 80, grey, "index 0: backdrop"},
    {239, 159, grey, "index 0: backdrop"},
    {50, 30, red, "tile 512"},
    {57, 37, red, "tile 512"},
    {58, 30, yellow, "tile 514"},
    {65, 37, yellow, "tile 514"},
    {50, 38, magenta, "tile 516"},
    {57, 45, magenta, "tile 516"},
    {58, 38, cyan, "tile 518"},
    {65, 45, cyan, "tile 518"},
    {66, 30, green, "right of the 16x16 sprite"},
    {50, 46, green, "below the 16x16 sprite"},
    {100, 100, blended, "semi-transparent over the backdrop"},
    {106, 107, blended, "semi-transparent over the backdrop"},
    {101, 100, grey, "transparent odd column"},
    {107, 107, grey, "transparent odd column"},
    {108, 100, grey, "right of the sprite"},
    {150, 20, 0xffffffff, "semi-transparent over BG2, not a second target"},
    {151, 20, green, "transparent odd column over BG2"},
};

TEST(Mode4, Picture) {
    cart::run r = cart::run_cartridge(cart::image_path("mode4"), cart::mode::dispatch, 20);
    ASSERT_TRUE(cart::all_checks_passed(r, 1));
    // An empty string means every listed pixel matched; otherwise the returned text shows up in
    // the failure message.
    EXPECT_EQ(cart::pixel_mismatches(r.m.get(), picture, std::size(picture)), "");
}

}  // namespace
