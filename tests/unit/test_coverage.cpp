// The coverage logger: hooks, the tuple table and the coverage file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "coverage/coverage.h"
#include "coverage/coverage_state.h"
#include "runtime/bus.h"
#include "runtime/machine.h"

namespace {

// Deleter for the calloc'd record. If a test ends with the logger still attached, the table and
// the state are freed first. After coverage_finish the pointer is null, so only the record is
// freed.
struct machine_free {
    void operator()(machine* m) const {
        if (m->coverage) {  // a test that never finished the logger
            std::free(m->coverage->tuples);
            std::free(m->coverage);
        }
        std::free(m);
    }
};
using machine_ptr = std::unique_ptr<machine, machine_free>;

// Table-driven reflected CRC-32, a different way to the same checksum.
uint32_t reference_crc32(const uint8_t* p, size_t n) {
    // Built on the first call. Entry 1 of a reflected CRC-32 table is nonzero, so a zero there
    // means the table is not filled yet.
    static uint32_t table[256];
    if (!table[1]) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    }
    uint32_t crc = 0xffffffffu;
    // Updates one byte at a time, low byte first, as the reflected form needs; the final XOR
    // undoes the all-ones start.
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// The slot a tuple's hash names, worked out in 64-bit arithmetic.
uint32_t model_slot(uint32_t kind, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Taking each 64-bit product modulo 2^32 gives 32-bit wrapping multiplication without relying
    // on overflow. Example: a = 1 and everything else 0 gives x = 0x9E3779B1, and 0x9E3779B1 %
    // 262144 = 0x379B1, the slot EachFieldHasItsOwnMultiplier checks.
    uint64_t x = (uint64_t{a} * 0x9E3779B1u) % 0x100000000u;
    uint64_t y = (uint64_t{b} * 0x85EBCA77u) % 0x100000000u;
    uint64_t z = (uint64_t{c} * 0xC2B2AE3Du) % 0x100000000u;
    // 262144 is 2^18, so this keeps the low 18 bits of the combined hash.
    return static_cast<uint32_t>((x ^ y ^ z ^ d ^ kind) % 262144);
}

std::string read_file(const std::string& path) {
    // A missing file leaves the stream unopened, the copy inserts nothing, and the result is an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool file_exists(const std::string& path) {
    std::ifstream in(path);
    // good() is true only when the open succeeded, so this tests for a readable file.
    return in.good();
}

class Coverage : public ::testing::Test {
protected:
    void SetUp() override {
        // calloc zeroes the whole record, so registers, ROM and frame count start at zero, and the
        // hand-written expected files rely on that.
        m.reset(static_cast<machine*>(std::calloc(1, sizeof(machine))));
        ASSERT_NE(m, nullptr);
        m->cpsr = 0x1f;  // ARM, system mode
        ASSERT_TRUE(coverage_start(m.get()));
        ASSERT_NE(m->coverage, nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Every non-alphanumeric byte becomes '_', so parameterised names that contain '/' still
        // give one flat file name; the process id keeps parallel runs apart.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        path = ::testing::TempDir() + "coverage-" + std::to_string(getpid()) + "-" + name + ".json";
        // Removing any leftover file means a later read finds only what this test's finish wrote.
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    void at(uint32_t pc, bool thumb) {
        // Only the PC and the T bit change here; the hooks take the caller's address and state
        // from these two.
        m->regs[reg_pc] = pc;
        m->cpsr = thumb ? (m->cpsr | cpsr_t) : (m->cpsr & ~cpsr_t);
    }
    void run_at(uint32_t pc, bool thumb) {
        at(pc, thumb);
        coverage_pc(m.get());
    }

    // Scans in slot order, so callers see tuples in the order the file lists them.
    std::vector<coverage_tuple> tuples_of(uint32_t kind) const {
        std::vector<coverage_tuple> out;
        for (uint32_t i = 0; i < coverage_table_slots; ++i)
            if (m->coverage->tuples[i].used && m->coverage->tuples[i].kind == kind)
                out.push_back(m->coverage->tuples[i]);
        return out;
    }
    uint32_t used_slots() const {
        uint32_t n = 0;
        for (uint32_t i = 0; i < coverage_table_slots; ++i) n += m->coverage->tuples[i].used;
        return n;
    }

    // Finishes the logger and returns the file's text.
    std::string finish(bool expect_ok = true) {
        // Checked for both outcomes: a finish that fails still detaches the logger.
        EXPECT_EQ(coverage_finish(m.get(), path.c_str()), expect_ok);
        EXPECT_EQ(m->coverage, nullptr);
        return read_file(path);
    }
    std::string head(bool overflow) const {
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", reference_crc32(m->rom, sizeof(m->rom)));
        // The prefix every file starts with: the checksum of the whole ROM as eight lowercase hex
        // digits, the version and the overflow flag, up to the comma before "pcs".
        return std::string("{\"rom_crc32\":\"") + crc + "\",\"version\":1,\"overflow\":" +
               (overflow ? "true" : "false") + ",";
    }

    machine_ptr m;
    std::string path;
};

TEST(CoverageCrc, ReferenceModelMatchesTheStandardCheckValue) {
    const char* text = "123456789";
    // 0xCBF43926 is the well-known CRC-32 check value for these nine digits, so the model is
    // itself checked before it judges the logger.
    EXPECT_EQ(reference_crc32(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

TEST_F(Coverage, StartAttachesAnEmptyState) {
    EXPECT_NE(m->coverage->tuples, nullptr);
    EXPECT_EQ(m->coverage->overflow, 0);
    EXPECT_EQ(used_slots(), 0u);
}

TEST_F(Coverage, NothingRecordedGivesEveryListEmpty) {
    // A nonzero ROM that varies with position makes the checksum in the head depend on the ROM's
    // contents.
    for (uint32_t i = 0; i < sizeof(m->rom); ++i) m->rom[i] = static_cast<uint8_t>(i * 7 ^ (i >> 9));
    std::string expected = head(false) +
                           "\"pcs\":[],\"branches\":[],\"entries\":[],\"transfers\":[],\"reads\":[]}\n";
    EXPECT_EQ(finish(), expected);
}

TEST_F(Coverage, OneItemOfEachListInItsPlace) {
    // All at the probe routine 0x0800D51C in Thumb state, r0 = 7; the hooks
    // are called in the reverse of the lists' order.
    at(0x0800D51C, true);
    // This probe records r0 in its entries item; the other two fields stay 0.
    m->regs[0] = 7;
    // Offsets 4 and 5 are adjacent, so together they form the single run [4,2].
    coverage_read(m.get(), 0x08000004);
    coverage_read(m.get(), 0x08000005);
    coverage_transfer(m.get(), 0x0B, 0x08001000, 0x03000000, 64);
    // ARM state after the branch aligns the target down to a word, so 0x08000103 becomes
    // 0x08000100 = 134217984. The source is the PC with T, 0x0800D51D.
    coverage_branch(m.get(), 0x08000103, 0);
    coverage_pc(m.get());

    // The numbers are decimal: 134272284 = 0x0800D51C, 134221824 = 0x08001000 and 50331648 =
    // 0x03000000. The 1 in the pcs item marks Thumb state.
    std::string expected = head(false) +
                           "\"pcs\":[[134272284,1]],"
                           "\"branches\":[[134272285,134217984]],"
                           "\"entries\":[[134272284,7,0,0]],"
                           "\"transfers\":[[11,134272285,134221824,50331648,64]],"
                           "\"reads\":[[4,2]]}\n";
    EXPECT_EQ(finish(), expected);
}

// Items come in slot order. With PC 0, ARM state, source 0 and length 0 a
// transfer's slot is (destination XOR kind) & 0x3FFFF, so the slots here
// are worked out by hand, collisions and the wrap at the table's end included.
TEST_F(Coverage, SlotOrderDecidesItemOrder) {
    at(0, false);
    coverage_transfer(m.get(), 2, 0, 5, 0);         // slot 7
    coverage_transfer(m.get(), 2, 0, 7, 0);         // slot 5
    coverage_transfer(m.get(), 0x0B, 0, 0x0C, 0);   // slot 7 taken: 8
    coverage_transfer(m.get(), 2, 0, 10, 0);        // slot 8 taken: 9
    coverage_transfer(m.get(), 2, 0, 0x3FFFD, 0);   // slot 0x3FFFF
    coverage_transfer(m.get(), 0x0C, 0, 0x3FFF3, 0);  // slot 0x3FFFF taken: wraps to 0
    // Found at slot 7 by the same probe sequence, so nothing new is stored and six slots stay
    // used.
    coverage_transfer(m.get(), 2, 0, 5, 0);         // already present

    const coverage_tuple* t = m->coverage->tuples;
    EXPECT_TRUE(t[0].used && t[0].kind == 0x0C && t[0].d == 0x3FFF3);
    EXPECT_TRUE(t[5].used && t[5].kind == 2 && t[5].d == 7);
    EXPECT_TRUE(t[7].used && t[7].kind == 2 && t[7].d == 5);
    EXPECT_TRUE(t[8].used && t[8].kind == 0x0B && t[8].d == 0x0C);
    EXPECT_TRUE(t[9].used && t[9].kind == 2 && t[9].d == 10);
    EXPECT_TRUE(t[0x3FFFF].used && t[0x3FFFF].kind == 2 && t[0x3FFFF].d == 0x3FFFD);
    EXPECT_EQ(used_slots(), 6u);

    // The file follows slot index, not call order: the wrapped tuple in slot 0 comes first and
    // slot 0x3FFFF comes last.
    std::string expected = head(false) +
                           "\"pcs\":[],\"branches\":[],\"entries\":[],\"transfers\":["
                           "[12,0,0,262131,0],[2,0,0,7,0],[2,0,0,5,0],[11,0,0,12,0],"
                           "[2,0,0,10,0],[2,0,0,262141,0]],\"reads\":[]}\n";
    EXPECT_EQ(finish(), expected);
}

// Each value has its own multiplier: the low 18 bits of 0x9E3779B1,
// 0x85EBCA77 and 0xC2B2AE3D are 0x379B1, 0x3CA77 and 0x2AE3D.
TEST_F(Coverage, EachFieldHasItsOwnMultiplier) {
    // A pc tuple holds the PC in a and the Thumb flag in b.
    run_at(1, false);  // kind 0, a = 1
    EXPECT_TRUE(m->coverage->tuples[0x379B1].used);
    EXPECT_EQ(m->coverage->tuples[0x379B1].a, 1u);

    run_at(0, true);  // kind 0, a = 0, b = 1
    EXPECT_TRUE(m->coverage->tuples[0x3CA77].used);
    EXPECT_EQ(m->coverage->tuples[0x3CA77].b, 1u);

    at(0, false);
    // A transfer keeps the source in b, the length in c and the destination in d, so only c is
    // nonzero here.
    coverage_transfer(m.get(), 2, 0, 0, 1);  // c = 1: 0x2AE3D ^ 2
    EXPECT_TRUE(m->coverage->tuples[0x2AE3F].used);
    EXPECT_EQ(m->coverage->tuples[0x2AE3F].c, 1u);

    at(0, true);
    // 2^27 times an odd multiplier leaves the low 27 bits zero, so b adds nothing to the low 18
    // bits.
    coverage_branch(m.get(), 0x08000000, 0);  // a = 1, b = 2^27 adds nothing: 0x379B1 ^ 1
    EXPECT_TRUE(m->coverage->tuples[0x379B0].used);
    EXPECT_EQ(m->coverage->tuples[0x379B0].kind, 1u);
    EXPECT_EQ(used_slots(), 4u);
}

TEST_F(Coverage, WrappingProductsPickTheModelsSlot) {
    struct probe_case {
        uint32_t r0, r1, r2;
    };
    // These values make the products overflow 32 bits, so any slip in wrapping would pick a slot
    // other than the model's.
    const probe_case cases[] = {
        {0xDEADBEEF, 0x12345678, 0xFFFFFFFF},
        {0x80000000, 0x7FFFFFFF, 0x0000FFFF},
        {0x02000000, 0x03007F00, 0x00000100},
    };
    at(0x0801251C, false);
    for (const probe_case& c : cases) {
        m->regs[0] = c.r0;
        m->regs[1] = c.r1;
        m->regs[2] = c.r2;
        coverage_pc(m.get());
        // This probe keeps r0 in b, r2 in c and r1 in d, under kind 256.
        uint32_t slot = model_slot(256, 0x0801251C, c.r0, c.r2, c.r1);
        const coverage_tuple& t = m->coverage->tuples[slot];
        EXPECT_TRUE(t.used && t.kind == 256 && t.b == c.r0 && t.c == c.r2 && t.d == c.r1)
            << "slot " << slot;
    }
}

// One probe visit: the registers and frame count set before it, and the text expected between the
// brackets of "entries". rule names the case when it fails.
struct probe_case {
    const char* rule;
    uint32_t pc;
    bool thumb;
    uint32_t r0, r1, r2, frames;
    const char* entries;  // the expected "entries" list
};

class CoverageProbe : public Coverage, public ::testing::WithParamInterface<probe_case> {};

TEST_P(CoverageProbe, EntriesItemHoldsProbeArguments) {
    const probe_case& c = GetParam();
    m->regs[0] = c.r0;
    m->regs[1] = c.r1;
    m->regs[2] = c.r2;
    m->frames = c.frames;
    run_at(c.pc, c.thumb);
    std::string text = finish();
    size_t from = text.find("\"entries\":[");
    size_t to = text.find("],\"transfers\"");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // 11 is the length of "entries":[ including its quotes. When there is no item, the substring
    // is empty.
    EXPECT_EQ(text.substr(from + 11, to - from - 11), c.entries) << c.rule;
}

// 134292764 = 0x0801251C and 134292992 = 0x08012600; unrecorded values appear as 0. The last two
// cases show that only the exact probe address counts.
INSTANTIATE_TEST_SUITE_P(
    Probes, CoverageProbe,
    ::testing::Values(
        probe_case{"r0, then r1 and r2 swapped back", 0x0801251C, false, 1, 2, 3, 50,
                   "[134292764,1,2,3]"},
        probe_case{"r0 only", 0x0800D51C, true, 0xFFFFFFFF, 2, 3, 50, "[134272284,4294967295,0,0]"},
        probe_case{"r0 and the frame count", 0x08012600, true, 5, 6, 7, 9, "[134292992,5,0,9]"},
        probe_case{"a mirror of a probe address is no probe", 0x0A01251C, false, 1, 2, 3, 0, ""},
        probe_case{"nor is the address next to one", 0x0800D51E, true, 1, 2, 3, 0, ""}));

TEST_F(Coverage, ProbesAreOfferedOnEveryVisit) {
    // The executed map stops the pc tuple after the first visit, but not the probe.
    m->regs[0] = 1;
    run_at(0x0800D51C, true);
    run_at(0x0800D51C, true);  // same r0: stored once
    m->regs[0] = 2;
    run_at(0x0800D51C, true);
    // Kind 257 belongs to the 0x0800D51C probe. Two distinct r0 values give two tuples; the repeat
    // gives none.
    EXPECT_EQ(tuples_of(257).size(), 2u);

    m->regs[0] = 3;
    m->frames = 10;
    // A different frame count makes a new tuple for the 0x08012600 probe, kind 258.
    run_at(0x08012600, false);
    m->frames = 11;
    run_at(0x08012600, false);
    EXPECT_EQ(tuples_of(258).size(), 2u);
    // Only the first visit of each address in each state made a pc tuple.
    EXPECT_EQ(tuples_of(0).size(), 2u);
}

TEST_F(Coverage, CartridgeCodeIsRecordedOncePerState) {
    const uint32_t loop[] = {0x08000100, 0x08000102, 0x08000104};
    for (int pass = 0; pass < 1000; ++pass)
        for (uint32_t pc : loop) run_at(pc, true);
    EXPECT_EQ(tuples_of(0).size(), 3u);
    // The map is indexed by cartridge byte offset and marks only an instruction's first byte, so
    // 0x101 stays clear.
    EXPECT_EQ(m->coverage->rom_executed[0x100], coverage_ran_thumb);
    EXPECT_EQ(m->coverage->rom_executed[0x101], 0);

    for (int pass = 0; pass < 10; ++pass)
        for (uint32_t pc : loop) run_at(pc, false);
    // ARM state is new for each address, so each address gets a second tuple.
    EXPECT_EQ(tuples_of(0).size(), 6u);
    EXPECT_EQ(m->coverage->rom_executed[0x104], coverage_ran_thumb | coverage_ran_arm);
    int thumb = 0, arm = 0;
    for (const coverage_tuple& t : tuples_of(0)) (t.b == 1 ? thumb : arm) += 1;
    EXPECT_EQ(thumb, 3);
    EXPECT_EQ(arm, 3);
}

TEST_F(Coverage, MirrorsShareOneExecutedMap) {
    struct visit {
        uint32_t pc;
        bool thumb;
        bool stored;
    };
    const visit visits[] = {
        {0x0A000100, true, true},   // first seen through a mirror: that address is kept
        {0x08000100, true, false},  // same cartridge offset and state
        {0x0C000100, false, true},  // same offset, ARM state is new
        {0x02000010, false, true},
        {0x02040010, false, false},  // external RAM repeats every 256 KiB
        {0x03000020, true, true},
        {0x03008020, true, false},  // internal RAM every 32 KiB
        {0x03FF0020, true, false},
    };
    for (const visit& v : visits) {
        uint32_t before = used_slots();
        run_at(v.pc, v.thumb);
        EXPECT_EQ(used_slots() - before, v.stored ? 1u : 0u) << std::hex << v.pc;
    }
    bool kept_mirror = false;
    for (const coverage_tuple& t : tuples_of(0)) kept_mirror |= t.a == 0x0A000100 && t.b == 1;
    EXPECT_TRUE(kept_mirror);
    // 0x02040010 folds onto external RAM offset 0x10. 0x03008020 and 0x03FF0020 both fold onto
    // internal RAM offset 0x20.
    EXPECT_EQ(m->coverage->ewram_executed[0x10], coverage_ran_arm);
    EXPECT_EQ(m->coverage->iwram_executed[0x20], coverage_ran_thumb);
}

TEST_F(Coverage, CodeOutsideCartridgeAndWorkRamIsStoredOnce) {
    const uint32_t pcs[] = {0x00000008, 0x04000000, 0x06000000, 0x0E000000};
    for (int pass = 0; pass < 100; ++pass)
        for (uint32_t pc : pcs) run_at(pc, false);
    EXPECT_EQ(tuples_of(0).size(), 4u);
    // The same address in Thumb state is new.
    run_at(0x06000000, true);
    EXPECT_EQ(tuples_of(0).size(), 5u);
}

TEST_F(Coverage, BranchTargetsAreAlignedToTheirState) {
    struct branch_case {
        uint32_t pc;
        bool thumb_now;
        uint32_t target, thumb_after;
        uint32_t a, b;
    };
    // ARM targets are cleared to a multiple of 4 and Thumb targets get bit 0 set. a is the PC with
    // T, so 0x08000202 in Thumb becomes 0x08000203. The 0xFFFFFFFF rows show that neither rule
    // wraps.
    const branch_case cases[] = {
        {0x08000200, false, 0x08000123, 0, 0x08000200, 0x08000120},
        {0x08000200, false, 0x08000123, 1, 0x08000200, 0x08000123},
        {0x08000202, true, 0x08000122, 1, 0x08000203, 0x08000123},
        {0x08000202, true, 0x03000006, 0, 0x08000203, 0x03000004},
        {0x03000010, false, 0xFFFFFFFF, 0, 0x03000010, 0xFFFFFFFC},
        {0x03000010, false, 0xFFFFFFFF, 1, 0x03000010, 0xFFFFFFFF},
    };
    for (const branch_case& c : cases) {
        at(c.pc, c.thumb_now);
        uint32_t before = used_slots();
        coverage_branch(m.get(), c.target, c.thumb_after);
        // Each row must add exactly one tuple, so no row may repeat an earlier one.
        ASSERT_EQ(used_slots(), before + 1);
        bool found = false;
        for (const coverage_tuple& t : tuples_of(1))
            found |= t.a == c.a && t.b == c.b && t.c == 0 && t.d == 0;
        EXPECT_TRUE(found) << std::hex << c.target << " " << c.thumb_after;
    }
}

TEST_F(Coverage, TransferFieldsLandInFileOrder) {
    at(0x08000300, true);
    // Stored as a = PC with T, b = source, c = length and d = destination, but the file writes the
    // destination before the length.
    coverage_transfer(m.get(), 2, 0x02000000, 0x06000000, 0x9600);
    std::string text = finish();
    // [kind, PC with T, source, destination, length]
    EXPECT_NE(text.find("\"transfers\":[[2,134218497,33554432,100663296,38400]]"), std::string::npos)
        << text;
}

TEST_F(Coverage, BusLoadsMarkCartridgeBytes) {
    // A load marks the whole aligned unit holding the address, whatever its low bits.
    rd32(m.get(), 0x08000011);  // the aligned word 0x10-0x13
    rd16(m.get(), 0x08000021);  // the aligned halfword 0x20-0x21
    rd8(m.get(), 0x0C000030);   // a mirror
    // From here on nothing marks a byte: the EEPROM port, the work RAMs and the two addresses
    // beyond the cartridge mirrors leave only three runs.
    rd32(m.get(), 0x0D000000);  // EEPROM port
    rd16(m.get(), 0x0D000000);
    rd32(m.get(), 0x02000000);
    rd8(m.get(), 0x03000040);
    coverage_read(m.get(), 0x0E000050);  // beyond the cartridge mirrors
    coverage_read(m.get(), 0x07000060);
    std::string expected = head(false) +
                           "\"pcs\":[],\"branches\":[],\"entries\":[],\"transfers\":[],"
                           "\"reads\":[[16,4],[32,2],[48,1]]}\n";
    EXPECT_EQ(finish(), expected);
}

TEST_F(Coverage, DmaFromCartridgeIsATransferAndMarksItsSource) {
    // The PC at the time of the control write becomes the transfer's caller: 134218240 =
    // 0x08000200.
    at(0x08000200, false);
    m->rom[0x107] = 0x5A;
    wr32(m.get(), 0x040000D4, 0x08000100);  // DMA3 source
    wr32(m.get(), 0x040000D8, 0x02000000);  // destination
    wr16(m.get(), 0x040000DC, 2);           // two units
    wr16(m.get(), 0x040000DE, 0x8400);      // enable, 32-bit units, start at once
    // Two 32-bit units copy ROM 0x100-0x107 to work RAM 0-7, so byte 7 shows that the copy ran.
    EXPECT_EQ(m->ewram[7], 0x5A);  // the copy ran
    // The DMA appears as a kind 2 transfer of 8 bytes, and its 8 source bytes count as read:
    // [256,8].
    std::string expected = head(false) +
                           "\"pcs\":[],\"branches\":[],\"entries\":[],"
                           "\"transfers\":[[2,134218240,134217984,33554432,8]],"
                           "\"reads\":[[256,8]]}\n";
    EXPECT_EQ(finish(), expected);
}

struct reads_case {
    std::vector<uint32_t> offsets;
    const char* reads;
};

class CoverageReads : public Coverage, public ::testing::WithParamInterface<reads_case> {};

TEST_P(CoverageReads, RunsAreMaximal) {
    for (uint32_t off : GetParam().offsets) coverage_read(m.get(), 0x08000000 + off);
    std::string text = finish();
    size_t from = text.find("\"reads\":");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(text.substr(from), std::string("\"reads\":") + GetParam().reads + "}\n");
}

// Runs come sorted by offset whatever the call order. Repeats don't lengthen a run, gaps split
// runs, and 4194303 is the last byte of the 4 MiB image.
INSTANTIATE_TEST_SUITE_P(
    Runs, CoverageReads,
    ::testing::Values(reads_case{{0, 1, 2, 3, 8}, "[[0,4],[8,1]]"},
                      reads_case{{4194303}, "[[4194303,1]]"},
                      reads_case{{4194303, 4194300, 4194302, 4194301, 0}, "[[0,1],[4194300,4]]"},
                      reads_case{{5, 5, 5, 6}, "[[5,2]]"},
                      reads_case{{100, 102, 104}, "[[100,1],[102,1],[104,1]]"}));

// Fills every slot: with PC 0 in ARM state, source 0, length 0 and kind 2, the
// destination i ^ 2 hashes to slot i.
void fill_table(machine* m) {
    // With PC 0 and T clear, a is 0, so only d ^ kind varies the slot: (i ^ 2) ^ 2 = i, one tuple
    // per slot with no collisions.
    m->regs[reg_pc] = 0;
    m->cpsr &= ~cpsr_t;
    for (uint32_t i = 0; i < coverage_table_slots; ++i) coverage_transfer(m, 2, 0, i ^ 2, 0);
}

std::string full_table_transfers() {
    std::string s = "\"transfers\":[";
    char item[64];
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        // A comma goes before every item but the first; 64 bytes holds one item.
        std::snprintf(item, sizeof item, "%s[2,0,0,%u,0]", i ? "," : "", i ^ 2);
        s += item;
    }
    return s + "]";
}

TEST_F(Coverage, FullTableWithoutLossIsComplete) {
    fill_table(m.get());
    EXPECT_EQ(used_slots(), coverage_table_slots);
    at(0, false);
    // 12345 ^ 2 already sits in slot 12345, so the lookup finds it without needing a free slot.
    coverage_transfer(m.get(), 2, 0, 12345 ^ 2, 0);  // present already
    // Destination 2 is fill_table's item for slot 0, so it is present as well.
    coverage_transfer(m.get(), 2, 0, 2, 0);          // slot 0
    EXPECT_EQ(m->coverage->overflow, 0);

    std::string expected = head(false) + "\"pcs\":[],\"branches\":[],\"entries\":[]," +
                           full_table_transfers() + ",\"reads\":[]}\n";
    // A full table that lost nothing finishes successfully with overflow false.
    EXPECT_EQ(finish(true), expected);
}

TEST_F(Coverage, OverflowLosesLaterTuplesButKeepsTheMaps) {
    fill_table(m.get());
    at(0, false);
    // 0x40002 % 262144 = 2. Slot 2 is taken, and so is every other slot, so the tuple has nowhere
    // to go.
    coverage_transfer(m.get(), 2, 0, 0x40000, 0);  // new: lost
    EXPECT_EQ(m->coverage->overflow, 1);

    // Everything after the loss: new tuples of every kind, tuples already
    // present, and the maps, which go on working.
    coverage_transfer(m.get(), 2, 0, 7 ^ 2, 0);
    // New tuples of each kind are lost too, but the executed map and the read bytes keep changing,
    // as the next check and the reads list show.
    coverage_transfer(m.get(), 0x0C, 0x08000000, 0x03000000, 4);
    coverage_branch(m.get(), 0x08000000, 0);
    run_at(0x0800D51C, true);
    run_at(0x00000100, false);
    coverage_read(m.get(), 0x08000010);
    EXPECT_EQ(m->coverage->rom_executed[0xD51C], coverage_ran_thumb);
    // The table is exactly as fill_table left it; no lost tuple replaced one.
    for (uint32_t i = 0; i < coverage_table_slots; ++i) {
        const coverage_tuple& t = m->coverage->tuples[i];
        ASSERT_TRUE(t.used && t.kind == 2 && t.d == (i ^ 2)) << i;
    }

    std::string expected = head(true) + "\"pcs\":[],\"branches\":[],\"entries\":[]," +
                           full_table_transfers() + ",\"reads\":[[16,1]]}\n";
    EXPECT_EQ(finish(false), expected);  // complete, but a failure
}

// An overflowed table is told apart from a file that could not be written.
TEST_F(Coverage, OverflowIsAFailureWithoutAnErrorNumber) {
    fill_table(m.get());
    coverage_transfer(m.get(), 2, 0, 0x40000, 0);  // new: lost
    int error = -1;
    EXPECT_FALSE(coverage_finish(m.get(), path.c_str(), &error));
    // Zero tells an overflow apart from a failed open or write, which report ENOENT or ENOSPC
    // below.
    EXPECT_EQ(error, 0);
    // A logger that is off, or a whole file, leaves no error either.
    error = -1;
    // The first call detached the logger, so this one has nothing to write and succeeds.
    EXPECT_TRUE(coverage_finish(m.get(), path.c_str(), &error));
    EXPECT_EQ(error, 0);
}

TEST_F(Coverage, UnopenablePathFailsAndDetaches) {
    // The folder does not exist, so the open fails with ENOENT and no file appears.
    std::string missing = ::testing::TempDir() + "no-such-folder/coverage.json";
    int error = -1;
    EXPECT_FALSE(coverage_finish(m.get(), missing.c_str(), &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(m->coverage, nullptr);
    EXPECT_FALSE(file_exists(missing));
}

TEST_F(Coverage, WriteFailureFails) {
    // Opening /dev/full succeeds but writes fail with ENOSPC; systems without it skip the test.
    if (!file_exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    run_at(0x08000000, false);
    int error = -1;
    EXPECT_FALSE(coverage_finish(m.get(), "/dev/full", &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(m->coverage, nullptr);
}

TEST_F(Coverage, FinishingTwiceLeavesTheFileAlone) {
    run_at(0x08000000, false);
    ASSERT_TRUE(coverage_finish(m.get(), path.c_str()));
    std::string first = read_file(path);
    std::string other = path + ".second";
    // With the logger off, a further finish reports success and writes nothing, whether the path
    // is the same or new.
    EXPECT_TRUE(coverage_finish(m.get(), path.c_str()));
    EXPECT_TRUE(coverage_finish(m.get(), other.c_str()));
    EXPECT_EQ(read_file(path), first);
    EXPECT_FALSE(file_exists(other));

    // No hook records anything once the logger is off.
    coverage_read(m.get(), 0x08000000);
    coverage_bios_source(m.get(), 0x11);
    EXPECT_EQ(m->coverage, nullptr);
}

}  // namespace
