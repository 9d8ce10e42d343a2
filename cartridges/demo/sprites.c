/* Sprites: the save counter in a translucent panel, and glowing sparkles
   circling the gem as affine sprites that turn and grow as they come near.

   In the bitmap modes the first half of sprite tile memory holds the bitmap,
   so every tile here is numbered from 512 on. The attributes are built in a
   shadow copy during the frame and copied into OAM during vertical blank. */
#include "demo.h"

#define OBJ_TILES 0x06014000u
#define TILE_FONT 512
#define TILE_SPARKLE (TILE_FONT + GLYPH_COUNT)
#define TILE_PANEL (TILE_SPARKLE + 4)
#define TILE_COUNT (GLYPH_COUNT + 4 + 24)

#define OBJ_PALETTE ((volatile u16 *)0x05000200)
#define BANK_TEXT 0
#define BANK_PANEL 1
#define BANK_SPARKLE 2 /* three banks */

#define ATTR0_AFFINE 0x0100
#define ATTR0_HIDDEN 0x0200
#define ATTR0_DOUBLE 0x0200
#define ATTR0_SEMI 0x0400
#define ATTR0_WIDE 0x4000
#define ATTR1_SIZE_16 0x4000
#define ATTR1_SIZE_32x16 0x8000

#define HUD_X 12
#define HUD_Y 8
#define SPARKLES 8
#define SPARKLE_RADIUS 88

static u16 shadow_oam[512] __attribute__((aligned(4)));
static u32 *tiles; /* built at start-up, then copied to video memory */

static u16 rgb(u32 r, u32 g, u32 b) { return (u16)(r | g << 5 | b << 10); }

static void tile_pixel(u32 first_tile, u32 width_tiles, u32 x, u32 y, u32 colour)
{
    u32 t = first_tile + (y >> 3) * width_tiles + (x >> 3);
    u8 *row = (u8 *)&tiles[(t - TILE_FONT) * 8 + (y & 7)];
    u8 *byte = row + ((x & 7) >> 1);
    if (x & 1)
        *byte = (u8)((*byte & 0x0F) | colour << 4);
    else
        *byte = (u8)((*byte & 0xF0) | colour);
}

static void make_font_tiles(void)
{
    for (u32 g = 0; g < GLYPH_COUNT; ++g)
        for (u32 y = 0; y < 8; ++y)
            for (u32 x = 0; x < 8; ++x)
                if (font_bits[g][y] & (0x80u >> x))
                    tile_pixel(TILE_FONT + g, 1, x, y, 1 + (y >> 1));
}

/* A four-pointed star in a soft round glow; colour index = brightness. */
static void make_sparkle_tiles(void)
{
    for (u32 y = 0; y < 16; ++y)
        for (u32 x = 0; x < 16; ++x) {
            s32 dx = 2 * (s32)x - 15, dy = 2 * (s32)y - 15; /* half pixels */
            s32 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
            s32 dist = (s32)bios_sqrt((u32)(dx * dx + dy * dy) << 8); /* Q4 */
            s32 glow = 10 - (dist * 10) / (14 * 16);
            if (glow < 0)
                glow = 0;
            s32 ray = 0;
            if (ady <= 1)
                ray = 15 - adx;
            if (adx <= 1 && 15 - ady > ray)
                ray = 15 - ady;
            s32 v = (glow * glow) / 10 + ray;
            if (v > 15)
                v = 15;
            if (v > 0)
                tile_pixel(TILE_SPARKLE, 2, x, y, (u32)v);
        }
}

/* The panel: left cap, middle and right cap, each 32x16, with rounded
   outer corners and a light border. */
static void make_panel_tiles(void)
{
    for (u32 piece = 0; piece < 3; ++piece)
        for (u32 y = 0; y < 16; ++y)
            for (u32 x = 0; x < 32; ++x) {
                u32 gx = piece * 32 + x; /* across the whole panel */
                u32 ex = gx < 48 ? gx : 95 - gx;
                u32 ey = y < 8 ? y : 15 - y;
                u32 colour = 1;
                if (ex < 3 && ey < 3 && ex + ey < 3)
                    continue; /* corner cut away */
                if (ey == 0 || ex == 0 || (ex + ey == 3 && ex < 3))
                    colour = 2;
                tile_pixel(TILE_PANEL + piece * 8, 4, x, y, colour);
            }
}

