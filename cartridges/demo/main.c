/* The demo cartridge: what a new user of nurv sees first, and the workload
   that its regression runs and benchmarks measure.

   Mode 4 with two pages: each frame is drawn in software into the hidden
   page (a plasma, a flat-shaded gem, a band with stars and a scroller) while
   the other is on show, and the pages swap in vertical blank. Sprites add
   the save counter and sparkles; window 0 keeps the sprites and the colour
   effects out of the band; a per-line darkening, reloaded by horizontal-blank
   DMA, shades the top and bottom of the plasma; pressing A flashes the
   screen through the brightness effect.

   The d-pad moves the gem, B changes its shape, A adds one to the counter
   kept in the EEPROM save. Nothing but the keys and the save decides what
   happens, so every run with the same input gives the same frames. */
#include "demo.h"

#define GEM_MIN_X 60
#define GEM_MAX_X 180
#define GEM_MIN_Y 60
#define GEM_MAX_Y 96
#define FADE_FRAMES 48
#define FLASH_LEVEL 14

#define BLD_BRIGHTEN 0x0080
#define BLD_DARKEN 0x00C0

static volatile u32 vblank_count;
static u32 fetch_refills;

/* Per-line darkness (BLDY) for lines 1-160, fed by DMA 0 at each
   horizontal blank; entry 0 is stored by hand in vertical blank. */
static u16 line_fx[SCREEN_H + 1];

static u16 plasma_colours[128]; /* the 64-colour cycle, twice over */
static u16 rainbow[64];

IWRAM_CODE void irq_service(void)
{
    u32 pending = REG_IF & REG_IE;
    if (pending & IRQ_DMA1)
        sound_irq_refill();
    if (pending & IRQ_VBLANK)
        ++vblank_count;
    REG_IF = (u16)pending;
}

static u16 rgb(u32 r, u32 g, u32 b) { return (u16)(r | g << 5 | b << 10); }

static u16 mix_colour(const u8 *a, const u8 *b, u32 t, u32 steps)
{
    u32 c[3];
    for (u32 k = 0; k < 3; ++k)
        c[k] = (a[k] * (steps - t) + b[k] * t) / steps;
    return rgb(c[0], c[1], c[2]);
}

/* Four key colours per theme around the plasma's colour cycle. */
static const u8 themes[4][4][3] = {
    {{1, 3, 10}, {0, 12, 17}, {14, 24, 28}, {9, 3, 17}},   /* ocean */
    {{5, 0, 2}, {21, 3, 0}, {28, 18, 2}, {13, 1, 7}},      /* fire */
    {{0, 5, 3}, {3, 17, 7}, {17, 26, 8}, {1, 10, 14}},     /* jungle */
    {{10, 2, 12}, {24, 7, 17}, {28, 21, 25}, {6, 8, 22}},  /* candy */
};

static void set_theme(u32 theme)
{
    const u8(*keys)[3] = themes[theme & 3];
    for (u32 i = 0; i < 64; ++i) {
        u32 k = i / 16;
        u16 c = mix_colour(keys[k], keys[(k + 1) & 3], i % 16, 16);
        plasma_colours[i] = c;
        plasma_colours[i + 64] = c;
    }
}

static void setup_palettes(void)
{
    /* The gem: four hues of sixteen shades, the brightest ones whitened. */
    static const u8 hues[4][3] = {{7, 14, 31}, {5, 27, 27}, {19, 9, 31}, {22, 26, 31}};
    for (u32 h = 0; h < 4; ++h)
        for (u32 s = 0; s < 16; ++s) {
            u32 c[3];
            for (u32 k = 0; k < 3; ++k) {
                u32 v = hues[h][k] * (s + 2) / 15;
                if (s > 12)
                    v += (31 - (v > 31 ? 31 : v)) * (s - 12) / 4;
                c[k] = v > 31 ? 31 : v;
            }
            MEM_PALETTE[PAL_GEM + h * 16 + s] = rgb(c[0], c[1], c[2]);
        }

    /* The band: a bright rim, then blue fading into black; then the stars. */
    static const u8 rim[3] = {12, 24, 31}, top[3] = {4, 7, 15}, bottom[3] = {0, 0, 3};
    MEM_PALETTE[PAL_BAND] = rgb(rim[0], rim[1], rim[2]);
    for (u32 y = 1; y < 28; ++y)
        MEM_PALETTE[PAL_BAND + y] = mix_colour(top, bottom, y - 1, 27);
    MEM_PALETTE[PAL_BAND + 28] = rgb(9, 9, 13);
    MEM_PALETTE[PAL_BAND + 29] = rgb(17, 17, 22);
    MEM_PALETTE[PAL_BAND + 30] = rgb(28, 28, 31);

    /* The scroller's shadow; its rows take colours from the rainbow. */
    MEM_PALETTE[PAL_TEXT + 8] = rgb(0, 0, 2);
    static const u8 bow[6][3] = {{31, 8, 8}, {31, 28, 6}, {8, 31, 8}, {6, 28, 31}, {12, 10, 31}, {31, 8, 28}};
    for (u32 i = 0; i < 64; ++i) {
        u32 k = i * 6 / 64;
        u32 t = i * 6 % 64;
        rainbow[i] = mix_colour(bow[k], bow[(k + 1) % 6], t, 64);
    }
}

