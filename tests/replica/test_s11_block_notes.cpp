// What some blocks of set 11's routines note in their records, worked out by
// hand from the routines' rules: the first switch's block 6 and the second
// switch's tail of 0x08008a88, the row block and entry bytes of 0x08009d94's
// first shown pass, and what 0x08008780 hands each of its three calls. Each
// case runs through the dispatcher and through the interpreter alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;
using replica::ewram16;
using replica::ewram32;
using replica::ewram8;
using replica::rom32;
using replica::set_ewram16;
using replica::set_ewram32;

constexpr uint32_t call_sp = 0x0203e800;

// The booted replica with the Thumb routine at `pc` about to run, r0-r12 as
// given, sp at call_sp and lr at the return sentinel.
cart::machine_ptr ready(uint32_t pc, const std::vector<uint32_t>& regs) {
    cart::machine_ptr p = replica::boot_to_main();
    if (!p) return p;
    replica::prepare_thumb_call(p.get(), pc, regs);
    p->regs[reg_sp] = call_sp;
    return p;
}

// 0x08008a88's halfwords: the enable (at the literal word 0x08008abc), the
// first index (0x08008ac0), the second index and its guard bit (0x08008cb0,
// 0x08008cb4) and the third index (0x08008f58), 0 here: the third switch
// takes its out-of-range branch to the epilogue.
void switches(machine* m, uint16_t enable, uint16_t first, uint16_t second) {
    set_ewram16(m, rom32(m, 0x08008abc), enable);
    set_ewram16(m, rom32(m, 0x08008ac0), first);
    set_ewram16(m, rom32(m, 0x08008cb0), second);
    set_ewram16(m, rom32(m, 0x08008cb4), 1);
    set_ewram16(m, rom32(m, 0x08008f58), 0);
}

// The first switch's block 6: the record R1 (literal word 0x08008c40) gives
// its signed halfword at 10, the record R3 (0x08008c44) its word at 20; the
// word AND the halfword, ORed with R3's address, goes into the halfword at 16
// of R4 (0x08008c48). R3 = 0x02017100, so the low half of the address is
// 0x7100: 0x12345678 & 0x00ff = 0x78, | 0x7100 = 0x7178; 0x12345678 & 0xff00
// (the halfword 0xff00, sign-extended) = 0x5600, | 0x7100 = 0x7700;
// 0x0000ffff & 0x0001 = 1, | 0x7100 = 0x7101.
TEST(Set11Notes, FirstSwitchBlockSixMasksTheWordByTheHalfword) {
    struct note_case {
        uint32_t word;
        uint16_t half, note;
    };
    const note_case cases[] = {{0x12345678, 0x00ff, 0x7178}, {0x12345678, 0xff00, 0x7700}, {0x0000ffff, 0x0001, 0x7101}};
    for (const note_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.word) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = ready(0x08008a88, {});
            ASSERT_TRUE(p);
            machine* m = p.get();
            ASSERT_EQ(rom32(m, 0x08008c44), 0x02017100u);
            switches(m, 1, 6, 0);
            set_ewram16(m, rom32(m, 0x08008c40) + 10, c.half);
            set_ewram32(m, rom32(m, 0x08008c44) + 20, c.word);
            ASSERT_GT(replica::run_sliced(m, 96, how, 200000), 0);
            EXPECT_EQ(ewram16(m, rom32(m, 0x08008c48) + 16), c.note);
        }
    }
}

// The tail of the second switch's blocks 6, 7 and 8 notes r4 as the block
// left it in the word at 8 of its record (literal word 0x08008ef4). Block 6
// (halfword 7): the state's address, the literal word 0x08008abc. Block 7
// (8): its own record, the literal word 0x08008ebc. Block 8 (9): the
// halfword at 26 of its record (0x08008ef0) when that record's first word
// reads 6, else 11, plus 162: 0x100 + 162 = 0x1a2, 11 + 162 = 173.
TEST(Set11Notes, SecondSwitchTailNotesTheBlocksRegister) {
    struct tail_case {
        const char* what;
        uint16_t second;
        uint32_t first_word;
        uint32_t note;  // 0: the literal word at `literal`
        uint32_t literal;
    };
    const tail_case cases[] = {
        {"block 6: the state", 7, 0, 0, 0x08008abc},
        {"block 7: its record", 8, 0, 0, 0x08008ebc},
        {"block 8, first word 6: the halfword", 9, 6, 0x1a2, 0},
        {"block 8, first word 5: 11", 9, 5, 173, 0},
    };
    for (const tail_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(c.what) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = ready(0x08008a88, {});
            ASSERT_TRUE(p);
            machine* m = p.get();
            switches(m, 0, 0, c.second);
            const uint32_t record = rom32(m, 0x08008ef0);
            set_ewram32(m, record, c.first_word);
            set_ewram16(m, record + 26, 0x100);
            ASSERT_GT(replica::run_sliced(m, 96, how, 200000), 0);
            const uint32_t expected = c.literal ? rom32(m, c.literal) : c.note;
            EXPECT_EQ(ewram32(m, rom32(m, 0x08008ef4) + 8), expected);
        }
    }
}

