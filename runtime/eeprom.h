// The cartridge's 8 KiB serial EEPROM and its save file.
#pragma once

#include "machine.h"

void ee_write(machine* m, uint32_t value);
uint32_t ee_read(machine* m);
void eeprom_flush(machine* m);
