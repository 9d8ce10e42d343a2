// Tone, wave and noise channels, the FIFOs and the mixer.
#pragma once

#include "machine.h"

void sound_write(machine* m, uint32_t offset, uint32_t value);
void audio_tick(machine* m, uint32_t cycles);
