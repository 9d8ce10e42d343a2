// The interpreter and the executors against a second, independent model of
// the processor written straight from the instruction rules: a plain
// step-by-step reading of each encoding, with its own flag arithmetic, shifter,
// condition test and memory map for work RAM and cartridge ROM. Random words
// and halfwords from random states must leave the same registers, status
// words, banks and memory in both. Accesses the small model does not cover (I/O
// and video memories, the EEPROM port) and SWI are skipped: their rules have
// tests of their own.
#include <algorithm>
#include <random>
#include <vector>

#include "cpu_fixture.h"
#include "runtime/interp.h"

namespace {

// A second processor model used as the oracle. step() executes one instruction at r[15] on its own
// registers, banks and RAM copies, and reads the cartridge through a borrowed pointer. Anything it
// does not cover sets unmodelled instead of producing a value.
struct ref_cpu {
    uint32_t r[16];
    uint32_t cpsr, spsr;
    // Saved r13 and r14 for each mode, indexed by the low five bits of cpsr, so every possible
    // mode value has a slot; msr swaps registers through them.
    uint32_t bsp[32], blr[32];
    // Byte copies of the two RAM regions, compared byte for byte with the machine's after each
    // step.
    std::vector<uint8_t> ew, iw;
    // Not owned: the fixture points this at the machine's own ROM buffer, so both sides read
    // identical bytes.
    const uint8_t* rom;
    // Set by any access or encoding outside the model; the fixture then discards the step instead
    // of comparing.
    bool unmodelled = false;
    bool stopped = false;
    uint32_t unsupported = 0;

    bool N() const { return cpsr >> 31; }
    bool Z() const { return (cpsr >> 30) & 1; }
    bool C() const { return (cpsr >> 29) & 1; }
    bool V() const { return (cpsr >> 28) & 1; }
    bool T() const { return (cpsr >> 5) & 1; }
    void setN(bool b) { cpsr = b ? (cpsr | 0x80000000u) : (cpsr & 0x7fffffffu); }
    void setZ(bool b) { cpsr = b ? (cpsr | 0x40000000u) : (cpsr & ~0x40000000u); }
    void setC(bool b) { cpsr = b ? (cpsr | 0x20000000u) : (cpsr & ~0x20000000u); }
    void setV(bool b) { cpsr = b ? (cpsr | 0x10000000u) : (cpsr & ~0x10000000u); }

    // Region 2 wraps every 262144 bytes and region 3 every 32768, so 0x02040000 is the same byte
    // as 0x02000000. Other regions give null, so callers check the region first.
    uint8_t* where(uint32_t a) {
        switch (a >> 24) {
        case 2: return &ew[a % 262144];
        case 3: return &iw[a % 32768];
        default: return nullptr;
        }
    }
    // Regions 8 to 12 read ROM, wrapping every 4194304 bytes. Regions 0, 1 and 14 upward read 0.
    // Anything else flags unmodelled and returns 0.
    uint32_t ld8(uint32_t a) {
        uint32_t top = a >> 24;
        if (top == 2 || top == 3) return *where(a);
        if (top >= 8 && top <= 12) return rom[a % 4194304];
        if (top <= 1 || top >= 14) return 0;
        unmodelled = true;
        return 0;
    }
    // Reads the aligned halfword little-endian. At an odd address the bytes come back swapped:
    // bytes 0x34 then 0x12 give 0x1234 at the even address and 0x3412 at the odd one.
    uint32_t ld16(uint32_t a) {
        uint32_t even = a - (a % 2);
        uint32_t lo = ld8(even), hi = ld8(even + 1);
        if (a % 2) return lo * 256 + hi;
        return hi * 256 + lo;
    }
    // Builds the aligned word little-endian, then rotates it right by 8 bits per byte of
    // misalignment: word 0x44332211 read at base + 1 gives 0x11443322.
    uint32_t ld32(uint32_t a) {
        uint32_t b = a - (a % 4);
        uint32_t w = 0;
        for (int i = 3; i >= 0; --i) w = w * 256 + ld8(b + i);
        uint32_t rot = 8 * (a % 4);
        if (rot) w = (w >> rot) | (w << (32 - rot));
        return w;
    }
    // Only the two RAM regions take writes. Writes to regions 0, 1, 8 to 12 and 14 upward are
    // dropped, and any other region flags unmodelled. st16 and st32 use the same map after
    // aligning down to 2 and 4.
    void st8(uint32_t a, uint32_t v) {
        uint32_t top = a >> 24;
        if (top == 2 || top == 3) {
            *where(a) = v & 255;
            return;
        }
        if (top <= 1 || (top >= 8 && top <= 12) || top >= 14) return;
        unmodelled = true;
    }
    void st16(uint32_t a, uint32_t v) {
        uint32_t top = a >> 24;
        uint32_t even = a - (a % 2);
        if (top == 2 || top == 3) {
            *where(even) = v & 255;
            *where(even + 1) = (v >> 8) & 255;
            return;
        }
        if (top <= 1 || (top >= 8 && top <= 12) || top >= 14) return;
        unmodelled = true;
    }
    void st32(uint32_t a, uint32_t v) {
        uint32_t top = a >> 24;
        uint32_t b = a - (a % 4);
        if (top == 2 || top == 3) {
            for (int i = 0; i < 4; ++i) *where(b + i) = (v >> (8 * i)) & 255;
            return;
        }
        if (top <= 1 || (top >= 8 && top <= 12) || top >= 14) return;
        unmodelled = true;
    }

