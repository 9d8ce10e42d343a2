// Tests on the replica whose outcome follows from the values a routine reads:
// each case enters a routine (or one of its stretches) with two or more
// inputs that take a conditional branch both ways, through the dispatcher
// and through the interpreter alone, and checks what the taken way stores or
// passes on. The expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t irq_mask = 0x80;
constexpr mode both_modes[] = {mode::dispatch, mode::interpreter};

const char* name(mode how) { return how == mode::dispatch ? "dispatch" : "interpreter"; }

// Puts the CPU at a Thumb instruction with the given registers (lr at the
// sentinel, interrupts masked).
void enter_thumb(machine* m, uint32_t pc, const std::vector<uint32_t>& regs) {
    replica::prepare_call(m, pc, regs);
    m->cpsr |= thumb_bit | irq_mask;
}

// Steps until the PC is `stop`; false when `limit` steps did not get there.
bool step_to(machine* m, uint32_t stop, mode how, int limit = 200) {
    for (int i = 0; i < limit && !m->stopped; ++i) {
        if (m->regs[reg_pc] == stop) return true;
        replica::step(m, how);
    }
    return m->regs[reg_pc] == stop;
}

// 0x08016210 fills in chunks: chunk = count - done, or 0x800 when that is
// above the pool's limit word (0xfffff000, unsigned). Per pass it writes the
// request words A = 0x02022800: A + 4 the destination, A + 8 0x85000000 OR
// chunk / 4 (3 added first when the chunk is negative as a signed value,
// then an arithmetic shift right by 2), and reads A + 8 back into r0.
// At 0x0801624c (after the read-back) r2 is the pass's chunk, r0 the control
// word and r5 the destination not yet advanced.
// - count 0x900: not above the limit, one pass, chunk 0x900, control
//   0x85000000 | 0x240 = 0x85000240;
// - count 0xfffff000, the limit itself: not above it, one pass with chunk
//   0xfffff000 (-4096): -4096 + 3 = -4093, shifted right by 2 -1024 =
//   0xfffffc00, and 0xfffffc00 | 0x85000000 = 0xfffffc00;
// - count 0xfffff001: above the limit, so the first chunk is 0x800 (control
//   0x85000200, destination buf); the rest, 0xfffff001 - 0x800 =
//   0xffffe801 (-6143), is not above it and is the second chunk: -6140
//   shifted is -1535 = 0xfffffa01, control 0xfffffa01, at buf + 0x800; done
//   is then 0x800 + 0xffffe801 = the count, and the loop ends;
// - count 0xfffff800: a chunk of 0x800, then the rest 0xfffff000, the limit
//   itself: control 0xfffffc00 (as above), at buf + 0x800;
// - count 0xfffff801: after the first 0x800 the rest 0xfffff001 is still
//   above the limit, so a second chunk of 0x800 at buf + 0x800; then
//   0xfffff801 - 0x1000 = 0xffffe801, control 0xfffffa01, at buf + 0x1000;
// - count 0xffffffff: 0x800 twice (the rest 0xfffff7ff is above the limit),
//   then 0xffffffff - 0x1000 = 0xffffefff (-4097): -4094 shifted right by 2
//   is -1024 (rounded down from -1023.5) = 0xfffffc00, at buf + 0x1000.
TEST(ValuesAndBranches, FillChunksAboveTheLimitStartWith0x800) {
    constexpr uint32_t requests = 0x02022800;
    constexpr uint32_t dest = 0x02023200;
    struct pass_seen {
        uint32_t chunk, control, dest;
    };
    struct {
        uint32_t count;
        std::vector<pass_seen> passes;
    } rows[] = {
        {0x900, {{0x900, 0x85000240u, dest}}},
        {0xfffff000u, {{0xfffff000u, 0xfffffc00u, dest}}},
        {0xfffff001u, {{0x800, 0x85000200u, dest}, {0xffffe801u, 0xfffffa01u, dest + 0x800}}},
        {0xfffff800u, {{0x800, 0x85000200u, dest}, {0xfffff000u, 0xfffffc00u, dest + 0x800}}},
        {0xfffff801u,
         {{0x800, 0x85000200u, dest}, {0x800, 0x85000200u, dest + 0x800}, {0xffffe801u, 0xfffffa01u, dest + 0x1000}}},
        {0xffffffffu,
         {{0x800, 0x85000200u, dest}, {0x800, 0x85000200u, dest + 0x800}, {0xffffefffu, 0xfffffc00u, dest + 0x1000}}},
    };
    for (const auto& row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.count) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x0801625c), 0xfffff000u);
            ASSERT_EQ(replica::rom32(m, 0x08016260), requests);
            enter_thumb(m, 0x08016210, {3, 0x5555, dest, row.count});
            std::vector<pass_seen> seen;
            for (int i = 0; i < 400 && m->regs[reg_pc] != replica::return_sentinel && !m->stopped; ++i) {
                if (m->regs[reg_pc] == 0x0801624c) seen.push_back({m->regs[2], m->regs[0], m->regs[5]});
                replica::step(m, how);
            }
            ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
            ASSERT_EQ(seen.size(), row.passes.size());
            for (size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(seen[i].chunk, row.passes[i].chunk) << i;
                EXPECT_EQ(seen[i].control, row.passes[i].control) << i;
                EXPECT_EQ(seen[i].dest, row.passes[i].dest) << i;
            }
            EXPECT_EQ(rd32(m, requests + 4), row.passes.back().dest);
            EXPECT_EQ(rd32(m, requests + 8), row.passes.back().control);
        }
    }
}