static void make_palettes(void)
{
    static const u8 text[4][3] = {{31, 31, 31}, {31, 31, 22}, {31, 27, 14}, {31, 22, 6}};
    for (u32 i = 0; i < 4; ++i)
        OBJ_PALETTE[BANK_TEXT * 16 + 1 + i] = rgb(text[i][0], text[i][1], text[i][2]);
    OBJ_PALETTE[BANK_PANEL * 16 + 1] = rgb(1, 2, 8);
    OBJ_PALETTE[BANK_PANEL * 16 + 2] = rgb(12, 22, 31);

    static const u8 base[3][3] = {{31, 24, 6}, {8, 28, 31}, {31, 10, 24}};
    for (u32 b = 0; b < 3; ++b)
        for (u32 i = 1; i < 16; ++i) {
            u32 c[3];
            for (u32 k = 0; k < 3; ++k) {
                u32 v = base[b][k] * i / 10;
                if (i > 10)
                    v = base[b][k] + (31 - base[b][k]) * (i - 10) / 5;
                c[k] = v > 31 ? 31 : v;
            }
            OBJ_PALETTE[(BANK_SPARKLE + b) * 16 + i] = rgb(c[0], c[1], c[2]);
        }
}

void sprites_setup(void)
{
    static const u32 zero = 0;
    tiles = ewram_alloc(TILE_COUNT * 32);
    bios_fast_fill(&zero, tiles, TILE_COUNT * 8);
    make_font_tiles();
    make_sparkle_tiles();
    make_panel_tiles();
    dma_copy32(tiles, (void *)OBJ_TILES, TILE_COUNT * 8);
    make_palettes();
    for (u32 i = 0; i < 128; ++i)
        shadow_oam[i * 4] = ATTR0_HIDDEN;
    sprites_commit();
}

static void set_sprite(u32 n, u32 a0, u32 a1, u32 a2)
{
    shadow_oam[n * 4] = (u16)a0;
    shadow_oam[n * 4 + 1] = (u16)a1;
    shadow_oam[n * 4 + 2] = (u16)a2;
}

static void set_affine(u32 g, s32 pa, s32 pb, s32 pc, s32 pd)
{
    shadow_oam[g * 16 + 3] = (u16)pa;
    shadow_oam[g * 16 + 7] = (u16)pb;
    shadow_oam[g * 16 + 11] = (u16)pc;
    shadow_oam[g * 16 + 15] = (u16)pd;
}

void sprites_frame(u32 time, s32 cx, s32 cy, const char *hud)
{
    u32 n = 0;

    /* The line of text over its panel; lower entries are drawn in front. */
    for (u32 i = 0; i < HUD_CHARS && hud[i]; ++i)
        set_sprite(n++, HUD_Y, HUD_X + 8 * i, TILE_FONT + font_index(hud[i]));
    for (u32 i = 0; i < 3; ++i)
        set_sprite(n++, (HUD_Y - 4) | ATTR0_SEMI | ATTR0_WIDE, (HUD_X - 8 + 32 * i) | ATTR1_SIZE_32x16,
                   (TILE_PANEL + 8 * i) | BANK_PANEL << 12);

    /* Sparkles on a tilted ring around the gem, nearest first. */
    s32 px[SPARKLES], py[SPARKLES], pz[SPARKLES];
    u32 order[SPARKLES];
    for (u32 i = 0; i < SPARKLES; ++i) {
        u32 a = time * 4 + i * (1024 / SPARKLES);
        s32 x = (cos_q14(a) * SPARKLE_RADIUS) >> 14;
        s32 z = (sin_q14(a) * SPARKLE_RADIUS) >> 14;
        s32 y = (z * 3) / 8 + ((sin_q14(time * 9 + i * 300) * 10) >> 14);
        s32 w = z + 256;
        px[i] = cx + bios_div(x * 176, w);
        py[i] = cy - bios_div(y * 176, w);
        pz[i] = z;
        u32 k = i;
        while (k > 0 && pz[order[k - 1]] > z) {
            order[k] = order[k - 1];
            --k;
        }
        order[k] = i;
    }
    for (u32 j = 0; j < SPARKLES; ++j) {
        u32 i = order[j];
        s32 scale = bios_div(400 * 256, pz[i] + 256); /* Q8: 1.2 far away, up to 1.8 near */
        if (scale > 470)
            scale = 470;
        u32 spin = time * 6 + i * 200;
        s32 inv = bios_div(65536, scale);
        s32 c = ((cos_q14(spin) >> 6) * inv) >> 8, s = ((sin_q14(spin) >> 6) * inv) >> 8;
        set_affine(j, c, s, -s, c);
        set_sprite(n++, ((u32)(py[i] - 16) & 0xFF) | ATTR0_AFFINE | ATTR0_DOUBLE | ATTR0_SEMI,
                   ((u32)(px[i] - 16) & 0x1FF) | j << 9 | ATTR1_SIZE_16,
                   TILE_SPARKLE | (BANK_SPARKLE + i % 3) << 12);
    }

    while (n < 128)
        shadow_oam[4 * n++] = ATTR0_HIDDEN;
}

void sprites_commit(void)
{
    bios_fast_copy(shadow_oam, (void *)MEM_OAM, sizeof shadow_oam / 4);
}
