// Values of the long routine at 0x0800421c that follow the records it reads:
// the signed byte that the compare at 0x08004cba tests, the word that
// becomes the call argument r3 at 0x08004e6e, the word masked into the store
// at 0x08005116, the frame words that the call at 0x08004e0e takes as its
// stack arguments, and the record word that chooses the way at the BNE at
// 0x08004b5c, the compare in front of the BHI at 0x080050a6 and the copy of
// word +92 to word +40 in the last loop, and the store that the compare
// at 0x08004804 chooses, the compare at 0x08004474 and the masked table
// entry at 0x08004546, the three passes at 0x08004fc0 and the copy of word
// +88 to word +92 at 0x08004794. Each runs from a chosen entry through the dispatcher and
// the interpreter alone; the expected values are worked out from the
// instructions in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/bus.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t record_580 = 0x0200d580;
constexpr uint32_t record_600 = 0x0200d600;
constexpr uint32_t record_680 = 0x0200d680;

// A booted replica about to run `pc` in Thumb state, r0-r3 as given, r4-r11
// patterns, lr the sentinel.
cart::machine_ptr booted_at(uint32_t pc, std::vector<uint32_t> args) {
    cart::machine_ptr p = replica::boot_replica();
    machine* m = p.get();
    std::vector<uint32_t> regs(13, 0);
    for (size_t i = 0; i < args.size(); ++i) regs[i] = args[i];
    for (int i = 4; i <= 11; ++i) regs[i] = 0x5a000000u + static_cast<uint32_t>(i) * 0x01010101u;
    replica::prepare_call(m, pc, regs);
    m->cpsr |= thumb_bit;
    m->regs[reg_lr] = replica::return_sentinel | 1;
    return p;
}

const char* name(mode how) { return how == mode::dispatch ? "dispatch" : "interpreter"; }

// 0x08004ca2-0x08004ce0: r1 holds the record at 0x0200d600 and the routine
// loads its signed byte +26 (ldrsb). The way out at sp + 32 is 0, so the
// BNE at 0x08004cb6 goes on to the compare at 0x08004cba (r0 holds that 0;
// word +44 of the record, loaded into r0 before, is at sp + 28). When the
// byte is 27 the BEQ skips three instructions: r2 stays 30, r0 stays 0, r5
// stays 8. Otherwise r2 = 59 + 7 = 66, r0 = 8, r5 = 122.
// Then r3 = r5 << 4 and r1 = r3 << 14 = r5 << 18 goes to sp + 20
// (8 << 18 = 0x200000, 122 << 18 = 0x1e80000); r0 goes to sp + 4; 253 goes
// to sp + 0 (the fifth argument of the call at 0x08004d5e); r10 = r2 + 127
// + 3 (160 or 196), which later becomes word +48 of the record at 0x0200d580.
// 13 instructions to the BEQ, 3 more when it falls through, then 15 to
// 0x08004ce2.
TEST(Set9MainRoutineValues, SignedByteChoosesTheValuesAfterTheCompare) {
    struct row {
        uint8_t byte;
        bool equal;
    };
    // 0xe3 is -29 as a signed byte: never 227, which is not a signed byte
    const row rows[] = {{27, true}, {26, false}, {0xe3, false}, {0x9b, false}, {0, false}};
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " byte " + std::to_string(r.byte));
            cart::machine_ptr p = booted_at(0x08004ca2, {0, record_600, 0, 0x1111});
            machine* m = p.get();
            m->regs[6] = record_580;
            m->regs[7] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            for (uint32_t k = 0; k <= 32; k += 4) wr32(m, sp + k, 0x5a5a5a5a);
            wr32(m, sp + 32, 0);
            wr8(m, record_600 + 26, r.byte);
            wr32(m, record_600 + 44, 0x12345678);
            EXPECT_EQ(replica::run_to(m, 0x08004ce2, how, 100), r.equal ? 28 : 31);
            EXPECT_EQ(m->regs[10], r.equal ? 160u : 196u);
            EXPECT_EQ(rd32(m, sp + 20), r.equal ? 0x200000u : 0x1e80000u);
            EXPECT_EQ(rd32(m, sp + 4), r.equal ? 0u : 8u);
            EXPECT_EQ(rd32(m, sp + 0), 253u);
            EXPECT_EQ(rd32(m, sp + 8), 0x1111u);
            EXPECT_EQ(rd32(m, sp + 28), 0x12345678u);
        }
    }
}

