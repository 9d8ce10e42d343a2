#include "video.h"

void scanline(machine*) {}
