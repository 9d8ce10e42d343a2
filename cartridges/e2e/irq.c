/* Waits for every vertical blank in the BIOS halt (service 0x05) with the
   vertical-blank interrupt enabled. The handler counts the interrupts at
   0x02000000 and fills the picture with the colour BGR555 = count & 31, so the
   picture drawn during frame F shows F - 1. */
#include "hw.h"

#define DISPSTAT 0x004
#define IE 0x200
#define IF 0x202
#define IME 0x208

static volatile u32 count;
static volatile u32 fill_word;

void irq_service(void) {
    REG16(IF) = 1; /* acknowledge the vertical blank */
    count += 1;
    *(volatile u32*)0x02000000 = count;
    u16 colour = (u16)(count & 31);
    fill_word = colour | (u32)colour << 16;
    dma3((u32)&fill_word, VRAM, 240 * 160 / 2, DMA_32BIT | DMA_SOURCE_FIXED);
}

int main(void) {
    REG16(DISPCNT) = MODE3_BG2;
    REG16(DISPSTAT) = 1 << 3; /* vertical-blank interrupt request */
    REG16(IE) = 1;
    REG16(IME) = 1;
    for (;;) __asm__ volatile("swi 0x05");
}
