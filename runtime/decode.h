// Instruction decoding, written once for every consumer: the interpreter
// decodes at run time, the build-time translator decodes the same words to
// print executor calls with constant fields. Both therefore agree on which
// form a word is and on every field they pass.
//
// An ARM word decodes to a form and its fields, already in the argument order
// of the executor that carries the form out (cpu.h); forms without an executor
// are carried out inline by the caller. Likewise a Thumb halfword decodes to a
// format class with its four fields, or to an inline form.
//
// The ordered pattern tables below are the whole decoding rule: the first row
// whose test holds decides, and nothing else is checked. Lookup tables derived
// from them at compile time only skip rows that cannot hold.
//
// An emitter needs nothing beyond the decoded record:
//
//     arm_decoded d = decode_arm(word);
//     if (d.form == arm_form::never)            -> the PC moves on by 4
//     else wrap in a test of decode_condition(cpsr, d.cond) unless d.cond == 14
//     decode_print_arm_call(buf, size, "m", d)  -> "arm_dp(m, 0, 13, 0, 0, 12, 13, 0, 0)"
//     (returns -1 for the inline forms; their fields are in d.args as listed
//     with each form, branch targets from decode_arm_branch_target)
//
// and likewise decode_thumb / decode_print_thumb_call for Thumb halfwords.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------------------
// Conditions

// Whether condition `cond` (0-15) holds for the flags in the top nibble of
// `cpsr`. Condition 14 always holds; 15 never does (in ARM state it is the
// never-executed space, in Thumb state the SWI encoding).
constexpr uint16_t decode_condition_table[16] = {
    // Bit n of an entry: the condition holds when the NZCV nibble equals n.
    0xF0F0,  // EQ  Z
    0x0F0F,  // NE !Z
    0xCCCC,  // CS  C
    0x3333,  // CC !C
    0xFF00,  // MI  N
    0x00FF,  // PL !N
    0xAAAA,  // VS  V
    0x5555,  // VC !V
    0x0C0C,  // HI  C && !Z
    0xF3F3,  // LS !C || Z
    0xAA55,  // GE  N == V
    0x55AA,  // LT  N != V
    0x0A05,  // GT !Z && N == V
    0xF5FA,  // LE  Z || N != V
    0xFFFF,  // AL
    0x0000,  // never
};

inline bool decode_condition(uint32_t cpsr, uint32_t cond) {
    return (decode_condition_table[cond & 15] >> (cpsr >> 28)) & 1;
}

// ---------------------------------------------------------------------------
// ARM state

enum class arm_form : uint8_t {
    bx,           // args: Rm                                     inline (`branch` with Rm, Rm & 1)
    swi,          // args: service (bits 16-23)                   inline: PC + 4, then `bios`
    b,            // args: link (BL), byte offset from PC + 8     inline
    block,        // `arm_block`   P U S W L Rn list
    mul_long,     // `arm_mul`     1 signed accumulate S RdHi RdLo Rs Rm
    mul,          // `arm_mul`     0 0 accumulate S Rd Rn Rs Rm
    swp,          // args: byte, Rn, Rd, Rm                       inline
    half,         // `arm_half`    P U I W L Rn Rd offset SH
    mrs,          // `arm_status`  0 use_spsr Rd 0
    msr,          // `arm_status`  1 use_spsr fields operand
    mem,          // `arm_mem`     I P U B W L Rn Rd offset
    dp,           // `arm_dp`      I opcode S Rn Rd operand2 0 0
    unsupported,  // coprocessor space and anything no row claims
    never,        // condition 15: never executed
};

struct arm_decoded {
    arm_form form;
    uint8_t cond;   // bits 28-31
    uint8_t count;  // number of meaningful entries in args
    uint32_t args[9];
};

struct decode_pattern {
    uint32_t mask;
    uint32_t value;
    uint8_t form;
};

