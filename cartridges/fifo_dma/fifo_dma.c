/* Timers and the sound FIFO: timer 0 overflows clock FIFO A, DMA 1 refills it 16 bytes at a time (counted by its interrupt), timer 1 cascades on timer 0, prescaled timers and the timer interrupt. aux 0 = the sample stream's address. */
#include "hw.h"

static volatile u32 dma1_irqs, timer2_irqs, other_irqs;

/* Byte i of the stream is i, so the last byte played tells how many were. */
static const s8 stream[128] = {
#define ROW(b) b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7
    ROW(0), ROW(8), ROW(16), ROW(24), ROW(32), ROW(40), ROW(48), ROW(56),
    ROW(64), ROW(72), ROW(80), ROW(88), ROW(96), ROW(104), ROW(112), ROW(120)};

void irq_service(u32 io_base) {
    (void)io_base;
    u16 pending = REG_IF;
    if (pending & IRQ_DMA(1)) dma1_irqs++;
    if (pending & IRQ_TIMER(2)) timer2_irqs++;
    if (pending & ~(IRQ_DMA(1) | IRQ_TIMER(2))) other_irqs++;
    REG_IF = pending;
}

int main(void) {
    RESULT->aux[0] = (u32)stream;
    REG_SOUNDCNT_X = 0x0080;
    REG_SOUNDCNT_H = 0x0b04; /* FIFO A: full volume, both sides, timer 0, reset */
    check(1, REG_SOUNDCNT_H & 0x0800, 0);

    REG_DMASAD(1) = (u32)stream;
    REG_DMADAD(1) = ADDR_FIFO_A;
    REG_DMACNT_L(1) = 4;
    /* enable, interrupt, sound FIFO timing, 32-bit, repeat; the destination
       control says increment, which a FIFO refill ignores */
    REG_DMACNT_H(1) = 0x8000 | 0x4000 | 0x3000 | 0x0400 | 0x0200;
    REG_IF = 0xffff;
    REG_IE = IRQ_DMA(1) | IRQ_TIMER(2);
    REG_IME = 1;

    REG_TMCNT_L(1) = 0;
    REG_TMCNT_H(1) = 0x0084; /* cascade on timer 0 */
    REG_TMCNT_L(0) = 0xfc00; /* 1024 cycles per sample */
    REG_TMCNT_H(0) = 0x0080;
    check(2, dma1_irqs, 0);
    while (REG_TMCNT_L(1) < 65) {
    }
    REG_TMCNT_H(0) = 0;
    u32 overflows = REG_TMCNT_L(1);
    check(3, overflows, 65);
    /* Overflow 1 finds the FIFO empty and refills it (16); overflow 2 pops to
       15 and refills (31); after that a refill comes whenever a pop leaves 16,
       at overflows 17, 33, 49 and 65. */
    check(4, dma1_irqs, 6);
    check(5, REG_DMACNT_H(1) & 0x8000, 0x8000); /* repeating: still enabled */

    /* Prescalers: timer 2 counts every 64 cycles and interrupts every 16
       counts; timer 3 counts every 256 cycles. Eight interrupts of timer 2 are
       8192 cycles, 32 counts of timer 3, plus what the handler and this loop
       take. */
    REG_TMCNT_L(3) = 0;
    REG_TMCNT_H(3) = 0x0082;
    REG_TMCNT_L(2) = 0xfff0;
    REG_TMCNT_H(2) = 0x00c1;
    while (timer2_irqs < 8) {
    }
    u32 t3 = REG_TMCNT_L(3);
    check(6, t3 >= 32 && t3 <= 33, 1);
    REG_TMCNT_H(2) = 0;
    REG_TMCNT_H(3) = 0;
    u32 held = REG_TMCNT_L(3);
    for (volatile int i = 0; i < 200; ++i) {
    }
    check(7, REG_TMCNT_L(3), held); /* a stopped timer holds its count */
    check(8, other_irqs, 0);

    REG_IME = 0;
    REG_IE = 0;
    return 0;
}