// 0x08004e1e to the call of 0x0801533c at 0x08004e6e: r1 = word +120 of the
// record in r7, r6 = r1 + 5 and r5 = r6 << 12. The way out (sp + 32) is not
// 2, so the BNE at 0x08004e44 goes to the BEQ at 0x08004e48, which falls
// through (Z is clear): r3 = r5, r5 = r3 << 1 = (w + 5) << 13, plus 32;
// r1 = r5 << 7 = ((w + 5) << 20) + 0x1000; r4 = r1 + 7 and r3 = r4 + 1, so
// the call takes r3 = ((w + 5) << 20) + 0x1008 (mod 2^32). sp + 24 gets
// r4 as the fall-through loaded it, the pool word at 0x08004f60 (the record
// at 0x0200d500); sp + 16 gets 8 + 6 = 14.
// 20 instructions to the BNE, 19 from the BEQ to 0x08004e6c, and the two BL
// halves.
TEST(Set9MainRoutineValues, Word120GivesTheCallsR3) {
    struct row {
        uint32_t word, r3;
    };
    const row rows[] = {
        {0, 0x00501008},
        {0x7b, 0x08001008},          // 128 << 20
        {0xfffffffb, 0x00001008},    // -5: the sum is 0
        {0x00000fff, 0x00401008},    // 0x1004 << 20 keeps 0x004
        {0x00000ffb, 0x00001008},    // 0x1000 << 20 wraps to 0
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x08004e1e, {});
            machine* m = p.get();
            m->regs[7] = record_580;
            m->regs[10] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 32, 0);
            wr32(m, record_580 + 120, r.word);
            wr32(m, record_580 + 84, 0x4321);
            EXPECT_EQ(replica::run_to(m, 0x0801533c, how, 100), 41);
            EXPECT_EQ(m->regs[3], r.r3);
            EXPECT_EQ(m->regs[0], 0x4321u);
            EXPECT_EQ(m->regs[1], 32u);
            EXPECT_EQ(rd32(m, sp + 24), 0x0200d500u);
            EXPECT_EQ(rd32(m, sp + 16), 14u);
        }
    }
}

