#include "bios.h"

void bios(machine*, uint32_t) {}
