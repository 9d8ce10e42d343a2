// The routines of set 10 (cartridge ROM 0x08005238-0x0800877f) on the
// replica: whole-routine step counts, runs cut into slices and resumed
// through the entry table, the computed jump and its arms, the long branch
// inside a routine, the call into ARM code through the interworking stub,
// and the coverage of a 600-frame run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "coverage/coverage.h"
#include "coverage/coverage_state.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

constexpr uint32_t scratch = 0x02010000;  // this set's scratch area
constexpr uint32_t sentinel = replica::return_sentinel;

void w32(machine* m, uint32_t a, uint32_t v) { wr32(m, a, v); }
void w16(machine* m, uint32_t a, uint32_t v) { wr16(m, a, v); }
void w8(machine* m, uint32_t a, uint32_t v) { wr8(m, a, v); }
uint32_t r32(machine* m, uint32_t a) { return rd32(m, a); }
uint32_t r16(machine* m, uint32_t a) { return rd16(m, a); }
uint32_t r8(machine* m, uint32_t a) { return rd8(m, a); }

// Calls a Thumb routine with the given registers; it returns to the
// sentinel (in ARM state, since the sentinel address is even).
void call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    replica::prepare_call(m, pc, regs);
    m->cpsr |= 0x20;
}

using replica::run_sliced;

struct step_case {
    const char* what;
    uint32_t pc;
    std::vector<uint32_t> regs;
    std::function<void(machine*)> setup;
    int64_t steps;  // the routine's documented step count for this path
    std::function<void(machine*)> verify;
};

void nothing(machine*) {}

