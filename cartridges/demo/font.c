/* The demo's own 8x8 font: bold strokes two pixels wide so that it still
   reads when the scroller doubles it. Only the characters the demo prints
   are drawn; the rest of codes 32-95 stay blank. */
#include "demo.h"

/* Glyph rows indexed by font_index, one byte per row with bit 7 the leftmost pixel; a code with no
   entry in glyphs keeps the zero rows of static storage and so draws blank; band_setup turns these
   rows into columns, so font_init has to run before it. */
u8 font_bits[GLYPH_COUNT][8];

/* One hand-drawn glyph: the character it replaces and its top seven rows as text. */
struct glyph {
    char code;
    /* Each string needs at least 8 characters; 'X' marks a lit pixel and any other character a
       dark one. */
    const char *rows[7];
};

/* Lists only the characters the demo prints; space is absent, so its slot 0 stays blank. */
static const struct glyph glyphs[] = {
    {'!', {"..XX....", "..XX....", "..XX....", "..XX....", "..XX....", "........", "..XX...."}},
    {'\'', {"..XX....", "..XX....", ".XX.....", "........", "........", "........", "........"}},
    {'*', {"...X....", "X..X..X.", ".X.X.X..", "..XXX...", ".X.X.X..", "X..X..X.", "...X...."}},
    {'%', {"XX...X..", "XX..XX..", "...XX...", "..XX....", ".XX..XX.", "XX...XX.", "........"}},
    {'+', {"........", "...X....", "...X....", "XXXXXXX.", "...X....", "...X....", "........"}},
    {',', {"........", "........", "........", "........", "........", "..XX....", ".XX....."}},
    {'-', {"........", "........", "........", ".XXXXX..", "........", "........", "........"}},
    {'.', {"........", "........", "........", "........", "........", "..XX....", "..XX...."}},
    {'/', {"......X.", ".....XX.", "....XX..", "...XX...", "..XX....", ".XX.....", "XX......"}},
    {'0', {".XXXXX..", "XX...XX.", "XX..XXX.", "XX.X.XX.", "XXX..XX.", "XX...XX.", ".XXXXX.."}},
    {'1', {"..XX....", ".XXX....", "XXXX....", "..XX....", "..XX....", "..XX....", "XXXXXX.."}},
    {'2', {".XXXXX..", "XX...XX.", ".....XX.", "...XXX..", ".XXX....", "XX......", "XXXXXXX."}},
    {'3', {".XXXXX..", "XX...XX.", ".....XX.", "..XXXX..", ".....XX.", "XX...XX.", ".XXXXX.."}},
    {'4', {"....XX..", "...XXX..", "..XXXX..", ".XX.XX..", "XXXXXXX.", "....XX..", "....XX.."}},
    {'5', {"XXXXXXX.", "XX......", "XXXXXX..", ".....XX.", ".....XX.", "XX...XX.", ".XXXXX.."}},
    {'6', {"..XXXX..", ".XX.....", "XX......", "XXXXXX..", "XX...XX.", "XX...XX.", ".XXXXX.."}},
    {'7', {"XXXXXXX.", ".....XX.", "....XX..", "...XX...", "..XX....", "..XX....", "..XX...."}},
    {'8', {".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXX.."}},
    {'9', {".XXXXX..", "XX...XX.", "XX...XX.", ".XXXXXX.", ".....XX.", "....XX..", ".XXXX..."}},
    {':', {"........", "..XX....", "..XX....", "........", "..XX....", "..XX....", "........"}},
    {'?', {".XXXXX..", "XX...XX.", ".....XX.", "...XXX..", "..XX....", "........", "..XX...."}},
    {'A', {".XXXXX..", "XX...XX.", "XX...XX.", "XXXXXXX.", "XX...XX.", "XX...XX.", "XX...XX."}},
    {'B', {"XXXXXX..", "XX...XX.", "XX...XX.", "XXXXXX..", "XX...XX.", "XX...XX.", "XXXXXX.."}},
    {'C', {".XXXXX..", "XX...XX.", "XX......", "XX......", "XX......", "XX...XX.", ".XXXXX.."}},
    {'D', {"XXXXX...", "XX..XX..", "XX...XX.", "XX...XX.", "XX...XX.", "XX..XX..", "XXXXX..."}},
    {'E', {"XXXXXXX.", "XX......", "XX......", "XXXXXX..", "XX......", "XX......", "XXXXXXX."}},
    {'F', {"XXXXXXX.", "XX......", "XX......", "XXXXXX..", "XX......", "XX......", "XX......"}},
    {'G', {".XXXXX..", "XX...XX.", "XX......", "XX.XXXX.", "XX...XX.", "XX...XX.", ".XXXXXX."}},
    {'H', {"XX...XX.", "XX...XX.", "XX...XX.", "XXXXXXX.", "XX...XX.", "XX...XX.", "XX...XX."}},
    {'I', {"XXXXXX..", "..XX....", "..XX....", "..XX....", "..XX....", "..XX....", "XXXXXX.."}},
    {'J', {"....XXX.", ".....XX.", ".....XX.", ".....XX.", "XX...XX.", "XX...XX.", ".XXXXX.."}},
    {'K', {"XX...XX.", "XX..XX..", "XX.XX...", "XXXX....", "XX.XX...", "XX..XX..", "XX...XX."}},
    {'L', {"XX......", "XX......", "XX......", "XX......", "XX......", "XX......", "XXXXXXX."}},
    {'M', {"XX...XX.", "XXX.XXX.", "XXXXXXX.", "XX.X.XX.", "XX...XX.", "XX...XX.", "XX...XX."}},
    {'N', {"XX...XX.", "XXX..XX.", "XXXX.XX.", "XX.XXXX.", "XX..XXX.", "XX...XX.", "XX...XX."}},
    {'O', {".XXXXX..", "XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", ".XXXXX.."}},
    {'P', {"XXXXXX..", "XX...XX.", "XX...XX.", "XXXXXX..", "XX......", "XX......", "XX......"}},
    {'Q', {".XXXXX..", "XX...XX.", "XX...XX.", "XX...XX.", "XX.X.XX.", "XX..XX..", ".XXX.XX."}},
    {'R', {"XXXXXX..", "XX...XX.", "XX...XX.", "XXXXXX..", "XX.XX...", "XX..XX..", "XX...XX."}},
    {'S', {".XXXXX..", "XX...XX.", "XX......", ".XXXXX..", ".....XX.", "XX...XX.", ".XXXXX.."}},
    {'T', {"XXXXXXX.", "..XXX...", "..XXX...", "..XXX...", "..XXX...", "..XXX...", "..XXX..."}},
    {'U', {"XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", ".XXXXX.."}},
    {'V', {"XX...XX.", "XX...XX.", "XX...XX.", "XX...XX.", ".XX.XX..", "..XXX...", "...X...."}},
    {'W', {"XX...XX.", "XX...XX.", "XX...XX.", "XX.X.XX.", "XXXXXXX.", "XXX.XXX.", "XX...XX."}},
    {'X', {"XX...XX.", "XX...XX.", ".XX.XX..", "..XXX...", ".XX.XX..", "XX...XX.", "XX...XX."}},
    {'Y', {"XX...XX.", "XX...XX.", ".XX.XX..", "..XXX...", "..XXX...", "..XXX...", "..XXX..."}},
    {'Z', {"XXXXXXX.", ".....XX.", "....XX..", "...XX...", "..XX....", ".XX.....", "XXXXXXX."}},
};

