/* Entries of set 7: the routines that the game runs from internal work RAM.
   Each entry puts the copy blocks it needs in place, the way the game does
   (the DMA code loader, or a DMA from here), and calls the copies through
   the call veneers. While the drawing entries run, the interrupt hook points
   at the IWRAM interrupt dispatcher; each entry puts the ROM one back.

   Copy blocks (cartridge words, IWRAM address):
     A 0x080000fc-0x08000bef at 0x03004de0: interrupt dispatcher and its tail,
       the two divisions, flat quad and triangle, textured quad setup (whose
       band fill place, 0x03005784, is run by the interpreter)
     B 0x080005d8-0x08000bef at 0x03004790: textured quad setup, halfword fill
     C 0x080002cc-0x080005d7 at 0x03001b30: flat quad and triangle
     D 0x08000bf0-0x08001217 at 0x030014d0: setup, transparent halfword fill
     E 0x08001218-0x080018b3 at 0x03002e60: setup, byte fill
     F 0x08016da8-0x08017e67 at 0x03003540: mesh renderer
     G 0x08018854-0x08018a53 at 0x03001494: DMA code loader
   D and G share 0x030014d0-0x03001693: whichever was copied last is there. */
#include "s07.h"

#define ID(n) (0x070000u + (n))

static const struct s07_block block_a = {0x080000fcu, 0x03004de0u, 0xaf4u};
static const struct s07_block block_b = {0x080005d8u, 0x03004790u, 0x618u};
static const struct s07_block block_c = {0x080002ccu, 0x03001b30u, 0x30cu};
static const struct s07_block block_d = {0x08000bf0u, 0x030014d0u, 0x628u};
static const struct s07_block block_e = {0x08001218u, 0x03002e60u, 0x69cu};
static const struct s07_block block_f = {0x08016da8u, 0x03003540u, 0x10c0u};
static const struct s07_block block_g = {0x08018854u, 0x03001494u, 0x200u};

#define HOOK (*(volatile u32 *)0x03007ffcu)
#define ROM_DISPATCHER 0x080000fcu
#define IWRAM_DISPATCHER 0x03004de0u

void s07_copy(u32 from, u32 to, u32 bytes) {
    REG_DMASAD(3) = from;
    REG_DMADAD(3) = to;
    REG_DMACNT_L(3) = (u16)(bytes / 4u);
    REG_DMACNT_H(3) = 0x8400; /* enabled, 32-bit units, at once */
}

static void copy_block(const struct s07_block *b) { s07_copy(b->from, b->to, b->bytes); }

static int same_words(u32 from, u32 to, u32 bytes) {
    const volatile u32 *a = (const volatile u32 *)from, *b = (const volatile u32 *)to;
    for (u32 i = 0; i < bytes / 4u; ++i)
        if (a[i] != b[i]) return 0;
    return 1;
}

/* Interrupts taken while a drawing entry runs go through the IWRAM
   dispatcher (block A must be in place). */
static void hook_iwram(void) { HOOK = IWRAM_DISPATCHER; }
static void hook_rom(void) { HOOK = ROM_DISPATCHER; }

/* A grey ramp with a few bright colours, so that the bitmap shows. */
static void palette(void) {
    volatile u16 *pal = (volatile u16 *)0x05000000u;
    if (pal[255] == 0x7fffu) return;
    for (u32 i = 0; i < 256; ++i) {
        const u32 c = i >> 3;
        pal[i] = (u16)(((i & 0x20) ? c : c >> 1) | ((i & 0x40) ? c << 5 : c << 4) | ((i & 0x80) ? c << 10 : c << 9));
    }
    pal[255] = 0x7fffu;
}

/* ---- The DMA code loader: ten transfers that bring blocks A, B, C, E and
   F and the renderers' tables into place. Its copy in IWRAM reads its own
   literal pool, which is set here after the block is copied. */

struct transfer {
    u32 from, end, to;
};

#define LOADER_POOL 0x03001634u

