// DMA channels: start timings, counts, address control, repeat, interrupt
// requests, sound FIFO refills and stores made by a transfer.
#include <gtest/gtest.h>

#include <cstdint>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/dma.h"

namespace {

using test_support::booted_machine;

constexpr uint32_t io = 0x04000000;

// Control word fields as the guest writes them.
constexpr uint32_t dst_inc = 0 << 5, dst_dec = 1 << 5, dst_fixed = 2 << 5, dst_reload = 3 << 5;
constexpr uint32_t src_inc = 0 << 7, src_dec = 1 << 7, src_fixed = 2 << 7, src_inc3 = 3 << 7;
constexpr uint32_t repeat = 1 << 9, words = 1 << 10;
constexpr uint32_t at_once = 0 << 12, at_vblank = 1 << 12, at_hblank = 2 << 12, at_fifo = 3 << 12;
constexpr uint32_t irq = 1 << 14, enable = 1 << 15;

// Programs channel x the way guest code does: addresses and count first, the
// control halfword last (which starts an immediate channel).
void program(machine* m, uint32_t x, uint32_t sad, uint32_t dad, uint32_t count, uint32_t control) {
    wr32(m, io + dma_sad(x), sad);
    wr32(m, io + dma_dad(x), dad);
    wr16(m, io + dma_cnt_l(x), count);
    wr16(m, io + dma_cnt_h(x), control);
}

// Every halfword of the source area carries its own index.
void fill_rom_halfwords(machine* m) {
    for (uint32_t i = 0; i < sizeof(m->rom) / 2; ++i) store16(m->rom + 2 * i, static_cast<uint16_t>(i * 3 + 1));
}

TEST(DmaCount, UnitCountsAndTheMeaningOfZero) {
    struct {
        const char* name;
        uint32_t channel, count, control;
        uint32_t bytes;  // bytes expected at the destination
    } cases[] = {
        {"channel 0, count 0 is 0x4000 halfwords", 0, 0, 0, 0x8000},
        {"channel 2, count 0 is 0x4000 words", 2, 0, words, 0x10000},
        {"channel 3, count 0 is 0x10000 halfwords", 3, 0, 0, 0x20000},
        {"channel 1, count 0x8000 is not masked", 1, 0x8000, 0, 0x10000},
        {"channel 0, count 0xc000 is not masked", 0, 0xc000, 0, 0x18000},
        {"channel 3, count 1", 3, 1, words, 4},
        {"channel 3, count 0xffff words", 3, 0xffff, words, 0x3fffc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        fill_rom_halfwords(m.get());
        std::memset(m->ewram, 0xee, sizeof(m->ewram));
        program(m.get(), c.channel, 0x08000000, 0x02000000, c.count, enable | at_once | c.control);
        EXPECT_EQ(std::memcmp(m->ewram, m->rom, c.bytes), 0);
        if (c.bytes < sizeof(m->ewram)) {
            EXPECT_EQ(m->ewram[c.bytes], 0xee);
        }
        EXPECT_EQ(m->dma_source[c.channel], 0x08000000u + c.bytes);
        EXPECT_EQ(m->dma_dest[c.channel], 0x02000000u + c.bytes);
    }
}

// Four units with each pair of controls; the expected values follow the
// address rules by hand: the source walks up, down or stays, the destination
// likewise, and control 3 reloads the destination from DMAxDAD afterwards.
TEST(DmaAddress, ControlFields) {
    struct {
        const char* name;
        uint32_t control;
        uint32_t src, dst;
        uint16_t expect[6];   // halfwords at iwram 0x100 .. 0x10a
        uint32_t src_after, dst_after;
    } cases[] = {
        {"increment both", src_inc | dst_inc, 0x03000010, 0x03000102,
         {0, 0x10, 0x11, 0x12, 0x13, 0}, 0x03000018, 0x0300010a},
        {"source decrements", src_dec | dst_inc, 0x03000016, 0x03000102,
         {0, 0x13, 0x12, 0x11, 0x10, 0}, 0x0300000e, 0x0300010a},
        {"source fixed", src_fixed | dst_inc, 0x03000012, 0x03000102,
         {0, 0x11, 0x11, 0x11, 0x11, 0}, 0x03000012, 0x0300010a},
        {"source control 3 increments", src_inc3 | dst_inc, 0x03000010, 0x03000102,
         {0, 0x10, 0x11, 0x12, 0x13, 0}, 0x03000018, 0x0300010a},
        {"destination decrements", src_inc | dst_dec, 0x03000010, 0x03000108,
         {0, 0x13, 0x12, 0x11, 0x10, 0}, 0x03000018, 0x03000100},
        {"destination fixed keeps the last unit", src_inc | dst_fixed, 0x03000010, 0x03000104,
         {0, 0, 0x13, 0, 0, 0}, 0x03000018, 0x03000104},
        {"destination reload", src_inc | dst_reload, 0x03000010, 0x03000102,
         {0, 0x10, 0x11, 0x12, 0x13, 0}, 0x03000018, 0x03000102},
        {"odd addresses round down to the unit", src_inc | dst_inc, 0x03000011, 0x03000103,
         {0, 0x10, 0x11, 0x12, 0x13, 0}, 0x03000018, 0x0300010a},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        for (uint32_t i = 0; i < 8; ++i) store16(m->iwram + 0x10 + 2 * i, static_cast<uint16_t>(0x10 + i));
        program(m.get(), 2, c.src, c.dst, 4, enable | at_once | c.control);
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(load16(m->iwram + 0x100 + 2 * i), c.expect[i]) << i;
        EXPECT_EQ(m->dma_source[2], c.src_after);
        EXPECT_EQ(m->dma_dest[2], c.dst_after);
    }
}

TEST(DmaAddress, WordUnitsReadFromTheWordBoundaryBelow) {
    auto m = booted_machine();
    const uint8_t bytes[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    std::memcpy(m->ewram + 0x40, bytes, 8);
    program(m.get(), 3, 0x02000043, 0x03000006, 2, enable | at_once | words);
    EXPECT_EQ(std::memcmp(m->iwram + 4, bytes, 8), 0);  // destination rounded too
    EXPECT_EQ(m->dma_source[3], 0x02000048u);
}

TEST(DmaTiming, ChannelsRunOnlyOnTheirOwnEvent) {
    struct {
        const char* name;
        uint32_t channel, start;
        uint32_t runs_on;  // the one event that runs it; 99 = none
    } cases[] = {
        {"vertical blank", 0, at_vblank, dma_vblank},
        {"horizontal blank", 3, at_hblank, dma_hblank},
        {"channel 0 sound start never runs", 0, at_fifo, 99},
        {"channel 3 sound start never runs", 3, at_fifo, 99},
    };
    const uint32_t events[] = {dma_immediate, dma_vblank, dma_hblank, dma_fifo_a, dma_fifo_b};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t event : events) {
            SCOPED_TRACE(event);
            auto m = booted_machine();
            store16(m->ewram, 0x4321);
            // Destination FIFO A, so that a refill event would find it aimed.
            uint32_t dad = c.start == at_fifo ? io + reg_fifo_a : 0x03000000;
            program(m.get(), c.channel, 0x02000000, dad, 1, enable | c.start | dst_fixed);
            EXPECT_EQ(load16(m->iwram), 0);  // nothing runs at the store
            dma_event(m.get(), event);
            bool ran = event == c.runs_on;
            EXPECT_EQ(load16(m->iwram), ran ? 0x4321 : 0);
            EXPECT_EQ(m->fifo_count[0], 0u);
            // Without repeat a channel that ran is disabled, one that did not stays armed.
            EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(c.channel)),
                      ran ? (c.start | dst_fixed) : (enable | c.start | dst_fixed));
            EXPECT_EQ(m->dma_active, 0);
        }
    }
}

