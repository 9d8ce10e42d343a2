/* Set 7: the routines that the game copies into internal work RAM. Where
   their data lie and how the entries reach them. */
#ifndef S07_H
#define S07_H

#include "replica.h"

/* Set 7's scratch area (external work RAM). The words the routines' literal
   pools name (current_quad, reciprocal_table, texture_table, ...) lie here. */
#define S07_RECIPROCAL 0x02004000u     /* reciprocal_table, 874 halfwords */
#define S07_RECIPROCAL_ENTRIES 874u
#define S07_TEXTURE_TABLE 0x02004700u  /* texture_table, 64 words */
#define S07_CURRENT_QUAD 0x02004800u   /* current_quad */
#define S07_RING_POSITION 0x02004804u  /* ring_position */
#define S07_QUAD_CURSOR 0x02004808u    /* quad_cursor */
#define S07_EXTENT_COUNT 0x0200480cu   /* extent_count */
#define S07_VIEW_ORIGIN 0x02004810u    /* view_origin x, y, z */
#define S07_VIEW_OFFSET 0x0200481cu    /* view_offset x, y, z */
#define S07_VIEW_ROTATION 0x02004828u  /* R1 ... R4 */
#define S07_SUBQUAD_CORNERS 0x02004840u /* 4 corners of 12 bytes */
#define S07_SUBQUAD_DEPTHS 0x02004870u /* 4 words 12 bytes apart */
#define S07_EXTENT_TABLE 0x02004900u   /* 16-byte records */
#define S07_ORDERING_TABLE 0x02004a00u /* 256 list heads */
#define S07_SCREEN_QUADS 0x02004e00u   /* quad_cursor's area, 96 quads */
#define S07_SCREEN_QUADS_END 0x02005a00u
#define S07_VERTICES 0x02005a00u       /* mesh_vertex records, 768 bytes */
#define S07_PERSPECTIVE 0x02005d00u    /* perspective_table window, 100 words */
#define S07_QUADS 0x02006000u          /* the entries' own screen quads */

/* The mesh renderer reads vertex n at 0x02014000 + 28 n (32-bit arithmetic):
   vertex numbers from S07_VERTEX_0 on reach the records at S07_VERTICES. */
#define S07_VERTEX_0 0x36db6580u

/* The perspective window covers depths S07_DEPTH_FIRST ... + 199. */
#define S07_DEPTH_FIRST 512u

/* The mesh renderer's ring of quad rows (fixed by the routine): row i at
   0x02033b70 + 1344 i. The entries use rows 2 and 3 (ring position 31 walks
   rows 2 ... 24); the driver's data stays below the ring. */
#define S07_MESH_ROW(i) (0x02033b70u + 1344u * (i))

/* Copy blocks: cartridge words and where they run. */
struct s07_block {
    u32 from, to, bytes;
};

/* Copies a block with DMA 3 (32-bit units), as the game's loader does. */
void s07_copy(u32 from, u32 to, u32 bytes);

extern u32 s07_draw_buffer;
extern const u16 s07_reciprocal_rom[S07_RECIPROCAL_ENTRIES];
extern const u32 s07_perspective_rom[100];
extern const u32 s07_texture_table_rom[64];
extern const u32 s07_vertices_rom[192];
extern const u32 s07_mesh_rows_rom[425];

#endif