    // The value of register n as an operand.
    uint32_t opnd(uint32_t n) { return n == 15 ? r[15] + (T() ? 4 : 8) : r[n]; }

    // Subtraction arrives as a + ~b + 1 (or + carry), so one routine gives every flag. C is the
    // 33rd bit of the 64-bit sum. V is set when both inputs share a sign that the result lacks.
    // For 5 - 5: 5 + 0xFFFFFFFA + 1 = 0x100000000, so the result is 0 with Z and C set.
    uint32_t adder(uint32_t a, uint32_t b, uint32_t cin, bool s) {
        uint32_t res = a + b + cin;
        if (s) {
            bool carry = (uint64_t)a + b + cin > 0xffffffffull;
            bool sa = a >> 31, sb = b >> 31, sr = res >> 31;
            setN(sr);
            setZ(res == 0);
            setC(carry);
            setV(sa == sb && sr != sa);
        }
        return res;
    }

    // Returns the shifted value, with carry-out in *co (unchanged when kept).
    uint32_t shifter(uint32_t v, uint32_t type, uint32_t amt, bool imm, bool* co) {
        // c starts as the current carry, so any case that does not assign it reports the carry
        // unchanged.
        bool c = C();
        uint32_t out = v;
        // An immediate amount of 0 has special meanings. LSL keeps both value and carry. LSR and
        // ASR act as a shift by 32. ROR becomes a one-bit rotate through carry: old C goes into
        // bit 31 and bit 0 goes out.
        if (imm && amt == 0) {
            switch (type) {
            case 0: break;
            case 1:
                out = 0;
                c = v >> 31;
                break;
            case 2:
                out = (v >> 31) ? 0xffffffffu : 0;
                c = v >> 31;
                break;
            case 3:
                out = (C() ? 0x80000000u : 0) | (v >> 1);
                c = v & 1;
                break;
            }
        } else if (amt == 0) {
        } else {
            // A register amount of 0 took the empty branch above and leaves value and carry alone.
            // Example: LSL by 1 of 0x80000001 gives 2 with carry 1. Amounts past 32 give 0 with
            // carry 0 for LSL and LSR.
            switch (type) {
            case 0:
                if (amt < 32) {
                    c = (v >> (32 - amt)) & 1;
                    out = v << amt;
                } else if (amt == 32) {
                    c = v & 1;
                    out = 0;
                } else {
                    c = 0;
                    out = 0;
                }
                break;
            case 1:
                if (amt < 32) {
                    c = (v >> (amt - 1)) & 1;
                    out = v >> amt;
                } else if (amt == 32) {
                    c = v >> 31;
                    out = 0;
                } else {
                    c = 0;
                    out = 0;
                }
                break;
            case 2:
                if (amt < 32) {
                    c = (v >> (amt - 1)) & 1;
                    out = v >> amt;
                    if (v >> 31) out |= ~(0xffffffffu >> amt);
                } else {
                    c = v >> 31;
                    out = (v >> 31) ? 0xffffffffu : 0;
                }
                break;
            case 3: {
                // Rotation uses the amount modulo 32. At 32 or 64 the value is unchanged, but the
                // carry still becomes bit 31.
                uint32_t k = amt % 32;
                out = k ? ((v >> k) | (v << (32 - k))) : v;
                c = out >> 31;
                break;
            }
            }
        }
        *co = c;
        return out;
    }

    // Condition 14 always holds. The default covers 15, which is false here; arm() also filters 15
    // before calling this.
    bool cond(uint32_t c) {
        switch (c) {
        case 0: return Z();
        case 1: return !Z();
        case 2: return C();
        case 3: return !C();
        case 4: return N();
        case 5: return !N();
        case 6: return V();
        case 7: return !V();
        case 8: return C() && !Z();
        case 9: return !C() || Z();
        case 10: return N() == V();
        case 11: return N() != V();
        case 12: return !Z() && N() == V();
        case 13: return Z() || N() != V();
        case 14: return true;
        default: return false;
        }
    }

    // Counts the operation and stops, as the machine does; the fixture compares both counters and
    // both stop flags.
    void unsupported_op() {
        unsupported++;
        stopped = true;
    }