// 0x080050e4-0x08005116: r0 = r1 + 2 = 229 (r1 = 227); r4 = word +20 of the
// record in r7, ORed with r6 (0). Unless r4 is 19, r3 = word +92 of the
// record at 0x0200d680 plus 231 (26 instructions); at 19 the BEQ keeps
// r3 = 0x0200d480 + 231 = 0x0200d567 (24). r3 goes to sp + 0; then r0 = 229
// AND r3, r4 = r0 << 1, r0 = 58 AND r4, and word +0 of the record in r7 gets
// word +68 of the record in r5 AND r0. With 229 = 0xe5 and 58 = 0x3a:
//   w92 0:          r3 = 0xe7,  0xe5 & 0xe7 = 0xe5, << 1 = 0x1ca, & 0x3a = 0x0a
//   w92 25:         r3 = 0x100, 0xe5 & 0x100 = 0 -> 0
//   w92 0xffffff1d: r3 = 4,     4 << 1 = 8, & 0x3a = 8
//   r4 19:          r3 = 0x0200d567, 0xe5 & 0x67 = 0x65, << 1 = 0xca, & 0x3a = 0x0a
TEST(Set9MainRoutineValues, MaskFromSpZeroWordDecidesTheRecordStore) {
    struct row {
        uint32_t w20, w92, w68, stored, sp0;
        int steps;
    };
    const row rows[] = {
        {0, 0, 0xffffffff, 0x0a, 0xe7, 26},
        {0, 0, 0x00000002, 0x02, 0xe7, 26},
        {0, 25, 0xffffffff, 0, 0x100, 26},
        {0, 0xffffff1d, 0xffffffff, 8, 4, 26},
        {19, 25, 0xffffffff, 0x0a, 0x0200d567, 24},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " w92 " + std::to_string(r.w92) + " w20 " + std::to_string(r.w20));
            cart::machine_ptr p = booted_at(0x080050e4, {0, 227, 0, 0});
            machine* m = p.get();
            m->regs[5] = record_580;
            m->regs[6] = 0;
            m->regs[7] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, record_580 + 20, r.w20);
            wr32(m, record_580 + 68, r.w68);
            wr32(m, record_580, 0x5a5a5a5a);
            wr32(m, record_680 + 92, r.w92);
            EXPECT_EQ(replica::run_to(m, 0x08005118, how, 100), r.steps);
            EXPECT_EQ(rd32(m, record_580), r.stored);
            EXPECT_EQ(rd32(m, sp), r.sp0);
            EXPECT_EQ(rd32(m, record_680 + 108), 227u);
        }
    }
}

// 0x08004da4 to the call of 0x0801533c at 0x08004e0e: r1 = ((24 << 19) + 5)
// << 10 = 0x300001400, 0x1400 in 32 bits; r3 = word +80 of the record in r4,
// << 27 and << 3, less 247: ((w & 3) << 30) - 247. Both go to the frame
// (sp + 4, then sp + 8) and stay there through the call of 0x08005cf4 at
// 0x08004df0, which reads only sp + 0: the call at 0x08004e0e takes them as
// its sixth and seventh arguments. sp + 28 ends with 67 * 60 = 4020.
TEST(Set9MainRoutineValues, Word80ReachesTheCallsSixthArgument) {
    struct row {
        uint32_t word, sixth;
    };
    const row rows[] = {{0, 0xffffff09}, {1, 0x3fffff09}, {2, 0x7fffff09}, {7, 0xbfffff09}, {0x80000004, 0xffffff09}};
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x08004da4, {});
            machine* m = p.get();
            m->regs[4] = record_580;
            m->regs[6] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            for (uint32_t k = 0; k <= 28; k += 4) wr32(m, sp + k, 0);
            wr32(m, record_580 + 80, r.word);
            ASSERT_GE(replica::run_to(m, 0x0801533c, how, 5000), 0);
            EXPECT_EQ(rd32(m, sp + 4), r.sixth);
            EXPECT_EQ(rd32(m, sp + 8), 0x1400u);
            EXPECT_EQ(rd32(m, sp + 28), 4020u);
            EXPECT_EQ(m->regs[3], 20u);
        }
    }
}

