// Guest register use: what each instruction reads and writes, the registers
// read before they are written from a function's first PC or from a call's
// return point, and the reads=, writes= and live= facts that state them.
#include <gtest/gtest.h>

#include <tuple>

#include "image_builder.h"
#include "tools/recomp/facts.h"
#include "tools/recomp/regs.h"

namespace {

using namespace recomp_test;

constexpr uint32_t A = 0x08000100;

constexpr uint16_t r(int n) { return static_cast<uint16_t>(1u << n); }
constexpr uint16_t sp = r(13), lr = r(14);

struct effect_case {
    const char* what;
    bool thumb;
    uint32_t code;
    uint16_t reads, writes;
    bool always;
};

// Each instruction's reads and writes, from the instruction formats.
TEST(Registers, WhatEachInstructionReadsAndWrites) {
    const effect_case cases[] = {
        {"adds r0, r4, #0", true, 0x1c20, r(4), r(0), true},
        {"adds r0, r1, r2", true, 0x1888, r(1) | r(2), r(0), true},
        {"lsls r3, r5, #2", true, 0x00ab, r(5), r(3), true},
        {"movs r0, #5", true, 0x2005, 0, r(0), true},
        {"cmp r0, #5", true, 0x2805, r(0), 0, true},
        {"adds r1, #5", true, 0x3105, r(1), r(1), true},
        {"negs r0, r1", true, 0x4248, r(1), r(0), true},
        {"mvns r0, r1", true, 0x43c8, r(1), r(0), true},
        {"muls r0, r1", true, 0x4348, r(0) | r(1), r(0), true},
        {"tst r0, r1", true, 0x4208, r(0) | r(1), 0, true},
        {"ands r0, r1", true, 0x4008, r(0) | r(1), r(0), true},
        {"mov r0, r8", true, 0x4640, r(8), r(0), true},
        {"add r9, r2", true, 0x4491, r(9) | r(2), r(9), true},
        {"cmp r10, r1", true, 0x458a, r(10) | r(1), 0, true},
        {"add r1, pc", true, 0x4479, r(1), r(1), true},
        {"mov pc, r0", true, 0x4687, r(0), 0, true},
        {"bx lr", true, 0x4770, lr, 0, true},
        {"ldr r0, [pc, #4]", true, 0x4801, 0, r(0), true},
        {"ldr r0, [r1, r2]", true, 0x5888, r(1) | r(2), r(0), true},
        {"str r0, [r1, r2]", true, 0x5088, r(0) | r(1) | r(2), 0, true},
        {"ldrsh r0, [r1, r2]", true, 0x5e88, r(1) | r(2), r(0), true},
        {"ldr r0, [r1, #0]", true, 0x6808, r(1), r(0), true},
        {"strb r0, [r1, #1]", true, 0x7048, r(0) | r(1), 0, true},
        {"strh r0, [r1, #0]", true, 0x8008, r(0) | r(1), 0, true},
        {"ldrh r0, [r1, #0]", true, 0x8808, r(1), r(0), true},
        {"str r0, [sp, #4]", true, 0x9001, r(0) | sp, 0, true},
        {"ldr r0, [sp, #4]", true, 0x9801, sp, r(0), true},
        {"add r0, sp, #4", true, 0xa801, sp, r(0), true},
        {"add r0, pc, #4", true, 0xa001, 0, r(0), true},
        {"sub sp, #8", true, 0xb082, sp, sp, true},
        {"push {r4, r5, lr}", true, 0xb530, r(4) | r(5) | lr | sp, sp, true},
        {"push {r0}", true, 0xb401, r(0) | sp, sp, true},
        {"pop {r4, r5, pc}", true, 0xbd30, sp, r(4) | r(5) | sp, true},
        {"stmia r0!, {r2, r3}", true, 0xc00c, r(0) | r(2) | r(3), r(0), true},
        {"ldmia r0!, {r2, r3}", true, 0xc80c, r(0), r(0) | r(2) | r(3), true},
        {"bl, first half", true, 0xf000, 0, lr, true},
        {"bl, second half", true, 0xf800, lr, lr, true},
        {"beq", true, 0xd0fe, 0, 0, true},
        {"b", true, 0xe7fe, 0, 0, true},
        {"swi 0x0b", true, 0xdf0b, r(0) | r(1) | r(2) | r(3), r(0) | r(1) | r(2) | r(3), false},

        {"add r0, r1, r2", false, 0xe0810002, r(1) | r(2), r(0), true},
        {"mov r0, r1, lsl r3", false, 0xe1a00311, r(1) | r(3), r(0), true},
        {"moveq r1, #1", false, 0x03a01001, 0, r(1), false},
        {"cmp r0, #0", false, 0xe3500000, r(0), 0, true},
        {"mov lr, pc", false, 0xe1a0e00f, 0, lr, true},
        {"ldr r0, [r1, #4]", false, 0xe5910004, r(1), r(0), true},
        {"ldr r0, [r1], #4", false, 0xe4910004, r(1), r(0) | r(1), true},
        {"ldr r0, [r1, r2, lsl #2]", false, 0xe7910102, r(1) | r(2), r(0), true},
        {"strne r0, [r1, #4]!", false, 0x15a10004, r(0) | r(1), r(1), false},
        {"ldr pc, [pc, #0]", false, 0xe59ff000, 0, 0, true},
        {"stmfd sp!, {r4, lr}", false, 0xe92d4010, sp | r(4) | lr, sp, true},
        {"ldmfd sp!, {r4, pc}", false, 0xe8bd8010, sp, r(4) | sp, true},
        {"ldmia r0, {r1, r2}", false, 0xe8900006, r(0), r(1) | r(2), true},
        {"mul r1, r2, r3", false, 0xe0010392, r(2) | r(3), r(1), true},
        {"mla r1, r2, r3, r0", false, 0xe0210392, r(0) | r(2) | r(3), r(1), true},
        {"umull r0, r1, r2, r3", false, 0xe0810392, r(2) | r(3), r(0) | r(1), true},
        {"ldrh r0, [r1, #2]", false, 0xe1d100b2, r(1), r(0), true},
        {"strh r0, [r1, -r2]", false, 0xe10100b2, r(0) | r(1) | r(2), 0, true},
        {"swp r0, r2, [r1]", false, 0xe1010092, r(1) | r(2), r(0), true},
        {"mrs r0, cpsr", false, 0xe10f0000, 0, r(0), true},
        {"msr cpsr_fc, r1", false, 0xe129f001, r(1), 0, true},
        {"bx lr", false, 0xe12fff1e, lr, 0, true},
        {"bl", false, 0xeb000000, 0, lr, true},
        {"bleq", false, 0x0b000000, 0, lr, false},
        {"swi 0x0b", false, 0xef0b0000, r(0) | r(1) | r(2) | r(3), r(0) | r(1) | r(2) | r(3), false},
    };
    for (const effect_case& c : cases) {
        recomp::instruction ins;
        ins.thumb = c.thumb;
        ins.code = c.code;
        if (c.thumb)
            ins.th = decode_thumb(c.code);
        else
            ins.arm = decode_arm(c.code);
        const recomp::register_effect e = recomp::register_effect_of(ins);
        EXPECT_EQ(e.reads, c.reads) << c.what;
        EXPECT_EQ(e.writes, c.writes) << c.what;
        EXPECT_EQ(e.always, c.always) << c.what;
    }
}

// The three keys parse into masks: R in second, LIST in number, live's SITE
// in first; each bad form has its message.
TEST(Registers, FactsParse) {
    recomp::description d;
    std::vector<std::string> errors;
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt", "fn_08000000_1 reads=r0-r3:r0,r2 writes=r0-r14:r0-r3,sp,lr live=0x08000010:r0-r12:none\n"
                 "    reads=r4-r12:r4 live=0x08000010:lr:lr live=0x08000020:r0-r12:r0\n",
        d, errors))
        << errors[0];
    const std::vector<recomp::fact>& facts = d.functions.at(0).facts;
    ASSERT_EQ(facts.size(), 6u);
    // The same registers stated for the whole function and for a range are
    // two facts.
    recomp::description ranges;
    ASSERT_TRUE(recomp::description_parse_text(
        "d.txt", "fn_08000000_1 writes=r0:r0 writes=r0:r0@0x08000100-0x08000110 reads=r0:none@0x08000104-0x08000104\n",
        ranges, errors))
        << errors[0];
    ASSERT_EQ(ranges.functions.at(0).facts.size(), 3u);
    EXPECT_EQ(ranges.functions.at(0).facts[1].addresses, (std::vector<uint32_t>{0x08000100, 0x08000110}));
    const std::tuple<const char*, uint32_t, uint32_t, uint64_t> want[] = {
        {"reads", 0, 0x000f, 0x0005},          {"writes", 0, 0x7fff, 0x600f},
        {"live", 0x08000010, 0x1fff, 0},       {"reads", 0, 0x1ff0, 0x0010},
        {"live", 0x08000010, 0x4000, 0x4000},  {"live", 0x08000020, 0x1fff, 0x0001},
    };
    for (size_t i = 0; i < facts.size(); ++i) {
        EXPECT_EQ(facts[i].key, std::get<0>(want[i])) << i;
        EXPECT_EQ(facts[i].first, std::get<1>(want[i])) << i;
        EXPECT_EQ(facts[i].second, std::get<2>(want[i])) << i;
        EXPECT_EQ(facts[i].number, std::get<3>(want[i])) << i;
    }

    const std::pair<const char*, const char*> bad[] = {
        {"fn_08000000_1 reads=r0-r3\n",
         "d.txt:1: fn_08000000_1: reads: expected REGISTERS:LIST or REGISTERS:LIST@A-B, found 'r0-r3'"},
        {"fn_08000000_1 writes=r0-r3:r0:r1\n",
         "d.txt:1: fn_08000000_1: writes: expected REGISTERS:LIST or REGISTERS:LIST@A-B, found 'r0-r3:r0:r1'"},
        {"fn_08000000_1 reads=r0-r3:\n",
         "d.txt:1: fn_08000000_1: reads: expected REGISTERS:LIST or REGISTERS:LIST@A-B, found 'r0-r3:'"},
        {"fn_08000000_1 reads=r0:r0@0x08000100\n",
         "d.txt:1: fn_08000000_1: reads: expected REGISTERS:LIST or REGISTERS:LIST@A-B, found 'r0:r0@0x08000100'"},
        {"fn_08000000_1 reads=r0:r0@0x08000110-0x08000100\n",
         "d.txt:1: fn_08000000_1: reads r0:r0@0x08000110-0x08000100: A 0x08000110 lies after B 0x08000100"},
        {"fn_08000000_1 writes=r0:r0@0x08000100-0x08000110 writes=r0:none@0x8000100-0x08000110\n",
         "d.txt:1: fn_08000000_1: writes r0@0x08000100-0x08000110 given twice"},
        {"fn_08000000_1 live=0x08000010:r0-r3\n",
         "d.txt:1: fn_08000000_1: live: expected SITE:REGISTERS:LIST, found '0x08000010:r0-r3'"},
        {"fn_08000000_1 live=r0:r0-r3:none\n",
         "d.txt:1: fn_08000000_1: live: expected SITE:REGISTERS:LIST, found 'r0:r0-r3:none'"},
        {"fn_08000000_1 reads=r0-r3:r4\n", "d.txt:1: fn_08000000_1: reads r0-r3:r4: r4 not among r0-r3"},
        {"fn_08000000_1 writes=r0,r1:r0-r3\n",
         "d.txt:1: fn_08000000_1: writes r0,r1:r0-r3: r2,r3 not among r0,r1"},
        {"fn_08000000_1 reads=r0-r3:r1,r1\n", "d.txt:1: fn_08000000_1: reads r0-r3:r1,r1: r1 given twice"},
        {"fn_08000000_1 reads=r0-r3,r2:none\n", "d.txt:1: fn_08000000_1: reads r0-r3,r2:none: r2 given twice"},
        {"fn_08000000_1 reads=r0-r3:r2-r1\n", "d.txt:1: fn_08000000_1: reads r0-r3:r2-r1: 'r2-r1' runs backwards"},
        {"fn_08000000_1 writes=r0-r15:none\n",
         "d.txt:1: fn_08000000_1: writes r0-r15:none: 'r0-r15': r15 is not counted"},
        {"fn_08000000_1 reads=none:none\n",
         "d.txt:1: fn_08000000_1: reads none:none: 'none' is not a register range here"},
        {"fn_08000000_1 reads=r0-r3:r01\n",
         "d.txt:1: fn_08000000_1: reads r0-r3:r01: 'r01' is not a register (r0 to r14, sp, lr) or a range of them"},
        {"fn_08000000_1 reads=r0-r3:pc\n",
         "d.txt:1: fn_08000000_1: reads r0-r3:pc: 'pc' is not a register (r0 to r14, sp, lr) or a range of them"},
        {"fn_08000000_1 reads=r0-r3:r16\n",
         "d.txt:1: fn_08000000_1: reads r0-r3:r16: 'r16' is not a register (r0 to r14, sp, lr) or a range of them"},
        {"fn_08000000_1 reads=r0-r3:r0,,r1\n",
         "d.txt:1: fn_08000000_1: reads r0-r3:r0,,r1: '' is not a register (r0 to r14, sp, lr) or a range of them"},
        {"fn_08000000_1 reads=r0-r3:r0 reads=r0,r1,r2,r3:none\n",
         "d.txt:1: fn_08000000_1: reads r0-r3 given twice"},
        {"fn_08000000_1 live=0x08000010:r0-r3:r0 live=0x8000010:r0-r3:none\n",
         "d.txt:1: fn_08000000_1: live 0x08000010:r0-r3 given twice"},
        {"fn_08000000_1 live.next=0x08000010:r0-r3:r0 live.next=0x8000010:r0-r3:none\n",
         "d.txt:1: fn_08000000_1: live.next 0x08000010:r0-r3 given twice"},
        {"fn_08000000_1 live.next=0x08000010:r0-r3:r5\n",
         "d.txt:1: fn_08000000_1: live.next 0x08000010:r0-r3:r5: r5 not among r0-r3"},
        {"set 6 reads=r0-r3:none\n", "d.txt:1: set 6: unknown key 'reads'"},
        {"build live=0x08000010:r0-r3:none\n", "d.txt:1: build: unknown key 'live'"},
    };
    recomp_test::expect_one_parse_error(bad);
}