    // The order of the tests matters because classes overlap. Branch-and-exchange, the multiplies,
    // swap and the status transfers all lie inside the data-processing space (bits 27-26 clear).
    // The multiplies and swap also match the halfword pattern. Each of these must therefore be
    // tested before the broader pattern.
    void arm(uint32_t pc) {
        uint32_t w = ld32(pc);
        uint32_t cc = w >> 28;
        // Condition 15 is neither executed nor unsupported: only the PC advances by 4, the same as
        // a failed condition.
        if (cc == 15 || !cond(cc)) {
            r[15] = pc + 4;
            return;
        }
        auto bit = [&](int n) { return (w >> n) & 1; };
        auto field = [&](int lo, int n) { return (w >> lo) & ((1u << n) - 1); };
        // Bit 0 of the target picks the state. An odd target enters Thumb at the address minus 1.
        // An even target stays in ARM with bits 0-1 cleared. A PC operand reads address + 8.
        if ((w & 0x0FFFFFF0) == 0x012FFF10) {
            uint32_t t = opnd(w & 15);
            if (t & 1) {
                cpsr |= 0x20;
                r[15] = t & ~1u;
            } else {
                cpsr &= ~0x20u;
                r[15] = t & ~3u;
            }
            return;
        }
        // Bits 27-24 all set: software interrupt, left to other tests.
        if ((w & 0x0F000000) == 0x0F000000) {
            unmodelled = true;
            return;
        }
        if ((w & 0x0E000000) == 0x0A000000) {
            if (bit(24)) r[14] = pc + 4;
            // Shifting left by 8 and dividing by 256 sign-extends the 24-bit field. 0xEBFFFFF9
            // gives -7, so PC = pc + 8 - 28 = pc - 0x14. When bit 24 is set, r14 = pc + 4.
            int32_t off = (int32_t)(w << 8) / 256;
            r[15] = pc + 8 + (uint32_t)off * 4;
            return;
        }
        if ((w & 0x0E000000) == 0x08000000) {
            block(w);
            return;
        }
        // Long multiply. Bit 22 selects signed operands and bit 21 adds the old r[hi]:r[lo] pair.
        // With bit 20, N comes from bit 63 and Z covers all 64 bits; C and V stay.
        if ((w & 0x0F8000F0) == 0x00800090) {
            uint32_t hi = field(16, 4), lo = field(12, 4);
            uint32_t a = opnd(w & 15), b = opnd(field(8, 4));
            uint64_t p;
            if (bit(22))
                p = (uint64_t)((int64_t)(int32_t)a * (int64_t)(int32_t)b);
            else
                p = (uint64_t)a * b;
            if (bit(21)) p += ((uint64_t)r[hi] << 32) + r[lo];
            // r[lo] is written first, so if both fields name the same register it ends up holding
            // the high half.
            r[lo] = (uint32_t)p;
            r[hi] = (uint32_t)(p >> 32);
            if (bit(20)) {
                setN(p >> 63);
                setZ(p == 0);
            }
            r[15] += 4;
            return;
        }
        // Here the destination is bits 19-16 and the accumulator is bits 15-12. Only N and Z
        // change.
        if ((w & 0x0FC000F0) == 0x00000090) {
            uint32_t a = opnd(w & 15), b = opnd(field(8, 4));
            uint32_t res = a * b;
            if (bit(21)) res += r[field(12, 4)];
            r[field(16, 4)] = res;
            if (bit(20)) {
                setN(res >> 31);
                setZ(res == 0);
            }
            r[15] += 4;
            return;
        }
        // The old memory value is read before the store and the destination written last, so swp
        // r1, r1, [r2] exchanges the two values. The byte form returns the old byte zero-extended.
        if ((w & 0x0FB00FF0) == 0x01000090) {
            uint32_t addr = opnd(field(16, 4)), val = opnd(w & 15), old;
            if (bit(22)) {
                old = ld8(addr) & 255;
                st8(addr, val);
            } else {
                old = ld32(addr);
                st32(addr, val);
            }
            r[field(12, 4)] = old;
            r[15] += 4;
            return;
        }
        if ((w & 0x0E000090) == 0x00000090) {
            half(w);
            return;
        }
        // mrs: bit 22 picks spsr over cpsr.
        if ((w & 0x0FBF0FFF) == 0x010F0000) {
            r[field(12, 4)] = bit(22) ? spsr : cpsr;
            r[15] += 4;
            return;
        }
        if ((w & 0x0DB0F000) == 0x0120F000) {
            msr(w);
            return;
        }
        // Bits 27-26 = 01: single word or byte transfer. Encodings with bits 27-26 = 11 that are
        // not branch, block or SWI fall through to unsupported_op.
        if ((w & 0x0C000000) == 0x04000000) {
            mem(w);
            return;
        }
        if ((w & 0x0C000000) == 0x00000000) {
            dp(w);
            return;
        }
        // Reached by coprocessor words such as 0xEE010F10.
        unsupported_op();
    }

    void dp(uint32_t w) {
        uint32_t op = (w >> 21) & 15;
        bool s = (w >> 20) & 1;
        uint32_t rn = (w >> 16) & 15, rd = (w >> 12) & 15;
        // Logical opcodes (0, 1, 8, 9 and 12-15) take C from the shifter. Arithmetic opcodes get
        // all four flags from adder, so the N and Z update below runs only for logical ones.
        bool logical = op == 0 || op == 1 || op == 8 || op == 9 || op >= 12;
        bool oldc = C();
        uint32_t a = opnd(rn);
        uint32_t b;
        bool sc;
        // Immediate operand: 8 bits rotated right by twice bits 11-8. Rotate field 2 with 0xFF
        // gives 0xF000000F. The carry out is bit 31 when the value is rotated and the old C when
        // it is not.
        if ((w >> 25) & 1) {
            uint32_t rot = 2 * ((w >> 8) & 15), imm = w & 255;
            b = rot ? ((imm >> rot) | (imm << (32 - rot))) : imm;
            sc = rot ? (b >> 31) : oldc;
        } else if ((w >> 4) & 1) {
            // Register-specified shift: the amount is the low byte of Rs. An Rm of PC reads
            // address + 12 rather than the + 8 that opnd gives.
            uint32_t amt = opnd((w >> 8) & 15) & 255;
            uint32_t rm = w & 15;
            uint32_t v = rm == 15 ? r[15] + 12 : r[rm];
            b = shifter(v, (w >> 5) & 3, amt, false, &sc);
        } else {
            b = shifter(opnd(w & 15), (w >> 5) & 3, (w >> 7) & 31, true, &sc);
        }
        if (s && logical) setC(sc);
        uint32_t res = 0;
        bool write = true;
        switch (op) {
        case 0: res = a & b; break;
        case 1: res = a ^ b; break;
        // Reverse forms compute b - a. The carry forms add the C captured before this instruction,
        // so sbc is a + ~b + C and C = 1 means no borrow.
        case 2: res = adder(a, ~b, 1, s); break;
        case 3: res = adder(b, ~a, 1, s); break;
        case 4: res = adder(a, b, 0, s); break;
        case 5: res = adder(a, b, oldc, s); break;
        case 6: res = adder(a, ~b, oldc, s); break;
        case 7: res = adder(b, ~a, oldc, s); break;
        case 8:
            res = a & b;
            write = false;
            break;
        case 9:
            res = a ^ b;
            write = false;
            break;
        case 10:
            res = adder(a, ~b, 1, s);
            write = false;
            break;
        case 11:
            res = adder(a, b, 0, s);
            write = false;
            break;
        case 12: res = a | b; break;
        case 13: res = b; break;
        case 14: res = a & ~b; break;
        case 15: res = ~b; break;
        }
        if (s && logical) {
            setN(res >> 31);
            setZ(res == 0);
        }
        // Test-only opcodes 8-11 change flags but no register, and only advance the PC.
        if (!write) {
            r[15] += 4;
            return;
        }
        if (rd != 15) {
            r[rd] = res;
            r[15] += 4;
            return;
        }
        // With S set, writing the PC first copies spsr into cpsr, so the alignment below follows
        // the restored T bit.
        if (s) cpsr = spsr;
        r[15] = T() ? (res & ~1u) : (res & ~3u);
    }

