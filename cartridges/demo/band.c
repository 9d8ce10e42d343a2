/* The band at the bottom of the screen: a dark gradient with drifting stars
   under a scroller in the demo's font, doubled in size and riding a sine
   wave. The text's colour comes from one palette entry that DMA rewrites at
   every horizontal blank (see raster.c), so the letters pass through bands
   of colour fixed to the screen. */
#include "demo.h"

void scroller_column(u16 *text, u16 *shadow, u32 bits, u32 pairs);

#define STAR_COUNT 40
/* The band's lines take the first shades of its palette; the stars the
   three after them. */
#define BAND_SHADES 28
#define SCROLL_BASE_Y (BAND_Y + 8)

static const char scroll_text[] =
    "     WELCOME TO NURV!  THE GEM, THE PLASMA, THE TUNE AND THE DRUMS ARE ALL "
    "MADE ON THE FLY, EVERY FRAME.   D-PAD: MOVE THE GEM   A: SAVE (THE COUNT "
    "SURVIVES A RESTART)   B: NEXT SHAPE   *   GREETINGS TO EVERYONE WHO READS "
    "SCROLLERS TO THE END ...   ";
#define SCROLL_LEN (sizeof scroll_text - 1)

static u8 *band_image;
static u8 scroll_glyphs[SCROLL_LEN];
static u8 font_cols[GLYPH_COUNT][8]; /* per glyph column: bit r = row r */
static s8 wobble[1024];
static u32 star_x[STAR_COUNT]; /* Q8 */
static u8 star_y[STAR_COUNT];
static u8 star_speed[STAR_COUNT];

void band_setup(void)
{
    band_image = ewram_alloc(SCREEN_W * BAND_H);
    for (u32 y = 0; y < BAND_H; ++y)
        for (u32 x = 0; x < SCREEN_W; ++x)
            band_image[y * SCREEN_W + x] = (u8)(PAL_BAND + (y < BAND_SHADES ? y : BAND_SHADES - 1));

    for (u32 i = 0; i < SCROLL_LEN; ++i)
        scroll_glyphs[i] = (u8)font_index(scroll_text[i]);
    for (u32 g = 0; g < GLYPH_COUNT; ++g)
        for (u32 c = 0; c < 8; ++c) {
            u32 bits = 0;
            for (u32 r = 0; r < 8; ++r)
                bits |= ((font_bits[g][r] >> (7 - c)) & 1u) << r;
            font_cols[g][c] = (u8)bits;
        }
    for (u32 i = 0; i < 1024; ++i)
        wobble[i] = (s8)((sine_q14[i] * 5) >> 14);

    u32 seed = 0x2545F491;
    for (u32 i = 0; i < STAR_COUNT; ++i) {
        seed = seed * 1103515245u + 12345u;
        star_x[i] = (seed >> 8) % (SCREEN_W << 8);
        seed = seed * 1103515245u + 12345u;
        star_y[i] = (u8)(BAND_Y + 3 + (seed >> 16) % (BAND_H - 4));
        star_speed[i] = (u8)(1 + i % 3);
    }
}

IWRAM_CODE void band_draw(u8 *page)
{
    dma_copy32(band_image, page + BAND_Y * SCREEN_W, SCREEN_W * BAND_H / 4);
    for (u32 i = 0; i < STAR_COUNT; ++i) {
        u32 x = star_x[i] - star_speed[i] * 96;
        if ((s32)x < 0)
            x += SCREEN_W << 8;
        star_x[i] = x;
        x >>= 8;
        volatile u16 *h = (volatile u16 *)(page + star_y[i] * SCREEN_W + (x & ~1u));
        u32 colour = PAL_BAND + BAND_SHADES - 1 + star_speed[i];
        if (x & 1)
            *h = (u16)((*h & 0x00FF) | colour << 8);
        else
            *h = (u16)((*h & 0xFF00) | colour);
    }
}

/* The scroller moves two pixels, one glyph column, per frame. */
IWRAM_CODE void scroller_draw(u8 *page, u32 frame)
{
    const u32 pairs = (PAL_TEXT * 0x0101u) | (PAL_TEXT + 1) * 0x01010000u;
    u32 ch = (frame >> 3) % SCROLL_LEN;
    u32 col = frame & 7;
    u32 phase = frame * 36;
    for (u32 hx = 0; hx < SCREEN_W / 2; ++hx, phase += 24) {
        u32 bits = font_cols[scroll_glyphs[ch]][col];
        if (bits) {
            u16 *text = (u16 *)(page + (SCROLL_BASE_Y + wobble[phase & 1023]) * SCREEN_W) + hx;
            /* The shadow falls two lines down and one column right, except
               in the last column, which has no column to its right. */
            u16 *shadow = text + SCREEN_W + (hx + 1 < SCREEN_W / 2);
            scroller_column(text, shadow, bits, pairs);
        }
        if (++col == 8) {
            col = 0;
            if (++ch == SCROLL_LEN)
                ch = 0;
        }
    }
}
