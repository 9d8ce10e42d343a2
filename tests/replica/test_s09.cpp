// The replica's routines from 0x080020b8 to 0x0800421c: step counts the
// routines' description gives, budget stops between BL halves and inside
// calls resumed through the dispatcher, the guest jump table, the run-on from
// 0x08003784 into 0x08003786 and the routine's call of itself, the BL whose
// target lies in its own epilogue, the calls through the register veneer
// and the Thumb-to-ARM stub, where the quotients of the divisions that go
// through the stub end up, the stretches that the way out picks after the
// first call of 0x0800421c, the compare before its BGT at 0x08004f32 and
// the values that decide its branches at 0x080043e2, 0x080046a8,
// 0x080048fa, 0x08004902, 0x08004924, 0x08004948, 0x08004ae4, 0x08004aea, 0x08004c42,
// 0x08004c46, 0x08004c64, 0x08004c96, 0x08004d8c and 0x08004fa0, and where
// four values of 0x08002854 go (the shift chain at 0x08002c28, the second
// loop's difference, control byte 22 and the entry selector at 0x0800321c).
// Every scenario runs through the dispatcher and through the interpreter
// alone and must leave the same machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "generated/generated.h"
#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t control_block = 0x0200c880;
constexpr uint32_t sentinel = replica::return_sentinel;

// r4-r11 patterns a routine must give back.
uint32_t pattern(int i) { return 0x5a000000u + static_cast<uint32_t>(i) * 0x01010101u; }

// The routines of other sets that set 9 calls. Where the image does not hold
// one yet (erased ROM), a bx lr stands in for it, so that the guest call
// returns to its return address as the real routine does.
void stand_in_callees(machine* m) {
    static const uint32_t callees[] = {0x08005f48, 0x08005dd4, 0x08005cf4, 0x08005d9c, 0x08007398, 0x08007b28,
                                       0x0800d51c, 0x0800f008, 0x0801533c, 0x080162f8, 0x08016078, 0x0801604c,
                                       0x080146f4, 0x08018a5c, 0x08012cc8, 0x08012eb8};
    for (uint32_t a : callees) {
        uint8_t* h = &m->rom[a & 0x3fffff];
        if (h[0] == 0xff && h[1] == 0xff) {
            h[0] = 0x70;  // bx lr
            h[1] = 0x47;
        }
    }
}

// A Thumb call of `pc` as a BL would make it: T set, lr the sentinel with
// bit 0 set, r0-r3 as given, r4-r11 patterns.
void thumb_call(machine* m, uint32_t pc, std::vector<uint32_t> args) {
    stand_in_callees(m);
    std::vector<uint32_t> regs(13, 0);
    for (size_t i = 0; i < args.size(); ++i) regs[i] = args[i];
    for (int i = 4; i <= 11; ++i) regs[i] = pattern(i);
    replica::prepare_call(m, pc, regs);
    m->cpsr |= thumb_bit;
    m->regs[reg_lr] = sentinel | 1;
}

// A booted replica about to run `pc` as thumb_call leaves it.
cart::machine_ptr booted_at(uint32_t pc, std::vector<uint32_t> args) {
    cart::machine_ptr p = replica::boot_replica();
    thumb_call(p.get(), pc, std::move(args));
    return p;
}

void expect_returned(const machine* m, uint32_t sp) {
    EXPECT_EQ(m->regs[reg_pc], sentinel);
    EXPECT_TRUE(m->cpsr & thumb_bit);
    EXPECT_EQ(m->regs[reg_sp], sp);
    for (int i = 4; i <= 11; ++i) EXPECT_EQ(m->regs[i], pattern(i)) << "r" << i;
}

const char* name(mode how) { return how == mode::dispatch ? "dispatch" : "interpreter"; }

// Whether the generated module translates set 9 (the native facts below need it).
bool set9_translated() {
    cart::machine_ptr p = replica::boot_replica();
    if (!p) return false;
    machine* m = p.get();
    thumb_call(m, 0x0800418c, {});
    m->budget = 0;  // a row runs its function, which returns at once
    return generated_dispatch(m);
}

// The control block of the long routine at 0x08002854 set for its shortest
// way (the routine's header lists the bytes), and its tail's blocks passed
// over: one pass of each counted loop (words 0x40, 0x44: 8 & 7 = 0), and the
// tail's words all non-zero and not 2.
void shortest_way(machine* m) {
    static const uint8_t ones[] = {0, 2, 3, 4, 6, 9, 13, 14, 18, 20, 23, 25, 27, 28, 29, 30};
    for (uint32_t i = 0; i < 0x60; ++i) wr8(m, control_block + i, 0);
    for (uint8_t k : ones) wr8(m, control_block + k, 1);
    wr32(m, control_block + 0x40, 8);
    wr32(m, control_block + 0x44, 8);
    for (uint32_t w = 0x4c; w <= 0x5c; w += 4) wr32(m, control_block + w, 1);
}

constexpr uint32_t f48_sites[] = {0x08002a4a, 0x08002a7c, 0x08002b4e, 0x08002b70, 0x08002c50, 0x08002c7a,
                                  0x08002cca, 0x08002d18, 0x08002dda, 0x08002dfe, 0x08002ede, 0x08002f12,
                                  0x08003348, 0x08003376, 0x080034b2, 0x080034de, 0x080035dc, 0x08003624,
                                  0x0800369c, 0x08003716, 0x08003732, 0x08003750};
constexpr uint32_t dd4_sites[] = {0x08003004, 0x08003050, 0x08003142, 0x08003226};

bool in(uint32_t pc, uint32_t first, uint32_t last) { return pc >= first && pc <= last; }

// The shortest way through 0x08002854 is 894 of its own instructions and six
// calls (the four of 0x08005dd4 and two of 0x08005f48); it runs on into
// 0x08003786 with sp 300 bytes lower. The tail's first pass runs the 92
// instructions from 0x08003786 through the second half at 0x0800416c, calls
// 0x08003786 again, and the second pass runs the same way up to the BGT at
// 0x08004168 (90 instructions) and the 8 of the epilogue.
TEST(Set9LongRoutine, ShortestWayStepsAndTheTailsTwoPasses) {
    cart::machine_ptr results[2];
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        shortest_way(m);
        thumb_call(m, 0x08002854, {1, 2, 3, 4});
        const uint32_t sp = m->regs[reg_sp];
        int own = 0, tail = 0, tail_to_bl = -1, tail_entries = 0, f48 = 0, dd4 = 0;
        uint32_t previous = 0;
        for (int i = 0; i < 200000 && m->regs[reg_pc] != sentinel; ++i) {
            const uint32_t pc = m->regs[reg_pc];
            if (pc == 0x08005f48)
                for (uint32_t s : f48_sites) f48 += previous == s;
            if (pc == 0x08005dd4)
                for (uint32_t s : dd4_sites) dd4 += previous == s;
            if (pc == 0x08003786) {
                if (tail_entries++ == 0) {
                    EXPECT_EQ(own, 894);
                    EXPECT_EQ(f48, 2);
                    EXPECT_EQ(dd4, 4);
                    EXPECT_EQ(m->regs[reg_sp], sp - 300);
                    EXPECT_EQ(previous, 0x08003784u);
                }
            }
            own += in(pc, 0x08002854, 0x08003784);
            tail += in(pc, 0x08003786, 0x0800417c);
            if (pc == 0x0800416c && tail_to_bl < 0) tail_to_bl = tail;
            previous = pc;
            replica::step(m, how);
        }
        EXPECT_EQ(own, 894);
        EXPECT_EQ(tail_to_bl, 92);
        EXPECT_EQ(tail, 92 + 90 + 8);
        EXPECT_EQ(tail_entries, 2);
        expect_returned(m, sp);
        results[how == mode::dispatch ? 0 : 1] = std::move(p);
    }
    EXPECT_EQ(results[0]->instructions, results[1]->instructions);
    EXPECT_EQ(cart::state_differences(results[0].get(), results[1].get()), "");
}

// The BL at 0x0800416a/0x0800416c: lr from the first half, the call of the
// routine's own first instruction from the second.
TEST(Set9LongRoutine, TheTailsBlToItself) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = replica::boot_replica();
        machine* m = p.get();
        shortest_way(m);
        thumb_call(m, 0x08002854, {});
        ASSERT_GE(replica::run_to(m, 0x0800416c, how, 100000), 0);
        EXPECT_EQ(m->regs[reg_lr], 0x0800316eu);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08003786u);
        EXPECT_EQ(m->regs[reg_lr], 0x0800416fu);
        EXPECT_TRUE(m->cpsr & thumb_bit);
    }
}

// Four stretches of the long routine whose values come from what they are
// given, entered where each begins with the registers and words it reads.
constexpr uint32_t long_record = 0x0200c800;

