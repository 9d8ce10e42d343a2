// The scanline renderer.
#pragma once

#include "machine.h"

// Draws row m->line (0..159) of the framebuffer.
void scanline(machine* m);
