/* Entries of set 13: each of its nine routines is called through the call
   veneer bx r3, the way the game's code reaches a routine through a
   register; the ones that other routines reach only by a BL are entered
   here directly as well. Where a routine's effect follows from its
   definition, it is checked: the decimal digits (made with five divisions
   through the interworking stub), the event recorder's slot, the record
   reset, and the result of the sectioned routine for a selector that no
   section takes. */
#include "replica.h"

#define ID(n) (0x0d0000u + (n))
#define VIA_R3 3

/* This set's scratch (REPLICA_SCRATCH(13) = 0x0201c000), as the routines'
   literal pools lay it out. */
#define RESET_TABLE ((volatile u8 *)0x0201c000)
#define RESET_RECORD ((volatile u16 *)0x0201c010)
#define RESET_FLAGS ((volatile u8 *)0x0201c020)
#define EVENT_TABLE ((volatile u32 *)0x0201c600)
#define EVENT_COUNTS ((volatile u32 *)0x0201c620)
#define EVENT_LIMIT ((volatile u32 *)0x0201c640)
#define DIGITS ((volatile u8 *)0x0201c700)
#define OBJECT_FLAGS ((volatile u8 *)0x0201c900)
#define SECTIONS_RECORD ((volatile u8 *)0x0201d000)
#define SCENE_FLAGS ((volatile u8 *)0x0201cb20)
#define SCENE_QUIT ((volatile u8 *)0x0201cb58)

/* The record reset at 0x0801238c. */
static void reset_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    RESET_RECORD[0] = (u16)replica_mix(pass);
    RESET_RECORD[1] = (u16)(pass * 77u);
}
static void reset_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u16 sum = (u16)((u16)replica_mix(pass) + (u16)(pass * 77u));
    for (u32 i = 0; i < 8; ++i) check(ID(1), RESET_TABLE[i], 0xa5);
    check(ID(2), RESET_RECORD[2], sum);
    check(ID(3), RESET_FLAGS[0], sum & 0xff);
    check(ID(4), RESET_FLAGS[22], sum & 0xff);
    check(ID(5), ((volatile u8 *)RESET_RECORD)[6], 0);
}
REPLICA_ENTRY(s13_reset) = {
    .target = 0x0801238d, .via = VIA_R3, .set = 13, .first = 0, .period = 4,
    .prepare = reset_args, .check = reset_check,
};

/* The event recorder at 0x0801084c: the id lands in its slot and the
   slot's count goes up by one while it stays within the limit. */
static u32 event_before;
static void event_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = replica_mix(pass + 1000) & 0x7f;
    *EVENT_LIMIT = 0x7fffffff;
    event_before = EVENT_COUNTS[r->r[0] & 7];
}
static void event_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    const u32 id = replica_mix(pass + 1000) & 0x7f;
    check(ID(10), EVENT_TABLE[id & 7], id);
    check(ID(11), EVENT_COUNTS[id & 7], event_before + 1);
}
REPLICA_ENTRY(s13_events) = {
    .target = 0x0801084d, .via = VIA_R3, .set = 13, .first = 1, .period = 4,
    .prepare = event_args, .check = event_check,
};

/* The decimal digits at 0x08010910: the value's low 20 bits in six digit
   bytes, leading zeros blank (10) unless the column is 234; the count
   follows the digits. */