TEST(Registers, ListsAsFactsWriteThem) {
    const std::pair<uint16_t, const char*> texts[] = {
        {0, "none"},           {0x000f, "r0-r3"}, {0x0003, "r0,r1"},  {0x0005, "r0,r2"},
        {0x700f, "r0-r3,r12-r14"}, {0x6000, "r13,r14"}, {0x0490, "r4,r7,r10"}, {0x7fff, "r0-r14"},
    };
    for (const auto& [mask, text] : texts) {
        EXPECT_EQ(recomp::register_list_text(mask), text);
        uint16_t back = 0xffff;
        EXPECT_EQ(recomp::register_list_parse(text, true, back), "") << text;
        EXPECT_EQ(back, mask) << text;
    }
    uint16_t m = 0;
    EXPECT_EQ(recomp::register_list_parse("sp,lr,r0", false, m), "");
    EXPECT_EQ(m, sp | lr | r(0));
}

// A Thumb function with a loop and a call (the offsets from A):
//   00 push {r4, lr}       reads r4, lr, sp
//   02 adds r4, r0, #0     r0 is read first
//   04 movs r2, #0         r2 is written before the loop reads it
//   06 cmp r4, #3          loop head
//   08 bhi 10
//   0a adds r2, r2, r1     r1 is read first, in the loop
//   0c adds r4, #1
//   0e b 06
//   10 bl B (two halves)   writes lr
//   14 adds r0, r0, r5     after the call: r0 and r5
//   16 pop {r4, pc}        and sp
// and an ARM function whose conditional write leaves r1 live:
//   80 cmp r0, #0; moveq r1, #1; add r0, r1, r2; mov r2, #0; bx lr
// and a Thumb one whose call has no instruction to return to (0x164 holds
// nothing translatable), and one with two calls in a row:
//   a0 push {lr}; bl B; adds r0, r1, #0; bl B; adds r0, r2, #0; pop {pc}
// where r1 is read between the calls, r2 and sp after the second.
class RegisterFacts : public ::testing::Test {
protected:
    void SetUp() override {
        b.thumb(A, {0xb510, 0x1c04, 0x2200, 0x2c03, t_bcond(cond_hi, A + 8, A + 0x10), 0x1852, 0x3401,
                    t_b(A + 0x0e, A + 6), t_bl_high(A + 0x10, A + 0x40), t_bl_low(A + 0x10, A + 0x40), 0x1940,
                    0xbd10});
        b.thumb(A + 0x40, {t_bx(14)});
        b.thumb(A + 0x60, {t_bl_high(A + 0x60, A + 0x40), t_bl_low(A + 0x60, A + 0x40), t_undefined});
        b.arm(A + 0x80, {0xe3500000, 0x03a01001, 0xe0810002, 0xe3a02000, 0xe12fff1e});
        b.thumb(A + 0xa0, {0xb500, t_bl_high(A + 0xa2, A + 0x40), t_bl_low(A + 0xa2, A + 0x40), 0x1c08,
                           t_bl_high(A + 0xa8, A + 0x40), t_bl_low(A + 0xa8, A + 0x40), 0x1c10, 0xbd00});
    }
    image_builder b;
};

