// Random instruction words and halfwords from random machine states: each one
// executes or stops the run as unsupported, and nothing else happens to the
// host (the sanitizer build checks for memory errors and undefined
// behaviour along the way).
#include <random>

#include "cpu_fixture.h"
#include "runtime/interp.h"

namespace {

class interp_random : public cpu_test::cpu {
protected:
    std::mt19937 rng{20240601};

    void SetUp() override {
        // Random contents everywhere code and data may be.
        fill(m->ewram, sizeof m->ewram);
        fill(m->iwram, sizeof m->iwram);
        fill(m->palette, sizeof m->palette);
        fill(m->vram, sizeof m->vram);
        fill(m->oam, sizeof m->oam);
        fill(m->rom, sizeof m->rom);
    }
    void fill(uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; i += 4) {
            uint32_t v = rng();
            std::memcpy(p + i, &v, 4);
        }
    }
    // Half the registers point into mapped memory, the rest are anything.
    uint32_t random_value() {
        static const uint32_t bases[] = {0x02000000, 0x03000000, 0x04000000, 0x05000000,
                                         0x06000000, 0x07000000, 0x08000000, 0x00000000};
        uint32_t v = rng();
        if (v & 1) return v;
        return bases[(v >> 1) & 7] + ((v >> 4) & 0x3FFFF);
    }
    void randomise_state(bool thumb) {
        for (uint32_t r = 0; r < 15; ++r) m->regs[r] = random_value();
        // Keep copy-service counts small so that one SWI cannot copy megabytes.
        m->regs[2] &= 0xFFE003FF;
        for (uint32_t i = 0; i < 32; ++i) {
            m->banked_sp[i] = random_value();
            m->banked_lr[i] = random_value();
        }
        m->cpsr = (rng() & ~cpsr_t) | (thumb ? cpsr_t : 0);
        m->spsr = rng();
        m->stopped = 0;
        m->halted = 0;
        m->irq_active = rng() & 1;
        m->budget = 1000;
        io_write16(m, reg_ie, 0);  // no interrupt entry in this test
    }
    void run(bool thumb, int count) {
        ::testing::internal::CaptureStderr();  // unsupported BIOS services report there
        for (int i = 0; i < count; ++i) {
            randomise_state(thumb);
            const uint32_t pc = 0x03000000 + (rng() & 0x7FFC) + (thumb ? (rng() & 2) : 0);
            m->regs[reg_pc] = pc;
            const uint32_t instruction = rng();
            if (thumb)
                wr16(m, pc, instruction);
            else
                wr32(m, pc, instruction);
            const uint64_t steps = m->fallback_steps;
            const uint32_t unsupported = m->unsupported;
            fallback(m);
            ASSERT_EQ(m->fallback_steps, steps + 1) << std::hex << instruction;
            if (m->stopped)
                ASSERT_EQ(m->unsupported, unsupported + 1) << std::hex << instruction;
            else
                ASSERT_EQ(m->unsupported, unsupported) << std::hex << instruction;
        }
        ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(interp_random, ArmWords) { run(false, 60000); }

TEST_F(interp_random, ThumbHalfwords) { run(true, 60000); }

}  // namespace
