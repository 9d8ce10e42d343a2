/* Entries of set 6 for the ARM routines reached through the call veneers:
   the flat quad routine (which calls the triangle routine), the three
   textured quad setups (which call their band fills) and the ARM routines
   that the game also copies into internal work RAM. Each goes through a
   veneer of its own, so that every veneer runs as well. */
#include "replica.h"

/* The flat quad routine reads the word `current_quad` through its literal
   word, and the quad it points to. */
#define CURRENT_QUAD (REPLICA_SCRATCH(6) + 0x0ff0u)
#define QUAD (REPLICA_SCRATCH(6) + 0x0f00u)

static void quad_args(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    (void)r;
    volatile s16 *q = (volatile s16 *)QUAD;
    const s16 x = (s16)(pass % 100), y = (s16)(pass % 120);
    q[0] = x;           /* x of corners 0-3 */
    q[1] = (s16)(x + 30);
    q[2] = (s16)(x + 25);
    q[3] = x;
    q[4] = y;           /* y of corners 0-3 */
    q[5] = y;
    q[6] = (s16)(y + 20);
    q[7] = (s16)(y + 25);
    q[12] = (s16)(0x0101 * (pass & 0xff)); /* colour halfword at +0x18 */
    *(volatile u32 *)CURRENT_QUAD = QUAD;
}

REPLICA_ENTRY(s06_flat_quad) = {
    .target = 0x080002cc, .via = 6, .set = 6, .first = 0, .period = 2, .prepare = quad_args,
};
REPLICA_ENTRY(s06_quad_setup_a) = {
    .target = 0x080005d8, .via = 7, .set = 6, .first = 0, .period = 2,
};
REPLICA_ENTRY(s06_quad_setup_b) = {
    .target = 0x08000bf0, .via = 8, .set = 6, .first = 1, .period = 2,
};
REPLICA_ENTRY(s06_quad_setup_c) = {
    .target = 0x08001218, .via = 9, .set = 6, .first = 1, .period = 2,
};
REPLICA_ENTRY(s06_mesh) = {
    .target = 0x08016da8, .via = 10, .set = 6, .first = 0, .period = 4,
};
REPLICA_ENTRY(s06_copy_7f64) = {
    .target = 0x08017f64, .via = 11, .set = 6, .first = 1, .period = 4,
};

static void index_arg(const struct replica_call *c, struct replica_regs *r, u32 pass) {
    (void)c;
    r->r[0] = pass * 0x9e3779b9u; /* any value: the routine masks it */
}

REPLICA_ENTRY(s06_copy_7e68) = {
    .target = 0x08017e68, .via = 12, .set = 6, .first = 2, .period = 4, .prepare = index_arg,
};
REPLICA_ENTRY(s06_copy_6c18) = {
    .target = 0x08016c18, .via = 1, .set = 6, .first = 3, .period = 4,
};
REPLICA_ENTRY(s06_copy_76f4) = {
    .target = 0x080076f4, .via = 2, .set = 6, .first = 0, .period = 4,
};
REPLICA_ENTRY(s06_copy_65bc) = {
    .target = 0x080165bc, .via = 8, .set = 6, .first = 2, .period = 4,
};
REPLICA_ENTRY(s06_copy_81c0) = {
    .target = 0x080181c0, .via = 9, .set = 6, .first = 3, .period = 4,
};
