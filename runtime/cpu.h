// Instruction executors shared by the interpreter and generated code.
//
// Each executor carries out one ARM or Thumb instruction whose fields have
// already been decoded, after the timing step admitted it and after its
// condition passed. The definitions live in this header so that generated
// code, which calls them with constant fields, lets the compiler fold the
// field tests away.
//
// Conventions of the processor state:
// - r15 holds the address of the instruction about to run; reading r15 as an
//   operand gives that address + 8 in ARM state and + 4 in Thumb state
//   (decided by the T bit at the time of the call, not by the executor).
// - Only r13 and r14 are banked, by the full 5-bit mode number; there is one
//   SPSR shared by all modes.
// - No privilege, alignment faults, aborts or coprocessors exist here; a
//   misaligned address goes to the memory bus, which rounds or rotates.
// - When an instruction does not jump, the executor finishes by stepping r15
//   to the next instruction (4 in ARM state, 2 in Thumb state).
#pragma once

#include <bit>

#include "bus.h"
#include "coverage/coverage.h"
#include "machine.h"

namespace cpu_detail {

constexpr uint32_t flag_mask = cpsr_n | cpsr_z | cpsr_c | cpsr_v;

// The value an instruction sees when it names r15 as an operand.
inline uint32_t pc_read(const machine* m) {
    return m->regs[reg_pc] + ((m->cpsr & cpsr_t) ? 4u : 8u);
}

inline uint32_t reg_read(const machine* m, uint32_t r) {
    return r == reg_pc ? pc_read(m) : m->regs[r];
}

inline uint32_t carry(const machine* m) { return (m->cpsr >> 29) & 1; }

inline void set_carry(machine* m, uint32_t c) {
    m->cpsr = (m->cpsr & ~cpsr_c) | (c << 29);
}

// N from bit 31, Z from the whole value; C and V stay.
inline void set_nz(machine* m, uint32_t result) {
    m->cpsr = (m->cpsr & ~(cpsr_n | cpsr_z)) | (result & cpsr_n) | (result == 0 ? cpsr_z : 0);
}

inline uint32_t sign_extend8(uint32_t v) {
    return static_cast<uint32_t>(static_cast<int32_t>(v << 24) >> 24);
}

inline uint32_t sign_extend16(uint32_t v) {
    return static_cast<uint32_t>(static_cast<int32_t>(v << 16) >> 16);
}

// The 32-bit adder. Subtraction is addition of the complement with carry in
// 1, so C = 1 means "no borrow", as on the hardware.
inline uint32_t add(machine* m, uint32_t a, uint32_t b, uint32_t carry_in, uint32_t set_flags) {
    uint64_t sum = static_cast<uint64_t>(a) + b + carry_in;
    uint32_t result = static_cast<uint32_t>(sum);
    if (set_flags) {
        uint32_t flags = (result & cpsr_n) | (result == 0 ? cpsr_z : 0) |
                         (static_cast<uint32_t>(sum >> 32) << 29) |
                         (((~(a ^ b) & (a ^ result)) >> 31) << 28);
        m->cpsr = (m->cpsr & ~flag_mask) | flags;
    }
    return result;
}

// The barrel shifter. The immediate form encodes LSR #32, ASR #32 and RRX
// as an amount of 0; the register form takes the low byte of a register, so
// amounts of 32 and above have their own results. With set_carry clear the
// status word is never written.
inline uint32_t shift(machine* m, uint32_t value, uint32_t type, uint32_t amount,
                      uint32_t set_carry_out, uint32_t immediate_form) {
    uint32_t result;
    uint32_t c;
    if (amount == 0) {
        if (!immediate_form) return value;
        switch (type & 3) {
        case 0: return value;  // LSL #0: the plain register
        case 1: result = 0; c = value >> 31; break;  // LSR #32
        case 2: result = 0u - (value >> 31); c = value >> 31; break;  // ASR #32
        default: result = (carry(m) << 31) | (value >> 1); c = value & 1; break;  // RRX
        }
    } else {
        switch (type & 3) {
        case 0:
            if (amount < 32) {
                result = value << amount;
                c = (value >> (32 - amount)) & 1;
            } else {
                result = 0;
                c = amount == 32 ? (value & 1) : 0;
            }
            break;
        case 1:
            if (amount < 32) {
                result = value >> amount;
                c = (value >> (amount - 1)) & 1;
            } else {
                result = 0;
                c = amount == 32 ? (value >> 31) : 0;
            }
            break;
        case 2:
            if (amount < 32) {
                result = static_cast<uint32_t>(static_cast<int32_t>(value) >> amount);
                c = (value >> (amount - 1)) & 1;
            } else {
                result = 0u - (value >> 31);
                c = value >> 31;
            }
            break;
        default:
            result = std::rotr(value, static_cast<int>(amount & 31));
            c = result >> 31;
            break;
        }
    }
    if (set_carry_out) set_carry(m, c);
    return result;
}

// Aligns a jump target by the instruction set the CPU is (now) in.
inline uint32_t align_by_state(const machine* m, uint32_t target) {
    return target & ((m->cpsr & cpsr_t) ? ~1u : ~3u);
}

// Opcodes whose S form lets the shifter's carry-out into C.
inline bool is_logical(uint32_t opcode) { return (0xF303u >> (opcode & 15)) & 1; }

// Byte mask of an MSR field mask: control, extension, status, flags.
inline uint32_t msr_byte_mask(uint32_t fields) {
    return ((fields & 1) ? 0x000000FFu : 0) | ((fields & 2) ? 0x0000FF00u : 0) |
           ((fields & 4) ? 0x00FF0000u : 0) | ((fields & 8) ? 0xFF000000u : 0);
}

// A Thumb write of r15 by ADD, MOV or POP: the CPU stays in Thumb state
// whatever bit 0 of the value says.
inline void thumb_jump(machine* m, uint32_t target) {
    if (m->coverage) coverage_branch(m, target, 1);
    m->cpsr |= cpsr_t;
    m->regs[reg_pc] = target & ~1u;
}

}  // namespace cpu_detail

