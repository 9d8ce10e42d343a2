/* Everything drawn into the mode 4 bitmap, every frame, into the page that
   is not on show: the plasma, the band at the bottom with its stars and the
   scroller, and the gem.

   Mode 4 video memory takes halfword and word stores only (a byte store
   writes its byte to both halves), so single pixels are read, merged and
   written back as halfwords. */
#include "demo.h"

void plasma_row(u32 *dst, const u32 *cols, const u32 *diag1, const u32 *diag2, u32 row);

/* ---- plasma -------------------------------------------------------------

   Each pixel is 64 + four terms of 0-15: one of its column, one of its row
   and one along each diagonal. The column term comes as ready words of four
   pixels; the diagonal terms are laid out as bytes along the diagonal and
   then copied four times, shifted by 0-3 bytes, so that every row can read
   them as aligned words. A row is then only word additions (plasma_row). */

#define DIAG_LEN 372 /* 128 rows + 240 columns, rounded up to whole words */
#define DIAG_WORDS 92

static u8 *wave15;               /* 1024 steps of a sine, 0-15 */
static u32 *cols;                /* 60 words */
static u8 *diag_bytes[2];
static u32 *diag_words[2][4];
static u8 rows[PLASMA_H];

void plasma_setup(void)
{
    wave15 = ewram_alloc(1024);
    for (u32 i = 0; i < 1024; ++i)
        wave15[i] = (u8)(((sine_q14[i] + 16384) * 15 + 16384) >> 15);
    cols = ewram_alloc(SCREEN_W);
    for (u32 d = 0; d < 2; ++d) {
        diag_bytes[d] = ewram_alloc(DIAG_LEN + 4);
        for (u32 s = 0; s < 4; ++s)
            diag_words[d][s] = ewram_alloc(DIAG_WORDS * 4);
    }
}

/* n bytes of wave15 sampled every step (Q8) from start (Q8). */
IWRAM_CODE static void sample_wave(u8 *out, u32 n, u32 start, u32 step)
{
    const u8 *w = wave15;
    while (n--) {
        *out++ = w[(start >> 8) & 1023];
        start += step;
    }
}

IWRAM_CODE static void shift_copies(const u8 *bytes, u32 **out)
{
    const u32 *w = (const u32 *)bytes;
    u32 *o = out[0];
    for (u32 k = 0; k < DIAG_WORDS; ++k)
        o[k] = w[k];
    for (u32 s = 1; s < 4; ++s) {
        o = out[s];
        u32 lo = 8 * s, hi = 32 - 8 * s;
        for (u32 k = 0; k < DIAG_WORDS; ++k)
            o[k] = (w[k] >> lo) | (w[k + 1] << hi);
    }
}

IWRAM_CODE void plasma_frame(u8 *page, u32 t)
{
    static u8 a[SCREEN_W], b[SCREEN_W];

    /* Column term: two waves drifting in opposite directions. */
    sample_wave(a, SCREEN_W, t * 3 * 256, 7 * 256 + 40);
    sample_wave(b, SCREEN_W, (300 - t * 5) * 256, 13 * 256);
    u8 *cb = (u8 *)cols;
    for (u32 x = 0; x < SCREEN_W; ++x)
        cb[x] = (u8)(PAL_PLASMA + ((a[x] + b[x]) >> 1));

    /* Row term. */
    sample_wave(a, PLASMA_H, t * 2 * 256, 9 * 256);
    sample_wave(b, PLASMA_H, (700 - t * 4) * 256, 5 * 256 + 128);
    for (u32 y = 0; y < PLASMA_H; ++y)
        rows[y] = (u8)((a[y] + b[y]) >> 1);

    /* Diagonals: index x + y, and x - y + 127. */
    sample_wave(diag_bytes[0], DIAG_LEN + 4, t * 4 * 256, 6 * 256);
    sample_wave(diag_bytes[1], DIAG_LEN + 4, (512 - t * 3) * 256, 4 * 256 + 96);
    shift_copies(diag_bytes[0], diag_words[0]);
    shift_copies(diag_bytes[1], diag_words[1]);

    for (u32 y = 0; y < PLASMA_H; ++y) {
        u32 o2 = 127 - y;
        plasma_row((u32 *)(page + y * SCREEN_W), cols,
                   diag_words[0][y & 3] + (y >> 2),
                   diag_words[1][o2 & 3] + (o2 >> 2),
                   rows[y] * 0x01010101u);
    }
}