// 0x08002c28-0x08002c36: ((((r5 << 2) + 176) << 1) + 196) << 1 << 2 into
// frame word 232, that is r5 x 64 + 176 x 16 + 196 x 8 = r5 x 64 + 4384.
TEST(Set9LongRoutine, ShiftChainKeepsItsInput) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (uint32_t v : {7u, 0x12345u}) {
            cart::machine_ptr p = booted_at(0x08002c24, {});
            machine* m = p.get();
            m->regs[5] = v;
            m->regs[7] = long_record;
            const uint32_t sp = m->regs[reg_sp];
            ASSERT_EQ(replica::run_to(m, 0x08002c38, how, 100), 10);
            EXPECT_EQ(rd32(m, sp + 232), v * 64 + 4384) << v;  // 7: 4832; 0x12345: 0x48e260
            EXPECT_EQ(rd32(m, long_record + 36), v << 9);
        }
    }
}

// The second loop (0x080029de-0x080029ee) with r0 = 8 at its start, frame
// word 108 = s, control word 0x44 = 2, record byte 2 = 0: r5 counts 1, 0, -1,
// three passes, and r0 := s - r0 on each: s - 8, 8, s - 8. The loop leaves
// r2 and r3 both control word 0x54 (w) from its second pass on, so r4 =
// w << 8 after the third. The difference stays in r0 past the literal load
// at 0x080029f0 and goes into r9 with record byte 7 at 0x08002a06/0x08002a08.
TEST(Set9LongRoutine, SecondLoopDifferenceReachesR9) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x080029d8, {8, 0, 0x111, 0x222});
        machine* m = p.get();
        m->regs[6] = control_block;
        m->regs[7] = long_record;
        const uint32_t sp = m->regs[reg_sp];
        wr32(m, sp + 108, 1000);
        wr32(m, control_block + 0x44, 2);
        wr32(m, control_block + 0x54, 3);
        wr8(m, long_record + 2, 0);
        wr8(m, long_record + 7, 5);
        ASSERT_EQ(replica::run_to(m, 0x08002a00, how, 100), 3 + 3 * 9 + 8);
        EXPECT_EQ(m->regs[0], 1000u - 8u);
        EXPECT_EQ(m->regs[4], 3u << 8);
        ASSERT_GE(replica::run_to(m, 0x08002a0a, how, 10), 0);
        EXPECT_EQ(m->regs[9], pattern(9) + 5 + 992 + 768);
    }
}

// Control byte 22 goes into record word 108 at 0x08003480 (control word 0
// into word 88 right after); with control byte 20 = 0 the BGE at 0x080034a4
// falls through, and 0x080034b4-0x080034b8 make the multiplier of the call
// at 0x080034dc the pool word at 0x080036ec plus that word.
TEST(Set9LongRoutine, ControlByte22ReachesTheSecondCallsMultiplier) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (uint32_t b22 : {0x2du, 0xc3u}) {
            cart::machine_ptr p = booted_at(0x0800347a, {});
            machine* m = p.get();
            m->regs[6] = control_block;
            m->regs[7] = long_record;
            m->regs[12] = 0x0200ca00;  // the source of the call at 0x080034b0
            wr32(m, control_block + 0, 0x11223344);
            wr8(m, control_block + 20, 0);
            wr8(m, control_block + 22, b22);
            ASSERT_GE(replica::run_to(m, 0x08003484, how, 10), 0);
            EXPECT_EQ(rd32(m, long_record + 108), b22);
            EXPECT_EQ(rd32(m, long_record + 88), 0x11223344u);
            ASSERT_GE(replica::run_to(m, 0x080034dc, how, 100), 0);
            EXPECT_EQ(m->regs[2], replica::rom32(m, 0x080036ec) + b22);
        }
    }
}

// The call of 0x08005dd4 at 0x08003224: r3 = (r8 + frame word 116) << 1, so
// the callee's index (r3 & 15) is twice the sum's low three bits. With table
// A[k] = (k + 1) << 12, B[k] = (k + 17) << 12 and the multiplier 3 (frame
// word 128), the destination gets source word 0 + 3 (k + 1), word 1, and
// word 2 + 3 (k + 17). r8 = 0x0200c800 and word 116 = 5: the sum ends in
// 0x805, k = 0xa: 100 + 33 = 133, 300 + 81 = 381; word 116 = 2: k = 4:
// 100 + 15 = 115, 300 + 63 = 363.
TEST(Set9LongRoutine, EntrySelectorOfTheFourthCall) {
    struct pick {
        uint32_t word116, w0, w2;
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (pick c : {pick{5, 133, 381}, pick{2, 115, 363}}) {
            cart::machine_ptr p = booted_at(0x08003214, {});
            machine* m = p.get();
            const uint32_t dest = 0x0200ca00;
            m->regs[1] = dest;
            m->regs[6] = control_block;
            m->regs[8] = long_record;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 116, c.word116);
            wr32(m, sp + 128, 3);
            for (uint32_t k = 0; k < 16; ++k) {
                wr32(m, 0x02010280 + 4 * k, (k + 1) << 12);
                wr32(m, 0x020102c0 + 4 * k, (k + 17) << 12);
            }
            wr32(m, control_block + 0, 100);
            wr32(m, control_block + 4, 200);
            wr32(m, control_block + 8, 300);
            ASSERT_EQ(replica::run_to(m, 0x08003228, how, 100), 10 + 26);
            EXPECT_EQ(rd32(m, dest + 0), c.w0) << c.word116;
            EXPECT_EQ(rd32(m, dest + 4), 200u);
            EXPECT_EQ(rd32(m, dest + 8), c.w2) << c.word116;
        }
    }
}

// The local BL at 0x08004232/0x08004234 into the epilogue (mode not 0), and
// the BEQ at 0x08004230 that passes it (mode 0).
TEST(Set9MainRoutine, LocalBlIntoTheEpilogue) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x0800421c, {1, 3});
        machine* m = p.get();
        const uint32_t sp = m->regs[reg_sp];
        ASSERT_GE(replica::run_to(m, 0x08004232, how, 100), 0);
        const uint64_t before = m->instructions;
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08004234u);
        EXPECT_EQ(m->regs[reg_lr], 0x08004236u);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x080051feu);
        EXPECT_EQ(m->regs[reg_lr], 0x08004237u);
        // the epilogue: eight instructions, back to the caller
        EXPECT_EQ(replica::run_to(m, sentinel, how, 100), 8);
        EXPECT_EQ(m->instructions - before, 10u);
        expect_returned(m, sp);
        EXPECT_EQ(m->regs[reg_lr], 0x08004237u);  // the link value is never used
    }
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x0800421c, {0, 3});
        machine* m = p.get();
        ASSERT_GE(replica::run_to(m, 0x08004230, how, 100), 0);
        const uint32_t lr = m->regs[reg_lr];
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08004236u);
        EXPECT_EQ(m->regs[reg_lr], lr);
    }
}

// The stub calls of 0x0800421c: the two BL halves and the stub's bx pc leave
// ARM state at 0x08018e80 with lr the return address + 1; the division
// routine returns there in Thumb state. Way out 1 after the stub calls.
TEST(Set9MainRoutine, StubCallsReturnThroughTheDispatcher) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x0800442e, {100, 7});
        machine* m = p.get();
        const uint64_t before = m->instructions;
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_lr], 0x08018432u);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08018e7cu);
        EXPECT_EQ(m->regs[reg_lr], 0x08004433u);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08018e80u);
        EXPECT_FALSE(m->cpsr & thumb_bit);
        EXPECT_EQ(m->instructions - before, 3u);
        ASSERT_GE(replica::run_to(m, 0x08004432, how, 2000), 0);
        EXPECT_TRUE(m->cpsr & thumb_bit);
        EXPECT_EQ(m->regs[0], 14u);  // 100 / 7
    }
}