// The common jump: sets the instruction set from `thumb` and aligns the target
// to it. Used for BX, the second half of a Thumb BL and interrupt entry.
inline void branch(machine* m, uint32_t target, uint32_t thumb) {
    if (m->coverage) coverage_branch(m, target, thumb);
    m->cpsr = (m->cpsr & ~cpsr_t) | (thumb ? cpsr_t : 0);
    m->regs[reg_pc] = target & (thumb ? ~1u : ~3u);
}

// Data processing. The last two arguments are always 0 and never read.
inline void arm_dp(machine* m, uint32_t i, uint32_t opcode, uint32_t s, uint32_t rn, uint32_t rd,
                   uint32_t operand2, uint32_t, uint32_t) {
    using namespace cpu_detail;
    const bool logical_s = s && is_logical(opcode);
    const uint32_t c_in = carry(m);
    const uint32_t op1 = reg_read(m, rn);
    uint32_t op2;
    if (i) {
        uint32_t rotate = (operand2 >> 8) & 15;
        op2 = std::rotr(operand2 & 0xFF, static_cast<int>(2 * rotate));
        if (logical_s && rotate != 0) set_carry(m, op2 >> 31);
    } else {
        uint32_t rm = operand2 & 15;
        uint32_t type = (operand2 >> 5) & 3;
        if (operand2 & 0x10) {
            // A register-specified shift reads r15 one word further on as Rm.
            uint32_t amount = reg_read(m, (operand2 >> 8) & 15) & 0xFF;
            uint32_t value = rm == reg_pc ? pc_read(m) + 4 : m->regs[rm];
            op2 = shift(m, value, type, amount, logical_s, 0);
        } else {
            op2 = shift(m, reg_read(m, rm), type, (operand2 >> 7) & 31, logical_s, 1);
        }
    }

    uint32_t result;
    switch (opcode & 15) {
    case 0: result = op1 & op2; break;
    case 1: result = op1 ^ op2; break;
    case 2: result = add(m, op1, ~op2, 1, s); break;
    case 3: result = add(m, op2, ~op1, 1, s); break;
    case 4: result = add(m, op1, op2, 0, s); break;
    case 5: result = add(m, op1, op2, c_in, s); break;
    case 6: result = add(m, op1, ~op2, c_in, s); break;
    case 7: result = add(m, op2, ~op1, c_in, s); break;
    case 8: result = op1 & op2; break;
    case 9: result = op1 ^ op2; break;
    case 10: result = add(m, op1, ~op2, 1, s); break;
    case 11: result = add(m, op1, op2, 0, s); break;
    case 12: result = op1 | op2; break;
    case 13: result = op2; break;
    case 14: result = op1 & ~op2; break;
    default: result = ~op2; break;
    }
    if (logical_s) set_nz(m, result);

    if ((opcode & 0xC) == 8) {  // TST, TEQ, CMP, CMN write no register
        m->regs[reg_pc] += 4;
        return;
    }
    if (rd != reg_pc) {
        m->regs[rd] = result;
        m->regs[reg_pc] += 4;
        return;
    }
    // Rd = r15: with S this is the exception return, which restores the whole
    // status word (mode included) without swapping banks.
    if (s) m->cpsr = m->spsr;
    if (m->coverage) coverage_branch(m, result, (m->cpsr >> 5) & 1);
    m->regs[reg_pc] = align_by_state(m, result);
}