/* ---- band, stars and scroller ----------------------------------------- */

#define STAR_COUNT 40
/* The band's lines take the first shades of its palette; the stars the
   three after them. */
#define BAND_SHADES 28
#define SCROLL_BASE_Y (BAND_Y + 8)

static const char scroll_text[] =
    "     WELCOME TO NURV!  THE GEM, THE PLASMA, THE TUNE AND THE DRUMS ARE ALL "
    "MADE ON THE FLY, EVERY FRAME.   D-PAD: MOVE THE GEM   A: SAVE (THE COUNT "
    "SURVIVES A RESTART)   B: NEXT SHAPE   *   GREETINGS TO EVERYONE WHO READS "
    "SCROLLERS TO THE END ...   ";
#define SCROLL_LEN (sizeof scroll_text - 1)

static u8 *band_image;
static u8 scroll_glyphs[SCROLL_LEN];
static u8 font_cols[GLYPH_COUNT][8]; /* per glyph column: bit r = row r */
static s8 wobble[1024];
static u32 star_x[STAR_COUNT];  /* Q8 */
static u8 star_y[STAR_COUNT];
static u8 star_speed[STAR_COUNT];

void band_setup(void)
{
    band_image = ewram_alloc(SCREEN_W * BAND_H);
    for (u32 y = 0; y < BAND_H; ++y)
        for (u32 x = 0; x < SCREEN_W; ++x)
            band_image[y * SCREEN_W + x] = (u8)(PAL_BAND + (y < BAND_SHADES ? y : BAND_SHADES - 1));

    for (u32 i = 0; i < SCROLL_LEN; ++i)
        scroll_glyphs[i] = (u8)font_index(scroll_text[i]);
    for (u32 g = 0; g < GLYPH_COUNT; ++g)
        for (u32 c = 0; c < 8; ++c) {
            u32 bits = 0;
            for (u32 r = 0; r < 8; ++r)
                bits |= ((font_bits[g][r] >> (7 - c)) & 1u) << r;
            font_cols[g][c] = (u8)bits;
        }
    for (u32 i = 0; i < 1024; ++i)
        wobble[i] = (s8)((sine_q14[i] * 5) >> 14);

    u32 seed = 0x2545F491;
    for (u32 i = 0; i < STAR_COUNT; ++i) {
        seed = seed * 1103515245u + 12345u;
        star_x[i] = (seed >> 8) % (SCREEN_W << 8);
        seed = seed * 1103515245u + 12345u;
        star_y[i] = (u8)(BAND_Y + 3 + (seed >> 16) % (BAND_H - 4));
        star_speed[i] = (u8)(1 + i % 3);
    }
}

IWRAM_CODE static void plot(u8 *page, u32 x, u32 y, u32 colour)
{
    volatile u16 *h = (volatile u16 *)(page + y * SCREEN_W + (x & ~1u));
    if (x & 1)
        *h = (u16)((*h & 0x00FF) | colour << 8);
    else
        *h = (u16)((*h & 0xFF00) | colour);
}

IWRAM_CODE void band_draw(u8 *page)
{
    dma_copy32(band_image, page + BAND_Y * SCREEN_W, SCREEN_W * BAND_H / 4);
    for (u32 i = 0; i < STAR_COUNT; ++i) {
        u32 x = star_x[i] - star_speed[i] * 96;
        if ((s32)x < 0)
            x += SCREEN_W << 8;
        star_x[i] = x;
        plot(page, x >> 8, star_y[i], PAL_BAND + BAND_SHADES - 1 + star_speed[i]);
    }
}

/* Draws one pass of the scroller: the text is 8x8 glyphs doubled to 16x16,
   so every glyph column is one aligned halfword wide; each column rides its
   own point of a sine wave. */
IWRAM_CODE static void scroller_pass(u8 *page, u32 scroll, u32 dx, u32 dy, int shadow)
{
    u32 first = scroll >> 1;
    for (u32 hx = 0; hx + dx < SCREEN_W / 2; ++hx) {
        u32 fc = first + hx;
        u32 ch = (fc >> 3) % SCROLL_LEN;
        u32 bits = font_cols[scroll_glyphs[ch]][fc & 7];
        if (!bits)
            continue;
        s32 y0 = SCROLL_BASE_Y + dy + wobble[(fc * 24 + scroll * 6) & 1023];
        u16 *p = (u16 *)(page + y0 * SCREEN_W) + hx + dx;
        for (u32 r = 0; r < 8; ++r, p += SCREEN_W) {
            if (bits & (1u << r)) {
                u32 c = shadow ? PAL_TEXT + 8 : PAL_TEXT + r;
                u16 v = (u16)(c | c << 8);
                p[0] = v;
                p[SCREEN_W / 2] = v;
            }
        }
    }
}

