// The sequencer's fetch half on the replica (0x080064a4), for one record
// whose countdown has run out.
//
// The command loop (the record's fetch word is 0): command 0x67 stores
// v := (argument << 8) + X + 16X as a word and as a halfword and moves the
// command index by 2; command 0x61, with the record's command word +0x04
// set, clears the record's two halfwords and ends the loop without moving
// the index.
//
// The record writes of records 1 and 2 with a +0x20 script (the fetch word
// is set): the byte-stream step reads one item (value byte, descriptor
// selector, countdown index) and sets the record's value
// val := (byte + the record's word +0x28) AND 0xff; the record's block then
// reads o2 := val + the signed halfword at s20 + 2 and writes the word
// (high table byte at o2) << 8 | (low table byte at o2), the high table being
// the record's own and the low table the one the byte-stream step reads too.
// It clears the script index +0x40 and sets the script countdown +0x44 to
// the signed halfword at s20.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/bus.h"
#include "tests/replica/replica_fixture.h"

namespace {

// The routine's data addresses are its own literal words.
uint32_t lit(const machine* m, uint32_t at) { return replica::rom32(m, at); }

// The head: no divider, the clearing branch, both pointer calls to a bare
// return, four idle entries, a gate that lets the record loop run (0xf0 +
// 0x20 passes 0xff). Eight records, only record r taking part, its
// countdown run out. Returns record r's address.
uint32_t prepare_record(machine* m, uint32_t r) {
    wr32(m, lit(m, 0x08006574), 0);
    wr32(m, lit(m, 0x08006584), 1);
    wr32(m, lit(m, 0x08006588), 0x08018e19);
    wr32(m, lit(m, 0x08006630), 0x08018e19);
    wr32(m, lit(m, 0x08006634), 0);
    for (uint32_t e = 0; e < 4; ++e) wr32(m, lit(m, 0x08006638) + 12 * e, 0);
    wr32(m, lit(m, 0x08006a20), 0xf0);
    wr32(m, lit(m, 0x08006a24), 0x20);
    const uint32_t table = lit(m, 0x08006a2c);
    for (uint32_t w = 0; w < 8 * 72; w += 4) wr32(m, table + w, 0);
    const uint32_t rec = table + 72 * r;
    wr32(m, rec + 0x00, 1);
    wr32(m, rec + 0x20, 1);
    return rec;
}

struct command_case {
    uint32_t record;
    uint32_t x;  // the word at lit 0x08006f08
    uint32_t v;  // (0x12 << 8) + x + 16 x
};

const command_case command_cases[] = {
    {1, 0x30, 0x1530},        // 0x1200 + 0x30 + 0x300
    {2, 0x1003, 0x12233},     // 0x1200 + 0x1003 + 0x10030: the halfword keeps 0x2233
    {3, 0xfffffff0, 0x10f0},  // 0x1200 - 0x10 - 0x100
};

TEST(SetTenRecordFetch, CommandsStoreTheirValueAndClearTheRecordsHalfwords) {
    // The halfwords command 0x61 clears: records 0 to 3, two each, as a
    // literal and an offset (record 3's second is 4 bytes past its first).
    struct half {
        uint32_t literal, offset;
    };
    const half pairs[4][2] = {{{0x08006f1c, 0}, {0x08006f20, 0}},
                              {{0x08006f24, 0}, {0x08006f28, 0}},
                              {{0x08006f2c, 0}, {0x08006f30, 0}},
                              {{0x08006f34, 0}, {0x08006f34, 4}}};
    const uint32_t words = 0x0203c100;
    for (const command_case& c : command_cases) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(testing::Message() << "record " << c.record);
            cart::machine_ptr a = replica::boot_replica();
            ASSERT_TRUE(a) << replica::image_path();
            machine* m = a.get();
            prepare_record(m, c.record);
            wr32(m, lit(m, 0x08006a30) + 72 * c.record, 0);  // fetch word: commands
            const uint32_t cmd = lit(m, 0x08006da0) + 72 * c.record;
            wr32(m, cmd + 0x04, 1);
            wr32(m, cmd + 0x08, 0);  // the command index
            wr32(m, cmd + 0x20, words);
            wr32(m, words + 0, 0x67);
            wr32(m, words + 4, 0x12);
            wr32(m, words + 8, 0x61);
            wr32(m, lit(m, 0x08006f08), c.x);
            wr32(m, lit(m, 0x08006f0c), 0xdead);
            wr16(m, lit(m, 0x08006f10), 0xbeef);
            for (const auto& pair : pairs)
                for (const half& h : pair) wr16(m, lit(m, h.literal) + h.offset, 0xbeef);

            replica::prepare_call(m, 0x080064a4, {});
            m->cpsr |= 0x20;
            ASSERT_GT(replica::run_sliced(m, 96, how), 0);
            EXPECT_EQ(rd32(m, lit(m, 0x08006f0c)), c.v);
            EXPECT_EQ(rd16(m, lit(m, 0x08006f10)), c.v & 0xffff);
            EXPECT_EQ(rd32(m, cmd + 0x08), 2u);  // 0x67 moved it, 0x61 did not
            for (uint32_t r = 0; r < 4; ++r) {
                for (const half& h : pairs[r]) {
                    EXPECT_EQ(rd16(m, lit(m, h.literal) + h.offset), r == c.record ? 0u : 0xbeefu)
                        << "record " << r << ", offset " << h.offset;
                }
            }
        }
    }
}