// In order; the first row whose (word & mask) == value decides. The last row
// matches every word.
constexpr decode_pattern decode_arm_rows[] = {
    {0x0FFFFFF0, 0x012FFF10, static_cast<uint8_t>(arm_form::bx)},
    {0x0F000000, 0x0F000000, static_cast<uint8_t>(arm_form::swi)},
    {0x0E000000, 0x0A000000, static_cast<uint8_t>(arm_form::b)},
    {0x0E000000, 0x08000000, static_cast<uint8_t>(arm_form::block)},
    {0x0F8000F0, 0x00800090, static_cast<uint8_t>(arm_form::mul_long)},
    {0x0FC000F0, 0x00000090, static_cast<uint8_t>(arm_form::mul)},
    {0x0FB00FF0, 0x01000090, static_cast<uint8_t>(arm_form::swp)},
    {0x0E000090, 0x00000090, static_cast<uint8_t>(arm_form::half)},
    {0x0FBF0FFF, 0x010F0000, static_cast<uint8_t>(arm_form::mrs)},
    {0x0DB0F000, 0x0120F000, static_cast<uint8_t>(arm_form::msr)},
    {0x0C000000, 0x04000000, static_cast<uint8_t>(arm_form::mem)},
    {0x0C000000, 0x00000000, static_cast<uint8_t>(arm_form::dp)},
    {0x00000000, 0x00000000, static_cast<uint8_t>(arm_form::unsupported)},
};
constexpr size_t decode_arm_row_count = sizeof(decode_arm_rows) / sizeof(decode_arm_rows[0]);

namespace decode_detail {

// Bits 20-27 and 4-7 tell most rows apart; a 12-bit key made of them indexes
// the first row that can still hold for the word. Rows that test further bits
// (BX, SWP, MRS, MSR) are then checked in full from there on.
constexpr uint32_t arm_key_bits = 0x0FF000F0;

constexpr uint32_t arm_key(uint32_t word) {
    return ((word >> 16) & 0xFF0) | ((word >> 4) & 0xF);
}

constexpr uint32_t arm_key_word(uint32_t key) {
    return ((key & 0xFF0) << 16) | ((key & 0xF) << 4);
}

constexpr std::array<uint8_t, 4096> make_arm_first_row() {
    std::array<uint8_t, 4096> t{};
    for (uint32_t key = 0; key < 4096; ++key) {
        uint32_t word = arm_key_word(key);
        uint8_t row = 0;
        while ((word & decode_arm_rows[row].mask & arm_key_bits) !=
               (decode_arm_rows[row].value & decode_arm_rows[row].mask & arm_key_bits))
            ++row;
        t[key] = row;
    }
    return t;
}

constexpr std::array<uint8_t, 4096> arm_first_row = make_arm_first_row();

inline uint32_t bits(uint32_t word, unsigned low, unsigned count) {
    return (word >> low) & ((1u << count) - 1);
}

}  // namespace decode_detail

// The form alone, by the ordered rows (condition 15 is not looked at here).
inline arm_form decode_arm_row(uint32_t word) {
    size_t row = decode_detail::arm_first_row[decode_detail::arm_key(word)];
    while ((word & decode_arm_rows[row].mask) != decode_arm_rows[row].value) ++row;
    return static_cast<arm_form>(decode_arm_rows[row].form);
}