TEST(DmaRepeat, ImmediateChannelsAreDisabledEvenWithRepeat) {
    auto m = booted_machine();
    program(m.get(), 1, 0x02000000, 0x03000000, 2, enable | at_once | repeat | irq | words);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(1)), repeat | irq | words);
}

TEST(DmaRepeat, HblankRepeatWithReloadRewritesTheSameBlock) {
    auto m = booted_machine();
    for (uint32_t i = 0; i < 64; ++i) m->ewram[i] = static_cast<uint8_t>(i + 1);
    program(m.get(), 0, 0x02000000, 0x03000100, 2, enable | at_hblank | repeat | dst_reload | words);
    for (uint32_t line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        dma_event(m.get(), dma_hblank);
        // Each line copies the next 8 source bytes over the same destination.
        EXPECT_EQ(std::memcmp(m->iwram + 0x100, m->ewram + 8 * line, 8), 0);
        EXPECT_EQ(m->iwram[0x108], 0);
        EXPECT_EQ(m->dma_source[0], 0x02000000u + 8 * (line + 1));
        EXPECT_EQ(m->dma_dest[0], 0x03000100u);
        EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(0)), enable | at_hblank | repeat | dst_reload | words);
    }
}

TEST(DmaRepeat, RepeatContinuesFromTheInternalAddresses) {
    auto m = booted_machine();
    for (uint32_t i = 0; i < 16; ++i) m->ewram[i] = static_cast<uint8_t>(0x80 + i);
    program(m.get(), 2, 0x02000000, 0x03000000, 2, enable | at_vblank | repeat);
    dma_event(m.get(), dma_vblank);
    dma_event(m.get(), dma_vblank);
    EXPECT_EQ(std::memcmp(m->iwram, m->ewram, 8), 0);
    EXPECT_EQ(m->dma_dest[2], 0x03000008u);
    // Without repeat the second event finds the channel disabled.
    auto n = booted_machine();
    for (uint32_t i = 0; i < 16; ++i) n->ewram[i] = static_cast<uint8_t>(0x80 + i);
    program(n.get(), 2, 0x02000000, 0x03000000, 2, enable | at_vblank);
    dma_event(n.get(), dma_vblank);
    dma_event(n.get(), dma_vblank);
    EXPECT_EQ(std::memcmp(n->iwram, n->ewram, 4), 0);
    EXPECT_EQ(load32(n->iwram + 4), 0u);
}

