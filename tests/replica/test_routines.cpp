// The routines of the replica whose behaviour is known instruction by
// instruction: the two division routines and the interrupt dispatcher with its
// return tail. Each is called in a booted replica with chosen registers and
// stepped one instruction at a time, through the dispatcher and through the
// interpreter alone.
//
// The expected quotients, magnitudes and instruction counts follow from the
// routines' definition (restoring division of the magnitudes after k
// doublings of the divisor; 25 + 11k instructions signed, 17 + 11k unsigned,
// 2 for a zero divisor), worked out apart from this code.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/bus.h"
#include "runtime/dispatch.h"
#include "runtime/interp.h"
#include "runtime/irq.h"
#include "tests/replica/replica_fixture.h"

namespace {

using replica::return_sentinel;

constexpr uint32_t flag_n = 1u << 31, flag_z = 1u << 30, flag_c = 1u << 29;

const char* mode_name(cart::mode how) { return how == cart::mode::dispatch ? "dispatch" : "interpreter"; }

struct signed_case {
    uint32_t dividend, divisor;
    uint32_t r0, r1, r2;
    int instructions;
    int n, z;  // flags after a non-zero divisor
};

const signed_case signed_cases[] = {
    {0x00000007, 0x00000000, 0x00000007, 0x00000000, 0, 2, 0, 1},
    {0x80000000, 0x00000001, 0x80000000, 0x00000001, 0x80000000, 366, 1, 0},
    {0x80000000, 0xffffffff, 0x80000000, 0x00000001, 0x80000000, 366, 0, 0},
    {0xfffffff9, 0x00000002, 0xfffffffd, 0x00000002, 0x00000003, 47, 1, 0},
    {0x00000007, 0xfffffffe, 0xfffffffd, 0x00000002, 0x00000003, 47, 1, 0},
    {0xfffffff9, 0xfffffffe, 0x00000003, 0x00000002, 0x00000003, 47, 0, 0},
    {0xffffff9c, 0xfffffff9, 0x0000000e, 0x00000007, 0x0000000e, 69, 0, 0},
    {0x00000064, 0x00000007, 0x0000000e, 0x00000007, 0x0000000e, 69, 0, 1},
    {0x00000000, 0x00000005, 0x00000000, 0x00000005, 0x00000000, 25, 0, 1},
    {0x00000005, 0x00000007, 0x00000000, 0x00000007, 0x00000000, 25, 0, 1},
    {0x00000001, 0x80000000, 0x00000000, 0x80000000, 0x00000000, 25, 1, 0},
    {0x80000000, 0x80000000, 0x00000001, 0x80000000, 0x00000001, 25, 0, 0},
    {0x7fffffff, 0x00000001, 0x7fffffff, 0x00000001, 0x7fffffff, 366, 0, 1},
    {0x7fffffff, 0xffffffff, 0x80000001, 0x00000001, 0x7fffffff, 366, 1, 0},
    {0xffffffff, 0x7fffffff, 0x00000000, 0x7fffffff, 0x00000000, 25, 1, 0},
    {0x00bc614e, 0x000003e8, 0x00003039, 0x000003e8, 0x00003039, 179, 0, 1},
    {0xfffffffb, 0x00000003, 0xffffffff, 0x00000003, 0x00000001, 36, 1, 0},
    {0xfff0f505, 0x0000174d, 0xffffff5b, 0x0000174d, 0x000000a5, 113, 1, 0},
    {0x0000c1d8, 0x000110fd, 0x00000000, 0x000110fd, 0x00000000, 25, 0, 1},
    {0xffffffea, 0x000437f8, 0x00000000, 0x000437f8, 0x00000000, 25, 1, 0},
    {0x084f42b4, 0x0005d9d3, 0x0000016b, 0x0005d9d3, 0x0000016b, 124, 0, 1},
    {0x00765b9b, 0x000440bb, 0x0000001b, 0x000440bb, 0x0000001b, 80, 0, 1},
    {0xfffffceb, 0x00000028, 0xffffffed, 0x00000028, 0x00000013, 80, 1, 0},
    {0xfffffdc7, 0xfffffce1, 0x00000000, 0x0000031f, 0x00000000, 25, 0, 0},
    {0x0000001b, 0xfffd77e7, 0x00000000, 0x00028819, 0x00000000, 25, 1, 0},
    {0x0d1661b4, 0x0002ffe8, 0x0000045c, 0x0002ffe8, 0x0000045c, 146, 0, 1},
    {0x00000424, 0xffffffcf, 0xffffffeb, 0x00000031, 0x00000015, 80, 1, 0},
    {0xfffd639c, 0xffffffff, 0x00029c64, 0x00000001, 0x00029c64, 223, 0, 0},
    {0x003f25d2, 0xffffffbd, 0xffff0eb9, 0x00000043, 0x0000f147, 201, 1, 0},
};

TEST(SignedDivision, QuotientMagnitudesInstructionsAndFlags) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        for (const signed_case& c : signed_cases) {
            SCOPED_TRACE(testing::Message() << mode_name(how) << ": " << std::hex << c.dividend << " / " << c.divisor);
            replica::prepare_call(m, 0x08000218, {c.dividend, c.divisor, 0x22222222, 0x33333333, 0x44444444});
            EXPECT_EQ(replica::run_to(m, return_sentinel, how, 1000), c.instructions);
            EXPECT_EQ(m->regs[0], c.r0);
            EXPECT_EQ(m->regs[1], c.r1);
            EXPECT_EQ(m->regs[4], 0x44444444u);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
            EXPECT_EQ(m->cpsr & 0x3f, 0x1fu);  // ARM state, system mode
            if (c.divisor == 0) {
                // Only the comparison with 0 and the conditional return ran.
                EXPECT_EQ(m->regs[2], 0x22222222u);
                EXPECT_EQ(m->regs[3], 0x33333333u);
                EXPECT_EQ(m->cpsr & 0xf0000000u, flag_z | flag_c);
                continue;
            }
            EXPECT_EQ(m->regs[2], c.r2);
            EXPECT_EQ(m->regs[3], 0u);
            EXPECT_EQ(rd32(m, 0x0203f000 - 4), 0x44444444u);  // r4, saved just below sp
            EXPECT_EQ((m->cpsr & flag_n) != 0, c.n == 1);
            EXPECT_EQ((m->cpsr & flag_z) != 0, c.z == 1);
            EXPECT_NE(m->cpsr & flag_c, 0u);
        }
    }
}