// Word and byte loads and stores.
inline void arm_mem(machine* m, uint32_t i, uint32_t p, uint32_t u, uint32_t b, uint32_t w,
                    uint32_t l, uint32_t rn, uint32_t rd, uint32_t offset) {
    using namespace cpu_detail;
    const uint32_t base = reg_read(m, rn);
    uint32_t off = offset;
    if (i) off = shift(m, reg_read(m, offset & 15), (offset >> 5) & 3, (offset >> 7) & 31, 0, 1);
    const uint32_t updated = u ? base + off : base - off;
    const uint32_t address = p ? updated : base;
    const bool write_back = !p || w;

    if (l) {
        uint32_t value = b ? (rd8(m, address) & 0xFF) : rd32(m, address);
        // The loaded value wins over the write-back when Rn = Rd.
        if (write_back && rn != rd) m->regs[rn] = updated;
        if (rd == reg_pc) {
            // A load into the PC always continues in ARM state.
            if (m->coverage) coverage_branch(m, value, 0);
            m->cpsr &= ~cpsr_t;
            m->regs[reg_pc] = value & ~3u;
            return;
        }
        m->regs[rd] = value;
        m->regs[reg_pc] += 4;
        return;
    }
    uint32_t value = rd == reg_pc ? pc_read(m) + 4 : m->regs[rd];
    if (b)
        wr8(m, address, value);
    else
        wr32(m, address, value);
    if (write_back) m->regs[rn] = updated;
    m->regs[reg_pc] += 4;
}

// Halfword and signed loads and stores. sh: 1 unsigned halfword, 2 signed
// byte, 3 signed halfword.
inline void arm_half(machine* m, uint32_t p, uint32_t u, uint32_t i, uint32_t w, uint32_t l,
                     uint32_t rn, uint32_t rd, uint32_t offset, uint32_t sh) {
    using namespace cpu_detail;
    const uint32_t base = reg_read(m, rn);
    const uint32_t off = i ? offset : reg_read(m, offset & 15);
    const uint32_t updated = u ? base + off : base - off;
    const uint32_t address = p ? updated : base;
    const bool write_back = !p || w;

    if (l) {
        uint32_t value;
        if (sh == 1)
            value = rd16(m, address) & 0xFFFF;
        else if (sh == 2)
            value = sign_extend8(rd8(m, address));
        else if (address & 1)
            value = sign_extend8(rd8(m, address));  // a signed halfword at an odd address
        else
            value = sign_extend16(rd16(m, address));
        // Here the destination is written first, so the write-back wins when
        // Rn = Rd.
        m->regs[rd] = value;
        if (write_back) m->regs[rn] = updated;
        if (rd != reg_pc) m->regs[reg_pc] += 4;
        return;
    }
    uint32_t value = rd == reg_pc ? pc_read(m) : m->regs[rd];
    wr16(m, address, value);
    if (write_back) m->regs[rn] = updated;
    m->regs[reg_pc] += 4;
}

