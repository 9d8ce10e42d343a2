// Decompression requests: the length of a compressed stream in the cartridge,
// measured without leaving the image whatever the stream holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "coverage/coverage.h"
#include "coverage/coverage_state.h"
#include "runtime/machine.h"

namespace {

constexpr uint32_t image_end = 4194304;

struct machine_free {
    void operator()(machine* m) const {
        if (m->coverage) {
            std::free(m->coverage->tuples);
            std::free(m->coverage);
        }
        std::free(m);
    }
};
using machine_ptr = std::unique_ptr<machine, machine_free>;

machine_ptr new_logged_machine() {
    machine_ptr m(static_cast<machine*>(std::calloc(1, sizeof(machine))));
    if (m && !coverage_start(m.get())) m.reset();
    return m;
}

std::vector<coverage_tuple> tuples_of(const machine* m, uint32_t kind) {
    std::vector<coverage_tuple> out;
    for (uint32_t i = 0; i < coverage_table_slots; ++i)
        if (m->coverage->tuples[i].used && m->coverage->tuples[i].kind == kind)
            out.push_back(m->coverage->tuples[i]);
    return out;
}

// Asks for a decompression of the stream at cartridge offset `at` and
// returns the recorded stream length, or 0 when nothing was recorded.
uint32_t measured(machine* m, uint32_t service, uint32_t at) {
    m->regs[0] = 0x08000000 + at;
    m->regs[1] = 0x02000000;
    coverage_bios_source(m, service);
    std::vector<coverage_tuple> t = tuples_of(m, service);
    if (t.empty()) return 0;
    EXPECT_EQ(t.size(), 1u);
    return t[0].c;
}

void place(machine* m, uint32_t at, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) m->rom[at + i] = bytes[i];
}

struct stream_case {
    const char* rule;
    uint32_t service;
    uint32_t at;  // cartridge offset of the header
    std::vector<uint8_t> bytes;
    uint32_t length;  // 0: nothing recorded
};

class StreamLength : public ::testing::TestWithParam<stream_case> {};

TEST_P(StreamLength, MatchesHandCount) {
    const stream_case& c = GetParam();
    machine_ptr m = new_logged_machine();
    ASSERT_NE(m, nullptr);
    place(m.get(), c.at, c.bytes);
    EXPECT_EQ(measured(m.get(), c.service, c.at), c.length) << c.rule;
}

constexpr uint32_t at = 0x1000;

// Run-length: header 0x30 and the size, then flag bytes.
INSTANTIATE_TEST_SUITE_P(
    RunLength, StreamLength,
    ::testing::Values(
        stream_case{"one run of five", 0x14, at, {0x30, 5, 0, 0, 0x82, 0xAA}, 6},
        stream_case{"service 0x15 reads the same format", 0x15, at, {0x30, 5, 0, 0, 0x82, 0xAA}, 6},
        stream_case{"three literals", 0x14, at, {0x30, 3, 0, 0, 0x02, 1, 2, 3}, 8},
        stream_case{"a run then literals", 0x14, at,
                    {0x30, 10, 0, 0, 0x81, 9, 0x05, 1, 2, 3, 4, 5, 6}, 13},
        stream_case{"a run beyond the size", 0x14, at, {0x30, 4, 0, 0, 0x82, 0xAA}, 0},
        stream_case{"literals beyond the size", 0x14, at, {0x30, 2, 0, 0, 0x02, 1, 2, 3}, 0},
        stream_case{"size 0", 0x14, at, {0x30, 0, 0, 0, 0x82, 0xAA}, 0},
        stream_case{"size above 4 MiB", 0x14, at, {0x30, 1, 0, 0x40, 0x82, 0xAA}, 0},
        stream_case{"LZ77 type for a run-length service", 0x14, at, {0x10, 5, 0, 0, 0x82, 0xAA}, 0},
        stream_case{"ends exactly at the image end", 0x14, image_end - 6,
                    {0x30, 4, 0, 0, 0x81, 9}, 6},
        stream_case{"needs more at the image end", 0x14, image_end - 6, {0x30, 5, 0, 0, 0x81, 9}, 0},
        stream_case{"literals past the image end", 0x14, image_end - 6,
                    {0x30, 5, 0, 0, 0x04, 1}, 0},
        stream_case{"run byte past the image end", 0x14, image_end - 5, {0x30, 3, 0, 0, 0x80}, 0},
        stream_case{"header too close to the end", 0x14, image_end - 4, {0x30, 3, 0, 0}, 0}));