// 0x08009d94's first pass (counter 4) with its halfword set (0x30) and the
// words 0x40 and 0x10 (distance 0x30): at the first call the row block
// (literal word 0x08009f50) holds the record's (0x02014d40) signed halfword
// 7 (at +14), the word at 40 (the first word, 0x40, noted by the pass) and,
// at +12, the halfwords 2 to 4 added up and doubled: 2 * (3 + 5 + 7) = 30.
// At the second call: halfwords 5 and 6 doubled (2 * -4, 2 * 9) and the +44
// note, which the first pass takes from r5 as the prologue left it (r8 of
// the caller). The distance 48 is within 240 and the halfword 48 within 0 to
// 144, so the first test group shows the entry (the pointer word 0: the
// record itself), whose bytes 20 and 21 get 0x40 and 14.
TEST(Set11Notes, RowBlockAndEntryBytesOfTheFirstPass) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(how == mode::dispatch ? "dispatch" : "interpreter");
        std::vector<uint32_t> regs(9, 0);
        regs[8] = 0x0000abcd;
        cart::machine_ptr p = ready(0x08009d94, regs);
        ASSERT_TRUE(p);
        machine* m = p.get();
        const uint32_t record = rom32(m, 0x08009de0);
        const uint32_t rows = rom32(m, 0x08009f50);
        ASSERT_EQ(record, 0x02014d40u);
        set_ewram16(m, rom32(m, 0x08009ddc) + 8, 0x30);
        set_ewram32(m, rom32(m, 0x08009de8), 0x40);
        set_ewram32(m, rom32(m, 0x08009dec), 0x10);
        set_ewram32(m, rom32(m, 0x08009f54), 0);
        set_ewram16(m, record + 4, 3);
        set_ewram16(m, record + 6, 5);
        set_ewram16(m, record + 8, 7);
        set_ewram16(m, record + 10, 0xfffc);
        set_ewram16(m, record + 12, 9);
        set_ewram16(m, record + 14, 0xfffe);
        ASSERT_GE(replica::run_to(m, 0x08009e2e, how, 200000), 0);
        EXPECT_EQ(ewram32(m, rows + 0), 0xfffffffeu);
        EXPECT_EQ(ewram32(m, rows + 4), 0x40u);
        EXPECT_EQ(ewram32(m, rows + 12), 30u);
        ASSERT_GE(replica::run_to(m, 0x08009e48, how, 200000), 0);
        EXPECT_EQ(ewram32(m, rows + 0), 0xfffffff8u);
        EXPECT_EQ(ewram32(m, rows + 4), 18u);
        EXPECT_EQ(ewram32(m, rows + 8), 0x0000abcdu);
        ASSERT_GE(replica::run_to(m, 0x08009efc, how, 200000), 0);
        EXPECT_EQ(ewram8(m, record + 20), 0x40);
        EXPECT_EQ(ewram8(m, record + 21), 14);
    }
}

// 0x08008780 with the row r0 and the selector r1: the table row (at the
// literal word 0x08008834, 16 bytes a row, r0 taken modulo 8) holds the
// halfwords h0..h5; with k = (r1 & 3) + 1 the three calls of fn_08008914_1
// get, in r0-r3 and the stack words (destination column and row, order,
// column and row offsets):
//   call 1: h0, h1, 3, 2; h0 >> 3, h1 >> 3, 0, 1, k
//   call 2: h2, h3, 2, 3; (h2 * 4) >> 6, h3 >> 3, 1, 2, 2k
//   call 3: h4, h5, 4, 1; h4 >> 3, (h4 + h5) >> 4, 0, 3, 11
// The table lies outside the tile map the callee edits, so the halfwords stay.
TEST(Set11Notes, ThreeRectanglesGetTheirStackWords) {
    struct sel_case {
        uint32_t row, selector;
    };
    const sel_case cases[] = {{1, 1}, {10, 6}, {7, 0xfffffffeu}};
    const uint32_t sites[3] = {0x080087d0, 0x080087f8, 0x08008820};
    for (const sel_case& c : cases) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::to_string(c.row) + (how == mode::dispatch ? ", dispatch" : ", interpreter"));
            cart::machine_ptr p = ready(0x08008780, {c.row, c.selector});
            ASSERT_TRUE(p);
            machine* m = p.get();
            const uint32_t row = rom32(m, 0x08008834) + 16 * (c.row & 7);
            uint32_t h[6];
            for (uint32_t i = 0; i < 6; ++i) {
                h[i] = 0x135 + 0x2b1 * i + 7 * c.row;
                set_ewram16(m, row + 2 * i, static_cast<uint16_t>(h[i]));
            }
            const uint32_t k = (c.selector & 3) + 1;
            const uint32_t want[3][9] = {
                {h[0], h[1], 3, 2, h[0] >> 3, h[1] >> 3, 0, 1, k},
                {h[2], h[3], 2, 3, (h[2] * 4) >> 6, h[3] >> 3, 1, 2, 2 * k},
                {h[4], h[5], 4, 1, h[4] >> 3, (h[4] + h[5]) >> 4, 0, 3, 11},
            };
            for (int n = 0; n < 3; ++n) {
                ASSERT_GE(replica::run_to(m, sites[n], how, 100000), 0) << "call " << n + 1;
                const uint32_t sp = m->regs[reg_sp];
                for (int i = 0; i < 4; ++i) EXPECT_EQ(m->regs[i], want[n][i]) << "call " << n + 1 << ", r" << i;
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(ewram32(m, sp + 4 * i), want[n][4 + i]) << "call " << n + 1 << ", stack word " << i;
            }
        }
    }
}

}  // namespace