/* Maps a character to its slot in font_bits, 0 to 63, by subtracting 32; 'A' (65) gives 33 and '0'
   (48) gives 16. */
u32 font_index(char c)
{
    /* Lower case lies at 97-122, beyond the table's last code 95, so it is folded onto the
       capitals first: 'a' becomes 'A' and then 33. */
    if (c >= 'a' && c <= 'z')
        c = (char)(c - 'a' + 'A');
    /* Anything outside 32-95, such as '~' (126) or a control code, falls back to slot 0, the blank
       space glyph, so a caller never indexes past GLYPH_COUNT. */
    if (c < 32 || c > 95)
        return 0;
    return (u32)(c - 32);
}

void font_init(void)
{
    /* The order of the table matters only when two entries share a code: the later one overwrites
       the earlier. */
    for (u32 g = 0; g < sizeof glyphs / sizeof glyphs[0]; ++g) {
        /* The destination goes through font_index, so each glyph lands where the scroller will
           look it up. */
        u8 *dst = font_bits[font_index(glyphs[g].code)];
        for (u32 r = 0; r < 7; ++r) {
            const char *row = glyphs[g].rows[r];
            u32 bits = 0;
            /* Builds one row byte from left to right; "..XX...." sets 0x80 >> 2 and 0x80 >> 3,
               giving 0x30. */
            for (u32 x = 0; x < 8; ++x)
                if (row[x] == 'X')
                    bits |= 0x80u >> x;
            dst[r] = (u8)bits;
        }
        /* The table gives only seven rows, so the eighth is cleared explicitly, leaving a blank
           line below every drawn glyph. */
        dst[7] = 0;
    }
}