struct unsigned_case {
    uint32_t dividend, divisor, r0, r1;
    int instructions;
};

const unsigned_case unsigned_cases[] = {
    {0x00000007, 0x00000000, 0x00000007, 0x00000000, 2},
    {0xffffffff, 0x00000001, 0xffffffff, 0x00000001, 358},
    {0x80000000, 0x00000003, 0x2aaaaaaa, 0x00000003, 347},
    {0xffffffff, 0xffffffff, 0x00000001, 0xffffffff, 17},
    {0xfffffffe, 0xffffffff, 0x00000000, 0xffffffff, 17},
    {0x00000007, 0x00000002, 0x00000003, 0x00000002, 39},
    {0x00000064, 0x00000007, 0x0000000e, 0x00000007, 61},
    {0x00000000, 0x00000001, 0x00000000, 0x00000001, 17},
    {0x00000001, 0xffffffff, 0x00000000, 0xffffffff, 17},
    {0x80000000, 0x80000000, 0x00000001, 0x80000000, 17},
    {0xdeadbeef, 0x00001234, 0x000c3ba5, 0x00001234, 226},
    {0x00000005, 0x00371e7a, 0x00000000, 0x00371e7a, 17},
    {0x00af1f7f, 0x0002a78d, 0x00000041, 0x0002a78d, 94},
    {0x094bdca5, 0x000322bd, 0x000002f6, 0x000322bd, 127},
    {0x00008d74, 0x0000e053, 0x00000000, 0x0000e053, 17},
    {0x000166b1, 0x00014d92, 0x00000001, 0x00014d92, 28},
    {0x00003364, 0x00000001, 0x00003364, 0x00000001, 171},
    {0x00009a09, 0x0000000f, 0x00000a44, 0x0000000f, 149},
    {0x0000002a, 0x03370870, 0x00000000, 0x03370870, 17},
};

TEST(UnsignedDivision, QuotientInstructionsAndFlags) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        for (const unsigned_case& c : unsigned_cases) {
            SCOPED_TRACE(testing::Message() << mode_name(how) << ": " << std::hex << c.dividend << " / " << c.divisor);
            replica::prepare_call(m, 0x0800027c, {c.dividend, c.divisor, 0x22222222, 0x33333333, 0x44444444});
            EXPECT_EQ(replica::run_to(m, return_sentinel, how, 1000), c.instructions);
            EXPECT_EQ(m->regs[0], c.r0);
            EXPECT_EQ(m->regs[1], c.r1);
            EXPECT_EQ(m->regs[4], 0x44444444u);
            EXPECT_EQ(m->regs[reg_sp], 0x0203f000u);
            if (c.divisor == 0) {
                EXPECT_EQ(m->regs[2], 0x22222222u);
                EXPECT_EQ(m->regs[3], 0x33333333u);
                EXPECT_EQ(m->cpsr & 0xf0000000u, flag_z | flag_c);
                continue;
            }
            EXPECT_EQ(m->regs[2], c.r0);
            EXPECT_EQ(m->regs[3], 0u);
            EXPECT_EQ(m->cpsr & (flag_n | flag_z | flag_c), flag_z | flag_c);
        }
    }
}