    void mem(uint32_t w) {
        bool I = (w >> 25) & 1, P = (w >> 24) & 1, U = (w >> 23) & 1, B = (w >> 22) & 1,
             W = (w >> 21) & 1, L = (w >> 20) & 1;
        uint32_t rn = (w >> 16) & 15, rd = (w >> 12) & 15;
        uint32_t base = opnd(rn);
        uint32_t off = w & 0xfff;
        // Here bit 25 set means a register offset shifted by an immediate, the opposite of its
        // meaning in dp. The shifter carry is discarded.
        if (I) {
            bool dummy;
            off = shifter(opnd(w & 15), (w >> 5) & 3, (w >> 7) & 31, true, &dummy);
        }
        uint32_t upd = U ? base + off : base - off;
        uint32_t addr = P ? upd : base;
        // Post-indexing (P clear) always writes back; pre-indexing writes back only with W.
        bool wb = !P || W;
        if (L) {
            uint32_t v = B ? (ld8(addr) & 255) : ld32(addr);
            // When the base and the destination are the same register, the loaded value wins over
            // write-back.
            if (wb && rn != rd) r[rn] = upd;
            // A load into the PC always leaves ARM state here, word-aligned, and the PC is not
            // advanced.
            if (rd == 15) {
                cpsr &= ~0x20u;
                r[15] = v & ~3u;
                return;
            }
            r[rd] = v;
            r[15] += 4;
        } else {
            // A stored PC reads address + 12. Write-back comes after the store, so storing the
            // base register stores its old value.
            uint32_t v = rd == 15 ? r[15] + 12 : r[rd];
            if (B)
                st8(addr, v);
            else
                st32(addr, v);
            if (wb) r[rn] = upd;
            r[15] += 4;
        }
    }

    void half(uint32_t w) {
        bool P = (w >> 24) & 1, U = (w >> 23) & 1, I = (w >> 22) & 1, W = (w >> 21) & 1,
             L = (w >> 20) & 1;
        uint32_t rn = (w >> 16) & 15, rd = (w >> 12) & 15, sh = (w >> 5) & 3;
        uint32_t base = opnd(rn);
        // The immediate offset is split into a high nibble in bits 11-8 and a low nibble in bits
        // 3-0. Offset 0x12 is 1 and 2.
        uint32_t off = I ? (((w >> 4) & 0xf0) | (w & 15)) : opnd(w & 15);
        uint32_t upd = U ? base + off : base - off;
        uint32_t addr = P ? upd : base;
        bool wb = !P || W;
        if (L) {
            uint32_t v;
            // sh 1 is an unsigned halfword and sh 2 a signed byte. sh 3 is a signed halfword,
            // except at an odd address, where a single signed byte is read.
            if (sh == 1)
                v = ld16(addr) & 0xffff;
            else if (sh == 2 || (addr & 1))
                v = (uint32_t)(int32_t)(int8_t)(ld8(addr) & 255);
            else
                v = (uint32_t)(int32_t)(int16_t)(ld16(addr) & 0xffff);
            // The destination is written before write-back, so with rn == rd the updated base
            // wins, the reverse of mem(). A loaded PC is taken exactly as read.
            r[rd] = v;
            if (wb) r[rn] = upd;
            if (rd != 15) r[15] += 4;
        } else {
            st16(addr, rd == 15 ? r[15] + 8 : r[rd]);
            if (wb) r[rn] = upd;
            r[15] += 4;
        }
    }

