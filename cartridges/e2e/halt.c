/* Halts through the BIOS (service 0x02) with no interrupt enabled, for ever:
   the CPU stays halted, and only the host's halted budget units move time on. */
#include "hw.h"

int main(void) {
    REG16(DISPCNT) = MODE3_BG2;
    for (;;) __asm__ volatile("swi 0x02");
}