std::vector<step_case> step_cases() {
    std::vector<step_case> v;
    // Element count: 17 steps outside the loop, 7 per element whose byte 0
    // is 0, 29 per counted element whose byte 2 lies in a range.
    v.push_back({"count, no element", 0x08005c7c, {}, [](machine* m) {
                     for (int e = 0; e < 4; ++e) w8(m, scratch + 0x40 + 32 * e, 0), w8(m, scratch + 0x42 + 32 * e, 20);
                 }, 45, [](machine* m) {
                     EXPECT_EQ(m->regs[0], 0u);
                     EXPECT_EQ(r32(m, scratch + 0) + r32(m, scratch + 4) + r32(m, scratch + 8), 0u);
                 }});
    v.push_back({"count, range edges", 0x08005c7c, {}, [](machine* m) {
                     const uint8_t b2[4] = {16, 21, 22, 31};
                     for (int e = 0; e < 4; ++e) w8(m, scratch + 0x40 + 32 * e, 1), w8(m, scratch + 0x42 + 32 * e, b2[e]);
                 }, 133, [](machine* m) {
                     EXPECT_EQ(m->regs[0], 4u);
                     EXPECT_EQ(r32(m, scratch + 0), 2u);
                     EXPECT_EQ(r32(m, scratch + 4), 1u);
                     EXPECT_EQ(r32(m, scratch + 8), 1u);
                 }});
    v.push_back({"count, wrap below 16", 0x08005c7c, {}, [](machine* m) {
                     const uint8_t b2[4] = {15, 32, 0, 255};
                     for (int e = 0; e < 4; ++e) w8(m, scratch + 0x40 + 32 * e, 7), w8(m, scratch + 0x42 + 32 * e, b2[e]);
                 }, 17 + 4 * 26, [](machine* m) {
                     EXPECT_EQ(m->regs[0], 4u);
                     EXPECT_EQ(r32(m, scratch + 0) + r32(m, scratch + 4) + r32(m, scratch + 8), 0u);
                 }});
    // Factor scaling: 71 steps; (s x -y) with s x y = 257 stores -2.
    v.push_back({"scale", 0x08005cf4, {1, 0x100, 257, 3}, [](machine* m) {
                     w32(m, scratch + 0xc0, 2);
                     w32(m, scratch + 0x104, 0x180);
                     w32(m, scratch + 0x144, 1);
                 }, 71, [](machine* m) {
                     const uint32_t g = scratch + 0x180 + 64;
                     EXPECT_EQ(r16(m, g + 6), 0x180u);        // (0x180 x 0x100) asr 8
                     EXPECT_EQ(r16(m, g + 14), 1u);           // (1 x 0x100) asr 8
                     EXPECT_EQ(r16(m, g + 22), 0xfffeu);      // (1 x -257) asr 8 = -2
                     EXPECT_EQ(r16(m, g + 30), (0x180u * 257) >> 8);
                 }});
    // The sum words: A = (0x180 x 0x100) asr 8 = 384, B = (1 x 0x100) asr 8 = 1,
    // C = (0x180 x 257) asr 8 = 385, D = (1 x 257) asr 8 = 1, p = 3; q is the
    // word at sp on entry. First sum A p - B q, second D p + C q.
    for (uint32_t q : {5u, 0xfffffffeu}) {
        v.push_back({q == 5 ? "scale, sums" : "scale, sums with a negative weight", 0x08005cf4, {1, 0x100, 257, 3},
                     [q](machine* m) {
                         w32(m, scratch + 0xc0, 2);
                         w32(m, scratch + 0x104, 0x180);
                         w32(m, scratch + 0x144, 1);
                         w32(m, 0x0203f000, q);
                     }, 71, [q](machine* m) {
                         const int32_t qs = static_cast<int32_t>(q);
                         EXPECT_EQ(r32(m, scratch + 0xc4), static_cast<uint32_t>(384 * 3 - 1 * qs));
                         EXPECT_EQ(r32(m, scratch + 0xc8), static_cast<uint32_t>(1 * 3 + 385 * qs));
                     }});
    }
    // Grid store: 24 steps with r3 non-zero, 13 / 15 / 17 for the failing
    // bound tests, one more with r3 = 0.
    v.push_back({"grid, last halfword", 0x08005d9c, {119, 159, 0x12345678, 1}, nothing, 24, [](machine* m) {
                     EXPECT_EQ(r16(m, 0x06000000 + 240 * 159 + 2 * 119), 0x5678u);
                 }});
    v.push_back({"grid, column 120", 0x08005d9c, {120, 5, 0xffff, 1}, nothing, 13, nothing});
    v.push_back({"grid, row -1", 0x08005d9c, {5, 0xffffffff, 0xffff, 1}, nothing, 15, nothing});
    v.push_back({"grid, row 160", 0x08005d9c, {5, 160, 0xffff, 1}, nothing, 17, nothing});
    v.push_back({"grid, other base", 0x08005d9c, {0, 0, 0xabcd, 0}, nothing, 25, [](machine* m) {
                     EXPECT_EQ(r16(m, 0x0600a000), 0xabcdu);
                 }});
    // Triple updates: 26 and 28 steps; a product of -1 adds -1.
    v.push_back({"triple", 0x08005dd4, {scratch + 0x380, scratch + 0x390, 0xffffffff, 0x21}, [](machine* m) {
                     w32(m, scratch + 0x284, 1);           // A[1]
                     w32(m, scratch + 0x2c4, 0x3000);      // B[1]
                     for (int i = 0; i < 3; ++i) w32(m, scratch + 0x380 + 4 * i, 100 + i);
                 }, 26, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x390), 99u);   // 100 + (-1 asr 12)
                     EXPECT_EQ(r32(m, scratch + 0x394), 101u);
                     EXPECT_EQ(r32(m, scratch + 0x398), 102u - 3);
                 }});
    v.push_back({"triple with fifth word", 0x08005f48, {scratch + 0x380, scratch + 0x380, 0x1000, 2}, [](machine* m) {
                     w32(m, scratch + 0x308, 5);
                     w32(m, scratch + 0x348, 7);
                     for (int i = 0; i < 3; ++i) w32(m, scratch + 0x380 + 4 * i, 10 * i);
                 }, 28, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x380), 5u);
                     EXPECT_EQ(r32(m, scratch + 0x388), 27u);
                     EXPECT_EQ(m->regs[2], 7u);
                     EXPECT_EQ(m->regs[3], 7u);
                 }});
    // Word clear: 1030 steps, exactly 256 words.
    v.push_back({"word clear", 0x08005ee0, {}, [](machine* m) {
                     for (int i = -1; i <= 256; ++i) w32(m, scratch + 0x800 + 4 * i, 0x55);
                 }, 1030, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x7fc), 0x55u);
                     EXPECT_EQ(r32(m, scratch + 0xc00), 0x55u);
                     for (int i = 0; i < 256; ++i) EXPECT_EQ(r32(m, scratch + 0x800 + 4 * i), 0u) << i;
                 }});
    v.push_back({"record-block fill", 0x08005f8c, {0}, nothing, 435, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0xc00 + 72 * 7 + 0x38), 0xffffffffu);
                     EXPECT_EQ(r32(m, scratch + 0xe4c), 7u);
                 }});
    // Entry 1 (36 bytes from L1) into eight records of 72 bytes at L2: the ten
    // words of each record take the values of the record table, the other
    // eight keep what they held.
    v.push_back({"record-block fill, every word", 0x08005f8c, {1}, [](machine* m) {
                     for (uint32_t a = scratch + 0xc00; a < scratch + 0xc00 + 8 * 72; a += 4) w32(m, a, 0xa5a5a5a5);
                     for (uint32_t k = 0; k < 9; ++k) w32(m, scratch + 0xe60 + 36 + 4 * k, 0x100 + k);
                 }, 435, [](machine* m) {
                     const uint32_t written[][2] = {{0x00, 1}, {0x04, 1}, {0x08, 0}, {0x0c, 0}, {0x10, 0},
                                                    {0x14, 0x60}, {0x24, 0}, {0x30, 0}, {0x38, 0xffffffff}};
                     const uint32_t kept[] = {0x18, 0x1c, 0x28, 0x2c, 0x34, 0x3c, 0x40, 0x44};
                     for (uint32_t i = 0; i < 8; ++i) {
                         const uint32_t rec = scratch + 0xc00 + 72 * i;
                         for (const auto& w : written) EXPECT_EQ(r32(m, rec + w[0]), w[1]) << "record " << i << " +" << w[0];
                         EXPECT_EQ(r32(m, rec + 0x20), 0x100 + i) << "record " << i;
                         for (uint32_t o : kept) EXPECT_EQ(r32(m, rec + o), 0xa5a5a5a5u) << "record " << i << " +" << o;
                     }
                     EXPECT_EQ(r32(m, scratch + 0xe40), 0x108u);  // word 8 of the entry
                     EXPECT_EQ(r32(m, scratch + 0xe44), 0u);
                     EXPECT_EQ(r32(m, scratch + 0xe48), 1u);      // n
                     EXPECT_EQ(r32(m, scratch + 0xe50), 0u);
                 }});
    // Copy routines: 129 + 4 per zero tested word; 107.
    for (int zeros : {0, 4}) {
        v.push_back({zeros ? "copy, all words zero" : "copy, no word zero", 0x08006070, {}, [zeros](machine* m) {
                         for (int k = 0; k < 4; ++k) w32(m, scratch + 0xf04 + 12 * k, zeros ? 0 : 1);
                     }, 129 + 4 * zeros, [](machine* m) {
                         EXPECT_EQ(r32(m, scratch + 0xfb8), 7u);
                         EXPECT_EQ(r32(m, scratch + 0xf70), 0u);
                     }});
    }
    v.push_back({"copy, first and third zero", 0x08006070, {}, [](machine* m) {
                     for (int k = 0; k < 4; ++k) w32(m, scratch + 0xf04 + 12 * k, k & 1);
                 }, 137, nothing});
    v.push_back({"copy twin", 0x0800619c, {}, nothing, 107, nothing});
    // Buffer routine: index 0 with the slot 0: 28 steps and no store.
    v.push_back({"buffer, nothing to do", 0x08006270, {0}, [](machine* m) {
                     w32(m, scratch + 0x1180, 0);
                     w32(m, scratch + 0x1190, 9);
                     w32(m, scratch + 0x11c0, 0x77);
                 }, 28, [](machine* m) { EXPECT_EQ(r32(m, scratch + 0x11c0), 0x77u); }});
    v.push_back({"buffer, slot cleared", 0x08006270, {0}, [](machine* m) {
                     w32(m, scratch + 0x1180, 0x08000000);
                     w32(m, scratch + 0x1190, 0);
                     w32(m, scratch + 0x11a0, 0);
                 }, 41, [](machine* m) { EXPECT_EQ(r32(m, scratch + 0x1180), 0u); }});
    v.push_back({"buffer, halving", 0x08006270, {1}, [](machine* m) {
                     w32(m, scratch + 0x1184, 0);
                     w32(m, scratch + 0x1220, 1);  // parity: half 0
                     w8(m, scratch + 0x1550, 0x90);
                     w8(m, scratch + 0x1551, 0xff);
                     w8(m, scratch + 0x1552, 0x01);
                 }, 1445, [](machine* m) {
                     EXPECT_EQ(r8(m, scratch + 0x1550), 0xc8u);
                     EXPECT_EQ(r8(m, scratch + 0x1551), 0xffu);
                     EXPECT_EQ(r8(m, scratch + 0x1552), 0x00u);
                     EXPECT_EQ(r32(m, scratch + 0x11c4), 0u);
                 }});
    v.push_back({"buffer, averaging after a countdown", 0x08006270, {2}, [](machine* m) {
                     w32(m, scratch + 0x1188, scratch + 0x3000);  // p
                     w32(m, scratch + 0x1198, 3);
                     w32(m, scratch + 0x1220, 0);                  // parity: half 1
                     w8(m, scratch + 0x13f0 + 176, 0x40);
                     w8(m, scratch + 0x3000, 0x90);
                 }, 2157, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x1198), 2u);
                     EXPECT_EQ(r8(m, scratch + 0x13f0 + 176), 0xe8u);
                     EXPECT_EQ(r32(m, scratch + 0x11c8), scratch + 0x3000 + 176);
                 }});
    v.push_back({"buffer, resampling with six resets", 0x08006270, {0}, [](machine* m) {
                     w32(m, scratch + 0x1180, 0x08000000);
                     w32(m, scratch + 0x1190, 3);
                     w32(m, scratch + 0x1224, 0x100);   // position
                     w32(m, scratch + 0x1280, 0x10);    // step
                     w32(m, scratch + 0x122c, 0);       // limit row
                     w32(m, scratch + 0x1230, 0x200);   // limit
                 }, 3411, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x1224), 0u);
                     EXPECT_EQ(r32(m, scratch + 0x1228), 4u);
                     EXPECT_EQ(r32(m, scratch + 0x1190), 2u);
                 }});
    v.push_back({"buffer switch", 0x080063d4, {}, [](machine* m) { w32(m, scratch + 0x16c0, 6); }, 423, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x16c0), 1u);
                     EXPECT_EQ(r32(m, scratch + 0x16e0), scratch + 0x16f0 + 176);
                 }});
    v.push_back({"store sequence", 0x08007398, {}, nothing, 199, [](machine* m) {
                     EXPECT_EQ(r16(m, scratch + 0x3910), 0x1234u);
                     EXPECT_EQ(r16(m, scratch + 0x3910 + 14), 0u);
                     EXPECT_EQ(r16(m, scratch + 0x3980 + 4), 0x8fu);
                 }});
    // A is 0x3700 into the scratch area, G 0x3980; the halfwords at G and
    // G + 2 are the literal words 0xabcd and 0xbeef.
    v.push_back({"store sequence, spaced words and group G", 0x08007398, {}, [](machine* m) {
                     for (uint32_t a = scratch + 0x3700; a < scratch + 0x3900; a += 4) w32(m, a, 0x5a5a5a5a);
                     for (uint32_t a = scratch + 0x3980 - 16; a < scratch + 0x3980 + 16; a += 2) w16(m, a, 0x5a5a);
                 }, 199, [](machine* m) {
                     for (uint32_t k = 0; k < 8; ++k) {
                         EXPECT_EQ(r32(m, scratch + 0x3700 + 72 * k), 0u) << k;
                         EXPECT_EQ(r32(m, scratch + 0x3700 + 72 * k + 4), 0x5a5a5a5au) << k;
                         if (k < 7) {
                             EXPECT_EQ(r32(m, scratch + 0x3700 + 72 * k + 68), 0x5a5a5a5au) << k;
                         }
                     }
                     EXPECT_EQ(r16(m, scratch + 0x3980), 0xabcdu);
                     EXPECT_EQ(r16(m, scratch + 0x3980 + 2), 0xbeefu);
                     EXPECT_EQ(r16(m, scratch + 0x3980 + 4), 0x8fu);
                     EXPECT_EQ(r16(m, scratch + 0x3980 + 6), 0x5a5au);
                     EXPECT_EQ(r16(m, scratch + 0x3980 - 16), 0xc0u);
                     EXPECT_EQ(r16(m, scratch + 0x3980 - 14), 0x5a5au);
                 }});
    v.push_back({"compare and clear, no match", 0x08007510, {3}, [](machine* m) {
                     w32(m, scratch + 0x3048, 1), w32(m, scratch + 0x304c, 2);
                 }, 25, nothing});
    v.push_back({"compare and clear, both", 0x08007510, {3}, [](machine* m) {
                     w32(m, scratch + 0x3048, 3), w32(m, scratch + 0x304c, 3);
                     w32(m, scratch + 0x3040, 9), w32(m, scratch + 0x3044, 9);
                 }, 27, [](machine* m) { EXPECT_EQ(r32(m, scratch + 0x3040) + r32(m, scratch + 0x3044), 0u); }});
    v.push_back({"two stores", 0x0800753c, {}, nothing, 7, nothing});
    v.push_back({"rows, all 0xff", 0x08007554, {2}, [](machine* m) { w32(m, scratch + 0x3244 + 8, 0xffffffff); }, 63, nothing});
    v.push_back({"rows, none 0xff", 0x08007554, {2}, [](machine* m) {
                     w32(m, scratch + 0x3244 + 8, 0x03020100);
                     for (int k = 0; k < 4; ++k) w32(m, scratch + 0x3270 + 4 * k, scratch + 0x3540 + 2 * k), w16(m, scratch + 0x3540 + 2 * k, k);
                 }, 151, [](machine* m) { EXPECT_EQ(r32(m, scratch + 0x32a0 + 12 * 3 + 4), 0xfffffffbu); }});
    v.push_back({"guarded copy, F zero", 0x080075dc, {}, [](machine* m) { w32(m, scratch + 0x3010, 0); }, 9, nothing});
    v.push_back({"guarded copy", 0x080075dc, {}, [](machine* m) { w32(m, scratch + 0x3010, 1); }, 19, nothing});
    v.push_back({"slot fill", 0x0800761c, {1, 2}, [](machine* m) { w32(m, scratch + 0x31e0 + 24, 0); }, 44, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x30e0 + 8), 0xffffffffu);
                 }});
    // Record 1 of Q (20 bytes each, at 0x31e0) into slot 2 of W3, W4 and W5
    // (at 0x3120, 0x3160, 0x31a0); the neighbouring slots keep their words.
    v.push_back({"slot fill, the last three arrays", 0x0800761c, {1, 2}, [](machine* m) {
                     w32(m, scratch + 0x31e0 + 28, 0x13572468);
                     for (uint32_t base : {0x3120u, 0x3160u, 0x31a0u}) w32(m, scratch + base + 4, 9), w32(m, scratch + base + 12, 9);
                 }, 44, [](machine* m) {
                     EXPECT_EQ(r32(m, scratch + 0x3120 + 8), 0x13572468u);
                     EXPECT_EQ(r32(m, scratch + 0x3160 + 8), 1u);
                     EXPECT_EQ(r32(m, scratch + 0x31a0 + 8), 1u);
                     for (uint32_t base : {0x3120u, 0x3160u, 0x31a0u}) {
                         EXPECT_EQ(r32(m, scratch + base + 4), 9u) << base;
                         EXPECT_EQ(r32(m, scratch + base + 12), 9u) << base;
                     }
                 }});
    v.push_back({"buffer scaling", 0x08007698, {}, [](machine* m) {
                     for (int i = 0; i < 9; ++i) w32(m, scratch + 0x3560 + 4 * i, 128);
                     w32(m, scratch + 0x3588, 1);  // c odd: the first buffer
                     w8(m, scratch + 0x3590, 0xfd);
                 }, 29 + 176 * 9, [](machine* m) { EXPECT_EQ(r8(m, scratch + 0x3590), 0xfeu); }});
    v.push_back({"palette fade, run word 0", 0x0800841c, {0}, [](machine* m) { w32(m, scratch + 0x3a00, 0); }, 14, nothing});
    v.push_back({"palette fade, mode 0", 0x0800841c, {0}, [](machine* m) {
                     w32(m, scratch + 0x3a00, 1), w32(m, scratch + 0x3a04, scratch + 0x3ae0);
                     w16(m, scratch + 0x3a10 + 0x42, 5), w16(m, scratch + 0x3a10 + 0x38, 0);
                     w8(m, scratch + 0x3ae0 + 14, 9), w16(m, scratch + 0x3a08, 0);
                     w16(m, scratch + 0x3b40, 0xffff);
                 }, 8 + 33 + 297 + 5, [](machine* m) { EXPECT_EQ(r16(m, scratch + 0x3b40 + 384), 0xffffu); }});
    v.push_back({"palette fade, mode 1", 0x0800841c, {0}, [](machine* m) {
                     w32(m, scratch + 0x3a00, 1), w32(m, scratch + 0x3a04, scratch + 0x3ae0);
                     w16(m, scratch + 0x3a10 + 0x42, 0xffff), w16(m, scratch + 0x3a10 + 0x38, 0);
                     w8(m, scratch + 0x3ae0 + 14, 2), w16(m, scratch + 0x3a08, 0);
                     for (int k = 0; k < 40; ++k) w16(m, scratch + 0x3b40 + 2 * k, 0x7fff);
                 }, 8 + 34 + 1059 + 5, [](machine* m) { EXPECT_EQ(r16(m, scratch + 0x3b40 + 384), 0x6f7bu); }});
    // Class values of 32 and above: byte 15 of the entry decides from 32 to
    // 63, byte 16 above 63; the record and the choice take 38 steps, 39 when
    // the byte matches. The bytes the class does not select would give
    // another mode. Source 0x7fff: mode 1 lowers each field to 27 with no
    // floor (1,059 steps); source 0: mode 2 raises low and middle to 2 with
    // no ceiling (1,013); mode 0 copies (297).
    struct fade_case {
        int16_t h;
        uint8_t b14, b15, b16;
        uint16_t source;
        int64_t steps;
        uint16_t destination;
    };
    for (const fade_case& f : std::vector<fade_case>{
             {32, 2, 9, 6, 0x7fff, 8 + 38 + 297 + 5, 0x7fff},
             {40, 6, 2, 9, 0x7fff, 8 + 39 + 1059 + 5, 0x6f7b},
             {63, 6, 4, 6, 0x7fff, 8 + 39 + 1059 + 5, 0x6f7b},
             {64, 6, 9, 2, 0x7fff, 8 + 39 + 1059 + 5, 0x6f7b},
             {100, 2, 2, 6, 0, 8 + 39 + 1013 + 5, 0x0042},
             {1000, 6, 4, 4, 0x1234, 8 + 38 + 297 + 5, 0x1234},
         }) {
        v.push_back({"palette fade, class 32 and above", 0x0800841c, {0}, [f](machine* m) {
                         w32(m, scratch + 0x3a00, 1), w32(m, scratch + 0x3a04, scratch + 0x3ae0);
                         w16(m, scratch + 0x3a10 + 0x42, static_cast<uint16_t>(f.h)), w16(m, scratch + 0x3a10 + 0x38, 0);
                         w8(m, scratch + 0x3ae0 + 14, f.b14), w8(m, scratch + 0x3ae0 + 15, f.b15);
                         w8(m, scratch + 0x3ae0 + 16, f.b16), w16(m, scratch + 0x3a08, 0);
                         for (int k = 0; k < 40; ++k) w16(m, scratch + 0x3b40 + 2 * k, f.source);
                     }, f.steps, [f](machine* m) {
                         EXPECT_EQ(r16(m, scratch + 0x3b40 + 384), f.destination) << f.h;
                         EXPECT_EQ(r16(m, scratch + 0x3b40 + 384 + 78), f.destination) << f.h;
                     }});
    }
    v.push_back({"block calls, selector 0", 0x080086c0, {3, 0}, nothing, 17, nothing});
    // Pointer call through the bx r0 veneer to the bx lr veneer and back:
    // five steps to the veneer, its bx, the target's bx, pop and bx.
    v.push_back({"pointer call", 0x08005e14, {}, nothing, 9, nothing});
    return v;
}