inline arm_decoded decode_arm(uint32_t word) {
    using decode_detail::bits;
    arm_decoded d{};
    d.cond = static_cast<uint8_t>(word >> 28);
    if (d.cond == 15) {
        d.form = arm_form::never;
        return d;
    }
    d.form = decode_arm_row(word);
    uint32_t* a = d.args;
    switch (d.form) {
    case arm_form::bx:
        a[0] = bits(word, 0, 4);
        d.count = 1;
        break;
    case arm_form::swi:
        a[0] = bits(word, 16, 8);
        d.count = 1;
        break;
    case arm_form::b:
        a[0] = bits(word, 24, 1);
        // Sign-extend the 24-bit word offset and scale it to bytes.
        a[1] = static_cast<uint32_t>(static_cast<int32_t>(word << 8) >> 6);
        d.count = 2;
        break;
    case arm_form::block:
        a[0] = bits(word, 24, 1);
        a[1] = bits(word, 23, 1);
        a[2] = bits(word, 22, 1);
        a[3] = bits(word, 21, 1);
        a[4] = bits(word, 20, 1);
        a[5] = bits(word, 16, 4);
        a[6] = bits(word, 0, 16);
        d.count = 7;
        break;
    case arm_form::mul_long:
    case arm_form::mul:
        a[0] = d.form == arm_form::mul_long ? 1 : 0;
        a[1] = d.form == arm_form::mul_long ? bits(word, 22, 1) : 0;
        a[2] = bits(word, 21, 1);
        a[3] = bits(word, 20, 1);
        a[4] = bits(word, 16, 4);
        a[5] = bits(word, 12, 4);
        a[6] = bits(word, 8, 4);
        a[7] = bits(word, 0, 4);
        d.count = 8;
        break;
    case arm_form::swp:
        a[0] = bits(word, 22, 1);
        a[1] = bits(word, 16, 4);
        a[2] = bits(word, 12, 4);
        a[3] = bits(word, 0, 4);
        d.count = 4;
        break;
    case arm_form::half:
        a[0] = bits(word, 24, 1);
        a[1] = bits(word, 23, 1);
        a[2] = bits(word, 22, 1);
        a[3] = bits(word, 21, 1);
        a[4] = bits(word, 20, 1);
        a[5] = bits(word, 16, 4);
        a[6] = bits(word, 12, 4);
        a[7] = (bits(word, 8, 4) << 4) | bits(word, 0, 4);
        a[8] = bits(word, 5, 2);
        d.count = 9;
        break;
    case arm_form::mrs:
        a[0] = 0;
        a[1] = bits(word, 22, 1);
        a[2] = bits(word, 12, 4);
        a[3] = 0;
        d.count = 4;
        break;
    case arm_form::msr:
        a[0] = 1;
        a[1] = bits(word, 22, 1);
        a[2] = bits(word, 16, 4);
        a[3] = (bits(word, 25, 1) << 16) | bits(word, 0, 12);
        d.count = 4;
        break;
    case arm_form::mem:
        a[0] = bits(word, 25, 1);
        a[1] = bits(word, 24, 1);
        a[2] = bits(word, 23, 1);
        a[3] = bits(word, 22, 1);
        a[4] = bits(word, 21, 1);
        a[5] = bits(word, 20, 1);
        a[6] = bits(word, 16, 4);
        a[7] = bits(word, 12, 4);
        a[8] = bits(word, 0, 12);
        d.count = 9;
        break;
    case arm_form::dp:
        a[0] = bits(word, 25, 1);
        a[1] = bits(word, 21, 4);
        a[2] = bits(word, 20, 1);
        a[3] = bits(word, 16, 4);
        a[4] = bits(word, 12, 4);
        a[5] = bits(word, 0, 12);
        a[6] = 0;
        a[7] = 0;
        d.count = 8;
        break;
    case arm_form::unsupported:
    case arm_form::never:
        break;
    }
    return d;
}

// The executor that carries out an ARM form, or null for the forms that are
// carried out inline (BX, SWI, B/BL, SWP, unsupported, never). MRS runs through
// `arm_status` in translated code; its fields are already in that order.
inline const char* decode_arm_executor(arm_form form) {
    switch (form) {
    case arm_form::block: return "arm_block";
    case arm_form::mul_long:
    case arm_form::mul: return "arm_mul";
    case arm_form::half: return "arm_half";
    case arm_form::mrs:
    case arm_form::msr: return "arm_status";
    case arm_form::mem: return "arm_mem";
    case arm_form::dp: return "arm_dp";
    default: return nullptr;
    }
}

// B and BL: the target of the branch at `pc`.
inline uint32_t decode_arm_branch_target(uint32_t pc, const arm_decoded& d) {
    return pc + 8 + d.args[1];
}

// ---------------------------------------------------------------------------
// Thumb state

enum class thumb_form : uint8_t {
    bl_high,      // args: high offset (sign-extended bits 0-10 << 12); r14 = PC + 4 + it
    bl_low,       // args: low offset (bits 0-10 << 1); target = r14 + it
    b,            // args: byte offset from PC + 4
    swi,          // args: service (bits 0-7)
    bcond,        // args: condition (bits 8-11), byte offset from PC + 4
    format,       // `thumb`  class a b c d
    pc_load,      // args: Rd, byte offset from (PC + 4) & ~3
    unsupported,  // top byte 0xB1-0xB3, 0xB6-0xBB, 0xBE, 0xBF, 0xE8-0xEF
};

struct thumb_decoded {
    thumb_form form;
    uint8_t count;  // number of meaningful entries in args
    uint32_t args[5];
};

// The row value is the form, or for the format classes 16 + class.
constexpr uint8_t decode_thumb_class_row = 16;

