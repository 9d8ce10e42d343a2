/* Entries of set 10: every routine of 0x08005238-0x0800877f, called through
   the bx r12 veneer with data of its own in this set's scratch area (the
   addresses are the routines' literal words). Where the result follows from
   the routine's rules alone, the check works it out independently. */
#include "replica.h"

/* Check identifiers of this set are 0x0a0000 plus a small number, so ID(1) is 0x0a0001. Each
   routine's checks keep to their own block of numbers, such as 1 to 4 or 10 to 13, so a failing
   identifier points back to one entry. */
#define ID(n) (0x0a0000u + (n))
#define S10 REPLICA_SCRATCH(10)

extern u32 s10_pointer_words[5];

/* Bit 0 is set on the target so the veneer enters the routine in Thumb state. Every entry here
   goes through the r12 veneer with set 10. The prep and chk arguments may be 0, as in the
   pointer-call entries. */
#define ENTRY(name, addr, first_, period_, prep, chk)                                            \
    REPLICA_ENTRY(name) = {.target = (addr) | 1u, .via = REPLICA_VIA_R12, .set = 10,          \
                           .first = (first_), .period = (period_), .prepare = (prep), .check = (chk)}

/* 0x08005c7c: element count and range counters. */
#define C7C_COUNTERS (S10 + 0x00u)
/* Four elements of 32 bytes each run from 0x40 to 0xbf, ending just below CF4_GROUP at 0xc0. */
#define C7C_ELEMENTS (S10 + 0x40u)
/* Byte 0 of an element is either 0 (empty) or odd, because of the "| 1", so nonzero whenever h & 3
   is nonzero. Byte 2 is 0 to 63, so some elements fall below 16, some in each range and some above
   31. */
static void c7c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    for (u32 e = 0; e < 4; ++e) {
        const u32 h = replica_mix(pass * 4 + e);
        W8(C7C_ELEMENTS + 32 * e) = (h & 3) ? (u8)(h >> 8) | 1 : 0;
        W8(C7C_ELEMENTS + 32 * e + 2) = (u8)(h >> 16) & 0x3f;
    }
    /* The three range counters start at a nonzero pattern, so the checks pass only if the routine
       resets them before counting. */
    for (u32 i = 0; i < 3; ++i) W32(C7C_COUNTERS + 4 * i) = 0x5a5a5a5au;
}
/* Recounts from the element bytes left in scratch. For example, first bytes 5, 0, 9, 3 with third
   bytes 18, 40, 30, 12 skip the empty second element and give a count of 3 and ranges {1, 0, 1},
   because 12 counts but falls in no range. */
static void c7c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    u32 count = 0, range[3] = {0, 0, 0};
    for (u32 e = 0; e < 4; ++e) {
        if (W8(C7C_ELEMENTS + 32 * e) == 0) continue;
        ++count;
        const u32 b = W8(C7C_ELEMENTS + 32 * e + 2);
        /* The ranges are 16-21, 22-26 and 27-31. Values 0-15 and 32-63 add to the count only. */
        if (b >= 16 && b <= 21) ++range[0];
        else if (b >= 22 && b <= 26) ++range[1];
        else if (b >= 27 && b <= 31) ++range[2];
    }
    (void)pass;
    check(ID(1), r->r[0], count);
    for (u32 i = 0; i < 3; ++i) check(ID(2 + i), W32(C7C_COUNTERS + 4 * i), range[i]);
}
ENTRY(s10_a_count, 0x08005c7c, 0, 1, c7c_prepare, c7c_check);

/* 0x08005cf4: factor scaling into halfwords 3, 7, 11 and 15 of a group. */
#define CF4_GROUP (S10 + 0xc0u)
/* T1 and T2 are 16-word tables indexed by r0. HALF holds eight groups of 32 bytes, 0x180 to 0x27f,
   ending just below DD4_A. */
#define CF4_T1 (S10 + 0x100u)
#define CF4_T2 (S10 + 0x140u)
#define CF4_HALF (S10 + 0x180u)
/* Each pass writes only entry i of each table. Pass bits 0-3 pick the index and bits 4-6 the
   group. T1 is 0 to 1023, T2 is -512 to 511, r1 and r2 are -2048 to 2047, and r3, which is not
   checked, is 0 to 255. */