static void digits_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    static const u32 values[] = {0, 7, 10, 99, 100, 999, 1000, 12345, 99999, 100000, 999999, 1048575};
    const u32 n = sizeof values / sizeof values[0];
    r->r[0] = pass < n ? values[pass] : replica_mix(pass) >> (pass & 15);
    r->r[1] = (pass & 3) == 3 ? 234 : pass & 0xff;
    r->r[2] = pass;
}
static void digits_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in = {{0}};
    (void)r;
    digits_args(c, &in, pass);
    static const u32 divisors[5] = {100000, 10000, 1000, 100, 10};
    u32 v = in.r[0] & 0xfffff, n = 0;
    int started = in.r[1] == 234;
    u8 want[8] = {10, 10, 10, 10, 10, 10, 0, 0};
    for (u32 k = 0; k < 5; ++k) {
        if ((s32)v > (s32)(divisors[k] - 1) || started) {
            const u32 q = v / divisors[k];
            want[n++] = (u8)q;
            v -= q * divisors[k];
            started = 1;
        }
    }
    want[n] = (u8)v;
    ++n;
    want[n] = (u8)n;
    for (u32 i = 0; i <= n; ++i) check(ID(20 + i), DIGITS[i], want[i]);
}
REPLICA_ENTRY(s13_digits) = {
    .target = 0x08010911, .via = VIA_R3, .set = 13, .first = 0, .period = 1,
    .prepare = digits_args, .check = digits_check,
};

/* The object dispatcher at 0x08012600: kinds around and inside the jump
   table's range, with the flags that decide its calls varying. */
static void objects_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = 22 + (pass * 7u) % 112u;
    const u32 h = replica_mix(pass);
    for (u32 i = 0; i < 0x100; i += 4) OBJECT_FLAGS[i] = (u8)((h >> (i >> 3)) & 1);
}
REPLICA_ENTRY(s13_objects) = {
    .target = 0x08012601, .via = VIA_R3, .set = 13, .first = 0, .period = 2,
    .prepare = objects_args,
};

/* The sectioned routine at 0x0800f2d0: arguments through its sections; a
   link calls when the value its section just worked out, or for a few links
   the call-mask byte, passes the link's test. */
static void sections1_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = (pass / 4) % 48;
    SECTIONS_RECORD[0] = (pass & 8) ? 0 : 200;
}
REPLICA_ENTRY(s13_sections1) = {
    .target = 0x0800f2d1, .via = VIA_R3, .set = 13, .first = 1, .period = 4,
    .prepare = sections1_args,
};

/* The same routine with argument 1 and the call-mask byte 225, which its
   first section tests for; the byte is put back after the call. */
static u8 sections1_mask_before;
static void sections1_mask_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c, (void)pass;
    r->r[0] = 1;
    sections1_mask_before = SECTIONS_RECORD[0];
    SECTIONS_RECORD[0] = 225;
}
static void sections1_mask_restore(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c, (void)r, (void)pass;
    SECTIONS_RECORD[0] = sections1_mask_before;
}
REPLICA_ENTRY(s13_sections1_mask) = {
    .target = 0x0800f2d1, .via = VIA_R3, .set = 13, .first = 3, .period = 64,
    .prepare = sections1_mask_args, .check = sections1_mask_restore,
};

/* The 27-section routine at 0x08010a50: a selector no section takes (every
   value is an 8-bit constant above zero) comes back unchanged in r0. */
static void sections2_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 k = pass / 4;
    r->r[0] = (k & 1) ? 1 + (replica_mix(k) % 255) : (k & 2 ? 0x100 + k : 0);
}
static void sections2_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in = {{0}};
    sections2_args(c, &in, pass);
    if (!((pass / 4) & 1)) check(ID(40), r->r[0], in.r[0]);
}
REPLICA_ENTRY(s13_sections2) = {
    .target = 0x08010a51, .via = VIA_R3, .set = 13, .first = 2, .period = 4,
    .prepare = sections2_args, .check = sections2_check,
};

/* The two stream expanders at 0x080123f0 (halfwords) and 0x0801251c
   (bytes), with the offsets, seeds and pass counts varying. */
static void expand_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = replica_mix(pass);
    r->r[1] = pass;
    r->r[2] = replica_mix(pass + 7);
}
REPLICA_ENTRY(s13_expand_halfwords) = {
    .target = 0x080123f1, .via = VIA_R3, .set = 13, .first = 0, .period = 2,
    .prepare = expand_args,
};
REPLICA_ENTRY(s13_expand_bytes) = {
    .target = 0x0801251d, .via = VIA_R3, .set = 13, .first = 1, .period = 2,
    .prepare = expand_args,
};