class SetTen : public ::testing::Test {
protected:
    void SetUp() override {
        m = replica::boot_replica();
        ASSERT_TRUE(m) << replica::image_path();
        // The pointer words are the driver's initialised data: run start-up
        // until the driver has prepared its memory (its first return).
        ASSERT_GE(replica::run_to(m.get(), 0x080000c0, cart::mode::dispatch, 16), 0);
        replica::step(m.get(), cart::mode::dispatch);
        ASSERT_GT(replica::run_to(m.get(), 0x080000c0, cart::mode::dispatch, 1u << 22), 0);
    }
    cart::machine_ptr m;
};

TEST_F(SetTen, WholeRoutinesTakeTheirSteps) {
    for (const step_case& c : step_cases()) {
        for (int32_t budget : {1, 96, 100000}) {
            cart::machine_ptr a = replica::boot_replica();
            std::memcpy(a->ewram, m->ewram, sizeof a->ewram);
            c.setup(a.get());
            call(a.get(), c.pc, c.regs);
            EXPECT_EQ(run_sliced(a.get(), budget, cart::mode::dispatch), c.steps) << c.what << ", budget " << budget;
            c.verify(a.get());
            if (budget == 96) {
                // The interpreter alone: the same steps and the same machine.
                cart::machine_ptr b = replica::boot_replica();
                std::memcpy(b->ewram, m->ewram, sizeof b->ewram);
                c.setup(b.get());
                call(b.get(), c.pc, c.regs);
                EXPECT_EQ(run_sliced(b.get(), 96, cart::mode::interpreter), c.steps) << c.what;
                EXPECT_EQ(a->compiled_steps + a->fallback_steps, a->instructions);
                EXPECT_EQ(cart::state_differences(a.get(), b.get()), "") << c.what;
            }
        }
    }
}

