/* Interrupts from display timing: vertical blanks counted over several frames with halts between them, the handler's entry state, IF acknowledge, the interrupted code's registers and flags, IME gating, horizontal blanks per frame and the line match. */
#include "hw.h"

u32 spin_check(volatile u32 *counter);
u32 bl_storm(u32 count);

static volatile u32 vblanks, hblanks, vcount_hits, vcount_line, hblanks_at_vblank[3];
static volatile u32 seen_cpsr, seen_io_base;

/* ARM, so that it can read its own status word. */
__attribute__((target("arm"))) void irq_service(u32 io_base) {
    u32 cpsr;
    __asm__ volatile("mrs %0, cpsr" : "=r"(cpsr));
    seen_cpsr = cpsr;
    seen_io_base = io_base;
    u16 pending = REG_IF;
    if (pending & IRQ_HBLANK) hblanks++;
    if (pending & IRQ_VCOUNT) {
        vcount_hits++;
        vcount_line = REG_VCOUNT;
    }
    if (pending & IRQ_VBLANK) {
        if (vblanks < 3) hblanks_at_vblank[vblanks] = hblanks;
        vblanks++;
        *(volatile u16 *)0x03007FF8 |= 1; /* the flag VBlankIntrWait waits for on hardware */
    }
    REG_IF = pending;
}

int main(void) {
    REG_DISPSTAT = 0x0008;
    REG_IE = IRQ_VBLANK;
    REG_IF = 0xffff;
    REG_IME = 1;

    /* Four halts, each ended by the next vertical blank at line 160. */
    for (u32 i = 1; i <= 4; ++i) {
        bios_halt();
        check(10 + i, REG_VCOUNT, 160);
        check(20 + i, vblanks, i);
    }
    check(30, REG_IF & IRQ_VBLANK, 0);
    check(31, seen_io_base, 0x04000000);
    check(32, seen_cpsr & 0xff, 0x92); /* IRQ mode, IRQs masked, ARM state */
    bios_intr_wait();
    bios_vblank_intr_wait();
    check(33, vblanks, 6);

    /* Taken in the middle of a Thumb loop: everything comes back. */
    check(40, spin_check(&vblanks), 0);
    check(41, vblanks, 7);

    /* IME off: the request waits; IME on: taken before the next instruction. */
    REG_IME = 0;
    while (REG_VCOUNT != 159) {
    }
    while (REG_VCOUNT != 161) {
    }
    check(50, REG_IF & IRQ_VBLANK, IRQ_VBLANK);
    u32 before = vblanks;
    REG_IME = 1;
    u32 after = vblanks;
    check(51, after - before, 1);

    /* Horizontal blanks: one per line, 228 per frame; the line match at 100. */
    REG_DISPSTAT = 0x0008 | 0x0010 | 0x0020 | (100 << 8);
    REG_IE = IRQ_VBLANK | IRQ_HBLANK | IRQ_VCOUNT;
    u32 first = vblanks;
    vblanks = 0;
    while (vblanks < 3) {
    }
    check(60, hblanks_at_vblank[1] - hblanks_at_vblank[0], 228);
    check(61, hblanks_at_vblank[2] - hblanks_at_vblank[1], 228);
    check(62, vcount_line, 100);
    check(63, vcount_hits, 3);
    check(64, first, 8);
    u32 lines = hblanks;
    check(65, bl_storm(3000), 9000);
    check(66, hblanks - lines > 40, 1); /* 18,000 instructions span over 40 lines */

    REG_IME = 0;
    REG_IE = 0;
    REG_DISPSTAT = 0;
    return 0;
}
