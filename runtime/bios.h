// The BIOS services the cartridge calls through SWI.
#pragma once

#include "machine.h"

void bios(machine* m, uint32_t service);