// A slice that ends between the two halves of a BL: the second half, entered
// through the entry table, takes the target from the lr the first half left.
TEST_F(SetTen, ResumesBetweenTheHalvesOfABl) {
    call(m.get(), 0x08005f0c, {});
    for (int i = 0; i < 4; ++i) replica::step(m.get(), cart::mode::dispatch);
    EXPECT_EQ(m->regs[reg_pc], 0x08005f14u);
    EXPECT_EQ(m->regs[reg_lr], 0x08017f16u);
    replica::step(m.get(), cart::mode::dispatch);
    EXPECT_EQ(m->regs[reg_pc], 0x08018de0u);
    EXPECT_EQ(m->regs[reg_lr], 0x08005f17u);
    EXPECT_EQ(run_sliced(m.get(), 96, cart::mode::dispatch), 4);
}

// The computed jump: indices 0-5 reach an arm in the same run through the
// guest jump table; others go to the join after 6 steps and read no table.
TEST_F(SetTen, ComputedJumpReachesTheArms) {
    struct arm_case {
        int16_t index;
        int64_t steps;
        uint32_t store_at, value;  // the arm's last store
    };
    const uint32_t s = scratch + 0x1c00;
    const arm_case cases[] = {
        {0, 10 + 10, s + 0x1e0 + 8, 1}, {2, 10 + 10, s + 0x220 + 8, 3}, {4, 10 + 10, s + 0x278, 2},
        {5, 10 + 9, s + 0x278, 2},      {6, 6, 0, 0},                   {-1, 6, 0, 0},
    };
    for (const arm_case& c : cases) {
        cart::machine_ptr a = replica::boot_replica();
        w16(a.get(), s + 0x1d0, static_cast<uint16_t>(c.index));
        call(a.get(), 0x08007c3a, {});
        // One run with exactly the budget the path needs: it ends at the join.
        a->budget = static_cast<int32_t>(c.steps);
        const uint64_t before = a->instructions;
        while (a->budget > 0 && !a->stopped) dispatch(a.get());
        EXPECT_EQ(a->regs[reg_pc], 0x08007d96u) << c.index;
        EXPECT_EQ(static_cast<int64_t>(a->instructions - before), c.steps) << c.index;
        EXPECT_EQ(a->fallback_steps, 0u) << c.index;
        if (c.store_at) {
            EXPECT_EQ(r32(a.get(), c.store_at), c.value) << c.index;
        }
    }
}

