// The routines that the game copies into internal work RAM (set 7), run
// from their IWRAM copies in a booted replica: the division tables, the
// interrupt dispatcher entered through the hook, the renderers' edge cases,
// and what the code guards do when the RAM holds other code than was
// translated.
//
// Expected values come from the routines' definitions: quotients and
// instruction counts of restoring division (25 + 11k signed, 17 + 11k
// unsigned), the dispatcher's priority order (24 + 3 x index instructions
// before the handler), and the worked cases of the renderers (rows and
// positions filled, worked out by hand from the edge and rounding rules with
// the floor table entry n = floor(32768 / n)).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

using replica::return_sentinel;

const char* mode_name(cart::mode how) { return how == cart::mode::dispatch ? "dispatch" : "interpreter"; }

// Copies cartridge words into IWRAM, as the game's copy blocks do.
void copy_block(machine* m, uint32_t from, uint32_t to, uint32_t bytes) {
    std::memcpy(m->iwram + (to & 0x7fff), m->rom + (from & 0x3fffff), bytes);
}

void copy_block_a(machine* m) { copy_block(m, 0x080000fc, 0x03004de0, 0xaf4); }

// Whether the generated module holds a function with a row at pc (ARM).
bool translated(machine* m, uint32_t pc) {
    const uint32_t saved_pc = m->regs[reg_pc];
    const int32_t saved_budget = m->budget;
    const uint32_t saved_cpsr = m->cpsr;
    m->regs[reg_pc] = pc;
    m->cpsr &= ~0x20u;
    m->budget = 0;  // a function found returns at once
    const bool found = generated_dispatch(m);
    m->regs[reg_pc] = saved_pc;
    m->budget = saved_budget;
    m->cpsr = saved_cpsr;
    return found;
}

// ---------------------------------------------------------------------------
// Division through the IWRAM copies of block A.

struct division_case {
    uint32_t dividend, divisor, quotient, r1, r2;
    int instructions;
};

const division_case signed_cases[] = {
    {7, 0, 7, 0, 0x22222222, 2},
    {0x80000000, 1, 0x80000000, 1, 0x80000000, 366},
    {0x80000000, 0xffffffff, 0x80000000, 1, 0x80000000, 366},
    {0xfffffff9, 2, 0xfffffffd, 2, 3, 47},
    {7, 0xfffffffe, 0xfffffffd, 2, 3, 47},
    {0xfffffff9, 0xfffffffe, 3, 2, 3, 47},
    {0xffffff9c, 0xfffffff9, 14, 7, 14, 69},
    {100, 7, 14, 7, 14, 69},
    {0, 5, 0, 5, 0, 25},
    {5, 7, 0, 7, 0, 25},
    {1, 0x80000000, 0, 0x80000000, 0, 25},
    {0x80000000, 0x80000000, 1, 0x80000000, 1, 25},
};

const division_case unsigned_cases[] = {
    {7, 0, 7, 0, 0x22222222, 2},
    {0xffffffff, 1, 0xffffffff, 1, 0xffffffff, 358},
    {0x80000000, 3, 0x2aaaaaaa, 3, 0x2aaaaaaa, 347},
    {0xffffffff, 0xffffffff, 1, 0xffffffff, 1, 17},
    {0xfffffffe, 0xffffffff, 0, 0xffffffff, 0, 17},
    {7, 2, 3, 2, 3, 39},
    {100, 7, 14, 7, 14, 61},
};

void run_divisions(uint32_t entry, const division_case* cases, size_t count) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block_a(m);
        for (size_t i = 0; i < count; ++i) {
            const division_case& c = cases[i];
            SCOPED_TRACE(testing::Message() << mode_name(how) << ": " << std::hex << c.dividend << " / " << c.divisor);
            replica::prepare_call(m, entry, {c.dividend, c.divisor, 0x22222222, 0x33333333, 0x44444444});
            EXPECT_EQ(replica::run_to(m, return_sentinel, how, 1000), c.instructions);
            EXPECT_EQ(m->regs[0], c.quotient);
            EXPECT_EQ(m->regs[1], c.r1);
            EXPECT_EQ(m->regs[2], c.r2);
            EXPECT_EQ(m->regs[4], 0x44444444u);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
        }
    }
}

TEST(IwramDivision, SignedTableThroughTheCopy) {
    run_divisions(0x03004efc, signed_cases, sizeof signed_cases / sizeof signed_cases[0]);
}

TEST(IwramDivision, UnsignedTableThroughTheCopy) {
    run_divisions(0x03004f60, unsigned_cases, sizeof unsigned_cases / sizeof unsigned_cases[0]);
}

