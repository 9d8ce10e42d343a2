/* Runs three frames, then executes a Thumb halfword that decodes to no
   instruction (0xB100): the run must stop as unsupported. */
#include "hw.h"

int main(void) {
    REG16(DISPCNT) = MODE3_BG2;
    for (int i = 0; i < 3; ++i) wait_vblank();
    __asm__ volatile(".hword 0xb100");
    for (;;) {
    }
}