static void cf4_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 i = pass & 15;
    W32(CF4_GROUP) = (pass >> 4) & 7;
    W32(CF4_T1 + 4 * i) = replica_mix(pass) & 0x3ff;
    W32(CF4_T2 + 4 * i) = (replica_mix(pass + 1) & 0x3ff) - 0x200;
    r->r[0] = i;
    r->r[1] = (replica_mix(pass + 2) & 0xfff) - 0x800;
    r->r[2] = (replica_mix(pass + 3) & 0xfff) - 0x800;
    r->r[3] = replica_mix(pass + 4) & 0xff;
}
/* The registers after the call hold outputs, so prepare is run again into a local set to recover
   the inputs. The four halfwords at byte offsets 6, 14, 22 and 30 of the group must hold cc*x,
   s*x, s*-y and cc*y, each shifted right by 8 and cut to 16 bits. For example, cc 256 and x 100
   give 100. */
static void cf4_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in;
    (void)r;
    cf4_prepare(c, &in, pass);
    const s32 cc = (s32)W32(CF4_T1 + 4 * in.r[0]), s = (s32)W32(CF4_T2 + 4 * in.r[0]);
    const s32 x = (s32)in.r[1], y = (s32)in.r[2];
    const u32 g = CF4_HALF + 32 * W32(CF4_GROUP);
    check(ID(10), W16(g + 6), (u16)((cc * x) >> 8));
    check(ID(11), W16(g + 14), (u16)((s * x) >> 8));
    check(ID(12), W16(g + 22), (u16)((s * -y) >> 8));
    check(ID(13), W16(g + 30), (u16)((cc * y) >> 8));
}
ENTRY(s10_a_scale, 0x08005cf4, 0, 2, cf4_prepare, cf4_check);

/* 0x08005d9c: one halfword of the mode 4 bitmap when in bounds. */
static void d9c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* Subtracting 8 and 16 as unsigned wraps the low values, so the column spans -8 to 247 and the
       row -16 to 239. */
    const u32 h = replica_mix(pass + 77);
    r->r[0] = (h & 0xff) - 8;          /* column: some beyond 119 */
    r->r[1] = ((h >> 8) & 0xff) - 16;  /* row: some negative, some beyond 159 */
    r->r[2] = h;
    r->r[3] = 1;
}
static void d9c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in;
    (void)r;
    d9c_prepare(c, &in, pass);
    const s32 col = (s32)in.r[0], row = (s32)in.r[1];
    /* The unsigned test on in.r[0] rejects negative columns, which have wrapped to large values,
       as well as those above 119. Rows are 240 bytes apart, so column 10, row 2 is checked at
       0x060001f4. Out-of-bounds passes check nothing. */
    if (in.r[0] <= 119 && row >= 0 && row <= 159)
        check(ID(20), W16(0x06000000u + 240u * (u32)row + 2u * (u32)col), (u16)in.r[2]);
    (void)col;
}
ENTRY(s10_a_grid, 0x08005d9c, 0, 1, d9c_prepare, d9c_check);

/* 0x08005dd4 and 0x08005f48: triple updates from the coefficient tables. */
#define DD4_A (S10 + 0x280u)
/* Each routine has an A table of 16 words and, 0x40 further on, a B table. The three source words
   sit at 0x380 and the destination words at 0x390. */
#define DD4_B (S10 + 0x2c0u)
#define F48_A (S10 + 0x300u)
#define F48_B (S10 + 0x340u)
#define TRIPLE_SRC (S10 + 0x380u)
#define TRIPLE_DST (S10 + 0x390u)
static void triple_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    /* The call's target picks the table pair, so both routines share this prepare while writing
       separate tables. */
    const u32 a = c->target == (0x08005dd4u | 1) ? DD4_A : F48_A, b = a + 0x40;
    for (u32 i = 0; i < 16; ++i) {
        /* A entries are 0 to 0xffff and B entries are -0x8000 to 0x7fff. */
        W32(a + 4 * i) = replica_mix(pass * 32 + i) & 0xffff;
        W32(b + 4 * i) = (replica_mix(pass * 32 + 16 + i) & 0xffff) - 0x8000;
    }
    for (u32 i = 0; i < 3; ++i) W32(TRIPLE_SRC + 4 * i) = replica_mix(pass + 100 + i);
    r->r[0] = TRIPLE_SRC;
    r->r[1] = TRIPLE_DST;
    r->r[2] = (replica_mix(pass + 200) & 0xffff) - 0x8000;
    r->r[3] = replica_mix(pass + 300); /* bits beyond the mask choose nothing */
}
static void triple_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in;
    (void)r;
    triple_prepare(c, &in, pass); /* same tables again: deterministic */
    const u32 a = c->target == (0x08005dd4u | 1) ? DD4_A : F48_A, b = a + 0x40;
    /* Only the low four bits of r3 select the table entry. */
    const u32 k = in.r[3] & 15;
    const s32 d = (s32)in.r[2];
    /* For example, d of 0x1000 and A[k] of 3 add (0x1000*3)>>12 = 3 to source word 0. Word 2 gets
       the same treatment from the B table. */
    check(ID(30), W32(TRIPLE_DST), W32(TRIPLE_SRC) + (u32)((d * (s32)W32(a + 4 * k)) >> 12));
    check(ID(31), W32(TRIPLE_DST + 8), W32(TRIPLE_SRC + 8) + (u32)((d * (s32)W32(b + 4 * k)) >> 12));
    /* The middle word is checked as unchanged only for 0x08005dd4. For 0x08005f48 it is not
       checked. */
    if (c->target == (0x08005dd4u | 1)) check(ID(32), W32(TRIPLE_DST + 4), W32(TRIPLE_SRC + 4));
}
ENTRY(s10_a_triple, 0x08005dd4, 0, 1, triple_prepare, triple_check);
ENTRY(s10_a_triple5, 0x08005f48, 0, 1, triple_prepare, triple_check);

