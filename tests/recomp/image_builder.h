// Small cartridge images built in memory for the translator's tests, with
// encoders for the few instructions they need (written from the instruction
// formats, independently of the decoder under test).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/crc32.h"
#include "tools/recomp/analysis.h"
#include "tools/recomp/description.h"
#include "tools/recomp/image.h"

namespace recomp_test {

// Each description text of `bad` is refused with exactly one error, the one
// paired with it.
template <size_t N>
void expect_one_parse_error(const std::pair<const char*, const char*> (&bad)[N]) {
    for (const auto& [text, error] : bad) {
        recomp::description e;
        std::vector<std::string> found;
        recomp::description_parse_text("d.txt", text, e, found);
        ASSERT_EQ(found.size(), 1u) << text << (found.empty() ? "" : ": " + found[0]);
        EXPECT_EQ(found[0], error) << text;
    }
}

// Thumb.
inline uint16_t t_movs(uint32_t rd, uint32_t imm) { return static_cast<uint16_t>(0x2000 | rd << 8 | imm); }
inline uint16_t t_cmp(uint32_t rn, uint32_t imm) { return static_cast<uint16_t>(0x2800 | rn << 8 | imm); }
inline uint16_t t_b(uint32_t at, uint32_t to) { return static_cast<uint16_t>(0xE000 | (((to - at - 4) >> 1) & 0x7ff)); }
inline uint16_t t_bcond(uint32_t cond, uint32_t at, uint32_t to) {
    return static_cast<uint16_t>(0xD000 | cond << 8 | (((to - at - 4) >> 1) & 0xff));
}
inline uint16_t t_bl_high(uint32_t at, uint32_t to) {
    return static_cast<uint16_t>(0xF000 | (((to - at - 4) >> 12) & 0x7ff));
}
inline uint16_t t_bl_low(uint32_t at, uint32_t to) {
    return static_cast<uint16_t>(0xF800 | (((to - at - 4) >> 1) & 0x7ff));
}
inline uint16_t t_bx(uint32_t rm) { return static_cast<uint16_t>(0x4700 | rm << 3); }
inline uint16_t t_mov_pc(uint32_t rm) { return static_cast<uint16_t>(0x4687 | rm << 3); }
inline uint16_t t_lsl(uint32_t rd, uint32_t rs, uint32_t n) { return static_cast<uint16_t>(n << 6 | rs << 3 | rd); }
inline uint16_t t_ldr_pc(uint32_t rd, uint32_t offset) { return static_cast<uint16_t>(0x4800 | rd << 8 | offset / 4); }
inline uint16_t t_add(uint32_t rd, uint32_t rn, uint32_t rm) {
    return static_cast<uint16_t>(0x1800 | rm << 6 | rn << 3 | rd);
}
inline uint16_t t_sub(uint32_t rd, uint32_t rn, uint32_t rm) {
    return static_cast<uint16_t>(0x1A00 | rm << 6 | rn << 3 | rd);
}
inline uint16_t t_add_imm(uint32_t rd, uint32_t rn, uint32_t imm3) {
    return static_cast<uint16_t>(0x1C00 | imm3 << 6 | rn << 3 | rd);
}
inline uint16_t t_ldr(uint32_t rd, uint32_t rb, uint32_t offset) {
    return static_cast<uint16_t>(0x6800 | (offset / 4) << 6 | rb << 3 | rd);
}
constexpr uint16_t t_undefined = 0xE800;
constexpr uint32_t cond_eq = 0, cond_ne = 1, cond_hi = 8, cond_ls = 9;

// ARM.
inline uint32_t a_mov(uint32_t rd, uint32_t imm) { return 0xE3A00000 | rd << 12 | imm; }
inline uint32_t a_b(uint32_t at, uint32_t to, uint32_t cond = 14, bool link = false) {
    return cond << 28 | 0x0A000000 | (link ? 1u << 24 : 0) | (((to - at - 8) >> 2) & 0xffffff);
}
inline uint32_t a_bx(uint32_t rm, uint32_t cond = 14) { return cond << 28 | 0x012FFF10 | rm; }
constexpr uint32_t a_mov_pc_lr = 0xE1A0F00E;
constexpr uint32_t a_ldr_pc = 0xE59FF000;  // ldr pc, [pc, #0]
constexpr uint32_t a_undefined = 0xEE000000;

class image_builder {
public:
    image_builder() {
        img.bytes.resize(recomp::image_size);
        // Filler that neither instruction set can translate.
        for (size_t i = 0; i < img.bytes.size(); i += 4) {
            img.bytes[i] = 0x00;
            img.bytes[i + 1] = 0xE8;
            img.bytes[i + 2] = 0x00;
            img.bytes[i + 3] = 0xEE;
        }
    }

    void thumb(uint32_t at, std::initializer_list<uint16_t> halves) {
        for (uint16_t h : halves) {
            put(at, h, 2);
            at += 2;
        }
    }
    void arm(uint32_t at, std::initializer_list<uint32_t> words) {
        for (uint32_t w : words) {
            put(at, w, 4);
            at += 4;
        }
    }
    void word(uint32_t at, uint32_t v) { put(at, v, 4); }

    // A bounded jump through a two-entry guest table, index r3, at g:
    // cmp r3, #1; bhi g+0x10; lsl r3, r3, #2; ldr r2, [pc, #12] (the table's
    // address, the word at g+0x14); add r3, r3, r2; ldr r0, [r3, #0];
    // mov pc, r0; and bx lr at g+0x10. The table at g+0x18: entry 0 leads to
    // the Thumb code at g+0x20 (left to the caller), entry 1 to the bx lr.
    void table_jump(uint32_t g);

    // Parses and analyses; the errors of either step, or none.
    std::vector<std::string> analyse(const std::string& text) {
        img.crc = crc32(img.bytes.data(), img.bytes.size());
        std::vector<std::string> errors;
        if (recomp::description_parse_text("d.txt", text, desc, errors)) recomp::analyse(img, desc, a, errors);
        return errors;
    }

    // The translated PCs of the function named.
    std::vector<uint32_t> pcs(const std::string& name) const {
        std::vector<uint32_t> out;
        for (size_t i = 0; i < desc.functions.size(); ++i)
            if (desc.functions[i].name == name)
                for (const recomp::instruction& ins : a.functions[i].code) out.push_back(ins.pc);
        return out;
    }
    const recomp::function_result& result(const std::string& name) const {
        for (size_t i = 0; i < desc.functions.size(); ++i)
            if (desc.functions[i].name == name) return a.functions[i];
        throw std::runtime_error("no function " + name);
    }

    recomp::image img;
    recomp::description desc;
    recomp::analysis a;

private:
    void put(uint32_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) img.bytes[at - recomp::cartridge_base + i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

inline void image_builder::table_jump(uint32_t g) {
    thumb(g, {t_cmp(3, 1), t_bcond(cond_hi, g + 2, g + 0x10), t_lsl(3, 3, 2), t_ldr_pc(2, 12), t_add(3, 3, 2),
              t_ldr(0, 3, 0), t_mov_pc(0)});
    thumb(g + 0x10, {t_bx(14)});
    word(g + 0x14, g + 0x18);
    word(g + 0x18, g + 0x21);
    word(g + 0x1c, g + 0x10);
}

}  // namespace recomp_test
