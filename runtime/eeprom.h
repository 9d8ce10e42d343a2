// The cartridge's 8 KiB serial EEPROM and its save file.
#pragma once

#include "machine.h"

void ee_write(machine* m, uint32_t value);
uint32_t ee_read(machine* m);
void eeprom_flush(machine* m);

// Removes the temporary files that flushes of this save left behind when
// their program was killed (see platform_remove_stale_temporaries), and says
// so. Called at start-up.
void save_remove_stale_temporaries(const char* save_path);