/* The five pointer calls: each calls the code its pointer word holds (the
   bx lr veneer) and comes back through its own pop. */
ENTRY(s10_b_ptr0, 0x08005e14, 0, 1, 0, 0);
/* Nothing is set up or checked, so the call and its return are the whole test. */
ENTRY(s10_b_ptr1, 0x08005ef8, 0, 1, 0, 0);
ENTRY(s10_b_ptr2, 0x08005f0c, 0, 1, 0, 0);
ENTRY(s10_b_ptr3, 0x08005f20, 0, 1, 0, 0);
ENTRY(s10_b_ptr4, 0x08005f34, 0, 1, 0, 0);

/* The retry scans: their result is 0 or 1 whatever the checks report. */
static void scan_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)pass;
    /* The comparison is 1 for an r0 of 0 or 1, and any other value is reported. */
    check(ID(40), r->r[0] <= 1, 1);
}
ENTRY(s10_b_scan0, 0x08005e28, 3, 16, 0, scan_check);
ENTRY(s10_b_scan1, 0x08005e84, 11, 16, 0, scan_check);

/* 0x08005ee0: 256 words of 0 from the base up; the words around it stay. */
#define EE0_BASE (S10 + 0x800u)
/* The 256 words cover 0x800 to 0xbff, ending just below F8C_L2. */
static void ee0_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    /* Indices 0, 17, ..., 255 get 16 odd, hence nonzero, words. Because 255 is 17*15, both the
       first and the last word must be overwritten for the check to pass. */
    for (u32 i = 0; i < 256; i += 17) W32(EE0_BASE + 4 * i) = replica_mix(pass + i) | 1;
}
static void ee0_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)pass;
    u32 nonzero = 0;
    for (u32 i = 0; i < 256; ++i) nonzero += W32(EE0_BASE + 4 * i) != 0;
    check(ID(50), nonzero, 0);
    /* The routine must leave r2 at 0 and r0 one word below the base. */
    check(ID(51), r->r[2], 0);
    check(ID(52), r->r[0], EE0_BASE - 4);
}
ENTRY(s10_b_clear, 0x08005ee0, 0, 4, ee0_prepare, ee0_check);

/* 0x08005f8c: eight 72-byte records filled from entry n. */
#define F8C_L2 (S10 + 0xc00u)
/* Eight 72-byte records span 0xc00 to 0xe3f, so L3 begins right after them. L1 holds four entries
   of nine words (36 bytes) each. */
#define F8C_L3 (S10 + 0xe40u)
#define F8C_L1 (S10 + 0xe60u)
static void f8c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 n = pass & 3;
    for (u32 i = 0; i < 9; ++i) W32(F8C_L1 + 36 * n + 4 * i) = replica_mix(pass * 9 + i);
    W32(F8C_L2 + 0x18) = 0x11111111u; /* a word the fill leaves */
    r->r[0] = n;
}
static void f8c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 n = pass & 3;
    for (u32 i = 0; i < 8; ++i) {
        const u32 rec = F8C_L2 + 72 * i;
        /* Word 0x20 of record i must equal word i of entry n. For n = 2, record 3 compares with L1
           + 72 + 12. Word 8 of the entry goes to L3 instead. */
        check(ID(60), W32(rec + 0x20), W32(F8C_L1 + 36 * n + 4 * i));
        /* Only the sum of words 0 and 4 is checked, so any split totalling 2 passes. */
        check(ID(61), W32(rec + 0x00) + W32(rec + 0x04), 2);
        check(ID(62), W32(rec + 0x14), 0x60);
        check(ID(63), W32(rec + 0x38), 0xffffffffu);
    }
    /* The marker at word 0x18 of record 0 must survive the fill. */
    check(ID(64), W32(F8C_L2 + 0x18), 0x11111111u);
    check(ID(65), W32(F8C_L3), W32(F8C_L1 + 36 * n + 32));
    /* L3 + 8 must hold the entry number n, and L3 + 12 must hold 7. */
    check(ID(66), W32(F8C_L3 + 8), n);
    check(ID(67), W32(F8C_L3 + 12), 7);
}
ENTRY(s10_b_fill, 0x08005f8c, 1, 2, f8c_prepare, f8c_check);