static void loader_pool(void) {
    static const struct transfer computed[4] = {
        {0x080000fcu, 0x08000bf0u, 0x03004de0u}, /* A */
        {0x080005d8u, 0x08000bf0u, 0x03004790u}, /* B */
        {0x080002ccu, 0x080005d8u, 0x03001b30u}, /* C */
        {0x08001218u, 0x080018b4u, 0x03002e60u}, /* E */
    };
    volatile u32 *pool = (volatile u32 *)LOADER_POOL;
    for (u32 t = 0; t < 4; ++t) {
        pool[3 * t] = computed[t].from;
        pool[3 * t + 1] = computed[t].end;
        pool[3 * t + 2] = computed[t].to;
    }
    const u32 fixed[6][2] = {
        {(u32)s07_reciprocal_rom, S07_RECIPROCAL},       /* 437 words */
        {(u32)s07_perspective_rom, S07_PERSPECTIVE},     /* 100 words */
        {0x08016da8u, 0x03003540u},                      /* 1125 words: F */
        {(u32)s07_texture_table_rom, S07_TEXTURE_TABLE}, /* 64 words */
        {(u32)s07_vertices_rom, S07_VERTICES},           /* 192 words */
        {(u32)s07_mesh_rows_rom, S07_MESH_ROW(2)},       /* 425 words */
    };
    for (u32 t = 0; t < 6; ++t) {
        pool[12 + 2 * t] = fixed[t][0];
        pool[13 + 2 * t] = fixed[t][1];
    }
}

static void loader_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    palette();
    copy_block(&block_g);
    loader_pool();
}

static void loader_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    check(ID(1), r->r[0], 0x04000064u); /* DMA3CNT after transfer 6 */
    check(ID(2), r->r[1], 0x040001a9u); /* ... after transfer 10 */
    check(ID(3), r->r[2], 0x040000d4u);
    check(ID(4), r->r[3], 0x840001a9u);
    check(ID(5), same_words(block_a.from, block_a.to, block_a.bytes), 1);
    check(ID(6), same_words(block_b.from, block_b.to, block_b.bytes), 1);
    check(ID(7), same_words(block_c.from, block_c.to, block_c.bytes), 1);
    check(ID(8), same_words(block_e.from, block_e.to, block_e.bytes), 1);
    check(ID(9), same_words(block_f.from, block_f.to, block_f.bytes), 1);
    check(ID(10), same_words((u32)s07_reciprocal_rom, S07_RECIPROCAL, 1748), 1);
    check(ID(11), same_words((u32)s07_mesh_rows_rom, S07_MESH_ROW(2), 1700), 1);
}

REPLICA_ENTRY(s07_a_loader) = {
    .target = 0x03001494, .via = 4, .set = 7, .first = 0, .period = 16,
    .prepare = loader_prepare, .check = loader_check,
};

/* ---- The division routines of block A, against the compiler's division. */

static void divide_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    copy_block(&block_a);
    const u32 h = replica_mix(pass + 0x700);
    r->r[0] = h >> (replica_mix(h) & 31);
    r->r[1] = replica_mix(h + 1) >> (h & 31);
    if (pass & 1) r->r[0] = (u32) - (s32)r->r[0];
    if (pass & 2) r->r[1] = (u32) - (s32)r->r[1];
    if ((pass & 15) == 5) r->r[1] = 0;
    if ((pass & 15) == 9) r->r[0] = 0x80000000u;
}

static void divide_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in = {{0}};
    divide_args(c, &in, pass);
    const s32 a = (s32)in.r[0], b = (s32)in.r[1];
    s32 q = a;
    if (b != 0 && !(a == (s32)0x80000000 && b == -1)) q = a / b;
    check(ID(20), r->r[0], (u32)q);
    if (b != 0) check(ID(21), r->r[1], b < 0 ? (u32)-b : (u32)b);
}

REPLICA_ENTRY(s07_b_divide) = {
    .target = 0x03004efc, .via = 5, .set = 7, .first = 1, .period = 2,
    .prepare = divide_args, .check = divide_check,
};

static void udivide_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    struct replica_regs in = {{0}};
    divide_args(c, &in, pass);
    const u32 a = in.r[0], b = in.r[1];
    check(ID(22), r->r[0], b ? a / b : a);
    check(ID(23), r->r[1], b);
}