static void wait_vblank(void)
{
    static u32 seen;
    while (vblank_count == seen)
        bios_halt();
    seen = vblank_count;
}

/* The line effects of the coming frame: a vignette at the top and bottom of
   the plasma, deepened while fading in; or a uniform flash. */
static u32 make_line_fx(u32 frame, u32 flash)
{
    if (flash) {
        for (u32 y = 0; y <= SCREEN_H; ++y)
            line_fx[y] = (u16)flash;
        return BLD_BRIGHTEN;
    }
    u32 fade = frame < FADE_FRAMES ? 16 - frame * 16 / FADE_FRAMES : 0;
    for (u32 y = 0; y <= SCREEN_H; ++y) {
        u32 v = 0;
        if (y < 24)
            v = (24 - y) / 3;
        else if (y >= 100 && y < PLASMA_H)
            v = (y - 100) / 3;
        line_fx[y] = (u16)(v > fade ? v : fade);
    }
    return BLD_DARKEN;
}

static void start_line_fx(u32 effect)
{
    REG_BLDCNT = (u16)(LAYER_BG2 | effect | (LAYER_BG2 | LAYER_BACKDROP) << 8);
    REG_DMA_CNT_H(0) = 0;
    REG_BLDY = line_fx[0];
    REG_DMA_SAD(0) = (u32)&line_fx[1];
    REG_DMA_DAD(0) = MEM_IO + 0x054;
    REG_DMA_CNT_L(0) = 1;
    REG_DMA_CNT_H(0) = DMA_ENABLE | DMA_AT_HBLANK | DMA_REPEAT | DMA_DEST_FIXED;
}

int main(void)
{
    REG_DISPCNT = DISPCNT_MODE4 | DISPCNT_BG2;

    font_init();
    plasma_setup();
    band_setup();
    sprites_setup();
    setup_palettes();

    u32 saves = save_load();
    set_theme(saves);

    REG_WIN0H = 0 << 8 | SCREEN_W;
    REG_WIN0V = BAND_Y << 8 | SCREEN_H;
    REG_WININ = LAYER_BG2;
    REG_WINOUT = LAYER_BG2 | LAYER_OBJ | WIN_EFFECTS;
    REG_BLDALPHA = 12 | 8 << 8;
    REG_BG2CNT = 1;

    REG_DISPSTAT = 0x0008; /* vertical-blank interrupt */
    REG_IE = IRQ_VBLANK | IRQ_DMA1;
    REG_IME = 1;
    sound_init();

    s32 gem_x = 132, gem_y = 68;
    u32 shape = 0;
    u32 held = 0;
    u32 flash = 0;
    u32 ax = 0, ay = 0, az = 0;
    u32 back = 1;
    (void)fetch_refills;

    for (u32 frame = 0;; ++frame) {
        u32 keys = ~REG_KEYINPUT & 0x3FF;
        u32 pressed = keys & ~held;
        held = keys;

        if (keys & KEY_LEFT)
            gem_x -= 2;
        if (keys & KEY_RIGHT)
            gem_x += 2;
        if (keys & KEY_UP)
            gem_y -= 2;
        if (keys & KEY_DOWN)
            gem_y += 2;
        gem_x = gem_x < GEM_MIN_X ? GEM_MIN_X : gem_x > GEM_MAX_X ? GEM_MAX_X : gem_x;
        gem_y = gem_y < GEM_MIN_Y ? GEM_MIN_Y : gem_y > GEM_MAX_Y ? GEM_MAX_Y : gem_y;
        if (pressed & KEY_B)
            shape = (shape + 1) % MESH_COUNT;
        if ((pressed & KEY_A) && saves < 9999) {
            ++saves;
            save_store(saves);
            set_theme(saves);
            flash = FLASH_LEVEL;
        }
        ax += 3;
        ay += 5;
        az += 2;

        sound_frame();

        u8 *page = (u8 *)(MEM_VRAM + (back ? PAGE_SIZE : 0));
        plasma_frame(page, frame);
        band_draw(page);
        gem_draw(page, &meshes[shape], gem_x, gem_y, ax, ay, az);
        scroller_draw(page, frame * 2);
        sprites_frame(frame, gem_x, gem_y, saves);
        u32 effect = make_line_fx(frame, flash);
        if (flash)
            --flash;

        wait_vblank();
        REG_DISPCNT = (u16)(DISPCNT_MODE4 | DISPCNT_BG2 | DISPCNT_OBJ | DISPCNT_OBJ_1D | DISPCNT_WIN0 |
                            (back ? DISPCNT_PAGE : 0));
        back ^= 1;
        sprites_commit();
        start_line_fx(effect);
        dma_copy32(&plasma_colours[(frame >> 1) & 62], (void *)&MEM_PALETTE[PAL_PLASMA], 32);
        for (u32 r = 0; r < 8; ++r)
            MEM_PALETTE[PAL_TEXT + r] = rainbow[(r * 5 + frame) & 63];
    }
}