TEST(DmaInterrupt, EndOfTransferRequestsTheChannelsInterrupt) {
    for (uint32_t x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        auto m = booted_machine();
        io_write16(m.get(), reg_if, 0x0005);
        program(m.get(), x, 0x02000000, 0x03000000, 1, enable | at_once | irq);
        EXPECT_EQ(io_read16(m.get(), reg_if), 0x0005 | (0x100 << x));
        program(m.get(), x, 0x02000000, 0x03000000, 1, enable | at_once);
        EXPECT_EQ(io_read16(m.get(), reg_if), 0x0005 | (0x100 << x));
    }
}

TEST(DmaFifo, RefillsGoToTheFifoThatAsked) {
    struct {
        const char* name;
        uint32_t channel;
        uint32_t dad;
        uint32_t event;
        bool runs;
    } cases[] = {
        {"channel 1 to FIFO A on event A", 1, 0x040000a0, dma_fifo_a, true},
        {"channel 2 to FIFO A on event A", 2, 0x040000a0, dma_fifo_a, true},
        {"channel 1 to FIFO B on event B", 1, 0x040000a4, dma_fifo_b, true},
        {"channel 1 to FIFO B ignores event A", 1, 0x040000a4, dma_fifo_a, false},
        {"channel 2 to FIFO A ignores event B", 2, 0x040000a0, dma_fifo_b, false},
        {"a mirror is not the FIFO", 1, 0x040004a0, dma_fifo_a, false},
        {"channel 0 never refills", 0, 0x040000a0, dma_fifo_a, false},
        {"channel 3 never refills", 3, 0x040000a4, dma_fifo_b, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        for (uint32_t i = 0; i < 32; ++i) m->ewram[i] = static_cast<uint8_t>(0xc0 + i);
        // Count and destination control are ignored by a refill.
        program(m.get(), c.channel, 0x02000000, c.dad, 1, enable | at_fifo | repeat | words | dst_inc);
        dma_event(m.get(), c.event);
        uint32_t f = c.dad == 0x040000a4 ? 1 : 0;
        EXPECT_EQ(m->fifo_count[f], c.runs ? 16u : 0u);
        if (c.runs) {
            for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(static_cast<uint8_t>(m->fifo[f][i]), 0xc0 + i);
            EXPECT_EQ(m->dma_source[c.channel], 0x02000010u);
            EXPECT_EQ(m->dma_dest[c.channel], c.dad);
            dma_event(m.get(), c.event);  // repeat: the next 16 bytes
            EXPECT_EQ(m->fifo_count[f], 32u);
            EXPECT_EQ(static_cast<uint8_t>(m->fifo[f][16]), 0xd0);
        }
        EXPECT_EQ(m->fifo_count[1 - f], 0u);
    }
}

TEST(DmaFifo, RefillWithoutRepeatRunsOnce) {
    auto m = booted_machine();
    program(m.get(), 1, 0x02000000, 0x040000a0, 0, enable | at_fifo | words);
    dma_event(m.get(), dma_fifo_a);
    dma_event(m.get(), dma_fifo_a);
    EXPECT_EQ(m->fifo_count[0], 16u);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(1)), at_fifo | words);
}