// A BL to a case of the same routine is a branch: the routine goes on at the
// target in the same native run, with lr written.
TEST_F(SetTen, LongBranchInsideTheRoutine) {
    const uint32_t gate = scratch + 0x2400 + 0x24;
    w32(m.get(), gate, 1);
    call(m.get(), 0x080066e4, {});
    m->regs[12] = gate;
    m->budget = 6;
    const uint64_t compiled = m->compiled_steps;
    dispatch(m.get());
    EXPECT_EQ(m->compiled_steps - compiled, 6u);
    EXPECT_EQ(m->regs[reg_pc], 0x08007368u);
    EXPECT_EQ(m->regs[reg_lr], 0x080066f1u);
}

// The sequencer's divider block: when the 4-bit counter wraps, a non-zero
// level word steps down by one, the level halfword keeps its high byte and
// takes level x 17 in its low bits, and a level that ends at 0 refills the
// record block, clears the enable word and sets the level back to 7. The
// gate word is set, so the routine returns before its record loop.
TEST_F(SetTen, SequencerDividerStepsTheLevelDown) {
    const uint32_t q = scratch + 0x2400;  // the sequencer's words (its literal pool)
    struct level_case {
        uint32_t counter, level;
        uint32_t level_after, halfword_after, enable_after;
    };
    const level_case cases[] = {
        {15, 5, 4, 0xab44, 1},                     // wraps: 5 - 1, 4 x 17 = 0x44
        {15, 1, 7, 0xab00, 0},                     // reaches 0: refill, back to 7
        {15, 0, 7, 0xab00, 0},                     // 0 stays 0 and refills
        {15, 0x80000000u, 0x7fffffffu, 0xffef, 1},  // low 16 bits of 0x7fffffff x 17, ORed in
        {3, 5, 5, 0xabcd, 1},                      // no wrap: nothing changes
    };
    for (const level_case& c : cases) {
        cart::machine_ptr a = replica::boot_replica();
        std::memcpy(a->ewram, m->ewram, sizeof a->ewram);
        w32(a.get(), q + 0x00, 1);           // enable word
        w32(a.get(), q + 0x04, c.counter);   // divider counter
        w32(a.get(), q + 0x08, c.level);     // level word
        w16(a.get(), q + 0x0c, 0xabcd);      // level halfword
        w32(a.get(), q + 0x10, 1);           // clear word: the clearing branch
        w32(a.get(), q + 0x14, 0x08018e19);  // call pointers: the bx lr veneer
        w32(a.get(), q + 0x20, 0x08018e19);
        w32(a.get(), q + 0x24, 1);           // gate word: return after the head
        for (uint32_t e = 0; e < 4; ++e) w32(a.get(), q + 0x60 + 12 * e, 0);
        call(a.get(), 0x080064a4, {});
        ASSERT_GT(run_sliced(a.get(), 96, cart::mode::dispatch), 0) << c.level;
        EXPECT_EQ(r32(a.get(), q + 0x04), (c.counter + 1) & 15) << c.level;
        EXPECT_EQ(r32(a.get(), q + 0x08), c.level_after) << c.level;
        EXPECT_EQ(r16(a.get(), q + 0x0c), c.halfword_after) << c.level;
        EXPECT_EQ(r32(a.get(), q + 0x00), c.enable_after) << c.level;
    }
}

