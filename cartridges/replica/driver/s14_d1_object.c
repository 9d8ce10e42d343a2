/* Checks of the display-object routine (0x0801533c): what it writes for
   one call each of six cases, set up and called through the helper that
   gives it its five stack words (s14_object_call). Ids 0x0eb000 + n.

   The routine's memory: object count 0x020211d0, key count 0x020211d4, key
   table 0x020211d8 (16 words), limit word 0x02021218, request words
   0x02021230 (three), plain-object record 0x02021240, object table
   0x02021250 (16 slots of 16 bytes). Worked out by hand from its rules
   (the stack words are attributes 0-2 (A0-A2), the attribute word (AW) and
   the palette key):
     - a key above 15 not in the table is added while the table has at most
       15 keys: entry (count) takes the key, the count goes up, the request
       words become the key, 0x05000200 + 32 x index and 0x84000008; the
       index found or added (the key itself when it is 15 or less, and when
       the table is full and the key is not in it) is ORed into AW at bit 12;
     - when the limit word is at most 95 (signed) and x + width at most
       0x200, the object is written: unless the mode is 1, slot (count AND
       15) gets A0, A1, x at +0, +2, +4, the limit word's low byte at +12 and
       its byte +13 one up (mod 256); the slot, or for mode 1 the record, gets
       A2, y and AW (as ORed) at +6, +8, +10; the object count goes up by 1.
   The cases:
     1 keys {0x100, 0x200}, key 0x300: added as index 2; request 0x300,
       0x05000240; AW 0x0abc -> 0x2abc; count 0x21 -> slot 1 (0x02021260),
       byte +13 4 -> 5, limit 7 at +12; count 0x22.
     2 keys {0x100, 0x200}, key 0x200: found at 1 by the loop; AW 1 -> 0x1001;
       mode 1 with limit 95 (not above 95): the record gets 0x4444, 0x66,
       0x1001; slot 2 keeps its marker; count 0x22 -> 0x23.
     3 keys {0x100}, key 0x100: found at 0; AW 0x0123 stays; x + width =
       0x1f8 + 0x10 = 0x208 is past 0x200: nothing written, count stays 5.
     4 key 7 (an index already): AW 0 -> 0x7000; limit 96: nothing written,
       count stays 0x10.
     5 no keys, key 0x1234: the first key, index 0; request 0x1234,
       0x05000200; AW 0x0100 stays; count 0x0f -> slot 15 (0x02021340), its
       byte +13 0xff -> 0; count 0x10.
     6 16 keys 0x100-0x10f, key 0x999: not found, the table full, so AW 0
       -> 0x999 << 12 = 0x00999000; limit 100: nothing written; the key
       count stays 16. */
#include "replica.h"

#define ID(n) (0x0eb000u + (n))

#define OBJECTS 0x020211d0u
#define KEYS 0x020211d4u
#define KEY_TABLE 0x020211d8u
#define LIMIT 0x02021218u
#define REQUEST 0x02021230u
#define PLAIN 0x02021240u
#define TABLE 0x02021250u

extern void s14_object_call(void);
extern u32 s14_object_words[5];

struct object_case {
    u32 keys;         /* keys in the table before: 0x100, 0x200, ... or 0x100 + i */
    u32 full;         /* 1: the 16 keys 0x100 + i */
    u32 objects, limit, mode, x, width, y;
    u32 key, word;    /* the palette key and the attribute word passed */
    u32 word_after;
    u32 written;      /* 1: the object is written (count up by 1) */
    u32 slot;         /* the slot or record the stack words go to */
    u32 added;        /* 1: a key is added; its request words */
    u32 request_key, request_bank;
    u32 keys_after;
};