// 0x080146f4 passes the clear routine 0x080147d0 r1 = the row's last byte
// less 7 (its fill loop ends with r1 = 0x02021887 - 7 = 0x02021880), r2 =
// the note (the word at the pool's note address 0x02021888, here set to
// 0x1234; the grid and row fills end at 0x02021887, so it stays) when the
// caller's r3 is 123 and that address otherwise, and r0 = r1 - r2.
// 0x080147d0 writes into the header area 0x02022ec0 word 14 (r2, as neither
// r2 is 197 nor r0 71, less 5) and word 15 (r1, as r2 is not 145, plus
// 11); its fill clears only 8 words at 0x02022e40, so both stay:
// - r3 = 123: r2 = 0x1234, r0 = 0x02021880 - 0x1234 = 0x0202064c; word 14
//   = 0x1234 - 5 = 0x122f, word 15 = 0x02021880 + 11 = 0x0202188b;
// - r3 = 122, or 0x0078ba00 (what 0x080020b8 hands over, its pool word at
//   0x080022c8): r0 = 0x02021880 - 0x02021888 = 0xfffffff8 (not 71); word
//   14 = 0x02021888 - 5 = 0x02021883, word 15 = 0x0202188b.
// The caller's r2 plays no part (123 in the last row).
TEST(ValuesAndBranches, GridAndClearPassesTheNoteItselfWhenTheCallersR3Is123) {
    constexpr uint32_t header = 0x02022ec0;
    struct {
        uint32_t r2, r3, word14;
    } rows[] = {{0, 123, 0x122fu}, {0, 122, 0x02021883u}, {123, 0x0078ba00u, 0x02021883u}};
    for (auto row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.r3) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x08014894), header);
            ASSERT_EQ(replica::rom32(m, 0x08014748), 0x02021888u);
            ASSERT_EQ(replica::rom32(m, 0x080148ac), 0x05000008u);  // fill, 32-bit units, 8 words
            wr32(m, header + 56, 0x5a5a5a5a);
            wr32(m, header + 60, 0x5a5a5a5a);
            wr32(m, 0x02021888, 0x1234);  // the note
            ASSERT_EQ(replica::rom32(m, 0x080022c8), 0x0078ba00u);
            enter_thumb(m, 0x080146f4, {0, 0, row.r2, row.r3});
            for (int i = 0; i < 2000 && m->regs[reg_pc] != replica::return_sentinel && !m->stopped; ++i) {
                if (m->regs[reg_pc] == 0x080147d0) {
                    EXPECT_EQ(m->regs[1], 0x02021880u);
                    EXPECT_EQ(m->regs[2], row.r3 == 123 ? 0x1234u : 0x02021888u);
                    EXPECT_EQ(m->regs[0], row.r3 == 123 ? 0x0202064cu : 0xfffffff8u);
                    EXPECT_EQ(m->regs[3], 3u);
                }
                replica::step(m, how);
            }
            ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
            EXPECT_EQ(rd32(m, header + 56), row.word14);
            EXPECT_EQ(rd32(m, header + 60), 0x0202188bu);
        }
    }
}