// A long division resumed after every few steps (each slice ends inside the
// loops) ends exactly as one run without stops.
TEST(IwramDivision, ResumedAfterEveryBudgetStop) {
    for (int chunk : {1, 5, 7, 96}) {
        SCOPED_TRACE(chunk);
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block_a(m);
        replica::prepare_call(m, 0x03004efc, {0x80000000, 3});
        const uint64_t start = m->instructions;
        for (int slices = 0; slices < 1000 && m->regs[reg_pc] != return_sentinel; ++slices) {
            m->budget = chunk;
            while (m->budget > 0 && m->regs[reg_pc] != return_sentinel) dispatch(m);
        }
        EXPECT_EQ(m->regs[reg_pc], return_sentinel);
        EXPECT_EQ(m->instructions - start, 25u + 11u * 30u);  // k = 30
        EXPECT_EQ(m->regs[0], 0xd5555556u);                    // -0x2aaaaaaa
    }
}

// ---------------------------------------------------------------------------
// The interrupt dispatcher entered through the hook at 0x03004de0.

using replica::irq_case;
using replica::irq_cases;

constexpr uint32_t idle_pc = 0x08015da4;  // bx lr with lr = itself | 1: a Thumb loop

TEST(IwramInterruptDispatcher, PriorityAcknowledgeAndReturnThroughTheHook) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block_a(m);
        for (const irq_case& c : irq_cases) {
            SCOPED_TRACE(testing::Message() << mode_name(how) << ": IE " << std::hex << c.ie << " IF " << c.pending);
            replica::prepare_call(m, idle_pc, {});
            m->cpsr = 0x3f;
            m->regs[reg_lr] = idle_pc | 1;
            wr32(m, 0x03007ffc, 0x03004de0);
            wr16(m, 0x04000208, 1);
            wr16(m, 0x04000200, c.ie);
            m->io[0x202] = c.pending & 0xff;
            m->io[0x203] = c.pending >> 8;
            std::memset(m->ewram + (replica::status_address & 0x3ffff), 0, sizeof(replica::status));
            uint32_t before_regs[16];
            std::memcpy(before_regs, m->regs, sizeof before_regs);
            const uint32_t before_cpsr = m->cpsr;

            irq_check(m);
            ASSERT_TRUE(m->irq_active);
            ASSERT_EQ(m->regs[reg_pc], 0x03004de0u);
            // The handler table's address is the literal word behind the
            // divisions, copied with the block.
            const uint32_t handler = rd32(m, rd32(m, 0x03004fac) + 4 * c.index) & ~1u;
            EXPECT_EQ(replica::run_to(m, handler, how, 200), c.before);
            EXPECT_EQ(m->cpsr & 0xdf, 0x1fu);
            EXPECT_EQ(m->regs[reg_lr], 0x03004ed8u);  // the tail in IWRAM
            EXPECT_EQ(m->regs[2], 4 * c.index);
            EXPECT_EQ(rd32(m, 0x04000200) & 0xffff, 0x0008u);

            // Until dispatch ends the interrupt at 0x138, without taking another.
            for (int i = 0; i < 2000 && m->irq_active; ++i) {
                m->budget = 1;
                if (how == cart::mode::interpreter && m->regs[reg_pc] != irq_return_address)
                    fallback(m);
                else
                    dispatch(m);
            }
            ASSERT_FALSE(m->irq_active);
            const replica::status s = replica::read_status(m);
            EXPECT_EQ(s.irqs, 1u);
            EXPECT_EQ(s.last_irq, c.index);
            EXPECT_EQ(rd32(m, 0x04000200), uint32_t(c.ie) | uint32_t(c.if_after) << 16);
            EXPECT_EQ(std::memcmp(before_regs, m->regs, sizeof before_regs), 0);
            EXPECT_EQ(m->cpsr, before_cpsr);
            EXPECT_EQ(m->spsr, before_cpsr);
        }
    }
}

// ---------------------------------------------------------------------------
// Code guards.

// The signed division's place is overwritten with the unsigned division (a
// new copy): the first two words agree, the rest differ. The translated
// function runs what still matches, stops at the first changed word without
// counting anything, and the interpreter runs the new code: the result is the
// unsigned routine's, in its own number of instructions.
TEST(IwramGuard, NewCodeAtTheSameAddressRunsInTheInterpreter) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    copy_block_a(m);
    if (!translated(m, 0x03004efc)) GTEST_SKIP() << "the generated module holds no IWRAM functions yet";
    copy_block(m, 0x0800027c, 0x03004efc, 0x44);  // the unsigned division

    // Entered at a changed word: nothing runs and nothing is counted.
    replica::prepare_call(m, 0x03004f04, {100, 7});
    m->budget = 5;
    const uint64_t instructions = m->instructions, compiled = m->compiled_steps;
    EXPECT_TRUE(generated_dispatch(m));
    EXPECT_EQ(m->regs[reg_pc], 0x03004f04u);
    EXPECT_EQ(m->budget, 5);
    EXPECT_EQ(m->instructions, instructions);
    EXPECT_EQ(m->compiled_steps, compiled);

    // A whole call: the unsigned routine's result and count (k = 4).
    replica::prepare_call(m, 0x03004efc, {0xfffffff9, 2});
    const uint64_t fallback = m->fallback_steps, unknown = m->unknown_targets;
    EXPECT_EQ(replica::run_to(m, return_sentinel, cart::mode::dispatch, 1000), 17 + 11 * 30);  // k = 30
    EXPECT_EQ(m->regs[0], 0x7ffffffcu);  // 0xfffffff9 / 2, unsigned
    EXPECT_GT(m->fallback_steps, fallback);
    EXPECT_GT(m->unknown_targets, unknown);
}

