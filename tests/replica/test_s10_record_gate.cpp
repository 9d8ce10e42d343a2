// The sequencer's record loop on the replica (0x080064a4): a pass whose
// countdown still runs decreases it and, only when the record's word +0x04
// is non-zero, steps the record's scripts. Record 3 is the one that takes
// part here, so the pass start has to find the record's words at 72 x 3 from
// the table base, record 3's +0x18 stepper has to find its index word at
// the record's +0x38 and its countdown at +0x3c, and its +0x10 stepper its
// index word at 72 x 3 from its own base and its countdown at +0x34.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/bus.h"
#include "tests/replica/replica_fixture.h"

namespace {

// The routine's data addresses are its own literal words.
uint32_t lit(const machine* m, uint32_t at) { return replica::rom32(m, at); }

struct gate_case {
    const char* what;
    uint32_t enabled;   // the record's word +0x04
    uint16_t h0;        // the item the +0x18 script's index reaches
    uint32_t x_after, k_after;
    uint16_t out_after;
};

// Record 3's +0x18 script: items of two halfwords, the index counting
// halfwords. With the index at 0 and the countdown at 1, the countdown
// expires, the index moves to 2 and the item there (h0, 5) is read.
//  - h0 = 0x34: applied. The countdown becomes h1 = 5 and the output
//    halfword becomes (descriptor word +0x00 = 0x12) << 8 | 0x34 = 0x1234.
//  - h0 = 0xff: held. The index steps back to 0, the countdown stays 0 and
//    the output is not written.
//  - word +0x04 = 0: no stepper runs; index, countdown and output keep
//    their values.
// In every case the record's own countdown goes from 2 to 1, and, being
// non-zero, sends the pass to the loop tail without a fetch.
const gate_case cases[] = {
    {"applied", 1, 0x34, 2, 5, 0x1234},
    {"held", 1, 0xff, 0, 0, 0xbeef},
    {"record disabled", 0, 0x34, 0, 1, 0xbeef},
};

// The head: no divider, the clearing branch, both pointer calls to a bare
// return, four idle entries, and a gate that lets the record loop run (0xf0
// + 0x20 passes 0xff). Eight records, only record 3 taking part, with its
// countdown at 2 and descriptor 0 of records 2 and 3 at d, all its words 0.
// Returns record 3's address.
uint32_t prepare_record_three(machine* m, uint32_t enabled, uint32_t d) {
    wr32(m, lit(m, 0x08006574), 0);           // enable word
    wr32(m, lit(m, 0x08006584), 1);           // clear word
    wr32(m, lit(m, 0x08006588), 0x08018e19);  // call pointer 1
    wr32(m, lit(m, 0x08006630), 0x08018e19);  // call pointer 2
    wr32(m, lit(m, 0x08006634), 0);           // gate word
    for (uint32_t e = 0; e < 4; ++e) wr32(m, lit(m, 0x08006638) + 12 * e, 0);
    wr32(m, lit(m, 0x08006a20), 0xf0);  // accumulator
    wr32(m, lit(m, 0x08006a24), 0x20);  // step word
    const uint32_t table = lit(m, 0x08006a2c);
    for (uint32_t w = 0; w < 8 * 72; w += 4) wr32(m, table + w, 0);
    const uint32_t rec = table + 3 * 72;
    wr32(m, rec + 0x00, 1);
    wr32(m, rec + 0x04, enabled);
    wr32(m, rec + 0x10, 2);  // countdown
    wr32(m, rec + 0x1c, 0);  // descriptor selector
    wr32(m, rec + 0x20, 1);
    wr32(m, lit(m, 0x08006ccc), d);
    for (uint32_t w = 0; w < 0x24; w += 4) wr32(m, d + w, 0);
    return rec;
}

TEST(SetTenRecordGate, RecordThreeStepsOnlyWhenEnabled) {
    for (const gate_case& c : cases) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            cart::machine_ptr a = replica::boot_replica();
            ASSERT_TRUE(a) << replica::image_path();
            machine* m = a.get();
            // Descriptor 0 of records 2 and 3: the +0x18 script only.
            const uint32_t d = 0x02012fc0, s = 0x02013000;
            const uint32_t rec = prepare_record_three(m, c.enabled, d);
            wr32(m, rec + 0x38, 0);  // +0x18 script: index
            wr32(m, rec + 0x3c, 1);  //               countdown
            wr32(m, d + 0x00, 0x12);
            wr32(m, d + 0x18, s);
            wr16(m, s + 0, 0);
            wr16(m, s + 2, 0);
            wr16(m, s + 4, c.h0);
            wr16(m, s + 6, 5);
            const uint32_t out = lit(m, 0x08006d30);
            wr16(m, out, 0xbeef);

            replica::prepare_call(m, 0x080064a4, {});
            m->cpsr |= 0x20;
            ASSERT_GT(replica::run_sliced(m, 96, how), 0) << c.what;
            EXPECT_EQ(rd32(m, rec + 0x10), 1u) << c.what;
            EXPECT_EQ(rd32(m, rec + 0x38), c.x_after) << c.what;
            EXPECT_EQ(rd32(m, rec + 0x3c), c.k_after) << c.what;
            EXPECT_EQ(rd16(m, out), c.out_after) << c.what;
        }
    }
}

