#include "tools/recomp/values.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "runtime/decode.h"
#include "tools/recomp/regs.h"

namespace recomp {

namespace {

using gv = guest_value;

constexpr uint32_t sp_reg = 13, lr_reg = 14;
// r4 to r11 and SP: what the procedure call convention has a called routine keep.
constexpr uint16_t convention_keeps = 0x2ff0;

uint16_t bit(uint32_t r) { return r < 15 ? static_cast<uint16_t>(1u << r) : 0; }

gv join(const gv& a, const gv& b) { return a == b ? a : gv{}; }

gv plus(const gv& v, uint32_t k) {
    if (v.kind == gv::unknown) return v;
    gv out = v;
    out.add += k;
    return out;
}

// a + b and a - b: a constant added to anything, or two values of one entry
// register subtracted.
gv sum(const gv& a, const gv& b) {
    if (a.kind == gv::constant) return plus(b, a.add);
    if (b.kind == gv::constant) return plus(a, b.add);
    return {};
}
gv difference(const gv& a, const gv& b) {
    if (b.kind == gv::constant) return plus(a, 0u - b.add);
    if (a.kind == gv::entry && b.kind == gv::entry && a.reg == b.reg) return gv::of(a.add - b.add);
    return {};
}

// Shifts of a constant, as the barrel shifter does them (type 0 LSL, 1 LSR,
// 2 ASR, 3 ROR; amounts of 32 and more as the register forms give them).
gv shifted(const gv& v, uint32_t type, uint32_t n) {
    if (v.kind != gv::constant) return n == 0 && type == 0 ? v : gv{};
    const uint32_t x = v.add;
    switch (type) {
    case 0: return gv::of(n >= 32 ? 0 : x << n);
    case 1: return gv::of(n >= 32 ? 0 : x >> n);
    case 2: return gv::of(static_cast<uint32_t>(static_cast<int32_t>(x) >> (n >= 32 ? 31 : n)));
    default: n &= 31; return gv::of(n ? (x >> n) | (x << (32 - n)) : x);
    }
}

gv both_constant(const gv& a, const gv& b, uint32_t (*f)(uint32_t, uint32_t)) {
    return a.kind == gv::constant && b.kind == gv::constant ? gv::of(f(a.add, b.add)) : gv{};
}

struct machine {
    const image* img;
    uint32_t displacement;  // of the function that translates the instruction
    value_state s;
    uint16_t* saved;
    gv jump{};  // what the instruction writes to r15, when it does
    values_found* wrote = nullptr;  // where the words written at or above the entry SP are noted, if anywhere

    gv reg(uint32_t n, uint32_t pc_reads) const { return n == 15 ? gv::of(pc_reads) : s.r[n]; }
    void set(uint32_t n, const gv& v) {
        if (n < 15)
            s.r[n] = v;
        else
            jump = v;
    }

    // The stack word offset an address holds, when it is the entry SP plus
    // a constant.
    static bool stack_offset(const gv& address, int32_t& offset) {
        if (address.kind != gv::entry || address.reg != sp_reg) return false;
        offset = static_cast<int32_t>(address.add);
        return true;
    }

    static bool in_stack(const gv& v) {
        int32_t o;
        return stack_offset(v, o);
    }

    // The stack words that bytes o to o + size - 1 touch become unknown;
    // those at or above the entry SP are noted as written.
    void touch(int32_t o, uint32_t size) {
        for (auto it = s.stack.begin(); it != s.stack.end();) {
            if (it->first < o + static_cast<int32_t>(size) && it->first + 4 > o)
                it = s.stack.erase(it);
            else
                ++it;
        }
        if (wrote)
            for (int32_t w = o & ~3; w < o + static_cast<int32_t>(size); w += 4)
                if (w >= 0) wrote->writes_above.insert(w);
    }

    // A store through an argument's entry value plus a constant is noted:
    // a caller that hands the address of a stack word has it written.
    void through(const gv& address, uint32_t size) {
        if (wrote && address.kind == gv::entry && address.reg < 4)
            wrote->writes_through[address.reg].insert({static_cast<int32_t>(address.add), size});
    }

    // A store at a base plus an index whose sum is not known: one of them
    // holding an argument's entry value may hit anything from it.
    void loose(const gv& address, const gv& base, const gv& index) {
        if (!wrote || address.kind != gv::unknown) return;
        for (const gv& v : {base, index})
            if (v.kind == gv::entry && v.reg < 4) wrote->through_any |= static_cast<uint8_t>(1u << v.reg);
    }

    // `indexed`: the address is a base plus an index, one of which holds an
    // address in the stack; when their sum is not known, the store may hit
    // any stack word.
    void store(const gv& address, uint32_t size, const gv& v, bool indexed = false) {
        int32_t o;
        if (!stack_offset(address, o)) {
            // Stores through other addresses leave the stack words alone.
            if (indexed) {
                s.stack.clear();
                if (wrote) wrote->writes_any = true;
            }
            through(address, size);
            return;
        }
        touch(o, size);
        if (size == 4 && (o & 3) == 0) {
            s.stack[o] = v;
            if (v.kind == gv::entry && v.add == 0 && o < 0) *saved |= bit(v.reg);
        }
    }

    gv load(const gv& address, uint32_t size) const {
        int32_t o;
        if (size != 4) return {};
        if (stack_offset(address, o)) {
            auto it = s.stack.find(o);
            return it == s.stack.end() ? gv{} : it->second;
        }
        // A word of the cartridge image is read where the image holds it.
        if (address.kind == gv::constant && (address.add & 3) == 0 && img && img->holds(address.add, 4))
            return gv::of(img->read32(address.add));
        return {};
    }

    void adjust_sp(uint32_t by) {
        s.r[sp_reg] = plus(s.r[sp_reg], by);
        s.adjust = plus(s.adjust, 0u - by);
    }