// The five divisions of 0x0800421c and where their quotients go. The signed
// division truncates toward zero; each expected value is worked out by hand
// from the operands the routine sets up.
TEST(Set9MainRoutine, DivisionQuotientsAreStoredOrTested) {
    // 0x14000000 / (30 + 23): 335544320 = 53 x 6331024 + 48; the quotient
    // goes to word +28 of the record at 0x0200d480.
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x08004412, {});
        machine* m = p.get();
        m->regs[4] = 0x0200d500;
        m->regs[7] = 5;  // not above 0x80: the division path
        ASSERT_GE(replica::run_to(m, 0x08004436, how, 2000), 0);
        EXPECT_EQ(rd32(m, 0x0200d480 + 28), 6331024u);
    }
    // (0xe467e467 OR r4) / (19 << 4), where r4 is word +40 of the record in
    // r7, shifted left by 7, plus 3; the quotient ANDed with 0x0200d480, plus
    // 132 and shifted left by 12, goes to word +92 of the record at
    // 0x0200d480. With the word 0, r4 is 3 and the dividend stays -462953369:
    // the quotient is -1522872 (0xffe8c348), ANDed 0x0200c000, stored
    // 0x0c084000. With 0x2000, r4 is 0x100003 and sets bit 20, which the pool
    // word lacks: 0xe477e467 is -461904793, the quotient -1519423
    // (0xffe8d0c1), ANDed 0x0200d080, stored 0x0d104000.
    struct or_row {
        uint32_t word, stored;
    };
    for (const or_row& r : {or_row{0, 0x0c084000}, or_row{0x2000, 0x0d104000}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(name(how));
            cart::machine_ptr p = replica::boot_replica();
            machine* m = p.get();
            wr32(m, 0x0200d600 + 40, r.word);
            wr32(m, 0x0200d480 + 80, 100);  // above 32 and not 32: on to the division
            thumb_call(m, 0x080047c6, {0, 0, 0});
            m->regs[4] = 0;
            m->regs[7] = 0x0200d600;
            m->regs[10] = 0x0200d700;
            ASSERT_GE(replica::run_to(m, 0x080048aa, how, 2000), 0);
            EXPECT_EQ(rd32(m, 0x0200d480 + 92), r.stored);
        }
    }
    // The three in a row: the signed byte -37 at +40 of the record in r10,
    // times 8192, over 98 is -3092 (0xf3ec) at halfword +40 of the record in
    // r9; word +24 of the record at 0x0200d500 over 0x005ddc00 (6151168),
    // times 65536, over 179 gives the last quotient, whose bits 1-5 choose
    // r1: 0x12345678 gives 49, then 3211264 / 179 = 17940 (0x4614, bits 1-5
    // 20: the record in r4); 16 x 6151168 gives 16, then 1048576 / 179 = 5857
    // (0x16e1, bits 1-5 32: the pool's record 0x0200d480).
    struct row {
        uint32_t word, bits, r1;
    };
    for (const row& r : {row{0x12345678, 20, 0x0200d600}, row{0x05ddc000, 32, 0x0200d480}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(name(how));
            cart::machine_ptr p = replica::boot_replica();
            machine* m = p.get();
            wr8(m, 0x0200d600 + 40, 0xdb);
            wr32(m, 0x0200d500 + 24, r.word);
            thumb_call(m, 0x0800496c, {0, 0, 0, 0x0200d600});
            m->regs[4] = 0x0200d600;
            m->regs[9] = 0x0200d680;
            m->regs[10] = 0x0200d600;
            const uint32_t sp = m->regs[reg_sp];
            ASSERT_GE(replica::run_to(m, 0x080049aa, how, 5000), 0);
            EXPECT_EQ(rd32(m, 0x0200d600 + 28), 0xffffffdbu);  // the byte, sign-extended
            EXPECT_EQ(rd32(m, 0x0200d680 + 40) & 0xffffu, 0xf3ecu);
            EXPECT_EQ(rd32(m, sp + 20), 0x005ddc00u);  // the pool word
            EXPECT_EQ(m->regs[6], r.bits);
            EXPECT_EQ(m->regs[1], r.r1);
        }
    }
}

// The way out in r1, plus 1, chooses the stretches that follow the first
// call (the routine's header): below 118 it is raised to 120; up to 240 the
// stretch at 0x08004274 runs (r4 := 12, r7 := word +124 of the record at
// 0x0200d400), and then above 210 the one at 0x08004284 as well (r5 grows by
// 12 and goes to sp + 16, r4 takes the pool word at 0x0800446c); above 240
// r5 drops to 1 and neither runs. Each row is worked out by hand from those
// rules, up to the BLE at 0x08004282 and its target 0x0800428c.
TEST(Set9MainRoutine, WayOutChoosesTheStretchesAfterTheFirstCall) {
    struct row {
        uint32_t way;
        bool raised, first, second;
        uint32_t r5;
    };
    const row rows[] = {
        {0, true, true, false, 120},           // 1 is raised to 120
        {116, true, true, false, 120},         // 117 too
        {117, false, true, false, 118},        // 118 is kept
        {209, false, true, false, 210},        // 210 is not above 210
        {210, false, true, true, 211 + 12},    // 211: both stretches
        {239, false, true, true, 240 + 12},    // 240 is not above 240
        {240, false, false, false, 1},         // 241: neither
        {0xffffffff, true, true, false, 120},  // 0 is raised as well
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " way " + std::to_string(r.way));
            cart::machine_ptr p = replica::boot_replica();
            machine* m = p.get();
            wr32(m, 0x0200d400 + 124, 0x12345);
            thumb_call(m, 0x0800421c, {0, r.way});
            bool raised = false, first = false, second = false;
            for (int i = 0; i < 2000 && m->regs[reg_pc] != 0x0800428c; ++i) {
                raised |= m->regs[reg_pc] == 0x0800425c;
                first |= m->regs[reg_pc] == 0x08004274;
                second |= m->regs[reg_pc] == 0x08004284;
                replica::step(m, how);
            }
            ASSERT_EQ(m->regs[reg_pc], 0x0800428cu);
            EXPECT_EQ(raised, r.raised);
            EXPECT_EQ(first, r.first);
            EXPECT_EQ(second, r.second);
            EXPECT_EQ(m->regs[5], r.r5);
            EXPECT_EQ(m->regs[7], r.first ? 0x12345u : 0x0200d400u);
            EXPECT_EQ(m->regs[4], r.second ? replica::rom32(m, 0x0800446c) : r.first ? 12u : 0x0200d400u);
            if (r.second) {
                EXPECT_EQ(rd32(m, m->regs[reg_sp] + 16), r.r5);
            }
        }
    }
    // Both new ways run on to the routine's end and come back with sp and
    // r4-r11 as they were, the same through the dispatcher and the
    // interpreter.
    for (uint32_t way : {220u, 250u}) {
        cart::machine_ptr results[2];
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " way " + std::to_string(way));
            cart::machine_ptr p = booted_at(0x0800421c, {0, way});
            machine* m = p.get();
            const uint32_t sp = m->regs[reg_sp];
            ASSERT_GE(replica::run_to(m, sentinel, how, 200000), 0);
            expect_returned(m, sp);
            results[how == mode::dispatch ? 0 : 1] = std::move(p);
        }
        EXPECT_EQ(cart::state_differences(results[0].get(), results[1].get()), "");
    }
}

// After the call at 0x08004f28 the BGT at 0x08004f32 tests r5 (word +92 of
// the record, which the call keeps) against 0x80, signed: above it sp + 0
// keeps what it held (four instructions to 0x08004f36), otherwise it gets
// the record address 0x0200d480 (five).
TEST(Set9MainRoutine, WordAbove0x80SkipsTheStackStore) {
    struct row {
        uint32_t r5;
        bool above;
    };
    for (const row& r : {row{0x80, false}, row{0x81, true}, row{0xffffff00, false}, row{0x0200d4c0, true}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r5 " + std::to_string(r.r5));
            cart::machine_ptr p = booted_at(0x08004f2c, {});
            machine* m = p.get();
            m->regs[5] = r.r5;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp, 0x5a5a5a5a);
            EXPECT_EQ(replica::run_to(m, 0x08004f36, how, 10), r.above ? 4 : 5);
            EXPECT_EQ(rd32(m, sp), r.above ? 0x5a5a5a5au : 0x0200d480u);
            EXPECT_EQ(m->regs[1], 0x0200d480u);
            EXPECT_EQ(m->regs[2], 0x0200d480u);
        }
    }
}

// The first pass of the loop at 0x080043e0: its BGE at 0x080043e2 tests
// word +84 of the record in r1 against 88 (the CMP at 0x080043dc, signed).
// 88 or above skips to 0x080043e8 (12 instructions from 0x080043ce) and r0
// becomes 21 << 8; below 88 the two instructions in between run (14) and r6
// grows by 248 first: r0 = (21 + 248) << 8 = 269 << 8 = 0x10d00. The word
// goes to sp + 12 either way. Two instructions on, sp + 20 gets r2: the
// pool word at 0x0800443c (0xa78aa78a) when the branch skipped, 173 when the
// two instructions ran.
TEST(Set9MainRoutine, FirstPassOfTheLoopAt0x080043e0) {
    struct row {
        uint32_t word;
        bool skips;
    };
    const row rows[] = {
        {88, true},
        {87, false},
        {0xffffffa8, false},  // -88
        {0x7fffffff, true},
        {0x80000000, false},  // negative: 0x80000000 - 88 overflows, N clear and V set
        {0x1000, true},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x080043ce, {0, 0x0200d400});
            machine* m = p.get();
            m->regs[4] = 0x0200d480;
            wr32(m, 0x0200d400 + 84, r.word);
            wr32(m, 0x0200d480 + 4, 0x777);
            const uint32_t sp = m->regs[reg_sp];
            EXPECT_EQ(replica::run_to(m, 0x080043ea, how, 20), r.skips ? 12 : 14);
            EXPECT_EQ(m->regs[0], r.skips ? 21u << 8 : 0x10d00u);
            EXPECT_EQ(m->regs[5], 1u);
            EXPECT_EQ(m->regs[9], 0x777u);
            EXPECT_EQ(rd32(m, sp + 12), r.word);
            EXPECT_EQ(replica::run_to(m, 0x080043ee, how, 20), 2);
            EXPECT_EQ(rd32(m, sp + 20), r.skips ? 0xa78aa78au : 173u);
        }
    }
}