// Block 9 of 0x08008a88's third switch (0x080094d4), on the record R at its
// pool word 0x08009588: r2 is R's halfword at +6 when that is 3, else 29;
// the word at +0 gets r2; a 3 also goes to the word at +52, any other r2
// becomes 31; the halfword at +44 notes r2 unless it is 31. So a halfword 3
// notes 3 at +0, +52 and +44; a halfword 7 (or 31) gives 29 at +0 and leaves
// +52 and +44 as they were. The block reaches its BL at 0x080094f4.
TEST(ValuesAndBranches, ThirdSwitchBlockNineNotesOnlyARequestOfThree) {
    struct {
        uint16_t half6;
        uint32_t word0, word52;
        uint16_t half44;
    } rows[] = {{3, 3, 3, 3}, {7, 29, 0x77777777u, 0x4444}, {31, 29, 0x77777777u, 0x4444}};
    for (auto row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.half6) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t record = replica::rom32(m, 0x08009588);
            ASSERT_EQ(record & 0xff000003u, 0x02000000u);
            wr16(m, record + 6, row.half6);
            wr32(m, record + 0, 0x11111111);
            wr32(m, record + 52, 0x77777777);
            wr16(m, record + 44, 0x4444);
            enter_thumb(m, 0x080094d4, {});
            ASSERT_TRUE(step_to(m, 0x080094f4, how));
            EXPECT_EQ(rd32(m, record + 0), row.word0);
            EXPECT_EQ(rd32(m, record + 52), row.word52);
            EXPECT_EQ(rd16(m, record + 44), row.half44);
            EXPECT_EQ(rd32(m, record + 16), record);  // the block's first store
        }
    }
}

// Arm 2 of 0x0800d630, entered at its head 0x0800e028 with the r1 = 0xe1,
// r2 = 9 and r3 = 4 that the way into it leaves: C (r5) is the word at
// +48 times 9; F (r6) becomes 180 for a C up to 3 (signed); C goes to +32 for
// a C of 5 up (signed). With the word w:
// - w = 1: C = 9, F kept (160), +32 = 9;
// - w = 0: C = 0, F = 180, +32 kept;
// - w = 0xffffffff: C = -9 = 0xfffffff7, F = 180, +32 kept;
// - w = 0x1c71c71d: 8w = 0xe38e38e8, plus w = 0x100000005, so C = 5 (the
//   bound): F kept, +32 = 5.
TEST(ValuesAndBranches, ArmTwoNotesACOfFiveUp) {
    constexpr uint32_t working_words = 0x02019500;
    struct {
        uint32_t w, c, f, noted;
    } rows[] = {{1, 9, 160, 9},
                {0, 0, 180, 0x3333},
                {0xffffffffu, 0xfffffff7u, 180, 0x3333},
                {0x1c71c71du, 5, 160, 5}};
    for (auto row : rows) {
        for (mode how : both_modes) {
            SCOPED_TRACE(std::to_string(row.w) + ", " + name(how));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            wr32(m, working_words + 48, row.w);
            wr32(m, working_words + 32, 0x3333);
            enter_thumb(m, 0x0800e028, {0, 0xe1, 9, 4, 0, 0, 160, working_words});
            ASSERT_TRUE(step_to(m, 0x0800e048, how));
            EXPECT_EQ(m->regs[5], row.c);
            EXPECT_EQ(m->regs[6], row.f);
            EXPECT_EQ(rd32(m, working_words + 32), row.noted);
            EXPECT_EQ(rd16(m, working_words + 30), 0xe5u);  // r3 + r1
        }
    }
}

