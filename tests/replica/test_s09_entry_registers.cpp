// The long routine at 0x08002854 takes one argument, the caller's counter in
// r0. Whatever else the caller leaves in r1-r3 and r12 must not reach what
// the routine writes: two runs along its shortest way that differ only in
// those registers, along any of a table of ways through, leave the same
// records, the same frame and the same registers when they reach the tail at
// 0x08003786.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/bus.h"
#include "tests/replica/replica_fixture.h"

namespace {

using cart::mode;

constexpr uint32_t thumb_bit = 0x20;
constexpr uint32_t control_block = 0x0200c880;
constexpr uint32_t records_first = 0x0200c800;
constexpr uint32_t records_end = 0x0200d000;  // every record the routine writes lies below

// The callees the routine reaches; where the image lacks one, a bx lr stands in.
void stand_in_callees(machine* m) {
    for (uint32_t a : {0x08005f48u, 0x08005dd4u}) {
        uint8_t* h = &m->rom[a & 0x3fffff];
        if (h[0] == 0xff && h[1] == 0xff) {
            h[0] = 0x70;
            h[1] = 0x47;
        }
    }
}

// Control bytes 0-31 choose the way through (bit k of `ways`: byte k is 1);
// one pass of each counted loop; the tail's words all 1.
void choose_way(machine* m, uint32_t ways) {
    for (uint32_t i = 0; i < 0x60; ++i) wr8(m, control_block + i, 0);
    for (uint32_t k = 0; k < 32; ++k) wr8(m, control_block + k, (ways >> k) & 1u);
    wr32(m, control_block + 0x40, 8);
    wr32(m, control_block + 0x44, 8);
    for (uint32_t w = 0x4c; w <= 0x5c; w += 4) wr32(m, control_block + w, 1);
}

// The shortest way (the routine's header lists its bytes), then ways that
// pass the record stores and the parked values the shortest one skips.
constexpr uint32_t ways[] = {
    (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 6) | (1u << 9) | (1u << 13) | (1u << 14) |
        (1u << 18) | (1u << 20) | (1u << 23) | (1u << 25) | (1u << 27) | (1u << 28) | (1u << 29) | (1u << 30),
    0x00000000u, 0xffffffffu, 0x55555555u, 0xaaaaaaaau, 0x0f0f0f0fu, 0xf0f0f0f0u, 0x33333333u, 0xccccccccu,
};

struct outcome {
    std::vector<uint8_t> records;
    std::vector<uint8_t> frame;
    uint32_t regs[16];
};

// Runs 0x08002854 with r0 = 5 and the given leftovers in r1-r3 and r12 up to
// its run-on into 0x08003786.
outcome run(mode how, uint32_t way, uint32_t leftover) {
    cart::machine_ptr p = replica::boot_replica();
    machine* m = p.get();
    stand_in_callees(m);
    choose_way(m, way);
    std::vector<uint32_t> regs(13, 0);
    regs[0] = 5;
    regs[1] = leftover;
    regs[2] = leftover ^ 0x00ff00ffu;
    regs[3] = leftover + 0x1234u;
    regs[12] = ~leftover;
    for (int i = 4; i <= 11; ++i) regs[i] = 0x5a000000u + static_cast<uint32_t>(i) * 0x01010101u;
    replica::prepare_call(m, 0x08002854, regs);
    m->cpsr |= thumb_bit;
    m->regs[reg_lr] = replica::return_sentinel | 1;
    const uint32_t sp = m->regs[reg_sp];
    EXPECT_GE(replica::run_to(m, 0x08003786, how, 200000), 0);
    outcome o;
    for (uint32_t a = records_first; a < records_end; ++a) o.records.push_back(static_cast<uint8_t>(rd8(m, a)));
    for (uint32_t a = sp - 300; a < sp; ++a) o.frame.push_back(static_cast<uint8_t>(rd8(m, a)));
    std::memcpy(o.regs, m->regs, sizeof o.regs);
    return o;
}

TEST(Set9EntryRegisters, LeftoversInR1ToR3AndR12DoNotReachTheRecords) {
    for (mode how : {mode::dispatch, mode::interpreter}) {
        for (uint32_t way : ways) {
            SCOPED_TRACE(testing::Message() << (how == mode::dispatch ? "dispatch" : "interpreter") << " way "
                                            << std::hex << way);
            const outcome a = run(how, way, 0x0200c9c0u);
            const outcome b = run(how, way, 0x7e5a3c01u);
            EXPECT_EQ(a.records, b.records);
            EXPECT_EQ(a.frame, b.frame);
            for (int r = 0; r < 16; ++r)
                if (r != 12) EXPECT_EQ(a.regs[r], b.regs[r]) << "r" << r;
        }
    }
}

}  // namespace
