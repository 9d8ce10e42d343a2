/* Block copies through DMA channel 3 and the external work RAM arena.

   A DMA transfer runs to completion before the store that starts it returns,
   so nothing here waits for the channel. */
#include "demo.h"

void dma_copy32(const void *src, void *dst, u32 words)
{
    REG_DMA_CNT_H(3) = 0;
    REG_DMA_SAD(3) = (u32)src;
    REG_DMA_DAD(3) = (u32)dst;
    REG_DMA_CNT_L(3) = (u16)words;
    REG_DMA_CNT_H(3) = DMA_ENABLE | DMA_32BIT;
}

void dma_copy16(const void *src, void *dst, u32 halfwords)
{
    REG_DMA_CNT_H(3) = 0;
    REG_DMA_SAD(3) = (u32)src;
    REG_DMA_DAD(3) = (u32)dst;
    REG_DMA_CNT_L(3) = (u16)halfwords;
    REG_DMA_CNT_H(3) = DMA_ENABLE;
}

/* Buffers that are filled at start-up live past the linked external work
   RAM data; they are handed out once and never freed. */
extern char __ewram_end[];
static u32 ewram_next;

void *ewram_alloc(u32 bytes)
{
    if (ewram_next == 0)
        ewram_next = ((u32)__ewram_end + 31) & ~31u;
    void *p = (void *)ewram_next;
    ewram_next += (bytes + 31) & ~31u;
    return p;
}