TEST_F(RegisterFacts, ReadsBeforeWritesOnSomePath) {
    ASSERT_EQ(b.analyse("fn_08000100_1\nfn_08000140_1\nfn_08000160_1\nfn_08000180_0\nfn_080001a0_1\n"),
              std::vector<std::string>{});
    const recomp::register_use u = recomp::registers_of(b.result("fn_08000100_1"));
    EXPECT_EQ(u.live.at(A), r(0) | r(1) | r(4) | r(5) | sp | lr);
    EXPECT_EQ(u.live.at(A + 6), r(0) | r(1) | r(2) | r(4) | r(5) | sp);  // the loop head; r0 for after it
    EXPECT_EQ(u.live.at(A + 0x10), r(0) | r(5) | sp);             // the call writes lr only
    EXPECT_EQ(u.live.at(A + 0x14), r(0) | r(5) | sp);
    EXPECT_EQ(u.written, r(0) | r(2) | r(4) | sp | lr);
    // A conditional write does not end r1's life.
    const recomp::register_use arm = recomp::registers_of(b.result("fn_08000180_0"));
    EXPECT_EQ(arm.live.at(A + 0x80), r(0) | r(1) | r(2) | lr);
    EXPECT_EQ(arm.live.at(A + 0x88), r(1) | r(2) | lr);
    EXPECT_EQ(arm.written, r(0) | r(1) | r(2));
    // Up to the next call, or on to the return.
    const recomp::register_use two = recomp::registers_of(b.result("fn_080001a0_1"));
    EXPECT_EQ(two.live.at(A + 0xa6), r(1) | r(2) | sp);
    EXPECT_EQ(two.live_to_call.at(A + 0xa6), r(1));
    EXPECT_EQ(two.live_to_call.at(A + 0xac), r(2) | sp);
    EXPECT_EQ(two.live_to_call.at(A + 0xa0), lr | sp);  // push reads lr; the path ends at the first call
}