    void block(uint32_t w) {
        bool P = (w >> 24) & 1, U = (w >> 23) & 1, S = (w >> 22) & 1, W = (w >> 21) & 1,
             L = (w >> 20) & 1;
        uint32_t rn = (w >> 16) & 15, list = w & 0xffff;
        uint32_t base = opnd(rn);
        uint32_t n = 0;
        for (int i = 0; i < 16; ++i) n += (list >> i) & 1;
        // An empty list transfers only the PC but moves the base as if 16 registers were
        // transferred, that is by 64 bytes.
        if (!list) {
            list = 0x8000;
            n = 16;
        }
        // All four modes walk upward from the lowest address, lowest-numbered register first. With
        // n = 3 and base 0x100, the start is 0x100 after increment, 0x104 before increment, 0xF8
        // after decrement and 0xF4 before decrement. fin is 0x10C going up and 0xF4 going down.
        uint32_t lowest = U ? (P ? base + 4 : base) : (P ? base - 4 * n : base - 4 * n + 4);
        uint32_t fin = U ? base + 4 * n : base - 4 * n;
        // Stores read from this copy, so every stored value is the register as it was before the
        // instruction.
        uint32_t saved[16];
        for (int i = 0; i < 16; ++i) saved[i] = r[i];
        uint32_t a = lowest;
        if (L) {
            uint32_t pcv = 0;
            for (int i = 0; i < 16; ++i) {
                if (!((list >> i) & 1)) continue;
                // Loads align the address down to 4 and so never rotate, unlike a lone misaligned
                // ld32.
                uint32_t v = ld32(a & ~3u);
                if (i == 15)
                    pcv = v;
                else
                    r[i] = v;
                a += 4;
            }
            // A listed base keeps its loaded value: write-back applies only when rn is not in the
            // list.
            bool listed = (list >> rn) & 1;
            if (list & 0x8000) {
                if (W && !listed) r[rn] = fin;
                // With S set and the PC in the list, cpsr is restored from spsr before the PC is
                // aligned for the restored state.
                if (S) cpsr = spsr;
                r[15] = T() ? (pcv & ~1u) : (pcv & ~3u);
                return;
            }
            if (W && !listed) r[rn] = fin;
            r[15] += 4;
        } else {
            for (int i = 0; i < 16; ++i) {
                if (!((list >> i) & 1)) continue;
                // A stored PC reads address + 12. Write-back follows every store, so a listed base
                // is stored with its original value.
                st32(a, i == 15 ? saved[15] + 12 : saved[i]);
                a += 4;
            }
            if (W) r[rn] = fin;
            r[15] += 4;
        }
    }

    void msr(uint32_t w) {
        uint32_t val;
        if ((w >> 25) & 1) {
            uint32_t rot = 2 * ((w >> 8) & 15), imm = w & 255;
            val = rot ? ((imm >> rot) | (imm << (32 - rot))) : imm;
        } else {
            val = opnd(w & 15);
        }
        // Bits 16-19 each choose one byte of the status word. cpsr_f (bit 19 alone) gives
        // 0xFF000000, so msr cpsr_f, #0xF0000000 sets all four flags and leaves mode and T.
        uint32_t mask = 0;
        if ((w >> 16) & 1) mask |= 0xff;
        if ((w >> 17) & 1) mask |= 0xff00;
        if ((w >> 18) & 1) mask |= 0xff0000;
        if ((w >> 19) & 1) mask |= 0xff000000u;
        if ((w >> 22) & 1) {
            spsr = (spsr & ~mask) | (val & mask);
        } else {
            uint32_t om = cpsr & 31, nm = val & 31;
            // Banks switch only when the control byte is written and the mode number changes. r13
            // and r14 go to the old mode's slot, and the new mode's slot loads into them.
            if ((mask & 0xff) && om != nm) {
                bsp[om] = r[13];
                blr[om] = r[14];
                r[13] = bsp[nm];
                r[14] = blr[nm];
            }
            cpsr = (cpsr & ~mask) | (val & mask);
        }
        r[15] += 4;
    }