// In order; the first row whose (halfword & mask) == value decides.
constexpr decode_pattern decode_thumb_rows[] = {
    {0xF800, 0xF000, static_cast<uint8_t>(thumb_form::bl_high)},
    {0xF800, 0xF800, static_cast<uint8_t>(thumb_form::bl_low)},
    {0xF800, 0xE000, static_cast<uint8_t>(thumb_form::b)},
    {0xFF00, 0xDF00, static_cast<uint8_t>(thumb_form::swi)},
    {0xF000, 0xD000, static_cast<uint8_t>(thumb_form::bcond)},
    {0xE000, 0x0000, decode_thumb_class_row + 0},
    {0xE000, 0x2000, decode_thumb_class_row + 1},
    {0xFC00, 0x4000, decode_thumb_class_row + 2},
    {0xFC00, 0x4400, decode_thumb_class_row + 3},
    {0xF800, 0x4800, static_cast<uint8_t>(thumb_form::pc_load)},
    {0xF000, 0x5000, decode_thumb_class_row + 4},
    {0xE000, 0x6000, decode_thumb_class_row + 5},
    {0xF000, 0x8000, decode_thumb_class_row + 6},
    {0xF000, 0x9000, decode_thumb_class_row + 7},
    {0xF000, 0xA000, decode_thumb_class_row + 8},
    {0xFF00, 0xB000, decode_thumb_class_row + 9},
    {0xF600, 0xB400, decode_thumb_class_row + 10},
    {0xF000, 0xC000, decode_thumb_class_row + 11},
    {0x0000, 0x0000, static_cast<uint8_t>(thumb_form::unsupported)},
};

namespace decode_detail {

// Every Thumb row tests bits 8-15 only, so the top byte decides the row.
constexpr std::array<uint8_t, 256> make_thumb_row() {
    std::array<uint8_t, 256> t{};
    for (uint32_t top = 0; top < 256; ++top) {
        uint32_t half = top << 8;
        size_t row = 0;
        while ((half & decode_thumb_rows[row].mask) != decode_thumb_rows[row].value) ++row;
        t[top] = decode_thumb_rows[row].form;
    }
    return t;
}

constexpr std::array<uint8_t, 256> thumb_row = make_thumb_row();

static_assert([] {
    for (const auto& row : decode_thumb_rows)
        if (row.mask & 0xFF) return false;
    return true;
}());

}  // namespace decode_detail

inline thumb_decoded decode_thumb(uint32_t half) {
    using decode_detail::bits;
    thumb_decoded d{};
    const uint8_t row = decode_detail::thumb_row[(half >> 8) & 0xFF];
    uint32_t* a = d.args;
    if (row >= decode_thumb_class_row) {
        const uint32_t cls = row - decode_thumb_class_row;
        d.form = thumb_form::format;
        d.count = 5;
        a[0] = cls;
        switch (cls) {
        case 0:
            a[1] = bits(half, 11, 2);
            a[2] = bits(half, 6, 5);
            a[3] = bits(half, 3, 3);
            a[4] = bits(half, 0, 3);
            break;
        case 1:
            a[1] = bits(half, 11, 2);
            a[2] = bits(half, 8, 3);
            a[3] = bits(half, 0, 8);
            break;
        case 2:
            a[1] = bits(half, 6, 4);
            a[2] = bits(half, 3, 3);
            a[3] = bits(half, 0, 3);
            break;
        case 3:
            a[1] = bits(half, 8, 2);
            a[2] = bits(half, 3, 4);
            a[3] = bits(half, 7, 1) * 8 + bits(half, 0, 3);
            break;
        case 4:
            a[1] = bits(half, 9, 3);
            a[2] = bits(half, 6, 3);
            a[3] = bits(half, 3, 3);
            a[4] = bits(half, 0, 3);
            break;
        case 5:
            a[1] = bits(half, 11, 2);
            a[2] = bits(half, 6, 5);
            a[3] = bits(half, 3, 3);
            a[4] = bits(half, 0, 3);
            break;
        case 6:
            a[1] = bits(half, 11, 1);
            a[2] = bits(half, 6, 5);
            a[3] = bits(half, 3, 3);
            a[4] = bits(half, 0, 3);
            break;
        case 7:
        case 8:
            a[1] = bits(half, 11, 1);
            a[2] = bits(half, 8, 3);
            a[3] = bits(half, 0, 8) * 4;
            break;
        case 9:
            a[1] = bits(half, 7, 1);
            a[2] = bits(half, 0, 7) * 4;
            break;
        case 10:
            a[1] = bits(half, 11, 1);
            a[2] = bits(half, 0, 8);
            a[3] = bits(half, 8, 1);
            break;
        default:  // 11
            a[1] = bits(half, 11, 1);
            a[2] = bits(half, 8, 3);
            a[3] = bits(half, 0, 8);
            break;
        }
        return d;
    }
    d.form = static_cast<thumb_form>(row);
    switch (d.form) {
    case thumb_form::bl_high:
        a[0] = static_cast<uint32_t>(static_cast<int32_t>(half << 21) >> 9);
        d.count = 1;
        break;
    case thumb_form::bl_low:
        a[0] = bits(half, 0, 11) << 1;
        d.count = 1;
        break;
    case thumb_form::b:
        a[0] = static_cast<uint32_t>(static_cast<int32_t>(half << 21) >> 20);
        d.count = 1;
        break;
    case thumb_form::swi:
        a[0] = bits(half, 0, 8);
        d.count = 1;
        break;
    case thumb_form::bcond:
        a[0] = bits(half, 8, 4);
        a[1] = static_cast<uint32_t>(static_cast<int32_t>(half << 24) >> 23);
        d.count = 2;
        break;
    case thumb_form::pc_load:
        a[0] = bits(half, 8, 3);
        a[1] = bits(half, 0, 8) * 4;
        d.count = 2;
        break;
    default:
        break;
    }
    return d;
}

