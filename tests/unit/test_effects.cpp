// The effects the decoder gives each form (a store, a write of r15, a change
// of mode or instruction set, a BIOS call, a halt, no executor): stated form
// by form from the instruction set's rules, and checked against what the
// interpreter actually does with every Thumb halfword and with words of every
// ARM decoding key.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/decode.h"
#include "runtime/interp.h"

namespace {

struct effect_case {
    const char* what;
    uint32_t code;  // ARM word or Thumb halfword
    bool store, pc, state, bios, undefined;
};

decode_effects expected(const effect_case& c) {
    decode_effects e;
    e.store = c.store;
    e.pc = c.pc;
    e.state = c.state;
    e.bios = c.bios;
    e.halt = c.bios;  // only the BIOS wait services halt
    e.undefined = c.undefined;
    return e;
}

std::string describe(const decode_effects& e) {
    std::string s;
    if (e.store) s += " store";
    if (e.pc) s += " pc";
    if (e.state) s += " state";
    if (e.bios) s += " bios";
    if (e.halt) s += " halt";
    if (e.undefined) s += " undefined";
    return s.empty() ? " none" : s;
}

//                                              store  pc    state  bios   undefined
const effect_case arm_cases[] = {
    {"add r0, r1, r2", 0xE0810002, false, false, false, false, false},
    {"mov pc, lr", 0xE1A0F00E, false, true, false, false, false},
    {"movs pc, lr (SPSR restored)", 0xE1B0F00E, false, true, true, false, false},
    {"adds r0, r1, r2", 0xE0910002, false, false, false, false, false},
    {"cmp r0, r1 with Rd 15", 0xE150F001, false, false, false, false, false},
    {"mul r0, r1, r2", 0xE0000291, false, false, false, false, false},
    {"mul pc, r1, r2", 0xE00F0291, false, true, false, false, false},
    {"mla r0, r1, r2, pc (Rn only read)", 0xE020F291, false, false, false, false, false},
    {"umull r0, r1, r2, r3", 0xE0810392, false, false, false, false, false},
    {"umull pc, r1, r2, r3 (RdLo 15)", 0xE081F392, false, true, false, false, false},
    {"smlal r0, pc, r2, r3 (RdHi 15)", 0xE0EF0392, false, true, false, false, false},
    {"ldr r0, [r1]", 0xE5910000, false, false, false, false, false},
    {"str r0, [r1]", 0xE5810000, true, false, false, false, false},
    {"strb r0, [r1]", 0xE5C10000, true, false, false, false, false},
    {"ldrb r0, [r1]", 0xE5D10000, false, false, false, false, false},
    {"str r0, [r1], #4 (post-indexed)", 0xE4810004, true, false, false, false, false},
    {"str r0, [r1, #-4]! (pre-indexed, write-back)", 0xE5210004, true, false, false, false, false},
    {"str r0, [r1, r2, lsl #2]", 0xE7810102, true, false, false, false, false},
    {"strb r0, [r1], -r2 (post-indexed register)", 0xE6410002, true, false, false, false, false},
    {"ldr pc, [r1]", 0xE591F000, false, true, false, false, false},
    {"ldr r0, [pc, #4]", 0xE59F0004, false, false, false, false, false},
    {"ldr r0, [pc], #4 (r15 written back)", 0xE49F0004, false, true, false, false, false},
    {"str r0, [pc, #4]! (r15 written back)", 0xE5AF0004, true, true, false, false, false},
    {"streq r0, [r1]", 0x05810000, true, false, false, false, false},
    {"strh r0, [r1]", 0xE1C100B0, true, false, false, false, false},
    {"strh r0, [r1, r2]", 0xE18100B2, true, false, false, false, false},
    {"strh r0, [r1], #2", 0xE0C100B2, true, false, false, false, false},
    {"strh r0, [r1, -r2]!", 0xE1A100B2, true, false, false, false, false},
    {"ldrh r0, [r1]", 0xE1D100B0, false, false, false, false, false},
    {"ldrsb r0, [r1]", 0xE1D100D0, false, false, false, false, false},
    {"ldrsh r0, [r1]", 0xE1D100F0, false, false, false, false, false},
    {"ldrh pc, [r1]", 0xE1D1F0B0, false, true, false, false, false},
    {"ldrh r0, [pc], #2 (r15 written back)", 0xE0DF00B2, false, true, false, false, false},
    {"stmdb sp!, {r4, lr}", 0xE92D4010, true, false, false, false, false},
    {"stmia r0, {} (r15 alone)", 0xE8800000, true, false, false, false, false},
    {"stmia r0, {r0, r1}^ (user registers)", 0xE8C00003, true, false, false, false, false},
    {"stmia pc!, {r0}", 0xE8AF0001, true, true, false, false, false},
    {"ldmia sp!, {r4, lr}", 0xE8BD4010, false, false, false, false, false},
    {"ldmia sp!, {r4, pc}", 0xE8BD8010, false, true, false, false, false},
    {"ldmia sp!, {r4, pc}^ (SPSR restored)", 0xE8FD8010, false, true, true, false, false},
    {"ldmia r0, {r0, r1}^ (user registers)", 0xE8D00003, false, false, false, false, false},
    {"ldmia r0, {} (r15 alone)", 0xE8900000, false, true, false, false, false},
    {"ldmib r0, {}^ (r15 alone, SPSR restored)", 0xE9D00000, false, true, true, false, false},
    {"swp r0, r1, [r2]", 0xE1020091, true, false, false, false, false},
    {"swpb r0, r1, [r2]", 0xE1420091, true, false, false, false, false},
    {"swp pc, r1, [r2]", 0xE102F091, true, true, false, false, false},
    {"mrs r0, cpsr", 0xE10F0000, false, false, false, false, false},
    {"mrs pc, spsr", 0xE14FF000, false, true, false, false, false},
    {"msr cpsr_c, r0", 0xE121F000, false, false, true, false, false},
    {"msr cpsr_f, #0xf0000000", 0xE328F20F, false, false, true, false, false},
    {"msr spsr_fc, r0", 0xE169F000, false, false, false, false, false},
    {"b", 0xEA000000, false, true, false, false, false},
    {"blne", 0x1B000000, false, true, false, false, false},
    {"bx r0", 0xE12FFF10, false, true, true, false, false},
    {"swi 0x0b", 0xEF0B0000, true, false, false, true, false},
    {"swi 0x05 (a wait)", 0xEF050000, true, false, false, true, false},
    {"condition 15", 0xF5810000, false, false, false, false, false},
    {"cdp (coprocessor)", 0xEE000000, false, false, false, false, true},
    {"stc (coprocessor store)", 0xED800000, false, false, false, false, true},
};

const effect_case thumb_cases[] = {
    {"lsls r0, r1, #2", 0x0088, false, false, false, false, false},
    {"adds r0, r1, r2", 0x1888, false, false, false, false, false},
    {"movs r0, #1", 0x2001, false, false, false, false, false},
    {"ands r0, r1", 0x4008, false, false, false, false, false},
    {"add pc, r1", 0x448F, false, true, false, false, false},
    {"mov pc, lr", 0x46F7, false, true, false, false, false},
    {"mov r8, r9", 0x46C8, false, false, false, false, false},
    {"cmp r8, r9", 0x45C8, false, false, false, false, false},
    {"bx lr", 0x4770, false, true, true, false, false},
    {"bx pc", 0x4778, false, true, true, false, false},
    {"ldr r0, [pc, #4]", 0x4801, false, false, false, false, false},
    {"str r0, [r1, r2]", 0x5088, true, false, false, false, false},
    {"strh r0, [r1, r2]", 0x5288, true, false, false, false, false},
    {"strb r0, [r1, r2]", 0x5488, true, false, false, false, false},
    {"ldrsb r0, [r1, r2]", 0x5688, false, false, false, false, false},
    {"ldr r0, [r1, r2]", 0x5888, false, false, false, false, false},
    {"ldrh r0, [r1, r2]", 0x5A88, false, false, false, false, false},
    {"ldrb r0, [r1, r2]", 0x5C88, false, false, false, false, false},
    {"ldrsh r0, [r1, r2]", 0x5E88, false, false, false, false, false},
    {"str r0, [r1, #4]", 0x6048, true, false, false, false, false},
    {"ldr r0, [r1, #4]", 0x6848, false, false, false, false, false},
    {"strb r0, [r1, #1]", 0x7048, true, false, false, false, false},
    {"ldrb r0, [r1, #1]", 0x7848, false, false, false, false, false},
    {"strh r0, [r1, #2]", 0x8048, true, false, false, false, false},
    {"ldrh r0, [r1, #2]", 0x8848, false, false, false, false, false},
    {"str r0, [sp, #4]", 0x9001, true, false, false, false, false},
    {"ldr r0, [sp, #4]", 0x9801, false, false, false, false, false},
    {"add r0, pc, #4", 0xA001, false, false, false, false, false},
    {"add r0, sp, #4", 0xA801, false, false, false, false, false},
    {"add sp, #8", 0xB002, false, false, false, false, false},
    {"sub sp, #8", 0xB082, false, false, false, false, false},
    {"push {r4, lr}", 0xB510, true, false, false, false, false},
    {"push {}", 0xB400, true, false, false, false, false},
    {"pop {r4}", 0xBC10, false, false, false, false, false},
    {"pop {r4, pc}", 0xBD10, false, true, false, false, false},
    {"stmia r0!, {r1}", 0xC002, true, false, false, false, false},
    {"ldmia r0!, {r1}", 0xC802, false, false, false, false, false},
    {"beq", 0xD000, false, true, false, false, false},
    {"condition 14 branch", 0xDE00, false, true, false, false, false},
    {"swi 0x0c", 0xDF0C, true, false, false, true, false},
    {"b", 0xE000, false, true, false, false, false},
    {"bl, first half", 0xF000, false, false, false, false, false},
    {"bl, second half", 0xF800, false, true, false, false, false},
    {"undefined 0xe800", 0xE800, false, false, false, false, true},
    {"undefined 0xb100", 0xB100, false, false, false, false, true},
    {"undefined 0xbe00", 0xBE00, false, false, false, false, true},
};

TEST(Effects, EveryArmForm) {
    for (const effect_case& c : arm_cases)
        EXPECT_EQ(describe(decode_arm_effects(decode_arm(c.code))), describe(expected(c))) << c.what;
}

TEST(Effects, EveryThumbForm) {
    for (const effect_case& c : thumb_cases)
        EXPECT_EQ(describe(decode_thumb_effects(decode_thumb(c.code))), describe(expected(c))) << c.what;
}

// Runs single instructions through the interpreter and watches what each
// did: memory written, r15 moved elsewhere than past the instruction, the
// mode or the T bit changed, a halt. Whatever an instruction is seen to do,
// its decoded effects must allow. (The converse is not checked here: an
// effect is an upper bound over every operand value.) BIOS calls and forms
// with no executor are left to the tables above.
class effect_oracle {
public:
    static constexpr uint32_t code_at = 0x03001000;
    static constexpr uint32_t data_at = 0x02020000;  // where base registers point
    static constexpr uint32_t window = 0x4000;       // watched below and above it