// 0x08004ab0 to the BNE at 0x08004b5c: word +36 of the record in r4 goes to
// sp + 28, which the call of 0x0801533c at 0x08004ade leaves alone (it
// changes only sp + 12 of its caller's frame). 213 (96 + 117) goes to
// sp + 12 as that call's eighth argument, which gets the key index shifted
// left by 12 ORed in and keeps bits 0-11; the ninth argument at sp + 16 is
// 205 << 12 = 0xcd000. The routine loads sp + 28 back into r5 at 0x08004b06
// and ANDs it with 190 (0xbe: bits 1-5 and 7). Any of those bits set: the BNE
// goes to 0x08004b94, and sp + 24 keeps -0x966f (the pool word at 0x08004b70,
// negated at 0x08004afa) = 0xffff6991. None set: the STR at 0x08004b5e puts
// the pool word at 0x08004b90, 0x2dce, at sp + 24 and the B goes on at
// 0x08004baa.
TEST(Set9MainRoutineValues, RecordWord36ChoosesTheWayAtTheBne) {
    struct row {
        uint32_t word, masked;
        bool taken;
    };
    const row rows[] = {
        {0, 0, false},           {0x41, 0, false},       {0xffffff41, 0, false},   // bits 0 and 6 are not tested
        {2, 2, true},            {0x80, 0x80, true},     {0xffffffff, 0xbe, true},
        {0x12345678, 0x38, true},  // 0x78 & 0xbe
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x08004ab0, {});
            machine* m = p.get();
            m->regs[4] = record_580;
            m->regs[10] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            for (uint32_t k = 0; k <= 28; k += 4) wr32(m, sp + k, 0);
            for (uint32_t k = 0; k < 128; k += 4) wr32(m, record_580 + k, 0);
            wr32(m, record_580 + 36, r.word);
            ASSERT_GE(replica::run_to(m, 0x08004ae2, how, 5000), 0);
            EXPECT_EQ(rd32(m, sp + 16), 0xcd000u);
            EXPECT_EQ(rd32(m, sp + 12) & 0xfffu, 213u);
            EXPECT_EQ(rd32(m, sp + 28), r.word);
            ASSERT_GE(replica::run_to(m, 0x08004b5c, how, 100), 0);
            EXPECT_EQ(m->regs[5], r.masked);
            replica::step(m, how);
            if (r.taken) {
                EXPECT_EQ(m->regs[reg_pc], 0x08004b94u);
            } else {
                EXPECT_EQ(m->regs[reg_pc], 0x08004b5eu);
                replica::step(m, how);
                replica::step(m, how);
                EXPECT_EQ(m->regs[reg_pc], 0x08004baau);
            }
            EXPECT_EQ(rd32(m, sp + 24), r.taken ? 0xffff6991u : 0x2dceu);
        }
    }
}

// 0x08005040 to 0x080050aa: the BEQ at 0x08005042 (r4 = 0) and the BGT at
// 0x0800504a (r4 reloaded with the pool word at 0x0800508c, the record at
// 0x0200d580, and r0 = 48) both lead to 0x080050a4, whose compare of r4
// with 0 sets Z and C for the first way and C alone for the second: the BHI
// after it skips `movs r0, #101` only on the second. r4 = 0: 2 instructions
// to 0x080050a4, then the compare, the BHI and the MOVS: 5, r0 = 101. r4 not
// 0 and r6 above 96 (signed): 6 then the compare and the BHI: 8, r0 = 48.
// r6 at most 96 (signed; 0x80000000 is the least): the BGT falls through
// and 14 instructions and the two BL halves reach the call of 0x0801533c
// with r0 = word +64 of the record in r7 (17 in all).
TEST(Set9MainRoutineValues, ZeroR4AloneSetsR0To101AtTheBhi) {
    struct row {
        uint32_t r4, r6, stop;
        int steps;
        uint32_t r0, r4_after;
    };
    const row rows[] = {
        {0, 0, 0x080050aa, 5, 101, 0},
        {0, 1000, 0x080050aa, 5, 101, 0},
        {0x11, 97, 0x080050aa, 8, 48, record_580},
        {0xffffffff, 0x7fffffff, 0x080050aa, 8, 48, record_580},
        {0x11, 96, 0x0801533c, 17, 0x1234, record_580},
        {0x80000000, 0x80000000, 0x0801533c, 17, 0x1234, record_580},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r4 " + std::to_string(r.r4) + " r6 " + std::to_string(r.r6));
            cart::machine_ptr p = booted_at(0x08005040, {0x5a5a5a5a, 13, record_600, 0});
            machine* m = p.get();
            m->regs[4] = r.r4;
            m->regs[6] = r.r6;
            m->regs[7] = record_580;
            wr32(m, record_580 + 64, 0x1234);
            EXPECT_EQ(replica::run_to(m, r.stop, how, 100), r.steps);
            EXPECT_EQ(m->regs[0], r.r0);
            EXPECT_EQ(m->regs[4], r.r4_after);
        }
    }
}

