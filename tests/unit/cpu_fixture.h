// A booted machine for processor tests, with helpers to place code and data
// in work RAM and run the interpreter over it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>

#include "machine_fixture.h"
#include "runtime/bus.h"
#include "runtime/machine.h"

namespace cpu_test {

constexpr uint32_t ewram = 0x02000000;
constexpr uint32_t iwram = 0x03000000;

using test_support::machine_ptr;

// Zeroed record, reset by boot; cartridge space reads 0.
inline machine_ptr make_machine() { return test_support::booted_machine(); }

class cpu : public ::testing::Test {
protected:
    machine_ptr owner = make_machine();
    machine* m = owner.get();

    // ARM system mode, interrupts enabled in the status word, flags clear.
    void arm_state(uint32_t pc = iwram) {
        m->cpsr = 0x1f;
        m->regs[reg_pc] = pc;
    }
    void thumb_state(uint32_t pc = iwram) {
        m->cpsr = 0x1f | cpsr_t;
        m->regs[reg_pc] = pc;
    }
    void set_flags(bool n, bool z, bool c, bool v) {
        m->cpsr = (m->cpsr & 0x0FFFFFFFu) | (n ? cpsr_n : 0) | (z ? cpsr_z : 0) |
                  (c ? cpsr_c : 0) | (v ? cpsr_v : 0);
    }
    bool flag(uint32_t bit) const { return (m->cpsr & bit) != 0; }

    void put32(uint32_t address, uint32_t value) { wr32(m, address, value); }
    void put16(uint32_t address, uint32_t value) { wr16(m, address, value); }
    uint32_t get32(uint32_t address) { return rd32(m, address); }
    uint32_t get16(uint32_t address) { return rd16(m, address); }

    void arm_code(uint32_t address, std::initializer_list<uint32_t> words) {
        for (uint32_t w : words) {
            put32(address, w);
            address += 4;
        }
    }
    void thumb_code(uint32_t address, std::initializer_list<uint32_t> halves) {
        for (uint32_t h : halves) {
            put16(address, h);
            address += 2;
        }
    }
};

}  // namespace cpu_test