/* The copy routines and the buffer routines. */
static void cp70_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    /* The words at 0xf04, 0xf10, 0xf1c and 0xf28 get 0 or 1 each pass. */
    for (u32 k = 0; k < 4; ++k) W32(S10 + 0xf04 + 12 * k) = (replica_mix(pass + k) & 1);
}
static void cp70_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r; (void)pass;
    /* The expected values are constants whatever the prepared words were. */
    check(ID(70), W32(S10 + 0xf00), 1);
    check(ID(71), W32(S10 + 0xfb8), 7);
    check(ID(72), W32(S10 + 0xf70), 0);
}
ENTRY(s10_c_copy0, 0x08006070, 0, 2, cp70_prepare, cp70_check);
ENTRY(s10_c_copy1, 0x0800619c, 1, 2, 0, 0);

/* Four-word slot arrays sit at +0, +0x10, +0x20 and +0x30. Records of 20 bytes start at +0x50 and
   limits in the same stride at +0xb0. The limit row is at +0xac and the step at +0x100. */
#define B270 (S10 + 0x1180u)
static void b270_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    const u32 i = pass & 3;
    /* Pass bit 2 makes the slot either 0 or an address within the first 0x400 bytes of cartridge
       space. */
    W32(B270 + 4 * i) = (pass & 4) ? 0x08000000u + (pass & 0xff) * 4 : 0; /* pointer slot: cartridge bytes */
    W32(B270 + 0x10 + 4 * i) = pass & 3;                                   /* countdown */
    W32(B270 + 0x20 + 4 * i) = pass & 8;                                   /* reload flag */
    W32(B270 + 0x30 + 4 * i) = pass & 3;                                   /* row number */
    for (u32 k = 0; k < 4; ++k) {
        W32(B270 + 0x50 + 20 * k) = 0x08001000u + 0x40 * k;
        W32(B270 + 0x54 + 20 * k) = k + 1;
        W32(B270 + 0xb0 + 20 * k) = 0x200 + 0x100 * k; /* limits */
    }
    W32(B270 + 0xac) = pass & 3; /* limit row */
    W32(B270 + 0x100) = 0x10;    /* step */
    r->r[0] = i;
}
/* With no check, the call only has to return. */
ENTRY(s10_c_buffer, 0x08006270, 2, 4, b270_prepare, 0);

/* Word 0x16c0 selects one of two 176-byte buffers at 0x16f0, and word 0x16e0 must point at it. One
   word of the other buffer must be 0. Since 44 words make 176 bytes, pass % 44 samples each word
   over the passes. For example, h = 1 expects S10 + 0x17a0. */
static void b3d4_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 h = W32(S10 + 0x16c0);
    check(ID(80), h <= 1, 1);
    check(ID(81), W32(S10 + 0x16e0), S10 + 0x16f0 + 176 * h);
    check(ID(82), W32(S10 + 0x16f0 + 176 * (h ^ 1) + 4 * (pass % 44)), 0);
}
ENTRY(s10_c_switch, 0x080063d4, 0, 2, 0, b3d4_check);

/* 0x080064a4: the sequencer. Its data is set up once: an enabled divider,
   a script per entry, and two records that run commands and a byte stream. */
#define Q64 (S10 + 0x2400u)
#define O64 (S10 + 0x3e80u)
static const u16 s10_script[] = {2, 0x11, 0x22, 0x33, 0x44, 3, 0x55, 0x66, 0x77, 0x88, 0xfe, 0, 0, 0, 0, 0xff, 0, 0, 0, 0};
static const u8 s10_stream[] = {0x10, 0, 1, 0x60, 1, 2, 0x20, 0, 0, 0x65, 0, 0};
static const u32 s10_commands[] = {0x60, 0, 0, 0x67, 5, 0x69, 9, 0x66, 3, 0x64, (u32)s10_stream, 0x20, 2, 0x61};
static const u32 s10_countdowns[] = {1, 2, 3, 4};
/* Everything is rewritten each pass. Bit 0 sets the divider counter to 14 or 15 and record word
   0x10. Bits 1-3 set the level, bit 1 also the clear word, and bit 3 picks commands or the byte
   stream. */