// Word +52 of the record in r4 goes to word +116 of the record in r7 raised
// by 80 (0x080044ae to 0x080044b6, five instructions), modulo 2^32.
TEST(Set9MainRoutine, WordRaisedBy80GoesToWord116) {
    for (uint32_t word : {0u, 0xffffffb0u, 0xffffffffu, 0x7fffffc0u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(word));
            cart::machine_ptr p = booted_at(0x080044ae, {});
            machine* m = p.get();
            m->regs[4] = 0x0200d400;
            m->regs[7] = 0x0200d480;
            wr32(m, 0x0200d400 + 52, word);
            EXPECT_EQ(replica::run_to(m, 0x080044b8, how, 10), 5);
            const uint32_t expected = word == 0u ? 80u : word == 0xffffffb0u ? 0u : word == 0xffffffffu ? 79u : 0x80000010u;
            EXPECT_EQ(rd32(m, 0x0200d480 + 116), expected);
        }
    }
}

// The loop closed by the BGE at 0x08004902 counts its two passes in r5 (1,
// then 0): after the call the BLE at 0x080048fa tests the count before it is
// lowered, so the first pass sets r6 to 33 (cmp, ble, movs, subs, cmp: five
// instructions to the BGE) and the last keeps r6 (four); the compare of the
// lowered count with 0 leaves GE after the first (0) and LT after the last
// (-1).
TEST(Set9MainRoutine, FirstPassAfterTheCallSets33) {
    struct row {
        uint32_t r5;
        int steps;
        uint32_t r6, after;
        uint32_t next;
    };
    for (const row& r : {row{1, 5, 33, 0, 0x080048e0}, row{0, 4, 178, 0xffffffff, 0x08004904}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r5 " + std::to_string(r.r5));
            cart::machine_ptr p = booted_at(0x080048f8, {});
            machine* m = p.get();
            m->regs[5] = r.r5;
            m->regs[6] = 178;
            EXPECT_EQ(replica::run_to(m, 0x08004902, how, 10), r.steps);
            EXPECT_EQ(m->regs[6], r.r6);
            EXPECT_EQ(m->regs[5], r.after);
            replica::step(m, how);
            EXPECT_EQ(m->regs[reg_pc], r.next);
        }
    }
}

// After the call at 0x08004942 the BEQ at 0x08004948 tests the word in r6
// (word +116 of the record, copied from r4) against 161: equal, nothing is
// stored (two instructions to 0x08004950); otherwise r4 goes to sp + 12, r5
// becomes r7 << 9 and the word itself goes to sp + 8 (five).
TEST(Set9MainRoutine, Word161StoresNothing) {
    for (uint32_t word : {161u, 160u, 0xffffff5fu, 0u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(word));
            cart::machine_ptr p = booted_at(0x08004946, {});
            machine* m = p.get();
            m->regs[4] = 0xabc;
            m->regs[6] = word;
            m->regs[7] = 0x0200d400;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 8, 0x5a5a5a5a);
            wr32(m, sp + 12, 0x5a5a5a5a);
            const bool equal = word == 161;
            EXPECT_EQ(replica::run_to(m, 0x08004950, how, 10), equal ? 2 : 5);
            EXPECT_EQ(rd32(m, sp + 8), equal ? 0x5a5a5a5au : word);
            EXPECT_EQ(rd32(m, sp + 12), equal ? 0x5a5a5a5au : 0xabcu);
            EXPECT_EQ(m->regs[5], equal ? pattern(5) : 0x0200d400u << 9);
        }
    }
}

// In the last loop r6 := (38 | r0) + 21 before the call at 0x08005178
// (nine instructions from the MOVS of 38 at 0x08005164), modulo 2^32: r0 0
// gives 59, 1 gives 60 (39 + 21), 0xffffffff gives 20.
TEST(Set9MainRoutine, LastLoopRaisesTheOrBy21) {
    struct row {
        uint32_t r0, r6;
    };
    for (const row& r : {row{0, 59}, row{1, 60}, row{0xffffffff, 20}, row{0x40, 0x66 + 21}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r0 " + std::to_string(r.r0));
            cart::machine_ptr p = booted_at(0x08005164, {r.r0});
            machine* m = p.get();
            m->regs[7] = 0x0200d400;
            wr32(m, 0x0200d400 + 64, 0x4321);
            EXPECT_EQ(replica::run_to(m, 0x08005176, how, 20), 9);
            EXPECT_EQ(m->regs[6], r.r6);
            EXPECT_EQ(m->regs[0], 0x4321u);
            EXPECT_EQ(m->regs[3], 133u);
        }
    }
}

// After the loop at 0x08004c20 (entered here on its second pass, after the
// call, with r5 = 1) the masked word in r4 decides: the BLE at 0x08004c42
// takes 60 or below to the BNE at 0x08004c46, which stores sp + 16 only for
// 60 itself; above 60 the compare at 0x08004c44 lets the store through for
// 188 alone. sp + 16 gets the pool word at 0x08004f74. Steps from 0x08004c32
// to 0x08004c4a: seven up to the loop's BNE, then cmp, ble, bne, str (11),
// cmp, ble, bne (10), cmp, ble, cmp, bne, str (12), cmp, ble, cmp, bne (11).
TEST(Set9MainRoutine, MaskedWordAfterTheLoopAt0x08004c20) {
    struct row {
        uint32_t r4;
        int steps;
        bool stores;
    };
    const row rows[] = {
        {60, 11, true}, {59, 10, false}, {0xffffffc4, 10, false}, {188, 12, true}, {124, 11, false}, {189, 11, false},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r4 " + std::to_string(r.r4));
            cart::machine_ptr p = booted_at(0x08004c32, {});
            machine* m = p.get();
            m->regs[4] = r.r4;
            m->regs[5] = 1;
            m->regs[7] = 0x0200d400;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 16, 0x5a5a5a5a);
            EXPECT_EQ(replica::run_to(m, 0x08004c4a, how, 20), r.steps);
            EXPECT_EQ(m->regs[5], 0u);
            EXPECT_EQ(rd32(m, sp + 16), r.stores ? replica::rom32(m, 0x08004f74) : 0x5a5a5a5au);
            EXPECT_EQ(rd32(m, 0x0200d400 + 12), 0x0200d400u);
        }
    }
}

// The BNE at 0x08004fa0 tests word +56 of the record at 0x0200d480, ORed with
// 21, against 53: the words whose bits outside 0, 2 and 4 are those of 53
// (32, 33, 36, 37, 48, 49, 52, 53) fall through and r0 becomes 32 << 16;
// any other keeps the 12 that 0x08004f88 put in r0. Word +8 of the record
// goes to r5 either way (0x08004f9a). From 0x08004f54: the load and the B,
// then 13 instructions to the BNE, 16 with the shift.
TEST(Set9MainRoutine, WordOrTwentyOneAgainst53) {
    struct row {
        uint32_t word;
        bool equal;
    };
    for (const row& r : {row{32, true}, row{53, true}, row{52, true}, row{0, false}, row{0x135, false}, row{34, false}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x08004f54, {0, 0x0200d480});
            machine* m = p.get();
            m->regs[4] = 0x0200d480;
            wr32(m, 0x0200d480 + 56, r.word);
            wr32(m, 0x0200d480 + 8, 0x1234567);
            EXPECT_EQ(replica::run_to(m, 0x08004fa4, how, 20), r.equal ? 16 : 15);
            EXPECT_EQ(m->regs[0], r.equal ? 0x200000u : 12u);
            EXPECT_EQ(m->regs[5], 0x1234567u);
            EXPECT_EQ(m->regs[6], r.word | 21u);
        }
    }
}