    // Registers `list` (bits 0-15) stored or loaded at ascending addresses
    // from `start`; a stored r15 is `pc_stored`.
    void block(const gv& start, uint32_t list, bool load_them, const gv& pc_stored = {}) {
        uint32_t k = 0;
        for (uint32_t n = 0; n < 16; ++n) {
            if (!(list & (1u << n))) continue;
            const gv at = plus(start, 4 * k++);
            if (load_them)
                set(n, load(at, 4));
            else
                store(at, 4, n == 15 ? pc_stored : s.r[n]);
        }
    }

    // `callee`: what a described callee's run finds, else null.
    void call(int callee_preserves, bool sp_known_before, const values_found* callee) {
        const uint16_t kept = static_cast<uint16_t>(callee_preserves);
        s.equal = s.same = 0;  // the callee leaves any flags
        int32_t top = 0;
        const bool sp_known = sp_known_before && stack_offset(s.r[sp_reg], top);
        // What a described callee writes through its arguments lands where
        // they point: a stack word of the caller, or a place its own
        // arguments point to.
        for (uint32_t n = 0; callee && n < 4; ++n) {
            const gv a = s.r[n];
            int32_t o;
            for (const auto& [k, size] : callee->writes_through[n]) {
                const gv at = plus(a, static_cast<uint32_t>(k));
                if (stack_offset(at, o))
                    touch(o, size);
                else
                    through(at, size);
            }
            if (!(callee->through_any >> n & 1)) continue;
            if (stack_offset(a, o)) {
                s.stack.clear();
                if (wrote) wrote->writes_any = true;
            } else if (wrote && a.kind == gv::entry && a.reg < 4) {
                wrote->through_any |= static_cast<uint8_t>(1u << a.reg);
            }
        }
        for (uint32_t n = 0; n < 15; ++n)
            if (!(kept & bit(n))) s.r[n] = {};
        // The callee's frame lies below the caller's SP; a described callee
        // writes the words above it that it is found to write.
        const bool any = callee && (callee->writes_any || (!sp_known && !callee->writes_above.empty()));
        for (auto it = s.stack.begin(); it != s.stack.end();)
            if (!sp_known || it->first < top || any)
                it = s.stack.erase(it);
            else
                ++it;
        if (any && wrote) wrote->writes_any = true;
        if (callee && !any)
            for (int32_t k : callee->writes_above) touch(top + k, 4);
    }

