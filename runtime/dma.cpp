#include "dma.h"

void dma_event(machine*, uint32_t) {}
