/*
 * Turns decoded ARM and Thumb instructions into short assembler-style text. Each decoder form
 * picks a format string and fills it from fixed name tables indexed by the decoded fields. Small
 * helpers build the shifted-register and rotated-immediate second operands and the register lists.
 * Branch targets come from the decoder's own target functions, so the text shows absolute
 * addresses. The args of each form are read in the order the decoder lays them out.
 */
#include "tools/recomp/disasm.h"

#include <cstdarg>
#include <cstdio>

namespace recomp {

namespace {

// Indexed by the 4-bit condition field. Condition 14 has an empty suffix, so cond 0 prints "beq"
// while cond 14 prints a bare "b".
const char* const cond_names[16] = {"eq", "ne", "cs", "cc", "mi", "pl", "vs", "vc",
                                    "hi", "ls", "ge", "lt", "gt", "le", "",   "nv"};
const char* const reg_names[16] = {"r0", "r1", "r2",  "r3",  "r4",  "r5", "r6", "r7",
                                   "r8", "r9", "r10", "r11", "r12", "sp", "lr", "pc"};
// Indexed by the data-processing opcode. Opcodes 8 to 11 are the compare forms, which write no
// register.
const char* const dp_names[16] = {"and", "eor", "sub", "rsb", "add", "adc", "sbc", "rsc",
                                  "tst", "teq", "cmp", "cmn", "orr", "mov", "bic", "mvn"};
const char* const shift_names[4] = {"lsl", "lsr", "asr", "ror"};

// printf into a 160-byte stack buffer. vsnprintf cuts longer text short and still terminates it,
// so no result exceeds 159 characters.
std::string format(const char* f, ...) {
    char buf[160];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Renders a 16-bit register mask in ascending order, e.g. 0x4011 gives "{r0, r4, lr}", and an
// empty mask gives "{}". A size above 1 means a name already follows the brace, so a separator is
// needed.
std::string reg_list(uint32_t list) {
    std::string s = "{";
    for (int r = 0; r < 16; ++r) {
        if (!((list >> r) & 1)) continue;
        if (s.size() > 1) s += ", ";
        s += reg_names[r];
    }
    return s + "}";
}

// A shifted register operand of data processing or a single transfer.
std::string shifted(uint32_t operand) {
    // Bits 0-3 are Rm, bits 5-6 the shift type and bits 7-11 the immediate amount. When bit 4 is
    // set, the amount comes instead from the register in bits 8-11.
    const uint32_t rm = operand & 15, type = (operand >> 5) & 3, amount = (operand >> 7) & 31;
    if (operand & 0x10)
        return format("%s, %s %s", reg_names[rm], shift_names[type], reg_names[(operand >> 8) & 15]);
    if (amount == 0 && type == 0) return reg_names[rm];
    // ROR with an amount of 0 encodes RRX.
    if (amount == 0 && type == 3) return format("%s, rrx", reg_names[rm]);
    // For the remaining cases an encoded amount of 0 means 32, e.g. operand 0x020 (type 1, amount
    // 0) prints "r0, lsr #32".
    return format("%s, %s #%u", reg_names[rm], shift_names[type], amount == 0 ? 32 : amount);
}

// The low 8 bits are rotated right by twice bits 8-11, e.g. 0x4ff gives 0xff rotated by 8, which
// is 0xff000000.
uint32_t rotated(uint32_t operand) {
    const uint32_t r = 2 * ((operand >> 8) & 15);
    const uint32_t v = operand & 0xff;
    // A zero rotation is kept apart because shifting a 32-bit value by 32 is undefined in C++.
    return r ? (v >> r) | (v << (32 - r)) : v;
}

}  // namespace

// pc is used only to turn branches into absolute targets.
std::string disasm_arm(uint32_t pc, const arm_decoded& d) {
    const uint32_t* a = d.args;
    const char* c = cond_names[d.cond];
    switch (d.form) {
    case arm_form::never: return "(never executed)";
    case arm_form::unsupported: return "(unsupported)";
    case arm_form::bx: return format("bx%s %s", c, reg_names[a[0]]);
    case arm_form::swi: return format("swi%s 0x%02x", c, a[0]);
    case arm_form::b:
        return format("%s%s 0x%08x", a[0] ? "bl" : "b", c, decode_arm_branch_target(pc, d));
    case arm_form::dp: {
        const uint32_t op = a[1];
        // args[0] selects an immediate second operand; args[5] holds the operand bits and args[1]
        // the opcode.
        const std::string op2 = a[0] ? format("#0x%x", rotated(a[5])) : shifted(a[5]);
        // The S suffix is left off the compare opcodes, where op & 0xC is 8.
        const char* s = (a[2] && (op & 0xC) != 8) ? "s" : "";
        // mov and mvn have no first operand, so only the destination args[4] is printed.
        if (op == 13 || op == 15)
            return format("%s%s%s %s, %s", dp_names[op], c, s, reg_names[a[4]], op2.c_str());
        if ((op & 0xC) == 8) return format("%s%s %s, %s", dp_names[op], c, reg_names[a[3]], op2.c_str());
        return format("%s%s%s %s, %s, %s", dp_names[op], c, s, reg_names[a[4]], reg_names[a[3]],
                      op2.c_str());
    }
    case arm_form::mem: {
        // args[0] chooses a shifted register offset over an immediate in args[8]. A clear args[2]
        // prints a minus sign for a subtracted offset.
        const std::string off = a[0] ? format("%s%s", a[2] ? "" : "-", shifted(a[8]).c_str())
                                     : format("#%s0x%x", a[2] ? "" : "-", a[8]);
        const char* name = a[5] ? "ldr" : "str";
        const char* b = a[3] ? "b" : "";
        // A clear args[1] prints post-indexed, with the offset after the bracket. Otherwise the
        // form is pre-indexed, and args[4] adds the writeback mark.
        if (!a[1])
            return format("%s%s%s %s, [%s], %s", name, c, b, reg_names[a[7]], reg_names[a[6]], off.c_str());
        return format("%s%s%s %s, [%s, %s]%s", name, c, b, reg_names[a[7]], reg_names[a[6]], off.c_str(),
                      a[4] ? "!" : "");
    }
    case arm_form::half: {
        // args[4] is the load bit. args[8] then picks ldrh for 1, ldrsb for 2 and ldrsh for any
        // other value.
        const char* name = !a[4] ? "strh" : a[8] == 1 ? "ldrh" : a[8] == 2 ? "ldrsb" : "ldrsh";
        const std::string off = a[2] ? format("#%s0x%x", a[1] ? "" : "-", a[7])
                                     : format("%s%s", a[1] ? "" : "-", reg_names[a[7] & 15]);
        if (!a[0])
            return format("%s%s %s, [%s], %s", name, c, reg_names[a[6]], reg_names[a[5]], off.c_str());
        return format("%s%s %s, [%s, %s]%s", name, c, reg_names[a[6]], reg_names[a[5]], off.c_str(),
                      a[3] ? "!" : "");
    }
    case arm_form::block: {
        // Indexed by args[0] * 2 + args[1], e.g. 1 and 0 give "db", while 1 and 1 give "ib".
        const char* mode[4] = {"da", "ia", "db", "ib"};
        return format("%s%s%s %s%s, %s%s", a[4] ? "ldm" : "stm", mode[a[0] * 2 + a[1]], c,
                      reg_names[a[5]], a[3] ? "!" : "", reg_list(a[6]).c_str(), a[2] ? "^" : "");
    }
    case arm_form::mul:
        if (a[2])
            return format("mla%s%s %s, %s, %s, %s", c, a[3] ? "s" : "", reg_names[a[4]],
                          reg_names[a[7]], reg_names[a[6]], reg_names[a[5]]);
        return format("mul%s%s %s, %s, %s", c, a[3] ? "s" : "", reg_names[a[4]], reg_names[a[7]],
                      reg_names[a[6]]);
    case arm_form::mul_long:
        // args[1] picks signed, args[2] accumulate and args[3] the S suffix, e.g. 1, 1, 0 gives
        // "smlal".
        return format("%s%s%s%s %s, %s, %s, %s", a[1] ? "s" : "u", a[2] ? "mlal" : "mull", c,
                      a[3] ? "s" : "", reg_names[a[5]], reg_names[a[4]], reg_names[a[7]],
                      reg_names[a[6]]);
    case arm_form::swp:
        return format("swp%s%s %s, %s, [%s]", c, a[0] ? "b" : "", reg_names[a[2]], reg_names[a[3]],
                      reg_names[a[1]]);
    case arm_form::mrs: return format("mrs%s %s, %s", c, reg_names[a[2]], a[1] ? "spsr" : "cpsr");
    case arm_form::msr: {
        // Mask bits print in the order f, s, x, c, e.g. mask 9 gives "cpsr_fc".
        const uint32_t f = a[2];
        std::string fields;
        if (f & 8) fields += "f";
        if (f & 4) fields += "s";
        if (f & 2) fields += "x";
        if (f & 1) fields += "c";
        // Bit 16 of args[3] marks an immediate, rotated from its low 12 bits. Otherwise its low 4
        // bits name the source register.
        const std::string src = (a[3] & 0x10000) ? format("#0x%x", rotated(a[3] & 0xfff))
                                                 : std::string(reg_names[a[3] & 15]);
        return format("msr%s %s_%s, %s", c, a[1] ? "spsr" : "cpsr", fields.c_str(), src.c_str());
    }
    }
    // Every case above returns, so only a form value outside them gets here.
    return "?";
}

// Named forms print directly. thumb_form::format goes on to a switch on args[0], the format
// number, whose fields start at args[1].
std::string disasm_thumb(uint32_t pc, const thumb_decoded& d) {
    const uint32_t* a = d.args;
    switch (d.form) {
    // This half only loads lr, with pc + 4 plus the offset in args[0], so it shows that partial
    // value rather than a target.
    case thumb_form::bl_high: return format("bl, first half (lr = 0x%08x)", pc + 4 + a[0]);
    case thumb_form::bl_low: return format("bl, second half (lr + 0x%x)", a[0]);
    case thumb_form::b: return format("b 0x%08x", decode_thumb_branch_target(pc, d));
    case thumb_form::swi: return format("swi 0x%02x", a[0]);
    case thumb_form::bcond:
        // Condition 14 has an empty name in the table, so "al" is spelled out.
        return format("b%s 0x%08x", a[0] == 14 ? "al" : cond_names[a[0]],
                      decode_thumb_branch_target(pc, d));
    case thumb_form::pc_load: return format("ldr %s, [pc, #%u]", reg_names[a[0]], a[1]);
    case thumb_form::unsupported: return "(unsupported)";
    case thumb_form::format: break;
    }
    const uint32_t *f = a + 1;
    switch (a[0]) {
    case 0:
        // Values 0 to 2 of f[0] are the immediate shifts. Otherwise it is add/sub: bit 4 of f[1]
        // marks an immediate, bit 3 marks subtraction, and the low 3 bits are the immediate or the
        // register.
        if (f[0] < 3) return format("%ss %s, %s, #%u", shift_names[f[0]], reg_names[f[3]], reg_names[f[2]], f[1]);
        if (f[1] & 0x10)
            return format("%ss %s, %s, #%u", (f[1] & 8) ? "sub" : "add", reg_names[f[3]], reg_names[f[2]],
                          f[1] & 7);
        return format("%ss %s, %s, %s", (f[1] & 8) ? "sub" : "add", reg_names[f[3]], reg_names[f[2]],
                      reg_names[f[1] & 7]);
    case 1: {
        const char* n[4] = {"movs", "cmp", "adds", "subs"};
        return format("%s %s, #%u", n[f[0]], reg_names[f[1]], f[2]);
    }
    case 2: {
        const char* n[16] = {"ands", "eors", "lsls", "lsrs", "asrs", "adcs", "sbcs", "rors",
                             "tst",  "negs", "cmp",  "cmn",  "orrs", "muls", "bics", "mvns"};
        return format("%s %s, %s", n[f[0]], reg_names[f[2]], reg_names[f[1]]);
    }
    case 3:
        if (f[0] == 3) return format("bx %s", reg_names[f[1]]);
        return format("%s %s, %s", f[0] == 0 ? "add" : f[0] == 1 ? "cmp" : "mov", reg_names[f[2]],
                      reg_names[f[1]]);
    case 4: {
        const char* n[8] = {"str", "strh", "strb", "ldrsb", "ldr", "ldrh", "ldrb", "ldrsh"};
        return format("%s %s, [%s, %s]", n[f[0]], reg_names[f[3]], reg_names[f[2]], reg_names[f[1]]);
    }
    case 5: {
        const char* n[4] = {"str", "ldr", "strb", "ldrb"};
        return format("%s %s, [%s, #%u]", n[f[0]], reg_names[f[3]], reg_names[f[2]],
                      (f[0] & 2) ? f[1] : 4 * f[1]);
    }
    case 6:
        return format("%s %s, [%s, #%u]", f[0] ? "ldrh" : "strh", reg_names[f[3]], reg_names[f[2]], 2 * f[1]);
    case 7: return format("%s %s, [sp, #%u]", f[0] ? "ldr" : "str", reg_names[f[1]], f[2]);
    case 8: return format("add %s, %s, #%u", reg_names[f[1]], f[0] ? "sp" : "pc", f[2]);
    case 9: return format("%s sp, #%u", f[0] ? "sub" : "add", f[1]);
    case 10: {
        // The low 8 registers come from f[1]. f[2] adds pc to a pop or lr to a push, e.g. pop with
        // mask 0x11 prints "{r0, r4, pc}".
        uint32_t list = f[1] & 0xff;
        if (f[2]) list |= f[0] ? 0x8000 : 0x4000;
        return format("%s %s", f[0] ? "pop" : "push", reg_list(list).c_str());
    }
    default:
        // Every other format number prints as a multiple load or store.
        return format("%s %s!, %s", f[0] ? "ldmia" : "stmia", reg_names[f[1]], reg_list(f[2]).c_str());
    }
}

}  // namespace recomp
