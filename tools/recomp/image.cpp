/*
 * Loads the cartridge file, requiring exactly image_size bytes, records its CRC-32, and reads
 * little-endian halfwords and words at guest addresses. read16 and read32 index by address minus
 * cartridge_base, so the address must satisfy holds for the read's size.
 */
#include "tools/recomp/image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/crc32.h"

namespace recomp {

uint32_t image::read16(uint32_t address) const {
    const uint8_t* p = bytes.data() + (address - cartridge_base);
    return p[0] | (p[1] << 8);
}

uint32_t image::read32(uint32_t address) const {
    const uint8_t* p = bytes.data() + (address - cartridge_base);
    // p[3] is widened before the shift by 24, since a byte promoted to int and shifted into bit 31
    // would overflow.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool image_load(const std::string& path, image& out, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> bytes(image_size + 1);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    // The error flag is read before fclose, because the stream is gone afterwards.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = path + ": read error";
        return false;
    }
    if (n != image_size) {
        // Reading one byte more than the size tells a longer file from an exact one.
        error = path + ": not a cartridge image: expected exactly 4194304 bytes, found " +
                (n > image_size ? std::string("more") : std::to_string(n));
        return false;
    }
    // Drops the spare byte that told a longer file apart.
    bytes.resize(image_size);
    out.bytes = std::move(bytes);
    out.crc = crc32(out.bytes.data(), image_size);
    return true;
}

}  // namespace recomp
