/*
 * Defines, outside the header, the executors for branches, ARM data processing, memory, halfword,
 * block, multiply and status instructions, and Thumb instructions, with the same parameter lists
 * as the inline executors in cpu.h. Every body is empty, so a call changes no machine state.
 */
#include "cpu.h"

void branch(machine*, uint32_t, uint32_t) {}
void arm_dp(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void arm_mem(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void arm_half(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void arm_block(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void arm_mul(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void arm_status(machine*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void thumb(machine*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
