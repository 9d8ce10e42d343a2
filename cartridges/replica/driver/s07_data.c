/* Data of set 7 that must be valid before any entry runs: the routines reach
   them through words of their literal pools. */
#include "replica.h"

/* The word `draw_buffer`: the base of the bitmap that the quad fills write
   (mode 4, frame 0). */
u32 s07_draw_buffer = 0x06000000u;