// 0x08014458, the part of a pass after the class (r0) comes back (0x08014476):
// class 0 reads the switch word at 0x020216b8 and, when it is 0, takes the BLS
// to the pass's end 0x080144ce without touching r4; any other class, or class
// 0 with the switch word set, reaches the first block call 0x080144a2. There
// the first block's source r0 is the glyph table r9 for a looked-up class
// (1-45), else the spare block at the pool's spare word 0x020216bc (class 0,
// and the computed classes above 45); its column r1 is the column r7, kept in
// r4 for the fourth block; its row r2 is 0; r5 is the third block's row R, 6,
// but 5 when the column r7 is 10. Rows below: class, pass, column, switch,
// then r0, r1 (= r4) and r5.
// After the first block (0x080144a6): r2 is the second block's row 8, r1 the
// column r7 and r0 the glyph table r9; R moves to r8 and r5 becomes the table
// + 64. After the second block (0x080144b6): r0 is r5, r5 steps on by 64, r1
// is r7 and r2 is r8. After the third (0x080144c2): r0 is r5, r1 is r4 and r2
// twice r8. The registers no stretch reads hold 0xdead, so a stray read shows.
TEST(ValuesAndBranches, TextPassesPassAndColumnTests) {
    for (mode how : both_modes) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        ASSERT_EQ(replica::rom32(m, 0x080144ec), 0x020216b8u);
        ASSERT_EQ(replica::rom32(m, 0x080144f0), 0x020216bcu);
        for (uint32_t sw : {0u, 7u}) {
            wr32(m, 0x020216b8, sw);
            enter_thumb(m, 0x08014476, {0, 0, 0, 0, 0x55, 0, 2, 4});
            m->regs[9] = 0x02023600;
            if (sw == 0) {
                ASSERT_TRUE(step_to(m, 0x080144ce, how, 6));
                EXPECT_EQ(m->regs[4], 0x55u);
            } else {
                ASSERT_TRUE(step_to(m, 0x080144a2, how));
                EXPECT_EQ(m->regs[0], 0x020216bcu);
                EXPECT_EQ(m->regs[1], 4u);
                EXPECT_EQ(m->regs[4], 4u);
            }
        }
        struct {
            uint32_t cls, pass, column, sw, r0, r1, r5;
        } passes[] = {{33, 5, 10, 0, 0x02023600u, 10, 5}, {45, 3, 6, 1, 0x02023600u, 6, 6},
                      {46, 4, 8, 1, 0x020216bcu, 8, 6},    {430, 1, 2, 0, 0x020216bcu, 2, 6},
                      {0, 0, 0, 1, 0x020216bcu, 0, 6}};
        for (auto row : passes) {
            wr32(m, 0x020216b8, row.sw);
            enter_thumb(m, 0x08014476, {row.cls, 0, 0, 0, 0, 0, row.pass, row.column});
            m->regs[9] = 0x02023600;
            ASSERT_TRUE(step_to(m, 0x080144a2, how)) << row.cls;
            EXPECT_EQ(m->regs[0], row.r0) << row.cls;
            EXPECT_EQ(m->regs[1], row.r1) << row.cls;
            EXPECT_EQ(m->regs[2], 0u) << row.cls;
            EXPECT_EQ(m->regs[4], row.r1) << row.cls;
            EXPECT_EQ(m->regs[5], row.r5) << row.cls;
        }
        constexpr uint32_t junk = 0xdead;
        struct {
            uint32_t column, row;
        } columns[] = {{10, 5}, {8, 6}, {6, 6}, {0, 6}};
        for (auto col : columns) {
            enter_thumb(m, 0x080144a6, {junk, junk, junk, junk, junk, col.row, junk, col.column});
            m->regs[8] = junk;
            m->regs[9] = 0x02023600;
            ASSERT_TRUE(step_to(m, 0x080144b2, how));
            EXPECT_EQ(m->regs[2], 8u) << col.column;
            EXPECT_EQ(m->regs[1], col.column) << col.column;
            EXPECT_EQ(m->regs[0], 0x02023600u) << col.column;
            EXPECT_EQ(m->regs[5], 0x02023640u) << col.column;
            EXPECT_EQ(m->regs[8], col.row) << col.column;
        }
        // The third and fourth blocks: source, column and row come from r5,
        // r7 and r8, then from r5, r4 and r8. Rows: block, r4, r5, r7, r8,
        // then r0, r1, r2 and r5 at the call.
        struct {
            uint32_t from, to, r4, r5, r7, r8, r0, r1, r2, r5_after;
        } blocks[] = {{0x080144b6, 0x080144be, junk, 0x02023640, 4, 6, 0x02023640, 4, 6, 0x02023680},
                      {0x080144b6, 0x080144be, junk, 0x02023700, 10, 5, 0x02023700, 10, 5, 0x02023740},
                      {0x080144c2, 0x080144ca, 4, 0x02023680, junk, 6, 0x02023680, 4, 12, 0x02023680},
                      {0x080144c2, 0x080144ca, 10, 0x02023740, junk, 5, 0x02023740, 10, 10, 0x02023740}};
        for (auto b : blocks) {
            enter_thumb(m, b.from, {junk, junk, junk, junk, b.r4, b.r5, junk, b.r7});
            m->regs[8] = b.r8;
            m->regs[9] = junk;
            ASSERT_TRUE(step_to(m, b.to, how));
            EXPECT_EQ(m->regs[0], b.r0) << std::hex << b.from << " " << b.r5;
            EXPECT_EQ(m->regs[1], b.r1) << std::hex << b.from << " " << b.r5;
            EXPECT_EQ(m->regs[2], b.r2) << std::hex << b.from << " " << b.r5;
            EXPECT_EQ(m->regs[5], b.r5_after) << std::hex << b.from << " " << b.r5;
        }
    }
}

