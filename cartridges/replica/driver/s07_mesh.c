/* The mesh that set 7's entries have the mesh renderer draw: vertex records
   and two rows of quads, brought into work RAM by the DMA code loader (its
   ninth and tenth transfers). */
#include "s07.h"

/* mesh_vertex: position x, y, z, a word the renderer does not read, screen
   x, screen y (halfword columns and rows) and depth. */
#define VERTEX(x, y, z, sx, sy, depth) (u32)(x), (u32)(y), (u32)(z), 0u, (u32)(sx), (u32)(sy), (u32)(depth)

const u32 s07_vertices_rom[192] = {
    /* 0-3: a flat square, kept whole (every depth above 0x2ff) */
    VERTEX(0, 0, 0, 10, 10, 0x400), VERTEX(0, 0, 0, 40, 10, 0x400),
    VERTEX(0, 0, 0, 40, 40, 0x400), VERTEX(0, 0, 0, 10, 40, 0x400),
    /* 4-7: a textured quad, kept whole */
    VERTEX(0, 0, 0, 50, 20, 0x500), VERTEX(0, 0, 0, 90, 20, 0x500),
    VERTEX(0, 0, 0, 95, 70, 0x500), VERTEX(0, 0, 0, 45, 65, 0x500),
    /* 8-11: a quad that also leaves an extent record */
    VERTEX(0, 0, 0, 60, 90, 0x380), VERTEX(0, 0, 0, 110, 90, 0x380),
    VERTEX(0, 0, 0, 110, 140, 0x380), VERTEX(0, 0, 0, 60, 140, 0x380),
    /* 12-15: a near quad, split into four projected sub-quads (positions;
       view offset z 600 puts them at depth 600) */
    VERTEX(-30, 30, 0, 0, 0, 0x200), VERTEX(30, 30, 0, 0, 0, 0x200),
    VERTEX(30, -30, 0, 0, 0, 0x200), VERTEX(-30, -30, 0, 0, 0, 0x200),
    /* 16-19: a far quad: its bucket is clamped to 255 */
    VERTEX(0, 0, 0, 70, 4, 0x7000), VERTEX(0, 0, 0, 100, 4, 0x7000),
    VERTEX(0, 0, 0, 100, 18, 0x7000), VERTEX(0, 0, 0, 70, 18, 0x7000),
    /* 20-23: entirely off screen: dropped */
    VERTEX(0, 0, 0, 200, 10, 0x400), VERTEX(0, 0, 0, 230, 10, 0x400),
    VERTEX(0, 0, 0, 230, 30, 0x400), VERTEX(0, 0, 0, 200, 30, 0x400),
};

/* mesh_quad: kind, four vertex numbers, u and v of the four corners,
   texture number. */
#define QUAD(kind, a, b, c, d, u0, u1, u2, u3, v0, v1, v2, v3, texture)                              \
    (u32)(kind), S07_VERTEX_0 + (a), S07_VERTEX_0 + (b), S07_VERTEX_0 + (c), S07_VERTEX_0 + (d), \
        (u0), (u1), (u2), (u3), (v0), (v1), (v2), (v3), (u32)(texture)
#define ROW_WORDS 336u /* 1344 bytes */

const u32 s07_mesh_rows_rom[425] = {
    /* row 2 */
    QUAD(1, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0x2323),
    QUAD(2, 4, 5, 6, 7, 0, 200, 200, 0, 0, 0, 90, 90, 5),
    QUAD(3, 8, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0x4545),
    QUAD(4, 12, 13, 14, 15, 0, 120, 120, 0, 0, 0, 120, 120, 9),
    QUAD(1, 20, 21, 22, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0x6767),
    QUAD(1, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x6767), /* faces away: dropped */
    0u,                                                    /* kind 0 ends the row */
    /* row 3 */
    [ROW_WORDS] = QUAD(5, 16, 17, 18, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0x8989),
    0u,
};
