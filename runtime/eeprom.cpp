#include "eeprom.h"

void ee_write(machine*, uint32_t) {}
uint32_t ee_read(machine*) { return 1; }
void eeprom_flush(machine*) {}