/* The scene runner at 0x08012a50: the stream flag and the quit byte vary,
   so that it runs two or four frames and expands the stream or not. */
static void scene_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    SCENE_FLAGS[0] = (u8)(pass & 16);
    SCENE_QUIT[1] = (u8)(pass & 32);
}
REPLICA_ENTRY(s13_scene) = {
    .target = 0x08012a51, .via = VIA_R3, .set = 13, .first = 3, .period = 16,
    .prepare = scene_args,
};

/* The byte expander with a stream of our own: one control byte 0x0e (a run
   of 0x0e & 7 = 6, the other three blocks off), its tag byte 5 and the bytes
   1-6, two passes. No block leaves a resume mark, so the second pass reads
   the stream from its start again. Worked by hand: pass 1 gives the checksum
   ((0x1234 + 5) & 0xff) + 0 + 1 + (1 + ... + 6) = 0x4f; pass 2 gives
   ((0x4f + 5) & 0xff) + 6 + 1 + 21 = 0x70; the output is 1-6 twice. */
#define STREAM_SOURCE ((volatile u8 *)0x0201c400)
#define STREAM_OUTPUT ((volatile u8 *)0x0201c500)
static void stream_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    static const u8 stream[8] = {0x0e, 5, 1, 2, 3, 4, 5, 6};
    for (u32 i = 0; i < 8; ++i) STREAM_SOURCE[i] = stream[i];
    for (u32 i = 0; i < 16; ++i) STREAM_OUTPUT[i] = 0xee;
}
static void stream_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    check(ID(50), r->r[1], 0x70);
    for (u32 i = 0; i < 6; ++i) {
        check(ID(51), STREAM_OUTPUT[i], i + 1);
        check(ID(51), STREAM_OUTPUT[6 + i], i + 1);
    }
    check(ID(52), STREAM_OUTPUT[12], 0xee);
}
REPLICA_ENTRY(s13_expand_bytes_known) = {
    .target = 0x0801251d, .via = VIA_R3, .set = 13, .first = 2, .period = 4,
    .args = {0, 0x1234, 2}, .prepare = stream_args, .check = stream_check,
};

/* The halfword expander with a stream of our own: block 1's control 0x0004
   (a run of 0x0004 & 7 = 4: 0x1111, 0x2222, 0x3333, 0x4444), then the
   controls 0x0002, 0x0004 and 0x0008 that switch blocks 2, 3 and 4 off, two
   passes. Every pass reads the stream from its start, so the output is the
   run twice and nothing more. */
#define HSTREAM_SOURCE ((volatile u16 *)0x0201c200)
#define HSTREAM_OUTPUT ((volatile u16 *)0x0201c300)
static void hstream_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    static const u16 stream[8] = {0x0004, 0x1111, 0x2222, 0x3333, 0x4444, 0x0002, 0x0004, 0x0008};
    for (u32 i = 0; i < 8; ++i) HSTREAM_SOURCE[i] = stream[i];
    for (u32 i = 0; i < 10; ++i) HSTREAM_OUTPUT[i] = 0xeeee;
}
static void hstream_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    static const u16 want[9] = {0x1111, 0x2222, 0x3333, 0x4444, 0x1111, 0x2222, 0x3333, 0x4444, 0xeeee};
    for (u32 i = 0; i < 9; ++i) check(ID(53), HSTREAM_OUTPUT[i], want[i]);
}
REPLICA_ENTRY(s13_expand_halfwords_known) = {
    .target = 0x080123f1, .via = VIA_R3, .set = 13, .first = 1, .period = 4,
    .args = {0, 0, 2}, .prepare = hstream_args, .check = hstream_check,
};
