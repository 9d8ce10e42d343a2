// Bad input: random loads and stores of every width to every region and every
// I/O offset, random DMA programs and events. Nothing may crash and nothing
// outside the record may change; the sanitizer build checks the rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/dma.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define NURV_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define NURV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define NURV_POISON(p, n) ((void)(p), (void)(n))
#define NURV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr size_t guard_size = 64 * 1024;
constexpr uint8_t guard_byte = 0xa7;

// A record with a guard band on each side: in every build a stray store shows
// as a changed guard byte, and under the address sanitizer any access to a
// guard faults at once.
class guarded_machine {
public:
    guarded_machine() : raw_(2 * guard_size + sizeof(machine)) {
        std::memset(raw_.data(), guard_byte, raw_.size());
        m_ = reinterpret_cast<machine*>(raw_.data() + guard_size);
        std::memset(static_cast<void*>(m_), 0, sizeof(machine));
        NURV_POISON(raw_.data(), guard_size);
        NURV_POISON(raw_.data() + guard_size + sizeof(machine), guard_size);
    }
    ~guarded_machine() { NURV_UNPOISON(raw_.data(), raw_.size()); }
    machine* get() { return m_; }
    bool guards_intact() {
        NURV_UNPOISON(raw_.data(), raw_.size());
        for (size_t i = 0; i < guard_size; ++i)
            if (raw_[i] != guard_byte || raw_[guard_size + sizeof(machine) + i] != guard_byte) return false;
        return true;
    }

private:
    std::vector<uint8_t> raw_;  // new[]-aligned, enough for the record
    machine* m_;
};

// Values that look like guest addresses make random DMAs reach every region.
uint32_t random_value(std::mt19937& rng) {
    switch (rng() % 4) {
    case 0: return static_cast<uint32_t>(rng());
    case 1: return (0x02 + rng() % 12) << 24 | (rng() & 0x00ffffff);
    case 2: return rng() & 0xffff;
    default: return rng() & 0xff;
    }
}

uint32_t random_address(std::mt19937& rng) {
    switch (rng() % 9) {
    case 8: return 0x040000b0 + rng() % 48;                    // the DMA channels
    case 0:
    case 1:
    case 2: return 0x04000000 | (rng() & 0x3ff);               // the I/O block
    case 3: return 0x04000000 | (rng() & 0x00ffffff);          // its mirrors
    case 4: return 0x0d000000 | (rng() & 0x00ffffff);          // the serial port
    case 5: return static_cast<uint32_t>(rng());               // anywhere
    default: return (rng() % 16) << 24 | (rng() & 0x00ffffff);  // any region
    }
}

void random_access(machine* m, std::mt19937& rng, uint32_t address) {
    uint32_t value = random_value(rng);
    switch (rng() % 6) {
    case 0: (void)rd8(m, address); break;
    case 1: (void)rd16(m, address); break;
    case 2: (void)rd32(m, address); break;
    case 3: wr8(m, address, value); break;
    case 4: wr16(m, address, value); break;
    default: wr32(m, address, value); break;
    }
}

TEST(BusFuzz, RandomAccessesStayInsideTheRecord) {
    const uint32_t seeds[] = {1, 0xc0ffee, 20240607};
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        guarded_machine g;
        machine* m = g.get();
        boot(m, nullptr, nullptr, 0);
        std::mt19937 rng(seed);
        for (size_t i = 0; i < sizeof(m->rom); i += 4) {
            uint32_t v = static_cast<uint32_t>(rng());
            std::memcpy(m->rom + i, &v, 4);
        }
        std::vector<uint8_t> rom(m->rom, m->rom + sizeof(m->rom));

        // Every I/O offset with every width, stores and loads.
        for (uint32_t off = 0; off < 0x400; ++off)
            for (int k = 0; k < 6; ++k) random_access(m, rng, 0x04000000 | off);
        // Then anything anywhere, with DMA events between.
        const uint32_t events[] = {dma_immediate, dma_vblank, dma_hblank, 3, dma_fifo_a, dma_fifo_b, 6, 0xffffffff};
        for (int i = 0; i < 200000; ++i) {
            random_access(m, rng, random_address(rng));
            if (rng() % 64 == 0) dma_event(m, events[rng() % 8]);
        }

        ASSERT_TRUE(g.guards_intact());
        EXPECT_TRUE(std::equal(rom.begin(), rom.end(), m->rom));
        EXPECT_EQ(m->coverage, nullptr);
        EXPECT_EQ(m->save_path, nullptr);
        EXPECT_EQ(m->unknown_log, nullptr);
        EXPECT_EQ(m->dma_active, 0);
        for (int f = 0; f < 2; ++f) {
            EXPECT_LE(m->fifo_count[f], 32u);
            EXPECT_LE(m->fifo_read[f], 31u);
        }
        for (int t = 0; t < 4; ++t) {
            EXPECT_LE(m->timer_counter[t], 0xffffu);
            EXPECT_LE(m->timer_reload[t], 0xffffu);
        }
        EXPECT_LE(m->ee_count, 128u);
        EXPECT_LE(m->ee_read_block, 1024u);
        EXPECT_LE(m->ee_read_pos, 69u);
        for (uint8_t bit : m->ee_bits) EXPECT_LE(bit, 1);
    }
}

}  // namespace