// Load and store multiple.
inline void arm_block(machine* m, uint32_t p, uint32_t u, uint32_t s, uint32_t w, uint32_t l,
                      uint32_t rn, uint32_t list) {
    using namespace cpu_detail;
    const uint32_t base = reg_read(m, rn);
    list &= 0xFFFF;
    uint32_t count = static_cast<uint32_t>(std::popcount(list));
    if (list == 0) {
        // An empty list moves the base as if all sixteen registers were
        // listed but transfers r15 alone.
        list = 1u << reg_pc;
        count = 16;
    }
    uint32_t address;
    if (u)
        address = p ? base + 4 : base;
    else
        address = p ? base - 4 * count : base - 4 * count + 4;
    const uint32_t final_base = u ? base + 4 * count : base - 4 * count;
    const bool base_listed = (list >> rn) & 1;

    // Mostly the words lie side by side in one plain memory area: then the
    // area is looked up once, for the first and the last word, instead of
    // once per word. The loops over the sixteen registers unroll: with the
    // list fixed, as in generated code, only the listed registers remain.
    const uint32_t first = address & ~3u;
    const uint32_t span = 4 * (count - 1);
    if (l) {
        uint32_t pc_value = 0;
        const uint8_t* words = nullptr;
        if (!m->coverage) {
            const uint8_t* p0 = bus_detail::plain_load(m, first);
            if (p0 && bus_detail::plain_load(m, first + span) == p0 + span) words = p0;
        }
#pragma GCC unroll 16
        for (uint32_t r = 0; r < 16; ++r) {
            if (!((list >> r) & 1)) continue;
            uint32_t value = words ? load32(words + (address & ~3u) - first) : rd32(m, address & ~3u);
            if (r == reg_pc)
                pc_value = value;
            else
                m->regs[r] = value;
            address += 4;
        }
        if (w && !base_listed) m->regs[rn] = final_base;
        if (list & (1u << reg_pc)) {
            if (s) m->cpsr = m->spsr;
            if (m->coverage) coverage_branch(m, pc_value, (m->cpsr >> 5) & 1);
            m->regs[reg_pc] = align_by_state(m, pc_value);
            return;
        }
        m->regs[reg_pc] += 4;
        return;
    }
    uint8_t* words = bus_detail::plain(m, first);
    if (words && bus_detail::plain(m, first + span) != words + span) words = nullptr;
#pragma GCC unroll 16
    for (uint32_t r = 0; r < 16; ++r) {
        if (!((list >> r) & 1)) continue;
        const uint32_t value = r == reg_pc ? pc_read(m) + 4 : m->regs[r];
        if (words) {
            std::memcpy(words + (address & ~3u) - first, &value, 4);
        } else {
            wr32(m, address, value);
        }
        address += 4;
    }
    if (w) m->regs[rn] = final_base;
    m->regs[reg_pc] += 4;
}

// MUL, MLA and the four long multiplies. The flag forms set N and Z only.
inline void arm_mul(machine* m, uint32_t is_long, uint32_t is_signed, uint32_t accumulate,
                    uint32_t s, uint32_t rd_hi, uint32_t rn_lo, uint32_t rs, uint32_t rm) {
    using namespace cpu_detail;
    const uint32_t a = reg_read(m, rm);
    const uint32_t b = reg_read(m, rs);
    if (!is_long) {
        uint32_t result = a * b;
        if (accumulate) result += m->regs[rn_lo];
        m->regs[rd_hi] = result;
        if (s) set_nz(m, result);
    } else {
        uint64_t product;
        if (is_signed)
            product = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(a)) *
                                            static_cast<int64_t>(static_cast<int32_t>(b)));
        else
            product = static_cast<uint64_t>(a) * b;
        if (accumulate)
            product += (static_cast<uint64_t>(m->regs[rd_hi]) << 32) | m->regs[rn_lo];
        m->regs[rn_lo] = static_cast<uint32_t>(product);
        m->regs[rd_hi] = static_cast<uint32_t>(product >> 32);
        if (s)
            m->cpsr = (m->cpsr & ~(cpsr_n | cpsr_z)) |
                      (static_cast<uint32_t>(product >> 32) & cpsr_n) |
                      (product == 0 ? cpsr_z : 0);
    }
    m->regs[reg_pc] += 4;
}