// LZ77: header 0x10 and the size, then a flag byte per 8 blocks, bit 7 first.
INSTANTIATE_TEST_SUITE_P(
    Lz77, StreamLength,
    ::testing::Values(
        stream_case{"three literals", 0x11, at, {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, 8},
        stream_case{"service 0x12 reads the same format", 0x12, at,
                    {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, 8},
        stream_case{"a reference as far back as the output goes", 0x11, at,
                    {0x10, 8, 0, 0, 0x10, 'a', 'b', 'c', 0x20, 0x02}, 10},
        stream_case{"a reference one byte further back", 0x11, at,
                    {0x10, 8, 0, 0, 0x10, 'a', 'b', 'c', 0x20, 0x03}, 0},
        stream_case{"a reference as first block", 0x11, at, {0x10, 3, 0, 0, 0x80, 0x00, 0x00}, 0},
        stream_case{"a reference beyond the size", 0x11, at, {0x10, 4, 0, 0, 0x40, 'a', 0x10, 0x00}, 0},
        stream_case{"a reference that fills the size", 0x11, at,
                    {0x10, 5, 0, 0, 0x40, 'a', 0x10, 0x00}, 8},
        stream_case{"two flag groups", 0x11, at,
                    {0x10, 10, 0, 0, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 9, 10}, 16},
        stream_case{"flag bits after the last block are unread", 0x11, at,
                    {0x10, 2, 0, 0, 0x3F, 'a', 'b'}, 7},
        stream_case{"size 0", 0x11, at, {0x10, 0, 0, 0, 0x00, 'a'}, 0},
        stream_case{"size above 4 MiB", 0x11, at, {0x10, 1, 0, 0x40, 0x00, 'a'}, 0},
        stream_case{"type 0x11 is not LZ77 here", 0x11, at, {0x11, 3, 0, 0, 0x00, 'a', 'b', 'c'}, 0},
        stream_case{"LZ77 data for the Huffman service", 0x13, at,
                    {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, 0},
        stream_case{"last literal at the image end", 0x11, image_end - 8,
                    {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, 8},
        stream_case{"one literal too many for the image", 0x11, image_end - 8,
                    {0x10, 4, 0, 0, 0x00, 'a', 'b', 'c'}, 0},
        stream_case{"group ends at the image end", 0x11, image_end - 13,
                    {0x10, 8, 0, 0, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}, 13},
        stream_case{"next flag byte would be past the end", 0x11, image_end - 13,
                    {0x10, 9, 0, 0, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
        stream_case{"reference cut by the image end", 0x11, image_end - 7,
                    {0x10, 4, 0, 0, 0x40, 'a', 0x00}, 0},
        stream_case{"literal past the image end", 0x11, image_end - 5, {0x10, 1, 0, 0, 0x00}, 0}));

// Huffman: header 0x24/0x28 and the size, the tree size t, the tree from
// header + 5, then 32-bit little-endian words read from bit 31.
//
// Tree A (t = 1): a root 0xC0 whose two children, at header + 6 and + 7,
// are both leaves; every bit is one symbol, the bits start at header + 8.
//
// Tree B (t = 2): root 0x80, its 0-child at header + 6 a leaf, its 1-child
// at header + 7 a node 0xC0 with two leaves at header + 8 and + 9; the codes
// are 0, 10 and 11 and the bits start at header + 10.
INSTANTIATE_TEST_SUITE_P(
    Huffman, StreamLength,
    ::testing::Values(
        stream_case{"one symbol takes one word", 0x13, at,
                    {0x28, 1, 0, 0, 1, 0xC0, 'x', 'y', 0, 0, 0, 0}, 12},
        stream_case{"32 symbols fill one word", 0x13, at,
                    {0x28, 32, 0, 0, 1, 0xC0, 'x', 'y', 0, 0, 0, 0}, 12},
        stream_case{"the 33rd needs a second", 0x13, at,
                    {0x28, 33, 0, 0, 1, 0xC0, 'x', 'y', 0, 0, 0, 0}, 16},
        stream_case{"4-bit symbols: two per byte", 0x13, at,
                    {0x24, 16, 0, 0, 1, 0xC0, 1, 2, 0, 0, 0, 0}, 12},
        stream_case{"4-bit symbols: 34 need two words", 0x13, at,
                    {0x24, 17, 0, 0, 1, 0xC0, 1, 2, 0, 0, 0, 0}, 16},
        stream_case{"codes of two lengths", 0x13, at,
                    {0x28, 3, 0, 0, 2, 0x80, 'a', 0xC0, 'b', 'c', 0x00, 0x00, 0x00, 0x58}, 14},
        stream_case{"tree too small for its own links", 0x13, at,
                    {0x28, 3, 0, 0, 1, 0x80, 'a', 0xC0, 0x00, 0x00, 0x00, 0x58}, 0},
        stream_case{"a leaf on the first bit-stream byte", 0x13, at,
                    {0x28, 2, 0, 0, 1, 0x80, 'a', 0xC0, 0x00, 0x00, 0x00, 0x40}, 0},
        stream_case{"root link far outside the tree", 0x13, at,
                    {0x28, 1, 0, 0, 1, 0xFF, 'x', 'y', 0, 0, 0, 0}, 0},
        stream_case{"4-bit symbol above 15 on the path", 0x13, at,
                    {0x24, 16, 0, 0, 1, 0xC0, 0x10, 0x0F, 0xFE, 0xFF, 0xFF, 0xFF}, 0},
        stream_case{"4-bit symbol above 15 never reached", 0x13, at,
                    {0x24, 16, 0, 0, 1, 0xC0, 0x10, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, 12},
        stream_case{"8-bit symbols may be above 15", 0x13, at,
                    {0x28, 16, 0, 0, 1, 0xC0, 0x10, 0x0F, 0xFE, 0xFF, 0xFF, 0xFF}, 12},
        stream_case{"size 0", 0x13, at, {0x28, 0, 0, 0, 1, 0xC0, 'x', 'y'}, 0},
        stream_case{"size above 4 MiB", 0x13, at, {0x28, 1, 0, 0x40, 1, 0xC0, 'x', 'y'}, 0},
        stream_case{"type 0x20 is no Huffman format", 0x13, at, {0x20, 1, 0, 0, 1, 0xC0, 'x', 'y'}, 0},
        stream_case{"Huffman data for a run-length service", 0x14, at,
                    {0x28, 1, 0, 0, 1, 0xC0, 'x', 'y'}, 0},
        stream_case{"last word ends at the image end", 0x13, image_end - 12,
                    {0x28, 32, 0, 0, 1, 0xC0, 'x', 'y', 0, 0, 0, 0}, 12},
        stream_case{"next word would be past the end", 0x13, image_end - 12,
                    {0x28, 33, 0, 0, 1, 0xC0, 'x', 'y', 0, 0, 0, 0}, 0},
        stream_case{"tree runs past the image end", 0x13, image_end - 5, {0x28, 1, 0, 0, 0}, 0},
        stream_case{"bits would start at the image end", 0x13, image_end - 6,
                    {0x28, 1, 0, 0, 0, 0xC0}, 0}));

// Services that take no compressed stream, and sources outside the cartridge.
TEST(StreamRequest, OnlyCartridgeSourcesOfDecompressionServices) {
    machine_ptr m = new_logged_machine();
    ASSERT_NE(m, nullptr);
    const std::vector<uint8_t> stream = {0x30, 5, 0, 0, 0x82, 0xAA};
    place(m.get(), at, stream);
    std::memcpy(m->ewram + at, stream.data(), stream.size());
    std::memcpy(m->iwram + at, stream.data(), stream.size());

    for (uint32_t service : {0x00u, 0x0Bu, 0x0Cu, 0x10u, 0x16u, 0x114u}) {
        m->regs[0] = 0x08000000 + at;
        coverage_bios_source(m.get(), service);
    }
    for (uint32_t source : {0x02000000 + at, 0x03000000 + at, 0x0D000000 + at, 0x00000000 + at,
                            0x48000000 + at}) {
        m->regs[0] = source;
        coverage_bios_source(m.get(), 0x14);
    }
    for (uint32_t i = 0; i < coverage_table_slots; ++i) EXPECT_FALSE(m->coverage->tuples[i].used) << i;
}

TEST(StreamRequest, RecordsCallerSourceAndDestination) {
    machine_ptr m = new_logged_machine();
    ASSERT_NE(m, nullptr);
    place(m.get(), at, {0x30, 5, 0, 0, 0x82, 0xAA});
    m->regs[reg_pc] = 0x08000400;
    m->cpsr = 0x1f | cpsr_t;
    m->regs[0] = 0x0A000000 + at;  // through a mirror: the address is kept as given
    m->regs[1] = 0x06004000;
    coverage_bios_source(m.get(), 0x15);
    std::vector<coverage_tuple> t = tuples_of(m.get(), 0x15);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].a, 0x08000401u);
    EXPECT_EQ(t[0].b, 0x0A000000u + at);
    EXPECT_EQ(t[0].c, 6u);
    EXPECT_EQ(t[0].d, 0x06004000u);

    // Measuring reads the image directly: no byte counts as read.
    const uint8_t* read = m->coverage->read;
    EXPECT_EQ(std::count(read, read + coverage_rom_size, 0), coverage_rom_size);
}

TEST(StreamRequest, NullLoggerIsIgnored) {
    machine_ptr m(static_cast<machine*>(std::calloc(1, sizeof(machine))));
    ASSERT_NE(m, nullptr);
    place(m.get(), at, {0x30, 5, 0, 0, 0x82, 0xAA});
    m->regs[0] = 0x08000000 + at;
    coverage_bios_source(m.get(), 0x14);
    coverage_read(m.get(), 0x08000000);
    EXPECT_EQ(m->coverage, nullptr);
}

// Streams that decompress to the largest size the walk accepts, 4 MiB.

uint32_t measured_stream(const std::vector<uint8_t>& s, uint32_t service) {
    machine_ptr m = new_logged_machine();
    EXPECT_NE(m, nullptr);
    if (!m) return 0;
    place(m.get(), at, s);
    return measured(m.get(), service, at);
}

TEST(StreamMaximal, RunLengthOf4MiB) {
    // 4194304 = 32263 runs of 130 (flag 0xFF) + one run of 114 (flag 0xEF):
    // 32264 two-byte runs after the header, 64532 bytes in all.
    std::vector<uint8_t> s = {0x30, 0x00, 0x00, 0x40};
    for (int i = 0; i < 32263; ++i) s.insert(s.end(), {0xFF, 0x55});
    s.insert(s.end(), {0xEF, 0x55});
    EXPECT_EQ(measured_stream(s, 0x14), 64532u);

    s[s.size() - 2] = 0xF0;  // one byte more in the last run overshoots the size
    EXPECT_EQ(measured_stream(s, 0x14), 0u);
}

TEST(StreamMaximal, Lz77Of4MiB) {
    // One literal, then 233016 references of 18 bytes and one of 15:
    // 1 + 4194288 + 15 = 4194304. 233018 blocks need 29128 flag bytes, so
    // the stream is 4 + 29128 + 1 + 2 x 233017 = 495167 bytes.
    std::vector<uint8_t> s = {0x10, 0x00, 0x00, 0x40};
    std::vector<bool> reference;  // per block
    reference.push_back(false);
    for (int i = 0; i < 233017; ++i) reference.push_back(true);
    for (size_t g = 0; g < reference.size(); g += 8) {
        uint8_t flag = 0;
        for (size_t k = 0; k < 8 && g + k < reference.size(); ++k)
            if (reference[g + k]) flag |= static_cast<uint8_t>(0x80 >> k);
        s.push_back(flag);
        for (size_t k = 0; k < 8 && g + k < reference.size(); ++k) {
            size_t block = g + k;
            if (!reference[block])
                s.push_back('z');
            else if (block == reference.size() - 1)
                s.insert(s.end(), {0xC0, 0x00});  // 15 bytes, 1 back
            else
                s.insert(s.end(), {0xF0, 0x00});  // 18 bytes, 1 back
        }
    }
    ASSERT_EQ(s.size(), 495167u);
    EXPECT_EQ(measured_stream(s, 0x11), 495167u);

    s[s.size() - 2] = 0xD0;  // a last reference of 16 bytes produces one byte too many
    EXPECT_EQ(measured_stream(s, 0x11), 0u);
}

TEST(StreamMaximal, HuffmanOf4MiB) {
    // Tree A with all-zero bits: one symbol per bit. 8-bit symbols need
    // 4194304 bits = 131072 words; 4-bit symbols twice that.
    struct huffman_max {
        uint8_t type;
        uint32_t length;
    };
    for (huffman_max c : {huffman_max{0x28, 8 + 524288}, huffman_max{0x24, 8 + 1048576}}) {
        machine_ptr m = new_logged_machine();
        ASSERT_NE(m, nullptr);
        place(m.get(), 0x100000, {c.type, 0x00, 0x00, 0x40, 1, 0xC0, 1, 2});
        EXPECT_EQ(measured(m.get(), 0x13, 0x100000), c.length) << int{c.type};

        // The same stream placed so that its last word would cross the end.
        machine_ptr late = new_logged_machine();
        ASSERT_NE(late, nullptr);
        uint32_t h = image_end - c.length + 1;
        place(late.get(), h, {c.type, 0x00, 0x00, 0x40, 1, 0xC0, 1, 2});
        EXPECT_EQ(measured(late.get(), 0x13, h), 0u) << int{c.type};
    }
}

}  // namespace