// 0x08014458 whole: pass p reads the byte b at 0x020216b5 - p (the pool's
// first word) and calls 0x080157a0 with r0 = -b - 1 = ~b, whose low byte
// 255 - b is the code. Bytes 0xff, 0xbe, 0xdf, 0x0f, 0xb2, 0x7e give codes
// 0 (below 32: class 0), 0x41 (table entry 0x41 - 32 = 33: class 33), 0x20
// (entry 0: class 0), 0xf0 (0xf0-0xff: 2 x (215 - 0) = 430), 0x4d (entry 45:
// class 45) and 0x81 (0x80-0x9f: 162 - 2 x 1 = 160).
// Class 0 draws nothing when the switch word is 0 (the BLS after the class
// BNE); with the switch word set it draws like the others. A pass that draws
// makes four calls with column 2 x pass and G = 0x020216d0 (the pool's glyph
// word): (F, col, 0), (G, col, 8), (G + 64, col, 6), (G + 128, col, 12), the
// last two rows 5 and 10 in column 10 (pass 5). F is G for classes 1-45
// (passes 1 and 4) and the spare block S = 0x020216bc for class 0 and for the
// classes above 45 (passes 3 and 5).
TEST(ValuesAndBranches, TextPassesDrawOnlyForAClass) {
    constexpr uint32_t g = 0x020216d0, s = 0x020216bc;
    const uint8_t bytes[6] = {0xff, 0xbe, 0xdf, 0x0f, 0xb2, 0x7e};
    const uint32_t codes[6] = {0xffffff00u, 0xffffff41u, 0xffffff20u, 0xfffffff0u, 0xffffff4du, 0xffffff81u};
    for (uint32_t sw : {1u, 0u}) {
        std::vector<std::vector<uint32_t>> draws;
        const uint32_t firsts[6] = {s, g, s, s, g, s};
        const bool blank[6] = {true, false, true, false, false, false};
        for (uint32_t pass = 0; pass < 6; ++pass) {
            if (blank[pass] && sw == 0) continue;
            const uint32_t col = 2 * pass;
            draws.push_back({firsts[pass], col, 0});
            const uint32_t r = col == 10 ? 5u : 6u;
            draws.push_back({g, col, 8});
            draws.push_back({g + 64, col, r});
            draws.push_back({g + 128, col, 2 * r});
        }
        for (mode how : both_modes) {
            SCOPED_TRACE(std::string(name(how)) + (sw ? ", switch on" : ", switch off"));
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(replica::rom32(m, 0x080144e4), 0x020216b5u);
            ASSERT_EQ(replica::rom32(m, 0x080144e8), g);
            ASSERT_EQ(replica::rom32(m, 0x080144f0), s);
            for (uint32_t i = 0; i < 6; ++i) wr8(m, 0x020216b5 - i, bytes[i]);
            wr32(m, 0x020216b8, sw);
            enter_thumb(m, 0x08014458, {});
            std::vector<uint32_t> classified;
            std::vector<std::vector<uint32_t>> drawn;
            for (int i = 0; i < 60000 && !m->stopped && m->regs[reg_pc] != replica::return_sentinel; ++i) {
                if (m->regs[reg_pc] == 0x080157a0) classified.push_back(m->regs[0]);
                if (m->regs[reg_pc] == 0x08015c2c) drawn.push_back({m->regs[0], m->regs[1], m->regs[2]});
                replica::step(m, how);
            }
            ASSERT_EQ(m->regs[reg_pc], replica::return_sentinel);
            EXPECT_EQ(classified, std::vector<uint32_t>(codes, codes + 6));
            EXPECT_EQ(drawn, draws);
        }
    }
}

}  // namespace
