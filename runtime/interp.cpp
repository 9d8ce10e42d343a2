// The one-instruction interpreter: fetch, decode, execute through the same
// executors as translated code. No decoded-instruction cache is kept, so
// guest code rewritten in RAM needs no invalidation.
#include "interp.h"

#include <cstdio>

#include "bios.h"
#include "bus.h"
#include "cpu.h"
#include "decode.h"
#include "tick.h"

namespace {

// A form the processor model does not offer stops the run; the step stays
// charged and the PC stays on the instruction. Said on stderr as it happens,
// with the instruction as fetched, so that a stopped run names its cause.
void interp_unsupported(machine* m, uint32_t pc, uint32_t instruction, bool thumb_state) {
    std::fprintf(stderr, "Unsupported %s instruction %0*x at %08x, cpsr %08x\n",
                 thumb_state ? "Thumb" : "ARM", thumb_state ? 4 : 8, instruction, pc, m->cpsr);
    m->unsupported += 1;
    m->stopped = 1;
}

void interp_arm(machine* m, uint32_t pc) {
    const uint32_t word = rd32(m, pc);
    const arm_decoded d = decode_arm(word);
    if (d.form == arm_form::never || !decode_condition(m->cpsr, d.cond)) {
        m->regs[reg_pc] = pc + 4;
        return;
    }
    const uint32_t* a = d.args;
    switch (d.form) {
    case arm_form::bx: {
        const uint32_t target = cpu_detail::reg_read(m, a[0]);
        branch(m, target, target & 1);
        return;
    }
    case arm_form::swi:
        m->regs[reg_pc] = pc + 4;
        bios(m, a[0]);
        return;
    case arm_form::b:
        if (a[0]) m->regs[reg_lr] = pc + 4;
        m->regs[reg_pc] = decode_arm_branch_target(pc, d);
        return;
    case arm_form::block: arm_block(m, a[0], a[1], a[2], a[3], a[4], a[5], a[6]); return;
    case arm_form::mul_long:
    case arm_form::mul: arm_mul(m, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); return;
    case arm_form::swp: arm_swp(m, a[0], a[1], a[2], a[3]); return;
    case arm_form::half: arm_half(m, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); return;
    case arm_form::mrs:
    case arm_form::msr: arm_status(m, a[0], a[1], a[2], a[3]); return;
    case arm_form::mem: arm_mem(m, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); return;
    case arm_form::dp: arm_dp(m, a[0], a[1], a[2], a[3], a[4], a[5], 0, 0); return;
    case arm_form::unsupported:
    case arm_form::never: interp_unsupported(m, pc, word, false); return;
    }
}

void interp_thumb(machine* m, uint32_t pc) {
    const uint32_t half = rd16(m, pc);
    const thumb_decoded d = decode_thumb(half);
    const uint32_t* a = d.args;
    switch (d.form) {
    case thumb_form::format: thumb(m, a[0], a[1], a[2], a[3], a[4]); return;
    case thumb_form::bl_high:
        m->regs[reg_lr] = pc + 4 + a[0];
        m->regs[reg_pc] = pc + 2;
        return;
    case thumb_form::bl_low: {
        const uint32_t target = m->regs[reg_lr] + a[0];
        m->regs[reg_lr] = (pc + 2) | 1;
        branch(m, target, 1);
        return;
    }
    case thumb_form::b: m->regs[reg_pc] = decode_thumb_branch_target(pc, d); return;
    case thumb_form::swi:
        m->regs[reg_pc] = pc + 2;
        bios(m, a[0]);
        return;
    case thumb_form::bcond:
        m->regs[reg_pc] =
            decode_condition(m->cpsr, a[0]) ? decode_thumb_branch_target(pc, d) : pc + 2;
        return;
    case thumb_form::pc_load:
        m->regs[a[0]] = rd32(m, ((pc + 4) & ~3u) + a[1]);
        m->regs[reg_pc] = pc + 2;
        return;
    case thumb_form::unsupported: interp_unsupported(m, pc, half, true); return;
    }
}

}  // namespace

void fallback(machine* m) {
    const uint32_t pc = m->regs[reg_pc];
    const uint32_t cpsr = m->cpsr;
    if (!tick(m)) return;
    // From here on the instruction is a step, whatever it turns out to be.
    m->fallback_steps += 1;
    if (cpsr & cpsr_t)
        interp_thumb(m, pc);
    else
        interp_arm(m, pc);
}