// The sequencer's buffer block with the clear word 0: the routine calls
// through pointer 1 with r0 = 4 unless the enable word is non-zero and the
// level is 0; after that call it reads the enable word and the level word
// again and, when the enable word is non-zero and the level is neither 0 nor
// 7, scales the 176 signed bytes of the half picked by (selector + 1) AND 1
// by the factor at the level's index: (byte x f) >> 8, arithmetic. The called
// routine (in work RAM) stores its r0 and leaves r5 and r6 pointing at a zero
// word, so a block that still used them after the call would see a zero
// enable word and skip the scaling. The gate word ends the routine at the
// gate; the divider counter does not wrap.
TEST_F(SetTen, SequencerBufferBlockScalesAfterThePointerCall) {
    struct buffer_case {
        uint32_t enable, level, selector;
        bool called;
        int half;          // the half that is scaled, -1 for none
        uint8_t after[4];  // bytes 0, 1, 2 and 175 of the scaled half
    };
    const buffer_case cases[] = {
        {1, 2, 0, true, 1, {0xc0, 0x3f, 0x08, 0xff}},   // f 0x80: -64, 63, 8, -1
        {1, 6, 1, true, 0, {0x00, 0xfe, 0x20, 0xfe}},   // f 0x200: -256, 254, 32, -2
        {1, 7, 0, true, -1, {}},                        // level 7: call, no scaling
        {1, 0, 0, false, -1, {}},                       // level 0: neither
        {0, 3, 0, true, -1, {}},                        // enable word 0: call only
    };
    const uint8_t before[4] = {0x80, 0x7f, 0x10, 0xff};
    const uint32_t callee = 0x0203d000, zero = 0x0203d100;
    const uint16_t code[] = {0x4d01, 0x6068, 0x1c2e, 0x4770};  // ldr r5,=zero; str r0,[r5,#4]; adds r6,r5,#0; bx lr
    for (const buffer_case& c : cases) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", enable " << c.enable);
            cart::machine_ptr a = replica::boot_replica();
            std::memcpy(a->ewram, m->ewram, sizeof a->ewram);
            machine* g = a.get();
            auto lit = [g](uint32_t at) { return replica::rom32(g, at); };
            for (uint32_t i = 0; i < 4; ++i) w16(g, callee + 2 * i, code[i]);
            w32(g, callee + 8, zero);
            w32(g, zero, 0);
            w32(g, zero + 4, 0xdead);
            w32(g, lit(0x08006574), c.enable);
            w32(g, lit(0x08006578), 3);  // divider counter: becomes 4, no wrap
            w32(g, lit(0x0800657c), c.level);
            w32(g, lit(0x08006584), 0);  // clear word
            w32(g, lit(0x08006588), callee | 1);
            w32(g, lit(0x08006630), 0x08018e19);  // call pointer 2: the bx lr veneer
            w32(g, lit(0x08006634), 1);           // gate word: return after the head
            for (uint32_t e = 0; e < 4; ++e) w32(g, lit(0x08006638) + 12 * e, 0);
            for (uint32_t k = 0; k < 9; ++k) w32(g, lit(0x0800658c) + 4 * k, 0x100);
            w32(g, lit(0x0800658c) + 4 * 2, 0x80);
            w32(g, lit(0x0800658c) + 4 * 6, 0x200);
            w32(g, lit(0x08006590), c.selector);
            const uint32_t buffer = lit(0x08006594);
            for (uint32_t half = 0; half < 2; ++half) {
                for (uint32_t i = 0; i < 176; ++i) w8(g, buffer + 176 * half + i, 0);
                w8(g, buffer + 176 * half + 0, before[0]);
                w8(g, buffer + 176 * half + 1, before[1]);
                w8(g, buffer + 176 * half + 2, before[2]);
                w8(g, buffer + 176 * half + 175, before[3]);
            }
            call(g, 0x080064a4, {});
            ASSERT_GT(run_sliced(g, 96, how), 0);
            EXPECT_EQ(r32(g, zero + 4), c.called ? 4u : 0xdeadu);
            const uint32_t at[4] = {0, 1, 2, 175};
            for (uint32_t half = 0; half < 2; ++half) {
                for (uint32_t i = 0; i < 4; ++i) {
                    const uint32_t want = static_cast<int>(half) == c.half ? c.after[i] : before[i];
                    EXPECT_EQ(r8(g, buffer + 176 * half + at[i]), want) << "half " << half << ", byte " << at[i];
                }
                EXPECT_EQ(r8(g, buffer + 176 * half + 100), 0u) << "half " << half;
            }
        }
    }
}