// Byte +13 of the record in r4, masked with 0xba at 0x0800457a, is compared
// with 144 (0x90) at 0x08004580: the bytes whose bits 7, 5, 4, 3 and 1 are
// 1, 0, 1, 0, 0 (0x90, 0x91, 0xd4 ...) fall through to 0x08004584, which
// takes the pool word at 0x0800483c in r1, word +32 of the record in r2 and
// 6 in r3; any other byte branches to 0x0800458e, which leaves r3 at that
// pool word and loads word +80 of the record at the pool word 0x08004838
// into r0. Both load that pool word into r6 and count r5 from 2. From
// 0x08004574 to 0x08004592: eight instructions to the BNE, then five
// (ldr, ldr, movs, ldr, b) or two (ldr, ldr).
TEST(Set9MainRoutine, MaskedByte13Against144) {
    struct row {
        uint8_t byte;
        bool equal;
    };
    for (const row& r : {row{0x90, true}, row{0x91, true}, row{0xd4, true}, row{0xba, false}, row{0x10, false},
                         row{0x80, false}, row{0xb0, false}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " byte " + std::to_string(r.byte));
            cart::machine_ptr p = booted_at(0x08004574, {});
            machine* m = p.get();
            m->regs[0] = 0x11;
            m->regs[1] = 0x22;
            m->regs[2] = 0x33;
            m->regs[4] = 0x0200da00;
            wr8(m, 0x0200da00 + 13, r.byte);
            wr32(m, 0x0200da00 + 32, 0xcafe0020);
            const uint32_t pool_r6 = replica::rom32(m, 0x08004838);
            const uint32_t pool_r1 = replica::rom32(m, 0x0800483c);
            wr32(m, pool_r6 + 80, 0xbeef0050);
            EXPECT_EQ(replica::run_to(m, 0x08004592, how, 20), r.equal ? 13 : 10);
            EXPECT_EQ(m->regs[5], 2u);
            EXPECT_EQ(m->regs[6], pool_r6);
            EXPECT_EQ(m->regs[0], r.equal ? 0x11u : 0xbeef0050u);
            EXPECT_EQ(m->regs[1], r.equal ? pool_r1 : 0x22u);
            EXPECT_EQ(m->regs[2], r.equal ? 0xcafe0020u : 0x33u);
            EXPECT_EQ(m->regs[3], r.equal ? 6u : pool_r1);
        }
    }
}

// Word +116 of the record in r7 goes to r6 raised by 250 (0x0800469c and
// 0x0800469e, modulo 2^32), and after the call the BLE at 0x080046a8 tests
// that sum against 206 (signed): 206 or below keeps it and goes straight to
// the SUBS (cmp, ble, subs: three instructions), r3 = r6 - r4; above, r10
// becomes r5 + 7 = 158, r6 78 and r3 78 - 26 = 52 (seven).
TEST(Set9MainRoutine, Word116Plus250Against206) {
    struct load_row {
        uint32_t word, r6;
    };
    for (const load_row& r : {load_row{0xffffffd4, 206}, load_row{0, 250}, load_row{0xffffff06, 0},
                              load_row{0x7fffff06, 0x80000000}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x0800469c, {});
            machine* m = p.get();
            m->regs[7] = 0x0200d400;
            wr32(m, 0x0200d400 + 116, r.word);
            EXPECT_EQ(replica::run_to(m, 0x080046a0, how, 10), 2);
            EXPECT_EQ(m->regs[6], r.r6);
        }
    }
    struct row {
        uint32_t r6;
        bool keeps;
    };
    for (const row& r : {row{206, true}, row{207, false}, row{0, true}, row{0x80000000, true}, row{0x7fffffff, false}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r6 " + std::to_string(r.r6));
            cart::machine_ptr p = booted_at(0x080046a6, {});
            machine* m = p.get();
            m->regs[4] = 0x1000;
            m->regs[5] = 151;
            m->regs[6] = r.r6;
            EXPECT_EQ(replica::run_to(m, 0x080046b4, how, 20), r.keeps ? 3 : 7);
            EXPECT_EQ(m->regs[6], r.keeps ? r.r6 : 78u);
            EXPECT_EQ(m->regs[3], r.keeps ? r.r6 - 0x1000u : 52u);
            EXPECT_EQ(m->regs[10], r.keeps ? pattern(10) : 158u);
        }
    }
}

// After the loop closed at 0x08004902 r6 holds 178 unless word +84 of the
// record in r7 differs from 144, which sets it to 151 (and stores it at +64
// of the record in r4): ldr, cmp, beq, and movs, mov, str when it differs.
// Word +84 ANDed with r6 is r1 at 0x08004912 (144 & 178 = 0x90 & 0xb2 =
// 0x90; 145 & 151 = 0x91 & 0x97 = 0x91; -1 & 151 = 151). After the call at 0x0800491c the BLE at 0x08004924
// tests r6 against 156: 156 or below skips to 0x0800492c (str, cmp, ble:
// three instructions); above, r7 goes to sp + 4, r4 becomes word +84 and r5
// the pool word at 0x08004a34 (six).
TEST(Set9MainRoutine, R6Against156AfterTheCallAt0x0800491c) {
    for (uint32_t word : {144u, 145u, 0u, 0xffffffffu}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(word));
            cart::machine_ptr p = booted_at(0x08004904, {});
            machine* m = p.get();
            m->regs[4] = 0x0200d400;
            m->regs[5] = 0xffffffff;
            m->regs[6] = 178;
            m->regs[7] = 0x0200d480;
            wr32(m, 0x0200d480 + 84, word);
            wr32(m, 0x0200d400 + 64, 0x5a5a5a5a);
            EXPECT_EQ(replica::run_to(m, 0x08004910, how, 10), word == 144 ? 3 : 6);
            EXPECT_EQ(m->regs[6], word == 144 ? 178u : 151u);
            EXPECT_EQ(rd32(m, 0x0200d400 + 64), word == 144 ? 0x5a5a5a5au : 151u);
            replica::step(m, how);
            EXPECT_EQ(m->regs[1], word == 144 ? 0x90u : word == 145 ? 0x91u : word == 0 ? 0u : 151u);
        }
    }
    for (uint32_t r6 : {151u, 156u, 157u, 178u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r6 " + std::to_string(r6));
            cart::machine_ptr p = booted_at(0x08004920, {});
            machine* m = p.get();
            m->regs[4] = 0x0200d400;
            m->regs[6] = r6;
            m->regs[7] = 0x0200d480;
            wr32(m, 0x0200d480 + 84, 0x77);
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 4, 0x5a5a5a5a);
            const bool skips = r6 <= 156;
            EXPECT_EQ(replica::run_to(m, 0x0800492c, how, 10), skips ? 3 : 6);
            EXPECT_EQ(rd32(m, sp + 16), 0x0200d400u);
            EXPECT_EQ(rd32(m, sp + 4), skips ? 0x5a5a5a5au : 0x0200d480u);
            EXPECT_EQ(m->regs[4], skips ? 0x0200d400u : 0x77u);
            EXPECT_EQ(m->regs[5], skips ? pattern(5) : replica::rom32(m, 0x08004a34));
        }
    }
}

// Word +108 of the record in r7 goes to r0 and, shifted left by 2, to r5
// (0x08004ad6 and 0x08004ad8). After the call one compare of r5 with 12
// decides both the BEQ at 0x08004ae4 and the BNE at 0x08004aea: equal (word
// +108 of 3 modulo 2^30), r9 is kept, r4 goes to sp + 24 and r6 becomes 155
// (cmp, beq, mov, bne, str, movs: six instructions to 0x08004af0); otherwise
// r9 takes r6 and nothing is stored (cmp, beq, mov, mov, bne: five). r3
// takes r10 either way.
TEST(Set9MainRoutine, Word108ShiftedAgainst12) {
    struct load_row {
        uint32_t word, r5;
    };
    for (const load_row& r : {load_row{3, 12}, load_row{0x40000003, 12}, load_row{0xc0000003, 12}, load_row{4, 16},
                              load_row{0x80000001, 4}}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(r.word));
            cart::machine_ptr p = booted_at(0x08004ad6, {});
            machine* m = p.get();
            m->regs[7] = 0x0200d400;
            wr32(m, 0x0200d400 + 108, r.word);
            EXPECT_EQ(replica::run_to(m, 0x08004ada, how, 10), 2);
            EXPECT_EQ(m->regs[0], r.word);
            EXPECT_EQ(m->regs[5], r.r5);
        }
    }
    for (uint32_t r5 : {12u, 16u, 0x8000000cu, 11u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r5 " + std::to_string(r5));
            cart::machine_ptr p = booted_at(0x08004ae2, {});
            machine* m = p.get();
            m->regs[4] = 0x777;
            m->regs[5] = r5;
            m->regs[6] = 0x1234;
            m->regs[10] = 0xabc;
            const uint32_t sp = m->regs[reg_sp];
            wr32(m, sp + 24, 0x5a5a5a5a);
            const bool equal = r5 == 12;
            EXPECT_EQ(replica::run_to(m, 0x08004af0, how, 10), equal ? 6 : 5);
            EXPECT_EQ(m->regs[9], equal ? pattern(9) : 0x1234u);
            EXPECT_EQ(rd32(m, sp + 24), equal ? 0x777u : 0x5a5a5a5au);
            EXPECT_EQ(m->regs[6], equal ? 155u : 0x1234u);
            EXPECT_EQ(m->regs[3], 0xabcu);
        }
    }
}