static void seq_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    W32(Q64 + 0x000) = 1;                 /* enable */
    W32(Q64 + 0x004) = 14 + (pass & 1);   /* divider counter */
    W32(Q64 + 0x008) = (pass >> 1) & 7;   /* level */
    W32(Q64 + 0x010) = pass & 2;          /* clear word */
    W32(Q64 + 0x014) = 0x08018e19u;       /* call pointer 1: the bx lr veneer */
    W32(Q64 + 0x020) = 0x08018e19u;       /* call pointer 2 */
    /* Nine words from 0x30 to 0x50 hold 0x80, 0x90, ..., 0x100. */
    for (u32 i = 0; i < 9; ++i) W32(Q64 + 0x030 + 4 * i) = 0x80 + 0x10 * i;
    W32(Q64 + 0x024) = 0;                 /* gate word */
    W32(Q64 + 0x028) = 0xf0;              /* accumulator */
    W32(Q64 + 0x02c) = 0x20;              /* step */
    for (u32 e = 0; e < 4; ++e) {
        W32(Q64 + 0x060 + 12 * e) = (u32)s10_script;
        /* Entries 0 to 3 get -5, 0, 5 and 10. */
        W32(Q64 + 0x064 + 12 * e) = (u32)-5 + 5 * e;
        W32(Q64 + 0x068 + 12 * e) = e;
    }
    /* records 0 and 5 take part; the others are skipped */
    for (u32 i = 0; i < 8; ++i) W32(Q64 + 0x4c0 + 72 * i) = 0;
    for (u32 n = 0; n < 2; ++n) {
        /* Record 5 lies at 0x4c0 + 360 = 0x628. The arrays at 0x700, 0x720 and 0x940 use the same
           72-byte stride per record. */
        const u32 i = n ? 5 : 0, rec = Q64 + 0x4c0 + 72 * i;
        W32(rec + 0x00) = 1;
        W32(rec + 0x04) = 1;
        W32(rec + 0x0c) = 0;
        W32(rec + 0x10) = pass & 1;
        W32(rec + 0x1c) = 0;
        W32(rec + 0x20) = 1;
        W32(rec + 0x2c) = 2;
        W32(Q64 + 0x700 + 72 * i) = (pass >> 3) & 1;    /* 0: fetch commands; else the byte stream */
        W32(Q64 + 0x720 + 72 * i) = (u32)s10_stream;
        W32(Q64 + 0x940 + 72 * i + 0x08) = 0;           /* command index */
        W32(Q64 + 0x940 + 72 * i + 0x20) = (u32)s10_commands;
        W32(Q64 + 0x940 + 72 * i + 0x04) = 1;
    }
    W32(O64 + 0x080) = (u32)s10_countdowns; /* the countdown table pointer word */
    for (u32 k = 0; k < 4; ++k) {            /* both descriptor tables: one descriptor without scripts */
        /* All eight slots of both tables point at the one descriptor at 0xbc0. */
        W32(Q64 + 0xb80 + 4 * k) = Q64 + 0xbc0;
        W32(Q64 + 0xba0 + 4 * k) = Q64 + 0xbc0;
    }
    /* The descriptor's first three words are 0x12, 0x34 and 0x56, and the other six are 0. */
    for (u32 k = 0; k < 9; ++k) W32(Q64 + 0xbc0 + 4 * k) = k == 0 ? 0x12 : k == 1 ? 0x34 : k == 2 ? 0x56 : 0;
}
/* The expected accumulator is 0x210 on every pass, because prepare resets both the accumulator and
   the step each time. */
static void seq_after(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r; (void)pass;
    /* gate: accumulator 0xf0 + step 0x20 passes 0xff, so the wrap value
       0x100 is added and the record loop runs */
    check(ID(90), W32(Q64 + 0x028), 0xf0u + 0x20u + 0x100u);
}
ENTRY(s10_d_seq, 0x080064a4, 5, 8, seq_prepare, seq_after);

/* 0x08007398: the store sequence. */
static void s398_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r; (void)pass;
    /* There is no prepare, so every pass must leave these same constants. Word 0x38f8 must be 0,
       and the first and eighth halfwords at 0x3910 must be 0x1234 and 0. */
    check(ID(100), W32(S10 + 0x3700 + 0x1f8), 0);
    check(ID(101), W32(S10 + 0x3900), 0x100);
    check(ID(102), W32(S10 + 0x3908), 7);
    check(ID(103), W16(S10 + 0x3910), 0x1234);
    check(ID(104), W16(S10 + 0x3910 + 14), 0);
    /* 0x3980 - 16 is halfword 0x3970. */
    check(ID(105), W16(S10 + 0x3980 - 16), 0xc0);
    check(ID(106), W32(S10 + 0x39d0 + 8), 0x5a5a0006u);
    check(ID(107), W32(S10 + 0x3960), 7);
}
ENTRY(s10_e_store, 0x08007398, 0, 2, 0, s398_check);