// 0x08005190 to the call of 0x0801533c at 0x080051c4, inside the last loop:
// word +92 of the record in r7 goes to r12 and through r3 to word +40 of the
// same record and to sp + 8; r2 = (106 | 48) + 3 = 0x7a + 3 = 125, r1 = 196,
// r3 = 36. 26 instructions. The stretch before the loop (0x080050e4 to
// 0x08005118) leaves word +40 alone.
TEST(Set9MainRoutineValues, Word92GoesToWord40OnEachPass) {
    const uint32_t words[] = {0, 0x0200d680, 0xffffffff, 0x12345678};
    for (uint32_t w : words) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(w));
            cart::machine_ptr p = booted_at(0x08005190, {});
            machine* m = p.get();
            m->regs[7] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, record_580 + 92, w);
            wr32(m, record_580 + 40, 0x5a5a5a5a);
            wr32(m, sp + 8, 0x5a5a5a5a);
            EXPECT_EQ(replica::run_to(m, 0x080051c4, how, 100), 26);
            EXPECT_EQ(rd32(m, record_580 + 40), w);
            EXPECT_EQ(rd32(m, sp + 8), w);
            EXPECT_EQ(m->regs[12], w);
            EXPECT_EQ(m->regs[2], 125u);
            EXPECT_EQ(m->regs[1], 196u);
            EXPECT_EQ(m->regs[3], 36u);
        }
    }
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x080050e4, {0, 227, 0, 0});
        machine* m = p.get();
        m->regs[5] = record_580;
        m->regs[6] = 0;
        m->regs[7] = record_580;
        wr32(m, record_580 + 40, 0x5a5a5a5a);
        ASSERT_GE(replica::run_to(m, 0x08005118, how, 100), 0);
        EXPECT_EQ(rd32(m, record_580 + 40), 0x5a5a5a5au);
    }
}

// 0x080047ee to the stub call at 0x0800480a: r4 = r0 + 3; the BGE after
// `cmp r0, #60` skips `movs r2, #247` (r2 is the record 0x0200d480 here);
// r6 = word +80 of the record in r5 (0x0200d480); r0 = the pool word at
// 0x0800487c, 0xe467e467, ORed with r4; r2 goes to sp + 24. Word +80 at most
// 32 (signed): the BLE goes to 0x08004880. Above 32 the routine compares it
// with 64, and only at 64 word +60 takes r3. 10 instructions to the BLE when
// the BGE is taken, one more when it is not; then the compare, the BNE and,
// at 64, the store. 100 + 3 = 0x67: 0x67 | 0x67 = 0x67; 10 + 3 = 0x0d:
// 0x67 | 0x0d = 0x6f.
TEST(Set9MainRoutineValues, Word80Of0x0200d480At64TakesR3IntoWord60) {
    struct row {
        uint32_t r0, w80, stop;
        int steps;
        uint32_t sp24, r0_after;
        bool stored;
    };
    constexpr uint32_t record_480 = 0x0200d480;
    const row rows[] = {
        {100, 64, 0x0800480a, 13, record_480, 0xe467e467, true},
        {100, 65, 0x0800480a, 12, record_480, 0xe467e467, false},
        {10, 64, 0x0800480a, 14, 247, 0xe467e46f, true},
        {10, 33, 0x0800480a, 13, 247, 0xe467e46f, false},
        {100, 32, 0x08004880, 10, record_480, 0xe467e467, false},
        {10, 0xffffffc0, 0x08004880, 11, 247, 0xe467e46f, false},  // -64
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r0 " + std::to_string(r.r0) + " w80 " + std::to_string(r.w80));
            cart::machine_ptr p = booted_at(0x080047ee, {r.r0, 0, record_480, 0xfffffef5});
            machine* m = p.get();
            m->regs[5] = record_480;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 24, 0x5a5a5a5a);
            wr32(m, record_480 + 80, r.w80);
            wr32(m, record_480 + 60, 0x5a5a5a5a);
            EXPECT_EQ(replica::run_to(m, r.stop, how, 100), r.steps);
            EXPECT_EQ(m->regs[0], r.r0_after);
            EXPECT_EQ(m->regs[4], r.r0 + 3);
            EXPECT_EQ(rd32(m, sp + 24), r.sp24);
            EXPECT_EQ(rd32(m, record_480 + 60), r.stored ? 0xfffffef5u : 0x5a5a5a5au);
        }
    }
}