    // Each test matches a prefix. The order resolves overlaps: 0xDF (SWI) is caught before the 0xD
    // conditional branches.
    void thumb(uint32_t pc) {
        uint32_t h = ld16(pc);
        auto f = [&](int lo, int n) { return (h >> lo) & ((1u << n) - 1); };
        auto nz = [&](uint32_t v) {
            setN(v >> 31);
            setZ(v == 0);
        };
        uint32_t next = pc + 2;
        // First half of a long branch with link. Only r14 changes, to pc + 4 plus the
        // sign-extended 11 bits times 4096; the PC moves on by 2. From iwram + 0x5C, 0xF7FF (field
        // -1) sets r14 to iwram + 0x60 - 0x1000.
        if ((h & 0xF800) == 0xF000) {
            int32_t off = (int32_t)(f(0, 11) << 21) / (1 << 21);
            r[14] = pc + 4 + (uint32_t)off * 4096;
            r[15] = next;
            return;
        }
        // Second half: the target is r14 plus the field times 2, and r14 becomes the next address
        // with bit 0 set. 0xFFE8 adds 0xFD0, reaching iwram + 0x30 with r14 = iwram + 0x61.
        if ((h & 0xF800) == 0xF800) {
            uint32_t t = r[14] + f(0, 11) * 2;
            r[14] = next | 1;
            cpsr |= 0x20;
            r[15] = t & ~1u;
            return;
        }
        // Unconditional branch with an 11-bit signed halfword offset from pc + 4. 0xE400 is the
        // most negative, -1024 halfwords, landing at pc + 4 - 0x800.
        if ((h & 0xF800) == 0xE000) {
            int32_t off = (int32_t)(f(0, 11) << 21) / (1 << 21);
            r[15] = pc + 4 + (uint32_t)off * 2;
            return;
        }
        if ((h & 0xFF00) == 0xDF00) {
            unmodelled = true;
            return;
        }
        // Conditional branch from pc + 4. 0xDE carries condition 14 and always branches; 0xD0FE is
        // beq to itself.
        if ((h & 0xF000) == 0xD000) {
            int32_t off = (int8_t)f(0, 8);
            r[15] = cond(f(8, 4)) ? pc + 4 + (uint32_t)off * 2 : next;
            return;
        }
        // Ops 0-2 shift by an immediate under the immediate-shift rules, so a shift of 0 keeps C.
        // Op 3 adds or subtracts a register, or a 3-bit immediate when bit 10 is set; bit 9
        // selects subtract. Flags are always set.
        if (h < 0x2000) {
            uint32_t op = f(11, 2), rs = f(3, 3), rd = f(0, 3);
            if (op < 3) {
                bool c;
                uint32_t v = shifter(r[rs], op, f(6, 5), true, &c);
                setC(c);
                r[rd] = v;
                nz(v);
            } else {
                uint32_t o = (h >> 10) & 1 ? f(6, 3) : r[f(6, 3)];
                r[rd] = (h >> 9) & 1 ? adder(r[rs], ~o, 1, true) : adder(r[rs], o, 0, true);
            }
            r[15] = next;
            return;
        }
        // Move, compare, add and subtract with an 8-bit immediate. Compare keeps only the flags,
        // and move sets N and Z but leaves C and V.
        if ((h & 0xE000) == 0x2000) {
            uint32_t rd = f(8, 3), imm = f(0, 8);
            switch (f(11, 2)) {
            case 0:
                r[rd] = imm;
                nz(imm);
                break;
            case 1: adder(r[rd], ~imm, 1, true); break;
            case 2: r[rd] = adder(r[rd], imm, 0, true); break;
            case 3: r[rd] = adder(r[rd], ~imm, 1, true); break;
            }
            r[15] = next;
            return;
        }
        // Shifts by register use the low byte of the source register. adc and sbc use the carry
        // from before the instruction. Case 9 computes 0 - vs. Cases 8, 10 and 11 keep only flags,
        // and multiply sets only N and Z.
        if ((h & 0xFC00) == 0x4000) {
            uint32_t rd = f(0, 3), vd = r[rd], vs = r[f(3, 3)];
            bool c, oc = C();
            switch (f(6, 4)) {
            case 0:
                r[rd] = vd & vs;
                nz(r[rd]);
                break;
            case 1:
                r[rd] = vd ^ vs;
                nz(r[rd]);
                break;
            case 2:
                r[rd] = shifter(vd, 0, vs & 255, false, &c);
                setC(c);
                nz(r[rd]);
                break;
            case 3:
                r[rd] = shifter(vd, 1, vs & 255, false, &c);
                setC(c);
                nz(r[rd]);
                break;
            case 4:
                r[rd] = shifter(vd, 2, vs & 255, false, &c);
                setC(c);
                nz(r[rd]);
                break;
            case 5: r[rd] = adder(vd, vs, oc, true); break;
            case 6: r[rd] = adder(vd, ~vs, oc, true); break;
            case 7:
                r[rd] = shifter(vd, 3, vs & 255, false, &c);
                setC(c);
                nz(r[rd]);
                break;
            case 8: nz(vd & vs); break;
            case 9: r[rd] = adder(0, ~vs, 1, true); break;
            case 10: adder(vd, ~vs, 1, true); break;
            case 11: adder(vd, vs, 0, true); break;
            case 12:
                r[rd] = vd | vs;
                nz(r[rd]);
                break;
            case 13:
                r[rd] = vd * vs;
                nz(r[rd]);
                break;
            case 14:
                r[rd] = vd & ~vs;
                nz(r[rd]);
                break;
            case 15:
                r[rd] = ~vs;
                nz(r[rd]);
                break;
            }
            r[15] = next;
            return;
        }
        // Bit 7 adds 8 to rd, and bits 6-3 name rs. Reading the PC gives pc + 4. An add or mov
        // into the PC stays in Thumb with bit 0 cleared; case 3 branches and exchanges like ARM
        // bx.
        if ((h & 0xFC00) == 0x4400) {
            uint32_t rs = f(3, 4), rd = f(0, 3) + 8 * f(7, 1);
            uint32_t vs = opnd(rs);
            switch (f(8, 2)) {
            case 0:
            case 2: {
                uint32_t res = f(8, 2) == 0 ? opnd(rd) + vs : vs;
                if (rd == 15) {
                    cpsr |= 0x20;
                    r[15] = res & ~1u;
                    return;
                }
                r[rd] = res;
                break;
            }
            case 1: adder(opnd(rd), ~vs, 1, true); break;
            case 3:
                if (vs & 1) {
                    cpsr |= 0x20;
                    r[15] = vs & ~1u;
                } else {
                    cpsr &= ~0x20u;
                    r[15] = vs & ~3u;
                }
                return;
            }
            r[15] = next;
            return;
        }
        // PC-relative load: the base is pc + 4 rounded down to 4. At 0x202 with field 2, the word
        // comes from 0x204 + 8 = 0x20C.
        if ((h & 0xF800) == 0x4800) {
            r[f(8, 3)] = ld32(((pc + 4) & ~3u) + f(0, 8) * 4);
            r[15] = next;
            return;
        }
        if ((h & 0xF000) == 0x5000) {
            uint32_t a = r[f(6, 3)] + r[f(3, 3)], rd = f(0, 3);
            switch (f(9, 3)) {
            case 0: st32(a, r[rd]); break;
            case 1: st16(a, r[rd]); break;
            case 2: st8(a, r[rd]); break;
            case 3: r[rd] = (uint32_t)(int32_t)(int8_t)(ld8(a) & 255); break;
            case 4: r[rd] = ld32(a); break;
            case 5: r[rd] = ld16(a) & 0xffff; break;
            case 6: r[rd] = ld8(a) & 255; break;
            // A signed halfword at an odd address reads one signed byte, as half() does.
            case 7:
                r[rd] = (a & 1) ? (uint32_t)(int32_t)(int8_t)(ld8(a) & 255)
                                : (uint32_t)(int32_t)(int16_t)(ld16(a) & 0xffff);
                break;
            }
            r[15] = next;
            return;
        }
        // Bit 12 selects a byte transfer with the offset unscaled; otherwise the transfer is a
        // word and the offset is scaled by 4.
        if ((h & 0xE000) == 0x6000) {
            uint32_t rb = f(3, 3), rd = f(0, 3), off = f(6, 5);
            bool byte = (h >> 12) & 1, load = (h >> 11) & 1;
            uint32_t a = r[rb] + (byte ? off : off * 4);
            if (byte) {
                if (load)
                    r[rd] = ld8(a) & 255;
                else
                    st8(a, r[rd]);
            } else {
                if (load)
                    r[rd] = ld32(a);
                else
                    st32(a, r[rd]);
            }
            r[15] = next;
            return;
        }
        if ((h & 0xF000) == 0x8000) {
            uint32_t a = r[f(3, 3)] + f(6, 5) * 2, rd = f(0, 3);
            if ((h >> 11) & 1)
                r[rd] = ld16(a) & 0xffff;
            else
                st16(a, r[rd]);
            r[15] = next;
            return;
        }
        if ((h & 0xF000) == 0x9000) {
            uint32_t a = r[13] + f(0, 8) * 4, rd = f(8, 3);
            if ((h >> 11) & 1)
                r[rd] = ld32(a);
            else
                st32(a, r[rd]);
            r[15] = next;
            return;
        }
        // Computes an address from r13 or from the aligned pc + 4, plus 8 bits times 4; memory is
        // not touched.
        if ((h & 0xF000) == 0xA000) {
            r[f(8, 3)] = ((h >> 11) & 1 ? r[13] : ((pc + 4) & ~3u)) + f(0, 8) * 4;
            r[15] = next;
            return;
        }
        // Adjusts SP by the 7-bit field times 4; bit 7 selects subtraction.
        if ((h & 0xFF00) == 0xB000) {
            uint32_t off = f(0, 7) * 4;
            r[13] = (h >> 7) & 1 ? r[13] - off : r[13] + off;
            r[15] = next;
            return;
        }
        // Mask 0xF600 catches push (0xB4, 0xB5) and pop (0xBC, 0xBD). Bit 8 adds lr to a push or
        // the PC to a pop.
        if ((h & 0xF600) == 0xB400) {
            uint32_t list = f(0, 8);
            bool pop = (h >> 11) & 1, extra = (h >> 8) & 1;
            uint32_t n = 0;
            for (int i = 0; i < 8; ++i) n += (list >> i) & 1;
            n += extra;
            uint32_t sp = r[13];
            if (!pop) {
                // Stores run upward from sp - 4n, with lr last at the highest address. push {r4,
                // lr} from SP s writes r4 at s - 8 and lr at s - 4, then sets SP to s - 8.
                uint32_t a = sp - 4 * n;
                for (int i = 0; i < 8; ++i)
                    if ((list >> i) & 1) {
                        st32(a, r[i]);
                        a += 4;
                    }
                if (extra) st32(a, r[14]);
                r[13] = sp - 4 * n;
                r[15] = next;
                return;
            }
            uint32_t a = sp;
            for (int i = 0; i < 8; ++i)
                if ((list >> i) & 1) {
                    r[i] = ld32(a);
                    a += 4;
                }
            // Popping the PC always stays in Thumb with bit 0 cleared.
            if (extra) {
                uint32_t v = ld32(a);
                cpsr |= 0x20;
                r[15] = v & ~1u;
                r[13] = sp + 4 * n;
                return;
            }
            r[13] = sp + 4 * n;
            r[15] = next;
            return;
        }
        if ((h & 0xF000) == 0xC000) {
            uint32_t rb = f(8, 3), list = f(0, 8);
            uint32_t a = r[rb];
            uint32_t saved[8];
            for (int i = 0; i < 8; ++i) saved[i] = r[i];
            bool load = (h >> 11) & 1;
            for (int i = 0; i < 8; ++i) {
                if (!((list >> i) & 1)) continue;
                if (load)
                    r[i] = ld32(a);
                else
                    st32(a, saved[i]);
                a += 4;
            }
            // The base ends just past the last word transferred, except on a load whose list
            // contains rb, which keeps the loaded value.
            if (!load || !((list >> rb) & 1)) r[rb] = a;
            r[15] = next;
            return;
        }
        // Reached by halfwords such as 0xB100 and 0xE800.
        unsupported_op();
    }

