/* The demo cartridge: shared types, the handheld's registers as this demo uses
   them, and the interfaces between its parts. */
#ifndef DEMO_H
#define DEMO_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;
typedef signed char s8;
typedef short s16;
typedef int s32;

/* Placement. Routines that run every frame live in internal work RAM as ARM
   code (32-bit instructions do more per instruction than Thumb ones). */
#define IWRAM_CODE __attribute__((section(".iwram"), target("arm"), noinline))
#define EWRAM_DATA __attribute__((section(".ewram")))

/* Memory map. */
#define MEM_IO 0x04000000u
#define MEM_PALETTE ((volatile u16 *)0x05000000)
#define MEM_VRAM 0x06000000u
#define MEM_OAM ((volatile u16 *)0x07000000)
#define MEM_EEPROM 0x0D000000u

#define REG16(o) (*(volatile u16 *)(MEM_IO + (o)))
#define REG32(o) (*(volatile u32 *)(MEM_IO + (o)))

/* Display. */
#define REG_DISPCNT REG16(0x000)
#define REG_DISPSTAT REG16(0x004)
#define REG_VCOUNT REG16(0x006)
#define REG_BG2CNT REG16(0x00C)
#define REG_BG2PA REG16(0x020)
#define REG_BG2PB REG16(0x022)
#define REG_BG2PC REG16(0x024)
#define REG_BG2PD REG16(0x026)
#define REG_BG2X REG32(0x028)
#define REG_BG2Y REG32(0x02C)
#define REG_WIN0H REG16(0x040)
#define REG_WIN1H REG16(0x042)
#define REG_WIN0V REG16(0x044)
#define REG_WIN1V REG16(0x046)
#define REG_WININ REG16(0x048)
#define REG_WINOUT REG16(0x04A)
#define REG_BLDCNT REG16(0x050)
#define REG_BLDALPHA REG16(0x052)
#define REG_BLDY REG16(0x054)

#define DISPCNT_MODE4 0x0004
#define DISPCNT_PAGE 0x0010
#define DISPCNT_OBJ_1D 0x0040
#define DISPCNT_BG2 0x0400
#define DISPCNT_OBJ 0x1000
#define DISPCNT_WIN0 0x2000

/* Window and blend layer bits. */
#define LAYER_BG2 0x04
#define LAYER_OBJ 0x10
#define LAYER_BACKDROP 0x20
#define WIN_EFFECTS 0x20

/* Sound. */
#define REG_SOUND1CNT_L REG16(0x060)
#define REG_SOUND1CNT_H REG16(0x062)
#define REG_SOUND1CNT_X REG16(0x064)
#define REG_SOUND2CNT_L REG16(0x068)
#define REG_SOUND2CNT_H REG16(0x06C)
#define REG_SOUND3CNT_L REG16(0x070)
#define REG_SOUND3CNT_H REG16(0x072)
#define REG_SOUND3CNT_X REG16(0x074)
#define REG_SOUND4CNT_L REG16(0x078)
#define REG_SOUND4CNT_H REG16(0x07C)
#define REG_SOUNDCNT_L REG16(0x080)
#define REG_SOUNDCNT_H REG16(0x082)
#define REG_SOUNDCNT_X REG16(0x084)
#define REG_WAVE_RAM(i) REG16(0x090 + 2 * (i))
#define ADDR_FIFO_A (MEM_IO + 0x0A0)

/* DMA channel x. */
#define REG_DMA_SAD(x) REG32(0x0B0 + 12 * (x))
#define REG_DMA_DAD(x) REG32(0x0B4 + 12 * (x))
#define REG_DMA_CNT_L(x) REG16(0x0B8 + 12 * (x))
#define REG_DMA_CNT_H(x) REG16(0x0BA + 12 * (x))

#define DMA_DEST_FIXED 0x0040
#define DMA_SRC_FIXED 0x0100
#define DMA_REPEAT 0x0200
#define DMA_32BIT 0x0400
#define DMA_AT_HBLANK 0x2000
#define DMA_AT_FIFO 0x3000
#define DMA_IRQ 0x4000
#define DMA_ENABLE 0x8000