    effect_oracle() : owner_(test_support::booted_machine()), m_(owner_.get()) {
        std::memset(m_->ewram + ewram_low(), 0xEE, 2 * window);
        std::memset(m_->iwram, 0xEE, sizeof m_->iwram);
        save();
    }

    // Runs `code` once with registers drawn from `rng`; returns what was seen.
    decode_effects run(uint32_t code, bool thumb, std::mt19937& rng) {
        machine* m = m_;
        for (uint32_t r = 0; r < 15; ++r) {
            // Either an address near the data (low bytes never 0xEE, so every
            // store changes what it overwrites) or a small offset or amount.
            const uint32_t pick = rng();
            m->regs[r] = (pick & 1) ? data_at - 0x100 + ((pick >> 8) & 0x1F8) + 8 * r
                                    : (pick >> 8) & 0x3F;
        }
        const uint32_t mode = (rng() & 1) ? 0x1F : 0x12;  // system or IRQ mode
        m->cpsr = mode | (thumb ? cpsr_t : 0) | (rng() & 0xF0000000u);
        m->spsr = 0x1F | (rng() & 0xF0000000u) | ((rng() & 1) ? cpsr_t : 0);
        m->regs[reg_pc] = code_at;
        if (thumb)
            wr16(m, code_at, code);
        else
            wr32(m, code_at, code);
        const uint32_t cpsr_before = m->cpsr;
        m->budget = 1000;
        fallback(m);
        decode_effects seen;
        seen.store = !memory_same();
        seen.pc = m->regs[reg_pc] != code_at + (thumb ? 2u : 4u);
        seen.state = (m->cpsr ^ cpsr_before) & (cpsr_t | cpsr_mode);
        seen.halt = m->halted;
        seen.undefined = m->stopped;
        restore(seen.store);
        return seen;
    }

private:
    static uint32_t ewram_low() { return (data_at - window) & 0x3FFFF; }

