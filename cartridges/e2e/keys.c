/* Shows the pressed guest buttons: the picture is ten bands of 16 rows, band i
   green (BGR555 0x03E0) while button i of KEYINPUT is pressed, else red
   (0x001F). The pressed mask is also kept at 0x02000000. A square tone on
   sound channel 2 plays throughout; its pitch follows the pressed mask. */
#include "hw.h"

static volatile u32 fill_word;

static void fill_rows(u32 first_row, u32 rows, u16 colour) {
    fill_word = colour | (u32)colour << 16;
    dma3((u32)&fill_word, VRAM + first_row * 480, rows * 240 / 2, DMA_32BIT | DMA_SOURCE_FIXED);
}

static void tone(u32 pressed) {
    REG16(SOUND2CNT_H) = (u16)(0x8000u | (1536u + (pressed & 0xffu)));
}

int main(void) {
    REG16(DISPCNT) = MODE3_BG2;
    REG16(SOUNDCNT_X) = 0x0080;  /* master on */
    REG16(SOUNDCNT_L) = 0x2277;  /* channel 2 to both sides, volume 7 */
    REG16(SOUNDCNT_H) = 0x0002;  /* full tone volume */
    REG16(SOUND2CNT_L) = 0xF080; /* envelope volume 15, duty 50% */
    tone(0);
    u32 previous = 0;
    for (;;) {
        /* Keys are read at the top of the picture, just after the host wrote them. */
        while (REG16(VCOUNT) >= 160) {
        }
        u32 pressed = ~REG16(KEYINPUT) & 0x3ffu;
        *(volatile u32*)0x02000000 = pressed;
        if (pressed != previous) tone(pressed);
        previous = pressed;
        for (u32 i = 0; i < 10; ++i) fill_rows(16 * i, 16, (pressed >> i) & 1 ? 0x03E0 : 0x001F);
        while (REG16(VCOUNT) < 160) {
        }
    }
}