static void s510_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* Word 0x3040 must be cleared only when 0x3048 equals r0, and 0x3044 only when 0x304c does.
       Pass 5 clears both, while pass 6 keeps 0xaaaa and 0xbbbb. */
    W32(S10 + 0x3040) = 0xaaaa; W32(S10 + 0x3044) = 0xbbbb;
    W32(S10 + 0x3048) = pass & 3; W32(S10 + 0x304c) = (pass >> 2) & 3;
    r->r[0] = pass & 1;
}
static void s510_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 v = pass & 1;
    check(ID(110), W32(S10 + 0x3040), (pass & 3) == v ? 0 : 0xaaaa);
    check(ID(111), W32(S10 + 0x3044), ((pass >> 2) & 3) == v ? 0 : 0xbbbb);
}
ENTRY(s10_e_cmp, 0x08007510, 0, 1, s510_prepare, s510_check);

static void s53c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)pass;
    /* Without a prepare, the words 0x3000 and 0x3004 and r0 must end at these fixed values. */
    check(ID(120), W32(S10 + 0x3000), 1);
    check(ID(121), W32(S10 + 0x3004), 0);
    check(ID(122), r->r[0], 0);
}
ENTRY(s10_e_two, 0x0800753c, 0, 2, 0, s53c_check);

static void s554_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* n picks one of eight 4-byte rows at 0x3244. Each byte is either 0xff or 0 to 7. */
    const u32 n = pass & 7;
    for (u32 i = 0; i < 4; ++i) W8(S10 + 0x3244 + 4 * n + i) = (replica_mix(pass + i) & 1) ? 0xff : (u8)(replica_mix(pass + i) >> 8) & 7;
    for (u32 k = 0; k < 8; ++k) {
        /* Halfword k holds (3k) & 7, giving 0, 3, 6, 1, 4, 7, 2, 5, a permutation of 0 to 7. */
        W32(S10 + 0x3270 + 4 * k) = S10 + 0x3540 + 2 * k;
        W16(S10 + 0x3540 + 2 * k) = (u16)((k * 3) & 7);
    }
    r->r[0] = n;
}
static void s554_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 n = pass & 7;
    check(ID(130), W32(S10 + 0x3240), n);
    for (u32 i = 0; i < 4; ++i) {
        const u32 k = W8(S10 + 0x3244 + 4 * n + i);
        if (k == 0xff) continue;
        /* j recomputes the value in halfword k to find its 12-byte slot at 0x32a0. For k = 3, j is
           1, and the slot at 0x32ac must point at S10 + 0x3548, one halfword past halfword 3. Word
           4 of the slot must hold -5. */
        const u32 j = (k * 3) & 7;
        check(ID(131), W32(S10 + 0x32a0 + 12 * j), S10 + 0x3540 + 2 * k + 2);
        check(ID(132), W32(S10 + 0x32a0 + 12 * j + 4), (u32)-5);
    }
}
ENTRY(s10_e_rows, 0x08007554, 1, 2, s554_prepare, s554_check);

static void s5dc_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    W32(S10 + 0x3010) = pass & 1;
    W32(S10 + 0x3018) = replica_mix(pass);
    W32(S10 + 0x3020) = replica_mix(pass + 1);
    W32(S10 + 0x3024) = 9; W32(S10 + 0x3028) = 9;
}
static void s5dc_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    /* On odd passes word 0x3010 is 1, and 0x3014 must receive the value prepared at 0x3018. */
    if (pass & 1) check(ID(140), W32(S10 + 0x3014), replica_mix(pass));
    /* The three words are checked through their sum, which is 0 when each has been cleared. */
    check(ID(141), W32(S10 + 0x3010) + W32(S10 + 0x3024) + W32(S10 + 0x3028), 0);
}
ENTRY(s10_e_guard, 0x080075dc, 0, 1, s5dc_prepare, s5dc_check);

