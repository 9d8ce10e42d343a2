// The four DMA channels.
#pragma once

#include "machine.h"

// Events passed to dma_event.
constexpr uint32_t dma_immediate = 0;
constexpr uint32_t dma_vblank = 1;
constexpr uint32_t dma_hblank = 2;
constexpr uint32_t dma_fifo_a = 4;
constexpr uint32_t dma_fifo_b = 5;

// Runs, in channel order, every enabled channel that waits for the event.
void dma_event(machine* m, uint32_t timing);