/* Timers. */
#define REG_TM_CNT_L(t) REG16(0x100 + 4 * (t))
#define REG_TM_CNT_H(t) REG16(0x102 + 4 * (t))
#define TIMER_IRQ 0x0040
#define TIMER_ENABLE 0x0080

/* Keys: 0 = pressed in the register; the demo works with 1 = pressed. */
#define REG_KEYINPUT REG16(0x130)
#define KEY_A 0x0001
#define KEY_B 0x0002
#define KEY_SELECT 0x0004
#define KEY_START 0x0008
#define KEY_RIGHT 0x0010
#define KEY_LEFT 0x0020
#define KEY_UP 0x0040
#define KEY_DOWN 0x0080
#define KEY_R 0x0100
#define KEY_L 0x0200

/* Interrupts. */
#define REG_IE REG16(0x200)
#define REG_IF REG16(0x202)
#define REG_IME REG16(0x208)
#define IRQ_VBLANK 0x0001
#define IRQ_DMA1 0x0200

/* Screen. */
#define SCREEN_W 240
#define SCREEN_H 160
#define PAGE_SIZE 0xA000u
/* The plasma fills the lines above the band; the band at the bottom carries
   the scroller. */
#define PLASMA_H 128
#define BAND_Y PLASMA_H
#define BAND_H (SCREEN_H - PLASMA_H)

/* Background palette layout (mode 4 indices). */
#define PAL_PLASMA 64 /* 64 entries, cycled */
#define PAL_GEM 128   /* 2 hues x 16 shades */
#define PAL_TEXT 192  /* the scroller and its shadow */
#define PAL_BAND 224  /* 32 entries, one per band line */

/* Tables made by gen_tables.py. */
struct mesh {
    u8 vertex_count;
    u8 face_count;
    const s8 *vertices;  /* x, y, z per vertex, circumradius 64 */
    const u8 *faces;     /* per face: corner count, then the corners */
    const s16 *normals;  /* x, y, z per face, Q14 */
};
#define MESH_COUNT 4
extern const struct mesh meshes[MESH_COUNT];
extern const s16 sine_q14[1024];
extern const u16 square_note[128];
extern const u16 wave_note[128];

static inline s32 sin_q14(u32 angle) { return sine_q14[angle & 1023]; }
static inline s32 cos_q14(u32 angle) { return sine_q14[(angle + 256) & 1023]; }

/* sys.s */
void bios_halt(void);
s32 bios_div(s32 numerator, s32 denominator);
u32 bios_sqrt(u32 value);
void bios_fast_copy(const void *src, void *dst, u32 words);
void bios_fast_fill(const u32 *value, void *dst, u32 words);
void *memcpy(void *dst, const void *src, unsigned n);
void *memset(void *dst, int value, unsigned n);

/* dma.c */
void dma_copy32(const void *src, void *dst, u32 words);
void dma_copy16(const void *src, void *dst, u32 halfwords);
void *ewram_alloc(u32 bytes);

/* font.c */
#define GLYPH_COUNT 64
/* 8 rows of 8 pixels per glyph, bit 7 leftmost; codes 32 to 95. */
extern u8 font_bits[GLYPH_COUNT][8];
void font_init(void);
u32 font_index(char c);

/* save.c */
u32 save_load(void);
void save_store(u32 count);

/* sound.c */
void sound_init(void);
void sound_frame(void);
void sound_irq_refill(void);

/* plasma.c */
void plasma_setup(void);
void plasma_frame(u8 *page, u32 time);

/* band.c */
void band_setup(void);
void band_draw(u8 *page);
void scroller_draw(u8 *page, u32 frame);

/* gem.c */
void gem_draw(u8 *page, const struct mesh *mesh, s32 cx, s32 cy, u32 ax, u32 ay, u32 az);

/* raster.c */
void raster_setup(void);
void raster_prepare(u32 frame, u32 flash);
void raster_start(void);

/* sprites.c */
void sprites_setup(void);
#define HUD_CHARS 10
void sprites_frame(u32 time, s32 cx, s32 cy, const char *hud);
void sprites_commit(void);

#endif