// The first pass of the loop at 0x08004c60: r0 is halfword +40 of the record
// in r7 (signed) and r1 takes r9. The BGE at 0x08004c64 skips when the
// halfword is 38 or above, so r0 becomes r9 << 8 (from 0x08004c52, twelve
// instructions to 0x08004c70); below 38, r1 becomes r10 << 31 first and r0
// that shifted by 8 more, 0 (fifteen). r3 is word +84 either way.
TEST(Set9MainRoutine, Halfword40Against38) {
    for (uint32_t half : {38u, 37u, 0xffffu, 0x7fffu, 0x8000u, 0u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " halfword " + std::to_string(half));
            cart::machine_ptr p = booted_at(0x08004c52, {});
            machine* m = p.get();
            m->regs[7] = 0x0200d400;
            m->regs[9] = 48;
            m->regs[10] = 3;
            wr16(m, 0x0200d400 + 40, half);
            wr32(m, 0x0200d400 + 84, 0x99);
            const bool skips = half == 38 || half == 0x7fff;
            EXPECT_EQ(replica::run_to(m, 0x08004c70, how, 20), skips ? 12 : 15);
            EXPECT_EQ(m->regs[0], skips ? 48u << 8 : 0u);
            EXPECT_EQ(m->regs[1], skips ? 48u : 0x80000000u);
            EXPECT_EQ(m->regs[3], 0x99u);
            EXPECT_EQ(m->regs[5], 2u);
            EXPECT_EQ(m->regs[6], 0x0200d400u);
        }
    }
}

// The last pass's tail from 0x08004c80: r3 becomes r4 << 21 (r4 0x0200d500:
// its bits 0-10, 0x500, go to bits 21-31, 0xa0000000), r1 takes r4, and with
// r5 1 the loop ends (nine instructions to 0x08004c92). The BGE at 0x08004c96
// then tests word +108 of the record in r6 (signed, loaded into r2) against
// 214: 214 or above keeps r2 and r3 (ldr, cmp, bge: three more to
// 0x08004ca2); below, r2 becomes halfword +58 of the record in r7, 5 here,
// r3 that shifted left by 11 and r8 takes r6 (eight more).
TEST(Set9MainRoutine, Word108Against214) {
    for (uint32_t word : {214u, 213u, 0xffffffffu, 0x80000000u, 0x1000u}) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " word " + std::to_string(word));
            cart::machine_ptr p = booted_at(0x08004c80, {});
            machine* m = p.get();
            m->regs[4] = 0x0200d500;
            m->regs[5] = 1;
            m->regs[6] = 0x0200d400;
            m->regs[7] = 0x0200d480;
            wr32(m, 0x0200d400 + 108, word);
            wr16(m, 0x0200d480 + 58, 5);
            const bool keeps = word == 214 || word == 0x1000;
            EXPECT_EQ(replica::run_to(m, 0x08004ca2, how, 30), keeps ? 12 : 17);
            EXPECT_EQ(m->regs[2], keeps ? word : 5u);
            EXPECT_EQ(m->regs[3], keeps ? 0xa0000000u : 5u << 11);
            EXPECT_EQ(m->regs[5], keeps ? 0u : 58u);
            EXPECT_EQ(m->regs[8], keeps ? pattern(8) : 0x0200d400u);
            EXPECT_EQ(m->regs[1], 0x0200d500u);
        }
    }
}

// After the call at 0x08004d82 word +108 of the record in r4 goes to r2 and
// sp + 8; the BGE at 0x08004d8c tests r6 against 144 (signed): below, r2
// becomes 30. The BLE at 0x08004d94 then keeps the pool word at 0x08004f64
// in r1 when r2 is 10 or below, else r1 takes r4; r2 goes to word +40.
// From 0x08004d86 to 0x08004d9a: 144 or above with the word 5, eight
// instructions; the word 11, nine; below 144, ten with r2 30.
TEST(Set9MainRoutine, MixAgainst144AfterTheCallAt0x08004d82) {
    struct row {
        uint32_t r6, word;
        int steps;
        uint32_t stored;
        bool pool;
    };
    const row rows[] = {
        {144, 5, 8, 5, true},   {143, 5, 10, 30, false},        {144, 11, 9, 11, false},
        {0xffffffff, 11, 10, 30, false}, {0x7fffffff, 10, 8, 10, true},
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(std::string(name(how)) + " r6 " + std::to_string(r.r6));
            cart::machine_ptr p = booted_at(0x08004d86, {});
            machine* m = p.get();
            m->regs[4] = 0x0200d400;
            m->regs[6] = r.r6;
            wr32(m, 0x0200d400 + 108, r.word);
            const uint32_t sp = m->regs[reg_sp];
            EXPECT_EQ(replica::run_to(m, 0x08004d9a, how, 20), r.steps);
            EXPECT_EQ(rd32(m, sp + 8), r.word);
            EXPECT_EQ(rd32(m, 0x0200d400 + 40), r.stored);
            EXPECT_EQ(m->regs[1], r.pool ? replica::rom32(m, 0x08004f64) : 0x0200d400u);
        }
    }
}

// The command routine's jump table: commands 0x24-0x81 index it; the three
// entry points that only the table reaches, an entry naming the return, the
// default, and commands past the bound that never read it.
TEST(Set9CommandRoutine, JumpTable) {
    struct row {
        uint32_t command, r1;
        uint32_t passes;  // an address the run must pass
    };
    const row rows[] = {
        {0x24, 0x24, 0x0800273c}, {0x25, 0x25, 0x08002744}, {0x26, 0x26, 0x0800274c},
        {0x27, 0x080025c4, 0x0800276a}, {0x28, 0x080025c4, 0x08002758}, {0x80, 0x80, 0x0800274c},
        {0x81, 0x080025c4, 0x0800276a},
        {0x82, 0x82 - 0x24, 0x08002758}, {0x90, 0x90 - 0x24, 0x08002758},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.command);
        cart::machine_ptr results[2];
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(name(how));
            cart::machine_ptr p = replica::boot_replica();
            machine* m = p.get();
            if (r.command > 0x81)  // past the bound: the table is never read
                for (uint32_t a = 0x080025c4; a < 0x0800273c; a += 4) std::memset(&m->rom[a & 0x3fffff], 0xee, 4);
            thumb_call(m, 0x08002500, {r.command});
            const uint32_t sp = m->regs[reg_sp];
            EXPECT_GE(replica::run_to(m, r.passes, how, 200), 0);
            EXPECT_TRUE(m->cpsr & thumb_bit);
            ASSERT_GE(replica::run_to(m, sentinel, how, 200), 0);
            expect_returned(m, sp);
            EXPECT_EQ(m->regs[1], r.r1);
            results[how == mode::dispatch ? 0 : 1] = std::move(p);
        }
        EXPECT_EQ(cart::state_differences(results[0].get(), results[1].get()), "");
    }
}

// The register veneer: command 8 calls the ARM division routine through bx r2
// (ARM state at 0x08000218) and comes back at 0x0800255e; the third veneer
// call (commands above 0x90) calls a Thumb bx lr.
TEST(Set9CommandRoutine, VeneerCalls) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = replica::boot_replica();
        machine* m = p.get();
        wr16(m, 0x0200c402, 99);
        thumb_call(m, 0x08002500, {8});
        const uint32_t sp = m->regs[reg_sp];
        ASSERT_GE(replica::run_to(m, 0x08018de8, how, 100), 0);
        EXPECT_EQ(m->regs[reg_lr], 0x0800255fu);
        EXPECT_EQ(m->regs[2], 0x08000218u);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08000218u);
        EXPECT_FALSE(m->cpsr & thumb_bit);
        ASSERT_GE(replica::run_to(m, 0x0800255e, how, 1000), 0);
        EXPECT_TRUE(m->cpsr & thumb_bit);
        ASSERT_GE(replica::run_to(m, sentinel, how, 200), 0);
        expect_returned(m, sp);
        EXPECT_EQ(rd32(m, 0x0200c480), static_cast<uint32_t>((0x7fff0000 - 100) / 100));
    }
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        cart::machine_ptr p = booted_at(0x08002500, {0x95});
        machine* m = p.get();
        const uint32_t sp = m->regs[reg_sp];
        ASSERT_GE(replica::run_to(m, 0x08018de8, how, 100), 0);
        EXPECT_EQ(m->regs[reg_lr], 0x0800276bu);
        replica::step(m, how);
        EXPECT_EQ(m->regs[reg_pc], 0x08015da4u);
        EXPECT_TRUE(m->cpsr & thumb_bit);
        ASSERT_GE(replica::run_to(m, sentinel, how, 200), 0);
        expect_returned(m, sp);
        EXPECT_EQ(m->regs[1], 0xa0u);
    }
}

