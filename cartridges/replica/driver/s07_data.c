/* Data of set 7: what the game's loader brings into work RAM before the
   renderers run (tables, vertices, mesh rows), kept here in cartridge ROM as
   the sources of the DMA code loader's transfers, and the one word that must
   be valid before any entry runs. */
#include "s07.h"

/* The word `draw_buffer`: the base of the bitmap that the quad fills write
   (mode 4, frame 0). The routines reach it through their literal pools. */
u32 s07_draw_buffer = 0x06000000u;

/* reciprocal_table: entry n = floor(32768 / n), entry 0 = 0; 874 entries,
   the 437 words of the loader's fifth transfer. */
#define R1(n) ((n) ? 32768u / (n) : 0u)
#define R10(n) R1(n), R1((n) + 1), R1((n) + 2), R1((n) + 3), R1((n) + 4), R1((n) + 5), R1((n) + 6), \
    R1((n) + 7), R1((n) + 8), R1((n) + 9)
#define R100(n) R10(n), R10((n) + 10), R10((n) + 20), R10((n) + 30), R10((n) + 40), R10((n) + 50), \
    R10((n) + 60), R10((n) + 70), R10((n) + 80), R10((n) + 90)
const u16 s07_reciprocal_rom[S07_RECIPROCAL_ENTRIES] __attribute__((aligned(4))) = {
    R100(0), R100(100), R100(200), R100(300), R100(400), R100(500), R100(600), R100(700),
    R10(800), R10(810), R10(820), R10(830), R10(840), R10(850), R10(860),
    R1(870), R1(871), R1(872), R1(873),
};

/* perspective_table, the window the meshes use: the word for depth d lies at
   the table's base + 4 ((d >> 1) + 0x10000); the window holds depths
   S07_DEPTH_FIRST ... + 199, about 2^21 / d (the screen offset of a view
   offset of 1 at depth d, with 16 fraction bits, before the renderer's own
   scaling by 8). 100 words: the loader's sixth transfer. */
#define P1(i) (0x200000u / (S07_DEPTH_FIRST + 2u * (i)))
#define P10(i) P1(i), P1((i) + 1), P1((i) + 2), P1((i) + 3), P1((i) + 4), P1((i) + 5), P1((i) + 6), \
    P1((i) + 7), P1((i) + 8), P1((i) + 9)
const u32 s07_perspective_rom[100] = {
    P10(0), P10(10), P10(20), P10(30), P10(40), P10(50), P10(60), P10(70), P10(80), P10(90),
};

/* texture_table: 64 texture addresses (the loader's eighth transfer). The
   textures are cartridge bytes: any 256 x 256 bytes make a texture, and the
   code of the cartridge makes colourful ones. */
#define T1(n) (0x08003000u + 0x100u * (n))
#define T8(n) T1(n), T1((n) + 1), T1((n) + 2), T1((n) + 3), T1((n) + 4), T1((n) + 5), T1((n) + 6), T1((n) + 7)
const u32 s07_texture_table_rom[64] = {
    T8(0), T8(8), T8(16), T8(24), T8(32), T8(40), T8(48), T8(56),
};