TEST_F(RegisterFacts, HoldAndMismatch) {
    ASSERT_EQ(b.analyse("fn_08000100_1 reads=r0-r3:r0,r1 reads=r0-r14:r0,r1,r4,r5,sp,lr reads=r6-r12:none\n"
                        "    writes=r0-r14:r0,r2,r4,sp,lr writes=r0-r3:r0,r2 live=0x08000112:r0-r12:r0,r5\n"
                        "    live=0x08000112:r13,r14:sp\n"
                        "fn_08000140_1 reads=lr:lr writes=r0-r14:none\n"
                        "fn_08000160_1 reads=r0-r14:none writes=r0-r14:lr\n"
                        "fn_08000180_0 reads=r0-r3:r0-r2 writes=r0-r12:r0-r2\n"
                        "fn_080001a0_1 live.next=0x080001a4:r0-r14:r1 live=0x080001a4:r0-r14:r1,r2,sp\n"
                        "    live.next=0x080001aa:r0-r14:r2,sp reads=r0-r14:r1,r2,sp,lr\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("fn_08000100_1 reads=r0-r3:r0 writes=r0-r14:r0,r2,r4,r13\n"
                        "    live=0x08000112:r0-r12:r0 live=0x0800010e:r0-r3:none\n"
                        "fn_08000140_1\n"
                        "fn_08000160_1 live=0x08000162:r0-r3:none\n"
                        "fn_08000180_0 reads=r0-r3:r0,r2\n"
                        "fn_080001a0_1 live.next=0x080001a4:r0-r14:r1,r2 live.next=0x080001a6:r0-r3:r1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: reads r0-r3: expected r0, found r0,r1",
                  "d.txt:1: fn_08000100_1: writes r0-r14: expected r0,r2,r4,r13, found r0,r2,r4,r13,r14",
                  "d.txt:2: fn_08000100_1: live 0x08000112 r0-r12: expected r0, found r0,r5",
                  "d.txt:2: fn_08000100_1: live 0x0800010e r0-r3: expected none, found no direct call",
                  "d.txt:4: fn_08000160_1: live 0x08000162 r0-r3: expected none, found no translated instruction "
                  "at 0x08000164",
                  "d.txt:5: fn_08000180_0: reads r0-r3: expected r0,r2, found r0-r2",
                  "d.txt:6: fn_080001a0_1: live.next 0x080001a4 r0-r14: expected r1,r2, found r1",
                  "d.txt:6: fn_080001a0_1: live.next 0x080001a6 r0-r3: expected r1, found no direct call",
              }));
}