REPLICA_ENTRY(s07_b_udivide) = {
    .target = 0x03004f60, .via = 6, .set = 7, .first = 0, .period = 2,
    .prepare = divide_args, .check = udivide_check,
};

/* ---- Interrupts through the IWRAM dispatcher: timer 0 overflows while the
   hook points at 0x03004de0; the check waits (boundedly) for its handler. */

static u32 irqs_before;

static void irq_start(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    copy_block(&block_a);
    irqs_before = REPLICA_STATUS->irq_count[0];
    hook_iwram();
    REG_TMCNT_H(0) = 0;
    REG_TMCNT_L(0) = 0xff00;
    REG_IE = IRQ_VBLANK | IRQ_TIMER(0);
    REG_TMCNT_H(0) = 0x00c0;
}

static void irq_done(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    for (u32 i = 0; i < 1000 && REPLICA_STATUS->irq_count[0] == irqs_before; ++i) {
    }
    REG_TMCNT_H(0) = 0;
    REG_IE = IRQ_VBLANK;
    REG_IF = IRQ_TIMER(0);
    hook_rom();
    check(ID(30), REPLICA_STATUS->irq_count[0] > irqs_before, 1);
}

REPLICA_ENTRY(s07_c_interrupts) = {
    .target = 0x08015da5, .via = 0, .set = 7, .first = 3, .period = 8,
    .prepare = irq_start, .check = irq_done,
};

/* ---- Flat quads: both copies of the flat quad routine, each calling the
   triangle routine of its own copy. */

static volatile s16 *const flat_quad = (volatile s16 *)S07_QUADS;

static void flat_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)r;
    copy_block(c->target == 0x03004fb0u ? &block_a : &block_c);
    if (c->target == 0x03001b30u) copy_block(&block_a); /* for the hook */
    const s16 x = (s16)(pass * 7 % 90), y = (s16)(pass * 13 % 120);
    flat_quad[0] = x; /* x of corners 0-3 */
    flat_quad[1] = (s16)(x + 24);
    flat_quad[2] = (s16)(x + 30);
    flat_quad[3] = (s16)(x + 3);
    flat_quad[4] = y; /* y of corners 0-3 */
    flat_quad[5] = (s16)(y + 6);
    flat_quad[6] = (s16)(y + 36);
    flat_quad[7] = (s16)(y + 28);
    flat_quad[12] = (s16)(0x0101u * (0x40u + (pass & 0x3fu))); /* colour */
    *(volatile u32 *)S07_CURRENT_QUAD = S07_QUADS;
    hook_iwram();
}

static void flat_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)pass;
    hook_rom();
    check(ID(40), r->r[3] & 0xffffu, (u16)flat_quad[12]); /* the colour, unchanged */
}

REPLICA_ENTRY(s07_d_flat) = {
    .target = 0x03004fb0, .via = 7, .set = 7, .first = 0, .period = 4,
    .prepare = flat_prepare, .check = flat_check,
};
REPLICA_ENTRY(s07_d_flat_twin) = {
    .target = 0x03001b30, .via = 7, .set = 7, .first = 2, .period = 4,
    .prepare = flat_prepare, .check = flat_check,
};

/* ---- Textured quads: the four copies of the setup with their band fills
   (the copy at 0x030052bc has its band fill run by the interpreter). */

static volatile u8 *const tex_quad = (volatile u8 *)(S07_QUADS + 0x40u);

static void textured_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)r;
    copy_block(&block_a);
    if (c->target == 0x03004790u) copy_block(&block_b);
    if (c->target == 0x030014d0u) copy_block(&block_d);
    if (c->target == 0x03002e60u) copy_block(&block_e);
    volatile s16 *q = (volatile s16 *)tex_quad;
    const s16 x = (s16)(pass * 5 % 80), y = (s16)(pass * 11 % 110);
    q[0] = x;
    q[1] = (s16)(x + 30);
    q[2] = (s16)(x + 36);
    q[3] = (s16)(x - 4);
    q[4] = (s16)(y + 2);
    q[5] = y;
    q[6] = (s16)(y + 40);
    q[7] = (s16)(y + 34);
    for (u32 k = 0; k < 4; ++k) {
        tex_quad[0x10 + k] = (u8)(k == 1 || k == 2 ? 0xc0 : 0x10); /* u */
        tex_quad[0x14 + k] = (u8)(k >= 2 ? 0xa0 : 0x08);           /* v */
    }
    q[12] = (s16)(pass & 63); /* texture number */
    *(volatile u32 *)S07_CURRENT_QUAD = (u32)tex_quad;
    hook_iwram();
}

