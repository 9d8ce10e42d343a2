#include "sound.h"

void sound_write(machine*, uint32_t, uint32_t) {}
void audio_tick(machine*, uint32_t) {}
