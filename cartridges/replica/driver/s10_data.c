/* Data of set 10 that its routines reach through their literal words. */
#include "replica.h"

/* The pointer words of the five pointer-call routines (0x08005e14,
   0x08005ef8, 0x08005f0c, 0x08005f20, 0x08005f34, in that order): the code
   each one calls. They start at the bx lr veneer, so a call returns at once;
   entries and tests point them elsewhere and put them back. */
u32 s10_pointer_words[5] = {0x08018e19u, 0x08018e19u, 0x08018e19u, 0x08018e19u, 0x08018e19u};