// The list routine at 0x08002778 with one entry to run (r0 = 1), so that it
// passes entries 1 and 2 of the list block (halfwords at +2 and +4). Entry 1
// is 0: no call. Entry 2 is 0x10, under the limit 0x30 and with 4 x 2 added
// not above 0x40, so the handler (the ARM division, through the veneer) gets
// r0 = 0x10 - 0x100 (the bias) + halfword +12 and r1 = 2 + halfword +8, plus 1
// because halfword +10 (rewritten to halfword +6 OR 2 = 2) is not 0. The
// halfwords +12 chosen make the quotient 3, which is not kept (at most 3);
// then the list is too short for the extra call (2 - 1 > 0) and r1 leaves as
// 4. The pass count (word +20) is halfword +8 plus 1, byte +0 the entries to
// run, byte +1 the one call made, word +16 the last entry.
TEST(Set9ListRoutine, ShortListWhoseLastQuotientIsThree) {
    constexpr uint32_t block = 0x0200c600;
    struct row {
        uint32_t hw8, hw12;
    };
    const row rows[] = {
        {0, 0xf9},   // divides 0x10 - 0x100 + 0xf9 = 9 by 2 + 0 + 1 = 3
        {5, 0x108},  // divides 0x10 - 0x100 + 0x108 = 24 by 2 + 5 + 1 = 8
    };
    for (const row& r : rows) {
        for (mode how : {mode::dispatch, mode::interpreter}) {
            SCOPED_TRACE(name(how));
            SCOPED_TRACE(r.hw8);
            cart::machine_ptr p = booted_at(0x08002778, {1});
            machine* m = p.get();
            for (uint32_t off = 0; off < 24; off += 2) wr16(m, block + off, 0);
            wr16(m, block + 4, 0x10);
            wr16(m, block + 8, r.hw8);
            wr16(m, block + 12, r.hw12);
            const uint32_t sp = m->regs[reg_sp];
            ASSERT_GE(replica::run_to(m, sentinel, how, 1000), 0);
            expect_returned(m, sp);
            EXPECT_EQ(m->regs[1], 4u);
            EXPECT_EQ(rd8(m, block + 0), 1u);
            EXPECT_EQ(rd8(m, block + 1), 1u);
            EXPECT_EQ(rd16(m, block + 10), 2u);
            EXPECT_EQ(rd16(m, block + 12), r.hw12);
            EXPECT_EQ(rd32(m, block + 16), 0x10u);
            EXPECT_EQ(rd32(m, block + 20), r.hw8 + 1);
        }
    }
}

// Slices of the host loop with small budgets stop the long routine at every
// kind of place (inside its counted loops, between BL halves, inside the
// callees and the tail's call of itself); each slice resumes through the
// dispatcher where the last one stopped, and the run ends as one
// instruction-by-instruction run in the interpreter does.
TEST(Set9LongRoutine, SlicedRunsEndLikeTheInterpreter) {
    auto start = [](machine* m) {
        shortest_way(m);
        wr32(m, control_block + 0x40, 3);  // four passes of each loop
        wr32(m, control_block + 0x44, 2);
        wr8(m, control_block + 1, 1);      // the first run's way in at its start
        thumb_call(m, 0x08002854, {7, 8, 9, 10});
    };
    cart::machine_ptr ref = replica::boot_replica();
    start(ref.get());
    ASSERT_GE(replica::run_to(ref.get(), sentinel, mode::interpreter, 200000), 0);
    for (int32_t budget : {1, 2, 3, 5, 7, 13, 96}) {
        SCOPED_TRACE(budget);
        cart::machine_ptr p = replica::boot_replica();
        machine* m = p.get();
        start(m);
        for (int slices = 0; slices < 200000 && m->regs[reg_pc] != sentinel; ++slices) {
            m->budget = budget;
            irq_check(m);
            while (m->budget > 0 && !m->stopped && m->regs[reg_pc] != sentinel) {
                dispatch(m);
                irq_check(m);
            }
        }
        EXPECT_EQ(m->instructions, ref->instructions);
        m->budget = ref->budget;  // what is left of the last slice
        EXPECT_EQ(cart::state_differences(m, ref.get()), "");
    }
}

// ---- Native execution: these need the generated module to translate set 9.

class Set9Native : public ::testing::Test {
protected:
    void SetUp() override {
        if (!set9_translated()) GTEST_SKIP() << "the generated module does not translate set 9 yet";
        p = replica::boot_replica();
        m = p.get();
    }
    // One dispatcher entry with the given budget.
    void enter(int32_t budget) {
        m->budget = budget;
        dispatch(m);
    }
    cart::machine_ptr p;
    machine* m = nullptr;
};

// Translation holes and addresses beside the routines have no rows.
TEST_F(Set9Native, HolesAndOddAddressesHaveNoRows) {
    for (uint32_t pc : {0x08002254u, 0x08002342u, 0x080024feu, 0x08002586u, 0x080025c8u, 0x08002740u,
                        0x080027c4u, 0x080028bcu, 0x08003a3eu, 0x08003a44u, 0x080041a2u, 0x0800426cu,
                        0x0800520eu, 0x08005234u}) {
        thumb_call(m, pc & ~1u, {});
        m->regs[reg_pc] = pc;
        m->budget = 0;
        EXPECT_FALSE(generated_dispatch(m)) << std::hex << pc;
    }
    thumb_call(m, 0x0800421c, {});
    m->cpsr &= ~thumb_bit;  // an ARM-state key in the set's range
    EXPECT_FALSE(generated_dispatch(m));
}

// Run-on: entered at 0x08003784 the routine runs that one instruction and
// returns with the PC on the next function's first instruction.
TEST_F(Set9Native, RunOnIntoTheTail) {
    thumb_call(m, 0x08003784, {});
    enter(100);
    EXPECT_EQ(m->regs[reg_pc], 0x08003786u);
    EXPECT_EQ(m->compiled_steps, 1u);
    EXPECT_EQ(m->instructions, 1u);
}

// The budget runs out between the halves of the local BL; the next entry at
// the second half completes it from the live lr and goes on in the epilogue.
TEST_F(Set9Native, BudgetStopBetweenBlHalves) {
    thumb_call(m, 0x08004232, {1});
    m->cpsr &= ~0x40000000u;
    enter(1);
    EXPECT_EQ(m->regs[reg_pc], 0x08004234u);
    EXPECT_EQ(m->regs[reg_lr], 0x08004236u);
    enter(1);
    EXPECT_EQ(m->regs[reg_pc], 0x080051feu);
    EXPECT_EQ(m->regs[reg_lr], 0x08004237u);
    EXPECT_EQ(m->compiled_steps, 2u);
    EXPECT_EQ(m->fallback_steps, 0u);
}

// With Z clear at 0x08004230 the BL halves and the epilogue run in one
// activation: no native call, nothing returns to the dispatcher.
TEST_F(Set9Native, LocalBlStaysInOneActivation) {
    thumb_call(m, 0x08004230, {});
    // the frame the prologue made: 36 bytes, r8-r10, r4-r7, the return address
    const uint32_t sp = m->regs[reg_sp];
    m->regs[reg_sp] = sp - 68;
    const uint32_t saved[] = {pattern(8), pattern(9), pattern(10), pattern(4), pattern(5), pattern(6), pattern(7),
                              sentinel | 1};
    for (int i = 0; i < 8; ++i) wr32(m, sp - 32 + 4 * i, saved[i]);
    enter(1000);
    EXPECT_EQ(m->compiled_steps, 11u);  // BEQ, two BL halves, eight of the epilogue
    EXPECT_EQ(m->fallback_steps, 0u);
    expect_returned(m, sp);
}

// A stub call: three steps in one entry, T clear at 0x08018e80; with the
// budget spent by the second half the stub does nothing.
TEST_F(Set9Native, StubCallEndsTheActivation) {
    thumb_call(m, 0x0800442e, {100, 7});
    enter(100);
    EXPECT_EQ(m->regs[reg_pc], 0x08018e80u);
    EXPECT_FALSE(m->cpsr & thumb_bit);
    EXPECT_EQ(m->regs[reg_lr], 0x08004433u);
    EXPECT_EQ(m->compiled_steps, 3u);

    cart::machine_ptr q = replica::boot_replica();
    machine* n = q.get();
    thumb_call(n, 0x0800442e, {100, 7});
    n->budget = 2;
    dispatch(n);
    EXPECT_EQ(n->regs[reg_pc], 0x08018e7cu);
    EXPECT_TRUE(n->cpsr & thumb_bit);
    EXPECT_EQ(n->compiled_steps, 2u);
}

// The jump table continues natively: one entry runs command 0x24 from the
// first instruction through the table to the return. A table word naming a
// hole makes the routine return without running it.
TEST_F(Set9Native, JumpTableRunsInOneActivation) {
    thumb_call(m, 0x08002500, {0x24});
    enter(1000);
    EXPECT_EQ(m->regs[reg_pc], sentinel);
    EXPECT_EQ(m->fallback_steps, 0u);
    EXPECT_EQ(m->compiled_steps, m->instructions);

    cart::machine_ptr q = replica::boot_replica();
    machine* n = q.get();
    const uint32_t hole = 0x080025c8;
    std::memcpy(&n->rom[0x080025c4 & 0x3fffff], &hole, 4);  // entry 0
    thumb_call(n, 0x08002500, {0x24});
    n->budget = 1000;
    dispatch(n);
    EXPECT_EQ(n->regs[reg_pc], hole);
    EXPECT_TRUE(n->cpsr & thumb_bit);
    EXPECT_EQ(n->compiled_steps, n->instructions);
    n->budget = 0;
    EXPECT_FALSE(generated_dispatch(n));
}