static void s61c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* v picks a 20-byte record at 0x31e0, and s (pass bits 2-5) picks one of 16 slots. */
    const u32 v = pass & 3, s = (pass >> 2) & 15;
    W32(S10 + 0x31e0 + 20 * v) = replica_mix(pass);
    W32(S10 + 0x31e4 + 20 * v) = pass & 1 ? 0 : 5;
    W32(S10 + 0x31e8 + 20 * v) = replica_mix(pass + 1);
    W16(S10 + 0x3230) = (u16)replica_mix(pass + 2);
    r->r[0] = v;
    r->r[1] = s;
}
static void s61c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 v = pass & 3, s = (pass >> 2) & 15;
    /* Slot s of the arrays at 0x3060, 0x30a0 and 0x30e0 gets v, record word 0, and record word 4
       minus 1. On odd passes that last value is 0xffffffff. */
    check(ID(150), W32(S10 + 0x3060 + 4 * s), v);
    check(ID(151), W32(S10 + 0x30a0 + 4 * s), replica_mix(pass));
    check(ID(152), W32(S10 + 0x30e0 + 4 * s), (pass & 1 ? 0 : 5) - 1);
    /* Bit 2 is set, bit 3 cleared and the rest kept, so 0x000f becomes 0x0007. */
    check(ID(153), W16(S10 + 0x3230), (u16)((replica_mix(pass + 2) & 0xfff3) | 4));
}
ENTRY(s10_e_slot, 0x0800761c, 0, 1, s61c_prepare, s61c_check);

static void s698_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    /* Nine factors from 0x40 to 0x240 are stored, and word 0x3584 selects one of them. */
    for (u32 i = 0; i < 9; ++i) W32(S10 + 0x3560 + 4 * i) = 0x40 * (i + 1);
    W32(S10 + 0x3584) = pass % 9;
    W32(S10 + 0x3588) = pass;
    /* Even passes use block 1 and odd passes block 0. */
    W8(S10 + 0x3590 + 176 * ((pass + 1) & 1)) = 0x90;
}
static void s698_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const s32 f = (s32)(0x40 * (pass % 9 + 1));
    /* 0x90 as a signed byte is -112. On pass 1 the factor is 0x80, so -112*128>>8 = -56, and the
       expected byte is 0xc8. */
    check(ID(160), W8(S10 + 0x3590 + 176 * ((pass + 1) & 1)), (u8)(((s32)(s8)0x90 * f) >> 8));
}
ENTRY(s10_e_scale, 0x08007698, 1, 4, s698_prepare, s698_check);

/* 0x0800841c: palette fade; 0x080085e0 and 0x080086c0 call other sets. */
static void s41c_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W32(S10 + 0x3a00) = 1;                /* run word */
    W32(S10 + 0x3a04) = S10 + 0x3ae0;     /* mode table */
    W16(S10 + 0x3a08) = 0;                /* tested halfword: no call */
    /* This gives -16 to 47 as a halfword, and the check sign-extends it back. Since h never
       exceeds 47, the check's third branch is not reached. */
    W16(S10 + 0x3a10 + 0x42) = (u16)(pass & 63) - 16; /* class value of record 0 */
    W16(S10 + 0x3a10 + 0x38) = 0;         /* mode-table index */
    W8(S10 + 0x3ae0 + 14) = (pass & 2) ? 2 : 6;
    W8(S10 + 0x3ae0 + 15) = (pass & 4) ? 4 : 6;
    W8(S10 + 0x3ae0 + 16) = 6;
    for (u32 k = 0; k < 40; ++k) W16(S10 + 0x3b40 + 2 * k) = (u16)replica_mix(pass * 40 + k);
    r->r[0] = 0;
}
/* Splits a colour into three 5-bit fields. Mode 1 lowers all three by 4, stopping at 0. Other
   nonzero modes raise the low and middle fields by 2, capping at 31. Mode 1 turns 0x7fff into
   0x6f7b. Bit 15 is never kept. */
static u16 fade(u16 x, u32 mode) {
    u32 lo = x & 31, mid = (x >> 5) & 31, hi = (x >> 10) & 31;
    if (mode == 0) return x;
    if (mode == 1) {
        lo = lo >= 4 ? lo - 4 : 0; mid = mid >= 4 ? mid - 4 : 0; hi = hi >= 4 ? hi - 4 : 0;
    } else {
        lo = lo + 2 > 31 ? 31 : lo + 2; mid = mid + 2 > 31 ? 31 : mid + 2;
    }
    return (u16)(lo | mid << 5 | hi << 10);
}
static void s41c_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const s32 h = (s32)(s16)(u16)((pass & 63) - 16);
    u32 b, mode = 0;
    /* Class values up to 31 use byte 14, where 2 means mode 1 and 6 means mode 2. Values 32 to 63
       use byte 15, where 4 means mode 1 and 6 means mode 0. */
    if (h <= 31) { b = (pass & 2) ? 2 : 6; mode = b == 2 ? 1 : 2; }
    else if (h <= 63) { b = (pass & 4) ? 4 : 6; mode = b == 4 ? 1 : 0; }
    else { mode = 2; }
    /* Halfwords 0, 7, ..., 35 are sampled, and each faded copy lies 384 bytes (192 halfwords)
       further on. */
    for (u32 k = 0; k < 40; k += 7)
        check(ID(170), W16(S10 + 0x3b40 + 384 + 2 * k), fade(W16(S10 + 0x3b40 + 2 * k), mode));
}
ENTRY(s10_f_fade, 0x0800841c, 0, 2, s41c_prepare, s41c_check);