struct write_case {
    const char* what;
    uint32_t record;     // 1 or 2
    uint16_t offset;     // the halfword at s20 + 2, signed
    uint16_t countdown;  // the halfword at s20, signed
    uint32_t enabled;    // the record's word +0x04
    uint32_t o2;         // val + offset: 0x10 + 0x05 + offset
};

// The item's value byte is 0x10 and the record's word +0x28 is 5, so val is
// 0x15 in every case.
const write_case cases[] = {
    {"record 1, offset 3", 1, 3, 7, 0, 0x18},
    {"record 1, offset -3, enabled", 1, 0xfffd, 0xfff0, 1, 0x12},
    {"record 2, offset 3", 2, 3, 7, 0, 0x18},
    {"record 2, offset -3, enabled", 2, 0xfffd, 0xfff0, 1, 0x12},
};

TEST(SetTenRecordFetch, RecordsOneAndTwoBuildTheirWordFromBothTables) {
    const uint32_t stream = 0x0203c000, counts = 0x0203c040, d = 0x0203c080, s = 0x0203c0c0;
    for (const write_case& c : cases) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            SCOPED_TRACE(c.what);
            cart::machine_ptr a = replica::boot_replica();
            ASSERT_TRUE(a) << replica::image_path();
            machine* m = a.get();
            // Only record c.record takes part; its fetch word is set, so the
            // pass reads the next item.
            const uint32_t rec = prepare_record(m, c.record);
            wr32(m, rec + 0x04, c.enabled);
            wr32(m, rec + 0x28, 5);
            wr32(m, rec + 0x40, 9);
            wr32(m, lit(m, 0x08006a30) + 72 * c.record, 1);
            // The item: value byte 0x10, descriptor 1, countdown index 2.
            wr32(m, lit(m, 0x08006f38) + 72 * c.record, stream);
            wr8(m, stream + 0, 0x10);
            wr8(m, stream + 1, 1);
            wr8(m, stream + 2, 2);
            wr32(m, lit(m, 0x08007074), counts);
            wr32(m, counts + 8, 40);
            // Descriptor 1 of the record's table: the +0x20 script only.
            const uint32_t descriptors = lit(m, c.record == 1 ? 0x08007154 : 0x08007240);
            wr32(m, descriptors + 4, d);
            for (uint32_t w = 0; w < 0x24; w += 4) wr32(m, d + w, 0);
            wr32(m, d + 0x00, 0x12);
            wr32(m, d + 0x20, s);
            wr16(m, s + 0, c.countdown);
            wr16(m, s + 2, c.offset);
            // Record 2's block keeps its word outside the record and ORs
            // another word into its s18-less halfword.
            const uint32_t word_at = c.record == 1 ? rec + 0x18 : lit(m, 0x0800724c);
            wr32(m, word_at, 0xdead);
            wr32(m, lit(m, 0x08007378), 0x0040);
            const uint32_t out_c = lit(m, c.record == 1 ? 0x0800723c : 0x0800737c);
            wr16(m, out_c, 0xbeef);

            const uint32_t high = lit(m, c.record == 1 ? 0x0800715c : 0x08007248);
            const uint32_t low = lit(m, 0x0800707c);
            const uint32_t hi_byte = rd8(m, high + c.o2), lo_byte = rd8(m, low + c.o2);
            // The two tables differ at o2, so a block that took both bytes
            // from one table would write another word.
            ASSERT_NE(hi_byte, lo_byte);
            const uint32_t word = hi_byte << 8 | lo_byte;

            replica::prepare_call(m, 0x080064a4, {});
            m->cpsr |= 0x20;
            ASSERT_GT(replica::run_sliced(m, 96, how), 0);
            EXPECT_EQ(rd32(m, rec + 0x14), 0x15u);
            EXPECT_EQ(rd32(m, rec + 0x10), 40u);
            EXPECT_EQ(rd32(m, rec + 0x0c), 3u);
            EXPECT_EQ(rd32(m, rec + 0x1c), 1u);
            EXPECT_EQ(rd32(m, word_at), word);
            EXPECT_EQ(rd32(m, rec + 0x40), 0u);
            EXPECT_EQ(rd32(m, rec + 0x44), static_cast<uint32_t>(static_cast<int16_t>(c.countdown)));
            // No +0x18 script: the halfword is (0x12 << 8) | 0x8000 | the
            // second OR source (record 1: its word +0x18, just written;
            // record 2: the word at its own literal, 0x40), stored only when
            // the record's word +0x04 is set.
            const uint32_t or_source = c.record == 1 ? word : 0x0040;
            const uint32_t halfword = (0x1200 | 0x8000 | or_source) & 0xffff;
            EXPECT_EQ(rd16(m, out_c), c.enabled ? halfword : 0xbeefu);
        }
    }
}

}  // namespace