// Record 3's +0x10 script, from the same start (index 0, countdown 1, the
// item at index 2 being h0, h1): the countdown expires and the index moves
// to 2.
//  - h0 = 0x34, h1 = 5: applied. The countdown becomes 5, the output
//    halfword (descriptor word +0x04 = 0x11256) | 0x34 << 8, low 16 bits:
//    0x3656, and the flag halfword 0x0123 gets bit 15: 0x8123.
//  - h1 = 0xfffe: the countdown takes it signed, 0xfffffffe.
//  - h0 = 0xff: held. The index steps back to 0, the countdown stays 0 and
//    neither halfword is written.
struct script_case {
    const char* what;
    uint16_t h0, h1;
    uint32_t x_after, k_after;
    uint16_t out_after, flag_after;
};

const script_case script_cases[] = {
    {"applied", 0x34, 5, 2, 5, 0x3656, 0x8123},
    {"negative countdown", 0x34, 0xfffe, 2, 0xfffffffe, 0x3656, 0x8123},
    {"held", 0xff, 5, 0, 0, 0xbeef, 0x0123},
};

TEST(SetTenRecordGate, RecordThreeSecondScriptAdvancesOrHolds) {
    for (const script_case& c : script_cases) {
        for (cart::mode how : {cart::mode::dispatch, cart::mode::interpreter}) {
            cart::machine_ptr a = replica::boot_replica();
            ASSERT_TRUE(a) << replica::image_path();
            machine* m = a.get();
            // Descriptor 0 of records 2 and 3: the +0x10 script only.
            const uint32_t d = 0x02012fc0, s = 0x02013000;
            const uint32_t rec = prepare_record_three(m, 1, d);
            const uint32_t x = lit(m, 0x08006d34) + 3 * 72;
            wr32(m, x, 0);           // +0x10 script: index
            wr32(m, rec + 0x34, 1);  //               countdown
            wr32(m, d + 0x04, 0x11256);
            wr32(m, d + 0x10, s);
            wr16(m, s + 0, 0);
            wr16(m, s + 2, 0);
            wr16(m, s + 4, c.h0);
            wr16(m, s + 6, c.h1);
            const uint32_t out = lit(m, 0x08006d98), flag = lit(m, 0x08006d9c);
            wr16(m, out, 0xbeef);
            wr16(m, flag, 0x0123);

            replica::prepare_call(m, 0x080064a4, {});
            m->cpsr |= 0x20;
            ASSERT_GT(replica::run_sliced(m, 96, how), 0) << c.what;
            EXPECT_EQ(rd32(m, rec + 0x10), 1u) << c.what;
            EXPECT_EQ(rd32(m, x), c.x_after) << c.what;
            EXPECT_EQ(rd32(m, rec + 0x34), c.k_after) << c.what;
            EXPECT_EQ(rd16(m, out), c.out_after) << c.what;
            EXPECT_EQ(rd16(m, flag), c.flag_after) << c.what;
        }
    }
}

}  // namespace
