/* Mode 3 with sprites: a 15-bit bitmap filled by DMA 3 and CpuFastSet, flipped and clipped 16- and 256-colour sprites, sprite/background priority, window 0 with brightness increase; checked by the harness in the framebuffer. */
#include "hw.h"

static const u32 red2 = 0x001f001f, blue2 = 0x7c007c00;

static void sprite(u32 n, u16 a0, u16 a1, u16 a2) {
    OAM[4 * n] = a0;
    OAM[4 * n + 1] = a1;
    OAM[4 * n + 2] = a2;
}

int main(void) {
    REG_DISPCNT = 0x0080; /* forced blank while drawing */
    for (u32 n = 0; n < 128; ++n) sprite(n, 0x0200, 0, 0); /* hidden */

    /* Rows 0-79 red by a fixed-source DMA 3 fill, rows 80-159 blue by CpuFastSet. */
    REG_DMASAD(3) = (u32)&red2;
    REG_DMADAD(3) = 0x06000000;
    REG_DMACNT_L(3) = 80 * 240 / 2;
    REG_DMACNT_H(3) = 0x8000 | 0x0400 | 0x0100;
    bios_cpu_fast_set(&blue2, (void *)(0x06000000 + 80 * 480), (1 << 24) | (80 * 240 / 2));
    VRAM[0] = 0x03e0;             /* (0, 0) green */
    VRAM[5 * 240 + 5] = 0x0421;   /* (5, 5) one step above black */
    VRAM[10 * 240 + 10] = 0x0000; /* (10, 10) black is drawn, not transparent */
    VRAM[159 * 240 + 239] = 0x7fff;

    /* Tile 512, 16 colours: columns 0 | 1-3 | 4-7 = transparent | 1 | 2. */
    volatile u32 *tile16 = (volatile u32 *)(0x06010000 + 512 * 32);
    for (u32 r = 0; r < 8; ++r) tile16[r] = 0x22221110;
    /* Tile 514, 256 colours: row 0 index 3, rows 1-7 index 4. */
    volatile u32 *tile256 = (volatile u32 *)(0x06010000 + 514 * 32);
    for (u32 w = 0; w < 16; ++w) tile256[w] = w < 2 ? 0x03030303 : 0x04040404;
    SPRITE_PALETTE[16 + 1] = 0x03e0; /* bank 1: green, yellow */
    SPRITE_PALETTE[16 + 2] = 0x03ff;
    SPRITE_PALETTE[3] = 0x7c1f; /* magenta */
    SPRITE_PALETTE[4] = 0x7fe0; /* cyan */

    sprite(0, 50, 100 | 0x1000, 512 | (1 << 12));             /* (100, 50), horizontal flip */
    sprite(1, 120 | 0x2000, 200 | 0x2000, 514);                /* (200, 120), 256 colours, vertical flip */
    sprite(2, 20, 20, 512 | (2 << 10) | (1 << 12));            /* priority 2: behind BG2 */
    sprite(3, 20, 40, 512 | (1 << 10) | (1 << 12));            /* priority 1: level with BG2, in front */
    sprite(4, 100, 0x1fc, 512 | (1 << 12));                    /* X = -4 */
    sprite(5, 250, 60, 512 | (1 << 12));                       /* Y = -6 */
    REG_BG2CNT = 1;

    /* Window 0 over (200-239, 0-9): BG2 brightened, no sprites. */
    REG_WIN0H = (200 << 8) | 240;
    REG_WIN0V = (0 << 8) | 10;
    REG_WININ = 0x0024;
    REG_WINOUT = 0x001f;
    REG_BLDCNT = 0x0084;
    REG_BLDY = 8;

    REG_DISPCNT = 3 | (1 << 6) | (1 << 10) | (1 << 12) | (1 << 13);
    wait_vblank_start();
    wait_vblank_start();
    check(1, REG_DISPCNT, 0x3443);
    return 0;
}