using replica::irq_case;
using replica::irq_cases;

constexpr uint32_t idle_pc = 0x08015da4;  // bx lr with lr = itself | 1: a Thumb loop

void prepare_idle(machine* m, uint16_t ie, uint16_t pending) {
    replica::prepare_call(m, idle_pc, {});
    m->cpsr = 0x3f;  // system mode, Thumb, interrupts unmasked
    m->regs[reg_lr] = idle_pc | 1;
    m->irq_active = 0;
    wr32(m, 0x03007ffc, 0x080000fc);
    wr16(m, 0x04000208, 1);
    wr16(m, 0x04000200, ie);
    m->io[0x202] = pending & 0xff;  // raised as the hardware would
    m->io[0x203] = pending >> 8;
    std::memset(m->ewram + (replica::status_address & 0x3ffff), 0, sizeof(replica::status));
}

uint32_t handler_address(machine* m, uint32_t index) {
    return rd32(m, rd32(m, 0x080002c8) + 4 * index) & ~1u;
}

// Runs until the interrupt has ended (dispatch restored the interrupted state),
// without taking another one.
bool finish_interrupt(machine* m, cart::mode how) {
    for (int i = 0; i < 2000 && m->irq_active; ++i) {
        m->budget = 1;
        if (how == cart::mode::interpreter && m->regs[reg_pc] != irq_return_address)
            fallback(m);
        else
            dispatch(m);
    }
    return !m->irq_active;
}

TEST(InterruptDispatcher, PriorityAcknowledgeAndReturn) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        for (const irq_case& c : irq_cases) {
            SCOPED_TRACE(testing::Message() << mode_name(how) << ": IE " << std::hex << c.ie << " IF " << c.pending);
            prepare_idle(m, c.ie, c.pending);
            uint32_t before_regs[16];
            std::memcpy(before_regs, m->regs, sizeof before_regs);
            const uint32_t before_cpsr = m->cpsr;

            irq_check(m);
            ASSERT_TRUE(m->irq_active);
            ASSERT_EQ(m->regs[reg_pc], 0x080000fcu);
            const uint32_t handler = handler_address(m, c.index);
            EXPECT_EQ(replica::run_to(m, handler, how, 200), c.before);
            EXPECT_EQ(m->cpsr & 0x1f, 0x1fu);  // the handler runs in system mode
            EXPECT_EQ(m->cpsr & 0xc0, 0u);     // with interrupts unmasked
            EXPECT_EQ(m->regs[reg_lr], 0x080001f4u);  // returning into the tail
            EXPECT_EQ(m->regs[2], 4 * c.index);
            EXPECT_EQ(rd32(m, 0x04000200) & 0xffff, 0x0008u);  // IE: timer 0 only

            ASSERT_TRUE(finish_interrupt(m, how));
            const replica::status s = replica::read_status(m);
            EXPECT_EQ(s.irqs, 1u);
            EXPECT_EQ(s.last_irq, c.index);
            EXPECT_EQ(rd32(m, 0x04000200), uint32_t(c.ie) | uint32_t(c.if_after) << 16);
            EXPECT_EQ(std::memcmp(before_regs, m->regs, sizeof before_regs), 0);
            EXPECT_EQ(m->cpsr, before_cpsr);
            EXPECT_EQ(m->spsr, before_cpsr);  // the tail wrote back the interrupted status word
            EXPECT_EQ(m->banked_sp[0x12], 0x0203ff00u);
        }
    }
}

// Several pending sources are taken one per interrupt, in priority order.
TEST(InterruptDispatcher, PendingSourcesAreTakenOneAtATime) {
    for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
        SCOPED_TRACE(mode_name(how));
        cart::machine_ptr p = replica::boot_replica();
        ASSERT_TRUE(p);
        machine* m = p.get();
        prepare_idle(m, 0x3fff, 0x0105);  // VBlank, VCount, DMA 0
        for (int k = 0; k < 3; ++k) {
            irq_check(m);
            ASSERT_TRUE(m->irq_active);
            ASSERT_TRUE(finish_interrupt(m, how));
        }
        const replica::status s = replica::read_status(m);
        ASSERT_EQ(s.log_pos, 3u);
        EXPECT_EQ(s.log[0], 1);
        EXPECT_EQ(s.log[1], 3);
        EXPECT_EQ(s.log[2], 8);
        EXPECT_EQ(rd32(m, 0x04000200) >> 16, 0u);
        irq_check(m);
        EXPECT_FALSE(m->irq_active);
    }
}

}  // namespace
