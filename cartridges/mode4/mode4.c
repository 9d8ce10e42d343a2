/* Mode 4 with sprites: the second 8-bit page shown, index 0 leaving the backdrop, a 16x16 256-colour sprite of four tiles in one-dimensional mapping, semi-transparent sprites blended with the backdrop; checked by the harness in the framebuffer. */
#include "hw.h"

static void sprite(u32 n, u16 a0, u16 a1, u16 a2) {
    OAM[4 * n] = a0;
    OAM[4 * n + 1] = a1;
    OAM[4 * n + 2] = a2;
}

static const u32 ones = 0x01010101, twos = 0x02020202;

int main(void) {
    REG_DISPCNT = 0x0080;
    for (u32 n = 0; n < 128; ++n) sprite(n, 0x0200, 0, 0);

    /* Page 0 all index 1 (never shown); page 1: rows 0-79 index 2, rows 80-159 index 0. */
    bios_cpu_fast_set(&ones, (void *)0x06000000, (1 << 24) | (240 * 160 / 4));
    bios_cpu_fast_set(&twos, (void *)0x0600a000, (1 << 24) | (240 * 80 / 4));
    volatile u16 *page1 = (volatile u16 *)0x0600a000;
    page1[(10 * 240 + 2) / 2] = 0x0502; /* (2, 10) index 2, (3, 10) index 5 */
    PALETTE[0] = 0x4210;                /* backdrop grey */
    PALETTE[1] = 0x001f;
    PALETTE[2] = 0x03e0;
    PALETTE[5] = 0x0421;

    /* Tiles 512, 514, 516, 518 (256 colours) filled with indices 1, 2, 3, 4. */
    volatile u32 *tiles = (volatile u32 *)(0x06010000 + 512 * 32);
    for (u32 t = 0; t < 4; ++t)
        for (u32 w = 0; w < 16; ++w) tiles[16 * t + w] = 0x01010101 * (t + 1);
    SPRITE_PALETTE[1] = 0x001f;
    SPRITE_PALETTE[2] = 0x03ff;
    SPRITE_PALETTE[3] = 0x7c1f;
    SPRITE_PALETTE[4] = 0x7fe0;
    SPRITE_PALETTE[32 + 1] = 0x7fff; /* bank 2, index 1: white */

    sprite(0, 30 | 0x2000, 50 | (1 << 14), 512);               /* 16x16 at (50, 30) */
    sprite(1, 100 | 0x0400, 100, 512 | (2 << 12));             /* semi-transparent over the backdrop */
    sprite(2, 20 | 0x0400, 150, 512 | (2 << 12));              /* semi-transparent over BG2 */
    REG_BLDCNT = 0x2000;   /* backdrop as second target, no effect selected */
    REG_BLDALPHA = (20 << 8) | 4; /* EVA 4, EVB 20 (acts as 16) */

    REG_DISPCNT = 4 | (1 << 4) | (1 << 6) | (1 << 10) | (1 << 12);
    wait_vblank_start();
    wait_vblank_start();
    check(1, REG_DISPCNT, 0x1454);
    return 0;
}