TEST(DmaEeprom, TransfersToOrFromThePortPrimeTheProtocol) {
    auto m = booted_machine();
    // Leftovers of an unfinished command must not count toward the new one.
    m->ee_count = 50;
    m->ee_expect = 81;
    const uint16_t read_block_2[9] = {1, 1, 0, 0, 0, 0, 1, 0, 0};
    std::memcpy(m->ewram, read_block_2, sizeof(read_block_2));
    program(m.get(), 3, 0x02000000, 0x0d000000, 9, enable | at_once);
    EXPECT_EQ(m->ee_read_block, 3u);
    EXPECT_EQ(m->ee_count, 0u);
    EXPECT_EQ(m->ee_expect, 0u);

    // A transfer from the port restarts the answer at its first dummy bit.
    m->ee_read_pos = 40;
    std::memset(m->ewram + 0x100, 0xff, 4);
    program(m.get(), 3, 0x0dffff00, 0x02000100, 2, enable | at_once);
    EXPECT_EQ(m->ee_read_pos, 2u);
    EXPECT_EQ(load32(m->ewram + 0x100), 0u);

    // The length armed is the unit count, even one the buffer cannot hold.
    program(m.get(), 3, 0x02000000, 0x0dffff00, 200, enable | at_once);
    EXPECT_EQ(m->ee_expect, 200u);
    EXPECT_EQ(m->ee_count, 128u);
    EXPECT_EQ(m->ee_read_block, 3u);
}