    void thumb(const instruction& ins);
    void arm(const instruction& ins);
    void flags(const instruction& ins, const value_state& before);
};

void machine::thumb(const instruction& ins) {
    const uint32_t* a = ins.th.args;
    const uint32_t pc = ins.pc, pc4 = pc + 4;
    switch (ins.th.form) {
    case thumb_form::bl_high: set(lr_reg, gv::of(pc4 + a[0])); return;
    case thumb_form::bl_low: set(lr_reg, gv::of((pc + 2) | 1)); return;
    case thumb_form::pc_load: {
        const uint32_t at = ((pc4 & ~3u) + a[1]) + displacement;
        set(a[0], img && img->holds(at, 4) ? gv::of(img->read32(at)) : gv{});
        return;
    }
    case thumb_form::swi:
        for (uint32_t n = 0; n < 4; ++n) s.r[n] = {};
        s.equal = s.same = 0;
        return;
    case thumb_form::b:
    case thumb_form::bcond:
    case thumb_form::unsupported: return;
    case thumb_form::format: break;
    }
    switch (a[0]) {
    case 0: {
        const gv rs = s.r[a[3]];
        if (a[1] < 3) {
            const uint32_t n = a[2];
            set(a[4], n == 0 && a[1] != 0 ? shifted(rs, a[1], 32) : shifted(rs, a[1], n));
        } else {
            const gv operand = a[2] & 0x10 ? gv::of(a[2] & 7) : s.r[a[2] & 7];
            // A register less itself is 0, whatever it holds.
            const bool itself = !(a[2] & 0x10) && (a[2] & 7) == a[3];
            set(a[4], a[2] & 0x08 ? (itself ? gv::of(0) : difference(rs, operand)) : sum(rs, operand));
        }
        return;
    }
    case 1:
        if (a[1] == 0) set(a[2], gv::of(a[3]));
        else if (a[1] == 2) set(a[2], plus(s.r[a[2]], a[3]));
        else if (a[1] == 3) set(a[2], plus(s.r[a[2]], 0u - a[3]));
        return;
    case 2: {
        const gv rs = s.r[a[2]], rd = s.r[a[3]];
        gv v;
        switch (a[1]) {
        case 0: v = both_constant(rd, rs, [](uint32_t x, uint32_t y) { return x & y; }); break;
        case 1:
            v = a[2] == a[3] ? gv::of(0) : both_constant(rd, rs, [](uint32_t x, uint32_t y) { return x ^ y; });
            break;
        case 2:
        case 3:
        case 4:
        case 7:
            v = rs.kind == gv::constant ? shifted(rd, a[1] == 7 ? 3 : a[1] - 2, rs.add & 0xff) : gv{};
            if (rs.kind == gv::constant && (rs.add & 0xff) == 0) v = rd;
            break;
        case 8:
        case 10:
        case 11: return;  // TST, CMP, CMN
        case 9: v = difference(gv::of(0), rs); break;
        case 12: v = both_constant(rd, rs, [](uint32_t x, uint32_t y) { return x | y; }); break;
        case 13: v = both_constant(rd, rs, [](uint32_t x, uint32_t y) { return x * y; }); break;
        case 14: v = both_constant(rd, rs, [](uint32_t x, uint32_t y) { return x & ~y; }); break;
        case 15: v = rs.kind == gv::constant ? gv::of(~rs.add) : gv{}; break;
        default: v = {}; break;  // ADC, SBC
        }
        set(a[3], v);
        return;
    }
    case 3: {
        const gv rs = reg(a[2], pc4);
        if (a[1] == 0) set(a[3], sum(reg(a[3], pc4), rs));
        else if (a[1] == 2) set(a[3], rs);
        else if (a[1] == 3) jump = rs;
        return;
    }
    case 4: {
        static const uint32_t sizes[8] = {4, 2, 1, 1, 4, 2, 1, 2};
        const gv address = sum(s.r[a[3]], s.r[a[2]]);
        if (a[1] <= 2) {
            loose(address, s.r[a[3]], s.r[a[2]]);
            store(address, sizes[a[1]], s.r[a[4]], in_stack(s.r[a[3]]) || in_stack(s.r[a[2]]));
        } else {
            set(a[4], a[1] == 4 ? load(address, 4) : gv{});
        }
        return;
    }
    case 5:
    case 6: {
        const uint32_t size = a[0] == 6 ? 2 : (a[1] & 2) ? 1 : 4;
        const gv address = plus(s.r[a[3]], a[2] * size);
        if (a[1] & 1)
            set(a[4], load(address, size));
        else
            store(address, size, s.r[a[4]]);
        return;
    }
    case 7: {
        const gv address = plus(s.r[sp_reg], a[3]);
        if (a[1])
            set(a[2], load(address, 4));
        else
            store(address, 4, s.r[a[2]]);
        return;
    }
    case 8: set(a[2], a[1] ? plus(s.r[sp_reg], a[3]) : gv::of((pc4 & ~3u) + a[3])); return;
    case 9: adjust_sp(a[1] ? 0u - a[2] : a[2]); return;
    case 10: {
        const uint32_t list = a[2] | (a[3] ? (a[1] ? 0x8000u : 0x4000u) : 0u);
        const uint32_t count = static_cast<uint32_t>(__builtin_popcount(list));
        if (a[1]) {
            block(s.r[sp_reg], list, true);
            s.r[sp_reg] = plus(s.r[sp_reg], 4 * count);
        } else {
            const gv start = plus(s.r[sp_reg], 0u - 4 * count);
            block(start, list, false);
            s.r[sp_reg] = start;
        }
        return;
    }
    default: {  // 11: LDMIA, STMIA with write-back
        const gv base = s.r[a[2]];
        const uint32_t count = static_cast<uint32_t>(__builtin_popcount(a[3]));
        block(base, a[3], a[1] != 0);
        if (!(a[1] && (a[3] & (1u << a[2])))) set(a[2], plus(base, 4 * count));
        return;
    }
    }
}

// The ARM data-processing second operand; `pc8` is what r15 reads as.
gv operand2(const machine& m, uint32_t immediate, uint32_t op2, uint32_t pc8) {
    if (immediate) {
        const uint32_t rot = (op2 >> 8) * 2, v = op2 & 0xff;
        return gv::of(rot ? (v >> rot) | (v << (32 - rot)) : v);
    }
    const gv rm = m.reg(op2 & 15, pc8);
    const uint32_t type = (op2 >> 5) & 3;
    if (op2 & 0x10) {  // shifted by a register
        const gv rs = m.reg((op2 >> 8) & 15, pc8);
        if (rs.kind != gv::constant || (op2 & 15) == 15) return {};
        return (rs.add & 0xff) == 0 ? rm : shifted(rm, type, rs.add & 0xff);
    }
    const uint32_t n = (op2 >> 7) & 31;
    if (n == 0) {
        if (type == 0) return rm;
        if (type == 3) return {};  // RRX
        return shifted(rm, type, 32);
    }
    return shifted(rm, type, n);
}

void machine::arm(const instruction& ins) {
    const arm_decoded& d = ins.arm;
    const uint32_t* a = d.args;
    const uint32_t pc8 = ins.pc + 8;
    switch (d.form) {
    case arm_form::b:
        if (a[0]) set(lr_reg, gv::of(ins.pc + 4));
        return;
    case arm_form::swi:
        for (uint32_t n = 0; n < 4; ++n) s.r[n] = {};
        s.equal = s.same = 0;
        return;
    case arm_form::bx: jump = reg(a[0], pc8); return;
    case arm_form::unsupported:
    case arm_form::never:
    case arm_form::msr: return;
    case arm_form::mrs: set(a[2], {}); return;
    case arm_form::swp: {
        // The old word (or byte) at Rn into Rd, Rm stored there.
        const gv address = reg(a[1], pc8), old = a[0] ? gv{} : load(address, 4);
        store(address, a[0] ? 1 : 4, reg(a[3], pc8));
        set(a[2], old);
        return;
    }
    case arm_form::mul: {
        const gv p = both_constant(s.r[a[6]], s.r[a[7]], [](uint32_t x, uint32_t y) { return x * y; });
        set(a[4], a[2] ? sum(p, s.r[a[5]]) : p);
        return;
    }
    case arm_form::mul_long:
        set(a[4], {});
        set(a[5], {});
        return;
    case arm_form::dp: {
        const gv rn = reg(a[3], pc8), op = operand2(*this, a[0], a[5], pc8);
        gv v;
        switch (a[1]) {
        case 0: v = both_constant(rn, op, [](uint32_t x, uint32_t y) { return x & y; }); break;
        case 1: v = both_constant(rn, op, [](uint32_t x, uint32_t y) { return x ^ y; }); break;
        case 2: v = difference(rn, op); break;
        case 3: v = difference(op, rn); break;
        case 4: v = sum(rn, op); break;
        case 8:
        case 9:
        case 10:
        case 11: return;  // TST, TEQ, CMP, CMN
        case 12: v = both_constant(rn, op, [](uint32_t x, uint32_t y) { return x | y; }); break;
        case 13: v = op; break;
        case 14: v = both_constant(rn, op, [](uint32_t x, uint32_t y) { return x & ~y; }); break;
        case 15: v = op.kind == gv::constant ? gv::of(~op.add) : gv{}; break;
        default: v = {}; break;  // ADC, SBC, RSC
        }
        // EOR, SUB or RSB of a register, unshifted, with itself: 0.
        if (!a[0] && (a[5] & 0xff0) == 0 && (a[5] & 15) == a[3] && (a[1] == 1 || a[1] == 2 || a[1] == 3))
            v = gv::of(0);
        if (a[4] == sp_reg && a[3] == sp_reg && a[0] && (a[1] == 2 || a[1] == 4)) {
            adjust_sp(a[1] == 4 ? op.add : 0u - op.add);
            return;
        }
        set(a[4], v);
        return;
    }
    case arm_form::mem:
    case arm_form::half: {
        const bool word_form = d.form == arm_form::mem;
        const uint32_t pre = word_form ? a[1] : a[0], up = word_form ? a[2] : a[1];
        const uint32_t wb = word_form ? a[4] : a[3], load_it = word_form ? a[5] : a[4];
        const uint32_t rn = word_form ? a[6] : a[5], rd = word_form ? a[7] : a[6];
        gv offset;
        if (word_form)
            offset = a[0] ? operand2(*this, 0, a[8], pc8) : gv::of(a[8]);
        else
            offset = a[2] ? gv::of(a[7]) : reg(a[7] & 15, pc8);
        const gv base = reg(rn, pc8);
        const gv moved = up ? sum(base, offset) : difference(base, offset);
        const gv address = pre ? moved : base;
        const uint32_t size = word_form ? (a[3] ? 1 : 4) : (a[8] == 1 ? 2 : a[8] == 2 ? 1 : 2);
        gv loaded;
        if (!load_it) {
            loose(address, base, offset);
            store(address, size, reg(rd, ins.pc + 12), in_stack(base) || in_stack(offset));
        } else if (rn == 15 && size == 4 && address.kind == gv::constant) {
            // A PC-relative load reads the word where the image holds it.
            const uint32_t at = address.add + displacement;
            loaded = (at & 3) == 0 && img && img->holds(at, 4) ? gv::of(img->read32(at)) : gv{};
        } else {
            loaded = word_form ? load(address, size) : gv{};
        }
        if (!pre || wb) set(rn, moved);
        if (load_it) set(rd, loaded);
        return;
    }
    case arm_form::block: {
        // An empty list transfers r15 alone and moves the base as sixteen
        // registers would.
        const uint32_t list = a[6] ? a[6] : 0x8000u;
        const uint32_t count = a[6] ? static_cast<uint32_t>(__builtin_popcount(list)) : 16;
        const gv base = s.r[a[5]];
        const uint32_t pre = a[0], up = a[1];
        const gv start = up ? plus(base, pre ? 4 : 0) : plus(base, 0u - 4 * count + (pre ? 0 : 4));
        block(start, list, a[4] != 0, gv::of(ins.pc + 12));  // r15 stored as the address + 12
        if (a[3] && !(a[4] && (list & (1u << a[5]))))
            set(a[5], plus(base, up ? 4 * count : 0u - 4 * count));
        return;
    }
    }
}

// What the flags tell after the instruction, which has run on the state
// `before`: a compare of a register with a constant (Thumb CMP of an
// immediate, or of a register holding a constant; ARM CMP whose second
// operand is a constant, not conditional) sets Z exactly when the register
// holds it, and so does the register that a move has given the same value;
// any other write of the flags leaves nothing known, and a write of a
// register unties it.
void machine::flags(const instruction& ins, const value_state& before) {
    const uint16_t written = register_effect_of(ins).writes;
    if (s.same & written) s.same = 0;
    s.equal &= static_cast<uint16_t>(~written);
    // A move of one register into another: Thumb MOV (high registers),
    // LSLS #0 and ADDS #0, ARM MOV of an unshifted register.
    uint32_t from = 15, into = 15;
    if (ins.thumb && ins.th.form == thumb_form::format) {
        const uint32_t* a = ins.th.args;
        if ((a[0] == 3 && a[1] == 2) || (a[0] == 0 && ((a[1] == 0 && a[2] == 0) || (a[1] == 3 && a[2] == 0x10)))) {
            from = a[0] == 3 ? a[2] : a[3];
            into = a[0] == 3 ? a[3] : a[4];
        }
    } else if (!ins.thumb && ins.arm.form == arm_form::dp && ins.arm.args[1] == 13 && !ins.arm.args[0] &&
               (ins.arm.args[5] & 0xff0) == 0) {
        from = ins.arm.args[5] & 15;
        into = ins.arm.args[4];
    }
    if (from < 15 && into < 15 && from != into) s.same = static_cast<uint16_t>(bit(from) | bit(into));
    if (!sets_flags(ins)) return;
    s.equal = 0;
    uint32_t rn = 15;
    gv with;
    if (ins.thumb && ins.th.form == thumb_form::format) {
        const uint32_t* a = ins.th.args;
        if (a[0] == 1 && a[1] == 1) {
            rn = a[2];
            with = gv::of(a[3]);
        } else if ((a[0] == 2 && a[1] == 10) || (a[0] == 3 && a[1] == 1)) {
            rn = a[3];
            with = a[2] < 15 ? before.r[a[2]] : gv{};
        }
    } else if (!ins.thumb && ins.arm.form == arm_form::dp && ins.arm.args[1] == 10 && ins.arm.cond == 14) {
        // (a conditional compare may leave the flags an earlier one set)
        rn = ins.arm.args[3];
        with = operand2(*this, ins.arm.args[0], ins.arm.args[5], ins.pc + 8);
    }
    if (rn < 15 && with.kind == gv::constant) {
        s.equal = s.same & bit(rn) ? s.same : bit(rn);
        s.equal_value = with.add;
    }
}

// The state on the way from instruction `ins` to `to`, `after` the state
// it leaves: on the way an EQ branch takes, or an NE branch falls through,
// Z is set, so the registers the flags tie to a constant hold it there. One
// of which nothing was known gets it, an entry value stays, and another
// constant gives a state not reached: the way is never taken.
value_state on_way(const instruction& ins, uint32_t to, const value_state& after) {
    uint32_t cond = 14, target = 0, fall = 0;
    if (ins.thumb && ins.th.form == thumb_form::bcond) {
        cond = ins.th.args[0];
        target = decode_thumb_branch_target(ins.pc, ins.th);
        fall = ins.pc + 2;
    } else if (!ins.thumb && ins.arm.form == arm_form::b && !ins.arm.args[0]) {
        cond = ins.arm.cond;
        target = decode_arm_branch_target(ins.pc, ins.arm);
        fall = ins.pc + 4;
    }
    if (cond > 1 || target == fall || to != (cond == 0 ? target : fall) || !after.equal) return after;
    value_state s = after;
    for (uint32_t n = 0; n < 15; ++n) {
        const gv& r = after.r[n];
        if (!(after.equal & bit(n)) || r.kind == gv::entry) continue;
        if (r.kind == gv::constant && r.add != after.equal_value) return {};
        s.r[n] = gv::of(after.equal_value);
    }
    return s;
}

// Whether the instruction stores through SP (as its base, or an ARM
// register offset).
bool stores_through_sp(const instruction& ins) {
    if (ins.thumb) {
        const uint32_t* a = ins.th.args;
        return ins.th.form == thumb_form::format && (a[0] == 7 || a[0] == 10) && !a[1];
    }
    const uint32_t* a = ins.arm.args;
    switch (ins.arm.form) {
    case arm_form::mem: return !a[5] && (a[6] == sp_reg || (a[0] && (a[8] & 15) == sp_reg));
    case arm_form::half: return !a[4] && (a[5] == sp_reg || (!a[2] && (a[7] & 15) == sp_reg));
    case arm_form::block: return !a[4] && a[5] == sp_reg;
    case arm_form::swp: return a[1] == sp_reg;
    default: return false;
    }
}

value_state entry_state() {
    value_state s;
    s.reached = true;
    for (uint32_t n = 0; n < 15; ++n) s.r[n] = gv::from(n);
    s.adjust = gv::of(0);
    return s;
}

// Joins `in` into `to`; whether `to` changed.
bool merge(value_state& to, const value_state& in) {
    if (!to.reached) {
        to = in;
        return true;
    }
    bool changed = false;
    for (uint32_t n = 0; n < 15; ++n) {
        const gv j = join(to.r[n], in.r[n]);
        if (j != to.r[n]) {
            to.r[n] = j;
            changed = true;
        }
    }
    for (auto it = to.stack.begin(); it != to.stack.end();) {
        auto other = in.stack.find(it->first);
        if (other == in.stack.end() || other->second != it->second) {
            it = to.stack.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    const gv j = join(to.adjust, in.adjust);
    if (j != to.adjust) {
        to.adjust = j;
        changed = true;
    }
    const uint16_t equal = to.equal_value == in.equal_value ? to.equal & in.equal : 0;
    if (equal != to.equal) {
        to.equal = equal;
        changed = true;
    }
    if (to.same && to.same != in.same) {
        to.same = 0;
        changed = true;
    }
    return changed;
}

// Runs one instruction on machine m, whose state is `before`: its own effect,
// a store through SP where SP is not known (any word may be hit), what the
// flags tell, and with keeps >= 0 the call it makes, callee the described
// callee or null. entering is the state before the call, taken the state
// with the instruction carried out (a conditional ARM instruction then meets
// the state before it).
value_state execute(machine& m, const instruction& ins, const value_state& before, int keeps,
                    const values_found* callee, value_state* entering = nullptr, value_state* taken = nullptr) {
    const bool sp_known = machine::in_stack(before.r[sp_reg]);
    if (ins.thumb)
        m.thumb(ins);
    else
        m.arm(ins);
    if (!sp_known && stores_through_sp(ins)) m.s.stack.clear();
    m.flags(ins, before);
    if (entering) *entering = m.s;
    if (keeps >= 0) m.call(keeps, sp_known, callee);
    if (taken) *taken = m.s;
    if (!ins.thumb && ins.arm.cond != 14 && ins.arm.form != arm_form::never) merge(m.s, before);
    return m.s;
}

// The depth below the entry SP that a state's SP lies at, when known.
void note_depth(const value_state& s, values_found& f) {
    const gv& sp = s.r[sp_reg];
    if (sp.kind == gv::entry && sp.reg == sp_reg && static_cast<int32_t>(sp.add) < 0)
        f.frame = std::max(f.frame, 0u - sp.add);
    if (s.adjust.kind == gv::constant && static_cast<int32_t>(s.adjust.add) > 0)
        f.reserve = std::max(f.reserve, s.adjust.add);
}

}  // namespace

std::string guest_value_text(const guest_value& v) {
    if (v.kind == gv::unknown) return "unknown";
    if (v.kind == gv::constant) return hex(v.add);
    char name[8], out[32];
    if (v.reg == sp_reg || v.reg == lr_reg)
        std::snprintf(name, sizeof name, "%s", v.reg == sp_reg ? "sp" : "lr");
    else
        std::snprintf(name, sizeof name, "r%u", static_cast<unsigned>(v.reg));
    const long long k = static_cast<int32_t>(v.add);
    if (k == 0)
        std::snprintf(out, sizeof out, "%s", name);
    else
        std::snprintf(out, sizeof out, "%s%c%lld", name, k > 0 ? '+' : '-', k > 0 ? k : -k);
    return out;
}

bool image_word_form(const std::string& text, uint32_t& address) {
    return text.size() > 2 && text.front() == '[' && text.back() == ']' &&
           parse_u32(text.substr(1, text.size() - 2), address) && (address & 3) == 0;
}

bool stated_value(const std::string& text, const image* img, guest_value& want, std::string& expected,
                  std::string& found) {
    uint32_t word;
    if (!image_word_form(text, word)) {
        guest_value_parse(text, want);
    } else if (img && img->holds(word, 4)) {
        want = gv::of(img->read32(word));
    } else {
        expected = "the word at " + hex(word);
        found = "no such word in the image";
        return false;
    }
    return true;
}

std::string guest_value_parse(const std::string& text, guest_value& v) {
    uint32_t c;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        if (!parse_u32(text, c)) return "'" + text + "' is not a 32-bit number";
        v = gv::of(c);
        return "";
    }
    const size_t sign = text.find_first_of("+-");
    uint16_t mask;
    const std::string name = text.substr(0, sign);
    if (!register_list_parse(name, false, mask).empty() || name.find(',') != std::string::npos ||
        name.find('-') != std::string::npos || __builtin_popcount(mask) != 1)
        return "'" + text + "' is not a number, a register with an offset (rN, rN+K, rN-K, sp-K) or an image word [ADDR]";
    const uint32_t r = static_cast<uint32_t>(__builtin_ctz(mask));
    uint32_t k = 0;
    if (sign != std::string::npos) {
        const std::string digits = text.substr(sign + 1);
        if (digits.empty() || digits.find('x') != std::string::npos || !parse_u32(digits, k) || k > 0x7fffffffu)
            return "'" + text + "' is not a number, a register with an offset (rN, rN+K, rN-K, sp-K) or an image word [ADDR]";
        if (text[sign] == '-') k = 0u - k;
    }
    v = gv::from(r, k);
    return "";
}

bool value_key(const std::string& key) {
    return key == "frame" || key == "reserve" || key == "saves" || key == "preserves" || key == "sp" ||
           key == "value";
}

namespace {

std::vector<std::string> split_colons(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(':', start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool value_fact_parse(fact& f) {
    const std::vector<std::string> parts = split_colons(f.text);
    uint32_t n;
    if (f.key == "frame" || f.key == "reserve") {
        if (parts.size() != 1 || !parse_u32(parts[0], n)) return false;
        f.number = n;
        return true;
    }
    if (f.key == "saves" || f.key == "preserves") {
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return false;
        f.names = parts;
        return true;
    }
    if (f.key == "sp") {
        if (parts.size() != 2 || !parse_u32(parts[0], f.first) || !parse_u32(parts[1], n)) return false;
        f.number = n;
        return true;
    }
    // value: ADDR:R:V
    if (parts.size() != 3 || !parse_u32(parts[0], f.first) || parts[1].empty() || parts[2].empty()) return false;
    f.names = {parts[1]};
    f.counted = parts[2];
    return true;
}

const char* value_fact_form(const std::string& key) {
    if (key == "frame" || key == "reserve") return "a number";
    if (key == "saves" || key == "preserves") return "REGISTERS:LIST";
    if (key == "sp") return "ADDR:N";
    return "ADDR:REGISTER:VALUE";
}

std::string value_shape_fault(fact& x) {
    std::string wrong;
    if (x.key == "saves" || x.key == "preserves") {
        uint16_t range, list;
        wrong = register_list_parse(x.names[0], false, range);
        if (wrong.empty()) wrong = register_list_parse(x.names[1], true, list);
        if (wrong.empty() && (list & ~range))
            wrong = register_list_text(static_cast<uint16_t>(list & ~range)) + " not among " + x.names[0];
        if (wrong.empty()) {
            x.second = range;
            x.number = list;
        }
    } else if (x.key == "value") {
        uint16_t mask;
        wrong = register_list_parse(x.names[0], false, mask);
        if (wrong.empty() && __builtin_popcount(mask) != 1) wrong = "'" + x.names[0] + "' is not one register";
        if (wrong.empty()) {
            x.second = static_cast<uint32_t>(__builtin_ctz(mask));
            guest_value v;
            uint32_t word;
            if (!image_word_form(x.counted, word)) wrong = guest_value_parse(x.counted, v);
        }
    }
    return wrong.empty() ? wrong : x.key + " " + x.text + ": " + wrong;
}

std::string value_fact_place(const fact& x) {
    if (x.key == "sp") return hex(x.first);
    if (x.key == "value") return hex(x.first) + ":" + guest_value_text(guest_value::from(x.second));
    if (x.key == "saves" || x.key == "preserves") return register_list_text(static_cast<uint16_t>(x.second));
    return "";
}

value_checker::value_checker(const description& desc, const analysis& a)
    : desc_(desc), a_(a), found_(desc.functions.size()), state_(desc.functions.size(), 0),
      reach_(desc.functions.size()), runs_(desc.functions.size()) {}

const std::vector<size_t>& value_checker::run(size_t index) {
    std::vector<size_t>& chain = runs_[index];
    if (!chain.empty()) return chain;
    // The function, then the described functions its code goes on into at
    // their first PC (a run on, or a branch), and theirs in turn.
    chain.push_back(index);
    for (size_t c = 0; c < chain.size(); ++c) {
        const function_result& r = a_.functions[chain[c]];
        for (const instruction& ins : r.code)
            for (uint32_t pc : ins.next) {
                if (instruction_index(r, pc) >= 0) continue;
                for (size_t k = 0; k < a_.functions.size(); ++k)
                    if (!a_.functions[k].left_out && a_.functions[k].first == pc && a_.functions[k].thumb == r.thumb &&
                        !a_.functions[k].code.empty() && std::find(chain.begin(), chain.end(), k) == chain.end())
                        chain.push_back(k);
            }
    }
    return chain;
}

bool value_checker::leads_to(size_t from, size_t to) {
    std::vector<bool>& seen = reach_[from];
    if (seen.empty()) {
        // The calls made on a function's run, and on the runs of the
        // functions they call, and so on.
        seen.assign(a_.functions.size(), false);
        std::deque<size_t> work{from};
        while (!work.empty()) {
            const size_t f = work.front();
            work.pop_front();
            for (size_t g : run(f))
                for (const instruction& ins : a_.functions[g].code)
                    if (ins.bl && ins.callee >= 0 && !seen[static_cast<size_t>(ins.callee)]) {
                        seen[static_cast<size_t>(ins.callee)] = true;
                        work.push_back(static_cast<size_t>(ins.callee));
                    }
        }
    }
    return seen[to];
}

const values_found& value_checker::of(size_t index) {
    if (state_[index] == 2) return found_[index];
    state_[index] = 1;
    values_found& f = found_[index];
    f = values_found{};
    // The function's own instructions, then those of the described
    // functions its runs go on into: one run of the routine.
    const std::vector<size_t> chain = run(index);
    std::vector<const instruction*> code;
    std::vector<uint32_t> displacement;
    std::map<uint32_t, size_t> at;
    for (size_t c : chain) {
        const function_result& r = a_.functions[c];
        for (const instruction& ins : r.code) {
            at[ins.pc] = code.size();
            code.push_back(&ins);
            displacement.push_back(r.displacement);
        }
    }
    // Places control goes to that no function of the run translates.
    bool outside = false;
    for (const instruction* ins : code)
        for (uint32_t pc : ins->next) outside = outside || at.count(pc) == 0;
    const size_t n = code.size(), own = a_.functions[index].code.size();
    auto index_of = [&](uint32_t pc) -> long {
        auto it = at.find(pc);
        return it == at.end() ? -1 : static_cast<long>(it->second);
    };
    std::vector<value_state> in(n);
    std::vector<std::vector<size_t>> next(n);
    // What each call's callee keeps: the preserves of a described callee
    // that leads back to no function of the chain, else what the calling
    // convention keeps. A call goes on at its return point; a BL within the
    // function's own stretch (to its own first PC too) is a branch, as the
    // walk follows it.
    std::vector<int> keeps(n, -1);
    std::vector<const values_found*> described(n, nullptr);
    std::vector<long> into(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const instruction& ins = *code[i];
        const bool direct = ins.bl && !ins.bl_local && (ins.callee >= 0 || !ins.named_callee.empty());
        std::vector<uint32_t> to = ins.next;
        if (direct) to = {ins.pc + (ins.thumb ? 2 : 4)};
        for (uint32_t pc : to) {
            const long k = index_of(pc);
            if (k >= 0 && std::find(next[i].begin(), next[i].end(), static_cast<size_t>(k)) == next[i].end())
                next[i].push_back(static_cast<size_t>(k));
        }
        const bool call = direct || (ins.bl && !ins.bl_local) || ins.register_call;
        if (!call) continue;
        keeps[i] = convention_keeps;
        if (!ins.bl || ins.callee < 0) continue;
        const size_t callee = static_cast<size_t>(ins.callee);
        described[i] = described_callee(index, ins);
        if (described[i]) keeps[i] = described[i]->preserved;
        // A call of another function of the run goes back into the routine
        // itself: that function's first PC follows as well, as for a branch.
        if (callee != index && std::find(chain.begin(), chain.end(), callee) != chain.end())
            into[i] = index_of(a_.functions[callee].first);
    }
    // Stores noted while the states still change count for nothing.
    uint16_t saved = 0, preserved = outside ? 0 : 0x7fff, passing = 0;
    bool noting = false;  // the words written above the entry SP are noted on the last pass
    auto step = [&](size_t i, uint16_t* noted, gv* jump = nullptr, value_state* taken = nullptr,
                    value_state* entering = nullptr) {
        const instruction& ins = *code[i];
        machine m{a_.img, displacement[i], in[i], noted};
        if (noting) {
            m.wrote = &f;
            // A store through SP where SP is not known may write any word.
            if (!machine::in_stack(in[i].r[sp_reg]) && stores_through_sp(ins)) f.writes_any = true;
        }
        const value_state out = execute(m, ins, in[i], keeps[i], described[i], entering, taken);
        if (jump) *jump = m.jump;
        return out;
    };
    if (n > 0) {
        in[0] = entry_state();
        std::deque<size_t> work{0};
        std::vector<bool> queued(n, false);
        queued[0] = true;
        while (!work.empty()) {
            const size_t i = work.front();
            work.pop_front();
            queued[i] = false;
            value_state entering;
            const value_state after = step(i, &passing, nullptr, nullptr, &entering);
            auto follow = [&](size_t s, const value_state& state) {
                if (state.reached && merge(in[s], state) && !queued[s]) {
                    queued[s] = true;
                    work.push_back(s);
                }
            };
            for (size_t s : next[i]) follow(s, on_way(*code[i], code[s]->pc, after));
            if (into[i] >= 0) follow(static_cast<size_t>(into[i]), entering);
        }
        // One more pass over the fixed point for what it holds: the frame
        // and the saved registers over the function's own instructions, the
        // preserved ones over every return of the run, the words written at
        // or above the entry SP over all of it.
        noting = true;
        for (size_t i = 0; i < n; ++i) {
            if (!in[i].reached) continue;
            gv to;
            value_state taken;
            const value_state after = step(i, i < own ? &saved : &passing, &to, &taken);
            if (i < own) {
                note_depth(in[i], f);
                note_depth(after, f);
                note_depth(taken, f);  // a conditional instruction carried out
            }
            // A return goes, when carried out (a conditional one too), to
            // the address lr held at the first PC. A jump anywhere else (a
            // veneer's jump through a register) or to a place not known
            // reaches a routine not known: only what the convention has it
            // keep can come back.
            if (code[i]->computed) {
                if (to != gv::from(lr_reg)) preserved &= convention_keeps;
                // A jump to the first PC of a described function outside the
                // run (a veneer's `bx pc` into ARM code) goes on in this
                // frame: what that function may write lands where SP and r0
                // to r3 point at the jump, as for a call.
                const long k = to.kind == gv::constant ? jump_target(index, to.add) : -1;
                if (k == -2) {
                    f.writes_any = true;
                    f.through_any = 0xf;
                } else if (k >= 0) {
                    const values_found& t = of(static_cast<size_t>(k));
                    machine m{a_.img, displacement[i], taken, &passing};
                    m.wrote = &f;
                    m.call(0, machine::in_stack(taken.r[sp_reg]), &t);
                }
                for (uint32_t k = 0; k < 15; ++k)
                    if (taken.r[k] != gv::from(k)) preserved &= static_cast<uint16_t>(~bit(k));
            }
        }
    }
    for (size_t i = 0; i < own; ++i) f.before[code[i]->pc] = in[i];
    f.saved = saved;
    f.preserved = preserved;
    state_[index] = 2;
    return f;
}

const value_state* value_checker::before(size_t index, uint32_t pc, std::string& found) {
    const values_found& f = of(index);
    const auto at = f.before.find(pc);
    if (at == f.before.end()) {
        found = "no translated instruction";
        return nullptr;
    }
    if (!at->second.reached) {
        found = "not reached";
        return nullptr;
    }
    return &at->second;
}

namespace {

// What one instruction leaves, from the state before it: a call keeps
// `keeps` and the stack words at or above the SP it finds, but for those
// its callee, when described (`callee`), may write.
value_state run_one(const image* img, const function_result& r, const instruction& ins, const value_state& before,
                    uint16_t keeps, const values_found* callee) {
    uint16_t noted = 0;
    machine m{img, r.displacement, before, &noted};
    return execute(m, ins, before, (ins.bl && !ins.bl_local) || ins.register_call ? keeps : -1, callee);
}

}  // namespace

long value_checker::jump_target(size_t index, uint32_t to) {
    for (size_t k = 0; k < a_.functions.size(); ++k) {
        const function_result& t = a_.functions[k];
        if (t.left_out || t.code.empty() || t.first != (to & ~1u) || t.thumb != ((to & 1) != 0)) continue;
        const std::vector<size_t>& chain = run(index);
        if (std::find(chain.begin(), chain.end(), k) != chain.end()) return -1;
        bool back = state_[k] == 1;
        for (size_t c : chain) back = back || leads_to(k, c);
        return back ? -2 : static_cast<long>(k);
    }
    return -1;
}

const values_found* value_checker::described_callee(size_t index, const instruction& ins) {
    if (!ins.bl || ins.bl_local || ins.callee < 0) return nullptr;
    const size_t callee = static_cast<size_t>(ins.callee);
    bool back = a_.functions[callee].left_out;
    for (size_t c : run(index)) back = back || callee == c || leads_to(callee, c);
    return back ? nullptr : &of(callee);
}

bool value_checker::after(size_t index, uint32_t pc, uint32_t to, value_state& out) {
    std::string found;
    const value_state* s = before(index, pc, found);
    if (!s) return false;
    const function_result& r = a_.functions[index];
    const instruction& ins = r.code[static_cast<size_t>(instruction_index(r, pc))];
    out = on_way(ins, to, run_one(a_.img, r, ins, *s, 0, described_callee(index, ins)));
    return out.reached;
}

bool value_checker::may_write_stack(size_t index, uint32_t pc, int32_t offset) {
    std::string found;
    const value_state* s = before(index, pc, found);
    if (!s) return false;
    const function_result& r = a_.functions[index];
    const instruction& ins = r.code[static_cast<size_t>(instruction_index(r, pc))];
    const values_found* callee = described_callee(index, ins);
    // A callee not described that is handed the address of a stack word in
    // r0 to r3 may write through it.
    if (((ins.bl && !ins.bl_local) || ins.register_call) && !callee)
        for (uint32_t n = 0; n < 4; ++n)
            if (machine::in_stack(s->r[n])) return true;
    // A mark no instruction makes: the word keeps it unless something may
    // write it.
    value_state marked = *s;
    const gv mark = gv::from(15, 0x5a5a5a5au);
    marked.stack[offset] = mark;
    const value_state out = run_one(a_.img, r, ins, marked, 0, callee);
    const auto it = out.stack.find(offset);
    return it == out.stack.end() || it->second != mark;
}

bool value_checker::check(const fact& x, size_t index, std::string& what, std::string& expected,
                          std::string& found) {
    const values_found& f = of(index);
    what = x.key + " ";
    expected.clear();
    if (x.key == "frame" || x.key == "reserve") {
        what = x.key;
        const uint32_t got = x.key == "frame" ? f.frame : f.reserve;
        expected = std::to_string(x.number) + " bytes";
        found = std::to_string(got) + " bytes";
        return got == x.number;
    }
    if (x.key == "saves" || x.key == "preserves") {
        const uint16_t range = static_cast<uint16_t>(x.second);
        what += register_list_text(range);
        expected = register_list_text(static_cast<uint16_t>(x.number));
        const uint16_t got = static_cast<uint16_t>((x.key == "saves" ? f.saved : f.preserved) & range);
        found = register_list_text(got);
        return got == x.number;
    }
    what += hex(x.first);
    gv want;
    if (x.key == "sp") {
        want = gv::from(sp_reg, 0u - static_cast<uint32_t>(x.number));
    } else {
        what += ' ';
        what += guest_value_text(gv::from(x.second));
        if (!stated_value(x.counted, a_.img, want, expected, found)) return false;
    }
    if (expected.empty()) expected = guest_value_text(want);
    const value_state* at = before(index, x.first, found);
    if (!at) return false;
    const gv got = at->r[x.key == "sp" ? sp_reg : x.second];
    found = guest_value_text(got);
    return got == want;
}

}  // namespace recomp