// A veneer call entered with the budget spent changes nothing; the member
// returns at its loop head and the next entry runs the veneer.
TEST_F(Set9Native, VeneerWithTheBudgetSpent) {
    thumb_call(m, 0x0800255a, {5, 1, 0x08000218});
    enter(2);
    EXPECT_EQ(m->regs[reg_pc], 0x08018de8u);
    EXPECT_TRUE(m->cpsr & thumb_bit);
    EXPECT_EQ(m->regs[reg_lr], 0x0800255fu);
    EXPECT_EQ(m->compiled_steps, 2u);
    enter(1);
    EXPECT_EQ(m->regs[reg_pc], 0x08000218u);
    EXPECT_FALSE(m->cpsr & thumb_bit);
}

// The tail's call of itself with one unit of budget left at the second half:
// it runs, the nested activation finds no budget, both return.
TEST_F(Set9Native, SelfCallWithOneStepLeft) {
    shortest_way(m);
    thumb_call(m, 0x08002854, {});
    ASSERT_GE(replica::run_to(m, 0x0800416c, mode::dispatch, 100000), 0);
    const uint64_t steps = m->compiled_steps;
    enter(1);
    EXPECT_EQ(m->regs[reg_pc], 0x08003786u);
    EXPECT_EQ(m->regs[reg_lr], 0x0800416fu);
    EXPECT_EQ(m->compiled_steps, steps + 1);
}

}  // namespace

namespace {

// The call of 0x08005f48 at 0x0800369a: r3 = r0 << 1 at 0x0800368a and
// << 1 again at 0x08003696, so the callee's index (r3 & 15) is four times
// the low two bits of r0. Control byte 22 = 1 lets the BLT at 0x08003690
// fall through; the source is the record at 0x0200c980 (pool word
// 0x080036f0), the destination r1, the multiplier r2 = 3 and the fifth
// value r5 + 88 = 100. With table A[k] = (k + 1) << 12 and B[k] = (k + 17)
// << 12 the destination gets source word 0 + 3 (k + 1), word 1 + 100 and
// word 2 + 3 (k + 17). r0 = 1: r3 = 4, k = 4: 100 + 15 = 115, 300 + 63 =
// 363; r0 = 6: r3 = 24, k = 8: 100 + 27 = 127, 300 + 75 = 375; r0 =
// 0x40000003: r3 = 0x0000000c (bit 30 shifted out), k = 12: 100 + 39 = 139,
// 300 + 87 = 387.
TEST(Set9LongRoutine, IndexOfTheCallAt0x0800369aComesFromR0) {
    struct pick {
        uint32_t r0, w0, w2;
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (pick c : {pick{1, 115, 363}, pick{6, 127, 375}, pick{0x40000003, 139, 387}}) {
            cart::machine_ptr p = booted_at(0x0800368a, {c.r0});
            machine* m = p.get();
            const uint32_t source = 0x0200c980, dest = 0x0200ca00;
            m->regs[1] = dest;
            m->regs[2] = 3;
            m->regs[5] = 12;
            m->regs[6] = control_block;
            m->regs[7] = long_record;
            const uint32_t sp = m->regs[reg_sp];
            wr8(m, control_block + 22, 1);
            for (uint32_t k = 0; k < 16; ++k) {
                wr32(m, 0x02010300 + 4 * k, (k + 1) << 12);
                wr32(m, 0x02010340 + 4 * k, (k + 17) << 12);
            }
            wr32(m, source + 0, 100);
            wr32(m, source + 4, 200);
            wr32(m, source + 8, 300);
            ASSERT_EQ(replica::run_to(m, 0x0800369e, how, 100), 10 + 28);
            EXPECT_EQ(rd32(m, sp), 100u);
            EXPECT_EQ(rd32(m, dest + 0), c.w0) << c.r0;
            EXPECT_EQ(rd32(m, dest + 4), 300u);
            EXPECT_EQ(rd32(m, dest + 8), c.w2) << c.r0;
        }
    }
}

// 0x08002ccc-0x08002cf2: r3 := (r5 << 2) + r7 + r6 + r7 and r2 := r3 << 2,
// whose low halfword goes into record halfwords 14 and 46. With r7 =
// 0x0200c800 and r6 = 0x0200c880, 2 r7 + r6 = 0x06025880, so r2 = (r5 << 4)
// + 0x18096200 and the halfword is ((r5 << 4) + 0x6200) & 0xffff: r5 = 0x10
// gives 0x100 + 0x6200 = 0x6300; r5 = 0xa05 gives 0xa050 + 0x6200 = 0x10250,
// 0x0250. r0 (= r4, the record at 0x0200c900) takes r6 at +50.
TEST(Set9LongRoutine, RecordHalfwords14And46FollowR5) {
    struct pick {
        uint32_t r5, half;
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (pick c : {pick{0x10, 0x6300}, pick{0xa05, 0x0250}}) {
            cart::machine_ptr p = booted_at(0x08002ccc, {});
            machine* m = p.get();
            m->regs[4] = 0x0200c900;
            m->regs[5] = c.r5;
            m->regs[6] = control_block;
            m->regs[7] = long_record;
            wr32(m, long_record + 12, 0xeeeeeeee);
            wr32(m, long_record + 44, 0xdddddddd);
            ASSERT_EQ(replica::run_to(m, 0x08002cf4, how, 100), 20);
            EXPECT_EQ(rd16(m, long_record + 14), c.half) << c.r5;
            EXPECT_EQ(rd16(m, long_record + 46), c.half) << c.r5;
            EXPECT_EQ(rd16(m, long_record + 12), 0xeeeeu);
            EXPECT_EQ(rd16(m, long_record + 44), 0xddddu);
            EXPECT_EQ(rd16(m, 0x0200c900 + 50), 0xc880u);
            EXPECT_EQ(m->regs[2], (c.r5 << 4) + 0x18096200u);
        }
    }
}

// Frame word 64 (w) down to record word 36: r5 := w << 2 << 3 at
// 0x0800341a-0x0800341c, r0 := record word 4 + r5 - 38, r3 := r0 << 13,
// r4 := record word 12 + r3, r5 := r4 + ((control byte 22 + 70) << 29),
// r3 := (r5 - (frame word 260 + 43) + 120) << 4 at 0x08003472, r8 := record
// byte 22 + r3; control byte 20 = 1 takes the BGE at 0x080034a4 past both
// calls, control byte 24 = 1 keeps the BEQ at 0x080034f0 from branching;
// then r3 := record word 64 + r8 + r9, r5 := ((control byte 19 + control
// word 0x44 + frame word 232) << 21) + r3, r1 := r5 + frame word 76 + frame
// word 36, and record word 36 := (r1 << 5) - frame word 240. With record
// word 4 = 38, frame word 260 = 77, control byte 22 = 2 (72 << 29 wraps to
// 0), frame word 240 = 5 and every other term 0: r0 = w << 5, r4 = r5 =
// w << 18, r3 = r8 = r1 = w << 22, and the word is (w << 27) - 5: w = 0 gives
// 0xfffffffb, w = 1 0x07fffffb, w = 0x13 0x98000000 - 5 = 0x97fffffb.
// 71 instructions up to the BGE and 32 from 0x080034e2 to the store.
TEST(Set9LongRoutine, FrameWord64ReachesRecordWord36) {
    struct pick {
        uint32_t w, word36;
    };
    for (mode how : {mode::dispatch, mode::interpreter}) {
        SCOPED_TRACE(name(how));
        for (pick c : {pick{0, 0xfffffffb}, pick{1, 0x07fffffb}, pick{0x13, 0x97fffffb}}) {
            cart::machine_ptr p = booted_at(0x08003418, {});
            machine* m = p.get();
            m->regs[2] = long_record;
            m->regs[6] = control_block;
            m->regs[7] = long_record;
            m->regs[9] = 0;
            const uint32_t sp = m->regs[reg_sp];
            for (uint32_t o : {36u, 76u, 232u}) wr32(m, sp + o, 0);
            wr32(m, sp + 64, c.w);
            wr32(m, sp + 240, 5);
            wr32(m, sp + 260, 77);
            wr32(m, long_record + 4, 38);
            wr32(m, long_record + 12, 0);
            wr32(m, long_record + 20, 0);
            wr32(m, long_record + 64, 0);
            wr8(m, control_block + 19, 0);
            wr8(m, control_block + 20, 1);
            wr8(m, control_block + 22, 2);
            wr8(m, control_block + 24, 1);
            wr32(m, control_block + 0x44, 0);
            ASSERT_EQ(replica::run_to(m, 0x08003522, how, 200), 71 + 32);
            EXPECT_EQ(m->regs[8], c.w << 22) << c.w;
            EXPECT_EQ(rd32(m, long_record + 36), c.word36) << c.w;
        }
    }
}

}  // namespace