// ---------------------------------------------------------------------------
// The DMA code loader and the textured quad setup share 0x030014d0-0x03001630.

struct loader_run {
    uint64_t compiled, fallback;
    uint32_t regs[16];
};

// The loader in IWRAM with a literal pool whose ten transfers copy small
// blocks between parts of external work RAM.
void prepare_loader(machine* m) {
    copy_block(m, 0x08018854, 0x03001494, 0x200);
    for (uint32_t t = 0; t < 4; ++t) {
        wr32(m, 0x03001634 + 12 * t, 0x02010000 + 0x100 * t);
        wr32(m, 0x03001638 + 12 * t, 0x02010000 + 0x100 * t + 16);
        wr32(m, 0x0300163c + 12 * t, 0x02011000 + 0x100 * t);
    }
    for (uint32_t t = 0; t < 6; ++t) {
        wr32(m, 0x03001664 + 8 * t, 0x02010000);
        wr32(m, 0x03001668 + 8 * t, 0x02012000 + 0x1400 * t);
    }
    for (uint32_t i = 0; i < 0x400; i += 4) wr32(m, 0x02010000 + i, 0x01010101u * i);
}

loader_run run_loader(int first_budget, cart::mode how) {
    loader_run r = {};
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return r;
    machine* m = p.get();
    prepare_loader(m);
    replica::prepare_call(m, 0x03001494, {});
    m->budget = first_budget;
    while (m->budget > 0) (how == cart::mode::dispatch ? dispatch : fallback)(m);
    for (int slices = 0; slices < 20 && m->regs[reg_pc] != return_sentinel; ++slices) {
        m->budget = 96;
        while (m->budget > 0 && m->regs[reg_pc] != return_sentinel)
            (how == cart::mode::dispatch ? dispatch : fallback)(m);
    }
    r.compiled = m->compiled_steps;
    r.fallback = m->fallback_steps;
    std::memcpy(r.regs, m->regs, sizeof r.regs);
    EXPECT_EQ(rd32(m, 0x02011000 + 12), rd32(m, 0x02010000 + 12));  // transfer 1's last word
    EXPECT_EQ(rd32(m, 0x02012000 + 5 * 0x1400 + 4 * 424), rd32(m, 0x02010000 + 4 * 424));
    return r;
}

TEST(IwramLoader, SharedStretchEnteredFromEitherFunction) {
    const loader_run interpreted = run_loader(20, cart::mode::interpreter);
    EXPECT_EQ(interpreted.regs[reg_pc], return_sentinel);
    EXPECT_EQ(interpreted.regs[0], 0x04000064u);
    EXPECT_EQ(interpreted.regs[1], 0x040001a9u);
    EXPECT_EQ(interpreted.regs[3], 0x840001a9u);

    cart::machine_ptr probe = replica::boot_replica();
    ASSERT_TRUE(probe);
    prepare_loader(probe.get());
    if (!translated(probe.get(), 0x03001494)) GTEST_SKIP() << "the generated module holds no IWRAM functions yet";

    // Entered with 20 units: 20 instructions translated, then the rows from
    // 0x030014d0 on lead to the textured quad setup, whose guards fail
    // against the loader's words: the other 84 run in the interpreter.
    const loader_run twenty = run_loader(20, cart::mode::dispatch);
    EXPECT_EQ(twenty.compiled, 20u);
    EXPECT_EQ(twenty.fallback, 84u);
    EXPECT_EQ(std::memcmp(twenty.regs, interpreted.regs, sizeof twenty.regs), 0);
    // Entered with 10 units: the next slice resumes in the loader's own rows
    // and runs the rest translated.
    const loader_run ten = run_loader(10, cart::mode::dispatch);
    EXPECT_EQ(ten.compiled, 104u);
    EXPECT_EQ(ten.fallback, 0u);
    EXPECT_EQ(std::memcmp(ten.regs, interpreted.regs, sizeof ten.regs), 0);

    // With the textured quad setup copied over the loader, the same rows run
    // the setup translated from its first instruction on.
    cart::machine_ptr p = replica::boot_replica();
    machine* m = p.get();
    prepare_loader(m);
    copy_block(m, 0x08000bf0, 0x030014d0, 0x628);
    wr32(m, 0x02004800, 0x02006000);  // current_quad: an all-zero quad (one row)
    replica::prepare_call(m, 0x030014d0, {});
    const uint64_t before = m->fallback_steps;
    EXPECT_GT(replica::run_to(m, return_sentinel, cart::mode::dispatch, 5000), 0);
    EXPECT_EQ(m->fallback_steps, before);
}

// ---------------------------------------------------------------------------
// The flat triangle routine (ROM and both IWRAM copies), filling the bitmap.

constexpr uint32_t bitmap = 0x06000000;