static const struct object_case object_cases[] = {
    {2, 0, 0x21, 7, 0, 0x30, 0x10, 0x44, 0x300, 0x0abc, 0x2abc, 1, TABLE + 16, 1, 0x300, 0x05000240, 3},
    {2, 0, 0x22, 95, 1, 0x50, 0x20, 0x66, 0x200, 0x0001, 0x1001, 1, PLAIN, 0, 0, 0, 2},
    {1, 0, 0x05, 7, 0, 0x1f8, 0x10, 0x44, 0x100, 0x0123, 0x0123, 0, 0, 0, 0, 0, 1},
    {1, 0, 0x10, 96, 0, 0x10, 0x10, 0x44, 7, 0, 0x7000, 0, 0, 0, 0, 0, 1},
    {0, 0, 0x0f, 0, 2, 0, 0, 1, 0x1234, 0x0100, 0x0100, 1, TABLE + 0xf0, 1, 0x1234, 0x05000200, 1},
    {16, 1, 0x30, 100, 0, 0x10, 0x10, 0x44, 0x999, 0, 0x00999000, 0, 0, 0, 0, 0, 16},
};
#define OBJECT_CASES (sizeof object_cases / sizeof object_cases[0])

static void object_cases_run(const struct replica_call *c, const struct replica_regs *unused, u32 pass) {
    (void)c, (void)unused, (void)pass;
    for (u32 i = 0; i < OBJECT_CASES; ++i) {
        const struct object_case *k = &object_cases[i];
        const u32 id = 16 * (i + 1);
        W32(KEYS) = k->keys;
        for (u32 j = 0; j < 16; ++j) W32(KEY_TABLE + 4 * j) = k->full ? 0x100 + j : 0x100 * (j + 1);
        W32(OBJECTS) = k->objects;
        W32(LIMIT) = k->limit;
        for (u32 j = 0; j < 3; ++j) W32(REQUEST + 4 * j) = 0;
        for (u32 j = 0; j < 16; j += 4) W32(PLAIN + j) = 0;
        /* Markers in every slot; byte +13 of the slot this count picks. */
        for (u32 j = 0; j < 16 * 16; j += 4) W32(TABLE + j) = 0xdeadbeefu;
        const u32 own = TABLE + 16 * (k->objects & 15);
        W8(own + 13) = i == 4 ? 0xff : 4;
        s14_object_words[0] = 0x1111;
        s14_object_words[1] = 0x2222;
        s14_object_words[2] = i == 1 ? 0x4444 : 0x3333;
        s14_object_words[3] = k->word;
        s14_object_words[4] = k->key;

        struct replica_regs r = {{0}};
        r.r[0] = k->mode;
        r.r[1] = k->x;
        r.r[2] = k->width;
        r.r[3] = k->y;
        r.r[9] = (u32)s14_object_call;
        replica_invoke(&r, 9);

        check(ID(id + 0), s14_object_words[3], k->word_after);
        check(ID(id + 1), W32(OBJECTS), k->objects + k->written);
        check(ID(id + 2), W32(KEYS), k->keys_after);
        check(ID(id + 3), W32(REQUEST + 0), k->added ? k->request_key : 0);
        check(ID(id + 4), W32(REQUEST + 4), k->added ? k->request_bank : 0);
        check(ID(id + 5), W32(REQUEST + 8), k->added ? 0x84000008u : 0);
        if (k->added) check(ID(id + 6), W32(KEY_TABLE + 4 * (k->keys_after - 1)), k->key);
        /* The other stack words come back as they were passed. */
        check(ID(id + 7), s14_object_words[2], i == 1 ? 0x4444 : 0x3333);
        check(ID(id + 8), s14_object_words[4], k->key);
        if (k->written) {
            check(ID(id + 9), W16(k->slot + 6), s14_object_words[2]);
            check(ID(id + 10), W16(k->slot + 8), k->y);
            check(ID(id + 11), W16(k->slot + 10), k->word_after & 0xffffu);
        }
        if (k->written && k->mode != 1) {
            check(ID(id + 12), W16(own + 0), 0x1111);
            check(ID(id + 13), W16(own + 2), 0x2222);
            check(ID(id + 14), W16(own + 4), k->x);
            check(ID(id + 15), W8(own + 12), k->limit & 0xffu);
            check(ID(0x100 + i), W8(own + 13), i == 4 ? 0 : 5);
        } else {
            /* Nothing in the slot this count picks, nor (mode 1 aside) in the record. */
            check(ID(id + 12), W32(own + 0), 0xdeadbeefu);
            check(ID(id + 13), W8(own + 13), 4);
            if (!k->written) check(ID(id + 14), W32(PLAIN + 8), 0);
        }
    }
}
REPLICA_ENTRY(s14_d1_object_cases) = {
    .target = 0, .via = 14, .set = 14, .first = 5, .period = 16, .check = object_cases_run,
};