// 0x08004474, reached from the BGT at 0x08004428 (r7 above 128): only when
// r7 is 200 does r6 take word +52 of the record in r4; otherwise it keeps
// its value. Then r5 = the pool word 0x0200d480, r0 = its word +44, r5 =
// r0 + 1, r7 = r10, and r6 goes to word +92 of the record in r4. 8
// instructions to 0x08004484 at 200 (the load runs), 7 otherwise.
TEST(Set9MainRoutineValues, R7Of200TakesWord52IntoWord92) {
    struct row {
        uint32_t r7;
        bool loads;
    };
    const row rows[] = {{200, true}, {129, false}, {201, false}, {0x7fffffff, false}, {0x800000c8, false}};
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r7 " + std::to_string(r.r7));
            cart::machine_ptr p = booted_at(0x08004474, {});
            machine* m = p.get();
            m->regs[4] = record_580;
            m->regs[6] = 0x55667788;
            m->regs[7] = r.r7;
            m->regs[10] = record_600;
            wr32(m, record_580 + 52, 0x11223344);
            wr32(m, record_580 + 92, 0x5a5a5a5a);
            wr32(m, 0x0200d480 + 44, 0x99);
            EXPECT_EQ(replica::run_to(m, 0x08004484, how, 100), r.loads ? 8 : 7);
            EXPECT_EQ(rd32(m, record_580 + 92), r.loads ? 0x11223344u : 0x55667788u);
            EXPECT_EQ(m->regs[5], 0x9au);
            EXPECT_EQ(m->regs[7], record_600);
        }
    }
}

// 0x0800453c-0x0800454c: r2 = 56; r5 = the signed halfword at r1 + r3
// (r3 = 32), ANDed with 56 (0x38: bits 3-5), goes to sp + 0; r0 to sp + 24;
// r6 = the pool word at 0x08004840; r8 = r4. 9 instructions.
TEST(Set9MainRoutineValues, TableEntryBits3To5GoToSpZero) {
    struct row {
        uint16_t half;
        uint32_t masked;
    };
    const row rows[] = {
        {0xffff, 56},    // -1
        {0x0008, 8},  {0x0007, 0}, {0x0038, 56},
        {0x8030, 48},    // 0xffff8030 & 0x38
        {0x00c7, 0},  {0x00f0, 0x30},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " half " + std::to_string(r.half));
            cart::machine_ptr p = booted_at(0x0800453c, {0x1234, record_580, 0, 32});
            machine* m = p.get();
            m->regs[4] = record_600;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 0, 0x5a5a5a5a);
            wr16(m, record_580 + 32, r.half);
            EXPECT_EQ(replica::run_to(m, 0x0800454e, how, 100), 9);
            EXPECT_EQ(rd32(m, sp + 0), r.masked);
            EXPECT_EQ(rd32(m, sp + 24), 0x1234u);
            EXPECT_EQ(m->regs[8], record_600);
        }
    }
}

