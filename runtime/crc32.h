// CRC-32 with the reflected polynomial 0xEDB88320, initial value and final
// complement 0xFFFFFFFF: the identity of a cartridge image. Table-driven,
// eight bytes per round, so a whole 4 MiB image takes a few milliseconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace crc32_detail {

constexpr std::array<std::array<uint32_t, 256>, 8> make_tables() {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
        t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (size_t s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
    return t;
}

inline constexpr auto tables = make_tables();

}  // namespace crc32_detail

inline uint32_t crc32(const uint8_t* data, size_t size) {
    const auto& t = crc32_detail::tables;
    uint32_t crc = 0xffffffffu;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint32_t lo = crc ^ (uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 |
                             uint32_t(data[i + 2]) << 16 | uint32_t(data[i + 3]) << 24);
        uint32_t hi = uint32_t(data[i + 4]) | uint32_t(data[i + 5]) << 8 |
                      uint32_t(data[i + 6]) << 16 | uint32_t(data[i + 7]) << 24;
        crc = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^
              t[3][hi & 0xff] ^ t[2][(hi >> 8) & 0xff] ^ t[1][(hi >> 16) & 0xff] ^ t[0][hi >> 24];
    }
    for (; i < size; ++i) crc = (crc >> 8) ^ t[0][(crc ^ data[i]) & 0xff];
    return ~crc;
}