// SWP and SWPB. Both operands are read before memory is touched, and Rd is
// written last, so SWP Rd = Rm stores the register's old value.
inline void arm_swp(machine* m, uint32_t byte, uint32_t rn, uint32_t rd, uint32_t rm) {
    using namespace cpu_detail;
    const uint32_t address = reg_read(m, rn);
    const uint32_t value = reg_read(m, rm);
    uint32_t old;
    if (byte) {
        old = rd8(m, address) & 0xFF;
        wr8(m, address, value);
    } else {
        old = rd32(m, address);
        wr32(m, address, value);
    }
    m->regs[rd] = old;
    m->regs[reg_pc] += 4;
}

// MRS and MSR. For MSR, operand bit 16 selects the rotated immediate in bits
// 0-11, else bits 0-3 name the source register.
inline void arm_status(machine* m, uint32_t is_msr, uint32_t use_spsr, uint32_t mask_or_rd,
                       uint32_t operand) {
    using namespace cpu_detail;
    if (!is_msr) {
        m->regs[mask_or_rd] = use_spsr ? m->spsr : m->cpsr;
        m->regs[reg_pc] += 4;
        return;
    }
    uint32_t value;
    if (operand & 0x10000)
        value = std::rotr(operand & 0xFF, static_cast<int>(2 * ((operand >> 8) & 15)));
    else
        value = reg_read(m, operand & 15);
    const uint32_t mask = msr_byte_mask(mask_or_rd);
    if (use_spsr) {
        m->spsr = (value & mask) | (m->spsr & ~mask);
    } else {
        uint32_t old_mode = m->cpsr & cpsr_mode;
        uint32_t new_mode = value & cpsr_mode;
        if ((mask & 0xFF) && new_mode != old_mode) {
            m->banked_sp[old_mode] = m->regs[reg_sp];
            m->banked_lr[old_mode] = m->regs[reg_lr];
            m->regs[reg_sp] = m->banked_sp[new_mode];
            m->regs[reg_lr] = m->banked_lr[new_mode];
        }
        m->cpsr = (value & mask) | (m->cpsr & ~mask);
    }
    m->regs[reg_pc] += 4;
}

