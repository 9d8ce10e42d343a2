/* Freestanding definitions for C cartridges: I/O register addresses, the
   result block, the check routine of crt0 and the BIOS calls. */
#ifndef KIT_HW_H
#define KIT_HW_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;
typedef signed char s8;
typedef short s16;
typedef int s32;
typedef unsigned long long u64;
typedef long long s64;

#define REG16(a) (*(volatile u16 *)(a))
#define REG32(a) (*(volatile u32 *)(a))

#define REG_DISPCNT REG16(0x04000000)
#define REG_DISPSTAT REG16(0x04000004)
#define REG_VCOUNT REG16(0x04000006)
#define REG_BG2CNT REG16(0x0400000C)
#define REG_BG2PA REG16(0x04000020)
#define REG_BG2PB REG16(0x04000022)
#define REG_BG2PC REG16(0x04000024)
#define REG_BG2PD REG16(0x04000026)
#define REG_BG2X REG32(0x04000028)
#define REG_BG2Y REG32(0x0400002C)
#define REG_WIN0H REG16(0x04000040)
#define REG_WIN1H REG16(0x04000042)
#define REG_WIN0V REG16(0x04000044)
#define REG_WIN1V REG16(0x04000046)
#define REG_WININ REG16(0x04000048)
#define REG_WINOUT REG16(0x0400004A)
#define REG_BLDCNT REG16(0x04000050)
#define REG_BLDALPHA REG16(0x04000052)
#define REG_BLDY REG16(0x04000054)
#define REG_SOUNDCNT_L REG16(0x04000080)
#define REG_SOUNDCNT_H REG16(0x04000082)
#define REG_SOUNDCNT_X REG16(0x04000084)
#define ADDR_FIFO_A 0x040000A0u
#define REG_DMASAD(x) REG32(0x040000B0 + 12 * (x))
#define REG_DMADAD(x) REG32(0x040000B4 + 12 * (x))
#define REG_DMACNT_L(x) REG16(0x040000B8 + 12 * (x))
#define REG_DMACNT_H(x) REG16(0x040000BA + 12 * (x))
#define REG_TMCNT_L(t) REG16(0x04000100 + 4 * (t))
#define REG_TMCNT_H(t) REG16(0x04000102 + 4 * (t))
#define REG_IE REG16(0x04000200)
#define REG_IF REG16(0x04000202)
#define REG_IME REG16(0x04000208)

#define PALETTE ((volatile u16 *)0x05000000)
#define SPRITE_PALETTE ((volatile u16 *)0x05000200)
#define VRAM ((volatile u16 *)0x06000000)
#define OAM ((volatile u16 *)0x07000000)

#define IRQ_VBLANK 0x0001
#define IRQ_HBLANK 0x0002
#define IRQ_VCOUNT 0x0004
#define IRQ_TIMER(t) (0x0008 << (t))
#define IRQ_DMA(x) (0x0100 << (x))

/* The result block that crt0 opens and the test harness reads. */
struct result_block {
    u32 magic;
    u32 state; /* 1 running, 2 done (main returned) */
    u32 checks;
    u32 failures;
    u32 first_id; /* the first failing check and its two values */
    u32 got;
    u32 want;
    u32 last_id; /* the last check reached */
    u32 aux[8];  /* the cartridge's own words */
};
#define RESULT ((volatile struct result_block *)0x0203FF00)

/* Counts a check; the first mismatch is kept with its id and values. */
void check(u32 id, u32 got, u32 want);

/* BIOS calls. The service number sits in the low byte of a Thumb SWI and in
   bits 16-23 of an ARM SWI. */
#if defined(__thumb__)
#define KIT_SWI(n) "swi " #n
#else
#define KIT_SWI(n) "swi " #n " << 16"
#endif

static inline void bios_halt(void) { __asm__ volatile(KIT_SWI(0x02) ::: "r0", "r1", "r2", "r3", "memory"); }
static inline void bios_intr_wait(void) { __asm__ volatile(KIT_SWI(0x04) ::: "r0", "r1", "r2", "r3", "memory"); }
static inline void bios_vblank_intr_wait(void) {
    __asm__ volatile(KIT_SWI(0x05) ::: "r0", "r1", "r2", "r3", "memory");
}
static inline void bios_cpu_set(const void *src, void *dst, u32 control) {
    register u32 r0 __asm__("r0") = (u32)src;
    register u32 r1 __asm__("r1") = (u32)dst;
    register u32 r2 __asm__("r2") = control;
    __asm__ volatile(KIT_SWI(0x0B) : "+r"(r0), "+r"(r1), "+r"(r2) : : "r3", "memory");
}
static inline void bios_cpu_fast_set(const void *src, void *dst, u32 control) {
    register u32 r0 __asm__("r0") = (u32)src;
    register u32 r1 __asm__("r1") = (u32)dst;
    register u32 r2 __asm__("r2") = control;
    __asm__ volatile(KIT_SWI(0x0C) : "+r"(r0), "+r"(r1), "+r"(r2) : : "r3", "memory");
}

/* Waits until the display enters the vertical blank (line 160). */
static inline void wait_vblank_start(void) {
    while (REG_VCOUNT == 160) {
    }
    while (REG_VCOUNT != 160) {
    }
}

#endif
