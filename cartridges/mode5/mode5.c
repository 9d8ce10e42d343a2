/* Mode 5 with sprites: the small 160x128 bitmap on page 1 moved by the BG2 reference point, samples outside it showing the backdrop, affine sprites (double size, magnified), an OBJ-window sprite darkening the bitmap under it, a sprite whose tiles lie in the bitmap area staying invisible; checked by the harness in the framebuffer. */
#include "hw.h"

static void sprite(u32 n, u16 a0, u16 a1, u16 a2) {
    OAM[4 * n] = a0;
    OAM[4 * n + 1] = a1;
    OAM[4 * n + 2] = a2;
}

static void affine(u32 g, s16 pa, s16 pb, s16 pc, s16 pd) {
    OAM[16 * g + 3] = (u16)pa;
    OAM[16 * g + 7] = (u16)pb;
    OAM[16 * g + 11] = (u16)pc;
    OAM[16 * g + 15] = (u16)pd;
}

int main(void) {
    REG_DISPCNT = 0x0080;
    for (u32 n = 0; n < 128; ++n) sprite(n, 0x0200, 0, 0);

    /* Page 1: pixel (x, y) has red x & 31 and green y & 31. */
    volatile u16 *page1 = (volatile u16 *)0x0600a000;
    for (u32 y = 0; y < 128; ++y)
        for (u32 x = 0; x < 160; ++x) page1[y * 160 + x] = (x & 31) | ((y & 31) << 5);
    PALETTE[0] = 0x5294; /* backdrop 20, 20, 20 */

    /* Bitmap pixel (x + 40, y - 8) at screen (x, y). */
    REG_BG2X = 40 << 8;
    REG_BG2Y = 0x0ffff800; /* -8.0 in 28 bits */

    /* Tile 512 (16 colours) all index 1; tile 513: columns 0-3 index 1, 4-7 index 2. */
    volatile u32 *tiles = (volatile u32 *)(0x06010000 + 512 * 32);
    for (u32 r = 0; r < 8; ++r) {
        tiles[r] = 0x11111111;
        tiles[8 + r] = 0x22221111;
    }
    SPRITE_PALETTE[1] = 0x001f;
    SPRITE_PALETTE[2] = 0x7c00;
    affine(0, 0x100, 0, 0, 0x100);
    affine(1, 0x80, 0, 0, 0x80);
    sprite(0, 60 | 0x0300, 180 | (0 << 9), 512);  /* affine, double size: 16x16 box at (180, 60) */
    sprite(1, 100 | 0x0100, 200 | (1 << 9), 513); /* affine group 1, magnified twice, at (200, 100) */
    sprite(2, 20, 20, 0);                         /* tile 0 lies in the bitmap: not drawn */
    sprite(3, 40 | 0x0800, 40, 512);              /* OBJ window over (40-47, 40-47) */

    /* Inside the OBJ window only BG2, with effects: darkened by EVY 8. Outside
       every layer, no effects. */
    REG_WINOUT = (0x24 << 8) | 0x1f;
    REG_BLDCNT = 0x00c4;
    REG_BLDY = 8;

    REG_DISPCNT = 5 | (1 << 4) | (1 << 6) | (1 << 10) | (1 << 12) | (1 << 15);
    wait_vblank_start();
    wait_vblank_start();
    check(1, REG_DISPCNT, 0x9455);
    return 0;
}