// Stores made by a running transfer land in the registers but start nothing.
TEST(DmaNesting, TransferStoresToControlRegistersStartNothing) {
    auto m = booted_machine();
    // Channel 0 is armed for vertical blank with its internal addresses loaded.
    program(m.get(), 0, 0x02000200, 0x03000200, 1, enable | at_vblank);
    store16(m->ewram + 0x200, 0x5151);
    // Channel 3 writes a new DMA0 register set, enabling channel 0 for an
    // immediate start with other addresses.
    uint8_t* regs = m->ewram + 0x100;
    uint32_t new_regs[3] = {0x02000300, 0x03000300, (enable | at_once) << 16 | 1};
    std::memcpy(regs, new_regs, 12);
    program(m.get(), 3, 0x02000100, io + dma_sad(0), 3, enable | at_once | words);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(0)), enable | at_once);
    EXPECT_EQ(m->dma_source[0], 0x02000200u);  // not reloaded
    EXPECT_EQ(m->dma_dest[0], 0x03000200u);
    EXPECT_EQ(load16(m->iwram + 0x200), 0);    // channel 0 did not run
    EXPECT_EQ(load16(m->iwram + 0x300), 0);
    // The next immediate event runs it from the addresses it already had.
    dma_event(m.get(), dma_immediate);
    EXPECT_EQ(load16(m->iwram + 0x200), 0x5151);
    EXPECT_EQ(load16(m->iwram + 0x300), 0);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(0)), at_once);
}

TEST(DmaNesting, AChannelEnabledByAnEarlierChannelRunsAtItsTurn) {
    auto m = booted_machine();
    wr32(m.get(), io + dma_sad(2), 0x02000400);
    wr32(m.get(), io + dma_dad(2), 0x03000400);
    m->dma_source[2] = 0x02000500;  // what its internal addresses held
    m->dma_dest[2] = 0x03000500;
    store16(m->ewram + 0x400, 0x4444);
    store16(m->ewram + 0x500, 0x5555);
    // Channel 1 stores count 1 and an immediate control into DMA2CNT.
    uint32_t cnt = (enable | at_once) << 16 | 1;
    std::memcpy(m->ewram + 0x10, &cnt, 4);
    program(m.get(), 1, 0x02000010, io + dma_cnt_l(2), 1, enable | at_once | words);
    EXPECT_EQ(load16(m->iwram + 0x500), 0x5555);
    EXPECT_EQ(load16(m->iwram + 0x400), 0);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(2)), at_once);
}

TEST(DmaNesting, AChannelsOwnControlStoreIsReplaced) {
    auto m = booted_machine();
    uint16_t junk = 0xf1e0;
    std::memcpy(m->ewram + 0x20, &junk, 2);
    program(m.get(), 0, 0x02000020, io + dma_cnt_h(0), 1, enable | at_once | dst_fixed);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(0)), at_once | dst_fixed);
}

TEST(DmaNesting, NoEventRunsWhileADmaIsActive) {
    auto m = booted_machine();
    program(m.get(), 0, 0x02000000, 0x03000000, 1, enable | at_vblank);
    store16(m->ewram, 0x7777);
    m->dma_active = 1;
    dma_event(m.get(), dma_vblank);
    EXPECT_EQ(load16(m->iwram), 0);
    EXPECT_EQ(m->dma_active, 1);
    EXPECT_EQ(rd16(m.get(), io + dma_cnt_h(0)), enable | at_vblank);
    m->dma_active = 0;
    dma_event(m.get(), dma_vblank);
    EXPECT_EQ(load16(m->iwram), 0x7777);
}

TEST(DmaIo, TransfersIntoRegistersActLikeStores) {
    auto m = booted_machine();
    // A word DMA with a fixed destination pushes into FIFO B like guest stores.
    for (uint32_t i = 0; i < 8; ++i) m->ewram[i] = static_cast<uint8_t>(i + 1);
    program(m.get(), 3, 0x02000000, io + reg_fifo_b, 2, enable | at_once | words | dst_fixed);
    EXPECT_EQ(m->fifo_count[1], 8u);
    EXPECT_EQ(m->fifo[1][7], 8);
    // A halfword DMA into IF acknowledges instead of storing.
    io_write16(m.get(), reg_if, 0x00ff);
    store16(m->ewram + 0x10, 0x000f);
    program(m.get(), 3, 0x02000010, io + reg_if, 1, enable | at_once);
    EXPECT_EQ(io_read16(m.get(), reg_if), 0x00f0);
}

}  // namespace
