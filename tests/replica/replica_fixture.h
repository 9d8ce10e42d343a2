// The replica cartridge in a machine record: booting it, stepping it one
// instruction at a time through the dispatcher or the interpreter, calling
// one of its routines with chosen registers, and reading what its driver
// reports.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/cart/harness.h"

namespace replica {

std::string image_path();

// A record with the replica's image loaded and `boot` done (PC 0x08000000,
// ARM supervisor state). Empty when the image cannot be read.
cart::machine_ptr boot_replica();

// A booted replica run (interpreted) until the driver has entered its main
// loop twice, so that the reset path's set-up is done; null if the image
// does not load.
cart::machine_ptr boot_to_main();

// One step as the host's slice loop would take it with a budget of one unit:
// exactly one instruction runs (or an interrupt is entered or ended).
void step(machine* m, cart::mode how);

// Steps until the PC equals `pc` (state ignored), at most `limit`
// instructions; returns the instructions executed, or -1 when the limit was
// reached first.
int64_t run_to(machine* m, uint32_t pc, cart::mode how, uint64_t limit);

// Guest halfwords and words in external work RAM and words of the cartridge
// image (a literal word of the replica: the routines' data addresses), read
// and written directly in the record, as the guest sees them.
inline uint16_t ewram16(const machine* m, uint32_t a) {
    uint16_t v;
    std::memcpy(&v, m->ewram + (a & 0x3ffff), 2);
    return v;
}
inline uint32_t ewram32(const machine* m, uint32_t a) {
    uint32_t v;
    std::memcpy(&v, m->ewram + (a & 0x3ffff), 4);
    return v;
}
inline void set_ewram16(machine* m, uint32_t a, uint16_t v) { std::memcpy(m->ewram + (a & 0x3ffff), &v, 2); }
inline void set_ewram32(machine* m, uint32_t a, uint32_t v) { std::memcpy(m->ewram + (a & 0x3ffff), &v, 4); }
inline uint32_t rom32(const machine* m, uint32_t a) {
    uint32_t v;
    std::memcpy(&v, m->rom + (a & 0x3fffff), 4);
    return v;
}

// Where a called routine returns to: an address in external work RAM with no
// code, so reaching it ends the call before anything runs there.
constexpr uint32_t return_sentinel = 0x0203e000;

// Runs until the PC reaches the sentinel in slices of `budget` units through
// the dispatcher (or the interpreter alone), the way the host runs them;
// returns the instructions executed, or -1 past `limit`.
int64_t run_sliced(machine* m, int32_t budget, cart::mode how, uint64_t limit = 20000);

// Puts the CPU in system mode (ARM state, interrupts unmasked, flags clear)
// with the replica's stacks, the given registers and PC, and lr at the
// sentinel.
void prepare_call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs);

// The same, in Thumb state, for a run from `pc` in the middle of a Thumb
// routine: the registers as given (the rest 0), lr at the sentinel with its
// Thumb bit.
void prepare_thumb_call(machine* m, uint32_t pc, const std::vector<uint32_t>& regs);

inline uint8_t ewram8(const machine* m, uint32_t a) { return m->ewram[a & 0x3ffff]; }

// The driver's status block (cartridges/replica/driver/replica.h).
struct status {
    uint32_t passes, vblanks, irqs, last_irq;
    uint32_t irq_count[14];
    uint32_t main_calls, log_pos;
    uint8_t log[64];
    uint32_t bad_sp, bad_regs, last_bad;
    uint32_t bad_stack, last_bad_stack;  // calls that wrote above their entry sp
};
constexpr uint32_t status_address = 0x0203ff40;
status read_status(const machine* m);

// Per-frame FNV-1a hashes of the framebuffer, taken whenever a slice ended a
// frame, with the run's final record.
struct frame_run {
    cart::machine_ptr m;
    std::vector<uint32_t> frame_hashes;
};
frame_run run_frames(cart::mode how, uint32_t frames);

// The interrupt dispatcher (in the cartridge and its copy in work RAM): the
// source it picks among the pending enabled
// ones (timer 0 first, then VBlank, HBlank, VCount, timers 1-3, serial, DMA
// 0-3, keypad, cartridge; the cartridge handler also when none of bits 0-13
// is pending), the one bit it acknowledges, the instructions it runs before
// the handler (24 + 3 x index, 62 for the last), and the state after the
// return tail and the end of the interrupt.
struct irq_case {
    uint16_t ie, pending;
    uint32_t index;
    uint16_t if_after;
    int before;
};

inline constexpr irq_case irq_cases[] = {
    {0x3fff, 0x0008, 0, 0x0000, 24},  {0x3fff, 0x0001, 1, 0x0000, 27},  {0x3fff, 0x0009, 0, 0x0001, 24},
    {0x3fff, 0x0105, 1, 0x0104, 27},  {0x0002, 0x0006, 2, 0x0004, 30},  {0x0004, 0x0004, 3, 0x0000, 33},  {0x0010, 0x0030, 4, 0x0020, 36},
    {0x0020, 0x0020, 5, 0x0000, 39},  {0x0040, 0x00c0, 6, 0x0080, 42},  {0x0080, 0x0080, 7, 0x0000, 45},
    {0x0100, 0x0100, 8, 0x0000, 48},  {0x0200, 0x0300, 9, 0x0100, 51},  {0x0f00, 0x0c00, 10, 0x0800, 54},
    {0x0800, 0x0800, 11, 0x0000, 57}, {0x1000, 0x1001, 12, 0x0001, 60}, {0x3fff, 0x2000, 13, 0x0000, 62},
    {0xc000, 0xc000, 13, 0xc000, 62},  // no tested bit pending: the last handler, IF written with 0
};

}  // namespace replica