// 0x080049e2-0x080049f8: r4 = 241 << 13 = 0x1e2000, shifted right by 12
// (arithmetic; the sign bit is clear) to 0x1e2 = 482 and, after the loads of
// record words +52 and +32 of the record in r6, left by 20: 0x1e200000.
// r1 = 241 - 144 = 97 and then 30; r8 = 36; r9 = r5. 12 instructions.
TEST(Set9MainRoutineValues, ShiftsGiveR4At0x080049f8) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x080049e2, {});
        machine* m = p.get();
        m->regs[5] = 0x4321;
        m->regs[6] = record_580;
        wr32(m, record_580 + 52, 0x52);
        wr32(m, record_580 + 32, 0x32);
        EXPECT_EQ(replica::run_to(m, 0x080049fa, how, 100), 12);
        EXPECT_EQ(m->regs[4], 0x1e200000u);
        EXPECT_EQ(m->regs[1], 30u);
        EXPECT_EQ(m->regs[2], 0x52u);
        EXPECT_EQ(m->regs[3], 0x32u);
        EXPECT_EQ(m->regs[8], 36u);
        EXPECT_EQ(m->regs[9], 0x4321u);
    }
}

// 0x08004fbe to 0x08004fd4: three passes counted down in r3 (3, 2, 1). Each
// pass first compares r3 with 1: at 3 and 2 it stores r1 at sp + 28, adds
// 217 to r0 and loads word +108 of the record in r7 into r4 (10
// instructions with the closing subs, cmp, bne); at 1 the BLE skips those
// three (7). With the MOVS in front: 1 + 10 + 10 + 7 = 28. r0 gains
// 2 * 217 = 434; sp + 28 ends with 6, the r1 of the second pass.
TEST(Set9MainRoutineValues, LastOfThreePassesSkipsTheStores) {
    const uint32_t starts[] = {14, 0, 0xfffffe4e};  // 0xfffffe4e + 434 wraps to 0
    for (uint32_t r0 : starts) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r0 " + std::to_string(r0));
            cart::machine_ptr p = booted_at(0x08004fbe, {r0, 0x777, 0, 0});
            machine* m = p.get();
            m->regs[7] = record_580;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 28, 0x5a5a5a5a);
            wr32(m, record_580 + 108, 0x108);
            EXPECT_EQ(replica::run_to(m, 0x08004fd4, how, 100), 28);
            EXPECT_EQ(m->regs[0], r0 + 434u);
            EXPECT_EQ(rd32(m, sp + 28), 6u);
            EXPECT_EQ(m->regs[4], 0x108u);
            EXPECT_EQ(m->regs[3], 0u);
            EXPECT_EQ(m->regs[2], 54u);
        }
    }
}

// 0x0800478e-0x080047a0: r6 = the pool word at 0x08004814 (0x4879), stored
// at word +36 of the record in r5 (0x0200d500); word +88 of that record goes
// through r3 to its word +92; r0 = the signed halfword +48 of the record in
// r9; r6 = r10. 10 instructions.
TEST(Set9MainRoutineValues, Word88GoesToWord92) {
    constexpr uint32_t record_500 = 0x0200d500;
    const uint32_t words[] = {0, 0x88, 0xffffffff, 0x0200d680};
    for (uint32_t w : words) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(w));
            cart::machine_ptr p = booted_at(0x0800478e, {0, 0, 0, 0x12345678});
            machine* m = p.get();
            m->regs[5] = record_500;
            m->regs[9] = record_580;
            m->regs[10] = record_600;
            wr32(m, record_500 + 88, w);
            wr32(m, record_500 + 92, 0x5a5a5a5a);
            wr16(m, record_580 + 48, 0xfff0);
            EXPECT_EQ(replica::run_to(m, 0x080047a2, how, 100), 10);
            EXPECT_EQ(rd32(m, record_500 + 92), w);
            EXPECT_EQ(rd32(m, record_500 + 36), 0x4879u);
            EXPECT_EQ(m->regs[0], 0xfffffff0u);
            EXPECT_EQ(m->regs[6], record_600);
        }
    }
}

}  // namespace