static void s5e0_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    W16(S10 + 0x3d20) = 0;
    /* The halfword at 0x3d26 takes 14 to 45. With no check, the call only has to return. */
    W16(S10 + 0x3d24 + 2) = (u16)(14 + (pass & 31));
    r->r[3] = 0x08000000u;
}
ENTRY(s10_f_choose, 0x080085e0, 1, 4, s5e0_prepare, 0);

static void s6c0_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* Six halfwords 0, 8, ..., 40 go into one of two 64-byte blocks, and r0 names that same block. */
    for (u32 k = 0; k < 6; ++k) W16(S10 + 0x3df0 + 64 * (pass & 1) + 2 * k) = (u16)(8 * k);
    r->r[0] = pass & 1;
    r->r[1] = pass & 7; /* 0: nothing to do */
}
ENTRY(s10_f_blocks, 0x080086c0, 0, 2, s6c0_prepare, 0);

/* 0x08005238: the pass builder, over arguments of every kind: no group,
   flag groups, call groups, 0x0b (division by 6 in ARM code) and the four
   values. Counter word 2 rises by 0x20 per pass and once more after the
   loop. */
static const u8 s10_args[] = {0x00, 0x1a, 0x19, 0x21, 0x0e, 0x11, 0x12, 0x13, 0x0b, 0x07, 0x7d, 0x3c, 0x34, 0x0b};
/* The record array is indexed by argument byte, which is at most 0x7d, within its 128 rows. Column
   1 gives the count n checked below. */
#define Q238 (S10 + 0x1a00u)
/* Shared between the prepare and check of the same pass, so prepare must run first. */
static u32 s238_before;
extern const u16 s10_records[128][22];
static void s238_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    /* The elements are bytes, so sizeof gives 14 and the arguments cycle every 14 passes. */
    const u32 arg = s10_args[pass % sizeof s10_args];
    W32(Q238 + 0x00) = (pass & 1) ? 0x1c5 : 0;  /* flag word */
    W32(Q238 + 0x08) = 0x12;                     /* offset word */
    W16(Q238 + 0x14) = (u16)((pass & 2) ? 0x70 : (u16)-7); /* S */
    W32(Q238 + 0x18) = 0;
    W32(Q238 + 0x1c) = pass & 4;                 /* a guard word */
    W16(Q238 + 0x54) = 3;                        /* T */
    for (u32 i = 0; i < 32; ++i) W8(Q238 + 0x20 + i) = (u8)replica_mix(pass + i);
    r->r[0] = arg;
    /* Other sets' routines call the builder too: count from here. */
    s238_before = W32(Q238 + 0x0c);
}
static void s238_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r;
    const u32 arg = s10_args[pass % sizeof s10_args];
    /* Unsigned subtraction keeps the difference right even if the counter wraps. For n = 3 the
       counter must rise by 0x80. */
    const u32 k = W32(Q238 + 0x0c);
    u32 n = s10_records[arg][1];
    check(ID(180), k - s238_before, 0x20 * (n + 1));
}
ENTRY(s10_g_passes, 0x08005238, 1, 1, s238_prepare, s238_check);

/* 0x08007b28 runs until 0x08008a88 (set 11) returns 3, 4, 5 or 6; it is
   called only once that routine is in the image, once every 256 passes. */
static void hub_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c; (void)r; (void)pass;
    /* 0x4770 is the Thumb encoding of bx lr. */
    if (*(const volatile u16 *)0x08008a88u == 0x4770) return; /* still a placeholder */
    /* Every register except r12 starts at 0. */
    struct replica_regs regs = {{0}};
    W32(S10 + 0x1c00 + 0x1d0) = pass & 7;      /* the arm index */
    W32(S10 + 0x1c00 + 0x270) = 0;
    W32(S10 + 0x1c00 + 0x274) = 40;            /* limit */
    /* Bit 0 selects Thumb state, as ENTRY does. */
    regs.r[12] = 0x08007b28u | 1;
    replica_invoke(&regs, REPLICA_VIA_R12);
    /* Any r0 from 3 to 6 passes. */
    check(ID(190), regs.r[0] >= 3 && regs.r[0] <= 6, 1);
}
/* The entry's own call runs the clear routine at 0x08005ee0 with no prepare. 0x08007b28 is reached
   only through replica_invoke in hub_check. */
ENTRY(s10_h_hub, 0x08005ee0, 64, 256, 0, hub_check);