    // The watched memory and the banked registers as every run starts with them.
    struct saved_state {
        std::vector<uint8_t> ewram, iwram, io;
        uint32_t banked_sp[32], banked_lr[32];
    };

    void save() {
        saved_state& s = saved_;
        s.ewram.assign(m_->ewram + ewram_low(), m_->ewram + ewram_low() + 2 * window);
        s.iwram.assign(m_->iwram, m_->iwram + sizeof m_->iwram);
        s.io.assign(m_->io, m_->io + sizeof m_->io);
        std::memcpy(s.banked_sp, m_->banked_sp, sizeof s.banked_sp);
        std::memcpy(s.banked_lr, m_->banked_lr, sizeof s.banked_lr);
    }

    // The instruction's own word is written anew before each run, so the
    // code itself is not counted as a store. The I/O registers are not
    // compared (time passes in them at every step), only put back.
    bool memory_same() const {
        const uint32_t code_offset = code_at & 0x7FFF;
        return std::memcmp(saved_.ewram.data(), m_->ewram + ewram_low(), saved_.ewram.size()) == 0 &&
               std::memcmp(saved_.iwram.data(), m_->iwram, code_offset) == 0 &&
               std::memcmp(saved_.iwram.data() + code_offset + 4, m_->iwram + code_offset + 4,
                           saved_.iwram.size() - code_offset - 4) == 0;
    }