// One Thumb instruction of format class `cls` with its four fields.
//  0 shift by immediate / add-subtract   a op, b amount or (imm<<4|sub<<3|Rn), c Rs, d Rd
//  1 MOV/CMP/ADD/SUB #imm8               a op, b Rd, c imm8
//  2 ALU                                 a op, b Rs, c Rd
//  3 hi-register ADD/CMP/MOV, BX         a op, b Rs 0-15, c Rd 0-15
//  4 register-offset transfer            a kind, b Ro, c Rb, d Rd
//  5 word/byte, 5-bit offset             a (byte<<1|load), b offset, c Rb, d Rd
//  6 halfword, 5-bit offset              a load, b offset, c Rb, d Rd
//  7 SP-relative transfer                a load, b Rd, c byte offset
//  8 address from PC or SP               a sp, b Rd, c byte offset
//  9 adjust SP                           a subtract, b byte offset
// 10 PUSH/POP                            a pop, b list, c LR/PC flag
// 11 LDMIA/STMIA                         a load, b Rb, c list
inline void thumb(machine* m, uint32_t cls, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    using namespace cpu_detail;
    uint32_t* const r = m->regs;
    switch (cls) {
    case 0:
        if (a < 3) {
            uint32_t result = shift(m, r[c], a, b, 1, 1);
            r[d] = result;
            set_nz(m, result);
        } else {
            uint32_t operand = (b & 0x10) ? (b & 7) : r[b & 7];
            r[d] = (b & 8) ? add(m, r[c], ~operand, 1, 1) : add(m, r[c], operand, 0, 1);
        }
        break;
    case 1:
        switch (a & 3) {
        case 0: r[b] = c; set_nz(m, c); break;
        case 1: add(m, r[b], ~c, 1, 1); break;
        case 2: r[b] = add(m, r[b], c, 0, 1); break;
        default: r[b] = add(m, r[b], ~c, 1, 1); break;
        }
        break;
    case 2: {
        const uint32_t vd = r[c];
        const uint32_t vs = r[b];
        uint32_t result;
        switch (a & 15) {
        case 0: result = vd & vs; break;
        case 1: result = vd ^ vs; break;
        case 2: result = shift(m, vd, 0, vs & 0xFF, 1, 0); break;
        case 3: result = shift(m, vd, 1, vs & 0xFF, 1, 0); break;
        case 4: result = shift(m, vd, 2, vs & 0xFF, 1, 0); break;
        case 5: r[c] = add(m, vd, vs, carry(m), 1); m->regs[reg_pc] += 2; return;
        case 6: r[c] = add(m, vd, ~vs, carry(m), 1); m->regs[reg_pc] += 2; return;
        case 7: result = shift(m, vd, 3, vs & 0xFF, 1, 0); break;
        case 8: set_nz(m, vd & vs); m->regs[reg_pc] += 2; return;
        case 9: r[c] = add(m, 0, ~vs, 1, 1); m->regs[reg_pc] += 2; return;
        case 10: add(m, vd, ~vs, 1, 1); m->regs[reg_pc] += 2; return;
        case 11: add(m, vd, vs, 0, 1); m->regs[reg_pc] += 2; return;
        case 12: result = vd | vs; break;
        case 13: result = vd * vs; break;
        case 14: result = vd & ~vs; break;
        default: result = ~vs; break;
        }
        r[c] = result;
        set_nz(m, result);
        break;
    }
    case 3: {
        const uint32_t vs = reg_read(m, b);
        switch (a & 3) {
        case 0:
        case 2: {
            uint32_t result = (a & 3) == 0 ? reg_read(m, c) + vs : vs;
            if (c == reg_pc) {
                thumb_jump(m, result);
                return;
            }
            r[c] = result;
            break;
        }
        case 1: add(m, reg_read(m, c), ~vs, 1, 1); break;
        default:
            branch(m, vs, vs & 1);
            return;
        }
        break;
    }
    case 4: {
        const uint32_t address = r[b] + r[c];
        switch (a & 7) {
        case 0: wr32(m, address, r[d]); break;
        case 1: wr16(m, address, r[d]); break;
        case 2: wr8(m, address, r[d]); break;
        case 3: r[d] = sign_extend8(rd8(m, address)); break;
        case 4: r[d] = rd32(m, address); break;
        case 5: r[d] = rd16(m, address) & 0xFFFF; break;
        case 6: r[d] = rd8(m, address) & 0xFF; break;
        default:
            r[d] = (address & 1) ? sign_extend8(rd8(m, address)) : sign_extend16(rd16(m, address));
            break;
        }
        break;
    }
    case 5:
        if (a & 2) {
            const uint32_t address = r[c] + b;
            if (a & 1)
                r[d] = rd8(m, address) & 0xFF;
            else
                wr8(m, address, r[d]);
        } else {
            const uint32_t address = r[c] + 4 * b;
            if (a & 1)
                r[d] = rd32(m, address);
            else
                wr32(m, address, r[d]);
        }
        break;
    case 6: {
        const uint32_t address = r[c] + 2 * b;
        if (a)
            r[d] = rd16(m, address) & 0xFFFF;
        else
            wr16(m, address, r[d]);
        break;
    }
    case 7: {
        const uint32_t address = r[reg_sp] + c;
        if (a)
            r[b] = rd32(m, address);
        else
            wr32(m, address, r[b]);
        break;
    }
    case 8:
        r[b] = (a ? r[reg_sp] : ((r[reg_pc] + 4) & ~3u)) + c;
        break;
    case 9:
        r[reg_sp] = a ? r[reg_sp] - b : r[reg_sp] + b;
        break;
    case 10: {
        // Full descending stack: the lowest register at the lowest address.
        uint32_t list = (b & 0xFF) | (c ? (a ? 1u << reg_pc : 1u << reg_lr) : 0);
        const uint32_t bytes = 4 * static_cast<uint32_t>(std::popcount(list));
        const uint32_t sp = r[reg_sp];
        if (!a) {
            uint32_t address = sp - bytes;
            for (uint32_t i = 0; i < 16; ++i) {
                if (!((list >> i) & 1)) continue;
                wr32(m, address, r[i]);
                address += 4;
            }
            r[reg_sp] = sp - bytes;
            break;
        }
        uint32_t address = sp;
        for (uint32_t i = 0; i < 15; ++i) {
            if (!((list >> i) & 1)) continue;
            r[i] = rd32(m, address);
            address += 4;
        }
        if (list & (1u << reg_pc)) {
            thumb_jump(m, rd32(m, address));
            r[reg_sp] = sp + bytes;
            return;
        }
        r[reg_sp] = sp + bytes;
        break;
    }
    case 11: {
        const uint32_t list = c & 0xFF;
        uint32_t address = r[b];
        if (a) {
            for (uint32_t i = 0; i < 8; ++i) {
                if (!((list >> i) & 1)) continue;
                r[i] = rd32(m, address);
                address += 4;
            }
            if (!((list >> b) & 1)) r[b] = address;
        } else {
            for (uint32_t i = 0; i < 8; ++i) {
                if (!((list >> i) & 1)) continue;
                wr32(m, address, r[i]);
                address += 4;
            }
            r[b] = address;
        }
        break;
    }
    default:
        break;
    }
    m->regs[reg_pc] += 2;
}

