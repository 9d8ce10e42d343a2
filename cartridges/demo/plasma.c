/* The plasma: the top 128 lines of every frame, drawn anew.

   Each pixel is a palette index 64 + four terms of at most 15: a column
   term, a row term and one term along each diagonal. Four bytes of pixels
   are one word, and since no sum reaches 128 no byte ever carries into the
   next, so a row is built from word additions alone (plasma_row in sys.s): 16 pixels
   take three block loads, twelve additions and one block store.

   The diagonal terms are waves that travel a whole number of pixels per
   step, so every frame's diagonal is a window of one fixed table, laid out
   four times with 0-3 bytes of shift so that any window starts on a word.
   The column and row terms are two waves each, drifting against each other;
   they are sampled afresh every frame. */
#include "demo.h"

void plasma_row(u32 *dst, const u32 *cols, const u32 *diag1, const u32 *diag2, u32 row);

/* A diagonal wave: wave15 sampled at step per pixel, periodic over period
   pixels (a power of two). starts[m] points at the words of the pixel
   offset m - 128 (modulo the period), so a frame can walk 128 rows either
   way from any offset without wrapping. */
#define DIAGONAL_SLACK 128
struct diagonal {
    u32 step;
    u32 period;
    const u32 **starts;
};

static u8 wave15[1024]; /* one turn of a sine, 0-15 */
static u8 wave7[1024];  /* the same, 0-7 */
static u32 cols[SCREEN_W / 4];
static u32 rows[PLASMA_H / 4];
static struct diagonal diagonals[2] = {{6, 512, 0}, {5, 1024, 0}};

static void diagonal_setup(struct diagonal *d)
{
    u32 len = d->period + SCREEN_W + 8;
    u8 *bytes = ewram_alloc(len);
    for (u32 m = 0; m < len; ++m)
        bytes[m] = wave15[(m * d->step) & 1023];
    u32 words = d->period / 4 + SCREEN_W / 4;
    u32 *copies[4];
    for (u32 s = 0; s < 4; ++s) {
        copies[s] = ewram_alloc(words * 4);
        for (u32 k = 0; k < words; ++k) {
            const u8 *b = bytes + 4 * k + s;
            copies[s][k] = b[0] | b[1] << 8 | b[2] << 16 | (u32)b[3] << 24;
        }
    }
    u32 count = d->period + 2 * DIAGONAL_SLACK;
    d->starts = ewram_alloc(count * sizeof *d->starts);
    for (u32 m = 0; m < count; ++m) {
        u32 offset = (m - DIAGONAL_SLACK) & (d->period - 1);
        d->starts[m] = copies[offset & 3] + (offset >> 2);
    }
}

void plasma_setup(void)
{
    for (u32 i = 0; i < 1024; ++i) {
        wave15[i] = (u8)(((sine_q14[i] + 16384) * 15 + 16384) >> 15);
        wave7[i] = (u8)(((sine_q14[i] + 16384) * 7 + 16384) >> 15);
    }
    diagonal_setup(&diagonals[0]);
    diagonal_setup(&diagonals[1]);
}

/* The sum of two half-height waves, sampled n times, plus base, packed four
   to a word. Phases and steps keep the table index in their top 10 bits. */
IWRAM_CODE static void two_waves(u32 *out, u32 n, u32 a, u32 da, u32 b, u32 db, u32 base)
{
    const u8 *w = wave7;
    for (u32 k = 0; k < n / 4; ++k) {
        u32 p0 = w[a >> 22] + w[b >> 22];
        a += da;
        b += db;
        u32 p1 = w[a >> 22] + w[b >> 22];
        a += da;
        b += db;
        u32 p2 = w[a >> 22] + w[b >> 22];
        a += da;
        b += db;
        u32 p3 = w[a >> 22] + w[b >> 22];
        a += da;
        b += db;
        out[k] = base + (p0 | p1 << 8 | p2 << 16 | p3 << 24);
    }
}

IWRAM_CODE void plasma_frame(u8 *page, u32 t)
{
    /* Angles in 1024ths of a turn, in the top 10 bits of a word. */
    const u32 turn = 1u << 22;
    two_waves(cols, SCREEN_W, t * 3 * turn, 7 * turn + (turn >> 8) * 40, (300 - t * 5) * turn, 13 * turn,
              PAL_PLASMA * 0x01010101u);
    two_waves(rows, PLASMA_H, t * 2 * turn, 9 * turn, (700 - t * 4) * turn, 5 * turn + turn / 2, 0);

    /* The first diagonal runs along x + y and moves 3 pixels every 4
       frames; the second along x - y, 5 pixels every 8 frames the other
       way. */
    const u32 *const *d1 = diagonals[0].starts + DIAGONAL_SLACK + (((t * 3) >> 2) & (diagonals[0].period - 1));
    const u32 *const *d2 = diagonals[1].starts + DIAGONAL_SLACK + ((127 - ((t * 5) >> 3)) & (diagonals[1].period - 1));
    const u8 *r = (const u8 *)rows;
    u32 *dst = (u32 *)page;
    for (u32 y = 0; y < PLASMA_H; ++y, dst += SCREEN_W / 4) {
        u32 term = *r++;
        term |= term << 8;
        plasma_row(dst, cols, *d1++, *d2--, term | term << 16);
    }
}