    // Puts back what a run may have changed; `stored` when it wrote the
    // watched memory (the code word is compared here).
    void restore(bool stored) {
        machine* m = m_;
        if (stored || std::memcmp(saved_.iwram.data() + (code_at & 0x7FFF),
                                          m->iwram + (code_at & 0x7FFF), 4) != 0) {
            std::memcpy(m->ewram + ewram_low(), saved_.ewram.data(), saved_.ewram.size());
            std::memcpy(m->iwram, saved_.iwram.data(), saved_.iwram.size());
        }
        std::memcpy(m->io, saved_.io.data(), saved_.io.size());
        std::memcpy(m->banked_sp, saved_.banked_sp, sizeof m->banked_sp);
        std::memcpy(m->banked_lr, saved_.banked_lr, sizeof m->banked_lr);
        m->halted = 0;
        m->stopped = 0;
        m->irq_active = 0;
        m->dma_active = 0;
    }

    test_support::machine_ptr owner_;
    machine* m_;
    saved_state saved_;
};

// What was seen, less what the decoded effects allow.
std::string unexpected(const decode_effects& seen, const decode_effects& allowed) {
    decode_effects extra;
    extra.store = seen.store && !allowed.store;
    extra.pc = seen.pc && !allowed.pc;
    extra.state = seen.state && !allowed.state;
    extra.halt = seen.halt && !allowed.halt;
    extra.undefined = seen.undefined && !allowed.undefined;
    return extra == decode_effects{} ? "" : describe(extra);
}

TEST(Effects, EveryThumbHalfwordDoesNoMoreThanItsEffectsAllow) {
    effect_oracle oracle;
    std::mt19937 rng(1);
    int failures = 0;
    for (uint32_t half = 0; half < 0x10000 && failures < 10; ++half) {
        const decode_effects allowed = decode_thumb_effects(decode_thumb(half));
        if (allowed.bios || allowed.undefined) continue;
        for (int trial = 0; trial < 3; ++trial) {
            const std::string extra = unexpected(oracle.run(half, true, rng), allowed);
            if (!extra.empty()) {
                ADD_FAILURE() << std::hex << "thumb 0x" << half << " did" << extra;
                ++failures;
                break;
            }
        }
    }
}

TEST(Effects, ArmWordsOfEveryDecodingKeyDoNoMoreThanTheirEffectsAllow) {
    effect_oracle oracle;
    std::mt19937 rng(2);
    int failures = 0;
    // Bits 20-27 and 4-7 pick the decoding row; the rest are drawn at random,
    // with the condition mostly AL so that the instruction runs.
    for (uint32_t key = 0; key < 4096 && failures < 10; ++key) {
        for (int trial = 0; trial < 24; ++trial) {
            uint32_t word = (rng() & ~0x0FF000F0u) | ((key & 0xFF0) << 16) | ((key & 0xF) << 4);
            if (trial % 4 != 3) word = (word & 0x0FFFFFFFu) | 0xE0000000u;
            const decode_effects allowed = decode_arm_effects(decode_arm(word));
            if (allowed.bios || allowed.undefined) continue;
            const std::string extra = unexpected(oracle.run(word, false, rng), allowed);
            if (!extra.empty()) {
                ADD_FAILURE() << std::hex << "arm 0x" << word << " did" << extra;
                ++failures;
                break;
            }
        }
    }
}

}  // namespace