    // The PC passed in is the instruction's own address; each handler sets r[15] itself.
    void step() {
        uint32_t pc = r[15];
        if (T())
            thumb(pc);
        else
            arm(pc);
    }
};

// Runs fallback for single instructions and checks each result against ref_cpu started from the
// identical random state.
class interp_model : public cpu_test::cpu {
protected:
    // Fixed seed, so every run draws the same instructions and states and a failing word
    // reproduces.
    std::mt19937 rng{77};
    ref_cpu ref;

    // Both RAMs start with identical random bytes held twice, while ROM is shared through ref.rom.
    void SetUp() override {
        fill(m->ewram, sizeof m->ewram);
        fill(m->iwram, sizeof m->iwram);
        fill(m->rom, sizeof m->rom);
        ref.ew.assign(m->ewram, m->ewram + sizeof m->ewram);
        ref.iw.assign(m->iwram, m->iwram + sizeof m->iwram);
        ref.rom = m->rom;
    }
    // n must be a multiple of 4, since each pass writes four bytes.
    void fill(uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; i += 4) {
            uint32_t v = rng();
            std::memcpy(p + i, &v, 4);
        }
    }
    // A quarter of the values are fully random and a quarter are a single byte. Half are an
    // address up to 0x3FFF past one of eight bases, so transfers often land in RAM, a mirror, a
    // zero region or ROM.
    uint32_t value() {
        static const uint32_t bases[] = {0x02000000, 0x03000000, 0x08000000, 0x02040000,
                                         0x03007F00, 0x00000000, 0x0E000000, 0x02000100};
        uint32_t v = rng();
        switch (v & 3) {
        case 0: return rng();
        case 1: return rng() & 0xff;
        default: return bases[(v >> 2) & 7] + ((v >> 5) & 0x3FFF);
        }
    }
    // Every unsupported instruction or BIOS service says so in one line on
    // stderr; those lines are collected here rather than shown.
    struct stderr_lines {
        std::string text;
        bool active = true;
        stderr_lines() { ::testing::internal::CaptureStderr(); }
        // Collects the capture at most once, so calling end() again or destroying the object later
        // is harmless; it returns the number of lines.
        size_t end() {
            if (active) text = ::testing::internal::GetCapturedStderr();
            active = false;
            return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        }
        // Ends the capture on every exit from the scope, including an ASSERT returning early from
        // run_steps.
        ~stderr_lines() { end(); }
    };