static void textured_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    hook_rom();
}

REPLICA_ENTRY(s07_e_textured_a) = {
    .target = 0x03004790, .via = 9, .set = 7, .first = 1, .period = 8,
    .prepare = textured_prepare, .check = textured_check,
};
REPLICA_ENTRY(s07_e_textured_b) = {
    .target = 0x030052bc, .via = 9, .set = 7, .first = 3, .period = 8,
    .prepare = textured_prepare, .check = textured_check,
};
REPLICA_ENTRY(s07_e_textured_c) = {
    .target = 0x030014d0, .via = 9, .set = 7, .first = 5, .period = 8,
    .prepare = textured_prepare, .check = textured_check,
};
REPLICA_ENTRY(s07_e_textured_d) = {
    .target = 0x03002e60, .via = 9, .set = 7, .first = 7, .period = 8,
    .prepare = textured_prepare, .check = textured_check,
};

/* ---- The mesh renderer, and the reader of its ordering table: every list
   is taken from bucket 255 down to 0 and its quads are filled by mode. */

static void mesh_prepare(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    copy_block(&block_a);
    copy_block(&block_f);
    *(volatile u32 *)S07_RING_POSITION = 31; /* rows 2 ... 24 */
    *(volatile u32 *)S07_QUAD_CURSOR = S07_SCREEN_QUADS;
    *(volatile u32 *)S07_EXTENT_COUNT = 0;
    /* The cartridge copy of the renderer (set 6's entries call it too) may
       have left lists behind: start from an empty table. */
    volatile u32 *heads = (volatile u32 *)S07_ORDERING_TABLE;
    for (u32 b = 0; b < 256; ++b) heads[b] = 0;
    volatile u32 *view = (volatile u32 *)S07_VIEW_ORIGIN;
    for (u32 i = 0; i < 10; ++i) view[i] = 0;
    view[5] = 600;   /* view_offset z */
    view[6] = 4096;  /* R1 */
    view[9] = 4096;  /* R4 */
    hook_iwram();
}

static void fill_quad(u32 quad) {
    struct replica_regs regs = {{0}};
    const u16 mode = *(volatile u16 *)(quad + 0x1a);
    *(volatile u32 *)S07_CURRENT_QUAD = quad;
    if (mode == 0) {
        regs.r[7] = 0x03004fb0u;
    } else if (mode == 1) {
        copy_block(&block_b);
        regs.r[7] = 0x03004790u;
    } else {
        copy_block(&block_e);
        regs.r[7] = 0x03002e60u;
    }
    replica_invoke(&regs, 7);
}

static void mesh_check(const struct replica_call *c, const struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    (void)pass;
    volatile u32 *heads = (volatile u32 *)S07_ORDERING_TABLE;
    u32 drawn = 0;
    for (int b = 255; b >= 0; --b) {
        u32 quad = heads[b];
        heads[b] = 0;
        while (quad >= S07_SCREEN_QUADS && quad < S07_SCREEN_QUADS_END && drawn < 96) {
            const u32 next = *(volatile u32 *)(quad + 0x1c);
            fill_quad(quad);
            ++drawn;
            quad = next;
        }
    }
    hook_rom();
    /* The mesh: four quads kept whole (one with an extent record), two
       dropped, and one near quad split into four sub-quads. */
    check(ID(50), drawn, 8);
    check(ID(51), *(volatile u32 *)S07_EXTENT_COUNT, 1);
    check(ID(52), *(volatile u32 *)S07_QUAD_CURSOR, S07_SCREEN_QUADS + 8u * 32u);
}

REPLICA_ENTRY(s07_f_mesh) = {
    .target = 0x03003540, .via = 8, .set = 7, .first = 2, .period = 8,
    .prepare = mesh_prepare, .check = mesh_check,
};