// Over a range: in the loop (06-0e) the paths from its head read r4, then
// r2 and r1 before writing them, and leave it at the bhi; the loop writes r2
// and r4 (cmp writes flags only). From 02 to 04 only r0 is read. The call,
// the add and the pop (10-16) write lr, r0, r4 and sp.
TEST_F(RegisterFacts, OverARange) {
    ASSERT_EQ(b.analyse("fn_08000100_1 reads=r0-r14:r1,r2,r4@0x08000106-0x0800010e\n"
                        "    reads=r0-r14:r0@0x08000102-0x08000104 writes=r0-r14:r2,r4@0x08000106-0x0800010e\n"
                        "    writes=r0-r14:r0,r4,sp,lr@0x08000110-0x08000116 writes=r8:none@0x08000100-0x08000116\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});

    ASSERT_EQ(b.analyse("fn_08000100_1 reads=r0-r14:r1,r4@0x08000106-0x0800010e writes=r8:r8@0x08000106-0x0800010e\n"
                        "    reads=r0-r3:none@0x08000107-0x0800010e\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a),
              (std::vector<std::string>{
                  "d.txt:1: fn_08000100_1: reads r0-r14 in 0x08000106-0x0800010e: expected r1,r4, found r1,r2,r4",
                  "d.txt:1: fn_08000100_1: writes r8 in 0x08000106-0x0800010e: expected r8, found none",
                  "d.txt:2: fn_08000100_1: reads r0-r3 in 0x08000107-0x0800010e: expected none, found no translated "
                  "instruction at 0x08000107",
              }));
}

// The entries of a jump table lead on: r5 is read only at 0x420, which
// entry 0 alone reaches (the table code writes r2 and r0 before reading
// them; r3 is the index).
TEST(Registers, JumpTableEntriesLeadOn) {
    const uint32_t g = 0x08000400;
    image_builder b;
    b.table_jump(g);
    b.thumb(g + 0x20, {0x1c28 /* adds r0, r5, #0 */, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000400_1 reads=r0-r14:r3,r5,lr writes=r0-r12:r0,r2,r3\n"), std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

// A service may leave results in r0 to r3, so they count as written; r1 to
// r3 are read first by the SWI, r0 after it:
//   00 movs r0, #9; 02 swi 0x08; 04 adds r4, r0, #0; 06 bx lr
// And an ARM call through a register whose "mov lr, pc" no path reaches
// (the B jumps over it): the code still goes on behind the jump, where r2
// and lr are read.
//   40 b 48; 44 mov lr, pc; 48 bx r0; 4c mov r1, r2; 50 bx lr
// And a BL within the function, which goes on at its target and not behind
// it; the BL sets the lr that the return reads:
//   80 bl 88; 84 adds r0, r3, #0 (not reached); 88 adds r0, r1, #0; 8a bx lr
TEST(Registers, ServicesCallsThroughRegistersAndLocalCalls) {
    const uint32_t g = 0x08000600;
    image_builder b;
    b.thumb(g, {0x2009, 0xdf08, 0x1c04, t_bx(14)});
    b.arm(g + 0x40, {0xea000000, 0xe1a0e00f, 0xe12fff10, 0xe1a01002, 0xe12fff1e});
    b.thumb(g + 0x80, {t_bl_high(g + 0x80, g + 0x88), t_bl_low(g + 0x80, g + 0x88), 0x1c18, 0x46c0, 0x1c08, t_bx(14)});
    ASSERT_EQ(b.analyse("fn_08000600_1 reads=r0-r14:r1-r3,lr writes=r0-r14:r0-r4\n"
                        "fn_08000640_0 reads=r0-r14:r0,r2,lr writes=r0-r14:r1\n"
                        "fn_08000680_1 reads=r0-r14:r1 writes=r0-r14:r0,lr\n"),
              std::vector<std::string>{});
    EXPECT_EQ(recomp::verify(b.desc, b.a), std::vector<std::string>{});
}

}  // namespace