void prepare_tables(machine* m) {
    // draw_buffer (the triangle's first literal names the word), and the
    // floor reciprocal table at the address of its second literal.
    wr32(m, rd32(m, 0x080005cc), bitmap);
    const uint32_t table = rd32(m, 0x080005d0);
    wr16(m, table, 0);
    for (uint32_t n = 1; n < 874; ++n) wr16(m, table + 2 * n, 32768 / n);
    std::memset(m->vram, 0, 240 * 160);
}

// Positions (halfwords) written in row y: a bit mask of 120 positions.
std::vector<int> row_positions(const machine* m, int y) {
    std::vector<int> out;
    for (int x = 0; x < 120; ++x) {
        const uint8_t* px = m->vram + 240 * y + 2 * x;
        if (px[0] == 0x34 && px[1] == 0x12) out.push_back(x);
    }
    return out;
}

struct triangle_case {
    int x[3], y[3];
    int first_row, last_row;  // rows written (last < first: none)
    int stack_word;
    int probe_row, probe_first, probe_last;  // positions of one row
};

const triangle_case triangle_cases[] = {
    {{10, 30, 10}, {20, 20, 40}, 20, 39, 41, 20, 10, 29},
    {{30, 10, 10}, {20, 20, 40}, 20, 39, 41, 39, 10, 10},
    {{10, 40, 20}, {10, 20, 30}, 11, 30, 31, 20, 14, 39},
    {{20, 10, 40}, {30, 10, 20}, 11, 30, 31, 30, 19, 19},
    {{10, 13, 10}, {20, 20, 22}, 20, 21, 23, 21, 10, 11},
    {{10, 40, 20}, {-10, 5, 12}, 0, -2, 13, 0, 14, 29},  // rows below 0 unchecked
    {{10, 40, 20}, {150, 165, 180}, 151, 159, 160, 159, 12, 27},
    {{10, 20, 30}, {170, 180, 200}, 0, -1, 170, 0, 0, -1},
    {{10, 20, 30}, {50, 50, 50}, 0, -1, 50, 0, 0, -1},
};

TEST(IwramTriangle, RowsAndPositionsFilled) {
    for (uint32_t entry : {0x08000324u, 0x03005008u, 0x03001b88u}) {
        for (const triangle_case& c : triangle_cases) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << std::dec << ": (" << c.x[0] << ", " << c.y[0]
                                            << ") (" << c.x[1] << ", " << c.y[1] << ") (" << c.x[2] << ", "
                                            << c.y[2] << ")");
            cart::machine_ptr p = replica::boot_replica();
            ASSERT_TRUE(p);
            machine* m = p.get();
            copy_block_a(m);
            copy_block(m, 0x080002cc, 0x03001b30, 0x30c);
            prepare_tables(m);
            replica::prepare_call(m, entry, {0, 0, 0, 0x1234});
            for (int k = 0; k < 3; ++k) {
                m->regs[6 + 2 * k] = static_cast<uint32_t>(c.x[k]);
                m->regs[7 + 2 * k] = static_cast<uint32_t>(c.y[k]);
            }
            ASSERT_GT(replica::run_to(m, return_sentinel, cart::mode::dispatch, 100000), 0);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
            EXPECT_EQ(m->regs[3], 0x1234u);
            EXPECT_EQ(static_cast<int32_t>(rd32(m, 0x0203effc)), c.stack_word);
            for (int y = 0; y < 160 && c.last_row != -2; ++y) {
                const bool written = !row_positions(m, y).empty();
                EXPECT_EQ(written, y >= c.first_row && y <= c.last_row) << "row " << y;
            }
            if (c.probe_last >= c.probe_first) {
                const std::vector<int> row = row_positions(m, c.probe_row);
                ASSERT_FALSE(row.empty());
                EXPECT_EQ(row.front(), c.probe_first);
                EXPECT_EQ(row.back(), c.probe_last);
                EXPECT_EQ(static_cast<int>(row.size()), c.probe_last - c.probe_first + 1);
            }
        }
    }
}

// All three y equal: 24 instructions and nothing written; a quad whose four
// corners share one row costs 70 (22 for the quad, 24 per triangle).
TEST(IwramTriangle, FlatQuadOfOneRowCostsSeventySteps) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    copy_block_a(m);
    prepare_tables(m);
    const uint32_t quad = 0x02006000;
    for (int k = 0; k < 4; ++k) {
        wr16(m, quad + 2 * k, 10 + 20 * k);
        wr16(m, quad + 8 + 2 * k, 77);
    }
    wr16(m, quad + 0x18, 0x1234);
    wr32(m, rd32(m, 0x080005d4), quad);
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        replica::prepare_call(m, 0x03004fb0, {});
        EXPECT_EQ(replica::run_to(m, return_sentinel, how, 1000), 70) << mode_name(how);
        EXPECT_TRUE(row_positions(m, 77).empty());
        EXPECT_EQ(m->regs[3], 0x1234u);
    }
}

// ---------------------------------------------------------------------------
// Band fills.

struct band_result {
    uint32_t regs[16];
};

