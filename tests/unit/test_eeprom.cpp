// The serial EEPROM protocol as the guest drives it: commands sent by one DMA
// to the port, answers collected by another DMA from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/eeprom.h"

namespace {

using test_support::booted_machine;

constexpr uint32_t port = 0x0d000000;
constexpr uint32_t io = 0x04000000;

// A command as the chip expects it: start bit, request type (1 read, 0 write),
// the address most significant bit first, for a write the 64 data bits (each
// byte bit 7 first), then a stop bit.
std::vector<uint16_t> command(bool read, uint32_t address, uint32_t address_bits,
                              const uint8_t* data = nullptr) {
    std::vector<uint16_t> bits = {1, static_cast<uint16_t>(read ? 1 : 0)};
    for (uint32_t i = address_bits; i-- > 0;) bits.push_back((address >> i) & 1);
    if (data)
        for (int byte = 0; byte < 8; ++byte)
            for (int bit = 7; bit >= 0; --bit) bits.push_back((data[byte] >> bit) & 1);
    bits.push_back(0);
    return bits;
}

// Sends the bits through DMA 3, one halfword per bit, as the game does.
void send(machine* m, const std::vector<uint16_t>& bits) {
    std::memcpy(m->ewram + 0x1000, bits.data(), 2 * bits.size());
    wr32(m, io + dma_sad(3), 0x02001000);
    wr32(m, io + dma_dad(3), port);
    wr32(m, io + dma_cnt_l(3), 0x80000000u | static_cast<uint32_t>(bits.size()));
}

// Collects `count` bits through DMA 3.
std::vector<uint16_t> receive(machine* m, uint32_t count) {
    wr32(m, io + dma_sad(3), port);
    wr32(m, io + dma_dad(3), 0x02002000);
    wr32(m, io + dma_cnt_l(3), 0x80000000u | count);
    std::vector<uint16_t> out(count);
    std::memcpy(out.data(), m->ewram + 0x2000, 2 * count);
    return out;
}

// The stream a read answers with: four 0 bits, then the block bit 7 first.
std::vector<uint16_t> expected_stream(const uint8_t* block) {
    std::vector<uint16_t> bits(4, 0);
    for (int byte = 0; byte < 8; ++byte)
        for (int bit = 7; bit >= 0; --bit) bits.push_back((block[byte] >> bit) & 1);
    return bits;
}

void fill_image(machine* m) {
    for (uint32_t i = 0; i < sizeof(m->eeprom); ++i) m->eeprom[i] = static_cast<uint8_t>(i * 131 + 7);
}

TEST(EepromRead, SixBitReadOfBlockThree) {
    auto m = booted_machine();
    fill_image(m.get());
    send(m.get(), {1, 1, 0, 0, 0, 0, 1, 1, 0});
    EXPECT_EQ(receive(m.get(), 68), expected_stream(m->eeprom + 24));
    // The read is over: the chip answers 1 from now on.
    EXPECT_EQ(rd16(m.get(), port), 1u);
    EXPECT_EQ(rd16(m.get(), port), 1u);
    EXPECT_EQ(rd8(m.get(), port + 0x123), 1u);
    EXPECT_FALSE(m->ee_dirty);
}

TEST(EepromRead, AddressWidthFollowsTheCommandLength) {
    struct {
        const char* name;
        uint32_t address;      // as sent
        uint32_t width;        // address bits sent
        uint32_t block;        // block that answers
    } cases[] = {
        {"6-bit", 0x2a, 6, 0x2a},
        {"6-bit highest", 0x3f, 6, 0x3f},
        {"14-bit", 0x3ff, 14, 0x3ff},
        {"14-bit top bits ignored", 0x3c05, 14, 5},
        {"14-bit mid", 0x0123, 14, 0x123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        fill_image(m.get());
        auto cmd = command(true, c.address, c.width);
        ASSERT_EQ(cmd.size(), c.width == 6 ? 9u : 17u);
        send(m.get(), cmd);
        EXPECT_EQ(receive(m.get(), 68), expected_stream(m->eeprom + 8 * c.block));
    }
}

TEST(EepromWrite, WriteCommandsChangeOneBlock) {
    struct {
        const char* name;
        uint32_t address, width;
        uint32_t block;
        uint8_t data[8];
    } cases[] = {
        {"6-bit, all ones", 0, 6, 0, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {"6-bit pattern", 0x3f, 6, 0x3f, {0x01, 0x80, 0x5a, 0xa5, 0x00, 0xff, 0x12, 0x34}},
        {"14-bit top bits ignored", 0x3c05, 14, 5, {0xde, 0xad, 0xbe, 0xef, 0x01, 0x23, 0x45, 0x67}},
        {"14-bit last block", 0x3ff, 14, 0x3ff, {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = booted_machine();
        std::memset(m->eeprom, 0x00, sizeof(m->eeprom));
        std::vector<uint8_t> expect(m->eeprom, m->eeprom + sizeof(m->eeprom));
        std::memcpy(expect.data() + 8 * c.block, c.data, 8);
        auto cmd = command(false, c.address, c.width, c.data);
        ASSERT_EQ(cmd.size(), c.width == 6 ? 73u : 81u);
        send(m.get(), cmd);
        EXPECT_EQ(std::memcmp(m->eeprom, expect.data(), expect.size()), 0);
        EXPECT_TRUE(m->ee_dirty);
        EXPECT_EQ(m->ee_count, 0u);
        EXPECT_EQ(m->ee_expect, 0u);
        // No busy time: the chip reports ready at once.
        EXPECT_EQ(rd16(m.get(), port), 1u);
        // Reading the block back gives the data written.
        send(m.get(), command(true, c.address, c.width));
        EXPECT_EQ(receive(m.get(), 68), expected_stream(c.data));
    }
}

TEST(EepromWrite, AWriteDoesNotEndAPendingRead) {
    auto m = booted_machine();
    fill_image(m.get());
    send(m.get(), command(true, 7, 6));
    const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    send(m.get(), command(false, 9, 6, data));
    EXPECT_EQ(m->ee_read_block, 8u);
    EXPECT_EQ(receive(m.get(), 68), expected_stream(m->eeprom + 56));
}

TEST(EepromProtocol, BitsWithoutADmaCompleteNothing) {
    auto m = booted_machine();
    fill_image(m.get());
    std::vector<uint8_t> image(m->eeprom, m->eeprom + sizeof(m->eeprom));
    const uint32_t bits[] = {1, 1, 0, 0, 0, 0, 1, 1, 0, 2, 3, 0xfffe, 0xffff};
    for (uint32_t b : bits) wr16(m.get(), port + 0x40, b);
    wr8(m.get(), port + 1, 0x81);
    wr32(m.get(), port, 0x00010000);  // two bits: 0, then 1
    ASSERT_EQ(m->ee_count, 16u);
    const uint8_t expect[16] = {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1};
    EXPECT_EQ(std::memcmp(m->ee_bits, expect, 16), 0);
    EXPECT_EQ(m->ee_read_block, 0u);
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(std::memcmp(m->eeprom, image.data(), image.size()), 0);
}

TEST(EepromProtocol, BitsBeyondTheBufferAreDropped) {
    auto m = booted_machine();
    for (int i = 0; i < 140; ++i) wr16(m.get(), port, 1);
    EXPECT_EQ(m->ee_count, 128u);
    // A command longer than the buffer can never complete.
    m->ee_count = 0;
    m->ee_expect = 129;
    for (int i = 0; i < 140; ++i) wr16(m.get(), port, 0);
    EXPECT_EQ(m->ee_expect, 129u);
    EXPECT_EQ(m->ee_count, 128u);
    EXPECT_FALSE(m->ee_dirty);
}

TEST(EepromProtocol, LoadWidthsMoveTheStreamByLanes) {
    auto m = booted_machine();
    std::memset(m->eeprom + 8, 0xb6, 8);  // 1011 0110 ...
    send(m.get(), command(true, 1, 6));
    // The stream is 0 0 0 0, then 1 0 1 1 0 1 1 0 per data byte.
    EXPECT_EQ(rd32(m.get(), port), 0u);           // four dummy bits, one per byte lane
    EXPECT_EQ(rd32(m.get(), port), 0x01010001u);  // 1, 0, 1, 1 in lanes 0..3
    EXPECT_EQ(rd32(m.get(), port), 0x00010100u);  // 0, 1, 1, 0
    EXPECT_EQ(rd16(m.get(), port), 1u);           // one bit per halfword
    EXPECT_EQ(rd8(m.get(), port), 0u);            // and per byte
    // A misaligned word rotates its four bits (1, 1, 0, 1) like any other.
    EXPECT_EQ(rd32(m.get(), port + 1), 0x01010001u);
    EXPECT_EQ(m->ee_read_pos, 18u);
}

TEST(EepromRead, IdleChipAnswersOne) {
    auto m = booted_machine();
    EXPECT_EQ(rd16(m.get(), port), 1u);
    EXPECT_EQ(rd8(m.get(), 0x0dfffffe), 1u);
    EXPECT_EQ(rd32(m.get(), port), 0x01010101u);
}

TEST(EepromRead, ANewReadReplacesAPendingOne) {
    auto m = booted_machine();
    fill_image(m.get());
    send(m.get(), command(true, 1, 6));
    for (int i = 0; i < 10; ++i) rd16(m.get(), port);
    send(m.get(), command(true, 2, 6));
    // Read by the processor, bit by bit: the new stream starts from its top.
    std::vector<uint16_t> got;
    for (int i = 0; i < 68; ++i) got.push_back(static_cast<uint16_t>(rd16(m.get(), port)));
    EXPECT_EQ(got, expected_stream(m->eeprom + 16));
}

TEST(EepromRead, ATransferFromThePortStartsAgainAtTheDummyBits) {
    auto m = booted_machine();
    fill_image(m.get());
    send(m.get(), command(true, 4, 6));
    for (int i = 0; i < 30; ++i) rd16(m.get(), port);
    EXPECT_EQ(receive(m.get(), 68), expected_stream(m->eeprom + 32));
}

}  // namespace