// The argument 0x0b with S <= 0x5f divides by 6 in ARM code through the
// interworking stub: the run leaves the generated code, comes back at
// 0x08005b2a through the entry table, and r0 is the quotient times 1024 plus
// the base. S = 0x60 takes the shift path instead.
TEST_F(SetTen, DivisionThroughTheStub) {
    struct div_case {
        int16_t s;
        uint32_t r0;
    };
    for (const div_case& c : {div_case{-7, 0x06002000u - 1024}, div_case{0x5f, 0x06002000u + 15 * 1024},
                              div_case{0x60, 0x06003000u}}) {
        cart::machine_ptr a = replica::boot_replica();
        w16(a.get(), scratch + 0x1a14, static_cast<uint16_t>(c.s));
        call(a.get(), 0x08005238, {0x0b});
        ASSERT_GE(replica::run_to(a.get(), 0x08005b78, cart::mode::dispatch, 1u << 20), 0) << c.s;
        EXPECT_EQ(a->regs[0], c.r0) << c.s;
    }
}

// The pass tail takes the offset value from its frame word (sp+0x14), not
// from a register: the element count at 0x08005c7c keeps only r4, r9, r10
// and sp, so the pass goes on correctly whatever r7 holds after it. The
// argument 0x11 (group 12) calls 0x08005c7c on every pass. A nonzero flag
// word gives its low six bits: 0x1c5 AND 0x3f = 0x05; a zero flag word
// takes the offset word, here 0x12. At the loop entry sp+0x14 holds the
// offset value and sp+0x18 the offset value + 0x78 (0x7d, 0x8a); the sixth
// argument of the pass call is ((offset + 0x6e) AND 0xff) OR 0x2000:
// (0x05 + 0x6e) = 0x73 gives 0x2073, (0x12 + 0x6e) = 0x80 gives 0x2080.
TEST_F(SetTen, PassTailReadsTheOffsetFromTheFrame) {
    struct offset_case {
        uint32_t flag, offset, plus78, sixth;
    };
    for (const offset_case& c : {offset_case{0x1c5, 0x05, 0x7d, 0x2073}, offset_case{0, 0x12, 0x8a, 0x2080}}) {
        for (const uint32_t after : {0u, 0xdeadbeefu, 0x12345678u}) {
            cart::machine_ptr a = replica::boot_replica();
            w32(a.get(), scratch + 0x1a00, c.flag);  // flag word
            w32(a.get(), scratch + 0x1a08, 0x12);    // offset word
            call(a.get(), 0x08005238, {0x11});
            ASSERT_GE(replica::run_to(a.get(), 0x0800534c, cart::mode::dispatch, 1u << 20), 0) << c.flag;
            const uint32_t sp = a->regs[reg_sp];
            EXPECT_EQ(r32(a.get(), sp + 0x14), c.offset) << c.flag;
            EXPECT_EQ(r32(a.get(), sp + 0x18), c.plus78) << c.flag;
            ASSERT_GE(replica::run_to(a.get(), 0x08005950, cart::mode::dispatch, 1u << 20), 0) << after;
            a->regs[7] = after;  // what a count routine may leave in r7
            ASSERT_GE(replica::run_to(a.get(), 0x08005a8a, cart::mode::dispatch, 1u << 20), 0) << after;
            EXPECT_EQ(r32(a.get(), sp + 0x14), c.offset) << c.flag << " " << after;
            EXPECT_EQ(r32(a.get(), sp + 0x04), c.sixth) << c.flag << " " << after;
        }
    }
}

