// Instruction executors shared by the interpreter and generated code.
#pragma once

#include "machine.h"

void branch(machine* m, uint32_t target, uint32_t thumb);
void arm_dp(machine* m, uint32_t i, uint32_t opcode, uint32_t s, uint32_t rn, uint32_t rd,
            uint32_t operand2, uint32_t, uint32_t);
void arm_mem(machine* m, uint32_t i, uint32_t p, uint32_t u, uint32_t b, uint32_t w, uint32_t l,
             uint32_t rn, uint32_t rd, uint32_t offset);
void arm_half(machine* m, uint32_t p, uint32_t u, uint32_t i, uint32_t w, uint32_t l, uint32_t rn,
              uint32_t rd, uint32_t offset, uint32_t sh);
void arm_block(machine* m, uint32_t p, uint32_t u, uint32_t s, uint32_t w, uint32_t l,
               uint32_t rn, uint32_t list);
void arm_mul(machine* m, uint32_t is_long, uint32_t is_signed, uint32_t accumulate, uint32_t s,
             uint32_t rd_hi, uint32_t rn_lo, uint32_t rs, uint32_t rm);
void arm_status(machine* m, uint32_t is_msr, uint32_t use_spsr, uint32_t mask_or_rd,
                uint32_t operand);
void thumb(machine* m, uint32_t cls, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
