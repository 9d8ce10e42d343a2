/* The gem: a convex polyhedron, rotated, projected with perspective and
   drawn as flat-shaded polygons into the mode 4 page.

   Faces turned away from the eye are skipped, so the rest never overlap and
   need no sorting. Projected corners keep 4 bits below the pixel; a pixel is
   filled when its centre lies inside, and every edge is walked from its
   upper to its lower end, so two faces that share an edge meet without gaps
   or overlap. Divisions go to the BIOS, where one costs one instruction. */
#include "demo.h"

void fill_rows(u8 *row, const s32 *left, const s32 *right, u32 count, u32 colour);

#define EYE_DISTANCE 256
#define FOCAL 176 /* the circumradius 64 at the centre becomes 44 pixels */

/* Light from the upper left, slightly in front (model axes: y up, z away
   from the eye), Q14 unit vector. */
#define LIGHT_X (-7094)
#define LIGHT_Y 10642
#define LIGHT_Z (-10642)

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

/* Records x for the rows whose centres lie between the upper end (xt, yt)
   and the lower end (xb, yb), 28.4 coordinates. */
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
    s32 *p = table + ys, *end = table + ye;
    while (p < end) {
        *p++ = x;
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
    if (ys < ye)
        fill_rows(page + ys * SCREEN_W, edge_l + ys, edge_r + ys, (u32)(ye - ys), colour);
}

IWRAM_CODE void gem_draw(u8 *page, const struct mesh *mesh, s32 cx, s32 cy, u32 ax, u32 ay, u32 az)
{
    /* R = Ry(ay) Rx(ax) Rz(az), Q14. */
    s32 sa = sin_q14(ax), ca = cos_q14(ax);
    s32 sb = sin_q14(ay), cb = cos_q14(ay);
    s32 sc = sin_q14(az), cc = cos_q14(az);
    s32 sasc = (sa * sc) >> 14, sacc = (sa * cc) >> 14;
    s32 m[9];
    m[0] = (cb * cc + sb * sasc) >> 14;
    m[1] = (-cb * sc + sb * sacc) >> 14;
    m[2] = (sb * ca) >> 14;
    m[3] = (ca * sc) >> 14;
    m[4] = (ca * cc) >> 14;
    m[5] = -sa;
    m[6] = (-sb * cc + cb * sasc) >> 14;
    m[7] = (sb * sc + cb * sacc) >> 14;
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
        /* Half-Lambert shading over shades 1-12, whitened highlights for
           the faces that look almost straight at the light. */
        s32 lit = (nx * LIGHT_X + ny * LIGHT_Y + nz * LIGHT_Z) >> 14;
        u32 level = 1 + (((u32)(lit + 16384) * 11) >> 15);
        if (lit > 13900)
            level = lit > 15600 ? 15 : lit > 14900 ? 14 : 13;
        fill_polygon(page, corners, n, PAL_GEM + (i & 1) * 16 + level);
    }
}