IWRAM_CODE void scroller_draw(u8 *page, u32 scroll)
{
    scroller_pass(page, scroll, 1, 2, 1);
    scroller_pass(page, scroll, 0, 0, 0);
}

/* ---- the gem ------------------------------------------------------------

   A convex polyhedron, rotated, projected with perspective and drawn as
   flat-shaded polygons. Faces turned away from the eye are skipped, so the
   rest never overlap and need no sorting. Projected corners keep 4 bits
   below the pixel; a pixel is filled when its centre lies inside, and an
   edge is always walked from its upper to its lower end, so two faces that
   share an edge meet without gaps or overlap. */

#define EYE_DISTANCE 256
#define FOCAL 176 /* the circumradius 64 at the centre becomes 44 pixels */

static s32 edge_l[SCREEN_H], edge_r[SCREEN_H]; /* 16.16 x per row */
static s32 sx[24], sy[24];                      /* 28.4 screen points */
static s32 rx[24], ry[24], rz[24];              /* rotated model points */

IWRAM_CODE static s32 divide(s32 n, s32 d)
{
    register s32 r0 asm("r0") = n;
    register s32 r1 asm("r1") = d;
    asm volatile("swi 0x060000" : "+r"(r0), "+r"(r1) : : "r3");
    return r0;
}

IWRAM_CODE void fill_span(u8 *row, s32 x0, s32 x1, u32 colour)
{
    if (x0 >= x1)
        return;
    if (x0 & 1) {
        volatile u16 *h = (volatile u16 *)(row + x0 - 1);
        *h = (u16)((*h & 0x00FF) | (colour << 8));
        ++x0;
    }
    if (x1 & 1) {
        volatile u16 *h = (volatile u16 *)(row + x1 - 1);
        *h = (u16)((*h & 0xFF00) | colour);
        --x1;
    }
    if (x0 >= x1)
        return;
    u32 c2 = colour | colour << 8;
    if (x0 & 2) {
        *(u16 *)(row + x0) = (u16)c2;
        x0 += 2;
    }
    if (x1 & 2 && x1 > x0) {
        *(u16 *)(row + x1 - 2) = (u16)c2;
        x1 -= 2;
    }
    u32 c4 = c2 | c2 << 16;
    u32 *w = (u32 *)(row + x0);
    u32 *end = (u32 *)(row + x1);
    while (w + 4 <= end) {
        w[0] = c4;
        w[1] = c4;
        w[2] = c4;
        w[3] = c4;
        w += 4;
    }
    while (w < end)
        *w++ = c4;
}

IWRAM_CODE static void walk_edge(s32 xt, s32 yt, s32 xb, s32 yb, s32 *table)
{
    s32 ys = (yt + 7) >> 4, ye = (yb + 7) >> 4;
    if (ye > SCREEN_H)
        ye = SCREEN_H;
    if (ys >= ye)
        return;
    s32 dx = xb - xt, dy = yb - yt;
    s32 step = divide(dx << 16, dy);
    /* From the upper end down to the centre of its first row: 0-15/16. */
    s32 pre = (ys << 4) + 8 - yt;
    s32 x = (xt << 12) + divide((pre * dx) << 12, dy);
    if (ys < 0) {
        x += step * -ys;
        ys = 0;
    }
    for (s32 y = ys; y < ye; ++y) {
        table[y] = x;
        x += step;
    }
}