// Calls a band fill with the registers the setup hands over.
band_result run_band(machine* m, uint32_t entry, int row, int rows, int left_px, int right_px) {
    replica::prepare_call(m, entry, {});
    m->regs[0] = 0x10000800;  // u 8, v 16
    m->regs[1] = 0x00000100;
    m->regs[2] = 0x30000800;  // u 8, v 48
    m->regs[3] = 0x00000100;
    m->regs[4] = bitmap + 240 * row;
    m->regs[5] = static_cast<uint32_t>(row);
    // Edge pair: pixels as 8.8 halfwords (pixel p = p * 128).
    m->regs[6] = (static_cast<uint32_t>(left_px * 128) & 0xffff) | static_cast<uint32_t>(right_px * 128) << 16;
    m->regs[7] = 0;
    m->regs[8] = 0;
    m->regs[11] = static_cast<uint32_t>(rows);
    m->regs[12] = 0x08000000;  // a texture: the cartridge's first bytes
    band_result r = {};
    EXPECT_GT(replica::run_to(m, return_sentinel, cart::mode::dispatch, 200000), 0);
    std::memcpy(r.regs, m->regs, sizeof r.regs);
    return r;
}

bool written(const machine* m, int y, int px) { return m->vram[240 * y + px] != 0xee; }

