// Three routines of set 12 call the range classifier 0x08014614, which
// answers a class in r0 (and a distance in r1): 0x0800bdc0 once, 0x0800c3c4
// four times, 0x0800c9c4 once. Each call is followed by straight code up to
// the next branch, so a class the routine uses is read there, before
// anything writes r0 again. This reads the built image from each return
// address on and fails when r0 is overwritten (or a branch comes) before the
// class has been read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cart/harness.h"

namespace {

constexpr uint32_t rom = 0x08000000;

// Which low registers one Thumb instruction reads and writes (bit n for rn).
// Covers the forms of shift, immediate, ALU, high-register, PC- and
// SP-relative and register/immediate-offset transfers; anything else (a
// branch, a call, a push or pop) is reported as not straight.
struct regs_used {
    bool straight = true;
    uint32_t reads = 0, writes = 0;
};

regs_used uses(uint32_t h) {
    regs_used u;
    const uint32_t lo0 = h & 7, lo3 = (h >> 3) & 7, lo6 = (h >> 6) & 7, hi8 = (h >> 8) & 7;
    auto r = [&](uint32_t n) { u.reads |= 1u << n; };
    auto w = [&](uint32_t n) { u.writes |= 1u << n; };
    if ((h & 0xf800) == 0x1800) {  // add/subtract, register or 3-bit immediate
        r(lo3);
        if (!(h & 0x0400)) r(lo6);
        w(lo0);
    } else if ((h & 0xe000) == 0x0000) {  // shift by immediate
        r(lo3);
        w(lo0);
    } else if ((h & 0xe000) == 0x2000) {  // mov/cmp/add/sub with an 8-bit immediate
        const uint32_t op = (h >> 11) & 3;
        if (op != 0) r(hi8);
        if (op != 1) w(hi8);
    } else if ((h & 0xfc00) == 0x4000) {  // ALU
        const uint32_t op = (h >> 6) & 15;
        if (op != 9 && op != 15) r(lo0);  // neg and mvn read only the source
        r(lo3);
        if (op != 8 && op != 10 && op != 11) w(lo0);  // tst, cmp, cmn write nothing
    } else if ((h & 0xfc00) == 0x4400) {  // high registers
        const uint32_t op = (h >> 8) & 3;
        const uint32_t d = lo0 | ((h >> 4) & 8), s = lo3 | ((h >> 3) & 8);
        if (op == 3) {
            u.straight = false;
            return u;
        }
        if (s < 8) r(s);
        if (op == 0 && d < 8) r(d);
        if (op == 1 && d < 8) r(d);
        if (op != 1 && d < 8) w(d);
    } else if ((h & 0xf800) == 0x4800) {  // PC-relative load
        w(hi8);
    } else if ((h & 0xf000) == 0x5000) {  // register offset
        r(lo3);
        r(lo6);
        if (((h >> 9) & 7) < 3)
            r(lo0);  // str, strh, strb
        else
            w(lo0);
    } else if ((h & 0xe000) == 0x6000 || (h & 0xf000) == 0x8000) {  // immediate offset
        r(lo3);
        if (h & 0x0800)
            w(lo0);
        else
            r(lo0);
    } else if ((h & 0xf000) == 0x9000) {  // SP-relative
        if (h & 0x0800)
            w(hi8);
        else
            r(hi8);
    } else {
        u.straight = false;
    }
    return u;
}

TEST(ClassifierCalls, DecoderSeesTheFormsItNeeds) {
    // Hand-assembled: each halfword and the registers it reads and writes.
    struct form_case {
        uint32_t h;
        uint32_t reads, writes;
    };
    const form_case cases[] = {
        {0x0200, 1u << 0, 1u << 0},             // lsls r0, r0, #8
        {0x189b, 1u << 3 | 1u << 2, 1u << 3},   // adds r3, r3, r2
        {0x1c18, 1u << 3, 1u << 0},             // adds r0, r3, #0
        {0x203e, 0, 1u << 0},                   // movs r0, #62
        {0x2800, 1u << 0, 0},                   // cmp r0, #0
        {0x4298, 1u << 0 | 1u << 3, 0},         // cmp r0, r3
        {0x4240, 1u << 0, 1u << 0},             // negs r0, r0
        {0x4680, 1u << 0, 0},                   // mov r8, r0
        {0x4640, 0, 1u << 0},                   // mov r0, r8
        {0x4b0d, 0, 1u << 3},                   // ldr r3, [pc, #52]
        {0x5e08, 1u << 1 | 1u << 0, 1u << 0},   // ldrsh r0, [r1, r0]
        {0x6e48, 1u << 1, 1u << 0},             // ldr r0, [r1, #100]
        {0x8008, 1u << 1 | 1u << 0, 0},         // strh r0, [r1, #0]
        {0x9900, 0, 1u << 1},                   // ldr r1, [sp, #0]
        {0x9000, 1u << 0, 0},                   // str r0, [sp, #0]
    };
    for (const form_case& c : cases) {
        const regs_used u = uses(c.h);
        EXPECT_TRUE(u.straight) << std::hex << c.h;
        EXPECT_EQ(u.reads, c.reads) << std::hex << c.h;
        EXPECT_EQ(u.writes, c.writes) << std::hex << c.h;
    }
    EXPECT_FALSE(uses(0xd92b).straight);  // bls
    EXPECT_FALSE(uses(0xf007).straight);  // bl, first half
    EXPECT_FALSE(uses(0x4700).straight);  // bx r0
}

std::vector<char> read_image() {
    std::ifstream f(cart::image_path("replica"), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t half(const std::vector<char>& image, uint32_t a) {
    const size_t i = a - rom;
    return static_cast<uint32_t>(static_cast<uint8_t>(image[i])) |
           static_cast<uint32_t>(static_cast<uint8_t>(image[i + 1])) << 8;
}

TEST(ClassifierCalls, EachCallsClassIsReadBeforeR0IsWrittenAgain) {
    const std::vector<char> image = read_image();
    ASSERT_FALSE(image.empty()) << cart::image_path("replica");
    // The return addresses of the calls of 0x08014614: one in 0x0800bdc0, four
    // in 0x0800c3c4, one in 0x0800c9c4.
    for (const uint32_t back :
         {0x0800bedeu, 0x0800c5f8u, 0x0800c65au, 0x0800c6f8u, 0x0800c7acu, 0x0800caa4u}) {
        ASSERT_GT(image.size(), back + 64 - rom);
        std::string fault;
        bool read = false;
        for (uint32_t a = back; a < back + 64 && !read && fault.empty(); a += 2) {
            const regs_used u = uses(half(image, a));
            if (!u.straight)
                fault = "a branch or call comes first";
            else if (u.reads & 1u)
                read = true;
            else if (u.writes & 1u)
                fault = "r0 is written first";
            if (!fault.empty()) fault += " at 0x" + [&] {
                char b[16];
                std::snprintf(b, sizeof b, "%08x", a);
                return std::string(b);
            }();
        }
        EXPECT_TRUE(read) << "class of the call returning to 0x" << std::hex << back << ": " << fault;
    }
}

// The loop of 0x0800bbd4 calls six routines of set 12 back to back, one
// instruction apart, and that instruction sets only r0 (the pass); r1-r3
// then hold whatever the previous callee left. A callee of that loop that
// takes the pass alone writes r1, r2 and r3 before it reads them: checked
// from its first instruction on (its frame set-up, push and sp adjustment,
// reads none of them), running on past conditional branches (each skipped
// stretch here rejoins the straight road), until all three are written.
TEST(LoopCallees, ReadNoArgumentButThePass) {
    const std::vector<char> image = read_image();
    ASSERT_FALSE(image.empty()) << cart::image_path("replica");
    for (const uint32_t entry : {0x0800c3c4u, 0x0800c850u, 0x0800c9c4u}) {
        uint32_t written = 0, early = 0;
        for (uint32_t a = entry; a < entry + 256; a += 2) {
            const uint32_t h = half(image, a);
            if ((h & 0xf600) == 0xb400 || (h & 0xff00) == 0xb000) continue;  // push, sp adjustment
            if ((h & 0xf000) == 0xd000 && (h & 0x0f00) < 0x0e00) continue;  // conditional branch
            const regs_used u = uses(h);
            if (!u.straight) break;
            early |= u.reads & ~written & 0xeu;
            written |= u.writes;
            if ((written & 0xeu) == 0xeu) break;
        }
        EXPECT_EQ(written & 0xeu, 0xeu) << std::hex << entry << ": r1-r3 not all set on the straight road";
        EXPECT_EQ(early, 0u) << std::hex << entry << ": reads a register the caller left (mask " << early << ")";
    }
}

}  // namespace