// 600 frames with coverage: every routine of the set was entered.
TEST(SetTenRun, EveryRoutineIsEntered) {
    cart::machine_ptr m = replica::boot_replica();
    ASSERT_TRUE(m);
    ASSERT_TRUE(coverage_start(m.get()));
    uint32_t last = 0;
    while (!m->stopped && m->frames < 600) {
        cart::run_slice(m.get(), cart::mode::dispatch);
        if (m->frames != last) last = m->frames, m->sample_count = 0;
    }
    const uint32_t starts[] = {0x08005238, 0x08005c7c, 0x08005cf4, 0x08005d9c, 0x08005dd4, 0x08005e14, 0x08005e28, 0x08005e84,
                               0x08005ee0, 0x08005ef8, 0x08005f0c, 0x08005f20, 0x08005f34, 0x08005f48, 0x08005f8c, 0x08006070,
                               0x0800619c, 0x08006270, 0x080063d4, 0x080064a4, 0x08007398, 0x08007510, 0x0800753c, 0x08007554,
                               0x080075dc, 0x0800761c, 0x08007698, 0x08007b28, 0x0800841c, 0x080085e0, 0x080086c0};
    // 0x08007b28 leaves its main loop only when 0x08008a88 (set 3 of the
    // Thumb ROM functions) returns 3 to 6: the driver calls it once that
    // routine is in the image, not while it is the build's placeholder.
    const bool hub_callable = m->rom[0x8a88] != 0x70 || m->rom[0x8a89] != 0x47;
    std::string missing;
    for (uint32_t a : starts) {
        if (a == 0x08007b28 && !hub_callable) continue;
        if (!(m->coverage->rom_executed[a - 0x08000000] & coverage_ran_thumb)) {
            missing += ' ';
            missing += std::to_string(a);
        }
    }
    EXPECT_EQ(missing, "");
    const replica::status s = replica::read_status(m.get());
    EXPECT_EQ(s.bad_sp, 0u) << std::hex << s.last_bad;
    EXPECT_EQ(s.bad_regs, 0u) << std::hex << s.last_bad;
    const cart::result res = cart::read_result(m.get());
    EXPECT_EQ(res.failures, 0u) << cart::describe(res);
    std::free(m->coverage->tuples);
    std::free(m->coverage);
    m->coverage = nullptr;
}

}  // namespace
