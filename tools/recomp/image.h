// The cartridge image the translator reads: exactly 4 MiB, mapped at
// 0x08000000. Every analysis reads guest code and literal words from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace recomp {

constexpr uint32_t image_size = 4194304;
constexpr uint32_t cartridge_base = 0x08000000;

struct image {
    std::vector<uint8_t> bytes;  // image_size bytes
    uint32_t crc = 0;

    // Whether [address, address + size) lies in the image.
    bool holds(uint32_t address, uint32_t size) const {
        return address >= cartridge_base && address - cartridge_base <= image_size - size;
    }
    uint32_t read16(uint32_t address) const;
    uint32_t read32(uint32_t address) const;
};

// Reads an image; on failure returns false with a one-line message in error.
bool image_load(const std::string& path, image& out, std::string& error);

}  // namespace recomp
