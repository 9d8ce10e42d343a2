/* Effects that change from line to line, carried out by horizontal-blank
   DMA so that they cost no instructions while the picture is drawn:

   - DMA 0 rewrites BLDY after every line: the darkening that shades the top
     and bottom of the plasma (and fades the picture in at start-up), or, for
     a moment after a save, a brightening flash over the whole bitmap.
   - DMA 2 rewrites the scroller's palette entry after every line, so the
     text passes through bands of colour that stay in place on the screen.

   The DMA writes entry y + 1 of a table after line y is drawn; entry 0 is
   stored by hand in vertical blank, when both channels are restarted from
   the tops of their tables. */
#include "demo.h"

#define FADE_SHIFT 2 /* the fade-in lasts 16 << 2 frames */

#define BLD_BRIGHTEN 0x0080
#define BLD_DARKEN 0x00C0

static u16 line_fx[SCREEN_H + 1];
static u16 line_text[SCREEN_H + 1];
static u16 vignette[SCREEN_H + 1];
static u16 rainbow[64];
static u16 effect;

static u16 rgb(u32 r, u32 g, u32 b) { return (u16)(r | g << 5 | b << 10); }

void raster_setup(void)
{
    for (u32 y = 0; y <= SCREEN_H; ++y) {
        u32 v = 0;
        if (y < 24)
            v = (24 - y) / 3;
        else if (y >= 100 && y < PLASMA_H)
            v = (y - 100) / 3;
        vignette[y] = (u16)v;
    }
    static const u8 bow[6][3] = {{31, 10, 8}, {31, 28, 6}, {10, 31, 8}, {6, 28, 31}, {14, 12, 31}, {31, 10, 28}};
    for (u32 i = 0; i < 64; ++i) {
        u32 k = i * 6 / 64, t = i * 6 % 64;
        u32 c[3];
        for (u32 j = 0; j < 3; ++j)
            c[j] = (bow[k][j] * (64 - t) + bow[(k + 1) % 6][j] * t) / 64;
        rainbow[i] = rgb(c[0], c[1], c[2]);
    }
}

void raster_prepare(u32 frame, u32 flash)
{
    if (flash) {
        for (u32 y = 0; y <= SCREEN_H; ++y)
            line_fx[y] = (u16)flash;
        effect = BLD_BRIGHTEN;
    } else {
        u32 fade = frame < (16u << FADE_SHIFT) ? 16 - (frame >> FADE_SHIFT) : 0;
        for (u32 y = 0; y <= SCREEN_H; ++y)
            line_fx[y] = (u16)(vignette[y] > fade ? vignette[y] : fade);
        effect = BLD_DARKEN;
    }
    for (u32 y = BAND_Y; y <= SCREEN_H; ++y)
        line_text[y] = rainbow[(y * 2 + frame) & 63];
}

void raster_start(void)
{
    REG_BLDCNT = (u16)(LAYER_BG2 | effect | (LAYER_BG2 | LAYER_BACKDROP) << 8);

    REG_DMA_CNT_H(0) = 0;
    REG_BLDY = line_fx[0];
    REG_DMA_SAD(0) = (u32)&line_fx[1];
    REG_DMA_DAD(0) = MEM_IO + 0x054;
    REG_DMA_CNT_L(0) = 1;
    REG_DMA_CNT_H(0) = DMA_ENABLE | DMA_AT_HBLANK | DMA_REPEAT | DMA_DEST_FIXED;

    REG_DMA_CNT_H(2) = 0;
    MEM_PALETTE[PAL_TEXT] = line_text[0];
    REG_DMA_SAD(2) = (u32)&line_text[1];
    REG_DMA_DAD(2) = (u32)&MEM_PALETTE[PAL_TEXT];
    REG_DMA_CNT_L(2) = 1;
    REG_DMA_CNT_H(2) = DMA_ENABLE | DMA_AT_HBLANK | DMA_REPEAT | DMA_DEST_FIXED;
}
