// The guest memory map, the access-width rules and the side effects of I/O
// register stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"

namespace {

using test_support::booted_machine;
using test_support::machine_ptr;

// Names the byte array of the machine record that backs a guest address; none means the address
// has no storage and loads read 0.
enum class region { none, ewram, iwram, io, palette, vram, oam, rom };

// Returns nullptr for region::none, so callers must check before adding an offset.
uint8_t* field(machine* m, region r) {
    switch (r) {
    case region::ewram: return m->ewram;
    case region::iwram: return m->iwram;
    case region::io: return m->io;
    case region::palette: return m->palette;
    case region::vram: return m->vram;
    case region::oam: return m->oam;
    case region::rom: return m->rom;
    case region::none: break;
    }
    return nullptr;
}

struct map_case {
    const char* name;
    uint32_t address;
    region where;      // region::none: loads give 0
    // The offset is taken after all mirroring and folding; it is not the low bits of the address.
    uint32_t offset;   // byte offset within the field
};

// Where a guest address lands, mirrors and the video RAM fold included.
const map_case map_cases[] = {
    {"bios start", 0x00000000, region::none, 0},
    {"bios high", 0x01fffffc, region::none, 0},
    {"ewram start", 0x02000000, region::ewram, 0},
    {"ewram end", 0x0203fffc, region::ewram, 0x3fffc},
    {"ewram mirror", 0x02040010, region::ewram, 0x10},
    {"ewram far mirror", 0x02fc0124, region::ewram, 0x124},
    {"iwram start", 0x03000000, region::iwram, 0},
    {"iwram hook", 0x03007ffc, region::iwram, 0x7ffc},
    {"iwram mirror", 0x03008010, region::iwram, 0x10},
    {"iwram far mirror", 0x03ffff00, region::iwram, 0x7f00},
    {"io dispcnt", 0x04000000, region::io, 0},
    {"io mirror", 0x04000408, region::io, 0x008},
    {"io top", 0x040003fc, region::io, 0x3fc},
    {"palette", 0x05000200, region::palette, 0x200},
    {"palette mirror", 0x05000408, region::palette, 0x008},
    {"vram bitmap", 0x06000010, region::vram, 0x10},
    {"vram sprite tiles", 0x06010000, region::vram, 0x10000},
    {"vram last", 0x06017ffc, region::vram, 0x17ffc},
    {"vram fold", 0x06018000, region::vram, 0x10000},
    {"vram fold end", 0x0601fffc, region::vram, 0x17ffc},
    {"vram 128k mirror", 0x06020008, region::vram, 0x8},
    {"vram mirror fold", 0x06038004, region::vram, 0x10004},
    {"oam", 0x07000100, region::oam, 0x100},
    {"oam mirror", 0x07000500, region::oam, 0x100},
    {"rom start", 0x08000000, region::rom, 0},
    {"rom end", 0x083ffffc, region::rom, 0x3ffffc},
    {"rom repeat in window", 0x08400010, region::rom, 0x10},
    {"rom window 0x09", 0x09000020, region::rom, 0x20},
    {"rom window 0x0a", 0x0a123454, region::rom, 0x123454},
    {"rom window 0x0b", 0x0b000030, region::rom, 0x30},
    {"rom window 0x0c", 0x0c3ffff0, region::rom, 0x3ffff0},
    {"unmapped 0x0e", 0x0e000000, region::none, 0},
    {"unmapped 0x10", 0x10000000, region::none, 0},
    {"unmapped top", 0xfffffffc, region::none, 0},
};

// Every memory the bus can reach holds a recognisable byte pattern.
void fill_memories(machine* m) {
    // Each byte gets (i * 37 + 11 * f + 1) truncated to 8 bits, so neighbouring bytes differ and
    // the same offset usually differs between fields. io is left out so I/O registers keep their
    // boot values.
    uint8_t* fields[] = {m->ewram, m->iwram, m->palette, m->vram, m->oam, m->rom};
    size_t sizes[] = {sizeof(m->ewram), sizeof(m->iwram), sizeof(m->palette),
                      sizeof(m->vram), sizeof(m->oam), sizeof(m->rom)};
    for (size_t f = 0; f < 6; ++f)
        for (size_t i = 0; i < sizes[f]; ++i) fields[f][i] = static_cast<uint8_t>(i * 37 + 11 * f + 1);
}

// Case addresses show the mirroring. EWRAM repeats every 0x40000, so 0x02040010 lands at 0x10.
// IWRAM repeats every 0x8000, so 0x03ffff00 lands at 0x7f00. VRAM repeats every 0x20000, with
// 0x18000–0x1ffff folded down by 0x8000. For example, 0x06038004 leaves 0x18004 after the 128 KiB
// mirror, which folds to 0x10004.
TEST(BusMap, LoadsReachTheRegionOfTheTopByte) {
    auto m = booted_machine();
    fill_memories(m.get());
    for (const auto& c : map_cases) {
        SCOPED_TRACE(c.name);
        if (c.where == region::none) {
            EXPECT_EQ(rd8(m.get(), c.address), 0u);
            EXPECT_EQ(rd16(m.get(), c.address), 0u);
            EXPECT_EQ(rd32(m.get(), c.address), 0u);
            continue;
        }
        uint8_t* p = field(m.get(), c.where) + c.offset;
        // The I/O region is not filled, so four distinct bytes are planted first. The offsets used
        // (0, 8, 0x3fc) are plain-storage registers with no load side effects.
        if (c.where == region::io) {
            for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(0xa1 + i);
        }
        EXPECT_EQ(rd8(m.get(), c.address), p[0]);
        EXPECT_EQ(rd8(m.get(), c.address + 3), p[3]);
        // Wider loads assemble bytes little-endian from the mapped offset.
        EXPECT_EQ(rd16(m.get(), c.address), uint32_t(p[0] | p[1] << 8));
        EXPECT_EQ(rd32(m.get(), c.address), uint32_t(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24));
    }
}

TEST(BusMap, HalfwordAndWordStoresReachTheRegionOfTheTopByte) {
    for (const auto& c : map_cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh machine, so one case's stores cannot show up in the next.
        auto m = booted_machine();
        fill_memories(m.get());
        // Snapshot of the whole image: no halfword or word store may change ROM, whether through
        // 0x08 or through the higher ROM windows.
        std::vector<uint8_t> rom_before(m->rom, m->rom + sizeof(m->rom));
        uint8_t* p = c.where == region::none ? nullptr : field(m.get(), c.where) + c.offset;
        // The I/O cases are plain-storage registers (DISPCNT, BG0CNT, 0x3fc).
        wr16(m.get(), c.address, 0xffffbeef);  // only the low half counts
        if (p && c.where != region::rom) {
            EXPECT_EQ(p[0], 0xef);
            EXPECT_EQ(p[1], 0xbe);
        }
        wr32(m.get(), c.address, 0x12345678);
        if (p && c.where != region::rom) {
            EXPECT_EQ(p[0], 0x78);
            EXPECT_EQ(p[1], 0x56);
            EXPECT_EQ(p[2], 0x34);
            EXPECT_EQ(p[3], 0x12);
        }
        EXPECT_TRUE(std::equal(rom_before.begin(), rom_before.end(), m->rom));
        // Addresses with no storage still load 0 after being stored to.
        if (!p) {
            EXPECT_EQ(rd32(m.get(), c.address), 0u);
        }
    }
}

// Loads wider than a byte are assembled from byte loads: an odd halfword comes
// back with its bytes swapped, a misaligned word rotated by the misalignment.
TEST(BusWidth, MisalignedLoadsRotate) {
    // Trace for 0x02000102: the aligned word is 0x44332211, and rotating it right by 16 gives
    // 0x22114433. For 0x02000101, the halfword at 0x100 is 0x2211 with its bytes swapped, giving
    // 0x1122.
    auto m = booted_machine();
    const uint8_t bytes[] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(m->ewram + 0x100, bytes, 4);
    std::memcpy(m->iwram + 0x200, bytes, 4);
    std::memcpy(m->rom + 0x300, bytes, 4);
    struct {
        uint32_t address;
        uint32_t half, word;
    } cases[] = {
        {0x02000100, 0x2211, 0x44332211},
        {0x02000101, 0x1122, 0x11443322},
        {0x02000102, 0x4433, 0x22114433},
        {0x02000103, 0x3344, 0x33221144},
        {0x03000201, 0x1122, 0x11443322},
        {0x08000303, 0x3344, 0x33221144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(rd16(m.get(), c.address), c.half);
        EXPECT_EQ(rd32(m.get(), c.address), c.word);
    }
}

// Stores ignore the low address bits their width does not use.
TEST(BusWidth, MisalignedStoresRoundDown) {
    // The halfword store to 0x11 lands at 0x10–0x11. The word store to 0x23 lands at 0x20–0x23,
    // and 0x24 stays 0.
    auto m = booted_machine();
    wr16(m.get(), 0x02000011, 0xaabb);
    EXPECT_EQ(m->ewram[0x10], 0xbb);
    EXPECT_EQ(m->ewram[0x11], 0xaa);
    wr32(m.get(), 0x03000023, 0x01020304);
    EXPECT_EQ(m->iwram[0x20], 0x04);
    EXPECT_EQ(m->iwram[0x23], 0x01);
    EXPECT_EQ(m->iwram[0x24], 0x00);
}

// A tiny model of the byte rules: which bytes of the record a byte store of
// 0x5a changes.
struct byte_store_case {
    const char* name;
    uint32_t address;
    region where;
    // first == -1 pairs with count 0; the store must leave the record unchanged.
    int32_t first;   // first changed offset, -1 = nothing changes
    int32_t count;   // changed bytes, all 0x5a
};

// EWRAM and IWRAM change one byte. Palette and VRAM below 0x10000 write the byte into both halves
// of its aligned halfword; for example, 0x05000003 sets 2 and 3. VRAM from 0x10000 (folded mirror
// included), OAM, ROM and unmapped addresses ignore byte stores. 0x06020011 mirrors to 0x11, which
// fills 0x10–0x11.
const byte_store_case byte_store_cases[] = {
    {"ewram single byte", 0x02000007, region::ewram, 7, 1},
    {"iwram single byte", 0x03000006, region::iwram, 6, 1},
    {"palette odd fills its halfword", 0x05000003, region::palette, 2, 2},
    {"palette even fills its halfword", 0x05000010, region::palette, 0x10, 2},
    {"vram bitmap last halfword", 0x0600ffff, region::vram, 0xfffe, 2},
    {"vram bitmap", 0x06001235, region::vram, 0x1234, 2},
    {"vram mirror of bitmap", 0x06020011, region::vram, 0x10, 2},
    {"vram sprite tiles start", 0x06010000, region::vram, -1, 0},
    {"vram sprite tiles end", 0x06017fff, region::vram, -1, 0},
    {"vram folded mirror", 0x06018001, region::vram, -1, 0},
    {"oam", 0x07000001, region::oam, -1, 0},
    {"rom", 0x08000001, region::rom, -1, 0},
    {"bios", 0x00000000, region::none, -1, 0},
    {"unmapped", 0x0f000000, region::none, -1, 0},
};

// The whole record is compared against a second freshly booted machine patched by hand. This only
// passes if two booted machines are byte-identical.
TEST(BusWidth, ByteStoresFollowEachRegionsRule) {
    for (const auto& c : byte_store_cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        auto before = booted_machine();
        // 0x1235a is passed, but only its low byte 0x5a is stored.
        wr8(m.get(), c.address, 0x1235a);  // only the low byte counts
        uint8_t* g = c.where == region::none ? nullptr : field(before.get(), c.where);
        if (c.first >= 0)
            for (int32_t i = 0; i < c.count; ++i) g[c.first + i] = 0x5a;
        EXPECT_EQ(std::memcmp(m.get(), before.get(), sizeof(machine)), 0);
    }
}

// Writing ones to IF clears those requests. For example, 0x0f03 with 0x0101 gives 0x0e02, and a
// store of 0xff to the high byte 0x203 clears only bits 8–15. A word at 0x200 sends its low half
// 0x3fff to IE, and its high half 0x0008 acknowledges bit 3 of 0x0009, leaving 0x0001.
TEST(BusIo, InterruptRequestsAreAcknowledgedByWritingOnes) {
    struct {
        const char* name;
        int width;
        uint32_t address;
        uint32_t value;
        uint16_t if_before;
        uint16_t if_after;
        uint16_t ie_after;
    } cases[] = {
        {"halfword clears the ones", 16, 0x04000202, 0x0101, 0x0f03, 0x0e02, 0},
        {"halfword zero keeps all", 16, 0x04000202, 0x0000, 0x0f03, 0x0f03, 0},
        {"low byte", 8, 0x04000202, 0x01, 0x0003, 0x0002, 0},
        {"high byte leaves the low byte", 8, 0x04000203, 0xff, 0x0f03, 0x0003, 0},
        {"mirror", 16, 0x04000602, 0x0002, 0x0003, 0x0001, 0},
        {"word to IE and IF", 32, 0x04000200, 0x00083fff, 0x0009, 0x0001, 0x3fff},
        {"ones never set a request", 16, 0x04000202, 0xf0f0, 0x0000, 0x0000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        io_write16(m.get(), reg_if, c.if_before);
        if (c.width == 8) wr8(m.get(), c.address, c.value);
        if (c.width == 16) wr16(m.get(), c.address, c.value);
        if (c.width == 32) wr32(m.get(), c.address, c.value);
        EXPECT_EQ(io_read16(m.get(), reg_if), c.if_after);
        EXPECT_EQ(io_read16(m.get(), reg_ie), c.ie_after);
    }
}

// While the timer is stopped, a reload store also sets the counter. Setting bit 7 of the control
// halfword from a stopped state reloads the counter and zeroes the prescale count.
TEST(BusIo, TimerReloadAndStart) {
    auto m = booted_machine();
    wr16(m.get(), 0x04000100, 0xc000);
    EXPECT_EQ(m->timer_reload[0], 0xc000u);
    EXPECT_EQ(m->timer_counter[0], 0xc000u);

    m->timer_prescale[0] = 77;
    wr16(m.get(), 0x04000102, 0x0080);
    EXPECT_EQ(m->timer_counter[0], 0xc000u);
    EXPECT_EQ(m->timer_prescale[0], 0u);
    EXPECT_EQ(io_read16(m.get(), tm_cnt_h(0)), 0x0080);

    // Running: the counter moves on its own; storing the start bit again does
    // not restart it, a new reload waits for the next overflow.
    m->timer_counter[0] = 0xc123;
    m->timer_prescale[0] = 5;
    wr16(m.get(), 0x04000102, 0x0081);
    // With the start bit already set, storing it again keeps both the counter and the prescale
    // count.
    EXPECT_EQ(m->timer_counter[0], 0xc123u);
    EXPECT_EQ(m->timer_prescale[0], 5u);
    EXPECT_EQ(io_read16(m.get(), tm_cnt_h(0)), 0x0081);
    wr16(m.get(), 0x04000100, 0x1234);
    EXPECT_EQ(m->timer_reload[0], 0x1234u);
    EXPECT_EQ(m->timer_counter[0], 0xc123u);

    // Loads see the live counter at the timer's own address, the stored
    // reload value at its mirror.
    EXPECT_EQ(rd8(m.get(), 0x04000100), 0x23u);
    EXPECT_EQ(rd8(m.get(), 0x04000101), 0xc1u);
    EXPECT_EQ(rd16(m.get(), 0x04000100), 0xc123u);
    // A word load at the timer address puts the control halfword 0x0081 in the top half and the
    // live counter in the bottom half.
    EXPECT_EQ(rd32(m.get(), 0x04000100), 0x0081c123u);
    EXPECT_EQ(rd8(m.get(), 0x04000500), 0x34u);
    EXPECT_EQ(rd16(m.get(), 0x04000500), 0x1234u);

    // Stop, then start again: the counter restarts from the reload value.
    wr16(m.get(), 0x04000102, 0x0000);
    EXPECT_EQ(m->timer_counter[0], 0xc123u);
    wr16(m.get(), 0x04000102, 0x0080);
    EXPECT_EQ(m->timer_counter[0], 0x1234u);
}

TEST(BusIo, TimerStoresUseTheLowHalfOnly) {
    auto m = booted_machine();
    // -0x4000 is 0xffffc000 as a word, so the stored low half is 0xc000.
    wr16(m.get(), 0x04000108, static_cast<uint32_t>(-0x4000));  // timer 2, a negative register
    EXPECT_EQ(m->timer_reload[2], 0xc000u);
    EXPECT_EQ(m->timer_counter[2], 0xc000u);
    EXPECT_EQ(io_read16(m.get(), tm_cnt_l(2)), 0xc000);
    wr16(m.get(), 0x0400010a, 0xffff0080);
    EXPECT_EQ(io_read16(m.get(), tm_cnt_h(2)), 0x0080);
}

TEST(BusIo, WordStoreSetsTheReloadBeforeStarting) {
    auto m = booted_machine();
    // The low half (reload 0xfff0) takes effect before the high half's start bit 0x80. So the
    // counter starts from 0xfff0, not from the earlier reload of 0.
    wr32(m.get(), 0x0400010c, 0x00c2fff0);  // timer 3: reload 0xfff0, start
    EXPECT_EQ(m->timer_reload[3], 0xfff0u);
    EXPECT_EQ(m->timer_counter[3], 0xfff0u);
    EXPECT_EQ(io_read16(m.get(), tm_cnt_h(3)), 0x00c2);
}

TEST(BusIo, ByteStoreToATimerHighByteKeepsItsLowByte) {
    auto m = booted_machine();
    wr16(m.get(), 0x04000104, 0x1111);  // timer 1 reload
    wr8(m.get(), 0x04000106, 0x80);     // start via the low control byte
    EXPECT_EQ(m->timer_counter[1], 0x1111u);
    // The byte store merges with the existing low byte 0x11, giving reload 0x2211. The timer is
    // running, so its counter stays 0x1111.
    wr8(m.get(), 0x04000105, 0x22);     // reload high byte only, timer running
    EXPECT_EQ(m->timer_reload[1], 0x2211u);
    EXPECT_EQ(m->timer_counter[1], 0x1111u);
}

// On a store to 0x082, bit 11 resets FIFO A and bit 15 resets FIFO B, and both bits read back as
// 0. For example, 0x0b0f resets only A and stores 0x030f, while 0x770e has neither bit set and is
// stored whole.
TEST(BusIo, SoundControlResetsTheFifos) {
    struct {
        uint32_t value;
        bool reset_a, reset_b;
        uint16_t stored;
    } cases[] = {
        {0x8800, true, true, 0x0000},
        {0x0b0f, true, false, 0x030f},
        {0x8304, false, true, 0x0304},
        {0x770e, false, false, 0x770e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto m = booted_machine();
        for (int f = 0; f < 2; ++f) {
            m->fifo_count[f] = 7;
            m->fifo_read[f] = 9;
        }
        wr16(m.get(), 0x04000082, c.value);
        EXPECT_EQ(m->fifo_count[0], c.reset_a ? 0u : 7u);
        EXPECT_EQ(m->fifo_read[0], c.reset_a ? 0u : 9u);
        EXPECT_EQ(m->fifo_count[1], c.reset_b ? 0u : 7u);
        EXPECT_EQ(m->fifo_read[1], c.reset_b ? 0u : 9u);
        EXPECT_EQ(rd16(m.get(), 0x04000082), c.stored);
    }
}

TEST(BusIo, OwnedAndSerialRegisters) {
    auto m = booted_machine();
    // VCOUNT is planted through io_write16; the guest stores below must not change it.
    io_write16(m.get(), reg_vcount, 0x0042);
    wr16(m.get(), 0x04000130, 0x0000);  // KEYINPUT belongs to the host
    wr8(m.get(), 0x04000130, 0x00);
    wr16(m.get(), 0x04000530, 0x0000);  // and its mirror
    wr16(m.get(), 0x04000006, 0x0099);  // VCOUNT belongs to hardware time
    wr8(m.get(), 0x04000007, 0x01);
    EXPECT_EQ(rd16(m.get(), 0x04000130), 0x03ffu);
    EXPECT_EQ(rd16(m.get(), 0x04000006), 0x0042u);

    // Bit 7 of 0x128 is dropped from stores: 0x0080 reads back 0, and 0x4083 reads back 0x4003.
    wr16(m.get(), 0x04000128, 0x0080);
    EXPECT_EQ(rd16(m.get(), 0x04000128), 0x0000u);
    wr16(m.get(), 0x04000128, 0x4083);
    EXPECT_EQ(rd16(m.get(), 0x04000128), 0x4003u);

    wr16(m.get(), 0x04000004, 0xff3f);  // DISPSTAT is stored whole
    EXPECT_EQ(rd16(m.get(), 0x04000004), 0xff3fu);
}

// The internal reference point is the 28-bit register value, sign from bit 27.
TEST(BusIo, AffineReferencePointReload) {
    struct {
        const char* name;
        uint32_t reg;     // BG2X, BG2Y, BG3X, BG3Y
        uint32_t value;
        int32_t point;
    } cases[] = {
        {"BG2X positive", 0x028, 0x00001234, 0x1234},
        {"BG2X bit 27 is the sign", 0x028, 0x08000000, -0x08000000},
        {"BG2X all ones", 0x028, 0x0fffffff, -1},
        {"BG2X largest", 0x028, 0x07ffffff, 0x07ffffff},
        {"BG2X top bits ignored", 0x028, 0xf0000100, 0x100},
        {"BG2Y", 0x02c, 0x0ffff000, -0x1000},
        {"BG3X", 0x038, 0x00020000, 0x20000},
        {"BG3Y", 0x03c, 0x0800ff00, -0x08000000 + 0xff00},
    };
    // Examples: 0x0fffffff has bit 27 set and becomes -1, while 0xf0000100 drops bits 28–31 and
    // becomes 0x100. The register itself still reads back the full stored word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        wr32(m.get(), 0x04000000 + c.reg, c.value);
        // Registers from 0x38 on belong to the second background; bit 2 of the offset selects Y.
        int index = c.reg >= 0x38 ? 1 : 0;
        bool y = c.reg & 4;
        EXPECT_EQ(y ? m->affine_y[index] : m->affine_x[index], c.point);
        EXPECT_EQ(y ? m->affine_x[index] : m->affine_y[index], 0);
        EXPECT_EQ(m->affine_x[1 - index], 0);
        EXPECT_EQ(m->affine_y[1 - index], 0);
        EXPECT_EQ(rd32(m.get(), 0x04000000 + c.reg), c.value);
    }
}

// A narrower store rebuilds the point from the whole register. For example, 0x0abc0000 has bit 27
// set and becomes 0xfabc0000. Storing 0x0001 in the high half gives 0x00011234, which is positive.
// Then the byte 0x08 at 0x2b makes the register 0x08011234, which sign-extends to 0xf8011234.
TEST(BusIo, AffineHalfStoreUsesTheOtherHalfAsItStands) {
    auto m = booted_machine();
    wr32(m.get(), 0x04000028, 0x0abc0000);
    EXPECT_EQ(m->affine_x[0], static_cast<int32_t>(0xfabc0000u));
    wr16(m.get(), 0x04000028, 0x1234);  // new low half, old high half
    EXPECT_EQ(m->affine_x[0], static_cast<int32_t>(0xfabc1234u));
    wr16(m.get(), 0x0400002a, 0x0001);  // new high half, old low half
    EXPECT_EQ(m->affine_x[0], 0x00011234);
    wr8(m.get(), 0x0400002b, 0x08);     // one byte reloads it too
    EXPECT_EQ(m->affine_x[0], static_cast<int32_t>(0xf8011234u));
    wr16(m.get(), 0x0400042c, 0x0010);  // the 1 KiB mirror of BG2Y
    EXPECT_EQ(m->affine_y[0], 0x10);
}

// An independent ring: bytes append at (read + count) & 31 until 32 are queued.
TEST(BusIo, FifoWordStoresPushBytes) {
    struct {
        const char* name;
        uint32_t address;
        uint32_t count_before, read_before;
        uint32_t value;
        uint32_t count_after;
    } cases[] = {
        {"empty FIFO A", 0x040000a0, 0, 0, 0x12345678, 4},
        {"FIFO A by its upper address", 0x040000a2, 0, 5, 0x12345678, 4},
        {"FIFO B", 0x040000a4, 3, 30, 0x12345678, 7},
        {"FIFO B by its last byte", 0x040000a7, 0, 0, 0x12345678, 4},
        {"two bytes of room", 0x040000a0, 30, 0, 0x12345678, 32},
        {"wrapping write index", 0x040000a0, 28, 6, 0x12345678, 32},
        {"full", 0x040000a4, 32, 11, 0x12345678, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        // Bit 2 of the address picks the FIFO: 0xa0 and 0xa2 reach A, 0xa4 and 0xa7 reach B.
        uint32_t f = (c.address >> 2) & 1;
        for (int i = 0; i < 32; ++i) m->fifo[f][i] = static_cast<int8_t>(0xee);
        m->fifo_count[f] = c.count_before;
        m->fifo_read[f] = c.read_before;
        wr32(m.get(), c.address, c.value);
        EXPECT_EQ(m->fifo_count[f], c.count_after);
        EXPECT_EQ(m->fifo_count[1 - f], 0u);
        EXPECT_EQ(m->fifo_read[f], c.read_before);
        // Bytes are pushed low byte first until the count reaches 32. With count 30, only 0x78 and
        // 0x56 go in. With read 6 and count 28, the tail is at (6 + 28) & 31 = 2, so slots 2–5 are
        // written.
        uint32_t pushed = c.count_after - c.count_before;
        for (uint32_t i = 0; i < 32; ++i) {
            // Unsigned wraparound plus the & 31 mask gives the slot's distance past the old tail,
            // even when the ring has wrapped.
            uint32_t rel = (i - c.read_before - c.count_before) & 31;  // position after the old tail
            uint8_t expect = rel < pushed ? static_cast<uint8_t>(c.value >> (8 * rel)) : 0xee;
            EXPECT_EQ(static_cast<uint8_t>(m->fifo[f][i]), expect) << "slot " << i;
        }
        // A pushing word store is not kept as register storage, so the I/O bytes stay 0.
        for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(m->io[0xa0 + i], 0) << "io byte " << i;
    }
}

// Only word stores to the 0xa0–0xa7 base addresses push. Halfword and byte stores, and word stores
// through the 0x4a0 mirror, land in plain I/O storage, as the load at 0x0a0 shows.
TEST(BusIo, FifoNarrowStoresAndMirrorsArePlainStorage) {
    auto m = booted_machine();
    wr16(m.get(), 0x040000a0, 0x1122);
    wr8(m.get(), 0x040000a6, 0x33);
    EXPECT_EQ(rd16(m.get(), 0x040000a0), 0x1122u);
    EXPECT_EQ(rd16(m.get(), 0x040000a6), 0x0033u);
    wr32(m.get(), 0x040004a0, 0x44556677);  // the mirror is not the FIFO
    EXPECT_EQ(rd32(m.get(), 0x040000a0), 0x44556677u);
    EXPECT_EQ(m->fifo_count[0], 0u);
    EXPECT_EQ(m->fifo_count[1], 0u);
}

TEST(BusIo, ImmediateDmaRunsInsideTheStore) {
    auto m = booted_machine();
    for (uint32_t i = 0; i < 16; ++i) m->ewram[0x100 + i] = static_cast<uint8_t>(0x40 + i);
    wr32(m.get(), 0x040000d4, 0x02000100);  // DMA3SAD
    wr32(m.get(), 0x040000d8, 0x03000200);  // DMA3DAD
    // The low half 8 is the count; the high half 0x8000 sets enable with immediate timing. So 8
    // halfwords, 16 bytes, move before the store returns.
    wr32(m.get(), 0x040000dc, 0x80000008);  // count 8 halfwords, enable, immediate
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(m->iwram[0x200 + i], 0x40 + i);
    // Byte 16 stays 0, showing the count is exact. Afterwards the enable bit reads clear, and both
    // internal addresses have advanced by 16 bytes.
    EXPECT_EQ(m->iwram[0x210], 0);
    EXPECT_EQ(rd16(m.get(), 0x040000de), 0x0000u);  // disabled again
    EXPECT_EQ(m->dma_source[3], 0x02000110u);
    EXPECT_EQ(m->dma_dest[3], 0x03000210u);
}

TEST(BusIo, DmaEnableLoadsTheInternalAddressesOnly) {
    auto m = booted_machine();
    wr32(m.get(), 0x040000b0, 0x02000010);  // DMA0SAD
    wr32(m.get(), 0x040000b4, 0x02000020);  // DMA0DAD
    wr16(m.get(), 0x040000b8, 4);
    m->ewram[0x10] = 0x99;
    // Enable with timing 0x1000 loads the internal addresses from SAD and DAD but copies nothing
    // yet.
    wr16(m.get(), 0x040000ba, 0x9000);  // enable, vertical blank: waits
    EXPECT_EQ(m->dma_source[0], 0x02000010u);
    EXPECT_EQ(m->dma_dest[0], 0x02000020u);
    EXPECT_EQ(m->ewram[0x20], 0);
    EXPECT_EQ(rd16(m.get(), 0x040000ba), 0x9000u);
    // Disabling touches nothing else; enabling again reloads.
    m->dma_source[0] = 0x02000777;
    wr16(m.get(), 0x040000ba, 0x1000);
    EXPECT_EQ(m->dma_source[0], 0x02000777u);
    wr16(m.get(), 0x040000ba, 0x9000);
    EXPECT_EQ(m->dma_source[0], 0x02000010u);
    // Also when the channel is already enabled.
    m->dma_source[0] = 0x02000777;
    wr16(m.get(), 0x040004ba, 0x9000);  // through a 1 KiB mirror
    EXPECT_EQ(m->dma_source[0], 0x02000010u);
}

// The fast paths for plain memory must agree with the byte-by-byte rules.
TEST(BusWidth, WideAccessesMatchTheirByteRules) {
    // A fixed seed makes the 20000 random addresses the same on every run.
    std::mt19937 rng(12345);
    auto a = booted_machine();
    auto b = booted_machine();
    fill_memories(a.get());
    fill_memories(b.get());
    // 0x04 is absent, so no store reaches an I/O register with side effects. The top bytes include
    // ones with no storage, and the ROM windows.
    const uint32_t tops[] = {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08,
                             0x09, 0x0a, 0x0b, 0x0c, 0x0e, 0x0f, 0x80, 0xff};
    for (int i = 0; i < 20000; ++i) {
        uint32_t address = tops[rng() % 16] << 24 | (rng() & 0x00ffffff);
        // Loads: built from byte loads by the width rules.
        uint32_t base2 = address & ~1u;
        uint32_t lo = rd8(a.get(), base2), hi = rd8(a.get(), base2 + 1);
        // An odd address swaps the two bytes of the aligned halfword.
        uint32_t half = (address & 1) ? (lo << 8 | hi) : (hi << 8 | lo);
        ASSERT_EQ(rd16(a.get(), address), half) << std::hex << address;
        uint32_t base4 = address & ~3u;
        uint32_t word = 0;
        for (uint32_t k = 0; k < 4; ++k) word |= rd8(a.get(), base4 + k) << (8 * k);
        uint32_t r = 8 * (address & 3);
        // The aligned word is rotated right by 8 bits per byte of misalignment.
        word = r ? (word >> r | word << (32 - r)) : word;
        ASSERT_EQ(rd32(a.get(), address), word) << std::hex << address;
        // Stores: a word is two halfword stores, low half first.
        uint32_t value = static_cast<uint32_t>(rng());
        wr32(a.get(), address, value);
        wr16(b.get(), base4, value & 0xffff);
        wr16(b.get(), base4 + 2, value >> 16);
    }
    EXPECT_EQ(std::memcmp(a->ewram, b->ewram, sizeof(a->ewram)), 0);
    EXPECT_EQ(std::memcmp(a->iwram, b->iwram, sizeof(a->iwram)), 0);
    EXPECT_EQ(std::memcmp(a->palette, b->palette, sizeof(a->palette)), 0);
    EXPECT_EQ(std::memcmp(a->vram, b->vram, sizeof(a->vram)), 0);
    EXPECT_EQ(std::memcmp(a->oam, b->oam, sizeof(a->oam)), 0);
    EXPECT_EQ(std::memcmp(a->rom, b->rom, sizeof(a->rom)), 0);
}

}  // namespace