// The executor of a Thumb form, or null for the inline forms.
inline const char* decode_thumb_executor(thumb_form form) {
    return form == thumb_form::format ? "thumb" : nullptr;
}

// B and the conditional branch: the target of the branch at `pc`.
inline uint32_t decode_thumb_branch_target(uint32_t pc, const thumb_decoded& d) {
    return pc + 4 + (d.form == thumb_form::bcond ? d.args[1] : d.args[0]);
}

// ---------------------------------------------------------------------------
// Effects: what carrying out a decoded instruction can do besides writing its
// own registers and flags. Everything that must know where straight-line
// code may end asks these two functions and nothing else (the translator
// decides from them where a run of steps granted in advance by the timing
// step must end, and which successors are known only at run time), so a
// form cannot be classed by one reader and forgotten by another.
//
// Each is an upper bound over every operand value: `store` holds when the
// instruction can write memory for some register contents, even if for
// others it writes nothing (an empty list, a failed condition).

struct decode_effects {
    bool store = false;      // may write memory: an I/O register among it (an interrupt
                             // request enabled, a transfer or a timer started)
    bool pc = false;         // writes r15 other than by stepping it past itself
    bool state = false;      // may change the processor mode or the instruction set
    bool bios = false;       // calls a BIOS service (which may halt, copy or stop)
    bool halt = false;       // may halt the CPU (the BIOS wait services)
    bool undefined = false;  // no executor carries it out: the run stops there

    friend bool operator==(const decode_effects&, const decode_effects&) = default;
};

