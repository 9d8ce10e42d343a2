// The routine at 0x0800c3c4 of set 12: its control structure, read from the
// built image. It is loop-free and every branch goes forward, so address
// order is execution order on every path. What it must keep:
//   - exactly eleven conditional branches skip one instruction, those below;
//     no branch goes to the instruction right after it;
//   - a branch target is reached by one branch only, except the four join
//     points below, each reached by exactly the branches listed;
//   - each call is passed over only by the branches listed below (the two
//     calls of the middle part by none);
//   - the routine's one local stack word is stored before any load reads it,
//     and no branch passes over that store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "runtime/decode.h"
#include "tests/cart/harness.h"

namespace {

constexpr uint32_t rom = 0x08000000;
constexpr uint32_t first = 0x0800c3c4;
constexpr uint32_t last = 0x0800c82e;  // the final bx r0
constexpr uint32_t hole_begin = 0x0800c71e, hole_end = 0x0800c75c;

struct branch {
    uint32_t at, target;
    bool conditional;
};

class RoutineC3c4 : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream f(cart::image_path("replica"), std::ios::binary);
        ASSERT_TRUE(f) << cart::image_path("replica");
        image.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        ASSERT_GT(image.size(), last + 2 - rom);
        for (uint32_t a = first; a <= last; a += 2) {
            if (a >= hole_begin && a < hole_end) continue;
            const thumb_decoded d = decode_thumb(half(a));
            if (d.form == thumb_form::bl_high) {  // BL pair: skip the second half
                pcs.push_back(a);
                a += 2;
                pcs.push_back(a);
                continue;
            }
            pcs.push_back(a);
            if (d.form == thumb_form::bcond || d.form == thumb_form::b)
                branches.push_back({a, decode_thumb_branch_target(a, d), d.form == thumb_form::bcond});
        }
    }

    uint32_t half(uint32_t a) const {
        const size_t i = a - rom;
        return static_cast<uint32_t>(static_cast<uint8_t>(image[i])) |
               static_cast<uint32_t>(static_cast<uint8_t>(image[i + 1])) << 8;
    }

    // Translated instructions strictly between a branch and its target.
    int skipped(const branch& b) const {
        return static_cast<int>(std::count_if(pcs.begin(), pcs.end(),
                                              [&](uint32_t p) { return p > b.at && p < b.target; }));
    }

    std::vector<char> image;
    std::vector<uint32_t> pcs;  // translated instructions (both BL halves)
    std::vector<branch> branches;
};

TEST_F(RoutineC3c4, BranchesGoForwardToItsOwnInstructions) {
    ASSERT_EQ(branches.size(), 50u);  // 46 conditional, 4 unconditional
    for (const branch& b : branches) {
        EXPECT_GT(b.target, b.at) << std::hex << b.at;
        EXPECT_TRUE(std::find(pcs.begin(), pcs.end(), b.target) != pcs.end())
            << std::hex << b.at << " -> " << b.target;
        EXPECT_NE(b.target, b.at + 2) << "branch to the next instruction at " << std::hex << b.at;
    }
}

TEST_F(RoutineC3c4, ExactlyTheElevenOneInstructionSkips) {
    const std::set<uint32_t> want = {0x0800c418, 0x0800c4ba, 0x0800c558, 0x0800c55e,
                                     0x0800c566, 0x0800c58c, 0x0800c592, 0x0800c6d0,
                                     0x0800c6dc, 0x0800c716, 0x0800c75c};
    std::set<uint32_t> got;
    for (const branch& b : branches)
        if (b.conditional && skipped(b) == 1) got.insert(b.at);
    EXPECT_EQ(got, want);
}

TEST_F(RoutineC3c4, OnlyTheJoinPointsHaveSeveralBranches) {
    const std::map<uint32_t, std::set<uint32_t>> want = {
        {0x0800c48a, {0x0800c404, 0x0800c430, 0x0800c440, 0x0800c452, 0x0800c45e, 0x0800c472}},
        {0x0800c52a, {0x0800c4a4, 0x0800c4d2, 0x0800c4e2, 0x0800c4f2, 0x0800c4fe, 0x0800c512}},
        {0x0800c56a, {0x0800c542, 0x0800c54a, 0x0800c566}},
        {0x0800c7fe, {0x0800c6d2, 0x0800c6de}},
    };
    std::map<uint32_t, std::set<uint32_t>> by_target;
    for (const branch& b : branches) by_target[b.target].insert(b.at);
    std::map<uint32_t, std::set<uint32_t>> joins;
    for (const auto& [t, from] : by_target)
        if (from.size() > 1) joins[t] = from;
    EXPECT_EQ(joins, want);
}

TEST_F(RoutineC3c4, CallsArePassedOverOnlyByTheirGuards) {
    const std::map<uint32_t, std::set<uint32_t>> want = {
        {0x0800c464, {0x0800c404, 0x0800c430, 0x0800c440, 0x0800c452, 0x0800c45e}},
        {0x0800c504, {0x0800c4a4, 0x0800c4d2, 0x0800c4e2, 0x0800c4f2, 0x0800c4fe}},
        {0x0800c5f4, {}},
        {0x0800c656, {}},
        {0x0800c6f4, {0x0800c6d2, 0x0800c6de}},
        {0x0800c7a8, {0x0800c6d2, 0x0800c6de}},
    };
    std::map<uint32_t, std::set<uint32_t>> got;
    for (uint32_t p : pcs)
        if ((half(p) & 0xf800) == 0xf000) got[p];  // first half of a BL pair
    for (const branch& b : branches)
        for (auto& [call, over] : got)
            if (b.at < call && b.target > call) over.insert(b.at);
    EXPECT_EQ(got, want);
}

TEST_F(RoutineC3c4, LocalWordIsStoredBeforeItIsRead) {
    // str rd, [sp, #imm] is 0x90xx-0x97xx, ldr rd, [sp, #imm] 0x98xx-0x9fxx.
    std::vector<uint32_t> stores, loads;
    for (uint32_t p : pcs) {
        const uint32_t h = half(p);
        if ((h & 0xf800) == 0x9000) stores.push_back(p);
        if ((h & 0xf800) == 0x9800) loads.push_back(p);
    }
    ASSERT_EQ(stores.size(), 1u);
    ASSERT_EQ(loads.size(), 9u);
    const uint32_t store = stores[0];
    for (uint32_t l : loads) EXPECT_GT(l, store) << std::hex << "load at " << l;
    for (const branch& b : branches)
        EXPECT_FALSE(b.at < store && b.target > store)
            << std::hex << "branch at " << b.at << " passes over the store at " << store;
}

}  // namespace
