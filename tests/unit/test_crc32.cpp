// The cartridge identity checksum: the table-driven form must agree with the
// bit-at-a-time definition at every length and alignment.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/crc32.h"

namespace {

// Reflected CRC-32, one bit at a time: start at all ones, XOR 0xEDB88320 after each right shift
// that drops out a one, and invert at the end.
uint32_t bitwise_crc32(const uint8_t* p, size_t n) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

TEST(Crc32, CheckValue) {
    const char* check = "123456789";
    EXPECT_EQ(crc32(reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    // With no bytes, the all-ones start is simply inverted to 0.
    EXPECT_EQ(crc32(nullptr, 0), 0u);
}

TEST(Crc32, AgreesWithTheBitwiseDefinition) {
    // The odd length 4099 leaves a ragged tail after any block-wise pass.
    std::vector<uint8_t> data(4099);
    uint32_t x = 12345;
    for (auto& b : data) {
        x = x * 1103515245u + 12345u;
        // The high bits of the LCG state are used, since its low bits repeat quickly.
        b = static_cast<uint8_t>(x >> 23);
    }
    // Offsets 0 to 7 and lengths 0 to 40 pair each alignment with each short tail.
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t n = 0; n <= 40; ++n)
            ASSERT_EQ(crc32(data.data() + offset, n), bitwise_crc32(data.data() + offset, n))
                << "offset " << offset << " length " << n;
    EXPECT_EQ(crc32(data.data(), data.size()), bitwise_crc32(data.data(), data.size()));
}

}  // namespace
