// Facts about decoded instructions that reachability and emission both need:
// which forms write r15 (their successor is known only at run time) and
// which can change the instruction set or the processor mode.
#pragma once

#include "runtime/decode.h"

namespace recomp {

// An ARM form that writes r15 other than by stepping it past itself: BX,
// B/BL, data processing into r15, loads into r15, write-back into r15 and
// the results of MUL, MRS and SWP into r15. The executors leave such a PC
// wherever the value says, so only the switch on the PC can follow it.
inline bool arm_writes_pc(const arm_decoded& d) {
    const uint32_t* a = d.args;
    switch (d.form) {
    case arm_form::bx:
    case arm_form::b: return true;
    case arm_form::dp: return (a[1] & 0xC) != 8 && a[4] == 15;  // TST, TEQ, CMP, CMN write no register
    case arm_form::mem: return (a[5] && a[7] == 15) || ((!a[1] || a[4]) && a[6] == 15);
    case arm_form::half: return (a[4] && a[6] == 15) || ((!a[0] || a[3]) && a[5] == 15);
    case arm_form::block: {
        // An empty list transfers r15 alone.
        const bool pc_listed = (a[6] & 0x8000) || (a[6] & 0xFFFF) == 0;
        return (a[4] && pc_listed) || (a[3] && a[5] == 15);
    }
    case arm_form::mul_long:
    case arm_form::mul: return a[4] == 15 || (a[0] && a[5] == 15);
    case arm_form::mrs: return a[2] == 15;
    case arm_form::swp: return a[2] == 15;
    default: return false;
    }
}

// MSR into the CPSR can set the T bit (and the mode) as well as the flags.
inline bool arm_writes_cpsr(const arm_decoded& d) {
    return d.form == arm_form::msr && d.args[1] == 0;
}

// A Thumb instruction that writes r15 other than by stepping it: BX, ADD or
// MOV into r15, POP with PC, both branches and the BL second half.
inline bool thumb_writes_pc(const thumb_decoded& d) {
    const uint32_t* a = d.args;
    switch (d.form) {
    case thumb_form::format:
        if (a[0] == 3) return a[1] == 3 || ((a[1] == 0 || a[1] == 2) && a[3] == 15);
        if (a[0] == 10) return a[1] == 1 && a[3] == 1;
        return false;
    case thumb_form::bl_low:
    case thumb_form::b:
    case thumb_form::bcond: return true;
    default: return false;
    }
}

}  // namespace recomp
