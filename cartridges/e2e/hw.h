/* Registers and helpers shared by the end-to-end test cartridges. */
#ifndef E2E_HW_H
#define E2E_HW_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;

#define REG16(offset) (*(volatile u16*)(0x04000000u + (offset)))
#define REG32(offset) (*(volatile u32*)(0x04000000u + (offset)))

#define DISPCNT 0x000
#define VCOUNT 0x006
#define SOUND2CNT_L 0x068
#define SOUND2CNT_H 0x06C
#define SOUNDCNT_L 0x080
#define SOUNDCNT_H 0x082
#define SOUNDCNT_X 0x084
#define DMA3SAD 0x0D4
#define DMA3DAD 0x0D8
#define DMA3CNT_L 0x0DC
#define DMA3CNT_H 0x0DE
#define KEYINPUT 0x130

#define DMA_ENABLE 0x8000u
#define DMA_32BIT 0x0400u
#define DMA_SOURCE_FIXED 0x0100u

/* Bitmap mode 3 with background 2: one BGR555 halfword per pixel at 0x06000000. */
#define MODE3_BG2 0x0403u
#define VRAM 0x06000000u

/* Starts DMA 3 at once; it has finished when the store returns. */
static inline void dma3(u32 source, u32 dest, u32 count, u32 control) {
    REG32(DMA3SAD) = source;
    REG32(DMA3DAD) = dest;
    REG16(DMA3CNT_L) = (u16)count;
    REG16(DMA3CNT_H) = (u16)(DMA_ENABLE | control);
}

/* Returns at the start of the next vertical blank (line 160). */
static inline void wait_vblank(void) {
    while (REG16(VCOUNT) >= 160) {
    }
    while (REG16(VCOUNT) < 160) {
    }
}

#endif
