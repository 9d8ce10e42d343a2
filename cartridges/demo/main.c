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
#define GEM_MIN_Y 56
#define GEM_MAX_Y 80
#define FLASH_LEVEL 14

static volatile u32 vblank_count;
/* Per theme, the plasma's 64-colour cycle, twice over so that any 64
   consecutive entries are one turn of it, and the gem's two hues of sixteen
   shades. */
static u16 plasma_colours[4][128];
static u16 gem_colours[4][32];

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

/* The gem of each theme in a stone's colours that stand out against the
   plasma: ruby, sapphire, amethyst, emerald; two hues per stone. */
static const u8 stones[4][2][3] = {
    {{31, 3, 7}, {31, 9, 15}},
    {{5, 11, 31}, {9, 19, 31}},
    {{19, 5, 31}, {26, 11, 31}},
    {{3, 27, 10}, {10, 31, 19}},
};

static void make_themes(void)
{
    for (u32 t = 0; t < 4; ++t) {
        for (u32 i = 0; i < 64; ++i) {
            u32 k = i / 16;
            u16 c = mix_colour(themes[t][k], themes[t][(k + 1) & 3], i % 16, 16);
            plasma_colours[t][i] = c;
            plasma_colours[t][i + 64] = c;
        }
        /* Shades 0-12 darken the hue; 13-15 whiten it for highlights. */
        static const u8 white[3] = {31, 31, 31};
        for (u32 h = 0; h < 2; ++h)
            for (u32 s = 0; s < 16; ++s) {
                u8 c[3];
                for (u32 k = 0; k < 3; ++k)
                    c[k] = (u8)(stones[t][h][k] * (s < 13 ? s + 4 : 16) / 16);
                gem_colours[t][h * 16 + s] = s < 13 ? rgb(c[0], c[1], c[2]) : mix_colour(c, white, s - 12, 4);
            }
    }
}

static void setup_palettes(void)
{
    /* The band: a bright rim, then blue fading into black; then the stars. */
    static const u8 rim[3] = {12, 24, 31}, top[3] = {4, 7, 15}, bottom[3] = {0, 0, 3};
    MEM_PALETTE[PAL_BAND] = rgb(rim[0], rim[1], rim[2]);
    for (u32 y = 1; y < 28; ++y)
        MEM_PALETTE[PAL_BAND + y] = mix_colour(top, bottom, y - 1, 27);
    MEM_PALETTE[PAL_BAND + 28] = rgb(9, 9, 13);
    MEM_PALETTE[PAL_BAND + 29] = rgb(17, 17, 22);
    MEM_PALETTE[PAL_BAND + 30] = rgb(28, 28, 31);

    /* The scroller's shadow; the text's own entry is rewritten line by line. */
    MEM_PALETTE[PAL_TEXT + 1] = rgb(0, 0, 2);
}

static u32 vblank_seen;

/* Waits for the next vertical blank and tells how many lines the work since
   the last one took (228 or more when it ran past the next one). */
static u32 wait_vblank(void)
{
    u32 seen = vblank_seen;
    u32 missed = vblank_count - seen;
    u32 line = REG_VCOUNT;
    /* On a blank line with no new blank counted, the interrupt of this
       blank is still to be taken: the work ran into it. */
    if (line >= SCREEN_H && missed == 0)
        missed = 1;
    u32 used = (line >= SCREEN_H ? line - SCREEN_H : line + 228 - SCREEN_H) + 228 * missed;
    while (vblank_count == seen)
        bios_halt();
    vblank_seen = vblank_count;
    return used;
}

/* "LABEL 1234" into the ten characters of the panel. */
static void format_hud(char *out, const char *label, u32 value)
{
    u32 i = 0;
    while (*label)
        out[i++] = *label++;
    while (i < 6)
        out[i++] = ' ';
    for (u32 div = 1000; div; div /= 10)
        out[i++] = (char)('0' + value / div % 10);
    out[i] = 0;
}

int main(void)
{
    REG_DISPCNT = DISPCNT_MODE4 | DISPCNT_BG2;

    font_init();
    plasma_setup();
    band_setup();
    sprites_setup();
    setup_palettes();
    raster_setup();

    make_themes();
    u32 saves = save_load();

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
    /* Start the first frame at the top of a vertical blank. */
    vblank_seen = vblank_count;
    wait_vblank();

    s32 gem_x = 132, gem_y = 68;
    u32 shape = 0;
    u32 held = 0;
    u32 flash = 0;
    u32 ax = 0, ay = 0, az = 0;
    u32 back = 1;
    u32 peak = 0;
    char hud[HUD_CHARS + 1];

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
        scroller_draw(page, frame);
        /* Select shows the busiest frame so far, in per cent of a frame. */
        if (keys & KEY_SELECT)
            format_hud(hud, "PEAK%", peak * 100 / 228);
        else
            format_hud(hud, "SAVES", saves);
        sprites_frame(frame, gem_x, gem_y, hud);
        raster_prepare(frame, flash);
        if (flash)
            --flash;

        u32 used = wait_vblank();
        if (used > peak)
            peak = used;
        REG_DISPCNT = (u16)(DISPCNT_MODE4 | DISPCNT_BG2 | DISPCNT_OBJ | DISPCNT_OBJ_1D | DISPCNT_WIN0 |
                            (back ? DISPCNT_PAGE : 0));
        back ^= 1;
        sprites_commit();
        raster_start();
        dma_copy16(&plasma_colours[saves & 3][(frame >> 1) & 63], (void *)&MEM_PALETTE[PAL_PLASMA], 64);
        dma_copy16(gem_colours[saves & 3], (void *)&MEM_PALETTE[PAL_GEM], 32);
    }
}
