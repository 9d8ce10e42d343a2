/* Drives the 8 KiB serial EEPROM through DMA 3. At power-on it reads block 0,
   whose first byte counts the runs (0xFF = never run), and writes it back as
   {runs + 1, 'N', 'U', 'R', 'V', 'S', 'A', 'V'}. Then, at the top of every
   picture, it writes the number of pictures begun into block 1 (32-bit
   little-endian, four zero bytes after it). The whole picture shows the run
   count as the colour BGR555 = runs & 31 (shades of red). */
#include "hw.h"

#define EEPROM_PORT 0x0D000000u

static u16 bits[73];
static u16 answer[68];
static volatile u32 fill_word;

static u32 put_address(u32 n, u32 block) {
    for (u32 i = 0; i < 6; ++i) bits[n++] = (block >> (5 - i)) & 1;
    return n;
}

static void read_block(u32 block, u8* out) {
    u32 n = 0;
    bits[n++] = 1;
    bits[n++] = 1;
    n = put_address(n, block);
    bits[n++] = 0;
    dma3((u32)bits, EEPROM_PORT, n, 0);
    dma3(EEPROM_PORT, (u32)answer, 68, 0);
    for (u32 i = 0; i < 8; ++i) {
        u32 byte = 0;
        for (u32 b = 0; b < 8; ++b) byte = byte << 1 | (answer[4 + 8 * i + b] & 1);
        out[i] = (u8)byte;
    }
}

static void write_block(u32 block, const u8* data) {
    u32 n = 0;
    bits[n++] = 1;
    bits[n++] = 0;
    n = put_address(n, block);
    for (u32 i = 0; i < 8; ++i)
        for (u32 b = 0; b < 8; ++b) bits[n++] = (data[i] >> (7 - b)) & 1;
    bits[n++] = 0;
    dma3((u32)bits, EEPROM_PORT, n, 0);
}

int main(void) {
    u8 block[8];
    read_block(0, block);
    u32 runs = block[0] == 0xff ? 1 : block[0] + 1u;
    const u8 header[8] = {(u8)runs, 'N', 'U', 'R', 'V', 'S', 'A', 'V'};
    write_block(0, header);
    *(volatile u32*)0x02000000 = runs;

    REG16(DISPCNT) = MODE3_BG2;
    u16 colour = (u16)(runs & 31);
    fill_word = colour | (u32)colour << 16;
    dma3((u32)&fill_word, VRAM, 240 * 160 / 2, DMA_32BIT | DMA_SOURCE_FIXED);

    /* The count is written at the top of each picture, so by the end of frame N
       it is N. */
    u32 frames = 0;
    for (;;) {
        while (REG16(VCOUNT) >= 160) {
        }
        frames += 1;
        u8 count[8] = {(u8)frames, (u8)(frames >> 8), (u8)(frames >> 16), (u8)(frames >> 24),
                       0, 0, 0, 0};
        write_block(1, count);
        while (REG16(VCOUNT) < 160) {
        }
    }
}