IWRAM_CODE static void fill_polygon(u8 *page, const u8 *corners, u32 n, u32 colour)
{
    s32 area = 0, top = 0x7FFFFFFF, bottom = -0x7FFFFFFF;
    for (u32 i = 0; i < n; ++i) {
        u32 a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        area += sx[a] * sy[b] - sx[b] * sy[a];
        if (sy[a] < top)
            top = sy[a];
        if (sy[a] > bottom)
            bottom = sy[a];
    }
    if (area == 0)
        return;
    for (u32 i = 0; i < n; ++i) {
        u32 a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        if (sy[a] == sy[b])
            continue;
        /* With a positive area (clockwise on screen, y pointing down) the
           edges that run downwards bound the polygon on its right. */
        int down = sy[b] > sy[a];
        s32 *table = (down == (area > 0)) ? edge_r : edge_l;
        if (down)
            walk_edge(sx[a], sy[a], sx[b], sy[b], table);
        else
            walk_edge(sx[b], sy[b], sx[a], sy[a], table);
    }
    s32 ys = (top + 7) >> 4, ye = (bottom + 7) >> 4;
    if (ys < 0)
        ys = 0;
    if (ye > SCREEN_H)
        ye = SCREEN_H;
    u8 *row = page + ys * SCREEN_W;
    for (s32 y = ys; y < ye; ++y, row += SCREEN_W) {
        s32 x0 = (edge_l[y] + 0x7FFF) >> 16, x1 = (edge_r[y] + 0x7FFF) >> 16;
        if (x0 < 0)
            x0 = 0;
        if (x1 > SCREEN_W)
            x1 = SCREEN_W;
        fill_span(row, x0, x1, colour);
    }
}

/* Light from the upper left, slightly in front (model axes: y up, z away
   from the eye), Q14 unit vector. */
#define LIGHT_X (-7094)
#define LIGHT_Y 10642
#define LIGHT_Z (-10642)

IWRAM_CODE void gem_draw(u8 *page, const struct mesh *mesh, s32 cx, s32 cy, u32 ax, u32 ay, u32 az)
{
    /* Rotation: about z, then x, then y; Q14. */
    s32 sa = sin_q14(ax), ca = cos_q14(ax);
    s32 sb = sin_q14(ay), cb = cos_q14(ay);
    s32 sc = sin_q14(az), cc = cos_q14(az);
    s32 m[9];
    /* R = Ry(b) * Rx(a) * Rz(c) */
    m[0] = (cb * cc + sb * ((sa * sc) >> 14)) >> 14;
    m[1] = (-cb * sc + sb * ((sa * cc) >> 14)) >> 14;
    m[2] = (sb * ca) >> 14;
    m[3] = (ca * sc) >> 14;
    m[4] = (ca * cc) >> 14;
    m[5] = -sa;
    m[6] = (-sb * cc + cb * ((sa * sc) >> 14)) >> 14;
    m[7] = (sb * sc + cb * ((sa * cc) >> 14)) >> 14;
    m[8] = (cb * ca) >> 14;

    const s8 *v = mesh->vertices;
    for (u32 i = 0; i < mesh->vertex_count; ++i, v += 3) {
        s32 x = v[0], y = v[1], z = v[2];
        s32 X = (m[0] * x + m[1] * y + m[2] * z) >> 14;
        s32 Y = (m[3] * x + m[4] * y + m[5] * z) >> 14;
        s32 Z = (m[6] * x + m[7] * y + m[8] * z) >> 14;
        rx[i] = X;
        ry[i] = Y;
        rz[i] = Z;
        s32 w = Z + EYE_DISTANCE;
        sx[i] = (cx << 4) + divide(X * FOCAL * 16, w);
        sy[i] = (cy << 4) - divide(Y * FOCAL * 16, w);
    }

    const u8 *f = mesh->faces;
    const s16 *nrm = mesh->normals;
    for (u32 i = 0; i < mesh->face_count; ++i, nrm += 3) {
        u32 n = *f++;
        const u8 *corners = f;
        f += n;
        s32 nx = (m[0] * nrm[0] + m[1] * nrm[1] + m[2] * nrm[2]) >> 14;
        s32 ny = (m[3] * nrm[0] + m[4] * nrm[1] + m[5] * nrm[2]) >> 14;
        s32 nz = (m[6] * nrm[0] + m[7] * nrm[1] + m[8] * nrm[2]) >> 14;
        u32 p = corners[0];
        /* Seen when the normal points back toward the eye at (0, 0, -D). */
        if (nx * rx[p] + ny * ry[p] + nz * (rz[p] + EYE_DISTANCE) >= 0)
            continue;
        s32 lit = (nx * LIGHT_X + ny * LIGHT_Y + nz * LIGHT_Z) >> 14;
        s32 level = 3;
        if (lit > 0)
            level += (lit * 12) >> 14;
        if (lit > 15400)
            level = 15;
        fill_polygon(page, corners, n, PAL_GEM + (i & 3) * 16 + (u32)level);
    }
}