inline decode_effects decode_arm_effects(const arm_decoded& d) {
    const uint32_t* a = d.args;
    decode_effects e;
    switch (d.form) {
    case arm_form::bx:
        e.pc = e.state = true;
        break;
    case arm_form::swi:
        // The copy services write memory; the wait services halt.
        e.bios = e.store = e.halt = true;
        break;
    case arm_form::b: e.pc = true; break;
    case arm_form::block: {
        // P U S W L Rn list. An empty list transfers r15 alone; a load of r15
        // with S restores the status word from the SPSR.
        const bool pc_listed = (a[6] & 0x8000) || (a[6] & 0xFFFF) == 0;
        e.store = !a[4];
        e.pc = (a[4] && pc_listed) || (a[3] && a[5] == 15);
        e.state = a[4] && pc_listed && a[2];
        break;
    }
    case arm_form::mul_long:
    case arm_form::mul:
        // Long Signed Accumulate S RdHi/Rd RdLo/Rn Rs Rm: RdLo is written only
        // by the long forms.
        e.pc = a[4] == 15 || (a[0] && a[5] == 15);
        break;
    case arm_form::swp:
        // Byte Rn Rd Rm: a load and a store, the loaded value into Rd.
        e.store = true;
        e.pc = a[2] == 15;
        break;
    case arm_form::half:
        // P U I W L Rn Rd offset SH: a store whenever L is clear.
        e.store = !a[4];
        e.pc = (a[4] && a[6] == 15) || ((!a[0] || a[3]) && a[5] == 15);
        break;
    case arm_form::mrs: e.pc = a[2] == 15; break;
    case arm_form::msr: e.state = a[1] == 0; break;  // into the CPSR, not the SPSR
    case arm_form::mem:
        // I P U B W L Rn Rd offset: post-indexing always writes the base back.
        e.store = !a[5];
        e.pc = (a[5] && a[7] == 15) || ((!a[1] || a[4]) && a[6] == 15);
        break;
    case arm_form::dp: {
        // I opcode S Rn Rd: TST, TEQ, CMP and CMN write no register; into r15
        // with S, the SPSR is restored.
        const bool writes_rd = (a[1] & 0xC) != 8;
        e.pc = writes_rd && a[4] == 15;
        e.state = e.pc && a[2];
        break;
    }
    case arm_form::unsupported: e.undefined = true; break;
    case arm_form::never: break;
    }
    return e;
}

inline decode_effects decode_thumb_effects(const thumb_decoded& d) {
    const uint32_t* a = d.args;
    decode_effects e;
    switch (d.form) {
    case thumb_form::format:
        switch (a[0]) {
        case 3:
            // ADD, CMP, MOV with high registers, BX: ADD and MOV into r15 jump
            // (staying in Thumb state), BX may leave it.
            e.pc = a[1] == 3 || ((a[1] == 0 || a[1] == 2) && a[3] == 15);
            e.state = a[1] == 3;
            break;
        case 4: e.store = a[1] <= 2; break;     // STR, STRH, STRB; then LDRSB, LDR, LDRH, LDRB, LDRSH
        case 5: e.store = !(a[1] & 1); break;   // byte<<1 | load
        case 6:                                 // halfword: load
        case 7:                                 // SP-relative: load
        case 11: e.store = !a[1]; break;        // STMIA / LDMIA: load
        case 10:                                // PUSH / POP: pop, list, LR/PC
            e.store = !a[1];
            e.pc = a[1] && a[3];
            break;
        default: break;  // shifts, immediates, ALU, addresses, SP adjustment
        }
        break;
    case thumb_form::bl_low:
    case thumb_form::b:
    case thumb_form::bcond: e.pc = true; break;
    case thumb_form::swi: e.bios = e.store = e.halt = true; break;
    case thumb_form::unsupported: e.undefined = true; break;
    case thumb_form::bl_high:
    case thumb_form::pc_load: break;
    }
    return e;
}

// ---------------------------------------------------------------------------
// Printing an executor call, as a translator emits it: "arm_dp(m, 0, 13, ...)".
// Values below 256 print in decimal, larger ones in hexadecimal. Returns the
// length snprintf reports, or -1 for forms without an executor.

inline int decode_print_call(char* out, size_t size, const char* machine_name,
                             const char* executor, const uint32_t* args, uint32_t count) {
    if (!executor) return -1;
    int n = std::snprintf(out, size, "%s(%s", executor, machine_name);
    for (uint32_t i = 0; i < count && n >= 0; ++i) {
        size_t used = static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size;
        int k = std::snprintf(out + used, size - used, args[i] < 256 ? ", %u" : ", 0x%x",
                              static_cast<unsigned>(args[i]));
        n = k < 0 ? k : n + k;
    }
    if (n >= 0) {
        size_t used = static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size;
        int k = std::snprintf(out + used, size - used, ")");
        n = k < 0 ? k : n + k;
    }
    return n;
}

inline int decode_print_arm_call(char* out, size_t size, const char* machine_name,
                                 const arm_decoded& d) {
    return decode_print_call(out, size, machine_name, decode_arm_executor(d.form), d.args,
                             d.count);
}

inline int decode_print_thumb_call(char* out, size_t size, const char* machine_name,
                                   const thumb_decoded& d) {
    return decode_print_call(out, size, machine_name, decode_thumb_executor(d.form), d.args,
                             d.count);
}