    // Each unsupported operation the machine counts must have printed exactly one line.
    void run(bool thumb, int count) {
        stderr_lines said;
        run_steps(thumb, count);
        EXPECT_EQ(said.end(), m->unsupported) << "one line per unsupported operation";
    }

    void run_steps(bool thumb, int count) {
        int compared = 0;
        for (int i = 0; i < count; ++i) {
            // Registers 0-14 are random; the PC is chosen below.
            for (uint32_t r = 0; r < 15; ++r) m->regs[r] = value();
            for (uint32_t k = 0; k < 32; ++k) {
                m->banked_sp[k] = value();
                m->banked_lr[k] = value();
            }
            // The mode bits are random as well, so any of the 32 bank slots can be current.
            m->cpsr = (rng() & ~cpsr_t) | (thumb ? cpsr_t : 0);
            m->spsr = rng();
            // Clearing stopped and refilling the budget keep fallback from refusing the step,
            // since a refused step changes nothing.
            m->stopped = 0;
            m->budget = 1000;
            // Word-aligned inside iwram's 32768 bytes. In Thumb, about half the draws also sit at
            // 2 modulo 4, which exercises the PC-relative alignment.
            const uint32_t pc = 0x03000000 + (rng() & 0x7FFC) + (thumb ? (rng() & 2) : 0);
            m->regs[reg_pc] = pc;
            uint32_t ins = rng();
            if (thumb) {
                // The same instruction goes into both memories; ref.st16 and ref.st32 keep the
                // model's RAM copy in step.
                wr16(m, pc, ins);
                ref.st16(pc, ins);
            } else {
                wr32(m, pc, ins);
                ref.st32(pc, ins);
            }
            // The model starts from the same state.
            std::memcpy(ref.r, m->regs, sizeof ref.r);
            ref.cpsr = m->cpsr;
            ref.spsr = m->spsr;
            std::memcpy(ref.bsp, m->banked_sp, sizeof ref.bsp);
            std::memcpy(ref.blr, m->banked_lr, sizeof ref.blr);
            ref.unmodelled = false;
            ref.stopped = false;
            // ref counts on from the machine's running total, so the two counters compare as
            // absolute values.
            ref.unsupported = m->unsupported;
            ref.step();
            // When the model hit an unmodelled case, its RAM is copied back from the machine to
            // undo any partial stores, and the machine does not run the instruction.
            if (ref.unmodelled) {
                std::memcpy(ref.ew.data(), m->ewram, sizeof m->ewram);
                std::memcpy(ref.iw.data(), m->iwram, sizeof m->iwram);
                continue;
            }
            fallback(m);
            ++compared;
            // Every register, status word, bank, stop flag and counter, and both RAMs, must match;
            // each failure message begins with the instruction word in hex.
            for (int r = 0; r < 16; ++r)
                ASSERT_EQ(m->regs[r], ref.r[r]) << std::hex << ins << " r" << std::dec << r;
            ASSERT_EQ(m->cpsr, ref.cpsr) << std::hex << ins;
            ASSERT_EQ(m->spsr, ref.spsr) << std::hex << ins;
            ASSERT_EQ(0, std::memcmp(m->banked_sp, ref.bsp, sizeof ref.bsp)) << std::hex << ins;
            ASSERT_EQ(0, std::memcmp(m->banked_lr, ref.blr, sizeof ref.blr)) << std::hex << ins;
            ASSERT_EQ(m->stopped != 0, ref.stopped) << std::hex << ins;
            ASSERT_EQ(m->unsupported, ref.unsupported) << std::hex << ins;
            ASSERT_EQ(0, std::memcmp(m->ewram, ref.ew.data(), sizeof m->ewram)) << std::hex << ins;
            ASSERT_EQ(0, std::memcmp(m->iwram, ref.iw.data(), sizeof m->iwram)) << std::hex << ins;
        }
        // Most random words stay inside what the model covers.
        EXPECT_GT(compared, count / 2);
    }
};

// 40000 random instructions per state, of which more than half must be compared.
TEST_F(interp_model, Arm) { run(false, 40000); }
TEST_F(interp_model, Thumb) { run(true, 40000); }

}  // namespace