// ---------------------------------------------------------------------------
// The executors with every field fixed, for generated code, whose fields are
// constants of its text. Each is the generic executor above and nothing else:
// one instantiation per distinct instruction, in which the compiler folds the
// field tests away once; the small result is then inlined at every place
// that instruction is translated. (Folding the generic executor anew at each
// of thousands of call sites costs far more compile time for the same code.)

#define NURV_FIXED_EXECUTOR [[gnu::flatten]] inline

template <uint32_t I, uint32_t Opcode, uint32_t S, uint32_t Rn, uint32_t Rd, uint32_t Operand2,
          uint32_t X, uint32_t Y>
NURV_FIXED_EXECUTOR void arm_dp(machine* m) {
    arm_dp(m, I, Opcode, S, Rn, Rd, Operand2, X, Y);
}

template <uint32_t I, uint32_t P, uint32_t U, uint32_t B, uint32_t W, uint32_t L, uint32_t Rn,
          uint32_t Rd, uint32_t Offset>
NURV_FIXED_EXECUTOR void arm_mem(machine* m) {
    arm_mem(m, I, P, U, B, W, L, Rn, Rd, Offset);
}

template <uint32_t P, uint32_t U, uint32_t I, uint32_t W, uint32_t L, uint32_t Rn, uint32_t Rd,
          uint32_t Offset, uint32_t Sh>
NURV_FIXED_EXECUTOR void arm_half(machine* m) {
    arm_half(m, P, U, I, W, L, Rn, Rd, Offset, Sh);
}

template <uint32_t P, uint32_t U, uint32_t S, uint32_t W, uint32_t L, uint32_t Rn, uint32_t List>
NURV_FIXED_EXECUTOR void arm_block(machine* m) {
    arm_block(m, P, U, S, W, L, Rn, List);
}

template <uint32_t Long, uint32_t Signed, uint32_t Accumulate, uint32_t S, uint32_t RdHi,
          uint32_t RnLo, uint32_t Rs, uint32_t Rm>
NURV_FIXED_EXECUTOR void arm_mul(machine* m) {
    arm_mul(m, Long, Signed, Accumulate, S, RdHi, RnLo, Rs, Rm);
}

template <uint32_t Byte, uint32_t Rn, uint32_t Rd, uint32_t Rm>
NURV_FIXED_EXECUTOR void arm_swp(machine* m) {
    arm_swp(m, Byte, Rn, Rd, Rm);
}

template <uint32_t IsMsr, uint32_t UseSpsr, uint32_t MaskOrRd, uint32_t Operand>
NURV_FIXED_EXECUTOR void arm_status(machine* m) {
    arm_status(m, IsMsr, UseSpsr, MaskOrRd, Operand);
}

template <uint32_t Class, uint32_t A, uint32_t B, uint32_t C, uint32_t D>
NURV_FIXED_EXECUTOR void thumb(machine* m) {
    thumb(m, Class, A, B, C, D);
}

#undef NURV_FIXED_EXECUTOR