TEST(IwramBandFill, RowsCountsAndClipping) {
    struct fill {
        uint32_t entry;
        bool bytes;
    };
    for (const fill f : {fill{0x03004c58, false}, fill{0x03001998, false}, fill{0x03003328, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << f.entry);
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block(m, 0x080005d8, 0x03004790, 0x618);
        copy_block(m, 0x08000bf0, 0x030014d0, 0x628);
        copy_block(m, 0x08001218, 0x03002e60, 0x69c);
        prepare_tables(m);

        // A count of 0 processes one line.
        std::memset(m->vram, 0xee, 240 * 160);
        band_result r = run_band(m, f.entry, 40, 0, 20, 30);
        EXPECT_EQ(r.regs[9], 0xffffffffu);
        EXPECT_EQ(r.regs[5], 41u);
        EXPECT_EQ(r.regs[4], bitmap + 240 * 41);

        // From row 159, three lines: one processed, r5 = 160, two left.
        r = run_band(m, f.entry, 159, 3, 20, 30);
        EXPECT_EQ(r.regs[5], 160u);
        EXPECT_EQ(r.regs[9], 2u);
        EXPECT_EQ(r.regs[0], 0x10000900u);

        // The transparent fill leaves all-zero texel pairs out, so only the
        // other two are checked for what they must write.
        const bool opaque = f.entry != 0x03001998;

        // From row -2, three lines: only the third is drawn.
        std::memset(m->vram, 0xee, 240 * 160);
        r = run_band(m, f.entry, -2, 3, 20, 30);
        EXPECT_EQ(r.regs[5], 1u);
        EXPECT_EQ(r.regs[4], bitmap + 240);
        EXPECT_TRUE(written(m, 0, 20) || !opaque);
        EXPECT_FALSE(written(m, 1, 20));

        // Left edge at -10, right at 20: from pixel 0 to pixel 19 (halfword
        // fills) or 20 (byte fill, both edges included).
        std::memset(m->vram, 0xee, 240 * 160);
        run_band(m, f.entry, 50, 1, -10, 20);
        EXPECT_TRUE(written(m, 50, 0) || !opaque);
        EXPECT_TRUE(written(m, 50, 19) || !opaque);
        EXPECT_EQ(written(m, 50, 20), f.bytes);
        EXPECT_FALSE(written(m, 50, 21));

        // Right edge at 300: the span ends at pixel 239.
        std::memset(m->vram, 0xee, 240 * 160);
        run_band(m, f.entry, 60, 1, 200, 300);
        EXPECT_TRUE(written(m, 60, 239) || !opaque);
        EXPECT_FALSE(written(m, 61, 0));
        EXPECT_FALSE(written(m, 60, 199));
    }
}

// Byte fill, single pixels: at an even column the texel at r2 goes into the
// low byte; at an odd column the texel at r0 into the high byte; the other
// pixel of the halfword is kept.
TEST(IwramBandFill, BytePixelsAtOddAndEvenEnds) {
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    copy_block(m, 0x08001218, 0x03002e60, 0x69c);
    prepare_tables(m);
    std::memset(m->vram, 0xee, 240 * 160);
    run_band(m, 0x03003328, 70, 1, 20, 20);
    const uint8_t right_texel = m->rom[256 * 0x30 + 8];  // v 48, u 8
    EXPECT_EQ(m->vram[240 * 70 + 20], right_texel);
    EXPECT_EQ(m->vram[240 * 70 + 21], 0xee);
    run_band(m, 0x03003328, 72, 1, 21, 21);
    const uint8_t left_texel = m->rom[256 * 0x10 + 8];  // v 16, u 8
    EXPECT_EQ(m->vram[240 * 72 + 21], left_texel);
    EXPECT_EQ(m->vram[240 * 72 + 20], 0xee);
}

// ---------------------------------------------------------------------------
// Textured quad setup: the bands it hands to its band fill.

struct band_call {
    uint32_t row, rows, pair, left_t, right_t;
};

std::vector<band_call> setup_bands(machine* m, uint32_t entry, uint32_t fill, const int (&corners)[8]) {
    const uint32_t quad = 0x02006040;
    for (int k = 0; k < 8; ++k) wr16(m, quad + 2 * k, static_cast<uint16_t>(corners[k]));
    for (int k = 0; k < 4; ++k) {
        wr8(m, quad + 0x10 + k, static_cast<uint8_t>(16 * k));  // u
        wr8(m, quad + 0x14 + k, static_cast<uint8_t>(32 * k));  // v
    }
    wr16(m, quad + 0x18, 0);
    wr32(m, 0x02004800, quad);  // current_quad
    replica::prepare_call(m, entry, {});
    std::vector<band_call> calls;
    for (int i = 0; i < 200000 && m->regs[reg_pc] != return_sentinel; ++i) {
        if (m->regs[reg_pc] == fill)
            calls.push_back({m->regs[5], m->regs[11], m->regs[6], m->regs[0], m->regs[2]});
        replica::step(m, cart::mode::dispatch);
    }
    EXPECT_EQ(m->regs[reg_pc], return_sentinel);
    EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
    return calls;
}

uint32_t packed_t(int u, int v) { return (static_cast<uint32_t>(u) << 9) + (static_cast<uint32_t>(v) << 24); }

TEST(IwramTexturedSetup, BandsOfASquareAndADiamond) {
    struct copy {
        uint32_t entry, fill;
    };
    for (const copy c : {copy{0x03004790, 0x03004c58}, copy{0x030014d0, 0x03001998}, copy{0x03002e60, 0x03003328},
                         copy{0x030052bc, 0x03005784}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block_a(m);
        copy_block(m, 0x080005d8, 0x03004790, 0x618);
        copy_block(m, 0x08000bf0, 0x030014d0, 0x628);
        copy_block(m, 0x08001218, 0x03002e60, 0x69c);
        prepare_tables(m);

        // Flat-top square: band 2 from row 10 with 20 rows (left x 10, right
        // x 30, corner 0's and corner 1's T), band 3 from row 30 with 1 row.
        const int square[8] = {10, 30, 30, 10, 10, 10, 30, 30};
        std::vector<band_call> bands = setup_bands(m, c.entry, c.fill, square);
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(bands[0].row, 10u);
        EXPECT_EQ(bands[0].rows, 20u);
        EXPECT_EQ(bands[0].pair, (10u << 8) + (30u << 24));
        EXPECT_EQ(bands[0].left_t, packed_t(0, 0));
        EXPECT_EQ(bands[0].right_t, packed_t(16, 32));
        EXPECT_EQ(bands[1].row, 30u);
        EXPECT_EQ(bands[1].rows, 1u);

        // Diamond: band 1 from row 0 with 20 rows at x 20, band 2 skipped,
        // band 3 from row 20 with 21 rows.
        const int diamond[8] = {20, 40, 20, 0, 0, 20, 40, 20};
        bands = setup_bands(m, c.entry, c.fill, diamond);
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(bands[0].row, 0u);
        EXPECT_EQ(bands[0].rows, 20u);
        EXPECT_EQ(bands[0].pair, (20u << 8) + (20u << 24));
        EXPECT_EQ(bands[1].row, 20u);
        EXPECT_EQ(bands[1].rows, 21u);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Mesh renderer (from its IWRAM copy and from the cartridge).

namespace mesh {

constexpr uint32_t rom = 0x08016da8, iwram = 0x03003540;
constexpr uint32_t vertex_table = 0x02014000;

uint32_t row(int i) { return 0x02033b70 + 1344 * i; }

struct world {
    uint32_t ring, cursor, extent_count, extent_table, ordering, corners, depths, origin, offset, r[4], perspective;
};

// Where the routine's literal pools point (guest data of the image).
world read_pools(machine* m) {
    world w;
    w.ring = rd32(m, 0x08017198);
    w.corners = rd32(m, 0x0801719c);
    w.origin = rd32(m, 0x080176b4);
    w.offset = rd32(m, 0x080176bc);
    for (int k = 0; k < 4; ++k) w.r[k] = rd32(m, 0x080176c0 + 4 * k);
    w.depths = rd32(m, 0x080176d0);
    w.perspective = rd32(m, 0x080176d4);
    w.cursor = rd32(m, 0x08017e0c);
    w.extent_count = rd32(m, 0x08017e10);
    w.extent_table = rd32(m, 0x08017e14);
    w.ordering = rd32(m, 0x08017e1c);
    return w;
}

void vertex(machine* m, uint32_t n, int x, int y, int z, int sx, int sy, int depth) {
    const uint32_t a = vertex_table + 28 * n;
    wr32(m, a, x);
    wr32(m, a + 4, y);
    wr32(m, a + 8, z);
    wr32(m, a + 16, sx);
    wr32(m, a + 20, sy);
    wr32(m, a + 24, depth);
}

void quad(machine* m, uint32_t at, int kind, const uint32_t (&v)[4], const int (&u)[4], const int (&t)[4], int texture) {
    wr16(m, at, kind);
    for (int k = 0; k < 4; ++k) {
        wr32(m, at + 4 + 4 * k, v[k]);
        wr32(m, at + 0x14 + 4 * k, u[k]);
        wr32(m, at + 0x24 + 4 * k, t[k]);
    }
    wr16(m, at + 0x34, texture);
}

}  // namespace mesh

TEST(IwramMesh, WholeQuadsSubQuadsBucketsAndLists) {
    using namespace mesh;
    for (uint32_t entry : {iwram, rom}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        copy_block(m, 0x08016da8, 0x03003540, 0x10c0);
        const world w = read_pools(m);
        const uint32_t screen = 0x02006100;
        wr32(m, w.ring, 31 + 64);  // rows 2 ... 24; only the low five bits count
        wr32(m, w.cursor, screen);
        wr32(m, w.extent_count, 0);
        for (int b = 0; b < 256; ++b) wr32(m, w.ordering + 4 * b, 0);
        // The view: identity rotation, view_offset z 512, so depth = 512 - z
        // and x, y pass through; perspective word 8192 at depth 512.
        for (int k = 0; k < 3; ++k) {
            wr32(m, w.origin + 4 * k, 0);
            wr32(m, w.offset + 4 * k, k == 2 ? 512 : 0);
        }
        wr32(m, w.r[0], 4096);
        wr32(m, w.r[1], 0);
        wr32(m, w.r[2], 0);
        wr32(m, w.r[3], 4096);
        wr32(m, w.perspective + 4 * (256 + 0x10000), 8192);

        // Row 2: a whole square (depths 0x400: bucket 64), a whole kind-3
        // quad (depths 0x300: bucket 56, an extent record), a quad facing
        // away, a quad off screen, and a near kind-4 quad split into four
        // sub-quads (depths 0x100: bucket 40).
        vertex(m, 0, 0, 0, 0, 10, 10, 0x400);
        vertex(m, 1, 0, 0, 0, 40, 10, 0x400);
        vertex(m, 2, 0, 0, 0, 40, 40, 0x400);
        vertex(m, 3, 0, 0, 0, 10, 40, 0x400);
        vertex(m, 4, 0, 0, 0, 50, 20, 0x300);
        vertex(m, 5, 0, 0, 0, 90, 20, 0x300);
        vertex(m, 6, 0, 0, 0, 90, 60, 0x300);
        vertex(m, 7, 0, 0, 0, 50, 60, 0x300);
        vertex(m, 8, 0, 0, 0, 200, 10, 0x400);
        vertex(m, 9, 0, 0, 0, 230, 10, 0x400);
        vertex(m, 10, 0, 0, 0, 230, 30, 0x400);
        vertex(m, 11, 0, 0, 0, 200, 30, 0x400);
        vertex(m, 12, -20, 10, 0, 0, 0, 0x100);
        vertex(m, 13, 20, 10, 0, 0, 0, 0x100);
        vertex(m, 14, 20, -10, 0, 0, 0, 0x100);
        vertex(m, 15, -20, -10, 0, 0, 0, 0x100);
        const int zero[4] = {0, 0, 0, 0}, us[4] = {0, 64, 128, 32}, vs[4] = {0x1ff, 1, 2, 3};
        uint32_t q = row(2);
        quad(m, q, 1, {0, 1, 2, 3}, us, zero, 0x2323);
        quad(m, q += 56, 3, {4, 5, 6, 7}, zero, zero, 0x4545);
        quad(m, q += 56, 2, {3, 2, 1, 0}, zero, zero, 0x6767);   // faces away
        quad(m, q += 56, 2, {8, 9, 10, 11}, zero, zero, 0x6767); // off screen
        quad(m, q += 56, 4, {12, 13, 14, 15}, us, vs, 9);
        wr16(m, q += 56, 0);
        for (int i = 0; i < 32; ++i)
            if (i != 2) wr16(m, row(i), 0);

        replica::prepare_call(m, entry, {});
        ASSERT_GT(replica::run_to(m, return_sentinel, cart::mode::dispatch, 200000), 0);
        EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);

        // Whole square: bucket 64, mode 0, its own coordinates and u bytes.
        const uint32_t a = rd32(m, w.ordering + 4 * 64);
        EXPECT_EQ(a, screen);
        EXPECT_EQ(rd16(m, a), 10u);
        EXPECT_EQ(rd16(m, a + 2), 40u);
        EXPECT_EQ(rd16(m, a + 12), 40u);
        EXPECT_EQ(rd8(m, a + 0x12), 128u);
        EXPECT_EQ(rd16(m, a + 0x18), 0x2323u);
        EXPECT_EQ(rd16(m, a + 0x1a), 0u);
        EXPECT_EQ(rd32(m, a + 0x1c), 0u);
        // Kind 3: bucket 56, mode 0, and one extent record.
        const uint32_t b = rd32(m, w.ordering + 4 * 56);
        EXPECT_EQ(b, screen + 32);
        EXPECT_EQ(rd16(m, b + 0x1a), 0u);
        EXPECT_EQ(rd32(m, w.extent_count), 1u);
        EXPECT_EQ(rd32(m, w.extent_table), 1u);
        EXPECT_EQ(rd32(m, w.extent_table + 4), 140u);     // 50 + 90
        EXPECT_EQ(rd32(m, w.extent_table + 8), 40u);      // (20 + 60) >> 1
        EXPECT_EQ(rd32(m, rd32(m, 0x08017e18)), 80u);     // (90 - 50) << 1
        // Sub-quads: bucket 40 holds 3, 2, 1, 0; the cursor moved 4 x 32.
        uint32_t s = rd32(m, w.ordering + 4 * 40);
        std::vector<uint32_t> list;
        for (int k = 0; k < 8 && s; ++k, s = rd32(m, s + 0x1c)) list.push_back(s);
        ASSERT_EQ(list.size(), 4u);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(list[k], screen + 64 + 32 * (3 - k));
        EXPECT_EQ(rd32(m, w.cursor), screen + 64 + 128);
        // Sub-quad 0: P0 (-20, 10) -> (40, 60) moved to (39, 59); its
        // neighbour midpoint (0, 10) -> (60, 60) moved to (61, 59).
        const uint32_t s0 = screen + 64;
        EXPECT_EQ(rd16(m, s0), 39u);
        EXPECT_EQ(rd16(m, s0 + 8), 59u);
        EXPECT_EQ(rd16(m, s0 + 2), 61u);
        EXPECT_EQ(rd16(m, s0 + 10), 59u);
        EXPECT_EQ(rd16(m, s0 + 4), 60u);  // centre (0, 0) -> (60, 80)
        EXPECT_EQ(rd16(m, s0 + 12), 80u);
        EXPECT_EQ(rd16(m, s0 + 0x1a), 2u);  // kind 4
        // Sub-quad 2's u bytes: 48, 96, 128, 80; sub-quad 0's v bytes take
        // whole words: (0x1ff + 1) >> 1 = 0x100 -> 0.
        const uint32_t s2 = screen + 128;
        EXPECT_EQ(rd8(m, s2 + 0x10), 48u);
        EXPECT_EQ(rd8(m, s2 + 0x11), 96u);
        EXPECT_EQ(rd8(m, s2 + 0x12), 128u);
        EXPECT_EQ(rd8(m, s2 + 0x13), 80u);
        EXPECT_EQ(rd8(m, s0 + 0x15), 0u);
        EXPECT_EQ(rd32(m, w.depths), 512u);
        // Nothing else was pushed.
        int heads = 0;
        for (int bk = 0; bk < 256; ++bk) heads += rd32(m, w.ordering + 4 * bk) != 0;
        EXPECT_EQ(heads, 3);
    }
}

// The worked projection example: R1 = R4 = 4096, view_offset (0, 0, 512),
// corner (100, -50, -200): depth 712, index 65892, word 8192 there gives
// (160, 180), off screen: the sub-quad is dropped with its corners written.
TEST(IwramMesh, ProjectionWorkedExample) {
    using namespace mesh;
    cart::machine_ptr p = replica::boot_replica();
    ASSERT_TRUE(p);
    machine* m = p.get();
    copy_block(m, 0x08016da8, 0x03003540, 0x10c0);
    const world w = read_pools(m);
    const uint32_t screen = 0x02006100;
    wr32(m, w.ring, 0);  // rows 3 ... 25
    wr32(m, w.cursor, screen);
    for (int k = 0; k < 3; ++k) {
        wr32(m, w.origin + 4 * k, 0);
        wr32(m, w.offset + 4 * k, k == 2 ? 512 : 0);
    }
    wr32(m, w.r[0], 4096);
    wr32(m, w.r[1], 0);
    wr32(m, w.r[2], 0);
    wr32(m, w.r[3], 4096);
    wr32(m, w.perspective + 4 * 65892, 8192);
    for (uint32_t n = 0; n < 4; ++n) vertex(m, n, 100, -50, -200, 0, 0, 0x100);
    for (int i = 0; i < 32; ++i) wr16(m, row(i), 0);
    const int zero[4] = {0, 0, 0, 0};
    quad(m, row(3), 1, {0, 1, 2, 3}, zero, zero, 1);
    wr16(m, row(3) + 56, 0);
    replica::prepare_call(m, iwram, {});
    ASSERT_GT(replica::run_to(m, return_sentinel, cart::mode::dispatch, 100000), 0);
    EXPECT_EQ(rd16(m, screen), 160u);
    EXPECT_EQ(rd16(m, screen + 8), 180u);
    EXPECT_EQ(rd32(m, w.depths + 12 * 3), 712u);
    EXPECT_EQ(rd32(m, w.cursor), screen);  // dropped: the cursor stays
}
